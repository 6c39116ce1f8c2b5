#pragma once
// The offered price of a quote version: the captions of the price menu and
// what each entry writes into kitotal, kime, dev and kiarfolyam. The
// entries shared with the kit editor come from its routines; the quote adds
// the per-roll prices of simple-mode roll quotes and other currencies.

#include <QDate>
#include <QString>
#include <QStringList>

class TDataSet;
class TNyomdaProfil;

namespace AjanlatAr {

// The menu's entries in menu order.
enum TArTetel {
    atEgysegar,
    atTotal,
    atEzres,
    atTekercs,
    atTekercsEuro,
    atEuroEgysegar,
    atEuroPcs,
    atEuroEzres,
    atEuroTotal,
    atArfolyam,
    atDarab
};

// The EUR rate of the menu: the version's own on the packaging
// installations, else the costing module's current rate (with its date).
double Arfolyam(TDataSet* Munka, const TNyomdaProfil& Profil, QDate* Datum = nullptr);
// The roll price: total over the rolls of the simple-mode part, nudged to
// two decimals; 0 without rolls.
double Tekercsar(TDataSet* Munka, double TekercsDb);
// The captions in menu order; R is the rate (0 or less: none), TekercsDb
// the rolls of the simple-mode part (0 or less: none).
QStringList Feliratok(TDataSet* Munka, double R, const QDate& Datum, double TekercsDb);
// Puts the version into edit, writes the entry's price when its condition
// holds and posts.
void Beallitas(TDataSet* Munka, TArTetel Tetel, double R, const TNyomdaProfil& Profil, double TekercsDb);
// Another currency (the broker edition): the unit price over that rate.
void MasDeviza(TDataSet* Munka, const QString& Dev, double DevArfolyam);

}  // namespace AjanlatAr
