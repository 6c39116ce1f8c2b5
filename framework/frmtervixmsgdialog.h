#pragma once
// The program's own modal message and question dialogs. Captions, button
// texts and the message pass through the translator. Every dialog runs
// through the dialog service (platform/gui/dialogs.h), so tests answer them
// with a TDialogScript.

#include "framework/tervixformdevexunit.h"

#include <QString>
#include <QVariantList>

#include <exception>
#include <functional>

class QLabel;
class QObject;
class QPlainTextEdit;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;

class Tfrm_TervixMsgDialog : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_TervixMsgDialog(QObject* AOwner = nullptr);

    TLayoutControl* dxLayoutControl1;
    TLayoutGroup* dxLayoutGroup1;       // the memo and the buttons (max. height 500)
    QLabel* i_Ikon;                     // the icon of the message's kind, left of the memo
    TLayoutItem* dlc_Ikon;              // hidden unless FlagIcons is on
    QPlainTextEdit* m_uzenet;
    TLayoutGroup* dxLayoutGroupButtons;
    TButton* b_Custom1;
    TLayoutItem* dlc_Custom1;
    TButton* b_OK;
    TLayoutItem* dlc_OK;
    TButton* b_Megsem;
    TLayoutItem* dlc_megsem;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    // Ctrl+C copies title, caption and message to the clipboard.
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);

    // The older way: a label-sized form showing Msg modally.
    void ShowTheMessage(const QString& Msg);

    // The message text shown (after translation).
    QString MessageText() const;
    // Sets the message into the memo and sizes the memo to it.
    void SetMessage(const QString& Msg);
    // Shows the standard icon of the message-box icon flags (16 error, 32
    // question, 48 warning, 64 information) and narrows the memo by its
    // room; no icon for other flags. Before SetMessage.
    void SetIcon(int Flags);
    int MemoLineCount() const { return FLineCount; }

private:
    int FLineCount = 0;
};

namespace frmTervixMsgDialog {

// The dialog core: Kind 0 OK, 1 OK/Mégsem, 2 Igen/Nem, 3 YesCaption,
// NoCaption, Mégsem. Result: kinds 0-2: 0 for the first button, 1 for the
// second, -1 otherwise; kind 3: the modal result.
int TervixMessageDialog(int Kind, const QString& Caption, const QString& Message, int DefaultButton,
                        QWidget* Parent, bool Unused, int Flags, const QString& LayoutStyleName,
                        const QString& YesCaption, const QString& NoCaption);

void TervixShowMessage(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                       bool Unused = false, int Flags = 0);
void TervixShowMessageFmt(const QString& Fmt, const QVariantList& Args, int DefaultButton = -1,
                          QWidget* Parent = nullptr, bool Unused = false, int Flags = 0);
void TervixErrorMessage(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                        bool Unused = false, int Flags = 16);
bool TervixQuestion(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                    bool Unused = false, int Flags = 32);
bool TervixConfirmDelete(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                         bool Unused = false, int Flags = 32);
void TervixShowMessageCaption(const QString& Caption, const QString& Text, int DefaultButton = -1,
                              QWidget* Parent = nullptr, bool Unused = false, int Flags = 0);
void TervixErrorMessageCaption(const QString& Caption, const QString& Text, int DefaultButton = -1,
                               QWidget* Parent = nullptr, bool Unused = false, int Flags = 16);
bool TervixQuestionCaption(const QString& Caption, const QString& Text, int DefaultButton = -1,
                           QWidget* Parent = nullptr, bool Unused = false, int Flags = 32);

// The program's handler of exceptions that reach the event loop
// (guiapplication::SetExceptionHandler): the error into the application log,
// then the message in the error box.
void TervixExceptionHandler(QObject* Sender, const std::exception& E);

bool DefaultQuestion(const QString& Text, int DefaultButton);
void DefaultMessage(const QString& Text);

// When set, the dialogs carry the standard icon of their Flags (SetIcon);
// off by default, when Flags do not change the dialog. The installer turns
// it on.
extern bool FlagIcons;

// For toolkit units that must not depend on this unit.
extern std::function<bool(const QString& Text, int DefaultButton)> TervixQuestionProc;
extern std::function<void(const QString& Text)> TervixMessageProc;

}  // namespace frmTervixMsgDialog
