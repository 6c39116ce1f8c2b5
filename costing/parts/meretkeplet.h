#pragma once
// The size formulas of product types: a formula turns the finished size of
// a product (X, Y and up to two parameters) into its unrolled (printed)
// size, one segment per term for the drawing. Formulas read the same on
// every workstation: a number takes "," or "." as its decimal separator,
// whatever the user's number settings.

#include "costing/parts/nfkiteritettrajz.h"

#include <QString>

class QImage;
class TDataSet;

namespace MeretKeplet {

// Upper-cases the letters a to z only, as the callers store and compare
// formulas.
QString Nagybetus(const QString& Keplet);

// A sum of products: terms separated by "+", factors by "*"; a factor is X,
// Y, the first letter of Jel1 (P1), of Jel2 (P2) or a decimal number. False
// with Hiba "Érvénytelen karakter: <c>" for any other character and
// "<factor> nem érvényes szám!" for a factor that is not a number; then
// Osszeg is 0 and the segments are empty.
bool MeretKepletKiertekeles(double& Osszeg, const QString& Keplet, const QString& Jel1, const QString& Jel2, double X,
                            double Y, double P1, double P2, TNFKR_SzegmensTomb& Szegmensek, QString& Hiba);
bool MeretKepletErtek(double& Osszeg, const QString& Keplet, const QString& Jel1, const QString& Jel2, double X,
                      double Y, double P1, double P2, QString& Hiba);

// The columns of a product type the formulas and captions need.
struct TTermekTipus {
    int Kod = 0;
    QString Param1Nev, Param2Nev;
    QString Param1Jel, Param2Jel;
    bool Param1Kell = false, Param2Kell = false;
    QString XKeplet, YKeplet;
    int Nyomasirany = 0;
};

// The product type of a row of termektipus.
TTermekTipus TermekTipusSorbol(TDataSet* Sor);

// The calculation's finished size and parameters (meretx, merety, MERETZ,
// mun_meretz2).
struct TKalkMeretek {
    double Meretx = 0, Merety = 0, Meretz = 0, Meretz2 = 0;
};

struct TKiteritettMeret {
    double X = 0, Y = 0;
    bool Ok = true;  // false: a formula failed, Hiba says why
    QString Hiba;
};

// The unrolled size of the calculation's product: the finished size in
// whole millimetres, each formula's total in its place when it evaluates
// (the Y formula only after the X formula did). Tipus nullptr: product types
// are off or the calculation's type is not found.
TKiteritettMeret GetKiteritettMeret(const TKalkMeretek& M, const TTermekTipus* Tipus);

// Captions and enabled state of the parameter fields and the direction
// buttons of the flexo editor for a product type.
struct TTermekTipusParam {
    QString P1Felirat = QStringLiteral("--"), P2Felirat = QStringLiteral("--");
    bool P1Engedett = false, P2Engedett = false;
    // The parameter is not needed: its calculation value is cleared.
    bool P1Torles = false, P2Torles = false;
    bool Futasban = true, Merolegesen = true;
};
TTermekTipusParam SetTermekTipusParam(const TTermekTipus* Tipus);

// The picture of the "Kiterített méret" dialog: evaluates both formulas
// with their segments and draws them onto Kep (its whole size, mode 0, the
// dialog's colours). X and Y receive the totals that evaluated (0 else);
// false with Hiba when a formula failed, false without Hiba when nothing
// could be drawn.
bool KiteritettRajz(QImage& Kep, const TTermekTipus& Tipus, const TKalkMeretek& M, double& X, double& Y, QString& Hiba);

}  // namespace MeretKeplet
