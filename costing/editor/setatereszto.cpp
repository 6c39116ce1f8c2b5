/*
 * Lets the user pick a part's second paper and writes it into the part's dataset.
 * SetAteresztoValasztasEredmeny hands the part, the protection mode and the roll flag to one
 * shared form and shows it modally; each showing runs FormShow, which binds the part, filters the
 * list and copies the row. The engine in FValaszto does the copying, while the stock, remnant and
 * customer system buttons write the same columns through it. The outcome comes back as the modal
 * result together with FEredmeny, so the inputs must be set before the form is shown.
 */
#include "costing/editor/setatereszto.h"

#include "costing/editor/papirtorzs.h"
#include "costing/editor/setpapir.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include "hooks/stockitemshooks.h"

using TervixCommonTools::CrossTrans;
using SetPapir::PapirOszlopok;
using SetPapir::PapirVedelemModbol;
using SetPapir::PapirVedelemNevek;
using SetPapir::SulyBeallitas;
using SetPapir::SzuresKombokbol;
using SetPapir::SzuroListakToltese;
using SetPapir::TKeszletKereses;
using SetPapir::vpG;
using SetPapir::vpN;
using SetPapir::vpX;
using SetPapir::vpY;

namespace SetAtereszto {

// Tekercs is a function and not a plain flag because the engine is built once, while the shared
// form may serve a sheet in one call and a roll in the next.
TAnyagValasztoLeiras AteresztoLeiras(std::function<bool()> Tekercs)
{
    TAnyagValasztoLeiras l;
    l.Vedelmek = PapirVedelemNevek();
    l.NevVedelem = vpN;
    l.SulyVedelem = vpG;
    l.ModVedelem = PapirVedelemModbol;
    // Each entry names the part's column, the list's column and the protection that governs the
    // copy. The article number shares vpN with the name, so the two are kept or replaced together.
    // The height has a condition, asked at copy time, that leaves it out for a roll.
    l.Masolasok = {
        {QStringLiteral("papirnev2"), QStringLiteral("nev"), {vpN}, {}, {}},
        {QStringLiteral("tag_ateresztocikkszam"), QStringLiteral("cikkszam"), {vpN}, {}, {}},
        {QStringLiteral("papirx2"), QStringLiteral("x"), {vpX}, {}, {}},
        {QStringLiteral("tag_papiry2"), QStringLiteral("y"), {vpY}, [Tekercs](const TAnyagValaszto&) { return !Tekercs(); }, {}},
        {QStringLiteral("papirsuly2"), QStringLiteral("suly"), {vpG}, {}, {}},
    };
    return l;
}

}  // namespace SetAtereszto

TSetAteresztoForm::TSetAteresztoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    TAnyagValasztoLeiras l = SetAtereszto::AteresztoLeiras([this] { return Tekercs; });
    // Has to be set before the description is moved into the engine below. After a copy the part's
    // new name goes into the suggestions of cbNev.
    l.MasolasUtan = [this](TAnyagValaszto& v) {
        AnyagValaszto::NevJavaslatFrissites(FNevek, v.TagErtek(QStringLiteral("papirnev2")).toString());
        cbNev->SetItems(FNevek);
    };
    FValaszto = std::make_unique<TAnyagValaszto>(std::move(l));

    // Creates the widgets, so everything below that touches a button, an editor or the grid must
    // come after it.
    setupUi(this);
    btnKereses->setVisible(TNyomdaProfil::Aktualis().Csalad488());
    btnArFrissites->setVisible(TNyomdaProfil::Aktualis().Csalad488());
    lblMeret->setText(TervixCommonTools::MeretEgyseg.isEmpty() ? QStringLiteral("mm") : TervixCommonTools::MeretEgyseg);
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), FValaszto->ListaForras(),
                                PapirOszlopok(TNyomdaProfil::Aktualis()));
    btnAnyagtorzs->setEnabled(GuiDatamodule::JogEllenorzes(15));

    // The cut field has no protection of its own and goes with the weight's. The last argument
    // tells the engine whether FormShow is running.
    AnyagValaszto::KeziSzerkesztes(*FValaszto, {{cbNev, vpN}, {edX, vpX}, {edY, vpY}, {edSuly, vpG}, {edVagas, vpG}},
                                   [this] { return FMegjelenites; });
    FValaszto->OnVedelemValtozas = [this] { Festes(); };
    connect(cbCsoport, &QCheckBox::clicked, this, [this] { Szures(); });
    connect(cbSuly, &QCheckBox::clicked, this, [this] { Szures(); });
    connect(lcCsoport, &QComboBox::activated, this, [this] { Szures(); });
    connect(lcSuly, &QComboBox::activated, this, [this] { Szures(); });
    connect(btnValaszt, &QPushButton::clicked, this, [this] { FValaszto->Valaszt(); });
    connect(btnAnyagtorzs, &QPushButton::clicked, this, [this] {
        PapirTorzs::PapirTorzsMegnyitas();
        // Emptying this one combo is enough to make FormShow load both filter lists again, so
        // changes made in the paper master turn up in them.
        lcSuly->clear();
        FormShow();
    });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnMaradek, &QPushButton::clicked, this, [this] { MaradekClick(); });
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnArFrissites, &QPushButton::clicked, this, [this] { ArFrissitesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        FEredmeny = TValasztasEredmeny::OK;
        SetModalResult(mrOk);
    });
    // FEredmeny is not touched here: it was set to Megsem before the form was shown.
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TSetAteresztoForm::~TSetAteresztoForm()
{
    // The list's source dies with the engine, before the grid.
    TableView1->DataController()->SetDataSource(nullptr);
}

void TSetAteresztoForm::Festes()
{
    btnValaszt->setVisible(FValaszto->BarmiVedett());
    AnyagValaszto::VedettFestes(*FValaszto, {{cbNev, vpN}, {edX, vpX}, {edY, vpY}, {edSuly, vpG}});
}

void TSetAteresztoForm::Szures()
{
    SzuresKombokbol(*FValaszto, cbCsoport, lcCsoport, cbSuly, lcSuly);
}

// The form is reused with a different part, mode or roll flag, so it is set up again at each
// showing and not just once in the constructor.
void TSetAteresztoForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    FormShow();
}

void TSetAteresztoForm::FormShow()
{
    FMegjelenites = true;
    // Held false while the part is bound and the list filtered, then set to true at the end, so
    // the row changes made here are not treated as the user's moves. The single copy wanted is the
    // explicit Masolas below.
    FValaszto->MozgasMasol = false;
    // Clears the flag on every way out, an exception included.
    const auto vege = qScopeGuard([this] { FMegjelenites = false; });
    FValaszto->SetTag(dsTagDataSet);
    dsTag->SetDataSet(dsTagDataSet);
    edY->setVisible(!Tekercs);
    edVagas->setVisible(!Tekercs);
    lblVagas->setVisible(!Tekercs);
    lblSzelesseg->setText(CrossTrans(Tekercs ? QStringLiteral("Tekercsszél.:") : QStringLiteral("Ívméret:")));
    // The cut field is hidden for a roll, so its value is set to 1 here.
    if (Tekercs && dsTagDataSet)
        FValaszto->TagIras(QStringLiteral("tag_vagas2"), 1);
    // The lists are kept between showings and loaded only when one of them is empty.
    if (lcCsoport->count() == 0 || lcSuly->count() == 0)
        SzuroListakToltese(lcCsoport, lcSuly);
    FValaszto->SetModositas(PapirModos);
    // Sets the weight filter from the part's present weight, and must come before Szures, which
    // reads the combos.
    if (PapirModos != pmSemmi && dsTagDataSet)
        SulyBeallitas(lcSuly, dsTagDataSet->FieldByName(QStringLiteral("papirsuly2"))->AsFloat());
    Szures();
    FValaszto->Masolas();
    // The suggestions start afresh from the part's own name, but only when the name is open to
    // editing.
    if (!FValaszto->Vedett(vpN) && dsTagDataSet) {
        FNevek.clear();
        AnyagValaszto::NevJavaslatFrissites(FNevek, dsTagDataSet->FieldByName(QStringLiteral("papirnev2"))->AsString());
        cbNev->SetItems(FNevek);
    }
    FValaszto->MozgasMasol = true;
}

// Writes a stock article into the part. A measure whose column the article lacks is written as 0,
// because an invalid variant converts to 0.
void TSetAteresztoForm::KeszletAtvetel(const TDataSet& Cikk)
{
    const auto c = [&Cikk](const char* Nev) {
        TField* f = Cikk.FindField(QString::fromLatin1(Nev));
        return f ? f->AsVariant() : QVariant();
    };
    FValaszto->TagIras(QStringLiteral("tag_ateresztocikkszam"), c("cikkszam"));
    FValaszto->TagIras(QStringLiteral("papirnev2"), c("nev"));
    FValaszto->TagIras(QStringLiteral("papirx2"), c("x").toDouble());
    FValaszto->TagIras(QStringLiteral("tag_papiry2"), c("y").toDouble());
    FValaszto->TagIras(QStringLiteral("papirsuly2"), c("suly").toDouble());
}

void TSetAteresztoForm::KeszletClick()
{
    if (!dsTagDataSet || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    // The search starts from the part's present name, size and weight.
    TKeszletKereses k;
    k.Nev = dsTagDataSet->FieldByName(QStringLiteral("papirnev2"))->AsString();
    k.X = dsTagDataSet->FieldByName(QStringLiteral("papirx2"))->AsFloat();
    k.Y = dsTagDataSet->FieldByName(QStringLiteral("tag_papiry2"))->AsFloat();
    k.Suly = dsTagDataSet->FieldByName(QStringLiteral("papirsuly2"))->AsFloat();
    StockItemsHooks.KeszletCikkValasztasProc(k, [this](const TDataSet& Cikk) { KeszletAtvetel(Cikk); });
}

void TSetAteresztoForm::MaradekClick()
{
    if (!dsTagDataSet)
        return;
    TKeszletKereses k;
    k.Maradek = true;
    // Lower and upper limit are both the part's weight, so 90 searches from 90 to 90.
    k.Suly = k.SulyTol = k.SulyIg = dsTagDataSet->FieldByName(QStringLiteral("papirsuly2"))->AsFloat();
    // The form is cancelled first, and the callback changes the outcome to Valtozott only if a
    // remnant is chosen. That counts only when the callback has run before ShowModal returns,
    // since FEredmeny is read right after it.
    FEredmeny = TValasztasEredmeny::Megsem;
    SetModalResult(mrCancel);
    if (StockItemsHooks.KeszletCikkValasztasProc)
        StockItemsHooks.KeszletCikkValasztasProc(k, [this](const TDataSet& Cikk) {
            KeszletAtvetel(Cikk);
            FValaszto->SetModositas(pmMind);
            FEredmeny = TValasztasEredmeny::Valtozott;
        });
}

void TSetAteresztoForm::KeresesClick()
{
    if (!dsTagDataSet)
        return;
    SetPapir::TKZWCikk c;
    double ar = 0;
    // When no article or no price in the home currency is obtained, the part stays as it is.
    if (!SetPapir::KZWCikkForintban(dsTagDataSet->FieldByName(QStringLiteral("tag_ateresztocikkszam"))->AsString(), c, ar))
        return;
    // The lambda refers to the local c and ar, so the writes have to happen before this method
    // returns.
    FValaszto->MasolasKozben([&] {
        FValaszto->TagIras(QStringLiteral("tag_ateresztocikkszam"), c.Cikkszam);
        FValaszto->TagIras(QStringLiteral("papirnev2"), c.Nev);
        FValaszto->TagIras(QStringLiteral("papirar2"), ar);
        FValaszto->TagIras(QStringLiteral("ivesar2"), c.Artipus == 26);
        // The size is taken only when both sides are known: 700 × 0 changes neither. A roll takes
        // just the width.
        if (c.X > 0 && c.Y > 0) {
            FValaszto->TagIras(QStringLiteral("papirx2"), c.X);
            if (!Tekercs)
                FValaszto->TagIras(QStringLiteral("tag_papiry2"), c.Y);
        }
        if (c.Suly > 0)
            FValaszto->TagIras(QStringLiteral("papirsuly2"), c.Suly);
    });
}

// Without an article number there is nothing to price, so the click becomes a full article search,
// which may also replace the name, size and weight. Otherwise papirar2 is the column given for the
// new price.
void TSetAteresztoForm::ArFrissitesClick()
{
    if (!dsTagDataSet)
        return;
    const QString cikkszam = dsTagDataSet->FieldByName(QStringLiteral("tag_ateresztocikkszam"))->AsString();
    if (cikkszam.isEmpty()) {
        KeresesClick();
        return;
    }
    SetPapir::KZWArFrissites(FValaszto.get(), cikkszam, QStringLiteral("papirar2"));
}

namespace SetAtereszto {

namespace {
// Kept for the program's life; freed by the call below.
QPointer<TSetAteresztoForm> Peldany;
}  // namespace

// The pointer turns null when the form is deleted, so the next call after a release builds a new
// one.
TSetAteresztoForm* GetSetAteresztoForm()
{
    if (!Peldany)
        Peldany = CreateForm<TSetAteresztoForm>(nullptr);
    return Peldany.data();
}

void SetAteresztoFormFelszabaditas()
{
    delete Peldany.data();
}

TValasztasEredmeny SetAteresztoValasztasEredmeny(TDataSet* Tag, Tpapirmodositvedett Mod, bool Tekercs)
{
    TSetAteresztoForm* f = GetSetAteresztoForm();
    f->dsTagDataSet = Tag;
    f->PapirModos = Mod;
    f->Tekercs = Tekercs;
    // The shared form still holds the outcome of its last use, which would otherwise be returned
    // after a plain cancel.
    f->SetEredmeny(TValasztasEredmeny::Megsem);
    const TModalResult r = f->ShowModal();
    f->Valaszto().Lista()->Close();
    // The form outlives this call while the part belongs to the caller, so the data source lets go
    // of it.
    f->dsTag->SetDataSet(nullptr);
    if (r == mrOk)
        return TValasztasEredmeny::OK;
    // A chosen remnant arrives with mrCancel and FEredmeny at Valtozott, and is reported as a
    // change, not a cancel.
    return f->Eredmeny() == TValasztasEredmeny::Valtozott ? TValasztasEredmeny::Valtozott : TValasztasEredmeny::Megsem;
}

bool SetAteresztoValasztas(TDataSet* Tag, Tpapirmodositvedett Mod, bool Tekercs)
{
    return SetAteresztoValasztasEredmeny(Tag, Mod, Tekercs) != TValasztasEredmeny::Megsem;
}

}  // namespace SetAtereszto
