// Web offset part costing. A press prints up to four webs and cuts them
// into sheets: the part works in sheets (cylinder turns) of the press's
// cut-off length.
#include "tech_tekercsesofszet.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::Csonkit;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::I;
using KalkSzamok::PozitivOszto;
using KalkSzamok::Round;
using KalkSzamok::TagHiba;
using KalkSzamok::Van;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;

namespace {


// The name identifies the shared query, so each SQL text needs its own. An editable query also
// gets kod as its key field.
TTervixQuery* Lekerdezes(const char* Nev, const char* SQL, bool Szerkesztheto = false)
{
    return TechSeged::MegosztottQuery(L(Nev), L(SQL), Szerkesztheto, Szerkesztheto ? L("kod") : QString());
}

// Installations with their own plate-change costing and fixed printing cost.
bool Nyomda431() { return IsNyomda(TervixCommonTools::Nyomda431Kod()); }
// Installations whose paper price is in the home currency.
bool Nyomda427() { return IsNyomda(TervixCommonTools::Nyomda427Kod()); }

// Indexed by the number of the web. Slot 0 is null and must not be read; GepArak refuses more than
// four webs before it uses the table.
const char* const Webszelesseg[] = {nullptr, "papirx", "papirx2", "papirx3", "papirx4"};

// Costs one part per object. Results travel in two ways: through the part's fields, written by Ir
// and read by T, and through the members that one step fills for a later one. Futtat fixes the
// order of the steps.
class TTekercsesOfszet {
public:
    explicit TTekercsesOfszet(TKalkMotor* Motor) : m(Motor), t(Motor->Tag) {}
    void Futtat();

private:
    double T(const char* n) const { return F(t, L(n)); }
    bool TB(const char* n) const { return B(t, L(n)); }
    double G(const char* n) const { return F(gep, L(n)); }
    void Ir(const char* n, double v) { m->MezoIras(t, L(n), v); }
    double Arfolyam() const { return TechSeged::MunkaArfolyam(m->Munka); }

    double FestekSav(double Szinek) const;
    void Lemezek();
    void Mosas();
    void GepArak();
    void Hozzalek();
    void Koltsegek();
    void LemezcsereKtg();
    double Papirok();

    TKalkMotor* m;
    TDataSet* t;
    // Fetched at the start of Futtat and again after SetTagKtgAr, before Koltsegek reads prices
    // from it.
    TClientDataSet* gep = nullptr;
    int gepkod = 0;
    // When set, prepress and printing work goes to the engine's MAlvall sum instead of Pe and Pn.
    bool alvall = false;
    // Divides sheet counts in several steps, so Futtat stops with an error unless it is above 0.
    double forms = 1;
    double ABeigiv = 0, Ahozzalek = 0, ATeljesIv = 0;
    // Collected here and added to the engine's sums only at the end of Futtat.
    double Pe = 0, Pn = 0;   // the part's prepress and printing sums
    double A = 0, Bk = 0;    // binding surcharge percent and make-ready sheets
    // Set by Hozzalek, read by Papirok and, for d, by Koltsegek. Both stay 0 when the part's
    // spoilage is fixed.
    double c = 0, d = 0;     // printing surcharge percent and fixed printing spoilage
    double D = 0;            // make-ready sheets of the delivery
};

// Finds the ink price band for a number of colours on this press. A side without colours costs 0
// and runs no query.
double TTekercsesOfszet::FestekSav(double Szinek) const
{
    if (Szinek <= 0)
        return 0;
    TTervixQuery* q = Lekerdezes(
        "TekercsesOfszetFestekSav",
        "select ar as ertek, szin as sav from gepfestek where gep=:kod and (szin <= :sav) = :Savos order by szin");
    return KalkMotor::SavosErtek(q, gepkod, L("ertek"), true, Szinek);
}

// Prepares sheets and binding spoilage, then runs the steps. Lemezek gives the plate changes that
// GepArak and Hozzalek need, and GepArak gives the delivery sheets and the modifier that Hozzalek
// needs.
void TTekercsesOfszet::Futtat()
{
    gep = m->TagGep();
    gepkod = I(gep, L("kod"));
    alvall = B(gep, L("alvall"));
    forms = TervixCommonTools::IvSzam(t);
    // Written as a negated test so that a NaN is refused as well.
    if (!(forms > 0))
        TagHiba(t, L("oldal"), T("oldal"), L("0-nál nagyobb érték kell"));
    const double tagIv = GyekData->GetTagIv(t, m->Munka);
    m->GetKtgHozzalek(ABeigiv, Ahozzalek, m->TagKtg, FK(tagIv / forms), ATeljesIv, true);

    // The press dictates the sheet length, so the part's own PapirY is overwritten before vagotty
    // and the paper formulas read it.
    Ir("PapirY", G("MaxX"));
    Ir("vagottx", T("PapirX"));
    Ir("vagotty", T("PapirY"));
    Ir("niv", Round(tagIv));
    if (T("vagas") == 0)
        Ir("vagas", 1);
    m->SetTagKHozzalek(ATeljesIv, ABeigiv, Ahozzalek);

    // binding make-ready sheets and percent of the paper
    const double maxoldal = PozitivOszto(t, L("maxoldal"));
    const double mo = FK(maxoldal / T("oldal"));
    const double u = TB("fixpld") ? 1 : T("db");
    // Copies become sheets through mo, while whole sheets are added as they are. With forms 2, u
    // 1, 100 + 20 extra copies, mo 4 and 10 + 5 whole sheets, Bk is 2 * 120 / 4 + 15 = 75.
    Bk = FK(forms * (u * m->MunkaBeigPld + ABeigiv) / mo + m->MunkaBeigTeljesIv + ATeljesIv);
    A = m->MunkaHozzalek + Ahozzalek;
    // The same field holds sheets or a percent; phoziv tells which.
    if (TB("phoziv"))
        Bk += T("plushoz");
    else
        A += T("plushoz");

    Lemezek();
    Mosas();
    GepArak();
    Hozzalek();
    // Needs khozalek from SetTagKHozzalek and nhozalek from Hozzalek, so it cannot move above
    // them.
    Ir("biv", T("niv") + T("khozalek") + T("nhozalek"));
    m->SetTagKtgAr();
    gep = m->TagGep();
    Koltsegek();
    TechSegedek::IvesSulyVastagsagOldal(m, 1000, 2);
    m->MElokeszit += Pe;
    m->MNyomas += Pn;
    // Comes after Koltsegek, which sets fixnyomas and completes Pe.
    if (Nyomda431())
        Ir("fixnyomas", T("fixnyomas") + Pe);
}

// Stores the plate count and, when changes are costed, the plates used beyond the first set.
void TTekercsesOfszet::Lemezek()
{
    Ir("flmontir", GyekData->GetTagTekLemezszam(t));
    Ir("lemez", T("flmontir"));
    const double elet = G("LemezCsere");
    if (TB("lcs") && elet >= 1) {
        const double x = (T("niv") + 1) / forms;
        // The first set is not a change, hence the minus 1. With niv 149999, forms 1 and a plate
        // life of 50000, x / elet is 3, so 8 plates without mutations give 16 changes.
        Ir("lemezcsere", x > elet ? (T("lemez") - T("mutacio")) * (FK(x / elet) - 1) : 0);
    }
}

// Counts the washes by whole intervals per form, so a run shorter than mosasiv needs none.
void TTekercsesOfszet::Mosas()
{
    if (!Van(t, L("mosasft")))
        return;
    Ir("mosasft", G("mosasft"));
    const double iv = G("mosasiv");
    // With niv 45000, forms 2 and mosasiv 10000, each form runs 22500 sheets and has 2 washes, 4
    // in all.
    Ir("mosasdb", iv > 0 && TB("mosaskell") ? double(Csonkit(T("niv") / forms / iv)) * forms : 0);
}

// Copies the press's prices into the part, where the later steps read them, and gathers make-ready
// time, modifiers and the ink price.
void TTekercsesOfszet::GepArak()
{
    Ir("montirar", G("MontirAR"));
    Ir("lemezar", G("LAnyagAR"));
    Ir("masolar", G("LemezAR"));
    Ir("csomagolas", G("csomagolas"));
    Ir("nyomasar", G("NyomasAr"));
    double beigido = 0;
    if (TB("raallaskell")) {
        // Despite its name the value counts as press time here: Koltsegek multiplies beigido by
        // the press's price.
        beigido += G("raallasar");
        Ir("raallasar", G("raallasar"));
    } else {
        Ir("raallasar", 0);
    }
    if (TB("formavaltaskell")) {
        beigido += G("Formavaltasar") * forms;
        Ir("formavaltasar", G("Formavaltasar"));
    } else {
        Ir("formavaltasar", 0);
    }
    if (TB("nobeig")) {
        Ir("beigar", G("beigar"));
        // These installations keep plate changes out of beigido and price them straight into Pn.
        // Koltsegek relies on this when it works out the fixed time.
        if (Nyomda431()) {
            beigido += T("mutacio") * G("beigar");
            Pn += T("lemezcsere") * G("beigar") * G("NyomasAr");
        } else {
            beigido += (T("lemezcsere") + T("mutacio")) * G("beigar");
        }
    } else {
        Ir("beigar", 0);
    }
    Ir("nyomasiv", G("PERIV"));

    TTervixQuery* sebesseg = Lekerdezes(
        "TekercsesOfszetGepSav",
        "select ar1 as ertek, ivtol as sav from gepar a where gep=:kod and (ivtol <= :sav) = :Savos order by ivtol");
    // Speed limits do not multiply: the slowest one wins, so 0.9, 0.8 and 1 give 0.8. The spoilage
    // and ink modifiers below are products.
    double tnyomasmod = std::min({T("nyomasmod"), T("pnyomasmod"),
                                  KalkMotor::SavosErtek(sebesseg, gepkod, L("ertek"), true, FK(T("niv") / forms))});
    double thozmod = T("hozmod") * T("phozmod");
    const double tfestekmod = T("festekmod") * T("pfestekmod");
    TTervixQuery* palya = Lekerdezes(
        "TekercsesOfszetPalyaSav",
        "select ar as ertek, palya as sav from geppalya where gep=:kod and (palya <= :sav) = :Savos order by palya");
    Ir("fordulatar", KalkMotor::SavosErtek(palya, gepkod, L("ertek"), true, T("palya")));

    TTervixQuery* lev = Lekerdezes("TekercsesOfszetLevezetes", "select * from levezetes where kod=:kod");
    TervixQuery::ReopenByParam(lev, L("kod"), I(t, L("levezetes")), true);
    // Without a delivery row the modifiers stay as they are and D stays 0.
    if (!lev->IsEmpty()) {
        tnyomasmod = std::min(tnyomasmod, F(lev, L("nyomasmod")));
        thozmod *= F(lev, L("hozmod"));
        beigido += F(lev, L("beigido"));
        D = F(lev, L("beigiv"));
    }
    lev->Close();
    // Stored only after the delivery had its say, because Hozzalek and Koltsegek read these fields
    // from the part.
    Ir("tnyomasmod", tnyomasmod);
    Ir("thozmod", thozmod);
    Ir("tfestekmod", tfestekmod);
    Ir("beigido", beigido);

    // ink price per turn over the webs
    const double palyak = T("palya");
    // Also protects the index into Webszelesseg.
    if (palyak > 4)
        TagHiba(t, L("palya"), palyak, L("legfeljebb 4 pálya lehet"));
    const double papiry = T("papiry");
    // Each side has its own band price; the two divisions by 1000 turn the millimetre sizes into
    // metres.
    double P = (FestekSav(T("szin1")) + FestekSav(T("szin2"))) * T("papirx") / 1000 * papiry / 1000;
    const int n = int(FK(palyak));
    // The first web is already in P, so the loop starts at 2. With fixpapirx the widths stored in
    // the part are kept.
    for (int i = 2; i <= n; ++i) {
        const char* szelesseg = Webszelesseg[i];
        if (!TB("fixpapirx"))
            Ir(szelesseg, palyak < i ? FK(T("papirx") * (palyak - i + 1)) : T("papirx"));
        const QString sz = QString::number(i);
        P += (FestekSav(F(t, L("szin1") + sz)) + FestekSav(F(t, L("szin2") + sz))) * T(szelesseg) / 1000 *
             papiry / 1000;
    }
    Ir("festekar", tfestekmod * P / 1000);
    // Widths of unused webs are cleared because Koltsegek adds all four. Starting at 2 or later
    // leaves papirx alone.
    for (int i = std::max(n + 1, 2); i <= 4; ++i)
        Ir(Webszelesseg[i], 0);
    if (IsNyomda(390))
        Ir("lemezar", FK(T("lemezar") * Arfolyam()));
}

// Sums the fixed spoilage sheets, then adds a percent of the run. With fixzu the part keeps its
// own nhozalek.
void TTekercsesOfszet::Hozzalek()
{
    if (TB("fixzu"))
        return;
    double nh = 0;
    if (TB("raallaskell"))
        nh += G("raallaszu");
    if (TB("formavaltaskell"))
        nh += G("Formavaltaszu") * forms;
    if (TB("nobeig")) {
        const double beighoz = G("BeigHoz");
        // Make-ready sheets count per colour and form: 4 + 4 colours, 2 forms and 50 sheets give
        // 800.
        if (!Nyomda431())
            nh = FK(T("szin2") * forms * beighoz) + T("szin1") * forms * beighoz + nh;
        nh += G("CsereHoz") * T("lemezcsere") + beighoz * T("mutacio");
    }
    nh += FK(T("mosasdb") * G("mosaszu"));
    nh += D;
    // Saved before the percent is added, since Papirok charges the fixed sheets once and the
    // percent per paper row.
    d = nh;
    TTervixQuery* sav = Lekerdezes(
        "TekercsesOfszetHozSav",
        "select szin1 as ertek, dbig as sav from hozgep a where gep=:kod and (dbig <= :sav) = :Savos order by dbig");
    c = KalkMotor::SavosErtek(sav, gepkod, L("ertek"), true, FK(T("niv") / forms));
    // A modifier of 0 counts as not given and leaves the percent unchanged.
    if (T("thozmod") > 0)
        c *= T("thozmod");
    nh += FK(T("niv") * c / 100);
    Ir("nhozalek", nh);
}

// Turns the stored quantities into money. Work goes to Pe and Pn or to MAlvall, material to the
// engine's material sums, and the fixed share is also gathered in FixMuv and FixAnyag.
void TTekercsesOfszet::Koltsegek()
{
    const double lemez = T("lemez"), csere = T("lemezcsere");
    const double eloMuv = (TB("montir") ? T("flmontir") * T("montirar") : 0) +
                          (TB("masol") ? (lemez + csere) * T("masolar") : 0);
    (alvall ? m->MAlvall : Pe) += eloMuv;
    // Must come before lemezar is used: without copying, neither the plates nor the plate changes
    // cost material.
    if (!TB("masol"))
        Ir("lemezar", 0);
    const bool n431 = Nyomda431();
    // Has to run before ford and the paper are worked out, because it can raise biv.
    if (n431)
        LemezcsereKtg();

    const double nyomasar = T("nyomasar"), beigido = T("beigido");
    double Lsum = 0;
    if (TB("nobeig"))
        Lsum += FK(beigido * nyomasar);
    else
        Ir("beigar", 0);
    // Plate changes depend on the run, so their time is taken out of the fixed work. With n431
    // they were never in beigido.
    const double x = n431 ? 0 : csere * G("beigar");
    m->FixMuv += FK((beigido - x) * nyomasar);
    if (n431)
        Ir("fixnyomas", FK(beigido * nyomasar));
    // The minimum applies per form: 1000 with 3 forms lifts a run of 2500 to 3000.
    Ir("ford", Round(std::max(G("minimumar") * forms, FK(m->FNyomasAlap ? T("biv") : T("niv")))));
    const double ford = T("ford");
    // An hourly speed of 10000 with a modifier of 0.8 prints 16000 turns in 2 hours.
    const double sebesseg = PozitivOszto(t, L("nyomasiv")) * PozitivOszto(t, L("tnyomasmod"));
    Ir("nyomasido", ford / sebesseg);
    Lsum += FK(nyomasar * T("nyomasido"));
    Lsum += ford * T("fordulatar");
    Lsum += T("mosasdb") * T("mosasft");
    (alvall ? m->MAlvall : Pn) += Lsum;

    const double arfolyam = Arfolyam();
    const double q = Nyomda427() ? T("papirar") : T("papirar") / 1000 * arfolyam;
    const double papirx = T("papirx"), papiry = T("papiry"), papirsuly = T("papirsuly");
    double panyag = Papirok();
    // A zero sum from the paper rows, as when there are none, falls back on the part's own paper.
    if (panyag == 0) {
        const double szelesseg =
            T("palya") != 1 ? papirx + T("papirx2") + T("papirx3") + T("papirx4") : papirx;
        // Weight times price: width 1000, papiry 600, biv 10000 and 80 g paper make 480 kg,
        // multiplied by q.
        panyag = szelesseg / 1000 * T("biv") * papiry / 1000 * papirsuly / 1000 * q;
    }
    // Only the fixed sheets are wanted here, so the spoilage of plate changes is taken out.
    const double beig = d + Bk - csere * G("CsereHoz");
    if (Van(t, L("beighoz")))
        Ir("beighoz", FK(beig));
    m->FixAnyag += papirsuly / 1000 * papirx / 1000 * papiry / 1000 * beig * q;
    m->Mutacioar += T("mutacio") * (G("BeigHoz") * papirx / 1000 * papiry / 1000 * papirsuly / 1000 * q +
                                    T("lemezar") + T("montirar") + T("masolar") + nyomasar * G("beigar"));
    if (T("csomagolas") > 0)
        panyag = FK(panyag * (1 + T("csomagolas") / 100));
    const double lanyag = (lemez + csere) * T("lemezar");
    double fanyag = FK(ford * arfolyam * T("festekar"));
    const double festekBeig = FK(T("beighoz") * arfolyam * T("festekar"));
    m->FixMuv += festekBeig;
    if (n431) {
        Pn += T("lcsNyom") + T("lcsLemez") + T("lcsElo");
        panyag += T("lcsPapir");
        fanyag += T("lcsFestek");
        m->FixMuv -= csere * T("masolar") + csere * T("lemezar");
        Ir("fixnyomas", FK(T("fixnyomas") - (csere * T("lemezar") + csere * T("masolar")) + festekBeig));
    }
    Ir("panyag", panyag);
    Ir("lanyag", lanyag);
    Ir("fanyag", fanyag);
    // Here plates and ink count as prepress and printing; elsewhere they are material. Paper is
    // material in both cases.
    if (IsNyomdaIn({370, 431, 5060})) {
        Pe += lanyag;
        Pn += fanyag;
    } else {
        m->MAnyag += lanyag + fanyag;
        m->FixAnyag += lanyag;
    }
    m->MAnyag += panyag;
    m->Mpapir += panyag;
}

// Prices the unfinished last plate life into the lcs fields, which Koltsegek then adds to its
// sums.
void TTekercsesOfszet::LemezcsereKtg()
{
    const double elet = G("lemezcsere");
    // Clears the fields so that Koltsegek does not add figures from an earlier run.
    if (elet < 1) {
        for (const char* n : {"lcsElo", "lcsLemez", "lcsNyom", "lcsFestek", "lcsPapir"})
            Ir(n, 0);
        return;
    }
    const double niv = T("niv");
    const double w = T("szin1") + T("szin2");
    const double r = double(Csonkit(niv / forms / elet));
    // The share of a plate life left after the whole ones: niv 120000, forms 1 and elet 50000 give
    // r 2 and v 0.4.
    const double v = (niv - elet * r * forms) / elet;
    Ir("lcsElo", FK(v * T("masolar") * w));
    Ir("lcsLemez", FK(v * w * T("lemezar")));
    if (!TB("fixzu")) {
        const double plusz = FK(v * w * G("CsereHoz"));
        // nhozalek and biv grow together, since biv was already summed in Futtat.
        Ir("nhozalek", T("nhozalek") + plusz);
        Ir("biv", T("biv") + plusz);
    }
    Ir("lcsFestek", 0);
    Ir("lcsPapir", 0);
    Ir("lcsNyom", FK(v * w * T("beigar") * Round(T("nyomasar"))));
}

// Fills and posts each paper row of the part and returns their total price. A row with stock
// kilograms gets its copy count from the stock; other rows keep theirs.
double TTekercsesOfszet::Papirok()
{
    TTervixQuery* p = Lekerdezes("TekercsesOfszetPapirok", "select * from tagpapir where tag=:kod order by kod", true);
    TervixQuery::ReopenByParam(p, L("kod"), I(t, L("kod")), true);
    const double oldal = T("oldal"), maxoldal = T("maxoldal");
    // Stays 0 when either page count is below 1, and Niv then becomes 0 instead of being divided
    // by it.
    const double mo = oldal >= 1 && maxoldal >= 1 ? FK(maxoldal / oldal) : 0;
    const bool fixzu = TB("fixzu");
    // The first row carries the fixed printing and binding sheets; later rows carry only
    // hatoldalzu, set at the end of the loop.
    double g = 0, b = Bk, dd = d, osszeg = 0;
    const auto Sor = [&](const char* n) { return F(p, L(n)); };
    const auto SorIr = [&](const char* n, double v) { TechSeged::Ir(p, L(n), v); };
    for (p->First(); !p->Eof(); p->Next()) {
        // A failed part posts none of its paper rows; the run rolls back.
        TRestoreGuard cancel([p] {
            if (p->State() == dsEdit)
                p->Cancel();
        });
        SorIr("PapirY", T("PapirY"));
        // The weight of one sheet in kilograms, from millimetres and grams per square metre.
        const double terulet = Sor("PapirX") / 1000 * Sor("PapirY") / 1000 * Sor("Papirsuly") / 1000;
        if (Van(p, L("raktaronkg")) && Sor("raktaronkg") > 0) {
            if (!(terulet > 0))
                throw EKalkHiba(L("A(z) %1. tag %2 kódú papírsora hibás: PapirX x PapirY x Papirsuly = %3 "
                                  "(0-nál nagyobb érték kell)")
                                    .arg(I(t, L("kod")))
                                    .arg(I(p, L("kod")))
                                    .arg(terulet));
            const double oszto = c + 100 + A;
            if (!(oszto > 0))
                TagHiba(t, L("hozzalek %"), oszto - 100, L("-100-nál nagyobb érték kell"));
            const double s = double(Csonkit(Sor("raktaronkg") / terulet));
            // Solves for the net sheets whose spoilage still fits the stock. 1000 kg at 0.05 kg is
            // 20000 sheets; less 500 fixed sheets, divided by 105 percent, it leaves 18571.
            const double tt = double(Csonkit((s - (dd + g + b)) / oszto * 100));
            SorIr("Pld", tt > 0 ? mo * double(Csonkit(tt / forms)) : 0);
        }
        SorIr("Niv", mo > 0 ? FK(Sor("Pld") * forms / mo) : 0);
        if (!fixzu) {
            SorIr("Nhozalek", FK(dd + g + c * Sor("Niv") / 100));
            SorIr("Khozalek", FK(b + A * Sor("Niv") / 100));
        }
        const double ar = Nyomda427() ? Sor("PapirAr") : Sor("PapirAr") / 1000 * Arfolyam();
        const double kg = FK((Sor("Niv") + Sor("Nhozalek") + Sor("Khozalek")) * terulet);
        TKalkMotor::Kiiras(p);
        osszeg += kg * ar;
        g = G("hatoldalzu");
        b = 0;
        dd = 0;
        // Dismissed only after the row is posted, so an error anywhere above cancels the edit.
        cancel.Dismiss();
    }
    p->Close();
    return osszeg;
}

}  // namespace

namespace KalkMotor {

// A new object for each call keeps the members of one part from reaching the next.
void TekercsesOfszetTagKalkulacio(TKalkMotor* Motor)
{
    TechSeged::TagRutin(Motor, [Motor] { TTekercsesOfszet(Motor).Futtat(); });
}

}  // namespace KalkMotor
