#include "ui/orgtervixalapdbgrid.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/kxdevextools.h"
#include "platform/db/disablecontrols.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// A memo field of any kind: a PostgreSQL text column arrives as a wide memo.
bool IsMemoField(const TField* f) { return qobject_cast<const TMemoField*>(f) != nullptr; }

// The value of name in lines of name=value, any case; found tells whether
// the name is there.
QString ListValue(const QStringList& lines, const QString& name, bool* found = nullptr)
{
    for (const QString& line : lines) {
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return line.mid(eq + 1);
        }
    }
    if (found)
        *found = false;
    return {};
}

// Grey of the current row while the grid has no focus.
constexpr TColor UnfocusedSelectionColor = 0xA4A0A0;

}  // namespace

using kxdevextools::ToQColor;

void TOrgTervixGridColorizeObject::SetColor(TColor Value)
{
    FColor = Value;
    if (FGrid)
        FGrid->viewport()->update();
}

TOrgTervixAlapDBGrid::TOrgTervixAlapDBGrid(QWidget* parent) : TDBGrid(parent)
{
    // The cell drawing below does the default drawing itself.
    SetDefaultDrawing(false);
}

TOrgTervixAlapDBGrid::~TOrgTervixAlapDBGrid() { ClearColorizeRecords(); }

void TOrgTervixAlapDBGrid::Redraw() { viewport()->update(); }

void TOrgTervixAlapDBGrid::SetShowMemoFieldsAsString(bool Value) { FShowMemoFieldsAsString = Value; Redraw(); }

void TOrgTervixAlapDBGrid::SetColorizeKey(const QString& Value)
{
    FColorizeKey = Value;
    Redraw();
}

void TOrgTervixAlapDBGrid::SetAlwaysShowSelectionAsNeeded(bool Value)
{
    FAlwaysShowSelectionAsNeeded = Value;
    if (Value)
        TDBGrid::SetOptions(Options() & ~TDBGridOptions(dgAlwaysShowSelection));
    Redraw();
}

void TOrgTervixAlapDBGrid::SetBooleanColumns(const QStringList& Value) { FBooleanColumns = Value; Redraw(); }

void TOrgTervixAlapDBGrid::SetRowSelectOverDrawColorizing(bool Value)
{
    FRowSelectOverDrawColorizing = Value;
    Redraw();
}

void TOrgTervixAlapDBGrid::SetRowSelectMode(bool Value)
{
    FRowSelectMode = Value;
    if (Value)
        TDBGrid::SetOptions(Options() & ~TDBGridOptions(dgRowSelect));
    Redraw();
}

void TOrgTervixAlapDBGrid::SetAutoColumnLayout(bool Value)
{
    FAutoColumnLayout = Value;
    if (Value)
        JustifyColumns();
}

void TOrgTervixAlapDBGrid::SetFixColumns(const QStringList& Value)
{
    FFixColumns = Value;
    JustifyColumns();
}

void TOrgTervixAlapDBGrid::SetOptions(TDBGridOptions Value)
{
    if (Value & dgAlwaysShowSelection)
        FAlwaysShowSelectionAsNeeded = false;
    TDBGrid::SetOptions(Value);
}

void TOrgTervixAlapDBGrid::SetMemoColumnWrongCharsToSpace(bool Value)
{
    FMemoColumnWrongCharsToSpace = Value;
    Redraw();
}

// ---------------------------------------------------------------- record colours

TOrgTervixGridColorizeObject* TOrgTervixAlapDBGrid::FindColorize(const QString& key) const
{
    return FColorIndex.value(key.toLower(), nullptr);
}

void TOrgTervixAlapDBGrid::SetColorize(const QString& aKeyValue, TColor aColor, bool DoRedraw)
{
    if (TOrgTervixGridColorizeObject* o = FindColorize(aKeyValue)) {
        o->SetColor(aColor);
    } else {
        FColorRecords.push_back(std::make_unique<TOrgTervixGridColorizeObject>(aKeyValue, this, aColor));
        FColorIndex.insert(aKeyValue.toLower(), FColorRecords.back().get());
    }
    if (DoRedraw)
        Redraw();
}

void TOrgTervixAlapDBGrid::RemoveColorize(const QString& aKeyValue, bool DoRedraw)
{
    TOrgTervixGridColorizeObject* o = FindColorize(aKeyValue);
    if (o) {
        FColorIndex.remove(aKeyValue.toLower());
        std::erase_if(FColorRecords, [o](const auto& p) { return p.get() == o; });
    }
    if (DoRedraw)
        Redraw();
}

void TOrgTervixAlapDBGrid::ClearColorizeRecords()
{
    FColorIndex.clear();
    FColorRecords.clear();
    Redraw();
}

QString TOrgTervixAlapDBGrid::GetGridColorizeName() const
{
    if (!FColorizeName.isEmpty())
        return FColorizeName;
    return kxsystools::GetComponentPath(this);
}

// ---------------------------------------------------------------- drawing

void TOrgTervixAlapDBGrid::PaintColors(TGridCanvas& canvas, const QRect& rect, TGridDrawState state)
{
    canvas.FillRect(rect);
    TDataSet* ds = DataSet();
    // The row being drawn is the current record's row.
    const bool currentRow = DrawingCurrentRecord() && !ds->IsEmpty();
    const bool selectionCell =
        currentRow && ((Options() & dgRowSelect) || FRowSelectMode || (state & gdSelected));
    bool applied = false;
    if (selectionCell) {
        if ((state & gdFocused) || (hasFocus() && (FRowSelectMode || (state & gdSelected)))) {
            canvas.BrushColor = palette().color(QPalette::Highlight);
            canvas.FontColor = palette().color(QPalette::HighlightedText);
            applied = true;
        } else if (FAlwaysShowSelectionAsNeeded || (Options() & dgAlwaysShowSelection)) {
            canvas.BrushColor = ToQColor(UnfocusedSelectionColor);
            canvas.FontColor = ToQColor(kxgraphicstools::clWhite);
            applied = true;
        }
    }
    if (!FColorizeKey.isEmpty() && (!FRowSelectOverDrawColorizing || !selectionCell)) {
        if (TField* key = ds->FindField(FColorizeKey)) {
            QString text;
            try {
                text = key->AsString();
            } catch (...) {
                text.clear();
            }
            if (const TOrgTervixGridColorizeObject* o = FindColorize(text)) {
                canvas.BrushColor = ToQColor(o->Color());
                canvas.FontColor = ToQColor(kxgraphicstools::ContrastTextColor(o->Color()));
                applied = true;
            }
        }
    }
    if (applied)
        canvas.FillRect(rect);
}

void TOrgTervixAlapDBGrid::DrawColumnCell(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                                          TGridDrawState state)
{
    if (!DataLinkActive())
        return;
    DefaultDrawColumnCellEx(canvas, rect, dataCol, column, state);
    TDBGrid::DrawColumnCell(canvas, rect, dataCol, column, state);
}

void TOrgTervixAlapDBGrid::DefaultDrawColumnCellEx(TGridCanvas& canvas, const QRect& rect, int dataCol,
                                                   TColumn* column, TGridDrawState state)
{
    PaintColors(canvas, rect, state);
    DefaultDrawColumnCell(canvas, rect, dataCol, column, state);
    TField* f = column->Field();
    if (!f)
        return;
    if (FShowMemoFieldsAsString && IsMemoField(f)) {
        QString text = f->AsString();
        if (FMemoColumnWrongCharsToSpace) {
            text = kxtextfiles::ReplaceLineBreaks(text, FReplaceMemoCRLFWithThis);
            for (QChar& ch : text)
                if (ch.unicode() < 32)
                    ch = u' ';
        }
        canvas.FillRect(rect);
        canvas.TextOut(rect.left() + 2, rect.top() + 2, text);
    }
    if (f->DataType() == ftBoolean) {
        bool found = false;
        QString mode = ListValue(FBooleanColumns, QStringLiteral("all"), &found);
        if (!found)
            mode = ListValue(FBooleanColumns, f->FieldName());
        if (mode.compare(QStringLiteral("checkbox"), Qt::CaseInsensitive) == 0) {
            canvas.FillRect(rect);
            QStyleOptionButton box;
            box.rect = QRect(rect.left() + (rect.width() - 16) / 2, rect.top() + (rect.height() - 16) / 2, 16, 16);
            box.state = QStyle::State_Enabled | (!f->IsNull() && f->AsBoolean() ? QStyle::State_On : QStyle::State_Off);
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, canvas.Painter, this);
        }
    }
}

void TOrgTervixAlapDBGrid::DefaultDrawColumnCellText(TGridCanvas& canvas, const QRect& rect, int, TColumn* column,
                                                     TGridDrawState)
{
    const TField* f = column->Field();
    if (!f)
        return;
    canvas.Painter->save();
    canvas.Painter->setFont(canvas.Font);
    canvas.Painter->setPen(canvas.FontColor);
    canvas.Painter->drawText(rect.adjusted(2, 1, -2, -1),
                             int(column->Alignment() | Qt::AlignVCenter | Qt::TextSingleLine), f->Text());
    canvas.Painter->restore();
}

// ---------------------------------------------------------------- editing, keys and mouse

bool TOrgTervixAlapDBGrid::CanEditColumn(const TColumn* column) const
{
    if (!TDBGrid::CanEditColumn(column))
        return false;
    const TField* f = column->Field();
    if (IsMemoField(f))
        return false;
    const QStringList names = FDisableEditOnColumns.split(u';', Qt::SkipEmptyParts);
    return !names.contains(f->FieldName(), Qt::CaseInsensitive);
}

void TOrgTervixAlapDBGrid::KeyDown(QKeyEvent* event)
{
    if (FDisableDelete && event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        return;
    }
    TDBGrid::KeyDown(event);
}

bool TOrgTervixAlapDBGrid::SendArrowKey(int key)
{
    if (!DataSet())
        return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    KeyDown(&press);
    return true;
}

bool TOrgTervixAlapDBGrid::DoMouseWheelDown() { return SendArrowKey(Qt::Key_Down); }
bool TOrgTervixAlapDBGrid::DoMouseWheelUp() { return SendArrowKey(Qt::Key_Up); }

void TOrgTervixAlapDBGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && FDragTreshold > 0 && DragMode() == dmManual && DataSet()
        && DataSet()->Active() && !DataSet()->IsEmpty())
        FDragStart = event->pos();
    TDBGrid::mousePressEvent(event);
}

void TOrgTervixAlapDBGrid::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && FDragStart != QPoint(-1, -1)
        && (std::abs(event->pos().x() - FDragStart.x()) >= FDragTreshold
            || std::abs(event->pos().y() - FDragStart.y()) >= FDragTreshold)) {
        FDragStart = QPoint(-1, -1);
        BeginDrag();
        return;
    }
    TDBGrid::mouseMoveEvent(event);
}

void TOrgTervixAlapDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    FDragStart = QPoint(-1, -1);
    TDBGrid::mouseReleaseEvent(event);
}

QString TOrgTervixAlapDBGrid::TitleHint(int columnIndex) const
{
    if (FTitleHints.isEmpty() || !(Options() & dgTitles) || columnIndex < 0 || columnIndex >= Columns().Count())
        return {};
    const QString name = Columns()[columnIndex]->FieldName();
    return ListValue(FTitleHints, name.isEmpty() ? QString::number(columnIndex) : name);
}

// ---------------------------------------------------------------- column layout

std::vector<int> TOrgTervixAlapDBGrid::ColumnLayout(int ClientWidth, int IndicatorWidth,
                                                    const std::vector<TLayoutColumn>& Columns)
{
    int fixedTotal = 0, stretchTotal = 0, stretchCount = 0;
    std::vector<int> sizes;
    for (const TLayoutColumn& c : Columns) {
        if (c.Fixed) {
            sizes.push_back(c.FixedWidth + 1);
            fixedTotal += c.FixedWidth + 1;
        } else {
            const int size = (c.Width < 1 ? 10 : c.Width) + 1;
            sizes.push_back(size);
            stretchTotal += size;
            ++stretchCount;
        }
    }
    const int available = ClientWidth - 2 - IndicatorWidth - fixedTotal - stretchCount;
    const double ratio = stretchTotal == 0 ? 0.0 : double(available) / stretchTotal;
    std::vector<int> widths;
    for (size_t i = 0; i < Columns.size(); ++i)
        widths.push_back(Columns[i].Fixed ? Columns[i].FixedWidth
                                          : std::max(11, int(std::lround(sizes[i] * ratio))));
    return widths;
}

void TOrgTervixAlapDBGrid::JustifyColumns()
{
    if (!FAutoColumnLayout)
        return;
    std::vector<TLayoutColumn> cols;
    for (int i = 0; i < Columns().Count(); ++i) {
        const TColumn* c = Columns()[i];
        TLayoutColumn l;
        l.Width = c->Width();
        bool found = false;
        const QString fix = ListValue(FFixColumns, c->FieldName(), &found);
        if (found && !c->FieldName().isEmpty()) {
            l.Fixed = true;
            bool ok = false;
            const int w = fix.trimmed().toInt(&ok);
            l.FixedWidth = ok ? w : c->Width();
        }
        cols.push_back(l);
    }
    FLastLayoutWidth = ClientWidth();
    const std::vector<int> widths = ColumnLayout(FLastLayoutWidth, IndicatorWidth(), cols);
    BeginLayout();
    for (int i = 0; i < Columns().Count(); ++i)
        Columns()[i]->SetWidth(widths[size_t(i)]);
    EndLayout();
}

void TOrgTervixAlapDBGrid::resizeEvent(QResizeEvent* event)
{
    TDBGrid::resizeEvent(event);
    if (FAutoColumnLayout && ClientWidth() != FLastLayoutWidth)
        JustifyColumns();
}

// ---------------------------------------------------------------- keeping the place

void TOrgTervixAlapDBGrid::SetActRow(int ARow)
{
    if (ARow == -1 || !DataLinkActive())
        return;
    SetTopRow(std::max(0, DataSet()->RecNo() - 1 - ARow));
}

void TOrgTervixAlapDBGrid::RefreshQuery(const std::function<void(TOrgTervixAlapDBGrid*)>& RefresherProc,
                                        const QString& KeyFields, int HowManyPrior)
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    const int row = GetActRow();
    QStringList keys;
    if (ds->Active())
        kxdstools::SaveNeighbourKeys(ds, KeyFields, HowManyPrior + 1, -1, keys);
    {
        const TDisableControls disabled(ds);
        ds->Close();
        if (RefresherProc)
            RefresherProc(this);
        ds->Open();
        kxdstools::RelocateByKeys(ds, KeyFields, keys, false);
    }
    SetActRow(row);
}
