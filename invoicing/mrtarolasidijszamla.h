#pragma once
// The storage fees of high-bay packages on an outgoing invoice: one item
// per package, the storage-cost summary attached, and a fee record per
// package written inside the invoice's save, tagged with its run, so a
// package of a run is billed once or not at all.

#include "platform/core/datetime.h"

#include <QString>
#include <QVariant>

#include <vector>

class QObject;
class TPgConnection;

namespace MRTarolasiDijSzamla {

// The item text: "Raktározási díj - " + package [+ " [PO: order]"] + ", " +
// article [+ ", " + second article] + ", " + name + " (from-to, N nap)".
QString TetelNev(const QString& aCsomagszam, const QString& aPo, const QString& aCikkszam, const QString& aCikkszam2,
                 const QString& aCikknev, TDateTime aMettol, TDateTime aMeddig, int aNapok);
// One package's fee record, written with the invoice.
struct TDijRekord {
    QVariant Mrcikk, Komissiok, Napok, Napidij, Komissio, Raktarmozgas, Mettol;
    int Csomag = 0;
};
// The fee records of a run in their order, by one statement, inside the
// invoice's save: billed now by user User on invoice Szamfo, tagged with
// the run Futas (a uuid). Returns the rows written.
int DijRekordokIrasa(TPgConnection* C, const std::vector<TDijRekord>& Rekordok, const QString& Futas, int User,
                     int Szamfo);

// The operation on a fee list (Sender: its dataset): the current row's
// partner's packages (or only the current one) into a new invoice in the
// editor. Returns the saved invoice's code, 0 when none was saved.
int _TarolasiDijSzamlazasa(QObject* Sender);
// The marking operation the fee lists name; it does nothing.
void _TarolasiDijSzamlazasJelolese(QObject* Sender);

}  // namespace MRTarolasiDijSzamla
