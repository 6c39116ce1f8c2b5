// The digests and the token decoding against the interface's own example
// and known values.

#include "invoicing/navsender/navkripto.h"

#include "platform/core/exceptions.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace test_navkripto {

namespace {

// Pins the request signature, the timestamp, the password hash and the exchange token coding to
// expected values. The digests are compared with fixed texts. The encrypted token comes from the
// openssl program, so a mistake shared by the module's encoder and decoder cannot hide in a round
// trip.
TEST(NavKripto, RequestSignatureOfTheInterfaceExample)
{
    const auto time = QDateTime::fromString(QStringLiteral("2017-12-30T18:25:45.000Z"), Qt::ISODateWithMs);
    EXPECT_EQ(navkripto::RequestSignature(QStringLiteral("TSTKFT1222564"), time,
                                          QStringLiteral("ce-8f5e-215119fa7dd621DLMRHRLH2S"),
                                          {{QStringLiteral("CREATE"), QByteArray("QWJjZDEyMzQ=")},
                                           {QStringLiteral("MODIFY"), QByteArray("RGNiYTQzMjE=")}}),
              QStringLiteral("60BC80609EE3B8F42FE904200A49A1921A1DADA08D55319ACD40C59F626514B74EEA49011D372600A10DBCF"
                             "8199D590DA9C2841D987308F2D83DAE17C2470C42"));
    // Operation name and base64 data run together without a separator. Checked apart from the
    // signature, this tells a wrong digest from a wrong assembly of its input.
    EXPECT_EQ(navkripto::Sha3_512Hex("CREATEQWJjZDEyMzQ="),
              QStringLiteral("4317798460962869BC67F07C48EA7E4A3AFA301513CEB87B8EB94ECF92BC220A89C480F87F0860E85E29A3B6C"
                             "0463D4F29712C5AD48104A6486CE839DC2F24CB"));
}

TEST(NavKripto, SignatureOutsideDataSubmissionIsThePartialAuthenticationAlone)
{
    // Local time: the signature takes the UTC digits.
    const auto time = QDateTime::fromString(QStringLiteral("2017-12-30T19:25:45.000+01:00"), Qt::ISODateWithMs);
    // 19:25:45+01:00 is 18:25:45 UTC, so 20171230182545 stands between request id and key, without
    // milliseconds.
    EXPECT_EQ(navkripto::RequestSignature(QStringLiteral("TSTKFT1222564"), time, QStringLiteral("key")),
              navkripto::Sha3_512Hex("TSTKFT122256420171230182545key"));
    EXPECT_EQ(navkripto::RequestTimestamp(time), QStringLiteral("2017-12-30T18:25:45.000Z"));
}

TEST(NavKripto, PasswordHashIsUpperCaseSha512)
{
    EXPECT_EQ(navkripto::PasswordHash(QStringLiteral("abc")),
              QStringLiteral("DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3F"
                             "EEBBD454D4423643CE80E2A9AC94FA54CA49F"));
}

TEST(NavKripto, ExchangeTokenEncryptedByOpensslDecodes)
{
    const QString key = QStringLiteral("7d342N43CYX4U9FG");
    const QByteArray token = "b1aca173-d9e8-4561-9237-0511eed99eaa2P0ZHLXBRI2U";
    QProcess p;
    // The 16 characters of the key are the AES-128 key itself, passed as 32 hex digits. The token
    // is 48 bytes, a multiple of the block size, so the padding is a whole block of 16 that
    // decoding must remove.
    p.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-K"),
                                        QString::fromLatin1(key.toUtf8().toHex()), QStringLiteral("-base64"),
                                        QStringLiteral("-A")});
    p.write(token);
    // openssl reads to the end of its input; without this the wait below would run out.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(10000));
    const QByteArray encoded = p.readAllStandardOutput().trimmed();
    ASSERT_FALSE(encoded.isEmpty());
    EXPECT_EQ(navkripto::DecodeExchangeToken(encoded, key), QString::fromLatin1(token));
    EXPECT_EQ(navkripto::DecodeExchangeToken(navkripto::EncodeExchangeToken(QString::fromLatin1(token), key), key),
              QString::fromLatin1(token));

    // A wrong key of the right length, a short key and text outside the base64 alphabet must
    // throw, not return a garbled token.
    EXPECT_THROW(navkripto::DecodeExchangeToken(encoded, QStringLiteral("XXXXXXXXXXXXXXXX")), Exception);
    EXPECT_THROW(navkripto::DecodeExchangeToken(encoded, QStringLiteral("short")), Exception);
    EXPECT_THROW(navkripto::DecodeExchangeToken("not*base64!", key), Exception);
}

}  // namespace

}  // namespace test_navkripto
