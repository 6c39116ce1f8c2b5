// The customer-order page of a VR job bag on the test server: packages of
// live orders left out of the chooser and bound under their row's lock
// (a second workstation binding the same package), the price dialog with
// its tiers and the customer's own price, the two delete questions, the
// dispatch rows of the serial runs, the order confirmation printed, as
// HTML (golden file) and sent by e-mail, and the page on the editor's
// "vrtaska" node.
#include "finishedgoods/dmvirelgyek.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/rvrvissza.h"
#include "finishedgoods/virel_vevoiform.h"
#include "tests/jobbag/jobbagsuite.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixutils.h"
#include "hooks/stockitemshooks.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "tests/support/golden.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/recordingxdgemail.h"
#include "tests/support/szovegelonezet.h"
#include "tests/support/zarvaras.h"
#include "tests/stock/keszletinvariansok.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"

#include <QAbstractButton>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/core/utf8.h"

namespace test_vrvevoi {

namespace {

// Fixture for the customer-order page. A test starts with job bag 55 open in FTaska, its order
// items open in FData, and the page FLap built over both. Tests call the page's click handlers
// directly, answer the modal dialogs through a TDialogScript queued beforehand, and then compare
// the tables with literal rows. Job bags 56 and 57 and the packages 101 to 107 exist so that other
// orders can compete for the same stock.
class VRVevoi : public jobbagteszt::JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Some tests compare a table without a where clause, such as egyediar, so a row left by an
        // earlier test would change the result. The four text parameters are removed for the same
        // reason; the confirmation fixture puts its own in.
        Db().Exec(L("delete from vrtetel; delete from cikk_egyseg; delete from cikk; delete from cikkarak;"
                    " delete from egyediar; delete from szamla; delete from nev; delete from felhasznalo;"
                    " delete from tervixparams where opcionev in ('rendStart', 'rendvege', 'trendStart', 'trendvege');"));
        // Job bag 56 is cancelled and 57 is live. Their items give one package to each situation:
        // 104 sits on the cancelled bag, 105 on an active item of the live one, 106 on an inactive
        // item, and 107 has quantity 0. Packages 101 to 103 are free. Article 2 is forbidden, and
        // articles 1 and 3 differ in serial length, 7 and 6 digits. The ampersand, quotes and
        // angle brackets in the names are there for the HTML letter.
        Taska(L("update partner set company = 'Kovács & <Társa> Kft', city = 'Szeged', street = 'Fő u. 1.',"
                " zip = '6720', tel = '62/555-111', fax = '62/555-112' where code = 7;"
                "update taska set vr = true, szallitas = '2026-12-28', szallit = true, rendszam = 'R-77',"
                " fizmod = 'készpénzzel', cim = 'Belépőjegyek \"A\" & <B> szektor' where szam = 55;"
                "insert into taska (szam, taskaszam, partner, storno) values (56, '2026/56', 7, true),"
                " (57, '2026/57', 7, false);"
                "insert into nev (kod, partner, nev, email) values (4, 7, 'Kiss Anna', 'anna@vevo.hu');"
                "insert into felhasznalo (kod, userkod, nev, beosztas) values (42, 'teszt', 'Teszt Elek',"
                " 'értékesítő');"
                "insert into cikk (kod, cikkszam, nev, vtsz, sorszam_hossz, tiltott) values"
                " (1, '100001', 'Belépőjegy', '4911', 7, false), (2, '200002', 'Régi jegy', '4911', 7, true),"
                " (3, '300003', 'Bérlet', '4911', 6, false);"
                "insert into cikk_egyseg (kod, cikk_kod, mennyiseg, sorsz_tol, sorsz_ig) values"
                " (101, 1, 100, 1, 100), (102, 1, 100, 101, 200), (103, 1, 51, 150, 200),"
                " (104, 1, 100, 201, 300), (105, 1, 100, 301, 400), (106, 1, 100, 401, 500),"
                " (107, 1, 0, 501, 600), (301, 3, 10, 11, 20);"
                "insert into vrtetel (taska, cikk, db, csomag, aktiv) values (56, 1, 100, 104, true),"
                " (57, 1, 100, 105, true), (57, 1, 100, 106, false), (57, 1, 0, 107, true);"));
        TervixCommonTools::AktUserKod = 42;
        // Has to come after the insert above, because the name and position it loads are those of
        // user 42, which the letters print as the signature.
        TervixCommonTools::GetUserData(42, true);
        FTaska = TaskaDS();
        FTaska->Cancel();
        FData = std::make_unique<TVirelData>();
        // The items must belong to the same job bag as the row in FTaska, because the page works
        // on the two together. No item exists for 55 yet, so the query opens empty.
        TervixQuery::ReopenByParam(FData->VRtetel, L("szam"), 55, true);
        FLap.reset(CreateForm<TVirel_vevoiForm>(FTaska.get(), FData.get(), nullptr));
        // The article picker is a global hook that Valaszt overwrites, so the previous one is kept
        // here and put back in TearDown.
        FRegiCikk = StockItemsHooks.Cikk_Valasztas;
    }
    void TearDown() override
    {
        StockItemsHooks.Cikk_Valasztas = FRegiCikk;
        // The page goes first because it was given plain pointers to the job bag and the data
        // module, which the fixture owns.
        FLap.reset();
        FData.reset();
        FTaska.reset();
        JobbagSuite::TearDown();
    }
    // Takes value tuples in the order of the column list, for example (55, 1, 100, 1, 100, 0,
    // true) for 100 pieces of article 1 with serials 1 to 100 at price 0. The text goes into the
    // SQL as it stands. No package is named, and the page's open query does not see the rows until
    // it is refreshed.
    static void Tetelek(const char* Ertekek)
    {
        Db().Exec(L("insert into vrtetel (taska, cikk, db, sorszamtol, sorszamig, ar, aktiv) values ") + L(Ertekek));
    }
    // Replaces the article picker with one that answers at once. The chosen article goes back
    // through the reference; a positive code means a choice was made, while 0 makes the hook
    // return false, as a cancelled picker does.
    static void Valaszt(int Cikk) { StockItemsHooks.Cikk_Valasztas = [Cikk](int& c, bool) { c = Cikk; return Cikk > 0; }; }
    // Needed after rows were inserted by SQL and before a test positions FData->VRtetel on one of
    // them.
    void Frissit() { FLap->btnFrissitesClick(); }

    // Members are destroyed in reverse order, so the page would still go before the objects it
    // points to if TearDown did not get that far.
    std::unique_ptr<TTervixQuery> FTaska;
    std::unique_ptr<TVirelData> FData;
    std::unique_ptr<TVirel_vevoiForm> FLap;
    decltype(StockItemsHooks.Cikk_Valasztas) FRegiCikk;
};


// A package held by an active item of a live job bag is not offered; one of
// a cancelled job bag, of an inactive item or an empty one is. Each chosen
// package becomes one item with its own range; a forbidden article and a
// cancelled picker make nothing.
TEST_F(VRVevoi, TheChooserLeavesOutPackagesOfLiveOrdersAndEachChosenOneBecomesAnItem)
{
    // Package 107 also has an active item on live job bag 57, but with quantity 0, and it is not
    // reported as held.
    EXPECT_EQ(VirelVevoi::LekotottCsomagok(), QStringList({L("105")}));
    {
        Valaszt(2);
        TDialogScript s;
        s.Expect(L("A cikk tiltott, ezért nem használható Vevői Rendeléshez!"), L("OK"), TDialogScript::Exact);
        FLap->btnUjTermekClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // With the picker cancelled the handler has to stop before the package chooser. The count
        // below covers both clicks, the forbidden article and this one.
        Valaszt(0);
        FLap->btnUjTermekClick();
        EXPECT_EQ(R(L("select count(*) from vrtetel where taska = 55")), "0\n");
    }
    Valaszt(1);
    TDialogScript s;
    // The callback runs while the chooser is open inside btnUjTermekClick, so it has to be queued
    // before the click. Its return value is the modal result the page then sees.
    s.ExpectForm(L("Tfrm_Bizonylat_Egyseg_Szerkeszto"), [](TForm* f) {
        auto* v = static_cast<Tfrm_Bizonylat_Egyseg_Szerkeszto*>(f);
        QStringList k;
        for (v->qLista->First(); !v->qLista->Eof(); v->qLista->Next())
            k << v->qLista->FieldByName(L("kod"))->AsString();
        // 105 is missing because a live order holds it. 104 and 106 are offered although items
        // refer to them, since one item's job bag is cancelled and the other item is inactive.
        // 107, with quantity 0, is not in the list.
        EXPECT_EQ(k, QStringList({L("101"), L("102"), L("103"), L("104"), L("106")}));
        for (int kod : {101, 102}) {
            // The add button takes the row the list stands on, so each package has to be located
            // before the click.
            EXPECT_TRUE(v->qLista->Locate(L("kod"), kod, {}));
            v->btnHozzaadAktualisClick();
        }
        v->btnOKClick();
        return v->ModalResult();
    });
    FLap->btnUjTermekClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Quantity and serial range are copied from the package, so 102 gives 100 pieces from 101 to
    // 200. The price starts at 0 and is set later through the price dialog.
    EXPECT_EQ(R(L("select cikk, db, sorszamtol, sorszamig, csomag, aktiv, ar from vrtetel where taska = 55 order by csomag")),
              "1|100.00|1|100|101|t|0.0000\n1|100.00|101|200|102|t|0.0000\n");
    EXPECT_EQ(FData->VRtetel->RecordCount(), 2) << "the grid shows the new items";
    // Two items of 100 pieces at price 0 make an order value of 0, whereas szamlazni is already 1.
    EXPECT_EQ(FTaska->FieldByName(L("ear"))->AsFloat(), 0.0);
    EXPECT_EQ(FTaska->FieldByName(L("szamlazni"))->AsInteger(), 1);
    QStringList lekotott = VirelVevoi::LekotottCsomagok();
    // Sorted so that the comparison does not depend on the order in which the packages are
    // returned. 101 and 102 now count as held because their new items are active and job bag 55 is
    // live.
    lekotott.sort();
    EXPECT_EQ(lekotott, QStringList({L("101"), L("102"), L("105")}));
}

// Two workstations bind the same package: the second waits for the first
// one's lock, then finds the package taken and binds none of its packages.
TEST_F(VRVevoi, APackageTakenMeanwhileRefusesTheWholeBinding)
{
    // The rival workstation needs a connection of its own, because a session does not wait for its
    // own row locks. It locks package 101 and inserts an item for it, and neither is committed
    // yet.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    masik->ExecSQL(L("select kod from cikk_egyseg where kod = 101 for update"));
    masik->ExecSQL(L("insert into vrtetel (taska, cikk, db, csomag) values (57, 1, 100, 101)"));
    bool varakozott = false;
    // The main thread will be blocked inside CsomagokKotese, so another thread has to end the
    // rival's transaction. It first waits until Conn() is seen waiting for masik; an earlier
    // commit would let the binding through without testing the lock.
    std::thread szal([&] {
        varakozott = tvxtest::ZarraVar(masik.get(), Conn());
        masik->Commit();
    });
    QString hiba;
    try {
        // The free package 102 is listed before the taken one, so a binding that kept its partial
        // work would leave a row for 102 behind.
        VirelVevoi::CsomagokKotese(55, 1, {L("102"), L("101")});
    } catch (const std::exception& e) {
        // The message is stored instead of letting the exception leave the test, because
        // destroying a thread that was not joined ends the whole program.
        hiba = ExceptionMessage(e);
    }
    szal.join();
    // Read after the join, which makes the thread's write visible here without further locking.
    EXPECT_TRUE(varakozott);
    EXPECT_EQ(hiba, L("A csomag már egy másik vevői rendeléshez tartozik: 101"));
    EXPECT_EQ(R(L("select count(*) from vrtetel where taska = 55")), "0\n") << "102 is not bound either";
    // The one row is the rival's, inserted for job bag 57.
    EXPECT_EQ(R(L("select count(*) from vrtetel where csomag = 101")), "1\n");
    // Package 101 belongs to article 1, so asking for it as article 3 must fail before the
    // question of who holds it matters.
    EXPECT_THROW(VirelVevoi::CsomagokKotese(55, 3, {L("101")}), Exception) << "a package of another article";
}

// The price goes to every item of the article and into the order value;
// the dialog offers the tiers and the customer's own price. Closing it in
// any way keeps the edited tiers and a positive own price; 0 never
// replaces one.
TEST_F(VRVevoi, ThePriceGoesToEveryItemOfTheArticleAndTheDialogKeepsItsPrices)
{
    // Two items of article 1 without a price and one of article 3 at 50, which must keep its price
    // when article 1 is priced.
    Tetelek("(55, 1, 100, 1, 100, 0, true), (55, 1, 100, 101, 200, 0, true), (55, 3, 10, 11, 20, 50, true)");
    Db().Exec(L("insert into cikkarak (cikk, db, ar) values (1, 1, 1200), (1, 1000, 980), (3, 1, 77);"));
    Frissit();
    // The price button works on the article of the current item, so the cursor has to stand on
    // article 1.
    ASSERT_TRUE(FData->VRtetel->Locate(L("cikk"), 1, {}));
    TDialogScript s;
    s.ExpectForm(L("TVRtermekarForm"), [](TForm* f) {
        auto* d = static_cast<TVRtermekarForm*>(f);
        EXPECT_EQ(d->windowTitle(), L("Ár megadása"));
        // The tier of 77 belongs to article 3 and must not be listed here.
        EXPECT_EQ(d->qArak->RecordCount(), 2);
        EXPECT_EQ(d->edEgyedi->Value(), 0.0) << "no own price yet";
        // The last tier is the one from 1000 pieces at 980. It is chosen although the order has
        // just 200 pieces, so the choice is the user's and not derived from the quantity.
        d->qArak->Last();
        d->btnValasztListaClick();
        EXPECT_EQ(d->Ar(), 980.0);
        return mrOk;
    });
    FLap->btnArClick();
    EXPECT_EQ(R(L("select cikk, ar from vrtetel where taska = 55 order by kod")), "1|980.0000\n1|980.0000\n3|50.0000\n");
    // 200 pieces at 980 give 196000, and 10 pieces at 50 add 500.
    EXPECT_EQ(FTaska->FieldByName(L("ear"))->AsFloat(), 196500.0);
    // The own price field was left at 0, and closing with OK must not store that as a price.
    EXPECT_EQ(R(L("select count(*) from egyediar")), "0\n");

    // Cancelled: the prices stay, a new tier and the own price are kept.
    s.ExpectForm(L("TVRtermekarForm"), [](TForm* f) {
        auto* d = static_cast<TVRtermekarForm*>(f);
        // The test does not post the new row itself; it must still be found in cikkarak after the
        // dialog has been cancelled.
        d->qArak->Append();
        d->qArak->FieldByName(L("db"))->SetAsInteger(5000);
        d->qArak->FieldByName(L("ar"))->SetAsFloat(900);
        d->edEgyedi->SetValue(950);
        // Choosing 950 and then cancelling separates two results: the items stay at 980, while the
        // typed own price is stored for customer 7.
        d->btnValasztEgyediClick();
        return mrCancel;
    });
    FLap->btnArClick();
    EXPECT_EQ(R(L("select ar from vrtetel where taska = 55 and cikk = 1")), "980.0000\n980.0000\n");
    EXPECT_EQ(R(L("select cikk, db, ar from cikkarak where cikk = 1 order by db")),
              "1|1.00|1200.0000\n1|1000.00|980.0000\n1|5000.00|900.0000\n");
    EXPECT_EQ(R(L("select partner, cikk, ar from egyediar")), "7|1|950.0000\n");

    // The own price read back, chosen, changed; 0 keeps it.
    const struct {
        const char* Nev;
        double Egyedi;
        // Expected content of egyediar after the pass. The cases build on each other: 940 replaces
        // the stored 950, then 0 and -5 must both leave 940 in place.
        const char* Marad;
    } esetek[] = {{"changed", 940, "7|1|940.0000\n"}, {"zero", 0, "7|1|940.0000\n"}, {"negative", -5, "7|1|940.0000\n"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        s.ExpectForm(L("TVRtermekarForm"), [&e](TForm* f) {
            auto* d = static_cast<TVRtermekarForm*>(f);
            // Shows that the stored price was read back: 950 in the first pass and 940 in the next
            // two.
            EXPECT_GT(d->edEgyedi->Value(), 900.0);
            // The price is chosen before the field is changed, so the order must get the value
            // that was there at the click, not the one typed afterwards.
            d->btnValasztEgyediClick();
            d->edEgyedi->SetValue(e.Egyedi);
            return mrOk;
        });
        FLap->btnArClick();
        EXPECT_EQ(R(L("select partner, cikk, ar from egyediar")), e.Marad);
    }
    // The first pass chose 950 and typed 940, the second chose 940 and typed 0, the third chose
    // 940 and typed -5. Had the items followed the field, they would now stand at -5.
    EXPECT_EQ(R(L("select ar from vrtetel where taska = 55 and cikk = 1")), "940.0000\n940.0000\n")
        << "the own price chosen before it was changed";

    // A tier deleted after its question.
    s.ExpectForm(L("TVRtermekarForm"), [&s](TForm* f) {
        auto* d = static_cast<TVRtermekarForm*>(f);
        d->qArak->First();
        // The question appears while the price form is still open, so it is queued from within the
        // form's callback, right before the click that raises it. The row deleted is the tier for
        // 1 piece, and cancelling the form afterwards does not bring it back.
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
        d->btnTorlesClick();
        return mrCancel;
    });
    FLap->btnArClick();
    EXPECT_EQ(R(L("select db from cikkarak where cikk = 1 order by db")), "1000.00\n5000.00\n");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Walks through the refusals before the deletion: No to the first question, then Yes and No, then
// Yes twice. The inactive item goes straight to the second question. Tetelek stores no package for
// either item, so here the active flag decides which questions come.
TEST_F(VRVevoi, DeletingAnActiveItemAsksTwiceAnInactiveOneOnce)
{
    Tetelek("(55, 1, 100, 1, 100, 10, true), (55, 3, 10, 11, 20, 50, false)");
    Frissit();
    const QString elso = L("Az adott VR rendelés tétel hozzá van kapcsolva egy csomaghoz és aktív.Biztos, hogy törölni"
                           " szeretné?"),
                  masodik = L("Valóban törli a kiválasztott tételt?");
    TDialogScript s;
    ASSERT_TRUE(FData->VRtetel->Locate(L("cikk"), 1, {}));
    // Just one question is queued, because answering No must end the deletion without the second
    // one.
    s.Expect(elso, L("Nem"), TDialogScript::Exact);
    FLap->btnTetelTorlesClick();
    s.Expect(elso, L("Igen"), TDialogScript::Exact).Expect(masodik, L("Nem"), TDialogScript::Exact);
    FLap->btnTetelTorlesClick();
    EXPECT_EQ(R(L("select count(*) from vrtetel where taska = 55")), "2\n");
    s.Expect(elso, L("Igen"), TDialogScript::Exact).Expect(masodik, L("Igen"), TDialogScript::Exact);
    FLap->btnTetelTorlesClick();
    EXPECT_EQ(R(L("select cikk from vrtetel where taska = 55")), "3\n");
    // What remains is article 3, 10 pieces at 50. Article 1 had contributed 100 pieces at 10.
    EXPECT_EQ(FTaska->FieldByName(L("ear"))->AsFloat(), 500.0) << "the order value follows";
    ASSERT_TRUE(FData->VRtetel->Locate(L("cikk"), 3, {}));
    s.Expect(masodik, L("Igen"), TDialogScript::Exact);
    FLap->btnTetelTorlesClick();
    EXPECT_EQ(R(L("select count(*) from vrtetel where taska = 55")), "0\n");
    EXPECT_EQ(FTaska->FieldByName(L("ear"))->AsFloat(), 0.0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// One dispatch row per run of consecutive serials of an article, with the
// customer's address and the article's name.
TEST_F(VRVevoi, EachSerialRunBecomesOneDispatchRow)
{
    const struct {
        const char* Nev;
        const char* Tetelek;
        // Expected rows of szallit. Serials 1-100 and 101-200 of one article join into a single
        // row of 200 pieces; with the next range starting at 150 the run breaks into 100 and 51
        // pieces; and 101-110 after 1-100 stays separate when it belongs to another article.
        const char* Sorok;
    } esetek[] = {
        {"adjacent", "(55, 1, 100, 1, 100, 10, true), (55, 1, 100, 101, 200, 10, true)",
         "55|Kovács & <Társa> Kft|Szeged|Fő u. 1.|6720|200.00|1|200|Belépőjegy|Belépőjegy\n"},
        {"gap", "(55, 1, 100, 1, 100, 10, true), (55, 1, 51, 150, 200, 10, true)",
         "55|Kovács & <Társa> Kft|Szeged|Fő u. 1.|6720|100.00|1|100|Belépőjegy|Belépőjegy\n"
         "55|Kovács & <Társa> Kft|Szeged|Fő u. 1.|6720|51.00|150|200|Belépőjegy|Belépőjegy\n"},
        {"two articles", "(55, 1, 100, 1, 100, 10, true), (55, 3, 10, 101, 110, 10, true)",
         "55|Kovács & <Társa> Kft|Szeged|Fő u. 1.|6720|100.00|1|100|Belépőjegy|Belépőjegy\n"
         "55|Kovács & <Társa> Kft|Szeged|Fő u. 1.|6720|10.00|101|110|Bérlet|Bérlet\n"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The cases share job bag 55, so both the items and the dispatch rows of the previous case
        // have to go first.
        Db().Exec(L("delete from vrtetel where taska = 55; delete from szallit;"));
        // The page is not refreshed after this insert, so the dispatch button has to find the
        // items in the table, not in the rows the page opened with.
        Tetelek(e.Tetelek);
        TDialogScript s;
        s.Expect(L("Valóban felveszi a tételeket a diszpó listára"), L("Nem"), TDialogScript::Exact);
        FLap->btnDiszporaClick();
        EXPECT_EQ(R(L("select count(*) from szallit")), "0\n");
        s.Expect(L("Valóban felveszi a tételeket a diszpó listára"), L("Igen"), TDialogScript::Exact);
        FLap->btnDiszporaClick();
        EXPECT_EQ(R(L("select taskaszam, ceg, varos, utca, isz, pld, sorszamtol, sorszamig, memo, megjegyzes"
                      " from szallit order by sorszamtol")),
                  e.Sorok);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// A failure at any statement of a binding or of the dispatch rows leaves
// every table as it was; the run that gets through writes them all.
TEST_F(VRVevoi, AFailureAtEveryStatementOfABindingOrTheDispatchRowsLeavesEveryTable)
{
    // The binding is passed as a callback because it is repeated, with a failure at one statement
    // after another, until it gets through. The lower bound keeps the test from passing when
    // hardly a statement was covered.
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(),
                                                        [] {
                                                            VirelVevoi::CsomagokKotese(55, 1, {L("101"), L("102")});
                                                            return true;
                                                        }),
              4);
    // One row for each package shows that the failed attempts left nothing behind for the
    // successful one to add to.
    EXPECT_EQ(R(L("select csomag from vrtetel where taska = 55 order by csomag")), "101\n102\n");
    Db().Exec(L("update vrtetel set ar = 10 where taska = 55"));
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(),
                                                        [this] {
                                                            // A fresh script for each attempt, since the
                                                            // question is asked again whenever the button
                                                            // handler runs again.
                                                            TDialogScript s;
                                                            s.Expect(L("Valóban felveszi a tételeket a diszpó listára"),
                                                                     L("Igen"));
                                                            FLap->btnDiszporaClick();
                                                            return true;
                                                        }),
              2);
    // The ranges 1-100 and 101-200 of the two bound packages form one run. A second row here would
    // come from a failed attempt.
    EXPECT_EQ(R(L("select pld, sorszamtol, sorszamig from szallit where taskaszam = 55")), "200.00|1|200\n");
}

// Adds what the order confirmation needs: a temporary work folder, the opening and closing texts
// for both kinds of letter, a packing note and four priced items. The dialog that asks for the
// kind is answered through Tipus, which must be called before the letter is started.
class VRVisszaigazolas : public VRVevoi {
protected:
    void SetUp() override
    {
        VRVevoi::SetUp();
        ASSERT_TRUE(FDir.isValid());
        // The work folder is a global setting and the letter file is written there, so it points
        // to a temporary folder for the length of the test.
        FRegiMappa = TervixCommonTools::MunkaMappa;
        TervixCommonTools::MunkaMappa = FDir.path();
        Db().Exec(L("insert into tervixparams (opcionev, ertek) values"
                    " ('rendStart', 'Köszönjük megrendelését, az alábbiakat visszaigazoljuk:'),"
                    " ('rendvege', 'A szállítás a <határidő> szerint & időben történik.'),"
                    " ('trendStart', 'Tértivevényes levél'), ('trendvege', '');"
                    "update taska set nyommemo = 'Csomagolás: dobozban' where szam = 55;"));
        // Article 1 has adjoining ranges that merge into 1-200, while article 3 has a gap between
        // 20 and 30 and so keeps two lines of 10 and 5 pieces.
        Tetelek("(55, 1, 100, 1, 100, 1200, true), (55, 1, 100, 101, 200, 1200, true),"
                " (55, 3, 10, 11, 20, 50, true), (55, 3, 5, 30, 34, 50, true)");
        // The packing note was written by SQL after the job bag had been loaded, so FTaska still
        // holds the old row.
        FTaska->Refresh();
    }
    void TearDown() override
    {
        TervixCommonTools::MunkaMappa = FRegiMappa;
        VRVevoi::TearDown();
    }
    static void Tipus(TDialogScript& s, int Tipus)
    {
        s.ExpectForm(L("TVRtipusForm"), [Tipus](TForm* f) {
            auto* t = static_cast<TVRtipusForm*>(f);
            EXPECT_EQ(t->cbTipus->ItemIndex(), 0) << "Tanügyi first";
            t->cbTipus->SetItemIndex(Tipus);
            return mrOk;
        });
    }
    QTemporaryDir FDir;
    QString FRegiMappa;
};

// The HTML letter in windows-1250 with every text escaped: runs merged,
// the invoice lines, the user's position; none of either when missing.
TEST_F(VRVisszaigazolas, TheHtmlLetterIsEscapedAndWrittenInItsCodePage)
{
    Db().Exec(L("insert into szamla (taska, nev, db, netto) values (55, 'Szállítási díj', 1, 12500)"));
    TDialogScript s;
    Tipus(s, 0);
    // The form is used here without the page's button, so the test fills its item table itself
    // before asking for the HTML.
    auto r = std::make_unique<TRVrVisszaForm>(FTaska.get());
    GuiAdatmodul->VRTetelTabla(r.get(), 55, r->Osszesen);
    const QString fajl = r->CreateHTML();
    EXPECT_EQ(fajl, FDir.filePath(L("rvissza55.html")));
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is compared as raw bytes, opened without text mode, so both the code page and the
    // line ends count.
    tvxtest::ExpectGolden(L("tests/finishedgoods/golden/rvissza55.html"), f.readAll());
    f.close();

    // No invoice lines, a user without a position, the other kind of text;
    // the old file is replaced.
    Db().Exec(L("delete from szamla; update felhasznalo set beosztas = null where kod = 42;"));
    // The position was cleared by SQL, and the user's data loaded in SetUp has to be read again
    // before the new letter picks it up.
    TervixCommonTools::GetUserData(42, true);
    Tipus(s, 1);
    r = std::make_unique<TRVrVisszaForm>(FTaska.get());
    GuiAdatmodul->VRTetelTabla(r.get(), 55, r->Osszesen);
    ASSERT_EQ(r->CreateHTML(), fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString h = codepage::DecodeAnsi(f.readAll());
    EXPECT_FALSE(h.contains(L("Szállítási díj")));
    EXPECT_FALSE(h.contains(L("értékesítő")));
    // The signature table closes right after the name, so a missing position must not leave an
    // empty row.
    EXPECT_TRUE(h.contains(L("<TR><TD ALIGN=RIGHT>Teszt Elek</TD></TR>\r\n</TABLE>")));
    EXPECT_TRUE(h.contains(L("<DIV ALIGN=JUSTIFY>Tértivevényes levél</DIV>")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // A folder that cannot be written: the error reaches the caller.
    TervixCommonTools::MunkaMappa = FDir.filePath(L("nincs/ilyen"));
    // The folder does not exist, so the file cannot be created. TearDown sets the work folder back
    // afterwards.
    EXPECT_THROW(r->CreateHTML(), Exception);
}

// The argument of btnVisszaigazolasClick selects the way out: 1 sends the letter by e-mail, 0
// prints it. The recorder has to exist before the click, as it takes the place of the mail client
// and keeps the arguments it was given.
TEST_F(VRVisszaigazolas, TheEmailSendsTheLetterToTheContactAndDeletesIt)
{
    tvxtest::TRecordingXdgEmail kliens;
    TDialogScript s;
    Tipus(s, 0);
    FLap->btnVisszaigazolasClick(1);
    const QString fajl = FDir.filePath(L("rvissza55.html"));
    // The recipient is the contact stored for customer 7, and the attachment is the same HTML file
    // the letter is written to.
    EXPECT_EQ(kliens.Arguments(), QStringList({L("--utf8"), L("--subject"), L("visszaigazolás"), L("--attach"), fajl,
                                               L("anna@vevo.hu")}));
    EXPECT_FALSE(QFile::exists(fajl)) << "deleted once sent";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The printed letter: the contact's name, the merged runs in the article's
// serial length, the invoice lines only when there are any, the terms.
TEST_F(VRVisszaigazolas, TheLetterPrintsTheRunsAndTheInvoiceLinesOnlyWhenThereAreAny)
{
    tvxtest::TSzovegElonezet elonezet;
    TDialogScript s;
    // The order of the passes matters below: run 0 is printed with the invoice line, run 1 after
    // it was deleted.
    for (const bool szamla : {true, false}) {
        SCOPED_TRACE(szamla);
        Db().Exec(szamla ? L("insert into szamla (taska, nev, db, netto) values (55, 'Szállítási díj', 1, 12500)")
                         : L("delete from szamla"));
        Tipus(s, 0);
        FLap->btnVisszaigazolasClick(0);
    }
    ASSERT_EQ(elonezet.Futasok.size(), 2);
    // Serials are padded to the article's length and grouped by thousands: 1 becomes 0 000 001
    // with 7 digits, and 11 becomes 000 011 with 6. The quantity 200 is the sum of the two merged
    // items.
    for (const QString& t : elonezet.Futasok)
        for (const char* v : {"Ikt. szám: 2026/55", "Cég: Kovács & <Társa> Kft", "Címzett: Kiss Anna",
                              "Telefon: 62/555-111", "Fax: 62/555-112", "Tárgy: visszaigazolás", "Tisztelt Kiss Anna!",
                              "Köszönjük megrendelését", "Belépőjegy 200 0 000 001- 0 000 200 1 200,00 Ft",
                              "Bérlet 10 000 011- 000 020 50,00 Ft", "Bérlet 5 000 030- 000 034 50,00 Ft",
                              "A szállítás a <határidő> szerint & időben történik.", "Szállítási határidő: 2026.12.28.",
                              "Szállítás: Virel Zrt. szállít", "Fizetés módja: készpénzzel", "Csomagolás: dobozban",
                              "Tisztelettel:", "Teszt Elek", "értékesítő"})
            EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
    EXPECT_TRUE(elonezet.Futasok[0].contains(TervixUtils::DatumSzovegesen(QDate::currentDate())));
    EXPECT_TRUE(elonezet.Futasok[0].contains(L("Szállítási díj 1 12 500,00 Ft")));
    EXPECT_FALSE(elonezet.Futasok[1].contains(L("Szállítási díj")));
    // The letter as a PDF file, with and without invoice lines.
    for (const bool szamla : {true, false}) {
        SCOPED_TRACE(szamla);
        Db().Exec(szamla ? L("insert into szamla (taska, nev, db, netto) values (55, 'Szállítási díj', 1, 12500)")
                         : L("delete from szamla"));
        // Created anew in each pass, so its list of runs holds just the letter of that pass.
        tvxtest::TPdfElonezet pdf;
        Tipus(s, 0);
        FLap->btnVisszaigazolasClick(0);
        ASSERT_EQ(pdf.Futasok.size(), 1);
        EXPECT_EQ(pdf.Futasok[0].Oldalak, 1);
        const QString p = pdf.Futasok[0].Lapok.join(L(" "));
        // pdftotext reads a column of labels before their values.
        for (const char* v : {"Ikt. szám:", "2026/55", "Kovács & <Társa> Kft", "Tisztelt Kiss Anna!",
                              "0 000 001- 0 000 200", "000 030- 000 034", "1 200,00 Ft", "2026.12.28.",
                              "Tisztelettel:", "Teszt Elek"})
            EXPECT_TRUE(p.contains(L(v))) << v << "\n" << p.toStdString();
        // One check serves both passes: the invoice line must be there exactly when szamla is
        // true.
        EXPECT_EQ(p.contains(L("Szállítási díj")), szamla) << p.toStdString();
        EXPECT_EQ(p.contains(L("12 500,00 Ft")), szamla);
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// In the 251 family's editor the "vrtaska" node opens the page, bound to
// the editor's job bag and its items; the page's shortcuts reach the editor.
TEST_F(VRVevoi, TheVrNodeOpensTheCustomerOrderPageOfTheLoadedJobBag)
{
    // Inserted before the editor loads the job bag, so that the page shows the item without a
    // refresh.
    Tetelek("(55, 1, 100, 1, 100, 10, true)");
    TTervix_Kapcs_Parameterek p;
    // The lock object needs its session and user before the editor loads the job bag, whose lock
    // is given up at the end with ZarFeloldas.
    GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
    GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
    GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85};
    JobbagInit::Initialization();
    FinishedGoodsInit::Initialization();
    const int regi = TervixCommonTools::Nyomda.kod;
    // The installation code and the two initialisations above have to be in place before the
    // editor is created, because the customer-order page reaches it as an extension.
    TervixCommonTools::Nyomda.kod = 10251;
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    auto* lap = f->findChild<TVirel_vevoiForm*>();
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(f->Node(L("vrtaska"))->tcCaption, L("VR táska"));
    EXPECT_TRUE(f->pageFo->currentWidget()->isAncestorOf(lap)) << "the loaded VR job bag shows the page";
    EXPECT_EQ(lap->Taska(), f->Taska);
    // Inside the editor the page uses the shared data module, not the FData of this fixture.
    EXPECT_EQ(lap->Data, VirelGyek::VirelData());
    EXPECT_EQ(lap->tvTermekek->DataController()->RecordCount(), 1);
    EXPECT_EQ(lap->edRendszam->Text(), L("R-77"));
    int ujdiszpo = 0;
    auto* gomb = f->findChild<QAbstractButton*>(L("btnujdiszpo"));
    ASSERT_NE(gomb, nullptr);
    // The counter hangs on the editor's own button, so it moves only if the page's shortcut passes
    // the click on to it.
    QObject::connect(gomb, &QAbstractButton::clicked, gomb, [&ujdiszpo] { ++ujdiszpo; });
    lap->btnMegrendelonek->click();
    EXPECT_EQ(ujdiszpo, 1) << "the editor's own new dispatch-row button";
    EXPECT_EQ(lap->btnMegrendelonek->toolTip(), L("Diszpo sor rögzítése"));
    lap->btnDiszpoLap->click();
    EXPECT_EQ(f->pageFo->currentWidget(), f->pageDiszpo);
    lap->SetVRT();
    // 100 pieces at 10.
    EXPECT_EQ(f->Taska->FieldByName(L("ear"))->AsFloat(), 1000.0);
    // SetVRT has just written the order value, which can leave the row being edited. The change is
    // dropped before the dataset is closed.
    if (f->Taska->Active() && f->Taska->State() != dsBrowse)
        f->Taska->Cancel();
    f->TablakBezarasa();
    f->Taska->Close();
    // The lock is given up while the lock object's connection is still open; that connection is
    // closed at the very end.
    f->ZarFeloldas();
    Taska::TaskaSzerkesztoFelszabaditas();
    TervixCommonTools::Nyomda.kod = regi;
    // The extensions live in a global map and would still be there for tests that run later, as
    // would the rights and the installation code.
    Taska::TaskaFormKiegeszitok.erase(L("251"));
    Taska::TaskaFormKiegeszitok.erase(L("csekk"));
    TervixJogok::FelhasznaloJogai().clear();
    GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
}

}  // namespace

}  // namespace test_vrvevoi
