#pragma once
// The material purchase-order letter: an order head (rendfo) with its lines
// (rendal) as an HTML letter of the letter builder, stored under letter
// type "anyagrendeles" and the order's key, its labels in the language of
// the order's letter dictionary.

#include <QString>

class TTervixLevel;

namespace Anyagrendeles {

// Builds and stores the letter of the order into the builder.
void Anyagrendeles_Level(TTervixLevel& aLevel, int aKod);
// The dictionary word for "Hossz" of "h"/"hossz", for "Kereszt" of
// "k"/"kereszt" (any case); any other text unchanged.
QString SzaliranySzoveg(const TTervixLevel& aLevel, const QString& aSzalirany);

}  // namespace Anyagrendeles
