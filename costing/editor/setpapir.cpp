#include "costing/editor/setpapir.h"

#include "costing/editor/findbest.h"
#include "costing/editor/frmegyedivagas.h"
#include "costing/editor/meret.h"
#include "costing/editor/papirtorzs.h"
#include "costing/editor/prepresstorzs.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <cmath>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"

using TervixCommonTools::CrossTrans;

namespace SetPapir {

bool KZWCikkForintban(const QString& Cikkszam, TKZWCikk& Cikk, double& Ar)
{
    if (!InterfacesHooks.SetPapirKZWCikkValasztasProc || !InterfacesHooks.SetPapirKZWCikkValasztasProc(Cikkszam, Cikk))
        return false;
    try {
        Ar = AnyagValaszto::ArForintban(Cikk.MaxAr, Cikk.MaxDeviza);
    } catch (const EAnyagValaszto& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
    return true;
}

bool KZWArForintban(const QString& Cikkszam, double& Ar)
{
    if (!InterfacesHooks.KZWArLekerdezesProc)
        return false;
    double ar = 0;
    QString deviza, hiba;
    if (!InterfacesHooks.KZWArLekerdezesProc(Cikkszam, ar, deviza, hiba)) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A lekérdezés nem sikerült! Hiba: ")) + hiba);
        return false;
    }
    try {
        Ar = AnyagValaszto::ArForintban(ar, deviza);
    } catch (const EAnyagValaszto& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
    return true;
}

bool KZWArFrissites(TAnyagValaszto* Valaszto, const QString& Cikkszam, const QString& ArMezo)
{
    double ar = 0;
    if (!KZWArForintban(Cikkszam, ar))
        return false;
    Valaszto->TagIras(ArMezo, ar);
    return true;
}

QStringList PapirVedelemNevek()
{
    return {QStringLiteral("N"), QStringLiteral("X"),  QStringLiteral("Y"),  QStringLiteral("G"),  QStringLiteral("P"),
            QStringLiteral("V"), QStringLiteral("VX"), QStringLiteral("VY"), QStringLiteral("VOL")};
}

void PapirVedelemModbol(TAnyagValaszto& v, Tpapirmodositvedett Mod)
{
    for (int i = 0; i < v.VedelemSzam(); ++i)
        v.SetVedett(i, false);
    v.SetVedett(vpN, Mod != pmSemmi);
    v.SetVedett(vpG, Mod != pmSemmi);
    if (Mod == pmNevSuly) {
        const bool vagott = v.TagErtek(QStringLiteral("vagottx")).toDouble() > 0;
        v.SetVedett(vpVOL, v.TagErtek(QStringLiteral("volumen")).toDouble() > 0);
        for (int f : {vpX, vpY, vpV, vpVX, vpVY})
            v.SetVedett(f, vagott);
    } else if (Mod == pmMind) {
        for (int f : {vpX, vpY, vpV, vpP, vpVX, vpVY, vpVOL})
            v.SetVedett(f, true);
    }
}

bool VagottMeretSzamitas(double& VagottX, double& VagottY, int n, double X, double Y, bool Korulvagassal,
                         const TNyomdaProfil& Profil, int Korulvagas)
{
    // Whole numbers, halves to even.
    const double rx = std::nearbyint(X), ry = std::nearbyint(Y);
    const double L = std::max(rx, ry), S = std::min(rx, ry);
    const int k = std::abs(n);
    double m = Korulvagassal ? Korulvagas : 0;
    if (Profil.KorulvagasNegytol() && k < 4)
        m = 0;
    double vx = 0, vy = 0;
    switch (k) {
    case 1:
        vx = Profil.JDEPapirtorzs() ? X : S;
        vy = Profil.JDEPapirtorzs() ? Y : L;
        break;
    case 2: vx = L / 2 - m; vy = S; break;
    case 3: vx = L / 3 - m; vy = S; break;
    case 4: vx = S / 2 - m; vy = L / 2 - m; break;
    case 6:
        vx = n > 0 ? S / 3 - m : S / 2 - m;
        vy = n > 0 ? L / 2 - m : L / 3 - m;
        break;
    case 8: vx = L / 4 - m; vy = S / 2 - m; break;
    case 9: vx = S / 3 - m; vy = L / 3 - m; break;
    case 12: vx = S / 3 - m; vy = L / 4 - m; break;
    case 16: vx = S / 4 - m; vy = L / 4 - m; break;
    default: return false;
    }
    if (Profil.Csalad488()) {
        VagottX = std::trunc(vx * 100 + 1e-9) / 100;
        VagottY = std::trunc(vy * 100 + 1e-9) / 100;
    } else {
        VagottX = std::trunc(vx + 1e-9);
        VagottY = std::trunc(vy + 1e-9);
    }
    return true;
}

bool VagottMeretSzamitas(double& VagottX, double& VagottY, int n, double X, double Y, bool Korulvagassal)
{
    return VagottMeretSzamitas(VagottX, VagottY, n, X, Y, Korulvagassal, TNyomdaProfil::Aktualis(),
                               GyekDataModule::AdmParam.korulvagas);
}

QString KgArSzoveg(const TNyomdaProfil& Profil)
{
    return Profil.EuroAnyagar() ? QStringLiteral("EUR/kg") : QStringLiteral("Ft/kg");
}

QString IvArSzoveg(const TNyomdaProfil& Profil)
{
    return Profil.EuroAnyagar() ? QStringLiteral("EUR/ív") : QStringLiteral("Ft/ív");
}

QString MasikArSzoveg(bool IvesAr, double Ar, double Suly, double X, double Y, const TNyomdaProfil& Profil)
{
    const double D = Profil.EuroAnyagar() ? 100 : 1000;
    const double tomeg = (X / D) * (Y / D) * Suly / 1000;
    if (!std::isfinite(tomeg) || !std::isfinite(Ar))
        return QString();
    if (!IvesAr) {
        const double v = std::nearbyint(Suly / 1000 * Ar * (X / D) * (Y / D) * 100) / 100;
        return FormatFloat(QStringLiteral("0.00"), v) + QLatin1Char(' ') + IvArSzoveg(Profil);
    }
    if (tomeg > 0)
        return FormatFloat(QStringLiteral("#,##0.00"), Ar / tomeg);
    return QString();
}

TAnyagValasztoLeiras PapirLeiras(std::function<bool()> Korulvagassal)
{
    const auto profil = [](bool (TNyomdaProfil::*p)() const) {
        return [p](const TAnyagValaszto&) { return (TNyomdaProfil::Aktualis().*p)(); };
    };
    TAnyagValasztoLeiras l;
    l.Vedelmek = PapirVedelemNevek();
    l.NevVedelem = vpN;
    l.SulyVedelem = vpG;
    l.ModVedelem = PapirVedelemModbol;
    const auto mezo = [](const char* Cel, const char* Forras, QList<int> Vedok) {
        return TAnyagMasolas{QString::fromLatin1(Cel), QString::fromLatin1(Forras), std::move(Vedok), {}, {}};
    };
    l.Masolasok = {
        mezo("papirnev", "nev", {vpN}),
        mezo("anyagtipus", "anyagtipus", {vpN}),
        {QStringLiteral("cikkszam"), QStringLiteral("cikkszam"), {vpN}, profil(&TNyomdaProfil::PapirCikkszam), {}},
        mezo("papirlevelen", "papirlevelen", {vpN}),
        mezo("nonsf", "nonsf", {vpN}),
        mezo("minimumanyag", "minimumanyag", {vpN}),
        mezo("prepresskat", "prepresskat", {vpN}),
        mezo("papirx", "x", {vpX}),
        mezo("volumen", "volumen", {vpVOL}),
        {QStringLiteral("papirz"), QStringLiteral("z"), {vpVOL}, profil(&TNyomdaProfil::Csomagolo), {}},
        mezo("papiry", "y", {vpY}),
        mezo("papirsuly", "suly", {vpG}),
        mezo("ivesar", "ivesar", {vpP}),
        {QStringLiteral("artipus"), QStringLiteral("artipus"), {vpP}, profil(&TNyomdaProfil::PapirArEgyseg), {}},
        {QStringLiteral("papirar"), QString(), {vpP}, {},
         [](const TAnyagValaszto& v) {
             return v.ListaErtek(v.TagErtek(QStringLiteral("ivesar")).toBool() ? QStringLiteral("ivar")
                                                                                 : QStringLiteral("kgar"));
         }},
        {QStringLiteral("nyomasmod"), QStringLiteral("nyomasmod"), {vpN}, profil(&TNyomdaProfil::PapirModositok), {}},
        {QStringLiteral("hozmod"), QStringLiteral("hozmod"), {vpN}, profil(&TNyomdaProfil::PapirModositok), {}},
    };
    l.MasolasUtan = [Korulvagassal](TAnyagValaszto& v) {
        if (v.Vedett(vpX) || v.Vedett(vpY))
            return;
        double vx = 0, vy = 0;
        if (VagottMeretSzamitas(vx, vy, int(v.TagErtek(QStringLiteral("vagas")).toDouble()),
                                v.TagErtek(QStringLiteral("papirx")).toDouble(),
                                v.TagErtek(QStringLiteral("papiry")).toDouble(), Korulvagassal && Korulvagassal())) {
            v.TagIras(QStringLiteral("vagottx"), vx);
            v.TagIras(QStringLiteral("vagotty"), vy);
        }
    };
    return l;
}

void KeszletCikkAtvetel(TAnyagValaszto& v, const TDataSet& Cikk, bool Maradek)
{
    const auto c = [&Cikk](const char* Nev) {
        TField* f = Cikk.FindField(QString::fromLatin1(Nev));
        return f ? f->AsVariant() : QVariant();
    };
    v.MasolasKozben([&] {
        v.TagIras(QStringLiteral("ivesar"), true);
        v.TagIras(QStringLiteral("papirnev"), c("nev"));
        v.TagIras(QStringLiteral("papirx"), c("x").toDouble());
        v.TagIras(QStringLiteral("papiry"), c("y").toDouble());
        v.TagIras(QStringLiteral("papirsuly"), c("suly").toDouble());
        v.TagIras(QStringLiteral("szi"), c("szalirany"));
        v.TagIras(QStringLiteral("volumen"), c("volumen").toDouble());
        const double elszamar = c("elszamar").toDouble();
        if (Maradek) {
            if (elszamar > 0) {
                v.TagIras(QStringLiteral("papirar"), elszamar);
                v.TagIras(QStringLiteral("ivesar"), false);
            } else {
                v.TagIras(QStringLiteral("papirar"), c("ubear").toDouble());
            }
        } else {
            double ar = elszamar;
            if (ar == 0) {
                v.TagIras(QStringLiteral("ivesar"), true);
                ar = c("ubear").toDouble();
            }
            v.TagIras(QStringLiteral("papirar"), ar);
            if (ar > 0)
                v.TagIras(QStringLiteral("ivesar"), c("me").toString().toLower() != QLatin1String("kg"));
            v.TagIras(QStringLiteral("cikkkod"), c("kod"));
        }
        v.TagIras(QStringLiteral("papirkod"), c("kod").toString());
    });
    v.SetModositas(pmMind);
}

void SzuroListakToltese(QComboBox* Csoport, QComboBox* Suly)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from pcsoport order by kod")));
    q->Open();
    Csoport->clear();
    for (q->First(); !q->Eof(); q->Next())
        Csoport->addItem(q->FieldByName(QStringLiteral("nev"))->AsString(), q->FieldByName(QStringLiteral("kod"))->AsVariant());
    q.reset(CreateTervixQuery(nullptr, QStringLiteral("select distinct suly from tvxpapir order by suly")));
    q->Open();
    Suly->clear();
    for (q->First(); !q->Eof(); q->Next())
        Suly->addItem(q->FieldByName(QStringLiteral("suly"))->AsString(), q->FieldByName(QStringLiteral("suly"))->AsVariant());
    Suly->setMaxVisibleItems(std::min(std::max(Suly->count(), 1), 20));
}

void SulyBeallitas(QComboBox* Suly, double Ertek)
{
    for (int i = 0; i < Suly->count(); ++i)
        if (!Suly->itemData(i).isNull() && Suly->itemData(i).toDouble() == Ertek) {
            Suly->setCurrentIndex(i);
            return;
        }
    Suly->setCurrentIndex(-1);
}

void SzuresKombokbol(TAnyagValaszto& Valaszto, QCheckBox* CsoportBe, QComboBox* Csoport, QCheckBox* SulyBe,
                     QComboBox* Suly)
{
    Valaszto.SetCsoportSzures(CsoportBe->isChecked(), Csoport->currentData());
    Valaszto.SetSulySzures(SulyBe->isChecked(), Suly->currentData());
    Valaszto.Szures();
}

TGridColumns PapirOszlopok(const TNyomdaProfil& p)
{
    const struct {
        const char *Nev, *Mezo, *Felirat;
        bool Lathato;
    } oszlopok[] = {{"colNev", "nev", "Név", true},
                    {"colX", "x", "X", true},
                    {"colY", "y", "Y", true},
                    {"colSuly", "suly", "g/m2", true},
                    {"colVolumen", "volumen", "Vol.", true},
                    {"colVastagsag", "z", "Vastagság", p.Csomagolo()},
                    {"colKgar", "kgar", p.PapirArEgyseg() ? "Ár" : "Ft/kg", true},
                    {"colMe", "artipus", "Me", p.PapirArEgyseg()}};
    TGridColumns l;
    for (const auto& o : oszlopok)
        l.push_back({QString::fromLatin1(o.Mezo), CrossTrans(QString::fromUtf8(o.Felirat)), QString::fromLatin1(o.Nev),
                     0, o.Lathato});
    return l;
}

}  // namespace SetPapir

// --- The window --------------------------------------------------------------

TSetPapirForm::TSetPapirForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    FValaszto = std::make_unique<TAnyagValaszto>([this] {
        TAnyagValasztoLeiras l = SetPapir::PapirLeiras([this] { return cbKorulvagas->isChecked(); });
        auto vagas = l.MasolasUtan;
        l.MasolasUtan = [this, vagas](TAnyagValaszto& v) {
            vagas(v);
            MasikArFrissites();
            AnyagValaszto::NevJavaslatFrissites(FNevek, v.TagErtek(QStringLiteral("papirnev")).toString());
            AnyagValaszto::NevJavaslatFrissites(FLevelenNevek, v.TagErtek(QStringLiteral("papirlevelen")).toString());
            cbNev->SetItems(FNevek);
            cbLevelen->SetItems(FLevelenNevek);
        };
        return l;
    }());
    Init();
}

TSetPapirForm::~TSetPapirForm()
{
    // The list's source dies with the engine, before the grid.
    TableView1->DataController()->SetDataSource(nullptr);
}

TTervixQuery* TSetPapirForm::qPapir() const
{
    return FValaszto->Lista();
}

// The design is setpapir.ui; the grid's columns, the installation's
// variants and the hand-edit flags are wired here.
void TSetPapirForm::Init()
{
    setupUi(this);
    FPrepressLista = PrepressTorzs::KategoriaLista(edPrepress, this);

    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TableView1 =
        CreateGridView(cxGrid1, QStringLiteral("TableView1"), FValaszto->ListaForras(), SetPapir::PapirOszlopok(p));

    // Set-up of the installation.
    if (p.PapirArEgyseg())
        cbArtipus->addItems({QStringLiteral("/ív"), QStringLiteral("/kg"), QStringLiteral("/m2"), QStringLiteral("/m3")});
    else
        cbArtipus->addItems({SetPapir::KgArSzoveg(p), SetPapir::IvArSzoveg(p)});
    lblCikkszam->setVisible(p.PapirCikkszam());
    edCikkszam->setVisible(p.PapirCikkszam());
    lblAnyagtipus->setVisible(p.PapirAnyagtipus());
    cbAnyagtipus->setVisible(p.PapirAnyagtipus());
    for (QWidget* w : std::initializer_list<QWidget*>{lblNyomasmod, edNyomasmod, lblHozmod, edHozmod})
        w->setVisible(p.PapirModositok());
    lblVastagsag->setVisible(p.Csomagolo());
    edVastagsag->setVisible(p.Csomagolo());
    grpVagas->setVisible(!p.Csalad488());
    btnKereses->setVisible(p.Csalad488());
    btnArFrissites->setVisible(p.Csalad488());
    btnAnyagtorzs->setEnabled(GuiDatamodule::JogEllenorzes(15));
    cbKorulvagas->setChecked(GlobalOpcioTabla() && GlobalOpcioTabla()->ReadBool(QStringLiteral("korbevagas"), false));

    // Hand edits set their flags.
    using namespace SetPapir;
    AnyagValaszto::KeziSzerkesztes(*FValaszto,
                                   {{cbNev, vpN}, {cbLevelen, vpN}, {cbSzi, vpN}, {edX, vpX}, {edMinimum, vpX},
                                    {edY, vpY}, {edSuly, vpG}, {edAr, vpP}, {edVagas, vpV}, {edVagottX, vpVX},
                                    {edVagottY, vpVY}, {edVolumen, vpVOL}, {edNyomasmod, vpVOL}, {edHozmod, vpVOL},
                                    {edVastagsag, vpVOL}},
                                   [this] { return FMegjelenites; });
    edSuly->OnExit = [this](QObject*) { MasikArFrissites(); };
    edAr->OnExit = [this](QObject*) { MasikArFrissites(); };
    connect(cbArtipus, &QComboBox::activated, this, [this] { ArtipusValtozas(); });
    FValaszto->OnVedelemValtozas = [this] { Festes(); };

    connect(cbCsoport, &QCheckBox::clicked, this, [this] { Szures(); });
    connect(cbSuly, &QCheckBox::clicked, this, [this] { Szures(); });
    connect(lcCsoport, &QComboBox::activated, this, [this] { Szures(); });
    connect(lcSuly, &QComboBox::activated, this, [this] { Szures(); });
    connect(btnValaszt, &QPushButton::clicked, this, [this] { ValasztClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] {
        if (FormCloseQuery())
            SetModalResult(mrCancel);
    });
    connect(cbAnyagtipus, &QComboBox::activated, this, [this] {
        if (dsTagDataSet && dsTagDataSet->FindField(QStringLiteral("anyagtipus")))
            dsTagDataSet->FieldByName(QStringLiteral("anyagtipus"))->SetAsString(cbAnyagtipus->currentText());
    });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottClick(); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnMaradek, &QPushButton::clicked, this, [this] { MaradekClick(); });
    connect(btnAnyagtorzs, &QPushButton::clicked, this, [this] { AnyagtorzsClick(); });
    connect(btnOptimalis, &QPushButton::clicked, this, [this] { OptimalisClick(); });
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnArFrissites, &QPushButton::clicked, this, [this] { ArFrissitesClick(); });
    connect(btnEgyedi, &QPushButton::clicked, this, [this] {
        if (dsTagDataSet)
            frmEgyediVagas::EgyediVagas(dsTagDataSet);
    });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] {
        double x = 0, y = 0;
        if (dsTagDataSet && Meret::MeretValasztas(x, y)) {
            dsTagDataSet->FieldByName(QStringLiteral("papirx"))->SetAsFloat(x);
            dsTagDataSet->FieldByName(QStringLiteral("papiry"))->SetAsFloat(y);
        }
    });
    connect(btnSzabvanyVagott, &QPushButton::clicked, this, [this] {
        double x = 0, y = 0;
        if (dsTagDataSet && Meret::MeretValasztas(x, y)) {
            dsTagDataSet->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(x);
            dsTagDataSet->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(y);
        }
    });
    const struct {
        TButton* Gomb;
        int n;
    } darabok[] = {{btn11, 1}, {btn12, -2}, {btn13, -3}, {btn14, 4},  {btn16, 6},
                   {btn16m, -6}, {btn18, -8}, {btn19, 9}, {btn112, 12}, {btn116, 16}};
    for (const auto& d : darabok) {
        const int n = d.n;
        connect(d.Gomb, &QPushButton::clicked, this, [this, n] { DarabClick(n); });
    }
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };
}

void TSetPapirForm::Festes()
{
    using namespace SetPapir;
    btnValaszt->setVisible(FValaszto->BarmiVedett());
    AnyagValaszto::VedettFestes(*FValaszto, {{cbNev, vpN}, {cbLevelen, vpN}, {edX, vpX}, {edY, vpY}, {edSuly, vpG},
                                             {edAr, vpP}, {edVagas, vpV}, {edVagottX, vpVX}, {edVagottY, vpVY},
                                             {edVolumen, vpVOL}});
}

void TSetPapirForm::SetEnabled2(Tpapirmodositvedett Mod)
{
    FValaszto->SetModositas(Mod);
}

void TSetPapirForm::Szures()
{
    SetPapir::SzuresKombokbol(*FValaszto, cbCsoport, lcCsoport, cbSuly, lcSuly);
}

void TSetPapirForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    FormShow();
}

void TSetPapirForm::FormShow()
{
    FMegjelenites = true;
    FValaszto->MozgasMasol = false;
    const auto vege = qScopeGuard([this] { FMegjelenites = false; });
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    FValaszto->SetTag(dsTagDataSet);
    dsTag->SetDataSet(dsTagDataSet);
    // The filter lists, the group at its first row, the grammage at the
    // smallest.
    if (lcCsoport->count() == 0 || lcSuly->count() == 0)
        SetPapir::SzuroListakToltese(lcCsoport, lcSuly);
    const int techkod = dsTagDataSet ? dsTagDataSet->FieldByName(QStringLiteral("techkod"))->AsInteger() : 0;
    const bool prepress = techkod == 1 || techkod == 15 || techkod == 28;
    lblPrepress->setVisible(prepress);
    edPrepress->setVisible(prepress);
    if (prepress) {
        FPrepressLista->Close();
        FPrepressLista->Open();
    }
    SetEnabled2(PapirModos);
    if (PapirModos != pmSemmi && dsTagDataSet)
        SetPapir::SulyBeallitas(lcSuly, dsTagDataSet->FieldByName(QStringLiteral("papirsuly"))->AsFloat());
    if (dsTagDataSet) {
        if (TField* f = dsTagDataSet->FindField(QStringLiteral("ivesar")))
            cbArtipus->setCurrentIndex(p.PapirArEgyseg()
                                           ? dsTagDataSet->FieldByName(QStringLiteral("artipus"))->AsInteger()
                                           : (f->AsBoolean() ? 1 : 0));
        if (TField* f = dsTagDataSet->FindField(QStringLiteral("anyagtipus")))
            cbAnyagtipus->setCurrentText(f->AsString());
    }
    Szures();
    FValaszto->Masolas();
    if (!FValaszto->Vedett(SetPapir::vpN) && dsTagDataSet) {
        FNevek.clear();
        AnyagValaszto::NevJavaslatFrissites(FNevek, dsTagDataSet->FieldByName(QStringLiteral("papirnev"))->AsString());
        cbNev->SetItems(FNevek);
    }
    btnOptimalis->setEnabled(dsGep != nullptr);
    FValaszto->MozgasMasol = true;
}

void TSetPapirForm::ValasztClick()
{
    FValaszto->Valaszt();
}

void TSetPapirForm::OKClick()
{
    if (dsTagDataSet && !TNyomdaProfil::Aktualis().JDEPapirtorzs()) {
        TField* vx = dsTagDataSet->FieldByName(QStringLiteral("vagottx"));
        TField* vy = dsTagDataSet->FieldByName(QStringLiteral("vagotty"));
        if (vy->AsFloat() < vx->AsFloat()) {
            const double x = vx->AsFloat();
            FValaszto->MasolasKozben([&] {
                vx->SetAsFloat(vy->AsFloat());
                vy->SetAsFloat(x);
            });
        }
    }
    if (!FormCloseQuery())
        return;
    FEredmeny = TValasztasEredmeny::OK;
    SetModalResult(mrOk);
}

bool TSetPapirForm::FormCloseQuery()
{
    if (TNyomdaProfil::Aktualis().PapirAnyagtipus() && dsTagDataSet &&
        dsTagDataSet->FindField(QStringLiteral("anyagtipus")) &&
        dsTagDataSet->FieldByName(QStringLiteral("anyagtipus"))->AsString().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("Az anyagtípus kitöltése kötelező!")));
        cbAnyagtipus->setFocus();
        return false;
    }
    return true;
}

void TSetPapirForm::HozottClick()
{
    FValaszto->HozottAnyag(QStringLiteral("papirnev"), QStringLiteral("papirlevelen"), QStringLiteral("papirar"));
    MasikArFrissites();
}

void TSetPapirForm::ArtipusValtozas()
{
    if (!dsTagDataSet)
        return;
    FValaszto->KeziValtozas(SetPapir::vpP);
    if (TNyomdaProfil::Aktualis().PapirArEgyseg())
        dsTagDataSet->FieldByName(QStringLiteral("artipus"))->SetAsInteger(cbArtipus->currentIndex());
    else
        dsTagDataSet->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(cbArtipus->currentIndex() == 1);
    MasikArFrissites();
}

void TSetPapirForm::MasikArFrissites()
{
    if (!dsTagDataSet) {
        lblMasikAr->clear();
        return;
    }
    const auto f = [this](const char* n) { return dsTagDataSet->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    lblMasikAr->setText(SetPapir::MasikArSzoveg(dsTagDataSet->FieldByName(QStringLiteral("ivesar"))->AsBoolean(),
                                                f("papirar"), f("papirsuly"), f("papirx"), f("papiry"),
                                                TNyomdaProfil::Aktualis()));
}

void TSetPapirForm::KeszletClick()
{
    if (!dsTagDataSet)
        return;
    if (TNyomdaProfil::Aktualis().NAVCikktorzs() &&
        frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("NAV cikktörzs nyíljon meg?"))))
        return;   // the outside system's item list copies nothing
    if (!StockItemsHooks.KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    k.Nev = dsTagDataSet->FieldByName(QStringLiteral("papirnev"))->AsString();
    k.X = dsTagDataSet->FieldByName(QStringLiteral("papirx"))->AsFloat();
    k.Y = dsTagDataSet->FieldByName(QStringLiteral("papiry"))->AsFloat();
    k.Suly = dsTagDataSet->FieldByName(QStringLiteral("papirsuly"))->AsFloat();
    StockItemsHooks.KeszletCikkValasztasProc(k, [this](const TDataSet& Cikk) {
        SetPapir::KeszletCikkAtvetel(*FValaszto, Cikk, false);
        MasikArFrissites();
    });
}

void TSetPapirForm::MaradekClick()
{
    if (!dsTagDataSet)
        return;
    SetPapir::TKeszletKereses k;
    k.Maradek = true;
    k.Suly = k.SulyTol = k.SulyIg = dsTagDataSet->FieldByName(QStringLiteral("papirsuly"))->AsFloat();
    // The picker closes with cancel; a remnant written into the part makes
    // the result "changed", so the caller keeps it.
    FEredmeny = TValasztasEredmeny::Megsem;
    SetModalResult(mrCancel);
    if (StockItemsHooks.KeszletCikkValasztasProc)
        StockItemsHooks.KeszletCikkValasztasProc(k, [this](const TDataSet& Cikk) {
            SetPapir::KeszletCikkAtvetel(*FValaszto, Cikk, true);
            MasikArFrissites();
            FEredmeny = TValasztasEredmeny::Valtozott;
        });
}

void TSetPapirForm::AnyagtorzsClick()
{
    // The master opens over the picker (hiding a modal window would end it).
    PapirTorzs::PapirTorzsMegnyitas();
    lcSuly->clear();
    FormShow();
}

void TSetPapirForm::OptimalisClick()
{
    if (!dsGep || !dsTagDataSet)
        return;
    if (dsTagDataSet->FieldByName(QStringLiteral("meretx"))->AsFloat() > 0 &&
        dsTagDataSet->FieldByName(QStringLiteral("merety"))->AsFloat() > 0)
        FindBest::OptimalisPapirmeret(dsTagDataSet, dsGep);
    else
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Nincs termék méret!")));
}

void TSetPapirForm::KeresesClick()
{
    if (!dsTagDataSet || !InterfacesHooks.SetPapirKZWCikkValasztasProc)
        return;
    SetPapir::TKZWCikk c;
    if (!InterfacesHooks.SetPapirKZWCikkValasztasProc(dsTagDataSet->FieldByName(QStringLiteral("cikkszam"))->AsString(), c))
        return;
    FValaszto->MasolasKozben([&] {
        FValaszto->TagIras(QStringLiteral("cikkszam"), c.Cikkszam);
        FValaszto->TagIras(QStringLiteral("papirnev"), c.Nev);
        FValaszto->TagIras(QStringLiteral("papirar"), c.MaxAr);
        FValaszto->TagIras(QStringLiteral("ivesar"), c.Artipus == 26);
        if (c.X > 0 && c.Y > 0) {
            FValaszto->TagIras(QStringLiteral("papirx"), c.X);
            FValaszto->TagIras(QStringLiteral("papiry"), c.Y);
        }
        if (c.Suly > 0)
            FValaszto->TagIras(QStringLiteral("papirsuly"), c.Suly);
    });
    MasikArFrissites();
}

void TSetPapirForm::ArFrissitesClick()
{
    if (!dsTagDataSet)
        return;
    const QString cikkszam = dsTagDataSet->FieldByName(QStringLiteral("cikkszam"))->AsString();
    if (cikkszam.isEmpty()) {
        KeresesClick();
        return;
    }
    if (!SetPapir::KZWArFrissites(FValaszto.get(), cikkszam, QStringLiteral("papirar")))
        return;
    MasikArFrissites();
}

void TSetPapirForm::DarabClick(int n)
{
    if (!dsTagDataSet)
        return;
    double vx = 0, vy = 0;
    if (!SetPapir::VagottMeretSzamitas(vx, vy, n, dsTagDataSet->FieldByName(QStringLiteral("papirx"))->AsFloat(),
                                       dsTagDataSet->FieldByName(QStringLiteral("papiry"))->AsFloat(),
                                       cbKorulvagas->isChecked()))
        return;
    FValaszto->MasolasKozben([&] {
        dsTagDataSet->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(vx);
        dsTagDataSet->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(vy);
        dsTagDataSet->FieldByName(QStringLiteral("vagas"))->SetAsFloat(std::abs(n));
        dsTagDataSet->FieldByName(QStringLiteral("szipara"))->SetAsBoolean(n > 0);
    });
    edVagottX->setFocus();
}

void TSetPapirForm::SetVagasLathato(bool Lathato)
{
    grpVagas->setVisible(Lathato && !TNyomdaProfil::Aktualis().Csalad488());
    for (QWidget* w : std::initializer_list<QWidget*>{lblAr, edAr, cbArtipus, lblMasikAr})
        w->setVisible(Lathato);
    if (TcxGridDBColumn* c = TableView1->FindItemByName(QStringLiteral("colKgar")))
        c->SetVisible(Lathato);
}

namespace SetPapir {

namespace {
// Kept for the program's life; freed by the call below.
QPointer<TSetPapirForm> Peldany;
}  // namespace

TSetPapirForm* GetSetPapirForm()
{
    if (!Peldany)
        Peldany = CreateForm<TSetPapirForm>(nullptr);
    return Peldany.data();
}

void SetPapirFormFelszabaditas()
{
    delete Peldany.data();
}

TValasztasEredmeny SetPapirValasztasEredmeny(TDataSet* Tag, TDataSet* Gep, Tpapirmodositvedett Mod)
{
    TSetPapirForm* f = GetSetPapirForm();
    f->dsTagDataSet = Tag;
    f->dsGep = Gep;
    f->PapirModos = Mod;
    f->SetEredmeny(TValasztasEredmeny::Megsem);
    const TModalResult r = f->ShowModal();
    f->qPapir()->Close();
    f->dsTag->SetDataSet(nullptr);
    if (r == mrOk)
        return TValasztasEredmeny::OK;
    return f->Eredmeny() == TValasztasEredmeny::Valtozott ? TValasztasEredmeny::Valtozott : TValasztasEredmeny::Megsem;
}

bool SetPapirValasztas(TDataSet* Tag, TDataSet* Gep, Tpapirmodositvedett Mod)
{
    return SetPapirValasztasEredmeny(Tag, Gep, Mod) != TValasztasEredmeny::Megsem;
}

bool SetPapirValasztasGepNelkul(TDataSet* Tag, Tpapirmodositvedett Mod)
{
    if (TNyomdaProfil::Aktualis().GepNelkulTeljesValaszto())
        return SetPapirValasztas(Tag, nullptr, Mod);
    TSetPapirForm* f = GetSetPapirForm();
    f->SetVagasLathato(false);
    const auto vissza = qScopeGuard([f] { f->SetVagasLathato(true); });
    return SetPapirValasztas(Tag, nullptr, Mod);
}

}  // namespace SetPapir
