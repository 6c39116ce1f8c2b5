/*
 * Edits one patch of a plate, a row of kliseal, in a modal dialog. PatchSzerkesztes binds the key,
 * appends or edits the row, and posts or cancels it by the dialog's result. The polymer and
 * adhesive combos are filled from UjKlise::AnyagLista, through queries kept in FListak that
 * ListakNyitas opens at the start and reloads after the material catalogue has been shown.
 */
#include "jobbag/ujklisetag.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/ujklise.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace UjKlisetag {

// A negative Kod starts a new patch; any other must be found, or the error is shown and false
// returned before the dialog opens.
bool PatchSzerkesztes(int& Kod, int KliseKod)
{
    std::unique_ptr<TUjKlisetagForm, TFormDeleter> f(CreateForm<TUjKlisetagForm>(nullptr));
    TTervixQuery* p = f->Patch;
    p->ParamByName(L("kod"))->SetAsInteger(Kod);
    p->Open();
    if (Kod < 0) {
        p->Append();
        // Ties the new patch to its plate. For an existing patch KliseKod is not used.
        p->FieldByName(L("klal_klisefokod"))->SetAsInteger(KliseKod);
        p->FieldByName(L("klal_x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    } else if (p->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A patch nem található!"));
        return false;
    } else {
        p->Edit();
    }
    if (f->ShowModal() != mrOk) {
        p->Cancel();
        return false;
    }
    p->Post();
    // Known for certain only after the post; a cancelled dialog leaves the caller's Kod as it was.
    Kod = p->FieldByName(L("klal_kod"))->AsInteger();
    return true;
}

}  // namespace UjKlisetag

TUjKlisetagForm::TUjKlisetagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Patch = CreateTervixQuery(this, L("select * from kliseal where klal_kod=:kod"), true, L("klal_kod"),
                              L("kliseal_klal_kod_seq"));
    Patch->SetDefaultValues(true);
    dsPatch = new TDataSource(this);
    dsPatch->setObjectName(L("dsPatch"));
    dsPatch->SetDataSet(Patch);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // The numbers are the material types AnyagLista filters by, 100 for polymer and 103 for
    // adhesive.
    for (auto [c, tipus] : {std::pair{cbPolimer, 100}, {cbRagaszto, 103}}) {
        TTervixQuery* q = UjKlise::AnyagLista(this, tipus);
        FListak << q;
        auto* s = new TDataSource(this);
        s->SetDataSet(q);
        c->SetListSource(s);
        c->SetKeyFieldNames(L("kod"));
        c->SetListFieldNames(L("nev"));
    }
    // Must follow the loop, since it opens only the queries already in FListak.
    ListakNyitas();
    // Without the hook there is no catalogue to open, so the button is greyed out.
    btnTorzs->setEnabled(bool(PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc));
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        if (PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc) {
            PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc();
            ListakNyitas();
        }
    });
}

TUjKlisetagForm::~TUjKlisetagForm()
{
    // Runs before the base class deletes the children, so the data sources let go of their queries
    // while both still exist.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

void TUjKlisetagForm::ListakNyitas()
{
    for (TTervixQuery* q : FListak) {
        // An open query would keep its old rows, hence the close before each open.
        q->Close();
        q->Open();
    }
}
