/*
 * Edits the invoice-line templates in a modal grid that works directly on a data set. The entry
 * function takes the caller's data set or opens a query of its own, binds it to the form and shows
 * it. The buttons append and delete rows there, and closing the form posts whatever is still being
 * edited.
 */
#include "invoicing/accounting/tempszamal.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

namespace {
using TervixRovid::Ford;
}  // namespace

TTempSzamalForm::TTempSzamalForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsSablonok = new TDataSource(this);
    dsSablonok->setObjectName(QStringLiteral("dsSablonok"));
    Vtszek = CreateTervixQuery(this, QStringLiteral("select kod, nev from vtsz order by kod"));
    // The grid and the lookup editor used below exist only after this call.
    setupUi(this);
    tvSablonok = CreateGridView(gSablonok, QStringLiteral("tvSablonok"), dsSablonok, {{"szoveg", Ford("Megnevezés")}},
                                {.ReadOnly = true, .CellSelect = false});
    Vtszek->Open();
    auto* v = new TDataSource(this);
    v->SetDataSet(Vtszek);
    lcVtsz->SetListSource(v);
    lcVtsz->SetKeyFieldNames(QStringLiteral("kod"));
    lcVtsz->SetListFieldNames(QStringLiteral("kod"));
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTempSzamalForm::~TTempSzamalForm() = default;

void TTempSzamalForm::Megnyitas(TDataSet* Sablonok) { dsSablonok->SetDataSet(Sablonok); }

// Without a data set bound by Megnyitas the button does nothing.
void TTempSzamalForm::btnUjSorClick()
{
    if (TDataSet* d = dsSablonok->DataSet()) {
        d->Append();
        edNev->setFocus();
    }
}

void TTempSzamalForm::btnTorlesClick()
{
    TDataSet* d = dsSablonok->DataSet();
    if (!d || d->IsEmpty())
        return;
    // a template that cannot go stays, as it was
    try {
        d->Delete();
    } catch (const Exception& e) {
        d->Cancel();
        TervixNaplo::NaplozHiba(e.Message());
    }
}

// Only an edit or insert state is posted, so a repeated call finds nothing left to do.
void TTempSzamalForm::Lezaras()
{
    TDataSet* d = dsSablonok->DataSet();
    if (d && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

// Runs for either button, so a pending edit is posted on mrCancel as well. The post comes before
// the base call, which is not reached if Post throws.
void TTempSzamalForm::done(int r)
{
    Lezaras();
    TTervixDevExForm::done(r);
}

namespace TempSzamal {

void SablonokSzerkesztese(TDataSet* Sablonok)
{
    // Declared before the form, so it is destroyed after it and the data source never outlives its
    // query during the dialog.
    std::unique_ptr<TTervixQuery> sajat;
    if (!Sablonok) {
        sajat.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from TempSzamal order by szoveg, kod"), true));
        sajat->Open();
        Sablonok = sajat.get();
    }
    std::unique_ptr<TTempSzamalForm, TFormDeleter> f(CreateForm<TTempSzamalForm>(nullptr));
    f->Megnyitas(Sablonok);
    f->ShowModal();
    f->Lezaras();
}

}  // namespace TempSzamal
