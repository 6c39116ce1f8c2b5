/*
 * Offers the current user's product categories in one shared picker window. The constructor loads
 * the list through Betoltes, and a caller can reload it, position it with Keres and read the
 * choice with KategKod. GetKategValasztForm creates the window on first use and hands out the same
 * one afterwards, through a file-level pointer that the destructor clears.
 */
#include "quotes/kategvalaszt.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

namespace {

TKategValasztForm* GKategValasztForm = nullptr;

}  // namespace

TKategValasztForm::TKategValasztForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    qKategoriak = CreateTervixQuery(this, QStringLiteral("select t.kod, t.nev, t.memo, t.fedezet from taskateg t "
                                                         "join kateguser k on k.kateg = t.kod "
                                                         "where k.userkod = :userkod order by t.nev, t.kod"));
    qKategoriak->setObjectName(QStringLiteral("qKategoriak"));
    dsKategoriak = new TDataSource(this);
    dsKategoriak->setObjectName(QStringLiteral("dsKategoriak"));
    dsKategoriak->SetDataSet(qKategoriak);
    setupUi(this);
    memo->SetReadOnly(true);
    tvKategoriak = CreateGridView(grdKategoriak, QStringLiteral("tvKategoriak"), dsKategoriak,
                                  {{"nev", "Megnevezés"}}, {.Editing = false, .KeyFieldNames = QStringLiteral("kod")});
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    SetPosition(poScreenCenter);
    Betoltes();
}

TKategValasztForm::~TKategValasztForm()
{
    // Whoever destroys the window, the shared pointer is cleared, so the next request creates a
    // new one instead of returning a dangling address.
    if (GKategValasztForm == this)
        GKategValasztForm = nullptr;
}

void TKategValasztForm::Betoltes()
{
    // The user code is bound at each load, so a kept window needs Betoltes after a change of user.
    TervixQuery::ReopenByParam(qKategoriak, QStringLiteral("userkod"), TervixCommonTools::AktUserKod, true);
    // With no category to choose, OK cannot be pressed.
    btnOK->setEnabled(!qKategoriak->IsEmpty());
}

bool TKategValasztForm::Keres(int Kateg)
{
    return qKategoriak->Active() && qKategoriak->Locate(QStringLiteral("kod"), Kateg);
}

int TKategValasztForm::KategKod() const
{
    return qKategoriak->Active() && !qKategoriak->IsEmpty() ? qKategoriak->FieldByName(QStringLiteral("kod"))->AsInteger()
                                                           : -1;
}

namespace KategValaszt {

TKategValasztForm* GetKategValasztForm()
{
    if (!GKategValasztForm) {
        GKategValasztForm = CreateForm<TKategValasztForm>(nullptr);
        Application()->OwnForm(GKategValasztForm);
    }
    return GKategValasztForm;
}

void KategValasztFelszabaditas()
{
    // The destructor already clears the pointer, and deleting a null pointer does nothing, so
    // calling this twice is harmless.
    delete GKategValasztForm;
    GKategValasztForm = nullptr;
}

}  // namespace KategValaszt
