// The rack grid of a block of 40 levels by 12 columns (480 locations):
// one full repaint of every cell (background, markers, load gauge, three
// lines of text) against a plain QPainter pass that fills as many cells and
// draws their three lines of text; the rebuild (locations, block name,
// columns and rows read and the grid laid out) against the same four
// queries sent bare through libpq, their values decoded, and a plain
// QTableWidget given the same columns, rows and cells. The repaints run with
// the program's connection swapped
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
#include <QTableWidget>

#include <cstdio>
#include <vector>

using benchdb::Ms;
using benchdb::TBare;

namespace {

// The rows of a bare query, every value decoded; Nevek takes the column
// names when given.
std::vector<QStringList> Sorok(PGconn* c, const char* Sql, const QByteArray& Param, QStringList* Nevek = nullptr)
{
    const char* p[] = {Param.constData()};
    PGresult* r = PQexecParams(c, Sql, 1, nullptr, p, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        throw Exception(QString::fromUtf8(PQerrorMessage(c)));
    }
    std::vector<QStringList> v;
    for (int j = 0; Nevek && j < PQnfields(r); ++j)
        *Nevek << QString::fromUtf8(PQfname(r, j));
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList sor;
        for (int j = 0; j < PQnfields(r); ++j)
            sor << QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j));
        v.push_back(sor);
    }
    PQclear(r);
    return v;
}

// The plain rebuild: the grid's four queries bare, the cells of a plain
// table by row and column.
void SimaEpites(PGconn* c, int Blokk, QTableWidget& w)
{
    const QByteArray b = QByteArray::number(Blokk);
    QStringList nevek;
    const std::vector<QStringList> helyek =
        Sorok(c, "select mr.*, mk.szin kategszin from mrrakhely mr left outer join mrkateg mk"
                 " on mk.kod=mr.kategoria where (mr.mrblokk=$1)and(mr.x_del_date is NULL)", b, &nevek);
    const qsizetype kod = nevek.indexOf(QStringLiteral("kod")), sor = nevek.indexOf(QStringLiteral("sor")),
                    oszlop = nevek.indexOf(QStringLiteral("oszlop"));
    QHash<QPair<int, int>, int> kodok;
    for (const QStringList& h : helyek)
        kodok.insert({h[sor].toInt(), h[oszlop].toInt()}, h[kod].toInt());
    Sorok(c, "select coalesce(nev, '') from mrblokk where kod=$1", b);
    const std::vector<QStringList> oszlopok = Sorok(c, "select kod, nev from mrblokkoszlop where mrblokk=$1 order by nev", b);
    const std::vector<QStringList> sorok = Sorok(
        c, "select kod, nev from mrblokksor where mrblokk=$1 order by length(nev) desc, nev desc", b);
    w.clear();
    w.setRowCount(0);
    w.setColumnCount(int(oszlopok.size()) + 1);
    QStringList feliratok{QStringLiteral("Sor")};
    for (const QStringList& o : oszlopok)
        feliratok << o[1];
    w.setHorizontalHeaderLabels(feliratok);
    for (const QStringList& s : sorok) {
        const int sor = w.rowCount();
        w.insertRow(sor);
        w.setItem(sor, 0, new QTableWidgetItem(s[1]));
        for (size_t i = 0; i < oszlopok.size(); ++i) {
            auto* cella = new QTableWidgetItem;
            cella->setData(Qt::UserRole + 1, kodok.value({s[0].toInt(), oszlopok[i][0].toInt()}));
            w.setItem(sor, int(i) + 1, cella);
        }
    }
}

}  // namespace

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
        QTableWidget simaRacs;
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
            t.restart();
            SimaEpites(bare.Kapcsolat(), blokk, simaRacs);
            v.push_back({"rebuild 40x12", epites, Ms(t)});
            return v;
        });
        PrintSettled(s, "grid", "plain");
        std::printf("queries during repaint: %d\n", lekerdezesek);
        SetGlobalPgConnection(nullptr);
        return lekerdezesek == 0 ? 0 : 1;
    });
}
