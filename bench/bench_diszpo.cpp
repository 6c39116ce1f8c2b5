// The open instructions of a job bag with their palletised quantities, as the
// dispatch list reads them (one sub-query per instruction over its pallets),
// against one grouped query over the pallets of the job bag's open
// instructions, with and without the partial indexes of the open
// instructions and of the pallets that count.
//
// Creates the database bench_diszpo from schema/business (see benchdb.h) and
// seeds 50 000 instructions (default; 10 per job bag, every third closed)
// with 10 pallets each (500 000), of which some are surplus, locked or
// withdrawn, and one large job bag of 400 instructions. Prints both plans of
// each query, the p50 of the per-instruction query without the partial
// indexes, and the turns of the per-instruction query against the grouped
// one with them, until two agree within 10 %.
//
//   bench_diszpo [instructions]
#include "bench/benchkeret.h"
#include "bench/settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

using benchdb::Ms;
using benchdb::TBare;

// The dispatch list's query of a job bag, open instructions only.
const QByteArray Soronkent =
    "select szallit.kod, szallit.pld, szallit.okdb, (select coalesce(sum((p.alap * p.sor + p.csomag) * p.koteg +"
    " p.darab), 0) from palettak p where p.diszpokod = szallit.kod and p.aktiv and p.statusz = 1 and not p.tobblet)"
    " as raklapozott from szallit where szallit.taskaszam = $1 and szallit.adattipus = 0 and not szallit.ok"
    " order by szallit.datum, szallit.kod";

// The same rows from one grouped query.
const QByteArray Csoportos =
    "select s.kod, s.pld, s.okdb, coalesce(r.raklapozott, 0) as raklapozott from szallit s left join (select"
    " p.diszpokod, sum((p.alap * p.sor + p.csomag) * p.koteg + p.darab) as raklapozott from palettak p join szallit"
    " n on n.kod = p.diszpokod where n.taskaszam = $1 and n.adattipus = 0 and not n.ok and p.aktiv and p.statusz = 1"
    " and not p.tobblet group by p.diszpokod) r on r.diszpokod = s.kod where s.taskaszam = $1 and s.adattipus = 0 and"
    " not s.ok order by s.datum, s.kod";

double P50(const TBare& c, const QByteArray& Sql, long& Hossz, int Futas = 31)
{
    std::vector<double> v;
    for (int i = 0; i < Futas; ++i)
        v.push_back(c.Ido(Sql, {"1"}, Hossz));
    return benchdb::Percentilis(v, 0.5);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int db = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_diszpo", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_diszpo"));
        conn.ExecSQL(QStringLiteral("alter table szallit disable trigger tr_szallit_taska_zar;"
                                    "insert into szallit (kod, taskaszam, tipus, pld, okdb, ok, datum)"
                                    " select i, case when i <= 400 then 1 else 2 + i / 10 end, 1 + i % 2, 10000, 0,"
                                    " i % 3 = 0, date '2026-12-01' + i % 30 from generate_series(1, $1) i;"
                                    "insert into palettak (diszpokod, alap, sor, csomag, koteg, darab, statusz, tobblet,"
                                    " aktiv) select 1 + i / 10, 4, 5, 2, 100, 30, case when i % 17 = 0 then 20 else 1"
                                    " end, i % 13 = 0, i % 11 <> 0 from generate_series(0, 10 * $1 - 1) i;")
                         .replace(QStringLiteral("$1"), QString::number(db)));
        const QString reszleges = QStringLiteral("ix_szallit_nyitott, ix_palettak_raklapozott");
        conn.ExecSQL(QStringLiteral("drop index ix_szallit_nyitott; drop index ix_palettak_raklapozott"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        const TBare bare(QStringLiteral("bench_diszpo"));
        long hossz = 0;
        TervKiiras(QStringLiteral("per instruction, plain indexes:"), bare.Terv(Soronkent, {"1"}));
        TervKiiras(QStringLiteral("grouped, plain indexes:"), bare.Terv(Csoportos, {"1"}));
        const double elotte = P50(bare, Soronkent, hossz);
        const double csopElotte = P50(bare, Csoportos, hossz);
        conn.ExecSQL(QStringLiteral(
            "create index ix_szallit_nyitott on szallit (taskaszam) where not ok and adattipus = 0;"
            "create index ix_palettak_raklapozott on palettak (diszpokod) include (alap, sor, csomag, koteg, darab)"
            " where aktiv and statusz = 1 and not tobblet"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        TervKiiras(QStringLiteral("per instruction, with ") + reszleges + QLatin1Char(':'), bare.Terv(Soronkent, {"1"}));
        TervKiiras(QStringLiteral("grouped, with ") + reszleges + QLatin1Char(':'), bare.Terv(Csoportos, {"1"}));
        const TSettled s = Settle([&] {
            return std::vector<TRatio>{
                {"per instruction / grouped, partial indexes, p50", P50(bare, Soronkent, hossz),
                 P50(bare, Csoportos, hossz)},
            };
        });
        const double utana = s.Reference(0);
        std::printf("%d instructions, %d pallets; the job bag of 400 instructions (%s open rows)\n", db, 10 * db,
                    bare.Ertek("select count(*) from szallit where taskaszam = 1 and not ok", {}).constData());
        std::printf("per instruction, plain indexes: p50 %.3f ms; grouped, plain indexes: p50 %.3f ms\n", elotte,
                    csopElotte);
        PrintSettled(s, "per instruction", "grouped");
        std::printf("per instruction without the partial indexes takes %.2f times the grouped query with them\n",
                    utana > 0 ? elotte / utana : 0.0);
    });
}
