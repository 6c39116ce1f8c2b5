// The best-sheet finder over a table of product sizes, against a plain loop
// over the same divisions of the same raw sheets that keeps the same rows
// in a plain array (at most as many, sorted the same way).
//
// Each run searches every size of the table (products from 40 x 40 to
// 700 x 1000 mm, with and without bleed and page pairs) on the three common
// raw sheets, as "START" does, and the reference visits the same divisions.
// A turn keeps the best of three rounds of each side, the sides timed in
// turn; turns repeat until the ratios of two agree within 10 % (settle.h).
// Prints the finder's time per size, the reference's, their ratio (finder /
// reference), the calls per size, the rows found and the sizes whose rows
// differ from the reference's (the finder keeps at most 99 rows and skips a
// turned count equal to the unturned one of the same printed sheet).
//
//   bench_legjobbiv [repeats per run]
#include "bench/settle.h"
#include "costing/editor/findbest.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct TPapir {
    double X, Y;
};
const TPapir Papirok[] = {{610, 860}, {640, 900}, {700, 1000}};

std::vector<FindBest::TBeallitas> Meretek()
{
    std::vector<FindBest::TBeallitas> v;
    for (int x = 40; x <= 700; x += 37)
        for (int y = 40; y <= 1000; y += 53)
            for (int k : {0, 3}) {
                FindBest::TBeallitas b;
                b.LapX = x;
                b.LapY = y;
                b.Kifuto = k;
                b.Oldalparok = (x + y) % 3 == 0;
                b.MinX = 210;
                b.MinY = 297;
                b.MargoX = 15;
                b.MargoY = 10;
                v.push_back(b);
            }
    return v;
}

// The plain loop: the same divisions, bounds and tests; every way that
// fits (and the turned one when its count differs) a row of a plain array,
// at most as many as the finder keeps, then sorted as the finder's list
// (waste ascending, count descending, equal rows in their order).
struct TSor {
    double PapirX, PapirY;
    int o, m, a, e, Darab;
    long long Eselek;
};

void Referencia(const FindBest::TKeresesAdatok& A, double PapirX, double PapirY, std::vector<TSor>& Sorok)
{
    const double maxX = A.MaxX == 0 ? PapirX : A.MaxX, maxY = A.MaxY == 0 ? PapirY : A.MaxY;
    const double rovid = std::min(A.MeretX, A.MeretY), hosszu = std::max(A.MeretX, A.MeretY);
    const double also = std::max(rovid, std::min(A.MinX, A.MinY));
    if (!(also >= 1))
        return;
    for (int a = 1; also <= PapirX / a; ++a)
        for (int e = 1; also <= PapirY / e; ++e) {
            const double px = PapirX / a, py = PapirY / e;
            const int m = int(std::max(py, px)), o = int(std::min(py, px));
            const double mm = m - A.MargoY, oo = o - A.MargoX;
            if (rovid > std::min(mm, oo) || hosszu > std::max(mm, oo))
                continue;
            if (std::max(maxX, maxY) < std::max(py, px) || std::min(maxX, maxY) < std::min(py, px))
                continue;
            const int d1 = int(std::trunc(oo / A.MeretX) * std::trunc(mm / A.MeretY));
            const int d2 = int(std::trunc(oo / A.MeretY) * std::trunc(mm / A.MeretX));
            for (const int d : {d1, d2 != d1 ? d2 : 0})
                if (d > 0 && Sorok.size() < size_t(FindBest::MaxSorok))
                    Sorok.push_back({PapirX, PapirY, o, m, a, e, d,
                                     (long long)std::nearbyint(100 - d * A.MeretX * A.MeretY / (double(m) * o) * 100)});
        }
}

void Rendezes(std::vector<TSor>& Sorok)
{
    std::stable_sort(Sorok.begin(), Sorok.end(), [](const TSor& x, const TSor& y) {
        return x.Eselek != y.Eselek ? x.Eselek < y.Eselek : x.Darab > y.Darab;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int ismetles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::vector<FindBest::TBeallitas> meretek = Meretek();
    std::vector<FindBest::TKeresesAdatok> adatok;
    for (const FindBest::TBeallitas& b : meretek)
        adatok.push_back(FindBest::Adatok(b));

    // How often the finder's best row is not the reference's best.
    int elteres = 0;
    long long sorok = 0;
    for (const FindBest::TKeresesAdatok& a : adatok) {
        QList<FindBest::TSor> s;
        std::vector<TSor> r;
        for (const TPapir& p : Papirok) {
            FindBest::Kereses(a, p.X, p.Y, s);
            Referencia(a, p.X, p.Y, r);
        }
        FindBest::Rendezes(s);
        Rendezes(r);
        sorok += s.size();
        bool egyezik = size_t(s.size()) == r.size();
        for (size_t i = 0; egyezik && i < r.size(); ++i)
            egyezik = s[qsizetype(i)].Eselek == r[i].Eselek && s[qsizetype(i)].Darab == r[i].Darab
                      && s[qsizetype(i)].a == r[i].a && s[qsizetype(i)].e == r[i].e;
        if (!egyezik)
            ++elteres;
    }

    const double db = double(ismetles) * double(adatok.size());
    volatile long long nyelo = 0;
    const auto kereso = [&] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < ismetles; ++i)
            for (const FindBest::TKeresesAdatok& a : adatok) {
                QList<FindBest::TSor> s;
                for (const TPapir& p : Papirok)
                    FindBest::Kereses(a, p.X, p.Y, s);
                if (s.size() > 1)
                    FindBest::Rendezes(s);
                nyelo = nyelo + s.size();
            }
        return double(t.nsecsElapsed()) / db / 1000;
    };
    const auto referencia = [&] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < ismetles; ++i)
            for (const FindBest::TKeresesAdatok& a : adatok) {
                std::vector<TSor> r;
                r.reserve(FindBest::MaxSorok);
                for (const TPapir& p : Papirok)
                    Referencia(a, p.X, p.Y, r);
                if (r.size() > 1)
                    Rendezes(r);
                nyelo = nyelo + static_cast<long long>(r.size());
            }
        return double(t.nsecsElapsed()) / db / 1000;
    };
    const TSettled s = Settle(
        [&] {
            return BestOf(3, [&] {
                const double k = kereso();
                const double r = referencia();
                std::printf("round: finder %.3f us/size, reference %.3f us/size\n", k, r);
                return std::vector<TRatio>{{"best sheet, one size on three raw sheets", k, r, "us"}};
            });
        },
        20);
    std::printf("sizes %zu, %d repeats a round; per size 3 searches and one sort on both sides\n", adatok.size(),
                ismetles);
    PrintSettled(s, "finder", "plain loop");
    std::printf("ratio %.3f, rows %lld, sizes whose rows differ from the reference's: %d\n", s.Ratio(0), sorok,
                elteres);
    return s.Settled ? 0 : 2;
}
