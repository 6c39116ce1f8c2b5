// The costing of the sheet, area, foam, film, carton, recipe and screen
// technologies on the test server: a golden job of one part per technology
// costed by hand (golden/ives_technologiak.sql), the part shares adding up
// to the job, a steady rerun that writes nothing, independence of the part
// order, the worked numbers of each technology as tables of cases, and the
// errors that roll a run back.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/tech/tech_digitalis.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_tech_ives {

namespace {

using TervixCommonTools::Nyomda;

// The seed runs once for this suite and once for TechCases, which inherits the set-up. Tests
// within a suite share one database, so a test that changes machines, prices or other shared rows
// has to put them back.
class TechCosting : public kalkteszt::KalkDbSuite {
public:
    // The steady checks cover the four tables named to the counter. Nyomda.kod is left out here
    // because SetUp sets it before each test.
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        IrasSzamlalo({QStringLiteral("munka"), QStringLiteral("tag"), QStringLiteral("szitatag"),
                      QStringLiteral("kasirtag")});
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Puts back what a previous test may have left behind: ScreenPrinting, for one, ends with
    // installation 368 selected. The machines and paper bands are reloaded because tests change
    // them by SQL, behind the back of the local copies in GyekData.
    void SetUp() override
    {
        Nyomda.kod = 0;
        GyekDataModule::TechnologiaKapcsolok.Clear();
        GyekData->RefreshLocalGep();
        GyekData->RefreshLocalPapirsav();
    }

    // A new engine for each run, so nothing held in memory by an earlier run can make a rerun look
    // steady. The return value of Kalkulacio is dropped; callers judge the run by the result
    // object, which also carries the error texts.
    static TKalkEredmeny Szamol(int munka)
    {
        TKalkMotor motor;
        motor.SetNyomasAlap(true);
        motor.SetKoteszetAlap(0);
        QString uzenet;
        motor.Kalkulacio(munka, uzenet, 1);
        return motor.Eredmeny();
    }
    // A text that is not a number, an empty one included, reads as 0.
    static double Ertek(const QString& sql) { return Db().QueryValue(sql).toDouble(); }
    // The job, its parts and their screen rows as text, sorted by key so that two snapshots
    // compare line by line. Mounting rows are not in it; the test of failing parts adds them
    // itself.
    static QStringList Allapot(int munka)
    {
        const QString m = QString::number(munka);
        return Db().QueryRows(QStringLiteral("select * from munka where kod=%1").arg(m)) +
               Db().QueryRows(QStringLiteral("select * from tag where munka=%1 order by kod").arg(m)) +
               Db().QueryRows(QStringLiteral("select s.* from szitatag s join tag t on t.kod=s.tag where t.munka=%1 "
                                             "order by s.kod")
                                  .arg(m));
    }
    // Compares stored columns with the hand-costed rows of tech_vart. The argument goes into the
    // statement as its where condition, so "true" takes all rows.
    static void VartErtekek(const QString& feltetel)
    {
        const QStringList sorok =
            Db().QueryRows(QStringLiteral("select tabla, kulcs, oszlop, ertek from tech_vart where %1").arg(feltetel));
        // Without this, a condition matching no row would pass with nothing compared.
        ASSERT_FALSE(sorok.isEmpty());
        for (const QString& sor : sorok) {
            const QStringList p = sor.split(QLatin1Char('|'));
            SCOPED_TRACE(sor.toStdString());
            const QString tenyleges =
                Db().QueryValue(QStringLiteral("select %1 from %2 where kod=%3").arg(p[2], p[0], p[1]));
            // The expected text decides the kind of comparison: one that parses as a number is
            // compared as a number, anything else as text. The column oldal is compared as text
            // even when it looks like a number.
            bool szam = false;
            const double vart = p[3].toDouble(&szam);
            // The tolerance is relative above 1 and absolute below it: 0.002 for an expected
            // 2000000, 1e-9 for an expected 0.5.
            if (szam && p[2] != QStringLiteral("oldal"))
                EXPECT_NEAR(tenyleges.toDouble(), vart, 1e-9 * std::max(1.0, std::fabs(vart))) << tenyleges.toStdString();
            else
                EXPECT_EQ(tenyleges, p[3]);
        }
    }
};

TEST_F(TechCosting, GoldenJobMatchesTheHandCostedFigures)
{
    const TKalkEredmeny e = Szamol(9501);
    ASSERT_EQ(e.Allapot, TKalkEredmeny::kaRendben) << e.Hibak.join(u'\n').toStdString();
    VartErtekek(QStringLiteral("true"));

    // The part shares add up to the job's columns (the job has no cost rows
    // of its own).
    for (const char* oszlop : {"elokeszit", "nyomas", "koteszet", "alvall", "anyag"}) {
        SCOPED_TRACE(oszlop);
        const double munka = Ertek(QStringLiteral("select %1 from munka where kod=9501").arg(QLatin1String(oszlop)));
        EXPECT_NEAR(munka, Ertek(QStringLiteral("select sum(%1) from tag where munka=9501").arg(QLatin1String(oszlop))),
                    1e-9 * std::max(1.0, munka));
    }
}

TEST_F(TechCosting, SteadyRerunWritesNothing)
{
    // The first run settles the job, so the test does not depend on another test having costed it
    // before.
    ASSERT_TRUE(Szamol(9501).Sikeres());
    const QStringList elso = Allapot(9501);
    // The count and the snapshot complement each other: the count notices a row rewritten with the
    // same values, the snapshot shows whether the figures moved.
    const int irasok = Irasok();
    const TKalkEredmeny e = Szamol(9501);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
    EXPECT_EQ(Irasok(), irasok) << UtolsoIrasok(5);
    EXPECT_EQ(Allapot(9501), elso);
}

// A cost row with a binding make-ready surcharge on every part: its spoilage
// sheets go into beighoz once, so a second run writes nothing.
TEST_F(TechCosting, ABindingSurchargeIsCountedOnceOnARerun)
{
    // One cost type with a minimum of 10 sheets, and one row of it for each part. The cost row
    // takes the part's own key, which ties the two together.
    Db().Exec(QStringLiteral(
        "insert into ktg (kod, nev, minimumiv) values (99901, 'Hajtogatás', 10);"
        "insert into tagktg (kod, ktg, nev, tipus) select kod, 99901, 'Hajtogatás', 0 from tag where munka=9501;"));
    // The cost types are read from a local copy too, so the new row has to be loaded before the
    // run.
    GyekData->RefreshLocalKtg();
    ASSERT_TRUE(Szamol(9501).Sikeres());
    const QStringList elso = Allapot(9501);
    // every routine of the job but the recipe's reached the surcharge
    EXPECT_EQ(Db().QueryRows(
                  QStringLiteral("select kod, techkod from tag where munka=9501 and techkod <> 104 and beighoz = 0")),
              QStringList());
    const int irasok = Irasok();
    const TKalkEredmeny e = Szamol(9501);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
    EXPECT_EQ(Irasok(), irasok) << UtolsoIrasok(5);
    EXPECT_EQ(Allapot(9501), elso);

    // Removes the surcharge, reloads the cost types and costs the job once more, so the figures
    // stored for 9501 are again those without it.
    Db().Exec(QStringLiteral("delete from tagktg where ktg=99901; delete from ktg where kod=99901;"));
    GyekData->RefreshLocalKtg();
    ASSERT_TRUE(Szamol(9501).Sikeres());
}

TEST_F(TechCosting, ThePartOrderDoesNotChangeTheResult)
{
    // The golden job again, its parts keyed in the opposite order.
    Db().Exec(QStringLiteral(
        "delete from munka where kod=9502;"
        "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam, meretkateg) select 9502, ajanlat, taska, cim, pld,"
        " arfolyam, meretkateg from munka where kod=9501;"
        "create temp table uj_tag as select * from tag where munka=9501;"
        "update uj_tag set munka=9502, kod=96000 + (95020 - kod), niv=0, biv=0, fixpld=(techkod in (22, 51) and fixpld);"
        "insert into tag select * from uj_tag; drop table uj_tag;"
        "insert into szitatag (tag, prod, szin1, szin2, telitett, terulet, minimum, festekar) select 96001, prod, szin1,"
        " szin2, telitett, terulet, minimum, festekar from szitatag where tag=95019;"));
    // Key 95020 becomes 96000 and 95019 becomes 96001, which is why the screen row above is
    // attached to 96001. The copy starts with niv and biv at 0, so equal sheet counts must come
    // from this run and not from the copied columns.
    ASSERT_TRUE(Szamol(9501).Sikeres());
    const TKalkEredmeny e = Szamol(9502);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(u'\n').toStdString();
    // Sums in another order differ in the last bits of a double only.
    auto kerek = [](const char* oszlopok) {
        // The cast is needed because PostgreSQL rounds to a given number of decimals only for
        // numeric, not for double precision.
        QStringList r;
        for (const QString& o : QString::fromLatin1(oszlopok).split(u','))
            r << QStringLiteral("round(%1::numeric, 6)").arg(o.trimmed());
        return r.join(QStringLiteral(", "));
    };
    const QString oszlopok =
        kerek("elokeszit, nyomas, koteszet, alvall, anyag, kulonktg, fixmuv, fixanyag, fixalv, suly, vastagsag, osszm2");
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select %1, ok, oldal from munka where kod=9502").arg(oszlopok)).join(u'\n'),
              Db().QueryRows(QStringLiteral("select %1, ok, oldal from munka where kod=9501").arg(oszlopok)).join(u'\n'));
    const QString tagOszlopok = kerek("elokeszit, nyomas, koteszet, alvall, anyag, niv, biv, nhozalek, ford, nyomasar, "
                                      "panyag, fanyag, lanyag, lemez");
    // The keys of 9501 are mapped to those of their copies in the select itself, so sorting by the
    // first column pairs each part with its copy, and the two lists can be compared as text.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select 96000 + (95020 - kod), %1 from tag where munka=9501 order by 1")
                                 .arg(tagOszlopok))
                  .join(u'\n'),
              Db().QueryRows(QStringLiteral("select kod, %1 from tag where munka=9502 order by 1").arg(tagOszlopok))
                  .join(u'\n'));
}

// One part of the golden job costed alone in job 9600 after the case's
// changes; Vissza undoes what the case changed outside the part.
struct TEset {
    // Shown when a case fails, and in SheetFedDigital also searched for the installation number.
    const char* Nev;
    int Forras;            // the golden part copied
    const char* Valtozas;  // statements run after the copy (the part is 96100)
    // The rows of the result are joined with semicolons and compared with Vart as text, so the
    // query has to round where a double would show stray digits.
    const char* Lekerdezes;
    const char* Vart;
    const char* Vissza = "";
};

class TechCases : public TechCosting {
protected:
    // Builds job 9600 anew for each case, with 1000 copies and an exchange rate of 1, whatever the
    // golden job holds. A part without a screen row simply copies none.
    static void Egyedul(int forras, const QString& valtozas)
    {
        // The part goes through a temporary table, so its columns need not be listed. Of the
        // screen row only the named columns are copied; the others start at their defaults. The
        // case's statements are appended after arg has run, so a percent sign in them is left
        // alone.
        Db().Exec(QStringLiteral(
                      "delete from munka where kod=9600;"
                      "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam, meretkateg) values (9600, 1, -1, 'eset',"
                      " 1000, 1, 'A4');"
                      "create temp table uj_tag as select * from tag where kod=%1;"
                      "update uj_tag set munka=9600, kod=96100;"
                      "insert into tag select * from uj_tag; drop table uj_tag;"
                      "insert into szitatag (tag, prod, szin1, szin2, telitett, terulet, minimum, festekar) select 96100,"
                      " prod, szin1, szin2, telitett, terulet, minimum, festekar from szitatag where tag=%1;")
                      .arg(forras) +
                  valtozas);
        // Comes after the case's statements, because many of them change gep or its prices and the
        // run would otherwise use the rows loaded earlier.
        GyekData->RefreshLocalGep();
        GyekData->RefreshLocalPapirsav();
    }
    // Builds the part, costs it and compares one query. The checks are EXPECTs, so a failing case
    // still reaches its undo statements and the cases after it start from the seeded machines.
    static void Futtat(const TEset& e)
    {
        SCOPED_TRACE(e.Nev);
        Egyedul(e.Forras, QString::fromUtf8(e.Valtozas));
        const TKalkEredmeny r = Szamol(9600);
        EXPECT_TRUE(r.Sikeres()) << r.Hibak.join(u'\n').toStdString();
        EXPECT_EQ(Db().QueryRows(QString::fromUtf8(e.Lekerdezes)).join(u';'), QString::fromUtf8(e.Vart));
        // No reload is needed after the undo: Egyedul reloads before the next case runs, and SetUp
        // before the next test.
        if (*e.Vissza)
            Db().Exec(QString::fromUtf8(e.Vissza));
    }
};

TEST_F(TechCases, SheetFedDigital)
{
    const TEset esetek[] = {
        {"one side prices one column", 95011, "update tag set szin2=0 where kod=96100",
         "select nyomasar from tag where kod=96100", "90"},
        {"price per colour multiplies the first column", 95011, "update gep set szinenkent=true where kod=201",
         "select nyomasar from tag where kod=96100", "720", "update gep set szinenkent=false where kod=201"},
        // 499 sheets at 100 and 501 at 90: 94990, one impression; no side 2.
        {"cumulative bands", 95011, "update gep set arkepzes='Sávonként halmozott' where kod=201",
         "select nyomasar || '|' || ford || '|' || nyomas from tag where kod=96100", "94990|1|100650",
         "update gep set arkepzes='Sávos' where kod=201"},
        {"fixed spoilage stays", 95011, "update tag set fixzu=true, nhozalek=7 where kod=96100",
         "select nhozalek || '|' || biv from tag where kod=96100", "7|1007"},
        {"second price on installation 998", 95011,
         "update tag set szin2=0 where kod=96100; update gepar set ar5=2, ar6=3, ar7=4, ar8=6 where gep=201",
         // ar8 for side 1, ar7 for the empty side 2: 6 + 4 per sheet.
         "select beforgar || '|' || alvall from tag where kod=96100", "10|10400",
         "update gepar set ar5=0, ar6=0, ar7=0, ar8=0 where gep=201"},
    };
    for (const TEset& e : esetek) {
        // The installation is taken from the case's name, so renaming the case on 998 would cost
        // it as installation 0.
        Nyomda.kod = QByteArray(e.Nev).contains("998") ? 998 : 0;
        Futtat(e);
    }
}

TEST_F(TechCases, DigitalPriceColumns)
{
    // Inputs of the column choice and the column expected. Hatar 0 stands for the default limit of
    // 321.
    struct TOszlop {
        int Nyomda, Szinek;
        bool Masodik;
        double X, Y, Hatar;
        const char* Vart;
    };
    // The limit moves the sheet between columns: 250 x 400 is over 321 and gives ar4 with 4
    // colours, but with a limit of 500 and 2 colours it gives ar2. The installation matters as
    // well: 460 x 300 in one colour is ar10 on 998 and ar3 on 0.
    const TOszlop esetek[] = {
        {0, 4, false, 250, 400, 0, "ar4"},   // 400 over the default 321
        {0, 1, false, 260, 260, 0, "ar3"},   // both sides reach 251
        {0, 1, false, 200, 300, 0, "ar1"},   {0, 2, true, 200, 300, 0, "ar6"},
        {0, 2, false, 250, 400, 500, "ar2"}, {998, 1, false, 460, 300, 0, "ar10"},
        {6058, 2, true, 300, 452, 0, "ar10"}, {0, 1, false, 460, 300, 0, "ar3"},
    };
    for (const TOszlop& e : esetek) {
        Nyomda.kod = e.Nyomda;
        EXPECT_EQ(KalkMotor::DigitArOszlop(e.Szinek, e.Masodik, e.X, e.Y, e.Hatar), QLatin1String(e.Vart))
            << e.Nyomda << " " << e.X << "x" << e.Y;
    }
}

TEST_F(TechCases, PlotterByArea)
{
    // The two small-area cases differ only in raallaskell: with it the 0.24 m2 cost 2800, without
    // it 1520. The two media cases differ only in sw, which switches the media from the media area
    // to the printed area.
    const TEset esetek[] = {
        {"two sides double the area", 95012, "update tag set szin2=4 where kod=96100",
         "select ford || '|' || nyomasido from tag where kod=96100", "8.4|0.8"},
        // 0.24 m2 is looked up as 1 m2; the minimum applies with raallaskell.
        {"small area, minimum", 95012, "update tag set meretx=100, merety=200 where kod=96100",
         "select ford || '|' || nyomasar || '|' || nyomas from tag where kod=96100", "0.24|3000|2800"},
        {"small area, no minimum", 95012, "update tag set meretx=100, merety=200, raallaskell=false where kod=96100",
         "select nyomas from tag where kod=96100", "1520"},
        {"media by the printed area", 95012, "update tag set sw=true, raallaskell=false where kod=96100",
         "select papireng || '|' || round(panyag::numeric, 6) from tag where kod=96100", "2|4939.200000"},
        {"media by the media area", 95012, "update tag set raallaskell=false where kod=96100",
         "select round(panyag::numeric, 6) from tag where kod=96100", "5314.108800"},
    };
    for (const TEset& e : esetek)
        Futtat(e);
}

TEST_F(TechCases, MountingModes)
{
    // These rows stay in the database after the test. BoardPrinting adds its own machine under key
    // 2, so the two do not collide.
    Db().Exec(QStringLiteral("insert into kasirgep (kod, beighoz, beigido, oradij, ragasztoar) values (1, 10, 500, 300, 50);"
                             "insert into kasirhoz (kod, ivtol, hozzalek) values (1, 0, 5);"
                             "insert into kasirfo (kod, minimumpapir) values (1, 3);"
                             "insert into kasiral (kod, dbtol, ar) values (1, 0, 900);"));
    // The mounting cases run with this switch on.
    GyekDataModule::TechnologiaKapcsolok.Set(11, true);
    // 10 sheets; the machine adds 5 % (1 sheet) and 10 make-ready sheets:
    // khozalek 11. Mode 0: 21 sheets, 14.7 m2; mode 2: FK(10/2 + 11) = 16
    // sheets, twice the area 22.4 m2; mode 1: 21 sheets, 29.4 m2 and the
    // part's own paper again: 21 x 0.52 x 0.72 x 0.2 kg x 1200 = 1886.976.
    const char* lekerdezes = "select k.kasiriv || '|' || k.kasirm2 || '|' || k.kasirpapirar || '|' || k.minimumpapir "
                             "|| '|' || round(t.koteszet::numeric, 2) || '|' || round((t.anyag - t.panyag)::numeric, 6) from tag t join "
                             "kasirtag k on k.tag=t.kod where t.kod=96100";
    const char* kasirtag = "insert into kasirtag (tag, kasirgep, kasirmod, kasirx, kasiry, kasirpapir) values (96100, 1, %1,"
                           " 1000, 700, 1)";
    struct TMod {
        int Mod;
        const char* Vart;
    };
    // Worked through, mode 0 costs 14.7 m2 x 300 + 500 = 4910 in koteszet. Its material is 14.7 x
    // 900 for the paper and 14.7 x 50 for the glue, 13965. In mode 2 the glue covers 22.4 m2 but
    // the paper is 16 x 0.7 = 11.2 m2: 10080 + 1120 = 11200. Mode 1 takes 14.7 m2 of paper and
    // glue on 29.4 m2, 13230 + 1470, plus the 1886.976 of the part's own paper.
    const TMod modok[] = {{0, "21|14.7|900|3|4910.00|13965.000000"},
                          {2, "16|22.4|900|3|7220.00|11200.000000"},
                          {1, "21|29.4|900|3|9320.00|16586.976000"}};
    for (const TMod& m : modok) {
        const TEset e{"mounting", 95012, "", lekerdezes, m.Vart};
        // Kept in a named variable because the case holds only a pointer into it, which must stay
        // valid until Futtat has returned.
        const QByteArray valtozas = QString::fromUtf8(kasirtag).arg(m.Mod).toUtf8();
        TEset eset = e;
        eset.Valtozas = valtozas.constData();
        Futtat(eset);
    }
    // A part without a mounting row gets no mounting figures.
    Futtat({"no mounting row", 95012, "", "select koteszet || '|' || khozalek from tag where kod=96100", "0|0"});
    GyekDataModule::TechnologiaKapcsolok.Set(11, false);
}

TEST_F(TechCases, RunningMetrePlotter)
{
    // The run is counted in whole metres, rounded up: 1000 x 0.297 = 297, while 1001 x 0.297 =
    // 297.297 becomes 298.
    const TEset esetek[] = {
        {"1000 sheets of 297 mm", 95013, "update tag set nobeig=false where kod=96100",
         "select ford from tag where kod=96100", "297"},
        {"1001 sheets", 95013, "update tag set nobeig=false where kod=96100; update munka set pld=1001 where kod=9600",
         "select ford from tag where kod=96100", "298"},
        {"minimum plus set-up", 95013, "update tag set vagotty=40 where kod=96100",
         "select ford || '|' || alvall from tag where kod=96100", "41|5500"},
        {"media by weight", 95013, "update tag set ivesar=true where kod=96100",
         "select round(panyag::numeric, 6) from tag where kod=96100", "2144.815200"},
    };
    for (const TEset& e : esetek)
        Futtat(e);
}

TEST_F(TechCases, FoamInfoAndCarton)
{
    // Ten copies at 3 a board are 3.333333 boards, or 4 when tag_tablakalkmod is 1; at a price of
    // 1 the cost shows the count directly. The info weight is 0.2 x 2 x 500 = 200.
    const TEset esetek[] = {
        {"pieces rounded up", 95014,
         "update tag set tag_tablakalkmod=1, artipus=0, papirar=1, vagas=3 where kod=96100; update munka set pld=10 "
         "where kod=9600",
         "select biv || '|' || panyag from tag where kod=96100", "10|4"},
        {"pieces as they come", 95014,
         "update tag set artipus=0, papirar=1, vagas=3 where kod=96100; update munka set pld=10 where kod=9600",
         "select round(panyag::numeric, 6) from tag where kod=96100", "3.333333"},
        {"price type outside 0 to 3 keeps the stored cost", 95014,
         "update tag set artipus=7, panyag=123 where kod=96100", "select panyag || '|' || anyag from tag where kod=96100",
         "123|123"},
        {"foreign material price", 95014, "update tag set tag_anyageur=1 where kod=96100; update munka set arfolyam=400 "
                                          "where kod=9600",
         "select panyag from tag where kod=96100", "10000000"},
        {"info weight", 95015, "update tag set tagsuly=0.2, db=2 where kod=96100; update munka set pld=500 where kod=9600",
         "select suly from munka where kod=9600", "200"},
        {"info with no pages", 95015, "update tag set oldal=0, maxoldal=0 where kod=96100",
         "select niv || '|' || oldal || '|' || maxoldal from tag where kod=96100", "1000|0|0"},
        {"carton paper kept on the part", 95016, "", "select panyag || '|' || anyag from tag where kod=96100", "6000|0"},
    };
    for (const TEset& e : esetek)
        Futtat(e);
}

TEST_F(TechCases, FilmCasting)
{
    // Both spoilage cases rest on a run of 2000 units: 2 % is 40, plus 15 and 50 units gives 105,
    // and 52 % is 1040, plus 15 gives 1055. With 100 ordered, biv is 100 + 2 + 15 = 117, while
    // ford is held at the minimum of 300.
    const TEset esetek[] = {
        // 2 % band, 15 make-ready units; with phoziv 50 more units, without
        // it 50 % more.
        {"extra spoilage in units", 95017, "update tag set phoziv=true, plushoz=50 where kod=96100",
         "select nhozalek from tag where kod=96100", "105"},
        {"extra spoilage in percent", 95017, "update tag set plushoz=50 where kod=96100",
         "select nhozalek from tag where kod=96100", "1055"},
        {"run not below the minimum", 95017, "update tag set rendelt=100 where kod=96100",
         "select biv || '|' || ford from tag where kod=96100", "117|300"},
    };
    for (const TEset& e : esetek)
        Futtat(e);
}

// The material is charged on the weight with spoilage: 364000 is 260 kg at 1400, the price of the
// two components mixed by their shares.
TEST_F(TechCases, RecipeProduct)
{
    // 250 g for 1000 copies: 250 kg; 4 % spoilage = 10 kg; shares 60 and 40.
    Futtat({"components", 95018, "update tag set raallaskell=false where kod=96100",
            "select t.niv || '|' || t.biv || '|' || t.panyag || '|' || m.suly from tag t join munka m on m.kod=t.munka "
            "where t.kod=96100",
            "250|260|364000|250"});
    // A product type without component rows is not an error: the run succeeds and the material
    // costs 0.
    Futtat({"recipe without components", 95018, "update tag set tag_termektipus=2 where kod=96100",
            "select panyag || '|' || nyomasmod from tag where kod=96100", "0|0"});
}

TEST_F(TechCases, ScreenPrinting)
{
    // In the frame case lanyag is the number of screens times the price of the frame found, 2 x
    // 9000 = 18000. Its undo empties gepkat, szgepar and szita completely, so a case placed after
    // it cannot count on rows in those tables.
    const TEset esetek[] = {
        // 4 + 0 colours, 2 forms, 50 sheets per colour and form: 400; the
        // 4 % of 2000 sheets adds 80.
        {"make-ready of two forms", 95019, "update tag set szin1=4, oldal=4 where kod=96100",
         "select nhozalek from tag where kod=96100", "480"},
        {"minimum impressions", 95019, "update munka set pld=100 where kod=9600", "select ford from tag where kod=96100",
         "1000"},
        {"prod 2 with 3 colours", 95019, "update szitatag set szin1=3, prod=2 where tag=96100",
         "select lemez from tag where kod=96100", "2"},
        {"ink below the minimum", 95019, "update szitatag set minimum=2 where tag=96100",
         "select festekkg from szitatag where tag=96100", "2"},
        {"stored screens stay without bands", 95019, "update szitatag set lemez=7 where tag=96100",
         "select lemez from szitatag where tag=96100", "7"},
        {"machine category and frame", 95019,
         "update gep set szitasavos=true where kod=209; insert into gepkat (kod, gep, x, y) values (1, 209, 250, 350);"
         "insert into szgepar (gep, ivtol, ar) values (1, 0, 12);"
         "insert into szita (x, y, maxx, maxy, ar) values (350, 450, 400, 500, 9000);"
         "update szitatag set x=290, y=390 where tag=96100",
         "select t.nyomasar || '|' || s.szitaar || '|' || s.szitax || '|' || s.szitay || '|' || s.lemez || '|' || "
         "s.festekkg || '|' || t.lanyag from tag t join szitatag s on s.tag=t.kod where t.kod=96100",
         "12|9000|350|450|2|1.131|18000",
         "update gep set szitasavos=false where kod=209; delete from gepkat; delete from szgepar; delete from szita"},
    };
    for (const TEset& e : esetek)
        Futtat(e);
    // The same 100 copies that are raised to 1000 impressions above stay at 404 here. The code is
    // left set, since SetUp clears it before the next test.
    Nyomda.kod = 368;
    Futtat({"no minimum on 368", 95019, "update munka set pld=100 where kod=9600", "select ford from tag where kod=96100",
            "404"});
}

TEST_F(TechCases, BoardPrinting)
{
    const TEset esetek[] = {
        {"four images share the area", 95020, "update tag set tag_kepszam=4 where kod=96100",
         "select bruttom2 || '|' || ford from tag where kod=96100", "202|202"},
        {"no colours add no printed area", 95020, "update tag set szin1=0, szin2=0 where kod=96100",
         "select bruttom2 || '|' || osszm2 from tag t join munka m on m.kod=t.munka where t.kod=96100", "404|0"},
    };
    for (const TEset& e : esetek)
        Futtat(e);
    // The fixed unit price of the group: the run from the sheets, the price
    // doubled for two sides, plus 10 % spoilage: 110 % x 1010 x 20 = 22220.
    Nyomda.kod = 5077;
    // Beyond the 22220, the remaining 1500 of nyomas does not come from the unit price. The case
    // has no undo of its own: the price of 10 on machine 210 stays for the next case.
    Futtat({"fixed unit price", 95020, "update gep set nyomasar=10 where kod=210",
            "select ford || '|' || nyomasar || '|' || nyomasido || '|' || nyomas from tag where kod=96100",
            "1010|20|1010|23720"});
    // Installation 325: the area from the sheets and two beds per unit.
    Nyomda.kod = 325;
    // Relies on the unit price set by the case before it, so the two must stay in this order; the
    // undo here clears it for both. Two beds halve the 1010 units to 505, and 505 x 20 x 110 % +
    // 1500 = 12610.
    Futtat({"two beds", 95020, "update tag set bed=2 where kod=96100",
            "select bruttom2 || '|' || nyomasido || '|' || nyomas from tag where kod=96100", "800|505|12610",
            "update gep set nyomasar=0 where kod=210"});
    // The mounting case below is costed without the rules of installation 325.
    Nyomda.kod = 0;
    // Mounted board of a part that is not a plotter part: whole m2.
    Db().Exec(QStringLiteral("insert into kasirgep (kod, beighoz, beigido, oradij, ragasztoar) values (2, 10, 500, 300, 0);"
                             "insert into kasirhoz (kod, ivtol, hozzalek) values (2, 0, 5);"));
    // The glue price of machine 2 is 0 and the mounting row names no paper, so only machine cost
    // arises: 748 x 300 + 500 = 224900.
    GyekDataModule::TechnologiaKapcsolok.Set(11, true);
    // khozalek 5 % of 1000 + 10 = 60; 1060 sheets x 0.705 = 747.3 -> 748 m2.
    Futtat({"mounted area rounded up", 95020,
            "insert into kasirtag (tag, kasirgep, kasirmod, kasirx, kasiry) values (96100, 2, 0, 1000, 705)",
            "select k.kasiriv || '|' || k.kasirm2 || '|' || t.koteszet from tag t join kasirtag k on k.tag=t.kod "
            "where t.kod=96100",
            "1060|748|224900"});
    GyekDataModule::TechnologiaKapcsolok.Set(11, false);
}

TEST_F(TechCases, ScreenMakeReadyCountsSideTwoInFullAndLogsTheSameFigure)
{
    // Egyedul reloads the machines after the change, so the run sees the new hatoldalzu.
    Egyedul(95019, QStringLiteral("update tag set szin2=1 where kod=96100; update gep set hatoldalzu=50 where kod=209"));
    // The engine is kept here instead of calling Szamol, because the spoilage log is read from it
    // after the run.
    TKalkMotor motor;
    QString uzenet;
    ASSERT_TRUE(motor.Kalkulacio(9600, uzenet, 1)) << uzenet.toStdString();
    EXPECT_TRUE(motor.Utolso_Hozzalek_Szoveges_Lista().contains(QStringLiteral("\tBeigazítás: 150")));
    // 150 make-ready + 3 % of 1000.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nhozalek from tag where kod=96100")), QStringLiteral("180"));
    Db().Exec(QStringLiteral("update gep set hatoldalzu=0 where kod=209"));
}

TEST_F(TechCases, AFailingPartLeavesTheDatabaseAsItWas)
{
    // Uzenet is a fragment that the error text must contain, not the whole message.
    struct THiba {
        const char* Nev;
        int Forras;
        const char* Valtozas;
        const char* Uzenet;
    };
    const THiba esetek[] = {
        {"film casting without an exchange rate", 95017, "update munka set arfolyam=0 where kod=9600",
         "A(z) 9600 kódú munka árfolyama hibás"},
        {"screen ink price not a number", 95019, "update szitatag set festekar='NaN' where tag=96100", "fanyag"},
        {"film machine without output", 95017, "update gep set periv=0 where kod=207", "gep.periv = 0"},
        {"recipe weight without machine output", 95018, "update gepar set ar1=0 where gep=208", "nyomasiv = 0"},
        {"missing machine", 95011, "update tag set gep=299 where kod=96100", "A(z) 299 kódú gép nem található"},
        {"no beds on installation 325", 95020, "update tag set bed=0 where kod=96100", "bed = 0"},
        {"negative mounted pieces", 95012,
         "insert into kasirtag (tag, kasirgep, kasirmod, kasirx, kasiry, kasirvagas) values (96100, 0, 0, 100, 100, -2)",
         "kasirtag.kasirvagas = -2"},
    };
    // Needed for the last case, whose bad value sits in a mounting row.
    GyekDataModule::TechnologiaKapcsolok.Set(11, true);
    for (const THiba& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // As in SheetFedDigital, the installation number is picked out of the case's name.
        Nyomda.kod = QByteArray(e.Nev).contains("325") ? 325 : 0;
        Egyedul(e.Forras, QString::fromUtf8(e.Valtozas));
        // Taken after the case's changes and before the run, so it holds the bad value itself: the
        // run must leave even that untouched.
        const QStringList elotte = Allapot(9600) +
                                   Db().QueryRows(QStringLiteral("select * from kasirtag where tag=96100 order by kod"));
        const int irasok = Irasok();
        const TKalkEredmeny r = Szamol(9600);
        EXPECT_EQ(r.Allapot, TKalkEredmeny::kaHiba);
        // An ASSERT, because the checks below read the first error and would index an empty list
        // if there were none.
        ASSERT_EQ(r.Hibak.size(), 1);
        EXPECT_TRUE(r.Hibak[0].contains(QString::fromUtf8(e.Uzenet))) << r.Hibak[0].toStdString();
        // Some errors name the part and some the job. The text 96100 does not contain 9600, so
        // both are searched for.
        EXPECT_TRUE(r.Hibak[0].contains(QStringLiteral("96100")) || r.Hibak[0].contains(QStringLiteral("9600")))
            << r.Hibak[0].toStdString();
        EXPECT_EQ(Allapot(9600) + Db().QueryRows(QStringLiteral("select * from kasirtag where tag=96100 order by kod")),
                  elotte);
        EXPECT_EQ(Irasok(), irasok);
    }
    GyekDataModule::TechnologiaKapcsolok.Set(11, false);
    // The machines are restored once, after all the cases, and not between them. Until then
    // machine 207 has periv 0 and machine 208 has ar1 0 in each of its bands, so a new case
    // costing 95017 or 95018 has to stand before the one that changes its machine. The two prices
    // go back band by band.
    Db().Exec(QStringLiteral("update gep set periv=100 where kod=207; update gepar set ar1=5 where gep=208 and ivtol=200;"
                             "update gepar set ar1=2 where gep=208 and ivtol=0;"));
}

}  // namespace

}  // namespace test_tech_ives
