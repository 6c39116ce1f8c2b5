#pragma once
// The database of the combo and picker tests: the business schema with
// the seed rows of test_combos.sql, on the global connection.

#include "framework/tervixquery.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

#include <functional>

namespace combotest {

class ComboDb : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/ui/test_combos.sql"));
    }
};

// Counts the queries opened while it lives.
struct TStatementCounter {
    int Count = 0;
    std::function<void(TPgQuery*)> Saved = QueryBeforeOpenProc;
    TStatementCounter()
    {
        QueryBeforeOpenProc = [this](TPgQuery* q) {
            ++Count;
            if (Saved)
                Saved(q);
        };
    }
    ~TStatementCounter() { QueryBeforeOpenProc = Saved; }
};

// The values of one column of an open data set, in its order.
inline QStringList Column(TDataSet* DataSet, const QString& Field)
{
    QStringList values;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        values << DataSet->FieldByName(Field)->AsString();
    return values;
}

}  // namespace combotest
