/*
 * Collects a data set's records as lines of text, CSV, HTML or XML and writes them to a file. The
 * base class drives the run: ExportDataSet calls Open to pick the data set and fix the field list,
 * settles the file name, then calls the writing steps in order. The descendant appends to the
 * shared StringData in those steps, and its SaveToFile turns the lines into bytes. Close drops
 * this state, so settings belong before Open. The kxdstools functions wrap one configured run.
 */
#include "base/kxdsexporter.h"
#include "base/kxrovid.h"

#include "base/kxdstools.h"
#include "base/kxfilesystools.h"
#include "base/kxhtmltools.h"
#include "base/kxtextfiles.h"
#include "base/kxvcltools.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/dbgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/gui/guitools.h"
#include "platform/os/processes.h"

#include <memory>
#include <optional>

namespace {

using KxRovid::CR;
using KxRovid::CRLF;

// The result is compared with mrYes alone, so an answer other than Igen counts as a refusal.
bool AskYesNo(const QString& caption, const QString& text)
{
    return dialogs::MessageBox(caption, text, {{QStringLiteral("Igen"), mrYes}, {QStringLiteral("Nem"), mrNo}})
           == mrYes;
}

bool IsStringLikeField(const TField* f)
{
    switch (f->DataType()) {
    case ftString: case ftMemo: case ftFixedChar: case ftWideString:
        return true;
    default:
        return false;
    }
}

QString AlignmentWord(const TField* f)
{
    // Numbers are right-aligned, everything else left-aligned.
    return IsNumericType(f->DataType()) ? QStringLiteral("right") : QStringLiteral("left");
}

}  // namespace

// ---------------------------------------------------------------- TKXCustomDataSetExporter

TKXCustomDataSetExporter::TKXCustomDataSetExporter(QObject* AOwner)
    : QObject(AOwner),
      FExportSuccMessage(QStringLiteral("Az exportálás a \"%s\" fájlba sikeresen lezajlott!"))
{
}

TKXCustomDataSetExporter::~TKXCustomDataSetExporter() = default;

// The setters pass one non-null pointer here, so a new source replaces the old one: a data set set
// after a grid also drops the grid's columns and titles. The objects are not owned and must
// outlive the export.
void TKXCustomDataSetExporter::SetSource(TDataSet* DataSet, TDataSource* DataSource, TDBGrid* Grid)
{
    Close();
    FDataSet = DataSet;
    FDataSource = DataSource;
    FDbGrid = Grid;
}

void TKXCustomDataSetExporter::SetDataSet(TDataSet* Value)
{
    if (Value)
        SetSource(Value, nullptr, nullptr);
    else
        FDataSet = nullptr;
}

void TKXCustomDataSetExporter::SetDataSource(TDataSource* Value)
{
    if (Value)
        SetSource(nullptr, Value, nullptr);
    else
        FDataSource = nullptr;
}

void TKXCustomDataSetExporter::SetDbGrid(TDBGrid* Value)
{
    if (Value)
        SetSource(nullptr, nullptr, Value);
    else
        FDbGrid = nullptr;
}

// Close runs first because the field lists and lines were built with the old settings; the next
// Open builds them anew. Read StringData before changing a property, since Close empties it.
void TKXCustomDataSetExporter::SetExportToFile(bool Value) { Close(); FExportToFile = Value; }
void TKXCustomDataSetExporter::SetFileName(const QString& Value) { Close(); FFileName = Value; }
void TKXCustomDataSetExporter::SetOnlyTheseFields(const QString& Value) { Close(); FOnlyTheseFields = Value; }
void TKXCustomDataSetExporter::SetOnlyVisibleFields(bool Value) { Close(); FOnlyVisibleFields = Value; }
void TKXCustomDataSetExporter::SetStartingPos(int Value) { Close(); FStartingPos = Value; }
void TKXCustomDataSetExporter::SetHowManyRecords(int Value) { Close(); FHowManyRecords = Value; }
void TKXCustomDataSetExporter::SetFieldsAsTextify(bool Value) { Close(); FFieldsAsTextify = Value; }
void TKXCustomDataSetExporter::SetUseDialog(bool Value) { Close(); FUseDialog = Value; }
void TKXCustomDataSetExporter::SetShowFileNameInDialog(bool Value) { Close(); FShowFileNameInDialog = Value; }
void TKXCustomDataSetExporter::SetOpenExportedFile(bool Value) { Close(); FOpenExportedFile = Value; }
void TKXCustomDataSetExporter::SetExportSuccMessage(const QString& Value) { Close(); FExportSuccMessage = Value; }

void TKXCustomDataSetExporter::SetExportTags(TKXDataSetExporterTags Value)
{
    Close();
    // FNeededTags holds all five parts, so passing just dset_Data gives 0x04 | 0x1F = 0x1F and no
    // part is left out.
    FExportTags = Value | FNeededTags;
}

TDataSet* TKXCustomDataSetExporter::SelectDataSet() const
{
    if (FDataSet)
        return FDataSet;
    // A data source without a data set does not end the search; it falls through to the grid.
    if (FDataSource && FDataSource->DataSet())
        return FDataSource->DataSet();
    if (FDbGrid && FDbGrid->DataSource() && FDbGrid->DataSource()->DataSet())
        return FDbGrid->DataSource()->DataSet();
    throw Exception(QStringLiteral("Nincs exportálható adathalmaz megadva!"));
}

void TKXCustomDataSetExporter::Open()
{
    if (FActive)
        return;
    FStringData.clear();
    FStream.clear();
    FExpDataSet = SelectDataSet();
    if (!FExpDataSet->Active())
        FExpDataSet->Open();
    // The data set is opened before this because a closed one may have no fields yet. FActive is
    // set last, so an exception on the way leaves the exporter inactive and the next Open starts
    // over.
    PrepareFields();
    FActive = true;
}

// Forgets the export state but not the settings or the file name. A data set that Open had to open
// stays open.
void TKXCustomDataSetExporter::Close()
{
    FExpDataSet = nullptr;
    FFieldNames.clear();
    FFieldCaptions.clear();
    FStringData.clear();
    FStream.clear();
    FActive = false;
}

// Fields come in the data set's order, not the list's: with "b;a" over visible fields A, B and C
// the result is A, B. Both filters must pass, so a listed field is still left out when it is
// hidden and FOnlyVisibleFields is set.
void TKXCustomDataSetExporter::CollectFieldNames()
{
    QStringList only;
    kxtextfiles::SplitToList(FOnlyTheseFields, QStringLiteral(";"), only);
    for (TField* f : FExpDataSet->Fields()) {
        if (FOnlyVisibleFields && !f->Visible())
            continue;
        if (!FOnlyTheseFields.isEmpty() && !only.contains(f->FieldName(), Qt::CaseInsensitive))
            continue;
        FFieldNames.append(f->FieldName());
    }
}

// Builds FFieldNames and FFieldCaptions in parallel. WriteRecord reads both with one index, so an
// override must keep them the same length and order.
void TKXCustomDataSetExporter::PrepareFields()
{
    FFieldNames.clear();
    FFieldCaptions.clear();
    // With a grid the column order decides the field order, and FOnlyTheseFields and
    // FOnlyVisibleFields are not consulted. A column is skipped when its field is not found or
    // when the field or the column is hidden.
    if (FDbGrid) {
        const TDBGridColumns& columns = FDbGrid->Columns();
        for (int i = 0; i < columns.Count(); ++i) {
            const TField* f = FExpDataSet->FindField(columns[i]->FieldName());
            if (f && f->Visible() && columns[i]->Visible())
                FFieldNames.append(f->FieldName());
        }
    } else {
        CollectFieldNames();
    }
    for (const QString& name : std::as_const(FFieldNames)) {
        const int col = FDbGrid ? kxdstools::GridColumnIndexByField(FDbGrid, name, false) : -1;
        FFieldCaptions.append(col >= 0 ? FDbGrid->Columns()[col]->TitleCaption()
                                       : FExpDataSet->FieldByName(name)->DisplayLabel());
    }
}

// Positions the data set, then calls WriteRecord until the end or the requested count. With
// FStartingPos = 3 and FHowManyRecords = 2, First and MoveBy(2) lead to the third record, and
// records 3 and 4 are written.
void TKXCustomDataSetExporter::WriteData()
{
    TDataSet* ds = FExpDataSet;
    // Puts the data set back on its record at the end.
    TKXDataSetProcessor processor(ds, false, -1);
    FStream.clear();
    if (!ExportToFile())
        FStringData.reserve(FStringData.size()
                            + (FHowManyRecords > 0 ? FHowManyRecords : ds->RecordCount()) + 4);
    if (FStartingPos > 0) {
        ds->First();
        if (FStartingPos > 1)
            ds->MoveBy(FStartingPos - 1);
    }
    // Zero needs its own exit: the limit in the loop applies to positive counts, so 0 would run to
    // the end like a negative value.
    if (FHowManyRecords == 0)
        return;
    int count = 0;
    while (!ds->Eof()) {
        WriteRecord();
        // For a single record the cursor is not moved; count becomes 1 and the check below ends
        // the loop.
        if (FHowManyRecords != 1)
            ds->Next();
        ++count;
        if (FHowManyRecords > 0 && count >= FHowManyRecords)
            break;
    }
}

// Everything the user can refuse is settled before the first part is written, so a false result
// means that this call added no lines and saved no file.
bool TKXCustomDataSetExporter::ExportDataSet()
{
    std::optional<TWaitCursor> wait;
    wait.emplace();
    Open();
    if (ExportToFile()) {
        const QString ext = GetFileExtension();
        // The dialog also appears without FUseDialog when there is no name to write to. The wait
        // object is destroyed first and created again for the writing.
        if (FFileName.isEmpty() || FUseDialog) {
            wait.reset();
            TSaveDialog dlg;
            dlg.FileName = QStringLiteral("export") + ext;
            dlg.Filter = Format(QStringLiteral("Export (*%s)|*%s"), {ext, ext});
            dlg.DefaultExt = ext;
            if (!dlg.Execute())
                return false;
            FFileName = dlg.FileName;
        }
        // Without FUseDialog neither the question nor the deletion takes place.
        if (FileExists(FFileName) && FUseDialog) {
            wait.reset();
            if (!AskYesNo(QStringLiteral("Felülírás"),
                          QStringLiteral("Az export fájl már létezik. Biztos, hogy felülírja?")))
                return false;
            kxfilesystools::DeleteFileIfExists(FFileName, QStringLiteral("export fájl"));
        }
    }
    if (!wait)
        wait.emplace();
    // Each step appends to StringData, so the order of the calls is the order of the output. The
    // head opens the table that the foot closes, and the records must fall between them.
    if (FExportTags & dset_Begin)
        WriteBegin();
    if (FExportTags & dset_Head)
        WriteHead();
    if (FExportTags & dset_Data)
        WriteData();
    if (FExportTags & dset_Foot)
        WriteFoot();
    if (FExportTags & dset_End)
        WriteEnd();
    if (ExportToFile()) {
        SaveToFile();
        wait.reset();
        if (!FFileName.isEmpty()) {
            bool open = FOpenExportedFile;
            // With the message and FOpenExportedFile the user is just informed and the file opens;
            // with the message alone the answer decides; without the message FOpenExportedFile
            // decides.
            if (FShowFileNameInDialog) {
                const QString text = Format(FExportSuccMessage, {FFileName});
                if (FOpenExportedFile)
                    kxvcltools::AppMessageBox(text);
                else
                    open = AskYesNo(QStringLiteral("Megtekintés"),
                                    text + CR + QStringLiteral("Kívánja megtekinteni?"));
            }
            if (open)
                processes::ShellOpen(FFileName);
        }
    }
    return true;
}

// ---------------------------------------------------------------- TKXDataSetExporter

TKXDataSetExporter::TKXDataSetExporter(QObject* AOwner)
    : TKXCustomDataSetExporter(AOwner), FComma(QStringLiteral(";")), FReplaceCRLFWith(CRLF)
{
    // Forces ExportToFile() to true, whatever SetExportToFile is given.
    SetForceExportToFile(true);
}

// Text and CSV overwrite FComma, so a custom separator must be set after the format. HTML and XML
// leave it alone, as they do not join cells with it.
void TKXDataSetExporter::SetExportFormat(TKXDataSetExportFormat Value)
{
    Close();
    FExportFormat = Value;
    if (Value == dddsexpfmt_Text)
        FComma = QStringLiteral(";");
    else if (Value == dddsexpfmt_CSV)
        FComma = QStringLiteral("\t");
}

void TKXDataSetExporter::SetComma(const QString& Value) { Close(); FComma = Value; }
void TKXDataSetExporter::SetPrefixForStringFields(const QString& Value) { Close(); FPrefixForStringFields = Value; }
void TKXDataSetExporter::SetUsePrefixForAllFields(bool Value) { Close(); FUsePrefixForAllFields = Value; }
void TKXDataSetExporter::SetReplaceCRLFWith(const QString& Value) { Close(); FReplaceCRLFWith = Value; }

QString TKXDataSetExporter::GetFileExtension() const
{
    switch (FExportFormat) {
    case dddsexpfmt_CSV: return QStringLiteral(".csv");
    case dddsexpfmt_HTML: return QStringLiteral(".html");
    case dddsexpfmt_XML: return QStringLiteral(".xml");
    default: return QStringLiteral(".txt");
    }
}

// Returns the finished cell text, escaped or quoted for the format. The prefix and
// FReplaceCRLFWith play no part in HTML and XML.
QString TKXDataSetExporter::FieldValue(TField* Field) const
{
    const QString text = kxdstools::FieldDisplayText(Field, FieldsAsTextify());
    switch (FExportFormat) {
    case dddsexpfmt_HTML:
        return kxhtmltools::TextToHTML(text, true, true);
    case dddsexpfmt_XML:
        return kxhtmltools::TextToHTML(text, false, false);
    default: {
        // The order matters: line breaks are replaced before the prefix is added, so the prefix
        // itself is not altered, and quoting comes last, so it covers both. With prefix X and
        // value 012, DoubleQuoteText receives X012.
        QString v = kxtextfiles::ReplaceLineBreaks(text, FReplaceCRLFWith);
        if (!FPrefixForStringFields.isEmpty() && (FUsePrefixForAllFields || IsStringLikeField(Field)))
            v = FPrefixForStringFields + v;
        return kxdstools::DoubleQuoteText(v);
    }
    }
}

// The declared character set must agree with the encoding used in SaveToFile. Text and CSV have no
// opening part.
void TKXDataSetExporter::WriteBegin()
{
    if (FExportFormat == dddsexpfmt_HTML) {
        StringData().append(
            QStringLiteral("<html><head>") + CR
            + QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">") + CR
            + QStringLiteral("<meta http-equiv=\"content-language\" content=\"hu\">") + CR
            + QStringLiteral("</head><body>") + CR);
    } else if (FExportFormat == dddsexpfmt_XML) {
        StringData().append(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\" ?>") + CR);
    }
}

void TKXDataSetExporter::WriteHead()
{
    switch (FExportFormat) {
    case dddsexpfmt_HTML: {
        QString s = QStringLiteral("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">") + CR
                    + QStringLiteral("<tr>") + CR;
        for (const QString& caption : FieldCaptions())
            s += QStringLiteral("<th>") + kxhtmltools::TextToHTML(caption, true, false)
                 + QStringLiteral("</th>") + CRLF;
        s += QStringLiteral("</tr>");
        StringData().append(Trim(s));
        break;
    }
    case dddsexpfmt_XML:
        StringData().append(QStringLiteral("<Table>"));
        break;
    default: {
        // Captions use the separator and order of the values in WriteRecord, so the columns line
        // up.
        QStringList cells;
        for (const QString& caption : FieldCaptions())
            cells.append(kxdstools::DoubleQuoteText(caption));
        StringData().append(cells.join(FComma));
        break;
    }
    }
}

// Appends one StringData entry per record in each format. In text format with ";" the finished
// cells a, b and c become a;b;c, while HTML and XML spread their cells over several lines inside
// the one entry.
void TKXDataSetExporter::WriteRecord()
{
    QStringList parts;
    for (int i = 0; i < FieldNames().size(); ++i) {
        TField* f = ExpDataSet()->FieldByName(FieldNames().at(i));
        const QString value = FieldValue(f);
        switch (FExportFormat) {
        case dddsexpfmt_HTML:
            parts.append(QStringLiteral("<td align=\"") + AlignmentWord(f) + QStringLiteral("\">") + value
                         + QStringLiteral("</td>"));
            break;
        case dddsexpfmt_XML:
            // Name carries the caption, not the field name. It is escaped like the value, since
            // both stand inside quoted attributes.
            parts.append(Format(QStringLiteral("<Field Name=\"%s\" Value=\"%s\"/>"),
                                {kxhtmltools::TextToHTML(FieldCaptions().at(i), false, false), value}));
            break;
        default:
            parts.append(value);
            break;
        }
    }
    switch (FExportFormat) {
    case dddsexpfmt_HTML:
        StringData().append(QStringLiteral("<tr>") + CRLF + parts.join(CRLF) + CRLF + QStringLiteral("</tr>"));
        break;
    case dddsexpfmt_XML:
        StringData().append(QStringLiteral("<Record>") + CRLF + parts.join(CRLF) + CRLF
                            + QStringLiteral("</Record>"));
        break;
    default:
        StringData().append(parts.join(FComma));
        break;
    }
}

void TKXDataSetExporter::WriteFoot()
{
    if (FExportFormat == dddsexpfmt_HTML)
        StringData().append(QStringLiteral("</table>"));
    else if (FExportFormat == dddsexpfmt_XML)
        StringData().append(QStringLiteral("</Table>"));
}

// Only HTML has an outer part left to close; the XML root was closed in WriteFoot.
void TKXDataSetExporter::WriteEnd()
{
    if (FExportFormat == dddsexpfmt_HTML)
        StringData().append(QStringLiteral("\r</body></html>"));
}

// Each entry gets a CRLF, the last one included. The whole text is built in memory before it is
// encoded and written.
void TKXDataSetExporter::SaveToFile()
{
    QString text;
    for (const QString& line : StringData())
        text += line + CRLF;
    kxtextfiles::SaveAnsiStringToFile(FileName(), codepage::EncodeAnsi(text));
}

// ---------------------------------------------------------------- routines

namespace kxdstools {

namespace {

// Runs one export with a temporary exporter. If both DataSet and Grid are nullptr, no source is
// set and ExportDataSet raises.
bool ExportWithDialog(bool ShowFileNameInDialog, TDataSet* DataSet, TDBGrid* Grid,
                      TKXDataSetExportFormat Format, const QStringList* OnlyFields, int StartingPos,
                      int HowManyRecords, bool FieldsAsTextify, QString& FileName)
{
    TKXDataSetExporter exporter;
    exporter.SetExportFormat(Format);
    if (Grid)
        exporter.SetDbGrid(Grid);
    else
        exporter.SetDataSet(DataSet);
    exporter.SetUseDialog(true);
    exporter.SetShowFileNameInDialog(ShowFileNameInDialog);
    exporter.SetStartingPos(StartingPos);
    exporter.SetHowManyRecords(HowManyRecords);
    exporter.SetFieldsAsTextify(FieldsAsTextify);
    exporter.SetFileName(FileName);
    // The names A and B are joined as A;B, the form CollectFieldNames splits again. Without
    // OnlyFields the list stays empty and filters nothing.
    if (OnlyFields)
        exporter.SetOnlyTheseFields(OnlyFields->join(u';'));
    const bool done = exporter.ExportDataSet();
    // Copied back whatever the result: a cancelled dialog leaves the name passed in, a refused
    // overwrite gives the newly chosen one.
    FileName = exporter.FileName();
    return done;
}

}  // namespace

bool ExportDataSetWithDialog(bool ShowFileNameInDialog, TDataSet* DataSet,
                             TKXDataSetExportFormat Format, const QStringList* OnlyFields,
                             int StartingPos, int HowManyRecords, bool FieldsAsTextify,
                             QString& FileName)
{
    return ExportWithDialog(ShowFileNameInDialog, DataSet, nullptr, Format, OnlyFields, StartingPos,
                            HowManyRecords, FieldsAsTextify, FileName);
}

bool ExportDataSetWithDialog(bool ShowFileNameInDialog, TDBGrid* Grid,
                             TKXDataSetExportFormat Format, const QStringList* OnlyFields,
                             int StartingPos, int HowManyRecords, bool FieldsAsTextify,
                             QString& FileName)
{
    return ExportWithDialog(ShowFileNameInDialog, nullptr, Grid, Format, OnlyFields, StartingPos,
                            HowManyRecords, FieldsAsTextify, FileName);
}

}  // namespace kxdstools

