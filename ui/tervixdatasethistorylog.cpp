/*
 * Stores copies of a record's row as XML text in tervix_history and plays them back in a grid, one
 * line per stored copy. LogRecordHistory reads the row and packs it with RowXml; ReloadHistory
 * selects the copies of one record, unpacks them into the in-memory set myCS and shows that
 * through DataSource1. The caller's data set decides which fields are unpacked. FreeDisplay drops
 * myCS and its columns before a reload, on close and on destruction. A separate part computes day,
 * week, month and quarter ranges and writes them into two date edits of a form.
 */
#include "ui/tervixdatasethistorylog.h"

#include "base/kxtextfiles.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxnativexmltools.h"
#include "ui/kxxmltools.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

namespace {

bool IsDateKind(TFieldType t) { return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp; }

// The copy of a row: the table's element with one child per column.
QString RowXml(const QString& table, TDataSet* row)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "ansi";
    pugi::xml_node root = doc.append_child(table.toUtf8().constData());
    for (TField* f : row->Fields()) {
        pugi::xml_node n = root.append_child(f->FieldName().toUtf8().constData());
        const QString v = f->AsString();
        // An empty value still leaves its element, without text. ReloadHistory tells the two cases
        // apart: an empty element sets an empty text, a missing one leaves the field of the new
        // row unset.
        if (!v.isEmpty())
            n.text().set(v.toUtf8().constData());
    }
    return QString::fromUtf8(kxxmltools::SerializeUtf8(doc, false));
}

}  // namespace

// ---------------------------------------------------------------- the window

TfrmDataSetHistoryForm::TfrmDataSetHistoryForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    DataSource1 = new TDataSource(this);
    cxsModifyOdd = new TcxStyle(this);
    cxsModifyOdd->Color = Qt::white;
    cxsModifyEven = new TcxStyle(this);
    cxsModifyEven->Color = QColor(247, 252, 194);
    cxsDelete = new TcxStyle(this);
    cxsDelete->Color = QColor(253, 225, 225);

    // Creates cxGrid1, cxButton1, cxmValue and ElemzoGrid1, so it has to run before the grid view
    // and the connections below.
    setupUi(this);
    // The fixed columns of every log (Tag 1); the logged fields' columns
    // follow the data set.
    const TGridColumns allandoOszlopok = {
        {"_KOD", {}, {}, 0, false}, {"_TIPUS", "Típus"}, {"_ROGZITVE", "Rögzítve"}, {"_ROGZITETTE", "Rögzítette"}};
    cxGrid1DBTableView1 =
        CreateGridView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"), DataSource1, allandoOszlopok,
                       {.Editing = false, .Deleting = false, .ColumnPrefix = QStringLiteral("cxGrid1DBTableView1")});
    TcxGridDBTableView* v = cxGrid1DBTableView1;
    v->OptionsView().Indicator = true;
    // Marks the fixed columns. FreeDisplay deletes the columns whose Tag is 0 and
    // RefreshColumnNames renames just those, so a fixed column without this mark would be lost at
    // the first reload.
    for (int i = 0; i < v->ColumnCount(); ++i)
        v->Columns(i)->setProperty("Tag", 1);
    // The positions follow the order of allandoOszlopok; a column inserted there shifts these
    // indexes.
    cxGrid1DBTableView1_KOD = v->Columns(0);
    cxGrid1DBTableView1_KOD->SetVisibleForCustomization(false);
    cxGrid1DBTableView1_TIPUS = v->Columns(1);
    cxGrid1DBTableView1_ROGZITVE = v->Columns(2);
    cxGrid1DBTableView1_ROGZITETTE = v->Columns(3);
    v->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                  TcxStyle*& style) {
        if (!r.IsData())
            return;
        const QString tipus = r.Values(cxGrid1DBTableView1_TIPUS->Index()).toString();
        // A deletion wins over the striping. Record indexes start at 0, so the first line (index
        // 0) takes the "odd" style, white, and the second (index 1) the "even" one.
        style = tipus == QLatin1String("D") ? cxsDelete : r.Index() % 2 == 0 ? cxsModifyOdd : cxsModifyEven;
    };
    v->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { ShowFocusedValue(); };
    // A click on another cell of the same line moves the column but not the focused record, so the
    // memo needs this event as well.
    v->OnCellClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                            Qt::KeyboardModifiers, bool&) { ShowFocusedValue(); };
    connect(cxButton1, &QPushButton::clicked, this, &QWidget::close);

    ElemzoGrid1->InitFrame(cxGrid1, this, false);
}

TfrmDataSetHistoryForm::~TfrmDataSetHistoryForm()
{
    FreeDisplay();
}

// Brings the window back to its fixed columns and no data. It can run repeatedly, as closing and
// then destroying the form does: myCS is null after the first run and deleting null does nothing.
void TfrmDataSetHistoryForm::FreeDisplay()
{
    // The source lets go of the set before it is deleted, so the grid is not left reading a dead
    // object.
    DataSource1->SetDataSet(nullptr);
    // Runs backwards because a deletion shifts the later columns down; going forwards would skip
    // the neighbour of a deleted column.
    for (int i = cxGrid1DBTableView1->ColumnCount() - 1; i >= 0; --i) {
        TcxGridDBColumn* c = cxGrid1DBTableView1->Columns(i);
        // A column that was never given a Tag reads as 0, which is how the columns made by
        // ReloadHistory are recognised.
        if (c->property("Tag").toInt() == 0)
            cxGrid1DBTableView1->DeleteColumn(c);
    }
    delete myCS;
    myCS = nullptr;
}

// Fills the window with the history of the record aID, oldest entry first. aDataSet supplies field
// names, types and captions; its rows are not read. With a null aDataSet the grid stays empty, as
// FreeDisplay left it.
void TfrmDataSetHistoryForm::ReloadHistory(const QString& aTableName, int aID, TDataSet* aDataSet)
{
    TWaitCursor wait;
    FreeDisplay();
    // The outer join keeps entries whose user no longer has a row in felhasznalo; their name
    // column is then empty.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select h.*, u.nev _ROGZITETTE_NEV  from tervix_history h left outer join felhasznalo u"
                                " on u.kod=h._ROGZITETTE where (h.tablanev=:tablanev)and(h.tablakod=:tablakod)"
                                " order by _ROGZITVE")));
    q->ParamByName(QStringLiteral("tablanev"))->SetAsString(aTableName);
    q->ParamByName(QStringLiteral("tablakod"))->SetAsInteger(aID);
    q->Open();
    if (!aDataSet)
        return;
    myCS = new TClientDataSet(this);
    myCS->setObjectName(QStringLiteral("myCS"));
    TFieldDefs& defs = myCS->FieldDefs();
    defs.Add(QStringLiteral("_KOD"), ftInteger);
    defs.Add(QStringLiteral("_TIPUS"), ftString, 1);
    defs.Add(QStringLiteral("_ROGZITVE"), ftDateTime);
    defs.Add(QStringLiteral("_ROGZITETTE"), ftString, 50);
    QList<TField*> source;
    for (TField* f : aDataSet->Fields()) {
        // Leaves out calculated and lookup fields, and a field whose name is already defined, such
        // as one called like a fixed column.
        if (f->FieldKind() != fkData || defs.IndexOf(f->FieldName()) >= 0)
            continue;
        source << f;
        TFieldDef& d = defs.AddFieldDef();
        d.Name = f->FieldName();
        // Dates and times are kept as the text found in the XML, up to 20 characters, so no
        // conversion back into a date value can fail.
        if (IsDateKind(f->DataType())) {
            d.DataType = ftString;
            d.Size = 20;
        } else {
            // An auto-increment key becomes a plain integer, since the lines of one record repeat
            // the same key value.
            d.DataType = f->DataType() == ftAutoInc ? ftInteger : f->DataType();
            d.Size = f->Size();
            if (auto* bcd = qobject_cast<TBCDField*>(f))
                d.Precision = bcd->Precision();
        }
    }
    myCS->CreateDataSet();
    // These columns get no Tag, so the next FreeDisplay removes them.
    for (TField* f : source) {
        TcxGridDBColumn* c = cxGrid1DBTableView1->CreateColumn();
        c->SetName(QStringLiteral("cxGrid1DBTableView1") + f->FieldName());
        c->SetFieldName(f->FieldName());
        c->SetCaption(kxtextfiles::CapitalizeFirst(f->DisplayName()));
    }
    while (!q->Eof()) {
        myCS->Append();
        myCS->FieldByName(QStringLiteral("_KOD"))->SetAsInteger(q->FieldByName(QStringLiteral("_kod"))->AsInteger());
        myCS->FieldByName(QStringLiteral("_TIPUS"))->SetAsString(q->FieldByName(QStringLiteral("_tipus"))->AsString());
        myCS->FieldByName(QStringLiteral("_ROGZITVE"))
            ->SetAsVariant(q->FieldByName(QStringLiteral("_rogzitve"))->AsVariant());
        myCS->FieldByName(QStringLiteral("_ROGZITETTE"))
            ->SetAsString(q->FieldByName(QStringLiteral("_rogzitette_nev"))->AsString());
        try {
            TKXNativeXML xml;
            xml.LoadFromWideString(q->FieldByName(QStringLiteral("adatok"))->AsString());
            const pugi::xml_node root = xml.Root();
            for (TField* f : source) {
                // XML names are case-sensitive, so the field has to be spelled as the column was
                // when the row was copied. A field added to the table after that copy has no
                // element and stays unset.
                const pugi::xml_node child = root.child(f->FieldName().toUtf8().constData());
                if (!child)
                    continue;
                TField* target = myCS->FieldByName(f->FieldName());
                // Guards one field at a time: a value that no longer fits its type costs that
                // field, while the rest of the line is still filled.
                try {
                    target->SetAsString(QString::fromUtf8(child.text().get()));
                } catch (const Exception&) {
                    target->Clear();   // a value the field cannot take
                }
            }
        } catch (const Exception&) {
            // an unreadable copy leaves the data fields empty
        }
        // Posted even when the XML could not be read, so the entry still shows its type, time and
        // user.
        myCS->Post();
        q->Next();
    }
    myCS->First();
    // Attached after the loop, so the grid does not have to follow the single appends.
    DataSource1->SetDataSet(myCS);
    cxGrid1DBTableView1->DataChanged();
}

// Replaces the captions of the logged columns by the display names in aDataSet. Fixed columns,
// fields it does not know and empty display names keep their caption.
void TfrmDataSetHistoryForm::RefreshColumnNames(TDataSet* aDataSet)
{
    if (!aDataSet || aDataSet->FieldCount() == 0)
        return;
    for (int i = 0; i < cxGrid1DBTableView1->ColumnCount(); ++i) {
        TcxGridDBColumn* c = cxGrid1DBTableView1->Columns(i);
        if (c->property("Tag").toInt() != 0)
            continue;
        if (TField* f = aDataSet->FindField(c->DataBinding.FieldName); f && !f->DisplayName().isEmpty())
            c->SetCaption(f->DisplayName());
    }
}

void TfrmDataSetHistoryForm::ShowFocusedValue()
{
    const TcxCustomGridRecord r = cxGrid1DBTableView1->Controller()->FocusedRecord();
    TcxGridDBColumn* c = cxGrid1DBTableView1->Controller()->FocusedColumn();
    // A group line, or no focused column, empties the memo instead of leaving the previous value
    // there.
    cxmValue->setPlainText(r.IsValid() && r.IsData() && c ? r.DisplayTexts(c->Index()) : QString());
}

// The form object can outlive its closing, so the data is released here already; showing it again
// needs a new ReloadHistory.
void TfrmDataSetHistoryForm::closeEvent(QCloseEvent* e)
{
    FreeDisplay();
    TTervixDevExForm::closeEvent(e);
}

// ---------------------------------------------------------------- the routines

namespace TervixDataSetHistoryLog {

// The arguments are lower-cased before the comparison, so "Cikk" with "KOD" matches; entries of
// the list must therefore be written in lower case. Both parts count: partner goes with code, not
// with kod.
bool HistoryTable(const QString& TableName, const QString& KeyFieldName)
{
    static const QList<QPair<QString, QString>> tables = {
        {QStringLiteral("partner"), QStringLiteral("code")},
        {QStringLiteral("szallit"), QStringLiteral("kod")},
        {QStringLiteral("terhel"), QStringLiteral("kod")},
        {QStringLiteral("cikk"), QStringLiteral("kod")},
        {QStringLiteral("karurendelfej"), QStringLiteral("kod")},
        {QStringLiteral("karucikk"), QStringLiteral("kod")},
        {QStringLiteral("karuszallfej"), QStringLiteral("kod")},
        {QStringLiteral("szamla"), QStringLiteral("kod")},
    };
    for (const auto& t : tables)
        if (t.first == TableName.toLower() && t.second == KeyFieldName.toLower())
            return true;
    return false;
}

// Copies the row as it stands in the database at the moment of the call, so a deletion has to be
// logged while the row still exists.
bool LogRecordHistory(const QString& TableName, const QString& KeyFieldName, int KeyValue, int UserKey,
                      bool Deletion, int MasterKey)
{
    try {
        // The names become part of the SQL text below, where parameters cannot stand, so the list
        // is checked first. The exception is caught at the end of this function and does not reach
        // the caller.
        if (!HistoryTable(TableName, KeyFieldName))
            throw Exception(QStringLiteral("Nincs előzménye a táblának: %1.%2").arg(TableName, KeyFieldName));
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from %1 where %2=:kulcs")
                         .arg(TPgConnection::QuoteIdent(TableName.toLower()),
                              TPgConnection::QuoteIdent(KeyFieldName.toLower()))));
        q->ParamByName(QStringLiteral("kulcs"))->SetAsInteger(KeyValue);
        q->Open();
        if (q->Eof())
            return false;
        // The table name is stored as the caller spelled it, and the readers bind theirs unchanged
        // too, so logging and reading should use the same spelling.
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into tervix_history(_tipus,tablanev,tablakod,_rogzitette,adatok, masterkod)"
                           " values (:_tipus,:tablanev,:tablakod,:_rogzitette,:adatok, :masterkod)"),
            {QStringLiteral("_tipus"), QStringLiteral("tablanev"), QStringLiteral("tablakod"),
             QStringLiteral("_rogzitette"), QStringLiteral("adatok"), QStringLiteral("masterkod")},
            {Deletion ? QStringLiteral("D") : QStringLiteral("M"), TableName, KeyValue, UserKey,
             RowXml(TableName, q.get()), MasterKey});
    } catch (const Exception&) {
        // the saving form is never disturbed
    }
    return false;
}

void ShowRecordHistory(const QString& aTableName, int aID, TDataSet* aDataSet)
{
    TfrmDataSetHistoryForm f;
    f.ReloadHistory(aTableName, aID, aDataSet);
    f.ShowModal();
}

// The count is taken by table name and key as given. A failed query counts as 0, which disables
// the button rather than stopping the form.
void UpdateHistoryButton(QPushButton* Button, const QString& TableName, int KeyValue)
{
    if (!Button)
        return;
    int count = 0;
    try {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select count(1) from tervix_history where (tablanev=:tablanev)and(tablakod=:tablakod)")));
        q->ParamByName(QStringLiteral("tablanev"))->SetAsString(TableName);
        q->ParamByName(QStringLiteral("tablakod"))->SetAsInteger(KeyValue);
        q->Open();
        count = TervixUtils::VarToIntDef(q->Eof() ? QVariant() : q->Fields()[0]->AsVariant(), 0);
    } catch (const Exception&) {
        count = 0;
    }
    Button->setText(QStringLiteral("%1 módosítás").arg(count));
    Button->setEnabled(count > 0);
}

}  // namespace TervixDataSetHistoryLog

// ---------------------------------------------------------------- date-range presets

void DateRangePreset(int Bit, const QDate& Today, QDate& From, QDate& To)
{
    // dayOfWeek is 1 for Monday and 7 for Sunday: a Wednesday goes back 1 - 3 = -2 days, a Sunday
    // 6 days, so weeks start on Monday.
    const QDate monday = Today.addDays(1 - Today.dayOfWeek());
    const QDate month(Today.year(), Today.month(), 1);
    // The current quarter's last day by the day of the year.
    const int y = Today.year();
    QDate qEnd(y, 12, 31);
    if (Today.dayOfYear() <= QDate(y, 3, 31).dayOfYear())
        qEnd = QDate(y, 3, 31);
    else if (Today.dayOfYear() <= QDate(y, 6, 30).dayOfYear())
        qEnd = QDate(y, 6, 30);
    else if (Today.dayOfYear() <= QDate(y, 9, 30).dayOfYear())
        qEnd = QDate(y, 9, 30);
    // Going back from the first of the closing month avoids month-length trouble: for 15 May, qEnd
    // is 30 June, then 1 June, and qStart is 1 April.
    const QDate qStart = QDate(qEnd.year(), qEnd.month(), 1).addMonths(-2);
    switch (Bit) {
    case 0: From = To = Today.addDays(-1); break;
    case 1: From = To = Today; break;
    case 2: From = To = Today.addDays(1); break;
    // The comma sets From first, and To is counted from that new value.
    case 3: From = monday.addDays(-7), To = From.addDays(6); break;
    case 4: From = monday, To = From.addDays(6); break;
    case 5: From = monday.addDays(7), To = From.addDays(6); break;
    case 6: From = month.addMonths(-1), To = month.addDays(-1); break;
    case 7: From = month, To = month.addMonths(1).addDays(-1); break;
    case 8: From = month.addMonths(1), To = month.addMonths(2).addDays(-1); break;
    case 9: From = qStart.addMonths(-3), To = qStart.addDays(-1); break;
    case 10: From = qStart, To = qEnd; break;
    // Steps through first days again: from 30 June, From is 1 July, and 1 October less one day
    // gives 30 September.
    case 11: From = qEnd.addDays(1), To = qEnd.addDays(1).addMonths(3).addDays(-1); break;
    // An unknown bit yields null dates for both ends.
    default: From = To = QDate(); break;
    }
}

// Builds the menu from the bits set in Items. A menu passed in is emptied first, so its earlier
// actions are lost; without one, a new menu is created under the button's parent.
void AttachDateRangeMenu(QPushButton* Button, TDateRangeItems Items, QMenu* PopupMenu)
{
    if (!Button)
        return;
    QMenu* menu = PopupMenu;
    if (!menu) {
        menu = new QMenu(Button->parentWidget() ? Button->parentWidget() : Button);
        menu->setObjectName(Button->objectName() + QStringLiteral("_popup"));
    }
    Button->setMenu(menu);
    menu->clear();
    static const char* const captions[12] = {
        "Tegnap", "Ma", "Holnap", "Előző hét", "Aktuális hét", "Következő hét",
        "Előző hónap", "Aktuális hónap", "Következő hónap", "Előző negyedév", "Aktuális negyedév", "Következő negyedév"};
    // Orders the entries by previous, current and next instead of by bit; 1752 gives bits 3, 6, 9,
    // a separator, then 4, 7, 10.
    const int groups[3][4] = {{0, 3, 6, 9}, {1, 4, 7, 10}, {2, 5, 8, 11}};
    for (int g = 0; g < 3; ++g) {
        bool any = false;
        for (int bit : groups[g]) {
            if (!(Items & (1u << bit)))
                continue;
            any = true;
            // The form, its edits and today's date are looked up at the click, so the menu may be
            // attached before the edits exist and stays right past midnight. Without a form or
            // either edit the click does nothing.
            menu->addAction(QString::fromUtf8(captions[bit]), Button, [Button, bit] {
                // the date edits of the nearest form up the owners
                QWidget* form = Button->parentWidget();
                while (form && !qobject_cast<TForm*>(form))
                    form = form->parentWidget();
                if (!form)
                    return;
                auto* from = form->findChild<TcxDateEdit*>(QStringLiteral("filterMettol"));
                auto* to = form->findChild<TcxDateEdit*>(QStringLiteral("filterMeddig"));
                if (!from || !to)
                    return;
                QDate f, t;
                DateRangePreset(bit, QDate::currentDate(), f, t);
                from->SetDate(f);
                to->SetDate(t);
            });
        }
        if (any && g < 2)
            menu->addSeparator();
    }
}
