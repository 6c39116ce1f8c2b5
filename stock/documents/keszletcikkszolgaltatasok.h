#pragma once
// The routines of the stock items that the stock documents call: the
// stock-items register as an article picker, the kg/price calculator of a
// voucher line, the cost-centre register, the customer-variant voucher
// editor, the closed-period check and the stock value accumulation of one
// voucher. The stock items assign them at start-up; unassigned, a picker
// chooses nothing, the check lets every date through and the accumulation
// does nothing.

#include "platform/core/datetime.h"

#include <QString>

#include <functional>

namespace KeszletDokumentumok {

struct TKeszletCikkSzolgaltatasok {
    // The register as a modal picker starting at the article; true with the
    // chosen code in aCikk_Kod.
    std::function<bool(int& aCikk_Kod, bool aCsakBelso)> Cikk_Valasztas;
    // The calculator of a line: true when confirmed, with its quantity and
    // unit price.
    std::function<bool(int aCikk_Kod, double& vMennyiseg, double& vEgysegAr)> Szamolo_Megnyitas;
    // The cost-centre register, modal; aSQL replaces its query when not empty.
    std::function<void(const QString& aSQL)> KtgHely_Torzs_Megnyitas;
    // The customer-variant voucher editor; true when it saved a voucher.
    std::function<bool(int aMozgasKod, int aPartnerKod, bool aMozgasValasztas)> Virel_Bizonylat_Felvitele;
    // False (after its own message) when the date lies in a closed period.
    std::function<bool(TDateTime aDatum)> Lezart_Idoszak_Ellenorzes;
    // The stock value accumulation of one voucher.
    std::function<void(int aBizfo_Kod)> Bizonylat_Halmozas_Futtatas;
};

TKeszletCikkSzolgaltatasok& KeszletCikk();

// The closed-period check through KeszletCikk(); true when unassigned.
bool Nyitott_Idoszak(TDateTime aDatum);

}  // namespace KeszletDokumentumok
