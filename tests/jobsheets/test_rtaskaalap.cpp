// The base job-bag sheet: a job bag of several parts and technologies,
// cost rows, dies and delivery data printed to PDF and read back with
// pdftotext; the figures the costing engine computes; the rules of the
// part rows; the rendering cycle and the callers' wiring.

#include "costing/engine/gyekdata_tekercs.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/problema.h"
#include "jobsheets/rtaskaalap.h"
#include "production/productioninit.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"
#include "ui/guidatamodule.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace test_rtaskaalap {

namespace {

QString PdfSzoveg(TQuickRep* r, const QString& Png = QString())
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("t.pdf"));
    EXPECT_TRUE(r->ExportToPDF(pdf));
    QProcess p;
    p.start(QStandardPaths::findExecutable(L("pdftotext")), {L("-layout"), pdf, L("-")});
    p.waitForFinished(60000);
    if (!Png.isEmpty()) {
        QProcess k;
        k.start(QStandardPaths::findExecutable(L("pdftoppm")),
                {L("-png"), L("-r"), L("80"), L("-f"), L("1"), L("-l"), L("1"), L("-singlefile"), pdf, Png});
        k.waitForFinished(60000);
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

const char* const Fixture =
    "insert into gep (kod, nev, aktiv) values (301, 'Speedmaster', true), (302, 'Nilpeter', true);"
    "insert into partner (code, company, ugyintezo, zip, city, street, taskamemo, nyommemo) values"
    " (501, 'Nyomda Kft.', 951, '1111', 'Budapest', 'Fő utca 1.', 'Csak savmentes papír!', 'Partner nyomási megjegyzés');"
    "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek'), (951, 'Kovács Anna');"
    "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Borító'), (3, 'Címke');"
    "insert into tervixszotar (kod, nev) values (7701, 'Síkstanc'), (7702, 'Rotációs');"
    "insert into taska (szam, taskaszam, cim, partner, userkod, ugyintezo, kereskedo, fsc, fsctipus, imprimalas,"
    " sorszamtol, sorszamig, sorszamhossz, sorszamjel, utan, utannyomas, szallitas, anyagle, resz,"
    " tobbletatvesztipus, tobbletdb, szallit, projectkod, nyommemo, elomemo, kotmemo, szallmemo, alvmemo) values"
    " (30100, '30100', 'Katalógus 2027', 501, 950, 951, 950, true, 'FSC Mix', true, 1, 500, 6, 'A', 0, '',"
    "  '2027-01-15', '2027-01-08', 0, 2, 500, true, 77, 'Nyomás: 4+4 euroskála', 'Proof kell', 'Ragasztókötés',"
    "  'Raklapon, fóliázva', 'Alvállalkozói megjegyzés'),"
    " (30101, '30101', 'Szórólap', 501, 950, 0, 0, false, '', false, 0, 0, 0, '', 0, '', '2027-01-20',"
    "  '2027-01-10', 0, 0, 0, false, 77, null, null, null, null, null);"
    "update taska set meretx = 210, merety = 297 where szam = 30100;"
    "update taska set meretx = 148, merety = 210 where szam = 30101;"
    "insert into munka (kod, ajanlat, taska, cim, pld, oldal, meretx, merety, kottipus, verzio, csomagolas, suly)"
    " values (9901, -1, 30100, 'Katalógus 2027', 1000, 64, 210, 297, 'Ragasztókötés', 1, 'Dobozban', 250),"
    " (9902, -1, 30101, 'Szórólap', 5000, 2, 148, 210, 'Nincs', 1, '', 0);"
    "insert into tag (kod, munka, tipus, tipusnev, gep, techkod, papirnev, papirx, papiry, vagottx, vagotty,"
    " meretx, merety, papirsuly, vagas, biv, niv, nhozalek, khozalek, szi, oldal, maxoldal, szin1, szin2, db,"
    " masol, lemez, kiloves) values"
    " (99011, 9901, 1, 'Belív', 301, 1, 'Ofszet 80', 700, 1000, 500, 700, 210, 297, 80, 2, 1050, 1000, 30, 20,"
    "  'H', 2, 16, 4, 4, 1, true, 2, 1),"
    " (99012, 9901, 2, 'Borító', 301, 1, 'Karton 250', 700, 1000, 700, 1000, 420, 297, 250, 0, 40, 30, 5, 5,"
    "  'K', 4, 4, 4, 0, 1, false, 0, 0);"
    "insert into dudak (kod, nev, kulso) values (1, 'Duda 76', 82);"
    "insert into tag (kod, munka, tipus, tipusnev, gep, techkod, papirnev, papirx, papiry, vagottx, vagotty,"
    " meretx, merety, papirsuly, vagas, biv, niv, nhozalek, khozalek, szi, oldal, maxoldal, szin1, szin2, db,"
    " palya, henger, tekmod, tekmod2, tekmennytipus, tekmennyiseg, tekmennypalya, prody, volumen, dudakod, masol)"
    " values (99013, 9901, 3, 'Címke', 302, 40, 'PP fólia', 330, 0, 100, 50, 100, 50, 60, 1, 820, 800, 20, 0,"
    "  'H', 1, 1, 4, 0, 2, 3, 336, 'A1', 'A1', 1, 500, 3, 4, 80, 1, false);"
    "insert into tagktg (kod, nev, muvelet, taskara, mennyiseg, perdb, me, kiemelt, taskan) values"
    " (99011, 'CtP lemez', 1, 'Kodak', 8, 0, 'db', false, true),"
    " (99011, 'Nyomás 4+4', 2, '', 2100, 2, 'ív', true, true),"
    " (99012, 'Borító nyomás', 2, 'Pantone 185', 40, 0, 'ív', false, true),"
    " (99012, 'Papír borító', 7, '', 20, 2, 'ív', false, true),"
    " (99012, 'Hajtogatás', 3, '', 1000, 0, 'db', false, true),"
    " (99013, 'Flexó nyomás', 2, '', 820, 0, 'm', false, true),"
    " (99013, 'Nem kell', 2, '', 1, 0, 'db', false, false);"
    "insert into munkaktg (kod, nev, muvelet, taskara, mennyiseg, perdb, me, kiemelt, taskan) values"
    " (9901, 'Ragasztókötés', 3, 'PUR', 1000, 0, 'db', false, true),"
    " (9901, 'Dombornyomás külső', 8, 'Prégelő Bt.', 1000, 0, 'db', false, true),"
    " (9901, 'Papír belív', 7, '', 525, 0, 'ív', false, true);"
    "insert into stanca (kod, nev, sorszam, allapot, tarolo, stanc_tul_kod, sta_fogszam) values"
    " (801, 'Címke stanc 100x50', 'S-12', 'Aktív', 'B polc', 7702, 96),"
    " (802, 'Borító bigázó', '', 'Kidobva', 'A polc', 7701, 0);"
    "insert into tagstanc (tag, szerszam, memo) values (99013, 801, 'Új gumizás'), (99012, 802, null);"
    "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend, aktiv, levelre, taskara) values"
    " (1, 7702, 'Kés', 10, true, true, true), (2, 7702, 'Anyag', 20, true, false, true),"
    " (3, 7702, 'Ár', 30, true, true, false);"
    "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (801, 1, 'Egyenes'), (801, 2, ''),"
    " (801, 3, '1200 Ft');"
    "insert into irka (taska, db, oldal, jel, megjegyzes) values"
    " (30100, 3, 16, 'A', 'belív'), (30100, 0, 4, 'B', 'nem'), (30100, 1, 4, 'C', 'borító');";

class AlapTaska : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L(Fixture));
        Db().Exec(L("insert into taskacikkek (taska, sorszam, cikkszam, nev, db, meretx, merety, meretz, produkcio,"
                    " ean, rendszam) values (30100, 1, 'KAT-27', 'Katalógus HU', 600, 210, 297, 0, 'P1',"
                    " '5991234567890', 'R-77');"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui;
    std::unique_ptr<TRTaskaAlapForm> F;
    void SetUp() override
    {
        ProductionInit::Initialization();
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        TervixCommonTools::Nyomda.nev = L("Próba Nyomda");
        TervixCommonTools::Nyomda.MeretValto = 1000;
        F = std::make_unique<TRTaskaAlapForm>();
    }
    void TearDown() override
    {
        F.reset();
        GuiAdatmodul = nullptr;
        FGui.reset();
    }
    QString Nyomtat(const QString& tsz, bool Archiv, const QString& Png = QString())
    {
        QString hiba;
        EXPECT_TRUE(F->Prepare(tsz, false, hiba, Archiv)) << hiba.toStdString();
        const QString s = PdfSzoveg(F->Report(), Png);
        F->UnPrepare();
        return s;
    }
};

// The whole sheet of a three-part job bag (sheet-fed and flexo parts, cost
// rows of every kind, dies, sheet order, notes, related job bags, articles)
// against its golden text; a PNG of the first page for a look.
TEST_F(AlapTaska, TheSheetOfAMultiPartJobBagPrintsItsSections)
{
    const QString png = QDir(QString::fromUtf8(TVX_TEST_BINARY_DIR)).filePath(L("rtaskaalap"));
    const QString s = Nyomtat(L("30100"), true, png);
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/rtaskaalap.txt"), s.toUtf8());
    QImage kep(png + L(".png"));
    ASSERT_FALSE(kep.isNull());
    EXPECT_GT(kep.height(), kep.width());
}

// The roll packing block of the flexo part shows what the costing engine
// computes for the same part row; the material weight is the engine's too.
TEST_F(AlapTaska, RollFiguresAreTheEnginesFigures)
{
    const QString s = Nyomtat(L("30100"), true);
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, L("select * from tag where kod=99013")));
    tag->Open();
    std::unique_ptr<TTervixQuery> dudak(CreateTervixQuery(nullptr, L("select kod, kulso from dudak")));
    dudak->Open();
    const auto m = GyekDataModule::TekercsMennyisegek(tag.get(), 2, 0, dudak.get());
    EXPECT_GT(m.k_tek_mm, 0);
    EXPECT_TRUE(s.contains(L("Tekercs külső: ") + TervixUtils::SzamFormazas(2, m.k_tek_mm) + L("mm"))) << s.toStdString();
    EXPECT_TRUE(s.contains(L("Tekercs hossz: ") + TervixUtils::SzamFormazas(2, m.k_tek_m) + L("m")));
    EXPECT_TRUE(s.contains(L("Pld/tekercs: ") + QString::number(m.k_tek_pld)));
    EXPECT_TRUE(s.contains(L("Mennyiség: ") + FloatToStr(m.k_tek_db) + L("db")));
    const QString kg = TervixUtils::EzresTagoltEgesz(double(TervixCommonTools::PapirSulyKg(tag.get()))) + L(" kg");
    EXPECT_TRUE(s.contains(kg)) << kg.toStdString();
}

// Rows that name a part (cost rows, dies) name their own part whatever part
// the parts query stands on.
TEST_F(AlapTaska, RowsNameTheirOwnPart)
{
    const QString s = Nyomtat(L("30100"), true);
    auto sor = [&](const QString& Mi) {
        for (const QString& l : s.split(u'\n'))
            if (l.contains(Mi))
                return l.simplified();
        return QString();
    };
    EXPECT_TRUE(sor(L("Borító bigázó")).startsWith(L("Borító "))) << sor(L("Borító bigázó")).toStdString();
    EXPECT_TRUE(sor(L("Címke stanc")).startsWith(L("Címke "))) << sor(L("Címke stanc")).toStdString();
    EXPECT_TRUE(sor(L("CtP lemez")).startsWith(L("Belív ")));
    EXPECT_TRUE(sor(L("Papír borító")).startsWith(L("Borító ")));
    EXPECT_TRUE(sor(L("PUR")).startsWith(L("Ragasztókötés "))) << sor(L("PUR")).toStdString();
    EXPECT_FALSE(s.contains(L("Nem kell")));
}

// No printed text of the sheet runs into another or off the paper, for
// the multi-part job bag and for one without parts.
TEST_F(AlapTaska, PrintedTextsNeitherOverprintNorRunOffThePaper)
{
    for (const char* tsz : {"30100", "30101"}) {
        SCOPED_TRACE(tsz);
        QString hiba;
        ASSERT_TRUE(F->Prepare(L(tsz), false, hiba, false)) << hiba.toStdString();
        QTemporaryDir d;
        EXPECT_EQ(tvxtest::ReportLayoutFaults(F->Report(), d.filePath(L("lap.pdf"))).join(L("\n")).toStdString(), "");
        F->UnPrepare();
    }
}

// The same with the longest texts a job bag carries: a customer of several
// words, a whole line of title, long notes of every department, a clerk
// with a double name.
TEST_F(AlapTaska, LongTextsPrintWhole)
{
    Db().Exec(L("update partner set company = 'Dél-alföldi Könyvkiadó és Nyomdaipari Kereskedelmi Kft.',"
                " city = 'Hódmezővásárhely', street = 'Szent István tér 12. II. emelet 4.' where code = 501;"
                "update felhasznalo set nev = 'Kovács-Szentgyörgyi Annamária' where kod = 951;"
                "update taska set cim = 'Termékkatalógus 2027, magyar és német nyelvű, 64 oldal, ragasztókötve',"
                " nyommemo = 'Nyomás: 4+4 euroskála, a borító Pantone 286 C direktszínnel, fényes lakkal',"
                " elomemo = 'Proof kell minden oldalról, a borítóról színhelyes proof is',"
                " kotmemo = 'Ragasztókötés PUR ragasztóval, a gerinc 5 mm, a borító bigelve',"
                " szallmemo = 'Raklapon, fóliázva, raklaponként legfeljebb 500 kg, a rámpához',"
                " alvmemo = 'Alvállalkozói megjegyzés: a fóliázás a Kötő Bt.-nél, két nap' where szam = 30100;"
                "update munka set cim = 'Termékkatalógus 2027, magyar és német nyelvű, 64 oldal, ragasztókötve'"
                " where kod = 9901"));
    QString hiba;
    ASSERT_TRUE(F->Prepare(L("30100"), false, hiba, false)) << hiba.toStdString();
    QTemporaryDir d;
    EXPECT_EQ(tvxtest::ReportLayoutFaults(F->Report(), d.filePath(L("lap.pdf"))).join(L("\n")).toStdString(), "");
    F->UnPrepare();
    // the suite's fixture as it was
    Db().Exec(L("update partner set company = 'Nyomda Kft.', city = 'Budapest', street = 'Fő utca 1.' where code = 501;"
                "update felhasznalo set nev = 'Kovács Anna' where kod = 951;"
                "update taska set cim = 'Katalógus 2027', nyommemo = 'Nyomás: 4+4 euroskála', elomemo = 'Proof kell',"
                " kotmemo = 'Ragasztókötés', szallmemo = 'Raklapon, fóliázva', alvmemo = 'Alvállalkozói megjegyzés'"
                " where szam = 30100;"
                "update munka set cim = 'Katalógus 2027' where kod = 9901"));
}

// The two place holders of the time stamp and the archive mark are on the
// page and never print; the last step before printing logs the report's
// screen-resolution switch.
TEST_F(AlapTaska, PlaceHoldersStayDisabledAndThePrintLogsTheResolutionSwitch)
{
    QString hiba;
    ASSERT_TRUE(F->Prepare(L("30100"), false, hiba, false)) << hiba.toStdString();
    for (const char* n : {"stp_idobelyeg", "stp_archiv"}) {
        auto* c = qobject_cast<TQRLabel*>(F->Report()->FindControl(L(n)));
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->Caption, L("<:") + L(n) + L(":>"));
        EXPECT_FALSE(c->Enabled);
    }
    TervixNaplo::NaploPufferbeIs(true, true);
    const QString s = PdfSzoveg(F->Report());
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_FALSE(s.contains(L("stp_")));
    EXPECT_EQ(naplo.filter(L("Report AdjustScreenRes bekapcsolása. Előző állapot: ")).size(), 1);
    F->UnPrepare();
}

// Archive renderings hide the printing time; a person's shows it; an
// unknown number fails quietly with the message; a second Prepare reloads,
// and the next output renders the new job bag, not the last run's pages.
TEST_F(AlapTaska, RenderingCycle)
{
    EXPECT_FALSE(Nyomtat(L("30100"), true).contains(L("Nyomtatva")));
    EXPECT_TRUE(Nyomtat(L("30100"), false).contains(L("Nyomtatva: ")));
    QString hiba;
    EXPECT_FALSE(F->Prepare(L("nincs-ilyen"), false, hiba, false));
    EXPECT_EQ(hiba, L("Ismeretlen táskaszám!"));
    EXPECT_FALSE(F->TaskaSQL()->Active());
    ASSERT_TRUE(F->Prepare(L("30100"), false, hiba, false));
    // Rendered as the archive step and the info window do; the next job
    // bag's output must not reuse these pages.
    F->Report()->Prepare();
    ASSERT_TRUE(F->Prepare(L("30101"), false, hiba, false));
    EXPECT_EQ(F->Taskaszam, L("30101"));
    EXPECT_EQ(F->Taskakod, 30101);
    const QString s = PdfSzoveg(F->Report());
    EXPECT_TRUE(s.contains(L("Szórólap")));
    EXPECT_FALSE(s.contains(L("Ofszet 80")));
    // No parts: one empty part row, no dies.
    EXPECT_FALSE(F->StancSQL->Active());
    EXPECT_TRUE(s.contains(L("Előkészítés")));
    F->UnPrepare();
    EXPECT_FALSE(F->TaskaSQL()->Active());
}

// The project's other job bag is listed as "Közös projekt"; the job bag
// itself is not.
TEST_F(AlapTaska, RelatedJobBagsOfAProject)
{
    const QString s = Nyomtat(L("30100"), true);
    QString sor;
    for (const QString& l : s.split(u'\n'))
        if (l.contains(L("Közös projekt")))
            sor = l.simplified();
    EXPECT_EQ(sor, L("30101 Szórólap 5 000 Közös projekt"));
}

// Part-row texts: one-sided printing, forms per sheet, sheets without a
// cut count, the second line of a part.
TEST_F(AlapTaska, PartRowRules)
{
    QString hiba;
    ASSERT_TRUE(F->Prepare(L("30100"), false, hiba, true));
    struct TEset {
        int Tag;
        const char* Vezerlo;
        const char* Vart;
    };
    const TEset esetek[] = {
        {99011, "QRDBText12", "8 pr."},        // 16 / 2 pages a form
        {99012, "QRDBText12", "1 f."},         // as many pages as the sheet
        {99012, "adatEloKiloves", "Schön"},    // 4+0 without a turning method
        {99012, "QRDBText55", "-"},            // no cut count
        {99011, "QRDBText55", "525"},          // 1050 / 2
        {99012, "adatEloMeret", "420x297"},    // size differs from the job's
        {99011, "adatEloMeret", ""},
        {99013, "adatElooldal", "Pálya: 3"},
        {99012, "QRDBText19", "-"},            // no plate copy
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::string(e.Vezerlo) + " " + std::to_string(e.Tag));
        ASSERT_TRUE(F->TagSQL->Locate(L("kod"), e.Tag));
        auto* c = qobject_cast<TQRCustomLabel*>(F->Report()->FindControl(L(e.Vezerlo)));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->FinalText(), L(e.Vart));
    }
    F->UnPrepare();
}

// The installation set-up made when the form is created: 237 prints its
// own head instead of the title, 114 its head with the job label's QR code,
// 427 repeats the whole head on every page, 331 leaves out the prepress
// part rows but titles the prepress costs.
TEST_F(AlapTaska, InstallationSetUp)
{
    struct TEset {
        int Nyomda;
        std::vector<const char*> Van, Nincs;
    };
    const TEset esetek[] = {
        {237, {"TÁSKASZÁM 30100", "MEGRENDELŐ Nyomda Kft.", "TERMÉKMENEDZSER", "ÜGYINTÉZŐ", "KIADÁS",
               "NYERS MÉRET"},
         {"VEVŐKÓD", "FILMSZÁM", "Gyekes"}},
        {114, {"Táskaszám 30100", "Telefon/E-mail", "Gyekes Teszt Elek", "Részszállítás: Nincs"},
         {"TERMÉKMENEDZSER"}},
        {427, {"MUNKA CÍME"}, {"Táskaszám: 30100"}},
        {331, {"NYOMÁS"}, {"8 pr."}},
        {7, {"8 pr.", "Táskaszám: 30100", "MEGRENDELŐ"}, {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        F = std::make_unique<TRTaskaAlapForm>();
        const QString s = Nyomtat(L("30100"), true);
        const QString masodik = s.mid(s.indexOf(u'\f'));
        const QString egysoros = QString(s).replace(QRegularExpression(L(" {2,}")), L(" "));
        for (const char* v : e.Van) {
            EXPECT_TRUE(egysoros.contains(L(v))) << v << "\n" << egysoros.left(3000).toStdString();
        }
        for (const char* v : e.Nincs) {
            EXPECT_FALSE((e.Nyomda == 427 ? masodik : s).contains(L(v))) << v;
        }
        if (e.Nyomda == 427) {
            EXPECT_TRUE(masodik.contains(L("MUNKA CÍME")));
        }
    }
}

// A binding job bag lists its parts with their papers under "Tagok" in
// place of the prepress rows (at a 251 installation, whose title also
// carries the WB number).
TEST_F(AlapTaska, BindingJobBagsListTheirPartsWithTheirPapers)
{
    Db().Exec(L("delete from taskawambrel;"
                "insert into taskawambrel (taska, wbszam, wbcikkszam) values (30100, 'WB-1', 'GC-77');"));
    tvxtest::TInstallationScope nyomda(251);
    const bool regi = TervixCommonTools::TaskaParam.KoteszetiTaska;
    TervixCommonTools::TaskaParam.KoteszetiTaska = true;
    F = std::make_unique<TRTaskaAlapForm>();
    const QString s = Nyomtat(L("30100"), true);
    TervixCommonTools::TaskaParam.KoteszetiTaska = regi;
    Db().Exec(L("delete from taskawambrel;"));
    QStringList sorok;
    for (const QString& l : s.split(u'\n'))
        sorok << l.simplified();
    const auto sor = [&](const QString& Eleje) {
        for (const QString& l : sorok)
            if (l.startsWith(Eleje))
                return l;
        return QString();
    };
    EXPECT_TRUE(sorok.contains(L("Tagok"))) << s.left(4000).toStdString();
    EXPECT_EQ(sor(L("Anyag Oldal")), L("Anyag Oldal Forma Íven Szín g/m2 Méret"));
    EXPECT_EQ(sor(L("Belív Ofszet")), L("Belív Ofszet 80 2 8 pr. 16 4+4 80 700x1000"));
    EXPECT_EQ(sor(L("Borító Karton")), L("Borító Karton 250 4 1 f. 4 4+0 250 700x1000"));
    EXPECT_TRUE(s.contains(L("WB szám: WB-1")));
}

// A simple-mode roll job shows its first part's winding code with its
// picture; a code without a picture turns the caption into "KISZERELÉS".
TEST_F(AlapTaska, SimpleModeRollJobShowsTheWindingPicture)
{
    struct TEset {
        const char* Tekmod;
        bool Kep;
        const char* Cimke;
    };
    const TEset esetek[] = {{"A3", true, "TERJEDELEM"}, {"X9", false, "KISZERELÉS"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Tekmod);
        Db().Exec(L("update taska set egyszerumod = true, egyszerutechmod = 40 where szam = 30100;"
                    "update tag set tekmod2 = '%1' where munka = 9901;")
                      .arg(L(e.Tekmod)));
        F = std::make_unique<TRTaskaAlapForm>();
        QString hiba;
        ASSERT_TRUE(F->Prepare(L("30100"), false, hiba, true)) << hiba.toStdString();
        PdfSzoveg(F->Report(), QString());
        auto* kep = qobject_cast<TQRImage*>(F->Report()->FindControl(L("TekMod2")));
        auto* cimke = qobject_cast<TQRCustomLabel*>(F->Report()->FindControl(L("cimkeTerjedelem")));
        auto* adat = qobject_cast<TQRCustomLabel*>(F->Report()->FindControl(L("adatTerjedelem")));
        ASSERT_TRUE(kep && cimke && adat);
        EXPECT_EQ(kep->Enabled && !kep->Picture.isNull(), e.Kep);
        EXPECT_EQ(cimke->FinalText(), L(e.Cimke));
        EXPECT_EQ(adat->FinalText(), L(e.Tekmod));
        F->UnPrepare();
    }
    Db().Exec(L("update taska set egyszerumod = false, egyszerutechmod = -1 where szam = 30100;"
                "update tag set tekmod2 = case kod when 99013 then 'A1' end where munka = 9901;"));
}

// The 114 family's head carries the job label's code: number, title,
// copies and extent, as zbarimg reads it from the first page.
TEST_F(AlapTaska, The114HeadCarriesTheJobLabelsQRCode)
{
    tvxtest::TInstallationScope nyomda(114);
    F = std::make_unique<TRTaskaAlapForm>();
    QTemporaryDir dir;
    QString hiba;
    ASSERT_TRUE(F->Prepare(L("30100"), false, hiba, true)) << hiba.toStdString();
    const QString pdf = dir.filePath(L("t.pdf"));
    ASSERT_TRUE(F->Report()->ExportToPDF(pdf));
    F->UnPrepare();
    QProcess k;
    k.start(QStandardPaths::findExecutable(L("pdftoppm")),
            {L("-png"), L("-r"), L("200"), L("-f"), L("1"), L("-l"), L("1"), L("-singlefile"), pdf, dir.filePath(L("l"))});
    ASSERT_TRUE(k.waitForFinished(60000));
    QProcess z;
    z.start(QStandardPaths::findExecutable(L("zbarimg")), {L("--quiet"), L("--raw"), L("-Sdisable"), L("-Sqrcode.enable"), L("-Sbinary"),
                                                           dir.filePath(L("l.png"))});
    ASSERT_TRUE(z.waitForFinished(60000));
    EXPECT_EQ(QString::fromLatin1(z.readAllStandardOutput()).trimmed().toStdString(),
              L("#30100;Cím;Katalógus 2027;Példány;1000;Terjedelem;64").toStdString());
}

// The material totals: a part without cut count adds its printed sheets
// and never divides by zero; the others round up as the part rows do.
class AlapTaskaOsszesites : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into gep (kod, nev) values (1, 'G');"
                    "insert into munka (kod, ajanlat, cim, pld, verzio) values (50, 1, 'M', 1, 1);"
                    "insert into tag (kod, munka, gep, papirnev, papirx, papiry, papirsuly, szi, vagas, biv) values"
                    " (1, 50, 1, 'Ofszet', 700, 1000, 80, 'H', 3, 1000), (2, 50, 1, 'Ofszet', 700, 1000, 80, 'H', 0, 400),"
                    " (3, 50, 1, 'Ofszet', 700, 1000, 80, 'H', 2, 7);"));
    }
};

TEST_F(AlapTaskaOsszesites, MaterialTotalsGuardTheCutCount)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, TRTaskaAlapForm::AnyagSQLSzoveg()));
    q->ParamByName(L("szam"))->SetAsInteger(50);
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    // ceil(1000 / 3) + the 400 sheets of the part without cuts + ceil(7 / 2).
    EXPECT_EQ(q->FieldByName(L("nyersiv"))->AsFloat(), 334.0 + 400.0 + 4.0);
}

// The callers: the archive step stores a PDF picture of the sheet under the
// job bag's number; the problem dialog neither posts nor cancels.
TEST_F(AlapTaska, ArchiveStepStoresTheSheet)
{
    JobSheetsInit::Initialization();
    QString hiba;
    // The job bag's own archive step reaches the sheet.
    ASSERT_TRUE(Taska::TaskaNyomtatasNaplozas(30100, L("30100"), hiba)) << hiba.toStdString();
    QVariant n;
    TervixQuery::GetSQLValue(L("select count(*) from nyomtatas_naplo where kapcsolodo_kod=30100"), L("count"), n);
    EXPECT_EQ(n.toInt(), 1);
    EXPECT_FALSE(Taska::TaskaNyomtatasNaplozas(0, L("nincs"), hiba));
    EXPECT_EQ(hiba, L("Táska nyomtatási kép mentési hiba. A hibaüzenet:\rIsmeretlen táskaszám!"));
}

TEST_F(AlapTaska, ProblemDialogLeavesTheRowToTheCaller)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from problema where kod=-1"), true, L("kod")));
    q->Open();
    q->Append();
    q->FieldByName(L("taska"))->SetAsInteger(30100);
    for (TModalResult valasz : {mrCancel, mrOk}) {
        TDialogScript script;
        script.ExpectForm(L("TProblemaForm"), [valasz](TForm* f) {
            auto* p = qobject_cast<TProblemaForm*>(f);
            EXPECT_TRUE(p->edSzallitas->ReadOnly());
            return valasz;
        });
        EXPECT_EQ(Problema::ProblemaSzerkesztes(q.get()), valasz == mrOk);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(q->State(), dsInsert);
    }
    q->Cancel();
}

}  // namespace

}  // namespace test_rtaskaalap
