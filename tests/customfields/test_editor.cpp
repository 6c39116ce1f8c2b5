// The run-time editor offscreen, the editor window, the code-list editor
// and the search button, on the test server. A PNG of the editor is saved
// under the build folder (screenshots/egyeni_mezok_editor.png).
#include "cffixture.h"

#include "customfields/crm/crm_exprops_editor.h"
#include "customfields/cxtervixegyenimezobutton.h"
#include "customfields/egyedimezoinit.h"
#include "customfields/frmegyenimezok.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/tervixcds.h"
#include "framework/tervixjogok.h"
#include "platform/core/exceptions.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/editors/editorfactory.h"
#include "platform/editors/editors.h"
#include "ui/frmgetvalue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/egyedimezohooks.h"

namespace test_editor {

using namespace cftest;

namespace {

// The editor of one record in a layout control of its own.
struct TSzerkeszto {
    // Root, table and record key are set before Build_Editor, which creates the controls for that
    // table; Load_Data fills them afterwards and is skipped when nothing was built. "built" is
    // false for a table without categories, as the first test shows for "taska".
    explicit TSzerkeszto(int kod, const QString& tabla = QStringLiteral("partner"))
    {
        host.resize(520, 640);
        editor.Init(host.Root());
        editor.SetSzuloAdat_TipusNev(tabla);
        editor.SetSzuloAdat_Kod(kod);
        editor.SetSzerkeszthetiATorzsadatot(true);
        built = editor.Build_Editor(&host);
        if (built)
            editor.Load_Data();
    }
    // Searches the controls by property key. A miss is reported as a test failure and gives
    // nullptr, which Ctrl does not check: it may only be asked for properties that the editor
    // shows.
    TITVEE_Control* Unit(int prop)
    {
        QList<TITVEE_Control*> list;
        editor.GetAllControlsTo(list);
        for (TITVEE_Control* c : list)
            if (c->PropRec().Kod == prop)
                return c;
        ADD_FAILURE() << "no control for property " << prop;
        return nullptr;
    }
    template <class T>
    T* Ctrl(int prop)
    {
        // qobject_cast gives nullptr when the control is of another class, so a wrong type is
        // reported with its property number here and not as a crash without a hint.
        auto* c = qobject_cast<T*>(Unit(prop)->AssocCtrl());
        EXPECT_NE(c, nullptr) << "property " << prop;
        return c;
    }
    // Declared before the editor, so it is constructed first and destroyed last; the editor works
    // in its layout the whole time.
    TLayoutControl host;
    TTervixEgyeniMezok_Editor editor;
    bool built = false;
};

// Ticks or unticks a line by its shown text, so the tests don't depend on the order of the
// entries. A text that is not in the list changes nothing.
void Pipa(TcxCheckListBox* c, const QString& text, bool value)
{
    for (int i = 0; i < c->Count(); ++i)
        if (c->ItemText(i) == text)
            c->SetChecked(i, value);
}

}  // namespace

class Editor : public CfDb {};

TEST_F(Editor, OnePagePerCategoryAndOneControlClassPerType)
{
    TSzerkeszto sz(1);
    ASSERT_TRUE(sz.built);
    // The categories of partner alone get a page. Category 3, with property 9, belongs to the
    // table nev and must not appear.
    ASSERT_EQ(sz.editor.Pages()->count(), 2);
    EXPECT_EQ(sz.editor.Pages()->tabText(0), QStringLiteral("Általános"));
    EXPECT_EQ(sz.editor.Pages()->tabText(1), QStringLiteral("Kereskedelem"));
    struct {
        int prop;
        const char* cls;
        // The object name is CTR, the property key, its type and its name, joined by underscores.
        // Characters outside the plain letters are written as an underscore and their decimal
        // code: "Törzsvevő" becomes T_246rzsvev_337, with 246 for ö and 337 for ő.
        const char* name;
    } cases[] = {
        {1, "TTVEE_CheckBox", "CTR_1_bool_T_246rzsvev_337"}, {2, "TTVEE_Edit", "CTR_2_str_Megjegyz_233s"},
        {3, "TTVEE_Memo", "CTR_3_memo_Le_237r_225s"},       {4, "TTVEE_Int", "CTR_4_int_Dolgoz_243k"},
        {5, "TTVEE_Double", "CTR_5_double_Hitelkeret"},     {6, "TTVEE_ComboBox", "CTR_6_lista1_R_233gi_243"},
        {7, "TTVEE_CheckListBox", "CTR_7_listamulti_Szolg_225ltat_225sok"},
        {8, "TTVEE_ComboBox", "CTR_8_listaedit1_Forr_225s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        TITVEE_Control* u = sz.Unit(c.prop);
        ASSERT_NE(u, nullptr);
        EXPECT_STREQ(u->AssocCtrl()->metaObject()->className(), c.cls);
        EXPECT_EQ(u->AssocCtrl()->objectName(), QString::fromLatin1(c.name));
        // The header button is enabled for the properties with a choice list, which are 6, 7 and 8
        // in this table, and disabled for the others.
        EXPECT_EQ(u->Group()->HeaderButton(0)->isEnabled(), c.prop >= 6);
    }
    EXPECT_EQ(sz.Unit(2)->Group()->Caption(), QStringLiteral("Megjegyzés:"));
    EXPECT_EQ(sz.Unit(2)->AssocCtrl()->toolTip(), QStringLiteral("Rövid szöveg"));
    EXPECT_EQ(sz.Ctrl<TTVEE_ComboBox>(6)->Items(), (QStringList{QStringLiteral("Észak"), QStringLiteral("Dél")}));

    // The table "taska" has no categories, so there is nothing to build and Build_Editor returns
    // false.
    TSzerkeszto ures(1, QStringLiteral("taska"));
    EXPECT_FALSE(ures.built);
}

// The two registries differ in more than their type names: the custom-field one compares names
// exactly, so "Str" finds nothing, while the CRM one finds "Lista1_R" in mixed case as well.
// Unknown types give nullptr in both.
TEST(EditorFactories, EachFamilyMapsItsTypesToItsControls)
{
    const TEditorFactoryRegistry& egym = EgyeniMezoSzerkesztok();
    const TEditorFactoryRegistry& crm = CRM_Exprops_Editor::CRMSzerkesztok();
    struct {
        const TEditorFactoryRegistry* registry;
        const char* tipus;
        const char* cls;   // nullptr: no control for the type
    } cases[] = {
        {&egym, "str", "TTVEE_Edit"},          {&egym, "memo", "TTVEE_Memo"},
        {&egym, "int", "TTVEE_Int"},           {&egym, "double", "TTVEE_Double"},
        {&egym, "bool", "TTVEE_CheckBox"},     {&egym, "lista1", "TTVEE_ComboBox"},
        {&egym, "listaedit1", "TTVEE_ComboBox"}, {&egym, "listamulti", "TTVEE_CheckListBox"},
        {&egym, "Str", nullptr},               {&egym, "lista2", nullptr},
        {&crm, "str", "TTVEE_Edit"},           {&crm, "memo", "TTVEE_Memo"},
        {&crm, "bool", "TTVEE_CheckBox"},      {&crm, "lista1", "TTVEE_ComboBox"},
        {&crm, "lista1_r", "TTVEE_ComboBox"},  {&crm, "Lista1_R", "TTVEE_ComboBox"},
        {&crm, "lista2", "TTVEE_CheckListBox"}, {&crm, "lista2_r", "TTVEE_CheckListBox"},
        {&crm, "int", nullptr},                {&crm, "double", nullptr},
        {&crm, "listamulti", nullptr},         {&crm, "lista3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.registry == &egym ? "custom field " : "CRM ") + c.tipus);
        const TEditorFactory* f = c.registry->FactoryFor(QString::fromLatin1(c.tipus));
        // Compares presence in both directions: a missing factory is an error where a class is
        // expected, and an unexpected factory is one where none is. After it a null factory is a
        // correct result and ends the case.
        ASSERT_EQ(f != nullptr, c.cls != nullptr);
        if (!f)
            continue;
        // Create hands the widget to the caller; it has no parent here, so the unique_ptr has to
        // delete it.
        std::unique_ptr<QWidget> w(f->Create());
        EXPECT_STREQ(w->metaObject()->className(), c.cls);
        // HasEntries must be true for exactly the two list controls, since a caller can tell from
        // it whether the control needs SetEntries.
        EXPECT_EQ(f->HasEntries(), qobject_cast<TTVEE_ComboBox*>(w.get()) || qobject_cast<TTVEE_CheckListBox*>(w.get()));
        // A new control holds no value. For the yes/no and number controls this means empty, and
        // not "no" or 0.
        EXPECT_TRUE(f->Value(w.get()).IsEmpty());
    }
    // Only the custom-field list of type listaedit1 can be typed into.
    auto stilus = [](const TEditorFactoryRegistry& r, const char* t) {
        // The static_cast below is valid only for types that the table above maps to the combo
        // box; the lambda must not be called with others.
        std::unique_ptr<QWidget> w(r.FactoryFor(QString::fromLatin1(t))->Create());
        return static_cast<TTVEE_ComboBox*>(w.get())->DropDownListStyle();
    };
    EXPECT_EQ(stilus(egym, "lista1"), lsFixedList);
    EXPECT_EQ(stilus(egym, "listaedit1"), lsEditList);
    EXPECT_EQ(stilus(crm, "lista1_r"), lsFixedList);

    // A name registered again keeps its place and serves with the new factory.
    TEditorFactoryRegistry r;
    // Both factories serve type "x". The lookup takes the one registered first, so "a" wins over
    // "b" as long as it serves "x".
    r.Register(QStringLiteral("a"), TVEE_SzovegGyar(QStringList{QStringLiteral("x")}));
    r.Register(QStringLiteral("b"), TVEE_MemoGyar(QStringList{QStringLiteral("x"), QStringLiteral("y")}, true));
    EXPECT_EQ(r.FactoryFor(QStringLiteral("x")), r.Factory(QStringLiteral("a")));
    // The second registration replaces the factory but not the place of "a". It now serves only
    // "z", so "x" falls through to "b", and the name list is still a, b.
    r.Register(QStringLiteral("a"), TVEE_EgeszGyar(QStringList{QStringLiteral("z")}));
    EXPECT_EQ(r.Names(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(r.FactoryFor(QStringLiteral("x")), r.Factory(QStringLiteral("b")));
    EXPECT_EQ(r.FactoryFor(QStringLiteral("z")), r.Factory(QStringLiteral("a")));
    EXPECT_EQ(r.Factory(QStringLiteral("c")), nullptr);
}

TEST(EditorFactories, ValuesAndTextsRoundTripThroughTheControls)
{
    const TEditorFactoryRegistry& egym = EgyeniMezoSzerkesztok();
    auto* egesz = egym.FactoryFor(QStringLiteral("int"));
    std::unique_ptr<QWidget> w(egesz->Create());
    egesz->SetValue(w.get(), TEditorValue{QVariant(qint64(1234567)), {}});
    EXPECT_EQ(egesz->Value(w.get()).Scalar, QVariant(qint64(1234567)));
    // An empty value clears the number control; reading it back has to give empty again and not 0,
    // or "no value" would be stored as a number.
    egesz->SetValue(w.get(), TEditorValue());
    EXPECT_TRUE(egesz->Value(w.get()).IsEmpty());

    // The yes/no control as text: "igen"/"nem", written back by the first letter.
    auto* igen = egym.FactoryFor(QStringLiteral("bool"));
    w.reset(igen->Create());
    EXPECT_EQ(igen->Text(w.get()), QString());
    // The text is judged by its first letter regardless of case: "Nem" gives false, and the text
    // read back is the lower-case "nem".
    igen->SetText(w.get(), QStringLiteral("Nem"));
    EXPECT_EQ(igen->Value(w.get()).Scalar, QVariant(false));
    EXPECT_EQ(igen->Text(w.get()), QStringLiteral("nem"));
    igen->SetText(w.get(), QStringLiteral("igen"));
    EXPECT_EQ(igen->Value(w.get()).Scalar, QVariant(true));
    // The empty text takes the control back to "no answer", the third state next to yes and no.
    igen->SetText(w.get(), QString());
    EXPECT_TRUE(igen->Value(w.get()).IsEmpty());

    // A check list ticks by key; a key no longer in the list ticks nothing.
    auto* tobb = egym.FactoryFor(QStringLiteral("listamulti"));
    w.reset(tobb->Create());
    tobb->SetEntries(w.get(), {{QStringLiteral("Ofszet"), 3}, {QStringLiteral("Digitális"), 4}, {QStringLiteral("Szita"), 7}});
    // Only the keys matter when a value is set; the names are left empty. Key 99 is skipped, and
    // reading back gives the entries in list order with their names: 3 before 7, although 7 was
    // given first.
    tobb->SetValue(w.get(), TEditorValue{QVariant(), {{QString(), 7}, {QString(), 99}, {QString(), 3}}});
    EXPECT_EQ(tobb->Value(w.get()).Entries,
              (QList<TEditorEntry>{{QStringLiteral("Ofszet"), 3}, {QStringLiteral("Szita"), 7}}));
    EXPECT_EQ(tobb->Text(w.get()), QStringLiteral("Ofszet\nSzita"));
    // The text of a check list can be read but not written, so the ticks for 3 and 7 must be
    // unchanged after this.
    tobb->SetText(w.get(), QStringLiteral("ignored"));
    EXPECT_EQ(tobb->Value(w.get()).Keys(), (QList<int>{3, 7}));

    // A fixed list keeps the shown entry across a reload of its entries.
    auto* lista = egym.FactoryFor(QStringLiteral("lista1"));
    w.reset(lista->Create());
    lista->SetEntries(w.get(), {{QStringLiteral("Észak"), 1}, {QStringLiteral("Dél"), 2}});
    lista->SetValue(w.get(), TEditorValue{QVariant(), {{QString(), 2}}});
    // The chosen key 2 is in the new entries too and stays chosen, here again at index 1. Key 1 is
    // gone from the reloaded list, so setting it afterwards leaves the control empty.
    lista->SetEntries(w.get(), {{QStringLiteral("Kelet"), 5}, {QStringLiteral("Dél"), 2}});
    EXPECT_EQ(lista->Value(w.get()).Entries, (QList<TEditorEntry>{{QStringLiteral("Dél"), 2}}));
    lista->SetValue(w.get(), TEditorValue{QVariant(), {{QString(), 1}}});
    EXPECT_TRUE(lista->Value(w.get()).IsEmpty());
}

TEST_F(Editor, ValuesSavedAndReloadedPerType)
{
    {
        // The block ends the life of this editor before the next one is made, so what the second
        // editor shows can only come from the database.
        TSzerkeszto sz(2);
        ASSERT_TRUE(sz.built);
        Pipa(sz.Ctrl<TTVEE_CheckBox>(1), QStringLiteral("Nem"), true);
        // The blanks around the text are cut off on the way to the database, which stores
        // "fontos".
        sz.Ctrl<TTVEE_Edit>(2)->SetText(QStringLiteral("  fontos  "));
        sz.Ctrl<TTVEE_Memo>(3)->SetText(QStringLiteral("első sor\nmásodik sor"));
        // The control takes a double, but the property is an integer and 1234.0 is stored as 1234.
        sz.Ctrl<TTVEE_Int>(4)->SetEditValue(1234.0);
        // 2.125 has an exact binary form, so the reloaded value can be compared with plain
        // equality.
        sz.Ctrl<TTVEE_Double>(5)->SetEditValue(2.125);
        // Index 1 is "Dél", whose key is 2. The key is stored, not the position.
        sz.Ctrl<TTVEE_ComboBox>(6)->SetItemIndex(1);
        Pipa(sz.Ctrl<TTVEE_CheckListBox>(7), QStringLiteral("Szita"), true);
        Pipa(sz.Ctrl<TTVEE_CheckListBox>(7), QStringLiteral("Ofszet"), true);
        // A text outside the entries can be typed into this list; it is stored as text in
        // ertek_str, since it has no key.
        sz.Ctrl<TTVEE_ComboBox>(8)->SetEditingText(QStringLiteral("Kiállítás"));
        ASSERT_TRUE(sz.editor.Save_Data());
    }
    EXPECT_EQ(Ertekek(2, 1, QStringLiteral("ertek_bool")), QStringList{QStringLiteral("false")});
    EXPECT_EQ(Ertekek(2, 2, QStringLiteral("ertek_str")), QStringList{QStringLiteral("fontos")});
    EXPECT_EQ(Ertekek(2, 4, QStringLiteral("ertek_int")), QStringList{QStringLiteral("1234")});
    EXPECT_EQ(Ertekek(2, 6, QStringLiteral("ertek_lookup")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Ertekek(2, 7, QStringLiteral("ertek_lookup")), (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_EQ(Ertekek(2, 8, QStringLiteral("ertek_str")), QStringList{QStringLiteral("Kiállítás")});

    TSzerkeszto sz(2);
    auto* cb = sz.Ctrl<TTVEE_CheckBox>(1);
    EXPECT_TRUE(cb->Choosen());
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(sz.Ctrl<TTVEE_Edit>(2)->Text(), QStringLiteral("fontos"));
    EXPECT_EQ(sz.Ctrl<TTVEE_Memo>(3)->Text(), QStringLiteral("első sor\nmásodik sor"));
    EXPECT_EQ(sz.Ctrl<TTVEE_Int>(4)->EditValue().toDouble(), 1234.0);
    EXPECT_EQ(sz.Ctrl<TTVEE_Double>(5)->EditValue().toDouble(), 2.125);
    EXPECT_EQ(sz.Ctrl<TTVEE_ComboBox>(6)->Text(), QStringLiteral("Dél"));
    EXPECT_EQ(sz.Ctrl<TTVEE_CheckListBox>(7)->CheckedObjects(), (QList<qint64>{3, 7}));
    EXPECT_EQ(sz.Ctrl<TTVEE_ComboBox>(8)->Text(), QStringLiteral("Kiállítás"));
    // The other record has nothing.
    TSzerkeszto masik(3);
    EXPECT_FALSE(masik.Ctrl<TTVEE_CheckBox>(1)->Choosen());
    EXPECT_TRUE(masik.Ctrl<TTVEE_CheckListBox>(7)->CheckedObjects().isEmpty());
}

TEST_F(Editor, YesNoBoxKeepsExactlyOneTickOnceChosen)
{
    TSzerkeszto sz(1);
    auto* c = sz.Ctrl<TTVEE_CheckBox>(1);
    EXPECT_FALSE(c->Choosen());
    c->SetChecked(1, true);   // "Nem" by the user
    EXPECT_TRUE(c->Choosen());
    EXPECT_FALSE(c->Checked());
    // Once there is an answer, unticking one line ticks the other, so the user cannot get back to
    // "no answer" this way; SetChoosen(false) does that.
    c->SetChecked(1, false);  // unticking it ticks "Igen"
    EXPECT_TRUE(c->Checked());
    // The class has a Checked() without arguments that hides the indexed one of its base class, so
    // the base has to be named to read a single line.
    EXPECT_TRUE(c->TcxCheckListBox::Checked(0));
    EXPECT_FALSE(c->TcxCheckListBox::Checked(1));
    c->SetChoosen(false);
    EXPECT_FALSE(c->Choosen());
}

TEST_F(Editor, MandatoryAndMixedStateRefusalsWriteNothing)
{
    Db().Exec(QStringLiteral("update egym_tulajdonsag set kotelezo = true where kod = 2"));
    Ertek(1, 4, QStringLiteral("ertek_int"), QStringLiteral("5"));
    {
        TSzerkeszto sz(1);
        EXPECT_EQ(sz.Unit(2)->Group()->Caption(), QStringLiteral("*Megjegyzés:"));
        // A valid change next to the missing mandatory value. The refusal covers the whole record,
        // so the stored 5 must survive both attempts below.
        sz.Ctrl<TTVEE_Int>(4)->SetEditValue(6.0);
        // The script holds the expected dialogs and the answers to give. Ok() is asked after the
        // action, to learn whether they appeared as expected.
        TDialogScript script;
        script.Expect(QStringLiteral("Egy kötelező mező (\"Megjegyzés\") nincs kitöltve!"), QStringLiteral("OK"),
                      TDialogScript::Exact);
        EXPECT_FALSE(sz.editor.Save_Data());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();

        sz.Ctrl<TTVEE_Edit>(2)->SetText(QStringLiteral("kitöltve"));
        // Mentes_Valtas takes this property out of the save and hides its control. A mandatory
        // property left out while others are saved is refused with an exception, not with a dialog
        // and a false result like the empty one above.
        sz.Unit(2)->Mentes_Valtas();   // mandatory dropped, others kept
        EXPECT_FALSE(sz.Unit(2)->ControlItem()->Visible());
        try {
            sz.editor.Save_Data();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A kötelező mezők egyike kitöltetlen/nem kerül mentésre, míg más mezők igen!"));
        }
    }
    Db().Exec(QStringLiteral("update egym_tulajdonsag set kotelezo = false where kod = 2"));
    EXPECT_EQ(Ertekek(1, 4, QStringLiteral("ertek_int")), QStringList{QStringLiteral("5")});
    // The row inserted at the start is the only one, so the text typed into property 2 was never
    // written.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from egym_adat")), QStringLiteral("1"));
}

TEST_F(Editor, FailureInTheMiddleOfTheRecordSaveLeavesEveryOldValue)
{
    Ertek(1, 2, QStringLiteral("ertek_str"), QStringLiteral("'régi'"));
    Ertek(1, 4, QStringLiteral("ertek_int"), QStringLiteral("5"));
    TSzerkeszto sz(1);
    sz.Ctrl<TTVEE_Edit>(2)->SetText(QStringLiteral("új"));   // saved before the failing one
    // The trigger refuses 666. All properties of a record are saved in one transaction, so the
    // write of property 2 that already succeeded has to be undone with it.
    sz.Ctrl<TTVEE_Int>(4)->SetEditValue(666.0);
    EXPECT_THROW(sz.editor.Save_Data(), Exception);
    EXPECT_EQ(Ertekek(1, 2, QStringLiteral("ertek_str")), QStringList{QStringLiteral("régi")});
    EXPECT_EQ(Ertekek(1, 4, QStringLiteral("ertek_int")), QStringList{QStringLiteral("5")});
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
}

TEST_F(Editor, PngOfACategoryWithSeveralTypes)
{
    Ertek(1, 2, QStringLiteral("ertek_str"), QStringLiteral("'Mintaszöveg'"));
    Ertek(1, 1, QStringLiteral("ertek_bool"), QStringLiteral("true"));
    TSzerkeszto sz(1);
    sz.host.show();
    // The window has to be laid out before it is grabbed; show() alone leaves that to the event
    // loop.
    QApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/egyeni_mezok_editor.png");
    QDir().mkpath(QFileInfo(path).path());
    // A picture from an earlier run would satisfy the size check even if nothing were saved now.
    QFile::remove(path);
    EXPECT_TRUE(sz.host.grab().save(path));
    EXPECT_TRUE(QFileInfo(path).size() > 1000);
}

// --- Editor window ---------------------------------------------------------------------------------

TEST_F(Editor, DeleteAllWithOkRemovesEveryValueOfTheRecord)
{
    Ertek(1, 2, QStringLiteral("ertek_str"), QStringLiteral("'a'"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    Ertek(2, 2, QStringLiteral("ertek_str"), QStringLiteral("'marad'"));
    // Property 8 is mandatory and has no value for record 1. Deleting everything must still go
    // through, although an ordinary save would be refused in this state.
    Db().Exec(QStringLiteral("update egym_tulajdonsag set kotelezo = true where kod = 8"));
    TDialogScript script;
    // The handler runs once the window is open and plays the user. The confirmation queued after
    // it appears while b_del->click() is still running, so the dialogs have to be queued in the
    // order in which they open.
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Editor"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Editor*>(f);
        EXPECT_EQ(w->Caption(), QStringLiteral("Alfa Nyomda"));
        EXPECT_FALSE(w->b_del->isHidden());
        w->b_del->click();
        w->bbtn_save->click();
        return w->ModalResult();
    });
    script.Expect(QStringLiteral("az összes tulajdonságot ehhez a tételhez?"), QStringLiteral("Igen"));
    EXPECT_TRUE(frmEgyeniMezok::EgyeniMezokSzerkesztoLetrehozasa(QStringLiteral("partner"), 1, QStringLiteral("Alfa Nyomda"), false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    Db().Exec(QStringLiteral("update egym_tulajdonsag set kotelezo = false where kod = 8"));
    // Record 2 keeps its value: the deletion is bound to the record and not just to the property.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kapcsolt_kod || ' ' || ertek_str from egym_adat")),
              QStringList{QStringLiteral("2 marad")});
}

TEST_F(Editor, WindowOfATableWithoutCategoriesOffersNoSave)
{
    // The rights are a global list, so whatever other tests put there has to go before the button
    // that depends on a right is checked.
    TervixJogok::FelhasznaloJogai().clear();
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_Editor"), [](TForm* f) {
        auto* w = static_cast<Tfrm_EgyeniMezok_Editor*>(f);
        EXPECT_TRUE(w->bbtn_save->isHidden());
        EXPECT_TRUE(w->b_del->isHidden());
        EXPECT_FALSE(w->BitBtn1->isEnabled());   // no right 2
        w->bbtn_cancel->click();
        return w->ModalResult();
    });
    EXPECT_FALSE(frmEgyeniMezok::EgyeniMezokSzerkesztoLetrehozasa(QStringLiteral("taska"), 1, QStringLiteral("T1"), false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// --- Code list -------------------------------------------------------------------------------------

class CodeList : public CfDb {
protected:
    // Setting sorrend to the key gives every test the same start, the order 3, 4, 5, 7. The rights
    // are emptied as well, so a test that needs one adds it itself.
    void SetUp() override
    {
        EgyediMezoInit::Initialization();
        TervixJogok::FelhasznaloJogai().clear();
        Db().Exec(QStringLiteral("update egym_kodnev set sorrend = kod where prop_kod = 7"));
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }
    // Runs the window of property 7 with the entry kod focused.
    void Ablak(int kod, const std::function<void(Tfrm_EgyeniMezok_KodNev*)>& answer, TDialogScript& script)
    {
        script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_KodNev"), [answer, kod](TForm* f) {
            auto* w = static_cast<Tfrm_EgyeniMezok_KodNev*>(f);
            EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), kod));
            answer(w);
            return TModalResult(mrClose);
        });
    }
    static TTVEPropLeiro Leiro7()
    {
        TTVEPropLeiro l;
        TulajdonsagLeiroBetoltese(7, true, l);
        return l;
    }
    // Entries with the same sorrend are ordered by name, so the result is fixed even when the
    // order numbers are equal.
    static QStringList Sorrend()
    {
        return Db().QueryRows(QStringLiteral("select kod from egym_kodnev where prop_kod = 7 order by sorrend, nev"));
    }
};

TEST_F(CodeList, EntryInUseCannotBeDeleted)
{
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    TDialogScript script;
    Ablak(4, [](Tfrm_EgyeniMezok_KodNev* w) {
        EXPECT_EQ(w->Caption(), QStringLiteral("A \"Szolgáltatások\" tulajdonság listájának szerkesztése"));
        // The handler calls the method directly while entry 4 is focused. Record 1 uses that
        // entry, so a message takes the place of the deletion, and KodNevSzerkesztes returns false
        // because nothing was changed.
        w->b_torolClick();
    }, script);
    script.Expect(QStringLiteral("Ez az érték használatban van, nem törölhető!"), QStringLiteral("OK"));
    EXPECT_FALSE(KodNevSzerkesztes(Leiro7(), true));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from egym_kodnev where kod = 4")), QStringLiteral("1"));
}

TEST_F(CodeList, MovesAndMovesPastEitherEnd)
{
    struct {
        const char* name;
        int kod;
        // Direction and distance in one number: -1 and 1 move by one place up or down, -2 and 2 go
        // to the front or the end.
        int irany;
        QStringList order;
    } cases[] = {
        {"first up does nothing", 3, -1, {"3", "4", "5", "7"}},
        {"first to the front does nothing", 3, -2, {"3", "4", "5", "7"}},
        {"last down does nothing", 7, 1, {"3", "4", "5", "7"}},
        {"one down", 4, 1, {"3", "5", "4", "7"}},
        {"to the end", 3, 2, {"4", "5", "7", "3"}},
        {"to the front", 5, -2, {"5", "3", "4", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Exec(QStringLiteral("update egym_kodnev set sorrend = kod where prop_kod = 7"));
        // xmin is the PostgreSQL transaction number that wrote a row version. It changes with
        // every update, even one that writes the same values, so equal strings prove that no entry
        // was written. It is read after the reset above, which is itself an update.
        const QString elotte = Db().QueryValue(QStringLiteral("select string_agg(xmin::text, ',' order by kod) from egym_kodnev where prop_kod = 7"));
        TDialogScript script;
        Ablak(c.kod, [&](Tfrm_EgyeniMezok_KodNev* w) {
            w->Mozgatas(c.irany);
            // The moved entry must still be the current one after the list is reordered, so that a
            // further move acts on the same entry.
            EXPECT_EQ(w->ql->FieldByName(QStringLiteral("kod"))->AsInteger(), c.kod);
        }, script);
        KodNevSzerkesztes(Leiro7(), false);
        EXPECT_EQ(Sorrend(), c.order);
        if (c.order == QStringList{"3", "4", "5", "7"}) {   // nothing was written
            EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(xmin::text, ',' order by kod) from egym_kodnev where prop_kod = 7")),
                      elotte);
        }
    }
}

TEST_F(CodeList, ReplacementInOneTransactionLogsItsCounts)
{
    // Right 1868 is the one the replacement asks for; without it the click ends in a refusal, as
    // ReplacementWithoutRightOrTargetDoesNothing shows.
    TervixJogok::FelhasznaloJogai() << 1868;
    // Replacing 3 by 4 meets three situations: record 1 holds both, so its 3 is deleted to avoid a
    // double 4; record 2 holds only 3, which is changed to 4; record 3 holds neither and stays at
    // 5. Each count in the log is therefore 1.
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("4"));   // holds both
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(3, 7, QStringLiteral("ertek_lookup"), QStringLiteral("5"));
    Db().Exec(QStringLiteral("delete from altalanos_db_naplo"));
    TDialogScript script;
    Ablak(3, [](Tfrm_EgyeniMezok_KodNev* w) {
        w->luc_csere_erre->SetEditValue(4);
        w->b_csereClick();
    }, script);
    script.Expect(QStringLiteral("Ön szeretné lecserélni az adatsorokban ezt az értéket:\n  - Ofszet\nerre az értékre:\n  - Digitális\n"),
                  QStringLiteral("Igen"));
    // The replacement is confirmed twice. The first text is matched in part, this second one in
    // full, and nothing is changed before both are answered with yes.
    script.Expect(QStringLiteral("Kérem, hogy erősítse meg, hogy elvégzi a cserét:\nErről:\n  - Ofszet\nerre az értékre:\n"
                                 "  - Digitális\n\nTényleg ezt szeretné?"),
                  QStringLiteral("Igen"), TDialogScript::Exact);
    KodNevSzerkesztes(Leiro7(), true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kapcsolt_kod || ':' || ertek_lookup from egym_adat order by kapcsolt_kod, kod")),
              (QStringList{QStringLiteral("1:4"), QStringLiteral("2:4"), QStringLiteral("3:5")}));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kategoria || '|' || azonosito || '|' || naplo from altalanos_db_naplo")),
              QStringList{QStringLiteral("EGYM_KODNEV_CSERE|3|Kód/név csere.\nErről: 3 - Ofszet\nErre: 4 - Digitális\n"
                                         "Rekordok száma, ahol régi és új változat is szerepel: 1\n"
                                         "Eltávolított régi rekordok száma: 1\nMódosított (átnevezett) rekordok száma: 1")});
    // A temporary table normally lives until its session ends, and this connection stays open, so
    // a replacement has to drop the ones it makes.
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from pg_class where relname ilike 'tmp_%' and relpersistence = 't'")).toInt(), 0);
}

TEST_F(CodeList, FailedReplacementRollsEverythingBack)
{
    TervixJogok::FelhasznaloJogai() << 1868;
    // The target must be an entry of the code list to be chosen in the window.
    Db().Exec(QStringLiteral("insert into egym_kodnev (kod, nev, prop_kod, sorrend) values (666, 'Hibás', 7, 9)"));
    // For this test the trigger function also raises when a row is updated to lookup 666. Inserts
    // of 666 still pass, which the second row of record 1 needs. Replacing the function is enough,
    // as the trigger calls it by reference.
    Db().Exec(QStringLiteral("create or replace function teszt_egym_hiba() returns trigger language plpgsql as $$ begin "
                             "if NEW.ertek_int = 666 or (TG_OP = 'UPDATE' and NEW.ertek_lookup = 666) then "
                             "raise exception 'teszt hiba'; end if; return NEW; end $$"));
    // Record 1 holds both values and would lose its 3, while record 2 would be changed to 666 and
    // fails. Finding 1:3 afterwards shows that the failed change leaves no half of the replacement
    // behind.
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("666"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Db().Exec(QStringLiteral("delete from altalanos_db_naplo"));
    TDialogScript script;
    Ablak(3, [](Tfrm_EgyeniMezok_KodNev* w) {
        w->luc_csere_erre->SetEditValue(666);
        w->b_csereClick();
    }, script);
    script.Expect(QStringLiteral("Ön szeretné lecserélni"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("Tényleg ezt szeretné?"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("Hiba a csere során: \n"), QStringLiteral("OK"));
    KodNevSzerkesztes(Leiro7(), true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Puts the function back to refusing only the integer 666, on which the other failure tests
    // rely.
    Db().Exec(QStringLiteral("create or replace function teszt_egym_hiba() returns trigger language plpgsql as $$ begin "
                             "if NEW.ertek_int = 666 then raise exception 'teszt hiba'; end if; return NEW; end $$"));
    Db().Exec(QStringLiteral("delete from egym_kodnev where kod = 666"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kapcsolt_kod || ':' || ertek_lookup from egym_adat order by kod")),
              (QStringList{QStringLiteral("1:3"), QStringLiteral("1:666"), QStringLiteral("2:3")}));
    // The log entry belongs to the replacement as well: when that fails, no entry may claim that
    // it took place.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from altalanos_db_naplo")), QStringLiteral("0"));
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
}

TEST_F(CodeList, ReplacementWithoutRightOrTargetDoesNothing)
{
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    TDialogScript script;
    Ablak(3, [](Tfrm_EgyeniMezok_KodNev* w) {
        w->luc_csere_erre->SetEditValue(4);
        w->b_csereClick();   // no right 1868
        // The right is granted while the window is open and takes effect at once, so the second
        // click gets past that check and meets only the one on the target.
        TervixJogok::FelhasznaloJogai() << 1868;
        w->luc_csere_erre->SetEditValue(3);
        w->b_csereClick();   // the source itself: nothing shown
    }, script);
    script.Expect(QStringLiteral("Önnek nincs joga a csere funkcióhoz!"), QStringLiteral("OK"));
    KodNevSzerkesztes(Leiro7(), true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Ertekek(1, 7, QStringLiteral("ertek_lookup")), QStringList{QStringLiteral("3")});
}

TEST_F(CodeList, NewEntriesTakeTheNextOrderAndRenameKeepsTheKey)
{
    // Property 21 starts with an empty code list; a type outside the list
    // types has its order reset to 0 after every new entry and rename.
    struct Eset {
        const char* nev;
        const char* tipus;
        QStringList utana;   // nev|sorrend in key order
    };
    const Eset esetek[] = {
        {"list type", "lista1", {"Gamma|1", "Béta|2"}},
        {"non-list type", "str", {"Gamma|0", "Béta|0"}},
    };
    // Makes a handler that types a name and accepts the dialog. The text is captured by copy,
    // since the parameter is gone by the time the dialog opens.
    auto nev = [](const QString& n) {
        return [n](TForm* f) {
            static_cast<Tfrm_GetValue*>(f)->e_str->SetText(n);
            return TModalResult(mrOk);
        };
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // A fresh property with key 21 and no entries, so the numbering starts from nothing. Only
        // its type differs between the two cases.
        Db().Exec(QStringLiteral("insert into egym_tulajdonsag (kod, nev, tipus, kateg_kod, sorrend) values (21, 'Új', '%1', 2, 9)")
                      .arg(QString::fromLatin1(e.tipus)));
        TTVEPropLeiro l;
        TulajdonsagLeiroBetoltese(21, true, l);
        int alfa = -1;
        TDialogScript script;
        // Capturing by reference is fine here because KodNevSzerkesztes opens the window below,
        // while alfa and script are still in scope.
        script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok_KodNev"), [&](TForm* f) {
            auto* w = static_cast<Tfrm_EgyeniMezok_KodNev*>(f);
            w->b_ujClick();
            // A new entry becomes the current one, so its key can be read here; the rename and the
            // check at the end both need it.
            alfa = w->ql->FieldByName(QStringLiteral("kod"))->AsInteger();
            w->b_ujClick();
            EXPECT_EQ(w->ql->RecordCount(), 2);
            EXPECT_TRUE(w->ql->Locate(QStringLiteral("kod"), alfa));
            w->b_modClick();
            EXPECT_EQ(w->ql->FieldByName(QStringLiteral("kod"))->AsInteger(), alfa);
            EXPECT_EQ(w->ql->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Gamma"));
            return TModalResult(mrClose);
        });
        // These answers are used up in this order while the handler above runs: two names for the
        // new entries, then the confirmation and the name dialog of the rename.
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), nev(QStringLiteral("Alfa")));
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), nev(QStringLiteral("Béta")));
        script.Expect(QStringLiteral("Ön módosítja egy tétel értékét. Így az összes hivatkozás módosul. Valóban ezt akarja?"),
                      QStringLiteral("Igen"), TDialogScript::Exact);
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
            auto* g = static_cast<Tfrm_GetValue*>(f);
            EXPECT_EQ(g->e_str->Text(), QStringLiteral("Alfa"));   // the current name to start from
            g->e_str->SetText(QStringLiteral("Gamma"));
            return TModalResult(mrOk);
        });
        EXPECT_TRUE(KodNevSzerkesztes(l, false));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // For the list type Alfa gets 1 and Béta 2, and the rename to Gamma leaves the 1 in place.
        // For "str" both numbers end at 0.
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev || '|' || sorrend from egym_kodnev where prop_kod = 21 order by kod")),
                  e.utana);
        // The rename changes the text in the same row. A new key would cut the stored values off
        // from their entry, because they refer to it by key.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select kod from egym_kodnev where nev = 'Gamma'")), QString::number(alfa));
        // The entries go before their property, and both must be gone before the next case inserts
        // key 21 again.
        Db().Exec(QStringLiteral("delete from egym_kodnev where prop_kod = 21; delete from egym_tulajdonsag where kod = 21"));
    }
}

// --- Search button -----------------------------------------------------------------------------------

namespace {

// A collector that puts the keys 1..N into a table of its own.
class TTesztGyujto : public TForm, public IEgyeniMezoGyujto {
public:
    int Darab = 0;
    QString Tabla;
    void SetKapcsoltTabla(const QString& aTabla) override { Tabla = aTabla; }
    // Stands in for the collecting window: instead of asking the user it fills the table with 1 to
    // Darab and returns true, as after an accepted choice. The table is dropped first because it
    // is an ordinary one and may be left from an earlier run.
    bool Megjelenites() override
    {
        GlobalPgConnection->ExecSQL(QStringLiteral("drop table if exists teszt_gyujto"));
        GlobalPgConnection->ExecSQL(QStringLiteral("create table teszt_gyujto (kapcsolt_kod integer)"));
        GlobalPgConnection->ExecSQL(QStringLiteral("insert into teszt_gyujto select generate_series(1, $1)"), {Darab});
        return true;
    }
    QString GyujtoTablaNev() override { return QStringLiteral("teszt_gyujto"); }
    // The list is emptied first, so a list that is used again does not keep old keys. The keys
    // match those that Megjelenites puts into the table.
    void Azonositok(QStringList& aLista) override
    {
        aLista.clear();
        for (int i = 1; i <= Darab; ++i)
            aLista << QString::number(i);
    }
};

}  // namespace

class SearchButton : public CfDb {
protected:
    // The factory set by a test captures its local variables by reference, so it must not stay in
    // the global hook after the test ends. The test without a collector also needs the empty hook.
    void TearDown() override { EgyediMezoHooks.EgyeniMezoGyujtoGyarto = nullptr; }
};

TEST_F(SearchButton, ConditionAndCaptionFollowTheCollectionAndTheFilterState)
{
    int darab = 1234;
    EgyediMezoHooks.EgyeniMezoGyujtoGyarto = [&](TcxTervixEgyeniMezoButton*) {
        auto* g = new TTesztGyujto();
        g->Darab = darab;
        return g;
    };
    TcxTervixEgyeniMezoButton b;
    b.SetKapcsolt_Tabla(QStringLiteral("partner"));
    QString sql;
    // The button can be active before anything was collected. The brackets in the caption show
    // that state, but there is no condition yet: the call returns false and the text stays empty.
    b.LegyenAktiv(true);
    EXPECT_FALSE(b.SQLFeltetel_Generalas_Alap(QStringLiteral("partner.code"), sql));   // no collection yet
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_EQ(b.text(), QStringLiteral("<Egyéni mezők>"));
    b.LegyenAktiv(false);
    EXPECT_EQ(b.text(), QStringLiteral("Egyéni mezők"));

    // One click makes the collector, lets it collect and switches the button to active, which the
    // caption shows together with the number of keys, grouped in thousands.
    b.click();
    EXPECT_TRUE(b.Aktiv());
    EXPECT_EQ(b.text(), QStringLiteral("<Egyéni mezők (tételszám: 1 234 db)>"));
    EXPECT_EQ(b.toolTip(), b.text());
    ASSERT_TRUE(b.SQLFeltetel_Generalas_Alap(QStringLiteral("partner.code"), sql));
    EXPECT_EQ(sql, QStringLiteral(" and partner.code in (select kapcsolt_kod from \"teszt_gyujto\")"));
    // The condition starts with " and ", so it can only follow an existing where clause; "1=1"
    // serves as one. Keys 1 to 1234 cover all three partners.
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from partner where 1=1") + sql).toInt(), 3);

    b.OnPopupClick(b.PM_Inaktiv());   // either item switches to the other state
    EXPECT_FALSE(b.Aktiv());
    EXPECT_EQ(b.text(), QStringLiteral("Egyéni mezők"));
    // sql still holds the condition from above. An inactive button has to clear it, or the caller
    // would go on filtering with the old text.
    EXPECT_FALSE(b.SQLFeltetel_Generalas_Alap(QStringLiteral("partner.code"), sql));
    EXPECT_TRUE(sql.isEmpty());
    b.PM_Inaktiv()->trigger();
    EXPECT_TRUE(b.Aktiv());

    // An active button with an empty key table raises an error instead of returning a condition
    // that matches no row, so the user learns why nothing would be found.
    GlobalPgConnection->ExecSQL(QStringLiteral("delete from teszt_gyujto"));
    try {
        b.SQLFeltetel_Generalas_Alap(QStringLiteral("partner.code"), sql);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Az egyéni mező szűrés nem ad eredményt, így a lekérdezés sem fog!"));
    }
}

TEST_F(SearchButton, ClickWithoutCollectorRaises)
{
    TcxTervixEgyeniMezoButton b;
    b.SetKapcsolt_Tabla(QStringLiteral("partner"));
    try {
        // Click is called directly, without going through Qt's signals, so the exception reaches
        // the catch below.
        b.Click();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Az \"egyéni mezők\" segédosztály létrehozás nem lett inicializálva, vagy "
                                              "hibás a gyártott példány!"));
    }
    QString sql;
    // The failed click leaves no half-made collection: asking for the condition gives false and
    // not another error.
    EXPECT_FALSE(b.SQLFeltetel_Generalas_Alap(QStringLiteral("partner.code"), sql));
}

// --- Frame and dialog ----------------------------------------------------------------------------------

TEST_F(Editor, DialogShowsTheRecordsValuesUnderItsName)
{
    Ertek(1, 2, QStringLiteral("ertek_str"), QStringLiteral("'látható'"));
    // Both modes show the same data; only the button for changing it depends on the flag.
    for (const bool szerkesztheto : {false, true}) {
        SCOPED_TRACE(szerkesztheto);
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_EgyeniMezok"), [&](TForm* f) {
            auto* w = static_cast<Tfrm_EgyeniMezok*>(f);
            EXPECT_EQ(w->Caption(), QStringLiteral("Egyéni mezők - Alfa Nyomda"));
            EXPECT_FALSE(w->b_bezar->isHidden());
            EXPECT_EQ(w->b_modositas->isHidden(), !szerkesztheto);
            // Only properties with a stored value are listed, so the record shows one row although
            // its table has eight properties.
            EXPECT_EQ(w->c_egyeni_mezok->RecordCount(), 1);
            EXPECT_EQ(w->c_egyeni_mezok->FieldByName(QStringLiteral("ertek"))->AsString(), QStringLiteral("látható"));
            w->b_bezar->click();
            return w->ModalResult();
        });
        frmEgyeniMezok::EgyeniMezokDialogus(QStringLiteral("partner"), 1, QStringLiteral("Alfa Nyomda"), szerkesztheto);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

}  // namespace test_editor
