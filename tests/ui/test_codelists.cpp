// Label and dictionary combos, the code-name list, the pick-list combo and
// its list button over listak.
#include "tests/ui/combofixture.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/gui/dialogs.h"
#include "ui/cxedbtervixbutton.h"
#include "ui/cxtervixbuttonlista.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/tervixcimkecombo.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace test_codelists {

using namespace combotest;

namespace {

// Adds nothing to ComboDb but a suite name of its own. The seed rows are loaded once in
// SetUpTestSuite and shared by the tests below, so a test that changes them has to undo it, by
// Cancel or by deleting its row.
class CimkeCombo : public ComboDb {};

TEST_F(CimkeCombo, LabelListSQLAndTheRowsItOffers)
{
    struct Case {
        const char* name;
        QString tabla, sql, kodmezo, listamezo;
        bool sorted;
        QString expectedSQL;
        QStringList names;
        int elsoKod;
    };
    // t_cimke holds 1 Bíbor/harmadik, 2 Arany/második, 3 Cián/első. By name Arany comes first, so
    // the first code is 2; by code it is 1. In the fourth case the table does not exist, so the
    // list can only come from the SQL, to which the order is appended.
    const Case cases[] = {
        {"table, sorted by name", "t_cimke", "", "kod", "nev", true,
         "select kod as kod, nev as nev from t_cimke order by nev", {"Arany", "Bíbor", "Cián"}, 2},
        {"table, by code", "t_cimke", "", "kod", "nev", false,
         "select kod as kod, nev as nev from t_cimke order by kod", {"Bíbor", "Arany", "Cián"}, 1},
        {"other name column", "t_cimke", "", "kod", "megnev", true,
         "select kod as kod, megnev as nev from t_cimke order by nev", {"első", "harmadik", "második"}, 3},
        {"SQL wins over the table", "nincs_ilyen", "select kod, nev from t_cimke where kod > 1", "kod", "nev", true,
         "select kod, nev from t_cimke where kod > 1 order by nev", {"Arany", "Cián"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TcxDBCimkeComboBox combo;
        combo.SetCimkeTabla(c.tabla);
        combo.SetCimkeSQL(c.sql);
        combo.SetCimkeKodmezo(c.kodmezo);
        combo.SetCimkeListamezo(c.listamezo);
        combo.SetSorted(c.sorted);
        combo.RefreshList();
        EXPECT_EQ(combo.ListQuery()->SQL()->Text(), c.expectedSQL);
        // The generated SQL aliases the name column to nev, so this reads the megnev case too, and
        // "order by nev" there sorts by the aliased megnev values.
        EXPECT_EQ(Column(combo.ListQuery(), "nev"), c.names);
        // The first code belongs to the first row in list order and is not the smallest code:
        // sorted by megnev it is 3, for "első".
        EXPECT_EQ(combo.GetElsoKod(), c.elsoKod);
        EXPECT_EQ(combo.StyleColor() == CimkeFigyelmeztetoSzin, false);
    }
    EXPECT_EQ(TervixCimkeCombo::CimkeListSQL("", "program", "kod", "nev", true),
              "select kod as kod, nev as nev from program order by nev");
}

TEST_F(CimkeCombo, WarningColourWhileNotConfigured)
{
    TcxCimkeComboBox combo;
    // An invalid QColor is what a fully configured combo reports, that is, no colour of its own.
    const QColor original = QColor();
    EXPECT_EQ(combo.StyleColor(), CimkeFigyelmeztetoSzin) << "neither table nor SQL";
    combo.SetCimkeTabla("t_cimke");
    EXPECT_NE(combo.StyleColor(), CimkeFigyelmeztetoSzin);
    // One property is emptied at a time and the previous one is restored first, so each check
    // shows that the single missing name is enough for the warning.
    combo.SetCimkeListamezo("");
    EXPECT_EQ(combo.StyleColor(), CimkeFigyelmeztetoSzin) << "empty name column";
    combo.SetCimkeListamezo("nev");
    combo.SetCimkeKodmezo("");
    EXPECT_EQ(combo.StyleColor(), CimkeFigyelmeztetoSzin) << "empty code column";
    combo.SetCimkeKodmezo("kod");
    EXPECT_EQ(combo.StyleColor(), original);

    TcxSzotarComboBox szotar;
    EXPECT_EQ(szotar.StyleColor(), CimkeFigyelmeztetoSzin);
    // A dictionary combo needs just its filter to count as configured; it has no table or column
    // names to set.
    szotar.SetSzuro("festek");
    EXPECT_NE(szotar.StyleColor(), CimkeFigyelmeztetoSzin);
}

TEST_F(CimkeCombo, FreeStandingLabelComboTakesTheFirstCodeAndClearsToMinusOne)
{
    TcxCimkeComboBox combo;
    combo.SetCimkeTabla("t_cimke");
    combo.RefreshList();
    // Nobody chose a value: the refresh took the first row. The list is sorted by name unless told
    // otherwise, so that is Arany with code 2, not Bíbor with code 1.
    EXPECT_EQ(combo.EditValue().toInt(), 2);
    EXPECT_EQ(combo.Text(), "Arany");
    combo.SetTorlesGomb(true);
    // Button 2 is the clear button that SetTorlesGomb shows. Without a field behind the combo,
    // "nothing chosen" is the code -1.
    combo.ClickButton(2);
    EXPECT_EQ(combo.EditValue().toInt(), -1);
    // A chosen value stays across a refresh; a changed list property reloads an open list.
    combo.SetEditValue(3);
    // The list is still open, so both setters take effect without another RefreshList. Ordered by
    // code, megnev reads harmadik, második, első, and the chosen 3 is not replaced by the first
    // code.
    combo.SetSorted(false);
    combo.SetCimkeListamezo("megnev");
    EXPECT_EQ(combo.EditValue().toInt(), 3);
    EXPECT_EQ(Column(combo.ListQuery(), "nev"), (QStringList{"harmadik", "második", "első"}));
    combo.CloseLookupQuery();
    EXPECT_FALSE(combo.ListQuery()->Active());
}

TEST_F(CimkeCombo, AWrongTableRaisesFromRefreshList)
{
    TcxDBCimkeComboBox combo;
    // Setting a wrong table name raises nothing by itself; the error comes when RefreshList opens
    // the query.
    combo.SetCimkeTabla("nincs_ilyen_tabla");
    EXPECT_THROW(combo.RefreshList(), Exception);
}

TEST_F(CimkeCombo, DataAwareLabelComboClearsTheFieldAndTracksTheEntryValue)
{
    // Declared before the data source and the combo, so it is destroyed after them and they never
    // point to a dead query.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from t_rendeles where kod=1", true, "kod"));
    q->Open();
    TDataSource ds;
    ds.SetDataSet(q.get());
    TcxDBCimkeComboBox combo;
    combo.SetCimkeTabla("t_cimke");
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("me");
    combo.SetTorlesGomb(true);
    // With a field bound, the same button empties the field instead of writing -1, and it puts the
    // data set into edit state itself, as no Edit() is called here.
    combo.ClickButton(2);
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_TRUE(q->FieldByName("me")->IsNull() || q->FieldByName("me")->AsString().isEmpty());
    // Drops the pending edit, so the shared order row keeps its value for later tests.
    q->Cancel();

    // The caller records the value on entry; ValtozottAzEditValue compares the current value with
    // that record.
    combo.EredetiEditValue = combo.EditValue();
    EXPECT_FALSE(combo.ValtozottAzEditValue());
    combo.SetEditValue("más");
    EXPECT_TRUE(combo.ValtozottAzEditValue());
}

TEST_F(CimkeCombo, DictionaryOrderAndBoundFilter)
{
    struct Case {
        const char* name;
        QString szuro;
        bool sorted, sorrend;
        QString order;
        QStringList names;
    };
    // The three orders of the stanckateg rows all differ, so a wrong order clause cannot pass by
    // chance. The second case sets both flags, and the order column decides.
    const Case cases[] = {
        {"by name", "stanckateg", true, false, " nev", {"Alma", "Mókus", "Zsák"}},
        {"order column wins over name", "stanckateg", true, true, " sorrend", {"Zsák", "Mókus", "Alma"}},
        {"by code", "stanckateg", false, false, " kod", {"Zsák", "Alma", "Mókus"}},
        {"a quote in the filter is a value", "o'x", true, false, " nev", {"Idézőjeles"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TcxSzotarComboBox combo;
        combo.SetSorted(c.sorted);
        combo.SetSorrend(c.sorrend);
        combo.SetSzuro(c.szuro);
        combo.RefreshList();
        // The filter stays a parameter in the SQL, so the text is the same for each filter and the
        // quote in "o'x" needs no escaping.
        EXPECT_EQ(combo.SzotarData()->SQL()->Text(),
                  "select * from tervixszotar where szuro=:szuro and szotar_x_aktiv=true order by" + c.order);
        EXPECT_EQ(Column(combo.SzotarData(), "nev"), c.names) << "inactive rows stay out";
        // The expected code is looked up by the first name in the open list, so the check follows
        // whichever order the case asked for.
        EXPECT_EQ(combo.GetElsoKod(), combo.SzotarData()->Lookup("nev", c.names.first(), "kod").toInt());
        EXPECT_TRUE(combo.Button(3)->Visible()) << "the list has a leiras column";
    }
}

TEST_F(CimkeCombo, DictionaryFilterChangeReopensAndNewRowsTakeTheFilter)
{
    TcxDBSzotarComboBox combo;
    combo.SetSzuro("festek");
    combo.RefreshList();
    EXPECT_EQ(Column(combo.SzotarData(), "nev"), QStringList{"Piros"});
    // On an open list the setter alone reopens the query with the new filter: one festek row
    // before, three stanckateg rows after.
    combo.SetSzuro("stanckateg");
    EXPECT_TRUE(combo.SzotarData()->Active());
    EXPECT_EQ(combo.SzotarData()->RecordCount(), 3);

    TTervixSzotarData d;
    // The filter is stored in lower case, and Append already writes it into the new row before
    // Post. A row added through this data set therefore belongs to the list it was added to.
    d.SetSzuro("FestekUj");
    d.Megnyitas();
    d.Append();
    EXPECT_EQ(d.FieldByName("szuro")->AsString(), "festekuj");
    d.FieldByName("nev")->SetAsString("Kék");
    d.Post();
    EXPECT_EQ(Db().QueryValue("select szuro from tervixszotar where nev='Kék'"), "festekuj");
    // Removes the row just posted, since the following tests use the same database.
    Db().Exec("delete from tervixszotar where nev='Kék'");
}

TEST_F(CimkeCombo, DescriptionButtonAndMaintenanceHookWithTheDeleteCheck)
{
    TcxDBSzotarComboBox combo;
    combo.SetSzuro("stanckateg");
    combo.RefreshList();
    // A check is a query with a :kod parameter; a row coming back means the entry is in use.
    combo.TorlesEllenorzes() << "select 1 from t_hasznalat where szotarkod=:kod";
    {
        TDialogScript script;
        // Answers are used in order: code 12 has a description, code 11 has none and gets the
        // message instead.
        script.Expect("Mókus leírás", "OK").Expect("Nincs leírás!", "OK");
        combo.SetEditValue(12);
        combo.ClickButton(3);
        combo.SetEditValue(11);
        combo.ClickButton(3);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }

    QString prefix;
    // Both start as true while false is expected, so a hook that was not called, or got other
    // values, fails the checks below.
    bool flag = true, sorrend = true;
    TTervixSzotarData* handed = nullptr;
    QList<bool> answers;
    // The hook stands in for the maintenance window. The check it receives works on the current
    // row of the data set, so each call follows a Locate: 12 is in use and gives false with a
    // message, 10 gives true without one. The script therefore expects just one dialog.
    TervixCimkeCombo::SzotarSzerkesztoProc = [&](TTervixSzotarData* d, bool s, bool f, const QString& p,
                                                 const TTervixTorolhetoe& check) {
        handed = d, sorrend = s, flag = f, prefix = p;
        d->Locate("kod", 12);
        answers << check();
        d->Locate("kod", 10);
        answers << check();
    };
    TDialogScript script;
    script.Expect("A tétel használatban van, nem törölhető!", "OK");
    combo.SetTorzsGomb(true);
    combo.ClickButton(1);
    // The hook is global and its lambda refers to locals of this test, so it must be taken off
    // before they go.
    TervixCimkeCombo::SzotarSzerkesztoProc = nullptr;
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(handed, combo.SzotarData());
    EXPECT_FALSE(sorrend);
    EXPECT_FALSE(flag);
    EXPECT_EQ(prefix, "szotar_");
    EXPECT_EQ(answers, (QList<bool>{false, true}));
    // The list of checks can be changed at any time; with none left, an entry counts as deletable.
    combo.TorlesEllenorzes().clear();
    EXPECT_TRUE(combo.Torolheto()) << "no check: deletable";
}

TEST_F(CimkeCombo, CodeNameList)
{
    TTervixSzotarList list;
    // Asking for a text before the list is filled is allowed and gives an empty string; filling it
    // without SQL and field names raises.
    EXPECT_EQ(TervixCimkeCombo::GetSzotarListText(&list, 1), "");
    try {
        TervixCimkeCombo::FillSzotarList(&list);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SQL, Kódmező vagy Listamező nincs kitöltve!");
    }
    // The query may be given in several lines. It is run as written, so its own "order by kod"
    // sets the order of Items.
    list.SzotarSQL << "select kod, nev from t_cimke" << "order by kod";
    list.SzotarKodMezo = "kod";
    list.SzotarListaMezo = "nev";
    TervixCimkeCombo::FillSzotarList(&list);
    ASSERT_EQ(list.Items.size(), 3);
    EXPECT_EQ(list.Items[0].Text, "Bíbor");
    EXPECT_EQ(TervixCimkeCombo::GetSzotarListText(&list, 3), "Cián");
    // A code that is not in the list gives an empty text, not an error.
    EXPECT_EQ(TervixCimkeCombo::GetSzotarListText(&list, 9), "");
}

// ------------------------------------------------------------ pick lists

class PickList : public ComboDb {
protected:
    // GoogleTest builds a new fixture object for each test, so this is constructed anew each time
    // for the listak table that the pick-list tests write.
    tvxtest::TTruncateEachTest clean{Db(), {"listak"}};
    void SetUp() override
    {
        rendeles.reset(CreateTervixQuery(nullptr, "select * from t_rendeles order by kod", true, "kod"));
        // The data set's name is the first half of the listak key when a combo has no table name:
        // "rendeles.me".
        rendeles->SetName("Rendeles");
        rendeles->Open();
        ds.SetDataSet(rendeles.get());
    }
    void TearDown() override
    {
        // The pointer is static and may refer to a query local to the finished test. The shared
        // query is closed as well, so the next test does not see this test's rows.
        cxTervixDBComboBox::ListakDataSet = nullptr;
        cxEDBTervixButton::ListakQuery()->Close();
    }
    // Reads the stored list straight from the database, bypassing the caches, with line ends made
    // visible. The key is spliced into the SQL, so it must not contain a quote.
    QString Lista(const QString& mezo) const
    {
        const QStringList r = Db().QueryRows("select replace(replace(lista, chr(13), '<CR>'), chr(10), '<LF>') "
                                             "from listak where mezo='" + mezo + "'");
        // Tells a missing row from a row whose list is empty.
        return r.isEmpty() ? QStringLiteral("(none)") : r.first();
    }
    std::unique_ptr<TTervixQuery> rendeles;
    TDataSource ds;
};

TEST_F(PickList, KeyFromTableNameOrDataSetName)
{
    TcxTervixDBComboBox combo;
    EXPECT_EQ(combo.ListaKulcs(), "") << "unbound";
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("me");
    EXPECT_EQ(combo.ListaKulcs(), "rendeles.me");
    // The combo's own table name wins over the data set's, and the key is made lower case: "TAG"
    // and "me" give "tag.me".
    combo.SetTablanev("TAG");
    EXPECT_EQ(combo.ListaKulcs(), "tag.me");
}

TEST_F(PickList, FirstEditStoresTheDesignItemsThenTheEditedList)
{
    // Opened while listak has no rows; the count of 1 further down is possible only if the edit
    // reopened it.
    std::unique_ptr<TTervixQuery> cache(CreateTervixQuery(nullptr, "select * from listak"));
    cache->Open();
    cxTervixDBComboBox::ListakDataSet = cache.get();
    TcxTervixDBComboBox combo;
    combo.SetTablanev("tag");
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("me");
    combo.SetItems({"db", "ív"});
    combo.Loaded();
    EXPECT_EQ(combo.Items(), (QStringList{"db", "ív"})) << "no row yet: design items";

    QString seenAtOpen;
    QStringList memoLines;
    TDialogScript script;
    // The handler runs while the list form is open, so Lista shows what was stored before any
    // editing: the design items are saved first, then shown. The line end after "m2" does not make
    // an empty fourth item.
    script.ExpectForm("TcxTervixButtonListaForm", [&](TForm* f) {
        auto* w = static_cast<TcxTervixButtonListaForm*>(f);
        seenAtOpen = Lista("tag.me");
        memoLines = w->Lines();
        w->ListaMemo->setPlainText("db\nkg\nm2\n");
        return mrOk;
    });
    // The record's text "db" is already on the list, so no question about adding it is scripted.
    combo.TorzsClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(seenAtOpen, "db<CR><LF>ív<CR><LF>");
    EXPECT_EQ(memoLines, (QStringList{"db", "ív"}));
    EXPECT_EQ(Lista("tag.me"), "db<CR><LF>kg<CR><LF>m2<CR><LF>");
    EXPECT_EQ(combo.Items(), (QStringList{"db", "kg", "m2"}));
    EXPECT_EQ(combo.Text(), "db") << "the typed text stays";
    EXPECT_EQ(cache->RecordCount(), 1) << "the cache was reopened";

    TcxTervixDBComboBox other;
    // "Tag" and "tag" lead to the same row, so a second combo on that key gets the edited list.
    other.SetTablanev("Tag");
    other.DataBinding()->SetDataSource(&ds);
    other.DataBinding()->SetDataField("me");
    other.FillUpValues();
    EXPECT_EQ(other.Items(), (QStringList{"db", "kg", "m2"}));
    QStringList plain{"x"};
    cxTervixDBComboBox::GetListakLista("TAG", "ME", plain);
    EXPECT_EQ(plain, (QStringList{"db", "kg", "m2"}));
    cxTervixDBComboBox::GetListakLista("tag", "nincs", plain);
    EXPECT_EQ(plain, (QStringList{"db", "kg", "m2"})) << "no row: unchanged";
}

TEST_F(PickList, TypedTextQuestionAndCancelLeaveListakAlone)
{
    Db().Exec("insert into listak values ('tag.me', 'db' || chr(13) || chr(10) || 'ív' || chr(13) || chr(10))");
    TcxTervixDBComboBox combo;
    combo.SetTablanev("tag");
    combo.DataBinding()->SetDataSource(&ds);
    combo.DataBinding()->SetDataField("me");
    // The typed text goes through the bound field, so the record is put into edit state first.
    rendeles->Edit();
    combo.SetEditingText("csomag");
    {
        TDialogScript script;
        script.Expect("Felveszi a jelenlegi szöveget a listára?", "Nem")
            .ExpectForm("TcxTervixButtonListaForm", [](TForm* f) {
                static_cast<TcxTervixButtonListaForm*>(f)->ListaMemo->setPlainText("mind más");
                return mrCancel;
            });
        combo.TorzsClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // ListakDataSet is not set in this test and the combo has no design items, so it offers
    // nothing although listak has a row for its key.
    EXPECT_EQ(combo.Items(), QStringList{}) << "no cache: the items came from nowhere";
    EXPECT_EQ(Lista("tag.me"), "db<CR><LF>ív<CR><LF>") << "Mégsem changes nothing";
    EXPECT_EQ(combo.Text(), "csomag");

    TDialogScript script;
    QStringList shown;
    // The form starts from the combo's items, which are empty here, plus the accepted text. OK
    // therefore replaces the stored "db", "ív" with "csomag" alone.
    script.Expect("Felveszi a jelenlegi szöveget a listára?", "Igen")
        .ExpectForm("TcxTervixButtonListaForm", [&](TForm* f) {
            shown = static_cast<TcxTervixButtonListaForm*>(f)->Lines();
            return mrOk;
        });
    combo.TorzsClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(shown, QStringList{"csomag"});
    EXPECT_EQ(Lista("tag.me"), "csomag<CR><LF>");
    EXPECT_EQ(combo.Text(), "csomag");
    rendeles->Cancel();
}

TEST_F(PickList, ListButtonSeedsLoadsAndEditsThroughTheSharedQuery)
{
    TcxDBComboBox plain;
    plain.DataBinding()->SetDataSource(&ds);
    plain.DataBinding()->SetDataField("me");
    plain.SetItems({"db", "csomag"});
    TcxEDBTervixBtn btn;
    btn.SetDBComboBox(&plain);
    // No row exists for the key yet, so loading the button writes one from the items of the combo
    // it serves.
    btn.Loaded();
    EXPECT_EQ(Lista("rendeles.me"), "db<CR><LF>csomag<CR><LF>") << "seeded from the design items";

    Db().Exec("update listak set lista = 'kg' || chr(13) || chr(10) || 'tonna' where mezo='rendeles.me'");
    // The update went past the shared query; closing it makes FillUpValues read the table again
    // instead of the rows it already holds.
    cxEDBTervixButton::ListakQuery()->Close();
    btn.FillUpValues();
    EXPECT_EQ(plain.Items(), (QStringList{"kg", "tonna"}));

    int clicks = 0;
    btn.OnClick = [&](QObject*) { ++clicks; };
    TDialogScript script;
    // The record's text "db" is no longer on the list of "kg" and "tonna", so the question comes
    // before the form. The OnClick handler still runs, once.
    script.Expect("Felveszi a jelenlegi szöveget a listára?", "Nem")
        .ExpectForm("TcxTervixButtonListaForm", [](TForm* f) {
        static_cast<TcxTervixButtonListaForm*>(f)->ListaMemo->setPlainText("kg\ntonna\nláda");
        return mrOk;
    });
    btn.click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(clicks, 1);
    // Each stored line ends with CR LF, the last one too, although the memo text had no line end
    // after "láda".
    EXPECT_EQ(Lista("rendeles.me"), "kg<CR><LF>tonna<CR><LF>láda<CR><LF>");
    EXPECT_EQ(plain.Items(), (QStringList{"kg", "tonna", "láda"}));
    EXPECT_EQ(plain.Text(), "db") << "the record's text stays";
}

TEST(ReplaceTerms, TermsBySemicolonOrLineIgnoringCase)
{
    struct Case {
        QString terms, replacement, text, expected;
    };
    // "a;b" with "x" turns "AbC" into "xxC": A and b match whatever their case, C is no term. An
    // empty term list or an empty replacement leaves the text as it is, so a term cannot be
    // deleted this way, and the empty terms in "a;;" match nothing.
    const Case cases[] = {
        {"a;b", "x", "AbC", "xxC"},
        {"táska\r\nkalkuláció", "munka", "Táska és Kalkuláció", "munka és munka"},
        {"", "x", "AbC", "AbC"},
        {"a", "", "AbC", "AbC"},
        {"a;;", "x", "abc", "xbc"},
    };
    for (const Case& c : cases) {
        cxTervixDBComboBox::ReplaceTermList = c.terms;
        cxTervixDBComboBox::ReplaceTermText = c.replacement;
        EXPECT_EQ(cxTervixDBComboBox::ReplaceTerms(c.text), c.expected) << c.terms.toStdString();
    }
    // Both settings are static and would otherwise change the texts of later tests.
    cxTervixDBComboBox::ReplaceTermList.clear();
    cxTervixDBComboBox::ReplaceTermText.clear();
}

}  // namespace

}  // namespace test_codelists
