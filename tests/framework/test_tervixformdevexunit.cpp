// The layout form (skin look, size by content, help) and the notification
// list.
#include "testforms.h"

#include "framework/dmskin.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

#include <QKeyEvent>
#include <QApplication>

namespace test_tervixformdevexunit {

namespace {

using TervixFormDevExUnit::GlobalErtesitesList;

// A receiver form: logs what it gets; may raise.
class TReceiverForm : public TTervixDevExForm {
    Q_OBJECT
public:
    // The log is borrowed, so the caller's list has to outlive the form.
    TReceiverForm(QString name, QStringList* log, bool raises)
        : FLog(log), FRaises(raises)
    {
        setObjectName(name);
        // Set in the constructor so that it is in place when CreateForm finishes the form; the
        // count is expected to have grown by then.
        OnTervixErtesites = ErtesitesMethod(this, &TReceiverForm::Ertesites, QStringLiteral("Ertesites"));
    }
    // The line goes to the log before the exception, so a receiver that raises still shows that it
    // was reached. For form a, seCRM and 42 it is "a:2:42".
    void Ertesites(TTervixEsemenyTipus t, const QVariant& p)
    {
        *FLog << QStringLiteral("%1:%2:%3").arg(objectName()).arg(int(t)).arg(p.toString());
        if (FRaises)
            throw Exception(QStringLiteral("Vevő hiba ") + objectName());
    }

private:
    QStringList* FLog;
    bool FRaises;
};

TEST(TTervixErtesitesList, AReceiverThatRaisesIsLoggedAndTheOthersStillRun)
{
    // Other forms may be registered in this process, so the counts are compared with a starting
    // value.
    const int before = GlobalErtesitesList()->Count();
    QStringList log;
    auto* a = CreateForm<TReceiverForm>(QStringLiteral("a"), &log, true);
    auto* b = CreateForm<TReceiverForm>(QStringLiteral("b"), &log, false);
    ASSERT_EQ(GlobalErtesitesList()->Count(), before + 2);
    TervixNaplo::NaploPufferbeIs(true, true);
    // The result follows the last receiver: a raises, b then runs without an error, and that gives
    // true.
    EXPECT_TRUE(GlobalErtesitesList()->Execute(seCRM, QVariant(42)));
    EXPECT_EQ(log, (QStringList{"a:2:42", "b:2:42"}));
    // The lines are joined into a text of their own before the capture is switched off.
    const QString captured = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_TRUE(captured.contains("Vevő hiba a")) << captured.toStdString();

    // The last one raising makes the result false.
    auto* c = CreateForm<TReceiverForm>(QStringLiteral("c"), &log, true);
    log.clear();
    // The order is now a (raises), b (returns), c (raises). Three log lines show that the first
    // failure did not end the round.
    EXPECT_FALSE(GlobalErtesitesList()->Execute(seProject, QVariant()));
    EXPECT_EQ(log.size(), 3);

    for (TForm* f : {static_cast<TForm*>(a), static_cast<TForm*>(b), static_cast<TForm*>(c)})
        f->Free();
    EXPECT_EQ(GlobalErtesitesList()->Count(), before);
}

TEST(TTervixErtesitesList, RegistrationFollowsTheFormAndTheOwner)
{
    // A list apart from the global one, so the counts below are exact numbers.
    TTervixErtesitesList list;
    EXPECT_TRUE(list.Execute(seUzenet, QVariant()));   // nobody listens

    QStringList log;
    {
        // A form without a procedure registers nothing.
        const int before = GlobalErtesitesList()->Count();
        std::unique_ptr<TTestDevExForm, TFormDeleter> f(CreateForm<TTestDevExForm>());
        EXPECT_EQ(GlobalErtesitesList()->Count(), before);
    }
    auto* owner = new QObject;
    TReceiverForm r(QStringLiteral("r"), &log, false);
    list.AddProc(owner, r.OnTervixErtesites);
    list.AddProc(owner, r.OnTervixErtesites);   // the same one twice
    list.AddProc(nullptr, r.OnTervixErtesites);
    // Repeated entries are not merged: two with the owner and one without make 3.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Objects(0)->FEljaras_Owner, owner);
    delete owner;   // entries of a freed owner go
    EXPECT_EQ(list.Count(), 1);
    list.AddProc(nullptr, r.OnTervixErtesites);
    // Two ownerless entries are left at this point, and one call takes out both.
    list.RemoveProc(r.OnTervixErtesites);   // every entry of the procedure
    EXPECT_EQ(list.Count(), 0);
    // An index past the end gives null instead of raising.
    EXPECT_EQ(list.Objects(0), nullptr);
}

TEST(TTervixDevExForm, TakesTheSkinLookAndSizesToItsContent)
{
    std::unique_ptr<TTestDevExForm, TFormDeleter> f(CreateForm<TTestDevExForm>());
    EXPECT_EQ(f->MainLayoutControl(), f->lc);
    EXPECT_EQ(f->lc->LookAndFeel(), dmSkin::GlobalSkinData()->AlapSkin);
    EXPECT_EQ(f->size(), f->lc->ContentSize());
    EXPECT_EQ(f->WindowState(), wsNormal);

    // Content taller than the monitor: maximized.
    std::unique_ptr<TTestDevExForm, TFormDeleter> tall(CreateForm<TTestDevExForm>(nullptr, 2000));
    EXPECT_EQ(tall->WindowState(), wsMaximized);
}

TEST(TTervixDevExForm, HelpGoesToDoTervixHelpElseOnHelp)
{
    std::unique_ptr<TTestDevExForm, TFormDeleter> f(CreateForm<TTestDevExForm>());
    // Without a handler there is no help icon, and DoHelp reports that nothing was done.
    EXPECT_FALSE(f->BorderIcons() & biHelp);
    EXPECT_FALSE(f->DoHelp(1));
    QStringList log;
    f->OnHelp = [&](int, int data, bool& callHelp) {
        log << QStringLiteral("OnHelp:%1").arg(data);
        EXPECT_FALSE(callHelp);
        return true;
    };
    EXPECT_TRUE(f->DoHelp(7));
    // From here both handlers are set. The log expects a single OnHelp line, so DoTervixHelp goes
    // first and OnHelp is not called after it.
    f->SetDoTervixHelp([&](QObject* sender, int data) {
        EXPECT_EQ(sender, f.get());
        log << QStringLiteral("DoTervixHelp:%1").arg(data);
    });
    EXPECT_TRUE(f->BorderIcons() & biHelp);
    f->Show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The key press arrives with data 0, unlike the direct call with 7.
    QApplication::sendEvent(f.get(), &f1);
    EXPECT_EQ(log, (QStringList{"OnHelp:7", "DoTervixHelp:0"}));
    f->SetDoTervixHelp(nullptr);
    EXPECT_FALSE(f->BorderIcons() & biHelp);
}

TEST(TTervixDevExForm, ForwardingMessageRoutinesReachTheDialogs)
{
    // The answers are queued before the calls, in the order in which the boxes will come up. The
    // third is answered with Igen, which makes TervixQuestion true.
    TDialogScript script;
    script.Expect(QStringLiteral("Első"), QStringLiteral("OK"))
        .Expect(QStringLiteral("Második"), QStringLiteral("OK"))
        .Expect(QStringLiteral("Harmadik?"), QStringLiteral("Igen"));
    TervixFormDevExUnit::TervixShowMessage(QStringLiteral("Első"));
    TervixFormDevExUnit::TervixErrorMessage(QStringLiteral("Második"));
    EXPECT_TRUE(TervixFormDevExUnit::TervixQuestion(QStringLiteral("Harmadik?")));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_tervixformdevexunit

#include "test_tervixformdevexunit.moc"
