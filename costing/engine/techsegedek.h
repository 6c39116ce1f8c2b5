#pragma once
// Steps that the part costing routines of the sheet and area technologies
// share: the spoilage surcharge of a part, writes into the part row that
// leave unchanged values alone, the page statistics of the job, queries kept
// for the program run, and a temporary value of a part field that the
// routine computes with but does not store.

#include <QString>
#include <QVariant>

#include <memory>

class TDataSet;
class TField;
class TKalkMotor;
class TTervixQuery;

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
