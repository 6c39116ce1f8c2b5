// The CDO message object: its configuration fields by name, and Send and
// SendEMLFile through the SMTP client to the sink.

#include "communication/mail/mscdoobject.h"
#include "communication/mail/universaltervixsmtp.h"

#include "tests/communication/mailservers.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace test_mscdoobject {

using mailtest::TSmtpSink;

namespace {

// ASSERT_TRUE leaves only this function, not the test that called it, and needs a void return
// type. The file is closed when f goes out of scope, so its content is complete by the time the
// caller uses it.
void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(MSCDOObject, ConfigurationFieldsByNameWithoutRegardToCase)
{
    TMSCDOObject o;
    // Both values are there in a new object, before any field is set, and appear again as the
    // first two of the lines below.
    EXPECT_EQ(o.CP_UsingMode(), 2);
    EXPECT_EQ(o.CP_AuthMode(), 1);
    o.SetConfigParams(QStringLiteral("smtpusessl"), true);
    EXPECT_TRUE(o.CP_SmtpSSL());
    // The other spelling must reach the same field: the list below has one smtpusessl line, with
    // the later value.
    o.SetConfigParams(QStringLiteral("SmtpUseSSL"), false);
    EXPECT_FALSE(o.CP_SmtpSSL());
    o.SetCP_SmtpPort(465);
    EXPECT_EQ(o.GetConfigParams(QStringLiteral("SMTPSERVERPORT")).toString(), QStringLiteral("465"));
    EXPECT_EQ(o.ConfigParamLines(), (QStringList{QStringLiteral("sendusing=2"), QStringLiteral("smtpauthenticate=1"),
                                                 QStringLiteral("smtpusessl=False"),
                                                 QStringLiteral("smtpserverport=465")}));
    // Each space is encoded on its own, so the two spaces in "level  1" become %20%20, while the
    // slashes stay.
    EXPECT_EQ(TMSCDOObject::FileUrl(QStringLiteral("/tmp/a b/level  1.html")),
              QStringLiteral("file:///tmp/a%20b/level%20%201.html"));
}

// Each test has its own sink and directory, so the messages counted are those of that test alone.
class MSCDOSend : public ::testing::Test {
protected:
    void SetUp() override { MailTransportOptions().CaFile = TSmtpSink::CaFile(); }
    TSmtpSink FSink{{TSmtpSink::TMode::StartTls, QStringLiteral("robot:jelszo"), false}};
    QTemporaryDir FDir;

    // Uses the same user and password that FSink was built with. A test that needs a wrong login
    // changes it after this call.
    void Configure(TMSCDOObject& o)
    {
        o.SetCP_SmtpServer(QStringLiteral("localhost"));
        o.SetCP_SmtpPort(FSink.Port());
        o.SetCP_SmtpUser(QStringLiteral("robot"));
        o.SetCP_SmtpPwd(QStringLiteral("jelszo"));
        o.SetCP_SmtpSSL(true);
        o.SetCP_SmtpEmail(QStringLiteral("robot@nyomda.hu"));
        o.SetCP_SmtpWinUserName(QStringLiteral("Nyomda Robot"));
    }
};

TEST_F(MSCDOSend, SendTakesTheAttachmentListOfEachSendAndTheInlinePictures)
{
    const QString pdf = FDir.filePath(QStringLiteral("ajanlat.pdf"));
    const QString logo = FDir.filePath(QStringLiteral("logo.png"));
    Write(pdf, "%PDF-1.4 x");
    Write(logo, "\x89PNG\r\n\x1a\nlogo");
    TMSCDOObject o;
    Configure(o);
    o.MailTo = QStringLiteral("a@x.hu,Kiss Béla <kb@x.hu>");
    o.MailBCC = QStringLiteral("r@x.hu");
    o.ReplyTo = QStringLiteral("valasz@nyomda.hu");
    o.MailSubject = QStringLiteral("Ajánlat");
    o.MailHTMLBody = QStringLiteral("<html><body><img src=\"cid:logo\"> Ajánlat</body></html>");
    // The id must match the cid:logo reference in the HTML body above.
    o.AddInlineImage(logo, QStringLiteral("logo"));
    o.SetNotification(QStringLiteral("olvasas@nyomda.hu"));
    o.MailAttachments = QStringList{pdf};
    EXPECT_EQ(o.Send(), S_OK);
    // The same object sends again without the attachment and the notification. If Send kept the
    // list of the earlier send, ajanlat.pdf would turn up in the second message.
    o.MailAttachments.clear();
    o.ClearNotification();
    EXPECT_EQ(o.Send(), S_OK);

    const auto got = FSink.Messages();
    ASSERT_EQ(got.size(), 2);
    // The two addresses in MailTo are separated and the display name is dropped; the BCC address
    // follows as a third recipient.
    EXPECT_EQ(got.at(0).Recipients,
              (QStringList{QStringLiteral("a@x.hu"), QStringLiteral("kb@x.hu"), QStringLiteral("r@x.hu")}));
    EXPECT_EQ(got.at(0).MailFrom, QStringLiteral("robot@nyomda.hu"));
    EXPECT_TRUE(got.at(0).Tls);
    const mailtest::TParsed first = mailtest::Parse(got.at(0).Data);
    EXPECT_EQ(first.AttachmentNames, QStringList{QStringLiteral("ajanlat.pdf")});
    EXPECT_EQ(first.AttachmentData.value(0), QByteArray("%PDF-1.4 x"));
    ASSERT_EQ(first.InlineIds.size(), 1);
    // The id is taken from the message itself, so the test holds even if the picture is not sent
    // under the name logo.
    EXPECT_TRUE(first.Html.contains(QStringLiteral("src=\"") + first.InlineIds.first() + u'"')) << first.Html.toStdString();
    EXPECT_TRUE(first.Header("Reply-To").contains("valasz@nyomda.hu"));
    EXPECT_TRUE(first.Header("Disposition-Notification-To").contains("olvasas@nyomda.hu"));
    EXPECT_TRUE(first.Header("Return-Receipt-To").contains("olvasas@nyomda.hu"));
    // The BCC recipient gets the mail through the envelope, but no header may reveal him to the
    // others.
    EXPECT_FALSE(first.HasBcc);
    const mailtest::TParsed second = mailtest::Parse(got.at(1).Data);
    EXPECT_TRUE(second.AttachmentNames.isEmpty());
    EXPECT_TRUE(second.Header("Disposition-Notification-To").isEmpty());
}

TEST_F(MSCDOSend, LoadedEmlFileIsRemovedAndSentAsItStands)
{
    const QString eml = FDir.filePath(QStringLiteral("level.eml"));
    const QByteArray raw = "From: robot@nyomda.hu\r\nTo: a@x.hu\r\nSubject: EML\r\n\r\nSzia!\r\n";
    Write(eml, raw);
    TMSCDOObject o;
    Configure(o);
    o.LoadEMLFile(eml);
    // The file is gone before the send, so SendEMLFile has to work from what LoadEMLFile read.
    EXPECT_FALSE(QFile::exists(eml));
    o.MailTo = QStringLiteral("a@x.hu");
    EXPECT_EQ(o.SendEMLFile(), S_OK);
    const auto got = FSink.Messages();
    ASSERT_EQ(got.size(), 1);
    // Compared byte by byte: no header may be added and no line ending changed.
    EXPECT_EQ(got.first().Data, raw);
}

TEST_F(MSCDOSend, RefusedLoginRaises)
{
    TMSCDOObject o;
    Configure(o);
    // Must come after Configure, which sets the password the sink accepts.
    o.SetCP_SmtpPwd(QStringLiteral("rossz"));
    o.MailTo = QStringLiteral("a@x.hu");
    o.MailHTMLBody = QStringLiteral("<p>x</p>");
    const auto message = tvxtest::RaisedMessage([&] { o.Send(); });
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("CDO: ")));
    // The error text may reach users and logs, so it must not contain the password.
    EXPECT_FALSE(message->contains(QStringLiteral("rossz")));
    EXPECT_TRUE(FSink.Messages().isEmpty());
}

}  // namespace

}  // namespace test_mscdoobject
