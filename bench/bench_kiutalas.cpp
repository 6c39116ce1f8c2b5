// The automatic allocation of one order of 500 lines, line by line through
// the allocation's booking (packages, line and stock row locked, free
// quantities checked, log rows inserted, totals changed relatively), against
// the same log rows and totals written by one multi-row statement in the
// same program.
//
// Creates the database bench_kiutalas from schema/business (see benchdb.h):
// one item with 600 packages of 3 pieces in batch-level stock, one order of
// 500 lines of 2 pieces (every second line spans two packages). A turn
// allocates every line automatically, counting the statements sent, keeps
// the rows it made, takes them back, writes them again with one statement
// and takes them back again. Turns repeat until two agree within 10 %.
//
//   bench_kiutalas [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "dispatch/cikkkiutalasform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_kiutalas");

using benchdb::Ms;

void Visszavetel(TPgConnection& c)
{
    c.ExecSQL(QStringLiteral("delete from karukiutalasnaplo; update karurendeltet set kiutalt = 0;"
                             " update karucikkkeszlet set kiutalt = 0"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_kiutalas", [&] {
        const int sorok = argc > 1 ? std::max(10, atoi(argv[1])) : 500;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into karuraktar (kod, nev, mrraktar) values (1, 'Fő', null), (9, 'Automata', 1);"
            "insert into karurakhely (kod, nev, raktar) values (1, 'A', 1), (9, 'M', 9);"
            "insert into karucikk (kod, cikkszam, nev) values (1, 'K-1', 'Egy');"
            "insert into karucsomag (cikk, raktar, rakhely, mennyiseg, csomagdatum)"
            " select 1, 1, 1, 3, timestamp '2024-01-01' + g * interval '1 minute' from generate_series(1, %1) g;"
            "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) select 1, sum(mennyiseg), 0 from karucsomag;"
            "insert into karurendelfej (kod, partner, statusz) values (1, 1, 10);"
            "insert into karurendeltet (rendelfej, cikk, mennyiseg, statusz)"
            " select 1, 1, 2, 10 from generate_series(1, %2)")
                         .arg(sorok * 6 / 5)
                         .arg(sorok));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 375;   // batch-level stock: partial allocation
        TervixCommonTools::AktUserKod = 950;
        keszarudatamodule::KeszaruData_Peldany();
        QVector<int> kodok;
        for (auto q = std::unique_ptr<TTervixQuery>(
                 CreateTervixQuery(nullptr, QStringLiteral("select kod from karurendeltet order by kod")));
             kodok.isEmpty();) {
            q->Open();
            for (; !q->Eof(); q->Next())
                kodok << q->Fields()[0]->AsInteger();
        }
        int utasitasok = 0;
        auto turn = [&] {
            std::vector<TRatio> r;
            Visszavetel(conn);
            int n = 0;
            SetStatementHook(&conn, [&](const QString&) { ++n; });
            QElapsedTimer t;
            t.start();
            for (int k : kodok)
                if (!CikkKiutalasForm::AutomatikusKiutalas(k, true, false))
                    throw Exception(QStringLiteral("line %1 was not allocated").arg(k));
            const double motor = Ms(t);
            SetStatementHook(&conn, nullptr);
            utasitasok = n;
            // The rows the allocation made, as three arrays.
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, QStringLiteral("select array_agg(rendeltet order by kod)::text, array_agg(csomag order by"
                                        " kod)::text, array_agg(mennyiseg order by kod)::text from karukiutalasnaplo")));
            q->Open();
            const QVariantList tomb = {q->Fields()[0]->AsString(), q->Fields()[1]->AsString(), q->Fields()[2]->AsString()};
            Visszavetel(conn);
            t.start();
            conn.ExecSQL(QStringLiteral(
                             "with n as (insert into karukiutalasnaplo (rendeltet, csomag, mennyiseg, bejegyzes, x_ins_user,"
                             " aktiv) select r, c, m, 'Kiutalás', 950, 1 from unnest($1::int[], $2::int[],"
                             " $3::float8[]) u(r, c, m) returning rendeltet, mennyiseg),"
                             " s as (update karurendeltet rt set kiutalt = rt.kiutalt + x.m from (select rendeltet,"
                             " sum(mennyiseg) m from n group by rendeltet) x where rt.kod = x.rendeltet)"
                             " update karucikkkeszlet set kiutalt = kiutalt + (select sum(mennyiseg) from n) where"
                             " cikk = 1"),
                         tomb);
            const double egy = Ms(t);
            r.push_back({"automatic allocation of the order", motor, egy});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        std::printf("lines %d, statements of the allocation %d (%.1f per line), of the reference 1\n", int(kodok.size()),
                    utasitasok, double(utasitasok) / std::max<qsizetype>(1, kodok.size()));
        PrintSettled(s, "allocation", "one statement");
        Visszavetel(conn);
        keszarudatamodule::KeszaruData_Felszabaditas();
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
