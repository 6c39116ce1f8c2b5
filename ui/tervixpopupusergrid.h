#pragma once
// The user picker: an edit whose drop-down is one shared list of users,
// narrowed to a user group and to active users, with a "me" button; as a
// free-standing edit and bound to an integer user-code field. Also the
// popup edits the pickers derive from and the memo-in-a-popup edit.

#include "framework/tervixformdevexunit.h"
#include "platform/editors/dropdownedits.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QTableView;
class TDataSet;
class TDataSetModel;
class TDataSource;
class TLayoutControl;
class TTervixQuery;

// The key and text settings of a popup edit and its current key.
class TTervixPopupEditProperties {
public:
    // Show: puts a display text into the edit.
    TTervixPopupEditProperties(TcxCustomDropDownEdit* Edit, std::function<void(const QString&)> Show);
    virtual ~TTervixPopupEditProperties() = default;

    QString KeyFieldName = QStringLiteral("kod");
    QString TextFieldName = QStringLiteral("nev");
    const QString& DefaultKeyValue() const { return FDefaultKeyValue; }
    void SetDefaultKeyValue(const QString& Value);
    TcxNotifyEvent OnKeyValueChange;

    const QString& CurrentKeyValue() const { return FCurrentKeyValue; }
    // A new key: raises OnKeyValueChange and shows the key's text.
    void SetCurrentKeyValue(const QString& Value);
    // Takes the key without events (the bound field read again).
    void ReadCurrentKeyValue(const QString& Value);
    bool NeedRefresh() const { return FNeedRefresh; }
    // The display text of a key ("" when it cannot be looked up).
    QString GetTextValue(const QString& aKeyValue) const;
    // Every control inside the popup control, recursively.
    static void EnablePopupControl(QWidget* PopupControl);
    static void DisablePopupControl(QWidget* PopupControl);

private:
    TcxCustomDropDownEdit* FEdit;
    std::function<void(const QString&)> FShow;
    QString FDefaultKeyValue;
    QString FCurrentKeyValue;
    bool FNeedRefresh = false;
};

class TTervixDBPopupEditProperties : public TTervixPopupEditProperties {
public:
    using TTervixPopupEditProperties::TTervixPopupEditProperties;
};

// Popup edit with a key: typing opens the popup and enters nothing.
class TTervixPopupEdit : public TcxPopupEdit {
    Q_OBJECT
public:
    explicit TTervixPopupEdit(QWidget* parent = nullptr);
    ~TTervixPopupEdit() override;
    TTervixPopupEditProperties* Properties() const { return FProperties.get(); }

protected:
    void DisplayValue(const QVariant& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TTervixPopupEditProperties> FProperties;
};

class TTervixDBPopupEdit : public TcxDBPopupEdit {
    Q_OBJECT
public:
    explicit TTervixDBPopupEdit(QWidget* parent = nullptr);
    ~TTervixDBPopupEdit() override;
    TTervixDBPopupEditProperties* Properties() const { return FProperties.get(); }
    bool TorlesGomb() const;
    void SetTorlesGomb(bool Value);

protected:
    void DisplayValue(const QVariant& value) override;
    void DoButtonClick(int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TTervixDBPopupEditProperties> FProperties;
    TcxEditButton* FTorlesButton;
};

class TTervixPopupUserGrid : public TTervixPopupEdit {
    Q_OBJECT
public:
    explicit TTervixPopupUserGrid(QWidget* parent = nullptr);
    QString KeyValue() const { return Properties()->CurrentKeyValue(); }
    void SetKeyValue(const QString& Value);
    // Whether both lists are open; switching on opens them, off closes both
    // queries of the shared form.
    bool Active() const;
    void SetActive(bool Value);

protected:
    void PopupOpened() override;
};

class TTervixDBPopupUserGrid : public TTervixDBPopupEdit {
    Q_OBJECT
public:
    explicit TTervixDBPopupUserGrid(QWidget* parent = nullptr);
    QString KeyValue() const { return Properties()->CurrentKeyValue(); }
    // Stores the key into the bound field (active pickers only).
    void SetKeyValue(const QString& Value);
    // A field is bound, its data set open and both lists open; switching
    // opens or closes the bound data set.
    bool Active() const;
    void SetActive(bool Value);

protected:
    void PopupOpened() override;
};

// The shared drop-down of the pickers.
class TTervixPopupUserGridForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTervixPopupUserGridForm(QObject* AOwner = nullptr);
    ~TTervixPopupUserGridForm() override;

    TLayoutControl* dxLayoutControl1;
    TcxLookupComboBox* luCsoportCombo;
    QCheckBox* cbCsakAktiv;
    TButton* cxButton1;
    QTableView* cxGrid1DBTableView1;
    TTervixQuery* Csoport;
    TTervixQuery* User;
    TDataSource* dsCsoport;
    TDataSource* dsUser;
    TDataSetModel* UserModel;
    QPointer<QWidget> ActivePopupControl;

    // Opens the group list and (again) the user list for a picker; true
    // when both are open.
    bool ListakMegnyitasa(QWidget* Picker);
    // Rebuilds and reopens the user list for the group and the check box.
    void UserQueryRebuild();
    bool ListakNyitva() const;
    void ListakBezarasa();
    // Moves the grid to the user with that key.
    void LocateUser(const QString& Key);
    // Picks the grid's focused user for the active picker.
    void PickFocusedUser();
    void cxButton1Click(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The memo-in-a-popup edit for long texts, with the template-text button
// (the template memo's hook).
class TTervixPopupMemoField : public TcxDBPopupEdit {
    Q_OBJECT
public:
    explicit TTervixPopupMemoField(QWidget* parent = nullptr);
    QString Cimke;
    QString Tablanev;
    TcxDBMemo* Memo() const { return FMemo; }
    // The template key: table (or data set name), ".", field, lower case.
    QString SablonKulcs() const;

protected:
    void DisplayValue(const QVariant& value) override;
    void DoButtonClick(int index) override;
    void PopupOpened() override;

private:
    TcxDBMemo* FMemo;
};

namespace TervixPopupUserGrid {

// The logged-on user's key, a second text and the data set that turns a
// key into a display text; the application sets them after logon.
extern QString AktUserKey;
extern QString MasodikSzoveg;
extern QPointer<TDataSet> LookupDataSet;
// The shared drop-down (made on first use).
TTervixPopupUserGridForm* PopupForm();
void FreePopupForm();
// The user list's SQL for a group (-1: everybody) and the active flag;
// the group code is the parameter :csoport.
QString UserSQL(int Csoport, bool CsakAktiv);

}  // namespace TervixPopupUserGrid
