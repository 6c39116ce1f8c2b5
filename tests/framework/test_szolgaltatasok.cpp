// The plain link of the connection service against a loopback server: each
// hostile answer ends the sending with the policy's text in time and memory.

#include "framework/szolgaltatasok.h"
#include "hooks/purchasinghooks.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <gtest/gtest.h>

namespace test_szolgaltatasok {

namespace {

// The sending is judged by its status alone: a 2xx body in a foreign
// namespace is no refusal, and an error status gives the service's body as
// the text.
TEST(TvxConKapcsolat, HostileAnswersEndTheSendingInTimeAndMemory)
{
    constexpr qint64 limit = 4 * 1024 * 1024;
    const QByteArray good = R"({"ok":true})", foreign = R"([1,2])";
    tvxtest::THttpsServer server;
    BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas(
        {server.Url(QString()), QStringLiteral("v1"), QStringLiteral("só"), tvxtest::TTestCa::Default().CaFile()});
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            server.Handle("POST", "*", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, good, foreign, 3 * limit, "application/json");
            });
        },
        [&] {
            QString hiba;
            const bool ok = PurchasingHooks.TvxConKuldesProc(1, 2, 3, hiba);
            return ok ? QString() : hiba.isEmpty() ? QStringLiteral("(nincs szöveg)") : hiba;
        });
    PurchasingHooks.TvxConTokenDigestProc = nullptr;
    PurchasingHooks.TvxConKuldesProc = nullptr;
    PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(
        eredmeny, limit, tvxtest::HostileTransportTexts(QString(), limit) << QString::fromUtf8(good));
}

// An error status's body is the error text, bounded by the policy's excerpt.
TEST(TvxConKapcsolat, AnErrorStatusShowsItsBodyAsABoundedExcerpt)
{
    tvxtest::THttpsServer server;
    BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas(
        {server.Url(QString()), QStringLiteral("v1"), QStringLiteral("só"), tvxtest::TTestCa::Default().CaFile()});
    const QByteArray body = "  Hiba: " + QByteArray(2 * 1024 * 1024, 'h');
    server.Handle("POST", "*", [&](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(422, body, "text/plain");
    });
    QString hiba;
    const bool ok = PurchasingHooks.TvxConUzenetKuldesProc(1, 2, hiba);
    PurchasingHooks.TvxConTokenDigestProc = nullptr;
    PurchasingHooks.TvxConKuldesProc = nullptr;
    PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
    EXPECT_FALSE(ok);
    EXPECT_TRUE(hiba.startsWith(QStringLiteral("Hiba: hhhh"))) << hiba.left(100).toStdString();
    EXPECT_LT(hiba.size(), TNetPolicy().ExcerptChars + 100);
    EXPECT_TRUE(hiba.endsWith(QStringLiteral("(a válasz %1 bájtos, csak az eleje látható)").arg(body.size())))
        << hiba.right(200).toStdString();
}

}  // namespace

}  // namespace test_szolgaltatasok
