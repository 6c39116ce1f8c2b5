// Leporello part costing: technology 12 (paper from the part's webs) and
// technology 14 (paper on the part row, ink rows).
#include "costing/engine/kalkmotor.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::Csonkit;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::MeretValto;
using KalkSzamok::Round;
using KalkSzamok::S;
using KalkSzamok::TagHiba;
using KalkSzamok::Van;
using TervixQuery::ReopenByParam;

namespace {


// The queries of one of the two routines (each keeps its own).
struct TLepQueries {
    TTervixQuery *Levezetes, *Sav, *Beig, *Gep, *Papir;
    // The prefix e keeps the two routines' shared queries apart, LepSav and FLepSav for instance.
    // In Sav, Savos true selects the bands that start at or below sav and false those above it:
    // with bands 0, 1000 and 5000 and sav 1200, true gives 0 and 1000, false gives 5000. Papir
    // alone gets the two extra arguments; its rows are written to later on.
    explicit TLepQueries(const QString& e)
        : Levezetes(TechSeged::MegosztottQuery(e + L("Levezetes"), L("select * from levezetes where kod=:kod"))),
          Sav(TechSeged::MegosztottQuery(
              e + L("Sav"),
              L("select szin1 as ertek, dbig as sav from hozgep a where gep=:kod and (dbig <= :sav) = :Savos order by dbig"))),
          Beig(TechSeged::MegosztottQuery(e + L("Beig"),
                                          L("select * from leporellobeig where gep=:gep and beigkod=:beigkod"))),
          Gep(TechSeged::MegosztottQuery(e + L("Gep"), L("select * from gep where kod=:kod"))),
          Papir(TechSeged::MegosztottQuery(e + L("Papir"), L("select * from tagpapir where tag=:kod order by kod"),
                                           true, L("kod")))
    {
    }
};

// Leaves q open on the row of this machine and step, because the caller reads beigido, beigiv and
// the modifiers from it right after a true result. A machine without such a row counts as not
// allowed.
bool LeporelloBeigLehet(TTervixQuery* q, int gep, int lepes)
{
    q->Close();
    q->ParamByName(L("gep"))->SetAsInteger(gep);
    q->ParamByName(L("beigkod"))->SetAsInteger(lepes);
    q->Open();
    return !q->IsEmpty() && B(q, L("lehet"));
}

// The shared steps of the two leporello routines.
void Leporello(TKalkMotor* m, bool Festekes)
{
    TDataSet* t = m->Tag;
    TLepQueries q(Festekes ? L("FLep") : L("Lep"));
    const auto T = [&](const char* n) { return F(t, L(n)); };
    const auto TB = [&](const char* n) { return B(t, L(n)); };
    const auto Ir = [&](const char* n, double v) { m->MezoIras(t, L(n), v); };
    double ABeigiv = 0, Ahozzalek = 0, ATeljesIv = 0, E = 0;
    const int gepkod = t->FieldByName(L("gep"))->AsInteger();
    // Stops before the part row or a job total has been touched, since nearly every price below
    // comes from the machine row.
    if (!ReopenByParam(q.Gep, L("kod"), gepkod, false) || q.Gep->IsEmpty())
        throw EKalkHiba(L("A(z) %1 kódú gép nem található (a(z) %2 kódú tag).").arg(gepkod).arg(t->FieldByName(L("kod"))->AsInteger()));
    TTervixQuery* g = q.Gep;
    const auto G = [&](const char* n) { return F(g, L(n)); };
    const double forms = TervixCommonTools::IvSzam(t);
    const double lepIv = GyekData->getTagLeporelloIv(t, m->Munka);
    // With no forms the division is skipped and the three surcharge figures stay 0.
    if (forms > 0)
        m->GetKtgHozzalek(ABeigiv, Ahozzalek, m->TagKtg, FK(lepIv / forms), ATeljesIv, true);
    Ir("NIv", lepIv);
    if (T("Vagas") == 0)
        Ir("Vagas", 1);
    m->TagKotesziHozzalek(ATeljesIv, ABeigiv, Ahozzalek);
    // Read back from the row after the calls above, and used from here on in place of lepIv.
    const double niv = T("NIv");
    // A: washing
    if (Van(t, L("mosasFt"))) {
        Ir("mosasft", G("mosasft"));
        // Washes are counted for one form and then multiplied: niv 10000 on 2 forms with mosasiv
        // 2500 gives 2 * 2 = 4.
        Ir("mosasdb", G("mosasiv") > 0 && forms > 0 && TB("mosasKell") ? Csonkit(niv / forms / G("mosasiv")) * forms : 0);
    }
    // B: machine, webs, make-ready time
    Ir("MontirAR", G("MontirAR"));
    // The names cross between the two rows: the machine's LAnyagAR becomes the part's Lemezar
    // (plate material), and the machine's LemezAR becomes Masolar (the charge per plate under
    // Masol).
    Ir("Lemezar", G("LAnyagAR"));
    Ir("Masolar", G("LemezAR"));
    // Held at 1 or more because the printing time is divided by it.
    Ir("NyomasIv", Round(std::max(G("Periv"), 1.0)));
    double tnyomasmod = T("nyomasmod"), thozmod = T("hozmod"), beigido = 0;
    Ir("NyomasAr", G("NyomasAr"));
    int webek = 0;
    if (!Festekes) {
        ReopenByParam(q.Papir, L("kod"), t->FieldByName(L("kod"))->AsInteger(), false);
        double s1 = 0, s2 = 0;
        // Each web adds its own colours and two pages. The count also decides the extra web
        // make-ready and which paper data the part row shows.
        for (q.Papir->First(); !q.Papir->Eof(); q.Papir->Next()) {
            s1 += F(q.Papir, L("szin1"));
            s2 += F(q.Papir, L("szin2"));
            m->Oldal[1] += 2;
            ++webek;
        }
        Ir("szin1", s1);
        Ir("szin2", s2);
    } else {
        m->Oldal[1] += 2;
    }
    // Inches to millimetres: hajtascoll 10 gives 254.
    Ir("papiry", FK(T("hajtascoll") * 25.4));
    Ir("lemez", T("mutacio") + T("szin1") + T("szin2"));
    Ir("flmontir", T("mutacio") + T("szin1") + T("szin2"));
    const double elet = G("LemezCsere");
    // Replacement plates for a run longer than a plate lasts, mutation plates left out: 30000 per
    // form with elet 10000, lemez 5 and mutacio 1 gives 4 * (3 - 1) = 8. If the condition fails,
    // the row keeps the LemezCsere it had, and the formulas below use that.
    if (!Festekes && TB("LCs") && elet >= 1) {
        const double x = niv / forms;
        Ir("LemezCsere", x > elet ? (T("lemez") - T("mutacio")) * (FK(x / elet) - 1) : 0);
    }
    if (TB("RaallasKell"))
        beigido += G("raallasar");
    if (TB("FormavaltasKell"))
        beigido += forms * G("Formavaltasar");
    // The make-ready is charged when nobeig is set. The ink routine takes the machine's rate and
    // prices mutations apart, so 5 plates with 1 mutation cost 4 * Beigar + 1 * Mutido; the other
    // routine takes the part's own Beigar for all plates.
    if (TB("nobeig")) {
        if (Festekes)
            beigido += (T("Lemez") + T("LemezCsere") - T("mutacio")) * G("Beigar") + T("mutacio") * G("Mutido");
        else
            beigido += (T("lemez") + T("LemezCsere")) * T("Beigar");
    }
    // This row caps the speed modifier but multiplies the surcharge modifier. E is assigned here,
    // not added to, so the block has to stay ahead of the loop over the steps.
    if (ReopenByParam(q.Levezetes, L("kod"), t->FieldByName(L("levezetes"))->AsInteger(), false) &&
        !q.Levezetes->IsEmpty()) {
        tnyomasmod = std::min(tnyomasmod, F(q.Levezetes, L("nyomasmod")));
        thozmod *= F(q.Levezetes, L("hozmod"));
        beigido += F(q.Levezetes, L("beigido"));
        E = F(q.Levezetes, L("beigiv"));
    }
    for (int i = 1; i <= 5; ++i) {
        const QString lep = L("lep") + QString::number(i);
        if (!B(t, lep) || !LeporelloBeigLehet(q.Beig, gepkod, i))
            continue;
        double ido = F(q.Beig, L("beigido"));
        // Steps 3 and 5 repeat their time by their count, but the sheets and modifiers count once:
        // beigido 10 with lep3db 2 adds 20 to the time and a single beigiv to E.
        if (i == 3 || i == 5)
            ido *= F(t, lep + L("db"));
        beigido += ido;
        E += F(q.Beig, L("beigiv"));
        tnyomasmod *= F(q.Beig, L("nyomasmod"));
        thozmod *= F(q.Beig, L("hozmod"));
    }
    if (!Festekes) {
        if (webek > 1) {
            beigido += (webek - 1) * G("palyabeigido");
            E += G("palyabeigzu") * (webek - 1);
        }
        if (webek != 1) {
            m->MezoIras(t, L("papirnev"), QVariant(L("Több pálya")));
            Ir("papirsuly", 0);
        } else {
            // The counting loop left the cursor at the end, so it has to go back to the one row
            // before reading.
            q.Papir->First();
            m->MezoIras(t, L("papirnev"), QVariant(S(q.Papir, L("papirnev"))));
            Ir("papirsuly", F(q.Papir, L("papirsuly")));
            Ir("papirx", F(q.Papir, L("papirX")));
            Ir("vagottx", F(q.Papir, L("papirX")));
        }
    }
    Ir("tnyomasmod", tnyomasmod);
    Ir("thozmod", thozmod);
    Ir("beigido", beigido);
    // C: printing surcharge
    if (!TB("FixZu")) {
        double nh = 0;
        if (TB("RaallasKell"))
            nh += G("raallaszu");
        if (TB("FormavaltasKell"))
            nh += G("Formavaltaszu") * forms;
        if (TB("nobeig")) {
            if (Festekes)
                nh += (T("LemezCsere") + T("lemez") - T("mutacio")) * G("BeigHoz") + T("mutacio") * G("MutHoz");
            else
                nh += (T("LemezCsere") + T("lemez")) * G("BeigHoz");
        }
        nh += FK(T("mosasdb") * G("mosaszu")) + E;
        double p = KalkMotor::SavosErtek(q.Sav, gepkod, L("ertek"), true, FK(niv / forms));
        // The ink routine adds the modifier as percentage points, the other multiplies by it and
        // then by the number of passes. From a band of 4 and thozmod 1.5 the first gets 5.5, the
        // second 6, or 12 with tovabbnyomas 1; on niv 10000 that 12 is 1200 sheets.
        if (Festekes) {
            if (thozmod > 0)
                p += thozmod;
        } else {
            if (thozmod > 0)
                p *= thozmod;
            p *= T("tovabbnyomas") + 1;
        }
        nh += FK(niv * p / 100);
        Ir("NHozalek", nh);
    }
    Ir("BIv", niv + T("KHozalek") + T("NHozalek"));
    m->SetTagKtgAr();
    // D: costs
    const bool alvall = B(g, L("alvall"));
    double elo = 0;
    if (TB("Montir"))
        elo += T("FLMontir") * T("Montirar");
    // Without Masol the zero price also brings LAnyag to 0 further down.
    if (TB("Masol"))
        elo += (T("Lemez") + T("LemezCsere")) * T("Masolar");
    else
        Ir("Lemezar", 0);
    (alvall ? m->MAlvall : m->MElokeszit) += elo;
    double mr = 0;
    // The same mr enters FixMuv here and MNyomas or MAlvall below, so a change to it moves both
    // totals.
    if (TB("nobeig"))
        mr = FK(beigido * T("NyomasAr"));
    else
        Ir("Beigar", 0);
    m->FixMuv += mr;
    const double hajtas = T("hajtascoll");
    // Converts sheets to press turns: maxy 24 over hajtas 12 gives a = 2, so niv 10000 in one pass
    // needs 5000, and with tovabbnyomas 1 it needs 10000. A zero maxy makes c 0, which leaves the
    // minimum per form to set the quantity.
    const double a = hajtas > 0 ? G("maxy") / hajtas : 1;
    const double b = T("tovabbnyomas") >= 1 ? T("tovabbnyomas") + 1 : 1;
    const double c = a != 0 ? b / a : 0;
    const double d = FK((m->FNyomasAlap ? T("BIv") : niv) * c);
    double ford = FK(std::max(G("Minimumar") * forms, d));
    // More colours than the machine has units for multiply the run: 8 colours with werk 4 double
    // it, while 3 colours keep the factor at 1.
    if (!Festekes && G("werk") >= 1)
        ford = FK(std::max((T("szin1") + T("szin2")) / G("werk"), 1.0)) * ford;
    Ir("Ford", ford);
    // The speed modifier is a divisor below. Written as a negated test, it catches NaN as well as
    // zero and negative values.
    if (!(tnyomasmod > 0))
        TagHiba(t, L("tnyomasmod"), tnyomasmod, L("0-nál nagyobb érték kell"));
    const double egyseg = T("NyomasIv") * tnyomasmod;
    Ir("nyomasido", ford / egyseg);
    const double n = FK(ford / egyseg * T("NyomasAr"));
    (alvall ? m->MAlvall : m->MNyomas) += T("mosasdb") * T("mosasft") + mr + n;
    // paper
    if (!Festekes) {
        // Reopened with true this time, as the loop writes the part's height and surcharges into
        // each web row.
        ReopenByParam(q.Papir, L("kod"), t->FieldByName(L("kod"))->AsInteger(), true);
        const double arf = webek > 0 ? TechSeged::MunkaArfolyam(m->Munka) : 1;
        double panyag = 0;
        for (q.Papir->First(); !q.Papir->Eof(); q.Papir->Next()) {
            TTervixQuery* w = q.Papir;
            TechSeged::Ir(w, L("PapirY"), T("PapirY"));
            TechSeged::Ir(w, L("Nhozalek"), T("Nhozalek"));
            TechSeged::Ir(w, L("Khozalek"), T("Khozalek"));
            TechSeged::Ir(w, L("NIv"), niv);
            // Millimetres and grams per square metre to kilograms: 10000 sheets of 500 x 600 at
            // 100 g give 300 kg. Papirar is divided by 1000 as well, so a price of 800 makes this
            // 240 before the exchange rate.
            const double kg = FK((niv + F(w, L("Nhozalek")) + F(w, L("Khozalek"))) * F(w, L("papirX")) / 1000 *
                                 F(w, L("PapirY")) / 1000 * F(w, L("papirsuly")) / 1000);
            TechSeged::Ir(w, L("PAnyag"), kg * F(w, L("Papirar")) / 1000 * arf);
            TKalkMotor::Kiiras(w);
            // The weight counts niv alone, without the spoilage that the paper cost includes.
            m->Suly += niv * F(w, L("papirX")) / 1000 * F(w, L("PapirY")) / 1000 * F(w, L("papirsuly")) / 1000;
            // Adds the value read back from the row, so the part's total matches the webs as
            // stored.
            panyag += F(w, L("PAnyag"));
        }
        Ir("PAnyag", panyag);
    } else {
        Ir("PAnyag", TechSeged::MunkaArfolyam(m->Munka) * KalkMotor::TagPapirKoltseg(t, 1, -1) / 1000);
        const double q2 = B(t, L("fixpld")) ? 1 : F(m->Munka, L("pld"));
        m->Suly += F(m->Munka, L("MeretX")) / 1000 * F(m->Munka, L("Merety")) / 1000 * T("Papirsuly") / 1000 * q2 * T("db");
    }
    // Packaging is a percentage on the paper, 5 on 200 giving 210. It has to precede the bookings
    // to MAnyag and Mpapir.
    if (G("csomagolas") > 0)
        Ir("PAnyag", FK(G("csomagolas") / 100 * T("PAnyag") + T("PAnyag")));
    Ir("LAnyag", (T("Lemez") + T("LemezCsere")) * T("LemezAr"));
    m->FixAnyag += T("LAnyag");
    if (Festekes) {
        const double mv = MeretValto();
        std::unique_ptr<TTervixQuery> sz(
            CreateTervixQuery(nullptr, L("select * from szitatag where tag=:kod order by kod"), true, L("kod")));
        ReopenByParam(sz.get(), L("kod"), t->FieldByName(L("kod"))->AsInteger(), true);
        double fanyag = 0;
        for (sz->First(); !sz->Eof(); sz->Next()) {
            // Ink for the gross run, never below the row's minimum: a converted area of 0.1 with
            // BIv 10000, telitett 20 and terulet 10 gives 2 kg, and a minimum of 3 raises it to 3.
            // The factor 1000 around FK makes it work on grams.
            const double kg =
                FK(std::max(T("meretX") / mv * T("Merety") / mv * T("BIv") * F(sz.get(), L("telitett")) / 100 *
                                F(sz.get(), L("terulet")) / 1000,
                            F(sz.get(), L("minimum"))) *
                   1000) /
                1000;
            TechSeged::Ir(sz.get(), L("festekKg"), kg);
            TKalkMotor::Kiiras(sz.get());
            fanyag += F(sz.get(), L("festekKg")) * F(sz.get(), L("festekAr"));
        }
        Ir("FAnyag", fanyag);
        m->MAnyag += T("LAnyag") + T("FAnyag") + T("PAnyag");
    } else {
        TechSeged::AnyagKonyveles(m, t);
    }
    m->Mpapir += T("PAnyag");
}

// The flag chosen by the two entry points below selects the query set, the source of the paper and
// the surcharge rule.
void Futtat(TKalkMotor* m, bool Festekes)
{
    TechSeged::TagRutin(m, [m, Festekes] { Leporello(m, Festekes); });
}

}  // namespace

void TKalkMotor::LeporelloTagKalkulacio() { Futtat(this, false); }

void TKalkMotor::FestekesLeporelloTagKalkulacio() { Futtat(this, true); }
