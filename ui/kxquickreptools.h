#pragma once
// The suite's toolkit around the report engine: fitting text into labels,
// binding DB texts to data sets, ruled tables of shapes, a counter data set
// that runs a band N times, keeping text properties, the copies prompt,
// printers and bins, keeping printer settings, exports (PDF also into
// memory, spreadsheet, rich text, plain text, page images), the page
// stream with its checksum string and the PDF patch.
//
// The "metafile" pages of this toolkit are the engine's page images
// (TQRPageImage::SaveToBytes): each page a self-contained image the engine
// writes and reads back.

#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDataSet;
class TField;
class TKXClientDataSet;
class TQRPreview;

using TKXQRControlArray = QList<TQRPrintable*>;
using TKXQRShapeArray = QList<TQRShape*>;

// What StorePrinterSettings keeps.
struct TKXQRPrinterSettingsRecord {
    TQRPrinterSettings* Settings = nullptr;
    int CustomBinCode = 0;
    bool UseCustomBinCode = false;
    QString CustomBinSource;
    int PrinterIndex = -1;
    bool Duplex = false;
    int ExtendedDuplex = 0;
    bool HasSystemPrinterIndex = false;   // empty unless asked for
    int SystemPrinterIndex = -1;
};

namespace kxquickreptools {

bool FitQRLabelFontSize(TQRPrintable* label, int minFontSize, const QString& text = QString());
void PreviewReportModal(TQuickRep* report);
// Kinds "WMF" (page images, one file per page: name stem + "001" ... +
// ".wmf"), "RTF", "TXT"; raises "Érvénytelen szűrő!" for others.
void ExportReportToFile(TQuickRep* report, const QString& filterKind, const QString& fileName,
                        int& pageCount, bool freePrinter);
bool PeldanyszamBekerese(int& copies, int minimum, int maximum);
// The RTL's input box (form TInputQueryForm, its line edit "Edit"): true
// after "OK", Value the text typed.
bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value);
void AssignDataSetToQRDBTexts(QObject* component, TDataSet* dataSet, int tagFilter = 0,
                              QObject* parentFilter = nullptr, const QString& nameMask = QString());
void AssignDataSetToQRDBTextList(const QList<QObject*>& objects, TDataSet* dataSet);
TField* GetQRDBTextField(TQRDBText* text);
QString GetQRDBTextValue(TQRDBText* text);
TKXQRControlArray QRControlArray(const QList<QObject*>& objects);
double LayoutShapeRow(const TKXQRShapeArray& shapes, const TKXQRControlArray& controls, bool centerHorz,
                      double left, double top, double height, bool centerVert, double horzInset,
                      double vertInset);
TKXClientDataSet* CreateCounterDataSet(TQuickRep* report, int n);
// The spreadsheet export writes XLSX (the file name as given).
bool ExportReportToXLS(TQuickRep* report, const QString& fileName);
// The PDF (its date and identifier always pinned, whatever the switch).
void ExportReportToPDFStream(TQuickRep* report, QByteArray& stream, bool suppressDateTime);
void SetQRObjectsColor(const QColor& color, const QColor& fontColor, const QList<QObject*>& objects);
void PreviewPageStep(bool upwards, TQRPreview* preview, int step);

// Printers: indexes of qrprinters::PrinterNames(). The current printer is
// the program's chosen one (the default printer until set).
int CurrentPrinterIndex();
void SetCurrentPrinterIndex(int index);
// Items "bin number.) name"; bins gets the bin numbers in the same order.
bool GetPrinterBins(QStringList& strings, QList<int>* bins = nullptr);
bool GetPrinterBinsOf(int printerIndex, QStringList& strings, QList<int>* bins = nullptr);
int ValidPrinterIndex(int printerIndex);
void GetPrinterName(int index, QString& name);
int FindPrinterIndex(const QString& name);
// The same over a given printer list.
int FindPrinterIndex(const QString& name, const QStringList& names);
void StorePrinterSettings(TKXQRPrinterSettingsRecord& record, TQRPrinterSettings* settings,
                          bool withPrinterIndex);
void RestorePrinterSettings(const TKXQRPrinterSettingsRecord& record);

void DepersonalizePDF(const QByteArray& source, QByteArray& target);

}  // namespace kxquickreptools

class TKXQRWMFExporterTool : public QObject {
    Q_OBJECT
public:
    explicit TKXQRWMFExporterTool(QObject* owner = nullptr);
    ~TKXQRWMFExporterTool() override;

    TQuickRep* Report() const { return FReport; }
    void SetReport(TQuickRep* report) { FReport = report; }
    QString BaseFolder() const { return FBaseFolder; }
    void SetBaseFolder(const QString& folder) { FBaseFolder = folder; }
    QString BaseFileName() const { return FBaseFileName; }
    void SetBaseFileName(const QString& name) { FBaseFileName = name; }
    bool CRCCalcMethodWithBitmapScanning() const { return FCRCCalcMethodWithBitmapScanning; }
    void SetCRCCalcMethodWithBitmapScanning(bool value);
    bool CRCCalcMethodWithTextScanning() const { return FCRCCalcMethodWithTextScanning; }
    void SetCRCCalcMethodWithTextScanning(bool value);

    void GenRandomFileName();
    void ExportIt();
    const QByteArray& ResultAsStream() const { return FResultStream; }
    QString ResultCRC() const { return FResultCRC; }
    void SaveStreamToField(TDataSet* dataSet, const QString& fieldName);
    // One page image per page of a page stream (pages of size 0 skipped).
    static void ExtractToMetaFiles(const QByteArray& stream, std::vector<TQRPageImage>& list);
    void Clear();

    // The 24-digit checksum string of a byte stream.
    static QString CalcStreamCRC(const QByteArray& stream);

private:
    QPointer<TQuickRep> FReport;
    QString FBaseFolder;
    QString FBaseFileName;
    QByteArray FResultStream;
    QString FResultCRC;
    bool FCRCCalcMethodWithBitmapScanning = false;
    bool FCRCCalcMethodWithTextScanning = false;
};

class TKXQRShapeTableGeneratorCol : public QObject {
    Q_OBJECT
public:
    explicit TKXQRShapeTableGeneratorCol(QObject* owner);
    ~TKXQRShapeTableGeneratorCol() override;
    TQRShape* Shape() const { return FShape; }
    TQRPrintable* Control() const { return FControl; }
    int ColWidth = 0;
    QRectF Rect;
    TQRLabel* CreateLabel(const QString& caption, Qt::Alignment alignment);
    TQRDBText* CreateDBText(TDataSet* dataSet, const QString& fieldName, Qt::Alignment alignment);

private:
    QPointer<TQRShape> FShape;
    QPointer<TQRPrintable> FControl;
};

class TKXQRShapeTableGenerator : public QObject {
    Q_OBJECT
public:
    explicit TKXQRShapeTableGenerator(QObject* owner = nullptr);
    ~TKXQRShapeTableGenerator() override;
    double X = 0, Y = 0, RowHeight = 20;
    TQRBand* ParentBand = nullptr;
    TKXQRShapeTableGeneratorCol* AddCol();
    void AddHeaderColumns(const QStringList& captions, const QList<int>& widths);
    void AlignColumns();
    int ColCount() const { return int(FCols.size()); }
    TKXQRShapeTableGeneratorCol* GetCols(int index) const { return FCols.at(index); }

private:
    QList<TKXQRShapeTableGeneratorCol*> FCols;
};

class TQRTextPropsContainer {
public:
    explicit TQRTextPropsContainer(TQRPrintable* label);
    QPointer<TQRPrintable> QRLabel;
    int FFontSize = 0;
    int FHeight = 0;
    int FTop = 0;
    void StoreProps();
    void RestoreProps();
};

class TQRTextPropsContList {
public:
    void ItemToList(TQRPrintable* object);
    void ItemsToList(const QList<TQRPrintable*>& objects);
    TQRTextPropsContainer* GetItem(TQRPrintable* object) const;
    void RestorePropsOnItem(TQRPrintable* object);
    void RestorePropsOnItems();
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TQRTextPropsContainer>> FItems;
};
