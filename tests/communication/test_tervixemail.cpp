// The composer: filling it from a recipient text, the recipient text it
// sends with the robot copy and the copy to oneself, style inlining, the
// window pool, dropped files, the user's choices, and the two send paths
// (the mail service against a local sink, the desktop mail program).
#include "communication/mail/tervixemail.h"
#include "hooks/kommunikaciohooks.h"

#include "communication/kommunikacioinit.h"
#include "communication/mail/universaltervixsmtp.h"
#include "framework/tervixcommontools.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "framework/tervixopciotabla.h"
#include "tests/communication/mailformsfixture.h"
#include "tests/communication/mailservers.h"
#include "tests/support/recordingxdgemail.h"
#include "ui/framenagyhtmleditor.h"
#include "ui/tervix_univerzalis_draganddrop.h"
#include "ui/tervixqrprevform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace test_tervixemail {

namespace {

// Tests the mail composer from the text it is filled with to the mail it hands over, and begins
// with this helper, which walks a data set from its first row and returns the chosen fields of
// each row as one string. The grids of recipients and attachments are data sets, so most checks
// compare them in this form; the walk moves the cursor. ComposerTest gives each test a new form
// and reset installation and user settings. ComposerSendTest adds a company mail server that is a
// local sink. Options that Show loads from the user's settings have to be set on the form after
// Show.
QStringList Rows(TDataSet* ds, const QStringList& fields)
{
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList values;
        for (const QString& f : fields)
            values << ds->FieldByName(f)->AsString();
        out << values.join(u'|');
    }
    return out;
}

class ComposerTest : public mailtest::MailDb {
protected:
    // The global installation and user settings are reset before the form is created, so no choice
    // from an earlier test can reach it.
    void SetUp() override
    {
        Login(2, QStringLiteral("p.kiss@nyomda.hu"));
        TervixCommonTools::Nyomda = TervixCommonTools::TNyomda();
        TervixCommonTools::UserParams = TervixCommonTools::TUserParams();
        form.reset(CreateForm<TTervixEmailForm>(nullptr));
    }
    // The form goes first, while the database fixture it works with is still in place.
    void TearDown() override
    {
        form.reset();
        TervixCommonTools::Nyomda = TervixCommonTools::TNyomda();
        MailDb::TearDown();
    }
    std::unique_ptr<TTervixEmailForm, TFormDeleter> form;
};

TEST_F(ComposerTest, RecipientTextFillsTheGridByKind)
{
    // Covers each kind of prefix in mixed letter case, plus an entry without one, which becomes a
    // TO row. The attachment list is split by lines and its empty line is skipped.
    form->InitForm("<p>x</p>", "TSK", 7, 10, false, "Tárgy",
                   "TO: \"Tóth Anna\" <anna.toth@alfa.hu>; cc: iroda@beta.hu; BCC: Titkos <t@beta.hu>; szabad@x.hu",
                   "/tmp/a.pdf\r\n\r\n/tmp/b.pdf");
    // The rows are grouped as TO, CC, BCC and not in the order of the text: the unprefixed last
    // entry moves up to second place.
    EXPECT_EQ(Rows(form->mdCimzettek, {"to", "nev"}),
              QStringList({"TO|\"Tóth Anna\" <anna.toth@alfa.hu>", "TO|szabad@x.hu", "CC|iroda@beta.hu",
                           "BCC|Titkos <t@beta.hu>"}));
    EXPECT_EQ(Rows(form->mdCsatolmany, {"url"}), QStringList({"/tmp/a.pdf", "/tmp/b.pdf"}));
    EXPECT_EQ(form->teTargy->text(), "Tárgy");
    // The partner's addresses are offered, sorted.
    QStringList items;
    // The offers depend on the partner given to InitForm: 10 yields these three, while -1 further
    // down yields none.
    for (int i = 0; i < form->gcCimzett->count(); ++i)
        items << form->gcCimzett->itemText(i);
    EXPECT_EQ(items, QStringList({" \"Alfa Kft.\" <info@alfa.hu>", " \"Alfa Kft.\" <szamla@alfa.hu>",
                                  " \"Tóth Anna\" <anna.toth@alfa.hu>"}));

    // An empty text leaves one empty "TO" row open for typing; a reused window starts afresh.
    form->InitForm(QString(), QString(), 0, -1, false, QString(), QString(), QString());
    EXPECT_EQ(form->mdCimzettek->State(), dsInsert);
    EXPECT_EQ(form->mdCimzettek->FieldByName("to")->AsString(), "TO");
    EXPECT_TRUE(form->mdCsatolmany->IsEmpty());
    EXPECT_EQ(form->gcCimzett->count(), 0);
    // The named field decides: a row whose nev is empty counts as empty even though its kind is
    // already filled in.
    TervixEmail::PostOrDiscard(form->mdCimzettek, "nev");   // an empty row is discarded, not posted
    EXPECT_TRUE(form->mdCimzettek->IsEmpty());
}

TEST_F(ComposerTest, TypedEntriesAndTheRowButtons)
{
    // InitForm leaves one open empty row, so the first typed address goes into that row and needs
    // no click on the add button beforehand.
    form->InitForm(QString(), "TSK", 1, -1, false, QString(), QString(), QString());
    form->gcCimzett->setEditText("elso@x.hu");
    form->b_addClick();
    // Index 1 is the CC kind; it applies to the row now being typed.
    form->gcTo->setCurrentIndex(1);
    form->gcCimzett->setEditText("masodik@x.hu");
    form->b_addClick();   // a third row, left empty
    form->b_addClick();   // the empty one is discarded before the next is added
    TervixEmail::PostOrDiscard(form->mdCimzettek, "nev");
    EXPECT_EQ(Rows(form->mdCimzettek, {"to", "nev"}), QStringList({"TO|elso@x.hu", "CC|masodik@x.hu"}));
    // The delete button removes the current row, so the cursor is placed on the first one.
    form->mdCimzettek->First();
    form->cxButton3Click();
    EXPECT_EQ(Rows(form->mdCimzettek, {"to", "nev"}), QStringList({"CC|masodik@x.hu"}));
}

TEST_F(ComposerTest, RobotCopyAndCopyToOneself)
{
    // Each case gives the caller's wish for a robot copy, the installation's setting and robot
    // address, the tick for a copy to oneself, and the recipient text before and after.
    struct Case {
        const char* name;
        bool addRobot, legyenRobot;
        const char* robot;
        bool nekemIs;
        const char* recipients;
        const char* expected;
    } cases[] = {
        {"plain", false, true, "robot@nyomda.hu", false, "TO: a@x.hu", "TO: a@x.hu"},
        {"robot asked and wanted", true, true, "robot@nyomda.hu", false, "TO: a@x.hu; CC: b@x.hu",
         "TO: a@x.hu; CC: b@x.hu; CC: \"Nekem is - TervixPRO.MailBot\" <robot@nyomda.hu>"},
        {"robot not wanted by the installation", true, false, "robot@nyomda.hu", false, "TO: a@x.hu", "TO: a@x.hu"},
        {"no robot address", true, true, "", false, "TO: a@x.hu", "TO: a@x.hu"},
        {"copy to oneself", false, false, "", true, "TO: a@x.hu", "TO: a@x.hu; BCC: p.kiss@nyomda.hu"},
        {"own address already there", false, false, "", true, "CC: p.kiss@nyomda.hu",
         "CC: p.kiss@nyomda.hu"},
        {"the check is case-sensitive", false, false, "", true, "CC: P.Kiss@nyomda.hu",
         "CC: P.Kiss@nyomda.hu; BCC: p.kiss@nyomda.hu"},
        {"both", true, true, "robot@nyomda.hu", true, "TO: a@x.hu",
         "TO: a@x.hu; CC: \"Nekem is - TervixPRO.MailBot\" <robot@nyomda.hu>; BCC: p.kiss@nyomda.hu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The robot copy needs three things at once: the caller asks for it, the installation
        // wants it, and its address is not empty.
        TervixCommonTools::Nyomda.LegyenRobotEmail = c.legyenRobot;
        TervixCommonTools::Nyomda.RobotEmail = QString::fromUtf8(c.robot);
        form->InitForm(QString(), "TSK", 1, -1, c.addRobot, QString(), QString::fromUtf8(c.recipients), QString());
        // Ticked after InitForm and without showing the form, so no stored user choice gets in
        // between.
        form->cbNekemis->setChecked(c.nekemIs);
        // The additions come at the end, the robot as CC and then one's own address as BCC. An own
        // address already present in any kind is not repeated, but only when the spelling matches
        // to the letter.
        EXPECT_EQ(form->CimzettSzoveg(), QString::fromUtf8(c.expected));
    }
}

TEST_F(ComposerTest, StyleRulesMovedIntoTheTags)
{
    // The style block mixes line endings, spacing and letter case, and its last rule names a class
    // without an element. The block itself stays in the output, and the declarations are copied
    // into the tags without spaces.
    const QString head = "<html><head><STYLE type=\"text/css\">\r\n p { color: red; }\r\n"
                         " td.szam {text-align:right}\n.x{a:b}</style></head><body>";
    struct Case {
        const char* name;
        QString in, out;
    } cases[] = {
        {"no style block", "<p>a</p>", "<p>a</p>"},
        {"element rule on a tag without class",
         head + "<p>a</p><p class=\"k\">b</p><P style=\"margin:0\">c</P><pre>d</pre>",
         head + "<p style=\"color:red;\">a</p><p class=\"k\">b</p><P style=\"color:red;margin:0\">c</P>"
                "<pre style=\"color:red;\">d</pre>"},
        {"class rule only on that class", head + "<td>1</td><td class=\"SZAM\">2</td>",
         head + "<td>1</td><td class=\"SZAM\" style=\"text-align:right;\">2</td>"},
    };
    // Moved rules are put in front of a tag's existing style. In CSS the later declaration wins,
    // so the tag's own values keep precedence, as in color:red;margin:0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(TervixEmail::CSSInline(c.in).toStdString(), c.out.toStdString());
    }
}

TEST_F(ComposerTest, DroppedFilesBecomeAttachmentRows)
{
    form->InitForm(QString(), "TSK", 1, -1, false, QString(), QString(), "/tmp/meglevo.pdf");
    form->gcFileUrlButtonClick(3);   // a new row being typed
    form->gcFileUrl->setText("/tmp/gepelt.txt");
    // Qt emits textEdited only for typing by the user and not for setText, so the signal is sent
    // by hand here.
    form->gcFileUrl->textEdited("/tmp/gepelt.txt");
    // Dropping files must not lose the row still being typed: gepelt.txt stays, ahead of the two
    // dropped files.
    form->CallBackProc(nullptr, sudtif_FileNames, {"/tmp/a.odt", "/tmp/b.png"}, nullptr);
    // Only file names become attachments; dropped HTML and raw file contents add no row.
    form->CallBackProc(nullptr, sudtif_HTMLFormat, {"/tmp/ignored.html"}, nullptr);
    form->CallBackProc(nullptr, sudtif_FileContent, {"ignored.bin"}, nullptr);
    EXPECT_EQ(Rows(form->mdCsatolmany, {"url"}),
              QStringList({"/tmp/meglevo.pdf", "/tmp/gepelt.txt", "/tmp/a.odt", "/tmp/b.png"}));
}

TEST_F(ComposerTest, FifthComposerLivesOutsideThePool)
{
    QList<TTervixEmailForm*> shown;
    // Each window is shown right away so that it counts as taken and the next request yields
    // another one.
    for (int i = 0; i < 4; ++i) {
        TTervixEmailForm* f = TervixEmail::EmailFormKeres();
        f->Show();
        shown << f;
    }
    EXPECT_EQ(TervixEmail::PoolCount(), 4);
    // A QPointer becomes null when its object is destroyed, which is how the test sees that the
    // fifth window is deleted on return and not kept.
    QPointer<TTervixEmailForm> fifth = TervixEmail::EmailFormKeres();
    EXPECT_FALSE(shown.contains(fifth.data()));
    TervixEmail::EmailFormVisszaad(fifth);
    EXPECT_TRUE(fifth.isNull());
    // The window is hidden before it is handed back; only then can the next request receive the
    // same one.
    shown[2]->Hide();
    TervixEmail::EmailFormVisszaad(shown[2]);
    EXPECT_EQ(TervixEmail::EmailFormKeres(), shown[2]);   // a hidden pooled window is used again
    // The pool outlives this test, so all four windows are returned hidden. They stay in the pool,
    // and the count remains 4.
    for (TTervixEmailForm* f : shown) {
        f->Hide();
        TervixEmail::EmailFormVisszaad(f);
    }
    EXPECT_EQ(TervixEmail::PoolCount(), 4);
}

TEST_F(ComposerTest, ChoicesKeptPerUserAndTheFixedInstallations)
{
    // Set before Show, which copies them into the controls. EmailSMTP false selects the desktop
    // mail program.
    TervixCommonTools::UserParams.EmailSMTP = false;
    TervixCommonTools::UserParams.EmailBCC = false;
    TervixCommonTools::UserParams.EmailPDFis = true;
    form->Show();
    EXPECT_TRUE(form->rbMAPI->isChecked());
    EXPECT_FALSE(form->cbNekemis->isChecked());
    EXPECT_TRUE(form->cbPDFkentis->isChecked());
    form->rbSMTP->setChecked(true);
    form->cbPDFkentis->setChecked(false);
    form->Hide();
    TCloseAction a = caHide;
    // Closing is what saves the choices, both to the global settings and to the ini file in the
    // test's home folder.
    form->DoClose(a);
    EXPECT_TRUE(TervixCommonTools::UserParams.EmailSMTP);
    EXPECT_FALSE(TervixCommonTools::UserParams.EmailPDFis);
    QFile ini(Home->path() + "/Tervix4/locals.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << ini.fileName().toStdString();
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains("[userparams]")) << text.toStdString();
    // Truth values are written to the file as 1 and 0.
    EXPECT_TRUE(text.contains("EmailSMTP=1")) << text.toStdString();
    EXPECT_TRUE(text.contains("EmailPDFis=0")) << text.toStdString();

    // Installation 111 forces the copy to oneself: the box is ticked although the user's choice is
    // off, and it cannot be changed.
    TervixCommonTools::Nyomda.kod = 111;
    form->Show();
    EXPECT_TRUE(form->cbNekemis->isChecked());
    EXPECT_FALSE(form->cbNekemis->isEnabled());
    form->Hide();
}

TEST_F(ComposerTest, NoRecipientNothingSent)
{
    // The recipient text is empty, so the grid holds just the open blank row, which must not count
    // as a recipient.
    form->InitForm(QString(), "TSK", 1, -1, false, "t", QString(), QString());
    form->rbSMTP->setChecked(true);
    TDialogScript script;
    script.Expect("Nincs címzett!", "OK");
    form->btnKuldesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from kimenoemail"), "0");
}

TEST_F(ComposerTest, DesktopMailProgramGetsTheBodyFileAndNoLogRow)
{
    // Stands in for the desktop mail command and records the arguments it was started with.
    tvxtest::TRecordingXdgEmail client;
    TervixCommonTools::Nyomda.LegyenRobotEmail = true;
    TervixCommonTools::Nyomda.RobotEmail = "robot@nyomda.hu";
    form->InitForm("<p>Levél</p>", "TSK", 42, -1, true, "Tárgy", "TO: a@x.hu; CC: b@x.hu", "/etc/hostname");
    form->Show();
    // Chosen after Show, since showing the form loads the user's stored choice and would overwrite
    // an earlier one.
    form->rbMAPI->setChecked(true);
    form->cbNekemis->setChecked(true);
    form->btnKuldesClick();
    EXPECT_EQ(form->ModalResult(), mrOk);
    ASSERT_TRUE(client.Ran());
    const QString args = client.Arguments().join(u' ');
    EXPECT_TRUE(args.contains("a@x.hu")) << args.toStdString();
    EXPECT_TRUE(args.contains("robot@nyomda.hu")) << args.toStdString();
    EXPECT_FALSE(args.contains("p.kiss@nyomda.hu")) << args.toStdString();   // no copy to oneself here
    EXPECT_TRUE(args.contains("/etc/hostname")) << args.toStdString();
    // The body file lies in a folder of this window's own, not in the shared temp folder.
    const QString body = form->TempMappa() + "/TSK42.html";
    EXPECT_TRUE(args.contains(body)) << args.toStdString();
    EXPECT_NE(QFileInfo(body).absolutePath(), QDir::tempPath());
    // Others may neither read nor write the folder, and the group may not read it; nothing may
    // remain after masking.
    EXPECT_EQ(QFile::permissions(form->TempMappa()) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFile::Permissions());
    QFile f(body);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("Levél"));
    // The desktop path writes no row to kimenoemail, in contrast to a mail sent through the
    // service.
    EXPECT_EQ(Db().QueryValue("select count(*) from kimenoemail"), "0");
    form->Hide();
}

TEST_F(ComposerTest, ReportPreviewReachesTheComposer)
{
    // Fills the hook table; without it the procedure tested below would be empty and calling it
    // would throw.
    KommunikacioInit::Initialization();
    ASSERT_TRUE(bool(KommunikacioHooks.EmailSzerkesztoMegnyitasaProc));
    TDialogScript script;
    // Runs while the composer is open as a dialog. The cast relies on the class name given to
    // ExpectForm.
    script.ExpectForm("TTervixEmailForm", [](TForm* f) {
        auto* e = static_cast<TTervixEmailForm*>(f);
        EXPECT_EQ(e->FTipus, "---");
        EXPECT_EQ(Rows(e->mdCsatolmany, {"url"}), QStringList({"/tmp/riport.pdf"}));
        return mrCancel;
    });
    // The handler cancelled the dialog, and the hook reports that as false.
    EXPECT_FALSE(KommunikacioHooks.EmailSzerkesztoMegnyitasaProc(QString(), "---", 0, -1, false, QString(), QString(),
                                                                 "/tmp/riport.pdf"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Sending at once through the mail service to a local sink.
class ComposerSendTest : public ComposerTest {
protected:
    // The base part creates the form and the login first; after it the log and settings tables are
    // emptied, so the row counts below start from zero.
    void SetUp() override
    {
        ComposerTest::SetUp();
        Db().Exec("TRUNCATE kimenoemail, tervixparams, user_smtp_settings RESTART IDENTITY");
        // Thirty seconds, in milliseconds, for the transport to the local sink.
        MailTransportOptions().TimeoutMs = 30000;
    }
    void TearDown() override
    {
        // The options were loaded from this test's rows and must not be carried over to the next
        // test.
        FreeGlobalOpcioTabla();
        ComposerTest::TearDown();
    }
    // The company server is the sink; user 2 takes every value from the company.
    void Settings(int Port, bool OwnRow = true)
    {
        // The sink chooses its port at run time, so the company options are written only once it
        // is running.
        Db().Exec(QStringLiteral("INSERT INTO tervixparams (opcionev, ertek) VALUES"
                                 " ('USER_SMTP_SZERVER', '127.0.0.1'), ('USER_SMTP_PORT', '%1'),"
                                 " ('USER_SMTP_EMAIL', 'iroda@nyomda.hu'), ('USER_SMTP_BCC', 'archiv@nyomda.hu')")
                      .arg(Port));
        // Without this row user 2 has no settings of their own, even though the company server is
        // set up.
        if (OwnRow)
            Db().Exec("INSERT INTO user_smtp_settings (user_kod, aktiv, use_global_smtp_user, use_global_smtp_email,"
                      " use_global_smtp_szerver, use_global_smtp_port, use_global_smtp_ssl, use_global_proxy_user,"
                      " use_global_proxy_szerver, use_global_proxy_port, use_global_proxy_verzio)"
                      " VALUES (2, true, 1, 1, 1, 1, 1, 1, 1, 1, 1)");
        // Released after the inserts, so the next lookup sees the new options.
        FreeGlobalOpcioTabla();
    }
    QTemporaryDir files;
};

TEST_F(ComposerSendTest, SentMailIsLoggedWithRobotCopyAndCopyToOneself)
{
    mailtest::TSmtpSink sink({mailtest::TSmtpSink::TMode::Plain, QString(), false});
    Settings(sink.Port());
    // A real file with content is needed, because the service reads the attachment when it builds
    // the mail.
    const QString attachment = files.filePath("ajanlat.txt");
    QFile f(attachment);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("melléklet");
    f.close();
    TervixCommonTools::Nyomda.LegyenRobotEmail = true;
    TervixCommonTools::Nyomda.RobotEmail = "robot@nyomda.hu";
    form->InitForm("<p>Tisztelt Partnerünk!</p>", "TSK", 42, 10, true, "Árajánlat ő",
                   "TO: \"Tóth Anna\" <anna.toth@alfa.hu>; CC: iroda@beta.hu", attachment);
    form->Show();
    // These choices follow Show for the same reason as on the desktop path: showing the form
    // resets them from the user's settings.
    form->rbSMTP->setChecked(true);
    form->cbNekemis->setChecked(true);
    form->cbPDFkentis->setChecked(true);
    TDialogScript script;
    script.Expect("A levél sikeresen elküldve.", "OK");
    form->btnKuldesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(form->ModalResult(), mrOk);

    const QList<mailtest::TSinkMessage> got = sink.Messages();
    ASSERT_EQ(got.size(), 1);
    QStringList envelope = got[0].Recipients;
    // Sorted so that the order in which the recipients were announced does not matter.
    envelope.sort();
    // Five addresses for two typed ones: the company's archive copy, the robot and the sender are
    // added.
    EXPECT_EQ(envelope, QStringList({"anna.toth@alfa.hu", "archiv@nyomda.hu", "iroda@beta.hu", "p.kiss@nyomda.hu",
                                     "robot@nyomda.hu"}));
    const QByteArray data = got[0].Data;
    // Blind copies appear in the envelope only; a Bcc header would reveal them to the other
    // recipients.
    EXPECT_FALSE(data.contains("\nBcc:")) << data.constData();
    EXPECT_TRUE(data.contains("robot@nyomda.hu")) << data.constData();   // the robot copy is a visible Cc
    EXPECT_TRUE(data.contains("ajanlat.txt")) << data.constData();
    // The PDF copy of the letter is named after the kind and the letter code, as the body file is.
    EXPECT_TRUE(data.contains("TSK42.pdf")) << data.constData();

    const QStringList rows = Db().QueryRows(
        "SELECT tipus, levelkod, x_ins_user, csatolmanyok, cimzettek, elkuldve, targy, "
        "html_level LIKE '%Tisztelt Partner%' FROM kimenoemail");
    ASSERT_EQ(rows.size(), 1);
    // The PDF copy travels with the mail but the log lists only the attachment rows.
    EXPECT_EQ(rows[0], "TSK|42|2|" + attachment
                           + "|TO: \"Tóth Anna\" <anna.toth@alfa.hu>; CC: iroda@beta.hu; CC: \"Nekem is - "
                             "TervixPRO.MailBot\" <robot@nyomda.hu>; BCC: p.kiss@nyomda.hu|t|Árajánlat ő|t");
    form->Hide();

    // Without a kind nothing is logged; installations 1, 111 and 1111 show no success message.
    TervixCommonTools::Nyomda.kod = 1111;
    // The first send left mrOk behind; without the reset the later check would pass even if
    // nothing was sent.
    form->SetModalResult(mrNone);
    form->InitForm("<p>más</p>", QString(), 0, -1, false, "Második", "a@x.hu", QString());
    form->Show();
    form->rbSMTP->setChecked(true);
    form->cbPDFkentis->setChecked(false);
    // No further dialog is scripted, since this installation shows no success message.
    form->btnKuldesClick();
    EXPECT_EQ(form->ModalResult(), mrOk);
    // The second mail did go out, while the log keeps its single row from the first.
    EXPECT_EQ(sink.Messages().size(), 2);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM kimenoemail"), "1");
    form->Hide();
}

TEST_F(ComposerSendTest, FailedSendStaysOpenAndLogsNothing)
{
    mailtest::TSmtpSink sink({mailtest::TSmtpSink::TMode::Plain, QString(), true});   // drops after DATA
    Settings(sink.Port());
    form->InitForm("<p>x</p>", "TSK", 5, -1, false, "Tárgy", "TO: a@x.hu", QString());
    form->Show();
    form->rbSMTP->setChecked(true);
    TDialogScript script;
    // The message is the same whether sending failed or was never set up, so the other checks have
    // to tell the cases apart.
    script.Expect("Az azonnali levélküldés nincs beállítva, vagy nem sikerült!", "OK");
    form->btnKuldesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Without mrOk the composer counts as unfinished, and the user can try again with the same
    // content.
    EXPECT_NE(form->ModalResult(), mrOk);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM kimenoemail"), "0");
    EXPECT_EQ(Rows(form->mdCimzettek, {"nev"}), QStringList({"a@x.hu"}));   // the content stays
    form->Hide();
}

TEST_F(ComposerSendTest, WithoutOwnSettingsTheSettingsDialogComesFirst)
{
    mailtest::TSmtpSink sink({mailtest::TSmtpSink::TMode::Plain, QString(), false});
    // The company server is valid and running, so the missing user row is the only reason for the
    // dialog that follows.
    Settings(sink.Port(), false);
    form->InitForm("<p>x</p>", "TSK", 5, -1, false, "Tárgy", "TO: a@x.hu", QString());
    form->Show();
    form->rbSMTP->setChecked(true);
    TDialogScript script;
    // The settings dialog is closed with its close button and nothing saved. The user still has no
    // settings, so the failure message comes next and no mail reaches the sink.
    script.ExpectForm("Tfrm_TervixSMTPMailSettings", "b_bezaras");
    script.Expect("Az azonnali levélküldés nincs beállítva, vagy nem sikerült!", "OK");
    form->btnKuldesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(sink.Messages().isEmpty());
    form->Hide();
}

}  // namespace

}  // namespace test_tervixemail
