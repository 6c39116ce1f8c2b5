/*
 * Keeps the object tree of a banded report (report, bands, controls) and draws controls as
 * operations on a page image. A text control reads its value in PrintText(), passes it through
 * OnPrint in FinalText(), then PrintTo() wraps, aligns and clips it and returns the height taken.
 * Constructors and destructors keep the report's band list, the bands' control lists and the
 * parent/child links in step, so teardown order matters. On the output side FState decides the
 * path: when it is qrPrepared the printer object's pages are reused, otherwise the preview calls
 * Prepare() first, while printing and PDF export run the report into a temporary spool.
 */
#include "platform/report/quickrep.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/internal/qrexpr.h"
#include "platform/report/internal/qrfonts.h"
#include "platform/report/internal/qrtokens.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"

#include <QHash>

#include <map>

// ------------------------------------------------------------------- data sets

TDataSet* TQRDBText::DataSet() const { return FDataSet; }
// The data set is held in a QPointer and not owned: when it is deleted elsewhere the pointer reads
// as nullptr, which is why the readers below test it on each use. The same holds for the other
// DataSet() pairs here. They are defined in this file because QPointer needs the full TDataSet
// type, which the header only forward-declares.
void TQRDBText::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

TDataSet* TQRDBMemo::DataSet() const { return FDataSet; }
void TQRDBMemo::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

TDataSet* TQRDBImage::DataSet() const { return FDataSet; }
void TQRDBImage::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

TDataSet* TQRBarcode::DataSet() const { return FDataSet; }
void TQRBarcode::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

TDataSet* TQRSubDetail::DataSet() const { return FDataSet; }
void TQRSubDetail::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

TDataSet* TQuickRep::DataSet() const { return FDataSet; }
void TQuickRep::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

// ------------------------------------------------------------------- paper

QSizeF TQRPage::PaperMM() const
{
    // Width and Length count only for qrCustom; the other sizes overwrite these local copies and
    // leave the fields alone.
    double w = Width, l = Length;
    switch (PaperSize) {
    case qrA3: w = 297; l = 420; break;
    case qrA4: w = 210; l = 297; break;
    case qrA5: w = 148; l = 210; break;
    case qrA6: w = 105; l = 148; break;
    case qrB5: w = 176; l = 250; break;
    case qrLetter: w = 215.9; l = 279.4; break;
    case qrLegal: w = 215.9; l = 355.6; break;
    case qrCustom: break;
    }
    // Sizes are kept in portrait and swapped here, so qrA4 in landscape gives 297 x 210. A custom
    // size is swapped too.
    return Orientation == poLandscape ? QSizeF(l, w) : QSizeF(w, l);
}

// ---------------------------------------------------------------- controls

TQRPrintable::TQRPrintable(TQRBand* parent) : QObject(parent)
{
    // Joins the band's control list. The font is then copied from the report once, so a later
    // change of the report's Font does not reach controls that already exist.
    SetParentBand(parent);
    if (parent && parent->ParentReport())
        Font = parent->ParentReport()->Font;
}

TQRPrintable::~TQRPrintable()
{
    // FParentBand is already null when the band itself is deleting its controls, so the list is
    // touched only when a control is deleted on its own.
    if (FParentBand)
        FParentBand->FControls.removeAll(this);
}

// Moves the control between bands: out of the old list, then to the end of the new one, which puts
// it last in z order. A null band only detaches it and leaves its QObject owner as it was.
void TQRPrintable::SetParentBand(TQRBand* band)
{
    if (band == FParentBand)
        return;
    if (FParentBand)
        FParentBand->FControls.removeAll(this);
    // Taken before FParentBand is overwritten, since the ownership test below must compare with
    // the band being left. Moving from band A to band B, parent() is A and equals oldBand, so B
    // becomes the owner.
    QObject* oldBand = FParentBand;
    FParentBand = band;
    if (band) {
        band->FControls.append(this);
        // A control owned elsewhere (a table column) keeps its owner.
        if (!parent() || parent() == oldBand)
            setParent(band);
    }
}

TQuickRep* TQRPrintable::ParentReport() const
{
    return FParentBand ? FParentBand->ParentReport() : nullptr;
}

void TQRPrintable::SetBounds(double left, double top, double width, double height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void TQRPrintable::PaintBackground(TQRPageImage& page, const QRectF& r) const
{
    if (!Transparent)
        page.AddRect(r, QColor(), 0, Color);
}

void TQRPrintable::PaintFrame(TQRPageImage& page, const QRectF& r) const
{
    if (!Frame.Any())
        return;
    if (Frame.DrawTop)
        page.AddLine(r.topLeft(), r.topRight(), Frame.Color, Frame.Width, Frame.Style);
    if (Frame.DrawBottom)
        page.AddLine(r.bottomLeft(), r.bottomRight(), Frame.Color, Frame.Width, Frame.Style);
    if (Frame.DrawLeft)
        page.AddLine(r.topLeft(), r.bottomLeft(), Frame.Color, Frame.Width, Frame.Style);
    if (Frame.DrawRight)
        page.AddLine(r.topRight(), r.bottomRight(), Frame.Color, Frame.Width, Frame.Style);
}

double TQRPrintable::PrintTo(TQRPageImage& page, QPointF origin, double)
{
    const QRectF r = BoundsRect().translated(origin);
    PaintBackground(page, r);
    PaintFrame(page, r);
    return Height;
}

// Runs the OnPrint handler on every call, so PrintTo() calls it once and works on the returned
// text from then on.
QString TQRCustomLabel::FinalText()
{
    QString text = PrintText();
    if (OnPrint)
        OnPrint(this, text);
    return text;
}

// Splits a text into the lines to draw. With word wrap, broken receives the words that PrintTo()
// reports as lost, one entry each.
static QStringList LinesOf(const TQRPrintable& c, const QString& text, double width,
                           QStringList* broken = nullptr)
{
    if (c.WordWrap)
        return qrfonts::WrapText(c.Font, text, width, broken);
    QString one = text;
    // "\r\n" is replaced before "\n", so a Windows line break becomes one space and leaves no
    // stray "\r" in the line.
    one.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return {one};
}

double TQRCustomLabel::AutoSizeWidth(const QString& text) const
{
    return qrfonts::TextWidth(Font, text) + 1;
}

// Measures PrintText() and not FinalText(), so OnPrint does not run while measuring. The result
// never falls below Height: with Height 17 and a line height of 15, one line needs 17 and three
// lines need 45.
double TQRCustomLabel::NeededHeight() const
{
    if (!AutoStretch)
        return Height;
    const double lh = qrfonts::LineHeight(Font);
    return qMax(Height, LinesOf(*this, PrintText(), Width).size() * lh);
}

double TQRCustomLabel::PrintTo(TQRPageImage& page, QPointF origin, double)
{
    const QString text = FinalText();
    // Multiples of 360 count as upright. Turned text takes neither AutoSize nor AutoStretch: it is
    // one line in the fixed box, so the returned height is always Height.
    if (Angle % 360 != 0) {
        const QRectF r(origin.x() + Left, origin.y() + Top, Width, Height);
        PaintBackground(page, r);
        int v = int(VerticalAlignment & Qt::AlignVertical_Mask);
        // An alignment without a vertical flag is treated as top.
        if (v == 0)
            v = Qt::AlignTop;
        if (!text.isEmpty())
            page.AddText(r, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), Font,
                         int(Alignment & Qt::AlignHorizontal_Mask) | v, Angle);
        PaintFrame(page, r);
        return Height;
    }
    // Writes the new width and position back into the control, keeping the aligned edge fixed so
    // that repeated prints do not drift. Right aligned with Left 100 and Width 65, a text 40 wide
    // gives Left 125 and Width 40; a next text 50 wide gives Left 115. The right edge stays at 165
    // both times.
    if (AutoSize && !WordWrap) {
        const double w = AutoSizeWidth(text);
        if (Alignment & Qt::AlignRight)
            Left += Width - w;
        else if (Alignment & Qt::AlignHCenter)
            Left += (Width - w) / 2;
        Width = w;
    }
    QStringList broken;
    const QStringList lines = LinesOf(*this, text, Width, &broken);
    const double lh = qrfonts::LineHeight(Font);
    const double height = AutoStretch ? qMax(Height, lines.size() * lh) : Height;
    const QRectF r(origin.x() + Left, origin.y() + Top, Width, height);
    // Each broken word is recorded on the page with the width it needs and the width the control
    // has.
    for (const QString& w : broken)
        page.AddLoss({TQRTextLoss::tlWord, r, text, qrfonts::TextWidth(Font, w), Width, 0, w});
    PaintBackground(page, r);
    const int hflags = int(Alignment & Qt::AlignHorizontal_Mask);
    if (lines.size() == 1) {
        int v = int(VerticalAlignment & Qt::AlignVertical_Mask);
        if (v == 0)
            v = Qt::AlignTop;
        if (!lines.first().isEmpty())
            page.AddText(r, lines.first(), Font, hflags | v);
    } else {
        double y = r.top();
        const double block = lines.size() * lh;
        // Several lines are placed as one block. A stretched control starts at the top, and qMax
        // does the same for a block taller than the box, so what gets clipped is the end of the
        // text and not its beginning.
        if (!AutoStretch && (VerticalAlignment & Qt::AlignVCenter))
            y += qMax(0.0, (height - block) / 2);
        else if (!AutoStretch && (VerticalAlignment & Qt::AlignBottom))
            y += qMax(0.0, height - block);
        int shown = 0;
        for (const QString& line : lines) {
            // Only whole lines are drawn, with half a pixel of tolerance for rounding. With height
            // 40 and line height 17, three lines would end at 17, 34 and 51: two are drawn and one
            // is reported as lost below.
            if (y + lh > r.bottom() + 0.5)
                break;   // clipped by the control's height
            // An empty line draws nothing but still moves y and counts as shown, so blank lines
            // keep their space and are not reported as lost.
            if (!line.isEmpty())
                page.AddText(QRectF(r.left(), y, r.width(), lh), line, Font, hflags | Qt::AlignTop);
            y += lh;
            ++shown;
        }
        if (shown < lines.size())
            page.AddLoss({TQRTextLoss::tlLines, r, text, lines.size() * lh, height, int(lines.size() - shown), {}});
    }
    PaintFrame(page, r);
    return height;
}

TField* TQRDBText::Field() const
{
    return FDataSet && FDataSet->Active() ? FDataSet->FindField(DataField) : nullptr;
}

// The mask applies only to numeric and date/time fields; other types, and any field without a
// mask, use the field's display text. A missing or null field gives an empty string before a mask
// can turn it into a zero or a date.
static QString FieldText(TField* f, const QString& mask)
{
    if (!f || f->IsNull())
        return {};
    if (!mask.isEmpty()) {
        if (IsNumericType(f->DataType()))
            return FormatFloat(mask, f->AsFloat());
        if (IsDateTimeType(f->DataType()))
            return FormatDateTime(mask, f->AsDateTime());
    }
    return f->DisplayText();
}

QString TQRDBText::PrintText() const
{
    TField* f = Field();
    // A field that was found implies a live, active data set, so FDataSet can be used here without
    // a test of its own.
    if (!f || FDataSet->IsEmpty())
        return {};
    return FieldText(f, Mask);
}

// The parsed expression together with its running aggregates. Aggs belongs to Parsed and is
// dropped whenever Parsed is replaced. TQRExpr holds this in a shared_ptr, which allows the type
// to stay incomplete in the header.
struct TQRExprData {
    QString Text;
    std::unique_ptr<qrexpr::TExpression> Parsed;
    std::vector<qrexpr::TExpression::TAggState> Aggs;
};

// Parses on first use and again when the text differs from the one last parsed. Expression is a
// plain public field with no setter, so this comparison is the only way a change is noticed; it
// also restarts the aggregates.
TQRExprData& TQRExpr::Data() const
{
    if (!FData)
        FData = std::make_shared<TQRExprData>();
    if (!FData->Parsed || FData->Text != Expression) {
        FData->Text = Expression;
        FData->Parsed = std::make_unique<qrexpr::TExpression>(Expression);
        FData->Aggs.clear();
    }
    return *FData;
}

// Evaluates for the current record, reading the aggregates gathered by Accumulate(). Without a
// report the page number is 0.
QVariant TQRExpr::Value() const
{
    TQRExprData& d = Data();
    qrexpr::TExpression::TContext ctx;
    ctx.Report = ParentReport();
    ctx.Band = ParentBand();
    ctx.Aggs = &d.Aggs;
    ctx.PageNumber = ctx.Report ? ctx.Report->PageNumber() : 0;
    return d.Parsed->Evaluate(ctx);
}

QString TQRExpr::PrintText() const
{
    const QVariant v = Value();
    if (!v.isValid() || v.isNull())
        return {};
    // Mask applies to Double results only; other types ignore it.
    if (v.typeId() == QMetaType::Double)
        return Mask.isEmpty() ? FloatToStr(v.toDouble()) : FormatFloat(Mask, v.toDouble());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

void TQRExpr::Reset()
{
    Data().Aggs.clear();
}

// Feeds the current record to the aggregates: Evaluate() runs with Accumulating set, for its
// effect on Aggs, and its result is discarded. Expressions without aggregates return early, which
// saves an evaluation per record.
void TQRExpr::Accumulate()
{
    TQRExprData& d = Data();
    if (d.Parsed->Aggregates() == 0)
        return;
    qrexpr::TExpression::TContext ctx;
    ctx.Report = ParentReport();
    ctx.Band = ParentBand();
    ctx.Aggs = &d.Aggs;
    ctx.Accumulating = true;
    d.Parsed->Evaluate(ctx);
}

QString TQRSysData::PrintText() const
{
    TQuickRep* rep = ParentReport();
    QString value;
    switch (Data) {
    // Page number and page count go into the text as the qrtokens markers, not as figures read
    // from the report here.
    case qrsPageNumber: value = qrtokens::PageNumber; break;
    case qrsPageCount: value = qrtokens::PageCount; break;
    case qrsPageNumberOfCount: value = qrtokens::PageNumber + QStringLiteral(" / ") + qrtokens::PageCount; break;
    case qrsDate: value = DateToStr(Now()); break;
    case qrsTime: value = TimeToStr(Now()); break;
    case qrsDateTime: value = DateToStr(Now()) + QLatin1Char(' ') + TimeToStr(Now()); break;
    case qrsReportTitle: value = rep ? rep->ReportTitle : QString(); break;
    // The count comes from the report's own data set, even for a control on a sub-detail band, and
    // is "0" when that set is missing or closed.
    case qrsDetailCount:
        value = rep && rep->DataSet() && rep->DataSet()->Active()
            ? QString::number(rep->DataSet()->RecordCount()) : QStringLiteral("0");
        break;
    case qrsDetailNo: value = QString::number(rep ? rep->RecordNumber() : 0); break;
    }
    return Text + value;
}

TQRMemo::TQRMemo(TQRBand* parent) : TQRCustomLabel(parent)
{
    WordWrap = true;
}

QString TQRDBMemo::PrintText() const
{
    if (!FDataSet || !FDataSet->Active() || FDataSet->IsEmpty())
        return {};
    TField* f = FDataSet->FindField(DataField);
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Takes the plain text from a layout of the HTML and joins the pieces without separators.
QString TQRRichText::PrintText() const
{
    std::vector<TQRPageOp> ops;
    qrfonts::LayoutHtml(Html, Font, Width, &ops);
    QStringList texts;
    for (const TQRPageOp& op : ops)
        texts.append(op.Text);
    return texts.join(QString());
}

double TQRRichText::NeededHeight() const
{
    if (!AutoStretch)
        return Height;
    return qMax(Height, qrfonts::LayoutHtml(Html, Font, Width, nullptr));
}

double TQRRichText::PrintTo(TQRPageImage& page, QPointF origin, double)
{
    std::vector<TQRPageOp> ops;
    const double docHeight = qrfonts::LayoutHtml(Html, Font, Width, &ops);
    const double height = AutoStretch ? qMax(Height, docHeight) : Height;
    const QRectF r(origin.x() + Left, origin.y() + Top, Width, height);
    PaintBackground(page, r);
    int dropped = 0;
    for (TQRPageOp& op : ops) {
        // The layout starts at 0,0, so each piece is moved to the control's place on the page
        // before it is tested against the bottom edge.
        op.Rect.translate(r.topLeft());
        // A piece that passes the bottom by more than half a pixel is dropped whole. The loop goes
        // on instead of stopping, so a later piece that ends higher is still drawn.
        if (op.Rect.bottom() > r.bottom() + 0.5) {
            ++dropped;
            continue;
        }
        page.Add(std::move(op));
    }
    if (dropped > 0)
        page.AddLoss({TQRTextLoss::tlLines, r, PrintText(), docHeight, height, dropped, {}});
    PaintFrame(page, r);
    return height;
}

double TQRShape::PrintTo(TQRPageImage& page, QPointF origin, double)
{
    const QRectF r = BoundsRect().translated(origin);
    PaintBackground(page, r);
    // A pen is drawn centred on its path, so outlines are moved in by half its width to stay
    // inside the control: a pen of 4 moves each side in by 2. The single centre lines use the full
    // box and keep their whole length.
    const double half = PenWidth / 2;
    const QRectF inner = r.adjusted(half, half, -half, -half);
    switch (Shape) {
    case qrsRectangle:
        page.AddRect(inner, PenColor, PenWidth, BrushColor, PenStyle);
        break;
    case qrsCircle:
        page.AddEllipse(inner, PenColor, PenWidth, BrushColor);
        break;
    case qrsRoundRect:
        page.AddRoundRect(inner, Radius, PenColor, PenWidth, BrushColor);
        break;
    case qrsVertLine:
        page.AddLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), PenColor,
                     PenWidth, PenStyle);
        break;
    case qrsHorLine:
        page.AddLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), PenColor,
                     PenWidth, PenStyle);
        break;
    case qrsTopAndBottom:
        page.AddLine(inner.topLeft(), inner.topRight(), PenColor, PenWidth, PenStyle);
        page.AddLine(inner.bottomLeft(), inner.bottomRight(), PenColor, PenWidth, PenStyle);
        break;
    case qrsRightAndLeft:
        page.AddLine(inner.topLeft(), inner.bottomLeft(), PenColor, PenWidth, PenStyle);
        page.AddLine(inner.topRight(), inner.bottomRight(), PenColor, PenWidth, PenStyle);
        break;
    }
    return Height;
}

double TQRImage::PrintTo(TQRPageImage& page, QPointF origin, double)
{
    const QRectF r = BoundsRect().translated(origin);
    PaintBackground(page, r);
    const QImage pic = PrintPicture();
    if (!pic.isNull()) {
        if (Stretch) {
            QRectF target = r;
            // Fits the picture into the box without distortion: 200 x 100 in a 65 x 65 control
            // becomes 65 x 32.5, at the top left unless Center is set. Without KeepAspect the
            // picture fills the box and Center has no effect.
            if (KeepAspect) {
                const QSizeF s = QSizeF(pic.size()).scaled(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.topLeft(), s);
                if (Center)
                    target.moveCenter(r.center());
            }
            page.AddImage(target, pic);
        } else {
            // Natural size: one picture pixel per report pixel, clipped to the control.
            QRectF natural(r.topLeft(), QSizeF(pic.size()));
            if (Center)
                natural.moveCenter(r.center());
            const QRectF shown = natural.intersected(r);
            if (!shown.isEmpty()) {
                // The visible part in picture coordinates, rounded outwards to whole pixels. The
                // intersection with the picture's own rectangle keeps copy() from padding beyond
                // its edges. An uncentred 100 x 40 picture in a 65 x 17 control gives the top left
                // 65 x 17 pixels.
                const QRect src = QRectF(shown.topLeft() - natural.topLeft(), shown.size()).toAlignedRect()
                                      .intersected(pic.rect());
                page.AddImage(QRectF(shown.topLeft(), QSizeF(src.size())), pic.copy(src));
            }
        }
    }
    PaintFrame(page, r);
    return Height;
}

QImage TQRDBImage::PrintPicture() const
{
    if (!FDataSet || !FDataSet->Active() || FDataSet->IsEmpty())
        return {};
    TField* f = FDataSet->FindField(DataField);
    if (!f || f->IsNull())
        return {};
    // Bytes that QImage cannot decode give a null image, for which PrintTo() draws just the
    // background and frame.
    return QImage::fromData(f->AsBytes());
}

QString TQRBarcode::PrintText() const
{
    // Text is the fallback when the field cannot be read: no field name, no open data set, no
    // records or an unknown field. A field that is found is used whatever it holds.
    if (!DataField.isEmpty() && FDataSet && FDataSet->Active() && !FDataSet->IsEmpty())
        if (TField* f = FDataSet->FindField(DataField))
            return f->AsString();
    return Text;
}

// ------------------------------------------------------------------- bands

TQRBand::TQRBand(TQuickRep* report, TQRBandType type) : QObject(report), FReport(report), FType(type)
{
    // The list keeps creation order, which Band() and AllControls() rely on.
    if (report)
        report->FBands.append(this);
}

// Unhooks the band from everything that points to it. The control list is copied and emptied, and
// each control's back pointer cleared, so that the control destructors do not edit a list being
// walked. Controls owned by another object are deleted here too.
TQRBand::~TQRBand()
{
    // Controls go while the band's lists still exist.
    const QList<TQRPrintable*> controls = FControls;
    FControls.clear();
    for (TQRPrintable* c : controls)
        c->FParentBand = nullptr;
    qDeleteAll(controls);
    // Null while the report itself is being destroyed, which then handles its own list.
    if (FReport)
        FReport->FBands.removeAll(this);
    if (FParentBand && FParentBand->FChild == this)
        FParentBand->FChild = nullptr;
    // The child band belongs to the report and not to this band, so it outlives it and is only
    // detached.
    if (FChild)
        FChild->FParentBand = nullptr;
}

double TQRBand::Width() const
{
    if (!FReport)
        return 0;
    const double full = FReport->PrintAreaPx().width();
    // Zero or negative Columns counts as one column.
    const int cols = qMax(1, FReport->Page.Columns);
    if (cols == 1 || (FType != rbDetail && FType != rbSubDetail))
        return full;
    const double space = MMToQRPixels(FReport->Page.ColumnSpace);
    // The gaps lie between the columns only: 700 pixels in 3 columns with gaps of 20 gives (700 -
    // 40) / 3 = 220 each.
    return (full - space * (cols - 1)) / cols;
}

TQRBand* TQRBand::CreateChild()
{
    // The new band is not stored here because the TQRChildBand constructor sets FChild itself; the
    // report owns it.
    if (!FChild)
        new TQRChildBand(FReport, this);
    return FChild;
}

TQRChildBand::TQRChildBand(TQuickRep* report, TQRBand* parentBand) : TQRBand(report, rbChild)
{
    FParentBand = parentBand;
    if (parentBand) {
        // A band has one child at most. An earlier child loses its link to this parent but stays
        // in the report's band list.
        if (parentBand->FChild)
            parentBand->FChild->FParentBand = nullptr;
        parentBand->FChild = this;
    }
}

TQRGroup::TQRGroup(TQuickRep* report) : TQRBand(report, rbGroupHeader) {}

// Parses Expression afresh on each call, so a changed text takes effect at once. No aggregate
// state is passed in the context, unlike in TQRExpr::Value().
QVariant TQRGroup::CurrentValue() const
{
    qrexpr::TExpression e(Expression);
    qrexpr::TExpression::TContext ctx;
    ctx.Report = ParentReport();
    ctx.Band = const_cast<TQRGroup*>(this);
    return e.Evaluate(ctx);
}

TQRSubDetail::TQRSubDetail(TQuickRep* report) : TQRBand(report, rbSubDetail) {}

// ------------------------------------------------------------------ report

TQuickRep::TQuickRep(QObject* owner) : QObject(owner)
{
    // A QObject child of the report, so it is deleted with it, after the bands.
    FPrinter = new TQRPrinter(this);
    FPrinter->SetParentReport(this);
}

// Deletes the bands while FBands still exists. Left to ~QObject, they would be deleted after the
// report's members are gone, and their destructors would reach into a dead list. Clearing FReport
// first keeps them away from it here as well.
TQuickRep::~TQuickRep()
{
    // Bands go before the report's lists.
    const QList<TQRBand*> bands = FBands;
    for (TQRBand* b : bands)
        b->FReport = nullptr;
    FBands.clear();
    qDeleteAll(bands);
}

// The type picks the class, which is what makes the static_casts in CreateGroup() and
// CreateSubDetail() valid. rbChild gives a plain band with no parent; CreateChild() is the way to
// get a linked one.
TQRBand* TQuickRep::CreateBand(TQRBandType type, const QString& name)
{
    TQRBand* b = nullptr;
    switch (type) {
    case rbGroupHeader: b = new TQRGroup(this); break;
    case rbSubDetail: b = new TQRSubDetail(this); break;
    default: b = new TQRBand(this, type); break;
    }
    if (!name.isEmpty())
        b->SetName(name);
    return b;
}

TQRGroup* TQuickRep::CreateGroup(const QString& name)
{
    return static_cast<TQRGroup*>(CreateBand(rbGroupHeader, name));
}

TQRSubDetail* TQuickRep::CreateSubDetail(const QString& name)
{
    return static_cast<TQRSubDetail*>(CreateBand(rbSubDetail, name));
}

// Walks the whole list on purpose: the last band created of a type wins over earlier ones.
TQRBand* TQuickRep::Band(TQRBandType type) const
{
    TQRBand* found = nullptr;
    for (TQRBand* b : FBands)
        if (b->BandType() == type)
            found = b;
    return found;
}

QList<TQRPrintable*> TQuickRep::AllControls() const
{
    QList<TQRPrintable*> out;
    for (TQRBand* b : FBands)
        out += b->Controls();
    return out;
}

// Ignores case and returns the first match in band creation order, then z order, when names
// repeat.
TQRPrintable* TQuickRep::FindControl(const QString& name) const
{
    for (TQRPrintable* c : AllControls())
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

int TQuickRep::PageCount() const
{
    // Pages may be held by the printer object or have gone to a spool, so both counts are added.
    return FPrinter->PageCount() + FSpooledPages;
}

QSizeF TQuickRep::PaperSizePx() const
{
    const QSizeF mm = Page.PaperMM();
    return QSizeF(MMToQRPixels(mm.width()), MMToQRPixels(mm.height()));
}

QRectF TQuickRep::PrintAreaPx() const
{
    const QSizeF paper = PaperSizePx();
    // Built from two corners, not from a corner and a size: A4 portrait with 10 mm margins spans
    // 10,10 to 200,287 mm, an area of 190 x 277 mm, converted to pixels.
    return QRectF(QPointF(MMToQRPixels(Page.LeftMargin), MMToQRPixels(Page.TopMargin)),
                  QPointF(paper.width() - MMToQRPixels(Page.RightMargin),
                          paper.height() - MMToQRPixels(Page.BottomMargin)));
}

void TQuickRep::Preview() { ShowPreview(false); }

void TQuickRep::PreviewModal() { ShowPreview(true); }

void TQuickRep::ShowPreview(bool modal)
{
    if (FState != qrPrepared)
        Prepare();
    qrpreview::ShowPreview(FPrinter, modal);
}

void TQuickRep::Print()
{
    if (FState == qrPrepared) {
        // Copied at each print, so settings changed since the pages were prepared still apply.
        FPrinter->Settings = PrinterSettings;
        FPrinter->Print();
        return;
    }
    TQRPageSpool spool;
    PrepareInto(spool);
    // Copied after the run, so changes that event handlers make to PrinterSettings during it are
    // included.
    FPrinter->Settings = PrinterSettings;
    FPrinter->Print(spool);
}

// Changes the state only; the pages stay in the printer object. A run in progress (qrPreparing) is
// not affected.
void TQuickRep::ClearPrepared()
{
    if (FState == qrPrepared)
        FState = qrIdle;
}

bool TQuickRep::ExportToPDF(const QString& fileName)
{
    qrexport::TPdfOptions o;
    o.Title = ReportTitle;
    if (FState == qrPrepared)
        return qrexport::ExportToPDF(FPrinter->Pages(), fileName, o);
    TQRPageSpool spool;
    PrepareInto(spool);
    return qrexport::ExportToPDF(spool, fileName, o);
}

bool TQuickRep::PrinterSetup(QWidget* parent)
{
    // The dialog edits a copy of the page but works on PrinterSettings directly. The page count is
    // passed only when pages are prepared, otherwise 0.
    TQRPage page = Page;
    if (!qrprinters::PrinterSetupDialog(PrinterSettings, page, FState == qrPrepared ? PageCount() : 0, parent))
        return false;
    // PaperMM() includes the orientation, so turning A4 counts as a change. PaperSize is compared
    // as well because a custom 210 x 297 measures the same as qrA4. When neither differs, the copy
    // is discarded and the prepared pages remain valid.
    if (page.PaperMM() != Page.PaperMM() || page.PaperSize != Page.PaperSize) {
        Page = page;
        FState = qrIdle;   // laid out on the new paper at the next output
    }
    return true;
}

QByteArray TQuickRep::ExportToPDFBytes()
{
    qrexport::TPdfOptions o;
    o.Title = ReportTitle;
    // Same choice as in ExportToPDF(): prepared pages are reused, otherwise the report runs into a
    // spool that lives only for this call.
    if (FState == qrPrepared)
        return qrexport::PdfBytes(FPrinter->Pages(), o);
    TQRPageSpool spool;
    PrepareInto(spool);
    return qrexport::PdfBytes(spool, o);
}
