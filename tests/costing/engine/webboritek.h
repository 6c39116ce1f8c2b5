#pragma once
// The suite of the web offset and envelope tests: the golden sheet-fed,
// web offset and envelope jobs (golden/ivoffset.sql, tekercsesofszet.sql,
// boritek.sql) on a fresh database, costing runs, the hand-costed values
// and the row versions of a job (xmin changes with every write of a row).
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <gtest/gtest.h>

namespace webboritek {

class Suite : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        for (const char* f : {"ivoffset", "tekercsesofszet", "boritek"})
            Db().ExecFile(QStringLiteral("tests/costing/engine/golden/%1.sql").arg(QLatin1String(f)));
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Runs statements on the engine's own connection (inside a case's
    // transaction).
    static void Sql(const QString& s) { Conn()->ExecSQL(s); }
    static QString Ertek(const QString& s)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s));
        q->Open();
        return q->Fields()[0]->AsString();
    }
    // The row versions of the job, its parts and their paper and
    // finishing rows: any write changes them.
    static QString Verziok(int munka)
    {
        return Ertek(QStringLiteral(
                         "select concat_ws(';', (select xmin::text from munka where kod=%1),"
                         " (select string_agg(kod || ':' || xmin::text, ',' order by kod) from tag where munka=%1),"
                         " (select string_agg(p.kod || ':' || p.xmin::text, ',' order by p.kod) from tagpapir p"
                         "   join tag t on t.kod=p.tag where t.munka=%1),"
                         " (select string_agg(b.kod || ':' || b.xmin::text, ',' order by b.kod) from bortag b"
                         "   join tag t on t.kod=b.tag where t.munka=%1))")
                         .arg(munka));
    }
    // The hand-costed values whose keys start with Elotag against the
    // stored rows (flags as 0 and 1).
    static void Osszevet(const char* Elotag)
    {
        const QStringList vart = Db().QueryRows(
            QStringLiteral("select tabla, kulcs, oszlop, ertek from test_vart where kulcs::text like '%1%' order by 1, 2, 3")
                .arg(QLatin1String(Elotag)));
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
    // The part's share of the costs adds up to the job's sums.
    static void TagokOsszege(int munka)
    {
        EXPECT_EQ(Db().QueryValue(QStringLiteral(
                      "select abs((m.elokeszit + m.nyomas + m.koteszet + m.alvall + m.anyag) - "
                      "(select sum(t.elokeszit + t.nyomas + t.koteszet + t.alvall + t.anyag) from tag t "
                      "where t.munka=m.kod)) < 1e-6 from munka m where m.kod=%1")
                      .arg(munka)),
                  QStringLiteral("t"));
    }
};

// A case changes rows inside a transaction of the engine's connection
// (the run nests in it) and rolls everything back at its end.
class TEsetTranzakcio {
public:
    explicit TEsetTranzakcio(TPgConnection* c) : FConn(c) { FConn->ExecSQL(QStringLiteral("begin")); }
    ~TEsetTranzakcio() { FConn->ExecSQL(QStringLiteral("rollback")); }
    TEsetTranzakcio(const TEsetTranzakcio&) = delete;
    TEsetTranzakcio& operator=(const TEsetTranzakcio&) = delete;

private:
    TPgConnection* FConn;
};

}  // namespace webboritek
