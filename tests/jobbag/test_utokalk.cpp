// The post-calculation of a job bag on the test server: its cost rows from
// the quote, the job bag, worksheets, stock, subcontracting and freight, the
// invoiced value, the document against its golden file, and the run's
// statements and look-ups against the number of worksheet items.

#include "costing/engine/gyekdatamodule.h"
#include "jobbag/utokalk.h"
#include "hooks/stockhooks.h"
#include "stock/engine/stockinit.h"
#include "tests/jobbag/jobbagsuite.h"
#include "tests/support/envscope.h"
#include "tests/support/golden.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>

#include <memory>
#include "platform/core/utf8.h"

namespace test_utokalk {

namespace {

// Runs the post-calculation of one job bag against a test database and checks the rows it leaves
// in the form and the HTML file it writes. Tests load the data through Taska() or Fixture(), call
// UtokalkulacioMegnyitas() with the job number, a folder and a flag, then read the rows back from
// UtokalkForm() and the document from the returned path. The form outlives a run, so its rows and
// counters are those of the latest one. The installation code and the stock hook are shared by the
// whole process, so a test that sets them puts them back.
class UtokalkTeszt : public jobbagteszt::JobbagSuite {
protected:
    // Tables that the tests fill beside those of the job bag itself. The two tests that load the
    // fixture several times repeat this list in their own Truncate calls, so a table added here
    // belongs there too.
    tvxtest::TTruncateEachTest FUres{
        Db(),
        {"munkalap", "mmuvelet", "bizal", "mozgas", "cikk", "bszamfo", "bszamal", "ukalvall", "ukszamla", "szallito",
         "szallital", "szamfo", "szamal", "nm_szamla_fej", "egyebar", "munkaktg"}};

    void SetUp() override
    {
        JobbagSuite::SetUp();
        GetGyekData();
    }
    // Job bag 55 "2026/55" from quote 900/2 with its costs, worksheets,
    // stock, subcontracting, deliveries and invoices.
    static void Fixture()
    {
        // Must come first: the update below only changes an existing row 55, and without it the
        // job bag would have no link to quote 900/2.
        Taska();
        // Part 90 hangs on the quote and gives the rows of kalk 0, part 91 on the job bag and
        // gives kalk 1; worksheets, stock and bought work give kalk 2. The ora column holds
        // minutes: 30 at a rate of 6000 is 0.5 hours and 3000. Some rows are there to be left out:
        // the 600 minutes of job 2026/99, the freight of 9000 on deleted delivery 3 and the
        // invoice line of tipus 1 at 99999.
        Db().Exec(L(
            "update taska set ajanlat=900, verzio=2, ear=12.5, dev='Ft' where szam=55;"
            "insert into munka (kod, ajanlat, verzio, pld, oldal, meretx, merety) values (90, 900, 2, 1000, '32', 210, 297);"
            "insert into munka (kod, taska, pld, oldal, meretx, merety, elokeszit, nyomas, koteszet, anyag, alvall)"
            " values (91, 55, 1000, '32', 210, 297, 5000, 8000, 3000, 6000, 2000);"
            "insert into munkaktg (kod, ktg, nev, muvelet, mennyiseg, ar, total) values"
            " (90, 0, 'Levilágítás', 1, 4, 1000, 4000), (90, 0, 'Nyomás 4+4', 2, 1000, 8, 8000),"
            " (90, 0, 'Papír', 7, 520, 10, 5200),"
            " (91, 0, 'Levilágítás', 1, 4, 1100, 4400), (91, 0, 'Nyomás 4+4', 2, 1000, 8, 8000),"
            " (91, 0, 'Hajtogatás', 3, 1000, 2, 2000);"
            "insert into mmuvelet (kod, nev, muvelet, oradij, anyag) values"
            " (1, 'CtP', 1, 6000, 0), (2, 'Nyomás', 2, 12000, 0), (3, 'Nyomás', 2, 15000, 0),"
            " (4, 'Hajtogatás', 3, 3000, 0.5);"
            "insert into munkalap (szam, datum) values (1, '2026-12-02'), (2, '2026-12-04'), (3, '2026-12-03');"
            "insert into tetel (szam, taska, muvelet, netto, brutto, ora) values"
            " (1, '2026/55', 1, 4, 0, 30), (2, '2026/55', 2, 600, 20, 60), (3, '2026/55', 2, 400, 10, 30),"
            " (3, '2026/55', 3, 100, 0, 12), (2, '2026/55', 4, 1000, 0, 90), (2, '2026/99', 2, 5, 0, 600);"
            "insert into mozgas (kod, keszletmod, nev) values (1, -1, 'Kiadás'), (2, 1, 'Visszavét');"
            "insert into cikk (kod, nev) values (1, 'Ofszet 90g');"
            "insert into bizfo (kod, mozgas, taska) values (1, 1, 55), (2, 2, 55);"
            "insert into bizal (kod, cikk, mennyiseg, ertek) values (1, 1, 6, 50), (1, 1, 4, 50), (2, 1, 2, 50);"
            "insert into partner (code, company) values (8, 'Kötő Bt');"
            "insert into bszamfo (kod, partner, szamlaszam, arfolyam) values (1, 8, 'B-17', 1);"
            "insert into bszamal (bszamfo, taska, nev, db, netto) values (1, '2026/55', 'Fűzés', 1000, 1.5);"
            "insert into ukalvall (taska, megnevezes, ertek, db) values (55, 'Futár', 1500, 2);"
            "insert into szallito (szam, szallitoszam, tipus, kelt, ceg) values"
            " (1, 101, 1, '2026-12-05', 'Nyomda Kft'), (2, 102, 4, '2026-12-06', 'Nyomda Kft'),"
            " (3, 103, 1, '2026-12-07', 'Törölt');"
            "update szallito set torolt=true where szam=3;"
            "insert into szallital (szam, taska, nev, db, fuvar) values"
            " (1, '2026/55', 'Naptár', 800, 2500), (2, '2026/55', 'Naptár', 200, 0), (3, '2026/55', 'Naptár', 50, 9000);"
            "insert into szamfo (kod, szamlaszam, arfolyam) values (1, 'SZ-2026-1', 1), (2, 'SZ-2026-2', 1);"
            "insert into szamal (kod, tipus, taska, nev, db, netto) values"
            " (1, 0, '2026/55', 'Naptár', 1000, 30), (2, 0, '2026/55', 'Naptár', 100, 30),"
            " (1, 1, '2026/55', 'Előleg', 1, 99999);"
            // hand-entered invoices: unit price in netto, quantity in brutto
            "insert into ukszamla (taska, szamlaszam, netto, brutto) values (55, 'U-1', 700, 2), (55, 'U-2', 100, 3);"));
    }
    // One row as text in the order kalk, class, name, quantity, unit price, total, hours. Numbers
    // take Qt's short form, so 1.5 hours print as 1.5 and not 1.50. The arguments are filled in
    // one after the other, so a name containing a mark such as %4 would swallow a later value.
    static std::string Sor(const TUtokalkSor& s)
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
            .arg(s.kalk)
            .arg(s.muvelet)
            .arg(s.nev)
            .arg(s.mennyiseg)
            .arg(s.ear)
            .arg(s.total)
            .arg(s.ido)
            .toStdString();
    }
    // Keeps the order of the form, so a comparison with this text checks the sorting as well as
    // the values.
    static std::string Sorok(const TUtokalkForm* f)
    {
        std::string r;
        for (const TUtokalkSor& s : f->Sorok())
            r += Sor(s) + "\n";
        return r;
    }
    // A new folder for each test, deleted with the documents in it when the test object goes.
    QTemporaryDir FMappa;
};

TEST_F(UtokalkTeszt, CostRowsAggregateByClassNameSourceAndRateAndTheDocumentMatchesItsGoldenFile)
{
    Fixture();
    const QString nev = Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true);
    // The slash of the job number cannot stand in a file name and becomes an underscore.
    EXPECT_EQ(nev, FMappa.path() + L("/utokalk2026_55.html"));
    TUtokalkForm* f = Utokalk::UtokalkForm();
    // Two printing items at 12000 make one row, the one at 15000 its own; a
    // stock issue of 10 at 50 is 10 and 500, the return a row of its own.
    EXPECT_EQ(Sorok(f),
              "2|1|CtP|4|6000|3000|0.5\n"
              "0|1|Levilágítás|4|1000|4000|0\n"
              "1|1|Levilágítás|4|1100|4400|0\n"
              "2|2|Nyomás|1000|12000|18000|1.5\n"
              "2|2|Nyomás|100|15000|3000|0.2\n"
              "0|2|Nyomás 4+4|1000|8|8000|0\n"
              "1|2|Nyomás 4+4|1000|8|8000|0\n"
              "1|3|Hajtogatás|1000|2|2000|0\n"
              "2|3|Hajtogatás|1000|3000|4500|1.5\n"
              "2|7|Hajtogatás anyagktg.|1000|0.5|500|0\n"
              "2|7|Kiadás  Ofszet 90g|10|50|500|0\n"
              "0|7|Papír|520|10|5200|0\n"
              "2|7|Visszavét  Ofszet 90g|-2|50|-100|0\n"
              "2|8|B-17. Kötő Bt Fűzés|1000|1.5|1500|0\n"
              "2|8|Futár|2|1500|3000|0\n"
              "2|8|Fuvarköltség|1|2500|2500|0\n");
    QFile file(nev);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    tvxtest::ExpectGolden(QStringLiteral("tests/jobbag/golden/utokalk.html"), html);
    // Invoiced: 1100 x 30 of the outgoing lines (the advance excluded) and
    // 700 x 2 + 100 x 3 of the invoices by hand.
    EXPECT_TRUE(html.contains("Kiszámlázott ár 34 700")) << html.toStdString();

    // The picture of the document as the shell's browser shows it.
    const QByteArray png = qgetenv("TVX_UTOKALK_PNG");
    if (!png.isEmpty()) {
        QTextBrowser b;
        b.setHtml(QString::fromUtf8(html));
        b.resize(1100, 900);
        b.show();
        b.grab().save(QString::fromLocal8Bit(png));
    }
}

TEST_F(UtokalkTeszt, StatementsStayFixedAndLookUpsGrowByOnePerLineWithTenThousandWorksheetItems)
{
    Fixture();
    TUtokalkForm* f = Utokalk::UtokalkForm();
    Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true);
    // Taken after the first run as the base for the second. The comparisons below hold only if the
    // counters start again with each run, since the form is the same object.
    const int lek = f->Lekerdezesek, ker = f->Keresesek;
    // 10 000 more items: 5 000 rows of one operation, 5 000 of an operation
    // with a material cost (a second look-up each) spread over 100 rates.
    Db().Exec(L("insert into mmuvelet (kod, nev, muvelet, oradij, anyag)"
                " select 100 + i, 'Gép ' || i, 2, 1000 + i, 0.25 from generate_series(0, 99) i;"
                "insert into tetel (szam, taska, muvelet, netto, brutto, ora)"
                " select 1, '2026/55', 2, 1, 0, 6 from generate_series(1, 5000);"
                "insert into tetel (szam, taska, muvelet, netto, brutto, ora)"
                " select 2, '2026/55', 100 + i % 100, 2, 0, 3 from generate_series(1, 5000) i;"));
    // Same job and folder as before, so the document of the first run is replaced and only the
    // number of items differs.
    Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true);
    EXPECT_EQ(f->Lekerdezesek, lek);
    // The first 5000 items use operation 2, whose material cost is 0, and need one look-up each;
    // the others have a cost of 0.25 and need two, 15 000 more in all.
    EXPECT_EQ(f->Keresesek, ker + 5000 + 2 * 5000);
    const std::vector<TUtokalkSor> s = f->Sorok();
    double nyomas = 0;
    int sorok = 0;
    for (const TUtokalkSor& r : s)
        if (r.kalk == 2 && r.muvelet == 2) {
            nyomas += r.mennyiseg;
            ++sorok;
        }
    // The 5000 items of operation 2 fall into the existing row at 12000. The others make 100 rows
    // of 50 items each, one for each name and rate; their material cost goes to class 7 and is not
    // counted here.
    EXPECT_EQ(sorok, 2 + 100);
    // 1000 and 100 from the fixture, 5000 items of 1 and 5000 items of 2. A lost or doubled item
    // would show here even if the number of rows were right.
    EXPECT_DOUBLE_EQ(nyomas, 1100 + 5000 + 10000);
}

TEST_F(UtokalkTeszt, WithoutFreightDeliveriesOrWorkTheSectionsStayEmptyAndPerCopyDividesByOne)
{
    // Only the bare job bag, without Fixture(): no quote, no stock and no invoices. The one
    // delivery line belongs to job 2026/99, so this job has nothing delivered.
    Taska();
    Db().Exec(L("insert into mmuvelet (kod, nev, muvelet, oradij) values (2, 'Nyomás', 2, 10000);"
                "insert into munkalap (szam, datum) values (1, '2026-12-02');"
                "insert into tetel (szam, taska, muvelet, netto, ora) values (1, '2026/55', 2, 10, 60);"
                "insert into szallito (szam, tipus, kelt) values (1, 1, '2026-12-05');"
                "insert into szallital (szam, taska, nev, db, fuvar) values (1, '2026/99', 'Más', 5, 0);"));
    const QString nev = Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true);
    // 60 minutes are one hour at 10000.
    EXPECT_EQ(Sorok(Utokalk::UtokalkForm()), "2|2|Nyomás|10|10000|10000|1\n");
    QFile file(nev);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(html.contains(L("Fuvarköltség")));
    EXPECT_FALSE(html.contains(L("Kalkuláció:")));
    EXPECT_TRUE(html.contains(L("Gyártási időszak: <B>2026.12.02.-2026.12.02.</B>"))) << html.toStdString();
    // Nothing delivered: the actual total per copy is divided by 1.
    EXPECT_TRUE(html.contains(L("Egy leszállított pldra eső</TD><TD align=\"right\">0,00</TD>"
                                "<TD align=\"right\">10 000,00</TD>")))
        << html.toStdString();
}

// An invoiced value a double cannot hold: 1 000 000 001 copies at 9 100 001
// Ft make 9 100 001 009 100 001, odd and above 2^53; the value and the
// margins taken from it keep their last forint.
TEST_F(UtokalkTeszt, TheInvoicedValueAndItsMarginsKeepTheLastForintAboveTwoToThe53)
{
    Fixture();
    // Removes the invoices of the fixture, those entered by hand too, so that this single line is
    // the whole invoiced value. The cost rows stay, which gives the margin something to subtract.
    Db().Exec(L("delete from szamal; delete from ukszamla;"
                "insert into szamal (kod, tipus, taska, nev, db, netto) values"
                " (1, 0, '2026/55', 'Naptár', 1000000001, 9100001);"));
    QFile file(Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The closing bracket of the next tag pins the end of the number, so further digits or
    // decimals would fail the check.
    EXPECT_TRUE(html.contains(L("Kiszámlázott ár 9 100 001 009 100 001<"))) << html.toStdString();
    // Reads the whole number that follows a caption up to the end of its cell, with the thousands
    // spaces taken out. It works in 64-bit integers, as a double would lose the last digit under
    // test. Without a match the result is 0.
    const auto szam = [&html](const QString& Cim) {
        const QRegularExpressionMatch m = QRegularExpression(Cim + L(" (-?[0-9 ]+)</TD>")).match(html);
        EXPECT_TRUE(m.hasMatch()) << Cim.toStdString();
        return QString(m.captured(1)).remove(u' ').toLongLong();
    };
    const qint64 kalk = szam(L("Végösszesen"));
    // Guards the next check against a total of 0, with which the margin would merely repeat the
    // invoiced value.
    EXPECT_GT(kalk, 0);
    // Doubles above 2^53 are 2 apart, so this odd value would move by one if the subtraction were
    // done in double.
    EXPECT_EQ(szam(L("Elért fedezet")), 9100001009100001 - kalk);
}

// Installation 251 values the stock lines at the stock subsystem's
// valuation price (here the lines' settlement price 70), the others at the
// lines' value 50.
TEST_F(UtokalkTeszt, The251StockLinesTakeTheValuationPrice)
{
    StockInit::Initialization();
    for (const int nyomda : {251, 100}) {
        SCOPED_TRACE(nyomda);
        // The per-test clean-up does not run between the passes of the loop, so the data is
        // emptied here before Fixture() inserts the same keys again.
        Urites();
        Db().Truncate({"munkalap", "mmuvelet", "bizal", "mozgas", "cikk", "bszamfo", "bszamal", "ukalvall",
                       "ukszamla", "szallito", "szallital", "szamfo", "szamal", "nm_szamla_fej", "munkaktg"});
        Fixture();
        // Must follow Fixture(), which inserts the rows it changes. With 70 beside the line value
        // 50, the price in the result tells which source was used.
        Db().Exec(L("update cikk set dodez_ertek_tipus=10; update bizal set elszamolo_ar=70"));
        TervixCommonTools::Nyomda.kod = nyomda;
        Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true);
        // Put back right after the run, before any check, so that a failing check cannot leave 251
        // set for later tests.
        TervixCommonTools::Nyomda.kod = 100;
        const std::string sorok = Sorok(Utokalk::UtokalkForm());
        if (nyomda == 251) {
            // 10 at 70 is 700; the return below is -2 at 70, so -140. Installation 100 keeps 50
            // although the same 70 is in its data.
            EXPECT_NE(sorok.find("2|7|Kiadás  Ofszet 90g|10|70|700|0\n"), std::string::npos) << sorok;
            EXPECT_NE(sorok.find("2|7|Visszavét  Ofszet 90g|-2|70|-140|0\n"), std::string::npos) << sorok;
        } else {
            EXPECT_NE(sorok.find("2|7|Kiadás  Ofszet 90g|10|50|500|0\n"), std::string::npos) << sorok;
        }
    }
    // The hook is global and would otherwise stay in force for the tests that follow.
    StockHooks.BizalErtekSQLProc = nullptr;
}

TEST_F(UtokalkTeszt, OutsideInvoicingInstallationsCountOnlyListedIssuedOrdinaryInvoices)
{
    // One case: the installation code, the rows for nm_szamla_fej as SQL value lists, and the text
    // the document must contain. The 1 700 entered by hand counts in each case. For 325 only head
    // 1 adds its 30 000, making 31 700; for 485 neither head counts and 1 700 is left.
    struct Eset {
        const char* Nev;
        int Nyomda;
        const char* Lista;
        const char* Szamlazott;
    } esetek[] = {
        {"ordinary installation, all lines", 100, "", "Kiszámlázott ár 34 700"},
        {"325, head 1 listed as issued", 325, "(1, 1, 2, 1), (2, 1, 1, 1)", "Kiszámlázott ár 31 700"},
        {"485, none listed", 485, "(2, 3, 1, 1)", "Kiszámlázott ár 1 700<"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Urites();
        Db().Truncate({"munkalap", "mmuvelet", "bizal", "mozgas", "cikk", "bszamfo", "bszamal", "ukalvall",
                       "ukszamla", "szallito", "szallital", "szamfo", "szamal", "nm_szamla_fej", "munkaktg"});
        Fixture();
        if (*e.Lista)
            Db().Exec(L("insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_statusz_id, szamla_tipus_id)"
                        " values ") + L(e.Lista));
        TervixCommonTools::Nyomda.kod = e.Nyomda;
        const QString nev = Utokalk::UtokalkulacioMegnyitas(L("2026/55"), FMappa.path(), true);
        // Reset before the ASSERT below, which leaves the test at once when it fails.
        TervixCommonTools::Nyomda.kod = 100;
        QFile file(nev);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(L(e.Szamlazott))) << html.toStdString();
        // The ink row of 325 and 485 comes from the parts (none here: 0).
        EXPECT_EQ(html.contains(L(">Festék<")), e.Nyomda != 100);
    }
}

TEST_F(UtokalkTeszt, TheEditorsRunWritesIntoTheTemporaryFolderAndOpensTheDocumentThroughTheShell)
{
    Fixture();
    // A recording xdg-open first on PATH, the temporary folder our own.
    QTemporaryDir bin;
    const QString script = bin.filePath(L("xdg-open"));
    {
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // The argument goes to a temporary name first and is then renamed. The rename shows the
        // file in one step, so the waiting loop below cannot read a half-written path.
        s.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
                "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
        // Closed before it is run, so that the text is flushed and the system does not refuse to
        // start a file still open for writing.
        s.close();
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The old PATH stays behind the new folder because the script itself needs dirname and mv.
    tvxtest::TEnvScope path("PATH", bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    tvxtest::TEnvScope tmp("TMPDIR", FMappa.path().toLocal8Bit());
    // An empty folder name selects the temporary folder, which TMPDIR has just pointed at FMappa;
    // false lets the document be opened, which the other tests suppress with true.
    const QString nev = Utokalk::UtokalkulacioMegnyitas(L("2026/55"), QString(), false);
    EXPECT_EQ(nev, FMappa.path() + L("/utokalk2026_55.html"));
    EXPECT_TRUE(QFile::exists(nev));
    QFile args(bin.filePath(L("args")));
    // The opener runs as a process of its own, so its file may appear after the call returns. The
    // loop waits up to 100 times 20 ms, about 2 seconds, and the ASSERT reports a file that never
    // came.
    for (int i = 0; i < 100 && !args.exists(); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(args.readAll()), nev);
}

TEST_F(UtokalkTeszt, AnUnknownJobBagNumberIsRefused)
{
    // No job bag has this number, so the call must throw rather than return a file name.
    EXPECT_THROW(Utokalk::UtokalkulacioMegnyitas(L("nincs/1"), FMappa.path(), true), Exception);
}

}  // namespace

}  // namespace test_utokalk
