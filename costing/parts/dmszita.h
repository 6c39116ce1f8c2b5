#pragma once
// Screen printing: the cost lines of screen parts (technology 30) and of the
// screen runs added to other parts. The line builders take the part row,
// its screen rows and whether the machine prices by screen row; the cost
// procedures read the rows and the machine and hand the builders' warnings
// back through the technology controller instead of stopping the run.

#include <QString>
#include <QStringList>

class TDataSet;
class TTervixQuery;

namespace SzitaKtg {

// The cost lines of a screen part into Tktg. SzitaSavos: the machine
// prices by screen row (Sorok, the part's szitatag rows, is then read).
void SzitaTagSorok(TDataSet* dsTag, TDataSet* Sorok, bool SzitaSavos, TDataSet* Tktg);
// The four lines of each screen run (Sorok with the machine name gepnev).
void TagSzitaSorok(TDataSet* dsTag, TDataSet* Sorok, TDataSet* Tktg);

}  // namespace SzitaKtg

// The shared screen data of the program run.
class TSzitaData {
public:
    static TSzitaData& Peldany();

    // Cost procedure of screen parts; other technologies are left alone.
    // A machine missing from the engine's machine cache gives the flat
    // lines and raises its warning after the lines are in, so the
    // controller reports it with the run's results.
    void ListSzitaTagktg(TDataSet* dsTag, TDataSet* Tktg);
    // Cost procedure of the screen runs of any part.
    void ListTagSzitaTagktg(TDataSet* dsTag, TDataSet* Tktg);
    // Hands ListTagSzitaTagktg to the technology controller and records
    // technology 30 as having an editor, once per program run; true when
    // it was done now.
    bool TagSzitaHozzakapcsolas();

private:
    TSzitaData() = default;
    TTervixQuery* Sorok(int Tagkod);
    TTervixQuery* FSorok = nullptr;
    bool FHozzakapcsolva = false;
};
