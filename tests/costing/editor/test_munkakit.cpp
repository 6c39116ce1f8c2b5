// The kit editor on the test server: component quantities, adding, copying
// and unlinking components each in one transaction (a failure part-way
// leaves nothing behind), the offered prices and the window on a fixture kit.
#include "costing/editor/munka.h"
#include "costing/editor/munkakit.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/qtprinters.h"
#include "ui/guidatamodule.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QMenu>
#include <QToolButton>

#include <QHeaderView>
#include <gtest/gtest.h>

#include <memory>
#include "hooks/quoteshooks.h"

namespace test_munkakit {

namespace {

// Fixture for the kit editor tests. SetUp inserts the kit rows anew before each test, with codes
// up to 103 while the sequence is set to 1000, so a code above 1000 marks a record the tested call
// created. Component 103 has an inactive link: it must stay out of lists, counts of active links
// and repricing. Most tests call an operation and then read the tables with separate SQL, so they
// check what was stored and not what an open data set happens to hold.
class MunkaKitTest : public kalkteszt::KalkDbSuite {
protected:
    tvxtest::TInstallationScope FNyomda{5099};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"munka", "partner", "taska"}};

    void SetUp() override
    {
        // The global pointer only borrows the module; gui owns it and keeps it alive until
        // TearDown.
        gui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = gui.get();
        GetGyekData();  // loads the program settings first
        // These defaults differ from the kit's own margins of 1, 2 and 3, so a test can tell which
        // of the two a new component was given. They are set after GetGyekData so that its loading
        // does not replace them.
        GyekDataModule::AdmParam.fedmuv = 20;
        GyekDataModule::AdmParam.fedanyag = 12;
        GyekDataModule::AdmParam.fedalv = 6;
        // Kit 100 of 500 pieces; components 101 (3 per kit, with a part) and
        // 102 (3 absolute), and 103 unlinked.
        Db().Exec("select setval('munka_kod_seq', 1000);"
                  "insert into munka (kod, mun_techkod, pld, meretx, merety, meretz, fedezet, afedezet, fedalv, arfolyam,"
                  " cim) values (100, 70, 500, 300, 200, 100, 1, 2, 3, 395.5, 'Doboz kit');"
                  "insert into munka (kod, ajanlat, taska, cim, mun_db, mun_fixpld, pld) values"
                  " (101, -99, -99, 'Fedél', 3, false, 1500), (102, -99, -99, 'Betét', 3, true, 3),"
                  " (103, -99, -99, 'Régi', 1, false, 500);"
                  "update munka set arfolyam=398.25 where kod=101;"
                  "insert into tag (munka, techkod, maxoldal, oldal) values (101, 1, 8, 8);"
                  "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values"
                  " (100, 101, true), (100, 102, true), (100, 103, false)");
    }
    void TearDown() override
    {
        // The engine is taken down while the GUI module still exists; the module goes after it.
        kalkteszt::MotorLebontas();
        gui.reset();
        // AdmParam is static and outlives the fixture, so the margins set in SetUp and the rate
        // set by a test would otherwise carry over into the next one.
        GyekDataModule::AdmParam = TAdmRecord();
    }
    // Gives an open query on one munka row. It has no owner object, so the unique_ptr alone frees
    // it; in a call such as UjKomponens(Kit().get()) the temporary lives until the whole
    // expression ends.
    static std::unique_ptr<TTervixQuery> Kit(int Kod = 100)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        return q;
    }
    // Meant for queries that give one number: text that is not a number comes back as 0, so a
    // count of 0 and an unreadable value look the same.
    static int N(const char* Sql) { return Db().QueryValue(QString::fromUtf8(Sql)).toInt(); }
    // Every insert into munkakomp fails from now on.
    static void LinkHiba()
    {
        // A trigger raises the error inside the database, so the tested code meets it as a real
        // failed statement at the moment it inserts the link. Links already stored are not
        // touched.
        Db().Exec("create function test_komp_hiba() returns trigger language plpgsql as"
                  " $$ begin raise exception 'injected'; end $$;"
                  "create trigger tr_komp_hiba before insert on munkakomp for each row execute function test_komp_hiba()");
    }
    // The trigger depends on the function, so cascade removes both. Until this runs, linking fails
    // for any caller.
    static void LinkHibaVege() { Db().Exec("drop function test_komp_hiba() cascade"); }
    std::unique_ptr<TGuiAdatmodul> gui;
};

TEST_F(MunkaKitTest, ComponentQuantityFollowsTheKit)
{
    // db is the component's count, fix says whether that count is absolute, kit is the kit's
    // quantity and vart the expected component quantity.
    struct Case { double db; bool fix; double kit; double vart; };
    // A relative count is multiplied by the kit quantity: 3 x 500 = 1500 and 0.5 x 1000 = 500, so
    // a fraction means one component for several kits. An absolute count of 3 stays 3, and a kit
    // quantity of 0 gives 0.
    const Case cases[] = {{3, false, 500, 1500}, {3, true, 500, 3}, {0.5, false, 1000, 500}, {2, false, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MunkaKit::KomponensCelPld(c.db, c.fix, c.kit), c.vart);

    std::unique_ptr<TTervixQuery> k(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod in (101, 102) order by kod"),
                                                      true, QStringLiteral("kod")));
    // The query is made writable on munka before it is opened, because SetKomponensPld changes the
    // current row through it.
    k->SetUpdatingTable(QStringLiteral("munka"));
    k->Open();
    // The order by puts 101 first: 3 per kit x 500 = 1500 is what it holds already, so the result
    // is false. With 1000 kits the target is 3000 and the row is written.
    EXPECT_FALSE(MunkaKit::SetKomponensPld(k.get(), 500)) << "already 1500: nothing written";
    EXPECT_TRUE(MunkaKit::SetKomponensPld(k.get(), 1000));
    k->Next();
    EXPECT_FALSE(MunkaKit::SetKomponensPld(k.get(), 1000)) << "an absolute count stays";
    EXPECT_EQ(Db().QueryRows("select kod || ':' || pld::int from munka where kod in (101, 102) order by kod"),
              QStringList({"101:3000", "102:3"}));
}

TEST_F(MunkaKitTest, ANewComponentTakesTheKitsDataAndIsLinkedInOneStep)
{
    // The sizes, the quantity of 500 and the rate 395.5 come from the kit, while the margins are
    // 20, 12 and 6 from AdmParam and not the kit's 1, 2 and 3. Both ajanlat and taska are -99, as
    // on the components of the fixture.
    const int uj = MunkaKit::UjKomponens(Kit().get());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', ajanlat, taska, pld::int, meretx::int, merety::int,"
                                             " meretz::int, fedezet, afedezet, fedalv, arfolyam) from munka where kod=%1").arg(uj)),
              QStringLiteral("-99|-99|500|300|200|100|20|12|6|395.5000")) << "the program's default margins";
    // Components 101 and 102 and the new one; the inactive link of 103 is not counted.
    EXPECT_EQ(N("select count(*) from munkakomp where mkomp_munkakod=100 and mkomp_x_aktiv"), 3);

    // A kit of a job bag whose partner has margins of its own.
    Db().Exec("insert into partner (code, company, lfed, fed, fedanyag, fedalv) values (7, 'Doboz Kft.', true, 25, 15, 8);"
              "insert into taska (szam, taskaszam, partner) values (1, 'T-1', 7);"
              "update munka set taska=1 where kod=100");
    // Kit() reads the row again, so the call sees the job bag just set. The margins now come from
    // partner 7 through that bag, yet the component's own taska stays -99 and does not take the
    // kit's 1.
    const int uj2 = MunkaKit::UjKomponens(Kit().get());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', taska, fedezet, afedezet, fedalv) from munka where kod=%1").arg(uj2)),
              QStringLiteral("-99|25|15|8"));
}

TEST_F(MunkaKitTest, AFailedLinkLeavesNoComponentBehind)
{
    // Counts taken before the failures; both calls have to leave them unchanged.
    const int munkak = N("select count(*) from munka"), tagok = N("select count(*) from tag");
    LinkHiba();
    // The trigger lets the new calculation be inserted and fails only the link, so the calculation
    // has to be rolled back. The copy below has the copied parts to undo as well.
    EXPECT_ANY_THROW(MunkaKit::UjKomponens(Kit().get()));
    EXPECT_ANY_THROW(MunkaKit::KomponensMasolas(100, 101));
    LinkHibaVege();
    EXPECT_EQ(N("select count(*) from munka"), munkak) << "no calculation without its link";
    EXPECT_EQ(N("select count(*) from tag"), tagok) << "no copied parts";
    EXPECT_EQ(N("select count(*) from munkakomp"), 3);
}

TEST_F(MunkaKitTest, CopyLinksACopyAndRemoveOnlyUnlinks)
{
    const int uj = MunkaKit::KomponensMasolas(100, 101);
    // An assertion that stops the test, since the queries below are built with this code; -1 is
    // the result for a component that is not found.
    ASSERT_GT(uj, 1000);
    // The title is copied unchanged, and the one part of component 101 is copied along with it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', ajanlat, taska, cim, (select count(*) from tag where"
                                             " munka=%1)) from munka where kod=%1").arg(uj)),
              QStringLiteral("-99|-99|Fedél|1"));
    EXPECT_EQ(N("select count(*) from munkakomp where mkomp_munkakod=100 and mkomp_x_aktiv"), 3);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A verzió nem található!"), QStringLiteral("OK"));
        // The missing component is reported in a message, which the script answers, and the caller
        // gets -1 instead of an exception.
        EXPECT_EQ(MunkaKit::KomponensMasolas(100, 999), -1);
    }
    EXPECT_EQ(N("select count(*) from munkakomp"), 4) << "nothing linked for a missing component";

    // Removal takes the key of the link row, mkomp_kod, and not the code of the component.
    const int link = N("select mkomp_kod from munkakomp where mkomp_almunkakod=101");
    MunkaKit::KomponensTorles(link);
    EXPECT_EQ(N("select count(*) from munkakomp where mkomp_almunkakod=101 and mkomp_x_aktiv"), 0);
    EXPECT_EQ(N("select count(*) from munka where kod=101"), 1) << "the calculation stays";
    EXPECT_EQ(N("select count(*) from tag where munka=101"), 1) << "with its parts";
}

// The current component as the list shows it, for the offered prices.
std::unique_ptr<TClientDataSet> Komponens(double Ear, double Total, double Pld, const QString& Kime)
{
    auto d = std::make_unique<TClientDataSet>();
    // The fields kitotal, kiarfolyam and dev are created but never filled, so they read as empty
    // text until a price is chosen.
    for (const char* n : {"ear", "total", "pld", "kitotal", "kiarfolyam"})
        d->FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    d->FieldDefs().Add(QStringLiteral("kime"), ftString, 10);
    d->FieldDefs().Add(QStringLiteral("dev"), ftString, 5);
    d->CreateDataSet();
    d->Append();
    d->FieldByName(QStringLiteral("ear"))->SetAsFloat(Ear);
    d->FieldByName(QStringLiteral("total"))->SetAsFloat(Total);
    d->FieldByName(QStringLiteral("pld"))->SetAsFloat(Pld);
    d->FieldByName(QStringLiteral("kime"))->SetAsString(Kime);
    // Posting here leaves the data set in browse state, the state the price tests expect to find
    // again after the call.
    d->Post();
    return d;
}

// Joins the offered price, its unit, the currency and the rate into one text. A component with
// unit db and no offered price gives "|db||", the expected value wherever a choice must change
// nothing.
QString Ajanlott(TDataSet* d)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(d->FieldByName(QStringLiteral("kitotal"))->AsString(), d->FieldByName(QStringLiteral("kime"))->AsString(),
             d->FieldByName(QStringLiteral("dev"))->AsString(), d->FieldByName(QStringLiteral("kiarfolyam"))->AsString());
}

TEST(MunkaKitAr, MenuCaptions)
{
    // The figures belong together: 12.3456 x 500 = 6172.8. From them follow 12 345,60 for a
    // thousand pieces, 12345.6 / 400 = 30.86 euros per thousand and 6172.8 / 400 = 15.43 euros in
    // total.
    auto k = Komponens(12.3456, 6172.8, 500, QString());
    // The safe whole number rounds: 12.3456 / 400 = 0.030864 gives 0.0309.
    const QStringList vart{" 12,35 Ft/db",   " 6 173 Ft",         "12 345,60 Ft/1000db", " 0,0309 EUR/db",
                           " 0,0309 EUR/pcs", " 30,86 EUR/1000db", " 15,43 EUR",          "400 Ft/EUR (26.03.31)"};
    EXPECT_EQ(MunkaKit::KiajanlottArFeliratok(k.get(), 400, QDate(2026, 3, 31)), vart);
    // Half a piece, a rate of 0 and a null date. The captions for a thousand pieces and for the
    // euro prices become dashes instead of the result of a division by zero.
    const QStringList nulla = MunkaKit::KiajanlottArFeliratok(Komponens(12.3456, 6172.8, 0.5, QString()).get(), 0, {});
    EXPECT_EQ(nulla.mid(2, 2), QStringList({"---", "---"}));
    // A null string, and not merely an empty one, is what tells the menu to leave the caption
    // alone.
    EXPECT_TRUE(nulla[4].isNull()) << "the pcs item keeps its caption";
    EXPECT_EQ(nulla.mid(5, 2), QStringList({"---", "---"}));
}

TEST(MunkaKitAr, ChosenItemsSetTheOfferedPrice)
{
    using namespace MunkaKit;
    // r is the euro rate, nyomda the installation number the profile is built from, kime the unit
    // before the choice and vart the four fields as Ajanlott joins them.
    struct Case { const char* nev; TKiajanlottAr tetel; double r; int nyomda; const char* kime; const char* vart; };
    // Forint prices are stored unrounded with a rate of 1, euro prices rounded with the rate used.
    // 12.3456 / 400 = 0.030864 is stored as 0.0309, but as 0.03086 for profile 373. Both totals
    // clear the unit, since they are not a price per piece. The unit price sets db, except that
    // profile 5099 keeps a unit already there, such as ív.
    const Case cases[] = {
        {"unit price", kaEgysegar, 400, 300, "x", "12,3456|db|Ft|1"},
        {"unit price keeps a packaging unit", kaEgysegar, 400, 5099, "ív", "12,3456|ív|Ft|1"},
        {"unit price fills an empty packaging unit", kaEgysegar, 400, 5099, "", "12,3456|db|Ft|1"},
        {"total", kaTotal, 400, 300, "db", "6172,8||Ft|1"},
        {"per 1000", kaEzres, 400, 300, "", "12345,6|1000db|Ft|1"},
        {"euro unit", kaEuroEgysegar, 400, 300, "", "0,0309|db|EUR|400"},
        {"euro unit to five places", kaEuroEgysegar, 400, 373, "", "0,03086|db|EUR|400"},
        {"euro pcs", kaEuroPcs, 400, 300, "", "0,0309|pcs|EUR|400"},
        {"euro per 1000", kaEuroEzres, 400, 300, "", "30,86|1000db|EUR|400"},
        {"euro total", kaEuroTotal, 400, 300, "db", "15,43||EUR|400"},
        {"no rate: euro changes nothing", kaEuroTotal, 0, 300, "db", "|db||"},
        {"no rate: euro unit changes nothing", kaEuroEgysegar, 0, 300, "db", "|db||"},
        {"rate item does nothing", kaArfolyam, 400, 300, "db", "|db||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        // A fresh record for each case, so no offered price is left from the case before.
        auto k = Komponens(12.3456, 6172.8, 500, QString::fromUtf8(c.kime));
        KiajanlottArBeallitas(k.get(), c.tetel, c.r, TNyomdaProfil(c.nyomda, {}));
        EXPECT_EQ(Ajanlott(k.get()), QString::fromUtf8(c.vart));
        // Holds for the choices that change nothing too: none may leave the record in edit state.
        EXPECT_EQ(k->State(), dsBrowse) << "posted";
    }
}

TEST_F(MunkaKitTest, TheRateIsTheComponentsInPackagingInstallations)
{
    // Differs from the kit's own 395.5, so the result shows which rate was used: the row's for
    // profile 5099, the program's for profile 300.
    GyekDataModule::AdmParam.arfolyam = 401;
    auto k = Kit();
    EXPECT_EQ(MunkaKit::Arfolyam(k.get(), TNyomdaProfil(5099, {})), 395.5);
    EXPECT_EQ(MunkaKit::Arfolyam(k.get(), TNyomdaProfil(300, {})), 401);
}

TEST_F(MunkaKitTest, TheWindowListsTheLinkedComponentsAndMissesAMissingKit)
{
    TMunkaKitForm f;
    ASSERT_TRUE(f.Betoltes(100));
    QStringList cimek;
    for (f.Komponensek->First(); !f.Komponensek->Eof(); f.Komponensek->Next())
        cimek << f.Komponensek->FieldByName(QStringLiteral("cim"))->AsString();
    // The title of 103 is missing because its link is inactive.
    EXPECT_EQ(cimek, QStringList({"Fedél", "Betét"}));
    EXPECT_EQ(f.tvKomponensek->ColumnCount(), 6);

    // The script has to exist before the call, which shows its message and waits for the answer
    // before returning false.
    TDialogScript s;
    s.Expect(QStringLiteral("A kalkuláció nem található!"), QStringLiteral("OK"));
    EXPECT_FALSE(MunkaKit::MunkaKitMegnyitas(999, QString(), mfmAjanlat, nullptr));
}

TEST_F(MunkaKitTest, ChangingTheKitQuantityRepricesEveryComponent)
{
    TMunkaKitForm f;
    ASSERT_TRUE(f.Betoltes(100));
    // Repricing has to visit all the listed rows. Starting from the last one shows that the
    // position is restored and not just left on the first row.
    f.Komponensek->Last();
    // The handlers are called directly, in the order a user causes them: entering the field,
    // changing the quantity, leaving it. The new quantity is still unposted when PldExit starts,
    // and the check below finds it stored.
    f.PldEnter();
    f.Munka->Edit();
    f.Munka->FieldByName(QStringLiteral("pld"))->SetAsFloat(1000);
    f.PldExit();
    // Component 101 becomes 3 x 1000 = 3000 and 102 keeps its absolute 3. The unlinked 103 keeps
    // 500 although its count is relative.
    EXPECT_EQ(Db().QueryRows("select kod || ':' || pld::int from munka where kod in (100, 101, 102, 103) order by kod"),
              QStringList({"100:1000", "101:3000", "102:3", "103:500"}));
    EXPECT_EQ(f.Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger(), 102) << "back on the current one";
}

TEST_F(MunkaKitTest, NewAndModifyOpenTheComponentInTheCalculationEditor)
{
    // The calculation editor shows the component: its job and the kit's title.
    QStringList hivasok;
    // The cast relies on the script passing in only a form of the class named in ExpectForm.
    // Returning mrCancel closes the editor at once, with the code and title it was opened with
    // recorded.
    auto szerkeszto = [&](TForm* w) {
        auto* m = static_cast<TMunkaForm*>(w);
        hivasok << QStringLiteral("%1|%2").arg(m->qMunka->FieldByName(QStringLiteral("kod"))->AsInteger()).arg(m->windowTitle());
        return TModalResult(mrCancel);
    };
    int osszesitok = 0;
    // Stands in for the engine's filling of the summary. It only appends a row named after the
    // component it is given, so emptying the summary before each fill is up to the window.
    QuotesHooks.KalkOsszesitoFeltoltesProc = [&](TDataSet* Osszesito, TDataSet* Munka) {
        ++osszesitok;
        Osszesito->Append();
        Osszesito->FieldByName(QStringLiteral("nev"))->SetAsString(Munka->FieldByName(QStringLiteral("cim"))->AsString());
        Osszesito->FieldByName(QStringLiteral("tipus"))->SetAsInteger(2);
        Osszesito->Post();
    };
    TMunkaKitForm f;
    f.SetCaption(QStringLiteral("Kit termék"));
    // Set before loading, like the caption, which the editor is later expected to show as its
    // title.
    f.MunkaFormMod = mfmTaska;
    ASSERT_TRUE(f.Betoltes(100));
    // Loading alone fills the summary once, for the first component.
    EXPECT_EQ(osszesitok, 1);
    EXPECT_EQ(f.Osszesito->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Fedél"));
    // The summary grid has no header (no field names over its columns).
    const QHeaderView* fejlec = f.tvOsszesito->Site()->findChild<QHeaderView*>();
    ASSERT_NE(fejlec, nullptr);
    EXPECT_TRUE(fejlec->isHidden());

    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TMunkaForm"), szerkeszto);
        // The script must be ready first, because the click opens the editor as a modal form.
        // Cancelling there does not undo the new component: it was linked before the editor
        // opened.
        f.UjKomponensClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The sequence gives codes above those of the fixture, so the largest is the new component.
    const int uj = N("select max(kod) from munka");
    ASSERT_EQ(hivasok.size(), 1);
    EXPECT_EQ(hivasok[0], QStringLiteral("%1|Kit termék").arg(uj));
    EXPECT_EQ(f.Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger(), uj) << "the list goes to the new one";
    EXPECT_EQ(f.Komponensek->RecordCount(), 3);
    EXPECT_EQ(f.Osszesito->RecordCount(), 1) << "refilled, not appended to";

    // Back to 101, since the list was left on the new component.
    f.Komponensek->First();
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TMunkaForm"), szerkeszto);
        f.ModositasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // value() gives an empty text when there was no second call, so the check fails cleanly
    // instead of reading past the end.
    EXPECT_EQ(hivasok.value(1), QStringLiteral("101|Kit termék"));
    // The hook is global and its callback refers to locals of this test, so it must not be called
    // once they are gone.
    QuotesHooks.KalkOsszesitoFeltoltesProc = nullptr;
}

TEST_F(MunkaKitTest, ADoubleClickOnAnEmptyListAddsAComponent)
{
    // A kit with no links at all, so its list is empty.
    Db().Exec("insert into munka (kod, mun_techkod, pld) values (200, 70, 50)");
    TMunkaKitForm f;
    ASSERT_TRUE(f.Betoltes(200));
    ASSERT_TRUE(f.Komponensek->IsEmpty());
    f.ModositasClick();
    f.MasolasClick();
    f.KiajanlottArClick(MunkaKit::kaTotal);
    // Four calculations from SetUp and kit 200. None of the three calls may open a form either, as
    // no script is there to answer it.
    EXPECT_EQ(N("select count(*) from munka"), 5) << "nothing happens without a component";

    QAbstractScrollArea* lista = MunkaKit::ListaTerulet(f.tvKomponensek);
    ASSERT_NE(lista, nullptr);
    // Sent to the viewport, because that is the widget of a scroll area that receives the mouse
    // events.
    QMouseEvent dupla(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    {
        TDialogScript script;   // the new component opens in the calculation editor
        script.ExpectForm(QStringLiteral("TMunkaForm"), [](TForm*) { return TModalResult(mrCancel); });
        // sendEvent returns only after the event is handled, so the editor has opened and closed
        // again before the script is checked.
        QCoreApplication::sendEvent(lista->viewport(), &dupla);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.Komponensek->RecordCount(), 1);
    EXPECT_EQ(N("select count(*) from munkakomp where mkomp_munkakod=200"), 1);
}

TEST_F(MunkaKitTest, TheOfferedPriceMenuFollowsTheCurrentComponent)
{
    TMunkaKitForm f;
    ASSERT_TRUE(f.Betoltes(100));
    // Builds the captions for the current component, as happens when the menu is about to be
    // shown.
    f.KiajanlottArPopup();
    const QList<QAction*> a = f.pmKiajanlottAr->actions();
    // The actions stand in the order of the enumeration, which is why a[kaTotal] picks the right
    // one. The count is asserted first because the list is indexed by it.
    ASSERT_EQ(a.size(), MunkaKit::kaDarab);
    // The rate is that of component 101, 398.25, and not the kit's 395.5. Only the start is
    // compared, since a date follows.
    EXPECT_TRUE(a.last()->text().startsWith(QStringLiteral("398,25 Ft/EUR ("))) << a.last()->text().toStdString();
    EXPECT_FALSE(a.last()->isEnabled());
    a[MunkaKit::kaTotal]->trigger();
    // concat_ws skips nulls, so the two separators side by side prove that the unit is stored as
    // an empty text; a null would give "Ft|1".
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', dev, kime, kiarfolyam::int) from munka where kod=101"),
              QStringLiteral("Ft||1"));
}

TEST_F(MunkaKitTest, RemoveAsksAndUnlinks)
{
    TMunkaKitForm f;
    ASSERT_TRUE(f.Betoltes(100));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a komponenst?"), QStringLiteral("Nem"));
        f.TorlesClick();
    }
    // After the answer "Nem" both components are still listed.
    EXPECT_EQ(f.Komponensek->RecordCount(), 2);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a komponenst?"), QStringLiteral("Igen"));
        f.TorlesClick();
    }
    EXPECT_EQ(f.Komponensek->RecordCount(), 1);
    // Only the link is gone, the calculation remains.
    EXPECT_EQ(N("select count(*) from munka where kod=101"), 1);
}

}  // namespace

}  // namespace test_munkakit
