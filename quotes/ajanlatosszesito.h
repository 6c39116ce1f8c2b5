#pragma once
// The costing summary of a quote version: labelled values of the whole
// quantity and per piece, grouped into operations, material, subcontracting
// and totals, with the analysis rows of the 431 family. The quote editor's
// summary grid and the costing windows show the same rows.

#include <QList>
#include <QString>

class QObject;
class TClientDataSet;
class TDataSet;
class TNyomdaProfil;

struct TKalkOsszesitoSor {
    int Csoport = 0;
    QString Nev;
    int Tipus = 0;
    double Total = 0;
    double Egysegar = 0;
    QString Szoveg;
};

namespace Ajanlat {

// The summary data set's fields: nev, total, ear, tipus, csoport, szoveg.
TClientDataSet* KalkOsszesitoLetrehozas(QObject* Owner);
// The rows of the current version of Munka (a job query with the costing
// module's calculated fields), in order, labels translated.
QList<TKalkOsszesitoSor> KalkOsszesitoSorok(TDataSet* Munka, const TNyomdaProfil& Profil);
// Appends one row; the label goes through the translator when Fordit.
void KalkOsszesitoSor(TDataSet* Osszesito, int Csoport, const QString& Nev, int Tipus, double Total, double Egysegar,
                      const QString& Szoveg, bool Fordit);
// Empties the summary and adds the rows of the current version.
void KalkOsszesitoFeltoltes(TDataSet* Osszesito, TDataSet* Munka);
// The share of x in the sales value R (both in thousands): "12,34 %", or
// "-" when either is 0.
QString KalkOsszesitoSzazalek(double x, double R);
// BiztonsagosTrunc at that many decimals.
double Kerekit(double X, int Tizedes);

}  // namespace Ajanlat
