/*
 * Edits one plate of the klisefo table in a modal dialog and supplies the material lists for it.
 * KliseSzerkesztes binds the key, appends or edits the row, and posts it on OK. The form's
 * constructor gives each material combo its own query from AnyagLista and keeps these in FListak,
 * so that ListakNyitas can reload them together after the material catalogue has been opened from
 * the dialog. AnyagLista serves the patch dialog as well.
 */
#include "jobbag/ujklise.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/mezokotes.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace UjKlise {

// Returns the query with its type set but not opened; the caller opens it, here through
// ListakNyitas.
TTervixQuery* AnyagLista(QObject* Owner, int Tipus)
{
    auto* q = CreateTervixQuery(
        Owner, L("select kany_kod as kod, kany_nev as nev from kalkanyag where kany_tipus=:tipus and kany_x_aktiv"
                 " order by kany_nev"));
    q->ParamByName(L("tipus"))->SetAsInteger(Tipus);
    return q;
}

// A negative Kod appends a row, any other value must match an existing one. Taska and Torzitas are
// used only for a new row.
bool KliseSzerkesztes(int& Kod, int Taska, double Torzitas)
{
    std::unique_ptr<TUjKliseForm, TFormDeleter> f(CreateForm<TUjKliseForm>(nullptr));
    TTervixQuery* k = f->Klise;
    k->ParamByName(L("kod"))->SetAsInteger(Kod);
    k->Open();
    if (Kod < 0) {
        k->Append();
        k->FieldByName(L("klfo_taska"))->SetAsInteger(Taska);
        k->FieldByName(L("klfo_torzitas"))->SetAsFloat(Torzitas);
        k->FieldByName(L("klfo_x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    } else if (k->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A klisé nem találató!"));
        return false;
    } else {
        k->Edit();
    }
    if (f->ShowModal() != mrOk) {
        k->Cancel();
        return false;
    }
    k->Post();
    // Read after the post, so a caller that passed -1 gets the key of the stored row. On cancel or
    // a missing plate Kod is left unchanged.
    Kod = k->FieldByName(L("klfo_kod"))->AsInteger();
    return true;
}

}  // namespace UjKlise

TUjKliseForm::TUjKliseForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Klise = CreateTervixQuery(this, L("select * from klisefo where klfo_kod=:kod"), true, L("klfo_kod"),
                              L("klisefo_klfo_kod_seq"));
    Klise->SetDefaultValues(true);
    dsKlise = new TDataSource(this);
    dsKlise->setObjectName(L("dsKlise"));
    dsKlise->SetDataSet(Klise);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // Each combo gets a query and a data source of its own, so cbLec and cbHatsolec list the same
    // bars (102) without sharing a current row.
    const auto lista = [this](TcxLookupComboBox* c, int tipus) {
        TTervixQuery* q = UjKlise::AnyagLista(this, tipus);
        FListak << q;
        auto* s = new TDataSource(this);
        s->SetDataSet(q);
        c->SetListSource(s);
        c->SetKeyFieldNames(L("kod"));
        c->SetListFieldNames(L("nev"));
    };
    lista(cbKopeny, 101);
    lista(cbLec, 102);
    lista(cbHatsolec, 102);
    lista(cbPolimer, 100);
    lista(cbRagaszto, 103);
    // The lists come closed from AnyagLista, so this first call is what fills the combos.
    ListakNyitas();
    // The packaging list comes from the shared dictionary. Without the dictionary or this entry
    // the combo is left with no list and the dialog still opens.
    if (TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar())
        if (TDataSource* s = sz->GetSzotarDS(L("klisekiszereles"), this)) {
            cbKiszereles->SetListSource(s);
            cbKiszereles->SetKeyFieldNames(L("kod"));
            cbKiszereles->SetListFieldNames(L("nev"));
        }
    // The first pair names the element type, which lets the others be written as plain braces.
    for (auto [box, mezo] : {std::pair{cbDigitalis, "klfo_digitalis"}, {cbSzerelve, "klfo_szerelve"},
                             {cbMontirozva, "klfo_montirozva"}, {cbSzallithato, "klfo_szallithato"}})
        new TCheckKotes(box, dsKlise, QString::fromLatin1(mezo));
    btnTorzs->setEnabled(bool(PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc));
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        // Tested again on the click, as the hook is a global that may have changed since the
        // button was enabled.
        if (PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc) {
            PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc();
            // Materials may have been added or changed meanwhile, so the lists are read again.
            ListakNyitas();
        }
    });
}

TUjKliseForm::~TUjKliseForm()
{
    // The QObject base deletes the child queries and data sources after this body has run.
    // Detaching them first means no source still refers to a query when that one is deleted.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// Closing first forces the select to run again; the same loop serves for the first opening.
void TUjKliseForm::ListakNyitas()
{
    for (TTervixQuery* q : FListak) {
        q->Close();
        q->Open();
    }
}
