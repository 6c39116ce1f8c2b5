/*
 * Edits digital roll-fed parts and works out their cost lines. DFlexoLeiras describes the editor
 * to the shared presenter through callbacks, DigitTekercsTagKtgLista turns a part's row into cost
 * lines, and Regisztralas makes both known to the engine. TDFlexoTagAdatok adds calculated roll
 * quantities and press extras to the presenter by wrapping its load and save callbacks. The window
 * refreshes itself from field changes on the part's data source, and FToltes mutes its own
 * handlers while it fills controls.
 */
#include "costing/parts/dflexotag.h"

#include "base/kxdstools.h"
#include "costing/editor/meret.h"
#include "costing/editor/setflxpap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkszamok.h"
#include "costing/parts/attekercseles.h"
#include "costing/parts/booklet.h"
#include "costing/parts/dflxkiloves.h"
#include "costing/parts/flexotag.h"
#include "costing/parts/flexotagform.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/partnerteknyom.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QSignalBlocker>

#include <cmath>
#include "platform/core/utf8.h"

using TagSzerkeszto::GepSzinezes;
using TagSzerkeszto::Kerdes;
using TagSzerkeszto::LeirasosRegisztralas;
using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TOkSzabaly;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

namespace {

using TervixRovid::Tr;
TField* Mezo(TDataSet* d, const char* Nev) { return d->FieldByName(L(Nev)); }
double F(TDataSet* d, const char* Nev) { return Mezo(d, Nev)->AsFloat(); }
bool B(TDataSet* d, const char* Nev) { return Mezo(d, Nev)->AsBoolean(); }
// Insert counts as editing too, so Szerkesztesbe leaves a new, unposted row in insert state.
bool Szerkesztes(const TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }
void Szerkesztesbe(TDataSet* d)
{
    if (!Szerkesztes(d))
        d->Edit();
}
// A first row still being inserted counts as a row, even if the dataset reports itself empty until
// the post.
bool VanSor(TDataSet* d) { return d->Active() && (!d->IsEmpty() || Szerkesztes(d)); }

// The parameter is named kod but is compared with gep: it takes the code of the press, not that of
// an extra.
constexpr const char* GepExtrakSQL = "select * from flxgepktg where gep=:kod order by kod";

}  // namespace

namespace DFlexoTag {

// Gep may be null when the part has no press or it isn't in the list. One caller goes by the
// returned bool and another by whether Uzenet is empty, so the two must keep agreeing: a refusal
// needs a text, a pass leaves it empty.
bool Bezarhato(TDataSet* Tag, TDataSet* Gep, QString& Uzenet)
{
    // The flexo editor's rules without its cylinder rule.
    return FlexoTagSzerkeszto::Bezarhato(Tag, Gep, TechKod, Uzenet);
}

// The callbacks get the presenter as an argument and capture no window, so the description can be
// made before any editor exists.
TTagSzerkesztoLeiras DFlexoLeiras()
{
    TTagSzerkesztoLeiras l;
    l.Nev = L("TDFlexoTagForm");
    l.Felirat = L("Digitális tekercses tag");
    l.TechKod = TechKod;
    l.GepSQL = L("select * from gep where techkod=42 and aktiv order by kod");
    l.UjTagAlap = [](TTagSzerkesztoAlap& P) {
        TDataSet* t = P.Tag();
        // The defaults depend on the customer, who is found through the job number already in the
        // new row.
        PartnerTekNyom::TekercsesTagAlapertekek(t, TervixCommonTools::MunkaPartnerKod(Mezo(t, "munka")->AsInteger()));
    };
    // Mode 1: a new part takes the material at once; otherwise the cut
    // width goes into the roll width first.
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        TDataSet* t = P.Tag();
        const bool uj = Mod == 1 && t->State() == dsInsert;
        if (!uj)
            Mezo(t, "papirx")->SetAsFloat(F(t, "vagottx"));
        // A paper name of "?" also means that no material has been chosen yet. Examples: mode 1 on
        // a new row leaves papirx alone and takes the material at once; mode 0 with "?" copies
        // vagottx into papirx and still takes it at once; mode 0 with a real name copies the width
        // and passes false.
        const bool azonnal = uj || Mezo(t, "papirnev")->AsString() == QLatin1String("?");
        return SetFlxPap::SetFlxPapValasztas(t, azonnal, QString(), sfmAnyag) ? TValasztasEredmeny::OK
                                                                                : TValasztasEredmeny::Megsem;
    };
    // palya has no input of its own here; it is set from maxoldal on saving, so a change to
    // maxoldal reaches it only then.
    l.TagMentes = [](TTagSzerkesztoAlap& P) { Mezo(P.Tag(), "palya")->SetAsFloat(Mezo(P.Tag(), "maxoldal")->AsInteger()); };
    const auto uzenet = [](TTagSzerkesztoAlap& P) {
        QString u;
        // The press list is moved to the part's press first. If the list is closed, the press is
        // null or it isn't found, the rules run without a press instead of reading whichever row
        // happens to be current.
        const bool van = P.Gep()->Active() && !Mezo(P.Tag(), "gep")->IsNull() &&
                         P.Gep()->Locate(L("kod"), Mezo(P.Tag(), "gep")->AsInteger());
        Bezarhato(P.Tag(), van ? P.Gep() : nullptr, u);
        return u;
    };
    // The rule fires when there is a message. Its text depends on the part at that moment, so the
    // fixed text stays empty and UzenetFv builds the question when it is needed.
    TOkSzabaly sz = Kerdes(L("Bezarhato"), [uzenet](TTagSzerkesztoAlap& P) { return !uzenet(P).isEmpty(); }, QString());
    sz.UzenetFv = [uzenet](TTagSzerkesztoAlap& P) { return uzenet(P) + L(" Bezárja az ablakot?"); };
    l.OkSzabalyok.push_back(std::move(sz));
    return l;
}

// ---- cost lines

namespace {

using KoltsegLista::TSor;

// Shared shape of the lines with Muvelet 2. The mounting line has Muvelet 1 and therefore fills
// its own TSor. Total may be left unset, which is not the same as a total of zero.
void Sor(TDataSet* Ktg, int Tag, double PerDb, double Mennyiseg, const QString& Nev, const QString& Me, double Ar,
         std::optional<double> Total)
{
    TSor s;
    s.Tag = Tag;
    s.Muvelet = 2;
    s.PerDb = PerDb;
    s.Mennyiseg = Mennyiseg;
    s.Nev = Nev;
    s.Me = Me;
    s.Ar = Ar;
    s.Total = Total;
    KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiPozitiv);
}

// Per repeat: the rate divided by the repeats per unit; none without them.
std::optional<double> Ismetles(double Mennyiseg, double PerDb, double Ar)
{
    // The check keeps an empty or zero repeat count from causing a division by zero; such a line
    // gets no total.
    if (PerDb > 0)
        return Mennyiseg / PerDb * Ar;
    return std::nullopt;
}

}  // namespace

// Appends the cost lines of one part to Ktg and does nothing for a part of another technology.
// Lines are added in a fixed order: mounting, setup, roll changes, extras, production, finishing,
// material. Munka is read just for the exchange rate at the end.
void DigitTekercsTagKtgLista(TDataSet* t, TDataSet* Munka, TDataSet* Ktg)
{
    if (Mezo(t, "techkod")->AsInteger() != TechKod)
        return;
    const int kod = Mezo(t, "kod")->AsInteger();
    // This flag switches the pricing: with it production is counted in repeats and setup in hours,
    // without it production is counted in metres and setup is a flat price.
    const bool sw = B(t, "sw");
    const QString gep = Mezo(t, "gepnev")->AsString();
    const double nyomasar = F(t, "nyomasar"), ford = F(t, "ford");
    if (B(t, "montir")) {
        TSor s;
        s.Tag = kod;
        s.Muvelet = 1;
        s.Mennyiseg = 1;
        s.Nev = L("Montírozás");
        s.Me = L("montír");
        s.Ar = F(t, "montirar");
        s.Total = F(t, "montirar");
        KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiPozitiv);
    }
    // raallasar has two meanings. With sw it is a number of hours charged at the press rate, so
    // 0.5 hours at 20000 costs 10000; without sw it is itself the price, so 3000 costs 3000.
    if (B(t, "raallaskell")) {
        if (sw)
            Sor(Ktg, kod, 1, F(t, "raallasar"), L("Ráállás"), L("óra"), nyomasar, nyomasar * F(t, "raallasar"));
        else
            Sor(Ktg, kod, 1, 1, L("Ráállás"), L("db"), F(t, "raallasar"), F(t, "raallasar"));
    }
    const double tekercs = F(t, "tekercs");
    // The first roll needs no change, so n rolls cost n - 1 changes: with n = 3 two changes are
    // charged, with n = 1 no line is added. A zero roll length skips the block and with it the
    // division.
    if (tekercs > 0) {
        const double n = double(KalkSzamok::Felfele(F(t, "Niv") / tekercs));
        if (n > 1)
            Sor(Ktg, kod, 1, n - 1, L("Tekercsváltás"), L("tek"), F(t, "tekercsvaltasar"),
                F(t, "tekercsvaltasar") * (n - 1));
    }
    if (GyekDataModule::TechnologiaKapcsolok[32]) {
        // The query has no owner object; the unique_ptr frees it at the end of the block, after
        // ExtrakKtgLista has read it.
        std::unique_ptr<TTervixQuery> e(CreateTervixQuery(
            nullptr, L("select taggepktg.*, flxExtra.nev as extranev from taggepktg inner join tervixszotar flxExtra "
                       "on flxExtra.kod = taggepktg.extrakod where tag=:kod")));
        e->ParamByName(L("kod"))->SetAsInteger(kod);
        e->Open();
        FlexoTag::ExtrakKtgLista(t, e.get(), Ktg, nullptr);
    }
    if (sw) {
        // Example: ford 1000, nyomasiv 4 and nyomasar 50 give 1000 / 4 * 50 = 12500. The back side
        // is worked out the same way from its own repeat count, and its line appears only when
        // that count is above zero.
        const double perdb = F(t, "nyomasiv");
        Sor(Ktg, kod, perdb, ford, L("Gyártás - ") + gep, L("ism."), nyomasar, Ismetles(ford, perdb, nyomasar));
        const double perdb2 = F(t, "tag_nyomasiv2");
        if (perdb2 > 0)
            Sor(Ktg, kod, perdb2, ford, L("Hátoldal - ") + gep, L("ism."), nyomasar, Ismetles(ford, perdb2, nyomasar));
        // The click fee takes its rate from the lakknyomas field and is charged on the full ford,
        // with no division by repeats: 1000 at a rate of 2 costs 2000.
        Sor(Ktg, kod, 1, ford, L("Click díj"), L("ism."), F(t, "lakknyomas"), F(t, "lakknyomas") * ford);
    } else {
        Sor(Ktg, kod, 1, ford, L("Gyártás - ") + gep, L("m"), nyomasar, nyomasar * ford);
    }
    if (GyekDataModule::TechnologiaKapcsolok[33])
        FlexoTag::TekFelGepKtgLista(t, Ktg);
    // The material comes last and needs the job's exchange rate, so Munka must stand on the part's
    // job.
    FlexoTag::FlexoAnyagKtgLista(t, Ktg, F(Munka, "arfolyam"));
}

// ---- what the editor adds to the presenter

TDFlexoTagAdatok::TDFlexoTagAdatok(TTagSzerkesztoAlap& P)
    : FP(P), FVanExtrak(TNyomdaProfil::Aktualis().Technologia(32)), FExtrak(L("flxextra"))
{
    TTervixQuery* t = P.Tag();
    // Calculated fields can be added only to an explicit field list, so all table fields are
    // created first; otherwise the list would hold just the calculated ones. The check keeps a
    // second editor on the same query from adding them twice.
    if (t->FieldCount() == 0) {
        t->AddAllFields();
        for (const char* n : {"k_tek_m", "k_tek_mm", "k_tek_db"})
            t->AddCalcField(L(n), DefaultFieldClass(ftFloat), 0);
        t->AddCalcField(L("k_tek_pld"), DefaultFieldClass(ftInteger), 0);
        if (auto* f = qobject_cast<TNumericField*>(t->FindField(L("k_tek_pld"))))
            f->SetDisplayFormat(L("#,##0"));
        if (auto* f = qobject_cast<TNumericField*>(t->FindField(L("k_tek_db"))))
            f->SetDisplayFormat(L("0.00"));
        // In each pair the first text stands for true and the second for false. For fixpld this
        // matches the combo in the window, where index 0, "pld", is stored as true.
        const std::pair<const char*, const char*> szovegek[] = {{"ivesar", "m2;kg"},       {"ivesar2", "m2;kg"},
                                                               {"fixpld", "pld;db/pld"},  {"tag_anyageur", "EUR;Ft"},
                                                               {"tag_anyageur2", "EUR;Ft"}};
        for (const auto& [n, sz] : szovegek)
            if (auto* f = qobject_cast<TBooleanField*>(t->FindField(L(n))))
                f->SetDisplayValues(L(sz));
    }
    // Runs whenever the dataset recalculates the row. The core table may be null or still closed,
    // so it is opened on demand and then passed on as it is.
    t->OnCalcFields = [](TDataSet* d) {
        TDataSet* dudak = GetGyekData()->Dudak;
        if (dudak && !dudak->Active())
            dudak->Open();
        const GyekDataModule::TTekercsMennyisegek m =
            GyekDataModule::TekercsMennyisegek(d, Mezo(d, "db")->AsInteger(), 0, dudak);
        Mezo(d, "k_tek_pld")->SetAsInteger(m.k_tek_pld);
        Mezo(d, "k_tek_m")->SetAsFloat(m.k_tek_m);
        Mezo(d, "k_tek_mm")->SetAsFloat(m.k_tek_mm);
        Mezo(d, "k_tek_db")->SetAsFloat(m.k_tek_db);
    };
    // Created without an owner, so FGepExtrak alone keeps the query alive.
    FGepExtrak.reset(CreateTervixQuery(nullptr, L(GepExtrakSQL)));
    FGepExtrak->SetName(L("flxgepktg"));
    TTagSzerkesztoLeiras& l = P.Leiras();
    // The callback already in the description is kept and called first, so this wraps it and
    // doesn't replace it. The part's extras are loaded before SetGepExtrak, because the press's
    // restriction has to be applied to the freshly loaded list.
    const auto betoltve = l.Betoltve;
    l.Betoltve = [this, betoltve](TTagSzerkesztoAlap& P) {
        if (betoltve)
            betoltve(P);
        if (!FVanExtrak)
            return;
        FExtrak.Betoltes(P.TagKod());
        SetGepExtrak();
    };
    // Wrapped in the same way. The ticked extras are written before the part itself is saved, and
    // only when the profile has extras at all.
    const auto elott = l.MentesElott;
    l.MentesElott = [this, elott](TTagSzerkesztoAlap& P) {
        if (elott)
            elott(P);
        if (FVanExtrak)
            FExtrak.SaveExtrak();
    };
}

TDFlexoTagAdatok::~TDFlexoTagAdatok() = default;

// Besides answering whether the part's press exists, this opens the press list and moves its
// cursor to that press. False means no part row, no press chosen, or a press missing from the
// list.
bool TDFlexoTagAdatok::GepKereses()
{
    TDataSet* t = FP.Tag();
    FP.GepMegnyitas();
    if (!VanSor(t) || Mezo(t, "gep")->IsNull())
        return false;
    return FP.Gep()->Locate(L("kod"), Mezo(t, "gep")->AsInteger());
}

// Tells the extras list which extras the part's press can do. Must run after a part is loaded and
// after its press changes; the visible list follows only once ExtrakFrissites has redrawn it.
void TDFlexoTagAdatok::SetGepExtrak()
{
    if (!FVanExtrak)
        return;
    TervixNaplo::Naploz(L("SetGepExtrak kezdete."));
    TDataSet* t = FP.Tag();
    if (VanSor(t) && !Mezo(t, "gep")->IsNull()) {
        TervixNaplo::Naploz(L("SQL: ") + L(GepExtrakSQL));
        TervixQuery::ReopenByParam(FGepExtrak.get(), L("kod"), Mezo(t, "gep")->AsInteger(), true);
        QStringList lista;
        // A press with extras 3 and 13 gives "x3x,x13x". The marks on both sides keep a text
        // search for code 3 from also hitting code 13.
        for (FGepExtrak->First(); !FGepExtrak->Eof(); FGepExtrak->Next())
            lista << QStringLiteral("x%1x").arg(Mezo(FGepExtrak.get(), "extrakod")->AsInteger());
        FExtrak.GepBeallitas(lista.join(QLatin1Char(',')));
    }
    TervixNaplo::Naploz(L("SetGepExtrak vége."));
}

// The cost routine is registered under the same TechKod that it checks at its start, so the two
// must change together.
void Regisztralas()
{
    LeirasosRegisztralas<TDFlexoTagForm>(L("DFlexoRegisztralas"), DFlexoLeiras);
    KoltsegLista::RegisterTagKtgLista(TechKod, DigitTekercsTagKtgLista);
}

}  // namespace DFlexoTag

// ---- the window

using EgyszeruTagok::Forras;

// FAdatok is built before the body runs, so the calculated fields and their formats are already
// there when dsTag and the controls are bound to the part.
TDFlexoTagForm::TDFlexoTagForm(TTagSzerkesztoAlap& P, QObject* AOwner)
    : TTervixDevExForm(AOwner), FP(P), FAdatok(P)
{
    SetPosition(poScreenCenter);
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    dsTag = Forras(this, P.Tag(), L("dsTag"));
    dsGep = Forras(this, P.Gep(), L("dsGep"));
    // A small in-memory table, so that the photo mark combo can look up its choices as the press
    // combo does. Its fields must be defined before CreateDataSet, and rows can be added only
    // after it.
    Fotojelek = new TClientDataSet(this);
    Fotojelek->setObjectName(L("Fotojelek"));
    kxdstools::AddFieldOfType(Fotojelek, Fotojelek, L("kod"), ftString, 5, false);
    kxdstools::AddFieldOfType(Fotojelek, Fotojelek, L("nev"), ftString, 20, false);
    Fotojelek->CreateDataSet();
    for (const auto& [kod, nev] : {std::pair{"B", "Bal"}, std::pair{"J", "Jobb"}, std::pair{"BJ", "Mind"},
                                   std::pair{"K", "Közép"}, std::pair{"", "Nincs"}}) {
        Fotojelek->Append();
        Mezo(Fotojelek, "kod")->SetAsString(L(kod));
        Mezo(Fotojelek, "nev")->SetAsString(L(nev));
        Fotojelek->Post();
    }
    dsFotojel = Forras(this, Fotojelek, L("dsFotojel"));
    if (TDataSet* d = GetGyekData()->Dudak; d && !d->Active())
        d->Open();
    dsDudak = Forras(this, GetGyekData()->Dudak, L("dsDudak"));
    // Still without a part here; BookletFrissites opens it with the current part's code.
    BLTag = Booklet::BookletSorok(this);
    BLTagSource = Forras(this, BLTag, L("BLTagSource"));
    setupUi(this);
    setWindowTitle(P.Leiras().Felirat);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(L("kod"));
    cbGep->SetListFieldNames(L("nev"));
    cbFotojel->SetListSource(dsFotojel);
    cbFotojel->SetKeyFieldNames(L("kod"));
    cbFotojel->SetListFieldNames(L("nev"));
    cbDuda->SetListSource(dsDudak);
    cbDuda->SetKeyFieldNames(L("kod"));
    cbDuda->SetListFieldNames(L("teljesnev"));
    QStringList tekmodok;
    for (int i = 1; i <= 8; ++i)
        tekmodok << QStringLiteral("A%1").arg(i);
    cbTekmod->SetItems(tekmodok);
    cbTekmod2->SetItems(tekmodok);
    rgTekmennytipus->SetItems({{L("Példány:"), 1}, {L("Átmérő (mm):"), 2}, {L("Hossz (m):"), 3}});
    cbFixpld->addItems({L("pld"), L("db/pld")});
    // The activated signal comes from a user's choice, not from setCurrentIndex, so showing a
    // value doesn't put the row into edit state.
    connect(cbFixpld, &QComboBox::activated, this, [this](int i) {
        TDataSet* t = FP.Tag();
        if (FToltes || !VanSor(t))
            return;
        Szerkesztesbe(t);
        Mezo(t, "fixpld")->SetAsBoolean(i == 0);
    });
    EgyszeruTagok::JeloloKotes(this, chMontir, dsTag, L("montir"), Szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, chRaallaskell, dsTag, L("raallaskell"), Szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, chLaminalas, dsTag, L("laminalas"), Szerkesztesbe);

    lstExtrak->setVisible(FAdatok.VanExtrak());
    // Unlike activated, itemChanged also fires when code sets a check state. Without the FToltes
    // test, filling the list would write every tick back as if the user had made it.
    connect(lstExtrak, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        if (FToltes)
            return;
        FAdatok.Extrak().Jeloles(i->data(Qt::UserRole).toInt(), i->checkState() == Qt::Checked);
    });

    // The press's extras follow the press; the winding modes and the width
    // their colours.
    const auto regi = dsTag->OnDataChange;
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* f) {
        // A handler set earlier on the source is kept and still runs first.
        if (regi)
            regi(s, f);
        // A null field means that the row as a whole changed, not one value. Frissites does the
        // full refresh, so such events are skipped here.
        if (FToltes || !f)
            return;
        const QString n = f->FieldName().toLower();
        if (n == QLatin1String("gep")) {
            // The restriction must be updated before the list is redrawn, otherwise it would still
            // show what the previous press offers.
            FAdatok.SetGepExtrak();
            ExtrakFrissites();
            GepSzinezes(FP, cbGep);
        } else if (n == QLatin1String("tekmod") || n == QLatin1String("tekmod2")) {
            TekmodSzinezes();
        } else if (n == QLatin1String("vagottx")) {
            edVagottx->SetStyleColor(f->AsFloat() < 0 ? QColor(0xFF, 0, 0) : QColor());
        }
        // The roll quantities are calculated from the part's row, so after a change of any single
        // field the labels are written again.
        TekercsAdatok();
        if (n == QLatin1String("fixpld")) {
            const QSignalBlocker b(cbFixpld);
            cbFixpld->setCurrentIndex(f->AsBoolean() ? 0 : 1);
        }
    };

    TKtgListaFrame* keret = P.KtgFrameLetrehozas(lcKtglista);
    lcKtglista->layout()->addWidget(keret);
    keret->TekercsNyomasos();
    keret->KtgListaValtozott = [this] { AttekerUjraszamol(); };
    keret->show();

    lcTekfel->setVisible(profil.Technologia(33));
    // The finishing frame exists only with this technology; other code must test FTekFelGep before
    // using it. Its extras are saved through the presenter's list of save extensions, so that they
    // go along with the part.
    if (profil.Technologia(33)) {
        FTekFelGep = new TdmTekFelGep(62, L("flxextra"), L("Tekercses feldolgozás"), lcTekfel);
        FTekFelGep->setObjectName(L("FTekFelGep"));
        lcTekfel->layout()->addWidget(FTekFelGep);
        FTekFelGep->TekFelGepValtozott = [this] { AttekerUjraszamol(); };
        P.MentesKiegeszitesek.push_back([this] { FTekFelGep->SaveExtrak(); });
    }
    grpECL->setVisible(profil.Csalad251());

    connect(btnSzabvanyMeret, &QPushButton::clicked, this, [this] { SzabvanyMeretClick(); });
    connect(btnHordozo, &QPushButton::clicked, this, [this] { HordozoClick(); });
    connect(btnLaminalo, &QPushButton::clicked, this, [this] { LaminaloClick(); });
    connect(btnKiloves, &QPushButton::clicked, this, [this] { KilovesClick(); });
    connect(btnPartnerTekNyom, &QPushButton::clicked, this, [this] { PartnerTekNyomClick(); });
    connect(btnAtteker, &QPushButton::clicked, this, [this] {
        Attekercseles::AttekercselesMegjelenites(FP.TagKod(), FP.Egesz(L("techkod")));
    });
    connect(btnTekModMasol, &QPushButton::clicked, this, [this] { TekmodMasolasClick(); });
    connect(btnBookletTorles, &QPushButton::clicked, this, [this] { BookletTorlesClick(); });
    connect(btnBookletModositas, &QPushButton::clicked, this, [this] { BookletModositasClick(); });
    // The window closes only when the save succeeded. After a refusal it stays open with the edits
    // in place.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Cancel is left out of the list, so a locked part can be looked at and the window closed
    // again.
    P.LezartValtozott = [this](bool Lezart) {
        for (QWidget* w : std::initializer_list<QWidget*>{grpFelso, grpAnyag, grpKiszereles,
                                                          btnOK, lcTekfel})
            w->setEnabled(!Lezart);
        if (FP.KtgFrame())
            FP.KtgFrame()->Set_enabled(!Lezart);
    };
    // After a change to the machines the part's extras are reloaded, then restricted to the press,
    // then drawn. Each step uses the result of the one before.
    P.GepErtesitesBekotes(this, [this] {
        if (FAdatok.VanExtrak())
            FAdatok.Extrak().Betoltes(FP.TagKod());
        FAdatok.SetGepExtrak();
        ExtrakFrissites();
    });
}

// The presenter is held by reference and may outlive the window. These callbacks capture the
// window, so they are removed before it goes.
TDFlexoTagForm::~TDFlexoTagForm()
{
    FP.LezartValtozott = nullptr;
    FP.MentesKiegeszitesek.clear();
}

// Brings the controls in line with the loaded part. FToltes is cleared again before
// ExtrakFrissites, which sets and clears the same flag itself, so the two guarded stretches must
// not be nested.
void TDFlexoTagForm::Frissites()
{
    FToltes = true;
    TDataSet* t = FP.Tag();
    const bool van = VanSor(t);
    cbFixpld->setCurrentIndex(van && B(t, "fixpld") ? 0 : 1);
    FToltes = false;
    ExtrakFrissites();
    // A part without a positive code gets no finishing extras loaded. The product type falls back
    // to 0 when the job is missing, closed or empty, or has no such field.
    if (FTekFelGep && FP.TagKod() > 0) {
        TDataSet* m = FP.Munka();
        const int termektipus = m && m->Active() && !m->IsEmpty() && m->FindField(L("mun_termektipus"))
                                    ? Mezo(m, "mun_termektipus")->AsInteger()
                                    : 0;
        FTekFelGep->SetTekfelgep(FP.TagKod(), termektipus);
    }
    BookletFrissites();
    TekercsAdatok();
    AttekerUjraszamol();
    TekmodSzinezes();
    GepSzinezes(FP, cbGep);
    if (van)
        edVagottx->SetStyleColor(F(t, "vagottx") < 0 ? QColor(0xFF, 0, 0) : QColor());
    // Run by hand at the end, so that the controls also take the lock state when it was set before
    // this window attached its callback.
    if (FP.LezartValtozott)
        FP.LezartValtozott(FP.Lezart());
}

// DisplayText applies the formats set up with the calculated fields. Without a row the labels are
// emptied, so no figures of an earlier part remain.
void TDFlexoTagForm::TekercsAdatok()
{
    TDataSet* t = FP.Tag();
    const bool van = VanSor(t);
    const std::pair<QLabel*, const char*> mezok[] = {{lblKtekPldErtek, "k_tek_pld"},
                                                     {lblKtekMErtek, "k_tek_m"},
                                                     {lblKtekMmErtek, "k_tek_mm"},
                                                     {lblKtekDbErtek, "k_tek_db"}};
    for (const auto& [c, m] : mezok)
        c->setText(van ? Mezo(t, m)->DisplayText() : QString());
}

void TDFlexoTagForm::ExtrakFrissites()
{
    if (!FAdatok.VanExtrak())
        return;
    FToltes = true;
    QListWidget* l = lstExtrak;
    l->clear();
    TekFelGepTag::TGepExtrak& e = FAdatok.Extrak();
    for (const TekFelGepTag::TExtra& x : e.Mind()) {
        auto* i = new QListWidgetItem(x.Nev, l);
        i->setData(Qt::UserRole, x.Kod);
        Qt::ItemFlags f = i->flags() | Qt::ItemIsUserCheckable;
        // An extra that the press doesn't offer stays in the list and keeps its tick, but is
        // greyed out. This way a choice made for another press remains visible. The code stored
        // with the item is what the itemChanged handler reads back.
        if (!e.Kinalt(x.Kod))
            f &= ~Qt::ItemIsEnabled;
        i->setFlags(f);
        i->setCheckState(x.Van ? Qt::Checked : Qt::Unchecked);
    }
    FToltes = false;
}

// Updates the rewinding and the mode copy buttons for the current part and hands on the result of
// that routine.
int TDFlexoTagForm::AttekerUjraszamol()
{
    return Attekercseles::GombFrissites(FP.TagKod(), btnAtteker, btnTekModMasol);
}

// With no row there is nothing to check, so the modes count as good. A default QColor removes the
// marking, and it is also used when the red style can't be found.
void TDFlexoTagForm::TekmodSzinezes()
{
    TDataSet* t = FP.Tag();
    const bool jo = !VanSor(t) || GetGyekData()->CheckTekmodok(t);
    TStyle* s = jo ? nullptr : dmSkin::GlobalSkinData()->GetStyleByName(L("stylePiros"));
    const QColor szin = s ? s->Color : QColor();
    cbTekmod->SetStyleColor(szin);
    cbTekmod2->SetStyleColor(szin);
}

bool TDFlexoTagForm::OkClick()
{
    return FP.OkMentes();
}

// Looks up the press first, so that the rules read the right press row or none. The user is asked
// only when a rule objects; answering yes still allows closing.
bool TDFlexoTagForm::BezarasEngedve()
{
    TDataSet* t = FP.Tag();
    if (!VanSor(t))
        return true;
    QString u;
    if (DFlexoTag::Bezarhato(t, FAdatok.GepKereses() ? FP.Gep() : nullptr, u))
        return true;
    return frmTervixMsgDialog::TervixQuestion(Tr(u + L(" Bezárja az ablakot?")));
}

bool TDFlexoTagForm::CloseQuery()
{
    // OK has asked before saving.
    if (ModalResult() != mrOk && !BezarasEngedve())
        return false;
    // The base class gets its say only after the question has been passed.
    return TTervixDevExForm::CloseQuery();
}

void TDFlexoTagForm::SzabvanyMeretClick()
{
    double x = 0, y = 0;
    // Cancelling leaves before Szerkesztesbe, so the row isn't put into edit state for nothing.
    if (!Meret::MeretValasztas(x, y))
        return;
    TDataSet* t = FP.Tag();
    Szerkesztesbe(t);
    Mezo(t, "meretx")->SetAsFloat(x);
    Mezo(t, "merety")->SetAsFloat(y);
    // Focus moves on to the next value to enter, but only if that field can take it.
    if (edMaxoldal->isEnabled() && edMaxoldal->isVisible())
        edMaxoldal->setFocus();
}

void TDFlexoTagForm::HordozoClick()
{
    // Mode 0 is the path on which the cut width is first copied into the roll width.
    FP.AnyagValasztas(0);
}

void TDFlexoTagForm::LaminaloClick()
{
    TDataSet* t = FP.Tag();
    Szerkesztesbe(t);
    // The material is taken at once only while no laminate has been chosen. The "2" points to the
    // second set of material fields, such as papirnev2.
    SetFlxPap::SetFlxPapValasztas(t, Mezo(t, "papirnev2")->AsString().isEmpty(), L("2"), sfmLaminalo);
}

void TDFlexoTagForm::KilovesClick()
{
    TDataSet* t = FP.Tag();
    // Called for its side effect: the press list must stand on the part's press before it is
    // passed to the layout window. The returned value isn't used.
    FAdatok.GepKereses();
    DFlxKiloves::DigitFlexoKiloves(t, FP.Gep(), F(t, "meretx"), F(t, "merety"));
}

void TDFlexoTagForm::PartnerTekNyomClick()
{
    TDataSet* t = FP.Tag();
    // The settings belong to the customer, so the partner is looked up from the part's job, as for
    // the defaults of a new part.
    PartnerTekNyom::PartnerTekNyomBeallitas(TervixCommonTools::MunkaPartnerKod(Mezo(t, "munka")->AsInteger()), t);
}

void TDFlexoTagForm::TekmodMasolasClick()
{
    TDataSet* t = FP.Tag();
    Szerkesztesbe(t);
    // Writing the field raises a data change on dsTag, which recolours both mode combos; no
    // separate refresh is needed.
    Mezo(t, "tekmod2")->SetAsString(Mezo(t, "tekmod")->AsString());
}

// Profiles without this group skip the query altogether. Delete is enabled only when the part has
// booklet rows.
void TDFlexoTagForm::BookletFrissites()
{
    if (!grpECL->isVisibleTo(this) && !TNyomdaProfil::Aktualis().Csalad251())
        return;
    TervixQuery::ReopenByParam(BLTag, L("tagkod"), FP.TagKod(), true);
    btnBookletTorles->setEnabled(!BLTag->IsEmpty());
}

// The refresh reads the rows again, so that the list and the delete button match what is left.
void TDFlexoTagForm::BookletTorlesClick()
{
    Booklet::BookletTorles(BLTag);
    BookletFrissites();
}

void TDFlexoTagForm::BookletModositasClick()
{
    // The settings window gets the part's code along with the rows, so it can also be used when
    // the part has none yet. The refresh afterwards enables delete if rows were added.
    Booklet::BookletBeallitas(FP.TagKod(), BLTag);
    BookletFrissites();
}
