/*
 * Supplies lookup combos with code lists, taken either from a configurable table or SQL, or from
 * one section of tervixszotar. The combos are thin: TCimkeLista and TSzotarLista hold the query,
 * the source, the first code and the warning colour, and both the data-aware and the free-standing
 * combo delegate to them. RefreshList closes the query, opens it again and records the first code;
 * the free-standing combos also select the first row when they show no text. Button clicks are
 * told apart by index and lead to the maintenance window, clearing or the description. The
 * routines at the end build the SQL and fill the plain code-name list.
 */
#include "ui/tervixcimkecombo.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/tervixcombotools.h"

#include <QEvent>

#include <memory>

using TervixComboTools::AddGlyphButton;
using TervixComboTools::ClearBoundField;
using TervixComboTools::CodeListSettings;
using TervixComboTools::SetButtonVisible;

namespace {

// Button indexes as DoButtonClick receives them; they must follow the order in which
// AddCimkeButtons adds the buttons.
enum { btnTorzs = 1, btnTorles = 2, btnLeiras = 3 };

void AddCimkeButtons(TcxCustomEdit* Edit)
{
    AddGlyphButton(Edit, QStringLiteral("Sablonok"), QStringLiteral("ADDGLYPH"), false);
    AddGlyphButton(Edit, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), false);
    AddGlyphButton(Edit, QStringLiteral("Leírás"), QStringLiteral("LISTGLYPH"), false);
}

// The first row's kod, 0 for an empty list.
int FirstKod(TDataSet* List)
{
    // Moves the list's cursor to the first row as a side effect.
    List->First();
    return List->IsEmpty() ? 0 : List->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// Goes by the displayed text, not the value: a value that shows no text is also replaced by the
// first code.
void SelectFirstWhenEmpty(TcxLookupComboBox* Combo, TDataSet* List)
{
    if (Combo->Text().isEmpty() && !List->IsEmpty()) {
        List->First();
        Combo->SetEditValue(List->FieldByName(QStringLiteral("kod"))->AsInteger());
    }
}

void ShowLeiras(const QVariant& Leiras)
{
    // A null and an empty description lead to the same "Nincs leírás!" message.
    const QString text = Leiras.isNull() ? QString() : Leiras.toString();
    frmTervixMsgDialog::TervixShowMessage(text.isEmpty() ? QStringLiteral("Nincs leírás!") : text);
}

}  // namespace

// ------------------------------------------------------------ TTervixSzotarData

TTervixSzotarData::TTervixSzotarData(QObject* AOwner)
    : TTervixQuery(AOwner)
{
    SetReadOnly(false);
    SetKeyFields(QStringLiteral("kod"));
    SetKeySequence(QStringLiteral("tervixszotar_kod_seq"));
    RebuildSQL();
}

void TTervixSzotarData::SetSorted(bool Value)
{
    FSorted = Value;
    RebuildSQL();
}

void TTervixSzotarData::SetSorrend(bool Value)
{
    FSorrend = Value;
    RebuildSQL();
}

void TTervixSzotarData::SetSzuro(const QString& Value)
{
    FSzuro = Value;
    RebuildSQL();
}

void TTervixSzotarData::RebuildSQL()
{
    // Read before the SQL is replaced, so an open list is reopened with the new text and a closed
    // one is left closed.
    const bool wasOpen = Active();
    SetSQLText(TervixCimkeCombo::SzotarSQL(FSorted, FSorrend));
    // The parameter belongs to the SQL text, so its value is set after the text.
    ParamByName(QStringLiteral("szuro"))->SetAsString(FSzuro);
    if (wasOpen)
        Open();
}

void TTervixSzotarData::Megnyitas()
{
    if (Active())
        return;
    RebuildSQL();
    Open();
}

// The inserted row gets the section filter in lower case; a result without a szuro column is left
// alone.
void TTervixSzotarData::DoAfterInsert()
{
    TTervixQuery::DoAfterInsert();
    if (TField* f = FindField(QStringLiteral("szuro")))
        f->SetAsString(FSzuro.toLower());
}

// ------------------------------------------------------------ label lists

TCimkeLista::TCimkeLista(TcxLookupComboBox* Combo)
    : FCombo(Combo)
{
    // The starting SQL needs no table, yet already has the kod and nev columns that the combo's
    // list works with.
    FQuery = CreateTervixQuery(Combo, QStringLiteral(" select 1 as kod, 'aaa' as nev "));
    FSource = new TDataSource(Combo);
    FSource->SetDataSet(FQuery);
    // Must be read before CheckColor, which may overwrite the combo's colour with the warning
    // colour.
    FOriginalColor = Combo->StyleColor();
    CodeListSettings(Combo, FSource);
    AddCimkeButtons(Combo);
    CheckColor();
}

// Target is meant to be one of this object's own texts, since CheckColor and Refresh read them
// from the members. An unchanged value returns early and saves a query.
void TCimkeLista::SetText(QString& Target, const QString& Value)
{
    if (Target == Value)
        return;
    Target = Value;
    CheckColor();
    if (FQuery->Active())
        Refresh(false);
}

void TCimkeLista::Refresh(bool SelectFirst)
{
    FQuery->Close();
    // Sorted is read only here, so changing it takes effect at the next refresh.
    FQuery->SetSQLText(TervixCimkeCombo::CimkeListSQL(SQL, Tabla, Kodmezo, Listamezo, Sorted));
    FQuery->Open();
    if (SelectFirst)
        SelectFirstWhenEmpty(FCombo, FQuery);
    // Runs after the selection and leaves the cursor on the first row; ElsoKod becomes 0 for an
    // empty list.
    ElsoKod = FirstKod(FQuery);
}

void TCimkeLista::CheckColor()
{
    // A table or an SQL text is enough as the source, but both field names are needed too. As
    // these default to kod and nev, setting Tabla alone clears the warning colour.
    const bool ok = (!Tabla.isEmpty() || !SQL.isEmpty()) && !Kodmezo.isEmpty() && !Listamezo.isEmpty();
    FCombo->SetStyleColor(ok ? FOriginalColor : CimkeFigyelmeztetoSzin);
}

// ------------------------------------------------------------ TcxDBCimkeComboBox

TcxDBCimkeComboBox::TcxDBCimkeComboBox(QWidget* parent)
    : TcxDBLookupComboBox(parent), FLista(this)
{
    if (InnerControl())
        InnerControl()->installEventFilter(this);
}

TcxDBCimkeComboBox::~TcxDBCimkeComboBox()
{
    // The source is a child object, deleted only in the QObject destructor. Detaching it here
    // keeps the combo's base classes from holding a list source while they are torn down.
    SetListSource(nullptr);
}

void TcxDBCimkeComboBox::RefreshList()
{
    // False, because selecting a first row here would alter the edit value of a data-bound combo.
    FLista.Refresh(false);
}

// Compares with the value saved when the inner control last got the focus. If the comparison
// throws, the value counts as unchanged.
bool TcxDBCimkeComboBox::ValtozottAzEditValue() const
{
    try {
        return EditValue() != EredetiEditValue;
    } catch (...) {
        return false;
    }
}

void TcxDBCimkeComboBox::DoButtonClick(int index)
{
    // The description button has no branch here, so its clicks go to the base class.
    if (index == btnTorzs) {
        if (OnTorzsBtnClick)
            OnTorzsBtnClick(this);
    } else if (index == btnTorles) {
        ClearBoundField(this, false);
    } else {
        TcxDBLookupComboBox::DoButtonClick(index);
    }
}

bool TcxDBCimkeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InnerControl()) {
        if (event->type() == QEvent::FocusIn) {
            BelelepettAKontrollba = true;
            // Reset first, so that if reading the value throws, the one from an earlier visit does
            // not remain.
            EredetiEditValue = QVariant();
            EredetiEditValue = EditValue();
        } else if (event->type() == QEvent::FocusOut) {
            // The saved value is kept, so ValtozottAzEditValue still works after the focus has
            // left.
            BelelepettAKontrollba = false;
        }
    }
    return TcxDBLookupComboBox::eventFilter(watched, event);
}

// ------------------------------------------------------------ TcxCimkeComboBox

TcxCimkeComboBox::TcxCimkeComboBox(QWidget* parent)
    : TcxLookupComboBox(parent), FLista(this)
{
}

TcxCimkeComboBox::~TcxCimkeComboBox()
{
    SetListSource(nullptr);
}

void TcxCimkeComboBox::RefreshList()
{
    FLista.Refresh(true);
}

void TcxCimkeComboBox::CloseLookupQuery()
{
    FLista.Query()->Close();
}

void TcxCimkeComboBox::DoButtonClick(int index)
{
    if (index == btnTorzs) {
        if (OnTorzsBtnClick)
            OnTorzsBtnClick(this);
    } else if (index == btnTorles) {
        // This combo has no bound field to clear, so -1 stands for no selection; a read-only combo
        // keeps its value.
        if (!ReadOnly())
            SetEditValue(-1);
    } else {
        TcxLookupComboBox::DoButtonClick(index);
    }
}

// ------------------------------------------------------------ dictionary lists

TSzotarLista::TSzotarLista(TcxLookupComboBox* Combo)
    : FCombo(Combo)
{
    FSzotar = new TTervixSzotarData(Combo);
    FSource = new TDataSource(Combo);
    FSource->SetDataSet(FSzotar);
    FOriginalColor = Combo->StyleColor();
    CodeListSettings(Combo, FSource);
    AddCimkeButtons(Combo);
    CheckColor();
}

void TSzotarLista::SetSzuro(const QString& Value)
{
    FSzotar->SetSzuro(Value);
    CheckColor();
}

void TSzotarLista::Refresh(bool SelectFirst)
{
    // Megnyitas returns at once on an open query, so without this close the rows would not be read
    // again.
    FSzotar->Close();
    FSzotar->Megnyitas();
    if (SelectFirst)
        SelectFirstWhenEmpty(FCombo, FSzotar);
    ElsoKod = FirstKod(FSzotar);
    // Asked only once the query is open, since the fields come from its result; the description
    // button shows only if there is a leiras column.
    SetButtonVisible(FCombo, btnLeiras, FSzotar->FindField(QStringLiteral("leiras")) != nullptr);
}

void TSzotarLista::CheckColor()
{
    FCombo->SetStyleColor(FSzotar->Szuro().isEmpty() ? CimkeFigyelmeztetoSzin : FOriginalColor);
}

// The lines of TorlesEllenorzes form one query with a :kod parameter, and any returned row means
// the item is in use. For kod 7, a query that finds one row referring to 7 shows the message and
// returns false; no rows gives true. Without a check query, deletion is allowed.
bool TSzotarLista::Torolheto() const
{
    if (TorlesEllenorzes.isEmpty())
        return true;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, TorlesEllenorzes.join(u'\n')));
    q->Prepare();
    // Takes the code from the dictionary's current row, so the cursor must stand on the row to be
    // deleted.
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(FSzotar->FieldByName(QStringLiteral("kod"))->AsInteger());
    q->Open();
    if (!q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A tétel használatban van, nem törölhető!"));
        return false;
    }
    return true;
}

void TSzotarLista::TorzsClick()
{
    // With no maintenance window registered the click does nothing. The delete check captures this
    // list, so it must not be called after the combo is destroyed.
    if (TervixCimkeCombo::SzotarSzerkesztoProc)
        TervixCimkeCombo::SzotarSzerkesztoProc(FSzotar, FSzotar->Sorrend(), false, QStringLiteral("szotar_"),
                                               [this] { return Torolheto(); });
}

// ------------------------------------------------------------ TcxDBSzotarComboBox

TcxDBSzotarComboBox::TcxDBSzotarComboBox(QWidget* parent)
    : TcxDBLookupComboBox(parent), FLista(this)
{
}

TcxDBSzotarComboBox::~TcxDBSzotarComboBox()
{
    SetListSource(nullptr);
}

void TcxDBSzotarComboBox::RefreshList()
{
    FLista.Refresh(false);
}

void TcxDBSzotarComboBox::DoButtonClick(int index)
{
    if (index == btnTorzs) {
        FLista.TorzsClick();
    } else if (index == btnTorles) {
        ClearBoundField(this, false);
    } else if (index == btnLeiras) {
        TTervixSzotarData* d = FLista.Szotar();
        QVariant leiras;
        // The order matters: the column is looked up only in an open query, and Locate runs only
        // if there is a description to read. Locate moves the list's cursor to the row of the
        // bound value; if it finds none, leiras stays null.
        if (d->Active() && d->FindField(QStringLiteral("leiras"))
            && d->Locate(QStringLiteral("kod"), EditValue()))
            leiras = d->FieldByName(QStringLiteral("leiras"))->AsVariant();
        ShowLeiras(leiras);
    } else {
        TcxDBLookupComboBox::DoButtonClick(index);
    }
    // The maintenance window works on the same data set whose filter decides the colour, so the
    // colour is worked out again after a click.
    FLista.CheckColor();
}

// ------------------------------------------------------------ TcxSzotarComboBox

TcxSzotarComboBox::TcxSzotarComboBox(QWidget* parent)
    : TcxLookupComboBox(parent), FLista(this)
{
}

TcxSzotarComboBox::~TcxSzotarComboBox()
{
    SetListSource(nullptr);
}

void TcxSzotarComboBox::RefreshList()
{
    FLista.Refresh(true);
}

void TcxSzotarComboBox::DoButtonClick(int index)
{
    if (index == btnTorzs) {
        FLista.TorzsClick();
    } else if (index == btnTorles) {
        if (!ReadOnly())
            SetEditValue(-1);
    } else if (index == btnLeiras) {
        TTervixSzotarData* d = FLista.Szotar();
        TField* f = d->Active() ? d->FindField(QStringLiteral("leiras")) : nullptr;
        // A closed query, a missing column and an empty list all end in the "Nincs leírás!"
        // message.
        ShowLeiras(f && !d->IsEmpty() ? f->AsVariant() : QVariant());
    } else {
        TcxLookupComboBox::DoButtonClick(index);
    }
    FLista.CheckColor();
}

// ------------------------------------------------------------ routines

namespace TervixCimkeCombo {

TSzotarSzerkesztoProc SzotarSzerkesztoProc;

// A given SQL text takes precedence over the table and field names, and must itself deliver the
// columns kod and nev. Since the ordering is appended, it must not end in an order by or a
// semicolon. Table t with fields a and b, sorted, gives "select a as kod, b as nev from t order by
// nev".
QString CimkeListSQL(const QString& CimkeSQL, const QString& CimkeTabla, const QString& CimkeKodmezo,
                     const QString& CimkeListamezo, bool Sorted)
{
    QString sql = !CimkeSQL.isEmpty()
        ? CimkeSQL
        : QStringLiteral("select ") + CimkeKodmezo + QStringLiteral(" as kod, ") + CimkeListamezo
              + QStringLiteral(" as nev from ") + CimkeTabla;
    return sql + (Sorted ? QStringLiteral(" order by nev") : QStringLiteral(" order by kod"));
}

// Sorrend outranks Sorted: both true orders by sorrend, Sorted alone by nev, neither by kod.
QString SzotarSQL(bool Sorted, bool Sorrend)
{
    return QStringLiteral("select * from tervixszotar where szuro=:szuro and szotar_x_aktiv=true order by")
        + (Sorrend ? QStringLiteral(" sorrend") : Sorted ? QStringLiteral(" nev") : QStringLiteral(" kod"));
}

// Throws before touching the database if the SQL is blank or a field name is missing.
void FillSzotarList(TTervixSzotarList* List)
{
    if (List->SzotarSQL.join(QString()).trimmed().isEmpty() || List->SzotarKodMezo.isEmpty()
        || List->SzotarListaMezo.isEmpty())
        throw Exception(QStringLiteral("SQL, Kódmező vagy Listamező nincs kitöltve!"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, List->SzotarSQL.join(u'\n')));
    q->Open();
    // Cleared only after the query has opened, so a failing query leaves the earlier items in
    // place.
    List->Items.clear();
    for (q->First(); !q->Eof(); q->Next())
        List->Items.append({q->FieldByName(List->SzotarListaMezo)->AsString(),
                            q->FieldByName(List->SzotarKodMezo)->AsInteger()});
}

// Searches from the front, so the first of several items with the same code wins. An unknown code
// gives an empty text, the same as an item whose text is empty.
QString GetSzotarListText(const TTervixSzotarList* List, int Kod)
{
    for (const TTervixSzotarList::TItem& i : List->Items)
        if (i.Kod == Kod)
            return i.Text;
    return QString();
}

}  // namespace TervixCimkeCombo
