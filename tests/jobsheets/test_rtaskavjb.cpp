// The job-bag sheet of installations 238 and 240: a fixture job bag of two
// parts with cost, material and tool rows printed against its golden text,
// the Code 39 symbol decoded, the simplified sheet and the way back to the
// designed one, a digital job and an unknown number.

#include "production/productioninit.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rtaskavjb.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/jobsheets/lapteszt.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"
#include "ui/guidatamodule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_rtaskavjb {

namespace {

// Prints the sheet of installation 238 from rows written once for the suite: a full job bag, 1234,
// and a small digital one, 7. Each test gets its own fixture object with the installation set and
// a private GUI data module, and gives the old module back at the end. Most checks compare the
// text of a print with these rows, so a change in them has to be followed in the expected texts.
class VJBLap : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Job bag 20001 (number 1234) leads to job 9001 with parts 90011 and 90012, and 20002
        // (number 7) to job 9002 with parts 90021 and 90022. Cost row 4 has taskan false. Cost row
        // 3 has quantity 5251 with perdb 2, which does not divide evenly (2625.5), and kerekites
        // set. Property 12 of die 801 has an empty value. The digital job bag has no cost rows at
        // all.
        Db().Exec(L(
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
            "insert into cimkek (kod, nev, megjegyzes) values (1, 'Öntapadó', 'Öntapadó címke, 2 db/doboz');"
            "insert into partner (code, company, cimke) values (501, 'Nyomda Kft.', 1);"
            "insert into gep (kod, nev) values (301, 'Speedmaster');"
            "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Borító');"
            "insert into tervixszotar (kod, nev) values (71, 'Hajtogató stanc');"
            "insert into taska (szam, taskaszam, cim, partner, userkod, szallitas, szallido, rendszam, anyagle, code,"
            " version, nyelv, familycode, family, charge, utan, utannyomas, proofkell, szinreferencia,"
            " vjb_szinreferencia, vevoiszam, lakkkendo, krk, cust_po, kotmemo, nyommemo, elomemo, ertesites, ertbelso,"
            " ertuser, fas, fasdb, fasmegjegyzes) values"
            " (20001, '1234', 'Katalógus 2027', 501, 950, '2026-12-18', '2026-12-18 10:00', 'LOT-77', '2026-12-10', 'P-5521',"
            " 'B', 'HU/EN', 'FC9', 'Katalógusok', 'CH-3', 1, '1100', 0, 'ISO 12647', 'Fogra39', 'V-88', 'Matt 3',"
            " 'K-1', 'PO-42', 'Ragasztókötés, fóliázva', 'Színhelyesen', 'Lemezt a CtP-ről', true, true, 950, true, 3,"
            " 'Első darab a vevőnek'),"
            " (20002, '7', 'Szórólap', 501, 950, '2026-12-20', null, '', null, '', '', '', '', '', '', 0, '', 3, '',"
            " '', '', '', '', '', null, null, null, false, false, null, false, 0, '');"
            "update taska set jobtype = 'Digital' where szam = 20002;"
            "update taska set meretx = 210, merety = 297 where szam = 20001;"
            "insert into munka (kod, taska, pld, oldal, kottipus, meretx, merety, meretz) values"
            " (9001, 20001, 5000, 48, 'Ragasztókötött', 210, 297, 0), (9002, 20002, 1000, 2, '', 148, 210, 0);"
            "insert into tag (kod, munka, tipus, sorszam, gep, oldal, maxoldal, kotiv, dupla, tripla, szin1, szin2,"
            " cszin, kiloves, vagottx, vagotty, masol, lemez, felulet, papirsuly, papirnev, biv, beighoz, niv, khozalek,"
            " pms, gepilakk1, lakkszor) values"
            " (90011, 9001, 1, 1, 301, 32, 16, 2, false, false, 4, 4, 'CMYK', 0, 500, 700, true, 4, 'Fényes',"
            " 115, 'Fényes műnyomó', 5250, 250, 5000, 200, false, false, 0),"
            " (90012, 9001, 2, 2, 301, 4, 16, 0, false, true, 4, 0, 'CMYK', 3, 450, 640, false, 0, 'Matt', 250,"
            " 'Karton', 1300, 0, 1250, 50, true, true, 1),"
            " (90021, 9002, 1, 1, 301, 2, 2, 0, false, false, 4, 4, '', 0, 148, 210, false, 0, '', 170, 'Műnyomó',"
            " 520, 0, 500, 20, true, false, 0),"
            " (90022, 9002, 2, 2, 301, 8, 8, 3, false, false, 1, 0, '', 1, 148, 210, false, 0, '', 170, 'Műnyomó',"
            " 520, 0, 500, 20, true, false, 0);"
            "insert into tagktg (kod, id, nev, muvelet, taskara, mennyiseg, perdb, kerekites, taskan) values"
            " (90011, 1, 'Hajtogatás', 3, 'Kézi', 5000, 0, false, true),"
            " (90012, 2, 'Fóliázás', 4, 'Egyoldalas', 1250, 0, false, true),"
            " (90011, 3, 'Műnyomó papír', 7, 'Raktárról', 5251, 2, true, true),"
            " (90011, 4, 'Rejtett sor', 3, '', 1, 0, false, false);"
            "insert into munkaktg (kod, id, nev, muvelet, taskara, mennyiseg, perdb, kerekites, taskan) values"
            " (9001, 5, 'Csomagolás dobozba', 5, '50 db/doboz', 100, 0, false, true);"
            "insert into stanca (kod, nev, tarolo, allapot, stanc_tul_kod) values (801, 'Borító stanc', 'B-12', 'Aktív', 71);"
            "insert into tagstanc (tag, szerszam, memo) values (90012, 801, 'Óvatosan, élhajlítás');"
            "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend, aktiv, levelre, taskara) values"
            " (11, 71, 'Kés', 10, true, true, true), (12, 71, 'Bigzés', 20, true, true, true);"
            "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (801, 11, 'Hullám'),"
            " (801, 12, '');"
            "insert into szitatag (tag, nev, megjegyzes) values (90012, 'Direkt arany', 'Pantone 871');"));
    }

protected:
    // Built before SetUp runs and destroyed after FGui, so the module lives wholly under
    // installation 238.
    tvxtest::TInstallationScope FNyomda{238};
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FRegiGui;
    void SetUp() override
    {
        ProductionInit::Initialization();
        FGui = std::make_unique<TGuiAdatmodul>();
        // Saved before the global is overwritten; the QPointer becomes null if that module is
        // deleted during the test.
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
    }
    // The global is set back here, while FGui is still alive, so it does not point to a destroyed
    // module between two tests.
    void TearDown() override { GuiAdatmodul = FRegiGui; }

    // Returns the raw bytes of the text, so that two prints can be compared exactly. The form is
    // unprepared again and can be used for the next print.
    static QByteArray Lap(TRTaskaVJBForm& f, const QString& tsz)
    {
        QString hiba;
        EXPECT_TRUE(f.Prepare(tsz, false, hiba, false)) << hiba.toStdString();
        const QByteArray t = lapteszt::Szoveg(f.Report());
        f.UnPrepare();
        return t;
    }
};

TEST_F(VJBLap, TheSheetOfAJobBagPrintsAsItsGoldenText)
{
    TRTaskaVJBForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("1234"), false, hiba, false));
    // Prepare receives the number as text and has to find the code: "1234" belongs to taska row
    // 20001.
    EXPECT_EQ(f.Taskakod, 20001);
    EXPECT_EQ(f.Taskaszam, L("1234"));
    // Must outlive both the text extraction and the bar code reading, which open the PDF inside
    // it.
    QTemporaryDir d;
    const QString pdf = lapteszt::Pdf(f.Report(), d);
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/vjb_1234.txt"), lapteszt::PdfSzoveg(pdf));
    // The job-bag number as Code 39, led to six digits.
    const QString kodok = lapteszt::Vonalkodok(pdf, L(TVX_JOBSHEETS_PNG_DIR), L("vjb_1234"));
    // 1234 is printed as 100000 + 1234 = 101234. The asterisks are the start and stop characters
    // of Code 39, so they are not part of the decoded value.
    EXPECT_TRUE(kodok.contains(L("CODE-39:101234"))) << kodok.toStdString();
    f.UnPrepare();
}

// No printed text runs into another or off the paper; the colours with
// their varnish give way to the paper beside them.
TEST_F(VJBLap, PrintedTextsNeitherOverprintNorRunOffThePaper)
{
    TRTaskaVJBForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("1234"), false, hiba, false)) << hiba.toStdString();
    QTemporaryDir d;
    const QString pdf = d.filePath(L("lap.pdf"));
    // The layout check also writes the PDF to the given path, so it has to come before the next
    // line, which reads the file.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report(), pdf).join(L("\n")).toStdString(), "");
    // The line is made up from part 90012: szin1 4, szin2 0, lakkszor 1, papirsuly 250 and
    // papirnev Karton. Single spaces between them show that colours, varnish and paper stand side
    // by side.
    EXPECT_TRUE(lapteszt::PdfSzoveg(pdf).contains("4+0+1× lakk 250g Karton"));
    f.UnPrepare();
}

// Up to five digits the expected code is 100000 plus the number, so 7 gives 100007 and 12345 gives
// 112345, with blanks around the number dropped. Six and seven digits stay as they are.
TEST_F(VJBLap, BarcodeTextLeadsShortNumbersToSixDigits)
{
    struct TEset {
        const char* Szam;
        const char* Kod;
    };
    for (const TEset& e : {TEset{"7", "*100007*"}, TEset{"1234", "*101234*"}, TEset{" 12345 ", "*112345*"},
                           TEset{"123456", "*123456*"}, TEset{"1234567", "*1234567*"}}) {
        SCOPED_TRACE(e.Szam);
        EXPECT_EQ(TRTaskaVJBForm::VonalkodSzoveg(L(e.Szam)), L(e.Kod));
    }
}

// The simplified sheet drops the bands tagged 1 and the figures; switched
// on again the sheet is the designed one, without the bands that are off
// by design (the declarations and the packing line).
TEST_F(VJBLap, SetBandEnabledTrueRestoresTheDesignedBands)
{
    TRTaskaVJBForm f;
    // The reference print must be made before any switching, since the last print is compared with
    // it byte for byte.
    const QByteArray teljes = Lap(f, L("1234"));
    f.SetBandEnabled(false);
    const QString egyszeru = QString::fromUtf8(Lap(f, L("1234")));
    for (const char* nincs : {"Gépterem", "Szerszám", "Borító stanc", "Címke típus:", "KRK szám:", "Cust. PO:",
                              "5000 pld", "2026.12.18.", "Kötészet ", "2 600", "Kiutalt"})
        EXPECT_FALSE(egyszeru.contains(L(nincs))) << nincs << "\n" << egyszeru.toStdString();
    // The simplified sheet is more than a sheet with bands removed: DIGITÁLIS MONTÍR appears here
    // and is missing from the full print, as checked below. The proof text belongs to proofkell 0.
    for (const char* van : {"Előkészítés", "DIGITÁLIS MONTÍR", "CTP", "PROOF: Beolvasásra vár", "Hajtogatás",
                            "Anyagok", "Ragasztókötés, fóliázva", "Kiállító:"})
        EXPECT_TRUE(egyszeru.contains(L(van))) << van << "\n" << egyszeru.toStdString();
    f.SetBandEnabled(true);
    // Same form, same job bag: a band left on or off by the switching shows up as a difference.
    EXPECT_EQ(Lap(f, L("1234")), teljes);
    EXPECT_FALSE(QString::fromUtf8(teljes).contains(L("DIGITÁLIS MONTÍR")));
    // Turning on each band without regard to its designed state would bring this line and the one
    // above onto the sheet.
    EXPECT_FALSE(QString::fromUtf8(teljes).contains(L("Csomagolás:")));
}

// Uses job bag 20002, whose jobtype is set to "Digital" by an update of its own. Its two parts
// need 1 and 3 forms, and the sheet must print the sum, 4, even though the prepress section that
// belongs to forms is left out.
TEST_F(VJBLap, DigitalJobPrintsNoPrepressButCountsItsForms)
{
    TRTaskaVJBForm f;
    const QString t = QString::fromUtf8(Lap(f, L("7")));
    EXPECT_FALSE(t.contains(L("Előkészítés"))) << t.toStdString();
    EXPECT_FALSE(t.contains(L("Papírméret")));
    // 2 pages of 2: one sheet, one form; 8 of 8 on 3 binding forms: 3.
    EXPECT_TRUE(QString(t).simplified().contains(L("Formák száma: 4"))) << t.toStdString();
    EXPECT_TRUE(t.contains(L("Digital")));
    // proofkell is 3 for this job bag, against 0 for the other one, which prints "Beolvasásra vár"
    // on the simplified sheet.
    EXPECT_TRUE(t.contains(L("PROOF: Rendben")));
    // No cost row: the materials section has no row and nothing breaks.
    EXPECT_TRUE(t.contains(L("Anyagok")));
}

TEST_F(VJBLap, UnknownNumberFailsSilentlyWithTheMessage)
{
    TRTaskaVJBForm f;
    TDialogScript script;   // no window may open
    // Starts with an old text, so the check below also proves that Prepare replaces the message
    // instead of adding to it or leaving it.
    QString hiba = L("régi");
    EXPECT_FALSE(f.Prepare(L("nincs-ilyen"), false, hiba, false));
    EXPECT_EQ(hiba, L("Ismeretlen táskaszám!"));
    // A failed Prepare must leave the job-bag query closed.
    EXPECT_FALSE(f.TaskaSQL()->Active());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Goes through the choice routine and then works with the base class pointer, so it covers both
// the selection under installation 238 and printing through the common interface.
TEST_F(VJBLap, TheChoiceGivesTheSheetOfThe238Family)
{
    JobSheetsInit::Initialization();
    TTervixTaskaBaseForm* f = TaskaRiportValasztas(-1);
    // The cast is null for any other sheet, and the assertion ends the test before the pointer is
    // used.
    ASSERT_NE(qobject_cast<TRTaskaVJBForm*>(f), nullptr);
    QString hiba;
    ASSERT_TRUE(f->Prepare(L("1234"), false, hiba, false));
    EXPECT_TRUE(lapteszt::Szoveg(f->Report()).contains("Katalógus 2027"));
    f->UnPrepare();
}

}  // namespace

}  // namespace test_rtaskavjb
