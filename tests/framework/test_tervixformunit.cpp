// The base form: per-user position and size in locals.ini, the form
// manager's subscriptions, close queries, "E&redeti állapot".
#include "testforms.h"

#include "framework/kxsimpletranstools.h"
#include "framework/tervixlocalappstore.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/core/inifile.h"
#include "platform/gui/guitools.h"
#include "tests/support/raised.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace test_tervixformunit {

using tvxtest::RaisedMessage;

namespace {

using TervixFormUnit::GlobalFormManager;

using TFormPtr = std::unique_ptr<TTestDevExForm, TFormDeleter>;

// The settings object that the forms of this process share. A value written here may still be
// missing from the file until UpdateFile, which is why the tests check saved values through
// DiskIni.
TIniFile* Ini()
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
}

// What reached the disk.
std::unique_ptr<TIniFile> DiskIni()
{
    // A new object for each call, so it has to be made after the write that is to be checked.
    return std::make_unique<TIniFile>(TervixLocalAppStore::GlobalLocalAppStore()->IniFileName());
}

// The store is global and outlives the single test, so what one form saves would position the
// forms of the next test. SetUp clears that away.
class BaseFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tervix section stays, as it is the one the store itself puts into a new file.
        for (const QString& s : Ini()->ReadSections())
            if (s != QStringLiteral("tervix"))
                Ini()->EraseSection(s);
        // Written out at once, so that DiskIni starts from the same cleared state as Ini.
        Ini()->UpdateFile();
    }
    // The section name is the program's prefix and the form's object name, here
    // "tests_framework_fs_frmTeszt". Two forms with the same object name share it.
    static QString Section() { return TervixFormUnit::FormSectionPrefix() + QStringLiteral("frmTeszt"); }
};

TEST_F(BaseFormTest, PositionAndSizeAreRestoredPerUser)
{
    EXPECT_EQ(TervixFormUnit::FormSectionPrefix(), "tests_framework_fs_");
    {
        // The form is closed and freed inside the block, before the file is read back.
        TFormPtr f(CreateForm<TTestDevExForm>());
        f->Show();
        f->move(120, 90);
        f->resize(420, 260);
        f->Close();
    }
    auto disk = DiskIni();
    // The defaults passed to the reads differ from the expected values, so a missing key fails the
    // check instead of passing by chance.
    EXPECT_FALSE(disk->ReadBool(Section(), "Maximized", true));
    EXPECT_EQ(disk->ReadInteger(Section(), "Left", 0), 120);
    EXPECT_EQ(disk->ReadInteger(Section(), "Top", 0), 90);
    EXPECT_EQ(disk->ReadInteger(Section(), "ClientWidth", 0), 420);
    EXPECT_EQ(disk->ReadInteger(Section(), "ClientHeight", 0), 260);

    // A second form of the class has the same object name and so picks up the section that the
    // first one left.
    TFormPtr g(CreateForm<TTestDevExForm>());
    g->Show();
    // The position has to be poDesigned for the stored coordinates to count; a form that is
    // centred has poScreenCenter instead.
    EXPECT_EQ(g->Position(), poDesigned);
    EXPECT_EQ(g->pos(), QPoint(120, 90));
    EXPECT_EQ(g->size(), QSize(420, 260));
}

TEST_F(BaseFormTest, AMaximizedFormSavesOnlyMaximized)
{
    // These stand for an earlier normal position. The maximized form must leave them alone, or
    // there would be nothing to go back to later.
    Ini()->WriteInteger(Section(), "Left", 50);
    Ini()->WriteInteger(Section(), "Top", 60);
    Ini()->WriteInteger(Section(), "ClientWidth", 400);
    Ini()->WriteInteger(Section(), "ClientHeight", 250);
    {
        TFormPtr f(CreateForm<TTestDevExForm>());
        f->Show();
        f->SetWindowState(wsMaximized);
        f->Close();
    }
    auto disk = DiskIni();
    // Maximized is written on its own: Left is still 50 and ClientWidth still 400, not the
    // measures of the full screen.
    EXPECT_TRUE(disk->ReadBool(Section(), "Maximized", false));
    EXPECT_EQ(disk->ReadInteger(Section(), "Left", 0), 50);   // the last normal position stays
    EXPECT_EQ(disk->ReadInteger(Section(), "ClientWidth", 0), 400);
    {
        TFormPtr f(CreateForm<TTestDevExForm>());
        // The stored state is applied while the form is created, before Show.
        EXPECT_EQ(f->WindowState(), wsMaximized);
        f->Show();
        // Closed in the normal state, the form writes its measures again and turns Maximized back
        // to false.
        f->SetWindowState(wsNormal);
        f->move(70, 80);
        f->resize(380, 240);
        f->Close();
    }
    // Read anew, since the object made above was opened before the second save.
    disk = DiskIni();
    EXPECT_FALSE(disk->ReadBool(Section(), "Maximized", true));
    EXPECT_EQ(disk->ReadInteger(Section(), "Left", 0), 70);
    EXPECT_EQ(disk->ReadInteger(Section(), "ClientHeight", 0), 240);
}

TEST_F(BaseFormTest, AStoredPositionNoMonitorShowsIsCentred)
{
    // Two monitors of 1024 x 768 side by side (see the test's screen file).
    ASSERT_EQ(Screen()->MonitorCount(), 2);
    // kept tells whether the stored corner is used as it is; otherwise the form has to come up in
    // the centre.
    struct Case {
        const char* name;
        int left, top;
        bool kept;
    };
    // The corner is measured against one monitor's 1024 x 768, with the limits included: 1024, 768
    // is kept, while a left of 1100 is centred although a second monitor lies there. A negative
    // left or a top of 900 is centred as well.
    const Case cases[] = {
        {"on the primary", 500, 100, true},
        {"on the second monitor", 1100, 100, false},
        {"left of every monitor", -50, 100, false},
        {"below every monitor", 100, 900, false},
        {"at the largest width", 1024, 768, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ini()->WriteInteger(Section(), "Left", c.left);
        Ini()->WriteInteger(Section(), "Top", c.top);
        Ini()->WriteInteger(Section(), "ClientWidth", 300);
        Ini()->WriteInteger(Section(), "ClientHeight", 200);
        TFormPtr f(CreateForm<TTestDevExForm>());
        f->Show();
        if (c.kept) {
            EXPECT_EQ(f->pos(), QPoint(c.left, c.top));
        } else {
            // The centre is that of the monitor the form landed on. Three pixels of difference are
            // accepted, since QRect's centre is rounded to whole pixels.
            const QRect wa = Screen()->WorkAreaOf(f.get());
            EXPECT_EQ(f->Position(), poScreenCenter);
            EXPECT_NEAR(f->frameGeometry().center().x(), wa.center().x(), 3);
            EXPECT_NEAR(f->frameGeometry().center().y(), wa.center().y(), 3);
        }
        // Saving is switched off before the form is freed, so it does not write its own place over
        // the values of the next case.
        f->SetCanSaveUserSetting(false);
    }
}

TEST_F(BaseFormTest, ARememberedSizeLargerThanTheScreenOpensWithinIt)
{
    Ini()->WriteInteger(Section(), "Left", 300);
    Ini()->WriteInteger(Section(), "Top", 200);
    Ini()->WriteInteger(Section(), "ClientWidth", 1800);
    Ini()->WriteInteger(Section(), "ClientHeight", 1200);
    TFormPtr f(CreateForm<TTestDevExForm>());
    f->Show();
    const QRect wa = Screen()->WorkAreaOf(f.get());
    // The expectations below rest on this monitor size, so the test stops here when the screen is
    // another one.
    ASSERT_EQ(wa.size(), QSize(1024, 768));
    // It is the outer frame that is cut to the work area, not just the client part. A frame of the
    // same size that also lies within the area must start at its corner, so the stored 300, 200 is
    // given up too.
    EXPECT_EQ(f->frameGeometry().size(), wa.size());
    EXPECT_TRUE(wa.contains(f->frameGeometry()));
    f->SetCanSaveUserSetting(false);
}

TEST_F(BaseFormTest, EredetiAllapotGoesBackToTheDesignSizeCentred)
{
    Ini()->WriteInteger(Section(), "Left", 10);
    Ini()->WriteInteger(Section(), "Top", 20);
    Ini()->WriteInteger(Section(), "ClientWidth", 600);
    Ini()->WriteInteger(Section(), "ClientHeight", 500);
    TFormPtr f(CreateForm<TTestDevExForm>());
    // BaseRect keeps the design measures even though the stored 600 x 500 is applied to the form,
    // which is what makes the way back possible.
    const QRect base = f->BaseRect();
    f->Show();
    ASSERT_EQ(f->size(), QSize(600, 500));
    // An empty rectangle would make the size comparison after the reset worthless.
    ASSERT_FALSE(base.isEmpty());
    const auto items = f->SystemMenuItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items.at(0)->isSeparator());
    EXPECT_EQ(items.at(1)->text(), "E&redeti állapot");
    // Triggering the menu item does three things: the design size comes back, the form is centred,
    // and its section is erased.
    items.at(1)->trigger();
    EXPECT_EQ(f->size(), base.size());
    EXPECT_NEAR(f->frameGeometry().center().x(), Screen()->WorkAreaOf(f.get()).center().x(), 3);
    EXPECT_NEAR(f->frameGeometry().center().y(), Screen()->WorkAreaOf(f.get()).center().y(), 3);
    // Looked up in the file while the form is still open, so the erasing does not wait for a
    // close.
    EXPECT_FALSE(DiskIni()->SectionExists(Section()));
}

TEST_F(BaseFormTest, CanSaveUserFormSettingOffNeitherAppliesNorResets)
{
    // This one switch turns off both directions: stored values are not applied, and the reset
    // command does nothing.
    Ini()->WriteBool("DevEx", "CanSaveUserFormSetting", false);
    Ini()->WriteInteger(Section(), "Left", 10);
    Ini()->WriteInteger(Section(), "Top", 20);
    Ini()->WriteInteger(Section(), "ClientWidth", 600);
    Ini()->WriteInteger(Section(), "ClientHeight", 500);
    TFormPtr f(CreateForm<TTestDevExForm>());
    f->Show();
    EXPECT_NE(f->size(), QSize(600, 500));
    // A size that differs from the stored one, so an unwanted reset or a late restore would show.
    f->resize(430, 321);
    f->SystemCommand(TTervixBaseForm::SC_EREDETI_ALLAPOT);
    EXPECT_EQ(f->size(), QSize(430, 321));
    // The section outlives the command, unlike in the test before.
    EXPECT_TRUE(Ini()->SectionExists(Section()));
    // SetUp runs for this fixture's tests alone, while the store is shared, so the switch is taken
    // out here.
    Ini()->DeleteKey("DevEx", "CanSaveUserFormSetting");
}

TEST_F(BaseFormTest, ResetAllUserFormPropertiesErasesOnlyFormSections)
{
    // Three sections: one of an open form, one of a form that is not open, and one with another
    // program's prefix. The first two go and the third has to stay.
    Ini()->WriteInteger(Section(), "Left", 10);
    Ini()->WriteInteger(TervixFormUnit::FormSectionPrefix() + "frmMasik", "Left", 10);
    Ini()->WriteInteger("masprogram_fs_frmTeszt", "Left", 10);
    TFormPtr f(CreateForm<TTestDevExForm>());
    // Moved away from the design size so that the reset of the open form can be seen.
    f->resize(700, 500);
    GlobalFormManager()->ResetAllUserFormProperties(true);
    auto disk = DiskIni();
    EXPECT_FALSE(disk->SectionExists(Section()));
    EXPECT_FALSE(disk->SectionExists(TervixFormUnit::FormSectionPrefix() + "frmMasik"));
    EXPECT_TRUE(disk->SectionExists("masprogram_fs_frmTeszt"));
    EXPECT_EQ(f->size(), f->BaseRect().size());
}

// A subscriber with a log.
class TListener : public QObject {
    Q_OBJECT
public:
    // The handlers write through this pointer without a check, so it has to be set before the
    // first event.
    QStringList* log = nullptr;
    // What Before and After return. For CloseHandler, false means that it refuses the close by
    // setting caNone.
    bool answer = true;
    // The last value given to EventSubscription arrives first: subscribed with "c" and "show", it
    // logs "before:show:c".
    bool Before(const QVariant& o, const QVariant& c)
    {
        *log << QStringLiteral("before:%1:%2").arg(o.toString(), c.toString());
        return answer;
    }
    bool After(const QVariant& o, const QVariant&)
    {
        *log << QStringLiteral("after:%1").arg(o.toString());
        return answer;
    }
    // Logs the action as it comes in, before changing it.
    void CloseHandler(QObject*, TCloseAction& a)
    {
        *log << QStringLiteral("close-handler:%1").arg(int(a));
        if (!answer)
            a = caNone;
    }
    // Leaves its bool as it came, to show which answer a subscriber gives by doing nothing.
    void Untouched(QObject*, bool&) { *log << QStringLiteral("query-untouched"); }
    bool Raise(const QVariant&, const QVariant&) { throw Exception(QStringLiteral("Előfizető hiba")); }
};

TEST_F(BaseFormTest, SubscriptionsRunAroundShowCloseAndDestroy)
{
    QStringList log;
    TListener l;
    l.log = &log;
    // A plain pointer, because the test itself frees the form in order to watch the destroy
    // events.
    auto* f = CreateForm<TTestDevExForm>();
    // The form's own handlers write to the same log, which shows on which side of them the
    // subscribers run.
    f->OnShow = [&](QObject*) { log << "OnShow"; };
    f->OnClose = [&](QObject*, TCloseAction&) { log << "OnClose"; };
    f->OnDestroy = [&](QObject*) { log << "OnDestroy"; };
    auto* m = GlobalFormManager();
    m->EventSubscription(f, sneBeforeShow, QVariant("c"), QVariant("show"), NotifyMethod(&l, &TListener::Before));
    m->EventSubscription(f, sneAfterShow, QVariant(), QVariant("show"), NotifyMethod(&l, &TListener::After));
    m->EventSubscription(f, sneBeforeClose, CloseMethod(&l, &TListener::CloseHandler));
    m->EventSubscription(f, sneAfterClose, QVariant(), QVariant("close"), NotifyMethod(&l, &TListener::After));
    m->EventSubscription(f, sneBeforeDestroy, QVariant(), QVariant("destroy"), NotifyMethod(&l, &TListener::Before));
    EXPECT_EQ(m->SubscriptionCount(f), 5);
    f->Show();
    f->Close();
    f->Free();
    // The Before subscribers run ahead of the form's own handler and the After ones behind it.
    // "before:destroy:" ends in a colon because an empty QVariant was subscribed as its second
    // value.
    EXPECT_EQ(log, (QStringList{"before:show:c", "OnShow", "after:show", "close-handler:3", "OnClose",
                                "after:close", "before:destroy:", "OnDestroy"}));
    EXPECT_EQ(m->SubscriptionCount(f), 0);   // they died with the form
}

TEST_F(BaseFormTest, ACloseQueryOrCloseSubscriberVetoes)
{
    QStringList log;
    TListener l;
    l.log = &log;
    TFormPtr f(CreateForm<TTestDevExForm>());
    // Counts how often the query gets as far as the form's own handler.
    int onCloseQuery = 0;
    f->OnCloseQuery = [&](QObject*, bool&) { ++onCloseQuery; };
    auto* m = GlobalFormManager();
    m->EventSubscription(f.get(), sneBeforeCloseQuery, QVariant(), QVariant("q"), NotifyMethod(&l, &TListener::Before));
    m->EventSubscription(f.get(), sneAfterCloseQuery, CloseQueryMethod(&l, &TListener::Untouched));
    f->Show();
    l.answer = false;
    // The subscriber refuses, so the form stays visible and OnCloseQuery is not even asked.
    f->Close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(onCloseQuery, 0);

    // A modal form stays in its loop until the subscriber agrees.
    bool stillOpen = false;
    // The refused close left the form on the screen; it is hidden before it is shown modally.
    f->Hide();
    // Queued before ShowModal, which does not return until the form closes. The first click meets
    // a subscriber that still refuses; 5 ms later the form is found open, the subscriber agrees
    // and the second click ends the loop.
    guitools::OneShot(0, f.get(), [&] {
        f->ok->click();
        guitools::OneShot(5, f.get(), [&] {
            stillOpen = f->isVisible() && f->IsModal();
            l.answer = true;
            f->ok->click();
        });
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(stillOpen);
    // Of the three attempts, the plain close and the first click were stopped earlier, so one
    // reached the handler.
    EXPECT_EQ(onCloseQuery, 1);
    EXPECT_EQ(log.last(), "query-untouched");   // an untouched CanClose agrees

    // A close subscriber that sets caNone keeps the form open.
    m->RemoveByForm(f.get());
    // The query subscribers are gone, so a refusal can come just from CloseHandler setting caNone.
    m->EventSubscription(f.get(), sneBeforeClose, CloseMethod(&l, &TListener::CloseHandler));
    l.answer = false;
    f->Show();
    f->Close();
    EXPECT_TRUE(f->isVisible());
    // With the same handler still subscribed, an action left as it came lets the form close.
    l.answer = true;
    f->Close();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(BaseFormTest, SubscriptionErrors)
{
    TListener l;
    QStringList log;
    l.log = &log;
    TFormPtr f(CreateForm<TTestDevExForm>());
    auto* m = GlobalFormManager();
    // A subscription ends with its form, so one without a form is turned down with an exception.
    EXPECT_EQ(RaisedMessage([&] {
                  m->EventSubscription(nullptr, sneAfterShow, QVariant(), QVariant(),
                                       NotifyMethod(&l, &TListener::After));
              }),
              "Subscription requires an Owner!");
    // The first subscription, which the cases below repeat.
    m->EventSubscription(f.get(), sneAfterShow, QVariant(), QVariant(), NotifyMethod(&l, &TListener::After, "After"));
    // Another method, or another event, is a new subscription.
    EXPECT_TRUE(m->EventSubscription(f.get(), sneAfterShow, QVariant(), QVariant(), NotifyMethod(&l, &TListener::Before)));
    EXPECT_TRUE(m->EventSubscription(f.get(), sneBeforeShow, QVariant(), QVariant(), NotifyMethod(&l, &TListener::After)));
    // methodName is the name handed to NotifyMethod, and function is how the message prints it.
    struct Case {
        const char* name;
        QString methodName;
        QString function;
    };
    const Case cases[] = {
        {"published", "After", "TListener.After"},
        {"not published", "", "TListener.(N/A, function probably not published)"},
    };
    // The name is not part of what makes a subscription the same: with an empty name the method is
    // still recognised as a duplicate, and the message just says that it cannot name it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RaisedMessage([&] {
                      m->EventSubscription(f.get(), sneAfterShow, QVariant(), QVariant(),
                                           NotifyMethod(&l, &TListener::After, c.methodName));
                  }),
                  QStringLiteral("Subscription already exists!\r\rOwner: frmTeszt\rEvent: AfterShow\rFunction: ")
                      + c.function);
    }
}

TEST_F(BaseFormTest, ARaisingSubscriberIsShownAndRefuses)
{
    TListener l;
    QStringList log;
    l.log = &log;
    TFormPtr f(CreateForm<TTestDevExForm>());
    GlobalFormManager()->EventSubscription(f.get(), sneBeforeCloseQuery, QVariant(), QVariant(),
                                           NotifyMethod(&l, &TListener::Raise));
    // The script has to be in place before CloseQuery, which shows the box.
    TDialogScript script;
    script.Expect(QStringLiteral("Előfizető hiba"), QStringLiteral("OK"));
    f->Show();
    // The exception does not leave CloseQuery. Its text is shown in a box, and the subscriber that
    // raised counts as one that refused.
    EXPECT_FALSE(f->CloseQuery());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(BaseFormTest, TheManagerListsOpenBaseForms)
{
    // Other forms may be open in the process, so the expected counts start from here.
    const int before = int(GlobalFormManager()->Forms().size());
    TFormPtr f(CreateForm<TTestDevExForm>());
    auto* g = CreateForm<TOtherDevExForm>();
    EXPECT_TRUE(GlobalFormManager()->FormIsInTheList(f.get()));
    const QString list = GlobalFormManager()->GetFormList();
    // The heading counts the two new forms on top of the earlier ones. The names follow in the
    // order of creation, each behind a carriage return.
    EXPECT_TRUE(list.startsWith(QStringLiteral("%1 form(s) exists:").arg(before + 2)));
    EXPECT_TRUE(list.endsWith("\rfrmTeszt\rfrmMasik"));
    g->Free();
    EXPECT_EQ(int(GlobalFormManager()->Forms().size()), before + 1);
}

TEST_F(BaseFormTest, TheFormHookSeesTheFormsEventsFirst)
{
    TFormPtr f(CreateForm<TTestDevExForm>());
    // The edit is the hook's owner, so the hook goes when the edit does and is not deleted here.
    auto* hook = new TTervixFormHook(f->edit);   // finds the form among its owners
    EXPECT_EQ(hook->Form(), f.get());
    int closes = 0;
    hook->OnFormMessage = [&](QEvent* e, bool& handled) {
        if (e->type() == QEvent::Close) {
            ++closes;
            // A handled event goes no further: the form does not get its Close and stays visible.
            handled = true;
        }
    };
    f->Show();
    f->close();   // the close box
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(BaseFormTest, ShowFormModalFreesTheForm)
{
    // Taken before the call, to show at the end that no form was left behind.
    const int before = Screen()->FormCount();
    QStringList log;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTestDevExForm"), QStringLiteral("OK"))
        .Inspect([&](const TDialogRequest& r) { log << (r.Dialog->isVisible() ? "shown" : "hidden"); });
    // The form is created inside the call, so the test has no pointer to it; the script looks at
    // it while it is open and presses OK.
    EXPECT_EQ(TervixFormUnit::ShowFormModal(FormClass<TTestDevExForm>(), false), mrOk);
    EXPECT_EQ(log, QStringList{"shown"});
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Screen()->FormCount(), before);
}

TEST_F(BaseFormTest, TheFormTranslatesItselfOnCreation)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    // The translation tool is global, so the base language is set again before another one is
    // chosen.
    t->Init(QStringLiteral("HUN"), {}, {});
    // The entry has no colon, yet the label is expected to read "Name:". The word is looked up
    // without the colon, which is kept.
    t->SelectLang(QStringLiteral("ENG"), {QStringLiteral("Név=Name")}, {});
    // Created while English is selected. Going back to Hungarian right after leaves this form's
    // texts as they are and keeps English away from later tests.
    TFormPtr f(CreateForm<TTestDevExForm>());
    t->SelectLang(QStringLiteral("HUN"), {}, {});
    bool found = false;
    for (QLabel* label : f->findChildren<QLabel*>())
        found = found || label->text() == "Name:";
    EXPECT_TRUE(found);
}

TEST_F(BaseFormTest, OnLoadedFiresOnceOnTheFirstActivationBeforeIsLoaded)
{
    TFormPtr f(CreateForm<TTestDevExForm>());
    // Collects IsLoaded as seen by the handler. One false entry after two activations shows both
    // that it ran once and that the flag is set after it.
    QList<bool> loadedDuringEvent;
    f->OnLoaded = [&](QObject*) { loadedDuringEvent << f->IsLoaded(); };
    for (int i = 0; i < 2; ++i) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f.get(), &activate);
    }
    EXPECT_EQ(loadedDuringEvent, QList<bool>{false});
    EXPECT_TRUE(f->IsLoaded());
}

// Set in the constructor, as a form definition would, so that it is in place
// when the form translates itself.
class TVetoTranslationForm : public TTestDevExForm {
    Q_OBJECT
public:
    TVetoTranslationForm()
    {
        SetOnPropertyTranslation([this](TKXSimpleTransObject*, QObject*, QObject*, const QString&,
                                        const QString& aDefText, bool& vTranslateIt, QString&) {
            // The handler gets the form's own text with its colon, so the comparison has to be
            // with "Név:", not with the word in the translation list.
            asked << aDefText;
            if (aDefText == QStringLiteral("Név:"))
                vTranslateIt = false;
        });
    }
    // What the handler was asked about, in order.
    QStringList asked;
};

TEST_F(BaseFormTest, OnPropertyTranslationOfTheFormDecidesEachText)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    t->Init(QStringLiteral("HUN"), {}, {});
    // Both words have a translation. The refusal of one must leave the other working, which the OK
    // button shows.
    t->SelectLang(QStringLiteral("ENG"), {QStringLiteral("Név=Name"), QStringLiteral("OK=Okay")}, {});
    std::unique_ptr<TVetoTranslationForm, TFormDeleter> f(CreateForm<TVetoTranslationForm>());
    t->SelectLang(QStringLiteral("HUN"), {}, {});
    EXPECT_TRUE(f->asked.contains(QStringLiteral("Név:")));
    EXPECT_TRUE(f->OnPropertyTranslation() != nullptr);
    // No label may show the English word, since the handler turned vTranslateIt off for it.
    for (QLabel* label : f->findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("Name:"));
    EXPECT_EQ(f->ok->text(), QStringLiteral("Okay"));
}

TEST(FormManagerDeathTest, TheManagerIsFreedAtProgramEnd)
{
    // In this style the child process runs the test program again from its start, instead of going
    // on from a copy of the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit runs the clean-up of global objects, and that is where the manager has to be destroyed.
    // The message goes to stderr because that is the output a death test compares.
    EXPECT_EXIT(
        {
            QObject::connect(GlobalFormManager(), &QObject::destroyed,
                             [] { fprintf(stderr, "form manager freed\n"); });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "form manager freed");
}

}  // namespace

}  // namespace test_tervixformunit

#include "test_tervixformunit.moc"
