#pragma once
// The banded report engine: a report (TQuickRep) over a data set, its bands
// and the printable controls on them. Prepare() runs the report once and
// leaves the prepared pages in its printer object (TQRPrinter); the preview,
// printing and every export work from those pages.
//
// Units: paper size and margins in millimetres; band heights and control
// positions and sizes in report pixels (1/96 inch) from the band's top left
// corner inside the left margin; fonts in points.
//
// Run order: title (first page), page header and column header on each
// page; per master record: group headers whose expression changed (footers
// of the groups that ended come first), the detail band, then each
// sub-detail over its own data set (header, its records, footer); after the
// last record: the open group footers and the summary; the page footer at
// the bottom of every page. Each band's BeforePrint may suppress it; a
// child band follows its parent when enabled. A band that does not fit
// above the page footer starts a new page; ForceNewPage starts one before
// the band.

#include "platform/report/qrpages.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TDataSet;
class TField;
class TQuickRep;
class TQRBand;
class TQRPrinter;
class TQRPrintable;
class TQRSubDetail;
struct TQRExprData;

enum TQRBandType {
    rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader,
    rbGroupFooter, rbSubDetail, rbColumnHeader, rbChild
};

enum TQRPrinterOrientation { poPortrait, poLandscape };

enum TQRPaperSize { qrA3, qrA4, qrA5, qrA6, qrB5, qrLetter, qrLegal, qrCustom };

// Events (sender first, as the RTL's).
using TQRBandBeforePrintEvent = std::function<void(TQRBand* Sender, bool& PrintBand)>;
using TQRBandAfterPrintEvent = std::function<void(TQRBand* Sender, bool BandPrinted)>;
using TQRReportBeforePrintEvent = std::function<void(TQuickRep* Sender, bool& PrintReport)>;
using TQRReportNotifyEvent = std::function<void(TQuickRep* Sender)>;
// A report without data set asks for each record; set MoreData to false to end.
using TQRNeedDataEvent = std::function<void(QObject* Sender, bool& MoreData)>;
// A control's text just before it prints; the handler may change it.
using TQRPrintEvent = std::function<void(TQRPrintable* Sender, QString& Value)>;

struct TQRFrame {
    bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
    double Width = 1;
    QColor Color = Qt::black;
    int Style = 1;   // Qt::PenStyle
    bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
    void SetAll(bool on) { DrawTop = DrawBottom = DrawLeft = DrawRight = on; }
};

// Paper and layout of a report.
struct TQRPage {
    TQRPaperSize PaperSize = qrA4;
    TQRPrinterOrientation Orientation = poPortrait;
    double Width = 210, Length = 297;   // mm, portrait; set for qrCustom, filled for the others
    double LeftMargin = 10, RightMargin = 10, TopMargin = 10, BottomMargin = 10;
    int Columns = 1;
    double ColumnSpace = 0;             // mm between columns
    // Paper size in mm with the orientation applied.
    QSizeF PaperMM() const;
};

// Printer settings a report prints with (kept by the report, copied into
// its printer object).
struct TQRPrinterSettings {
    int PrinterIndex = -1;          // index in the system's printer list; -1: the default printer
    int Copies = 1;
    bool Collate = false;
    bool Duplex = false;
    // The duplex code of the driver: 1 simplex, 2 vertical (long edge),
    // 3 horizontal (short edge); 0 none: Duplex alone says long edge.
    int ExtendedDuplex = 0;
    int OutputBin = 0;              // a bin number of the printer's bin list
    // The tray a job is sent to: with the switch on, bin number
    // CustomBinCode of the printer's bin list (0: the default tray), or the
    // tray keyword CustomBinSource when it is set.
    bool UseCustomBinCode = false;
    int CustomBinCode = 0;
    QString CustomBinSource;
    bool ColorOption = true;
    int PrintQuality = 0;
    int FirstPage = 0, LastPage = 0;   // 0: all pages
    QString Title;
    // The print dialog's "print to file": the pages go into this PDF file
    // instead of a printer (empty: the printer of PrinterIndex).
    QString OutputFileName;
};

// ---------------------------------------------------------------- controls

class TQRPrintable : public QObject {
    Q_OBJECT
public:
    explicit TQRPrintable(TQRBand* parent);
    ~TQRPrintable() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    TQRBand* ParentBand() const { return FParentBand; }
    void SetParentBand(TQRBand* band);
    TQuickRep* ParentReport() const;

    double Left = 0, Top = 0, Width = 65, Height = 17;
    bool Enabled = true;
    int Tag = 0;
    TQRFontSpec Font;
    Qt::Alignment Alignment = Qt::AlignLeft;
    Qt::Alignment VerticalAlignment = Qt::AlignTop;
    bool AutoSize = false;     // width follows the text
    bool AutoStretch = false;  // height (and the band's) follows the wrapped text
    bool WordWrap = false;
    bool Transparent = true;
    QColor Color = Qt::white;  // background when not transparent
    TQRFrame Frame;
    TQRPrintEvent OnPrint;

    QRectF BoundsRect() const { return QRectF(Left, Top, Width, Height); }
    void SetBounds(double left, double top, double width, double height);

    // Whether the control has the text properties (alignment, word wrap).
    virtual bool HasText() const { return false; }
    // The text the control prints now (data read from the current record).
    virtual QString PrintText() const { return {}; }

    // Lays the control out for the current record and adds it to the page
    // at the band's origin; returns the height it takes (for stretching).
    // The default paints the frame and the background only.
    virtual double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight);
    // Height the control needs now (AutoStretch), without printing it.
    virtual double NeededHeight() const { return Height; }

protected:
    void PaintBackground(TQRPageImage& page, const QRectF& r) const;
    void PaintFrame(TQRPageImage& page, const QRectF& r) const;

private:
    friend class TQRBand;
    TQRBand* FParentBand = nullptr;
};

// Base of the controls that print a text.
class TQRCustomLabel : public TQRPrintable {
    Q_OBJECT
public:
    using TQRPrintable::TQRPrintable;
    bool HasText() const override { return true; }
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
    double NeededHeight() const override;
    // The text turned counter-clockwise by 90, 180 or 270 degrees: one line
    // in the control's box, Alignment along the text and VerticalAlignment
    // across it.
    int Angle = 0;
    // The text after the OnPrint handler.
    QString FinalText();
    // The width an auto-sized control takes for a text in its font.
    double AutoSizeWidth(const QString& text) const;
};

class TQRLabel : public TQRCustomLabel {
    Q_OBJECT
public:
    using TQRCustomLabel::TQRCustomLabel;
    QString Caption;
    QString PrintText() const override { return Caption; }
};

class TQRDBText : public TQRCustomLabel {
    Q_OBJECT
public:
    using TQRCustomLabel::TQRCustomLabel;
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString DataField;
    // A FormatFloat / FormatDateTime mask for numbers and dates; empty: the field's display text.
    QString Mask;
    TField* Field() const;   // nullptr without data set or field
    QString PrintText() const override;

private:
    QPointer<TDataSet> FDataSet;
};

// An expression over the report's data: field names (data set name and a
// dot optional), 'text' literals, numbers, + - * /, comparisons, and, or,
// not, and the functions IF(c,a,b), SUM(x), COUNT, MIN(x), MAX(x),
// AVERAGE(x) (over the records of the band's master since the last reset),
// STR(x), UPPER(x), LOWER(x), COPY(s,i,n), PAGENUMBER, DATE, TIME.
class TQRExpr : public TQRCustomLabel {
    Q_OBJECT
public:
    using TQRCustomLabel::TQRCustomLabel;
    QString Expression;
    QString Mask;               // FormatFloat mask for a numeric result
    bool ResetAfterPrint = false;
    QString PrintText() const override;
    QVariant Value() const;
    void Reset();
    // Aggregates take the current record (the engine calls it per record).
    void Accumulate();

private:
    mutable std::shared_ptr<TQRExprData> FData;
    TQRExprData& Data() const;
};

enum TQRSysDataType {
    qrsPageNumber, qrsPageCount, qrsPageNumberOfCount, qrsDate, qrsTime, qrsDateTime,
    qrsReportTitle, qrsDetailCount, qrsDetailNo
};

class TQRSysData : public TQRCustomLabel {
    Q_OBJECT
public:
    using TQRCustomLabel::TQRCustomLabel;
    TQRSysDataType Data = qrsPageNumber;
    QString Text;   // printed before the value
    QString PrintText() const override;
};

class TQRMemo : public TQRCustomLabel {
    Q_OBJECT
public:
    explicit TQRMemo(TQRBand* parent);
    QStringList Lines;
    QString PrintText() const override { return Lines.join(QLatin1Char('\n')); }
};

class TQRDBMemo : public TQRMemo {
    Q_OBJECT
public:
    using TQRMemo::TQRMemo;
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString DataField;
    QString PrintText() const override;

private:
    QPointer<TDataSet> FDataSet;
};

// Rich text given as HTML (Qt's rich-text subset); laid out in the
// control's width, stretching when AutoStretch.
class TQRRichText : public TQRPrintable {
    Q_OBJECT
public:
    using TQRPrintable::TQRPrintable;
    QString Html;
    bool HasText() const override { return true; }
    QString PrintText() const override;
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
    double NeededHeight() const override;
};

enum TShapeType { qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft, qrsRoundRect };

class TQRShape : public TQRPrintable {
    Q_OBJECT
public:
    using TQRPrintable::TQRPrintable;
    TShapeType Shape = qrsRectangle;
    QColor PenColor = Qt::black;
    double PenWidth = 1;
    int PenStyle = 1;
    QColor BrushColor;   // invalid: clear
    double Radius = 8;
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
};

class TQRImage : public TQRPrintable {
    Q_OBJECT
public:
    using TQRPrintable::TQRPrintable;
    QImage Picture;
    bool Stretch = false;
    bool Center = false;
    bool KeepAspect = false;   // with Stretch: keep the picture's proportions
    // The picture printed now.
    virtual QImage PrintPicture() const { return Picture; }
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
};

// A picture from a blob field (any format QImage reads).
class TQRDBImage : public TQRImage {
    Q_OBJECT
public:
    using TQRImage::TQRImage;
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString DataField;
    QImage PrintPicture() const override;

private:
    QPointer<TDataSet> FDataSet;
};

// Barcodes and 2D symbols through zint. Symbology: a zint BARCODE_* number
// (BARCODE_CODE128 = 20, BARCODE_EANX = 13, BARCODE_QRCODE = 58, ...).
class TQRBarcode : public TQRPrintable {
    Q_OBJECT
public:
    using TQRPrintable::TQRPrintable;
    int Symbology = 20;
    QString Text;
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString DataField;            // when set, the text comes from this field
    bool ShowText = true;         // human-readable text under a 1D symbol
    // The character set the symbol declares (Extended Channel
    // Interpretation): 0 none, so that a reader guesses; 26 UTF-8.
    int Eci = 0;
    // 0 upright; 90 turned a quarter to the left, read bottom to top.
    int Angle = 0;
    QColor BarColor = Qt::black;
    // The symbol's columns where the symbology has them (zint's option 2:
    // for a stacked GS1 DataBar the pairs of symbol characters a row
    // holds); 0 leaves them to zint.
    int Columns = 0;
    // A square-ish symbol keeps its proportions in the control unless
    // stretched into it, as a linear one always is.
    bool Stretch = false;
    QString PrintText() const override;
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
    // The symbol's modules as rectangles in a unit box (0..1 both ways) and
    // its human-readable text; an empty list when zint rejects the data
    // (error holds zint's message).
    static QList<QRectF> Encode(int symbology, const QString& text, QString* error = nullptr);

private:
    QPointer<TDataSet> FDataSet;
};

// ------------------------------------------------------------------- bands

class TQRBand : public QObject {
    Q_OBJECT
public:
    TQRBand(TQuickRep* report, TQRBandType type);
    ~TQRBand() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    TQuickRep* ParentReport() const { return FReport; }
    TQRBandType BandType() const { return FType; }
    void SetBandType(TQRBandType type) { FType = type; }

    double Height = 40;
    bool Enabled = true;
    bool ForceNewPage = false;
    bool ForceNewColumn = false;
    bool LinkBandKeepTogether = false;
    QColor Color;   // invalid: no background
    TQRFrame Frame;
    int Tag = 0;
    TQRBandBeforePrintEvent BeforePrint;
    TQRBandAfterPrintEvent AfterPrint;

    // Width of the band in report pixels (the page width inside the
    // margins, or one column's width for detail bands of a column report).
    double Width() const;

    // The child band printed after this one (nullptr when none).
    TQRBand* ChildBand() const { return FChild; }
    // Makes a child band for this band (or returns the existing one).
    TQRBand* CreateChild();
    bool HasChild() const { return FChild != nullptr; }

    // Controls on the band, in z order.
    const QList<TQRPrintable*>& Controls() const { return FControls; }
    template <class T> T* Add(const QString& name = QString())
    {
        auto* c = new T(this);
        if (!name.isEmpty())
            c->SetName(name);
        return c;
    }

private:
    friend class TQRPrintable;
    friend class TQuickRep;
    friend class TQRChildBand;
    TQuickRep* FReport;
    TQRBandType FType;
    QList<TQRPrintable*> FControls;
    TQRBand* FChild = nullptr;
    TQRBand* FParentBand = nullptr;   // for child bands
};

// A child band: printed right after its parent band.
class TQRChildBand : public TQRBand {
    Q_OBJECT
public:
    TQRChildBand(TQuickRep* report, TQRBand* parentBand);
    TQRBand* ParentBand() const { return FParentBand; }
};

// A group header: printed before the first record and whenever the value
// of Expression changes (a field name, or any TQRExpr expression); its
// FooterBand prints after the group's last record.
class TQRGroup : public TQRBand {
    Q_OBJECT
public:
    explicit TQRGroup(TQuickRep* report);
    QString Expression;
    TQRBand* FooterBand = nullptr;   // a band of type rbGroupFooter, or nullptr
    // The group of a sub-detail (nullptr: the report's master).
    TQRSubDetail* Master = nullptr;
    QVariant CurrentValue() const;
};

// A sub-detail: prints its records for each record of its master (the
// report, or another sub-detail). DataSet is read from its first record on
// each master record (a detail query re-opened by a master source, or
// filtered in the master's BeforePrint, works as it is).
class TQRSubDetail : public TQRBand {
    Q_OBJECT
public:
    explicit TQRSubDetail(TQuickRep* report);
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    // nullptr: the report; else a sub-detail this one nests in.
    TQRSubDetail* Master = nullptr;
    TQRBand* HeaderBand = nullptr;   // band of type rbGroupHeader, printed before the records
    TQRBand* FooterBand = nullptr;   // band of type rbGroupFooter, printed after them
    bool PrintIfEmpty = false;       // header and footer even without records
    // With PrintIfEmpty: the band itself is also processed once on an empty
    // data set (its BeforePrint reads the empty record, its data texts blank).
    bool PrintOnceIfEmpty = false;
    // Without a data set: the band prints PrintCount times (a loop band).
    int PrintCount = 0;
    // A closing list of the report (Master nullptr): runs once after the
    // master's records, before the summary, instead of for each record.
    bool Closing = false;
    TQRNeedDataEvent OnNeedData;

private:
    QPointer<TDataSet> FDataSet;
};

// ------------------------------------------------------------------ report

enum TQRState { qrIdle, qrPreparing, qrPrepared };

class TQRCompositeReport;

// What the preview window is about to do; a handler that sets Handled
// stops the window's own action (open and close are only told).
enum TQRStandPrevEventType { spOpen, spClose, spCopy, spPrint, spPrintSetup, spSave, spCancel };
using TQRStandPrevEvent =
    std::function<void(QObject* Sender, TQRStandPrevEventType EventType, const QString& ControlName, bool& Handled)>;

// Window styles of the preview (PrevFormStyle, PrevWindowStyle).
enum TQRPrevFormStyle { qrfsNormal = 0, qrfsStayOnTop = 1 };

// The preview's look for a report: window style and which buttons and
// window icons show. Set on a report, it replaces the report's own preview
// settings.
class TQRPreviewController : public QObject {
    Q_OBJECT
public:
    explicit TQRPreviewController(QObject* owner = nullptr) : QObject(owner) {}
    int PrevWindowStyle = qrfsNormal;
    bool ShowThumbs = true;
    bool ShowFindButton = true;
    bool ShowCancelButton = true;
    bool ShowPrintButton = true;
    bool ShowPrintSetupButton = true;
    bool ShowGotoButton = true;
    bool ShowZoomPickButton = true;
    bool ShowZoom100Button = true;
    bool ShowZoomFitButton = true;
    bool ShowZoomToWidthButton = true;
    bool ShowFirstButton = true;
    bool ShowPrevButton = true;
    bool ShowNextButton = true;
    bool ShowLastButton = true;
    bool ShowMinimise = true;
    bool ShowMaximise = true;
    bool ShowSysMenu = true;
};

class TQuickRep : public QObject {
    Q_OBJECT
public:
    explicit TQuickRep(QObject* owner = nullptr);
    ~TQuickRep() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString ReportTitle;
    TQRPage Page;
    TQRPrinterSettings PrinterSettings;
    TQRFontSpec Font;            // default font of new controls
    bool PrintIfEmpty = true;    // title, headers and summary without records
    // A child band is processed after its parent also when the parent did
    // not print (each band of a chain decides alone); off: only after a
    // printed parent.
    bool ChildBandsAlways = false;
    int Zoom = 100;              // preview zoom
    // Preview settings read by the preview window.
    bool PrevShowThumbs = true;
    bool PrevShowSearch = true;
    bool PrevInitialMaximized = false;
    bool PrevInitialFit = false;   // opens fitted to the window (and follows its size)
    int PagesInPreview = 0;
    bool PrintAfterSetup = false;
    int PrevFormStyle = qrfsNormal;
    // When set, the preview takes its settings from here.
    QPointer<TQRPreviewController> PreviewController;
    TQRStandPrevEvent OnStandPrevEvent;

    // The composite report this report runs in (nullptr when alone).
    TQRCompositeReport* CompositeReport() const { return FComposite; }

    TQRReportBeforePrintEvent BeforePrint;
    TQRReportNotifyEvent AfterPrint;
    TQRReportNotifyEvent OnStartPage;
    TQRReportNotifyEvent OnEndPage;
    TQRNeedDataEvent OnNeedData;   // a report without data set
    // Controls placed on the page outside every band: this band (made with
    // CreateBand(rbChild) and not attached to a parent) prints at the end
    // of every page, at the top of the print area, over what is there.
    QPointer<TQRBand> PageOverlay;

    // Band creation (the report owns them). A band of a kind printed once
    // (title, page header, page footer, column header, summary, detail)
    // replaces the earlier one of its kind in the print order.
    TQRBand* CreateBand(TQRBandType type, const QString& name = QString());
    TQRGroup* CreateGroup(const QString& name = QString());
    TQRSubDetail* CreateSubDetail(const QString& name = QString());
    TQRBand* Band(TQRBandType type) const;   // the one band of a single kind
    const QList<TQRBand*>& Bands() const { return FBands; }
    // Every printable control on the report's bands.
    QList<TQRPrintable*> AllControls() const;
    TQRPrintable* FindControl(const QString& name) const;

    // Runs the report: the prepared pages go into Printer(). Raises on a
    // data set error; BeforePrint may cancel (no pages then).
    void Prepare();
    TQRState State() const { return FState; }
    // Forgets the last run: the next output runs the report again (its data
    // sets have moved on to other rows).
    void ClearPrepared();
    // Pages of the last run (also when they went straight to an output).
    int PageCount() const;
    // While preparing: the page being built (1-based) and the current record number.
    int PageNumber() const { return FPageNumber; }
    int RecordNumber() const { return FRecordNumber; }
    // Stops a run in progress (the preview's cancel).
    bool UserCancel = false;

    // The printer object holding the prepared pages (always present).
    TQRPrinter* Printer() const { return FPrinter; }
    TQRPrinter* QRPrinter() const { return FPrinter; }

    // Output: prepares when not prepared yet. The preview keeps the pages;
    // printing and the PDF exports of a report not prepared yet run it
    // straight to the output (the pages go through a temporary file, so
    // memory stays flat in the page count) and keep no pages.
    void Preview();        // through the registered preview, not modal
    void PreviewModal();
    void Print();          // to the printer of PrinterSettings
    bool ExportToPDF(const QString& fileName);
    QByteArray ExportToPDFBytes();
    // Qt's print dialog (through the dialog service) over PrinterSettings
    // and the paper: printer or PDF file, copies, collation, colour,
    // duplex, page range, paper size and orientation. Confirmed, the
    // choices stay in PrinterSettings and Page (a changed paper or
    // orientation makes the next output run the report again); true then.
    bool PrinterSetup(QWidget* parent = nullptr);

    // Page geometry in report pixels.
    QSizeF PaperSizePx() const;
    QRectF PrintAreaPx() const;   // inside the margins

private:
    friend class TQRBand;
    friend class TQREngine;
    friend class TQRCompositeReport;
    void ShowPreview(bool modal);
    // A run whose finished pages go to the spool.
    void PrepareInto(TQRPageSpool& spool);
    QPointer<TDataSet> FDataSet;
    QPointer<TQRCompositeReport> FComposite;
    int FPageBase = 0;   // pages of the composite before this report
    QList<TQRBand*> FBands;
    TQRPrinter* FPrinter = nullptr;
    TQRState FState = qrIdle;
    int FPageNumber = 0;
    int FRecordNumber = 0;
    int FSpooledPages = 0;   // pages of the last run that went to a spool
};

// Several reports run one after the other into one set of pages (page
// numbers and the page count run over the whole set).
class TQRCompositeReport : public QObject {
    Q_OBJECT
public:
    explicit TQRCompositeReport(QObject* owner = nullptr);
    ~TQRCompositeReport() override;

    QString ReportTitle;
    TQRPrinterSettings PrinterSettings;
    // Called at the start of each run to fill Reports.
    TQRReportNotifyEvent OnAddReports;   // sender: nullptr
    QList<QPointer<TQuickRep>> Reports;

    void Prepare();
    int PageCount() const;
    TQRPrinter* Printer() const { return FPrinter; }
    void Preview();
    void PreviewModal();
    // A new run straight to the output (no pages kept), as for a report.
    void Print();
    bool ExportToPDF(const QString& fileName);
    // The prepared pages into a PDF file (no new run).
    bool SavePreparedToPDF(const QString& fileName) const;

private:
    void Run(TQRPageSpool* spool);
    TQRPrinter* FPrinter = nullptr;
    int FSpooledPages = 0;
};
