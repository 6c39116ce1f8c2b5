// The material voucher of a job bag's and a quote's calculation to PDF and
// back through pdftotext; the cost centre's Code 128 read back by zbarimg.

#include "costing/editor/igenyleslista.h"
#include "costing/editor/rvagolap.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "tests/support/globalscopes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace test_rvagolap {

namespace {

// Prints the material voucher of a calculation and reads the result back, the text with pdftotext
// and the barcode with zbarimg. The suite loads a job bag calculation, 9801, and a quote
// calculation, 9802, once. Most tests go through Nyomtat, which fetches the munka row, calls the
// program's printing function and catches the report in the dispatch hook. The last two tests
// replace that hook with a plain counter, because there it matters only whether something was
// printed.
std::unique_ptr<TTervixQuery> MunkaSor(int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from munka where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

// A tool that is not installed is reported as a failure here and the result is then empty text, so
// the checks in the caller fail after it. Standard output alone is returned.
QString Futtat(const QString& Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(Program);
    EXPECT_FALSE(exe.isEmpty()) << Program.toStdString() << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What the voucher of a calculation printed: its title and its text.
struct TNyomat {
    QString Cim, Szoveg;
    QImage Kep;   // the first page at 300 dpi
};

// The rows are shared by the whole suite, while the installation number can be overridden inside a
// test by a nested scope.
class Anyagutalvany : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The angle brackets in the company name must come out as ordinary characters in the
        // print. One part of 9801 has a third size, papirz 30, and the other has 0, which the
        // packaging variant relies on.
        Db().Exec(L(
            "insert into partner (code, company) values (501, 'Nyomda <Megrendelő> Kft.');"
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
            "insert into taska (szam, taskaszam, cim, partner, userkod, cikkszam, nyomasd) values"
            " (20123, '20123', 'Katalógus', 501, 950, 'C-77', '2026-12-18');"
            "insert into ajanlat (szam, partner, cim) values (4711, 501, 'Árajánlat');"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio) values"
            " (9801, -1, 20123, 'táska', 1000, 1), (9802, 4711, -1, 'ajánlati munka', 500, 3);"
            "insert into tag (kod, munka, tipus, tipusnev, techkod, papirnev, papirx, papiry, papirz, vagottx, vagotty,"
            " papirsuly, vagas, biv, szi) values"
            " (98011, 9801, 1, 'Belív', 1, 'Ofszet 80', 700, 1000, 30, 500, 700, 80, 1, 100, 'H'),"
            " (98012, 9801, 2, 'Borító', 1, 'Karton 250', 700, 1000, 0, 700, 1000, 250, 1, 250, 'K'),"
            " (98021, 9802, 1, 'Belív', 1, 'Ofszet 90', 640, 900, 0, 320, 450, 90, 2, 1051, 'H');"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};

    void SetUp() override { TervixCommonTools::Nyomda.MeretValto = 1000; }
    // The hooks capture local variables by reference, so none may stay set after its test.
    void TearDown() override { DispatchHooks.RiportMegtekintesVagyNyomtatasProc = nullptr; }

    // Prints the voucher of Munka through the program's path; the report
    // handed to the output goes to a PDF and back to text.
    static TNyomat Nyomtat(int Munka)
    {
        TNyomat n;
        QTemporaryDir dir;
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [&](TQuickRep* r) {
            n.Cim = r->ReportTitle;
            const QString pdf = dir.filePath(L("utalvany.pdf"));
            // This call also creates the PDF that pdftotext reads next, so the order matters.
            EXPECT_EQ(tvxtest::ReportLayoutFaults(r, pdf).join(u'\n').toStdString(), "") << "every text prints whole";
            n.Szoveg = Futtat(L("pdftotext"), {L("-layout"), pdf, L("-")});
            // Prepares the report again so that its printer has pages to hand out; page 1 is then
            // kept as an image sharp enough for reading the barcode.
            r->Prepare();
            n.Kep = r->Printer()->GetPage(1).ToImage(300);
        };
        auto m = MunkaSor(Munka);
        // An empty check code means there is nothing to compare, and the voucher prints without a
        // question.
        RVagolap::AnyagutalvanyNyomtatas(m.get(), QString());
        return n;
    }
};

TEST_F(Anyagutalvany, AJobBagsVoucherCarriesTheJobBagAndEveryRow)
{
    const TNyomat n = Nyomtat(9801);
    EXPECT_EQ(n.Cim, L("Anyagutalvány - 20123. Katalógus"));
    for (const char* s : {"Anyagutalvány", "Táskaszám:", "20123", "Nyomda <Megrendelő> Kft.", "Katalógus",
                          "Példányszám:", "2026.12.18.", "Papír", "Mennyiség (Nyers)", "Ofszet 80", "Karton 250",
                          "100 ív", "250 ív", "700 × 1000", "500 × 700", "Belív", "Borító", "Átadás/Átvétel",
                          "Teszt Elek", "termékgazda", "termelésirányító / raktáros", "Nyomtatva: ", "1. oldal"})
        EXPECT_TRUE(n.Szoveg.contains(L(s))) << s << "\n" << n.Szoveg.toStdString();
    // Only the article number on the reference line; no quote band, no sums,
    // no third size outside packaging.
    EXPECT_TRUE(n.Szoveg.contains(L("Cikkszám: C-77")));
    // "350" would be the sum of the two rows, 100 + 250, and "× 30" the third size of the first
    // part; both belong to other installations.
    for (const char* s : {"Rendelési szám", "Ajánlat szám:", "Subledger", "× 30", "350"})
        EXPECT_FALSE(n.Szoveg.contains(L(s))) << s;
}

TEST_F(Anyagutalvany, AQuotesVoucherIsTheMaterialNeedSheetWithOneSetOfHeadings)
{
    const TNyomat n = Nyomtat(9802);
    EXPECT_EQ(n.Cim, L("Anyagszükséglet - 4711"));
    // The number is printed with a backslash, 4711\3, doubled here just for the C++ literal. The
    // raw sheets are rounded up: 1051 cut sheets at two per raw sheet is 525.5, so 526.
    for (const char* s : {"Ajánlat szám:", "4711\\3", "Nyomda <Megrendelő> Kft.", "Árajánlat", "ajánlati munka",
                          "500", "Ofszet 90", "526 ív"})
        EXPECT_TRUE(n.Szoveg.contains(L(s))) << s << "\n" << n.Szoveg.toStdString();
    for (const char* s : {"Táskaszám:", "Nyomás kezdete:"})
        EXPECT_FALSE(n.Szoveg.contains(L(s))) << s;
    EXPECT_EQ(n.Szoveg.count(L("Mennyiség (Nyers)")), 1);
}

TEST_F(Anyagutalvany, InstallationVariantsOfTheRows)
{
    {
        // Each variant has its own block, so that its installation number is gone before the next
        // one is set.
        tvxtest::TInstallationScope csomagolo(5099);
        const TNyomat n = Nyomtat(9801);
        EXPECT_TRUE(n.Szoveg.contains(L("700 × 1000 × 30"))) << n.Szoveg.toStdString();
        // The second part's papirz is 0, so its size stays at two numbers and the pattern is found
        // once.
        EXPECT_EQ(n.Szoveg.count(L("× 1000 × ")), 1) << "a third size only where it is set";
    }
    {
        tvxtest::TInstallationScope i431(431);
        const TNyomat n = Nyomtat(9801);
        // This installation prints the total of the rows, 100 + 250 = 350.
        EXPECT_TRUE(n.Szoveg.contains(L("350"))) << n.Szoveg.toStdString();
    }
}

TEST_F(Anyagutalvany, TheCostCentreBarcodeDecodesToItsName)
{
    tvxtest::TInstallationScope i238(238);
    // Without the job bag's cost centre: neither text nor barcode.
    TNyomat n = Nyomtat(9801);
    EXPECT_FALSE(n.Szoveg.contains(L("Subledger")));
    // The cost centre is stored on the job bag, not in the munka row, and the next print picks it
    // up.
    Db().Exec(L("update taska set koltseghely_nev='KH-4711/B' where szam=20123"));
    n = Nyomtat(9801);
    // Put back right after printing and before the checks, because other tests use the same job
    // bag.
    Db().Exec(L("update taska set koltseghely_nev=null where szam=20123"));
    EXPECT_TRUE(n.Szoveg.contains(L("Subledger: KH-4711/B"))) << n.Szoveg.toStdString();
    // The installation's second line under each row.
    EXPECT_GE(n.Szoveg.count(L("Ofszet 80")), 2);
    QTemporaryDir dir;
    const QString png = dir.filePath(L("utalvany.png"));
    ASSERT_TRUE(n.Kep.save(png));
    // With --raw the output is the decoded data without the symbol type in front; trimmed removes
    // the line break at its end. The result must equal the stored name, slash and hyphen included.
    EXPECT_EQ(Futtat(L("zbarimg"), {L("--quiet"), L("--raw"), L("-Scode128.enable"), png}).trimmed(),
              L("KH-4711/B"));
}

TEST_F(Anyagutalvany, AnotherCalculationsCheckCodePrintsNothingAndSaysWhy)
{
    int nyomtatva = 0;
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [&](TQuickRep*) { ++nyomtatva; };
    TDialogScript script;
    // The message names the code that was passed in first and the calculation's own code second.
    script.Expect(L("Az ellenőrző és aktuális munkakód eltér:\n9802 <> 9801"), L("OK"));
    auto m = MunkaSor(9801);
    RVagolap::AnyagutalvanyNyomtatas(m.get(), L("9802"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(nyomtatva, 0);
    // The same row with its own code prints, so it was the mismatch that held the first call back.
    RVagolap::AnyagutalvanyNyomtatas(m.get(), L("9801"));
    EXPECT_EQ(nyomtatva, 1);
}

TEST_F(Anyagutalvany, AJobBagWithoutCalculationIsReported)
{
    int nyomtatva = 0;
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [&](TQuickRep*) { ++nyomtatva; };
    TDialogScript script;
    script.Expect(L("A táska nem található!"), L("OK"));
    // No job bag 99999 exists, so the call ends with the message and does not reach the hook.
    RVagolap::TaskaAnyagutalvanyNyomtatas(99999);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    RVagolap::TaskaAnyagutalvanyNyomtatas(20123);
    // The count is 1 after both calls, so the missing job bag printed nothing and the existing one
    // printed once.
    EXPECT_EQ(nyomtatva, 1);
}

}  // namespace

}  // namespace test_rvagolap
