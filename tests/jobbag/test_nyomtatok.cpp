// The dispatch sheet and the production pallet sheet printed to PDF on the
// test server: one page per outgoing line, the inserts and their demand
// only on the roll-label installations, and the pallet number read back
// from its Code 128 barcode.
#include "jobbag/rgykpaletta.h"
#include "jobbag/rtaskainzert.h"

#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/jobbag/jobbagsuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/printlayout.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace test_nyomtatok {

namespace {

using jobbagteszt::JobbagSuite;

// Prints the reports to PDF in temporary folders and judges them with command-line tools, so the
// checks see the finished pages and not the form's controls. This function runs one tool and
// returns its standard output as UTF-8, waiting at most 60000 ms; PdfSzoveg builds on it to give a
// report's text and page count. The fixture seeds one job bag with its dispatch lines, and the
// pallet tests add their own pallet.
QString Futtat(const QString& Program, const QStringList& Args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(Program), Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// ReportLayoutFaults comes first because it also writes the PDF that the tools then read. The
// temporary folder goes when the function returns, so callers get the text and not a path.
QString PdfSzoveg(TQuickRep* r, int* Oldalak = nullptr)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    EXPECT_EQ(tvxtest::ReportLayoutFaults(r, pdf).join(u'\n').toStdString(), "");
    // Takes what follows "Pages:" up to the end of that line, so "Pages:   2" gives 2.
    if (Oldalak)
        *Oldalak = Futtat(QStringLiteral("pdfinfo"), {pdf}).section(QStringLiteral("Pages:"), 1).trimmed()
                       .section(QLatin1Char('\n'), 0, 0).toInt();
    // The last argument "-" sends the text to standard output, where Futtat picks it up; -layout
    // keeps words of one printed row on one line.
    return Futtat(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

class Nyomtatok : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Db().Exec(QStringLiteral(
            "delete from diszpoinzert; delete from inzertek; delete from cikk; delete from gykpalettak;"
            " delete from tervixszotar where szuro='inzertmuvelet';"
            // long texts, as a sheet must print them whole
            " update partner set company = 'Nyomda Kft és Társai Nyomdaipari, Kereskedelmi és Szolgáltató Zrt'"
            " where code = 7;"));
        Taska(QStringLiteral(
            "update taska set diszpoverzio=3, lezartdiszpo=true where szam=55;"
            "insert into munka (kod, taska, pld) values (550, 55, 1500);"
            "insert into szallit (kod, taskaszam, sor, datum, ki, pld, ceg, isz, varos, utca, memo, belso) values"
            " (1, 55, '001', '2026-12-10', 'KI', 1000, 'Vevő Zrt Hosszú Nevű Logisztikai és Raktározási Telephelye', '1111',"
            " 'Budapest', 'Fő u. 1.', 'Törékeny, a hátsó kapunál rakják le, és előtte telefonáljanak a raktárba, mert"
            " a portán nem veszik át', 'raktár B, a második kapu mellett, a rámpa jobb oldalán; a targoncás csak reggel hat és tíz óra"
            " között tud rakodni, utána csak kézi emelővel'),"
            " (2, 55, '002', '2026-12-11', 'ki', 500, 'Másik Kft', '', 'Győr', '', 'Sima', ''),"
            " (3, 55, '003', '2026-12-12', 'BE', 70, 'Beszállító', '', '', '', '', '');"
            "insert into cikk (kod, cikkszam, nev, suly, raktar) values (9, 'SZ-1', 'Szórólap A5', 4.5, 100);"
            "insert into tervixszotar (kod, szuro, nev) values (71, 'inzertmuvelet', 'Behelyezés');"
            "insert into inzertek (kod, taska, nev, cikk, inz_muvelet, tin_muveletkod) values"
            " (1, 55, 'Szórólap', 9, false, 71), (2, 55, 'Kézi hajtás', -1, true, 71);"
            "insert into diszpoinzert (diszpokod, inzertkod, fix, fixmennyiseg) values"
            " (1, 1, false, null), (1, 2, false, null), (2, 1, true, 20);"));
    }
};

TEST_F(Nyomtatok, DispatchSheetOnTheRollLabelInstallation)
{
    // Stands before the form is made and stays until the end of the test, so both preparing and
    // printing run under this installation number.
    tvxtest::TInstallationScope nyomda{431};
    TRTaskaInzertForm f;
    f.Elokeszites(55);
    int oldalak = 0;
    const QString t = PdfSzoveg(f.Report, &oldalak);
    EXPECT_EQ(oldalak, 2) << "one page per outgoing line, the incoming one left out";
    EXPECT_TRUE(t.contains(QStringLiteral("1111 Budapest, Fő u. 1."))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Győr,"))) << "the comma after the town even without a street";
    // An empty postcode must not leave its separator in front of the town.
    EXPECT_FALSE(t.contains(QStringLiteral(", Győr")));
    // Put together from diszpoverzio 3 and the lezartdiszpo flag.
    EXPECT_TRUE(t.contains(QStringLiteral("3 - Lezárt")));
    EXPECT_TRUE(t.contains(QStringLiteral("1 000 pld"))) << "the line's quantity, grouped";
    EXPECT_TRUE(t.contains(QStringLiteral("20 pld"))) << "the fixed quantity";
    // Either decimal sign is accepted for the article's weight of 4.5.
    EXPECT_TRUE(t.contains(QStringLiteral("4.5 g/pld")) || t.contains(QStringLiteral("4,5 g/pld")));
    EXPECT_TRUE(t.contains(QStringLiteral("Szórólap, Kézi hajtás"))) << "the line's inserts in assignment order";
    // Once on each of the two pages, so the total and the print time belong to every line's sheet
    // and not to the whole document.
    EXPECT_EQ(t.count(QStringLiteral("ÖSSZESEN:")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Nyomtatva:")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("2. oldal")));
    EXPECT_FALSE(t.contains(QStringLiteral("Beszállító")));
}

TEST_F(Nyomtatok, DispatchSheetElsewherePrintsNoInserts)
{
    // No installation scope here, so the default one applies. "pld" must then be missing from the
    // whole text, quantities included, while the line's memo is still printed.
    TRTaskaInzertForm f;
    f.Elokeszites(55);
    const QString t = PdfSzoveg(f.Report);
    EXPECT_FALSE(t.contains(QStringLiteral("pld"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Kézi hajtás")));
    EXPECT_TRUE(t.contains(QStringLiteral("Törékeny")));
    EXPECT_TRUE(t.contains(QStringLiteral("MŰSZAKI PÉLDÁNYOK:")));
}

TEST_F(Nyomtatok, PalletSheetWithItsBarcodeAndAMissingPallet)
{
    // The quantity 12500 is expected below as "12 500 ív", and the insert time with a two-digit
    // year as "26.12.03 14:05".
    Db().Exec(QStringLiteral(
        "insert into gykpalettak (gykp_kod, gykp_taska, gykp_db, gykp_me, gykp_forma, gykp_kovetekezo,"
        " gykp_x_ins_date) values (4711, 55, 12500, 'ív', 'A', 'Vágás', '2026-12-03 14:05')"));
    TRGYKPalettaForm f;
    ASSERT_TRUE(f.Elokeszites(4711));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report, pdf).join(u'\n').toStdString(), "");
    // Stops the test here if no file was made, since everything up to the barcode reads it.
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = Futtat(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* s : {"2026/55", "Naptár", "Nyomda Kft", "12 500 ív", "26.12.03 14:05", "Vágás"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Turns the page into an image for the barcode reader. The pdftoppm tool adds the page number
    // to the given prefix, so a one-page sheet becomes p-1.png.
    Futtat(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), pdf,
                                        dir.filePath(QStringLiteral("p"))});
    const QString png = dir.filePath(QStringLiteral("p-1.png"));
    // Tells a reader that is not installed apart from a barcode that cannot be read.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty());
    // The zbarimg tool prints the barcode type before the value, so this checks both the Code 128
    // form and the pallet number.
    EXPECT_EQ(Futtat(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).trimmed(), QStringLiteral("CODE-128:4711"));

    TDialogScript script;
    script.Expect(QStringLiteral("A paletta nem található!"), QStringLiteral("OK"));
    // No pallet 4712 was inserted: the message appears and the call returns false.
    EXPECT_FALSE(f.Elokeszites(4712));
    f.Report->Prepare();
    EXPECT_EQ(f.Report->PageCount(), 1) << "the empty sheet is still made";
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The pallet sheet with the longest texts a pallet gets: a whole line of
// title, a long form, remark and next step, a quantity of nine digits.
TEST_F(Nyomtatok, PalletSheetPrintsLongTextsWhole)
{
    // Overwrites the number and title of job bag 55 with long ones, which the pallet sheet prints
    // beside the pallet's own texts.
    Db().Exec(QStringLiteral(
        "update taska set taskaszam = '2026/004512', cim = 'Falinaptár 2027, 13 lapos, spirálozott, akasztóval,"
        " dobozban' where szam = 55;"
        "insert into gykpalettak (gykp_kod, gykp_taska, gykp_db, gykp_me, gykp_forma, gykp_kovetekezo,"
        " gykp_megjegyzes, gykp_x_ins_date) values (4711, 55, 123456789, 'ív', 'A1-B2 borító és belív, 2. forma',"
        " 'Vágás a Polar 115 gépen, utána hajtogatás és spirálozás', 'A felső 50 ív makulatúra,"
        " külön raklapra tegyék, ne keverjék a jó ívekkel', '2026-12-03 14:05')"));
    TRGYKPalettaForm f;
    ASSERT_TRUE(f.Elokeszites(4711));
    QTemporaryDir dir;
    // Here the layout check alone decides; an empty fault list is the pass.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report, dir.filePath(QStringLiteral("p.pdf"))).join(u'\n').toStdString(), "");
}

}  // namespace

}  // namespace test_nyomtatok
