// Sheet-fed offset costing on the test server: the golden part costed by
// hand (golden/ivoffset.sql), a steady rerun, a failing part that leaves
// nothing behind, and the worked numbers of the routine as cases.
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include "framework/tervixcommontools.h"

#include <gtest/gtest.h>

namespace {

using TervixCommonTools::Nyomda;

class IvesOfszet : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral(
            "create table test_irasok (id serial primary key, tabla text);"
            "create function test_iras() returns trigger language plpgsql as "
            "$$ begin insert into test_irasok (tabla) values (TG_TABLE_NAME); return null; end $$;"
            "create trigger tr_munka after insert or update or delete on munka for each row execute function test_iras();"
            "create trigger tr_tag after insert or update or delete on tag for each row execute function test_iras();"
            "create trigger tr_szitatag after insert or update or delete on szitatag for each row execute function "
            "test_iras();"));
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        GyekDataModule::TechnologiaKapcsolok.Set(15, true);
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        delete GyekData;
        GyekData = nullptr;
        delete GyekDataModule::TechKontroller;
        GyekDataModule::TechKontroller = nullptr;
        TechUnit::ClearTechKalkulaciok();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    static TKalkEredmeny Szamol(int munka)
    {
        TKalkMotor motor;
        motor.SetTechkontroller(GyekDataModule::TechKontroller);
        motor.SetNyomasAlap(true);
        QString uzenet;
        motor.Kalkulacio(munka, uzenet, 1);
        return motor.Eredmeny();
    }
    static int Irasok() { return Db().QueryValue(QStringLiteral("select count(*) from test_irasok")).toInt(); }
    // Every expected column of test_vart against the stored row (flags as
    // 0 and 1).
    static void Osszevet()
    {
        const QStringList vart =
            Db().QueryRows(QStringLiteral("select tabla, kulcs, oszlop, ertek from test_vart order by 1, 2, 3"));
        ASSERT_FALSE(vart.isEmpty());
        for (const QString& s : vart) {
            const QStringList p = s.split(QLatin1Char('|'));
            QString ertek =
                Db().QueryValue(QStringLiteral("select %1::text from %2 where kod=%3").arg(p[2], p[0], p[1]));
            if (ertek == QLatin1String("f"))
                ertek = QStringLiteral("0");
            else if (ertek == QLatin1String("t"))
                ertek = QStringLiteral("1");
            EXPECT_NEAR(ertek.toDouble(), p[3].toDouble(), 1e-6) << s.toStdString();
        }
    }
};

TEST_F(IvesOfszet, GoldenPartMatchesTheHandCostedFigures)
{
    const TKalkEredmeny e = Szamol(9500);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    Osszevet();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9500")), QStringLiteral("16"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select ok from munka where kod=9500")), QStringLiteral("t"));
    // The part's share of the costs adds up to the job's sums.
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select (m.elokeszit + m.nyomas + m.koteszet + m.alvall + m.anyag) = "
                  "(t.elokeszit + t.nyomas + t.koteszet + t.alvall + t.anyag) from munka m join tag t on t.munka=m.kod "
                  "where m.kod=9500")),
              QStringLiteral("t"));

    // A steady rerun writes nothing.
    const int elotte = Irasok();
    const QStringList allapot = Db().QueryRows(QStringLiteral("select * from tag where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
    EXPECT_EQ(Irasok(), elotte) << Db().QueryRows(QStringLiteral("select tabla from test_irasok order by id desc limit 1"))
                                       .join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tag where kod=95001")), allapot);
}

TEST_F(IvesOfszet, AFailingPartIsCancelledAndTheRunRollsBack)
{
    ASSERT_TRUE(Szamol(9500).Sikeres());
    const QStringList elotte = Db().QueryRows(QStringLiteral("select * from tag where kod=95001"));
    Db().Exec(QStringLiteral("update tag set papirsuly=120 where kod=95001"));
    // the exchange rate is read only by the 325 and 485 installations; a
    // missing machine fails every installation
    Db().Exec(QStringLiteral("update tag set gep=999 where kod=95001"));
    const int irasok = Irasok();
    const TKalkEredmeny e = Szamol(9500);
    EXPECT_FALSE(e.Sikeres());
    ASSERT_EQ(e.Hibak.size(), 1);
    EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("999"))) << e.Hibak.first().toStdString();
    EXPECT_EQ(Irasok(), irasok);
    Db().Exec(QStringLiteral("update tag set gep=11, papirsuly=100 where kod=95001"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tag where kod=95001")), elotte);
}

}  // namespace
