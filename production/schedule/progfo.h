#pragma once
// The production programme view ("Termelés programozás") as far as loading
// a job bag into it goes: the schedule grid, the number of days with its
// step buttons, the filter switch, the day lists of deliveries beside the
// grid's rows, and the connecting lines between a job bag's items. Also the
// machine list of a job bag ("Programozás") that the loading may ask with.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_progfo.h"
#include "ui_taskaprogbanlista.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;
class TDataSet;
class TDataSource;
class TTervixIntervalGrid;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TProgFoForm : public TTervixDevExForm, public Ui::TProgFoForm {
    Q_OBJECT
public:
    explicit TProgFoForm(QObject* AOwner = nullptr);
    ~TProgFoForm() override;

    // The job bag's items (kod, tag; parameter tsz) in the order the
    // connecting lines follow, and the job bags by delivery (TOL, IG).
    TTervixQuery *TaskaElemekSQL, *SzallitasSQL;
    QList<QListWidget*> NapiListak;
    // On while the days are being set.
    bool Foglalt = false;
    // The days the step buttons move the grid by.
    int VisszaLepes = 0, EloreLepes = 0;

    void Programnezet_Napok_Beallitasa(int N);
    void Napi_Listak_Igazitasa();
    void Napi_Listak_Toltese(TDateTime D);
    void Napi_Lista_Fejlec_Igazitasa();
    void Napi_Lista_Kilepes(QListWidget* Lista);
    void Napi_Lista_Dupla_Kattintas(QListWidget* Lista);
    void Tag_Vonalak_Beallitasa(int Szam);
    void LepesClick(int Napok);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void NapiListakElhelyezese();
};

class TTaskaProgbanListaForm : public TTervixDevExForm, public Ui::TTaskaProgbanListaForm {
    Q_OBJECT
public:
    explicit TTaskaProgbanListaForm(QObject* AOwner = nullptr);
    ~TTaskaProgbanListaForm() override;

    TDataSource* DataSource1;
    TcxGridDBTableView* cxGrid1DBTableView1;

    void SetAdatok(TDataSet* Osszesito);
};

namespace ProgFo {

// The per-machine summary of a job bag's items from a day on (key, tol).
QString OsszesitoSQLSzoveg();
// The days shown for items from Legelso to Legutolso: at least 1, rounded
// half to even, at most 30 (Tobb tells when it was cut).
int MegjelenitendoNapok(TDateTime Legelso, TDateTime Legutolso, bool& Tobb);
// Loads the job bag (internal number) into the programme view: its machines
// as the grid's columns from the day of its first item, the connecting
// lines, the filter on. Kerdezze shows the machine list first; CsakMaitol
// takes items from today, otherwise from 1000 days back. False when
// nothing was loaded.
bool Taska_Programba_Toltese(TProgFoForm* View, int Szam, bool Kerdezze, bool CsakMaitol);
// The programme view that owns the grid (nullptr: none).
TProgFoForm* GridProgramnezete(TTervixIntervalGrid* Grid);

}  // namespace ProgFo
