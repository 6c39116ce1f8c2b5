/*
 * Builds and drives part editor windows that share one Designer form, each over its own presenter
 * that loads, checks and saves the part. The base constructor wires the controls to the presenter
 * and hands it callbacks for showing the window and for the locked state; derived constructors
 * then relabel, show or hide shared controls. Row values reach the check boxes through a chain of
 * handlers on dsTag, while the plus-waste combo is set by hand on load and on show. Hosts embed an
 * editor through the Kezelo functions, which pick its visible fields with SetBeagyazott.
 */
#include "costing/parts/infotag.h"

#include "costing/editor/munka.h"
#include "costing/parts/technologiaregisztracio.h"
#include "costing/parts/beagyazottablak.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/tagkiloves.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>

using TagSzerkeszto::AblakosRegisztralas;
using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

namespace EgyszeruTagok {

// Several boxes can share one source: each call wraps the OnDataChange handler it finds and runs
// that one first, so the constructor's four calls on dsTag form a chain. Assigning OnDataChange
// later without keeping the old handler would stop them all refreshing. The handler holds Jelolo
// as a plain pointer, so the box must outlive the source's last change notice.
void JeloloKotes(QObject* Owner, QCheckBox* Jelolo, TDataSource* Forras, const QString& Mezo,
                 std::function<void(TDataSet* D)> Szerkesztes)
{
    const auto frissit = [Jelolo, Forras, Mezo] {
        TDataSet* d = Forras->DataSet();
        // Without the blocker, showing a row would raise toggled, which puts the row into edit and
        // writes back the value just read. A closed or empty dataset shows as unticked.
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
    // a row already open shows at once
    frissit();
}

TDataSource* Forras(QObject* Owner, TDataSet* D, const QString& Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(Nev);
    s->SetDataSet(D);
    return s;
}

void Szerkesztesbe(TDataSet* d)
{
    // A row already in edit or insert keeps its state.
    if (d->State() == dsBrowse)
        d->Edit();
}

}  // namespace EgyszeruTagok

using EgyszeruTagok::Forras;
using EgyszeruTagok::Szerkesztesbe;

TInfoTagAlapForm::TInfoTagAlapForm(TTagSzerkesztoLeiras Leiras, QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FPresenter(std::make_unique<TTagSzerkesztoAlap>(std::move(Leiras), this))
{
    TTagSzerkesztoAlap& p = *FPresenter;
    // The sources are made before setupUi because the Designer bindings refer to them by name.
    // dsMunka has no dataset until SetMunkaDataSet.
    dsTag = EgyszeruTagok::Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = EgyszeruTagok::Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = EgyszeruTagok::Forras(this, p.Gep(), QStringLiteral("dsGep"));
    setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    LayoutControll = new TLayoutControl(this);
    root->replaceWidget(pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(pnlSzerkeszto);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbFelulet->SetItems({QStringLiteral("fényes lakk"), QStringLiteral("matt lakk"), QStringLiteral("fényes fólia"),
                              QStringLiteral("matt fólia")});
    cbMe->SetItems({QStringLiteral("mm"), QStringLiteral("kg"), QStringLiteral("m"), QStringLiteral("m2"),
                         QStringLiteral("l")});
    cbFixpld->SetItems({QStringLiteral("pld"), QStringLiteral("db/pld")});

    using EgyszeruTagok::JeloloKotes;
    JeloloKotes(this, cbFixzu, dsTag, QStringLiteral("fixzu"), EgyszeruTagok::Szerkesztesbe);
    JeloloKotes(this, cbElovagas, dsTag, QStringLiteral("raallaskell"), EgyszeruTagok::Szerkesztesbe);
    JeloloKotes(this, cbRagasztas, dsTag, QStringLiteral("formavaltaskell"), EgyszeruTagok::Szerkesztesbe);
    JeloloKotes(this, cbStancolas, dsTag, QStringLiteral("nobeig"), EgyszeruTagok::Szerkesztesbe);
    // The row refresh in JeloloKotes blocks toggled, so a loaded value does not get here;
    // TagBetoltes and DoShow call FixSzabaly themselves for that reason.
    connect(cbFixzu, &QCheckBox::toggled, this, [this] { FixSzabaly(); });
    // The plus-waste unit: "%" then "ív"; index 1 is phoziv.
    connect(cbPhoziv, &QComboBox::activated, this, [this](int i) {
        // activated is raised by the user's choice and not by setCurrentIndex, so showing a loaded
        // row does not put it into edit.
        EgyszeruTagok::Szerkesztesbe(FPresenter->Tag());
        FPresenter->Tag()->FieldByName(QStringLiteral("phoziv"))->SetAsBoolean(i == 1);
    });
    connect(btnKiloves, &QPushButton::clicked, this, [this] {
        EgyszeruTagok::KilovesMeret(*FPresenter);
        TagKiloves::KilovesNezet(*FPresenter);
    });
    connect(btnAnyag, &QPushButton::clicked, this, [this] { FPresenter->AnyagValasztas(0); });
    const auto szabvany = [this](const char* X, const char* Y) {
        TagKiloves::SzabvanyMeret(FPresenter->Tag(), nullptr, QLatin1String(X), QLatin1String(Y));
    };
    connect(btnMeretSzabvany, &QPushButton::clicked, this, [szabvany] { szabvany("meretx", "merety"); });
    connect(btnIvSzabvany, &QPushButton::clicked, this, [szabvany] { szabvany("papirx", "papiry"); });
    const std::pair<TButton*, int> vagasok[] = {{btnVagas1, 1}, {btnVagas2, -2}, {btnVagas3, -3},
                                                {btnVagas4, 4}, {btnVagas6, 6}};
    // C++17 lambdas cannot capture a structured binding by name, hence n = n.
    for (const auto& [gomb, n] : vagasok)
        connect(gomb, &QPushButton::clicked, this, [this, n = n] { EgyszeruTagok::DobozVagas(*FPresenter, n); });
    // A failed check leaves the modal result unset, so the window stays open for correction.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    btnMegsem->SetModalResult(mrCancel);
    p.KtgFrameLetrehozas(ktgHely);
    // TDobozTagForm wraps this handler to lock its colour panel as well, so it must be in place
    // before the derived constructor body runs.
    p.LezartValtozott = [this](bool Lezart) {
        grpTermek->setEnabled(!Lezart);
        grpAnyag->setEnabled(!Lezart);
        grpDoboz->setEnabled(!Lezart);
    };
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
    // The box fields start hidden and TDobozTagForm turns them on again; the quantity pair waits
    // for SetBeagyazott.
    grpDoboz->setVisible(false);
    lblDobozMeret->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{edMunkaMeretx, edMunkaMerety, edMunkaMeretz})
        w->setVisible(false);
    lblMennyiseg->setVisible(false);
    edMennyiseg->setVisible(false);
}

TInfoTagAlapForm::~TInfoTagAlapForm() = default;

void TInfoTagAlapForm::SetMunkaDataSet(TDataSet* Munka)
{
    // The source and the presenter must get the same job: DoShow reads the locked state through
    // dsMunka. Set it before loading a part, since the box editor's load callback takes the
    // partner from it.
    dsMunka->SetDataSet(Munka);
    FPresenter->SetMunka(Munka);
}

void TInfoTagAlapForm::TagBetoltes(int Kod)
{
    FPresenter->TagBetoltes(Kod);
    cbPhoziv->setCurrentIndex(FPresenter->Tag()->FieldByName(QStringLiteral("phoziv"))->AsBoolean() ? 1 : 0);
    FixSzabaly();
}

bool TInfoTagAlapForm::OkClick()
{
    return FPresenter->OkEllenorzes().Rendben;
}

TMentesEredmeny TInfoTagAlapForm::MentesBtnClick()
{
    return EgyszeruTagok::BeagyazottMentes(*FPresenter, TagElmentveEvent, this);
}

void TInfoTagAlapForm::SetBeagyazott(bool CimLathato, bool Mennyiseg)
{
    lblCim->setVisible(CimLathato);
    edCim->setVisible(CimLathato);
    lblMennyiseg->setVisible(Mennyiseg);
    edMennyiseg->setVisible(Mennyiseg);
    for (QWidget* w : std::initializer_list<QWidget*>{lblDb, edDb, cbFixpld})
        w->setVisible(!Mennyiseg);
}

void TInfoTagAlapForm::FixSzabaly()
{
    const bool fix = cbFixzu->isChecked();
    edKhozalek->setEnabled(fix);
    edPlushoz->setEnabled(!fix);
    cbPhoziv->setEnabled(!fix);
}

void TInfoTagAlapForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // Worked out again on each show, since a registered window is reused and its job may have
    // changed.
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
    TDataSet* t = FPresenter->Tag();
    // A show can come with no part open, so the row is tested before phoziv is read. The combo is
    // set again here for parts loaded through the presenter without TagBetoltes.
    if (t->Active() && !t->IsEmpty())
        cbPhoziv->setCurrentIndex(t->FieldByName(QStringLiteral("phoziv"))->AsBoolean() ? 1 : 0);
    FixSzabaly();
}

void TInfoTagAlapForm::DoClose(TCloseAction& Action)
{
    // The cost list is saved before the base class handles the close, without looking at the modal
    // result. An editor may have no cost frame.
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
    // Read once, at construction: a packaging profile shows edMeretz and the unit in place of
    // edOldal, and a later profile change does not reach a window already built.
    const bool csomagolo = TNyomdaProfil::Aktualis().Csomagolo();
    Elemek().lblOldal->setVisible(!csomagolo);
    Elemek().edOldal->setVisible(!csomagolo);
    Elemek().edMeretz->setVisible(csomagolo);
    Elemek().lblMe->setVisible(csomagolo);
    Elemek().cbMe->setVisible(csomagolo);
}

TkartonTagForm::TkartonTagForm(QObject* AOwner) : TInfoTagForm(27, AOwner)
{
    // The TInfoTagForm constructor has already run and may have shown edOldal; the carton hides it
    // under either profile but keeps that constructor's choice for edMeretz and cbMe.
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
    Presenter().GepErtesitesBekotes(this);
    pnlSzinek = new TSzitaSzinPanel(TNyomdaProfil::Aktualis(), Elemek().grpDoboz);
    pnlSzinek->setObjectName(QStringLiteral("pnlSzinek"));
    for (const auto& [mezo, lathato] : {std::pair{"szin1", false}, {"szin2", false}, {"x", true}, {"y", true}})
        pnlSzinek->tvSzita->GetColumnByFieldName(QLatin1String(mezo))->SetVisible(lathato);
    auto* racs = Elemek().glDoboz;
    // The label opens a new row at index rowCount(), which raises the count, so the panel uses
    // rowCount() - 1 to land beside it. With 3 rows and 4 columns, the label goes to row 3, the
    // count becomes 4 and the panel takes row 3, columns 1 to 3. The max keeps the span at 1 in a
    // one-column grid.
    racs->addWidget(new QLabel(QStringLiteral("Színek"), Elemek().grpDoboz), racs->rowCount(), 0);
    racs->addWidget(pnlSzinek, racs->rowCount() - 1, 1, 1, std::max(1, racs->columnCount() - 1));
    const auto regi = Presenter().LezartValtozott;
    Presenter().LezartValtozott = [this, regi](bool Lezart) {
        if (regi)
            regi(Lezart);
        pnlSzinek->setEnabled(!Lezart);
    };
    // The callback from the configuration is kept and runs first. The job is looked up at each
    // load, as it is set after construction; with no job row open the panel gets -1 as the
    // partner.
    const auto betoltve = Presenter().Leiras().Betoltve;
    Presenter().Leiras().Betoltve = [this, betoltve](TTagSzerkesztoAlap& P) {
        if (betoltve)
            betoltve(P);
        TDataSet* m = dsMunka->DataSet();
        pnlSzinek->Megnyitas(P.TagKod(),
                             m && m->Active() && !m->IsEmpty() ? GetGyekData()->GetPartnerCodeFormMunka(m) : -1);
    };
}

namespace InfoTag {

void InfoTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                       std::function<void(QObject* Sender)> Mentve)
{
    TInfoTagForm* f = TagSzerkeszto::Beagyazas<TInfoTagForm>(Kezelo, 50, Munka, std::move(Mentve), -1);
    // CimRejtve asks to hide and SetBeagyazott to show, hence the negation. The true swaps the
    // part's own quantity for edMennyiseg.
    f->SetBeagyazott(!CimRejtve, true);
}

void Regisztralas()
{
    const auto infoGep = [] { TechnologiaRegisztracio::InfoGepLetrehozas(); };
    AblakosRegisztralas<THabTagForm>(QStringLiteral("HabTagRegisztralas"), infoGep);
    AblakosRegisztralas<TInfoTagForm>(QStringLiteral("InfoTagRegisztralas"), infoGep);
    AblakosRegisztralas<TkartonTagForm>(QStringLiteral("KartonTagRegisztralas"), infoGep);
}

}  // namespace InfoTag

namespace DobozTag {

void DobozTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                        std::function<void(QObject* Sender)> Mentve)
{
    TDobozTagForm* f = TagSzerkeszto::Beagyazas<TDobozTagForm>(Kezelo, 28, Munka, std::move(Mentve), -1);
    // Unlike the info editor, the box keeps the part's own quantity fields, so edMennyiseg stays
    // hidden.
    f->SetBeagyazott(!CimRejtve, false);
}

}  // namespace DobozTag
