// The dispatch import on the test server: the date rule, the type names, the
// rows written with the job bag's defaults, refused cells and rows reported
// with their row, rows that set nothing left out, and the whole import in
// one transaction under a failure at every statement.

#include "dispatch/instructions/diszpoimport.h"
#include "dispatch/instructions/diszpoimportform.h"

#include "tests/stock/keszletinvariansok.h"

#include "base/kxtextdataobject.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/sparsefile.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_diszpoimport {

namespace {

using namespace DiszpoImport;

// Checks the rules that depend on the text alone, so it needs neither the fixture nor any rows in
// the database.
TEST(DiszpoImportSzabalyok, DatesAndTypes)
{
    // Day and month need two digits, while the closing dot, the time and outer blanks are
    // optional. A value of the right shape can still fail: 2021.02.30 is no calendar day, and the
    // hour 25 makes the whole value invalid instead of leaving the date without a time. An invalid
    // QDateTime prints as an empty string, hence the empty expectations.
    struct {
        const char* Be;
        const char* Ki;
    } datumok[] = {{"2021.03.15. 08:30", "2021-03-15T08:30:00"}, {"2021.03.15", "2021-03-15T00:00:00"},
                   {" 2021.03.15. ", "2021-03-15T00:00:00"}, {"2021.3.15", ""}, {"2021.02.30", ""},
                   {"2021.03.15. 25:00", ""}, {"abcd.ef.gh", ""}};
    for (const auto& d : datumok)
        EXPECT_EQ(Datum(L(d.Be)).toString(Qt::ISODate), L(d.Ki)) << d.Be;
    // Names match whatever their case, accented letters included, so ALVÁLLALKOZÓ and Alvállakozó
    // both give 3. An unknown name gives 0, which the import reports as an unknown type.
    struct {
        const char* Nev;
        int Kod;
    } tipusok[] = {{"Teljes", 1}, {"rész", 2}, {"ALVÁLLALKOZÓ", 3}, {"Alvállakozó", 3}, {"Műszaki", 4},
                   {"egyéb", 5}, {"Belső", 6}, {"Futár", 0}};
    for (const auto& t : tipusok)
        EXPECT_EQ(Tipus(L(t.Nev)), t.Kod) << t.Nev;
    EXPECT_TRUE(FejlecSablon().startsWith(L("sor\tceg\tvaros\tutca\tisz\t")));
    EXPECT_TRUE(Sugo().endsWith(L("Teljes, Rész, Alvállalkozó, Műszaki, Egyéb, Belső")));
}

// Gives each test two job bags and no instructions: 500 has a delivery date to inherit, 501 has
// none. ListaBetoltes works inside a transaction that its caller opens and commits, so the tests
// calling it directly do both themselves.
class DiszpoImportSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    void SetUp() override
    {
        Db().Exec(L("delete from szallit; delete from taska;"
                    "insert into taska (szam, taskaszam, szallitas, szallit) values (500, 'T500', '2026-12-20', true),"
                    " (501, 'T501', null, false)"));
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    // Builds a table from tab separated text whose first line holds the column names. Delimiter
    // and quote are set before the text is loaded, so that it is split at the tabs.
    static TKXTextDataObject Tabla(const char* Szoveg)
    {
        TKXTextDataObject t;
        t.SetDelimiter(QStringLiteral("\t"));
        t.SetQuote(QStringLiteral("\""));
        t.LoadFromCSVString(L(Szoveg));
        return t;
    }
};

TEST_F(DiszpoImportSuite, RowsWithTheJobBagsDefaults)
{
    // Row 1 has a blank inside its number, and 1 500 becomes 1500. Row 2 has a bad koteg and loses
    // only that cell. Row 3 fills just raklapcimke and the unknown column idegen, which is not
    // enough to make a row, and it is dropped without a message. Row 4 is refused whole for its
    // type. Row 5 has a bad date and goes in with the default deadline.
    const TKXTextDataObject t = Tabla(
        "ceg\tpld\ttipus\tdatum\tkoteg\tbelso\traklapcimke\tidegen\r\n"
        "Vevő Kft\t1 500\trész\t\t100\tinfo\tRC-1\tx\r\n"
        "Másik Bt\t20\tTeljes\t2021.03.15. 08:30\tsok\t\t\ty\r\n"
        "\t\t\t\t\t\tcsak címke\tz\r\n"
        "Harmadik\t5\tFutár\t\t\t\t\t\r\n"
        "Negyedik\t7\t\t2021.3.15\t\t\t\t\r\n");
    TEredmeny r;
    {
        TPgTransaction tr(Conn());
        r = ListaBetoltes(tr, 500, t);
        tr.Commit();
    }
    // Rows 1, 2 and 5 are stored.
    EXPECT_EQ(r.Sorok, 3);
    // Row numbers start at 1 after the header, and the silently dropped row 3 still counts, so
    // Futár is reported in row 4 and the date in row 5.
    EXPECT_EQ(r.Hibak, QStringList({L("2. sor: koteg: nem szám: sok"), L("4. sor: ismeretlen szállítási típus: Futár"),
                                    L("5. sor: datum: érvénytelen dátum: 2021.3.15")}));
    // An empty or refused date becomes the job bag's delivery date at 08:00. The raklapcimke has
    // no column of its own in the result: it follows belso on a new line. The nullable columns go
    // through coalesce because one null would make string_agg skip the row.
    EXPECT_EQ(E(L("select string_agg(ceg || '|' || pld::integer || '|' || coalesce(tipus::text, '-') || '|' ||"
                  " to_char(datum, 'YYYY-MM-DD HH24:MI') || '|' || coalesce(koteg::text, '-') || '|' ||"
                  " coalesce(belso, '-') || '|' || sajat || '|' || taskaszam || '|' || okdb::integer || '|' || ok, ','"
                  " order by kod) from szallit")),
              L("Vevő Kft|1500|2|2026-12-20 08:00|100|info\r\nRaklapcimke: RC-1|true|500|0|false,"
                "Másik Bt|20|1|2021-03-15 08:30|-|-|true|500|0|false,"
                "Negyedik|7|-|2026-12-20 08:00|-|-|true|500|0|false"));
    // No delivery date: no deadline.
    {
        TPgTransaction tr(Conn());
        EXPECT_EQ(ListaBetoltes(tr, 501, Tabla("ceg\r\nA\r\n")).Sorok, 1);
        // Neither column name is known, so the row sets nothing and is not stored. The query below
        // therefore finds the single row of the call before.
        EXPECT_EQ(ListaBetoltes(tr, 501, Tabla("idegen\tmas\r\nA\tB\r\n")).Sorok, 0);
        tr.Commit();
    }
    EXPECT_EQ(E(L("select coalesce(datum::text, 'NULL') from szallit where taskaszam = 501")), L("NULL"));
}

// A quantity that is not finite or does not fit its column, and a text
// longer than its column, lose only that field, with a Hungarian message
// naming the row; no NaN is stored and the other rows go in.
TEST_F(DiszpoImportSuite, ValuesThatDoNotFitLoseOnlyTheirField)
{
    const QString hosszu(5000, QLatin1Char('x'));
    // Qt's number conversion accepts nan and inf, so they have to be refused separately; 1e300 is
    // finite but too large for the column. The temporary string behind c_str() lives until the end
    // of this statement, long enough for Tabla to read it.
    const TKXTextDataObject t = Tabla(("ceg\tpld\tvaros\r\n"
                                       "Első\tnan\tPécs\r\n"
                                       "Második\tinf\tGyőr\r\n"
                                       "Harmadik\t1e300\tEger\r\n"
                                       + hosszu.toStdString() + "\t4\tVác\r\n"
                                       "Ötödik\t12,5\tSopron\r\n").c_str());
    TEredmeny r;
    {
        TPgTransaction tr(Conn());
        r = ListaBetoltes(tr, 500, t);
        tr.Commit();
    }
    EXPECT_EQ(r.Sorok, 5);
    EXPECT_EQ(r.Hibak, QStringList({L("1. sor: pld: nem szám: nan"), L("2. sor: pld: nem szám: inf"),
                                    L("3. sor: pld: nem szám: 1e300"),
                                    L("4. sor: ceg: túl hosszú (5000 karakter, legfeljebb 200)")}));
    // The overlong ceg of row 4 is null while its 4.00 and Vác are kept, and 12,5 with a decimal
    // comma is stored as 12.50.
    EXPECT_EQ(E(L("select string_agg(coalesce(ceg, '-') || '|' || coalesce(pld::text, '-') || '|' || varos, ','"
                  " order by kod) from szallit")),
              L("Első|-|Pécs,Második|-|Győr,Harmadik|-|Eger,-|4.00|Vác,Ötödik|12.50|Sopron"));
    // PostgreSQL treats NaN as equal to itself, unlike C++, so this comparison would find one.
    EXPECT_EQ(E(L("select count(*) from szallit where pld = 'NaN'")), L("0"));
}

TEST_F(DiszpoImportSuite, AllRowsOrNone)
{
    const TKXTextDataObject t = Tabla("ceg\tpld\r\nA\t1\r\nB\t2\r\nC\t3\r\n");
    // The lambda opens and commits its own transaction, so each run is a complete import.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TPgTransaction tr(Conn());
        ListaBetoltes(tr, 500, t);
        tr.Commit();
        return true;
    });
    EXPECT_GE(n, 5);
    // Exactly one import of three rows remains. Rows left behind by a failed run would raise the
    // count.
    EXPECT_EQ(E(L("select count(*) from szallit")), L("3"));
}

// The dialog: the clipboard and the file, asked before, refusals reported.
TEST_F(DiszpoImportSuite, DialogFromTheClipboardAndAFile)
{
    TDiszpoImportForm f;
    f.FTaska = 500;
    // One script serves the whole test. Its answers are queued before the click that opens the
    // message, because the message appears inside the click handler.
    TDialogScript s;
    QApplication::clipboard()->clear();
    s.Expect(L("Nem megfelelő vágólap formátum!"), L("OK"));
    f.btnBeillesztesClick();
    // A header without rows is a valid format, so the refusal differs from that of the empty
    // clipboard.
    QApplication::clipboard()->setText(L("ceg\tpld\r\n"));
    s.Expect(L("Üres adathalmaz!"), L("OK"));
    f.btnBeillesztesClick();
    QApplication::clipboard()->setText(L("ceg\ttipus\r\nA\tTeljes\r\nB\tFutár\r\n"));
    s.Expect(L("A vágólapon 2 tétel szerepel. Betölti a listát a táskához?"), L("Nem"));
    f.btnBeillesztesClick();
    EXPECT_EQ(E(L("select count(*) from szallit")), L("0"));
    // The question counts both lines, including the one that will be refused; the refusal is
    // reported after the answer. The import still ends with mrOk, as row A was stored.
    s.Expect(L("A vágólapon 2 tétel szerepel. Betölti a listát a táskához?"), L("Igen"));
    s.Expect(L("2. sor: ismeretlen szállítási típus: Futár"), L("OK"));
    f.btnBeillesztesClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(E(L("select string_agg(ceg, ',') from szallit")), L("A"));
    QTemporaryDir d;
    const QString fajl = d.filePath(QStringLiteral("diszpo.txt"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(fajl).open(QIODevice::WriteOnly);
    s.ExpectFile(TDialogKind::OpenFile, L("Diszpo lista importálása"), fajl);
    s.Expect(L("Üres fájl!"), L("OK"));
    f.btnMegnyitasClick();
    {
        // The inner scope closes the file, so its content is on disk before the dialog reads it.
        QFile w(fajl);
        w.open(QIODevice::WriteOnly);
        w.write("ceg\tpld\r\nC\t5\r\n");
    }
    s.ExpectFile(TDialogKind::OpenFile, L("Diszpo lista importálása"), fajl);
    s.Expect(L("A fájlban 1 tétel szerepel. Betölti a listát a táskához?"), L("Igen"));
    f.btnMegnyitasClick();
    // An empty path stands for a cancelled file dialog: no message follows and the rows stay as
    // they were.
    s.ExpectFile(TDialogKind::OpenFile, L("Diszpo lista importálása"), QString());
    f.btnMegnyitasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The file's row was added beside the row from the clipboard; an import does not replace what
    // the job bag has.
    EXPECT_EQ(E(L("select string_agg(ceg || ':' || coalesce(pld::integer::text, '-'), ',' order by kod) from szallit")),
              L("A:-,C:5"));
    f.btnFejlecClick();
    EXPECT_EQ(QApplication::clipboard()->text(), FejlecSablon());
}

// A file above the table files' limit (sparse) is refused unread with the
// Hungarian size text, and nothing is stored.
TEST_F(DiszpoImportSuite, AFileAboveTheLimitIsRefusedWithItsSize)
{
    TDiszpoImportForm f;
    f.FTaska = 500;
    QTemporaryDir d;
    const QString fajl = d.filePath(QStringLiteral("diszpo.txt"));
    // The file begins with a valid table, so row C would be stored if the content were read. Being
    // sparse, it reports 300 MB without taking that much disk.
    ASSERT_TRUE(tvxtest::WriteSparseFile(fajl, "ceg\tpld\r\nC\t5\r\n", 300LL * 1024 * 1024));
    TDialogScript s;
    s.ExpectFile(TDialogKind::OpenFile, L("Diszpo lista importálása"), fajl);
    s.Expect(L("Érvénytelen fájl! Hibaüzenet: A(z) %1 fájl mérete (300 MB) nagyobb a megengedett 256 MB-nál.").arg(fajl),
             L("OK"));
    f.btnMegnyitasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select count(*) from szallit")), L("0"));
}

}  // namespace

}  // namespace test_diszpoimport
