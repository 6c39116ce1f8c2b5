// The CRM master windows: the property list and dialog with the type-change
// rules, the usage window, the categories window and dialog, the property
// editor window with its rights, and the partner summary; driven offscreen
// through the dialog hook.
#include "crmfixture.h"

#include "customfields/crm/crm_exprops_editor.h"
#include "customfields/crm/crmextprops_kategoria.h"
#include "customfields/crm/crmextprops_osszefoglalo.h"
#include "customfields/crm/crmextprops_tulajdonsagok.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "platform/db/datasource.h"
#include "ui/tervixcimkecombo.h"
#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace test_crmwindows {

using namespace crmtest;
using namespace CRMExtProps_Shared;

namespace {

// Reads one column of a dataset from the first row to the last. The cursor is left at the end, so
// a caller that needs a certain row afterwards has to call Locate again.
QStringList Oszlop(TDataSet* ds, const QString& mezo)
{
    QStringList l;
    for (ds->First(); !ds->Eof(); ds->Next())
        l << ds->FieldByName(mezo)->AsString();
    return l;
}

}  // namespace

// Base of the window tests. They change the shared property and category tables, so the cleanup is
// kept here and not at the end of each test, where a failed ASSERT would skip it.
class CrmWindows : public CrmDb {
protected:
    void TearDown() override
    {
        // Properties above 20 and categories above 10 count as made by a test, so a test that
        // picks its own codes must stay above these limits. Other changes, such as sorrend or
        // kotelezo, are not undone here and are reset by the tests that make them.
        Db().Exec(QStringLiteral("delete from crm_extprops_props where kod > 20; delete from crm_extprops_kategoria where kod > 10; "
                                 "update crm_extprops_props set tipus = 'lista1' where kod = 4; "
                                 "update crm_extprops_props set tipus = 'str' where kod = 1; delete from jog"));
    }
};

TEST(CrmTipusValtas, RulesWithoutALookAtStoredValues)
{
    struct Eset {
        const char* regi;
        const char* uj;
        bool szabad;
    };
    // Plain types may change among themselves, and the "_r" ending may come or go. One choice may
    // become several, but not the reverse, since a record may already hold more than one entry. A
    // change between plain and list types is not free either.
    const Eset esetek[] = {
        {"str", "memo", true},        {"memo", "bool", true},        {"lista1", "lista1_r", true},
        {"lista2_r", "lista2", true}, {"lista1", "lista2", true},    {"lista1_r", "lista2_r", true},
        {"lista2", "lista1", false},  {"str", "lista1", false},      {"lista2", "str", false},
        {"lista1_r", "memo", false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.regi) + " -> " + e.uj);
        EXPECT_EQ(CRMTipusValtasSzabad(QString::fromLatin1(e.regi), QString::fromLatin1(e.uj)), e.szabad);
    }
}

// Changes the type through the real windows while values are stored. A change that is not free
// must be refused because of those values, and the dialog must go back to the old type.
TEST_F(CrmWindows, TypeChangesInTheDialog)
{
    Ertek(1, 4, QStringLiteral("ertek_lookup"), QStringLiteral("1"));
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'x'"));
    // Each row: property, new type, whether OK closes the dialog.
    struct Eset {
        int prop;
        const char* tipus;
        bool ok;
    };
    // The order matters, as each row starts from the type the previous one left. Property 4 goes
    // from lista1 to lista2, is refused the way back to lista1, then becomes lista2_r. Property 1
    // becomes memo, and from there lista1 is refused.
    const Eset esetek[] = {{4, "lista2", true}, {4, "lista1", false}, {4, "lista2_r", true},
                           {1, "memo", true},   {1, "lista1", false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.prop) + " -> " + e.tipus);
        // Read anew in each round, because an earlier row of the table may already have changed
        // the type.
        const QString elotte = Db().QueryValue(QStringLiteral("select tipus from crm_extprops_props where kod = %1").arg(e.prop));
        TDialogScript script;
        // b_modClick opens the property dialog and returns once that is closed, so the second
        // handler of the script runs inside this one.
        script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Tulajdonsagok"), [&](TForm* f) {
            auto* w = static_cast<Tfrm_CRMExtProps_Tulajdonsagok*>(f);
            EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), e.prop));
            w->b_modClick();
            return TModalResult(mrClose);
        });
        script.ExpectForm(QStringLiteral("Tfrm_CRMExtProp_Tulajdonsag"), [&](TForm* f) {
            auto* d = static_cast<Tfrm_CRMExtProp_Tulajdonsag*>(f);
            d->dblc_tipus->SetEditValue(QString::fromLatin1(e.tipus));
            d->BitBtn1Click();
            // After a refusal the dialog must stay open, shown by mrNone, with the old type back
            // in the combo box. The handler then cancels, or the window would wait for input.
            if (!e.ok) {
                EXPECT_EQ(d->ModalResult(), mrNone);
                EXPECT_EQ(d->dblc_tipus->EditValue().toString(), elotte);
                return TModalResult(mrCancel);
            }
            return d->ModalResult();
        });
        // The message box is announced for the refused rows alone. It names Alfa Nyomda, the
        // partner that received both values at the start of the test.
        if (!e.ok)
            script.Expect(QStringLiteral("A tulajdonság típusa nem módosítható! Ennek oka:\nAz adott tulajdonság használatban van "
                                         "itt:\nPartner: \"Alfa Nyomda\""),
                          QStringLiteral("OK"), TDialogScript::Exact);
        // Opens the list window and returns when it closes. All the steps set up in the script run
        // during this call.
        CRMTulajdonsagokSzerkesztese(QStringLiteral("partner"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select tipus from crm_extprops_props where kod = %1").arg(e.prop)),
                  e.ok ? QString::fromLatin1(e.tipus) : elotte);
    }
}

// Filters the list by category, adds a property and follows the filter values into the dialog's
// defaults. It then shows that the button for moving a property forward depends on the table
// filter.
TEST_F(CrmWindows, NewPropertyDefaultsAndReorderingNeedsTheTableFilter)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Tulajdonsagok"), [](TForm* f) {
        auto* w = static_cast<Tfrm_CRMExtProps_Tulajdonsagok*>(f);
        EXPECT_TRUE(w->lc_bbtn_elore->Enabled());
        // Limits the list to category 2. The same category must then be offered as the default in
        // the dialog for a new property.
        w->CheckBox2->setChecked(true);
        w->dbluc_kateg->SetEditValue(2);
        w->b_frissitClick();
        EXPECT_EQ(Oszlop(w->ql, QStringLiteral("nev")),
                  (QStringList{QStringLiteral("Régió"), QStringLiteral("Szolgáltatások"), QStringLiteral("Méret"),
                               QStringLiteral("Hibás cél")}));
        w->b_ujClick();
        // After the dialog closes, the list must stand on the row just added, although Oszlop had
        // left the cursor at the end.
        EXPECT_EQ(w->ql->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Új név"));
        // Without the table filter the list is no longer limited to one table, and the move button
        // is disabled once the list is refreshed.
        w->CheckBox1->setChecked(false);
        w->b_frissitClick();
        EXPECT_FALSE(w->lc_bbtn_elore->Enabled());
        return TModalResult(mrClose);
    });
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProp_Tulajdonsag"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CRMExtProp_Tulajdonsag*>(f);
        // Defaults of a new property: "?" as name, type str, not required, and the category the
        // list was filtered by. The button shows the table that goes with that category.
        EXPECT_EQ(d->e_nev->Text(), QStringLiteral("?"));
        EXPECT_EQ(d->dblc_tipus->EditValue().toString(), QStringLiteral("str"));
        EXPECT_FALSE(d->cb_kotelezo->isChecked());
        EXPECT_EQ(d->dbluc_kateg->EditValue().toInt(), 2);
        EXPECT_EQ(d->sButton1->text(), QStringLiteral("Kapcsolt tábla: Partner"));
        // A name of spaces alone counts as empty. The first click shows the message and leaves the
        // dialog open, so the second click can still succeed with a real name.
        d->e_nev->SetText(QStringLiteral("  "));
        d->BitBtn1Click();
        d->e_nev->SetText(QStringLiteral("Új név"));
        d->BitBtn1Click();
        return d->ModalResult();
    });
    script.Expect(QStringLiteral("Üres név!"), QStringLiteral("OK"), TDialogScript::Exact);
    CRMTulajdonsagokSzerkesztese(QStringLiteral("partner"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Reads the stored row, which also shows a value the dialog steps never set: sorrend, which is
    // 100 for the new property.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev || '|' || tipus || '|' || sorrend || '|' || kateg_kod || '|' || kotelezo "
                                            "from crm_extprops_props where kod > 20")),
              QStringList{QStringLiteral("Új név|str|100|2|false")});
}

// Tries to delete two properties that must stay, for different reasons: property 1 has values at
// several partners, property 5 has code list entries. Only the first case offers to show where the
// property is used.
TEST_F(CrmWindows, DeletingAPropertyInUseOffersTheUsageWindow)
{
    // Béta is stored before Alfa, and Alfa has two rows. The usage window must still show two
    // lines, in name order.
    Ertek(2, 1, QStringLiteral("ertek_str"), QStringLiteral("'b'"));
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'a'"));
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'a2'"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Tulajdonsagok"), [](TForm* f) {
        auto* w = static_cast<Tfrm_CRMExtProps_Tulajdonsagok*>(f);
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 1));
        w->b_torolClick();
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 5));
        w->b_torolClick();
        return TModalResult(mrClose);
    });
    // Answering yes opens the usage window from within b_torolClick, before the handler above goes
    // on to property 5.
    script.Expect(QStringLiteral("Az adott tulajdonság több helyen használatban van, ezért nem törölhető!"), QStringLiteral("Igen"));
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_ShowBindings"), [](TForm* f) {
        auto* w = static_cast<Tfrm_CRMExtProps_ShowBindings*>(f);
        QStringList cimek;
        // The captions must match those in the grid description of the partner table, in the same
        // order.
        for (int i = 0; i < w->gv->ColumnCount(); ++i)
            cimek << w->gv->Columns(i)->Caption();
        EXPECT_EQ(cimek, (QStringList{QStringLiteral("Név"), QStringLiteral("Irsz"), QStringLiteral("Város"), QStringLiteral("Utca")}));
        // Each partner holding a value once, by name.
        EXPECT_EQ(Oszlop(w->q, QStringLiteral("company")),
                  (QStringList{QStringLiteral("Alfa Nyomda"), QStringLiteral("Béta Kft.")}));
        EXPECT_EQ(w->Caption(), QStringLiteral("Az alábbi tételeknél használt a tulajdonság"));
        return TModalResult(mrClose);
    });
    // Property 5 has no stored value in this test; its code list entries are enough to stop the
    // deletion.
    script.Expect(QStringLiteral("Az adott tulajdonságnak lista értékei vannak, előbb ezeket törölje!"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    CRMTulajdonsagokSzerkesztese(QStringLiteral("partner"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Counts both properties in the database, since a refusal message alone would not show that
    // nothing was deleted.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from crm_extprops_props where kod in (1, 5)")), QStringLiteral("2"));
}

TEST_F(CrmWindows, PropertyMovesPastEitherEndWriteNothing)
{
    // The window is created and driven directly, without being shown, so Elokeszites has to
    // prepare it before its controls are used.
    Tfrm_CRMExtProps_Tulajdonsagok w;
    w.Elokeszites();
    w.CheckBox1->setChecked(true);
    w.dbluc_tabla->SetEditValue(QStringLiteral("nev"));
    // Gives the contact table a second property with sorrend 7, after property 7, which has 1. The
    // gap makes any needless renumbering visible.
    Db().Exec(QStringLiteral("insert into crm_extprops_props (kod, nev, tipus, kateg_kod, sorrend) values (21, 'Második', 'str', 3, 7)"));
    // The row was inserted behind the window's back, so the list must be read again before Locate
    // can find it.
    w.Frissites(-1);
    // Code and order number of every property in one text. Comparing all of them also catches a
    // move that changes a row of another table.
    const QString elotte = Db().QueryRows(QStringLiteral("select kod || ':' || sorrend from crm_extprops_props order by kod")).join(QLatin1Char(','));
    // Property 7 is first and 21 is last, so moving the one up and the other down must leave the
    // numbers at 1 and 7.
    ASSERT_TRUE(w.ql->Locate(QStringLiteral("kod"), 7));
    w.bbtn_felClick();
    ASSERT_TRUE(w.ql->Locate(QStringLiteral("kod"), 21));
    w.bbtn_leClick();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || ':' || sorrend from crm_extprops_props order by kod")).join(QLatin1Char(',')),
              elotte);
    // The cursor is still on property 21 from the step before. Moving it to the front renumbers
    // both rows from 1: property 21 gets 1 and property 7 gets 2.
    w.bbtn_eloreClick();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || ':' || sorrend from crm_extprops_props where kod in (7, 21) order by sorrend")),
              (QStringList{QStringLiteral("21:1"), QStringLiteral("7:2")}));
    // The list must stay on the moved property, so that repeated clicks go on moving the same one.
    EXPECT_EQ(w.ql->FieldByName(QStringLiteral("kod"))->AsInteger(), 21);
    // TearDown deletes property 21 but leaves sorrend alone, so the original number of property 7
    // is put back here.
    Db().Exec(QStringLiteral("update crm_extprops_props set sorrend = 1 where kod = 7"));
}

// Goes through the categories window in one session: a new category for the first table, a switch
// to another table, a move to a different table that is refused, and a deletion that is refused.
TEST_F(CrmWindows, CategoriesOfTheFirstTableAndAMoveRefusedByStoredValues)
{
    // This value makes category 1 count as in use through property 1, which is why moving it to
    // another table is refused later.
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'x'"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Kategoria"), [](TForm* f) {
        auto* w = static_cast<Tfrm_CRMExtProps_Kategoria*>(f);
        // The first table by name, "Ajánlat", has no category yet.
        EXPECT_EQ(w->FTabla, QStringLiteral("ajanlat"));
        EXPECT_TRUE(w->pop_Tabla->actions().at(0)->isChecked());
        // Opens the edit dialog handled by the first of the two handlers below. When the call
        // returns, the new category is the only one of its table.
        w->b_ujClick();
        EXPECT_EQ(w->ql->RecordCount(), 1);
        QAction* partner = nullptr;
        // The item is looked up by the table code it carries, as its place in the menu depends on
        // the sorting by name.
        for (QAction* a : w->pop_Tabla->actions())
            if (a->data().toString() == QLatin1String("partner"))
                partner = a;
        partner->trigger();
        EXPECT_EQ(Oszlop(w->ql, QStringLiteral("nev")), (QStringList{QStringLiteral("Általános"), QStringLiteral("Kereskedelem")}));
        EXPECT_EQ(w->ql->FieldByName(QStringLiteral("tabla_nev"))->AsString(), QStringLiteral("Partner"));
        // Oszlop has moved the cursor to the end of the list, so the category must be selected
        // again before it is edited and deleted.
        EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), 1));
        w->b_modClick();
        w->b_torlesClick();
        return TModalResult(mrClose);
    });
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Kategoria_Edit"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CRMExtProps_Kategoria_Edit*>(f);
        // The name of a new category starts out empty, so the first click is refused and the
        // dialog stays open. The second click, with a name given, closes it.
        d->TervixPNGButton1Click();
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->e_nev->SetText(QStringLiteral("Pályázatok"));
        d->TervixPNGButton1Click();
        return d->ModalResult();
    });
    script.Expect(QStringLiteral("A név nem lehet üres!"), QStringLiteral("OK"), TDialogScript::Exact);
    script.Expect(QStringLiteral("Ön módosítja egy tétel értékét."), QStringLiteral("Igen"));
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Kategoria_Edit"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CRMExtProps_Kategoria_Edit*>(f);
        // Tries to move the category to another table. Its stored value belongs to a partner, so
        // the dialog must refuse, stay open and set the combo box back to partner.
        d->DBLookupComboBox1->SetEditValue(QStringLiteral("taska"));
        d->TervixPNGButton1Click();
        EXPECT_EQ(d->ModalResult(), mrNone);
        EXPECT_EQ(d->DBLookupComboBox1->EditValue().toString(), QStringLiteral("partner"));
        return TModalResult(mrCancel);
    });
    script.Expect(QStringLiteral("Az adott kategória már használatban van. Partner: \"Alfa Nyomda\""), QStringLiteral("OK"),
                  TDialogScript::Exact);
    // Deletion is refused for a different reason than the move: the category still has a property,
    // and the message names it.
    script.Expect(QStringLiteral("Mivel a kategória használatban van a(z) \"Megjegyzés\" tulajdonságnál, ezért nem törölhető!"),
                  QStringLiteral("OK"), TDialogScript::Exact);
    CRMKategoriakSzerkesztese(QString());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The new category belongs to the table that was open when it was added, and as the first one
    // there it gets order number 1.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev || '|' || tabla || '|' || sorrend from crm_extprops_kategoria where kod > 10")),
              QStringList{QStringLiteral("Pályázatok|ajanlat|1")});
    // Makes sure that the refused move did not reach the database either.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select tabla from crm_extprops_kategoria where kod = 1")), QStringLiteral("partner"));
}

// Adds to the window tests what the property editor needs: a current user, a way to run the window
// of partner 1, and a way to find the control of a property.
class CrmEditor : public CrmWindows {
protected:
    void SetUp() override
    {
        CrmWindows::SetUp();
        // Rights are looked up by user code. The tests grant them by inserting rows for user 5
        // into jog, so the two numbers must agree.
        TervixCommonTools::AktUserKod = 5;
    }
    // Runs the editor window of partner 1 with the test's steps; the window's result.
    // utana adds the dialogs expected inside the window.
    static bool Szerkeszto(const std::function<TModalResult(Tfrm_CRMExtProps_Editor*)>& lepesek, TDialogScript& script,
                           const QString& tabla = QStringLiteral("partner"),
                           const std::function<void(TDialogScript&)>& utana = {})
    {
        // The editor window is announced first and the dialogs that appear inside it second, in
        // the order they open. Everything must be in the script before the window is opened below,
        // because that call returns only when the window closes.
        script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Editor"),
                          [lepesek](TForm* f) { return lepesek(static_cast<Tfrm_CRMExtProps_Editor*>(f)); });
        if (utana)
            utana(script);
        Tfrm_CRMExtProps_Editor* form = nullptr;
        return CRMTulajdonsagEditorMegnyitasa(tabla, 1, QStringLiteral("Alfa Nyomda"), true, form);
    }
    // Finds the unit that belongs to a property code and returns its input control as T. The
    // result is null if the property has no unit or its control is of another class. If egyseg is
    // given, it receives the unit itself, whose caption and save switch some tests need.
    template <class T>
    static T* Vezerlo(Tfrm_CRMExtProps_Editor* w, int prop, CRM_Exprops_Editor::TITVEE_Control** egyseg = nullptr)
    {
        QList<CRM_Exprops_Editor::TITVEE_Control*> l;
        w->FEditor->GetAllControlsTo(l);
        for (auto* c : l)
            if (c->PropRec().Kod == prop) {
                if (egyseg)
                    *egyseg = c;
                return qobject_cast<T*>(c->AssocCtrl());
            }
        return nullptr;
    }
};

// Tries the two rights in all four combinations, which shows that neither one brings the other
// along.
TEST_F(CrmEditor, OkNeedsRight66AndSettingsRight2)
{
    struct Eset {
        QList<int> jogok;
        bool ok, beallitasok;
    };
    for (const Eset& e : {Eset{{}, false, false}, Eset{{66}, true, false}, Eset{{2, 66}, true, true}, Eset{{2}, false, true}}) {
        SCOPED_TRACE(e.jogok.size());
        // The rights of the previous round must go first, or they would add up from one round to
        // the next.
        Db().Exec(QStringLiteral("delete from jog"));
        for (int j : e.jogok)
            Db().Exec(QStringLiteral("insert into jog (userkod, jog) values (5, %1)").arg(j));
        TDialogScript script;
        Szerkeszto([&](Tfrm_CRMExtProps_Editor* w) {
            EXPECT_EQ(w->bbtn_save->isEnabled(), e.ok);
            EXPECT_EQ(w->BitBtn1->isEnabled(), e.beallitasok);
            EXPECT_EQ(w->Caption(), QStringLiteral("Alfa Nyomda"));
            return TModalResult(mrCancel);
        }, script);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

// Loads stored values into the controls, changes them and saves. The rows at the end show how each
// kind of control turns its state into a value.
TEST_F(CrmEditor, ValuesLoadAndSaveThroughTheControls)
{
    Db().Exec(QStringLiteral("insert into jog (userkod, jog) values (5, 66)"));
    Ertek(1, 3, QStringLiteral("ertek_str"), QStringLiteral("'igen'"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    TDialogScript script;
    EXPECT_TRUE(Szerkeszto([](Tfrm_CRMExtProps_Editor* w) {
        // The two pages match the two partner categories, Általános and Kereskedelem.
        EXPECT_EQ(w->FEditor->Pages()->count(), 2);
        auto* bool_ = Vezerlo<TTVEE_CheckBox>(w, 3);
        // Two separate states: whether a value was given at all, and whether it is yes. Clearing
        // the tick below leaves a given value, which is stored as "nem", and the row does not
        // disappear.
        EXPECT_TRUE(bool_->Choosen() && bool_->Checked());
        bool_->SetChecked(false);
        // The spaces around the text are there to be removed: the row at the end holds "szöveg"
        // alone.
        Vezerlo<TTVEE_Edit>(w, 1)->SetText(QStringLiteral("  szöveg  "));
        auto* lista = Vezerlo<TTVEE_ComboBox>(w, 4);
        // Unordered single choice: entries by name.
        EXPECT_EQ(lista->Items(), (QStringList{QStringLiteral("Dél"), QStringLiteral("Észak")}));
        // Property 6 is an ordered list, so its entries keep the order of the code list. By name,
        // "Kicsi" would come first.
        EXPECT_EQ(Vezerlo<TTVEE_ComboBox>(w, 6)->Items(), (QStringList{QStringLiteral("Nagy"), QStringLiteral("Kicsi")}));
        // Item 1 is Észak. What gets stored is its code in the code list, which happens to be 1 as
        // well, not its position.
        lista->SetItemIndex(1);
        auto* tobb = Vezerlo<TTVEE_CheckListBox>(w, 5);
        EXPECT_EQ(tobb->Count(), 3);
        // Ticks every entry except 4, the one that was stored. After the save entries 3 and 5 must
        // be there and the row for 4 must be gone.
        for (int i = 0; i < tobb->Count(); ++i)
            tobb->SetChecked(i, tobb->ItemObject(i) != 4);
        w->bbtn_saveClick();
        return w->ModalResult();
    }, script));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Text values and list codes are in different columns; coalesce brings them into one so that a
    // single list can cover all properties.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select prop_kod || '|' || coalesce(ertek_str, ertek_lookup::text) from crm_extprops_adat "
                                            "where kapcsolt_kod = 1 order by prop_kod, ertek_lookup")),
              (QStringList{QStringLiteral("1|szöveg"), QStringLiteral("3|nem"), QStringLiteral("4|1"), QStringLiteral("5|3"),
                           QStringLiteral("5|5")}));
}

// A required property without a value must stop the whole save. Once its unit is switched off it
// no longer counts as missing, and the save goes through.
TEST_F(CrmEditor, RequiredMultipleChoiceStopsTheSaveUntilSwitchedOff)
{
    Db().Exec(QStringLiteral("insert into jog (userkod, jog) values (5, 66); update crm_extprops_props set kotelezo = true where kod = 5"));
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'marad'"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    TDialogScript script;
    EXPECT_TRUE(Szerkeszto([](Tfrm_CRMExtProps_Editor* w) {
        CRM_Exprops_Editor::TITVEE_Control* egyseg = nullptr;
        auto* tobb = Vezerlo<TTVEE_CheckListBox>(w, 5, &egyseg);
        // The star in front of the caption marks the property as required.
        EXPECT_EQ(egyseg->Group()->Caption(), QStringLiteral("*Szolgáltatások:"));
        for (int i = 0; i < tobb->Count(); ++i)
            tobb->SetChecked(i, false);
        Vezerlo<TTVEE_Edit>(w, 1)->SetText(QStringLiteral("más"));
        w->bbtn_saveClick();
        EXPECT_EQ(w->ModalResult(), mrNone);
        // Switches saving off for this unit. The row it had before is removed by the next save, as
        // the final check finds property 1 alone.
        egyseg->Mentes_Valtas();
        w->bbtn_saveClick();
        return w->ModalResult();
    }, script, QStringLiteral("partner"), [](TDialogScript& s) {
        s.Expect(QStringLiteral("Egy kötelező mező (\"Szolgáltatások\") nincs kitöltve!"), QStringLiteral("OK"), TDialogScript::Exact);
    }));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select prop_kod || '|' || coalesce(ertek_str, ertek_lookup::text) from crm_extprops_adat")),
              QStringList{QStringLiteral("1|más")});
    // TearDown does not reset kotelezo, and a property left required would stop the saves of other
    // tests.
    Db().Exec(QStringLiteral("update crm_extprops_props set kotelezo = false where kod = 5"));
}

// All properties of the window are saved as one unit. When a later one fails, the earlier ones
// must be undone, and the window must stay usable for another try.
TEST_F(CrmEditor, AFailedSaveIsShownAndWritesNothing)
{
    // Grants the right to save and gives property 9 one entry, so that its list has something to
    // tick.
    Db().Exec(QStringLiteral("insert into jog (userkod, jog) values (5, 66); "
                             "insert into crm_extprops_kodnev (kod, prop_kod, nev) values (40, 9, 'Elutasított')"));
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'régi'"));
    TDialogScript script;
    EXPECT_TRUE(Szerkeszto([](Tfrm_CRMExtProps_Editor* w) {
        Vezerlo<TTVEE_Edit>(w, 1)->SetText(QStringLiteral("új"));
        auto* hibas = Vezerlo<TTVEE_CheckListBox>(w, 9);
        hibas->SetChecked(0, true);
        // Property 1 is saved before property 9, which the server refuses.
        w->bbtn_saveClick();
        // The window is still open and the database still has the old text, so the new value of
        // property 1, written before the error, was rolled back.
        EXPECT_EQ(w->ModalResult(), mrNone);
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select ertek_str from crm_extprops_adat")), QStringList{QStringLiteral("régi")});
        // Without the refused entry the same window can save. The text typed for property 1 is
        // still in its control and is written this time.
        hibas->SetChecked(0, false);
        w->bbtn_saveClick();
        return w->ModalResult();
    }, script, QStringLiteral("partner"), [](TDialogScript& s) { s.Expect(QStringLiteral("teszt hiba"), QStringLiteral("OK")); }));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The second save still updates the row it loaded.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ertek_str from crm_extprops_adat")), QStringList{QStringLiteral("új")});
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    // The added code list entry is not covered by TearDown, so it is removed here.
    Db().Exec(QStringLiteral("delete from crm_extprops_kodnev where kod = 40"));
}

// Removing all properties asks for confirmation but only prepares the change in the window. The
// rows disappear when the window is closed by saving, and stay if it is cancelled.
TEST_F(CrmEditor, RemoveAllTakesEffectOnlyWithOk)
{
    Db().Exec(QStringLiteral("insert into jog (userkod, jog) values (5, 66)"));
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'a'"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    // The cancelled round comes first because it must leave both rows in place for the second
    // round, which deletes them.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        TDialogScript script;
        EXPECT_EQ(Szerkeszto([ok](Tfrm_CRMExtProps_Editor* w) {
            w->b_delClick();
            if (!ok)
                return TModalResult(mrCancel);
            w->bbtn_saveClick();
            return w->ModalResult();
        }, script, QStringLiteral("partner"), [](TDialogScript& s) {
            // Without Exact a part of the message is enough, so the rest of the question is not
            // fixed by this test.
            s.Expect(QStringLiteral("az összes tulajdonságot ehhez a tételhez"), QStringLiteral("Igen"));
        }), ok);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from crm_extprops_adat")), ok ? QStringLiteral("0") : QStringLiteral("2"));
    }
}

// The taska table has no categories, so there is nothing to edit. The window still opens, but
// without pages and with the save and delete buttons hidden.
TEST_F(CrmEditor, ATableWithoutCategoriesBuildsNoPage)
{
    TDialogScript script;
    EXPECT_FALSE(Szerkeszto([](Tfrm_CRMExtProps_Editor* w) {
        EXPECT_FALSE(w->lc_bbtn_save->Visible());
        EXPECT_FALSE(w->lc_b_del->Visible());
        EXPECT_EQ(w->FEditor->Pages()->count(), 0);
        return TModalResult(mrCancel);
    }, script, QStringLiteral("taska")));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Gives the summary tests their own suite name while keeping the cleanup of CrmWindows.
class CrmOsszefoglalo : public CrmWindows {};

TEST_F(CrmOsszefoglalo, ModeOneShowsThePartnerOnly)
{
    // Entry 4 is stored before 3 to show that the summary, like the report, joins the names in
    // code list order. The contact's value must stay out of sight in this mode.
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("8"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Partner_Osszefoglalo_2"), [](TForm* f) {
        auto* w = static_cast<Tfrm_CRMExtProps_Partner_Osszefoglalo_2*>(f);
        EXPECT_EQ(w->dxlg_keret->title(), QStringLiteral("Alfa Nyomda"));
        EXPECT_FALSE(w->dxlg_pagecontrol->isTabVisible(w->dxlg_pagecontrol->indexOf(w->dxlg_kapcst)));
        // The contact query is not merely hidden with its tab; in this mode it is not opened at
        // all.
        EXPECT_FALSE(w->q_nev->Active());
        EXPECT_EQ(Oszlop(w->q_partner, QStringLiteral("ertek")), QStringList{QStringLiteral("Ofszet; Digitális")});
        EXPECT_FALSE(w->cxGrid1DBTableView1->Columns(0)->Visible());
        EXPECT_EQ(w->ComboBox1->Items(), QStringList());
        return TModalResult(mrOk);
    });
    // Mode 1 is for the partner itself, so no contact is given and -1 is passed. The result is
    // true because the window was closed with mrOk.
    EXPECT_TRUE(CRMPartnerOsszefoglalo(QStringLiteral("1"), 1, -1));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(CrmOsszefoglalo, ModeTwoShowsTheContactsWithThatContactChosen)
{
    // Two contacts of partner 1 get a value each, so that the list of contacts can be told apart
    // from the single contact chosen in the combo box.
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("8"));
    Ertek(3, 7, QStringLiteral("ertek_lookup"), QStringLiteral("9"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_CRMExtProps_Partner_Osszefoglalo_2"), [](TForm* f) {
        auto* w = static_cast<Tfrm_CRMExtProps_Partner_Osszefoglalo_2*>(f);
        EXPECT_FALSE(w->dxlg_pagecontrol->isTabVisible(w->dxlg_pagecontrol->indexOf(w->dxlg_partner)));
        EXPECT_EQ(w->dxlg_pagecontrol->currentWidget(), w->dxlg_kapcst);
        EXPECT_TRUE(w->chb_egy->isChecked());
        EXPECT_TRUE(w->lc_ComboBox1->Enabled());
        // The combo box holds contact 3 alone, the one passed by the caller, while the query below
        // it still has the rows of both contacts.
        EXPECT_EQ(w->ComboBox1->Items(), QStringList{QStringLiteral("Béla")});
        EXPECT_EQ(w->ComboBox1->ItemIndex(), 0);
        // Every contact's properties, by contact name.
        EXPECT_EQ(Oszlop(w->q_nev, QStringLiteral("kapcsolt_nev")), (QStringList{QStringLiteral("Anna"), QStringLiteral("Béla")}));
        // The value field must follow the contact query here, since the partner page is hidden.
        EXPECT_EQ(w->m_ertek->DataBinding()->DataSource(), w->dso_nev);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(CRMPartnerOsszefoglalo(QStringLiteral("1"), 2, 3));
    // Added after the first window has closed, for the next call: it passes contact 1, who does
    // not belong to partner 1 and must be rejected with a message.
    script.Expect(QStringLiteral("Az adott kapcsolattartó nem létezik!"), QStringLiteral("OK"), TDialogScript::Exact);
    // Zsolt is Béta's contact: no window.
    EXPECT_FALSE(CRMPartnerOsszefoglalo(QStringLiteral("1"), 2, 1));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The dialog edits the row of a query that the caller owns and has already put into insert mode.
// The test also checks which roles are offered and which of them may be deleted.
TEST_F(CrmOsszefoglalo, AccountManagerDialogOnTheCallersRow)
{
    // Role 901 is taken by an account manager of partner 2, role 902 by nobody. Entry 903 belongs
    // to another group of the dictionary and must not be offered as a role.
    Db().Exec(QStringLiteral("insert into tervixszotar (kod, szuro, nev) values (901, 'szerepkor', 'Vezető'), "
                             "(902, 'szerepkor', 'Asszisztens'), (903, 'festek', 'Piros'); "
                             "insert into partneruser (partner, userkod, szerepkor) values (2, 7, 901)"));
    // The query covers partner 1, so the row that uses role 901 is not in it. The check for
    // deletion must find that row in the table, not in the caller's query.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from partneruser where partner = 1"), true,
                                                      QStringLiteral("kod")));
    q->SetDefaultValues(true);
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("partner"))->SetAsInteger(1);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TPartnerUserForm"), [&q](TForm* f) {
        auto* d = static_cast<TPartnerUserForm*>(f);
        // The dialog must work on the caller's dataset itself and not on a copy, so that what the
        // user enters lands in the appended row.
        EXPECT_EQ(d->UgyintezokSource->DataSet(), q.get());
        // The roles of the dictionary, by name.
        EXPECT_EQ(Oszlop(d->cbSzerepkorok->SzotarData(), QStringLiteral("nev")),
                  (QStringList{QStringLiteral("Asszisztens"), QStringLiteral("Vezető")}));
        // A role that an account manager has cannot leave the dictionary.
        d->cbSzerepkorok->SzotarData()->Locate(QStringLiteral("kod"), 901);
        // Torolheto does more than return false for a role in use: it also shows the message
        // announced below. For role 902 it returns true, and no box is expected.
        EXPECT_FALSE(d->cbSzerepkorok->Torolheto());
        d->cbSzerepkorok->SzotarData()->Locate(QStringLiteral("kod"), 902);
        EXPECT_TRUE(d->cbSzerepkorok->Torolheto());
        return TModalResult(mrOk);
    });
    script.Expect(QStringLiteral("A tétel használatban van, nem törölhető!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_TRUE(PartnerUgyintezoSzerkesztes(q.get()));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Drops the appended row if it is still pending, so that nothing is left open in the query
    // before the tables are emptied.
    q->Cancel();
    // TearDown does not touch these two tables. The account managers go first because one of them
    // refers to a role in the dictionary.
    Db().Exec(QStringLiteral("delete from partneruser; delete from tervixszotar where kod > 900"));
}

}  // namespace test_crmwindows
