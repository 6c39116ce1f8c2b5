#pragma once
// The sample report of the report tests: orders grouped by town over a
// PostgreSQL query, each order with its items as a sub-detail, a group
// footer with the town's total and a page footer "n / N".

#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/report/quickrep.h"

#include <QString>

#include <memory>

namespace tvxtest { class TTestDatabase; }

namespace reptest {

// Creates and fills the sample tables (36 orders in three towns, two items each).
void CreateSampleTables(const tvxtest::TTestDatabase& db);

struct TSampleReport {
    explicit TSampleReport(TPgConnection* connection);
    std::unique_ptr<TQuickRep> Report;
    std::unique_ptr<TPgQuery> Orders;
    std::unique_ptr<TPgQuery> Items;
};

// Runs a program and returns its standard output (fails the test on a non-zero exit).
QByteArray RunTool(const QString& program, const QStringList& args);

}  // namespace reptest
