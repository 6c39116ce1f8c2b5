// The dispatch print exported to PDF and read back with pdftotext: only the
// outgoing instructions, whose direction is stored translated, the totals of
// the printed and the still open quantities, the first job's quantity, and
// "-" for a box or pallet kind not given.

#include "dispatch/instructions/rdispo.h"

#include "framework/kxsimpletranstools.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "ui/guidatamodule.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_rdispo {

namespace {

// Each test starts from one job bag with three outgoing instructions and one incoming, and reads
// the exported print back through Szoveg.
class RDispoSuite : public tvxtest::BusinessSuite {
protected:
    // Installation 100 applies unless a test sets its own, as the insert test does with 431.
    tvxtest::TInstallationScope FNyomda{100};
    void SetUp() override
    {
        // The taskaszam column of szallit holds the bag's key 500, not its printed number
        // 2026/500. Outgoing rows add up to 100 + 200 + 300 = 600; row 002 is marked ok, which
        // leaves 400 still active. The incoming 5000 is large enough to spoil either total if it
        // were counted.
        Db().Exec(L("delete from szallit; delete from munka where taska = 500; delete from taska; delete from partner;"
                    "insert into partner (code, company) values (7, 'Vevő Kft');"
                    "insert into taska (szam, taskaszam, cim, partner, diszpoverzio, lezartdiszpo) values"
                    " (500, '2026/500', 'Naptár', 7, 3, false);"
                    "insert into munka (kod, taska, pld) values (9001, 500, 1000), (9002, 500, 50);"
                    "insert into szallit (taskaszam, sor, tipus, ki, pld, ok, ceg, isz, varos, utca, datum) values"
                    " (500, '001', 1, 'KI', 100, false, 'Első Kft', '1111', 'Budapest', 'Fő utca 1', '2026-12-20'),"
                    " (500, '002', 2, 'KI', 200, true, 'Második Bt', '', '', 'Kerület', '2026-12-21'),"
                    " (500, '003', 1, 'KI', 300, false, 'Harmadik', '2222', 'Győr', '', '2026-12-22'),"
                    " (500, '004', 1, 'BE', 5000, false, 'Beszállító', '', '', '', '2026-12-19')"));
    }
    // Because it returns a string, this helper can only use EXPECT checks; ASSERT needs a void
    // function. A failed export is therefore reported and the run continues.
    static QString Szoveg(int Taska)
    {
        TRDispoForm f;
        f.Init(Taska);
        // The directory is deleted with its object, so it has to live until pdftotext has
        // finished.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(L("d.pdf"));
        EXPECT_TRUE(f.Report->ExportToPDF(pdf));
        // The layout is checked for each print made through this helper, also in tests that only
        // look at texts.
        EXPECT_EQ(tvxtest::PageLayoutFaults(*f.Report).join(u'\n').toStdString(), "");
        const QString exe = QStandardPaths::findExecutable(L("pdftotext"));
        EXPECT_FALSE(exe.isEmpty()) << "pdftotext (poppler-utils) is needed";
        QProcess p;
        // -layout keeps the columns of a row on one line, and the final "-" sends the text to
        // standard output.
        p.start(exe, {L("-layout"), pdf, L("-")});
        p.waitForFinished(30000);
        // simplified() reduces each run of spaces and line breaks to one space, so expected texts
        // can span columns and lines.
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
};

TEST_F(RDispoSuite, OutgoingRowsAndTheirTotals)
{
    const QString t = Szoveg(500);
    // The ordered quantity is the 1000 of the first job alone, not 1050 with the second. "3 -
    // Nyitott" joins the version with the unlocked state, and "2222 Győr," keeps its comma
    // although the street is empty.
    for (const char* v : {"SZÁLLÍTÁSI DISZPOZÍCIÓ", "2026/500", "Vevő Kft", "Naptár", "3 - Nyitott", "Első Kft",
                          "1111 Budapest, Fő utca 1", "Második Bt", "Kerület", "Inaktív", "Harmadik", "2222 Győr,",
                          "Összesen: 600", "Megrendelt: 1 000", "Még aktív: 400", "Gyűjtő: -", "Raklap: -", "Címzett",
                          "Rész", "Nyomtatva: "})
        EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(L("Beszállító"))) << "an incoming row is not printed";
    EXPECT_FALSE(t.contains(L("5 000")));
}

// In another interface language the rows store the translated direction:
// they print, the translated incoming one does not.
TEST_F(RDispoSuite, InAnotherLanguageTheTranslatedDirectionCounts)
{
    // The translator is one global object, so this test changes it for the whole process and has
    // to put it back.
    auto* t = kxsimpletranstools::GlobalTransTool();
    t->Init(L("HUN"), {}, {});
    t->SelectLang(L("ENG"), {L("KI=OUT"), L("BE=IN")}, {});
    // The rows are rewritten to what the English interface would have stored; a filter looking for
    // the literal KI would now find none.
    Db().Exec(L("update szallit set ki = case ki when 'KI' then 'OUT' else 'IN' end"));
    const QString szoveg = Szoveg(500);
    // Hungarian is restored as soon as the text has been read, before the checks.
    t->SelectLang(L("HUN"), {}, {});
    EXPECT_TRUE(szoveg.contains(L("Összesen: 600"))) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("Első Kft")));
    EXPECT_FALSE(szoveg.contains(L("Beszállító")));
}

// The 431 family prints each instruction's inserts under it: names,
// operation, article, weight, the fixed or whole quantity, the description;
// the description line names the inserts as well.
TEST_F(RDispoSuite, InsertLinesUnderTheirInstructionInThe431Family)
{
    // This scope takes over from the fixture's installation 100 for the rest of the test.
    tvxtest::TInstallationScope nyomda{431};
    // The instruction's key is looked up by its row number, since SetUp does not set it. Both
    // inserts go to row 001: one with a fixed 1500 and an article, the other without a fixed
    // quantity, article or operation.
    Db().Exec(L("delete from diszpoinzert; delete from inzertek; delete from cikk where kod = 9501;"
                " delete from tervixszotar where kod = 9601;"
                " insert into cikk (kod, cikkszam, nev, suly) values (9501, 'SZ-1', 'Szórólap A5', 4.5);"
                " insert into tervixszotar (kod, szuro, nev, leiras) values (9601, 'inzertmuvelet', 'Befűzés', '');"
                " insert into inzertek (kod, taska, nev, leiras, cikk, tin_muveletkod) values"
                " (9701, 500, 'Akciós lap', 'középre', 9501, 9601), (9702, 500, 'Kupon', 'hátra', -1, null);"
                " insert into diszpoinzert (diszpokod, inzertkod, fix, fixmennyiseg) select kod, 9701, true, 1500 from"
                " szallit where sor = '001';"
                " insert into diszpoinzert (diszpokod, inzertkod, fix) select kod, 9702, false from szallit where"
                " sor = '001'"));
    const QString t = Szoveg(500);
    // The weight 4.5 is split between the first two texts, so the check does not depend on the
    // decimal sign. The second insert has no article, hence no number before g/pld, and its
    // quantity is printed as the whole.
    for (const char* v : {"Akciós lap Befűzés SZ-1 Szórólap A5 4", "5 g/pld 1 500 pld középre",
                          "Kupon g/pld Teljes mennyiség hátra", "Akciós lap,Kupon"})
        EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
    // Two matches are the two inserts of row 001; a third would mean that they were repeated under
    // another instruction.
    EXPECT_EQ(t.count(L("g/pld")), 2) << "the other instructions have none";
}

}  // namespace

}  // namespace test_rdispo
