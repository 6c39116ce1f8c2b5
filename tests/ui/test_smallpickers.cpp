// The grid-to-shell drag, the job-bag button, the article-group picker and
// the small routines.
#include "tests/ui/combofixture.h"
#include "hooks/jobbaghooks.h"

#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/guitools.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/cikkcsoportvalasztocombo.h"
#include "ui/gridshelldraghelper.h"
#include "ui/tervixalapdbgrid.h"
#include "ui/tervixtaskabtn.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace test_smallpickers {

using namespace combotest;

namespace {

// Delivers one mouse event straight to the widget and returns after it was handled. A move carries
// NoButton as its own button, as Qt expects, while the held buttons go in the separate argument.
void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Offers two rows to drag, one with a real file and one whose file does not exist, shown in a
// plain table view. The tests attach the drag helper themselves, since they differ in what they
// hook.
class ShellDrag : public ComboDb {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The name has an accent and a space in it, so the dragged URL is right only if both
        // survive the conversion from path to URL.
        path = dir.filePath("árajánlat 1.pdf");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        f.close();
        // The rows come from a values list, so no table is needed. The file paths go in as
        // parameters because the temporary folder differs from run to run.
        files.reset(CreateTervixQuery(nullptr, "select * from (values (1, :a), (2, :b)) v(kod, file)"));
        files->ParamByName("a")->SetAsString(path);
        files->ParamByName("b")->SetAsString(dir.filePath("nincs meg.pdf"));
        files->Open();
        ds.SetDataSet(files.get());
        model.SetDataSource(&ds);
        view = new QTableView(&form);
        view->setObjectName("tvFajlok");
        view->setModel(&model);
        group = layout.AddGroup(ldVertical);
        form.resize(400, 200);
        view->resize(400, 200);
        // The form has to be shown at a real size, as DragRow takes the press position from the
        // row's rectangle.
        form.show();
    }
    // Presses on a row and moves far enough to start a drag.
    void DragRow(int row)
    {
        // Column 1 is the file column; kod is column 0.
        const QPoint at = view->visualRect(model.index(row, 1)).center();
        Mouse(view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        // The 30 pixels are well beyond Qt's default drag distance of 10, so the move counts as a
        // drag and not as an unsteady click.
        Mouse(view->viewport(), QEvent::MouseMove, at + QPoint(30, 0), Qt::LeftButton);
        Mouse(view->viewport(), QEvent::MouseButtonRelease, at + QPoint(30, 0), Qt::NoButton);
    }
    // The order of these members is also the order of teardown, reversed: the form goes first and
    // takes the view with it, then the model, the data source, the query and finally the folder.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TTervixQuery> files;
    TDataSource ds;
    TDataSetModel model;
    QWidget form;
    TLayoutControl layout{&form};
    TLayoutGroup* group = nullptr;
    QTableView* view = nullptr;
};

TEST_F(ShellDrag, AnOutgoingDragCarriesTheFileURIAndEndsCancelled)
{
    // AttachShellDrag fills this in through a reference. The log callback captures the variable
    // itself, so it sees the finished helper by the time a drag runs.
    TTervixGridShellDragHelperDBEdit* helper = nullptr;
    QStringList log;
    QList<QUrl> urls;
    QStringList formats;
    bool draggingDuring = false;
    GridShellDragHelper::AttachShellDrag(group, view, "file", true, true, helper, [&](const QString& t) {
        log << t;
        if (t == "Do drag.")
            draggingDuring = GridShellDragHelper::IsShellDragging();
        if (t == "Canceled." || t == "OK.")
            if (QDrag* d = helper->findChild<QDrag*>()) {
                // The drag object is looked up while it still exists as a child of the helper. Its
                // URLs and formats are copied out here for the checks after the drag.
                urls = d->mimeData()->urls();
                formats = d->mimeData()->formats();
            }
    });
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->objectName(), "tvFajlok_SGSDHDBE");
    EXPECT_TRUE(helper->isHidden() || !helper->parentWidget()->isVisible());
    EXPECT_TRUE(view->dragEnabled());

    DragRow(0);
    // The helper's own end handler runs as the drag loop ends, the view's
    // (hooked) one when the drag is cancelled afterwards.
    EXPECT_EQ(log, (QStringList{"Start drag.", "Isdragged on.", "Do drag.", "End drag proc.", "Cancel drag.",
                                "Isdragged = False.", "Canceled.", "HResult: 0", "Auto Cancel drag.",
                                "End drag proc.", "Cancel drag.", "Isdragged = False.", "Isdragged off.",
                                "Drag ended."}));
    EXPECT_TRUE(draggingDuring);
    EXPECT_FALSE(GridShellDragHelper::IsShellDragging());
    EXPECT_EQ(urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(formats.contains("text/uri-list"));

    log.clear();
    // The second row's file is missing, so the log goes from the start straight to the cancelling:
    // no "Do drag." appears, and the end handler runs once instead of twice.
    DragRow(1);
    EXPECT_EQ(log, (QStringList{"Start drag.", "Auto Cancel drag.", "End drag proc.", "Cancel drag.",
                                "Isdragged = False.", "Isdragged off.", "Drag ended."}))
        << "a missing file drags nothing";
}

TEST_F(ShellDrag, WithoutHooksTheViewStartsNoShellDrag)
{
    TTervixGridShellDragHelperDBEdit* helper = nullptr;
    QStringList log;
    GridShellDragHelper::AttachShellDrag(group, view, "file", false, false, helper,
                                         [&](const QString& t) { log << t; });
    // With both hook arguments false, the mouse movement never reaches the helper and the log
    // stays empty.
    DragRow(0);
    EXPECT_TRUE(log.isEmpty());
    // The direct start below takes the file from the current record, so the cursor is placed on
    // the row whose file exists.
    files->First();
    helper->StartDragProc();
    EXPECT_EQ(log.first(), "Start drag.");
    EXPECT_EQ(log.count("End drag proc."), 1) << "only the helper's own end: the view's is not hooked";

    EXPECT_EQ(GridShellDragHelper::ShellDataObject(dir.filePath("nincs")), nullptr);
    // Caught by hand, because the message is checked along with the type. ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        GridShellDragHelper::AttachShellDrag(group, view, "", true, true, helper, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Érvénytelen Grid v. mezőnév!");
    }
    EXPECT_THROW(GridShellDragHelper::AttachShellDrag(group, nullptr, "file", true, true, helper, nullptr), Exception);
}

TEST_F(ShellDrag, TheDataGridDragsTheRowUnderThePress)
{
    auto* grid = new TTervixAlapDBGrid(&form);
    grid->setObjectName("grFajlok");
    grid->SetDataSource(&ds);
    grid->resize(400, 200);
    grid->show();
    TTervixGridShellDragHelperDBEdit* helper = nullptr;
    QList<QUrl> urls;
    GridShellDragHelper::AttachShellDrag(group, grid, "file", true, false, helper, [&](const QString& t) {
        if (t == "Canceled." || t == "OK.")
            if (QDrag* d = helper->findChild<QDrag*>())
                urls = d->mimeData()->urls();
    });
    EXPECT_EQ(helper->DataBinding()->DataSource(), &ds) << "found under the grid's proxy model";
    // Moves the cursor to the record without a file. The drag can succeed only if the press on the
    // first row makes that row current before the file name is read.
    files->Last();
    const QPoint at = grid->visualRect(grid->model()->index(0, 1)).center();
    Mouse(grid->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(grid->viewport(), QEvent::MouseMove, at + QPoint(30, 0), Qt::LeftButton);
    Mouse(grid->viewport(), QEvent::MouseButtonRelease, at + QPoint(30, 0), Qt::NoButton);
    EXPECT_EQ(files->RecNo(), 1);
    EXPECT_EQ(urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

TEST(TaskaBtn, OpensOnlyAJobBagAboveZero)
{
    QList<int> opened;
    // A set flag is recorded as a negative number, so the expected 7 checks the number and the
    // cleared flag together.
    JobbagHooks.TaskaMegnyitoProc = [&](int n, bool flag) { opened << (flag ? -n : n); };
    int inits = 0;
    // Counts only if the caption is already in place, which means that Loaded has to set the text
    // before it calls this hook.
    JobbagHooks.InitButtonProc = [&](TTervixTaskaBtn* b) { inits += b->text() == "Táska"; };
    TTervixTaskaBtn btn;
    btn.Loaded();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(btn.width(), 90);
    int szam = 0;
    // The number is asked for at each click, so changing szam below is enough to change what the
    // button does.
    btn.onGetTaskaszam = [&] { return szam; };
    // Gives the menu an entry, so PopupMenu refuses below because of the zero job bag number and
    // not because there is nothing to show.
    btn.DropDownMenu()->addAction("Megnyitás");
    btn.click();
    EXPECT_FALSE(btn.PopupMenu());
    EXPECT_TRUE(opened.isEmpty());

    szam = 7;
    btn.click();
    EXPECT_EQ(opened, QList<int>{7});
    int shown = 0;
    QObject::connect(btn.DropDownMenu(), &QMenu::aboutToShow, [&] {
        ++shown;
        // The menu blocks while it is open, so its closing is queued just before it appears.
        // Without this, PopupMenu would wait for a user.
        guitools::OneShot(0, btn.DropDownMenu(), [&] { btn.DropDownMenu()->close(); });
    });
    EXPECT_TRUE(btn.PopupMenu());
    EXPECT_EQ(shown, 1);
    // The hooks are global and hold references to local variables of this test, so they must be
    // cleared before it returns.
    JobbagHooks.TaskaMegnyitoProc = nullptr;
    JobbagHooks.InitButtonProc = nullptr;
}

TEST(SmallRoutines, SearchEscapeDatesNumbersAndTheLinkSwitch)
{
    struct Case {
        QString text, expected;
    };
    // The backslashes are doubled for C++: the first result is really a\+b. A pair of dots gets
    // one backslash in front of the pair, not one per dot.
    const Case cases[] = {
        {"a+b", "a\\+b"},
        {"a\\b", "a\\\\b"},
        {"a-b_c%d@e!", "a\\-b\\_c\\%d\\@e\\!"},
        {"(x)[y]", "\\(x\\)\\[y\\]"},
        {"1..5", "1\\..5"},
        // "++" first, then every "+" of the result gets its own backslash.
        {"a++b", "a\\\\+\\+b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TervixTaskaBtn::KeresoKifejezesEscape(c.text), c.expected) << c.text.toStdString();
    EXPECT_EQ(TervixTaskaBtn::DatumToYYYYMMDD(QDateToDateTime(QDate(2021, 3, 5))), "2021.03.05");
    EXPECT_EQ(TervixTaskaBtn::FloatToTextComma(12.5), "12,5");

    // The code is global and shared with other tests, so the old value is kept here and put back
    // at the end.
    const int saved = TervixCommonTools::Nyomda.kod;
    TervixCommonTools::Nyomda.kod = 364;
    EXPECT_TRUE(TervixTaskaBtn::DodezKapcsolatAktiv());
    TervixCommonTools::Nyomda.kod = 998;
    EXPECT_FALSE(TervixTaskaBtn::DodezKapcsolatAktiv()) << "998 without the switch";
    TervixCommonTools::Nyomda.kod = 1;
    EXPECT_FALSE(TervixTaskaBtn::DodezKapcsolatAktiv());
    TervixCommonTools::Nyomda.kod = saved;
}

class ArticleGroups : public ComboDb {};

TEST_F(ArticleGroups, ChoosingAGroupWritesItsPrefix)
{
    // Creates the shared picker window and leaves it in a global pointer. The second call below
    // must find it there and keep it, since edits may already be tied to it.
    CikkcsoportvalasztoCombo::CreateCikkcsoportvalasztoForm();
    TCikkcsoportvalasztoForm* picker = CikkcsoportvalasztoCombo::CikkcsoportvalasztoForm;
    ASSERT_NE(picker, nullptr);
    CikkcsoportvalasztoCombo::CreateCikkcsoportvalasztoForm();
    EXPECT_EQ(CikkcsoportvalasztoCombo::CikkcsoportvalasztoForm, picker) << "made once";

    QWidget host;
    auto* edit = new TcxPopupEdit(&host);
    int exits = 0;
    edit->OnExit = [&](QObject*) { ++exits; };
    // Connects the edit to the shared picker. Dropping it down then makes it the active edit, and
    // that is where SelectNode writes its result.
    picker->repCikkszamvalaszto->Apply(edit);
    host.show();
    edit->DropDown();
    ASSERT_TRUE(edit->DroppedDown());
    EXPECT_EQ(picker->aktivpopupedit, edit);
    QStandardItemModel* m = picker->TreeModel;
    // Checked before going on, because an index for a missing row would be invalid and the later
    // steps build on these nodes.
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 0).data().toString(), "P - Papírok") << "top groups by their order number";
    EXPECT_EQ(m->index(1, 0).data().toString(), "F - Festékek");
    const QModelIndex papirok = m->index(0, 0);
    ASSERT_EQ(m->rowCount(papirok), 2);
    // The second child of the paper group. The tree mirrors the group hierarchy, so the parent
    // index is needed to reach it.
    const QModelIndex ofszet = m->index(1, 0, papirok);
    EXPECT_EQ(ofszet.data().toString(), "PO - Ofszet papír");

    // Choosing a node does several things in one go: it writes the prefix "PO", marks the edit as
    // modified, closes the drop-down and runs the exit handler.
    picker->SelectNode(ofszet);
    EXPECT_EQ(edit->Text(), "PO") << "the prefix, not the name";
    EXPECT_TRUE(edit->EditModified());
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_GE(exits, 1) << "the edit's exit runs on every change";

    // The last button empties the edit, so its position is taken from the button count and not
    // from a fixed number.
    edit->ClickButton(edit->ButtonCount() - 1);
    EXPECT_EQ(edit->Text(), "");
}

}  // namespace

}  // namespace test_smallpickers
