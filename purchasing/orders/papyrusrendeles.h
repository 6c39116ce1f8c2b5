#pragma once
// The paper merchant's electronic order of a letter's lines: the merchant
// article row of a number, the pack quantity and the rounding to whole
// packs, the requested delivery time sent for a day, the split into one
// sub-order per delivery day, each with a reference of its own, and the run
// that checks the lines, asks the merchant about earlier sub-orders whose
// outcome is not known, sends the rest and logs every line sent.

#include "platform/core/datetime.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

class TPgConnection;
class TUjRendForm;

namespace UjRend {

// The merchant's vendor code in the vendor article list.
inline constexpr int PapyrusVendorKod = 1300;

// One column of the merchant's vnd_cikklista row of that article number;
// Null when there is no row. The column must be one of the list's own.
QVariant Vendor_Cikklista_Mezo(const QString& aCikkszam, const QString& aMezo);

}  // namespace UjRend

namespace PapyrusRendeles {

// The pack quantity of a merchant article: vndcl_csomagvip on installations
// 998, 142 and 425, else vndcl_csomag; 0 (no pack constraint) when the
// article is not in the list or has none.
int CsomagMennyiseg(const QString& aCikkszam);

// The quantity rounded up to whole packs; unchanged without a pack or when
// it is already a multiple.
int CsomagraKerekites(int aMennyiseg, int aCsomag);

// The delivery time asked for a day: the day at midnight; one that is not
// later than now becomes now plus one minute; a time without a time of day
// becomes 08:00 of that day.
TDateTime KertSzallitas(TDateTime aNap, TDateTime aMost);

// One sub-order: its number (from 1, in the order of its first line), the
// delivery day, its lines and its reference at the merchant
// ("<head code>-<number>").
struct TAlmegrendeles {
    int Nr = 0;
    int Nap = 0;
    QList<int> Kodok;
    QString Hivatkozas;
};
struct TRendelesSor {
    int Pkod = 0;
    TDateTime Szallitas = 0;
};
// Numbers run from aElso (sub-orders already sent under the head keep theirs).
QList<TAlmegrendeles> Csoportositas(int aFejKod, const QList<TRendelesSor>& aSorok, int aElso = 1);

// A line sent in a sub-order, as its log row (papyrusv3_log) keeps it.
struct TNaploSor {
    int RendalKod = 0;
    TDateTime Szallitas = 0;
    QString Cikkszam;
    int Db = 0;
    QString Megjegyzes;
    int Allapot = -1;   // the merchant's status of the line, -1 without one
};
// A column every log row of a sub-order has alike.
struct TNaploKozos {
    QString Nev;
    QVariant Ertek;
};
// The log rows of aNaplo from aTol on, by one insert: each line's order
// line, delivery time (also as "ido"), article number, quantity and note,
// with aAllapot its status (NULL without one), and the common columns.
// Their keys in line order.
QList<int> NaploSorokIrasa(TPgConnection* c, const QList<TNaploSor>& aNaplo, qsizetype aTol,
                           const QList<TNaploKozos>& aKozos, bool aAllapot);
// The outcome onto the log rows aKodok of the lines aNaplo (pairwise, as
// far as both go), by one update: the run's text, whether it failed, the
// error, the merchant's order id (NULL without an answer) and each line's
// status (NULL without one).
void NaploKimenetIrasa(TPgConnection* c, const QList<int>& aKodok, const QList<TNaploSor>& aNaplo,
                       const QString& aInfo, const QString& aHiba, const QVariant& aOrderId);

// Checks the window's current line: quantity, merchant number (raises when
// the article has none), whole packs (offering the rounded quantity, which
// is then stored on the line) and deliverability. False with the error text
// when the line cannot be ordered.
bool Papyrus_Tetel_Ellenorzes(TUjRendForm* aForm, QString& aHiba);

// The electronic order of the window's lines: every line checked (a failing
// one dropped on request), then in the progress window the lines of earlier
// sub-orders without a known outcome asked about (GetOrder: the ones the
// merchant holds are closed, not sent again; with no answer nothing is
// sent), the rest sent one sub-order per delivery day and the accepted ones'
// lines ordered. True when every line was ordered.
bool Papyrus_Rendeles(TUjRendForm* aForm);

}  // namespace PapyrusRendeles
