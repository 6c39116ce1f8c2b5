// The mail queue, the automatic log, the developers' log mail, the
// "sqldebug" lines and the close check, on the test server; command-line
// switches and quitting in child runs of this program.

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"

#include "platform/core/exceptions.h"
#include "platform/db/params.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/childtest.h"
#include "tests/support/envscope.h"
#include "tests/support/raised.h"
#include "tests/support/recordingxdgemail.h"
#include "tests/support/businesssuite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace test_tervixcommontools_mail {

using namespace TervixCommonTools;

namespace {

// The log in a folder of its own, captured while the object lives.
class TNaploCapture {
public:
    // The settings are read before the path is set, so the temporary folder is what the log uses
    // from here on. The buffer is switched on last, once the log already points to that folder.
    TNaploCapture()
    {
        TervixNaplo::NaploLezarasa();
        TervixNaplo::NaploBeallitasokBeolvasasa();
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FDir.path();
        TervixNaplo::NaploPufferbeIs(true, true);
    }
    // The log is closed first, while FDir still exists: members are destroyed only after this body
    // has run. The final reading of the settings replaces the temporary path, so later tests do
    // not log into a deleted folder.
    ~TNaploCapture()
    {
        TervixNaplo::NaploLezarasa();
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixNaplo::NaploBeallitasokBeolvasasa();
    }
    // Lines are joined with a plain line feed, so an expected text may span several log lines.
    QString Text() const { return TervixNaplo::NaploMemoriaLista().join(u'\n'); }
    // Gives an empty string when the file cannot be opened. A check that something is absent
    // therefore needs a second check that some known text is present.
    QString FileText() const
    {
        QFile f(TervixNaplo::AktualisNaploFajlNev());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir FDir;
};

class MailQueue : public tvxtest::BusinessSuite {
public:
    // The global option table is released before the base fixture is taken down, while the
    // database set up for the suite is still there.
    static void TearDownTestSuite()
    {
        FreeGlobalOpcioTabla();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // Each test starts with empty mail and autolog tables and no stored options. The global option
    // table object is dropped too, so values held by it from the previous test cannot answer for
    // deleted rows.
    void SetUp() override
    {
        Db().Truncate({QStringLiteral("mailtosend"), QStringLiteral("autolog")});
        Db().Exec("delete from tervixparams");
        FreeGlobalOpcioTabla();
    }
    // AktUserKod is a global, and the start-up test expects it to be -1, so a test that sets it
    // must not leave it changed.
    void TearDown() override { AktUserKod = -1; }

    // Each row comes back as one string with its columns joined by '|'. Ordering by kod makes a
    // comparison check the order of writing as well.
    static QStringList Mails()
    {
        return Db().QueryRows("select cimzett, targy, uzenet from mailtosend order by kod");
    }
};

}  // namespace

TEST_F(MailQueue, OneRowPerAddressInOrderAndNoneForAnEmptyText)
{
    // Comma and semicolon both separate, and blanks around an address are cut. The text splits
    // into five pieces, two of them blank, which leaves three rows.
    EXPECT_TRUE(AddMailToSend(" a@x.hu;b@x.hu,, ,c@x.hu ", "Tárgy", "Szöveg"));
    EXPECT_EQ(Mails(), QStringList({"a@x.hu|Tárgy|Szöveg", "b@x.hu|Tárgy|Szöveg", "c@x.hu|Tárgy|Szöveg"}));
    Db().Truncate({QStringLiteral("mailtosend")});
    // Having nobody to write to counts as success: the result is true and no row is written.
    EXPECT_TRUE(AddMailToSend("", "t", "b"));
    EXPECT_TRUE(AddMailToSend(" ; , ", "t", "b"));
    EXPECT_TRUE(Mails().isEmpty());
}

TEST_F(MailQueue, AFailingRowIsLoggedReportedAndTheOthersStillWritten)
{
    TNaploCapture naplo;
    // The constraint makes the database refuse exactly one address, the middle one, so the test
    // shows that the loop goes on after an error. It is dropped again before the results are
    // checked.
    Db().Exec("alter table mailtosend add constraint ck_teszt_rossz check (cimzett <> 'rossz@x.hu')");
    const bool ok = AddMailToSend("a@x.hu,rossz@x.hu,c@x.hu", "t", "b");
    Db().Exec("alter table mailtosend drop constraint ck_teszt_rossz");
    // False means that at least one row failed, not that nothing was queued: two of the three rows
    // are in the table.
    EXPECT_FALSE(ok);
    EXPECT_EQ(Mails(), QStringList({"a@x.hu|t|b", "c@x.hu|t|b"}));
    EXPECT_TRUE(naplo.Text().contains("Tervix email (rossz@x.hu)bejegyzési hiba: ")) << naplo.Text().toStdString();

    // With the table gone the failure is no longer tied to one address, and the logged text has no
    // address in it. The earlier message has the address in brackets in the middle, so it cannot
    // satisfy this second check by accident.
    Db().Exec("alter table mailtosend rename to mailtosend_el");
    const bool ok2 = AddMailToSend("a@x.hu", "t", "b");
    Db().Exec("alter table mailtosend_el rename to mailtosend");
    EXPECT_FALSE(ok2);
    EXPECT_TRUE(naplo.Text().contains("Tervix email bejegyzési hiba: ")) << naplo.Text().toStdString();
}

TEST_F(MailQueue, AutologRowsAndAFailureIsReportedNotRaised)
{
    // Only AutologBeirasAktUser and TerhelesAllapotNaplo take the user from this global, hence 42
    // in their rows. AutologBeiras gets its user as the last argument, 5 in the first row.
    // TerhelesAllapotNaplo writes type 1.
    AktUserKod = 42;
    EXPECT_TRUE(AutologBeiras(7, 100, 3, 5));
    AutologBeirasAktUser(8, 101, 4);
    EXPECT_TRUE(TerhelesAllapotNaplo(102, 9));
    EXPECT_EQ(Db().QueryRows("select tipus, kod, allapot, userkod from autolog order by id"),
              QStringList({"7|100|3|5", "8|101|4|42", "1|102|9|42"}));

    TNaploCapture naplo;
    // Without a global connection every write must fail. AutologBeiras turns that into a log line
    // and false, while AutologBeirasAktUser lets the exception out, so its callers have to be
    // ready for one. The connection is put back before the checks.
    UseGlobalConnection(nullptr);
    // Starts as true so that the false expected below can only come from the call.
    bool ok = true;
    EXPECT_NO_THROW(ok = AutologBeiras(1, 1, 1, 1));
    EXPECT_ANY_THROW(AutologBeirasAktUser(1, 1, 1));
    UseGlobalConnection(Conn());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(naplo.Text().contains("Autolog bejegyzési hiba: "));
    EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "3");
}

TEST_F(MailQueue, DevelopersMailOnlyToConfiguredAddressesWithTheCappedLog)
{
    TNaploCapture naplo;
    TervixNaplo::Naploz("első sor");
    EXPECT_FALSE(LevelAFejlesztoknekSzoveg("t", "b"));
    EXPECT_FALSE(LevelAFejlesztoknek("Próba"));
    EXPECT_TRUE(Mails().isEmpty()) << "no address set: nothing is sent";

    // The option holds a comma separated list. The plain text form writes a row for each address
    // in it.
    GlobalOpcioTabla()->WriteOption(FejlesztoiEmailCimekOpcio, "dev1@x.hu, dev2@x.hu");
    EXPECT_TRUE(LevelAFejlesztoknekSzoveg("t", "b"));
    EXPECT_EQ(Mails(), QStringList({"dev1@x.hu|t|b", "dev2@x.hu|t|b"}));
    Db().Truncate({QStringLiteral("mailtosend")});

    EXPECT_TRUE(LevelAFejlesztoknek("Próba"));
    // The form that sends the log goes to the first configured address only, so one row is
    // expected although two addresses are set.
    const QStringList row = Db().QueryRows("select cimzett, targy from mailtosend");
    EXPECT_EQ(row, QStringList({"dev1@x.hu|Próba"}));
    QString body = Db().QueryValue("select uzenet from mailtosend");
    // The mail starts with the reason and a heading, then comes the log. The log is taken after
    // the line announcing the sending was written, so that line closes the body, followed by three
    // dots. The " - kész." line is logged later and is seen only in the captured log.
    EXPECT_TRUE(body.startsWith("Próba\r\r\rA napló:\r\r")) << body.left(40).toStdString();
    EXPECT_TRUE(body.contains("első sor"));
    EXPECT_TRUE(body.contains("Levél küldése a fejlesztőknek. Oka: Próba"));
    EXPECT_TRUE(body.endsWith("Oka: Próba\r\n...")) << body.right(60).toStdString();
    EXPECT_TRUE(naplo.Text().contains(" - kész."));

    // A long log: only its newest part goes.
    Db().Truncate({QStringLiteral("mailtosend")});
    // 700 lines of 999 characters give 699300 characters even without line ends. The size check
    // below needs this to exceed FejlesztoiNaploMaxMeret, so a larger limit would call for more
    // lines here.
    const QString line = QString(999, u'x');
    for (int i = 0; i < 700; ++i)
        TervixNaplo::Naploz(line);
    TervixNaplo::Naploz("utolsó sor");
    EXPECT_TRUE(LevelAFejlesztoknek("Hosszú"));
    body = Db().QueryValue("select uzenet from mailtosend");
    // The limit applies to the log part. The reason, the heading and the closing dots come on top
    // of it, which is why the body may be over the limit by up to 100 characters.
    EXPECT_LE(body.size(), FejlesztoiNaploMaxMeret + 100);
    EXPECT_GT(body.size(), FejlesztoiNaploMaxMeret);
    // The cut is made at the old end: the line logged last survives and the one logged at the
    // start of the test is gone.
    EXPECT_TRUE(body.contains("utolsó sor"));
    EXPECT_FALSE(body.contains("első sor"));
}

// --- "sqldebug" and the secrets of the installation record ---------------------------

TEST_F(MailQueue, DISABLED_SqlDebugChild)
{
    // This body runs in the child process that SqlDebugLinesOnlyWithTheSwitchAndSecretsMasked
    // starts with -SQLDEBUG. The DISABLED_ prefix keeps it out of a normal run, where the switch
    // is missing and the expected lines would not appear.
    Inicializacio();
    TNaploCapture naplo;
    // These two values are in the installation record, while the jelszo value further down is not.
    // As all three must be masked, comparing with the record alone would not be enough.
    Nyomda.oauth.ClientSecret = "ClientSecret-7f3a9c";
    Nyomda.oauth.CurrentToken = "Token-b81e44";
    TForm owner;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        &owner, "select :kod::int as kod, :nev::text as nev, :ures::int as ures, :client_secret::text as s, "
                ":access_token::text as t, :jelszo::text as j"));
    q->setObjectName("qProba");
    q->ParamByName("kod")->SetAsInteger(12);
    q->ParamByName("nev")->SetAsString("Nyomda Kft.");
    // The type is set before the value is cleared, so the log can show ures as an ftInteger with
    // NULL.
    q->ParamByName("ures")->SetDataType(ftInteger);
    q->ParamByName("ures")->Clear();
    q->ParamByName("client_secret")->SetAsString(Nyomda.oauth.ClientSecret);
    q->ParamByName("access_token")->SetAsString(Nyomda.oauth.CurrentToken);
    q->ParamByName("jelszo")->SetAsString("titok123");
    // Opened twice on purpose: the block has to be logged at each opening, so the expected text is
    // counted as 2.
    q->Open();
    // Masking concerns the log only. The query sends the parameter back as a column, which proves
    // that the server received the real value.
    EXPECT_EQ(q->FieldByName("s")->AsString(), Nyomda.oauth.ClientSecret) << "the server still gets the value";
    q->Close();
    q->Open();
    // No owner, no name and no parameters: the heading and the Params part are then left out and
    // the block begins with SQL.
    std::unique_ptr<TTervixQuery> plain(CreateTervixQuery(nullptr, "select 1"));
    plain->Open();

    const QString text = naplo.Text();
    // The heading is the owner's class and the name of the query. The parameters follow in the
    // order in which they occur in the statement, each with its type.
    const QString expected = QStringLiteral(
        "TForm.qProba\nParams:\n  kod [ftInteger] = 12\n  nev [ftString] = Nyomda Kft.\n"
        "  ures [ftInteger] = NULL\n  client_secret [ftString] = ***\n  access_token [ftString] = ***\n"
        "  jelszo [ftString] = ***\nSQL:\n") + q->SQL()->Text() + QStringLiteral("\n- -");
    EXPECT_EQ(text.count(expected), 2) << text.toStdString();
    EXPECT_TRUE(text.contains("\nSQL:\nselect 1\n- -")) << "a query without name and parameters";

    // Neither the log file nor the developers' log mail carries the secrets.
    GlobalOpcioTabla()->WriteOption(FejlesztoiEmailCimekOpcio, "dev1@x.hu");
    EXPECT_TRUE(LevelAFejlesztoknek("Titkok"));
    const QString body = Db().QueryValue("select uzenet from mailtosend order by kod desc limit 1");
    // The same checks run on the memory buffer, the log file and the mail body. The first one
    // shows that the query was really logged there, without which the three absence checks would
    // pass on an empty text.
    for (const QString& all : {text, naplo.FileText(), body}) {
        EXPECT_TRUE(all.contains("TForm.qProba"));
        EXPECT_FALSE(all.contains(Nyomda.oauth.ClientSecret));
        EXPECT_FALSE(all.contains(Nyomda.oauth.CurrentToken));
        EXPECT_FALSE(all.contains("titok123"));
    }
    Nyomda = TNyomda();
    Finalizacio();
}

TEST_F(MailQueue, SqlDebugLinesOnlyWithTheSwitchAndSecretsMasked)
{
    {
        // This process has no -SQLDEBUG switch, so opening a query made by the same function must
        // leave no SQL block in the log.
        Inicializacio();
        TNaploCapture naplo;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select 1"));
        q->Open();
        EXPECT_FALSE(naplo.Text().contains("SQL:")) << "no switch: nothing";
        Finalizacio();
    }
    const tvxtest::TChildResult r =
        tvxtest::TChildTest("MailQueue.DISABLED_SqlDebugChild").Args({"-SQLDEBUG"}).Run();
    EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
}

// --- Mail hand-off through the mail client -------------------------------------------

TEST_F(MailQueue, MailObjectTakesTheFileOverTheListAndTheLocalSettingsWhenAsked)
{
    QTemporaryDir home;
    // The configuration folder is an empty temporary one, so a locals.ini of the person running
    // the tests cannot change the result.
    tvxtest::TEnvScope xdg("XDG_CONFIG_HOME", home.path());
    GlobalOpcioTabla()->WriteBool("Tervix.MAPI.UseSMTPPrefix", true);
    GlobalOpcioTabla()->WriteBool("Tervix.MAPI.UseParentWindowHandle", false);
    GlobalOpcioTabla()->WriteBool("Tervix.MAPI.UseSecretCharToPreserveBody", true);
    const QStringList to{"a@x.hu", "CC: b@x.hu"}, list{"/tmp/egy.pdf", "/tmp/ketto.pdf"};
    {
        TNaploCapture naplo;
        // The attachments need not exist to build the object. A missing file is reported at
        // sending, as the SendEx test shows.
        std::unique_ptr<TTervixKXMAPIMail> m(
            MAPILevelObjektum(nullptr, "iroda@x.hu", "Tárgy", "", &to, "/tmp/fajl.pdf", &list));
        // Recipients are joined with semicolons and the "CC: " prefix stays part of the entry.
        EXPECT_EQ(m->Recipients(), "a@x.hu;CC: b@x.hu");
        ASSERT_EQ(m->AttachmentCount(), 1) << "the file, not the list";
        EXPECT_EQ(m->Attachments(0).DescriptiveName, "fajl.pdf");
        EXPECT_TRUE(m->UseSMTPPrefix());
        EXPECT_FALSE(m->UseParentWindowHandle());
        // The body is a single non-breaking space, put there because the body was empty and the
        // UseSecretCharToPreserveBody option is on.
        EXPECT_EQ(m->Body(), QString(QChar(0x00A0))) << "an empty body keeps the attachments";
        EXPECT_FALSE(m->ShowDebugLog());
        const QString text = naplo.Text();
        for (const char* line : {"KXMAPIMail objektum létrehozása.", "Lokális beállítások szerint: nem",
                                 "SMTP prefix: igen", "Szülő ablak használata: nem", "A szöveg helyett legyen melléklet."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
        // A path of blanks counts as no file, so the two entries of the list are attached. A body
        // that has text is left as it is.
        std::unique_ptr<TTervixKXMAPIMail> m2(MAPILevelObjektum(nullptr, "", "t", "b", nullptr, "  ", &list));
        EXPECT_EQ(m2->AttachmentCount(), 2);
        EXPECT_EQ(m2->Body(), "b");
    }
    // The local file decides once it says so, whatever the options hold.
    QDir().mkpath(home.path() + "/Tervix4");
    QFile ini(home.path() + "/Tervix4/locals.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The file sets only two keys and leaves out the SMTP prefix and the secret character, both of
    // which are on among the options.
    ini.write("[MAPI]\nTervix.MAPI.UseLocalSettings=1\nTervix.MAPI.UseParentWindowHandle=1\n");
    ini.close();
    bool useLocal = false;
    TMAPIBeallitas fromOptions, fromLocal;
    // Both sets are filled even when the local one is in force, so fromOptions still shows the
    // stored prefix setting.
    MAPIBeallitasok(useLocal, fromOptions, fromLocal);
    EXPECT_TRUE(useLocal);
    EXPECT_TRUE(fromOptions.UseSMTPPrefix);
    std::unique_ptr<TTervixKXMAPIMail> m(MAPILevelObjektum(nullptr, "", "t", "", nullptr, "", nullptr));
    // A key missing from the local file counts as off and does not fall back to the option. The
    // prefix is therefore off here, and the empty body stays empty.
    EXPECT_FALSE(m->UseSMTPPrefix());
    EXPECT_TRUE(m->UseParentWindowHandle());
    EXPECT_TRUE(m->Body().isEmpty());
}

TEST_F(MailQueue, LoggedHandOffWithTheRobotCopyAndTheRealOutcome)
{
    QTemporaryDir home;
    tvxtest::TEnvScope xdg("XDG_CONFIG_HOME", home.path());
    QTemporaryDir dir;
    const QString file = dir.filePath("szamla.pdf");
    QFile f(file);
    // Opening for writing and closing creates an empty file, which is enough, as the attachment
    // only has to exist.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The copy to the robot address needs these two values and also the true argument of the call.
    // The second call passes false and gets no copy although the record is unchanged.
    Nyomda.LegyenRobotEmail = true;
    Nyomda.RobotEmail = "robot@nyomda.hu";
    const QStringList extra{"BCC: konyveles@nyomda.hu"};
    {
        tvxtest::TRecordingXdgEmail client;
        TNaploCapture naplo;
        EXPECT_EQ(TervixUtils::MAPILevelKuldesNaplozva("Számla", "Mellékelve.", file, "iroda@nyomda.hu", "Kiss Péter",
                                          "kiss@partner.hu", true, &extra, nullptr),
                  0);
        // The sender address and the name of the recipient do not reach the mail client. The name
        // appears only in the log.
        EXPECT_EQ(client.Arguments(),
                  QStringList({"--utf8", "--bcc", "konyveles@nyomda.hu", "--cc",
                               "\"Nekem is - TervixPRO.MailBot\" <robot@nyomda.hu>", "--subject", "Számla", "--body",
                               "Mellékelve.", "--attach", file, "kiss@partner.hu"}));
        const QString text = naplo.Text();
        for (const char* line : {"MAPI alapú levél küldés.", "Címzett név: Kiss Péter", "Küldés kezdete.",
                                 "MAPI küldés inicializálása.", "Küldés vége.", "Tervix MAPI levél küldés vége.",
                                 "Sikeres küldés: 0"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    }
    {
        // The client ends with code 1 here. The caller gets -1, and the client's own code is seen
        // only in the text of the dialog.
        tvxtest::TRecordingXdgEmail refusing(1);
        TNaploCapture naplo;
        TDialogScript answers;
        answers.Expect("Levél küldési hiba. A hibaüzenet:\nMAPI hiba történt. A hibakód: 1\n"
                       "Küldési MAPI napló az alábbi:\n\nMAPI küldés inicializálása.",
                       "OK");
        EXPECT_EQ(TervixUtils::MAPILevelKuldesNaplozva("Számla", "", file, "", "", "kiss@partner.hu", false, nullptr, nullptr), -1);
        EXPECT_TRUE(answers.Ok()) << answers.Report().toStdString();
        const QStringList args = refusing.Arguments();
        EXPECT_FALSE(args.join(u' ').contains("robot")) << "no copy asked";
        const QString text = naplo.Text();
        EXPECT_TRUE(text.contains("Sikertelen küldés: -1"));
        EXPECT_FALSE(text.contains("Sikeres küldés"));
        // The closing line is written only after a successful hand-off, so its absence in a log
        // marks a failed one.
        EXPECT_FALSE(text.contains("Tervix MAPI levél küldés vége."));
    }
    Nyomda = TNyomda();
}

TEST(TervixKXMAPIMail, SendExRaisesOneErrorWithTheCauseAndOnRequestTheLog)
{
    TTervixKXMAPIMail m;
    m.AddAttachment("/nincs/level.pdf");
    const QString cause =
        "A levélhez mellékelt fájl (\"/nincs/level.pdf\") érvénytelen, nem létezik vagy nem elérhető!";
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.SendEx(nullptr); }), "Levél küldési hiba. A hibaüzenet:\r" + cause);
    // With this flag the send log is appended after the cause; without it the message ends with
    // the cause.
    m.SetShowDebugLog(true);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.SendEx(nullptr); }),
              "Levél küldési hiba. A hibaüzenet:\r" + cause + "\rKüldési MAPI napló az alábbi:\r" + m.DebugLog());
    // After a failed sending the same object can be used again once the bad attachment is removed.
    m.ClearAttachments();
    tvxtest::TRecordingXdgEmail client;
    EXPECT_NO_THROW(m.SendEx(nullptr));
}

// --- Closing a window while the application quits ---------------------------------

TEST(AblakBezaras, DISABLED_QuitChild)
{
    // Runs in a child process, because it starts the event loop and quits the application.
    Inicializacio();
    TForm cancelled, ok;
    cancelled.setObjectName("frmMegse");
    cancelled.SetModalResult(mrCancel);
    ok.SetModalResult(mrOk);
    EXPECT_FALSE(AblakBezarasVizsgalat(&cancelled)) << "not quitting yet";
    // Both start with the opposite of the expected value, so the test also fails if the
    // aboutToQuit handler never runs.
    bool duringQuit = false, okDuringQuit = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
        duringQuit = AblakBezarasVizsgalat(&cancelled);
        okDuringQuit = AblakBezarasVizsgalat(&ok);
    });
    // The timer fires only when the event loop is running. Calling quit directly before exec would
    // have no effect and the loop would not end.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(duringQuit);
    EXPECT_FALSE(okDuringQuit);
    // A null form gives false even now, after the quit.
    EXPECT_FALSE(AblakBezarasVizsgalat(nullptr));
}

TEST(AblakBezaras, TrueOnlyWhileQuittingWithACancelledForm)
{
    const tvxtest::TChildResult r = tvxtest::TChildTest("AblakBezaras.DISABLED_QuitChild").Run();
    EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
}

}  // namespace test_tervixcommontools_mail
