/*
 * Picks a roll paper from srpapir and works on two datasets at once. The sheet row is the engine's
 * target for the paper's columns, while the part row, reached through dsResz, takes the print and
 * finishing modifiers and the results of the article search. SetLepPapir connects the part row
 * before showing the window, and Bezaras disconnects it afterwards. The article search, price
 * refresh and their fields are visible just for the Csalad488 profile.
 */
#include "costing/editor/setlpap.h"

#include "costing/editor/rpaptorzs.h"
#include "costing/editor/setpapir.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>

TSetLPapForm::TSetLPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner)
{
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("srpapir");
    l.CsoportMezo = QStringLiteral("PCSOPORT");
    l.Rendezes = QStringLiteral("nev");
    l.Vedelmek = {QStringLiteral("P")};
    // All five copies hang on flag 0, the single "P", so the paper is taken or kept as a whole.
    const QList<int> p{0};
    l.Masolasok = {{QStringLiteral("PapirNev"), QStringLiteral("Nev"), p, {}, {}},
                   {QStringLiteral("PapirSuly"), QStringLiteral("Suly"), p, {}, {}},
                   {QStringLiteral("PapirAr"), QStringLiteral("KgAR"), p, {}, {}},
                   {QStringLiteral("minimumanyag"), QStringLiteral("minimumanyag"), p, {}, {}},
                   {QStringLiteral("Papirx"), QStringLiteral("X"), p, {}, {}}};
    // the part row takes the paper's modifiers when it has both columns
    l.MasolasUtan = [this](TAnyagValaszto& v) {
        TDataSet* resz = dsResz->DataSet();
        TField* ny = resz ? resz->FindField(QStringLiteral("nyomasmod")) : nullptr;
        TField* hoz = resz ? resz->FindField(QStringLiteral("hozmod")) : nullptr;
        // Nothing is written while the paper is kept, when no part row is connected, or when one
        // of the two columns is absent.
        if (v.Vedett(0) || !ny || !hoz)
            return;
        // Edit is called from browse state alone; a row already being edited or inserted stays in
        // its state.
        if (resz->State() == dsBrowse)
            resz->Edit();
        ny->SetAsFloat(v.ListaErtek(QStringLiteral("nyomasmod")).toDouble());
        hoz->SetAsFloat(v.ListaErtek(QStringLiteral("hozmod")).toDouble());
    };
    // Created before the engine receives the description, because the step after the copy uses
    // dsResz without testing the pointer.
    dsResz = new TDataSource(this);
    dsResz->setObjectName(QStringLiteral("dsResz"));
    ValasztoBeallitas(std::move(l));
    Init();
}

TSetLPapForm::~TSetLPapForm() = default;

void TSetLPapForm::Init()
{
    setupUi(this);
    rgColl->SetItems({{QStringLiteral("24"), 24}, {QStringLiteral("25"), 25}});
    rgColl->SetColumns(2);
    rgArtipus->SetItems({{QStringLiteral("kg"), false}, {QStringLiteral("ív"), true}});
    rgArtipus->SetColumns(2);
    const bool kzw = TNyomdaProfil::Aktualis().Csalad488();
    for (QWidget* w : std::initializer_list<QWidget*>{lblCikkszam, edCikkszam, btnKereses, lblColl, rgColl,
                                                      lblArtipus, rgArtipus, btnArFrissites})
        w->setVisible(kzw);
    if (kzw) {
        setWindowTitle(TervixCommonTools::CrossTrans(QStringLiteral("Tekercses anyag")));
        // The label stops after the slash because the kg/ív choice shown in this profile names the
        // unit.
        lblArEgyseg->setText(QStringLiteral("Ft/"));
    }
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnArFrissites, &QPushButton::clicked, this, [this] { ArFrissitesClick(); });
    RacsBeallitas(cxGrid1, {{QStringLiteral("nev"), QStringLiteral("Megnevezés")}, {QStringLiteral("suly"), QStringLiteral("g/m2")}});
    edNyomasmod->DataBinding()->SetDataSource(dsResz);
    edNyomasmod->DataBinding()->SetDataField(QStringLiteral("nyomasmod"));
    edHozmod->DataBinding()->SetDataSource(dsResz);
    edHozmod->DataBinding()->SetDataField(QStringLiteral("hozmod"));

    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsMegnyitas(RPapTorzs::RPapTorzsMutatas); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] {
        KeszletAtvetel(QStringLiteral("PapirNev"), QStringLiteral("PapirX"), QStringLiteral("Papirsuly"), QStringLiteral("Papirar"),
                       QString());
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    SzuroBeallitas(chkCsoport, cbCsoport, QStringLiteral("select kod, nev from pcsoport order by nev"), chkSuly, cbSuly,
                   QStringLiteral("select distinct suly from srpapir order by suly"), QStringLiteral("suly"));
}

// Lap receives the copied paper, Tag the modifiers and article data. The part row must be
// connected before Valasztas, since a copy during the showing already writes to it.
bool TSetLPapForm::SetLepPapir(TDataSet* Lap, TDataSet* Tag, int Mod)
{
    FMod = Mod;
    dsResz->SetDataSet(Tag);
    return Valasztas(Lap) == mrOk;
}

// Looks up an article starting from the part's cikkszam and writes the result to the part row. The
// row goes into edit state after a successful lookup, so a cancelled search leaves it untouched.
void TSetLPapForm::KeresesClick()
{
    TDataSet* resz = dsResz->DataSet();
    if (!resz)
        return;
    SetPapir::TKZWCikk c;
    double ar = 0;
    if (!SetPapir::KZWCikkForintban(resz->FieldByName(QStringLiteral("cikkszam"))->AsString(), c, ar))
        return;
    if (resz->State() == dsBrowse)
        resz->Edit();
    resz->FieldByName(QStringLiteral("cikkszam"))->SetAsString(c.Cikkszam);
    resz->FieldByName(QStringLiteral("papirnev"))->SetAsString(c.Nev);
    resz->FieldByName(QStringLiteral("papirar"))->SetAsFloat(ar);
    // Artipus 6 sets the price per sheet; other values set ivesar to false.
    resz->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(c.Artipus == 6);
    // An article without a positive width or weight leaves the part's own value in place.
    if (c.X > 0)
        resz->FieldByName(QStringLiteral("papirx"))->SetAsFloat(c.X);
    if (c.Suly > 0)
        resz->FieldByName(QStringLiteral("papirsuly"))->SetAsFloat(c.Suly);
}

void TSetLPapForm::ArFrissitesClick()
{
    TDataSet* resz = dsResz->DataSet();
    if (!resz)
        return;
    const QString cikkszam = resz->FieldByName(QStringLiteral("cikkszam"))->AsString();
    // Without an article number there is no price to ask for, so the full search runs instead.
    // With one, the refresh changes papirar and leaves name, width and weight alone.
    if (cikkszam.isEmpty()) {
        KeresesClick();
        return;
    }
    double ar = 0;
    if (!SetPapir::KZWArForintban(cikkszam, ar))
        return;
    if (resz->State() == dsBrowse)
        resz->Edit();
    resz->FieldByName(QStringLiteral("papirar"))->SetAsFloat(ar);
}

void TSetLPapForm::Megjelenites()
{
    // Mode 1 keeps nothing, so moving in the list copies the paper. Other modes keep the part's
    // paper until it is taken over on purpose. The mode is set before SzuresClick so that
    // filtering already obeys it.
    Valaszto()->SetModositas(FMod == 1 ? pmSemmi : pmMind);
    SzuresClick();
}

void TSetLPapForm::Bezaras()
{
    FMod = 1;
    // The form can outlive the caller's dataset, so the link is cut here. The null also makes the
    // article buttons and the modifier step return early.
    dsResz->SetDataSet(nullptr);
}
