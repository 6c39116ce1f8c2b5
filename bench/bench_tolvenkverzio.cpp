// Ten versions of a quote made from a quantity list through the Tolvenk
// costing run, against the same version copied ten times by the copy's
// set-based statements alone, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_tolvenkverzio from schema/business (TERVIX_SOURCE_DIR or
// the current folder) and seeds a version of N parts (default 10) of 30
// cost lines each on banded machines. A turn removes the copies of the last
// turn, makes ten versions from the list "1000, 2000, ... 10000" (each copy
// in its own transaction, its quantity set, then costed), removes them and
// copies the version ten times without costing. Turns repeat until two
// agree. Prints the times per version and the statements of each side.
//
//   bench_tolvenkverzio [parts]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/tolvenk/tolvenkverzio.h"

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

using benchdb::Ms;

void Torles(TPgConnection& c)
{
    c.ExecSQL(QStringLiteral("delete from munka where kod<>1; update ajanlat set verzio=2 where szam=1"));
}

void Seed(TPgConnection& c, int parts)
{
    c.ExecSQL(QStringLiteral(
        "insert into gep (kod, nev, werk, sw, lanyagar, ctpar, lemezcsere, periv, beighoz, minimumiv)"
        " select n, 'Gép ' || n, 8, n % 2 = 0, 1000, 500, 50000, 100, 10, 50 from generate_series(1, 5) n;"
        "insert into gepar (gep, ivtol, index, ar1, ar2, ar3, ar4, ar5) select g, t, '000', 1, 1.5, 2, 2.5, 3"
        " from generate_series(1, 5) g, unnest(array[0, 1000, 5000, 10000]) t;"
        "insert into gepbear (gep, ivtol, index, ar1, ar2, ar3, ar4) select g, t, '000', 100, 150, 200, 250"
        " from generate_series(1, 5) g, unnest(array[0, 2, 4, 8]) t;"
        "insert into hozgep (gep, dbig, szin1, szin2, szin3, szin4) select g, t, 1, 2, 3, 4"
        " from generate_series(1, 5) g, unnest(array[0, 1000, 5000]) t;"
        "insert into ktg (kod, nev, muvelet, tipus, hozalek, minimumiv) select n, 'Művelet ' || n, 2 + n % 2,"
        " 3 + n % 2, true, 10 from generate_series(1, 30) n;"
        "insert into ktgarsav (kod, dbtol, ar) select k, t, 10.0 / (1 + t / 1000.0) from generate_series(1, 30) k,"
        " unnest(array[0, 1000, 5000, 20000]) t;"
        "insert into hozzalek (kod, dbig, percent) select k, t, 1 from generate_series(1, 30) k,"
        " unnest(array[0, 5000]) t;"
        "select setval('munka_kod_seq', 100), setval('tag_kod_seq', 100000);"
        "insert into ajanlat (szam, verzio) values (1, 2);"
        "insert into munka (kod, pld, ajanlat, verzio, cim) values (1, 5000, 1, 1, 'Bench');"));
    c.ExecSQL(QStringLiteral(
                  "insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirsuly, papirx,"
                  " papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety, lcs, masol)"
                  " select 1000 + n, 1, 'Tag ' || n, 1 + n % 5, 4, n % 5, 16, 8, 1, 115, 700, 1000, 700, 1000, 1,"
                  " 30, true, 210, 297, true, true from generate_series(1, $1) n"),
              {parts});
    c.ExecSQL(QStringLiteral("insert into tagktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar)"
                             " select t.kod, k, 'Sor ' || k, 2 + k % 2, 1 + k % 9, 1, 1, 2"
                             " from tag t, generate_series(1, 30) k where t.munka=1"));
    c.ExecSQL(QStringLiteral("insert into munkaktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar) values"
                             " (1, 1, 'Vágás', 3, 1, 1, 1, 0.1), (1, 2, 'Csomagolás', 3, 2, 1, 100, 5)"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int parts = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    return benchdb::Futtatas("bench_tolvenkverzio", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_tolvenkverzio"));
        SetGlobalPgConnection(&conn);
        Seed(conn, parts);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        const auto csend = [](const QString&) {};
        const TolvenkVerzio::TPldLista lista =
            TolvenkVerzio::PldListaOlvas(QStringLiteral("1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10 000"));
        if (lista.Pldk.size() != 10)
            throw Exception(QStringLiteral("the quantity list gave %1 items").arg(lista.Pldk.size()));
        double listaTrips = 0, masolasTrips = 0;
        const TSettled s = Settle([&] {
            Torles(conn);
            quint64 rt = conn.RoundTrips();
            QElapsedTimer t;
            t.start();
            TolvenkVerzio::PldListaMasolas(1, lista.Pldk, 0, {}, [&](int Kod) { TolvenkKalk::TolvenkKalkulacio(Kod, csend); });
            const double listaMs = Ms(t) / 10;
            listaTrips = double(conn.RoundTrips() - rt) / 10;
            Torles(conn);
            rt = conn.RoundTrips();
            t.restart();
            for (int i = 0; i < 10; ++i)
                TolvenkVerzio::VerzioMasolas(1, 1, 0, {});
            const double masolasMs = Ms(t) / 10;
            masolasTrips = double(conn.RoundTrips() - rt) / 10;
            return std::vector<TRatio>{{"version from the list and costed / version copied", listaMs, masolasMs}};
        });
        std::printf("version of %d parts, 30 lines each, ten versions a side (times per version):\n", parts);
        PrintSettled(s, "list+costing", "copy");
        std::printf("  per version: list and costing %.0f statements, copy alone %.0f statements\n", listaTrips,
                    masolasTrips);
        Torles(conn);
        SetGlobalPgConnection(nullptr);
    });
}
