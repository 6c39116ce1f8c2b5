// The rack grid of a block of 40 levels by 12 columns (480 locations):
// one full repaint of every cell (background, markers, load gauge, three
// lines of text) against a plain QPainter pass that fills as many cells and
// draws their three lines of text; the rebuild (locations, rows, columns
// read and the grid laid out) against the locations' query fetched bare
// through libpq. The repaints run with the program's connection swapped
// for one that was never opened, so any query would raise: the count of
// queries during repaint is printed (always 0 when the run ends).
// Turns repeat until two agree within 10 %.
//
//   bench_blokkracs
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "stock/highbay/magasraktarblokk.h"
#include "stock/highbay/mrblokkracs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <cstdio>

using benchdb::Ms;
using benchdb::TBare;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_blokkracs", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_blokkracs"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::AktUserKod = 1;
        conn.ExecSQL(QStringLiteral("insert into mrraktar (kod, nev, raktartipus) values (1, 'Fő raktár', 2);"
                                    "insert into mrkateg (kod, nev, szin) values (1, 'Hűtött', 16763080)"));
        const int blokk = MagasRaktarBlokk::UjBlokk(1, 40, 12, QStringLiteral("Papír"));
        conn.ExecSQL(QStringLiteral("update mrblokksor set magassag = 1000, teherbiras = 12000, cikktipus = 1 + kod % 3,"
                                    " forgasisebesseg = 1 + kod % 3, kategoria = case when kod % 4 = 0 then 1 end,"
                                    " tiltott = kod % 9 = 0 where mrblokk = (select max(kod) from mrblokk);"
                                    "update mrblokkoszlop set szelesseg = 1300"
                                    " where mrblokk = (select max(kod) from mrblokk)"));
        const int helyek = MagasRaktarBlokk::RakhelyekGeneralasa(blokk);
        conn.ExecSQL(QStringLiteral("update mrrakhely set szabadmagassag = (kod * 37) % 1001,"
                                    " szabadteherbiras = (kod * 53) % 1001"));

        TMRBlokkRacs g;
        g.RakhelyRacsEpites(blokk, false);
        int szel = 2, mag = g.horizontalHeader()->height() + 2;
        for (int c = 0; c < g.columnCount(); ++c)
            szel += g.columnWidth(c);
        for (int r = 0; r < g.rowCount(); ++r)
            mag += g.rowHeight(r);
        g.resize(szel, mag);
        g.show();
        std::printf("locations: %d, grid %d x %d cells, painted at %d x %d\n", helyek, g.rowCount(),
                    g.columnCount() - 1, szel, mag);
        QImage kep(szel, mag, QImage::Format_RGB32);
        g.render(&kep);

        const TBare bare(QStringLiteral("bench_blokkracs"));
        const QByteArray sqlRakhely = QByteArrayLiteral(
            "select mr.*, mk.szin kategszin from mrrakhely mr left outer join mrkateg mk on mk.kod=mr.kategoria"
            " where (mr.mrblokk=$1)and(mr.x_del_date is NULL)");
        const std::vector<QByteArray> pBlokk{QByteArray::number(blokk)};
        TPgConnection zart;
        int lekerdezesek = 0;
        const TSettled s = Settle([&] {
            std::vector<TRatio> v;
            QElapsedTimer t;
            double rajz = 0, sima = 0;
            SetGlobalPgConnection(&zart);
            for (int k = 0; k < 5; ++k) {
                t.restart();
                try {
                    g.render(&kep);
                } catch (const std::exception&) {
                    ++lekerdezesek;
                }
                rajz += Ms(t);
                QPainter p(&kep);
                QFont f = p.font();
                f.setPointSize(8);
                p.setFont(f);
                t.restart();
                for (int r = 0; r < g.rowCount(); ++r)
                    for (int c = 1; c < g.columnCount(); ++c) {
                        const QRect cella = g.visualRect(g.model()->index(r, c));
                        p.fillRect(cella, QColor::fromRgb(QRgb(0xFF000000u | unsigned(r * 977 + c * 131))));
                        p.drawText(cella.adjusted(12, 0, -12, 0), Qt::AlignCenter,
                                   QStringLiteral("FŐPAPÍA%1\n%2mm (%3%)\n%4kg (%5%)")
                                       .arg(r)
                                       .arg(c * 83)
                                       .arg(c * 7)
                                       .arg(FormatFloat(QStringLiteral(",0.0"), r * 31.5))
                                       .arg(r));
                    }
                sima += Ms(t);
            }
            SetGlobalPgConnection(&conn);
            v.push_back({"repaint 40x12", rajz / 5, sima / 5});

            t.restart();
            g.RakhelyRacsEpites(blokk, false);
            const double epites = Ms(t);
            long n = 0;
            t.restart();
            bare.Futtat(sqlRakhely, pBlokk, n, TBare::Bajtok);
            v.push_back({"rebuild 40x12", epites, Ms(t)});
            return v;
        });
        PrintSettled(s, "grid", "plain");
        std::printf("queries during repaint: %d\n", lekerdezesek);
        SetGlobalPgConnection(nullptr);
        return lekerdezesek == 0 ? 0 : 1;
    });
}
