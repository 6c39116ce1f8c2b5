// The mail hand-off object against a recording xdg-email on PATH: the
// argument list by recipient class, the log, the flags and the result codes.

#include "base/kxmapimailtools.h"

#include "platform/core/exceptions.h"
#include "tests/support/envscope.h"
#include "tests/support/raised.h"
#include "tests/support/recordingxdgemail.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_kxmapimailtools {

using tvxtest::TRecordingXdgEmail;

namespace {

// The log ends its lines with CR LF, but split takes a single character, so each pair is first
// folded into one CR. Blank lines are dropped, so an index into the result counts only lines with
// text.
QStringList LogLines(const TKXMAPIObject& m)
{
    QString log = m.DebugLog();
    log.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    return log.split(u'\r', Qt::SkipEmptyParts);
}

}  // namespace

// Sends one message with a To, a Cc and a Bcc recipient and checks both what the client received
// and what was logged. The two differ on purpose: the SMTP: type appears in the log but not in the
// arguments.
TEST(KXMAPIObject, RecipientsByClassReachTheMailClientWithoutTheSMTPTypeAndWithTheirNames)
{
    TRecordingXdgEmail client;
    QTemporaryDir dir;
    const QString file = dir.filePath("ajanlat.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();

    TKXMAPIObject m;
    // The result code is -1 until a Send has run, which keeps it apart from 0 for success.
    EXPECT_EQ(m.ResultCode(), -1);
    m.SetSubject("Árajánlat");
    m.SetBody("Tisztelt Partner!\nMellékelve.");
    m.SetSenderAddress("iroda@nyomda.hu");
    m.SetUseSMTPPrefix(true);
    // Semicolons and line breaks both separate entries, and the empty ones from ";;" and the
    // trailing blanks must not count, so three remain. The comma inside the quoted name must not
    // split it. Class prefixes come in either case, and an entry without one is a plain To
    // recipient.
    m.SetRecipients(" a@x.hu; CC: Kiss Péter <kiss@y.hu>\nbcc:\"Nagy, Anna\" <smtp:nagy@z.hu>;;  ");
    m.AddAttachment(file);
    EXPECT_EQ(m.Attachments(0).DescriptiveName, "ajanlat.pdf");
    ASSERT_TRUE(m.Send(nullptr)) << m.DebugLog().toStdString();
    EXPECT_EQ(m.ResultCode(), 0);
    // The To address comes last, without an option in front of it. It was given without a name, so
    // it stays bare, while named recipients get a quoted name and the address in angle brackets.
    EXPECT_EQ(client.Arguments(),
              QStringList({"--utf8", "--cc", "\"Kiss Péter\" <kiss@y.hu>", "--bcc", "\"Nagy, Anna\" <nagy@z.hu>",
                           "--subject", "Árajánlat", "--body", "Tisztelt Partner!\nMellékelve.", "--attach", file,
                           "a@x.hu"}));

    const QStringList log = LogLines(m);
    // The first 14 entries run from the start of the send to the heading of the second recipient,
    // which pins the order of the stages.
    const QStringList head = log.mid(0, 14);
    EXPECT_EQ(head, QStringList({"MAPI küldés inicializálása.", "Mellékletek ellenőrzése.",
                                 "1.) \"" + file + "\"", "Üzenet törzs inicializálása.", "Tárgy beállítása.",
                                 "Üzenet beállítása.", "Küldő beállítása.", "Címzettek beállítása.",
                                 "Címzettek száma: 3", "1). \"a@x.hu\"", "Előtéttel: SMTP:a@x.hu",
                                 "Név: a@x.hu", "Email: SMTP:a@x.hu", "2). \"CC: Kiss Péter <kiss@y.hu>\""}));
    EXPECT_TRUE(log.contains("Email: smtp:nagy@z.hu")) << "no second prefix";
    EXPECT_TRUE(log.contains("Opciók: 9")) << "a modal dialog";
    // The raw log is searched here because the leading CR LF ties each text to the start of a line
    // and shows that the lines follow each other directly.
    EXPECT_TRUE(m.DebugLog().contains("\r\nNév: Kiss Péter\r\nEmail: SMTP:kiss@y.hu"));
    EXPECT_TRUE(m.DebugLog().contains("\r\nAzonnali küldés: nem\r\nNem modális ablakban: nem"));
    EXPECT_TRUE(log.last().endsWith("> Eredmény kód: 0")) << log.last().toStdString();
}

TEST(KXMAPIObject, NameAsAddressEmptyNamesAndNoRecipients)
{
    TRecordingXdgEmail client;
    TKXMAPIObject m;
    // With this option the formatted name and address together become the name and the address
    // stays empty, which is logged but does not stop the send.
    m.SetUseRecipNameAsEmail(true);
    m.SetRecipients("Kiss Péter <kiss@y.hu>");
    ASSERT_TRUE(m.Send(nullptr));
    EXPECT_EQ(client.Arguments(), QStringList({"--utf8", "\"Kiss Péter\" <kiss@y.hu>"}));
    EXPECT_TRUE(m.DebugLog().contains("\r\nNév: \"Kiss Péter\" <kiss@y.hu>\r\nÜres email cím!"));

    TKXMAPIObject bare;
    bare.SetRecipNamesCanBeEmpty(true);
    bare.SetRecipients("a@x.hu");
    ASSERT_TRUE(bare.Send(nullptr));
    // No SMTP: type shows up for this object, since the prefix option was set only on the one in
    // the test above.
    EXPECT_EQ(client.Arguments(), QStringList({"--utf8", "a@x.hu"}));
    EXPECT_TRUE(bare.DebugLog().contains("\r\nÜres név!\r\nEmail: a@x.hu"));

    TKXMAPIObject none;
    ASSERT_TRUE(none.Send(nullptr));
    EXPECT_EQ(client.Arguments(), QStringList({"--utf8"})) << "the user adds the recipients in the client";
    EXPECT_TRUE(none.DebugLog().contains("Címzettek száma: 0"));
}

TEST(KXMAPIObject, FlagsOfInstantModalAndModelessSending)
{
    TRecordingXdgEmail client;
    struct Case { bool instant, session, modeless; const char* flags; };
    // The logged value is a sum of flags: 1 is in each row, a new session adds 2, a modal dialog
    // adds 8 and a modeless one 4. So 9 is 1 + 8 and 5 is 1 + 4.
    const Case cases[] = {
        {true, false, false, "Opciók: 1"}, {true, true, false, "Opciók: 3"},
        {false, false, false, "Opciók: 9"}, {false, false, true, "Opciók: 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // A new object per case keeps the log of one case from satisfying the check of another.
        TKXMAPIObject m;
        m.SetInstantSending(c.instant);
        m.SetUseMAPINewSession(c.session);
        m.SetUseModelessWindow(c.modeless);
        ASSERT_TRUE(m.Send(nullptr));
        EXPECT_TRUE(LogLines(m).contains(c.flags)) << m.DebugLog().toStdString();
    }
}

TEST(KXMAPIObject, ResultCodesOfRefusalMissingAttachmentAndMissingClient)
{
    {
        // The 4 given to the recorder is expected back as the result code.
        TRecordingXdgEmail refusing(4);
        TKXMAPIObject m;
        m.SetRecipients("a@x.hu");
        EXPECT_FALSE(m.Send(nullptr)) << "refused: no exception";
        EXPECT_EQ(m.ResultCode(), 4);
        EXPECT_TRUE(m.DebugLog().endsWith("> Eredmény kód: 4"));

        m.AddAttachment("/nincs/ilyen/fajl.pdf");
        // The first Send already ran the client, so the record is cleared before Ran can tell
        // whether the second one did.
        refusing.Reset();
        EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Send(nullptr); }),
                  QString("A levélhez mellékelt fájl (\"/nincs/ilyen/fajl.pdf\") érvénytelen, nem létezik vagy nem "
                          "elérhető!"));
        // The earlier 4 is gone: a missing attachment raises before the client is started and
        // leaves the code at -1.
        EXPECT_EQ(m.ResultCode(), -1);
        EXPECT_FALSE(refusing.Ran());
    }
    QTemporaryDir empty;
    // With only an empty folder on PATH no mail client can be found.
    tvxtest::TEnvScope path("PATH", empty.path());
    TKXMAPIObject m;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Send(nullptr); }), QString("MAPI DLL betöltési hiba."));
    EXPECT_EQ(m.ResultCode(), 2);
    m.SetUseBuiltInMAPIFunctions(true);
    // With the built-in functions chosen the same lack gives false and code 1, where the default
    // raises and gives 2.
    EXPECT_FALSE(m.Send(nullptr));
    EXPECT_EQ(m.ResultCode(), 1);
}

}  // namespace test_kxmapimailtools
