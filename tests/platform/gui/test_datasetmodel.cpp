// The item model over a data set: Qt's model tester while records are
// edited, inserted, deleted and reordered through the data set, the precise
// row signals, and a table view that keeps its selection and scroll
// position across a post.
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/gui/datasetmodel.h"
#include "tests/platform/db/kinds.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <numeric>

namespace test_datasetmodel {

using namespace dbtest;

namespace {

// Collects what the model tester reports.
class TTesterLog {
public:
    // The Qt message handler is a plain function pointer with no user data, so the active log is
    // reached through the static Current. Only one TTesterLog can therefore be alive at a time.
    TTesterLog()
    {
        Current = this;
        FPrevious = qInstallMessageHandler(&Handler);
    }
    ~TTesterLog()
    {
        // The handler is put back before Current is cleared and the object goes, so no message can
        // reach a destroyed log.
        qInstallMessageHandler(FPrevious);
        Current = nullptr;
    }
    QStringList Messages;

private:
    static void Handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        // The category is tested for null before it is compared. Only lines of the "qt.modeltest"
        // categories are kept; a warning from elsewhere in Qt does not fail a step, and it is not
        // passed on to the earlier handler.
        if (Current && type >= QtWarningMsg && ctx.category && QByteArray(ctx.category).startsWith("qt.modeltest"))
            Current->Messages << msg;
    }
    static inline TTesterLog* Current = nullptr;
    QtMessageHandler FPrevious;
};

// The model's signals, in order.
QStringList* WatchSignals(TDataSetModel& m)
{
    // The log belongs to the model: it is deleted on the model's destroyed signal. A caller must
    // neither delete it nor read it once the model has gone.
    auto* log = new QStringList;
    QObject::connect(&m, &QObject::destroyed, [log] { delete log; });
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, [log](const QModelIndex&, int a, int b) {
        *log << QStringLiteral("ins:%1-%2").arg(a).arg(b);
    });
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [log](const QModelIndex&, int a, int b) {
        *log << QStringLiteral("del:%1-%2").arg(a).arg(b);
    });
    // Qt gives the target as the row before which the record lands, counted before the move. A
    // record going from row 1 down to row 4 thus reads "move:1>5", while one going from row 5 up
    // to row 1 reads "move:5>1".
    QObject::connect(&m, &QAbstractItemModel::rowsMoved, [log](const QModelIndex&, int a, int, const QModelIndex&, int to) {
        *log << QStringLiteral("move:%1>%2").arg(a).arg(to);
    });
    QObject::connect(&m, &QAbstractItemModel::modelReset, [log] { *log << QStringLiteral("reset"); });
    // The row is taken from the top left index alone, so the text describes a change within one
    // row: row 2, columns 0 to 3 gives "data:2:0-3".
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [log](const QModelIndex& a, const QModelIndex& b) {
        *log << QStringLiteral("data:%1:%2-%3").arg(a.row()).arg(a.column()).arg(b.column());
    });
    return log;
}

// The field names are separated by semicolons and the values follow in the same order. The new
// record stays current afterwards.
void AppendRow(TDataSet& ds, const QString& fields, const QVariantList& values)
{
    ds.Append();
    ds.SetFieldValues(fields, values);
    ds.Post();
}

// The kod column as the model shows it, row by row.
std::vector<int> ModelKods(const TDataSetModel& m)
{
    std::vector<int> out;
    // The column is looked up through the field, since hidden fields have no column and a field's
    // position may differ from its model column.
    const int col = m.ColumnOfField(m.DataSet()->FieldByName(QStringLiteral("kod")));
    for (int r = 0; r < m.rowCount(); ++r)
        out.push_back(m.index(r, col).data().toInt());
    return out;
}

}  // namespace

// The suite is instantiated for each data set type in TKinds, so the same signals are required of
// every one of them.
template <class K>
class DataSetModelTest : public TKindSuite<K> {};
TYPED_TEST_SUITE(DataSetModelTest, TKinds, TKindNames);

TYPED_TEST(DataSetModelTest, PassesTheModelTesterWithPreciseRowSignals)
{
    auto ds = this->Products();
    TDataSource src;
    src.SetDataSet(ds.get());
    TDataSetModel model;
    model.SetDataSource(&src);
    // The log must be installed before the tester is built, to catch its first checks. Declared
    // earlier, it is also destroyed later than the tester.
    TTesterLog tester;
    QAbstractItemModelTester check(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QStringList* sig = WatchSignals(model);
    ds->Open();
    ASSERT_EQ(model.rowCount(), 6);
    TField* kod = ds->FieldByName(QStringLiteral("kod"));
    TField* ivtol = ds->FieldByName(QStringLiteral("ivtol"));
    TField* gep = ds->FieldByName(QStringLiteral("gep"));
    const int cIvtol = model.ColumnOfField(ivtol);
    const int last = model.columnCount() - 1;
    // Builds the same text as the dataChanged handler in WatchSignals; the two formats have to
    // change together.
    auto D = [](int row, int a, int b) { return QStringLiteral("data:%1:%2-%3").arg(row).arg(a).arg(b); };
    struct TStep {
        const char* What;
        std::function<void()> Run;
        QStringList Signals;
        std::vector<int> Kods;
    };
    // The steps build on each other, so their order matters and Kods is the state after all steps
    // so far. Record numbers start at 1 and rows at 0: SetRecNo(2) works on row 1. Edit and Post
    // each report the whole row, an assignment just its cell. In the move down, kod 4 goes from
    // 800 to 2500, past 1500, 1500 and 2100 but before 3000, so it ends in row 4 and its post is
    // reported there.
    const std::vector<TStep> steps = {
        {"edit and post", [&] { ds->SetRecNo(2); ds->Edit(); ivtol->SetAsInteger(2100); ds->Post(); },
         {D(1, 0, last), D(1, cIvtol, cIvtol), D(1, 0, last)}, {1, 2, 3, 4, 5, 6}},
        {"insert before the third", [&] { ds->SetRecNo(3); ds->Insert(); kod->SetAsInteger(7); },
         {QStringLiteral("ins:2-2"), D(2, 0, 0)}, {1, 2, 7, 3, 4, 5, 6}},
        {"post it", [&] { ds->Post(); }, {D(2, 0, last)}, {1, 2, 7, 3, 4, 5, 6}},
        {"append and cancel", [&] { ds->Append(); ds->Cancel(); }, {QStringLiteral("ins:7-7"), QStringLiteral("del:7-7")},
         {1, 2, 7, 3, 4, 5, 6}},
        {"delete the first", [&] { ds->First(); ds->Delete(); }, {QStringLiteral("del:0-0")}, {2, 7, 3, 4, 5, 6}},
        // ivtol order: 7 (null), 4: 800, 3: 1500, 5: 1500, 2: 2100, 6: 3000
        {"order by ivtol", [&] { ds->SetIndexFieldNames(QStringLiteral("ivtol")); }, {QStringLiteral("reset")},
         {7, 4, 3, 5, 2, 6}},
        {"a post moves the record down", [&] { ds->SetRecNo(2); ds->Edit(); ivtol->SetAsInteger(2500); ds->Post(); },
         {D(1, 0, last), D(1, cIvtol, cIvtol), QStringLiteral("move:1>5"), D(4, 0, last)}, {7, 3, 5, 2, 4, 6}},
        {"a post moves the record up", [&] { ds->SetRecNo(6); ds->Edit(); ivtol->SetAsInteger(1); ds->Post(); },
         {D(5, 0, last), D(5, cIvtol, cIvtol), QStringLiteral("move:5>1"), D(1, 0, last)}, {7, 6, 3, 5, 2, 4}},
        {"filter", [&] {
             // Text and switch are set in one step, and together they may cause just one reset.
             // The ivtol order stays in force under the filter, which is why 3 (1500) comes before
             // 4 (2500).
             ds->SetFilter(QStringLiteral("gep = 14"));
             ds->SetFiltered(true);
         }, {QStringLiteral("reset")}, {3, 4}},
        {"a post hides the record", [&] { ds->First(); ds->Edit(); gep->SetAsInteger(12); ds->Post(); },
         {D(0, 0, last), D(0, model.ColumnOfField(gep), model.ColumnOfField(gep)), QStringLiteral("del:0-0")}, {4}},
        {"close", [&] { ds->Close(); }, {QStringLiteral("reset")}, {}},
    };
    for (const TStep& st : steps) {
        SCOPED_TRACE(st.What);
        // Drops the signals of the previous step, and in the first round those of Open.
        sig->clear();
        st.Run();
        EXPECT_EQ(sig->join(QLatin1Char(' ')).toStdString(), st.Signals.join(QLatin1Char(' ')).toStdString());
        // ModelKods needs the kod field of an open data set, so after the close step only the row
        // count is compared, with 0 from the empty Kods.
        if (ds->Active()) {
            EXPECT_EQ(ModelKods(model), st.Kods);
        }
        EXPECT_EQ(model.rowCount(), int(st.Kods.size()));
        // The messages are not cleared between steps: after a first complaint this check fails in
        // that step and in the later ones.
        EXPECT_EQ(tester.Messages.join(QLatin1Char('\n')).toStdString(), std::string());
    }
}

TEST(DataSetModel, ShowsDisplayTextEditTextAndLabels)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("rejtett"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    ds.CreateDataSet();
    // A hidden field gets no column, so ar, the third field, becomes column 1 and the model has
    // two columns.
    ds.FieldByName(QStringLiteral("rejtett"))->SetVisible(false);
    auto* ar = static_cast<TFloatField*>(ds.FieldByName(QStringLiteral("ar")));
    ar->SetDisplayLabel(QStringLiteral("Egységár"));
    ar->SetDisplayFormat(QStringLiteral("#,##0.00 Ft"));
    ar->SetEditFormat(QStringLiteral("0.00"));
    AppendRow(ds, QStringLiteral("kod;rejtett;ar"), {1, 9, 1234.5});
    TDataSource src;
    src.SetDataSet(&ds);
    TDataSetModel model;
    model.SetDataSource(&src);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("kod"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Egységár"));
    // The field's texts are those of the current record. There is a single record, so row 0 and
    // the current record are the same one.
    EXPECT_EQ(model.index(0, 1).data(Qt::DisplayRole).toString(), ar->DisplayText());
    EXPECT_EQ(model.index(0, 1).data(Qt::EditRole).toString(), ar->Text());
    // If both formats gave the same text, the two checks above could not tell the display role
    // from the edit role.
    EXPECT_NE(ar->DisplayText(), ar->Text());
}

TEST(DataSetModel, TableViewKeepsSelectionAndScrollAcrossPostAndDelete)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 20);
    ds.CreateDataSet();
    for (int i = 1; i <= 300; ++i)
        AppendRow(ds, QStringLiteral("kod;nev"), {i, QStringLiteral("sor %1").arg(i)});
    ds.First();
    TDataSource src;
    src.SetDataSet(&ds);
    TDataSetModel model;
    model.SetDataSource(&src);
    QTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    // Lets the view lay itself out; before that the scroll bar has no proper range and the
    // scrolling below would not hold.
    QApplication::processEvents();
    view.selectRow(150);
    view.scrollTo(model.index(140, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const int scroll = view.verticalScrollBar()->value();
    // A position of 0 would also be what a view falls back to after a reset, so the later
    // comparison would prove nothing.
    ASSERT_GT(scroll, 0);

    // A post of the selected record, from the data set.
    ds.SetRecNo(151);
    ds.Edit();
    ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("javított"));
    ds.Post();
    QApplication::processEvents();
    // A model reset would clear the view's selection and current index, so these checks hold only
    // if the post arrives as a change of rows.
    EXPECT_EQ(view.verticalScrollBar()->value(), scroll);
    ASSERT_EQ(view.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view.selectionModel()->selectedRows()[0].row(), 150);
    EXPECT_EQ(view.currentIndex().row(), 150);
    EXPECT_EQ(model.index(150, 1).data().toString(), QStringLiteral("javított"));

    // A record above goes: the selection stays on the same record.
    ds.SetRecNo(10);
    // Record 10 is row 9, above the selection. The selected record moves from row 150 to row 149
    // and must still show kod 151.
    ds.Delete();
    QApplication::processEvents();
    ASSERT_EQ(view.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view.selectionModel()->selectedRows()[0].data().toInt(), 151);
    EXPECT_EQ(model.rowCount(), 299);
}

// Fetching in pieces is tried with a query on a real server connection, so this fixture stands
// apart from the typed suite.
class DataSetModelPieces : public tvxtest::DbSuite {};

TEST_F(DataSetModelPieces, ViewsFetchTheNextPieceThroughTheModel)
{
    auto conn = Db().Connect();
    TPgQuery q;
    q.SetConnection(conn.get());
    q.SetSQLText(QStringLiteral("SELECT g AS kod FROM generate_series(1, 25) g ORDER BY g"));
    // With 10 records a piece, the 25 rows arrive as 10, 10 and 5.
    q.SetFetchRows(10);
    TDataSource src;
    src.SetDataSet(&q);
    TDataSetModel model;
    model.SetDataSource(&src);
    QStringList* sig = WatchSignals(model);
    q.Open();
    sig->clear();
    EXPECT_EQ(model.rowCount(), 10);
    ASSERT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    EXPECT_EQ(sig->join(QLatin1Char(' ')).toStdString(), "ins:10-19");
    // Navigation past the fetched records fetches as well.
    q.SetRecNo(21);
    // Record 21 lies past the 20 fetched so far, so going there brings in the last piece of 5 and
    // nothing is left to fetch.
    EXPECT_EQ(model.rowCount(), 25);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    std::vector<int> all(25);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(ModelKods(model), all);

    // The model tester asks for more inside its reset and insert handlers:
    // the pieces come after those, through the row signals.
    q.Close();
    TTesterLog tester;
    QAbstractItemModelTester check(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    sig->clear();
    q.Open();
    // The postponed pieces need the event loop. Two are outstanding after the open, so five rounds
    // leave some room.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // The first ten rows come with the reset and have no insert signal of their own.
    EXPECT_EQ(sig->join(QLatin1Char(' ')).toStdString(), "reset ins:10-19 ins:20-24");
    EXPECT_EQ(ModelKods(model), all);
    EXPECT_EQ(tester.Messages.join(QLatin1Char('\n')).toStdString(), std::string());
}

}  // namespace test_datasetmodel
