#include "costing/parts/nyomdaar.h"

#include "costing/parts/setbrokeranyagform.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"
#include "platform/grid/cxgrid.h"
#include "ui/cxtervixdevcombo.h"

#include "ui_nyomdaar.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

bool Szerkesztes(TDataSet* d) { return d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert); }

TcxGridDBTableView* Nezet(TcxGrid* g, const char* Nev, TDataSource* Forras,
                          std::initializer_list<std::pair<const char*, const char*>> Oszlopok, bool Szerkesztheto)
{
    TcxGridDBTableView* v = g->CreateView(QString::fromLatin1(Nev));
    v->DataController()->SetDataSource(Forras);
    for (const auto& [mezo, felirat] : Oszlopok) {
        TcxGridDBColumn* c = v->CreateColumn();
        c->SetFieldName(QString::fromLatin1(mezo));
        c->SetCaption(QString::fromUtf8(felirat));
        c->Options.Editing = Szerkesztheto;
    }
    return v;
}

}  // namespace

TNyomdaArForm::TNyomdaArForm(QObject* AOwner) : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TNyomdaArForm>())
{
    DataSource1 = new TDataSource(this);
    dsArak = new TDataSource(this);
    dsAnyag = new TDataSource(this);
    Anyagok = CreateTervixQuery(this, L("select * from keroanyag where keroany_kerofokod=:kod order by keroany_kod"),
                                true, L("keroany_kod"), L("keroanyag_keroany_kod_seq"));
    dsAnyag->SetDataSet(Anyagok);
    FUi->setupUi(this);
    edPartner = FUi->edPartner;
    edAr = FUi->edAr;
    cmbMe = FUi->cmbMe;
    edAr2 = FUi->edAr2;
    cmbEgyebar = FUi->cmbEgyebar;
    cmbAtfutas = FUi->cmbAtfutas;
    edSzam = FUi->edSzam;
    gbAnyag = FUi->gbAnyag;
    btnUjAnyag = FUi->btnUjAnyag;
    btnModositas = FUi->btnModositas;
    btnTorles = FUi->btnTorles;
    btnMasolas = FUi->btnMasolas;
    const auto kot = [this](TcxCustomEdit* e, const char* Mezo) {
        e->DataBinding()->SetDataSource(DataSource1);
        e->DataBinding()->SetDataField(QString::fromLatin1(Mezo));
    };
    kot(FUi->edPartner, "partnernev");
    kot(FUi->edCim, "cim");
    kot(FUi->edAr, "ar");
    kot(FUi->cmbMe, "me");
    kot(FUi->edAr2, "ar2");
    kot(FUi->cmbEgyebar, "egyebar");
    kot(FUi->cmbAtfutas, "atfutas");
    kot(FUi->memoMegjegyzes, "megjegyzes");
    kot(FUi->edSzam, "szam");
    kot(FUi->cbKiajanlva, "kiajanlva");
    kot(FUi->cmbDev, "dev");
    FUi->edPartner->SetReadOnly(true);
    FUi->cmbMe->SetItems({L("db"), L("ív"), L("kg"), L("pld")});
    const QStringList egyeb{QString(), L("Levilágítás:"), L("Előkészítés:"), L("Szerszámköltség:")};
    FUi->cmbEgyebar->SetItems(egyeb);
    FUi->cmbAtfutas->SetItems(egyeb);
    tvArak = Nezet(FUi->grdArak, "tvArak", dsArak, {{"kra_nev", "Megnevezés"}, {"kra_ar", "Ár"}, {"kra_ft", "M.e."}},
                   true);
    tvAnyag = Nezet(FUi->grdAnyag, "tvAnyag", dsAnyag,
                    {{"keroany_nev", "Megnevezés"}, {"keroany_x", "X"}, {"keroany_y", "Y"}, {"keroany_suly", "g/m2"},
                     {"keroany_szi", "Sz.i."}, {"keroany_iv", "Szükséglet"}, {"keroany_ar", "Ár"},
                     {"keroany_dev", "Dev."}, {"keroany_arfolyam", "Árfolyam"}},
                    false);
    FUi->gbAnyag->setVisible(TervixCommonTools::IsBrokerProgram());
    connect(FUi->btnUjAnyag, &QPushButton::clicked, this, [this] { UjAnyagClick(); });
    connect(FUi->btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(FUi->btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(FUi->btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    FUi->btnOK->SetModalResult(mrOk);
    FUi->btnMegsem->SetModalResult(mrCancel);
}

TNyomdaArForm::~TNyomdaArForm() = default;

void TNyomdaArForm::Kotes(TDataSet* aAjanlat, TDataSet* aArak)
{
    DataSource1->SetDataSet(aAjanlat);
    dsArak->SetDataSet(aArak);
    if (TervixCommonTools::IsBrokerProgram()) {
        Anyagok->Close();
        Anyagok->ParamByName(L("kod"))->SetAsInteger(aAjanlat->FieldByName(L("kod"))->AsInteger());
        Anyagok->Open();
    }
}

void TNyomdaArForm::UjAnyagClick()
{
    Anyagok->Append();
    Anyagok->FieldByName(L("keroany_kerofokod"))->SetAsInteger(DataSource1->DataSet()->FieldByName(L("kod"))->AsInteger());
    if (SetBrokerAnyag::KeroAnyagValasztas(Anyagok, pmSemmi))
        Anyagok->Post();
    else
        Anyagok->Cancel();
}

void TNyomdaArForm::ModositasClick()
{
    if (Anyagok->IsEmpty()) {
        UjAnyagClick();
        return;
    }
    Anyagok->Edit();
    if (SetBrokerAnyag::KeroAnyagValasztas(Anyagok, pmMind))
        Anyagok->Post();
    else
        Anyagok->Cancel();
}

void TNyomdaArForm::TorlesClick()
{
    if (!Anyagok->IsEmpty())
        TervixUtils::SorTorlesKerdessel(Anyagok);
}

void TNyomdaArForm::MasolasClick()
{
    if (Anyagok->IsEmpty())
        return;
    if (Anyagok->DupeRekord())
        Anyagok->Post();
}

void TNyomdaArForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    FUi->edAr->setFocus();
    if (auto* le = FUi->edAr->findChild<QLineEdit*>())
        le->selectAll();
}

void TNyomdaArForm::Veglegesites()
{
    for (TDataSet* d : {dsArak->DataSet(), static_cast<TDataSet*>(Anyagok)})
        if (Szerkesztes(d))
            d->Post();
}

void TNyomdaArForm::closeEvent(QCloseEvent* e)
{
    Veglegesites();
    TTervixDevExForm::closeEvent(e);
}

namespace NyomdaAr {

bool NyomdaArMegadas(TDataSet* aAjanlat, TDataSet* aArak)
{
    std::unique_ptr<TNyomdaArForm> f(CreateForm<TNyomdaArForm>(nullptr));
    f->Kotes(aAjanlat, aArak);
    const bool ok = f->ShowModal() == mrOk;
    // The price and material lines' pending edits go through either way.
    for (TDataSet* d : {aArak, static_cast<TDataSet*>(f->Anyagok)})
        if (Szerkesztes(d))
            d->Post();
    return ok;
}

}  // namespace NyomdaAr
