// The schedule grid's layout, painting, input, drag and drop and printing.
#include "production/schedule/tervixintervalgrid.h"
#include "production/schedule/tervixintervalgrid_p.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"

#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStaticText>
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using TervixIntervalGrid::Atfedes;
using TervixIntervalGrid::ElemVege;
using TervixIntervalGrid::NegyedOrasOra;
using TervixIntervalGrid::OtPercreKerekit;
using TervixIntervalGrid::PercekIdotartamkent;
using TervixIntervalGrid::SzallitasCheckSzin;
using TervixIntervalGrid::Ures_Modositasi_Info;

namespace {
}  // namespace
using kxgraphicstools::clBlack;
using kxgraphicstools::clWhite;
using kxgraphicstools::ContrastTextColor;

namespace {

// TColor keeps red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// notation: clRed is 0x0000FF and clBlue 0xFF0000. C() takes the bytes apart in that order.
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clLightGrey = 0xC9C9C9;
constexpr TColor clPaleGreen = 0xC0DCC0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clWindowSzin = 0xFFFFFF;

QColor C(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// szazalek is the share of b, from 0 to 100. Each byte is blended by itself and the division
// truncates: 0 and 255 at 50 give 12750 / 100 = 127.
TColor Mix(TColor a, TColor b, int szazalek)
{
    auto ch = [&](int s) {
        const int x = (a >> s) & 0xFF, y = (b >> s) & 0xFF;
        return ((x * (100 - szazalek) + y * szazalek) / 100) & 0xFF;
    };
    return TColor(ch(0) | (ch(8) << 8) | (ch(16) << 16));
}

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4. The layout and the painting both round through this, so their pixels agree.
int R(double v) { return int(std::nearbyint(v)); }

// Scales edges, not sizes. right + 1 and bottom + 1 are the edges just past the rectangle, so two
// rectangles that touch still touch afterwards: at 1.5, pixels 0..9 become 0..14 and 10..19 become
// 15..29, with neither gap nor overlap.
QRect Scale(const QRect& r, double fx, double fy, int offX, int offY)
{
    if (fx == 1.0 && fy == 1.0)
        return r.translated(offX, offY);
    return QRect(QPoint(R(r.left() * fx) + offX, R(r.top() * fy) + offY),
                 QPoint(R((r.right() + 1) * fx) + offX - 1, R((r.bottom() + 1) * fy) + offY - 1));
}

// The 12 x 12 icons, drawn here as the bitmaps show them.
QImage IkonRajz(int Index)
{
    QImage im(12, 12, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    // Fills up to four 6 x 6 squares row by row: top left, top right, bottom left, bottom right.
    // The optional frame is drawn last, over their outer pixels.
    auto negyzetek = [&](std::initializer_list<QColor> szinek, bool keret) {
        int i = 0;
        for (const QColor& c : szinek) {
            p.fillRect((i % 2) * 6, (i / 2) * 6, 6, 6, c);
            ++i;
        }
        if (keret) {
            p.setPen(QColor(128, 128, 0));
            // An outline drawn with a one-pixel pen reaches one pixel past the given width, so 11
            // covers all 12 pixels.
            p.drawRect(0, 0, 11, 11);
        }
    };
    switch (Index) {
    case 0:   // machine
        p.fillRect(1, 4, 10, 6, QColor(64, 64, 64));
        p.fillRect(3, 2, 6, 2, QColor(128, 128, 128));
        break;
    case 1: negyzetek({Qt::black, Qt::white, Qt::white, Qt::black}, false); break;
    case 2: negyzetek({Qt::black, Qt::white, Qt::white, Qt::black}, true); break;
    case 3: negyzetek({Qt::cyan, Qt::magenta, Qt::yellow, Qt::black}, false); break;
    case 4: negyzetek({Qt::cyan, Qt::magenta, Qt::yellow, Qt::black}, true); break;
    case 5: negyzetek({QColor(0, 0, 128), QColor(0, 128, 0), Qt::red, Qt::black}, false); break;
    case 6: negyzetek({QColor(0, 0, 128), QColor(0, 128, 0), Qt::red, Qt::black}, true); break;
    case 7: {   // machine start: a star
        p.setBrush(Qt::yellow);
        p.setPen(QColor(160, 120, 0));
        const QPointF pts[] = {{6, 0}, {7.5, 4}, {12, 4}, {8.5, 7}, {10, 11.5}, {6, 9}, {2, 11.5}, {3.5, 7}, {0, 4}, {4.5, 4}};
        p.drawPolygon(pts, 10);
        break;
    }
    case 8:   // approval stop
        p.setPen(QPen(QColor(255, 128, 128), 2));
        p.drawEllipse(1, 1, 9, 9);
        break;
    case 9:   // deleted part
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(1, 1, 10, 10);
        p.drawLine(10, 1, 1, 10);
        break;
    case 10:
    case 11: {
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Index == 10 ? QColor(255, 128, 0) : Qt::blue);
        p.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, Index == 10 ? QStringLiteral("H") : QStringLiteral("L"));
        break;
    }
    case 12:   // fixed item
        p.setPen(QPen(Qt::red, 1));
        p.drawEllipse(0, 0, 11, 11);
        p.fillRect(5, 2, 2, 8, Qt::black);
        break;
    default: break;
    }
    return im;
}

// The icons are drawn once, on the first call, and then shared by every paint. Index is not
// checked here and must lie between 0 and 12.
const QImage& Ikon(int Index)
{
    static const std::array<QImage, 13> ikonok = [] {
        std::array<QImage, 13> a;
        for (int i = 0; i < 13; ++i)
            a[size_t(i)] = IkonRajz(i);
        return a;
    }();
    return ikonok[size_t(Index)];
}

// Lines of the painter's pen. Level and upright lines of a plain one-pixel
// pen on an untransformed raster painter cover the pixels from end to end, as a
// one-pixel-wide rectangle does, and a rectangle fills far faster.
void RacsVonalak(QPainter& p, const QLine* Vonalak, int Db)
{
    const QPen& toll = p.pen();
    // A filled rectangle equals the line only under all these conditions. A dashed or wide pen,
    // antialiasing, a transformation, or a printer or picture as the target goes to drawLines
    // instead.
    const bool egyszeru = toll.style() == Qt::SolidLine && toll.widthF() <= 1.0 && toll.brush().style() == Qt::SolidPattern &&
                          !p.testRenderHint(QPainter::Antialiasing) && p.worldTransform().isIdentity() &&
                          p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    if (!egyszeru) {
        p.drawLines(Vonalak, Db);
        return;
    }
    const QColor szin = toll.color();
    for (int i = 0; i < Db; ++i) {
        const QLine& v = Vonalak[i];
        // Slanted lines have no equivalent rectangle and are drawn one at a time.
        if (v.x1() != v.x2() && v.y1() != v.y2()) {
            p.drawLines(&v, 1);
            continue;
        }
        // The minimum and maximum accept the end points in either order. A QRect made from two
        // points includes both, so a line from x 5 to x 9 fills five pixels.
        p.fillRect(QRect(QPoint(std::min(v.x1(), v.x2()), std::min(v.y1(), v.y2())),
                         QPoint(std::max(v.x1(), v.x2()), std::max(v.y1(), v.y2()))),
                   szin);
    }
}

// Translates a status into an index for Ikon(). -1 means no icon, and the icon step in
// DrawCellItems skips it without taking up any room.
int StatuszIkon(int Status)
{
    switch (Status) {
    case 1: return 10;
    case 2: return 11;
    case 10: return 1;
    case 11: return 2;
    case 20: return 5;
    case 21: return 6;
    case 40: return 3;
    case 41: return 4;
    default: return -1;
    }
}

}  // namespace

// --- Geometry ---------------------------------------------------------------------

QRect TTervixIntervalGrid::GetDataCellRectRaw(int Col, int Row) const
{
    // Both divisors are held at 1 or more, so a grid without columns or days still yields a
    // rectangle instead of dividing by zero.
    const int n = std::max(1, DataColumnCount());
    // Integer division makes all columns equally wide and leaves the remainder unused at the right
    // edge: 103 pixels for 10 columns give 10 each and 3 left over. Row heights work the same way
    // at the bottom.
    const int w = (width() - FFixedColWidth) / n;
    const int h = (height() - FFixedRowHeight) / std::max(1, Days());
    // Column 0 and row 0 are the title cells with their fixed sizes; data cells count from 1.
    const int x = Col == 0 ? 0 : FFixedColWidth + (Col - 1) * w;
    const int y = Row == 0 ? 0 : FFixedRowHeight + (Row - 1) * h;
    return QRect(x, y, Col == 0 ? FFixedColWidth : w, Row == 0 ? FFixedRowHeight : h);
}

QRect TTervixIntervalGrid::GetDataCellRect(int Col, int Row) const
{
    // Gives up the last pixel column and row of the raw cell, where PaintTo draws the grid lines.
    // Contents drawn into this rectangle never cover them.
    return GetDataCellRectRaw(Col, Row).adjusted(0, 0, -1, -1);
}

QRect TTervixIntervalGrid::GetCellRectRaw(int Col, int Row) const
{
    if (!IsValidCell(Col, Row))
        return QRect();
    return GetDataCellRectRaw(Col, Row);
}

QRect TTervixIntervalGrid::GetCellRect(int Col, int Row) const
{
    if (!IsValidCell(Col, Row))
        return QRect();
    return GetDataCellRect(Col, Row);
}

bool TTervixIntervalGrid::IsValidCell(int Col, int Row) const
{
    // The upper limits are inclusive because data columns and rows are numbered from 1, with 0 for
    // the titles. Without columns no cell is valid, not even the corner.
    return DataColumnCount() > 0 && Col >= 0 && Col <= DataColumnCount() && Row >= 0 && Row <= Days();
}

void TTervixIntervalGrid::GetCellAt(int X, int Y, int& Col, int& Row) const
{
    // Searches all cells, titles included, using their inner rectangles. A point on a grid line or
    // in the unused strip at the right or bottom therefore belongs to no cell and gives -1, -1.
    for (int c = 0; c <= DataColumnCount(); ++c)
        for (int r = 0; r <= Days(); ++r)
            if (GetCellRect(c, r).contains(X, Y)) {
                Col = c;
                Row = r;
                return;
            }
    Col = -1;
    Row = -1;
}

// All data rows are equally high, so row 1 stands for every one. This is the inner height, one
// pixel less than the distance from one row to the next.
int TTervixIntervalGrid::GetDataRowHeight() const { return GetDataCellRect(1, 1).height(); }

// A row's inner height stands for the 1440 minutes of a day: at 288 pixels, 90 minutes make 18
// pixels.
int TTervixIntervalGrid::MinutesToPixels(int Percek) const { return R(GetDataRowHeight() * double(Percek) / 1440.0); }

int TTervixIntervalGrid::PixelsToMinutes(int Pixelek) const
{
    const int h = GetDataRowHeight();
    // Truncates where MinutesToPixels rounds, so a conversion there and back need not return the
    // same number. A row without height gives 0 instead of a division by zero.
    return h > 0 ? int(std::trunc(double(Pixelek) / h * 1440.0)) : 0;
}

int TTervixIntervalGrid::DateToRow(TDateTime Ido) const
{
    // Compares whole days only, so the time of day does not matter: with a start date of 45000,
    // 45001.75 falls in row 2. The result may lie below 1 or above Days(); callers must check it
    // or clip to a cell.
    return int(std::trunc(Ido)) - int(std::trunc(FStartDate)) + 1;
}

namespace {
// Whole minutes of the time of day, as DecodeTime gives them (the time
// rounded to the millisecond first).
int PercANapban(TDateTime t)
{
    // Without the rounding, an 08:00 stored a hair too low as a double would count as 07:59. The
    // remainder turns a time that rounds up to 24:00 into minute 0.
    const qint64 ms = std::llround((t - std::floor(t)) * 86400000.0);
    return int((ms / 60000) % 1440);
}
}  // namespace

QRect TTervixIntervalGrid::CalcItemRect1(int Hossz, int ColIndex, TDateTime Kezdet) const
{
    // ColIndex counts from 0 and cells count from 1, hence the + 1.
    QRect c = GetDataCellRect(ColIndex + 1, DateToRow(Kezdet));
    const int top = c.top() + MinutesToPixels(PercANapban(Kezdet));
    // The height is not cut at midnight: a long item runs on below its start row, and callers that
    // need the part in one cell intersect it with that cell.
    return QRect(c.left(), top, c.width(), MinutesToPixels(Hossz));
}

QRect TTervixIntervalGrid::CalcItemRect2(const TTervixIntervalItem* Item) const
{
    return CalcItemRect1(Item->Data().Hossza_Perc, Item->ColumnIndex(), Item->Data().Kezdete);
}

bool TTervixIntervalGrid::IsItemInCell1(int Hossz, int ColIndex, int Row, int Col, TDateTime Kezdet) const
{
    const int r0 = DateToRow(Kezdet);
    // An item touches its start row and one more row for each midnight it reaches. Starting at
    // 22:00 with 240 minutes, (1320 + 240) / 1440 = 1, so two rows. One ending exactly at midnight
    // also counts for the next row, but its clipped rectangle there is empty.
    return Col == ColIndex + 1 && r0 <= Row && Row <= r0 + (PercANapban(Kezdet) + Hossz) / 1440;
}

QRect TTervixIntervalGrid::CalcItemRectInCell1(int Hossz, int ColIndex, TDateTime Kezdet, int Col, int Row) const
{
    if (!IsItemInCell1(Hossz, ColIndex, Row, Col, Kezdet))
        return QRect();
    return CalcItemRect1(Hossz, ColIndex, Kezdet).intersected(GetDataCellRect(Col, Row));
}

QRect TTervixIntervalGrid::CalcItemRectInCell2(const TTervixIntervalItem* Item, int Col, int Row) const
{
    return CalcItemRectInCell1(Item->Data().Hossza_Perc, Item->ColumnIndex(), Item->Data().Kezdete, Col, Row);
}

void TTervixIntervalGrid::GetItemsInCell(int Col, int Row, QList<TTervixIntervalItem*>& Lista) const
{
    // While PaintTo runs, the answer comes from the lists it has built; at other times the column
    // is searched. Both ways give the items in the column's order.
    if (FCellaCache && Col >= 1 && Col <= DataColumnCount() && Row >= 1 && Row <= Days()) {
        // Cells are numbered column by column: with 7 days, column 2, row 3 is cell 7 + 3 - 1 = 9.
        // This must match the numbering in PaintTo.
        const size_t cella = size_t((Col - 1) * Days() + Row - 1);
        Lista.clear();
        for (int i = FCellaKezdet[cella]; i < FCellaKezdet[cella + 1]; ++i)
            Lista << FCellaTetelek[size_t(i)].Item;
        return;
    }
    Lista.clear();
    const TTervixIntervalColumn* c = GetDataCols(Col - 1);
    if (!c)
        return;
    const int elso = int(std::trunc(FStartDate));
    for (int i = 0; i < c->Count(); ++i) {
        TTervixIntervalItem* it = c->Item(i);
        const TTervixIntervalDataRecord& d = it->Data();
        // rows the item cannot reach are passed over before the exact test
        const int r0 = int(std::trunc(d.Kezdete)) - elso + 1;
        // The start minute is below 1440, so it can add at most one row to Hossza_Perc / 1440. The
        // test may let an item through needlessly but never drops one that IsItemInCell1 would
        // accept.
        if (Row < r0 || Row > r0 + 1 + d.Hossza_Perc / 1440)
            continue;
        if (IsItemInCell1(d.Hossza_Perc, Col - 1, Row, Col, d.Kezdete))
            Lista << it;
    }
}

TColor TTervixIntervalGrid::GetSzallitasCheckSzin(const TTervixIntervalItem* Item, TColor Szin) const
{
    // Whole days from the day the item ends to the day of TaskaHatarido; negative when the item
    // ends after that day. The times of day play no part.
    const int d = int(std::trunc(Item->Data().TaskaHatarido)) - int(std::trunc(Item->VegetEr()));
    return SzallitasCheckSzin(d, Szin, fNapSzinSarga, fNapSzinNarancs, fNapSzinPiros);
}

TColor TTervixIntervalGrid::DobozSzin(const TTervixIntervalItem* Item, int SzinMod) const
{
    const TTervixIntervalDataRecord& d = Item->Data();
    // Mode 0 uses the items' own colours, 1 paints every box silver and 2 every box white; any
    // other value gives black.
    switch (SzinMod) {
    case 1: return clSilver;
    case 2: return clWhite;
    case 0:
        // With a filter on, items that do not match turn silver, and d.Ok has no effect. With no
        // filter on, it is the items marked Ok that turn silver, unless FColorKesz is set.
        if ((FFiltered && d.Taska_Kod != FFilterValue) || (FFilteredPartner && d.Partner != FFilterPartnerValue) ||
            (!FFiltered && !FFilteredPartner && !FColorKesz && d.Ok))
            return clSilver;
        return d.Color;
    default: return clBlack;
    }
}

void TTervixIntervalGrid::SetItemsToDrawLineBetween(const TDrawLineInfoArray& Lines)
{
    // The entries name items by their codes, which Anchor looks up at every paint. An entry whose
    // item is gone draws nothing and needs no removal here.
    FDrawLineBetweenItems = Lines;
    RepaintIfEnabled();
}

void TTervixIntervalGrid::AddItemToDrawLineBetween(const TDrawLineInfo& Line)
{
    FDrawLineBetweenItems << Line;
    RepaintIfEnabled();
}

void TTervixIntervalGrid::SetItemsToDrawCircle(const TDrawLineInfoArray& Circles)
{
    FDrawCirclesOnItems = Circles;
    RepaintIfEnabled();
}

void TTervixIntervalGrid::AddItemToDrawCircle(const TDrawLineInfo& Circle)
{
    FDrawCirclesOnItems << Circle;
    RepaintIfEnabled();
}

// --- Painting ---------------------------------------------------------------------

void TTervixIntervalGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintTo(p);
}

void TTervixIntervalGrid::PaintTo(QPainter& p)
{
    // The whole area is filled first, so the unused strips at the right and bottom are painted
    // too, and a grid without columns shows plain white.
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.setFont(font());
    if (DataColumnCount() == 0)
        return;
    // Each item goes once into the cells it touches (the rows from its
    // start row to the row of its end, as IsItemInCell1 counts them), in
    // the column's order: counted per cell, then placed into one array.
    // Each item is read once, into a compact list in the columns' order.
    const int napok = Days();
    const int cellak = DataColumnCount() * napok;
    // One entry more than there are cells. The items of cell k are counted in entry k + 1, so that
    // the running sum below turns the counts into start positions.
    FCellaKezdet.assign(size_t(cellak) + 1, 0);
    const int elso = int(std::trunc(FStartDate));
    struct THely {
        TCellaElem Elem;
        int Tol, Ig;   // the cells, column-major
    };
    std::vector<THely> helyek;
    for (int c = 1; c <= DataColumnCount(); ++c) {
        const TTervixIntervalColumn* col = GetDataCols(c - 1);
        const int n = col->Count();
        for (int i = 0; i < n; ++i) {
            // The items lie apart on the heap: the ones a few steps ahead are
            // fetched while this one is read.
            if (i + 8 < n) {
                const TTervixIntervalDataRecord& elore = col->Item(i + 8)->Data();
                __builtin_prefetch(&elore.Kezdete);
                __builtin_prefetch(&elore.calc_PapirValtozott);
            }
            TTervixIntervalItem* it = col->Item(i);
            const TTervixIntervalDataRecord& d = it->Data();
            const int r0 = int(std::trunc(d.Kezdete)) - elso + 1;
            const int perc = PercANapban(d.Kezdete);
            // The rows are cut to the visible days. An item that began at 22:00 the day before the
            // first row and lasts 240 minutes has r0 = 0 and ends in row 1, so it is listed in row
            // 1 only.
            const int tol = std::max(1, r0), ig = std::min(napok, r0 + (perc + d.Hossza_Perc) / 1440);
            if (tol > ig)
                continue;
            // Chosen so that alap plus the row number gives the cell's index: with 7 days, column
            // 2 has alap 6 and its row 1 is cell 7.
            const int alap = (c - 1) * napok - 1;
            helyek.push_back(THely{TCellaElem{it, r0, perc, d.Hossza_Perc, d.calc_PapirValtozott}, alap + tol, alap + ig});
            for (int k = alap + tol; k <= alap + ig; ++k)
                ++FCellaKezdet[size_t(k) + 1];
        }
    }
    // Turns counts into start positions: cells with 2, 0 and 3 items stand as 0, 2, 0, 3 and
    // become 0, 2, 2, 5. Cell k then owns the entries from FCellaKezdet[k] up to, but not
    // including, FCellaKezdet[k + 1].
    for (int k = 0; k < cellak; ++k)
        FCellaKezdet[size_t(k) + 1] += FCellaKezdet[size_t(k)];
    FCellaTetelek.resize(size_t(FCellaKezdet[size_t(cellak)]));
    {
        // A working copy of the start positions, moved on as each cell fills up; FCellaKezdet
        // itself must stay as it is for the readers. Since helyek is in column order, each cell's
        // list is as well.
        std::vector<int> kov(FCellaKezdet.begin(), FCellaKezdet.end() - 1);
        for (const THely& h : helyek)
            for (int k = h.Tol; k <= h.Ig; ++k)
                FCellaTetelek[size_t(kov[size_t(k)]++)] = h.Elem;
    }
    // Switched on only once the lists are complete. They hold bare item pointers that are good for
    // this paint alone, so the guard drops them on every way out, an exception included.
    FCellaCache = true;
    const TRestoreGuard cacheVege([this] {
        FCellaCache = false;
        FCellaTetelek.clear();
        FCellaKezdet.clear();
    });
    // The cell lines lie on the right and bottom edge of each cell, outside
    // every cell's inside, so they go in one call before the cells.
    std::vector<QLine> vonalak;
    vonalak.reserve(size_t(cellak) * 2);
    auto racsVonalak = [&vonalak](const QRect& raw) {
        vonalak.emplace_back(raw.right(), raw.top(), raw.right(), raw.bottom());
        vonalak.emplace_back(raw.left(), raw.bottom(), raw.right(), raw.bottom());
    };
    for (int c = 1; c <= DataColumnCount(); ++c)
        for (int r = 1; r <= napok; ++r)
            if (!GetCellRect(c, r).isEmpty())
                racsVonalak(GetCellRectRaw(c, r));
    p.setPen(C(clSilver));
    RacsVonalak(p, vonalak.data(), int(vonalak.size()));
    for (int c = 1; c <= DataColumnCount(); ++c)
        for (int r = 1; r <= napok; ++r) {
            const QRect cr = GetCellRect(c, r);
            if (cr.isEmpty())
                continue;
            p.fillRect(cr, C(clWindowSzin));
            DrawCell(p, c, r, cr);
        }
    // These lines cross cell borders, so they come after all cells, or a later cell's background
    // would cover them. The titles follow and hide whatever reaches into their area.
    DrawLinesAndCircles(p);
    DrawNowLine(p);
    // The title cells' lines, likewise outside every title's inside.
    vonalak.clear();
    if (!GetCellRect(0, 0).isEmpty())
        racsVonalak(GetCellRectRaw(0, 0));
    for (int c = 1; c <= DataColumnCount(); ++c)
        if (!GetCellRect(c, 0).isEmpty())
            racsVonalak(GetCellRectRaw(c, 0));
    for (int r = 1; r <= napok; ++r)
        if (!GetCellRect(0, r).isEmpty())
            racsVonalak(GetCellRectRaw(0, r));
    p.setPen(C(clSilver));
    RacsVonalak(p, vonalak.data(), int(vonalak.size()));
    const QColor gombSotet(160, 160, 160), gombVilagos(Qt::white);
    // Light lines at the top and left with dark ones at the bottom and right look raised; swapped,
    // they look sunken. The rectangle is returned so that the caller can skip the text of an empty
    // cell.
    auto gomb = [&](int c, int r, bool emelt) {
        const QRect cr = GetCellRect(c, r);
        if (cr.isEmpty())
            return cr;
        p.fillRect(cr, C(clBtnFace));
        const QLine fent[] = {{cr.topLeft(), cr.topRight()}, {cr.topLeft(), cr.bottomLeft()}};
        const QLine lent[] = {{cr.bottomLeft(), cr.bottomRight()}, {cr.topRight(), cr.bottomRight()}};
        p.setPen(emelt ? gombVilagos : gombSotet);
        RacsVonalak(p, fent, 2);
        p.setPen(emelt ? gombSotet : gombVilagos);
        RacsVonalak(p, lent, 2);
        return cr;
    };
    gomb(0, 0, false);
    for (int c = 1; c <= DataColumnCount(); ++c) {
        const QRect cr = gomb(c, 0, true);
        if (!cr.isEmpty())
            DrawColumnTitle(p, c, cr);
    }
    for (int r = 1; r <= Days(); ++r) {
        const QRect cr = gomb(0, r, true);
        if (!cr.isEmpty())
            DrawRowTitle(p, r, cr, 0, 0, 1.0, 1.0, true);
    }
}

void TTervixIntervalGrid::DrawCell(QPainter& p, int Col, int Row, const QRect& R)
{
    if (DataColumnCount() == 0)
        return;
    DrawCellItems(p, Col, Row, false, 0, 0, 1.0, 1.0, 0, R);
    bool b = false, k = false;
    // The preview needs both a running drag and a position. PrepareDrop and dragLeaveEvent clear
    // the position when the pointer is not over a data cell, which removes the preview.
    if (!GetDragKind(b, k) || !FDragColumn.isValid() || !FDragDateTime.isValid())
        return;
    const TTervixIntervalDataRecord& rec = b ? FInnerDragRecord : FOuterDragRecord;
    // Drawn cell by cell, so a preview that runs past midnight appears in both rows. It uses the
    // pointer's exact time, while the drop itself rounds to five minutes.
    const QRect g = CalcItemRectInCell1(rec.Hossza_Perc, FDragColumn.toInt(), FDragDateTime.toDouble(), Col, Row);
    if (g.isEmpty())
        return;
    p.save();
    // XOR mixes the preview with the pixels beneath, so the items under it stay recognisable.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(C(clSilver));
    p.setBrush(C(rec.Color));
    p.drawRect(g.adjusted(0, 0, -1, -1));
    p.restore();
}

void TTervixIntervalGrid::DrawHatches(QPainter& p, const TTervixIntervalItem* Item, TColor Doboz, const QRect& R)
{
    const TTervixIntervalDataRecord& d = Item->Data();
    // Only items with a positive Taska_Kod and at least one of the three marks are hatched.
    // DrawCellItems repeats this condition in volt when it picks the pen; keep the two in step.
    if (d.Taska_Kod <= 0 || !(d.Terv || d.Problema || d.FixElem) || R.isEmpty())
        return;
    p.save();
    p.setPen(Qt::NoPen);
    if (d.Terv)
        p.fillRect(R, QBrush(C(clSilver), Qt::BDiagPattern));
    // Red hatching would vanish on a red box, so it turns silver there; the blue hatching below
    // turns yellow on blue in the same way. The patterns leave gaps, so several marks can show in
    // one box.
    if (d.Problema)
        p.fillRect(R, QBrush(C(Doboz == clRed ? clSilver : clRed), Qt::DiagCrossPattern));
    if (d.FixElem)
        p.fillRect(R, QBrush(C(Doboz == clBlue ? clYellow : clBlue), Qt::VerPattern));
    p.restore();
}

void TTervixIntervalGrid::DrawCellItems(QPainter& p, int Col, int Row, bool Nyomtatas, int OffY, int OffX, double fx,
                                        double fy, int SzinMod, const QRect& CellRect)
{
    // CellRect is in grid pixels and cella in the target's pixels. Items are measured and cut in
    // grid pixels and scaled afterwards. Mind the parameters: OffY comes before OffX here, the
    // reverse of Scale.
    const QRect cella = Scale(CellRect, fx, fy, OffX, OffY);
    const TTervixIntervalColumn* col = GetDataCols(Col - 1);
    if (!col)
        return;
    p.save();
    // On screen the bands and boxes are already cut to their cell; only what
    // a host draws and the sheet-size bar are clipped there. Scaled boxes may
    // round one pixel over, so the printout clips the whole cell.
    if (Nyomtatas)
        p.setClipRect(cella);
    // Shift bands.
    const int H = cella.height();
    const TDateTime nap = RowToDate(Row);
    auto dolgozik = [](const TMuszak& m, TDateTime t) {
        // DayOfTheWeek gives 6 for Saturday and 7 for Sunday; each has its own flag in the shift,
        // and the other days share hetkoznap.
        const int dow = DayOfTheWeek(t);
        return dow == 7 ? m.vasarnap : (dow == 6 ? m.szombat : m.hetkoznap);
    };
    // A band from y1 to y2: a silver one-pixel frame round its colour, as a
    // framed rectangle of the pen would be, cut to the cell.
    auto sav = [&](int y1, int y2, TColor Szin) {
        const QRect r(QPoint(cella.left(), y1), QPoint(cella.right(), std::min(y2, cella.bottom())));
        // The frame reaches one pixel past y2, so the band that starts there paints its own top
        // frame over it and only a single line shows between them.
        p.fillRect(r.adjusted(0, 0, 1, 1).intersected(cella), C(clSilver));
        const QRect belso = r.adjusted(1, 1, 0, 0).intersected(cella);
        if (!belso.isEmpty())
            p.fillRect(belso, C(Szin));
    };
    for (int i = 1; i <= col->MuszakSzam(); ++i) {
        const TMuszak& m = col->Muszak(i);
        // qk is the shift's start and qt its length, both in hours. A length under a quarter of an
        // hour is widened to 0.25, so the band does not vanish.
        const double qk = NegyedOrasOra(m.kezd);
        const double qt = std::max(NegyedOrasOra(m.tart), 0.25);
        sav(R(cella.top() + qk * H / 24.0), R(cella.top() + (qk + qt) * H / 24.0),
            dolgozik(m, nap) ? clWhite : clPaleGreen);
        // A shift past midnight also fills the top of the cell, as the tail of the shift begun the
        // evening before: from 22 for 8 hours, 22 + 8 - 24 = 6 hours. That is why its colour
        // depends on nap - 1.
        if (qk + NegyedOrasOra(m.tart) > 24)
            sav(cella.top(), R(cella.top() + (qk + qt - 24) * H / 24.0), dolgozik(m, nap - 1) ? clWhite : clPaleGreen);
    }
    // The items of the cell with their start rows and start minutes: from
    // the paint's cell lists, or looked up (printing).
    std::vector<TCellaElem> sajat;
    const TCellaElem* elemek = nullptr;
    size_t elemSzam = 0;
    if (FCellaCache && Col >= 1 && Col <= DataColumnCount() && Row >= 1 && Row <= Days()) {
        const size_t k = size_t((Col - 1) * Days() + Row - 1);
        elemek = FCellaTetelek.data() + FCellaKezdet[k];
        elemSzam = size_t(FCellaKezdet[k + 1] - FCellaKezdet[k]);
    } else {
        QList<TTervixIntervalItem*> l;
        GetItemsInCell(Col, Row, l);
        for (TTervixIntervalItem* it : l) {
            const TTervixIntervalDataRecord& d = it->Data();
            sajat.push_back(
                TCellaElem{it, DateToRow(d.Kezdete), PercANapban(d.Kezdete), d.Hossza_Perc, d.calc_PapirValtozott});
        }
        elemek = sajat.data();
        elemSzam = sajat.size();
    }
    const QFont f = p.font();
    // The text fonts by problem (bold) and done (underlined), made when first needed.
    std::optional<QFont> betuk[4];
    std::optional<QFontMetrics> merok[4];
    // The same height MinutesToPixels uses, so the boxes land where CalcItemRect1 puts them and
    // mouse hits agree with the picture.
    const double sorMagas = GetDataRowHeight();
    // The distance between two row tops, one pixel more than sorMagas because of the grid line.
    // The raw rectangle does not check the row, so this works with a single day too.
    const int sorKoz = GetDataCellRectRaw(1, 2).top() - GetDataCellRectRaw(1, 1).top();
    const QColor szurke = C(clLightGrey);
    // Boxes too small for a colour, text or icon are only their grey frame;
    // touching ones of the same width are filled as one rectangle.
    QRect szurkeSor;
    auto szurkeKi = [&] {
        if (!szurkeSor.isEmpty())
            p.fillRect(szurkeSor, szurke);
        szurkeSor = QRect();
    };
    for (size_t e = 0; e < elemSzam; ++e) {
        const TCellaElem& elem = elemek[e];
        // the item touches this cell (GetItemsInCell): its rectangle, measured
        // from its start row, clipped to it
        const int r0 = elem.Sor0;
        // For an item begun in an earlier row the top lies above the cell. With sorKoz 145 and
        // sorMagas 144, an item from 22:00 the day before starts 145 - 132 = 13 pixels above; its
        // 240 minutes make 24 pixels, so 11 remain after the cut.
        const int top = CellRect.top() - (Row - r0) * sorKoz + R(sorMagas * elem.Perc / 1440.0);
        QRect box = QRect(CellRect.left(), top, CellRect.width(), R(sorMagas * elem.Hossz / 1440.0))
                        .intersected(CellRect);
        if (box.isEmpty())
            continue;
        box = Scale(box, fx, fy, OffX, OffY);
        // a light grey frame round the box colour
        const QRect munka = box.adjusted(1, 1, -1, -1);
        const bool papirSav = FMutassa_A_Papirvaltozast && elem.PapirValtozott;
        // Boxes are merged only if nothing else is to be drawn on them; a host's drawing or the
        // paper strip needs each box on its own.
        if (munka.isEmpty() && !OnDrawItemBg && !papirSav) {
            // The next box joins if it has the same sides and overlaps or directly adjoins the
            // run: a run ending at y 11 takes a box starting at 12 but not one starting at 13.
            if (!szurkeSor.isEmpty() && box.left() == szurkeSor.left() && box.right() == szurkeSor.right() &&
                box.top() <= szurkeSor.bottom() + 1 && box.bottom() >= szurkeSor.top() - 1) {
                szurkeSor = szurkeSor.united(box);
            } else {
                szurkeKi();
                szurkeSor = box;
            }
            continue;
        }
        // The waiting run must reach the painter before this box, or it would later cover an item
        // that belongs on top of it.
        szurkeKi();
        TTervixIntervalItem* it = elem.Item;
        const TTervixIntervalDataRecord& d = it->Data();
        const TColor doboz = DobozSzin(it, SzinMod);
        p.fillRect(box, szurke);
        if (!munka.isEmpty())
            p.fillRect(munka, C(doboz));
        DrawHatches(p, it, doboz, munka);
        const bool volt = d.Taska_Kod > 0 && (d.Terv || d.Problema || d.FixElem);
        // The inverse of the box colour, so a host drawing with the current pen gets contrast:
        // blue 0xFF0000 gives yellow 0x00FFFF. Hatched boxes count as white and give black.
        if (!munka.isEmpty() || OnDrawItemBg)
            p.setPen(C(0xFFFFFF - (volt ? clWhite : doboz)));
        // One pixel larger than the box on each side, for the host's drawing and the paper strip.
        // Both are therefore clipped to the cell further down.
        const QRect esemeny = box.adjusted(-1, -1, 1, 1);
        // Text and icons live inside the working rectangle: a box of two
        // pixels or less has none.
        if (!munka.isEmpty()) {
            // Text.
            QString t;
            if (FShowTaska) {
                t = QString::number(d.Taska_Kod) + L("-");
                // A Taska_Kod of 0 would show as a bare "0-", so that prefix is dropped.
                if (t == L("0-"))
                    t.clear();
            }
            t += d.Text;
            if (d.fordulat > 0)
                t += L(" Ford: ") + FormatFloat(L("#,##0"), d.fordulat);
            if (FHataridoKell && !d.Hatarido.isEmpty())
                t += L(" »") + d.Hatarido;
            if (d.Terv)
                t = L("? ") + t;
            // The marks go in front one after another, so the last one added stands first. An item
            // marked Ok and Terv, with Dolgozo 3 and Taska_Kod 12, reads "*[3x] ? 12-" followed by
            // its text.
            if (d.Dolgozo > 1)
                t = L("[") + QString::number(d.Dolgozo) + L("x] ") + t;
            // Icons.
            int x = munka.left();
            // Each icon takes 12 pixels and a gap of one. x moves on even if the icon falls
            // outside the box, so the text always starts after all of them.
            auto ikon = [&](int idx) {
                if (idx < 0)
                    return;
                const QRect ir = QRect(x, munka.top(), 12, 12).intersected(munka);
                if (!ir.isEmpty())
                    p.drawImage(QRect(x, munka.top(), 12, 12), Ikon(idx));
                x += 13;
            };
            p.save();
            p.setClipRect(munka.intersected(cella));
            if (d.Engedely >= 0 && d.Engedely <= 2)
                ikon(8);
            if (d.FixElem)
                ikon(12);
            if (d.ToroltTaska || d.TagTorolve)
                ikon(9);
            ikon(StatuszIkon(d.Status));
            if (d.Gepindul)
                ikon(7);
            p.restore();
            TColor hatter = doboz;
            // Only the background behind the text takes the deadline colour; the rest of the box
            // keeps its own. Silver boxes, such as those filtered out, are left alone.
            if (FShowSzallitasCheck && d.Taska_Kod > 0 && doboz != clSilver)
                hatter = GetSzallitasCheckSzin(it, doboz);
            // Bit 0 stands for Problema and bit 1 for Ok, which gives the four slots of betuk and
            // merok.
            const int bi = (d.Problema ? 1 : 0) + (d.Ok ? 2 : 0);
            if (!betuk[bi]) {
                QFont bf = f;
                bf.setBold(d.Problema);
                bf.setUnderline(d.Ok);
                betuk[bi] = bf;
                merok[bi].emplace(bf);
            }
            p.setFont(*betuk[bi]);
            const QString szoveg = ((d.Ok ? L("*") : QString()) + t).trimmed();
            const QFontMetrics& fm = *merok[bi];
            QRect tr = munka;
            // When the icons fill the box, the left edge stops at its last pixel column, so the
            // rectangle does not turn inside out.
            tr.setLeft(std::min(x, munka.right()));
            if (fm.height() < tr.height())
                tr.setHeight(fm.height());
            // The rectangle shrinks to the text's own size, so the colour and hatching of the box
            // stay visible beside and below it.
            const int szelesseg = tr.width() > 0 ? fm.horizontalAdvance(szoveg) : 0;
            if (szelesseg < tr.width())
                tr.setWidth(szelesseg);
            if (!szoveg.isEmpty() && !tr.isEmpty()) {
                p.fillRect(tr, C(hatter));
                p.setPen(C(ContrastTextColor(hatter)));
                p.save();
                p.setClipRect(tr.intersected(cella));
                p.drawText(tr, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, szoveg);
                p.restore();
                // In a box lower than about one line, the text background hides most of the
                // hatching, so it is drawn again over the text.
                if (tr.height() < 0.9 * fm.height())
                    DrawHatches(p, it, doboz, munka);
            }
            p.setFont(f);
        }
        const bool sav = papirSav;
        if (OnDrawItemBg || sav) {
            p.save();
            p.setClipRect(cella);
            if (OnDrawItemBg)
                OnDrawItemBg(this, it, p, esemeny, Nyomtatas);
            if (sav) {
                // Black, three pixels high, along the top of the enlarged box. The white outline
                // is dashed on screen and solid on paper.
                p.setPen(QPen(Qt::white, 1, Nyomtatas ? Qt::SolidLine : Qt::DashLine));
                p.setBrush(Qt::black);
                p.drawRect(QRect(esemeny.left(), esemeny.top(), esemeny.width(), 3).adjusted(0, 0, -1, -1));
            }
            p.restore();
        }
    }
    // The last run has no following box to trigger its painting.
    szurkeKi();
    p.restore();
}

void TTervixIntervalGrid::DrawColumnTitle(QPainter& p, int Col, const QRect& R)
{
    const TTervixIntervalColumn* c = GetDataCols(Col - 1);
    if (!c)
        return;
    static const TColor kateg[] = {clBtnFace, clYellow, clGreen, clBlue, clSilver, clRed};
    // The table's first entry only fills index 0. Categories outside 1 to 5 get the plain button
    // colour.
    p.fillRect(R, C(c->Kateg() >= 1 && c->Kateg() <= 5 ? kateg[c->Kateg()] : clBtnFace));
    const QRect belso = R.adjusted(2, 2, -2, -2);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(belso.topLeft(), belso.topRight());
    p.drawLine(belso.topLeft(), belso.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(belso.bottomLeft(), belso.bottomRight());
    p.drawLine(belso.topRight(), belso.bottomRight());
    const QRect t = belso.adjusted(2, 2, -2, -2);
    p.save();
    p.setClipRect(t);
    p.drawImage(QPoint(t.left(), t.top() + 2), Ikon(0));
    QFont f = p.font();
    QFont bf = f;
    // A column with an info text stands out twice: its name is bold here and set in square
    // brackets below.
    bf.setBold(!c->Info().isEmpty());
    p.setFont(bf);
    const QColor tmk = c->TMKKateg() == -1 ? QColor(Qt::black)
                       : (c->TMKKateg() == 0 || c->TMKKateg() == 1) ? QColor(Qt::blue)
                       : c->TMKKateg() == 2 ? QColor(Qt::red) : p.pen().color();
    p.setPen(tmk);
    const QFontMetrics fm(bf);
    int y = t.top() + 2;
    p.drawText(QPoint(t.left() + 16, y + fm.ascent()),
               c->Info().isEmpty() ? c->MachineName() : L("[") + c->MachineName() + L("]"));
    p.setFont(f);
    // An empty line takes up no room, so Szamlalo moves up when there is no Sebesseg.
    for (const QString& s : {c->Sebesseg(), c->Szamlalo()})
        if (!s.isEmpty()) {
            y += fm.height() + 3;
            p.drawText(QPoint(t.left() + 16, y + fm.ascent()), s);
        }
    p.restore();
}

void TTervixIntervalGrid::DrawRowTitle(QPainter& p, int Row, const QRect& Rect, int OffY, int OffX, double fx,
                                       double fy, bool Kepernyo)
{
    const QRect r = Scale(Rect, fx, fy, OffX, OffY);
    const QFontMetrics fm(p.font());
    const double d = fm.height();
    const double s = r.height() / 24.0;
    const int m = r.width() / 2;
    // The lower edge of the last hour number drawn. A number that would start above it is left
    // out, which thins them on low rows.
    int hatar = r.top() + 1;
    p.save();
    // The hour numbers and their widths are measured once per font.
    if (!FOraSzamok || FOraFont != p.font()) {
        FOraFont = p.font();
        FOraSzamok = std::make_unique<QStaticText[]>(24);
        for (int i = 0; i < 24; ++i) {
            FOraSzamok[size_t(i)].setText(QString::number(i));
            FOraSzamok[size_t(i)].setTextFormat(Qt::PlainText);
            FOraSzamok[size_t(i)].prepare(QTransform(), FOraFont);
            FOraSzelesseg[i] = fm.horizontalAdvance(QString::number(i));
        }
    }
    const TDateTime nap = RowToDate(Row);
    const QString datum = FormatDateTime(L("yy.mm.dd dddd"), nap);
    static const QFont datumFont = [] {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(8);
        return f;
    }();
    QFont df = datumFont;
    df.setBold(DateOf(nap) == Date());
    const QFontMetrics dfm(df);
    // The date runs up the left edge; a number wider than the room right of
    // it keeps clear of it, and its line starts after it.
    const int datumVege = r.left() + 2 + dfm.height();
    // Numbers and lines are all black, so the lines go in one call.
    QLine vonalak[23];
    int vonalSzam = 0;
    p.setPen(Qt::black);
    for (int i = 0; i < 24; ++i) {
        const double y = r.top() + i * s;
        const int bt = R(y - d / 2), bb = R(y + d / 2);
        // With the row's top at 0, 6 pixels an hour and a font 15 high, hour 2 spans 4 to 20,
        // hours 3 and 4 would start too early, and hour 5 starts at 22: every third hour gets a
        // number. Hour 0 never does, as half of it would lie above the row.
        const bool szamos = bt > hatar && bb < r.bottom() - 1;
        // m is half the width, so 6 / 4 of it is three quarters: a line without a number is a
        // short tick. Beside a number the line starts near the middle.
        int vonalKezdet = r.left() + R(m * 6.0 / 4.0);
        if (szamos) {
            // The number ends at the middle of the title unless that would push it into the date
            // at the left; then it moves to the right.
            const int x = std::max(r.left() + m - FOraSzelesseg[i], datumVege + 1);
            p.drawStaticText(QPoint(x, bt), FOraSzamok[size_t(i)]);
            hatar = bb;
            vonalKezdet = std::max(r.left() + m, x + FOraSzelesseg[i] + 1);
        }
        if (i > 0)
            vonalak[vonalSzam++] = QLine(vonalKezdet, R(y), r.right(), R(y));
    }
    RacsVonalak(p, vonalak, vonalSzam);
    p.setFont(df);
    const int dow = DayOfTheWeek(nap);
    p.setPen(dow >= 6 ? QColor(0, 128, 0) : QColor(Qt::black));
    const int hossz = dfm.horizontalAdvance(datum);
    // After the turn by -90 degrees the text runs upwards, so its origin is its lower end: half
    // the free height plus the full text length below the row's top. The ascent keeps the letters
    // within the strip at the left edge.
    p.translate(r.left() + 2 + dfm.ascent(), r.top() + (r.height() - hossz) / 2 + hossz);
    p.rotate(-90);
    p.drawText(0, 0, datum);
    p.restore();
    if (Kepernyo) {
        bool b = false, k = false;
        // During a drag a white line with a grey one below it marks the pointer's height on the
        // hour scale. FDragMouse comes from dragMoveEvent, and ResetDrag moves it to -1, outside
        // every row.
        if (GetDragKind(b, k) && FDragMouse.y() >= r.top() && FDragMouse.y() <= r.bottom()) {
            p.setPen(Qt::white);
            p.drawLine(r.left(), FDragMouse.y(), r.right(), FDragMouse.y());
            p.setPen(QColor(160, 160, 160));
            p.drawLine(r.left(), FDragMouse.y() + 1, r.right(), FDragMouse.y() + 1);
        }
    }
}

void TTervixIntervalGrid::DrawNowLine(QPainter& p)
{
    if (!FShowNow)
        return;
    // NowProc, when set, takes the place of the system clock.
    const TDateTime most = NowProc ? NowProc() : Now();
    const int row = DateToRow(most);
    // If the current day is not among those shown, there is no line; DateToRow does not limit its
    // result.
    if (row < 1 || row > Days())
        return;
    const QRect bal = GetDataCellRect(1, row), jobb = GetDataCellRect(DataColumnCount(), row);
    const int y = bal.top() + MinutesToPixels(PercANapban(most));
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(C(clWindowSzin));
    p.drawLine(bal.left(), y, jobb.right(), y);
    p.restore();
}

bool TTervixIntervalGrid::Anchor(int Kod, QPoint& P) const
{
    const TTervixIntervalItem* it = FindItemByID(Kod);
    // A deleted item, or one that is not in a column, has no anchor, and the callers leave out the
    // line or circle.
    if (!it || it->ColumnIndex() < 0)
        return false;
    // The item's full rectangle is used, not the part in one cell, so the anchor of a long item
    // can lie outside the visible grid.
    const QRect r = CalcItemRect2(it);
    P = QPoint(r.left() + 8, R(r.top() + r.height() / 2.0));
    return true;
}

void TTervixIntervalGrid::DrawLinesAndCircles(QPainter& p)
{
    // The height of half an hour is the measure for all these shapes, so they grow with the rows:
    // at a row height of 960, P is 20 and c is 5.
    const int P = MinutesToPixels(30);
    const int c = P / 4;
    p.save();
    for (const TDrawLineInfo& li : FDrawLineBetweenItems) {
        QPoint a, b;
        if (!Anchor(li.Kezdo_ElemKod, a) || !Anchor(li.Befejezo_ElemKod, b))
            continue;
        p.setPen(QPen(C(li.Szin1), 1, Qt::DashLine));
        p.setBrush(C(li.Szin2));
        // Thickness comes from parallel dashed lines one pixel apart: with c = 5, i runs from -2
        // to 2, five lines in all.
        for (int i = -(c / 2); i <= c / 2; ++i)
            p.drawLine(a.x() + i, a.y(), b.x() + i, b.y());
        for (const QPoint& v : {a, b}) {
            p.setBrush(C(li.Szin2));
            p.drawEllipse(v, c, c);
            p.setBrush(C(li.Szin1));
            p.drawEllipse(v, c / 2, c / 2);
        }
    }
    if (FDrawCircleRadius > 0)
        for (const TDrawLineInfo& li : FDrawCirclesOnItems) {
            QPoint a;
            // An anchor under the titles or outside the widget is skipped, since only the edges of
            // its frames would show.
            if (!Anchor(li.Kezdo_ElemKod, a) || a.x() < FFixedColWidth || a.y() < FFixedRowHeight ||
                !rect().contains(a))
                continue;
            // The brush left from the lines above would fill the rectangles and hide the items
            // inside them.
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i <= 25; ++i) {
                // Draws 26 nested frames, the outermost first, shading from Szin1 to Szin2 as i *
                // 4 goes from 0 to 100. With radius 75, P = 20 and 7 days, h falls from 80 at i =
                // 0 to 60 at i = 25.
                const int h = int(std::trunc(double(FDrawCircleRadius) / (i + 75) * P * (Days() + 1) / 2.0));
                p.setPen(QPen(C(Mix(li.Szin1, li.Szin2, i * 4)), 1));
                p.drawRect(a.x() - h, a.y() - h, 2 * h, 2 * h);
            }
        }
    p.restore();
}

// --- Mouse, keys, drag and drop ---------------------------------------------------

bool TTervixIntervalGrid::GetMousePosInfo(int X, int Y, QRect& Rect, TDateTime& Ido, int& ColIndex) const
{
    int c = -1, r = -1;
    GetCellAt(X, Y, c, r);
    // Title cells and points outside all cells fail, and the output arguments then keep what the
    // caller put into them.
    if (c < 1 || r < 1)
        return false;
    ColIndex = c - 1;
    Rect = GetCellRect(c, r);
    // The height within the cell gives the time of day: 72 pixels down a row 288 high is 360
    // minutes, or 06:00. The result is exact to the minute; rounding to five minutes is left to
    // PrepareDropAt.
    Ido = RowToDate(r) + PixelsToMinutes(Y - Rect.top()) / 1440.0;
    return true;
}

void TTervixIntervalGrid::GetItemsAtPos(int X, int Y, QList<TTervixIntervalItem*>& Lista) const
{
    Lista.clear();
    int c = -1, r = -1;
    GetCellAt(X, Y, c, r);
    if (c < 1 || r < 1)
        return;
    QList<TTervixIntervalItem*> l;
    GetItemsInCell(c, r, l);
    for (TTervixIntervalItem* it : l) {
        const QRect ir = CalcItemRect2(it);
        // Items fill the whole column width, so Y alone decides. The extra pixel at the bottom
        // matters for very short items: a rectangle of height 0 has its bottom one above its top
        // and would otherwise never be hit.
        if (Y >= ir.top() && Y <= ir.bottom() + 1)
            Lista << it;
    }
}

TTervixIntervalItem* TTervixIntervalGrid::GetItemAtPos(int X, int Y) const
{
    QList<TTervixIntervalItem*> l;
    GetItemsAtPos(X, Y, l);
    // Where items overlap, the first in the column's order is returned.
    return l.isEmpty() ? nullptr : l.first();
}

bool TTervixIntervalGrid::IsHeaderCellHere(int X, int Y, int& ColIndex) const
{
    int c = -1, r = -1;
    GetCellAt(X, Y, c, r);
    // Written even when the result is false: -1 over the row titles and -2 outside all cells. Use
    // it only after a true result.
    ColIndex = c - 1;
    return r == 0 && c >= 1;
}

void TTervixIntervalGrid::DoSelectionChanged()
{
    if (SelectionChanged)
        SelectionChanged(this);
}

void TTervixIntervalGrid::SelectThis(int Kod)
{
    // The event fires only on a real change, so clicking the selected item again stays silent.
    // FSelectedID is set before the event, so the handler already sees the new selection.
    const bool valt = FSelectedID.isNull() || !FSelectedID.isValid() || FSelectedID.toInt() != Kod;
    FSelectedID = Kod;
    if (valt)
        DoSelectionChanged();
}

void TTervixIntervalGrid::UnSelect()
{
    const bool volt = FSelectedID.isValid() && !FSelectedID.isNull();
    FSelectedID = QVariant();
    if (volt)
        DoSelectionChanged();
}

TTervixIntervalItem* TTervixIntervalGrid::SelectedItem() const
{
    // Only the code is stored and the item is looked up each time, so no pointer is left hanging
    // when items are replaced. The result is null if the item is gone.
    return FSelectedID.isValid() && !FSelectedID.isNull() ? FindItemByID(FSelectedID.toInt()) : nullptr;
}

void TTervixIntervalGrid::ValidateSelectionChange()
{
    // Reports that the selected item has disappeared. FSelectedID keeps its code, and a handler
    // that asks SelectedItem() gets null.
    if (FSelectedID.isValid() && !FSelectedID.isNull() && !FindItemByID(FSelectedID.toInt()))
        DoSelectionChanged();
}

void TTervixIntervalGrid::StartOuterDrag(const TTervixIntervalDataRecord& Rajz, const TTervixDragListArray& Lista)
{
    // Rajz is what the preview shows. A filled Lista makes DoDrop place its entries one after
    // another; with an empty one Rajz itself is dropped.
    FOuterDragRecord = Rajz;
    FOuterDragRecordList = Lista;
    FDragStatus = QStringLiteral("outer");
    FDragTimer->start();
    RepaintIfEnabled();
}

void TTervixIntervalGrid::StopOuterDrag()
{
    FOuterDragRecord = TTervixIntervalDataRecord();
    // -1 means that nothing is being dragged. It has to be set explicitly, because PrepareDropAt
    // takes 0 for a new item.
    FOuterDragRecord.Kod = -1;
    FDragStatus.clear();
    RepaintIfEnabled();
}

void TTervixIntervalGrid::StopInnerDrag()
{
    FInnerDragRecord = TTervixIntervalDataRecord();
    FInnerDragRecord.Kod = -1;
    FDragStatus.clear();
    RepaintIfEnabled();
}

void TTervixIntervalGrid::StartInnerDrag(const TTervixIntervalItem* Item)
{
    // The drag works on a copy of the item's data, so the preview and the drop do not depend on
    // the item object.
    FInnerDragRecord = Item->Data();
    FDragStatus = QStringLiteral("inner");
    FIsDragged = true;
    FDragTimer->start();
}

bool TTervixIntervalGrid::GetDragKind(bool& Belso, bool& Kulso) const
{
    // Both the record and the status must agree. Since there is one status text for both kinds, at
    // most one of the two results can be true.
    Kulso = FOuterDragRecord.Kod != -1 && FDragStatus == QLatin1String("outer");
    Belso = FInnerDragRecord.Kod != -1 && FDragStatus == QLatin1String("inner");
    return Belso || Kulso;
}

void TTervixIntervalGrid::ResetDrag()
{
    // Puts everything a drag uses back to its idle state, for both kinds alike. The record list is
    // not part of this; DoDrop clears it separately.
    FInnerDragRecord = TTervixIntervalDataRecord();
    FInnerDragRecord.Kod = -1;
    FOuterDragRecord = TTervixIntervalDataRecord();
    FOuterDragRecord.Kod = -1;
    FDragStatus.clear();
    FDragColumn = QVariant();
    FDragDateTime = QVariant();
    FDrag_Uj_Elem_Dialogus = false;
    FIsDragged = false;
    FDragMouse = QPoint(-1, -1);
    FDragTimer->stop();
    unsetCursor();
    RepaintIfEnabled();
}

bool TTervixIntervalGrid::PrepareDrop(int X, int Y, Qt::KeyboardModifiers Mods, TModositasi_Info& Info,
                                      TTervixIntervalDataRecord& Rec, bool Snap)
{
    Info = Ures_Modositasi_Info(tmt_Semmi);
    Rec = TTervixIntervalDataRecord();
    // While ApplyDrop holds this flag, the preview keeps its place, even if drag events arrive in
    // the meantime. Otherwise the old position is cleared first, so a failed check below leaves no
    // preview behind.
    if (!FDrag_Uj_Elem_Dialogus) {
        FDragColumn = QVariant();
        FDragDateTime = QVariant();
    }
    QRect r;
    TDateTime ido = 0;
    int col = -1;
    bool b = false, k = false;
    if (FReadOnly || !GetDragKind(b, k) || !GetMousePosInfo(X, Y, r, ido, col))
        return false;
    if (!FDrag_Uj_Elem_Dialogus) {
        FDragColumn = col;
        FDragDateTime = ido;
    }
    return PrepareDropAt(col, ido, Mods, Info, Rec, Snap);
}

// Works out what a drop at this place would do, filling Info and Rec without changing the grid.
// Hovering and dropping share it and differ in Snap.
bool TTervixIntervalGrid::PrepareDropAt(int ColIndex, TDateTime Ido, Qt::KeyboardModifiers Mods,
                                        TModositasi_Info& Info, TTervixIntervalDataRecord& Rec, bool Snap)
{
    Info = Ures_Modositasi_Info(tmt_Semmi);
    bool belso = false, kulso = false;
    const TTervixIntervalColumn* col = GetDataCols(ColIndex);
    if (FReadOnly || !GetDragKind(belso, kulso) || !col)
        return false;
    Rec = belso ? FInnerDragRecord : FOuterDragRecord;
    Rec.Kezdete = OtPercreKerekit(Ido);
    Rec.Gep_Kod = col->MachineID();
    Info.Cel_Rekord = Rec;
    Info.EzCsoportos = false;
    // Alt or Shift asks for the exact place: the search for room below is then skipped. On a real
    // drop, Snap also moves the start to that of the item found there.
    bool b = Mods & (Qt::AltModifier | Qt::ShiftModifier);
    if (b && Snap)
        if (const TTervixIntervalItem* ott = col->IsItemHere(Rec.Kezdete); ott && ott->Data().Kod != Rec.Kod)
            Rec.Kezdete = ott->Data().Kezdete;
    // Code 0 marks an item that does not exist yet.
    if (Rec.Kod == 0) {
        Info.Tipus = tmt_Edit;
    } else if (Mods & Qt::ControlModifier) {
        Info.Tipus = tmt_Copy;
        // A copy always goes through the search for room, even with Alt or Shift held as well.
        b = false;
    } else {
        Info.Tipus = tmt_Move;
        if (Mods & Qt::ShiftModifier)
            Info.EzCsoportos = true;
    }
    if (!b) {
        // Without a modifier the start must not fall on an item; the drop is then refused.
        if (col->IsItemHere(Rec.Kezdete))
            return false;
        const TTervixIntervalItem* kov = col->FindNextItem(Rec.Kod, Rec.Kezdete);
        if (kov && Atfedes(Rec.Kezdete, ElemVege(Rec.Kezdete, Rec.Hossza_Perc), kov->Data().Kezdete, kov->VegetEr()))
            if (const TTervixIntervalItem* elo = col->FindPriorItem(Rec.Kod, Rec.Kezdete, false)) {
                // If the item would run into the next one and the gap is too short for it, it
                // moves up to the end of the one before. With a gap from 08:00 to 10:00, a
                // 180-minute item dropped at 09:00 starts at 08:00, since 120 < 180.
                const TDateTime res = OtPercreKerekit(kov->Data().Kezdete) - OtPercreKerekit(elo->VegetEr());
                // The small addend offsets the error of the double: a gap of 120 minutes may come
                // out as 119.9999999 and would be cut to 119.
                if (int(std::trunc(res * 1440.0 + 1e-6)) < Rec.Hossza_Perc)
                    Rec.Kezdete = OtPercreKerekit(elo->VegetEr());
            }
    }
    // Copied again, because Rec.Kezdete may have moved since the first copy.
    Info.Cel_Rekord = Rec;
    return true;
}

bool TTervixIntervalGrid::ApplyDrop(TModositasi_Info& Info)
{
    FDrag_Uj_Elem_Dialogus = true;
    bool ok = false;
    try {
        ok = ChangeItem(Info);
    } catch (const Exception& e) {
        // The text is kept for DoDrop as well as shown, because the exception ends here and only
        // false goes back.
        DropHibaSzoveg = e.Message();
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        ok = false;
    }
    FDrag_Uj_Elem_Dialogus = false;
    return ok;
}

bool TTervixIntervalGrid::DoDrop(int X, int Y, Qt::KeyboardModifiers Mods)
{
    bool eredmeny = false;
    // Every way out ends the drag, a refused place and a cancelled dialog included, so none of the
    // returns below has to tidy up.
    const TRestoreGuard vissza([this] {
        ResetDrag();
        FOuterDragRecordList.clear();
    });
    TModositasi_Info info;
    TTervixIntervalDataRecord rec;
    const bool alt = Mods & Qt::AltModifier;
    if (FOuterDragRecordList.isEmpty()) {
        if (!PrepareDrop(X, Y, Mods, info, rec, true))
            return false;
        bool felfele = false, felhuz = false;
        // Only a new item is offered for editing, and a false answer cancels the drop. The host
        // can change rec, which is why it is copied back into info.
        if (rec.Kod == 0 && OnEditNewItem && !OnEditNewItem(this, rec, felfele, felhuz))
            return false;
        info.Cel_Rekord = rec;
        info.Modositas_Utkozesnel_Felfele_Igazit = felfele;
        // Pulling up to the previous item has to be asked for, and holding Alt overrides it.
        if (felhuz && !alt)
            AlignToPriorInDay(info);
        return ApplyDrop(info);
    }
    if (!PrepareDrop(X, Y, Mods, info, rec, true))
        return false;
    bool felfele = false, felhuz = true;
    TDateTime kezd = rec.Kezdete;
    TColor szin = FOuterDragRecord.Color;
    const TModositas_Tipus tipus = info.Tipus;
    // The loop runs over a copy, so a change to FOuterDragRecordList during the dialogs cannot
    // disturb it.
    const TTervixDragListArray lista = FOuterDragRecordList;
    for (const TTervixIntervalDataRecord& elem : lista) {
        TTervixIntervalDataRecord r = elem;
        r.Gep_Kod = rec.Gep_Kod;
        r.Kezdete = kezd;
        r.Color = szin;
        // Cancelling ends the series, but the entries already placed stay, and the result is true
        // if there was at least one.
        if (OnEditNewItem && !OnEditNewItem(this, r, felfele, felhuz))
            return eredmeny;
        TModositasi_Info i = Ures_Modositasi_Info(tipus);
        i.Cel_Rekord = r;
        i.Modositas_Utkozesnel_Felfele_Igazit = felfele;
        if (felhuz && !alt)
            AlignToPriorInDay(i);
        DropHibaSzoveg.clear();
        const bool ok = ApplyDrop(i);
        if (ok) {
            eredmeny = true;
            // The next entry starts where the last one really ended, read back from the grid in
            // case its start was shifted: 90 minutes placed at 08:00 give 09:30. After a failed
            // entry, kezd stays the same.
            if (const TTervixIntervalItem* u = FindItemByID(FUtoljara_Beszurt_Tetel_Kodja))
                kezd = u->Data().Kezdete + PercekIdotartamkent(u->Data().Hossza_Perc);
            if (WasDragSuccessful)
                WasDragSuccessful(this, r, DropHibaSzoveg.isEmpty());
        }
        // A colour chosen while editing one entry is the starting colour of the next.
        szin = r.Color;
    }
    return eredmeny;
}

void TTervixIntervalGrid::HandleItemUpDown(bool Fel, Qt::KeyboardModifiers Mods)
{
    if (!FHaveRightToMoveItems)
        return;
    // The keys act on the item under the mouse pointer, not on the selected one.
    const QPoint pos = mapFromGlobal(QCursor::pos());
    TTervixIntervalItem* it = GetItemAtPos(pos.x(), pos.y());
    if (!it)
        return;
    TModositasi_Info i = Ures_Modositasi_Info(Fel ? tmt_MoveUp : tmt_MoveDown);
    i.Cel_Rekord = it->Data();
    // Moving down is always grouped; moving up is too, unless Shift is held.
    i.EzCsoportos = !(Fel && (Mods & Qt::ShiftModifier));
    ChangeItem(i);
}

void TTervixIntervalGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    RepaintIfEnabled();
}

void TTervixIntervalGrid::mousePressEvent(QMouseEvent* e)
{
    const int X = int(e->position().x()), Y = int(e->position().y());
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return QWidget::mousePressEvent(e);
    setFocus();
    if (e->button() == Qt::LeftButton) {
        // The press point arms the drag test in mouseMoveEvent. The right button leaves it alone
        // and so cannot start a drag.
        FLastClickedX = X;
        FLastClickedY = Y;
    }
    // The right button selects as well, before the callbacks below, so a context menu finds the
    // clicked item already selected.
    if (TTervixIntervalItem* it = GetItemAtPos(X, Y))
        SelectThis(it->Data().Kod);
    else
        UnSelect();
    if (e->button() == Qt::RightButton) {
        QRect r;
        TDateTime ido = 0;
        int col = -1;
        if (GetMousePosInfo(X, Y, r, ido, col)) {
            if (OnRightClick)
                OnRightClick(this, X, Y, GetItemAtPos(X, Y), col, ido, e->modifiers());
            return;
        }
        // Not over a data cell, so the click may be on a title. Both callbacks get an index
        // counted from 0.
        int c = -1, rr = -1;
        GetCellAt(X, Y, c, rr);
        if (rr == 0 && c >= 1 && OnRightClickTitle)
            OnRightClickTitle(this, X, Y, c - 1);
        else if (c == 0 && rr >= 1 && OnRightClickFirstCol)
            OnRightClickFirstCol(this, X, Y, rr - 1);
    }
}

void TTervixIntervalGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // Far outside any widget, so the distance test in mouseMoveEvent fails until the next
        // press.
        FLastClickedX = 100000;
        FLastClickedY = 100000;
    }
}

void TTervixIntervalGrid::mouseMoveEvent(QMouseEvent* e)
{
    const int X = int(e->position().x()), Y = int(e->position().y());
    TTervixIntervalItem* it = GetItemAtPos(X, Y);
    setCursor(it ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A drag starts with the first movement over an item while the left button is down and the
    // pointer is within 6 pixels of the press point. A button pressed elsewhere and moved in from
    // there starts nothing.
    if (!(e->buttons() & Qt::LeftButton) || std::abs(X - FLastClickedX) > 6 || std::abs(Y - FLastClickedY) > 6 ||
        FReadOnly || !it)
        return;
    // Both kinds are ended before the new one starts, as each call also clears the shared status
    // that StartInnerDrag sets.
    StopInnerDrag();
    StopOuterDrag();
    bool szabad = true;
    // The host can forbid the drag by setting szabad to false.
    if (OnCheckDragEnabled)
        OnCheckDragEnabled(this, szabad);
    if (!szabad)
        return;
    StartInnerDrag(it);
    // Disarmed before exec(), which handles events while the drag runs and could otherwise bring a
    // second start.
    FLastClickedX = FLastClickedY = 100000;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    // The code only labels the drag for receivers; this grid's own drop works from
    // FInnerDragRecord.
    mime->setData(QString::fromLatin1(DragMimeType), QByteArray::number(it->Data().Kod));
    drag->setMimeData(mime);
    // Blocks until the drag is over. The drop may have replaced the items by then, so it must not
    // be used afterwards. Qt deletes the QDrag, which owns mime.
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    // Still set if no drop reached this grid, as when the user pressed Escape or let go elsewhere.
    // Otherwise DoDrop has already reset everything.
    if (FIsDragged)
        ResetDrag();
}

void TTervixIntervalGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int X = int(e->position().x()), Y = int(e->position().y());
    QRect r;
    TDateTime ido = 0;
    int col = -1;
    if (OnDoubleClick && GetMousePosInfo(X, Y, r, ido, col))
        OnDoubleClick(this, X, Y, GetItemAtPos(X, Y), col, ido);
}

void TTervixIntervalGrid::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up: HandleItemUpDown(true, e->modifiers()); break;
    case Qt::Key_Down: HandleItemUpDown(false, e->modifiers()); break;
    case Qt::Key_Escape: UnSelect(); break;
    // Returns at once, so keys the grid does not use are not marked as accepted and can go on to
    // the parent.
    default: return QWidget::keyPressEvent(e);
    }
    e->accept();
}

bool TTervixIntervalGrid::event(QEvent* e)
{
    // Up and Down belong to the grid, not to the dialog's focus chain.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            // Accepting the override makes Qt send the key to keyPressEvent as an ordinary press
            // instead of trying it as a shortcut.
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void TTervixIntervalGrid::dragEnterEvent(QDragEnterEvent* e)
{
    bool b = false, k = false;
    // Decided by the grid's own drag state, not by the mime data: a drag it was not told about is
    // refused.
    if (GetDragKind(b, k))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TTervixIntervalGrid::dragMoveEvent(QDragMoveEvent* e)
{
    const QPoint pos = e->position().toPoint();
    FDragMouse = pos;
    TModositasi_Info i;
    TTervixIntervalDataRecord r;
    // Called to place the preview and to learn whether a drop is allowed; i and r are thrown away.
    // Without Snap nothing jumps while hovering.
    const bool ok = PrepareDrop(pos.x(), pos.y(), e->modifiers(), i, r, false);
    if (ok)
        e->accept();
    else
        e->ignore();
    RepaintIfEnabled();
    if (OnItemMovingEvent)
        OnItemMovingEvent(this, pos.x(), pos.y());
}

void TTervixIntervalGrid::dragLeaveEvent(QDragLeaveEvent*)
{
    // Only the position is forgotten, which hides the preview. The drag goes on and can enter
    // again.
    FDragColumn = QVariant();
    FDragDateTime = QVariant();
    RepaintIfEnabled();
}

void TTervixIntervalGrid::dropEvent(QDropEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (DoDrop(pos.x(), pos.y(), e->modifiers()))
        e->acceptProposedAction();
    else
        e->ignore();
}

// --- Printing and pictures --------------------------------------------------------

void TTervixIntervalGrid::CalcPrintScale(QPainter& p, int PageWidth, int PageHeight, bool Torzit, double& fx,
                                         double& fy, int& Margo) const
{
    // The margin is five wide letters as measured on the target device, so it keeps its proportion
    // to the text at a printer's higher resolution.
    Margo = QFontMetrics(p.font(), p.device()).horizontalAdvance(QStringLiteral("WWWWW"));
    PrintScale(width(), height(), PageWidth, PageHeight, Margo, Torzit, fx, fy);
}

void TTervixIntervalGrid::PrintScale(int W, int H, int PageWidth, int PageHeight, int Margo, bool Torzit, double& fx,
                                     double& fy)
{
    fx = double(PageWidth - 2 * Margo) / std::max(1, W);
    fy = double(PageHeight - 2 * Margo) / std::max(1, H);
    // The smaller factor fits both ways and keeps the proportions. On a 1000 x 700 page with a
    // margin of 50, a grid of 1800 x 600 gives 0.5 and 1.0, so both become 0.5.
    if (!Torzit)
        fx = fy = std::min(fx, fy);
}

void TTervixIntervalGrid::PaintGridTo(QPainter& p, int SzinMod, double fx, double fy, int Margo, int PageHeight)
{
    p.save();
    p.setPen(Qt::black);
    for (int c = 0; c <= DataColumnCount(); ++c)
        for (int r = 0; r <= Days(); ++r) {
            const QRect raw = GetCellRectRaw(c, r);
            if (raw.isEmpty())
                continue;
            const QRect sc = Scale(raw, fx, fy, Margo, Margo);
            if (c >= 1 && r >= 1) {
                // The unscaled rectangle is passed on, because DrawCellItems and DrawRowTitle
                // scale it themselves; sc would be scaled twice.
                DrawCellItems(p, c, r, true, Margo, Margo, fx, fy, SzinMod, GetCellRect(c, r));
            } else if (c == 0 && r >= 1) {
                p.fillRect(sc, Qt::white);
                p.setPen(Qt::black);
                DrawRowTitle(p, r, GetCellRect(c, r), Margo, Margo, fx, fy, false);
            } else if (r == 0 && c >= 1) {
                p.fillRect(sc, Qt::white);
                QFont f(QStringLiteral("Times New Roman"));
                f.setPointSize(10);
                p.save();
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(sc, Qt::AlignCenter, GetDataCols(c - 1)->MachineName());
                p.restore();
            }
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            // Drawn after the contents, so the frame stays whole. The one-pixel pen adds the pixel
            // taken off at the right and bottom.
            p.drawRect(sc.adjusted(0, 0, -1, -1));
        }
    const QFontMetrics fm(p.font(), p.device());
    p.setPen(Qt::black);
    // drawText wants the baseline, so the ascent is added back to put the line of text right at
    // the bottom of the page.
    p.drawText(QPoint(Margo, PageHeight - fm.height() + fm.ascent()),
               QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    p.restore();
}

void TTervixIntervalGrid::PrintToCanvas(QPainter& p, int PageWidth, int SzinMod, bool Torzit, int PageHeight)
{
    double fx = 1, fy = 1;
    int margo = 0;
    CalcPrintScale(p, PageWidth, PageHeight, Torzit, fx, fy, margo);
    PaintGridTo(p, SzinMod, fx, fy, margo, PageHeight);
}

void TTervixIntervalGrid::Print(bool Allo, bool Torzit, int Szin, QPrinter* Printer)
{
    Naploz(L("Grid nyomtatás kezdete: ") + kxsystools::BoolToYesNo(Allo) + L("/") + kxsystools::BoolToYesNo(Torzit) +
           L("/") + QString::number(Szin) + L("/"));
    // Owns the printer made when the caller gives none. It is declared before the painter, so the
    // painter is destroyed first, while its device still exists.
    std::unique_ptr<QPrinter> sajat;
    if (!Printer) {
        sajat = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
        Printer = sajat.get();
    }
    // A busy printer is touched only with the user's consent, and a refused or failed abort leaves
    // before anything is set.
    if (Printer->printerState() == QPrinter::Active) {
        Naploz(L("A nyomtató éppen nyomtat!"));
        if (!frmTervixMsgDialog::TervixQuestion(
                L("Úgy tűnik, a nyomtató éppen használatban van! Megszakíthatom a nyomtatást?"), -1, nullptr, false, 48)) {
            Naploz(L("Kilépés."));
            return;
        }
        Naploz(L("Megszakítás..."));
        if (!Printer->abort()) {
            const QString h = L("A nyomtatási feladat megszakítása nem sikerült! Hibaüzenet:\r\n") +
                              L("a nyomtató nem szakította meg a feladatot.");
            NaplozHiba(h);
            frmTervixMsgDialog::TervixErrorMessage(h);
            return;
        }
        Naploz(L(" - kész."));
        frmTervixMsgDialog::TervixShowMessage(L("Megszakítva!"));
    }
    // Declared outside the try block, so the handler can tell whether printing had already begun
    // and end it.
    QPainter p;
    try {
        Naploz(L("A nyomtató beállítása."));
        // The orientation has to be set before begin(), since the page size read below depends on
        // it.
        Printer->setPageOrientation(Allo ? QPageLayout::Portrait : QPageLayout::Landscape);
        Printer->setDocName(L("Termelési program"));
        Naploz(L("A nyomtatás megkezdése."));
        if (!p.begin(Printer))
            throw Exception(L("A nyomtató nem indítható."));
        Naploz(L("Előzetes számítások."));
        // The printable area in the printer's own pixels, which are also the painter's units.
        const QRect lap = Printer->pageLayout().paintRectPixels(Printer->resolution());
        double fx = 1, fy = 1;
        int margo = 0;
        CalcPrintScale(p, lap.width(), lap.height(), Torzit, fx, fy, margo);
        Naploz(L("Nyomtatás a vászonra."));
        PaintGridTo(p, Szin, fx, fy, margo, lap.height());
        Naploz(L("Nyomtató lezárása."));
        p.end();
        Naploz(L(" - kész."));
    } catch (const Exception& e) {
        NaplozHiba(L("Nyomtatási hiba: ") + e.Message());
        if (p.isActive()) {
            Naploz(L("A nyomtatás megszakítása..."));
            // Aborted before end(), because ending the painter normally would send the
            // half-finished page. The error goes to the log only, and the caller is not told.
            Printer->abort();
            p.end();
            Naploz(L(" - kész."));
        }
    }
    Naploz(L("Grid nyomtatás vége."));
}

QImage TTervixIntervalGrid::PrintToBitmap(int W, int H, int SzinMod, bool Torzit)
{
    QImage im(W, H, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the printout does not paint the margins.
    im.fill(Qt::white);
    QPainter p(&im);
    PrintToCanvas(p, W, SzinMod, Torzit, H);
    return im;
}

std::unique_ptr<QPicture> TTervixIntervalGrid::PrintToMetaFile(int W, int H, int SzinMod, bool Torzit)
{
    auto pic = std::make_unique<QPicture>();
    pic->setBoundingRect(QRect(0, 0, W, H));
    {
        // The inner block ends the painter before the picture is handed over; the recording is
        // complete only then.
        QPainter p(pic.get());
        PrintToCanvas(p, W, SzinMod, Torzit, H);
    }
    return pic;
}

QImage TTervixIntervalGrid::GetAsBitmap()
{
    RepaintIfEnabled();
    // Lets pending events, such as a due repaint, run before the image is taken. The picture
    // itself comes from PaintTo, which fills the background, so no fill is needed here.
    QApplication::processEvents();
    QImage im(size(), QImage::Format_RGB32);
    QPainter p(&im);
    PaintTo(p);
    return im;
}

void TTervixIntervalGrid::SaveAsJPG(const QString& FileName)
{
    const QImage im = GetAsBitmap();
    // save() reports failure only through its result, which is turned into an exception naming the
    // file. 100 is the best JPEG quality.
    if (!im.save(FileName, "JPG", 100))
        throw Exception(L("A kép nem menthető: ") + FileName);
}
