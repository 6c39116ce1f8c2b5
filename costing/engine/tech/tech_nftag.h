#pragma once
// Wide roll parts (technology 24), priced by area or by sheet: the printing
// price from the machine's bands for this run's printing quantity, rolls
// and the unusable roll ends, threading, paper by area with its discount
// bands, ink, weight and pages; and the check that the part is cut at the
// cheapest length.

#include <QString>

class TDataSet;
class TKalkMotor;

namespace KalkMotor {

void NFTagKalkulacio(TKalkMotor* Motor);

// True when the part is priced by sheet (ivre) or cut at the cheapest length
// of the machine; else false with Uzenet "<megj>: nem a legolcsóbb ...".
bool LegolcsobbTekercsEllenorzes(TDataSet* Munka, TDataSet* Tag, TDataSet* Gepek, QString& Uzenet);

}  // namespace KalkMotor
