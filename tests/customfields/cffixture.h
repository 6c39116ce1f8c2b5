#pragma once
// The custom-field tests' database: the business schema with the seed rows
// of test_customfields.sql on the global connection; the stored values and
// the write log are emptied before each test. Unexpected dialogs fail.

#include "framework/tervixquery.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

namespace cftest {

class CfDb : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/customfields/test_customfields.sql"));
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    }
    static void TearDownTestSuite()
    {
        TDialogScript::SetFailureHandler(nullptr);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TTruncateEachTest FUres{Db(), {QStringLiteral("egym_adat"), QStringLiteral("teszt_egym_iras")}};

    // Value rows of one record and property as "value" lines in key order.
    static QStringList Ertekek(int kapcsolt, int prop, const QString& mezo)
    {
        return Db().QueryRows(QStringLiteral("select coalesce(%1::text, 'NULL') from egym_adat where kapcsolt_kod = %2 "
                                             "and prop_kod = %3 order by kod")
                                  .arg(mezo)
                                  .arg(kapcsolt)
                                  .arg(prop));
    }
    static void Ertek(int kapcsolt, int prop, const QString& mezo, const QString& ertek)
    {
        Db().Exec(QStringLiteral("insert into egym_adat (kapcsolt_kod, prop_kod, %1) values (%2, %3, %4)")
                      .arg(mezo)
                      .arg(kapcsolt)
                      .arg(prop)
                      .arg(ertek));
    }
};

}  // namespace cftest
