// The form base: life cycle, modal results, close query and close actions,
// owners, positions and sizes, key preview, the system menu.
#include "platform/core/exceptions.h"
#include "platform/gui/forms.h"
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form with two buttons and a log of its events.
class TTestForm : public TForm {
    Q_OBJECT
public:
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
        OnDestroy = [this](QObject*) { log << "destroy"; if (sink) *sink = log; };
    }
    QLineEdit* edit;
    TButton* ok;
    TButton* cancel;
    QStringList log;
    QStringList* sink = nullptr;
    QList<int> commands;

protected:
    void SystemCommand(int command) override { commands << command; }
};

TEST(TForm, ShowModalReturnsTheResultOfTheButtonPressed)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    guitools::OneShot(0, f.get(), [&] { f->ok->click(); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->IsModal());
    EXPECT_EQ(f->log, (QStringList{"create", "show", "hide"}));
}

TEST(TForm, CloseQueryVetoKeepsTheModalLoopRunning)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    int queries = 0;
    QList<TCloseAction> actions;
    f->OnCloseQuery = [&](QObject*, bool& canClose) { canClose = ++queries > 1; };
    f->OnClose = [&](QObject*, TCloseAction& a) { actions << a; };
    bool stillModalAfterVeto = false;
    guitools::OneShot(0, f.get(), [&] {
        f->cancel->click();   // vetoed
        guitools::OneShot(10, f.get(), [&] {
            stillModalAfterVeto = f->IsModal() && f->isVisible() && f->ModalResult() == mrNone;
            f->ok->click();   // allowed
        });
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(stillModalAfterVeto);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(actions, (QList<TCloseAction>{caHide}));
}

TEST(TForm, CloseActionNoneInOnCloseKeepsTheModalFormOpen)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    int closes = 0;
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
    const Case cases[] = {
        {"hide", caHide, false, false, false},
        {"none", caNone, false, true, false},
        {"veto", caHide, true, true, false},
        {"free", caFree, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        auto* f = CreateForm<TTestForm>();
        f->sink = &log;
        f->OnClose = [&](QObject*, TCloseAction& a) { a = c.action; };
        f->OnCloseQuery = [&](QObject*, bool& can) { can = !c.veto; };
        QPointer<TTestForm> guard(f);
        f->Show();
        f->Close();
        EXPECT_EQ(f->isVisible(), c.visibleAfter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(guard.isNull(), c.freed);
        if (c.freed)
            EXPECT_EQ(log.last(), "destroy");
        else
            guard->Free();
    }
}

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
        delete owner;
        EXPECT_EQ(log, (QStringList{"create", "destroy"}));
    }
    {
        SCOPED_TRACE("Release");
        QStringList log;
        auto* f = CreateForm<TTestForm>();
        f->sink = &log;
        f->Release();
        EXPECT_TRUE(log.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(log, (QStringList{"create", "destroy"}));
    }
}

TEST(TForm, OnCreateRunsOnceAtTheLatestOnFirstShow)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(new TTestForm);
    EXPECT_TRUE(f->log.isEmpty());
    f->Show();
    f->Hide();
    f->Show();
    EXPECT_EQ(f->log, (QStringList{"create", "show", "hide", "show"}));
}

TEST(TForm, ScreenListsOpenFormsInCreationOrder)
{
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
    owner->move(wa.x() + 20, wa.y() + 30);
    owner->Show();

    struct Case {
        const char* name;
        TPosition position;
        QPoint expected;
    };
    const QSize sz(200, 100);
    const Case cases[] = {
        {"designed", poDesigned, QPoint(wa.x() + 5, wa.y() + 7)},
        {"screen centre", poScreenCenter,
         QPoint(wa.x() + (wa.width() - sz.width()) / 2, wa.y() + (wa.height() - sz.height()) / 2)},
        {"owner centre", poOwnerFormCenter,
         QPoint(owner->frameGeometry().x() + (owner->frameGeometry().width() - sz.width()) / 2,
                owner->frameGeometry().y() + (owner->frameGeometry().height() - sz.height()) / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>(owner.get()));
        f->resize(sz);
        f->move(wa.x() + 5, wa.y() + 7);
        f->SetPosition(c.position);
        f->Show();
        EXPECT_EQ(f->pos(), c.expected);
    }
}

TEST(TForm, AutoSizeAndContentTallerThanTheScreenMaximizes)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    f->resize(1, 1);
    f->SetAutoSize(true);
    f->Show();
    EXPECT_EQ(f->size(), f->sizeHint());
    EXPECT_EQ(f->WindowState(), wsNormal);

    std::unique_ptr<TTestForm, TFormDeleter> g(CreateForm<TTestForm>());
    g->ResizeToContent(QSize(300, 200));
    EXPECT_EQ(g->size(), QSize(300, 200));
    EXPECT_EQ(g->WindowState(), wsNormal);
    g->ResizeToContent(QSize(300, Screen()->WorkAreaOf(g.get()).height() + 50));
    EXPECT_EQ(g->WindowState(), wsMaximized);
}

TEST(TForm, KeyPreviewSeesKeysOfControlsFirstAndCanSwallowThem)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    QList<int> keys;
    f->OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers mods) {
        keys << key;
        if (key == Qt::Key_C && (mods & Qt::ControlModifier))
            key = 0;
    };
    f->SetKeyPreview(true);
    f->Show();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(f->edit, &a);
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(f->edit, &c);
    EXPECT_EQ(keys, (QList<int>{Qt::Key_A, Qt::Key_C}));
    EXPECT_EQ(f->edit->text(), "a");   // Ctrl+C swallowed, 'a' reached the edit
}

TEST(TForm, SystemMenuItemsRunSystemCommands)
{
    std::unique_ptr<TTestForm, TFormDeleter> f(CreateForm<TTestForm>());
    f->AddSystemMenuSeparator();
    QAction* a = f->AddSystemMenuItem(QStringLiteral("E&redeti állapot"), 2934);
    ASSERT_EQ(f->SystemMenuItems().size(), 2);
    a->trigger();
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
    std::unique_ptr<QTranslator> hu(guitools::LoadQtTranslations(QStringLiteral("hu")));
    ASSERT_TRUE(hu);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QCoreApplication::removeTranslator(hu.get());
}

#include "test_forms.moc"
