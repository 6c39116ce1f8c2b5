#pragma once
// The ordered milestones of one project ("Mérföldkövek"): new, change,
// delete, "% elosztás" and moving a milestone in the order.

#include "framework/tervixformdevexunit.h"
#include "ui_prj_milestonelista.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TPrj_MilestoneListaForm : public TTervixDevExForm, public Ui::TPrj_MilestoneListaForm {
    Q_OBJECT
public:
    explicit TPrj_MilestoneListaForm(QObject* AOwner = nullptr);
    ~TPrj_MilestoneListaForm() override;

    int FKod = 0;
    int FLastSor = 1;
    TTervixQuery* qMilestonok;
    TDataSource* dsMilestonok;
    TTervixQuery* qSablonok;
    TcxGridDBTableView* TableView1;

    // Opens the milestones of the project on its last row; FLastSor follows it.
    void Megnyitas(int ProjektKod);
    void UjSorClick();
    void ModositasClick();
    void TorlesClick();
    void ElosztasClick();
    // -2 first, -1 up, 1 down, 2 last.
    void MoveItem(int Irany);

private:
    void Frissites(int Kod);
};

namespace Prj_MilestoneLista {
void MilestoneListaMegnyitas(int ProjektKod);
// The milestone data set of a project: prj_milestone rows by sorrend with
// the template's name as the lookup field "nev" from Sablonok.
TTervixQuery* MilestoneQuery(QObject* Owner, TTervixQuery* Sablonok);
}
