#pragma once
// The job-bag to-dos: the vocabulary of their types and states.

#include <QString>

namespace TodoLezaras {

// The type's name ("Anyagleadás", ...); an unknown type gives an empty text.
QString TodoTipusNev(int Tipus);
// The state's name through the translator; -1 is "-", an unknown state "?".
QString TodoAllapotNev(int Allapot);
// States 0, 1 and 2 are open.
bool TodoNyitott(int Allapot);

}  // namespace TodoLezaras
