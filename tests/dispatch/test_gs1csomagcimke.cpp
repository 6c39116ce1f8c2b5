// GS1 package labels: the GTIN-14 of a checked EAN-13, the batch, the
// element strings with their FNC1 marks, the packages of a series with and
// without serials, the dialog's package and page figures, the refusals, and
// the series kept once per job bag on the test server (a second refused,
// a failure at every statement leaving nothing).

#include "dispatch/labels/gs1csomagcimke.h"
#include "dispatch/labels/gs1csomagcimkeform.h"
#include "dispatch/labels/rrgs1cimke.h"

#include "tests/stock/keszletinvariansok.h"

#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/printlayout.h"
#include "tests/support/zxingkodok.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_gs1csomagcimke {

namespace {

using namespace GS1CsomagCimke;

// A valid EAN-13 (check digit 6).
const char* const Ean = "5990001234564";

// A valid serial-numbered series for job bag 500, which the tests then spoil or extend one field
// at a time. Prefix, serial length and imposition keep the defaults of TSorozat; the page numbers
// expected below show that imposition is on by default.
TSorozat Sorozat(int Tol, int Ig, int Csomagban)
{
    TSorozat s;
    s.Taska = 500;
    s.Taskaszam = QStringLiteral("1507");
    s.CsomagEan = QLatin1String(Ean);
    s.Sorszamozott = true;
    s.Tol = Tol;
    s.Ig = Ig;
    s.CsomagbanDb = Csomagban;
    return s;
}

// Each package as "number count kind first-last page".
QStringList Osszegzes(const QList<TCsomag>& Cs)
{
    // An unset serial prints as "-", so a package without serials reads "---": two missing ends
    // and the dash between them.
    QStringList out;
    for (const TCsomag& c : Cs)
        out << QStringLiteral("%1 %2 %3 %4-%5 %6")
                   .arg(c.csomagszam)
                   .arg(c.csomagban_db)
                   .arg(c.egyedi_cimke)
                   .arg(c.sorszamtol ? QString::number(*c.sorszamtol) : QStringLiteral("-"))
                   .arg(c.sorszamig ? QString::number(*c.sorszamig) : QStringLiteral("-"))
                   .arg(c.lapszam);
    return out;
}

TEST(GS1Szovegek, GtinOfACheckedEanBatchAndTheElementStrings)
{
    // The check digit of Ean is 4: weighting the first twelve digits 1 and 3 in turn gives 23 + 63
    // = 86, and 4 more reach 90. The GTIN-14 is the same number with a 0 in front, which leaves
    // the check digit unchanged.
    EXPECT_EQ(RRGS1Cimke::GTIN14(QLatin1String(Ean)), QStringLiteral("05990001234564"));
    // Twelve digits, a wrong check digit, a letter among the digits and fourteen digits: each
    // gives an empty text, not an exception, so a caller has to test for it.
    for (const char* rossz : {"599000123456", "5990001234567", "59900012A4566", "59900012345640"})
        EXPECT_EQ(RRGS1Cimke::GTIN14(QLatin1String(rossz)), QString()) << rossz;
    // The 7 stands in the twelfth place, which weighs 3: 21 needs 9 to reach 30. Weighting from
    // the wrong end would give 3 instead.
    EXPECT_EQ(RRGS1Cimke::EAN13Ellenorzo(QStringLiteral("000000000007")), 9);
    // The batch is the job bag number filled up to seven digits. A longer number is kept whole,
    // and one with a slash gives an empty text, since it is not a number.
    EXPECT_EQ(RRGS1Cimke::Tetel(QStringLiteral("1507")), QStringLiteral("0001507"));
    EXPECT_EQ(RRGS1Cimke::Tetel(QStringLiteral("12345678")), QStringLiteral("12345678"));
    EXPECT_EQ(RRGS1Cimke::Tetel(QStringLiteral("26/1507")), QString());

    const QString e = RRGS1Cimke::GS1Elemek(QStringLiteral("05990001234564"), QStringLiteral("0001507"),
                                            QStringLiteral("A0101"), QStringLiteral("A0101"), 1);
    // The ^ stands for FNC1, which ends an element of variable length when another follows. (01)
    // has a fixed 14 digits and needs none; (30) comes last and needs none.
    EXPECT_EQ(e, QStringLiteral("(01)05990001234564(10)0001507^(21)A0101^(250)A0101^(30)1"));
    // The barcode data loses the brackets but keeps the marks. The readable line does the
    // opposite: it keeps the brackets, adds spaces and drops the marks.
    EXPECT_EQ(RRGS1Cimke::GS1VonalkodAdat(e), QStringLiteral("0105990001234564100001507^21A0101^250A0101^301"));
    EXPECT_EQ(RRGS1Cimke::GS1OlvashatoSor(e), QStringLiteral("(01) 05990001234564 (10) 0001507 (21) A0101 (250) A0101 (30) 1"));
    // This one starts from the raw EAN and the job bag number and converts both itself; its result
    // has no FNC1 marks.
    EXPECT_EQ(RRGS1Cimke::GS1Szoveg(QLatin1String(Ean), QStringLiteral("1507"), QStringLiteral("A1"), 0, QStringLiteral("A9")),
              QStringLiteral("(01)05990001234564(10)0001507(21)A1(250)A9"));
}

TEST(GS1Sorozat, PackagesOfTheRangeDealtOverThePages)
{
    // Package k of the first case holds serials 10k-9 to 10k, and the packages alternate between
    // pages 1 and 2. N marks a full package and B a short one: serial 7 alone in a package meant
    // for ten is B. Package numbers get as many digits as the total, so "01/10" but "1/1".
    struct {
        const char* Nev;
        TSorozat S;
        QStringList Vart;
    } esetek[] = {
        {"1-100 in tens", Sorozat(1, 100, 10),
         {"01/10 10 N 1-10 1", "02/10 10 N 11-20 2", "03/10 10 N 21-30 1", "04/10 10 N 31-40 2", "05/10 10 N 41-50 1",
          "06/10 10 N 51-60 2", "07/10 10 N 61-70 1", "08/10 10 N 71-80 2", "09/10 10 N 81-90 1", "10/10 10 N 91-100 2"}},
        {"one serial", Sorozat(7, 7, 10), {"1/1 1 B 7-7 1"}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(Osszegzes(Generalas(e.S)), e.Vart);
    }
    // 1-101: the eleventh package holds 101 alone, short, with (30) 1.
    const QList<TCsomag> cs = Generalas(Sorozat(1, 101, 10));
    ASSERT_EQ(cs.size(), 11);
    EXPECT_EQ(Osszegzes({cs.last()}), QStringList({"11/11 1 B 101-101 1"}));
    EXPECT_EQ(Elemek(cs.last(), 0), QStringLiteral("(01)05990001234564(10)0001507^(21)101^(250)101^(30)1"));
    // The second argument is the serial length: 4 turns 1 and 10 into 0001 and 0010, while 0 above
    // leaves 101 as it is. A full package has no (30) element.
    EXPECT_EQ(Elemek(cs.first(), 4), QStringLiteral("(01)05990001234564(10)0001507^(21)0001^(250)0010"));
    // 1001-2000 in hundreds: ten packages, without imposition on no page.
    TSorozat s = Sorozat(1001, 2000, 100);
    // Without imposition a package has no page of its own and carries 0.
    s.Kiloves = false;
    const QList<TCsomag> szaz = Generalas(s);
    ASSERT_EQ(szaz.size(), 10);
    EXPECT_EQ(Osszegzes({szaz.first(), szaz.last()}), QStringList({"01/10 100 N 1001-1100 0", "10/10 100 N 1901-2000 0"}));
    // The dialog's figures for 1-100 in tens.
    EXPECT_EQ(CsomagszamKijelzes(CsomagokSzama(Sorozat(1, 100, 10))), QStringLiteral("001/010"));
    // Ten labels would fit on one sheet, but imposition deals them over two.
    EXPECT_EQ(Lapok(10, true), 2);
    EXPECT_EQ(Lapok(10, false), 1);
}

TEST(GS1Sorozat, CopiesWithoutSerials)
{
    TSorozat s = Sorozat(0, 0, 10);
    s.Sorszamozott = false;
    // 25 copies in tens make 10, 10 and 5. Without serials there is nothing to deal out, so all
    // three packages are on page 1, and their element strings leave out (21) and (250). The short
    // last package alone states its count, as (30)5.
    s.OsszesPld = 25;
    const QList<TCsomag> cs = Generalas(s);
    EXPECT_EQ(Osszegzes(cs), QStringList({"1/3 10 N --- 1", "2/3 10 N --- 1", "3/3 5 B --- 1"}));
    EXPECT_EQ(Elemek(cs[0], 0), QStringLiteral("(01)05990001234564(10)0001507"));
    EXPECT_EQ(Elemek(cs[2], 0), QStringLiteral("(01)05990001234564(10)0001507^(30)5"));
}

TEST(GS1Sorozat, BadInputIsRefused)
{
    // Each refused case spoils a valid series in one respect, through a lambda called on the spot,
    // so the message can be traced to that one fault. The valid case shows that an empty text
    // means accepted.
    struct {
        const char* Nev;
        TSorozat S;
        const char* Uzenet;
    } esetek[] = {
        {"12-digit EAN", [] { auto s = Sorozat(1, 10, 1); s.CsomagEan = QStringLiteral("599000123456"); return s; }(),
         "A csomag EAN-kód hibás: 13 számjegy kell, érvényes ellenőrző számjeggyel!"},
        {"wrong check digit", [] { auto s = Sorozat(1, 10, 1); s.CsomagEan = QStringLiteral("5990001234567"); return s; }(),
         "A csomag EAN-kód hibás: 13 számjegy kell, érvényes ellenőrző számjeggyel!"},
        {"job bag not a number", [] { auto s = Sorozat(1, 10, 1); s.Taskaszam = QStringLiteral("26/15"); return s; }(),
         "A táskaszám nem szám, nem lehet a GS1 tételszám!"},
        {"first above last", Sorozat(11, 10, 1), "A sorszámtól érték nem lehet nagyob a sorszámig értéknél!"},
        {"empty package", Sorozat(1, 10, 0), "A Példányszám (csomagban) nem lehet 1-nél kisebb!"},
        {"no copies", [] { auto s = Sorozat(0, 0, 10); s.Sorszamozott = false; return s; }(),
         "Az Összes példány nem lehet 1-nél kisebb!"},
        {"valid", Sorozat(1, 10, 1), ""},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(Ellenorzes(e.S), L(e.Uzenet));
    }
}

// The symbols zbar reads on the first page, sorted, one line each.
QStringList Kodok(const QString& Pdf, const QString& Elotag)
{
    // Page 1 is drawn at 600 dpi into Elotag-1.png, and that picture is then read by zbarimg. The
    // name ends in "-1" as long as the document has fewer than ten pages, because pdftoppm fills
    // the number up to the width of the page count. The picture is left in place for later use.
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), Pdf, Elotag});
    // A tool that is missing or too slow gives an empty list, which the callers' comparisons
    // report as a difference.
    if (!p.waitForFinished(60000))
        return {};
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), Elotag + QStringLiteral("-1.png")});
    if (!p.waitForFinished(60000))
        return {};
    // the group separators between a symbol's elements left out
    QStringList sorok = QString::fromUtf8(p.readAllStandardOutput()).remove(QChar(0x1d)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The order in which symbols are found on the page is not part of the check, so the expected
    // lists are sorted as well.
    sorok.sort();
    return sorok;
}

class GS1Mentes : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The labels go first and the job bag after them; then one job bag is made whose number,
        // 1507, can serve as a batch.
        Db().Exec(L("delete from selund_cimke; delete from taska;"
                    "insert into taska (szam, taskaszam, cim) values (500, '1507', 'Naptár')"));
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
};

TEST_F(GS1Mentes, TheSeriesIsKeptOnceInOneStatement)
{
    // Serials 1-101 in tens make eleven rows. The query puts the count, the first and last
    // package, the batch and the saving user into one line; the coalesce keeps a null serial from
    // making the whole text null. The batch is stored filled up, as 0001507, and the user is the
    // fixture's 42.
    Mentes(500, Generalas(Sorozat(1, 101, 10)));
    EXPECT_EQ(E(L("select count(*) || ' ' || string_agg(csomagszam || ':' || coalesce(sorszamtol, 0) || '-' ||"
                  " coalesce(sorszamig, 0) || egyedi_cimke, ' ' order by kod) filter (where csomagszam in ('01/11', '11/11'))"
                  " || ' ' || min(taskaszam) || ' ' || min(x_ins_user) from selund_cimke")),
              L("11 01/11:1-10N 11/11:101-101B 0001507 42"));
    try {
        Mentes(500, Generalas(Sorozat(1, 10, 10)));
        // Reached only if the second save went through; without it the test would pass when no
        // exception is thrown.
        ADD_FAILURE() << "a second series was kept";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("Ehhez a táskához már készültek csomagcimkék, nem generálhat újakat!"));
    }
    // The refused save must neither add rows nor replace the first series.
    EXPECT_EQ(E(L("select count(*) from selund_cimke")), L("11"));
}

TEST_F(GS1Mentes, AFailureAtEveryStatementKeepsNothing)
{
    const QList<TCsomag> cs = Generalas(Sorozat(1, 30, 10));
    // The helper gets the save as a function so that it can run it with a failure at one statement
    // after another. Rows left behind by a failed run would show up below, because a job bag that
    // already has labels is refused.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        Mentes(500, cs);
        return true;
    });
    EXPECT_GE(n, 3);
    // 30 serials in tens are three packages, so the table holds one complete series and no remains
    // of a failed attempt.
    EXPECT_EQ(E(L("select count(*) from selund_cimke")), L("3"));
}

TEST_F(GS1Mentes, TheDialogShowsTheSeriesAndRefusesBadInput)
{
    // These columns are what the dialog starts from. The prefix is stored in lower case and shown
    // as "A"; serial length 4 turns 1 and 100 into A0001 and A0100 in the GS1 line, which covers
    // the whole range and not one package.
    Db().Exec(L("update taska set sorszamjel = 'a', ean2 = '5990001234564', sorszamdb = 1, sorszamhossz = 4,"
                " ean2_db = 10, sorszamtol = 1, sorszamig = 100, cikkszam = 'JT-50' where szam = 500"));
    TfrmCimkeSorszamtartomany f;
    f.Betoltes(500);
    EXPECT_EQ(f.eGtin->Text(), QStringLiteral("05990001234564"));
    EXPECT_EQ(f.eElotag->Text(), QStringLiteral("A"));
    EXPECT_TRUE(f.cbSorszamozott->isChecked());
    EXPECT_EQ(f.eCsomagszam->text(), QStringLiteral("001/010"));
    EXPECT_EQ(f.eLapok->text(), QStringLiteral("2 lap (A4)"));
    EXPECT_EQ(f.eGS1->text(), QStringLiteral("(01)05990001234564(10)0001507(21)A0001(250)A0100"));
    // The figures follow the fields at once: the same ten packages go from two sheets to one.
    f.cbKiloves->setChecked(false);
    EXPECT_EQ(f.eLapok->text(), QStringLiteral("1 lap (A4)"));
    // The first serial is now above the last, 100. The count falls to 000/000 without a message,
    // which comes when OK is clicked.
    f.eTol->SetValue(101);
    EXPECT_EQ(f.eCsomagszam->text(), QStringLiteral("000/000"));
    TDialogScript d;
    d.Expect(L("A sorszámtól érték nem lehet nagyob a sorszámig értéknél!"), L("OK"));
    f.btnRendbenClick();
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    // A refused series must not close the dialog as accepted, or the caller would go on with it.
    EXPECT_NE(f.ModalResult(), mrOk);
}

TEST_F(GS1Mentes, TheLabelsPrintTheirTextsAndTheEanOfFullPackagesOnly)
{
    const QList<TCsomag> cs = Generalas(Sorozat(1, 101, 10));
    // Eleven packages give ten full labels and a short one, holding serial 101 alone. The serial
    // length is 0, so the labels show 1 - 10 and not 0001 - 0010.
    std::unique_ptr<TClientDataSet> sorok(
        GS1CsomagCimkeForm::CimkeSorok(nullptr, cs, L("Jegytömb"), QStringLiteral("JT-50"), 0, true));
    TfrmTervixCsomagCimke r;
    r.Init(sorok.get(), true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gs1.pdf"));
    ASSERT_TRUE(r.Report->ExportToPDF(pdf));
    // Two pages of imposition: page 1 holds the odd packages, page 2 the even ones.
    EXPECT_EQ(r.Report->PageCount(), 2);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString elso = QString::fromUtf8(p.readAllStandardOutput());
    // All of these are looked for on the first page, where packages 1, 3, 5, 7, 9 and 11 are;
    // "02/11" must be missing because it belongs to page 2.
    for (const char* s : {"(01) 05990001234564 (10) 0001507 (21) 101 (250) 101 (30) 1", "Csomagszám: 11/11",
                          "Sorszám: 1 - 10", "GTIN: 05990001234564", "Darabszám: 1", "(91) 11/11", "Jegytömb"})
        EXPECT_TRUE(elso.contains(L(s))) << s << " in " << elso.toStdString();
    EXPECT_FALSE(elso.contains(QStringLiteral("02/11")));
    // zbar reads the stacked symbols whose data fit one row of 12 characters
    // (not the last one's, two rows), the (91) symbols and the EAN-13.
    EXPECT_EQ(Kodok(pdf, dir.filePath(QStringLiteral("gs1"))),
              QStringList({"DataBar-Exp:010599000123456410000150721125010",
                           "DataBar-Exp:0105990001234564100001507212125030",
                           "DataBar-Exp:0105990001234564100001507214125050",
                           "DataBar-Exp:0105990001234564100001507216125070",
                           "DataBar-Exp:0105990001234564100001507218125090", "DataBar-Exp:9101/11",
                           "DataBar-Exp:9103/11", "DataBar-Exp:9105/11", "DataBar-Exp:9107/11", "DataBar-Exp:9109/11",
                           "DataBar-Exp:9111/11", "EAN-13:5990001234564"}));
    // The stacked symbols with their element strings, (30) on the short
    // last package only; the (91) symbols beside them.
    QStringList gs1;
    // The odd packages of page 1: k = 3 gives serials 21 to 30 and "03/11". The eleventh does not
    // fit the formula, since it ends at 101 and not at 110, and is added after the loop.
    for (int k = 1; k < 11; k += 2)
        gs1 << QStringLiteral("DataBarExpanded:(01)05990001234564(10)0001507(21)%1(250)%2").arg(10 * k - 9).arg(10 * k)
            << QStringLiteral("DataBarExpanded:(91)%1/11").arg(k, 2, 10, QLatin1Char('0'));
    gs1 << QStringLiteral("DataBarExpanded:(01)05990001234564(10)0001507(21)101(250)101(30)1")
        << QStringLiteral("DataBarExpanded:(91)11/11");
    gs1.sort();
    // Reads the picture that Kodok drew above, so that call has to come first.
    QStringList olvasott = tvxtest::ZXingKodok(dir.filePath(QStringLiteral("gs1-1.png")),
                                               QStringLiteral("DataBarExpanded"), 2, 4);
    olvasott.sort();
    EXPECT_EQ(olvasott, gs1);
    // Every text whole (the serial line's 11 points in a row as tall), and
    // the stacked symbol with 12 characters a row fills its 74 x 22 mm frame.
    EXPECT_EQ(tvxtest::PageLayoutFaults(*r.Report).join(u'\n').toStdString(), "");
    EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join(u'\n').toStdString(), "");
    tvxtest::SavePrintPictures(pdf, QStringLiteral("gs1cimke"));
    const TQRPageImage& lap = r.Report->QRPrinter()->GetPage(1);
    const double mm = MMToQRPixels(1);
    int halmozott = 0;
    QList<int> sorszamok;
    for (const TQRPageImage::TSymbol& jel : lap.Symbols()) {
        // The width tells the symbols apart: the stacked ones fill a 74 mm frame and the others
        // stay below 50 mm.
        if (jel.Box.width() < 50 * mm)
            continue;   // the EAN-13 and the (91) symbols
        ++halmozott;
        EXPECT_NEAR(jel.Box.width(), 74 * mm, 0.5 * mm);
        EXPECT_NEAR(jel.Box.height(), 22 * mm, 0.5 * mm);
        // its rows: the bands of bars taller than a separator
        QList<double> sorok;
        // A bar is a filled rectangle inside the symbol's box. Bars of one row share their top
        // edge, so the number of different rounded tops is the number of rows; the 2 mm limit
        // leaves out the low separators between rows.
        for (const TQRPageOp& op : lap.Ops())
            if (op.Kind == TQRPageOp::opRect && jel.Box.contains(op.Rect) && op.Rect.height() > 2 * mm
                && !sorok.contains(std::round(op.Rect.top())))
                sorok << std::round(op.Rect.top());
        sorszamok << int(sorok.size());
    }
    EXPECT_EQ(halmozott, 6) << "one stacked symbol a label";
    std::sort(sorszamok.begin(), sorszamok.end());
    // Five full packages need one row. The eleventh also carries (30)1 and longer serials, which
    // takes it to a second row.
    EXPECT_EQ(sorszamok, QList<int>({1, 1, 1, 1, 1, 2})) << "12 characters a row";
    // The EAN-13 stands on its side, read bottom to top.
    tvxtest::TPdfElonezet nezo;
    tvxtest::TPdfFutas futas;
    futas.Pdf = pdf;
    // Only the file name is filled in, and the reader adds the direction to the symbol's text.
    EXPECT_TRUE(nezo.VonalkodokIrannyal(futas, 1).contains(L("EAN-13:5990001234564:LEFT")));
    // A short package alone: its label has no EAN-13.
    std::unique_ptr<TClientDataSet> rovid(
        GS1CsomagCimkeForm::CimkeSorok(nullptr, Generalas(Sorozat(7, 7, 10)), L("Jegytömb"), QString(), 0, true));
    TfrmTervixCsomagCimke r2;
    r2.Init(rovid.get(), true);
    const QString pdf2 = dir.filePath(QStringLiteral("rovid.pdf"));
    ASSERT_TRUE(r2.Report->ExportToPDF(pdf2));
    // One short package: its stacked symbol ends in 301, the (30) element with count 1, and its
    // number is "1/1". The missing EAN-13 line is the point of the check.
    EXPECT_EQ(Kodok(pdf2, dir.filePath(QStringLiteral("rovid"))),
              QStringList({"DataBar-Exp:01059900012345641000015072172507301", "DataBar-Exp:911/1"}));
}

// A long job title and article number, a serial prefix and the widest
// serials and package numbers a series gets: every text whole.
TEST_F(GS1Mentes, LongTitlesAndSerialsPrintWhole)
{
    // One serial per package over 99999001-99999999 makes 999 packages, so the package numbers
    // have three digits on both sides.
    TSorozat s = Sorozat(99999001, 99999999, 1);
    s.Elotag = QStringLiteral("SOR-A");
    s.SorszamHossz = 8;
    const QList<TCsomag> cs = Generalas(s);
    // Twelve of the 999 packages are enough to fill labels on both pages of the imposition. The
    // serial length is passed here on its own, as 8, matching the one in the series.
    std::unique_ptr<TClientDataSet> sorok(GS1CsomagCimkeForm::CimkeSorok(
        nullptr, cs.mid(0, 12), L("Jegytömb, 50 lapos, sorszámozott, perforált, A5, kétpéldányos, fűzött"),
        QStringLiteral("JT-50-2026-SORSZAMOZOTT-A5-2P"), 8, true));
    TfrmTervixCsomagCimke r;
    r.Init(sorok.get(), true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gs1.pdf"));
    EXPECT_EQ(tvxtest::ReportLayoutFaults(r.Report, pdf).join(u'\n').toStdString(), "");
}

}  // namespace

}  // namespace test_gs1csomagcimke
