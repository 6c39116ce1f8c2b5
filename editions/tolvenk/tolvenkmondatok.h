#pragma once

// The sentences of a Tolvenk quote version and its cost groups: a sentence
// added once per version, the sentences cleared, a job text moved to the
// end, a template sentence appended to a text field, the cost types of a
// cost group and the price of a cost line to four decimals.

#include <QList>
#include <QString>

namespace TolvenkMondatok {

// Adds Szoveg to version Verzio's sentences (a row "info" and a line of
// memo1) unless a row has it already; true when added.
bool KtgBemondas(int Verzio, const QString& Szoveg);

// Empties memo1 and deletes the sentence rows of an open version; a closed
// version is refused ("Lezárt verzió!"). Errors pass on.
void BemondandoTorles(int Verzio);

// Moves job text Id to the end of its job's texts (a new, highest id); the
// new id.
int SzovegVegere(int Id);

// A template sentence appended to a text field, on a line of its own.
QString SablonBeillesztes(const QString& Mezo, const QString& Mondat);

// The cost types of cost group Csoport in their order.
QList<int> CsoportKoltsegtipusai(int Csoport);

// A cost line's price to four decimals, halves to even.
double ArNegyTizedes(double Ar);

}  // namespace TolvenkMondatok
