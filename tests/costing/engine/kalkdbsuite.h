#pragma once
// A fresh business database per suite, reached through the program's global
// connection for the costing routines, and a count of the rows the costing
// writes.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/support/pgfixture.h"

#include <string>

namespace kalkteszt {

class KalkDbSuite : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        SetGlobalPgConnection(Conn());
    }
    static void TearDownTestSuite()
    {
        SetGlobalPgConnection(nullptr);
        DbSuite::TearDownTestSuite();
    }

protected:
    // Logs every insert, update and delete on these tables, so that a test
    // can show a steady rerun writes nothing.
    static void IrasSzamlalo(const QStringList& Tablak)
    {
        QString sql = QStringLiteral(
            "create table test_irasok (id serial primary key, tabla text);"
            "create function test_iras() returns trigger language plpgsql as "
            "$$ begin insert into test_irasok (tabla) values (TG_TABLE_NAME); return null; end $$;");
        for (const QString& t : Tablak)
            sql += QStringLiteral("create trigger tr_iras_%1 after insert or update or delete on %1 "
                                  "for each row execute function test_iras();")
                       .arg(t);
        Db().Exec(sql);
    }
    // Rows written so far in the tables of IrasSzamlalo.
    static int Irasok() { return Db().QueryValue(QStringLiteral("select count(*) from test_irasok")).toInt(); }
    // The tables of the last writes, newest first, for a failure message.
    static std::string UtolsoIrasok(int Darab)
    {
        return Db().QueryRows(QStringLiteral("select tabla from test_irasok order by id desc limit %1").arg(Darab))
            .join(QLatin1Char(','))
            .toStdString();
    }
    // Frees the costing data, the controller and the registered routines a
    // suite set up.
    static void KalkLebont()
    {
        delete GyekData;
        GyekData = nullptr;
        delete GyekDataModule::TechKontroller;
        GyekDataModule::TechKontroller = nullptr;
        TechUnit::ClearTechKalkulaciok();
    }
};

}  // namespace kalkteszt
