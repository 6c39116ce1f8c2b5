#include "costing/parts/infotag.h"

#include "costing/editor/meret.h"
#include "costing/editor/munka.h"
#include "costing/parts/technologiaregisztracio.h"
#include "costing/parts/framektglistak.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>

#include "ui_infotag.h"

using namespace TagSzerkeszto;

namespace EgyszeruTagok {

void JeloloKotes(QObject* Owner, QCheckBox* Jelolo, TDataSource* Forras, const QString& Mezo,
                 std::function<void(TDataSet* D)> Szerkesztes)
{
    const auto frissit = [Jelolo, Forras, Mezo] {
        TDataSet* d = Forras->DataSet();
        const QSignalBlocker b(Jelolo);
        Jelolo->setChecked(d && d->Active() && !d->IsEmpty() && d->FieldByName(Mezo)->AsBoolean());
    };
    const auto regi = Forras->OnDataChange;
    Forras->OnDataChange = [regi, frissit](TDataSource* s, TField* f) {
        if (regi)
            regi(s, f);
        frissit();
    };
    QObject::connect(Jelolo, &QCheckBox::toggled, Owner, [Forras, Mezo, Szerkesztes](bool Be) {
        TDataSet* d = Forras->DataSet();
        if (!d || !d->Active())
            return;
        Szerkesztes(d);
        d->FieldByName(Mezo)->SetAsBoolean(Be);
    });
}

TDataSource* Forras(QObject* Owner, TDataSet* D, const QString& Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(Nev);
    s->SetDataSet(D);
    return s;
}

}  // namespace EgyszeruTagok

namespace {

using EgyszeruTagok::Forras;

void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

}  // namespace

TInfoTagAlapForm::TInfoTagAlapForm(TTagSzerkesztoLeiras Leiras, QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FPresenter(std::make_unique<TTagSzerkesztoAlap>(std::move(Leiras), this)),
      FUi(std::make_unique<Ui::TInfoTagAlapForm>())
{
    TTagSzerkesztoAlap& p = *FPresenter;
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = Forras(this, p.Gep(), QStringLiteral("dsGep"));
    FUi->setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    cbFixzu = FUi->cbFixzu;
    cbStancolas = FUi->cbStancolas;
    edKhozalek = FUi->edKhozalek;
    edPlushoz = FUi->edPlushoz;
    grpDoboz = FUi->grpDoboz;
    btnVagas2 = FUi->btnVagas2;
    btnVagas4 = FUi->btnVagas4;
    LayoutControll = new TLayoutControl(this);
    FUi->root->replaceWidget(FUi->pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(FUi->pnlSzerkeszto);
    FUi->cbGep->SetListSource(dsGep);
    FUi->cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    FUi->cbGep->SetListFieldNames(QStringLiteral("nev"));
    FUi->cbFelulet->SetItems({QStringLiteral("fényes lakk"), QStringLiteral("matt lakk"), QStringLiteral("fényes fólia"),
                              QStringLiteral("matt fólia")});
    FUi->cbMe->SetItems({QStringLiteral("mm"), QStringLiteral("kg"), QStringLiteral("m"), QStringLiteral("m2"),
                         QStringLiteral("l")});
    FUi->cbFixpld->SetItems({QStringLiteral("pld"), QStringLiteral("db/pld")});

    using EgyszeruTagok::JeloloKotes;
    JeloloKotes(this, FUi->cbFixzu, dsTag, QStringLiteral("fixzu"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbElovagas, dsTag, QStringLiteral("raallaskell"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbRagasztas, dsTag, QStringLiteral("formavaltaskell"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbStancolas, dsTag, QStringLiteral("nobeig"), Szerkesztesbe);
    connect(FUi->cbFixzu, &QCheckBox::toggled, this, [this] { FixSzabaly(); });
    // The plus-waste unit: "%" then "ív"; index 1 is phoziv.
    connect(FUi->cbPhoziv, &QComboBox::activated, this, [this](int i) {
        Szerkesztesbe(FPresenter->Tag());
        FPresenter->Tag()->FieldByName(QStringLiteral("phoziv"))->SetAsBoolean(i == 1);
    });
    connect(FUi->btnKiloves, &QPushButton::clicked, this, [this] { EgyszeruTagok::KilovesMeret(*FPresenter); });
    connect(FUi->btnAnyag, &QPushButton::clicked, this, [this] { FPresenter->AnyagValasztas(0); });
    const auto szabvany = [this](const char* X, const char* Y) {
        double x = 0, y = 0;
        if (!Meret::MeretValasztas(x, y))
            return;
        Szerkesztesbe(FPresenter->Tag());
        FPresenter->Tag()->FieldByName(QLatin1String(X))->SetAsFloat(x);
        FPresenter->Tag()->FieldByName(QLatin1String(Y))->SetAsFloat(y);
    };
    connect(FUi->btnMeretSzabvany, &QPushButton::clicked, this, [szabvany] { szabvany("meretx", "merety"); });
    connect(FUi->btnIvSzabvany, &QPushButton::clicked, this, [szabvany] { szabvany("papirx", "papiry"); });
    const std::pair<TButton*, int> vagasok[] = {{FUi->btnVagas1, 1}, {FUi->btnVagas2, -2}, {FUi->btnVagas3, -3},
                                                {FUi->btnVagas4, 4}, {FUi->btnVagas6, 6}};
    for (const auto& [gomb, n] : vagasok)
        connect(gomb, &QPushButton::clicked, this, [this, n = n] { EgyszeruTagok::DobozVagas(*FPresenter, n); });
    connect(FUi->btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    FUi->btnMegsem->SetModalResult(mrCancel);
    p.KtgFrameLetrehozas(FUi->ktgHely);
    p.LezartValtozott = [this](bool Lezart) {
        FUi->grpTermek->setEnabled(!Lezart);
        FUi->grpAnyag->setEnabled(!Lezart);
        FUi->grpDoboz->setEnabled(!Lezart);
    };
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
    FUi->grpDoboz->setVisible(false);
    FUi->lblDobozMeret->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{FUi->edMunkaMeretx, FUi->edMunkaMerety, FUi->edMunkaMeretz})
        w->setVisible(false);
}

TInfoTagAlapForm::~TInfoTagAlapForm() = default;

void TInfoTagAlapForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FPresenter->SetMunka(Munka);
}

void TInfoTagAlapForm::TagBetoltes(int Kod)
{
    FPresenter->TagBetoltes(Kod);
    FUi->cbPhoziv->setCurrentIndex(FPresenter->Tag()->FieldByName(QStringLiteral("phoziv"))->AsBoolean() ? 1 : 0);
    FixSzabaly();
}

bool TInfoTagAlapForm::OkClick()
{
    return FPresenter->OkEllenorzes().Rendben;
}

void TInfoTagAlapForm::FixSzabaly()
{
    const bool fix = FUi->cbFixzu->isChecked();
    FUi->edKhozalek->setEnabled(fix);
    FUi->edPlushoz->setEnabled(!fix);
    FUi->cbPhoziv->setEnabled(!fix);
}

void TInfoTagAlapForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
    TDataSet* t = FPresenter->Tag();
    if (t->Active() && !t->IsEmpty())
        FUi->cbPhoziv->setCurrentIndex(t->FieldByName(QStringLiteral("phoziv"))->AsBoolean() ? 1 : 0);
    FixSzabaly();
}

void TInfoTagAlapForm::DoClose(TCloseAction& Action)
{
    if (TKtgListaFrame* f = FPresenter->KtgFrame())
        f->SaveKtgDS();
    TTervixDevExForm::DoClose(Action);
}

THabTagForm::THabTagForm(QObject* AOwner) : TInfoTagAlapForm(EgyszeruTagok::HabLeiras(), AOwner)
{
    Elemek().lblIvmeret->setText(QStringLiteral("Ívméret (mm):"));
    Elemek().lblPapirsuly->setText(QStringLiteral("Alapanyag sűrűség:"));
    Elemek().lblKhozalek->setText(QStringLiteral("Utómunka:"));
    Elemek().lblMeret->setText(QStringLiteral("Megmunkálási méret:"));
    Elemek().lblOldal->setVisible(false);
    Elemek().edOldal->setVisible(false);
}

TInfoTagForm::TInfoTagForm(QObject* AOwner) : TInfoTagForm(50, AOwner) {}

TInfoTagForm::TInfoTagForm(int TechKod, QObject* AOwner) : TInfoTagAlapForm(EgyszeruTagok::InfoLeiras(TechKod), AOwner)
{
    const bool csomagolo = TNyomdaProfil::Aktualis().Csomagolo();
    Elemek().lblOldal->setVisible(!csomagolo);
    Elemek().edOldal->setVisible(!csomagolo);
    Elemek().edMeretz->setVisible(csomagolo);
    Elemek().lblMe->setVisible(csomagolo);
    Elemek().cbMe->setVisible(csomagolo);
}

TkartonTagForm::TkartonTagForm(QObject* AOwner) : TInfoTagForm(27, AOwner)
{
    Elemek().lblOldal->setVisible(false);
    Elemek().edOldal->setVisible(false);
    Elemek().lblMaxoldal->setText(QStringLiteral("db/ív"));
}

TDobozTagForm::TDobozTagForm(QObject* AOwner) : TInfoTagAlapForm(EgyszeruTagok::DobozLeiras(), AOwner)
{
    Elemek().grpDoboz->setVisible(true);
    Elemek().lblDobozMeret->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Elemek().edMunkaMeretx, Elemek().edMunkaMerety,
                                                     Elemek().edMunkaMeretz})
        w->setVisible(true);
    Elemek().lblMeret->setText(QStringLiteral("Méret (mm):"));
    Elemek().btnKiloves->setVisible(false);
    Presenter().GepMegnyitas();
}

namespace InfoTag {

namespace {

template <class TAblak>
void AblakosRegisztralas(const char* Rutin)
{
    TagSzerkeszto::Regisztralas(QLatin1String(Rutin),
                                [](const TechnologiaRegisztracio::TTechRegisztracio&, TMunkaForm& Form) {
                                    static QPointer<TAblak> ablak;
                                    TechnologiaRegisztracio::InfoGepLetrehozas();
                                    if (!ablak) {
                                        ablak = new TAblak();
                                        Application()->OwnForm(ablak);
                                    }
                                    ablak->SetMunkaDataSet(Form.qMunka);
                                    return &ablak->Presenter();
                                });
}

}  // namespace

void Regisztralas()
{
    AblakosRegisztralas<THabTagForm>("HabTagRegisztralas");
    AblakosRegisztralas<TInfoTagForm>("InfoTagRegisztralas");
    AblakosRegisztralas<TkartonTagForm>("KartonTagRegisztralas");
}

}  // namespace InfoTag
