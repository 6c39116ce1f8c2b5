// The sheets that go with paper and packages, previewed to PDF and read
// back (pdftotext, zbarimg): the pallet sheet and the cutting sheet of a
// charge by installation layout, the pallet identifier sheets of a job
// bag's forms and the finished-goods package ID sheet; their computed
// texts as tables; the hooks of the stock and finished-goods windows.

#include "dispatch/dispatchinit.h"
#include "dispatch/labels/rkarucsomagcimke.h"
#include "dispatch/pallets/rraklap.h"
#include "dispatch/pallets/rraklapazonosito.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "platform/core/sysutils.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/globalscopes.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/qtprinters.h"
#include "ui/kxquickreptools.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace test_raklaplapok {

namespace {

using tvxtest::TPdfElonezet;

// The thousands separator of the program's number format.
QString Ezres(const QString& s)
{
    // The parameter is const and QString::replace() changes its object in place, so the work is
    // done on a copy.
    QString r = s;
    // Each ordinary space is replaced, also the one before a unit, so an expected text can be
    // typed as "1 500 ív" whatever separator the number format has set.
    return r.replace(u' ', FormatSettings().ThousandSeparator);
}

// These checks call the text functions directly with plain values, without rows or a print run, so
// a wrong text shows up here apart from any layout matter.
TEST(RaklapSzovegek, TheComputedTextsOfTheSheets)
{
    // The installation number is pinned because MunkaSzoveg answers differently by installation,
    // as the 237 case further down shows.
    tvxtest::TInstallationScope n{999};
    // A whole quantity has no decimals, while a fractional one is written with two: 1500.5 becomes
    // 1 500,50.
    EXPECT_EQ(RRaklap::MennyisegSzoveg(1500, L("ív")), Ezres(L("1 500 ív")));
    EXPECT_EQ(RRaklap::MennyisegSzoveg(1500.5, L("ív")), Ezres(L("1 500,50 ív")));
    // The quantity is multiplied by the number of cuts: 2 x 1500.5 = 3001 and 3 x 1.25 = 3,75.
    // Unlike MennyisegSzoveg, the result carries no thousands separator.
    EXPECT_EQ(RRaklap::VagottMennyisegSzoveg(2, 1500.5, L("ív")), L("3001 ív"));
    EXPECT_EQ(RRaklap::VagottMennyisegSzoveg(3, 1.25, L("ív")), L("3,75 ív"));
    // The pages divided by the maximum, rounded up, give the number of parts, and the quantity is
    // shared among them. 8 / 4 = 2 gives 2x500, and 9 / 4 rounds up to 3, giving 3x1 000. A
    // maximum of 0, or a single part as with 4 / 4, gives an empty text.
    const struct {
        int Oldal, Max;
        double Ertek;
        const char* Szoveg;
    } oldalak[] = {{8, 4, 1000, "2x500"}, {8, 0, 1000, ""}, {4, 4, 1000, ""}, {9, 4, 3000, "3x1 000"}};
    for (const auto& o : oldalak)
        EXPECT_EQ(RRaklap::OldalankentSzoveg(o.Oldal, o.Max, o.Ertek), Ezres(L(o.Szoveg))) << o.Oldal << "/" << o.Max;
    // Thickness in mm times the sheet count, turned into cm: 0.1 x 1500 = 150 mm = 15 cm.
    EXPECT_EQ(RRaklap::RakmagassagSzoveg(0.1, 1500), L("15 cm (vast: 0,1 mm)"));
    // 0.12 x 1001 = 120.12 mm, so the height is rounded to whole centimetres while the thickness
    // keeps its decimals.
    EXPECT_EQ(RRaklap::RakmagassagSzoveg(0.12, 1001), L("12 cm (vast: 0,12 mm)"));
    // Without a thickness there is no height to tell, so the whole text is empty rather than "0
    // cm".
    EXPECT_EQ(RRaklap::RakmagassagSzoveg(0, 1500), QString());
    EXPECT_EQ(RRaklap::MunkaSzoveg(L("26/0101"), L("R-7"), L("Könyv")), L("26/0101. - Könyv"));
    {
        // Only the installation differs from the check above: under 237 the second argument, R-7,
        // comes before the title, under 999 it is dropped.
        tvxtest::TInstallationScope n237{237};
        EXPECT_EQ(RRaklap::MunkaSzoveg(L("26/0101"), L("R-7"), L("Könyv")), L("26/0101. - R-7 Könyv"));
    }
    // The two lines are separated by CR LF, and the size and grain direction are put in as the
    // strings they arrive as.
    EXPECT_EQ(RRaklap::UtalvanyozvaSzoveg(L("Kiss Anna"), L("80"), L("700"), L("1000"), L("H")),
              L("Kiss Anna\r\nsúly: 80 g méret: 700x1000 (szálirány: \"H\")"));
    // The number is trimmed and brought to six digits with a leading 1 and zeros: 1234 becomes
    // 101234 and " 12 " becomes 100012. Six digits stay as they are. The asterisks are the start
    // and stop characters of Code 39.
    const struct {
        const char* Szam;
        const char* Kod;
    } kodok[] = {{"1234", "*101234*"}, {"12345", "*112345*"}, {"123456", "*123456*"}, {" 12 ", "*100012*"}};
    for (const auto& k : kodok)
        EXPECT_EQ(RRaklapazonosito::VonalkodSzoveg(L(k.Szam)), L(k.Kod)) << k.Szam;
    // A second argument of 0 leaves the count unchanged instead of making it 0; 2 with 1.5 gives
    // 3, as their product does.
    EXPECT_EQ(RRaklapazonosito::FormaSzam(3, 0), 3);
    EXPECT_EQ(RRaklapazonosito::FormaSzam(2, 1.5), 3);
    // The package label has a number format of its own: up to four decimals without trailing
    // zeros, so 12.5 stays 12,5 and 1234.56789 is rounded to 1 234,5679.
    EXPECT_EQ(RKaruCsomagCimke::MennyisegSzoveg(12.5, L("db")), L("12,5 db"));
    EXPECT_EQ(RKaruCsomagCimke::MennyisegSzoveg(1234.56789, L("db")), Ezres(L("1 234,5679 db")));
}

// The tests of the printed sheets share this small data set: job bag 500 with its parts, charge 90
// on part 70, and the log records 300 (open) and 301 (closed) of that charge. Tests refer to these
// keys directly, and bag 501 is the one without parts.
class RaklapLapok : public tvxtest::BusinessSuite {
protected:
    // SetUp and the tests insert rows with fixed keys, so a table that either of them fills
    // belongs in this list. The finished-goods tables are filled by single tests, not by SetUp.
    // Db() can be used here because the base class is constructed before the members.
    tvxtest::TTruncateEachTest FUres{Db(),
                                     {"taska", "partner", "cikk", "terhel", "terhel_csomag", "terhel_naplo",
                                      "vagolap_altetel", "bizfo", "bizal", "tag", "tagtip", "munka", "felhasznalo",
                                      "termel", "program", "mrcikk", "karucikk", "karucsomag", "karurakhely"}};
    // The pallet sheet is expected to print this signed-in user's name as the one who issued the
    // material.
    tvxtest::TUserScope FUser{7, L("Utal Vanyo")};

    void SetUp() override
    {
        // Many expected figures come from these rows. Charge 90 has two packages in state 2, three
        // in state 1 and one in state 10. Log record 300 has three packages booked on two
        // vouchers. Part 70 has 48 pages at 16 a form. The machine times are relative to now(), so
        // they keep their distance from the 48 hour limit on whatever day the tests run. Changing
        // a row here can shift counts in several tests.
        Db().Exec("insert into partner (code, company) values (3, 'Kiadó Kft.');"
                  "insert into felhasznalo (kod, nev) values (8, 'Gyekes Gábor');"
                  "insert into taska (szam, taskaszam, cim, rendszam, userkod, partner, fsctipus) values"
                  " (500, '1234', 'Regény', 'LOT-9', 8, 3, 'FSC Mix'),"
                  " (501, '1235', 'Üres táska', '', null, 3, 'nem');"
                  "insert into munka (kod, taska, meretx, merety, meretz, kottipus) values"
                  " (60, 500, 135, 210, 0, 'Cérnafűzött'), (61, 501, 100, 100, 5, 'Irkafűzött');"
                  "insert into tagtip (kod, nev) values (5, 'Belív'), (51, 'Borító'), (60, 'Védőborító');"
                  "insert into tag (kod, munka, tipus, oldal, maxoldal, kotiv, niv, nhozalek, khozalek) values"
                  " (70, 60, 5, 48, 16, 0, 1000, 50, 30),"
                  " (71, 60, 5, 32, 16, 0, 500, 0, 0),"
                  " (72, 60, 51, 4, 0, 0, 100, 0, 0),"
                  " (73, 60, 60, 4, 4, 0, 100, 0, 0);"
                  "insert into cikk (kod, cikkszam, nev, x, y, me, raktar) values (1, 'P-80', 'Ofszet 80 g', 700, 1000, 'ív', 12000);"
                  "insert into terhel (kod, tag, taska, cikk, me, x, y, suly, szalirany, vagottx, vagotty, vagas, leiras)"
                  " values (90, 70, 500, 1, 'ív', 700, 1000, 80, 'H', 350, 500, 4, 'Belív nyomása');"
                  "insert into terhel_csomag (terhel_kod, csomag_kod, allapot) values"
                  " (90, 1, 2), (90, 2, 2), (90, 3, 1), (90, 4, 1), (90, 5, 1), (90, 6, 10);"
                  "insert into terhel_naplo (kod, terhel_kod, aktiv, mennyiseg, tag, taska, cikk, me, x, y, suly,"
                  " szalirany, vagas) values (300, 90, true, 1500, 70, 500, 1, 'ív', 700, 1000, 80, 'H', 4),"
                  " (301, 90, false, 200, 70, 500, 1, 'ív', 700, 1000, 80, 'H', 4);"
                  "update terhel_naplo set terhel_naplo_vonalkod = 'VL-301' where kod = 301;"
                  "insert into bizfo (kod, szam) values (100, 'K-0001'), (101, 'K-0002');"
                  "insert into bizal (kod, cikk, mennyiseg, id) values (100, 1, 10, 1000), (101, 1, 10, 1001);"
                  "insert into vagolap_altetel (terhel_naplo_kod, bizal_id, csomag_kod) values"
                  " (300, 1000, 1), (300, 1001, 2), (300, 1001, 7);"
                  "insert into program (kod, nev) values (1, 'Komori'), (2, 'Heidelberg'), (3, 'Ryobi');"
                  "insert into termel (tag, gep, idopont) values (70, 1, now() + interval '2 hours'),"
                  " (70, 2, now() - interval '30 hours'), (70, 1, now() - interval '1 hour'),"
                  " (70, 3, now() + interval '3 days');");
    }
};

TEST_F(RaklapLapok, ThePalletSheetOfTheFamilyOneLayout)
{
    // The layout is chosen by the installation number, so the scope has to be in place before the
    // sheet is made.
    tvxtest::TInstallationScope n{1111};
    TPdfElonezet e;
    // The third argument chooses between the preview (false) and the printer (true). With false
    // the run lands in the collector above as a PDF.
    RRaklap::RaklapLapNyomtatas(90, L("B-17, B-18"), false, 1500);
    ASSERT_EQ(e.Futasok.size(), 1);
    ASSERT_EQ(e.Futasok[0].Oldalak, 1);
    // The width is in points: 210 mm / 25.4 x 72 = 595.3.
    EXPECT_NEAR(e.Futasok[0].Szel, 595.3, 0.5);   // A4 portrait
    const QString s = e.Futasok[0].Lapok[0];
    // "2./5" is the two packages in state 2 out of the five in state 1 or 2; the one in state 10
    // is not counted. "1 030" is the 1000 of part 70 plus its khozalek of 30, and "3x" agrees with
    // 48 pages / 16.
    for (const QString& t : {L("Raklap: 2./5"), L("FSC"), L("TÁSKÁBA"), L("RAKD BE!"), L("Ofszet 80 g"), L("80 g/m2"),
                             L("700 x 1000"), L("350 x 500"), Ezres(L("1 500 ív")), L("Kiadó Kft."),
                             L("1234. - Regény"), L("Utal Vanyo"), L("súly: 80 g méret: 700x1000 (szálirány: \"H\")"),
                             L("Cikkszám: P-80"), L("Belív"), L("B-17, B-18"), Ezres(L("1 030")), L("3x"), L("1.")})
        EXPECT_TRUE(s.contains(t)) << t.toStdString() << "\n" << s.toStdString();
    // This heading belongs to the cutting sheet of an open log record, so it must not turn up on a
    // pallet sheet.
    EXPECT_FALSE(s.contains(L("NYITOTT VÁGÓLAP")));
    EXPECT_FALSE(s.contains(L("A terhelésen szereplő egyéb csomagok:")));

    // Without packages in the two states the line is left out; a missing
    // charge gives a sheet with empty fields.
    Db().Exec("delete from terhel_csomag");
    // The collector keeps adding runs, so it is emptied before each further print; otherwise the
    // size check and index 0 would still refer to the earlier sheet.
    e.Futasok.clear();
    RRaklap::RaklapLapNyomtatas(90, QString(), false, 10);
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_FALSE(e.Futasok[0].Lapok[0].contains(L("Raklap:")));
    e.Futasok.clear();
    // No charge has the key 404. A sheet is still produced, unlike the cutting sheet, which stops
    // with a message when its record is missing.
    RRaklap::RaklapLapNyomtatas(404, QString(), false, 10);
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_FALSE(e.Futasok[0].Lapok[0].contains(L("Ofszet")));
}

TEST_F(RaklapLapok, TheLayoutsOfTheOtherInstallations)
{
    // Van holds texts that must be on the sheet of that installation and Nincs texts that must not
    // be, so a layout mistaken for another one fails on either list.
    const struct {
        int Nyomda;
        std::vector<const char*> Van, Nincs;
    } esetek[] = {
        {390, {"Anyag:", "Táskaszám / Munkaszám:", "Kiutalt mennyiség (kg / ív):", "Tekercsszám:", "Tekercssúly /kg",
               "Gyártmánygazda:", "Gyekes Gábor"},
         {"Raklap:", "Emballage"}},
        {999, {"Nyers mennyiség:", "Vágott mennyiség:", "6000 ív", "Tekercsszám", "Emballage", "duda (kg)",
               "Gyekes", "Ofszet 80 g / 1234. - Regény"},
         {"Aktuális készlet:", "Raklap:", "Nettó:"}},
        {998, {"Aktuális készlet:", "12000 ív"}, {"Emballage"}},
        {368, {"Típus:", "Belív", "Nettó:", "Hoz.", "Nyers mennyiség:"}, {"Aktuális készlet:", "Emballage"}},
    };
    // The same charge and quantity go through each layout. "6000 ív" is 1500 sheets x 4 cuts, and
    // "12000 ív" is the stock held in the article row.
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.Nyomda);
        // The scope and the collector live for one pass, so neither the installation nor a run is
        // carried into the next one.
        tvxtest::TInstallationScope n{c.Nyomda};
        TPdfElonezet e;
        RRaklap::RaklapLapNyomtatas(90, QString(), false, 1500);
        ASSERT_EQ(e.Futasok.size(), 1);
        // value(0) gives an empty string when the run has no page, so the text checks fail with a
        // message instead of indexing past the end.
        const QString s = e.Futasok[0].Lapok.value(0);
        for (const char* t : c.Van)
            EXPECT_TRUE(s.contains(L(t))) << t << "\n" << s.toStdString();
        for (const char* t : c.Nincs)
            EXPECT_FALSE(s.contains(L(t))) << t << "\n" << s.toStdString();
    }
}

// The open log record: its key as the barcode, the vouchers of its booked
// packages, booked and open counts, the machines within 48 hours.
TEST_F(RaklapLapok, TheCuttingSheetOfAnOpenLogRecord)
{
    tvxtest::TInstallationScope n{1111};
    TPdfElonezet e;
    // The first argument is the key of the log record, not of the charge; record 300 leads to
    // charge 90.
    RRaklap::VagolapNyomtatas(300, 1, false);
    ASSERT_EQ(e.Futasok.size(), 1);
    const QString s = e.Futasok[0].Lapok[0];
    // The 3 is the number of rows booked for record 300 in vagolap_altetel, and 6 agrees with
    // those three plus the three packages in state 1. The voucher numbers are reached through
    // bizal 1000 and 1001. Komori is scheduled twice within the limit but the expected list names
    // it once, and Heidelberg, 30 hours ago, shows that the limit reaches into the past too.
    for (const char* t : {"NYITOTT VÁGÓLAP", "Raklap: 3./6", "K-0001, K-0002", "300",
                          "Gépek a programban: Heidelberg; Komori", "Alapértelmezett raktár:", "Cikkszám: P-80"})
        EXPECT_TRUE(s.contains(L(t))) << t << "\n" << s.toStdString();
    EXPECT_FALSE(s.contains(L("Ryobi"))) << "three days away";
    // Record 300 has no barcode text stored, so its key is encoded.
    EXPECT_EQ(e.Vonalkodok(e.Futasok[0], 1), L("CODE-128:300"));

    // A closed record with a barcode text of its own, no machines for its part.
    Db().Exec("update terhel_naplo set tag = 73 where kod = 301");
    // Part 73 has no row in termel, which is what removes the machine line from this second sheet.
    e.Futasok.clear();
    RRaklap::VagolapNyomtatas(301, 1, false);
    ASSERT_EQ(e.Futasok.size(), 1);
    const QString z = e.Futasok[0].Lapok[0];
    EXPECT_FALSE(z.contains(L("NYITOTT VÁGÓLAP")));
    EXPECT_FALSE(z.contains(L("Gépek a programban")));
    // The stored text takes precedence over the key: VL-301 is encoded, not 301.
    EXPECT_EQ(e.Vonalkodok(e.Futasok[0], 1), L("CODE-128:VL-301"));
}

TEST_F(RaklapLapok, AMissingLogRecordIsShownAsAnError)
{
    TPdfElonezet e;
    TDialogScript s;
    // The expected message and its answer are registered before the call, since the message box
    // appears while VagolapNyomtatas is running.
    s.Expect(L("Az adott Vágólap napló hiányzik, nem létezik, vagy megnyitása nem sikerült!"), L("OK"));
    RRaklap::VagolapNyomtatas(404, 1, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Not even an empty sheet may come out after the message.
    EXPECT_TRUE(e.Futasok.isEmpty());
}

// Parts of type 5 with 3 and 2 forms, and types 51 and 60 sharing one count.
TEST_F(RaklapLapok, ThePalletIdentifierSheetsOfAJobBagsForms)
{
    // The form is loaded without printing first, so the list of pages can be checked apart from
    // how the pages are drawn.
    TRraklapazonositoForm f;
    ASSERT_TRUE(f.Betoltes(500));
    EXPECT_EQ(f.formak, 7);
    // Forms are pages / maximum: 48 / 16 = 3 and 32 / 16 = 2 make Belív run from 1 to 5 across
    // both parts. The cover has a maximum of 0 and still counts as one form; with the protective
    // cover's 4 / 4 = 1 the second group has two, numbered through although the names differ.
    EXPECT_EQ(f.OldalLista, QStringList({L("Belív 1/5"), L("Belív 2/5"), L("Belív 3/5"), L("Belív 4/5"),
                                         L("Belív 5/5"), L("Borító 1/2"), L("Védőborító 2/2")}));
    TPdfElonezet e;
    RRaklapazonosito::RaklapazonositoNyomtatas(500);
    ASSERT_EQ(e.Futasok.size(), 1);
    const auto& r = e.Futasok[0];
    // One page is printed for each entry of OldalLista, in its order, so page index 4 is Belív 5/5
    // and index 6 the protective cover.
    ASSERT_EQ(r.Oldalak, 7);
    EXPECT_GT(r.Szel, r.Mag) << "landscape";
    EXPECT_TRUE(r.Lapok[0].contains(L("Belív 1/5"))) << r.Lapok[0].toStdString();
    EXPECT_TRUE(r.Lapok[4].contains(L("Belív 5/5")));
    EXPECT_TRUE(r.Lapok[6].contains(L("Védőborító 2/2")));
    for (const char* t : {"Raklapazonosító címke", "VOVIVI", "1234", "LOT-9", "135 x 210", "Cérnafűzött",
                          "Hajtott ívek száma:", "Formok száma a palettán:", "Operátor:", "Dátum/Idő:", "Határidő:"})
        EXPECT_TRUE(r.Lapok[0].contains(L(t))) << t << "\n" << r.Lapok[0].toStdString();
    // Job 60 has a Z size of 0, so the size must end after the second number, without a dangling
    // "x".
    EXPECT_FALSE(r.Lapok[0].contains(L("135 x 210 x"))) << "no Z size";
    // The number 1234 is padded to 101234. The asterisks of VonalkodSzoveg are missing here
    // because a reader does not return the start and stop characters.
    EXPECT_EQ(e.Vonalkodok(r, 1), L("CODE-39:101234"));

    // No parts: no page; no job bag: the message.
    e.Futasok.clear();
    // Bag 501 exists but has no job and so no parts; it ends silently, without a page, while an
    // unknown bag is reported.
    RRaklapazonosito::RaklapazonositoNyomtatas(501);
    EXPECT_TRUE(e.Futasok.isEmpty());
    TDialogScript s;
    s.Expect(L("A táska nem található!"), L("OK"), TDialogScript::Exact);
    RRaklapazonosito::RaklapazonositoNyomtatas(404);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(RaklapLapok, TheFinishedGoodsPackageIdSheet)
{
    // The two packages differ where the label has to choose: 42 has no package number, and 43 has
    // one but neither a storage place nor an external order number. The article has no Z size.
    Db().Exec("insert into karurakhely (kod, nev) values (4, 'A-12-3');"
              "insert into karucikk (kod, cikkszam, cikkszam2, nev, meegyseg, meret_x, meret_y, meret_z) values"
              " (20, 'KC-1', 'VEV-77', 'Katalógus 2027', 'db', 210, 297, null);"
              "insert into karucsomag (kod, cikk, csomagszam, kulsomegrszam, rakhely, mennyiseg) values"
              " (42, 20, null, 'PO-5510', 4, 1250.5), (43, 20, 'KCS-9', null, null, 10)");
    DispatchInit::Initialization();
    // The hook is checked before it is called, because calling an unset one would end the test run
    // instead of failing this test.
    ASSERT_TRUE(DispatchHooks.KeszaruCsomagCimkeProc);
    TPdfElonezet e;
    DispatchHooks.KeszaruCsomagCimkeProc(42, nullptr);
    ASSERT_EQ(e.Futasok.size(), 1);
    ASSERT_EQ(e.Futasok[0].Oldalak, 1);
    const QString s = e.Futasok[0].Lapok[0];
    // Package 42 has no number of its own, so its key padded to eight digits stands in for it. The
    // null Z size leaves "210 x 297", and 1250.5 is printed with one decimal.
    for (const QString& t : {L("KÉSZÁRU CSOMAG AZONOSÍTÓ LAP"), L("00000042"), L("KC-1"), L("VEV-77"), L("A-12-3"),
                             L("Méret: 210 x 297 Mennyiség"), Ezres(L("1 250,5 db")), L("PO-5510"), L("Katalógus 2027")})
        EXPECT_TRUE(s.contains(t)) << t.toStdString() << "\n" << s.toStdString();
    EXPECT_EQ(e.VonalkodokIrannyal(e.Futasok[0], 1), L("CODE-128:00000042:LEFT")) << "read bottom to top";
    e.Futasok.clear();
    // Called directly this time, not through the hook. The package's own number KCS-9 replaces the
    // padded key in the barcode, and the null fields do not stop the sheet.
    RKaruCsomagCimke::KeszaruCsomagCimkeNyomtatas(43, nullptr);
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_EQ(e.Vonalkodok(e.Futasok[0], 1), L("CODE-128:KCS-9"));
}

// Sent to the printer rather than previewed, the pallet and the cutting
// sheet go to the default printer, one job each, with their pages.
TEST_F(RaklapLapok, PrintedSheetsGoToTheDefaultPrinter)
{
    tvxtest::TInstallationScope n{1111};
    tvxtest::TIppPrinter p(L("Tvx-Raklap"));
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    {
        // LPDEST names the default destination for CUPS printing. The scope limits the change to
        // this block, which holds both print calls.
        tvxtest::TEnvScope alap("LPDEST", p.Name());
        // The assertion after this confirms that, with the index at -1, the default printer is the
        // test printer; a failure stops the test before anything is sent.
        kxquickreptools::SetCurrentPrinterIndex(-1);
        ASSERT_EQ(cupsprint::DefaultPrinterName(), p.Name());
        // The collector is here only to show that nothing reaches the preview when the print flag
        // is true.
        TPdfElonezet e;
        RRaklap::RaklapLapNyomtatas(90, L("B-17"), true, 1500);
        RRaklap::VagolapNyomtatas(300, 1, true);
        EXPECT_TRUE(e.Futasok.isEmpty()) << "nothing previewed";
    }
    QTemporaryDir d;
    QStringList lapok;
    // Jobs are numbered in the order sent: 1 is the pallet sheet and 2 the cutting sheet. Their
    // texts therefore end up at index 0 and 1 of lapok.
    for (int id : {1, 2}) {
        EXPECT_FALSE(p.Job(id).isEmpty()) << id;
        const QString pdf = d.filePath(QStringLiteral("job%1.pdf").arg(id));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.Document(id));
        // The file has to be closed before it is read back by its path, or buffered data might not
        // be on disk yet.
        f.close();
        lapok << tvxtest::PdfFutas(pdf).Lapok.join(L(" | "));
    }
    cupsprint::RemoveDirectPrinter(p.Name());
    EXPECT_EQ(p.Jobs().size(), 2);
    EXPECT_TRUE(lapok[0].contains(L("Raklap: 2./5")) && lapok[0].contains(L("B-17"))) << lapok[0].toStdString();
    EXPECT_TRUE(lapok[1].contains(L("NYITOTT VÁGÓLAP"))) << lapok[1].toStdString();
}

// Every sheet with the longest texts real job bags carry: a publisher of
// several words, a whole line of title, a long paper name and article
// number, a double-named clerk; the preview checks every text of each.
TEST_F(RaklapLapok, EverySheetPrintsLongTextsWhole)
{
    // The updates lengthen the rows of SetUp in place, so the keys used below stay valid. The
    // voucher number has the row's key appended to keep the two vouchers apart, for example
    // KI-2026-00045100.
    Db().Exec("update partner set company = 'Dél-alföldi Könyvkiadó és Nyomdaipari Kereskedelmi Kft.';"
              "update felhasznalo set nev = 'Kovács-Szentgyörgyi Gábor';"
              "update taska set cim = 'A Kárpát-medence madarai és emlősei, képes határozó, második kiadás',"
              " rendszam = 'LOT-2026-004512-B', taskaszam = '2026/004512' where szam = 500;"
              "update munka set kottipus = 'Cérnafűzött, keménytábla, gerincvászon';"
              "update tagtip set nev = nev || ' (négyszínes, kétoldalas)';"
              "update cikk set nev = 'Ofszet papír, famentes, fehér, 80 g/m2, ívben, FSC Mix Credit',"
              " cikkszam = 'PAP-OFSZ-080-0700x1000-FSC';"
              "update terhel set leiras = 'Belív nyomása a második gépen, a borító után, hátoldal is';"
              "update bizfo set szam = 'KI-2026-00045' || kod;"
              "update program set nev = nev || ' Speedmaster XL 106-8P';"
              "insert into karurakhely (kod, nev) values (4, 'B-CSARNOK-12-03-FELSO');"
              "insert into karucikk (kod, cikkszam, cikkszam2, nev, meegyseg, meret_x, meret_y, meret_z) values"
              " (20, 'KC-2026-KATALOGUS-0001', 'VEV-2026-000077-A', 'Termékkatalógus 2027, magyar és német nyelvű',"
              " 'db', 210, 297, 12);"
              "insert into karucsomag (kod, cikk, csomagszam, kulsomegrszam, rakhely, mennyiseg) values"
              " (42, 20, null, 'PO-4500123456-00010', 4, 123456.5)");
    // Both sheets are made under each of the five installation numbers, as a text that fits in one
    // layout may not fit in another.
    for (const int ny : {1111, 390, 999, 998, 368}) {
        SCOPED_TRACE(ny);
        tvxtest::TInstallationScope n{ny};
        TPdfElonezet e;
        RRaklap::RaklapLapNyomtatas(90, L("B-17, B-18, B-19, C-01, C-02"), false, 123456);
        RRaklap::VagolapNyomtatas(300, 1, false);
        ASSERT_EQ(e.Futasok.size(), 2);
        // The faults are joined into one string and compared with an empty one, so a failure lists
        // them all at once.
        for (const auto& f : e.Futasok)
            EXPECT_EQ(tvxtest::PdfLayoutFaults(f.Pdf).join(u'\n').toStdString(), "");
    }
    TPdfElonezet e;
    // These two sheets are made once, outside the loop and without an installation scope.
    RRaklapazonosito::RaklapazonositoNyomtatas(500);
    DispatchInit::Initialization();
    DispatchHooks.KeszaruCsomagCimkeProc(42, nullptr);
    ASSERT_EQ(e.Futasok.size(), 2);
    for (const auto& f : e.Futasok)
        EXPECT_EQ(tvxtest::PdfLayoutFaults(f.Pdf).join(u'\n').toStdString(), "");
}

// The stock layer's calls reach the sheets.
TEST_F(RaklapLapok, TheStockHooksReachTheSheets)
{
    tvxtest::TInstallationScope n{1111};
    // The hooks are set up here, and both are checked before use. The sheets printed through them
    // must match those of the direct calls in the two heading texts below.
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.RaklapLapNyomtatas);
    ASSERT_TRUE(DispatchHooks.VagolapNyomtatas);
    TPdfElonezet e;
    DispatchHooks.RaklapLapNyomtatas(90, L("B-1"), false, 100);
    DispatchHooks.VagolapNyomtatas(300, 1, false);
    // Runs are kept in calling order: the pallet sheet first, then the cutting sheet.
    ASSERT_EQ(e.Futasok.size(), 2);
    EXPECT_TRUE(e.Futasok[0].Lapok[0].contains(L("Raklap: 2./5")));
    EXPECT_TRUE(e.Futasok[1].Lapok[0].contains(L("NYITOTT VÁGÓLAP")));
}

}  // namespace

}  // namespace test_raklaplapok
