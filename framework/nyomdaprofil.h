#pragma once
// The installation's profile: its code and technology switches, and the named
// tests of installation families and editions that the business windows and
// routines ask instead of comparing installation codes themselves.

#include <array>
#include <initializer_list>

// The number of technology and feature switches of an installation.
inline constexpr int TechnologiaKapcsolokSzama = 104;

// The program-wide technology switches, indexed by number (1 hard-cover
// binding, 4 sheet-fed digital, 5 plotter, ... 42 boxes). Read-only for the
// business code; the running module fills them after login.
using TTechnologiak = std::array<bool, TechnologiaKapcsolokSzama>;
extern TTechnologiak Technologiak;

class TNyomdaProfil {
public:
    TNyomdaProfil(int Kod, const TTechnologiak& Kapcsolok);

    // The profile of the running installation (`Nyomda.kod`, `Technologiak`),
    // read at each call.
    static TNyomdaProfil Aktualis();

    int Kod() const { return FKod; }
    bool KodIn(std::initializer_list<int> Kodok) const;
    // Switch N; false outside 0..103.
    bool Technologia(int N) const;

    // Installation families: a base code with its aliases.
    bool Csalad1() const;    // 1, 111, 1111
    bool Csalad488() const;  // 488, 489, 10488: the customer costing edition
    bool Csoport5088() const;  // 5088, 6048, -998, 7000, 439, 995, 5048
    bool Csalad251() const;  // 251, 10251, 10252
    bool Csalad325485() const;  // 325, 485, 369, 5055, 379, 5056: single-sided sheet counts
    bool Csomagolo() const;  // the packaging installations 5099 and 6078
    bool Nyomda237() const;  // 237: pallet counts by part type

    // Single installations and small groups, by what they change.
    bool BoritoPldEllenorzes() const;      // 431, 5060: cover copies against the product's
    bool JobSpecifikacio() const;          // 238, 240: the customer's job attribute list in the sheet-fed editor
    bool FixPldTagFigyelmeztetes() const;  // 373, 998: a copied fixed-quantity part is pointed out
    bool IvesDigitalisUtan() const;        // 300: sheet-fed offset after digital and plotter, without switch 22
    bool KivagokesMeret() const;           // 431, 5060: a die cutter instead of the board overhang, paper category
    bool KotesformaSorszamozas() const;    // 238, 240: binding-form numbers of the parts
    bool LDBLeporello() const;             // 449: the customer's continuous forms
    bool MunkaKtgListaRejtett() const;     // the 5088 group and the 488 family: no calculation cost list
    bool OntesTechnologia() const;         // 439: film casting, the last editor
    bool ScreenTechnologia() const;        // 141, 449: the Screen editor
    // Pages counted on one side of the sheet: 325, 485, 369 (5055), 379 (5056).
    bool EgyoldalasOldalszam() const;
    // Euro unit prices offered to five decimals: 373.
    bool EuroArOtTizedes() const;
    // The part's size is checked against the product's: 239.
    bool TagTermekMeretEllenorzes() const;

    // The sheet paper master and its pickers.
    bool JDEPapirtorzs() const;            // 238, 240: the paper list import, cut size 1/1 as given, no swap
    bool EuroAnyagar() const;              // 325, 485: paper prices in EUR, sizes by 100
    bool PapirArEgyseg() const;            // 450, 6042 and packaging: the price unit instead of per-sheet
    bool PapirModositok() const;           // 372, 3730: print-speed and waste modifiers of a paper
    bool PapirCikkszam() const;            // 238, 240 and the 488 family: the paper's article number
    bool KorulvagasNegytol() const;        // 368: the trim margin only from four pieces per sheet
    bool GepNelkulTeljesValaszto() const;  // 6042: the paper picker without machine keeps its cutting
    bool PapirAnyagtipus() const;          // 325: a required material type
    bool NAVCikktorzs() const;             // 369, 5055: the stock button offers the outside item list

private:
    int FKod;
    TTechnologiak FKapcsolok;
};
