#pragma once
// Prepared pages of the report engine. A page is a self-contained page
// image: a list of drawing operations in page coordinates (report pixels,
// 1/96 inch, origin at the paper's top left corner) that carries its fonts
// by name and size and its pictures as PNG bytes. The same list is painted
// on screen, on a printer and into a PDF, searched for text and turned into
// the text exports, so every output shows the same pages.
//
// Stored form of one page (TQRPageImage::SaveToBytes): "TQRP", a format
// number and the operations, written with QDataStream (Qt 6.4 format).
// Format 1 has no turned texts; a page with one is written in format 2,
// which adds each operation's angle.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QIODevice;
class QTemporaryFile;

// Report pixels per inch: control positions and sizes are given in these.
constexpr double QRPixelsPerInch = 96.0;
inline double MMToQRPixels(double mm) { return mm * QRPixelsPerInch / 25.4; }
inline double QRPixelsToMM(double px) { return px * 25.4 / QRPixelsPerInch; }

// A font as the pages keep it: device independent, sizes in points.
struct TQRFontSpec {
    QString Family = QStringLiteral("DejaVu Sans");
    double PointSize = 10.0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
    bool operator==(const TQRFontSpec&) const = default;
};

struct TQRPageOp {
    enum TKind : quint8 {
        opText,      // Text in Rect, aligned by Flags (Qt::Alignment), one line, no wrap;
                     // turned by Angle about the rect's centre
        opRect,      // Rect filled with Brush (when Brush is valid) and outlined with Pen
        opEllipse,
        opRoundRect, // Radius in report pixels
        opLine,      // from Rect.topLeft() to Rect.bottomRight()
        opImage      // Image stretched into Rect
    };
    TKind Kind = opText;
    QRectF Rect;
    QString Text;
    TQRFontSpec Font;
    int Flags = 0;
    QColor Pen;            // invalid: no outline
    double PenWidth = 1.0; // report pixels
    int PenStyle = 1;      // Qt::PenStyle
    QColor Brush;          // invalid: not filled
    double Radius = 0;
    QImage Image;
    // Text turned counter-clockwise by 90, 180 or 270 degrees; Rect is the
    // box it takes on the page (for 90 and 270 the text runs along its height).
    int Angle = 0;
    bool operator==(const TQRPageOp& o) const;
};

// What the engine could not print of one text: the text came out wider or
// taller than its box (`Needed` against `Given`: width, or line height),
// the box dropped lines of a wrapped text (`Lines` of them), or a word
// wider than its column was broken inside (`Word`). `Rect` is the text's
// box on the page, `Text` the whole text.
struct TQRTextLoss {
    enum TKind : quint8 { tlWidth, tlHeight, tlLines, tlWord };
    TKind Kind = tlWidth;
    QRectF Rect;
    QString Text;
    double Needed = 0;
    double Given = 0;
    int Lines = 0;
    QString Word;
};

// A text item of a page as the exports and the text search read it.
struct TQRPageText {
    QRectF Rect;
    QString Text;
    TQRFontSpec Font;
    int Flags = 0;
};

class TQRPageImage {
public:
    TQRPageImage() = default;
    explicit TQRPageImage(QSizeF paperSize) : FPaperSize(paperSize) {}

    // Paper size in report pixels (orientation applied).
    QSizeF PaperSize() const { return FPaperSize; }
    void SetPaperSize(QSizeF size) { FPaperSize = size; }

    // Notes a loss when the text is wider or its line taller than rect.
    void AddText(const QRectF& rect, const QString& text, const TQRFontSpec& font, int flags, int angle = 0);
    void AddRect(const QRectF& rect, const QColor& pen, double penWidth, const QColor& brush,
                 int penStyle = 1);
    void AddEllipse(const QRectF& rect, const QColor& pen, double penWidth, const QColor& brush);
    void AddRoundRect(const QRectF& rect, double radius, const QColor& pen, double penWidth,
                      const QColor& brush);
    void AddLine(QPointF from, QPointF to, const QColor& pen, double penWidth, int penStyle = 1);
    void AddImage(const QRectF& rect, const QImage& image);
    void Add(const TQRPageOp& op) { FOps.push_back(op); }

    const std::vector<TQRPageOp>& Ops() const { return FOps; }
    std::vector<TQRPageOp>& Ops() { return FOps; }
    bool IsEmpty() const { return FOps.empty(); }

    // What the texts of the page could not print, in the order laid out.
    // Kept while the pages are in memory: the stored form and the page
    // comparison leave them out.
    const std::vector<TQRTextLoss>& Losses() const { return FLosses; }
    void AddLoss(TQRTextLoss loss) { FLosses.push_back(std::move(loss)); }
    // The page's barcode symbols (their bars are plain filled rectangles):
    // each one's box and the texts it prints as its readable line, kept the
    // same way.
    struct TSymbol {
        QRectF Box;
        QStringList Texts;
    };
    const std::vector<TSymbol>& Symbols() const { return FSymbols; }
    void AddSymbol(TSymbol symbol) { FSymbols.push_back(std::move(symbol)); }

    // Paints the page onto a painter whose device shows the whole paper:
    // the page is scaled so that its paper fills `target` (device
    // coordinates). Fonts are sized for the painter's device.
    void Paint(QPainter& painter, const QRectF& target) const;
    // Renders the page into an image of the given resolution (white paper).
    QImage ToImage(double dpi) const;

    // Text items in reading order (top to bottom, then left to right).
    QList<TQRPageText> Texts() const;
    // The same texts grouped into rows (texts whose vertical middles lie
    // within half a text height of the row's first), each left to right.
    QList<QList<TQRPageText>> TextRows() const;
    // All texts of the page, one line per text row, rows in reading order.
    QString PlainText() const;
    bool ContainsText(const QString& text, Qt::CaseSensitivity cs) const;

    QByteArray SaveToBytes() const;
    // False (page left empty) when the bytes are not a page image.
    bool LoadFromBytes(const QByteArray& bytes);

    bool operator==(const TQRPageImage& o) const
    {
        return FPaperSize == o.FPaperSize && FOps == o.FOps;
    }

private:
    QSizeF FPaperSize;
    std::vector<TQRPageOp> FOps;
    std::vector<TQRTextLoss> FLosses;
    std::vector<TSymbol> FSymbols;
};

// Pages as the outputs read them: one at a time, by 0-based index.
class TQRPageSource {
public:
    virtual ~TQRPageSource() = default;
    virtual int Count() const = 0;
    // Valid until the next call on the source.
    virtual const TQRPageImage& Page(int index) const = 0;
};

// The prepared result of a report run: its pages in order.
class TQRPreparedPages : public TQRPageSource {
public:
    int Count() const override { return int(FPages.size()); }
    const TQRPageImage& Page(int index) const override { return FPages.at(size_t(index)); }   // 0-based
    TQRPageImage& Page(int index) { return FPages.at(size_t(index)); }
    TQRPageImage& AddPage(QSizeF paperSize);
    void Append(TQRPageImage page) { FPages.push_back(std::move(page)); }
    void Clear() { FPages.clear(); }
    const std::vector<TQRPageImage>& Pages() const { return FPages; }

private:
    std::vector<TQRPageImage> FPages;
};

// Pages of a run that goes straight to its output. The first pages are
// held as they are while they take less than KeptBytes; the rest go to a
// temporary file (stored form of TQRPageImage), so that memory stays flat
// in the page count: of those only the page last read is in memory.
// Reading resolves the page count place holder with the spool's count.
class TQRPageSpool : public TQRPageSource {
public:
    static constexpr qint64 KeptBytes = 8 * 1024 * 1024;
    TQRPageSpool();
    ~TQRPageSpool() override;
    TQRPageSpool(const TQRPageSpool&) = delete;
    TQRPageSpool& operator=(const TQRPageSpool&) = delete;
    // Raises EInOutError when the temporary file cannot be written.
    void Append(TQRPageImage page);
    int Count() const override { return int(FKept.size() + FOffsets.size()); }
    // Raises EInOutError when the page cannot be read back.
    const TQRPageImage& Page(int index) const override;

private:
    struct TKept {
        TQRPageImage Page;
        bool Tokens = false;   // holds a place holder
    };
    std::vector<TKept> FKept;
    qint64 FKeptBytes = 0;
    std::unique_ptr<QTemporaryFile> FFile;
    std::vector<qint64> FOffsets;   // start of each page in the file; the file's end follows the last
    qint64 FEnd = 0;
    mutable TQRPageImage FCurrent;
    mutable int FCurrentIndex = -1;
};

namespace qrpagestream {
// The page stream: page count N (32-bit signed, little-endian), N page sizes
// (32-bit signed), then the N page images one after the other. A page of
// size 0 is a page without image.
QByteArray Write(const QList<QByteArray>& pageImages);
QByteArray Write(const TQRPreparedPages& pages);
// The page images of a stream, in order (empty ones included); an empty or
// truncated stream gives the pages that are complete.
QList<QByteArray> Read(const QByteArray& stream);
}  // namespace qrpagestream
