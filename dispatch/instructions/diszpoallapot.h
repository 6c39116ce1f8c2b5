#pragma once
// The state operations of a dispatch instruction: ready to ship and back
// with the messages it sends, the reopening for a further delivery, the
// lock and the state of a pallet that may make its instruction ready to
// ship; the unit weight of an instruction and the figures of a message
// template.

#include <QString>

class TDataSet;
class TPgTransaction;

namespace DiszpoAllapot {

// The quantity on a pallet and the palletised quantity of an instruction
// (its active, unlocked pallets that are not surplus), as SQL over palettak p.
inline constexpr const char* RaklaponSQL = "((p.alap * p.sor + p.csomag) * p.koteg + p.darab)";
inline constexpr const char* RaklapozottFeltetel = "p.aktiv and p.statusz = 1 and not p.tobblet";
double Raklapozott(int Diszpo);

// Toggles szallithato of the instruction with its autolog and, for an
// ordinary instruction now ready, its messages, in one transaction; then
// moves a customer delivery's job bag forward. The user's switch needs
// right 1721 (or the cliché edition) and may ask; a switch the system makes
// (Rendszer: a pallet reached its state) needs no right and shows nothing.
// False without the right or when the instruction is missing.
bool DiszpoSzallithatoValtas(int Diszpo, bool Rendszer = false);

// Reopens the instruction for a quantity asked from the user; false when
// cancelled or missing.
bool DiszpoUjraSzallithato(int Diszpo);
// Reopens it for Mennyiseg inside Tr: okdb := pld - Mennyiseg, not closed.
// A quantity that would put okdb below 0 or above pld is refused (raises).
void DiszpoUjraSzallithatoMennyiseg(TPgTransaction& Tr, int Diszpo, double Mennyiseg);

// Toggles the lock of the pallet (20 and back to 1); nothing for 0.
void PalettaZarolasValtas(int Paletta);
// Sets the pallet's state; when it is the installation's deliverable pallet
// state, the instruction becomes ready to ship once its palletised pallets
// in that state hold its quantity. In a transaction of its own (inside an
// open one it is refused); a failure is only logged.
void SetPalettaAllapot(int Paletta, int Allapot);
// The state and its autolog row inside the caller's transaction (raises on
// an error); the instruction whose readiness the caller checks after its
// commit (DiszpoSzallithatosagEllenorzes), 0 for none, -1 when the pallet
// is missing or already in that state.
int SetPalettaAllapot(TPgTransaction& Tr, int Paletta, int Allapot);
// The check of the instruction of a pallet: true when it was switched.
bool DiszpoSzallithatosagEllenorzes(int Diszpo);

// The unit weight in grams: the instruction's own, else from the job bag's
// or the job's weight over the job's pieces.
double DiszpoEgysegsuly(double MunkaPld, double MunkaSuly, double TaskaSuly, double DiszpoSuly);

// The template with {mennyiseg}, {raklapszam} and {qr} filled from the
// instruction row (letter case ignored).
QString DiszpoSablonKitoltes(TDataSet* R, const QString& Sablon);

}  // namespace DiszpoAllapot
