#pragma once
// Narrow-web flexo (technology 40, labels from the roll) and converted roll
// products (technology 45): ordered quantity in metres and pieces, plates,
// spoilage metres, press time, plates and montage, inks, material,
// lamination materials, cores and roll finishing. The offset roll routine
// shares the press steps.

class TDataSet;
class TKalkMotor;
class TTervixQuery;

namespace TechSegedek {
struct THozzalek;
}

namespace KalkMotor {

void FlexoTagKalkulacio(TKalkMotor* Motor);
// Before the parts are costed: the part's quantities, and the job's copies
// and unit that a flexo part decides.
void FlexoTagMennyisegLepes(TKalkMotor* Motor);

}  // namespace KalkMotor

namespace FlexoKozos {

// What the press set-up gathers for the cost step: make-ready hours, extra
// make-ready spoilage metres, the extras' spoilage modifier product and
// speed modifier minimum.
struct TGepAllapot {
    double Ido = 0;
    double Hozzalek = 0;
    double HozMod = 1;
    double NyomasMod = 1;
};

// The press row of the part (the data module's machine table); EKalkHiba
// naming the part when the press is missing.
TDataSet* Gep(TKalkMotor* Motor);

// The state a press routine of one part shares between its steps.
class TNyomoKalkulacio {
protected:
    explicit TNyomoKalkulacio(TKalkMotor* Motor) : m(Motor) {}
    // The press row; the shared machine table is positioned on it anew, as
    // the finishing steps move it to their machine.
    TDataSet* Gep() const { return FlexoKozos::Gep(m); }

    TKalkMotor* m;
    TGepAllapot a;
};
// Make-ready, changeover, form-change and montage prices from the press.
void GepArak(TKalkMotor* Motor, TDataSet* Gep);
// The binding surcharge of the part; the make-ready spoilage it adds up
// starts from 0, so a rerun does not add it again.
void KotesziHozzalek(TKalkMotor* Motor, const TechSegedek::THozzalek& H);
// The machine extras of the part and the total modifiers thozmod,
// tfestekmod and tnyomasmod.
TGepAllapot Modositok(TKalkMotor* Motor, int GepKod);
// Spoilage metres of the press for Mennyiseg net metres: the band percent
// and the extra spoilage, changeover, make-ready and roll changes; the
// make-ready hours grow in Allapot.
double NyomasiHozzalek(TKalkMotor* Motor, TDataSet* Gep, double Mennyiseg, TGepAllapot& Allapot);
// The part's ink rows (kept for the program run), opened on the part.
TTervixQuery* Festekek(TKalkMotor* Motor);
// Writes each ink row's kg for Meter gross metres with factor C and
// returns their cost before the exchange rate.
double FestekKoltseg(TKalkMotor* Motor, double Meter, double C);
// Ink, plate and material cost into the engine's sums; plates also into
// the fixed material.
void AnyagKonyveles(TKalkMotor* Motor);

}  // namespace FlexoKozos
