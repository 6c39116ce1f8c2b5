// The Tolvenk costing run on the test server: the band and allowance
// look-ups, a seeded three-part quote against its hand-computed rows, a rerun,
// the warnings and excluded operations of a one-part quote, the certification
// prefix, and all or nothing under a failing statement or an unknown machine.
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/tolvenk/tolvenksavok.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace test_tolvenkkalkulacio {

using namespace TolvenkKalk;

namespace {

// --- Look-ups ------------------------------------------------------------------

TEST(TolvenkSavok, CumulativeBandsChargeTheFirstStartAtTheLastPrice)
{
    // Each band is charged for its own stretch. For 6000 with starts 0, 1000 and 5000 that is 1000
    // x 3 + 4000 x 2 + 1000 x 1 = 12000. With a first start of 1 the stretches give 999 x 3 + 8000
    // + 1000 = 11997, and the one piece below the start is added at the last price, 1, giving
    // 11998.
    const struct {
        std::vector<TSavAr> Savok;
        double Menny;
        double Vart;
    } esetek[] = {
        {{{0, 3}, {1000, 2}, {5000, 1}}, 6000, 12000},
        {{{1, 3}, {1000, 2}, {5000, 1}}, 6000, 11998},
        {{{0, 3}, {1000, 2}, {5000, 1}}, 500, 500 * 3 + 0},  // below the second band: the first price throughout
        {{{1000, 4}}, 800, 3200},                             // the first start above the quantity
        {{{100, 4}}, 800, 3200},                              // one band
        {{}, 800, 0},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Menny);
        EXPECT_DOUBLE_EQ(HalmozottSavAr(e.Savok, e.Menny), e.Vart);
    }
}

TEST(TolvenkSavok, ColourPricesClassesAndBandStarts)
{
    // The eight values equal their own position, so a result shows directly which one was picked.
    TGepSav sor{7, QStringLiteral("000"), 0, {1, 2, 3, 4, 5, 6, 7, 8}};
    // Up to eight colours both look-ups return the value for that count, and zero colours cost
    // nothing. Above eight they part: 9 and 12 colours both give a price of 10 but an allowance of
    // 4.
    const struct {
        double Szin;
        double Ar, Hozzalek;
    } szinek[] = {{0, 0, 0}, {1, 1, 1}, {4, 4, 4}, {8, 8, 8}, {9, 10, 4}, {12, 10, 4}};
    for (const auto& s : szinek) {
        SCOPED_TRACE(s.Szin);
        EXPECT_DOUBLE_EQ(SzinAr(&sor, s.Szin), s.Ar);
        EXPECT_DOUBLE_EQ(GepHozzalekSzin(&sor, s.Szin), s.Hozzalek);
    }
    // A machine without a matching band row is passed as a null pointer and is priced at zero.
    EXPECT_EQ(SzinAr(nullptr, 4), 0);

    // The classes change just above 170 and exactly at 220, so both sides of each border are
    // tried.
    const std::pair<double, const char*> osztalyok[] = {
        {170, "000"}, {171, "010"}, {219, "010"}, {220, "020"}, {350, "020"}};
    for (const auto& [g, o] : osztalyok)
        EXPECT_EQ(PapirsulyIndex(g), QLatin1String(o)) << g;

    // The master data is filled by hand here, so these look-ups are checked without the database.
    // A band applies from its start upwards, the start included, until the next one takes over.
    TTorzsek t;
    t.KtgArsav = {{5, {{100, 7}, {1000, 5}}}};
    t.Hozzalek = {{5, 0, 3}, {5, 1000, 2}, {6, 0, 9}};
    t.Hozgep = {{7, QString(), 1000, {}}, {7, QString(), 5000, {}}};
    EXPECT_EQ(t.KtgArsavAr(5, 99), 0);  // below the first band
    EXPECT_EQ(t.KtgArsavAr(5, 100), 7);
    EXPECT_EQ(t.KtgArsavAr(5, 5000), 5);
    EXPECT_EQ(t.KtgArsavAr(4, 5000), 0);
    EXPECT_EQ(t.KtgHozzalekSzazalek(5, 999), 3);
    EXPECT_EQ(t.KtgHozzalekSzazalek(5, 1000), 2);
    EXPECT_EQ(t.KtgHozzalekSzazalek(6, 50000), 9);
    EXPECT_EQ(t.KtgHozzalekSzazalek(4, 50000), 0);  // another cost type's bands are not read
    // UtolsoSav picks the last band whose start does not exceed the quantity: 4999 still finds the
    // one from 1000. A quantity below the first band, or a machine without bands, gives a null
    // pointer.
    EXPECT_EQ(t.UtolsoSav(t.Hozgep, 7, QString(), 999), nullptr);
    EXPECT_EQ(t.UtolsoSav(t.Hozgep, 7, QString(), 4999)->Tol, 1000);
    EXPECT_EQ(t.UtolsoSav(t.Hozgep, 7, QString(), 9999)->Tol, 5000);
    EXPECT_EQ(t.UtolsoSav(t.Hozgep, 8, QString(), 9999), nullptr);
}

// --- The run -------------------------------------------------------------------

// Three parts on three machines: A (4+4, 120 000 sheets, plate wear, cutting
// line at 1000.01), B (an envelope with a 10 % surcharge, a halved foil on a
// 300 x 500 sheet, an unsuitable width), C (the weight part on a B2 8W
// with a lacquer line and pack rounding); three job lines.
const char* const Torzsek = R"SQL(
insert into gep (kod, nev, werk, sw, lanyagar, ctpar, mutacio, lemezcsere, periv, beighoz, minimumiv) values
  (7, 'B1 8W SW', 8, true, 1000, 500, 300, 50000, 100, 10, 0),
  (8, 'Digit gép', 4, false, 0, 0, 0, 0, 0, 0, 0),
  (9, 'B2 8W', 8, false, 0, 0, 0, 0, 0, 1, 350);
insert into gepbear (gep, ivtol, index, ar1, ar4) values (7, 1, '000', 0, 50), (8, 0, '020', 400, 0);
insert into gepar (gep, ivtol, index, ar1, ar4) values (7, 0, '000', 0, 0.5), (8, 0, '020', 200, 0);
insert into geprossziv (gep, meret) values (8, 300);
insert into ktg (kod, nev, muvelet, tipus) values (10, 'Vágás', 3, 0);
insert into meret (kod, meret, x, y) values (1, 'A4', 210, 297);
)SQL";

// Parts A, B and C are tag 2001, 2002 and 2003; the fixed ids of the cost lines let the expected
// table address them. Of the two bemunka rows, the one with ok1 true stands for a sentence of an
// earlier run. The sequence is moved to 10 so that a newly inserted sentence does not collide with
// ids 1 and 2 and sorts after them.
const char* const Munka = R"SQL(
insert into munka (kod, pld, ajanlat, taska, cim, meretx, merety, meretz) values (1001, 120000, 5, 0, '', 200, 300, 0);
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, lcs, masol, noraallas,
                 papirsuly, papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety)
  values (2001, 1001, 'Belív', 7, 4, 4, 8, 8, 1, true, true, true, 100, 700, 1000, 700, 1000, 1, 20, true, 200, 300);
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, fixpld, boritek, nyomfelar,
                 papirsuly, papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety)
  values (2002, 1001, 'Boríték', 8, 1, 0, 1, 1, 1, true, true, 10, 300, 300, 500, 300, 500, 1, 0, true, 110, 220);
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, fixpld, ujranyomas, csomagolas,
                 papirsuly, papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety)
  values (2003, 1001, 'Borító', 9, 1, 0, 4, 4, 850, true, true, 500, 100, 500, 700, 500, 700, 1, 2, true, 200, 300);
insert into tagktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar, beig) values
  (1, 2001, 10, 'Vágás', 3, 3, 1, 1, 1000, 0.01),
  (2, 2002, -1, 'Fólia felez', 3, 3, 1, 1, 2000, 0),
  (3, 2003, -1, 'Offset lakk', 2, 3, 1, 1, 5000, 0);
insert into munkaktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar, mennyiseg) values
  (11, 1001, -1, 'Csomagolás db', 3, 3, 1, 1, 1000, 0),
  (12, 1001, -1, 'Szállítás', 8, 2, 1, 100, 2, 0),
  (13, 1001, -1, 'Hajtás', 3, 10, 1, 1, 10, 5);
insert into bemunka (id, munka, szoveg, ft, ok1) values (1, 1001, 'Kézi mondat', '', false), (2, 1001, 'Régi', 'info', true);
select setval('bemunka_id_seq', 10);
)SQL";

// Every test starts with job 1001 and its machines in place. Tests that want another job either
// add it beside this one or call Urit() and seed again.
class TolvenkFutas : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The seeds use fixed keys, so rows left by an earlier test must go before they are
        // inserted.
        Urit();
        Db().Exec(QString::fromUtf8(Torzsek));
        Db().Exec(QString::fromUtf8(Munka));
    }
    // With cascade, PostgreSQL also empties the tables that refer to the listed ones by foreign
    // key.
    static void Urit()
    {
        Db().Exec(QStringLiteral("truncate munka, tag, tagktg, munkaktg, bemunka, gep, gepar, gepbear, geprossziv, ktg,"
                                 " meret, hozgep, hozzalek, ktgarsav cascade"));
    }
    // Returns the messages in the order in which the run shows them. If the run throws, the list
    // is lost with the call, so a test that needs the messages of a failed run has to call
    // TolvenkKalkulacio itself with a list of its own.
    QStringList Futtat(int Kod, TFutasStat* Stat = nullptr)
    {
        QStringList uzenetek;
        TolvenkKalkulacio(Kod, [&](const QString& s) { uzenetek << s; }, Stat);
        return uzenetek;
    }
    // A checksum of every row of the tables the run may touch.
    static QString Ujjlenyomat()
    {
        // Whole rows are cast to text, so a change in any column alters the sum. The table name in
        // front keeps equal rows of two tables apart, and ordering by the text makes the physical
        // row order irrelevant. Sequence positions are not part of it, which matters because
        // PostgreSQL does not take back a sequence step on rollback.
        return Db().QueryValue(QStringLiteral(
            "select md5(string_agg(r, '|' order by r)) from ("
            " select 'munka'||t::text r from munka t union all select 'tag'||t::text from tag t"
            " union all select 'tagktg'||t::text from tagktg t union all select 'munkaktg'||t::text from munkaktg t"
            " union all select 'bemunka'||t::text from bemunka t union all select 'doboz'||t::text from munka_dobozok t"
            " union all select 'szitatag'||t::text from szitatag t) x"));
    }
    // Table and column names cannot be bound as parameters, so they are put into the text of the
    // statement. The cast to text makes numbers, booleans and strings comparable through one
    // function.
    static QString Ertek(const char* Tabla, const char* Kulcs, int Kod, const char* Oszlop)
    {
        return Db().QueryValue(QStringLiteral("select %1::text from %2 where %3=%4")
                                   .arg(QLatin1String(Oszlop), QLatin1String(Tabla), QLatin1String(Kulcs))
                                   .arg(Kod));
    }
};

TEST_F(TolvenkFutas, SeededJobGivesTheHandComputedRows)
{
    TFutasStat stat;
    const QStringList uzenetek = Futtat(1001, &stat);
    const QString cr = QStringLiteral("\r");
    // The sheet size warning of the envelope is shown on its own during the run; the rest arrives
    // in one closing message. That message has two groups, the pricing warnings first and the
    // technical ones second, with an extra carriage return between them.
    EXPECT_EQ(uzenetek, QStringList({QString::fromUtf8("Boríték: A géphez nem jó ívméretet használ!"),
                                     QString::fromUtf8("Nem számol árat: Csomagolás db\rÉrvénytelen ártípus!: Hajtás\r") + cr +
                                         QString::fromUtf8("A vágott ív túl kicsi a fóliázáshoz!Boríték\r"
                                                           "A nyomóív csak KERESZT szálirány lehet! Boríték\r"
                                                           "A B2 8W gépen NE lakkozz! Borító\r")}));

    // tabla, key column, key, column, value as PostgreSQL prints it.
    const struct {
        // Some of the sums behind the rows. A has 8 plates and 16 more for wear, 24 in all: 24 x
        // 500 = 12000 preparation and 24 x 1000 = 24000 plate material, on top of 120240 sheets x
        // 20 = 2404800 paper. C uses 850 + 350 = 1200 sheets at 2, and the 300 that fill the third
        // pack add 600, hence 3000. The job was seeded with an empty title and receives "120000
        // pld".
        const char* Tabla;
        const char* Kulcs;
        int Kod;
        const char* Oszlop;
        const char* Vart;
    } vart[] = {
        // A: 8 plates, wear (120 000 sheets / 50 000 -> 3 runs) 8 x 2 = 16, 24 plates x 10 allowance.
        {"tag", "kod", 2001, "niv", "120000"},      {"tag", "kod", 2001, "lemez", "8"},
        {"tag", "kod", 2001, "lemezcsere", "16"},   {"tag", "kod", 2001, "flmontir", "8"},
        {"tag", "kod", 2001, "nhozalek", "240"},    {"tag", "kod", 2001, "khozalek", "0"},
        {"tag", "kod", 2001, "biv", "120240"},      {"tag", "kod", 2001, "sf", "false"},
        {"tag", "kod", 2001, "sw", "true"},         {"tag", "kod", 2001, "lemezar", "1000"},
        {"tag", "kod", 2001, "masolar", "500"},     {"tag", "kod", 2001, "mutar", "300"},
        // no make-ready: 2 x 50 per form + 2 x 0.5 x 120 240 sheets
        {"tag", "kod", 2001, "nyomasar", "120340"}, {"tag", "kod", 2001, "nyomasar2", "0"},
        {"tag", "kod", 2001, "ford", "120240"},     {"tag", "kod", 2001, "elokeszit", "12000"},
        {"tag", "kod", 2001, "nyomas", "120340"},   {"tag", "kod", 2001, "koteszet", "1000.01"},
        {"tag", "kod", 2001, "panyag", "2404800"},  {"tag", "kod", 2001, "lanyag", "24000"},
        {"tag", "kod", 2001, "anyag", "2428800"},
        // B: 400 make-ready + 400 + 200 run = 1000; 1000 x 1.1 + 1000 x 0.2.
        {"tag", "kod", 2002, "niv", "1"},           {"tag", "kod", 2002, "biv", "1"},
        {"tag", "kod", 2002, "nyomasar", "1000"},   {"tag", "kod", 2002, "nyomas", "1300"},
        {"tag", "kod", 2002, "lemez", "1"},         {"tag", "kod", 2002, "lemezar", "0"},
        {"tag", "kod", 2002, "koteszet", "2000"},   {"tag", "kod", 2002, "anyag", "0"},
        // C: minimum 350 sheets a form; 1200 raw sheets in packs of 500 -> 300 more.
        {"tag", "kod", 2003, "niv", "850"},         {"tag", "kod", 2003, "nhozalek", "350"},
        {"tag", "kod", 2003, "biv", "1200"},        {"tag", "kod", 2003, "nyomasar", "0"},
        {"tag", "kod", 2003, "nyomas", "5000"},     {"tag", "kod", 2003, "panyag", "2400"},
        {"tag", "kod", 2003, "anyag", "3000"},
        {"tagktg", "id", 1, "total", "1000.01"},    {"tagktg", "id", 1, "mennyiseg", "1"},
        {"tagktg", "id", 2, "total", "2000"},       {"tagktg", "id", 3, "total", "5000"},
        {"munkaktg", "id", 11, "mennyiseg", "1"},   {"munkaktg", "id", 11, "total", "1000"},
        // 120 000 copies + 150 on a quote, per 100.
        {"munkaktg", "id", 12, "mennyiseg", "1201.5"}, {"munkaktg", "id", 12, "total", "2403"},
        {"munkaktg", "id", 13, "mennyiseg", "5"},   {"munkaktg", "id", 13, "total", "50"},
        {"munka", "kod", 1001, "elokeszit", "12000"}, {"munka", "kod", 1001, "nyomas", "126640"},
        {"munka", "kod", 1001, "koteszet", "4050.01"}, {"munka", "kod", 1001, "anyag", "2431800"},
        {"munka", "kod", 1001, "alvall", "2403"},   {"munka", "kod", 1001, "suly", "11"},
        {"munka", "kod", 1001, "vastagsag", "0"},   {"munka", "kod", 1001, "cim", "120000 pld"},
    };
    for (const auto& v : vart) {
        const QString kapott = Ertek(v.Tabla, v.Kulcs, v.Kod, v.Oszlop);
        bool szam = false;
        // Whether the expected text parses as a number decides the comparison. "1000.01" is
        // compared with a tolerance, so the printed number of decimals does not matter, while
        // "false" and "120000 pld" do not parse and must match as text.
        const double x = QString::fromUtf8(v.Vart).toDouble(&szam);
        if (szam)
            EXPECT_NEAR(kapott.toDouble(), x, 1e-6) << v.Tabla << " " << v.Kod << " " << v.Oszlop;
        else
            EXPECT_EQ(kapott, QString::fromUtf8(v.Vart)) << v.Tabla << " " << v.Kod << " " << v.Oszlop;
    }

    // Only the generated sentence is replaced; the hand-written one stays first.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select szoveg, ok1 from bemunka where munka=1001 order by id")),
              QStringList({QString::fromUtf8("Kézi mondat|f"),
                           QString::fromUtf8("Kész boríték felülnyomása. Kérjük, a borítékon körben 12 mm-s nyomatlan "
                                             "sávot biztosítsanak!|t")}));
    // The memo is built from the same sentences in the same order, joined by a carriage return and
    // line feed.
    EXPECT_EQ(Ertek("munka", "kod", 1001, "memo1"),
              QString::fromUtf8("Kézi mondat\r\nKész boríték felülnyomása. Kérjük, a borítékon körben 12 mm-s "
                                "nyomatlan sávot biztosítsanak!"));
    EXPECT_GT(stat.Irasok, 0);

    // A rerun writes the same rows again.
    const QString elso = Db().QueryValue(QStringLiteral(
        "select md5(string_agg(r, '|' order by r)) from (select t::text r from tag t union all select t::text from"
        " tagktg t union all select t::text from munkaktg t union all select t::text from munka t union all"
        " select munka||szoveg||ok1 from bemunka) x"));
    // The checksum around this second run takes only munka, szoveg and ok1 from bemunka, not the
    // id, so a replaced sentence may come back under a new id and still count as the same row.
    TFutasStat masodik;
    // The messages must repeat as well: the values written by the first run may not raise a new
    // warning or silence an old one.
    EXPECT_EQ(Futtat(1001, &masodik), uzenetek);
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select md5(string_agg(r, '|' order by r)) from (select t::text r from tag t union all select"
                  " t::text from tagktg t union all select t::text from munkaktg t union all select t::text from"
                  " munka t union all select munka||szoveg||ok1 from bemunka) x")),
              elso);
}

TEST_F(TolvenkFutas, SmallJobsWeightZeroColoursAndThresholds)
{
    // The part has no colours but carries old printing prices, 999 and 777, which the run has to
    // clear. Its cost line comes to 1000 + 0.01, just above the limit at which a line is reported
    // as unpriced.
    Db().Exec(QString::fromUtf8(R"SQL(
insert into munka (kod, pld, ajanlat, taska, cim) values (1002, 100, 0, 0, 'Kis munka');
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, fixpld, ujranyomas, papirsuly,
                 meretx, merety, vagottx, vagotty, papirx, papiry, vagas, csomagolas, papirar, ivesar,
                 nyomasar, nyomasar2)
  values (2010, 1002, 'Nincs', 9, 0, 0, 2, 2, 1, true, true, 123, 1000, 1000, 500, 700, 500, 700, 1, 500, 1, true,
          999, 777);
insert into munkaktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar, beig) values
  (21, 1002, -1, 'Egyéb', 3, 3, 1, 1, 1000, 0.01);
)SQL"));
    // 1 net sheet + 1499 by hand: 1500 raw sheets fill three packs.
    Db().Exec(QStringLiteral("update tag set phoziv=true, plushoz=1499 where kod=2010"));
    const QStringList uzenetek = Futtat(1002);
    EXPECT_EQ(uzenetek, QStringList());  // a bare calculation: no closing message
    // One copy weighs 1 m x 1 m x 2 / 2 pages x 123 g = 0.123 kg, and the expected 0.13 shows that
    // it is rounded up, not to the nearest hundredth.
    EXPECT_EQ(Ertek("munka", "kod", 1002, "suly"), QStringLiteral("0.13"));
    // The old 999 and 777 must be overwritten with zero; leaving the columns alone for a part
    // without colours would keep stale prices.
    EXPECT_EQ(Ertek("tag", "kod", 2010, "nyomasar"), QStringLiteral("0"));
    EXPECT_EQ(Ertek("tag", "kod", 2010, "nyomasar2"), QStringLiteral("0"));
    EXPECT_EQ(Ertek("tag", "kod", 2010, "biv"), QStringLiteral("1500"));
    EXPECT_EQ(Ertek("tag", "kod", 2010, "anyag"), QStringLiteral("1500"));  // no pack rounding
    EXPECT_EQ(Ertek("munkaktg", "id", 21, "total"), QStringLiteral("1000.01"));

    // At 1000 the line is reported, shown only for a quote or a job bag.
    Db().Exec(QStringLiteral("update munkaktg set beig=0 where id=21; update munka set taska=3 where kod=1002;"
                             " update tag set szin1=2 where kod=2010"));
    // Without the 0.01 the line totals exactly 1000 and counts as unpriced. The job is a job bag
    // now, with taska 3 and ajanlat 0, and for that the pricing group stays hidden.
    EXPECT_EQ(Futtat(1002), QStringList()) << "W1 is not shown for a job bag";
    Db().Exec(QStringLiteral("update munka set taska=0, ajanlat=7 where kod=1002"));
    // The same data as a quote brings the hidden group out. The job's only line is not a cutting
    // line and the part now has two colours, so the missing cut is reported too.
    const QStringList q = Futtat(1002);
    ASSERT_EQ(q.size(), 1);
    // Only the beginning is compared, so later warnings in the same message are left open here.
    EXPECT_TRUE(q[0].startsWith(QString::fromUtf8("Nem számol árat: Egyéb\rNincs vágás!"))) << q[0].toStdString();
}

// One quote of one part on a plain machine whose run shows nothing; the
// cases below change it to raise one warning each (or to just miss one).
const char* const Egyszeru = R"SQL(
insert into gep (kod, nev, werk, sw) values (20, 'Alap 4W', 8, false), (21, 'B3 4W', 8, false),
  (22, 'B3 8W SW', 8, true), (23, 'Második', 8, false);
insert into munka (kod, pld, ajanlat, taska, cim, meretx, merety, meretz) values (3001, 2000, 9, 0, 'Próba', 200, 300, 0);
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirnev, papirsuly, papirx, papiry,
                 vagottx, vagotty, vagas, meretx, merety)
  values (3101, 3001, 'Belív', 20, 4, 0, 1, 1, 1, 'Munka 80', 100, 700, 1000, 700, 1000, 1, 200, 300);
insert into munkaktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar) values (31, 3001, -1, 'Vágás', 3, 2, 1, 1, 1);
)SQL";

// A part line of tipus "ív" (2000 sheets at 1 Ft, so no price warning).
QString TagSor(int Id, int Ktg, const char* Nev, int Db = 1)
{
    // The part key 3101 is fixed, so these lines fit only the one-part quote above. A Ktg of -1 is
    // used for lines without a cost type; 50 refers to the cost type that the size cases insert.
    return QStringLiteral("insert into tagktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar) values"
                          " (%1, 3101, %2, '%3', 3, 1, %4, 1, 1);")
        .arg(Id)
        .arg(Ktg)
        .arg(QString::fromUtf8(Nev))
        .arg(Db);
}

// Each case rebuilds the plain quote, applies its own SQL and compares the complete message list,
// so an additional warning fails a case just as a missing one does.
TEST_F(TolvenkFutas, PlausibilityWarningsAndExcludedOperations)
{
    const QString cr = QStringLiteral("\r");
    const QString lakk = TagSor(41, -1, "Offset lakk");
    // The cost type has size code 2 and the machine 1. With a count of 1, 2 / 1 differs from the
    // machine's code and is reported; with a count of 2, 2 / 2 equals it and nothing is said.
    const QString stanc = QStringLiteral("insert into ktg (kod, nev, muvelet, tipus, hozalek, meretkod)"
                                         " values (50, 'Stanc', 3, 0, true, 2); update gep set meretkod=1 where kod=20;");
    const QString pur = QString::fromUtf8(
        "insert into munkaktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar)"
        " values (32, 3001, -1, 'ragasztókötés PUR ANYAG', 3, 2, 1, 1, 1);");
    const QString ezust = QString::fromUtf8(
        "Ezüstfóliázás ilyen kis grammsúlynál nehezen kivitelezhető, egyeztess termeléssel, esetleg Fólió?! Belív\r");
    const QString b3 = QString::fromUtf8(
        "Ezüstfóliázott kartonnál ilyen, vagy ennél vastagabb papírra NE nyomtasson rá B3 gépen, válasszon nagyobb "
        "nyomógépetBelív\r");
    // This silver line hangs on the job, not on the part. The light paper check ignores it, but
    // the cardboard check on a B3 machine accepts it as well as a line of the part.
    const QString jobEzust = QString::fromUtf8(
        "insert into munkaktg (id, kod, ktg, nev, muvelet, tipus, db, perdb, ar)"
        " values (33, 3001, -1, 'Ezüst dombornyomás', 3, 2, 1, 1, 1);");
    // Two warnings come from the same part: nine colours exceed the eight units of the machine,
    // and the 5 + 4 split is not possible sheetwise on it.
    const QString sw = QString::fromUtf8("A színszám nagyobb, mint a gép werkszáma! Belív\rEzt a színszámot nem tudja "
                                         "ezen a gépen SW-ben nyomni, válasszon más megoldást! Belív\r");
    const struct {
        // Cases come in pairs around a limit. For the waste, 720 x 800 = 576000 is 20 % over 200 x
        // 300 x 8 = 480000 and warns, while 690 x 800 = 552000 is exactly 15 % over and does not.
        // For the allowance, 4 + 56 - 50 = 10 sheets pass because 15 % of 60 is 9.
        const char* Nev;
        QString Sql;
        // Expected texts ending in an extra carriage return have a filled first group and an empty
        // second one; a text starting with it has the reverse. A job bag shows the second group
        // alone, without the separator. Excluded operations form a message of their own, which a
        // bare calculation shows too.
        QStringList Uzenetek;
    } esetek[] = {
        {"plain job", QString(), {}},
        // Excluded operations: each line once, by either machine, upper-cased.
        {"excluded by both machines",
         QStringLiteral("update gep set kizaro='lakk' where kod=20; update gep set kizaro='Stanc' where kod=23;"
                        "update tag set gep2=23 where kod=3101;") +
             lakk + TagSor(42, -1, "Stancolás lakkal") + TagSor(43, -1, "Hajtás"),
         {QString::fromUtf8("Nem megfelelő művelet: \"Offset lakk Stancolás lakkal\"")}},
        {"excluded on a bare calculation",
         QStringLiteral("update gep set kizaro='LAKK' where kod=20; update munka set ajanlat=0 where kod=3001;") + lakk,
         {QString::fromUtf8("Nem megfelelő művelet: \"Offset lakk\"")}},
        {"an empty exclusion excludes nothing", QStringLiteral("update gep set kizaro='' where kod=20;") + lakk, {}},
        // Size code of the cost type over the line's count against the machine's.
        {"other size", stanc + TagSor(41, 50, "Stancolás"), {QString::fromUtf8("Eltérő méret: Belív: Stancolás\r") + cr}},
        {"other size without a label",
         stanc + TagSor(41, 50, "Stancolás") + QStringLiteral("update tag set tipusnev='Nincs';"),
         {QString::fromUtf8("Eltérő méret: : Stancolás\r") + cr}},
        {"same size over two", stanc + TagSor(41, 50, "Stancolás", 2), {}},
        {"other size without colours", stanc + TagSor(41, 50, "Stancolás") + QStringLiteral("update tag set szin1=0;"),
         {}},
        // 700 x 1000 against 200 x 300 x 8 is 46 % over the product.
        {"PUR binding, waste over 15 %", pur + QStringLiteral("update tag set maxoldal=8;"),
         {QString::fromUtf8("A tag eseléke több, mint 15%: Belív\r") + cr}},
        {"PUR binding, waste of 20 %", pur + QStringLiteral("update tag set maxoldal=8, vagottx=720, vagotty=800;"),
         {QString::fromUtf8("A tag eseléke több, mint 15%: Belív\r") + cr}},
        {"PUR binding, waste of exactly 15 %", pur + QStringLiteral("update tag set maxoldal=8, vagottx=690, vagotty=800;"),
         {}},
        {"PUR binding without pages per sheet", pur + QStringLiteral("update tag set maxoldal=0;"), {}},
        {"waste without PUR binding", QStringLiteral("update tag set maxoldal=8;"), {}},
        // Silver: light paper by the part's own line, cardboard on a B3 by
        // the part's or the job's.
        {"part silver on 150 g", TagSor(41, -1, "Ezüstnyomás") + QStringLiteral("update tag set papirsuly=150;"),
         {ezust + cr}},
        {"part silver on 170 g", TagSor(41, -1, "Ezüstnyomás") + QStringLiteral("update tag set papirsuly=170;"), {}},
        {"job silver on 150 g", jobEzust + QStringLiteral("update tag set papirsuly=150;"), {}},
        {"job silver, B3, 230 g cardboard",
         jobEzust + QString::fromUtf8("update tag set gep=21, papirsuly=230, papirnev='Karton 230';"), {b3 + cr}},
        {"part silver, B3, 230 g cardboard",
         TagSor(41, -1, "EZÜST") + QString::fromUtf8("update tag set gep=21, papirsuly=230, papirnev='Karton 230';"),
         {b3 + cr}},
        {"job silver, B3, 229 g", jobEzust + QString::fromUtf8("update tag set gep=21, papirsuly=229;"), {}},
        {"job silver, B3, art paper",
         jobEzust + QString::fromUtf8("update tag set gep=21, papirsuly=300, papirnev='MŰNYOMÓ 300';"), {}},
        {"job silver on another press, 230 g", jobEzust + QString::fromUtf8("update tag set papirsuly=230;"), {}},
        {"B3 8W SW sheetwise on 350 g", QStringLiteral("update tag set gep=22, papirsuly=350;"),
         {QString::fromUtf8("Ezen a gépen SW-ben műnyomó esetén a 350g FÉNYES nyomható! Ne felejtse el!Belív\r") +
          cr}},
        {"B3 8W SW sheetwise on 349 g", QStringLiteral("update tag set gep=22, papirsuly=349;"), {}},
        // Allowances in sheets: 4 plates x 1 + 51 spoilage - 50 by hand = 5
        // < 55 x 0.15; 10 is enough; -6 is also shown at once.
        {"press-room allowance of 5",
         QStringLiteral("update gep set beighoz=1, periv=51 where kod=20; update tag set phoziv=true, plushoz=-50;"),
         {QString::fromUtf8("Elég lesz a géptermi hozzálék? Belív\r") + cr}},
        {"press-room allowance of 10",
         QStringLiteral("update gep set beighoz=1, periv=56 where kod=20; update tag set phoziv=true, plushoz=-50;"),
         {}},
        {"negative press-room allowance",
         QStringLiteral("update gep set beighoz=1, periv=40 where kod=20; update tag set phoziv=true, plushoz=-50;"),
         {QString::fromUtf8("FIGYELEM! Negatív géptermi hozzálék! - Belív"),
          QString::fromUtf8("Elég lesz a géptermi hozzálék? Belív\r") + cr}},
        {"negative binding allowance", QStringLiteral("update tag set phoziv2=true, plushoz2=-50;"),
         {QString::fromUtf8("FIGYELEM! Negatív kötészeti hozzálék! - Belív"),
          QString::fromUtf8("Elég lesz a kötészeti hozzálék? Belív\r") + cr}},
        // 5 + 4 colours on a perfector of 8 units.
        {"colours on a perfector", QStringLiteral("update tag set gep=22, szin1=5, szin2=4;"), {cr + sw}},
        {"colours on a perfector, job bag",
         QStringLiteral("update tag set gep=22, szin1=5, szin2=4; update munka set ajanlat=0, taska=4;"), {sw}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Drops the fixture's own seed and the changes of the previous case, so machine and job
        // settings do not carry over.
        Urit();
        Db().Exec(QString::fromUtf8(Egyszeru) + e.Sql);
        EXPECT_EQ(Futtat(3001), e.Uzenetek);
    }
}

// The text goes in front only when the job is a quote, the text is neither empty, null nor "nem",
// and the paper name does not contain it yet. In the second case it stands at the end of the name,
// and that is enough to leave the name alone.
TEST_F(TolvenkFutas, CertificationGoesBeforeThePaperNameOfAQuote)
{
    const struct {
        int Ajanlat;
        const char* Fsc;  // null: no text
        const char* Papir;
        const char* Vart;
    } esetek[] = {
        {9, "FSC Mix", "Munka 80", "FSC Mix Munka 80"},
        {9, "FSC Mix", "Munka 80 FSC Mix", "Munka 80 FSC Mix"},
        {9, "nem", "Munka 80", "Munka 80"},
        {9, "", "Munka 80", "Munka 80"},
        {9, nullptr, "Munka 80", "Munka 80"},
        {0, "FSC Mix", "Munka 80", "Munka 80"},
    };
    for (const auto& e : esetek) {
        // A std::string must not be built from a null pointer, hence the replacement word for the
        // trace.
        SCOPED_TRACE(std::string(e.Fsc ? e.Fsc : "null") + " " + std::to_string(e.Ajanlat));
        Urit();
        Db().Exec(QString::fromUtf8(Egyszeru));
        // Bound parameters make it possible to store a real null: an empty QVariant is written as
        // null, which is a different case from the empty string.
        Conn()->ExecSQL(QStringLiteral("update munka set ajanlat=$1, fsctipus=$2 where kod=3001"),
                        {e.Ajanlat, e.Fsc ? QVariant(QString::fromUtf8(e.Fsc)) : QVariant()});
        Conn()->ExecSQL(QStringLiteral("update tag set papirnev=$1 where kod=3101"), {QString::fromUtf8(e.Papir)});
        Futtat(3001);
        EXPECT_EQ(Ertek("tag", "kod", 3101, "papirnev"), QString::fromUtf8(e.Vart));
        // A rerun does not put it there twice.
        Futtat(3001);
        EXPECT_EQ(Ertek("tag", "kod", 3101, "papirnev"), QString::fromUtf8(e.Vart));
    }
}

// The ink of a part's screen rows from the part's gross sheets, in kg rounded
// up to whole grams, or the row's minimum; it follows the sheets of a rerun
// with twice the copies.
TEST_F(TolvenkFutas, ScreenRowsInkFollowsTheGrossSheets)
{
    // All three rows start with 7 kg, a value none of them may keep, so a row the run skipped
    // would be noticed. The third has nothing to print and must come out as zero.
    Db().Exec(QStringLiteral("insert into szitatag (kod, tag, szin1, szin2, telitett, terulet, minimum, festekkg) values"
                             " (51, 2001, 1, 0, 50, 2.3, 0.1, 7), (52, 2001, 1, 1, 10, 1, 80, 7), (53, 2003, 0, 0, 0, 0, 0, 7)"));
    // 0.2 m x 0.3 m x 8 / 2 pages x 120 240 sheets x 50 % x 2.3 g = 33.186 24 kg; the second below its 80 kg minimum.
    const QStringList uzenetek = Futtat(1001);
    EXPECT_EQ(Ertek("szitatag", "kod", 51, "festekkg"), QStringLiteral("33.187"));
    EXPECT_EQ(Ertek("szitatag", "kod", 52, "festekkg"), QStringLiteral("80"));
    EXPECT_EQ(Ertek("szitatag", "kod", 53, "festekkg"), QStringLiteral("0"));
    // Only the copies change, so any new ink value must come from the recalculated sheets.
    Db().Exec(QStringLiteral("update munka set pld = 240000 where kod = 1001"));
    Futtat(1001);
    const double biv = Ertek("tag", "kod", 2001, "biv").toDouble();
    // Makes sure the part was recalculated before its sheets are used in the expected value;
    // otherwise an unchanged sheet count could agree with an unchanged ink value.
    ASSERT_GT(biv, 240000);
    // The product is in grams. A tiny amount is taken off before rounding up, so that floating
    // point noise on a whole gram does not add another one, and dividing by 1000 gives kilograms.
    EXPECT_DOUBLE_EQ(Ertek("szitatag", "kod", 51, "festekkg").toDouble(),
                     std::ceil(0.2 * 0.3 * 8 / 2 * biv * 0.5 * 2.3 - 1e-6) / 1000);
    // A run that stops at an unknown machine leaves the rows.
    Db().Exec(QStringLiteral("update munka set pld = 120000 where kod = 1001; update tag set gep = 99 where kod = 2003"));
    // The copies are back at 120000 while the ink still belongs to 240000. A run that wrote
    // anything for the first part would therefore change the checksum, so equality really shows
    // that nothing was stored.
    const QString elotte = Ujjlenyomat();
    EXPECT_TRUE(Futtat(1001).contains(QString::fromUtf8("Ismeretlen gép!")));
    EXPECT_EQ(Ujjlenyomat(), elotte);
}

// A statement that fails after the parts were costed: the warnings gathered
// so far are shown before the error goes on to the caller, and no table
// changes.
TEST_F(TolvenkFutas, WarningsGatheredBeforeAFailureAreShown)
{
    TPgConnection* c = Conn();
    const QString elotte = Ujjlenyomat();
    QStringList uzenetek;
    // The blank after "update tag" matters: without it the updates of tagktg would match too.
    // Trimming allows for statements that begin with white space.
    SetStatementHook(c, [](const QString& Sql) {
        if (Sql.trimmed().startsWith(QLatin1String("update tag "), Qt::CaseInsensitive))
            throw Exception(QStringLiteral("injected failure"));
    });
    // The run is called directly, not through Futtat, because the list has to survive the
    // exception.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { TolvenkKalkulacio(1001, [&](const QString& s) { uzenetek << s; }); }),
              QStringLiteral("injected failure"));
    // The hook stays on the connection until it is removed, and later statements of the test would
    // still pass through it.
    SetStatementHook(c, nullptr);
    // The first message was shown while costing; the second is the closing one, which must appear
    // although the run ends in an error.
    ASSERT_EQ(uzenetek.size(), 2);
    EXPECT_EQ(uzenetek[0], QString::fromUtf8("Boríték: A géphez nem jó ívméretet használ!"));
    EXPECT_TRUE(uzenetek[1].startsWith(QString::fromUtf8("Nem számol árat: Csomagolás db\r"))) << uzenetek[1].toStdString();
    EXPECT_TRUE(uzenetek[1].contains(QString::fromUtf8("A B2 8W gépen NE lakkozz! Borító")));
    // The run has to end its own transaction on the way out. The caller gets the connection back
    // ready for the next statement.
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Ujjlenyomat(), elotte);
}

TEST_F(TolvenkFutas, MissingJobIsReportedAndWritesNothing)
{
    const QString elotte = Ujjlenyomat();
    // An unknown key is answered with a message and not with an exception, so Futtat returns
    // normally.
    EXPECT_EQ(Futtat(4242), QStringList({QString::fromUtf8("A kalkuláció nem található!")}));
    EXPECT_EQ(Ujjlenyomat(), elotte);
}

TEST_F(TolvenkFutas, UnknownMachineInTheThirdPartLeavesEveryTable)
{
    // The bad machine sits in the last part on purpose: the first two have been costed by then,
    // and their results must be dropped as well.
    Db().Exec(QStringLiteral("update tag set gep=99 where kod=2003"));
    const QString elotte = Ujjlenyomat();
    const QStringList uzenetek = Futtat(1001);
    EXPECT_EQ(Ujjlenyomat(), elotte);
    // An unknown machine does not throw either. The envelope's warning comes first because its
    // part is handled earlier; a closing message may follow the two checked here.
    ASSERT_GE(uzenetek.size(), 2);
    EXPECT_EQ(uzenetek[0], QString::fromUtf8("Boríték: A géphez nem jó ívméretet használ!"));
    EXPECT_EQ(uzenetek[1], QString::fromUtf8("Ismeretlen gép!"));
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(TolvenkFutas, FailureAtEveryStatementLeavesEveryTable)
{
    // Works in two passes: the first counts the statements of a successful run, the second repeats
    // the run once for each of them and makes exactly that one fail.
    TPgConnection* c = Conn();
    const QString elotte = Ujjlenyomat();
    int osszes = 0;
    {
        // A first run counts its statements (its savepoint for the begin, its
        // release for the commit) and is undone by hand.
        c->StartTransaction();
        SetStatementHook(c, [&](const QString& Sql) {
            // Rollbacks are left out of the count here and skipped in the loop below, so both
            // passes number the statements alike and the injected error does not hit the undoing
            // itself.
            if (!Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                ++osszes;
        });
        Futtat(1001);
        // The hook has to go before the rollback, so that the clean-up runs without it.
        SetStatementHook(c, nullptr);
        c->Rollback();
    }
    // The loop compares against this state, so it must be restored exactly before the first round.
    ASSERT_EQ(Ujjlenyomat(), elotte);
    // Guards against an empty loop: with no statements counted, the rounds below would pass
    // without testing anything.
    ASSERT_GT(osszes, 10);
    for (int n = 1; n <= osszes; ++n) {
        SCOPED_TRACE(n);
        // The counter starts again in each round, since every run begins from the same untouched
        // data and so issues the same statements up to the failing one.
        int i = 0;
        bool sikerult = true;
        try {
            // The hook refers to i and n of this round and is removed after the try block, before
            // they go out of scope.
            SetStatementHook(c, [&](const QString& Sql) {
                if (Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                    return;
                // Throwing from the hook stands for a failing statement. The first round hits the
                // begin and the last one the commit, so both ends of the transaction are covered.
                if (++i == n)
                    throw Exception(QStringLiteral("injected failure at statement %1").arg(n));
            });
            Futtat(1001);
        } catch (const Exception&) {
            // Reaching this is the expected result. If the run swallowed the error, sikerult would
            // stay true and the check below would report the statement number.
            sikerult = false;
        }
        SetStatementHook(c, nullptr);
        EXPECT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed";
        EXPECT_FALSE(c->InTransaction());
        // Reported just above as a failure, but still closed here so that the checksum is read
        // outside the abandoned transaction.
        if (c->InTransaction())
            c->Rollback();
        EXPECT_EQ(Ujjlenyomat(), elotte);
        // Once a round has failed, the tables may differ from the starting state, and the
        // following rounds would only repeat the same failure.
        if (::testing::Test::HasFailure())
            break;
    }
}

}  // namespace

}  // namespace test_tolvenkkalkulacio
