#pragma once
// A fresh business database per suite, reached through the program's global
// connection for the costing routines, and a count of the rows the costing
// writes.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <string>

namespace kalkteszt {

// Frees the data module and the controller and forgets the registered
// routines.
inline void MotorLebontas()
{
    delete GyekData;
    GyekData = nullptr;
    delete GyekDataModule::TechKontroller;
    GyekDataModule::TechKontroller = nullptr;
    TechUnit::ClearTechKalkulaciok();
}

class KalkDbSuite : public tvxtest::BusinessSuite {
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
    // One costing run of the job on the printing base, as the data module
    // starts it.
    static TKalkEredmeny Szamol(int Munka, int KoteszetAlap = 0)
    {
        TKalkMotor motor;
        motor.SetTechkontroller(GyekDataModule::TechKontroller);
        motor.SetNyomasAlap(true);
        motor.SetKoteszetAlap(qint16(KoteszetAlap));
        QString uzenet;
        motor.Kalkulacio(Munka, uzenet, 1);
        return motor.Eredmeny();
    }
    // Every expected column of test_vart (tabla, kulcs, oszlop, ertek)
    // against the stored row, flags as 0 and 1.
    static void Osszevet()
    {
        const QStringList vart =
            Db().QueryRows(QStringLiteral("select tabla, kulcs, oszlop, ertek from test_vart order by 1, 2, 3"));
        ASSERT_FALSE(vart.isEmpty());
        for (const QString& s : vart) {
            const QStringList p = s.split(QLatin1Char('|'));
            QString ertek =
                Db().QueryValue(QStringLiteral("select %1::text from %2 where kod=%3").arg(p[2], p[0], p[1]));
            if (ertek == QLatin1String("false") || ertek == QLatin1String("f"))
                ertek = QStringLiteral("0");
            else if (ertek == QLatin1String("true") || ertek == QLatin1String("t"))
                ertek = QStringLiteral("1");
            EXPECT_NEAR(ertek.toDouble(), p[3].toDouble(), 1e-6) << s.toStdString();
        }
    }
    static void KalkLebont() { MotorLebontas(); }
};

}  // namespace kalkteszt
