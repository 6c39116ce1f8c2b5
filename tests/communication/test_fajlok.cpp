// The attachment routines and window on real folders and the test server:
// type names, cached counts, copying rows to another record, drops of
// files (each choice of the dialog, name clashes) and of a mail, the row
// state, opening stored paths, the collector list and cloud sending
// against the HTTPS test server, rows dragged out of the grid.
#include "communication/attachments/fajlkonyvtar.h"
#include "communication/attachments/fajlok.h"

#include "communication/mail/tervixemail.h"
#include "framework/tervixlocalappstore.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "ui/gridshelldraghelper.h"
#include "tests/communication/attachfixture.h"
#include "tests/installer/cloud/cloudfixture.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace test_fajlok {

namespace {

using FormPtr = std::unique_ptr<TFajlokForm, TFormDeleter>;

// Gives each attachment test an empty table, folder settings for two record types and helpers for
// rows, files and the window. PartnerForm builds the window under test, DropFiles and Choose play
// a drop and the answer to its dialog, and Count and Rows then read the result from the database
// instead of from the window.
class FajlokTest : public attachtest::AttachSuite<cloudtest::TCloudTest> {
protected:
    void SetUp() override
    {
        TCloudTest::SetUp();
        // Restarting the identity makes the first row inserted by a test id 1. Several tests lean
        // on that, for example "WHERE id = 1", "id <> 1" and the expected link back to source row
        // 1.
        Db().Exec("TRUNCATE fajlok RESTART IDENTITY");
        // PAR records keep files under par/<kod>/ and offer the sub-folder Rajzok, so partner 12
        // gets par/12/ and par/12/Rajzok/. FGY has a root of its own but no sub-folder setting.
        Options(
            {{"ROOTDIRPAR", Dir.filePath("par")},
             {"FAJLOK.CSATOLAS",
              QStringLiteral("<R><DataSet><Meta><Field Name=\"JEL\" Type=\"ftString\" Size=\"20\"/>"
                             "<Field Name=\"KELLALKONYVTAR\" Type=\"ftBoolean\"/><Field Name=\"AlKONYVTARAK\" Type=\"ftMemo\"/>"
                             "</Meta><Records Count=\"2\"><Record><Field Name=\"JEL\" Value=\"PAR\"/>"
                             "<Field Name=\"KELLALKONYVTAR\" Value=\"1\"/><Field Name=\"AlKONYVTARAK\" Value=\"Rajzok\"/></Record>"
                             "<Record><Field Name=\"JEL\" Value=\"FGY\"/></Record></Records></DataSet></R>")},
             {"ROOTDIRFGY", Dir.filePath("gyujto")}});
        Fajlok::Finalizacio();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the options are emptied while the base fixture is
        // still up.
        Options({});
        TCloudTest::TearDown();
    }
    // Writes a file below the test's folder and returns its full path, the form in which the tests
    // expect it in the file column.
    QString W(const QString& rel, const QByteArray& content) const
    {
        const QString path = Dir.filePath(rel);
        // A fatal ASSERT cannot stand in a function that returns a value, so a failed write is
        // recorded here and the test runs on.
        EXPECT_TRUE(attachtest::WriteFile(path, content));
        return path;
    }
    // The condition goes into the statement as it is, so "true" counts the whole table and a
    // boolean column such as fajl_tvxdrv can serve as the condition by itself.
    static int Count(const QString& where)
    {
        return Db().QueryValue("SELECT count(*) FROM fajlok WHERE " + where).toInt();
    }
    // Each row comes back as one string, its columns joined by "|", with t or f for booleans and
    // <null> for nulls. Ordering by id gives the order of insertion, which the expected lists rely
    // on.
    static QStringList Rows(const QString& cols, const QString& where = "true")
    {
        return Db().QueryRows("SELECT " + cols + " FROM fajlok WHERE " + where + " ORDER BY id");
    }
    // The window of partner 12, its drop target registered.
    static FormPtr PartnerForm(int Kod = 12)
    {
        // The call hands the new window back through the reference f, and FormPtr takes it over at
        // once, so it is released even when a test stops early.
        TFajlokForm* f = nullptr;
        Fajlok::FajlokFormLetrehozasa("PAR", Kod, QString::number(Kod), f, false, false);
        FormPtr p(f);
        // The callback holds the raw pointer, so a drop may only be played while the returned
        // FormPtr keeps the window alive.
        f->LegyenDragAndDrop(f, [f](QWidget* s, TSUDND_DropTargetImp_Format k, const QStringList& n, QBuffer* b) {
            f->CallBackProc(s, k, n, b);
        }, true);
        return p;
    }
    // Plays a drop without a mouse: the paths become local file URLs, as a file manager would send
    // them, and go straight to the handler of the window's drop target. The result is whether the
    // handler took the drop, not whether anything was attached.
    static bool DropFiles(TFajlokForm* f, const QStringList& files)
    {
        QMimeData m;
        QList<QUrl> urls;
        for (const QString& x : files)
            urls << QUrl::fromLocalFile(x);
        m.setUrls(urls);
        // A window without a registered drop target gives false here instead of a null call.
        return f->FDNDHolder && f->FDNDHolder->Handler()->Drop(&m, 0, QPoint());
    }
    // Queues the answer to the dialog that asks what to do with dropped files. A negative Item
    // cancels it; otherwise Item is the index of the choice to set before OK. It must be called
    // before the drop, as the dialog opens during the drop.
    static void Choose(TDialogScript& script, int Item)
    {
        script.ExpectForm("TFajlKonyvtarForm", [Item](TForm* form) {
            auto* k = static_cast<TFajlKonyvtarForm*>(form);
            if (Item < 0)
                return mrCancel;
            k->rgMuvelet->SetItemIndex(Item);
            return mrOk;
        });
    }
    // Takes one or more complete SQL tuples in this column order. The id is left to the sequence,
    // so it follows the order of the tuples.
    static void Insert(const QString& values)
    {
        Db().Exec("INSERT INTO fajlok (tipus, kod, file, nev, memo, usernev, fajl_tvxdrv, fajl_hash, fajl_slug)"
                                " VALUES " + values);
    }
};

TEST_F(FajlokTest, TypeNames)
{
    struct Case { const char* Tipus; const char* Nev; };
    // "prj" in small letters shows that case does not matter, the empty type has a name of its
    // own, and an unknown type such as XYZ gives an empty text instead of an error.
    const Case cases[] = {{"", "Táska"}, {"prj", "Pojekt"}, {"KÁKI", "Készáru kiszállítás"}, {"FGY", "Fájl gyűjtő"},
                          {"XYZ", ""}, {"MVT", "Montírvázat"}};
    for (const Case& c : cases) {
        // All cases share one assertion line, so the trace is what tells which type failed.
        SCOPED_TRACE(c.Tipus);
        EXPECT_EQ(Fajlok::FajlTipusNev(QString::fromUtf8(c.Tipus)), QString::fromUtf8(c.Nev));
    }
}

TEST_F(FajlokTest, TheButtonShowsTheCachedCount)
{
    QPushButton b;
    // This first call stores a count of 0 for partner 12. The type is in small letters, yet the
    // next call with "PAR" meets the same stored count.
    Fajlok::FajlokGombBeallitasa("par", 12, &b, false);
    EXPECT_EQ(b.text(), QStringLiteral("Fájlok"));
    EXPECT_FALSE(b.font().bold());
    // Inserted behind the back of the cache: three rows for partner 12 and one for partner 13.
    Insert("('PAR', 12, '/a', 'a', '', 'x', false, null, null), ('PAR', 12, '/b', 'b', '', 'x', false, null, null),"
           " ('PAR', 12, '/c', 'c', '', 'x', false, null, null), ('PAR', 13, '/d', 'd', '', 'x', false, null, null)");
    // Same record, no force: the last count, without asking the database.
    Fajlok::FajlokGombBeallitasa("PAR", 12, &b, false);
    EXPECT_EQ(b.text(), QStringLiteral("Fájlok"));
    // Forcing counts again, so the three new rows appear and the caption turns bold, which it is
    // not at zero.
    Fajlok::FajlokGombBeallitasa("PAR", 12, &b, true);
    EXPECT_EQ(b.text(), QStringLiteral("3 fájl"));
    EXPECT_TRUE(b.font().bold());
    // Nothing has asked about partner 13 before, so even without force the count comes from the
    // table.
    EXPECT_EQ(Fajlok::FajlokSzama("PAR", 13, false), 1);
}

TEST_F(FajlokTest, RowsAreCopiedToAnotherRecord)
{
    // One local row and one cloud row for partner 12. The row of partner 13 must not be copied
    // along.
    Insert("('PAR', 12, '/a.pdf', 'a', 'jegyzet', 'x', false, null, null),"
           " ('PAR', 12, 'TervixDrive feltöltés', 'b', '', 'x', true, 'h1', 's1'), ('PAR', 13, '/c', 'c', '', 'x', false, null, null)");
    // Without a target type the copies stay with the source's type; the second call moves them to
    // another one. Both "par" and "crm" are stored in capitals.
    Fajlok::FajlokMasolasa("par", 12, 40);
    Fajlok::FajlokMasolasa("PAR", 12, 41, "crm");
    // Two rows copied twice give four. Hash and slug go along, so a copied cloud row refers to the
    // same upload, while usernev becomes the current user instead of the source's 'x'. The
    // apostrophe in that name also shows that it survives being written. The condition kod >= 40
    // leaves out the source rows of 12 and 13.
    EXPECT_EQ(Rows("tipus, kod, file, nev, memo, usernev, fajl_tvxdrv, fajl_hash, fajl_slug", "kod >= 40"),
              (QStringList{"PAR|40|/a.pdf|a|jegyzet|O'Brien Anna|f|<null>|<null>", "PAR|40|TervixDrive feltöltés|b||O'Brien Anna|t|h1|s1",
                           "CRM|41|/a.pdf|a|jegyzet|O'Brien Anna|f|<null>|<null>", "CRM|41|TervixDrive feltöltés|b||O'Brien Anna|t|h1|s1"}));
}

TEST_F(FajlokTest, AWindowWithoutAKeyOpensNothing)
{
    // With kod 0 and an empty key the window is still created, but its dataset stays closed and
    // the lower panel is disabled.
    TFajlokForm* f = nullptr;
    Fajlok::FajlokFormLetrehozasa("PAR", 0, QString(), f, false, false);
    FormPtr p(f);
    EXPECT_FALSE(f->Fajlok->Active());
    EXPECT_FALSE(f->lcAlso->isEnabled());
    // f now points to a second window while p still owns the first, so both are released. A kod of
    // 12 is enough to open the rows even with an empty text key. The two flags passed as true
    // disable the editing buttons and swap the large note panel for the small one.
    Fajlok::FajlokFormLetrehozasa("PAR", 12, QString(), f, true, true);
    FormPtr q(f);
    EXPECT_TRUE(f->Fajlok->Active());
    EXPECT_FALSE(f->lcModositogombok->isEnabled());
    // The window is never shown, so isVisible would be false for everything; isVisibleTo tells
    // whether the panel would appear along with the window.
    EXPECT_FALSE(f->lcNagymegjegyzes->isVisibleTo(f));
    EXPECT_TRUE(f->lcKismegjegyzes->isVisibleTo(f));
}

TEST_F(FajlokTest, ADropOfTwoFilesWithEachChoice)
{
    // The sources lie outside the partner's folder, so a path in the table tells whether a file
    // was attached where it was or copied.
    const QString a = W("kint/rajz.pdf", "A"), b = W("kint/levél.txt", "B");
    const QString folder = Dir.filePath("par/12/");
    struct Case { const char* Name; int Item; QStringList Files; };
    // The order of the cases matters. The second one leaves rajz.pdf in par/12/, and the fourth
    // repeats the same choice, finds the name taken and gets "rajz (1).pdf". Run alone, the fourth
    // would not be numbered.
    const Case cases[] = {
        {"attach in place", 0, {a, b}},
        {"copy into the folder", 1, {folder + "rajz.pdf", folder + QString::fromUtf8("levél.txt")}},
        {"copy into the sub-folder", 2, {folder + "Rajzok/rajz.pdf", folder + QString::fromUtf8("Rajzok/levél.txt")}},
        {"a clash is numbered", 1, {folder + "rajz (1).pdf", folder + QString::fromUtf8("levél (1).txt")}},
        {"cancel", -1, {}},
    };
    FormPtr f = PartnerForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Only the rows go; the copied files stay on disk, which is what makes the later clash
        // happen.
        Db().Exec("DELETE FROM fajlok");
        // The rows were deleted directly in the database, so the window is set to its record again
        // before the next drop.
        f->SetUjKod(12, "12");
        {
            TDialogScript script;
            Choose(script, c.Item);
            // The drop counts as taken even when the dialog is cancelled; the choice decides only
            // whether rows and copies are made.
            EXPECT_TRUE(DropFiles(f.get(), {a, b}));
        }
        EXPECT_EQ(Rows("file"), c.Files);
        for (const QString& x : c.Files) {
            // The suffix tells which source a file came from: the pdf held "A" and the txt "B".
            // This catches copies that were swapped or left empty.
            EXPECT_EQ(attachtest::ReadFile(x), QFileInfo(x).suffix() == "pdf" ? "A" : "B");
        }
        // The cancelled case has no rows, and first() must not be called on an empty list.
        if (!c.Files.isEmpty()) {
            EXPECT_EQ(Rows("tipus, kod, nev, usernev", "true").first(),
                      "PAR|12|" + QFileInfo(c.Files.first()).fileName() + "|O'Brien Anna");
        }
    }
    // The last choice given is remembered in locals.ini.
    EXPECT_EQ(FajlKonyvtar::EmlekezettValasztas(), 1);
    // Cancel was the last case, so the stored 1 comes from the case before it and shows that
    // cancelling does not overwrite the remembered choice. The default of -1 would reveal a
    // missing key.
    TIniFile ini(TervixLocalAppStore::GlobalLocalAppStore()->IniFileName());
    EXPECT_EQ(ini.ReadInteger("Tervix", "DefaFajlMuvelet", -1), 1);
}

TEST_F(FajlokTest, AMailDroppedIsKeptAsEml)
{
    FormPtr f = PartnerForm();
    const QByteArray mail = "From: a@b.hu\r\nSubject: Rajz\r\n\r\nSzia!\r\n";
    QMimeData m;
    // The drop offers the raw message and an HTML form of it together; the raw one has to be
    // chosen, as the stored file is later compared with it byte for byte.
    m.setData("message/rfc822", mail);
    m.setHtml("<p>Szia!</p>");
    {
        TDialogScript script;
        // The question names the target folder, so the full text is compared here. The later "Nem"
        // case gets by with the beginning of it.
        script.Expect(QStringLiteral("Felmásolja az üzenetet a %1 könyvtárba?").arg(Dir.filePath("par/12/")), "Igen",
                      TDialogScript::Exact);
        ASSERT_TRUE(f->FDNDHolder->Handler()->Drop(&m, 0, QPoint()));
    }
    const QStringList files = Rows("file");
    // Stops the test here if there is no row, because files.first() is read below.
    ASSERT_EQ(files.size(), 1);
    // The file name consists of groups of eight, six and three digits, as in
    // 20260102_030405_006.eml. The folder is escaped because characters such as dots in a
    // temporary path would otherwise act as pattern signs.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(Dir.filePath("par/12/")) + R"(\d{8}_\d{6}_\d{3}\.eml$)")
                    .match(files.first())
                    .hasMatch())
        << files.first().toStdString();
    EXPECT_EQ(attachtest::ReadFile(files.first()), mail);
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Felmásolja az üzenetet"), "Nem");
        // Refusing the copy still takes the drop, but adds no row: the count below stays at the
        // one from the first drop.
        ASSERT_TRUE(f->FDNDHolder->Handler()->Drop(&m, 0, QPoint()));
    }
    EXPECT_EQ(Count("true"), 1);
}

TEST_F(FajlokTest, RowStateFollowsTheRow)
{
    // Row 1 is a local file and row 2 a cloud upload, so moving between them has to change the
    // buttons.
    Insert("('PAR', 12, '/a.pdf', 'helyi', '', 'x', false, null, null), ('PAR', 12, 'TervixDrive feltöltés', 'felhő', '', 'x', true, 'h', 's')");
    FormPtr f = PartnerForm();
    f->Fajlok->First();
    EXPECT_TRUE(f->btnTorles->isEnabled());
    EXPECT_EQ(f->btnFajlHelye->text(), QStringLiteral("Fájl helye"));
    // Moving the dataset is all that happens here; the buttons follow the current row by
    // themselves. On the cloud row deletion is disabled and the location button turns into a
    // download.
    f->Fajlok->Next();
    EXPECT_FALSE(f->btnTorles->isEnabled());
    EXPECT_EQ(f->btnFajlHelye->text(), QStringLiteral("Letöltés"));
    EXPECT_FALSE(f->miFajlHelye->isEnabled());
    EXPECT_TRUE(f->lcAlso->isEnabled());
    // Deleting a local row keeps its file.
    const QString kept = W("marad.pdf", "x");
    // Points row 1 to a file that exists, past the window; SetUjKod below makes the window read
    // the changed row.
    Db().Exec(QStringLiteral("UPDATE fajlok SET file = '%1' WHERE id = 1").arg(kept));
    f->SetUjKod(12, "12");
    f->Fajlok->First();
    int changed = 0;
    // Counts how often the window reports a change; one confirmed deletion must report once.
    f->FajlokDBValtozott = [&] { ++changed; };
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban törli a kiválasztott bejegyzést? (Az eredeti fájl nem törlődik.)"), "Igen");
        f->btnTorlesClick();
    }
    EXPECT_EQ(Rows("nev"), QStringList{QStringLiteral("felhő")});
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(changed, 1);
}

// A recording opener first on PATH.
class TOpener {
public:
    // The old PATH is kept behind the new folder, because the script still needs to find mv.
    TOpener() : FPath("PATH", (FDir.path() + ":" + qgetenv("PATH")).toUtf8())
    {
        // Written aside, then renamed: the file never exists half written.
        attachtest::WriteFile(FDir.filePath("xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"" +
                                                             FDir.filePath("opened.tmp").toUtf8() + "\"\nmv \"" +
                                                             FDir.filePath("opened.tmp").toUtf8() + "\" \"" +
                                                             FDir.filePath("opened").toUtf8() + "\"\n");
        // Without the execute bit the search along PATH would pass over this script and could
        // reach a real opener.
        QFile::setPermissions(FDir.filePath("xdg-open"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The opener runs as a separate process, so its record may appear later. This polls up to 250
    // times 20 ms, about five seconds, and returns as soon as the file is there.
    QString Opened() const
    {
        for (int i = 0; i < 250 && !QFileInfo::exists(FDir.filePath("opened")); ++i)
            QThread::msleep(20);
        return QString::fromUtf8(attachtest::ReadFile(FDir.filePath("opened")));
    }
    // That something does not happen cannot be polled for, so an opener gets 300 ms to leave its
    // record before the check.
    bool Nothing() const
    {
        QThread::msleep(300);
        return !QFileInfo::exists(FDir.filePath("opened"));
    }

private:
    // FDir has to be declared before FPath: members are built in the order of declaration, and
    // FPath is initialised from FDir's path.
    QTemporaryDir FDir;
    tvxtest::TEnvScope FPath;
};

TEST_F(FajlokTest, ViewingOpensDocumentsAndAsksForProgramsAndRemoteAddresses)
{
    const QString doc = W("rajz.pdf", "%PDF");
    const QString prog = W("futtat.sh", "#!/bin/sh\n");
    QFile::setPermissions(prog, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        TOpener o;
        Fajlok::FajlMegnezes(doc);
        EXPECT_EQ(o.Opened(), doc);
    }
    {
        TOpener o;
        TDialogScript script;
        // The full text is compared, address included. A remote address ending in .exe gets the
        // question about remote places, and "Nem" must keep the opener from starting.
        script.Expect(QStringLiteral("A megnyitandó cím egy távoli hely:\r\nhttps://pelda.hu/a.exe\r\nValóban megnyitja?"),
                      "Nem", TDialogScript::Exact);
        Fajlok::FajlMegnezes("https://pelda.hu/a.exe");
        EXPECT_TRUE(o.Nothing());
    }
    {
        TOpener o;
        TDialogScript script;
        // The same question also comes for a remote pdf, so it depends on the place and not on the
        // kind of file. After "Igen" the address reaches the opener unchanged.
        script.Expect(QStringLiteral("A megnyitandó cím egy távoli hely:"), "Igen");
        Fajlok::FajlMegnezes("https://pelda.hu/a.pdf");
        EXPECT_EQ(o.Opened(), "https://pelda.hu/a.pdf");
    }
    {
        TOpener o;
        TDialogScript script;
        // A local program is also asked about first, because opening it would run it.
        script.Expect(QStringLiteral("A fájl program vagy parancsfájl, megnyitása elindítja:\r\n") + prog, "Nem");
        Fajlok::FajlMegnezes(prog);
        EXPECT_TRUE(o.Nothing());
    }
}

TEST_F(FajlokTest, TheCollectorList)
{
    TDialogScript none;
    Fajlok::GyujtoListaraFelvetel(nullptr);   // no row: nothing, no message
    Insert("('PAR', 12, '/a.pdf', 'rajz', 'megjegyzés', 'x', false, null, null)");
    FormPtr f = PartnerForm();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Saját listára felvéve."), "OK");
        f->miGyujtoListaraClick();
    }
    // The copy is filed under FGY with kod 7 instead of the partner's 12 and carries the current
    // user's name. The id check proves that it is a new row and not the source altered, and the
    // ido check that its time was set by the copying.
    EXPECT_EQ(Rows("tipus, kod, file, nev, memo, usernev, id <> 1, ido > now() - interval '1 minute'", "tipus = 'FGY'"),
              QStringList{QStringLiteral("FGY|7|/a.pdf|rajz|megjegyzés|O'Brien Anna|t|t")});

    // From the collector list the row goes back to another record.
    FormPtr other = PartnerForm(30);
    {
        TDialogScript script;
        // The collector list opens as another window of the same class, so the checks and the
        // click run inside this callback while it is open. Here the buttons for uploading and for
        // opening the list give way to those for handing a row back and for closing.
        script.ExpectForm("TFajlokForm", [](TForm* form) {
            auto* g = static_cast<TFajlokForm*>(form);
            EXPECT_TRUE(g->EzSajatLista());
            EXPECT_FALSE(g->btnFeltoltes->isVisibleTo(g));
            EXPECT_FALSE(g->btnGyujtoLista->isVisibleTo(g));
            EXPECT_TRUE(g->btnElozoListahozAd->isVisibleTo(g));
            EXPECT_TRUE(g->btnBezaras->isVisibleTo(g));
            EXPECT_EQ(g->Sorok()->RecordCount(), 1);
            // Copies the collector's row to the record from which the list was opened, partner 30.
            // The window is then left with cancel, which must not undo the copy.
            g->btnElozoListahozAdClick();
            return mrCancel;
        });
        other->btnGyujtoListaClick();
    }
    // The type turns from FGY back into PAR and the kod into 30, while path and name are kept.
    EXPECT_EQ(Rows("tipus, kod, file, nev", "kod = 30"), QStringList{"PAR|30|/a.pdf|rajz"});
    EXPECT_EQ(other->Fajlok->RecordCount(), 1);   // refreshed
}

TEST_F(FajlokTest, CloudSendingUploadsALocalRowOnceAndNeverACloudRow)
{
    const QString local = W("ajanlat.pdf", "PDF-TARTALOM");
    // The angle brackets in the name show that the title passes unchanged into the new row and the
    // subject of the letter.
    Insert(QStringLiteral("('PAR', 12, '%1', 'ajánlat <végleges>', '', 'x', false, null, null)").arg(local));
    FormPtr f = PartnerForm();
    f->Fajlok->First();

    // Archiving: a private upload, a new cloud row beside the source row.
    f->miArchivalasFelhobeClick();
    ASSERT_EQ(Cloud.Files().size(), 1);
    EXPECT_NE(Cloud.Files().at(0).Fields.value("public"), "True");
    EXPECT_EQ(Cloud.Files().at(0).Content, "PDF-TARTALOM");
    // Leaving out id 1 leaves the new cloud row. Its fajl_kapcsoltfajlkod is 1, the id of the
    // local source, and its slug is the one held by the test server for the upload; of the hash
    // only its presence is checked.
    EXPECT_EQ(Rows("tipus, kod, file, nev, fajl_tvxdrv, fajl_kapcsoltfajlkod, usernev, fajl_hash <> '', fajl_slug", "id > 1"),
              QStringList{QStringLiteral("PAR|12|TervixDrive feltöltés|ajánlat <végleges>|t|1|O'Brien Anna|t|")
                          + Cloud.Files().at(0).Slug});
    EXPECT_EQ(f->Fajlok->FieldByName("id")->AsInteger(), 1);   // back on its row

    // Sending the local row with a letter: a second, public upload.
    {
        TDialogScript script;
        script.ExpectForm("TTervixEmailForm", [&](TForm* form) {
            auto* e = static_cast<TTervixEmailForm*>(form);
            // The letter is tied to the local row, type FJL and code 1, not to the cloud row
            // created by the upload.
            EXPECT_EQ(e->FTipus, "FJL");
            EXPECT_EQ(e->FKod, 1);
            EXPECT_EQ(e->teTargy->text(), QStringLiteral("Fájl küldés -ajánlat <végleges>"));
            EXPECT_EQ(e->mdCimzettek->RecordCount(), 0);
            return mrCancel;
        });
        f->miFelhosFajlkuldesClick();
    }
    // The earlier private upload is not reused. Cancelling the letter takes back neither the
    // second upload nor its row, so there are now two of each.
    ASSERT_EQ(Cloud.Files().size(), 2);
    EXPECT_EQ(Cloud.Files().at(1).Fields.value("public"), "True");
    EXPECT_EQ(Count("fajl_tvxdrv"), 2);

    // A cloud row is sent by its link: no upload, no row.
    const int felho = Db().QueryValue("SELECT min(id) FROM fajlok WHERE fajl_tvxdrv").toInt();
    ASSERT_TRUE(f->Fajlok->Locate("id", felho));
    {
        TDialogScript script;
        script.ExpectForm("TTervixEmailForm", [](TForm*) { return mrCancel; });
        f->miFelhosFajlkuldesClick();
    }
    // Finds the cloud row again, so that the archiving below does not depend on where the sending
    // left the dataset.
    ASSERT_TRUE(f->Fajlok->Locate("id", felho));
    f->miArchivalasFelhobeClick();
    EXPECT_EQ(Cloud.Files().size(), 2);
    // One local row and two cloud rows: neither sending nor archiving a cloud row added another.
    EXPECT_EQ(Count("true"), 3);
}

TEST_F(FajlokTest, TheLinkLetter)
{
    // Both name and address contain characters with a meaning in HTML. They must arrive escaped,
    // "&" as "&amp;", in the link's target as well as in its visible text.
    const QString html = Fajlok::FajlKuldesLevel("Partnerünk", "a&b <x>", "https://drive.example.test/f/ab?c=1&d=2");
    EXPECT_TRUE(html.contains(QStringLiteral("Tisztelt Partnerünk!")));
    EXPECT_TRUE(html.contains(QStringLiteral("Az alábbi linkre kattintva (vagy azt a böngészőbe másolva) tudja a küldött fájlt letölteni:")));
    EXPECT_TRUE(html.contains("a&amp;b &lt;x&gt;"));
    EXPECT_TRUE(html.contains(R"(<A HREF="https://drive.example.test/f/ab?c=1&amp;d=2">https://drive.example.test/f/ab?c=1&amp;d=2</A>)"));
    // These three lines fix the sequence of the letter: file name, download link, request for an
    // answer, greeting.
    EXPECT_LT(html.indexOf(QStringLiteral("Fájl név")), html.indexOf(QStringLiteral("Letöltés")));
    EXPECT_LT(html.indexOf(QStringLiteral("Letöltés")), html.indexOf(QStringLiteral("Kérjük minél előbb jelezze")));
    EXPECT_LT(html.indexOf(QStringLiteral("Kérjük minél előbb jelezze")), html.indexOf(QStringLiteral("Üdvözlettel,")));
}

// A window shown with its rows, and the mouse on its grid.
class FajlHuzasTest : public FajlokTest {
protected:
    // Row positions exist only once the grid has been laid out, hence the fixed size, the showing
    // and the processed events. View belongs to the returned window and is valid only as long as
    // that lives.
    FormPtr Shown()
    {
        FormPtr f = PartnerForm();
        f->resize(900, 560);
        f->show();
        QApplication::processEvents();
        View = f->dbView->Site()->findChild<QTableView*>();
        EXPECT_NE(View, nullptr);
        return f;
    }
    // Sends one mouse event to the middle of the row's cell in column 1, moved sideways by dx. It
    // goes to the viewport, where an item view receives its mouse events.
    void Mouse(QEvent::Type type, int row, Qt::KeyboardModifiers mods = Qt::NoModifier, int dx = 0)
    {
        const QPoint at = View->visualRect(View->model()->index(row, 1)).center() + QPoint(dx, 0);
        // Follows Qt's convention: a press has the left button as cause and as held, a move has no
        // cause but the button held, and a release has the cause but nothing held any more.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, View->viewport()->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, mods);
        QApplication::sendEvent(View->viewport(), &e);
    }
    void Click(int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, row, mods);
        Mouse(QEvent::MouseButtonRelease, row, mods);
    }
    // Drags from the row; the URLs the drag carried (none: no drag).
    QList<QUrl> DragFrom(TFajlokForm* f, int row)
    {
        QList<QUrl> urls;
        Dragged = false;
        // Starts as true, so that a false afterwards can only come from DragOverProc refusing the
        // window's own rows.
        OwnDropAccepted = true;
        // The helper's log messages serve as hooks into the running drag. At "Do drag." the test
        // acts as if the drag were over its own window; at "Canceled." or "OK." the QDrag still
        // exists as a child, and its URLs are read.
        f->FDragHelper->LogProc = [&, f](const QString& t) {
            if (t == "Do drag.") {
                Dragged = true;
                f->DragOverProc(f, 8, QPoint(), OwnDropAccepted);
            }
            if (t == "Canceled." || t == "OK.")
                if (QDrag* d = f->FDragHelper->findChild<QDrag*>())
                    urls = d->mimeData()->urls();
        };
        Mouse(QEvent::MouseButtonPress, row);
        // Moves 30 pixels to the side with the button held, so that the press becomes a drag and
        // not a click.
        Mouse(QEvent::MouseMove, row, Qt::NoModifier, 30);
        Mouse(QEvent::MouseButtonRelease, row, Qt::NoModifier, 30);
        // The hook refers to local variables of this function, so it has to be removed before
        // returning.
        f->FDragHelper->LogProc = nullptr;
        return urls;
    }
    QTableView* View = nullptr;
    bool Dragged = false;
    bool OwnDropAccepted = true;
};

// The selection goes out in row order whatever order it was clicked in; a
// Windows path of an old row is mapped by the folder settings even when no
// folder has been prepared yet in this run.
TEST_F(FajlHuzasTest, SelectedRowsGoOutAsTheirFilesInRowOrderOldPathsMappedOnFirstUse)
{
    const QString a = W("ki/első rajz.pdf", "a");
    const QString b = W("regi/Rajzok/b ábra.png", "b");
    // Maps the old drive folder to a folder of the test. The row's d:\regi\Rajzok\b ábra.png thus
    // becomes regi/Rajzok/b ábra.png below Dir, although the setting spells the prefix D:\Regi in
    // other letter case.
    Db().Exec(QStringLiteral("INSERT INTO tervixparams (opcionev, ertek) VALUES ('FAJLOK.UTVONALAK', "
                                           "'D:\\Regi=%1')").arg(Dir.filePath("regi")));
    // The setting was inserted directly into the table, so the options and folder settings read
    // before are dropped first. This also creates the state in which no folder has been prepared
    // yet.
    FreeGlobalOpcioTabla();
    fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    Insert(QStringLiteral("('PAR', 12, '%1', 'a', '', 'x', false, null, null),"
                          " ('PAR', 12, 'd:\\regi\\Rajzok\\b ábra.png', 'b', '', 'x', false, null, null)").arg(a));
    FormPtr f = Shown();
    ASSERT_EQ(View->model()->rowCount(), 2);

    // Selects the lower row first and adds the upper one with Ctrl, the reverse of the order
    // expected in the drag.
    Click(1);
    Click(0, Qt::ControlModifier);
    EXPECT_EQ(f->dbView->Controller()->SelectedRecordCount(), 2);
    EXPECT_EQ(DragFrom(f.get(), 0), (QList<QUrl>{QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
    EXPECT_FALSE(OwnDropAccepted) << "the window takes no drop of its own rows, Ctrl or not";
    EXPECT_FALSE(GridShellDragHelper::IsShellDragging());
    bool accept = false;
    f->DragOverProc(f.get(), 0, QPoint(), accept);
    EXPECT_TRUE(accept) << "after the drag other drops are taken again";

    // No selection: the current row.
    f->dbView->Controller()->ClearSelection();
    // The last row is the one with the old path, so the fallback to the current row is tested
    // together with the mapping.
    f->Fajlok->Last();
    std::unique_ptr<QMimeData> data = f->HuzasAdatok();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(b)});
    EXPECT_EQ(Count("true"), 2) << "nothing attached by dragging out";
}

// A file-service row has no file on this machine to hand out, nor has a
// row whose file is gone: both stay out, and with nothing left no drag starts.
TEST_F(FajlHuzasTest, CloudRowsAndMissingFilesStayOutOfTheDrag)
{
    const QString a = W("helyi.pdf", "a");
    // By position, row 0 is in the cloud, row 1 has its file, and row 2 names nincs.pdf, which is
    // never written.
    Insert(QStringLiteral("('PAR', 12, 'TervixDrive feltöltés', 'felhő', '', 'x', true, 'h', 's'),"
                          " ('PAR', 12, '%1', 'helyi', '', 'x', false, null, null),"
                          " ('PAR', 12, '%2', 'eltűnt', '', 'x', false, null, null)")
               .arg(a, Dir.filePath("nincs.pdf")));
    FormPtr f = Shown();
    f->dbView->Controller()->SelectRecords({0, 1, 2});
    std::unique_ptr<QMimeData> data = f->HuzasAdatok();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(a)});
    EXPECT_TRUE(data->formats().contains("text/uri-list"));

    f->dbView->Controller()->ClearSelection();
    f->dbView->Controller()->SelectRecords({0, 2});
    // With no file left the result is a null pointer, not an empty set of data; the drag below
    // relies on the same rule.
    EXPECT_EQ(f->HuzasAdatok(), nullptr);
    Click(0);
    // An empty list alone could also mean a drag without files, so Dragged is checked too.
    EXPECT_TRUE(DragFrom(f.get(), 0).isEmpty());
    EXPECT_FALSE(Dragged) << "a cloud row alone starts no drag";
    bool accept = false;
    f->DragOverProc(f.get(), 0, QPoint(), accept);
    EXPECT_TRUE(accept);
}

}  // namespace

}  // namespace test_fajlok
