#pragma once
// Export of a grid, as the user sees it, to a file another program opens.
//
// Layouts (every text file in UTF-8 without a byte-order mark, lines
// ending in CR LF):
// - XLSX (also the "Excel" choice): one sheet; row 1 the captions (bold,
//   frozen), then one row per grid row. Data cells are typed: numbers as
//   numbers, Booleans as Booleans, dates, times and date-times as Excel
//   dates shown "yyyy.mm.dd.", "hh:mm:ss" and "yyyy.mm.dd. hh:mm:ss", text
//   as text, empty or null values as blank cells. A group row holds its
//   text in the first column (bold); group footers and the footer hold
//   their texts (bold). Every row carries its group depth as outline level
//   (at most 7), the outline buttons above the details. The title goes to
//   the workbook's title property; widths follow the screen widths.
// - HTML: an HTML5 document that is also well-formed XML: the title as
//   <title> and <h1>, one <table> with the captions in <thead> and one
//   <tr> per grid row in <tbody>: data rows with their cells (align by the
//   column), group rows as class "group" with one cell spanning all
//   columns (indented by depth), group footers as class "groupfooter" and
//   the footer as class "footer". Line breaks as <br/>, empty cells &#160;.
// - XML: <Grid Title="..."> holding <Columns> (<Column Name=".." Caption=".."/>
//   per column) and <Rows> with, in the grid's order, <Group Level=".."
//   Text=".."/>, <Record Level="..">, <GroupFooter Level=".."> and <Footer>;
//   the last three hold one <Field Name="field name">display text</Field>
//   per column, with Value="..." holding a typed value in neutral form
//   (numbers with a point, ISO dates, true/false) where the row has one.
// - Text: a plain table in columns: the captions, a line of dashes, then
//   the rows; each column as wide as its widest text, cells padded to it by
//   their alignment and joined by two blanks, trailing blanks cut; a group
//   row is its text indented by two blanks per depth; the footer follows a
//   second line of dashes. Line breaks inside a value become blanks.
// - Tab sep. text: the captions, then one line per grid row, every value in
//   double quotes (inner quotes doubled) and a tab between values; every
//   line has one value per column (a group row: its text, then empty
//   values). Line breaks inside a value stay inside its quotes.

#include <QString>

class QWidget;
class TGridExportSource;

// The choices of the export menu, in the order of their tags.
enum TGridExportFormat { gefExcel, gefXlsx, gefHtml, gefText, gefXml, gefTabText };

namespace gridexport {

// "Excel", "XLSX", "Html", "Text", "XML", "Tab sep. text".
QString FormatCaption(TGridExportFormat format);
// The file extension with its dot: ".xlsx" for both spreadsheet choices.
QString FileExtension(TGridExportFormat format);
// The save dialog's filter: "Excel fájl (*.xlsx)|*.xlsx".
QString DialogFilter(TGridExportFormat format);

// Writes every row of the source to the file (replaced when it exists);
// raises EInOutError when the file cannot be written.
void ExportGrid(const TGridExportSource& source, TGridExportFormat format, const QString& fileName);

// The save dialog "Exportálás" (file name "export"), then the export; false
// when the user cancels. fileName, when given, receives the file written.
bool ExportGridWithDialog(const TGridExportSource& source, TGridExportFormat format,
                          QWidget* parent = nullptr, QString* fileName = nullptr);

}  // namespace gridexport
