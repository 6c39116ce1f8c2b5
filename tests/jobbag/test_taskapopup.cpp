// The shared popup menu of job-bag lists on the test server: when it opens,
// what its counters and items show, the columns and cells it installs, the
// list preparation and the job-bag list view.
#include "jobbag/dmtaskapopupmenu.h"

#include "customfields/forms/frmmburlapurlap.h"
#include "framework/tervixjogok.h"
#include "jobbag/jobbaginit.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "ui/tervixtaskabtn.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QAction>
#include <QMenu>
#include "platform/core/utf8.h"

namespace test_taskapopup {

namespace {

using jobbagteszt::JobbagSuite;

// Fixture with a job-bag list behind a grid view, wired the way a list window does it: query, data
// source, view. The menu hooks into the view's OnCellClick. Tests either click through that
// handler or call the menu's popup method, then inspect the actions without a menu on screen.
class TaskaPopup : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        Db().Exec(L("delete from fileok; delete from isotetel; delete from crm; delete from taskafeljegyzes;"));
        // Left closed, because several tests put in another SQL text before they open it.
        Lista.reset(CreateTervixQuery(nullptr, L("select szam, taskaszam, cim, allapot from taska order by szam")));
        Forras.SetDataSet(Lista.get());
        Nezet = Grid.CreateView(L("TableView1"));
        Nezet->DataController()->SetDataSource(&Forras);
        Nezet->CreateAllItems();
    }
    void TearDown() override
    {
        // The rights are a shared static list; left filled, they would change which items later
        // tests see.
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Right or left click on the first row; true when the menu was shown.
    bool Kattintas(TTaskaPopupMenu* p, Qt::MouseButton Gomb, bool& Kezelt)
    {
        bool mutatva = false;
        // Replaces the step that would put the menu on screen, so the test is not held up by an
        // open menu and can tell whether it would have appeared.
        p->Megjelenites = [&mutatva](QMenu*) { mutatva = true; };
        TcxGridTableDataCellViewInfo info;
        Kezelt = false;
        // Calls the handler directly with an empty cell info, so the job bag comes from the
        // current row of the list and not from a mouse position.
        Nezet->OnCellClick(Nezet, info, Gomb, Qt::NoModifier, Kezelt);
        return mutatva;
    }
    std::unique_ptr<TTervixQuery> Lista;
    TDataSource Forras;
    TcxGrid Grid;
    TcxGridDBTableView* Nezet = nullptr;
};

TEST_F(TaskaPopup, ItOpensOnARightClickOnAJobBagRowOnlyAndTheViewsOwnHandlerRunsFirst)
{
    int sajat = 0;
    // Set before the menu is attached, so the menu finds a handler in place and has to call it as
    // well as doing its own work.
    Nezet->OnCellClick = [&sajat](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                  Qt::KeyboardModifiers, bool&) { ++sajat; };
    TTaskaPopupMenu* p = dmTaskaPopupmenu::TaskaPopupMenuNezethez(Nezet, &Forras, L("szam"), L("taskaszam"));
    bool kezelt = false;
    Lista->Open();
    EXPECT_FALSE(Kattintas(p, Qt::LeftButton, kezelt));
    EXPECT_FALSE(kezelt);
    EXPECT_TRUE(Kattintas(p, Qt::RightButton, kezelt));
    EXPECT_TRUE(kezelt);
    // The left click counts too: the view's own handler runs whether or not the menu opens.
    EXPECT_EQ(sajat, 2);
    EXPECT_EQ(p->FTaskakod, 55);
    EXPECT_EQ(p->FTaskaszam, L("2026/55"));
    // An empty list and a number without a job bag open nothing.
    Lista->Close();
    Lista->SetSQLText(L("select szam, taskaszam from taska where false"));
    Lista->Open();
    EXPECT_FALSE(Kattintas(p, Qt::RightButton, kezelt));
    Lista->Close();
    // A row that looks complete but whose number 77 has no job bag in the table. Having a current
    // row is therefore not enough; the job bag is looked up too.
    Lista->SetSQLText(L("select 77 as szam, '2026/77'::varchar as taskaszam"));
    Lista->Open();
    EXPECT_FALSE(Kattintas(p, Qt::RightButton, kezelt));
    // Unhooked with the menu gone, the view keeps its own handler.
    delete p;
    ASSERT_TRUE(bool(Nezet->OnCellClick));
    TcxGridTableDataCellViewInfo info;
    Nezet->OnCellClick(Nezet, info, Qt::RightButton, Qt::NoModifier, kezelt);
    // Four clicks with the menu attached, including the two that opened nothing, and one after it
    // was deleted.
    EXPECT_EQ(sajat, 5);
}

TEST_F(TaskaPopup, AListWithOnlyTheJobBagNumberFindsTheInternalNumber)
{
    // The list has no szam column although the menu is told to use it, so the code 55 must be
    // found through the number 2026/55.
    Lista->SetSQLText(L("select taskaszam from taska"));
    Lista->Open();
    TTaskaPopupMenu* p = dmTaskaPopupmenu::TaskaPopupMenuNezethez(Nezet, &Forras, L("szam"), L("taskaszam"));
    EXPECT_TRUE(p->CheckTaska());
    EXPECT_EQ(p->FTaskakod, 55);
}

TEST_F(TaskaPopup, CountersColourTheItemsAtEveryPopup)
{
    Lista->Open();
    TTaskaPopupMenu* p = dmTaskaPopupmenu::TaskaPopupMenuNezethez(Nezet, &Forras, L("szam"), L("taskaszam"));
    // Files and notes refer to the job bag by its code, isotetel and crm by its number. The file
    // of job bag 56 must not be counted, which leaves 3.
    Db().Exec(L("insert into fileok (taska, leiras) values (55, 'a'), (55, 'b'), (55, 'c'), (56, 'd');"
                "insert into taskafeljegyzes (taska, memo) values (55, 'Hívja vissza');"
                "insert into isotetel (taska) values ('2026/55');"
                "insert into crm (adat, adattipus) values ('2026/55', 2);"
                "update taska set problema=true where szam=55;"));
    ASSERT_TRUE(p->dxTaskaPopupMenuPopup());
    EXPECT_EQ(p->btnFajlok->text(), L("Fájlok 3 db"));
    EXPECT_EQ(TTaskaPopupMenu::Stilus(p->btnFajlok), TTaskaPopupMenu::stPirosFelkover);
    EXPECT_EQ(p->btnFeljegyzesek->text(), L("Feljegyzés 1 db"));
    EXPECT_EQ(TTaskaPopupMenu::Stilus(p->btnProblema), TTaskaPopupMenu::stPirosFelkover);
    // QAction keeps its own visible flag, so this can be checked without the menu being shown.
    EXPECT_TRUE(p->btnHibabejelento->isVisible());
    // Without right 35 no events, whatever the count.
    EXPECT_FALSE(p->btnEsemenyek->isVisible());
    // The menu already exists at this point, so the right has to be read at each popup and not
    // just once at creation. The crm row is kept in the clean-up below, while the other counters
    // go back to zero.
    TervixJogok::FelhasznaloJogai() = {35};
    Db().Exec(L("delete from fileok; delete from taskafeljegyzes; delete from isotetel;"
                "update taska set problema=false where szam=55;"));
    ASSERT_TRUE(p->dxTaskaPopupMenuPopup());
    // With a count of zero the number disappears from the text and the style returns to the basic
    // one, so nothing is left over from the previous popup.
    EXPECT_EQ(p->btnFajlok->text(), L("Fájlok"));
    EXPECT_EQ(TTaskaPopupMenu::Stilus(p->btnFajlok), TTaskaPopupMenu::stAlap);
    EXPECT_EQ(p->btnFeljegyzesek->text(), L("Feljegyzés"));
    EXPECT_EQ(TTaskaPopupMenu::Stilus(p->btnProblema), TTaskaPopupMenu::stAlap);
    EXPECT_FALSE(p->btnHibabejelento->isVisible());
    EXPECT_TRUE(p->btnEsemenyek->isVisible());
    // Windows of subsystems not built here are offered disabled.
    EXPECT_TRUE(p->btnSzerkesztes->isEnabled());
    EXPECT_FALSE(p->btnDiszpok->isEnabled());
}

// Contacts, the filled forms and the flags come with the counts: a popup
// is one statement.
TEST_F(TaskaPopup, APopupIsOneStatementWithContactsAndFilledForms)
{
    // Type 3 is filled in twice for job bag 55 and type 1 once for 56. Contact code 903 has no row
    // in nev, and impnev is null, so both kinds of missing contact are covered.
    Db().Exec(L("delete from mbur_urlapok; delete from mbur_urlaptipus;"
                "insert into mbur_urlaptipus (kod, nev, entitas_tipus_kod, aktiv, mindenki_olvashatja,"
                " urlap_terulet_kod) values (1, 'Ellenőrző lap', 1, true, true, 1), (3, 'Átadás', 1, true, true, 2);"
                "insert into mbur_urlapok (urlaptipus_kod, entitas_kod) values (3, 55), (3, 55), (1, 56);"
                "insert into nev (kod, nev) values (901, 'Kiss Anna'), (902, 'Nagy Béla');"
                "insert into taska (szam, taskaszam, partner) values (56, '2026/56', 7);"
                "update taska set nev=901, ertnev=902, anyaglenev=903, impnev=null, ertesites=true where szam=55;"));
    auto p = std::make_unique<TTaskaPopupMenu>();
    // Texts of the form types shown in bold blue, which marks those with at least one filled form
    // for the job bag.
    const auto kekek = [&p] {
        QStringList k;
        for (QAction* a : p->subUrlapok->actions())
            if (TTaskaPopupMenu::Stilus(a) == TTaskaPopupMenu::stKekFelkover)
                k << a->text();
        return k;
    };
    int szam = 55;
    // The job bag comes from a callback here, with no list or data source involved; changing szam
    // is enough to switch it for the next popup.
    p->GetTaskaszam = [&szam] { return szam; };
    ASSERT_TRUE(p->dxTaskaPopupMenuPopup());   // the shared user list opens once
    // Each measured popup changes the job bag, so its data has to be fetched again and cannot be
    // left over from the previous one. The loop ends on 55, which the checks after it rely on.
    for (const int s : {56, 55}) {
        SCOPED_TRACE(s);
        szam = s;
        const quint64 elotte = Conn()->RoundTrips();
        ASSERT_TRUE(p->dxTaskaPopupMenuPopup());
        // Round trips to the server are counted before and after, so an extra lookup for a name or
        // a form would make the difference 2 and fail.
        EXPECT_EQ(Conn()->RoundTrips() - elotte, 1u);
    }
    EXPECT_EQ(p->FTaskaszam, L("2026/55"));
    EXPECT_TRUE(p->btnGepindulas->isVisible());
    EXPECT_TRUE(p->btnKontakt->isVisible());
    EXPECT_EQ(p->btnKontakt->text(), L("Kontakt: Kiss Anna"));
    EXPECT_EQ(p->btnKontakt->data().toInt(), 901);
    EXPECT_EQ(p->btnKontaktGepindulas->text(), L("Gépindulás: Nagy Béla"));
    // A code without a contact row is hidden, but opens the submenu.
    EXPECT_FALSE(p->btnKontaktAnyagleadas->isVisible());
    EXPECT_FALSE(p->btnKontaktImprimalas->isVisible());
    EXPECT_TRUE(p->subKontaktok->menuAction()->isVisible());
    // Listed once, although two filled forms of this type exist.
    EXPECT_EQ(kekek(), QStringList{L("Átadás")});
    // Another job bag: its own contacts (none) and forms.
    szam = 56;
    ASSERT_TRUE(p->dxTaskaPopupMenuPopup());
    EXPECT_FALSE(p->subKontaktok->menuAction()->isVisible());
    EXPECT_FALSE(p->btnGepindulas->isVisible());
    EXPECT_EQ(kekek(), QStringList{L("Ellenőrző lap")});
    // The fixture's own SetUp does not empty this table, so the filled forms are removed here and
    // not left for later tests.
    Db().Exec(L("delete from mbur_urlapok"));
}

TEST_F(TaskaPopup, ItemsFollowTheInstallationAndTheUsersRights)
{
    // One case: the installation code and the user's rights, then the expected state of the
    // calculation sheet (shown, enabled) and of the inserts item (shown).
    struct Eset {
        int nyomda;
        QList<int> jogok;
        bool kalklap, kalklapEngedve, inzertek;
    };
    Lista->Open();
    // Installation 100 shows neither item. Installations 1 and 998 show the calculation sheet, but
    // it is enabled just for the user with right 6. Installation 431 shows the inserts item.
    for (const Eset& e : {Eset{100, {}, false, false, false}, Eset{1, {6}, true, true, false},
                          Eset{998, {}, true, false, false}, Eset{431, {}, false, false, true}}) {
        SCOPED_TRACE(e.nyomda);
        // Installation and rights are set before the menu is made, so a choice taken in its
        // constructor sees them as well as one taken at popup.
        TervixCommonTools::Nyomda.kod = e.nyomda;
        TervixJogok::FelhasznaloJogai() = e.jogok;
        auto p = std::make_unique<TTaskaPopupMenu>();
        p->Datasource = &Forras;
        p->KodMezoNev = L("szam");
        p->DBs = true;
        ASSERT_TRUE(p->dxTaskaPopupMenuPopup());
        EXPECT_EQ(p->btnKalklap->isVisible(), e.kalklap);
        EXPECT_EQ(p->btnKalklap->isEnabled(), e.kalklapEngedve);
        EXPECT_EQ(p->btnInzertek->isVisible(), e.inzertek);
        EXPECT_FALSE(p->subNAV->menuAction()->isVisible());
    }
    // The installation code is global; it goes back to the 100 of the first case so that the last
    // one does not affect other tests.
    TervixCommonTools::Nyomda.kod = 100;
}

TEST_F(TaskaPopup, TemplateMessagesAndFormTypesBecomeItems)
{
    // The first message is 60 characters long and meant for job bags, the second is not. Both
    // carry the running program's code. Type 2 is not readable by everyone, and type 3 belongs to
    // another area than type 1.
    Db().Exec(L("delete from sabuzenet; delete from mbur_urlapok; delete from mbur_urlaptipus;"
                "insert into sabuzenet (memo, program, taska) values ('%1', :p, true), ('Nem táskához', :p, false);"
                "insert into mbur_urlaptipus (kod, nev, entitas_tipus_kod, aktiv, mindenki_olvashatja,"
                " urlap_terulet_kod) values (1, 'Ellenőrző lap', 1, true, true, 1), (2, 'Titkos', 1, true, false, 1),"
                " (3, 'Átadás', 1, true, true, 2);")
                  .arg(QString(60, u'x'))
                  .replace(L(":p"), QString::number(TervixCommonTools::ProgramKod.toInt())));
    auto p = std::make_unique<TTaskaPopupMenu>();
    QStringList uzenetek, urlapok;
    for (QAction* a : p->subUzenetkuldes->actions())
        if (!a->isSeparator())
            uzenetek << a->text();
    // No popup has been called, so the items are already there after construction. The long
    // message is cut to 50 characters, and the message not meant for job bags is left out.
    EXPECT_EQ(uzenetek, (QStringList{L("Új üzenet"), QString(50, u'x'), L("Sablonok beállítása")}));
    for (QAction* a : p->subUrlapok->actions())
        urlapok << (a->isSeparator() ? L("-") : a->text());
    // A separator follows the item for all forms and another one stands between the two areas. The
    // type that not everyone may read is missing.
    EXPECT_EQ(urlapok.join(L(",")), L("Mind,-,Ellenőrző lap,-,Átadás"));
}

// Closing the form-type master makes the open menus read the types again.
TEST_F(TaskaPopup, ClosingTheFormTypeMasterReloadsTheFormsSubmenu)
{
    JobbagInit::Initialization();
    Db().Exec(L("delete from mbur_urlaptipus; insert into mbur_urlaptipus (kod, nev, entitas_tipus_kod, aktiv,"
                " mindenki_olvashatja, urlap_terulet_kod) values (1, 'Ellenőrző lap', 1, true, true, 1)"));
    auto p = std::make_unique<TTaskaPopupMenu>();
    // The submenu as one text with dashes for separators, so the grouping is compared along with
    // the names.
    const auto urlapok = [&p] {
        QStringList l;
        for (QAction* a : p->subUrlapok->actions())
            l << (a->isSeparator() ? L("-") : a->text());
        return l.join(L(","));
    };
    EXPECT_EQ(urlapok(), L("Mind,-,Ellenőrző lap"));
    Db().Exec(L("update mbur_urlaptipus set nev = 'Átvételi lap';"
                "insert into mbur_urlaptipus (kod, nev, entitas_tipus_kod, aktiv, mindenki_olvashatja,"
                " urlap_terulet_kod) values (2, 'Gépnapló', 1, true, true, 2)"));
    TDialogScript s;
    // The master is closed with mrCancel, so the reload must not depend on the window's result.
    s.ExpectForm(L("Tfrm_BMUrlap_Urlap"), [](TForm*) { return TModalResult(mrCancel); });
    UrlapTipusokSzerkesztese();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The same menu object shows the renamed and the added type without being made again or
    // opened.
    EXPECT_EQ(urlapok(), L("Mind,-,Átvételi lap,-,Gépnapló"));
}

// The job-bag button's drop-down is the job-bag menu, set to the button's
// job bag when it opens.
TEST_F(TaskaPopup, TheJobBagButtonsDropDownIsTheMenuOfItsJobBag)
{
    JobbagInit::Initialization();
    TTervixTaskaBtn b;
    b.onGetTaskaszam = [] { return 55; };
    // Sent by hand in place of a click on the arrow; this signal is what makes the job-bag menu
    // and sets it to number 55.
    Q_EMIT b.DropDownMenu()->aboutToShow();
    auto* p = b.findChild<TTaskaPopupMenu*>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->FTaskakod, 55);
    EXPECT_EQ(p->FTaskaszam, L("2026/55"));
    // The drop-down holds the menu's own action objects and not copies, so text, style and
    // visibility set by the menu appear there directly.
    EXPECT_TRUE(b.DropDownMenu()->actions().contains(p->btnSzerkesztes));
    Q_EMIT b.DropDownMenu()->aboutToShow();
    EXPECT_EQ(b.findChildren<TTaskaPopupMenu*>().size(), 1) << "made once";
}

TEST_F(TaskaPopup, TheListGetsItsHiddenFlagColumnsAndTheNameFieldsOnce)
{
    Lista->SetSQLText(L("select szam, taskaszam, cim, allapot, userkod, taska_engedelyallapot from v_taskak"));
    // Called twice on purpose and before the list is opened: the second call must find the fields
    // already there and add nothing.
    dmTaskaPopupmenu::TaskaListaAlapMezok(Lista.get());
    dmTaskaPopupmenu::TaskaListaAlapMezok(Lista.get());
    int allapotnev = 0;
    // The comparison adds 1 for each match, so a field added twice would give 2.
    for (int i = 0; i < Lista->FieldCount(); ++i)
        allapotnev += Lista->Fields()[i]->FieldName() == L("allapotnev");
    EXPECT_EQ(allapotnev, 1);
    EXPECT_NE(Lista->FindField(L("keszitette")), nullptr);
    EXPECT_EQ(Lista->FindField(L("ugyintezonev")), nullptr);
    Lista->Open();
    EXPECT_EQ(Lista->FieldByName(L("taska_engedelyallapot"))->AsInteger(), -1);
    // The columns from SetUp were made before the name fields were added, so they are built again
    // from the present fields.
    Nezet->ClearItems();
    Nezet->CreateAllItems();
    // tgCegkod leaves out the company column, as the check after the loop confirms.
    dmTaskaPopupmenu::TaskaPopupMenuLetrehozas(Nezet, L("szam"), L("taskaszam"), tgCegkod);
    // None of these is in the select list above, so the columns must come from the call. They are
    // hidden and also kept out of the column chooser, so a user cannot bring them up.
    for (const char* m : {"terv", "problema", "storno", "vip"}) {
        TcxGridDBColumn* c = Nezet->GetColumnByFieldName(L(m));
        ASSERT_NE(c, nullptr) << m;
        EXPECT_FALSE(c->Visible());
        EXPECT_FALSE(c->VisibleForCustomization());
    }
    EXPECT_EQ(Nezet->GetColumnByFieldName(L("cegkod")), nullptr);
    // Just the display text is changed: the stored value is -1, as read above, and shows as a
    // dash.
    EXPECT_EQ(Lista->FieldByName(L("taska_engedelyallapot"))->DisplayText(), L("-"));
}

TEST(TaskaPopupSzovegek, PermissionStatesReadAsToDoStates)
{
    // A missing value and -1 both read as a dash, while 0 is a real state, so null must not be
    // turned into 0 before the lookup.
    const std::pair<QVariant, const char*> esetek[] = {{QVariant(), "-"}, {-1, "-"},      {0, "Aktív"},
                                                       {1, "Folyamatban"}, {2, "Probléma"}, {3, "Rendben"},
                                                       {4, "Törölt"},     {5, "Nem szükséges"}};
    for (const auto& e : esetek)
        EXPECT_EQ(dmTaskaPopupmenu::EngedelyAllapotSzoveg(e.first), L(e.second));
}

}  // namespace

}  // namespace test_taskapopup
