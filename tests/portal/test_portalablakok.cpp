// The portal windows of a job bag against the test server and a loopback
// portal: print files fetched to a temporary name and checked before they
// take their name, customers' file names kept inside the viewing folder,
// soft proofs recorded and uploaded with the outcome written once (an
// upload of unknown outcome asked about before it goes again), the web
// dispatch items made into and linked to instructions, the contact link
// that keeps a portal id on one contact only, the order page built from
// escaped values, and an order state that stays listed until the portal
// takes its report.
#include "portal/frmqorvantauploadsoftproof.h"
#include "hooks/jobbaghooks.h"
#include "portal/frmqwdiszpo.h"
#include "portal/frmsoftproof.h"
#include "portal/frmtervixfajlletolto.h"
#include "portal/portalinit.h"
#include "portal/qw_urltipusok.h"
#include "portal/qwfajlok.h"
#include "portal/qwnevkapocs.h"
#include "portal/qwrendeles.h"
#include "portal/qwrendelesallapot.h"
#include "portal/ujsoftproof.h"

#include "communication/letters/visszaigazololevel.h"
#include "dispatch/instructions/ujdiszpoform.h"
#include "framework/dmskin.h"
#include "framework/tervixopciotabla.h"
#include "hooks/portalhooks.h"
#include "jobbag/taskainfo.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"
#include "partners/partner.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/httpsserver.h"
#include "tests/support/recordingxdgemail.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"
#include "ui/tervixtaskabtn.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QSpinBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_portalablakok {

namespace {

// Hands gtest a UTF-8 std::string, so a failed comparison prints readable accented text instead of
// an opaque QString. VartJelentes below cannot use it, because its parameter has the same name.
std::string S(const QString& s) { return s.toStdString(); }

// The body served for proba.pdf. Its length is 9 bytes of header, 200000 of filler and 7 of
// trailer, 200016 together. That number is written out in the expected size error and in the
// teljes_meret values inserted below, so a change here has to be carried to those places too.
const QByteArray Tartalom = "%PDF-1.4\n" + QByteArray(200000, 'p') + "\n%%EOF\n";

// Fixture shared by the tests below. It joins the suite's database, whose rows live from one test
// to the next, with a loopback HTTPS server, an installation number and a user that are built anew
// for each test. Rows a test adds have to be deleted at its end, since later tests count rows in
// the same tables.
class PortalAblakok : public tvxtest::BusinessSuite {
protected:
    // The base suite has to be set up first, because the inserts use its database. Job bag 89501
    // names contact 89511 and approver 89512 but no material contact, while 89502 names nobody;
    // the soft proof tests lean on that difference. Contact 89513 belongs to another customer and
    // already carries portal id 77, which the contact link test takes away from it. The quantity
    // 2500 in munka is what a dispatch item of quantity 0 falls back to.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into partner (code, company, rogzitve) values (8951, 'Vevő Kft.', '2024-05-01');"
                    "insert into nev (kod, partner, nev, email, mobil, tel, portalkod) values"
                    " (89511, 8951, 'Anna', 'anna@vevo.hu', '+36 30 1', '', 0),"
                    " (89512, 8951, 'Béla', 'bela@vevo.hu', '', '+36 1 2', 0),"
                    " (89513, 8952, 'Máshol', 'mas@mas.hu', '', '', 77);"
                    "insert into taska (szam, taskaszam, cim, partner, nev, anyaglenev, impnev) values"
                    " (89501, '26/89501', 'Szórólap', 8951, 89511, 0, 89512),"
                    " (89502, '26/89502', 'Plakát', 8951, 0, 0, 0);"
                    "insert into munka (kod, taska, pld) values (89501, 89501, 2500)"));
    }

    void SetUp() override
    {
        qw_urltipusok::Finalizacio();
        qw_urltipusok::SetQWParancssor(QStringList());
        // The live and the test address both point at the loopback server, so requests arrive
        // there whichever of the two the tested code picks. The CA file belongs to the test's own
        // authority, which is what lets the HTTPS client accept the server's certificate.
        TQWBeallitasok b;
        b.ElesCim = FServer.Url(QStringLiteral("/"));
        b.TesztCim = b.ElesCim;
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        qw_urltipusok::SetQWBeallitasok(b);
        // HEAD answers the length of the body it does not send.
        FServer.Handle("*", "/fajl/proba.pdf", [](const tvxtest::THttpsRequest&) {
            // Registered for any method, because a download asks with HEAD for the length first
            // and fetches the body with GET afterwards.
            return tvxtest::THttpsReply::Text(200, Tartalom, "application/pdf");
        });
        // The global pointer borrows the object that FGui owns. Windows created in a test may look
        // into it, so it has to be set before the test body runs.
        GuiAdatmodul = FGui.get();
    }
    void TearDown() override
    {
        // The pointer is cleared while FGui still lives. The fixture's members are destroyed after
        // TearDown, and the global would otherwise point at a deleted module until the next SetUp.
        GuiAdatmodul = nullptr;
        qw_urltipusok::SetQWParancssor(std::nullopt);
        qw_urltipusok::Finalizacio();
    }

    // One download through its dialog; the failure text the dialog kept.
    bool Letolt(const QString& Cel, bool Force, qint64 Meret, const QString& Checksum, QString& Hiba,
                const QString& Utvonal = QStringLiteral("/fajl/proba.pdf"))
    {
        // The script has to exist before FajlLetoltes is called, because that call opens the modal
        // dialog and the lambda runs inside it. The lambda calls the activation and the timer
        // handler itself, so the download has finished, or failed, by the time FError is read.
        // Hiba is filled through the reference; it stays as the caller left it if the dialog does
        // not open.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_TervixTervixFajlLetolto"), [&](TForm* f) {
            auto* d = qobject_cast<Tfrm_TervixTervixFajlLetolto*>(f);
            d->FormActivate();
            d->Timer1Timer();
            Hiba = d->FError;
            // The close button is offered exactly when there is an error to read. isVisibleTo asks
            // whether the button would show if the dialog did, so the check does not depend on the
            // dialog really being on screen.
            EXPECT_EQ(d->btnBezar->isVisibleTo(d), !Hiba.isEmpty());
            return TModalResult(Hiba.isEmpty() ? mrOk : mrCancel);
        });
        const bool ok = frmTervixFajlLetolto::FajlLetoltes(FServer.Url(Utvonal), Cel, Force, Meret, Checksum);
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        return ok;
    }

    // Hidden files are included so that a temporary file with a leading dot would be noticed as
    // well. The listing does not descend: uj/mappa/proba.pdf, left by the first download, does not
    // appear in it, and an empty list can still be expected at the end of that test.
    QStringList Fajlok() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

    // Installation number 7 comes back in expected values further down: as the first character of
    // the hashed upload link and its "?ny=7", and as the nyomda element of the reported order
    // state. Changing it here breaks those comparisons.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui = std::make_unique<TGuiAdatmodul>();
    tvxtest::THttpsServer FServer;
    QTemporaryDir FDir;
};

// --- File download -------------------------------------------------------------------

TEST_F(PortalAblakok, DownloadsAreCheckedBeforeTheyTakeTheirName)
{
    // Neither uj nor uj/mappa exists yet, so the download has to create the folders on the way to
    // its target.
    const QString cel = FDir.filePath(QStringLiteral("uj/mappa/proba.pdf"));
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(Tartalom, QCryptographicHash::Md5).toHex());
    QString hiba;
    EXPECT_TRUE(Letolt(cel, true, Tartalom.size(), md5, hiba)) << S(hiba);
    QFile f(cel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Tartalom);
    f.close();
    // One entry, with hidden files counted, means that the temporary file was renamed to the
    // target and not copied beside it.
    EXPECT_EQ(QDir(FDir.filePath(QStringLiteral("uj/mappa"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Shown for real: its first activation starts the download, which
    // closes the dialog when done; a later activation starts nothing.
    {
        const QString c = FDir.filePath(QStringLiteral("aktivalt.pdf"));
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_TervixTervixFajlLetolto"), [](TForm* f) {
            auto* d = qobject_cast<Tfrm_TervixTervixFajlLetolto*>(f);
            // The handlers are not called by hand here. The loop only pumps events until the
            // dialog sets its own result, with a limit of 20 seconds so that a download that does
            // not start fails the test instead of hanging it.
            QElapsedTimer t;
            t.start();
            while (d->ModalResult() == mrNone && t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(d->ModalResult(), mrOk) << S(d->FError);
            // The second activation comes after the download is done. The events pumped after it
            // give a wrongly repeated download the chance to send its requests, which the count of
            // two below would then reveal.
            d->FormActivate();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
            return d->ModalResult();
        });
        FServer.ClearRequests();
        EXPECT_TRUE(frmTervixFajlLetolto::FajlLetoltes(FServer.Url(QStringLiteral("/fajl/proba.pdf")), c, true));
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(FServer.RequestCount(), 2);   // HEAD and GET, once
        EXPECT_EQ(QFileInfo(c).size(), Tartalom.size());
        // Removed because the last check of this test expects no file directly in the folder.
        QFile::remove(c);
    }

    // Present and not forced: no dialog, no request.
    FServer.ClearRequests();
    // The target is still there from the first download. With Force false that is enough for
    // success, and no script is needed since no dialog may open.
    EXPECT_TRUE(frmTervixFajlLetolto::FajlLetoltes(FServer.Url(QStringLiteral("/fajl/proba.pdf")), cel, false));
    EXPECT_EQ(FServer.RequestCount(), 0);

    // Each case makes one check fail and is recognised by its message. A size of -1 leaves the
    // size comparison out: in the MD5 case the 200016 bytes arrive, no size error is raised and
    // the checksum of 32 zeros is what stops it. The last path has no handler on the server, so
    // the failure already comes from the question for the length, with the 404 in the text.
    struct TEset {
        const char* Nev;
        qint64 Meret;
        QString Checksum;
        QString Utvonal;
        std::string Hiba;
    } esetek[] = {
        {"the portal's size differs", 1234, QString(), QStringLiteral("/fajl/proba.pdf"),
         "Fájl letöltési hiba: a letöltött méret (200016) eltér a várttól (1234)."},
        {"the MD5 differs", -1, QString(32, u'0'), QStringLiteral("/fajl/proba.pdf"),
         "Fájl letöltési hiba: a letöltött fájl ellenőrzőösszege eltér a portálétól."},
        {"no such file", -1, QString(), QStringLiteral("/fajl/nincs.pdf"), "Fájlméret meghatározási hiba: 404"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const QString c = FDir.filePath(QStringLiteral("hibas.pdf"));
        EXPECT_FALSE(Letolt(c, true, e.Meret, e.Checksum, hiba, e.Utvonal));
        EXPECT_EQ(S(hiba), e.Hiba);
        // A failed check must not leave anything under the final name. The cases share one name,
        // so a file left by the first would also be seen by those after it.
        EXPECT_FALSE(QFileInfo::exists(c));
    }
    // Nothing half-written stays behind.
    EXPECT_EQ(Fajlok(), QStringList());
}

TEST_F(PortalAblakok, AbortDuringADownloadLeavesNoFile)
{
    // The HEAD request is answered in full, so the dialog gets past the question for the length.
    // The GET then sends 1000 bytes of the body and stalls for 8 seconds, which leaves the
    // download half done at a known point.
    FServer.Handle("*", "/fajl/lassu.pdf", [](const tvxtest::THttpsRequest& r) {
        tvxtest::THttpsReply v = tvxtest::THttpsReply::Text(200, Tartalom, "application/pdf");
        if (r.Method == "GET") {
            v.PartialBody = 1000;
            v.StallMs = 8000;
        }
        return v;
    });
    QString hiba;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_TervixTervixFajlLetolto"), [&](TForm* f) {
        auto* d = qobject_cast<Tfrm_TervixTervixFajlLetolto*>(f);
        // The click is queued before the download starts, because Timer1Timer does not return
        // until the download ends. After one second it falls inside the 8 second stall. With the
        // dialog as context object, Qt drops the timer if the dialog is destroyed first.
        QTimer::singleShot(1000, d, [d] { d->btnMegszakit->click(); });
        d->FormActivate();
        d->Timer1Timer();
        hiba = d->FError;
        EXPECT_TRUE(d->btnBezar->isVisibleTo(d));
        EXPECT_FALSE(d->btnMegszakit->isVisibleTo(d));
        return TModalResult(mrCancel);
    });
    const QString cel = FDir.filePath(QStringLiteral("lassu.pdf"));
    EXPECT_FALSE(frmTervixFajlLetolto::FajlLetoltes(FServer.Url(QStringLiteral("/fajl/lassu.pdf")), cel, true));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(hiba), "Felhasználói megszakítás!");
    // The 1000 bytes already received were written somewhere, and the empty list shows that the
    // temporary file went with the abort.
    EXPECT_EQ(Fajlok(), QStringList());
}

TEST_F(PortalAblakok, CustomersFileNamesStayInsideTheViewingFolder)
{
    // Backslash and slash both count as separators, and what follows the last one is kept:
    // C:\munka\kep.pdf gives kep.pdf. Control characters are dropped, a leading dot is cut off,
    // and a name of which nothing remains, such as "..", becomes "fajl". Without the last rule the
    // result would be the folder itself or its parent.
    struct TEset {
        const char* Nev;
        std::string Vart;
    } esetek[] = {{"..\\..\\x.exe", "x.exe"}, {"../x", "x"},       {"C:\\munka\\kep.pdf", "kep.pdf"},
                  {"..", "fajl"},             {"\x01n\x7f\xc3\xa9v.pdf", "név.pdf"}, {".rejtett", "rejtett"}};
    for (const TEset& e : esetek)
        EXPECT_EQ(S(frmTervixFajlLetolto::BiztonsagosFajlnev(L(e.Nev))), e.Vart) << e.Nev;

    // "Megnéz" on two rows with such names: the files land in the private
    // folder, the program is not opened, the document is.
    Db().Exec(L("insert into qw_webfajlok (kod, taska, lokalisfajl, url, teljes_meret) values"
                " (89521, '89501', '..\\..\\x.exe', '") + FServer.Url(QStringLiteral("/fajl/proba.pdf"))
              + L("', 200016), (89522, '89501', '../x', '") + FServer.Url(QStringLiteral("/fajl/proba.pdf"))
              + L("', 200016)"));
    const QString mappa = frmTervixFajlLetolto::MegtekintesMappa();
    // Customers' documents are written here, so neither the group nor other users of the machine
    // may have read permission on the folder.
    EXPECT_EQ(QFileInfo(mappa).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // Takes the place of xdg-open and records its arguments. It has to be in place before the
    // first click, otherwise the desktop's real opener would be started.
    tvxtest::TRecordingProgram xdg(QStringLiteral("xdg-open"));
    std::unique_ptr<TQWFajlokForm, TFormDeleter> f(CreateForm<TQWFajlokForm>(nullptr));
    f->SetTaska(89501);
    ASSERT_EQ(f->SQL->RecordCount(), 2);
    // Selects the row and presses "Megnéz". The script runs in order: the download dialog comes
    // first and the refusal, if one is expected, after it, so even a program file is fetched and
    // is stopped only at the opening. A null Uzenet means that no message may follow the download.
    const auto megnez = [&](int Kod, const char* Uzenet) {
        ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), Kod));
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_TervixTervixFajlLetolto"), [](TForm* d) {
            auto* l = qobject_cast<Tfrm_TervixTervixFajlLetolto*>(d);
            l->FormActivate();
            l->Timer1Timer();
            return TModalResult(mrOk);
        });
        if (Uzenet)
            s.Expect(L(Uzenet), QStringLiteral("OK"));
        f->btnMegnezClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    };
    megnez(89521, "program vagy parancsfájl nem nyitható meg");
    EXPECT_TRUE(QFileInfo::exists(QDir(mappa).filePath(QStringLiteral("x.exe"))));
    megnez(89522, nullptr);
    EXPECT_TRUE(QFileInfo::exists(QDir(mappa).filePath(QStringLiteral("x"))));
    EXPECT_TRUE(xdg.WaitForRun());
    // The recorded argument is the path of the second file. Had x.exe been handed over by the
    // first call, its path would be the one recorded here.
    EXPECT_EQ(S(xdg.Arguments().value(0)), S(QDir(mappa).filePath(QStringLiteral("x"))));
    // The raw name from the row would have landed one level above the viewing folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(mappa).filePath(QStringLiteral("../x"))));
    Db().Exec(QStringLiteral("delete from qw_webfajlok"));
}

TEST_F(PortalAblakok, FileListTakesStateAndCustomerFromTheOrderOrTheJobBag)
{
    Db().Exec(L("insert into qw_rendeles (szam, partner, taskaszam, allapot, cim) values (7001, 8951, '26/89502', 20,"
                " 'Rendelt plakát');"
                "insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl) values"
                " (89531, 7001, '', 'rendelt.pdf'), (89532, 0, '89501', 'taskas.pdf'), (89533, 0, '', 'arva.pdf')"));
    // The three files cover the three origins: one belongs to an order, one to a job bag and one
    // to neither. State and customer come from the order for 89531, the title comes from the job
    // bag for 89532, and 89533 has no source for them yet is still listed.
    std::unique_ptr<TQWFajlokForm, TFormDeleter> f(CreateForm<TQWFajlokForm>(nullptr));
    f->SetSQL();
    ASSERT_EQ(f->SQL->RecordCount(), 3);
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 89531));
    EXPECT_EQ(S(f->SQL->FieldByName(QStringLiteral("allapotnev"))->AsString()), "Jóváhagyva");
    EXPECT_EQ(S(f->SQL->FieldByName(QStringLiteral("partnernev"))->AsString()), "Vevő Kft.");
    // The order names a job bag, the file has none: the button is on,
    // the attachment stops silently on the empty number.
    EXPECT_TRUE(f->btnCsatolas->isEnabled());
    f->btnCsatolasClick();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from fajlok where tipus = 'TSK'")).toInt(), 0);
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 89532));
    EXPECT_EQ(S(f->SQL->FieldByName(QStringLiteral("cim"))->AsString()), "Szórólap");
    f->btnCsatolasClick();
    // Attaching writes one fajlok row of type TSK under the number of the job bag. The earlier
    // click on 89531 must have added nothing, otherwise the count without the kod condition above
    // would not have been 0.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from fajlok where tipus = 'TSK' and kod = 89501")).toInt(), 1);
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 89533));
    EXPECT_FALSE(f->btnCsatolas->isEnabled());

    // "Keresés:" searches the grid as typed; Escape empties it.
    f->edKereses->setText(QStringLiteral("taskas"));
    EXPECT_EQ(S(f->tvFajlok->FindPanel().SearchText()), "taskas");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key synchronously, so the text and the search of the grid can be
    // checked on the next lines without pumping events.
    QApplication::sendEvent(f->edKereses, &esc);
    EXPECT_TRUE(f->edKereses->text().isEmpty());
    EXPECT_EQ(S(f->tvFajlok->FindPanel().SearchText()), "");

    // The customer filter: only the customer's files.
    f->cbPartner->SetEditValue(8951);
    f->cbMegrendelo->setChecked(true);
    EXPECT_EQ(f->SQL->RecordCount(), 2);

    // A job bag without files opens no window.
    TDialogScript s;
    s.Expect(L("A táskához nincs feltöltve fájl."), QStringLiteral("OK"), TDialogScript::Exact);
    // Order 7001 names job bag 89502 and has a file, but the taska of that file is empty. The
    // window goes by the file's own job bag number, so 89502 counts as having none.
    QWFajlok::QWFajlokMegjelenitese(89502);
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    Db().Exec(QStringLiteral("delete from qw_webfajlok; delete from qw_rendeles; delete from fajlok"));
}

// "Ellenőrzés": the preflight report in the read-only HTML viewer.
void VartJelentes(TDialogScript& S, const char* Html)
{
    // The parameter S hides the helper function of the same name, hence the plain toStdString. The
    // lambda keeps the Html pointer and not a copy of the text, so the string has to outlive the
    // script; the callers pass literals.
    S.ExpectForm(QStringLiteral("THTMLEditorForm"), [Html](TForm* f) {
        EXPECT_EQ(static_cast<THTMLEditorForm*>(f)->FHTMLText.toStdString(), Html);
        return TModalResult(mrCancel);
    });
}

TEST_F(PortalAblakok, TheFilesWindowsButtonsWorkOnTheCurrentFile)
{
    Db().Exec(L("insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl, url, teljes_meret, preflightreport)"
                " values (89551, 0, '89501', 'C:\\munka\\proba.pdf', '") + FServer.Url(QStringLiteral("/fajl/proba.pdf"))
              + L("', 200016, '<p>Hiányzó font</p>');"
                  "insert into taska_upload_link (taska_kod, link_url) values (89501, 'https://regi'), (89501, 'https://uj')"));
    std::unique_ptr<TQWFajlokForm, TFormDeleter> f(CreateForm<TQWFajlokForm>(nullptr));
    f->SetTaska(89501);
    ASSERT_EQ(f->SQL->RecordCount(), 1);
    // "Táska": the job-bag button of the file's job bag.
    {
        // The hook is global to the process. It is replaced for a single click and put back before
        // the result is checked, so a failed expectation does not leave a lambda behind that
        // refers to the list of this block.
        const auto elozo = JobbagHooks.TaskaMegnyitoProc;
        QList<int> nyitott;
        JobbagHooks.TaskaMegnyitoProc = [&nyitott](int n, bool) { nyitott << n; };
        f->btnTaska->click();
        JobbagHooks.TaskaMegnyitoProc = elozo;
        EXPECT_EQ(nyitott, QList<int>{89501});
    }
    {
        TDialogScript s;
        VartJelentes(s, "<p>Hiányzó font</p>");
        f->btnEllenorzes->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // "Mentés": the file's own name proposed, downloaded to the chosen path.
    const QString cel = FDir.filePath(QStringLiteral("mentett.pdf"));
    {
        TDialogScript s;
        // The file dialog is answered with the target path, and the download dialog is expected
        // after it. The order matters: a download that began before a path was chosen would meet
        // the wrong step of the script.
        s.ExpectFile(TDialogKind::SaveFile, QString(), cel);
        s.ExpectForm(QStringLiteral("Tfrm_TervixTervixFajlLetolto"), [](TForm* d) {
            auto* l = qobject_cast<Tfrm_TervixTervixFajlLetolto*>(d);
            l->FormActivate();
            l->Timer1Timer();
            return TModalResult(mrOk);
        });
        f->btnMentes->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    QFile mentett(cel);
    ASSERT_TRUE(mentett.open(QIODevice::ReadOnly));
    EXPECT_EQ(mentett.readAll(), Tartalom);
    // The save dialog cancelled: nothing is fetched.
    FServer.ClearRequests();
    {
        // No download form is scripted here, and the request count after the block confirms that
        // nothing was fetched. The counter was cleared before, because the first save had already
        // sent requests.
        TDialogScript s;
        s.ExpectFile(TDialogKind::SaveFile, QString(), QString());
        f->btnMentes->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(FServer.RequestCount(), 0);

    // "Feltöltés link": the newest stored link on installations 1, 111 and
    // 1111, the portal's link on the clipboard elsewhere.
    {
        // Overrides installation 7 until the block ends. The portal link checked afterwards needs
        // 7 to be in force again, as the number goes into both its hash and its query.
        tvxtest::TInstallationScope ny(111);
        TDialogScript s;
        s.Expect(QStringLiteral("https://uj"), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(L("Nincs link."), QStringLiteral("OK"), TDialogScript::Exact);
        f->btnFeltoltesLinkClick();
        // This field decides whose link the button looks up. Job bag 89502 has no stored link and
        // gives the "Nincs link." message; the field is then set back because the portal link
        // below is computed for 89501.
        f->FeltoltesLinkTaska = 89502;
        f->btnFeltoltesLinkClick();
        f->FeltoltesLinkTaska = 89501;
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // Host, token prefix and token suffix are what the portal link is built from, and test mode is
    // turned off so that the configured host is the one used. The options sit in the global option
    // table, so the three texts are emptied again once the link has been checked.
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteText(VisszaigazoloLevel::QWPortalHostOpcio, QStringLiteral("portal.proba.hu"));
    o->WriteText(VisszaigazoloLevel::QWTokenElotagOpcio, QStringLiteral("abcde"));
    o->WriteText(VisszaigazoloLevel::QWTokenUtotagOpcio, QStringLiteral("fghijk"));
    o->WriteBool(VisszaigazoloLevel::QWTesztModOpcio, false);
    // The path ends in the uppercase hexadecimal MD5 of four parts written together: installation
    // 7, prefix abcde, job bag 89501 and suffix fghijk, that is "7abcde89501fghijk". The
    // installation number is repeated in the query.
    const QString link = L("https://portal.proba.hu/fajlok/nologin/")
                         + QString::fromLatin1(QCryptographicHash::hash("7abcde89501fghijk", QCryptographicHash::Md5)
                                                   .toHex()
                                                   .toUpper())
                         + L("?ny=7");
    {
        TDialogScript s;
        s.Expect(link, QStringLiteral("OK"));
        f->btnFeltoltesLinkClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(QGuiApplication::clipboard()->text()), S(link));
    for (const QString& n : {VisszaigazoloLevel::QWPortalHostOpcio, VisszaigazoloLevel::QWTokenElotagOpcio,
                             VisszaigazoloLevel::QWTokenUtotagOpcio})
        o->WriteText(n, QString());

    // The customer picker: the chosen customer goes into the combo and the
    // list is read again (the box stays as it was).
    {
        // The script stands in for the user's choice by writing the customer code into the picker
        // form and answering mrOk. The button then has to carry that code into the combo by
        // itself.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* d) {
            static_cast<TPartnerForm*>(d)->PartnerKod = 8951;
            return TModalResult(mrOk);
        });
        f->btnPartnerValasztoClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(f->cbPartner->EditValue().toInt(), 8951);
    EXPECT_FALSE(f->cbMegrendelo->isChecked());
    Partner::PartnerFormFelszabaditas();
    Db().Exec(QStringLiteral("delete from qw_webfajlok; delete from taska_upload_link"));
}

TEST_F(PortalAblakok, TheMessagesPageListsTheLatestCommentsOnTheFiles)
{
    Db().Exec(L("insert into qw_rendeles (szam, partner, taskaszam, allapot, cim) values (7001, 8951, '', 0, 'Rendelt');"
                "insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl) values"
                " (89561, 0, '89501', 'taskas.pdf'), (89562, 7001, '', 'rendelt.pdf');"
                "insert into qw_komment (kod, hivatkozas_tipus, hivatkozas_tervix_id, felhasznalo_nev, idopont, szoveg, web)"
                " values (89571, 6, 89501, 'Vevő', now() - interval '10 days', 'Régi', true),"
                " (89572, 6, 89501, 'Vevő', now() - interval '2 days', 'Táskás', true),"
                " (89573, 5, 7001, 'Vevő', now() - interval '1 hour', 'Rendelt', true)"));
    // Kind 6 refers to a job bag and kind 5 to an order, and hivatkozas_tervix_id holds the number
    // of the one or the other. The ages are 10 days, 2 days and 1 hour, so the default period of a
    // week cuts off exactly the first comment.
    std::unique_ptr<TQWFajlokForm, TFormDeleter> f(CreateForm<TQWFajlokForm>(nullptr));
    f->SetSQL();
    // Opening the window does not run the query of the messages. It becomes active when their page
    // is selected, which the next steps do.
    EXPECT_FALSE(f->SP_uzenetek->Active());
    EXPECT_EQ(f->cbSzures->currentIndex(), 1);
    // Walks the whole dataset and leaves it at its end. The current row is lost by this, so the
    // checks that depend on a selected comment call Locate again first.
    const auto kodok = [](TDataSet* d) {
        QStringList l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(QStringLiteral("kod"))->AsString();
        return S(l.join(u','));
    };
    // A week, newest first; the thread of the selected comment beside it.
    f->pageFo->setCurrentIndex(1);
    ASSERT_TRUE(f->SP_uzenetek->Active());
    EXPECT_EQ(kodok(f->SP_uzenetek), "89573,89572");
    ASSERT_TRUE(f->SP_uzenetek->Locate(QStringLiteral("kod"), 89572));
    // The thread is not limited by the period: comment 89571 is 10 days old and missing from the
    // list above, but it appears here because it refers to the same job bag. The thread reads
    // oldest first, the opposite of the list.
    EXPECT_EQ(kodok(f->SPKommentek), "89571,89572");
    EXPECT_EQ(S(f->SP_uzenetek->FieldByName(QStringLiteral("hely"))->AsString()), S(L("Portál")));
    // "Mind": a thousand days.
    f->cbSzures->setCurrentIndex(4);
    EXPECT_EQ(kodok(f->SP_uzenetek), "89573,89572,89571");
    // A new message on a job bag's file is kind 6, on an order's file kind 5.
    const auto uzenet = [&f](int Kod, const QString& Szoveg) {
        ASSERT_TRUE(f->SP_uzenetek->Locate(QStringLiteral("kod"), Kod));
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [Szoveg](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            g->m_memo->SetEditingText(Szoveg);
            g->b_OK->click();
            return g->ModalResult();
        });
        f->btnUzUjUzenet->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    };
    uzenet(89572, L("Válasz a táskára"));
    uzenet(89573, L("Válasz a rendelésre"));
    // The inserted comments have web set and the two written here do not, which is how the query
    // picks out the new ones. Their kind, kind name and number have to be taken from the comment
    // being answered.
    EXPECT_EQ(S(Db().QueryValue(L("select string_agg(hivatkozas_tipus || ':' || hivatkozas_tipus_nev || ':' ||"
                                  " hivatkozas_tervix_id, ',' order by kod) from qw_komment where not web"))),
              "6:fajloktaska:89501,5:fajlokmegrendeles:7001");
    // "Frissítés" brings the new ones in, the row kept.
    f->btnUzFrissites->click();
    // The last answer was written on 89573, and that row must stay current after the rereading.
    // The three original comments and the two answers make five rows.
    EXPECT_EQ(f->SP_uzenetek->FieldByName(QStringLiteral("kod"))->AsInteger(), 89573);
    EXPECT_EQ(f->SP_uzenetek->RecordCount(), 5);
    // "Fájlok listája" of a job bag's comment: the job bag's own file window.
    ASSERT_TRUE(f->SP_uzenetek->Locate(QStringLiteral("kod"), 89572));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TQWFajlokForm"), [](TForm* d) {
        // The list holds the one file of job bag 89501 and not that of order 7001. The customer
        // filter is hidden because a window opened for one job bag has nothing to choose between.
        auto* w = static_cast<TQWFajlokForm*>(d);
        EXPECT_EQ(w->SQL->RecordCount(), 1);
        EXPECT_FALSE(w->lcPartnerSzuro->isVisibleTo(w));
        return TModalResult(mrCancel);
    });
    f->btnUzFajlok->click();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    Db().Exec(QStringLiteral("delete from qw_komment; delete from qw_webfajlok; delete from qw_rendeles"));
}

// --- Soft proofs --------------------------------------------------------------------------

TEST_F(PortalAblakok, ANewSoftProofIsRecordedForItsApproverAndUploadedOnce)
{
    const QString pdf = FDir.filePath(QStringLiteral("sp.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Tartalom);
    }
    // Switches the server between the two halves of the test. While it is true the POST is
    // answered after 8 seconds, longer than the user of the first upload waits; other methods get
    // their reply at once.
    bool varakozik = true;
    FServer.Handle("*", "/zss/addsoftproof", [&varakozik](const tvxtest::THttpsRequest& r) {
        tvxtest::THttpsReply v = tvxtest::THttpsReply::Text(
            200, "<?xml version=\"1.0\"?><v><softproof><RespCode>150</RespCode><RespText>OK</RespText></softproof></v>",
            "text/xml");
        if (r.Method == "POST" && varakozik)
            v.DelayMs = 8000;
        return v;
    });
    std::unique_ptr<TfrmSoftproofForm, TFormDeleter> f(CreateForm<TfrmSoftproofForm>(nullptr));
    // With no proof recorded yet there is nothing to send again, so the button for repeating an
    // upload is hidden.
    f->Megnyitas(89501);
    EXPECT_FALSE(f->btnFeltoltesIsmet->isVisibleTo(f.get()));

    // The dialog: the approver is the responsible one, the material
    // contact's button is off; the deadline keeps the day and the time.
    TDialogScript s;
    // The values follow from job bag 89501: impnev 89512 is preselected, anyaglenev is 0 and turns
    // its button off, and the contact button switches to 89511. The changed approver, the day and
    // the time must all reach the record, which is checked below as 89511 and 2026-12-22 09:45.
    s.ExpectForm(QStringLiteral("TUjSoftProofForm"), [&](TForm* d) {
        auto* u = qobject_cast<TUjSoftProofForm*>(d);
        EXPECT_EQ(u->cbFelelos->EditValue().toInt(), 89512);
        EXPECT_FALSE(u->btnAnyagleadas->isEnabled());
        u->btnKontakt->click();
        EXPECT_EQ(u->cbFelelos->EditValue().toInt(), 89511);
        u->edDatum->SetDate(QDate(2026, 12, 22));
        u->edIdo->setTime(QTime(9, 45));
        return TModalResult(mrOk);
    });
    // The portal keeps the answer; the user gives up once the file is out.
    s.ExpectForm(QStringLiteral("Tfrm_QorVantaUploadSoftProof"), [](TForm* d) {
        auto* u = qobject_cast<Tfrm_QorVantaUploadSoftProof*>(d);
        // One second is enough for the file to go out over loopback, while the answer is held for
        // eight. The client therefore gives up without learning whether the portal took the file,
        // and this is the unknown outcome the rest of the test is about.
        QTimer::singleShot(1000, u, [u] { u->TervixPNGButton1->click(); });
        u->Inditas();
        return TModalResult(mrCancel);
    });
    s.Expect(L("HTTP fájl feltöltési hiba:"), QStringLiteral("OK"));
    // Two paths are dropped but the script holds one dialog and one upload: the first path is
    // used. The second file does not even exist on disk.
    f->Ledobas({pdf, FDir.filePath(QStringLiteral("masik.pdf"))});
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // State 0 together with a filled feltoltes_kezdve marks an upload that was begun and whose end
    // is not known. The start has to be in the database before sending, or a broken upload would
    // look like one that was never tried.
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select nev || '|' || fajlnev || '|' || to_char(hatarido, 'YYYY-MM-DD HH24:MI')"
                                           " || '|' || nev_kod || '|' || allapot || '|' || (feltoltes_kezdve is not null)"
                                           " from softproofok where taska = 89501"))),
              S(L("Softproof|") + pdf + L("|2026-12-22 09:45|89511|0|true")));
    EXPECT_TRUE(f->btnFeltoltesIsmet->isVisibleTo(f.get()));

    // Again: asked first; "Nem" sends nothing.
    const int elotte = FServer.RequestCount();
    {
        TDialogScript k;
        k.Expect(L("eredménye nem ismert"), QStringLiteral("Nem"));
        f->btnFeltoltesIsmetClick();
        EXPECT_TRUE(k.Ok()) << S(k.Report());
    }
    // The count was taken just before the question, so it also rules out a request sent ahead of
    // the user's answer.
    EXPECT_EQ(FServer.RequestCount(), elotte);
    // "Igen": the upload goes and its outcome is written with it; the
    // dialog starts it on its first activation and closes itself.
    varakozik = false;
    {
        TDialogScript k;
        k.Expect(L("eredménye nem ismert"), QStringLiteral("Igen"));
        // Neither Inditas nor a button is called. The lambda pumps events until the dialog has
        // hidden itself, for 20 seconds at the most.
        k.ExpectForm(QStringLiteral("Tfrm_QorVantaUploadSoftProof"), [](TForm* d) {
            QElapsedTimer t;
            t.start();
            while (d->isVisible() && t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_FALSE(d->isVisible());
            return TModalResult(mrOk);
        });
        f->btnFeltoltesIsmetClick();
        EXPECT_TRUE(k.Ok()) << S(k.Report());
    }
    // State, completion time and the cleared start mark belong together: state 1 with
    // feltoltes_kezdve still filled would make the window ask again about an upload that has
    // succeeded.
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select allapot || '|' || (letrehozva is not null) || '|' ||"
                                           " (feltoltes_kezdve is null) from softproofok where taska = 89501"))),
              "1|true|true");
    EXPECT_FALSE(f->btnFeltoltesIsmet->isVisibleTo(f.get()));
    // One upload accounts for two requests. More than that would mean that the file was sent
    // twice.
    EXPECT_EQ(FServer.RequestCount(), elotte + 2);
    Db().Exec(QStringLiteral("delete from softproofok"));
}

TEST_F(PortalAblakok, ACancelledChoiceRecordsNoSoftProof)
{
    std::unique_ptr<TfrmSoftproofForm, TFormDeleter> f(CreateForm<TfrmSoftproofForm>(nullptr));
    f->Megnyitas(89502);
    TDialogScript s;
    s.ExpectFile(TDialogKind::OpenFile, QStringLiteral("Softproof"), QString());
    f->btnUjFeltoltesClick();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // Checked right after the cancelled file dialog: the record must not be made before a file has
    // been chosen and the dialog accepted.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from softproofok")).toInt(), 0);

    // No contacts on the job bag: all three buttons off, the first contact chosen.
    TDialogScript d;
    // All three contact fields of job bag 89502 are 0, so none of the buttons has anyone to
    // select. The combo falls back to 89511, the first contact of the job bag's customer.
    d.ExpectForm(QStringLiteral("TUjSoftProofForm"), [](TForm* u) {
        auto* w = qobject_cast<TUjSoftProofForm*>(u);
        EXPECT_FALSE(w->btnKontakt->isEnabled());
        EXPECT_FALSE(w->btnAnyagleadas->isEnabled());
        EXPECT_FALSE(w->btnImprimalo->isEnabled());
        EXPECT_EQ(w->cbFelelos->EditValue().toInt(), 89511);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(UjSoftProof::UjSoftproofFelvetele(f->Lista, 89502, QStringLiteral("/tmp/x.pdf")));
    EXPECT_TRUE(d.Ok()) << S(d.Report());

    // Shown, the window takes dropped files: the first one goes to the
    // dialog; a dropped text records nothing (the shared drop target names
    // the missing format).
    f->show();
    // Plays a drop the way Qt delivers it, the drag entering first and the drop following. Both go
    // through sendEvent, so the dialog opened by the drop has been answered when the lambda
    // returns.
    const auto ledob = [&f](const QMimeData& m) {
        QDragEnterEvent be(QPoint(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.get(), &be);
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.get(), &e);
    };
    const QString elso = FDir.filePath(QStringLiteral("elso.pdf")), masodik = FDir.filePath(QStringLiteral("masodik.pdf"));
    for (const QString& n : {elso, masodik}) {
        QFile k(n);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(Tartalom);
    }
    {
        TDialogScript e;
        e.ExpectForm(QStringLiteral("TUjSoftProofForm"), [&elso](TForm* u) {
            EXPECT_EQ(S(qobject_cast<TUjSoftProofForm*>(u)->edFajl->text()), S(elso));
            return TModalResult(mrCancel);
        });
        QMimeData fajlok;
        fajlok.setUrls({QUrl::fromLocalFile(elso), QUrl::fromLocalFile(masodik)});
        ledob(fajlok);
        // Scripted after the first drop, so it can answer only the second one. The text carries no
        // file list, and the message takes the place of the soft proof dialog.
        e.Expect(L("Az OLE Drag&Drop formátumok közül hiányzik a megfelelő típusú!"), QStringLiteral("OK"));
        QMimeData szoveg;
        szoveg.setText(QStringLiteral("nem fájl"));
        ledob(szoveg);
        EXPECT_TRUE(e.Ok()) << S(e.Report());
    }
    f->hide();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from softproofok")).toInt(), 0);
}

// --- Web dispatch ----------------------------------------------------------------------------

TEST_F(PortalAblakok, PortalItemsBecomeAndLinkToInstructions)
{
    Db().Exec(L("insert into qw_webdiszpo (kod, webes_kod, megrendeles_kod, taska_kod, cegnev, varos, utca, isz,"
                " mennyiseg, kontaktnev, telefon, idopont, idopont_megjegyzes) values"
                " (89541, 5541, 7001, 89501, 'Vevő raktár', 'Pécs', 'Raktár u. 1.', '7600', 0, 'Kata', '+36 30 9',"
                " '2026-12-21', 'délelőtt'), (89542, 5542, 7001, 89501, 'Iroda', 'Pécs', 'Fő tér 1.', '7621', 100, '',"
                " '', '2026-12-22', '')"));
    // Both items belong to job bag 89501. Item 89541 has quantity 0 and a contact, item 89542 has
    // quantity 100 and none, and neither is handled yet.
    std::unique_ptr<TqwDiszpoForm, TFormDeleter> f(CreateForm<TqwDiszpoForm>(nullptr));
    ASSERT_TRUE(f->Megnyitas(89501));
    ASSERT_TRUE(f->WebDiszpo->Locate(QStringLiteral("kod"), 89541));

    // Cancelled in the editor: no instruction stays.
    const auto szerkeszto = [&f](TModalResult Valasz) {
        // Presses the button that makes an instruction from the current item and answers the
        // editor with Valasz. The outcome is read from the database and from Valtozott, by which
        // the window tells whether something was changed.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [Valasz](TForm*) { return Valasz; });
        f->btnFelveszClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    };
    szerkeszto(mrCancel);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from szallit where taskaszam = 89501")).toInt(), 0);
    EXPECT_FALSE(f->Valtozott);

    // Saved: the item is handled, its quantity 0 gave the job's.
    szerkeszto(mrOk);
    EXPECT_TRUE(f->Valtozott);
    // The quantity 0 of item 89541 is replaced by the 2500 of the job, while company and contact
    // are taken from the item. The instruction also stores the item's code, and this link is what
    // the steps below move and remove.
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select pld || '|' || ceg || '|' || webdiszpo_kod || '|' || kontakt from szallit"
                                           " where taskaszam = 89501"))),
              "2500.00|Vevő raktár|89541|Kata");
    EXPECT_TRUE(Db().QueryValue(QStringLiteral("select rendben from qw_webdiszpo where kod = 89541")) == QStringLiteral("t"));

    // "Kapcsol" twice on the other item: linked, then unlinked.
    ASSERT_TRUE(f->WebDiszpo->Locate(QStringLiteral("kod"), 89542));
    // The instruction is linked to 89541 at this point. The first click overwrites that with
    // 89542, the second finds the current item already linked and sets 0. The same button
    // therefore links or unlinks depending on what the instruction holds.
    f->btnKapcsolClick();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select webdiszpo_kod from szallit where taskaszam = 89501")).toInt(), 89542);
    f->btnKapcsolClick();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select webdiszpo_kod from szallit where taskaszam = 89501")).toInt(), 0);
    f->btnRendbenClick();
    EXPECT_TRUE(Db().QueryValue(QStringLiteral("select rendben from qw_webdiszpo where kod = 89542")) == QStringLiteral("t"));

    // The instruction linked to the current item is yellow and carries the
    // link mark; the highlight follows the item.
    f->btnKapcsolClick();
    // Calls the grid's style and drawing handlers directly for row 0, the only instruction, and
    // paints into a small image instead of a window. The result names the style, or "-" for none,
    // and adds "+jel" when the drawing handler reports through kesz that it has drawn the cell
    // itself.
    const auto kiemelt = [&f] {
        TcxGridDBTableView* v = f->tvTervix;
        const TcxCustomGridRecord r(v, 0);
        TcxStyle* st = nullptr;
        v->OnGetContentStyle(v, r, nullptr, st);
        QImage kep(40, 20, QImage::Format_ARGB32);
        kep.fill(Qt::white);
        QPainter p(&kep);
        TcxCanvas c;
        c.Painter = &p;
        c.Brush = QColor(Qt::white);
        TcxGridTableDataCellViewInfo info;
        info.GridRecord = r;
        info.Item = v->GetColumnByFieldName(QStringLiteral("kapcsolat"));
        info.Bounds = QRect(0, 0, 40, 20);
        bool kesz = false;
        v->OnCustomDrawCell(v, c, info, kesz);
        p.end();
        return std::string(st ? S(st->objectName()) : "-") + (kesz ? "+jel" : "");
    };
    EXPECT_EQ(kiemelt(), "styleSarga+jel");
    // The instruction is unchanged and still linked to 89542. Moving to the other item alone has
    // to take away both the colour and the mark.
    ASSERT_TRUE(f->WebDiszpo->Locate(QStringLiteral("kod"), 89541));
    EXPECT_EQ(kiemelt(), "-");
    // The drawing handler could report success with an empty picture; this makes sure that the
    // image list really has one under that index.
    EXPECT_FALSE(dmSkin::GlobalSkinData()->BtnImageList->Image(TqwDiszpoForm::KapcsolatKep).isNull());

    // "Módosít": only a saved edit counts as a change.
    f->Valtozott = false;
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [](TForm*) { return TModalResult(mrCancel); });
        f->btnModositClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_FALSE(f->Valtozott);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [](TForm*) { return TModalResult(mrOk); });
        f->btnModositClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_TRUE(f->Valtozott);
    // "Törlés" after the question: "Nem" keeps the instruction, "Igen" deletes it.
    f->Valtozott = false;
    {
        TDialogScript s;
        // Both answers are scripted in advance and used up in order, one by each click. The flag
        // is read between the clicks, so a deletion despite "Nem" would be noticed before the
        // second question.
        s.Expect(L("Valóban törli a kijelölt sort?"), QStringLiteral("Nem"), TDialogScript::Exact);
        s.Expect(L("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f->btnTorlesClick();
        EXPECT_FALSE(f->Valtozott);
        f->btnTorlesClick();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_TRUE(f->Valtozott);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from szallit where taskaszam = 89501")).toInt(), 0);
    // The grid's own dataset has to be read again after the deletion; an empty table in the
    // database alone would still leave the deleted row on screen.
    EXPECT_TRUE(f->TaskaDiszpo->IsEmpty());
    Db().Exec(QStringLiteral("delete from szallit; delete from qw_webdiszpo"));

    TDialogScript s;
    s.Expect(L("A táskához nincs webes diszpó!"), QStringLiteral("OK"), TDialogScript::Exact);
    // The items have been deleted just before, so the call finds none, says so and returns false
    // without creating the window.
    EXPECT_FALSE(frmQWDiszpo::QWDiszpoMegjelenitese(89501));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
}

// --- Contact link ------------------------------------------------------------------------------

TEST_F(PortalAblakok, APortalIdIsKeptOnTheLinkedContactOnly)
{
    // The portal sends id 77 with a changed name, the e-mail in capitals, a new mobile number and
    // no phone number. At this point the id sits on contact 89513 of customer 8952, so within
    // customer 8951 nobody can be found by it.
    std::unique_ptr<TQWNevkapocsForm, TFormDeleter> f(CreateForm<TQWNevkapocsForm>(nullptr));
    f->partnerkod = 8951;
    f->portalkod = 77;
    f->neve->setText(QStringLiteral("Béla B."));
    f->email->setText(QStringLiteral("BELA@vevo.hu"));
    f->tel->setText(QString());
    f->mobil->setText(QStringLiteral("+36 20 5"));
    f->FormShow();
    // No portal id yet: the e-mail finds Béla, whatever its case.
    EXPECT_EQ(f->Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 89512);
    // Green: the contacts carrying the portal's id (none of this customer yet).
    const auto zoldek = [&f] {
        // Asks the style handler about each row of the grid and lists the coloured ones as code
        // and style name. The code is read through the record index, so it belongs to the same row
        // the handler was asked about.
        TcxGridDBTableView* v = f->tvNev;
        QStringList l;
        for (int i = 0; i < v->DataController()->RecordCount(); ++i) {
            const TcxCustomGridRecord r(v, i);
            TcxStyle* st = nullptr;
            v->OnGetContentStyle(v, r, nullptr, st);
            if (st)
                l << v->DataController()->Values(r.RecordIndex(), QStringLiteral("kod")).toString() + u':'
                         + st->objectName();
        }
        return S(l.join(u','));
    };
    EXPECT_EQ(zoldek(), "");
    TDialogScript s;
    // Three questions are expected and none about the phone: the portal sent it empty, and Béla's
    // '+36 1 2' must not be offered for replacement by nothing. The e-mail is asked about although
    // it differs only in its capitals, even though the search had treated the two as equal.
    s.Expect(L("Frissíti a nevet?"), QStringLiteral("Nem"), TDialogScript::Exact);
    s.Expect(L("Frissíti a mobil számot?"), QStringLiteral("Igen"), TDialogScript::Exact);
    s.Expect(L("Frissíti a e-mail címet?"), QStringLiteral("Nem"), TDialogScript::Exact);
    f->BitBtn2Click();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    // Only the mobile number was accepted, so 89512 keeps its name and phone and takes the id.
    // Contact 89513 goes from 77 to 0 although it belongs to another customer: the id is unique
    // over the whole table, not per customer.
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select string_agg(kod || ':' || portalkod || ':' || nev || ':' || mobil || ':'"
                                           " || tel, ',' order by kod) from nev where kod between 89511 and 89513"))),
              S(L("89511:0:Anna:+36 30 1:,89512:77:Béla:+36 20 5:+36 1 2,89513:0:Máshol::")));
    EXPECT_EQ(zoldek(), "89512:styleZold");

    // "Új név": a new contact with the portal's data takes the id over.
    f->BitBtn1Click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nev where portalkod = 77")).toInt(), 1);
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select nev from nev where portalkod = 77"))), "Béla B.");
    f->FormShow();
    // Béla and the new contact both match the portal's e-mail when case is ignored. That the new
    // one is selected shows that the portal id is tried before the e-mail.
    EXPECT_EQ(S(f->Nev->FieldByName(QStringLiteral("nev"))->AsString()), "Béla B.");
    Db().Exec(QStringLiteral("delete from nev where nev = 'Béla B.'"));
}

// --- Start-up ------------------------------------------------------------------------------------

TEST_F(PortalAblakok, StartUpAssignsTheJobBagWindows)
{
    // Initialization writes into a global structure. The copy is put back at the end so that the
    // following tests find the hooks as they were.
    const TPortalHooks elotte = PortalHooks;
    PortalInit::Initialization();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmSoftproofForm"), [](TForm* f) {
        // The window has to receive the number given to the hook; it is read here while the form
        // is open, since it is closed with the cancel answer.
        EXPECT_EQ(qobject_cast<TfrmSoftproofForm*>(f)->tsz, 89501);
        return TModalResult(mrCancel);
    });
    s.Expect(L("A táskához nincs webes diszpó!"), QStringLiteral("OK"), TDialogScript::Exact);
    PortalHooks.SoftproofListaProc(89501);
    EXPECT_FALSE(PortalHooks.WebesDiszpoMegnyitas(89501));
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    PortalHooks = elotte;
}

}  // namespace

// --- The order form ------------------------------------------------------------------------------

namespace {

// Builds one order that carries the awkward inputs in a single document: markup and a script
// escaped in the header, tags in the title, a quote that would end an attribute in adatstyle, a
// javascript link in the footer, a sender id that is not a number and a price row. Csere is
// replaced by Mire at each occurrence, which lets a test damage one element.
QString RendelesXML(const QString& Csere = {}, const QString& Mire = {})
{
    QString x = L(
        "<?xml version=\"1.0\"?><rendelesek><rendeles><kod>7001</kod><po>PO-12</po><kelt>2026-12-01</kelt>"
        "<fejlec>&lt;p&gt;Kedves &lt;b class=\"x\" onclick=\"f()\"&gt;Vevő&lt;/b&gt;&lt;script&gt;alert(1)&lt;/script&gt;"
        " &amp;amp; társa&lt;/p&gt;</fejlec>"
        "<cim>Plakát &lt;b&gt;A2&lt;/b&gt; &amp; társai</cim><partner>8951</partner><munkaszam>0</munkaszam>"
        "<anyagleadas><datum>2026-12-03</datum><megjegyzes>10 óráig</megjegyzes><kapcsolattarto><nev>Anna</nev>"
        "<telefon>+36 1 1</telefon><mobil>+36 30 1</mobil><email>anna@vevo.hu</email><id>12</id></kapcsolattarto>"
        "</anyagleadas><hatarido><datum>2026-12-10</datum><megjegyzes>délután</megjegyzes></hatarido>"
        "<imprimalas>nem kérek</imprimalas><imprimalasMegjegyzes></imprimalasMegjegyzes>"
        "<gepindulas><keri>nem</keri></gepindulas>"
        "<rendelesfo><rendelessor><sorstyle>odd</sorstyle><cella>1</cella><cimkestyle>adat_cim</cimkestyle>"
        "<cimke>Méret</cimke><adatstyle>a\" onmouseover=\"x</adatstyle><adat>A2</adat><ujadat>A1</ujadat></rendelessor>"
        "<rendelessor><sorstyle>sor_ar</sorstyle><cella>1</cella><cimke>Ár</cimke><adat>1000</adat><ujadat>900</ujadat>"
        "</rendelessor><rendelessor><sorstyle>even</sorstyle><cella>2</cella><adatstyle>szoveg</adatstyle>"
        "<adat>Kétoldalas &lt;i&gt;4+4&lt;/i&gt;</adat></rendelessor></rendelesfo>"
        "<termekdij><megnevezes>kultura</megnevezes><tervix_id>x</tervix_id></termekdij>"
        "<szamlanev>Vevő Kft.</szamlanev><szamlaisz>7621</szamlaisz><szamlautca>Fő u. 1.</szamlautca>"
        "<szamlavaros>Pécs</szamlavaros><szamlasave>True</szamlasave><adoszam>11111111-2-02</adoszam>"
        "<megjegyzes>Sürgős &amp; fontos</megjegyzes>"
        "<lablec>&lt;a href=\"javascript:x()\"&gt;link&lt;/a&gt;&lt;br&gt;Üdv</lablec>"
        "<felado><nev>Béla</nev><telefon></telefon><mobil>+36 20 5</mobil><email>bela@vevo.hu</email><id>abc</id>"
        "</felado></rendeles></rendelesek>");
    // Skipped for an empty Csere, because QString::replace treats an empty search text as a match
    // between all characters.
    if (!Csere.isEmpty())
        x.replace(Csere, Mire);
    return x;
}

}  // namespace

TEST_F(PortalAblakok, TheOrderPageIsBuiltFromEscapedValues)
{
    const TQWRendelesAdatok a = qwrendeles::RendelesOlvasas(RendelesXML());
    EXPECT_EQ(a.szam, 7001);
    EXPECT_EQ(a.Felado.kod, 0);   // "abc" is no id
    EXPECT_EQ(a.Anyagle.kod, 12);
    // The order says "nem" to being present at the machine start, and its gepindulas element has
    // no contact person. That is accepted here; the error cases below show that "igen" makes the
    // contact required.
    EXPECT_FALSE(a.gepindul);
    EXPECT_FALSE(a.Imp.Van);
    // The second argument decides whether price rows are shown. With false the row styled sor_ar
    // is left out altogether, and the same order built with true contains it.
    const QString oldal = qwrendeles::RendelesOldal(a, false);
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/rendeles_oldal.html"), oldal.toUtf8());
    EXPECT_FALSE(oldal.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(oldal.contains(QStringLiteral("onclick")));
    EXPECT_FALSE(oldal.contains(QStringLiteral("javascript:x()\">")));
    // The style value is a" onmouseover="x. If its quote went out unescaped, it would close the
    // class attribute and the rest would become an event handler of the cell.
    EXPECT_FALSE(oldal.contains(QStringLiteral("\" onmouseover")));
    // XML decoding turns the title into text with real angle brackets, and the page builder has to
    // escape it once more. The tags are then shown to the reader as characters instead of making
    // A2 bold.
    EXPECT_TRUE(oldal.contains(QStringLiteral("<B>Cím:</B> Plakát &lt;b&gt;A2&lt;/b&gt; &amp; társai<BR><BR>")));
    EXPECT_FALSE(oldal.contains(QStringLiteral("sor_ar")));
    EXPECT_TRUE(qwrendeles::RendelesOldal(a, true).contains(QStringLiteral("sor_ar")));
    // The row in question has a value but no label, so its single cell is stretched over three
    // columns.
    EXPECT_TRUE(oldal.contains(QStringLiteral("<TD COLSPAN=3 class=\"szoveg\">")));
    // The table's rows are well formed: its last row and the text after it
    // are separate blocks, that text outside the table.
    QTextDocument doc;
    // Qt's own HTML parser is used to judge the structure. A row left open would pull the text
    // after the table into the last cell, which a search in the string would not show.
    doc.setHtml(oldal);
    QTextBlock utolsoSor, termekdij;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.text().contains(QStringLiteral("Kétoldalas")))
            utolsoSor = b;
        if (b.text().contains(QStringLiteral("Termékdíj:")))
            termekdij = b;
    }
    // Both blocks must have been found before cursors are placed on them; the table checks below
    // mean nothing on an invalid block.
    ASSERT_TRUE(utolsoSor.isValid() && termekdij.isValid());
    EXPECT_NE(utolsoSor.blockNumber(), termekdij.blockNumber());
    EXPECT_NE(QTextCursor(utolsoSor).currentTable(), nullptr);
    EXPECT_EQ(QTextCursor(termekdij).currentTable(), nullptr) << termekdij.text().toStdString();

    // A missing required element stops the reading with its name.
    struct TEset {
        // Three cases rename an element so that it can no longer be found. The third one changes a
        // value instead: with "igen" the contact person becomes required inside gepindulas, and
        // the one under anyagleadas does not count for it.
        QString Mit, Mire;
        std::string Hiba;
    } esetek[] = {
        {L("<felado>"), L("<feladox>"), "Hiányzó XML tag \"felado\"!"},
        {L("<hatarido>"), L("<hataridox>"), "Hiányzó XML tag \"hatarido\"!"},
        {L("<keri>nem</keri>"), L("<keri>igen</keri>"), "Hiányzó XML tag \"kapcsolattarto\"!"},
        {L("<rendelesfo>"), L("<rendelesfox>"), "Hiányzó XML tag \"rendelesfo\"!"},
    };
    for (const TEset& e : esetek) {
        QString x = RendelesXML(e.Mit, e.Mire);
        // Renames the closing tag too, by putting a slash after the first character: <felado>
        // becomes </felado>. Without it the document would be malformed and fail with a different
        // error. For the keri case the text formed this way does not occur in the document, so
        // nothing more is changed. The copies are needed because insert alters the string it is
        // called on.
        x.replace(QString(e.Mit).insert(1, u'/'), QString(e.Mire).insert(1, u'/'));
        try {
            qwrendeles::RendelesOlvasas(x);
            ADD_FAILURE() << e.Hiba;
        } catch (const Exception& ex) {
            EXPECT_EQ(S(ex.Message()), e.Hiba);
        }
    }
}

TEST_F(PortalAblakok, TheJobBagWindowsShowTheOrderOfTheJobBag)
{
    // Apostrophes in the XML are doubled because the text is placed inside an SQL literal.
    Db().Exec(L("update taska set xml = '") + RendelesXML().replace(u'\'', QStringLiteral("''"))
              + L("' where szam = 89501"));
    const TPortalHooks elotte = PortalHooks;
    PortalInit::Initialization();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TqwrendelesForm"), [](TForm* f) {
        auto* r = qobject_cast<TqwrendelesForm*>(f);
        // Opened from the job bag the order comes without prices and without the button for a new
        // job bag, but it can be printed. The files tab is hidden because order 7001 has no files
        // in this test.
        EXPECT_FALSE(r->FArral);
        EXPECT_FALSE(r->btnUjTaska->isVisibleTo(r));
        EXPECT_TRUE(r->btnNyomtatas->isVisibleTo(r));
        EXPECT_EQ(S(r->memoGepindulas->toPlainText()), "nem kérek");
        EXPECT_EQ(S(r->lblJovahagyo->text()), "");
        EXPECT_EQ(S(r->lblTermekdij->text()), "Kulturális termék");
        EXPECT_FALSE(r->Oldal.contains(QStringLiteral("sor_ar")));
        // The browser's plain text shows the tags of the title as characters, which confirms that
        // the escaping survives the way into the widget.
        EXPECT_TRUE(r->WebBrowser1->toPlainText().contains(QStringLiteral("Plakát <b>A2</b> & társai")));
        EXPECT_FALSE(r->pcAdatok->isTabVisible(1));
        return TModalResult(mrCancel);
    });
    // The button's handler is looked up by its key in the table that Initialization filled. It
    // gets the job number as text and as a number, and the window reads the stored XML of that job
    // bag.
    TaskaInfo::AblakProcok[QStringLiteral("QWBtn")](QStringLiteral("26/89501"), 89501);
    s.ExpectForm(QStringLiteral("TqwrendelesForm"), [](TForm* f) {
        // The same form opened through the order hook shows prices. This way takes the XML itself
        // and not a job bag; an empty text opens no window and gives the message scripted next.
        EXPECT_TRUE(qobject_cast<TqwrendelesForm*>(f)->FArral);
        return TModalResult(mrCancel);
    });
    PortalHooks.QWMegrendelesProc(RendelesXML());
    s.Expect(L("A rendelés nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
    PortalHooks.QWMegrendelesProc(QString());
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    PortalHooks = elotte;
    Db().Exec(QStringLiteral("update taska set xml = null where szam = 89501"));
}

TEST_F(PortalAblakok, TheOrderFormPrintsItsPageAndShowsItsFiles)
{
    Db().Exec(L("insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl, url, teljes_meret, preflightreport,"
                " preflightallapot, preflightallapotkod) values (89581, 7001, '', 'rendelt.pdf', '")
              + FServer.Url(QStringLiteral("/fajl/proba.pdf")) + L("', 200016, '<p>Kevés kifutó</p>', 'Hibás', 40)"));
    std::unique_ptr<TqwrendelesForm, TFormDeleter> f(CreateForm<TqwrendelesForm>(nullptr));
    // The form reads its XML in FormShow, so the text has to be set before. The order number 7001
    // found in it then selects the files and puts their count on the tab.
    f->XML = RendelesXML();
    f->FormShow();
    EXPECT_TRUE(f->pcAdatok->isTabVisible(1));
    EXPECT_EQ(S(f->pcAdatok->tabText(1)), S(L("Fájlok - 1 db")));
    // The preflight cell in the files grid's colours.
    TcxGridDBTableView* v = f->tvWebfile;
    TcxStyle* st = nullptr;
    v->OnGetContentStyle(v, TcxCustomGridRecord(v, 0), v->GetColumnByFieldName(QStringLiteral("preflightallapot")), st);
    // The name is read through this pointer on the next line, so a missing style has to end the
    // test here.
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(S(st->objectName()), "styleNagyKitty");

    // "Ellenőrzés", "Megnéz" and "Frissítés" of the files page.
    tvxtest::TRecordingProgram xdg(QStringLiteral("xdg-open"));
    {
        TDialogScript s;
        // The script holds both windows in the order of the clicks, the report first and the
        // download after it.
        VartJelentes(s, "<p>Kevés kifutó</p>");
        s.ExpectForm(QStringLiteral("Tfrm_TervixTervixFajlLetolto"), [](TForm* d) {
            auto* l = qobject_cast<Tfrm_TervixTervixFajlLetolto*>(d);
            l->FormActivate();
            l->Timer1Timer();
            return TModalResult(mrOk);
        });
        f->btnEllenorzes->click();
        f->btnMegnez->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    const QString megnezett = QDir(frmTervixFajlLetolto::MegtekintesMappa()).filePath(QStringLiteral("rendelt.pdf"));
    EXPECT_TRUE(xdg.WaitForRun());
    EXPECT_EQ(S(xdg.Arguments().value(0)), S(megnezett));
    // Inserted behind the form's back: the list has one row until the refresh button is pressed.
    // Afterwards it has two, and the current row must still be 89581 and not jump to the new file.
    Db().Exec(L("insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl) values (89582, 7001, '', 'uj.pdf')"));
    f->btnFrissites->click();
    EXPECT_EQ(f->webfile->RecordCount(), 2);
    EXPECT_EQ(f->webfile->FieldByName(QStringLiteral("kod"))->AsInteger(), 89581);

    // "Nyomtatás": the page through the print dialog; cancelled, nothing printed.
    const QString pdf = FDir.filePath(QStringLiteral("rendeles.pdf"));
    // Presses the print button and passes the system print dialog to Valasz, which accepts or
    // rejects it.
    const auto nyomtat = [&f](std::function<void(QDialog*)> Valasz) {
        TDialogScript s;
        s.ExpectPrint(std::move(Valasz));
        f->btnNyomtatas->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    };
    nyomtat([&pdf](QDialog* d) {
        // Fills the file name field inside Qt's print dialog, found by its object name, so that
        // the page is printed into a PDF in the test's folder.
        d->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        d->accept();
    });
    QProcess p;
    // The "-" makes pdftotext write to its standard output, from where the text is read. The
    // program has to be installed; otherwise the wait below fails and ends the test.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString szoveg = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(szoveg.contains(L("Megrendelés száma: 7001"))) << S(szoveg);
    // Deleted so that the check after the rejected dialog can tell a new print from the old file.
    QFile::remove(pdf);
    nyomtat([](QDialog* d) { d->reject(); });
    EXPECT_FALSE(QFileInfo::exists(pdf));
    Db().Exec(QStringLiteral("delete from qw_webfajlok"));
}

// --- The order's state reported to the portal -------------------------------------------------------

TEST_F(PortalAblakok, AnUnreportedOrderStateIsListedAndSentAgainOnce)
{
    Db().Exec(L("insert into qw_rendeles (szam, partner, taskaszam, allapot) values (7101, 8951, '26/89501', 20),"
                " (7102, 8951, '', 30)"));
    {
        // The request for a report is recorded inside the caller's transaction, so it can be
        // stored or dropped together with the change of state it belongs to. It must be committed
        // before the sending below, which reads the orders waiting for a report.
        TPgTransaction tr(DefaultPgConnection());
        QWRendelesAllapot::JelentesFelvetel(tr, 7101);
        QWRendelesAllapot::JelentesFelvetel(tr, 7102);
        tr.Commit();
    }
    // Read by the server's handler through a reference. While it is false the portal answers 500,
    // and setting it later lets the same orders go through.
    bool elfogad = false;
    FServer.Handle("POST", "/zss/editrendeles", [&elfogad](const tvxtest::THttpsRequest&) {
        return elfogad ? tvxtest::THttpsReply::Text(200, "<?xml version=\"1.0\"?><v><RespCode>0</RespCode></v>")
                       : tvxtest::THttpsReply::Text(500, "hiba");
    });
    QString hiba;
    EXPECT_FALSE(QWRendelesAllapot::AllapotKuldes(7101, hiba));
    EXPECT_FALSE(hiba.isEmpty());
    // Order 7101 stays listed after the refusal, and 7102 is there because no attempt has been
    // made with it yet. The error text is also kept on the order's row, where it equals the one
    // given back to the caller.
    EXPECT_EQ(QWRendelesAllapot::JelentetlenRendelesek(), (QList<int>{7101, 7102}));
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select jelentes_hiba from qw_rendeles where szam = 7101"))), S(hiba));

    elfogad = true;
    FServer.ClearRequests();
    QStringList hibak;
    EXPECT_EQ(QWRendelesAllapot::JelentetlenekKuldese(hibak), 2) << S(hibak.join(u'\n'));
    // Ends the test unless there are exactly two requests, because both are indexed below.
    ASSERT_EQ(FServer.RequestCount(), 2);
    const QByteArray test = FServer.Requests()[0].Body;
    // The declaration names iso-8859-2, so the bytes of the body have to be in that encoding and
    // not in UTF-8.
    EXPECT_TRUE(test.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>")) << test.toStdString();
    // The job bag goes out twice: taskaszam holds the number 89501 and taska the full text
    // 26/89501, both derived from the order's '26/89501'. The nyomda element is the fixture's
    // installation number 7.
    EXPECT_TRUE(test.contains("<rendelesek><rendeles><nyomda>7</nyomda><kod>7101</kod><allapot>20</allapot>"
                              "<taskaszam>89501</taskaszam><taska>26/89501</taska></rendeles></rendelesek>"))
        << test.toStdString();
    // Order 7102 has no job bag, and -1 is sent as its number instead of an empty element.
    EXPECT_TRUE(FServer.Requests()[1].Body.contains("<kod>7102</kod><allapot>30</allapot><taskaszam>-1</taskaszam>"));
    EXPECT_TRUE(QWRendelesAllapot::JelentetlenRendelesek().isEmpty());
    // Nothing left: a further resend sends nothing.
    EXPECT_EQ(QWRendelesAllapot::JelentetlenekKuldese(hibak), 0);
    EXPECT_EQ(FServer.RequestCount(), 2);
    Db().Exec(QStringLiteral("delete from qw_rendeles"));
}

}  // namespace test_portalablakok
