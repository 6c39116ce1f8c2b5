// The finished-goods voucher print exported to PDF and read back with
// pdftotext against golden texts: a receipt, a delivery voucher whose list
// price is the delivery-note line's unit price, and a repricing with the
// lines' current quantities; lines without a price unit print no values.

#include "dispatch/rkarubizonylat.h"

#include "finishedgoods/keszarudatamodule.h"

#include "framework/tervixopciotabla.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_karubizonylat {

namespace {

// The print's text with the print time masked.
QByteArray Szoveg(int Fej)
{
    TfrmBizonylatRiport f;
    // Fej is the key of a karubizfej row, so the head and its lines must be stored before the
    // print is loaded.
    f.Init(Fej);
    // The directory is removed when the function returns, so the PDF has to be read back before
    // that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("b.pdf"));
    // The checks here are EXPECT and not ASSERT because a fatal gtest assertion cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(f.Report->ExportToPDF(pdf));
    EXPECT_EQ(tvxtest::PageLayoutFaults(*f.Report).join(u'\n').toStdString(), "");
    const QString exe = QStandardPaths::findExecutable(L("pdftotext"));
    EXPECT_FALSE(exe.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess p;
    // With -layout the text keeps the page's column arrangement, which the golden files depend on;
    // the last argument sends it to standard output instead of a file.
    p.start(exe, {L("-layout"), pdf, L("-")});
    p.waitForFinished(30000);
    QString t = QString::fromUtf8(p.readAllStandardOutput());
    // "Nyomtatva: 2026.12.01. 09:30" becomes "Nyomtatva: (idő)". Other dates stay as printed, so a
    // test has to fix those itself.
    t.replace(QRegularExpression(L("Nyomtatva: \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d")), L("Nyomtatva: (idő)"));
    return t.toUtf8();
}

class KaruBizonylatNyomtatas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        // Lines are deleted before heads and packages before articles, so rows that refer to
        // others go first. Article 1 has list price 120 with a listaardb of 10; article 2 has 0
        // and null, the case without a price unit.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karuszalltet; delete from karuszallfej; delete from karucikk; delete from karurakhely;"
                    " delete from karuraktar; delete from partner where code in (42, 43);"
                    " delete from felhasznalo where kod = 42;"
                    "insert into felhasznalo (kod, nev) values (42, 'Teszt Elek');"
                    "insert into partner (code, company) values (42, 'Vevő Kft.'), (43, 'Gyártó Zrt.');"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1);"
                    "insert into karucikk (kod, partner, cikkszam, nev, meegyseg, listaar, listaardb) values"
                    " (1, 42, 'K-100', 'Doboz', 'db', 120, 10), (2, 42, 'K-200', 'Címke', 'ív', 0, null)"));
        // Drops the global option table, so a test does not run on one left by an earlier test.
        FreeGlobalOpcioTabla();
    }
    static void X(const QString& sql) { Conn()->ExecSQL(sql); }
    static int I(const QString& sql) { return Conn()->QueryValue(sql).toInt(); }
    static int Fej(int Tipus, const char* Szallito, const char* Megj)
    {
        const int f = keszarudatamodule::UjKeszaruBizonylatFej(Tipus, L("T-1"), L(Szallito), L(Megj), 0, QString());
        // A constant recording time keeps the golden text independent of the day of the run.
        X(QStringLiteral("update karubizfej set rogzitve = '2026-12-01 09:30' where kod = %1").arg(f));
        return f;
    }
    static int Csomag(int Cikk, double M, const char* Szam)
    {
        // The package is inserted directly and not through a receipt, so each test adds the
        // voucher lines itself.
        return Conn()->QueryValue(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg, csomagszam, kulsomegrszam,"
                                    " beszallito, cikkbeszarnetto) values ($1, 1, 11, $2, $3, 'PO-7', 43, 50) returning kod"),
                                  {Cikk, M, L(Szam)})
            .toInt();
    }
};

TEST_F(KaruBizonylatNyomtatas, Receipt)
{
    const int fej = Fej(1, "SZ-9", "Beérkezett a nyomdából");
    const int a = Csomag(1, 250, "CS-1234567890"), b = Csomag(2, 3.5, "");
    keszarudatamodule::UjKeszaruBizonylatTetel(fej, 1, a, 11, 1, 250, 0, true, 10, 50, 120);
    // Passes 0 where the line above passes 10 as the price unit; the fractional quantity and the
    // empty package number are printed in the same run.
    keszarudatamodule::UjKeszaruBizonylatTetel(fej, 2, b, 11, 1, 3.5, 0, true, 0, 40, 0);
    tvxtest::ExpectGolden(L("tests/dispatch/golden/karubizonylat_bevet.txt"), Szoveg(fej));
}

TEST_F(KaruBizonylatNyomtatas, DeliveryPrintsTheNotesUnitPrice)
{
    const int fej = Fej(2, "SZL-15", "Kiszállítás");
    const int a = Csomag(1, 100, "CS-1");
    const int szf = I(L("insert into karuszallfej (szallitotipus) values (1) returning kod"));
    X(QStringLiteral("update karubizfej set szallfej = %1 where kod = %2").arg(szf).arg(fej));
    // The note's 135 differs from the 120 of the article and of the voucher line, so the golden
    // text shows which price was printed. The note is reached through the head's szallfej, its
    // line through csomagkod.
    X(QStringLiteral("insert into karuszalltet (szallfej, cikk, mennyiseg, egyedi_cikk_ar, csomagkod) values (%1, 1, 100,"
                     " 135, %2)")
          .arg(szf)
          .arg(a));
    // An outgoing line carries a negative quantity; here it takes the whole package of 100.
    keszarudatamodule::UjKeszaruBizonylatTetel(fej, 1, a, 11, 1, -100, 0, false, 10, 50, 120);
    tvxtest::ExpectGolden(L("tests/dispatch/golden/karubizonylat_kiszallitas.txt"), Szoveg(fej));
}

TEST_F(KaruBizonylatNyomtatas, RepricingPrintsCurrentQuantities)
{
    const int a = Csomag(1, 40, "CS-2");
    const int fej = keszarudatamodule::KaruCsomagAtarazas({a}, L("Év végi"), 62.5);
    // The repricing creates its own head and returns the key, so the recording time is fixed here
    // and not by Fej.
    X(QStringLiteral("update karubizfej set rogzitve = '2026-12-01 09:30' where kod = %1").arg(fej));
    tvxtest::ExpectGolden(L("tests/dispatch/golden/karubizonylat_atarazas.txt"), Szoveg(fej));
}

}  // namespace

}  // namespace test_karubizonylat
