#pragma once
// The editor family of the component pack: one base edit with a row of
// buttons and an optional data binding, and the simple kinds (text, memo,
// spin, currency, time, radio group, check list, image, progress bar).
// The drop-down kinds are in dropdownedits.h.
//
// Every edit holds an edit value (a QVariant; null when empty). Setting it
// in code, the user changing it and the bound field moving to another
// record all raise OnEditValueChanged; only a change by the user (typing,
// picking, a button of the pack) writes to the bound field, and only when
// the data set is in edit or insert state: a browsing data set is put into
// edit first when its data source's AutoEdit allows, otherwise the edit
// shows the field's value again. A value the field refuses (its conversion
// or validation error) is shown through the program's error box
// (guiapplication::HandleException) and the edit shows the field's value
// again; no exception leaves the edit's event handling.
//
// A text edit bound to a numeric field takes only what a number is typed
// with (digits, sign, the decimal separator, for which '.' also stands, and
// an exponent for fractional kinds); what does not read as a number yet
// ("-") is written once it does or when the edit is left.
//
// Designer forms bind an edit through its dataSource and dataField
// properties: dataSource names a TDataSource of the window (its objectName,
// found among the children of the edit's ancestors). The edit binds as soon
// as both are known, whether the data set is opened before or after.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QButtonGroup;
class QSpinBox;
class QTimeEdit;
class QToolButton;
class TDataSet;
class TDataSource;
class TField;
class TcxCustomEdit;

using TcxNotifyEvent = std::function<void(QObject* Sender)>;
using TcxButtonClickEvent = std::function<void(QObject* Sender, int AButtonIndex)>;
// The edit's check of its value: set Error (and ErrorText) to refuse it.
using TcxEditValidateEvent =
    std::function<void(QObject* Sender, QVariant& DisplayValue, QString& ErrorText, bool& Error)>;
enum TcxEditValidationOption { evoRaiseException = 0x1, evoShowErrorIcon = 0x2, evoAllowLoseFocus = 0x4 };

// The data source named name among the direct children of w and of its
// ancestors (the nearest first); nullptr when there is none.
TDataSource* FindDataSource(const QObject* w, const QString& name);

// A picture resource by name ("ADDGLYPH", "KISCROSSGLYPH", "LISTGLYPH",
// "VCARDGLYPH"); an empty icon for an unknown name.
QIcon GlyphResource(const QString& name);

enum TcxEditButtonKind { bkDown, bkEllipsis, bkGlyph, bkText };

// One button of an edit's button row.
class TcxEditButton {
public:
    TcxEditButtonKind Kind() const { return FKind; }
    void SetKind(TcxEditButtonKind kind);
    QString Hint() const;
    void SetHint(const QString& hint);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QIcon Glyph() const;
    void SetGlyph(const QIcon& glyph);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const;
    void SetEnabled(bool value);
    int Index() const { return FIndex; }
    // The tool button that shows it.
    QToolButton* Widget() const { return FWidget; }

private:
    friend class TcxCustomEdit;
    TcxEditButton(TcxCustomEdit* edit, int index, TcxEditButtonKind kind);
    void Refresh();
    TcxCustomEdit* FEdit;
    QToolButton* FWidget;
    TcxEditButtonKind FKind;
    int FIndex;
    bool FVisible = true;
};

// The data binding of an edit: a data source and a field name. The edit
// follows the current record of the data set.
class TcxEditDataBinding {
public:
    explicit TcxEditDataBinding(TcxCustomEdit* edit);
    ~TcxEditDataBinding();
    TcxEditDataBinding(const TcxEditDataBinding&) = delete;
    TcxEditDataBinding& operator=(const TcxEditDataBinding&) = delete;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // The data source by object name, looked up from the edit (again when
    // the edit is re-parented or shown while it is not found yet); a name
    // not found leaves the edit unbound. SetDataSource clears the name.
    QString DataSourceName() const;
    void SetDataSourceName(const QString& name);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString& name);
    // The bound field (nullptr while unbound, closed or not found).
    TField* Field() const;
    TDataSet* DataSet() const;
    // The data set is open and in edit or insert state.
    bool Editing() const;
    // Puts a browsing data set into edit state (AutoEdit permitting); true
    // when it is in edit or insert state afterwards.
    bool Edit();
    // Reads the field into the edit.
    void UpdateDisplay();

private:
    friend class TcxCustomEdit;
    class TLink;
    void ResolveDataSource();
    TcxCustomEdit* FEdit;
    QString FDataField;
    std::unique_ptr<TLink> FLink;
};

// The base of every edit: the inner control, the button row on its right,
// the style colour, the read-only state and the data binding.
class TcxCustomEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString dataSource READ DataSourceName WRITE SetDataSourceName)
    Q_PROPERTY(QString dataField READ DataFieldName WRITE SetDataFieldName)
public:
    explicit TcxCustomEdit(QWidget* parent = nullptr);
    ~TcxCustomEdit() override;

    QVariant EditValue() const { return FEditValue; }
    void SetEditValue(const QVariant& value);
    // The text the edit shows.
    virtual QString Text() const;
    // The text being typed (the inner edit's text for the text kinds).
    virtual QString EditingText() const { return Text(); }
    // Puts text into the edit as if the user had typed it.
    virtual void SetEditingText(const QString& text);
    bool EditModified() const { return FModified; }
    void SetEditModified(bool value) { FModified = value; }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Style.Color: the background of the inner control.
    QColor StyleColor() const { return FStyleColor; }
    void SetStyleColor(const QColor& color);

    // Buttons, by index in the order added.
    int ButtonCount() const { return int(FButtons.size()); }
    TcxEditButton* Button(int index) const;
    TcxEditButton* AddButton(TcxEditButtonKind kind, const QString& hint = QString(),
                             const QIcon& glyph = QIcon());
    // Presses a button as a click would (nothing for a hidden or disabled one).
    void ClickButton(int index);

    TcxEditDataBinding* DataBinding() const { return FDataBinding.get(); }
    QString DataSourceName() const { return FDataBinding->DataSourceName(); }
    void SetDataSourceName(const QString& name) { FDataBinding->SetDataSourceName(name); }
    QString DataFieldName() const { return FDataBinding->DataField(); }
    void SetDataFieldName(const QString& name) { FDataBinding->SetDataField(name); }

    // Properties.ValidationOptions (TcxEditValidationOption bits) and
    // OnValidate: the check runs when the edit loses the focus. An error
    // shows the error icon (with evoShowErrorIcon) and keeps the focus in
    // the edit unless evoAllowLoseFocus.
    int ValidationOptions = evoRaiseException;
    TcxEditValidateEvent OnValidate;
    // Takes what is being typed (CommitEditing), then runs the check; false
    // when OnValidate found an error.
    bool ValidateEdit();
    bool HasError() const { return FError; }
    QString ErrorText() const { return FErrorText; }
    // The error icon (nullptr until the first error shown).
    QLabel* ErrorIcon() const { return FErrorIcon; }

    // The inner control (the line edit, memo, spin box ...).
    QWidget* InnerControl() const { return FInner; }

    TcxNotifyEvent OnEditValueChanged;
    TcxNotifyEvent OnChange;
    // A value picked by the user (a list row, a radio item, a date).
    TcxNotifyEvent OnClick;
    TcxNotifyEvent OnEnter;
    TcxNotifyEvent OnExit;
    TcxNotifyEvent OnDblClick;
    TcxButtonClickEvent OnButtonClick;
    // Key presses of the inner control; setting Key to 0 swallows it.
    std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;

protected:
    // Puts the inner control in place (once, from the derived constructor).
    void SetInnerControl(QWidget* inner);
    // Shows value in the inner control (no events).
    virtual void DisplayValue(const QVariant& value) = 0;
    // A change by the user: stores, shows, writes the field (edit state
    // permitting) and raises the events. False when a bound field refused
    // it (the edit then shows the field's value again, and the error box
    // the field's error).
    bool ChangeEditValue(const QVariant& value);
    // The same, but a value the field refuses only comes back in refused:
    // the edit shows and raises nothing.
    bool ChangeEditValue(const QVariant& value, std::exception_ptr& refused);
    // The edit value read back from the bound field (nothing shown, no events).
    void ReadBackEditValue();
    // The bound field after every change of the binding or the record
    // (nullptr while unbound or closed).
    virtual void BindingChanged(TField* /*field*/) {}
    // The value the edit stores for a field value, and the field value for an
    // edit value (overridden by kinds that keep another form).
    virtual QVariant FieldToEditValue(TField* field) const;
    virtual void WriteField(TField* field, const QVariant& value);
    // The pack's own handling of a button (drop-down, Today ...); the
    // default raises OnButtonClick.
    virtual void DoButtonClick(int index);
    virtual void ReadOnlyChanged() {}
    // Takes a value the user has typed but not confirmed yet (a lookup's
    // found record) as a change; run by ValidateEdit and when the edit
    // loses the focus (Leaving: focus may have gone into the edit's own
    // popup). The default has nothing pending.
    virtual void CommitEditing(bool /*Leaving*/) {}
    // The inner control's text changed by the user (text kinds).
    virtual void InnerTextEdited(const QString& text);
    void ApplyStyleColor(QWidget* target);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void RaiseValueEvents();

private:
    friend class TcxEditDataBinding;
    friend class TcxEditButton;
    void FieldChanged();
    QWidget* FInner = nullptr;
    QBoxLayout* FLayout;
    std::vector<std::unique_ptr<TcxEditButton>> FButtons;
    std::unique_ptr<TcxEditDataBinding> FDataBinding;
    QVariant FEditValue;
    QColor FStyleColor;
    bool FReadOnly = false;
    bool FModified = false;
    bool FReading = false;
    bool FError = false;
    QString FErrorText;
    QLabel* FErrorIcon = nullptr;
};

// Text edit (also the button edit: any edit takes buttons). Bound to a
// Boolean field without display texts of its own, it shows a check box
// in place of the text. Bound to a field with a display format, it shows
// the field's display text while read-only or without the focus, and the
// plain value while it is typed into.
class TcxTextEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxTextEdit(QWidget* parent = nullptr);
    QString Text() const override;
    QString EditingText() const override { return Text(); }
    void SetEditingText(const QString& text) override;
    void SetText(const QString& text) { SetEditValue(text); }
    int MaxLength() const;
    void SetMaxLength(int value);   // 0: no limit
    // PasswordChar: a non-null character echoes every character as it.
    void SetPasswordChar(QChar c);
    void SetAlignment(Qt::Alignment alignment);
    QLineEdit* LineEdit() const { return FEdit; }
    // The check box shown for a Boolean field (nullptr until one is bound).
    QCheckBox* CheckBox() const { return FBox; }

protected:
    void DisplayValue(const QVariant& value) override;
    QVariant FieldToEditValue(TField* field) const override;
    void ReadOnlyChanged() override;
    void InnerTextEdited(const QString& text) override;
    void CommitEditing(bool Leaving) override;
    void BindingChanged(TField* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text shown for value: the field's display text or the plain value.
    QString ShownText(const QVariant& value) const;
    QLineEdit* FEdit;
    QCheckBox* FBox = nullptr;
    bool FFocused = false;
    // The validator given for a numeric field (nullptr: none of ours).
    QPointer<QObject> FNumberValidator;
    bool FTyping = false;
    // A typed text the numeric field did not take yet.
    bool FPending = false;
};
class TcxDBTextEdit : public TcxTextEdit {
    Q_OBJECT
public:
    using TcxTextEdit::TcxTextEdit;
};
using TcxButtonEdit = TcxTextEdit;
using TcxDBButtonEdit = TcxDBTextEdit;

enum TcxScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Memo: several lines; takes buttons like every edit (shown beside it).
class TcxMemo : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxMemo(QWidget* parent = nullptr);
    QString Text() const override;
    void SetEditingText(const QString& text) override;
    void SetText(const QString& text) { SetEditValue(text); }
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    bool WordWrap() const;
    void SetWordWrap(bool value);
    void SetScrollBars(TcxScrollStyle style);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value; }
    QPlainTextEdit* Memo() const { return FMemo; }

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;

private:
    QPlainTextEdit* FMemo;
    int FMaxLength = 0;
    // The text last shown, while the user has not changed it since.
    QString FShown;
    bool FShownValid = false;
};
class TcxDBMemo : public TcxMemo {
    Q_OBJECT
public:
    using TcxMemo::TcxMemo;
};

// Spin edit of whole numbers. Limits of 0 and 0 mean none (the pack's rule).
class TcxSpinEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxSpinEdit(QWidget* parent = nullptr);
    int Value() const;
    void SetValue(int value) { SetEditValue(value); }
    double MinValue() const { return FMin; }
    double MaxValue() const { return FMax; }
    void SetMinValue(double value);
    void SetMaxValue(double value);
    int Increment() const;
    void SetIncrement(int value);
    QSpinBox* SpinBox() const { return FSpin; }

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;

private:
    void ApplyRange();
    QSpinBox* FSpin;
    double FMin = 0, FMax = 0;
};
class TcxDBSpinEdit : public TcxSpinEdit {
    Q_OBJECT
public:
    using TcxSpinEdit::TcxSpinEdit;
};

// Currency edit: an amount shown with DisplayFormat (FormatFloat, the
// program's format settings) while it has no focus and with EditFormat
// (or plainly) while it is typed into. The value is rounded to
// DecimalPlaces. Limits of 0 and 0 mean none.
class TcxCurrencyEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxCurrencyEdit(QWidget* parent = nullptr);
    double Value() const;
    void SetValue(double value) { SetEditValue(value); }
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    QString EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& format);
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int value);
    double MinValue() const { return FMin; }
    double MaxValue() const { return FMax; }
    void SetMinValue(double value) { FMin = value; }
    void SetMaxValue(double value) { FMax = value; }
    void SetAlignment(Qt::Alignment alignment);
    QString Text() const override;
    void SetEditingText(const QString& text) override;
    QLineEdit* LineEdit() const { return FEdit; }
    // The value as text in the display or edit form.
    QString FormatValue(const QVariant& value, bool editing) const;
    // Typed text to a value (null for an empty text; false when unreadable).
    bool ParseText(const QString& text, QVariant& value) const;

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant Limited(const QVariant& value) const;
    void CommitText();
    QLineEdit* FEdit;
    QString FDisplayFormat = QStringLiteral(",0.00;-,0.00");
    QString FEditFormat;
    int FDecimalPlaces = 2;
    double FMin = 0, FMax = 0;
    bool FFocused = false;
};
class TcxDBCurrencyEdit : public TcxCurrencyEdit {
    Q_OBJECT
public:
    using TcxCurrencyEdit::TcxCurrencyEdit;
};

// Time edit: hours and minutes (seconds with ShowSeconds); optional Now
// and Clear buttons. Edit value: QTime, null when cleared.
class TcxTimeEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxTimeEdit(QWidget* parent = nullptr);
    QTime Time() const;
    void SetTime(const QTime& time) { SetEditValue(time.isValid() ? QVariant(time) : QVariant()); }
    void SetShowSeconds(bool value);
    // Adds the Now ("Most") and Clear ("Törlés") buttons.
    void SetShowNowButton(bool value);
    void SetShowClearButton(bool value);
    QTimeEdit* TimeEditor() const { return FTime; }
    // The clock the Now button reads (tests set a fixed one).
    std::function<QDateTime()> NowProvider;

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;
    void DoButtonClick(int index) override;
    QVariant FieldToEditValue(TField* field) const override;

private:
    QTimeEdit* FTime;
    TcxEditButton* FNowButton = nullptr;
    TcxEditButton* FClearButton = nullptr;
    bool FNull = true;
};
class TcxDBTimeEdit : public TcxTimeEdit {
    Q_OBJECT
public:
    using TcxTimeEdit::TcxTimeEdit;
};

// One item of a radio group: caption and the value stored for it (a null
// value stores the item's index).
struct TcxRadioGroupItem {
    QString Caption;
    QVariant Value;
};

// Radio group: edit value = the chosen item's Value (null: none chosen).
class TcxRadioGroup : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxRadioGroup(QWidget* parent = nullptr);
    void SetItems(const QList<TcxRadioGroupItem>& items);
    int ItemCount() const { return int(FItems.size()); }
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetColumns(int columns);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QRadioButton* RadioButton(int index) const;

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;

private:
    QVariant ItemValue(int index) const;
    void Rebuild();
    QList<TcxRadioGroupItem> FItems;
    QList<QRadioButton*> FRadios;
    QButtonGroup* FGroup;
    QWidget* FBox;
    int FColumns = 1;
};
class TcxDBRadioGroup : public TcxRadioGroup {
    Q_OBJECT
public:
    using TcxRadioGroup::TcxRadioGroup;
};

// Check list: items with a text, an object id and a tick. Edit value:
// the indices of the ticked items as "1;3" (the pack's index form).
class TcxCheckListBox : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxCheckListBox(QWidget* parent = nullptr);
    void Clear();
    int AddItem(const QString& text, qint64 objectId = 0, bool checked = false);
    int Count() const;
    QString ItemText(int index) const;
    qint64 ItemObject(int index) const;
    bool Checked(int index) const;
    // A change by the user (raises the events, OnClickCheck included).
    void SetChecked(int index, bool value);
    // The ids of the ticked items, in list order.
    QList<qint64> CheckedObjects() const;
    QListWidget* ListBox() const { return FList; }
    std::function<void(QObject* Sender, int AIndex)> OnClickCheck;

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;

private:
    QString IndexText() const;
    QListWidget* FList;
    bool FShowing = false;
};

// Image: shows a picture, scaled into the control keeping its proportions.
// Bound to a blob field it stores the picture as PNG. OnAssignPicture sees
// (and may replace) every picture the control receives: loaded, pasted or
// read from the field. Edit value: the picture's bytes (null when empty).
class TcxImage : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxImage(QWidget* parent = nullptr);
    QImage Picture() const { return FPicture; }
    bool HasPicture() const { return !FPicture.isNull(); }
    // A change by the user (written to the field in edit state).
    void AssignPicture(const QImage& picture);
    // Program-side: shows the picture, no field write.
    void SetPicture(const QImage& picture);
    void Clear();
    bool LoadFromFile(const QString& fileName);
    // Saves in the format of the file name's suffix; false on failure.
    bool SaveToFile(const QString& fileName) const;
    // The pack's own save dialog (the dialog service): true when saved.
    bool SaveWithDialog();
    void CopyToClipboard() const;
    // Takes the clipboard's picture as a user change; false when it holds none.
    bool PasteFromClipboard();
    static QByteArray PngBytes(const QImage& picture);
    std::function<void(QObject* Sender, QImage& APicture)> OnAssignPicture;
    QLabel* View() const { return FView; }

protected:
    void DisplayValue(const QVariant& value) override;
    QVariant FieldToEditValue(TField* field) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPicture();
    QImage Received(const QImage& picture);
    QLabel* FView;
    QImage FPicture;
    bool FReceiving = false;
};
class TcxDBImage : public TcxImage {
    Q_OBJECT
public:
    using TcxImage::TcxImage;
};

// A label showing a field of the current record (as text; empty while
// unbound, closed or on a null value). Bound like the edits.
class TcxDBLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString dataSource READ DataSourceName WRITE SetDataSourceName)
    Q_PROPERTY(QString dataField READ DataField WRITE SetDataField)
public:
    explicit TcxDBLabel(QWidget* parent = nullptr);
    ~TcxDBLabel() override;
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    QString DataSourceName() const;
    void SetDataSourceName(const QString& name);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString& name);
    // Shows the field's display text (its display format applied).
    void UpdateDisplay();

protected:
    bool event(QEvent* event) override;

private:
    class TLink;
    QString FDataField;
    std::unique_ptr<TLink> FLink;
};

// Progress bar (not bound).
class TcxProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit TcxProgressBar(QWidget* parent = nullptr);
    double Position() const { return FPosition; }
    void SetPosition(double value);
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    void SetMin(double value);
    void SetMax(double value);
    void SetShowText(bool value);
    // The text shown: the percentage ("45%").
    QString Text() const;
    QProgressBar* Bar() const { return FBar; }

private:
    void Apply();
    QProgressBar* FBar;
    double FMin = 0, FMax = 100, FPosition = 0;
};
