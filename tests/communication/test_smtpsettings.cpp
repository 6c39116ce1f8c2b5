// The SMTP settings dialog on the test server: the suggestion for a user
// without a row, a save read back (passwords stored protected, never in
// clear, nor in the log), plaintext rows protected on save, the stored
// defaults of unchosen combos, the port suggestion, the unsaved-changes
// question, deleting one's rows, and the test mail through the sink.
#include "communication/mail/frmtervixsmtpmailsettings.h"

#include "framework/mailsecret.h"
#include "communication/mail/tervixvcalendar.h"
#include "communication/mail/universaltervixsmtp.h"
#include "platform/editors/editors.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/gui/dialogs.h"
#include "tests/communication/mailformsfixture.h"
#include "tests/communication/mailservers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace test_smtpsettings {

namespace {

// Drives the SMTP settings form through its widgets and click handlers, then checks the outcome in
// the database, on a freshly opened second form, in the mail service and in the log files. Each
// test begins with emptied settings tables and its own log folder. Open builds a form already
// loaded for one user, Save presses OK under a scripted message box, and Logs gathers what was
// logged so far. Rows written to tervixparams directly by SQL need FreeGlobalOpcioTabla before a
// form is opened. The three passwords differ, so a failed check tells which field it concerns.
const QString CegJelszo = QStringLiteral("Ceg-Titok-4711");
const QString SajatJelszo = QStringLiteral("Sajat-Titok-0815");
const QString ProxyJelszo = QStringLiteral("Proxy-Titok-2342");

using Form = std::unique_ptr<Tfrm_TervixSMTPMailSettings, TFormDeleter>;

class SmtpSettingsTest : public mailtest::MailDb {
protected:
    // Empties the tables first and releases the global options table after that, so options held
    // from an earlier test cannot outlive the rows they came from.
    void SetUp() override
    {
        // The address of user 3 is written back each time because the round-trip test leaves it
        // NULL, and several tests expect it as the suggestion or as the recipient.
        Db().Exec("TRUNCATE tervixparams, user_smtp_settings RESTART IDENTITY;"
                  "UPDATE felhasznalo SET email = 'eva.nagy@nyomda.hu' WHERE kod = 3");
        FreeGlobalOpcioTabla();
        Login(3, QStringLiteral("eva.nagy@nyomda.hu"));
        // The log is closed before its path changes, so that later entries go to this test's
        // folder and not to a file still open elsewhere.
        TervixNaplo::NaploLezarasa();
        TervixNaplo::NaploBeallitasok().NaploUtvonal = logs.path();
    }
    // Closes the log while its folder still exists: the logs member is destroyed only with the
    // fixture, after TearDown has run.
    void TearDown() override
    {
        TervixNaplo::NaploLezarasa();
        FreeGlobalOpcioTabla();
        MailDb::TearDown();
    }
    // Returns a loaded form that the caller owns. FActUser has to be set before loading, since it
    // selects whose settings are shown. The check is an EXPECT because a googletest ASSERT cannot
    // be used in a function that returns a value.
    static Form Open(int User)
    {
        Form f(CreateForm<Tfrm_TervixSMTPMailSettings>(nullptr));
        f->FActUser = User;
        EXPECT_TRUE(f->BeallitasokBetoltese());
        return f;
    }
    // Presses OK and answers the success message. The script must exist before the click, because
    // the message box comes up inside b_okClick; Ok() then confirms that the expected dialog
    // really appeared.
    static void Save(Tfrm_TervixSMTPMailSettings* f)
    {
        TDialogScript script;
        script.Expect("A beállítások sikeresen mentésre kerültek!", "OK");
        f->b_okClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Closes the log first so that buffered entries are on disk, then joins the text of every
    // readable file under the folder, subfolders included. It can be called in the middle of a
    // test.
    QString Logs() const
    {
        TervixNaplo::NaploLezarasa();
        QString all;
        QDirIterator it(logs.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    // A fresh folder for each test, since googletest builds a new fixture object every time; it is
    // deleted together with its contents.
    QTemporaryDir logs;
};

// Runs in four stages: the suggestion without a row, a save with a bit of everything, the stored
// rows, and the same values read back by a second form and by the mail service.
TEST_F(SmtpSettingsTest, RoundTripStoresPasswordsProtected)
{
    Form f = Open(3);
    // No row yet: the suggestion.
    EXPECT_FALSE(f->c_user_aktiv->isChecked());
    // The address in felhasznalo serves as the suggestion for both the sender address and the user
    // name.
    EXPECT_EQ(f->e_user_email_cim->text(), "eva.nagy@nyomda.hu");
    EXPECT_EQ(f->e_user_user->text(), "eva.nagy@nyomda.hu");
    EXPECT_TRUE(f->c_user_cdo->isChecked());
    EXPECT_TRUE(f->c_use_global_proxy_socks->isChecked());
    EXPECT_EQ(f->e_ceg_port->value(), 25);
    EXPECT_EQ(f->c_ceg_ssl_mod->currentIndex(), 2);
    EXPECT_EQ(f->c_ceg_tls_mod->currentIndex(), 3);
    EXPECT_EQ(f->lcUserGroup->title(), "Felhasználói szintű SMTP beállítások (Nagy Éva):");
    // The company tab starts locked and OK is off while nothing has changed.
    EXPECT_FALSE(f->tabCeg->isEnabled());
    EXPECT_FALSE(f->b_ok->isEnabled());

    // Unlocks the company tab and turns its own button off; the company fields below are filled in
    // only after this.
    f->b_ceg_modositClick();
    EXPECT_TRUE(f->tabCeg->isEnabled());
    EXPECT_FALSE(f->b_ceg_modosit->isEnabled());
    // The surrounding spaces are deliberate: the stored server name checked further down has none.
    f->e_ceg_szerver->setText(" smtp.nyomda.hu ");
    f->e_ceg_port->setValue(587);
    f->e_ceg_user->setText("robot");
    f->e_ceg_pwd->setText(CegJelszo);
    f->e_ceg_email->setText("iroda@nyomda.hu");
    f->e_ceg_bcc->setText("archiv@nyomda.hu");
    f->c_ceg_ssl->setChecked(true);
    f->c_ceg_ssl_mod->setCurrentIndex(5);
    f->c_ceg_tls_mod->setCurrentIndex(3);
    f->c_ceg_proxy->setChecked(true);
    f->e_ceg_proxy_server->setText("proxy.nyomda.hu");
    f->e_ceg_proxy_port->setValue(1080);
    f->e_ceg_proxy_pwd->setText(ProxyJelszo);
    f->c_ceg_proxy_socks->setCurrentIndex(3);
    // This field belongs to felhasznalo.email, while e_user_email_cim goes to email_cim in the
    // settings row. The two must not be mixed up: the first ends as NULL here and the second keeps
    // the suggested address.
    f->e_user_email->setText("  ");   // stored as NULL
    f->c_user_aktiv->setChecked(true);
    f->c_use_global_smtp_user->setChecked(false);
    f->e_user_user->setText("eva");
    f->e_user_pwd->setText(SajatJelszo);
    f->c_use_global_smtp_ssl->setChecked(false);
    f->c_user_ssl->setChecked(true);
    // The company SSL mode was set to 5 above, so a stored 2 shows that the user's default is used
    // and not a copy of the company's choice.
    f->c_user_ssl_mod->setCurrentIndex(-1);   // nothing chosen: stored as the defaults
    f->c_user_tls_mod->setCurrentIndex(-1);
    f->c_user_proxy_socks->setCurrentIndex(-1);
    f->c_user_cdo->setChecked(false);
    Save(f.get());
    // After a successful save nothing is pending, so OK is off again.
    EXPECT_FALSE(f->b_ok->isEnabled());

    // QueryRows gives one string per row with the columns joined by a vertical bar, which is why
    // single fields are cut out with section.
    const QStringList row = Db().QueryRows(
        "SELECT user_kod, aktiv, email_cim, usernev, smtp_ssl, smtp_ssl_mod, smtp_tls_mod, proxy_verzio, use_cdo,"
        " use_global_smtp_user, use_global_smtp_ssl, use_global_smtp_email, coalesce(proxy_jelszo, 'NULL')"
        " FROM user_smtp_settings");
    // An ASSERT, because row[0] below would be out of range on an empty result.
    ASSERT_EQ(row.size(), 1);
    // Read in column order: user 3, active, address, name eva, SSL on, SSL mode 2, TLS mode 3,
    // proxy version 0, no CDO, own user name, own SSL, and the sender address taken from the
    // company.
    EXPECT_EQ(row[0].section(u'|', 0, 11), "3|t|eva.nagy@nyomda.hu|eva|1|2|3|0|0|0|0|1");
    EXPECT_EQ(Db().QueryValue("SELECT coalesce(email, 'NULL') FROM felhasznalo WHERE kod = 3"), "NULL");
    // The upper() makes the lookup independent of the letter case in which the option name was
    // stored.
    EXPECT_EQ(Db().QueryValue("SELECT ertek FROM tervixparams WHERE upper(opcionev) = 'USER_SMTP_SZERVER'"),
              "smtp.nyomda.hu");
    // The passwords are stored protected: never in clear, readable with the key.
    const QString jelszo = Db().QueryValue("SELECT jelszo FROM user_smtp_settings");
    const QString ceg = Db().QueryValue("SELECT ertek FROM tervixparams WHERE upper(opcionev) = 'USER_SMTP_PWD'");
    const QString proxy = Db().QueryValue("SELECT ertek FROM tervixparams WHERE upper(opcionev) = 'USER_SMTP_PROXY_PWD'");
    for (const QString& stored : {jelszo, ceg, proxy})
        EXPECT_TRUE(MailSecret::IsProtected(stored)) << stored.toStdString();
    EXPECT_EQ(MailSecret::UnprotectSecret(jelszo), SajatJelszo);
    EXPECT_EQ(MailSecret::UnprotectSecret(ceg), CegJelszo);
    // Both tables are dumped with all their columns, so a password that landed in some other
    // column or option would be found too.
    const QString dump = Db().QueryRows("SELECT * FROM tervixparams").join(u'\n')
                         + Db().QueryRows("SELECT * FROM user_smtp_settings").join(u'\n');
    for (const QString& p : {CegJelszo, SajatJelszo, ProxyJelszo})
        EXPECT_FALSE(dump.contains(p));

    // Read back.
    Form g = Open(3);
    EXPECT_TRUE(g->c_user_aktiv->isChecked());
    EXPECT_EQ(g->e_user_pwd->text(), SajatJelszo);
    // The field holds the real password after loading and hides it only on screen.
    EXPECT_EQ(g->e_user_pwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(g->e_ceg_pwd->text(), CegJelszo);
    EXPECT_EQ(g->e_ceg_proxy_pwd->text(), ProxyJelszo);
    EXPECT_EQ(g->e_ceg_port->value(), 587);
    EXPECT_EQ(g->c_ceg_ssl_mod->currentIndex(), 5);
    EXPECT_EQ(g->c_ceg_proxy_socks->currentIndex(), 3);
    // The combos left unchosen come back as the stored defaults 2 and 3, no longer as -1.
    EXPECT_EQ(g->c_user_ssl_mod->currentIndex(), 2);
    EXPECT_EQ(g->c_user_tls_mod->currentIndex(), 3);
    EXPECT_FALSE(g->c_use_global_smtp_user->isChecked());
    EXPECT_TRUE(g->c_use_global_smtp_email->isChecked());
    EXPECT_FALSE(g->c_user_cdo->isChecked());
    // isEnabledTo leaves the state of the tab and its parents out of account and looks only below
    // tabUser. The password is editable because the user has an own login; the address is not,
    // because it comes from the company.
    EXPECT_TRUE(g->e_user_pwd->isEnabledTo(g->tabUser));
    EXPECT_FALSE(g->e_user_email_cim->isEnabledTo(g->tabUser));

    // The service reads what the form stored.
    TMailSettings s;
    // The result mixes both levels: name and password from the user's row, the server from the
    // company options.
    UniversalTervixSMTP::LoadMailSettings(3, "tervix", s);
    EXPECT_TRUE(s.Done);
    EXPECT_EQ(s.Smtp.User, "eva");
    EXPECT_EQ(s.Smtp.Pass, SajatJelszo);
    EXPECT_EQ(s.Smtp.Server, "smtp.nyomda.hu");

    // Read last, so the log covers the saves, both loads and the service call.
    const QString log = Logs();
    for (const QString& p : {CegJelszo, SajatJelszo, ProxyJelszo})
        EXPECT_FALSE(log.contains(p)) << p.toStdString();
}

TEST_F(SmtpSettingsTest, PlaintextRowIsReadAndProtectedOnSave)
{
    // Both passwords are put in unprotected, as rows that never went through the form's save.
    Db().Exec("INSERT INTO user_smtp_settings (user_kod, aktiv, usernev, jelszo) VALUES (3, false, 'eva', 'regi-jelszo');"
              "INSERT INTO tervixparams VALUES ('USER_SMTP_PWD', 'regi-ceges')");
    FreeGlobalOpcioTabla();
    Form f = Open(3);
    EXPECT_FALSE(f->c_user_aktiv->isChecked());
    EXPECT_EQ(f->e_user_pwd->text(), "regi-jelszo");
    EXPECT_EQ(f->e_ceg_pwd->text(), "regi-ceges");
    // No password is typed in this test, so it is the save alone that has to turn the loaded plain
    // values into protected ones.
    f->b_ceg_modositClick();
    Save(f.get());
    // Still one row: saving replaces the user's row and does not add a second.
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM user_smtp_settings"), "1");
    const QString jelszo = Db().QueryValue("SELECT jelszo FROM user_smtp_settings");
    EXPECT_TRUE(MailSecret::IsProtected(jelszo));
    EXPECT_EQ(MailSecret::UnprotectSecret(jelszo), "regi-jelszo");
    EXPECT_TRUE(MailSecret::IsProtected(
        Db().QueryValue("SELECT ertek FROM tervixparams WHERE upper(opcionev) = 'USER_SMTP_PWD'")));
}

// The suggested port follows from three inputs. SSL off gives 25; SSL modes 1 and 2 give 465
// whatever the TLS mode; modes 3 to 5 give 587 with TLS mode 1, 3 or none chosen, and 25 with 0 or
// 2. With no SSL mode chosen it stays 25.
TEST_F(SmtpSettingsTest, PortSuggestion)
{
    Form f = Open(3);
    struct Case {
        const char* name;
        bool ssl;
        int sslMod, tlsMod, port;
    } cases[] = {
        {"SSL off", false, 5, 3, 25},       {"SSL v2/v3", true, 1, 3, 465}, {"SSL v3", true, 2, 0, 465},
        {"TLS v1.2 Explicit", true, 5, 3, 587}, {"TLS v1.2 Require", true, 5, 2, 25},
        {"TLS v1 no TLS", true, 3, 0, 25},  {"TLS v1.1 Implicit", true, 4, 1, 587},
        {"TLS v1.2 no TLS mode chosen", true, 5, -1, 587}, {"no SSL mode chosen", true, -1, 3, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Port 1 is expected by no case, so a handler that left the field alone would fail every
        // time.
        f->e_ceg_port->setValue(1);
        // The modes and the tick are set before the handler is called, because it works from their
        // current values.
        f->c_ceg_ssl_mod->setCurrentIndex(c.sslMod);
        f->c_ceg_tls_mod->setCurrentIndex(c.tlsMod);
        f->c_ceg_ssl->setChecked(c.ssl);
        f->c_ceg_sslClick();
        EXPECT_EQ(f->e_ceg_port->value(), c.port);
    }
    // The user's SSL box takes the company modes first.
    f->c_ceg_ssl_mod->setCurrentIndex(1);
    // Company mode 1 has to appear in the user's combo, and by the rule above it leads to port
    // 465.
    f->c_ceg_tls_mod->setCurrentIndex(3);
    f->c_use_global_smtp_ssl->setChecked(false);
    f->c_user_ssl->setChecked(true);
    f->c_user_sslClick();
    EXPECT_EQ(f->c_user_ssl_mod->currentIndex(), 1);
    EXPECT_EQ(f->e_user_port->value(), 465);
    EXPECT_TRUE(f->c_user_ssl_mod->isEnabledTo(f->tabUser));
}

TEST_F(SmtpSettingsTest, UnsavedChangesQuestionAndDeletingOwnRows)
{
    // The row of user 2 is there to show that deleting removes only the current user's settings.
    Db().Exec("INSERT INTO user_smtp_settings (user_kod, aktiv) VALUES (3, false), (2, true)");
    Form f = Open(3);
    EXPECT_TRUE(f->CloseQuery());   // nothing to save
    // Unlocking the company tab already counts as a change, although no value was edited.
    f->b_ceg_modositClick();
    TDialogScript script;
    // Cancelling the question keeps the form open, so CloseQuery returns false; answering no drops
    // the changes and lets it close.
    script.Expect("FIGYELEM! Nem mentette el a módosításait!", "Mégsem");
    EXPECT_FALSE(f->CloseQuery());
    script.Expect("FIGYELEM! Nem mentette el a módosításait!", "Nem");
    EXPECT_TRUE(f->CloseQuery());
    // The deletion is refused first: both rows must survive that.
    script.Expect("Ezzel eltávolítja saját, Felhasználói szintű SMTP beállításait.", "Nem");
    f->cxButton1Click();
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM user_smtp_settings"), "2");
    script.Expect("Ezzel eltávolítja saját, Felhasználói szintű SMTP beállításait.", "Igen");
    f->cxButton1Click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("SELECT user_kod FROM user_smtp_settings"), QStringList({"2"}));
    EXPECT_FALSE(f->c_user_aktiv->isChecked());   // loaded again: the suggestion
}

TEST_F(SmtpSettingsTest, TestMailUsesTheStoredSettings)
{
    // The sink expects exactly this name and password. Its last argument, false, means the
    // connection is not dropped after the data.
    mailtest::TSmtpSink sink({mailtest::TSmtpSink::TMode::Plain, QStringLiteral("eva:") + SajatJelszo, false});
    // User name and password come from the user's row, while server, port and SSL come from the
    // company options. The protected password is filled in last, so a percent sign in its text
    // could not be taken for another placeholder.
    Db().Exec(QStringLiteral("INSERT INTO tervixparams VALUES ('USER_SMTP_SZERVER', '127.0.0.1'),"
                             " ('USER_SMTP_PORT', '%1');"
                             "INSERT INTO user_smtp_settings (user_kod, aktiv, usernev, jelszo, use_global_smtp_user,"
                             " use_global_smtp_szerver, use_global_smtp_port, use_global_smtp_ssl, use_cdo)"
                             " VALUES (3, true, 'eva', '%2', 0, 1, 1, 1, 0)")
                  .arg(sink.Port())
                  .arg(MailSecret::ProtectSecret(SajatJelszo)));
    FreeGlobalOpcioTabla();
    Form f = Open(3);
    TDialogScript script;
    // Refusing to send to oneself sends nothing and leaves the recipient field empty.
    script.Expect("Nem adott meg címzettet, kívánja önmagának elküldeni az üzenetet?", "Nem");
    f->TervixPNGButton1Click();
    EXPECT_TRUE(sink.Messages().isEmpty());
    EXPECT_EQ(f->e_teszt_cimzett->text(), QString());

    // Two dialogs in a row: the question, then the success message once the sink has accepted the
    // mail.
    script.Expect("Nem adott meg címzettet, kívánja önmagának elküldeni az üzenetet?", "Igen");
    script.Expect("Az üzenet elküldése sikeresen megtörtént!", "OK");
    f->TervixPNGButton1Click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    const QList<mailtest::TSinkMessage> got = sink.Messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].Recipients, QStringList({"eva.nagy@nyomda.hu"}));
    // Login succeeded, so the protected password was turned back into clear text before it went to
    // the server.
    EXPECT_TRUE(got[0].Authenticated);
    EXPECT_TRUE(got[0].Data.contains("SMTP")) << got[0].Data.constData();
    EXPECT_FALSE(Logs().contains(SajatJelszo));

    // An invitation made in its dialog travels as a .vcs file from a private folder.
    script.ExpectForm("TfrmVCALENDAR", [](TForm* form) {
        // Runs while the invitation dialog is open. Pressing its real button sets the modal
        // result, which is then handed back as the answer.
        auto* v = static_cast<TfrmVCALENDAR*>(form);
        v->eSummary->SetEditingText(QStringLiteral("Nyomdai egyeztetés"));
        v->eLocation->SetEditingText(QStringLiteral("Tárgyaló"));
        v->mDescription->SetEditingText(QStringLiteral("Próbanyomat"));
        v->btnOk->click();
        return v->ModalResult();
    });
    f->btnMeghivoClick();
    ASSERT_FALSE(f->fmeghivo.isEmpty());
    const QFileInfo vcs(f->fmeghivo);
    // The name is meghivo followed by eight upper-case hexadecimal digits, for example
    // meghivo0A1B2C3D.vcs.
    EXPECT_TRUE(QRegularExpression("^meghivo[0-9A-F]{8}\\.vcs$").match(vcs.fileName()).hasMatch())
        << vcs.fileName().toStdString();
    EXPECT_NE(vcs.absolutePath(), QDir::tempPath());
    // Neither the group nor others may read the folder; an empty permission set is what remains
    // after masking.
    EXPECT_EQ(QFile::permissions(vcs.absolutePath()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QFile file(f->fmeghivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ical = QString::fromUtf8(file.readAll());
    QString problem;
    EXPECT_TRUE(TervixVCALENDAR::ICalendarValid(ical, &problem)) << problem.toStdString() << ical.toStdString();
    // Only the success message is scripted now, so the question about sending to oneself is not
    // expected a second time.
    script.Expect("Az üzenet elküldése sikeresen megtörtént!", "OK");
    f->TervixPNGButton1Click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    ASSERT_EQ(sink.Messages().size(), 2);
    EXPECT_TRUE(sink.Messages()[1].Data.contains(vcs.fileName().toUtf8()));
}

}  // namespace

}  // namespace test_smtpsettings
