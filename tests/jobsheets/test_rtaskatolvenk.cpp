// The job-bag sheet of installations 1 and 111: a fixture job bag with two
// parts, articles, colours, a tool, cost rows of the parts and of the job
// and a dispatch line against its golden text; the memo captions, the
// machine-start diamonds, the inactive-partner mark and the planned job
// bag; the imposition text and the numbering columns.

#include "production/productioninit.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rtaskatolvenk.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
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

namespace test_rtaskatolvenk {

namespace {

// Shares three things among the tests below: rows written once for the suite, installation 1 in
// force, and a private GUI data module that replaces the global one during each test. The sheet
// tests hand a job-bag number to Prepare, read the report as text and compare it with these rows,
// so a changed row can change the golden text as well. The imposition and numbering tests use none
// of the rows; they call static routines of the form with their own input.
class TolvenkLap : public tvxtest::BusinessSuite {
public:
    // The base suite is set up before the first call of Db(). The rows are written once and
    // shared, so a test that changed them could alter the result of those that run after it.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        QStringList sorszamok;
        // Builds 26 lines, "No. 1" to "No. 26", which are joined by line breaks and spliced into
        // the sorszamok literal of part 91011. They contain no apostrophe, so the SQL string
        // around them stays whole.
        for (int i = 1; i <= 26; ++i)
            sorszamok << L("No. %1").arg(i);
        // The rows hang together by code: job bag 30001 (number 4711) owns job 9101 with parts
        // 91011 and 91012, while the planned 30002 (number 4712) owns job 9102, which has neither
        // parts nor cost rows. Edge rows stand beside plain ones: cost row 3 has taskan false,
        // property 22 is inactive and property 23 holds a blank. A code must be changed in each
        // insert that uses it, for example 811 in stanca, tagstanc and stanc_ertek.
        Db().Exec(L(
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek'), (951, 'Kiss Anna');"
            "insert into partner (code, company, x_aktiv, elomemo, nyommemo) values"
            " (601, 'Print Partner Zrt.', false, 'Vevői előkészítés', 'Vevői gépterem'),"
            " (602, 'Régi Vevő Bt.', true, null, null);"
            "insert into nev (kod, partner, nev, mobil, email) values"
            " (71, 601, 'Nagy Béla', '+36 30 123 4567', 'bela@partner.hu');"
            "insert into gep (kod, nev, sw) values (301, 'Speedmaster', false), (302, 'Heidelberg SW', true);"
            "insert into meret (x, y, meret) values (210, 297, 'A4'), (420, 297, 'A3');"
            "insert into montirvazlat (montirvazlatkod, nev, fajlnev, vagoprogram) values"
            " (5, 'A4 16 old.', 'a4_16.pdf', 16);"
            "insert into taska (szam, taskaszam, cim, partner, userkod, nev, szallitas, szallido, ajanlat, verzio, vip,"
            " utan, utannyomas, fsc, fsctipus, tirvalesk, rendszam, cikkszam, imprimalas, impnev, imptipus, impbelso,"
            " impuser, tobbletatvesztipus, tobbletdb, tobbletmemo, muszaki, isbn, elomemo, nyommemo, ertesites, ertnev,"
            " gepindulmemo, ertbelso, ertuser, kotmemo, csomagolas, memo, szamkar, sorszam, szamszin, szamhely, terv)"
            " values (30001, '4711', 'Éves jelentés', 601, 950, 71, '2026-12-18', '2026-12-18 09:30', 812, 2, true, 3, '4700',"
            " true, 'Mix', true, 'R-9', 'C-100', true, 71, 'PDF', true, 951, 2, 50, 'Többlet a raktárba', 5,"
            " 'ISBN 978-963', 'Saját előkészítés', 'Táska gépterem', true, 71, 'Hívni indulás előtt', true, 951,"
            " 'Irkafűzés', 'Dobozba 100-asával', 'Egyéb: óvatosan', 6, 2, 'piros', 'jobb felső sarok', false),"
            " (30002, '4712', 'Tervezett prospektus', 602, 950, null, '2026-12-22', null, 0, 0, false, 0, '', false,"
            " '', false, '', '', false, null, '', false, null, 0, 0, '', 0, '', null, null, false, null, '', false,"
            " null, null, '', '', 0, 0, '', '', true);"
            "update taska set anyagle = '2026-12-21' where szam = 30002;"
            "update taska set meretx = 210, merety = 297 where szam = 30001;"
            "insert into munka (kod, taska, pld, oldal, meretx, merety, meretz, vmeretx, vmerety, suly) values"
            " (9101, 30001, 12000, 36, 210, 297, 0, 420, 297, 1234.2),"
            " (9102, 30002, 500, 4, 148, 210, 0, 0, 0, 0);"
            "insert into tag (kod, munka, tipus, tipusnev, oldal, maxoldal, gep, szin1, szin2, cszin, kiloves, dupla,"
            " meretx, merety, papirsuly, papirnev, szi, papirx, papiry, vagas, biv, vagottx, vagotty, niv, khozalek,"
            " nhozalek, montirvazlatkod, montirmemo, nyomasmemo, lsorszam, sorszamok) values"
            " (91011, 9101, 1, 'Belív', 32, 16, 302, 4, 4, 'CMYK', 1, false, 210, 297, 115, 'Fényes műnyomó', 'H',"
            " 700, 1000, 2, 6301, 500, 700, 6000, 300, 150, 5, 'Jelek kívül', 'Fogra39', true, '") +
                  sorszamok.join(QLatin1Char('\n')) +
                  L("'),"
                    " (91012, 9101, 2, 'Borító', 2, 8, 301, 0, 0, '', 0, false, 420, 297, 250, 'Karton', 'K', 700,"
                    " 1000, 0, 1500, 700, 1000, 1400, 50, 50, 0, '', '', false, null);"
                    "insert into cikk (kod, cikkszam) values (61, 'F-871');"
                    "insert into partszin (id, szintipus, pantone, pantonetipus, mintaok, merve, hks, cikk_kod) values"
                    " (41, 1, '871', 'C', true, false, 'HKS 5', 61);"
                    "insert into szitatag (tag, nev, szin1, szin2, partszin_kod, megjegyzes) values"
                    " (91011, 'Arany', 1, 0, 41, 'Metál');"
                    "insert into tervixszotar (kod, nev) values (72, 'Stanc');"
                    "insert into stanca (kod, nev, tarolo, allapot, stanc_tul_kod) values"
                    " (811, 'Borító stanc', 'S-3', 'Kidobva', 72);"
                    "insert into tagstanc (tag, szerszam, memo) values (91012, 811, 'Bal oldalon');"
                    "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend, aktiv, levelre, taskara) values"
                    " (21, 72, 'Magasság', 10, true, true, true), (22, 72, 'Régi', 20, false, true, true),"
                    " (23, 72, 'Bigzés', 30, true, true, true);"
                    "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values"
                    " (811, 21, '23,8 mm'), (811, 22, 'x'), (811, 23, ' ');"
                    "insert into tagktg (kod, id, nev, kiemelt, mennyiseg, tipus, leiras, taskan) values"
                    " (91011, 1, 'Hajtogatás', true, 12000, 2, 'Gépi', true),"
                    " (91012, 2, 'Fóliázás', false, 1500, 1, 'Matt', true),"
                    " (91012, 3, 'Nem látszik', false, 1, 1, '', false);"
                    "insert into munkaktg (kod, id, nev, kiemelt, mennyiseg, tipus, leiras, taskan) values"
                    " (9101, 4, 'Szállítás', false, 1, 5, 'Futár', true);"
                    "insert into taskacikkek (taska, sorszam, nev, db, cikkszam, szin, terj, keszarucikkkod, ean, info,"
                    " memo) values"
                    " (30001, 1, 'Jelentés HU', 10000, 'C-100-HU', '4+4', '36 old.', 5, '5991234567890', 'HU',"
                    " 'Magyar nyelvű'),"
                    " (30001, 2, 'Jelentés EN', 2000, 'C-100-EN', '4+4', '36 old.', 0, null, null, null);"
                    "insert into szallit (taskaszam, datum, ido, kontakt, tel, ceg, isz, varos, utca, megjegyzes, pld,"
                    " sor, ki, sajat) values (30001, '2026-12-19', '08:30', 'Nagy Béla', '+36 1 555',"
                    " 'Print Partner Zrt.', '1111', 'Budapest', 'Fő u. 1.', 'Rámpa', 12000, 1, 'saját autó', true);"
                    "insert into dobozok (kod, megnevezes, hosszusag, szelesseg, magassag) values"
                    " (1, 'Kartondoboz', 300, 220, 150);"
                    "insert into raklapok (kod, megnevezes) values (1, 'EUR raklap');"
                    "insert into munka_dobozok (munka, doboz_kod, raklap_kod, dobozbafer_db) values"
                    " (9101, 1, 1, 100);"));
    }

protected:
    // The installation is set while the fixture object is built, so it is in force before SetUp
    // runs. Members are destroyed in reverse order, so FGui goes while installation 1 still holds.
    tvxtest::TInstallationScope FNyomda{1};
    std::unique_ptr<TGuiAdatmodul> FGui;
    // As a QPointer this turns null if the earlier module is deleted in the meantime, so TearDown
    // cannot put back a dangling pointer.
    QPointer<TGuiAdatmodul> FRegiGui;
    void SetUp() override
    {
        ProductionInit::Initialization();
        FGui = std::make_unique<TGuiAdatmodul>();
        // The old pointer has to be read before the next line overwrites the global, otherwise
        // TearDown would have nothing to restore.
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
    }
    // Runs before the members are destroyed, so the global no longer points to the fixture's
    // module when FGui deletes it.
    void TearDown() override { GuiAdatmodul = FRegiGui; }

    // Prints one job bag and returns its text. UnPrepare at the end leaves the form ready for
    // another number, which lets a test print several job bags with the same form.
    static QString Lap(TRTaskatolvenkForm& f, const QString& tsz)
    {
        QString hiba;
        // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a
        // value. After a failed Prepare the rest still runs, so look at this message first when
        // later text checks fail too.
        EXPECT_TRUE(f.Prepare(tsz, false, hiba, false)) << hiba.toStdString();
        const QString t = QString::fromUtf8(lapteszt::Szoveg(f.Report()));
        f.UnPrepare();
        return t;
    }
};

// Takes the form from the choice routine, prints it once to PDF and checks that one file for text,
// bar codes and fonts. The single checks after the golden comparison name the rule that broke,
// where the golden file shows just a difference.
TEST_F(TolvenkLap, TheSheetOfAJobBagPrintsAsItsGoldenText)
{
    JobSheetsInit::Initialization();
    TTervixTaskaBaseForm* v = TaskaRiportValasztas(-1);
    // The cast gives null when the choice returns another sheet, and the assertion then stops the
    // test before f is used.
    auto* f = qobject_cast<TRTaskatolvenkForm*>(v);
    ASSERT_NE(f, nullptr);
    QString hiba;
    ASSERT_TRUE(f->Prepare(L("4711"), false, hiba, false));
    // The directory and the PDF in it are removed when d goes out of scope, so d must live until
    // pdffonts has read the file near the end of the test.
    QTemporaryDir d;
    const QString pdf = lapteszt::Pdf(f->Report(), d);
    const QByteArray szoveg = lapteszt::PdfSzoveg(pdf);
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/tolvenk_4711.txt"), szoveg);
    lapteszt::Vonalkodok(pdf, L(TVX_JOBSHEETS_PNG_DIR), L("tolvenk_4711"));
    // no printed text runs into another or off the paper
    QTemporaryDir elrendezes;
    // The faults are joined into one string and compared with an empty one, so a failure lists
    // each of them on its own line.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f->Report(), elrendezes.filePath(QStringLiteral("lap.pdf")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
    // Comes after the layout check, which still needs the prepared report. The checks below work
    // from the extracted text and the PDF file.
    f->UnPrepare();

    // The job's own cost rows come after the last part, under their caption.
    const QString t = QString::fromUtf8(szoveg);
    // indexOf returns -1 for a missing text. The first condition rules that out for the part's
    // row, and the rising chain rules it out for the other two.
    const qsizetype folia = t.indexOf(L("Fóliázás")), sajat = t.indexOf(L("Termék műveletei")),
                    szall = t.indexOf(L("Szállítás"));
    EXPECT_TRUE(folia > 0 && folia < sajat && sajat < szall) << t.toStdString();
    // This is cost row 3 of part 91012, whose taskan is false.
    EXPECT_FALSE(t.contains(L("Nem látszik")));
    // The customer's and the job bag's press memos under one caption.
    EXPECT_EQ(t.count(L("Gépterem:")), 1);
    // The first text is the nyommemo of partner 601, the second that of job bag 30001, so neither
    // may replace the other.
    EXPECT_TRUE(t.contains(L("Vevői gépterem")) && t.contains(L("Táska gépterem")));
    // The red diamonds of the machine start are real glyphs of the font.
    EXPECT_EQ(t.count(L("◆◆◆")), 2) << t.toStdString();
    // Extracted text tells which characters are there but not which font draws them, hence the
    // look at the font list of the PDF.
    const QString fontok = lapteszt::Futtat("pdffonts", {pdf});
    EXPECT_TRUE(fontok.contains(L("DejaVuSans"))) << fontok.toStdString();
}

// x_aktiv of a partner marks it deleted: the mark is for inactive partners
// only.
TEST_F(TolvenkLap, InactivePartnerMarkOnlyForInactivePartners)
{
    // One form prints both job bags in turn, so data left over from the first would show up in the
    // second. Partner 601 of job bag 4711 has x_aktiv false, partner 602 of 4712 has it true.
    TRTaskatolvenkForm f;
    const QString aktiv = Lap(f, L("4711"));
    EXPECT_FALSE(aktiv.contains(L("INAKTÍV PARTNER")));
    const QString inaktiv = Lap(f, L("4712"));
    EXPECT_TRUE(inaktiv.contains(L("INAKTÍV PARTNER"))) << inaktiv.toStdString();
    // A planned job bag: the number with "?", the expected delivery mark.
    EXPECT_TRUE(inaktiv.contains(L("4712?")));
    // Job bag 30002 has szallitas 2026-12-22 and anyagle 2026-12-21; the expected date is the
    // latter.
    EXPECT_TRUE(inaktiv.contains(L("TERVEZETT TÁSKA - Várható leadás: 2026.12.21"))) << inaktiv.toStdString();
    // Without parts and cost rows the sheet still closes with its stamp.
    EXPECT_TRUE(inaktiv.contains(L("Nyomtatva: <idő>")));
    // Job 9102 has no munkaktg row, so the caption must go together with its rows.
    EXPECT_FALSE(inaktiv.contains(L("Termék műveletei")));
}

TEST_F(TolvenkLap, ImpositionTextOfAPart)
{
    // One case of the table: Mi names it in a failure message, Vart is the expected text, and the
    // fields between are the input that is written into the dataset.
    struct TEset {
        const char* Mi;
        int Kiloves;
        bool Dupla, Sw;
        int Oldal, MaxOldal;
        const char* Vart;
    };
    // The expected figures follow from the pages. With 2 pages where 8 fit, 8 / 2 = 4 products
    // share 1 form. With 32 pages at 16 a sheet there are 2 sheets, and two forms for each make 4.
    // A part without pages gives an empty text.
    const TEset esetek[] = {
        {"two of eight", 0, false, false, 2, 8, "E-H 4 prod. 1 forma"},
        {"sheetwise, turned, double", 1, true, true, 32, 16, "S-W Beforg.  dupla p. 4 forma (16 old./ív)"},
        {"tumble, a form", 2, false, false, 16, 16, "Buktat. 1 forma (16 old./ív)"},
        {"other imposition, no pages", 7, false, false, 0, 8, ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Mi);
        // A new in-memory dataset for each case holds one row with the five fields defined below,
        // so the routine is tested without a query. If it comes to read another field, that field
        // must be added here.
        TClientDataSet d;
        d.FieldDefs().Add(L("gepsw"), ftBoolean);
        d.FieldDefs().Add(L("kiloves"), ftInteger);
        d.FieldDefs().Add(L("dupla"), ftBoolean);
        d.FieldDefs().Add(L("oldal"), ftInteger);
        d.FieldDefs().Add(L("maxoldal"), ftInteger);
        // The field definitions must be complete before this call, because the dataset is built
        // from them.
        d.CreateDataSet();
        d.Append();
        // Values are matched to names by position, and gepsw comes first here although Sw stands
        // after Dupla in the struct.
        d.SetFieldValues(L("gepsw;kiloves;dupla;oldal;maxoldal"),
                         QVariantList{e.Sw, e.Kiloves, e.Dupla, e.Oldal, e.MaxOldal});
        d.Post();
        EXPECT_EQ(TRTaskatolvenkForm::KilovesSzoveg(&d), L(e.Vart));
    }
}

// The first call spreads 26 lines as 4 + 4 + 18, with one empty line closing the last filled
// column. The second reuses the same lists, so it also shows that old contents are cleared: two
// lines and the closing empty one stay in the first column and the others end up empty.
TEST_F(TolvenkLap, NumberingLinesSpreadOverThreeColumns)
{
    QStringList sorok;
    for (int i = 1; i <= 26; ++i)
        sorok << QString::number(i);
    QStringList e, m, h;
    TRTaskatolvenkForm::SorszamOszlopok(sorok.join(QLatin1Char('\n')), e, m, h);
    EXPECT_EQ(e, (QStringList{L("1"), L("2"), L("3"), L("4")}));
    EXPECT_EQ(m, (QStringList{L("5"), L("6"), L("7"), L("8")}));
    // Fatal on purpose, since h.at(17) below needs that many entries. Index 0 holds "9", so index
    // 17 holds "26" and index 18 is the empty line.
    ASSERT_EQ(h.size(), 19);   // the other eighteen and the closing empty line
    EXPECT_EQ(h.first(), L("9"));
    EXPECT_EQ(h.at(17), L("26"));
    TRTaskatolvenkForm::SorszamOszlopok(L("A\nB"), e, m, h);
    EXPECT_EQ(e, (QStringList{L("A"), L("B"), QString()}));
    EXPECT_TRUE(m.isEmpty() && h.isEmpty());
}

TEST_F(TolvenkLap, UnknownNumberFailsWithTheMessage)
{
    TRTaskatolvenkForm f;
    // Declared before Prepare so that it is in place while the call runs; its verdict is read
    // afterwards.
    TDialogScript script;
    QString hiba;
    EXPECT_FALSE(f.Prepare(L("0000"), false, hiba, true));
    EXPECT_EQ(hiba, L("Ismeretlen táskaszám!"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_rtaskatolvenk
