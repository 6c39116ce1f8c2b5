// The data-bound grid against its data set, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER, PGDATABASE),
// makes a 100 000-row table of ten columns, and times, in turns repeated
// until two agree (each turn the best of three runs of every figure and of
// its reference, each a single sample):
//   the data set's own open (TPgQuery.Open) and its own sort by a text
//   column (SetIndexFieldNames), and
//   the same open with a shown grid on it, then the grid sorting by that
//   text column, grouping by another column with a group and a footer sum,
//   and filtering through its filter row (grouped, then without groups), and
//   Qt's own filter on the same records: a QSortFilterProxyModel over the
//   data set's item model, shown in a table view, filtering the same column
//   by the same beginning.
// Prints the times, the ratios against the data set's open and sort and the
// filter's against the proxy model's, and the heap the grid holds per row
// beyond the data set's (after grouping).
//
//   bench_grid [rows]
#include "bench/settle.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/datasetmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

qint64 HeapBytes()
{
    const struct mallinfo2 mi = mallinfo2();
    return qint64(mi.uordblks) + qint64(mi.hblkhd);
}

const char* kSelect = "select * from bench_grid order by kod";
// The filter row's text: records whose note begins with it pass.
const QString kFilterText = QStringLiteral("Megjegyzés 1");

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    try {
        TPgConnection conn;
        conn.SetApplicationName(QStringLiteral("bench_grid"));
        conn.Connect();
        conn.ExecSQL(QStringLiteral(
            "DROP TABLE IF EXISTS bench_grid;"
            "CREATE TABLE bench_grid (kod integer PRIMARY KEY, nev varchar(60), csoport varchar(20), "
            "  ar numeric(12,2), mennyiseg float8, aktiv boolean, datum date, idopont timestamp, "
            "  szamlalo bigint, megj text);"));
        conn.ExecSQL(QStringLiteral(
                         "INSERT INTO bench_grid SELECT g, 'Termék ' || md5(g::text), "
                         "  (ARRAY['Ábel','Csaba','Cukor','Ödön','Oszkár','Péter','Zoltán','Éva','Írisz','Úrsula'])[g % 10 + 1], "
                         "  round((g * 1.37)::numeric, 2), g / 7.0, g % 3 = 0, date '2020-01-01' + g % 2000, "
                         "  timestamp '2020-01-01 08:00' + g * interval '17 minutes', g::bigint * 1000003, "
                         "  'Megjegyzés ' || g "
                         "FROM generate_series(1, $1) g"),
                     {rows});
        conn.ExecSQL(QStringLiteral("VACUUM ANALYZE bench_grid"));

        double dsOpen = 0, dsSort = 0, gOpen = 0, gSort = 0, gGroup = 0, gGroupFilter = 0;
        double gFilter = 0, proxyFilter = 0;
        qint64 perRow = 0, openPerRow = 0, dsHeap = 0;
        int filtered = 0, groupRows = 0, proxyPassed = 0;
        const TSettled s = Settle([&] { return BestOf(3, [&] {
            {
                TPgQuery q;
                q.SetConnection(&conn);
                q.SetSQLText(QString::fromLatin1(kSelect));
                const qint64 heap0 = HeapBytes();
                QElapsedTimer t;
                t.start();
                q.Open();
                dsOpen = Ms(t);
                dsHeap = HeapBytes() - heap0;
                t.restart();
                q.SetIndexFieldNames(QStringLiteral("nev"));
                dsSort = Ms(t);
            }
            {
                TPgQuery q;
                q.SetConnection(&conn);
                q.SetSQLText(QString::fromLatin1(kSelect));
                TDataSource src;
                src.SetDataSet(&q);
                TcxGrid grid;
                grid.SetName(QStringLiteral("cxGrid1"));
                grid.resize(1000, 700);
                TcxGridDBTableView* v = grid.CreateView();
                v->DataController()->SetDataSource(&src);
                grid.show();
                QApplication::processEvents();
                // Columns come from the fields at open, as the forms make them.
                const qint64 heap0 = HeapBytes();
                QElapsedTimer t;
                t.start();
                q.Open();
                v->CreateAllItems();
                QApplication::processEvents();
                gOpen = Ms(t);
                openPerRow = (HeapBytes() - heap0 - dsHeap) / std::max(1, q.RecordCount());

                t.restart();
                v->GetColumnByFieldName(QStringLiteral("nev"))->SetSortOrder(soAscending);
                QApplication::processEvents();
                gSort = Ms(t);
                v->GetColumnByFieldName(QStringLiteral("nev"))->SetSortOrder(soNone);

                t.restart();
                v->BeginUpdate();
                v->DataController()->Summary().DefaultGroupSummaryItems().Add(QStringLiteral("ar"), skSum);
                v->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("ar"), skSum);
                v->OptionsView().SetGroupFooters(gfAlwaysVisible);
                v->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(0);
                v->EndUpdate();
                QApplication::processEvents();
                gGroup = Ms(t);
                groupRows = v->ViewData()->RowCount();
                perRow = (HeapBytes() - heap0 - dsHeap) / std::max(1, q.RecordCount());

                t.restart();
                v->DataController()->Filter().SetFieldFilterText(QStringLiteral("megj"), kFilterText);
                QApplication::processEvents();
                gGroupFilter = Ms(t);

                v->BeginUpdate();
                v->DataController()->Filter().Clear();
                v->DataController()->Summary().DefaultGroupSummaryItems().Clear();
                v->DataController()->Summary().FooterSummaryItems().Clear();
                v->GetColumnByFieldName(QStringLiteral("csoport"))->SetGroupIndex(-1);
                v->EndUpdate();
                QApplication::processEvents();
                t.restart();
                v->DataController()->Filter().SetFieldFilterText(QStringLiteral("megj"), kFilterText);
                QApplication::processEvents();
                gFilter = Ms(t);
                filtered = v->DataController()->FilteredRecordCount();
            }
            {
                TPgQuery q;
                q.SetConnection(&conn);
                q.SetSQLText(QString::fromLatin1(kSelect));
                TDataSource src;
                src.SetDataSet(&q);
                q.Open();
                q.FetchAll();
                TDataSetModel model;
                model.SetDataSource(&src);
                QSortFilterProxyModel proxy;
                proxy.setSourceModel(&model);
                proxy.setFilterKeyColumn(model.ColumnOfField(q.FieldByName(QStringLiteral("megj"))));
                QTableView table;
                table.resize(1000, 700);
                table.setModel(&proxy);
                table.show();
                QApplication::processEvents();
                QElapsedTimer t;
                t.start();
                proxy.setFilterRegularExpression(QRegularExpression(
                    QLatin1Char('^') + QRegularExpression::escape(kFilterText), QRegularExpression::CaseInsensitiveOption));
                QApplication::processEvents();
                proxyFilter = Ms(t);
                proxyPassed = proxy.rowCount();
            }
            return std::vector<TRatio>{
                {"grid open (shown) / data set open", gOpen, dsOpen},
                {"grid sort (text) / data set sort", gSort, dsSort},
                {"grid group + summaries / data set sort", gGroup, dsSort},
                {"grid filter row, grouped / data set sort", gGroupFilter, dsSort},
                {"grid filter row / QSortFilterProxyModel", gFilter, proxyFilter},
            };
        }); });
        printf("rows: %d, columns: 10; %d rows shown grouped, %d records pass the grid's filter, %d the proxy's\n", rows,
               groupRows, filtered, proxyPassed);
        PrintSettled(s, "grid", "reference");
        printf("data set heap per row:    %lld bytes\n", static_cast<long long>(dsHeap / std::max(1, rows)));
        printf("grid heap per row beyond the data set's: %lld bytes after open, %lld bytes grouped\n",
               static_cast<long long>(openPerRow), static_cast<long long>(perRow));
    } catch (const std::exception& e) {
        fprintf(stderr, "bench_grid: %s\n", e.what());
        return 1;
    }
    return 0;
}
