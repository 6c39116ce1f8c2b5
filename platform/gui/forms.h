#pragma once
// The form base over Qt: a TForm is a top-level QDialog with the RTL form's
// life cycle (create, show, activate, close query, close with an action,
// destroy), modal results, owner and initial position, auto-size to content.
// Also the program-wide Application and Screen objects and TButton (a push
// button with a modal result).
//
// Keys: Enter presses the focused button, else the button marked default,
// and stays in a multi-line editor or an open grid editor; Esc presses the
// button marked to cancel and does nothing without one.
//
// Size: a window opens within the work area of its screen, and a designed
// size within CStandardWindowSize; content that needs more room scrolls.
//
// Destroying a form: Free() (at once), Release() (deferred) or through its
// owner run OnDestroy while the whole object is still alive; a plain delete
// skips OnDestroy (the handlers would see a half-destroyed form).

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>

class QAction;
class QEventLoop;
class QPushButton;
class QScreen;
class QScrollArea;

// The largest size a window opens at by its design (the smallest screen the
// program is used on); a size the user gave it is kept up to the screen's.
constexpr QSize CStandardWindowSize{1366, 768};

// Modal results of the RTL (values as the RTL numbers them).
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;
constexpr TModalResult mrHelp = 9;
constexpr TModalResult mrTryAgain = 10;
constexpr TModalResult mrContinue = 11;
constexpr TModalResult mrAll = 12;
constexpr TModalResult mrNoToAll = 13;
constexpr TModalResult mrYesToAll = 14;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };

class TForm;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(QObject* Sender, bool& CanClose)>;
// Key is a Qt::Key value; setting it to 0 swallows the key.
using TKeyEvent = std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

class TForm : public QDialog {
    Q_OBJECT
public:
    // owner: a widget owner also becomes the window's transient parent; any
    // other QObject owner frees the form when it is destroyed; none: the
    // caller frees it (or TApplication::OwnForm hands it to the program).
    explicit TForm(QObject* owner = nullptr);
    ~TForm() override;

    QObject* Owner() const { return FOwner; }
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Runs OnCreate (DoCreate) once; forms made with CreateForm<T> have it
    // run at once, others at their first show at the latest.
    virtual void AfterConstruction();
    bool IsConstructed() const { return FConstructed; }

    // --- showing -----------------------------------------------------------
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    // Shows the form modally and returns the modal result; raises Exception
    // for a form that is already visible.
    virtual TModalResult ShowModal();
    bool IsModal() const { return FModalLoop != nullptr; }
    TModalResult ModalResult() const { return FModalResult; }
    // Setting a result other than mrNone while modal ends the modal loop
    // (once the close query agrees).
    void SetModalResult(TModalResult value);
    // The close-box path: modal forms get mrCancel; others ask CloseQuery
    // and run DoClose, then act on the close action.
    void Close();
    // Frees the form now (OnDestroy first) / later from the event loop.
    void Free();
    void Release();

    // --- position and size ---------------------------------------------------
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    int BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(int value);
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int value) { move(value, y()); }
    void SetTop(int value) { move(x(), value); }
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value) { FAutoSize = value; }
    // Translucency: with AlphaBlend on the window's opacity is
    // AlphaBlendValue / 255.
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(int value);
    // Places the form by its Position (done at each show of a hidden form).
    void ApplyPosition();
    // Centres the form in the work area of its screen.
    void CenterInWorkArea();
    // Sets the client size to the content's size; when the content does not
    // fit the work area of the nearest monitor, the form is maximized.
    void ResizeToContent(const QSize& content);
    // Fits a normal window into the work area of its screen, a size not
    // given by the user also into CStandardWindowSize; when the content's
    // minimum is larger, the content goes into a scroll area (a bottom row
    // of buttons stays below it), in a maximized window too. Done at each
    // show; true when the window was made smaller.
    bool FitToScreen();
    // The size is the user's own (restored from saved settings): it is
    // fitted to the screen only.
    void SetUserSized(bool value) { FUserSized = value; }
    // The scroll area the content was put into, null while it fits.
    QScrollArea* ContentScrollArea() const;

    // --- default and cancel buttons -----------------------------------------------
    // What Enter presses: the focused push button, else the visible, enabled
    // button marked default (null: none).
    QPushButton* DefaultButton() const;
    // What Esc presses: the visible, enabled button marked to cancel.
    QPushButton* CancelButton() const;

    // --- focus and keys ------------------------------------------------------
    QWidget* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(QWidget* control);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value);

    // --- system menu: shown as the form's context menu --------------------------
    QAction* AddSystemMenuItem(const QString& caption, int command);
    void AddSystemMenuSeparator();
    void ResetSystemMenu();
    QList<QAction*> SystemMenuItems() const { return FSysMenu; }
    // Runs a command of the system menu.
    virtual void SystemCommand(int command);

    // --- events ---------------------------------------------------------------------
    TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown;

    // The virtual steps (may be called by descendants and tests).
    virtual bool CloseQuery();
    virtual void DoClose(TCloseAction& action);

protected:
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void Activate();
    virtual void Deactivate();
    virtual void DoDestroy();
    // Runs DoDestroy once, while the form is whole.
    void BeforeDestruction();
    // True once destruction has begun (DoDestroy ran or was skipped).
    bool Destroying() const { return FDestroying; }
    void MarkDestroying() { FDestroying = true; }
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);

    void setVisible(bool visible) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void reject() override;
    void done(int r) override;

private:
    void CheckModalEnd();
    void ApplyWindowFlags();
    void PutContentIntoScrollArea();
    void KeepInWorkArea();

    QPointer<QObject> FOwner;
    bool FConstructed = false;
    bool FDestroying = false;
    bool FPositioned = false;
    bool FAutoSize = false;
    bool FUserSized = false;
    bool FFitted = false;
    bool FKeyPreview = false;
    bool FAlphaBlend = false;
    int FAlphaBlendValue = 255;
    TPosition FPosition = poDesigned;
    TBorderStyle FBorderStyle = bsSizeable;
    int FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TModalResult FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
    QPointer<QWidget> FActiveControl;
    QList<QAction*> FSysMenu;
    QPointer<QScrollArea> FScrollArea;
};

// Creates a form and runs its creation steps (AfterConstruction).
template <class T, class... Args>
T* CreateForm(Args&&... args)
{
    T* form = new T(std::forward<Args>(args)...);
    form->AfterConstruction();
    return form;
}

// A form class reference: the class (for "is of this class" tests) and how
// to make one with an owner.
struct TFormClass {
    const QMetaObject* Meta = nullptr;
    std::function<TForm*(QObject* owner)> Create;
    QString ClassName() const { return Meta ? QString::fromLatin1(Meta->className()) : QString(); }
};

template <class T>
TFormClass FormClass()
{
    return {&T::staticMetaObject, [](QObject* owner) -> TForm* { return CreateForm<T>(owner); }};
}

// Deleter for forms kept in a std::unique_ptr.
struct TFormDeleter {
    void operator()(TForm* form) const { if (form) form->Free(); }
};

// A push button that sets its form's modal result when clicked. Default:
// Enter presses it (Qt's `default` property, also in a .ui); Cancel: Esc
// presses it (the dynamic property `cancel`, written in a .ui with
// stdset="0"; any push button may carry it).
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(const QString& caption = QString(), QWidget* parent = nullptr);
    // As Qt Designer forms create it.
    explicit TButton(QWidget* parent) : TButton(QString(), parent) {}
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    bool Default() const { return isDefault(); }
    void SetDefault(bool value) { setDefault(value); }
    bool Cancel() const { return IsCancelButton(this); }
    void SetCancel(bool value) { setProperty(CancelProperty, value); }
    // The name of the cancel mark and the test for any push button.
    static constexpr const char* CancelProperty = "cancel";
    static bool IsCancelButton(const QPushButton* button);

private:
    TModalResult FModalResult = mrNone;
};

// The program object: title, main form, forms it owns.
class TApplication {
public:
    QString Title() const;
    void SetTitle(const QString& title) { FTitle = title; }
    TForm* MainForm() const { return FMainForm; }
    void SetMainForm(TForm* form) { FMainForm = form; }
    // The application frees the form at program end unless it is freed
    // before.
    void OwnForm(TForm* form);
    void FreeOwnedForms();

private:
    QString FTitle;
    QPointer<TForm> FMainForm;
    QList<QPointer<TForm>> FOwned;
};
TApplication* Application();

// The screen: the open forms in creation order and the monitors.
class TScreen {
public:
    int FormCount() const;
    TForm* Forms(int index) const;
    TForm* ActiveForm() const;
    // Primary monitor.
    int Width() const;
    int Height() const;
    QRect WorkAreaRect() const;
    int MonitorCount() const;
    QRect Monitors(int index) const;           // geometry
    QRect MonitorWorkArea(int index) const;    // available geometry
    // Work area of the monitor nearest to the widget.
    QRect WorkAreaOf(const QWidget* widget) const;
};
TScreen* Screen();
