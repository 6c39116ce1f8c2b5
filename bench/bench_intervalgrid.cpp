// The schedule grid: loading a programme of 30 machines over 4 weeks
// (30 000 items) against the same query fetched bare through libpq with
// every value read; one full repaint at 1920 x 1080 offscreen against a
// plain QPainter fill of as many rectangles as the grid paints boxes; and
// the changed-rows refresh of 50 columns against its 50 statements run
// bare (the rows with the server's time as a row of its own), each row's
// key, state, start and length decoded and compared with the item of that
// key and the time decoded, as the refresh does. Prints the statements a refresh
// sends. Turns repeat until two agree within 10 %.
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

#include <QHash>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using benchdb::Ms;
using benchdb::TBare;

namespace {

// "YYYY-MM-DD HH:MM:SS[.fff]" as a day number from 1899-12-30.
double Napszam(const char* s)
{
    const auto szam = [&s](int n) {
        int v = 0;
        for (int i = 0; i < n; ++i)
            v = v * 10 + (*s++ - '0');
        ++s;
        return v;
    };
    const int ev = szam(4), ho = szam(2), nap = szam(2), ora = szam(2), perc = szam(2), mp = szam(2);
    int ezred = 0;
    if (s[-1] == '.')
        for (int i = 0; i < 3 && *s >= '0' && *s <= '9'; ++i)
            ezred += (*s++ - '0') * (i == 0 ? 100 : i == 1 ? 10 : 1);
    // days from the civil date (proleptic Gregorian)
    const int y = ev - (ho <= 2 ? 1 : 0);
    const int era = y / 400, yoe = y - era * 400;
    const int doy = (153 * (ho + (ho > 2 ? -3 : 9)) + 2) / 5 + nap - 1;
    const int napok = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
    return napok + 25569 + (ora * 3600000.0 + perc * 60000.0 + mp * 1000.0 + ezred) / 86400000.0;
}

struct TElem {
    double Kezdete = 0;
    int Hossz = 0;
};

// The refresh of one column bare: the rows of its statement, each decoded
// and compared with the item of its key, and the server's time. The rows
// that differ.
int FrissitesBare(PGconn* Conn, const QByteArray& Sql, const std::vector<QByteArray>& Ertekek,
                  const QHash<int, TElem>& Elemek, double& Ido)
{
    const char* p[4];
    for (size_t i = 0; i < 4; ++i)
        p[i] = Ertekek[i].constData();
    PGresult* r = PQexecParams(Conn, Sql.constData(), 4, nullptr, p, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        throw Exception(QString::fromUtf8(PQerrorMessage(Conn)));
    }
    int mas = 0;
    for (int i = 0; i < PQntuples(r); ++i) {
        if (PQgetisnull(r, i, 0)) {
            Ido = Napszam(PQgetvalue(r, i, 5));
            continue;
        }
        const int kod = int(std::strtol(PQgetvalue(r, i, 0), nullptr, 10));
        const double kezd = Napszam(PQgetvalue(r, i, 1));
        const int hossz = std::max(0, int(std::strtol(PQgetvalue(r, i, 2), nullptr, 10)));
        const bool aktiv = *PQgetvalue(r, i, 3) == 't';
        const auto it = Elemek.constFind(kod);
        if (it == Elemek.cend() ? aktiv
                                : !aktiv || std::abs(it->Kezdete - kezd) > 0.5 / 86400000.0 || it->Hossz != hossz)
            ++mas;
    }
    PQclear(r);
    return mas;
}

}  // namespace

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
        // the items of each machine by key, as the columns keep them between refreshes
        std::vector<QHash<int, TElem>> elemek50(51);
        for (int i = 0; i < g50.DataColumnCount(); ++i) {
            const TTervixIntervalColumn* c = g50.GetDataCols(i);
            for (int j = 0; j < c->Count(); ++j)
                elemek50[size_t(c->MachineID())].insert(c->Item(j)->Data().Kod,
                                                        {c->Item(j)->Data().Kezdete, c->Item(j)->Data().Hossza_Perc});
        }
        quint64 frissUtasitas = 0;
        int frissMas = 0;
        const QByteArray sqlFriss = QByteArrayLiteral(
            "select kod, idopont, hossza_perc, x_aktiv, x_mod_date, null::text as most from termel where gep=$1 and "
            "x_mod_date > $2 and idopont between $3 and $4"
            " union all select null, null, null, null, null, to_char(clock_timestamp(), 'YYYY-MM-DD HH24:MI:SS.MS')");
        double bareIdo = 0;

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

            // a tenth of the machines changed by someone else, then the refresh of every column; four rounds
            double friss = 0, frissBare = 0;
            const QByteArray igSzoveg = DateTimeToQDateTime(ig).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            for (int k = 0; k < 4; ++k) {
                conn.ExecSQL(QStringLiteral("update termel set hossza_perc = hossza_perc where kod % 500 = 0"));
                const quint64 u0 = conn.StatementsSent();
                t.restart();
                for (int i = 0; i < g50.DataColumnCount(); ++i)
                    g50.GetDataCols(i)->TetelEllenorzes();
                friss += Ms(t);
                frissUtasitas = conn.StatementsSent() - u0;
                const QByteArray ota = DateTimeToQDateTime(IncSecond(TTervixIntervalGrid::SzerverIdo(), -120))
                                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                           .toUtf8();
                t.restart();
                frissMas = 0;
                for (int i = 1; i <= 50; ++i)
                    frissMas += FrissitesBare(bare.Kapcsolat(), sqlFriss,
                                              {QByteArray::number(i), ota, pBetolt[0], igSzoveg}, elemek50[size_t(i)],
                                              bareIdo);
                frissBare += Ms(t);
            }
            friss /= 4;
            frissBare /= 4;
            v.push_back({"refresh 50 columns", friss, frissBare});
            return v;
        });
        std::printf("refresh of 50 columns: %llu statements (bare: 50), rows differing on the bare side: %d,"
                    " server time read %s\n",
                    static_cast<unsigned long long>(frissUtasitas), frissMas, bareIdo > 0 ? "yes" : "no");
        PrintSettled(s, "grid", "bare");
        SetGlobalPgConnection(nullptr);
    });
}
