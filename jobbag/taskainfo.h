#pragma once
// The job-bag info window ("Táska info"): the job-bag sheet in a preview with
// printing, page-range printing and PDF export, the state and people of the
// job bag, its open dispatches, its reprint chain and the buttons of the
// windows around the job bag.

#include "framework/tervixformdevexunit.h"
#include "ui_taskainfo.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TQRPreview;
class TQuickRep;
class TTervixDiszpoData;
class TTervixQuery;

namespace TaskaInfo {

// A job-bag sheet as the info window drives it: prepared for a job-bag
// number, its report shown and printed, unprepared before the next one.
class TTaskaLap {
public:
    virtual ~TTaskaLap() = default;
    virtual bool Prepare(const QString& Taskaszam, bool HibaMutatas) = 0;
    virtual TQuickRep* Report() = 0;
    virtual void UnPrepare() = 0;
};

// The windows the buttons open, by the button's name ("BitBtn70",
// "SpeedButton4", ...), with the job-bag number and internal number. A
// button whose window is unassigned is disabled.
extern std::map<QString, std::function<void(const QString& Taskaszam, int Szam)>> AblakProcok;

// The chooser of related job bags; the chosen number or empty.
extern std::function<QString(const QString& Taskaszam)> KapcsolodoTaskaValasztasProc;
// A page range typed by the user: empty is all pages (0-0); "n", "n-",
// "-n" and "n-m". False with the messages to show when it does not hold.
bool NyomtatasiTartomany(const QString& Szoveg, int Oldalszam, int& Elso, int& Utolso, QStringList& Hibak);
// "taska_" + number + ".pdf" with the characters not allowed in file names as "_".
QString PDFFajlnev(const QString& Taskaszam);

void TaskaInfoMegnyitas(const QString& Taskaszam);
void TaskaInfoMegnyitasKodbol(int Szam);

}  // namespace TaskaInfo

class TTaskaInfoForm : public TTervixDevExForm, public Ui::TTaskaInfoForm {
    Q_OBJECT
public:
    explicit TTaskaInfoForm(QObject* AOwner = nullptr);
    ~TTaskaInfoForm() override;

    QString TaskaSzam;
    int Taskakod = 0;

    TcxGridDBTableView* cxGrid1DBTableView1;
    QMenu *menuEgyeb, *menuUgyintezok;
    QAction *men_taska_azonosito_lap, *men_termekkisero_nyomtatas;

    TTervixQuery* TaskainfoSQL;
    TTervixQuery* KovSQL;
    TTervixDiszpoData* SQL;
    TDataSource* DiszpoSource;

    // The sheet shown now; nullptr before the first load.
    TaskaInfo::TTaskaLap* FMelyiktaska = nullptr;
    // Its job-bag row.
    TTervixQuery* TaskaSQL = nullptr;

    void LoadtaskaPrint(const QString& Taskaszam);
    void spb_printClick(bool Tartomany);
    void cxButton5Click();
    void btnUgyintezokClick();
    void ElozoClick();
    void KovetkezoClick();
    void BitBtn9Click();
    void SetfeljegyzesBtnColor();
    void SetProblemaBtn();
    void SetSzallitasButton(bool TarolassalSzamlazva);
    void NyomtatasGombokEngedelyezese(bool Value);

protected:
    void DoShow() override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool TaskaPreviewBetoltes(const QString& Taskaszam);
    void NyomtatasiTartomanyBeallitas(int Elso, int Utolso);
    void SetKapcsolodoBtn();
    void UnPrepare();
    void UjUzenet(int Cimzett);
    void btnUjIsoClick();
    void KalklapClick();
    void Lapozas(int Oldal);

    std::unique_ptr<TaskaInfo::TTaskaLap> FLap;
    // Pages of the last rendering in pages (the strip's length).
    int FOldalak = 0;
};
