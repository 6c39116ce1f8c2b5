// The REST tax-number check against the maker's API on loopback: the cloud's
// token service of the tests and an API that answers valid, not valid, 401
// (a fresh token is fetched), repeated failures and answers with reasons.
#include "invoicing/navsender/tervixapinav3.h"

#include "tests/installer/cloud/cloudfixture.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/raised.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include "platform/core/utf8.h"

namespace test_tervixapinav3 {

namespace {

using TervixAPI_NAV3::saGetNAVAdoszam;

// The success answer. Here meta holds a number and a boolean, while the other answers send both as
// strings, so the tests cover both forms. The details text in the first test repeats these values,
// so change the two together. The hostile-answer test passes this body on too.
const QByteArray KErvenyes = R"({"meta":{"status":200,"success":true},"data":{"payload":{"cloudResponse":{
  "taxpayerName":"Vevő Kft.","incorporation":"ORGANIZATION",
  "taxNumberDetail":{"taxpayerId":"11111111","vatCode":"2"},
  "taxpayerAddressList":{"taxpayerAddressItem":{"taxpayerAddressType":"HQ","taxpayerAddress":{
    "countryCode":"HU","postalCode":"9700","city":"Szombathely","streetName":"Kőszegi","publicPlaceCategory":"utca",
    "number":"3"}}}}}}})";

// The route handlers record what reached the API, and the test bodies steer them through FLejart
// and FHibak500 between calls.
class NavRestAdoszam : public cloudtest::TCloudTest {
protected:
    // The handlers hold this lock while they use the fields below. The test bodies touch those
    // fields without it, between calls.
    QMutex FZar;
    // Holds whole header values with "Bearer " in front, because the handler looks up the
    // unchanged Authorization header.
    QSet<QByteArray> FLejart;      // tokens refused with 401
    // Goes down by one for each 500 given. A request refused with 401 does not use it up, since
    // the token is checked first.
    int FHibak500 = 0;              // the next answers are 500
    // Both lists grow by one for each request, before any check, so their size counts attempts,
    // refused ones included.
    QList<QByteArray> FTokenek, FLekerdezesek;

    void SetUp() override
    {
        cloudtest::TCloudTest::SetUp();
        // Builds a handler with its own copy of the body, because the handlers run after SetUp has
        // returned. The answer is chosen in the order 401, 500, 200.
        const auto Valasz = [this](const QByteArray& Torzs) {
            return [this, Torzs](const tvxtest::THttpsRequest& r) {
                QMutexLocker l(&FZar);
                const QByteArray token = r.Header("Authorization");
                FTokenek << token;
                FLekerdezesek << r.Target;
                // A request without the header gives an empty token and is refused here as well.
                if (!token.startsWith("Bearer ") || FLejart.contains(token))
                    return tvxtest::THttpsReply::Text(401, R"({"error":"invalid_token","error_description":"Token expired"})",
                                                      "application/json");
                if (FHibak500 > 0) {
                    --FHibak500;
                    return tvxtest::THttpsReply::Text(500, R"({"error":"server","error_description":"Belső hiba"})",
                                                      "application/json");
                }
                return tvxtest::THttpsReply::Text(200, Torzs, "application/json");
            };
        };
        // The route is the bare path, although the request carries a query string. The recorded
        // Target keeps that query.
        Server.Handle("GET", "/nav/adoszam/11111111", Valasz(KErvenyes));
        Server.Handle("GET", "/nav/adoszam/22222222",
                      Valasz(R"({"meta":{"status":"200","success":"true"},"data":{"payload":{"cloudResponse":{}}}})"));
        // Three kinds of reason in one array: an object, a plain string and an empty array. Each
        // has its own numbered text in the expected message.
        Server.Handle("GET", "/nav/adoszam/33333333",
                      Valasz(R"({"meta":{"status":"400","success":"false"},"reason":[{"code":"INVALID","message":"Hibás"},"x",[]]})"));
        Server.Handle("GET", "/nav/adoszam/44444444",
                      Valasz(R"({"reason":[{"code":"NO_META"}]})"));
        // The top level is an array and not an object, so the call raises instead of returning a
        // code.
        Server.Handle("GET", "/nav/adoszam/55555555", Valasz(R"([1,2])"));
    }
    QString Api() const { return Host() + QStringLiteral("/nav"); }
};

TEST_F(NavRestAdoszam, AValidNumberGivesTheTaxpayersData)
{
    QString reszletek, hiba;
    QStringList lista;
    bool szervezet = false;
    // 11111111, the number asked about, goes into the path. 3, 7 and 12345678 go into the query as
    // ceg_kod, user_kod and adoszam.
    EXPECT_EQ(saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("11111111"), reszletek, hiba, lista,
                              szervezet),
              0);
    EXPECT_TRUE(szervezet);
    // Codes are turned into words: ORGANIZATION gives "Gazdasági társaság" and HQ gives
    // "Székhely". Lines are parted by CRLF, with none after the last.
    EXPECT_EQ(reszletek, QStringLiteral("Név: Vevő Kft.\r\nBejegyzés: Gazdasági társaság\r\nAdószám: 11111111\r\n"
                                        "Adókód: 2\r\nAdózói címtípus: Székhely\r\nOrszágkód: HU\r\nIrányítószám: 9700\r\n"
                                        "Település: Szombathely\r\nKözterület neve: Kőszegi\r\nHázszám: 3"));
    EXPECT_EQ(lista, QStringList{QStringLiteral("Érvényes adószám!")});
    // Also guards first() on FTokenek, since both lists are filled together.
    ASSERT_EQ(FLekerdezesek.size(), 1);
    EXPECT_EQ(FLekerdezesek.first(), QByteArray("/nav/adoszam/11111111?ceg_kod=3&user_kod=7&adoszam=12345678"));
    // The seven characters of "Bearer " are cut off for the log check, so the bare token is what
    // is searched for.
    EXPECT_TRUE(FTokenek.first().startsWith("Bearer "));
    // The token is not written to the log.
    EXPECT_FALSE(Log.Contains(QString::fromLatin1(FTokenek.first().mid(7))));
}

TEST_F(NavRestAdoszam, RefusalsAndReasonsCountAsNotValid)
{
    struct TEset {
        const char* Szam;
        const char* Hiba;
    };
    // In the second row "4001.)" is the status 400 followed directly by the "1.)" of the first
    // reason. The third answer has no meta, so its text goes straight to "1.)".
    const TEset esetek[] = {
        {"22222222", ""},
        {"33333333", "A NAV szervere a következő hibát küldte a QorVantának! Hibaüzenet:4001.)code = INVALID\r\n"
                     "message = Hibás\r\n2.)Ismeretlen hiba (a reason változó nem kinyerhető)!\r\n"
                     "3.)Ismeretlen hiba (a reason változó üres tömb)!"},
        {"44444444", "A NAV szervere a következő hibát küldte a QorVantának! Hibaüzenet:1.)code = NO_META"},
    };
    for (const auto& e : esetek) {
        QString reszletek, hiba;
        QStringList lista;
        // Starts as true, so the check below proves that the call itself sets it to false.
        bool szervezet = true;
        EXPECT_EQ(saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QString::fromLatin1(e.Szam), reszletek, hiba,
                                  lista, szervezet),
                  1)
            << e.Szam;
        EXPECT_FALSE(szervezet);
        EXPECT_EQ(hiba, QString::fromUtf8(e.Hiba)) << e.Szam;
        // Only the answer without reasons is checked for the general text in the list.
        if (!*e.Hiba) {
            EXPECT_EQ(lista, QStringList{QStringLiteral("NAV szerint hibás adószám.")});
        }
    }
    QString r, h;
    QStringList l;
    bool sz = false;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("55555555"), r, h, l, sz); }),
              QStringLiteral("A JSON adathalmaz feldolgozás közben hiba történt. A hibaüzenet: Az adathalmaz típusa nem az"
                             " elvárt, hanem tömb!"));
}

TEST_F(NavRestAdoszam, AnExpiredTokenIsRenewedAndThreeFailuresEndTheCall)
{
    QString reszletek, hiba;
    QStringList lista;
    bool szervezet = false;
    // The first token is refused once: a fresh one is fetched for the next attempt.
    ASSERT_EQ(saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("11111111"), reszletek, hiba, lista,
                              szervezet),
              0);
    const QByteArray elso = FTokenek.first();
    FLejart.insert(elso);
    FTokenek.clear();
    // The kept token is sent first and gets 401, then the renewed one succeeds, which makes two
    // requests within one call.
    EXPECT_EQ(saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("11111111"), reszletek, hiba, lista,
                              szervezet),
              0);
    ASSERT_EQ(FTokenek.size(), 2);
    EXPECT_EQ(FTokenek.at(0), elso);
    EXPECT_NE(FTokenek.at(1), elso);
    // One token for the first call and one for the renewal.
    EXPECT_EQ(Cloud.TokensIssued(), 2);

    FTokenek.clear();
    // More than the three attempts, so a fourth would fail too and show in the count. Two are left
    // over afterwards.
    FHibak500 = 5;
    lista.clear();
    EXPECT_EQ(saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("11111111"), reszletek, hiba, lista,
                              szervezet),
              255);
    EXPECT_EQ(FTokenek.size(), 3);
    EXPECT_EQ(hiba, QStringLiteral("Belső hiba"));
    // A 500 does not cost the token: the three attempts fetched no new one.
    EXPECT_EQ(Cloud.TokensIssued(), 2);

    // Only digits reach the address.
    FTokenek.clear();
    EXPECT_EQ(saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("1111/../x"), reszletek, hiba, lista,
                              szervezet),
              255);
    // The number is refused before a request is sent, so the 255 comes from the call itself and
    // not from a 500 still waiting in FHibak500.
    EXPECT_TRUE(FTokenek.isEmpty());
}

// Each hostile answer of the API ends the check with its 255 and the
// policy's text within the deadline, memory bounded by the link's 1 MiB; an
// answer of the wrong JSON type is refused with the reader's text.
TEST_F(NavRestAdoszam, HostileAnswersEndTheCheckInTimeAndMemory)
{
    constexpr qint64 limit = 1024 * 1024;
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // The mode is captured by value, because the handler runs after this lambda has
            // returned.
            Server.Handle("GET", "/nav/adoszam/66666666", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, KErvenyes, "[1,2]", 3 * limit, "application/json");
            });
        },
        [&] {
            QString reszletek, hiba;
            QStringList lista;
            bool szervezet = false;
            try {
                const int k = saGetNAVAdoszam(Api(), 3, 7, QStringLiteral("12345678"), QStringLiteral("66666666"),
                                              reszletek, hiba, lista, szervezet);
                // An empty text means the answer was accepted. A refusal becomes the code, a space
                // and the error, as in "255 HTTP-500".
                return k == 0 ? QString() : QString::number(k) + QLatin1Char(' ') + hiba;
            } catch (const Exception& e) {
                // A body of the wrong JSON type raises, so its text comes back without the "255 "
                // that the other five expected texts begin with.
                return e.Message();
            }
        });
    tvxtest::ExpectHostileAnswersRefused(
        eredmeny, limit,
        {L("255 ") + TNetPolicy::DeadlineText(3000), L("255 ") + TNetPolicy::DeadlineText(3000),
         L("255 ") + TNetPolicy::TooLargeText(limit), L("255 ") + TNetPolicy::TruncatedText(),
         L("Az adathalmaz típusa nem az elvárt, hanem tömb!"), L("255 HTTP-500")});
}

}  // namespace

}  // namespace test_tervixapinav3
