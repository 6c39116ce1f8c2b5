// Finished-goods stock bookings: throughput of concurrent clients on one
// item's stock row, and the rebuild of an item's stock from its packages,
// each against the bare statement of the same work in the same program.
//
// Creates the database bench_keszaru from schema/business (see benchdb.h)
// with two items. A turn runs, with 1, 4 and 8 client processes (this
// program started again), B bookings each (default 200) of one unit on
// item 1 through the stock change of the data layer (one relative update
// with the checks in its condition, committing by itself), then as many bare
// relative UPDATEs of the same row through PQexecParams. It prints the
// time per booking (1/throughput), the p95 latency and the mean time of
// the locking statement (the lock wait) for both; and the rebuild of item 2
// from 10 000 packages and their allocations against one set-based UPDATE
// of the same sums (the best of three of each). Each client makes one
// booking before the start (not timed); each client round runs three times,
// the sides taking turns, and each side keeps its fastest; a turn starts
// from vacuumed tables. Turns repeat until two agree within 10 %.
//
//   bench_keszaru [bookings per client]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_keszaru");

using benchdb::Ms;

void Globalis(TPgConnection* c)
{
    SetGlobalPgConnection(c);
    TervixCommonTools::Nyomda.kod = 100;
    TervixCommonTools::AktUserKod = 950;
}

// --- one client process: latency and lock wait of each booking, one line each ---

int Kliens(bool Nyers, int Darab)
{
    benchdb::TKliensKapcsolatok kapcsolatok(AdatbazisNev, Nyers, Globalis);
    TPgConnection& conn = kapcsolatok.Conn;
    const std::unique_ptr<benchdb::TBare>& bare = kapcsolatok.Bare;
    QElapsedTimer zar;
    double varakozas = 0;
    bool zarban = false;
    if (!Nyers)
        SetStatementHook(&conn, [&](const QString& Sql) {
            if (zarban) {
                varakozas = Ms(zar);
                zarban = false;
            }
            if (Sql.contains(QStringLiteral("for update")) || Sql.startsWith(QStringLiteral("update karucikkkeszlet"))) {
                zarban = true;
                zar.start();
            }
        });
    // One booking before the start, not timed: the session's first reads of
    // the catalogue are no part of a booking's cost.
    if (Nyers)
        bare->Ertek("update karucikkkeszlet set mennyiseg = mennyiseg + $1 where cikk = 1 returning kod", {"1"});
    else
        keszarudatamodule::KeszaruCikkKeszletModositas(1, true, 1, 0);
    zarban = false;
    benchdb::KliensKesz(Nyers);
    for (int i = 0; i < Darab; ++i) {
        QElapsedTimer t;
        t.start();
        if (Nyers) {
            zar.start();
            bare->Ertek("update karucikkkeszlet set mennyiseg = mennyiseg + $1 where cikk = 1 returning kod", {"1"});
            varakozas = Ms(zar);
        } else {
            keszarudatamodule::KeszaruCikkKeszletModositas(1, true, 1, 0);
            // A booking outside a transaction ends with its update.
            if (zarban) {
                varakozas = Ms(zar);
                zarban = false;
            }
        }
        std::printf("%.4f %.4f\n", Ms(t), varakozas);
    }
    return benchdb::KliensVege(conn);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_keszaru", [&] {
        if (const std::optional<bool> nyers = benchdb::KliensOldal(argc, argv, 1))
            return Kliens(*nyers, atoi(argv[2]));
        const int darab = benchdb::Meret(argc, argv, 200, 10);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into karucikk (kod, cikkszam, nev) values (1, 'K-1', 'Egy'), (2, 'K-2', 'Sok');"
            "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (1, 0, 0);"
            "insert into karucsomag (cikk, raktar, rakhely, mennyiseg, aktiv)"
            " select 2, 1, 1, 1 + g % 9, case when g % 10 = 0 then 0 else 1 end from generate_series(1, 10000) g;"
            "insert into karukiutalasnaplo (csomag, mennyiseg, aktiv)"
            " select kod, 1, 1 from karucsomag where cikk = 2 and kod % 4 = 0"));
        Globalis(&conn);

        auto turn = [&] {
            // Each turn starts from tables without the dead rows of the last
            // one, and each client round runs three times, the sides taking
            // turns, each keeping its fastest: a round of a few hundred
            // bookings on one row is otherwise what an autovacuum or a burst
            // of load on the machine makes of it.
            conn.ExecSQL(QStringLiteral("vacuum analyze karucikkkeszlet, karucsomag, karukiutalasnaplo"));
            std::vector<TRatio> r;
            benchdb::KliensKorok(
                r, "booking", "lock wait",
                [&](bool Nyers, int n) {
                    return std::vector<QStringList>(
                        size_t(n),
                        {Nyers ? QStringLiteral("--nyers") : QStringLiteral("--kliens"), QString::number(darab)});
                },
                3);
            // The rebuild, the best of three of each side, in turns.
            double motor = 1e9, nyers = 1e9;
            for (int i = 0; i < 3; ++i) {
                QElapsedTimer t;
                t.start();
                if (!keszarudatamodule::KeszletUjraszamolasCikk(2))
                    throw Exception(QStringLiteral("the rebuild failed"));
                motor = std::min(motor, Ms(t));
                t.start();
                conn.ExecSQL(QStringLiteral(
                    "update karucikkkeszlet set mennyiseg = s.m, kiutalt = s.k from (select coalesce(sum(cs.mennyiseg), 0) m,"
                    " coalesce((select sum(n.mennyiseg) from karukiutalasnaplo n join karucsomag c on c.kod = n.csomag"
                    " where c.cikk = 2 and c.aktiv = 1 and n.aktiv = 1), 0) k from karucsomag cs where cs.cikk = 2 and"
                    " cs.aktiv = 1) s where cikk = 2"));
                nyers = std::min(nyers, Ms(t));
            }
            r.push_back({"rebuild of 10000 packages", motor, nyers});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        PrintSettled(s, "data layer", "bare");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
