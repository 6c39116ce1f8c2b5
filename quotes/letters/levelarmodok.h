#pragma once
// The offered price of an offer letter's version: the price modes of the
// "Kiajánlott ár" menu with their captions and roundings, the breakdown
// moves, the product fee and the further-1000 price. Every routine works on
// the current row of the letter's version table.

#include <QDate>
#include <QList>
#include <QString>

class TDataSet;
class TNyomdaProfil;

namespace LevelArModok {

enum TArMod {
    amDarabar = 1,
    amOsszesar = 2,
    amEurDarabar = 3,
    amEur1000 = 4,
    amEurOsszes = 5,
    amEurPcs = 6,
    amKgar = 7,
    amTekercsar = 10,
    amEurTekercsar = 11,
    amArfolyamInfo = 0
};

// Scaled by 10^d, plus 0.01 (minus below zero), to the nearest integer.
double BiztonsagosKerekites(double X, int d);
// Scaled by 10^d, to the nearest integer, halves to even.
double ParosKerekites(double X, int d);

// ktotal2 / tekercsdb, nudge-rounded to 2; 0 without rolls.
double GetTekercsar(const TDataSet* V);
// EredetiKg rounded to a whole number.
double KgSzam(const TDataSet* V);

struct TArMenuPont {
    int Mod = 0;
    QString Felirat;
    bool Lathato = true;
    bool Engedelyezett = true;
    bool Elvalaszto = false;   // a separator stands before it
};

// The menu in its order with its captions for the current version. The
// kg entry, the roll entries and the euro entries that cannot be computed
// read "---".
QList<TArMenuPont> ArMenu(const TDataSet* V, double Arfolyam, const QDate& ArfolyamDatum,
                          const TNyomdaProfil& Profil);

// Sets the offered price of the version by the mode and posts the row.
// False (the row unchanged) when the mode has no value here: no rate for a
// euro mode, no rolls, a weight of 0 kg.
bool ArModBeallitas(TDataSet* V, int Mod, double Arfolyam, const TNyomdaProfil& Profil);

// "Művelethez" / "Anyaghoz": kialv moved into kimuv or kianyag.
void AlvallalkozoAthelyezes(TDataSet* V, bool Muvelethez);
// "+ Termékdíj".
void TermekdijHozzaadas(TDataSet* V);
// The product-fee-inclusive price; false when td is 0 (nothing set).
bool TermekdijjalAr(TDataSet* V);
// "További ár:" of a further 1000 pieces in euros.
void Tovabbi1000Ar(TDataSet* V, double Arfolyam);

}  // namespace LevelArModok
