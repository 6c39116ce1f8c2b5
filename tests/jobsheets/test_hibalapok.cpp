// Nonconformity sheets: both layouts to PDF and back through pdftotext
// against golden texts, the rights and installation switches, and the
// window of a job bag's records with its sheet and attachment count; the
// procedure variables of the job-bag windows reach these routines.

#include "jobsheets/hibajelento.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/risotetel.h"
#include "tests/jobsheets/nyomtatvanyteszt.h"

#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlattaska.h"
#include "quotes/partstat.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"

#include <QPushButton>
#include "hooks/jobsheetshooks.h"

namespace test_hibalapok {

namespace {

using namespace nyomtatvanyteszt;

struct TJogok {
    explicit TJogok(QList<int> j) : FRegi(TervixJogok::FelhasznaloJogai()) { TervixJogok::FelhasznaloJogai() = j; }
    ~TJogok() { TervixJogok::FelhasznaloJogai() = FRegi; }
    QList<int> FRegi;
};

class Hibalapok : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L(
            "insert into partner (code, company) values (501, 'Nyomda Megrendelő Kft.'), (502, 'Papír Beszállító Bt.');"
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek'), (951, 'Minőség Mari');"
            "insert into taska (szam, taskaszam, cim, partner, userkod) values"
            " (30001, '2026/301', 'Katalógus', 501, 951), (30002, '2026/302', 'Plakát', 501, 950);"
            "insert into dolgozo (kod, nev) values (1, 'Gépkezelő Géza'), (2, 'Vezető Vera'), (3, 'Javító János'),"
            " (4, 'Megelőző Margit'), (5, 'Érintett Ernő');"
            "insert into tervixszotar (kod, szuro, nev) values (9001, 'isotipus', 'Színeltérés'),"
            " (9002, 'isohely', 'Gépterem'), (9003, 'isodontes', 'Újranyomás'), (9004, 'isovalogatas', 'Teljes'),"
            " (9005, 'isoujragyartas', 'Részleges');"
            "insert into isotetel (kod, taska, datum, kelt, userkod, allapot, belso, leiras, leiras2, tipus, stathely,"
            " kipld, kiertek, reklpld, reklertek, hely, szemle, szemled, javaslat, rendmod, rendindok, memo,"
            " karterites, karharitas, rendok, hdatum, hmuszak, gepkezelokod, gepkezmemo, terulet, dontes, gep,"
            " vezetokod, vezetomemo, iso_vizsgalat, hatarozat, alv, alvpartner, alvjavaslat, alvrendmod, alvrendindok,"
            " javitkell, javitomemo, javitfelelkod, javitd, egyebktg, javitok, megelkell, megelmemo, megelfelelkod,"
            " megeld, megelok, iso_int_felelos, iso_dontes, iso_valogatas, iso_ujragyartas, iso_egyebdontes) values"
            " (7001, '2026/301', '2026-12-10', '2026-12-11 09:30', 950, 20, false, 'A borító színe eltér a proofétól.',"
            " 'A második ív is érintett.', 9001, 9002, 1000, 250000, 200, 50000, 'Raktár', true, '2026-12-12',"
            " 'Újranyomás', 'Jóváírás', 'Gépbeállítási hiba', 'Sürgős', 1234.5, 10000, true, '2026-12-05', 'B', 1,"
            " 'Festékhiba', 'Nyomda', 'Elfogadva', 5, 2, 'Oktatás kell', 'A festékadagolás hibás',"
            " 'A reklamáció jogos', true, 502, 'Papírcsere', 'Részjóváírás', 'Hibás papír', true,"
            " 'Újranyomás 200 db', 3, '2026-12-15', 30000, true, true, 'Festékadagoló karbantartása', 4,"
            " '2027-01-15', false, 951, 9003, 9004, 9005, 'Nincs'),"
            " (7002, '2026/301', '2026-12-14', '2026-12-14 08:00', 951, 10, true, 'Belső hiba a vágásnál.', null,"
            " 9001, 9002, null, null, null, null, null, false, '2026-12-12', null, null, null, null, 0, null, false,"
            " null, null, null, null, null, null, null, null, null, null, null, false, null, null, null, null, false,"
            " null, null, null, null, false, false, null, null, null, false, null, null, null, null, null),"
            " (7003, '2026/302', '2026-12-15', '2026-12-15 08:00', 950, 10, false, 'Más táska.', null,"
            " null, null, null, null, null, null, null, false, null, null, null, null, null, 0, null, false,"
            " null, null, null, null, null, null, null, null, null, null, null, false, null, null, null, null, false,"
            " null, null, null, null, false, false, null, null, null, false, null, null, null, null, null);"
            "insert into altetel (kod, cikkszam, nev, mennyiseg, ear, me) values"
            " (7001, 'P-100', 'Ofszet papír 90 g', 200, 150, 'ív'), (7001, 'F-1', 'Festék cián', 2.5, 8000, 'kg');"
            "insert into felelos (kod, dolgozo, ft, oktatas) values (7001, 5, 5000, 'Megtörtént');"
            "insert into isointezkedes (isoint_isotetel, isoint_allapot, isoint_memo, isoint_ktg, isoint_felelos,"
            " isoint_x_ins_user, isoint_x_ins_date) values (7001, 10, 'Karbantartási terv', '20 000 Ft alkatrész',"
            " 951, 950, '2026-12-13 10:00');"
            "insert into fajlok (kod, tipus, nev, file) values (7002, 'ISO', 'a.jpg', 'a.jpg'), (7002, 'ISO', 'b.jpg',"
            " 'b.jpg');"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    TPdfElonezet FElonezet;

    TNyomat Nyomtat(int Kod)
    {
        RIsoTetel::IsoTetelNyomtatas(Kod, false);
        EXPECT_EQ(FElonezet.Nyomatok.size(), 1);
        return FElonezet.Nyomatok.value(0);
    }
};

// Every band of the standard layout with its data; the loss total 1234.5
// prints as 1 235 and the responsibility text of the option heads the list.
TEST_F(Hibalapok, StandardSheetOfACustomerComplaint)
{
    TJogok j({37});
    GlobalOpcioTabla()->WriteText(L("isofelelosegszoveg"), L("A felelősök a kárt a munkáltatónak megtérítik."));
    const TNyomat n = Nyomtat(7001);
    GlobalOpcioTabla()->WriteText(L("isofelelosegszoveg"), QString());
    KepMentes(FElonezet, n, L("isotetel_alap"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/isotetel_alap.txt"), IdoNelkul(n.Szoveg).toUtf8());
    EXPECT_TRUE(n.Szoveg.contains(L("1 235"))) << n.Szoveg.toStdString();
}

// Installation 1 inserts its responsible persons, short- and long-term
// measures with the dictionary names, "igen" for set flags and the costs of
// a measure after its text.
TEST_F(Hibalapok, InstallationOneLayoutAddsResponsiblesAndMeasures)
{
    tvxtest::TInstallationScope egy(1);
    TJogok j({39});
    const TNyomat n = Nyomtat(7001);
    KepMentes(FElonezet, n, L("isotetel_tolvenk"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/isotetel_tolvenk.txt"), IdoNelkul(n.Szoveg).toUtf8());
}

// The kind in the title follows the internal flag (internal: "BELSŐ").
// Without rights 37 and 39 the loss band, the loss list and the responsible
// list are gone; without inspection its date is not printed; installation
// 251 gets the production manager's signature.
TEST_F(Hibalapok, InternalFlagTitlesBelsoAndRightsAndInstallationSwitchBands)
{
    tvxtest::TInstallationScope n251(251);
    TJogok j({});
    const TNyomat n = Nyomtat(7002);
    for (const char* s : {"Eltérésleíró Lap - BELSŐ", "Helyszíni szemle nem szükséges", "Belső hiba a vágásnál.",
                          "Beérkezett", "Termelésvezető:", "A jegyzőkönyv tartalmát megismertem."})
        EXPECT_TRUE(n.Szoveg.contains(L(s))) << s << "\n" << n.Szoveg.toStdString();
    for (const char* s : {"Veszteség:", "Veszteség lista", "Felelős lista", "Munkáltató:", "Jegyzőkönyv dátuma:",
                          "2026.12.12", "Alvállalkozói/Beszállítói hiba", "Javító intézkedés:", "Vevői észrevétel"})
        EXPECT_FALSE(n.Szoveg.contains(L(s))) << s << "\n" << n.Szoveg.toStdString();
    // The bands after the switched-off ones still follow.
    EXPECT_TRUE(n.Szoveg.contains(L("Statisztika:")));
    EXPECT_TRUE(n.Szoveg.contains(L("Rögzítette:")));
}

TEST_F(Hibalapok, UnknownKeyPrintsAnEmptySheet)
{
    const TNyomat n = Nyomtat(99999);
    EXPECT_EQ(n.Oldalak, 1);
    EXPECT_TRUE(n.Szoveg.contains(L("Eltérésleíró Lap"))) << n.Szoveg.toStdString();
    EXPECT_FALSE(n.Szoveg.contains(L("Katalógus")));
}

TEST_F(Hibalapok, JobBagWithoutRecordsShowsNoWindow)
{
    TDialogScript script;
    script.Expect(L("A táskához nem tartozik hibalap."), L("OK"));
    Hibajelento::TaskaHibalapok(L("2026/999"), false);
    Hibajelento::TaskaHibalapok(L("2026/999"), true);   // quiet: nothing at all
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The window lists the job bag's two records (not the other job bag's),
// shows the selected one's descriptions and attachment count, and prints
// the selected one's sheet.
TEST_F(Hibalapok, WindowListsTheJobBagsRecordsAndPrintsTheSelectedOne)
{
    TDialogScript script;
    script.ExpectForm(L("THibaJelentoForm"), [](TForm* f) {
        auto* h = static_cast<THibaJelentoForm*>(f);
        EXPECT_EQ(h->windowTitle(), L("Hibajelentők"));
        QStringList sorok;
        for (h->IsoLapok->First(); !h->IsoLapok->Eof(); h->IsoLapok->Next())
            sorok << h->IsoLapok->FieldByName(L("kod"))->AsString() + L(" ")
                    + h->IsoLapok->FieldByName(L("tipusnev"))->AsString() + L(" ")
                    + h->IsoLapok->FieldByName(L("helynev"))->AsString() + L(" ")
                    + h->IsoLapok->FieldByName(L("allapotnev"))->AsString();
        EXPECT_EQ(sorok, (QStringList{L("7001 Színeltérés Gépterem Kivizsgálás alatt"),
                                      L("7002 Színeltérés Gépterem Beérkezett")}));
        h->IsoLapok->First();
        EXPECT_EQ(h->btnFajlok->text(), L("Fájlok"));
        EXPECT_EQ(h->cxDBMemo1->Text(), L("A borító színe eltér a proofétól."));
        EXPECT_EQ(h->cxDBMemo2->Text(), L("A második ív is érintett."));
        h->IsoLapok->Next();
        EXPECT_EQ(h->btnFajlok->text(), L("2 fájl"));
        EXPECT_EQ(h->cxDBMemo1->Text(), L("Belső hiba a vágásnál."));
        h->btnMegnez->click();
        return mrClose;
    });
    Hibajelento::TaskaHibalapok(L("2026/301"), false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    ASSERT_EQ(FElonezet.Nyomatok.size(), 1);
    const QString s = FElonezet.Nyomatok.first().Szoveg;
    EXPECT_TRUE(s.contains(L("7002")) && s.contains(L("Belső hiba a vágásnál."))) << s.toStdString();
}

// The job-bag editor, info window, popup menu, quote editor and partner
// statistics reach the window and the sheet through their variables.
TEST_F(Hibalapok, JobBagWindowsReachTheRecordsThroughTheirVariables)
{
    JobSheetsInit::Initialization();
    TDialogScript script;
    // The editor and the quote editor say so; the info window and the popup menu ask quietly.
    script.Expect(L("A táskához nem tartozik hibalap."), L("OK"));
    script.Expect(L("A táskához nem tartozik hibalap."), L("OK"));
    ASSERT_TRUE(JobSheetsHooks.HibalapokProc);
    JobSheetsHooks.HibalapokProc(L("2026/999"));
    TaskaInfo::AblakProcok[L("btnIsolapok")](L("2026/999"), 0);
    dmTaskaPopupmenu::MenuProcok()[L("btnHibabejelento")](0, L("2026/999"));
    JobSheetsHooks.TaskaHibalapokProc(L("2026/999"), false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    script.ExpectForm(L("THibaJelentoForm"), L("Bezárás"));
    TaskaInfo::AblakProcok[L("btnIsolapok")](L("2026/301"), 30001);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    JobSheetsHooks.PartStatIsoTetelNyomtatasProc(7001, false);
    ASSERT_EQ(FElonezet.Nyomatok.size(), 1);
    EXPECT_TRUE(FElonezet.Nyomatok.first().Szoveg.contains(L("A borító színe eltér a proofétól.")));
}

}  // namespace

}  // namespace test_hibalapok
