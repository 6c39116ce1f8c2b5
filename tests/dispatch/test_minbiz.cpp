// The pharmaceutical end customer's documents: the package split and grain
// texts, the quality certificate with its asked paper name and its boxes,
// the package accompanying labels one page a package, read back with
// pdftotext; and the editor's panel keeping the end-customer row.

#include "dispatch/dispatchinit.h"
#include "dispatch/rcsomag2.h"
#include "dispatch/rminbiz.h"
#include "dispatch/wambrelminbiz.h"

#include "framework/tervixcommontools.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/pdfpreview.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_minbiz {

namespace {

using tvxtest::TPdfElonezet;

// Pure calculations on literal numbers, so this test needs neither a fixture nor a database.
TEST(Minbiz, PackageSplitGrainAndWeights)
{
    // The rows cover a remainder, an exact multiple, no package size and an order smaller than one
    // package. 1050 in packages of 100 gives ten full ones and 50 left, so the list has eleven
    // entries. Size 0 gives the text "-" but a list of two zeros. 40 copies keep "0x100" in the
    // text, while the list holds the single package of 40.
    struct {
        double Pld;
        int Csomegy;
        const char* Bontas;
        QList<int> Lapok;
    } const esetek[] = {{1050, 100, "10x100 + 1x50", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 50}},
                        {1000, 100, "10x100", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
                        {1000, 0, "-", {0, 0}},
                        {40, 100, "0x100 + 1x40", {40}}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Bontas);
        // The text goes on the certificate and the list decides the label pages; checking both on
        // the same row keeps the two documents in agreement.
        EXPECT_EQ(Rminbiz::CsomagBontas(e.Pld, e.Csomegy), L(e.Bontas));
        EXPECT_EQ(RCsomag2::Csomagok(e.Pld, e.Csomegy), e.Lapok);
    }
    // The code is read in either case for k; an unknown one such as X comes back unchanged and an
    // empty one stays empty.
    for (auto [be, ki] : {std::pair{"k", "kereszt"}, {"K", "kereszt"}, {"h", "hossz"}, {"X", "X"}, {"", ""}})
        EXPECT_EQ(Rminbiz::Szalirany(L(be)), L(ki)) << be;
    // 10 kg over 1,050 copies: 100 weigh 0.952 kg, 50 weigh 0.476 kg.
    EXPECT_EQ(RCsomag2::NettoSuly(10, 1050, 100), L("0,95 kg"));
    // This row tells rounding from cutting off: 10 * 50 / 1050 = 0.476 must give 0,48 and not
    // 0,47.
    EXPECT_EQ(RCsomag2::NettoSuly(10, 1050, 50), L("0,48 kg"));
    // Zero copies would be the divisor here; the expected answer is a plain zero without decimals.
    EXPECT_EQ(RCsomag2::NettoSuly(10, 0, 50), L("0 kg"));
}

// Two job bags serve the tests: 9541 has an end-customer row with a package size of 100, while
// 9542 has no such row and no dates, which drives the empty-value paths.
class MinbizSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The deletes come first so that each test starts from the same rows whatever the previous
        // one stored. The partner is not deleted but updated on conflict, so a leftover one does
        // no harm.
        Db().Exec(L("delete from taskawambrel; delete from munka where kod in (9541, 9542);"
                    "delete from taska where szam in (9541, 9542);"
                    "insert into partner (code, company) values (9540, 'Gyógyszer Zrt.') on conflict (code) do update"
                    " set company = excluded.company;"
                    "insert into taska (szam, taskaszam, cim, partner, rendszam, nyomasd, szallitas, meretx, merety)"
                    " values (9541, 'T-9541', 'Tablettás doboz', 9540, 'R-1', '2026-03-02', '2026-03-10', 100, 50),"
                    " (9542, 'T-9542', 'Második', 9540, 'R-2', null, null, 80, 40);"
                    "insert into munka (kod, taska, pld, suly) values (9541, 9541, 1050, 10), (9542, 9542, 1000, 5);"
                    "insert into tag (munka, papirnev, papirsuly, szi, cszin) values (9541, 'Chromo', 250, 'k', 'CMYK'),"
                    " (9542, 'Ofszet', 90, 'H', '4+0');"
                    "insert into taskawambrel (taska, wbszam, wbcikkszam, wbnyelv, csomegy) values (9541, 'WB-1',"
                    " 'C-77', 'magyar', 100)"));
        // The first address line ends in a comma because the certificate is expected to join both
        // lines with a blank: "8000 Székesfehérvár, Gyár utca 1."
        TervixCommonTools::Nyomda.nev = L("Teszt Nyomda Kft.");
        TervixCommonTools::Nyomda.Cim1 = L("8000 Székesfehérvár,");
        TervixCommonTools::Nyomda.Cim2 = L("Gyár utca 1.");
        TervixCommonTools::Nyomda.tel = L("+36 22 000 000");
    }
    // Builds the scripted answer to the paper name question: it checks the name offered, types Nev
    // and accepts. It fits job bag 9541 only, since it expects "Chromo" to be offered. Nev is
    // captured by value because the handler runs after this function has returned.
    static std::function<TModalResult(TForm*)> Papir(const QString& Nev)
    {
        return [Nev](TForm* f) {
            EXPECT_EQ(f->Caption(), L("Minbiz"));
            EXPECT_EQ(f->findChild<QLineEdit*>(L("Edit"))->text(), L("Chromo")) << "the stored paper name";
            f->findChild<QLineEdit*>(L("Edit"))->setText(Nev);
            return TModalResult(mrOk);
        };
    }
    // As a member it keeps installation 251 in force for the whole test; a test that needs another
    // one opens an inner scope.
    tvxtest::TInstallationScope FNyomda{251};
};

// The certificate: the print shop, the customer and its order, the split,
// the asked paper name, each measured value with a ticked box (an empty one
// for a blank registration number), the installation's method note and the
// date; a job bag without its end-customer row prints them empty.
TEST_F(MinbizSuite, TheCertificatePrintsTheJobBagAndAsksThePaperName)
{
    TPdfElonezet e;
    TDialogScript s;
    // The answer has to be queued before the print call, which opens the question itself.
    s.ExpectForm(L("TInputQueryForm"), Papir(L("Krómó karton")));
    Rminbiz::MinosegiBizonyitvanyNyomtatas(9541, false, QDate(2026, 3, 12));
    // Asserted, not just expected, because the next lines index the first run.
    ASSERT_EQ(e.Futasok.size(), 1);
    ASSERT_EQ(e.Futasok[0].Oldalak, 1);
    EXPECT_NEAR(e.Futasok[0].Mag, 841.9, 1) << "A4 portrait";
    const QString lap = e.Futasok[0].Lapok[0];
    for (const char* t : {"Nyomda neve:", "Teszt Nyomda Kft.", "8000 Székesfehérvár, Gyár utca 1.", "+36 22 000 000",
                          "Megrendelő neve:", "Gyógyszer Zrt.", "Rendelési Szám:", "R-1", "C-77",
                          "MINŐSÉGI BIZONYÍTVÁNY", "Tablettás doboz", "Reprezentatív vizsgálati áruminta csatolva",
                          "2026.03.02.", "10x100 + 1x50", "db", "T-9541",
                          "Vizsgálat", "Követelmény", "Mért érték", "Krómó karton", "250 g/m2",
                          "100 x 50 mm +/- 0,5 mm", "WB-1", "kereszt", "CMYK", "az előírásnak megfelelő",
                          "imprimatúrának megfelelő", "11. Dörzsállóság:", "A tétel megfelel.",
                          "ISO 2859-1:2008 szabványban", "Aláírás", "2026.03.12"})
        EXPECT_TRUE(lap.contains(L(t))) << t << "\n" << lap.toStdString();
    EXPECT_EQ(lap.count(QStringLiteral("\u2611")), 11);
    EXPECT_EQ(lap.count(QStringLiteral("\u2610")), 0);

    // Cancelling this question does not cancel the print, so a second run is still expected below.
    s.ExpectForm(L("TInputQueryForm"), [](TForm*) { return TModalResult(mrCancel); });
    {
        // Only this print runs as installation 142; the checks after the block read text already
        // captured.
        tvxtest::TInstallationScope nyomda{142};
        Rminbiz::MinosegiBizonyitvanyNyomtatas(9542, false, QDate(2026, 3, 12));
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_EQ(e.Futasok.size(), 2);
    const QString ures = e.Futasok[1].Lapok.value(0);
    EXPECT_TRUE(ures.contains(L("Ofszet"))) << "a cancelled question prints the stored name";
    // Stored as a capital 'H', so the grain code is read in either case here too.
    EXPECT_TRUE(ures.contains(L("hossz")));
    EXPECT_TRUE(ures.contains(L("Csom.egys.szám: -"))) << ures.toStdString();
    EXPECT_EQ(ures.count(QStringLiteral("\u2610")), 1) << "no registration number: the empty box";
    EXPECT_TRUE(ures.contains(L("saját vizsgálati módszere"))) << "installation 142's note";
    // The note of 142 replaces the standard's text and is not printed beside it.
    EXPECT_FALSE(ures.contains(L("ISO 2859")));
}

// One page a package: ten of 100 and the short last one of 50, the weight
// in proportion; no package size prints two pages.
TEST_F(MinbizSuite, ThePackageLabelsPrintOnePageAPackage)
{
    TPdfElonezet e;
    RCsomag2::CsomagKiseroCimkeNyomtatas(9541, false);
    RCsomag2::CsomagKiseroCimkeNyomtatas(9542, false);
    ASSERT_EQ(e.Futasok.size(), 2);
    const tvxtest::TPdfFutas& f = e.Futasok[0];
    ASSERT_EQ(f.Oldalak, 11);
    for (int o = 0; o < 11; ++o) {
        SCOPED_TRACE(o + 1);
        const QString lap = f.Lapok[o];
        for (const char* t : {"Vevő neve:", "Gyógyszer Zrt.", "Gyártó neve:", "Teszt Nyomda Kft.", "Rend.szám.:", "R-1",
                              "Táskaszám:", "T-9541", "Megnevezés:", "Tablettás doboz", "Cikkszám:", "C-77",
                              "100 x 50 mm", "Gyártási idő:", "2026.03.02.", "Csomagolta:"})
            EXPECT_TRUE(lap.contains(L(t))) << t << "\n" << lap.toStdString();
        // Pages count from 0 here: 0 to 9 are the full packages and 10 is the remainder, 1050 - 10
        // * 100 = 50.
        EXPECT_TRUE(lap.contains(o < 10 ? L("Mennyiség: 100 db") : L("Mennyiség: 50 db"))) << lap.toStdString();
        EXPECT_TRUE(lap.contains(o < 10 ? L("Nettó súly: 0,95 kg") : L("Nettó súly: 0,48 kg"))) << lap.toStdString();
    }
    // A missing size counts as 0, for which the package list has two zero entries, hence two
    // pages.
    EXPECT_EQ(e.Futasok[1].Oldalak, 2) << "no end-customer row: no package size";
}

// The panel reads the job bag's row, keeps an untouched new one out of the
// table and stores a typed one under the job bag; its buttons ask the date
// or the print mode and print.
TEST_F(MinbizSuite, ThePanelKeepsTheRowAndPrintsItsDocuments)
{
    // Reads straight from the database, so the checks see what was really stored and not what the
    // panel's dataset holds.
    const auto E = [this](const char* Sql) { return Conn()->QueryValue(L(Sql)).toString(); };
    std::unique_ptr<TWambrelMinbizForm> p(CreateForm<TWambrelMinbizForm>(nullptr));
    EXPECT_EQ(p->cbWbnyelv->Items(), QStringList({L("magyar"), L("angol"), L("orosz"), L("bajai")}));
    p->Megnyitas(9541);
    EXPECT_EQ(p->Wambrel->FieldByName(L("wbszam"))->AsString(), L("WB-1"));
    p->Wambrel->Edit();
    p->Wambrel->FieldByName(L("wbszam"))->SetAsString(L("WB-2"));
    // Nothing posts the edit explicitly: opening another job bag has to store the pending change
    // of the previous one.
    p->Megnyitas(9542);
    EXPECT_EQ(E("select wbszam from taskawambrel where taska = 9541"), L("WB-2"));
    p->Bezaras();
    EXPECT_EQ(E("select count(*) from taskawambrel where taska = 9542"), L("0")) << "nothing typed, nothing stored";
    p->Megnyitas(9542);
    // No Edit() is needed, unlike above: after opening a job bag without a row the dataset takes
    // the value at once.
    p->Wambrel->FieldByName(L("csomegy"))->SetAsInteger(250);
    p->Bezaras();
    EXPECT_EQ(E("select csomegy from taskawambrel where taska = 9542"), L("250"));

    TPdfElonezet e;
    TDialogScript s;
    p->Megnyitas(9541);
    // Cancelling the first dialog must end the action: no paper name question is queued, and no
    // run may appear.
    s.ExpectForm(L("TMinbiznyomForm"), L("Mégsem"));
    p->btnMinbizClick();
    EXPECT_TRUE(e.Futasok.isEmpty());
    // Queued in the order the dialogs open: first the form with the date and mode, then the paper
    // name.
    s.ExpectForm(L("TMinbiznyomForm"), L("Képernyő"));
    s.ExpectForm(L("TInputQueryForm"), Papir(L("Chromo")));
    p->btnMinbizClick();
    s.ExpectForm(L("TNyomtatForm"), L("Mégsem"));
    p->btnCsomagkiseroClick();
    s.ExpectForm(L("TNyomtatForm"), L("Képernyő"));
    p->btnCsomagkiseroClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Four clicks but two runs, as the two cancelled ones print nothing; index 0 is the
    // certificate and 1 the labels.
    ASSERT_EQ(e.Futasok.size(), 2);
    EXPECT_TRUE(e.Futasok[0].Lapok.value(0).contains(L("MINŐSÉGI BIZONYÍTVÁNY")));
    // Eleven again, because the edit above changed wbszam only and left the package size at 100.
    EXPECT_EQ(e.Futasok[1].Oldalak, 11);

    DispatchInit::Initialization();
    EXPECT_TRUE(Taska::TaskaFormKiegeszitok[L("wambrel")]) << "the editor's extension for 142 and the 251 family";
}

class WambrelSzerkeszto : public jobbagteszt::JobbagSuite {};

// In installation 142 the job-bag editor carries the panel on its page
// "Wambrel adatok" under "infolap", showing the loaded job bag's row.
TEST_F(WambrelSzerkeszto, TheEditorOf142CarriesThePanelOfItsJobBag)
{
    tvxtest::TInstallationScope nyomda{142};
    DispatchInit::Initialization();
    Db().Exec(L("delete from taskawambrel"));
    Taska(L("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);"
            "insert into taskawambrel (taska, wbszam, csomegy) values (55, 'WB-55', 50);"));
    // Drops an editor that may be left from earlier, so that the one under test is created after
    // the start-up has registered its extensions.
    Taska::TaskaSzerkesztoFelszabaditas();
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    auto* p = f->findChild<TWambrelMinbizForm*>();
    ASSERT_NE(p, nullptr);
    // The node is looked up by its key, which differs from the caption the user sees.
    const TTaskaNode* n = f->Node(L("termekadatok"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->tcCaption, L("Wambrel adatok"));
    EXPECT_EQ(p->Wambrel->FieldByName(L("wbszam"))->AsString(), L("WB-55"));
    // The panel must share the editor's own job-bag dataset, not open a second one that could show
    // another job bag.
    EXPECT_EQ(p->dsTaska->DataSet(), f->Taska);
    // Kept last, since f, p and n all point into the editor being freed.
    Taska::TaskaSzerkesztoFelszabaditas();
}

}  // namespace

}  // namespace test_minbiz
