// The best-sheet finder over a table of product sizes, against a plain loop
// over the same divisions of the same raw sheets that only keeps the lowest
// waste (no row table, no limit, no sorting).
//
// Each run searches every size of the table (products from 40 x 40 to
// 700 x 1000 mm, with and without bleed and page pairs) on the three common
// raw sheets, as "START" does, and the reference visits the same divisions.
// Runs repeat until two runs in a row give ratios within 10 % of each other
// (at most 20 runs); prints the finder's time per size, the reference's,
// their ratio (finder / reference), the rows found and the sizes whose best
// waste differs from the reference's (the finder keeps at most 99 rows and
// skips a turned count equal to the unturned one of the same printed sheet).
//
//   bench_legjobbiv [repeats per run]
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

// The plain loop: the same bounds and tests, the best waste kept.
long long Referencia(const FindBest::TKeresesAdatok& A, double PapirX, double PapirY)
{
    const double maxX = A.MaxX == 0 ? PapirX : A.MaxX, maxY = A.MaxY == 0 ? PapirY : A.MaxY;
    const double rovid = std::min(A.MeretX, A.MeretY), hosszu = std::max(A.MeretX, A.MeretY);
    const double also = std::max(rovid, std::min(A.MinX, A.MinY));
    long long legjobb = 1000;
    if (!(also >= 1))
        return legjobb;
    for (int a = 1; also <= PapirX / a; ++a)
        for (int e = 1; also <= PapirY / e; ++e) {
            const double px = PapirX / a, py = PapirY / e;
            const int m = int(std::max(py, px)), o = int(std::min(py, px));
            const double mm = m - A.MargoY, oo = o - A.MargoX;
            if (rovid > std::min(mm, oo) || hosszu > std::max(mm, oo))
                continue;
            if (std::max(maxX, maxY) < std::max(py, px) || std::min(maxX, maxY) < std::min(py, px))
                continue;
            const double d = std::max(std::trunc(oo / A.MeretX) * std::trunc(mm / A.MeretY),
                                      std::trunc(oo / A.MeretY) * std::trunc(mm / A.MeretX));
            if (d > 0)
                legjobb = std::min(legjobb, (long long)std::nearbyint(100 - d * A.MeretX * A.MeretY / (double(m) * o) * 100));
        }
    return legjobb;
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
        long long ref = 1000;
        for (const TPapir& p : Papirok) {
            FindBest::Kereses(a, p.X, p.Y, s);
            ref = std::min(ref, Referencia(a, p.X, p.Y));
        }
        FindBest::Rendezes(s);
        sorok += s.size();
        if ((s.isEmpty() ? 1000 : s.first().Eselek) != ref)
            ++elteres;
    }

    double elozo = 0;
    for (int futas = 1; futas <= 20; ++futas) {
        volatile long long nyelo = 0;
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
        const double kereso = double(t.nsecsElapsed());
        t.restart();
        for (int i = 0; i < ismetles; ++i)
            for (const FindBest::TKeresesAdatok& a : adatok)
                for (const TPapir& p : Papirok)
                    nyelo = nyelo + Referencia(a, p.X, p.Y);
        const double referencia = double(t.nsecsElapsed());
        const double arany = kereso / referencia;
        const double db = double(ismetles) * double(adatok.size());
        std::printf("run %d: sizes %zu, finder %.2f us/size, reference %.2f us/size, ratio %.3f\n", futas,
                    adatok.size(), kereso / db / 1000, referencia / db / 1000, arany);
        if (elozo > 0 && std::abs(arany - elozo) <= 0.1 * elozo) {
            std::printf("ratio %.3f (two runs within 10 %%), rows %lld, sizes whose best waste differs from the "
                        "reference: %d\n",
                        arany, sorok, elteres);
            return 0;
        }
        elozo = arany;
    }
    std::printf("the ratio did not settle in 20 runs\n");
    return 2;
}
