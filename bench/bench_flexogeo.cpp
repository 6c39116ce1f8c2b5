// The flexo geometry and the roll preview, each against a plain reference in
// the same process:
// - the cylinder choice for a 1 mm label on 50 cylinders (200 to 1180 mm,
//   minimum gap 2), closed form, against the walk over every label count
//   that fits (i = 1, 2, ... until the gap falls below the minimum);
// - one roll print preview at 800 x 600 px with 8 lanes x 30 rows, against a
//   plain QPainter fill of the same 800 x 600 picture.
// Turns repeat until the ratios of two turns agree within 10 % (bench/settle.h);
// prints the time per call of each and their ratio.
//
//   bench_flexogeo [calls per turn]

#include "costing/parts/flexogeometria.h"
#include "costing/parts/tekercselonezet.h"

#include "settle.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace FlexoGeometria;

THengerValasztas Seta(const std::vector<THenger>& H, double L, double MinGap)
{
    THengerValasztas v;
    for (size_t h = 0; h < H.size(); ++h)
        for (int i = 1;; ++i) {
            const double g = FelfeleEzredre((H[h].Meret - i * L) / i);
            if (g < MinGap)
                break;
            if (v.Index == -1 || g < v.Gap)
                v = {H[h].Kod, i, g, int(h)};
        }
    return v;
}

template <class F>
double MikroPerHivas(int n, F f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        f(i);
    return double(t.nsecsElapsed()) / 1000.0 / n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int hivasok = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    std::vector<THenger> hengerek;
    for (int i = 0; i < 50; ++i)
        hengerek.push_back({i + 1, 200.0 + 20 * i, {}, {}});
    const THengerValasztas a = GetHenger(hengerek, 1, 2), b = Seta(hengerek, 1, 2);
    if (a.Kod != b.Kod || a.Prod != b.Prod || a.Gap != b.Gap) {
        std::printf("the closed form and the walk differ: %d/%d/%.3f against %d/%d/%.3f\n", a.Kod, a.Prod, a.Gap, b.Kod,
                    b.Prod, b.Gap);
        return 1;
    }

    TTekercs_Nyomtatas_Elonezet_Generator g;
    QImage kep(800, 600, QImage::Format_RGB32);
    g.Be = TekercsElonezetAlap();
    g.Be.TekercsW = 8 * 43 + 16;
    g.Be.TekercsH = 30 * 10 + 29 * 2;
    g.Be.PalyaSzam = 8;
    g.Be.CimkeW = 40;
    g.Be.CimkeH = 10;
    g.Be.PalyaKoz = 3;
    g.Be.GAP_CimkeKoz = 2;
    g.Be.BalNemNyomtathatoSzegely = 5;
    g.Be.JobbNemNyomtathatoSzegely = 5;
    g.Be.FotoJel_Helye = 3;
    g.KepVaszon = &kep;
    g.KepVaszonW = 800;
    g.KepVaszonH = 600;
    g.Elonezet_Generalas();
    if (g.Kiszamolt_Sorok_Szama != 30 || g.Hiba()) {
        std::printf("the preview is not 8 x 30 labels: %d rows, error %d\n", g.Kiszamolt_Sorok_Szama, int(g.Hiba()));
        return 1;
    }

    volatile int nyelo = 0;
    const TSettled s = Settle([&] {
        std::vector<TRatio> r;
        TRatio h{"GetHenger, 50 cylinders, 1 mm label / walk"};
        h.Unit = "us";
        h.Figure = MikroPerHivas(hivasok * 10, [&](int) { nyelo = nyelo + GetHenger(hengerek, 1, 2).Prod; });
        h.Reference = MikroPerHivas(hivasok / 10 + 1, [&](int) { nyelo = nyelo + Seta(hengerek, 1, 2).Prod; });
        r.push_back(h);
        TRatio p{"roll preview 800x600, 8 x 30 / QPainter fill"};
        p.Unit = "us";
        p.Figure = MikroPerHivas(hivasok / 10 + 1, [&](int) { g.Elonezet_Generalas(); });
        p.Reference = MikroPerHivas(hivasok / 10 + 1, [&](int i) {
            QPainter f(&kep);
            f.fillRect(kep.rect(), QColor(i & 0xFF, 128, 128));
        });
        r.push_back(p);
        return r;
    });
    PrintSettled(s, "per call", "reference");
    return s.Settled ? 0 : 2;
}
