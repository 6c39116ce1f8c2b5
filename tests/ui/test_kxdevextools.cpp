// The grid and list helpers: keeping a view's place across deletes on a
// real query, column routines, styles by colour, check lists and combos,
// the tree-list search with its pause, and the spreadsheet export of a data
// set read back by openpyxl.
#include "framework/tervixcommontools.h"
#include "hooks/uihooks.h"
#include "framework/tervixutils.h"
#include "ui/kxdebugtools.h"
#include "ui/kxdevextools.h"

#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/editors/editors.h"
#include "platform/gui/barmanager.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/support/childtest.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test_kxdevextools {

namespace {

// Gives each test a query over a fresh fifty-row server table, shown in a visible grid through a
// data source. The tests delete rows on the server, reopen the query and then look at which record
// the view has focused.
class KxDevexTools : public tvxtest::DbSuite {
protected:
    void SetUp() override
    {
        // Dropped and filled again before each test, so rows deleted by one test are there for the
        // next. Row g holds kod g, "nev g", "rg" and g * 1.5; row 2 thus has 3 in ar.
        Db().Exec(QStringLiteral("DROP TABLE IF EXISTS devex_probe;"
                                 "CREATE TABLE devex_probe (kod integer PRIMARY KEY, nev varchar(40), rovid varchar(10), ar float8);"
                                 "INSERT INTO devex_probe SELECT g, 'nev ' || g, 'r' || g, g * 1.5 FROM generate_series(1, 50) g"));
        Q.SetConnection(Conn());
        Q.SetSQLText(QStringLiteral("SELECT * FROM devex_probe ORDER BY kod"));
        Q.Open();
        Src.SetDataSet(&Q);
        View = Grid.CreateView(QStringLiteral("v"));
        // The view must reach the open query before CreateAllItems, which makes its columns from
        // the fields found there.
        View->DataController()->SetDataSource(&Src);
        // The key field is what LocateByKey searches and what TcxGridLocateRec collects its values
        // from.
        View->DataController()->KeyFieldNames = QStringLiteral("kod");
        View->CreateAllItems();
        Grid.resize(400, 300);
        Grid.show();
    }
    // The key of the focused row, by which the tests tell where the view stands whatever its row
    // index has become.
    int FocusedKod() const
    {
        return View->DataController()->Values(View->DataController()->FocusedRecordIndex(), QStringLiteral("kod")).toInt();
    }

    // Members are destroyed in reverse order, so the grid goes first, then the data source, then
    // the query they depend on.
    TPgQuery Q;
    TDataSource Src;
    TcxGrid Grid;
    TcxGridDBTableView* View = nullptr;
};

}  // namespace

TEST_F(KxDevexTools, LocateRecordKeepsThePlaceAcrossDeletes)
{
    TcxGridLocateRec place;
    ASSERT_TRUE(View->DataController()->LocateByKey(1));
    ASSERT_TRUE(place.GetValues(View, 2));
    EXPECT_EQ(place.KeyValues, (QStringList{"1", "2", "3"}));   // row 0: the two below it

    ASSERT_TRUE(View->DataController()->LocateByKey(20));
    // The keys are collected in the order they will be tried: the focused one, up to two after it,
    // then up to two before it, nearest first. From 20 that gives 20, 21, 22, 19, 18.
    ASSERT_TRUE(place.GetValues(View, 2));
    EXPECT_EQ(place.KeyValues, (QStringList{"20", "21", "22", "19", "18"}));
    // The focused record and the next one are deleted: the nearest following survivor.
    Conn()->ExecSQL(QStringLiteral("DELETE FROM devex_probe WHERE kod IN (20, 21)"));
    // The rows were deleted by a separate statement, so the query shows them until it is reopened.
    Q.Close();
    Q.Open();
    // 20 and 21 are no longer found, so the third stored key, 22, takes the focus.
    ASSERT_TRUE(place.Locate());
    EXPECT_EQ(FocusedKod(), 22);
    // Every following one gone too: a preceding one.
    ASSERT_TRUE(place.GetValues(View, 1));
    Conn()->ExecSQL(QStringLiteral("DELETE FROM devex_probe WHERE kod IN (22, 23)"));
    Q.Close();
    Q.Open();
    ASSERT_TRUE(place.Locate());
    EXPECT_EQ(FocusedKod(), 19);
    Conn()->ExecSQL(QStringLiteral("DELETE FROM devex_probe"));
    Q.Close();
    Q.Open();
    // None of the stored keys exists any more, which is a plain false and not an exception.
    EXPECT_FALSE(place.Locate());
    // An empty view gives false without raising.
    EXPECT_FALSE(place.GetValues(View, 2));
    EXPECT_FALSE(place.Locate());
}

TEST_F(KxDevexTools, SharedRefreshKeepsTheGridPlaceOnceRegistered)
{
    // Unassigned, the shared routine only refreshes: the focus goes back to the first row.
    UiHooks.FrissitesGridPoziciovalProc = nullptr;
    ASSERT_TRUE(View->DataController()->LocateByKey(30));
    Conn()->ExecSQL(QStringLiteral("DELETE FROM devex_probe WHERE kod = 30"));
    TervixUtils::FrissitesGridPozicioval(&Q, View);
    EXPECT_EQ(FocusedKod(), 1);

    // Registers the place-keeping routine in UiHooks; the same FrissitesGridPozicioval call then
    // behaves differently.
    kxdevextools::Initialization();
    ASSERT_TRUE(View->DataController()->LocateByKey(40));
    Conn()->ExecSQL(QStringLiteral("DELETE FROM devex_probe WHERE kod = 40"));
    TervixUtils::FrissitesGridPozicioval(&Q, View);
    // The focused 40 is deleted, so the row after it takes the focus instead of the first one.
    EXPECT_EQ(FocusedKod(), 41);
    // Fifty rows less 30 and 40.
    EXPECT_EQ(Q.RecordCount(), 48);
    // The hook is global and would otherwise stay set for the tests that run after this one in the
    // same process.
    UiHooks.FrissitesGridPoziciovalProc = nullptr;
}

TEST_F(KxDevexTools, LocateRecordChecksTheKey)
{
    TcxGridLocateRec place;
    // Three ways a key can be unusable, each with its own message: no key name at all, a
    // floating-point field, and a field that has no column in the view.
    View->DataController()->KeyFieldNames.clear();
    EXPECT_EQ(tvxtest::RaisedMessage([&] { place.GetValues(View, 1); }),
              QStringLiteral("A táblázat kulcs mezője nincs definiálva!"));
    View->DataController()->KeyFieldNames = QStringLiteral("ar");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { place.GetValues(View, 1); }),
              QStringLiteral("A táblázat kulcs mezője nem alkalmas a keresésre!"));
    View->DataController()->KeyFieldNames = QStringLiteral("nev");
    // The string field nev would do as a key, but its value is read through a column. The column
    // is found although its name is given in capitals.
    View->DeleteColumn(kxdevextools::FindGridColumnByFieldName(QStringLiteral("NEV"), View));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { place.GetValues(View, 1); }),
              QStringLiteral("A táblázat kulcs mezője nincs az oszlopok között!"));
}

TEST_F(KxDevexTools, ColumnRoutines)
{
    EXPECT_EQ(kxdevextools::FindGridColumnByFieldName(QStringLiteral("AR"), View)->DataBinding.FieldName, QStringLiteral("ar"));
    EXPECT_EQ(kxdevextools::FindGridColumnByFieldName(QStringLiteral("nincs"), View), nullptr);
    // Only plain string fields longer than 30 at the default width or above
    // the limit; the server's varchar columns are wide strings.
    {
        TClientDataSet cds;
        cds.FieldDefs().Add(QStringLiteral("hosszu"), ftString, 40);
        cds.FieldDefs().Add(QStringLiteral("szeles"), ftWideString, 40);
        cds.FieldDefs().Add(QStringLiteral("rovid"), ftString, 30);
        cds.FieldDefs().Add(QStringLiteral("keskeny"), ftString, 50);
        cds.CreateDataSet();
        TDataSource src;
        src.SetDataSet(&cds);
        TcxGrid g;
        TcxGridDBTableView* v = g.CreateView(QStringLiteral("cds"));
        v->DataController()->SetDataSource(&src);
        v->CreateAllItems();
        // The first three columns get 64 and the last 30. With a limit of 40 the first is cut to
        // 40; the second is a wide string, the third is not longer than 30, and the fourth is
        // already narrower than the limit.
        for (int i = 0; i < 3; ++i)
            v->Columns(i)->SetWidth(64);
        v->Columns(3)->SetWidth(30);
        kxdevextools::LimitStringColumnWidths(v, 40);
        EXPECT_EQ(v->Columns(0)->Width(), 40);
        EXPECT_EQ(v->Columns(1)->Width(), 64);
        EXPECT_EQ(v->Columns(2)->Width(), 64);
        EXPECT_EQ(v->Columns(3)->Width(), 30);
        v->DataController()->SetDataSource(nullptr);
    }
    // Width, caption and visibility are changed on the source view so that the copy can be seen to
    // carry them over.
    kxdevextools::FindGridColumnByFieldName(QStringLiteral("nev"), View)->SetWidth(40);

    TcxGridDBTableView* copy = Grid.CreateView(QStringLiteral("masolat"));
    copy->DataController()->SetDataSource(&Src);
    kxdevextools::FindGridColumnByFieldName(QStringLiteral("ar"), View)->SetCaption(QStringLiteral("Ár"));
    kxdevextools::SetGridColumnVisible(kxdevextools::FindGridColumnByFieldName(QStringLiteral("rovid"), View), false);
    // A null column is accepted and does nothing, so the result of a failed look-up can be passed
    // straight in.
    kxdevextools::SetGridColumnVisible(nullptr, false);
    kxdevextools::CopyGridColumns(View, copy);
    ASSERT_EQ(copy->ColumnCount(), 4);
    EXPECT_EQ(copy->Columns(3)->Caption(), QStringLiteral("Ár"));
    EXPECT_EQ(copy->Columns(1)->Width(), 40);
    EXPECT_FALSE(copy->Columns(2)->Visible());
    // Hiding a column also takes it out of the customisation list, where the user could bring it
    // back.
    EXPECT_FALSE(copy->Columns(2)->VisibleForCustomization());
    // The names to keep are separated by semicolons and compared without regard to case: KOD keeps
    // kod, and ar moves from index 3 to 1.
    kxdevextools::DeleteColumnsNotInList(copy, QStringLiteral("KOD;ar"));
    ASSERT_EQ(copy->ColumnCount(), 2);
    EXPECT_EQ(copy->Columns(1)->DataBinding.FieldName, QStringLiteral("ar"));
    // The columns are built again from the data set's fields, so the two deleted ones return.
    kxdevextools::RecreateGridColumns(copy);
    EXPECT_EQ(copy->ColumnCount(), 4);
    kxdevextools::SetGridViewReadOnly(copy);
    EXPECT_FALSE(copy->OptionsData.Editing);
    EXPECT_FALSE(copy->OptionsData.Deleting);
}

TEST_F(KxDevexTools, XlsExportOfADataSetReadBack)
{
    // A field that is not visible is left out of the export, hence three names in the header row
    // below.
    Q.FieldByName(QStringLiteral("rovid"))->SetVisible(false);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("lista.xlsx"));
    kxdevextools::ExportQueryToXls(&Q, out);
    QProcess py;
    // The system's own interpreter is preferred, with the one on the PATH as fallback; whichever
    // runs must have openpyxl.
    py.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active; "
                             "rows=list(ws.iter_rows(values_only=True)); print(len(rows)); print(rows[0]); print(rows[2])"),
              out});
    ASSERT_TRUE(py.waitForFinished(30000));
    // One header row and fifty records make 51. rows[2] is the second record, whose ar is 2 * 1.5
    // and reads back as 3.
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()),
              QStringLiteral("51\n('kod', 'nev', 'ar')\n(2, 'nev 2', 3)\n"));
    {
        SCOPED_TRACE("the asking kind: an empty name is offered as export.xlsx");
        TDialogScript script;
        script.ExpectFile(TDialogKind::SaveFile, QString(), QString());
        QString name;
        // Nothing is exported and the answer is false, yet name already holds the offered default.
        EXPECT_FALSE(kxdevextools::ExportQueryToXlsAsk(&Q, name));
        EXPECT_EQ(name, QStringLiteral("export.xlsx"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

TEST(KxDevexToolsLists, CheckListsCombosAndStyles)
{
    QListWidget list;
    // Each call returns the index of the new item. The items carry the numbers 10 to 13 as their
    // objects.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(kxdevextools::AddCheckListItem(&list, QStringLiteral("elem %1").arg(i), 10 + i), i);
    kxdevextools::SetCheckListBoxChecks(&list, 3);   // no current item: every item
    EXPECT_EQ(kxdevextools::CountCheckedItems(&list), 4);
    kxdevextools::SetCheckListBoxChecks(&list, 0);
    EXPECT_EQ(kxdevextools::CountCheckedItems(&list), 0);
    list.setCurrentRow(2);
    // With row 2 current, the same mode 3 checks from that row to the end: "elem 2" and "elem 3".
    kxdevextools::SetCheckListBoxChecks(&list, 3);
    QStringList texts;
    QVariantList objects;
    kxdevextools::GetCheckedItems(&list, texts, objects, false);
    EXPECT_EQ(texts, (QStringList{"elem 2", "elem 3"}));
    // Mode 2 turns the checked pair 2 and 3 into the pair 0 and 1.
    kxdevextools::SetCheckListBoxChecks(&list, 2);
    // With true the texts are the objects' values written out, instead of the captions.
    kxdevextools::GetCheckedItems(&list, texts, objects, true);
    EXPECT_EQ(texts, (QStringList{"10", "11"}));
    EXPECT_EQ(objects, (QVariantList{10, 11}));

    QComboBox combo;
    // An empty combo has nothing to select, so it stays at -1; once there are items, an index past
    // the end leaves the first one current.
    kxdevextools::SetComboItemIndex(&combo, 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.addItem(QStringLiteral("a"), 7);
    combo.addItem(QStringLiteral("b"), 8);
    kxdevextools::SetComboItemIndex(&combo, 5);
    EXPECT_EQ(combo.currentIndex(), 0);
    kxdevextools::SetComboItemIndex(&combo, 1);
    // The number stored with the item, not its position.
    EXPECT_EQ(kxdevextools::GetComboSelectedObjectAsInteger(&combo), 8);

    // The colour number has red in its lowest byte, so 0x0000FF is red and not blue.
    TcxStyle* red = kxdevextools::StyleByColor(0x0000FF);
    EXPECT_EQ(red->Color, QColor(255, 0, 0));
    // A second request for the same colour returns the same object, so a change made to it shows
    // wherever that style is used.
    EXPECT_EQ(kxdevextools::StyleByColor(0x0000FF), red);
    TKXDevexStyleList own;
    TcxStyle base;
    base.TextColor = QColor(1, 2, 3);
    // A style made here takes its other settings, such as the text colour, from the base style
    // passed in.
    TcxStyle* s = own.ForceGetStyleByColor(0x00FF00, &base);
    EXPECT_EQ(s->TextColor, QColor(1, 2, 3));
    EXPECT_EQ(own.IndexOfStyleByColor(0x00FF00), 0);
    // Looking for a colour the list does not hold gives -1.
    EXPECT_EQ(own.IndexOfStyleByColor(0x000000), -1);
}

TEST(KxDevexToolsTree, IncrementalSearchWithAPause)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("szulo"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    ds.CreateDataSet();
    // The order matters: each further letter must move the focus on, and akac must come after
    // abszol for the search after the pause.
    const QStringList names = {"alma", "abrak", "abszol", "barack", "akac"};
    for (int i = 0; i < names.size(); ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(i + 1);
        // szulo is never filled, so no record names another one as its parent.
        ds.FieldByName(QStringLiteral("nev"))->SetAsString(names[i]);
        ds.Post();
    }
    TDataSource src;
    src.SetDataSet(&ds);
    TcxDBTreeList tree;
    tree.KeyField = QStringLiteral("kod");
    tree.ParentField = QStringLiteral("szulo");
    tree.SetDataSource(&src);
    tree.CreateAllItems();
    TcxTervixTreeListIncrementalSearchHelper helper;
    helper.SetTreeList(&tree);
    // Column 2 is nev, after kod and szulo.
    helper.SetColumnIndex(2);
    auto focused = [&] { return tree.FocusedNode() ? tree.FocusedNode()->Texts(2) : QString(); };
    // "a" alone fits alma already; the second letter makes the search text "ab" and moves on to
    // abrak.
    tree.PressKey(u'a');
    tree.PressKey(u'b');
    EXPECT_EQ(focused(), QStringLiteral("abrak"));
    tree.PressKey(u's');
    EXPECT_EQ(focused(), QStringLiteral("abszol"));
    // After the pause the same letter finds the next node starting with it.
    QTest::qWait(500);
    EXPECT_TRUE(helper.SearchText().isEmpty());
    // The search goes on from the focused abszol: barack does not fit, akac does. Starting from
    // the top would have found alma.
    tree.PressKey(u'a');
    EXPECT_EQ(focused(), QStringLiteral("akac"));
    tree.PressKey(u'z');   // no match: the search text empties
    EXPECT_TRUE(helper.SearchText().isEmpty());
    // Taking the tree away from the helper also removes the key handler it had put on the tree.
    helper.SetTreeList(nullptr);
    EXPECT_FALSE(bool(tree.OnKeyPress));
}

// ---------------------------------------------------------------- layout groups

namespace {

// Név and Város required, Megjegyzés not; one record with Név empty.
struct TLayoutFixture {
    // The data set and its source are declared before the layout, so the layout and the editors in
    // it are destroyed while both still exist.
    TClientDataSet ds;
    TDataSource src;
    TLayoutControl layout;
    TLayoutGroup* inner = nullptr;
    TcxDBTextEdit* nev = nullptr;
    TcxDBTextEdit* varos = nullptr;
    TcxDBMemo* megj = nullptr;
    TcxTextEdit* unbound = nullptr;
    TLayoutItem *nevItem = nullptr, *varosItem = nullptr, *megjItem = nullptr;

    TLayoutFixture()
    {
        // The last argument makes the field required; the layout routines take their notion of a
        // required editor from this.
        ds.FieldDefs().Add(QStringLiteral("nev"), ftString, 40, true);
        ds.FieldDefs().Add(QStringLiteral("varos"), ftString, 40, true);
        ds.FieldDefs().Add(QStringLiteral("megj"), ftString, 80);
        ds.CreateDataSet();
        // The record is left in insert state, with nev null and varos filled, so both cases of a
        // required field are present at once.
        ds.Append();
        ds.FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Pécs"));
        src.SetDataSet(&ds);
        nev = Bound<TcxDBTextEdit>(QStringLiteral("nev"));
        varos = Bound<TcxDBTextEdit>(QStringLiteral("varos"));
        megj = Bound<TcxDBMemo>(QStringLiteral("megj"));
        unbound = new TcxTextEdit;
        nevItem = layout.AddItem(nev, QStringLiteral("Név:"));
        // nev sits in the root group and the other editors in this nested one, so the routines
        // must go down into inner groups to reach them.
        inner = layout.AddGroup(ldVertical);
        varosItem = inner->AddItem(varos, QStringLiteral("Város:"));
        megjItem = inner->AddItem(megj, QStringLiteral("Megjegyzés"));
        inner->AddItem(unbound, QStringLiteral("Szabad"));
        // Qt reports a child as visible only while its parents are shown, and the tests check the
        // visibility of an error icon.
        layout.show();
    }
    // Makes an editor of the wanted type tied to one field of ds; it has no parent until it is
    // added to the layout.
    template <class T> T* Bound(const QString& field)
    {
        auto* e = new T;
        e->DataBinding()->SetDataSource(&src);
        e->DataBinding()->SetDataField(field);
        return e;
    }
};

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }
using kxgraphicstools::clBtnFace;
using kxgraphicstools::clWhite;
using kxgraphicstools::clWindow;
using kxgraphicstools::clYellow;

}  // namespace

TEST(KxDevexToolsLayout, RequiredFieldsAreMarkedOnceColouredAndValidated)
{
    TLayoutFixture f;
    int validations = 0;
    // Counts its calls and refuses an empty value. The error text is set every time, but matters
    // only when failed is true.
    const TcxEditValidateEvent validate = [&](QObject*, QVariant& value, QString& error, bool& failed) {
        ++validations;
        failed = value.toString().isEmpty();
        error = QStringLiteral("Kötelező mező!");
    };
    kxdevextools::MarkRequiredLayoutFields(f.layout.Root(), clWhite, clYellow, validate);
    // The second run must not add another marker: the captions below still begin with a single "*
    // ".
    kxdevextools::MarkRequiredLayoutFields(f.layout.Root(), clWhite, clYellow, validate);
    EXPECT_EQ(f.nevItem->Caption(), QStringLiteral("* Név:"));
    EXPECT_EQ(f.varosItem->Caption(), QStringLiteral("* Város:"));
    EXPECT_EQ(f.megjItem->Caption(), QStringLiteral("Megjegyzés"));
    EXPECT_EQ(f.nev->StyleColor(), Rgb(255, 255, 0));     // null: the empty colour
    EXPECT_EQ(f.varos->StyleColor(), Rgb(255, 255, 255));  // filled
    EXPECT_FALSE(f.megj->StyleColor().isValid());           // not required: left alone
    EXPECT_FALSE(bool(f.unbound->OnValidate));               // not bound: not concerned

    // Every bound editor checks itself through the form's event and may
    // lose the focus with the error icon shown.
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(f.nev), static_cast<TcxCustomEdit*>(f.megj)})
        EXPECT_EQ(e->ValidationOptions & (evoShowErrorIcon | evoAllowLoseFocus), evoShowErrorIcon | evoAllowLoseFocus);
    // The first validation: nev is still null, so the event fails it and the icon appears with the
    // event's text as its hint.
    EXPECT_FALSE(f.nev->ValidateEdit());
    ASSERT_NE(f.nev->ErrorIcon(), nullptr);
    EXPECT_TRUE(f.nev->ErrorIcon()->isVisible());
    EXPECT_EQ(f.nev->ErrorIcon()->toolTip(), QStringLiteral("Kötelező mező!"));
    // Leaving the edit runs the check again; filled, the icon goes.
    f.nev->SetEditingText(QStringLiteral("Kiss Anna"));
    // The event goes straight to the inner line edit, so the check does not depend on the window
    // really having the focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.nev->LineEdit(), &leave);
    // One call from ValidateEdit and one from leaving the edit; setting the text did not validate
    // by itself.
    EXPECT_EQ(validations, 2);
    EXPECT_FALSE(f.nev->HasError());
    EXPECT_FALSE(f.nev->ErrorIcon()->isVisible());

    EXPECT_TRUE(kxdevextools::IsRequiredLayoutEdit(f.layout.Root(), f.nev));
    EXPECT_TRUE(kxdevextools::IsRequiredLayoutEdit(f.layout.Root(), f.varos));   // in a nested group
    // The search covers the given group and those inside it, never its parents: nev is required,
    // but lies outside inner.
    EXPECT_FALSE(kxdevextools::IsRequiredLayoutEdit(f.inner, f.nev));            // not in that group
    EXPECT_FALSE(kxdevextools::IsRequiredLayoutEdit(f.layout.Root(), f.megj));
    EXPECT_FALSE(kxdevextools::IsRequiredLayoutEdit(f.layout.Root(), f.unbound));
}

TEST(KxDevexToolsLayout, CheckListsTheEmptyRequiredCaptionsAndColoursThem)
{
    TLayoutFixture f;
    // Without a validation event the captions and colours are still set, which is all this test
    // needs.
    kxdevextools::MarkRequiredLayoutFields(f.layout.Root(), clWhite, clYellow, nullptr);
    const QColor pink = Rgb(255, 223, 225);
    const QColor window = kxdevextools::ToQColor(clWindow);

    QString text;
    // False means that at least one required field is empty. Each such caption goes into the text
    // on a line of its own ending in CR LF, here "* Név:" as "Név".
    EXPECT_FALSE(kxdevextools::CheckRequiredLayoutFields(f.layout.Root(), text, true));
    EXPECT_EQ(text, QStringLiteral("Név\r\n"));   // marker and colon gone
    EXPECT_EQ(f.nev->StyleColor(), pink);
    // Editors that pass get the window colour, whether required or not, in place of the one set
    // when they were marked.
    EXPECT_EQ(f.varos->StyleColor(), window);
    EXPECT_EQ(f.megj->StyleColor(), window);

    // An empty text counts as empty too; a disabled group's editors get the
    // button face whatever they hold.
    f.ds.FieldByName(QStringLiteral("varos"))->SetAsString(QString());
    f.inner->SetEnabled(false);
    // Captions are added after what the text already holds, so a caller can put a heading there
    // first. Disabling the group does not excuse its fields: Város is listed too.
    text = QStringLiteral("Hiányzó adatok:\r\n");
    EXPECT_FALSE(kxdevextools::CheckRequiredLayoutFields(f.layout.Root(), text, true));
    EXPECT_EQ(text, QStringLiteral("Hiányzó adatok:\r\nNév\r\nVáros\r\n"));
    EXPECT_EQ(f.varos->StyleColor(), kxdevextools::ToQColor(clBtnFace));

    // Without colouring nothing is painted; all filled gives true.
    f.inner->SetEnabled(true);
    f.ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Kiss Anna"));
    f.ds.FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Győr"));
    // Must be emptied by hand, since the routine only adds to it.
    text.clear();
    EXPECT_TRUE(kxdevextools::CheckRequiredLayoutFields(f.layout.Root(), text, false));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(f.nev->StyleColor(), pink);   // unchanged
}

TEST(KxDevexToolsLayout, ReadOnlyGroupRefusesTyping)
{
    TLayoutFixture f;
    f.ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Kiss Anna"));
    // Ends the insert the fixture left open; dsBrowse further down then proves that the refused
    // key did not even start an edit.
    f.ds.Post();
    kxdevextools::SetLayoutGroupReadOnly(f.layout.Root(), true);
    f.varos->LineEdit()->setFocus();
    QTest::keyClicks(f.varos->LineEdit(), QStringLiteral("x"));
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("varos"))->AsString(), QStringLiteral("Pécs"));
    EXPECT_EQ(f.ds.State(), dsBrowse);
    EXPECT_FALSE(f.unbound->ReadOnly());   // not bound: not concerned

    kxdevextools::SetLayoutGroupReadOnly(f.layout.Root(), false);
    // Puts the cursor at the end without selecting, so the typed letter is added to "Pécs" and
    // does not replace it.
    f.varos->LineEdit()->end(false);
    QTest::keyClicks(f.varos->LineEdit(), QStringLiteral("x"));
    // The letter is in the field at once, without leaving the editor or posting.
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("varos"))->AsString(), QStringLiteral("Pécsx"));
}

TEST(KxDevexToolsBars, ClearBarItemLinksClearsOrFreesTheLinkedItems)
{
    TdxBarManager manager;
    TdxBar* bar = manager.AddToolBar(QStringLiteral("bar"));
    TdxBarSubItem* sub = manager.AddSubItem(QStringLiteral("sablonok"));
    bar->ItemLinks()->Add(sub);
    QList<TdxBarButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons << manager.AddButton(QStringLiteral("b%1").arg(i));
        // The last button begins a new group, which draws a separator line before it.
        sub->ItemLinks()->Add(buttons.last(), i == 2);
    }
    bar->ItemLinks()->Add(buttons.at(0), true);   // one item in two places
    EXPECT_EQ(sub->Menu()->actions().size(), 4);   // three items and the group line
    // The sub-item, the separator and the button that also stands in the sub-menu.
    ASSERT_EQ(bar->Control()->actions().size(), 3);

    // With false just the links go: the manager still owns the sub-item and its three buttons,
    // four items in all.
    kxdevextools::ClearBarItemLinks(sub->ItemLinks(), false);
    EXPECT_EQ(sub->ItemLinks()->Count(), 0);
    EXPECT_TRUE(sub->Menu()->actions().isEmpty());
    EXPECT_EQ(manager.ItemCount(), 4);

    for (TdxBarButton* b : buttons)
        sub->ItemLinks()->Add(b);
    // With true the linked items are freed as well, so the pointers in buttons must not be used
    // after this call.
    kxdevextools::ClearBarItemLinks(sub->ItemLinks(), true);
    EXPECT_EQ(sub->ItemLinks()->Count(), 0);
    EXPECT_EQ(manager.ItemCount(), 1);   // only the sub-item is left
    // The freed item's link on the bar went with it.
    ASSERT_EQ(bar->ItemLinks()->Count(), 1);
    EXPECT_EQ(bar->ItemLinks()->Items(0)->Item(), sub);
    // The separator belonged to the freed button's link and has gone with it.
    EXPECT_EQ(bar->Control()->actions().size(), 1);
    // A null list is accepted and nothing happens.
    kxdevextools::ClearBarItemLinks(nullptr, true);
}

// The WYSK test switch of installation 999 answers on a developer's machine
// only once the developer tools' start-up has registered their test.
TEST(DeveloperMachineStartUp, TheWyskSwitchNeedsTheRegisteredTest)
{
    struct Case {
        const char* name;
        bool indulas;
        QStringList args;
        bool aktiv;
    };
    // The doubled backslash is an escape: the switch itself begins with one.
    const QString wysk = QStringLiteral("\\wysk_teszt");
    const Case cases[] = {
        {"developer machine after the start-up", true, {kxdebugtools::DeveloperSwitch, wysk}, true},
        {"without the developer switch", true, {wysk}, false},
        {"without the WYSK switch", true, {kxdebugtools::DeveloperSwitch}, false},
        {"without the start-up", false, {kxdebugtools::DeveloperSwitch, wysk}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own command line and a process where nothing has been registered
        // yet, so the body runs as a child. Its DISABLED_ name keeps it out of an ordinary run.
        tvxtest::TChildTest t(QStringLiteral("DeveloperMachineStartUp.DISABLED_Body"));
        // The environment variables tell the child whether to run the start-up and which answer to
        // expect; the switches under test travel as real arguments.
        t.Env(QStringLiteral("TVX_INDULAS"), c.indulas ? QStringLiteral("1") : QStringLiteral("0"))
            .Env(QStringLiteral("TVX_AKTIV"), c.aktiv ? QStringLiteral("1") : QStringLiteral("0"))
            .Args(c.args);
        const tvxtest::TChildResult r = t.Run();
        EXPECT_TRUE(r.Ok()) << r.Output.constData();
    }
}

TEST(DeveloperMachineStartUp, DISABLED_Body)
{
    QTemporaryDir dir;
    kxdebugtools::MarkerFileName = dir.filePath(QStringLiteral("marker"));
    kxdebugtools::DevelopmentEnvironmentFileName = dir.filePath(QStringLiteral("env"));
    // Both files are put in place for every case, so the outcome depends only on the switches and
    // on the start-up.
    for (const QString& path : {kxdebugtools::MarkerFileName, kxdebugtools::DevelopmentEnvironmentFileName}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kxdebugtools::MarkerText().toUtf8() + "\n");
    }
    // The switch is answered for this installation number, so it has to be set before IsWyskAktiv
    // is asked.
    TervixCommonTools::Nyomda.kod = 999;
    if (qgetenv("TVX_INDULAS") == "1")
        kxdevextools::Initialization();
    EXPECT_EQ(TervixCommonTools::IsWyskAktiv(), qgetenv("TVX_AKTIV") == "1");
}

}  // namespace test_kxdevextools
