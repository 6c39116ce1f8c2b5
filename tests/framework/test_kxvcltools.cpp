// The VCL helper routines.
#include "testforms.h"

#include "base/kxvcltools.h"
#include "platform/core/exceptions.h"
#include "platform/gui/guitools.h"
#include "platform/gui/styles.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace {

using namespace kxvcltools;

TEST(kxvcltools, FindFormOfClass)
{
    // The deleter frees the forms at the end of the test, so they do not remain visible to
    // searches made by other tests.
    std::unique_ptr<TTestDevExForm, TFormDeleter> a(CreateForm<TTestDevExForm>());
    EXPECT_EQ(FindFormOfClass(FormClass<TTestDevExForm>(), true), a.get());
    std::unique_ptr<TDerivedTestForm, TFormDeleter> b(CreateForm<TDerivedTestForm>());
    // A form of a derived class counts as a match for its base class, and the list follows the
    // order of creation.
    EXPECT_EQ(FindFormsOfClass(FormClass<TTestDevExForm>()), (TKXFormList{a.get(), b.get()}));
    // With two matches the flag decides: false returns the form created first, true raises an
    // exception.
    EXPECT_EQ(FindFormOfClass(FormClass<TTestDevExForm>(), false), a.get());
    try {
        FindFormOfClass(FormClass<TTestDevExForm>(), true);
        ADD_FAILURE() << "two forms accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Form class named \"TTestDevExForm\" not found!");
    }
    EXPECT_EQ(FindFormOfClass(FormClass<TOtherDevExForm>(), false), nullptr);
    EXPECT_THROW(FindFormOfClass(FormClass<TOtherDevExForm>(), true), Exception);

    // The first call creates the form because none exists, and the second must return that same
    // form. AssignFormOfClass then finds it as well.
    TForm* made = GetOrCreateForm(FormClass<TOtherDevExForm>(), true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GetOrCreateForm(FormClass<TOtherDevExForm>(), true), made);
    TForm* assigned = nullptr;
    AssignFormOfClass(FormClass<TOtherDevExForm>(), assigned, true);
    EXPECT_EQ(assigned, made);
    // This form has no smart pointer around it, so it is freed by hand.
    made->Free();
}

// A form whose showing fails.
class TFailingForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TFailingForm(QObject* owner) : TTervixDevExForm(owner)
    {
        // The exception comes while the form is being shown, after construction has succeeded, so
        // a complete form exists that has to be cleaned up.
        OnShow = [](QObject*) { throw Exception(QStringLiteral("Nem mutatható")); };
    }
};

TEST(kxvcltools, ShowModalFormFreesTheFormAlsoWhenShowingFails)
{
    const int before = Screen()->FormCount();
    // The modal call below blocks, so the click is queued first and runs inside its event loop.
    // Without it the test would wait forever.
    guitools::OneShot(0, qApp, [] {
        if (auto* f = qobject_cast<TTestDevExForm*>(QApplication::activeModalWidget()))
            f->ok->click();
    });
    TForm* form = nullptr;
    EXPECT_EQ(ShowModalFormEx(form, FormClass<TTestDevExForm>(), nullptr, false), mrOk);
    // The pointer is only compared with null. The form itself is gone by now, as the count in the
    // next check shows.
    EXPECT_NE(form, nullptr);
    EXPECT_EQ(Screen()->FormCount(), before);

    // Names the base class but builds the failing form, since the class record carries its own
    // creating function.
    TFormClass failing{&TTervixDevExForm::staticMetaObject,
                       [](QObject* o) -> TForm* { return CreateForm<TFailingForm>(o); }};
    EXPECT_THROW(ShowModalForm(failing, nullptr, true), Exception);
    // Qt carries out a deleteLater only when deferred delete events are delivered. Sending them
    // here makes the count below independent of a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Screen()->FormCount(), before);
}

TEST(kxvcltools, PrepareFileDialog)
{
    struct Case {
        const char* name;
        QString fileName, filter, title, presetFile;
        QString wantExt, wantFilter, wantTitle, wantFile;
    };
    // The extension is cut from the file name with its dot, and a filter is built from it when
    // none is given. An "all files" entry is appended to both kinds. An empty title or a file name
    // already in the dialog keeps the old value.
    const Case cases[] = {
        {"file only", "report.xls", "", "", "", ".xls", "*.xls|*.xls|*.*|*.*", "Régi cím", "report.xls"},
        {"filter given", "a.csv", "CSV|*.csv", "Export", "", ".csv", "CSV|*.csv|*.*|*.*", "Export", "a.csv"},
        {"nothing", "", "", "", "", "", "*.*|*.*", "Régi cím", ""},
        {"dialog has a file", "b.txt", "", "", "régi.txt", ".txt", "*.txt|*.txt|*.*|*.*", "Régi cím", "régi.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSaveDialog d;
        d.Title = QStringLiteral("Régi cím");
        d.FileName = c.presetFile;
        PrepareFileDialog(d, c.fileName, c.filter, c.title);
        EXPECT_EQ(d.DefaultExt, c.wantExt);
        EXPECT_EQ(d.Filter, c.wantFilter);
        EXPECT_EQ(d.Title, c.wantTitle);
        EXPECT_EQ(d.FileName, c.wantFile);
    }
}

TEST(kxvcltools, SafeItemIndexAndFontTexts)
{
    const QStringList three{"a", "b", "c"};
    // Valid indexes pass through, and those outside, such as 5 or -1 for three items, become 0. An
    // empty list has no valid index, so it gives -1.
    const std::pair<int, int> cases[] = {{2, 2}, {5, 0}, {-1, 0}, {0, 0}};
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(SafeItemIndex(three, in), out);
    }
    EXPECT_EQ(SafeItemIndex(QStringList(), 0), -1);

    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(true);
    f.setItalic(true);
    EXPECT_EQ(FontToText(f), "Arial 10 [BI]");
    // The letters come in a fixed order, whatever order the flags are written in.
    EXPECT_EQ(FontStyleToLetters(fsStrikeOut | fsUnderline | fsBold | fsItalic), "BIUS");
    EXPECT_EQ(FontStyleToLetters(0), "");
}

TEST(kxvcltools, PopupPositionStaysOnTheScreen)
{
    const QRect g = Screen()->Monitors(0);
    QCursor::setPos(g.right() - 10, g.bottom() - 10);
    // Some platforms ignore cursor moves. The expected positions are computed from the requested
    // point, so the test is skipped there.
    if (QCursor::pos() != QPoint(g.right() - 10, g.bottom() - 10))
        GTEST_SKIP() << "the platform does not move the cursor";
    // There are only 10 pixels left to the right and below, so a 100 by 50 popup is moved to the
    // other side of the cursor: 10 + 100 gives 110, and 10 + 50 gives 60.
    EXPECT_EQ(GetPopupPosition(100, 50), QPoint(g.right() - 110, g.bottom() - 60));
    QCursor::setPos(g.left() + 10, g.top() + 10);
    EXPECT_EQ(GetPopupPosition(100, 50), QPoint(g.left() + 10, g.top() + 10));
}

TEST(kxvcltools, FocusVisibilityPicturesAndMessageBox)
{
    std::unique_ptr<TTestDevExForm, TFormDeleter> f(CreateForm<TTestDevExForm>());
    EXPECT_FALSE(SafeFocus(nullptr));
    EXPECT_FALSE(SafeFocus(f->edit));   // not shown yet
    f->Show();
    f->activateWindow();
    EXPECT_TRUE(SafeFocus(f->edit));
    f->edit->setEnabled(false);
    EXPECT_FALSE(SafeFocus(f->edit));
    SetControlsVisible({f->edit, f->ok}, false);
    // Asks for the hidden flag of the control itself, because isVisible would also depend on its
    // parents.
    EXPECT_TRUE(f->edit->isHidden());
    EXPECT_TRUE(f->ok->isHidden());

    EXPECT_TRUE(ControlToBitmap(nullptr).isNull());
    EXPECT_EQ(ControlToBitmap(f.get()).size(), f->size());

    QMenu menu;
    // Leaving out either the control or the menu must open nothing and must not fail.
    PopupMenuBelow(nullptr, &menu);
    PopupMenuBelow(f->ok, nullptr);
    EXPECT_FALSE(menu.isVisible());

    Application()->SetTitle(QStringLiteral("Tervix teszt"));
    TDialogScript script;
    QString caption;
    // The answer is prepared before the box is opened, since AppMessageBox returns only after it
    // has been answered. The lambda saves the caption, which should be the application title.
    script.Expect(QStringLiteral("Egyszerű üzenet"), QStringLiteral("OK")).Inspect([&](const TDialogRequest& r) {
        caption = r.Caption;
    });
    AppMessageBox(QStringLiteral("Egyszerű üzenet"));
    EXPECT_EQ(caption, "Tervix teszt");
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

#include "test_kxvcltools.moc"
