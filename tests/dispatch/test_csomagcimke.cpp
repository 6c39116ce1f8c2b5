// Package labels on the test server: mixed types in runs of their own with
// their copies, the three layouts' texts (pdftotext) and Code 128 read back
// (zbarimg), reels with their previous job and scrap reason, the print road
// to an IPP printer with the type's tray, the question after printing, the
// size window's preview leaving the cache alone, and the hooks reaching it.

#include "dispatch/dispatchinit.h"
#include "dispatch/labels/frmcikkcsomagcimkenyomtbeallitas.h"
#include "ui/frmnyomtasicelvalasztasa.h"
#include "dispatch/labels/qrpcikkcsomagcimke.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/items/packages/frmcikkcsomagbeallitasok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/qtprinters.h"
#include "ui/kxquickreptools.h"

#include <QCheckBox>

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace test_csomagcimke {

namespace {

namespace C = QRPCikkCsomagCimke;

using tvxtest::PdfFutas;
using TFutas = tvxtest::TPdfFutas;
using tvxtest::TPdfElonezet;

// The local ini file outlives a single test, so whatever a test writes through it has to be erased
// again by BeallitasokTorlese.
TIniFile* Ini() { return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(); }

// Brings all three label types back to their defaults. The stored sections go first and the cache
// last, so that the next CimkeBeallitasOlvasas finds nothing old to load. The copy counts are not
// covered, because they live in the option table; SetUp writes those itself.
void BeallitasokTorlese()
{
    for (int t = 0; t < 3; ++t) {
        Ini()->EraseSection(C::BeallitasSzekcio(t));
        // The type's own printer and tray sit in a separate section named after its print target,
        // so erasing the size section alone would leave a tray set by an earlier test in force.
        Ini()->EraseSection(frmNyomtasiCelValasztasa::EgyediTalcaSzekcioNev(frmNyomtasiCelValasztasa::CsomagCimkeNyomtatasiCel(t)));
    }
    Ini()->UpdateFile();
    C::CimkeBeallitasokTorlese();
}

class CsomagCimke : public tvxtest::BusinessSuite {
protected:
    // SetUp inserts rows with fixed keys, which works only while these tables are empty at the
    // start of each test.
    tvxtest::TTruncateEachTest FUres{Db(), {"cikk", "cikk_csomag", "bizfo", "bizal", "bizal_csomag", "mozgas", "taska"}};
    // An installation with batch-level stock: packages carry their article's label type.
    tvxtest::TInstallationScope FNyomda{5091};

    void SetUp() override
    {
        BeallitasokTorlese();
        // One copy per type is the baseline for the page counts below. A test that needs more
        // writes its own number under the same ".DB" key.
        for (int t = 0; t < 3; ++t)
            GlobalOpcioTabla()->WriteInt(C::BeallitasSzekcio(t) + L(".DB"), 1);
        // One article per label layout; article 2 carries the unknown type 7 to reach the
        // fallback. Package 9 is the scrapped reel in state 91, with padded spaces in its reason.
        // Documents 100 and 101 are issues (keszletmod -1) and 102 is a receipt (+1). Since 101
        // and 102 name the same job bag 41, only the user name shows which of the two a label was
        // filled from.
        Db().Exec("insert into cikk (kod, cikkszam, nev, x, y, suly, szalirany, me, cimke_tipus_kod, cimkere_mennyiseg)"
                  " values (1, 'K-100', 'Kis doboz', 100, 70, 250, 'H', 'db', 1, true),"
                  " (2, 'N-200', 'Nagy ív', 700, null, 90, 'K', 'ív', 7, false),"
                  " (3, 'T-300', 'Tekercs papír', 1000, null, 80, 'K', 'kg', 2, false);"
                  "insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito,"
                  " kulso_azo, selejtezes_indoka, selejt_megkotes) values"
                  " (5, 1, 1, 12.34567, 20, 'P-0005', null, null, null),"
                  " (7, 2, 1, 500, 500, 'P-0007', null, null, '  zárolt  '),"
                  " (9, 3, 91, 612.5, 800, 'R-0009', 'SZ-77', '  szakadt  ', null),"
                  " (10, 3, 1, 300, 300, 'R-0010', null, null, null);"
                  "insert into mozgas (kod, keszletmod, nev) values (1, -1, 'Kiadás'), (2, 1, 'Bevét');"
                  "insert into taska (szam, taskaszam, cim) values (40, '26/0040', 'Régi munka'), (41, '26/0041', 'Új munka');"
                  "insert into bizfo (kod, szam, mozgas, taska, mod_usernev) values"
                  " (100, 'K1', 1, 40, 'Régi Rollós'), (101, 'K2', 1, 41, 'Kiss Rollós'), (102, 'B1', 2, 41, 'Bevételező');"
                  "insert into bizal (kod, cikk, mennyiseg, id) values (100, 3, 10, 1000), (101, 3, 10, 1001), (102, 3, 5, 1002);"
                  "insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg) values (1000, 9, 10), (1001, 9, 10), (1002, 9, 5)");
    }
    // Clears the settings again for suites that run later in the same process, and undoes the
    // program code that the printing test changes.
    void TearDown() override
    {
        BeallitasokTorlese();
        TervixCommonTools::ProgramKod = FProgramKod;
    }
    // Read when the fixture is constructed, before any test body runs, so it holds the value to go
    // back to.
    const QString FProgramKod = TervixCommonTools::ProgramKod;
};

// Packages 5, 7 and 5 again of two types: two runs, the type of 5 first
// with 5 once and its three copies, then 7's; a type stored as 7 prints
// with layout 0 and its settings.
TEST_F(CsomagCimke, AMixedListPrintsOneRunPerTypeInTheOrderTheyOccur)
{
    // Type 1 gets three copies. Package 5 stands twice in the list below but must give 3 pages,
    // not 6, because a repeated code is printed once with its copies.
    GlobalOpcioTabla()->WriteInt(C::BeallitasSzekcio(1) + L(".DB"), 3);
    TPdfElonezet e;
    C::MixeltCimkeNyomtatas({L("5"), L("7"), L("5")}, false);
    ASSERT_EQ(e.Futasok.size(), 2);
    const TFutas& kicsi = e.Futasok[0];
    const TFutas& alap = e.Futasok[1];
    ASSERT_EQ(kicsi.Oldalak, 3);
    // Page sizes come back in points: 100 mm / 25.4 * 72 = 283.46 and 60 mm gives 170.08. The
    // tolerance of half a point absorbs rounding in the PDF.
    EXPECT_NEAR(kicsi.Szel, 283.46, 0.5);   // 100 x 60 mm
    EXPECT_NEAR(kicsi.Mag, 170.08, 0.5);
    for (int o = 1; o <= 3; ++o)
        EXPECT_EQ(e.Vonalkodok(kicsi, o), L("CODE-128:P-0005"));
    const QString k = kicsi.Lapok[0];
    // The stored 12.34567 is printed rounded to four decimals with a decimal comma, which gives
    // 12,3457.
    for (const char* s : {"P-0005", "12,3457 db", "Méret:", "100 x 70", "SZI:", "H", "Súly:", "250", "Cikkszám:",
                          "K-100", "Név:", "Kis doboz", "Nyomtatva: "})
        EXPECT_TRUE(k.contains(L(s))) << s << "\n" << k.toStdString();
    EXPECT_EQ(alap.Oldalak, 1);
    EXPECT_NEAR(alap.Szel, 283.46, 0.5);   // 100 x 150 mm
    EXPECT_NEAR(alap.Mag, 425.2, 0.5);
    EXPECT_EQ(e.Vonalkodok(alap, 1), L("CODE-128:P-0007"));
    const QString a = alap.Lapok[0];
    EXPECT_TRUE(a.contains(L("700 "))) << "no Y: the X alone\n" << a.toStdString();
    EXPECT_FALSE(a.contains(L("700 x"))) << a.toStdString();
    // Article 2 has cimkere_mennyiseg false, which leaves the quantity off this layout. Article 3
    // has it false as well, yet the reel layout prints its quantity, as a later test shows.
    EXPECT_FALSE(a.contains(L("500 ív"))) << "the article prints no quantity";
    // The hold text is stored with two spaces on either side, so this match also proves that it is
    // trimmed before printing.
    EXPECT_TRUE(a.contains(L("Megkötés/info: zárolt"))) << a.toStdString();

    // The distinct codes of a data set's field go the same way.
    e.Futasok.clear();
    TClientDataSet d;
    d.FieldDefs().Add(L("cs"), ftInteger);
    d.CreateDataSet();
    // Rows 7, 7, 5 turn the order round: the run of package 7 now comes first with one page, and
    // package 5 follows with its three copies.
    for (int k2 : {7, 7, 5}) {
        d.Append();
        d.FieldByName(L("cs"))->SetAsInteger(k2);
        d.Post();
    }
    C::CsomagCimkekNyomtatasaAdathalmazbol(&d, L("cs"), false);
    ASSERT_EQ(e.Futasok.size(), 2);
    EXPECT_EQ(e.Futasok[0].Oldalak, 1);
    EXPECT_EQ(e.Futasok[1].Oldalak, 3);
}

TEST_F(CsomagCimke, ABadCodeStopsTheMixedListAndAMissingPackageIsSkippedInAList)
{
    TPdfElonezet e;
    // The valid 5 stands before the bad code, so the empty run list below shows that nothing is
    // printed until the whole list has been accepted.
    EXPECT_THROW(C::MixeltCimkeNyomtatas({L("5"), L("x7")}, false), Exception);
    EXPECT_TRUE(e.Futasok.isEmpty());
    TClientDataSet d;
    d.FieldDefs().Add(L("kod"), ftInteger);
    d.CreateDataSet();
    // No package 404 exists. It stands first so that skipping it must still let the following row
    // print.
    for (int k : {404, 5}) {
        d.Append();
        d.FieldByName(L("kod"))->SetAsInteger(k);
        d.Post();
    }
    C::CsomagCimkekNyomtatasaListabol(0, &d, L("kod"), false);
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_EQ(e.Futasok[0].Oldalak, 1);
    EXPECT_EQ(e.Vonalkodok(e.Futasok[0], 1), L("CODE-128:P-0005"));
    EXPECT_EQ(d.FieldByName(L("kod"))->AsInteger(), 404) << "the list is back on its first row";
}

// A scrapped reel: the heading, the trimmed reason, its newest issue to a
// job bag (not the later receipt) and the roller; a reel with no issue
// prints the bare captions; the quantity always.
TEST_F(CsomagCimke, AReelLabelCarriesItsPreviousJobAndScrapReason)
{
    TPdfElonezet e;
    // Both reels have the same type, so they share one run, one page each in list order.
    C::MixeltCimkeNyomtatas({L("9"), L("10")}, false);
    ASSERT_EQ(e.Futasok.size(), 1);
    const TFutas& f = e.Futasok[0];
    ASSERT_EQ(f.Oldalak, 2);
    const QString s = f.Lapok[0];
    for (const char* t : {"SELEJTEZETT TEKERCS", "R-0009", "612,5 kg", "SZ-77", "Előző munka: 26/0041", "Új munka",
                          "Eredeti: 800 kg", "Rollőr név: Kiss Rollós", "Indok: Selejtezési indok: szakadt"})
        EXPECT_TRUE(s.contains(L(t))) << t << "\n" << s.toStdString();
    // Document 100 is also an issue of this reel, but an older one, so its job must not show up.
    EXPECT_FALSE(s.contains(L("Régi munka")));
    const QString u = f.Lapok[1];
    // Package 10 is in state 1 and has no reason, so neither the heading nor the reason's caption
    // may be printed.
    EXPECT_FALSE(u.contains(L("SELEJTEZETT")));
    EXPECT_FALSE(u.contains(L("Indok:")));
    EXPECT_TRUE(u.contains(L("300 kg"))) << "a reel prints its quantity\n" << u.toStdString();
    EXPECT_TRUE(u.contains(L("Előző munka:")) && u.contains(L("Rollőr név:"))) << u.toStdString();
    // Both job numbers begin with 26/00, so this one check catches either of them.
    EXPECT_FALSE(u.contains(L("26/00"))) << "no issue to a job bag: bare captions";
    EXPECT_EQ(e.Vonalkodok(f, 2), L("CODE-128:R-0010"));
    // The reel's landscape page, by default and at a size of its own.
    EXPECT_NEAR(f.Szel, 841.89, 0.5);   // 297 x 210 mm
    EXPECT_NEAR(f.Mag, 595.28, 0.5);
    // Starts from the defaults and changes only the size, so the reel stays in landscape. The
    // changed values are stored and are removed by TearDown.
    C::TCimkeBeallitas b = C::CimkeBeallitasOlvasas(2);
    b.Szelesseg = 150;
    b.Magassag = 100;
    C::CimkeBeallitasBeallitas(2, b);
    // The list keeps growing with each preview, so it is emptied to make index 0 the new run.
    e.Futasok.clear();
    C::MixeltCimkeNyomtatas({L("10")}, false);
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_NEAR(e.Futasok[0].Szel, 425.2, 0.5);   // 150 x 100 mm
    EXPECT_NEAR(e.Futasok[0].Mag, 283.46, 0.5);
    EXPECT_TRUE(e.Futasok[0].Lapok[0].contains(L("300 kg"))) << e.Futasok[0].Lapok[0].toStdString();
    EXPECT_EQ(e.Vonalkodok(e.Futasok[0], 1), L("CODE-128:R-0010"));
}

// Every type with the longest texts a package gets: a name of two lines'
// worth, long article and package numbers, a long reason and hold, a job
// bag's long title; the preview checks every text of every page.
TEST_F(CsomagCimke, EveryTypePrintsLongTextsWhole)
{
    // The key is appended to names and numbers to keep them different per row. Each article also
    // gets both dimensions, so the size line is at its longest even for the two that had no second
    // one.
    Db().Exec("update cikk set nev = 'Hajtogatott gyógyszeres doboz, 4 színes ofszet, fényes diszperziós lakk, ablakos'"
              " || ' ' || kod, cikkszam = 'CIKK-2026-0000451-' || kod;"
              "update cikk_csomag set csomag_azonosito = 'CS-2026-12-30-0000000' || kod,"
              " kulso_azo = 'KULSO-SZALLITO-2026-000451', selejtezes_indoka = 'szakadt a tekercs széle, nedves lett',"
              " selejt_megkotes = 'zárolt a minőségügyi vizsgálat végéig, ne adja ki'; update cikk set x = 1000, y = 700;"
              "update taska set cim = 'Használati útmutató és betegtájékoztató, négynyelvű, hajtogatva',"
              " taskaszam = '2026/004512-' || szam;"
              "update bizfo set mod_usernev = 'Kovács-Szentgyörgyi Ferenc'");
    TPdfElonezet e;
    // Three runs for four packages: 5 is type 1, 7 falls back to type 0, and the two reels share
    // the last run.
    C::MixeltCimkeNyomtatas({L("5"), L("7"), L("9"), L("10")}, false);
    ASSERT_EQ(e.Futasok.size(), 3);
    // The faults are joined into one text, so a failure lists each of them instead of just a
    // count.
    for (const TFutas& f : e.Futasok)
        EXPECT_EQ(tvxtest::PdfLayoutFaults(f.Pdf).join(u'\n').toStdString(), "");
    // The first page of the third run belongs to package 9, the only one with an issue and
    // therefore with a roller's name.
    EXPECT_TRUE(e.Futasok[2].Lapok[0].contains(L("Kovács-Szentgyörgyi Ferenc"))) << e.Futasok[2].Lapok[0].toStdString();
}

// The types for the article editor; settings load with the defaults once
// and stay cached.
TEST_F(CsomagCimke, TheTypesAndTheirDefaultSettings)
{
    TClientDataSet t;
    C::CsomagCimkeTipusokFeltoltese(&t);
    QStringList sorok;
    for (t.First(); !t.Eof(); t.Next())
        sorok << t.FieldByName(L("kod"))->AsString() + L("=") + t.FieldByName(L("nev"))->AsString();
    EXPECT_EQ(sorok, QStringList({L("0=Alap (nagy)"), L("1=Kisméretű"), L("2=Tekercs")}));
    EXPECT_TRUE(t.ReadOnly());
    // The last row checks that an unknown type such as 7 gets the same orientation and size as
    // type 0.
    const struct {
        int Tipus;
        bool Allo;
        int W, H;
    } esetek[] = {{0, true, 100, 150}, {1, true, 100, 60}, {2, false, 297, 210}, {7, true, 100, 150}};
    for (const auto& c : esetek) {
        const C::TCimkeBeallitas b = C::CimkeBeallitasOlvasas(c.Tipus);
        EXPECT_EQ(b.Allo, c.Allo) << c.Tipus;
        EXPECT_EQ(b.Szelesseg, c.W) << c.Tipus;
        EXPECT_EQ(b.Magassag, c.H) << c.Tipus;
        EXPECT_TRUE(b.Betoltve);
    }
    // Writes past the cache, straight into the ini file. The next read must still return 100,
    // since type 1 was already loaded in the loop above.
    Ini()->WriteInteger(C::BeallitasSzekcio(1), L("SZELESSEG"), 80);
    EXPECT_EQ(C::CimkeBeallitasOlvasas(1).Szelesseg, 100) << "cached until the window replaces it";
    // The argument is an article's key, not a type or a package: article 2 has type 7 stored and
    // article 3 has type 2.
    EXPECT_EQ(C::CsomagCimkeTipus(2), 0) << "7 is type 0";
    EXPECT_EQ(C::CsomagCimkeTipus(3), 2);
    {
        // The other installation applies only inside these braces; afterwards the fixture's own
        // one is in force again.
        tvxtest::TInstallationScope egyszeru{999};
        EXPECT_EQ(C::CsomagCimkeTipus(3), 0) << "no batch-level stock: every package is type 0";
    }
}

// Adds a printer shared by the whole suite and directs the small label (type 1) to it, so that
// tests can look at the job that really arrived.
class CsomagCimkeNyomtato : public CsomagCimke {
protected:
    // A static method hides the base class's one instead of overriding it, so the base setup must
    // be called by hand. The printer must exist before its name and address can be registered.
    static void SetUpTestSuite()
    {
        CsomagCimke::SetUpTestSuite();
        P = new tvxtest::TIppPrinter(L("Tvx-Cimke"));
        cupsprint::AddDirectPrinter(P->Name(), P->Uri());
    }
    // Undoes the setup in reverse. The registration goes first because it needs the name from the
    // printer object, which is deleted right after.
    static void TearDownTestSuite()
    {
        cupsprint::RemoveDirectPrinter(P->Name());
        delete P;
        CsomagCimke::TearDownTestSuite();
    }
    // The tray is saved only after the base SetUp, because that one erases the tray sections. The
    // assertion stops here if the printer did not start, and prints what it wrote.
    void SetUp() override
    {
        CsomagCimke::SetUp();
        ASSERT_TRUE(P->Ready()) << P->Output().toStdString();
        frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(frmNyomtasiCelValasztasa::CsomagCimkeNyomtatasiCel(1),
                                                        {P->Name(), 4, 0, L("by-pass-tray")});
    }
    // One printer serves all tests of the suite, so its jobs pile up and each test has to count
    // from the number it found at the start.
    static tvxtest::TIppPrinter* P;
};
tvxtest::TIppPrinter* CsomagCimkeNyomtato::P = nullptr;

// The type's printer and tray reach the job; "no" to the question opens the
// same labels in the preview; the picking module asks nothing.
TEST_F(CsomagCimkeNyomtato, PrintingGoesToTheTypesTargetAndAsksWhetherItWorked)
{
    // Jobs are addressed by a number starting at 1, so the first job of this test is elotte + 1
    // and the second elotte + 2.
    const int elotte = int(P->Jobs().size());
    // Remembered because printing a label switches to the type's printer for a while; the last
    // check compares against it.
    const int programNyomtato = kxquickreptools::CurrentPrinterIndex();
    TPdfElonezet e;
    {
        TDialogScript s;
        s.Expect(L("Sikerült a címke nyomtatás?"), L("Nem"), TDialogScript::Exact);
        C::CsomagCimkeNyomtatasKoddal(5, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const auto job = P->Job(elotte + 1);
    ASSERT_FALSE(job.isEmpty());
    // The tray saved in SetUp must arrive as a media-source inside the job's media collection.
    EXPECT_EQ(job.value(L("MEDIA_COL")), L("{media-source=by-pass-tray}"));
    const QString pdf = e.Dir.filePath(L("nyomtatott.pdf"));
    {
        // The bytes the printer received are written to a file so that they can be read by the
        // same PDF reader as the previews.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(P->Document(elotte + 1));
    }
    const TFutas nyomtatott = PdfFutas(pdf);
    EXPECT_EQ(nyomtatott.Oldalak, 1);
    EXPECT_TRUE(nyomtatott.Lapok[0].contains(L("P-0005")));
    ASSERT_EQ(e.Futasok.size(), 1) << "the answer no opens the preview";
    EXPECT_TRUE(e.Futasok[0].Lapok[0].contains(L("P-0005")));

    // With this program code the label still goes to the printer, but nothing is asked and no
    // preview opens. TearDown puts the code back.
    TervixCommonTools::ProgramKod = L("DEZUDIZUZARUV_AVIVUDOV4");
    e.Futasok.clear();
    {
        // The script expects nothing, so any dialog during the print makes it fail.
        TDialogScript s;
        C::CsomagCimkeNyomtatasKoddal(5, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(P->Job(elotte + 2).isEmpty());
    EXPECT_TRUE(e.Futasok.isEmpty());
    EXPECT_EQ(kxquickreptools::CurrentPrinterIndex(), programNyomtato) << "the program's printer is put back";
}

// The stock engine's label print of the packages it saved reaches the
// mixed print once the dispatch subsystem has started.
TEST_F(CsomagCimkeNyomtato, TheStockEnginesLabelPrintReachesTheMixedPrint)
{
    // The callback is shared by the whole process, so the earlier one is kept and put back at the
    // end.
    const auto regi = TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa;
    DispatchInit::Initialization();
    const int elotte = int(P->Jobs().size());
    {
        TDialogScript s;
        // Answering yes ends the print without a preview, which is why no preview catcher is set
        // up here.
        s.Expect(L("Sikerült a címke nyomtatás?"), L("Igen"), TDialogScript::Exact);
        TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa({L("5")});
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(P->Job(elotte + 1).isEmpty());
    TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa = regi;
}

// "Megtekint" previews with the window's values and leaves the cache as it
// was; "Mentés" stores them; an unknown id raises.
TEST_F(CsomagCimke, TheSizeWindowPreviewsAcopyAndSavesOnlyOnMentes)
{
    std::unique_ptr<Tfrm_CikkCsomagCimkeNyomtBeallitas> f(CreateForm<Tfrm_CikkCsomagCimkeNyomtBeallitas>(nullptr));
    f->Betoltes(1);
    EXPECT_EQ(f->seSzelesseg->Value(), 100);
    EXPECT_EQ(f->seMagassag->Value(), 60);
    EXPECT_TRUE(f->cbAllo->isChecked());
    f->seSzelesseg->SetValue(80);
    f->seMagassag->SetValue(50);
    // The count typed in the window must be used by the preview as well, giving two pages instead
    // of the stored one.
    f->seDarab->SetValue(2);
    // Typed in lower case on purpose: the package is stored as P-0005 and must still be found.
    f->eAzo->SetText(L("p-0005"));
    TPdfElonezet e;
    f->btnMegtekintClick();
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_EQ(e.Futasok[0].Oldalak, 2);
    EXPECT_NEAR(e.Futasok[0].Szel, 226.77, 0.5);   // 80 x 50 mm
    EXPECT_NEAR(e.Futasok[0].Mag, 141.73, 0.5);
    const C::TCimkeBeallitas cache = C::CimkeBeallitasOlvasas(1);
    EXPECT_EQ(cache.Szelesseg, 100) << "the preview left the cache alone";
    EXPECT_EQ(cache.Darabszam, 1);
    f->eAzo->SetText(L("NINCS-ILYEN"));
    EXPECT_THROW(f->btnMegtekintClick(), Exception);

    f->cbAllo->setChecked(false);
    f->btnMentesClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(C::CimkeBeallitasOlvasas(1).Szelesseg, 80);
    // Size and orientation go to the local ini file while the copy count goes to the option table.
    // The keys are written out here so that a renamed section, which would lose saved settings, is
    // noticed.
    EXPECT_EQ(Ini()->ReadInteger(L("KESZLET.CIKK_CSOMAG.CIMKE.1"), L("SZELESSEG"), 0), 80);
    EXPECT_EQ(Ini()->ReadInteger(L("KESZLET.CIKK_CSOMAG.CIMKE.1"), L("MAGASSAG"), 0), 50);
    // The fallback is true, so reading false proves that the value was really stored.
    EXPECT_FALSE(Ini()->ReadBool(L("KESZLET.CIKK_CSOMAG.CIMKE.1"), L("ALLO"), true));
    EXPECT_EQ(GlobalOpcioTabla()->ReadInt(L("KESZLET.CIKK_CSOMAG.CIMKE.1.DB"), 0), 2);
    // Emptying the cache stands in for a restart: the next read has to come from the ini file.
    C::CimkeBeallitasokTorlese();
    EXPECT_EQ(C::CimkeBeallitasOlvasas(1).Magassag, 50) << "read back from storage in a new run";
}

// The lower layers reach the labels: the package hook, the article editor's
// types and the package settings window's "Beállít".
TEST_F(CsomagCimke, TheHooksReachThePackageLabels)
{
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.CimkeTipusokProc);
    EXPECT_EQ(DispatchHooks.CimkeTipusokProc().size(), 3);
    EXPECT_EQ(DispatchHooks.CimkeTipusokProc()[2].second, L("Tekercs"));
    std::unique_ptr<Tfrm_CikkCsomagBeallitasok, TFormDeleter> b(CreateForm<Tfrm_CikkCsomagBeallitasok>(nullptr));
    b->Betoltes();
    // The button opens the settings of the current row, so the list is moved to the reel type
    // first.
    b->cdsCimkek->Locate(L("kod"), 2, {});
    TDialogScript s;
    // The window must show the reel's defaults, 297 wide and not upright. It is closed with
    // cancel, so nothing is saved.
    s.ExpectForm(L("Tfrm_CikkCsomagCimkeNyomtBeallitas"), [](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagCimkeNyomtBeallitas*>(f);
        EXPECT_EQ(w->seSzelesseg->Value(), 297);
        EXPECT_FALSE(w->cbAllo->isChecked());
        return mrCancel;
    });
    b->b_beallit->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_csomagcimke
