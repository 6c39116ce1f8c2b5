// The data-bound grid over a real PostgreSQL query: 100,000 records grouped
// with group footers, the filter row, the find panel, Hungarian order, the
// layout stored in an ini file among other sections and restored into a
// new grid, locate by key after deletes, columns of hidden fields after a
// load, the user's place kept across a post, and a PNG grab.
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/cxverticalgrid.h"
#include "tests/support/pgfixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test_cxgrid {

namespace {

// Group names whose Hungarian order differs from the code-point order:
// "cs" is a letter after "c", "ö" comes after "o", "á" sorts with "a".
const char* const GroupNames[] = {"Csaba", "Cukor", "Ödön", "Oszkár", "Ábel", "Zoltán", "Péter", "Abroncs"};
// The order the sort and group tests expect. "Cukor" stands before "Csaba" because "cs" counts as
// a letter of its own, and "Ábel" before "Abroncs" because á and a tie and the third letter
// decides. By code points "Csaba" would precede "Cukor", and the names with Á and Ö would come
// after "Zoltán".
const QStringList HungarianOrder = {QStringLiteral("Ábel"), QStringLiteral("Abroncs"), QStringLiteral("Cukor"),
                                    QStringLiteral("Csaba"), QStringLiteral("Oszkár"), QStringLiteral("Ödön"),
                                    QStringLiteral("Péter"), QStringLiteral("Zoltán")};

// Gives the tests one server table, a query and data source over it, and grids built on them. A
// test calls Open or OpenCopy first and MakeGrid after it, since the columns are made from the
// open query's fields. Expected values are mostly computed by the server with SQL, so that the
// grid's grouping, filters and sums are checked against an independent result. The big table is
// shared by the suite: tests that edit, insert or delete work on a copy.
class GridOnServer : public tvxtest::DbSuite {
public:
    // Runs once for the suite and hides the base class's function of the same name, so it has to
    // call that one itself, before Db() is used.
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        QStringList names;
        // The names become quoted SQL literals for the ARRAY below. None of them contains an
        // apostrophe, so they need no escaping.
        for (const char* n : GroupNames)
            names << QStringLiteral("'") + QString::fromUtf8(n) + QStringLiteral("'");
        // SQL arrays count from one, so g % 8 + 1 gives 1 to 8: id 1 is "Cukor", id 8 "Csaba", and
        // each name gets 12,500 records. "Különleges" falls on ids 7, 10007 and so on to 90007,
        // ten in all. The space after each modulo sign matters: arg() would take a percent sign
        // directly followed by a digit for a place marker.
        Db().Exec(QStringLiteral(
            "CREATE TABLE gridteszt (id integer PRIMARY KEY, csoport varchar(20), nev varchar(40), "
            "osszeg numeric(12,2), db integer, datum date, jel boolean, megj varchar(20), "
            "k4 integer, k5 integer);"
            "INSERT INTO gridteszt SELECT g, (ARRAY[%1])[g % 8 + 1], "
            "CASE WHEN g % 10000 = 7 THEN 'Különleges ' || g ELSE 'Név ' || g END, "
            "(g % 1000) / 4.0, g % 13, DATE '2026-01-01' + g % 365, g % 2 = 0, NULL, g % 7, g % 11 "
            "FROM generate_series(1, 100000) g")
                     .arg(names.join(QLatin1Char(','))));
    }

protected:
    // An empty condition opens the whole table. The fixed order by id is what tests rely on when
    // they expect records inside a group to follow the key.
    void Open(const QString& where = QString())
    {
        Q.SetConnection(Conn());
        Q.SetSQLText(QStringLiteral("SELECT * FROM gridteszt ") + where + QStringLiteral(" ORDER BY id"));
        Q.Open();
        Src.SetDataSet(&Q);
    }
    // A grid with one view over the query, every field a column.
    std::unique_ptr<TcxGrid> MakeGrid()
    {
        auto g = std::make_unique<TcxGrid>();
        g->SetName(QStringLiteral("cxGrid1"));
        // The view's name matters: the filter row's edit boxes are looked up by an object name
        // that contains it.
        TcxGridDBTableView* v = g->CreateView(QStringLiteral("cxGrid1DBTableView1"));
        v->DataController()->SetDataSource(&Src);
        // LocateByKey searches by this field, so the tests can name records by id whatever the
        // sort order.
        v->DataController()->KeyFieldNames = QStringLiteral("id");
        // Comes after the data source is set, because the columns are created from its fields.
        v->CreateAllItems();
        g->resize(900, 600);
        return g;
    }
    // An expected value computed by the server, as text; callers convert it when they compare
    // numbers.
    static QString SqlValue(const QString& sql) { return Db().QueryValue(sql); }
    // A table of its own with the first records, for tests that change data.
    TPgQuery& OpenCopy(const QString& table, int upTo)
    {
        // CREATE TABLE AS copies the records but no constraints, so the primary key has to be
        // added again.
        Db().Exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM gridteszt WHERE id <= %2; "
                                 "ALTER TABLE %1 ADD PRIMARY KEY (id)").arg(table).arg(upTo));
        Q.SetConnection(Conn());
        Q.SetSQLText(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
        Q.Open();
        Src.SetDataSet(&Q);
        return Q;
    }

    // Src is declared after the query it points to, so it is destroyed first. The grids are locals
    // of the tests and go before both.
    TPgQuery Q;
    TDataSource Src;
};

// Data rows of the view in row order (record indexes).
QList<int> DataRecords(const TcxGridDBTableView* v)
{
    // Walks the rows as the view has them now. Records inside a collapsed group have no row and
    // are missing from the result, so callers expand the groups first or use an ungrouped view.
    QList<int> out;
    for (int i = 0; i < v->ViewData()->RowCount(); ++i)
        if (v->ViewData()->Rows(i).IsData())
            out << v->ViewData()->Rows(i).RecordIndex();
    return out;
}

TEST_F(GridOnServer, HundredThousandRowsGroupedWithFootersThenFilteredAndFound)
{
    Open();
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    ASSERT_EQ(v->DataController()->RecordCount(), 100000);
    auto& summary = v->DataController()->Summary();
    // The summaries, footers and grouping are set as one batch, closed by EndUpdate, and the
    // results are read after it.
    v->BeginUpdate();
    summary.FooterSummaryItems().Add(QStringLiteral("osszeg"), skSum, QStringLiteral("#,##0.00"));
    summary.FooterSummaryItems().Add(QStringLiteral("id"), skCount);
    summary.DefaultGroupSummaryItems().Add(QStringLiteral("osszeg"), skSum, QStringLiteral("0.00"));
    summary.DefaultGroupSummaryItems().Add(QStringLiteral("db"), skMax);
    // This item goes into the group row's own text. The two before it keep the default position
    // and appear in the group's footer, under their columns.
    summary.DefaultGroupSummaryItems().Add(QStringLiteral("id"), skCount, QStringLiteral("Db: %d"))
        .Position = spGroup;
    v->OptionsView().SetFooter(true);
    v->OptionsView().SetGroupFooters(gfAlwaysVisible);
    v->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(0);
    v->EndUpdate();

    // Collapsed groups in Hungarian order, each followed by its footer.
    ASSERT_EQ(v->ViewData()->RowCount(), 16);
    for (int i = 0; i < 16; i += 2) {
        ASSERT_TRUE(v->ViewData()->Rows(i).IsGroup());
        ASSERT_TRUE(v->ViewData()->Rows(i + 1).IsGroupFooter());
    }
    // The rows come as text with their values joined by "|". The query has no ORDER BY, so they
    // are searched by name below and not by position.
    const QStringList sql = Db().QueryRows(QStringLiteral(
        "SELECT csoport, sum(osszeg), max(db), count(*) FROM gridteszt GROUP BY csoport"));
    // Group rows and footers through the export source: the texts as shown.
    QStringList headers;
    // Keyed by the header's full text, not by the bare name, because that is what the loop has at
    // hand when the footer arrives.
    QHash<QString, QStringList> footers;
    QString current;
    const QList<TGridExportColumn> cols = v->Columns();
    // The footer's texts are indexed by export column, so the positions are looked up by field
    // name. If a column were missing, the index would be past the end and value() would give an
    // empty text, which fails the comparison.
    const int osszegCol = int(std::find_if(cols.begin(), cols.end(), [](auto& c) { return c.FieldName == "osszeg"; }) - cols.begin());
    const int dbCol = int(std::find_if(cols.begin(), cols.end(), [](auto& c) { return c.FieldName == "db"; }) - cols.begin());
    int dataRows = 0;
    // This goes through the export interface, not ViewData: it hands over the records of collapsed
    // groups too, so 100,000 data rows are counted while the screen has 16 rows.
    for (int i = 0; i < v->RowCount(); ++i) {
        const TGridExportRow row = v->Row(i);
        if (row.Kind == TGridExportRow::GroupHeader) {
            headers << row.Texts.value(0);
            current = row.Texts.value(0);
        } else if (row.Kind == TGridExportRow::GroupFooter) {
            footers[current] = QStringList{row.Texts.value(osszegCol), row.Texts.value(dbCol)};
        } else if (row.Kind == TGridExportRow::Data) {
            ++dataRows;
        }
    }
    EXPECT_EQ(dataRows, 100000);
    ASSERT_EQ(headers.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(HungarianOrder[i].toStdString());
        const QString name = HungarianOrder[i];
        // The separator is part of the search, so a name that merely begins with another one could
        // not be taken for it.
        const auto it = std::find_if(sql.begin(), sql.end(), [&](const QString& l) { return l.startsWith(name + "|"); });
        ASSERT_NE(it, sql.end());
        const QStringList p = it->split(QLatin1Char('|'));
        // For "Ábel" the expected text is "csoport : Ábel (Db: 12500)".
        EXPECT_EQ(headers[i], QStringLiteral("csoport : %1 (Db: %2)").arg(name, p[3]));
        // The server writes a decimal point and the grid a decimal comma. For "Abroncs" the sum
        // 1571875.00 becomes "1571875,00", next to the largest db, 12.
        EXPECT_EQ(footers[headers[i]], (QStringList{QString(p[1]).replace('.', ','), p[2]}));
    }
    EXPECT_EQ(summary.FooterSummaryTexts(0),
              FormatFloat(QStringLiteral("#,##0.00"), SqlValue(QStringLiteral("SELECT sum(osszeg) FROM gridteszt")).toDouble()));
    EXPECT_EQ(summary.FooterSummaryTexts(1), QStringLiteral("100000"));

    // Expanding one group shows its records in the data set's order.
    v->ViewData()->Rows(2).Expand(false);
    EXPECT_EQ(v->ViewData()->RowCount(), 16 + SqlValue(QStringLiteral("SELECT count(*) FROM gridteszt WHERE csoport = 'Abroncs'")).toInt());
    EXPECT_TRUE(v->ViewData()->Rows(3).IsData());
    EXPECT_EQ(v->ViewData()->Rows(3).Values(v->GetColumnByFieldName("id")->Index()).toInt(),
              SqlValue(QStringLiteral("SELECT min(id) FROM gridteszt WHERE csoport = 'Abroncs'")).toInt());

    // The filter row: typed text keeps the records whose text starts with it.
    v->FilterRow().SetVisible(true);
    // The edit box is found by an object name made of a prefix, the view's name and the field's
    // name; a change to any of these breaks the lookup.
    auto* edit = grid->findChild<QLineEdit*>(QStringLiteral("FilterRow_cxGrid1DBTableView1nev"));
    ASSERT_NE(edit, nullptr);
    // With the groups collapsed again the view has exactly two rows per group, which the row count
    // below depends on.
    v->DataController()->Groups_FullCollapse();
    // Typed in lower case while the records say "Név": the filter row ignores case. It keeps id
    // 9999 and 99990 to 99999, eleven records.
    edit->setText(QStringLiteral("név 9999"));
    const QString where = QStringLiteral(" FROM gridteszt WHERE nev LIKE 'Név 9999%'");
    EXPECT_EQ(v->DataController()->FilteredRecordCount(), SqlValue("SELECT count(*)" + where).toInt());
    // A group left without records disappears with its footer. The eleven records here fall into
    // all eight groups, so 16 rows remain.
    EXPECT_EQ(v->ViewData()->RowCount(), 2 * SqlValue("SELECT count(DISTINCT csoport)" + where).toInt());
    // The footer's count follows the filter too: it counts the records kept, not those loaded.
    EXPECT_EQ(summary.FooterSummaryTexts(1), SqlValue("SELECT count(*)" + where));
    edit->clear();
    EXPECT_EQ(v->DataController()->FilteredRecordCount(), 100000);

    // Collapsed before the next search; the matching records are brought back into view by the
    // full expand further down.
    v->DataController()->Groups_FullCollapse();
    // The find panel: any visible column containing the text, any case.
    v->FindPanel().SetDisplayMode(fpdmAlways);
    auto* find = grid->findChild<QLineEdit*>(QStringLiteral("FindPanelEdit"));
    ASSERT_NE(find, nullptr);
    find->setText(QStringLiteral("KÜLÖNLEGES"));
    // The ten ids that leave 7 when divided by 10000, found although the text was typed in
    // capitals.
    EXPECT_EQ(v->DataController()->FilteredRecordCount(), 10);
    // Needed before DataRecords, which sees just the rows of expanded groups.
    v->DataController()->Groups_FullExpand();
    QList<int> found = DataRecords(v);
    ASSERT_EQ(found.size(), 10);
    for (int r : found)
        EXPECT_TRUE(v->DataController()->DisplayTexts(r, QStringLiteral("nev")).startsWith(QStringLiteral("Különleges")));
}

TEST_F(GridOnServer, SortsTextsInHungarianOrder)
{
    // Sixteen records give each of the eight names twice.
    Open(QStringLiteral("WHERE id <= 16"));
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    v->GetColumnByFieldName(QStringLiteral("csoport"))->SetSortOrder(soAscending);
    QStringList seen;
    // Neighbouring repeats are folded into one. A name that came back later, out of its place,
    // would be added again and make the lists differ.
    for (int r : DataRecords(v)) {
        const QString t = v->DataController()->DisplayTexts(r, QStringLiteral("csoport"));
        if (seen.isEmpty() || seen.last() != t)
            seen << t;
    }
    EXPECT_EQ(seen, HungarianOrder);
    v->GetColumnByFieldName(QStringLiteral("csoport"))->SetSortOrder(soDescending);
    seen.clear();
    for (int r : DataRecords(v)) {
        const QString t = v->DataController()->DisplayTexts(r, QStringLiteral("csoport"));
        if (seen.isEmpty() || seen.last() != t)
            seen << t;
    }
    // Descending must be the exact mirror of ascending, so the same expected list serves for both.
    QStringList reversed(HungarianOrder.rbegin(), HungarianOrder.rend());
    EXPECT_EQ(seen, reversed);

    // Incremental search in the focused column: from the focused row on,
    // the first text starting with what was typed; no match keeps the text.
    v->OptionsBehavior.IncSearch = true;
    // The search looks in the focused column and starts from the focused row, so both are set
    // first. In the descending order left from above, "Ödön" is the third name, below the starting
    // row.
    v->Controller()->SetFocusedColumn(v->GetColumnByFieldName(QStringLiteral("csoport")));
    v->Controller()->SetFocusedRowIndex(0);
    v->Controller()->SetIncSearchingText(QStringLiteral("ö"));
    EXPECT_EQ(v->Controller()->FocusedRecord().DisplayTexts(v->GetColumnByFieldName("csoport")->Index()),
              QStringLiteral("Ödön"));
    v->Controller()->SetIncSearchingText(QStringLiteral("öx"));
    // No text begins with "öx", so the letter that broke the match is dropped and the earlier
    // search text stays.
    EXPECT_EQ(v->Controller()->IncSearchingText(), QStringLiteral("ö"));
    // The found row becomes the data set's current record as well.
    EXPECT_EQ(Q.FieldByName(QStringLiteral("csoport"))->AsString(), QStringLiteral("Ödön"));
}

// LIKE conditions of every shape against the server's ILIKE on the same
// records: '%' at either end, inside, alone, '_', none, case differences and
// accented letters; NOT LIKE takes the rest and null values.
TEST_F(GridOnServer, LikeConditionsOfEveryShapeMatchTheServer)
{
    // The condition id <= 3000 is repeated in the server's query below; the two have to change
    // together.
    Open(QStringLiteral("WHERE id <= 3000"));
    auto grid = MakeGrid();
    TcxDataFilter& filter = grid->Views(0)->DataController()->Filter();
    // The empty pattern matches just an empty text, so no record here, and "név 1" without a
    // wildcard matches the whole text of id 1 alone.
    const char* const patterns[] = {"név 1%", "%7", "%LEGES%", "Név 12", "n_v 1_", "%", "%%", "N%v%9",
                                    "_év 2%0", "", "név 1"};
    for (const char* p : patterns) {
        const QString pattern = QString::fromUtf8(p);
        SCOPED_TRACE(p);
        // The pattern is passed as a parameter, so the server gets the same characters as the
        // grid's filter, with no quoting in between.
        const int like = Conn()->QueryValue(QStringLiteral("SELECT count(*) FROM gridteszt WHERE id <= 3000 "
                                                           "AND nev ILIKE $1"),
                                            {pattern}).toInt();
        // The filter is emptied before each condition, so that it is tested alone and not together
        // with the one before.
        filter.Clear();
        filter.AddItem(QStringLiteral("nev"), foLike, pattern);
        EXPECT_EQ(grid->Views(0)->DataController()->FilteredRecordCount(), like);
        filter.Clear();
        filter.AddItem(QStringLiteral("nev"), foNotLike, pattern);
        // The complement is exact because nev has no nulls among these records.
        EXPECT_EQ(grid->Views(0)->DataController()->FilteredRecordCount(), 3000 - like);
    }
    // megj is null everywhere: LIKE takes none, NOT LIKE all.
    filter.Clear();
    filter.AddItem(QStringLiteral("megj"), foLike, QStringLiteral("%"));
    EXPECT_EQ(grid->Views(0)->DataController()->FilteredRecordCount(), 0);
    filter.Clear();
    filter.AddItem(QStringLiteral("megj"), foNotLike, QStringLiteral("%"));
    // Here the grid differs from SQL, where a null NOT LIKE anything is null and would not be
    // selected. The grid's NOT LIKE keeps the null values, so LIKE and NOT LIKE together cover all
    // the records.
    EXPECT_EQ(grid->Views(0)->DataController()->FilteredRecordCount(), 3000);
}

TEST_F(GridOnServer, SortedGridTakesEveryPieceOfAPiecewiseQuery)
{
    // The query is set up here and not through Open(), because the fetch size has to be set before
    // the query opens.
    Q.SetConnection(Conn());
    Q.SetSQLText(QStringLiteral("SELECT * FROM gridteszt WHERE id <= 25 ORDER BY id"));
    // With ten rows at a time the 25 records need three pieces: ten, ten and five.
    Q.SetFetchRows(10);
    Q.Open();
    Src.SetDataSet(&Q);
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    v->GetColumnByFieldName(QStringLiteral("id"))->SetSortOrder(soDescending);
    // The first opening had no sort. Closing and opening again brings the pieces in while the
    // descending sort is already in force.
    Q.Close();
    Q.Open();   // sorted while opening: the rest comes from the event loop
    QApplication::processEvents();
    ASSERT_EQ(v->DataController()->FilteredRecordCount(), 25);
    // Id 25 comes with the last piece. Seeing it on top shows that the late records were sorted in
    // and not just added at the end.
    EXPECT_EQ(v->ViewData()->Rows(0).Values(v->GetColumnByFieldName("id")->Index()).toInt(), 25);
}

TEST_F(GridOnServer, GroupValuesSetAfterTheSummaryAreShownInTheGroupRows)
{
    Open(QStringLiteral("WHERE id <= 2000"));
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    TcxDataSummary& summary = v->DataController()->Summary();
    // The order of the two items matters: the handler below reads the sum as item 0 and the count
    // as item 1.
    summary.DefaultGroupSummaryItems().Add(QStringLiteral("id"), skSum, QStringLiteral("0.00")).Position = spGroup;
    summary.DefaultGroupSummaryItems().Add(QStringLiteral("id"), skCount, QStringLiteral("Db: %d")).Position = spGroup;
    int futott = 0;
    // The group's sum of keys becomes their average.
    summary.OnAfterSummary = [&futott](TcxDataSummary& S) {
        ++futott;
        for (int g = 0; g < S.GroupCount(); ++g)
            S.SetGroupSummaryValues(g, 0, S.GroupSummaryValues(g, 0).toDouble() / S.GroupSummaryValues(g, 1).toDouble());
    };
    // Grouping comes after the handler is assigned, so the summaries it brings about pass through
    // the handler.
    v->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(0);
    // Just asks that the handler ran: how many times the grid recounts is not part of the check.
    EXPECT_GT(futott, 0);
    ASSERT_EQ(summary.GroupCount(), 8);
    EXPECT_EQ(summary.GroupLevel(0), 0);
    // The FM prefix keeps to_char from padding the number with blanks, which would spoil the text
    // comparison.
    const QStringList sql = Db().QueryRows(QStringLiteral(
        "SELECT csoport, to_char(avg(id), 'FM999999990.00'), count(*) FROM gridteszt WHERE id <= 2000 GROUP BY csoport"));
    QStringList fejek, vart;
    for (int i = 0; i < v->RowCount(); ++i)
        if (v->Row(i).Kind == TGridExportRow::GroupHeader)
            fejek << v->Row(i).Texts.value(0);
    for (const QString& l : sql) {
        const QStringList p = l.split(QLatin1Char('|'));
        vart << QStringLiteral("csoport : %1 (%2, Db: %3)").arg(p[0], QString(p[1]).replace('.', ','), p[2]);
    }
    // The server's rows are in no given order, so both lists are sorted the same way and compared
    // as sets.
    fejek.sort();
    vart.sort();
    EXPECT_EQ(fejek, vart);
}

TEST_F(GridOnServer, LayoutStoredAmongOtherSectionsAndRestoredIntoANewGrid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gridslayout.ini"));
    // The foreign sections use the same grid name, cxGrid1, under another prefix, so storing must
    // go by the full name. The byte order mark and the accented value let the test notice a change
    // of encoding.
    const QByteArray others = "\xEF\xBB\xBF[Masik.cxGrid1: TcxGridDBTableView]\r\nVersion=1\r\nKulcs=érték\r\n"
                              "[Masik.cxGrid1/oszlop: TcxGridDBColumn]\r\nWidth=77\r\n";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(others);
    }
    Open(QStringLiteral("WHERE id <= 2000"));
    {
        auto grid = MakeGrid();
        TcxGridDBTableView* v = grid->Views(0);
        v->BeginUpdate();
        v->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(0);
        v->GetColumnByFieldName(QStringLiteral("nev"))->SetSortOrder(soDescending);
        v->GetColumnByFieldName(QStringLiteral("nev"))->SetWidth(181);
        v->GetColumnByFieldName(QStringLiteral("megj"))->SetVisible(false);
        v->GetColumnByFieldName(QStringLiteral("db"))->SetIndex(0);
        // The filter is on the column that is also grouped, so the restored view has to bring back
        // both settings for one field.
        v->DataController()->Filter().SetFieldFilterText(QStringLiteral("csoport"), QStringLiteral("Ö"));
        v->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("osszeg"), skAverage, QStringLiteral("0.000"));
        v->DataController()->Summary().DefaultGroupSummaryItems().Add(QStringLiteral("db"), skMin);
        v->OptionsView().SetFooter(true);
        v->OptionsView().SetGroupFooters(gfAlwaysVisible);
        v->EndUpdate();
        // With false as the second argument the sections already in the file are kept, as the
        // checks below confirm.
        v->StoreToIniFile(file, false, gsoUseFilter | gsoUseSummary, QStringLiteral("AutologForm.cxGrid1"));
        // Storing again replaces the grid's own sections only.
        v->StoreToIniFile(file, false, gsoUseFilter | gsoUseSummary, QStringLiteral("AutologForm.cxGrid1"));
    }
    TIniFile check(file);
    EXPECT_TRUE(check.SectionExists(QStringLiteral("AutologForm.cxGrid1: TcxGridDBTableView")));
    EXPECT_EQ(check.ReadString(QStringLiteral("Masik.cxGrid1: TcxGridDBTableView"), QStringLiteral("Kulcs"), QString()),
              QStringLiteral("érték"));
    EXPECT_EQ(check.ReadInteger(QStringLiteral("Masik.cxGrid1/oszlop: TcxGridDBColumn"), QStringLiteral("Width"), 0), 77);
    // The colon after the name leaves out the grid's column sections, which have a slash there.
    // One match after two stores means that the view's section was replaced and not written twice.
    EXPECT_EQ(check.ReadSections().filter(QStringLiteral("AutologForm.cxGrid1: ")).size(), 1);

    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    // The new grid starts without grouping, so what is found after the restore can come just from
    // the file.
    EXPECT_EQ(v->GroupedColumnCount(), 0);
    v->RestoreFromIniFile(file, true, false, gsoUseFilter | gsoUseSummary, QStringLiteral("AutologForm.cxGrid1"));
    EXPECT_EQ(v->Columns(0)->DataBinding.FieldName, QStringLiteral("db"));
    ASSERT_EQ(v->GroupedColumnCount(), 1);
    EXPECT_EQ(v->GroupedColumns(0)->DataBinding.FieldName, QStringLiteral("csoport"));
    EXPECT_EQ(v->GetColumnByFieldName(QStringLiteral("nev"))->SortOrder(), soDescending);
    EXPECT_EQ(v->GetColumnByFieldName(QStringLiteral("nev"))->Width(), 181);
    EXPECT_FALSE(v->GetColumnByFieldName(QStringLiteral("megj"))->Visible());
    EXPECT_EQ(v->DataController()->Filter().FieldFilterText(QStringLiteral("csoport")), QStringLiteral("Ö"));
    // "Ödön" is the only name that starts with Ö, so the restored filter leaves 250 of the 2,000
    // records.
    EXPECT_EQ(v->DataController()->FilteredRecordCount(),
              SqlValue(QStringLiteral("SELECT count(*) FROM gridteszt WHERE id <= 2000 AND csoport LIKE 'Ö%'")).toInt());
    ASSERT_EQ(v->DataController()->Summary().FooterSummaryItems().Count(), 1);
    EXPECT_EQ(v->DataController()->Summary().FooterSummaryItems().Items(0).Kind, skAverage);
    // The kind and format come from the file and the value is computed afresh over the filtered
    // records: the average is 124.5, written with three decimals.
    EXPECT_EQ(v->DataController()->Summary().FooterSummaryTexts(0),
              FormatFloat(QStringLiteral("0.000"),
                          SqlValue(QStringLiteral("SELECT avg(osszeg) FROM gridteszt WHERE id <= 2000 AND csoport LIKE 'Ö%'")).toDouble()));
    ASSERT_EQ(v->DataController()->Summary().DefaultGroupSummaryItems().Count(), 1);
    EXPECT_TRUE(v->OptionsView().Footer());
    EXPECT_EQ(v->OptionsView().GroupFooters(), gfAlwaysVisible);
    // A name that has no section leaves the view as it is.
    v->RestoreFromIniFile(file, true, true, gsoUseFilter | gsoUseSummary, QStringLiteral("Nincs.ilyen"));
    EXPECT_EQ(v->GroupedColumnCount(), 1);
    // The other grids' sections are still there, word for word.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The two sections are searched for as one block, so their order, line ends and accented
    // letters must all be unchanged.
    EXPECT_TRUE(text.contains(QString::fromUtf8(others))) << text.toStdString();
}

TEST_F(GridOnServer, ColumnsOfHiddenFieldsStayHiddenAfterALoad)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gridslayout.ini"));
    Open(QStringLiteral("WHERE id <= 100"));
    {
        auto grid = MakeGrid();
        // Stored while k4 is still visible, so the file says that the column is to be shown.
        grid->Views(0)->StoreToIniFile(file, true, gsoUseFilter | gsoUseSummary, QStringLiteral("X.g"));
    }
    // Hiding the field, not just its column, is the condition tested: the stored layout must not
    // bring such a column back.
    Q.FieldByName(QStringLiteral("k4"))->SetVisible(false);
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    v->GetColumnByFieldName(QStringLiteral("k4"))->SetVisible(false);
    v->RestoreFromIniFile(file, true, false, gsoUseFilter | gsoUseSummary, QStringLiteral("X.g"));
    EXPECT_FALSE(v->GetColumnByFieldName(QStringLiteral("k4"))->Visible());
    // The control: a column whose field is visible is still shown after the same load.
    EXPECT_TRUE(v->GetColumnByFieldName(QStringLiteral("k5"))->Visible());
}

TEST_F(GridOnServer, LocateByKeyAfterDeletesLandsOnTheNearestSurvivor)
{
    TPgQuery& q = OpenCopy(QStringLiteral("gridtorles"), 50);
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    // The texts sort as text, not as numbers, so the rows next to id 20 are not ids 21 and 19.
    v->GetColumnByFieldName(QStringLiteral("nev"))->SetSortOrder(soDescending);
    ASSERT_TRUE(v->DataController()->LocateByKey(20));
    auto keyOfFocused = [&] {
        return v->DataController()->Values(v->DataController()->FocusedRecordIndex(), QStringLiteral("id")).toInt();
    };
    EXPECT_EQ(keyOfFocused(), 20);
    // Keys of the focused row and the rows after it, nearest first.
    QList<int> keys;
    // The keys are collected before anything is deleted, because afterwards the focused row would
    // be another one. Nothing in the loop moves the focus, so its bound stays fixed.
    for (int row = v->Controller()->FocusedRowIndex(); row < v->Controller()->FocusedRowIndex() + 3; ++row)
        keys << v->ViewData()->Rows(row).Values(v->GetColumnByFieldName("id")->Index()).toInt();
    ASSERT_EQ(keys, (QList<int>{20, 2, 19}));   // "Név 20" > "Név 2" > "Név 19"
    for (int k : {20, 2}) {
        // Deleted through the data set and not through the grid, so the view has to follow changes
        // it did not start.
        ASSERT_TRUE(q.Locate(QStringLiteral("id"), k));
        q.Delete();
    }
    // A key that is gone gives false, which lets the loop below go on to the next one.
    EXPECT_FALSE(v->DataController()->LocateByKey(20));
    int landed = -1;
    // Tries the remembered keys in their order on screen: 20 and 2 are deleted, so 19 is the first
    // that succeeds. If none were left, landed would stay -1.
    for (int k : keys)
        if (v->DataController()->LocateByKey(k)) {
            landed = k;
            break;
        }
    EXPECT_EQ(landed, 19);
    EXPECT_EQ(keyOfFocused(), 19);
    EXPECT_EQ(q.FieldByName(QStringLiteral("id"))->AsInteger(), 19);   // the data set follows the grid
    // Fifty records less two: the deletes reached the server and not just the local rows.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM gridtorles")), QStringLiteral("48"));
}

TEST_F(GridOnServer, SelectionFocusAndTopRowStayAcrossEditInsertAndDelete)
{
    TPgQuery& q = OpenCopy(QStringLiteral("gridszerk"), 3000);
    auto grid = MakeGrid();
    // The view is shown because the top row has a meaning just when rows are laid out in a window
    // of some height.
    grid->show();
    TcxGridDBTableView* v = grid->Views(0);
    v->OptionsSelection.MultiSelect = true;
    // The sort by db spreads neighbouring ids far apart, so keeping the place by row number or by
    // id order alone would not pass.
    v->GetColumnByFieldName(QStringLiteral("db"))->SetSortOrder(soAscending);
    QApplication::processEvents();
    v->Controller()->SetTopRowIndex(1000);
    ASSERT_TRUE(v->DataController()->LocateByKey(1500));
    // Read after LocateByKey, which may scroll the view to the focused record; the row set above
    // need not be the top one any more.
    const int topRecord = v->ViewData()->Rows(v->Controller()->TopRowIndex()).RecordIndex();
    // These are record indexes and not keys, so the test turns them into ids before comparing.
    v->Controller()->SelectRecords({100, 200, 300});
    // The selection is compared by key, since record indexes shift after a delete, and sorted, so
    // that the order of selecting does not matter.
    auto selectedKeys = [&] {
        QList<int> k;
        for (int r : v->Controller()->SelectedRecordIndexes())
            k << v->DataController()->Values(r, QStringLiteral("id")).toInt();
        std::sort(k.begin(), k.end());
        return k;
    };
    auto focusedKey = [&] {
        return v->DataController()->Values(v->DataController()->FocusedRecordIndex(), QStringLiteral("id")).toInt();
    };
    const QList<int> selected = selectedKeys();
    ASSERT_EQ(selected.size(), 4);   // the focused record is selected too
    const int topKey = v->DataController()->Values(topRecord, QStringLiteral("id")).toInt();

    // Reads the top row afresh at each call, while topKey keeps the value from before the changes.
    auto topKeyNow = [&] {
        return v->DataController()->Values(v->ViewData()->Rows(v->Controller()->TopRowIndex()).RecordIndex(),
                                           QStringLiteral("id")).toInt();
    };

    // Edit the focused record and post (the footer makes the grid recount).
    v->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("db"), skSum);
    ASSERT_EQ(q.FieldByName(QStringLiteral("id"))->AsInteger(), 1500);
    q.Edit();
    // The edited field is not the sorted one, so the record keeps its place and the top row is
    // expected not to move.
    q.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Átírt"));
    q.Post();
    EXPECT_EQ(selectedKeys(), selected);
    EXPECT_EQ(focusedKey(), 1500);
    EXPECT_EQ(topKeyNow(), topKey);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT nev FROM gridszerk WHERE id = 1500")), QStringLiteral("Átírt"));

    // Delete it: the grid goes where the data set goes (elsewhere in this
    // order, so the view scrolls there), the selection of the rest stays.
    q.Delete();
    QList<int> rest = selected;
    rest.removeOne(1500);
    EXPECT_EQ(selectedKeys(), rest);
    // No fixed key is expected here, just that the grid and the data set agree on the current
    // record.
    EXPECT_EQ(focusedKey(), q.FieldByName(QStringLiteral("id"))->AsInteger());

    // Insert a record that sorts far away: the others keep their selection.
    q.Append();
    q.FieldByName(QStringLiteral("id"))->SetAsInteger(5000);
    // The values of db run from 0 to 12, so -1 puts the new record into the first row of the
    // ascending order.
    q.FieldByName(QStringLiteral("db"))->SetAsInteger(-1);
    q.Post();
    EXPECT_EQ(focusedKey(), 5000);
    EXPECT_EQ(v->ViewData()->Rows(0).Values(v->GetColumnByFieldName("id")->Index()).toInt(), 5000);
    QList<int> now = selectedKeys();
    // The new record may be selected because it has the focus. Taking it out leaves the earlier
    // selection, and nothing happens if it is not in the list.
    now.removeOne(5000);
    EXPECT_EQ(now, rest);
    // One record deleted and one added leave the count at 3,000.
    EXPECT_EQ(v->DataController()->RecordCount(), 3000);
}

TEST_F(GridOnServer, GroupedGridGrabbedToPng)
{
    Open(QStringLiteral("WHERE id <= 400"));
    auto grid = MakeGrid();
    TcxGridDBTableView* v = grid->Views(0);
    v->BeginUpdate();
    v->DataController()->Summary().DefaultGroupSummaryItems().Add(QStringLiteral("osszeg"), skSum, QStringLiteral("#,##0.00"));
    v->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("osszeg"), skSum, QStringLiteral("#,##0.00"));
    v->OptionsView().SetFooter(true);
    v->OptionsView().SetGroupFooters(gfVisibleWhenExpanded);
    v->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(0);
    v->EndUpdate();
    // The first group is "Ábel", with ids 4, 12, 20 and so on. The rows under its header start
    // with id 4 in row 1.
    v->ViewData()->Rows(0).Expand(false);
    // Rows of one record in red, as a row colouring would paint them.
    TcxStyle red;
    red.Color = QColor(255, 0, 0);
    // The index check leaves out rows that stand for no record. Of the open group's ids, 4, 20 and
    // 36 leave 4 when divided by 16, so every other row is red.
    v->OnGetContentStyle = [&](TcxGridDBTableView*, const TcxCustomGridRecord& rec, TcxGridDBColumn*, TcxStyle*& s) {
        if (rec.RecordIndex() >= 0 && v->DataController()->Values(rec.RecordIndex(), "id").toInt() % 16 == 4)
            s = &red;
    };
    grid->show();
    QApplication::processEvents();
    const QImage img = grid->grab().toImage();
    // The picture is written next to the test program, where it can be looked at after the run.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/grid_grouped.png");
    ASSERT_TRUE(img.save(path));
    EXPECT_GT(QFile(path).size(), 1000);
    // Some pixels of the body are the row colour.
    int redPixels = 0;
    // Looks at one pixel in eight, which is enough to find whole coloured rows; each match adds
    // one to the sum.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 4)
            redPixels += img.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(redPixels, 100);

    // Custom drawing of one column's cells and a click on a cell.
    auto* table = grid->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    TcxGridDBColumn* nev = v->GetColumnByFieldName(QStringLiteral("nev"));
    // Changes just the brush and leaves the last argument alone, so the grid goes on to draw the
    // cell with the new colour.
    v->OnCustomDrawCell = [&](TcxGridDBTableView*, TcxCanvas& canvas, const TcxGridTableDataCellViewInfo& info, bool&) {
        if (info.Item == nev)
            canvas.Brush = QColor(0, 0, 255);
    };
    QString clicked;
    v->OnCellClick = [&](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo& info, Qt::MouseButton, Qt::KeyboardModifiers,
                         bool&) { clicked = info.Item->DataBinding.FieldName + "=" + info.Text; };
    // The table's model counts visible columns, so the cell is addressed by VisibleIndex, while
    // the view's values and texts below go by Index.
    const QRect cell = table->visualRect(table->model()->index(3, nev->VisibleIndex()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(clicked, "nev=" + v->ViewData()->Rows(3).DisplayTexts(nev->Index()));
    const QImage after = table->viewport()->grab().toImage();
    // Row 5 is id 36, one of the red rows, and not the clicked one, whose focus colour could
    // interfere. Blue here shows that the custom drawing wins over the style. The pixel lies at
    // the cell's left edge, before the text.
    const QRect other = table->visualRect(table->model()->index(5, nev->VisibleIndex()));
    EXPECT_EQ(after.pixelColor(other.left() + 1, other.center().y()), QColor(0, 0, 255));
}

TEST_F(GridOnServer, VerticalGridAndTreeListFollowTheDataSet)
{
    // The records cover the awkward cases: 5 names a parent that does not exist, and 6 and 7 name
    // each other.
    Db().Exec(QStringLiteral("CREATE TABLE gridfa (kod integer PRIMARY KEY, szulo integer, nev varchar(20));"
                             "INSERT INTO gridfa VALUES (1, NULL, 'gyökér'), (2, 1, 'ág'), (3, 2, 'levél'), "
                             "(4, NULL, 'másik'), (5, 99, 'árva'), (6, 7, 'kör a'), (7, 6, 'kör b')"));
    TPgQuery q;
    q.SetConnection(Conn());
    q.SetSQLText(QStringLiteral("SELECT * FROM gridfa ORDER BY kod"));
    q.Open();
    Src.SetDataSet(&q);

    TcxDBVerticalGrid vg;
    vg.SetDataSource(&Src);
    TcxDBEditorRow* row = vg.Add();
    row->Properties.DataBinding.FieldName = QStringLiteral("nev");
    row->Properties.Caption = QStringLiteral("Név");
    // Called after the row's field and caption are set, so that the grid takes them up before it
    // is read.
    vg.LayoutChanged();
    EXPECT_EQ(vg.RowCaption(0), QStringLiteral("Név"));
    EXPECT_EQ(vg.RowText(0), QStringLiteral("gyökér"));
    q.Next();
    EXPECT_EQ(vg.RowText(0), QStringLiteral("ág"));

    TcxDBTreeList tree;
    // The key, the parent field and the column are set before the data source, so the tree has
    // them when it first reads the records.
    tree.KeyField = QStringLiteral("kod");
    tree.ParentField = QStringLiteral("szulo");
    tree.CreateColumn()->DataBinding.FieldName = QStringLiteral("nev");
    tree.SetDataSource(&Src);
    // Roots: no parent, a parent that is not there, and and a loop broken at the member read last.
    QStringList roots;
    for (int i = 0; i < tree.Count(); ++i)
        roots << tree.Root(i)->Texts(0);
    // Of the loop, kod 7 becomes a root and kod 6 stays below it, so no record is lost.
    EXPECT_EQ(roots, (QStringList{"gyökér", "másik", "árva", "kör b"}));
    TcxTreeListNode* leaf = tree.FindNodeByKeyValue(3);
    ASSERT_NE(leaf, nullptr);
    // Levels count from zero at the root: "gyökér" is 0, "ág" 1 and "levél" 2.
    EXPECT_EQ(leaf->Level(), 2);
    EXPECT_EQ(leaf->Parent()->Texts(0), QStringLiteral("ág"));
    leaf->SetFocused(true);
    EXPECT_EQ(q.FieldByName(QStringLiteral("kod"))->AsInteger(), 3);
    // Focusing a node moves the data set but does not open its parents; MakeVisible is what does
    // that.
    EXPECT_FALSE(leaf->IsVisible());
    leaf->MakeVisible();
    EXPECT_TRUE(leaf->IsVisible());
    // The other direction: moving the data set's cursor moves the tree's focus.
    ASSERT_TRUE(q.Locate(QStringLiteral("kod"), 7));
    EXPECT_EQ(tree.FocusedNode()->Texts(0), QStringLiteral("kör b"));
    ASSERT_TRUE(q.Locate(QStringLiteral("kod"), 6));
    EXPECT_EQ(tree.FocusedNode()->Parent()->Texts(0), QStringLiteral("kör b"));
}

}   // namespace

}  // namespace test_cxgrid
