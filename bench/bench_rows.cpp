// Deleting records at random places: 10 000 of 100 000 (and 20 000 of
// 200 000, to show how the cost grows) from an in-memory data set, against
// what the old record lists did for each delete (find the row in the stored
// order, erase it there and in the visible records: two std::vector<int>)
// and against a bare std::vector<int>::erase, in the same process. Same
// positions for all; a turn takes the best of three runs of each, turns
// repeat until two agree. Prints the times and the ratios.
//
//   bench_rows
#include "bench/settle.h"
#include "platform/db/clientdataset.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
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
    for (int run = 0; run < 3; ++run)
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
    std::vector<std::vector<int>> positions;
    for (const auto& size : sizes)
        positions.push_back(Positions(size.Rows, size.Deletes));
    const TSettled s = Settle([&] {
        std::vector<TRatio> r;
        for (size_t k = 0; k < std::size(sizes); ++k) {
            const auto& [rows, deletes] = sizes[k];
            const std::vector<int>& pos = positions[k];
            const double ds = Best([&] { return DataSetMs(rows, pos); });
            const double old = Best([&] { return OldListsMs(rows, pos); });
            const double vec = Best([&] { return VectorMs(rows, pos); });
            const std::string what = "delete " + std::to_string(deletes) + " of " + std::to_string(rows);
            r.push_back({what + ": data set / old record lists", ds, old});
            r.push_back({what + ": data set / std::vector erase", ds, vec});
        }
        return r;
    });
    PrintSettled(s, "data set", "reference");
    // One delete at 200 000 rows against one at 100 000 rows: 1 when its cost stays, 2 when it grows with the rows.
    const double perDs = (s.Figure(2) / 20000) / (s.Figure(0) / 10000);
    const double perOld = (s.Reference(2) / 20000) / (s.Reference(0) / 10000);
    const double perVec = (s.Reference(3) / 20000) / (s.Reference(1) / 10000);
    printf("cost of one delete at 200 000 rows / at 100 000 rows: data set %.2f, old lists %.2f, vector %.2f\n", perDs,
           perOld, perVec);
    return 0;
}
