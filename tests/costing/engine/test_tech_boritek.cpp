// Envelope costing on the test server: the golden part costed by hand
// (golden/boritek.sql) with a steady rerun, the finishing steps and the
// fixed spoilage as cases, the errors, and a mixed job of sheet-fed, web
// offset and envelope parts whose results do not depend on part order.
#include "tests/costing/engine/webboritek.h"

namespace test_tech_boritek {

namespace {

using webboritek::TEsetTranzakcio;

class Boritek : public webboritek::Suite {
protected:
    static QString Tag(const char* Oszlopok) { return Ertek(QStringLiteral("select concat_ws('/', %1) from tag where kod=98001").arg(QLatin1String(Oszlopok))); }
    static double Koteszet() { return Ertek(QStringLiteral("select koteszet::text from munka where kod=9800")).toDouble(); }
};

TEST_F(Boritek, GoldenPartMatchesTheHandCostedFigures)
{
    // a stale value, so that the first run has to write whatever ran before
    Db().Exec(QStringLiteral("update tag set niv=0 where kod=98001"));
    const QString ures = Verziok(9800);
    const TKalkEredmeny e = Szamol(9800);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    // the first run writes, and the versions show it
    EXPECT_NE(Verziok(9800), ures);
    Osszevet("98");
    // the surcharge log of the run: make-ready 3 plates x 10, 6 % of 2500 sheets, packs of 100
    const QStringList naplo = KalkMotor::HozzalekNaplo().last().split(QLatin1Char('\n'));
    for (const char* sor : {"Nyomási hozzálék", "\tRáállás: 30", "\tFormaváltás: 20", "\tBeigazítás: 30",
                            "Nyomási beigazítás: 80", "Nyomás: 6% X 2500 ív = 150 ív", "Nyomás összesen: 230",
                            "Ívszám felkerekítés után: 300"})
        EXPECT_TRUE(naplo.contains(QString::fromUtf8(sor))) << sor;
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9800")), QStringLiteral("1"));
    TagokOsszege(9800);

    // A steady rerun writes no row: the job, the part and its finishing row keep their versions.
    const QString elotte = Verziok(9800);
    ASSERT_TRUE(Szamol(9800).Sikeres());
    EXPECT_EQ(Verziok(9800), elotte);
}

TEST_F(Boritek, FinishingStepsAsCases)
{
    struct TEset {
        const char* Nev;
        const char* Sql;   // run on the golden job before costing it
        const char* Oszlopok;
        const char* Vart;
        double Koteszet;
    };
    // The golden figures: S = 4.5, B = 320 (4 x 50 + 20 + 100), KHozalek 409, binding 38353.8.
    const TEset esetek[] = {
        // 4 blanks, die-cutter 50 and envelope machine 100: B = 300, S = 1 + 2 = 3:
        // KHozalek = 300 + ceil((ceil(2500 x 3 / 100) + 300) / 4) = 300 + 94; BIv 2894
        {"die-cutter and envelope machine", "update bortag set lablak1=false where kod=98101", "khozalek, biv",
         "394/2894", (2894 / 2000.0 + 0.5) * 8000 + (2894 * 4 / 20000.0 + 1) * 9000},
        // the die-cutter is the envelope machine: no make-ready, spoilage or cost of its own
        {"die-cutter on the envelope machine", "update bortag set stancgep=34, lablak1=false where kod=98101",
         "khozalek, biv", "338/2838", (2838 * 4 / 20000.0 + 1) * 9000},
        // a window machine that is the envelope machine: the same (B = 100, S = 2:
        // 300 + ceil((ceil(2500 x 2 / 100) + 100) / 4) = 300 + 38)
        {"window on the envelope machine", "update bortag set ablakgep1=34, lstanc=false where kod=98101",
         "khozalek, biv", "338/2838", (2838 * 4 / 20000.0 + 1) * 9000},
        // nothing wanted: no finishing spoilage or cost, the steps keep speed 1 and price 0
        {"nothing wanted",
         "update bortag set lstanc=false, lablak1=false, lablak2=false, lragaszt=false where kod=98101",
         "khozalek, biv", "300/2800", 0},
        // no finishing row at all
        {"no finishing row", "delete from bortag where kod=98101", "khozalek, biv", "300/2800", 0},
        // fixed spoilage: the KHozalek entered stays, NHozalek ends at 0, BIv = 2500 + 55
        {"fixed spoilage", "update tag set fixzu=true, khozalek=55, nhozalek=9 where kod=98001",
         "khozalek, nhozalek, biv", "55/0/2555",
         (2555 / 2000.0 + 0.5) * 8000 + (2555 * 4 / 10000.0 + 0.25) * 6000 + (2555 * 4 / 20000.0 + 1) * 9000},
        // an envelope always has 1 page and as many plates as its sides have colours
        {"pages and plates", "update tag set oldal=2, szin1=4, szin2=4 where kod=98001", "oldal, lemez, flmontir",
         "1/8/8", -1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TEsetTranzakcio tr(Conn());
        Sql(QString::fromUtf8(e.Sql));
        const TKalkEredmeny r = Szamol(9800);
        ASSERT_TRUE(r.Sikeres()) << r.Hibak.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Tag(e.Oszlopok), QString::fromUtf8(e.Vart));
        if (e.Koteszet >= 0) {
            EXPECT_NEAR(Koteszet(), e.Koteszet, 1e-6);
        }
    }
}

TEST_F(Boritek, AFinishingMachineWithoutSpeedIsAnErrorAndTheRunLeavesNothing)
{
    ASSERT_TRUE(Szamol(9800).Sikeres());
    const QString elotte = Verziok(9800);
    {
        TEsetTranzakcio tr(Conn());
        // machine 35 finishes at speed 0
        Sql(QStringLiteral("update bortag set ablakgep1=35 where kod=98101"));
        const TKalkEredmeny e = Szamol(9800);
        ASSERT_FALSE(e.Sikeres());
        ASSERT_EQ(e.Hibak.size(), 1);
        EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("98001. tag hibás: bortag_ablaksebesseg1 = 0")))
            << e.Hibak.first().toStdString();
        // a wanted machine that is not in the machine list
        Sql(QStringLiteral("update bortag set ablakgep1=999 where kod=98101"));
        const TKalkEredmeny h = Szamol(9800);
        ASSERT_FALSE(h.Sikeres());
        EXPECT_TRUE(h.Hibak.first().contains(QStringLiteral("999 kódú gép nem található"))) << h.Hibak.first().toStdString();
    }
    EXPECT_EQ(Verziok(9800), elotte);
    // the finishing row is not left in edit: the next run costs it again
    ASSERT_TRUE(Szamol(9800).Sikeres());
    Osszevet("98");
}

// A job of a sheet-fed, a web offset and an envelope part, and the same
// parts in the opposite order, give the same sums and part rows.
TEST_F(Boritek, AMixedJobDoesNotDependOnPartOrder)
{
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, arfolyam) values"
        " (9900, 1, -1, 'vegyes', 10000, 210, 297, 2), (9901, 1, -1, 'vegyes forditva', 10000, 210, 297, 2);"
        "create table test_uj as select * from tag where kod in (95001, 97001, 98001);"
        "alter table test_uj add column regi integer; update test_uj set regi=kod;"));
    // part keys: 9900 in the order sheet-fed, web, envelope; 9901 the other way round
    for (const auto& [munka, kodok] : {std::pair{9900, std::tuple{99001, 99002, 99003}},
                                      std::pair{9901, std::tuple{99103, 99102, 99101}}}) {
        const auto [k1, k2, k3] = kodok;
        Db().Exec(QStringLiteral(
                      "update test_uj set munka=%1, kod=case regi when 95001 then %2 when 97001 then %3 else %4 end;"
                      "insert into tag select %5 from test_uj;"
                      "insert into tagpapir (tag, papirx, papirsuly, papirar, pld, raktaronkg)"
                      " select %3, papirx, papirsuly, papirar, pld, raktaronkg from tagpapir where tag=97001 order by kod;"
                      "insert into bortag (tag, lstanc, stancgep, lablak1, ablakgep1, lablak2, ablakgep2, lragaszt, boritekgep)"
                      " select %4, lstanc, stancgep, lablak1, ablakgep1, lablak2, ablakgep2, lragaszt, boritekgep"
                      " from bortag where tag=98001;")
                      .arg(munka)
                      .arg(k1)
                      .arg(k2)
                      .arg(k3)
                      .arg(Db().QueryValue(QStringLiteral(
                          "select string_agg(attname, ', ' order by attnum) from pg_attribute "
                          "where attrelid='tag'::regclass and attnum > 0 and not attisdropped"))));
    }
    ASSERT_TRUE(Szamol(9900).Sikeres());
    ASSERT_TRUE(Szamol(9901).Sikeres());
    const QString munkaOszlopok = QStringLiteral(
        "elokeszit, nyomas, koteszet, alvall, anyag, kulonktg, fixmuv, fixanyag, fixalv, suly, vastagsag, oldal");
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select %1 from munka where kod=9900").arg(munkaOszlopok)),
              Db().QueryRows(QStringLiteral("select %1 from munka where kod=9901").arg(munkaOszlopok)));
    EXPECT_NE(Db().QueryValue(QStringLiteral("select nyomas from munka where kod=9900")), QStringLiteral("0"));
    // each part row equal to its twin but for its key and job
    const QString tagok = QStringLiteral(
        "select (to_jsonb(t) - 'kod' - 'munka' - 'x_ins_date' - 'x_mod_date' - 'sorszam')::text from tag t "
        "where munka=%1 order by techkod");
    EXPECT_EQ(Db().QueryRows(tagok.arg(9900)), Db().QueryRows(tagok.arg(9901)));
    const QString papirok = QStringLiteral(
        "select p.niv, p.nhozalek, p.khozalek, p.pld from tagpapir p join tag t on t.kod=p.tag where t.munka=%1 "
        "order by p.kod");
    EXPECT_EQ(Db().QueryRows(papirok.arg(9900)), Db().QueryRows(papirok.arg(9901)));
}

}  // namespace

}  // namespace test_tech_boritek
