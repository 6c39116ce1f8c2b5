#pragma once
// The hostile answers every outside call is tried with: a server that never
// answers, one that trickles, one far over the link's size, one that stops
// half-way, one whose XML is in a foreign namespace (for JSON: of the wrong
// top-level type), and an error status.

#include "platform/net/netpolicy.h"
#include "tests/support/httpsserver.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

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

// Peak resident memory of this process since ResetPeak, in bytes.
inline qint64 PeakResident()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

inline void ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// What a client made of one hostile answer.
struct THostileOutcome {
    THostileMode Mode;
    const char* Name;
    QString Text;   // the client's error text; empty when it took the answer
    qint64 Ms = 0;
    qint64 PeakGrowth = 0;
};

// The client called once per mode, every deadline capped at CapMs: Serve(mode)
// sets the server's answer, Call() returns the client's error text (empty
// when it took the answer).
template <typename Serve, typename Call>
QList<THostileOutcome> TryHostileAnswers(Serve&& serve, Call&& call, int capMs = 3000)
{
    const TNetDeadlineCap cap(capMs);
    QList<THostileOutcome> r;
    for (const THostileCase& c : HostileCases()) {
        serve(c.Mode);
        ResetPeak();
        const qint64 before = PeakResident();
        QElapsedTimer t;
        t.start();
        THostileOutcome o{c.Mode, c.Name, call()};
        o.Ms = t.elapsed();
        o.PeakGrowth = PeakResident() - before;
        r << o;
    }
    return r;
}

// Each answer refused with a text holding the one given for its mode (in
// the order of HostileCases), within the cap and 1.5 s, with peak memory
// grown by at most the link's limit and 8 MB.
inline void ExpectHostileAnswersRefused(const QList<THostileOutcome>& outcomes, qint64 limit,
                                        const QList<QString>& texts, int capMs = 3000)
{
    ASSERT_EQ(outcomes.size(), texts.size());
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        const THostileOutcome& o = outcomes.at(i);
        SCOPED_TRACE(o.Name);
        EXPECT_FALSE(o.Text.isEmpty()) << "the answer was taken";
        EXPECT_TRUE(o.Text.contains(texts.at(i))) << o.Text.left(400).toStdString();
        EXPECT_LT(o.Ms, capMs + 1500);
        EXPECT_LT(o.PeakGrowth, limit + 8 * 1024 * 1024);
    }
}

// The texts a SOAP client on the shared transport refuses the answers with,
// under a cap of 3 s: its payload expected in a namespace, urn:evil sent.
inline QList<QString> SoapHostileTexts(qint64 limit)
{
    return {TNetPolicy::DeadlineText(3000),  TNetPolicy::DeadlineText(3000),
            TNetPolicy::TooLargeText(limit), TNetPolicy::TruncatedText(),
            TNetPolicy::NamespaceText(QStringLiteral("urn:evil")), QStringLiteral("HTTP 500")};
}

}  // namespace tvxtest
