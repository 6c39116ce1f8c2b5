#pragma once
// The CRM property tests' database: the business schema with the seed rows
// of test_crm.sql on the global connection; stored values are emptied
// before each test. Unexpected dialogs fail.

#include "framework/tervixquery.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QStringList>

namespace crmtest {

class CrmDb : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/customfields/crm/test_crm.sql"));
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    }
    static void TearDownTestSuite()
    {
        TDialogScript::SetFailureHandler(nullptr);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TTruncateEachTest FUres{Db(), {QStringLiteral("crm_extprops_adat")}};

    // Value rows of one record and property as "kod|value" lines in key order.
    static QStringList Sorok(int kapcsolt, int prop)
    {
        return Db().QueryRows(QStringLiteral("select kod || '|' || coalesce(ertek_str, ertek_memo, ertek_lookup::text, 'NULL') "
                                             "from crm_extprops_adat where kapcsolt_kod = %1 and prop_kod = %2 order by kod")
                                  .arg(kapcsolt)
                                  .arg(prop));
    }
    static void Ertek(int kapcsolt, int prop, const QString& mezo, const QString& ertek)
    {
        Db().Exec(QStringLiteral("insert into crm_extprops_adat (kapcsolt_kod, prop_kod, %1) values (%2, %3, %4)")
                      .arg(mezo)
                      .arg(kapcsolt)
                      .arg(prop)
                      .arg(ertek));
    }
};

}  // namespace crmtest
