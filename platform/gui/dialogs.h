#pragma once
// The dialog service: every message box, message dialog, standard file or
// folder dialog and modal form of the program is run through here, so that
// tests can answer them from a script.
//
// The colour, font, print and page-setup dialogs of Qt are run here too.
//
// A test installs a TDialogScript; each entry names the text it expects
// (substring or exact) and the button to press (or the file to choose), or
// the class of a modal form and what to do in it.
// While a script is installed no dialog ever enters a modal loop: the
// dialog is shown, inspected, answered and hidden. A dialog that comes
// when no entry is left, or with another text or kind than the next entry
// expects, is a failure: the script records it, calls the failure handler
// and answers as the close box would. Entries never reached are failures
// too (Ok() is false; the destructor reports them). On the offscreen
// platform a dialog with no script installed is a failure as well and
// never blocks. A window that still runs a modal loop of its own past the
// modal time limit (a window the script missed) is a failure and is closed.

#include "platform/gui/forms.h"

#include <QAbstractPrintDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QColor;
class QDialog;
class QFont;
class QPrinter;
class QTranslator;

enum class TDialogKind { Message, OpenFile, SaveFile, SelectFolder, Form, QtDialog };

// What a dialog showed.
struct TDialogRequest {
    TDialogKind Kind = TDialogKind::Message;
    QString Caption;
    QString Text;                 // message text; title for file dialogs; class of a form
    QStringList Buttons;          // captions of the visible buttons, "&" removed
    TForm* Dialog = nullptr;      // the message dialog or modal form (while it is up)
    QDialog* QtDialog = nullptr;  // a dialog of Qt's own (the print dialog)
    bool AllowCreate = true;      // folder dialog: a new folder may be made
    QString Directory;            // folder dialog: the folder it opens in
};

class TDialogScript {
public:
    enum TMatch { Substring, Exact };
    // Button name that presses the window's close box.
    static const QString CloseBox;

    TDialogScript();    // installs itself (the previous script comes back at its end)
    ~TDialogScript();   // reports entries never reached
    TDialogScript(const TDialogScript&) = delete;
    TDialogScript& operator=(const TDialogScript&) = delete;

    // The next message dialog shows text; press the button of that caption
    // ("&" ignored) or CloseBox.
    TDialogScript& Expect(const QString& text, const QString& button, TMatch match = Substring);
    // The next file or folder dialog of that kind has title text; answer
    // with fileName (empty: cancel).
    TDialogScript& ExpectFile(TDialogKind kind, const QString& title, const QString& fileName,
                              TMatch match = Substring);
    // The next modal form is of that class (metaObject()->className());
    // answer sets its controls and returns the modal result, or the button
    // of that object name or caption is pressed (CloseBox: the close box).
    TDialogScript& ExpectForm(const QString& formClass, std::function<TModalResult(TForm*)> answer);
    TDialogScript& ExpectForm(const QString& formClass, const QString& button);
    // The next dialog of Qt's own is of that class ("QPrintDialog"): answer
    // sets its controls and accepts or rejects it; one left open counts as
    // rejected.
    TDialogScript& ExpectDialog(const QString& dialogClass, std::function<void(QDialog*)> answer);
    // The next colour dialog: choose that colour (invalid: cancel).
    TDialogScript& ExpectColor(const QColor& answer);
    // The next font dialog: choose that font (none: cancel).
    TDialogScript& ExpectFont(const std::optional<QFont>& answer);
    // The next print or page-setup dialog: answer sets its controls and
    // accepts or rejects it, as for ExpectDialog.
    TDialogScript& ExpectPrint(std::function<void(QDialog*)> answer);
    TDialogScript& ExpectPageSetup(std::function<void(QDialog*)> answer);
    // Runs on the dialog of the entry added last, before it is answered.
    TDialogScript& Inspect(std::function<void(const TDialogRequest&)> inspect);

    int Pending() const;
    const QStringList& Failures() const { return FFailures; }
    // No failure and every entry reached.
    bool Ok() const { return FFailures.isEmpty() && Pending() == 0; }
    // Failures and unreached entries, one per line.
    QString Report() const;
    // Every dialog seen, in order.
    const QList<TDialogRequest>& Seen() const { return FSeen; }

    // Called with each failure text (tests hook their framework's failure
    // here); by default failures are only recorded and logged.
    static void SetFailureHandler(std::function<void(const QString&)> handler);

    struct TEntry;

private:
    friend struct TDialogService;
    QList<std::shared_ptr<TEntry>> FEntries;
    int FNext = 0;
    QStringList FFailures;
    QList<TDialogRequest> FSeen;
    TDialogScript* FPrevious = nullptr;
};

struct TMessageButton {
    QString Caption;
    TModalResult Result = mrOk;
};

namespace dialogs {

bool ScriptInstalled();

// Runs a message dialog form: modally, or answered by the script. buttons
// are the dialog's buttons (hidden ones are not offered).
TModalResult ExecuteMessageDialog(TForm* dialog, const QString& text,
                                  const QList<QAbstractButton*>& buttons);

// A plain message box: caption, selectable text and buttons in a row (the
// first is the default); the result of the button pressed, mrCancel for
// the close box.
TModalResult MessageBox(const QString& caption, const QString& text,
                        const QList<TMessageButton>& buttons);

// Runs a dialog of Qt's own (QDialog::exec), or answers it from the script;
// QDialog::Accepted or QDialog::Rejected.
int ExecuteDialog(QDialog* dialog);

// TForm::ShowModal while a script is installed: the form is shown, answered
// by the script's next entry and hidden, never modal.
TModalResult ExecuteModalForm(TForm* form);

// The colour dialog: the colour chosen, or an invalid colour when cancelled.
QColor GetColor(const QColor& initial, QWidget* parent = nullptr, const QString& title = QString());
// The font dialog: true when a font was chosen (font holds it).
bool GetFont(QFont& font, QWidget* parent = nullptr, const QString& title = QString());
// The print dialog on printer, offering options (Qt's defaults when none)
// and pages from minPage to maxPage (when maxPage is set); true when the
// user chose to print (printer holds the choice).
bool PrintDialog(QPrinter& printer, QWidget* parent = nullptr,
                 std::optional<QAbstractPrintDialog::PrintDialogOptions> options = std::nullopt,
                 int minPage = 0, int maxPage = 0);
// The page-setup dialog on printer; true when accepted.
bool PageSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

// The folder a folder dialog opens in: directory, or its nearest ancestor
// that exists (a folder not made yet), else root, else the home folder.
QString StartFolder(const QString& directory, const QString& root);

// The standard dialogs in a language of their own. Before the application
// object is made: the dates in Qt's file dialogs follow LC_TIME, set to
// localeName ("hu_HU.UTF-8") unless LC_ALL or LC_TIME is set.
void SetDialogDateLocale(const char* localeName);
// After it is made: Qt's own texts in language ("hu"), with the texts of
// the file list that Qt's catalogue lacks ("Folder"). The translators
// installed (owned by the application); none when Qt has no catalogue of
// that language or there is no application.
QList<QTranslator*> LoadDialogTexts(const QString& language);

// Milliseconds a window may run a modal loop before it counts as missed
// (failed and closed); 0, the default, is no limit.
void SetModalTimeLimit(int milliseconds);
int ModalTimeLimit();

}  // namespace dialogs

// Options of the file dialogs (the RTL's names).
enum TOpenOption {
    ofOverwritePrompt = 1, ofAllowMultiSelect = 2, ofFileMustExist = 4, ofPathMustExist = 8
};

// The standard file dialogs. Filter is in the RTL's form
// "Description|mask;mask|Description|mask".
class TFileDialog {
public:
    virtual ~TFileDialog() = default;
    QString Title;
    QString FileName;
    QStringList Files;
    QString Filter;
    int FilterIndex = 1;      // 1-based
    QString DefaultExt;       // with or without the dot
    QString InitialDir;
    int Options = 0;
    // Shows the dialog; true when the user chose a file (FileName set).
    bool Execute(QWidget* parent = nullptr);
    // The filter in Qt's form ("Description (mask mask);;...").
    static QString QtFilter(const QString& filter);

protected:
    explicit TFileDialog(TDialogKind kind) : FKind(kind) {}

private:
    TDialogKind FKind;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(TDialogKind::OpenFile) {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(TDialogKind::SaveFile) {}
};

// The folder dialog: true when a folder was chosen (directory set).
// Without allowCreate the dialog offers no new folder and no renaming.
bool SelectDirectory(const QString& caption, const QString& root, QString& directory,
                     QWidget* parent = nullptr, bool allowCreate = true);
