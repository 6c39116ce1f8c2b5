// The dispatch list of a job bag with the quantity already on pallets per
// row, as the list reads it (one sub-query per row summing its counted
// pallets on the partial index of those pallets), against one grouped query
// that joins the sums of the job bag's counted pallets, in the same run.
// Each turn reads the lists of 500 job bags; turns repeat until two agree
// within 10 %. Shown beside: the same lists opened through the list's own
// data set (TTervixDiszpoData), and the plans of both queries.
//
// Creates the database bench_diszpolista from schema/business (see
// benchdb.h) and seeds 50 000 instructions (default) of 10 per job bag, with
// 10 pallets each (500 000): every eleventh withdrawn, every third still
// printed only (statusz 0), every seventeenth surplus.
//
//   bench_diszpolista [instructions]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

using benchdb::TBare;

// The list's query (framework/tervixdiszpodata.cpp) with its parameter as $1.
const QByteArray Lista =
    "select szallit.*,"
    " (select t.nev from tervixszotar t where t.kod = szallit.autokod) as fuvarnev,"
    " (select coalesce(sum((p.alap * p.sor + p.csomag) * p.koteg + p.darab), 0) from palettak p"
    "   where p.diszpokod = szallit.kod and p.aktiv and p.statusz = 1 and not p.tobblet) as raklapozott,"
    " cast(coalesce((select e.nev from etikettraklapfo e where e.kod = szallit.raklapfo), '--') as varchar(50))"
    "   as raklapcimkenev"
    " from szallit where szallit.taskaszam = $1 and szallit.adattipus = 0"
    " order by szallit.datum, szallit.kod";

// The same rows: the counted pallets of the job bag's rows summed once.
const QByteArray Csoportos =
    "select s.*, t.nev as fuvarnev, coalesce(r.raklapozott, 0) as raklapozott,"
    " cast(coalesce(e.nev, '--') as varchar(50)) as raklapcimkenev"
    " from szallit s left join tervixszotar t on t.kod = s.autokod"
    " left join etikettraklapfo e on e.kod = s.raklapfo"
    " left join (select p.diszpokod, sum((p.alap * p.sor + p.csomag) * p.koteg + p.darab) as raklapozott"
    "   from szallit s2 join palettak p on p.diszpokod = s2.kod and p.aktiv and p.statusz = 1 and not p.tobblet"
    "   where s2.taskaszam = $1 and s2.adattipus = 0 group by p.diszpokod) r on r.diszpokod = s.kod"
    " where s.taskaszam = $1 and s.adattipus = 0 order by s.datum, s.kod";

constexpr int Listak = 500;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int db = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_diszpolista", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_diszpolista"));
        conn.ExecSQL(QStringLiteral("alter table szallit disable trigger tr_szallit_taska_zar;"
                                    "insert into tervixszotar (kod, szuro, nev) values (900, 'fuvar', 'Saját autó');"
                                    "insert into szallit (kod, taskaszam, tipus, pld, ceg, datum, autokod) select i,"
                                    " 1 + (i - 1) / 10, 1, 10000, 'Vevő ' || i % 97, timestamp '2026-01-01 08:00' +"
                                    " (i % 200) * interval '1 day', case when i % 2 = 0 then 900 end from"
                                    " generate_series(1, $1) i;"
                                    "insert into palettak (kod, diszpokod, sorszam, osszpaletta, alap, sor, csomag,"
                                    " koteg, darab, aktiv, statusz, tobblet) select i + 1, 1 + i / 10, 1 + i % 10, 10,"
                                    " 4, 5, 2, 100, 30, i % 11 <> 0, case when i % 3 = 0 then 0 else 1 end, i % 17 = 0"
                                    " from generate_series(0, 10 * $1 - 1) i;")
                         .replace(QStringLiteral("$1"), QString::number(db)));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        const TBare bare(QStringLiteral("bench_diszpolista"));
        const int taskak = db / 10;
        std::vector<QByteArray> minta;
        for (int i = 0; i < Listak; ++i)
            minta.push_back(QByteArray::number(1 + (i * 7919) % taskak));
        // Both read the same sums.
        if (bare.Ertek("select string_agg(raklapozott::text, ',') from (" + Lista + ") x", {minta[0]})
            != bare.Ertek("select string_agg(raklapozott::text, ',') from (" + Csoportos + ") x", {minta[0]}))
            throw Exception(QStringLiteral("the two queries disagree"));
        TervKiiras(QStringLiteral("list query:"), bare.Terv(Lista, {minta[0]}));
        TervKiiras(QStringLiteral("grouped query:"), bare.Terv(Csoportos, {minta[0]}));
        long hossz = 0;
        int sorok = 0;
        auto listak = [&](const QByteArray& Sql) {
            QElapsedTimer t;
            t.start();
            sorok = 0;
            for (const QByteArray& k : minta)
                sorok += bare.Futtat(Sql, {k}, hossz);
            return Ms(t);
        };
        TTervixDiszpoData adat;
        auto adathalmaz = [&] {
            QElapsedTimer t;
            t.start();
            for (const QByteArray& k : minta) {
                adat.ListaMegnyitas(k.toInt());
                for (adat.First(); !adat.Eof(); adat.Next())
                    hossz += adat.FieldByName(QStringLiteral("raklapozott"))->AsInteger();
            }
            return Ms(t);
        };
        const TSettled s = Settle([&] {
            const double lista = listak(Lista);
            const double csoportos = listak(Csoportos);
            return std::vector<TRatio>{
                {"500 lists: list query / grouped", lista, csoportos},
                {"500 lists: the list's data set / grouped", adathalmaz(), csoportos, "ms", false},
            };
        });
        std::printf("%d instructions, %d pallets, %d job bags; %d lists of %d rows in all\n", db, 10 * db, taskak,
                    Listak, sorok);
        PrintSettled(s, "list", "grouped");
        SetGlobalPgConnection(nullptr);
    });
}
