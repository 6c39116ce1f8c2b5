#include "production/cliches/ujsetklise.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/mezokotes.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace UjSetKlise {

namespace {

std::unique_ptr<TUjSetKliseForm, TFormDeleter> Dialogus(int Kod)
{
    std::unique_ptr<TUjSetKliseForm, TFormDeleter> f(CreateForm<TUjSetKliseForm>(nullptr));
    f->Klise->Close();
    f->Klise->ParamByName(L("kod"))->SetAsInteger(Kod);
    f->Klise->Open();
    return f;
}

bool Futtatas(TUjSetKliseForm* f)
{
    if (f->ShowModal() == mrOk) {
        f->Klise->Post();
        return true;
    }
    f->Klise->Cancel();
    return false;
}

}  // namespace

bool Uj_Klise(int SetKod)
{
    auto f = Dialogus(-1);
    f->Klise->Append();
    f->Klise->FieldByName(L("klis_x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    f->Klise->FieldByName(L("klis_klisesetkod"))->SetAsInteger(SetKod);
    return Futtatas(f.get());
}

bool Klise_Szerkesztes(int KliseKod)
{
    auto f = Dialogus(KliseKod);
    if (f->Klise->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A klisé nem található!"));
        return false;
    }
    f->Klise->Edit();
    return Futtatas(f.get());
}

}  // namespace UjSetKlise

TUjSetKliseForm::TUjSetKliseForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Klise = CreateTervixQuery(this, L("select klise.* from klise where klis_kod=:kod "), true, L("klis_kod"),
                              L("klise_klis_kod_seq"));
    Klise->SetDefaultValues(true);
    dsKlise = new TDataSource(this);
    dsKlise->setObjectName(L("dsKlise"));
    dsKlise->SetDataSet(Klise);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    new TCheckKotes(cbFotojel, dsKlise, L("klis_fotojeles"));
}

TUjSetKliseForm::~TUjSetKliseForm()
{
    dsKlise->SetDataSet(nullptr);
}

void TUjSetKliseForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    // The names already used.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select distinct klis_nev from klise where coalesce(klis_nev, '') <> '' order by 1")));
    q->Open();
    QStringList nevek;
    for (q->First(); !q->Eof(); q->Next())
        nevek << q->FieldByName(L("klis_nev"))->AsString();
    cbNev->SetItems(nevek);
}
