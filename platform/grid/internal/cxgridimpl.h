#pragma once
// Inside of the data-bound grid view, shared by its source files; not for
// code outside platform/grid.

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/internal/recordpeek.h"
#include "platform/gui/datasetmodel.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace cxgridintern {

bool IsTextField(const TField* f);
bool IsExactField(const TField* f);
bool IsNumericField(const TField* f);
bool IsDateField(const TField* f);
// A data cell's text: the column's display format over the field's own for
// numbers and dates; call while the field reads the record.
QString ColumnDisplayText(const TcxGridDBColumn* c, const TField* f);
// A value as one text (a kind letter, then the value) and back: layouts
// keep filter values so, group paths their group values.
QString EncodeVariant(const QVariant& v);
QVariant DecodeVariant(const QString& s);
// A summary's value as the footer and the group rows show it.
QString FormatSummary(const TcxDataSummaryItem& item, const QVariant& value, const TField* field);

struct TFilterTest;

// One summary item's value of one record, as the item counts it.
struct TSummaryValue {
    bool Null = true;
    double Number = 0;   // a float or a day number
    qint64 Exact = 0;    // an exact field's value as Currency, its raw form
    QString Text;        // a text, for the minimum and maximum of texts only
};

// What a summary item reads of its field.
struct TSummarySlot {
    const TField* Field = nullptr;
    TcxSummaryKind Kind = skNone;
    bool Exact = false, Text = false, Date = false;
    bool operator==(const TSummarySlot&) const = default;
};

// The summary items' values read of the records, held by the data set's
// row while the record's stamp stays, so that a count after a change reads
// only the records changed and adds up the same values in the same order
// as one that reads every record.
class TSummaryValues {
public:
    // Starts a count: what was read of another data set, under rows or
    // computed values since let go (also while the last count ran), or for
    // other items, goes.
    void Begin(const TDataSet* ds, const std::vector<TSummarySlot>& slots);
    // The values held for the record of stamp s (one per slot), nullptr
    // when none are.
    const TSummaryValue* Find(const TRecordStamp& s) const;
    // Holds values (one per slot) for the record of stamp s.
    void Hold(const TRecordStamp& s, const std::vector<TSummaryValue>& values);
    void Clear();

private:
    QPointer<const TDataSet> FDataSet;
    qint64 FEpoch = -1;
    quint64 FComputed = 0;
    std::vector<TSummarySlot> FSlots;
    std::vector<quint32> FVersions;   // by row: the version held + 1; 0: nothing held
    std::vector<TSummaryValue> FValues;
};

}  // namespace cxgridintern

class TRowsModel;
class TBodyView;
class TFooterWidget;
class TFilterRowWidget;
class TGroupByBox;
class TCellDelegate;

class TcxGridDBTableView::TImpl : public QObject {
public:
    enum TRowKind : quint8 { rkData, rkGroup, rkGroupFooter, rkFooter };
    struct TRow {
        TRowKind Kind;
        quint8 Level;
        int Ref;   // data: record; group and group footer: group
    };
    struct TGroup {
        int Level = 0, Parent = -1;
        int First = 0, Last = 0;            // in Order
        QString Path;
        QString Text;                        // display text of the group value
        std::vector<QVariant> Sums;          // DefaultGroupSummaryItems
        std::vector<int> Children;           // sub-groups
    };

    explicit TImpl(TcxGridDBTableView* view);
    ~TImpl() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    TcxGridDBTableView* V;
    int DragSection = -1;          // header section pressed
    // The watched viewports, kept so the filter never asks a dying view.
    QObject* TableViewport = nullptr;
    QObject* HeaderViewport = nullptr;
    bool InDragRelease = false;
    QPointer<TDataSource> Source;
    TDataSetModel* Model = nullptr;
    TRowsModel* Rows = nullptr;
    QWidget* Site = nullptr;
    TGroupByBox* GroupBox = nullptr;
    QWidget* FindBar = nullptr;
    QLineEdit* FindEdit = nullptr;
    TFilterRowWidget* FilterRowW = nullptr;
    TBodyView* Table = nullptr;
    TFooterWidget* FooterW = nullptr;
    TCellDelegate* Delegate = nullptr;
    QPointer<QDialog> Chooser;
    QListWidget* ChooserList = nullptr;

    class TLink;
    std::unique_ptr<TLink> Link;

    int UpdateCount = 0;
    // Columns deleted inside BeginUpdate: the rows model still lists them
    // until the update, so they are freed after it.
    std::vector<TcxGridDBColumn*> Retired;
    void FreeRetired()
    {
        for (TcxGridDBColumn* c : Retired)
            delete c;
        Retired.clear();
    }
    bool Dirty = false, NeedReset = false, InUpdate = false, Syncing = false, PendingEdit = false;
    bool InReset = false;   // inside the source model's reset
    std::vector<int> Order;
    std::vector<TGroup> Groups;
    std::vector<int> TopGroups;
    std::vector<TRow> RowList;
    cxgridintern::TSummaryValues SummaryValues;
    std::vector<TcxGridDBColumn*> Visible;     // visible columns in order
    std::vector<int> RowOfRecordCache;
    bool RowOfRecordValid = false;
    bool DefaultExpanded = false;
    QSet<QString> Toggled;
    QString IncText;
    // Export rows: everything expanded.
    mutable std::vector<TRow> ExportRows;
    mutable bool ExportValid = false;

    TDataSet* DataSet() const { return Source ? Source->DataSet() : nullptr; }
    int RecordTotal() const { return Model ? Model->rowCount() : 0; }
    bool NeedsAll() const;
    bool GroupExpanded(const TGroup& g) const { return DefaultExpanded != Toggled.contains(g.Path); }

    // Reads record r through fn (fields read the record while fn runs).
    template <class F> bool Peek(int r, F&& fn) const;
    QVariant Value(int record, const TField* f) const;
    QString Text(int record, const TField* f) const;
    QString CellText(int record, const TcxGridDBColumn* c) const;

    void SetSource(TDataSource* source);
    void ComputeVisible();
    void Compute();                     // Order, Groups, summaries
    void Flatten(std::vector<TRow>& out, bool all) const;
    void FlattenGroup(std::vector<TRow>& out, int g, bool all) const;
    // Recomputes and keeps the place; translate maps an old record index
    // to its new one (-1: gone).
    void Update(const std::function<int(int)>& translate = {});
    void Reset();
    void Changed();                      // a setting changed: update unless inside BeginUpdate
    int RowOfRecord(int record);
    void EnsureRecordVisible(int record);
    void FocusRow(int row, bool select);
    void CursorMoved(bool expand = true);
    void CurrentRowChanged(int prev, int cur);
    void SyncWidgets();
    void ShowChooser(bool on);
    void FillChooser();
    void IncSearch(const QString& text);
    void ShowError(const std::exception& e);
    // Text of a group row.
    QString GroupRowText(const TGroup& g) const;
    QString GroupFooterText(const TGroup& g, const TcxGridDBColumn* c) const;
    QString FooterText(const TcxGridDBColumn* c) const;
    TField* FieldOf(const QString& name) const;
    // Column widths: what the caption needs in the header (font, margins,
    // sort indicator), what the texts of rows [first, first + count) need,
    // the unsized columns sized to both (rows in view only), and the last
    // column, or every column with ColumnAutoWidth, filling the grid.
    int HeaderNeed(const TcxGridDBColumn* c) const;
    int ContentNeed(TcxGridDBColumn* c, int first, int count) const;
    void AutoSize();
    void FillWidth();
    // The cell's brush, text colour and font from the view's, the column's
    // and OnGetContentStyle's styles.
    void ApplyContentStyles(TcxCanvas& canvas, const TcxCustomGridRecord& record, TcxGridDBColumn* c) const;
    // A check-box cell the user may edit, and its toggle (false: not one).
    bool CheckEditable(const QModelIndex& index) const;
    bool ToggleCheck(const QModelIndex& index);
    bool RecordPasses(int r, const std::vector<cxgridintern::TFilterTest>& tests,
                      const std::vector<TField*>& findFields, const QString& find) const;
    void Toggle(int groupIndex);
};

class TcxGridDBTableView::TImpl::TLink : public TDataLink {
public:
    explicit TLink(TImpl* impl) : I(impl) {}
    TImpl* I;

protected:
    void DataSetScrolled(int) override { I->CursorMoved(); }
    void EditingChanged() override
    {
        if (!Editing() && I->PendingEdit) {
            I->PendingEdit = false;
            I->Update();
        }
    }
    void DataSetChanged() override {}
    void RecordsInserted(int, int) override {}
    void RecordDeleted(int) override {}
    void RecordMoved(int, int) override {}
};

// ------------------------------------------------------------------ the rows model

class TRowsModel : public QAbstractTableModel {
public:
    explicit TRowsModel(TcxGridDBTableView::TImpl* impl) : QAbstractTableModel(impl), I(impl) {}
    TcxGridDBTableView::TImpl* I;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(I->RowList.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(I->Visible.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(I->Visible.size()))
            return I->Visible[size_t(section)]->Caption();
        if (o == Qt::Horizontal && role == Qt::ToolTipRole && section >= 0 && section < int(I->Visible.size())) {
            const QString h = cxgridhint::HeaderHint(I->Visible[size_t(section)]);
            return h.isEmpty() ? QVariant() : QVariant(h);
        }
        return QVariant();
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && I->Model && I->Model->canFetchMore(QModelIndex());
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid() && I->Model)
            I->Model->fetchMore(QModelIndex());
    }
    void BeginLayout() { Q_EMIT layoutAboutToBeChanged(); }
    void EndLayout(const QModelIndexList& from, const QModelIndexList& to)
    {
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged();
    }
    QModelIndexList Persistent() const { return persistentIndexList(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
};

// ------------------------------------------------------------------ widgets

class TBodyView : public QTableView {
public:
    explicit TBodyView(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QTableView(parent), I(impl) {}
    TcxGridDBTableView::TImpl* I;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableView::currentChanged(current, previous);
        I->CurrentRowChanged(previous.row(), current.row());
    }
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        QTableView::selectionChanged(selected, deselected);
        if (I->V->OnSelectionChanged)
            I->V->OnSelectionChanged(I->V);
    }
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool ClickAt(QMouseEvent* e, bool dbl);
};

class TFooterWidget : public QWidget {
public:
    TFooterWidget(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QWidget(parent), I(impl)
    {
        setFixedHeight(fontMetrics().height() + 8);
    }
    TcxGridDBTableView::TImpl* I;
    // The visible column under x (nullptr: none).
    TcxGridDBColumn* ColumnAt(int x) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class TFilterRowWidget : public QWidget {
public:
    TFilterRowWidget(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QWidget(parent), I(impl)
    {
        setFixedHeight(fontMetrics().height() + 10);
    }
    TcxGridDBTableView::TImpl* I;
    std::vector<QLineEdit*> Edits;
    void Rebuild();
    void Place();
};

class TGroupByBox : public QWidget {
public:
    TGroupByBox(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QWidget(parent), I(impl)
    {
        setFixedHeight(fontMetrics().height() + 14);
    }
    TcxGridDBTableView::TImpl* I;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TCellDelegate : public QStyledItemDelegate {
public:
    TCellDelegate(TcxGridDBTableView::TImpl* impl) : QStyledItemDelegate(impl), I(impl) {}
    TcxGridDBTableView::TImpl* I;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QWidget* NewEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const;
};

template <class F> bool TcxGridDBTableView::TImpl::Peek(int r, F&& fn) const
{
    return gridintern::PeekRecord(DataSet(), RecordTotal(), r, std::forward<F>(fn));
}
