// The cash-desk voucher of a cash invoice: the forint's cash rounding to 5
// with its rounding line, the receipt number drawn in the voucher's own
// transaction (a failure at any statement takes no number and writes
// nothing), distinct gapless numbers under several client processes, and
// the invoice save's queued step asking for it.
#include "invoicing/accounting/penztarbizonylat.h"

#include "invoicing/accounting/accountinginit.h"
#include "invoicing/accounting/penztarnyomtatas.h"
#include "platform/report/quickrep.h"
#include "tests/support/printlayout.h"
#include "tests/support/golden.h"
#include "ui/tervixqrprevform.h"
#include "framework/tervixutils.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/accounting/fizetesfixture.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/childtest.h"
#include "tests/support/globalscopes.h"
#include "platform/core/utf8.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace test_penztarbizonylat {

namespace {

// The program's preview window for the vouchers' previews.
struct TElonezet {
    // The preview window is set up and torn down with this object's lifetime, so a test that opens
    // previews declares it first, and the teardown also runs when an assertion leaves the test
    // early.
    TElonezet() { TervixQRPrevForm::Initialization(); }
    ~TElonezet() { TervixQRPrevForm::Finalization(); }
};

class Penztarbizonylat : public fizetesteszt::FizetesSuite {
protected:
    // Folds a voucher into one line of text, the head before the colon and its lines after it, so
    // a single comparison covers both tables. Lines are ordered by id, which makes their sequence
    // part of what is compared. The join is an inner one: a head without lines gives no row at
    // all.
    static QString Bizonylat(int Kod)
    {
        return Ertek(QStringLiteral("select p.szam || ' ' || p.be || ' ' || p.ertek || ' ' || p.partner || ' ' || p.cegkod"
                                    " || ': ' || string_agg(a.ertek || ' ' || a.szoveg, ' | ' order by a.id) from penztar p"
                                    " join penztaral a on a.kod = p.kod where p.kod = %1 group by p.kod")
                         .arg(Kod));
    }
};

TEST(PenztarKerekites, WholeForintsThenTheNearestFive)
{
    struct TEset {
        const char* Osszeg;
        qint64 Egesz, Kerekites;
    };
    // Rounding has two steps, first to whole forints and then to a multiple of five, and the
    // second works on the result of the first. 12342.5 becomes 12343, which needs +2 to reach
    // 12345. Halves move away from zero on both sides: -12.5 becomes -13, and -2 takes it to -15.
    // The correction is signed, so -11 needs +1 to reach -10.
    for (const TEset& e : {TEset{"12344", 12344, 1}, TEset{"12342", 12342, -2}, TEset{"12340", 12340, 0},
                           TEset{"12344.6", 12345, 0}, TEset{"12343.49", 12344, 1}, TEset{"12342.5", 12343, 2},
                           TEset{"-13", -13, -2}, TEset{"-11", -11, 1}, TEset{"-12.5", -13, -2}, TEset{"0", 0, 0}}) {
        SCOPED_TRACE(e.Osszeg);
        const qint64 egesz = SzTaska::PenztarEgeszre(tvxtest::Bcd(e.Osszeg));
        EXPECT_EQ(egesz, e.Egesz);
        EXPECT_EQ(SzTaska::KeszpenzKerekites(egesz), e.Kerekites);
        // Checks the rule itself, apart from the table's expected values: whole amount plus
        // correction must be payable in fives. A zero remainder has no sign in C++, so the same
        // test serves negative amounts.
        EXPECT_EQ((egesz + SzTaska::KeszpenzKerekites(egesz)) % 5, 0);
    }
}

// The head holds the rounded amount, line 1 the whole amount with the
// invoice's number, line 2 the rounding when there is one; receipts and
// payments count on their own counters.
TEST_F(Penztarbizonylat, TheVoucherHoldsTheRoundedAmountAndItsRoundingLine)
{
    std::vector<int> nyomtatva;
    // Stands in for printing and records the keys it is handed, so the test can show that each
    // voucher is passed on once and in order of creation. The flag is expected to be true for the
    // payment voucher too; the direction is not carried by it.
    SzTaska::PenztarBizonylatNyomtatasProc = [&](int Kod, bool Nyugta) {
        EXPECT_TRUE(Nyugta);
        nyomtatva.push_back(Kod);
    };
    const int a = SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("21/0001"), 5, QString(), Now(), tvxtest::Bcd("12344"));
    const int b = SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("21/0002"), 6, QStringLiteral("A-7"), Now(),
                                                     tvxtest::Bcd("12340"));
    const int c = SzTaska::PenztarbizonylatSzamlabol(0, QStringLiteral("21/0003"), 5, QString(), Now(), tvxtest::Bcd("-13"));
    // The hook captures a local vector by reference, so it has to be removed before this test
    // returns.
    SzTaska::PenztarBizonylatNyomtatasProc = nullptr;
    EXPECT_EQ(Bizonylat(a), L("B0001 1 12345 5 1: 12344 21/0001 sz. készpénzes számla | 1 Kerekítés"));
    EXPECT_EQ(Bizonylat(b), L("B0002 1 12340 6 1: 12340 21/0002 sz. készpénzes számla, sorszám: A-7"));
    EXPECT_EQ(Bizonylat(c), L("K0001 0 -15 5 1: -13 21/0003 sz. készpénzes számla | -2 Kerekítés"));
    EXPECT_EQ(nyomtatva, (std::vector<int>{a, b, c}));
    // The counters hold the next number to give out, not the last one used: two receipts leave 3
    // and one payment leaves 2.
    EXPECT_EQ(Ertek("select be || ' ' || ki from szadm"), "3 2");
}

// A failure at any statement leaves every table as it was: no counter
// advanced, no head without its lines.
TEST_F(Penztarbizonylat, AFailureAtEveryStatementTakesNoNumberAndWritesNothing)
{
    // The lower bound on the returned count keeps the test from passing when hardly any statement
    // was put to the trial.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("21/0001"), 5, QString(), Now(), tvxtest::Bcd("12344"));
        return true;
    });
    EXPECT_GT(n, 4);
    // One voucher survives the whole series of attempts. A head left by a failed attempt would
    // show up as a second number in the list, and a number used up by one would make the survivor
    // later than B0001.
    EXPECT_EQ(Ertek("select string_agg(szam, ',') from penztar"), "B0001");
    // The two lines are 12344 and its rounding of 1; more would mean lines left behind by a failed
    // attempt.
    EXPECT_EQ(Ertek("select count(*) from penztaral"), "2");
}

// The saved cash invoice's queued step asks and, on yes, writes the
// receipt of its gross; on no it writes nothing and the step is done.
TEST_F(Penztarbizonylat, TheSavedCashInvoiceAsksForItsReceipt)
{
    TElonezet elonezet;
    AccountingInit::Initialization();
    const int igen = Kimeno(5, "HUF", "1", 1);
    const int nem = Kimeno(6, "HUF", "1", 1);
    {
        // The order of the script is the order of the work. Yes for the first invoice leads to the
        // voucher's preview and then the receipt question; no for the second leads to neither, so
        // nothing follows its question.
        TDialogScript script;
        script.Expect(L("Készít a számlához bevételi bizonylatot?"), L("Igen"));
        script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) { return mrOk; });
        script.Expect(L("Nyomtat nyugtát?"), L("Nem"), TDialogScript::Exact);
        script.Expect(L("Készít a számlához bevételi bizonylatot?"), L("Nem"));
        TervixSzamlaMentes::UtomunkaFeldolgozas();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The step handlers and the print hook belong to the process, not to the fixture, so they are
    // taken out here to keep them from acting in later tests.
    for (const QString& t : TervixSzamlaMentes::UtomunkaTipusok)
        TervixSzamlaMentes::Regisztral(t, nullptr);
    SzTaska::PenztarBizonylatNyomtatasProc = nullptr;
    EXPECT_EQ(Ertek("select string_agg(p.szam || ' ' || p.partner || ' ' || p.ertek, ',') from penztar p"), "B0001 5 13750");
    // Answering no also completes the step: both invoices must have a finished row, although just
    // one of them has a voucher. Otherwise the question would remain queued.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamla_utomunka where tipus = 'PENZTAR' and kesz is not null"
                                   " and szamfo_kod in (%1, %2)")
                        .arg(igen)
                        .arg(nem)),
              "2");
}

// The text of a printout as pdftotext lays it out.
QString PdfSzoveg(const QByteArray& Pdf)
{
    QTemporaryDir d;
    const QString fajl = d.filePath(QStringLiteral("nyomtatvany.pdf"));
    QFile f(fajl);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Pdf);
    // Closing flushes the bytes to disk before another process opens the file by its path.
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fajl, QStringLiteral("-")});
    // False here means that pdftotext could not be started or did not finish within 30 seconds.
    // The failure is recorded and the function still returns whatever text arrived.
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The voucher prints its direction's title and partner label, the date
// with the month's name, its lines, the total in words and the signature
// boxes; the partner's company name wins over its short name.
TEST_F(Penztarbizonylat, TheVoucherPrintsAsTheGoldenTexts)
{
    TervixCommonTools::Nyomda.nev = L("Tervix Nyomda Kft.");
    TervixCommonTools::Nyomda.Cim1 = L("6720 Szeged");
    TervixCommonTools::Nyomda.Cim2 = L("Kárász utca 5.");
    Db().Exec("update partner set ceg = 'Vevő Kereskedelmi Kft.' where code = 5");
    // Fixed dates are used instead of Now() because the date is printed and the golden text must
    // not change from day to day.
    const int be = SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("21/0001"), 5, QString(),
                                                      EncodeDate(2021, 3, 1), tvxtest::Bcd("12344"));
    const int ki = SzTaska::PenztarbizonylatSzamlabol(0, QStringLiteral("21/0002"), 6, QString(),
                                                      EncodeDate(2021, 3, 2), tvxtest::Bcd("-1500"));
    Db().Exec(QStringLiteral("update penztar set melleklet = '1 db számla', alairo = 'Kovács Anna' where kod = %1").arg(be));
    // One form prints both vouchers in turn, so the second golden text also shows that nothing of
    // the first, such as its attachment and signer, stays on the page.
    TRPenztarForm r;
    ASSERT_TRUE(r.Megnyitas(be));
    tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/accounting/golden/penztarbevetel.txt"),
                          PdfSzoveg(r.Report->ExportToPDFBytes()).toUtf8());
    EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
    ASSERT_TRUE(r.Megnyitas(ki));
    tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/accounting/golden/penztarkiadas.txt"),
                          PdfSzoveg(r.Report->ExportToPDFBytes()).toUtf8());
    EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
    // A key without a voucher is reported by the return value, not by an exception.
    EXPECT_FALSE(r.Megnyitas(ki + 100));
}

// Both directions with the longest texts a voucher gets: a company of
// several words, a long address, an amount whose words make one long word,
// a long attachment and signer.
TEST_F(Penztarbizonylat, TheVoucherPrintsLongTextsWhole)
{
    const auto regi = TervixCommonTools::Nyomda;
    TervixCommonTools::Nyomda.nev = L("Dél-alföldi Nyomdaipari és Csomagolóanyag-gyártó Kft.");
    TervixCommonTools::Nyomda.Cim1 = L("6800 Hódmezővásárhely");
    TervixCommonTools::Nyomda.Cim2 = L("Szent István tér 12. II. emelet 4.");
    // Without a where clause the long name reaches the partners of both vouchers, 5 and 6.
    Db().Exec("update partner set ceg = 'Vevő Kereskedelmi, Szolgáltató és Logisztikai Korlátolt Felelősségű Társaság'");
    // Both amounts also need a rounding line: 987654321 gets -1 and becomes 987654320, while
    // -777777777 gets +2 and becomes -777777775.
    const int be = SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("2026/004512"), 5, QString(),
                                                      EncodeDate(2026, 12, 30), tvxtest::Bcd("987654321"));
    const int ki = SzTaska::PenztarbizonylatSzamlabol(0, QStringLiteral("2026/004513"), 6, QString(),
                                                      EncodeDate(2026, 9, 30), tvxtest::Bcd("-777777777"));
    Db().Exec(QStringLiteral("update penztar set melleklet = '3 db számla, 2 db szállítólevél, 1 db teljesítésigazolás',"
                             " alairo = 'Kovács-Szentgyörgyi Annamária' where kod in (%1, %2)").arg(be).arg(ki));
    TRPenztarForm r;
    for (const int kod : {be, ki}) {
        SCOPED_TRACE(kod);
        ASSERT_TRUE(r.Megnyitas(kod));
        QTemporaryDir d;
        EXPECT_EQ(tvxtest::ReportLayoutFaults(r.Report, d.filePath(QStringLiteral("p.pdf"))).join(u'\n').toStdString(), "");
    }
    TervixCommonTools::Nyomda = regi;
}

// The preview comes first; a receipt of money then asks and prints as
// "Nyugta", a payment voucher never asks, an unknown key only says so.
TEST_F(Penztarbizonylat, AReceiptOfMoneyPrintsAsAReceiptOnYes)
{
    TElonezet elonezet;
    const int be = SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("21/0001"), 5, QString(), Now(), tvxtest::Bcd("100"));
    const int ki = SzTaska::PenztarbizonylatSzamlabol(0, QStringLiteral("21/0002"), 5, QString(), Now(), tvxtest::Bcd("-100"));
    {
        TDialogScript script;
        // The payment voucher is sent with the receipt flag set, yet the script holds just its
        // preview and no receipt question. The unknown key that follows is larger than both
        // existing ones and gets a message without a preview.
        script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) { return mrOk; });
        PenztarNyomtatas::PenztarBizonylatNyomtatas(ki, true);
        script.Expect(L("Ismeretlen pénztárbizonylat!"), L("OK"), TDialogScript::Exact);
        PenztarNyomtatas::PenztarBizonylatNyomtatas(ki + be + 100, true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    TRPenztarForm* r = PenztarNyomtatas::PenztarNyomtatvany();
    ASSERT_TRUE(r);
    QTemporaryDir d;
    // This is the form the print call itself uses, so naming an output file here sends the printed
    // receipt to disk, where its text can be read back. The name is cleared at the end because the
    // form outlives the test.
    r->Report->PrinterSettings.OutputFileName = d.filePath(QStringLiteral("nyugta.pdf"));
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) { return mrOk; });
        script.Expect(L("Nyomtat nyugtát?"), L("Igen"), TDialogScript::Exact);
        PenztarNyomtatas::PenztarBizonylatNyomtatas(be, true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    QFile nyugta(r->Report->PrinterSettings.OutputFileName);
    ASSERT_TRUE(nyugta.open(QIODevice::ReadOnly));
    const QString szoveg = PdfSzoveg(nyugta.readAll());
    EXPECT_TRUE(szoveg.contains(QStringLiteral("Nyugta"))) << szoveg.toStdString();
    EXPECT_FALSE(szoveg.contains(L("BEVÉTELI")));
    // The form showed the payment voucher earlier; the amount in words ties the printed pages to
    // the voucher just requested.
    EXPECT_TRUE(szoveg.contains(L("azaz ") + TervixUtils::SzamBetuvel(100) + L(" Ft"))) << "this voucher's pages";
    EXPECT_FALSE(r->Nyugta) << "the receipt flag is cleared after printing";
    r->Report->PrinterSettings.OutputFileName.clear();
}

// Parent and child share these two constants: the child loops over the second, and the parent
// derives its expected totals from their product, 4 * 8 = 32.
constexpr int PenztarGyerekek = 4;
constexpr int GyerekBizonylatai = 8;

// The body of one client process. The DISABLED_ prefix keeps it out of ordinary runs, since it
// needs the database name and client index that the parent test puts in the environment.
TEST(PenztarGyerek, DISABLED_Bizonylatok)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value("TVX_PT_DB"));
    conn.SetApplicationName(QStringLiteral("tervix cash desk child"));
    conn.Connect();
    // The connection is declared before this scope and so is destroyed after it; the global
    // connection never points at a dead object.
    tvxtest::TGlobalConnectionScope scope(&conn);
    tvxtest::TInstallationScope ny{375};
    // Each child works under a user number of its own, 900 to 903.
    tvxtest::TUserScope user{900 + env.value("TVX_PT_N").toInt()};
    SzData::Felejt();
    for (int i = 0; i < GyerekBizonylatai; ++i) {
        // An exception is turned into a recorded failure, so the remaining vouchers are still
        // attempted and the parent sees the child fail with the message in its output.
        try {
            SzTaska::PenztarbizonylatSzamlabol(1, QStringLiteral("21/%1").arg(i), 5, QString(), Now(), tvxtest::Bcd("101"));
        } catch (const Exception& e) {
            ADD_FAILURE() << "voucher " << i << ": " << e.Message().toStdString();
        }
    }
}

TEST_F(Penztarbizonylat, ConcurrentClientsGetDistinctGaplessVoucherNumbers)
{
    std::vector<std::unique_ptr<tvxtest::TChildTest>> gyerekek;
    // The children are all started before the first one is waited for; waiting inside this loop
    // would run them one after another and nothing would compete for the counter.
    for (int n = 0; n < PenztarGyerekek; ++n) {
        gyerekek.push_back(std::make_unique<tvxtest::TChildTest>(QStringLiteral("PenztarGyerek.DISABLED_Bizonylatok")));
        gyerekek.back()->Env("TVX_PT_DB", Db().Name()).Env("TVX_PT_N", QString::number(n));
        gyerekek.back()->Start();
    }
    for (auto& g : gyerekek) {
        const tvxtest::TChildResult r = g->Wait();
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    const int n = PenztarGyerekek * GyerekBizonylatai;
    // Count, minimum and maximum together prove there are no gaps: 32 distinct numbers from B0001
    // to B0032 leave none out. The zero padding to four digits lets the text order of min and max
    // agree with the numeric order.
    EXPECT_EQ(Ertek("select count(distinct szam) || ' ' || min(szam) || ' ' || max(szam) from penztar"),
              QStringLiteral("%1 B0001 B%2").arg(n).arg(n, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(Ertek("select be from szadm"), QString::number(n + 1));
    // Each head must equal the sum of its own lines, here 101 and a rounding of -1 for a head of
    // 100. Lines attached to another client's voucher would break the sums.
    EXPECT_EQ(Ertek("select count(*) from penztar p where ertek <> (select sum(ertek) from penztaral a where a.kod = p.kod)"),
              "0");
}

}  // namespace

}  // namespace test_penztarbizonylat
