#pragma once
// What the calculation editor does to a calculation and its parts, apart
// from the window: the size carry-over, the order and move of parts, the
// binding-form numbers, the chain copy and paper carry-down of the customer
// edition, deleting, the quantity title and the parts-changed flag that
// clears the approval on close. The window binds to it; tests drive it on
// the database without the window.

#include "costing/editor/munkaformmod.h"
#include "framework/nyomdaprofil.h"

#include <QList>
#include <QString>

namespace MunkaTagok {

// The size columns of a calculation whose change its parts follow.
enum class TMeret { X, Y, Z };

// Writes Uj into the parts of calculation Munka whose size (width, height
// or depth) was Regi; nothing, and no statement, when the value did not
// change. The number of parts moved.
int MeretAtvitel(int Munka, TMeret Meret, double Regi, double Uj);

// Swaps the main number of top-level part TagKod with its neighbour among
// the calculation's top-level parts ("Fel": the largest number below it,
// "Le": the smallest above it); every part of the two numbers moves, its
// children included, in one statement. False when there is no neighbour.
bool FoSorszamCsere(int Munka, int TagKod, bool Fel);

// "Végére": the part copied (its new code is the highest) and the old one
// deleted (the copy has its binding-form numbers), production and material
// charges pointing at the copy, in one transaction. The copy's code.
int Vegere(int Munka, int TagKod, bool Taskas);

// Binding-form numbers from 1 over the calculation's parts in code order:
// each part gets as many as its rounded binding forms, at least one. Its
// earlier numbers go first; one transaction.
void KotesformaSorszamozas(int Munka);

// Paper, grain, pages, quantity, bleed and fixed-quantity flag of part
// TagKod, its cut size as their paper size, copied down its chain of first
// children in one transaction. A chain that comes back to a part raises and
// writes nothing. The number of parts updated.
int UpdateAlTagok(int TagKod);

// The chain copy of the customer edition: the part and its chain of first
// children copied, each copy the child of the one before, all with the
// first copy as master, in one transaction. The new codes, first to last. A
// cycle in the chain raises and copies nothing.
QList<int> LancMasolas(int Munka, int TagKod);

// The main number of a new top-level part of the customer edition: the last
// part's (in the edition's list order) plus 10; 10 for the first.
int UjFoSorszam(int Munka);

// The customer edition deletes only the last part of a chain.
bool VanGyereke(int TagKod);

// The part deleted with its rows; a job-bag calculation's part is checked
// against the production schedule first.
void TagTorles(int Munka, int TagKod, int Taska);

// The partner's own margins (operations, material, subcontracting) when it
// has them and any differs from the calculation's; false otherwise.
bool PartnerFedezetek(int Partner, const double (&Munka)[3], double (&Partner3)[3]);

// The collecting boxes of a calculation: whether it has any, and their
// removal (the rows removed).
bool VannakDobozok(int Munka);
int DobozokTorlese(int Munka);
// Net grams per copy from the product weight in kg, for the boxes per pallet.
int PeldanySuly(double Suly, double Pld);

// The title after the quantity edit: the quantity text, a blank and PldSzo
// when the title followed the old quantity (RegiPld > 0) and the quantity
// changed, when it is AlapVerzio or empty; else the title as it stands.
QString MennyisegCim(const QString& Cim, const QString& PldSzoveg, int RegiPld, int UjPld,
                     const QString& PldSzo, const QString& AlapVerzio);

// Whether the calculation may be changed: always in job-bag context, else
// when it is not closed and the user has the right.
bool Szerkesztheto(TMunkaFormMod Mod, bool Lezart, bool Jog);

// Installation 239: the part's area differs from the calculation's by more
// than 10 % of its own; a part without an area is never marked.
bool MeretElteres(double TagX, double TagY, double MunkaX, double MunkaY);

// The state of one opening of the editor: the calculation, its context and
// the parts-changed flag, which on close clears the calculation's approval.
class TMunkaSzerkesztes {
public:
    explicit TMunkaSzerkesztes(const TNyomdaProfil& Profil) : FProfil(Profil) {}

    // Starts on calculation Munka; false when it does not exist.
    bool Megnyitas(int Munka, TMunkaFormMod Mod);
    int Munka() const { return FMunka; }
    TMunkaFormMod Mod() const { return FMod; }
    const TNyomdaProfil& Profil() const { return FProfil; }
    bool Lezart() const { return FLezart; }
    int Taska() const { return FTaska; }
    bool Valtozott() const { return FValtozott; }
    void Valtozas() { FValtozott = true; }

    // The size edits: the value on entering, the value on leaving.
    void MeretBelepes(TMeret Meret, double Ertek);
    int MeretKilepes(TMeret Meret, double Ertek);

    // Delete with the user's answer; only a deletion marks a change.
    // False when nothing was deleted.
    bool Torles(int TagKod, bool Igen);

    // Ends the opening: with a change the calculation loses its approval.
    void Lezaras();

private:
    TNyomdaProfil FProfil;
    int FMunka = 0;
    TMunkaFormMod FMod = mfmAjanlat;
    bool FLezart = false;
    int FTaska = 0;
    bool FValtozott = false;
    double FRegiMeret[3] = {0, 0, 0};
};

}  // namespace MunkaTagok
