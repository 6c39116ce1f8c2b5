#include "jobbag/ujklise.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "ui/mezokotes.h"

#include "ui_ujklise.h"
#include "hooks/purchasinghooks.h"

namespace {

inline QString L(const char* s) { return QString::fromUtf8(s); }

}  // namespace

namespace UjKlise {


TTervixQuery* AnyagLista(QObject* Owner, int Tipus)
{
    auto* q = CreateTervixQuery(
        Owner, L("select kany_kod as kod, kany_nev as nev from kalkanyag where kany_tipus=:tipus and kany_x_aktiv"
                 " order by kany_nev"));
    q->ParamByName(L("tipus"))->SetAsInteger(Tipus);
    return q;
}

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
    Kod = k->FieldByName(L("klfo_kod"))->AsInteger();
    return true;
}

}  // namespace UjKlise

TUjKliseForm::TUjKliseForm(QObject* AOwner) : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TUjKliseForm>())
{
    SetPosition(poScreenCenter);
    Klise = CreateTervixQuery(this, L("select * from klisefo where klfo_kod=:kod"), true, L("klfo_kod"),
                              L("klisefo_klfo_kod_seq"));
    Klise->SetDefaultValues(true);
    dsKlise = new TDataSource(this);
    dsKlise->setObjectName(L("dsKlise"));
    dsKlise->SetDataSet(Klise);
    Ui::TUjKliseForm& ui = *FUi;
    ui.setupUi(this);
    btnTorzs = ui.btnTorzs;
    btnOk = ui.btnOk;
    btnMegsem = ui.btnMegsem;
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    const auto lista = [this](TcxLookupComboBox* c, int tipus) {
        TTervixQuery* q = UjKlise::AnyagLista(this, tipus);
        FListak << q;
        auto* s = new TDataSource(this);
        s->SetDataSet(q);
        c->SetListSource(s);
        c->SetKeyFieldNames(L("kod"));
        c->SetListFieldNames(L("nev"));
    };
    lista(ui.cbKopeny, 101);
    lista(ui.cbLec, 102);
    lista(ui.cbHatsolec, 102);
    lista(ui.cbPolimer, 100);
    lista(ui.cbRagaszto, 103);
    ListakNyitas();
    if (TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar())
        if (TDataSource* s = sz->GetSzotarDS(L("klisekiszereles"), this)) {
            ui.cbKiszereles->SetListSource(s);
            ui.cbKiszereles->SetKeyFieldNames(L("kod"));
            ui.cbKiszereles->SetListFieldNames(L("nev"));
        }
    for (auto [box, mezo] : {std::pair{ui.cbDigitalis, "klfo_digitalis"}, {ui.cbSzerelve, "klfo_szerelve"},
                             {ui.cbMontirozva, "klfo_montirozva"}, {ui.cbSzallithato, "klfo_szallithato"}})
        new TCheckKotes(box, dsKlise, QString::fromLatin1(mezo));
    btnTorzs->setEnabled(bool(PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc));
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        if (PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc) {
            PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc();
            ListakNyitas();
        }
    });
}

TUjKliseForm::~TUjKliseForm()
{
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

void TUjKliseForm::ListakNyitas()
{
    for (TTervixQuery* q : FListak) {
        q->Close();
        q->Open();
    }
}
