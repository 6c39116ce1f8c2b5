#pragma once
// The print log of a dispatch instruction's labels (gyujtok): one row per
// label number. A range is reserved and committed before it prints, then
// each number is marked printed or failed, so two workstations never print
// the same number and a print that stops halfway leaves every label it made
// in the log.

#include <QString>

namespace GyujtoNaplo {

enum : int { Foglalt = 0, Nyomtatott = 1, Sikertelen = 2 };

// The highest label number of the instruction that is reserved or printed;
// 0 when none. A failed number counts as free.
int UtolsoSorszam(int Diszpo);
// Reserves labels Tol .. Tol + Db - 1 of the instruction with the quantity,
// in a transaction of its own under the job bag's row lock. A failed number
// is reserved again; a number reserved or printed already is refused with
// the next free one in the message, and nothing is reserved then.
void Foglalas(int Taska, int Diszpo, int Tol, int Db, int Mennyiseg);
// Marks labels Tol .. Ig printed or failed.
void Lezaras(int Diszpo, int Tol, int Ig, bool Sikeres);

}  // namespace GyujtoNaplo
