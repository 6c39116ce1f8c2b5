#pragma once
// The block of rack: its rows and columns, the locations generated from
// them, their deletion while the block is empty, and the block's
// deactivation and deletion. Every change runs in one transaction; a
// failure is rolled back and raised to the caller, which shows it.

#include <QString>

#include <functional>

namespace MagasRaktarBlokk {

// The column letters: 1 "A", 26 "Z", 27 "BA".
QString OszlopBetujel(int aSzam);
// A block of the store by its name (case ignored, trimmed); 0 when none.
int MRBlokkKod(int aRaktar, const QString& aNev);
// A new block with aSorok rows (named from aSorok down to "1") and
// aOszlopok columns ("A", "B", ...), none of them filled in yet.
int UjBlokk(int aRaktar, int aSorok, int aOszlopok, const QString& aNev);
// The name prefix of the block's locations: store and block name parts.
QString RakhelyNevElotag(int aBlokk);
// Deletes a row (or column) and names the rest anew in the order of their
// codes; the block's count follows.
void SorTorlese(int aSor);
void OszlopTorlese(int aOszlop);
// One location per row and column; refuses a row without height or
// element type, a column without width or with a minimum above it, and
// names that would repeat. Returns the number of locations made.
int RakhelyekGeneralasa(int aBlokk);
// Marks the block's live locations deleted when none holds anything.
void RakhelyekTorlese(int aBlokk);

// A copy of the block, its rows and its columns (no locations) named aNev
// ("BLOKK-" and the time when empty); returns the new block's code.
int BlokkMasolasa(int aForras, const QString& aNev);
// The properties of the source block's live locations onto the locations
// of aCel standing in the same row and column (by their names); returns
// the number of locations changed.
int RakhelyTulajdonsagokMasolasa(int aForras, int aCel);

// Deletes the block with its rows, columns and locations for good; raises
// while a location holds an element or any plan names one. aMegerosites,
// asked after those checks, may decline (false: nothing written).
bool BlokkTorlese(int aBlokk, const std::function<bool()>& aMegerosites = nullptr);
// Deactivates the block and its locations; raises while anything is
// stored in it.
void BlokkInaktivalasa(int aBlokk);
// Activates the block and its locations; false when it has no live
// location (nothing changes).
bool BlokkAktivalasa(int aBlokk);

}  // namespace MagasRaktarBlokk
