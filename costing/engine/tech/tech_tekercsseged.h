#pragma once
// Costing steps the roll technologies share: the machine extras of a part,
// the grammage of a roll product, the ordered quantity in running metres and
// pieces, the lamination materials, the cores, and the spoilage, time and
// cost of the roll finishing machine. Each works on the part row the caller
// holds in edit state and, where it adds money, on the engine's totals.

class TDataSet;
class TKalkMotor;

namespace KalkMotor {

// The extras chosen on part TagKod ("taggepktg") take the values of the
// machine's offered extras ("flxgepktg") with the same extrakod; their
// operation, material and subcontracting costs go into the engine's sums.
// Beigido and Beighoz grow by the extras' make-ready hours and spoilage
// metres, HozMod is multiplied by their spoilage modifiers and NyomasMod
// becomes the smallest of itself and their speed modifiers. Rows with no
// offered extra are left alone.
void FlexoExtraKtg(int TagKod, int GepKod, TKalkMotor* Motor, double& Beigido, double& Beighoz, double& HozMod,
                   double& NyomasMod);

// Grams per m2 of the roll product: the inks of SzitaTag (none with
// nullptr), the material (times the tube layers), the laminate, and with
// technology switch 37 the lamination materials of the part.
double FlexoAnyagSuly(TDataSet* Tag, TDataSet* SzitaTag);

// The ordered quantity into fixpld, palya, nmeter and db (for technology
// 45 also rendelesme and henger, for 46 henger). The kg order needs the
// size and the grammage above 0; a zero there raises EKalkHiba naming the
// part and the field.
void FlexoTagMennyiseg(TDataSet* Tag, double Grammsuly);

// The part's lamination materials into its panyag; Arfolyam is the rate of
// the rows priced in EUR (EKalkHiba naming the part when such a row meets a
// rate not above 0).
void FlexoKasirKoltseg(TDataSet* Tag, double Arfolyam);

// The part's cores into the engine's material and weight sums; duda and
// dudaszel written.
void DudaKoltseg(TDataSet* Tag, TDataSet* Munka, TKalkMotor* Motor);

// The spoilage metres of the part's roll finishing for the amount (0 when
// the part has no "tekfeltag" row); refreshes the row's rate, minimum,
// speed and changeover from the finishing machine and keeps the make-ready
// hours of the machine's extras for the TekFelKoltseg of the same part.
double TekFelHozzalek(TKalkMotor* Motor, int TagKod, double Mennyiseg);

// The finishing time and cost of the part for Meter running metres and
// Darab pieces into the engine's binding sum.
void TekFelKoltseg(TKalkMotor* Motor, int TagKod, double Meter, double Darab);

}  // namespace KalkMotor
