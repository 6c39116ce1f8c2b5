/*
 * Report helpers: they fit and lay out labels, export prepared pages, choose printers, and save or
 * build groups of report controls. The exports call Prepare and then read the pages from the
 * report's printer. TKXQRWMFExporterTool goes through ExportReportToFile, reads the files back,
 * packs them into one stream and computes a checksum. The chosen printer is one file-wide index,
 * which the printer functions check against the current printer list and GetPrinterBinsOf swaps
 * for the length of a call. The table generator collects columns first and positions them in
 * AlignColumns.
 */
#include "ui/kxquickreptools.h"

#include "base/kxmswintools.h"
#include "base/kxtextfiles.h"
#include "framework/kxcdstools.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The RTL's input box: a caption, a prompt and one line of text.
class TInputQueryForm : public TForm {
    Q_OBJECT
public:
    TInputQueryForm(const QString& caption, const QString& prompt, const QString& value)
    {
        SetCaption(caption);
        auto* label = new QLabel(prompt, this);
        Edit = new QLineEdit(value, this);
        Edit->setObjectName(QStringLiteral("Edit"));
        auto* ok = new TButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("btnOk"));
        ok->SetModalResult(mrOk);
        ok->setDefault(true);
        auto* cancel = new TButton(QStringLiteral("Mégsem"), this);
        cancel->setObjectName(QStringLiteral("btnCancel"));
        cancel->SetModalResult(mrCancel);
        cancel->SetCancel(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* lay = new QVBoxLayout(this);
        lay->addWidget(label);
        lay->addWidget(Edit);
        lay->addLayout(buttons);
    }
    // Owned by the form as its Qt parent. The callers read it after ShowModal returns, while the
    // form is still alive on their stack.
    QLineEdit* Edit;
};

int GCurrentPrinterIndex = -2;   // -2: not chosen, the default printer

}  // namespace

namespace kxquickreptools {

// Goes down from the label's rounded font size one point at a time and keeps the first size whose
// text fits the width. From 12 with a minimum of 9 it tries 12, 11, 10 and 9. If none fits, or the
// start is already below the minimum, the label stays as it was and the result is false.
bool FitQRLabelFontSize(TQRPrintable* label, int minFontSize, const QString& text)
{
    auto* custom = qobject_cast<TQRCustomLabel*>(label);
    auto* db = qobject_cast<TQRDBText*>(label);
    // Only these two kinds have a text that can be measured here; the static_cast to TQRLabel
    // below relies on this test.
    if (!custom || (!qobject_cast<TQRLabel*>(label) && !db))
        throw Exception(QStringLiteral("Érvénytelen QR objektum!"));
    // An automatic width follows the text, so it would be no limit to fit into.
    if (custom->AutoSize)
        throw Exception(QStringLiteral("Az objektum horizontális mérete automatikus!"));
    QString measured = text;
    if (measured.isEmpty())
        measured = db ? GetQRDBTextValue(db) : static_cast<TQRLabel*>(label)->Caption;
    // A temporary auto-sized label with the same parent, bounds and text.
    TQRLabel probe(nullptr);
    probe.SetBounds(label->Left, label->Top, label->Width, label->Height);
    probe.AutoSize = true;
    probe.Caption = measured;
    for (int size = qRound(label->Font.PointSize); size >= minFontSize; --size) {
        // The whole font is copied before its size is changed, so the probe measures with the
        // label's own face and style.
        probe.Font = label->Font;
        probe.Font.PointSize = size;
        if (probe.AutoSizeWidth(measured) <= label->Width) {
            label->Font.PointSize = size;
            return true;
        }
    }
    return false;
}

void PreviewReportModal(TQuickRep* report)
{
    if (report)
        report->PreviewModal();
}

void ExportReportToFile(TQuickRep* report, const QString& filterKind, const QString& fileName,
                        int& pageCount, bool freePrinter)
{
    const QString kind = filterKind.toUpper();
    if (kind != QLatin1String("WMF") && kind != QLatin1String("RTF") && kind != QLatin1String("TXT"))
        throw Exception(QStringLiteral("Érvénytelen szűrő!"));
    // The extension becomes the upper-case kind: "list.txt" with kind "txt" is written as
    // "list.TXT". Code that reads the file back must use that name where the file system tells
    // cases apart.
    const QString file = ChangeFileExt(fileName, QLatin1Char('.') + kind);
    report->Prepare();
    TQRPrinter* printer = report->Printer();
    // A reference into the printer, so it has to be used up before the pages are cleared at the
    // end.
    const TQRPreparedPages& pages = printer->Pages();
    bool ok = true;
    if (kind == QLatin1String("RTF")) {
        ok = qrexport::ExportToRTF(pages, file);
    } else if (kind == QLatin1String("TXT")) {
        // The plain-text file is in the system ANSI code page.
        QFile f(file);
        ok = f.open(QIODevice::WriteOnly) && f.write(codepage::EncodeAnsi(qrexport::PlainText(pages))) >= 0;
    } else {
        const QString stem = ChangeFileExt(file, QString());
        // One file per page, numbered from 1 with three digits: "out.wmf" with two pages gives
        // "out001.wmf" and "out002.wmf". The loop stops at the first page that can't be written.
        // ExportIt builds the same names to read the files back.
        for (int i = 0; i < pages.Count() && ok; ++i) {
            QFile f(stem + Format(QStringLiteral("%3.3d"), {i + 1}) + QStringLiteral(".wmf"));
            ok = f.open(QIODevice::WriteOnly) && f.write(pages.Page(i).SaveToBytes()) >= 0;
        }
    }
    // After a failure pageCount is not set and the printer keeps its pages; page files already
    // written stay on disk.
    if (!ok)
        throw EInOutError(QStringLiteral("A fájl nem írható: %1").arg(file));
    pageCount = printer->PageCount();
    if (freePrinter)
        printer->Pages().Clear();
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    TInputQueryForm form(caption, prompt, value);
    // On cancel the caller's value is left untouched.
    if (form.ShowModal() != mrOk)
        return false;
    value = form.Edit->text();
    return true;
}

// The proposed number is clamped into the range first: with 1 to 99, a copies value of 0 is
// offered as 1 and 150 as 99. The minimum is applied last, so it wins if the limits cross.
bool PeldanyszamBekerese(int& copies, int minimum, int maximum)
{
    int proposed = copies;
    if (proposed > maximum)
        proposed = maximum;
    if (proposed < minimum)
        proposed = minimum;
    TInputQueryForm form(QStringLiteral("Nyomtatandó példányok megadása"), QStringLiteral("Példányszám"),
                         QString::number(proposed));
    if (form.ShowModal() != mrOk)
        return false;
    const int n = StrToInt(form.Edit->text().trimmed());
    // A number outside the range ends in Abort, not in the false of a cancelled box, so callers
    // can tell the two apart. copies is written only after this test.
    if (n < minimum || n > maximum)
        Abort();
    copies = n;
    return true;
}

// The filters add up, and each is off at its neutral value: tag 0, a null parent or an empty mask.
// A text has to pass those that are on to get the data set.
void AssignDataSetToQRDBTexts(QObject* component, TDataSet* dataSet, int tagFilter, QObject* parentFilter,
                              const QString& nameMask)
{
    if (!component)
        return;
    // The texts among the owner's components; a component without an owner,
    // or owned by the application, stands for itself.
    QObject* owner = component->parent();
    if (!owner || owner == QCoreApplication::instance())
        owner = component;
    // findChildren searches at every depth below the owner, not just among its direct children.
    for (TQRDBText* t : owner->findChildren<TQRDBText*>()) {
        if (tagFilter != 0 && t->Tag != tagFilter)
            continue;
        if (parentFilter && t->ParentBand() != parentFilter)
            continue;
        // The component's name is looked up within the mask, not the other way round; a position
        // of 0 or less means it isn't listed.
        if (!nameMask.isEmpty() && kxtextfiles::PosOutsideQuotesEx(nameMask, t->Name(), 1, QString(), false) <= 0)
            continue;
        t->SetDataSet(dataSet);
    }
}

void AssignDataSetToQRDBTextList(const QList<QObject*>& objects, TDataSet* dataSet)
{
    for (QObject* o : objects)
        if (auto* t = qobject_cast<TQRDBText*>(o))
            t->SetDataSet(dataSet);
}

TField* GetQRDBTextField(TQRDBText* text)
{
    if (!text || !text->DataSet())
        return nullptr;
    return text->DataSet()->FindField(text->DataField);
}

// Gives an empty string when the field can't be found or the data set is closed or has no records,
// so FitQRLabelFontSize can call it at any of these stages.
QString GetQRDBTextValue(TQRDBText* text)
{
    TField* f = GetQRDBTextField(text);
    // A field that was found proves that text and its data set are not null, which makes the later
    // parts of this condition valid.
    if (!f || !text->DataSet()->Active() || text->DataSet()->IsEmpty())
        return {};
    return f->AsString();
}

// Raises at the first entry of another type; a null entry fails the cast too. The result therefore
// has the same length and order as the input, which LayoutShapeRow needs to pair controls with
// shapes.
TKXQRControlArray QRControlArray(const QList<QObject*>& objects)
{
    TKXQRControlArray out;
    for (QObject* o : objects) {
        auto* c = qobject_cast<TQRPrintable*>(o);
        if (!c)
            throw Exception(QStringLiteral("Érvénytelen QR objektum!"));
        out.append(c);
    }
    return out;
}

// Sets the shapes side by side from left, each with its own width, and puts the matching control
// inside by the insets. With left 10 and widths 50 and 30 the shapes start at 10 and 60 and the
// result is 90, the right edge of the row. A horizontal inset of 2 puts the first control at 12
// with width 46.
double LayoutShapeRow(const TKXQRShapeArray& shapes, const TKXQRControlArray& controls, bool centerHorz,
                      double left, double top, double height, bool centerVert, double horzInset,
                      double vertInset)
{
    if (shapes.size() != controls.size())
        throw Exception(QStringLiteral("A Shape és Control tömb mérete nem egyezik!"));
    double x = left;
    for (int i = 0; i < shapes.size(); ++i) {
        TQRShape* s = shapes.at(i);
        // A null shape takes up no width, and the control paired with it is not moved.
        if (!s)
            continue;
        s->Left = x;
        s->Top = top;
        s->Height = height;
        x += s->Width;
        TQRPrintable* c = controls.at(i);
        if (!c)
            continue;
        // Automatic sizing is turned off before the bounds are set, so the text can't override the
        // cell's size.
        if (auto* label = qobject_cast<TQRCustomLabel*>(c))
            label->AutoSize = false;
        if (c->HasText()) {
            if (centerHorz)
                c->Alignment = Qt::AlignHCenter;
            if (centerVert)
                c->VerticalAlignment = Qt::AlignVCenter;
        }
        c->SetBounds(s->Left + horzInset, s->Top + vertInset, s->Width - 2 * horzInset, s->Height - 2 * vertInset);
    }
    return x;
}

// Builds a data set of n records whose KOD runs from 1 to n and makes it the report's data set, so
// the report can be driven by a plain count. With n of 0 or less it has no records. With a null
// report it is created without an owner and not attached.
TKXClientDataSet* CreateCounterDataSet(TQuickRep* report, int n)
{
    auto* ds = new TKXClientDataSet(report);
    ds->FieldDefs().Add(QStringLiteral("KOD"), ftInteger);
    ds->CreateDataSet();
    for (int i = 1; i <= n; ++i) {
        ds->Append();
        ds->FieldByName(QStringLiteral("KOD"))->SetAsInteger(i);
        ds->Post();
    }
    // Appending leaves the cursor on the last record; this takes it back to the first.
    ds->First();
    if (report)
        report->SetDataSet(ds);
    return ds;
}

bool ExportReportToXLS(TQuickRep* report, const QString& fileName)
{
    report->Prepare();
    // The component's name stands in when the report has no title.
    return qrexport::ExportToXLSX(report->Printer()->Pages(), fileName,
                                  report->ReportTitle.isEmpty() ? report->Name() : report->ReportTitle);
}

void ExportReportToPDFStream(TQuickRep* report, QByteArray& stream, bool)
{
    stream.clear();
    report->Prepare();
    qrexport::TPdfOptions o;
    o.Title = report->ReportTitle;
    stream = qrexport::PdfBytes(report->Printer()->Pages(), o);
}

// Printable controls get both colours, bands just the background; objects of other types are
// passed over.
void SetQRObjectsColor(const QColor& color, const QColor& fontColor, const QList<QObject*>& objects)
{
    for (QObject* o : objects) {
        if (auto* c = qobject_cast<TQRPrintable*>(o)) {
            c->Color = color;
            c->Font.Color = fontColor;
        } else if (auto* b = qobject_cast<TQRBand*>(o)) {
            b->Color = color;
        }
    }
}

// Scrolls within the page and turns the page only at its edge. Forward opens the next page at its
// top, backward opens the previous one at its bottom, so the reading runs on without a gap. At the
// first or last page the call does nothing further.
void PreviewPageStep(bool upwards, TQRPreview* preview, int step)
{
    if (!preview || !preview->QRPrinter() || preview->QRPrinter()->PageCount() == 0)
        return;
    QScrollBar* bar = preview->verticalScrollBar();
    const int maxPos = bar->maximum();   // the vertical range less the client height
    const int pages = preview->QRPrinter()->PageCount();
    if (upwards) {
        if (bar->value() < 1) {
            if (preview->PageNumber() > 1) {
                preview->SetPageNumber(preview->PageNumber() - 1);
                // The maximum is read again here because the page just opened may have another
                // scroll range than maxPos.
                bar->setValue(bar->maximum());
            }
        } else {
            bar->setValue(bar->value() - step);
        }
    } else {
        // A maximum below 1 means the whole page is in view, so there is nothing to scroll and a
        // step turns the page.
        if (maxPos < 1 || bar->value() >= maxPos) {
            if (preview->PageNumber() < pages) {
                preview->SetPageNumber(preview->PageNumber() + 1);
                bar->setValue(0);
            }
        } else {
            // Qt keeps the value within the range: at 250 of 300 a step of 100 stops at 300, and
            // the next call turns the page.
            bar->setValue(bar->value() + step);
        }
    }
}

int CurrentPrinterIndex()
{
    const int count = qrprinters::PrinterCount();
    if (count == 0)
        return -1;
    // The stored index is checked at each use, since the printer list can get shorter after the
    // choice. A negative or too large one yields the default printer.
    if (GCurrentPrinterIndex < 0 || GCurrentPrinterIndex >= count)
        return qrprinters::DefaultPrinterIndex();
    return GCurrentPrinterIndex;
}

void SetCurrentPrinterIndex(int index)
{
    GCurrentPrinterIndex = index;
}

bool GetPrinterBins(QStringList& strings, QList<int>* bins)
{
    strings.clear();
    if (bins)
        bins->clear();
    QString name;
    // -1 resolves to the currently chosen printer; GetPrinterBinsOf depends on this.
    GetPrinterName(-1, name);
    const auto list = qrprinters::PrinterBins(name);
    // Only the first 50 entries are looked at, and those with blank names count towards the 50.
    // strings and bins are filled together, so equal positions belong to the same bin.
    for (int i = 0; i < list.size() && i < 50; ++i) {
        const QString binName = list.at(i).second.trimmed();
        if (binName.isEmpty())
            continue;
        // The text starts with the bin's number: number 4 named "Upper" becomes "4.) Upper".
        strings.append(QString::number(list.at(i).first) + QStringLiteral(".) ") + list.at(i).second);
        if (bins)
            bins->append(list.at(i).first);
    }
    return !strings.isEmpty();
}

// GetPrinterBins takes its printer from the file-wide index, so that is swapped for the call and
// put back afterwards. An index outside the list gives the bins of the default printer.
bool GetPrinterBinsOf(int printerIndex, QStringList& strings, QList<int>* bins)
{
    const int saved = GCurrentPrinterIndex;
    GCurrentPrinterIndex = printerIndex;
    const bool any = GetPrinterBins(strings, bins);
    GCurrentPrinterIndex = saved;
    return any;
}

// With three printers, -1 gives the current one, 2 stays 2, and 7 falls back to 0, the first in
// the list rather than the default. Without printers the result is -1.
int ValidPrinterIndex(int printerIndex)
{
    const int count = qrprinters::PrinterCount();
    if (count == 0)
        return -1;
    if (printerIndex < 0)
        return CurrentPrinterIndex();
    if (printerIndex < count)
        return printerIndex;
    return 0;
}

void GetPrinterName(int index, QString& name)
{
    name.clear();
    // Only negative indexes are resolved. One past the end is kept as it is and gives an empty
    // name.
    const int i = index < 0 ? ValidPrinterIndex(index) : index;
    const QStringList names = qrprinters::PrinterNames();
    if (i >= 0 && i < names.size())
        name = names.at(i);
}

int FindPrinterIndex(const QString& name)
{
    return FindPrinterIndex(name, qrprinters::PrinterNames());
}

// Names are compared trimmed and without regard to case, and the first match wins. A blank or
// unknown name gives -1, which ValidPrinterIndex would take as the current printer, so callers
// should test for it first.
int FindPrinterIndex(const QString& name, const QStringList& names)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void StorePrinterSettings(TKXQRPrinterSettingsRecord& record, TQRPrinterSettings* settings, bool withPrinterIndex)
{
    // Starts from a fresh record, so nothing from an earlier use remains when settings is null or
    // the printer index isn't wanted.
    record = TKXQRPrinterSettingsRecord();
    // The record holds just the pointer, so the settings object must still exist when
    // RestorePrinterSettings writes to it.
    record.Settings = settings;
    if (settings) {
        record.CustomBinCode = settings->CustomBinCode;
        record.UseCustomBinCode = settings->UseCustomBinCode;
        record.CustomBinSource = settings->CustomBinSource;
        record.PrinterIndex = settings->PrinterIndex;
        record.Duplex = settings->Duplex;
        record.ExtendedDuplex = settings->ExtendedDuplex;
    }
    if (withPrinterIndex) {
        record.HasSystemPrinterIndex = true;
        // The resolved index is stored. If no printer had been chosen, restoring makes the default
        // printer of this moment an explicit choice.
        record.SystemPrinterIndex = CurrentPrinterIndex();
    }
}

void RestorePrinterSettings(const TKXQRPrinterSettingsRecord& record)
{
    if (TQRPrinterSettings* s = record.Settings) {
        s->CustomBinCode = record.CustomBinCode;
        s->UseCustomBinCode = record.UseCustomBinCode;
        s->CustomBinSource = record.CustomBinSource;
        s->PrinterIndex = record.PrinterIndex;
        s->Duplex = record.Duplex;
        s->ExtendedDuplex = record.ExtendedDuplex;
    }
    // Printing runs to its end before control comes back here, so the
    // system printer is never busy at this point.
    if (record.HasSystemPrinterIndex)
        SetCurrentPrinterIndex(record.SystemPrinterIndex);
}

// Gives exactly one byte per UTF-16 unit, with a space for those above 255, so PatchBetween can
// compare lengths in bytes.
static QByteArray Latin(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s)
        out += c.unicode() > 255 ? ' ' : char(c.unicode());
    return out;
}

// Overwrites the first value found between the two tags, and only when the new one is equally
// long. A PDF's cross-reference table holds byte offsets, which a change of length would shift.
static void PatchBetween(QByteArray& pdf, const QString& startTag, const QString& endTag, const QString& value)
{
    const QByteArray a = Latin(startTag), b = Latin(endTag), v = Latin(value);
    const qsizetype start = pdf.indexOf(a);
    if (start < 0)
        return;
    const qsizetype from = start + a.size();
    const qsizetype end = pdf.indexOf(b, from);
    if (end < 0 || end - from != v.size())
        return;
    pdf.replace(from, v.size(), v);
}

// Replaces metadata dates and identifiers by constants, so PDFs that differ only in these fields
// end up with the same bytes. A field that is absent or has another length keeps its value: the
// date constant has 25 characters, so a stamp ending in "Z" with 20 is left alone.
void DepersonalizePDF(const QByteArray& source, QByteArray& target)
{
    target.clear();
    if (source.isEmpty())
        return;
    QByteArray pdf = source;
    const QString date = QStringLiteral("2001-01-01T01:01:01+01:00");
    PatchBetween(pdf, QStringLiteral("<xmp:ModifyDate>"), QStringLiteral("</xmp:ModifyDate>"), date);
    PatchBetween(pdf, QStringLiteral("<xmp:MetadataDate>"), QStringLiteral("</xmp:MetadataDate>"), date);
    PatchBetween(pdf, QStringLiteral("<xmpMM:DocumentID>"), QStringLiteral("</xmpMM:DocumentID>"),
                 QStringLiteral("uuid:f000celf-1111-4444-8888-999999999999"));
    PatchBetween(pdf, QStringLiteral("<xmpMM:InstanceID>"), QStringLiteral("</xmpMM:InstanceID>"),
                 QStringLiteral("uuid:70ecc000-aaaa-4444-9999-111111111111"));
    const QByteArray creator = "/Creator(QuickReports)/ModDate(D:";
    const qsizetype at = pdf.indexOf(creator);
    // The 17 bytes are 14 digits of date and time and a 3-character zone offset. The length test
    // keeps the replacement from running past the end and making the file longer.
    if (at >= 0 && at + creator.size() + 17 <= pdf.size())
        pdf.replace(at + creator.size(), 17, "20010101010101+01");
    target = pdf;
}

}  // namespace kxquickreptools

// ------------------------------------------------------------ page exporter

TKXQRWMFExporterTool::TKXQRWMFExporterTool(QObject* owner)
    : QObject(owner), FBaseFolder(kxmswintools::GetTempDirectory()), FBaseFileName(QStringLiteral("test.wmf"))
{
}

TKXQRWMFExporterTool::~TKXQRWMFExporterTool()
{
    Clear();
}

// The two scanning methods exclude each other, so turning one on turns the other off. With both
// off, ExportIt takes the checksum of the packed page stream.
void TKXQRWMFExporterTool::SetCRCCalcMethodWithBitmapScanning(bool value)
{
    FCRCCalcMethodWithBitmapScanning = value;
    if (value)
        FCRCCalcMethodWithTextScanning = false;
}

void TKXQRWMFExporterTool::SetCRCCalcMethodWithTextScanning(bool value)
{
    FCRCCalcMethodWithTextScanning = value;
    if (value)
        FCRCCalcMethodWithBitmapScanning = false;
}

void TKXQRWMFExporterTool::GenRandomFileName()
{
    const QString full = kxmswintools::GetRandomTempFileName(QStringLiteral("QREXPWMF"), QStringLiteral(".wmf"),
                                                             FBaseFolder);
    // Only the name after the last slash is kept; ExportIt puts the folder in front again.
    FBaseFileName = full.mid(full.lastIndexOf(QLatin1Char('/')) + 1);
}

void TKXQRWMFExporterTool::Clear()
{
    FResultStream.clear();
    FResultCRC.clear();
}

// Joins a byte sum, a byte XOR and a hash over the decoded characters into 24 upper-case hex
// digits (4, 4 and 16). The size is added to the first two. The single byte "A" (65) gives 66, 66
// and 65, that is "0042", "0042" and "0000000000000041"; an empty stream gives 24 zeros.
QString TKXQRWMFExporterTool::CalcStreamCRC(const QByteArray& stream)
{
    quint32 s = 0, x = 0, h = 0;
    for (char c : stream) {
        const quint8 b = quint8(c);
        s = (s + b) % 65535;
        x = (x ^ b) % 65535;
    }
    for (QChar ch : codepage::DecodeAnsi(stream))
        h = ((h << 2) | (h >> 30)) ^ ch.unicode();
    const quint32 n = quint32(stream.size());
    auto hex = [](quint64 v, int digits) {
        return QString::number(v, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    };
    return hex((s + n) % 65535, 4) + hex((x + n) % 65535, 4) + hex(h, 16);
}

void TKXQRWMFExporterTool::ExportIt()
{
    Clear();
    if (!FReport)
        return;
    QString folder = FBaseFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString path = ChangeFileExt(folder + FBaseFileName, QStringLiteral(".wmf"));
    const QString stem = ChangeFileExt(path, QString());

    QByteArray text;
    if (FCRCCalcMethodWithTextScanning) {
        int pages = 0;
        // The export names the file with ".TXT" (the file system tells the cases apart).
        const QString txt = stem + QStringLiteral(".TXT");
        // The pages are left in the printer here; the page export below is the call that frees
        // them.
        kxquickreptools::ExportReportToFile(FReport, QStringLiteral("TXT"), stem + QStringLiteral(".txt"), pages, false);
        QFile f(txt);
        if (f.open(QIODevice::ReadOnly))
            text = f.readAll();
        f.close();
        QFile::remove(txt);
    }
    int n = 0;
    kxquickreptools::ExportReportToFile(FReport, QStringLiteral("WMF"), path, n, true);
    QList<QByteArray> pages;
    for (int i = 1; i <= n; ++i) {
        const QString file = stem + Format(QStringLiteral("%3.3d"), {i}) + QStringLiteral(".wmf");
        QFile f(file);
        if (f.exists()) {
            kxmswintools::DeleteFileAtReboot(file);
            if (f.open(QIODevice::ReadOnly))
                pages.append(f.readAll());
            else
                pages.append(QByteArray());
            f.close();
            QFile::remove(file);
        } else {
            // A page without a file keeps its place as an empty entry, so the later pages don't
            // move up in the stream.
            pages.append(QByteArray());
        }
    }
    FResultStream = qrpagestream::Write(pages);
    if (FCRCCalcMethodWithBitmapScanning) {
        QString all;
        // Here the checksum follows the drawn pixels, not the bytes of the page files. Each page
        // is drawn and its BMP bytes are summed; the joined page sums are then summed again, so
        // the result has 24 digits for any number of pages. A page that can't be loaded or drawn
        // adds nothing.
        for (const QByteArray& bytes : pages) {
            TQRPageImage page;
            QString crc;
            if (page.LoadFromBytes(bytes)) {
                QByteArray bmp;
                QBuffer buf(&bmp);
                buf.open(QIODevice::WriteOnly);
                if (page.ToImage(QRPixelsPerInch).save(&buf, "BMP"))
                    crc = CalcStreamCRC(bmp);
            }
            all += crc;
        }
        FResultCRC = CalcStreamCRC(codepage::EncodeAnsi(all));
    } else if (FCRCCalcMethodWithTextScanning) {
        FResultCRC = CalcStreamCRC(text);
    } else {
        FResultCRC = CalcStreamCRC(FResultStream);
    }
}

// Writes what the last ExportIt left, which is empty if none has run. The record stays in edit
// state, so posting it is up to the caller.
void TKXQRWMFExporterTool::SaveStreamToField(TDataSet* dataSet, const QString& fieldName)
{
    if (!dataSet->Active())
        dataSet->Open();
    dataSet->Edit();
    dataSet->FieldByName(fieldName)->SetAsBytes(FResultStream);
}

// Empty and unreadable entries are left out, so the list can be shorter than the stream and a
// position in it need not match the page number.
void TKXQRWMFExporterTool::ExtractToMetaFiles(const QByteArray& stream, std::vector<TQRPageImage>& list)
{
    list.clear();
    for (const QByteArray& bytes : qrpagestream::Read(stream)) {
        if (bytes.isEmpty())
            continue;
        TQRPageImage page;
        if (page.LoadFromBytes(bytes))
            list.push_back(std::move(page));
    }
}

// ------------------------------------------------------------ shape tables

TKXQRShapeTableGeneratorCol::TKXQRShapeTableGeneratorCol(QObject* owner) : QObject(owner)
{
    FShape = new TQRShape(nullptr);
    // Makes the column the Qt parent, so the shape is deleted along with it.
    FShape->setParent(this);
    FShape->Shape = qrsRectangle;
}

TKXQRShapeTableGeneratorCol::~TKXQRShapeTableGeneratorCol() = default;

TQRLabel* TKXQRShapeTableGeneratorCol::CreateLabel(const QString& caption, Qt::Alignment alignment)
{
    // A column holds one control, so creating a label or a data text deletes the one before it.
    // Pointers to the earlier control must not be used afterwards.
    delete FControl.data();
    auto* l = new TQRLabel(nullptr);
    l->setParent(this);
    l->Caption = caption;
    l->Alignment = alignment;
    l->Transparent = true;
    l->AutoSize = false;
    // Uses the Rect known so far; AlignColumns applies the same inset of 1 again once the column
    // has its place.
    l->SetBounds(Rect.left() + 1, Rect.top() + 1, Rect.width() - 2, Rect.height() - 2);
    FControl = l;
    return l;
}

TQRDBText* TKXQRShapeTableGeneratorCol::CreateDBText(TDataSet* dataSet, const QString& fieldName,
                                                     Qt::Alignment alignment)
{
    delete FControl.data();
    auto* t = new TQRDBText(nullptr);
    t->setParent(this);
    t->SetDataSet(dataSet);
    t->DataField = fieldName;
    t->Alignment = alignment;
    t->Transparent = true;
    t->AutoSize = false;
    FControl = t;
    return t;
}

TKXQRShapeTableGenerator::TKXQRShapeTableGenerator(QObject* owner) : QObject(owner) {}

TKXQRShapeTableGenerator::~TKXQRShapeTableGenerator() = default;

TKXQRShapeTableGeneratorCol* TKXQRShapeTableGenerator::AddCol()
{
    auto* col = new TKXQRShapeTableGeneratorCol(this);
    FCols.append(col);
    return col;
}

void TKXQRShapeTableGenerator::AddHeaderColumns(const QStringList& captions, const QList<int>& widths)
{
    // Checked before any column is added, so a mismatch leaves the table as it was.
    if (captions.size() != widths.size())
        throw Exception(QStringLiteral("Az oszlop paraméterek száma eltér!"));
    for (int i = 0; i < captions.size(); ++i) {
        TKXQRShapeTableGeneratorCol* col = AddCol();
        col->ColWidth = widths.at(i);
        col->CreateLabel(captions.at(i), Qt::AlignHCenter);
    }
}

// Computes the positions from the current settings, so it has to run again after columns, widths,
// origin, row height or band change. With X 10 and widths 40 and 60 the columns start at 10 and
// 50, and the first control lies at 11 with width 38.
void TKXQRShapeTableGenerator::AlignColumns()
{
    double x = X;
    for (TKXQRShapeTableGeneratorCol* col : FCols) {
        col->Rect = QRectF(x, Y, col->ColWidth, RowHeight);
        if (TQRShape* s = col->Shape()) {
            s->SetParentBand(ParentBand);
            s->SetBounds(col->Rect.left(), col->Rect.top(), col->Rect.width(), col->Rect.height());
        }
        if (TQRPrintable* c = col->Control()) {
            c->SetParentBand(ParentBand);
            const QRectF inner = col->Rect.adjusted(1, 1, -1, -1);
            c->SetBounds(inner.left(), inner.top(), inner.width(), inner.height());
        }
        x += col->ColWidth;
    }
}

// ------------------------------------------------------------ text props

TQRTextPropsContainer::TQRTextPropsContainer(TQRPrintable* label) : QRLabel(label)
{
    StoreProps();
}

// The values are kept as whole numbers, so a height of 10.6 comes back as 11. Another call
// replaces the earlier snapshot.
void TQRTextPropsContainer::StoreProps()
{
    if (!QRLabel)
        return;
    FFontSize = qRound(QRLabel->Font.PointSize);
    FHeight = qRound(QRLabel->Height);
    FTop = qRound(QRLabel->Top);
}

void TQRTextPropsContainer::RestoreProps()
{
    if (!QRLabel)
        return;
    QRLabel->Font.PointSize = FFontSize;
    QRLabel->Height = FHeight;
    QRLabel->Top = FTop;
}

// The snapshot is taken at this moment, so add objects before changing them. An object added twice
// has two entries: RestorePropsOnItem uses the first, while RestorePropsOnItems runs through both
// and ends with the second.
void TQRTextPropsContList::ItemToList(TQRPrintable* object)
{
    if (object)
        FItems.push_back(std::make_unique<TQRTextPropsContainer>(object));
}

void TQRTextPropsContList::ItemsToList(const QList<TQRPrintable*>& objects)
{
    for (TQRPrintable* o : objects)
        ItemToList(o);
}

// Matches by name, not by pointer. For objects of the same name the first entry is found, and
// restoring through it changes the object stored there, not the one passed in.
TQRTextPropsContainer* TQRTextPropsContList::GetItem(TQRPrintable* object) const
{
    if (!object)
        return nullptr;
    for (const auto& item : FItems)
        if (item->QRLabel && item->QRLabel->Name() == object->Name())
            return item.get();
    return nullptr;
}

void TQRTextPropsContList::RestorePropsOnItem(TQRPrintable* object)
{
    if (TQRTextPropsContainer* c = GetItem(object))
        c->RestoreProps();
}

void TQRTextPropsContList::RestorePropsOnItems()
{
    for (const auto& item : FItems)
        item->RestoreProps();
}

#include "kxquickreptools.moc"
