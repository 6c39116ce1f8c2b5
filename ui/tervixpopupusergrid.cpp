/*
 * Turns a drop-down edit into a user picker whose popup content is a single form shared by the
 * pickers. When a popup is about to open, the picker borrows that form, has it open the group and
 * user queries and becomes its active picker; a press, a double click, Enter or the "Én" button
 * then sends the chosen key back to that picker and closes the popup. The edits hold a key and
 * show a text, which the properties object looks up in LookupDataSet. The lists belong to the
 * form, so closing them through one picker closes them for the others too.
 */
#include "ui/tervixpopupusergrid.h"

#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "platform/db/datasource.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/cxdbsablonmemo.h"
#include "ui/tervixcombotools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

using TervixComboTools::AddGlyphButton;
using TervixComboTools::ClearBoundField;

namespace TervixPopupUserGrid {
// Popup edits take this as their default key while they are being constructed, so a later change
// reaches new edits only; the "Én" button reads it at each click.
QString AktUserKey;
QString MasodikSzoveg;
// Goes null by itself when the data set is destroyed; GetTextValue then answers with an empty
// text.
QPointer<TDataSet> LookupDataSet;
}  // namespace TervixPopupUserGrid

namespace {

// Null until PopupForm() makes the form and null again once the form is destroyed, so code that
// only asks about the lists tests it first and does not create the form.
QPointer<TTervixPopupUserGridForm> g_form;

// The key as the value of the key field (a number for a number field).
QVariant KeyVariant(TDataSet* DataSet, const QString& KeyField, const QString& Key)
{
    // For an integer key field "12" becomes the number 12 and "abc" a null variant, which
    // GetTextValue takes as "no text". With a field of another type, or no such field, the key
    // stays a string.
    TField* f = DataSet->FindField(KeyField);
    if (f) {
        const TFieldType t = f->DataType();
        if (t == ftInteger || t == ftSmallint || t == ftWord || t == ftLargeint || t == ftAutoInc) {
            bool ok = false;
            const qlonglong n = Key.toLongLong(&ok);
            return ok ? QVariant(n) : QVariant();
        }
    }
    return Key;
}

void SetChildrenEnabled(QWidget* Control, bool Value)
{
    if (!Control)
        return;
    // findChildren searches recursively, so nested controls are switched as well; Control itself
    // keeps its state. Enabling sets every descendant to enabled, whatever it was before.
    for (QWidget* w : Control->findChildren<QWidget*>())
        w->setEnabled(Value);
}

// Picker edits cannot be typed into: a key opens the popup.
bool SwallowKey(TcxCustomDropDownEdit* Edit, QObject* watched, QEvent* event)
{
    // Tab and Backtab pass through so that the focus can still leave the edit. Any other key press
    // on the inner control, Enter and the arrows included, opens the popup and is consumed.
    if (watched != Edit->InnerControl() || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    Edit->DropDown();
    return true;
}

// Before a picker's popup opens: the shared content and its lists.
template <class TPicker>
void InitPickerPopup(TPicker* Picker)
{
    // The lists are opened before Active() is asked, because both pickers count as active only
    // with open lists. A bound picker whose own data set is closed therefore gets filled lists but
    // disabled controls.
    TTervixPopupUserGridForm* f = TervixPopupUserGrid::PopupForm();
    Picker->SetPopupControl(f->dxLayoutControl1);
    f->ListakMegnyitasa(Picker);
    Picker->SetPopupSizeable(true);
    if (Picker->Active())
        TTervixPopupEditProperties::EnablePopupControl(f->dxLayoutControl1);
    else
        TTervixPopupEditProperties::DisablePopupControl(f->dxLayoutControl1);
}

// Runs once the popup is on screen, when the grid can take the focus. ListakMegnyitasa has left
// the grid on its first row; LocateUser moves it to the picker's present user, and with an empty
// key the first row stays.
template <class TPicker>
void PickerPopupOpened(TPicker* Picker)
{
    TTervixPopupUserGridForm* f = TervixPopupUserGrid::PopupForm();
    if (!Picker->Active()) {
        TTervixPopupEditProperties::DisablePopupControl(f->dxLayoutControl1);
        return;
    }
    TTervixPopupEditProperties::EnablePopupControl(f->dxLayoutControl1);
    f->cxGrid1DBTableView1->setFocus();
    if (!Picker->KeyValue().isEmpty())
        f->LocateUser(Picker->KeyValue());
}

}  // namespace

// ------------------------------------------------------------ properties

TTervixPopupEditProperties::TTervixPopupEditProperties(TcxCustomDropDownEdit* Edit,
                                                       std::function<void(const QString&)> Show)
    : FEdit(Edit), FShow(std::move(Show))
{
    // With a logged-on user set, this already calls Show, while the edit's FProperties pointer is
    // still unassigned. The callback may therefore use the edit's base class but not Properties().
    // OnKeyValueChange is still empty here, so nobody is notified.
    SetDefaultKeyValue(TervixPopupUserGrid::AktUserKey);
}

// The default fills an empty current key only; a key chosen earlier is not replaced. An empty
// default is stored and changes nothing else.
void TTervixPopupEditProperties::SetDefaultKeyValue(const QString& Value)
{
    FDefaultKeyValue = Value;
    if (FCurrentKeyValue.isEmpty() && !Value.isEmpty())
        SetCurrentKeyValue(Value);
}

// An unchanged key ends here, which stops repeated events when the same value is displayed again.
// The event handler runs after the key is stored but before the new text is shown. FNeedRefresh
// has to be set before GetTextValue, which returns an empty text as long as it is false.
void TTervixPopupEditProperties::SetCurrentKeyValue(const QString& Value)
{
    if (Value == FCurrentKeyValue)
        return;
    FCurrentKeyValue = Value;
    if (OnKeyValueChange)
        OnKeyValueChange(FEdit);
    FNeedRefresh = true;
    FShow(GetTextValue(Value));
}

// Does not touch the displayed text either: the caller has to show it, as
// TTervixDBPopupEdit::DisplayValue does.
void TTervixPopupEditProperties::ReadCurrentKeyValue(const QString& Value)
{
    FCurrentKeyValue = Value;
    FNeedRefresh = true;
}

// An empty key, a missing lookup data set, a key that does not fit the field, a user not found and
// an exception all end in the same empty text. An empty edit therefore does not prove that the key
// is empty.
QString TTervixPopupEditProperties::GetTextValue(const QString& aKeyValue) const
{
    TDataSet* lookup = TervixPopupUserGrid::LookupDataSet;
    if (aKeyValue.isEmpty() || !FNeedRefresh || !lookup)
        return QString();
    try {
        const QVariant key = KeyVariant(lookup, KeyFieldName, aKeyValue);
        if (key.isNull())
            return QString();
        const QVariant v = lookup->Lookup(KeyFieldName, key, TextFieldName);
        return v.isNull() ? QString() : v.toString();
    } catch (...) {
        return QString();
    }
}

void TTervixPopupEditProperties::EnablePopupControl(QWidget* PopupControl)
{
    SetChildrenEnabled(PopupControl, true);
}

void TTervixPopupEditProperties::DisablePopupControl(QWidget* PopupControl)
{
    SetChildrenEnabled(PopupControl, false);
}

// ------------------------------------------------------------ popup edits

TTervixPopupEdit::TTervixPopupEdit(QWidget* parent)
    : TcxPopupEdit(parent),
      FProperties(std::make_unique<TTervixPopupEditProperties>(this, [this](const QString& t) { ShowText(t); }))
{
    // The keyboard focus is on the inner control, so its key presses have to be filtered there and
    // not on the edit itself.
    InnerControl()->installEventFilter(this);
}

TTervixPopupEdit::~TTervixPopupEdit() = default;

// With the popup down, the incoming value is not taken over and the text of the current key is
// shown again. With it closed, a different key goes through SetCurrentKeyValue and so raises
// OnKeyValueChange.
void TTervixPopupEdit::DisplayValue(const QVariant& value)
{
    const QString key = value.isNull() ? QString() : value.toString();
    if (!DroppedDown() && key != FProperties->CurrentKeyValue())
        FProperties->SetCurrentKeyValue(key);
    else
        ShowText(FProperties->GetTextValue(FProperties->CurrentKeyValue()));
}

bool TTervixPopupEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (SwallowKey(this, watched, event))
        return true;
    return TcxPopupEdit::eventFilter(watched, event);
}

TTervixDBPopupEdit::TTervixDBPopupEdit(QWidget* parent)
    : TcxDBPopupEdit(parent),
      FProperties(std::make_unique<TTervixDBPopupEditProperties>(this, [this](const QString& t) { ShowText(t); }))
{
    // DoButtonClick recognises this button by its index, and TorlesGomb and SetTorlesGomb work on
    // its visibility.
    FTorlesButton = AddGlyphButton(this, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), false);
    LineEdit()->setAlignment(Qt::AlignLeft);
    InnerControl()->installEventFilter(this);
}

TTervixDBPopupEdit::~TTervixDBPopupEdit() = default;

bool TTervixDBPopupEdit::TorlesGomb() const { return FTorlesButton->Visible(); }
void TTervixDBPopupEdit::SetTorlesGomb(bool Value) { FTorlesButton->SetVisible(Value); }

// Moving to another record changes the key without OnKeyValueChange, unlike in the unbound edit. A
// null field empties the key and with it the text, which also removes the default user set at
// construction.
void TTervixDBPopupEdit::DisplayValue(const QVariant& value)
{
    try {
        FProperties->ReadCurrentKeyValue(value.isNull() ? QString() : value.toString());
    } catch (...) {
        // An unknown key shows an empty text.
    }
    ShowText(FProperties->GetTextValue(FProperties->CurrentKeyValue()));
}

void TTervixDBPopupEdit::DoButtonClick(int index)
{
    if (index == FTorlesButton->Index())
        ClearBoundField(this, true);
    else
        TcxDBPopupEdit::DoButtonClick(index);
}

bool TTervixDBPopupEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (SwallowKey(this, watched, event))
        return true;
    return TcxDBPopupEdit::eventFilter(watched, event);
}

// ------------------------------------------------------------ pickers

TTervixPopupUserGrid::TTervixPopupUserGrid(QWidget* parent)
    : TTervixPopupEdit(parent)
{
    OnInitPopup = [this](QObject*, bool&) { InitPickerPopup(this); };
}

// The properties get the key first. A DisplayValue that then arrives with the same key finds no
// difference, so OnKeyValueChange is raised once per change. An empty key becomes a null edit
// value.
void TTervixPopupUserGrid::SetKeyValue(const QString& Value)
{
    Properties()->SetCurrentKeyValue(Value);
    SetEditValue(Value.isEmpty() ? QVariant() : QVariant(Value));
}

// Depends on the shared form alone, so all unbound pickers give the same answer at any moment.
bool TTervixPopupUserGrid::Active() const
{
    return g_form && g_form->ListakNyitva();
}

// Switching on also makes this picker the target of the next pick. Switching off closes the lists
// under the other pickers too, and does nothing if the form was not made yet.
void TTervixPopupUserGrid::SetActive(bool Value)
{
    if (Value)
        TervixPopupUserGrid::PopupForm()->ListakMegnyitasa(this);
    else if (g_form)
        g_form->ListakBezarasa();
}

void TTervixPopupUserGrid::PopupOpened()
{
    TTervixPopupEdit::PopupOpened();
    PickerPopupOpened(this);
}

TTervixDBPopupUserGrid::TTervixDBPopupUserGrid(QWidget* parent)
    : TTervixDBPopupEdit(parent)
{
    OnInitPopup = [this](QObject*, bool&) { InitPickerPopup(this); };
}

// Active() has already established the field and an open data set, which is why ds is used without
// a null test. The data set is put into edit mode before the field is written.
void TTervixDBPopupUserGrid::SetKeyValue(const QString& Value)
{
    if (!Active())
        return;
    Properties()->SetCurrentKeyValue(Value);
    DataBinding()->Edit();
    TDataSet* ds = DataBinding()->DataSet();
    TField* f = DataBinding()->Field();
    if (f && ds->Active() && ds->CanModify())
        f->SetAsString(Value);
}

bool TTervixDBPopupUserGrid::Active() const
{
    TDataSet* ds = DataBinding()->DataSet();
    return DataBinding()->Field() && ds && ds->Active() && g_form && g_form->ListakNyitva();
}

// Concerns the bound data set, not the lists: after switching on, Active() can still be false
// until a popup has opened the lists.
void TTervixDBPopupUserGrid::SetActive(bool Value)
{
    if (TDataSet* ds = DataBinding()->DataSet())
        ds->SetActive(Value);
}

void TTervixDBPopupUserGrid::PopupOpened()
{
    TTervixDBPopupEdit::PopupOpened();
    PickerPopupOpened(this);
}

// ------------------------------------------------------------ the shared form

TTervixPopupUserGridForm::TTervixPopupUserGridForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("TervixPopupUserGridForm"));
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    dxLayoutControl1 = new TLayoutControl(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    dxLayoutControl1->resize(440, 360);
    formLayout->addWidget(dxLayoutControl1);

    // The union puts an "everybody" row with code -1 in front of the real groups' codes, the same
    // -1 that UserSQL treats as no group filter. The distinct reduces the constant row to one,
    // however many rows adm has.
    QStringList csoportSQL = {QStringLiteral("select distinct cast('*** Mindenki ***' as varchar(25)) nev, -1 as kod from adm"),
                              QStringLiteral("union"), QStringLiteral("select nev, kod from csoport")};
    TervixUserData::ConvertLegacySQL(csoportSQL);
    Csoport = CreateTervixQuery(this, csoportSQL.join(u'\n'));
    Csoport->setObjectName(QStringLiteral("Csoport"));
    dsCsoport = new TDataSource(this);
    dsCsoport->SetDataSet(Csoport);
    User = CreateTervixQuery(this, TervixPopupUserGrid::UserSQL(-1, true));
    User->setObjectName(QStringLiteral("User"));
    dsUser = new TDataSource(this);
    dsUser->SetDataSet(User);

    TLayoutGroup* top = dxLayoutControl1->AddGroup(ldHorizontal);
    luCsoportCombo = new TcxLookupComboBox;
    luCsoportCombo->setObjectName(QStringLiteral("luCsoportCombo"));
    luCsoportCombo->SetDropDownListStyle(lsFixedList);
    luCsoportCombo->SetKeyFieldNames(QStringLiteral("kod"));
    luCsoportCombo->SetListFieldNames(QStringLiteral("nev"));
    luCsoportCombo->SetListSource(dsCsoport);
    // 0 stands for "no group chosen yet"; ListakMegnyitasa turns it into -1 once the group list is
    // open.
    luCsoportCombo->SetEditValue(0);
    top->AddItem(luCsoportCombo, QStringLiteral("Csoport:"));
    cbCsakAktiv = new QCheckBox(QStringLiteral("Csak az aktív"));
    cbCsakAktiv->setObjectName(QStringLiteral("cbCsakAktiv"));
    cbCsakAktiv->setChecked(true);
    top->AddItem(cbCsakAktiv, QString(), ahLeft);
    cxButton1 = new TButton(QStringLiteral("Én"));
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    top->AddItem(cxButton1, QString(), ahRight);

    cxGrid1DBTableView1 = new QTableView;
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    UserModel = new TDataSetModel(cxGrid1DBTableView1);
    UserModel->SetDataSource(dsUser);
    cxGrid1DBTableView1->setModel(UserModel);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1DBTableView1->verticalHeader()->hide();
    cxGrid1DBTableView1->installEventFilter(this);
    dxLayoutControl1->AddItem(cxGrid1DBTableView1);

    luCsoportCombo->OnClick = [this](QObject*) { UserQueryRebuild(); };
    // clicked is emitted for the user's clicks but not for setChecked, so setting the box from
    // code does not reload the list.
    connect(cbCsakAktiv, &QCheckBox::clicked, this, [this] { UserQueryRebuild(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(cxButton1); });
    connect(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this, [this] { PickFocusedUser(); });
    // The view moves its current index before it emits pressed, so a single press already picks
    // the row under the mouse.
    connect(cxGrid1DBTableView1, &QAbstractItemView::pressed, this, [this] { PickFocusedUser(); });
}

TTervixPopupUserGridForm::~TTervixPopupUserGridForm()
{
    // Called while the object is still a complete TTervixPopupUserGridForm, before its own members
    // are destroyed.
    BeforeDestruction();
}

bool TTervixPopupUserGridForm::ListakMegnyitasa(QWidget* Picker)
{
    // The group list is opened once and keeps the chosen group between popups, while the user list
    // is queried again at every opening and so shows the present users.
    if (!Csoport->Active()) {
        Csoport->Open();
        if (luCsoportCombo->EditValue().toInt() == 0)
            luCsoportCombo->SetEditValue(-1);
    }
    UserQueryRebuild();
    ActivePopupControl = Picker;
    return ListakNyitva();
}

// The query is closed before its text changes. The parameter exists only in the group form of the
// SQL, so for "everybody" FindParam finds nothing to fill. Labels and column widths are set after
// Open, when the result's fields are there. Columns other than nev and beosztas are hidden but
// must stay in the query: PickFocusedUser and LocateUser need kod.
void TTervixPopupUserGridForm::UserQueryRebuild()
{
    User->Close();
    User->SetSQLText(TervixPopupUserGrid::UserSQL(luCsoportCombo->EditValue().toInt(), cbCsakAktiv->isChecked()));
    if (TParam* p = User->Params().FindParam(QStringLiteral("csoport")))
        p->SetAsInteger(luCsoportCombo->EditValue().toInt());
    User->Open();
    User->FieldByName(QStringLiteral("nev"))->SetDisplayLabel(QStringLiteral("Név"));
    User->FieldByName(QStringLiteral("beosztas"))->SetDisplayLabel(QStringLiteral("Beosztás"));
    for (int c = 0; c < UserModel->columnCount(); ++c) {
        TField* f = UserModel->FieldOfColumn(c);
        const QString n = f ? f->FieldName().toLower() : QString();
        cxGrid1DBTableView1->setColumnHidden(c, n != QLatin1String("nev") && n != QLatin1String("beosztas"));
        if (n == QLatin1String("nev"))
            cxGrid1DBTableView1->setColumnWidth(c, 231);
    }
    if (UserModel->rowCount() > 0)
        cxGrid1DBTableView1->setCurrentIndex(UserModel->index(0, 0));
}

bool TTervixPopupUserGridForm::ListakNyitva() const
{
    return Csoport->Active() && User->Active();
}

void TTervixPopupUserGridForm::ListakBezarasa()
{
    Csoport->Close();
    User->Close();
}

// RecNo counts from 1 and model rows from 0, so record 7 is row 6. A user hidden by the group or
// the active filter is not found, and the grid stays where it was.
void TTervixPopupUserGridForm::LocateUser(const QString& Key)
{
    bool ok = false;
    const int kod = Key.toInt(&ok);
    if (!ok || !User->Active() || !User->Locate(QStringLiteral("kod"), kod))
        return;
    cxGrid1DBTableView1->setCurrentIndex(UserModel->index(User->RecNo() - 1, 0));
}

void TTervixPopupUserGridForm::PickFocusedUser()
{
    const QModelIndex ix = cxGrid1DBTableView1->currentIndex();
    if (!ix.isValid() || !User->Active())
        return;
    // Brings the data set's cursor to the grid's row, row 6 being record 7, so that kod is read
    // from the user that was picked. If the picker has been destroyed meanwhile,
    // ActivePopupControl is null and nothing is stored.
    User->SetRecNo(ix.row() + 1);
    const QString kod = User->FieldByName(QStringLiteral("kod"))->AsString();
    if (auto* p = qobject_cast<TTervixPopupUserGrid*>(ActivePopupControl.data())) {
        if (p->Active()) {
            p->SetKeyValue(kod);
            p->CloseUp(true);
        }
    } else if (auto* d = qobject_cast<TTervixDBPopupUserGrid*>(ActivePopupControl.data())) {
        if (d->Active()) {
            d->SetKeyValue(kod);
            d->CloseUp(true);
        }
    }
}

void TTervixPopupUserGridForm::cxButton1Click(QObject*)
{
    // The key does not come from the list, so the logged-on user can be picked even when the
    // filters hide him. With no user set, an unbound picker is emptied. The grid is moved last,
    // after the popup has been closed.
    const QString key = TervixPopupUserGrid::AktUserKey;
    if (auto* p = qobject_cast<TTervixPopupUserGrid*>(ActivePopupControl.data())) {
        p->SetKeyValue(key);
        p->CloseUp(true);
    } else if (auto* d = qobject_cast<TTervixDBPopupUserGrid*>(ActivePopupControl.data())) {
        d->SetKeyValue(key);
        d->CloseUp(true);
    }
    if (!key.isEmpty())
        LocateUser(key);
}

bool TTervixPopupUserGridForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxGrid1DBTableView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Consumed here so that the grid does not handle Enter as well; its other keys, such as
        // the arrows, go on as usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PickFocusedUser();
            return true;
        }
    }
    return TTervixDevExForm::eventFilter(watched, event);
}

// ------------------------------------------------------------ popup memo

TTervixPopupMemoField::TTervixPopupMemoField(QWidget* parent)
    : TcxDBPopupEdit(parent)
{
    // The order matters: DoButtonClick knows this button as index 1 and the next one as index 2.
    AddGlyphButton(this, QStringLiteral("Sablonok"), QStringLiteral("ADDGLYPH"), true);
    AddGlyphButton(this, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), true);
    FMemo = new TcxDBMemo(this);
    FMemo->setObjectName(QStringLiteral("PopupMemo"));
    SetPopupControl(FMemo);
    OnInitPopup = [this](QObject*, bool&) {
        // The popup is at least 200 wide and otherwise as wide as the edit: 150 gives 200, 320
        // gives 320. A memo already higher than 120 keeps its height.
        FMemo->setMinimumWidth(qMax(width(), 200));
        FMemo->resize(qMax(width(), 200), qMax(FMemo->height(), 120));
        SetPopupSizeable(true);
    };
}

QString TTervixPopupMemoField::SablonKulcs() const
{
    return cxDBSablonMemo::SablonKulcs(Tablanev, DataBinding()->DataSet(), DataBinding()->DataField());
}

void TTervixPopupMemoField::DisplayValue(const QVariant&)
{
    // The text is read from the field, not from the value passed in; without a field or with a
    // closed data set the edit is empty.
    TField* f = DataBinding()->Field();
    ShowText(f && f->DataSet()->Active() ? f->AsString() : QString());
}

void TTervixPopupMemoField::PopupOpened()
{
    TcxDBPopupEdit::PopupOpened();
    // The memo is bound again at each opening, so it follows a change of the edit's own binding
    // and edits the same field directly.
    FMemo->DataBinding()->SetDataSource(DataBinding()->DataSource());
    FMemo->DataBinding()->SetDataField(DataBinding()->DataField());
}

void TTervixPopupMemoField::DoButtonClick(int index)
{
    if (index == 1) {
        if (cxDBSablonMemo::SablonSzovegProc)
            cxDBSablonMemo::SablonSzovegProc(DataBinding()->DataSet(), DataBinding()->DataField(), SablonKulcs(),
                                             Cimke, Text());
    } else if (index == 2) {
        TDataSet* ds = DataBinding()->DataSet();
        TField* f = DataBinding()->Field();
        // Clearing needs an open data set with a record. Edit() must precede Clear(), and the
        // change is not posted here.
        if (ds && f && ds->Active() && !ds->IsEmpty()) {
            ds->Edit();
            f->Clear();
        }
    } else {
        TcxDBPopupEdit::DoButtonClick(index);
    }
}

// ------------------------------------------------------------ routines

namespace TervixPopupUserGrid {

// After FreePopupForm the pointer is null again, so the next call builds a new form with closed
// lists and the default filters.
TTervixPopupUserGridForm* PopupForm()
{
    // Owned by the application: freed when the program ends.
    if (!g_form)
        g_form = new TTervixPopupUserGridForm(QCoreApplication::instance());
    return g_form;
}

void FreePopupForm()
{
    if (g_form)
        g_form->Free();
}

QString UserSQL(int Csoport, bool CsakAktiv)
{
    QStringList sql;
    // The group condition sits in the join, which leaves "where" to the active flag alone.
    // UserSQL(5, true) joins csopuser and adds the torol condition, while UserSQL(-1, false) is
    // just the select and the order. The 5 does not get into the text: UserQueryRebuild has to
    // fill :csoport before opening. distinct keeps a user from appearing twice when the join
    // matches him more than once.
    if (Csoport != -1)
        sql << QStringLiteral("select distinct nev, beosztas, torol, kod from felhasznalo u")
            << QStringLiteral("inner join csopuser on csopuser.userkod=u.kod")
            << QStringLiteral("and csoport=:csoport");
    else
        sql << QStringLiteral("select distinct nev, beosztas, torol, kod from felhasznalo");
    if (CsakAktiv)
        sql << QStringLiteral("where torol=") + TervixUserData::SQLFalseText();
    sql << QStringLiteral("order by nev");
    return sql.join(u'\n');
}

}  // namespace TervixPopupUserGrid
