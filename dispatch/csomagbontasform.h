#pragma once
// The split of a finished-goods package into new packages whose quantities
// add up to its own, booked as one stock voucher of movement type 3: the
// new packages in, the split package out and switched off. The split on
// request (an exact quantity cut off a package, for the allocation) runs
// without a window.

#include <QString>
#include <QVector>

#include <functional>

class QWidget;

namespace CsomagBontasForm {

// One package to create.
struct TUjCsomag {
    QString Csomagszam;   // empty: none
    double Mennyiseg = 0;
    int Raktar = 0;
    int Rakhely = 0;
};

// The quantities of an automatic split of Mennyiseg by Egyseg: whole units
// while the rest is larger, then the rest.
QVector<double> AutomatikusBontas(double aMennyiseg, double aEgyseg);

// Books the split; false after an error, which is logged and shown, with
// every table as it was.
bool CsomagBontas(int aCsomag, const QVector<TUjCsomag>& aUjCsomagok, const QString& aMegjegyzes);

// The split on request: the rest and then aElvart as two new packages at
// the package's place. True when booked; the key of the package of aElvart
// is UtolsoCsomag(). The interactive split (aElvart <= 0) needs the split
// window, which is not built: such a call books nothing and returns false.
bool CsomagBontasInditasa(int aCsomag, QWidget* aOwner, double aElvart);
int UtolsoCsomag();

// Takes a package off the high-bay putaway list (the high-bay subsystem
// assigns it); unassigned, nothing is taken off.
extern std::function<void(int aTipus, int aKod, const QString& aMegjegyzes)> BetarolasiListabolTorolProc;

}  // namespace CsomagBontasForm
