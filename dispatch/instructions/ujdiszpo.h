#pragma once
// A new dispatch instruction of a job bag: its values by creation mode (a
// new line from the job bag and its ordering partner, a copy or a forward
// delivery of another line, a sample line), and its save with the history,
// the autolog and the message of a dispatch due today, in one transaction.

#include <QDate>
#include <QVariantMap>

#include <functional>

class TPgTransaction;

namespace UjDiszpo {

// 0 new, 1 copy of a line, 2 forward delivery of a line, 3 new line saved
// without the dialog, 4 sample line.
enum TUjDiszpoMod { udmUj = 0, udmMasolat = 1, udmTovabbszallitas = 2, udmKozvetlen = 3, udmMinta = 4 };

// Today's date for the message of a dispatch due today (tests set it).
extern std::function<QDate()> MaiNap;

// The values of the new row by column; false when the line to copy is
// missing (modes 1 and 2). CimkeMasolas: a copy keeps its package label.
bool UjDiszpoErtekek(int Taska, TUjDiszpoMod Mod, double Pld, int Forras, int TaskaCikk, bool CimkeMasolas,
                     QVariantMap& Ertekek);
// Saves the row inside Tr and returns its key: the message of a dispatch due
// today and the autolog of a new line in modes 0 and 3, the history always.
int UjDiszpoMentes(TPgTransaction& Tr, TUjDiszpoMod Mod, const QVariantMap& Ertekek);

// Writes the columns an edit changed (and only those) into instruction Kod
// inside Tr, with its history: quantities that a delivery note wrote
// meanwhile stay. Column names outside szallit are refused (raises).
void DiszpoModositasMentes(TPgTransaction& Tr, int Kod, const QVariantMap& Valtozott);

}  // namespace UjDiszpo
