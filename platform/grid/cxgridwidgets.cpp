// The view's widgets: the rows model, cell painting and in-place editors,
// the footer, the group-by box, the filter row and the body.
#include "platform/grid/internal/cxgridimpl.h"

#include "platform/core/variants.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/internal/gridsizing.h"
#include "platform/gui/editlocale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using cxgridintern::IsNumericField;

// ------------------------------------------------------------------ model data

QVariant TRowsModel::data(const QModelIndex& index, int role) const
{
    // Checked against what is shown at the moment, as an index may have been made while the lists
    // were longer.
    if (!index.isValid() || index.row() >= int(I->RowList.size()) || index.column() >= int(I->Visible.size()))
        return QVariant();
    // What Ref means depends on Kind: a record number counted from 0 for a data row, a place in
    // Groups for a group row or a group footer.
    const auto& r = I->RowList[size_t(index.row())];
    const TcxGridDBColumn* c = I->Visible[size_t(index.column())];
    if (r.Kind == TcxGridDBTableView::TImpl::rkData && c->ShowsCheckBox()) {
        // A check box: its state, no text.
        if (role != Qt::CheckStateRole)
            return QVariant();
        // A null value counts as unchecked; there is no third state.
        const QVariant v = I->Value(r.Ref, c->Field());
        return int(!VarIsNull(v) && v.isValid() && VarToBool(v) ? Qt::Checked : Qt::Unchecked);
    }
    if (role == Qt::DisplayRole) {
        // The group text is given for the first column alone, although TCellDelegate draws it
        // across the whole row. A group footer has a text of its own for each column.
        switch (r.Kind) {
        case TcxGridDBTableView::TImpl::rkData: return I->CellText(r.Ref, c);
        case TcxGridDBTableView::TImpl::rkGroup:
            return index.column() == 0 ? I->GroupRowText(I->Groups[size_t(r.Ref)]) : QString();
        case TcxGridDBTableView::TImpl::rkGroupFooter: return I->GroupFooterText(I->Groups[size_t(r.Ref)], c);
        default: return QVariant();
        }
    }
    if (role == Qt::ToolTipRole && r.Kind == TcxGridDBTableView::TImpl::rkData) {
        // Qt shows a tooltip that looks like markup as rich text. Such a hint is therefore
        // escaped, so "<b>5</b>" appears as typed, and the pre-wrap style keeps its line breaks.
        const QString t = cxgridhint::CellHint(const_cast<TcxGridDBColumn*>(c), TcxCustomGridRecord(I->V, index.row()));
        if (t.isEmpty())
            return QVariant();
        // A hint is plain text, also when it looks like markup.
        return Qt::mightBeRichText(t) ? QStringLiteral("<p style='white-space:pre-wrap'>") + t.toHtmlEscaped()
                                            + QStringLiteral("</p>")
                                      : t;
    }
    if (role == Qt::EditRole && r.Kind == TcxGridDBTableView::TImpl::rkData) {
        QString t;
        // A field gives the value of its data set's current record, so the text is read through
        // Peek for the record of this row. A column without a field gives an empty text.
        if (TField* f = c->Field())
            I->Peek(r.Ref, [&] { t = f->Text(); });
        return t;
    }
    return QVariant();
}

Qt::ItemFlags TRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= int(I->RowList.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto& r = I->RowList[size_t(index.row())];
    // Group rows and group footers can be selected but not edited.
    if (r.Kind != TcxGridDBTableView::TImpl::rkData || index.column() >= int(I->Visible.size()))
        return fl;
    const TcxGridDBColumn* c = I->Visible[size_t(index.column())];
    TField* f = c->Field();
    TDataSet* ds = I->DataSet();
    // View, column, properties, field and data set must all agree before a cell is editable.
    // setData tests the same flag, so a new condition added here also guards the writing.
    if (I->V->OptionsData.Editing && c->Options.Editing && !c->Properties.ReadOnly && f && !f->ReadOnly() && ds
        && ds->CanModify())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An editable flag implies a data row, a field and a data set, which is why none of them is
    // checked again below.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Copied out first, because moving or posting the data set may change the row list.
    const int record = I->RowList[size_t(index.row())].Ref;
    TField* f = I->Visible[size_t(index.column())]->Field();
    TDataSet* ds = I->DataSet();
    try {
        // Rows count records from 0 and RecNo from 1, so record 4 is RecNo 5. A data set already
        // standing there is not moved.
        if (ds->RecNo() - 1 != record)
            ds->SetRecNo(record + 1);
        // A data set already in edit or insert state is used as it is, and the Post below ends
        // that state too.
        if (ds->State() == dsBrowse)
            ds->Edit();
        // Text goes through SetAsString, so the field itself parses what was typed; other types
        // are passed on as values.
        if (value.typeId() == QMetaType::QString)
            f->SetAsString(value.toString());
        else
            f->SetAsVariant(value);
        ds->Post();
    } catch (const std::exception& e) {
        // A failed write or post can leave the data set in edit or insert state. Cancelling gives
        // up the change before the message appears, and false tells the caller that nothing was
        // stored.
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Cancel();
        I->ShowError(e);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ painting

void TCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    using TImpl = TcxGridDBTableView::TImpl;
    if (index.row() >= int(I->RowList.size()) || index.column() >= int(I->Visible.size()))
        return;
    const auto& r = I->RowList[size_t(index.row())];
    TcxGridDBColumn* col = I->Visible[size_t(index.column())];
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette& pal = opt.palette;
    // Each of the three ways out below must call restore, or the clip, font and pen set here would
    // leak into the next cell.
    p->save();
    if (r.Kind == TImpl::rkGroup) {
        // The group text spans the row; each cell paints its part of it.
        const TImpl::TGroup& g = I->Groups[size_t(r.Ref)];
        // A valid colour of the group style wins over the palette, and the selection colour wins
        // over both.
        QColor bg = I->V->Styles.Group && I->V->Styles.Group->Color.isValid() ? I->V->Styles.Group->Color
                                                                              : pal.color(QPalette::AlternateBase);
        if (selected)
            bg = pal.color(QPalette::Highlight);
        p->fillRect(opt.rect, bg);
        // Every cell draws the same full text from the same starting point, so without the clip it
        // would paint over its neighbours.
        p->setClipRect(opt.rect);
        // Taken from the first column and not from this cell, so the parts fit together also when
        // the table is scrolled sideways.
        const int left = I->Table->columnViewportPosition(0);
        QRect row(left, opt.rect.top(), I->Table->viewport()->width() + I->Table->horizontalScrollBar()->value(), opt.rect.height());
        // Each level indents by 16 pixels after a margin of 4, so a group of level 2 starts at 36.
        row.setLeft(left + 4 + 16 * g.Level);
        p->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
        const QString sign = I->GroupExpanded(g) ? QStringLiteral("− ") : QStringLiteral("+ ");
        p->drawText(row, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, sign + I->GroupRowText(g));
        p->restore();
        return;
    }
    // A group footer looks the same whether selected or not.
    if (r.Kind == TImpl::rkGroupFooter) {
        p->fillRect(opt.rect, I->V->Styles.Footer && I->V->Styles.Footer->Color.isValid() ? I->V->Styles.Footer->Color
                                                                                     : pal.color(QPalette::Button));
        p->setPen(pal.color(QPalette::ButtonText));
        p->drawText(opt.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                    I->GroupFooterText(I->Groups[size_t(r.Ref)], col));
        p->restore();
        return;
    }
    // Gathers what an OnCustomDrawCell handler gets to see; the standard drawing below uses the
    // same values.
    TcxGridTableDataCellViewInfo info;
    info.GridRecord = TcxCustomGridRecord(I->V, index.row());
    info.Item = col;
    info.Bounds = opt.rect;
    TField* f = col->Field();
    // Value and text are read in one Peek, so they belong to the same record. Without a field both
    // stay as info was created.
    if (f)
        I->Peek(r.Ref, [&] {
            info.Value = f->AsVariant();
            info.Text = cxgridintern::ColumnDisplayText(col, f);
        });
    info.Selected = selected;
    info.Focused = opt.state & QStyle::State_HasFocus;
    // The canvas carries colours and font through the steps below, where the later one wins:
    // palette, content styles, selection, then the handler.
    TcxCanvas canvas;
    canvas.Painter = p;
    canvas.Brush = pal.color(QPalette::Base);
    canvas.FontColor = pal.color(QPalette::Text);
    canvas.Font = opt.font;
    I->ApplyContentStyles(canvas, info.GridRecord, col);
    if (selected) {
        canvas.Brush = pal.color(QPalette::Highlight);
        canvas.FontColor = pal.color(QPalette::HighlightedText);
        // Each part of the selection style counts only when set, so a style with just a background
        // keeps the palette's highlighted text colour.
        if (const TcxStyle* s = I->V->Styles.Selection) {
            if (s->Color.isValid())
                canvas.Brush = s->Color;
            if (s->TextColor.isValid())
                canvas.FontColor = s->TextColor;
            if (s->HasFont)
                canvas.Font = s->Font;
        }
    }
    // With done set, the handler has drawn the cell itself and only the focus frame is still
    // added.
    bool done = false;
    if (I->V->OnCustomDrawCell)
        I->V->OnCustomDrawCell(I->V, canvas, info, done);
    if (!done) {
        p->fillRect(opt.rect, canvas.Brush);
        if (col->ShowsCheckBox()) {
            // The last argument follows the editable flag, so a box that cannot be ticked is told
            // apart in the painting.
            gridintern::PaintCheckBox(p, I->Table, opt.rect,
                                      !VarIsNull(info.Value) && info.Value.isValid() && VarToBool(info.Value),
                                      !(index.flags() & Qt::ItemIsEditable));
        } else {
            Qt::Alignment align = col->Properties.Alignment;
            // A column without an alignment of its own puts numbers to the right and everything
            // else to the left.
            if (!align)
                align = f && IsNumericField(f) ? Qt::AlignRight : Qt::AlignLeft;
            p->setFont(canvas.Font);
            p->setPen(canvas.FontColor);
            QString text = info.Text;
            // The cell shows a single line, so line breaks become spaces: "a\r\nb" is drawn as "a
            // b".
            if (col->Properties.Kind == epkMemo)
                text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
            // The 6 pixels are the margins of 3 on both sides; changing one means changing the
            // other, or the text is cut off without its dots.
            p->drawText(opt.rect.adjusted(3, 0, -3, 0), int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
                        p->fontMetrics().elidedText(text, Qt::ElideRight, opt.rect.width() - 6));
        }
    }
    // Drawn last, so the frame also lies over what a handler painted. The rectangle is one smaller
    // because drawRect with a pen of width 1 reaches one pixel further right and down.
    if (info.Focused) {
        p->setPen(QPen(pal.color(QPalette::Highlight).darker(), 1, Qt::DotLine));
        p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

namespace {

// The lookup editor: the list data set's rows, the list field shown, the
// key field's text committed.
class TLookupCellEditor : public QComboBox {
public:
    // Filled once, when the editor is made. Without an active list data set or a key field the
    // list stays empty.
    TLookupCellEditor(const TcxEditProperties& p, QWidget* parent) : QComboBox(parent)
    {
        setObjectName(QStringLiteral("LookupCellEditor"));
        TDataSet* ds = p.ListSource ? p.ListSource->DataSet() : nullptr;
        if (!ds || !ds->Active())
            return;
        // The model serves just to read the rows and can go at the end, since the combo box keeps
        // its own texts and keys.
        TDataSetModel model;
        model.SetDataSource(p.ListSource);
        // Both names may be lists split by semicolons, of which the first counts: "ID;Name" gives
        // "ID".
        const int keyCol = model.ColumnOfField(ds->FindField(p.KeyFieldNames.section(u';', 0, 0)));
        const int listCol = model.ColumnOfField(ds->FindField(p.ListFieldNames.section(u';', 0, 0)));
        if (keyCol < 0)
            return;
        // Without a list field the key itself is shown. Its text is kept as the item's data, where
        // setEditorData finds the current row and setModelData takes the value to commit.
        for (int r = 0; r < model.rowCount(); ++r)
            addItem(model.index(r, listCol >= 0 ? listCol : keyCol).data(Qt::DisplayRole).toString(),
                    model.index(r, keyCol).data(Qt::EditRole));
    }
};

// The button editor: the text with a "..." button raising the column's event.
class TButtonCellEditor : public QWidget {
public:
    TButtonCellEditor(TcxGridDBColumn* column, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ButtonCellEditor"));
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        Edit = new QLineEdit(this);
        Button = new QToolButton(this);
        Button->setText(QStringLiteral("..."));
        l->addWidget(Edit, 1);
        l->addWidget(Button);
        // The view gives the focus to the editor as a whole; the proxy passes it on to the text
        // field.
        setFocusProxy(Edit);
        // Guards against the column being deleted while its editor is open; a click then does
        // nothing.
        QPointer<TcxGridDBColumn> c(column);
        connect(Button, &QToolButton::clicked, this, [c] {
            if (c && c->Properties.OnButtonClick)
                c->Properties.OnButtonClick(c, 0);
        });
    }
    // Open to the delegate, which fills and reads the text directly in setEditorData and
    // setModelData.
    QLineEdit* Edit;
    QToolButton* Button;
};

}  // namespace

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    // the program's number and date forms, whatever the system's locale
    QWidget* editor = NewEditor(parent, opt, index);
    editlocale::Apply(editor);
    return editor;
}

QWidget* TCellDelegate::NewEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    TcxGridDBColumn* c = I->Visible[size_t(index.column())];
    // Comes before the switch, as a column can show a check box whatever its kind says.
    if (c->ShowsCheckBox())
        return new QCheckBox(parent);
    switch (c->Properties.Kind) {
    case epkCheckBox: return new QCheckBox(parent);
    case epkDate: { auto* e = new QDateEdit(parent); e->setCalendarPopup(true); return e; }
    case epkTime: return new QTimeEdit(parent);
    case epkDateTime: return new QDateTimeEdit(parent);
    case epkCalc: {
        auto* e = new QDoubleSpinBox(parent);
        e->setObjectName(QStringLiteral("CalcCellEditor"));
        // The default range of QDoubleSpinBox ends at 99.99 and starts at 0, which would cut off
        // ordinary values.
        e->setRange(-1e15, 1e15);
        const TField* f = c->Field();
        // Whole-number fields get no decimals, and setModelData takes exactly that as the sign to
        // commit an integer. Other fields, or no field, get four.
        e->setDecimals(f && (f->DataType() == ftInteger || f->DataType() == ftSmallint || f->DataType() == ftLargeint
                             || f->DataType() == ftWord)
                           ? 0
                           : 4);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return e;
    }
    case epkMemo: {
        auto* e = new QPlainTextEdit(parent);
        e->setObjectName(QStringLiteral("MemoCellEditor"));
        return e;
    }
    case epkLookupCombo: return new TLookupCellEditor(c->Properties, parent);
    case epkButton: return new TButtonCellEditor(c, parent);
    // The remaining kinds leave the choice to Qt, which picks an editor by the type of the model's
    // edit value.
    default: return QStyledItemDelegate::createEditor(parent, opt, index);
    }
}

// Fills the editor from the field's value and not from the model's edit text. The casts here and
// in setModelData must cover each widget that NewEditor can make; one left out falls to Qt's own
// handling.
void TCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const auto& r = I->RowList[size_t(index.row())];
    TField* f = I->Visible[size_t(index.column())]->Field();
    const QVariant v = I->Value(r.Ref, f);
    const bool null = VarIsNull(v) || !v.isValid();
    if (auto* cb = qobject_cast<QCheckBox*>(editor)) {
        cb->setChecked(!null && VarToBool(v));
    } else if (auto* de = qobject_cast<QDateTimeEdit*>(editor)) {
        if (!null) {
            const QDateTime dt = v.toDateTime();
            de->setDateTime(dt.isValid() ? dt : QDateTime(v.toDate(), v.toTime()));
        }
    } else if (auto* sb = qobject_cast<QDoubleSpinBox*>(editor)) {
        // A spin box has no empty state, so a null opens as 0.
        sb->setValue(null ? 0.0 : VarToFloat(v));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(null ? QString() : VarToStr(v));
    } else if (auto* lookup = dynamic_cast<TLookupCellEditor*>(editor)) {
        // Compared as text, like the keys stored in the list. A null or a key that is not in the
        // list leaves nothing selected.
        lookup->setCurrentIndex(null ? -1 : lookup->findData(VarToStr(v)));
    } else if (auto* button = dynamic_cast<TButtonCellEditor*>(editor)) {
        button->Edit->setText(null ? QString() : VarToStr(v));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void TCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // QDateEdit and QTimeEdit derive from QDateTimeEdit, so they must be tried before it, or a
    // date column would commit a date with a time. A lookup without a selection commits an invalid
    // variant. Whatever the branch, the value ends in TRowsModel::setData, which writes and posts
    // it.
    if (auto* cb = qobject_cast<QCheckBox*>(editor))
        model->setData(index, cb->isChecked(), Qt::EditRole);
    else if (auto* de = qobject_cast<QDateEdit*>(editor))
        model->setData(index, de->date(), Qt::EditRole);
    else if (auto* te = qobject_cast<QTimeEdit*>(editor))
        model->setData(index, te->time(), Qt::EditRole);
    else if (auto* dte = qobject_cast<QDateTimeEdit*>(editor))
        model->setData(index, dte->dateTime(), Qt::EditRole);
    else if (auto* sb = qobject_cast<QDoubleSpinBox*>(editor))
        model->setData(index, sb->decimals() == 0 ? QVariant(qint64(std::llround(sb->value()))) : QVariant(sb->value()),
                       Qt::EditRole);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
        model->setData(index, memo->toPlainText(), Qt::EditRole);
    else if (auto* lookup = dynamic_cast<TLookupCellEditor*>(editor))
        model->setData(index, lookup->currentIndex() < 0 ? QVariant() : lookup->currentData(), Qt::EditRole);
    else if (auto* button = dynamic_cast<TButtonCellEditor*>(editor))
        model->setData(index, button->Edit->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

// Takes the places of the cells from the table's header at each painting, so the footer has to be
// repainted when columns are scrolled or resized.
void TFooterWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), I->V->Styles.Footer && I->V->Styles.Footer->Color.isValid() ? I->V->Styles.Footer->Color
                                                                             : palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::ButtonText));
    QHeaderView* h = I->Table->horizontalHeader();
    // Header positions count from the viewport, which need not start at the table's left edge.
    // With the viewport at 1, a section at 100 is painted at 101.
    const int dx = I->Table->viewport()->x();
    for (size_t i = 0; i < I->Visible.size(); ++i) {
        const QRect r(dx + h->sectionViewportPosition(int(i)), 0, h->sectionSize(int(i)), height());
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                   I->FooterText(I->Visible[i]));
    }
}

TcxGridDBColumn* TFooterWidget::ColumnAt(int x) const
{
    QHeaderView* h = I->Table->horizontalHeader();
    // The reverse of the shift in paintEvent. A point beside the columns gives -1 and so no
    // column.
    const int section = h->logicalIndexAt(x - I->Table->viewport()->x());
    return section >= 0 && section < int(I->Visible.size()) ? I->Visible[size_t(section)] : nullptr;
}

void TFooterWidget::contextMenuEvent(QContextMenuEvent* e)
{
    TcxGridDBColumn* c = ColumnAt(e->pos().x());
    if (!c || !I->V->Grid() || !I->V->Grid()->PopupMenus())
        return;
    // The menu is owned here although it gets this widget as parent. exec returns once it is
    // closed, and it is then deleted at once instead of piling up as a child.
    std::unique_ptr<QMenu> menu(I->V->CreateFooterPopupMenu(c, this));
    menu->exec(e->globalPos());
}

void TGroupByBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).darker(105));
    // Places the captions from left to right, in grouping order. With a caption 40 pixels wide the
    // first box runs from 6 over 52 pixels, and the next one starts at 66.
    int x = 6;
    for (int i = 0; i < I->V->GroupedColumnCount(); ++i) {
        const QString t = I->V->GroupedColumns(i)->Caption();
        const int w = fontMetrics().horizontalAdvance(t) + 12;
        const QRect r(x, 3, w, height() - 6);
        p.fillRect(r, palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, t);
        x += w + 8;
    }
}

// Brings the edits in line with the visible columns, one for each, in the same order. Existing
// edits are kept and reused, so one being typed in is not replaced.
void TFilterRowWidget::Rebuild()
{
    const size_t n = I->Visible.size();
    while (Edits.size() > n) {
        delete Edits.back();
        Edits.pop_back();
    }
    while (Edits.size() < n) {
        auto* e = new QLineEdit(this);
        e->setFrame(false);
        // The edit remembers its place, not its column. The column is looked up at each change, so
        // the edit serves whichever one stands there after a move.
        const size_t at = Edits.size();
        connect(e, &QLineEdit::textChanged, I, [this, at](const QString& t) {
            // Changes during an update are ignored, as is an edit whose place no longer has a
            // column.
            if (I->InUpdate || at >= I->Visible.size())
                return;
            I->V->DataController()->Filter().SetFieldFilterText(I->Visible[at]->DataBinding.FieldName, t);
        });
        Edits.push_back(e);
    }
    for (size_t i = 0; i < n; ++i) {
        const TcxGridDBColumn* c = I->Visible[i];
        Edits[i]->setObjectName(QStringLiteral("FilterRow_") + c->Name());
        const QString t = I->V->DataController()->Filter().FieldFilterText(c->DataBinding.FieldName);
        // Setting an equal text would move the cursor while the user types. The signals are
        // blocked because the text comes from the filter and must not be written back to it.
        if (Edits[i]->text() != t) {
            const bool was = Edits[i]->blockSignals(true);
            Edits[i]->setText(t);
            Edits[i]->blockSignals(was);
        }
        Edits[i]->setEnabled(c->Options.Filtering);
    }
    Place();
}

// Lays the edits over the header's sections, one pixel inside on each side: a section at 100 with
// width 80 gives an edit from 101 with width 78, before the viewport's shift.
void TFilterRowWidget::Place()
{
    QHeaderView* h = I->Table->horizontalHeader();
    const int dx = I->Table->viewport()->x();
    for (size_t i = 0; i < Edits.size(); ++i)
        Edits[i]->setGeometry(dx + h->sectionViewportPosition(int(i)) + 1, 1, h->sectionSize(int(i)) - 2, height() - 2);
}

void TBodyView::scrollContentsBy(int dx, int dy)
{
    // The base call also moves the header, whose positions Place reads, so it has to come first.
    QTableView::scrollContentsBy(dx, dy);
    if (dx)
        I->FilterRowW->Place();
}

// Returns true when the mouse event is dealt with here, in which case the callers leave out the
// table's own handling.
bool TBodyView::ClickAt(QMouseEvent* e, bool dbl)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (!idx.isValid() || idx.row() >= int(I->RowList.size()))
        return false;
    const auto& r = I->RowList[size_t(idx.row())];
    if (r.Kind == TcxGridDBTableView::TImpl::rkGroup) {
        // A single click must hit the area of the sign, which grows with the level: the first 36
        // pixels at level 1. A double click toggles anywhere in the row.
        if (dbl || e->position().toPoint().x() < columnViewportPosition(0) + 20 + 16 * r.Level) {
            // The table sees the press before the toggle, while the index under the mouse still
            // fits the rows.
            QTableView::mousePressEvent(e);
            I->Toggle(r.Ref);
            return true;
        }
        return false;
    }
    if (r.Kind != TcxGridDBTableView::TImpl::rkData)
        return false;
    // Without a handler for this kind of click the table does all the work itself.
    auto& handler = dbl ? I->V->OnCellDblClick : I->V->OnCellClick;
    if (!handler)
        return false;
    TcxGridTableDataCellViewInfo info;
    info.GridRecord = TcxCustomGridRecord(I->V, idx.row());
    info.Item = I->Visible[size_t(idx.column())];
    info.Bounds = visualRect(idx);
    if (TField* f = info.Item->Field())
        I->Peek(r.Ref, [&] {
            info.Value = f->AsVariant();
            info.Text = cxgridintern::ColumnDisplayText(info.Item, f);
        });
    // The table handles a single press first, so the handler already finds the clicked cell
    // current.
    if (!dbl)
        QTableView::mousePressEvent(e);
    bool handled = false;
    handler(I->V, info, e->button(), e->modifiers(), handled);
    // After a single click the base has run above and must not run twice. A double click goes on
    // to it, and so to its editing, unless the handler reports it as handled.
    return !dbl || handled;
}

void TBodyView::mousePressEvent(QMouseEvent* e)
{
    // A click ends the incremental search, so the next key starts a new text.
    I->IncText.clear();
    // A click on the check box of an editable cell ticks it.
    const QModelIndex idx = indexAt(e->position().toPoint());
    // Decided before ClickAt, whose handler may change rows or layout. The box is widened by 3
    // pixels on each side to be easier to hit.
    const bool tick = e->button() == Qt::LeftButton && I->CheckEditable(idx)
        && gridintern::CheckRect(visualRect(idx)).adjusted(-3, -3, 3, 3).contains(e->position().toPoint());
    // A persistent index follows its row when others come or go, and turns invalid when the row is
    // removed.
    const QPersistentModelIndex at(idx);
    if (!ClickAt(e, false))
        QTableView::mousePressEvent(e);
    if (tick)
        I->ToggleCheck(at);
}

void TBodyView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!ClickAt(e, true))
        QTableView::mouseDoubleClickEvent(e);
}

void TBodyView::keyPressEvent(QKeyEvent* e)
{
    const QModelIndex cur = currentIndex();
    // On a group row plus and right open, minus and left close. The key is used up also when the
    // group is already in that state, so the arrows do not move to another cell there.
    if (cur.isValid() && cur.row() < int(I->RowList.size())
        && I->RowList[size_t(cur.row())].Kind == TcxGridDBTableView::TImpl::rkGroup
        && (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus || e->key() == Qt::Key_Right
            || e->key() == Qt::Key_Left)) {
        const auto& g = I->Groups[size_t(I->RowList[size_t(cur.row())].Ref)];
        const bool expand = e->key() == Qt::Key_Plus || e->key() == Qt::Key_Right;
        if (expand != I->GroupExpanded(g))
            I->Toggle(I->RowList[size_t(cur.row())].Ref);
        return;
    }
    // ToggleCheck returns false when it ticks nothing; the space then goes on to the search text
    // or the table.
    if (e->key() == Qt::Key_Space && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && state() != EditingState && I->ToggleCheck(cur))
        return;
    if (I->V->OptionsBehavior.IncSearch && state() != EditingState) {
        const QString t = e->text();
        // Escape is taken just while a search text exists; otherwise it reaches the table.
        if (e->key() == Qt::Key_Escape && !I->IncText.isEmpty()) {
            I->IncText.clear();
            return;
        }
        if (e->key() == Qt::Key_Backspace && !I->IncText.isEmpty()) {
            // Searches again with the shortened text: "abc" becomes "ab".
            I->IncSearch(I->IncText.chopped(1));
            return;
        }
        // Keys with Ctrl or Alt are left to the table, so shortcuts do not end up in the search
        // text; Shift is allowed for capitals.
        if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            I->IncSearch(I->IncText + t);
            return;
        }
    }
    QTableView::keyPressEvent(e);
}
