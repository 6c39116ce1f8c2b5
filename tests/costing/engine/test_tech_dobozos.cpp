// Die-cut box costing on the test server: the golden part costed by hand
// (golden/dobozos.sql), a steady rerun, and the cost-list lines.
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/tech/tech_dobozos.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

namespace test_tech_dobozos {

namespace {

using TervixCommonTools::Nyomda;

// One golden job on its own database: the seed, the routines registered.
class GoldenJob : public kalkteszt::KalkDbSuite {
public:
    // Prepares the database for one job. The counter is given tag, dbztag, szitatag and tagpapir,
    // so the steady check in Golden speaks for those tables and not for munka. The seed and the
    // Nyomda values come before Initialization and GetGyekData, so whatever those two read is
    // already in place.
    static void Felallit(const char* Seed)
    {
        KalkDbSuite::SetUpTestSuite();
        IrasSzamlalo({QStringLiteral("tag"), QStringLiteral("dbztag"), QStringLiteral("szitatag"),
                      QStringLiteral("tagpapir")});
        Db().ExecFile(QString::fromUtf8(Seed));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    // Both fixtures below inherit this. Nyomda is global and outlives the suite, so it goes back
    // to 0; otherwise the next suite in the same process would start as installation 100.
    static void TearDownTestSuite()
    {
        KalkLebont();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // The job costed, every column of test_vart compared, then a rerun that
    // must write nothing.
    static void Golden(int Munka)
    {
        const TKalkEredmeny e = Szamol(Munka);
        ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
        for (const QString& s : Db().QueryRows(QStringLiteral("select tabla, kulcs, oszlop, ertek from test_vart"))) {
            // A row arrives as one text: table, key, column and expected value, split at the bars.
            const QStringList p = s.split(QLatin1Char('|'));
            // Rows of dbztag are found by the part they belong to, rows of the other tables by
            // their own key.
            const QString kulcs = p[0] == QLatin1String("dbztag") ? QStringLiteral("dbz_tag") : QStringLiteral("kod");
            // The cast means test_vart can hold numeric figures only; the Leporello test checks
            // papirnev, a text, by itself.
            const double v =
                Db().QueryValue(QStringLiteral("select %1::float8 from %2 where %3=%4").arg(p[2], p[0], kulcs, p[1]))
                    .toDouble();
            EXPECT_NEAR(v, p[3].toDouble(), 1e-6) << s.toStdString();
        }
        // Read after the first run, so that run's own writes are already counted and only the
        // rerun can move the number.
        const int irasok = Irasok();
        ASSERT_TRUE(Szamol(Munka).Sikeres());
        EXPECT_EQ(Irasok(), irasok) << UtolsoIrasok(3);
    }
};

class DbzTag : public GoldenJob {
public:
    static void SetUpTestSuite() { Felallit("tests/costing/engine/golden/dobozos.sql"); }
};

class Leporello : public GoldenJob {
public:
    static void SetUpTestSuite() { Felallit("tests/costing/engine/golden/leporello.sql"); }
};

TEST_F(Leporello, GoldenPartMatchesTheHandCostedFigures)
{
    Golden(9900);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select papirnev from tag where kod=99001")), QStringLiteral("Több pálya"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9900")), QStringLiteral("4"));
}

TEST_F(DbzTag, GoldenPartMatchesTheHandCostedFigures)
{
    Golden(9800);

    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=98001")));
    tag->Open();
    // The single row gives each column a value of its type and is deleted again, so the list
    // starts empty.
    auto ktg = kalkteszt::Tabla({"Tag", "muvelet", "perdb", "mennyiseg", "nev", "ar", "me", "total"},
                                {{0, 0, 0.0, 0.0, QString(), 0.0, QString(), 0.0}});
    ktg->First();
    ktg->Delete();
    KalkMotor::DbzTagKtgLista(tag.get(), ktg.get());
    QStringList sorok;
    for (ktg->First(); !ktg->Eof(); ktg->Next()) {
        QStringList c;
        for (const char* m : {"Tag", "muvelet", "nev", "mennyiseg", "perdb", "ar", "me", "total"})
            c << ktg->FieldByName(QLatin1String(m))->AsString();
        sorok << c.join(QLatin1Char('|'));
    }
    // The order of the lines is part of the check. A machine line is quantity / perdb x price: 609
    // / 2000 x 8000 = 2436. The carton line is priced by weight although its unit reads ív: 609
    // sheets x 0.7 m2 x 0.3 kg = 127.89 kg, x 250 = 31972.5.
    EXPECT_EQ(sorok, QStringList({"98001|2|Elővágás - beállás|0,5|1|8000|óra|4000",
                                  "98001|2|Elővágás|609|2000|8000|ív|2436",
                                  "98001|2|Stancolás - beállás|1|1|12000|óra|12000",
                                  "98001|2|Stancolás - beigazítás|0,5|1|12000|óra|6000",
                                  "98001|8|Klise|250|1|10|cm2|2500",
                                  "98001|2|Stancolás|1192|1500|12000|ív|9536",
                                  "98001|2|Ragasztás - beállás|0,5|1|6000|óra|3000",
                                  "98001|2|Ragasztás|1072|4000|6000|ív|1608",
                                  "2147483645|7|Karton 300 g (700x1000) |609|1|250|ív|31972,5"}))
        << sorok.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

}  // namespace test_tech_dobozos
