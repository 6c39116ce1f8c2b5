// The stock voucher prints exported to PDF and read back with pdftotext:
// prices and values by voucher kind, installation and price right, the
// optional head bands, the package list of batch-level installations with
// its count, the customer-variant summary per unit of measure, and the
// generator's after-save print reaching the general print.

#include "stock/documents/rbizonylat.h"
#include "stock/documents/virelrbizonylat.h"
#include "stock/engine/stockinit.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/tervixquery.h"
#include "tests/support/raised.h"
#include "tests/support/printlayout.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_stock_bizonylatnyomtatas {

namespace {

// Checks prints by what ends up on paper: PdfSzoveg exports a report to a temporary PDF, checks
// its layout and calls Futtat, which runs one poppler tool found on the PATH and returns its
// standard output as text. The voucher cases share rows inserted once by SetUpTestSuite, so a case
// that needs other data adds its own voucher under a new key. Installation, user and price right
// must be set before a form is opened; the fixture puts the rights back in TearDown.
QString Futtat(const char* Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(L(Program));
    EXPECT_FALSE(exe.isEmpty()) << Program << " (poppler-utils) is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The report's text (pdftotext -layout) and, with Fontok, the fonts of the PDF.
QString PdfSzoveg(TQuickRep* r, QString* Fontok = nullptr)
{
    // Deletes itself and the PDF when the function returns, so both tools have to run before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("b.pdf"));
    EXPECT_TRUE(r->ExportToPDF(pdf));
    // No text clipped, run over another or past the paper.
    EXPECT_EQ(tvxtest::PageLayoutFaults(*r).join(u'\n').toStdString(), "");
    if (Fontok)
        *Fontok = Futtat("pdffonts", {pdf});
    // With -layout the cells of a row stay on one text line, which the summary patterns further
    // down depend on. The final "-" sends the text to standard output, where Futtat reads it.
    return Futtat("pdftotext", {L("-layout"), pdf, L("-")});
}

// The layout check itself, on hand-built pages: what it must report and
// what it must let pass (boxes that touch, short texts in wide boxes whose
// letters stay apart).
TEST(NyomtatasiDobozok, TheCheckReportsClippedOverlappingAndOffPaperTexts)
{
    const TQRFontSpec f;
    const int bal = Qt::AlignLeft | Qt::AlignTop;
    const int jobb = Qt::AlignRight | Qt::AlignTop;
    // An empty Vart means the page must pass. Side by side, the first box ends at 10 + 80 = 90,
    // just where the second begins. In the overprint row the first box starts at 290 and its text
    // runs on past 330, where the other text starts. In the last row the box is wide enough for
    // its word but starts at 560 on a page 595 wide.
    struct TEset {
        const char* Nev;
        QList<std::tuple<QRectF, QString, int>> Szovegek;
        QStringList Vart;
    } esetek[] = {
        {"side by side", {{QRectF(10, 10, 80, 20), L("Mennyiség"), bal}, {QRectF(90, 10, 80, 20), L("Érték"), bal}}, {}},
        {"wide boxes, letters apart",
         {{QRectF(10, 10, 300, 20), L("Bal"), bal}, {QRectF(10, 10, 300, 20), L("Jobb"), jobb}},
         {}},
        {"clipped", {{QRectF(10, 10, 20, 20), L("4+0+1× lakk"), bal}},
         {L("page 1: \"4+0+1× lakk\" is wider than its box")}},
        {"run over",
         {{QRectF(290, 40, 200, 20), L("4+0+1× lakk"), bal}, {QRectF(330, 40, 100, 20), L("250g Karton"), bal}},
         {L("page 1: \"4+0+1× lakk\" overprints \"250g Karton\"")}},
        {"past the edge", {{QRectF(560, 10, 100, 20), L("Összesen"), bal}},
         {L("page 1: \"Összesen\" runs past the paper")}},
    };
    for (const TEset& e : esetek) {
        // The page is measured in the same units as the boxes, 595 wide and 842 high.
        TQRPageImage lap(QSizeF(595, 842));
        for (const auto& [r, t, igazitas] : e.Szovegek)
            lap.AddText(r, t, f, igazitas);
        QStringList hibak = tvxtest::PageFaults(lap);
        // The places and widths in the lines depend on the font's metrics.
        for (QString& h : hibak)
            h.remove(QRegularExpression(L(" \\([^)]*\\)")));
        EXPECT_EQ(hibak, e.Vart) << e.Nev;
    }
}

class BizonylatNyomtatas : public tvxtest::BusinessSuite {
protected:
    // The default for the class. Cases that need another installation open a scope of their own
    // inside the test, which ends before this one.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // A copy of the rights taken before the test changes the list in place through the same
    // accessor.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    // The base class goes first because it prepares the database that Db() uses here. The rows are
    // inserted once for the whole suite, not for each test.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Voucher 1 is a purchase of 1000 x 12.5 = 12 500 and 10 x 3 = 30, together 12 530.
        // Voucher 2 is a sale of 2 x 7.25 = 14.50 with no partner, job bag or cost place. The
        // three packages, 400 + 300 + 300, all belong to the first purchase line. The line ids are
        // given by hand, so the sequence is moved on to 100; otherwise later inserts without an id
        // would collide with them.
        Db().Exec(L(
            "insert into felhasznalo (kod, nev) values (42, 'Teszt Elek');"
            "insert into partner (code, company) values (3, 'Papír Kft.');"
            "insert into taska (szam, taskaszam, cim) values (5, 'T-5', 'Plakát');"
            "insert into ktghely (kod, nev) values (8, 'Nyomda');"
            "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, partner) values"
            " (11, 'Beszerzés', 1, true, 'B', true), (12, 'Eladás', -1, false, 'E', false);"
            "insert into cikk (kod, cikkszam, nev, x, y, suly, me, raktar) values"
            " (501, 'C-1', 'Ofszet', 700, 1000, 80, 'ív', 50), (502, 'C-2', 'Karton', 500, 700, 250, 'ív', 7),"
            " (503, 'K-1', 'Festék', 0, 0, 0, 'kg', 3);"
            "insert into bizfo (kod, szam, mozgas, userkod, partner, taska, ktghely, datum, megjegyzes, szallito) values"
            " (1, 'B0001', 11, 42, 3, 5, 8, '2026-12-01', 'Beérkezés', 'SZ-77'),"
            " (2, 'E0001', 12, 42, null, null, null, '2026-12-02', '', null);"
            "insert into bizal (id, kod, cikk, mennyiseg, ertek) values"
            " (1, 1, 501, 1000, 12.5), (2, 1, 502, 10, 3), (3, 2, 501, 2, 7.25);"
            "select setval('bizal_id_seq', 100);"
            "insert into cikk_csomag (kod, cikk_kod, csomag_azonosito, kulso_azo, mennyiseg) values"
            " (71, 501, 'CS-71', 'EAN-1', 400), (72, 501, 'CS-72', 'EAN-2', 300), (73, 501, 'CS-73', '', 300);"
            "insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg) values (1, 71, 400), (1, 72, 300), (1, 73, 300)"));
    }
    // Runs after a failed assertion too, so changed rights do not reach the next test.
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FJogok; }

    // The form owns the report and has to live until the text has been read, so both steps happen
    // in here. Callers get only the text.
    static QString Nyomat(int Kod)
    {
        TRBizonylatForm f;
        f.Megnyitas(Kod);
        return PdfSzoveg(f.Report);
    }
};

TEST_F(BizonylatNyomtatas, PurchaseShowsValuesAndTotalSalesOnlyUnitPrices)
{
    const QString b = Nyomat(1);
    for (const char* s : {"Beszerzés", "Száma:", "B0001", "Kelt:", "2026.12.01.", "Kiállította:", "Teszt Elek",
                          "Táskaszám:", "T-5", "Papír Kft.", "8 Nyomda", "SZ-77", "Beérkezés", "C-1-Ofszet",
                          "700 x 1000", "1 000 ív", "12,5", "12 500,00", "30,00", "Összesen:", "12 530,00",
                          "UTALVÁNYOZTA", "KIADTA", "ÁTVETTE", "Egységár", "Érték"})
        EXPECT_TRUE(b.contains(L(s))) << s << "\n" << b.toStdString();
    // Voucher 1 does have packages in the database, so it is the installation that keeps the list
    // off the print.
    EXPECT_FALSE(b.contains(L("Csomagok"))) << "no package list without batch-level stock";

    const QString e = Nyomat(2);
    EXPECT_TRUE(e.contains(L("7,25"))) << e.toStdString();
    EXPECT_TRUE(e.contains(L("Egységár")));
    // The head bands without data must vanish with their captions, and the value column with its
    // heading, not just the figures.
    for (const char* s : {"14,50", "Összesen:", "Érték", "Táskaszám:", "Partner:", "Szállítólevél száma:"})
        EXPECT_FALSE(e.contains(L(s))) << s << "\n" << e.toStdString();
}

TEST_F(BizonylatNyomtatas, RollLabelUserWithoutPriceRightSeesNoPrices)
{
    tvxtest::TInstallationScope tekercses(431);
    // An empty list takes away the price right; the same voucher shows its prices in the test
    // above.
    TervixJogok::FelhasznaloJogai() = {};
    const QString b = Nyomat(1);
    // Shows that the voucher was really printed; on an empty text the absence checks below would
    // pass for nothing.
    EXPECT_TRUE(b.contains(L("C-1-Ofszet"))) << b.toStdString();
    for (const char* s : {"12,5", "12 500,00", "Összesen:", "Egységár", "Érték"})
        EXPECT_FALSE(b.contains(L(s))) << s << "\n" << b.toStdString();
    // With the price right the roll-label print shows values also on a sale.
    TervixJogok::FelhasznaloJogai() = {31};
    // On installation 100 the same sale prints only its unit price; here 2 x 7.25 = 14.50 and the
    // total appear as well.
    const QString e = Nyomat(2);
    EXPECT_TRUE(e.contains(L("7,25")) && e.contains(L("14,50")) && e.contains(L("Összesen:"))) << e.toStdString();
}

TEST_F(BizonylatNyomtatas, PackageHeaderCountsPackagesNotLines)
{
    tvxtest::TInstallationScope sarzs(375);
    const QString b = Nyomat(1);
    // The voucher has two lines but three packages, all on the first line, so a count of lines
    // would give 2.
    EXPECT_TRUE(b.contains(L("Csomagok (3 db):"))) << b.toStdString();
    EXPECT_EQ(b.count(L("Csomagok (")), 1);
    for (const char* s : {"CS-71", "EAN-1", "CS-72", "CS-73", "Külső azonosító"})
        EXPECT_TRUE(b.contains(L(s))) << s;
}

// Customer variant: each unit of measure lists its articles, then its
// total in bold italic.
TEST_F(BizonylatNyomtatas, CustomerVariantSummaryPerUnitOfMeasure)
{
    // Article 501 is on two units, 100 + 50 = 150 in 2 pieces, and 502 on one with 20, so the
    // sheets total 170 in 3 pieces. The 2.5 kg of 503 form a group of their own that must not be
    // added to them. The line ids come from the sequence.
    Db().Exec(L("insert into egyseg_lokacio (kod, nev) values (4, 'Polc A');"
                "insert into bizfo (kod, szam, mozgas, userkod, partner, datum) values (9, 'B0009', 11, 42, 3, '2026-12-03');"
                "insert into bizal (kod, cikk, mennyiseg, ertek, egyseg_kod, lokacio_kod, sorsz_tol, sorsz_ig) values"
                " (9, 501, 100, 1, 61, 4, 1, 100), (9, 501, 50, 1, 62, 4, 101, 150), (9, 502, 20, 1, 63, 4, null, null),"
                " (9, 503, 2.5, 1, 64, 4, null, null)"));
    TVirelRBizonylatForm f;
    f.Megnyitas(9);
    QString fontok;
    const QString t = PdfSzoveg(f.Report, &fontok);
    EXPECT_EQ(f.Report->ReportTitle, L("Bizonylat - B0009"));
    for (const char* s : {"Beszerzés", "B0009", "Partner:", "Papír Kft.", "[61]", "Polc A", "101", "150",
                          "Összesítés:", "Csomagszám"})
        EXPECT_TRUE(t.contains(L(s))) << s << "\n" << t.toStdString();
    // T-5 exists in the database but belongs to voucher 1.
    EXPECT_FALSE(t.contains(L("T-5"))) << "no job bag on the voucher";
    EXPECT_EQ(t.count(L("Összesítés:")), 1);
    // The summary: units in the database's order, each unit's articles before its total.
    const bool kgElobb = Db().QueryValue(L("select min(me) from (values ('kg'), ('ív')) v(me)")) == L("kg");
    // indexOf gives -1 for a pattern that is not found. Since c1 and k1 must be above 0 and the
    // others must follow them in order, the check below also proves that all five rows are there.
    const int c1 = t.indexOf(QRegularExpression(L("C-1\\s+Ofszet\\s+150 ív\\s+2 db")));
    const int c2 = t.indexOf(QRegularExpression(L("C-2\\s+Karton\\s+20 ív\\s+1 db")));
    const int iv = t.indexOf(QRegularExpression(L("Összesen\\s+170 ív\\s+3 db")));
    const int k1 = t.indexOf(QRegularExpression(L("K-1\\s+Festék\\s+2,5 kg\\s+1 db")));
    const int kg = t.indexOf(QRegularExpression(L("Összesen\\s+2,5 kg\\s+1 db")));
    EXPECT_TRUE(c1 > 0 && c1 < c2 && c2 < iv && k1 > 0 && k1 < kg) << t.toStdString();
    // The collation of the database decides whether kg or ív sorts first, so the expected order is
    // asked from it and not fixed. If kg comes first, its total stands before the first ív
    // article.
    EXPECT_EQ(kg < c1, kgElobb);
    // The text output carries no styles; the bold italic of the totals shows only in the font
    // names listed by pdffonts.
    EXPECT_TRUE(fontok.contains(L("BoldOblique"))) << fontok.toStdString();
}

// One article per page, by article number; the code list is read as codes
// only, never as SQL.
TEST_F(BizonylatNyomtatas, ArticleIdListOfACodeList)
{
    // The query is declared before the report that reads from it, so it is destroyed after the
    // report.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    // The codes are given as 503, 501 on purpose: C-1 (501) must still be printed before K-1
    // (503), which shows the sorting by article number.
    TervixKeszletRutinok::Cikk_Azonosito_Lista_Lekerdezes(L("503, 501"), q.get());
    std::unique_ptr<TQuickRep> r(TervixKeszletRutinok::Cikk_Azonosito_Lista_Report(q.get(), nullptr));
    const QString t = PdfSzoveg(r.get());
    EXPECT_EQ(r->PageCount(), 2);
    EXPECT_TRUE(t.indexOf(L("C-1")) >= 0 && t.indexOf(L("C-1")) < t.indexOf(L("K-1"))) << t.toStdString();
    for (const char* s : {"Cikkszám:", "Név:", "Régi cikkszám:", "Festék"})
        EXPECT_TRUE(t.contains(L(s))) << s;
    // The brackets and words make the list invalid as codes, so it is refused before the query is
    // used, and the message repeats the text as given.
    EXPECT_EQ(tvxtest::RaisedMessage([&] {
                  TervixKeszletRutinok::Cikk_Azonosito_Lista_Lekerdezes(L("501) or (true"), q.get());
              }),
              L("Érvénytelen cikk kód lista: 501) or (true"));
}

// The generator's after-save print goes to the general print through the
// hook the stock library assigns.
TEST_F(BizonylatNyomtatas, InitializationAssignsTheVoucherPrint)
{
    // The hook is static and shared by the whole process, so its value is kept and put back at the
    // end.
    const auto regi = TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc;
    // Cleared first, so that a hook left by an earlier start cannot pass for one assigned by
    // Initialization.
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = nullptr;
    StockInit::Initialization();
    ASSERT_TRUE(bool(TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc));
    using TCel = void (*)(int, bool);
    // target returns a pointer only if the hook holds exactly this function pointer type; a lambda
    // wrapped around the print would give nullptr. It points into the hook itself, so it has to be
    // read before the old value is put back.
    const TCel* cel = TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc.target<TCel>();
    ASSERT_NE(cel, nullptr);
    EXPECT_EQ(*cel, &RBizonylat::Keszlet_Bizonylat_Nyomtatas);
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = regi;
}

}  // namespace

}  // namespace test_stock_bizonylatnyomtatas
