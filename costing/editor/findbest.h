#pragma once
// "Optimális papírméret": for a product size and a machine, the ways of
// cutting the common raw sheets into printed sheets that the machine takes,
// with the products per sheet and the paper waste, best first. The search is
// a plain routine (FindBest::Kereses); the window lists its rows and shows
// one in the imposition view.

#include "framework/tervixformdevexunit.h"
#include "ui_findbest.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDataSet;

namespace FindBest {

// The working values of a search, in whole millimetres.
struct TKeresesAdatok {
    double MeretX = 0, MeretY = 0;   // product with bleed (pages side by side)
    double MargoX = 0, MargoY = 0;   // off the shorter and the longer side
    double MinX = 0, MinY = 0;
    double MaxX = 0, MaxY = 0;       // 0: the raw sheet's size
};

struct TSor {
    double PapirX = 0, PapirY = 0;   // raw sheet
    int o = 0, m = 0;                // printed sheet: short and long side
    int a = 0, e = 0;                // pieces across the raw x and y
    int Darab = 0;                   // products per printed sheet
    qint64 Eselek = 0;               // waste percent
};

// The most rows a search list holds.
inline constexpr int MaxSorok = 99;

// Appends the rows of one raw sheet to Sorok (up to MaxSorok in all). A
// product or a lower bound below a millimetre fits nowhere: no row.
void Kereses(const TKeresesAdatok& Adatok, double PapirX, double PapirY, QList<TSor>& Sorok);
// Ascending by waste, equal waste by count descending; equal rows keep
// their order.
void Rendezes(QList<TSor>& Sorok);

// The inputs of the window.
struct TBeallitas {
    int LapX = 210, LapY = 100, Kifuto = 0;
    bool Oldalparok = false;
    int MaxX = 700, MaxY = 1000, MinX = 210, MinY = 297;
    int MargoX = 0, MargoY = 0;
};
TKeresesAdatok Adatok(const TBeallitas& B);

}  // namespace FindBest

class TFindBestForm : public TTervixDevExForm, public Ui::TFindBestForm {
    Q_OBJECT
public:
    explicit TFindBestForm(QObject* AOwner = nullptr);
    ~TFindBestForm() override;

    // The part row (for the imposition view); may be null.
    TDataSet* dsTag = nullptr;

    FindBest::TBeallitas Beallitas() const;
    void SetBeallitas(const FindBest::TBeallitas& B);
    // Loads the inputs from the part and the machine (either may be null).
    void Betoltes(TDataSet* Tag, TDataSet* Gep);
    const QList<FindBest::TSor>& Sorok() const { return FSorok; }

    void StartClick();
    void MegnezClick();
    // The chosen machine's sheet and margins into the edits, then a search.
    void GepValtozas();

private:
    struct TGepAdat {
        int MaxX = 0, MaxY = 0, MargoX = 0, MargoY = 0;
    };
    QList<TGepAdat> FGepek;
    void Init();
    void Kiiras();
    QList<FindBest::TSor> FSorok;
};

namespace FindBest {

// Shows the finder for the part on its machine; true when closed with OK.
bool OptimalisPapirmeret(TDataSet* Tag, TDataSet* Gep);

}  // namespace FindBest
