#pragma once
// Two-workstation tests: waiting until the other connection's backend
// waits for a lock.

#include "platform/db/pgconnection.h"

#include <QString>
#include <QVariantList>

#include <chrono>
#include <thread>

namespace tvxtest {

// True once Masik's backend waits for a lock (asked through Fo, for up to
// 10 seconds); false when it never does.
inline bool ZarraVar(TPgConnection* Fo, TPgConnection* Masik)
{
    for (int i = 0; i < 400; ++i) {
        if (Fo->QueryValue(QStringLiteral("select count(*) from pg_stat_activity where pid = $1 and"
                                          " wait_event_type = 'Lock'"),
                           {Masik->BackendPid()})
                .toInt() > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

}  // namespace tvxtest
