// The job-bag info window on the test server: loading a job bag with its
// people, counts, open dispatches and reprint chain, the page ranges, the
// PDF export read back with pdftotext, and the window's picture.

#include "app/init/alrendszerinit.h"
#include "framework/szolgaltatasok.h"
#include "jobbag/jobbaginit.h"
#include "framework/dmkonstansok.h"
#include "jobbag/taskainfo.h"
#include "jobbag/ujiso.h"
#include "purchasing/orders/anyaginfo.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrprinter.h"
#include "platform/report/qrpreview.h"
#include "platform/report/quickrep.h"
#include "tests/jobbag/jobbagsuite.h"
#include "tests/support/printlayout.h"
#include "ui/frmgetvalue.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include "hooks/jobsheetshooks.h"
#include "platform/core/utf8.h"

namespace test_taskainfo {

namespace {

// Seeds job bag 55 in the middle of a reprint chain, 2025/10 before it and 2026/56 after it, and
// opens the info window on it without showing it.
class TaskaInfoTeszt : public jobbagteszt::JobbagSuite {
protected:
    // As a member this is constructed before SetUp runs, so the rows SetUp adds come after it.
    tvxtest::TTruncateEachTest FUres{Db(), {"felhasznalo", "fileok", "isotetel", "crm", "szallit"}};

    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        // Runs after Taska, since it updates the row of job bag 55. The predecessor 2025/10 has no
        // row of its own, so the window can show it just from the text in utannyomas, while the
        // successor is found the other way round, as the row whose utannyomas is 2026/55. The two
        // rows in fileok give the count on the files button.
        Db().Exec(L("insert into felhasznalo (kod, nev) values (12, 'Gyekes Géza'), (13, 'Kereskedő Kata');"
                    "update taska set kereskedo=13, utan=1, utannyomas='2025/10' where szam=55;"
                    "insert into taska (szam, taskaszam, partner, cim, allapot, utan, utannyomas) values"
                    " (56, '2026/56', 7, 'Naptár újra', 10, 1, '2026/55');"
                    "insert into fileok (taska) values (55), (55);"));
    }
    std::unique_ptr<TTaskaInfoForm> Ablak(const QString& Taskaszam = L("2026/55"))
    {
        // Created without an owner, so the returned pointer alone decides how long the window
        // lives.
        std::unique_ptr<TTaskaInfoForm> f(CreateForm<TTaskaInfoForm>(nullptr));
        f->TaskaSzam = Taskaszam;
        f->LoadtaskaPrint(Taskaszam);
        return f;
    }
};

TEST(TaskaInfoTartomany, PageRangesAsTyped)
{
    // Elso and Utolso are expected for failing input too, because the function fills them as far
    // as it gets: "2-y" leaves 2 and 0. With 5 pages, "3-" runs to the last page, 3 to 5, and "-2"
    // starts from the first, 1 to 2. Empty text is valid and gives 0 and 0. A number out of range
    // yields one message, text that is no number yields two.
    struct Eset {
        const char* Szoveg;
        bool Jo;
        int Elso, Utolso, Hibak;
    } esetek[] = {
        {"", true, 0, 0, 0},    {"3-", true, 3, 5, 0},  {"-2", true, 1, 2, 0},  {" 5 ", true, 5, 5, 0},
        {"2-4", true, 2, 4, 0}, {"0-2", false, 0, 2, 1}, {"6", false, 6, 6, 1}, {"x", false, 0, 0, 2},
        {"2-y", false, 2, 0, 2},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Szoveg);
        // Starting from -1 shows that the function writes both outputs in each case, failures
        // included.
        int elso = -1, utolso = -1;
        QStringList hibak;
        EXPECT_EQ(TaskaInfo::NyomtatasiTartomany(L(e.Szoveg), 5, elso, utolso, hibak), e.Jo);
        EXPECT_EQ(elso, e.Elso);
        EXPECT_EQ(utolso, e.Utolso);
        ASSERT_EQ(hibak.size(), e.Hibak);
        if (e.Hibak) {
            // With two messages the general one comes last, after the one about the number, so the
            // last entry is the one checked.
            EXPECT_TRUE(hibak.last().startsWith(L("Érvénytelen nyomtatási tartomány!\r\n")));
        }
    }
}

TEST(TaskaInfoTartomany, PdfNameReplacesTheCharactersNotAllowedInFileNames)
{
    EXPECT_EQ(TaskaInfo::PDFFajlnev(L("24/105")), L("taska_24_105.pdf"));
    // Replacement is one for one: the eight characters between a and b become eight underscores.
    EXPECT_EQ(TaskaInfo::PDFFajlnev(L("a\"*:<>?\\|b")), L("taska_a________b.pdf"));
}

TEST_F(TaskaInfoTeszt, LoadingShowsPeopleCountsAndTheReprintChainAndHidesAnEmptyDispatchList)
{
    auto f = Ablak();
    EXPECT_EQ(f->Taskakod, 55);
    EXPECT_EQ(f->teGyekes->text(), L("Gyekes Géza"));
    EXPECT_EQ(f->teKereskedo->text(), L("Kereskedő Kata"));
    EXPECT_EQ(f->btnFajlok->text(), L("Fájlok (2)"));
    // There is no row in isotetel, so the button has nothing to open.
    EXPECT_FALSE(f->btnIsolapok->isEnabled());
    EXPECT_EQ(f->ElozoTSZ->text(), L("2025/10"));
    // isHidden is used because the window is not shown here; isVisible would be false for all its
    // controls, whatever the loading decided.
    EXPECT_FALSE(f->ElozoTSZ->isHidden());
    EXPECT_EQ(f->KovetkezoTSZ->text(), L("2026/56"));
    EXPECT_EQ(f->Kovetkezo->toolTip(), L("2026/56"));
    // Job bag 55 has no row in szallit, so the whole group is hidden instead of showing an empty
    // list.
    EXPECT_TRUE(f->lcDiszpotabla->isHidden());
    ASSERT_TRUE(f->QRPreview1->QRPrinter());
    EXPECT_EQ(f->QRPreview1->QRPrinter()->PageCount(), 1);
    EXPECT_TRUE(f->lcGombok->isEnabled());

    // An open dispatch line shows the group; the next job bag loads in place.
    Db().Exec(L("insert into szallit (taskaszam, pld, ok) values (56, 300, false);"));
    // Follows the chain to the job bag named in KovetkezoTSZ. The same window has to replace its
    // number, code, counts and neighbours, leaving nothing of 2026/55 behind.
    f->KovetkezoClick();
    EXPECT_EQ(f->TaskaSzam, L("2026/56"));
    EXPECT_EQ(f->Taskakod, 56);
    EXPECT_FALSE(f->lcDiszpotabla->isHidden());
    EXPECT_EQ(f->ElozoTSZ->text(), L("2026/55"));
    // Nothing reprints 2026/56, so the chain ends here and the field is hidden.
    EXPECT_TRUE(f->KovetkezoTSZ->isHidden());
    // Without files the caption goes back to the bare word, not to a count of zero.
    EXPECT_EQ(f->btnFajlok->text(), L("Fájlok"));
}

TEST_F(TaskaInfoTeszt, AnUnknownNumberIsRefusedBeforeTheWindowShows)
{
    try {
        // No dialog script is set up: the refusal has to arrive as an exception carrying the
        // number as typed.
        TaskaInfo::TaskaInfoMegnyitas(L("nincs/1"));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("Nem létező táskaszám (\"nincs/1\")!"));
    }
}

TEST_F(TaskaInfoTeszt, AnInvalidPageRangeIsRefusedWithTheMessageAndNothingPrinted)
{
    auto f = Ablak();
    TDialogScript script;
    // Fills in the prompt as a user would and returns the result its own OK button set, so the
    // form's closing logic is part of the test.
    script.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        d->e_str->SetEditingText(L("0-2"));
        d->b_OK->click();
        return d->ModalResult();
    });
    // The refused text follows the message on a new line, and Exact makes that part of the check.
    script.Expect(L("Érvénytelen nyomtatási tartomány!\r\n0-2"), L("OK"), TDialogScript::Exact);
    f->spb_printClick(true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // A first page still at 0 shows that the refused range did not reach the printer settings.
    EXPECT_EQ(f->QRPreview1->QRPrinter()->Settings.FirstPage, 0);
    // The buttons must be usable again after the refusal, or the user could not try another range.
    EXPECT_TRUE(f->lcGombok->isEnabled());
}

TEST_F(TaskaInfoTeszt, PdfExportWritesTheSheetUnderTheOfferedName)
{
    auto f = Ablak();
    // the sheet the window shows prints every text whole
    EXPECT_EQ(tvxtest::PageLayoutFaults(f->QRPreview1->QRPrinter()->Pages()).join(u'\n').toStdString(), "");
    QTemporaryDir dir;
    const QString nev = dir.filePath(L("taska_2026_55.pdf"));
    TDialogScript script;
    // Answers the save dialog with a path in the temporary directory, which is removed together
    // with its content when the test ends.
    script.ExpectFile(TDialogKind::SaveFile, QString(), nev).Inspect([](const TDialogRequest&) {});
    script.Expect(L("Sikeres mentés!"), L("OK"));
    f->cxButton5Click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    QProcess p;
    // The dash makes pdftotext write to standard output. The tool has to be installed where the
    // test runs; if it cannot start, the wait below returns false and the test stops there.
    p.start(L("pdftotext"), {nev, L("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(L("Táska 2026/55"))) << text.toStdString();
    EXPECT_TRUE(text.contains(L("Munkacím: Naptár"))) << text.toStdString();
    EXPECT_TRUE(text.contains(L("Megrendelő: Nyomda Kft"))) << text.toStdString();

    // Optional picture for looking at by eye: when the variable holds a path, the window is sized,
    // shown and saved there. Nothing is compared, and without the variable the step is skipped.
    const QByteArray png = qgetenv("TVX_TASKAINFO_PNG");
    if (!png.isEmpty()) {
        f->resize(1200, 860);
        f->show();
        f->grab().save(QString::fromLocal8Bit(png));
    }
}

// A sheet of three records, one page each when printed in pages.
class THaromLapos : public TaskaInfo::TTaskaLap {
public:
    bool Prepare(const QString&, bool) override
    {
        FReport = std::make_unique<TQuickRep>();
        TQRBand* b = FReport->CreateBand(rbDetail);
        // At 0.9 of the printable height two bands cannot share a page, which is what turns each
        // record into a page.
        b->Height = FReport->PrintAreaPx().height() * 0.9;
        b->Add<TQRLabel>()->Caption = QStringLiteral("Lap");
        // The counter is compared before it is raised: calls at 0, 1 and 2 report a record, the
        // one at 3 ends the report.
        FReport->OnNeedData = [this](QObject*, bool& More) { More = FSor++ < 3; };
        // A sheet prepared again must start from the first record; a counter left over from an
        // earlier run would yield no pages.
        FSor = 0;
        return true;
    }
    // The sheet keeps ownership; the pointer is null before Prepare and after UnPrepare.
    TQuickRep* Report() override { return FReport.get(); }
    void UnPrepare() override { FReport.reset(); }

private:
    std::unique_ptr<TQuickRep> FReport;
    int FSor = 0;
};

TEST_F(TaskaInfoTeszt, AsAStripTheSheetIsOnePageAsLongAsItsPages)
{
    // Has to be in place before the window loads, because the sheet is chosen during loading. Each
    // call hands out a new sheet.
    JobSheetsHooks.TaskaRiportValasztasProc = [](int) { return std::make_unique<THaromLapos>(); };
    auto f = Ablak();
    ASSERT_EQ(f->QRPreview1->QRPrinter()->PageCount(), 3);
    // Taken before switching to the strip, since afterwards the printer holds the one long page
    // instead.
    const double a4 = f->QRPreview1->QRPrinter()->Pages().Page(0).PaperSize().height();
    f->btnTekercs->setChecked(true);
    ASSERT_EQ(f->QRPreview1->QRPrinter()->PageCount(), 1);
    // 3 x 297 mm long.
    EXPECT_NEAR(f->QRPreview1->QRPrinter()->Pages().Page(0).PaperSize().height() / a4, 3.0, 0.01);
    // Switching back must lay the sheet out in pages again, so the strip setting leaves nothing
    // behind.
    f->btnTekercs->setChecked(false);
    EXPECT_EQ(f->QRPreview1->QRPrinter()->PageCount(), 3);
    JobSheetsHooks.TaskaRiportValasztasProc = nullptr;
}

TEST_F(TaskaInfoTeszt, TheProgramWideOpenerReachesTheWindow)
{
    // The opener in TaskaSzolgaltatas is reached through what this start-up registers; the test
    // then calls that opener and not the window's own function.
    JobbagInit::Initialization();
    TDialogScript script;
    QString cim;
    script.ExpectForm(L("TTaskaInfoForm"), [&cim](TForm* w) {
        // Read while the window is open, since the opener and not the test controls its lifetime.
        cim = qobject_cast<TTaskaInfoForm*>(w)->teGyekes->text();
        return mrCancel;
    });
    TaskaSzolgaltatas::TaskaInfoMegnyitas(L("2026/55"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(cim, L("Gyekes Géza"));
}

// After the start-up the state names come from the state table: the info
// window names the job bag's state.
TEST_F(TaskaInfoTeszt, AfterTheStartUpTheStateIsNamedFromTheStateTable)
{
    // The state names go in before the start-up runs, so that it finds the table filled.
    Db().Exec(L("insert into allapot (kod, nev) values (10, 'Felvéve'), (50, 'Gyártásban');"
                "update taska set allapot=50 where szam=55;"));
    JobbagInit::Initialization();
    auto f = Ablak();
    EXPECT_EQ(f->teAllapot->text(), L("Gyártásban"));
    EXPECT_EQ(dmKonstansok::TaskaAllapotNev(10), L("Felvéve"));
    // A code missing from the table gives question marks instead of an empty text or an error.
    EXPECT_EQ(dmKonstansok::TaskaAllapotNev(77), L("????"));
}

// After the start-up, the tool list, the material info and the new
// nonconformity report open from the window for its job bag.
TEST_F(TaskaInfoTeszt, ButtonsOfOtherSubsystemsOpenTheirWindowsForTheJobBag)
{
    // The three windows belong to different subsystems, so the start-up of all of them is run
    // here, not just the job bag's.
    AlrendszerInit::Initialization();
    auto f = Ablak();
    TDialogScript script;
    int anyagSzam = 0;
    QString isoTaska;
    script.ExpectForm(L("TStancListaForm"), [](TForm*) { return mrCancel; });
    script.ExpectForm(L("TAnyagInfoForm"), [&anyagSzam](TForm* w) {
        // The material info is given the numeric code 55, while the nonconformity report below
        // stores the text number 2026/55.
        anyagSzam = qobject_cast<TAnyagInfoForm*>(w)->FSzam;
        return mrCancel;
    });
    script.ExpectForm(L("TUjISOForm"), [&isoTaska](TForm* w) {
        isoTaska = qobject_cast<TUjISOForm*>(w)->ISO->FieldByName(L("taska"))->AsString();
        return mrCancel;
    });
    // The order must match the script above: tool list, material info, nonconformity report.
    for (QPushButton* b : {f->cxButton2, f->BitBtn3, f->btnUjIso}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isEnabled());
        b->click();
    }
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(anyagSzam, 55);
    EXPECT_EQ(isoTaska, L("2026/55"));
}

}  // namespace

}  // namespace test_taskainfo
