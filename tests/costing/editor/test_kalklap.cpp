// The costing sheets: their texts and figures as tables of worked numbers,
// and on the test server a costed job's sheet written to PDF (read back
// with pdftotext) and to a spreadsheet (read back with openpyxl), a kit's
// composite sheet, the short sheet of the installation-1 family and the
// material summary's query.

#include "costing/editor/kalklap.h"
#include "costing/editor/kalklapszovegek.h"
#include "costing/editor/tolvenkkalklap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/techobjektum.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/printlayout.h"
#include "tests/support/szovegelonezet.h"
#include "ui/guidatamodule.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_kalklap {

namespace {

using TervixCommonTools::Nyomda;
using namespace KalkLapSzoveg;

// Returns the standard output followed by the error output, so a script's error message ends up in
// the text that the failing expectation prints. A program that cannot be started also takes the
// "<timeout>" way, since the wait fails for it too.
QString Futtat(const QString& Program, const QStringList& Args)
{
    QProcess p;
    p.start(Program, Args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

QString PdfSzoveg(const QString& Fajl)
{
    // The layout option keeps columns on their printed line, which the tests need to find a label
    // together with its figure. The last dash sends the text to standard output, with a form feed
    // at each page end that the kit test counts.
    return Futtat(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Fajl, QStringLiteral("-")});
}

// Runs of blanks as one, for texts laid out in columns.
QString Tomor(QString s) { return s.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }

// ---- texts and figures

TEST(KalkLapSzovegek, CostLineSuffixesPerPieceAndFooter)
{
    // A count above 1 per piece is added to the name and the quantity is divided by it: 1000 / 4 =
    // 250 and 1000 / 3 = 333,33. Counts of 1 and 0 add nothing, so 0 never becomes a divisor.
    struct Case { double perdb, menny; const char* nev; const char* utotag; };
    const Case cases[] = {{4, 1000, "Nyomás (4)", " (250)"}, {1, 1000, "Nyomás", ""}, {0, 1000, "Nyomás", ""},
                          {3, 1000, "Nyomás (3)", " (333,33)"}, {2, 5000000, "Nyomás (2)", " (2 500 000)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perdb);
        EXPECT_EQ(KtgNev(QStringLiteral("Nyomás"), c.perdb), QString::fromUtf8(c.nev));
        EXPECT_EQ(PerDbMennyiseg(c.menny, c.perdb), QString::fromUtf8(c.utotag));
    }
    // 12345 / 1000 = 12.345 is shown as 12,35. A quantity of 0.5 gives a dash in place of a price.
    EXPECT_EQ(DbAr(12345, 1000), QStringLiteral("12,35"));
    EXPECT_EQ(DbAr(12345, 0.5), QStringLiteral("-"));
    EXPECT_EQ(Lablec(2, QString(), 1234, 3), QStringLiteral("2. oldal (1234/3)"));
    EXPECT_EQ(Lablec(1, QStringLiteral("T-17"), 1234, 3), QStringLiteral("1. oldal (T-17)")) << "the job bag wins";
    EXPECT_EQ(Lablec(3, QString(), -1, 0), QStringLiteral("3. oldal"));
    // The star marks a margin that differs from the partner's own, and only when the flag says
    // there is one to compare with: 25 against 20 gets it, 20 against 20 does not, and neither
    // does 25 with the flag off.
    EXPECT_EQ(Margo(QStringLiteral("25,00"), 25, true, 20), QStringLiteral("25,00*"));
    EXPECT_EQ(Margo(QStringLiteral("20,00"), 20, true, 20), QStringLiteral("20,00"));
    EXPECT_EQ(Margo(QStringLiteral("25,00"), 25, false, 20), QStringLiteral("25,00"));
    EXPECT_EQ(Penznem(QStringLiteral("Ft/kg"), QStringLiteral("EUR")), QStringLiteral("EUR/kg"));
    EXPECT_EQ(Penznem(QStringLiteral("Ft/kg"), QStringLiteral("Ft")), QStringLiteral("Ft/kg"));
}

// The money format of the sheet writes its blank literal before the first
// digit, after the sign; the RTL's thousands flag (",0") puts none there.
TEST(KalkLapSzovegek, ANegativeAmountKeepsTheBlankOfItsFormat)
{
    EXPECT_EQ(FormatFloat(GyekDataModule::MunkaPenzFormatum, -4899), QStringLiteral("- 4 899"));
    // The positive amount also carries the format's blank in front, hence the trimming; the
    // negative one above is compared untrimmed because the blank after its sign is the point.
    EXPECT_EQ(FormatFloat(GyekDataModule::MunkaPenzFormatum, 4899).trimmed(), QStringLiteral("4 899"));
    EXPECT_EQ(FormatFloat(QStringLiteral(",0"), -4899), QStringLiteral("-4 899"));
    EXPECT_EQ(FormatFloat(QStringLiteral("# ##0.00###"), -4899.5), QStringLiteral("-4 899,50"));
}

TEST(KalkLapSzovegek, EuroConversionsAndPricePerKg)
{
    // The last argument is the number of decimals: 1000000 / 385.5 = 2594.03 and 123.45 / 385.5 =
    // 0.3202. A rate of zero or below gives dashes instead of a division.
    EXPECT_EQ(Eur(1000000, 385.5, 2), QStringLiteral("2 594,03"));
    EXPECT_EQ(Eur(123.45, 385.5, 4), QStringLiteral("0,3202"));
    EXPECT_EQ(Eur(1000, 0, 2), QStringLiteral("---"));
    EXPECT_EQ(Eur(1000, -1, 4), QStringLiteral("---"));
    EXPECT_EQ(FtKg(1000, 8), QStringLiteral("125,00"));
    EXPECT_EQ(FtKg(1000, 0), QStringLiteral("-"));
}

TEST(KalkLapSzovegek, WasteStatisticsOfAPart)
{
    // 1000 net sheets of 8 A4 products from 640 x 900 raw sheets, 80 g/m2,
    // 1100 gross sheets, 60 + 40 spoilage sheets.
    const TEselek e = Eselek({1000, 8, 210, 297, 1100, 1, 640, 900, 80, 60, 40});
    // The net weight works out as 1000 x 8 / 2 leaves x 0.21 x 0.297 m x 80 g = 19.96 kg, the
    // gross as 1100 x 0.64 x 0.9 x 80 g = 50.69 kg, and the 100 spoilage sheets as 4.61 kg.
    // Rounded they are 20, 51 and 5, which leaves 26 as waste.
    EXPECT_EQ(e.Netto, 20);
    EXPECT_EQ(e.Brutto, 51);
    EXPECT_EQ(e.Hozzalek, 5);
    EXPECT_EQ(e.Eselek, 26);
    // The percentages are taken from the rounded kilograms: 20 / 51 = 39,2, whereas the unrounded
    // weights would give 39,4.
    EXPECT_EQ(e.NettoSzazalek, QStringLiteral("39,2"));
    EXPECT_EQ(e.HozzalekSzazalek, QStringLiteral("9,8"));
    EXPECT_EQ(e.EselekSzazalek, QStringLiteral("51,0"));

    // A cut count of 0 leaves the number of raw sheets undefined, so the figures stay 0 and the
    // percentages become dashes instead of dividing by it.
    const TEselek nincsVagas = Eselek({1000, 8, 210, 297, 1100, 0, 640, 900, 80, 60, 40});
    EXPECT_EQ(nincsVagas.Netto + nincsVagas.Brutto + nincsVagas.Hozzalek + nincsVagas.Eselek, 0);
    EXPECT_EQ(nincsVagas.NettoSzazalek, QStringLiteral("-"));
    EXPECT_EQ(nincsVagas.EselekSzazalek, QStringLiteral("-"));
    const TEselek konnyu = Eselek({1, 1, 10, 10, 1, 1, 10, 10, 80, 0, 0});
    EXPECT_EQ(konnyu.Brutto, 0);
    EXPECT_EQ(konnyu.HozzalekSzazalek, QStringLiteral("-")) << "a gross weight under 1 kg has no percentages";
}

TEST(KalkLapSzovegek, MaterialSummaryWeightAndMinimum)
{
    // 900 raw sheets of 700 x 1000 mm at 100 g/m2: 63 kg; 901 sheets 63.07 kg rounds up.
    EXPECT_EQ(AnyagPapirKg(900, 700, 1000, 100, 1000), 63);
    // The weight is rounded up to whole kilograms, so a single sheet over 63 kg already counts as
    // 64.
    EXPECT_EQ(AnyagPapirKg(901, 700, 1000, 100, 1000), 64);
    EXPECT_EQ(AnyagPapirKg(900, 700, 1000, 100, 0), 0) << "no size divisor, no weight";
    struct Case { int tk; double nyersiv, kg, minimum; bool alatta; };
    // The technology decides what is held against the minimum. For 1, 15 and 30 it is the raw
    // sheets: 900 is under 1000 although the weight is 5000. For 40 and 10 it is the weight: 120
    // kg is enough for 100 although there is 1 sheet. A value equal to the minimum is not under
    // it.
    const Case cases[] = {{1, 900, 5000, 1000, true}, {15, 1000, 1, 1000, false}, {30, 10, 0, 11, true},
                          {40, 1, 120, 100, false}, {40, 1000, 90, 100, true}, {10, 5, 100, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tk);
        EXPECT_EQ(MinimumAlatt(c.tk, c.nyersiv, c.kg, c.minimum), c.alatta);
    }
}

TEST(KalkLapSzovegek, Installation431MarginFigures)
{
    // The figures are in thousands. Sales are 1000, D1 is 1000 - 300 - 100 = 600 and K3 is 200 +
    // 50 + 30 = 280, so the last text, EBITDA, is 600 - 280 = 320.
    const TDbk d = Dbk({1000000, 0, 300000, 100000, 200000, 50000, 30000});
    EXPECT_DOUBLE_EQ(d.S, 1000);
    EXPECT_DOUBLE_EQ(d.D1, 600);
    EXPECT_DOUBLE_EQ(d.K1, 178.5);
    EXPECT_DOUBLE_EQ(d.K2, 193.5);
    EXPECT_DOUBLE_EQ(d.K3, 280);
    // sales, material, DB1, K1, K2, D1-K1, K3, D1-K2, EBITDA
    EXPECT_EQ(d.Szovegek, QStringList({"1 000,00", "300,00", "600,00", "178,50", "193,50", "421,50", "280,00",
                                       "406,50", "320,00"}));
    // The percentages divide D1, D1-K1, D1-K2 and EBITDA by the sales: 421.5 / 1000 gives 42,15 %.
    EXPECT_EQ(d.Szazalekok, QStringList({"60,00 %", "42,15 %", "40,65 %", "32,00 %"}));
    // The second input is taken off the first, so 50000 - 50000 leaves no sales to divide by, and
    // plain zeros are given.
    const TDbk nulla = Dbk({50000, 50000, 0, 0, 0, 0, 0});
    EXPECT_EQ(nulla.Szazalekok, QStringList({"0", "0", "0", "0"})) << "no sales, no percentages";
}

TEST(KalkLapSzovegek, ShortSheetPaperWeights)
{
    // 500 sheets x 0.7 m x 1 m x 100 g = 35 kg. The second argument is the cut count: 1000 sheets
    // cut in 2 need 500 raw ones, again 35 kg. A count of 0 yields no value at all rather than 0
    // kg, so it cannot pass for a real weight.
    EXPECT_DOUBLE_EQ(*TolvenkPapirKg(500, 1, 700, 1000, 100), 35);
    EXPECT_DOUBLE_EQ(*TolvenkPapirKg(1000, 1, 700, 1000, 100), 70);
    EXPECT_DOUBLE_EQ(*TolvenkPapirKg(1000, 2, 700, 1000, 100), 35);
    EXPECT_FALSE(TolvenkPapirKg(1000, 0, 700, 1000, 100).has_value());
}

// ---- sheets on the test server

class KalkLapSuite : public kalkteszt::KalkDbSuite {
public:
    // Prepares one costed job, 9501, which the tests of the suite share. A test that changes its
    // rows has to put them back, or later tests would print different figures.
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ives_technologiak.sql"));
        // The partner's margins are 20, 10 and 5 against the job's 25, 10 and 5, so just the first
        // differs and earns a star on the sheet. The offer 1234/3 supplies the number for the
        // title and the footer.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, lfed, fed, fedanyag, fedalv) values (7, 'Nyomda Vevő Kft.', true, 20, 10, 5);"
            "insert into ajanlat (szam, verzio, partner, cim) values (1234, 3, 7, 'Szórólapok');"
            "update munka set ajanlat=1234, verzio=3, meretx=210, merety=297, fedezet=25, afedezet=10, fedalv=5,"
            " egyeb=-5, memo='Kétoldalas nyomás' where kod=9501;"
            "update tag set meretx=210 where kod in (95011, 95012);"
            "update tag set meretx=100 where kod=95013;"));
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
        // Costing comes last because it needs the job's rows, the initialised engine and its data
        // module.
        Szamol(9501);
    }
    static void TearDownTestSuite()
    {
        // The engine is taken down before the base class ends the suite, the reverse of the order
        // in SetUpTestSuite.
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui;
    QTemporaryDir FDir;

    void SetUp() override
    {
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        Nyomda.MeretValto = 1000;
    }
    void TearDown() override
    {
        // The shared sheets are released while the data module still exists, and the next test
        // gets newly built ones. FGui goes last.
        RKalkLap::KalkLapFelszabaditas();
        RTolvenkKalkLap::TolvenkKalkLapFelszabaditas();
        FGui.reset();
    }
    // The sheet printed into a PDF file; its text.
    QString Nyomtatas(int Kod, const QString& Nev = QStringLiteral("lap.pdf"))
    {
        const QString pdf = FDir.filePath(Nev);
        // The file name has to be set on the shared form before printing; the same form instance
        // then serves the print and can be asked afterwards for its errors and datasets.
        RKalkLap::GetKalkLapForm()->Report->PrinterSettings.OutputFileName = pdf;
        RKalkLap::KalkulaciosLapNyomtatas(Kod, true);
        // This helper returns a value, so the fatal ASSERT macros cannot be used in it; a missing
        // file is recorded as a failure and the test goes on.
        EXPECT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(tvxtest::PageLayoutFaults(*RKalkLap::GetKalkLapForm()->Report).join(u'\n').toStdString(), "");
        return PdfSzoveg(pdf);
    }
};

TEST_F(KalkLapSuite, TheCostedJobsSheetShowsEveryPartInOrderAndTheEnginesTotals)
{
    const QString text = Nyomtatas(9501);
    TRKalkLapForm* f = RKalkLap::GetKalkLapForm();
    EXPECT_TRUE(f->Hibak().isEmpty()) << f->Hibak().join(QLatin1Char('\n')).toStdString();
    const QString t = Tomor(text);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Kalkulációs lap"))) << t.left(200).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Megrendelő: Nyomda Vevő Kft.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Munkacím: 1234/3 Szórólapok - technológiák")));
    EXPECT_TRUE(t.contains(QStringLiteral("1. oldal (1234/3)")));

    // One heading per part, in the order of the cost lines.
    TervixQuery::ReopenByParam(f->TagSQL, QStringLiteral("munkakod"), 9501, true);
    TDataSet* k = GyekData->TKtg;
    QStringList fejlecek;
    // Cost lines of one part follow one another, so a heading is taken whenever the part code
    // changes. The start value 0 stands for no part yet.
    int elozo = 0;
    for (k->First(); !k->Eof(); k->Next()) {
        const int tag = k->FieldByName(QStringLiteral("tag"))->AsInteger();
        if (tag == elozo)
            continue;
        elozo = tag;
        QString anyag;
        // TagFejlec hands back the material line through its second argument, which is not needed
        // here. The heading is cut to 30 characters, so only its beginning has to match the
        // printed text.
        fejlecek << Tomor(f->TagFejlec(tag, anyag)).trimmed().left(30);
    }
    ASSERT_GE(fejlecek.size(), 5);
    qsizetype pos = 0;
    for (const QString& h : fejlecek) {
        // Searching on from the end of the previous hit proves the order and keeps two alike
        // headings from matching the same place. If one is missing, pos stays where it was and the
        // remaining headings are still checked.
        const qsizetype i = t.indexOf(h, pos);
        EXPECT_GE(i, 0) << "heading " << h.toStdString() << " after position " << pos;
        if (i >= 0)
            pos = i + h.size();
    }

    // The totals as the engine's calculated fields give them.
    TDataSet* m = f->Kalkmunka;
    const QString total = m->FieldByName(QStringLiteral("total"))->DisplayText();
    // A total of 0 would let the comparisons below succeed on a job that was never costed.
    ASSERT_GT(m->FieldByName(QStringLiteral("total"))->AsFloat(), 0) << "the fixture job is costed";
    EXPECT_TRUE(t.contains(QStringLiteral("Összesen: ") + total)) << total.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Eng./felár %: -5"))) << "egyeb -5 prints its row";
    EXPECT_TRUE(t.contains(QStringLiteral("Fedezet %: 25*"))) << "the partner's own 20 % differs";
    // The blank after 10 matters: with a star behind the number the text would not match.
    EXPECT_TRUE(t.contains(QStringLiteral("Fedezet %: 10 "))) << "the same material margin as the partner's";
    EXPECT_FALSE(t.contains(QStringLiteral("Árfolyam:"))) << "rate 1 prints no rate row";
    EXPECT_TRUE(t.contains(QStringLiteral("Kétoldalas nyomás")));
    EXPECT_TRUE(t.contains(QStringLiteral("Eselék kg"))) << "the waste statistics are on by default";
    EXPECT_TRUE(t.contains(QStringLiteral("Nyers méret"))) << "the material summary is on by default";
    EXPECT_TRUE(t.contains(QStringLiteral("Létrehozva:")));
}

TEST_F(KalkLapSuite, OptionsAndTheRateDecideTheirRows)
{
    Db().Exec(QStringLiteral("update munka set egyeb=0, arfolyam=385.5 where kod=9501"));
    // The setting is a global and the row is shared, so both are put back straight after printing
    // and before the expectations.
    GyekDataModule::AdmParam.kalklapeselekstat = false;
    const QString t = Tomor(Nyomtatas(9501));
    GyekDataModule::AdmParam.kalklapeselekstat = true;
    Db().Exec(QStringLiteral("update munka set egyeb=-5, arfolyam=1 where kod=9501"));
    EXPECT_FALSE(t.contains(QStringLiteral("Eng./felár %:")));
    EXPECT_TRUE(t.contains(QStringLiteral("Árfolyam: 385,5")));
    EXPECT_FALSE(t.contains(QStringLiteral("Eselék kg"))) << t.toStdString();
}

TEST_F(KalkLapSuite, TheTotalsShowOnlyTheFiguresTheirSettingsAllow)
{
    // The offered total is kitotal times the copies.
    Db().Exec(QStringLiteral("update munka set kitotal=12.5, dev='Ft', kime='db' where kod=9501"));
    // Cases 0 and 2 show the net totals and cases 1 and 3 register a flexo technology instead.
    // Each pair shares its settings and differs in the installation code, which is what the
    // comparisons after the loop rely on.
    struct Eset {
        int kod;
        bool flexo, netto;
        bool ftkg;
    } esetek[] = {{900, false, true, false}, {900, true, false, true}, {998, false, true, false}, {5090, true, false, true}};
    // The figures of the line that starts with the label.
    auto sor = [](const QString& t, const QString& Cimke) {
        // Tomor joins blanks but keeps line breaks, so the text can still be split into lines. The
        // result holds the words of the first matching line, and its length tells how many figures
        // were printed; a missing line counts as 0.
        for (const QString& s : t.split(u'\n'))
            if (s.trimmed().startsWith(Cimke))
                return s.trimmed().split(u' ', Qt::SkipEmptyParts);
        return QStringList();
    };
    QList<qsizetype> osszesen, kiajanlott;
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::to_string(c.kod) + (c.flexo ? " flexo" : "") + (c.netto ? " netto" : ""));
        Nyomda.kod = c.kod;
        // A new data module drops the technology registered by the previous case, so code 40 does
        // not leak from a flexo case into the next one.
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        if (c.flexo)
            FGui->TechkodRegisztralas(40);
        GyekDataModule::NettoTotalLatszik = c.netto;
        // The sheet is built anew for every case, under the installation and settings just chosen.
        RKalkLap::KalkLapFelszabaditas();
        const QString t = Tomor(Nyomtatas(9501, QStringLiteral("l%1.pdf").arg(c.kod)));
        EXPECT_EQ(t.contains(QStringLiteral("Ft/kg")), c.ftkg);
        osszesen << sor(t, QStringLiteral("Összesen:")).size();
        kiajanlott << sor(t, QStringLiteral("Kiajánlott ár:")).size();
    }
    GyekDataModule::NettoTotalLatszik = true;
    Db().Exec(QStringLiteral("update munka set kitotal=null, dev=null, kime=null where kod=9501"));
    ASSERT_EQ(osszesen.size(), 4);
    // The same total is printed in all cases, so a longer line can only come from additional
    // figures beside it.
    EXPECT_GT(osszesen[0], osszesen[1]) << "the net totals stand beside the totals only when shown";
    EXPECT_EQ(osszesen[0], osszesen[2]);
    EXPECT_EQ(osszesen[1], osszesen[3]);
    // 900 prints no offered total, 998 and 5090 do.
    EXPECT_GT(kiajanlott[2], kiajanlott[0]);
    EXPECT_GT(kiajanlott[3], kiajanlott[1]);
}

// An offered euro unit price is printed with the decimals it was stored
// with (0.0270, 0.415), not rounded to cents.
TEST_F(KalkLapSuite, AnOfferedEuroUnitPriceKeepsItsDecimals)
{
    // The left text goes into the statement as it stands, so the stored value keeps its decimals.
    // On the sheet the closing zero of 0.0270 is dropped, and rounding to cents would have given
    // 0,03.
    const std::pair<const char*, const char*> esetek[] = {{"0.0270", "0,027"}, {"0.415", "0,415"}};
    for (const auto& [ar, vart] : esetek) {
        SCOPED_TRACE(ar);
        Db().Exec(QStringLiteral("update munka set kitotal=%1, dev='EUR', kime='db' where kod=9501")
                      .arg(QLatin1String(ar)));
        RKalkLap::KalkLapFelszabaditas();
        const QString t = Tomor(Nyomtatas(9501, QStringLiteral("eur.pdf")));
        EXPECT_TRUE(t.contains(QStringLiteral("Kiajánlott ár: %1 EUR/db").arg(QLatin1String(vart)))) << t.toStdString();
    }
    Db().Exec(QStringLiteral("update munka set kitotal=null, dev=null, kime=null where kod=9501"));
}

// No printed text of the sheet runs into another or off the paper.
TEST_F(KalkLapSuite, NoTextOfTheSheetOverprintsAnother)
{
    Db().Exec(QStringLiteral("update munka set kitotal=12.5, dev='Ft', kime='db' where kod=9501"));
    Nyomtatas(9501, QStringLiteral("elrendezes.pdf"));
    Db().Exec(QStringLiteral("update munka set kitotal=null, dev=null, kime=null where kod=9501"));
    // Nyomtatas has already checked the layout of the report's own pages; this examines the
    // finished PDF as well, where the real extents of the texts count.
    EXPECT_EQ(tvxtest::PdfLayoutFaults(FDir.filePath(QStringLiteral("elrendezes.pdf"))).join(u'\n').toStdString(), "");
}

// The same with the longest names a costing carries: a customer of several
// words, a whole line of title, a long remark.
TEST_F(KalkLapSuite, LongNamesPrintWhole)
{
    Db().Exec(QStringLiteral(
        "update partner set company = 'Dél-alföldi Könyvkiadó és Nyomda Kft.' where code = 7;"
        "update ajanlat set cim = 'Szórólapok A4, 4+4 színnel, 135 g fényes műnyomó papíron, hajtogatva'"
        " where szam = 1234;"
        "update munka set memo = 'Kétoldalas nyomás, a hátoldal fekete, a borító fóliázva, dobozolva' where kod = 9501"));
    Nyomtatas(9501, QStringLiteral("hosszu.pdf"));
    // Three tables were changed for this print, and the other tests look for the short customer,
    // title and remark, so all three are restored before the check can fail.
    Db().Exec(QStringLiteral("update partner set company = 'Nyomda Vevő Kft.' where code = 7;"
                             "update ajanlat set cim = 'Szórólapok' where szam = 1234;"
                             "update munka set memo = 'Kétoldalas nyomás' where kod = 9501"));
    EXPECT_EQ(tvxtest::PdfLayoutFaults(FDir.filePath(QStringLiteral("hosszu.pdf"))).join(u'\n').toStdString(), "");
}

TEST_F(KalkLapSuite, ASimpleModeFlexoJobPrintsItsOrderedQuantityWithItsUnit)
{
    // The ordered 12500 and the job's 1000 copies differ on purpose, so the printed figure tells
    // which of the two was used.
    Db().Exec(QStringLiteral(
        "insert into ajanlat (szam, verzio, partner, cim, egyszerumod) values (1235, 1, 7, 'Címkék', true);"
        "insert into munka (kod, ajanlat, verzio, pld, meretx, merety) values (9620, 1235, 1, 1000, 50, 30);"
        "insert into tag (kod, munka, techkod, oldal, rendelt, rendelesme) values (96201, 9620, 40, 1, 12500, 0)"));
    // The ordered quantity needs both the offer's simple mode and a flexo technology, here 40 or
    // 46, and rendelesme 0, 1 or 2 gives m, pld or kg. If either condition is missing, as in the
    // last two cases, the 1000 copies are printed.
    struct Eset {
        bool egyszeru;
        int techkod, rendelesme;
        const char* pld;
    } esetek[] = {{true, 40, 0, "Példányszám:12 500 m"},
                  {true, 46, 1, "Példányszám:12 500 pld"},
                  {true, 40, 2, "Példányszám:12 500 kg"},
                  {false, 40, 0, "Példányszám: 1 000"},
                  {true, 10, 0, "Példányszám: 1 000"}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::string(c.pld) + " " + std::to_string(c.techkod));
        Db().Exec(QStringLiteral("update ajanlat set egyszerumod=%1 where szam=1235;"
                                 "update tag set techkod=%2, rendelesme=%3 where kod=96201")
                      .arg(c.egyszeru ? QStringLiteral("true") : QStringLiteral("false"))
                      .arg(c.techkod)
                      .arg(c.rendelesme));
        const QString t = Tomor(Nyomtatas(9620, QStringLiteral("e.pdf")));
        // The added blank closes the unit or the number, so "1 000" cannot match the start of a
        // longer figure.
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.pld) + QStringLiteral(" "))) << t.left(900).toStdString();
    }
}

TEST_F(KalkLapSuite, PartHeadingsFollowTheirStepsByTechnology)
{
    Nyomda.SWcimke = QStringLiteral("S/W");
    Db().Exec(QStringLiteral(
        "insert into munka (kod) values (9630);"
        "insert into tag (kod, munka, techkod, oldal, maxoldal, szin1, szin2, kiloves, sw) values"
        " (96301, 9630, 1, 8, 8, 4, 1, 1, true);"
        "insert into tag (kod, munka, techkod, oldal, maxoldal, szin1, szin2, palya, tnyomasmod, tfestekmod, thozmod)"
        " values (96302, 9630, 10, 16, 8, 4, 4, 2, 3, 1, 2);"
        "insert into tag (kod, munka, techkod, oldal, maxoldal, szin1, szin2, ivpalya, hajtascoll, felulet) values"
        " (96303, 9630, 14, 4, 4, 2, 0, 3, 12, 'matt');"
        "insert into tag (kod, munka, techkod, oldal, maxoldal, szin1, szin2, dszin1, cszin) values"
        " (96304, 9630, 42, 1, 6, 4, 0, 1, 'Pantone 185');"
        "insert into tag (kod, munka, techkod, oldal, maxoldal, rendelt, merety) values"
        " (96305, 9630, 104, 1, 1, 1500, 320);"
        "insert into tag (kod, munka, techkod, oldal, maxoldal) values (96306, 9630, 1, 0, 4);"));
    // The forms are the pages divided by the most pages a form holds: 8 / 8 = 1 and 16 / 8 = 2.
    // The label row 96304 shows its 6 as lanes instead, and 96305 prints its ordered 1500 m by 320
    // mm. The odd double blanks belong to the expected text, as nothing is condensed here.
    struct Eset {
        int kod;
        const char* tipus;
        const char* sor;
    } esetek[] = {
        {96301, "Belív", "Belív: 8 oldal 4+1 szín beforgatás S/W 1 f./ 1 prod. "},
        {96302, "Tekercs", "Tekercs: 16 oldal 4+4 szín 2 pálya 2 f./ 1 prod. (Ny: 3 F: 1 H: 2)"},
        {96303, "Leporelló", "Leporelló: 4 oldal 2+0 szín 3  prod/ív, 12 \" - matt"},
        {96304, "Címke", "Címke:  4+0 szín + 1 fehér 6  pálya - Pantone 185"},
        {96305, "", " 1500 m x320 mm 1 f./ 1 prod. "},
    };
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=:kod")));
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.kod);
        TervixQuery::ReopenByParam(tag.get(), QStringLiteral("kod"), c.kod, true);
        EXPECT_EQ(KalkLapSzoveg::TagSor(tag.get(), QString::fromUtf8(c.tipus)), QString::fromUtf8(c.sor));
    }
    // A part of 0 pages makes TagSor throw. The sheet turns such a failure into a message for that
    // part, as the test of the failing heading shows.
    TervixQuery::ReopenByParam(tag.get(), QStringLiteral("kod"), 96306, true);
    EXPECT_THROW(KalkLapSzoveg::TagSor(tag.get(), QStringLiteral("Borító")), Exception) << "a part of no pages";
}

TEST(KalkLapSzovegek, TheMaterialLineWithAndWithoutWeights)
{
    TTervixTechAnyagRec a;
    a.Me = QStringLiteral("ív");
    // The fractions are chosen to show that the figures are cut and not rounded: 80.7 kg prints as
    // 80 and 1.6 kg as 1, while 1000.4 sheets print as 1 000.
    a.NyomottNetto = 1000.4;
    a.NyomottNettokg = 80.7;
    a.Gepteremzu = 50;
    a.Gepteremzukg = 4.2;
    a.Kotzu = 20;
    a.Kotzukg = 1.6;
    a.KotzuNev = QStringLiteral("köt.zu");
    a.NyomottBrutto = 1070;
    a.NyomottBruttokg = 86.3;
    a.NyomottMeret = QStringLiteral("450x320");
    a.SulyAdat = QStringLiteral("80 g/m2");
    EXPECT_EQ(AnyagSor(a, false, false, QStringLiteral("Ofszet")),
              QStringLiteral("1 000 nettó ív + 50 gépt.hoz. + 20 köt.zu  = 1 070 ív (450x320) Ofszet 80 g/m2"));
    // With both flags set the weights appear in brackets, the total changes its unit from ív to m,
    // and the spacing round the plus and equals signs becomes tighter.
    EXPECT_EQ(AnyagSor(a, true, true, QStringLiteral("Ofszet")),
              QStringLiteral("1 000 nettó ív (80 kg) + 50 gépt.hoz. (4 kg)+20 köt.zu (1 kg)=1 070 m (86 kg) (450x320)"
                             " Ofszet 80 g/m2"));
}

TEST_F(KalkLapSuite, Installation431PrintsItsMarginCostAndFixedPaperSections)
{
    // This scope lies over the suite's installation 7 for the length of the test. The discount of
    // 3 must print its row, while the material discount left at 0 must not.
    tvxtest::TInstallationScope n{5060};
    Db().Exec(QStringLiteral("update munka set sco_muv=3 where kod=9501"));
    const QString t = Tomor(Nyomtatas(9501));
    Db().Exec(QStringLiteral("update munka set sco_muv=0 where kod=9501"));
    for (const char* s : {"Értékesítés:", "DB1:", "EBITDA:", "Mutació:", "Művelet (EUR):", "Fix költség HUF:",
                          "Változó költség HUF/1000:", "Tekercsszélesség", "Művelet eng./felár %: 3",
                          "ív/pld", "Norma"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral("Anyag eng./felár %:"))) << "a group discount of 0 prints no row";
    EXPECT_FALSE(t.contains(QStringLiteral("Termék kategória:")));
}

TEST_F(KalkLapSuite, Installation325PrintsItsCategoryAndRightCode2ShowsItsFigures)
{
    tvxtest::TInstallationScope n{325};
    Db().Exec(QStringLiteral("insert into taskateg (kod, nev) values (3, 'Prémium');"
                             "update munka set termekkateg=3 where kod=9501"));
    const QList<int> regi = TervixJogok::FelhasznaloJogai();
    // The same job is printed twice, first without rights and then with right 2, so the calculated
    // price and the additional material columns can only depend on the right. The category is
    // expected even without it.
    TervixJogok::FelhasznaloJogai() = {};
    const QString nincs = Tomor(Nyomtatas(9501, QStringLiteral("a.pdf")));
    TervixJogok::FelhasznaloJogai() = {2};
    const QString van = Tomor(Nyomtatas(9501, QStringLiteral("b.pdf")));
    TervixJogok::FelhasznaloJogai() = regi;
    // The job's reference is cleared before the category is deleted, so no calculation points to a
    // missing row.
    Db().Exec(QStringLiteral("update munka set termekkateg=null where kod=9501; delete from taskateg"));
    EXPECT_TRUE(nincs.contains(QStringLiteral("Termék kategória: Prémium")));
    EXPECT_TRUE(nincs.contains(QStringLiteral("Művelet (1. csoportcég):")));
    EXPECT_FALSE(nincs.contains(QStringLiteral("Kalkulált ár:")));
    EXPECT_FALSE(nincs.contains(QStringLiteral("Anyag g/m2 Sz.i.")));
    EXPECT_TRUE(van.contains(QStringLiteral("Kalkulált ár:")));
    EXPECT_TRUE(van.contains(QStringLiteral("Anyag g/m2 Sz.i.")));
}

TEST_F(KalkLapSuite, TheSpreadsheetHoldsTheSameTotals)
{
    const QString xlsx = FDir.filePath(QStringLiteral("lap.xlsx"));
    // With a file name the call writes the spreadsheet to it, and the form keeps the job's dataset
    // open, from which the total is then read.
    RKalkLap::KalkulaciosLapNyomtatas(9501, true, xlsx);
    ASSERT_TRUE(QFile::exists(xlsx));
    const double total = RKalkLap::GetKalkLapForm()->Kalkmunka->FieldByName(QStringLiteral("total"))->AsFloat();
    // The script drops empty cells, so the second value of the row is the first figure after the
    // label, wherever its column lies. An error message in place of a number converts to 0 and
    // fails the comparison.
    const QString sor = Futtat(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                        "for r in ws.iter_rows(values_only=True):\n"
                        "  v=[c for c in r if c is not None]\n"
                        "  if v and v[0]=='Összesen:': print(v[1])\n"),
         xlsx});
    // The cell holds the total rounded to a whole number, so the engine's value is rounded the
    // same way first.
    EXPECT_EQ(sor.trimmed().toDouble(), std::nearbyint(total)) << sor.toStdString();

    // The shared sheet keeps the export's pages; a print runs it again.
    Db().Exec(QStringLiteral("update munka set memo='Új megjegyzés' where kod=9501"));
    const QString t = Tomor(Nyomtatas(9501));
    Db().Exec(QStringLiteral("update munka set memo='Kétoldalas nyomás' where kod=9501"));
    EXPECT_TRUE(t.contains(QStringLiteral("Új megjegyzés")));
}

TEST_F(KalkLapSuite, AHeadingThatFailsSaysSoForItsOwnPart)
{
    // The second part has no page count: its heading names the failure and
    // the next part gets its own heading, not a half or the previous one.
    Db().Exec(QStringLiteral("update tag set oldal=0 where kod=95012"));
    const QString t = Tomor(Nyomtatas(9501));
    // The page count is put back by copying that of part 95011, before anything is checked.
    Db().Exec(QStringLiteral("update tag set oldal=(select oldal from tag where kod=95011) where kod=95012"));
    const QStringList hibak = RKalkLap::GetKalkLapForm()->Hibak();
    // Exactly one message means that the failure stayed with part 95012 and the other headings
    // were still made.
    ASSERT_EQ(hibak.size(), 1) << hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hibak[0].startsWith(QStringLiteral("95012. tag:")));
    EXPECT_TRUE(t.contains(QStringLiteral("A tag fejléce nem készíthető el: 95012. tag:"))) << t.toStdString();
}

TEST_F(KalkLapSuite, RawSheetsRoundUpAndEveryPartIsKept)
{
    // A part without a machine, one of 1051 gross sheets cut in 2, one with
    // no cut count.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, pld) values (9601, 1, 100);"
        "insert into tag (kod, munka, techkod, gep, papirnev, papirx, papiry, papirsuly, biv, vagas, beighoz) values"
        " (96011, 9601, 1, null, 'Ofszet', 700, 1000, 100, 1051, 2, 11),"
        " (96012, 9601, 1, null, 'Ofszet', 700, 1000, 100, 1050, 2, 10),"
        " (96013, 9601, 1, null, 'Karton', 640, 900, 250, 300, 0, 5)"));
    TRKalkLapForm* f = RKalkLap::GetKalkLapForm();
    // The query's parameter is called szam, but it receives the code of the munka row.
    TervixQuery::ReopenByParam(f->AnyagSQL, QStringLiteral("szam"), 9601, true);
    QStringList sorok;
    for (f->AnyagSQL->First(); !f->AnyagSQL->Eof(); f->AnyagSQL->Next())
        sorok << f->AnyagSQL->FieldByName(QStringLiteral("papirnev"))->AsString() + QLatin1Char(':')
                     + f->AnyagSQL->FieldByName(QStringLiteral("nyersiv"))->AsString();
    // Rounding is done per part and the parts are then summed by paper: 1051 / 2 gives 526 and
    // 1050 / 2 gives 525, together 1051. The Karton part must stay in the list with 0 although its
    // cut count is 0.
    EXPECT_EQ(sorok, QStringList({"Karton:0", "Ofszet:1051"})) << "526 + 525 raw sheets; no cut count, no sheets";
    TervixQuery::ReopenByParam(f->PelmosFixKg, QStringLiteral("munkakod"), 9601, true);
    QStringList fix;
    for (f->PelmosFixKg->First(); !f->PelmosFixKg->Eof(); f->PelmosFixKg->Next())
        fix << f->PelmosFixKg->FieldByName(QStringLiteral("nyersiv"))->AsString();
    // The fixed spoilage is turned into raw sheets in the same way: 11 / 2 rounds up to 6, 10 / 2
    // is 5, and a cut count of 0 gives 0.
    EXPECT_EQ(fix, QStringList({"6", "5", "0"}));
    f->AnyagSQL->Close();
    f->PelmosFixKg->Close();
    Db().Exec(QStringLiteral("delete from munka where kod=9601"));
}

TEST_F(KalkLapSuite, AKitOfThreeComponentsPrintsFourSheetsAndItsSpreadsheet)
{
    tvxtest::TInstallationScope csomagolo{5099};
    // The link to 9704 is inactive, so the kit has four linked rows but three components to print.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, verzio, mun_techkod, pld, cim) values (9700, 1234, 3, 70, 500, 'Doboz kit');"
        "insert into munka (kod, ajanlat, taska, cim, mun_db, pld) values (9701, -99, -99, 'Fedél', 1, 500),"
        " (9702, -99, -99, 'Betét', 1, 500), (9703, -99, -99, 'Címke', 1, 500), (9704, -99, -99, 'Régi', 1, 500);"
        "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values"
        " (9700, 9701, true), (9700, 9702, true), (9700, 9703, true), (9700, 9704, false)"));
    const QString t = Tomor(Nyomtatas(9700, QStringLiteral("kit.pdf")));
    // One title for the kit and one for each of the three active components make 4, while the
    // customer appears on the kit's own sheet alone.
    EXPECT_EQ(t.count(QStringLiteral("Munkacím:")), 4) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Megrendelő:")), 1) << "component sheets show only their title";
    // pdftotext closes each page with a form feed, so at least four of them mean that the sheets
    // start on pages of their own; a sheet may run longer.
    EXPECT_GE(t.count(QLatin1Char('\f')), 4);
    for (const char* cim : {"Fedél", "Betét", "Címke"})
        EXPECT_TRUE(t.contains(QStringLiteral("Munkacím: ") + QString::fromUtf8(cim))) << cim;
    EXPECT_FALSE(t.contains(QStringLiteral("Régi")));

    // The kit's spreadsheet is written, not only logged.
    const QString xlsx = FDir.filePath(QStringLiteral("kit.xlsx"));
    RKalkLap::KalkulaciosLapNyomtatas(9700, true, xlsx);
    ASSERT_TRUE(QFile::exists(xlsx));
    // Counts the rows in which some cell is exactly the title label, which gives the number of
    // sheets written into the workbook.
    const QString cimek = Futtat(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                        "print(sum(1 for r in ws.iter_rows(values_only=True) if 'Munkacím:' in r))\n"),
         xlsx});
    EXPECT_EQ(cimek.trimmed(), QStringLiteral("4")) << cimek.toStdString();
    // The links are deleted before the jobs they refer to.
    Db().Exec(QStringLiteral("delete from munkakomp where mkomp_munkakod=9700; delete from munka where kod between 9700 and 9704"));
}

// ---- the short sheet of the installation-1 family

class TolvenkKalkLapSuite : public KalkLapSuite {
public:
    // Extends the shared fixture, so the base must run first: the new jobs refer to its offer
    // 1234. Job 9801 has three costed parts, and 9802 has no cost lines at all, for the case where
    // nothing is printed.
    static void SetUpTestSuite()
    {
        KalkLapSuite::SetUpTestSuite();
        // Two parts of 500 and 1000 sheets, 700 x 1000 mm, 100 g/m2, and one without a cut count.
        Db().Exec(QStringLiteral(
            "insert into munka (kod, ajanlat, verzio, pld, meretx, merety, meretz, oldal, ok, kitotal, dev, kime)"
            " values (9801, 1234, 3, 1000, 210, 297, 0, '16', false, 12.5, 'Ft', 'db');"
            "insert into meret (meret, x, y) values ('A4', 210, 297);"
            "insert into tag (kod, munka, techkod, tipusnev, oldal, maxoldal, biv, vagas, papirx, papiry, papirsuly) values"
            " (98011, 9801, 1, 'Belív', 16, 8, 500, 1, 700, 1000, 100),"
            " (98012, 9801, 1, 'Borító', 4, 4, 1000, 1, 700, 1000, 100),"
            " (98013, 9801, 1, 'Betét', 4, 4, 1000, 0, 700, 1000, 100);"
            "insert into tagktg (kod, nev, muvelet, mennyiseg, ar, total) values"
            " (98011, 'Nyomás', 2, 500, 10, 5000), (98012, 'Nyomás', 2, 1000, 10, 10000),"
            " (98013, 'Nyomás', 2, 1000, 10, 10000);"
            "insert into munka (kod, ajanlat, pld) values (9802, 1234, 10)"));
    }

protected:
    QString Tolvenk(int Kod, const QString& Fajlnev = QString())
    {
        const QString pdf = FDir.filePath(QStringLiteral("tolvenk.pdf"));
        // Removing the file of the previous run makes its existence afterwards proof that this
        // call printed.
        QFile::remove(pdf);
        RTolvenkKalkLap::GetTolvenkKalkLapForm()->Report->PrinterSettings.OutputFileName = pdf;
        // The call goes through the ordinary entry point and not the short sheet's own, so it also
        // tests that the installation code leads to the short sheet.
        RKalkLap::KalkulaciosLapNyomtatas(Kod, true, Fajlnev);
        // No file means nothing was printed, and the empty text reports that to the caller without
        // a failure.
        if (!QFile::exists(pdf))
            return QString();
        EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join(u'\n').toStdString(), "") << "no text overprints another";
        {
            // the same sheet through the preview, which checks its pages
            tvxtest::TSzovegElonezet elonezet;
            // False asks for the preview instead of the printer; the scope object catches it, and
            // exactly one run must have come through.
            RTolvenkKalkLap::TolvenkKalkLapNyomtatas(Kod, false);
            EXPECT_EQ(elonezet.Futasok.size(), 1);
        }
        return Tomor(PdfSzoveg(pdf));
    }
};

TEST_F(TolvenkKalkLapSuite, Installation1111PrintsTheShortSheetEvenWithAFileName)
{
    tvxtest::TInstallationScope egy{1111};
    const QString xlsx = FDir.filePath(QStringLiteral("nem.xlsx"));
    const QString t = Tolvenk(9801, xlsx);
    EXPECT_FALSE(QFile::exists(xlsx)) << "the short sheet has no spreadsheet";
    EXPECT_TRUE(t.contains(QStringLiteral("Összes papír:"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Terjedelem: 16"))) << "the first part is no envelope";
    EXPECT_FALSE(t.contains(QStringLiteral("Szín:")));
    // The job is stored with ok = false, so a dash stands in the place of the approval; the blank
    // before it is optional because it depends on the layout.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Jóváhagyta: ?-")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Kiajánlott ár: ???? ")));
    // With a thickness of 0 two sizes are printed, and A4 comes from the meret row of 210 x 297.
    EXPECT_TRUE(t.contains(QStringLiteral("210 × 297 mm A4")));
}

TEST_F(TolvenkKalkLapSuite, PartHeadingsEndInTheirPaperWeightAndAFailedOneIsReported)
{
    tvxtest::TInstallationScope egy{1};
    const QString t = Tolvenk(9801);
    TRTolvenkKalkLapForm* f = RTolvenkKalkLap::GetTolvenkKalkLapForm();
    const qsizetype b1 = t.indexOf(QStringLiteral("Belív: 16 old.")), b2 = t.indexOf(QStringLiteral("Borító: 4 old.")),
                    b3 = t.indexOf(QStringLiteral("Betét: 4 old."));
    // The slices below are cut between these positions, so a missing or misplaced heading has to
    // end the test here.
    ASSERT_TRUE(b1 >= 0 && b2 > b1 && b3 > b2) << t.toStdString();
    // Each weight must stand within its own part's section: 500 x 0.7 x 1 x 100 g = 35 kg and 1000
    // sheets give 70 kg.
    EXPECT_TRUE(t.mid(b1, b2 - b1).contains(QStringLiteral(" 35 kg")));
    EXPECT_TRUE(t.mid(b2, b3 - b2).contains(QStringLiteral(" 70 kg")));
    // The part without a cut count: its own text with the failure, no weight.
    EXPECT_TRUE(t.mid(b3).contains(QStringLiteral("HIBA: 98013. tag:"))) << t.mid(b3).toStdString();
    // The failed part must not repeat the heading of the part before it.
    EXPECT_FALSE(t.mid(b3, 200).contains(QStringLiteral("Borító")));
    // The total holds the weights that could be computed, 35 + 70 = 105 kg, and is marked as
    // incomplete because the third part has none.
    EXPECT_TRUE(t.contains(QStringLiteral("Összes papír: 105 kg (hiányos)")));
    EXPECT_DOUBLE_EQ(f->OsszPapir, 105);
    ASSERT_EQ(f->Hibak().size(), 1);

    // An envelope first part prints the colours instead of the extent; a
    // calculation without cost lines prints nothing.
    Db().Exec(QStringLiteral("update tag set boritek=true, szin1=4, szin2=1 where kod=98011;"
                             "update munka set meretz=10 where kod=9801"));
    const QString b = Tolvenk(9801);
    // Restores the first part and the thickness before the checks; the new thickness of 10 is what
    // adds the third size to the text expected below.
    Db().Exec(QStringLiteral("update tag set boritek=false, szin1=0, szin2=0 where kod=98011;"
                             "update munka set meretz=0 where kod=9801"));
    EXPECT_TRUE(b.contains(QStringLiteral("Szín: 4+1"))) << b.toStdString();
    EXPECT_FALSE(b.contains(QStringLiteral("Terjedelem:")));
    EXPECT_TRUE(b.contains(QStringLiteral("210 × 297 × 10 mm")));
    EXPECT_TRUE(Tolvenk(9802).isEmpty()) << "no cost rows, no sheet";
}

}  // namespace

}  // namespace test_kalklap
