/*
 * Keeps a personal list of articles for each user, stored as pairs of user and article code in
 * sajatcikk, and lets the user pick one from it. SajatListaMegnyitas sets the user on the form's
 * query, opens it and shows the form; the chosen code comes back through AktualisKod after OK. The
 * buttons act on the current row, opening its charges or voucher history or taking it off the
 * list. SajatListaraFelvetel adds an article without opening the form.
 */
#include "stock/items/register/sajatcikk.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/items/charges/cikkker.h"

#include <memory>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

QString Forditva(const char* s) { return kxsimpletranstools::GlobalTransTool()->CrossTransEx(L(s)); }

}  // namespace

// The query is only prepared here; its userkod parameter has to be set and the query opened before
// the form is shown. The inner join leaves out list entries whose article no longer exists.
TSajatCikkForm::TSajatCikkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qSajat = CreateTervixQuery(this, L("select cikk.* from cikk"
                                       " inner join sajatcikk on cikk.kod = sajatcikk.cikk"
                                       " where sajatcikk.userkod = :userkod"
                                       " order by cikk.cikkszam"));
    qSajat->setObjectName(L("qSajat"));
    dsSajat = new TDataSource(this);
    dsSajat->setObjectName(L("dsSajat"));
    dsSajat->SetDataSet(qSajat);

    // Creates cxGrid1 and the buttons, so it has to run before the grid view is built and the
    // clicks are connected.
    setupUi(this);
    SetCaption(L("Saját cikkek listája"));

    const TGridColumns tvSajatOszlopok = {
        {"cikkszam", "Cikkszám"},
        {"nev", "Megnevezés"},
        {"x", "X"},
        {"y", "Y"},
        {"suly", "Súly"},
        {"szalirany", "Sz.i."},
        {"raktar", "Készlet"},
    };
    tvSajat = CreateGridView(cxGrid1, L("tvSajat"), dsSajat, tvSajatOszlopok,
        {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("kod"), .ColumnPrefix = "tvSajat"});
    tvSajat->GetColumnByFieldName(L("raktar"))->Properties.DisplayFormat = L("# ### ###.##");

    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnTerhelesek, &QPushButton::clicked, this, [this] { btnTerhelesekClick(); });
    connect(btnBizonylatok, &QPushButton::clicked, this, [this] { btnBizonylatokClick(); });
}

TSajatCikkForm::~TSajatCikkForm() = default;

// Gives 0 for a closed or empty query, which the buttons and the opener treat as no article.
int TSajatCikkForm::AktualisKod() const
{
    return qSajat->Active() && !qSajat->IsEmpty() ? qSajat->FieldByName(L("kod"))->AsInteger() : 0;
}

void TSajatCikkForm::btnTerhelesekClick()
{
    if (AktualisKod() > 0 && PurchasingHooks.Cikk_Jovo_MegmutatasProc)
        PurchasingHooks.Cikk_Jovo_MegmutatasProc(AktualisKod(), 0);
}

void TSajatCikkForm::btnBizonylatokClick()
{
    if (AktualisKod() > 0)
        CikkKer::CikkTortenet(AktualisKod());
}

void TSajatCikkForm::btnTorlesClick()
{
    const int kod = AktualisKod();
    if (kod <= 0 || !TervixQuestion(L("Valóban törli a cikket a listájáról?")))
        return;
    // Zero deleted rows means that the entry was already gone; the shown list is then left as it
    // is.
    if (GlobalPgConnection->ExecSQL(L("delete from sajatcikk where userkod=$1 and cikk=$2"),
                                    {TervixCommonTools::AktUserKod, kod}) == 0)
        return;
    qSajat->Close();
    qSajat->Open();
    // Removing the last article closes the form as cancelled, so the opener returns 0.
    if (qSajat->IsEmpty())
        SetModalResult(mrCancel);
}

namespace SajatCikk {

// Returns true only when this call inserted the pair. The first check answers the usual repeat; an
// insert that adds no row because of a simultaneous one gives the same message and false.
bool SajatListaraFelvetel(int CikkKod)
{
    QVariant nev;
    TervixQuery::GetSQLValue(L("select nev from cikk where kod=:kod"), {L("kod")}, {CikkKod}, QString(), nev);
    const int user = TervixCommonTools::AktUserKod;
    if (TervixQuery::SQLHasRows(L("select cikk from sajatcikk where userkod=:userkod and cikk=:cikk"),
                                {L("userkod"), L("cikk")}, {user, CikkKod})) {
        TervixShowMessage(nev.toString() + L(" ") + Forditva("már szerepel a listán."));
        return false;
    }
    // The key keeps a second workstation's insert of the same pair out.
    if (GlobalPgConnection->ExecSQL(L("insert into sajatcikk (userkod, cikk) values ($1, $2) on conflict do nothing"),
                                    {user, CikkKod}) == 0) {
        TervixShowMessage(nev.toString() + L(" ") + Forditva("már szerepel a listán."));
        return false;
    }
    TervixShowMessage(nev.toString() + L(" ") + Forditva("a Saját listára felvéve."));
    return true;
}

// Returns the code of the chosen article, or 0 when the list is empty or the form is closed
// without OK.
int SajatListaMegnyitas(int CikkKod)
{
    std::unique_ptr<TSajatCikkForm> f(new TSajatCikkForm(nullptr));
    f->qSajat->ParamByName(L("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    f->qSajat->Open();
    if (f->qSajat->IsEmpty()) {
        TervixShowMessage(L("A lista üres!"));
        return 0;
    }
    // Stands on the caller's article if it is on the list; the result is not checked, so a code
    // that is missing from it raises no message.
    f->qSajat->Locate(L("kod"), CikkKod, {});
    if (f->ShowModal() != mrOk)
        return 0;
    // Read while the form still exists, since its query holds the current row.
    return f->AktualisKod();
}

}  // namespace SajatCikk
