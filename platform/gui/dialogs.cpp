/*
 * Runs message boxes, modal forms and Qt's common dialogs, and lets a TDialogScript answer them in
 * place of a user. The Expect calls queue entries on the script; when a dialog is asked for, its
 * function builds a TDialogRequest, TDialogService::Take() pairs it with the next entry in order,
 * and the entry's Inspect and answer are applied. With no script, message, Qt and file dialogs run
 * for real, except on the offscreen platform, where a failure is reported and the call ends as
 * cancelled. The current script, the failure handler and the modal watchdog are globals without
 * locking, so this code belongs to the GUI thread.
 */
#include "platform/gui/dialogs.h"

#include "platform/gui/guitools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

const QString TDialogScript::CloseBox = QStringLiteral("<close box>");

// One expected dialog with its answer. The kind decides which answer is read: DialogAnswer for a
// Qt dialog, FormAnswer for a form with Answer as the fallback, and Answer for the rest.
struct TDialogScript::TEntry {
    TDialogKind Kind = TDialogKind::Message;
    QString Text;
    TMatch Match = Substring;
    QString Answer;   // button caption or name, or file name
    std::function<TModalResult(TForm*)> FormAnswer;
    std::function<void(QDialog*)> DialogAnswer;
    std::function<void(const TDialogRequest&)> Inspect;
};

namespace {

// The innermost script alive, or null. A script remembers the one before it in FPrevious, which
// makes a stack.
TDialogScript* currentScript = nullptr;
std::function<void(const QString&)> failureHandler;

QString KindName(TDialogKind kind)
{
    switch (kind) {
    case TDialogKind::Message:
        return QStringLiteral("message dialog");
    case TDialogKind::OpenFile:
        return QStringLiteral("open-file dialog");
    case TDialogKind::SaveFile:
        return QStringLiteral("save-file dialog");
    case TDialogKind::SelectFolder:
        return QStringLiteral("folder dialog");
    case TDialogKind::Form:
        return QStringLiteral("modal form");
    case TDialogKind::QtDialog:
        return QStringLiteral("dialog");
    }
    return QString();
}

QString Normalized(QString s)
{
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Captions are compared without their shortcut marks, so "&Yes" and "Yes" are the same button.
QString StripAmp(QString s)
{
    return s.remove(QLatin1Char('&'));
}

bool IsOffscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// failures is null when there is no script to collect them; the log and the handler get the text
// in both cases.
void ReportFailure(TDialogScript* script, QStringList* failures, const QString& text)
{
    Q_UNUSED(script);
    if (failures)
        failures->append(text);
    qWarning("Dialog script: %s", qPrintable(text));
    if (failureHandler)
        failureHandler(text);
}

// While a message dialog is up, the repeats of a held Return, Enter, Space
// or Escape never reach it: a key held down for the window before cannot
// answer it (and then the box after it).
class TKeyRepeatGuard : public QObject {
public:
    // A filter on the application sees a key event before its receiver does, whichever child has
    // the focus. The guard lives on the stack around the dialog, so the filter goes again however
    // that scope is left.
    explicit TKeyRepeatGuard(QWidget* dialog) : FDialog(dialog) { qApp->installEventFilter(this); }
    ~TKeyRepeatGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        // A first press is no repeat and goes through, so a fresh Return still answers the dialog.
        if (!key->isAutoRepeat())
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // Returning true swallows the event. Keys for other windows pass, and so do all keys once
        // the dialog is freed and FDialog is null.
        return w && FDialog && (w == FDialog || FDialog->isAncestorOf(w));
    }

private:
    QPointer<QWidget> FDialog;
};

}  // namespace

// The service side of the script (a friend of TDialogScript).
struct TDialogService {
    // The entry answering a dialog of that kind and text, or null after
    // recording why there is none.
    static std::shared_ptr<TDialogScript::TEntry> Take(const TDialogRequest& req)
    {
        // There has to be a current script at this point, as the lines below use it without a
        // test.
        TDialogScript* s = currentScript;
        // Recorded before the matching, so the unexpected dialogs are in the list too.
        s->FSeen.append(req);
        if (s->FNext >= s->FEntries.size()) {
            Fail(QStringLiteral("Unexpected %1: \"%2\"").arg(KindName(req.Kind), req.Text));
            return nullptr;
        }
        // The entry is used up before it is compared. With A and B queued, a wrong dialog in A's
        // place fails once, and the dialog after it is held against B. The shared pointer keeps
        // the entry alive while its answer runs, even if the answer queues more entries or opens a
        // further dialog, which then takes the next one.
        auto entry = s->FEntries.at(s->FNext++);
        if (entry->Kind != req.Kind) {
            Fail(QStringLiteral("Expected a %1 \"%2\", got a %3: \"%4\"")
                     .arg(KindName(entry->Kind), entry->Text, KindName(req.Kind), req.Text));
            return nullptr;
        }
        // Both sides get the same line ends, so a text expected with LF matches one shown with CR
        // LF.
        const QString got = Normalized(req.Text);
        const QString want = Normalized(entry->Text);
        const bool ok = entry->Match == TDialogScript::Exact ? got == want : got.contains(want);
        if (!ok) {
            Fail(QStringLiteral("Expected a %1 \"%2\", got \"%3\"")
                     .arg(KindName(entry->Kind), entry->Text, req.Text));
            return nullptr;
        }
        return entry;
    }

    static TDialogScript::TEntry& Append(TDialogScript* script, TDialogKind kind, const QString& text,
                                         TDialogScript::TMatch match, const QString& answer)
    {
        // The entry sits on the heap behind its shared pointer, so the reference returned stays
        // valid when the list grows.
        auto e = std::make_shared<TDialogScript::TEntry>();
        e->Kind = kind;
        e->Text = text;
        e->Match = match;
        e->Answer = answer;
        script->FEntries.append(e);
        return *e;
    }

    // The watchdog may come here with no script current; the text then goes to the log and the
    // handler alone.
    static void Fail(const QString& text)
    {
        ReportFailure(currentScript, currentScript ? &currentScript->FFailures : nullptr, text);
    }
};

// --- TDialogScript ---------------------------------------------------------------

TDialogScript::TDialogScript()
    : FPrevious(currentScript)
{
    currentScript = this;
}

TDialogScript::~TDialogScript()
{
    // Entries from FNext on were not taken. The failure list dies with the script, so it is the
    // log and the handler that carry these messages further.
    for (int i = FNext; i < FEntries.size(); ++i) {
        const auto& e = FEntries.at(i);
        ReportFailure(this, &FFailures,
                      QStringLiteral("Expected %1 never came: \"%2\"").arg(KindName(e->Kind), e->Text));
    }
    // Nested scripts have to be destroyed in the reverse order of their creation. Were an outer
    // one to go first, the inner one would later set currentScript to a freed object.
    currentScript = FPrevious;
}

// The button is given by its caption, with or without ampersands, or as CloseBox, which ends the
// dialog as mrCancel without a click.
TDialogScript& TDialogScript::Expect(const QString& text, const QString& button, TMatch match)
{
    TDialogService::Append(this, TDialogKind::Message, text, match, button);
    return *this;
}

// An empty fileName plays a cancelled dialog. SelectDirectory() takes its entries from here as
// well, under the kind SelectFolder.
TDialogScript& TDialogScript::ExpectFile(TDialogKind kind, const QString& title,
                                         const QString& fileName, TMatch match)
{
    TDialogService::Append(this, kind, title, match, fileName);
    return *this;
}

// For a form the text is its class name as the meta object gives it, and it has to match in full.
TDialogScript& TDialogScript::ExpectForm(const QString& formClass,
                                         std::function<TModalResult(TForm*)> answer)
{
    TDialogService::Append(this, TDialogKind::Form, formClass, Exact, QString()).FormAnswer = std::move(answer);
    return *this;
}

// The button is looked up by object name first and by caption after that; CloseBox works here too.
TDialogScript& TDialogScript::ExpectForm(const QString& formClass, const QString& button)
{
    TDialogService::Append(this, TDialogKind::Form, formClass, Exact, button);
    return *this;
}

TDialogScript& TDialogScript::ExpectDialog(const QString& dialogClass, std::function<void(QDialog*)> answer)
{
    TDialogService::Append(this, TDialogKind::QtDialog, dialogClass, Exact, QString()).DialogAnswer =
        std::move(answer);
    return *this;
}

// An invalid colour plays the cancelled dialog. The cast holds because Take() has matched the
// class name exactly. accept() has to follow setCurrentColor(), since it makes the current colour
// the selected one, which GetColor() reads.
TDialogScript& TDialogScript::ExpectColor(const QColor& answer)
{
    return ExpectDialog(QStringLiteral("QColorDialog"), [answer](QDialog* d) {
        if (!answer.isValid()) {
            d->reject();
            return;
        }
        static_cast<QColorDialog*>(d)->setCurrentColor(answer);
        d->accept();
    });
}

// An empty optional cancels. As with colours, accept() turns the current font into the
// selectedFont() that GetFont() reads.
TDialogScript& TDialogScript::ExpectFont(const std::optional<QFont>& answer)
{
    return ExpectDialog(QStringLiteral("QFontDialog"), [answer](QDialog* d) {
        if (!answer) {
            d->reject();
            return;
        }
        static_cast<QFontDialog*>(d)->setCurrentFont(*answer);
        d->accept();
    });
}

TDialogScript& TDialogScript::ExpectPrint(std::function<void(QDialog*)> answer)
{
    return ExpectDialog(QStringLiteral("QPrintDialog"), std::move(answer));
}

TDialogScript& TDialogScript::ExpectPageSetup(std::function<void(QDialog*)> answer)
{
    return ExpectDialog(QStringLiteral("QPageSetupDialog"), std::move(answer));
}

// Belongs to the entry queued last, so the call has to follow its Expect call. With no entry
// queued it does nothing, and a second call replaces the first.
TDialogScript& TDialogScript::Inspect(std::function<void(const TDialogRequest&)> inspect)
{
    if (!FEntries.isEmpty())
        FEntries.last()->Inspect = std::move(inspect);
    return *this;
}

// A dialog that came but did not match has used up its entry too, so that entry no longer counts
// here.
int TDialogScript::Pending() const
{
    return int(FEntries.size()) - FNext;
}

// Works on a copy of the failures, so asking for a report midway adds nothing to the recorded
// ones.
QString TDialogScript::Report() const
{
    QStringList lines = FFailures;
    for (int i = FNext; i < FEntries.size(); ++i)
        lines.append(QStringLiteral("Not reached: %1 \"%2\"")
                         .arg(KindName(FEntries.at(i)->Kind), FEntries.at(i)->Text));
    return lines.join(QLatin1Char('\n'));
}

// One handler serves all scripts and also the failures that occur without one; an empty function
// switches it off.
void TDialogScript::SetFailureHandler(std::function<void(const QString&)> handler)
{
    failureHandler = std::move(handler);
}

// --- message dialogs ---------------------------------------------------------------

namespace dialogs {

bool ScriptInstalled()
{
    return currentScript != nullptr;
}

TModalResult ExecuteMessageDialog(TForm* dialog, const QString& text,
                                  const QList<QAbstractButton*>& buttons)
{
    if (!currentScript) {
        // Nobody can answer a window offscreen, and a modal loop would wait there without end, so
        // the call reports a failure and cancels.
        if (IsOffscreen()) {
            ReportFailure(nullptr, nullptr,
                          QStringLiteral("Message dialog with no script installed: \"%1\"").arg(text));
            return mrCancel;
        }
        TKeyRepeatGuard guard(dialog);
        return dialog->ShowModal();
    }

    TDialogRequest req;
    req.Kind = TDialogKind::Message;
    req.Caption = dialog->Caption();
    req.Text = text;
    req.Dialog = dialog;
    QList<QAbstractButton*> offered;
    // The dialog may not be shown yet, when isVisible() would be false for its buttons;
    // isVisibleTo() tells which of them will appear with it.
    for (QAbstractButton* b : buttons) {
        if (b && b->isVisibleTo(dialog)) {
            offered.append(b);
            req.Buttons.append(StripAmp(b->text()));
        }
    }
    // Taken before the dialog is shown, so one that does not match returns without appearing.
    auto entry = TDialogService::Take(req);
    if (!entry)
        return mrCancel;

    // Shown but never modal: the test looks at it and answers.
    TKeyRepeatGuard guard(dialog);
    dialog->Show();
    // Gives the dialog its pending layout and paint events, so that Inspect finds it as a user
    // would see it.
    guitools::ProcessMessages();
    if (entry->Inspect)
        entry->Inspect(req);

    TModalResult result = mrNone;
    if (entry->Answer == TDialogScript::CloseBox) {
        result = mrCancel;
    } else {
        // The loop runs to its end, so of two buttons with the same caption the last one is
        // pressed.
        QAbstractButton* pressed = nullptr;
        for (QAbstractButton* b : offered)
            if (StripAmp(b->text()) == StripAmp(entry->Answer))
                pressed = b;
        // A disabled button counts as missing, because click() does nothing on it.
        if (!pressed || !pressed->isEnabled()) {
            TDialogService::Fail(QStringLiteral("No button \"%1\" on the dialog \"%2\" (buttons: %3)")
                                     .arg(entry->Answer, text, req.Buttons.join(QStringLiteral(", "))));
            dialog->Hide();
            return mrCancel;
        }
        // Clears a result left from before, so the one read below comes from this click.
        dialog->SetModalResult(mrNone);
        pressed->click();
        result = dialog->ModalResult();
    }
    // No modal loop runs here, so the close query and the close handler are called by hand. A
    // refused query skips DoClose(), while the dialog is hidden and the result returned either
    // way.
    if (result != mrNone && dialog->CloseQuery()) {
        TCloseAction action = caHide;
        dialog->DoClose(action);
    }
    dialog->Hide();
    return result;
}

namespace {

// The box of MessageBox.
class TMessageBoxForm : public TForm {
    Q_OBJECT
public:
    // Puts the text above a row of buttons, centred by a stretch on both sides. A button carries
    // its own modal result, and the first one becomes the default, as Buttons is still empty when
    // it is made.
    TMessageBoxForm(const QString& caption, const QString& text, const QList<TMessageButton>& buttons)
    {
        SetCaption(caption);
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
        SetAutoSize(true);
        auto* l = new QVBoxLayout(this);
        auto* label = new QLabel(text, this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(label);
        auto* row = new QHBoxLayout();
        row->addStretch();
        for (const TMessageButton& b : buttons) {
            auto* button = new TButton(b.Caption, this);
            button->SetModalResult(b.Result);
            button->setDefault(Buttons.isEmpty());
            row->addWidget(button);
            Buttons.append(button);
        }
        row->addStretch();
        l->addLayout(row);
    }
    QList<QAbstractButton*> Buttons;
};

// Presses the button of that object name or caption; null when there is none.
QAbstractButton* FindButton(TForm* form, const QString& name)
{
    // Finds the button and leaves the click to the caller. Object names are tried on all buttons
    // before captions, so a button named OK wins over another one captioned OK. Hidden buttons are
    // skipped.
    const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        if (b->objectName() == name && b->isVisibleTo(form))
            return b;
    for (QAbstractButton* b : buttons)
        if (StripAmp(b->text()) == StripAmp(name) && b->isVisibleTo(form))
            return b;
    return nullptr;
}

// In milliseconds; zero or less switches the watch off.
int modalTimeLimit = 0;
QPointer<QTimer> modalWatchdog;
QPointer<QWidget> watchedModal;
QElapsedTimer watchedSince;

// A window in a modal loop of its own past the limit was missed by the
// script (or by the test): it fails the running test and is closed.
void WatchModalWindows()
{
    // Called on each tick of the watchdog timer, which goes on firing inside modal loops because
    // they process events too.
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || modalTimeLimit <= 0) {
        watchedModal = nullptr;
        return;
    }
    // A window seen for the first time starts the clock. watchedModal turns null when its window
    // is freed, so a later window at the same address still gets a clock of its own.
    if (w != watchedModal.data()) {
        watchedModal = w;
        watchedSince.start();
        return;
    }
    // With a limit of 500, the window is closed at the first tick that comes 500 ms or more after
    // it was first seen; ticks come about every 20 ms.
    if (watchedSince.elapsed() < modalTimeLimit)
        return;
    // Forgotten before it is closed: a window that stays open gets a fresh limit and is reported
    // again after it.
    watchedModal = nullptr;
    TDialogService::Fail(QStringLiteral("Window %1 \"%2\" was left open in a modal loop for %3 ms; it is closed")
                             .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle())
                             .arg(modalTimeLimit));
    // reject() ends a dialog's exec() with Rejected; another kind of window gets a close event,
    // which it may refuse.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

}  // namespace

TModalResult MessageBox(const QString& caption, const QString& text, const QList<TMessageButton>& buttons)
{
    std::unique_ptr<TMessageBoxForm, TFormDeleter> box(CreateForm<TMessageBoxForm>(caption, text, buttons));
    return ExecuteMessageDialog(box.get(), text, box->Buttons);
}

TModalResult ExecuteModalForm(TForm* form)
{
    // Needs a script to be installed, since Take() uses the current one untested;
    // ScriptInstalled() tells a caller whether there is one.
    const QString formClass = QString::fromLatin1(form->metaObject()->className());
    TDialogRequest req;
    req.Kind = TDialogKind::Form;
    req.Caption = form->Caption();
    req.Text = formClass;
    req.Dialog = form;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(form))
            req.Buttons.append(StripAmp(b->text()));
    auto entry = TDialogService::Take(req);
    if (!entry)
        return mrCancel;

    // Handlers may free the form while it is being answered. guard then turns null, and the call
    // ends as cancelled without touching the form again.
    QPointer<TForm> guard(form);
    form->SetModalResult(mrNone);
    form->Show();
    guitools::ProcessMessages();
    if (entry->Inspect)
        entry->Inspect(req);
    TModalResult result = mrNone;
    if (entry->FormAnswer) {
        result = entry->FormAnswer(form);
    } else if (entry->Answer == TDialogScript::CloseBox) {
        result = mrCancel;
    } else {
        QAbstractButton* pressed = FindButton(form, entry->Answer);
        if (!pressed || !pressed->isEnabled()) {
            TDialogService::Fail(QStringLiteral("No button \"%1\" on the form %2 (buttons: %3)")
                                     .arg(entry->Answer, formClass, req.Buttons.join(QStringLiteral(", "))));
            form->Hide();
            return mrCancel;
        }
        pressed->click();
        if (!guard)
            return mrCancel;
        result = form->ModalResult();
        // A click that sets no result is reported as a failure; the form is then hidden and
        // counted as cancelled, so the caller does not get mrNone.
        if (result == mrNone)
            TDialogService::Fail(QStringLiteral("The button \"%1\" left the form %2 open")
                                     .arg(entry->Answer, formClass));
    }
    if (!guard)
        return mrCancel;
    // Stored before the close query, so that the form's handlers find the result in it even when a
    // FormAnswer merely returned it.
    form->SetModalResult(result);
    if (result != mrNone && form->CloseQuery()) {
        TCloseAction action = caHide;
        form->DoClose(action);
    }
    form->Hide();
    return result == mrNone ? mrCancel : result;
}

namespace {

// ExecuteDialog; with ownLoop a scripted answer runs inside the dialog's
// own exec(), from a zero timer (for a dialog that hands its choice over
// only there), and the dialog is rejected right after it when left open.
int RunDialog(QDialog* dialog, bool ownLoop)
{
    const QString dialogClass = QString::fromLatin1(dialog->metaObject()->className());
    if (!currentScript) {
        if (IsOffscreen()) {
            ReportFailure(nullptr, nullptr, QStringLiteral("Dialog with no script installed: %1").arg(dialogClass));
            return QDialog::Rejected;
        }
        return dialog->exec();
    }
    TDialogRequest req;
    req.Kind = TDialogKind::QtDialog;
    req.Caption = dialog->windowTitle();
    req.Text = dialogClass;
    req.QtDialog = dialog;
    auto entry = TDialogService::Take(req);
    if (!entry)
        return QDialog::Rejected;
    QPointer<QDialog> guard(dialog);
    // A dialog that ran before may still carry Accepted; without this, merely hiding it would
    // count as a new acceptance.
    dialog->setResult(QDialog::Rejected);
    const auto answer = [&] {
        if (entry->Inspect)
            entry->Inspect(req);
        if (entry->DialogAnswer)
            entry->DialogAnswer(dialog);
    };
    if (ownLoop) {
        // Queued before exec(), which blocks until the dialog ends. The references captured stay
        // valid because this function waits in exec() meanwhile, and with dialog as context the
        // call is dropped if the dialog is freed.
        QTimer::singleShot(0, dialog, [&] {
            answer();
            // An answer that leaves the dialog open would keep exec() from returning.
            if (guard && guard->isVisible())
                guard->reject();
        });
        const int result = dialog->exec();
        return guard ? result : int(QDialog::Rejected);
    }
    dialog->show();
    guitools::ProcessMessages();
    answer();
    if (!guard)
        return QDialog::Rejected;
    // Still up: the answer closed nothing, as the close box would.
    const int result = dialog->isVisible() ? int(QDialog::Rejected) : dialog->result();
    // Hidden after the result was worked out, since isVisible() would be false for any dialog from
    // here on.
    dialog->hide();
    return result;
}

}  // namespace

int ExecuteDialog(QDialog* dialog)
{
    return RunDialog(dialog, false);
}

QColor GetColor(const QColor& initial, QWidget* parent, const QString& title)
{
    QColorDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // Cancelling gives an invalid colour, which a caller can tell from a choice by isValid().
    return ExecuteDialog(&dialog) == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

bool GetFont(QFont& font, QWidget* parent, const QString& title)
{
    QFontDialog dialog(font, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // On cancel the caller's font stays as it was.
    if (ExecuteDialog(&dialog) != QDialog::Accepted)
        return false;
    font = dialog.selectedFont();
    return true;
}

bool PrintDialog(QPrinter& printer, QWidget* parent, std::optional<QAbstractPrintDialog::PrintDialogOptions> options,
                 int minPage, int maxPage)
{
    // The dialog works on the caller's own printer, so an accepted choice is found there
    // afterwards. Without options it keeps its default ones.
    QPrintDialog dialog(&printer, parent);
    if (options)
        dialog.setOptions(*options);
    // With maxPage 0 the dialog keeps its own page limits; 1 and 12 confine the page range to
    // twelve pages.
    if (maxPage > 0)
        dialog.setMinMax(minPage, maxPage);
    return ExecuteDialog(&dialog) == QDialog::Accepted;
}

bool PageSetupDialog(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    // It sets the printer up from the choice only in its own exec().
    return RunDialog(&dialog, true) == QDialog::Accepted;
}

QString StartFolder(const QString& directory, const QString& root)
{
    // The first start that leads to an existing folder wins. Where the file system root exists, a
    // non-empty directory gets that far at least, so root counts when directory is empty or lies,
    // say, on an absent drive.
    for (const QString& start : {directory, root}) {
        if (start.isEmpty())
            continue;
        QDir dir(QDir::cleanPath(QDir(start).absolutePath()));
        // Climbs to the nearest folder that exists: if only /data is there, /data/a/b goes to
        // /data/a and then to /data. The isRoot() test ends the climb, as the parent of a root is
        // the root itself.
        while (!dir.exists() && !dir.isRoot())
            dir.setPath(QFileInfo(dir.path()).path());
        if (dir.exists())
            return dir.path();
    }
    return QDir::homePath();
}

namespace {

// The texts of Qt's file list that its Hungarian catalogue lacks.
class TFileListTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    // No catalogue file is loaded, so the base class would answer true, and installTranslator()
    // would then send no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Context and source both have to match, so a "File" from another context, such as a menu,
        // is left to the other translators.
        static const struct {
            const char* Context;
            const char* Source;
            const char16_t* Text;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", u"Mappa"},
            {"QAbstractFileIconProvider", "File", u"Fájl"},
            {"QAbstractFileIconProvider", "Drive", u"Meghajtó"},
            {"QAbstractFileIconProvider", "%1 File", u"%1 fájl"},
        };
        for (const auto& t : texts)
            if (qstrcmp(context, t.Context) == 0 && qstrcmp(sourceText, t.Source) == 0)
                return QString::fromUtf16(t.Text);
        // A null string means no translation here, and Qt goes on to the next translator.
        return QString();
    }
};

}  // namespace

void SetDialogDateLocale(const char* localeName)
{
    // LC_ALL is tested as well because it outranks LC_TIME; a setting made by the user is kept.
    // The change reaches only code that reads the environment after this call.
    if (qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_TIME"))
        qputenv("LC_TIME", localeName);
}

QList<QTranslator*> LoadDialogTexts(const QString& language)
{
    QTranslator* qt = guitools::LoadQtTranslations(language);
    if (!qt)
        return {};
    QList<QTranslator*> installed{qt};
    // The added translator is a child of the application and is installed last, which makes Qt ask
    // it first. When Qt's own texts fail to load, it is not added either.
    if (language == QLatin1String("hu")) {
        installed.append(new TFileListTexts(QCoreApplication::instance()));
        QCoreApplication::installTranslator(installed.last());
    }
    return installed;
}

void SetModalTimeLimit(int milliseconds)
{
    modalTimeLimit = milliseconds;
    // The timer is made once, at the first positive limit with an application present; without
    // one, just the limit is stored. Later calls change the limit alone. The timer is a child of
    // the application, and the QPointer turns null along with it.
    if (milliseconds > 0 && !modalWatchdog && QCoreApplication::instance()) {
        modalWatchdog = new QTimer(QCoreApplication::instance());
        modalWatchdog->setInterval(20);
        QObject::connect(modalWatchdog.data(), &QTimer::timeout, &WatchModalWindows);
        modalWatchdog->start();
    }
}

int ModalTimeLimit()
{
    return modalTimeLimit;
}

}  // namespace dialogs

// --- file dialogs ---------------------------------------------------------------------

QString TFileDialog::QtFilter(const QString& filter)
{
    // Caption and masks alternate: "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All
    // (*.*)". A last caption without masks is dropped.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts.at(i + 1);
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.append(QStringLiteral("%1 (%2)").arg(parts.at(i), masks));
    }
    return out.join(QStringLiteral(";;"));
}

bool TFileDialog::Execute(QWidget* parent)
{
    if (currentScript) {
        TDialogRequest req;
        req.Kind = FKind;
        req.Caption = Title;
        req.Text = Title;
        auto entry = TDialogService::Take(req);
        if (!entry)
            return false;
        if (entry->Inspect)
            entry->Inspect(req);
        // An empty answer cancels and leaves FileName and Files as they were.
        if (entry->Answer.isEmpty())
            return false;
        FileName = entry->Answer;
        Files = QStringList{entry->Answer};
        return true;
    }
    if (IsOffscreen()) {
        ReportFailure(nullptr, nullptr,
                      QStringLiteral("%1 with no script installed: \"%2\"").arg(KindName(FKind), Title));
        return false;
    }
    QString dir = InitialDir;
    // Without an initial folder the dialog opens where the present file lies.
    if (dir.isEmpty() && !FileName.isEmpty())
        dir = QFileInfo(FileName).path();
    QFileDialog dlg(parent, Title, dir, QtFilter(Filter));
    dlg.setAcceptMode(FKind == TDialogKind::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (FKind == TDialogKind::OpenFile)
        dlg.setFileMode((Options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (FKind == TDialogKind::SaveFile && !(Options & ofOverwritePrompt))
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    QString ext = DefaultExt;
    // The suffix is wanted without its dot, so ".txt" and "txt" give the same result.
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    dlg.setDefaultSuffix(ext);
    if (!FileName.isEmpty())
        dlg.selectFile(FileName);
    const QStringList filters = dlg.nameFilters();
    // FilterIndex counts from 1, so 1 selects filters.at(0); a value outside the list leaves the
    // dialog's own selection.
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dlg.selectNameFilter(filters.at(FilterIndex - 1));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    Files = dlg.selectedFiles();
    FileName = Files.first();
    // Back to counting from 1; a filter not found gives -1 + 1, which is 0.
    FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return true;
}

bool SelectDirectory(const QString& caption, const QString& root, QString& directory, QWidget* parent,
                     bool allowCreate)
{
    if (currentScript) {
        TDialogRequest req;
        req.Kind = TDialogKind::SelectFolder;
        req.Caption = caption;
        req.Text = caption;
        req.AllowCreate = allowCreate;
        // The same start folder the real dialog would open in, so Inspect can check it without one
        // being shown.
        req.Directory = dialogs::StartFolder(directory, root);
        auto entry = TDialogService::Take(req);
        if (!entry)
            return false;
        if (entry->Inspect)
            entry->Inspect(req);
        if (entry->Answer.isEmpty())
            return false;
        directory = entry->Answer;
        return true;
    }
    if (IsOffscreen()) {
        ReportFailure(nullptr, nullptr,
                      QStringLiteral("Folder dialog with no script installed: \"%1\"").arg(caption));
        return false;
    }
    QFileDialog dlg(parent, caption, dialogs::StartFolder(directory, root));
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    // ReadOnly keeps the dialog from creating folders. directory is written further down, after a
    // choice, so a cancelled dialog leaves it unchanged.
    dlg.setOption(QFileDialog::ReadOnly, !allowCreate);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    directory = dlg.selectedFiles().constFirst();
    return true;
}

#include "dialogs.moc"
