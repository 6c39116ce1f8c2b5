// The offline scanner's folder on real files: which files count, reading
// them, an unreadable file, archiving (also into an archive folder on
// another file system, and a move that fails with the system's text), the
// folder field's buttons; the bulk reel form's check of the memo, its
// duplicates, OK, and the package breakdown's call reaching the form.

#include "framework/tervixlocalappstore.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "stock/items/packages/tekercsekcsoportosbeolvasasa.h"
#include "stock/items/packages/vonalkod_beolvasas_offline_eszkozrol.h"
#include "stock/items/stockitemsinit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_tekercsbeolvasas {

namespace {

namespace O = Vonalkod_Beolvasas_Offline_Eszkozrol;

// Builds a small folder of scanner files for each test, points the one shared scanner object at
// it, and follows the barcodes from there: files to list, list to memo, memo to the form's reel
// table. Reading returns the barcodes without moving a file; archiving is a separate call that
// moves what was listed into a dated folder. The scanner object and the StockItemsHooks entry
// outlive a test, so the fixture sets the folder before each one and clears both afterwards.
// Message boxes and forms are answered by a dialog script, which has to be filled before the call
// that opens them.
void Ir(const QString& Fajl, const QByteArray& Tartalom)
{
    QFile f(Fajl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Tartalom);
}

// Every file under the folder, relative, sorted.
QStringList Fa(const QString& Mappa)
{
    QStringList r;
    QDir d(Mappa);
    // QDir::System also lists special files and broken links, so nothing left in the folder can
    // escape the comparison. An empty folder adds no entry of its own.
    for (const QFileInfo& fi : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (fi.isDir())
            for (const QString& s : Fa(fi.absoluteFilePath()))
                r << fi.fileName() + u'/' + s;
        else
            r << fi.fileName();
    }
    return r;
}

// stat follows links, so a link to a folder gives the device of its target. A failed call is
// reported without ending the test and returns 0, because st starts out zeroed.
dev_t Eszkoz(const QString& Utvonal)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(Utvonal).constData(), &st), 0) << Utvonal.toStdString();
    return st.st_dev;
}

class Tekercsbeolvasas : public tvxtest::BusinessSuite {
protected:
    QTemporaryDir FDir;
    QString FMappa;

    void SetUp() override
    {
        // A subfolder rather than FDir itself, so that tests can name sibling folders (masik,
        // nincs) that do not show up in the scanner folder's listing.
        FMappa = FDir.filePath(L("szkenner"));
        QDir().mkpath(FMappa);
        O::Peldany()->Az_Offline_Leolvaso_MAPPA_Legyen(FMappa);
        // One line for each case: a plain barcode, one padded with spaces, text, an empty line and
        // a run of 32 digits. Only the first two are expected back, trimmed.
        Ir(FMappa + L("/a.txt"), "123456789012\r\n  223456789012  \r\nHELLO\r\n\r\n12345678901234567890123456789012\r\n");
        // The upper-case ending must count as well, and the line ends in a bare line feed instead
        // of CR LF.
        Ir(FMappa + L("/b.TXT"), "323456789012\n");
        Ir(FMappa + L("/c.log"), "423456789012\n");
        // 5000 bytes on a single line under a matching ending. The tests expect it to be missing
        // from the list and still in place after archiving.
        Ir(FMappa + L("/nagy.txt"), QByteArray(5000, '5'));
    }
    void TearDown() override
    {
        // The scanner object is shared by the whole process; without this the next test would
        // start with a folder that is deleted along with FDir.
        O::Peldany()->Az_Offline_Leolvaso_MAPPA_Legyen(QString());
        StockItemsHooks.Tekercsek_Csoportos_Beolvasasa = nullptr;
    }
    // The path is relative to the scanner folder: Archive, then year, month and day in two digits
    // each. The part before the date is eight characters long, which is what mid(8) cuts off
    // below.
    QString Archiv() const { return L("Archive/") + QDate::currentDate().toString(L("yyMMdd")) + u'/'; }
    // The archive's files with the time part masked.
    QStringList Maszkolt(const QString& Mappa) const
    {
        // The time cannot be predicted, so a.txt.101530123.old becomes a.txt.<ido>.old. A name
        // without exactly nine digits before .old stays as it is and fails the comparison.
        QStringList r;
        for (QString s : Fa(Mappa))
            r << s.replace(QRegularExpression(L("\\.\\d{9}\\.old$")), L(".<ido>.old"));
        return r;
    }
};

TEST_F(Tekercsbeolvasas, TheScannerFilesAreReadAndArchived)
{
    EXPECT_EQ(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok(),
              QStringList({FMappa + L("/a.txt"), FMappa + L("/b.TXT")}));
    QStringList v;
    QString hiba;
    ASSERT_TRUE(O::Peldany()->Offline_Mappa_Feldolgozasa(v, hiba));
    // The text line, the empty line and the 32 digits are dropped without an error: the call
    // succeeds and hiba stays empty.
    EXPECT_EQ(v, QStringList({L("123456789012"), L("223456789012"), L("323456789012")}));
    EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    O::Peldany()->Offline_Mappa_Fajlok_Archivalasa(hiba);
    EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    EXPECT_EQ(Maszkolt(FMappa), QStringList({Archiv() + L("a.txt.<ido>.old"), Archiv() + L("b.TXT.<ido>.old"),
                                             L("c.log"), L("nagy.txt")}));
    // Nothing left to read.
    EXPECT_FALSE(O::Peldany()->Offline_Mappa_Feldolgozasa(v, hiba));
    EXPECT_EQ(hiba, L("Nem volt beolvasott adat!"));
    // Reading refuses an unset folder and a missing one alike, and the message ends with the path
    // as it was set.
    for (const QString& m : {QString(), FDir.filePath(L("nincs"))}) {
        O::Peldany()->Az_Offline_Leolvaso_MAPPA_Legyen(m);
        EXPECT_TRUE(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok().isEmpty());
        EXPECT_FALSE(O::Peldany()->Offline_Mappa_Feldolgozasa(v, hiba));
        EXPECT_EQ(hiba, L("Nem létező mappa!\r\n") + m);
    }
}

// The archive folder on another file system (a tmpfs): the file is copied
// there and removed, where a plain rename fails.
TEST_F(Tekercsbeolvasas, ArchivingAcrossFileSystems)
{
    QTemporaryDir masik(L("/dev/shm/tvx-archiv-XXXXXX"));
    ASSERT_TRUE(masik.isValid());
    // The link bears the archive folder's own name, so the code under test follows it to the other
    // file system without knowing.
    ASSERT_TRUE(QFile::link(masik.path(), FMappa + L("/Archive")));
    ASSERT_NE(Eszkoz(FMappa), Eszkoz(masik.path())) << "needs two file systems";
    // The premise: the system's rename does not cross.
    Ir(FMappa + L("/proba.dat"), "x");
    // Cleared first, so that the EXDEV seen below can only come from this rename.
    errno = 0;
    EXPECT_NE(std::rename(QFile::encodeName(FMappa + L("/proba.dat")).constData(),
                          QFile::encodeName(masik.filePath(L("proba.dat"))).constData()),
              0);
    EXPECT_EQ(errno, EXDEV);
    QFile::remove(FMappa + L("/proba.dat"));

    QString hiba;
    O::Peldany()->Offline_Mappa_Fajlok_Archivalasa(hiba);
    EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    // The link stands for the Archive folder itself, so paths seen from its target begin with the
    // date.
    EXPECT_EQ(Maszkolt(masik.path()), QStringList({Archiv().mid(8) + L("a.txt.<ido>.old"),
                                                   Archiv().mid(8) + L("b.TXT.<ido>.old")}));
    EXPECT_FALSE(QFileInfo::exists(FMappa + L("/a.txt")));
    const QStringList archivalt = QDir(masik.filePath(Archiv().mid(8))).entryList({L("a.txt.*")});
    ASSERT_EQ(archivalt.size(), 1);
    QFile a(masik.filePath(Archiv().mid(8) + archivalt.first()));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    // The content is checked too, since a copy that created the right name but wrote nothing would
    // pass the comparison of names.
    EXPECT_TRUE(a.readAll().startsWith("123456789012\r\n"));
}

// A move that fails (the archive name is taken by a plain file) reports the
// system's text, stops, and leaves the files to be read again.
TEST_F(Tekercsbeolvasas, AFailedMoveGivesTheSystemsText)
{
    // With a plain file of that name no dated folder can exist below it, so the move fails with
    // "Not a directory".
    Ir(FMappa + L("/Archive"), "nem mappa");
    QString hiba;
    O::Peldany()->Offline_Mappa_Fajlok_Archivalasa(hiba);
    EXPECT_TRUE(hiba.startsWith(L("\r\n - Archiválási hiba:\r\n") + FMappa + L("/") + Archiv() + L("a.txt.")))
        << hiba.toStdString();
    EXPECT_TRUE(hiba.contains(L("\r\nSikertelen átnevezés erre:\r\n")));
    EXPECT_TRUE(hiba.endsWith(L(".old\r\nHibakód: 20 (Not a directory)"))) << hiba.toStdString();
    // Both a.txt and b.TXT would fail here, so a single message shows that the loop ended at the
    // first one.
    EXPECT_EQ(hiba.count(L("Archiválási hiba")), 1) << "stops at the first file";
    EXPECT_EQ(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok().size(), 2);
    TDialogScript s;
    s.Expect(L("A mappa archiválás során a következő hibákat kaptunk:\r\n\r\n - Archiválási hiba:"), L("OK"));
    O::Offline_Fajlok_Archivalasa_Uzenettel();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The folder field beside the memo: reading twice appends each barcode
// once; an unreadable file is reported, the others still read, nothing
// archived; a clean reading archives; the folder dialog sets the folder.
TEST_F(Tekercsbeolvasas, TheFolderFieldsButtons)
{
    // On Linux this file opens, but reading it from the start fails even for root, whereas removed
    // permissions would not stop root.
    ASSERT_TRUE(QFile::link(L("/proc/self/mem"), FMappa + L("/olvashatatlan.txt")));
    QPlainTextEdit memo;
    // This barcode is also in a.txt, so the reading must leave the line already in the memo alone
    // and append just the other two.
    memo.setPlainText(L("223456789012"));
    QWidget hely;
    TcxVODMButtonEdit* e = O::Offline_Mappa_Szerkeszto_Letrehozasa(&hely, &memo, &hely);
    EXPECT_EQ(e->edMappa->text(), FMappa);
    EXPECT_TRUE(e->edMappa->isReadOnly());
    {
        TDialogScript s;
        s.Expect(L("A mappa feldolgozás során a következő hibákat kaptunk:\r\n\r\nFájl betöltési hiba: ") + FMappa
                     + L("/olvashatatlan.txt"),
                 L("OK"));
        e->btnBeolvasas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(memo.toPlainText(), L("223456789012\n123456789012\n323456789012"));
    EXPECT_EQ(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok().size(), 3) << "nothing archived";
    QFile::remove(FMappa + L("/olvashatatlan.txt"));
    e->btnBeolvasas->click();
    EXPECT_EQ(memo.toPlainText(), L("223456789012\n123456789012\n323456789012")) << "no line twice";
    EXPECT_TRUE(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok().isEmpty()) << "archived after a clean reading";
    {
        // The clean reading has emptied the folder, so a new file is needed to tell the two
        // answers apart: it stays after "Nem" and goes after "Igen".
        Ir(FMappa + L("/d.txt"), "523456789012\n");
        TDialogScript s;
        s.Expect(L("Archiválja a régi offline fájlokat?"), L("Nem"), TDialogScript::Exact);
        s.Expect(L("Archiválja a régi offline fájlokat?"), L("Igen"), TDialogScript::Exact);
        e->btnArchivalas->click();
        EXPECT_EQ(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok().size(), 1);
        e->btnArchivalas->click();
        EXPECT_TRUE(O::Peldany()->Offline_Leolvaso_MAPPA_Fajlok().isEmpty());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        const QString uj = FDir.filePath(L("masik"));
        QDir().mkpath(uj);
        TDialogScript s;
        s.ExpectFile(TDialogKind::SelectFolder, L("Offline eszköz mappa"), uj);
        e->btnMappa->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(e->edMappa->text(), uj);
        EXPECT_EQ(O::Peldany()->Offline_Leolvaso_MAPPA(), uj);
    }
}

TEST_F(Tekercsbeolvasas, TheCheckOfTheMemo)
{
    // The reel code is the first twelve characters and the weight its last four: 123456780042999
    // gives code 123456780042 and weight 0042, that is 42, while the trailing 999 survives only in
    // the whole barcode. A letter among the first eight is an error but still leaves a row, as the
    // weight can be read; letters in the weight leave none.
    const struct {
        const char* Sor;
        const char* Hibak;   // error lines joined by '\n'
        const char* Kod;     // reel code; "" none
        int Suly;
    } esetek[] = {
        {"123456789012", "", "123456789012", 9012},
        {"  123456780042999  ", "", "123456780042", 42},
        {"12345678901", "Túl rövid vonalkód: 12345678901", "", 0},
        {"1234567890123456789", "Túl hosszú vonalkód: 1234567890123456789", "", 0},
        {"12345678AB12", "Nem szám karakterek: 12345678AB12\nÉrvénytelen súly: AB12", "", 0},
        {"X23456789012", "Nem szám karakterek: X23456789012", "X23456789012", 9012},
    };
    // One form serves all cases, so each check has to replace the rows and errors of the one
    // before.
    Tfrm_TekercsekCsoportosBeolvasasa f;
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Sor);
        f.memoVonalkodok->setPlainText(L(e.Sor));
        f.Ellenorzes();
        EXPECT_EQ(f.memoHibak->toPlainText(), L(e.Hibak));
        if (*e.Kod) {
            ASSERT_EQ(f.mTekercsek->RecordCount(), 1);
            EXPECT_EQ(f.mTekercsek->FieldByName(L("vonalkod"))->AsString(), L(e.Kod));
            EXPECT_EQ(f.mTekercsek->FieldByName(L("teljes_vonalkod"))->AsString(), L(e.Sor).trimmed());
            EXPECT_EQ(f.mTekercsek->FieldByName(L("suly"))->AsInteger(), e.Suly);
        } else {
            EXPECT_EQ(f.mTekercsek->RecordCount(), 0);
        }
        // An mrOk left by the previous case would otherwise hide a refusal in this one.
        f.SetModalResult(mrNone);
        f.btnOKClick();
        // Any error blocks OK, even for X23456789012, which did produce a row.
        EXPECT_EQ(f.ModalResult(), *e.Hibak ? mrNone : mrOk);
    }
    // Totals over several lines; empty lines ignored; empty memo: no OK.
    f.memoVonalkodok->setPlainText(L("123456781500\n\n   \n223456782500\n"));
    f.Ellenorzes();
    // 1500 from the first line and 2500 from the last, shown with the thousands grouped.
    EXPECT_EQ(f.lOsszesen->text(), L("Összesen: 4 000"));
    f.memoVonalkodok->clear();
    f.SetModalResult(mrNone);
    // Ellenorzes is not called after clearing, so OK must notice the empty memo itself instead of
    // relying on the last good check.
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(Tekercsbeolvasas, ADuplicateReelIsDroppedWithAnAlert)
{
    Tfrm_TekercsekCsoportosBeolvasasa f;
    const QColor eredeti = f.palette().color(QPalette::Window);
    // The third line repeats the first reel: its twelve-character code is the same, although the
    // whole barcode is longer. The total below is therefore 9012 + 1000 = 10 012.
    f.memoVonalkodok->setPlainText(L("123456789012\n323456781000\n12345678901299\n"));
    f.Ellenorzes();
    EXPECT_EQ(f.memoVonalkodok->toPlainText(), L("123456789012\n323456781000"));
    EXPECT_EQ(f.mTekercsek->RecordCount(), 2);
    EXPECT_EQ(f.lOsszesen->text(), L("Összesen: 10 012"));
    EXPECT_TRUE(f.Jelzes);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(f.tmEllenorzes->isActive()) << "the rewrite does not start the check again";
    // The alert ends only while events are processed; the limit turns one that never ends into a
    // failure instead of a hang.
    const QDeadlineTimer hatar(5000);
    while (f.Jelzes && !hatar.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(f.Jelzes);
    EXPECT_EQ(f.palette().color(QPalette::Window), eredeti);
    // A change of the memo starts the one-shot check.
    f.memoVonalkodok->appendPlainText(L("423456780001"));
    EXPECT_TRUE(f.tmEllenorzes->isActive());
    EXPECT_EQ(f.tmEllenorzes->interval(), 100);
}

// The package breakdown's bulk reading reaches the form: on OK the whole
// barcodes and weights in reading order; on cancel nothing.
TEST_F(Tekercsbeolvasas, TheBreakdownReachesTheBulkReading)
{
    // Emptied first, so that the check below proves it is Initialization that fills it.
    StockItemsHooks.Tekercsek_Csoportos_Beolvasasa = nullptr;
    StockItemsInit::Initialization();
    ASSERT_TRUE(StockItemsHooks.Tekercsek_Csoportos_Beolvasasa);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_TekercsekCsoportosBeolvasasa"), [](TForm* f) {
        auto* t = static_cast<Tfrm_TekercsekCsoportosBeolvasasa*>(f);
        EXPECT_TRUE(t->memoVonalkodok->toPlainText().isEmpty());
        EXPECT_EQ(t->windowTitle(), L("Tekercsek csoportos beolvasása"));
        t->memoVonalkodok->setPlainText(L("323456781000\n12345678901299"));
        // Clicked right after the text is set, before the delayed check can run, so OK has to do
        // the check itself.
        t->btnOK->click();
        return t->ModalResult();
    });
    s.ExpectForm(L("Tfrm_TekercsekCsoportosBeolvasasa"), L("Mégsem"));
    QList<QPair<QString, double>> t;
    ASSERT_TRUE(StockItemsHooks.Tekercsek_Csoportos_Beolvasasa(t));
    EXPECT_EQ(t, (QList<QPair<QString, double>>{{L("323456781000"), 1000}, {L("12345678901299"), 9012}}));
    // Filled beforehand, to show that a cancelled reading empties the caller's lists and does not
    // just leave them alone.
    QStringList v{L("x")};
    QList<int> w{1};
    EXPECT_FALSE(TekercsekCsoportosBeolvasasa::TekercsekBeolvasasa(v, w));
    EXPECT_TRUE(v.isEmpty());
    EXPECT_TRUE(w.isEmpty());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_tekercsbeolvasas
