/*
 * Runs the editor of a roll part, both as a window of its own and as a page embedded in the
 * calculation editor. Rule functions without widgets decide what is visible, what is coloured and
 * what may be saved; the presenter holds the part, its queries and the check table; the form binds
 * them to controls. A load runs the presenter's Betoltve and then the form's BetoltesUtan. A field
 * change arrives through dsTag, passes Frissites and ends in Szarmaztatottak, which shows the
 * derived figures again. Saving goes through SzamolClick, which also costs the part, or through
 * OkClick and MentesClick.
 */
#include "costing/parts/flexotagform.h"

#include "costing/editor/kalklap.h"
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
#include "costing/parts/flxkiteritett.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/meretkeplet.h"
#include "costing/parts/partnerteknyom.h"
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QResizeEvent>
#include <QTabWidget>
#include <QBoxLayout>
#include <QEvent>
#include <QVBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "hooks/productionhooks.h"
#include "hooks/quoteshooks.h"

using TagSzerkeszto::AblakosRegisztralas;
using TagSzerkeszto::Kerdes;
using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TOkSzabaly;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

namespace {

using TervixRovid::Tr;

// Call this before writing a field. A dataset already in edit or insert is left as it is, so
// changes waiting in the row are kept and a new row is not turned into an edit.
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
    // Cuts towards zero, so 330.9 counts as 330. Width limits are therefore compared in whole
    // millimetres, and a fraction above a machine's limit does not raise a warning.
    return static_cast<int>(std::trunc(v));
}

// A value list for a lookup combo: codes (Kod of KodTipus) and their texts.
TClientDataSet* ErtekLista(QObject* Owner, TFieldType KodTipus, const QList<std::pair<QVariant, QString>>& Ertekek)
{
    // The list belongs to Owner and lives as long as it does. String codes are limited to 5
    // characters and texts to 40, so a longer entry needs a larger field here first.
    auto* d = new TClientDataSet(Owner);
    d->FieldDefs().Add(QStringLiteral("kod"), KodTipus, KodTipus == ftString ? 5 : 0);
    d->FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    d->CreateDataSet();
    for (const auto& [kod, nev] : Ertekek) {
        d->Append();
        d->FieldByName(QStringLiteral("kod"))->SetAsVariant(kod);
        d->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
        d->Post();
    }
    d->First();
    return d;
}

void ListaKotes(TcxLookupComboBox* Combo, TDataSource* Lista, const QString& Kulcs, const QString& Nev)
{
    Combo->SetListSource(Lista);
    Combo->SetKeyFieldNames(Kulcs);
    Combo->SetListFieldNames(Nev);
}

// The technology's defaults go in first and the partner's winding data second, so whatever the
// partner's data sets is what remains in the part.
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

// Code 63 builds the converting frame with its own extras table, and other codes build the roll
// finishing one. With a Hely the frame is put in that widget's layout, which is created if there
// is none; without one the frame comes back without a parent and the caller must place it and take
// care of its lifetime.
TdmTekFelGep* TekFelGepKeretLetrehozas(int Techkod, QWidget* Hely)
{
    const bool konf = Techkod == 63;
    auto* k = new TdmTekFelGep(Techkod, konf ? QStringLiteral("flxextrakonf") : QStringLiteral("flxextra"),
                               konf ? QStringLiteral("Konfekcionálás") : QStringLiteral("Tekercses feldolgozás"), Hely);
    if (Hely) {
        auto* lay = Hely->layout() ? Hely->layout() : new QVBoxLayout(Hely);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(k);
    }
    return k;
}

}  // namespace FlexoTag

namespace FlexoTagSzerkeszto {

// Returns names and captions without touching a widget, so the rules can be read and checked on
// their own. An item that is not in the map keeps the visibility it had. The form's method of the
// same name applies the result.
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
    // This entry exists only for film and only turns the item on. For the other technologies the
    // map says nothing, so what the form's constructor or the page builder chose stays in force.
    if (T == 45)
        l[QStringLiteral("lcVerzioPld")] = true;
    l[QStringLiteral("lcLaminalas")] = !FlexoProgram && !P.Csomagolo() && !P.FlexoLaminalasNelkul();
    k.CimkekozFelirat = in({45, 46}) ? QStringLiteral("Gap (mm):") : QStringLiteral("Címkeköz (mm):");
    k.VerzioPldRendelt = T == 45;
    k.VerzioPldFelirat = T == 45 ? QStringLiteral("Mennyiség (m):") : QStringLiteral("Példányszám:");
    k.TekMennyisegFelirat = T == 45 ? QStringLiteral("Kiszerelt m:") : QStringLiteral("Db/ív:");
    return k;
}

// Depends on the installation alone, not on the part, which is why the form applies it once, in
// its constructor. A TekFelTechKod of 0 means that no finishing frame is built; 63 and 62 choose
// which one it is.
TLetrehozasElemek LetrehozasBeallitas(const TNyomdaProfil& P, bool FlexoProgram)
{
    TLetrehozasElemek e;
    auto& l = e.Lathato;
    const bool tekfel = P.Technologia(33);
    l[QStringLiteral("lcTekfel")] = tekfel;
    e.TekFelTechKod = !tekfel ? 0 : (FlexoProgram || P.Csomagolo()) ? 63 : 62;
    const bool termek = P.Technologia(38) || P.Csomagolo();
    for (const char* n : {"lcP1", "lcp2", "lcTermekCombo", "lcKiteritett", "lcFutasban", "lcMerolegesen"})
        l[QLatin1String(n)] = termek;
    for (const char* n : {"lcTukor", "lcAnyatekercs"})
        l[QLatin1String(n)] = P.Technologia(38);
    // The position in this list is the code stored in tag_kiszertipus: 0 in rolls, 1 cut or
    // converted, 2 in sheets. KiszerelesBeallitas tests these same numbers, so reordering the
    // texts would change the meaning of saved parts.
    e.KiszerelesTipusok = {QStringLiteral("Tekercsben"),
                           termek ? QStringLiteral("Konfekcionálva") : QStringLiteral("Darabolva"),
                           QStringLiteral("Ívben")};
    return e;
}

// Rolls (0) show the core fields and the quantity kinds, type 1 swaps the quantity for the welding
// field, and sheets (2) keep the quantity with its plain caption. Type 0, for example, shows
// lcKiszerelesmennyiseg but hides lcHegesztes.
TKiszerelesElemek KiszerelesBeallitas(int Kiszertipus)
{
    TKiszerelesElemek e;
    auto& l = e.Lathato;
    const bool tekercs = Kiszertipus == 0;
    for (const char* n : {"lcDudaParameter", "lcDudaKiszereles", "lctekmennytipus"})
        l[QLatin1String(n)] = tekercs;
    l[QStringLiteral("lcKiszerelesmennyiseg")] = Kiszertipus != 1;
    l[QStringLiteral("lcHegesztes")] = Kiszertipus == 1;
    e.TekmennyisegFelirat = Kiszertipus == 2;
    return e;
}

QString VerzioCimMennyisegbol(double Rendelt)
{
    return FormatFloat(QStringLiteral("#,##0"), Rendelt) + QStringLiteral(" pld");
}

// The meaning of maxoldal depends on the technology. In 42 it is the lane count the user edits,
// and palya is filled from it; elsewhere it is derived as lanes times rows times two sides, so 4
// lanes and 3 rows store 24. In 42 the piece count is also taken from the job and marked as given
// by fixpld.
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

// Only compares numbers; the form turns the flags into colours. The roll width warns when it is
// below the calculated minimum, and the delivery lanes warn when they do not divide the printed
// ones: 12 lanes with 5 per roll leave 2 over, with 4 per roll none.
TFigyelmeztetesek Figyelmeztetesek(double Palya, double Prody, double Vagottx, int Tekercsszel, int PalyaSzam,
                                   int Tekmennypalya, double Gap, bool FlexoProgram)
{
    TFigyelmeztetesek f;
    f.Palya = !(Palya > 0);
    f.Prody = !(Prody > 0);
    f.Vagottx = Vagottx < Tekercsszel;
    // No delivery lanes given: nothing to divide by.
    f.Tekmennypalya = Tekmennypalya != 0 && PalyaSzam % Tekmennypalya != 0;
    // In the flexo edition any gap other than 0 is pink. Elsewhere a negative gap is red, a gap
    // from 0 up to but not including 1 is pink, and 1 or more is normal: 0.5 is pink, -0.1 red.
    if (FlexoProgram)
        f.Gap = Gap != 0 ? TSzin::Rozsaszin : TSzin::Normal;
    else
        f.Gap = Gap < 0 ? TSzin::Piros : Gap < 1 ? TSzin::Rozsaszin : TSzin::Normal;
    return f;
}

// Side by side is for installations without switch 38. With it the height decides: 750 stacks the
// two tables, 749 puts them on tabs.
TTablazatElrendezes TablazatElrendezes(bool Kapcsolo38, int LayoutMagassag)
{
    if (!Kapcsolo38)
        return TTablazatElrendezes::EgymasMellett;
    return LayoutMagassag > 749 ? TTablazatElrendezes::EgymasAlatt : TTablazatElrendezes::Fulek;
}

// Returns false with the text of a broken rule, or true with an empty text. A false result does
// not forbid saving: both callers, the OK rule and MentesClick, use the text as the start of a
// question the user may accept.
bool Bezarhato(TDataSet* Tag, TDataSet* Gep, int FormTechKod, QString& Uzenet)
{
    // Without a machine both limits are 0, which switches off the width rules below, since each of
    // them asks for a positive limit. The cylinder rule of technology 40 does not need a machine
    // and still applies.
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
    // The first rule that holds supplies the text, so the order of the table is the order of
    // importance and a second problem shows up only after the first has been dealt with.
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
    // Each extra of a machine appears as its code between two x characters, joined by commas. The
    // markers keep codes apart in a text search: x1x does not occur in x12x. The left join keeps
    // machines that have no extras; their list is null.
    l.GepSQL = QStringLiteral(
        "select gep.*, STRING_AGG('x' || CAST(flxgepktg.extrakod AS VARCHAR(5)) || 'x', ',') AS extralista "
        "from gep left join flxgepktg on flxgepktg.gep=gep.kod where techkod=:techkod GROUP BY gep.kod "
        "order by gep.kod");
    // A question mark in papirnev stands for a part whose material has not been picked yet, and
    // the picker is told so. Cancelling the picker leaves the part's width alone.
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int) {
        TDataSet* t = P.Tag();
        const bool uj = Mezo(t, "papirnev")->AsString() == QLatin1String("?");
        if (!SetFlxPap::SetFlxPapValasztas(t, uj, QString(), sfmAnyag))
            return TValasztasEredmeny::Megsem;
        // Unless the part is cut from a mother roll, the material is as wide as the printed roll,
        // so papirx follows vagottx after each pick.
        if (Mezo(t, "tag_anyatekercs")->AsInteger() == 0)
            Mezo(t, "papirx")->SetAsFloat(Mezo(t, "vagottx")->AsFloat());
        return TValasztasEredmeny::OK;
    };
    return l;
}

// Fills the editor description with hooks that call back into this object, and then builds FP from
// it. The hooks reach the part through FP, so none of them may run before that assignment is done.
TFlexoTagPresenter::TFlexoTagPresenter(int FormTechKod, QObject* Owner)
    : FFormTechKod(FormTechKod), FExtrak(QStringLiteral("flxextra"))
{
    TTagSzerkesztoLeiras l = FlexoLeiras(FormTechKod);
    // The machine's lane gap and run come first and the technology's defaults last, so a default
    // that sets the same field wins. Only 40 starts its ordered quantity from the job. Technology
    // 42 falls to the default branch and gets just the machine values and the two sides.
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
    // The extras are loaded before SetGepExtrak narrows them to the machine. Of the last three
    // calls EllenorFeltoltes must come first, because it empties the check table into which the
    // other two put the cliché row and the tool rows.
    l.Betoltve = [this](TTagSzerkesztoAlap& P) {
        FExtrak.Betoltes(P.TagKod());
        SetGepExtrak();
        if (FTekFelGep) {
            const std::optional<MeretKeplet::TTermekTipus> tt = TermekTipus();
            FTekFelGep->SetTekfelgep(P.TagKod(), tt ? tt->Kod : 0);
        }
        EllenorFeltoltes();
        SetKliseEdit();
        SzerszamokEllenorre();
    };
    l.TagMentes = [this](TTagSzerkesztoAlap& P) { FlexoTagSzerkeszto::TagMentes(P.Tag(), MunkaPld(), FFormTechKod); };
    l.MentesElott = [this](TTagSzerkesztoAlap&) {
        FExtrak.SaveExtrak();
        if (FTekFelGep)
            FTekFelGep->SaveExtrak();
    };
    // The condition is true when the check finds a problem. The text depends on which rule failed,
    // so it cannot be given here as a constant; the function below runs the check again and builds
    // the question from its message.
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
    // Called without an owner, the presenter makes one for itself, so the editor and the queries
    // below still have a parent that frees them together with the presenter.
    if (!Owner) {
        FSajatOwner = std::make_unique<QObject>();
        Owner = FSajatOwner.get();
    }
    FP = std::make_unique<TTagSzerkesztoAlap>(std::move(l), Owner);
    // The shown name falls back to the size when nev is null or empty, so a cylinder of 80 without
    // a name reads "80 mm". The key is filled in and the query opened by SetGepExtrak, not here.
    FHengerek = CreateTervixQuery(Owner,
                                  QStringLiteral("select hengerek.*, CASE WHEN COALESCE(nev, '') = '' THEN "
                                                 "CAST(meret AS VARCHAR(50)) || ' mm' ELSE nev END AS neve "
                                                 "from hengerek where gep=:kod order by meret"),
                                  false);
    // A tool linked to the part more than once is listed once, thanks to distinct. The query stays
    // closed until SzerszamokEllenorre gives it the part.
    FSzerszamok = CreateTervixQuery(
        Owner,
        QStringLiteral("select distinct stanca.kod, stanca.nev, stanca.x, stanca.y, stanca.sta_palya, "
                       "stanca.sta_palyakoz, stanca.sta_lemezy, stanca.sta_prody from stanca inner join tagstanc on "
                       "tagstanc.szerszam=stanca.kod where tagstanc.tag=:tag order by stanca.kod"),
        false);
    FKliseset = CreateTervixQuery(Owner, QStringLiteral("select * from kliseset where kset_kod=:kod"), false);
    // The check table lives in memory only. Its rows are told apart by tipus: one "kalk" row with
    // the part's own figures, one "klise" row for the cliché set and a "szerszam" row for each
    // tool.
    FEllenor = std::make_unique<TClientDataSet>();
    for (const auto& [nev, tipus, meret] :
         {std::tuple{"tipus", ftString, 10}, {"x", ftFloat, 0}, {"y", ftFloat, 0}, {"palya", ftInteger, 0},
          {"palyakoz", ftFloat, 0}, {"gap", ftFloat, 0}, {"nev", ftString, 50}})
        FEllenor->FieldDefs().Add(QLatin1String(nev), tipus, meret);
    FEllenor->CreateDataSet();
}

TFlexoTagPresenter::~TFlexoTagPresenter() = default;

// Puts the machine dataset on the part's machine and says whether that worked. It is false for no
// part, no machine or an unknown code, and then the current row of Gep() belongs to some other
// machine. Code that reads Gep() therefore calls this first and looks at the result.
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

// With no machine the cylinder query is opened with -1 as the key, so the combo is bound to an
// open list and does not go on showing the cylinders of the machine chosen before.
void TFlexoTagPresenter::SetGepExtrak()
{
    const bool van = GepKereses();
    FExtrak.GepBeallitas(van ? Mezo(FP->Gep(), "extralista")->AsString() : QString());
    FHengerek->Close();
    FHengerek->ParamByName(QStringLiteral("kod"))->SetAsInteger(van ? Mezo(FP->Gep(), "kod")->AsInteger() : -1);
    FHengerek->Open();
}

// Only the lane gap is taken over from the new machine; the run copied for a new part stays. If
// the machine is not found, the part is not changed, but the extras and cylinders are still reset.
void TFlexoTagPresenter::GepValtozott()
{
    if (GepKereses()) {
        Szerkesztesbe(FP->Tag());
        Mezo(FP->Tag(), "palyakoz")->SetAsFloat(Mezo(FP->Gep(), "palyakoz")->AsFloat());
    }
    SetGepExtrak();
}

// Prefers the job row that is open in the editor, so a quantity typed but not yet saved already
// counts. That holds only if the row is the part's own job; otherwise the stored value is read,
// and a missing job gives 0.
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

// Collects all that the geometry needs into one plain record, so the calculation itself touches no
// dataset. Machine values are 0 when no machine is found. Lanes and rows are cut to whole numbers,
// so 3.9 lanes count as 3.
FlexoGeometria::TFlexoTagAdatok TFlexoTagPresenter::Adatok()
{
    TDataSet* t = FP->Tag();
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
    // The row's techkod and the form's own technology are passed separately: this flag says which
    // editor is open, whatever the row holds.
    a.Szerkeszto42 = FFormTechKod == 42;
    a.Rendelesme = Mezo(t, "rendelesme")->AsInteger();
    a.Rendelt = sz("rendelt");
    a.Db = sz("db");
    a.Pld = MunkaPld();
    return a;
}

FlexoGeometria::TFlexoSzarmaztatott TFlexoTagPresenter::Szarmaztatott()
{
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty())
        return {};
    return FlexoGeometria::Szarmaztatott(Adatok());
}

// The piece count is a 64-bit number, but the roll calculation takes an int. Clamping turns
// 3000000000 into 2147483647 and a negative count into 0, where a bare cast would give an
// unrelated number.
GyekDataModule::TTekercsMennyisegek TFlexoTagPresenter::TekercsAdatok()
{
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty())
        return {};
    const qint64 db = Szarmaztatott().Darab;
    const int darab = static_cast<int>(std::clamp<qint64>(db, 0, std::numeric_limits<int>::max()));
    return GyekDataModule::TekercsMennyisegek(t, darab, TarsitottMikron, GetGyekData()->Dudak);
}

namespace {

FlexoGeometria::TKliseTag KliseTag(TDataSet* t, int FormTechKod)
{
    FlexoGeometria::TKliseTag k;
    // In technology 42 the lanes are kept in maxoldal, elsewhere in palya. Everything that
    // compares lanes has to make this same choice.
    k.Palya = FormTechKod == 42 ? Mezo(t, "maxoldal")->AsInteger() : static_cast<int>(Mezo(t, "palya")->AsFloat());
    k.Henger = Mezo(t, "henger")->AsFloat();
    k.Meretx = Mezo(t, "meretx")->AsFloat();
    k.Merety = Mezo(t, "merety")->AsFloat();
    k.Prody = static_cast<int>(Mezo(t, "prody")->AsFloat());
    k.Palyakoz = Mezo(t, "palyakoz")->AsFloat();
    return k;
}

// The caller must have put the dataset into edit or append and must post it afterwards; this only
// fills the row.
void SorIras(TDataSet* d, const FlexoGeometria::TEllenorSor& s)
{
    Mezo(d, "tipus")->SetAsString(s.Tipus);
    Mezo(d, "x")->SetAsFloat(s.X);
    Mezo(d, "y")->SetAsFloat(s.Y);
    Mezo(d, "palya")->SetAsInteger(s.Palya);
    Mezo(d, "palyakoz")->SetAsFloat(s.Palyakoz);
    Mezo(d, "gap")->SetAsFloat(s.Gap);
    Mezo(d, "nev")->SetAsString(s.Nev);
}

}  // namespace

// Empties the whole table and leaves one calculated row, or none without a part. The cliché and
// tool rows are gone after this and have to be added again by their own methods.
void TFlexoTagPresenter::EllenorFeltoltes()
{
    TClientDataSet* d = FEllenor.get();
    d->EmptyDataSet();
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    d->Append();
    SorIras(d, FlexoGeometria::KalkSor(KliseTag(t, FFormTechKod), Szarmaztatott().Gap));
    d->Post();
}

// Runs after every recalculation, so it writes only when a figure really differs and the grid is
// not disturbed by each keystroke. It needs the row that EllenorFeltoltes made and does nothing
// without it. The search leaves the table standing on that row.
void TFlexoTagPresenter::CheckEllenor()
{
    TClientDataSet* d = FEllenor.get();
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty() || !d->Locate(QStringLiteral("tipus"), QStringLiteral("kalk")))
        return;
    const FlexoGeometria::TEllenorSor s = FlexoGeometria::KalkSor(KliseTag(t, FFormTechKod), Szarmaztatott().Gap);
    if (Mezo(d, "x")->AsFloat() != s.X || Mezo(d, "y")->AsFloat() != s.Y || Mezo(d, "palya")->AsInteger() != s.Palya
        || Mezo(d, "palyakoz")->AsFloat() != s.Palyakoz || Mezo(d, "gap")->AsFloat() != s.Gap) {
        d->Edit();
        SorIras(d, s);
        d->Post();
    }
}

void TFlexoTagPresenter::SzerszamokEllenorre()
{
    TClientDataSet* d = FEllenor.get();
    d->First();
    // Delete already moves on to the following row, so Next is called only for rows that stay.
    // Stepping after a deletion as well would skip every second tool.
    while (!d->Eof()) {
        if (Mezo(d, "tipus")->AsString() == QLatin1String("szerszam"))
            d->Delete();
        else
            d->Next();
    }
    FSzerszamok->Close();
    FSzerszamok->ParamByName(QStringLiteral("tag"))->SetAsInteger(FP->TagKod());
    FSzerszamok->Open();
    for (FSzerszamok->First(); !FSzerszamok->Eof(); FSzerszamok->Next()) {
        const auto sz = [this](const char* n) { return Mezo(FSzerszamok, n)->AsFloat(); };
        FlexoGeometria::TSzerszam s;
        s.Kod = Mezo(FSzerszamok, "kod")->AsInteger();
        s.Nev = Mezo(FSzerszamok, "nev")->AsString();
        s.X = sz("x");
        s.Y = sz("y");
        s.Palya = Mezo(FSzerszamok, "sta_palya")->AsInteger();
        s.Palyakoz = sz("sta_palyakoz");
        s.LemezY = sz("sta_lemezy");
        s.ProdY = Mezo(FSzerszamok, "sta_prody")->AsInteger();
        d->Append();
        SorIras(d, FlexoGeometria::SzerszamSor(s));
        d->Post();
    }
    d->First();
}

// Reads the set afresh on each call, so changes made in the set's own editor are seen. An empty
// result means that the code no longer exists, which SetKliseEdit reports differently from a part
// without a set.
std::optional<FlexoGeometria::TKliseset> TFlexoTagPresenter::Kliseset(int Kod)
{
    FKliseset->Close();
    FKliseset->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    FKliseset->Open();
    if (FKliseset->IsEmpty())
        return std::nullopt;
    const auto sz = [this](const char* n) { return Mezo(FKliseset, n)->AsFloat(); };
    FlexoGeometria::TKliseset k;
    k.Nev = Mezo(FKliseset, "kset_nev")->AsString();
    k.X = sz("kset_x");
    k.Y = sz("kset_y");
    k.Palya = Mezo(FKliseset, "kset_palya")->AsInteger();
    k.Palyakoz = sz("kset_palyakoz");
    k.Prod = Mezo(FKliseset, "kset_prod")->AsInteger();
    k.KliseY = sz("kset_klisey");
    return k;
}

// Three cases: no set clears the text and the figures, a known set fills the row and is compared
// with the part, and an unknown code shows a message in the edit but leaves the figures of the row
// alone. Technologies other than 40 have no cliché row.
void TFlexoTagPresenter::SetKliseEdit()
{
    TDataSet* t = FP->Tag();
    if (FFormTechKod != 40 || !t->Active() || t->IsEmpty())
        return;
    TClientDataSet* d = FEllenor.get();
    const int kod = Mezo(t, "tag_klisesetkod")->AsInteger();
    const std::optional<FlexoGeometria::TKliseset> set = kod > 0 ? Kliseset(kod) : std::nullopt;
    if (d->Locate(QStringLiteral("tipus"), QStringLiteral("klise")))
        d->Edit();
    else {
        d->Append();
        Mezo(d, "tipus")->SetAsString(QStringLiteral("klise"));
    }
    QString kulonbseg;
    bool elter = false;
    if (kod > 0 && !set) {
        // The row keeps what it showed.
        FKliseSzoveg = QStringLiteral("Ismeretlen garnitúra!");
    } else {
        FKliseSzoveg = set ? set->Nev : QString();
        SorIras(d, FlexoGeometria::KliseSor(set));
        elter = set && FlexoGeometria::CheckKlise(KliseTag(t, FFormTechKod), *set, kulonbseg);
    }
    // The row is posted before the message appears, so the table is not left in the middle of an
    // edit while the box waits for the user.
    d->Post();
    if (elter)
        frmTervixMsgDialog::TervixErrorMessage(Tr(FlexoGeometria::KliseElteresUzenet(kulonbseg)));
}

// Info only looks at the set and so works on a closed part as well; the other buttons stop at the
// Lezart test. Each of them ends in SetKliseEdit, even after a cancelled picker, since the set may
// have been changed there. A hook that is not installed counts as cancelled.
void TFlexoTagPresenter::KliseGomb(int Gomb)
{
    TDataSet* t = FP->Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    const int kod = Mezo(t, "tag_klisesetkod")->AsInteger();
    if (Gomb == kgInfo) {
        if (kod > 0 && ProductionHooks.KlisesetMegtekintesProc)
            ProductionHooks.KlisesetMegtekintesProc(kod);
        return;
    }
    if (FP->Lezart())
        return;
    switch (Gomb) {
    case kgUj: {
        int uj = 0;
        const int partner = TervixCommonTools::MunkaPartnerKod(Mezo(t, "munka")->AsInteger());
        if (ProductionHooks.UjKlisesetProc && ProductionHooks.UjKlisesetProc(uj, partner, t)) {
            Szerkesztesbe(t);
            Mezo(t, "tag_klisesetkod")->SetAsInteger(uj);
        }
        break;
    }
    case kgKivalaszt: {
        int uj = kod;
        if (!ProductionHooks.KlisesetValasztasProc || !ProductionHooks.KlisesetValasztasProc(uj, t))
            break;
        Szerkesztesbe(t);
        // The set is stored before the question is asked. Answering no keeps the set together with
        // the part's own sizes, and SetKliseEdit then reports the difference; answering yes copies
        // the five sizes so that both agree.
        Mezo(t, "tag_klisesetkod")->SetAsInteger(uj);
        const std::optional<FlexoGeometria::TKliseset> set = Kliseset(uj);
        QString kulonbseg;
        if (set && FlexoGeometria::CheckKlise(KliseTag(t, FFormTechKod), *set, kulonbseg)
            && frmTervixMsgDialog::TervixQuestion(Tr(FlexoGeometria::KliseAtvetelKerdes(kulonbseg)))) {
            Mezo(t, "palya")->SetAsFloat(set->Palya);
            Mezo(t, "meretx")->SetAsFloat(set->X);
            Mezo(t, "merety")->SetAsFloat(set->Y);
            Mezo(t, "prody")->SetAsFloat(set->Prod);
            Mezo(t, "palyakoz")->SetAsFloat(set->Palyakoz);
        }
        break;
    }
    case kgTorles:
        Szerkesztesbe(t);
        Mezo(t, "tag_klisesetkod")->SetAsInteger(0);
        break;
    default:
        return;
    }
    SetKliseEdit();
}

// Gives nothing when the installation has no product types, no job is open or the job's type is
// unknown. The type is read from the current row of the shared list, so this also moves that
// list's cursor.
std::optional<MeretKeplet::TTermekTipus> TFlexoTagPresenter::TermekTipus() const
{
    TDataSet* m = FP->Munka();
    if (!TermekTipusok || !m || !m->Active() || m->IsEmpty())
        return std::nullopt;
    TTervixQuery* l = GyekDataModule::TermekTipusLista();
    if (!l || !l->Locate(QStringLiteral("tertip_kod"), Mezo(m, "mun_termektipus")->AsInteger()))
        return std::nullopt;
    return MeretKeplet::TermekTipusSorbol(l);
}

// Turns the flat size of the product by a quarter when it runs along the web: a flat size of 200
// by 300 gives meretx 300 and merety 200 with Futasban, and 200 by 300 without it. A missing
// product type is passed on as null.
void TFlexoTagPresenter::IranyGomb(bool Futasban)
{
    TDataSet* m = FP->Munka();
    if (!m || !m->Active() || m->IsEmpty())
        return;
    const MeretKeplet::TKalkMeretek k{Mezo(m, "meretx")->AsFloat(), Mezo(m, "merety")->AsFloat(),
                                      Mezo(m, "meretz")->AsFloat(), Mezo(m, "mun_meretz2")->AsFloat()};
    const std::optional<MeretKeplet::TTermekTipus> tt = TermekTipus();
    const MeretKeplet::TKiteritettMeret km = MeretKeplet::GetKiteritettMeret(k, tt ? &*tt : nullptr);
    TDataSet* t = FP->Tag();
    Szerkesztesbe(t);
    Mezo(t, "meretx")->SetAsFloat(Futasban ? km.Y : km.X);
    Mezo(t, "merety")->SetAsFloat(Futasban ? km.X : km.Y);
}

void TFlexoTagPresenter::PartnerBeallitas()
{
    TDataSet* t = FP->Tag();
    Szerkesztesbe(t);
    PartnerTekNyom::PartnerTekNyomBeallitas(TervixCommonTools::MunkaPartnerKod(Mezo(t, "munka")->AsInteger()), t);
}

// The suggestion is read before the part is touched, because writing the field sets off a new
// calculation. The target is the field in which the technology keeps its lanes.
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

// The profile is asked first, so the machine dataset is not moved in installations that do not use
// hybrid colours.
bool TFlexoTagPresenter::HibridGep()
{
    return TNyomdaProfil::Aktualis().FlexoHibridSzinek() && GepKereses() &&
           Mezo(FP->Gep(), "kgep_hibrid")->AsBoolean();
}

// Rows and cylinder come from the same pick and are written together, as one does not fit without
// the other. When the picker is cancelled neither is changed.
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

// The picker gets the size as whole millimetres with merety first. AlakValtozott is written only
// after a successful pick, so the caller has to give it a starting value. The lanes of the tool go
// to the field that the technology uses for them.
bool TFlexoTagPresenter::SzerszamValasztas(bool* AlakValtozott)
{
    TDataSet* t = FP->Tag();
    if (!ProductionHooks.StancValasztasProc || !t->Active() || t->IsEmpty())
        return false;
    int szerszam = 0, fog = 0;
    if (!ProductionHooks.StancValasztasProc(szerszam, fog, Mm(Mezo(t, "merety")->AsFloat()),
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

// The open job row answers first, so a partner changed but not yet saved is used. Without a row
// the partner is looked up through the part's munka.
int TFlexoTagPresenter::Partner() const
{
    TDataSet* m = FP->Munka();
    if (m && m->Active() && !m->IsEmpty())
        return GetGyekData()->GetPartnerCodeFormMunka(m);
    return TervixCommonTools::MunkaPartnerKod(Mezo(FP->Tag(), "munka")->AsInteger());
}

namespace {

// One window serves all openings of a routine: it is built at the first call and reused. The
// QPointer becomes null if the window is destroyed, and the next call builds a new one. It sits in
// a shared pointer so that copies of the lambda see the same window. The presenter returned
// belongs to that window.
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
// A technology gets an embedded page by having a row here, because Regisztralas walks this table.
// The row of 40 is empty and still needed for that reason. The hidden names are applied before the
// visible ones.
const TLapBeallitas LapBeallitasok[] = {
    {40, {}, {}},
    {45, {"lcVerzioPld", "lcKeszmeret", "lcSzin", "lcPrody", "lcKisflexoGombok", "lcLaminalas", "lcFestek", "lcP1",
          "lcTermekCombo", "lcSzonyeg", "lcKeszMerety"},
     {"lcFlexoMennyiseg", "lcflxKasir"}},
    {42, {"lcPrody", "lcflxKasir", "lcP1", "lcTermekCombo"}, {"lcVerzioPld", "lcCimkekoz"}},
    {46, {"lcPrody", "lcFestek"}, {"lcCimkekoz"}},
    {43, {}, {"lcVerzioPld"}},
};

// Builds the form, sets the job, applies the table and only then hands out the callbacks. They
// hold a bare pointer to the form, so the page editor may use them only while the form exists; the
// application owns it.
void LapLetrehozas(int Tech, TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool Rejt,
                   std::function<void(QObject*)> Mentve)
{
    auto* f = new TFlexoTagForm(Tech, nullptr);
    Application()->OwnForm(f);
    f->SetTagElmentveEvent(std::move(Mentve));
    f->SetMunkaDataSet(Munka);
    f->LapKalkElemek(Rejt);
    for (const TLapBeallitas& b : LapBeallitasok)
        if (b.Tech == Tech) {
            // An embedded page is saved through MentesBtnClick, so the window's own OK and Cancel
            // buttons have no role on it.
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
            if (Tech == 45)
                f->FoliaKeszMeret();
        }
    Kezelo.Techkod = Tech;
    Kezelo.LayoutControll = f->LayoutControll;
    Kezelo.SetLezart = [f](bool Lezart) { f->Presenter().SetLezart(Lezart); };
    Kezelo.tagBetoltes = [f](int Kod) { f->TagBetoltes(Kod); };
    Kezelo.dTag = f->Presenter().Tag();
    Kezelo.MentesBtnClick = [f](QObject*) { f->MentesClick(); };
    // Runs last and so has the final say over names that its map also holds: lcVerzioPld is hidden
    // for 45 by the table above and shown again here, now as the ordered metres.
    f->KontrollBeallitas();
}

}  // namespace

// Separate windows exist for 40 and 43 only, while every technology of the table gets a page. The
// lambda copies the code and leaves the form to be built when a page is first needed.
void Regisztralas()
{
    AblakosRegisztralas(QStringLiteral("FlexoTag.FlexoRegisztralas"), 40);
    AblakosRegisztralas(QStringLiteral("OfszetTekercsRegisztralas"), 43);
    for (const TLapBeallitas& b : LapBeallitasok)
        TagBeagyazas::RegisterLapEpito(b.Tech, [Tech = b.Tech](TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool Rejt,
                                                               std::function<void(QObject*)> Mentve, QObject*) {
            LapLetrehozas(Tech, Kezelo, Munka, Rejt, std::move(Mentve));
        });
}

}  // namespace FlexoTagSzerkeszto

using EgyszeruTagok::Forras;

TFlexoTagForm::TFlexoTagForm(int FormTechKod, QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FSz(std::make_unique<FlexoTagSzerkeszto::TFlexoTagPresenter>(FormTechKod, this))
{
    TTagSzerkesztoAlap& p = FSz->P();
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = Forras(this, p.Gep(), QStringLiteral("dsGep"));
    dsHengerek = Forras(this, FSz->Hengerek(), QStringLiteral("dsHengerek"));
    setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    LayoutControll = new TLayoutControl(this);
    root->replaceWidget(pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(pnlSzerkeszto);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbHenger->SetListSource(dsHengerek);
    cbHenger->SetKeyFieldNames(QStringLiteral("meret"));
    cbHenger->SetListFieldNames(QStringLiteral("neve"));
    QStringList tekmodok;
    for (int i = 1; i <= 8; ++i)
        tekmodok << QStringLiteral("A%1").arg(i);
    cbTekmod->SetItems(tekmodok << QStringLiteral("??"));
    rgTekmennytipus->SetItems({{QStringLiteral("Példány:"), 1},
                                    {QStringLiteral("Átmérő (mm):"), 2},
                                    {QStringLiteral("Hossz (m):"), 3}});
    // The position is the stored code: 0 metres, 1 pieces, 2 kilograms. The activated signal comes
    // only from a choice by the user, so setting the index after a load does not put the part into
    // edit.
    cbRendelesme->addItems({QStringLiteral("m"), QStringLiteral("db"), QStringLiteral("kg")});
    connect(cbRendelesme, &QComboBox::activated, this, [this](int i) {
        TDataSet* t = FSz->P().Tag();
        if (t->Active() && !t->IsEmpty() && Mezo(t, "rendelesme")->AsInteger() != i) {
            Szerkesztesbe(t);
            Mezo(t, "rendelesme")->SetAsInteger(i);
        }
    });

    using EgyszeruTagok::JeloloKotes;
    JeloloKotes(this, cbMontir, dsTag, QStringLiteral("montir"), Szerkesztesbe);
    JeloloKotes(this, cbMasol, dsTag, QStringLiteral("masol"), Szerkesztesbe);
    JeloloKotes(this, cbNobeig, dsTag, QStringLiteral("nobeig"), Szerkesztesbe);
    JeloloKotes(this, cbRaallas, dsTag, QStringLiteral("raallaskell"), Szerkesztesbe);
    JeloloKotes(this, cbLaminalas, dsTag, QStringLiteral("laminalas"), Szerkesztesbe);

    // A new machine of the part brings its lane gap, extras and cylinders.
    const auto regi = dsTag->OnDataChange;
    // The earlier handler is kept and called first, because the assignment would otherwise cut it
    // off. A null field means that the row as a whole changed; the machine step is then skipped,
    // as a load sets the machine's data through Betoltve.
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* f) {
        if (regi)
            regi(s, f);
        if (f && f->FieldName().compare(QLatin1String("gep"), Qt::CaseInsensitive) == 0) {
            FSz->GepValtozott();
            HibridSzinek();
        }
        Frissites(f);
    };

    connect(btnFutasprod, &QPushButton::clicked, this, [this] { FSz->FutasprodMasolas(); });
    connect(btnPalyaszam, &QPushButton::clicked, this, [this] { FSz->PalyaszamMasolas(); });
    btnTekercsszel->setToolTip(QStringLiteral("Kalkulált minimum"));
    connect(btnTekercsszel, &QPushButton::clicked, this, [this] { FSz->TekercsszelMasolas(); });
    connect(btnAnyag, &QPushButton::clicked, this, [this] { FSz->P().AnyagValasztas(0); });
    for (TButton* b : {btnAuto, btnAuto1})
        connect(b, &QPushButton::clicked, this, [this] {
            TDataSet* m = dsMunka->DataSet();
            TDataSet* t = FSz->P().Tag();
            // The job's size is tested in whole millimetres, so 0.9 counts as missing. Without
            // both sizes there is nothing to lay out, and the user is told so.
            if (!m || !m->Active() || Mm(Mezo(m, "meretx")->AsFloat()) == 0 || Mm(Mezo(m, "merety")->AsFloat()) == 0) {
                frmTervixMsgDialog::TervixErrorMessage(Tr(QStringLiteral("Nincs méret!")));
                return;
            }
            MeretKeplet::TKalkMeretek k;
            k.Meretx = Mezo(m, "meretx")->AsFloat();
            k.Merety = Mezo(m, "merety")->AsFloat();
            k.Meretz = Mezo(m, "meretz")->AsFloat();
            k.Meretz2 = Mezo(m, "mun_meretz2")->AsFloat();
            const std::optional<MeretKeplet::TTermekTipus> tt = FSz->TermekTipus();
            const MeretKeplet::TKiteritettMeret km = MeretKeplet::GetKiteritettMeret(k, tt ? &*tt : nullptr);
            const int irany = tt ? tt->Nyomasirany : 0;
            FSz->GepKereses();
            TDataSet* g = FSz->P().Gep();
            // 40 chooses by cylinder and 43 by label gap. 42 uses the label gap on a machine that
            // prints colour by colour, and the digital layout otherwise. For 45 and 46 the buttons
            // do nothing.
            switch (FSz->FormTechKod()) {
            case 40:
                FlxKiloves::HengeresKiloves(t, g, irany, km.X, km.Y);
                break;
            case 42:
                if (FSz->GepKereses() && Mezo(g, "szinenkent")->AsBoolean())
                    FlxKiloves::CimkekozosKiloves(t, g, irany, km.X, km.Y);
                else
                    DFlxKiloves::DigitFlexoKiloves(t, g, km.X, km.Y);
                break;
            case 43:
                FlxKiloves::CimkekozosKiloves(t, g, irany, km.X, km.Y);
                break;
            default:
                break;
            }
        });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    btnMegsem->SetModalResult(mrCancel);
    connect(btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });

    // The ink rows and the laminate layers in their places.
    const auto beilleszt = [](QWidget* Hely, QWidget* Panel) {
        auto* l = new QVBoxLayout(Hely);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Panel);
    };
    SzinPanel = new TFlexoSzinPanel(FormTechKod, lcSzinekHely);
    beilleszt(lcSzinekHely, SzinPanel);
    // The panels ask for the machine, partner and width through these callbacks whenever they need
    // them, so they see the part as it is at that moment and hold no copy that could grow stale.
    SzinPanel->GepKod = [this] { return Mezo(FSz->P().Tag(), "gep")->AsInteger(); };
    SzinPanel->PartnerKod = [this] { return FSz->Partner(); };
    KasirPanel = new TFlexoKasirPanel(lcKasirHely);
    beilleszt(lcKasirHely, KasirPanel);
    KasirPanel->setVisible(
        FlexoKasir::Lathato(GyekDataModule::TechnologiaKapcsolok[37], TervixCommonTools::IsFlexoProgram()));
    KasirPanel->VagottX = [this] { return Mezo(FSz->P().Tag(), "vagottx")->AsFloat(); };
    // The laminate layers' thickness goes into the roll figures.
    KasirPanel->OnValtozott = [this] { SetTarsitottMikron(KasirPanel->TarsitottMikron()); };
    AlakSQL = CreateTervixQuery(this, QStringLiteral("select alak.nev, alak.kep32 from alak where kod=:kod"));
    connect(btnHengerKereso, &QPushButton::clicked, this, [this] { HengerKeresoClick(); });
    for (TButton* b : {btnSzerszam, btnSzerszam1})
        connect(b, &QPushButton::clicked, this, [this] { SzerszamClick(); });
    connect(btnAlak, &QPushButton::clicked, this, [this] { AlakClick(); });
    connect(btnAnyag2, &QPushButton::clicked, this, [this] { LaminaloClick(); });
    connect(btnKalklap, &QPushButton::clicked, this, [this] { KalklapClick(); });

    // What the installation shows from the start.
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const FlexoTagSzerkeszto::TLetrehozasElemek le =
        FlexoTagSzerkeszto::LetrehozasBeallitas(profil, TervixCommonTools::IsFlexoProgram());
    for (auto it = le.Lathato.cbegin(); it != le.Lathato.cend(); ++it)
        SetElemLathato(it.key(), it.value());
    // The visibility of the product type combo doubles as the switch for the whole feature. The
    // presenter gets the same value, since its TermekTipus gives no type without it.
    FTermekTipusok = le.Lathato.value(QStringLiteral("lcTermekCombo"));
    FSz->TermekTipusok = FTermekTipusok;
    if (le.TekFelTechKod) {
        TdmTekFelGep* k = FlexoTag::TekFelGepKeretLetrehozas(le.TekFelTechKod, lcTekfelItem);
        k->TekFelGepValtozott = [this] { Szarmaztatottak(); };
        FSz->SetTekFelGep(k);
    }
    QList<std::pair<QVariant, QString>> kiszerelesek;
    for (int i = 0; i < le.KiszerelesTipusok.size(); ++i)
        kiszerelesek.append({i, le.KiszerelesTipusok.at(i)});
    ListaKotes(cbKiszertipus, Forras(this, ErtekLista(this, ftInteger, kiszerelesek), QStringLiteral("dsKiszertipus")),
               QStringLiteral("kod"), QStringLiteral("nev"));
    ListaKotes(cbFotojel,
               Forras(this,
                      ErtekLista(this, ftString,
                                 {{QStringLiteral("B"), QStringLiteral("Bal")},
                                  {QStringLiteral("J"), QStringLiteral("Jobb")},
                                  {QStringLiteral("BJ"), QStringLiteral("Mind")},
                                  {QStringLiteral("K"), QStringLiteral("Közép")},
                                  {QString(), QStringLiteral("Nincs")},
                                  {QStringLiteral("-"), QStringLiteral("Nincs megadva")}}),
                      QStringLiteral("dsFotojel")),
               QStringLiteral("kod"), QStringLiteral("nev"));
    tekmodok.removeLast();
    cbTekmod2->SetItems(tekmodok);
    connect(btnTekModMasol, &QPushButton::clicked, this, [this] {
        TDataSet* t = FSz->P().Tag();
        Szerkesztesbe(t);
        Mezo(t, "tekmod2")->SetAsString(Mezo(t, "tekmod")->AsString());
    });
    if (FTermekTipusok) {
        ListaKotes(cbTermektipus,
                   Forras(this, GyekDataModule::TermekTipusLista(), QStringLiteral("dsTermekTipusok")),
                   QStringLiteral("tertip_kod"), QStringLiteral("tertip_nev"));
        ListaKotes(cbHegesztes, Forras(this, GyekDataModule::HegesztesLista(), QStringLiteral("dsHegesztesek")),
                   QStringLiteral("heg_kod"), QStringLiteral("heg_nev"));
    }
    cbTermektipus->OnExit = [this](QObject*) { SetTermekTipusParam(); };
    cbHegesztes->OnExit = [this](QObject*) { SetTermekTipusParam(); };
    edRendelt->OnExit = [this](QObject*) { RendeltElhagyva(); };
    connect(btnFutasban, &QPushButton::clicked, this, [this] { FSz->IranyGomb(true); });
    connect(btnMerolegesen, &QPushButton::clicked, this, [this] { FSz->IranyGomb(false); });
    connect(btnKiteritett, &QPushButton::clicked, this, [this] {
        if (TDataSet* m = dsMunka->DataSet())
            FLxKiteritett::KiteritettRajzMegjelenites(m);
    });
    connect(btnPartnerTekNyom, &QPushButton::clicked, this, [this] { FSz->PartnerBeallitas(); });
    JeloloKotes(this, cbSzonyeg, dsTag, QStringLiteral("tag_szonyeg"), Szerkesztesbe);
    JeloloKotes(this, cbTukor, dsTag, QStringLiteral("tag_tukor"), Szerkesztesbe);
    JeloloKotes(this, cbTekercskeszletre, dsTag, QStringLiteral("tag_tekercskeszletre"), Szerkesztesbe);

    // The cost list in roll-printing mode, with the check grid in its
    // operations group and the roll preview as a tab of its own.
    TKtgListaFrame* keret = p.KtgFrameLetrehozas(ktgHely);
    keret->TekercsNyomasos();
    keret->show();
    auto* ellenor = new QGroupBox(Tr(QStringLiteral("Ellenőrzés")), keret->tabMuveletek);
    ellenor->setObjectName(QStringLiteral("lcEllenor"));
    auto* el = new QVBoxLayout(ellenor);
    auto* grid = new TcxGrid(ellenor);
    grid->setObjectName(QStringLiteral("grdEllenor"));
    grid->setMinimumHeight(90);
    el->addWidget(grid);
    TGridColumns tvEllenorOszlopok;
    for (const auto& [mezo, felirat] : {std::pair{"nev", "Megnevezés"},
                                        {"x", "X"},
                                        {"y", "Y"},
                                        {"palya", "Pálya"},
                                        {"palyakoz", "Pályaköz"},
                                        {"gap", "Gap"}})
        tvEllenorOszlopok.push_back({QLatin1String(mezo), Tr(QString::fromUtf8(felirat)), {}, 0, true, true});
    CreateGridView(grid, QStringLiteral("tvEllenor"), Forras(this, FSz->Ellenor(), QStringLiteral("dsEllenor")),
                   tvEllenorOszlopok, {.GroupByBox = true});
    keret->tabMuveletek->layout()->addWidget(ellenor);
    FKirakasLap = new QWidget;
    FKirakasLap->setObjectName(QStringLiteral("lcKirakas"));
    auto* kl = new QVBoxLayout(FKirakasLap);
    kl->setContentsMargins(0, 0, 0, 0);
    FKirakasKep = new QLabel(FKirakasLap);
    FKirakasKep->setObjectName(QStringLiteral("imgKirakas"));
    // The picture is drawn to the size of the label, so the label must not take its size from the
    // picture. With Ignored the layout alone decides, and the window can be made smaller again
    // after a large picture.
    FKirakasKep->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    FKirakasKep->setMinimumSize(200, 150);
    kl->addWidget(FKirakasKep);
    keret->tabOldal->addTab(FKirakasLap, Tr(QStringLiteral("Kirakás")));
    keret->tabOldal->tabBar()->setVisible(true);
    FKepGenerator.Be = TekercsElonezetAlap();
    FKepGenerator.Cimke_Ikonlista = CimkeIranyKepek();
    // The preview is not drawn while its tab is hidden, so switching tabs has to ask for it.
    keret->OnKTGListaTabChanged = [this](QObject*) { CheckKepGeneralas(); };
    keret->OnSzerszamListaChanged = [this](QObject*) { FSz->SzerszamokEllenorre(); };
    p.GepErtesitesBekotes(this);
    // Every load, also the calculation editor's, lays the window out for the part.
    const auto betoltve = p.Leiras().Betoltve;
    // The presenter's hook runs first because BetoltesUtan shows what it prepares, such as the
    // text of the cliché set.
    p.Leiras().Betoltve = [this, betoltve](TTagSzerkesztoAlap& P) {
        if (betoltve)
            betoltve(P);
        BetoltesUtan();
    };

    // A closed part disables the input groups and the saving buttons, not the window, so the cost
    // list and the preview can still be looked at. The button bars of the two panels are found by
    // name and skipped if they are not there.
    p.LezartValtozott = [this](bool Lezart) {
        for (QWidget* w : std::initializer_list<QWidget*>{grpAlap, grpNyomas, grpAnyag,
                                                          grpKiszereles, btnOK, btnSzamol,
                                                          btnKalklap})
            w->setEnabled(!Lezart);
        for (const char* n : {"lcSzingombok", "lcFLXKasirgombok"})
            if (QWidget* w = findChild<QWidget*>(QLatin1String(n)))
                w->setEnabled(!Lezart);
    };
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
    // The rewinding passes follow the part's cost lines.
    p.KtgFrame()->KtgListaValtozott = [this] { AttekerUjraszamol(); };
    connect(btnAtteker, &QPushButton::clicked, this, [this] {
        Attekercseles::AttekercselesMegjelenites(FSz->P().TagKod(), FSz->FormTechKod());
    });
    // The substrate changes only through its picker ("Módosít").
    edPapirnev->SetReadOnly(true);
    // The cliché set of a flexo label part.
    edKliseset->SetReadOnly(true);
    edKliseset->setToolTip(Tr(QStringLiteral("Klisé garnitúra")));
    // The number of the clicked button goes to KliseGomb unchanged, so these captions must stay in
    // the order of the kg constants.
    for (const char* felirat : {"Új garnitúra", "Kiválaszt", "Info", "Törlés"})
        edKliseset->AddButton(bkText)->SetCaption(Tr(QString::fromUtf8(felirat)));
    edKliseset->OnButtonClick = [this](QObject*, int Gomb) {
        FSz->KliseGomb(Gomb);
        edKliseset->SetText(FSz->KliseSzoveg());
    };
    // "Kiválaszt" is the edit's default button.
    edKliseset->OnDblClick = [this](QObject*) {
        FSz->KliseGomb(FlexoTagSzerkeszto::TFlexoTagPresenter::kgKivalaszt);
        edKliseset->SetText(FSz->KliseSzoveg());
    };
    LayoutControll->installEventFilter(this);
    // The tables' place does not grow the window's minimum with their
    // layout: the window may shrink below the stacked tables and so get
    // its tabs back.
    if (TNyomdaProfil::Aktualis().Technologia(38))
        lctablazatok->setMinimumHeight(60);
    lcVerzioPld->setVisible(false);
    // The version title and the execution are the embedded pages'.
    SetElemLathato(QStringLiteral("lcVerzioCim"), false);
    SetElemLathato(QStringLiteral("lcKivitel"), false);
    KontrollBeallitas();
}

TFlexoTagForm::~TFlexoTagForm() = default;

// The bound controls and the presenter must look at the same job, so the two are set together. A
// different dataset set on one side only would show one job and cost another.
void TFlexoTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FSz->P().SetMunka(Munka);
}

void TFlexoTagForm::TagBetoltes(int Kod)
{
    FSz->P().TagBetoltes(Kod);
}

// Lays the window out for the part just loaded. The panels and the laminate thickness come before
// Szarmaztatottak, which uses that thickness for the roll figures. An empty part leaves the order
// unit combo as it was.
void TFlexoTagForm::BetoltesUtan()
{
    TDataSet* t = FSz->P().Tag();
    if (!t->IsEmpty())
        cbRendelesme->setCurrentIndex(Mezo(t, "rendelesme")->AsInteger());
    const int Kod = FSz->P().TagKod();
    SzinPanel->Megnyitas(Kod);
    // a page builder may have taken the layers away
    if (!KasirPanel->isHidden()) {
        KasirPanel->Megnyitas(Kod);
        // The value is set directly, not through SetTarsitottMikron, which would start a
        // calculation before the rest of the part is ready.
        FSz->TarsitottMikron = KasirPanel->TarsitottMikron();
    }
    AlakMegnyitas();
    edKliseset->SetText(FSz->KliseSzoveg());
    HibridSzinek();
    SetSzonyeg();
    KiszerelesValtozott();
    SetTermekTipusParam();
    Szarmaztatottak();
    AttekerUjraszamol();
}

int TFlexoTagForm::AttekerUjraszamol()
{
    return Attekercseles::GombFrissites(FSz->P().TagKod(), btnAtteker);
}

double TFlexoTagForm::TarsitottMikron() const
{
    return KasirPanel->TarsitottMikron();
}

// The cost frame, or its data, may not exist yet, and then there is nothing to refresh. The tool
// list is read again only if it was already open, while the listeners are told in either case.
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
    if (!ProductionHooks.AlakValasztasProc || !t->Active() || t->IsEmpty())
        return;
    int kod = Mezo(t, "alakkod")->AsInteger();
    if (!ProductionHooks.AlakValasztasProc(kod))
        return;
    Szerkesztesbe(t);
    Mezo(t, "alakkod")->SetAsInteger(kod);
    AlakMegnyitas();
}

// Reopened with 0 when there is no part or no shape, which clears the text and the picture.
// Picture bytes that cannot be read leave an empty label as well.
void TFlexoTagForm::AlakMegnyitas()
{
    TDataSet* t = FSz->P().Tag();
    const int kod = t->Active() && !t->IsEmpty() ? Mezo(t, "alakkod")->AsInteger() : 0;
    TervixQuery::ReopenByParam(AlakSQL, QStringLiteral("kod"), kod, true);
    const bool van = !AlakSQL->IsEmpty();
    lblAlak->setText(van ? Mezo(AlakSQL, "nev")->AsString() : QString());
    QImage kep;
    if (van)
        kep.loadFromData(Mezo(AlakSQL, "kep32")->AsBytes());
    imgAlak->setPixmap(kep.isNull() ? QPixmap() : QPixmap::fromImage(kep));
}

void TFlexoTagForm::LaminaloClick()
{
    TDataSet* t = FSz->P().Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    Szerkesztesbe(t);
    // The "2" makes the picker work on the second set of material fields, those of the laminate.
    // An empty papirnev2 tells it that this is the first choice.
    SetFlxPap::SetFlxPapValasztas(t, Mezo(t, "papirnev2")->AsString().isEmpty(), QStringLiteral("2"), sfmLaminalo);
}

void TFlexoTagForm::HibridSzinek()
{
    if (!TNyomdaProfil::Aktualis().FlexoHibridSzinek())
        return;
    const bool hibrid = FSz->HibridGep();
    lcSzin->setVisible(!hibrid);
    lcHibrid->setVisible(hibrid);
}

// The visibility steps run before the figures are refreshed. With a null field neither name
// matches and only the figures are brought up to date.
void TFlexoTagForm::Frissites(TField* f)
{
    const auto mezo = [f](const char* n) { return f && f->FieldName().compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (mezo("tag_szonyeg"))
        SetSzonyeg();
    if (mezo("tag_kiszertipus"))
        KiszerelesValtozott();
    Szarmaztatottak();
}

// With tag_szonyeg set, the automatic layout, the rows and the cylinder search cannot be used, so
// they are disabled. The controls are looked up by name, and one that is missing is passed over.
// Film is left out altogether.
void TFlexoTagForm::SetSzonyeg()
{
    if (FSz->FormTechKod() == 45)
        return;
    TDataSet* t = FSz->P().Tag();
    const bool szonyeg = t->Active() && !t->IsEmpty() && Mezo(t, "tag_szonyeg")->AsBoolean();
    for (const char* n : {"btnAuto", "btnAuto1", "lcPrody", "lcHengerKereso"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(n)))
            w->setEnabled(!szonyeg);
}

void TFlexoTagForm::KiszerelesValtozott()
{
    TDataSet* t = FSz->P().Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    const FlexoTagSzerkeszto::TKiszerelesElemek e =
        FlexoTagSzerkeszto::KiszerelesBeallitas(Mezo(t, "tag_kiszertipus")->AsInteger());
    // Painting is held back while several items change, since each SetElemLathato also arranges
    // the tables again. Nothing may return between the two calls, or the window would stay frozen.
    setUpdatesEnabled(false);
    for (auto it = e.Lathato.cbegin(); it != e.Lathato.cend(); ++it)
        SetElemLathato(it.key(), it.value());
    // Film production has no quantity kinds: its caption stays.
    lblTekmennyiseg->setVisible(e.TekmennyisegFelirat || FSz->FormTechKod() == 45);
    setUpdatesEnabled(true);
}

void TFlexoTagForm::SetTermekTipusParam()
{
    if (!FTermekTipusok || lcTermekCombo->isHidden())
        return;
    const std::optional<MeretKeplet::TTermekTipus> tt = FSz->TermekTipus();
    const MeretKeplet::TTermekTipusParam p = MeretKeplet::SetTermekTipusParam(tt ? &*tt : nullptr);
    setUpdatesEnabled(false);
    lblP1->setText(p.P1Felirat);
    lblP2->setText(p.P2Felirat);
    lcP1->setEnabled(p.P1Engedett);
    lcp2->setEnabled(p.P2Engedett);
    TDataSet* m = dsMunka->DataSet();
    // The sizes a product type does not use are cleared only while the job is being edited.
    // Loading a part also comes through here, and it must not change a job that is merely being
    // viewed.
    if (m && m->Active() && m->State() != dsBrowse) {
        if (tt && p.P1Torles)
            Mezo(m, "meretz")->Clear();
        if (tt && p.P2Torles)
            Mezo(m, "mun_meretz2")->Clear();
    }
    lcFutasban->setEnabled(p.Futasban);
    lcMerolegesen->setEnabled(p.Merolegesen);
    setUpdatesEnabled(true);
}

// Fills the version title from the quantity only while the title is empty, so a title typed by the
// user is kept. For the same reason a later change of the quantity does not replace a title made
// here.
void TFlexoTagForm::RendeltElhagyva()
{
    TDataSet* m = dsMunka->DataSet();
    TDataSet* t = FSz->P().Tag();
    if (!TNyomdaProfil::Aktualis().FlexoVerzioCimMennyisegbol() || !m || !m->Active() || m->IsEmpty() || !t->Active()
        || t->IsEmpty() || !Mezo(m, "cim")->AsString().isEmpty())
        return;
    Szerkesztesbe(m);
    Mezo(m, "cim")->SetAsString(FlexoTagSzerkeszto::VerzioCimMennyisegbol(Mezo(t, "rendelt")->AsFloat()));
}

void TFlexoTagForm::SetTarsitottMikron(double Mikron)
{
    FSz->TarsitottMikron = Mikron;
    Szarmaztatottak();
}

// Drawing costs time and this is called at every change, so it stops at once while the preview is
// not visible. The geometry is calculated from the same record that is given to the preview, so
// the two cannot differ.
void TFlexoTagForm::CheckKepGeneralas()
{
    TDataSet* t = FSz->P().Tag();
    if (!FKirakasKep || !FKirakasKep->isVisible() || !t->Active() || t->IsEmpty())
        return;
    const FlexoGeometria::TFlexoTagAdatok a = FSz->Adatok();
    const bool szinenkent = FSz->GepKereses() && Mezo(FSz->P().Gep(), "szinenkent")->AsBoolean();
    FKepGenerator.Be = FlexoGeometria::TagElonezet(a, FlexoGeometria::Szarmaztatott(a), szinenkent,
                                                   Mezo(t, "fotojel")->AsString(), Mezo(t, "tekmod")->AsString());
    // The image is created again only when the label's size has changed. The generator draws into
    // the form's own image through a pointer, and the label gets a copy only when Frissites
    // reports a new picture.
    if (FKirakas.size() != FKirakasKep->size())
        FKirakas = QImage(FKirakasKep->size(), QImage::Format_RGB32);
    FKepGenerator.KepVaszon = &FKirakas;
    FKepGenerator.KepVaszonW = FKirakas.width();
    FKepGenerator.KepVaszonH = FKirakas.height();
    if (FKepGenerator.Frissites())
        FKirakasKep->setPixmap(QPixmap::fromImage(FKirakas));
}

void TFlexoTagForm::resizeEvent(QResizeEvent* Event)
{
    TTervixDevExForm::resizeEvent(Event);
    // The preview is drawn pixel for pixel to the label, so a new window size needs a new drawing.
    CheckKepGeneralas();
}

bool TFlexoTagForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LayoutControll && Event->type() == QEvent::Resize)
        TablazatokElrendezese();
    return TTervixDevExForm::eventFilter(Watched, Event);
}

// Called at each resize and each change of visibility, so the tables are moved only when the
// arrangement really changes. Between stacked and side by side only the direction of the same
// layout turns; for tabs both tables move into the tab widget.
void TFlexoTagForm::TablazatokElrendezese()
{
    if (!SzinPanel || !KasirPanel)
        return;
    using FlexoTagSzerkeszto::TTablazatElrendezes;
    const TTablazatElrendezes mod = FlexoTagSzerkeszto::TablazatElrendezes(
        TNyomdaProfil::Aktualis().Technologia(38), LayoutControll->height());
    QWidget* helyek[] = {lcSzinekHely, lcKasirHely};
    auto* sor = static_cast<QBoxLayout*>(lctablazatok->layout());
    if (mod != FTablazatMod) {
        FTablazatMod = mod;
        for (QWidget* h : helyek)
            if (QLayout* l = h->parentWidget()->layout())
                l->removeWidget(h);
        if (mod == TTablazatElrendezes::Fulek) {
            // The tab widget is made once, at its first use, and merely hidden afterwards. Its
            // pages have the same order as helyek, the inks at 0 and the laminate at 1.
            if (!FTablazatFulek) {
                FTablazatFulek = new QTabWidget(lctablazatok);
                FTablazatFulek->setObjectName(QStringLiteral("tabTablazatok"));
                for (const char* felirat : {"Festékek", "Társított"}) {
                    auto* lap = new QWidget;
                    (new QVBoxLayout(lap))->setContentsMargins(0, 0, 0, 0);
                    FTablazatFulek->addTab(lap, Tr(QString::fromUtf8(felirat)));
                }
                sor->addWidget(FTablazatFulek);
            }
            for (int i = 0; i < 2; ++i)
                FTablazatFulek->widget(i)->layout()->addWidget(helyek[i]);
            FTablazatFulek->show();
        } else {
            if (FTablazatFulek)
                FTablazatFulek->hide();
            sor->setDirection(mod == TTablazatElrendezes::EgymasAlatt ? QBoxLayout::TopToBottom
                                                                       : QBoxLayout::LeftToRight);
            for (int i = 0; i < 2; ++i)
                sor->insertWidget(i, helyek[i]);
        }
        // A new parent hides a widget until it is shown again.
        for (QWidget* h : helyek)
            h->show();
    }
    if (FTablazatFulek) {
        // isHidden is true only for a panel that was hidden itself. A visibility test would also
        // fail for a panel on the tab in the background and would remove that tab.
        FTablazatFulek->setTabVisible(0, !SzinPanel->isHidden());
        FTablazatFulek->setTabVisible(1, !KasirPanel->isHidden());
    }
}

// Shows everything that follows from the part's fields: suggestions, warnings, roll quantities,
// the check row and the preview. It runs after each field change, so a write to the part in here
// would come straight back through dsTag and start it again.
void TFlexoTagForm::Szarmaztatottak()
{
    TDataSet* t = FSz->P().Tag();
    if (!t->Active() || t->IsEmpty())
        return;
    const FlexoGeometria::TFlexoSzarmaztatott d = FSz->Szarmaztatott();
    lblGap->setText(FormatFloat(QStringLiteral("0.000"), d.Gap));
    lblFutasprod->setText(QString::number(d.Futasprod));
    lblPalyaszam->setText(QString::number(d.Palyaszam));
    lblTekercsszel->setText(QString::number(d.Tekercsszel));
    const int palyak = FSz->FormTechKod() == 42 ? Mezo(t, "maxoldal")->AsInteger()
                                                : static_cast<int>(Mezo(t, "palya")->AsFloat());
    const FlexoTagSzerkeszto::TFigyelmeztetesek f = FlexoTagSzerkeszto::Figyelmeztetesek(
        Mezo(t, "palya")->AsFloat(), Mezo(t, "prody")->AsFloat(), Mezo(t, "vagottx")->AsFloat(), d.Tekercsszel,
        palyak, Mezo(t, "tekmennypalya")->AsInteger(), d.Gap, TervixCommonTools::IsFlexoProgram());
    // Light red 8421631 and pink $CDCAFF of the house colours.
    const QColor piros(0xFF, 0x80, 0x80), rozsaszin(0xFF, 0xCA, 0xCD);
    // An invalid QColor stands for the normal look, so a warning disappears by itself once its
    // condition no longer holds.
    edPalya->SetStyleColor(f.Palya ? piros : QColor());
    edProdY->SetStyleColor(f.Prody ? piros : QColor());
    edVagottx->SetStyleColor(f.Vagottx ? piros : QColor());
    edTekmennypalya->SetStyleColor(f.Tekmennypalya ? piros : QColor());
    const QColor gap = f.Gap == FlexoTagSzerkeszto::TSzin::Piros       ? piros
                       : f.Gap == FlexoTagSzerkeszto::TSzin::Rozsaszin ? rozsaszin
                                                                        : QColor();
    lblGap->setStyleSheet(gap.isValid() ? QStringLiteral("background-color: %1").arg(gap.name()) : QString());
    // Printing and delivery winding of different groups.
    const QColor tekmod = GetGyekData()->CheckTekmodok(t) ? QColor() : piros;
    cbTekmod->SetStyleColor(tekmod);
    cbTekmod2->SetStyleColor(tekmod);
    const GyekDataModule::TTekercsMennyisegek k = FSz->TekercsAdatok();
    lblKTekPld->setText(FormatFloat(QStringLiteral("#,##0"), k.k_tek_pld));
    lblKTekM->setText(FormatFloat(QStringLiteral("#,##0.##"), k.k_tek_m));
    lblKTekMm->setText(FormatFloat(QStringLiteral("#,##0.##"), k.k_tek_mm));
    lblKTekDb->setText(FormatFloat(QStringLiteral("#,##0.##"), k.k_tek_db));
    FSz->CheckEllenor();
    CheckKepGeneralas();
}

void TFlexoTagForm::KontrollBeallitas()
{
    const FlexoTagSzerkeszto::TKontrollok k = FlexoTagSzerkeszto::KontrollBeallitas(
        FSz->FormTechKod(), TNyomdaProfil::Aktualis(), TervixCommonTools::IsFlexoProgram());
    // The widgets are set directly instead of through SetElemLathato, so the tables are arranged
    // once after the loop and not for each item.
    for (auto it = k.Lathato.cbegin(); it != k.Lathato.cend(); ++it)
        if (QWidget* w = findChild<QWidget*>(it.key()))
            w->setVisible(it.value());
    TablazatokElrendezese();
    lblCimkekoz->setText(k.CimkekozFelirat);
    lblVerzioPld->setText(k.VerzioPldFelirat);
    lblTekmennyiseg->setText(k.TekMennyisegFelirat);
    // For film the version quantity is the ordered metres of the part, so the edit is bound to the
    // part's rendelt.
    if (k.VerzioPldRendelt) {
        edVerzioPld->DataBinding()->SetDataSource(dsTag);
        edVerzioPld->DataBinding()->SetDataField(QStringLiteral("rendelt"));
    }
    FSz->P().GepMegnyitas(true);
}

bool TFlexoTagForm::OkClick()
{
    return FSz->P().OkEllenorzes().Rendben;
}

// Writes the part and the job, runs the costing and then shows the result. The returned value
// tells the caller whether the part was saved; KalklapClick prints only in that case.
TMentesEredmeny TFlexoTagForm::SzamolClick()
{
    TTagSzerkesztoAlap& p = FSz->P();
    TDataSet* t = p.Tag();
    Szerkesztesbe(t);
    // Film has no label length or side count for the user to enter, so both are set to constant
    // values before each costing, whatever the row held.
    if (FSz->FormTechKod() == 45) {
        Mezo(t, "merety")->SetAsFloat(1000);
        Mezo(t, "oldal")->SetAsInteger(2);
    }
    TDataSet* m = dsMunka->DataSet();
    const bool munka = m && m->Active() && !m->IsEmpty();
    TMentesEredmeny e;
    {
        // The calculation's edits, the part and the costing in one go.
        TPgTransaction tr(GlobalPgConnection.data());
        // For film the part is the master: its ordered metres and its size are copied to the job,
        // so the job's header shows what is being costed.
        if (FSz->FormTechKod() == 45 && munka) {
            Szerkesztesbe(m);
            Mezo(m, "pld")->SetAsFloat(Mezo(t, "rendelt")->AsFloat());
            Mezo(m, "meretx")->SetAsFloat(Mezo(t, "meretx")->AsFloat());
            Mezo(m, "merety")->SetAsFloat(Mezo(t, "merety")->AsFloat());
        }
        // The job is posted inside the transaction and before the costing, so the costing works
        // with the values now on the screen and both are committed together.
        if (munka && m->State() != dsBrowse)
            m->Post();
        e = p.Szamolas(tr);
        tr.Commit();
    }
    if (munka) {
        // The costing wrote the calculation's prices.
        const int kod = Mezo(m, "kod")->AsInteger();
        m->Refresh();
        m->Locate(QStringLiteral("kod"), kod);
        if (e.Mentve && QuotesHooks.AjanlatOsszesitoFrissitesProc)
            QuotesHooks.AjanlatOsszesitoFrissitesProc(m);
    }
    // Errors are shown after the transaction has ended, so it does not stay open while the message
    // waits for the user.
    if (!e.Hibak.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(Tr(e.Hibak.join(QLatin1Char('\n'))));
    return e;
}

TMentesEredmeny TFlexoTagForm::KalklapClick()
{
    const TMentesEredmeny e = SzamolClick();
    TDataSet* m = dsMunka->DataSet();
    if (e.Mentve && m && m->Active() && !m->IsEmpty())
        RKalkLap::KalkulaciosLapNyomtatas(Mezo(m, "kod")->AsInteger(), false);
    return e;
}

// With Rejt the page goes without the version title and the costing buttons. The execution item
// needs more than that: technology 40 and a profile that uses it.
void TFlexoTagForm::LapKalkElemek(bool Rejt)
{
    SetElemLathato(QStringLiteral("lcVerzioCim"), !Rejt);
    SetElemLathato(QStringLiteral("lcKalkGombok"), !Rejt);
    SetElemLathato(QStringLiteral("lcKivitel"),
                   !Rejt && FSz->FormTechKod() == 40 && TNyomdaProfil::Aktualis().FlexoKivitel());
}

// Three names stand for buttons rather than widgets of that name, and lcKalkGombok for two of them
// at once. Other names are looked up in the form, and an unknown one is ignored. The tables are
// arranged each time, as one of the items may be a table whose tab has to go or come back.
void TFlexoTagForm::SetElemLathato(const QString& Elem, bool Lathato)
{
    if (Elem == QLatin1String("lcBtnOk"))
        btnOK->setVisible(Lathato);
    else if (Elem == QLatin1String("lcBtnMegsem"))
        btnMegsem->setVisible(Lathato);
    else if (Elem == QLatin1String("lcKalkGombok")) {
        btnSzamol->setVisible(Lathato);
        btnKalklap->setVisible(Lathato);
    }
    else if (QWidget* w = findChild<QWidget*>(Elem))
        w->setVisible(Lathato);
    TablazatokElrendezese();
}

// Saves an embedded page. A failed check only asks, and a refusal returns false with nothing
// written. After the write the part is closed, and the listener is called last, when the job has
// been posted too.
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
        // In 40 the job's quantity follows the part's piece count. The comparison avoids putting
        // the job into edit when they already agree.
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
    // The window is reused for different jobs, so whether the part is closed is worked out again
    // from the job each time it is shown.
    FSz->P().SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
}

void TFlexoTagForm::FoliaKeszMeret()
{
    // Film production gives the roll width of the part itself.
    lblKeszmeretXFelirat->setText(QStringLiteral("Tekercs szél. (mm):"));
    // The edit is rebound to the part's meretx; SzamolClick later copies this value back to the
    // job.
    edMunkaMeretx->DataBinding()->SetDataSource(dsTag);
    edMunkaMeretx->DataBinding()->SetDataField(QStringLiteral("meretx"));
}
