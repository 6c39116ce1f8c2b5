// The schedule grid: loading a programme of 30 machines over 4 weeks
// (30 000 items) against the same query fetched bare through libpq with
// every value read; one full repaint at 1920 x 1080 offscreen against a
// plain QPainter fill of as many rectangles as the grid paints boxes; and
// the changed-rows refresh of 50 columns against its 50 queries run bare.
// Turns repeat until two agree within 10 %.
//
//   bench_intervalgrid
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "production/schedule/tervixintervalgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

using benchdb::Ms;
using benchdb::TBare;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_intervalgrid", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_intervalgrid"));
        SetGlobalPgConnection(&conn);
        // 50 machines; the first 30 carry 4 weeks of 40-minute items (36 a day).
        conn.ExecSQL(QStringLiteral(
            "insert into program (kod, nev) select g, 'Gép ' || g from generate_series(1, 50) g;"
            "insert into muszak (gep, szam, kezd, tart, hetkoznap) select g, s, make_time(6 + (s - 1) * 8, 0, 0), "
            "'08:00', true from generate_series(1, 50) g, generate_series(1, 3) s;"
            "insert into termel (gep, idopont, hossza_perc, taska_info, szin, nyomastipus, fordulat, taska) "
            "select g, timestamp '2026-03-02' + (i * 40) * interval '1 minute', 40, 'Munka ' || i, "
            "(g * 7919 + i * 104729) % 16777216, (array[10, 11, 20, 21, 40, 41, 1, 2])[1 + i % 8], i * 10, 0 "
            "from generate_series(1, 30) g, generate_series(0, 999) i;"
            "analyze termel;"));
        const TDateTime kezd = EncodeDate(2026, 3, 2);
        TTervixIntervalGrid g;
        g.resize(1920, 1080);
        g.SetShowNow(false);
        g.InitDB();
        g.SetStartDate(kezd);
        g.SetDays(28);
        QStringList gepek;
        for (int i = 1; i <= 30; ++i)
            gepek << QString::number(i);
        QElapsedTimer beallitas;
        beallitas.start();
        g.SetupAndLoadColumns(gepek, {});
        std::printf("first set-up of 30 columns (machines, shifts, load, sheet sizes, error list): %.1f ms\n",
                    Ms(beallitas));
        int elemek = 0;
        for (int i = 0; i < g.DataColumnCount(); ++i)
            elemek += g.GetDataCols(i)->Count();
        // the boxes one repaint paints: every item in every cell it touches
        int dobozok = 0;
        QList<TTervixIntervalItem*> l;
        for (int c = 1; c <= g.DataColumnCount(); ++c)
            for (int r = 1; r <= g.Days(); ++r) {
                g.GetItemsInCell(c, r, l);
                dobozok += int(l.size());
            }
        std::printf("items loaded: %d, boxes painted per frame: %d\n", elemek, dobozok);

        TDateTime tol = 0, ig = 0;
        g.MiAzIdoszak(tol, ig);
        const QByteArray sqlBetolt =
            benchdb::Csupasz(g.BuildItemsSQL(), {QStringLiteral("tol"), QStringLiteral("ig")}).toUtf8();
        const std::vector<QByteArray> pBetolt{
            DateTimeToQDateTime(tol).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8(),
            DateTimeToQDateTime(ig + 1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()};
        const TBare bare(QStringLiteral("bench_intervalgrid"));

        TTervixIntervalGrid g50;
        g50.resize(1920, 1080);
        g50.SetShowNow(false);
        g50.InitDB();
        g50.SetStartDate(kezd);
        g50.SetDays(28);
        QStringList gepek50;
        for (int i = 1; i <= 50; ++i)
            gepek50 << QString::number(i);
        g50.SetupAndLoadColumns(gepek50, {});
        const QByteArray sqlFriss =
            QByteArrayLiteral("select kod, idopont, hossza_perc, x_aktiv, x_mod_date from termel where gep=$1 and "
                              "x_mod_date > $2 and idopont between $3 and $4");

        // the same frame without items: titles, hour scales, cells and shift bands
        TTervixIntervalGrid ures;
        ures.resize(1920, 1080);
        ures.SetShowNow(false);
        ures.InitDB();
        ures.SetStartDate(kezd);
        ures.SetDays(28);
        QStringList uresGepek;
        for (int i = 0; i < 30; ++i)
            uresGepek << QString::number(31 + i % 20);
        ures.SetupAndLoadColumns(uresGepek, {});
        QImage kep(1920, 1080, QImage::Format_RGB32);
        const TSettled s = Settle([&] {
            std::vector<TRatio> v;
            QElapsedTimer t;
            t.start();
            g.LoadGrid();
            const double betolt = Ms(t);
            t.restart();
            long n = 0;
            bare.Futtat(sqlBetolt, pBetolt, n, TBare::Bajtok);
            const double betoltBare = Ms(t);
            v.push_back({"load 30 x 4 weeks", betolt, betoltBare});

            double rajz = 0, kitolt = 0;
            for (int k = 0; k < 5; ++k) {
                QPainter p(&kep);
                t.restart();
                g.PaintTo(p);
                rajz += Ms(t);
                t.restart();
                for (int i = 0; i < dobozok; ++i)
                    p.fillRect(QRect((i * 37) % 1900, (i * 13) % 1060, 60, 3), QColor::fromRgb(QRgb(i * 2654435761u)));
                kitolt += Ms(t);
            }
            v.push_back({"repaint 1920x1080", rajz / 5, kitolt / 5});
            double uresRajz = 0;
            for (int k = 0; k < 5; ++k) {
                QPainter p(&kep);
                t.restart();
                ures.PaintTo(p);
                uresRajz += Ms(t);
            }
            TRatio u{"repaint without items", uresRajz / 5, kitolt / 5};
            u.Settles = false;
            v.push_back(u);

            // a tenth of the machines changed by someone else, then the refresh of every column
            conn.ExecSQL(QStringLiteral("update termel set hossza_perc = hossza_perc where kod % 500 = 0"));
            t.restart();
            for (int i = 0; i < g50.DataColumnCount(); ++i)
                g50.GetDataCols(i)->TetelEllenorzes();
            const double friss = Ms(t);
            const QByteArray ota = DateTimeToQDateTime(IncSecond(TTervixIntervalGrid::SzerverIdo(), -120))
                                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                       .toUtf8();
            t.restart();
            for (int i = 1; i <= 50; ++i)
                bare.Futtat(sqlFriss,
                            {QByteArray::number(i), ota, pBetolt[0],
                             DateTimeToQDateTime(ig).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()},
                            n, TBare::Bajtok);
            const double frissBare = Ms(t);
            v.push_back({"refresh 50 columns", friss, frissBare});
            return v;
        });
        PrintSettled(s, "grid", "bare");
        SetGlobalPgConnection(nullptr);
    });
}
