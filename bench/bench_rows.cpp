// Deleting records at random places: 10 000 of 100 000 (and 20 000 of
// 200 000, to show how the cost grows) from an in-memory data set, against
// what the old record lists did for each delete (find the row in the stored
// order, erase it there and in the visible records: two std::vector<int>)
// and against a bare std::vector<int>::erase. Same positions for all; best
// of five runs each. Prints the times and the ratios.
//
//   bench_rows
#include "platform/db/clientdataset.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

std::vector<int> Positions(int rows, int deletes)
{
    std::vector<int> pos;
    quint32 seed = 2024;
    for (int i = 0; i < deletes; ++i) {
        seed = seed * 1103515245u + 12345u;
        pos.push_back(int((seed >> 8) % quint32(rows - i)));
    }
    return pos;
}

double DataSetMs(int rows, const std::vector<int>& pos)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 20);
    ds.CreateDataSet();
    TField* kod = ds.FieldByName(QStringLiteral("kod"));
    TField* nev = ds.FieldByName(QStringLiteral("nev"));
    for (int i = 0; i < rows; ++i) {
        ds.Append();
        kod->SetAsInteger(i);
        nev->SetAsString(QStringLiteral("sor"));
        ds.Post();
    }
    QElapsedTimer t;
    t.start();
    for (int p : pos) {
        ds.SetRecNo(p + 1);
        ds.Delete();
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (ds.RecordCount() != rows - int(pos.size()))
        fprintf(stderr, "wrong count %d\n", ds.RecordCount());
    return ms;
}

double OldListsMs(int rows, const std::vector<int>& pos)
{
    std::vector<int> order(static_cast<size_t>(rows)), view;
    std::iota(order.begin(), order.end(), 0);
    view = order;
    QElapsedTimer t;
    t.start();
    for (int p : pos) {
        const int row = view[size_t(p)];
        order.erase(std::find(order.begin(), order.end(), row));
        view.erase(view.begin() + p);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (order.size() != view.size())
        fprintf(stderr, "lists differ\n");
    return ms;
}

double VectorMs(int rows, const std::vector<int>& pos)
{
    std::vector<int> v(static_cast<size_t>(rows));
    std::iota(v.begin(), v.end(), 0);
    QElapsedTimer t;
    t.start();
    for (int p : pos)
        v.erase(v.begin() + p);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (v.size() != size_t(rows) - pos.size())
        fprintf(stderr, "wrong size\n");
    return ms;
}

template <class F>
double Best(F f)
{
    double best = 1e18;
    for (int run = 0; run < 5; ++run)
        best = std::min(best, f());
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const struct {
        int Rows, Deletes;
    } sizes[] = {{100000, 10000}, {200000, 20000}};
    double perDelete[2][3] = {};
    int k = 0;
    for (const auto& s : sizes) {
        const std::vector<int> pos = Positions(s.Rows, s.Deletes);
        const double ds = Best([&] { return DataSetMs(s.Rows, pos); });
        const double old = Best([&] { return OldListsMs(s.Rows, pos); });
        const double vec = Best([&] { return VectorMs(s.Rows, pos); });
        printf("delete %d of %d rows: data set %.1f ms, old record lists %.1f ms, std::vector erase %.1f ms\n",
               s.Deletes, s.Rows, ds, old, vec);
        printf("  ratio data set / old lists %.3f, data set / vector %.3f\n", ds / old, ds / vec);
        perDelete[k][0] = ds / s.Deletes;
        perDelete[k][1] = old / s.Deletes;
        perDelete[k][2] = vec / s.Deletes;
        ++k;
    }
    printf("cost of one delete at 200 000 rows / at 100 000 rows: data set %.2f, old lists %.2f, vector %.2f\n",
           perDelete[1][0] / perDelete[0][0], perDelete[1][1] / perDelete[0][1], perDelete[1][2] / perDelete[0][2]);
    return 0;
}
