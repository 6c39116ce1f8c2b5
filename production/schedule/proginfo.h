#pragma once
// Where one job bag stands in the production programme ("Termelési
// program"): its programme items on a read-only timeline grouped by job
// part or by machine, the same items as a list, the job bag's key dates
// and, on request, the calculated operations of its work with their times.
// Opened from a programme view it can move that view's grid to an item's
// day or load the whole job bag into the view.

#include "framework/tervixformdevexunit.h"
#include "ui_proginfo.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSplitter;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TIdovonal;
class TTervixIntervalGrid;
class TTervixQuery;
class TTervixTaskaBtn;
class TTervixTaskaData;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;

class TProgInfoForm : public TTervixDevExForm, public Ui::TProgInfoForm {
    Q_OBJECT
public:
    explicit TProgInfoForm(QObject* AOwner = nullptr);
    ~TProgInfoForm() override;

    // The grid of the programme view that opened the window, or nullptr.
    TTervixIntervalGrid* TermGrid = nullptr;
    int szam = 0;

    TTervixQuery *SQL, *TagSQL, *Gepek, *ktgsql;
    TDataSource *SQLSource, *ktgSource, *dsTaska;
    TTervixTaskaData* Taska;
    TcxGridDBTableView *tvTetelek, *tvTagok;

    // Opens the items of the job bag; false (with the message) when it has none.
    bool Megnyitas(int Szam, TTervixIntervalGrid* Grid);
    void SetTagosra();
    void SetGepesre();
    // Selects the item on the timeline among the events shown, goes to its
    // start and brings it into view.
    void ElemKijelolese(int Kod);
    void KalkMuveletekClick();
    void SkalaChange();
    void NagyitasChange();
    void UgrasClick();
    void MegnezClick();
    void TetelekKattintas();
    // The caption of a job part of TagSQL's current row.
    static QString TagLeiras(TDataSet* Tag);
    // The time of an operation: set-up time plus the running time rounded
    // up to two decimals (set-up time alone for no output per time unit).
    static double MuveletIdo(double Beigido, double Gyartasido, double Mennyiseg);

protected:
    void DoClose(TCloseAction& action) override;

private:
    // Reopens SQL and refills the timeline's events.
    void SQLUjranyitas();
    void EsemenyekToltese();
    QString FEroforrasMezo, FFeliratMezo;
};

namespace ProgInfo {

// Shows where the job bag (internal number) stands in the production
// programme, modally; Grid is the opening programme view's grid or nullptr.
void ProgInfoMegjelenites(int Szam, TTervixIntervalGrid* Grid = nullptr);

}  // namespace ProgInfo
