// New articles, copies and the category tree of the stock-items register on
// the test server: the numbering from the category's counter, the new and
// copied article through the dialog, the refusals, two workstations
// numbering in one category, the tree edits in one transaction, deleting an
// article, the accounting method of a main group, and a picture of the
// new-article dialog.
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/register/cikkkategoriak.h"
#include "stock/items/register/ujcikk.h"

#include "costing/editor/csopval.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "stock/items/stockitemsinit.h"
#include "tests/stock/items/cikkfixture.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/childtest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QProcessEnvironment>
#include <QThread>

namespace test_ujcikk {

namespace {

using namespace cikktest;

// A tree of raw materials: main group 22 "Papír" > 2201 "Ofszet" > 220101
// "Fényes" (counter 3, numbers 2201010001 and 2201010003 taken, 0002
// freed), and a finished-goods main group K01.
// The accounting method asks the lock registry whether an accumulation is
// running.
class UjCikkTest : public virelteszt::ZarolasSuite<TCikkSuite> {
protected:
    TJogScope FJog{{33}};

    void SetUp() override
    {
        Exec("delete from keszletszamla; delete from mrcikk; delete from cikk; delete from kateg;"
             " delete from bizal; delete from rendal; delete from terhel; delete from mrraktar;"
             " select setval('kateg_kod_seq', 100), setval('cikk_kod_seq', 100)");
        Exec("insert into kateg (kod, nev, szint, focsoport, sorszam, alcsoport, ktg_tipus, elo) values"
             " (1, 'Papír', 1, 0, 22, 1, 0, '22'), (2, 'Ofszet', 2, 1, 1, 1, 0, '2201'),"
             " (3, 'Fényes', 3, 2, 1, 3, 0, '220101'), (4, 'Kész', 1, 0, 1, 1, 1, 'K01'),"
             " (5, 'Előtag nélkül', 3, 2, 2, 1, 0, '')");
        Exec("insert into cikk (kod, cikkszam, nev, me, x, y, suly, valto, me2, csk_kod) values"
             " (10, '2201010001', 'Fényes 90', 'ív', 700, 1000, 80, 1, 'ív', 'CSK1'),"
             " (11, '2201010003', 'Fényes 115', 'kg', 640, 900, null, 0.5, 'ív', null)");
    }
    static int Alcsoport(int Kateg) { return Ertek(L("select alcsoport from kateg where kod=$1"), {Kateg}).toInt(); }
    static int Cikkek() { return Ertek(L("select count(*) from cikk")).toInt(); }

    // Fills the new-article dialog and presses OK.
    static void Kitolt(TDialogScript& s, const char* Nev, std::function<void(TUjCikkForm*)> Tovabb = nullptr)
    {
        s.ExpectForm(L("TUjCikkForm"), [Nev, Tovabb](TForm* f) {
            auto* u = qobject_cast<TUjCikkForm*>(f);
            u->edNev->SetEditingText(L(Nev));
            u->cmbMe->SetEditingText(L("ív"));
            u->edX->SetEditingText(L("500"));
            u->edY->SetEditingText(L("700"));
            if (Tovabb)
                Tovabb(u);
            u->btnOK->click();
            return u->ModalResult();
        });
    }
};

// Numbers already taken are skipped from the counter on; a number freed
// below the counter is not reused.
TEST_F(UjCikkTest, NextFreeNumberSkipsTakenNumbersFromTheCounter)
{
    struct Eset {
        const char* Nev;
        int Tol, VartSorszam;
        const char* Vart;
    } esetek[] = {
        {"the counter points at a free number", 2, 2, "2201010002"},
        {"the counter points at a taken number", 3, 4, "2201010004"},
        {"taken from 1: the first free after it", 1, 2, "2201010002"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        QString cikkszam;
        EXPECT_EQ(UjCikk::KovetkezoSzabadCikkszam(L("220101"), e.Tol, cikkszam), e.VartSorszam);
        EXPECT_EQ(cikkszam, L(e.Vart));
    }
}

// A new article from the counter (3 is taken: 0004), saved with the
// category's counter advanced past it; the freed 0002 stays free.
TEST_F(UjCikkTest, NewArticleIsNumberedFromTheCounterAndAdvancesIt)
{
    TDialogScript s;
    Kitolt(s, "Matt 100", [](TUjCikkForm* u) {
        EXPECT_EQ(u->windowTitle(), L("Új cikk"));
        EXPECT_FALSE(u->grpEgyeb->isVisibleTo(u));
        u->edSuly->SetEditingText(L("100"));
    });
    const int kod = UjCikk::UjCikkLetrehozas(UjCikk::ModUj, 3, 0, 0, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_GT(kod, 0);
    auto Mezo = [kod](const char* m) { return Ertek(L("select %1 from cikk where kod=$1").arg(L(m)), {kod}); };
    EXPECT_EQ(Mezo("cikkszam").toString(), L("2201010004"));
    EXPECT_EQ(Mezo("nev").toString(), L("Matt 100"));
    EXPECT_DOUBLE_EQ(Mezo("raktar").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Mezo("valto").toDouble(), 0.035);
    EXPECT_EQ(Mezo("me2").toString(), L("kg"));
    EXPECT_EQ(Mezo("rogzitette").toString(), L("Teszt Elek"));
    EXPECT_EQ(Alcsoport(3), 5);
    EXPECT_FALSE(Ertek(L("select exists(select 1 from cikk where cikkszam='2201010002')")).toBool());
}

// A copy takes the source's columns with a new number; 700 x 1000 at 80 g
// gives 0.056 kg per sheet whatever the source had, and a source without
// grammage keeps its conversion.
TEST_F(UjCikkTest, CopiesTakeTheSourceAndComputeTheWeightConversion)
{
    struct Eset {
        const char* Nev;
        int Forras;
        double Valto;
        const char* Me2;
    } esetek[] = {
        {"700 x 1000 at 80 g/m2", 10, 0.056, "kg"},
        {"no grammage: the copied conversion", 11, 0.5, "ív"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.ExpectForm(L("TUjCikkForm"), [](TForm* f) {
            auto* u = qobject_cast<TUjCikkForm*>(f);
            EXPECT_EQ(u->edNev->Text().left(6), L("Fényes"));
            u->btnOK->click();
            return u->ModalResult();
        });
        const int kod = UjCikk::UjCikkLetrehozas(UjCikk::ModMasolas, 3, e.Forras, 0, nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        ASSERT_GT(kod, 0);
        EXPECT_NE(kod, e.Forras);
        EXPECT_DOUBLE_EQ(Ertek(L("select valto from cikk where kod=$1"), {kod}).toDouble(), e.Valto);
        EXPECT_EQ(Ertek(L("select me2 from cikk where kod=$1"), {kod}).toString(), L(e.Me2));
        EXPECT_EQ(Ertek(L("select nev = (select nev from cikk where kod=$2) from cikk where kod=$1"), {kod, e.Forras})
                      .toBool(),
                  true);
    }
    EXPECT_EQ(Ertek(L("select string_agg(cikkszam, ',' order by cikkszam) from cikk")).toString(),
              L("2201010001,2201010003,2201010004,2201010005"));
}

// Without the right, off level 3 and without a prefix nothing is made; a
// cancelled dialog leaves no row and the counter as it was.
TEST_F(UjCikkTest, RefusalsAndCancelLeaveNothingBehind)
{
    struct Eset {
        const char* Nev;
        QList<int> Jogok;
        int Kateg;
        const char* Uzenet;
    } esetek[] = {
        {"no right 33", {}, 3, "Önnek nincs joga cikket létrehozni!"},
        {"a level-2 category", {33}, 2, "Ön nem a cikkcsoport legalsó szintjén áll!"},
        {"a prefix left empty", {33}, 5, "A cikkcsoport előtagja nincs kitöltve!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TJogScope j{e.Jogok};
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"));
        EXPECT_EQ(UjCikk::UjCikkLetrehozas(UjCikk::ModUj, e.Kateg, 0, 0, nullptr), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    s.ExpectForm(L("TUjCikkForm"), L("Mégsem"));
    EXPECT_EQ(UjCikk::UjCikkLetrehozas(UjCikk::ModUj, 3, 0, 0, nullptr), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Cikkek(), 2);
    EXPECT_EQ(Alcsoport(3), 3);
}

// The dialog's checks in the families that have them: an answer of No or a
// missing value keeps the dialog open.
TEST_F(UjCikkTest, DialogChecksKeepTheDialogOpen)
{
    tvxtest::TInstallationScope ny{251};
    TDialogScript s;
    s.ExpectForm(L("TUjCikkForm"), [&s](TForm* f) {
        auto* u = qobject_cast<TUjCikkForm*>(f);
        EXPECT_TRUE(u->grpEgyeb->isVisibleTo(u));
        s.Expect(L("A cikk rögzítése során hibás v. üresen maradt a következő érték:\nmennyiségi egység\n"
                   "Ennek ellenére folytatja a rögzítést?"),
                 L("Nem"), TDialogScript::Exact);
        u->btnOK->click();
        EXPECT_EQ(u->ModalResult(), mrNone);
        u->cmbMe->SetEditingText(L("kg"));
        u->edX->SetEditingText(L("500"));
        s.Expect(L("Érvénytelen cikk érték típus!"), L("OK"));
        u->btnOK->click();
        EXPECT_EQ(u->ModalResult(), mrNone);
        u->cmbErtekTipus->SetItemIndex(0);
        s.Expect(L("Az elszámoló ár hibás!"), L("OK"));
        u->btnOK->click();
        EXPECT_EQ(u->ModalResult(), mrNone);
        return TModalResult(mrCancel);
    });
    EXPECT_EQ(UjCikk::UjCikkLetrehozas(UjCikk::ModUj, 3, 0, 0, nullptr), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Cikkek(), 2);
}

// Another workstation saves the number shown in the dialog meanwhile: the
// save takes the next free one.
TEST_F(UjCikkTest, NumberTakenWhileTheDialogIsOpenIsSoughtAgain)
{
    TPgConnection masik;
    masik.SetDatabase(Db().Name());
    masik.Connect();
    TDialogScript s;
    Kitolt(s, "Új", [&masik](TUjCikkForm* u) {
        EXPECT_EQ(u->findChild<TcxDBLabel*>(L("lblCikkszam"))->text(), L("2201010004"));
        masik.ExecSQL(L("insert into cikk (cikkszam, nev) values ('2201010004', 'Másik gépen')"));
    });
    const int kod = UjCikk::UjCikkLetrehozas(UjCikk::ModUj, 3, 0, 0, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select cikkszam from cikk where kod=$1"), {kod}).toString(), L("2201010005"));
    EXPECT_EQ(Alcsoport(3), 6);
}

// The other workstation: saves one new article in category 3 on its own
// connection and prints its number.
TEST(UjCikkGyerek, DISABLED_Mentes)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value(L("TVX_UC_DB")));
    conn.SetApplicationName(L("tervix ujcikk child"));
    conn.Connect();
    tvxtest::TGlobalConnectionScope scope(&conn);
    tvxtest::TInstallationScope ny{7};
    std::unique_ptr<TTervixQuery> c = CikkSor(-1);
    c->Append();
    c->FieldByName(L("nev"))->SetAsString(L("Gyerek"));
    const int kod = UjCikk::UjCikkMentes(c.get(), 3, 0);
    EXPECT_GT(kod, 0);
    printf("CIKKSZAM=%s\n", qPrintable(c->FieldByName(L("cikkszam"))->AsString()));
}

// Workstation one holds the category locked in its save; workstation two
// saves at the same moment, waits for the lock and then numbers after the
// first one's article.
TEST_F(UjCikkTest, TwoWorkstationsSavingInOneCategoryGetDistinctNumbers)
{
    TPgConnection egyes;
    egyes.SetDatabase(Db().Name());
    egyes.Connect();
    tvxtest::TChildResult r;
    {
        tvxtest::TGlobalConnectionScope scope(&egyes);
        std::unique_ptr<TTervixQuery> c = CikkSor(-1);
        c->Append();
        c->FieldByName(L("nev"))->SetAsString(L("Egyes"));
        tvxtest::TChildTest gyerek(L("UjCikkGyerek.DISABLED_Mentes"));
        gyerek.Env(L("TVX_UC_DB"), Db().Name());
        // The save of workstation one stops after it took the lock and the
        // number, until workstation two waits for the category.
        c->BeforePost = [&](TDataSet*) {
            gyerek.Start();
            bool var = false;
            for (int i = 0; i < 600 && !var; ++i) {
                var = Ertek(L("select count(*) from pg_stat_activity where application_name = 'tervix ujcikk child'"
                              " and wait_event_type = 'Lock'"))
                          .toInt() > 0;
                if (!var)
                    QThread::msleep(50);
            }
            EXPECT_TRUE(var) << "workstation two never waited for the category";
        };
        UjCikk::UjCikkMentes(c.get(), 3, 0);
        EXPECT_EQ(c->FieldByName(L("cikkszam"))->AsString(), L("2201010004"));
        r = gyerek.Wait();
    }
    EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    EXPECT_TRUE(r.Output.contains("CIKKSZAM=2201010005")) << r.Output.toStdString();
    EXPECT_EQ(Alcsoport(3), 6);
}

// A failure at any statement of the save leaves every table as it was.
TEST_F(UjCikkTest, SaveFailingAtAnyStatementChangesNothing)
{
    tvxtest::TInstallationScope ny{375};
    Exec("insert into mrraktar (kod, nev) values (7, 'Automata')");
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        std::unique_ptr<TTervixQuery> c = CikkSor(-1);
        c->Append();
        c->FieldByName(L("nev"))->SetAsString(L("Sarzs"));
        c->FieldByName(L("csomag_megnevezes"))->SetAsString(L("tekercs"));
        return UjCikk::UjCikkMentes(c.get(), 3, 7) > 0;
    });
    EXPECT_GT(n, 4);
    EXPECT_EQ(Ertek(L("select m.raktar || '/' || m.csomagnev from mrcikk m join cikk c on c.kod = m.cikk"
                      " where c.cikkszam = '2201010004'"))
                  .toString(),
              L("7/tekercs"));
}

// An internal article is numbered in the category chosen in the picker and
// keeps the source's number as its main article's.
TEST_F(UjCikkTest, InternalArticleIsNumberedInTheChosenCategory)
{
    tvxtest::TInstallationScope ny{325};
    Exec("insert into kateg (kod, nev, szint, focsoport, sorszam, alcsoport, ktg_tipus, elo) values"
         " (6, 'Belső', 3, 2, 3, 7, 0, '220103')");
    TDialogScript s;
    s.ExpectForm(L("TCsopValForm"), [](TForm* f) {
        auto* c = qobject_cast<TCsopValForm*>(f);
        EXPECT_TRUE(c->Ugras(L("220103")));
        c->btnOK->click();
        return c->ModalResult();
    });
    Kitolt(s, "Belső fényes");
    const int kod = UjCikk::UjCikkLetrehozas(UjCikk::ModBelso, 3, 10, 0, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select cikkszam || '/' || belsocikkszam || '/' || belso from cikk where kod=$1"), {kod})
                  .toString(),
              L("2201030007/2201010001/true"));
    EXPECT_EQ(Alcsoport(6), 8);
    EXPECT_EQ(Alcsoport(3), 3);
}

// The register's "Másolás" reaches the copy through its hook and the
// register is positioned on the new number; "Törlés" of the tree moves on
// to the next category.
TEST_F(UjCikkTest, RegisterButtonsReachTheActionsThroughTheirHooks)
{
    StockItemsInit::Initialization();
    std::unique_ptr<TTervixQuery> kat(
        CreateTervixQuery(nullptr, L("select * from kateg where ktg_tipus = 0 order by kod")));
    kat->Open();
    ASSERT_TRUE(kat->Locate(L("kod"), 3));
    QStringList hivasok;
    CikkekAkciok::TCikkekAkcio a;
    a.Kategoriak = kat.get();
    a.CikkKod = 10;
    a.Tag = 1;
    a.Frissites = [&hivasok] { hivasok << L("frissítés"); };
    a.Cikkreallas = [&hivasok](const QString& Cikkszam, bool) { hivasok << Cikkszam; };
    a.RefreshCikkCsoportok = [&hivasok](int Kod) { hivasok << QString::number(Kod); };
    TDialogScript s;
    s.ExpectForm(L("TUjCikkForm"), L("btnOK"));
    ASSERT_TRUE(CikkekAkciok::UjCikkClick);
    CikkekAkciok::UjCikkClick(a);
    Exec("insert into kateg (kod, nev, szint, focsoport, sorszam, alcsoport, ktg_tipus, elo) values"
         " (7, 'Üres', 3, 2, 9, 1, 0, '220109')");
    kat->Close();
    kat->Open();
    ASSERT_TRUE(kat->Locate(L("kod"), 5));
    Exec("delete from cikk");
    s.Expect(L("Valóban törli a kategóriát?"), L("Igen"));
    CikkekAkciok::KategTorlesClick(a);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(hivasok, (QStringList{L("frissítés"), L("2201010004"), L("7")}));
}

// --- The category tree ------------------------------------------------------------------

void Nev(TDialogScript& s, const char* Nev) { Szoveg(s, L(Nev)); }

// Main groups and subcategories get the next position and the prefix from
// it; with average-price valuation a main group brings its stock accounts.
TEST_F(UjCikkTest, NewCategoriesTakeTheNextPositionAndItsPrefix)
{
    tvxtest::TInstallationScope ny{237};
    Exec("delete from mozgas; insert into mozgas (kod, nev, jel, keszletmod) values (1, 'Be', 'B', 1), (2, 'Ki', 'K', -1)");
    struct Eset {
        const char* Nev;
        std::function<int()> Muvelet;
        const char* Vart;
    } esetek[] = {
        {"raw-material main group after 22", [] { return CikkKategoriak::UjFokategoria(0, nullptr); }, "1/0/23/23/0"},
        {"finished-goods main group", [] { return CikkKategoriak::UjFokategoria(1, nullptr); }, "1/0/2/K02/1"},
        {"level 2 under 22", [] { return CikkKategoriak::UjAlkategoria(1, nullptr); }, "2/1/2/2202/0"},
        {"level 3 under 2201", [] { return CikkKategoriak::UjAlkategoria(2, nullptr); }, "3/2/3/220103/0"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        Nev(s, "Új csoport");
        const int kod = e.Muvelet();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(L("select concat_ws('/', szint, focsoport, sorszam, elo, ktg_tipus) from kateg where kod=$1"
                          " and nev='Új csoport' and alcsoport=1"),
                        {kod})
                      .toString(),
                  L(e.Vart));
    }
    EXPECT_EQ(Ertek(L("select string_agg(csoport || ':' || mozgas || ':' || tartozik, ',' order by csoport, mozgas)"
                      " from keszletszamla"))
                  .toString(),
              L("2:1:TARTOZIK,2:2:TARTOZIK,23:1:TARTOZIK,23:2:TARTOZIK"));
    // A level-3 category takes no children.
    EXPECT_EQ(CikkKategoriak::UjAlkategoria(3, nullptr), 0);
}

// The 100th main group or subcategory is refused; a cancelled name editor
// makes nothing.
TEST_F(UjCikkTest, HundredthCategoryAndACancelledNameAreRefused)
{
    Exec("update kateg set sorszam = 99 where kod = 1; update kateg set sorszam = 99 where kod = 3");
    TDialogScript s;
    s.Expect(L("Maximum 99 főcsoport lehet!"), L("OK"));
    EXPECT_EQ(CikkKategoriak::UjFokategoria(0, nullptr), 0);
    s.Expect(L("Maximum 99 alcsoport lehet!"), L("OK"));
    EXPECT_EQ(CikkKategoriak::UjAlkategoria(2, nullptr), 0);
    s.ExpectForm(L("Tfrm_GetValue"), TDialogScript::CloseBox);
    EXPECT_EQ(CikkKategoriak::UjFokategoria(1, nullptr), 0);
    s.ExpectForm(L("Tfrm_GetValue"), TDialogScript::CloseBox);
    EXPECT_EQ(CikkKategoriak::UjAlkategoria(1, nullptr), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from kateg")).toInt(), 5);
}

// A new main group and deleting one with its stock accounts each run in one
// transaction: a failure at any statement changes nothing.
TEST_F(UjCikkTest, TreeEditsFailingAtAnyStatementChangeNothing)
{
    tvxtest::TInstallationScope ny{237};
    Exec("delete from mozgas; insert into mozgas (kod, nev, jel, keszletmod) values (1, 'Be', 'B', 1)");
    const int uj = keszletinvariansok::HibaMindenUtasitasnal(
        Conn(), [] { return CikkKategoriak::FokategoriaMentes(0, L("Karton")) > 0; });
    EXPECT_GT(uj, 3);
    EXPECT_EQ(Ertek(L("select string_agg(k.elo || ':' || s.mozgas, ',') from kateg k join keszletszamla s"
                      " on s.csoport = k.sorszam where k.nev = 'Karton'"))
                  .toString(),
              L("23:1"));
    // Deleting a main group takes its stock accounts with it.
    Exec("insert into kateg (kod, nev, szint, focsoport, sorszam, alcsoport, ktg_tipus, elo) values"
         " (9, 'Üres', 1, 0, 30, 1, 0, '30'); insert into keszletszamla values (30, 1, 'TARTOZIK')");
    TDialogScript s;
    s.Expect(L("Valóban törli a kategóriát?"), L("Igen"));
    EXPECT_TRUE(CikkKategoriak::KategoriaTorles(9, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from keszletszamla where csoport=30")).toInt(), 0);
    EXPECT_EQ(Ertek(L("select count(*) from kateg where kod=9")).toInt(), 0);
}

// A category with children or with articles stays; renaming keeps the rest.
TEST_F(UjCikkTest, CategoryDeleteRefusalsAndRenaming)
{
    TDialogScript s;
    s.Expect(L("A kategóriának van alcsoportja, nem törölhető!"), L("OK"));
    EXPECT_FALSE(CikkKategoriak::KategoriaTorles(2, nullptr));
    s.Expect(L("A kategóriához tartoznak cikkek, nem törölhető!"), L("OK"));
    EXPECT_FALSE(CikkKategoriak::KategoriaTorles(3, nullptr));
    Exec("insert into kateg (kod, nev, szint, focsoport, sorszam, alcsoport, ktg_tipus, elo) values"
         " (8, 'Üres', 3, 2, 9, 1, 0, '220109')");
    s.Expect(L("Valóban törli a kategóriát?"), L("Nem"));
    EXPECT_FALSE(CikkKategoriak::KategoriaTorles(8, nullptr));
    Nev(s, "Fényes műnyomó");
    EXPECT_TRUE(CikkKategoriak::KategoriaModositas(3, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select nev || '/' || elo from kateg where kod=3")).toString(), L("Fényes műnyomó/220101"));
    EXPECT_EQ(Ertek(L("select count(*) from kateg")).toInt(), 6);
}

// An article on a voucher line, a purchase-order line or a charge is
// refused with the first matching message; a free one is deleted.
TEST_F(UjCikkTest, ArticleDeleteIsRefusedWhileAnythingRefersToIt)
{
    Exec("insert into bizal (kod, cikk) values (1, 10); insert into rendal (cikk) values (10), (11);"
         " insert into terhel (cikk) values (10), (11)");
    TDialogScript s;
    s.Expect(L("Használt tétel, nem törölhető!"), L("OK"));
    EXPECT_FALSE(CikkKategoriak::CikkTorles(10, nullptr));
    s.Expect(L("A cikkhez rendelés van, nem törölhető!"), L("OK"));
    EXPECT_FALSE(CikkKategoriak::CikkTorles(11, nullptr));
    Exec("delete from rendal");
    s.Expect(L("A cikkhez terhelés van, nem törölhető!"), L("OK"));
    EXPECT_FALSE(CikkKategoriak::CikkTorles(11, nullptr));
    Exec("delete from terhel");
    s.Expect(L("Valóban törli a cikket?"), L("Igen"));
    EXPECT_TRUE(CikkKategoriak::CikkTorles(11, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select string_agg(kod::text, ',') from cikk")).toString(), L("10"));
}

// The accounting method reaches every article of the main group's two-digit
// prefix and no other, after both questions.
TEST_F(UjCikkTest, AccountingMethodOfAMainGroupSetsEveryArticleUnderIt)
{
    Exec("insert into cikk (kod, cikkszam, nev) values (12, '2301010001', 'Más csoport')");
    TDialogScript s;
    s.Expect(L("Valóban beállítja a teljes cikk főcsoportra az adott elszámolási módot?"), L("Igen"),
             TDialogScript::Exact);
    s.Expect(L("Tényleg megváltoztatja minden cikk elszámolási módját az adott főcsoport alatt?"), L("Igen"));
    s.Expect(L("Az elszámolási mód a megjelölt összes cikkre beállításra került!"), L("OK"));
    EXPECT_TRUE(CikkKategoriak::FocsoportElszamolasiMod(3, 30, nullptr));
    s.Expect(L("Valóban beállítja"), L("Igen"));
    s.Expect(L("Tényleg megváltoztatja"), L("Nem"));
    EXPECT_FALSE(CikkKategoriak::FocsoportElszamolasiMod(1, 10, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select string_agg(kod || ':' || coalesce(dodez_ertek_tipus, 0), ',' order by kod) from cikk"))
                  .toString(),
              L("10:30,11:30,12:0"));
}

// A picture of the new-article dialog of a lot-level installation.
TEST_F(UjCikkTest, NewArticleDialogPicture)
{
    tvxtest::TInstallationScope ny{375};
    Exec("insert into mrraktar (kod, nev) values (7, 'Automata')");
    TDialogScript s;
    s.ExpectForm(L("TUjCikkForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjCikkForm*>(f);
        EXPECT_TRUE(u->grpCsomag->isVisibleTo(u));
        u->edNev->SetEditingText(L("Fényes 130"));
        const QString dir = QCoreApplication::applicationDirPath() + L("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(u->grab().save(dir + L("/uj_cikk.png")));
        return TModalResult(mrCancel);
    });
    EXPECT_EQ(UjCikk::UjCikkLetrehozas(UjCikk::ModMasolas, 3, 10, 0, nullptr), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_ujcikk
