// Posting files of stock vouchers and outgoing invoices against golden
// files in a temporary posting folder (windows-1250, CR LF, point decimals
// while the program's decimal separator is the comma); the posting record;
// the invoice posting's error road with its log, mail and message; the new-voucher
// trigger's messages through the real message route; package states,
// value types and the small codes.
#include "stock/items/valuation/dodezertektipusok.h"
#include "hooks/kommunikaciohooks.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "stock/items/valuation/razonform.h"
#include "stock/items/valuation/tekercsallapotok.h"
#include "stock/items/valuation/ujbizonylattrigger.h"

#include "communication/kommunikacioinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "invoicing/data/tervixszamladata.h"
#include "framework/tervixutils.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/items/stockitemsinit.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "tests/support/golden.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include "hooks/stockitemshooks.h"

namespace test_feladas {

namespace {

const QString G = QStringLiteral("tests/stock/items/golden/");

// A missing file gives a marker instead of empty content, so a failed comparison tells a file that
// was not written from one written empty.
QByteArray Tartalom(const QString& Fajl)
{
    QFile f(Fajl);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs>");
}

// Each test posts into a temporary folder of its own and then looks at three places: the files
// there, the rows of hurol_feladasok and the dialogs.
class Feladas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "mozgas", "cikk", "partner", "taska", "hurol_feladasok",
                                            "esemenyek", "esemenycimzett", "uzenet", "felhasznalo", "tervixparams",
                                            "szamfo", "szamal", "vtsz", "mailtosend"}};
    // Invoice posting and the folder check act only in this family of installations. Tests that
    // need another one open a narrower scope of their own.
    tvxtest::TInstallationScope FNyomda{427};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // Belongs to the fixture object, so each test starts with an empty folder and may count the
    // files in it. It is deleted together with its content afterwards.
    QTemporaryDir FMappa;

    void SetUp() override
    {
        ASSERT_TRUE(FMappa.isValid());
        // The order matters: the option table is refreshed after its database table was emptied,
        // then the folder is written into it, and then the posting unit is told to read the folder
        // again. Tests that change the folder later repeat that last step.
        GlobalOpcioTabla()->Refresh();
        GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), FMappa.path());
        HurolFeladas::FeladasKonyvtarUjraolvasas();
        // Voucher 5 has four lines: article 1 twice, article 2 once, and article 3, which is not
        // marked for posting. Voucher 6 has only a line of article 3. The names carry accents, an
        // apostrophe and a slash, to try the code page and the file names.
        Db().Exec("insert into mozgas (kod, keszletmod, nev, beszerzes, mozgaskod) values (1, 1, 'Beszerzés', true, 'BE01');"
                  "insert into partner (code, company, zip, city, street, adoszam, tel, fax) values"
                  " (12, 'O''Brien Nyomda Kft.', '9021', 'Győr', 'Fő út 1.', '12345678-2-08', '+36 96 123 456',"
                  " '+36 96 123 457');"
                  "insert into taska (szam, taskaszam, cim, partner, userkod) values (77, 'T-0077', 'Őszi prospektus', 12, 5);"
                  "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
                  "insert into cikk (kod, cikkszam, nev, feladando, csoportkod, afakod, me) values"
                  " (1, '100001', 'Ofszet papír 80 g', true, 'PAP', 27, 'ív'),"
                  " (2, 'A4/80', 'Másolópapír', true, 'PAP', 27, 'csomag'),"
                  " (3, '900001', 'Belső anyag', false, 'EGY', 27, 'db');"
                  "insert into bizfo (kod, szam, datum, mozgas, userkod, szallito, partner, taska, ktghely, megjegyzes)"
                  " values (5, 'BV0001', '2020-03-05 10:30', 1, 950, 'SZ-123', 12, 77, 4, 'Őszi szállítás'),"
                  " (6, 'BV0002', '2020-03-06', 1, 950, '', 0, null, 0, '');"
                  "insert into bizal (id, kod, cikk, mennyiseg, ertek) values"
                  " (1, 5, 1, 1250.5, 10), (2, 5, 3, 3, 10), (3, 5, 2, 0.33333, 10), (4, 5, 1, 2, 12), (5, 6, 3, 1, 1)");
    }
    QString Fajl(const QString& Nev) const { return QDir(FMappa.path()).filePath(Nev); }

    // A forint invoice of the domestic partner whose head is 3 fillér net
    // below and 19 fillér VAT above its items, and a euro invoice of a
    // foreign partner.
    void Szamlak()
    {
        // Net of invoice 41: 1000 x 30.01 + 3 x 10.01 = 30040.03 against 30040 in the head. VAT:
        // 8102.70 + 8.11 = 8110.81 against 8111. These differences are what the rounding line has
        // to carry. For invoice 42 the foreign currency amounts count: 27 percent of 190.24 is
        // 51.36. Its currency is stored in lower case and its job bag is an empty text.
        Db().Exec("insert into partner (code, company, zip, city, street, adoszam, orszagtipus) values"
                  " (13, 'Wiener Druck GmbH', '1010', 'Wien', 'Ring 1', 'ATU1234567', 1);"
                  "insert into vtsz (kod, nev, afa, jogcim) values ('4911', 'Nyomtatvány', 27, 'T01'),"
                  " ('4820', 'Boríték', 27, 'T02');"
                  "insert into szamfo (kod, szamlaszam, kapcsoltszamla, userkod, partner, kelt, teljesites, fizetes,"
                  " fizmod, dev, arfolyam, netto, afa, dnetto, dafa, megjegyzes) values"
                  " (41, '2020/0041', null, 950, 12, '2020-03-05', '2020-03-04', '2020-03-20', 1, 'HUF', 1,"
                  "  30040, 8111, 30040, 8111, 'Őszi kampány'),"
                  " (42, '2020/0042', '2020/0041', 951, 13, '2020-04-01', '2020-04-01', '2020-05-01', 2, 'eur', 385.5,"
                  "  73000, 19000, 190.24, 51.36, '');"
                  "insert into szamal (id, kod, nev, vtsz, db, netto, eng, felar, afa, taska) values"
                  " (1, 41, 'Prospektus A4', '4911', 1000, 30.01, 0, 0, 27, 'T-0077'),"
                  " (2, 41, 'Boríték', '4820', 3, 10.01, 0, 0, 27, null),"
                  " (3, 42, 'Katalógus', '4911', 2, 100.13, 10, 5, 27, '')");
    }
};

TEST_F(Feladas, VoucherFilesAreWindows1250WithCrLfAndPointDecimals)
{
    // Without the comma as a starting point, the decimal points in the files and the unchanged
    // separator below would prove nothing.
    ASSERT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
    HurolFeladas::Bizonylat_Feladas_Fajlba(5);
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
    // The two voucher files are named after the voucher number, the article files after the
    // article number, and the partner and job-bag files after their codes.
    tvxtest::ExpectGolden(G + "BV0001.kef", Tartalom(Fajl("BV0001.kef")));
    tvxtest::ExpectGolden(G + "BV0001.kes", Tartalom(Fajl("BV0001.kes")));
    tvxtest::ExpectGolden(G + "100001.cik", Tartalom(Fajl("100001.cik")));
    tvxtest::ExpectGolden(G + "12.par", Tartalom(Fajl("12.par")));
    tvxtest::ExpectGolden(G + "77.tas", Tartalom(Fajl("77.tas")));
    // The slash of an article number does not leave the folder.
    EXPECT_TRUE(QFile::exists(Fajl("A4_80.cik")));
    // Article 3 is on the voucher, but its posting flag is false.
    EXPECT_FALSE(QFile::exists(Fajl("900001.cik")));
    // Two voucher files, two article files, one partner and one job bag. Article 1 has two lines
    // but a single file.
    EXPECT_EQ(QDir(FMappa.path()).entryList(QDir::Files).size(), 6);
    // The windows-1250 bytes of "Győr" and the apostrophe written as a space.
    EXPECT_TRUE(Tartalom(Fajl("12.par")).contains(QByteArray("O Brien Nyomda Kft.\t9021\tGy\xF5r\tF\xF5 \xFAt 1.")));
    // The posting leaves one record with the voucher's key, the current user 950 and a time stamp.
    EXPECT_EQ(Db().QueryRows("select tipus || ' ' || azo || ' ' || user_kod || ' ' || (feladva is not null)"
                             " from hurol_feladasok"),
              QStringList{"biz 5 950 true"});
}

TEST_F(Feladas, SecondPostingUpdatesTheOneRecord)
{
    HurolFeladas::Bizonylat_Feladas_Fajlba(5);
    // Makes the first record recognizably old and puts it under another user. The second posting
    // has to replace both values, and the single row in the result shows that it added no new
    // record.
    Db().Exec("update hurol_feladasok set feladva = '2001-01-01', user_kod = 1");
    HurolFeladas::Bizonylat_Feladas_Fajlba(5);
    EXPECT_EQ(Db().QueryRows("select azo || ' ' || user_kod || ' ' || (feladva > '2001-01-02') from hurol_feladasok"),
              QStringList{"5 950 true"});
}

TEST_F(Feladas, VoucherWithoutPostableArticlesWritesNothing)
{
    // The only line is an article not marked for posting, so the voucher's own files are left out
    // as well, and no posting record is made.
    HurolFeladas::Bizonylat_Feladas_Fajlba(6);
    EXPECT_TRUE(QDir(FMappa.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Db().QueryValue("select count(*) from hurol_feladasok"), "0");
}

TEST_F(Feladas, FailureIsShownAndRaisedAndTheSeparatorStays)
{
    // A folder below the temporary one that does not exist, so creating the first file fails.
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), FMappa.path() + "/nincs/ilyen");
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    TDialogScript script;
    script.Expect("A feladás nem sikerült! Jegyezze fel a következő hibát, s jelezze a rendszergazdának!", "OK",
                  TDialogScript::Exact);
    // The caller gets the exception in addition to the message: RaisedMessage has a value only if
    // something was raised.
    EXPECT_TRUE(tvxtest::RaisedMessage([] { HurolFeladas::Bizonylat_Feladas_Fajlba(5); }));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The separator is changed for the time of the writing, so it has to be put back on the error
    // path too.
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
    // A failed posting must not look like a completed one, so no record may remain.
    EXPECT_EQ(Db().QueryValue("select count(*) from hurol_feladasok"), "0");
}

// Articles without a number get no file: the hidden ".cik" would be shared
// by every one of them. The message names the article; nothing is written.
TEST_F(Feladas, AnArticleWithoutANumberIsRefusedByItsCode)
{
    // An empty number and one made only of blanks are treated alike.
    Db().Exec("update cikk set cikkszam = '' where kod = 1; update cikk set cikkszam = '  ' where kod = 2");
    for (int kod : {1, 2}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(tvxtest::RaisedMessage([kod] { HurolFeladas::Cikk_Feladas_Fajlba(kod); }),
                  QStringLiteral("A(z) %1 kódú cikknek nincs cikkszáma; a feladási fájlja nem készíthető el.").arg(kod));
    }
    // A file named only .cik begins with a dot and would not be listed without the Hidden flag.
    EXPECT_TRUE(QDir(FMappa.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The rule sits in the function that makes the file names, so it holds for other extensions
    // too.
    EXPECT_TRUE(tvxtest::RaisedMessage([] { HurolFeladas::FeladasFajlNev(QString(), QStringLiteral(".kef")); }));
}

TEST_F(Feladas, FolderCheckWarnsOfAMissingFolder)
{
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), FMappa.path() + "/nincs");
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    TDialogScript script;
    // The message quotes the configured folder in a line of its own. The check only warns: the
    // test expects a dialog and no exception.
    script.Expect("A feladás könyvtár hibás v. nem elérhető!\r\n" + FMappa.path()
                      + "/nincs\r\nHa ennek ellenére folytatja a számla rögzítését, a feladás nem sikerül!",
                  "OK", TDialogScript::Exact);
    HurolFeladas::FeladasKonyvtarEllenorzes();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// /proc is a folder nobody can create a file in, root included; outside
// the 427 family the check says nothing.
TEST_F(Feladas, FolderCheckWarnsOfAFolderThatCannotBeWritten)
{
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), QStringLiteral("/proc"));
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    {
        // Lives until the end of this block, after which the fixture's 427 is in force again. The
        // folder is the same in both halves, so only the installation explains the silence here.
        tvxtest::TInstallationScope masik{1};
        TDialogScript csend;
        HurolFeladas::FeladasKonyvtarEllenorzes();
        EXPECT_TRUE(csend.Ok()) << csend.Report().toStdString();
    }
    TDialogScript script;
    script.Expect("A feladás könyvtár nem írható!\r\n/proc\r\nHa ennek ellenére folytatja a számla rögzítését, a feladás"
                  " nem sikerül!",
                  "OK", TDialogScript::Exact);
    // Collects the log in memory while the check runs. The lines are taken out before the buffer
    // is switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    HurolFeladas::FeladasKonyvtarEllenorzes();
    const QString naplo = TervixNaplo::NaploMemoriaLista().join('\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The folder exists, so the check for a missing folder lets it through; the warning and this
    // log line come from the attempt to write.
    EXPECT_TRUE(naplo.contains("Nem írható feladási könyvtár: /proc")) << naplo.toStdString();
}

TEST_F(Feladas, ErrorMailRecipientHasNoBuiltInAddress)
{
    // Without the option the address is empty, which means no mail later on. A newly written
    // option counts at once, without rereading the folder.
    EXPECT_EQ(HurolFeladas::FeladasHibaEmailCim(), QString());
    GlobalOpcioTabla()->WriteText(QStringLiteral("HUROL.SZAMLA.FELADAS.HIBAEMAIL"), QStringLiteral("rendszer@nyomda.hu"));
    EXPECT_EQ(HurolFeladas::FeladasHibaEmailCim(), QStringLiteral("rendszer@nyomda.hu"));
}

TEST_F(Feladas, MissingJobBagIsFalseWithoutMessage)
{
    // An unknown job bag is an ordinary outcome for the caller: the function returns false, raises
    // nothing and leaves no partial file.
    EXPECT_FALSE(HurolFeladas::Taska_Feladas_Fajlba(QStringLiteral("T-9999")));
    EXPECT_TRUE(QDir(FMappa.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Feladas, InvoiceFilesOfAForintAndAEuroInvoice)
{
    // Invoice 41 covers the domestic case with a rounding line, invoice 42 the foreign one.
    Szamlak();
    HurolFeladas::Szamla_Feladas_Fajlba(41);
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
    // Holds the head of the invoice, and the .szt file its items. Both are named after the
    // invoice's key, not its number, which contains a slash.
    tvxtest::ExpectGolden(G + "41.szf", Tartalom(Fajl("41.szf")));
    tvxtest::ExpectGolden(G + "41.szt", Tartalom(Fajl("41.szt")));
    // The partner and the job bag of the first item are posted with it.
    EXPECT_EQ(QDir(FMappa.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"12.par", "41.szf", "41.szt", "77.tas"}));
    HurolFeladas::Szamla_Feladas_Fajlba(42);
    tvxtest::ExpectGolden(G + "42.szf", Tartalom(Fajl("42.szf")));
    tvxtest::ExpectGolden(G + "42.szt", Tartalom(Fajl("42.szt")));
    // The partner of the second invoice is posted in the same way as that of the first.
    EXPECT_TRUE(QFile::exists(Fajl("13.par")));
    EXPECT_FALSE(Tartalom(Fajl("42.szt")).contains("Kerek")) << "a euro invoice gets no rounding line";
}

TEST_F(Feladas, CurrencyCodeOfTheInvoiceHead)
{
    Szamlak();
    // The function takes an opened invoice, so each invoice is opened before its code is asked
    // for.
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(41));
    // The same forint invoice has two codes: FT for the domestic partner, whose country type is
    // not set, and HUF once the type is 3.
    EXPECT_EQ(HurolFeladas::Szamla_Feladas_Devizakod(&sz), "FT");
    Db().Exec("update partner set orszagtipus = 3 where code = 12");
    // The invoice was not opened again after the update, so the partner's country type is read at
    // the time of the call.
    EXPECT_EQ(HurolFeladas::Szamla_Feladas_Devizakod(&sz), "HUF");
    ASSERT_TRUE(sz.Megnyitas(42));
    // The head stores eur in lower case; the code is posted in capitals.
    EXPECT_EQ(HurolFeladas::Szamla_Feladas_Devizakod(&sz), "EUR");
}

// The item amounts are summed exactly: 0.10 + 0.20 against a head of 0.30
// is no difference, though the floating-point sum is 0.30000000000000004.
TEST_F(Feladas, ExactItemSumsGiveNoRoundingLineFromFloatingPointNoise)
{
    Szamlak();
    Db().Exec("update szamfo set netto = 0.3, afa = 0 where kod = 41; delete from szamal where kod = 41;"
              "insert into szamal (kod, nev, vtsz, db, netto, afa) values (41, 'A', '4911', 1, 0.1, 0),"
              " (41, 'B', '4911', 1, 0.2, 0)");
    HurolFeladas::Szamla_Feladas_Fajlba(41);
    const QByteArray szt = Tartalom(Fajl("41.szt"));
    // The line of headings and two items make three line ends; a rounding line would be the
    // fourth.
    EXPECT_EQ(szt.count("\r\n"), 3) << szt.toStdString();
    EXPECT_FALSE(szt.contains("Kerek"));
    // A forint head that does differ gets the line, numbered after the last item.
    Db().Exec("update szamfo set netto = 0.31 where kod = 41");
    HurolFeladas::Szamla_Feladas_Fajlba(41);
    // The head is now 0.31 against items of 0.30, so the line carries 0.01 net and no VAT. Its
    // number 3 follows the two items, and the codes T01 and 4911 are those of the first item. The
    // escaped bytes are the accented letters in windows-1250.
    EXPECT_TRUE(Tartalom(Fajl("41.szt")).endsWith("\r\n3\tT01\tKerek\xEDt\xE9s\t0\t4911\t1\t\t0.01\t0\t0.01\t0\t1\t\t\r\n"))
        << Tartalom(Fajl("41.szt")).toStdString();
}

// A TAB or line break in the remark or an item name would split the field
// or the line of the file: it is written as a blank.
TEST_F(Feladas, ATabOrLineBreakInAnInvoiceTextBecomesABlank)
{
    Szamlak();
    // The CR LF pair becomes two blanks, one for each character, which is why the expected remark
    // has a double space between its lines.
    Db().Exec("update szamfo set megjegyzes = E'Első sor\r\nmásodik\tsor' where kod = 41;"
              "update szamal set nev = E'Boríték\nC5' where id = 2");
    HurolFeladas::Szamla_Feladas_Fajlba(41);
    // Decoding as Latin-1 maps each byte to one character, so lines and fields can be counted
    // whatever the code page of the text.
    const QStringList fej = QString::fromLatin1(Tartalom(Fajl("41.szf"))).split("\r\n");
    // Two lines ended by CR LF split into three parts: the headings, the invoice and an empty
    // rest.
    ASSERT_EQ(fej.size(), 3);
    EXPECT_EQ(fej[1].split('\t').size(), 20);
    EXPECT_TRUE(Tartalom(Fajl("41.szf")).contains("\tEls\xF5 sor  m\xE1sodik sor\t"));
    EXPECT_TRUE(Tartalom(Fajl("41.szt")).contains("\tBor\xEDt\xE9k C5\t"));
}

// TAB, CR, LF and U+0001 in the texts of the article, partner, job-bag and
// voucher records: every record of every file of the voucher stays on one
// line with its header's fields (the partner record's closing TAB aside),
// TAB and line breaks as blanks, the control character left out; a
// character the code page lacks is logged with its record.
TEST_F(Feladas, ControlCharactersInAnyTextKeepEveryRecordOnOneLine)
{
    // The characters chr(9), chr(13) and chr(10) have to turn into blanks and chr(1) has to
    // vanish. The last one, chr(20013), is a Chinese character without a place in windows-1250: it
    // becomes a question mark and is logged.
    Db().Exec("update cikk set nev = 'Ofszet' || chr(9) || 'papír' || chr(13) || chr(10) || '80 g' || chr(1) || chr(20013)"
              " where kod = 1;"
              "update partner set company = 'Nyomda' || chr(9) || 'Kft.' || chr(10) || 'Győr',"
              " street = 'Fő' || chr(9) || 'út' || chr(10) || '1.' where code = 12;"
              "update taska set cim = 'Őszi' || chr(10) || 'prospektus' where szam = 77;"
              "update bizfo set szallito = 'SZ' || chr(9) || '123' || chr(1) where kod = 5");
    TervixNaplo::NaploPufferbeIs(true, true);
    HurolFeladas::Bizonylat_Feladas_Fajlba(5);
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    const QStringList fajlok = QDir(FMappa.path()).entryList(QDir::Files);
    EXPECT_EQ(fajlok.size(), 6);
    for (const QString& f : fajlok) {
        SCOPED_TRACE(f.toStdString());
        const QByteArray adat = Tartalom(Fajl(f));
        ASSERT_TRUE(adat.endsWith("\r\n"));
        // The final CR LF is cut off first, so the split gives no empty last element.
        const QStringList sorok = QString::fromLatin1(adat.chopped(2)).split(QStringLiteral("\r\n"));
        // Headings and one record in most files. The voucher's line file has three records, for
        // article 1 twice and article 2 once, which makes four lines.
        EXPECT_EQ(sorok.size(), 2 + (f.endsWith(QLatin1String(".kes")) ? 2 : 0));
        // The headings set the number of fields; a TAB let through from a text would give a record
        // one field more.
        const qsizetype mezok = sorok.first().split('\t').size();
        for (QString sor : sorok.mid(1)) {
            // The partner record ends with a TAB that its headings do not have, so it is taken off
            // before counting.
            if (f.endsWith(QLatin1String(".par")) && sor.endsWith('\t'))
                sor.chop(1);
            EXPECT_EQ(sor.split('\t').size(), mezok) << sor.toStdString();
            EXPECT_FALSE(sor.contains(QChar(1)) || sor.contains('\r') || sor.contains('\n'));
        }
    }
    // Shows the three treatments together: the TAB and the CR LF pair became blanks, the control
    // character is gone without a trace, and the Chinese character is a question mark.
    EXPECT_TRUE(Tartalom(Fajl("100001.cik")).contains("\tOfszet pap\xEDr  80 g?\t"));
    EXPECT_TRUE(Tartalom(Fajl("12.par")).contains("\tNyomda Kft. Gy\xF5r\t9021\tGy\xF5r\tF\xF5 \xFAt 1.\t"));
    EXPECT_TRUE(Tartalom(Fajl("77.tas")).contains("\t\xD5szi prospektus\t"));
    EXPECT_TRUE(Tartalom(Fajl("BV0001.kef")).contains("\tSZ 123\t"));
    EXPECT_EQ(naplo.filter(QString::fromUtf8("A(z) \"100001.cik\" feladási fájl 2. sorában a kódlapon nem szereplő "
                                            "karakter \"?\" lett: \"中\". A sor: 100001\tPAP\tOfszet")).size(),
              2) << "the article's two voucher lines write its file twice";
}

// A date not given is an empty field (not 1899-12-30); an invoice without
// items has no first item to take the rounding line's codes from, so it
// gets none whatever its head says.
TEST_F(Feladas, ANullDateIsEmptyAndAnInvoiceWithoutItemsHasNoRoundingLine)
{
    Szamlak();
    Db().Exec("update szamfo set teljesites = null, fizetes = null where kod = 41; delete from szamal where kod = 41");
    HurolFeladas::Szamla_Feladas_Fajlba(41);
    const QStringList fej = QString::fromLatin1(Tartalom(Fajl("41.szf"))).split("\r\n");
    ASSERT_EQ(fej.size(), 3);
    // Six fields from the sixth one on: payment method 1 is written as Kp, and both missing dates
    // leave their fields empty without moving the others.
    EXPECT_EQ(fej[1].split('\t').mid(5, 6), (QStringList{"2020-03-05", "Kp", "", "2020-03-05", "", "FT"}));
    // Only the headings remain, although the head still says 30040 against items of zero.
    EXPECT_EQ(Tartalom(Fajl("41.szt")).count("\r\n"), 1);
}

// Only the 427 family posts invoices; elsewhere nothing is written, logged
// or shown.
TEST_F(Feladas, InvoicePostingRunsOnlyInThe427Family)
{
    Szamlak();
    // 10427 belongs to the family as well; its neighbour 428 does not.
    const struct {
        int Kod;
        bool Ir;
    } esetek[] = {{427, true}, {10427, true}, {1, false}, {428, false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod);
        // Removes the files of the previous case, which would otherwise pass for output of this
        // one.
        for (const QString& f : QDir(FMappa.path()).entryList(QDir::Files))
            QFile::remove(Fajl(f));
        // Replaces the fixture's 427 until the end of this round.
        tvxtest::TInstallationScope nyomda{e.Kod};
        TervixNaplo::NaploPufferbeIs(true, true);
        HurolFeladas::Szamla_Feladas(41);
        const QStringList naplo = TervixNaplo::NaploMemoriaLista();
        TervixNaplo::NaploPufferbeIs(false, true);
        EXPECT_EQ(QFile::exists(Fajl("41.szf")), e.Ir);
        EXPECT_EQ(QFile::exists(Fajl("41.szt")), e.Ir);
        // The closing log line tells a posting that ran through from one that never started.
        EXPECT_EQ(naplo.join('\n').contains("Hurol számla feladás vége."), e.Ir);
    }
}

// A failed invoice posting is logged, mailed to the error recipient and
// shown with the invoice number after the key; it never raises.
TEST_F(Feladas, AFailedInvoicePostingIsLoggedMailedAndShown)
{
    Szamlak();
    GlobalOpcioTabla()->WriteText(QStringLiteral("HUROL.SZAMLA.FELADAS.HIBAEMAIL"), QStringLiteral("hiba@nyomda.hu"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), FMappa.path() + "/nincs");
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    // The key and the number run together in the expected text, with no separator between them.
    // The partner's file is the first to be written, so its name stands in the error although an
    // invoice is posted.
    const QString m = "A számla feladása (kód: 41Szám: 2020/0041) nem sikerült! A hibaüzenet: \r\nCannot create file \""
                      + QDir::toNativeSeparators(FMappa.path() + "/nincs/12.par") + "\". ";
    TDialogScript script;
    // Compared as a part of the text, because the system's own description of the error follows
    // it.
    script.Expect(m, "OK", TDialogScript::Substring);
    TervixNaplo::NaploPufferbeIs(true, true);
    // Unlike the voucher posting, this entry point keeps the exception to itself: the caller sees
    // only the dialog.
    EXPECT_EQ(tvxtest::RaisedMessage([] { HurolFeladas::Szamla_Feladas(41); }), std::nullopt);
    const QString naplo = TervixNaplo::NaploMemoriaLista().join('\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    int i = 0;
    // The steps have to appear in this order. Each search starts where the last hit was, so a line
    // logged too early is not found and fails. After a failure the position stays, and the
    // remaining lines are still checked.
    for (const char* sor : {"Hurol számla feladás kezdete.", "A számla feladása (kód: 41) nem sikerült!",
                            "Számlaszám lekérdezése.", "Számlaszám: 2020/0041", "Címzett: hiba@nyomda.hu", "Küldés.",
                            " - kész."}) {
        const int j = naplo.indexOf(QString::fromUtf8(sor), i);
        EXPECT_GE(j, i) << sor << "\n" << naplo.toStdString();
        i = std::max(i, j);
    }
    EXPECT_FALSE(naplo.contains("Hurol számla feladás vége."));
    // Mailing means a row in mailtosend. Recipient, subject and text are joined, so one comparison
    // covers all three; the text begins with the same message as the dialog.
    const QStringList levelek = Db().QueryRows("select cimzett || '|' || targy || '|' || uzenet from mailtosend");
    ASSERT_EQ(levelek.size(), 1);
    EXPECT_TRUE(levelek[0].startsWith("hiba@nyomda.hu|Számla feladási hiba: 2020/0041|" + m)) << levelek[0].toStdString();
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
}

// An invoice that cannot be opened: the key alone, no number; without a
// recipient nothing is mailed, the message is still shown.
TEST_F(Feladas, AnInvoiceThatCannotBeOpenedIsShownWithoutMail)
{
    TDialogScript script;
    // The number stays empty, because it would have to come from the invoice that cannot be
    // opened. No recipient is set in this test, so the missing mail is the effect of the empty
    // address.
    script.Expect("A számla feladása (kód: 99Szám: ) nem sikerült! A hibaüzenet: \r\n"
                  "A számla (azo: 99) megnyitása nem sikerült!",
                  "OK", TDialogScript::Exact);
    HurolFeladas::Szamla_Feladas(99);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from mailtosend"), "0");
    EXPECT_TRUE(QDir(FMappa.path()).entryList(QDir::Files).isEmpty());
}

// One message per covered line, whatever the number of matching rules;
// article numbers compare as text; the movement condition holds.
TEST_F(Feladas, NewVoucherTriggerSendsOneMessagePerCoveredLine)
{
    // Connects the trigger to the real message sending; the messages are then read back from the
    // uzenet table.
    KommunikacioInit::Initialization();
    // As text, 100001 lies between 100 and 200 and also between 1000 and 1001, so both rules cover
    // article 1; as a number it would fit neither. The third rule covers A4/80 but asks for
    // movement 9, while the voucher has movement 1.
    Db().Exec("insert into esemenyek (kod, esemeny, feltetelvan, feltetel, cikktol, cikkig) values"
              " (1, 32, false, 0, '100', '200'), (2, 32, false, 0, '1000', '1001'), (3, 32, true, 9, 'A', 'Z');"
              "insert into esemenycimzett (kod, tipus, cimzettkod, prioritas) values (1, 3, 7, 1), (2, 3, 7, 1),"
              " (3, 3, 7, 1);"
              "update cikk set x = 70, y = 100, suly = 80, szalirany = 'H', raktar = 12 where kod = 1");
    UjBizonylatTrigger::Uj_Bizonylat_Trigger_Futtatas(5);
    // The lines in the order the voucher query gives them: the two lines
    // of 100001 are told apart by their quantity.
    const QStringList uzenetek = Db().QueryRows("select memo from uzenet order by memo");
    // Article 1 has two lines, and each matches two rules but gives one message. Article 900001
    // lies outside the ranges, and A4/80 fails the movement condition.
    ASSERT_EQ(uzenetek.size(), 2) << uzenetek.join("\n---\n").toStdString();
    // The message is meant for people, so its quantity has the decimal comma, unlike the posting
    // files. Its lines are separated by a CR alone. Sorted as text, 1250,5 comes before 2, which
    // puts this line first.
    EXPECT_TRUE(uzenetek[0].startsWith("Beszerzés\r\r100001-Ofszet papír 80 g\rMéret: 70x100\rSúly: 80\rSzálirány: H\r"
                                       "Mennyiség: 1250,5 ív\rÚj készlet: 12 ív\r\rBizonylat: BV0001\rŐszi szállítás\r"
                                       "O'Brien Nyomda Kft."))
        << uzenetek[0].toStdString();
    EXPECT_TRUE(uzenetek[1].contains("\rMennyiség: 2 ív\r")) << uzenetek[1].toStdString();
    // The movement condition 9 does not match, so A4/80 gets none.
    Db().Exec("update esemenyek set feltetel = 1 where kod = 3; delete from uzenet");
    // All three rules are active now, but voucher 6 has only article 900001, which none of their
    // ranges covers.
    UjBizonylatTrigger::Uj_Bizonylat_Trigger_Futtatas(6);
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "0");
    UjBizonylatTrigger::Uj_Bizonylat_Trigger_Futtatas(5);
    // The two lines of article 1 as before, and now the one of A4/80.
    EXPECT_EQ(Db().QueryValue("select count(*) from uzenet"), "3");
    // The initialization set this hook for the whole program; left in place, later tests would
    // send messages too.
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
}

TEST(TekercsAllapotok, NamesAndUsableStates)
{
    using namespace TekercsAllapotok;
    EXPECT_EQ(HasznalhatoTekercsAllapotok(), "1,5,60,70,72,90,92");
    EXPECT_EQ(TekercsAllapotNev(72), "gépre rakva");
    // An unknown state has an empty name and raises nothing.
    EXPECT_EQ(TekercsAllapotNev(3), QString());
    EXPECT_TRUE(TekercsAllapotHasznalhato(90));
    EXPECT_FALSE(TekercsAllapotHasznalhato(50));
    // 91 lies between the usable states 90 and 92 but is not one itself, so the states are a list
    // and not a range.
    EXPECT_FALSE(TekercsAllapotHasznalhato(91));
    QString u;
    // State 90 is usable by the list above and still gets a message here: the two questions are
    // independent of each other.
    EXPECT_TRUE(TekercsSelejtDontesUzenet(90, u));
    EXPECT_EQ(u, "A tekercs selejtezés miatt döntésre vár, így nem használható!");
    EXPECT_FALSE(TekercsSelejtDontesUzenet(92, u));
    // The text of the previous call was still in the variable, so a negative answer has to clear
    // it.
    EXPECT_TRUE(u.isEmpty());
    TClientDataSet t;
    // Fills a dataset held in memory, so this test needs no database. The table also holds the
    // states that cannot be used, and it is handed over read-only.
    TekercsAllapotokTabla(&t);
    EXPECT_EQ(t.RecordCount(), 11);
    EXPECT_EQ(t.FieldByName("kod")->AsInteger(), 0);
    EXPECT_TRUE(t.ReadOnly());
}

TEST(DodezKodok, QualificationAndPeopleCodes)
{
    using namespace DodezErtekTipusok;
    // The length is checked before the digits: 12 and 1234 are refused for their length, while 1a2
    // has the right length and fails as a number. Leading zeros count as digits, so 007 is good.
    struct TEset {
        const char* Kod;
        bool Jo;
        const char* Hiba;
    } esetek[] = {{"", false, "Üres táska minősítés!"},         {"12", false, "A táska minősítés 3 számjegyű!"},
                  {"1234", false, "A táska minősítés 3 számjegyű!"}, {"1a2", false, "A táska minősítés száma hibás!"},
                  {"007", true, ""},                              {"120", true, ""}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Kod);
        QString h;
        EXPECT_EQ(Taska_Minosites_Ellenorzes(QString::fromUtf8(e.Kod), h), e.Jo);
        // On success the error text has to be empty.
        EXPECT_EQ(h, QString::fromUtf8(e.Hiba));
    }
    // Letters are capitalized and the hyphen is replaced by V; digits stay as they are.
    EXPECT_EQ(DodezMinositesKodTisztitas("ab-1"), "ABV1");
    // The three numbers are padded with zeros to 2, 4 and 4 digits after the U: 03, 0015 and 0120.
    EXPECT_EQ(UTK_Kod(3, 15, 120), "U0300150120");
    EXPECT_TRUE(DodezErtekTipusErvenyes(10));
    EXPECT_FALSE(DodezErtekTipusErvenyes(20));
    // A piece of a select list, with the table name and the alias prefix put in. A null type is
    // read as 0 and, like any other unlisted value, gives a question mark.
    EXPECT_EQ(DodezErtekTipusNevSQL("cikk", "c_"),
              "\r case coalesce(cikk.dodez_ertek_tipus, 0)  when 10 then 'ELSZ'  when 30 then 'ÁTL'  else '?'  end as "
              "c_dodez_ertek_tipus_nev, \r");
}

TEST_F(Feladas, PostingRuleTableIsMadeOnce)
{
    // The three modes cover the possible signs: 2 becomes 1, 3 becomes -1 and 5 becomes 0 in the
    // table that is made.
    Db().Exec("insert into cikkcsoport_mozgas_konyveles (mozgas_kod, cikkcsoport, dodez_mod) values (1, 10, 2), (1, 11, 3),"
              " (1, 12, 5)");
    QString nev;
    // The name goes in empty and comes back as that of the new table, which the query below needs.
    DodezErtekTipusok::DodezKonyvelesiSzabalyTabla(nev);
    ASSERT_FALSE(nev.isEmpty());
    EXPECT_EQ(Conn()->QueryValue("select string_agg(cikkcsoport || ':' || dodez_keszletmod, ',' order by cikkcsoport)"
                                 " from " + nev).toString(),
              "10:1,11:-1,12:0");
    QString ugyanaz = nev;
    // A name that is already filled in is left alone, so a caller can keep one variable and ask
    // again.
    DodezErtekTipusok::DodezKonyvelesiSzabalyTabla(ugyanaz);
    EXPECT_EQ(ugyanaz, nev);
}

}  // namespace

namespace {

// Runs an external program and returns its standard output as UTF-8 text. A missing program is
// reported as a test failure by name. The wait is limited to a minute, and the exit code is not
// looked at: the callers judge the result by the output.
QString Futtat(const char* Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(Program));
    EXPECT_FALSE(exe.isEmpty()) << Program << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A sheet per voucher line (the same article twice gives two), each with
// the article number as a decodable Code 128; two sizes without cikk_z.
TEST_F(Feladas, IdSheetsOfAVoucherCarryADecodableCode128)
{
    // Article 1 has 0 as its third size and should be printed with two, article 2 has 25 and
    // should show all three.
    Db().Exec("update cikk set x = 70, y = 100, cikk_z = 0 where kod = 1; update cikk set x = 21, y = 29.7, cikk_z = 25"
              " where kod = 2");
    TRAzonForm f;
    RAzonForm::Bizonylat_Lapok_Megnyitasa(&f, 5);
    const QString pdf = Fajl("lapok.pdf");
    ASSERT_TRUE(f.Report->ExportToPDF(pdf));
    // One sheet for each of the four voucher lines. The posting flag plays no part here, so
    // article 900001 has a sheet as well.
    EXPECT_EQ(f.Report->PageCount(), 4);
    EXPECT_EQ(tvxtest::PageLayoutFaults(*f.Report).join(u'\n').toStdString(), "");
    // The closing hyphen sends the text to standard output, where Futtat picks it up.
    const QString szoveg = Futtat("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(szoveg.count("RAKTÁRI AZONOSÍTÓ LAP"), 4);
    EXPECT_TRUE(szoveg.contains("70 × 100")) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains("21 × 29,7 × 25")) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains("O'Brien Nyomda Kft."));
    EXPECT_TRUE(szoveg.contains(TervixUtils::CimkeEllenorzoKod("100001")));
    // Turns each page into a picture of its own at 200 dpi, so that the bar codes are read as they
    // would look on paper.
    Futtat("pdftoppm", {"-png", "-r", "200", pdf, Fajl("lap")});
    QStringList kodok;
    for (const QString& png : QDir(FMappa.path()).entryList({"lap-*.png"}, QDir::Files, QDir::Name))
        kodok << Futtat("zbarimg", {"-q", Fajl(png)}).trimmed();
    // The expected list is in text order and not in page order, so the codes are sorted before
    // comparing.
    kodok.sort();
    EXPECT_EQ(kodok, (QStringList{"CODE-128:100001", "CODE-128:100001", "CODE-128:900001", "CODE-128:A4/80"}));
    EXPECT_EQ(TRAzonForm::KeszletSzoveg(f.Cikk), QString());
}

// The engine prints the sheets of a saved purchase voucher through its hook.
TEST_F(Feladas, TheEnginesIdSheetHookPrintsTheSheetsOfTheVoucher)
{
    // Takes the place of the preview window and notes the page count of each call, so the sheets
    // can be counted without a user closing a window.
    class TElonezet : public TQRPreviewInterface {
    public:
        QWidget* Show(TQRPrinter* Printer) override
        {
            ShowModal(Printer);
            return nullptr;
        }
        // Show goes through here as well, so a preview is counted whichever way it is opened.
        void ShowModal(TQRPrinter* Printer) override { Oldalak << (Printer ? Printer->PageCount() : 0); }
        QList<int> Oldalak;
    } elonezet;
    qrpreview::RegisterPreviewInterface(&elonezet);
    // The registry holds a pointer to a local object. The guard is declared after that object and
    // so runs before it is destroyed, also when an assertion ends the test early.
    const auto vege = qScopeGuard([] { qrpreview::RegisterPreviewInterface(nullptr); });
    // Keeps a copy of the hook as it was; the guard below puts it back, so the initialization does
    // not carry over into other tests.
    const std::function<void(int, bool)> mentett = StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc;
    const auto visszaallitas =
        qScopeGuard([mentett] { StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = mentett; });
    StockItemsInit::Initialization();
    ASSERT_TRUE(bool(StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc));
    StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc(5, false);
    // The list has one element per preview: four previews of one page each would give 1, 1, 1, 1
    // and fail.
    EXPECT_EQ(elonezet.Oldalak, QList<int>{4}) << "one preview, a sheet per voucher line";
}

}  // namespace

}  // namespace test_feladas
