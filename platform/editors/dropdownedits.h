#pragma once
// The drop-down edits of the component pack: combo box, lookup combo with
// a grid drop-down over a list source, popup edit with any popup content,
// date and date-and-time edits. Button 0 of each is its drop-down button;
// buttons added later have the indices 1, 2 ...

#include "platform/editors/editors.h"

#include <QDate>
#include <QDateTime>

class QAbstractItemModel;
class QCalendarWidget;
class QFrame;
class QListWidget;
class QPushButton;
class QTableView;
class QTimeEdit;
class TDataSetModel;

enum TcxEditDropDownListStyle { lsEditList, lsFixedList };

// Makes grid a read-only grid of whole rows without a row header; with a
// data set, choosing a row makes that record current (call after setModel).
void SetupRecordGrid(QTableView* grid, TDataSet* dataSet = nullptr);

// The popup window of a drop-down edit (a frame with an optional size grip).
class TcxPopupWindow;

class TcxCustomDropDownEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxCustomDropDownEdit(QWidget* parent = nullptr);
    ~TcxCustomDropDownEdit() override;

    QString Text() const override;
    void SetEditingText(const QString& text) override;
    QLineEdit* LineEdit() const { return FEdit; }

    bool DroppedDown() const;
    void DropDown();
    // Closes the popup; accept: the popup's choice is taken.
    void CloseUp(bool accept = false);
    // The popup's frame (exists once the edit is built).
    QFrame* PopupWindow() const;
    bool PopupSizeable() const { return FSizeable; }
    void SetPopupSizeable(bool value);
    int PopupMinWidth() const { return FPopupMinWidth; }
    void SetPopupMinWidth(int value) { FPopupMinWidth = value; }
    QSize PopupSize() const;

    // Before the popup opens (may refuse with AllowPopup false), after it
    // opened, after it closed.
    std::function<void(QObject* Sender, bool& AllowPopup)> OnInitPopup;
    TcxNotifyEvent OnPopup;
    TcxNotifyEvent OnCloseUp;

protected:
    // The content of the popup (created once, owned by the popup).
    virtual QWidget* PopupContent() = 0;
    // Size of the content when it opens.
    virtual QSize PopupContentSize() const;
    virtual void PopupOpened() {}
    virtual void PopupClosed(bool /*accept*/) {}
    void DoButtonClick(int index) override;
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;
    void InnerTextEdited(const QString& text) override;
    void ShowText(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TcxPopupWindow;
    TcxPopupWindow* Popup();
    QLineEdit* FEdit;
    TcxPopupWindow* FPopup = nullptr;
    QWidget* FContent = nullptr;
    bool FSizeable = false;
    int FPopupMinWidth = 0;
};

// Combo box of strings. Edit value: the text (free text with lsEditList,
// an item with lsFixedList).
class TcxComboBox : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxComboBox(QWidget* parent = nullptr);
    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    TcxEditDropDownListStyle DropDownListStyle() const { return FStyle; }
    void SetDropDownListStyle(TcxEditDropDownListStyle style);
    int DropDownRows() const { return FRows; }
    void SetDropDownRows(int rows) { FRows = rows; }
    // Index of the text among the items, -1 when none.
    int ItemIndex() const;
    // A choice by the user (-1: none).
    void SetItemIndex(int index);
    QListWidget* ListBox() const { return FList; }

protected:
    QWidget* PopupContent() override;
    QSize PopupContentSize() const override;
    void PopupOpened() override;
    void PopupClosed(bool accept) override;
    void InnerTextEdited(const QString& text) override;

private:
    QStringList FItems;
    QListWidget* FList = nullptr;
    TcxEditDropDownListStyle FStyle = lsEditList;
    int FRows = 8;
};
class TcxDBComboBox : public TcxComboBox {
    Q_OBJECT
public:
    using TcxComboBox::TcxComboBox;
};

// One column of a lookup's drop-down.
struct TcxLookupListColumn {
    QString FieldName;
    QString Caption;
    int Width = 0;   // 0: the field's display width
};

// Lookup combo: the drop-down is a grid over the list source's records;
// the edit value is the key (KeyFieldNames, several joined by ";" give a
// QVariantList) and the text the list field of the record with that key.
// With lsFixedList typing searches the list (case-insensitive prefix of
// the list field) instead of entering free text. A pick moves the list
// data set to the picked record, sets the key and raises OnClick. The
// record found by typing is picked by Enter, by ValidateEdit and when the
// edit loses the focus; Escape drops it.
class TcxLookupComboBox : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxLookupComboBox(QWidget* parent = nullptr);
    ~TcxLookupComboBox() override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* source);
    QString KeyFieldNames() const { return FKeyFieldNames; }
    void SetKeyFieldNames(const QString& names);
    // The list columns: field names ";" separated; the captions of the
    // columns stay as they were for the names kept.
    QString ListFieldNames() const;
    void SetListFieldNames(const QString& names);
    QList<TcxLookupListColumn> ListColumns() const { return FColumns; }
    void SetListColumns(const QList<TcxLookupListColumn>& columns);
    void SetColumnCaption(int column, const QString& caption);
    void SetColumnWidth(int column, int width);
    // The column whose field gives the text (default 0).
    int ListFieldIndex() const { return FListFieldIndex; }
    void SetListFieldIndex(int index);
    int DropDownRows() const { return FRows; }
    void SetDropDownRows(int rows) { FRows = rows; }
    TcxEditDropDownListStyle DropDownListStyle() const { return FStyle; }
    void SetDropDownListStyle(TcxEditDropDownListStyle style) { FStyle = style; }
    bool ShowHeader() const { return FShowHeader; }
    void SetShowHeader(bool value);
    bool CaseInsensitive() const { return FCaseInsensitive; }
    void SetCaseInsensitive(bool value) { FCaseInsensitive = value; }

    // The record number (1-based) holding the key, 0 when none.
    int RecNoOfKey(const QVariant& key) const;
    // The list field's text of the record with that key (empty when none).
    QString TextOfKey(const QVariant& key) const;
    // A pick by the user of the list's record recNo (1-based).
    void PickRecord(int recNo);
    // The first record whose list field begins with text (case-insensitive
    // when CaseInsensitive), 0 when none.
    int SearchRecord(const QString& text) const;
    QTableView* Grid() const { return FGrid; }
    TDataSetModel* GridModel() const { return FModel.get(); }

protected:
    QWidget* PopupContent() override;
    QSize PopupContentSize() const override;
    void PopupOpened() override;
    void PopupClosed(bool accept) override;
    void DisplayValue(const QVariant& value) override;
    void InnerTextEdited(const QString& text) override;
    void CommitEditing(bool Leaving) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TListLink;
    void ListChanged();
    void ApplyColumns();
    QString ListFieldName() const;
    QVariant KeyOfRecord(int recNo) const;
    std::unique_ptr<TListLink> FListLink;
    std::unique_ptr<TDataSetModel> FModel;
    QAbstractItemModel* FHeaderModel = nullptr;
    QTableView* FGrid = nullptr;
    QString FKeyFieldNames;
    QList<TcxLookupListColumn> FColumns;
    int FListFieldIndex = 0;
    int FRows = 8;
    TcxEditDropDownListStyle FStyle = lsFixedList;
    bool FShowHeader = true;
    bool FCaseInsensitive = true;
    bool FSearching = false;
    // The record the typed text found, not picked yet (0: none).
    int FFoundRecNo = 0;
};
class TcxDBLookupComboBox : public TcxLookupComboBox {
    Q_OBJECT
public:
    using TcxLookupComboBox::TcxLookupComboBox;
};

// Popup edit: the popup shows PopupControl (any widget; it is taken into
// the popup while open and given back to its parent afterwards). Edit
// value: the text.
class TcxPopupEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxPopupEdit(QWidget* parent = nullptr);
    ~TcxPopupEdit() override;
    QWidget* PopupControl() const { return FControl; }
    void SetPopupControl(QWidget* control);

protected:
    QWidget* PopupContent() override;
    QSize PopupContentSize() const override;
    void PopupOpened() override;
    void PopupClosed(bool accept) override;

private:
    QPointer<QWidget> FControl;
    QPointer<QWidget> FControlParent;
    QWidget* FHolder = nullptr;
};
class TcxDBPopupEdit : public TcxPopupEdit {
    Q_OBJECT
public:
    using TcxPopupEdit::TcxPopupEdit;
};

// Buttons of the date edit's popup.
enum TcxDateButton { btnClear = 1, btnNow = 2, btnToday = 4 };
enum TcxDateEditKind { ckDate, ckDateTime };

// Date edit (ckDateTime: date and time). Edit value: QDate (ckDate) or
// QDateTime (ckDateTime), null when cleared. DisplayFormat is a
// FormatDateTime format; typed text is read with the program's settings.
class TcxDateEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    explicit TcxDateEdit(QWidget* parent = nullptr);
    TcxDateEditKind Kind() const { return FKind; }
    void SetKind(TcxDateEditKind kind);
    QDate Date() const;
    void SetDate(const QDate& date);
    QDateTime DateTime() const;
    void SetDateTime(const QDateTime& value);
    // btnClear | btnNow | btnToday
    int DateButtons() const { return FDateButtons; }
    void SetDateButtons(int buttons);
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    // Opens the popup when the edit is entered.
    void SetDropDownOnActivate(bool value) { FDropOnActivate = value; }
    // The popup's buttons pressed as a click would ("Ma", "Most", "Törlés").
    void PressToday();
    void PressNow();
    void PressClear();
    QCalendarWidget* Calendar() const { return FCalendar; }
    // The clock of Today and Now (tests set a fixed one).
    std::function<QDateTime()> NowProvider;
    // Text to a value (false when unreadable; empty text: null).
    bool ParseText(const QString& text, QVariant& value) const;
    QString FormatValue(const QVariant& value) const;
    // Typed text is read when confirmed (Enter, leaving the edit, this call).
    void SetEditingText(const QString& text) override;

protected:
    void InnerTextEdited(const QString&) override {}
    QWidget* PopupContent() override;
    void PopupOpened() override;
    void PopupClosed(bool accept) override;
    void DisplayValue(const QVariant& value) override;
    QVariant FieldToEditValue(TField* field) const override;
    void WriteField(TField* field, const QVariant& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDateTime Now() const;
    void CommitText();
    void UpdateButtons();
    TcxDateEditKind FKind = ckDate;
    int FDateButtons = btnClear | btnToday;
    QString FDisplayFormat;
    bool FDropOnActivate = false;
    QCalendarWidget* FCalendar = nullptr;
    QTimeEdit* FPopupTime = nullptr;
    QPushButton* FToday = nullptr;
    QPushButton* FNow = nullptr;
    QPushButton* FClear = nullptr;
};
class TcxDBDateEdit : public TcxDateEdit {
    Q_OBJECT
public:
    using TcxDateEdit::TcxDateEdit;
};
// The date-and-time edit: a date edit of kind ckDateTime with Now.
class TcxDateTimeEdit : public TcxDateEdit {
    Q_OBJECT
public:
    explicit TcxDateTimeEdit(QWidget* parent = nullptr);
};
class TcxDBDateTimeEdit : public TcxDateTimeEdit {
    Q_OBJECT
public:
    using TcxDateTimeEdit::TcxDateTimeEdit;
};
