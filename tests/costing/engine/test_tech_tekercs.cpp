// Digital roll and unprinted roll costing and the roll helpers: golden parts
// costed by hand (golden/tekercs.sql), a steady rerun, the part order, the
// worked cases of the helpers and the errors of zero divisors and rates.
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/tech/tech_tekercsseged.h"
#include "tests/costing/engine/kalktabla.h"
#include "tests/costing/engine/tekercssuite.h"

#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_tech_tekercs {

namespace {

using TervixCommonTools::Nyomda;
using namespace kalkteszt;

// ---- the ordered quantity, on in-memory rows

TEST(FlexoTagMennyiseg, MetresPiecesAndKilograms)
{
    // rendelesme gives the unit of rendelt: 0 metres, 1 pieces, 2 kilograms. g is the grammage
    // passed to the call; nmeter and db are the expected metres and pieces.
    struct Eset {
        const char* Nev;
        int techkod, rendelesme;
        double rendelt, palya, prody, henger, meretx, merety;
        bool szonyeg;
        double g, nmeter, db;
    };
    const Eset esetek[] = {
        // n = 4 x 4 = 16 labels a repeat: ceil(1250 / 0.4 x 16) = 50000
        {"5000 m on 4 lanes", 40, 0, 5000, 4, 4, 400, 100, 50, false, 80, 1250, 50000},
        // n = 12: ceil(3000 / 12 x 300 / 1000) = 75
        {"3000 pieces, 12 a repeat", 40, 1, 3000, 3, 4, 300, 100, 50, false, 80, 75, 3000},
        // no labels a repeat: ceil(3000 x 300 / 1000)
        {"pieces without labels a repeat", 40, 1, 3000, 3, 0, 300, 100, 50, false, 80, 900, 3000},
        // 100000 / (0.1 x 0.05 x 80) = 250000 labels; nmeter = ceil(ceil(250000 / 8) x 0.3)
        {"100 kg of 100 x 50 mm at 80 g", 40, 2, 100, 2, 4, 300, 100, 50, false, 80, 9375, 250000},
        // butted labels: db is the metres ordered
        {"butted, metres", 40, 0, 5000, 4, 4, 400, 100, 50, true, 80, 1250, 5000},
        {"butted, pieces", 40, 1, 2000, 2, 4, 400, 100, 50, true, 80, 100, 2000},
        // technology 45 orders metres with a repeat of 1000; 0 lanes count 1
        {"technology 45", 45, 1, 300, 0, 2, 0, 100, 50, false, 80, 300, 600},
        // technology 46 has a repeat of 1000
        {"technology 46", 46, 1, 2000, 2, 1, 0, 60, 40, false, 80, 1000, 2000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // fixpld, nmeter and db are outputs. They start as false and 0, so the checks below can
        // only pass on values that the call has written into the row.
        auto t = Sor({{"kod", 1}, {"techkod", e.techkod}, {"rendelesme", e.rendelesme}, {"rendelt", e.rendelt},
                      {"palya", e.palya}, {"prody", e.prody}, {"henger", e.henger}, {"meretx", e.meretx},
                      {"merety", e.merety}, {"tag_szonyeg", e.szonyeg}, {"fixpld", false}, {"nmeter", 0.0},
                      {"db", 0.0}});
        KalkMotor::FlexoTagMennyiseg(t.get(), e.g);
        EXPECT_TRUE(t->FieldByName(QStringLiteral("fixpld"))->AsBoolean());
        EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("nmeter"))->AsFloat(), e.nmeter);
        EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("db"))->AsFloat(), e.db);
        // The lane count is corrected in the row itself, not just inside the calculation: the
        // technology 45 case goes in with palya 0 and must come out with at least 1.
        EXPECT_GE(t->FieldByName(QStringLiteral("palya"))->AsFloat(), 1);
    }
}

TEST(FlexoTagMennyiseg, AKilogramOrderWithoutSizeOrGrammageIsAnErrorNamingThePart)
{
    struct Eset {
        double meretx, merety, g;
        const char* mezo;
    };
    // Each case zeroes one factor of the label weight, meretx / 1000 x merety / 1000 x g, by which
    // the ordered grams are divided. The other two stay valid, so the message has to name the
    // right one.
    for (const Eset& e : {Eset{0, 50, 80, "meretx"}, Eset{100, 0, 80, "merety"}, Eset{100, 50, 0, "grammsúly"}}) {
        SCOPED_TRACE(e.mezo);
        auto t = Sor({{"kod", 77}, {"techkod", 40}, {"rendelesme", 2}, {"rendelt", 100.0}, {"palya", 2.0},
                      {"prody", 4.0}, {"henger", 300.0}, {"meretx", e.meretx}, {"merety", e.merety},
                      {"tag_szonyeg", false}, {"fixpld", false}, {"nmeter", 0.0}, {"db", 0.0}});
        try {
            KalkMotor::FlexoTagMennyiseg(t.get(), e.g);
            ADD_FAILURE() << "no error";
        } catch (const EKalkHiba& h) {
            // The field names are UTF-8 literals, and grammsúly has an accented letter, hence
            // fromUtf8. Only the start of the message is fixed; more text may follow it.
            EXPECT_TRUE(h.Message().startsWith(QStringLiteral("A(z) 77. tag hibás: %1 = 0").arg(QString::fromUtf8(e.mezo))))
                << h.Message().toStdString();
        }
    }
}

TEST(FlexoAnyagSuly, InksTubeLayersAndLaminate)
{
    // The technology switches are global to the process, so they are cleared here to keep the
    // result independent of the tests that ran before.
    GyekDataModule::TechnologiaKapcsolok.Clear();
    // telitett is a percentage and terulet a weight per unit of it: 50 % of 2.0 and 100 % of 1.0
    // give 1 + 1 = 2 before the ink modifier.
    auto festek = Tabla({"telitett", "terulet"}, {{50.0, 2.0}, {100.0, 1.0}});
    // inks (0.5 x 2 + 1 x 1) x 1.5 x 0.77 = 2.31; 80.4 read as 80, 3 layers: 240; laminate 20
    auto t = Sor({{"kod", 1}, {"tfestekmod", 1.5}, {"papirsuly", 80.4}, {"tag_tomlo", 3}, {"laminalas", true},
                  {"papirsuly2", 20.0}, {"merety", 50.0}});
    EXPECT_NEAR(KalkMotor::FlexoAnyagSuly(t.get(), festek.get()), 2.31 + 240 + 20, 1e-9);
    auto t2 = Sor({{"kod", 1}, {"tfestekmod", 1.0}, {"papirsuly", 80.0}, {"tag_tomlo", 0}, {"laminalas", false},
                   {"papirsuly2", 20.0}, {"merety", 50.0}});
    // The plain case: no ink table may be passed as null, tag_tomlo 0 counts as one layer, and
    // papirsuly2 is ignored while laminalas is false, which leaves the 80 of the paper.
    EXPECT_DOUBLE_EQ(KalkMotor::FlexoAnyagSuly(t2.get(), nullptr), 80);
}

// ---- costing on the test server

class Tekercs : public TekercsSuite {
public:
    static void SetUpTestSuite()
    {
        Betolt(QStringLiteral("tests/costing/engine/golden/tekercs.sql"),
               {QStringLiteral("tag"), QStringLiteral("munka"), QStringLiteral("taggepktg"), QStringLiteral("tekfeltag"),
                QStringLiteral("flxkasiranyag")});
    }

protected:
    void SetUp() override
    {
        // Starts each test from the same switches. Without the clear, any other switch set earlier
        // in the process would stay on beside 32, 33 and 37.
        GyekDataModule::TechnologiaKapcsolok.Clear();
        for (const int k : {32, 33, 37})
            GyekDataModule::TechnologiaKapcsolok.Set(k, true);
        // Tests change machine rows in the database, so the engine's local machine data is loaded
        // again before each test.
        GyekData->RefreshLocalGep();
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    // A copy of a golden part costed alone in job 9900 after the changes
    // (the copy is part 99001; its finishing and lamination rows come too).
    static TKalkEredmeny Eset(int Forras, const QString& Valtozas)
    {
        // The same keys, 9900 and 99001, serve every case, so the previous job is deleted first.
        // The temporary table copies all columns of the part without listing them, lets the keys
        // be changed before the insert, and is dropped so that the next call can create it again.
        // Valtozas is appended after arg has filled in the source part, so a percent sign in it is
        // left alone, and it runs last, so it can change the copied rows.
        Db().Exec(QStringLiteral(
                      "delete from munka where kod=9900;"
                      "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) select 9900, ajanlat, taska, cim,"
                      " pld, arfolyam from munka where kod=(select munka from tag where kod=%1);"
                      "create temp table uj_tag as select * from tag where kod=%1;"
                      "update uj_tag set munka=9900, kod=99001;"
                      "insert into tag select * from uj_tag; drop table uj_tag;"
                      "insert into tekfeltag (tag, gep, db, tekfeltag_pldutem) select 99001, gep, db, tekfeltag_pldutem"
                      " from tekfeltag where tag=%1;"
                      "insert into flxkasiranyag (tag, vagas, flxkas_modosito, flxkas_anyageur, ivesar, papirx,"
                      " papirsuly, papirar, ragasztosuly, ragasztoar, flxkas_merety) select 99001, vagas,"
                      " flxkas_modosito, flxkas_anyageur, ivesar, papirx, papirsuly, papirar, ragasztosuly, ragasztoar,"
                      " flxkas_merety from flxkasiranyag where tag=%1;")
                      .arg(Forras) +
                  Valtozas);
        // Has to come after the SQL above, because Valtozas may change machine rows in gep, and
        // before the costing that uses them.
        GyekData->RefreshLocalGep();
        return Szamol(9900);
    }
    // Within this fixture the name hides kalkteszt::Sor, which builds an in-memory row. This one
    // returns text: columns separated by a bar, rows by a semicolon, and an empty string when
    // nothing is found.
    static QString Sor(const QString& Sql) { return Db().QueryRows(Sql).join(u';'); }
};

TEST_F(Tekercs, GoldenPartsMatchTheHandCostedFiguresAndASteadyRerunWritesNothing)
{
    for (const int munka : {4200, 4600}) {
        const TKalkEredmeny e = Szamol(munka);
        ASSERT_TRUE(e.Sikeres()) << Hibak(e);
        ReszekOsszege(munka);
    }
    // Stands after the loop because it takes no job number and so needs both golden jobs costed
    // first.
    Osszevet();
    AllandoUjraszamolas(4200);
    AllandoUjraszamolas(4600);
    // This job joins the rerun check only. It must be costed once beforehand, as the rerun is
    // compared with a finished state.
    ASSERT_TRUE(Szamol(4700).Sikeres());
    AllandoUjraszamolas(4700);
}

TEST_F(Tekercs, TheUnprintedPartSetsTheJobsCopiesBeforeAnyPartIsCosted)
{
    // Job 4700 has the digital part first, job 4800 last; both see the 2000
    // copies the unprinted part decides.
    ASSERT_TRUE(Szamol(4700).Sikeres());
    ASSERT_TRUE(Szamol(4800).Sikeres());
    const QString oszlopok = QStringLiteral("niv, khozalek, nhozalek, biv, ford, nyomasar, panyag, nyomas, anyag");
    // Parts 47001 and 48002 are the digital parts of the two jobs. Equal rows show that the place
    // of the unprinted part in the order has no effect on them.
    EXPECT_EQ(Sor(QStringLiteral("select %1 from tag where kod=47001").arg(oszlopok)),
              Sor(QStringLiteral("select %1 from tag where kod=48002").arg(oszlopok)));
    // niv = ceil(103 x ceil(2000 / 4) / 1000) = 52
    EXPECT_EQ(Ertek(QStringLiteral("select niv from tag where kod=47001")), QStringLiteral("52"));
    // The amounts are rounded to six decimals because adding the same parts in another order can
    // change the last bits of a floating-point sum.
    const QString munka = QStringLiteral("pld, round(elokeszit::numeric, 6), round(nyomas::numeric, 6), "
                                         "round(koteszet::numeric, 6), round(anyag::numeric, 6), suly");
    EXPECT_EQ(Sor(QStringLiteral("select %1 from munka where kod=4700").arg(munka)),
              Sor(QStringLiteral("select %1 from munka where kod=4800").arg(munka)));
    // The comparison above would also pass if both jobs had the same wrong number of copies, so
    // the decided value is pinned here. It is compared as text, with the two decimals the column
    // returns.
    EXPECT_EQ(Ertek(QStringLiteral("select pld from munka where kod=4800")), QStringLiteral("2000.00"));
}

TEST_F(Tekercs, DigitalRollCases)
{
    // Valtozas is SQL run on the copied part before costing, Lekerdezes reads the result back, and
    // Vart is the expected text in the form that Sor returns.
    struct TEset {
        const char* Nev;
        const char* Valtozas;
        const char* Lekerdezes;
        const char* Vart;
    };
    // Each case starts from a new copy of part 42001, so changes do not add up. The turbo case
    // sets no back colour: 5 x 100 = 500, doubled to 1000, against 600 in the first case, where
    // one back colour adds 100. In the last case the hours are 0.029333 + 0.5 + 0.4 = 0.929333; at
    // 6000 an hour that is 5576, and the changeover adds 3000 to make 8576.
    const TEset esetek[] = {
        // MaxY 330 / 103 = 3.2: prody 3; CMYK + white: c1 = 5, speed 50 x 2 / 5 = 20; back 1 colour: 50;
        // click 5 x 100 + 1 x 100 = 600, ford = ceil(5000 / (3 x 4)) = 417
        {"per colour", "update gep set szinenkent=true, periv=50, nyomasar=1000 where kod=42;"
                       "update tag set dszin1=1, szin2=1 where kod=99001;",
         "select sw, prody, nyomasiv, tag_nyomasiv2, lakknyomas, ford, nyomasar from tag where kod=99001",
         "t|3|20|50|600|417|1000"},
        {"turbo doubles the click", "update gep set szinenkent=true, periv=50, turbo=true where kod=42;"
                                    "update tag set dszin1=1 where kod=99001;",
         "select lakknyomas from tag where kod=99001", "1000"},
        // a metre price: ford is metres, 235
        // without the extras: khozalek 5 + 24, nhozalek round(12.58 + 5 + 0.01) = 18, biv 176 metres at 4 x 80
        {"priced by metre", "update gep set nyomasora=true where kod=42;", "select ford, nyomasar from tag where kod=99001",
         "176|320"},
        // no roll change or changeover, 1 across: niv = ceil(103 x 1213 / 1000) = 125, t = 125 x 2 % = 2.5
        {"2.5 m of spoilage rounds to 3",
         "update tag set raallaskell=false, tekercs=0, maxoldal=1 where kod=99001; update munka set pld=1213 where kod=9900;",
         "select niv, nhozalek from tag where kod=99001", "125|3"},
        // niv = ceil(103 x 1165 / 1000) = 120, t = 2.4
        {"2.4 m of spoilage rounds to 2",
         "update tag set raallaskell=false, tekercs=0, maxoldal=1 where kod=99001; update munka set pld=1165 where kod=9900;",
         "select niv, nhozalek from tag where kod=99001", "120|2"},
        {"fixed spoilage stays and gets no finishing spoilage", "update tag set fixzu=true, khozalek=11 where kod=99001;",
         "select khozalek from tag where kod=99001", "11"},
        {"a finished form other than cores: no cores", "update tag set tag_kiszertipus=1, duda=9 where kod=99001;",
         "select duda, dudaszel from tag where kod=99001", "0|0"},
        {"no finishing row: no finishing cost or spoilage", "delete from tekfeltag where tag=99001;",
         "select khozalek, koteszet from tag where kod=99001", "5|0"},
        // packing into rolls on the finishing machine: 5 rolls, 6 min each, sets of ceil(5 / (4 / 1)) = 2 at
        // 12 min; biv 176 (no extras): 176 / (100 x 60) + 0.5 + 0.4 h at 6000 over the minimum, plus the
        // changeover 0.5 h
        {"packing into rolls while finishing",
         "update gep set gep_tekercsido=6, gep_fogasido=12 where kod=62;"
         "update tekfeltag set tekfel_kiszereles=true where tag=99001;",
         "select round(f.tekfel_nyomasido::numeric, 6)::float8, round(t.koteszet::numeric, 6)::float8 from tekfeltag f"
         " join tag t on t.kod=f.tag where f.tag=99001",
         "0.929333|8576"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const TKalkEredmeny r = Eset(42001, QString::fromUtf8(e.Valtozas));
        // EXPECT rather than ASSERT, so that a failing case still reaches the machine reset below
        // and the remaining cases run.
        EXPECT_TRUE(r.Sikeres()) << Hibak(r);
        EXPECT_EQ(Sor(QString::fromUtf8(e.Lekerdezes)), QString::fromUtf8(e.Vart));
        // Machines 42 and 62 are shared rows, not part of the copy, so their changes would carry
        // over to the next case. A case that changes another column of gep needs it added here.
        // The next Eset call or SetUp reloads the local machine data.
        Db().Exec(QStringLiteral(
            "update gep set szinenkent=false, periv=0, nyomasar=0, turbo=false, nyomasora=false where kod=42;"
            "update gep set gep_tekercsido=0, gep_fogasido=0 where kod=62;"));
    }
}

TEST_F(Tekercs, UnprintedRollFixedSpoilageStillPaysTheFinishing)
{
    // The finishing row keeps the machine figures of an earlier costing.
    const TKalkEredmeny r = Eset(46001, QStringLiteral("update tag set fixzu=true, khozalek=4 where kod=99001;"
                                                       "update tekfeltag set gepar=8000, minimumarft=6000, sebesseg=500,"
                                                       " raallas=0.25 where tag=99001;"));
    // With fixzu on, the ordered spoilage of 4 has to survive the costing, while the finishing
    // must still be charged. The machine figures are written to the finishing row itself, and the
    // 16000 for running time is above the minimum of 6000, so the minimum plays no part.
    ASSERT_TRUE(r.Sikeres()) << Hibak(r);
    // biv 68, ford ceil(0.33 x 68) = 23; the finishing: 8000 x 0.25 + 16000, without make-ready of extras
    EXPECT_EQ(Sor(QStringLiteral("select khozalek, biv, ford, nyomasar, koteszet from tag where kod=99001")),
              QStringLiteral("4|68|23|0|18000"));
}

TEST_F(Tekercs, RollFinishingTimesAndMinimum)
{
    struct TEset {
        const char* Nev;
        const char* Valtozas;
        const char* Vart;  // tekfel_nyomasido, koteszet
    };
    // gep_sebessegtipus selects the speed unit: 2 divides the pieces by the lanes and an hourly
    // speed, 1 takes cycles an hour, 0 cycles a minute. First case: 40000 / 4 / 5000 = 2 h, 2 x
    // 8000 + 2000 = 18000. The last two both fall under the minimum and cost 6000 + 2000 = 8000,
    // so only the time tells them apart.
    const TEset esetek[] = {
        // 40000 pieces on 4 lanes at 5000: 2 h
        {"speed type 2", "update munka set pld=40000 where kod=9900; update gep set periv=5000 where kod=63;"
                         "update tag set rendelt=40000, palya=4 where kod=99001;",
         "2|18000"},
        // 2000 / 4 = 500 a cycle at 1000 an hour: 0.5 h x 8000 = 4000 < minimum 6000, plus the changeover 2000
        {"minimum price", "update gep set periv=1000, gep_sebessegtipus=1 where kod=63;", "0.5|8000"},
        // 500 / (500 x 60) h
        {"per minute", "update gep set gep_sebessegtipus=0 where kod=63;", "0.016666666666666666|8000"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const TKalkEredmeny r = Eset(46001, QString::fromUtf8(e.Valtozas));
        EXPECT_TRUE(r.Sikeres()) << Hibak(r);
        // The part has one finishing row, so the join gives one line. A second finishing row would
        // add another after a semicolon and fail the comparison.
        EXPECT_EQ(Sor(QStringLiteral("select f.tekfel_nyomasido, t.koteszet from tekfeltag f join tag t on t.kod=f.tag"
                                     " where f.tag=99001")),
                  QString::fromUtf8(e.Vart));
        // Puts machine 63 back to its lane-based speed of 500. The zero-lane error case of the
        // next test depends on this speed type.
        Db().Exec(QStringLiteral("update gep set periv=500, gep_sebessegtipus=2 where kod=63;"));
    }
}

TEST_F(Tekercs, ZeroDivisorsAndRatesAreRunErrorsNamingThePart)
{
    struct TEset {
        const char* Nev;
        int Forras;
        const char* Valtozas;
        const char* Hiba;
    };
    // In the first case the part's own currency flag is cleared, so the missing rate is met
    // through the lamination. Zero lanes are an error here, although FlexoTagMennyiseg counts them
    // as 1, because the finishing time divides by palya. The missing machine is named by its own
    // number, not by the part.
    const TEset esetek[] = {
        {"lamination priced in EUR without a rate", 46001,
         "update munka set arfolyam=0 where kod=9900; update tag set tag_anyageur=0 where kod=99001;",
         "A(z) 99001. tag hibás: munka.arfolyam = 0"},
        {"finishing by lanes without lanes", 42001, "update tekfeltag set gep=63 where tag=99001;"
                                                    "update tag set palya=0 where kod=99001;",
         "A(z) 99001. tag hibás: palya = 0"},
        {"finishing machine missing", 42001, "update tekfeltag set gep=999 where tag=99001;",
         "A(z) 999 kódú gép nem található"},
        {"packing into rolls without lanes per roll", 42001,
         "update tekfeltag set tekfel_kiszereles=true where tag=99001; update tag set tekmennypalya=0 where kod=99001;",
         "A(z) 99001. tag hibás: tekmennypalya = 0"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const TKalkEredmeny r = Eset(e.Forras, QString::fromUtf8(e.Valtozas));
        // Stopping at once is harmless in this loop: the cases change only the copied job and its
        // part, so there are no machine rows to restore.
        ASSERT_FALSE(r.Sikeres());
        // The run can collect several errors, so the expected text is searched for in all of them
        // joined together.
        EXPECT_TRUE(r.Hibak.join(u'\n').contains(QString::fromUtf8(e.Hiba))) << Hibak(r);
    }
}

TEST_F(Tekercs, DeletingAPartDeletesTheExtrasOfItsFinishingMachineToo)
{
    // Extras of the finishing machine are stored under the negative part number. No costing runs
    // here, so the delete statement alone must remove both 99101 and -99101. Part 99102 has the
    // same pair of rows and shows that other parts keep theirs.
    Db().Exec(QStringLiteral("delete from munka where kod=9901;"
                             "insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9901, 1, -1, 't', 1, 1);"
                             "insert into tag (kod, munka, techkod) values (99101, 9901, 42), (99102, 9901, 42);"
                             "insert into taggepktg (tag, extrakod) values (99101, 1), (-99101, 2), (99102, 3), (-99102, 4);"
                             "delete from tag where kod=99101;"));
    EXPECT_EQ(Sor(QStringLiteral("select tag from taggepktg where abs(tag) in (99101, 99102) order by tag")),
              QStringLiteral("-99102;99102"));
}

}  // namespace

}  // namespace test_tech_tekercs
