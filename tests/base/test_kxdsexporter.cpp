/*
 * Checks the export of data sets to text, CSV, HTML and XML files, with and without a grid. Most
 * tests start from the same three records in memory, run an exporter and compare either the
 * returned lines or the bytes of the written file. File and question dialogs are answered by a
 * script that lists the expected dialogs in order and is checked at the end of its block. The last
 * test repeats a text export from a server query. The files are in the ANSI code page, so they are
 * decoded before being compared with Unicode text.
 */
#include "base/kxdsexporter.h"

#include "platform/core/codepage.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/grid/dbgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/pgfixture.h"

#include "tests/support/raised.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_kxdsexporter {

using tvxtest::RaisedMessage;

namespace {

// Reads without text mode, so the line ends stay as written and can be compared byte for byte. A
// file that cannot be opened is recorded as a failure and the test goes on.
QByteArray ReadBytes(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

QString GoldenPath(const QString& name)
{
    return tvxtest::SourceDir() + QStringLiteral("/tests/base/golden/") + name;
}

// Three records of every simple kind, a memo with a line break and markup,
// a hidden field.
std::unique_ptr<TClientDataSet> MakeProducts()
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("megj"), ftMemo);
    ds->FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    ds->FieldDefs().Add(QStringLiteral("datum"), ftDate);
    ds->FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    ds->FieldDefs().Add(QStringLiteral("rejtett"), ftString, 10);
    // The fields are created from the definitions above, so labels and visibility can be set only
    // after this call.
    ds->CreateDataSet();
    const QStringList labels = {"Kód", "Név", "Megjegyzés", "Ár", "Dátum", "Aktív", "Rejtett"};
    // Labels are matched to the fields by position and must follow the order of the definitions.
    for (int i = 0; i < labels.size(); ++i)
        ds->Fields()[i]->SetDisplayLabel(labels[i]);
    ds->FieldByName(QStringLiteral("rejtett"))->SetVisible(false);
    // An invalid QVariant means that the field is not set at all. Record 2 holds a valid variant
    // with an empty string, so its memo is assigned, while that of record 3 is left alone; the
    // export must cope with both.
    struct Row {
        int kod;
        QString nev;
        QVariant megj;
        double ar;
        QVariant datum;
        bool aktiv;
    };
    const Row rows[] = {
        {1, "Árvíztűrő \"Kft\"", QStringLiteral("első sor\r\nmásodik <b> & \"c\""), 1234.5, QDate(2024, 3, 5), true},
        {2, "Őrlő; Bt.", QString(), 0.25, QVariant(), false},
        {3, "Tab\tbent", QVariant(), -7, QDate(2023, 12, 31), true},
    };
    for (const Row& r : rows) {
        ds->Append();
        ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(r.kod);
        ds->FieldByName(QStringLiteral("nev"))->SetAsString(r.nev);
        if (r.megj.isValid())
            ds->FieldByName(QStringLiteral("megj"))->SetAsString(r.megj.toString());
        ds->FieldByName(QStringLiteral("ar"))->SetAsFloat(r.ar);
        if (r.datum.isValid())
            ds->FieldByName(QStringLiteral("datum"))->SetAsVariant(r.datum);
        ds->FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(r.aktiv);
        ds->FieldByName(QStringLiteral("rejtett"))->SetAsString(QStringLiteral("titok"));
        ds->Post();
    }
    // After the last Post the cursor stands on the third record. The tests count on starting at
    // the first.
    ds->First();
    return ds;
}

// Gives every test a fresh data set and a temporary folder that disappears with the fixture. What
// the dialog script reports as a failure becomes a failure of the running test. The handler is
// static, so TearDown removes it again.
class KxDsExporter : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        ASSERT_TRUE(FDir.isValid());
        FData = MakeProducts();
    }
    void TearDown() override { TDialogScript::SetFailureHandler(nullptr); }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    // Runs an export to a file of that name and returns the lines written.
    QStringList Lines(TKXDataSetExporter& e)
    {
        // The file name is fixed, so repeated calls in a test write the same file again. The
        // exporter's other settings are left as the caller made them, which lets a test change one
        // property and compare again.
        e.SetDataSet(FData.get());
        e.SetFileName(Path(QStringLiteral("out.txt")));
        EXPECT_TRUE(e.ExportDataSet());
        return e.StringData();
    }

    QTemporaryDir FDir;
    std::unique_ptr<TClientDataSet> FData;
};

TEST_F(KxDsExporter, FormatsMatchTheGoldenFiles)
{
    const struct {
        TKXDataSetExportFormat format;
        const char* golden;
    } formats[] = {
        {dddsexpfmt_Text, "export.txt"},
        {dddsexpfmt_CSV, "export.csv"},
        {dddsexpfmt_HTML, "export.html"},
        {dddsexpfmt_XML, "export.xml"},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.golden);
        TKXDataSetExporter e;
        e.SetExportFormat(f.format);
        e.SetExportTags({});   // the needed parts come back
        e.SetDataSet(FData.get());
        const QString out = Path(QString::fromLatin1(f.golden));
        e.SetFileName(out);
        // Moves off the first record so that the check of RecNo means something: the export runs
        // through all three records and must return to the second. First then resets the cursor
        // for the next format.
        FData->Next();   // the data set comes back to its record
        ASSERT_TRUE(e.ExportDataSet());
        EXPECT_EQ(FData->RecNo(), 2);
        FData->First();
        const QByteArray expected = ReadBytes(GoldenPath(QString::fromLatin1(f.golden)));
        const QByteArray written = ReadBytes(out);
        // On a mismatch the message shows the decoded file, as the raw bytes would garble the
        // accented letters.
        EXPECT_EQ(written, expected) << codepage::DecodeAnsi(written).toStdString();
    }
}

TEST_F(KxDsExporter, ValuesAndSeparators)
{
    {
        SCOPED_TRACE("text: ';', every value quoted, inner quotes doubled");
        TKXDataSetExporter e;
        const QStringList lines = Lines(e);
        // One heading and three records. An entry is a whole record, so the line break inside the
        // memo does not make a fifth one.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("\"Kód\";\"Név\";\"Megjegyzés\";\"Ár\";\"Dátum\";\"Aktív\""));
        // Inner quotes are doubled before the closing one is added, hence the three in a row after
        // Kft. The number has a decimal comma, and the invisible field is missing.
        EXPECT_EQ(lines[1], QStringLiteral("\"1\";\"Árvíztűrő \"\"Kft\"\"\";\"első sor\r\nmásodik <b> & \"\"c\"\"\";"
                                           "\"1234,5\";\"2024.03.05.\";\"True\""));
    }
    {
        SCOPED_TRACE("CSV: a TAB, not a comma");
        TKXDataSetExporter e;
        e.SetExportFormat(dddsexpfmt_CSV);
        // Choosing a format also sets its separator, so the change back to text below brings the
        // semicolon again.
        EXPECT_EQ(e.Comma(), QStringLiteral("\t"));
        // The tab inside the name stays as it is, since the quotes keep it apart from the
        // separators. The unset memo becomes a pair of quotes.
        EXPECT_EQ(Lines(e)[3], QStringLiteral("\"3\"\t\"Tab\tbent\"\t\"\"\t\"-7\"\t\"2023.12.31.\"\t\"True\""));
        e.SetExportFormat(dddsexpfmt_Text);
        EXPECT_EQ(e.Comma(), QStringLiteral(";"));
    }
    {
        SCOPED_TRACE("line breaks replaced, prefix on text fields only");
        TKXDataSetExporter e;
        e.SetReplaceCRLFWith(QStringLiteral(" | "));
        e.SetPrefixForStringFields(QStringLiteral("'"));
        // The list only selects: names match without regard to case, and the columns keep the
        // order of the data set, so nev comes before megj.
        e.SetOnlyTheseFields(QStringLiteral("KOD;megj;nev"));
        const QStringList lines = Lines(e);
        EXPECT_EQ(lines[0], QStringLiteral("\"Kód\";\"Név\";\"Megjegyzés\""));
        EXPECT_EQ(lines[1], QStringLiteral("\"1\";\"'Árvíztűrő \"\"Kft\"\"\";\"'első sor | második <b> & \"\"c\"\"\""));
        // Now the number gets the prefix too, and an empty value consists of the prefix alone.
        e.SetUsePrefixForAllFields(true);
        EXPECT_EQ(Lines(e)[2], QStringLiteral("\"'2\";\"'Őrlő; Bt.\";\"'\""));
    }
    {
        SCOPED_TRACE("hidden fields only when asked for");
        TKXDataSetExporter e;
        // Naming the field goes together with lifting the restriction to visible fields, as the
        // field is hidden in the data set.
        e.SetOnlyVisibleFields(false);
        e.SetOnlyTheseFields(QStringLiteral("rejtett"));
        const QStringList lines = Lines(e);
        EXPECT_EQ(lines[0], QStringLiteral("\"Rejtett\""));
        EXPECT_EQ(lines[1], QStringLiteral("\"titok\""));
    }
    {
        SCOPED_TRACE("edit texts instead of display texts");
        // The cast relies on the field being defined as ftFloat; the format setters are reached
        // through the numeric field class.
        auto* ar = static_cast<TNumericField*>(FData->FieldByName(QStringLiteral("ar")));
        ar->SetDisplayFormat(QStringLiteral("# ##0.00"));
        TKXDataSetExporter e;
        e.SetOnlyTheseFields(QStringLiteral("ar"));
        EXPECT_EQ(Lines(e)[1], QStringLiteral("\"1 234,50\""));
        e.SetFieldsAsTextify(true);
        EXPECT_EQ(Lines(e)[1], QStringLiteral("\"1 234,50\""));   // no edit format: the display format
        ar->SetEditFormat(QStringLiteral("0.###"));
        EXPECT_EQ(Lines(e)[1], QStringLiteral("\"1234,5\""));
        // The following block reads the same field and expects 0,25 without any format.
        ar->SetDisplayFormat(QString());
        ar->SetEditFormat(QString());
    }
    {
        SCOPED_TRACE("HTML: empty value is &nbsp;, numbers right-aligned, markup encoded");
        TKXDataSetExporter e;
        e.SetExportFormat(dddsexpfmt_HTML);
        e.SetOnlyTheseFields(QStringLiteral("megj;ar"));
        const QStringList lines = Lines(e);
        // Two entries come before the records here, so index 2 is the first record and index 3 the
        // second; in the text format the records start at index 1.
        EXPECT_EQ(lines[3], QStringLiteral("<tr>\r\n<td align=\"left\">&nbsp;</td>\r\n<td align=\"right\">0,25</td>\r\n</tr>"));
        // The line break of the memo becomes a break tag that is not encoded itself, while the
        // markup characters of the value are turned into numeric codes.
        EXPECT_EQ(lines[2], QStringLiteral("<tr>\r\n<td align=\"left\">első sor<br>második &#060;b&#062; &#038; &#034;c&#034;</td>\r\n"
                                           "<td align=\"right\">1234,5</td>\r\n</tr>"));
    }
}

TEST_F(KxDsExporter, RecordRange)
{
    // Positions count from 1, and 0 means the current record. A count of -1 takes everything from
    // there to the end, and 0 takes nothing. With the cursor on 2, position 0 and count 1 give
    // just record 2.
    const struct {
        const char* name;
        int current, startingPos, howMany;
        QStringList kods;
    } cases[] = {
        {"all from the first", 3, 1, -1, {"1", "2", "3"}},
        {"from the second", 1, 2, -1, {"2", "3"}},
        {"StartingPos 0: from the current record", 2, 0, -1, {"2", "3"}},
        {"one record: exactly the current", 2, 0, 1, {"2"}},
        {"one record: exactly the starting one", 1, 3, 1, {"3"}},
        {"two records", 1, 1, 2, {"1", "2"}},
        {"none", 1, 1, 0, {}},
        {"past the end", 1, 5, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the cursor where the case wants it, and the last check of the loop expects it there
        // again after the export.
        FData->SetRecNo(c.current);
        TKXDataSetExporter e;
        e.SetOnlyTheseFields(QStringLiteral("kod"));
        e.SetStartingPos(c.startingPos);
        e.SetHowManyRecords(c.howMany);
        QStringList lines = Lines(e);
        // The heading is written even when no record falls in the range, so there is always a
        // first line to drop. Without the quotes the rest can be compared with the plain codes.
        lines.removeFirst();
        for (QString& l : lines)
            l.remove(u'"');
        EXPECT_EQ(lines, c.kods);
        EXPECT_EQ(FData->RecNo(), c.current);
    }
}

// The blocks share one file and depend on their order: the first needs it to be missing, the
// second creates it, the third puts old content in it, and the fourth overwrites that.
TEST_F(KxDsExporter, DialogsAndSources)
{
    const QString out = Path(QStringLiteral("valasztott.csv"));
    {
        SCOPED_TRACE("cancelled save dialog writes nothing");
        TDialogScript script;
        // An empty answer stands for a cancelled dialog. No file name is set on the exporter, so
        // it has to ask.
        script.ExpectFile(TDialogKind::SaveFile, QString(), QString());
        TKXDataSetExporter e;
        e.SetDataSet(FData.get());
        e.SetExportFormat(dddsexpfmt_CSV);
        EXPECT_FALSE(e.ExportDataSet());
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("the chosen file, then the offer to open it");
        TDialogScript script;
        // The two dialogs must come in this order. The question is compared in full, including its
        // carriage return, and is answered with no, so nothing is opened.
        script.ExpectFile(TDialogKind::SaveFile, QString(), out)
            .Expect(QStringLiteral("Az exportálás a \"") + out
                        + QStringLiteral("\" fájlba sikeresen lezajlott!\rKívánja megtekinteni?"),
                    QStringLiteral("Nem"), TDialogScript::Exact)
            .Inspect([](const TDialogRequest& r) { EXPECT_EQ(r.Caption, QStringLiteral("Megtekintés")); });
        TDataSource source;
        source.SetDataSet(FData.get());
        TKXDataSetExporter e;
        e.SetExportFormat(dddsexpfmt_CSV);
        e.SetDataSource(&source);
        e.SetShowFileNameInDialog(true);
        e.SetUseDialog(true);
        EXPECT_TRUE(e.ExportDataSet());
        // The name chosen in the dialog is stored in the exporter, where the caller can read it.
        EXPECT_EQ(e.FileName(), out);
        EXPECT_TRUE(ReadBytes(out).startsWith(codepage::EncodeAnsi(QStringLiteral("\"Kód\"\t\"Név\""))));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("refusing to overwrite keeps the file");
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("régi");
        // Closed before the export so that the old content is on disk and the handle is not in the
        // way.
        f.close();
        TDialogScript script;
        script.ExpectFile(TDialogKind::SaveFile, QString(), out)
            .Expect(QStringLiteral("Az export fájl már létezik. Biztos, hogy felülírja?"), QStringLiteral("Nem"))
            .Inspect([](const TDialogRequest& r) { EXPECT_EQ(r.Caption, QStringLiteral("Felülírás")); });
        QString fileName;
        // Refusing gives False without raising, and the file keeps its four-letter content.
        EXPECT_FALSE(kxdstools::ExportDataSetWithDialog(false, FData.get(), dddsexpfmt_CSV, nullptr, 1, -1,
                                                        false, fileName));
        EXPECT_EQ(ReadBytes(out), QByteArray("régi"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("overwriting, with the usual entry");
        TDialogScript script;
        script.ExpectFile(TDialogKind::SaveFile, QString(), out)
            .Expect(QStringLiteral("Az export fájl már létezik."), QStringLiteral("Igen"));
        QString fileName;
        // As with SetOnlyTheseFields, the order of the list does not count: kod is written first.
        // The following 2 and 1 are the starting position and the number of records, so only the
        // second record is written.
        const QStringList only = {QStringLiteral("nev"), QStringLiteral("KOD")};
        EXPECT_TRUE(kxdstools::ExportDataSetWithDialog(false, FData.get(), dddsexpfmt_Text, &only, 2, 1, false,
                                                       fileName));
        EXPECT_EQ(fileName, out);
        // The last record ends with a line break too.
        EXPECT_EQ(codepage::DecodeAnsi(ReadBytes(out)), QStringLiteral("\"Kód\";\"Név\"\r\n\"2\";\"Őrlő; Bt.\"\r\n"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("no data set");
        TKXDataSetExporter e;
        e.SetFileName(out);
        // Neither a data set nor a source is given. A source without a data set leads to the same
        // message, and Open raises it as well as the export.
        EXPECT_EQ(RaisedMessage([&] { e.ExportDataSet(); }), QStringLiteral("Nincs exportálható adathalmaz megadva!"));
        TDataSource empty;
        e.SetDataSource(&empty);
        EXPECT_EQ(RaisedMessage([&] { e.Open(); }), QStringLiteral("Nincs exportálható adathalmaz megadva!"));
    }
    {
        SCOPED_TRACE("a closed data set is opened; setting a property closes the exporter");
        FData->Close();
        TKXDataSetExporter e;
        e.SetDataSet(FData.get());
        e.Open();
        EXPECT_TRUE(e.Active());
        EXPECT_TRUE(FData->Active());
        // Changing a property closes the exporter, so it has to be opened again before further
        // use. The data set itself was opened by the exporter.
        e.SetComma(QStringLiteral(","));
        EXPECT_FALSE(e.Active());
        EXPECT_EQ(e.ExportTags(), AllExporterTags);
        EXPECT_TRUE(e.ExportToFile());
        e.SetExportToFile(false);
        EXPECT_TRUE(e.ExportToFile());   // this exporter always writes a file
    }
}

// With a grid the export follows its visible columns, in the grid's order,
// under their titles; a grid of default columns writes what the data set
// alone writes, byte for byte.
TEST_F(KxDsExporter, GridColumnsAndTitles)
{
    // Source, grid and exporter are declared in the order in which they refer to each other, so
    // they are destroyed in reverse and none outlives what it points to.
    TDataSource source;
    source.SetDataSet(FData.get());
    TDBGrid grid;
    grid.SetDataSource(&source);
    {
        SCOPED_TRACE("default columns: the golden files");
        // The same files serve the exports without a grid, so the default columns must bring the
        // same labels, order and hidden field.
        for (const auto& [format, golden] : {std::pair{dddsexpfmt_Text, "export.txt"}, std::pair{dddsexpfmt_XML, "export.xml"},
                                             std::pair{dddsexpfmt_HTML, "export.html"}}) {
            TKXDataSetExporter e;
            e.SetExportFormat(format);
            e.SetDbGrid(&grid);
            const QString out = Path(QStringLiteral("grid_") + QString::fromLatin1(golden));
            e.SetFileName(out);
            ASSERT_TRUE(e.ExportDataSet());
            EXPECT_EQ(ReadBytes(out), ReadBytes(GoldenPath(QString::fromLatin1(golden)))) << golden;
        }
    }
    {
        SCOPED_TRACE("own columns: order, titles, hidden column, invisible field");
        grid.Columns().Clear();
        // Three of the six columns are written. The megj column is hidden, the field of the
        // rejtett column is invisible even though its column is not, and nincsilyen names no field
        // and is passed over without an error. The nev column has no title and falls back on the
        // field's label.
        const struct {
            const char* field;
            const char* title;
            bool visible;
        } cols[] = {{"ar", "Egységár", true}, {"megj", nullptr, false}, {"nev", nullptr, true},
                    {"rejtett", "Titok", true}, {"nincsilyen", "Semmi", true}, {"kod", "Azonosító", true}};
        for (const auto& c : cols) {
            TColumn* col = grid.Columns().Add();
            col->SetFieldName(QString::fromLatin1(c.field));
            if (c.title)
                col->SetTitleCaption(QString::fromUtf8(c.title));
            col->SetVisible(c.visible);
        }
        TKXDataSetExporter e;
        e.SetDbGrid(&grid);
        const QString out = Path(QStringLiteral("grid_own.txt"));
        e.SetFileName(out);
        ASSERT_TRUE(e.ExportDataSet());
        EXPECT_EQ(codepage::DecodeAnsi(ReadBytes(out)),
                  QStringLiteral("\"Egységár\";\"Név\";\"Azonosító\"\r\n"
                                 "\"1234,5\";\"Árvíztűrő \"\"Kft\"\"\";\"1\"\r\n"
                                 "\"0,25\";\"Őrlő; Bt.\";\"2\"\r\n"
                                 "\"-7\";\"Tab\tbent\";\"3\"\r\n"));
    }
    {
        SCOPED_TRACE("the usual entry with a grid; a grid without data set raises");
        TDialogScript script;
        const QString out = Path(QStringLiteral("grid_dialog.csv"));
        script.ExpectFile(TDialogKind::SaveFile, QString(), out);
        QString fileName;
        // Takes the grid in place of a data set and still follows the columns set up in the block
        // above. Starting at 3 with no limit leaves the last record.
        EXPECT_TRUE(kxdstools::ExportDataSetWithDialog(false, &grid, dddsexpfmt_CSV, nullptr, 3, -1, false, fileName));
        EXPECT_EQ(codepage::DecodeAnsi(ReadBytes(out)),
                  QStringLiteral("\"Egységár\"\t\"Név\"\t\"Azonosító\"\r\n\"-7\"\t\"Tab\tbent\"\t\"3\"\r\n"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // A grid without a data source counts as no data set and raises the same message as an
        // exporter with nothing set.
        TDBGrid bare;
        TKXDataSetExporter e;
        e.SetDbGrid(&bare);
        EXPECT_EQ(RaisedMessage([&] { e.Open(); }), QStringLiteral("Nincs exportálható adathalmaz megadva!"));
    }
}

// The same export from a query of the server.
class KxDsExporterDb : public tvxtest::DbSuite {};

TEST_F(KxDsExporterDb, QueryExportsLikeTheMemoryDataSet)
{
    Db().ExecFile(QStringLiteral("tests/base/test_kxdsexporter.sql"));
    TPgQuery q;
    q.SetConnection(Conn());
    // Without the ordering the server could return the rows in any order, and the exact comparison
    // below would not be stable.
    q.SetSQLText(QStringLiteral("SELECT kod, nev, ar FROM export_probe ORDER BY kod"));
    QTemporaryDir dir;
    TKXDataSetExporter e;
    // The query is handed over unopened, so the export has to open it. No labels are set either,
    // which is why the headings below are the plain column names.
    e.SetDataSet(&q);
    e.SetFileName(dir.filePath(QStringLiteral("q.txt")));
    ASSERT_TRUE(e.ExportDataSet());
    EXPECT_EQ(codepage::DecodeAnsi(ReadBytes(e.FileName())),
              QStringLiteral("\"kod\";\"nev\";\"ar\"\r\n\"1\";\"Árvíztűrő \"\"Kft\"\"\";\"1234,5\"\r\n"
                             "\"2\";\"Őrlő; Bt.\";\"0,25\"\r\n\"3\";\"\";\"-7\"\r\n"));
}

}  // namespace

}  // namespace test_kxdsexporter
