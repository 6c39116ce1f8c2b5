#pragma once
// The statements a one-shot writer sends, its begin and commit included,
// counted by a run that is stopped at its commit, so nothing it wrote
// stays. For the tests that fail a writer at each of its statements in turn.
//
//   const int osszes = tvxtest::OneShotStatements(c, [] { Masolas(1001); });

#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QString>

#include <functional>

namespace tvxtest {

inline int OneShotStatements(TPgConnection* c, const std::function<void()>& Iras)
{
    int osszes = 0;
    bool megallt = false;
    SetStatementHook(c, [&](const QString& Sql) {
        const QString s = Sql.trimmed();
        if (s.startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
            return;
        ++osszes;
        if (s.startsWith(QLatin1String("commit"), Qt::CaseInsensitive)) {
            megallt = true;
            throw Exception(QStringLiteral("stopped at the commit"));
        }
    });
    try {
        Iras();
    } catch (const Exception&) {
        // Only the stop at the commit is expected; anything else is reported below.
    }
    SetStatementHook(c, nullptr);
    return megallt ? osszes : -1;
}

}  // namespace tvxtest
