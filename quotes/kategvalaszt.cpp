#include "quotes/kategvalaszt.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include "ui_kategvalaszt.h"

#include <QPointer>

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

QPointer<TKategValasztForm> GKategValasztForm;

}  // namespace

TKategValasztForm::TKategValasztForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qKateg = CreateTervixQuery(this, L("select t.* from taskateg t join kateguser k on k.kateg = t.kod"
                                       " where k.userkod = :userkod order by t.nev, t.kod"));
    qKateg->setObjectName(L("qKateg"));
    dsKateg = new TDataSource(this);
    dsKateg->setObjectName(L("dsKateg"));
    dsKateg->SetDataSet(qKateg);
    Ui::TKategValasztForm ui;
    ui.setupUi(this);
    cxGrid1 = ui.cxGrid1;
    edMemo = ui.edMemo;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    edMemo->SetReadOnly(true);
    tvKateg = cxGrid1->CreateView(L("tvKateg"));
    tvKateg->DataController()->SetDataSource(dsKateg);
    tvKateg->OptionsData.Editing = false;
    TcxGridDBColumn* c = tvKateg->CreateColumn();
    c->SetName(L("colNev"));
    c->SetFieldName(L("nev"));
    c->SetCaption(L("Megnevezés"));
    c->SetWidth(260);
    tvKateg->SetColumnsCustomized(true);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TKategValasztForm::~TKategValasztForm()
{
    tvKateg->DataController()->SetDataSource(nullptr);
}

void TKategValasztForm::Betoltes()
{
    TervixQuery::ReopenByParam(qKateg, L("userkod"), TervixCommonTools::CurUserData.kod, true);
    btnOK->setEnabled(!qKateg->IsEmpty());
}

void TKategValasztForm::DoShow()
{
    TTervixDevExForm::DoShow();
    btnOK->setEnabled(qKateg->Active() && !qKateg->IsEmpty());
}

namespace KategValaszt {

TKategValasztForm* GetKategValasztForm()
{
    if (!GKategValasztForm) {
        GKategValasztForm = CreateForm<TKategValasztForm>(nullptr);
        Application()->OwnForm(GKategValasztForm);
        GKategValasztForm->Betoltes();
    }
    return GKategValasztForm;
}

void KategValasztFormFelszabaditas()
{
    delete GKategValasztForm;
    GKategValasztForm = nullptr;
}

}  // namespace KategValaszt
