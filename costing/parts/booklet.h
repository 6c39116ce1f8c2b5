#pragma once
// The booklet of a part (one bltag row): its cost lines for the costing
// engine, the check of its machine, the hook-up that registers the cost
// procedure once per program run, and the dialog "Booklet gyártás".

#include "framework/tervixformdevexunit.h"
#include "ui_booklet.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class TDataSet;
class TDataSource;
class TTervixQuery;

namespace Booklet {

// The booklet row of a part with its machine's name.
QString BookletSQL();

// The cost procedure: appends the lines of the part's booklet row to the
// cost list (nothing without a row; lines whose total is not above 0 are
// dropped).
void ListBlTagktg(TDataSet* Tag, TDataSet* Ktg);

// The error of the dialog's OK for a machine (empty: none): a booklet
// machine that is inactive gives "Inaktív gép!".
QString GepHiba(int Gep);

// Registers the cost procedure with the technology controller; later
// calls do nothing.
void BookletHozzakapcsolas();

// The booklet rows of a part, editable (BookletSQL, key kod).
TTervixQuery* BookletSorok(QObject* Owner);
// Edits the part's booklet row in the dialog, or creates it on the first
// booklet machine (the paper picker first, for the carrier). True when OK
// posted it; anything else cancels.
bool BookletBeallitas(int TagKod, TTervixQuery* Sorok);
// "Törlés" of the panel: asks, then deletes the row (errors swallowed).
void BookletTorles(TTervixQuery* Sorok);
// The booklet-paper picker (material "1" carrier, "2" laminate; Uj for a new
// row); its unit assigns it.
extern std::function<bool(TDataSet* Sor, const QString& Anyag, bool Uj)> BookletPapirValasztasProc;

}  // namespace Booklet

class TBookletForm : public TTervixDevExForm, public Ui::TBookletForm {
    Q_OBJECT
public:
    explicit TBookletForm(QObject* AOwner = nullptr);
    ~TBookletForm() override;

    // Binds the dialog to the rows and opens the booklet machines.
    void Kotes(TTervixQuery* Sorok);
    // The machine combo and the ticks from the current row.
    void Jelolok();
    void OkClick();

    TDataSource* dsBooklet;
    TTervixQuery* Gepek;

private:
    TTervixQuery* FSorok = nullptr;
    bool FToltes = false;
};

