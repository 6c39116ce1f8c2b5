/*
 * Draws the records of a data set as cards in a QListView, each card stacking its visible rows
 * with a caption and a wrapped value. TImpl listens to the data set and keeps Order, the
 * card-to-record map that painting and clicks go through. Data changes run Rebuild, scrolling runs
 * only SyncCurrent, and choosing a card moves the data set through CardChosen. Layout supplies the
 * geometry for sizing, painting and hit testing alike, so a change to it reaches all three. Cards
 * and records count from 0, while RecNo counts from 1.
 */
#include "platform/grid/cxcardview.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/core/variants.h"
#include "platform/grid/internal/gridsizing.h"
#include "platform/grid/internal/recordpeek.h"
#include "platform/gui/datasetmodel.h"

#include <QAbstractListModel>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int CardMargin = 6;     // inside a card, around its rows
constexpr int RowGap = 2;         // between two rows of a card
constexpr int CellPadding = 2;    // inside a cell, around its text
constexpr int ImageSize = 16;
constexpr int ImageGap = 4;       // between a cell's image and its text
constexpr int CaptionGap = 8;     // between the captions and the values

}  // namespace

// ------------------------------------------------------------------ inside

class TCardModel : public QAbstractListModel {
public:
    explicit TCardModel(QObject* parent) : QAbstractListModel(parent) {}
    int Count = 0;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : Count; }
    // The delegate asks the view for everything it draws, so the model supplies only the number of
    // cards.
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
};

class TCardList : public QListView {
public:
    TCardList(TcxGridDBCardView::TImpl* impl, QWidget* parent) : QListView(parent), I(impl) {}
    TcxGridDBCardView::TImpl* I;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override
    {
        QListView::resizeEvent(e);
        // Card width follows the viewport, and a new width wraps the texts differently, so the
        // card heights have to be asked for again.
        doItemsLayout();
    }
};

class TCardDelegate : public QStyledItemDelegate {
public:
    TCardDelegate(TcxGridDBCardView::TImpl* impl, QObject* parent) : QStyledItemDelegate(parent), I(impl) {}
    TcxGridDBCardView::TImpl* I;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
};

class TcxGridDBCardView::TImpl : public TDataLink {
public:
    explicit TImpl(TcxGridDBCardView* view) : V(view) {}
    TcxGridDBCardView* V;
    TCardList* List = nullptr;
    TCardModel* Model = nullptr;
    std::vector<int> Order;   // card -> record
    bool Syncing = false;

    // One laid-out cell of a card: its row and rectangle relative to the card.
    struct TCell {
        TcxGridDBCardViewRow* Row;
        QRect Caption, Value;
    };

    int RecordTotal() const
    {
        TDataSet* ds = DataSet();
        // A record being inserted is counted on top of RecordCount: 5 records with an insert in
        // progress give 6 cards. A closed or absent data set gives 0.
        return ds && ds->Active() ? ds->RecordCount() + (ds->State() == dsInsert ? 1 : 0) : 0;
    }
    // Reads record r through fn (the fields read that record while fn runs).
    template <class F> bool Peek(int r, F&& fn) const
    {
        // The fields stand on record r only while fn runs, so fn has to copy out what it needs;
        // reading the field afterwards would give another record's value.
        return gridintern::PeekRecord(DataSet(), RecordTotal(), r, std::forward<F>(fn));
    }
    TField* FieldOf(const TcxGridDBCardViewRow* row) const
    {
        TDataSet* ds = DataSet();
        return ds && ds->Active() && row ? ds->FindField(row->DataBinding.FieldName) : nullptr;
    }
    const TcxImageComboBoxItem* ImageItem(int record, const TcxGridDBCardViewRow* row) const
    {
        if (row->ImageItems.isEmpty())
            return nullptr;
        const QVariant v = V->Value(record, row);
        if (v.isNull())
            return nullptr;
        for (const TcxImageComboBoxItem& item : row->ImageItems) {
            // If either side is a Boolean, both are compared as Booleans, so an item with the
            // value 1 matches a field holding true. The first matching item wins, and the pointer
            // returned points into the row's own ImageItems.
            if (item.Value.typeId() == QMetaType::Bool || v.typeId() == QMetaType::Bool) {
                if (item.Value.toBool() == v.toBool())
                    return &item;
            } else if (QVariant::compare(item.Value, v) == QPartialOrdering::Equivalent) {
                return &item;
            }
        }
        return nullptr;
    }
    int CurrentRecord() const
    {
        TDataSet* ds = DataSet();
        if (!ds || !ds->Active() || RecordTotal() == 0)
            return -1;
        return ds->RecNo() - 1;
    }

    void Rebuild()
    {
        // Order and Count change only between BeginReset and EndReset, as Qt requires of a model
        // whose rows are replaced; the view drops its old indexes on the reset.
        Model->BeginReset();
        Order.clear();
        const int n = RecordTotal();
        Order.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            Order[size_t(i)] = i;
        const TcxGridDBCardViewRow* sortRow = nullptr;
        // Only the first row with a sort order counts; the sort orders of later rows are ignored.
        // Without such a row, or when its field is not found, the cards stay in data set order.
        for (const auto& r : V->FRows)
            if (r->SortOrder != soNone) {
                sortRow = r.get();
                break;
            }
        if (sortRow && FieldOf(sortRow)) {
            // The keys are read once before sorting, because each Value call has to peek at a
            // record and a sort compares the same records many times.
            std::vector<QVariant> keys(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                keys[size_t(i)] = V->Value(i, sortRow);
            const bool desc = sortRow->SortOrder == soDescending;
            // A missing value counts as the greatest; equal values keep the
            // data set's order (reversed when descending).
            auto less = [&keys](int a, int b) {
                const QVariant &x = keys[size_t(a)], &y = keys[size_t(b)];
                if (x.isNull() || y.isNull())
                    return !y.isNull() ? false : (!x.isNull() ? true : a < b);
                const QPartialOrdering o = QVariant::compare(x, y);
                if (o == QPartialOrdering::Less)
                    return true;
                if (o == QPartialOrdering::Greater)
                    return false;
                return a < b;
            };
            // Descending swaps the arguments instead of negating the result, which would make
            // equal elements compare as less than each other and break std::sort. With the keys 5,
            // null, 3, 5 for records 0 to 3, ascending gives 2, 0, 3, 1 and descending gives 1, 3,
            // 0, 2.
            std::sort(Order.begin(), Order.end(), [&](int a, int b) { return desc ? less(b, a) : less(a, b); });
        }
        Model->Count = n;
        Model->EndReset();
        // The reset has cleared the list's current index, so it is set again from the data set's
        // record.
        SyncCurrent();
    }
    void SyncCurrent()
    {
        const int card = V->CardOfRecord(CurrentRecord());
        // Setting the current index calls currentChanged, which calls CardChosen; the flag stops
        // that call from moving the data set in response to its own movement.
        Syncing = true;
        if (card < 0) {
            List->setCurrentIndex(QModelIndex());
        } else {
            const QModelIndex ix = Model->index(card, 0);
            List->setCurrentIndex(ix);
            List->scrollTo(ix);
        }
        Syncing = false;
        // The highlighted border depends on the data set's record, so both the card left and the
        // card entered need repainting.
        List->viewport()->update();
    }
    void CardChosen(int card)
    {
        if (Syncing || card < 0 || card >= int(Order.size()))
            return;
        TDataSet* ds = DataSet();
        // While a record is being inserted, choosing a card does not move the data set.
        if (!ds || !ds->Active() || ds->State() == dsInsert)
            return;
        const int record = Order[size_t(card)];
        // Order holds records from 0 and RecNo counts from 1: if Order[0] is 2, choosing the top
        // card sets RecNo to 3. A card already on the current record causes no move.
        if (ds->RecNo() != record + 1)
            ds->SetRecNo(record + 1);
    }

    // Leaves out the spacing on both sides and 2 more pixels: a viewport of 300 with the spacing
    // of 4 gives cards of 290. Below the minimum of 120 the cards are wider than the viewport.
    int CardWidth() const { return std::max(120, List->viewport()->width() - 2 * List->spacing() - 2); }
    QFont CellFont(const TcxStyle* s) const { return s && s->HasFont ? s->Font : List->font(); }
    int CaptionWidth() const
    {
        QFont f = List->font();
        f.setBold(true);
        const QFontMetrics fm(f);
        int w = 0;
        // One width serves all cards, so the values line up in a column. It is measured in bold
        // with the colon because paint draws the captions that way; with no caption shown it is 0
        // and the values start at the card margin.
        for (const auto& r : V->FRows)
            if (r->Visible && r->CaptionVisible)
                w = std::max(w, fm.horizontalAdvance(V->RowCaption(r.get()) + QStringLiteral(":")));
        return w > 0 ? w + CaptionGap : 0;
    }
    // The cells of a record's card, laid out for a card of width w.
    std::vector<TCell> Layout(int record, int w, int* height = nullptr) const
    {
        std::vector<TCell> cells;
        const int cw = CaptionWidth();
        const int vx = CardMargin + cw;
        // For a card of 290 and a caption column of 68, values start at 74 and are 290 - 74 - 6 =
        // 210 wide. The text then gets 206, or 186 beside an image.
        const int vw = std::max(40, w - vx - CardMargin);
        int y = CardMargin;
        for (const auto& r : V->FRows) {
            if (!r->Visible)
                continue;
            TcxStyle* s = V->CellStyle(record, r.get());
            const QFontMetrics fm(CellFont(s));
            const bool image = !V->CellImage(record, r.get()).isNull();
            const int tw = vw - 2 * CellPadding - (image ? ImageSize + ImageGap : 0);
            const QRect b = fm.boundingRect(QRect(0, 0, std::max(10, tw), 100000), Qt::TextWordWrap,
                                            V->DisplayText(record, r.get()));
            // A row is as high as the tallest of its wrapped text, one line of its font and its
            // image, so an empty value still takes up a line.
            const int h = std::max({b.height(), fm.height(), image ? ImageSize : 0}) + 2 * CellPadding;
            cells.push_back({r.get(), QRect(CardMargin, y, cw, h), QRect(vx, y, vw, h)});
            y += h + RowGap;
        }
        // The gap added after the last row is taken off again: two rows of 18 give 6 + 18 + 2 + 18
        // + 6 = 50. A card without visible rows gets 20, so it can still be seen and clicked.
        if (height)
            *height = std::max(y - (cells.empty() ? 0 : RowGap) + CardMargin, 2 * CardMargin + 8);
        return cells;
    }
    // The row under a point of a card (relative to the card); nullptr: none.
    TcxGridDBCardViewRow* RowAt(int card, const QPoint& p) const
    {
        if (card < 0 || card >= int(Order.size()))
            return nullptr;
        const QRect cr = V->CardRect(card);
        // Lays the card out again at its present width, since no cell rectangles are stored. The
        // caption counts as part of its row; the card's margins and the gaps between rows belong
        // to none.
        for (const TCell& c : Layout(Order[size_t(card)], cr.width()))
            if (c.Caption.united(c.Value).contains(p - cr.topLeft()))
                return c.Row;
        return nullptr;
    }

protected:
    void ActiveChanged() override { Rebuild(); }
    void DataSetChanged() override { Rebuild(); }
    // Moving to another record changes neither the order nor the contents of the cards, so no
    // rebuild is needed.
    void DataSetScrolled(int) override { SyncCurrent(); }
    void LayoutChanged() override { Rebuild(); }
    void RecordsInserted(int, int) override { Rebuild(); }
    void RecordDeleted(int) override { Rebuild(); }
    void RecordMoved(int, int) override { Rebuild(); }
    // An edited value can change the card's height and, in the sorted row, its place, so a field
    // change rebuilds everything.
    void RecordChanged(TField*) override { Rebuild(); }
};

void TCardList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if (current.isValid())
        I->CardChosen(current.row());
}

void TCardList::mousePressEvent(QMouseEvent* e)
{
    QListView::mousePressEvent(e);
    const QModelIndex ix = indexAt(e->position().toPoint());
    if (!ix.isValid())
        return;
    // The base class reports a click only when the current card changes; this call also covers a
    // click on the card that is already current. It comes before OnCellClick, so that the handler
    // runs after the data set has been asked to move.
    I->CardChosen(ix.row());
    if (!I->V->OnCellClick)
        return;
    // The row is nullptr when the click fell on a margin or a gap; OnCellClick is still called
    // then.
    TcxGridDBCardViewRow* row = I->RowAt(ix.row(), e->position().toPoint());
    I->V->OnCellClick(I->V, I->V->CardRecordIndex(ix.row()), row, e->button(), e->modifiers());
}

void TCardList::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListView::mouseDoubleClickEvent(e);
    const QModelIndex ix = indexAt(e->position().toPoint());
    if (!ix.isValid())
        return;
    I->CardChosen(ix.row());
    if (!I->V->OnCellDblClick)
        return;
    TcxGridDBCardViewRow* row = I->RowAt(ix.row(), e->position().toPoint());
    I->V->OnCellDblClick(I->V, I->V->CardRecordIndex(ix.row()), row, e->button(), e->modifiers());
}

bool TCardList::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QModelIndex ix = indexAt(h->pos());
        TcxGridDBCardViewRow* row = ix.isValid() ? I->RowAt(ix.row(), h->pos()) : nullptr;
        const QString hint = row ? I->V->CellHint(I->V->CardRecordIndex(ix.row()), row) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), hint, viewport());
        // Tooltips end here even without a hint, so the base class does not handle the event as
        // well.
        return true;
    }
    return QListView::viewportEvent(e);
}

QSize TCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int w = I->CardWidth();
    int h = 0;
    // Runs the same layout as paint but keeps only the height, which depends on the record's
    // texts, fonts and images.
    I->Layout(I->V->CardRecordIndex(index.row()), w, &h);
    return QSize(w, h);
}

void TCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    const int record = I->V->CardRecordIndex(index.row());
    // One pixel less to the right and below keeps the border inside the item's rectangle.
    const QRect card = opt.rect.adjusted(0, 0, -1, -1);
    const QPalette& pal = opt.palette;
    // The highlight follows the data set's current record, not the list's selection.
    const bool focused = index.row() == I->V->FocusedCard();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(QRectF(card), 4, 4);
    p->fillPath(path, pal.base());
    p->setPen(QPen(focused ? pal.highlight().color() : pal.mid().color(), focused ? 2 : 1));
    p->drawPath(path);
    p->setRenderHint(QPainter::Antialiasing, false);
    QFont capFont = opt.font;
    capFont.setBold(true);
    // Cells come relative to the card, hence the shift by the item's corner below.
    for (const TcxGridDBCardView::TImpl::TCell& c : I->Layout(record, opt.rect.width())) {
        const QRect cap = c.Caption.translated(opt.rect.topLeft());
        const QRect val = c.Value.translated(opt.rect.topLeft());
        if (c.Row->CaptionVisible) {
            p->setFont(capFont);
            p->setPen(pal.text().color());
            p->drawText(cap.adjusted(0, CellPadding, 0, -CellPadding), Qt::AlignLeft | Qt::AlignTop,
                        I->V->RowCaption(c.Row) + QStringLiteral(":"));
        }
        TcxStyle* s = I->V->CellStyle(record, c.Row);
        // The style colour fills only the value, not the caption, and has to go under the image
        // and text drawn next.
        if (s && s->Color.isValid())
            p->fillRect(val, s->Color);
        QRect text = val.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding);
        const QIcon image = I->V->CellImage(record, c.Row);
        if (!image.isNull()) {
            image.paint(p, QRect(text.left(), text.top(), ImageSize, ImageSize));
            // Moves the text by 16 + 4 = 20 pixels, the same amount Layout took off the wrapping
            // width; the two must stay equal or the text would wrap differently from the height
            // reserved for it.
            text.setLeft(text.left() + ImageSize + ImageGap);
        }
        TDataSet* ds = I->V->DataSet();
        // Image items take precedence: a Boolean field that has them shows their image and
        // description instead of a check box.
        if (c.Row->ImageItems.isEmpty() && ds && ShowsAsCheckBox(ds->FindField(c.Row->DataBinding.FieldName))) {
            // A Boolean field as a check box at the start of its value.
            const QVariant v = I->V->Value(record, c.Row);
            gridintern::PaintCheckBox(p, I->List, QRect(text.left(), text.top(), 18, QFontMetrics(I->CellFont(s)).height()),
                                      !VarIsNull(v) && v.isValid() && VarToBool(v), true);
            // The box replaces the text, and a null value is drawn unchecked.
            continue;
        }
        p->setFont(I->CellFont(s));
        p->setPen(s && s->TextColor.isValid() ? s->TextColor : pal.text().color());
        p->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, I->V->DisplayText(record, c.Row));
    }
    p->restore();
}

// ------------------------------------------------------------------ the view

TcxGridDBCardView::TcxGridDBCardView(QWidget* parent) : QWidget(parent), d(std::make_unique<TImpl>(this))
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    // The list and the model must exist before a data source is linked, because Rebuild and
    // SyncCurrent use both without checking.
    d->List = new TCardList(d.get(), this);
    d->Model = new TCardModel(this);
    d->List->setModel(d->Model);
    d->List->setItemDelegate(new TCardDelegate(d.get(), this));
    d->List->setSpacing(4);
    // Cards differ in height, so the list must ask for the size of each one instead of reusing the
    // first.
    d->List->setUniformItemSizes(false);
    d->List->setResizeMode(QListView::Adjust);
    d->List->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    d->List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->List->setSelectionMode(QAbstractItemView::SingleSelection);
    d->List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->List->setMouseTracking(true);
    lay->addWidget(d->List);
}

TcxGridDBCardView::~TcxGridDBCardView()
{
    // Unlinks while the list and model still exist, since a notification arriving later would run
    // Rebuild on them.
    d->SetDataSource(nullptr);
}

TDataSource* TcxGridDBCardView::DataSource() const { return d->DataSource(); }

void TcxGridDBCardView::SetDataSource(TDataSource* source)
{
    d->SetDataSource(source);
    // Rebuilds whether or not linking sent a notification; a null source leaves no cards.
    d->Rebuild();
}

TDataSet* TcxGridDBCardView::DataSet() const { return d->DataSet(); }

TcxGridDBCardViewRow* TcxGridDBCardView::CreateRow()
{
    // The view owns the row. Each row is a separate heap object, so the returned pointer stays
    // valid when FRows grows.
    FRows.push_back(std::unique_ptr<TcxGridDBCardViewRow>(new TcxGridDBCardViewRow(this)));
    return FRows.back().get();
}

TcxGridDBCardViewRow* TcxGridDBCardView::FindItemByName(const QString& name) const
{
    for (const auto& r : FRows)
        if (r->Name.compare(name, Qt::CaseInsensitive) == 0)
            return r.get();
    return nullptr;
}

QString TcxGridDBCardView::RowCaption(const TcxGridDBCardViewRow* row) const
{
    // The row's own caption comes first, then the field's label. The field name is the last
    // resort, also used while the data set is closed and no field can be found.
    if (!row->Caption.isEmpty())
        return row->Caption;
    TField* f = d->FieldOf(row);
    return f ? f->DisplayLabel() : row->DataBinding.FieldName;
}

int TcxGridDBCardView::CardCount() const { return int(d->Order.size()); }

int TcxGridDBCardView::CardRecordIndex(int card) const
{
    return card >= 0 && card < int(d->Order.size()) ? d->Order[size_t(card)] : -1;
}

int TcxGridDBCardView::CardOfRecord(int record) const
{
    // The reverse of CardRecordIndex, found by a linear search: with Order 2, 0, 1, record 0 is on
    // card 1. Record -1, meaning no current record, gives -1.
    const auto it = std::find(d->Order.begin(), d->Order.end(), record);
    return record < 0 || it == d->Order.end() ? -1 : int(it - d->Order.begin());
}

int TcxGridDBCardView::FocusedCard() const { return CardOfRecord(d->CurrentRecord()); }

QVariant TcxGridDBCardView::Value(int record, const TcxGridDBCardViewRow* row) const
{
    TField* f = d->FieldOf(row);
    QVariant v;
    // The value is copied inside the peek; a missing field or a null value gives an empty
    // QVariant.
    if (f)
        d->Peek(record, [&] { v = f->IsNull() ? QVariant() : f->AsVariant(); });
    return v;
}

QString TcxGridDBCardView::DisplayText(int record, const TcxGridDBCardViewRow* row) const
{
    // A matching image item replaces the field's text with its description, even an empty one; a
    // value without an item falls back to the field's display text.
    if (const TcxImageComboBoxItem* item = d->ImageItem(record, row))
        return item->Description;
    TField* f = d->FieldOf(row);
    QString s;
    if (f)
        d->Peek(record, [&] { s = f->DisplayText(); });
    return s;
}

TcxStyle* TcxGridDBCardView::CellStyle(int record, TcxGridDBCardViewRow* row) const
{
    TcxStyle* s = nullptr;
    // The handler is called during layout as well as painting, so it runs often and its font
    // affects the card's height. Without a handler the result is nullptr, meaning the default
    // look.
    if (OnGetContentStyle && record >= 0)
        OnGetContentStyle(const_cast<TcxGridDBCardView*>(this), record, row, s);
    return s;
}

QIcon TcxGridDBCardView::CellImage(int record, TcxGridDBCardViewRow* row) const
{
    // When an item matches, its image is used and OnGetCellImage is not asked.
    if (const TcxImageComboBoxItem* item = d->ImageItem(record, row))
        return item->Image;
    QIcon i;
    if (OnGetCellImage && record >= 0)
        OnGetCellImage(const_cast<TcxGridDBCardView*>(this), record, row, i);
    return i;
}

QString TcxGridDBCardView::CellHint(int record, TcxGridDBCardViewRow* row) const
{
    QString h;
    if (OnGetCellHint && record >= 0)
        OnGetCellHint(const_cast<TcxGridDBCardView*>(this), record, row, h);
    return h;
}

QRect TcxGridDBCardView::CardRect(int card) const
{
    // The rectangle is in viewport coordinates and moves as the list scrolls, so it should not be
    // kept.
    return card >= 0 && card < CardCount() ? d->List->visualRect(d->Model->index(card, 0)) : QRect();
}

QRect TcxGridDBCardView::CellRect(int card, const TcxGridDBCardViewRow* row) const
{
    const QRect cr = CardRect(card);
    if (!cr.isValid())
        return QRect();
    // Gives the value's part without the caption, in viewport coordinates; a hidden row has no
    // cell and gives an empty rectangle.
    for (const TImpl::TCell& c : d->Layout(CardRecordIndex(card), cr.width()))
        if (c.Row == row)
            return c.Value.translated(cr.topLeft());
    return QRect();
}

QWidget* TcxGridDBCardView::Viewport() const { return d->List->viewport(); }

void TcxGridDBCardView::LayoutChanged() { d->Rebuild(); }

void TcxGridDBCardView::Invalidate()
{
    // Measures and repaints the cards without reading the order again, which is enough when only
    // styles, images or texts changed. A change of sorting needs LayoutChanged.
    d->List->doItemsLayout();
    d->List->viewport()->update();
}
