#include "costing/parts/flexotagform.h"

#include "costing/editor/munka.h"
#include "costing/editor/setflxpap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/parts/attekercseles.h"
#include "costing/parts/dflxkiloves.h"
#include "costing/parts/flexohenger.h"
#include "costing/parts/flexokasirpanel.h"
#include "costing/parts/flexoszinpanel.h"
#include "costing/parts/flxkiloves.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/meretkeplet.h"
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QColor>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "ui_flexotagform.h"

using namespace TagSzerkeszto;

namespace {

QString Tr(const QString& s)
{
    return kxsimpletranstools::GlobalTransTool()->CrossTransEx(s);
}

void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

TField* Mezo(TDataSet* d, const char* Nev)
{
    return d->FieldByName(QLatin1String(Nev));
}

// Sizes of the width check, as whole millimetres.
int Mm(double v)
{
    return static_cast<int>(std::trunc(v));
}

void TechUjTagAlap(int Tech, TDataSet* Tag, int Partner)
{
    TagBeagyazas::UjTagAlap(Tech, Tag, Partner);
    GetGyekData()->SetPartnerTekNyom(Tag, Partner);
}

}  // namespace

namespace FlexoTag {

// The values of each technology are the embedded editors' defaults.
void FlexoUjTagAlap(TDataSet* Tag, int Partner) { TechUjTagAlap(40, Tag, Partner); }
void OfszetTekercsUjTagAlap(TDataSet* Tag, int Partner) { TechUjTagAlap(43, Tag, Partner); }
void FoliaUjTagAlap(TDataSet* Tag, int Partner) { TechUjTagAlap(45, Tag, Partner); }
void KonfekcioUjTagAlap(TDataSet* Tag, int Partner) { TechUjTagAlap(46, Tag, Partner); }

}  // namespace FlexoTag

namespace FlexoTagSzerkeszto {

TKontrollok KontrollBeallitas(int T, const TNyomdaProfil& P, bool FlexoProgram)
{
    const auto in = [T](std::initializer_list<int> Kodok) { return std::find(Kodok.begin(), Kodok.end(), T) != Kodok.end(); };
    TKontrollok k;
    auto& l = k.Lathato;
    l[QStringLiteral("lcFlexoMennyiseg")] = in({40, 46});
    l[QStringLiteral("lcYprod")] = in({40, 43});
    l[QStringLiteral("lcCimkekoz")] = in({42, 43, 46});
    for (const char* n : {"lcHenger", "lcKlise", "lcgap"})
        l[QLatin1String(n)] = T == 40;
    l[QStringLiteral("lcGep")] = T != 46;
    for (const char* n : {"lcFeher1", "lcFeher2"})
        l[QLatin1String(n)] = T == 42 && P.FlexoFeherFestek();
    l[QStringLiteral("lcNagyflexoGombok")] = FlexoProgram && T != 46;
    l[QStringLiteral("lcKisflexoGombok")] = !FlexoProgram && !in({45, 46});
    for (const char* n : {"lcMontirozas", "lcAlak", "lctekmennytipus", "lcKiszTekercsadatok"})
        l[QLatin1String(n)] = T != 45;
    for (const char* n : {"lcKlisekeszites", "lcBeigazitas"})
        l[QLatin1String(n)] = in({40, 43});
    if (T == 45)
        l[QStringLiteral("lcVerzioPld")] = true;
    l[QStringLiteral("lcLaminalas")] = !FlexoProgram && !P.Csomagolo() && !P.FlexoLaminalasNelkul();
    k.CimkekozFelirat = in({45, 46}) ? QStringLiteral("Gap (mm):") : QStringLiteral("Címkeköz (mm):");
    k.VerzioPldRendelt = T == 45;
    k.VerzioPldFelirat = T == 45 ? QStringLiteral("Mennyiség (m):") : QStringLiteral("Példányszám:");
    k.TekMennyisegFelirat = T == 45 ? QStringLiteral("Kiszerelt m:") : QStringLiteral("Db/ív:");
    return k;
}

void TagMentes(TDataSet* Tag, double MunkaPld, int FormTechKod)
{
    if (FormTechKod == 42) {
        Mezo(Tag, "palya")->SetAsFloat(Mezo(Tag, "maxoldal")->AsInteger());
        Mezo(Tag, "db")->SetAsInteger(static_cast<int>(std::llround(MunkaPld)));
        Mezo(Tag, "fixpld")->SetAsBoolean(true);
    } else {
        const double lapok = Mezo(Tag, "palya")->AsFloat() * Mezo(Tag, "prody")->AsFloat() * 2;
        Mezo(Tag, "maxoldal")->SetAsInteger(static_cast<int>(std::llround(lapok)));
    }
}

TFigyelmeztetesek Figyelmeztetesek(double Palya, double Prody, double Vagottx, int Tekercsszel, int PalyaSzam,
                                   int Tekmennypalya, double Gap, bool FlexoProgram)
{
    TFigyelmeztetesek f;
    f.Palya = !(Palya > 0);
    f.Prody = !(Prody > 0);
    f.Vagottx = Vagottx < Tekercsszel;
    // No delivery lanes given: nothing to divide by.
    f.Tekmennypalya = Tekmennypalya != 0 && PalyaSzam % Tekmennypalya != 0;
    if (FlexoProgram)
        f.Gap = Gap != 0 ? TSzin::Rozsaszin : TSzin::Normal;
    else
        f.Gap = Gap < 0 ? TSzin::Piros : Gap < 1 ? TSzin::Rozsaszin : TSzin::Normal;
    return f;
}

bool Bezarhato(TDataSet* Tag, TDataSet* Gep, int FormTechKod, QString& Uzenet)
{
    const auto g = [Gep](const char* n) { return Gep ? Mm(Mezo(Gep, n)->AsFloat()) : 0; };
    const int maxx = g("maxx"), minx = g("minx");
    const int vagottx = Mm(Mezo(Tag, "vagottx")->AsFloat());
    const int papirx2 = Mm(Mezo(Tag, "papirx2")->AsFloat());
    const bool lam = Mezo(Tag, "laminalas")->AsBoolean();
    const struct {
        bool Feltetel;
        const char* Szoveg;
    } szabalyok[] = {
        {FormTechKod == 40 && Mm(Mezo(Tag, "henger")->AsFloat()) <= 1, "Nincs henger!"},
        {maxx > 0 && maxx < vagottx, "A megadott tekercsszélesség túl nagy az adott géphez!"},
        {minx > 0 && vagottx < minx, "A megadott tekercsszélesség túl kicsi az adott géphez!"},
        {lam && maxx > 0 && maxx < papirx2, "A megadott lamináló tekercsszélesség túl nagy az adott géphez?"},
        {lam && minx >= 1 && papirx2 < minx, "A megadott lamináló tekercsszélesség túl kicsi az adott géphez?"},
    };
    for (const auto& sz : szabalyok)
        if (sz.Feltetel) {
            Uzenet = QString::fromUtf8(sz.Szoveg);
            return false;
        }
    Uzenet.clear();
    return true;
}

TTagSzerkesztoLeiras FlexoLeiras(int FormTechKod)
{
    TTagSzerkesztoLeiras l;
    l.Nev = QStringLiteral("TFlexoTagForm");
    l.Felirat = FormTechKod == 43 ? QStringLiteral("Ofszet tekercsnyomás") : QStringLiteral("Flexo tag");
    l.TechKod = FormTechKod;
    l.GepSQL = QStringLiteral(
        "select gep.*, STRING_AGG('x' || CAST(flxgepktg.extrakod AS VARCHAR(5)) || 'x', ',') AS extralista "
        "from gep left join flxgepktg on flxgepktg.gep=gep.kod where techkod=:techkod GROUP BY gep.kod "
        "order by gep.kod");
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int) {
        TDataSet* t = P.Tag();
        const bool uj = Mezo(t, "papirnev")->AsString() == QLatin1String("?");
        if (!SetFlxPap::SetFlxPapValasztas(t, uj, QString(), sfmAnyag))
            return TValasztasEredmeny::Megsem;
        if (Mezo(t, "tag_anyatekercs")->AsInteger() == 0)
            Mezo(t, "papirx")->SetAsFloat(Mezo(t, "vagottx")->AsFloat());
        return TValasztasEredmeny::OK;
    };
    return l;
}

TFlexoTagPresenter::TFlexoTagPresenter(int FormTechKod, QObject* Owner)
    : FFormTechKod(FormTechKod), FExtrak(QStringLiteral("flxextra"))
{
    TTagSzerkesztoLeiras l = FlexoLeiras(FormTechKod);
    l.UjTagAlap = [this](TTagSzerkesztoAlap& P) {
        TDataSet* t = P.Tag();
        if (GepKereses()) {
            Mezo(t, "palyakoz")->SetAsFloat(Mezo(P.Gep(), "palyakoz")->AsFloat());
            Mezo(t, "futo")->SetAsFloat(Mezo(P.Gep(), "mfent")->AsFloat());
        }
        Mezo(t, "oldal")->SetAsInteger(2);
        const int partner = TervixCommonTools::MunkaPartnerKod(Mezo(t, "munka")->AsInteger());
        switch (FFormTechKod) {
        case 40:
            Mezo(t, "rendelt")->SetAsFloat(MunkaPld());
            FlexoTag::FlexoUjTagAlap(t, partner);
            break;
        case 43:
            FlexoTag::OfszetTekercsUjTagAlap(t, partner);
            break;
        case 45:
            FlexoTag::FoliaUjTagAlap(t, partner);
            break;
        case 46:
            FlexoTag::KonfekcioUjTagAlap(t, partner);
            break;
        default:
            break;
        }
    };
    l.Betoltve = [this](TTagSzerkesztoAlap& P) {
        FExtrak.Betoltes(P.TagKod());
        SetGepExtrak();
    };
    l.TagMentes = [this](TTagSzerkesztoAlap& P) { FlexoTagSzerkeszto::TagMentes(P.Tag(), MunkaPld(), FFormTechKod); };
    l.MentesElott = [this](TTagSzerkesztoAlap&) { FExtrak.SaveExtrak(); };
    TOkSzabaly sz = Kerdes(QStringLiteral("Bezarhato"), [this](TTagSzerkesztoAlap&) {
        QString u;
        return !Bezarhato(u);
    }, QString());
    sz.UzenetFv = [this](TTagSzerkesztoAlap&) {
        QString u;
        Bezarhato(u);
        return u + QStringLiteral(" Bezárja az ablakot?");
    };
    l.OkSzabalyok.push_back(std::move(sz));
    if (!Owner) {
        FSajatOwner = std::make_unique<QObject>();
        Owner = FSajatOwner.get();
    }
    FP = std::make_unique<TTagSzerkesztoAlap>(std::move(l), Owner);
    FHengerek = CreateTervixQuery(Owner,
                                  QStringLiteral("select hengerek.*, CASE WHEN COALESCE(nev, '') = '' THEN "
                                                 "CAST(meret AS VARCHAR(50)) || ' mm' ELSE nev END AS neve "
                                                 "from hengerek where gep=:kod order by meret"),
                                  false);
}

TFlexoTagPresenter::~TFlexoTagPresenter() = default;

bool TFlexoTagPresenter::GepKereses()
{
    TDataSet* t = FP->Tag();
    FP->GepMegnyitas();
    if (!t->Active() || t->IsEmpty() || Mezo(t, "gep")->IsNull())
        return false;
    return FP->Gep()->Locate(QStringLiteral("kod"), Mezo(t, "gep")->AsInteger());
}

bool TFlexoTagPresenter::Bezarhato(QString& Uzenet)
{
    TDataSet* gep = GepKereses() ? FP->Gep() : nullptr;
    return FlexoTagSzerkeszto::Bezarhato(FP->Tag(), gep, FFormTechKod, Uzenet);
}

void TFlexoTagPresenter::SetGepExtrak()
{
    const bool van = GepKereses();
    FExtrak.GepBeallitas(van ? Mezo(FP->Gep(), "extralista")->AsString() : QString());
    FHengerek->Close();
    FHengerek->ParamByName(QStringLiteral("kod"))->SetAsInteger(van ? Mezo(FP->Gep(), "kod")->AsInteger() : -1);
    FHengerek->Open();
}

void TFlexoTagPresenter::GepValtozott()
{
    if (GepKereses()) {
        Szerkesztesbe(FP->Tag());
        Mezo(FP->Tag(), "palyakoz")->SetAsFloat(Mezo(FP->Gep(), "palyakoz")->AsFloat());
    }
    SetGepExtrak();
}

double TFlexoTagPresenter::MunkaPld() const
{
    TDataSet* t = FP->Tag();
    const int munka = Mezo(t, "munka")->AsInteger();
    TDataSet* m = FP->Munka();
    if (m && m->Active() && !m->IsEmpty() && Mezo(m, "kod")->AsInteger() == munka)
        return Mezo(m, "pld")->AsFloat();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select pld from munka where kod=:kod"), false));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(munka);
    q->Open();
    return q->IsEmpty() ? 0 : Mezo(q.get(), "pld")->AsFloat();
}

FlexoGeometria::TFlexoSzarmaztatott TFlexoTagPresenter::Szarmaztatott()
{
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty())
        return {};
    TDataSet* g = GepKereses() ? FP->Gep() : nullptr;
    const auto gep = [g](const char* n) { return g ? Mezo(g, n)->AsFloat() : 0.0; };
    const auto sz = [t](const char* n) { return Mezo(t, n)->AsFloat(); };
    FlexoGeometria::TFlexoTagAdatok a;
    a.TechKod = Mezo(t, "techkod")->AsInteger();
    a.Szonyeg = Mezo(t, "tag_szonyeg")->AsBoolean();
    a.L = KalkMotor::TagMeretXTechSzerint(t);
    a.W = KalkMotor::TagMeretYTechSzerint(t);
    a.Nezj = sz("nezj");
    a.Nezb = sz("nezb");
    a.Nezf = sz("nezf");
    a.GepMJobb = gep("mjobb");
    a.GepMBal = gep("mbal");
    a.GepMaxY = gep("maxy");
    a.Prody = static_cast<int>(sz("prody"));
    a.Henger = sz("henger");
    a.Futo = sz("futo");
    a.Vagottx = sz("vagottx");
    a.Palyakoz = sz("palyakoz");
    a.Palya = static_cast<int>(sz("palya"));
    a.Maxoldal = Mezo(t, "maxoldal")->AsInteger();
    a.Tomlo = Mezo(t, "tag_tomlo")->AsInteger();
    a.Kifutos = TNyomdaProfil::Aktualis().FlexoKifuto();
    a.Szerkeszto42 = FFormTechKod == 42;
    a.Rendelesme = Mezo(t, "rendelesme")->AsInteger();
    a.Rendelt = sz("rendelt");
    a.Db = sz("db");
    a.Pld = MunkaPld();
    return FlexoGeometria::Szarmaztatott(a);
}

void TFlexoTagPresenter::PalyaszamMasolas()
{
    const int n = Szarmaztatott().Palyaszam;
    Szerkesztesbe(FP->Tag());
    if (FFormTechKod == 42)
        Mezo(FP->Tag(), "maxoldal")->SetAsInteger(n);
    else
        Mezo(FP->Tag(), "palya")->SetAsFloat(n);
}

void TFlexoTagPresenter::FutasprodMasolas()
{
    const int n = Szarmaztatott().Futasprod;
    Szerkesztesbe(FP->Tag());
    Mezo(FP->Tag(), "prody")->SetAsFloat(n);
}

void TFlexoTagPresenter::TekercsszelMasolas()
{
    const int n = Szarmaztatott().Tekercsszel;
    Szerkesztesbe(FP->Tag());
    Mezo(FP->Tag(), "vagottx")->SetAsFloat(n);
}

bool TFlexoTagPresenter::HibridGep()
{
    return TNyomdaProfil::Aktualis().FlexoHibridSzinek() && GepKereses() &&
           Mezo(FP->Gep(), "kgep_hibrid")->AsBoolean();
}

bool TFlexoTagPresenter::HengerKereses()
{
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty())
        return false;
    int prod = 0;
    double meret = 0;
    if (!FlexoHenger::HengerValasztas(t, Mezo(t, "gep")->AsInteger(), KalkMotor::TagMeretXTechSzerint(t),
                                      KalkMotor::TagMeretYTechSzerint(t), prod, meret))
        return false;
    Szerkesztesbe(t);
    Mezo(t, "prody")->SetAsFloat(prod);
    Mezo(t, "henger")->SetAsFloat(meret);
    return true;
}

bool TFlexoTagPresenter::SzerszamValasztas(bool* AlakValtozott)
{
    TDataSet* t = FP->Tag();
    if (!KtgListaAdatok::StancValasztasProc || !t->Active() || t->IsEmpty())
        return false;
    int szerszam = 0, fog = 0;
    if (!KtgListaAdatok::StancValasztasProc(szerszam, fog, Mm(Mezo(t, "merety")->AsFloat()),
                                            Mm(Mezo(t, "meretx")->AsFloat())))
        return false;
    if (FHengerek->Active())
        FHengerek->Locate(QStringLiteral("fog"), fog);
    const FlexoHenger::TSzerszamFelvetel e = FlexoHenger::SzerszamFelvetel(
        t, szerszam, FFormTechKod == 42 ? QStringLiteral("maxoldal") : QStringLiteral("palya"));
    if (AlakValtozott)
        *AlakValtozott = e.AlakValtozott;
    return true;
}

int TFlexoTagPresenter::Partner() const
{
    TDataSet* m = FP->Munka();
    if (m && m->Active() && !m->IsEmpty())
        return GetGyekData()->GetPartnerCodeFormMunka(m);
    return TervixCommonTools::MunkaPartnerKod(Mezo(FP->Tag(), "munka")->AsInteger());
}

namespace {

void AblakosRegisztralas(const QString& Rutin, int Tech)
{
    auto ablak = std::make_shared<QPointer<TFlexoTagForm>>();
    TagSzerkeszto::Regisztralas(Rutin, [ablak, Tech](const TechnologiaRegisztracio::TTechRegisztracio&,
                                                     TMunkaForm& Form) {
        if (!*ablak) {
            *ablak = new TFlexoTagForm(Tech, nullptr);
            Application()->OwnForm(*ablak);
        }
        (*ablak)->SetMunkaDataSet(Form.qMunka);
        return &(*ablak)->Presenter();
    });
}

// The items a page builder hides and shows before the technology's own.
struct TLapBeallitas {
    int Tech;
    std::initializer_list<const char*> Rejtett, Lathato;
};
const TLapBeallitas LapBeallitasok[] = {
    {40, {}, {}},
    {45, {"lcVerzioPld", "lcKeszmeret", "lcSzin", "lcPrody", "lcKisflexoGombok", "lcLaminalas", "lcFestek"},
     {"lcFlexoMennyiseg", "lcflxKasir"}},
    {42, {"lcPrody", "lcflxKasir"}, {"lcVerzioPld", "lcCimkekoz"}},
    {46, {"lcPrody", "lcFestek"}, {"lcCimkekoz"}},
    {43, {}, {"lcVerzioPld"}},
};

void LapLetrehozas(int Tech, TTagTechFormKezelo& Kezelo, TDataSet* Munka, std::function<void(QObject*)> Mentve)
{
    auto* f = new TFlexoTagForm(Tech, nullptr);
    Application()->OwnForm(f);
    f->SetTagElmentveEvent(std::move(Mentve));
    f->SetMunkaDataSet(Munka);
    for (const TLapBeallitas& b : LapBeallitasok)
        if (b.Tech == Tech) {
            for (const char* n : {"lcNev", "lcBtnOk", "lcBtnMegsem"})
                f->SetElemLathato(QLatin1String(n), false);
            for (const char* n : b.Rejtett)
                f->SetElemLathato(QLatin1String(n), false);
            for (const char* n : b.Lathato)
                f->SetElemLathato(QLatin1String(n), true);
            if (Tech == 46 && TNyomdaProfil::Aktualis().Csomagolo())
                for (const char* n : {"lcSzin", "lcflxKasir"})
                    f->SetElemLathato(QLatin1String(n), false);
            if (Tech == 42)
                f->SetElemLathato(QStringLiteral("lcFestek"), TNyomdaProfil::Aktualis().FlexoDigitFestek());
        }
    Kezelo.Techkod = Tech;
    Kezelo.LayoutControll = f->LayoutControll;
    Kezelo.SetLezart = [f](bool Lezart) { f->Presenter().SetLezart(Lezart); };
    Kezelo.tagBetoltes = [f](int Kod) { f->TagBetoltes(Kod); };
    Kezelo.dTag = f->Presenter().Tag();
    Kezelo.MentesBtnClick = [f](QObject*) { f->MentesClick(); };
    f->KontrollBeallitas();
}

}  // namespace

void Regisztralas()
{
    AblakosRegisztralas(QStringLiteral("FlexoTag.FlexoRegisztralas"), 40);
    AblakosRegisztralas(QStringLiteral("OfszetTekercsRegisztralas"), 43);
    for (const TLapBeallitas& b : LapBeallitasok)
        TagBeagyazas::RegisterLapEpito(b.Tech, [Tech = b.Tech](TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool,
                                                               std::function<void(QObject*)> Mentve, QObject*) {
            LapLetrehozas(Tech, Kezelo, Munka, std::move(Mentve));
        });
}

}  // namespace FlexoTagSzerkeszto

using EgyszeruTagok::Forras;

TFlexoTagForm::TFlexoTagForm(int FormTechKod, QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FSz(std::make_unique<FlexoTagSzerkeszto::TFlexoTagPresenter>(FormTechKod, this)),
      FUi(std::make_unique<Ui::TFlexoTagForm>())
{
    TTagSzerkesztoAlap& p = FSz->P();
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = Forras(this, p.Gep(), QStringLiteral("dsGep"));
    dsHengerek = Forras(this, FSz->Hengerek(), QStringLiteral("dsHengerek"));
    FUi->setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    LayoutControll = new TLayoutControl(this);
    FUi->root->replaceWidget(FUi->pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(FUi->pnlSzerkeszto);
    FUi->cbGep->SetListSource(dsGep);
    FUi->cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    FUi->cbGep->SetListFieldNames(QStringLiteral("nev"));
    FUi->cbHenger->SetListSource(dsHengerek);
    FUi->cbHenger->SetKeyFieldNames(QStringLiteral("meret"));
    FUi->cbHenger->SetListFieldNames(QStringLiteral("neve"));
    QStringList tekmodok;
    for (int i = 1; i <= 8; ++i)
        tekmodok << QStringLiteral("A%1").arg(i);
    FUi->cbTekmod->SetItems(tekmodok << QStringLiteral("??"));
    FUi->rgTekmennytipus->SetItems({{QStringLiteral("Példány:"), 1},
                                    {QStringLiteral("Átmérő (mm):"), 2},
                                    {QStringLiteral("Hossz (m):"), 3}});
    FUi->cbRendelesme->addItems({QStringLiteral("m"), QStringLiteral("db"), QStringLiteral("kg")});
    connect(FUi->cbRendelesme, &QComboBox::activated, this, [this](int i) {
        TDataSet* t = FSz->P().Tag();
        if (t->Active() && !t->IsEmpty() && Mezo(t, "rendelesme")->AsInteger() != i) {
            Szerkesztesbe(t);
            Mezo(t, "rendelesme")->SetAsInteger(i);
        }
    });

    using EgyszeruTagok::JeloloKotes;
    JeloloKotes(this, FUi->cbMontir, dsTag, QStringLiteral("montir"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbMasol, dsTag, QStringLiteral("masol"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbNobeig, dsTag, QStringLiteral("nobeig"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbRaallas, dsTag, QStringLiteral("raallaskell"), Szerkesztesbe);
    JeloloKotes(this, FUi->cbLaminalas, dsTag, QStringLiteral("laminalas"), Szerkesztesbe);

    // A new machine of the part brings its lane gap, extras and cylinders.
    const auto regi = dsTag->OnDataChange;
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* f) {
        if (regi)
            regi(s, f);
        if (f && f->FieldName().compare(QLatin1String("gep"), Qt::CaseInsensitive) == 0) {
            FSz->GepValtozott();
            HibridSzinek();
        }
        Szarmaztatottak();
    };

    connect(FUi->btnFutasprod, &QPushButton::clicked, this, [this] { FSz->FutasprodMasolas(); });
    connect(FUi->btnPalyaszam, &QPushButton::clicked, this, [this] { FSz->PalyaszamMasolas(); });
    FUi->btnTekercsszel->setToolTip(QStringLiteral("Kalkulált minimum"));
    connect(FUi->btnTekercsszel, &QPushButton::clicked, this, [this] { FSz->TekercsszelMasolas(); });
    connect(FUi->btnAnyag, &QPushButton::clicked, this, [this] { FSz->P().AnyagValasztas(0); });
    for (TButton* b : {FUi->btnAuto, FUi->btnAuto1})
        connect(b, &QPushButton::clicked, this, [this] {
            TDataSet* m = dsMunka->DataSet();
            TDataSet* t = FSz->P().Tag();
            if (!m || !m->Active() || Mm(Mezo(m, "meretx")->AsFloat()) == 0 || Mm(Mezo(m, "merety")->AsFloat()) == 0) {
                frmTervixMsgDialog::TervixErrorMessage(Tr(QStringLiteral("Nincs méret!")));
                return;
            }
            MeretKeplet::TKalkMeretek k;
            k.Meretx = Mezo(m, "meretx")->AsFloat();
            k.Merety = Mezo(m, "merety")->AsFloat();
            const MeretKeplet::TKiteritettMeret km = MeretKeplet::GetKiteritettMeret(k, nullptr);
            FSz->GepKereses();
            TDataSet* g = FSz->P().Gep();
            switch (FSz->FormTechKod()) {
            case 40:
                FlxKiloves::HengeresKiloves(t, g, 0, km.X, km.Y);
                break;
            case 42:
                if (FSz->GepKereses() && Mezo(g, "szinenkent")->AsBoolean())
                    FlxKiloves::CimkekozosKiloves(t, g, 0, km.X, km.Y);
                else
                    DFlxKiloves::DigitFlexoKiloves(t, g, km.X, km.Y);
                break;
            case 43:
                FlxKiloves::CimkekozosKiloves(t, g, 0, km.X, km.Y);
                break;
            default:
                break;
            }
        });
    connect(FUi->btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    FUi->btnMegsem->SetModalResult(mrCancel);
    connect(FUi->btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });

    // The ink rows and the laminate layers in their places.
    const auto beilleszt = [](QWidget* Hely, QWidget* Panel) {
        auto* l = new QVBoxLayout(Hely);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Panel);
    };
    SzinPanel = new TFlexoSzinPanel(FormTechKod, FUi->lcSzinekHely);
    beilleszt(FUi->lcSzinekHely, SzinPanel);
    SzinPanel->GepKod = [this] { return Mezo(FSz->P().Tag(), "gep")->AsInteger(); };
    SzinPanel->PartnerKod = [this] { return FSz->Partner(); };
    KasirPanel = new TFlexoKasirPanel(FUi->lcKasirHely);
    beilleszt(FUi->lcKasirHely, KasirPanel);
    KasirPanel->setVisible(
        FlexoKasir::Lathato(GyekDataModule::TechnologiaKapcsolok[37], TervixCommonTools::IsFlexoProgram()));
    KasirPanel->VagottX = [this] { return Mezo(FSz->P().Tag(), "vagottx")->AsFloat(); };
    KasirPanel->OnValtozott = [this] { Szarmaztatottak(); };
    AlakSQL = CreateTervixQuery(this, QStringLiteral("select alak.nev, alak.kep32 from alak where kod=:kod"));
    connect(FUi->btnHengerKereso, &QPushButton::clicked, this, [this] { HengerKeresoClick(); });
    for (TButton* b : {FUi->btnSzerszam, FUi->btnSzerszam1})
        connect(b, &QPushButton::clicked, this, [this] { SzerszamClick(); });
    connect(FUi->btnAlak, &QPushButton::clicked, this, [this] { AlakClick(); });
    connect(FUi->btnAnyag2, &QPushButton::clicked, this, [this] { LaminaloClick(); });

    p.KtgFrameLetrehozas(FUi->ktgHely);
    p.LezartValtozott = [this](bool Lezart) {
        for (QWidget* w : std::initializer_list<QWidget*>{FUi->grpAlap, FUi->grpNyomas, FUi->grpAnyag, FUi->btnOK})
            w->setEnabled(!Lezart);
        for (const char* n : {"lcSzingombok", "lcFLXKasirgombok"})
            if (QWidget* w = findChild<QWidget*>(QLatin1String(n)))
                w->setEnabled(!Lezart);
    };
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
    // The rewinding passes follow the part's cost lines.
    p.KtgFrame()->KtgListaValtozott = [this] { AttekerUjraszamol(); };
    connect(FUi->btnAtteker, &QPushButton::clicked, this, [this] {
        Attekercseles::AttekercselesMegjelenites(FSz->P().TagKod(), FSz->FormTechKod());
    });
    FUi->lcVerzioPld->setVisible(false);
    KontrollBeallitas();
}

TFlexoTagForm::~TFlexoTagForm() = default;

void TFlexoTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FSz->P().SetMunka(Munka);
}

void TFlexoTagForm::TagBetoltes(int Kod)
{
    FSz->P().TagBetoltes(Kod);
    TDataSet* t = FSz->P().Tag();
    if (!t->IsEmpty())
        FUi->cbRendelesme->setCurrentIndex(Mezo(t, "rendelesme")->AsInteger());
    SzinPanel->Megnyitas(Kod);
    // a page builder may have taken the layers away
    if (!KasirPanel->isHidden())
        KasirPanel->Megnyitas(Kod);
    AlakMegnyitas();
    HibridSzinek();
    Szarmaztatottak();
    AttekerUjraszamol();
}

int TFlexoTagForm::AttekerUjraszamol()
{
    return Attekercseles::GombFrissites(FSz->P().TagKod(), FUi->btnAtteker);
}

double TFlexoTagForm::TarsitottMikron() const
{
    return KasirPanel->TarsitottMikron();
}

void TFlexoTagForm::SzerszamokFrissitese()
{
    TKtgListaFrame* k = FSz->P().KtgFrame();
    TKtgListaAdatok* a = k ? k->Adatok() : nullptr;
    if (!a)
        return;
    if (a->TagStanc()->Active())
        a->SzerszamMegnyitas(true);
    if (a->OnSzerszamValtozott)
        a->OnSzerszamValtozott();
}

void TFlexoTagForm::HengerKeresoClick()
{
    FSz->HengerKereses();
    // "Szerszámok" of the picker may have linked a tool even when cancelled
    SzerszamokFrissitese();
}

void TFlexoTagForm::SzerszamClick()
{
    bool alak = false;
    if (!FSz->SzerszamValasztas(&alak))
        return;
    if (alak)
        AlakMegnyitas();
    SzerszamokFrissitese();
}

void TFlexoTagForm::AlakClick()
{
    TDataSet* t = FSz->P().Tag();
    if (!KtgListaAdatok::AlakValasztasProc || !t->Active() || t->IsEmpty())
        return;
    int kod = Mezo(t, "alakkod")->AsInteger();
    if (!KtgListaAdatok::AlakValasztasProc(kod))
        return;
    Szerkesztesbe(t);
    Mezo(t, "alakkod")->SetAsInteger(kod);
    AlakMegnyitas();
}

void TFlexoTagForm::AlakMegnyitas()
{
    TDataSet* t = FSz->P().Tag();
    const int kod = t->Active() && !t->IsEmpty() ? Mezo(t, "alakkod")->AsInteger() : 0;
    TervixQuery::ReopenByParam(AlakSQL, QStringLiteral("kod"), kod, true);
    const bool van = !AlakSQL->IsEmpty();
    FUi->lblAlak->setText(van ? Mezo(AlakSQL, "nev")->AsString() : QString());
    QImage kep;
    if (van)
        kep.loadFromData(Mezo(AlakSQL, "kep32")->AsBytes());
    FUi->imgAlak->setPixmap(kep.isNull() ? QPixmap() : QPixmap::fromImage(kep));
}

void TFlexoTagForm::LaminaloClick()
{
    TDataSet* t = FSz->P().Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    Szerkesztesbe(t);
    SetFlxPap::SetFlxPapValasztas(t, Mezo(t, "papirnev2")->AsString().isEmpty(), QStringLiteral("2"), sfmLaminalo);
}

void TFlexoTagForm::HibridSzinek()
{
    if (!TNyomdaProfil::Aktualis().FlexoHibridSzinek())
        return;
    const bool hibrid = FSz->HibridGep();
    FUi->lcSzin->setVisible(!hibrid);
    FUi->lcHibrid->setVisible(hibrid);
}

void TFlexoTagForm::Szarmaztatottak()
{
    TDataSet* t = FSz->P().Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    const FlexoGeometria::TFlexoSzarmaztatott d = FSz->Szarmaztatott();
    FUi->lblGap->setText(QLocale().toString(d.Gap, 'f', 3));
    FUi->lblFutasprod->setText(QString::number(d.Futasprod));
    FUi->lblPalyaszam->setText(QString::number(d.Palyaszam));
    FUi->lblTekercsszel->setText(QString::number(d.Tekercsszel));
    const int palyak = FSz->FormTechKod() == 42 ? Mezo(t, "maxoldal")->AsInteger()
                                                : static_cast<int>(Mezo(t, "palya")->AsFloat());
    const FlexoTagSzerkeszto::TFigyelmeztetesek f = FlexoTagSzerkeszto::Figyelmeztetesek(
        Mezo(t, "palya")->AsFloat(), Mezo(t, "prody")->AsFloat(), Mezo(t, "vagottx")->AsFloat(), d.Tekercsszel,
        palyak, Mezo(t, "tekmennypalya")->AsInteger(), d.Gap, TervixCommonTools::IsFlexoProgram());
    // Light red 8421631 and pink $CDCAFF of the house colours.
    const QColor piros(0xFF, 0x80, 0x80), rozsaszin(0xFF, 0xCA, 0xCD);
    FUi->edPalya->SetStyleColor(f.Palya ? piros : QColor());
    FUi->edProdY->SetStyleColor(f.Prody ? piros : QColor());
    FUi->edVagottx->SetStyleColor(f.Vagottx ? piros : QColor());
    FUi->edTekmennypalya->SetStyleColor(f.Tekmennypalya ? piros : QColor());
    const QColor gap = f.Gap == FlexoTagSzerkeszto::TSzin::Piros       ? piros
                       : f.Gap == FlexoTagSzerkeszto::TSzin::Rozsaszin ? rozsaszin
                                                                        : QColor();
    FUi->lblGap->setStyleSheet(gap.isValid() ? QStringLiteral("background-color: %1").arg(gap.name()) : QString());
}

void TFlexoTagForm::KontrollBeallitas()
{
    const FlexoTagSzerkeszto::TKontrollok k = FlexoTagSzerkeszto::KontrollBeallitas(
        FSz->FormTechKod(), TNyomdaProfil::Aktualis(), TervixCommonTools::IsFlexoProgram());
    for (auto it = k.Lathato.cbegin(); it != k.Lathato.cend(); ++it)
        if (QWidget* w = findChild<QWidget*>(it.key()))
            w->setVisible(it.value());
    FUi->lblCimkekoz->setText(k.CimkekozFelirat);
    FUi->lblVerzioPld->setText(k.VerzioPldFelirat);
    FUi->lblTekmennyiseg->setText(k.TekMennyisegFelirat);
    if (k.VerzioPldRendelt) {
        FUi->edVerzioPld->DataBinding()->SetDataSource(dsTag);
        FUi->edVerzioPld->DataBinding()->SetDataField(QStringLiteral("rendelt"));
    }
    FSz->P().GepMegnyitas(true);
}

bool TFlexoTagForm::OkClick()
{
    return FSz->P().OkEllenorzes().Rendben;
}

TMentesEredmeny TFlexoTagForm::SzamolClick()
{
    TTagSzerkesztoAlap& p = FSz->P();
    TDataSet* t = p.Tag();
    Szerkesztesbe(t);
    if (FSz->FormTechKod() == 45) {
        Mezo(t, "merety")->SetAsFloat(1000);
        Mezo(t, "oldal")->SetAsInteger(2);
    }
    TDataSet* m = dsMunka->DataSet();
    if (FSz->FormTechKod() == 45 && m && m->Active() && !m->IsEmpty()) {
        Szerkesztesbe(m);
        {
            Mezo(m, "pld")->SetAsFloat(Mezo(t, "rendelt")->AsFloat());
            Mezo(m, "meretx")->SetAsFloat(Mezo(t, "meretx")->AsFloat());
            Mezo(m, "merety")->SetAsFloat(Mezo(t, "merety")->AsFloat());
        }
        m->Post();
    }
    TMentesEredmeny e = p.Szamolas();
    if (!e.Hibak.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(Tr(e.Hibak.join(QLatin1Char('\n'))));
    return e;
}

void TFlexoTagForm::SetElemLathato(const QString& Elem, bool Lathato)
{
    if (Elem == QLatin1String("lcBtnOk"))
        FUi->btnOK->setVisible(Lathato);
    else if (Elem == QLatin1String("lcBtnMegsem"))
        FUi->btnMegsem->setVisible(Lathato);
    else if (QWidget* w = findChild<QWidget*>(Elem))
        w->setVisible(Lathato);
}

bool TFlexoTagForm::MentesClick()
{
    TTagSzerkesztoAlap& p = FSz->P();
    QString u;
    if (!FSz->Bezarhato(u) && !frmTervixMsgDialog::TervixQuestion(Tr(u + QStringLiteral(" Elmenti a tagot?"))))
        return false;
    p.Iras();
    p.SetLezart(true);
    TDataSet* m = dsMunka->DataSet();
    TDataSet* t = p.Tag();
    if (m && m->Active() && !m->IsEmpty()) {
        if (FSz->FormTechKod() == 40 && Mezo(m, "pld")->AsInteger() != Mezo(t, "db")->AsInteger()) {
            Szerkesztesbe(m);
            Mezo(m, "pld")->SetAsFloat(Mezo(t, "db")->AsInteger());
        }
        if (m->State() != dsBrowse)
            m->Post();
    }
    if (FTagElmentve)
        FTagElmentve(this);
    return true;
}

void TFlexoTagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FSz->P().SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
}
