// Reel, reel-box and pallet labels from templates on the test server: the
// value tables of the three kinds read from real data rows, one label of
// each printed on a one-label sheet and read back (no "ABC" serial text on
// any of them), a missing template, and the packing screen's hooks sending
// one job per reel to an IPP printer on loopback.

#include "dispatch/dispatchinit.h"
#include "dispatch/labels/etikettsablon.h"
#include "dispatch/labels/kotegcimkeselect.h"
#include "finishedgoods/keszarukomissio.h"
#include "platform/editors/dropdownedits.h"
#include "framework/tervixcommontools.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/globalscopes.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/qtprinters.h"

#include <QObject>

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace test_etikettsablon {

namespace {

namespace E = EtikettReport;

// The fixture starts a test with empty tables and fills in one job bag, 500, with its print run,
// paper, core, three reels and their box. The value tests open a data row from it and ask for
// codes one at a time; the printing tests add their own templates and follow the same rows onto a
// label. The current user and worker are part of the expected texts too, so a changed row or user
// can shift results in several tests.
class EtikettSablon : public tvxtest::BusinessSuite {
protected:
    // The tests insert the same fixed keys again (template 900, article 20, package 42), and one
    // updates tag and dudak without a where clause. Both need tables that hold no rows from an
    // earlier test.
    tvxtest::TTruncateEachTest FUres{Db(),
                                     {"taska", "partner", "munka", "tag", "dudak", "taskakiszereles", "tekercsek",
                                      "tasdobozok", "palettak", "szallit", "tervixszotar", "karucikk", "karucsomag",
                                      "etikettfo", "etikettal", "etikettraklapfo", "etikettraklapal", "taskacikkek"}};
    tvxtest::TUserScope FUser{3, L("Kiss Pál")};
    // Read while the fixture object is built, which is before SetUp clears the global, so TearDown
    // can put back the value from before the test.
    const int FDolgozo = TervixCommonTools::AktDolgozoKod;

    void SetUp() override
    {
        // Code 58 names the worker if one is set and the user otherwise. With 0 here and user 3 it
        // gives "U3".
        TervixCommonTools::AktDolgozoKod = 0;
        // Box 40 holds reels 11, 12 and 13 with 1250 + 1000 + 1000 = 3250 copies, the figure
        // behind the box weights. Their numbers are 4, 5 and 7: the gap keeps the last number, 7,
        // apart from anything got by counting reels. The blanks around the FSC type are deliberate
        // input for code 37.
        Db().Exec("insert into partner (code, company) values (3, 'Címke Vevő Zrt.');"
                  "insert into taska (szam, taskaszam, cim, rendszam, partner, fsc, fsctipus, cikkszam) values"
                  " (500, '26/0500', 'Öntapadó címke citromos üdítőhöz, tekercsben szállítva', 'PO-77', 3, true,"
                  " ' Mix 70% ', 'CK-9');"
                  "insert into munka (kod, taska, pld, meretx, merety) values (60, 500, 120000, 80, 50);"
                  "insert into dudak (kod, nev) values (2, '76 mm karton');"
                  "insert into tag (kod, munka, papirnev, tekmod2, dudakod) values (70, 60, 'PP fehér', 'B4', 2);"
                  "insert into taskakiszereles (taskisz_taska, taskisz_tomeg, taskisz_dudatomeg, taskisz_lejarat,"
                  " taskisz_kiszereles) values (500, 4.2, 150, 6, 2);"
                  "insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam, tdob_x_ins_date) values"
                  " (40, 500, 3, '2026-12-19 10:15:00');"
                  "insert into tekercsek (tek_kod, tek_taska, tek_szam, tek_pld, tek_dobozkod, tek_x_ins_date) values"
                  " (11, 500, 4, 1250, 40, '2026-12-19 09:05:00'), (12, 500, 5, 1000, 40, '2026-12-19 09:10:00'),"
                  " (13, 500, 7, 1000, 40, '2026-12-19 09:20:00');");
    }
    void TearDown() override { TervixCommonTools::AktDolgozoKod = FDolgozo; }

    // Both kinds get the same date format and the same fixed text "fix", which comes back as code
    // 19, so a reel and a box value differ only by their row and function.
    static QString Ertek(TDataSet* d, int Kod, bool Doboz)
    {
        return Doboz ? E::TekercsDobozCimkeAdat(d, Kod, L("yyyy.mm.dd"), L("fix"))
                     : E::TekercsCimkeAdat(d, Kod, L("yyyy.mm.dd"), L("fix"));
    }
};

// One table drives both kinds. Codes 42, 43 and 48 have a value for the box and give "N/A" for a
// reel, while code 0 gives an empty text for both.
TEST_F(EtikettSablon, TheReelAndBoxValues)
{
    QObject o;
    TDataSet* t = E::TekercsAdatsor(&o, 11);
    TDataSet* b = E::TekercsDobozAdatsor(&o, 40);
    // Codes 50 and 51 are characters 1-20 and 21-40 of the title, cut inside words. Code 49 adds
    // the job bag's 6 months to the row's date: 2026.12.19 becomes 2027.06.19. Code 37 trims the
    // FSC type at its end only, so the leading blank makes two spaces after "FSC". Code 47 tells
    // the two rows apart by their own times, 09:05 and 10:15.
    const struct {
        int Kod;
        const char *Tekercs, *Doboz;
    } esetek[] = {
        {45, "5,25 kg", "13,65 kg"},   // 1,250 × 4.2 g; the box: 3,250 copies
        {46, "5,40 kg", "14,10 kg"},   // with one core of 150 g; the box: three cores
        {6, "1 250", "3 250"},
        {38, "4", "3"},
        {40, "11", "*40"},
        {42, "N/A", "4"},
        {43, "N/A", "7"},
        {48, "N/A", "3"},
        {12, "N/A", "N/A"},
        {61, "PO-77", "PO-77"},
        {3, "26/0500 Öntapadó címke citromos üdítőhöz, tekercsben szállítva",
         "26/0500 Öntapadó címke citromos üdítőhöz, tekercsben szállítva"},
        {50, "Öntapadó címke citro", "Öntapadó címke citro"},
        {51, "mos üdítőhöz, tekerc", "mos üdítőhöz, tekerc"},
        {5, "120 000", "120 000"},
        {15, "2026.12.19", "2026.12.19"},
        {47, "09:05", "10:15"},
        {49, "2027.06.19", "2027.06.19"},
        {37, "FSC  Mix 70%", "FSC  Mix 70%"},
        {26, "80x50", "80x50"},
        {54, "76 mm karton", "76 mm karton"},
        {19, "fix", "fix"},
        {31, "Kiss Pál", "Kiss Pál"},
        {58, "U3", "U3"},
        {0, "", ""},
    };
    for (const auto& c : esetek) {
        EXPECT_EQ(Ertek(t, c.Kod, false), L(c.Tekercs)) << "reel, code " << c.Kod;
        EXPECT_EQ(Ertek(b, c.Kod, true), L(c.Doboz)) << "box, code " << c.Kod;
    }
    // The row stays open while the global changes: the worker is looked up when the value is asked
    // for, not when the row is read.
    TervixCommonTools::AktDolgozoKod = 17;
    EXPECT_EQ(Ertek(t, 58, false), L("D17"));
}

TEST_F(EtikettSablon, ThePalletAndPackageValues)
{
    // Pallet 90 points to delivery 33, which brings the customer, the address and package type 5,
    // the "Kartondoboz" of code 130. Article 80 has an empty order number, and code 104 still
    // gives "PO-77", the job bag's. The two stock articles differ in their order unit, 100 against
    // 0, for the bundle division further down.
    Db().Exec("insert into tervixszotar (kod, nev) values (5, 'Kartondoboz');"
              "insert into taskacikkek (kod, taska, nev, cikkszam, rendszam) values (80, 500, 'Citrom címke', 'TC-1', '');"
              "insert into szallit (kod, taskaszam, pld, ceg, isz, varos, utca, taskacikk, csomagkateg, azonosito1,"
              " datum) values (33, 500, 12000, 'Üdítő Kft.', '1111', 'Budapest', 'Fő u. 1.', 80, 5, 'AZ-1',"
              " '2026-12-20 08:30:00');"
              "insert into palettak (kod, diszpokod, taska, sorszam, osszpaletta, alap, sor, koteg, csomag, darab,"
              " raklapjel, suly, forgatas) values (90, 33, 500, 2, 5, 4, 5, 100, 2, 30, 'EUR', 1250.4, 1);"
              "insert into karucikk (kod, partner, cikkszam, nev, rendelesiegyseg, raklaptipus) values"
              " (20, 3, 'KC-1', 'Katalógus', 100, 7), (21, 3, 'KC-0', 'Egység nélkül', 0, 7);"
              "insert into karucsomag (kod, cikk, mennyiseg) values (42, 20, 1050), (43, 21, 1050)");
    QObject o;
    // The last argument chooses what the code means: false reads pallet 90 here, true reads
    // package 42 or 43 below. The value function has to be given the same choice.
    TDataSet* p = E::RaklapAdatsor(&o, 90, false);
    auto* taska = E::TekercsAdatsor(&o, 11);   // a row with the job bag's columns
    // The pallet has 4 x 5 = 20 bundles in full layers (code 141) and 2 more, so 22 (code 125); 22
    // x 100 + 30 loose copies make 2230 (code 124). The weight 1250.4 is rounded to "1 250 kg".
    // Code 19 gives the pallet's own "EUR", not the fixed text passed in, and an unknown code such
    // as 999 gives an empty text.
    const struct {
        int Kod;
        const char* Ertek;
    } raklap[] = {{124, "2230"}, {125, "22"}, {141, "20"}, {109, "2/5"}, {7, "0"}, {9, "0"}, {8, "0"}, {10, "0"},
                  {110, "000"}, {130, "Kartondoboz"}, {117, "Üdítő Kft."}, {118, "1111 Budapest, Fő u. 1."},
                  {131, "1 250 kg"}, {146, "2026.12.20"}, {132, "2026.12.20 08:30"}, {143, "AZ-1"}, {19, "EUR"},
                  {139, "100/1"}, {104, "PO-77"}, {113, ""}, {999, ""}};
    for (const auto& c : raklap)
        EXPECT_EQ(E::RaklapCimkeAdat(p, taska, nullptr, c.Kod, L("yyyy.mm.dd"), L("fix"), false), L(c.Ertek))
            << "code " << c.Kod;

    // A package comes from the stock article and not from a job bag, so its values are asked for
    // with null in place of the job bag row.
    TDataSet* k = E::RaklapAdatsor(&o, 42, true);
    // 1050 pieces at an order unit of 100 are 10 full bundles (code 125) and 50 left over (code
    // 126). Code 128, which is printed as the barcode, is the package's key filled up to eight
    // digits.
    const struct {
        int Kod;
        const char* Ertek;
    } csomag[] = {{125, "10"}, {126, "50"}, {124, "1050"}, {128, "00000042"}, {101, "Címke Vevő Zrt."},
                  {102, "KC-1 Katalógus"}, {106, "100"}, {7, ""}};
    for (const auto& c : csomag)
        EXPECT_EQ(E::RaklapCimkeAdat(k, nullptr, nullptr, c.Kod, L("yyyy.mm.dd"), QString(), true), L(c.Ertek))
            << "code " << c.Kod;
    // An order unit of 0 counts no bundles instead of failing the division.
    TDataSet* n = E::RaklapAdatsor(&o, 43, true);
    // With no unit to divide by, the whole quantity counts as the remainder: 0 bundles and 1050
    // pieces.
    EXPECT_EQ(E::RaklapCimkeAdat(n, nullptr, nullptr, 125, QString(), QString(), true), L("0"));
    EXPECT_EQ(E::RaklapCimkeAdat(n, nullptr, nullptr, 126, QString(), QString(), true), L("1050"));
}

// A reel label on its one-label sheet: the mapped values, codes 7, 9, 11
// and 13 included, never the sheet's "ABC" serials.
TEST_F(EtikettSablon, OneLabelSheetsPrintTheMappedValues)
{
    // Reel template 900 is named in the call. Template 7 is not: it is reached through the
    // article's raklaptipus, so package 42 leads to article 20 and from there to the sheet with
    // the 128 barcode cell.
    Db().Exec("insert into etikettfo (kod, nev, etfo_tipus, papirnev, papirx, papiry, datumformatum) values"
              " (900, 'Tekercs', 1, 'Custom Size', 100, 60, 'yyyy.mm.dd');"
              "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1, adattipus2, cimke1, cimke2, szelperc1)"
              " values (900, 1, 8, 2, 7, 9, 'Tól', 'Ig', 50), (900, 2, 8, 2, 45, 46, 'Nettó', 'Bruttó', 50),"
              " (900, 3, 8, 2, 11, 13, 'Szám', 'Össz', 50), (900, 4, 8, 1, 12, null, 'Egyéb', null, 100);"
              "insert into etikettraklapfo (kod, papirnev, papirx, papiry) values (7, 'Custom Size', 100, 80);"
              "insert into etikettraklapal (kod, sor, magassag, cellaszam, adattipus1, adattipus2, cimke1, cimke2,"
              " szelperc1) values (7, 1, 8, 2, 7, 9, 'Tól', 'Ig', 50), (7, 2, 8, 2, 125, 126, 'Köteg', 'Darab', 50),"
              " (7, 3, 25, 1, 128, null, null, null, 100);"
              "insert into karucikk (kod, partner, cikkszam, nev, rendelesiegyseg, raklaptipus) values"
              " (20, 3, 'KC-1', 'Katalógus', 100, 7);"
              "insert into karucsomag (kod, cikk, mennyiseg) values (42, 20, 1050)");
    // Has to exist before the print call, since it collects the preview runs that the test reads
    // back from Futasok.
    tvxtest::TPdfElonezet e;
    E::TekercsCimkeNyomtatas(11, 900, false);
    ASSERT_EQ(e.Futasok.size(), 1);
    // value(0) gives an empty text if the run has no page, so the checks below fail with a message
    // instead of reading past the end of the list.
    const QString s = e.Futasok[0].Lapok.value(0);
    for (const char* t : {"5,25 kg", "5,40 kg", "N/A"})
        EXPECT_TRUE(s.contains(L(t))) << t << "\n" << s.toStdString();
    EXPECT_FALSE(s.contains(L("ABC"))) << s.toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("raklap.pdf"));
    // This call writes to the named file and shows no preview. Its text, read back into r, is also
    // the reference for the label sent to the printer below.
    E::RaklapCimkeNyomtatas(42, false, pdf, true);
    const tvxtest::TPdfFutas r = tvxtest::PdfFutas(pdf);
    ASSERT_EQ(r.Oldalak, 1);
    EXPECT_TRUE(r.Lapok[0].contains(L("10"))) << r.Lapok[0].toStdString();
    EXPECT_TRUE(r.Lapok[0].contains(L("50")));
    EXPECT_FALSE(r.Lapok[0].contains(L("ABC"))) << r.Lapok[0].toStdString();
    EXPECT_EQ(e.Vonalkodok(r, 1), L("CODE-128:00000042"));

    // The picking station's "Cimke nyomtatás": the package's label straight
    // on the default printer.
    {
        tvxtest::TIppPrinter p(L("Tvx-Komissio"));
        ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
        cupsprint::AddDirectPrinter(p.Name(), p.Uri());
        // The hook is given a package code and no printer, so the queue has to come from the
        // environment: LPDEST is emptied and PRINTER names the test queue. Both are put back when
        // the block ends.
        tvxtest::TEnvScope lpdest{"LPDEST", QByteArray()}, alap{"PRINTER", "Tvx-Komissio"};
        // Fills in the hooks; the assertion below would fail if the label hook were left unset.
        DispatchInit::Initialization();
        ASSERT_TRUE(DispatchHooks.RaklapCimkeNyomtatasProc);
        DispatchHooks.RaklapCimkeNyomtatasProc(42);
        // The hook is a global, so it is cleared here and does not stay set for tests that run
        // later.
        DispatchHooks.RaklapCimkeNyomtatasProc = nullptr;
        cupsprint::RemoveDirectPrinter(p.Name());
        ASSERT_FALSE(p.Job(1).isEmpty()) << "one job";
        // Job 1 has arrived; this also rules out a second job for the same package.
        EXPECT_TRUE(p.Jobs() == QList<int>{1});
        const QString nyomtatott = dir.filePath(L("komissio.pdf"));
        QFile f(nyomtatott);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.Document(1));
        f.close();
        const tvxtest::TPdfFutas k = tvxtest::PdfFutas(nyomtatott);
        ASSERT_EQ(k.Oldalak, 1);
        // The printed label has to carry the same text as the one exported to a file, so both ways
        // share one layout.
        EXPECT_EQ(k.Lapok[0], r.Lapok[0]);
        EXPECT_EQ(e.Vonalkodok(k, 1), L("CODE-128:00000042"));
    }

    TDialogScript d;
    d.Expect(L("Nincs címke sablon!"), L("OK"), TDialogScript::Exact);
    // No template has code 0, so the call must stop at the message. The script matches the whole
    // text and answers OK; it is set up first because the message comes up inside the call.
    E::TekercsCimkeNyomtatas(11, 0, true);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

// A reel label whose cells carry the longest texts of a job bag: a customer
// of several words, a whole line of title with its number, a long paper and
// core, in half-width cells and in a cell across the whole label.
TEST_F(EtikettSablon, LongValuesPrintWholeInTheirCells)
{
    // The updates of tag and dudak need no where clause, as the fixture leaves one row in each.
    // The long paper text is used twice, in a half-width cell of row 1 and across the full width
    // in row 4, so wrapping is tried at both widths.
    Db().Exec("update partner set company = 'Dél-alföldi Üdítőital-gyártó és Kereskedelmi Zrt.' where code = 3;"
              "update taska set taskaszam = '2026/004512' where szam = 500;"
              "update tag set papirnev = 'PP fehér, fényes, 60 mikron, akrilát ragasztóval, glassine hordozón';"
              "update dudak set nev = '76 mm karton, 3 mm fal, vágott végekkel';"
              "insert into etikettfo (kod, nev, etfo_tipus, papirnev, papirx, papiry, datumformatum) values"
              " (900, 'Tekercs', 1, 'Custom Size', 100, 60, 'yyyy.mm.dd');"
              "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1, adattipus2, cimke1, cimke2, szelperc1)"
              " values (900, 1, 10, 2, 1, 55, 'Vevő', 'Anyag', 50), (900, 2, 10, 2, 3, 37, 'Munka', 'FSC', 50),"
              " (900, 3, 10, 2, 54, 5, 'Cséve', 'Darab', 50);"
              // a cell across the whole label
              "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1, cimke1, szelperc1)"
              " values (900, 4, 12, 1, 55, 'Anyag', 100)");
    tvxtest::TPdfElonezet e;
    E::TekercsCimkeNyomtatas(11, 900, false);
    ASSERT_EQ(e.Futasok.size(), 1);
    // The faults are joined into one text and compared with an empty one, so a failure lists them
    // all in the test's output.
    EXPECT_EQ(tvxtest::PdfLayoutFaults(e.Futasok[0].Pdf).join(u'\n').toStdString(), "");
}

// The packing screen's calls: one job per reel, the box label, on the
// template's printer.
TEST_F(EtikettSablon, ThePackingHooksPrintOneJobPerReel)
{
    tvxtest::TIppPrinter p(L("Tvx-Tekercs"));
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    // Both templates name the test queue in nyomtato, and neither hook call passes a printer. With
    // one cell per label the printed text is a single value, which is enough to tell the jobs
    // apart.
    Db().Exec(L("insert into etikettfo (kod, nev, etfo_tipus, papirnev, papirx, papiry, nyomtato) values"
                " (901, 'Tekercs', 1, 'Custom Size', 100, 60, 'Tvx-Tekercs'),"
                " (902, 'Doboz', 2, 'Custom Size', 100, 60, 'Tvx-Tekercs');"
                "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1) values (901, 1, 8, 1, 40),"
                " (902, 1, 8, 1, 48)"));
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.TekercsCimkeNyomtatasProc);
    ASSERT_TRUE(DispatchHooks.TekercsDobozCimkeNyomtatasProc);
    // The list of two reels must become two jobs. The box call after it makes the third, and the
    // order of these calls is the job order checked below.
    DispatchHooks.TekercsCimkeNyomtatasProc(901, {11, 12});
    DispatchHooks.TekercsDobozCimkeNyomtatasProc(902, 40);
    cupsprint::RemoveDirectPrinter(p.Name());
    // Jobs count from 1, so a job 3 means that both reels and the box were sent.
    ASSERT_FALSE(p.Job(3).isEmpty()) << "two reels and a box";
    QTemporaryDir dir;
    QStringList szovegek;
    for (int j = 1; j <= 3; ++j) {
        const QString pdf = dir.filePath(QStringLiteral("j%1.pdf").arg(j));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.Document(j));
        f.close();
        szovegek << tvxtest::PdfFutas(pdf).Lapok.value(0).trimmed();
    }
    // Code 40 prints a reel's own key, 11 and 12, and code 48 gives 3 for the box.
    EXPECT_EQ(szovegek, QStringList({L("11"), L("12"), L("3")}));

    // The template choice offers the active templates of the kind, the
    // current one preset.
    Db().Exec("insert into etikettfo (kod, nev, etfo_tipus, etfo_x_aktiv) values (903, 'Régi', 1, false)");
    ASSERT_TRUE(DispatchHooks.TekercskiszerelesEtikettValasztasProc);
    TDialogScript s;
    // The form is answered from inside the hook call, so this step is registered before it. Of the
    // three templates 902 is of the other kind and 903 is inactive, which leaves 901 as the one
    // record and the preset choice.
    s.ExpectForm(L("TKotegCimkeSelectForm"), [](TForm* f) {
        auto* d = static_cast<TKotegCimkeSelectForm*>(f);
        EXPECT_EQ(d->Kivalasztott(), 901);
        EXPECT_EQ(d->qSablonok->RecordCount(), 1) << "the kind's active templates";
        d->btnOK->click();
        return d->ModalResult();
    });
    // Passed by reference: it brings in the current template and carries the choice back. Since OK
    // is pressed on the preset row, it stays 901.
    int kod = 901;
    EXPECT_TRUE(DispatchHooks.TekercskiszerelesEtikettValasztasProc(1, kod));
    EXPECT_EQ(kod, 901);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_etikettsablon
