#pragma once
// Helpers of the technology routines: plotter and hard-cover board layout
// counts, the roll material price, the ink use of screen colour rows, the
// shared queries of the routines and the job's exchange rate; and the steps
// that the part costing routines of the sheet and area technologies share:
// the spoilage surcharge of a part, writes into the part row that leave
// unchanged values alone, the page statistics of the job and a temporary
// value of a part field that the routine computes with but does not store.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

class TDataSet;
class TField;
class TKalkMotor;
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

// The part's plate, ink and paper material ("LAnyag", "FAnyag", "PAnyag")
// into the engine's sums; installation 370 books plates as prepress and ink
// as printing.
void AnyagKonyveles(TKalkMotor* Motor, TDataSet* Tag);
// Runs the routine on the engine's part: the part is posted only when a
// value changed; on an error its edit is cancelled (the run rolls back)
// and the error passes on. The part's quantities are summed last.
void TagRutin(TKalkMotor* Motor, const std::function<void()>& Rutin);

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

namespace TechSegedek {

// The part's make-ready sheets, surcharge percent and make-ready full
// sheets from its cost rows (all 0 for a part without sheet forms).
struct THozzalek {
    double Beigiv = 0;
    double Hozzalek = 0;
    double TeljesIv = 0;
};
THozzalek TagHozzalek(TKalkMotor* Motor);

// Net sheets of the current part (the data module's answer).
double TagIv(TKalkMotor* Motor);

// Writes Ertek into the part's field when it differs from the stored
// value; an integer column gets the value rounded (halves to even). Returns
// what the field then holds.
double Ir(TKalkMotor* Motor, const char* Mezo, double Ertek);
void IrB(TKalkMotor* Motor, const char* Mezo, bool Ertek);
// The field of the part as a number, false, 0 for Null.
double T(TKalkMotor* Motor, const char* Mezo);
bool TB(TKalkMotor* Motor, const char* Mezo);
// A field of a machine (or other) row as a number, 0 for Null.
double G(const TDataSet* Gep, const char* Mezo);
// The part's cuts; a stored 0 becomes 1.
double Vagas(TKalkMotor* Motor);

// Adds n pages to the page statistics of the part's type (entry 1000 for
// types of 1000 and above).
void OldalStat(TKalkMotor* Motor, double n);
// q of the weight formulas: 1 for a fixed quantity, else the job's copies.
double Peldany(TKalkMotor* Motor);

// Stores the part's paper cost and discount percent and adds the cost to
// the job's material and paper sums.
void PapirKoltseg(TKalkMotor* Motor, double Panyag, double Papireng);

// Weight, thickness and pages of a sheet part: the job's weight grows by
// db x grammage x size (sizes divided by Mv) x oldal / OldalOszto x copies,
// its thickness by grammage x volume x oldal / 2 x (1 or db), the page
// statistics by oldal x (1 or db).
void IvesSulyVastagsagOldal(TKalkMotor* Motor, double Mv, double OldalOszto);

// Posts the part row when one of its fields really changed, else leaves
// edit state without a write.
void TagKiiras(TKalkMotor* Motor);

// While alive, the part field reads Ertek when it stores 0; the stored
// value is put back when it ends. The costing computes with the value but
// does not store it.
class TIdeiglenesErtek {
public:
    TIdeiglenesErtek(TKalkMotor* Motor, const char* Mezo, double Ertek);
    ~TIdeiglenesErtek();
    TIdeiglenesErtek(const TIdeiglenesErtek&) = delete;
    TIdeiglenesErtek& operator=(const TIdeiglenesErtek&) = delete;

private:
    TKalkMotor* FMotor;
    TField* FMezo = nullptr;
    QVariant FEredeti;
};

}  // namespace TechSegedek
