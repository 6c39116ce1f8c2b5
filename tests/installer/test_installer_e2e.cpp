// The installer end to end on the test cluster: builds published with
// scripts/tvx-publish into an update database reached over SSL with a client
// certificate, the real chooser driven offscreen, the install run, the
// download check, the receipt, the launcher and the started program.
#include "installertest.h"

#include "base/kxmswintools.h"
#include "installer/tervixfrissitesbeallitasok.h"
#include "installer/tervixproselfupdate.h"
#include "installer/tervixtelepito.h"
#include "installer/tervixtelepitovalaszto.h"
#include "platform/archive/ziparchive.h"
#include "platform/crypto/digests.h"
#include "platform/crypto/signing.h"
#include "platform/gui/dialogs.h"
#include "platform/os/desktopentry.h"
#include "platform/os/machineinfo.h"
#include "installer/dmtervixproselfupdate.h"
#include "tests/support/envscope.h"
#include "tests/support/pgfixture.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <libpq-fe.h>

namespace test_installer_e2e {

using installertest::TNaploFigyelo;
using namespace TervixTelepitoValaszto;

namespace {

using TChooser = std::unique_ptr<TfrmTervixTelepitoValaszto, TFormDeleter>;

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to the caller. A comparison with known, non-empty bytes still fails on a missing file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders and replaces an earlier file of that name. The ASSERT leaves just
// this helper: a caller goes on after a failed open, with the failure already recorded.
void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Polls the condition every 50 ms. It is tested before the deadline, so a condition that already
// holds succeeds even with ms = 0, and one that comes true during the last sleep still counts.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A port on 127.0.0.1 where nothing listens: bound and closed again.
QString ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed structure leaves sin_port at 0, which makes bind pick a free port by itself;
    // getsockname then tells which one it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // An in-out argument: it must hold the size of the buffer before getsockname is called.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // The port arrives in network byte order; without ntohs the text would name a different port
    // on a little-endian machine.
    const int port = ntohs(a.sin_port);
    ::close(fd);
    return QString::number(port);
}

// Hidden and system entries are listed too, so a leftover of an install shows up in the exact
// comparisons made with this list. The order is by name with capitals before small letters, which
// is why the expected lists put "TervixVendor.exe" before "bak".
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

// Fixture that gives the tests a home folder, signing keys and a demo build inside one temporary
// folder, shared by the whole suite. SetUp empties the tables and the install and desktop folders
// for each test, while keys and build files stay. A test publishes a build, registers the dialogs
// it expects, runs the chooser and then checks disk, log, receipts and the mark of the started
// program.
class InstallerE2E : public tvxtest::UpdateDbSuite {
public:
    static void SetUpTestSuite()
    {
        UpdateDbSuite::SetUpTestSuite();
        FDir = std::make_unique<QTemporaryDir>();
        const QString d = FDir->path();
        // The old values are read before they are overwritten. qgetenv gives a null array for an
        // unset variable, and TearDownTestSuite uses that to tell an unset XDG_CONFIG_HOME from an
        // empty one.
        FOldHome = qgetenv("HOME");
        FOldConfig = qgetenv("XDG_CONFIG_HOME");
        // The module folder and the shortcut are looked for under HOME, so the redirection keeps
        // the tests out of the real home. Child processes started later inherit it, among them the
        // built installer.
        qputenv("HOME", QFile::encodeName(d + QStringLiteral("/home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(d + QStringLiteral("/home/.config")));
        QDir().mkpath(d + QStringLiteral("/home"));
        QDir().mkpath(d + QStringLiteral("/keys"));
        // Settings() names the public key of the first pair and Publish signs with its private
        // key. The second pair is the stranger: its public key is handed to the installer in the
        // case where a correct signature must be refused.
        signing::GenerateKeyPair(d + QStringLiteral("/keys/private.pem"), d + QStringLiteral("/keys/public.pem"));
        signing::GenerateKeyPair(d + QStringLiteral("/keys/other-private.pem"), d + QStringLiteral("/keys/other-public.pem"));
        // The demo build under the name the install table gives.
        QDir().mkpath(d + QStringLiteral("/build"));
        QFile::copy(QStringLiteral(TVX_DEMO_BUILD), d + QStringLiteral("/build/TervixVendor.exe"));
    }
    static void TearDownTestSuite()
    {
        qputenv("HOME", FOldHome);
        // An unset variable has to be unset again; putting back an empty value would leave it
        // defined.
        if (FOldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FOldConfig);
        // Deletes the temporary folder with the home, keys and builds. HOME has been put back by
        // now, so it does not point into a deleted folder.
        FDir.reset();
        UpdateDbSuite::TearDownTestSuite();
    }

protected:
    // Tests that loop over cases call this directly before each case, so it must bring back the
    // full starting state by itself and may not rely on TearDown having run in between.
    void SetUp() override
    {
        FSsl = tvxtest::TestSsl();
        // Leaves SetUp at once; the test body is then not run, but TearDown still is.
        if (!FSsl.Available())
            GTEST_SKIP() << "no SSL test server (run through scripts/test.sh)";
        // RESTART IDENTITY makes the generated codes start over, so a kod from an earlier test or
        // case may come up again for another build. Tests therefore compare with the value Publish
        // returned and not with a fixed number.
        UpdDb().Exec(QStringLiteral("TRUNCATE letoltesek, frissites RESTART IDENTITY CASCADE"));
        filetreeClean(Home() + QStringLiteral("/TervixPRO"));
        filetreeClean(Home() + QStringLiteral("/Desktop"));
        TervixFrissitesBeallitasok::SetFrissitesBeallitasok(Settings());
    }
    void TearDown() override
    {
        // The settings are shared by the process; the default object takes the server, certificate
        // and key paths of this suite out of them again.
        TervixFrissitesBeallitasok::SetFrissitesBeallitasok(TFrissitesBeallitasok());
    }

public:
    static void filetreeClean(const QString& folder) { QDir(folder).removeRecursively(); }
    static QString Dir() { return FDir->path(); }
    static QString Home() { return Dir() + QStringLiteral("/home"); }
    static QString ModuleFolder() { return Home() + QStringLiteral("/TervixPRO/Vendor"); }
    static QString Program() { return ModuleFolder() + QStringLiteral("/TervixVendor.exe"); }
    // The started demo program leaves this file beside itself. Its presence is the tests' proof of
    // a start and its absence the proof that nothing was started.
    static QString Mark() { return Program() + QStringLiteral(".futott"); }
    static QString DemoBuild() { return Dir() + QStringLiteral("/build/TervixVendor.exe"); }

    // Szerver2 keeps its default, so a plain test has one server. Host and port are given apart
    // here, while tests with other servers write "host:port" into Szerver1 or Szerver2 directly.
    // Each call builds a fresh copy, so a test may change the result freely before handing it to
    // SetFrissitesBeallitasok.
    TFrissitesBeallitasok Settings() const
    {
        TFrissitesBeallitasok b;
        b.Szerver1 = FSsl.Host;
        b.Port = FSsl.Port.toInt();
        b.Adatbazis = UpdDb().Name();
        b.Felhasznalo = FSsl.User;
        b.CA = FSsl.CaFile;
        b.Tanusitvany = FSsl.CertFile;
        b.Kulcs = FSsl.KeyFile;
        b.AlairoKulcs = Dir() + QStringLiteral("/keys/public.pem");
        return b;
    }


    // Publishes a file with scripts/tvx-publish; returns the new kod.
    int Publish(const QString& file, const QString& module, const QString& version, const QStringList& extra = {},
                const QString& key = QString())
    {
        // The script runs as a child with the current environment. Only the database name is
        // added; which server it reaches follows from PGHOST and PGPORT, which
        // InstallerStandbyE2E::UsePrimary changes when the primary moves.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGDATABASE"), UpdDb().Name());
        p.setProcessEnvironment(env);
        p.start(tvxtest::SourceDir() + QStringLiteral("/scripts/tvx-publish"),
                QStringList{QStringLiteral("--key"), key.isEmpty() ? Dir() + QStringLiteral("/keys/private.pem") : key,
                            QStringLiteral("--module"), module, QStringLiteral("--version"), version}
                    + extra + QStringList{file});
        // The checks here do not stop the test. After a failed run the output is not a number,
        // toInt gives 0, and the caller goes on with kod 0 after the failure has been recorded.
        EXPECT_TRUE(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return out.toInt();
    }

    // A build file of its own content: the demo program with bytes appended
    // (the program still runs).
    QString VariantOfDemo(const QString& name, const QByteArray& tail)
    {
        // The file name has to stay TervixVendor.exe, so variants are told apart by their folder:
        // name "decoy" gives build/decoy/TervixVendor.exe. The tail changes the content, which
        // lets a test see by comparing bytes which build was installed.
        const QString path = Dir() + QStringLiteral("/build/") + name + QStringLiteral("/TervixVendor.exe");
        WriteFile(path, ReadAll(DemoBuild()) + tail);
        return path;
    }

    // The archive is written beside the program, so each variant folder has its own. The mode
    // 0100755 is the Unix notation for a regular file with rwxr-xr-x, and Close comes before the
    // path is returned so that the caller publishes a finished archive.
    QString ZipOf(const QString& program, const QString& nameInZip = QStringLiteral("TervixVendor.exe"))
    {
        const QString zip = QFileInfo(program).absolutePath() + QStringLiteral("/TervixVendor.zip");
        ziparchive::TZipWriter w(zip);
        w.AddFile(nameInZip, program, 0100755);
        w.Close();
        return zip;
    }

    // Decoys that must never be chosen for suVendor of customer 0 on this computer.
    void PublishDecoys(const QString& decoy)
    {
        // Each decoy has a higher version than the builds the tests want installed, for example
        // 4.0.0.9990 against 4.0.0.9501. A choice by version alone would take one of them; what
        // rules them out is the customer, the computer and the module in turn.
        Publish(decoy, QStringLiteral("suVendor"), QStringLiteral("4.0.0.9990"), {QStringLiteral("--customer"), QStringLiteral("999")});
        Publish(decoy, QStringLiteral("suVendor"), QStringLiteral("4.0.0.9991"), {QStringLiteral("--computer"), QStringLiteral("MASIKGEP")});
        Publish(decoy, QStringLiteral("suTervixPRO"), QStringLiteral("4.0.0.9992"));
    }

    // The chooser as the user sees it, consent given, "Telepítés" clicked;
    // the dialogs that come are answered by the script.
    TModalResult InstallThroughTheChooser(TDialogScript& script, const QString& shot = QString())
    {
        // With a single module offered, the chooser shows its name in a label. The caller must
        // have registered its expected dialogs in the script before this call, because they come
        // up while the click below is still running.
        SetTelepitoModulok({suVendor});
        TChooser f(CreateForm<TfrmTervixTelepitoValaszto>(nullptr));
        EXPECT_EQ(f->cxLabel2->text(), QStringLiteral("TervixVendor"));
        EXPECT_TRUE(f->cxLabel2->isVisibleTo(f.get()));
        EXPECT_EQ(f->cxTextEdit1->text(), Home() + QStringLiteral("/TervixPRO/"));
        // The install button stays disabled until the privacy consent is ticked; the two checks
        // around the click hold on to that rule.
        EXPECT_FALSE(f->btnOk->isEnabled());
        f->cbAdatvedelmi->click();
        EXPECT_TRUE(f->btnOk->isEnabled());
        if (!shot.isEmpty()) {
            // The form is shown just for the picture and hidden again before the install begins,
            // so the run is the same with and without a screenshot.
            f->Show();
            QDir().mkpath(QFileInfo(shot).absolutePath());
            EXPECT_TRUE(f->grab().save(shot)) << shot.toStdString();
            f->Hide();
        }
        // The click returns when the install has ended, with its dialogs answered on the way. Only
        // then can script.Ok() tell whether the expected dialogs came.
        f->btnOk->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // mrOk says that the chooser was finished and not that a program was installed: the tests
        // with a running instance, a dead server or a refused build get mrOk as well. Success has
        // to be checked by files, receipts and log.
        return f->ModalResult();
    }

    // Exact asks for the whole text. The failure message further down is matched by its first line
    // alone, as its other lines vary with the cause.
    static void ExpectWipeQuestion(TDialogScript& script)
    {
        script.Expect(QStringLiteral("A telepítés során a célmappa minden tartalma törlésre kerül!"),
                      QStringLiteral("Igen"), TDialogScript::Exact);
    }
    // The failure message names the first cause in the user's words, then
    // what the user can do about it.
    static void ExpectFailureMessage(TDialogScript& script, const QString& cause, const QString& shot = QString())
    {
        // The advice depends on the cause. An unreachable server gives "check the network and try
        // later", a damaged or unsigned build gives "try later", and any other cause, such as a
        // refused certificate, sends the user straight to the administrator. A new cause with
        // advice of its own needs a branch here.
        const QString advice =
            cause == QStringLiteral("A frissítési szerver nem érhető el.")
                ? QStringLiteral("Ellenőrizze a hálózati kapcsolatot, és próbálja újra később. "
                                 "Ha a hiba megmarad, forduljon a rendszergazdához.")
            : cause == QStringLiteral("A letöltött program nincs aláírva, vagy sérült.")
                ? QStringLiteral("Próbálja újra később. Ha a hiba megmarad, forduljon a rendszergazdához.")
                : QStringLiteral("Forduljon a rendszergazdához.");
        // The lambda runs later, when the dialog appears and this function has long returned, so
        // the texts are captured by value.
        script.Expect(QStringLiteral("A telepítés nem sikerült."), QStringLiteral("OK"))
            .Inspect([cause, advice, shot](const TDialogRequest& r) {
                // "\r\n" must be the first alternative: "a\r\nb" then gives two lines. With "\r"
                // tried first it would give three, and the empty one would shift the line numbers
                // checked below.
                const QStringList lines = r.Text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
                EXPECT_EQ(lines.value(1), cause) << r.Text.toStdString();
                EXPECT_EQ(lines.value(2), advice) << r.Text.toStdString();
                EXPECT_EQ(lines.value(3), QStringLiteral("A részleteket a napló tartalmazza:"));
                if (!shot.isEmpty() && r.Dialog) {
                    QDir().mkpath(QFileInfo(shot).absolutePath());
                    EXPECT_TRUE(r.Dialog->grab().save(shot)) << shot.toStdString();
                }
            });
    }

    // The module folder as a previous install left it: a program that worked.
    void PlantOldProgram()
    {
        // The texts and names here are repeated in ExpectOldProgramAsItWas; change the two
        // together. The file in upd stands for an earlier download, which a failed attempt must
        // leave alone too.
        WriteFile(Program(), "a régi, működő program");
        WriteFile(ModuleFolder() + QStringLiteral("/regi.dll"), "régi");
        WriteFile(ModuleFolder() + QStringLiteral("/upd/TervixVendor.9000"), "korábbi letöltés");
    }
    void ExpectOldProgramAsItWas()
    {
        // The exact list catches both a lost file and an added one, such as a partial download or
        // a shortcut picture. For regi.dll the name alone is compared, while the program and the
        // old download are compared byte for byte.
        EXPECT_EQ(Entries(ModuleFolder()), (QStringList{"TervixVendor.exe", "regi.dll", "upd"}));
        EXPECT_EQ(ReadAll(Program()), QByteArray("a régi, működő program"));
        EXPECT_EQ(ReadAll(ModuleFolder() + QStringLiteral("/upd/TervixVendor.9000")), QByteArray("korábbi letöltés"));
        // Nothing of the attempt is left beside it.
        EXPECT_EQ(Entries(Home() + QStringLiteral("/TervixPRO")), QStringList{"Vendor"});
    }

    int Receipts() const { return UpdDb().QueryValue(QStringLiteral("SELECT count(*) FROM letoltesek")).toInt(); }
    static QString Shortcut() { return Home() + QStringLiteral("/Desktop/TervixVendor.desktop"); }

    // The started demo has left its mark and ended.
    static bool ProgramRanAndEnded()
    {
        // Both conditions are needed. The mark alone may be seen while the program is still
        // running, and a running instance blocks the next install, as
        // ARunningInstanceBlocksAndChangesNothing shows. A mark from an earlier start has to be
        // gone beforehand, through SetUp, the wipe or a removal by the test, or it would be taken
        // for the new one.
        return WaitFor([] { return QFileInfo::exists(Mark()) && TervixTelepito::TelepitoFutoPeldanyok("TervixVendor.exe") == 0; },
                       20000);
    }


    tvxtest::SslSettings FSsl;

private:
    static std::unique_ptr<QTemporaryDir> FDir;
    static QByteArray FOldHome, FOldConfig;
};

std::unique_ptr<QTemporaryDir> InstallerE2E::FDir;
QByteArray InstallerE2E::FOldHome;
QByteArray InstallerE2E::FOldConfig;

TEST_F(InstallerE2E, InstallsThePlainBuildThenTheZipBuildThroughTheChooser)
{
    const QString decoy = VariantOfDemo(QStringLiteral("decoy"), "\nDECOY BUILD\n");
    Publish(decoy, QStringLiteral("suVendor"), QStringLiteral("4.0.0.9000"));   // an older build
    // This build must win: it is newer than 4.0.0.9000, and the decoys published next are newer
    // still but meant for others.
    const int plain = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"),
                              {QStringLiteral("--note"), QStringLiteral("Első telepítés")});
    PublishDecoys(decoy);
    // A stale file in the module folder goes with the wipe.
    WriteFile(ModuleFolder() + QStringLiteral("/regi.dll"), "régi");

    TNaploFigyelo naplo;
    {
        TDialogScript script;
        ExpectWipeQuestion(script);
        EXPECT_EQ(InstallThroughTheChooser(script, QStringLiteral(TVX_SCREENSHOT_DIR "/chooser.png")), mrOk);
    }
    ASSERT_TRUE(ProgramRanAndEnded()) << naplo.Szoveg().toStdString();
    // regi.dll is missing from the list because the wipe took it. The rest is the program, its
    // mark, the launcher picture and the folders the install creates.
    EXPECT_EQ(Entries(ModuleFolder()),
              (QStringList{"TervixVendor.exe", "TervixVendor.exe.futott", "TervixVendor.png", "bak", "ssl", "upd"}));
    EXPECT_EQ(ReadAll(Program()), ReadAll(DemoBuild()));
    // The mark names the path of the executable that ran, which shows that the installed copy was
    // started and not the file in the build folder.
    EXPECT_TRUE(ReadAll(Mark()).contains(Program().toUtf8()));
    EXPECT_FALSE(QImage(ModuleFolder() + QStringLiteral("/TervixVendor.png")).isNull());
    // QueryRows joins the columns of a row with "|". The kod is filled in first and the four texts
    // in one further arg call, which replaces them in a single pass, so a percent sign in a
    // computer or user name is not taken for a placeholder.
    EXPECT_EQ(UpdDb().QueryRows(QStringLiteral(
                  "SELECT frissiteskod, nyomdakod, klienshash, kliensip, kliensgepnev, kliensuser FROM letoltesek")),
              (QStringList{QStringLiteral("%1|0|%2|%3|%4|%5")
                               .arg(plain)
                               .arg(machineinfo::MachineHash(), machineinfo::IPv4AddressesText(),
                                    kxmswintools::GetWindowsComputerName(), kxmswintools::GetWindowsUserName())}));
    ASSERT_TRUE(QFileInfo::exists(Shortcut()));
    const QByteArray shortcut = ReadAll(Shortcut());
    EXPECT_TRUE(shortcut.contains(Program().toUtf8()));
    EXPECT_TRUE(shortcut.contains("\nIcon=" + ModuleFolder().toUtf8() + "/TervixVendor.png\n")) << shortcut.toStdString();
    EXPECT_GE(naplo.Hol(QStringLiteral("  Sikeres letöltés")), 0);
    EXPECT_GE(naplo.Hol(QStringLiteral("  Connected")), 0);
    // The log may be handed on, so neither the paths of the client key and certificate nor the
    // connection keywords may appear in it.
    for (const QString& secret : {FSsl.KeyFile, FSsl.CertFile, QStringLiteral("sslkey"), QStringLiteral("ConnectString")})
        EXPECT_FALSE(naplo.Van(secret)) << "the log names " << secret.toStdString();

    // A newer build as a ZIP: unpacked to the executable, the archive gone,
    // the launcher left as it was.
    const QString zipped = VariantOfDemo(QStringLiteral("zipped"), "\nZIPPED BUILD\n");
    const int zip = Publish(ZipOf(zipped), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9502"));
    // The extra line marks the shortcut as edited by the user. If the second install wrote the
    // launcher again, the line would be lost and the comparison below would fail.
    WriteFile(Shortcut(), shortcut + "# a felhasználó megjegyzése\n");
    {
        TDialogScript script;
        ExpectWipeQuestion(script);
        EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
    }
    ASSERT_TRUE(ProgramRanAndEnded()) << naplo.Szoveg().toStdString();
    EXPECT_EQ(Entries(ModuleFolder()),
              (QStringList{"TervixVendor.exe", "TervixVendor.exe.futott", "TervixVendor.png", "bak", "ssl", "upd"}));
    // Compares with the program that went into the archive: the file must be the unpacked
    // executable and not the ZIP under another name.
    EXPECT_EQ(ReadAll(Program()), ReadAll(zipped));
    EXPECT_EQ(ReadAll(Shortcut()), shortcut + "# a felhasználó megjegyzése\n");
    EXPECT_EQ(UpdDb().QueryRows(QStringLiteral("SELECT frissiteskod FROM letoltesek ORDER BY kod")),
              (QStringList{QString::number(plain), QString::number(zip)}));
    EXPECT_TRUE(naplo.Van(QStringLiteral("Kicsomagolás: ")) && naplo.Van(QStringLiteral("/TervixVendor.zip")));
}

// Return pressed while the install runs (posted to the chooser's field and
// to the answered question, as a key sent to the windows) reaches no
// button: one install, one receipt, one start, the chooser closed with OK.
TEST_F(InstallerE2E, ReturnsQueuedDuringTheRunInstallOnceAndClose)
{
    Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    SetTelepitoModulok({suVendor});
    TChooser f(CreateForm<TfrmTervixTelepitoValaszto>(nullptr));
    f->cbAdatvedelmi->click();
    f->Show();
    f->cxTextEdit1->setFocus();
    // The keys are posted and not sent, so they wait in the queue until an event loop runs, which
    // happens during the install. postEvent takes ownership of the event objects, so nothing
    // deletes them here.
    const auto Return = [](QObject* to) {
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    };
    TDialogScript script;
    script.Expect(QStringLiteral("A telepítés során a célmappa minden tartalma törlésre kerül!"), QStringLiteral("Igen"),
                  TDialogScript::Exact)
        .Inspect([&](const TDialogRequest& r) {
            // Posted while the question is open, the keys are pending when the install goes on.
            // They go to the edit field, to the button itself and to the dialog, the places where
            // a Return could press a button a second time.
            Return(f->cxTextEdit1);
            Return(f->btnOk);
            if (r.Dialog)
                Return(r.Dialog);
        });
    TNaploFigyelo naplo;
    f->btnOk->click();
    // Delivers the key events that are still queued. Without these rounds a second install set off
    // by a late Return would start after the checks, or not at all, and stay unseen.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_FALSE(f->btnOk->isEnabled());
    ASSERT_TRUE(ProgramRanAndEnded()) << naplo.Szoveg().toStdString();
    EXPECT_EQ(Receipts(), 1);
    // The receipt count shows what the server recorded, and this line shows how often the install
    // itself ran to its end.
    EXPECT_EQ(naplo.Szoveg().count(QStringLiteral("Telepítve: ")), 1);
}

// With neither the shortcut nor the start ticked, the install's success is
// told in one box naming the program's folder before the chooser closes.
TEST_F(InstallerE2E, WithNothingToStartTheSuccessIsTold)
{
    Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    SetTelepitoModulok({suVendor});
    TChooser f(CreateForm<TfrmTervixTelepitoValaszto>(nullptr));
    f->cbAdatvedelmi->click();
    f->cbShortcut->setChecked(false);
    f->cbRun->setChecked(false);
    TDialogScript script;
    ExpectWipeQuestion(script);
    // The folder is part of the exact text, so a message that names another place fails. Since
    // nothing is started, no ProgramRanAndEnded is needed; the mark must simply be absent.
    script.Expect(QStringLiteral("A telepítés sikerült.\nA program helye: ") + ModuleFolder(), QStringLiteral("OK"),
                  TDialogScript::Exact);
    f->btnOk->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(ReadAll(Program()), ReadAll(DemoBuild()));
    EXPECT_FALSE(QFileInfo::exists(Shortcut()));
    EXPECT_FALSE(QFileInfo::exists(Mark()));
}

TEST_F(InstallerE2E, ARunningInstanceBlocksAndChangesNothing)
{
    Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    WriteFile(ModuleFolder() + QStringLiteral("/regi.dll"), "régi");
    // The same executable name, started from another folder.
    const QString other = Dir() + QStringLiteral("/masutt/TervixVendor.exe");
    QDir().mkpath(QFileInfo(other).absolutePath());
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(other);
    QFile::copy(QStringLiteral("/bin/sleep"), other);
    QProcess running;
    // A copy of sleep under the program's name is enough, because the installer looks for running
    // instances by executable name and not by path. Sixty seconds outlast the check, and the
    // process is killed below.
    running.start(other, {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());

    TDialogScript script;
    ExpectWipeQuestion(script);
    script.Expect(QStringLiteral("A telepítendő alkalmazás legalább 1 példánya használatban van!"), QStringLiteral("OK"))
        .Inspect([](const TDialogRequest& r) {
            EXPECT_TRUE(r.Text.endsWith(QStringLiteral("A telepítés megkezdése előtt lépjen ki minden futó példányból.")));
        });
    // The user said yes to the wipe before the running instance was found, yet regi.dll must still
    // be there afterwards: the check has to come before anything is deleted.
    EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
    // Ended before the checks, so that a failing one does not leave a process behind that would
    // block the installs of later tests.
    running.kill();
    running.waitForFinished();

    EXPECT_EQ(Entries(ModuleFolder()), QStringList{"regi.dll"});
    EXPECT_EQ(Receipts(), 0);
    EXPECT_FALSE(QFileInfo::exists(Shortcut()));
}

// The build is downloaded and checked before the old program is touched.
TEST_F(InstallerE2E, AnUnreachableServerLeavesTheOldProgramAsItWasAndTheLog)
{
    Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    TFrissitesBeallitasok b = Settings();
    // The published build is good and both addresses are dead, which leaves the connection as the
    // one reason for the failure.
    b.Szerver1 = QStringLiteral("127.0.0.1:") + ClosedPort();
    b.Szerver2 = QStringLiteral("127.0.0.1:") + ClosedPort();
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);
    PlantOldProgram();
    WriteFile(Shortcut(), "[Desktop Entry]\n");

    TNaploFigyelo naplo;
    TDialogScript script;
    ExpectWipeQuestion(script);
    ExpectFailureMessage(script, QStringLiteral("A frissítési szerver nem érhető el."),
                         QStringLiteral(TVX_SCREENSHOT_DIR "/failure.png"));
    EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
    ExpectOldProgramAsItWas();
    EXPECT_EQ(ReadAll(Shortcut()), QByteArray("[Desktop Entry]\n"));
    EXPECT_EQ(Receipts(), 0);
    // Each search starts one line after the previous hit: a hit at 7 continues from 8. This is
    // what makes the second "Failed to connect" a line of its own and not the first one found
    // again. A line that is not found gives -1, and the search for the next one goes on from 1, so
    // the remaining lines are still checked.
    int at = 0;
    for (const char* line : {"TervixUpdate ellenőrzés (Szerver1)",
                             "### HIBA TÖRTÉNT: Nem sikerült kapcsolódni a frissítési szerverhez (Szerver1).",
                             "### HIBA TÖRTÉNT: pgConn: Error - ", "  Failed to connect",
                             "TervixUpdate ellenőrzés (Szerver2)",
                             "### HIBA TÖRTÉNT: Nem sikerült kapcsolódni a frissítési szerverhez (Szerver2).",
                             "  Failed to connect",
                             "TdmTervixPROSelfUpdate.Init: Sikertelen adatbázis csatlakozás",
                             "Sikertelen inicializálás.", "Az ellenőrzés sikertelen volt."}) {
        SCOPED_TRACE(line);
        at = naplo.Hol(QString::fromUtf8(line), at);
        EXPECT_GE(at, 0) << naplo.Szoveg().toStdString();
        at = qMax(at, 0) + 1;
    }
}

TEST_F(InstallerE2E, ThePrimaryServerDownAndTheSecondaryUpInstalls)
{
    const int kod = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    TFrissitesBeallitasok b = Settings();
    // The live server moves to the second place with its port in the address, since the first
    // place now names a dead port.
    b.Szerver2 = QStringLiteral("%1:%2").arg(FSsl.Host, FSsl.Port);
    b.Szerver1 = QStringLiteral("127.0.0.1:") + ClosedPort();
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);

    TNaploFigyelo naplo;
    TDialogScript script;
    ExpectWipeQuestion(script);
    EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
    ASSERT_TRUE(ProgramRanAndEnded()) << naplo.Szoveg().toStdString();
    EXPECT_EQ(ReadAll(Program()), ReadAll(DemoBuild()));
    EXPECT_EQ(UpdDb().QueryRows(QStringLiteral("SELECT frissiteskod FROM letoltesek")), QStringList{QString::number(kod)});
    const int first = naplo.Hol(QStringLiteral("  Failed to connect"));
    EXPECT_GE(first, 0);
    // The first "Connected" after the failure must lie behind the line that announces Szerver2, so
    // the connection belongs to the second server.
    EXPECT_GT(naplo.Hol(QStringLiteral("  Connected"), first), naplo.Hol(QStringLiteral("TervixUpdate ellenőrzés (Szerver2)")));
}

// A build that fails its check never replaces the old program; the
// signature covers the module, the version and the customer code with the
// file, so a signed build moved to another row is refused.
TEST_F(InstallerE2E, ABuildThatFailsTheCheckIsNeitherRecordedNorStartedAndTheOldProgramStays)
{
    const auto key = [](InstallerE2E& t) { return ReadAll(t.Dir() + QStringLiteral("/keys/private.pem")); };
    const auto setSignature = [](InstallerE2E& t, int kod, const QString& signature) {
        t.UpdDb().Exec(QStringLiteral("UPDATE frissites SET alairas = '%1' WHERE kod = %2").arg(signature).arg(kod));
    };
    // One way to make a good build unacceptable. spoil gets the kod of a freshly published,
    // correctly signed build and may change its row, replace it or change the installer's
    // settings; logLine is what the log must say about it.
    struct Case {
        const char* name;
        std::function<void(InstallerE2E&, int kod)> spoil;
        const char* logLine;
    };
    const Case cases[] = {
        {"wrong MD5",
         [](InstallerE2E& t, int kod) {
             t.UpdDb().Exec(QStringLiteral("UPDATE frissites SET md5hash = 'D41D8CD98F00B204E9800998ECF8427E' WHERE kod = %1").arg(kod));
         },
         "Az MD5 ellenőrző összeg nem egyezik"},
        {"signature of another file",
         [&](InstallerE2E& t, int kod) {
             // Module, version and customer are those of the row and the key is the right one;
             // only the signed file differs. The case shows that the signature is bound to the
             // content.
             setSignature(t, kod, signing::SignFile(QStringLiteral("/bin/sleep"),
                                                    {QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"), QStringLiteral("0")},
                                                    key(t)));
         },
         "aláírása érvénytelen"},
        {"a signature of the file alone, as older builds were signed",
         [&](InstallerE2E& t, int kod) {
             // The message holds the digest of the right file but neither module, version nor
             // customer. Accepting it would make the rows interchangeable again.
             setSignature(t, kod, signing::SignMessage(QByteArray("TVXSIG1\n") + digests::FileSha512(t.DemoBuild()), key(t)));
         },
         "aláírása érvénytelen"},
        {"an older signed build copied into a new row with a higher version",
         [](InstallerE2E& t, int kod) {
             // The copy has version 4.0.0.9999 and so is chosen before the original 4.0.0.9501.
             // Its signature was made for 9501, and the check with the version of the row must
             // fail.
             t.UpdDb().Exec(QStringLiteral(
                 "INSERT INTO frissites (modul, nyomdakod, svnverzio, fajl, kiterjesztes, md5hash, alairas)"
                 " SELECT modul, nyomdakod, '4.0.0.9999', fajl, kiterjesztes, md5hash, alairas FROM frissites WHERE kod = %1")
                                .arg(kod));
         },
         "aláírása érvénytelen"},
        {"a build signed for another customer",
         [](InstallerE2E& t, int kod) {
             // The original row is deleted first, so the moved build is the one left to choose. It
             // is signed for customer 999 and then given customer 0 in the table, where the
             // signature no longer fits.
             t.UpdDb().Exec(QStringLiteral("DELETE FROM frissites WHERE kod = %1").arg(kod));
             const int other = t.Publish(t.DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9600"),
                                         {QStringLiteral("--customer"), QStringLiteral("999")});
             t.UpdDb().Exec(QStringLiteral("UPDATE frissites SET nyomdakod = 0 WHERE kod = %1").arg(other));
         },
         "aláírása érvénytelen"},
        {"a build signed for another module",
         [](InstallerE2E& t, int kod) {
             // The same with the module: signed as suTervixPRO, then renamed to suVendor in the
             // row.
             t.UpdDb().Exec(QStringLiteral("DELETE FROM frissites WHERE kod = %1").arg(kod));
             const int other = t.Publish(t.DemoBuild(), QStringLiteral("suTervixPRO"), QStringLiteral("4.0.0.9600"));
             t.UpdDb().Exec(QStringLiteral("UPDATE frissites SET modul = 'suVendor' WHERE kod = %1").arg(other));
         },
         "aláírása érvénytelen"},
        {"no signature",
         [](InstallerE2E& t, int kod) {
             t.UpdDb().Exec(QStringLiteral("UPDATE frissites SET alairas = NULL WHERE kod = %1").arg(kod));
         },
         "a build nincs aláírva"},
        {"signed with a key the installer does not trust",
         [](InstallerE2E& t, int) {
             // Here the row stays correct and the installer's key changes. SetUp of the next case
             // puts the usual settings back.
             TFrissitesBeallitasok b = t.Settings();
             b.AlairoKulcs = t.Dir() + QStringLiteral("/keys/other-public.pem");
             TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);
         },
         "aláírása érvénytelen"},
        {"a ZIP entry that would land outside the folder",
         [](InstallerE2E& t, int kod) {
             // This archive is published and signed in the normal way, so the signature check
             // passes and the refusal has to come from unpacking. The first entry climbs two
             // folders: from TervixPRO/Vendor that is the home folder. The second is a proper
             // program, which must not be installed on its own either.
             const QString zip = t.Dir() + QStringLiteral("/build/szokik/TervixVendor.zip");
             QDir().mkpath(QFileInfo(zip).absolutePath());
             {
                 ziparchive::TZipWriter w(zip);
                 w.AddFile(QStringLiteral("../../kiszokott.exe"), t.DemoBuild(), 0100755);
                 w.AddFile(QStringLiteral("TervixVendor.exe"), t.DemoBuild(), 0100755);
                 w.Close();
             }
             t.UpdDb().Exec(QStringLiteral("DELETE FROM frissites WHERE kod = %1").arg(kod));
             t.Publish(zip, QStringLiteral("suVendor"), QStringLiteral("4.0.0.9600"));
         },
         "  Sikertelen letöltés"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test and not per case; without this call the rows,
        // folders and settings of the previous case would still be there.
        SetUp();
        const int kod = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
        c.spoil(*this, kod);
        PlantOldProgram();
        TNaploFigyelo naplo;
        TDialogScript script;
        ExpectWipeQuestion(script);
        ExpectFailureMessage(script, QStringLiteral("A letöltött program nincs aláírva, vagy sérült."));
        EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
        EXPECT_TRUE(naplo.Van(QString::fromUtf8(c.logLine))) << naplo.Szoveg().toStdString();
        EXPECT_TRUE(naplo.Van(QStringLiteral("  Sikertelen letöltés")));
        EXPECT_EQ(Receipts(), 0);
        EXPECT_FALSE(QFileInfo::exists(Shortcut()));
        ExpectOldProgramAsItWas();
        // A program started by mistake needs a moment to write its mark; looking at once could
        // miss it.
        QThread::msleep(300);
        EXPECT_FALSE(QFileInfo::exists(Mark())) << "nothing was started";
        // Two places are looked at, since the climbing entry ends up in the home folder when
        // unpacked from the module folder and one level lower when unpacked from a folder below
        // that one.
        EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/kiszokott.exe")));
        EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/TervixPRO/kiszokott.exe")));
    }
}

// The failure message names the first cause in the user's words.
TEST_F(InstallerE2E, TheFailureMessageNamesTheCause)
{
    // Pairs a way to make the install fail with the sentence the user must read. The old program
    // is planted each time, because none of these failures may touch it.
    struct Case {
        const char* name;
        std::function<void(InstallerE2E&)> arrange;
        const char* cause;
    };
    const Case cases[] = {
        {"no build of the module",
         [](InstallerE2E& t) { t.Publish(t.DemoBuild(), QStringLiteral("suTervixPRO"), QStringLiteral("4.0.0.9501")); },
         "Ehhez a modulhoz nincs telepíthető verzió a szerveren."},
        {"the server's certificate from another CA",
         [](InstallerE2E& t) {
             // The build itself is fine; the installer is given a foreign CA, so the server's
             // certificate fails the check before any download.
             t.Publish(t.DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
             TFrissitesBeallitasok b = t.Settings();
             b.CA = t.FSsl.ForeignCaFile;
             TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);
         },
         "A biztonságos kapcsolat tanúsítványát a program vagy a szerver nem fogadta el."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange(*this);
        PlantOldProgram();
        TDialogScript script;
        ExpectWipeQuestion(script);
        ExpectFailureMessage(script, QString::fromUtf8(c.cause));
        EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
        ExpectOldProgramAsItWas();
    }
}

TEST_F(InstallerE2E, ABuildOfSeveralPiecesArrivesWholeWithoutAReceiptWhenNoneIsAsked)
{
    // Three pieces of 2 MiB and a short one.
    QByteArray data(3 * 2 * 1024 * 1024 + 4711, Qt::Uninitialized);
    // The array is created uninitialized, so each byte has to be set before use. A fixed formula
    // gives the same file in each run, which makes a failure repeatable.
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 7919 + (i >> 13)) & 0xFF);
    const QString file = Dir() + QStringLiteral("/build/nagy/TervixVendor.exe");
    WriteFile(file, data);
    const int kod = Publish(file, QStringLiteral("suVendor"), QStringLiteral("4.0.0.9700"));
    QTemporaryDir target;
    QString cel = target.filePath(QStringLiteral("TervixVendor.exe"));
    WriteFile(cel, "an earlier download");
    TNaploFigyelo naplo;
    // The event loop runs between the pieces: a timer sees the progress
    // window while the build arrives, its bar on its way.
    QList<int> progress;
    QTimer probe;
    // With an interval of 0 the timer fires whenever the event loop is free. A value is stored
    // when it differs from the last one, so the list holds the steps of the bar and not the number
    // of timer calls.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (Tfrm_TvxNotificationMsg* n = frmTvxNotificationMsg::NotificationMsgForm(); n && n->isVisible())
            if (progress.isEmpty() || progress.last() != n->cxProgressBar1->value())
                progress.append(n->cxProgressBar1->value());
    });
    probe.start(0);
    // The last argument turns the receipt off, and Receipts() below must stay 0 although the
    // download succeeds.
    ASSERT_TRUE(TervixPROSelfUpdate::updDownloadNewVersion(suVendor, kod, cel, false)) << naplo.Szoveg().toStdString();
    probe.stop();
    // 0 and 100 do not count: two values in between show that the window was updated while pieces
    // were still arriving and not just at the start and the end.
    EXPECT_GE(std::count_if(progress.cbegin(), progress.cend(), [](int v) { return v > 0 && v < 100; }), 2)
        << "progress values seen: " << progress.size();
    EXPECT_EQ(cel, target.filePath(QStringLiteral("TervixVendor.exe")));
    EXPECT_EQ(ReadAll(cel), data);
    EXPECT_EQ(Receipts(), 0);
    // The earlier file was kept under a time-stamped name.
    const QStringList kept = QDir(target.path()).entryList({QStringLiteral("TervixVendor.exe.*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadAll(target.filePath(kept.first())), QByteArray("an earlier download"));
    EXPECT_TRUE(naplo.Van(QStringLiteral("[D] Létező fájl, átnevezzük...")));
}

namespace {

// The lines of the only log file of a folder.
QStringList OnlyLog(const QString& folder)
{
    // Relies on the log folder being emptied before each run. Another count is reported as a
    // failure; with no file at all the caller gets an empty list.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files);
    EXPECT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    if (files.isEmpty())
        return {};
    QString text = QString::fromUtf8(ReadAll(folder + QLatin1Char('/') + files.first()));
    // The log uses "\r\n". Skipping empty parts drops the one after the final line break, so
    // last() is the closing entry and not an empty string.
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Index of the first line at or after from that ends with text; -1 when none.
int LineEnding(const QStringList& lines, const QString& text, int from)
{
    // The end of the line is compared because log lines carry a prefix before the text. A hit at
    // from itself counts, and a negative from starts at 0.
    for (int i = qMax(0, from); i < lines.size(); ++i)
        if (lines.at(i).endsWith(text))
            return i;
    return -1;
}

}  // namespace

// The built installer, started as a user starts it (offscreen), its chooser
// and dialogs answered by a script file: the start-up steps and the closing
// entry in its log, the program on disk, the receipt and the exit code.
TEST_F(InstallerE2E, TheInstallerProgramInstallsAndAFailedInstallEndsWithAnErrorCode)
{
    const int kod = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    const QString bin = Dir() + QStringLiteral("/bin");
    // The program is copied into a folder of its own because its two ini files are written beside
    // it and must not land in the build tree.
    const QString exe = bin + QStringLiteral("/TervixTelepito");
    const QString logs = Dir() + QStringLiteral("/logs");
    QDir().mkpath(bin);
    QFile::remove(exe);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TVX_INSTALLER), exe));
    // Adds the owner's execute right to whatever the copy brought along, since the file is started
    // below.
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    WriteFile(bin + QStringLiteral("/tervix4.ini"), QStringLiteral("[tervix]\r\nNaploUtvonal=%1\r\n").arg(logs).toUtf8());

    struct TRun {
        // ExitCode stays -1 unless the program ended normally, so a crash or a killed run matches
        // neither the expected 0 nor 1.
        int ExitCode = -1;
        QString Err;
        QStringList Log;
    };
    // One full run of the installer in a process of its own: writes the settings and the dialog
    // script, empties the log folder, starts the program and collects its result. The log folder
    // has to be emptied because OnlyLog expects a single file.
    const auto run = [&](const TFrissitesBeallitasok& settings, const QStringList& script) {
        TervixFrissitesBeallitasok::BeallitasokMentese(settings, bin + QStringLiteral("/tervixtelepito.ini"));
        WriteFile(Dir() + QStringLiteral("/script.txt"), script.join(QLatin1Char('\n')).toUtf8());
        QDir(logs).removeRecursively();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TERVIX_DIALOG_SCRIPT"), Dir() + QStringLiteral("/script.txt"));
        // The staging switch, so that the cloud tools' step writes its line.
        env.insert(QStringLiteral("TVXPRSTGNG"), QStringLiteral("5E0B2A9D-6C41-4F87-B392-A81E7D60C4F5"));
        p.setProcessEnvironment(env);
        p.start(exe, {});
        TRun r;
        EXPECT_TRUE(p.waitForFinished(120000)) << "the installer did not end";
        // A run that hangs, for example at a dialog the script does not answer, is killed here, so
        // that the exit status and the log are read from a process that has ended.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        r.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.Err = QString::fromUtf8(p.readAllStandardError());
        r.Log = OnlyLog(logs + QStringLiteral("/TervixTelepito"));
        return r;
    };
    // The script lines are separated by tabs. The first names the form and then the controls to
    // click in order, consent before button, as the button is disabled without it; the second
    // gives the message, the answer and the kind of match.
    const QString chooser = QStringLiteral("form\tTfrmTervixTelepitoValaszto\tclick cbAdatvedelmi\tclick btnOk");
    const QString wipe = QStringLiteral("message\tA telepítés során a célmappa minden tartalma törlésre kerül!\tIgen\texact");

    const TRun ok = run(Settings(), {chooser, wipe});
    EXPECT_EQ(ok.ExitCode, 0) << ok.Err.toStdString();
    EXPECT_FALSE(ok.Err.contains(QStringLiteral("Dialog script:"))) << ok.Err.toStdString();
    ASSERT_TRUE(ProgramRanAndEnded()) << ok.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadAll(Program()), ReadAll(DemoBuild()));
    EXPECT_TRUE(QFileInfo::exists(Shortcut()));
    EXPECT_EQ(UpdDb().QueryRows(QStringLiteral("SELECT frissiteskod, kliensgepnev FROM letoltesek")),
              QStringList{QStringLiteral("%1|%2").arg(kod).arg(kxmswintools::GetWindowsComputerName())});
    // The start-up steps in their order, the install, the end.
    int at = 0;
    // The lines must come in this order. Unlike the other log checks, the search resumes at the
    // hit itself, so at still holds the index of the last line found when it is compared with the
    // end of the log.
    for (const QString& line : {QStringLiteral("Modul: TervixTelepito"), QStringLiteral("IndyOpenSSL(ssldebug=False)"),
                                QStringLiteral("SSL könyvtár betöltve."),
                                QStringLiteral("*** Figyelem, az API-STAGING mód jelenleg AKTÍV ***"),
                                QStringLiteral("[D] updCheckAndUpdateForce >"), QStringLiteral("  Sikeres letöltés"),
                                QStringLiteral("Telepítve: ") + Program(), QStringLiteral("UninitIndyOpenSSL."),
                                QStringLiteral("A naplózás befejeződik.")}) {
        SCOPED_TRACE(line.toStdString());
        at = LineEnding(ok.Log, line, at);
        ASSERT_GE(at, 0) << ok.Log.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(at, ok.Log.size() - 1) << "the closing entry is the last";

    // The server down: the program installed before stays, the user is
    // told why, and the exit code says that the install failed.
    QFile::remove(Mark());
    TFrissitesBeallitasok down = Settings();
    down.Szerver1 = QStringLiteral("127.0.0.1:") + ClosedPort();
    // Without a second server the dead first one must end the install, so the exit code can only
    // come from the failure.
    down.Szerver2.clear();
    const TRun failed = run(down, {chooser, wipe,
                                   QStringLiteral("message\tA frissítési szerver nem érhető el.\tOK")});
    EXPECT_EQ(failed.ExitCode, 1) << failed.Err.toStdString();
    EXPECT_FALSE(failed.Err.contains(QStringLiteral("Dialog script:"))) << failed.Err.toStdString();
    EXPECT_EQ(ReadAll(Program()), ReadAll(DemoBuild()));
    EXPECT_FALSE(QFileInfo::exists(Mark()));
    // The receipt is the one of the first run; the failed run must add none.
    EXPECT_EQ(Receipts(), 1);
    ASSERT_FALSE(failed.Log.isEmpty());
    EXPECT_TRUE(failed.Log.last().endsWith(QStringLiteral("A naplózás befejeződik."))) << failed.Log.last().toStdString();
}

// The update server as a primary with a streaming hot standby on loopback
// (scripts/lib/pgcluster.sh pair): the suite's databases live on the
// primary and reach the standby by replication.
class InstallerStandbyE2E : public InstallerE2E {
public:
    static void SetUpTestSuite()
    {
        // The process id in the name keeps test programs running at the same time apart. The
        // unpair that follows clears what a former process with the same id may have left.
        FPair = QDir::tempPath() + QStringLiteral("/tvx-pair-%1").arg(::getpid());
        Pair({QStringLiteral("unpair"), FPair});
        // On failure FEnv stays empty. SetUp then fails each test with a clear message, and
        // TearDownTestSuite skips the base class, whose set-up never ran.
        if (!Pair({QStringLiteral("pair"), FPair}))
            return;
        FPrimary = QStringLiteral("a");
        FStandby = QStringLiteral("b");
        const QString certs = FPair + QStringLiteral("/a/certs/");
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("TERVIX_TEST_SSL_CA", certs + QStringLiteral("ca.crt")));
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("TERVIX_TEST_SSL_CERT", certs + QStringLiteral("client.crt")));
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("TERVIX_TEST_SSL_KEY", certs + QStringLiteral("client.key")));
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("TERVIX_TEST_SSL_HOST", "127.0.0.1"));
        // The empty values are filled in by UsePrimary below, which writes the socket folder and
        // port of the current primary.
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("TERVIX_TEST_SSL_PORT", QByteArray()));
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("PGHOST", QByteArray()));
        FEnv.emplace_back(std::make_unique<tvxtest::TEnvScope>("PGPORT", QByteArray()));
        // Must come before the base set-up, which creates the suite's databases on the server
        // these variables name.
        UsePrimary(FPrimary);
        InstallerE2E::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        // The order matters: the databases are dropped while the variables still point to the
        // primary, then the variables go, last set first, and the servers are stopped at the end.
        if (!FEnv.empty())
            InstallerE2E::TearDownTestSuite();
        while (!FEnv.empty())
            FEnv.pop_back();
        Pair({QStringLiteral("unpair"), FPair});
    }

protected:
    void SetUp() override
    {
        ASSERT_FALSE(FEnv.empty()) << "the primary with its standby could not be started";
        // A node a test stopped comes back as the standby.
        if (!QFileInfo::exists(FPair + QLatin1Char('/') + FStandby + QStringLiteral("/data/postmaster.pid"))) {
            ASSERT_TRUE(Pair({QStringLiteral("rejoin"), FPair, FStandby, FPrimary}));
        }
        InstallerE2E::SetUp();
    }

    // Runs scripts/lib/pgcluster.sh; true when it succeeded.
    static bool Pair(const QStringList& args)
    {
        // Failure is recorded here with the script's error output, so callers that ignore the
        // result still make the test fail.
        QProcess p;
        p.start(tvxtest::SourceDir() + QStringLiteral("/scripts/lib/pgcluster.sh"), args);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        EXPECT_TRUE(ok) << args.join(QLatin1Char(' ')).toStdString() << ": " << p.readAllStandardError().toStdString();
        return ok;
    }
    static QString Port(const QString& node)
    {
        return QString::fromLatin1(ReadAll(FPair + QLatin1Char('/') + node + QStringLiteral("/port")).trimmed());
    }
    static QString Address(const QString& node) { return QStringLiteral("127.0.0.1:") + Port(node); }
    // The suite's queries and tvx-publish go to this node.
    static void UsePrimary(const QString& node)
    {
        // libpq takes a host that begins with a slash as the folder of a Unix socket, so the
        // suite's own queries bypass the SSL address that the installer uses.
        qputenv("PGHOST", QFile::encodeName(FPair + QLatin1Char('/') + node + QStringLiteral("/sock")));
        qputenv("PGPORT", Port(node).toLatin1());
        // TestSsl is read in SetUp. A switch-over in the middle of a test therefore does not
        // change FSsl.Port, and these tests give the installer complete addresses through
        // UseServers.
        qputenv("TERVIX_TEST_SSL_PORT", Port(node).toLatin1());
    }
    // The standby has replayed everything written so far.
    static void CatchUp() { ASSERT_TRUE(Pair({QStringLiteral("catchup"), FPair, FPrimary, FStandby})); }
    // The primary stops at once and the standby takes over; with rejoin the
    // old primary comes back as the new standby.
    static void SwitchOver(bool rejoin)
    {
        // The standby must have everything before the primary is stopped; a build that had not
        // arrived yet would be missing after the promotion.
        CatchUp();
        ASSERT_TRUE(Pair({QStringLiteral("crash"), FPair, FPrimary}));
        ASSERT_TRUE(Pair({QStringLiteral("promote"), FPair, FStandby}));
        // From here the names follow the new roles. The rejoin below therefore passes the stopped
        // old primary as FStandby and the promoted node as FPrimary. The names are static, so
        // later tests in the suite start with the swapped roles.
        std::swap(FPrimary, FStandby);
        UsePrimary(FPrimary);
        if (rejoin) {
            ASSERT_TRUE(Pair({QStringLiteral("rejoin"), FPair, FStandby, FPrimary}));
        }
    }

    void UseServers(const QString& first, const QString& second)
    {
        TFrissitesBeallitasok b = Settings();
        b.Szerver1 = first;
        b.Szerver2 = second;
        TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);
    }
    TModalResult Install()
    {
        TDialogScript script;
        ExpectWipeQuestion(script);
        return InstallThroughTheChooser(script);
    }
    void ExpectInstalled(const QString& build, const TNaploFigyelo& naplo)
    {
        ASSERT_TRUE(ProgramRanAndEnded()) << naplo.Szoveg().toStdString();
        EXPECT_EQ(ReadAll(Program()), ReadAll(build));
    }
    // The texts must appear one after another, each search starting behind the previous hit.
    // Listing "  Connected" twice therefore asks for two connections.
    static void ExpectLinesInOrder(const TNaploFigyelo& naplo, const QStringList& lines)
    {
        int at = 0;
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            at = naplo.Hol(line, at);
            EXPECT_GE(at, 0) << naplo.Szoveg().toStdString();
            at = qMax(at, 0) + 1;
        }
    }
    QStringList ReceiptRows() const { return UpdDb().QueryRows(QStringLiteral("SELECT frissiteskod FROM letoltesek")); }

    static inline const QString CStandbyLine = QStringLiteral("  A szerver csak olvasható (standby) üzemmódban van.");
    static inline const QString CNoReceiptLine =
        QStringLiteral("  A letöltés nem nyugtázható: a szerver csak olvasható (standby).");

    static QString FPair, FPrimary, FStandby;
    static std::vector<std::unique_ptr<tvxtest::TEnvScope>> FEnv;
};

QString InstallerStandbyE2E::FPair;
QString InstallerStandbyE2E::FPrimary;
QString InstallerStandbyE2E::FStandby;
std::vector<std::unique_ptr<tvxtest::TEnvScope>> InstallerStandbyE2E::FEnv;

TEST_F(InstallerStandbyE2E, ThePrimaryUpInstallsWithOneReceipt)
{
    const int kod = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    UseServers(Address(FPrimary), Address(FStandby));
    TNaploFigyelo naplo;
    EXPECT_EQ(Install(), mrOk);
    ExpectInstalled(DemoBuild(), naplo);
    EXPECT_EQ(ReceiptRows(), QStringList{QString::number(kod)});
    ExpectLinesInOrder(naplo, {QStringLiteral("TervixUpdate ellenőrzés (Szerver1)"), QStringLiteral("  Connected"),
                               QStringLiteral("  Sikeres letöltés")});
    // When the first server accepts writes, the second must not even be tried.
    EXPECT_FALSE(naplo.Van(QStringLiteral("TervixUpdate ellenőrzés (Szerver2)")));
    EXPECT_FALSE(naplo.Van(CStandbyLine));
}

TEST_F(InstallerStandbyE2E, ThePrimaryStoppedAndTheStandbyPromotedInstallsFromTheSecondAddress)
{
    const int kod = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    // Both addresses are taken before the switch, because SwitchOver swaps the names: afterwards
    // Address(FPrimary) would give the promoted node and the test would no longer list the dead
    // server first.
    const QString oldPrimary = Address(FPrimary), standby = Address(FStandby);
    SwitchOver(false);
    UseServers(oldPrimary, standby);
    TNaploFigyelo naplo;
    EXPECT_EQ(Install(), mrOk);
    ExpectInstalled(DemoBuild(), naplo);
    // The query goes to the promoted node, so the receipt was written there and not on the stopped
    // one.
    EXPECT_EQ(ReceiptRows(), QStringList{QString::number(kod)});
    ExpectLinesInOrder(naplo, {QStringLiteral("TervixUpdate ellenőrzés (Szerver1)"), QStringLiteral("  Failed to connect"),
                               QStringLiteral("TervixUpdate ellenőrzés (Szerver2)"), QStringLiteral("  Connected")});
    EXPECT_FALSE(naplo.Van(CStandbyLine));
}

// After a switch-over the old primary, listed first, is a standby: the
// read-write server is preferred, and the receipt lands on it.
TEST_F(InstallerStandbyE2E, TheOldPrimaryBackAsAStandbyListedFirstInstallsFromTheReadWriteServer)
{
    const int kod = Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    SwitchOver(true);
    // After the switch FStandby is the old primary, so the read-only node comes first and the
    // installer has to pass over a working connection.
    UseServers(Address(FStandby), Address(FPrimary));
    {
        TNaploFigyelo naplo;
        EXPECT_EQ(Install(), mrOk);
        ExpectInstalled(DemoBuild(), naplo);
        EXPECT_EQ(ReceiptRows(), QStringList{QString::number(kod)});
        // The installer connects to the first server, notices its mode, goes on to the second and
        // downloads from there. The check for "slave üzemmódban" below stays negative because an
        // install accepts a standby as a last resort and does not refuse it.
        ExpectLinesInOrder(naplo, {QStringLiteral("TervixUpdate ellenőrzés (Szerver1)"), QStringLiteral("  Connected"),
                                   CStandbyLine, QStringLiteral("TervixUpdate ellenőrzés (Szerver2)"),
                                   QStringLiteral("  Connected"), QStringLiteral("  Sikeres letöltés")});
        EXPECT_FALSE(naplo.Van(QStringLiteral("Ez a szerver valószínűleg slave üzemmódban van!")));
        EXPECT_FALSE(naplo.Van(CNoReceiptLine));
    }
    // With read-write servers only, the standby is refused by name of its mode.
    TFrissitesBeallitasok b = Settings();
    b.Szerver1 = Address(FStandby);
    b.Szerver2 = Address(FPrimary);
    {
        // Each block has its own log watcher, so a line from the run before cannot satisfy a
        // search here.
        TNaploFigyelo naplo;
        TdmTervixPROSelfUpdate dm(b, nullptr);
        // Init(true) asks for a server that accepts writes. The standby is turned down and the
        // second address used, so CsakOlvashato() must be false.
        ASSERT_TRUE(dm.Init(true)) << naplo.Szoveg().toStdString();
        EXPECT_FALSE(dm.CsakOlvashato());
        ExpectLinesInOrder(naplo, {QStringLiteral("TervixUpdate ellenőrzés (Szerver1)"),
                                   QStringLiteral("Ez a szerver valószínűleg slave üzemmódban van!"),
                                   QStringLiteral("TervixUpdate ellenőrzés (Szerver2)"), QStringLiteral("  Connected")});
    }
    b.Szerver2 = QStringLiteral("127.0.0.1:") + ClosedPort();
    {
        TNaploFigyelo naplo;
        TdmTervixPROSelfUpdate dm(b, nullptr);
        // With the second address dead, a reachable standby is not enough for Init(true), and it
        // reports failure.
        EXPECT_FALSE(dm.Init(true));
        ExpectLinesInOrder(naplo, {QStringLiteral("Ez a szerver valószínűleg slave üzemmódban van!"),
                                   QStringLiteral("Nem volt elérhető szerver.")});
    }
}

TEST_F(InstallerStandbyE2E, OnlyAStandbyReachableInstallsWithoutAReceiptAndTheLogSaysWhy)
{
    Publish(DemoBuild(), QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    // The build was written to the primary but will be read from the standby. Without waiting, the
    // installer might not find it there.
    CatchUp();
    UseServers(Address(FStandby), QStringLiteral("127.0.0.1:") + ClosedPort());
    TNaploFigyelo naplo;
    EXPECT_EQ(Install(), mrOk);
    ExpectInstalled(DemoBuild(), naplo);
    // Counted on the primary, which is still running although the installer was not given its
    // address.
    EXPECT_EQ(Receipts(), 0);
    ExpectLinesInOrder(naplo, {CStandbyLine, QStringLiteral("  Failed to connect"),
                               QStringLiteral("Nem volt elérhető írható szerver: a csak olvasható Szerver1 szolgál ki."),
                               CNoReceiptLine});
    EXPECT_FALSE(naplo.Van(QStringLiteral("read-only transaction"))) << "no receipt insert is tried";
}

// The backend is ended while the pieces of a large build arrive: nothing
// is installed or recorded; the next run gets the whole build.
TEST_F(InstallerStandbyE2E, ABackendEndedMidDownloadInstallsNothingAndTheNextRunInstalls)
{
    // The 24 MiB tail makes the download take many pieces, which gives the second thread time to
    // catch it in progress.
    const QString big = VariantOfDemo(QStringLiteral("nagy"), QByteArray(24 * 1024 * 1024, 'N'));
    const int kod = Publish(big, QStringLiteral("suVendor"), QStringLiteral("4.0.0.9501"));
    UseServers(Address(FPrimary), Address(FStandby));
    PlantOldProgram();

    // Shared by two threads, hence atomic: stop ends the search when the install is over, ended
    // tells how many sessions were terminated.
    std::atomic<bool> stop{false};
    std::atomic<int> ended{0};
    const QByteArray conninfo = tvxtest::ServerConnInfo().toUtf8();
    // Works over a connection of its own and asks every few milliseconds for a session that reads
    // a piece of the build. The loop ends after the first hit, on stop or when its own connection
    // is lost.
    std::thread killer([&] {
        PGconn* c = PQconnectdb(conninfo.constData());
        while (!stop && ended == 0 && PQstatus(c) == CONNECTION_OK) {
            // The function is called for each matching session and count gives their number: 0
            // while no download runs, 1 when it was caught. The last condition leaves out the
            // session that asks.
            PGresult* r = PQexec(c, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                    " WHERE query LIKE 'select lo_get(%' AND pid <> pg_backend_pid()");
            if (PQresultStatus(r) == PGRES_TUPLES_OK)
                ended = atoi(PQgetvalue(r, 0, 0));
            PQclear(r);
            QThread::msleep(2);
        }
        PQfinish(c);
    });
    {
        TNaploFigyelo naplo;
        TDialogScript script;
        ExpectWipeQuestion(script);
        ExpectFailureMessage(script, QStringLiteral("A frissítési szerver nem érhető el."));
        EXPECT_EQ(InstallThroughTheChooser(script), mrOk);
        // Needed when no session was caught, as the thread would otherwise search forever. The
        // join comes before the next ASSERT, because leaving the block with a running thread would
        // end the whole test program.
        stop = true;
        killer.join();
        ASSERT_EQ(ended, 1) << naplo.Szoveg().toStdString();
        ExpectOldProgramAsItWas();
        // The old download alone is in the folder, so the pieces that had arrived before the break
        // were removed.
        EXPECT_EQ(Entries(ModuleFolder() + QStringLiteral("/upd")), QStringList{"TervixVendor.9000"});
        EXPECT_EQ(Receipts(), 0);
        ExpectLinesInOrder(naplo, {QStringLiteral("Fájl letöltése..."), QStringLiteral("### HIBA TÖRTÉNT:"),
                                   QStringLiteral("  Sikertelen letöltés")});
        // libpq names the ended backend either by the server's notice or, when
        // the socket closes first, by the closed connection.
        const int hiba = naplo.Hol(QStringLiteral("### HIBA TÖRTÉNT:"), naplo.Hol(QStringLiteral("Fájl letöltése...")));
        ASSERT_GE(hiba, 0);
        // hiba is the index of the first error line after the download began, so an earlier error
        // cannot be mistaken for the broken connection.
        const QString sor = naplo.Sorok().at(hiba);
        EXPECT_TRUE(sor.contains(QStringLiteral("terminating connection due to administrator command")) ||
                    sor.contains(QStringLiteral("connection has been closed unexpectedly")) ||
                    sor.contains(QStringLiteral("server closed the connection unexpectedly")))
            << sor.toStdString();
    }
    TNaploFigyelo naplo;
    // Nobody interrupts this run. It must get the complete large build, and the single receipt
    // shows that the broken attempt left none.
    EXPECT_EQ(Install(), mrOk);
    ExpectInstalled(big, naplo);
    EXPECT_EQ(ReceiptRows(), QStringList{QString::number(kod)});
}

}  // namespace test_installer_e2e
