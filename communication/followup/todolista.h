#pragma once
// The to-do list of job bags: the open to-dos of one type across job bags,
// the to-dos of one job bag, or a page of the job-bag editor on its own
// to-do data set; state buttons, deadline offsets, the job bag, messages,
// template letters and the partner's outstanding invoices.

#include "framework/tervixformdevexunit.h"
#include "ui_todolista.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TTervixTaskaBtn;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;

class TTodoListaForm : public TTervixDevExForm, public Ui::TTodoListaForm {
    Q_OBJECT
public:
    explicit TTodoListaForm(QObject* AOwner = nullptr);
    ~TTodoListaForm() override;

    TTervixQuery* SQL;
    TDataSource* SQLSource;
    QStringList ssl_SQL;
    TDataSet* FTodoDataset;
    TNotifyEvent FTodoValtozott;
    bool FTaskaStatuszIkon = true;

    TcxGridDBTableView* TableView1;
    TcxGridDBColumn *colTipusnev, *colTaskaszam, *colPartnernev, *colCim, *colTaskaallapot, *colAnyagle,
        *colSzallitas, *colGyekes, *colProblema, *colTerv, *colStorno, *colHatarido, *colRefdatumnev, *colNap,
        *colOra, *colAllapotnev, *colKod, *colModositas, *colTaskaCeg, *colPld, *colCsomagolas;

    // The to-dos of one job bag (parameter taska), all states.
    void CreateTaskaTodoForm(bool CsakMegnez);
    // The filter group's query, reopened.
    void SetSQL();
    // Fills the three calculated fields of a to-do data set.
    static void SQLCalcFields(TDataSet* DataSet);
    void OnTodoValtozott();
    int TervixTaskaBtn1GetTaskaszam();

    void AllapotGombClick(QObject* Sender);
    void ModositasClick();
    void MegnyitasClick();
    void UjUzenetClick();
    void SablonLevelClick();
    void KintlevosegClick();
    void UjProformaClick();
    void TortenetClick();
    void SajatTaskakClick();
    void GombokBeallitasa();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void OszlopSzabaly();
    void Megnyitas();
    TcxStyle* FKesoStilus;
};

namespace TodoLista {

// The template chosen last in this run.
extern int UtolsoSablonKod;

// Shows the to-dos of one job bag modally.
void TaskaTodoListaMegjelenitese(int Szam, bool CsakMegnez);

}  // namespace TodoLista
