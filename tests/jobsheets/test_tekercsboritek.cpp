// The roll-product and the envelope sheet printed to PDF from fixture job
// bags: their text against golden files, each part of a multi-part job
// with its own data, the roll figures against the costing engine, and the
// formatting routines as tables of cases.

#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/techobjektum.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rtaskaboritek.h"
#include "jobsheets/rtaskamtekercs.h"
#include "jobsheets/taskalapkozos.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "production/productioninit.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_tekercsboritek {

namespace {

// Runs an external tool and returns its standard output; error output and exit code are not looked
// at. If the program is not on the path, findExecutable gives an empty name, the process does not
// start, waitForFinished returns false and the failure names the program. The result is then an
// empty text. The limit for one run is 60 seconds.
QString Futtat(const char* Program, const QStringList& Args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(L(Program)), Args);
    EXPECT_TRUE(p.waitForFinished(60000)) << Program;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The sheet as pdftotext -layout reads it; the first page also as a PNG
// when Png is given.
QString LapSzoveg(TQuickRep* r, const QString& Png = QString())
{
    // The PDF lives in a directory that is deleted on return, so text and picture have to be made
    // inside this function.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("lap.pdf"));
    EXPECT_TRUE(r->ExportToPDF(pdf));
    if (!Png.isEmpty()) {
        // The folder is created first because pdftoppm does not create it.
        QDir().mkpath(QFileInfo(Png).absolutePath());
        // pdftoppm adds the extension itself, and with -singlefile it adds no page number. The
        // last four characters are therefore cut off: "x/lap.png" is passed as "x/lap" and comes
        // out as "x/lap.png" again. Png must end in ".png" for this to hold.
        Futtat("pdftoppm", {L("-png"), L("-r"), L("80"), L("-f"), L("1"), L("-l"), L("1"), L("-singlefile"), pdf,
                            Png.chopped(4)});
    }
    // The final "-" sends the text to standard output. With -layout the columns of a printed row
    // stay on one line, which the tests need when they read the last word of a row.
    return Futtat("pdftotext", {L("-layout"), pdf, L("-")});
}

// The lines of a text between two markers (the section of one part).
QString Kozott(const QString& t, const QString& Tol, const QString& Ig)
{
    // The result includes the start marker and stops before the end marker: for "aXbYc" with X and
    // Y it is "Xb". Without the start marker it is empty.
    const int a = t.indexOf(Tol);
    if (a < 0)
        return {};
    // The end marker is searched for after the start marker, so an earlier occurrence does not
    // count. If it is empty or not found, the section runs to the end of the text.
    const int b = Ig.isEmpty() ? -1 : t.indexOf(Ig, a + Tol.size());
    return b < 0 ? t.mid(a) : t.mid(a, b - a);
}

// Writes a roll job (30100) and an envelope job (30200) once for the suite and starts the costing
// engine along with the sheets, because the roll figures are compared with an engine run. Each
// test works under installation 331 with known settings in the global records and puts the changed
// globals back afterwards. The two parts of each job differ on purpose, so that data printed under
// the wrong part is noticed.
class TekercsBoritekLap : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        kalkteszt::KalkDbSuite::SetUpTestSuite();
        // The links run from taska through munka to tag: 30100, 9901, then 99011 and 99012; and
        // 30200, 9902, then 99021 and 99022. Job bag 30101 shares projectkod 77 with 30100. The
        // film in flxkasiranyag belongs to 99012 alone. Each envelope part has its own bortag row.
        // One property value among the roll rows belongs to die 73, which is inserted with the
        // envelope rows further down.
        Db().Exec(L(
            "insert into partner (code, company) values (601, 'Címke Kft.');"
            "insert into felhasznalo (kod, nev) values (951, 'Kiss Anna'), (952, 'Nagy Béla');"
            "insert into nev (kod, partner, nev, tel, email) values (801, 601, 'Tóth Péter', '+36 1 555 0101',"
            " 'toth@cimke.hu');"
            "insert into gep (kod, nev) values (401, 'Flexo 8 szín'), (402, 'Digit roll'), (403, 'Konfekcionáló'),"
            " (501, 'Stancgép'), (502, 'Borítékgép'), (503, 'Ofszet B2');"
            "insert into dudak (kod, nev, belso, kulso) values (1, 'Duda 76', 76, 82);"
            "insert into tervixszotar (kod, nev) values (9101, 'Flexo stanc'), (9102, 'Szilikonos');"
            "insert into ktg (kod, nev, ktg_atteker) values (11, 'Nyomás', false), (12, 'Átcsévélés', true);"
            // The roll job: two parts, a converting machine on the first,
            // laminated film on the second.
            "insert into taska (szam, taskaszam, cim, partner, userkod, kereskedo, nev, szallitas, anyagle, rendszam,"
            " vip, sorszamtol, sorszamig, sorszamhossz, sorszamjel, tobbletatvesztipus, tobbletdb, muszaki,"
            " csomagolas, nyommemo, meretx, merety) values (30100, '30100', 'Borcímke 2027', 601, 951, 952, 801, '2026-12-20',"
            " '2026-12-15', 'R-77', true, 1, 500, 6, 'A', 2, 300, 50, 'Karton', 'Színegyeztetés a vevővel', 100, 50);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio, kottipus, meretx, merety, suly) values"
            " (9901, -1, 30100, 'Borcímke 2027', 20000, 1, 'Tekercs', 100, 50, 12.5);"
            "update taska set me='db' where szam in (30100);"
            "insert into taskakiszereles (taskisz_taska, taskisz_dobozban, taskisz_toldasinfo, taskisz_bobina,"
            " taskisz_tekmod, taskisz_dudakod, taskisz_bobszel, taskisz_vagoszerszam) values"
            " (30100, 6, 'Max. 2 toldás tekercsenként', true, '3', 1, 320, 'Kés 5');"
            "insert into tag (kod, munka, techkod, megj, gep, papirnev, papirx, vagottx, biv, niv, papirsuly,"
            " volumen, palya, prody, henger, meretx, merety, futo, db, tekmennytipus, tekmennyiseg, tekmennypalya,"
            " dudakod, tekmod2, fotojel, tekmod, szin1, szin2, tag_kiszertipus, tag_anyatekercs, vagas,"
            " tag_tekatmero) values"
            " (99011, 9901, 40, 'Előlapi címke', 401, 'PP fehér 60', 330, 320, 1500, 1400, 60, 60, 3, 3, 320,"
            " 100, 50, 3, 20000, 1, 1000, 1, 1, '1', 'B', '2', 4, 0, 0, 1, 2, 800),"
            " (99012, 9901, 42, 'Hátlapi címke', 402, 'Papír 80', 250, 240, 900, 850, 80, 70, 4, 1, 0,"
            " 60, 40, 2, 5000, 3, 150, 2, 1, '4', '-', '1', 1, 0, 0, 0, 0, 0);"
            "update taska set projectkod=77 where szam=30100;"
            "insert into taska (szam, taskaszam, cim, partner, projectkod) values"
            " (30101, '30101', 'Borcímke nyakcímke', 601, 77);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio) values (9903, -1, 30101, 'Nyakcímke', 8000, 1);"
            "insert into taskacikkek (taska, cikkszam, nev, db, ean, meretx, merety, produkcio, sorszam, rendszam)"
            " values (30100, 'BC-27', 'Borcímke elő', 20000, '5991234567890', 100, 50, 3, 1, 'R-77');"
            "update tag set maxoldal=2 where kod=99012;"
            "update tag set papiry=1000, vagotty=1000 where munka=9901;"
            "insert into tekfeltag (tag, gep, db) values (99011, 403, 20000);"
            "insert into flxkasiranyag (tag, papirnev, papirx, bmeter, papirsuly, volumen) values"
            " (99012, 'Lakkfólia', 240, 850, 20, 15);"
            "insert into tagktg (id, kod, ktg, nev, muvelet, mennyiseg, me, taskan, kiemelt, taskara) values"
            " (1, 99011, 11, 'Flexo nyomás', 2, 1500, 'm', true, false, 'Pantone egyeztetés'),"
            " (2, 99011, 12, 'Visszacsévélés', 3, 1400, 'm', true, true, ''),"
            " (3, 99011, 11, 'Stancolás', 3, 1400, 'm', true, false, ''),"
            " (4, 99012, 11, 'Digitális nyomás', 2, 900, 'm', true, false, ''),"
            " (5, 99012, 12, 'Átcsévélés kézi', 3, 850, 'm', true, false, ''),"
            " (6, 99012, 11, 'Nem a táskára', 3, 1, 'm', false, false, '');"
            "insert into szitatag (tag, nev, megjegyzes, sor, hengernev) values"
            " (99011, 'Cyan', 'raszter', 1, 'H320'), (99011, 'Magenta', '', 2, 'H320'), (99012, 'Fekete', '', 1, '');"
            "insert into stanca (kod, nev, allapot, tarolo, stanc_tul_kod) values"
            " (71, 'Kör 50', 'Aktív', 'A-12', 9101), (72, 'Ablak 90x45', 'Kidobva', 'B-3', 9101);"
            "insert into tagstanc (tag, szerszam, memo) values (99011, 71, 'Élezni!');"
            "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend, aktiv, levelre, taskara) values"
            " (21, 9101, 'Fogszám', 10, true, true, true), (22, 9101, 'Anyag', 20, true, false, true);"
            "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (71, 21, '96'), (71, 22, ''),"
            " (73, 21, '120');"
            // The envelope job: two envelopes with their own envelope records.
            "insert into taska (szam, taskaszam, cim, partner, userkod, kereskedo, szallitas, fsc, fsctipus,"
            " csomagolas, kotmemo, meretx, merety) values (30200, '30200', 'Céges borítékok', 601, 951, 952, '2026-12-22', true,"
            " 'FSC Mix', 'Dobozban', 'Gumizás után dobozolni', 229, 162);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio, kottipus, meretx, merety, suly) values"
            " (9902, -1, 30200, 'Céges borítékok', 10000, 1, 'Szilikonos', 229, 162, 55);"
            "update taska set me='db' where szam in (30200);"
            "insert into tag (kod, munka, techkod, megj, tipusnev, gep, papirnev, papirx, papiry, papirsuly, biv,"
            " maxoldal, szi, szin1, szin2, db) values"
            " (99021, 9902, 100, 'C5 ablakos', 'C5 ablakos', 503, 'Offset 90', 700, 1000, 90, 2600, 4, 'H', 0, 0,"
            " 10000),"
            " (99022, 9902, 100, 'LA4 sima', 'LA4 sima', 503, 'Offset 80', 640, 900, 80, 2100, 5, 'K', 2, 0, 10000);"
            "insert into bortag (tag, lstanc, stancgep, lablak1, ablakgep1, ablakanyagnev1, ablakx1, ablaky1,"
            " ablakhely1, ablakpx1, ablakpy1, lablak2, ablakgep2, ablakanyagnev2, ablakx2, ablaky2, lragaszt,"
            " boritekgep, zarodas, kulsozaras, perforacio, lofszet, dobozban, doboznev, raklap, raklapalap, raklapsor,"
            " szalagozas, szin1, szin2) values"
            " (99021, true, 501, true, -1, 'PP fólia', 90, 45, 'bal', 20, 15, false, null, null, 0, 0, true, 502,"
            " '9102', true, '', false, 500, 'Doboz 500', 1, 4, 3, 'Igen', 2, 1),"
            " (99022, false, null, false, null, null, 0, 0, null, 0, 0, true, 501, 'Pergamin', 100, 50, false,"
            " null, null, false, 'igen', true, 250, 'Doboz 250', 2, 5, 4, 'Nem', 1, 0);"
            "insert into tagktg (id, kod, ktg, nev, muvelet, mennyiseg, perdb, me, taskan, kiemelt, taskara) values"
            " (21, 99021, 11, 'Montírozás', 1, 2, 0, 'db', true, false, 'CTP'),"
            " (22, 99021, 11, 'Ragasztó', 7, 1000, 4, 'kg', true, false, ''),"
            " (23, 99022, 11, 'Ofszet nyomás', 2, 2100, 0, 'ív', true, false, ''),"
            " (24, 99021, 11, 'Dobozolás', 3, 20, 0, 'doboz', true, true, ''),"
            " (25, 99022, 11, 'Külső perforálás', 8, 10000, 0, 'db', true, false, 'Perfo Bt.');"
            "insert into szitatag (tag, nev, megjegyzes, szin1, szin2, sor) values"
            " (99021, 'Kék logó', 'külső', 2, 0, 1);"
            "insert into stanca (kod, nev, allapot, tarolo, sorszam, stanc_tul_kod) values"
            " (73, 'LA4 perforáló', 'Kidobva', 'C-1', 'S-19', 9101);"
            "insert into tagstanc (tag, szerszam) values (99022, 73);"));
        KalkulacioInit::Initialization();
        JobSheetsInit::Initialization();
        // The dies' property lines come from the tool register.
        ProductionInit::Initialization();
    }
    static void TearDownTestSuite()
    {
        // The engine is taken down before the base suite, the reverse of the order in which they
        // were set up.
        kalkteszt::MotorLebontas();
        kalkteszt::KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Comes before the two copies below, so they are taken with installation 331 already in force.
    tvxtest::TInstallationScope FNyomda{331};
    // Copies of the globals, made when the fixture object is built and thus before SetUp or the
    // test changes them. TearDown writes them back.
    TTechnologiak FKapcsolok = Technologiak;
    TervixCommonTools::TTaskaParam FTaskaParam = TervixCommonTools::TaskaParam;
    void SetUp() override
    {
        // Nyomda and TaskaParam are global records. Tests that open an installation scope of their
        // own set MeretValto again after it.
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TervixCommonTools::Nyomda.nev = L("Próba Nyomda");
        TervixCommonTools::TaskaParam.KeszmeretFelirat = L("KÉSZ MÉRET");
        TervixCommonTools::TaskaParam.VIPFelirat = L("FONTOS MUNKA!");
        Technologiak[37] = true;
    }
    // Restores the technology switches and the job-bag parameters as a whole, so tests may change
    // single fields such as KotAlvEgyben without cleaning up.
    void TearDown() override
    {
        Technologiak = FKapcsolok;
        TervixCommonTools::TaskaParam = FTaskaParam;
    }
};

// The roll job: each part prints its own operations with the winding
// direction starting at ">>>", its own laminated film and colours.
TEST_F(TekercsBoritekLap, RollSheetPrintsEachPartsOwnData)
{
    // The text is cut into one section for each part, and the checks then look for a value under
    // its own part and for its absence under the other.
    TRTaskaMTekercsForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("30100"), false, hiba, true)) << hiba.toStdString();
    // The same call saves the first page as a picture, and the check after the golden comparison
    // makes sure that it can be loaded.
    const QString t = LapSzoveg(f.Report(), QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/tekercs_lap.png"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/tekercs_lap.txt"), t.toUtf8());
    EXPECT_FALSE(QImage(QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/tekercs_lap.png")).isNull());

    const QString elso = Kozott(t, L("Előlapi címke"), L("Hátlapi címke"));
    const QString masodik = Kozott(t, L("Hátlapi címke"), L("Sorszámozás:"));
    // Without these assertions an empty section would let the "does not contain" checks below pass
    // without having looked at anything.
    ASSERT_FALSE(elso.isEmpty());
    ASSERT_FALSE(masodik.isEmpty());
    // Finds the last line that names the operation and returns its last word, so a row ending in
    // "<<<" gives "<<<". An operation that is not in the section gives an empty string, which
    // fails the comparison.
    auto irany = [](const QString& s, const char* Muvelet) {
        const int i = s.lastIndexOf(L(Muvelet));
        return i < 0 ? QString() : s.mid(i, s.indexOf(u'\n', i) - i).section(u' ', -1);
    };
    // Cost row 1 starts the list, so it has the starting direction. Row 2 refers to cost type 12,
    // which has ktg_atteker set, and shows the turned direction already on its own line. Row 3 has
    // type 11 and keeps it.
    EXPECT_EQ(irany(elso, "Flexo nyomás"), L(">>>"));
    EXPECT_EQ(irany(elso, "Visszacsévélés"), L("<<<"));
    EXPECT_EQ(irany(elso, "Stancolás"), L("<<<"));
    // This line does not come from a cost row but from tekfeltag, which ties machine 403 to the
    // first part.
    EXPECT_EQ(irany(elso, "Konfekcionáló"), L(">>>"));
    // the second part starts its own list again
    EXPECT_EQ(irany(masodik, "Digitális nyomás"), L(">>>"));
    // The same pattern from the start: type 11 first, then type 12 turns the direction. Had the
    // state of the first part been carried over, the two arrows would not come out this way.
    EXPECT_EQ(irany(masodik, "Átcsévélés kézi"), L("<<<"));
    EXPECT_FALSE(elso.contains(L("Digitális nyomás")));
    EXPECT_FALSE(masodik.contains(L("Flexo nyomás")));
    // Cost row 6 belongs to the second part but has taskan false.
    EXPECT_FALSE(t.contains(L("Nem a táskára")));
    EXPECT_FALSE(elso.contains(L("Lakkfólia")));
    EXPECT_TRUE(masodik.contains(L("Lakkfólia")));
    EXPECT_TRUE(elso.contains(L("Magenta")));
    EXPECT_FALSE(masodik.contains(L("Magenta")));
    EXPECT_TRUE(elso.contains(L("Kör 50")));
    EXPECT_FALSE(masodik.contains(L("Kör 50")));
    // the die's property line leaves out its empty value
    EXPECT_TRUE(elso.contains(L("[Fogszám: 96]"))) << elso.toStdString();
    // Die 71 has a stanc_ertek row for this property too, but its value is empty, so the name must
    // not be printed alone.
    EXPECT_FALSE(elso.contains(L("[Anyag:")));
    // the other job bag of the project and the job bag's article
    EXPECT_TRUE(t.contains(L("Közös projekt")));
    // Job bag 30101 is found through projectkod 77, which it shares with 30100.
    EXPECT_TRUE(t.contains(L("Borcímke nyakcímke")));
    EXPECT_TRUE(t.contains(L("5991234567890")));
    // Put together from sorszamjel A, sorszamtol 1, sorszamig 500 and sorszamhossz 6: both numbers
    // are filled with zeros to six digits.
    EXPECT_TRUE(t.contains(L("A 000001-000500")));
    EXPECT_TRUE(t.contains(L("6 karakter)")));
    // no printed text runs into another or off the paper
    QTemporaryDir elrendezes;
    // Reads the report once more, so it must stay ahead of UnPrepare.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report(), elrendezes.filePath(QStringLiteral("lap.pdf")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
    f.UnPrepare();
}

// The roll figures and material weights printed for each part are those
// the costing engine gives on the same part row, laminated film included.
TEST_F(TekercsBoritekLap, RollFiguresEqualAnEngineRun)
{
    // Runs the engine on the part rows a second time, apart from the form, and compares both the
    // fields of the form's query and the printed text with the result.
    TRTaskaMTekercsForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("30100"), false, hiba, true));
    const QString t = LapSzoveg(f.Report());
    // A query of its own with no owner, freed by the unique_ptr. It keeps the engine's input apart
    // from the form's TagSQL.
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, L("select * from tag where kod=:kod")));
    for (int kod : {99011, 99012}) {
        SCOPED_TRACE(kod);
        TervixQuery::ReopenByParam(tag.get(), L("kod"), kod, true);
        QVariant mikron;
        // Adds up the thickness of the laminated films of the part. Part 99012 has one of 15; part
        // 99011 has no row, and coalesce turns the missing sum into 0.
        TervixQuery::GetSQLValue(L("select coalesce(sum(volumen), 0) from flxkasiranyag where tag=:kod"),
                                 {L("kod")}, {kod}, QString(), mikron);
        // Gets the part row, its db (20000 or 5000), the film thickness and the engine's own table
        // of cores.
        const GyekDataModule::TTekercsMennyisegek motor = GyekDataModule::TekercsMennyisegek(
            tag.get(), tag->FieldByName(L("db"))->AsInteger(), mikron.toDouble(), GetGyekData()->Dudak);
        // Moves the form's query to the same part. The assertion is needed because the fields read
        // below would otherwise belong to another row.
        ASSERT_TRUE(f.TagSQL->Locate(L("kod"), kod, {}));
        EXPECT_EQ(f.TagSQL->FieldByName(L("k_tek_pld"))->AsInteger(), motor.k_tek_pld);
        EXPECT_DOUBLE_EQ(f.TagSQL->FieldByName(L("k_tek_m"))->AsFloat(), motor.k_tek_m);
        EXPECT_DOUBLE_EQ(f.TagSQL->FieldByName(L("k_tek_mm"))->AsFloat(), motor.k_tek_mm);
        EXPECT_DOUBLE_EQ(f.TagSQL->FieldByName(L("k_tek_db"))->AsFloat(), motor.k_tek_db);
        const TTervixTechAnyagRec anyag = TechObjektum::TechObjektumGyar(tag.get())->Anyag();
        // The printed figures are searched for in the section of the part in question, so a figure
        // under the wrong part does not count.
        const QString resz = kod == 99011 ? Kozott(t, L("Előlapi címke"), L("Hátlapi címke"))
                                          : Kozott(t, L("Hátlapi címke"), L("Sorszámozás:"));
        // The expected texts are made with formatting routines from TervixUtils, so the sheet has
        // to match in rounding and digit grouping as well as in value.
        for (const QString& v : {TervixUtils::SzamFormazas(2, motor.k_tek_mm) + L(" mm"),
                                 TervixUtils::EzresTagoltEgesz(anyag.Nyersanyagkg) + L(" kg"),
                                 TervixUtils::EzresTagoltEgesz(anyag.NyomottNettokg) + L(" kg")})
            EXPECT_TRUE(resz.contains(v)) << v.toStdString() << "\n" << resz.toStdString();
    }
    // the laminated film thickens only the second part's roll
    TervixQuery::ReopenByParam(tag.get(), L("kod"), 99012, true);
    // The same part and the same quantity, 5000, but film thickness 0. The diameter must differ
    // from the printed one, which shows that the film really enters the form's figure.
    const auto nelkule = GyekDataModule::TekercsMennyisegek(tag.get(), 5000, 0, GetGyekData()->Dudak);
    ASSERT_TRUE(f.TagSQL->Locate(L("kod"), 99012, {}));
    EXPECT_NE(f.TagSQL->FieldByName(L("k_tek_mm"))->AsFloat(), nelkule.k_tek_mm);
}

// The envelope job: production, colours and boxes of each part come from
// its own envelope record; a die names its own part.
TEST_F(TekercsBoritekLap, EnvelopeSheetPrintsEachPartsOwnData)
{
    // Both part names occur in more than one section of the sheet, so the text is first cut by
    // section and then by part.
    TRTaskaBoritekForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("30200"), false, hiba, true)) << hiba.toStdString();
    const QString t = LapSzoveg(f.Report(), QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/boritek_lap.png"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/boritek_lap.txt"), t.toUtf8());

    // Cut twice: the production section first, then the stretch of each part within it. The second
    // part has no end marker and runs to the end of the section.
    const QString gyartas = Kozott(t, L("Gyártás"), L("Ofszet nyomás"));
    const QString c5 = Kozott(gyartas, L("C5 ablakos"), L("LA4 sima"));
    const QString la4 = Kozott(gyartas, L("LA4 sima"), QString());
    EXPECT_TRUE(c5.contains(L("Stancgép")));
    EXPECT_TRUE(c5.contains(L("PP fólia")));
    EXPECT_TRUE(c5.contains(L("Borítékgép")));
    EXPECT_TRUE(c5.contains(L("Flexo Külső: 2")));
    EXPECT_FALSE(c5.contains(L("Flexo Belső")));
    // The first part has lablak2 false, the second has it true with "Pergamin" as its window
    // material.
    EXPECT_FALSE(c5.contains(L("2. Ablak:")));
    // Offset colours follow the part's tag row: 99021 has szin1 and szin2 at 0, while 99022 has 2
    // and 0 and must show the caption.
    EXPECT_FALSE(c5.contains(L("Ofszet:")));
    EXPECT_TRUE(la4.contains(L("2. Ablak:")));
    EXPECT_TRUE(la4.contains(L("Pergamin")));
    EXPECT_TRUE(la4.contains(L("Ofszet:")));
    // The bortag row of the second part has lstanc and lragaszt false, so neither caption may
    // appear for it.
    EXPECT_FALSE(la4.contains(L("Stancolás:")));
    EXPECT_FALSE(la4.contains(L("Ragasztás:")));
    // 10 000 envelopes: 500 a box, 4 x 3 boxes a pallet; 250 a box, 5 x 4
    const QString csomag = Kozott(t, L("Csomagolás - Szállítás"), L("Szállít:"));
    const QString c5Doboz = Kozott(csomag, L("C5 ablakos"), L("LA4 sima"));
    const QString la4Doboz = Kozott(csomag, L("LA4 sima"), QString());
    // 10000 / 500 = 20 boxes, and 4 x 3 = 12 go on a pallet, which makes one full pallet and 8
    // boxes left over.
    for (const char* s : {"Doboz 500", "20", "12 dbz", "Egész raklap:", "8"})
        EXPECT_TRUE(c5Doboz.contains(L(s))) << s;
    // 10000 / 250 = 40 boxes, and 5 x 4 = 20 go on a pallet.
    for (const char* s : {"Doboz 250", "40", "20 dbz"})
        EXPECT_TRUE(la4Doboz.contains(L(s))) << s;
    // Takes the rest of the line that starts with the die's name. Die 73 is tied to part 99022, so
    // that part's name has to stand on the same line.
    const QString szerszam = Kozott(t, L("LA4 perforáló"), L("\n"));
    EXPECT_TRUE(szerszam.contains(L("LA4 sima")));
    EXPECT_TRUE(t.contains(L("[S-19]")));
    EXPECT_TRUE(t.contains(L("[Fogszám: 120]")));
    // From cost row 22: quantity 1000 with perdb 4 gives 1000 / 4 = 250.
    EXPECT_TRUE(t.contains(L("250 kg")));
    // no printed text runs into another or off the paper
    QTemporaryDir elrendezes;
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report(), elrendezes.filePath(QStringLiteral("lap.pdf")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
    f.UnPrepare();
}

// Installation settings that change the envelope sheet.
TEST_F(TekercsBoritekLap, EnvelopeSheetFollowsTheJobBagSettings)
{
    // One case: the two settings, the texts that must be on the sheet (Van) and those that must
    // not (Nincs).
    struct TEset {
        const char* Nev;
        bool KotAlvEgyben;
        int Nyomda;
        QStringList Van, Nincs;
    };
    // The unwanted "Alvállalkozó" of the second case starts with a line break, since the word is
    // also part of the joined caption. Only a caption of its own at the start of a line counts as
    // wrong.
    const TEset esetek[] = {
        {"separate subcontracting", false, 331, {L("Utómunka"), L("Alvállalkozó"), L("Külső perforálás")},
         {L("Utómunka - Alvállalkozó"), L("papírt ellenőrizni!")}},
        {"after-work and subcontracting in one", true, 331, {L("Utómunka - Alvállalkozó"), L("Külső perforálás")},
         {L("\nAlvállalkozó")}},
        {"paper check at 431", false, 431, {L("FSC - FSC Mix papírt ellenőrizni!"), L("FSC - FSC Mix papírt kiadni!")},
         {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Replaces the fixture's installation for one pass of the loop and ends with it.
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        // Set after the scope is opened, because SetUp set it under the fixture's installation.
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TervixCommonTools::TaskaParam.KotAlvEgyben = e.KotAlvEgyben;
        TRTaskaBoritekForm f;
        QString hiba;
        ASSERT_TRUE(f.Prepare(L("30200"), false, hiba, true));
        const QString t = LapSzoveg(f.Report());
        for (const QString& s : e.Van)
            EXPECT_TRUE(t.contains(s)) << s.toStdString();
        for (const QString& s : e.Nincs)
            EXPECT_FALSE(t.contains(s)) << s.toStdString();
        if (e.KotAlvEgyben) {
            // the subcontracting line sits in the after-work list
            const QString kot = Kozott(t, L("Utómunka - Alvállalkozó"), L("Csomagolás - Szállítás"));
            // A joined caption alone is not enough: the subcontracted row must have moved into
            // that list, ahead of the packing section.
            EXPECT_TRUE(kot.contains(L("Külső perforálás")));
        }
    }
}

// The chosen variant for roll and envelope technologies, and an unknown
// job-bag number.
TEST_F(TekercsBoritekLap, VariantsAndUnknownNumber)
{
    // 40 and 100 are technology codes of the fixture's own parts: 99011 has 40, both envelope
    // parts have 100. The first form is still used after the second choice.
    TTervixTaskaBaseForm* tekercs = TaskaRiportValasztas(40);
    TTervixTaskaBaseForm* boritek = TaskaRiportValasztas(100);
    EXPECT_NE(qobject_cast<TRTaskaMTekercsForm*>(tekercs), nullptr);
    EXPECT_NE(qobject_cast<TRTaskaBoritekForm*>(boritek), nullptr);
    // Both sheets are called through the base class and must reject an unknown number with the
    // same message.
    for (TTervixTaskaBaseForm* f : {tekercs, boritek}) {
        QString hiba;
        EXPECT_FALSE(f->Prepare(L("nincs-ilyen"), false, hiba, false));
        EXPECT_EQ(hiba, L("Ismeretlen táskaszám!"));
    }
}

// Installation 6022 gives roll lengths in decimetres; 366 prints no
// printing time and shows the contact's phone even without contact data.
TEST_F(TekercsBoritekLap, RollSheetInstallationVariants)
{
    {
        // Each variant stands in its own block, so this installation scope ends before the next
        // one begins.
        tvxtest::TInstallationScope nyomda(6022);
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TRTaskaMTekercsForm f;
        QString hiba;
        ASSERT_TRUE(f.Prepare(L("30100"), false, hiba, true));
        const QString t = LapSzoveg(f.Report());
        ASSERT_TRUE(f.TagSQL->Locate(L("kod"), 99011, {}));
        // The length is held in metres in the query, so the expected text is ten times that value
        // with the unit dm.
        const double m = f.TagSQL->FieldByName(L("k_tek_m"))->AsFloat();
        EXPECT_TRUE(t.contains(TervixUtils::SzamFormazas(2, m * 10) + L(" dm")))
            << TervixUtils::SzamFormazas(2, m * 10).toStdString();
    }
    {
        tvxtest::TInstallationScope nyomda(366);
        TervixCommonTools::Nyomda.MeretValto = 1000;
        // Set before Prepare. TearDown puts the old parameters back.
        TervixCommonTools::TaskaParam.KontaktAdatNelkul = true;
        TRTaskaMTekercsForm f;
        QString hiba;
        ASSERT_TRUE(f.Prepare(L("30100"), false, hiba, false));
        const QString t = LapSzoveg(f.Report());
        EXPECT_FALSE(t.contains(L("Nyomtatva")));
        // Phone and name come from the same nev row, 801. The phone must be printed while the name
        // stays hidden.
        EXPECT_TRUE(t.contains(L("+36 1 555 0101")));
        EXPECT_FALSE(t.contains(L("Tóth Péter")));
    }
}

// The formatting routines of the sheets.
TEST(TaskaLapKozos, NumberingPalletsAndOverrunTerms)
{
    using namespace TaskaLapKozos;
    // Pld is the quantity, Dobozban the pieces in a box, and Alap x Sor the boxes on a pallet. The
    // three texts are the expected boxes, full pallets and boxes left over.
    struct TRaklapEset {
        double Pld;
        int Dobozban, Alap, Sor;
        const char *Dobozok, *Egesz, *Tort;
    };
    // 10000 / 500 = 20 boxes, at 12 a pallet 1 full and 8 over. One piece more needs a 21st box,
    // so 9 are left over. With 0 pieces a box nothing can be worked out and dashes appear; with 0
    // boxes in a layer the box count stays and just the pallet figures become dashes.
    for (const TRaklapEset& e : {TRaklapEset{10000, 500, 4, 3, "20", "1", "8"},
                                 TRaklapEset{10001, 500, 4, 3, "21", "1", "9"},
                                 TRaklapEset{10000, 0, 4, 3, "---", "-", "-"},
                                 TRaklapEset{10000, 500, 0, 3, "20", "-", "-"}}) {
        SCOPED_TRACE(e.Pld);
        const TRaklap r = RaklapSzamitas(e.Pld, e.Dobozban, e.Alap, e.Sor);
        EXPECT_EQ(r.Dobozok, L(e.Dobozok));
        EXPECT_EQ(r.Egesz, L(e.Egesz));
        EXPECT_EQ(r.Tort, L(e.Tort));
    }
    // Type 2 puts the quantity into its sentence; 2 and 300 are also the values of job bag 30100.
    // Type 4 with quantity 0 gives an empty text.
    EXPECT_EQ(TobbletSzoveg(2, 300), L("A megrendelő átvesz max. ennyi példányt: 300"));
    EXPECT_EQ(TobbletSzoveg(4, 0), QString());
}

}  // namespace

}  // namespace test_tekercsboritek
