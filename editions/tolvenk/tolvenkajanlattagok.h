#pragma once

// The parts of a version in the Tolvenk quote editor's grid: the defaults of
// a new part, the figures computed for every row, the checks before a post,
// the fields whose change needs a new costing and the colours of the cells.

#include <QString>
#include <QVariant>

#include <functional>

class TDataSet;
class TTervixQuery;

namespace TolvenkAjanlatTagok {

// The computed fields (bruttokg, leiras, leiras2, kilovesnev, jel, iv) added
// to the part query, which must be closed.
void SzamitottMezok(TTervixQuery* Tag);
// The computed fields of the current row against the version in Verzio.
void Szamitas(TDataSet* Tag, TDataSet* Verzio);

// The paper of a part in kg: sheets per raw sheet, the raw sheet's area and
// weight, truncated after adding 0.01 (0 without a cut count).
double BruttoKg(double Biv, int Vagas, double PapirX, double PapirY, double PapirSuly);
// Printed sheets: copies (the part's count, times the version's copies
// unless fixed) by pages over pages per sheet, rounded (0 without pages per
// sheet).
double Ivek(double Db, bool Fixpld, double Pld, int Oldal, int Maxoldal);
// "S/W", "Bef", "Bukt" by the imposition rounded; empty for any other.
QString KilovesNev(double Kiloves);

// The defaults of a new part of version Verzio.
void UjTag(TDataSet* Tag, TDataSet* Verzio);
// Before a part is posted: the work-and-turn from the imposition, a missing
// size from the version; an odd page count is refused ("Az oldalszám mindig
// páros!" shown, then an abort).
void PostElott(TDataSet* Tag, TDataSet* Verzio);
// Whether a change of the field needs the version costed again.
bool UjraszamolasMezo(const QString& Mezo);

// The mark of a cost line: "!" for a fixed line, then "?" when it has a
// comment.
QString SorJel(bool Fix, const QString& Leiras);

// The look of a cell of the part grid.
// Ertek gives a field of the row by name; Verzio is the version.
enum class TCella { Normal, PirosBold, Kitty, SargaBold };
using TErtek = std::function<QVariant(const char* Mezo)>;
TCella CellaStilus(const QString& Mezo, const TErtek& Ertek, TDataSet* Verzio);
// The offered price of a good-price line: yellow bold when it differs from
// the calculated one, red bold when it is at most 80 % or at least 150 % of
// a calculated price that is not 0.
TCella KiarStilus(double Ar, double Kiar);

}  // namespace TolvenkAjanlatTagok
