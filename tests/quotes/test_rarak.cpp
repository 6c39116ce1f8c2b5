// The price list of a quote's versions through the program's preview, read
// back as text: the header from the quote, one block per version in the
// versions' order, and the offered price with its unit.
#include "quotes/rarak.h"

#include "costing/engine/gyekdata_munkacalc.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/printlayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include "platform/core/utf8.h"

namespace test_rarak {

namespace {

// The preview the program registers, here keeping the pages as text.
class TSzovegElonezet : public TQRPreviewInterface {
public:
    // Both ways of opening a preview end in ShowModal, so a report is recorded and checked the
    // same way whichever one it uses. There is no window to hand back, hence the null.
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override
    {
        ++Hivasok;
        // The text is kept in a member because the pages belong to the printer; the test reads
        // Szoveg after the print call has returned.
        Szoveg = qrexport::PlainText(p->Pages());
        // Every text of the sheet prints whole, on the pages and read back
        // by words.
        EXPECT_EQ(tvxtest::PageLayoutFaults(p->Pages()).join(QLatin1Char('\n')).toStdString(), "");
        // The directory and the PDF in it are deleted when this call ends, so writing the file and
        // reading it back both have to happen here.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("arlista.pdf"));
        EXPECT_TRUE(qrexport::ExportToPDF(p->Pages(), pdf));
        EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join(QLatin1Char('\n')).toStdString(), "");
        Oldalak = p->PageCount();
    }
    QString Szoveg;
    // GoogleTest builds a new fixture object for each test, so both counters start from 0 in each
    // test.
    int Hivasok = 0, Oldalak = 0;
};

class Arlista : public tvxtest::BusinessSuite {
protected:
    // As a member this scope is in force from before SetUp until after TearDown, so the report is
    // built and printed entirely inside it.
    tvxtest::TInstallationScope FNyomda{300};
    TSzovegElonezet FElonezet;

    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The rows are inserted once and shared by both tests, after the base class has made the
        // database ready. The versions go in as 9103, 9101, 9102, so a list that merely followed
        // insertion order would fail the order check. They also differ in currency and unit: EUR
        // with no unit, Ft with pld, Ft with db.
        Db().Exec(L("insert into partner (code, company) values (501, 'Nyomda Megrendelő Kft.');"
                    "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
                    "insert into ajanlat (szam, partner, userkod, cim, tel, fax, kelt) values "
                    "(7101, 501, 950, 'Katalógus', '+36 1 111 2222', '+36 1 333 4444', '2026-12-01 10:00');"
                    "insert into munka (kod, ajanlat, taska, verzio, cim, pld, meretx, merety, oldal, kottipus, suly, "
                    "nyomas, anyag, alvall, fedezet, afedezet, fedalv, kitotal, dev, kime, memo) values "
                    "(9103, 7101, -1, 2, 'Harmadik', 3000, 210, 297, '32', 3, 0.25, 30000, 20000, 0, 10, 20, 0, "
                    "56000, 'Ft', 'db', 'belső megjegyzés'), "
                    "(9101, 7101, -1, 0, 'Alap verzió', 1000, 148, 210, '16', 1, 0.1, 10000, 5000, 2000, 10, 20, 5, "
                    "18000, 'EUR', null, null), "
                    "(9102, 7101, -1, 1, 'Második', 2000, 148, 210, '16', 1, 0.1, 15000, 8000, 0, 10, 20, 0, "
                    "26000, 'Ft', 'pld', null);"));
    }
    // Only the address is registered; the fixture keeps ownership of the preview.
    void SetUp() override { qrpreview::RegisterPreviewInterface(&FElonezet); }
    // TearDown runs before the fixture's members are destroyed, so the registration never outlives
    // FElonezet.
    void TearDown() override { qrpreview::RegisterPreviewInterface(nullptr); }
};

TEST_F(Arlista, HeaderFromTheQuoteAndOneBlockPerVersionInTheVersionsOrder)
{
    std::unique_ptr<TTervixQuery> ajanlat(CreateTervixQuery(nullptr, L("select * from ajanlat where szam=7101")));
    ajanlat->Open();
    // the editor's versions: ordered by kod, with the costing module's fields
    std::unique_ptr<TTervixQuery> munka(
        CreateTervixQuery(nullptr, L("select * from munka where ajanlat=7101 order by kod"), true, L("kod")));
    // The extra columns and fields are added while the query is still closed; Open follows with
    // the full set. The same query is passed for both arguments.
    GyekDataModule::AddMunkaOszlopokEsMezok(munka.get(), munka.get());
    munka->Open();
    RArak::ArakListaNyomtatas(ajanlat.get(), munka.get());
    ASSERT_EQ(FElonezet.Hivasok, 1);
    const QString t = FElonezet.Szoveg;
    // The values can be traced to the inserted rows: "148 × 210 mm" is meretx and merety of 9101
    // and 9102, "16 oldal" is their oldal, "7101. Katalógus" joins szam and cim, and "Ft/pld"
    // joins dev and kime of 9102.
    for (const char* s : {"Megrendelő:", "Nyomda Megrendelő Kft.", "Telefon:", "+36 1 111 2222", "Fax:",
                          "+36 1 333 4444", "Kelt:", "Kalkulálta:", "Teszt Elek", "Munkacím:", "7101. Katalógus",
                          "Példányszám:", "Vágott méret:", "148 × 210 mm", "Terjedelem:", "16 oldal", "Kötészet:",
                          "Súly:", "Művelet:", "Anyag:", "Alvállalkozó:", "Összesen:", "Eng./felár:",
                          "Kiajánlott ár:", "Ft/db", "Ft/pld", "belső megjegyzés", "1. oldal"})
        EXPECT_TRUE(t.contains(L(s))) << s << "\n" << t.toStdString();
    // The caption is printed once in each block, so three of them mean three versions.
    EXPECT_EQ(t.count(L("Munkacím:")), 3);
    // The number after the slash is verzio, not kod. indexOf gives -1 for a missing text, so the
    // first position must be at least 0 and the other two strictly greater, which proves that all
    // three were found.
    const int alap = t.indexOf(L("/ 0.   Alap verzió")), masodik = t.indexOf(L("/ 1.   Második")),
              harmadik = t.indexOf(L("/ 2.   Harmadik"));
    EXPECT_TRUE(alap >= 0 && alap < masodik && masodik < harmadik) << t.toStdString();
    EXPECT_TRUE(t.contains(L("EUR/"))) << "a version without unit: its currency, \"/\" and nothing";
    EXPECT_FALSE(t.contains(L("EUR/db")));
    // the printout for a person to look at
    TRArakReport r;
    // A second report is filled directly from the two open queries and exported without going
    // through the preview.
    r.Beallitas(ajanlat.get(), munka.get());
    // mkpath creates missing parent directories too and succeeds when the directory is already
    // there.
    QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
    EXPECT_TRUE(r.Report->ExportToPDF(QStringLiteral(TVX_GALLERY_DIR "/TRArakReport.pdf")));
}

// An offered euro unit price is listed with the decimals it was stored with.
TEST_F(Arlista, AnOfferedEuroUnitPriceKeepsItsDecimals)
{
    // 0.415 is chosen because rounding to two decimals would give 0,42, the text that the last
    // check excludes.
    Db().Exec(L("update munka set kitotal=0.415, kime='db' where kod=9101"));
    std::unique_ptr<TTervixQuery> ajanlat(CreateTervixQuery(nullptr, L("select * from ajanlat where szam=7101")));
    ajanlat->Open();
    std::unique_ptr<TTervixQuery> munka(
        CreateTervixQuery(nullptr, L("select * from munka where kod=9101"), true, L("kod")));
    GyekDataModule::AddMunkaOszlopokEsMezok(munka.get(), munka.get());
    munka->Open();
    RArak::ArakListaNyomtatas(ajanlat.get(), munka.get());
    // The shared row gets back the price and the null unit it was inserted with, since the other
    // test expects "EUR/" without a unit. The printed text is already held in Szoveg, so this does
    // not affect the checks below.
    Db().Exec(L("update munka set kitotal=18000, kime=null where kod=9101"));
    EXPECT_TRUE(FElonezet.Szoveg.contains(L("0,415"))) << FElonezet.Szoveg.toStdString();
    EXPECT_FALSE(FElonezet.Szoveg.contains(L("0,42"))) << FElonezet.Szoveg.toStdString();
}

}  // namespace

}  // namespace test_rarak
