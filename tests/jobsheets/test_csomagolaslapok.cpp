// The packaging sheet, the security printer's sheet and the cliché
// edition's sheet printed to PDF from fixture job bags: their text against
// golden files, each part's own figures, the framework's paper figures and
// the installation rules; the variant each installation gets.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rtaskaklise.h"
#include "jobsheets/rtaskapack.h"
#include "jobsheets/rtaskavqnx.h"
#include "platform/db/fields.h"
#include "production/productioninit.h"
#include "platform/report/quickrep.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_csomagolaslapok {

namespace {

// Finds the tool on the PATH and gives back only its standard output, read as UTF-8. A missing
// tool makes findExecutable return an empty string, so the start fails and the expectation reports
// Program. The check is an EXPECT because ASSERT macros cannot stand in a function that returns a
// value; the caller goes on with whatever text came out.
QString Futtat(const char* Program, const QStringList& Args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(L(Program)), Args);
    EXPECT_TRUE(p.waitForFinished(60000)) << Program;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The sheet as pdftotext -layout reads it (the printing time masked); the
// first page also as a PNG when Png is given.
QString LapSzoveg(TQuickRep* r, const QString& Png = QString())
{
    // The directory and the PDF in it are deleted when this function returns, so only the text and
    // the optional PNG outlive the call. Both tools have to run before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("lap.pdf"));
    EXPECT_TRUE(r->ExportToPDF(pdf));
    // Png has to end in a four-character extension such as ".png". With -singlefile pdftoppm adds
    // the extension itself, so "csomagolo_lap.png" is handed over as "csomagolo_lap"; passing the
    // full name would produce "csomagolo_lap.png.png". The target directory is made first because
    // pdftoppm does not create it.
    if (!Png.isEmpty()) {
        QDir().mkpath(QFileInfo(Png).absolutePath());
        Futtat("pdftoppm", {L("-png"), L("-r"), L("80"), L("-f"), L("1"), L("-l"), L("1"), L("-singlefile"), pdf,
                            Png.chopped(4)});
    }
    // The -layout switch keeps cells printed side by side on one text line. Sor depends on this:
    // it checks that a figure stands in the same row as its label.
    QString t = Futtat("pdftotext", {L("-layout"), pdf, L("-")});
    // The printing time differs from run to run, so it has to be replaced before the text meets a
    // golden file. A change in the printed date format would make the pattern miss, and the golden
    // comparison would then fail on every run.
    t.replace(QRegularExpression(L("Nyomtatva: \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d:\\d\\d")), L("Nyomtatva: <idő>"));
    return t;
}

// The text between two markers.
QString Kozott(const QString& t, const QString& Tol, const QString& Ig)
{
    // Only the first occurrence of Tol counts. Where a marker word also appears earlier on the
    // sheet, the tests first cut out the larger section and search within that.
    const int a = t.indexOf(Tol);
    if (a < 0)
        return {};
    // The search for Ig begins behind Tol, so an end marker that also occurs earlier, or inside
    // Tol itself, does not close the section too soon.
    const int b = Ig.isEmpty() ? -1 : t.indexOf(Ig, a + Tol.size());
    // The result includes Tol and leaves Ig out. An empty Ig, or one that is not found, gives
    // everything to the end of the text; a missing Tol gives an empty string, on which a "does not
    // contain" check holds too, so such checks need a positive one on the same section beside
    // them.
    return b < 0 ? t.mid(a) : t.mid(a, b - a);
}

// The line of the text that holds s.
QString Sor(const QString& t, const QString& s)
{
    // The first line holding s is the one returned. Labels that recur on a sheet, such as paper
    // names, therefore have to be looked up in a section already cut by Kozott.
    const int i = t.indexOf(s);
    if (i < 0)
        return {};
    // On the first line lastIndexOf finds no line break and gives -1, so adding 1 yields position
    // 0; on other lines it steps past the break.
    const int a = t.lastIndexOf(u'\n', i) + 1;
    const int b = t.indexOf(u'\n', i);
    // A length of -1 makes mid run to the end, which covers a last line without a line break.
    // simplified then folds the column padding into single blanks, so an expectation can be
    // written as "350 x 500 K" whatever the column widths are.
    return t.mid(a, b < 0 ? -1 : b - a).simplified();
}

// Builds a small PNG in memory and returns it as hexadecimal digits. These contain neither quotes
// nor percent signs, so the text can be put straight into the SQL literal that decode turns back
// into bytes.
QString KisKep()
{
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(QColor(200, 30, 30));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    kep.save(&buf, "PNG");
    return QString::fromLatin1(b.toHex());
}

// Fixture shared by the sheet tests. The job bags are inserted once for the whole suite, while the
// global settings are saved and put back around each test. A test that changed a database row
// would change what the later tests print, whereas settings may be altered freely as long as
// TearDown restores them.
class CsomagoloLapok : public kalkteszt::KalkDbSuite {
public:
    // A static method of the same name hides the one in the base class, so the base set-up has to
    // be called by hand, and first, because the inserts below go through Db().
    static void SetUpTestSuite()
    {
        kalkteszt::KalkDbSuite::SetUpTestSuite();
        // The dies' property lines come from the tool register.
        ProductionInit::Initialization();
        // Rows hang together by their codes: taska.szam is in munka.taska, munka.kod in tag.munka,
        // tag.kod in tagktg.kod. A part's code is its work's code plus one digit, so 99112 is the
        // second part of work 9911 in bag 40100. Rows 105 and 303 have taskan false and must stay
        // off the sheets; row 204 has it false as well but is expected in print, with
        // tktg_felkeszlesz set. The figures are chosen so that a value taken from the wrong part
        // gives a different result.
        Db().Exec(L(
            "insert into partner (code, company, alvmemo) values (701, 'Doboz Kft.', null);"
            "insert into felhasznalo (kod, nev) values (961, 'Kiss Anna'), (962, 'Nagy Béla');"
            "insert into nev (kod, partner, nev, tel, email) values (811, 701, 'Tóth Péter', '+36 1 555 0202',"
            " 'toth@doboz.hu'), (812, 701, 'Szabó Éva', '+36 30 111 2222', 'szabo@doboz.hu');"
            "insert into gep (kod, nev, vqnx_gepszin) values (411, 'Ofszet B1', null), (412, 'Tekercsnyomó', 255),"
            " (413, 'Digit', 0);"
            "insert into tagtip (kod, nev) values (51, 'Doboz'), (52, 'Betét');"
            "insert into tervixszotar (kod, nev) values (9201, 'Stanckés'), (9202, 'Nyomatminta');"
            "insert into ktg (kod, nev) values (21, 'Nyomás'), (31, 'OFKÜ ellenőrzés');"
            // The packaging job: sheet-fed, roll offset, recipe and roll parts.
            "insert into taska (szam, taskaszam, cim, partner, userkod, kereskedo, nev, szallitas, anyagle, rendszam, cikkszam, ajanlat, verzio, sorszamtol, sorszamig, sorszamhossz, sorszamjel,"
            " tobbletatvesztipus, tobbletdb, muszaki, csomagolas, kotmemo, alvmemo, szallmemo, nyommemo, meretx,"
            " merety, projectkod, haccp) values (40100, '40100', 'Gyógyszeres doboz', 701, 961, 962, 811,"
            " '2026-12-20', '2026-12-15', 'R-88', 'GY-100', 5512, 3, 1, 300, 4, 'B', 2, 200, 25,"
            " 'Kartondobozban', 'Ragasztás után kötegelni', 'Lakkozás: Lakk Bt.', 'Reggel 8-ig', 'Pantone 286',"
            " 100, 50, 88, true);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio, kottipus, meretx, merety, suly) values"
            " (9911, 5512, 40100, 'Gyógyszeres doboz', 10000, 3, 'Ragasztott', 100, 50, 42.5);"
            "update taska set me='db' where szam=40100;"
            "insert into taska (szam, taskaszam, cim, partner, projectkod) values"
            " (40101, '40101', 'Gyógyszeres betét', 701, 88);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio) values (9912, -1, 40101, 'Betét', 3000, 1);"
            "insert into tag (kod, munka, techkod, tipus, megj, gep, papirnev, papirsuly, papirx, papiry, biv, vagas,"
            " vagottx, vagotty, szi, szipara, db, meretx, merety, meretz, maxoldal, tag_kepszam, tag_utasitas, palya,"
            " csomagolas, nyomasmod, tag_termektipus, fixpld) values"
            " (99111, 9911, 1, 51, 'Doboz test', 411, 'Karton 300', 300, 700, 1000, 2600, 2, 350, 500, 'h', false, 1,"
            " 100, 50, 30, 8, 4, 'Lakkozás után stancolni', 0, 0, 0, null, false),"
            " (99112, 9911, 10, 52, 'Tekercs betét', 412, 'Tekercs 80', 202, 500, 1000, 1000, 1, 500, 1000, '',"
            " false, 2, 90, 40, 0, 2, 2, null, 1, 5, 0, null, false),"
            " (99113, 9911, 104, 52, 'Ragasztó', 413, '', 0, 0, 0, 500, 0, 0, 0, '', false, 1, 100, 50, 0, 0, 0,"
            " null, 0, 0, 2, 31, true),"
            " (99114, 9911, 42, 52, 'Címke', 413, 'PP fehér', 60, 330, 0, 900, 1, 320, 0, '', false, 1, 100, 50, 0,"
            " 1, 1, null, 0, 0, 0, null, false);"
            "insert into receptek (rec_kod, rec_nev) values (31, 'Hotmelt');"
            "insert into komponensek (komp_kod, komp_nev) values (41, 'Gyanta'), (42, 'Viasz');"
            "insert into receptkomponens (receptkod, komponenskod, arany) values (31, 41, 1.5), (31, 42, 0.5);"
            "insert into flxkasiranyag (tag, papirnev, papirx, bmeter, papirsuly, volumen) values"
            " (99114, 'Lakkfólia', 320, 900, 20, 15), (99114, 'Ragasztóréteg', 320, 900, 12, 10);"
            "insert into kasirgep (kod, nev) values (1, 'Kasírozó');"
            "insert into kasirfo (kod, nev) values (1, 'Kasírpapír 120');"
            "insert into kasirtag (tag, kasirgep, kasirpapir, kasirx, kasiry, vagottx, vagotty, kasirmegjegyzes)"
            " values (99111, 1, 1, 720, 1020, 355, 505, 'hullámlemez');"
            "insert into tagktg (id, kod, ktg, nev, muvelet, mennyiseg, perdb, me, taskan, kiemelt, taskara) values"
            " (101, 99111, 21, 'Ofszet nyomás', 2, 2600, 1, 'ív', true, false, 'Pantone egyeztetés'),"
            " (102, 99111, 21, 'Stancolás', 3, 2600, 4, 'ív', true, true, ''),"
            " (103, 99111, 21, 'Karton', 7, 1300, 1, 'ív', true, false, ''),"
            " (104, 99112, 21, 'Tekercsnyomás', 2, 1000, 1, 'm', true, false, ''),"
            " (105, 99112, 21, 'Nem a táskára', 2, 1, 1, 'm', false, false, '');"
            "insert into munkaktg (id, kod, ktg, nev, muvelet, mennyiseg, perdb, me, taskan, kiemelt, taskara) values"
            " (106, 9911, 21, 'Dobozolás', 3, 20, 1, 'doboz', true, false, 'Kartonba');"
            "insert into stanca (kod, nev, allapot, tarolo, sorszam, stanc_tul_kod) values"
            " (81, 'Doboz kés 100', 'Visszaadva', 'A-1', 'S-7', 9201), (82, 'Betét kés', 'Javításra', 'B-2', null,"
            " 9201);"
            "insert into tagstanc (tag, szerszam, memo) values (99111, 81, 'Élezni!'), (99112, 82, null);"
            "insert into stanc_tul (kod, szerszamkateg_kod, nev, sorrend, aktiv, levelre, taskara) values"
            " (11, 9201, 'Kés', 10, true, true, true), (12, 9201, 'Anyag', 20, true, false, true);"
            "insert into stanc_ertek (stanc_szerszam_kod, stanc_tul_kod, ertek) values (81, 11, 'Egyenes'),"
            " (81, 12, '');"
            "insert into taskacikkek (taska, cikkszam, nev, db, ean, meretx, merety, produkcio, sorszam, rendszam)"
            " values (40100, 'GY-100', 'Doboz 100', 10000, '5990001112223', 100, 50, 1, 1, 'R-88');"
            // The security printer's job: sheets, a nested part, a roll part.
            "insert into taska (szam, taskaszam, cim, partner, userkod, kereskedo, nev, szallitas, anyagle,"
            " vqnx_munkaszam, tas_vqnxbizttipus, imprimalas, impnev, imptipus, imphatarido, impbelso, impuser,"
            " anyaglenev, kotmemo, alvmemo, meretx, merety, tobbletatvesztipus) values (40200, '40200',"
            " 'Értékjegy 2027', 701, 961, 962, 811, '2026-12-22', '2026-12-16', 'VQ-2026/17', 2, true, 812,"
            " 'PDF', '2026-12-10', true, 962, 811, 'Számozott ívek kötegelve', 'Hologram: Holo Zrt.', 640, 450, 5);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio, kottipus, meretx, merety, mun_vqnxveszteseg,"
            " mun_vqnxofku) values (9921, -1, 40200, 'Értékjegy 2027', 5000, 1, 'Íves', 640, 450, 2.5, 31);"
            "update taska set me='ív' where szam=40200;"
            "insert into tag (kod, munka, techkod, tipus, megj, gep, cikkszam, papirnev, papirsuly, papirx, papiry,"
            " biv, niv, vagas, vagottx, vagotty, szi, plushoz, vqnx_tagveszteseg, tag_parent, tag_fosorszam, oldal,"
            " db, meretx, merety, maxoldal, szin1, szin2, lemez, mutacio, lemezcsere, tag_vqformacikkszam,"
            " tag_atereszto, vqnx_ateresztoivben, papirnev2, tag_ateresztocikkszam, tag_vagas2, papirx2, tag_papiry2,"
            " papirsuly2, vqnx_tekercs, tag_utasitas) values"
            " (99211, 9921, 1, 51, 'Alapív', 411, 'P-11', 'Biztonsági 90', 90, 640, 900, 2000, 1800, 2, 320, 450,"
            " 'K', 3, 1.5, -1, 1, 4, 1, 640, 450, 8, 4, 1, 6, 1, 1, 'F-4', 10, false, 'Áteresztő 60', 'AT-5', 2, 640,"
            " 900, 60, false, 'Számozás UV-vel'),"
            " (99212, 9921, 1, 52, 'Felülnyomás', 411, '', '', 0, 0, 0, 1800, 1800, 1, 320, 450, '', 0, 0, 99211, 1,"
            " 2, 1, 640, 450, 8, 1, 0, 1, 0, 0, null, 0, false, null, null, 0, 0, 0, 0, false, null),"
            " (99213, 9921, 1, 51, 'Tekercsanyag', 412, 'T-3', 'Tekercs 80', 80, 500, 700, 1000, 900, 2, 250, 350,"
            " '', 7.5, 0, -1, 2, 2, 1, 640, 450, 2, 2, 0, 2, 0, 0, null, 0, false, null, null, 0, 0, 0, 0, true,"
            " null);"
            "insert into tagktg (id, kod, ktg, nev, muvelet, mennyiseg, perdb, me, taskan, kiemelt, taskara, fix,"
            " tipus, tktg_felkeszlesz, vqnx_cikkszam) values"
            " (201, 99211, 21, 'Biztonsági papír', 7, 1000, 1, 'ív', true, false, 'raktárból', false, 0, false,"
            " 'K-901'),"
            " (202, 99211, 21, 'Ofszet nyomás', 2, 1800, 1, 'ív', true, true, '', false, 0, false, null),"
            " (203, 99211, 21, 'Lemezkészítés', 1, 6, 1, 'db', true, false, '', true, 0, false, null),"
            " (204, 99211, 21, 'Félkész számozás', 3, 1800, 1, 'ív', false, false, '', false, 0, true, null),"
            " (205, 99213, 21, 'Tekercsnyomás', 2, 900, 1, 'ív', true, false, 'lassan', false, 0, false, null);"
            "insert into partszin (id, partner, szin, vqnx_kzwcikkszam) values (61, -1, 'Biztonsági kék', 'KZW-778');"
            "insert into szitatag (tag, nev, megjegyzes, partszin_kod, festekkg) values"
            " (99211, 'Biztonsági kék', 'UV-fluoreszkáló', 61, 1.25), (99213, 'Fekete', '', null, 0.5);"
            "insert into vqnx_cikktorzs (vqnxct_cikkszam, vqnxct_nev) values ('CT-1', 'Hologram matrica');"
            "insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_tagkod, tagba_cikkszam, tagba_perdb) values"
            " (99211, 1, 99211, 'CT-1', 2), (99211, 2, 99212, null, 1);"
            "insert into taskaminta (tasminta_taska, tasminta_tipuskod, tasminta_db, tasminta_me,"
            " tasminta_megjegyzes) values (40200, 9202, 5, 'ív', 'Jóváhagyásra');"
            // A bag of the same printer whose OFKÜ code is no cost type.
            "insert into taska (szam, taskaszam, cim, partner, userkod, vqnx_munkaszam) values"
            " (40201, '40201', 'Bérlet', 701, 961, null);"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio, mun_vqnxveszteseg, mun_vqnxofku) values"
            " (9922, -1, 40201, 'Bérlet', 800, 1, 0, 999);"
            "insert into tag (kod, munka, techkod, megj, biv, niv, vagas, tag_parent) values"
            " (99221, 9922, 1, 'Bérletív', 100, 100, 1, -1);"
            // The cliché edition's job: plates of two parts.
            "insert into taska (szam, taskaszam, cim, partner, userkod, kereskedo, nev, szallitas, anyagle,"
            " tas_grafikaszam, elomemo, imprimalas, impnev, imptipus, anyaglenev, szallit, szallmemo) values"
            " (40300, '40300', 'Flexo klisék', 701, 961, 962, 811, '2026-12-18', '2026-12-14', 'G-55',"
            " 'Vastagság 1,14 mm', true, 812, 'Proof', 812, true, 'Futárral');"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio) values (9931, -1, 40300, 'Flexo klisék', 4,"
            " 1);"
            "insert into tag (kod, munka, techkod, megj) values (99311, 9931, 40, 'Előlap'), (99312, 9931, 40,"
            " 'Hátlap');"
            "insert into egyszeruktg (techkod, ktg, atteker) values (40, 21, true);"
            "insert into tagktg (id, kod, ktg, nev, muvelet, mennyiseg, perdb, me, taskan, kiemelt, taskara) values"
            " (301, 99311, 21, 'Klisé levilágítás', 1, 4, 1, 'db', true, true, 'Kodak'),"
            " (302, 99312, 21, 'Klisé mosás', 2, 2, 1, 'db', true, false, ''),"
            " (303, 99312, 21, 'Nem kell', 2, 1, 1, 'db', false, false, '');"));
        // The picture belongs to part 99111 of the packaging job. It has its own statement because
        // of the placeholder that arg fills in.
        Db().Exec(L("insert into tervixkep (tvxkep_tipus, tvxkep_adat, tvxkep_kep) values ('TAG', 99111, "
                    "decode('%1', 'hex'))")
                      .arg(KisKep()));
        KalkulacioInit::Initialization();
        JobSheetsInit::Initialization();
    }
    static void TearDownTestSuite()
    {
        // Goes in the reverse order of the set-up: the engine is taken down while the base
        // fixture, which was set up before it, is still there.
        kalkteszt::MotorLebontas();
        kalkteszt::KalkDbSuite::TearDownTestSuite();
    }

protected:
    // GoogleTest builds a new fixture object for each test, so each one starts at installation
    // 5099. Members are initialised in the order of declaration, so the three copies below are
    // taken with this scope already in force, and the scope ends last, after TearDown. Tests for
    // another installation open a second scope on top of it.
    tvxtest::TInstallationScope FNyomda{5099};
    // This and the next two members are copies of the globals as they were before SetUp touched
    // them; TearDown writes them back.
    TTechnologiak FKapcsolok = Technologiak;
    TervixCommonTools::TTaskaParam FTaskaParam = TervixCommonTools::TaskaParam;
    QString FProgram = TervixCommonTools::ProgramKod;
    void SetUp() override
    {
        // Tests that open another installation scope and then check sizes or weights assign this
        // value again, so a new test of that kind should do the same.
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TervixCommonTools::Nyomda.nev = L("Próba Nyomda");
        TervixCommonTools::TaskaParam.KeszmeretFelirat = L("KÉSZ MÉRET");
        TervixCommonTools::TaskaParam.VIPFelirat = L("FONTOS MUNKA!");
        TervixCommonTools::TaskaParam.KotAlvEgyben = false;
        // Index 11 is the lamination switch. It is on by default here so that the kasirtag row of
        // part 99111 prints; PackagingSheetFollowsTheSettings turns it off.
        Technologiak[11] = true;
    }
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT has left the test body, so a test may change
        // these globals and stop anywhere without affecting the next one.
        Technologiak = FKapcsolok;
        TervixCommonTools::TaskaParam = FTaskaParam;
        TervixCommonTools::ProgramKod = FProgram;
    }
};

// The packaging job at 5099: every section against its golden text; each
// part's material, lamination, laminated materials and recipe lines; the
// dies with their own parts; the starting quote.
TEST_F(CsomagoloLapok, PackagingSheetPrintsEachPartsOwnData)
{
    TRTaskaPackForm f;
    QString hiba;
    // When Prepare refuses, the reason is in hiba, and the test stops here because Report() is
    // used only after a successful Prepare.
    ASSERT_TRUE(f.Prepare(L("40100"), false, hiba, true)) << hiba.toStdString();
    const QString t = LapSzoveg(f.Report(), QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/csomagolo_lap.png"));
    // The golden file covers the whole sheet. The checks after it name single figures, so that a
    // failure tells which rule broke and a regenerated golden file cannot hide a wrong value.
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/csomagolo_lap.txt"), t.toUtf8());
    // Proves only that a readable picture was written; its content is not compared.
    EXPECT_FALSE(QImage(QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/csomagolo_lap.png")).isNull());

    // the head box of 5099: the quote and its version
    EXPECT_TRUE(t.contains(L("AJÁNLAT"))) << t.toStdString();
    // Quote number and version come from the bag's ajanlat 5512 and verzio 3.
    EXPECT_TRUE(t.contains(L("5512/3")));
    const QString anyag = Kozott(t, L("Anyagszükséglet"), L("GYÁRTÁS"));
    // sheet-fed: grain "h" not parallel prints "  K"; lamination row
    EXPECT_TRUE(Sor(anyag, L("Karton 300")).contains(L("350 x 500 K"))) << anyag.toStdString();
    // The kasirtag row stores only codes. The name is that of kasirfo code 1, and the remark on
    // the next line is the row's own kasirmegjegyzes.
    EXPECT_TRUE(Sor(anyag, L("Kasírpapír 120")).contains(L("Hordozó")));
    EXPECT_TRUE(Sor(anyag, L("Kasírpapír 120")).contains(L("hullámlemez")));
    // roll offset: 101 kg of paper, 5 % packing allowance rounded up to 6 kg
    EXPECT_TRUE(Sor(anyag, L("Tekercs 80")).contains(L("Csom.: 6 kg"))) << Sor(anyag, L("Tekercs 80")).toStdString();
    // Paper and packing allowance are printed as one sum: 101 + 6 = 107.
    EXPECT_TRUE(Sor(anyag, L("Tekercs 80")).contains(L("107,00 kg")));
    // recipe: 1.5 / 2 × 500 and 0.5 / 2 × 500 kilograms, no material row of its own
    EXPECT_TRUE(Sor(anyag, L("Gyanta")).contains(L("375,00")));
    EXPECT_TRUE(Sor(anyag, L("Viasz")).contains(L("125,00")));
    // laminated materials only under the roll part, header once
    EXPECT_EQ(anyag.count(L("Társított:")), 1);
    // The end marker is not the paper "Karton 300" but the cost row 103, "Karton" with a quantity
    // of 1300, which prints with a blank between the thousands.
    const QString cimke = Kozott(anyag, L("PP fehér"), L("Karton 1 300"));
    EXPECT_TRUE(cimke.contains(L("Lakkfólia")));
    EXPECT_TRUE(cimke.contains(L("Ragasztóréteg")));
    // The counterpart of the two checks above: the stretch from the sheet-fed part up to the roll
    // part must not show the laminated materials of 99114.
    EXPECT_FALSE(Kozott(anyag, L("Karton 300"), L("PP fehér")).contains(L("Lakkfólia")));

    // The section is cut out first because the part names used as markers below also occur
    // elsewhere; "Ragasztó", for example, is also the beginning of the material name
    // "Ragasztóréteg".
    const QString gyartas = Kozott(t, L("GYÁRTÁS"), L("Szerszám"));
    const QString doboz = Kozott(gyartas, L("Doboz test"), L("Tekercs betét"));
    const QString betet = Kozott(gyartas, L("Tekercs betét"), L("Ragasztó"));
    EXPECT_TRUE(doboz.contains(L("Ofszet nyomás")));
    // Comes from cost row 102: a quantity of 2600 with perdb 4 prints 2600 / 4 = 650 in brackets.
    EXPECT_TRUE(doboz.contains(L("2 600 ív(650)")));
    EXPECT_FALSE(doboz.contains(L("Tekercsnyomás")));
    EXPECT_TRUE(betet.contains(L("Tekercsnyomás")));
    // The work has 10 000 copies and part 99112 has db 2, so 10 000 × 2 = 20 000. The figure of
    // the first part, whose db is 1, would be 10 000.
    EXPECT_TRUE(betet.contains(L("20 000 db")));   // its own copies
    EXPECT_FALSE(t.contains(L("Nem a táskára")));
    // "Dobozolás" is a munkaktg row, so it belongs to the whole work and not to a part. The
    // printing note of the bag is expected after it.
    EXPECT_TRUE(Kozott(gyartas, L("Dobozolás"), QString()).contains(L("Pantone 286")));

    const QString szerszam = Kozott(t, L("Szerszám"), L("Cikkszám"));
    // The die's code and, in square brackets, its serial number from the stanca row.
    EXPECT_TRUE(Sor(szerszam, L("Doboz kés 100")).contains(L("81[S-7]")));
    // The tagstanc row links die 81 to part 99111. Checking the part's name on the die's own line
    // catches a die printed with another part's name.
    EXPECT_TRUE(Sor(szerszam, L("Doboz kés 100")).contains(L("Doboz test")));
    EXPECT_TRUE(Sor(szerszam, L("Betét kés")).contains(L("Tekercs betét")));
    // The property line keeps empty values here.
    EXPECT_TRUE(szerszam.simplified().contains(L("[Kés: Egyenes] [Anyag: ]"))) << szerszam.toStdString();
    // Bags 40100 and 40101 share projectkod 88, so the title of the second one is listed on the
    // sheet of the first.
    EXPECT_TRUE(t.contains(L("Közös projekt")));
    EXPECT_TRUE(t.contains(L("Gyógyszeres betét")));
    // This line separates quote and version by a backslash, while the head box uses a slash; the
    // two expected texts differ on purpose of the check and must not be unified.
    EXPECT_TRUE(Sor(t, L("Kiinduló ajánlat")).contains(L("Kiinduló ajánlat száma: 5512\\3")));
    // The work's suly of 42.5 spread over 10 000 copies: 42.5 × 1000 / 10 000 = 4.25 g for each.
    EXPECT_TRUE(t.contains(L("4,25 g/pld")));
    EXPECT_TRUE(Sor(t, L("Műszaki")).contains(L("Műszaki példány: 25 pld")));
    EXPECT_TRUE(t.contains(L("HACCP MUNKA!")));
    // no printed text runs into another or off the paper
    QTemporaryDir elrendezes;
    // The faults are joined into one text and compared with an empty one, so that a failure shows
    // the whole list and not just a count. The temporary directory has to live until the call is
    // over.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report(), elrendezes.filePath(QStringLiteral("lap.pdf")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
    f.UnPrepare();
}

// The paper figures of the material rows are those the framework gives on
// the same part row.
TEST_F(CsomagoloLapok, PackagingMaterialFiguresEqualTheFrameworksOnTheSamePart)
{
    TRTaskaPackForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40100"), false, hiba, true));
    const QString t = LapSzoveg(f.Report());
    // The query has no owner object, so the unique_ptr is what frees it.
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, L("select * from tag where kod=:kod")));
    TervixQuery::ReopenByParam(tag.get(), L("kod"), 99112, true);
    const qint64 kg = TervixCommonTools::PapirSulyKg(tag.get());
    // The fixed number anchors the comparison: without it the sheet and the framework could agree
    // on the same wrong weight. It equals 0.5 × 1000 × 0.202 from papirx 500, biv 1000 and
    // papirsuly 202.
    EXPECT_EQ(kg, 101);
    // The conversion to double matters: 101 × 5 / 100 is 5.05 and rounds up to 6, while
    // whole-number division would already give 5 and leave nothing to round up. The 5 is the
    // csomagolas value of part 99112.
    const qint64 csom = TervixUtils::FelfeleKerekit(double(kg) * 5 / 100);
    EXPECT_TRUE(Sor(t, L("Tekercs 80")).contains(TervixUtils::SzamFormazas(2, double(kg + csom)) + L(" kg")));
    // Part 99114 has csomagolas 0, so its weight is compared without any allowance.
    TervixQuery::ReopenByParam(tag.get(), L("kod"), 99114, true);
    EXPECT_TRUE(Sor(t, L("PP fehér")).contains(
        TervixUtils::SzamFormazas(2, double(TervixCommonTools::PapirSulyKg(tag.get()))) + L(" kg")))
        << Sor(t, L("PP fehér")).toStdString();
}

// Installation 6078 prints the material-delivery date under its own
// caption (not under "AJÁNLAT"); the subcontracting note prints without
// KotAlvEgyben in its own band and after the binding note with it.
TEST_F(CsomagoloLapok, HeadCaptionFollowsItsContentAndSubcontractingNoteAlwaysPrints)
{
    // One installation with the texts its sheet must show (Van) and must not show (Nincs); Nev
    // serves only to name the case in a failure message.
    struct TEset {
        const char* Nev;
        int Nyomda;
        bool KotAlvEgyben;
        QStringList Van, Nincs;
    };
    // The cases share bag 40100, so differences between their sheets come from the installation
    // number and KotAlvEgyben alone. In the last case the subcontracting note is expected without
    // its "Alvállalkozó:" caption.
    const TEset esetek[] = {
        {"6078", 6078, false, {L("ANYAGLEADÁS"), L("12.15"), L("Alvállalkozó: Lakkozás: Lakk Bt.")},
         {L("AJÁNLAT"), L("5512/3")}},
        // 237 prints the material date as a short date.
        {"237", 237, false, {L("ANYAGLEADÁS"), L("2026.12.15.")}, {L("AJÁNLAT")}},
        {"5099 with KotAlvEgyben", 5099, true, {L("AJÁNLAT"), L("5512/3"), L("Lakkozás: Lakk Bt.")},
         {L("ANYAGLEADÁS"), L("Alvállalkozó:")}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Opened inside the loop, so one installation's scope is closed before the next one
        // begins.
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TervixCommonTools::TaskaParam.KotAlvEgyben = e.KotAlvEgyben;
        TRTaskaPackForm f;
        QString hiba;
        ASSERT_TRUE(f.Prepare(L("40100"), false, hiba, true));
        const QString t = LapSzoveg(f.Report());
        // The wanted texts are searched in the simplified text, because column padding may stand
        // between a caption and its value.
        for (const QString& s : e.Van)
            EXPECT_TRUE(t.simplified().contains(s)) << s.toStdString() << "\n" << t.toStdString();
        for (const QString& s : e.Nincs)
            EXPECT_FALSE(t.contains(s)) << s.toStdString();
        // the note follows the binding note
        EXPECT_LT(t.indexOf(L("Ragasztás után kötegelni")), t.indexOf(L("Lakkozás: Lakk Bt.")));
    }
}

// Without contact data the contact does not print; with the lamination
// switch off there is no lamination row.
TEST_F(CsomagoloLapok, PackagingSheetFollowsTheSettings)
{
    // Both settings are changed before Prepare, which is where the form opens its queries; the
    // closed KasirSQL below shows the switch at work there. The bag still has its lamination row,
    // so the switch alone accounts for the missing line.
    TervixCommonTools::TaskaParam.KontaktAdatNelkul = true;
    Technologiak[11] = false;
    TRTaskaPackForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40100"), false, hiba, false));
    EXPECT_FALSE(f.KasirSQL->Active());
    const QString t = LapSzoveg(f.Report());
    EXPECT_FALSE(t.contains(L("Tóth Péter")));
    EXPECT_FALSE(t.contains(L("+36 1 555 0202")));
    EXPECT_FALSE(t.contains(L("Kasírpapír")));
    EXPECT_TRUE(t.contains(L("Nyomtatva: <idő>")));
}

// The security printer's job: golden text; gross quantities from each
// part's own loss and allowance, the material cost line with its own
// part's percentages, the nested part without material and title, its
// repeated cut line left out.
TEST_F(CsomagoloLapok, SecuritySheetPrintsGrossQuantitiesOfEachPart)
{
    tvxtest::TInstallationScope nyomda(488);
    TervixCommonTools::Nyomda.MeretValto = 1000;
    TRTaskaVQNXForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40200"), false, hiba, true)) << hiba.toStdString();
    const QString t = LapSzoveg(f.Report(), QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/vqnx_lap.png"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/vqnx_lap.txt"), t.toUtf8());
    EXPECT_FALSE(QImage(QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/vqnx_lap.png")).isNull());

    EXPECT_TRUE(t.contains(L("VQ-2026/17")));
    EXPECT_TRUE(t.contains(L("Tervix:")));
    // The 5000 copies of the work and its mun_vqnxveszteseg of 2.5.
    EXPECT_TRUE(t.contains(L("5 000 ív + 2,5 %")));
    EXPECT_TRUE(t.contains(L("TERMÉKGAZDA")));
    EXPECT_TRUE(t.contains(L("Kiss Anna")));
    // The work stores only the code 31 in mun_vqnxofku; the printed name is looked up among the
    // cost types in ktg.
    EXPECT_TRUE(Sor(t, L("OFKÜ művelet:")).contains(L("OFKÜ művelet: OFKÜ ellenőrzés")));
    EXPECT_FALSE(t.contains(L("Előkészítés - OFKÜ")));   // no prepress note
    EXPECT_TRUE(t.contains(L("Jóváhagyásra")));

    // 2000 sheets + (2.5 + 3 + 1.5) % = 2140 gross, 1070 raw at 2 cuts
    const QString anyag = Kozott(t, L("Anyagszükséglet"), L("Gyártás"));
    // The three percentages are the work's mun_vqnxveszteseg 2.5, the part's plushoz 3 and its
    // vqnx_tagveszteseg 1.5. The method is called directly as well, so a wrong figure can be told
    // from a wrong print.
    EXPECT_EQ(f.BruttoMennyiseg(2000, 99211), 2140);
    EXPECT_TRUE(Sor(anyag, L("Biztonsági 90")).contains(L("1 070 ív"))) << anyag.toStdString();
    EXPECT_TRUE(Sor(anyag, L("Biztonsági 90")).contains(L("2 140 ív")));
    EXPECT_TRUE(Sor(anyag, L("Biztonsági 90")).contains(L("320 x 450 H")));
    EXPECT_TRUE(Sor(anyag, L("Nettó mennyiség:")).contains(L("1 800 ív")));
    // The allowance in sheets is the gross minus the net quantity: 2140 - 1800 = 340.
    EXPECT_TRUE(Sor(anyag, L("Nettó mennyiség:")).contains(L("340 ív")));
    // roll: 1000 + 10 % = 1100 / 2 × 0.5 × 0.7 × 0.08 = 15.4, up to 16 kg
    EXPECT_TRUE(Sor(anyag, L("Tekercs 80")).contains(L("16 kg"))) << Sor(anyag, L("Tekercs 80")).toStdString();
    // second material: 10 % of 2000 = 200 sheets, 100 at 2 cuts
    EXPECT_TRUE(Sor(anyag, L("AT-5 Áteresztő 60")).contains(L("100")));
    EXPECT_TRUE(Sor(anyag, L("AT-5 Áteresztő 60")).contains(L("200")));
    // Part 99212 has tag_parent 99211, so it is nested and gets no net quantity line of its own.
    EXPECT_EQ(anyag.count(L("Nettó mennyiség:")), 2);   // the two top-level parts
    // the material line takes its own part's 7 %, not the last part's 10 %
    EXPECT_TRUE(Sor(anyag, L("K-901 Biztonsági papír")).contains(L("70 ív")))
        << Sor(anyag, L("K-901 Biztonsági papír")).toStdString();
    // Row 201 has a quantity of 1000, so 7 % makes 70 and 1070 in all. The last part's 10 % would
    // give 100 and 1100.
    EXPECT_TRUE(Sor(anyag, L("K-901 Biztonsági papír")).contains(L("1 070 ív")));
    // A tagbeepulo row can point to an article or to a part. This one has the article number CT-1,
    // whose name comes from vqnx_cikktorzs.
    EXPECT_TRUE(anyag.contains(L("Hologram matrica")));
    // The other tagbeepulo row points to part 99212, and the line is put together from its type
    // name, its remark and its oldal value of 2.
    EXPECT_TRUE(anyag.contains(L("Betét Felülnyomás 2 oldal")));

    const QString gyartas = Kozott(t, L("Gyártás"), L("Szerszám"));
    // The heading of a part is its type name with its oldal value, so "Doboz - 4" is part 99211
    // and "Doboz - 2" is part 99213. The nested part stands between them, after its parent.
    const QString alap = Kozott(gyartas, L("Doboz - 4"), L("Felülnyomás"));
    const QString beagyazott = Kozott(gyartas, L("Felülnyomás"), L("Doboz - 2"));
    EXPECT_TRUE(Sor(alap, L("Alapanyag:")).contains(L("Alapanyag: P-11 Biztonsági 90")));
    // The first 60 belongs to the material's name, the second is its papirsuly2.
    EXPECT_TRUE(Sor(alap, L("Áteresztő:")).contains(L("Áteresztő: AT-5 Áteresztő 60 60")));
    EXPECT_TRUE(alap.contains(L("Ívméret (mm): 320x450")));
    // In production the percentage is taken of the net sheets, not of the 2000 used for material:
    // 7 % of 1800 is 126, and 1800 + 126 = 1926.
    EXPECT_TRUE(Sor(alap, L("Hozzálék:")).contains(L("126")));
    EXPECT_TRUE(Sor(alap, L("Hozzálék:")).contains(L("1 926")));
    // The article number is reached through partszin_kod 61 of the ink row; the weight checked
    // next is the row's own festekkg.
    EXPECT_TRUE(Sor(alap, L("Biztonsági kék")).contains(L("KZW-778")));
    EXPECT_TRUE(Sor(alap, L("Biztonsági kék")).contains(L("1,25 kg")));
    EXPECT_TRUE(Sor(alap, L("Ofszet nyomás")).contains(L("1 926 ív")));
    EXPECT_TRUE(Sor(alap, L("Lemezkészítés")).contains(L("0 db")));   // fixed: no loss
    // Row 204 is not marked for the bag by taskan; it is expected here with tktg_felkeszlesz set.
    EXPECT_TRUE(alap.contains(L("Félkész számozás")));
    EXPECT_TRUE(alap.contains(L("Számozás UV-vel")));
    EXPECT_FALSE(alap.contains(L("Tekercsnyomás")));
    // the nested part: remark, machine and forms lines, no cut line repeated
    EXPECT_FALSE(beagyazott.contains(L("Alapanyag:")));
    EXPECT_FALSE(beagyazott.contains(L("Ívméret")));
    EXPECT_TRUE(beagyazott.contains(L("Nettó fordulat:")));
    // The ink rows belong to parts 99211 and 99213, so the blue of the parent must not be repeated
    // under the nested part.
    EXPECT_FALSE(beagyazott.contains(L("Biztonsági kék")));
    EXPECT_TRUE(Kozott(gyartas, L("Doboz - 2"), QString()).contains(L("Tekercsnyomás")));
    // Either wording passes here; which one is printed is settled by the golden file above.
    EXPECT_TRUE(t.contains(L("A megrendelő bármennyi többletet átvesz")) ||
                t.contains(L("Nincs még egyeztetve a megrendelővel")));
    // This bag has no quote number, unlike the packaging job, where 5512 brings the line out.
    EXPECT_FALSE(t.contains(L("Kiinduló ajánlat")));
    EXPECT_TRUE(t.contains(L("Imprimálás:")));
    EXPECT_TRUE(t.contains(L("Probléma esetén:")));
    // no printed text runs into another or off the paper
    QTemporaryDir elrendezes;
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report(), elrendezes.filePath(QStringLiteral("lap.pdf")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
    f.UnPrepare();
}

// The machine's own colour behind its name; white without one.
TEST_F(CsomagoloLapok, SecuritySheetMachineColour)
{
    tvxtest::TInstallationScope nyomda(488);
    TRTaskaVQNXForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40200"), false, hiba, true));
    QList<QColor> szinek;
    auto* gep = f.Report()->FindControl(L("adatGepnev"));
    // The form's own handler is kept, because it is the one that sets the colour; replacing it
    // outright would leave nothing to observe.
    const auto elozo = gep->OnPrint;
    // The original handler runs first and the colour is read afterwards; the other way round, the
    // colour of the previous part would be recorded. The lambda holds references to szinek and
    // elozo, so the report must not be printed once these are gone.
    gep->OnPrint = [&](TQRPrintable* c, QString& v) {
        elozo(c, v);
        szinek << c->Color;
    };
    // Running the report is enough to fire the print handlers; no PDF is needed for this test.
    f.Report()->Prepare();
    // One call for each part of bag 40200, the nested one included. It is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(szinek.size(), 3);
    EXPECT_EQ(szinek[0], QColor(Qt::white));        // Ofszet B1: none
    // Part 99213 runs on machine 412, whose vqnx_gepszin is 255. With the lowest byte as red this
    // is pure red; read as red-green-blue it would be blue.
    EXPECT_EQ(szinek[2], QColor(255, 0, 0));        // 255 is red in blue-green-red
}

// An OFKÜ code that is no cost type prints no OFKÜ line (the line would
// otherwise carry whatever cost type the look-up stood on); a bag without
// the own job number prints an empty number box.
TEST_F(CsomagoloLapok, OfkuLineOnlyForAKnownCostType)
{
    tvxtest::TInstallationScope nyomda(10488);
    TRTaskaVQNXForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40201"), false, hiba, true));
    const QString t = LapSzoveg(f.Report());
    EXPECT_FALSE(t.contains(L("OFKÜ művelet:")));
    EXPECT_FALSE(t.contains(L("OFKÜ ellenőrzés")));
    // "Nyomás" is the other cost type in ktg. This bag has no cost rows, so the word could only
    // get onto the sheet through a look-up left on the wrong record.
    EXPECT_FALSE(t.contains(L("Nyomás")));
    // The job number of the framework still prints when vqnx_munkaszam is null.
    EXPECT_TRUE(Sor(t, L("Tervix:")).contains(L("40201")));
    EXPECT_TRUE(t.contains(L("Minta")));   // the sample header also without samples
}

// The cliché edition: golden text; the operations of the job bag, prepress
// and imprint, delivery note.
TEST_F(CsomagoloLapok, ClicheSheetPrintsOperationsAndPrepress)
{
    tvxtest::TInstallationScope nyomda(331);
    // The form is created directly here, so the selection by program code is not part of this
    // test; InstallationsGetTheirOwnSheets covers that.
    TervixCommonTools::ProgramKod = L("VIDEDERAVAV");
    TRTaskaKliseForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40300"), false, hiba, true)) << hiba.toStdString();
    const QString t = LapSzoveg(f.Report(), QStringLiteral(TVX_JOBSHEETS_PNG_DIR "/klise_lap.png"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/klise_lap.txt"), t.toUtf8());
    EXPECT_TRUE(t.contains(L("G-55")));
    EXPECT_TRUE(t.contains(L("Előkészítés:")));
    EXPECT_TRUE(t.contains(L("Vastagság 1,14 mm")));
    EXPECT_TRUE(Sor(t, L("Klisé levilágítás")).contains(L("4 db")));
    EXPECT_TRUE(Sor(t, L("Klisé levilágítás")).contains(L("Kodak")));
    EXPECT_TRUE(t.contains(L("Klisé mosás")));
    // Row 303 has taskan false, while row 302 of the same part prints, so the filter works by row
    // and not by part.
    EXPECT_FALSE(t.contains(L("Nem kell")));
    // The bag has szallit set, and the name is the one SetUp gave to Nyomda.nev.
    EXPECT_TRUE(Sor(t, L("Szállít:")).contains(L("Szállít: Próba Nyomda")));
    EXPECT_TRUE(t.contains(L("Futárral")));
    EXPECT_FALSE(t.contains(L("Anyagszükséglet")));
    // no printed text runs into another or off the paper
    QTemporaryDir elrendezes;
    EXPECT_EQ(tvxtest::ReportLayoutFaults(f.Report(), elrendezes.filePath(QStringLiteral("lap.pdf")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

// At the 366 family the cliché sheet prints no printing time and shows the
// contact's phone also without contact data.
TEST_F(CsomagoloLapok, ClicheSheetAt366)
{
    tvxtest::TInstallationScope nyomda(6003);
    // The same setting as in PackagingSheetFollowsTheSettings, but with a different result: there
    // name and phone both disappear, here only the name does.
    TervixCommonTools::TaskaParam.KontaktAdatNelkul = true;
    TRTaskaKliseForm f;
    QString hiba;
    ASSERT_TRUE(f.Prepare(L("40300"), false, hiba, false));
    const QString t = LapSzoveg(f.Report());
    EXPECT_FALSE(t.contains(L("Nyomtatva")));
    EXPECT_TRUE(t.contains(L("+36 1 555 0202")));
    EXPECT_FALSE(t.contains(L("Tóth Péter")));
}

// The variant each installation gets now that the three sheets are there;
// an unknown number fails on each.
TEST_F(CsomagoloLapok, InstallationsGetTheirOwnSheets)
{
    struct TEset {
        int Nyomda;
        const char* Program;
        const char* Osztaly;
    };
    // The two rows for 331 differ only in the program code and get different forms, whereas 5099
    // gets the packaging form with either code. Number and program therefore have to be set
    // together before the selection.
    const TEset esetek[] = {
        {5099, "TERVIXVENDOR", "TRTaskaPackForm"}, {6078, "TERVIXVENDOR", "TRTaskaPackForm"},
        {5099, "VIDEDERAVAV", "TRTaskaPackForm"},  {488, "TERVIXVENDOR", "TRTaskaVQNXForm"},
        {489, "TERVIXVENDOR", "TRTaskaVQNXForm"},  {10488, "TERVIXVENDOR", "TRTaskaVQNXForm"},
        {331, "VIDEDERAVAV", "TRTaskaKliseForm"},  {331, "TERVIXVENDOR", "TRTaskaAlapForm"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Nyomda << ' ' << e.Program);
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        TervixCommonTools::ProgramKod = L(e.Program);
        TTervixTaskaBaseForm* f = TaskaRiportValasztas(-1);
        ASSERT_NE(f, nullptr);
        // The class name from the meta-object is that of the form actually created, although the
        // pointer has the base type.
        EXPECT_STREQ(f->metaObject()->className(), e.Osztaly);
        QString hiba;
        // An unknown number must be refused in the same way by each variant: false as the result
        // and the reason in hiba.
        EXPECT_FALSE(f->Prepare(L("nincs-ilyen"), false, hiba, false));
        EXPECT_EQ(hiba, L("Ismeretlen táskaszám!"));
    }
}

}  // namespace

}  // namespace test_csomagolaslapok
