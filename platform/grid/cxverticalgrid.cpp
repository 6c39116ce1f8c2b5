/*
 * Fills a two-column table from a list of row descriptions and the record the data link stands on.
 * TImpl is both the link and the holder of the table, and the data set events it overrides end in
 * Fill, which builds the cells anew. Fill first notes in Shown which grid row each table row
 * stands for; RowCaption, RowText and the itemChanged handler find their rows through it.
 * BeginUpdate and EndUpdate hold Fill back while several rows are set up.
 */
#include "platform/grid/cxverticalgrid.h"

#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/datasetmodel.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Fill writes to Table without a null test, so the grid's constructor creates the table before a
// source can be attached.
class TcxDBVerticalGrid::TImpl : public TDataLink {
public:
    explicit TImpl(TcxDBVerticalGrid* grid) : G(grid) {}
    TcxDBVerticalGrid* G;
    QTableWidget* Table = nullptr;
    int UpdateCount = 0;
    // Setting an item makes the table emit itemChanged; this flag keeps the handler from taking
    // Fill's own writes for the user's.
    bool Filling = false;
    std::vector<int> Shown;   // row of the table -> row of the grid

    // Looks the field up by name at each call, so no field pointer is kept that could outlive a
    // reopened data set. Null while the data set is closed.
    TField* FieldOf(const TcxDBEditorRow* row) const
    {
        TDataSet* ds = DataSet();
        return ds && ds->Active() ? ds->FindField(row->Properties.DataBinding.FieldName) : nullptr;
    }
    void Fill()
    {
        if (UpdateCount > 0)
            return;
        Filling = true;
        // Shown must be complete before the loop below, since RowCaption and RowText take table
        // rows and translate them through it. With grid rows 0, 1, 2 and row 1 hidden it holds 0,
        // 2, so table row 1 is grid row 2.
        Shown.clear();
        for (int i = 0; i < G->RowCount(); ++i)
            if (G->Rows(i)->Visible)
                Shown.push_back(i);
        Table->setRowCount(int(Shown.size()));
        TDataSet* ds = DataSet();
        // A new record in an empty data set counts as a record, so its values show and can be
        // edited.
        const bool hasRecord = ds && ds->Active() && (!ds->IsEmpty() || ds->State() == dsInsert);
        for (size_t r = 0; r < Shown.size(); ++r) {
            auto* cap = new QTableWidgetItem(G->RowCaption(int(r)));
            cap->setFlags(Qt::ItemIsEnabled);
            Table->setItem(int(r), 0, cap);
            TField* f = FieldOf(G->Rows(Shown[r]));
            const bool check = ShowsAsCheckBox(f);
            auto* val = new QTableWidgetItem(hasRecord && !check ? G->RowText(int(r)) : QString());
            Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // A field is found only in an active data set, so testing f first also guards the use
            // of ds.
            const bool editable = f && !f->ReadOnly() && ds->CanModify() && hasRecord;
            if (check) {
                // A Boolean field as a check box, ticked by the user where it may be changed.
                val->setData(Qt::CheckStateRole, hasRecord && !f->IsNull() && f->AsBoolean() ? Qt::Checked : Qt::Unchecked);
                if (editable)
                    fl |= Qt::ItemIsUserCheckable;
            } else if (editable) {
                fl |= Qt::ItemIsEditable;
            }
            val->setFlags(fl);
            Table->setItem(int(r), 1, val);
        }
        // The captions' column as wide as its widest caption (at most 300).
        int captions = 40;
        // Captions of 10, 150 and 400 pixels need 22, 162 and 412; the widest is cut to 300. With
        // short captions alone the column stays at 40.
        for (size_t r = 0; r < Shown.size(); ++r)
            captions = std::max(captions, Table->fontMetrics().horizontalAdvance(G->RowCaption(int(r))) + 12);
        Table->setColumnWidth(0, std::min(300, captions));
        Filling = false;
    }

protected:
    void ActiveChanged() override { Fill(); }
    void DataSetChanged() override { Fill(); }
    void DataSetScrolled(int) override { Fill(); }
    void RecordChanged(TField*) override { Fill(); }
    void EditingChanged() override { Fill(); }
};

TcxDBVerticalGrid::TcxDBVerticalGrid(QWidget* parent) : QWidget(parent), d(new TImpl(this))
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    d->Table = new QTableWidget(0, 2, this);
    d->Table->horizontalHeader()->hide();
    d->Table->verticalHeader()->hide();
    d->Table->horizontalHeader()->setStretchLastSection(true);
    d->Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    lay->addWidget(d->Table);
    connect(d->Table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Leaves out Fill's own writes, the caption column and rows that Shown does not cover.
        if (d->Filling || item->column() != 1 || item->row() >= int(d->Shown.size()))
            return;
        TField* f = d->FieldOf(Rows(d->Shown[size_t(item->row())]));
        TDataSet* ds = d->DataSet();
        if (!f || !ds)
            return;
        try {
            if (ds->State() == dsBrowse)
                ds->Edit();
            if (ShowsAsCheckBox(f))
                f->SetAsBoolean(item->checkState() == Qt::Checked);
            else
                f->SetAsString(item->text());
            ds->Post();
        } catch (const Exception&) {
            // The refill puts the data set's values back in place of the text that was refused.
            ds->Cancel();
            d->Fill();
        }
    });
}

// Detached first, so that no data set event reaches a grid whose members are being destroyed.
TcxDBVerticalGrid::~TcxDBVerticalGrid() { d->SetDataSource(nullptr); }

TDataSource* TcxDBVerticalGrid::DataSource() const { return d->DataSource(); }

void TcxDBVerticalGrid::SetDataSource(TDataSource* source)
{
    d->SetDataSource(source);
    d->Fill();
}

TcxDBEditorRow* TcxDBVerticalGrid::Add()
{
    // The row's constructor is private and open to the grid as a friend, which std::make_unique is
    // not. The grid owns the row; the returned pointer holds until ClearRows, even as the list
    // grows.
    FRows.push_back(std::unique_ptr<TcxDBEditorRow>(new TcxDBEditorRow(this)));
    // The new row still has no field name or caption here. What the caller sets afterwards shows
    // at the next Fill, by LayoutChanged or EndUpdate for instance.
    d->Fill();
    return FRows.back().get();
}

void TcxDBVerticalGrid::ClearRows()
{
    FRows.clear();
    d->Fill();
}

// The index counts visible rows as of the last Fill. The row's own caption comes first, then the
// field's label, then the bare field name, which also serves while the data set is closed.
QString TcxDBVerticalGrid::RowCaption(int index) const
{
    if (index < 0 || index >= int(d->Shown.size()))
        return QString();
    const TcxDBEditorRow* row = Rows(d->Shown[size_t(index)]);
    if (!row->Properties.Caption.isEmpty())
        return row->Properties.Caption;
    if (const TField* f = d->FieldOf(row))
        return f->DisplayLabel();
    return row->Properties.DataBinding.FieldName;
}

QString TcxDBVerticalGrid::RowText(int index) const
{
    if (index < 0 || index >= int(d->Shown.size()))
        return QString();
    const TField* f = d->FieldOf(Rows(d->Shown[size_t(index)]));
    return f ? f->DisplayText() : QString();
}

void TcxDBVerticalGrid::BeginUpdate() { ++d->UpdateCount; }

void TcxDBVerticalGrid::EndUpdate()
{
    // Calls nest: after two BeginUpdate calls the second EndUpdate fills the table. A surplus
    // EndUpdate does nothing.
    if (d->UpdateCount > 0 && --d->UpdateCount == 0)
        d->Fill();
}

void TcxDBVerticalGrid::LayoutChanged() { d->Fill(); }
