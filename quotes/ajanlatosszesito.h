#pragma once
// The costing summary of a quote version: labelled values of the whole
// quantity and per piece, grouped into operations, material, subcontracting
// and totals, with the analysis rows of the 431 family. The quote editor's
// summary grid and the costing windows show the same rows.

#include <QList>
#include <QString>

class QFont;
class QObject;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TcxGridDBTableView;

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
// The summary grid's six columns over the summary source: no header, the
// price type and group hidden, the row styles by price type on the base
// font (styles owned by the view).
void KalkOsszesitoNezetBeallitas(TcxGridDBTableView* View, TDataSource* Forras, const QFont& Alap);
// The summary of the current version of Munka into a grid view: a view
// without a summary source first gets one of its own with the columns and
// styles above.
void KalkOsszesitoNezetFeltoltes(TcxGridDBTableView* View, TDataSet* Munka);
// BiztonsagosTrunc at that many decimals.
double Kerekit(double X, int Tizedes);

}  // namespace Ajanlat
