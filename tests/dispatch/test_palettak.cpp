// Pallets of a dispatch instruction on the test server: the stacking scheme's
// cases, pallets created with their serials and totals while the invariants
// hold after every step (distinct serials, the palletised quantity, ready to
// ship exactly once), refusals, a failure at every statement of a creation,
// two workstations creating pallets for one row at once and two stations
// scanning one pallet, the simple pallet, the pallet file against its golden
// file and the day class of a deadline.

#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/pallets/palettaallomas.h"
#include "dispatch/pallets/palettafajl.h"
#include "dispatch/pallets/palettakeszites.h"
#include "dispatch/notes/szallitdata.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/zarvaras.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include "platform/core/utf8.h"

namespace test_palettak {

namespace {

using namespace Palettakeszites;

TEST(PalettaSema, StackingSchemeCases)
{
    // 4 packages a layer, 5 layers, 100 a package: 2,000 a pallet.
    const TSema s{4, 5, 100, 10, 300, 25000};
    // P is the quantity still to be put on pallets and may carry a fraction, which is cut off and
    // not rounded: 1999.7 gives 1999 pieces, which is no whole pallet and a rest of 19 full
    // packages and one of 99. With 4,500 pieces two pallets take 4,000 and 500 remain. A kind of
    // pallet with nothing to hold must be reported as not possible.
    struct {
        double P;
        int Egesz, Rest;
        bool EgeszLehet, RestLehet;
        const char* RestLeiras;
    } esetek[] = {{4500, 2, 500, true, true, "5 x 100"},
                  {4000, 2, 0, true, false, ""},
                  {1999.7, 0, 1999, false, true, "19 x 100 +  1 x 99"},
                  {0, 0, 0, false, false, ""}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.P);
        const TSemaEredmeny r = SemaSzamitas(s, e.P);
        EXPECT_EQ(r.Raklapon, 2000);
        EXPECT_EQ(r.Egesz, e.Egesz);
        EXPECT_EQ(r.Rest, e.Rest);
        EXPECT_EQ(r.EgeszLehet, e.EgeszLehet);
        EXPECT_EQ(r.RestLehet, e.RestLehet);
        EXPECT_EQ(r.RestLeiras, L(e.RestLeiras));
        EXPECT_EQ(r.EgeszOsszesen, e.Egesz * 2000);
        EXPECT_EQ(r.RestOsszesen, e.Rest);
    }
    // 2,000 pieces of 10 g, 20 boxes of 300 g, a 25,000 g pallet.
    const TSemaEredmeny r = SemaSzamitas(s, 4500);
    EXPECT_EQ(r.EgeszLeiras, L("20 x 100"));
    // The weight is 2,000 x 10 g of pieces, 20 x 300 g of boxes and 25,000 g of pallet, together
    // 51,000 g or 51 kg.
    EXPECT_EQ(r.EgeszSuly, 51);
    EXPECT_EQ(r.RestSuly, PalettaSuly(500, 10, 100, 300, 25000));
    // 500 x 10 g, 5 x 300 g and 25,000 g make 31,500 g, so 31.5 kg has to come out as 32 and must
    // not be cut to 31.
    EXPECT_EQ(r.RestSuly, 32);
    // No pieces a package: nothing can be created.
    const TSemaEredmeny z = SemaSzamitas({4, 5, 0}, 4500);
    // A package size of zero makes a pallet hold nothing, so neither kind may be offered and no
    // division by that zero may take place.
    EXPECT_FALSE(z.EgeszLehet || z.RestLehet);

    // The layout puts full layers of 4 packages first, then single packages, then loose pieces.
    // 500 is one layer and one package, 450 is one layer and 50 loose. With 250 the two packages
    // do not fill a layer, so the packages a layer are 0 too and both packages count as single
    // ones.
    struct {
        int M, Sor, Alap, Csomag, Darab;
        const char* Leiras;
    } rest[] = {{500, 1, 4, 1, 0, "5 x 100"},
                {450, 1, 4, 0, 50, "4 x 100 +  1 x 50"},
                {250, 0, 0, 2, 50, "2 x 100 +  1 x 50"},
                {2000, 5, 4, 0, 0, "20 x 100"}};
    for (const auto& e : rest) {
        SCOPED_TRACE(e.M);
        const TElrendezes l = Elrendezes(e.M, 4, 100);
        EXPECT_EQ(l.Sor, e.Sor);
        EXPECT_EQ(l.Alap, e.Alap);
        EXPECT_EQ(l.Csomag, e.Csomag);
        EXPECT_EQ(l.Darab, e.Darab);
        // The pieces of a pallet are always worked out from its layout by this formula, and the
        // SQL sums further down use the same one. A layout that broke it would change the stored
        // quantity.
        EXPECT_EQ((l.Alap * l.Sor + l.Csomag) * 100 + l.Darab, e.M) << "the layout holds the pieces";
        EXPECT_EQ(CsomagolasSzoveg(e.M, 100), L(e.Leiras));
    }
    // The first argument is a total given by the user and wins whenever it is not zero, as the 7
    // shows. Otherwise the quantity is divided by the pieces on a pallet and rounded up, so a
    // single piece over 10,000 needs a sixth pallet. A pallet holding nothing gives 0.
    EXPECT_EQ(OsszPaletta(0, 2000, 10000), 5);
    EXPECT_EQ(OsszPaletta(0, 2000, 10001), 6);
    EXPECT_EQ(OsszPaletta(7, 2000, 10000), 7);
    EXPECT_EQ(OsszPaletta(0, 0, 10000), 0);
}

TEST(PalettaFajlTest, RoundingAndDayClass)
{
    using PalettaFajl::FelfeleKerekitNullatol;
    // Rounding goes away from zero in both directions, unlike a plain ceiling, which would turn
    // -22.3 into -22. Whole numbers stay as they are.
    EXPECT_EQ(FelfeleKerekitNullatol(22.3), 23);
    EXPECT_EQ(FelfeleKerekitNullatol(-22.3), -23);
    EXPECT_EQ(FelfeleKerekitNullatol(22), 22);
    EXPECT_EQ(FelfeleKerekitNullatol(0), 0);
    // Slashes, spaces, dashes and accented letters are dropped, not replaced, which is why the á
    // simply vanishes from the name.
    EXPECT_EQ(PalettaFajl::FajlNev(L("2026/500"), L("Naptár 2027 – A4")), L("2026500-Naptr2027A4.csv"));

    // The current moment is passed in as an argument, so the day classes can be tested without
    // depending on the day on which the tests run.
    const QDateTime pentek(QDate(2026, 12, 18), QTime(10, 0));   // a Friday
    const QDateTime kedd(QDate(2026, 12, 15), QTime(10, 0));     // a Tuesday
    // Class 0 covers all of today, whether the hour has passed or not, and also earlier days.
    // Classes 1 and 2 lie ahead, and the cases pin both sides of the line between them, so a
    // change to the window shows up here by name.
    struct {
        QDateTime Most, Hatarido;
        int Osztaly;
        const char* Eset;
    } esetek[] = {{pentek, QDateTime(QDate(2026, 12, 21), QTime(8, 0)), 2, "next Monday seen on a Friday"},
                  {kedd, QDateTime(QDate(2026, 12, 17), QTime(8, 0)), 1, "Thursday two days ahead"},
                  {pentek, QDateTime(QDate(2026, 12, 18), QTime(8, 0)), 0, "earlier today"},
                  {pentek, QDateTime(QDate(2026, 12, 18), QTime(23, 0)), 0, "later today"},
                  {pentek, QDateTime(QDate(2026, 12, 10), QTime(8, 0)), 0, "passed days ago"},
                  {kedd, QDateTime(QDate(2026, 12, 16), QTime(0, 0)), 1, "tomorrow at midnight"},
                  {kedd, QDateTime(QDate(2026, 12, 16), QTime(23, 59)), 2, "tomorrow evening, past the one-day window"},
                  {kedd, QDateTime(QDate(2026, 12, 17), QTime(8, 0)).addDays(1), 2, "Friday three days ahead"},
                  {pentek, QDateTime(QDate(2026, 12, 20), QTime(0, 0)), 2, "Sunday seen on a Friday"}};
    for (const auto& e : esetek)
        EXPECT_EQ(PalettaFajl::SzallitasiNapOsztaly(e.Hatarido, e.Most), e.Osztaly) << e.Eset;
}

// Egesz whole pallets of 51 kg and one pallet of each piece count for the row.
TLetrehozas Uj(int Diszpo, int Egesz, const QList<int>& Darabok)
{
    TLetrehozas l;
    l.Diszpo = Diszpo;
    l.Egesz = Egesz;
    // This is the weight the stacking scheme gives for a whole pallet of row 1. No weights are
    // given for the pallets in Darabok, since the tests using this helper do not look at them.
    l.EgeszSuly = 51;
    l.Darabok = Darabok;
    return l;
}

class PalettaSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // Kept from before SetUp changes the shared rights list, so TearDown can restore it.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        // Row 1 has a complete scheme of 4 x 5 x 100, that is 2,000 pieces a pallet for 4,500
        // ordered. Row 2 has no label template, no scheme and no package size, and serves the
        // refusals and the simple pallet. Row 3 is closed. State 60 would be first by sorrend but
        // is switched off, so a new pallet must start with 62.
        Db().Exec(L("delete from szallit; delete from palettak; delete from autolog; delete from taska; delete from"
                    " partner; delete from allapot; delete from raklapok; delete from dobozok;"
                    " delete from tervixszotar where szuro = 'palettaallapot'; delete from taskacikkek;"
                    "insert into allapot (kod, nev) values (10, 'Gyártás'), (40, 'Szállítható');"
                    "insert into partner (code, company) values (7, 'Vevő Kft');"
                    "insert into taska (szam, taskaszam, cim, partner, allapot) values (500, '2026/500',"
                    " 'Naptár\tőszi', 7, 10);"
                    // The states: the first in their order is 62, not the lowest key 61.
                    "insert into tervixszotar (kod, szuro, nev, sorrend, szotar_x_aktiv) values (60, 'palettaallapot',"
                    " 'Régi', 0, false), (61, 'palettaallapot', 'Raktárban', 2, true), (62, 'palettaallapot',"
                    " 'Gyártásban', 1, true), (63, 'palettaallapot', 'Kiszállítható', 3, true);"
                    "insert into raklapok (kod, megnevezes, tomeg_g) values (3, 'EUR', 25000), (4, 'Fél', 20000);"
                    "insert into dobozok (kod, megnevezes, suly) values (8, 'Doboz', 300);"
                    "insert into szallit (kod, taskaszam, tipus, pld, okdb, ceg, ki, koteg, alap, raklapsor, forgatas,"
                    " raklapfo, raklapkod, dobozkod, raklapjel, ekaer_suly, datum) values"
                    " (1, 500, 1, 4500, 0, 'Vevő Kft', 'KI', 100, 4, 5, 2, 9, 3, 8, 'R-1', 10, '2021-03-05 14:30'),"
                    " (2, 500, 1, 6000, 0, 'Raktár Bt', 'KI', 0, 0, 0, null, 0, 4, null, 'R-2', 2.5, null);"
                    "insert into szallit (kod, taskaszam, tipus, pld, ok) values (3, 500, 1, 10, true)"));
        TervixCommonTools::Nyomda.SzallithatoAllapot = 40;
        // This names the pallet state that counts as ready to ship. Once the pallets in state 63
        // hold the ordered quantity, the dispatch row itself is switched to ready.
        TervixCommonTools::Nyomda.PalettaSzallithato = 63;
        TervixJogok::FelhasznaloJogai() = {1721};
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FJogok; }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    // The same helper for queries with $1 parameters, whose values are passed apart from the SQL
    // text.
    static QString E(const QString& sql, const QVariantList& p) { return Conn()->QueryValue(sql, p).toString(); }

    // L1: the counted pallets of every row have distinct serials from 1 and
    // one total N each creation wrote; L2: the palletised quantity is the sum
    // over active, unlocked, non-surplus pallets, and each row was switched
    // ready to ship at most once.
    static void Invariansok(const char* Lepes)
    {
        // The name of the step is added to every failure reported below, since this check runs
        // many times within one test.
        SCOPED_TRACE(Lepes);
        // A serial is taken as long as its pallet is active or has been taken in with statusz 30.
        // Other inactive pallets are left out on purpose, because their serials may be given out
        // again.
        EXPECT_EQ(E(L("select count(*) from (select diszpokod, sorszam from palettak where aktiv or statusz = 30"
                      " group by 1, 2 having count(*) > 1) d")),
                  L("0"))
            << "L1: one serial twice";
        EXPECT_EQ(E(L("select count(*) from palettak where (aktiv or statusz = 30) and (sorszam < 1 or sorszam is"
                      " null)")),
                  L("0"));
        // These are the two rows on which the tests create pallets; row 3 is closed and refuses
        // them.
        for (const int d : {1, 2}) {
            const double sum = E(L("select coalesce(sum((alap * sor + csomag) * koteg + darab), 0) from palettak"
                                   " where diszpokod = $1 and aktiv and statusz = 1 and not tobblet"),
                                 {d})
                                   .toDouble();
            // The function under test must agree with a sum worked out here independently from the
            // layout columns. The quantities are whole numbers, so comparing doubles exactly is
            // fine.
            EXPECT_EQ(DiszpoAllapot::Raklapozott(d), sum) << "L2 row " << d;
            // The limit is at most one and not exactly one, because the check also runs before the
            // row becomes ready to ship.
            EXPECT_LE(E(L("select count(*) from autolog where tipus = 9 and kod = $1 and allapot = 1"), {d}).toInt(),
                      1)
                << "L2: ready to ship twice";
        }
    }
    // Writes the pallets of a row as serial/total:pieces in the order of their keys, with a minus
    // after an inactive one. "2/3:2000-" is the second of three, holding 2,000 pieces, and
    // inactive.
    static std::string Palettak(int Diszpo)
    {
        return E(L("select string_agg(sorszam || '/' || osszpaletta || ':' || ((alap * sor + csomag) * koteg + darab)::int"
                   " || case when aktiv then '' else '-' end, ',' order by kod) from palettak where diszpokod = $1"),
                 {Diszpo})
            .toStdString();
    }
};

TEST_F(PalettaSuite, CreationDrawsSerialsAndKeepsTheInvariants)
{
    TLetrehozas l;
    l.Diszpo = 1;
    l.Egesz = 2;
    l.EgeszSuly = 51;
    l.Megjegyzes = L("első");
    const QList<int> egesz = Letrehozas(l);
    ASSERT_EQ(egesz.size(), 2);
    Invariansok("two whole pallets");
    // Only two pallets exist, but the total already says 3, as 4,500 pieces at 2,000 a pallet need
    // a third one for the rest.
    EXPECT_EQ(Palettak(1), "1/3:2000,2/3:2000");
    // Every default of a new pallet, and its autolog row with the first state in order.
    EXPECT_EQ(E(L("select alap::int || '|' || sor::int || '|' || csomag::int || '|' || koteg::int || '|' || darab::int"
                  " || '|' || forgatas || '|' || raklapjel || '|' || aktiv || '|' || statusz || '|' || allapot || '|' ||"
                  " tobblet || '|' || raklapkod || '|' || doboztipus || '|' || raklaptipus || '|' || egesz || '|' ||"
                  " suly::int || '|' || megjegyzes || '|' || letrehozta || '|' || x_ins_user from palettak where kod = $1"),
                {egesz[0]}),
              L("4|5|0|100|0|2|R-1|true|1|62|false|9|8|3|true|51|első|Teszt Elek|42"));
    EXPECT_EQ(E(L("select string_agg(tipus || ':' || allapot || ':' || userkod, ',' order by id) from autolog")),
              L("10:62:42,10:62:42"));
    EXPECT_EQ(PalettazottMennyiseg(1), 4000);

    // The rest pallet of 500 asks for the next serial.
    TLetrehozas r;
    r.Diszpo = 1;
    r.Darabok = {500};
    // The weights belong to the entries of Darabok by position, so the 32 here is for the pallet
    // of 500.
    r.Sulyok = {32};
    // Using value(0) gives 0 for an empty result, so a failed creation shows up in the checks
    // below instead of as an access outside the list.
    const int rest = Letrehozas(r).value(0);
    Invariansok("the rest pallet");
    EXPECT_EQ(E(L("select sor::int || '/' || alap::int || '/' || csomag::int || '/' || darab::int || '/' || egesz ||"
                  " '/' || suly::int from palettak where kod = $1"),
                {rest}),
              L("1/4/1/0/false/32"));
    EXPECT_EQ(PalettazottMennyiseg(1), 4500);

    // An inactivated pallet's serial is free again; one taken in (statusz 30) stays counted.
    Conn()->ExecSQL(L("update palettak set aktiv = false where kod = $1"), {rest});
    // Serials 1 and 2 are still in use and the rest pallet gave up 3, so 3 is next again.
    EXPECT_EQ(KovetkezoPalettaSorszam(1), 3);
    // Pallet 2 is now inactive but taken in. Its serial still counts, so the next one stays 3 and
    // does not fall back to 2.
    Conn()->ExecSQL(L("update palettak set aktiv = false, statusz = 30 where kod = $1"), {egesz[1]});
    Conn()->ExecSQL(L("update palettak set aktiv = true where kod = $1"), {rest});
    Conn()->ExecSQL(L("update palettak set aktiv = false where kod = $1"), {rest});
    EXPECT_EQ(KovetkezoPalettaSorszam(1), 3);
    Invariansok("inactivated and taken in");

    // "Köv. szám:" above the next serial starts there; "Összes raklap:" overrides the total; surplus pallets.
    TLetrehozas k;
    k.Diszpo = 1;
    k.Egesz = 1;
    k.Darabok = {450, 250};
    k.KovSzam = 10;
    k.OsszesRaklap = 4;
    k.Tobblet = true;
    Letrehozas(k);
    Invariansok("serial override, surplus");
    // The numbering runs on from 10 over the whole pallet and then the two partial ones, and all
    // three carry the given total of 4. The earlier pallets keep their 3, since a creation does
    // not rewrite the total of existing ones.
    EXPECT_EQ(Palettak(1), "1/3:2000,2/3:2000-,3/3:500-,10/4:2000,11/4:450,12/4:250");
    EXPECT_EQ(E(L("select string_agg(sor::int || '/' || alap::int || '/' || csomag::int || '/' || darab::int, ','"
                  " order by kod) from palettak where sorszam in (11, 12)")),
              L("1/4/0/50,0/0/2/50"));
    // Of the six pallets just the first counts: 2 was taken in, 3 is inactive, and 10 to 12 are
    // surplus.
    EXPECT_EQ(DiszpoAllapot::Raklapozott(1), 2000) << "surplus and taken-in pallets do not count";

    // Ready to ship exactly once: the deliverable state on pallets holding 4,500 pieces.
    Conn()->ExecSQL(L("update palettak set tobblet = false where sorszam in (10, 11, 12) and diszpokod = 1"));
    Conn()->ExecSQL(L("update palettak set aktiv = true, statusz = 1 where kod = $1"), {egesz[1]});
    // The two whole pallets hold 4,000 pieces in the ready state, which is less than the 4,500
    // ordered, so the row must not switch yet.
    for (const int kod : egesz)
        DiszpoAllapot::SetPalettaAllapot(kod, 63);
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("false")) << "4,000 of 4,500";
    // Collects the active pallets that are not set yet. The two known keys travel as one parameter
    // written as a PostgreSQL array, which the cast turns into integers.
    const QString tobbi = E(L("select string_agg(kod::text, ',' order by kod) from palettak where diszpokod = 1 and aktiv"
                              " and kod <> all($1::int[])"),
                            {QStringLiteral("{%1,%2}").arg(egesz[0]).arg(egesz[1])});
    for (const QString& kod : tobbi.split(u','))
        DiszpoAllapot::SetPalettaAllapot(kod.toInt(), 63);
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("true"));
    // Moving a pallet out of the ready state and back would tempt the code to announce the row a
    // second time. The log below must still hold a single entry for it.
    DiszpoAllapot::SetPalettaAllapot(egesz[0], 62);
    DiszpoAllapot::SetPalettaAllapot(egesz[0], 63);
    Invariansok("deliverable");
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 9 and kod = 1")), L("1"));
}

TEST_F(PalettaSuite, RefusalsAndTheUniqueKey)
{
    // Key 99 does not exist, and row 2 has 0 in raklapfo, so it fails for want of a label template
    // before its missing package size is looked at.
    struct {
        int Diszpo;
        const char* Uzenet;
    } esetek[] = {{99, "A diszpósor nem található!"},
                  {2, "Nincs raklapcímke sablon!"}};
    for (const auto& e : esetek) {
        TLetrehozas l;
        l.Diszpo = e.Diszpo;
        l.Egesz = 1;
        try {
            Letrehozas(l);
            // Reached only when the creation did not throw. Without it a refusal that no longer
            // happens would pass unnoticed.
            ADD_FAILURE() << e.Uzenet;
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), L(e.Uzenet));
        }
    }
    // With a template set the row gets past that check, so the next refusal can come from its
    // package size of 0.
    Conn()->ExecSQL(L("update szallit set raklapfo = 9 where kod = 2"));
    TLetrehozas l;
    l.Diszpo = 2;
    l.Darabok = {100};
    EXPECT_THROW(Letrehozas(l), Exception) << "no pieces a package";
    // A refusal must end its transaction. One left open would keep its locks and draw the
    // following statements into it.
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(E(L("select count(*) from palettak")), L("0"));
    // The unique key backstops a serial written twice by any other road.
    Conn()->ExecSQL(L("insert into palettak (diszpokod, sorszam) values (1, 1)"));
    EXPECT_THROW(Conn()->ExecSQL(L("insert into palettak (diszpokod, sorszam) values (1, 1)")), Exception);
    // The same serial is accepted for an inactive pallet, so the key covers only pallets that
    // count. This insert has to succeed; an exception here fails the test.
    Conn()->ExecSQL(L("insert into palettak (diszpokod, sorszam, aktiv) values (1, 1, false)"));
}

TEST_F(PalettaSuite, FailureAtEveryStatementOfACreation)
{
    // One pallet is created before the sweep, so the repeated creation has to continue an existing
    // numbering and not just start at 1.
    Letrehozas(Uj(1, 1, {}));
    // The lambda is one complete creation of a whole and a partial pallet, and its result tells
    // whether both keys came back. It builds its request anew on each run, so no attempt depends
    // on an earlier one.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TLetrehozas l;
        l.Diszpo = 1;
        l.Egesz = 1;
        l.Darabok = {450};
        return Letrehozas(l).size() == 2;
    });
    // A creation needs several statements, so a small number would mean that the sweep had hardly
    // tested anything.
    EXPECT_GT(n, 4);
    Invariansok("after the sweep");
    // Exactly one creation's pallets were added, with serials 2 and 3. Anything left behind by a
    // failed attempt would appear as a further pallet or as a gap in the serials.
    EXPECT_EQ(Palettak(1), "1/3:2000,2/3:2000,3/3:450");
}

// Both workstations create pallets for row 1 at once: the second waits for
// the first one's row lock and draws the serials after its pallets.
TEST_F(PalettaSuite, TwoClientsCreatingPalletsGetDistinctSerials)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    QList<int> b;
    QString hiba;
    // This flag is written by the thread while the test reads it, so it has to be atomic. The list
    // b and the text hiba are read only after join and need no such protection.
    std::atomic<bool> kesz{false};
    {
        // This transaction stays open while the second client starts, and its lock on the dispatch
        // row is what the second client runs into.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        Letrehozas(tr, Uj(1, 2, {}));
        // Creations called without a transaction use the global connection, so it is switched
        // before the thread starts. Conn() still means the first connection, which is why it can
        // be used to switch back afterwards.
        UseGlobalConnection(masik.get());
        std::thread t([&] {
            // An exception leaving a std::thread would end the whole program, so it is caught here
            // and its text is compared in the test's own thread.
            try {
                b = Letrehozas(Uj(1, 1, {500}));
            } catch (const std::exception& x) {
                hiba = QString::fromUtf8(x.what());
            }
            kesz = true;
        });
        // Waiting until the second connection is really blocked makes the check of kesz below
        // meaningful. Without it the thread might simply not have started yet.
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        EXPECT_FALSE(kesz);
        // The commit has to come before join: the thread waits for this lock, so joining first
        // would never end.
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    EXPECT_EQ(hiba, QString());
    EXPECT_EQ(b.size(), 2);
    // The first client owns serials 1 and 2 and the second one 3 and 4. The total stays 3 because
    // it comes from the ordered 4,500 pieces and not from the number of pallets made.
    EXPECT_EQ(Palettak(1), "1/3:2000,2/3:2000,3/3:2000,4/3:500");
    Invariansok("two clients");
}

// Two stations scan one pallet into the same state: the later one waits and
// finds nothing to change, so one autolog row records the one change.
TEST_F(PalettaSuite, TwoStationsScanningOnePallet)
{
    const int p = Letrehozas(Uj(1, 1, {})).value(0);
    // Creating the pallet has logged its first state. That row is removed so that the log shows
    // nothing but the effect of the scans.
    Conn()->ExecSQL(L("delete from autolog"));
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    std::atomic<bool> kesz{false};
    {
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        // Given the open transaction, the change is made but not yet committed, so the pallet's
        // row stays locked for the other station.
        DiszpoAllapot::SetPalettaAllapot(tr, p, 61);
        UseGlobalConnection(masik.get());
        std::thread t([&] {
            DiszpoAllapot::SetPalettaAllapot(p, 61);
            kesz = true;
        });
        EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
        EXPECT_FALSE(kesz);
        tr.Commit();
        t.join();
    }
    UseGlobalConnection(Conn());
    // The second station saw 61 only after the commit, so it found the pallet already in the
    // wanted state and wrote no second log row.
    EXPECT_EQ(E(L("select allapot from palettak where kod = $1"), {p}), L("61"));
    EXPECT_EQ(E(L("select string_agg(tipus || ':' || kod || ':' || allapot, ',') from autolog")),
              QStringLiteral("10:%1:61").arg(p));
}

// "Előző alapján" takes the latest other row of the job bag and type.
TEST_F(PalettaSuite, EarlierSchemeIsTheLatestRow)
{
    TElozoSema e;
    QString uzenet;
    EXPECT_FALSE(ElozoSema(1, e, uzenet)) << "row 2 has no packages a layer, row 3 is of the same type but none";
    EXPECT_EQ(uzenet, L("Nincs előzőleg kitöltött diszpósor a táskához!"));
    // Rows 7 and 8 fit, and 8 wins by its higher key. Row 6 is of another type, and its nines
    // would give it away in the expected text if the type were ignored, even though it is inserted
    // last.
    Conn()->ExecSQL(L("insert into szallit (kod, taskaszam, tipus, alap, raklapsor, koteg, forgatas) values"
                      " (7, 500, 1, 6, 3, 50, 1), (8, 500, 1, 8, 2, 25, 0), (6, 500, 2, 9, 9, 9, 9)"));
    ASSERT_TRUE(ElozoSema(1, e, uzenet));
    EXPECT_EQ(e.Kerdes, L("Alap: 8\rSor: 2\rCsomagolás: 25\rForgatás: 0?"));
    EXPECT_EQ(e.Koteg, 25);
}

TEST_F(PalettaSuite, SimplePallet)
{
    // Each case has one thing wrong: no sheets, no productions, a closed row, and a row that does
    // not exist. The remaining arguments are good, so each message can come only from its own
    // check.
    struct {
        int Diszpo, Iv, Prod;
        const char* Uzenet;
    } hibak[] = {{2, 0, 4, "Érvénytelen mennyiség!"},
                 {2, 1000, 0, "Érvénytelen produkciószám!"},
                 {3, 1000, 4, "Lezárt diszpósor!"},
                 {99, 1000, 4, "A diszpósor nem található!"}};
    for (const auto& h : hibak) {
        try {
            EgyszeruRaklap(h.Diszpo, 9, 4, h.Iv, h.Prod);
            ADD_FAILURE() << h.Uzenet;
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), L(h.Uzenet));
        }
    }
    // 1,000 sheets of 4 productions at 2.5 g on a 20,000 g pallet: 30 kg,
    // ceil(6,000 / 4,000) = 2 pallets; the first state in order.
    const int kod = EgyszeruRaklap(2, 9, 4, 1000, 4);
    // A simple pallet is stored as one package a layer, with the sheets as layers and the
    // productions as the package size. The common formula (1 x 1000 + 0) x 4 + 0 then gives its
    // 4,000 pieces like any other pallet's. The 9 and the 4 passed in come back as raklapkod and
    // raklaptipus.
    EXPECT_EQ(E(L("select alap::int || '|' || sor::int || '|' || koteg::int || '|' || forgatas || '|' || csomag::int ||"
                  " '|' || darab::int || '|' || osszpaletta || '|' || sorszam || '|' || egesz || '|' || suly::int || '|'"
                  " || allapot || '|' || raklapkod || '|' || raklaptipus || '|' || raklapjel || '|' || tobblet from"
                  " palettak where kod = $1"),
                {kod}),
              L("1|1000|4|1|0|0|2|1|true|30|62|9|4|R-2|false"));
    EXPECT_EQ(EgyszeruRaklap(2, 9, 4, 1000, 4), kod + 1);
    // The second pallet brings the row to 8,000 pieces for 6,000 ordered. This is accepted, and
    // each pallet holds a full 4,000.
    EXPECT_EQ(Palettak(2), "1/2:4000,2/2:4000");
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 10")), L("2"));
}

// The station: unknown and non-numeric barcodes, an inactive label, a
// locked pallet set all the same, and the destination by the deliverer and
// the day class or the finished-goods article.
TEST_F(PalettaSuite, StationScans)
{
    // Two pallets are created in one go and get consecutive keys. The statements below lock the
    // first and inactivate p + 1.
    const int p = Letrehozas(Uj(1, 2, {})).value(0);
    Conn()->ExecSQL(L("update palettak set statusz = 20 where kod = $1"), {p});
    Conn()->ExecSQL(L("update palettak set aktiv = false where kod = $1"), {p + 1});
    // The deadline is set on the same day as pentek and the delivery to the house's own, which
    // leads to the destination for today.
    Conn()->ExecSQL(L("update szallit set isz = '1111', varos = 'Budapest', utca = 'Fő u. 1', sajat = true,"
                      " datum = '2026-12-18 14:30' where kod = 1"));
    const PalettaAllomas::TCelok celok;
    const QDateTime pentek(QDate(2026, 12, 18), QTime(10, 0));
    using PalettaAllomas::TEredmeny;
    // None of these scans may change anything, which the count of log rows after the loop
    // confirms.
    struct {
        QString Kod;
        TEredmeny Eredmeny;
        const char* Elso;
    } esetek[] = {{L("- vonalkód - "), TEredmeny::Ismeretlen, "ISMERETLEN VONALKÓD!"},
                  {L("999999"), TEredmeny::Ismeretlen, "ISMERETLEN VONALKÓD!"},
                  {QString::number(p + 1), TEredmeny::Inaktiv, "INAKTÍV RAKLAPCÍMKE!"}};
    for (const auto& e : esetek) {
        const PalettaAllomas::TBeolvasas b = PalettaAllomas::Beolvasas(e.Kod, 61, celok, pentek);
        EXPECT_EQ(b.Eredmeny, e.Eredmeny) << e.Elso;
        EXPECT_EQ(b.Sorok.join(u'|').toStdString(), e.Elso);
    }
    EXPECT_EQ(E(L("select count(*) from autolog where tipus = 10 and allapot = 61")), L("0"));
    const PalettaAllomas::TBeolvasas b = PalettaAllomas::Beolvasas(QString::number(p), 61, celok, pentek);
    EXPECT_EQ(b.Eredmeny, TEredmeny::Beallitva);
    // The lines are addressed by index below, so a wrong number of them has to stop the test. The
    // lock message is an extra first line that pushes the others down by one.
    ASSERT_EQ(b.Sorok.size(), 7);
    EXPECT_EQ(b.Sorok[0].toStdString(), "Z Á R O L T!");
    EXPECT_EQ(b.Sorok[1].toStdString(), "Táska: 2026/500. Vevő Kft - Naptár\tőszi");
    EXPECT_EQ(b.Sorok[3].toStdString(), "Cím: 1111 Budapest, Fő u. 1");
    EXPECT_EQ(b.Sorok[4].toStdString(), "Szallító: Nyomda");
    EXPECT_EQ(b.Sorok[6].toStdString(), "Alap: 4 Sor: 5 + csomag: 0 + darab: 0");
    EXPECT_EQ(b.Cel.toStdString(), "MAI SAJÁT");
    EXPECT_EQ(E(L("select allapot from palettak where kod = $1"), {p}), L("61")) << "a locked pallet is set too";
    // The customer collects next Monday, seen on the Friday: later.
    Conn()->ExecSQL(L("update szallit set sajat = false, datum = '2026-12-21 08:00' where kod = 1"));
    // Another state is asked for than in the scan before, so this scan again makes a real change.
    // Both halves of the destination differ now: Monday is later, and sajat is false.
    EXPECT_EQ(PalettaAllomas::Beolvasas(QString::number(p), 62, celok, pentek).Cel.toStdString(), "KÉSŐBBI VEVŐ");
    Conn()->ExecSQL(L("insert into taskacikkek (kod, taska, keszarucikkkod) values (70, 500, 5);"
                      "update szallit set taskacikk = 70 where kod = 1"));
    // Deliverer and deadline are unchanged since the previous scan, so the new destination shows
    // that the finished-goods article takes precedence over both.
    const PalettaAllomas::TBeolvasas k = PalettaAllomas::Beolvasas(QString::number(p), 61, celok, pentek);
    EXPECT_TRUE(k.Keszaru);
    EXPECT_EQ(k.Cel.toStdString(), "KÉSZÁRU");
}

TEST_F(PalettaSuite, PalletFileAgainstItsGoldenFile)
{
    // 4 packages a layer, 5 layers, 2 extra packages, 30 loose, 100 a
    // package: 2,230 pieces, 23 packages (22.3 away from zero), 69 in all.
    Conn()->ExecSQL(L("insert into palettak (kod, diszpokod, sorszam, osszpaletta, alap, sor, csomag, koteg, darab)"
                      " values (901, 1, 1, 3, 4, 5, 2, 100, 30), (902, 1, 2, 3, 4, 5, 0, 100, 0), (903, 2, 1, 1, 1,"
                      " 1000, 0, 4, 0)"));
    QTemporaryDir dir;
    const QString ut = dir.filePath(QStringLiteral("ki.csv"));
    // The keys are passed in an order other than their own and come from two dispatch rows, so the
    // golden file also pins the order in which the pallets are written.
    EXPECT_EQ(PalettaFajl::Export({902, 901, 903}, ut), L("Sikeres export a fájlba: ") + ut);
    QFile f(ut);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    tvxtest::ExpectGolden(QStringLiteral("tests/dispatch/golden/palettafajl.csv"), f.readAll());
    f.close();

    // A pallet without pieces a package stops the whole file.
    Conn()->ExecSQL(L("insert into palettak (kod, diszpokod, sorszam, osszpaletta, alap, sor, csomag, koteg, darab)"
                      " values (904, 1, 3, 3, 4, 5, 0, 0, 7)"));
    const QString ut2 = dir.filePath(QStringLiteral("ki2.csv"));
    // Pallet 904 has a package size of 0, so its layout leaves only the 7 loose pieces. The
    // message shows the calculation that cannot be done: 7 pieces / 0 a package * 3 pallets.
    try {
        PalettaFajl::Export({901, 904}, ut2);
        ADD_FAILURE() << "written";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), L("A PackageTotal nem számolható! Nem szám érték: 7 / 0 * 3"));
    }
    // Pallet 901 is good and stands first in the list, yet no file may exist: the export writes
    // either all the pallets or nothing.
    EXPECT_FALSE(QFile::exists(ut2));
}

}  // namespace

}  // namespace test_palettak
