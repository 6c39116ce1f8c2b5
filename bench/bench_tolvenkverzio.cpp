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
#include "bench/tolvenkmunka.h"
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
    TolvenkMunkaAdatok(c, parts,
                       QStringLiteral("select setval('munka_kod_seq', 100), setval('tag_kod_seq', 100000);"
                                      "insert into ajanlat (szam, verzio) values (1, 2);"
                                      "insert into munka (kod, pld, ajanlat, verzio, cim) values (1, 5000, 1, 1, 'Bench')"));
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
