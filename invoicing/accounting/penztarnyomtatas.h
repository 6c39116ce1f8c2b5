#pragma once
// The printout of a cash-desk voucher (A4 portrait): a receipt of money or a
// payment voucher with its lines, the total in words and the signature
// boxes; previewed, and a receipt of money printed as a receipt on demand.

#include <QObject>
#include <QString>

class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TRPenztarForm : public QObject {
    Q_OBJECT
public:
    explicit TRPenztarForm(QObject* AOwner = nullptr);
    ~TRPenztarForm() override;

    TQuickRep* Report = nullptr;
    TTervixQuery *Fej = nullptr, *Tetelek = nullptr;
    // printed as a receipt ("Nyugta")
    bool Nyugta = false;
    TQRLabel *QRLabelCim = nullptr, *QRLabelPartner = nullptr, *QRLabelPartnerNev = nullptr, *QRLabelAlairas = nullptr,
             *QRLabelKelt = nullptr, *QRLabelSzam = nullptr, *QRLabelKod = nullptr, *QRLabelOsszesen = nullptr,
             *QRLabelBetuvel = nullptr, *QRLabelMelleklet = nullptr, *QRLabelAlairo = nullptr;
    TQRLabel* QRLabelKiallito[3] = {};

    // The voucher of key Kod and its lines; false when there is none.
    bool Megnyitas(int Kod);
    // The labels of the open voucher (title by direction and Nyugta).
    void Feliratok();

private:
    // The bands in the order they print, over the print area's width w.
    void CimKeszites(double w);
    void SorKeszites(double w);
    void OsszesitoKeszites(double w);
};

namespace PenztarNyomtatas {

// Previews the voucher; with Nyugta offered, a receipt of money prints as a
// receipt on the user's yes (option "szamla.nyugta"). "Ismeretlen
// pénztárbizonylat!" for an unknown key.
void PenztarBizonylatNyomtatas(int Kod, bool Nyugta);
// The printout kept for the run (nullptr before the first use).
TRPenztarForm* PenztarNyomtatvany();

}  // namespace PenztarNyomtatas
