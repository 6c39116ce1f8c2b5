#pragma once
// The rubber-stamp settings of the program, read from the options, and the
// job-bag editor's page of other priced items (installation 107).

#include "framework/tervixformdevexunit.h"
#include "ui_drestovaspec.h"
#include "ui_egyebar.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxDBMemo;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

struct TStampData {
    int VIPGumi = 0, ViszontGumi = 0, VegfelGumi = 0, EgyediArasGumi = 0;
    QString VTSZ;
    int gyujtotaska = 76947;
};

// The other items of the job bag being edited (table egyebar); their total
// goes into the work's actual operation cost.
class TDrestovaSpecForm : public TTervixDevExForm, public Ui::TDrestovaSpecForm {
    Q_OBJECT
public:
    explicit TDrestovaSpecForm(QObject* AOwner = nullptr);
    ~TDrestovaSpecForm() override;

    TTervixQuery* Egyebar;
    TDataSource *dsEgyebar, *dsTaska, *dsMunka;
    TcxGridDBTableView* tvEgyebar;

    // The editor's job bag and work.
    void SetTaskaAdatok(TDataSet* Taska, TDataSet* Munka);
    // Reopens the items of the bound job bag.
    void Frissites();
    void btnUjClick();
    void btnModositClick();
    void btnMasolClick();
    void btnTorlesClick();
    // Adds the items' total to the work's actual operation cost.
    void SetDrestovaTenyErtekek();

private:
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    bool Szerkesztes();
};

// One other item: name, quantity, unit price and collector.
class TEgyebarForm : public TTervixDevExForm, public Ui::TEgyebarForm {
    Q_OBJECT
public:
    explicit TEgyebarForm(QObject* AOwner = nullptr);
    ~TEgyebarForm() override;
    TDataSource* dsEgyebar;
};

namespace DrestovaSpec {

// The program-wide settings the rubber-stamp order forms read.
extern TStampData StampData;
// Reads the six stamp options into StampData.
void StampAdatokBeolvasasa();
// The other items page of the editor: bound to its job bag and work, its
// actual values extended, its page-tree node "egyebtetel" under "szamla".
TDrestovaSpecForm* DrestovaSpecLetrehozas(TTaskaForm* Form);

}  // namespace DrestovaSpec
