// The delivery-note print on the test server: the layout chosen by
// installation, one instance per layout, the standard layout's copies side
// by side with their names, the receipts, the quantity totals, the packages
// column and the weights read back from the PDF with pdftotext, the
// identifier QR decoded with zbarimg, the test print from a caller's
// datasets, and a query that cannot reopen failing the print.

#include "dispatch/dispatchinit.h"
#include "dispatch/notes/rszallitoalap.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/ujszallit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "platform/db/params.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "tests/support/zxingkodok.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_rszallito {

namespace {

// Runs an external tool and returns what it wrote to standard output. The exit code and the error
// output are not looked at, so a tool that is not installed, or one still running after 30
// seconds, shows only as empty or partial text.
QString Futtat(const QString& Program, const QStringList& Argumentumok)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(Program), Argumentumok);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test gets its own fixture object, so the temporary directory and the database rows start
// afresh. The print form does not: RSzallito keeps it between calls, so Felszabaditas has to
// follow every change of installation that should choose another layout.
class RSzallitoSuite : public tvxtest::BusinessSuite {
protected:
    // The default installation is 100, which has the standard layout. It is constructed before
    // SetUp runs; tests that need another installation open a nested scope on top of it.
    tvxtest::TInstallationScope FNyomda{100};
    QTemporaryDir FDir;
    void SetUp() override
    {
        // One note serves all tests. Its key is 40 but its company number is 12, so a print shows
        // which of the two it used. The partner's address differs from the delivery address for
        // the same reason. The three lines cover the packages cases: 1000 in bundles of 250 is
        // four full bundles, 1001 leaves one piece over, and 2.5 kg has no bundle and no weight.
        Db().Exec(L("delete from szallitraklap; delete from szallital; delete from szallito; delete from partner;"
                    "delete from felhasznalo where kod = 950;"
                    "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
                    "insert into partner (code, company, zip, city, street) values (7, 'Vevő Kft.', '1111',"
                    " 'Budapest', 'Fő utca 2.');"
                    "insert into szallito (szam, szallitoszam, partner, kelt, tipus, ceg, isz, varos, utca, adoszam,"
                    " szallito, userkod, raklap, raklap2, visszaraklap, vege, atveteli, megjegyzes) values (40, 12, 7,"
                    " '2026-12-20 09:30', 1, 'Vevő Raktár', '2000', 'Szentendre', 'Raktár út 5.', '12345678-2-13',"
                    " 'Saját autó', 950, 2, 1, 0, 'Köszönjük!', false, 'Hívja a portát');"
                    "insert into szallital (szam, nev, db, me, koteg, ekaer_suly) values"
                    " (40, 'Naptár', 1000, 'db', 250, 100), (40, 'Szórólap', 1001, 'db', 250, 200),"
                    " (40, 'Papír', 2.5, 'kg', 0, null)"));
        // Copy names are one to a line, the first for copy 1 and the second for copy 2. A pass
        // beyond the list prints without a name, as 114's third and fourth copies show.
        GlobalOpcioTabla()->WriteOption(L("SzallitoPeldanyok"), L("Vevő példánya\nSaját példány"));
        GlobalOpcioTabla()->WriteOption(L("SzallitoPld"), L("2"));
        TervixCommonTools::Nyomda.nev = L("Tervix Nyomda Kft.");
        TervixCommonTools::Nyomda.SzallitoNettoBrutto = false;
        TervixCommonTools::Nyomda.SzallitoA5Meret = 0;
        // Dropped last, after the options and the issuer's fields are set, so that the first print
        // of the test builds its form from them and not from what an earlier test left.
        RSzallito::Felszabaditas();
    }
    // The form goes before the fixture's installation scope does, and no later test can meet a
    // form built for this one.
    void TearDown() override { RSzallito::Felszabaditas(); }
    // The note printed to PDF and read back; Oldalak gets the page count.
    QString Szoveg(int Szam, int* Oldalak = nullptr)
    {
        // Each call writes over the same file. Tests that later run pdfimages or pdftoppm on
        // szallito.pdf therefore see the print of the latest call.
        const QString pdf = FDir.filePath(L("szallito.pdf"));
        EXPECT_TRUE(RSzallito::SzallitoPdfbe(Szam, pdf));
        // The page count is read from the kept form's report after the print. It is right only
        // because nothing frees the form between the two calls.
        if (Oldalak)
            *Oldalak = RSzallito::SzallitoFormLetrehozasa()->SzallitoReport()->PageCount();
        // With -layout pdftotext keeps the columns in place, which matters where two copies stand
        // side by side; the final "-" sends the text to standard output.
        return Futtat(L("pdftotext"), {L("-layout"), pdf, L("-")});
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
};

TEST_F(RSzallitoSuite, LayoutByInstallation)
{
    // A code with 10000 added takes the layout of its base code: 10427 goes with 427, 10114 with
    // 114 and 10374 with 374. Codes without a layout of their own, such as 5 and 100, fall to the
    // standard one.
    struct {
        int Nyomda;
        RSzallito::TSzallitoElrendezes Elrendezes;
    } const esetek[] = {{133, RSzallito::seFendrok}, {231, RSzallito::seQuendra}, {331, RSzallito::seMolvTrax},
                        {384, RSzallito::seRuketta}, {427, RSzallito::seHurol},   {10427, RSzallito::seHurol},
                        {1, RSzallito::seTolvenk},   {111, RSzallito::seTolvenk}, {1111, RSzallito::seTolvenk},
                        {114, RSzallito::seMorvak},  {10114, RSzallito::seMorvak}, {415, RSzallito::seKelmDraxQVR},
                        {374, RSzallito::seKelmDraxQVR}, {10374, RSzallito::seKelmDraxQVR}, {5, RSzallito::seAlap},
                        {100, RSzallito::seAlap}};
    // The code is passed as an argument, so the whole table is checked without changing the
    // installation or building a form.
    for (const auto& e : esetek)
        EXPECT_EQ(RSzallito::ElrendezesKodbol(e.Nyomda), e.Elrendezes) << e.Nyomda;
    TRSzallitoBaseForm* f = RSzallito::SzallitoFormLetrehozasa();
    EXPECT_EQ(f->objectName(), L("TRSzallitoAlapForm"));
    // Two copies come from the SzallitoPld option written in SetUp. The three receipts have no
    // setting in this fixture. Together they give the five passes counted in
    // ReceiptsFollowTheCopies.
    EXPECT_EQ(f->DefaPld, 2);
    EXPECT_EQ(f->AtveteliPld, 3);
    EXPECT_FALSE(f->Elonezet);
    EXPECT_EQ(RSzallito::SzallitoFormLetrehozasa(), f) << "one instance for the program run";
}

// 231 and 114 print every copy on its own page with the whole head; 114
// without "SzallitoPld" prints four, each number with its copy name and
// " pld", no tax number, and the identifier QR code in the footer; 231's
// packages carry no suffix and its footer lists the pallets handed over.
TEST_F(RSzallitoSuite, QuendraAndMorvakPrintEachCopyOnItsOwnPage)
{
    // Without the option each layout uses its own number of copies, two at 231 and four at 114.
    // SetUp writes the option again for the next test.
    GlobalOpcioTabla()->RemoveKey(L("SzallitoPld"));
    struct {
        int Nyomda;
        int Oldalak;
        // Van holds the texts that must be in the print, Nincs those that must not.
        QStringList Van, Nincs;
    } esetek[] = {
        {231, 2, {L("Száma: 12 / 1. Vevő példánya"), L("Száma: 12 / 2. Saját példány"), L("4x250"), L("4x250+1x1"),
                  L("Adószám: 12345678-2-13"), L("Kiadott raklap (EUR): 2"), L("Kiállító: Teszt Elek")},
         {L(" pld"), L("/csom.")}},
        {114, 4, {L("Száma: 12 / 1. Vevő példánya pld"), L("Száma: 12 / 3. pld"), L("Száma: 12 / 4. pld")},
         {L("Adószám")}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope n{e.Nyomda};
        // This has to come after the scope is opened; otherwise the second round would print with
        // the form built for 231.
        RSzallito::Felszabaditas();
        // Numbering by company puts the note's szallitoszam in the head, which is why the expected
        // texts say 12 and not the key 40.
        TervixCommonTools::Nyomda.SzallitoTobbCeg = true;
        EXPECT_EQ(RSzallito::SzallitoFormLetrehozasa()->objectName(),
                  e.Nyomda == 231 ? L("TRSzallitoQuendraForm") : L("TRSzallitoMorvakForm"));
        int oldalak = 0;
        const QString t = Szoveg(40, &oldalak);
        EXPECT_EQ(oldalak, e.Oldalak);
        for (const QString& v : e.Van)
            EXPECT_TRUE(t.contains(v)) << v.toStdString() << "\n" << t.toStdString();
        for (const QString& v : e.Nincs)
            EXPECT_FALSE(t.contains(v)) << v.toStdString();
    }
    // 114's footer carries the note's identifier.
    const QString pdf = FDir.filePath(L("szallito.pdf"));
    // The last round of the loop was 114, so the file on disk is its four-page print. pdftoppm
    // pads the page number only to the width of the page count, so with four pages the picture is
    // m-1.png.
    Futtat(L("pdftoppm"), {L("-r"), L("200"), L("-png"), L("-f"), L("1"), L("-l"), L("1"), pdf, FDir.filePath(L("m"))});
    const QString kod = Futtat(L("zbarimg"), {L("-q"), L("--raw"), FDir.filePath(L("m-1.png"))}).trimmed();
    // The loop's scope has ended by now. The identifier is worked out under the current
    // installation, so 114 has to be set again before Azonosito gives the value to compare with.
    tvxtest::TInstallationScope n{114};
    EXPECT_EQ(kod, RSzallito::Azonosito(1, 40));
    // Guards the comparison above: if nothing were decoded and Azonosito returned nothing either,
    // two empty strings would count as equal.
    EXPECT_FALSE(kod.isEmpty());
}

// 133, 331 and 427 print the standard layout with the installation's logo;
// 133 adds its fax number, 331 its firm name, seat and site.
TEST_F(RSzallitoSuite, FendrokMolvTraxAndHurolAddTheirLogoAndTexts)
{
    // The logo is a plain one-colour picture made on the spot. Only its presence in the PDF is
    // checked, not what it looks like.
    const QString logo = FDir.filePath(L("logo.png"));
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::darkBlue);
    ASSERT_TRUE(kep.save(logo));
    // The logo, the texts and the fax number are set for all three installations alike, so a
    // difference between the prints can only come from the layout.
    GlobalOpcioTabla()->WriteOption(L("Szallito.Logo"), logo);
    GlobalOpcioTabla()->WriteOption(L("Szallito.Cegnev"), L("MolvTrax Zrt."));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Szekhely"), L("1097 Budapest, Gyár u. 1."));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Telephely"), L("2040 Budaörs, Ipari út 3."));
    TervixCommonTools::Nyomda.Fax = L("+36 1 555 0100");
    // Each installation must show its own list and none of the other's. 427 has the logo only, so
    // both lists are forbidden there.
    const QStringList fendrok{L("Fax: +36 1 555 0100")},
        molvtrax{L("MolvTrax Zrt."), L("Székhely: 1097 Budapest, Gyár u. 1."), L("Telephely: 2040 Budaörs, Ipari út 3.")};
    struct {
        int Nyomda;
        QStringList Van, Nincs;
    } const esetek[] = {{133, fendrok, molvtrax}, {331, molvtrax, fendrok}, {427, {}, fendrok + molvtrax}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope n{e.Nyomda};
        // One form per installation: without this the second and third rounds would go on printing
        // with 133's layout.
        RSzallito::Felszabaditas();
        const QString t = Szoveg(40);
        EXPECT_TRUE(t.contains(L("Tervix Nyomda Kft."))) << "the issuer's name stays";
        for (const QString& v : e.Van)
            EXPECT_TRUE(t.contains(v)) << v.toStdString() << "\n" << t.toStdString();
        for (const QString& v : e.Nincs)
            EXPECT_FALSE(t.contains(v)) << v.toStdString();
        // pdfimages lists one image per row under its two head lines. Empty parts are skipped
        // because the newline at the end would otherwise count as a further row. The file is the
        // one the Szoveg call above has just written.
        const QStringList kepek = Futtat(L("pdfimages"), {L("-list"), FDir.filePath(L("szallito.pdf"))})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(kepek.size(), 2 + 2) << "pdfimages' two head lines and the logo of each copy\n"
                                       << kepek.join(QLatin1Char('\n')).toStdString();
    }
    // SetUp does not remove these rows, so they are deleted here; a leftover logo or firm name
    // could show up in the prints of other tests.
    for (const char* k : {"Szallito.Logo", "Szallito.Cegnev", "Szallito.Szekhely", "Szallito.Telephely"})
        GlobalOpcioTabla()->RemoveKey(L(k));
    TervixCommonTools::Nyomda.Fax.clear();
}

// 384: one A4 column; a copy longer than a page shows on its first page the
// continuation text with page 1 instead of the boxes, its last page the
// boxes; fixed captions, no receipts or totals, the issuer's name by the
// note's company, EUR pallets of 20 kg and no pallet weights.
TEST_F(RSzallitoSuite, RukettaContinuesALongCopyAndNamesTheIssuerByCompany)
{
    tvxtest::TInstallationScope n{384};
    RSzallito::Felszabaditas();
    // Both company names are configured at once, so the print has to choose by the note's cegkod
    // and the other name must stay out.
    GlobalOpcioTabla()->WriteOption(L("Szallito.Cegnev1"), L("Ruketta Kft."));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Cegnev2"), L("Ruketta Trade Kft."));
    // Receipts are asked for and the dictionary renames a caption, yet this layout must ignore
    // both. The 90 added lines make 93 in all, enough to push each copy past one page.
    Db().Exec(L("update szallito set atveteli = true, cegkod = 1,"
                " szotar = 'Csomagok=Colli' where szam = 40;"
                "insert into szallital (szam, nev, db, me, koteg) select 40, 'Sor ' || i, i, 'db', 0"
                " from generate_series(1, 90) i"));
    EXPECT_EQ(RSzallito::SzallitoFormLetrehozasa()->objectName(), L("TRSzallitoRukettaForm"));
    int oldalak = 0;
    const QString t = Szoveg(40, &oldalak);
    // The leftover piece is joined with a bare "+" here, 4x250+1x1, where the standard layout
    // writes 4x250 + 1x1 with spaces.
    for (const char* v : {"Szállítólevél / Delivery note", "Szállítási cím/Delivery Address:", "Csomagok/Packages",
                          "4x250+1x1 (250/csom.)", "Ruketta Kft."})
        EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
    for (const char* v : {"Átvételi elismervény", "Mennyiségek összesen", "Ruketta Trade Kft.", "Colli"})
        EXPECT_FALSE(t.contains(L(v))) << v;
    // Two copies of at least two pages each make four. It is an assertion because the page numbers
    // worked out below depend on it.
    ASSERT_GE(oldalak, 4);
    EXPECT_EQ(oldalak % 2, 0) << "two copies of the same length";
    const QString pdf = FDir.filePath(L("szallito.pdf"));
    // Reads a single page, counted from 1 across the whole PDF and not within a copy.
    auto lap = [&](int i) { return Futtat(L("pdftotext"), {L("-f"), QString::number(i), L("-l"), QString::number(i), pdf, L("-")}); };
    // Both copies have the same length, so the first one ends at half the page count. With four
    // pages that is page 2, and the second copy starts on page 3.
    const QString elso = lap(1), utolso = lap(oldalak / 2);
    EXPECT_TRUE(elso.contains(L(">>> 1. oldal. Folytatás következő lapon >>>"))) << elso.toStdString();
    EXPECT_FALSE(elso.contains(L("Kiállító/Issued by"))) << "the boxes are covered";
    EXPECT_TRUE(utolso.contains(L("Kiállító/Issued by: Teszt Elek"))) << utolso.toStdString();
    EXPECT_FALSE(utolso.contains(L("Folytatás következő lapon")));
    EXPECT_TRUE(lap(oldalak / 2 + 1).contains(L(">>> 1. oldal."))) << "the second copy counts its pages again";

    // SetUp does not clear raklapok, and the weights test uses key 77 too, so the row is deleted
    // before it is inserted. Only two short lines remain, and the note moves to company 2, so the
    // second issuer name is now the expected one.
    Db().Exec(L("delete from szallital; delete from raklapok where kod = 77; update szallito set cegkod = 2;"
                "insert into raklapok (kod, megnevezes, tomeg_g) values (77, 'EUR', 20000);"
                "insert into szallitraklap (tipus, szallito_kod, raklap_kod, nev, oda, vissza) values"
                " ('SZL', 40, 77, 'EUR raklap', 3, 1);"
                "insert into szallital (szam, nev, db, me, ekaer_suly) values (40, 'A', 123, 'db', 100),"
                " (40, 'B', 41, 'db', 200)"));
    // Weights are printed only with this flag on; SetUp turns it off, and the standard layout's
    // test checks that they then stay out.
    TervixCommonTools::Nyomda.SzallitoNettoBrutto = true;
    const QString s = Szoveg(40);
    // One weight line per copy. The same lines and pallets give 141,20 kg under the standard
    // layout in NetAndGrossWeights, so the difference comes from how this layout counts pallets.
    EXPECT_EQ(s.count(L("Bruttó tömeg/Gross weight: 71,20 kg")), 2) << s.toStdString();
    EXPECT_TRUE(s.contains(L("Ruketta Trade Kft.")));
    EXPECT_FALSE(s.contains(L("EUR raklap")));
    for (const char* k : {"Szallito.Cegnev1", "Szallito.Cegnev2"})
        GlobalOpcioTabla()->RemoveKey(L(k));
}

// The supplier box names the issuing company: at 5005 from the company
// list, the installation's firm for a company not in it; at 431 and the
// other installations of fixed texts from their configuration rows, a text
// without a row staying the installation's.
TEST_F(RSzallitoSuite, TheIssuerFollowsTheInstallationAndTheCompany)
{
    // The installation's own address and phone are what every issuer text falls back to in the
    // cases below.
    TervixCommonTools::Nyomda.Cim1 = L("Nyomda utca 1.");
    TervixCommonTools::Nyomda.Cim2 = L("1000 Budapest");
    TervixCommonTools::Nyomda.tel = L("+36 1 000");
    // The company list gets company 2 only, so that code 3 is certain not to be in it.
    Db().Exec(L("delete from tervixparams where opcionev like 'Szallito.Kiallito.%';"
                "delete from cegadat; insert into cegadat (kod, nev, cimsor1, cimsor2, tel) values"
                " (2, 'Második Cég Zrt.', 'Gyár utca 2.', '9000 Győr', '+36 96 222')"));
    // The configuration rows were deleted with SQL and not through the option table, so the global
    // table is dropped too; the next GlobalOpcioTabla() call then starts without anything it held
    // before.
    FreeGlobalOpcioTabla();
    {
        tvxtest::TInstallationScope n{5005};
        RSzallito::Felszabaditas();
        Db().Exec(L("update szallito set cegkod = 2 where szam = 40"));
        const QString t = Szoveg(40);
        for (const char* v : {"Második Cég Zrt.", "Gyár utca 2.", "9000 Győr", "Tel.: +36 96 222"})
            EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(L("Tervix Nyomda Kft.")));
        // Company 3 is not in cegadat, so the name, both address lines and the phone must all come
        // from the installation again.
        Db().Exec(L("update szallito set cegkod = 3 where szam = 40"));
        RSzallito::Felszabaditas();
        const QString m = Szoveg(40);
        for (const char* v : {"Tervix Nyomda Kft.", "Nyomda utca 1.", "1000 Budapest", "Tel.: +36 1 000"})
            EXPECT_TRUE(m.contains(L(v))) << v << "\n" << m.toStdString();
    }
    // The four fields are joined with bars so that one comparison checks them all and an empty one
    // still shows, as in the result for 325 that ends with a bar.
    auto kiallito = [](int Cegkod) {
        const RSzallito::TKiallito k = RSzallito::Kiallito(Cegkod);
        return k.Nev + L("|") + k.Cim1 + L("|") + k.Cim2 + L("|") + k.Tel;
    };
    // The key names the installation, the company and the field in that order, with "*" for any
    // company. Company 1 at 431 gets a name and a phone but no address rows, so its result mixes
    // configured and fallback texts.
    GlobalOpcioTabla()->WriteOption(L("Szallito.Kiallito.431.1.Nev"), L("Első Cég Kft."));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Kiallito.431.1.Tel"), L("+36 1 111"));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Kiallito.129.*.Nev"), L("Bármely Cég"));
    // A row with an empty value still counts as a row. It blanks the phone at 325 for company 4,
    // where having no row would leave +36 1 000.
    GlobalOpcioTabla()->WriteOption(L("Szallito.Kiallito.325.4.Tel"), QString());
    // 5060 reads the rows of 431 and so gives the same result. 431 with company 0 matches no row
    // and falls back completely, while 129 with company 7 is caught by the "*" row.
    struct {
        int Nyomda, Ceg;
        const char* Vart;
    } esetek[] = {
        {431, 1, "Első Cég Kft.|Nyomda utca 1.|1000 Budapest|+36 1 111"},
        {5060, 1, "Első Cég Kft.|Nyomda utca 1.|1000 Budapest|+36 1 111"},
        {431, 0, "Tervix Nyomda Kft.|Nyomda utca 1.|1000 Budapest|+36 1 000"},
        {129, 7, "Bármely Cég|Nyomda utca 1.|1000 Budapest|+36 1 000"},
        {325, 4, "Tervix Nyomda Kft.|Nyomda utca 1.|1000 Budapest|"},
        {100, 1, "Tervix Nyomda Kft.|Nyomda utca 1.|1000 Budapest|+36 1 000"},
    };
    for (const auto& e : esetek) {
        // Kiallito is called directly and no form takes part, so changing the scope is enough and
        // Felszabaditas is not needed.
        tvxtest::TInstallationScope n{e.Nyomda};
        EXPECT_EQ(kiallito(e.Ceg), L(e.Vart)) << e.Nyomda << "/" << e.Ceg;
    }
    for (const char* k : {"Szallito.Kiallito.431.1.Nev", "Szallito.Kiallito.431.1.Tel", "Szallito.Kiallito.129.*.Nev",
                          "Szallito.Kiallito.325.4.Tel"})
        GlobalOpcioTabla()->RemoveKey(L(k));
    // The issuer's data is held in a global and SetUp sets only its name, so the address and phone
    // would otherwise stay for later tests.
    TervixCommonTools::Nyomda.Cim1.clear();
    TervixCommonTools::Nyomda.Cim2.clear();
    TervixCommonTools::Nyomda.tel.clear();
}

// 415 and its family: a line of 20 pieces of 750 g without bundles shows
// its weight as the packages, bundles read "+1x"; no receipts, totals or
// pallet list, and the title keeps both languages.
TEST_F(RSzallitoSuite, TheLayoutOf415ShowsTheLineWeightAsPackages)
{
    // 20 pieces of 750 g weigh 15 000 g, hence the (15 kg) expected below. The receipt flag, the
    // two countries and the pallet line are there so that leaving them out can be seen; on an
    // empty note their absence would prove nothing.
    Db().Exec(L("update szallito set atveteli = true, szallf_orszag = 'Ausztria' where szam = 40;"
                "update partner set orszag = 'Szlovákia' where code = 7;"
                "insert into szallital (szam, nev, db, me, koteg, ekaer_suly) values (40, 'Címke', 20, 'db', 0, 750);"
                "insert into szallitraklap (szallito_kod, nev, oda, vissza, tipus) values (40, 'EUR raklap', 2, 0,"
                " 'SZL')"));
    const QString logo = FDir.filePath(L("logo.png"));
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::darkRed);
    ASSERT_TRUE(kep.save(logo));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Logo"), logo);
    TervixCommonTools::Nyomda.Cim1 = L("Nyomda utca 1.");
    // The three codes share one layout, so every expectation holds for each of them and the trace
    // tells which one failed.
    for (int ny : {415, 374, 10374}) {
        SCOPED_TRACE(ny);
        tvxtest::TInstallationScope n{ny};
        RSzallito::Felszabaditas();
        EXPECT_EQ(RSzallito::SzallitoFormLetrehozasa()->objectName(), L("TRSzallitoKelmDraxQVRForm"));
        int oldalak = 0;
        const QString t = Szoveg(40, &oldalak);
        EXPECT_TRUE(t.contains(L("(15 kg) "))) << t.toStdString();
        EXPECT_TRUE(t.contains(L("4x250+1x1 (250/csom.)")));
        EXPECT_TRUE(t.contains(L("Szállítólevél / Delivery note")));
        // Once per copy. The issuer's name is in the list of forbidden texts below, so this shows
        // that the address is printed without it.
        EXPECT_EQ(t.count(L("Nyomda utca 1.")), 2) << "the issuer's address without its name";
        for (const char* nincs : {"Átvételi elismervény", "Mennyiségek összesen", "EUR raklap", "Tervix Nyomda Kft.",
                                  "Ausztria", "Szlovákia"})
            EXPECT_FALSE(t.contains(L(nincs))) << nincs << "\n" << t.toStdString();
        EXPECT_EQ(oldalak, 1) << "two copies side by side, no receipts";
        const QStringList kepek = Futtat(L("pdfimages"), {L("-list"), FDir.filePath(L("szallito.pdf"))})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(kepek.size(), 2 + 2) << "pdfimages' two head lines and the logo of each copy\n"
                                       << kepek.join(QLatin1Char('\n')).toStdString();
    }
    // A finished-goods note: the number is the head's own even with numbering by company.
    tvxtest::TInstallationScope n{415};
    RSzallito::Felszabaditas();
    TervixCommonTools::Nyomda.SzallitoTobbCeg = true;
    // The note now has three numbers: its key 40, the company number 12 and the finished-goods
    // head 77. The print must show 40 although the flag asks for 12.
    Db().Exec(L("update szallito set karuszallfejkod = 77 where szam = 40"));
    EXPECT_TRUE(Szoveg(40).contains(L("40 / 1."))) << "not the company number 12";
    // With the link cleared the same form prints 12 again. That proves the flag was in force and
    // that the link alone changed the number.
    Db().Exec(L("update szallito set karuszallfejkod = null where szam = 40"));
    EXPECT_TRUE(Szoveg(40).contains(L("12 / 1.")));
    TervixCommonTools::Nyomda.SzallitoTobbCeg = false;
    TervixCommonTools::Nyomda.Cim1.clear();
    GlobalOpcioTabla()->RemoveKey(L("Szallito.Logo"));
}

// The standard layout with the fixture's data unchanged; the other layouts' tests are best read as
// differences from this one.
TEST_F(RSzallitoSuite, TwoCopiesSideBySideWithTotalsAndPackages)
{
    int oldalak = 0;
    const QString t = Szoveg(40, &oldalak);
    EXPECT_EQ(oldalak, 1) << t.toStdString();
    // The copy number and the copy name belong to one copy and must occur once. Everything else is
    // printed in both halves and must occur twice.
    for (const char* s : {"40 / 1.", "40 / 2.", "Vevő példánya", "Saját példány", "Szállítólevél/Delivery note",
                          "4x250 (250/csom.)", "4x250 + 1x1 (250/csom.)", "Vevő Kft.", "1111, Budapest",
                          "2000, Szentendre", "Adószám: 12345678-2-13", "Köszönjük!", "Hívja a portát",
                          "Kiállító/Issued by: Teszt Elek", "Szállítás módja/Means of Delivery: Saját autó",
                          "Megrendelő/Customer:", "Szállítási cím/Consignee:", "Teljes"})
        EXPECT_EQ(t.count(L(s)), QString::fromUtf8(s).startsWith(L("40 /")) || QString::fromUtf8(s).contains(L("példány")) ? 1 : 2)
            << s << "\n" << t.toStdString();
    // Quantities are added up by unit: 1000 and 1001 pieces make 2001 db, and the 2.5 kg stays a
    // sum of its own.
    EXPECT_EQ(t.count(L("Mennyiségek összesen: 2 001,00 db | 2,50 kg")), 2) << t.toStdString();
    EXPECT_FALSE(t.contains(L("Nettó tömeg"))) << "weights only when the installation asks";
    EXPECT_FALSE(t.contains(L(">>>"))) << "both copies end on the page";

    // Printing the same number again reopens the queries: the changed line shows.
    Db().Exec(L("update szallital set nev = 'Határidőnapló' where nev = 'Naptár'"));
    // The form is deliberately not freed here. A print that kept the rows of the first run would
    // still show the old name.
    const QString t2 = Szoveg(40);
    EXPECT_EQ(t2.count(L("Határidőnapló")), 2);
    EXPECT_FALSE(t2.contains(L("Naptár")));
}

// Every layout of the note on a note whose texts are all filled, with two
// copies and the receipts, in the captions' two languages and with a
// dictionary of a third: no text is cut, dropped, run into another or
// printed on a frame line. Names of 80 and more characters wrap in their
// column and move the rest of the head down. The pages are kept as pictures.
TEST_F(RSzallitoSuite, EveryLayoutPrintsEveryTextWhole)
{
    const QString logo = FDir.filePath(L("logo.png"));
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::darkBlue);
    ASSERT_TRUE(kep.save(logo));
    // Two picture options get the same file, so that whichever of them a layout reads, the space
    // for a picture is filled.
    for (const char* k : {"Szallito.Logo", "Szallito.Fejleckep"})
        GlobalOpcioTabla()->WriteOption(L(k), logo);
    GlobalOpcioTabla()->WriteOption(L("Szallito.Cegnev"), L("MolvTrax Zrt."));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Szekhely"), L("1097 Budapest, Gyár u. 1."));
    GlobalOpcioTabla()->WriteOption(L("Szallito.Telephely"), L("2040 Budaörs, Ipari út 3."));
    TervixCommonTools::Nyomda.Cim1 = L("1097 Budapest, Fő utca 120.");
    TervixCommonTools::Nyomda.Cim2 = L("Adószám: 10000000-2-43");
    TervixCommonTools::Nyomda.tel = L("+36 1 555 0100");
    TervixCommonTools::Nyomda.Fax = L("+36 1 555 0101");
    // long names as real notes carry them: a company of several words, a
    // long town and street, a receiver with a double name
    Db().Exec(L("update szallito set atveteli = true, fuvar = 15000,"
                " atvette = 'Kovács-Szentgyörgyi Ferencné dr. Nagy-Vásárhelyi Erzsébet Katalin raktárvezető-helyettes',"
                " megjegyzes = 'Hívja a portát érkezés előtt fél órával, a rakodás a hátsó kapunál',"
                " ceg = 'Dél-alföldi Nyomda és Csomagolóanyag-gyártó Kft. Központi Raktár és Kiszállítási Bázis',"
                " varos = 'Hódmezővásárhely', utca = 'Szent István tér 12. II. emelet',"
                " szallito = 'Gyors Fuvar Nemzetközi Szállítmányozási Kft., Mercedes Sprinter ABC-123, Kovács Béla'"
                " where szam = 40;"
                "update partner set company = 'Vevő Kereskedelmi, Gyártó és Szolgáltató Korlátolt Felelősségű"
                " Társaság Budapesti Fióktelepe', orszag = 'Magyarország' where code = 7;"
                "update szallital set nev = 'Naptár 2027, asztali, spirálozott, 13 lapos, dobozban' where nev = 'Naptár';"
                "update szallital set memo = 'Dobozonként 50 darab, a dobozon a rendelés száma' where nev = 'Papír';"
                "delete from raklapok where kod = 78; insert into raklapok (kod, megnevezes, tomeg_g) values (78, 'EUR', 25000);"
                "insert into szallitraklap (tipus, szallito_kod, raklap_kod, nev, oda, vissza) values"
                " ('SZL', 40, 78, 'EUR raklap', 2, 1)"));
    // the captions' second language from the note's dictionary
    const QString nemet = L("Szállító=Lieferant\nSzáma=Nummer\nPéldány=Exemplar\nDátum=Ausstellungsdatum\n"
                            "Megjegyzés=Bemerkung\nMegnevezés=Bezeichnung\nMennyiség=Menge\nCsomagok=Packstücke\n"
                            "Átvevő=Empfänger\nFuvarozó=Frachtführer\nKelt=Datum\nSzállítás módja=Versandart\n"
                            "Kiállító=Aussteller\nNettó tömeg=Nettogewicht\nBruttó tömeg=Bruttogewicht\n"
                            "Adószám=Steuernummer\nNév=Name\nÁtvételi megjegyzések=Übernahmebemerkungen\n"
                            "Csere raklapok=Tauschpaletten\nKiadott raklap=Ausgegebene Paletten\n"
                            "Egyutas raklap=Einwegpaletten");
    // One code for each of the nine layouts that LayoutByInstallation names. A new layout needs an
    // entry here, or its texts go unchecked.
    const int nyomdak[] = {100, 114, 231, 133, 331, 384, 427, 415, 1};
    // The empty dictionary stands for the captions' own two languages. With nine codes this makes
    // eighteen prints.
    for (const QString& szotar : {QString(), nemet}) {
        // Dollar quoting lets the dictionary's line breaks and equals signs go into the SQL as
        // they are. It works as long as the text does not contain $d$ itself.
        Db().Exec(szotar.isEmpty() ? L("update szallito set szotar = null where szam = 40")
                                   : L("update szallito set szotar = $d$%1$d$ where szam = 40").arg(szotar));
        for (const int ny : nyomdak) {
            SCOPED_TRACE(QStringLiteral("%1%2").arg(ny).arg(szotar.isEmpty() ? QString() : L(", de")).toStdString());
            tvxtest::TInstallationScope n{ny};
            // 114 on its four copies
            if (ny == 114)
                GlobalOpcioTabla()->RemoveKey(L("SzallitoPld"));
            else
                GlobalOpcioTabla()->WriteOption(L("SzallitoPld"), L("2"));
            // Freed only after the copies option is settled. 231 follows 114 in the list, so the
            // row removed for 114 has to be back before the next form is built.
            RSzallito::Felszabaditas();
            const QString pdf = FDir.filePath(QStringLiteral("szallito%1.pdf").arg(ny));
            ASSERT_TRUE(RSzallito::SzallitoPdfbe(40, pdf));
            // The report belongs to the form that has just printed, so its pages and the PDF
            // checked below come from the same run.
            TQuickRep* r = RSzallito::SzallitoFormLetrehozasa()->SzallitoReport();
            EXPECT_GE(r->PageCount(), 1);
            // Faults are joined and compared with an empty string, so a failure lists every fault
            // and not only that there was one. The report's own pages and the finished PDF are
            // checked separately.
            EXPECT_EQ(tvxtest::PageLayoutFaults(*r).join(u'\n').toStdString(), "");
            EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join(u'\n').toStdString(), "");
            // The German prints get a suffix in the picture name, because the PDFs themselves are
            // overwritten in the second round.
            tvxtest::SavePrintPictures(pdf, QStringLiteral("szallitolevel_%1%2").arg(ny).arg(szotar.isEmpty() ? QString() : L("_de")));
        }
    }
    for (const char* k : {"Szallito.Logo", "Szallito.Fejleckep", "Szallito.Cegnev", "Szallito.Szekhely", "Szallito.Telephely"})
        GlobalOpcioTabla()->RemoveKey(L(k));
    TervixCommonTools::Nyomda.Cim1.clear();
    TervixCommonTools::Nyomda.Cim2.clear();
    TervixCommonTools::Nyomda.tel.clear();
    TervixCommonTools::Nyomda.Fax.clear();
}

TEST_F(RSzallitoSuite, ReceiptsFollowTheCopies)
{
    // SetUp leaves receipts off; this flag on the note is what asks for them.
    Db().Exec(L("update szallito set atveteli = true where szam = 40"));
    int oldalak = 0;
    const QString t = Szoveg(40, &oldalak);
    // Two copies and three receipts at two to a page fill two pages and half of a third.
    EXPECT_EQ(oldalak, 3) << "five passes, two to a page";
    // The numbering runs on from the copies into the receipts, so each number from 1 to 5 occurs
    // exactly once.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(t.count(QStringLiteral("40 / %1.").arg(i)), 1) << i;
    EXPECT_EQ(t.count(L("Átvételi elismervény")), 3);
    EXPECT_EQ(t.count(L("Szállítólevél/Delivery note")), 2);
    EXPECT_EQ(t.count(L("Tervix Nyomda Kft.")), 2) << "a receipt has no issuer block";
    EXPECT_EQ(t.count(L("Vevő példánya")), 1) << "nor a copy name";
}

TEST_F(RSzallitoSuite, NetAndGrossWeights)
{
    // The second pallet row has the same note number but another kind, tipus 'KÁKI'. A filter on
    // the number alone would list it and add its nine pallets to the gross weight.
    Db().Exec(L("delete from szallital; delete from raklapok where kod = 77;"
                "insert into raklapok (kod, megnevezes, tomeg_g) values (77, 'EUR', 20000);"
                "insert into szallitraklap (tipus, szallito_kod, raklap_kod, nev, oda, vissza) values"
                " ('SZL', 40, 77, 'EUR raklap', 3, 1), ('KÁKI', 40, 77, 'Más jegy', 9, 0);"
                "insert into szallital (szam, nev, db, me, ekaer_suly) values (40, 'A', 123, 'db', 100),"
                " (40, 'B', 41, 'db', 200)"));
    TervixCommonTools::Nyomda.SzallitoNettoBrutto = true;
    const QString t = Szoveg(40);
    EXPECT_EQ(t.count(L("Nettó tömeg/Net weight: 21,20 kg")), 2) << t.toStdString();
    // Gross is net plus pallets, so 120 kg of this are pallets. The same note at 431 below comes
    // to 130 kg.
    EXPECT_EQ(t.count(L("Bruttó tömeg/Gross weight: 141,20 kg")), 2);
    EXPECT_EQ(t.count(L("EUR raklap")), 2);
    EXPECT_FALSE(t.contains(L("Más jegy"))) << "only the note's own pallet lines";
    {
        // Same note and same rows: only the installation changes, and the form is freed so that
        // the print is built for 431.
        tvxtest::TInstallationScope n431{431};
        TervixCommonTools::Nyomda.SzallitoNettoBrutto = true;
        RSzallito::Felszabaditas();
        EXPECT_EQ(Szoveg(40).count(L("Bruttó tömeg/Gross weight: 151,20 kg")), 2) << "EUR pallets at 30 kg";
    }
}

TEST_F(RSzallitoSuite, IdentifierQrDecodes)
{
    {
        tvxtest::TInstallationScope n1{1};
        // Written out in full on purpose. The other identifier checks compare with Azonosito
        // itself and would go along with any change in it; this one pins the format.
        EXPECT_EQ(RSzallito::Azonosito(1, 95797), L("0001010001763502B8"));
    }
    const QString pdf = FDir.filePath(L("qr.pdf"));
    ASSERT_TRUE(RSzallito::SzallitoPdfbe(40, pdf));
    Futtat(L("pdftoppm"), {L("-r"), L("200"), L("-png"), L("-f"), L("1"), L("-l"), L("1"), pdf, FDir.filePath(L("lap"))});
    // The picture is looked up by pattern, so the test does not depend on how pdftoppm pads the
    // page number. The assertion below also keeps first() from being called on an empty list.
    const QStringList kepek = QDir(FDir.path()).entryList({L("lap*.png")});
    ASSERT_EQ(kepek.size(), 1);
    const QString kod = Futtat(L("zbarimg"), {L("--raw"), L("-q"), FDir.filePath(kepek.first())});
    const QString id = RSzallito::Azonosito(1, 40);
    EXPECT_EQ(id.size(), 18);
    // zbarimg prints one line per code it finds, so two equal lines mean that both halves carry
    // the same identifier.
    EXPECT_EQ(kod.split(L("\n"), Qt::SkipEmptyParts), (QStringList{id, id})) << "one QR in each footer half";
}

// In installation 251 each line carries a PDF417 (zbar reads none) of the
// job bag's order number, the note, the job bag's and the end customer's
// article numbers, quantity, unit and job-bag number.
TEST_F(RSzallitoSuite, TheLinesPdf417CarriesTheJobBagsNumbers)
{
    tvxtest::TInstallationScope n251{251};
    // The clean-up sits in a destructor because a failing ASSERT returns from the test at once;
    // statements at the end would then be skipped. SetUp does not clear taskawambrel.
    struct TVeg {
        ~TVeg() { tvxtest::BusinessSuite::Db().Exec(L("delete from taskawambrel")); }
    } veg;
    // The second job bag has no row in taskawambrel, so its code must carry an empty field there
    // instead of moving the later fields up.
    Db().Exec(L("delete from taska; delete from taskawambrel;"
                "insert into taska (szam, taskaszam, rendszam, cikkszam) values (600, '2612', 'RSZ-77', 'CK-5'),"
                " (601, '2613', 'RSZ-78', 'CK-6');"
                "insert into taskawambrel (taska, wbcikkszam) values (600, 'WB-9');"
                "delete from szallital; insert into szallital (szam, nev, db, me, taska) values"
                " (40, 'Naptár', 1000, 'db', '2612'), (40, 'Szórólap', 250, 'csom', '2613')"));
    RSzallito::Felszabaditas();
    const QString pdf = FDir.filePath(L("pdf417.pdf"));
    ASSERT_TRUE(RSzallito::SzallitoPdfbe(40, pdf));
    // With -singlefile the picture is named pdf417.png without a page number, which is the name
    // read below.
    Futtat(L("pdftoppm"), {L("-r"), L("300"), L("-png"), L("-f"), L("1"), L("-l"), L("1"), L("-singlefile"), pdf,
                           FDir.filePath(L("pdf417"))});
    // The two copies side by side, each with both lines.
    const QString a = L("PDF417:RSZ-77;40;CK-5;WB-9;1000;db;2612;;;"), b = L("PDF417:RSZ-78;40;CK-6;;250;csom;2613;;;");
    // Four codes are expected, two lines in each of two copies. They are sorted because the order
    // in which the reader finds them says nothing; sorted, the RSZ-77 pair comes first.
    QStringList kodok = tvxtest::ZXingKodok(FDir.filePath(L("pdf417.png")), L("PDF417"), 2, 1);
    kodok.sort();
    EXPECT_EQ(kodok, QStringList({a, a, b, b}));
}

// Prints from datasets the caller has opened and not by note number. This path must neither run
// the form's own queries nor close what the caller passed in.
TEST_F(RSzallitoSuite, TestPrintFromTheCallersData)
{
    std::unique_ptr<TTervixQuery> fo(CreateTervixQuery(nullptr, L("select * from szallito where szam = 40")));
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(nullptr, L("select * from szallital where szam = 40 order by nev")));
    fo->Open();
    al->Open();
    // The lines are already in the open dataset, so emptying the table separates the two sources:
    // whatever lines are printed can only come from the caller.
    Db().Exec(L("delete from szallital"));
    RSzallito::SzallitoElokeszites(al.get(), fo.get(), true, 0);
    TRSzallitoBaseForm* f = RSzallito::SzallitoFormLetrehozasa();
    const QString pdf = FDir.filePath(L("proba.pdf"));
    // Exported straight from the report, because SzallitoPdfbe takes a note number and not the
    // caller's datasets.
    ASSERT_TRUE(f->SzallitoReport()->ExportToPDF(pdf));
    const QString t = Futtat(L("pdftotext"), {L("-layout"), pdf, L("-")});
    EXPECT_EQ(t.count(L("Próba")), 2);
    EXPECT_EQ(t.count(L("Szórólap")), 2) << "the caller's lines, not the emptied table";
    EXPECT_FALSE(f->SzallitoSQL()->Active()) << "its own queries untouched";
    // The caller still owns both datasets, and the print leaves them open.
    EXPECT_TRUE(al->Active());
}

TEST_F(RSzallitoSuite, QueryThatCannotReopenFailsThePrint)
{
    // A first print that succeeds shows that the data is good and leaves a form whose queries have
    // already run, so the next one has to reopen them.
    ASSERT_TRUE(RSzallito::SzallitoPdfbe(40, FDir.filePath(L("elso.pdf"))));
    Db().Exec(L("alter table szallital rename to szallital_x"));
    // An EXPECT and not an ASSERT, so that the test goes on to the next statement, which gives the
    // table its name back; otherwise every later test would fail in SetUp.
    EXPECT_ANY_THROW(RSzallito::SzallitoPdfbe(40, FDir.filePath(L("masodik.pdf"))));
    Db().Exec(L("alter table szallital_x rename to szallital"));
    // The failure must come before any output, so not even an empty PDF may be left behind.
    EXPECT_FALSE(QFile::exists(FDir.filePath(L("masodik.pdf"))));
}

TEST_F(RSzallitoSuite, ProceduresReachThePrint)
{
    // Fills in the procedure variables through which other modules reach the print; both are
    // checked before the first is called.
    DispatchInit::Initialization();
    ASSERT_TRUE(UjSzallit::SzallitoNyomtatasProc);
    ASSERT_TRUE(DispatchHooks.SzallitoMegtekintesProc);
    const QString pdf = FDir.filePath(L("lezart.pdf"));
    UjSzallit::SzallitoNyomtatasProc(40, pdf);
    // Finding the second copy's number shows that the whole print went through, not only its first
    // copy.
    EXPECT_TRUE(Futtat(L("pdftotext"), {pdf, L("-")}).contains(L("40 / 2.")));
}

// 1, 111 and 1111: the narrow layout. With a receipt wanted the last three
// copies are receipts whose copy names start again, without the issuer or
// the consignor line; a deleted note's title starts with "TÖRÖLT "; a
// finished-goods note lists its "KÁKI" pallets and its identifier has kind 3.
TEST_F(RSzallitoSuite, TolvenkPrintsReceiptsPalletsAndTheDeletedTitle)
{
    tvxtest::TInstallationScope n{1};
    // Three names for two copies: the third name can appear only if the receipts use the list on
    // their own account.
    GlobalOpcioTabla()->WriteOption(L("SzallitoPeldanyok"), L("Vevő példánya\nSaját példány\nFuvarozó példánya"));
    // Of the three pallet rows only the first matches both the note's number and the kind 'SZL'.
    // The second belongs to finished-goods head 77, and the third pairs the right number with the
    // wrong kind.
    Db().Exec(L("update szallito set atveteli = true, sajat = true, fuvarozonev = 'Gyors Kft.' where szam = 40;"
                "insert into szallitraklap (szallito_kod, nev, oda, vissza, tipus) values"
                " (40, 'EUR raklap', 2, 1, 'SZL'), (77, 'Karu raklap', 5, 0, 'KÁKI'),"
                " (40, 'Tévedés', 1, 0, 'KÁKI')"));
    RSzallito::Felszabaditas();
    EXPECT_EQ(RSzallito::SzallitoFormLetrehozasa()->objectName(), L("TRSzallitoTolvenkForm"));
    int oldalak = 0;
    // Only the page count and the file are needed here; the text is read page by page below.
    Szoveg(40, &oldalak);
    // Two copies and three receipts, each on its own page. The loop below takes exactly five pages
    // for granted.
    ASSERT_EQ(oldalak, 5);
    const QString pdf = FDir.filePath(L("szallito.pdf"));
    // The name expected on each page. Pages 3 to 5 are the receipts, which begin again with the
    // first name and go through all three.
    const QString nevek[] = {L("Vevő példánya"), L("Saját példány"), L("Vevő példánya"), L("Saját példány"),
                             L("Fuvarozó példánya")};
    for (int o = 1; o <= 5; ++o) {
        SCOPED_TRACE(o);
        const QString t = Futtat(L("pdftotext"), {L("-layout"), L("-f"), QString::number(o), L("-l"),
                                                   QString::number(o), pdf, L("-")});
        EXPECT_TRUE(t.contains(nevek[o - 1])) << t.toStdString();
        EXPECT_TRUE(t.contains(L("(1. old)")));
        // Receipts begin at page 3. The checks around this one use the same boundary the other way
        // round for what only a real copy carries.
        EXPECT_EQ(t.contains(L("Átvételi elismervény")), o >= 3);
        EXPECT_EQ(t.contains(L("A szállítás feladója: Tervix Nyomda Kft.")), o < 3);
        EXPECT_EQ(t.contains(L("Tervix Nyomda Kft.")), o < 3) << t.toStdString();
        EXPECT_EQ(t.contains(L("Szállítólevél/Delivery note")), o < 3);
        EXPECT_TRUE(t.contains(L("Csomag/Packages: 9")));   // 4 + 5 bundles
        // The thousands separator may be a space, a dot or a no-break space, so all three forms
        // are accepted.
        EXPECT_TRUE(t.contains(L("1 001 db")) || t.contains(L("1.001 db")) || t.contains(QString::fromUtf8("1\u00a0001 db")));
        EXPECT_TRUE(t.contains(L("EUR raklap")));
        EXPECT_FALSE(t.contains(L("Karu raklap")));
        EXPECT_FALSE(t.contains(L("TÖRÖLT")));
    }
    Futtat(L("pdftoppm"), {L("-r"), L("200"), L("-png"), L("-f"), L("1"), L("-l"), L("1"), pdf, FDir.filePath(L("t"))});
    EXPECT_EQ(Futtat(L("zbarimg"), {L("-q"), L("--raw"), FDir.filePath(L("t-1.png"))}).trimmed(),
              RSzallito::Azonosito(1, 40));

    // A deleted finished-goods note of the partner's own.
    Db().Exec(L("update szallito set atveteli = false, sajat = false, torolt = true, karuszallfejkod = 77"
                " where szam = 40"));
    // The head now points to 77, receipts are off and the goods are no longer the firm's own. One
    // update thus changes the page count, the consignor, the pallet list and the title in a single
    // print.
    const QString t = Szoveg(40, &oldalak);
    EXPECT_EQ(oldalak, 2);
    EXPECT_TRUE(t.contains(L("TÖRÖLT Szállítólevél/Delivery note"))) << t.toStdString();
    EXPECT_TRUE(t.contains(L("A szállítás feladója: Vevő Kft.")));
    EXPECT_TRUE(t.contains(L("Karu raklap")));
    EXPECT_FALSE(t.contains(L("EUR raklap")));
    // This row has the kind now wanted, but it is filed under 40 while the list is looked up under
    // 77, so number and kind must both match.
    EXPECT_FALSE(t.contains(L("Tévedés")));
    Futtat(L("pdftoppm"), {L("-r"), L("200"), L("-png"), L("-f"), L("1"), L("-l"), L("1"), pdf, FDir.filePath(L("k"))});
    const QString kod = Futtat(L("zbarimg"), {L("-q"), L("--raw"), FDir.filePath(L("k-1.png"))}).trimmed();
    // A finished-goods note is identified by its karuszallfejkod, here 77, and no longer by its
    // own key 40.
    EXPECT_EQ(kod, RSzallito::Azonosito(3, 77));
    EXPECT_FALSE(kod.isEmpty());
}

}  // namespace

}  // namespace test_rszallito
