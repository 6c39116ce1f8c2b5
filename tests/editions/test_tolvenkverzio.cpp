// The Tolvenk quote versions and prices: the quantity list, the price
// figures, a version copy with its child rows, a list copied and costed by
// the edition's run, exports under two sessions, and all or nothing under a
// failing statement.
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/tolvenk/tolvenkverzio.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <tuple>
#include <thread>

namespace test_tolvenkverzio {

using namespace TolvenkVerzio;

namespace {

TEST(TolvenkPldLista, ItemsGroupingAndRefusals)
{
    // A space is taken as grouping before three digits, while 1 00 is an error and not 100. An
    // item of zero ends the list just as an empty one does, which leaves nothing of "0, 100" and
    // raises no error. A bad item empties the whole list: "12a, 5" does not yield 5.
    const struct {
        const char* Szoveg;
        QList<qint64> Pldk;
        bool Hiba;
    } esetek[] = {
        {"1000, 2000, 5000", {1000, 2000, 5000}, false},
        {"1000,,2000", {1000}, false},  // an empty item ends the list
        {"1 000, 2 000", {1000, 2000}, false},
        {"1 000 000;20", {1000000, 20}, false},
        {"007", {7}, false},
        {"0, 100", {}, false},
        {"", {}, false},
        {"1000.5", {}, true},
        {"1000, 2,5", {1000, 2, 5}, false},  // a decimal comma cannot be told from a separator
        {"1 00", {}, true},
        {"12a, 5", {}, true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Szoveg);
        const TPldLista l = PldListaOlvas(QString::fromUtf8(e.Szoveg));
        EXPECT_EQ(l.Pldk, e.Pldk);
        EXPECT_EQ(!l.Hiba.isEmpty(), e.Hiba) << l.Hiba.toStdString();
    }
    EXPECT_EQ(PldListaOlvas(QStringLiteral("1000.5")).Hiba, QString::fromUtf8("A mennyiség nem egész szám: 1000.5"));
}

TEST(TolvenkArak, TotalsCommissionsAndUnitPrices)
{
    // 900000 / (1 - 0.05 - 0.05) = 1000000. A cap of 50000 replaces the 100000 of commission, and
    // amounts without percentages are simply added.
    EXPECT_DOUBLE_EQ(JutalekosOsszeg(900000, 5, 0, 5, 0, 0), 1000000);
    EXPECT_DOUBLE_EQ(JutalekosOsszeg(900000, 5, 0, 5, 0, 50000), 950000);
    EXPECT_DOUBLE_EQ(JutalekosOsszeg(900000, 0, 1000, 0, 500, 0), 901500);
    EXPECT_DOUBLE_EQ(Felaras(2, 100000), 102000);
    EXPECT_DOUBLE_EQ(Egysegar(12345.67, 1000), 12.35);
    EXPECT_DOUBLE_EQ(Egysegar(12345.67, 0), 0);

    // The approved price goes up to whole tenths unless that adds too much over the quantity.
    // 12.34567 is 12.35 in hundredths and 12.4 in tenths, 0.05 * 1000 = 50 more, which is
    // accepted. 1.2345 is 1.23 and 1.3, 0.07 * 1000000 = 70000 more, so it stays at 1.23. The
    // table does not pin the limit between these two.
    const struct {
        double T, Pld, Vart;
    } jova[] = {
        {12345.67, 1000, 12.4},     // e 1235, d 124: 50 over the quantity
        {12300, 1000, 12.3},        // already whole tenths
        {1234500, 1000000, 1.23},   // rounding up would add 70 000
        {1000, 0, 0},
    };
    for (const auto& j : jova)
        EXPECT_DOUBLE_EQ(JovahagyottEgysegar(j.T, j.Pld), j.Vart) << j.T << " / " << j.Pld;
}

TEST(TolvenkArak, OfferedPricesPercentLinesAndColours)
{
    // A difference of a fifth of the calculated price is already refused: 800 against 1000 is red,
    // 801 is accepted but yellow. With a calculated price of 0 neither 5 nor 0 is accepted, and
    // the 5 is marked yellow.
    const struct {
        double Ar, Kiar;
        bool Elfogad;
        TKiarSzin Szin;
    } esetek[] = {
        {1000, 800, false, TKiarSzin::Piros}, {1000, 801, true, TKiarSzin::Sarga},
        {1000, 1500, false, TKiarSzin::Piros}, {1000, 1000, true, TKiarSzin::Nincs},
        {0, 5, false, TKiarSzin::Sarga},       {0, 0, false, TKiarSzin::Nincs},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kiar);
        EXPECT_EQ(KiarElfogadhato(e.Ar, e.Kiar), e.Elfogad);
        EXPECT_EQ(KiarSzin(e.Ar, e.Kiar), e.Szin);
    }
    // This is 1000 - 800, the difference of the rounded prices; rounding the raw difference of
    // 200.8 would give 201.
    EXPECT_EQ(KiarElteres(1000.4, 799.6), 200);
    EXPECT_DOUBLE_EQ(SzazalekSorKiar(10, 123456), 12346);
    EXPECT_DOUBLE_EQ(SzazalekSorKiar(-5, 123456), -6173);
    EXPECT_EQ(SzazalekSorNev(-5), QStringLiteral("Fa -5%"));
    EXPECT_EQ(SzazalekSorNev(10), QStringLiteral("Fa 10%"));
    EXPECT_EQ(EzresTagolt(1234567), QStringLiteral("1 234 567"));
    EXPECT_EQ(EzresTagolt(100), QStringLiteral("100"));
}

TEST(TolvenkArak, EuroOfferedPrice)
{
    // 1234567 / 400 = 3086.4175 euros, and the figures are cut, not rounded, as the expected
    // 3086.41 shows. For a thousand of 5000 copies that is 3086.4175 / 5 = 617.28, and for one
    // copy 0.617, with a third decimal.
    const struct {
        TEuroMod Mod;
        double Pld;
        double Kitotal;
        const char* Kime;
    } esetek[] = {
        {TEuroMod::Ezer, 5000, 617.28, "1000Ex"},
        {TEuroMod::Darab, 5000, 0.617, "Ex"},
        {TEuroMod::Egesz, 5000, 3086.41, ""},
        {TEuroMod::Ezer, 1000, 3086.41, ""},  // not above 1000: the whole price
        {TEuroMod::Darab, 1, 3086.41, ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Pld);
        TEuroAr ar;
        ASSERT_TRUE(EuroAr(e.Mod, 1234567, e.Pld, 400, ar));
        EXPECT_DOUBLE_EQ(ar.Kitotal, e.Kitotal);
        EXPECT_EQ(ar.Kime, QLatin1String(e.Kime));
        EXPECT_EQ(ar.Dev, QStringLiteral("EUR"));
    }
    TEuroAr ar;
    EXPECT_FALSE(EuroAr(TEuroMod::Egesz, 1234567, 5000, 0, ar));
}

// --- On the test server ------------------------------------------------------------

// Quote 5 (partner 1 with its own margins) with version 1001 of 1000 copies:
// a per-copy part, a part fixed at the whole run, a part fixed at 5; quote 6
// to export into.
const char* const Adatok = R"SQL(
select setval('munka_kod_seq', 5000), setval('tag_kod_seq', 5000);
insert into gep (kod, nev, werk, sw, lanyagar, ctpar, mutacio, lemezcsere, periv, beighoz, minimumiv) values
  (7, 'B1 8W SW', 8, true, 1000, 500, 300, 50000, 100, 10, 0);
insert into gepbear (gep, ivtol, index, ar1, ar4) values (7, 1, '000', 0, 50);
insert into gepar (gep, ivtol, index, ar1, ar4) values (7, 0, '000', 0, 0.5);
insert into partner (code, company, jut1, jut3, lfed, fed, fedanyag, fedalv) values (1, 'Vevő', 3, 2, true, 10, 11, 12);
insert into ajanlat (szam, verzio, partner) values (5, 2, 1), (6, 4, null);
insert into munka (kod, pld, ajanlat, verzio, taska, cim, meretx, merety, meretz, ok, allapot, kitotal, lezart,
                   kelt, memo1, jut2, egyeb)
  values (1001, 1000, 5, 1, 0, 'Alap verzió', 200, 300, 0, true, 2, 5, true, now() - interval '100 days', 'mondat', 7, 0);
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, fixpld, sablonbol,
                 papirsuly, papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety) values
  (2001, 1001, 'Belív', 7, 4, 4, 8, 8, 1, false, true, 100, 700, 1000, 700, 1000, 1, 20, true, 200, 300),
  (2002, 1001, 'Borító', 7, 4, 0, 4, 4, 1000, true, false, 100, 700, 1000, 700, 1000, 1, 20, true, 200, 300),
  (2003, 1001, 'Betét', 7, 1, 0, 1, 1, 5, true, false, 100, 700, 1000, 700, 1000, 1, 20, true, 200, 300);
insert into tagktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar) values (2001, -1, 'Vágás', 3, 3, 1, 1, 1000),
  (2001, -1, 'Hajtás', 3, 3, 1, 1, 10), (2002, -1, 'Lakk', 2, 3, 1, 1, 500);
insert into munkaktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar) values (1001, -1, 'Csomagolás', 3, 3, 1, 1, 100);
insert into munka_dobozok (munka, doboz_kod, dobozbafer_db) values (1001, 3, 50);
insert into bemunka (munka, szoveg, ft) values (1001, 'Kézi mondat', '');
insert into tagstanc (tag, szerszam, memo) values (2001, 9, 'stanc');
insert into fajlok (kod, tipus, nev, file) values (2001, 'TAG', 'terv', '/x/terv.pdf'), (2001, 'AJ', 'más', '/x/mas.pdf'),
  (1001, 'TAG', 'nem ez', '/x/ne.pdf');
)SQL";

// Reloads the quote data before a test. The sequences are set to 5000 there, so keys drawn by a
// copy cannot collide with the fixed codes 1001 and 2001 to 2003, nor with those from 2100 up that
// a test below inserts.
class TolvenkVerzioMasolas : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // joar and autolog are emptied too, although the fixture rows do not fill them, because
        // tests below write to both.
        Db().Exec(QStringLiteral("truncate munka, tag, tagktg, munkaktg, bemunka, munka_dobozok, tagstanc, fajlok, joar,"
                                 " ajanlat, partner, gep, gepar, gepbear, autolog cascade"));
        Db().Exec(QString::fromUtf8(Adatok));
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    // The same as UTF-8, readable in a failure message.
    static std::string Szoveg(const QString& Sql) { return Db().QueryValue(Sql).toStdString(); }
    // A checksum of every row of the tables a copy may touch.
    static QString Ujjlenyomat()
    {
        // The rows are ordered by their own text, so the checksum does not depend on the order in
        // which the server returns them, and an empty table counts as an empty string rather than
        // null. joar and autolog are not covered.
        QStringList r;
        for (const char* t : {"munka", "tag", "tagktg", "munkaktg", "bemunka", "munka_dobozok", "tagstanc", "fajlok",
                              "ajanlat"})
            r << Db().QueryValue(QStringLiteral("select coalesce(md5(string_agg(t::text, '|' order by t::text)), '')"
                                                " from %1 t")
                                     .arg(QLatin1String(t)));
        return r.join(QLatin1Char(','));
    }
};

TEST_F(TolvenkVerzioMasolas, CopyTakesTheSettingsAndEveryChildRow)
{
    // The arguments are the source version, the target quote, the user and the company's margins.
    // ajanlat.verzio holds the next free number: the copy takes 2 and leaves 3.
    const TMasolasEredmeny e = VerzioMasolas(1001, 5, 42, {20, 21, 22});
    EXPECT_EQ(e.Verzio, 2);
    // Counted in the source: Borító is fixed there too, although its copy becomes a per-copy part.
    EXPECT_EQ(e.FixTagok, 2);
    EXPECT_TRUE(e.RegiKelt);
    EXPECT_TRUE(e.VanMondat);
    const int u = e.UjKod;
    EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=5")), QStringLiteral("3"));
    // The copy starts as an open, unpriced version of user 42. Commissions 3 and 2 come from the
    // partner, while jut2 7 of the source is dropped. Since lfed is set, the margins are the
    // partner's 10, 11 and 12, not the 20, 21 and 22 passed in. concat_ws skips nulls, so a column
    // left null would shorten the text and fail the check.
    EXPECT_EQ(Szoveg(QStringLiteral("select concat_ws('|', ajanlat, verzio, kitotal::float8, egyseg, dev, kime, megrendelt, ok,"
                                   " bemondva, lezart, kamuar, userkod, hibridtipus, allapot, taska, jut1, jut2, jut3,"
                                   " jut4, jut5, fedezet, afedezet, fedalv, egyeb, pld::bigint, cim, memo1,"
                                   " kelt > now() - interval '1 minute') from munka where kod=%1")
                        .arg(u)),
              std::string("5|2|0|Ft/pld|Ft|pld|f|f|f|f|f|42|0|0|-1|3|0|2|0|0|10|11|12|2|1000|"
                                "Alap verzió|mondat|t"));
    // Parts: the one fixed at the whole run becomes a per-copy part.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', tipusnev, db, fixpld, sablonbol), ' ' order by kod)"
                                   " from tag where munka=%1")
                        .arg(u)),
              QString::fromUtf8("Belív:1:f:f Borító:1:f:f Betét:5:t:f"));
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(t.tipusnev || ':' || k.nev, ' ' order by k.id) from tagktg k"
                                   " join tag t on t.kod=k.kod where t.munka=%1")
                        .arg(u)),
              QString::fromUtf8("Belív:Vágás Belív:Hajtás Borító:Lakk"));
    // Of the files, 'más' has another tipus and 'nem ez' hangs on 1001, which is a job code and
    // not a part, so the copy gets 'terv' alone. The rows are looked up through the new job code,
    // which also proves that they hang on the copy.
    const struct {
        const char* Sql;
        const char* Vart;
    } gyerekek[] = {
        {"select string_agg(nev, ' ') from munkaktg where kod=%1", "Csomagolás"},
        {"select string_agg(doboz_kod || '/' || dobozbafer_db, ' ') from munka_dobozok where munka=%1", "3/50"},
        {"select string_agg(szoveg, ' ') from bemunka where munka=%1", "Kézi mondat"},
        {"select string_agg(s.szerszam || s.memo, ' ') from tagstanc s join tag t on t.kod=s.tag where t.munka=%1",
         "9stanc"},
        {"select string_agg(f.nev || f.file, ' ') from fajlok f join tag t on t.kod=f.kod and f.tipus='TAG'"
         " where t.munka=%1",
         "terv/x/terv.pdf"},
    };
    for (const auto& g : gyerekek)
        EXPECT_EQ(Ertek(QString::fromUtf8(g.Sql).arg(u)), QString::fromUtf8(g.Vart)) << g.Sql;
    // The source is untouched.
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', ok, allapot, kitotal::float8) from munka where kod=1001")),
              QStringLiteral("t|2|5"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from fajlok")), QStringLiteral("4"));
}

TEST_F(TolvenkVerzioMasolas, ExportNamesTheBaseVersionAfterItsQuantity)
{
    // With lfed off the partner's margins do not apply. Quote 6 has no partner either, so the
    // passed 20, 21 and 22 remain.
    Db().Exec(QStringLiteral("update partner set lfed=false"));
    const TMasolasEredmeny e = VerzioMasolas(1001, 6, 42, {20, 21, 22});
    // The number comes from quote 6, whose counter stands at 4; the counter of the source quote
    // stays at 2.
    EXPECT_EQ(e.Verzio, 4);
    EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=6")), QStringLiteral("5"));
    EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=5")), QStringLiteral("2"));
    // Quote 6 has no partner: no commissions, the company's margins.
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', ajanlat, verzio, cim, jut1, jut3, fedezet, afedezet, fedalv)"
                                   " from munka where kod=%1")
                        .arg(e.UjKod)),
              QStringLiteral("6|4|1 000 pld|0|0|20|21|22"));
}

TEST_F(TolvenkVerzioMasolas, RefusalsWriteNothing)
{
    const QString elotte = Ujjlenyomat();
    Db().Exec(QStringLiteral("update munka set alter=true"));
    // The flag itself changes the munka checksum, so the refused copy is measured against a second
    // fingerprint, and the first serves again once the flag is reset.
    const QString alterrel = Ujjlenyomat();
    EXPECT_THROW(
        {
            try {
                VerzioMasolas(1001, 5, 42, {});
            } catch (const Exception& x) {
                // EXPECT_THROW checks the type but not the text, so the message is compared here
                // and the exception thrown on for the macro to see.
                EXPECT_EQ(x.Message(), QString::fromUtf8("UV ár nem másolható!"));
                throw;
            }
        },
        Exception);
    EXPECT_EQ(Ujjlenyomat(), alterrel);
    Db().Exec(QStringLiteral("update munka set alter=false"));
    EXPECT_THROW(VerzioMasolas(1001, 99, 42, {}), Exception);
    EXPECT_THROW(VerzioMasolas(999, 5, 42, {}), Exception);
    EXPECT_EQ(Ujjlenyomat(), elotte);
}

TEST_F(TolvenkVerzioMasolas, QuantityListMakesCostedVersions)
{
    const struct {
        const char* Lista;
        QStringList Pldk;
    } esetek[] = {{"1000, 2000, 5000", {"1000", "2000", "5000"}}, {"1000,,2000", {"1000"}}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Lista);
        // The copies of the previous case are stored and have moved the counter of quote 5, so the
        // data is loaded afresh to make both cases start from version 2.
        SetUp();
        QStringList uzenetek;
        const QList<int> ujak = PldListaMasolas(1001, PldListaOlvas(QString::fromUtf8(e.Lista)).Pldk, 42, {}, [&](int Kod) {
            TolvenkKalk::TolvenkKalkulacio(Kod, [&](const QString& s) { uzenetek << s; });
        });
        // Asserted, since front() on an empty list below would be undefined.
        ASSERT_EQ(ujak.size(), e.Pldk.size());
        QStringList pldk, cimek, verziok, nivek;
        for (int k : ujak) {
            pldk << Ertek(QStringLiteral("select pld::bigint from munka where kod=%1").arg(k));
            cimek << Ertek(QStringLiteral("select cim from munka where kod=%1").arg(k));
            verziok << Ertek(QStringLiteral("select verzio from munka where kod=%1").arg(k));
            // The per-copy part's printed sheets follow the copy's quantity.
            nivek << Ertek(QStringLiteral("select niv from tag where munka=%1 and tipusnev='Belív'").arg(k));
        }
        EXPECT_EQ(pldk, e.Pldk);
        EXPECT_EQ(cimek, e.Pldk);
        EXPECT_EQ(nivek, e.Pldk);
        EXPECT_EQ(verziok.front(), QStringLiteral("2"));
        EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=5")),
                  QString::number(2 + e.Pldk.size()));
    }
}

TEST_F(TolvenkVerzioMasolas, ExportsOfTwoSessionsTakeDistinctNumbers)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    TPgConnection* c = Conn();
    TPgTransaction kulso(c);
    // This overload works inside the caller's transaction, so the changed row of quote 6 stays
    // locked until kulso commits.
    const int elso = VerzioMasolas(kulso, 1001, 6, 42, {}).Verzio;
    // The second session's copy waits for the first one's row of quote 6.
    int masodik = -1;
    {
        // VerzioMasolas without a transaction argument uses the global connection, so the scope
        // puts the second session there for the thread.
        tvxtest::TGlobalConnectionScope s(masik.get());
        std::thread t([&] {
            // An exception leaving a thread function ends the program. Swallowed here, it leaves
            // masodik at -1 and fails the check below.
            try {
                masodik = VerzioMasolas(1001, 6, 43, {}).Verzio;
            } catch (const Exception&) {
            }
        });
        // Gives the thread time to reach the lock. Should it start later, the numbers still come
        // out as 4 and 5, but then without any waiting having been tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The commit must come before join: the thread waits for this lock, and joining first
        // would block for good.
        kulso.Commit();
        t.join();
    }
    EXPECT_EQ(elso, 4);
    EXPECT_EQ(masodik, 5);
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(verzio::text, ',' order by verzio) from munka where ajanlat=6")),
              QStringLiteral("4,5"));
    EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=6")), QStringLiteral("6"));
}

// Over versions of many random parts with cost rows, dies and files (some
// not the part's): the copy by one statement a table leaves the rows the
// statements per part left, their new keys drawn in the same order.
TEST_F(TolvenkVerzioMasolas, PartsCopiedByOneStatementATableEqualTheStatementsPerPart)
{
    TPgConnection* c = Conn();
    // The fixed seed and plain remainders give the same parts in every run. The braced parameter
    // lists below are evaluated from left to right, so the draws keep their order.
    std::mt19937 r(11927);
    // The copy's parts and child rows without their keys (and the times of
    // the files), each child with its part's place, in the order of the keys.
    const auto reszek = [c](int u) {
        QString s = c->QueryValue(QStringLiteral("select string_agg((to_jsonb(t) - 'kod' - 'munka')::text, chr(10) order by kod)"
                                                 " from tag t where munka=$1"),
                                  {u})
                        .toString();
        // For a child table: its name, the column that points to the part, its own key and a
        // filter. Both columns are removed from the compared row, and the count after the @ gives
        // the place of its part among the copy's parts, so a row hung on the wrong part shows.
        for (auto [tabla, szulo, kulcs, feltetel] :
             {std::tuple{"tagktg", "kod", "id", "true"}, std::tuple{"tagstanc", "tag", "kod", "true"},
              std::tuple{"fajlok", "kod", "id", "x.tipus = 'TAG'"}})
            s += u'\n'
                 + c->QueryValue(QStringLiteral("select string_agg((to_jsonb(x) - '%2' - '%3' - 'ido' - 'x_ins_date')::text"
                                                " || ' @' || (select count(*) from tag t where t.munka=$1 and t.kod <= x.%2),"
                                                " chr(10) order by x.%3) from %1 x where %4 and x.%2 in"
                                                " (select kod from tag where munka=$1)")
                                     .arg(QLatin1String(tabla), QLatin1String(szulo), QLatin1String(kulcs),
                                          QLatin1String(feltetel)),
                                 {u})
                       .toString();
        return s;
    };
    // The rounds add to job 1001 outside a transaction, so the parts pile up. At most 7 are added
    // in a round, which keeps the codes from 2100 + 10 * kor apart.
    for (int kor = 0; kor < 6; ++kor) {
        SCOPED_TRACE(kor);
        const int n = int(r() % 8);
        for (int i = 0; i < n; ++i) {
            const int kod = 2100 + kor * 10 + i;
            // About half the parts get db 1000, the quantity of the job, so that the case fixed at
            // the whole run turns up often among the random ones.
            c->ExecSQL(QStringLiteral("insert into tag (kod, munka, tipusnev, gep, db, fixpld, sablonbol) values"
                                      " ($1, 1001, $2, 7, $3, $4, true)"),
                       {kod, QStringLiteral("Rész %1").arg(i), r() % 2 ? 1000 : int(r() % 9), bool(r() % 2)});
            for (int k = int(r() % 4); k > 0; --k)
                c->ExecSQL(QStringLiteral("insert into tagktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar) values"
                                          " ($1, -1, $2, 3, 3, 1, 1, $3)"),
                           {kod, QStringLiteral("Sor %1").arg(k), int(r() % 1000)});
            for (int k = int(r() % 3); k > 0; --k)
                c->ExecSQL(QStringLiteral("insert into tagstanc (tag, szerszam, memo) values ($1, $2, 'stanc')"),
                           {kod, int(r() % 20)});
            for (int k = int(r() % 3); k > 0; --k)
                c->ExecSQL(QStringLiteral("insert into fajlok (kod, tipus, nev, file) values ($1, $2, $3, '/x/f.pdf')"),
                           {kod, r() % 3 ? QStringLiteral("TAG") : QStringLiteral("AJ"), QStringLiteral("f%1").arg(k)});
        }
        QString vart;
        int vartFix = 0;
        {
            // The statements per part over the copy's own parts, rolled back.
            TPgTransaction tr(c);
            // Copying first gives the job row that both ways share. Its parts and child rows are
            // then deleted and built again by the statements per part.
            const int u = VerzioMasolas(tr, 1001, 5, 42, {}).UjKod;
            // The parts go last, because the other three deletions find their rows through tag.
            for (const char* torles : {"delete from fajlok where tipus='TAG' and kod in (select kod from tag where munka=$1)",
                                       "delete from tagktg where kod in (select kod from tag where munka=$1)",
                                       "delete from tagstanc where tag in (select kod from tag where munka=$1)",
                                       "delete from tag where munka=$1"})
                c->ExecSQL(QString::fromLatin1(torles), {u});
            const QStringList tagok = c->QueryValue(QStringLiteral("select string_agg(kod::text, ',' order by kod) from tag"
                                                                   " where munka=1001"))
                                          .toString()
                                          .split(u',', Qt::SkipEmptyParts);
            for (const QString& regi : tagok) {
                // jsonb_populate_record takes the source row and overwrites the named columns
                // alone, so a column added to tag later is copied without a change here. A fixed
                // part with db 1000 becomes a per-copy part with db 1. "is distinct from" keeps a
                // fixed part with a null db fixed, where a plain comparison would yield null.
                const int uj = c->QueryValue(
                                    QStringLiteral(
                                        "insert into tag select r.* from tag t join munka m on m.kod=t.munka"
                                        " cross join lateral jsonb_populate_record(t, jsonb_build_object("
                                        " 'kod', nextval('tag_kod_seq'), 'munka', $2::integer, 'sablonbol', false,"
                                        " 'fixpld', t.fixpld and t.db is distinct from m.pld,"
                                        " 'db', case when t.fixpld and t.db = m.pld then 1 else t.db end)) r"
                                        " where t.kod=$1 returning kod"),
                                    {regi.toInt(), u})
                                   .toInt();
                if (c->QueryValue(QStringLiteral("select fixpld from tag where kod=$1"), {regi.toInt()}).toBool())
                    ++vartFix;
                // The order by f.id matters: the new ids are meant to follow it, and reszek lists
                // the rows by those ids.
                c->ExecSQL(QStringLiteral("insert into fajlok select r.* from fajlok f cross join lateral"
                                          " jsonb_populate_record(f, jsonb_build_object('id', nextval('fajlok_kod_seq'),"
                                          " 'kod', $2::integer)) r where f.kod=$1 and f.tipus='TAG' order by f.id"),
                           {regi.toInt(), uj});
                for (auto [tabla, szulo, kulcs, sorozat] : {std::tuple{"tagstanc", "tag", "kod", "tagstanc_kod_seq"},
                                                           std::tuple{"tagktg", "kod", "id", "tagktg_id_seq"}})
                    c->ExecSQL(QStringLiteral("insert into %1 select r.* from %1 t cross join lateral"
                                              " jsonb_populate_record(t, jsonb_build_object('%2', $2::integer, '%3',"
                                              " nextval('%4'))) r where t.%2=$1 order by t.%3")
                                   .arg(QLatin1String(tabla), QLatin1String(szulo), QLatin1String(kulcs),
                                        QLatin1String(sorozat)),
                               {regi.toInt(), uj});
            }
            // Has to be read before the block ends, as the transaction is never committed and the
            // rows vanish with it.
            vart = reszek(u);
        }
        TMasolasEredmeny e;
        {
            TPgTransaction tr(c);
            // Runs on the same source and counter as above, since that was rolled back. Sequences
            // are not rolled back, so the new keys differ, which is why reszek leaves them out.
            e = VerzioMasolas(tr, 1001, 5, 42, {});
            EXPECT_EQ(reszek(e.UjKod).toStdString(), vart.toStdString());
        }
        EXPECT_EQ(e.FixTagok, vartFix);
    }
}

TEST_F(TolvenkVerzioMasolas, FailureAtEveryStatementLeavesEveryTable)
{
    TPgConnection* c = Conn();
    for (int cel : {5, 6}) {
        SCOPED_TRACE(cel);
        const QString elotte = Ujjlenyomat();
        int osszes = 0;
        {
            TPgTransaction kulso(c);
            // A trial run counts the statements. The transaction object is made before the hook is
            // set and ends after it is taken off, so the count covers what runs within the copy.
            SetStatementHook(c, [&](const QString& Sql) {
                if (!Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                    ++osszes;
            });
            VerzioMasolas(kulso, 1001, cel, 42, {});
            SetStatementHook(c, nullptr);
        }
        ASSERT_EQ(Ujjlenyomat(), elotte);
        // Without this, a hook that never fired would leave osszes at 0 and the loop below would
        // check nothing.
        ASSERT_GT(osszes, 10);
        for (int n = 1; n <= osszes; ++n) {
            SCOPED_TRACE(n);
            int i = 0;
            bool sikerult = true;
            try {
                SetStatementHook(c, [&](const QString& Sql) {
                    // Rollbacks pass uncounted, otherwise the injected failure could hit the very
                    // statement that cleans up after it.
                    if (Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                        return;
                    if (++i == n)
                        throw Exception(QStringLiteral("injected failure at statement %1").arg(n));
                });
                VerzioMasolas(1001, cel, 42, {});
            } catch (const Exception&) {
                sikerult = false;
            }
            // The hook refers to locals of this round and would also see the checksum queries, so
            // it comes off first.
            SetStatementHook(c, nullptr);
            EXPECT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed";
            EXPECT_FALSE(c->InTransaction());
            if (c->InTransaction())
                c->Rollback();
            EXPECT_EQ(Ujjlenyomat(), elotte);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// An open copy of 1001 priced by good-price lines of 12 345.67 without
// surcharge or commissions.
int NyitottVerzio()
{
    const int u = VerzioMasolas(1001, 5, 42, {}).UjKod;
    // The copy brings egyeb 2 and the partner's commissions 3 and 2. Zeroed, they leave the total
    // at the plain sum of the lines, 10000 + 2345.67.
    GlobalPgConnection->ExecSQL(QStringLiteral("update munka set egyeb=0, jut1=0, jut3=0, pld=1000, kitotal=0 where kod=$1"), {u});
    GlobalPgConnection->ExecSQL(
        QStringLiteral("insert into joar (munka, nev, ar, kiar) values ($1, 'a', 10000, 10000), ($1, 'b', 2345.67, 2345.67)"),
        {u});
    return u;
}

// Runs F and returns the message of its Exception. An empty result means that nothing was refused,
// so comparing with the expected text checks both at once.
QString Uzenet(const std::function<void()>& F)
{
    try {
        F();
    } catch (const Exception& x) {
        return x.Message();
    }
    return QString();
}

TEST_F(TolvenkVerzioMasolas, StateChangesAndTheirLogRows)
{
    TervixJogok::FelhasznaloJogai().clear();
    const int u = NyitottVerzio();
    AllapotIras(u, 1, 42);
    // Approving works from 12345.67 over 1000 copies, raised to 12.4 by the rule for approved
    // prices, and records the approving user.
    Jovahagyas(u, 43);
    EXPECT_EQ(Szoveg(QStringLiteral("select concat_ws('|', allapot, ok, kitotal::float8, jovahagyta, jova is not null)"
                                    " from munka where kod=%1")
                         .arg(u)),
              "2|t|12.4|43|t");
    EXPECT_EQ(Uzenet([&] { Feloldas(u, 43); }), QString::fromUtf8("Nincs jogosultsága az ajánlat feloldásához!"));
    TervixJogok::FelhasznaloJogai() << -2;
    // Releasing withdraws ok and the price but leaves state 5, not the 1 from before the approval.
    Feloldas(u, 44);
    TervixJogok::FelhasznaloJogai().clear();
    EXPECT_EQ(Szoveg(QStringLiteral("select concat_ws('|', allapot, ok, kitotal::float8, lezart) from munka where kod=%1").arg(u)),
              "5|f|0|f");
    // u was just released, so it does not count as closed; 1001 does, from the fixture.
    EXPECT_EQ(Uzenet([&] { BemondasNelkul(u, 44, false); }), QString::fromUtf8("Nem lezárt kalkuláció!"));
    BemondasNelkul(1001, 45, true);
    EXPECT_EQ(Szoveg(QStringLiteral("select concat_ws('|', allapot, ok, kitotal::float8, kamuar, bemondva, bemondta, cim)"
                                    " from munka where kod=1001")),
              "7|t|0|t|t|45|***Alap verzió");
    EXPECT_EQ(Uzenet([&] { Jovahagyas(1001, 43); }), QString::fromUtf8("Lezárt verzió"));
    // Four rows for the four successful changes; the three refused calls leave no trace in the
    // log.
    EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(concat_ws(':', tipus, kod, allapot, userkod), ' ' order by id)"
                                    " from autolog")),
              QStringLiteral("-2:%1:1:42 -2:%1:2:43 -2:%1:5:44 -2:1001:7:45").arg(u).toStdString());
}

TEST_F(TolvenkVerzioMasolas, ApprovingAllSkipsLockedAndNotHandedOver)
{
    const int atadott = NyitottVerzio(), zart = NyitottVerzio(), munkaban = NyitottVerzio();
    // Two versions go to state 1 while munkaban stays at 0. One of the two is then locked, which
    // leaves atadott as the single version to approve, hence the result 1.
    Db().Exec(QStringLiteral("update munka set allapot=1 where kod in (%1, %2)").arg(atadott).arg(zart));
    Db().Exec(QStringLiteral("update munka set lezart=true where kod=%1").arg(zart));
    EXPECT_EQ(MindetJovahagy(5, 42), 1);
    EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(concat_ws(':', allapot, ok, kitotal::float8), ' ' order by kod)"
                                    " from munka where kod in (%1, %2, %3)")
                         .arg(atadott)
                         .arg(zart)
                         .arg(munkaban)),
              "2:t:12.4 1:f:0 0:f:0");
}

TEST_F(TolvenkVerzioMasolas, ClosedVersionKeepsItsPricesAndRows)
{
    Db().Exec(QStringLiteral("insert into joar (munka, nev, ar, kiar) values (1001, 'a', 1000, 1200)"));
    Db().Exec(QStringLiteral("update munka set jut1=5, jut3=5, egyeb=0 where kod=1001"));
    const QString elotte = Ujjlenyomat();
    const TOsszegek o = Osszegek(1001);
    EXPECT_DOUBLE_EQ(o.K, 1000);
    EXPECT_DOUBLE_EQ(o.J, 1200);
    // The fixed 7 is added before the percentages are grossed up: 1207 / 0.9 = 1341.11, not 1200 /
    // 0.9 + 7.
    EXPECT_NEAR(o.T, (7 + 1200) / 0.9, 1e-9);  // jut2 7
    EXPECT_FALSE(KekarIras(1001, o.T));
    EXPECT_EQ(Uzenet([] { VerzioTorles(1001); }), QString::fromUtf8("Lezárt verzió!"));
    EXPECT_EQ(Ujjlenyomat(), elotte);

    // An open version follows T once, and is deleted whole.
    const int u = NyitottVerzio();
    const double t = Osszegek(u).T;
    EXPECT_DOUBLE_EQ(t, 12345.67);
    EXPECT_TRUE(KekarIras(u, t));
    // The same T a second time is no change, so the call reports false although the version is
    // open.
    EXPECT_FALSE(KekarIras(u, t));
    VerzioTorles(u);
    EXPECT_EQ(Szoveg(QStringLiteral("select concat_ws('|', (select count(*) from munka where kod=%1),"
                                    " (select count(*) from tag where munka=%1), (select count(*) from munkaktg where kod=%1),"
                                    " (select count(*) from joar where munka=%1))")
                         .arg(u)),
              "0|0|0|0");
}

}  // namespace

}  // namespace test_tolvenkverzio
