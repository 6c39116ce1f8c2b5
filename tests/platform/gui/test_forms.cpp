// The form base: life cycle, modal results, close query and close actions,
// owners, positions and sizes, key preview, the system menu.
#include "platform/core/exceptions.h"
#include "platform/gui/forms.h"
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace test_gui_test_forms {

namespace {

// A form with two buttons and a log of its events.
class TTestForm : public TForm {
    Q_OBJECT
public:
    // The handlers are set in the constructor, which is early enough: OnCreate runs only after
    // construction, from CreateForm or at the first show.
    explicit TTestForm(QObject* owner = nullptr)
        : TForm(owner)
    {
        auto* l = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        ok = new TButton(QStringLiteral("OK"), this);
        ok->SetModalResult(mrOk);
        cancel = new TButton(QStringLiteral("Mégsem"), this);
        cancel->SetModalResult(mrCancel);
        l->addWidget(edit);
        l->addWidget(ok);
        l->addWidget(cancel);
        OnCreate = [this](QObject*) { log << "create"; };
        OnShow = [this](QObject*) { log << "show"; };
        OnHide = [this](QObject*) { log << "hide"; };
        // The log is a member and dies with the form, so at the last event it is copied out to the
        // sink, if there is one.
        OnDestroy = [this](QObject*) { log << "destroy"; if (sink) *sink = log; };
    }
    QLineEdit* edit;
    TButton* ok;
    TButton* cancel;
    QStringList log;
    // Where the log goes on destruction. The list belongs to the test and must outlive the form.
    QStringList* sink = nullptr;
    QList<int> commands;

protected:
    // Keeps the command numbers instead of acting on them, so a test can see what the system menu
    // sent.
    void SystemCommand(int command) override { commands << command; }
};

TEST(TForm, ShowModalReturnsTheResultOfTheButtonPressed)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    // Queued before ShowModal, the click runs inside the modal loop. ShowModal does not return
    // until the form closes, so it could not be made afterwards.
    guitools::OneShot(0, f.get(), [&] { f->ok->click(); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->IsModal());
    // There is no "destroy" here: a modal form is hidden at the end and still belongs to the
    // caller.
    EXPECT_EQ(f->log, (QStringList{"create", "show", "hide"}));
}

TEST(TForm, CloseQueryVetoKeepsTheModalLoopRunning)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    int queries = 0;
    QList<TCloseAction> actions;
    // The first query gives 1 > 1, which refuses; the second gives 2 > 1, which allows.
    f->OnCloseQuery = [&](QObject*, bool& canClose) { canClose = ++queries > 1; };
    f->OnClose = [&](QObject*, TCloseAction& a) { actions << a; };
    bool stillModalAfterVeto = false;
    guitools::OneShot(0, f.get(), [&] {
        f->cancel->click();   // vetoed
        // The state is examined from a second timer, after the click has returned to the modal
        // loop. A refused close must have set the result back to mrNone, or the loop would end
        // with mrCancel.
        guitools::OneShot(10, f.get(), [&] {
            stillModalAfterVeto = f->IsModal() && f->isVisible() && f->ModalResult() == mrNone;
            f->ok->click();   // allowed
        });
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(stillModalAfterVeto);
    EXPECT_EQ(queries, 2);
    // OnClose runs only once the query has agreed, so two attempts give one entry. The action it
    // receives is caHide.
    EXPECT_EQ(actions, (QList<TCloseAction>{caHide}));
}

TEST(TForm, CloseActionNoneInOnCloseKeepsTheModalFormOpen)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    int closes = 0;
    // Only the first close is stopped. Its mrOk is dropped with it, and ShowModal returns the
    // result of the second button.
    f->OnClose = [&](QObject*, TCloseAction& a) { if (++closes == 1) a = caNone; };
    guitools::OneShot(0, f.get(), [&] {
        f->ok->click();
        guitools::OneShot(10, f.get(), [&] { f->cancel->click(); });
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(closes, 2);
}

TEST(TForm, CloseBoxOfAModalFormGivesCancel)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    guitools::OneShot(0, f.get(), [&] { f->close(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST(TForm, ShowModalOfAVisibleFormRaises)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    f->Show();
    EXPECT_THROW(f->ShowModal(), Exception);
}

TEST(TForm, CloseOfAModelessFormActsOnTheCloseAction)
{
    struct Case {
        const char* name;
        TCloseAction action;
        bool veto;
        bool visibleAfter;
        bool freed;
    };
    // The action decides only if the query lets the form close: in the veto case caHide has no
    // effect and the form stays visible.
    const Case cases[] = {
        {"hide", caHide, false, false, false},
        {"none", caNone, false, true, false},
        {"veto", caHide, true, true, false},
        {"free", caFree, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        // A plain pointer, since the caFree case lets the form delete itself; an owning pointer
        // would delete it a second time.
        auto* f = CreateForm<TTestForm>();
        f->sink = &log;
        f->OnClose = [&](QObject*, TCloseAction& a) { a = c.action; };
        f->OnCloseQuery = [&](QObject*, bool& can) { can = !c.veto; };
        QPointer<TTestForm> guard(f);
        f->Show();
        f->Close();
        // The form can still be read here even with caFree, because its deletion is only posted.
        // It happens at the next call.
        EXPECT_EQ(f->isVisible(), c.visibleAfter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(guard.isNull(), c.freed);
        // A freed form has left its log in the sink. In the other cases the form is still alive
        // and has to be freed by hand.
        if (c.freed)
            EXPECT_EQ(log.last(), "destroy");
        else
            guard->Free();
    }
}

// However the form goes, the log must hold "create" and "destroy" once each. It is read from the
// sink, as the form itself no longer exists.
TEST(TForm, OnDestroyRunsForEveryWayAFormGoes)
{
    {
        SCOPED_TRACE("Free");
        QStringList log;
        auto* f = CreateForm<TTestForm>();
        f->sink = &log;
        f->Free();
        EXPECT_EQ(log, (QStringList{"create", "destroy"}));
    }
    {
        SCOPED_TRACE("owned by a form");
        QStringList log;
        auto* owner = CreateForm<TTestForm>();
        auto* f = CreateForm<TTestForm>(owner);
        f->sink = &log;
        owner->Free();
        EXPECT_EQ(log, (QStringList{"create", "destroy"}));
    }
    {
        SCOPED_TRACE("owned by a plain object");
        QStringList log;
        auto* owner = new QObject;
        auto* f = CreateForm<TTestForm>(owner);
        f->sink = &log;
        // Here the form is deleted as the child of a QObject that knows nothing of forms, so no
        // call of Free is involved.
        delete owner;
        EXPECT_EQ(log, (QStringList{"create", "destroy"}));
    }
    {
        SCOPED_TRACE("Release");
        QStringList log;
        auto* f = CreateForm<TTestForm>();
        f->sink = &log;
        f->Release();
        // Release only posts the deletion. The sink is filled in OnDestroy, so an empty list shows
        // that the form still lives.
        EXPECT_TRUE(log.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(log, (QStringList{"create", "destroy"}));
    }
}

TEST(TForm, OnCreateRunsOnceAtTheLatestOnFirstShow)
{
    // Made with plain new, so CreateForm has not run OnCreate. The first show makes up for it, and
    // the second show does not repeat it.
    std::unique_ptr<TTestForm, TFormDeleter> f(new TTestForm);
    EXPECT_TRUE(f->log.isEmpty());
    f->Show();
    f->Hide();
    f->Show();
    EXPECT_EQ(f->log, (QStringList{"create", "show", "hide", "show"}));
}

TEST(TForm, ScreenListsOpenFormsInCreationOrder)
{
    // Forms left open by other code are allowed for by counting from the number found at the
    // start.
    const int before = Screen()->FormCount();
    std::unique_ptr<TTestForm, TFormDeleter> a(CreateForm<TTestForm>());
    std::unique_ptr<TTestForm, TFormDeleter> b(CreateForm<TTestForm>());
    ASSERT_EQ(Screen()->FormCount(), before + 2);
    EXPECT_EQ(Screen()->Forms(before), a.get());
    EXPECT_EQ(Screen()->Forms(before + 1), b.get());
    a.reset();
    EXPECT_EQ(Screen()->FormCount(), before + 1);
    EXPECT_EQ(Screen()->Forms(before), b.get());
}

TEST(TForm, PositionsOnShow)
{
    const QRect wa = Screen()->WorkAreaRect();
    std::unique_ptr<TTestForm, TFormDeleter> owner(CreateForm<TTestForm>());
    owner->resize(400, 300);
    // Off the centre of the screen, so that centring on the owner and centring on the screen give
    // different places.
    owner->move(wa.x() + 20, wa.y() + 30);
    owner->Show();

    // The whole window, frame included, is centred.
    struct Case {
        const char* name;
        TPosition position;
        std::function<QPoint(QSize frame)> expected;
    };
    const QRect o = owner->frameGeometry();
    const Case cases[] = {
        {"designed", poDesigned, [&](QSize) { return QPoint(wa.x() + 5, wa.y() + 7); }},
        {"screen centre", poScreenCenter,
         [&](QSize sz) {
             return QPoint(wa.x() + (wa.width() - sz.width()) / 2, wa.y() + (wa.height() - sz.height()) / 2);
         }},
        {"owner centre", poOwnerFormCenter,
         [&](QSize sz) {
             // Without a frame, a form of 200 by 100 over the owner of 400 by 300 would stand 100
             // to the right and 100 below the owner's corner.
             return QPoint(o.x() + (o.width() - sz.width()) / 2, o.y() + (o.height() - sz.height()) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>(owner.get()));
        f->resize(200, 100);
        // A designed position keeps this place; the two centred ones have to override it.
        f->move(wa.x() + 5, wa.y() + 7);
        f->SetPosition(c.position);
        f->Show();
        // The frame size is known only once the window is shown, so the expected point is worked
        // out after Show.
        EXPECT_EQ(f->pos(), c.expected(f->frameGeometry().size()));
    }
}

TEST(TForm, AutoSizeAndContentTallerThanTheScreenMaximizes)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    // Far from the size hint, so a match afterwards can come only from the automatic sizing.
    f->resize(1, 1);
    f->SetAutoSize(true);
    f->Show();
    EXPECT_EQ(f->size(), f->sizeHint());
    EXPECT_EQ(f->WindowState(), wsNormal);

    std::unique_ptr<TTestForm, TFormDeleter> g(CreateForm<TTestForm>());
    g->ResizeToContent(QSize(300, 200));
    EXPECT_EQ(g->size(), QSize(300, 200));
    EXPECT_EQ(g->WindowState(), wsNormal);
    // Content 50 pixels taller than the work area cannot fit, and the form maximizes instead of
    // reaching past the screen.
    g->ResizeToContent(QSize(300, Screen()->WorkAreaOf(g.get()).height() + 50));
    EXPECT_EQ(g->WindowState(), wsMaximized);
}

TEST(TForm, KeyPreviewSeesKeysOfControlsFirstAndCanSwallowThem)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    QList<int> keys;
    // The key is passed by reference: a handler that sets it to 0 swallows the event before the
    // control gets it.
    f->OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers mods) {
        keys << key;
        if (key == Qt::Key_C && (mods & Qt::ControlModifier))
            key = 0;
    };
    f->SetKeyPreview(true);
    f->Show();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The event is sent to the edit, not to the form. Key preview must catch it there and then let
    // it go on.
    QApplication::sendEvent(f->edit, &a);
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(f->edit, &c);
    EXPECT_EQ(keys, (QList<int>{Qt::Key_A, Qt::Key_C}));
    EXPECT_EQ(f->edit->text(), "a");   // Ctrl+C swallowed, 'a' reached the edit
}

// A form with an edit, a memo, a grid and three buttons; the first button in
// the tab order is neither default nor cancel.
class TKeysForm : public TForm {
    Q_OBJECT
public:
    // With marked set, button 1 is the default and button 2 the cancel button; without it Enter
    // and Esc have no target. None of the buttons has a modal result, so a press only leaves its
    // text in the log.
    explicit TKeysForm(bool marked)
    {
        auto* l = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        grid = new QTableWidget(2, 2, this);
        l->addWidget(edit);
        l->addWidget(memo);
        l->addWidget(grid);
        auto* row = new QHBoxLayout;
        for (const char* caption : {"Törlés", "OK", "Mégsem"}) {
            auto* b = new TButton(QString::fromUtf8(caption), this);
            connect(b, &QPushButton::clicked, this, [this, b] { pressed << b->text(); });
            row->addWidget(b);
            buttons << b;
        }
        l->addLayout(row);
        buttons[1]->SetDefault(marked);
        buttons[2]->SetCancel(marked);
        OnCloseQuery = [this](QObject*, bool&) { closeQueries++; };
    }
    QLineEdit* edit;
    QPlainTextEdit* memo;
    QTableWidget* grid;
    QList<TButton*> buttons;
    QStringList pressed;
    int closeQueries = 0;
};

void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Which button a key presses depends on the control that has the focus, so the focus is set
    // before the key is sent.
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w, key, mods);
}

TEST(TForm, EnterPressesTheFocusedOrDefaultButtonAndEscTheCancelButton)
{
    struct Case {
        const char* name;
        std::function<QWidget*(TKeysForm&)> focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QStringList pressed;
    };
    // A focused button wins over the default one for Enter, but Esc goes to the cancel button even
    // then. Enter on the keypad carries a modifier of its own, which must not count as Ctrl does:
    // Ctrl+Enter presses nothing.
    const Case cases[] = {
        {"Enter in an edit", [](TKeysForm& f) { return f.edit; }, Qt::Key_Return, {}, {"OK"}},
        {"keypad Enter in an edit", [](TKeysForm& f) { return f.edit; }, Qt::Key_Enter, Qt::KeypadModifier, {"OK"}},
        {"Enter in a grid that does not edit", [](TKeysForm& f) { return f.grid; }, Qt::Key_Return, {}, {"OK"}},
        {"Enter on another button", [](TKeysForm& f) { return f.buttons[0]; }, Qt::Key_Return, {}, {"Törlés"}},
        {"Ctrl+Enter", [](TKeysForm& f) { return f.edit; }, Qt::Key_Return, Qt::ControlModifier, {}},
        {"Esc in an edit", [](TKeysForm& f) { return f.edit; }, Qt::Key_Escape, {}, {"Mégsem"}},
        {"Esc on another button", [](TKeysForm& f) { return f.buttons[0]; }, Qt::Key_Escape, {}, {"Mégsem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TKeysForm, TFormDeleter> f(CreateForm<TKeysForm>(true));
        f->Show();
        Press(c.focus(*f), c.key, c.mods);
        EXPECT_EQ(f->pressed, c.pressed);
        EXPECT_TRUE(f->isVisible());
    }
}

TEST(TForm, EnterStaysALineBreakInAMemoAndInAGridCellEditor)
{
    std::unique_ptr<TKeysForm, TFormDeleter> f(CreateForm<TKeysForm>(true));
    f->Show();
    Press(f->memo, Qt::Key_A);
    // Sent without Press, as the memo already has the focus and the cursor should stay behind the
    // "a".
    QTest::keyClick(f->memo, Qt::Key_Return);
    QTest::keyClick(f->memo, Qt::Key_B);
    EXPECT_EQ(f->memo->toPlainText(), "a\nb");

    f->grid->setCurrentCell(0, 0);
    // A new QTableWidget has no items, so item(0, 0) is null and there would be nothing to edit.
    // The lambda puts an item in first; the grid then owns it.
    f->grid->editItem(f->grid->item(0, 0) ? f->grid->item(0, 0) : [&] {
        f->grid->setItem(0, 0, new QTableWidgetItem);
        return f->grid->item(0, 0);
    }());
    QWidget* editor = f->focusWidget();
    // Makes sure that the focus is in the cell editor within the grid; otherwise the keys below
    // would be typed somewhere else.
    ASSERT_TRUE(editor && f->grid->viewport()->isAncestorOf(editor));
    QTest::keyClicks(editor, QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegate commits the text through a queued call after Enter, so the cell has its
    // value only after the events are processed.
    QApplication::processEvents();
    EXPECT_EQ(f->grid->item(0, 0)->text(), "12");
    EXPECT_TRUE(f->pressed.isEmpty());

    // A read-only memo lets Enter through to the default button.
    f->memo->setReadOnly(true);
    Press(f->memo, Qt::Key_Return);
    EXPECT_EQ(f->pressed, QStringList{"OK"});
}

TEST(TForm, WithoutMarkedButtonsEnterAndEscDoNothingAndTheFormStays)
{
    std::unique_ptr<TKeysForm, TFormDeleter> f(CreateForm<TKeysForm>(false));
    f->Show();
    Press(f->edit, Qt::Key_Return);
    Press(f->edit, Qt::Key_Escape);
    EXPECT_TRUE(f->pressed.isEmpty());
    EXPECT_TRUE(f->isVisible());
    // Without a cancel button Esc must not even try to close the form, though a plain QDialog
    // would.
    EXPECT_EQ(f->closeQueries, 0);

    // A hidden or disabled mark does not count.
    std::unique_ptr<TKeysForm, TFormDeleter> g(CreateForm<TKeysForm>(true));
    g->Show();
    g->buttons[1]->setEnabled(false);
    g->buttons[2]->hide();
    Press(g->edit, Qt::Key_Return);
    Press(g->edit, Qt::Key_Escape);
    EXPECT_TRUE(g->pressed.isEmpty());
}

TEST(TForm, EscOnAModalFormGoesThroughTheCancelButtonsCloseQuery)
{
    std::unique_ptr<TKeysForm, TFormDeleter> f(CreateForm<TKeysForm>(true));
    // With a modal result the cancel button closes the form, so Esc takes the same path as a click
    // on it, close query included.
    f->buttons[2]->SetModalResult(mrCancel);
    bool allow = false;
    // Replaces the handler set in the constructor, so it has to count the queries itself.
    f->OnCloseQuery = [&](QObject*, bool& canClose) {
        f->closeQueries++;
        canClose = allow;
    };
    guitools::OneShot(0, f.get(), [&] {
        Press(f->edit, Qt::Key_Escape);
        // Runs after the first Esc has been dealt with. Only then is closing allowed and the key
        // pressed again, which makes two queries in all.
        guitools::OneShot(0, f.get(), [&] {
            EXPECT_TRUE(f->isVisible());   // refused: still open
            allow = true;
            Press(f->edit, Qt::Key_Escape);
        });
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(f->closeQueries, 2);
}

// A form whose designed size or content is larger than the screen.
class TLargeForm : public TForm {
    Q_OBJECT
public:
    explicit TLargeForm(int contentHeight)
    {
        auto* l = new QVBoxLayout(this);
        content = new QWidget(this);
        // The minimum size makes the content demand its height from the layout, so a window that
        // is too low cannot simply squeeze it.
        content->setMinimumSize(300, contentHeight);
        l->addWidget(content);
        auto* row = new QHBoxLayout;
        row->addStretch();
        ok = new TButton(QStringLiteral("OK"), this);
        row->addWidget(ok);
        l->addLayout(row);
    }
    QWidget* content;
    TButton* ok;
};

TEST(TForm, AWindowOpensWithinTheScreenAndADesignedSizeWithinTheStandardSize)
{
    const QRect wa = Screen()->WorkAreaRect();
    // If the screen were no wider than the standard size, the two limits could not be told apart.
    ASSERT_GT(wa.width(), CStandardWindowSize.width()) << "the test's screen file gives 1920 x 1080";
    struct Case {
        const char* name;
        QSize size;
        bool userSized;
        QSize limit;
    };
    // The same 1500 by 900 is tried twice: as a designed size it is held to the standard size, as
    // the user's own only to the screen.
    const Case cases[] = {
        {"designed larger than the standard size", {1500, 900}, false, CStandardWindowSize},
        {"the user's size up to the screen", {1500, 900}, true, wa.size()},
        {"the user's size larger than the screen", {3000, 2000}, true, wa.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TLargeForm, TFormDeleter> f(CreateForm<TLargeForm>(100));
        f->resize(c.size);
        f->SetUserSized(c.userSized);
        f->Show();
        const QRect fg = f->frameGeometry();
        // The limit applies to the window with its frame. The frame's share is the difference of
        // the two sizes; it is added to the requested size, and width and height are then each cut
        // to the limit.
        EXPECT_EQ(fg.size(), (c.size + (fg.size() - f->size())).boundedTo(c.limit));
        EXPECT_TRUE(wa.contains(fg));
        // The content needs only 100 pixels of height, so shrinking the window alone must not
        // bring in a scroll area.
        EXPECT_EQ(f->ContentScrollArea(), nullptr);
    }
}

TEST(TForm, ContentTallerThanTheWindowScrollsWithTheButtonRowBelow)
{
    std::unique_ptr<TLargeForm, TFormDeleter> f(CreateForm<TLargeForm>(2500));
    f->resize(800, 2600);
    f->Show();
    guitools::ProcessMessages();
    const QRect wa = Screen()->WorkAreaRect();
    EXPECT_TRUE(wa.contains(f->frameGeometry()));
    EXPECT_LE(f->frameGeometry().height(), CStandardWindowSize.height());
    QScrollArea* area = f->ContentScrollArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(f->content));
    // The visible part is no taller than the form, so at least the content's 2500 less the form's
    // height must be left to scroll.
    EXPECT_GE(area->verticalScrollBar()->maximum(), 2500 - f->height());
    // The button row is not scrolled away.
    EXPECT_FALSE(area->isAncestorOf(f->ok));
    // The button's corner is mapped into the form's coordinates, as the button may sit inside
    // other widgets. It has to be wholly visible.
    EXPECT_TRUE(f->rect().contains(QRect(f->ok->mapTo(f.get(), QPoint(0, 0)), f->ok->size())));
    // Shown again, nothing is wrapped twice.
    f->Hide();
    f->Show();
    EXPECT_EQ(f->ContentScrollArea(), area);

    // Content that grows while the window is shown scrolls then.
    std::unique_ptr<TLargeForm, TFormDeleter> h(CreateForm<TLargeForm>(100));
    h->Show();
    ASSERT_EQ(h->ContentScrollArea(), nullptr);
    h->content->setMinimumHeight(2500);
    // The new minimum height reaches the layout through a posted event, so the scroll area appears
    // only after the messages are processed.
    guitools::ProcessMessages();
    ASSERT_NE(h->ContentScrollArea(), nullptr);
    EXPECT_LE(h->frameGeometry().height(), CStandardWindowSize.height());

    // A maximized window's content scrolls as well: it needs no more room
    // than the standard size.
    std::unique_ptr<TLargeForm, TFormDeleter> g(CreateForm<TLargeForm>(2500));
    // Set before the first show, so the content has to be wrapped while the window opens
    // maximized.
    g->SetWindowState(wsMaximized);
    g->Show();
    ASSERT_NE(g->ContentScrollArea(), nullptr);
    EXPECT_LE(g->minimumSizeHint().height(), CStandardWindowSize.height());
}

TEST(TForm, SystemMenuItemsRunSystemCommands)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    f->AddSystemMenuSeparator();
    QAction* a = f->AddSystemMenuItem(QStringLiteral("E&redeti állapot"), 2934);
    // The separator counts as an item too.
    ASSERT_EQ(f->SystemMenuItems().size(), 2);
    a->trigger();
    // The number given with the item comes back unchanged through SystemCommand, which the test
    // form records.
    EXPECT_EQ(f->commands, (QList<int>{2934}));
    f->ResetSystemMenu();
    EXPECT_TRUE(f->SystemMenuItems().isEmpty());
}

TEST(TForm, BorderStyleNoneIsFrameless)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    f->SetBorderStyle(bsNone);
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    f->SetBorderStyle(bsDialog);
    EXPECT_FALSE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
}

}  // namespace

// Qt's Hungarian translations make the standard dialogs speak the program's language.
TEST(GuiTools, QtsHungarianTranslationsTranslateTheStandardDialogs)
{
    EXPECT_EQ(guitools::LoadQtTranslations(QStringLiteral("xx")), nullptr);
    // The translator is already installed when it is returned, and the caller owns it. For an
    // unknown language nothing is loaded and the result is null.
    std::unique_ptr<QTranslator> hu(guitools::LoadQtTranslations(QStringLiteral("hu")));
    ASSERT_TRUE(hu);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
    // Asks only that the text differs from the English one, so the exact wording of Qt's catalogue
    // does not matter.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    // Taken out of the application so that later tests see the English texts again.
    QCoreApplication::removeTranslator(hu.get());
}

}  // namespace test_gui_test_forms

#include "test_forms.moc"
