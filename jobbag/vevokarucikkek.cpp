#include "jobbag/vevokarucikkek.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

#include <memory>

TVevoKAruCikkekForm::TVevoKAruCikkekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    VevoCikk = CreateTervixQuery(
        this, L("select cikk.cikkszam, cikk.nev as cikknev, vridegencikk.* , cikk.raktar from vridegencikk"
                " join cikk on cikk.kod = vridegencikk.vric_cikk where vridegencikk.vric_partner=:kod"
                " order by vric_cikkszam"));
    dsVevoCikk = new TDataSource(this);
    dsVevoCikk->setObjectName(L("dsVevoCikk"));
    dsVevoCikk->SetDataSet(VevoCikk);
    setupUi(this);
    const TGridColumns oszlopok = {
        {"vric_cikkszam", "Vevő cikkszám", {}, 0, true, false, {}, epkText, soNone, false, false},
        {"cikkszam", "Készlet cikkszám", {}, 0, true, false, {}, epkText, soNone, false, false},
        {"cikknev", "Megnevezés", {}, 0, true, false, {}, epkText, soNone, false, false},
        {"vric_egysegar", "Egységár", {}, 0, true, false, {}, epkText, soNone, false, false},
        {"vric_dev", "Dev.", {}, 0, true, false, {}, epkText, soNone, false, false},
        {"raktar", "Aktuális készlet", {}, 0, true, false, L(",0.####"), epkText, soNone, false, false},
    };
    tvVevoCikk = CreateGridView(cxGrid1, L("tvVevoCikk"), dsVevoCikk, oszlopok,
                                {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = L("col_")});
    tvVevoCikk->FindPanel().SetDisplayMode(fpdmAlways);
    tvVevoCikk->OnCellDblClick = [this](auto&&...) { btnOKClick(); };
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnCikktorzs, &QPushButton::clicked, this, [this] { btnCikktorzsClick(); });
}

TVevoKAruCikkekForm::~TVevoKAruCikkekForm() = default;

void TVevoKAruCikkekForm::Megnyitas(int Partner)
{
    TervixQuery::ReopenByParam(VevoCikk, L("kod"), Partner, true);
}

void TVevoKAruCikkekForm::btnOKClick()
{
    if (VevoCikk->Active() && !VevoCikk->IsEmpty())
        SetModalResult(mrOk);
}

void TVevoKAruCikkekForm::btnCikktorzsClick()
{
    const int elozo = VevoCikk->IsEmpty() ? 0 : VevoCikk->FieldByName(L("vric_cikk"))->AsInteger();
    int cikk = elozo;
    const bool valasztott = StockItemsHooks.PartszinCikkValasztasProc && StockItemsHooks.PartszinCikkValasztasProc(cikk);
    VevoCikk->Close();
    VevoCikk->Open();
    if (!VevoCikk->Locate(L("vric_cikk"), valasztott ? cikk : elozo))
        VevoCikk->First();
}

namespace VevoKAruCikkek {

bool VevoKAruCikkek_Valasztas(int& CikkKod, int Partner)
{
    std::unique_ptr<TVevoKAruCikkekForm> f(CreateForm<TVevoKAruCikkekForm>(nullptr));
    f->Megnyitas(Partner);
    if (f->ShowModal() != mrOk || f->VevoCikk->IsEmpty())
        return false;
    CikkKod = f->VevoCikk->FieldByName(L("vric_cikk"))->AsInteger();
    return true;
}

}  // namespace VevoKAruCikkek
