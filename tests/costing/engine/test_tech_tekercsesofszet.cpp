// Web offset costing on the test server: the golden part costed by hand
// (golden/tekercsesofszet.sql) with a steady rerun, the paper rows, the
// worked numbers and the installation variants of the routine as cases,
// and the errors that name the part.
#include "tests/costing/engine/webboritek.h"

#include "costing/engine/tech/tech_tekercsesofszet.h"
#include "tests/costing/engine/kalktabla.h"

#include <QScopeGuard>

namespace test_tech_tekercsesofszet {

namespace {

using TervixCommonTools::Nyomda;
using webboritek::TEsetTranzakcio;

class TekercsesOfszet : public webboritek::Suite {};

TEST_F(TekercsesOfszet, GoldenPartMatchesTheHandCostedFigures)
{
    // a stale value, so that the first run has to write whatever ran before
    Db().Exec(QStringLiteral("update tag set niv=0 where kod=97001"));
    const QString ures = Verziok(9700);
    const TKalkEredmeny e = Szamol(9700);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    // the first run writes, and the versions show it
    EXPECT_NE(Verziok(9700), ures);
    Osszevet("97");
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9700")), QStringLiteral("16"));
    TagokOsszege(9700);

    // A steady rerun writes no row: the job, the part and its paper rows keep their versions.
    const QString elotte = Verziok(9700);
    ASSERT_TRUE(Szamol(9700).Sikeres());
    EXPECT_EQ(Verziok(9700), elotte);
}

TEST_F(TekercsesOfszet, FixedSpoilageKeepsThePartsAndThePaperRowsSpoilage)
{
    ASSERT_TRUE(Szamol(9700).Sikeres());
    TEsetTranzakcio tr(Conn());
    Sql(QStringLiteral("update tag set fixzu=true, nhozalek=123 where kod=97001"));
    Sql(QStringLiteral("update tagpapir set nhozalek=11, khozalek=22 where tag=97001"));
    ASSERT_TRUE(Szamol(9700).Sikeres());
    EXPECT_EQ(Ertek(QStringLiteral("select nhozalek || '/' || biv from tag where kod=97001")),
              QStringLiteral("123/20223"));
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(nhozalek || '/' || khozalek, ',' order by kod) from tagpapir "
                                   "where tag=97001")),
              QStringLiteral("11/22,11/22"));
}

TEST_F(TekercsesOfszet, AFailingPaperRowLeavesEveryRowAsItWas)
{
    ASSERT_TRUE(Szamol(9700).Sikeres());
    {
        TEsetTranzakcio tr(Conn());
        // stock on a row without a size: no sheets can be counted
        Sql(QStringLiteral("update tagpapir set papirx=0 where kod=97102"));
        const QString elotte = Verziok(9700);
        const TKalkEredmeny e = Szamol(9700);
        ASSERT_FALSE(e.Sikeres());
        ASSERT_EQ(e.Hibak.size(), 1);
        EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("97102"))) << e.Hibak.first().toStdString();
        EXPECT_EQ(Verziok(9700), elotte);
    }
    // the paper rows are not left in edit: the next run costs them again
    ASSERT_TRUE(Szamol(9700).Sikeres());
    Osszevet("97");
}

// The worked numbers on in-memory copies of the golden part (another part
// key, so no paper rows: the paper is priced from the part's own size).
class TekercsesEsetek : public TekercsesOfszet {
protected:
    struct TEset {
        const char* Nev;
        int Nyomdakod;
        kalkteszt::TMezok Tag;
        kalkteszt::TMezok Munka;
        std::vector<std::pair<const char*, double>> Vart;   // part columns, or M... engine sums
    };

    struct TFutas {
        std::unique_ptr<TClientDataSet> Tag, Munka;
        std::unique_ptr<TTervixQuery> Ktg;
        TKalkMotor Motor;
    };

    static std::unique_ptr<TClientDataSet> Masolat(const QString& SQL, const kalkteszt::TMezok& Mas)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
        q->Open();
        auto c = std::make_unique<TClientDataSet>();
        c->CopyDataSet(q.get(), true);
        c->First();
        c->Edit();
        for (const auto& [nev, ertek] : Mas)
            c->FieldByName(nev)->SetAsVariant(ertek);
        c->Post();
        return c;
    }

    static void Futtat(TFutas& f, const TEset& e)
    {
        kalkteszt::TMezok tag = e.Tag;
        tag.emplace_back(QStringLiteral("kod"), 97999);
        f.Tag = Masolat(QStringLiteral("select * from tag where kod=97001"), tag);
        f.Munka = Masolat(QStringLiteral("select * from munka where kod=9700"), e.Munka);
        f.Ktg.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=-1")));
        f.Ktg->Open();
        f.Motor.SetNyomasAlap(true);
        f.Motor.Tag = f.Tag.get();
        f.Motor.Munka = f.Munka.get();
        f.Motor.TagKtg = f.Ktg.get();
        Nyomda.kod = e.Nyomdakod;
        {
            const auto back = qScopeGuard([] { Nyomda.kod = 100; });
            KalkMotor::TekercsesOfszetTagKalkulacio(&f.Motor);
        }
    }

    static double Osszeg(const TKalkMotor& m, const char* n)
    {
        const QLatin1String s(n);
        if (s == QLatin1String("MElokeszit")) return m.MElokeszit;
        if (s == QLatin1String("MNyomas")) return m.MNyomas;
        if (s == QLatin1String("MAnyag")) return m.MAnyag;
        if (s == QLatin1String("Mpapir")) return m.Mpapir;
        if (s == QLatin1String("FixAnyag")) return m.FixAnyag;
        if (s == QLatin1String("Mutacioar")) return m.Mutacioar;
        ADD_FAILURE() << n;
        return 0;
    }

    static void Eset(const TEset& e)
    {
        SCOPED_TRACE(e.Nev);
        TFutas f;
        Futtat(f, e);
        for (const auto& [mezo, ertek] : e.Vart) {
            if (mezo[0] == 'M' || mezo[0] == 'F')
                EXPECT_NEAR(Osszeg(f.Motor, mezo), ertek, 1e-6) << mezo;
            else
                EXPECT_NEAR(f.Tag->FieldByName(QLatin1String(mezo))->AsFloat(), ertek, 1e-9) << mezo;
        }
    }

    static void Hiba(const TEset& e, const char* Szoveg)
    {
        SCOPED_TRACE(e.Nev);
        TFutas f;
        try {
            Futtat(f, e);
            ADD_FAILURE() << "no error";
        } catch (const EKalkHiba& h) {
            EXPECT_TRUE(h.Message().contains(QString::fromUtf8(Szoveg))) << h.Message().toStdString();
        }
        EXPECT_EQ(f.Tag->State(), dsBrowse);
    }
};

// One web, one form, 4 face colours: the plates of a part printing pld sheets.
const kalkteszt::TMezok egyPalya = {{"palya", 1.0}, {"oldal", 8}, {"maxoldal", 8}, {"szin1", 4},
                                    {"szin2", 0},   {"mutacio", 0}};

TEST_F(TekercsesEsetek, WorkedNumbers)
{
    const TEset esetek[] = {
        // (30000 + 1) / 1 > 10000: 4 plates, 0 versions: 4 x (ceil(3.0001) - 1) = 12
        {"plate changes of 30000 sheets", 100, kalkteszt::Valtozat(egyPalya, {}), {{"pld", 30000.0}},
         {{"flmontir", 4}, {"lemez", 4}, {"lemezcsere", 12}}},
        {"no plate change within the plate life", 100, kalkteszt::Valtozat(egyPalya, {}), {{"pld", 9999.0}},
         {{"lemezcsere", 0}}},
        // plushoz in percent: khozalek ceil(20000 x 10 / 100) = 2000; beighoz = ceil(1920 + 0 - 560)
        {"binding plus in percent", 100, {{"phoziv", false}, {"plushoz", 10.0}}, {},
         {{"khozalek", 2000}, {"beighoz", 1360}}},
        // plushoz in sheets: khozalek 10, beighoz = ceil(1920 + 10 - 560)
        {"binding plus in sheets", 100, {{"phoziv", true}, {"plushoz", 10.0}}, {},
         {{"khozalek", 10}, {"beighoz", 1370}}},
        // web 2 of 1.5 is ceil(500 x 0.5) = 250 wide: (60 x 0.315 + 40 x 0.25 x 0.63) x 1.1 / 1000
        {"a web and a half", 100, {{"palya", 1.5}}, {},
         {{"papirx2", 250}, {"papirx3", 0}, {"papirx4", 0}, {"festekar", 0.02772}}},
        {"widths kept as entered", 100, {{"palya", 1.5}, {"fixpapirx", true}, {"papirx2", 400.0}}, {},
         {{"papirx2", 400}, {"festekar", 1.1 * (18.9 + 40 * 0.4 * 0.63) / 1000}}},
        // no paper rows: (500 + 500 + 250) / 1000 x 23100 x 0.63 x 0.08 x (500 / 1000 x 2) = 1455.3,
        // packing ceil(1484.406) = 1485; 427 takes papirar 0.5 itself: ceil(742.203) = 743
        {"own paper of the part", 100, {{"papirar", 500.0}}, {}, {{"panyag", 1485}, {"Mpapir", 1485}}},
        {"own paper in the home currency (427)", 427, {{"papirar", 0.5}}, {}, {{"panyag", 743}}},
        // one web: 17 plates, 16 changed, nhozalek 2760, biv 22860:
        // ceil(22860 x 0.5 x 0.63 x 0.08 x 1 x 1.02) = ceil(587.59)
        {"one web prices one width", 100, {{"papirar", 500.0}, {"palya", 1.0}}, {},
         {{"lemezcsere", 16}, {"biv", 22860}, {"panyag", 588}}},
        // 390: lemezar = ceil(250 x 2); lanyag = 57 x 500
        {"plate price in the job's currency (390)", 390, {}, {}, {{"lemezar", 500}, {"lanyag", 28500}}},
        // 370: plates to prepress and ink to printing, not to material
        {"plates and ink as costs (370)", 370, {{"papirar", 500.0}}, {},
         {{"MElokeszit", 24250 + 14250}, {"MNyomas", 338833 + 1681}, {"MAnyag", 1485}}},
        // 431, 24000 sheets: r = trunc(12000 / 10000) = 1, v = (24000 - 20000) / 10000 = 0.4, w = 8
        {"plate-change costs (431)", 431, {}, {{"pld", 12000.0}},
         {{"lcselo", 1280}, {"lcslemez", 800}, {"lcsnyom", 19200}, {"lcsfestek", 0}, {"lcspapir", 0}}},
        // one version: 30 x 0.0252 x 800 + 250 + 50 + 400 + 60000 x 0.1
        {"cost of a version change", 100, {}, {}, {{"Mutacioar", 7304.8}}},
    };
    for (const TEset& e : esetek)
        Eset(e);
}

TEST_F(TekercsesEsetek, InvalidDivisorsAndRatesAreErrorsNamingThePart)
{
    // no speed band at or below the run leaves the modifier 0
    Hiba({"no printing-speed modifier", 100, {{"nyomasmod", 0.0}}, {}, {}}, "97999. tag hibás: tnyomasmod = 0");
    Hiba({"press without speed", 100, {{"gep", 22}}, {}, {}}, "97999. tag hibás: nyomasiv = 0");
    Hiba({"no pages per sheet", 100, {{"maxoldal", 0}}, {}, {}}, "97999. tag hibás: maxoldal = 0");
    Hiba({"five webs", 100, {{"palya", 5.0}}, {}, {}}, "97999. tag hibás: palya = 5");
    Hiba({"no exchange rate", 100, {}, {{"arfolyam", 0.0}}, {}}, "9700 kódú munka árfolyama hibás");
    Hiba({"negative exchange rate (390)", 390, {}, {{"arfolyam", -1.0}}, {}}, "árfolyama hibás");
}

}  // namespace

}  // namespace test_tech_tekercsesofszet
