// Export of a grid to XLSX, HTML, XML, text and tab-separated text: every
// file read back by a reader of its own (openpyxl, Python's XML parser) or
// compared byte for byte with a golden file; the data-set source over an
// in-memory set and over a query that fetches in pieces.
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/datasetexportsource.h"
#include "platform/grid/gridexport.h"
#include "platform/gui/dialogs.h"
#include "tests/platform/grid/gridfixtures.h"
#include "tests/support/pgfixture.h"
#include "tests/support/qtprinters.h"

#include <QJsonArray>
#include <QWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_gridexport {

using namespace gridtest;

namespace {

// The tests here need no members of their own. They write to the paths that Path gives, and those
// that check for leftover files list the directory FDir.
class GridExport : public TGridFilesTest {};

QStringList Strings(const QJsonArray& a)
{
    // toString gives an empty string for any JSON value that is not a string, so null and "" look
    // the same in the result. A check that must tell them apart has to compare the QJsonValue
    // itself.
    QStringList l;
    for (const auto& v : a)
        l << v.toString();
    return l;
}

// "type:value" of each cell of an XLSX row as openpyxl reads it.
QStringList XlsxCells(const QJsonObject& row)
{
    QStringList l;
    for (const auto& c : row.value(QStringLiteral("cells")).toArray()) {
        const QJsonObject o = c.toObject();
        const QJsonValue v = o.value(QStringLiteral("v"));
        // Fifteen significant digits keep the numbers of these tests in plain form: 1000000 stays
        // "1000000", where the default six digits would give "1e+06". A null is neither number nor
        // boolean and falls through to an empty text, so an empty cell reads "none:".
        QString text = v.isDouble() ? QString::number(v.toDouble(), 'g', 15)
                       : v.isBool() ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                    : v.toString();
        l << o.value(QStringLiteral("t")).toString() + QLatin1Char(':') + text;
    }
    return l;
}

}  // namespace

TEST_F(GridExport, MenuChoicesCaptionsExtensionsAndFilters)
{
    // Extensions are not unique: Excel and XLSX share ".xlsx", and the two text formats share
    // ".txt". The format can therefore not be told from a file name. The filter is the caption
    // with "fájl" and the pattern, then the pattern again after the bar.
    const struct {
        TGridExportFormat Format;
        const char* Caption;
        const char* Extension;
        const char* Filter;
    } cases[] = {
        {gefExcel, "Excel", ".xlsx", "Excel fájl (*.xlsx)|*.xlsx"},
        {gefXlsx, "XLSX", ".xlsx", "XLSX fájl (*.xlsx)|*.xlsx"},
        {gefHtml, "Html", ".html", "Html fájl (*.html)|*.html"},
        {gefText, "Text", ".txt", "Text fájl (*.txt)|*.txt"},
        {gefXml, "XML", ".xml", "XML fájl (*.xml)|*.xml"},
        {gefTabText, "Tab sep. text", ".txt", "Tab sep. text fájl (*.txt)|*.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(gridexport::FormatCaption(c.Format), QString::fromUtf8(c.Caption));
        EXPECT_EQ(gridexport::FileExtension(c.Format), QString::fromUtf8(c.Extension));
        EXPECT_EQ(gridexport::DialogFilter(c.Format), QString::fromUtf8(c.Filter));
    }
}

// The "Excel" choice writes XLSX as well: a workbook openpyxl reads.
TEST_F(GridExport, ExcelChoiceIsXlsxWithTypedCellsReadBackByOpenpyxl)
{
    auto ds = Products();
    // The source is given a raw pointer, so ds has to outlive it.
    const TDataSetExportSource source(ds.get(), QStringLiteral("Termékek"));
    for (TGridExportFormat format : {gefExcel, gefXlsx}) {
        SCOPED_TRACE(gridexport::FormatCaption(format).toStdString());
        // The number of the format goes into the name, so the two rounds write different files and
        // the second cannot pass on the output of the first.
        const QString file = Path(QStringLiteral("export%1.xlsx").arg(int(format)));
        gridexport::ExportGrid(source, format, file);
        // An XLSX file is a ZIP package, and these four bytes are the signature of a ZIP entry at
        // its start.
        EXPECT_TRUE(ReadBytes(file).startsWith("PK\x03\x04"));
        const QJsonObject book = ReadExport(QStringLiteral("xlsx"), file);
        EXPECT_EQ(book.value(QStringLiteral("title")).toString(), QStringLiteral("Termékek"));
        // Freezing at A2 keeps the caption row in sight while the records scroll.
        EXPECT_EQ(book.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
        const QJsonArray rows = book.value(QStringLiteral("rows")).toArray();
        // One caption row and four records.
        ASSERT_EQ(rows.size(), 5);
        EXPECT_EQ(XlsxCells(rows[0].toObject()),
                  QStringList({"str:Megnevezés", "str:Mennyiség", "str:Egységár", "str:Dátum", "str:Aktív",
                               "str:Megjegyzés"}));
        EXPECT_TRUE(rows[0].toObject()[QStringLiteral("cells")].toArray()[0].toObject()[QStringLiteral("bold")].toBool());
        EXPECT_EQ(XlsxCells(rows[1].toObject()),
                  QStringList({"str:Árvíztűrő tükörfúrógép", "int:12", "float:1234.5", "datetime:2024-03-15T00:00:00",
                               "bool:true", "str:Első sor\nmásodik sor"}));
        // The cell holds a real date and this number format only decides how it looks, so the
        // sheet can still sort and calculate with it.
        EXPECT_EQ(rows[1].toObject()[QStringLiteral("cells")].toArray()[3].toObject()[QStringLiteral("fmt")].toString(),
                  QStringLiteral("yyyy.mm.dd."));
        // A date before Excel's first day stays as its text.
        EXPECT_EQ(XlsxCells(rows[2].toObject()),
                  QStringList({"str:Ő \"idézett\" <b>&amp;</b>", "int:-3", "float:0.0005", "str:1899.12.30.",
                               "bool:false", "str:tab\there"}));
        // Nulls become cells without a value, not zeros or empty strings. The next record shows
        // the contrast: its price of 0 is written as "int:0".
        EXPECT_EQ(XlsxCells(rows[3].toObject()),
                  QStringList({"str:Üres értékek", "none:", "none:", "none:", "none:", "none:"}));
        EXPECT_EQ(XlsxCells(rows[4].toObject()),
                  QStringList({"str:ŰŐ nagybetűk", "int:1000000", "int:0", "datetime:2026-12-31T00:00:00", "bool:true",
                               "none:"}));
    }
}

// The sheet is named after the window, the report or the grid, as a sheet
// name may be; "Munka1" without a name.
TEST_F(GridExport, SheetNamedAfterWindowReportOrGridElseMunka1)
{
    auto ds = Products();
    TDataSource src;
    src.SetDataSet(ds.get());
    QWidget ablak;
    ablak.setWindowTitle(QStringLiteral("Anyagkiadások listája"));
    // The window is the parent and deletes this grid, while the two grids below live on the stack
    // without a parent.
    auto* racsAblakon = new TcxGrid(&ablak);
    // This grid has a name as well as a window, so its case shows that the window's title is
    // preferred to the grid's name.
    racsAblakon->SetName(QStringLiteral("cxGrid1"));
    TcxGrid nevesRacs, nevtelenRacs;
    nevesRacs.SetName(QStringLiteral("gridTetelek"));
    std::vector<TcxGridDBTableView*> nezetek;
    for (TcxGrid* g : {racsAblakon, &nevesRacs, &nevtelenRacs}) {
        TcxGridDBTableView* v = g->CreateView(QStringLiteral("tv"));
        // The data source is set first, so that CreateAllItems has the fields of the set to make
        // columns from.
        v->DataController()->SetDataSource(&src);
        v->CreateAllItems();
        nezetek.push_back(v);
    }
    // The third title breaks the rules for sheet names, which allow at most 31 characters and none
    // of / : [ ] *. With those characters gone and the spaces closed up, the 31st character would
    // be the closing apostrophe, which may not end a sheet name, so 30 remain.
    const TDataSetExportSource jelentes(ds.get(), QStringLiteral("Termékek")), cimNelkul(ds.get()),
        hosszu(ds.get(), QStringLiteral("Ár/kg: [2026] *előzetes* 'ajánlatok' és a további tételek"));
    const struct {
        const char* Name;
        const TGridExportSource* Source;
        const char* Sheet;
    } cases[] = {
        {"a grid on a window", nezetek[0], "Anyagkiadások listája"},
        {"a named grid on no window", nezetek[1], "gridTetelek"},
        {"a grid without a name", nezetek[2], "Munka1"},
        {"a report", &jelentes, "Termékek"},
        {"no name", &cimNelkul, "Munka1"},
        {"a name no sheet may have", &hosszu, "Ár kg 2026 előzetes 'ajánlatok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // All cases write the same file, so each must be read back before the next export replaces
        // it.
        const QString file = Path(QStringLiteral("lap.xlsx"));
        gridexport::ExportGrid(*c.Source, gefXlsx, file);
        EXPECT_EQ(ReadExport(QStringLiteral("xlsx"), file).value(QStringLiteral("sheet")).toString(), QString::fromUtf8(c.Sheet));
    }
}

TEST_F(GridExport, XlsxGroupRowsAndFootersCarryOutlineLevels)
{
    const TGroupedSource source;
    const QString file = Path(QStringLiteral("grouped.xlsx"));
    gridexport::ExportGrid(source, gefXlsx, file);
    const QJsonArray rows = ReadExport(QStringLiteral("xlsx"), file).value(QStringLiteral("rows")).toArray();
    // The sheet has the caption row on top of the source's rows, so row i of the source is rows[i
    // + 1] here.
    ASSERT_EQ(rows.size(), source.RowCount() + 1);
    QList<int> levels;
    for (const auto& r : rows)
        levels << r.toObject().value(QStringLiteral("level")).toInt();
    // The first 0 is the caption row. Then an outer group is at 0, an inner group at 1 and its
    // records at 2, and a footer has the level of the group it closes. The last 0 is the grand
    // total.
    EXPECT_EQ(levels, QList<int>({0, 0, 1, 2, 2, 1, 1, 2, 1, 0, 0, 1, 2, 1, 0, 0}));
    EXPECT_EQ(XlsxCells(rows[1].toObject()), QStringList({"str:Gyártó: Ábel és Társa Kft.", "none:", "none:"}));
    EXPECT_TRUE(rows[1].toObject()[QStringLiteral("cells")].toArray()[0].toObject()[QStringLiteral("bold")].toBool());
    EXPECT_EQ(XlsxCells(rows[3].toObject()),
              QStringList({"str:Ofszetpapír 80 g", "int:1200", "datetime:2024-01-05T00:00:00"}));
    EXPECT_EQ(XlsxCells(rows[7].toObject()), QStringList({"str:Cián (CMYK)", "float:7.5", "none:"}));
    // Footers carry finished texts, so the sum is a string with its sign and grouping, while the
    // record cells above are typed numbers.
    EXPECT_EQ(XlsxCells(rows[5].toObject()), QStringList({"none:", "str:Σ 1 550", "none:"}));
    EXPECT_EQ(XlsxCells(rows[15].toObject()), QStringList({"str:Összesen", "str:1 597,5", "none:"}));
    EXPECT_TRUE(rows[15].toObject()[QStringLiteral("cells")].toArray()[0].toObject()[QStringLiteral("bold")].toBool());
}

TEST_F(GridExport, HtmlIsWellFormedUtf8WithOneTableRowPerGridRow)
{
    const TGroupedSource source;
    const QString file = Path(QStringLiteral("grouped.html"));
    gridexport::ExportGrid(source, gefHtml, file);
    const QByteArray bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html>\r\n<html lang=\"hu\">"));
    // With all CR LF pairs taken out, any line feed left over would be a bare one. The replacement
    // works on a copy because it changes the array in place.
    EXPECT_FALSE(QByteArray(bytes).replace("\r\n", "").contains('\n'));   // CR LF line ends
    const QJsonObject html = ReadExport(QStringLiteral("html"), file);
    EXPECT_EQ(html.value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8"));
    EXPECT_EQ(html.value(QStringLiteral("title")).toString(), QStringLiteral("Készlet gyártónként"));
    EXPECT_EQ(html.value(QStringLiteral("h1")).toString(), QStringLiteral("Készlet gyártónként"));
    EXPECT_EQ(Strings(html.value(QStringLiteral("head")).toArray()),
              QStringList({"Megnevezés", "Mennyiség", "Beérkezés"}));
    const QJsonArray rows = html.value(QStringLiteral("rows")).toArray();
    // The captions are read separately as "head", so unlike in the sheet the row numbers here are
    // those of the source.
    ASSERT_EQ(rows.size(), source.RowCount());
    QStringList classes;
    for (const auto& r : rows)
        classes << r.toObject().value(QStringLiteral("class")).toString();
    // Records have no class; the empty strings stand in their places. Group rows and footers of
    // both depths share one class name each, so the nesting is not visible in this list.
    EXPECT_EQ(classes, QStringList({"group", "group", "", "", "groupfooter", "group", "", "groupfooter", "groupfooter",
                                    "group", "group", "", "groupfooter", "groupfooter", "footer"}));
    const QJsonObject group = rows[1].toObject()[QStringLiteral("cells")].toArray()[0].toObject();
    EXPECT_EQ(group[QStringLiteral("text")].toString(), QStringLiteral("Fajta: Papír"));
    // A group row is a single cell stretched over all three columns.
    EXPECT_EQ(group[QStringLiteral("colspan")].toString(), QStringLiteral("3"));
    const QJsonArray data = rows[11].toObject()[QStringLiteral("cells")].toArray();
    ASSERT_EQ(data.size(), 3);
    EXPECT_EQ(data[0].toObject()[QStringLiteral("text")].toString(), QStringLiteral("CTP lemez \"A\""));
    QStringList aligns;
    for (const auto& c : data)
        aligns << c.toObject()[QStringLiteral("align")].toString();
    // The order is that of the columns: text to the left, quantity to the right, date in the
    // middle.
    EXPECT_EQ(aligns, QStringList({"left", "right", "center"}));
    // An empty cell holds a no-break space.
    EXPECT_EQ(rows[6].toObject()[QStringLiteral("cells")].toArray()[2].toObject()[QStringLiteral("text")].toString(),
              QString(QChar(0xA0)));
}

TEST_F(GridExport, HtmlKeepsMarkupCharactersAndLineBreaksOfValues)
{
    auto ds = Products();
    const TDataSetExportSource source(ds.get());
    const QString file = Path(QStringLiteral("products.html"));
    gridexport::ExportGrid(source, gefHtml, file);
    const QJsonObject html = ReadExport(QStringLiteral("html"), file);
    // A default QJsonValue is null, which is not equal to the undefined value that a missing key
    // gives. The reader must therefore report "h1" as null when the page has no heading.
    EXPECT_EQ(html.value(QStringLiteral("h1")), QJsonValue());   // no title, no heading
    const QJsonArray rows = html.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 4);
    // Row and column count from 0, and the caption row is not among them.
    auto text = [&](int r, int c) {
        return rows[r].toObject()[QStringLiteral("cells")].toArray()[c].toObject()[QStringLiteral("text")].toString();
    };
    // The value itself contains "&amp;". It comes back unchanged only if its ampersand was escaped
    // again on writing; otherwise the parser would turn it into a plain "&", and the b tags would
    // vanish as markup.
    EXPECT_EQ(text(1, 0), QStringLiteral("Ő \"idézett\" <b>&amp;</b>"));
    EXPECT_EQ(text(0, 5), QStringLiteral("Első sor\nmásodik sor"));
    EXPECT_EQ(text(1, 1), QStringLiteral("-3"));
}

TEST_F(GridExport, XmlHoldsColumnsAndEveryRowWithTypedValues)
{
    const TGroupedSource source;
    const QString file = Path(QStringLiteral("grouped.xml"));
    gridexport::ExportGrid(source, gefXml, file);
    EXPECT_TRUE(ReadBytes(file).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Grid"));
    const QJsonObject xml = ReadExport(QStringLiteral("xml"), file);
    EXPECT_EQ(xml.value(QStringLiteral("root")).toString(), QStringLiteral("Grid"));
    EXPECT_EQ(xml.value(QStringLiteral("title")).toString(), QStringLiteral("Készlet gyártónként"));
    const QJsonArray columns = xml.value(QStringLiteral("columns")).toArray();
    ASSERT_EQ(columns.size(), 3);
    // Each column is read back as a pair of field name and caption.
    EXPECT_EQ(Strings(columns[2].toArray()), QStringList({"erk", "Beérkezés"}));
    const QJsonArray rows = xml.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), source.RowCount());
    QStringList shape;
    for (const auto& r : rows) {
        const QJsonObject o = r.toObject();
        // The grand total has no level, and toString turns that into an empty string, hence
        // "Footer/" at the end of the list.
        shape << o[QStringLiteral("tag")].toString() + QLatin1Char('/') + o[QStringLiteral("level")].toString();
    }
    EXPECT_EQ(shape, QStringList({"Group/0", "Group/1", "Record/2", "Record/2", "GroupFooter/1", "Group/1", "Record/2",
                                  "GroupFooter/1", "GroupFooter/0", "Group/0", "Group/1", "Record/2", "GroupFooter/1",
                                  "GroupFooter/0", "Footer/"}));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("text")].toString(), QStringLiteral("Gyártó: Ábel és Társa Kft."));
    const QJsonArray record = rows[2].toObject()[QStringLiteral("fields")].toArray();
    // A field is read as name, value and text. For a text column the value is empty here, since
    // the text already says everything.
    EXPECT_EQ(Strings(record[0].toArray()), QStringList({"nev", "", "Ofszetpapír 80 g"}));
    // The value is in a neutral form, 1200 or 7.5 with a decimal point, and the text is as the
    // grid shows it, "1 200" or "7,5". The date below does the same with its ISO form.
    EXPECT_EQ(Strings(record[1].toArray()), QStringList({"menny", "1200", "1 200"}));
    EXPECT_EQ(Strings(record[2].toArray()), QStringList({"erk", "2024-01-05", "2024.01.05."}));
    EXPECT_EQ(Strings(rows[6].toObject()[QStringLiteral("fields")].toArray()[1].toArray()),
              QStringList({"menny", "7.5", "7,5"}));
    // Footers have texts only.
    EXPECT_EQ(rows[14].toObject()[QStringLiteral("fields")].toArray()[1].toArray()[1], QJsonValue());
}

TEST_F(GridExport, XmlOfADataSetKeepsExactDecimalsAndLeavesOutControlCharacters)
{
    auto ds = Products();
    // The set is still on its first record, so the changed name is expected in row 0.
    ds->Edit();
    // The bell character, code 7, may not appear in XML 1.0 even when escaped, so a file
    // containing it could not be parsed. Only that character is dropped; the space after it stays.
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Csengő\x07 jel"));
    ds->Post();
    const TDataSetExportSource source(ds.get());
    const QString file = Path(QStringLiteral("products.xml"));
    gridexport::ExportGrid(source, gefXml, file);
    const QJsonArray rows = ReadExport(QStringLiteral("xml"), file).value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 4);
    // Gives name, value and text of one field. The checks that use mid(0, 2) compare just name and
    // value and leave the display text open.
    auto field = [&](int r, int c) { return Strings(rows[r].toObject()[QStringLiteral("fields")].toArray()[c].toArray()); };
    EXPECT_EQ(field(0, 0), QStringList({"nev", "", "Csengő jel"}));
    EXPECT_EQ(field(0, 2).mid(0, 2), QStringList({"ar", "1234.5"}));
    // A small value has to come out in full as 0.0005, neither rounded to the displayed decimals
    // nor written with an exponent.
    EXPECT_EQ(field(1, 2).mid(0, 2), QStringList({"ar", "0.0005"}));
    EXPECT_EQ(field(0, 4).mid(0, 2), QStringList({"aktiv", "true"}));
    EXPECT_EQ(field(0, 5), QStringList({"megjegyzes", "", "Első sor\nmásodik sor"}));
    // A null number gives an empty value and an empty text, not 0.
    EXPECT_EQ(field(2, 1), QStringList({"db", "", ""}));
}

// Text and tab-separated text are compared byte for byte.
TEST_F(GridExport, TextAndTabSeparatedTextMatchTheGoldenFiles)
{
    auto ds = Products();
    const TDataSetExportSource products(ds.get());
    const TGroupedSource grouped;
    // The cases hold pointers to the two sources above, so both must stay alive through the loop.
    const struct {
        const TGridExportSource* Source;
        TGridExportFormat Format;
        const char* Golden;
    } cases[] = {
        {&products, gefText, "products_text.txt"},
        {&products, gefTabText, "products_tab.txt"},
        {&grouped, gefText, "grouped_text.txt"},
        {&grouped, gefTabText, "grouped_tab.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Golden);
        // The golden file's name is used for the output too, but under the test's own path, so the
        // golden file is only read.
        const QString file = Path(QString::fromLatin1(c.Golden));
        gridexport::ExportGrid(*c.Source, c.Format, file);
        // Both sides are decoded from UTF-8, so that a mismatch is printed as readable text.
        EXPECT_EQ(QString::fromUtf8(ReadBytes(file)), QString::fromUtf8(ReadBytes(GoldenPath(QString::fromLatin1(c.Golden)))));
    }
}

TEST_F(GridExport, AnUnwritableFileRaisesAndLeavesNothingBehind)
{
    const TGroupedSource source;
    // The folders in this path do not exist, so the file cannot be opened in any of the formats.
    const QString file = Path(QStringLiteral("nincs/ilyen/mappa/export"));
    for (TGridExportFormat format : {gefExcel, gefXlsx, gefHtml, gefText, gefXml, gefTabText}) {
        SCOPED_TRACE(gridexport::FormatCaption(format).toStdString());
        EXPECT_THROW(gridexport::ExportGrid(source, format, file), EInOutError);
    }
    // Listing all entries, not only files, also shows that the export did not create the missing
    // folders.
    EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(GridExport, AnExistingFileIsReplaced)
{
    const QString file = Path(QStringLiteral("export.xlsx"));
    {
        // The inner block closes the file, and so flushes it, before the export opens the same
        // path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The old content is longer than the new table, so writing over it without truncating
        // would leave a tail that the byte comparison below finds.
        f.write("régi tartalom, jóval hosszabb, mint amit a táblázat ír ide; régi tartalom régi tartalom");
    }
    // The format comes from the argument and not from the extension: tab-separated text goes into
    // a file named .xlsx.
    gridexport::ExportGrid(TManyRowsSource(2), gefTabText, file);
    EXPECT_EQ(ReadBytes(file), QByteArray("\"Sor\"\t\"Szám\"\r\n\"Sor 1\"\t\"1\"\r\n\"Sor 2\"\t\"2\"\r\n"));
    gridexport::ExportGrid(TManyRowsSource(3), gefXlsx, file);
    // The caption row and three records.
    EXPECT_EQ(ReadExport(QStringLiteral("xlsx"), file).value(QStringLiteral("rows")).toArray().size(), 4);
    // Exactly one entry may remain, so a temporary file left next to the target would fail here.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"export.xlsx"}));
}

TEST_F(GridExport, TheSaveDialogNamesTheFileAndCancelWritesNothing)
{
    const TGroupedSource source;
    const QString file = Path(QStringLiteral("valasztott.xlsx"));
    // The script has to exist before the first dialog is asked for, as it supplies the answers in
    // place of a user.
    TDialogScript script;
    // The answers are used in order: the first dialog gets a file name, the second an empty one,
    // which counts as cancelling.
    script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Exportálás"), file, TDialogScript::Exact)
        .ExpectFile(TDialogKind::SaveFile, QStringLiteral("Exportálás"), QString(), TDialogScript::Exact);
    QString written;
    EXPECT_TRUE(gridexport::ExportGridWithDialog(source, gefExcel, nullptr, &written));
    EXPECT_EQ(written, file);
    // The caption row and the fifteen rows of the grouped source.
    EXPECT_EQ(ReadExport(QStringLiteral("xlsx"), file).value(QStringLiteral("rows")).toArray().size(), 16);
    // The name from the first export is cleared, so that an empty string afterwards proves the
    // cancelled call did not set it.
    written.clear();
    EXPECT_FALSE(gridexport::ExportGridWithDialog(source, gefHtml, nullptr, &written));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({"valasztott.xlsx"}));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(GridExport, DataSetSourceGivesVisibleFieldsAndLeavesTheRecordWhereItWas)
{
    auto ds = Products();
    // The record is moved before the source is built, so the checks at the end cover its
    // constructor as well as the calls that read columns and rows.
    ds->SetRecNo(3);
    const TDataSetExportSource source(ds.get(), QStringLiteral("Termékek"));
    QStringList names, captions;
    QList<int> aligns;
    for (const TGridExportColumn& c : source.Columns()) {
        names << c.FieldName;
        captions << c.Caption;
        // The mask removes the vertical part of the alignment, which would otherwise make the
        // numbers differ from the plain horizontal flags.
        aligns << int(c.Alignment & Qt::AlignHorizontal_Mask);
    }
    // The products set also has a field "belso", which the grid column tests show; it is not among
    // the exported ones.
    EXPECT_EQ(names, QStringList({"nev", "db", "ar", "datum", "aktiv", "megjegyzes"}));
    EXPECT_EQ(captions, QStringList({"Megnevezés", "Mennyiség", "Egységár", "Dátum", "Aktív", "Megjegyzés"}));
    EXPECT_EQ(aligns, QList<int>({Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft,
                                  Qt::AlignLeft}));
    ASSERT_EQ(source.RowCount(), 4);
    const TGridExportRow row = source.Row(0);
    EXPECT_EQ(row.Kind, TGridExportRow::Data);
    EXPECT_EQ(row.Texts.first(), QStringLiteral("Árvíztűrő tükörfúrógép"));
    EXPECT_EQ(source.Row(3).Texts.first(), QStringLiteral("ŰŐ nagybetűk"));
    // The record number alone would not prove that the record's values are current again, so a
    // field is read as well.
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Üres értékek"));
}

// This test needs a live PostgreSQL connection, which it takes from Conn(), so it stands apart
// from the file tests.
class GridExportQuery : public tvxtest::DbSuite {};

// A query that fetches in pieces is exported whole.
TEST_F(GridExportQuery, AQueryFetchedInPiecesIsExportedWhole)
{
    TPgQuery q;
    q.SetConnection(Conn());
    q.SetFetchRows(50);
    // generate_series makes the rows, so no table is needed, and the ordering makes it certain
    // which record is last.
    q.SetSQLText(QStringLiteral("select n as sorszam, 'Tétel ' || n as megnevezes from generate_series(1, 437) n order by n"));
    q.Open();
    // This guards the point of the test: if opening the query had already fetched all 437 records,
    // the checks below would show nothing about fetching in pieces.
    ASSERT_LT(q.RecordCount(), 437);
    const TDataSetExportSource source(&q);
    // The source must report the full number and not just the records fetched so far, since a
    // smaller count would cut the export short.
    ASSERT_EQ(source.RowCount(), 437);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lekerdezes.txt"));
    gridexport::ExportGrid(source, gefTabText, file);
    const QStringList lines = QString::fromUtf8(ReadBytes(file)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 439);   // captions, 437 records, the empty rest after the last line end
    // The query's fields have no display labels, so the column aliases serve as captions.
    EXPECT_EQ(lines.first(), QStringLiteral("\"sorszam\"\t\"megnevezes\""));
    EXPECT_EQ(lines.at(437), QStringLiteral("\"437\"\t\"Tétel 437\""));
}

}  // namespace test_gridexport
