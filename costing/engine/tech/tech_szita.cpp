/*
 * Turns the screen-print rows and the booklet row of a part into quantities, prices and costs, and
 * adds them to the engine's sums. Most steps share queries that stay open from one method to the
 * next. SzitaSorBeigazitas opens the screen rows, and SzitaSorKoltseg walks the open rows and
 * closes them. In the same way BookletSzamitas leaves its row open with the results, and
 * BookletKoltseg books that row and closes it. SzitaSorFestekKoltseg stands apart: it recomputes
 * only the ink and reads through a query of its own.
 */
#include "tech_szita.h"

#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::FK;
using TervixCommonTools::IsNyomda;
using TervixQuery::ReopenByParam;

namespace {


// Only an editable query is given the key field "kod"; the read-only ones pass an empty key list.
TTervixQuery* Q(const char* Nev, const char* SQL, bool Editable = false)
{
    return TechSeged::MegosztottQuery(L(Nev), L(SQL), Editable, Editable ? L("kod") : QString());
}

TTervixQuery* SzitaGep() { return Q("SzitaGep", "select * from gep where kod=:kod"); }
TTervixQuery* SzitaSorok() { return Q("SzitaSorok", "select * from szitatag where tag=:kod", true); }
// Savos true selects the bands that start at or below the amount, false those above it. With bands
// at 0, 100 and 500 and an amount of 250, true gives 0 and 100, false gives 500.
TTervixQuery* SzitaArSav()
{
    return Q("SzitaArSav",
             "select ar1 as ertek, ivtol as sav from gepar where gep=:kod and (ivtol <= :sav) = :Savos order by ivtol");
}
TTervixQuery* SzitaHozSav()
{
    return Q("SzitaHozSav",
             "select szin1 as ertek, dbig as sav from hozgep where gep=:kod and (dbig <= :sav) = :Savos order by dbig");
}
TTervixQuery* BookletGep() { return Q("BookletGep", "select * from gep where kod=:kod"); }
TTervixQuery* BookletSor() { return Q("BookletSor", "select * from bltag where tag=:kod", true); }
// Selects whole band rows, because BookletSzamitas reads several columns (ar1 to ar4) from the
// same bands.
TTervixQuery* BookletArSav()
{
    return Q("BookletArSav", "select * from gepar where gep=:kod and (ivtol <= :sav) = :Savos order by ivtol");
}
TTervixQuery* BookletHozSav()
{
    return Q("BookletHozSav", "select * from hozgep where gep=:kod and (dbig <= :sav) = :Savos order by dbig");
}

// Ink of one screen row over the part's printed sheets, kg.
double SzitaFestek(const TDataSet* sor, const TDataSet* part)
{
    // The sides are divided by 1000 each, telitett is a percentage, and the last division turns
    // grams into kg. Example: 2 colours, 1000 x 700, maxoldal 2, BIv 1000, telitett 50, terulet 10
    // give 2 x 0.7 x 1 x 1000 x 0.5 x 10 / 1000 = 7. The row's minimum is the floor, even when the
    // computed ink is 0.
    return std::max(F(sor, L("minimum")), (F(sor, L("szin1")) + F(sor, L("szin2"))) * F(part, L("meretx")) / 1000 *
                                              F(part, L("merety")) / 1000 * F(part, L("maxoldal")) / 2 *
                                              F(part, L("BIv")) * F(sor, L("telitett")) / 100 *
                                              F(sor, L("terulet")) / 1000);
}

// The machine query on the code, reopened only when the code changed.
void GepNyitas(TTervixQuery* q, int kod) { ReopenByParam(q, L("kod"), kod, false); }

int TagKod(const TDataSet* part) { return part->FieldByName(L("kod"))->AsInteger(); }

}  // namespace

namespace KalkMotor {

// T and H are added to, never cleared, so the caller sets their start values. A row with 4
// colours, BEIGHOZ 20 and a band value of 0.5 adds 80 to T and 2 to H. The row query stays open on
// return.
void SzitaSorBeigazitas(double a, double& T, double& H, TDataSet* part)
{
    TTervixQuery* sorok = SzitaSorok();
    // Forces a fresh read even when the part is the same as last time, unlike the machine query
    // below.
    ReopenByParam(sorok, L("kod"), TagKod(part), true);
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        const int gep = sorok->FieldByName(L("gep"))->AsInteger();
        GepNyitas(SzitaGep(), gep);
        const double szinek = F(sorok, L("szin1")) + F(sorok, L("szin2"));
        T += szinek * F(SzitaGep(), L("BEIGHOZ"));
        H += szinek * SavosErtek(SzitaHozSav(), gep, L("ertek"), true, a);
    }
}

double SzitaSorFestekKoltseg(TDataSet* part)
{
    // A separate query, freed on return, so this walk does not move or close the shared rows
    // another step may be using.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from szitatag where tag=:kod order by kod"), true, L("kod")));
    ReopenByParam(q.get(), L("kod"), TagKod(part), true);
    double osszeg = 0;
    // The rows keep their own screen machine: only the ink is written.
    for (q->First(); !q->Eof(); q->Next()) {
        TechSeged::Ir(q.get(), L("festekKg"), SzitaFestek(q.get(), part));
        TKalkMotor::Kiiras(q.get());
        // Reads the ink back from the row, so the total agrees with what the column holds.
        osszeg += F(q.get(), L("festekKg")) * F(q.get(), L("festekar"));
    }
    return osszeg;
}

}  // namespace KalkMotor

// Does not open the rows itself: they must already be open for the current part, and the part's
// NIv and KHozalek must be set.
void TKalkMotor::SzitaSorKoltseg()
{
    TTervixQuery* sorok = SzitaSorok();
    const double forms = TervixCommonTools::IvSzam(Tag);
    const double niv = F(Tag, L("NIv"));
    const double q = FNyomasAlap ? niv + F(Tag, L("KHozalek")) : niv;
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        const int gepkod = sorok->FieldByName(L("gep"))->AsInteger();
        TTervixQuery* gep = SzitaGep();
        GepNyitas(gep, gepkod);
        // Installation 5086 charges a row with sf set for the larger side only: 4+1 colours count
        // as 4 there, otherwise as 5.
        const double c = IsNyomda(5086) && B(sorok, L("sf")) ? std::nearbyint(std::max(F(sorok, L("szin1")), F(sorok, L("szin2"))))
                                                            : F(sorok, L("szin1")) + F(sorok, L("szin2"));
        const double s = forms * c;
        const double amount = FK(niv / forms);
        TechSeged::Ir(sorok, L("lemez"), s);
        TechSeged::Ir(sorok, L("masolar"), F(gep, L("LEMEZAR")));
        TechSeged::Ir(sorok, L("szitaar"), F(gep, L("LANYAGAR")));
        // Below one sheet per form no band is looked up and the price is 0.
        TechSeged::Ir(sorok, L("nyomasar"), amount < 1 ? 0 : KalkMotor::SavosErtek(SzitaArSav(), gepkod, L("ertek"), true, amount));
        TechSeged::Ir(sorok, L("BEIGAR"), F(gep, L("BEIGAR")));
        // The machine minimum holds for each colour, not for the total: 5 colours, a minimum of
        // 500 and 300 sheets give 2500.
        TechSeged::Ir(sorok, L("ford"), c * std::nearbyint(std::max(F(gep, L("Minimumar")), q)));
        TechSeged::Ir(sorok, L("festekKg"), SzitaFestek(sorok, Tag));
        Kiiras(sorok);
        MElokeszit += s * F(sorok, L("masolar"));
        MNyomas += s * F(sorok, L("BEIGAR")) + F(sorok, L("ford")) * F(sorok, L("nyomasar"));
        // The make-ready is already in MNyomas above; FixMuv records the fixed share alongside it.
        FixMuv += F(sorok, L("BEIGAR")) * s;
        FixAnyag += s * F(sorok, L("szitaar"));
    }
    // After this the rows have to be opened again before another run.
    for (TTervixQuery* z : {SzitaGep(), sorok, SzitaArSav(), SzitaHozSav()})
        z->Close();
}

// Returns the length the booklet pass needs beyond the net length, 0 without a booklet row.
double TKalkMotor::BookletSzamitas()
{
    TTervixQuery* sor = BookletSor();
    ReopenByParam(sor, L("kod"), TagKod(Tag), false);
    // Closing the empty query makes the Active test in BookletKoltseg fail, so nothing is booked.
    if (sor->IsEmpty()) {
        sor->Close();
        return 0;
    }
    const int gepkod = sor->FieldByName(L("gep"))->AsInteger();
    TTervixQuery* gep = BookletGep();
    ReopenByParam(gep, L("kod"), gepkod, true);
    const double q = B(Tag, L("FixPld")) ? 1 : F(Munka, L("Pld"));
    const double pp = F(sor, L("palya")) * F(sor, L("prod"));
    // Copies over tracks times prod: 10000 copies with Db 1, palya 2 and prod 1 give 5000. A
    // product below 1 gives 0 instead of a division by zero.
    const double b = pp < 1 ? 0 : FK(q * F(Tag, L("Db")) / pp);
    // Has to be taken before the prices are cleared below, or an unchanged rerun could not be
    // recognised and cancelled by Lezaras.
    const TechSeged::TSorAllapot kezdet(sor);
    // Clears the prices first, since klisear and kiszerelesar are written again only when their
    // flag is set; a price from an earlier setting would otherwise remain.
    TechSeged::Ir(sor, L("fordar"), 0);
    TechSeged::Ir(sor, L("beigar"), 0);
    TechSeged::Ir(sor, L("kiszerelesar"), 0);
    TechSeged::Ir(sor, L("klisear"), 0);
    TechSeged::Ir(sor, L("henger"), F(gep, L("maxx")));
    auto hoz = [&](const char* mezo) { return KalkMotor::SavosErtek(BookletHozSav(), gepkod, L(mezo), false, b); };
    auto ar = [&](const char* mezo) { return KalkMotor::SavosErtek(BookletArSav(), gepkod, L(mezo), false, b); };
    double Lh = F(gep, L("raallaszu"));
    double S = hoz("szin1");
    double Bar = F(gep, L("raallasar"));
    double R = ar("ar1");
    // One more station on the machine raises four sums together: surcharge percent, price per
    // turn, setup price and setup length.
    auto allomas = [&](const char* s, const char* r, double bb, double l) {
        S += hoz(s);
        R += ar(r);
        Bar += bb;
        Lh += l;
    };
    if (B(sor, L("nyomas"))) {
        allomas("szin2", "ar2", F(gep, L("BEIGar")), F(gep, L("BEIGHOZ")));
        TechSeged::Ir(sor, L("klisear"), F(gep, L("LEMEZAR")));
    }
    // Each flag adds a full station, so with both set the szin3 percent, the ar3 price and the
    // setup count twice.
    for (const char* stanc : {"stanc1", "stanc2"})
        if (B(sor, L(stanc)))
            allomas("szin3", "ar3", F(gep, L("stancbeigar")), F(gep, L("formavaltaszu")));
    if (B(sor, L("hm")))
        allomas("szin4", "ar4", F(gep, L("hmar")), F(gep, L("hmzu")));
    TechSeged::Ir(sor, L("beigar"), Bar);
    TechSeged::Ir(sor, L("fordar"), R);
    if (B(sor, L("kiszereles"))) {
        S += F(gep, L("kiszereleszu"));
        TechSeged::Ir(sor, L("kiszerelesar"), F(gep, L("kiszereles")));
    }
    const double henger = F(sor, L("henger"));
    const double nhossz = FK(b * henger / 1000);
    // The percentage applies to the net length and the setup length is added after it: 3000 net, S
    // = 5 and Lh = 100 give 3250, so the method returns 250.
    const double bhossz = FK(nhossz * (100 + S) / 100 + Lh);
    TechSeged::Ir(sor, L("nhossz"), nhossz);
    TechSeged::Ir(sor, L("bhossz"), bhossz);
    // The circumference is the divisor for the turns, so 0 is handled apart. The turns never fall
    // below the machine minimum.
    if (henger != 0) {
        const double x = FNyomasAlap ? nhossz : bhossz - Lh;
        TechSeged::Ir(sor, L("Fordulat"), FK(std::max(F(gep, L("MINIMUMAR")), x / (henger / 1000))));
    } else {
        TechSeged::Ir(sor, L("Fordulat"), 0);
    }
    kezdet.Lezaras();
    // The booklet row itself is left open on purpose for BookletKoltseg.
    for (TTervixQuery* z : {gep, BookletArSav(), BookletHozSav()})
        z->Close();
    return bhossz - nhossz;
}

void TKalkMotor::BookletKoltseg()
{
    TTervixQuery* sor = BookletSor();
    // Compares the row's tag with the current part, so a row left open for another part is not
    // booked.
    if (sor->Active() && !sor->IsEmpty() && sor->FieldByName(L("tag"))->AsInteger() == TagKod(Tag)) {
        const double q = B(Tag, L("FixPld")) ? 1 : F(Munka, L("Pld"));
        MNyomas += F(sor, L("beigar")) + F(sor, L("Fordulat")) * F(sor, L("fordar"));
        FixMuv += F(sor, L("beigar"));
        // Converts turns back to length: 5250 turns of 600 give 3150.
        MNyomas += FK(F(sor, L("Fordulat")) * F(sor, L("henger")) / 1000) * F(sor, L("kiszerelesar"));
        // Material is paid on the gross length bhossz, waste included, while the weight below uses
        // the net length nhossz.
        MAnyag += F(sor, L("bhossz")) * F(sor, L("papir1x")) / 1000 * std::nearbyint(F(sor, L("papir1ar")));
        Suly += (F(sor, L("Papir1suly")) - F(sor, L("face1"))) / 1000 * F(sor, L("nhossz")) * F(sor, L("papir1x")) / 1000;
        if (B(sor, L("laminalas"))) {
            MAnyag += F(sor, L("bhossz")) * F(sor, L("papir2x")) / 1000 * std::nearbyint(F(sor, L("papir2ar")));
            // The second layer's weight comes from the job's size and copies, not from the web
            // length.
            Suly += F(sor, L("face2")) / 1000 * F(Munka, L("Meretx")) / 1000 * F(Munka, L("merety")) / 1000 * q *
                    F(Tag, L("Db"));
        }
        if (B(sor, L("nyomas"))) {
            MAlvall += F(sor, L("klise")) * F(sor, L("klisear"));
            Fixalv += F(sor, L("klise")) * F(sor, L("klisear"));
        }
    }
    sor->Close();
}
