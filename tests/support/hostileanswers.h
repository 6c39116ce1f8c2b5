#pragma once
// The hostile answers every outside call is tried with: a server that never
// answers, one that trickles, one far over the link's size, one that stops
// half-way, one whose XML is in a foreign namespace (for JSON: of the wrong
// top-level type), and an error status.

#include "tests/support/httpsserver.h"

#include <QByteArray>
#include <QList>

namespace tvxtest {

enum class THostileMode { Silent, Slow, Oversized, Truncated, WrongNamespace, ErrorStatus };

struct THostileCase {
    THostileMode Mode;
    const char* Name;
};

inline QList<THostileCase> HostileCases()
{
    return {{THostileMode::Silent, "silent"},       {THostileMode::Slow, "slow"},
            {THostileMode::Oversized, "oversized"}, {THostileMode::Truncated, "truncated"},
            {THostileMode::WrongNamespace, "wrong namespace"}, {THostileMode::ErrorStatus, "error status"}};
}

// The reply of a mode: good is a well-formed answer of the link, foreign the
// same in a wrong namespace (or type); oversize is how many bytes the
// oversized answer sends (made while sending, no length announced).
inline THttpsReply HostileReply(THostileMode mode, const QByteArray& good, const QByteArray& foreign,
                                qint64 oversize, const QByteArray& contentType = "text/xml; charset=utf-8")
{
    THttpsReply r = THttpsReply::Text(200, good, contentType);
    switch (mode) {
    case THostileMode::Silent:
        r.DelayMs = 600000;
        break;
    case THostileMode::Slow:
        // A byte every 200 ms: never idle, never done.
        r.Body = good + QByteArray(100000, ' ');
        r.TrickleMs = 200;
        break;
    case THostileMode::Oversized:
        r.FillBytes = oversize;
        r.FillChar = ' ';
        r.SendContentLength = false;
        break;
    case THostileMode::Truncated:
        r.PartialBody = good.size() / 2;
        break;
    case THostileMode::WrongNamespace:
        r.Body = foreign;
        break;
    case THostileMode::ErrorStatus:
        r.Status = 500;
        break;
    }
    return r;
}

}  // namespace tvxtest
