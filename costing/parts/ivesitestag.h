#pragma once
// Sheeting (a roll cut into sheets) and air-cushion foil parts: the sheet
// geometry a save writes into the part, the calculated fields of a sheeting
// part and the quantity an air-cushion save gives the calculation.

#include <QString>

#include <functional>
#include <optional>

class TDataSet;

namespace Ivesites {

// The sheet geometry of a sheeting part.
struct TGeometria {
    double papirx = 0, papiry = 0, vagotty = 0;
    int oldal = 1;
    std::optional<int> maxoldal;   // none: left as it was
};
// From the sheet size, the grain ("H" or other) and the roll width.
TGeometria Geometria(double meretx, double merety, const QString& szi, double vagottx, int oldal);
// Writes the geometry into the part row (in edit).
void TagMentes(TDataSet* Tag);

struct TBemenet {
    double meretx = 0, merety = 0, vagottx = 0;
    QString szi;
    double papirx = 0, papirx2 = 0, papirsuly = 0;
    bool dupla = false;
    double PapirM = 0, selejt = 0, befuzes = 0, tekercsdb = 0, beforgar = 0, thozmod = 0;
};
// The calculated fields; none of them when the sheet side across the roll
// or the roll width is 0.
struct TSzamitott {
    double eselekmm = 0, eselekp = 0, bruttokg = 0, nettom = 0;
};
std::optional<TSzamitott> Szamitott(const TBemenet& Be);
// The same on a part row: fills its calculated fields.
void SzamitottMezok(TDataSet* Tag);
// The colour of the trim percent: light red when nothing fits across the
// roll (100 %), else the window colour (-1).
int EselekSzin(double eselekp);
constexpr int HalvanyPiros = 8421631;

// The copies an air-cushion part gives its calculation: the square metres,
// rounded up.
int PufiPld(double meretx, double rendelt);

// The roll material picker of a sheeting part (mode 0: every move copies,
// 1: only "Választ"); unassigned, the part keeps its material.
extern std::function<bool(TDataSet* Tag, int Mod)> IvesitesPapirValasztasProc;

}  // namespace Ivesites
