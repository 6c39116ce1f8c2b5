// The material pallet label: which parts belong to a material group, the
// label of the sheet and pallet counts' row through the program's wiring,
// the installation-114 layout, and the calculation editor's printout
// buttons.

#include "costing/editor/kalkszerkesztoinit.h"
#include "costing/editor/modell.h"
#include "costing/editor/munka.h"
#include "costing/editor/raklap.h"
#include "costing/editor/rkalkraklap.h"
#include "costing/editor/rvagolap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "tests/support/globalscopes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace test_rkalkraklap {

namespace {

// Prints pallet labels and vouchers through the program's own wiring and checks the text that
// reaches the paper. The suite loads a job bag calculation, 9803, and a quote calculation, 9804,
// once, then runs the editor's initialization. During a test a dispatch hook takes the place of
// preview and printing: it receives the finished report, turns it into a PDF and back into text,
// and stores title and text in printing order. The tests open the real forms, press their buttons
// from dialog scripts and then look into these two lists.
std::unique_ptr<TTervixQuery> Sor(const QString& Select)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select ") + Select));
    q->Open();
    return q;
}

QString PdfSzoveg(TQuickRep* r)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("r.pdf"));
    // Every text of the label or letter prints whole.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(r, pdf).join(u'\n').toStdString(), "") << r->ReportTitle.toStdString();
    QProcess p;
    // The -layout option keeps columns side by side as on the page, and the final "-" sends the
    // text to standard output.
    p.start(QStandardPaths::findExecutable(L("pdftotext")), {L("-layout"), pdf, L("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The rows are inserted once for the whole suite, so a test that changes them must put them back;
// the hook and the collected lists are new for each test.
class Nyomatok : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Parts 98031 and 98032 agree in machine, paper, sizes, grammage and cut count and so form
        // one material group; 98033 is on other paper and forms a second. An ajanlat or taska of
        // -1 means that the calculation does not belong to one.
        Db().Exec(L(
            "insert into gep (kod, nev) values (301, 'Speedmaster');"
            "insert into partner (code, company) values (501, 'Nyomda Kft.');"
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
            "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Borító');"
            "insert into taska (szam, taskaszam, cim, partner, userkod, nyomasd, fsc) values"
            " (20123, '20123', 'Katalógus', 501, 950, '2026-12-18', true);"
            "insert into ajanlat (szam, partner, cim) values (4711, 501, 'Árajánlat');"
            "insert into munka (kod, ajanlat, taska, cim, pld, verzio) values"
            " (9803, -1, 20123, 'táska', 1000, 1), (9804, 4711, -1, 'ajánlat', 500, 3);"
            "insert into tag (kod, munka, tipus, tipusnev, gep, papirnev, papirx, papiry, vagottx, vagotty,"
            " papirsuly, vagas, biv, niv, szi, oldal, szin1, szin2) values"
            " (98031, 9803, 1, 'Belív', 301, 'Ofszet 80', 700, 1000, 500, 700, 80, 2, 1050, 1000, 'H', 32, 4, 4),"
            " (98032, 9803, 1, 'Nincs', 301, 'Ofszet 80', 700, 1000, 500, 700, 80, 2, 210, 200, 'H', 8, 1, 1),"
            " (98033, 9803, 2, 'Borító', 301, 'Karton 250', 700, 1000, 700, 1000, 250, 1, 40, 30, 'K', 4, 4, 0);"));
        KalkSzerkesztoInit::Initialization();
    }
    static void TearDownTestSuite()
    {
        // These procedure pointers are global, so they are cleared to keep other suites in the
        // same process from starting with them set.
        Raklap::RaklapCimkeProc = nullptr;
        Raklap::AnyagutalvanyProc = nullptr;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    QStringList FCimek, FSzovegek;
    void SetUp() override
    {
        TervixCommonTools::Nyomda.MeretValto = 1000;
        // The lambda holds a pointer to this fixture object, so TearDown has to clear the hook
        // before the object goes away.
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [this](TQuickRep* r) {
            FCimek << r->ReportTitle;
            FSzovegek << PdfSzoveg(r);
        };
    }
    void TearDown() override { DispatchHooks.RiportMegtekintesVagyNyomtatasProc = nullptr; }

    // "Raklap címke" on the first row of the counts and "Lista".
    void CimkeEsLista()
    {
        // One visit to the form gives three reports in a fixed order: the label of the first row,
        // the label of the last row, then the list's voucher. The tests index FCimek and FSzovegek
        // by that order.
        TDialogScript script;
        script.ExpectForm(L("TRaklapForm"), [](TForm* f) {
            auto* r = qobject_cast<TRaklapForm*>(f);
            r->btnRaklapCimke->click();
            r->qRaklap->Last();
            r->btnRaklapCimke->click();
            r->btnLista->click();
            return mrCancel;
        });
        // Blocks until the scripted handler returns mrCancel, so the reports are complete when the
        // call comes back.
        Raklap::RaklapSzamitasMegnyitas(9803);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
};

TEST_F(Nyomatok, APartBelongsToItsMaterialGroup)
{
    // Literal columns stand in for a database row, so the comparison can be tested without any
    // part records.
    const QString csoport = L("301 as gep, 80.0 as papirsuly, 'Ofszet 80' as papirnev, 700 as papirx, 1000 as papiry, "
                              "500 as vagottx, 700 as vagotty, 2 as vagas");
    auto c = Sor(csoport);
    struct Case {
        const char* mi;
        QString tag;
        bool benne;
    };
    // Each case changes one column of the group's text. The replaced piece must match csoport
    // letter for letter: if it did not, the row would stay the same, and the trailing blanks case
    // would pass without testing anything.
    const Case cases[] = {
        {"the same", csoport, true},
        {"trailing blanks", QString(csoport).replace(L("'Ofszet 80'"), L("'Ofszet 80   '")), true},
        {"another cut count", QString(csoport).replace(L("2 as vagas"), L("1 as vagas")), false},
        {"another machine", QString(csoport).replace(L("301 as gep"), L("302 as gep")), false},
        {"another grammage", QString(csoport).replace(L("80.0 as papirsuly"), L("90.0 as papirsuly")), false},
        {"another cut size", QString(csoport).replace(L("700 as vagotty"), L("701 as vagotty")), false},
        {"another paper", QString(csoport).replace(L("'Ofszet 80'"), L("'Ofszet 90'")), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mi);
        auto t = Sor(k.tag);
        EXPECT_EQ(RKalkRaklap::TagCsoportban(t.get(), c.get()), k.benne);
    }
}

TEST_F(Nyomatok, ThePalletLabelOfAMaterialGroupListsItsParts)
{
    CimkeEsLista();
    // Stops the test if a report did not arrive, since the lines below index into the lists.
    ASSERT_EQ(FCimek.size(), 3);
    EXPECT_EQ(FCimek[0], L("20123. Raklapcimke"));
    const QString& karton = FSzovegek[0];
    // The cardboard comes first. Its 40 sheets are the part's biv of 40 with one cut per raw
    // sheet, and "26.12.18 " is the printing date with a two-digit year.
    for (const char* s : {"Nyomás kezdete:", "26.12.18 ", "Táskaszám:", "20123", "Megrendelő:", "Nyomda Kft.",
                          "Munka:", "Katalógus", "Anyag:", "250 g/m2 Karton 250 'K'", "Nyers méret:", "700 x 1000",
                          "Vágott méret:", "Nyers ívszám:", "40 ív", "Gép:", "Speedmaster", "Borító", "4 oldal",
                          "UTALVÁNYOZTA", "KIADTA", "ÁTVETTE"})
        EXPECT_TRUE(karton.contains(L(s))) << s << "\n" << karton.toStdString();
    EXPECT_FALSE(karton.contains(L("Belív")));
    // pdftotext closes up the blanks around the plus of the colours.
    auto szinek = [](const QString& t, const char* s) { return QString(t).remove(u' ').contains(L(s)); };
    // The colours come from szin1 and szin2, 4 and 0 for the cover.
    EXPECT_TRUE(szinek(karton, "4+0"));
    // The offset group: both its parts, the one typed "Nincs" without a type.
    const QString& ofszet = FSzovegek[1];
    // The raw sheet count covers the whole group: 1050 + 210 = 1260 cut sheets, two from each raw
    // sheet, gives 630. The 210 is the second part's own count.
    for (const char* s : {"80 g/m2 Ofszet 80 'H'", "500 x 700", "630 ív", "Belív", "32 oldal", "8 oldal",
                          "210 ív"})
        EXPECT_TRUE(ofszet.contains(L(s))) << s << "\n" << ofszet.toStdString();
    EXPECT_TRUE(szinek(ofszet, "4+4"));
    EXPECT_TRUE(szinek(ofszet, "1+1"));
    EXPECT_FALSE(ofszet.contains(L("Nincs")));
    EXPECT_FALSE(ofszet.contains(L("Borító")));
    // "Lista" prints the calculation's voucher.
    EXPECT_EQ(FCimek[2], L("Anyagutalvány - 20123. Katalógus"));
}

TEST_F(Nyomatok, Installation114HasItsOwnLabel)
{
    // Overrides the fixture's installation 7 until the end of this test. The number must be in
    // place before the label is built, because it selects the layout.
    tvxtest::TInstallationScope i114(10114);
    CimkeEsLista();
    ASSERT_GE(FSzovegek.size(), 1);
    const QString& t = FSzovegek[0];
    // "Teszt Elek" is the user of the job bag, found through its userkod 950.
    for (const char* s : {"Kiadott anyag", "Beszállító neve:", "Dátum:", "Táskaszám:", "FSC", "Papír:",
                          "250 g/m2 Karton 250 'K'", "Sz.i.:", "Típus:", "PA 08-01/2", "05 01 01", "KIADTA:", "VÁGÓ:",
                          "DÁTUM:", "GYEKES:", "Teszt Elek"})
        EXPECT_TRUE(t.contains(L(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(L("4 oldal"))) << "no part lines in this layout";
}

TEST_F(Nyomatok, TheCalculationEditorOpensTheLettersAndTheVoucher)
{
    KalkulacioInit::Initialization();
    GetGyekData();
    // FelhasznaloJogai returns a reference to the global list, so a copy is kept here and written
    // back at the end.
    QList<int> regiJogok = TervixJogok::FelhasznaloJogai();
    TervixJogok::FelhasznaloJogai() = {7};
    struct Case {
        int munka;
        TMunkaFormMod mod;
        const char *szam, *cim, *utalvany;
    };
    // The same steps run for a job bag and a quote. The letter form's number joins the quote and
    // its version, 4711 and 3, to "4711/3", while the voucher's title has the quote number alone.
    for (const Case& c : {Case{9803, mfmTaska, "20123", "Katalógus", "Anyagutalvány - 20123. Katalógus"},
                          Case{9804, mfmAjanlat, "4711/3", "Árajánlat", "Anyagszükséglet - 4711"}}) {
        SCOPED_TRACE(c.munka);
        // Without this the second round would still hold the first round's title and the exact
        // comparison below would fail.
        FCimek.clear();
        TMunkaForm f;
        f.InitMunkaForm();
        ASSERT_TRUE(f.Megnyitas(c.munka, L("Kalkuláció"), c.mod));
        EXPECT_TRUE(f.btnModell->isVisibleTo(&f));
        TDialogScript script;
        // The handler runs inside the click below and checks what the editor handed over to the
        // letter form before cancelling it.
        script.ExpectForm(L("TModellForm"), [&](TForm* m) {
            auto* mf = qobject_cast<TModellForm*>(m);
            EXPECT_EQ(mf->szam, L(c.szam));
            EXPECT_EQ(mf->partnernev, L("Nyomda Kft."));
            EXPECT_EQ(mf->cim, L(c.cim));
            EXPECT_EQ(mf->MunkaKod, c.munka);
            return mrCancel;
        });
        f.btnModell->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        f.btnAnyagutalvany->click();
        EXPECT_EQ(FCimek, QStringList{L(c.utalvany)});
    }
    {
        TMunkaForm f;
        f.InitMunkaForm();
        // This is the calculation that showed both buttons before; just the mode differs, so the
        // template mode is what hides them.
        ASSERT_TRUE(f.Megnyitas(9803, L("Kalkuláció"), mfmSablon));
        EXPECT_FALSE(f.btnModell->isVisibleTo(&f));
        EXPECT_FALSE(f.btnAnyagutalvany->isVisibleTo(&f));
    }
    TervixJogok::FelhasznaloJogai() = regiJogok;
    // Comes after the blocks above, whose local forms are already destroyed when the shared editor
    // form and the engine are taken down.
    Munka::MunkaFormFelszabaditas();
    kalkteszt::MotorLebontas();
}

}  // namespace

}  // namespace test_rkalkraklap
