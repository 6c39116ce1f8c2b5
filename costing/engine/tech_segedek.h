#pragma once
// Helpers of the technology routines: plotter and hard-cover board layout
// counts, the roll material price, the ink use of screen colour rows, the
// shared queries of the routines and the job's exchange rate.

#include <QString>
#include <QVariantList>

class TDataSet;
class TTervixQuery;

namespace KalkMotor {

// Images across the media and the step (or the cheapest sheet length of a
// cutting plotter); both 0 when nothing fits.
void PlotterPapirSzamitas(int& count, double& length, TDataSet* job, TDataSet* machines, TDataSet* part);
// Board pieces of the part per board sheet in the two orientations; the
// counts stay as they are when the part has no size.
void KTablaDarabszam(TDataSet* part, TDataSet* sheet, int& count1, int& count2);
// Cost of the part's main roll material.
double TekercsAnyagKoltseg(TDataSet* part);
// Ink cost of the part's screen colour rows; writes their "festekKg".
double SzitaFestekKoltseg(TDataSet* part);

}  // namespace KalkMotor

namespace TechSeged {

// A query kept for the program run, created on first use (again after the
// data module that owns it was freed).
TTervixQuery* MegosztottQuery(const QString& Nev, const QString& SQL, bool Editable = false,
                              const QString& KeyFields = QString());
// Writes the value when it differs from the stored one (edit state first),
// so an unchanged rerun writes nothing; inf or NaN raise EKalkHiba naming
// the row.
void Ir(TDataSet* DataSet, const QString& FieldName, double Value);
void IrSzoveg(TDataSet* DataSet, const QString& FieldName, const QString& Value);
// The job's exchange rate "arfolyam"; EKalkHiba naming the job when it is
// not above 0.
double MunkaArfolyam(const TDataSet* Munka);
// A flag column that may be stored as a number (non-zero is set).
bool Jelzo(const TDataSet* DataSet, const QString& FieldName);
// Nearest whole number, halves to even.
double Kerek(double X);

// The values of a row when a routine starts on it. A routine may pass a
// column through intermediate values (a sum built up from 0); Lezaras posts
// the row only when its values differ from the start, else it cancels the
// edit, so an unchanged rerun writes nothing.
class TSorAllapot {
public:
    explicit TSorAllapot(TDataSet* DataSet);
    bool Valtozott() const;
    void Lezaras() const;

private:
    TDataSet* FDataSet;
    QVariantList FErtekek;
};

}  // namespace TechSeged
