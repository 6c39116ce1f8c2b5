#pragma once
// A costing suite over one golden script: the script's machines, jobs and
// parts on a fresh database, writes counted on the job tables, the
// technology routines registered. The script's test_vart table holds the
// expected column values of the hand-costed rows.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalktabla.h"

#include <gtest/gtest.h>

#include <memory>

namespace kalkteszt {

class TekercsSuite : public KalkDbSuite {
public:
    static void Betolt(const QString& Szkript, const QStringList& Tablak)
    {
        KalkDbSuite::SetUpTestSuite();
        IrasSzamlalo(Tablak);
        Db().ExecFile(Szkript);
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    static std::string Hibak(const TKalkEredmeny& E) { return E.Hibak.join(QLatin1Char('\n')).toStdString(); }
    // The job's sums are the sums of its parts' shares.
    static void ReszekOsszege(int Munka)
    {
        EXPECT_EQ(Db().QueryValue(QStringLiteral(
                      "select (m.elokeszit, m.nyomas, m.koteszet, m.alvall, m.anyag) = "
                      "(sum(t.elokeszit), sum(t.nyomas), sum(t.koteszet), sum(t.alvall), sum(t.anyag)) "
                      "from munka m join tag t on t.munka=m.kod where m.kod=%1 "
                      "group by m.elokeszit, m.nyomas, m.koteszet, m.alvall, m.anyag")
                      .arg(Munka)),
                  QStringLiteral("t"));
    }
    // A rerun over what the last run stored writes no row.
    static void AllandoUjraszamolas(int Munka)
    {
        const int elotte = Irasok();
        const QString sql = QStringLiteral("select to_jsonb(t)::text from tag t where munka=%1 order by kod").arg(Munka);
        const QString tagok = Db().QueryRows(sql).join(QLatin1Char('\n'));
        const TKalkEredmeny e = Szamol(Munka);
        ASSERT_TRUE(e.Sikeres()) << Hibak(e);
        EXPECT_EQ(Irasok(), elotte) << UtolsoIrasok(5);
        EXPECT_EQ(Db().QueryRows(sql).join(QLatin1Char('\n')).toStdString(), tagok.toStdString());
    }
    // A copy of a stored row in memory, with some columns changed.
    static std::unique_ptr<TClientDataSet> Masolat(const QString& SQL, const TMezok& Mas)
    {
        std::unique_ptr<TTervixQuery> forras(CreateTervixQuery(nullptr, SQL));
        forras->Open();
        auto t = std::make_unique<TClientDataSet>();
        t->CopyDataSet(forras.get(), true);
        t->First();
        t->Edit();
        for (const auto& [nev, ertek] : Mas)
            t->FieldByName(nev)->SetAsVariant(ertek);
        t->Post();
        return t;
    }
};

}  // namespace kalkteszt
