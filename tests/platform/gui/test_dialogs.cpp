// The dialog service and its script, the file dialogs, the small services
// (timers, message pumping, wait cursor, clipboard), skins and image lists.
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/skins.h"

#include "tests/support/envscope.h"
#include "tests/support/qtprinters.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStyle>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace test_dialogs {

namespace {

// A form that serves as its own message dialog. Its three buttons carry the modal results that Ask
// returns, and one of them is hidden to show how the service treats it.
class TAskForm : public TForm {
    Q_OBJECT
public:
    TAskForm()
    {
        auto* l = new QVBoxLayout(this);
        yes = new TButton(QStringLiteral("&Igen"), this);
        yes->SetModalResult(mrYes);
        no = new TButton(QStringLiteral("Nem"), this);
        no->SetModalResult(mrNo);
        hidden = new TButton(QStringLiteral("Mégsem"), this);
        hidden->SetModalResult(mrCancel);
        // Hidden explicitly, the button stays hidden when the form is shown; otherwise it would
        // appear together with its parent.
        hidden->hide();
        l->addWidget(yes);
        l->addWidget(no);
        l->addWidget(hidden);
        SetCaption(QStringLiteral("Kérdés"));
    }
    TModalResult Ask(const QString& text)
    {
        // The hidden button is handed over as well, so leaving it out of the offer is up to the
        // service.
        return dialogs::ExecuteMessageDialog(this, text, {yes, no, hidden});
    }
    TButton* yes;
    TButton* no;
    TButton* hidden;
};

// Collects the failures the service reports.
struct FailureSink {
    // The handler keeps a pointer to this sink. Tests declare the sink before the script, because
    // a script with entries left reports them when it is destroyed, and the sink must still be
    // there.
    FailureSink() { TDialogScript::SetFailureHandler([this](const QString& t) { failures << t; }); }
    ~FailureSink() { TDialogScript::SetFailureHandler(nullptr); }
    QStringList failures;
};

TEST(TDialogScript, AnswersExpectedDialogsInOrderWithoutAModalLoop)
{
    FailureSink sink;
    TAskForm form;
    TDialogScript script;
    TDialogRequest seen;
    bool visibleWhileInspected = false;
    // Entries are used up in order, one for each dialog. The match is by substring unless Exact is
    // given, so "Valóban" accepts "Valóban törli?". Inspect belongs to the entry just before it in
    // the chain.
    script.Expect(QStringLiteral("Valóban"), QStringLiteral("Igen"))
        .Inspect([&](const TDialogRequest& r) {
            seen = r;
            visibleWhileInspected = r.Dialog->isVisible();
        })
        .Expect(QStringLiteral("Második kérdés?"), QStringLiteral("Nem"), TDialogScript::Exact)
        .Expect(QStringLiteral("Harmadik"), TDialogScript::CloseBox);

    EXPECT_EQ(form.Ask(QStringLiteral("Valóban törli?")), mrYes);
    EXPECT_EQ(form.Ask(QStringLiteral("Második kérdés?")), mrNo);
    // No button is pressed here: the close box gives mrCancel by itself.
    EXPECT_EQ(form.Ask(QStringLiteral("Harmadik kérdés")), mrCancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(visibleWhileInspected);
    EXPECT_EQ(seen.Caption, "Kérdés");
    // The captions arrive without the mnemonic sign: "&Igen" is offered as "Igen".
    EXPECT_EQ(seen.Buttons, (QStringList{"Igen", "Nem"}));   // hidden button not offered
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(script.Seen().size(), 3);
    EXPECT_TRUE(sink.failures.isEmpty());
}

TEST(TDialogScript, WrongOrUnexpectedDialogsAreFailures)
{
    struct Case {
        const char* name;
        QString expected;
        TDialogScript::TMatch match;
        QString button;
        QString shown;
        QString failurePart;
    };
    // Each case gives one failure and mrCancel. In the second, "Törlés" would match "Törlés?" as a
    // substring but not as an exact text. The last two match the text and fail on the button, and
    // a hidden button counts as a missing one.
    const Case cases[] = {
        {"other text", "Mentés?", TDialogScript::Substring, "Igen", "Törlés?", "Expected a message dialog"},
        {"exact is not substring", "Törlés", TDialogScript::Exact, "Igen", "Törlés?", "got \"Törlés?\""},
        {"no such button", "Törlés", TDialogScript::Substring, "Talán", "Törlés?", "No button \"Talán\""},
        {"hidden button", "Törlés", TDialogScript::Substring, "Mégsem", "Törlés?", "No button \"Mégsem\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailureSink sink;
        TAskForm form;
        TDialogScript script;
        script.Expect(c.expected, c.button, c.match);
        // A failed dialog still returns, with mrCancel, so the code that asked goes on instead of
        // hanging in a modal loop.
        EXPECT_EQ(form.Ask(c.shown), mrCancel);
        EXPECT_FALSE(script.Ok());
        ASSERT_EQ(sink.failures.size(), 1);
        EXPECT_TRUE(sink.failures.first().contains(c.failurePart)) << sink.failures.first().toStdString();
        EXPECT_FALSE(form.isVisible());
    }
    {
        SCOPED_TRACE("no entry left");
        FailureSink sink;
        TAskForm form;
        TDialogScript script;
        EXPECT_EQ(form.Ask(QStringLiteral("Váratlan")), mrCancel);
        ASSERT_EQ(script.Failures().size(), 1);
        EXPECT_TRUE(script.Failures().first().contains("Unexpected message dialog: \"Váratlan\""));
    }
    {
        SCOPED_TRACE("entry never reached");
        FailureSink sink;
        {
            TDialogScript script;
            script.Expect(QStringLiteral("Soha"), QStringLiteral("OK"));
            // While the script is alive, a waiting entry makes Ok false without being a failure
            // yet. It becomes one when the script is destroyed at the end of this block.
            EXPECT_EQ(script.Pending(), 1);
            EXPECT_FALSE(script.Ok());
        }
        // Checked outside the inner block, because the report is made by the script's destructor.
        ASSERT_EQ(sink.failures.size(), 1);
        EXPECT_TRUE(sink.failures.first().contains("never came: \"Soha\""));
    }
    {
        SCOPED_TRACE("no script on the offscreen platform");
        FailureSink sink;
        TAskForm form;
        // With nobody to answer on this platform, the service fails the dialog at once and returns
        // mrCancel, so a test run cannot stand still here.
        EXPECT_EQ(form.Ask(QStringLiteral("Senki sem várja")), mrCancel);
        ASSERT_EQ(sink.failures.size(), 1);
        EXPECT_TRUE(sink.failures.first().contains("no script installed"));
    }
}

TEST(TDialogScript, CloseQueryOfTheDialogIsAskedWhenAnswered)
{
    FailureSink sink;
    TAskForm form;
    int queries = 0;
    // The flag is left as it comes, which lets the form close. The test only counts that a
    // scripted answer asks the query, and asks it once.
    form.OnCloseQuery = [&](QObject*, bool&) { ++queries; };
    TDialogScript script;
    script.Expect(QStringLiteral("?"), QStringLiteral("Igen"));
    EXPECT_EQ(form.Ask(QStringLiteral("Mehet?")), mrYes);
    EXPECT_EQ(queries, 1);
}

// A modal form with a control to fill and two buttons.
class TEditForm : public TForm {
    Q_OBJECT
public:
    // The controls cover the ways a script can name a button: ok has an object name and a caption
    // with "&", while apply has no modal result and therefore cannot end a modal form.
    TEditForm()
    {
        auto* l = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        ok = new TButton(QStringLiteral("&Rendben"), this);
        ok->setObjectName(QStringLiteral("btnOk"));
        ok->SetModalResult(mrOk);
        apply = new TButton(QStringLiteral("Alkalmaz"), this);   // no modal result
        l->addWidget(edit);
        l->addWidget(ok);
        l->addWidget(apply);
        // Notes the edit's text at each close, which shows both how often the form closed and what
        // it held at that moment.
        OnClose = [this](QObject*, TCloseAction&) { closes << edit->text(); };
    }
    QLineEdit* edit;
    TButton* ok;
    TButton* apply;
    QStringList closes;
};

TEST(TDialogScript, AnswersModalFormsByClassWithoutAModalLoop)
{
    FailureSink sink;
    TEditForm form;
    TDialogScript script;
    // Starts as true, so the check below also fails if the callback is not called at all.
    bool modalInside = true;
    // One entry for each ShowModal below. A callback fills the form and its return value becomes
    // the modal result, even mrYes, for which this form has no button.
    script.ExpectForm(QStringLiteral("TEditForm"),
                      [&](TForm* f) {
                          modalInside = f->IsModal() || !f->isVisible();
                          // The cast relies on the entry having matched the class name TEditForm.
                          static_cast<TEditForm*>(f)->edit->setText(QStringLiteral("kitöltve"));
                          return mrYes;
                      })
        .ExpectForm(QStringLiteral("TEditForm"), QStringLiteral("btnOk"))   // by object name
        .ExpectForm(QStringLiteral("TEditForm"), QStringLiteral("Rendben"))   // by caption, "&" ignored
        .ExpectForm(QStringLiteral("TEditForm"), TDialogScript::CloseBox);
    EXPECT_EQ(form.ShowModal(), mrYes);
    EXPECT_FALSE(modalInside) << "shown, not modal, while the script fills it";
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(form.isVisible());
    // Each of the four answers has to run OnClose, the callback's and the close box's included.
    EXPECT_EQ(form.closes.size(), 4) << "the form closes as after a modal loop";
    EXPECT_EQ(form.closes.first(), QStringLiteral("kitöltve"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(sink.failures.isEmpty()) << sink.failures.join('\n').toStdString();
}

TEST(TDialogScript, AWrongOrUnanswerableModalFormFailsAtOnce)
{
    FailureSink sink;
    TEditForm form;
    {
        TDialogScript script;
        // A wrong entry is used up too. The first form shown takes the TMasikForm entry, the
        // second finds no such button, the third presses a button that does not close the form,
        // and the fourth meets an empty script.
        script.ExpectForm(QStringLiteral("TMasikForm"), QStringLiteral("btnOk"))
            .ExpectForm(QStringLiteral("TEditForm"), QStringLiteral("Nincs ilyen"))
            .ExpectForm(QStringLiteral("TEditForm"), QStringLiteral("Alkalmaz"));
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_EQ(form.ShowModal(), mrCancel);   // nothing left in the script
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(script.Failures().size(), 4) << script.Report().toStdString();
    }
    // Still four after the script has gone: as no entry was left over, its destructor adds
    // nothing.
    ASSERT_EQ(sink.failures.size(), 4);
    EXPECT_TRUE(sink.failures[0].contains(QStringLiteral("TMasikForm"))) << sink.failures[0].toStdString();
    EXPECT_TRUE(sink.failures[1].contains(QStringLiteral("No button \"Nincs ilyen\"")));
    EXPECT_TRUE(sink.failures[2].contains(QStringLiteral("left the form TEditForm open")));
    EXPECT_TRUE(sink.failures[3].contains(QStringLiteral("Unexpected modal form")));
}

TEST(TDialogScript, AWindowTheScriptMissesIsFailedAndClosedAfterTheTimeLimit)
{
    FailureSink sink;
    // The limit is shared by the whole program, so the old value is kept and put back for the
    // tests that follow.
    const int saved = dialogs::ModalTimeLimit();
    dialogs::SetModalTimeLimit(100);
    // The script has no entries, yet it must exist: the failure of the stray window is recorded in
    // it as well as in the handler.
    TDialogScript script;
    // A dialog outside the service runs a modal loop of its own.
    QDialog stray;
    stray.setWindowTitle(QStringLiteral("Kóbor"));
    QElapsedTimer clock;
    clock.start();
    // QDialog::exec blocks until something closes the window. Here only the time limit can do so,
    // and the result is that of a rejected dialog.
    EXPECT_EQ(stray.exec(), QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), 5000);
    // Put back before the ASSERT below, which would leave the test on failure with the short limit
    // still set.
    dialogs::SetModalTimeLimit(saved);
    ASSERT_EQ(sink.failures.size(), 1);
    EXPECT_TRUE(sink.failures[0].contains(QStringLiteral("QDialog \"Kóbor\""))) << sink.failures[0].toStdString();
    EXPECT_EQ(script.Failures(), sink.failures);
}

TEST(Dialogs, MessageBoxOffersItsButtonsToTheScript)
{
    FailureSink sink;
    TDialogScript script;
    TDialogRequest seen;
    // The first and third entries have the same text; it is their order that decides which call
    // gets which answer.
    script.Expect(QStringLiteral("Felülírja?"), QStringLiteral("Nem"), TDialogScript::Exact)
        .Inspect([&](const TDialogRequest& r) { seen = r; })
        .Expect(QStringLiteral("Kész."), QStringLiteral("OK"))
        .Expect(QStringLiteral("Felülírja?"), TDialogScript::CloseBox);
    const QList<TMessageButton> yesNo{{QStringLiteral("Igen"), mrYes}, {QStringLiteral("Nem"), mrNo}};
    EXPECT_EQ(dialogs::MessageBox(QStringLiteral("Mentés"), QStringLiteral("Felülírja?"), yesNo), mrNo);
    EXPECT_EQ(dialogs::MessageBox(QStringLiteral("Program"), QStringLiteral("Kész."), {{QStringLiteral("OK"), mrOk}}),
              mrOk);
    // Neither button carries mrCancel, so this result can come only from the close box.
    EXPECT_EQ(dialogs::MessageBox(QStringLiteral("Mentés"), QStringLiteral("Felülírja?"), yesNo), mrCancel);
    EXPECT_EQ(seen.Caption, QStringLiteral("Mentés"));
    EXPECT_EQ(seen.Buttons, (QStringList{"Igen", "Nem"}));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(TFileDialog, ScriptAnswersFileAndFolderDialogs)
{
    FailureSink sink;
    TDialogScript script;
    // An empty file name in an entry means that the user cancelled. Titles match by substring:
    // "Mentés" accepts "Mentés másként".
    script.ExpectFile(TDialogKind::OpenFile, QStringLiteral("Megnyitás"), QStringLiteral("/tmp/a.csv"))
        .ExpectFile(TDialogKind::SaveFile, QStringLiteral("Mentés"), QString())
        .ExpectFile(TDialogKind::SelectFolder, QStringLiteral("Mappa"), QStringLiteral("/tmp"));
    TOpenDialog open;
    open.Title = QStringLiteral("Megnyitás");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/tmp/a.csv");
    EXPECT_EQ(open.Files, QStringList{"/tmp/a.csv"});
    TSaveDialog save;
    save.Title = QStringLiteral("Mentés másként");
    save.FileName = QStringLiteral("x.xls");
    EXPECT_FALSE(save.Execute());
    // A cancelled dialog must leave the caller's file name as it was.
    EXPECT_EQ(save.FileName, "x.xls");
    // The variable is both the start folder and the result: it goes in as "/home" and comes back
    // as "/tmp".
    QString dir = QStringLiteral("/home");
    EXPECT_TRUE(SelectDirectory(QStringLiteral("Mappa választása"), QString(), dir));
    EXPECT_EQ(dir, "/tmp");
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(sink.failures.isEmpty());
}

TEST(TFileDialog, KindMismatchAndNoScriptAreFailures)
{
    FailureSink sink;
    {
        TDialogScript script;
        script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Mentés"), QStringLiteral("/tmp/b"));
        TOpenDialog open;
        open.Title = QStringLiteral("Mentés");
        // The title matches but the kind does not, and that alone fails the entry.
        EXPECT_FALSE(open.Execute());
        EXPECT_EQ(script.Failures().size(), 1);
    }
    TOpenDialog open;
    open.Title = QStringLiteral("Nincs forgatókönyv");
    EXPECT_FALSE(open.Execute());
    // One failure from the mismatch and one from the dialog without a script. The mismatched entry
    // was used up, or the script's end would have added a third.
    EXPECT_EQ(sink.failures.size(), 2);
}

TEST(TFileDialog, AFolderDialogOpensInTheNearestFolderThatExists)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("van/is")));
    struct Case {
        QString directory, root, opens;
    };
    // A folder that exists is taken as it is, without its closing slash. A missing one is climbed
    // until something exists: in "van/nincs/meg/" neither "meg" nor "nincs" is there, so "van"
    // opens. With no folder given the root is used, and with neither the home folder.
    const Case cases[] = {
        {root + QStringLiteral("/van/is"), QString(), root + QStringLiteral("/van/is")},
        {root + QStringLiteral("/van/is/"), QString(), root + QStringLiteral("/van/is")},
        {root + QStringLiteral("/van/nincs/meg/"), QString(), root + QStringLiteral("/van")},
        {QString(), root + QStringLiteral("/van"), root + QStringLiteral("/van")},
        {QString(), QString(), QDir::homePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory.toStdString());
        EXPECT_EQ(dialogs::StartFolder(c.directory, c.root), c.opens);
    }
    // The script sees where the dialog would open.
    TDialogScript script;
    script.ExpectFile(TDialogKind::SelectFolder, QStringLiteral("Mappa"), QString())
        .Inspect([&](const TDialogRequest& r) { EXPECT_EQ(r.Directory, root + QStringLiteral("/van")); });
    QString dir = root + QStringLiteral("/van/uj/");
    // The empty answer cancels the dialog; what matters here is the directory seen by Inspect.
    EXPECT_FALSE(SelectDirectory(QStringLiteral("Mappa"), QString(), dir));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Qt's file list names kinds through a context its Hungarian catalogue lacks.
TEST(Dialogs, HungarianDialogTextsNameTheKindsOfTheFileList)
{
    QTemporaryDir tmp;
    QAbstractFileIconProvider provider;
    // The provider translates at each call, so this same object shows the texts change once
    // translators are installed and change back once they are removed.
    EXPECT_EQ(provider.type(QFileInfo(tmp.path())), QStringLiteral("Folder"));
    EXPECT_TRUE(dialogs::LoadDialogTexts(QStringLiteral("xx")).isEmpty());
    // The translators take effect for the whole application, and the caller has to remove and
    // delete them.
    const QList<QTranslator*> hu = dialogs::LoadDialogTexts(QStringLiteral("hu"));
    EXPECT_EQ(hu.size(), 2);
    EXPECT_EQ(provider.type(QFileInfo(tmp.path())), QStringLiteral("Mappa"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Alias"), QStringLiteral("Alias"));
    // Left installed, they would turn the texts of later tests Hungarian.
    for (QTranslator* t : hu) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    EXPECT_EQ(provider.type(QFileInfo(tmp.path())), QStringLiteral("Folder"));
}

// The dates of Qt's file list follow LC_TIME; one the user set is kept.
TEST(Dialogs, TheDialogDateLocaleIsSetUnlessTheUserChoseOne)
{
    struct Case {
        const char* all;
        const char* time;
        QByteArray expected;
    };
    // LC_ALL overrides LC_TIME, so when the user has set it, LC_TIME would have no effect and
    // stays unset, which reads back as an empty value. A null marks a variable without a value.
    const Case cases[] = {
        {nullptr, nullptr, "hu_HU.UTF-8"},
        {nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
        {"en_GB.UTF-8", nullptr, QByteArray()},
    };
    for (const Case& c : cases) {
        tvxtest::TEnvScope all("LC_ALL", c.all);
        tvxtest::TEnvScope time("LC_TIME", c.time);
        dialogs::SetDialogDateLocale("hu_HU.UTF-8");
        EXPECT_EQ(qgetenv("LC_TIME"), c.expected);
    }
}

TEST(TFileDialog, FilterInQtForm)
{
    // The source text alternates label and patterns, separated by "|". Patterns move into brackets
    // with spaces instead of semicolons, and the pairs are joined by ";;".
    EXPECT_EQ(TFileDialog::QtFilter(QStringLiteral("*.xls|*.xls|*.*|*.*")), "*.xls (*.xls);;*.* (*.*)");
    EXPECT_EQ(TFileDialog::QtFilter(QStringLiteral("Képek|*.png;*.jpg")), "Képek (*.png *.jpg)");
    EXPECT_EQ(TFileDialog::QtFilter(QString()), "");
}

TEST(GuiTools, TimersAndMessagePumpingLetAStopButtonWork)
{
    // A long loop that pumps messages sees the click a one-shot timer makes.
    QPushButton stop;
    bool stopped = false;
    QObject::connect(&stop, &QPushButton::clicked, [&] { stopped = true; });
    // The click can happen only while the loop below pumps messages, just as with a user's stop
    // button.
    guitools::OneShot(20, &stop, [&] { stop.click(); });
    TTimer ticker;
    int ticks = 0;
    ticker.SetInterval(1);
    ticker.OnTimer = [&](QObject* sender) {
        EXPECT_EQ(sender, &ticker);
        ++ticks;
    };
    EXPECT_FALSE(ticker.Enabled());
    ticker.SetEnabled(true);
    QElapsedTimer guard;
    guard.start();
    // The guard ends the loop after five seconds if the click does not come, so a broken pump
    // fails the test instead of hanging it.
    while (!stopped && guard.elapsed() < 5000)
        guitools::ProcessMessages();
    EXPECT_TRUE(stopped);
    EXPECT_GT(ticks, 0);
    ticker.SetEnabled(false);
    // The count is taken after the timer is disabled. Pumping once more must not deliver a tick
    // that was already waiting.
    const int at = ticks;
    guitools::ProcessMessages();
    EXPECT_EQ(ticks, at);
}

TEST(GuiTools, WaitCursorNestsAndReportsFirstAndLast)
{
    QList<bool> changes;
    // OnChange is static and this handler refers to a local list, so it has to be reset at the end
    // of the test.
    TWaitCursor::OnChange = [&](bool on) { changes << on; };
    {
        TWaitCursor outer;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            TWaitCursor inner;
            EXPECT_EQ(TWaitCursor::Depth(), 2);
        }
        EXPECT_EQ(TWaitCursor::Depth(), 1);
    }
    EXPECT_EQ(TWaitCursor::Depth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Two cursors were nested but only two changes are reported: the step from depth 0 to 1 and
    // the one from 1 to 0.
    EXPECT_EQ(changes, (QList<bool>{true, false}));
    TWaitCursor::OnChange = nullptr;
}

TEST(GuiTools, Clipboard)
{
    // The text has letters outside Latin-1 and a CR LF pair; both must come back unchanged.
    guitools::SetClipboardText(QStringLiteral("árvíztűrő\r\ntükörfúrógép"));
    EXPECT_EQ(guitools::ClipboardText(), "árvíztűrő\r\ntükörfúrógép");
}

TEST(Skins, SkinFileRegistersASkinAndTheControllerAppliesIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("AllSkins.skinres"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Pumpkin]\r\nWindow=#ff8000\r\nText=#101010\r\n[Broken]\r\nWindow=nem-szin\r\n");
    // Closed first, so that the content is on the disk when the loader opens the file by its name.
    f.close();
    // The second argument names the section in the file, in any case of letters. The third is the
    // name the skin is registered under.
    EXPECT_TRUE(skins::LoadSkinFromFile(file, QStringLiteral("pumpkin"), QStringLiteral("UserSkin")));
    // The section exists, but "nem-szin" is not a colour, and one bad value rejects the skin.
    EXPECT_FALSE(skins::LoadSkinFromFile(file, QStringLiteral("Broken"), QStringLiteral("X")));
    EXPECT_FALSE(skins::LoadSkinFromFile(file, QStringLiteral("Missing"), QStringLiteral("X")));
    EXPECT_FALSE(skins::LoadSkinFromFile(dir.filePath("none"), QStringLiteral("Pumpkin"), QStringLiteral("X")));
    EXPECT_TRUE(skins::IsSkinRegistered(QStringLiteral("userskin")));
    // None of the three failed loads may leave a registration behind.
    EXPECT_FALSE(skins::IsSkinRegistered(QStringLiteral("X")));
    EXPECT_TRUE(skins::IsSkinRegistered(QStringLiteral("LondonLiquidSky")));

    TSkinController controller;
    controller.SetSkinName(QStringLiteral("UserSkin"));
    // The palette colours are those of the file: #ff8000 is 255, 128, 0 and #101010 is 16, 16, 16.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), QColor(16, 16, 16));
    controller.SetNativeStyle(true);
    EXPECT_EQ(QApplication::style()->name(), TSkinController::NativeStyleName());
    // Going native must drop the skin's palette too, not just change the style.
    EXPECT_NE(QApplication::palette().color(QPalette::Window), QColor(255, 128, 0));
}

TEST(TImageList, ImagesByIndex)
{
    TImageList list(nullptr, 16, 16);
    QPixmap red(32, 32);
    red.fill(Qt::red);
    EXPECT_EQ(list.Add(red), 0);
    // Replacing past the end grows the list. With one image in it, index 3 makes the count 4 and
    // leaves 1 and 2 as empty places.
    list.Replace(3, red);
    EXPECT_EQ(list.Count(), 4);
    // The 32 by 32 pixmap is brought to the size of the list.
    EXPECT_EQ(list.Image(0).size(), QSize(16, 16));
    EXPECT_TRUE(list.Image(1).isNull());
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    // The arguments are x, y and then the index. Image 3 covers pixels 2 to 17 both ways, so (10,
    // 10) turns red and (0, 0) stays white.
    EXPECT_TRUE(list.Draw(p, 2, 2, 3));
    // An empty place and an index past the end are both refused with false, without drawing.
    EXPECT_FALSE(list.Draw(p, 2, 2, 1));
    EXPECT_FALSE(list.Draw(p, 2, 2, 9));
    // The painter has to finish before the pixels of its image are read.
    p.end();
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace

}  // namespace test_dialogs

#include "test_dialogs.moc"
