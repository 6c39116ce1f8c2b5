/*
 * Lists what has been delivered against a job bag's subcontract orders, one grid row per delivered
 * item, grouped by order. BeszallitasokMegnyitas creates the form, lets Megnyitas run the query,
 * and shows the form only if rows came back. The grid reads the query through BeszallSource. A
 * double click hands the row's delivery number to the purchasing hook, and the query is reloaded
 * when the hook returns true.
 */
#include "partners/beszallinfo.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "hooks/purchasinghooks.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

namespace BeszallInfo {

QString BeszallitasSQL()
{
    // The inner joins drop orders without a delivered item, so an empty result means nothing has
    // arrived. The user is left-joined, so a delivery without a matching user still appears. The
    // order's code is renamed to rendeles, which leaves kod to the delivered item, the grid's key
    // field.
    return QStringLiteral(
        "select alvrend.kod as rendeles, alvrend.taska, alvrend.megnevezes, alvrend.igenyelt, alvrend.igenyeltme,\n"
        " partner.company, beszallital.kod, beszallital.szam, beszallital.taska as sortaska,\n"
        " beszallital.nev as nev1, beszallital.me as me1, beszallital.memo as memo1, beszallital.db,\n"
        " beszallito.kelt, beszallito.rogzitve, felhasznalo.nev as rogzitette\n"
        "from alvrend\n"
        "inner join partner on partner.code = alvrend.partner\n"
        "inner join beszallital on beszallital.rendkod = alvrend.kod\n"
        "inner join beszallito on beszallito.szam = beszallital.szam\n"
        "left join felhasznalo on felhasznalo.kod = beszallito.userkod\n"
        "where alvrend.taska = :szam\n"
        "order by alvrend.kod, beszallital.taska, beszallital.kod");
}

void BeszallitasokMegnyitas(int TaskaKod)
{
    std::unique_ptr<TBeszallInfoForm> f(CreateForm<TBeszallInfoForm>(nullptr));
    if (!f->Megnyitas(TaskaKod)) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs beszállítás."));
        return;
    }
    f->ShowModal();
}

}  // namespace BeszallInfo

TBeszallInfoForm::TBeszallInfoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Beszall = CreateTervixQuery(this, BeszallInfo::BeszallitasSQL());
    Beszall->setObjectName(QStringLiteral("Beszall"));
    BeszallSource = new TDataSource(this);
    BeszallSource->setObjectName(QStringLiteral("BeszallSource"));
    BeszallSource->SetDataSet(Beszall);

    // cxGrid1, mMemo and the other designed controls exist only after setupUi, so the grid view
    // has to be built below it.
    setupUi(this);
    mMemo->SetReadOnly(true);

    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), BeszallSource, {},
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});
    colRendeles = AddGridColumns(
        TableView1, {{"rendeles", "Rendelés"}, {"kelt", "Kelt"}, {"company", "Cég"}, {"megnevezes", "Művelet"},
                     {"nev1", "Leírás"}, {"igenyelt", "Kért mennyiség"}, {"igenyeltme", "M.e."},
                     {"db", "Beszállítva"}, {"me1", "M.e."}, {"rogzitette", "Rögzítette"}, {"rogzitve", "Időpont"}}, QStringLiteral("col_"));
    colRendeles->SetGroupIndex(0);
    // Only db is totalled, because igenyelt repeats on each row of an order: 1000 requested and
    // delivered as 400 and 600 gives two rows that both show 1000, with a group sum of 1000
    // delivered.
    TableView1->DataController()->Summary().DefaultGroupSummaryItems().Add(QStringLiteral("db"), skSum);
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    // A row opens its delivery (purchasing's window); a deletion there
    // refreshes the list.
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        // Without a registered hook or a current row the click stays unhandled, since AHandled is
        // left as it came.
        if (!PurchasingHooks.BeszallitasMegnyitasProc || Beszall->IsEmpty())
            return;
        AHandled = true;
        if (PurchasingHooks.BeszallitasMegnyitasProc(Beszall->FieldByName(QStringLiteral("szam"))->AsInteger()))
            TervixUtils::FrissitesKulcsPozicioval(Beszall, QStringLiteral("kod"));
    };
    btnBezaras->SetModalResult(mrCancel);
}

TBeszallInfoForm::~TBeszallInfoForm() = default;

bool TBeszallInfoForm::Megnyitas(int TaskaKod)
{
    // Closing first lets the same form be loaded again with another job bag.
    Beszall->Close();
    Beszall->ParamByName(QStringLiteral("szam"))->SetAsString(QString::number(TaskaKod));
    Beszall->Open();
    if (Beszall->IsEmpty())
        return false;
    TableView1->DataController()->Groups_FullExpand();
    return true;
}
