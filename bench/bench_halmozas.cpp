// The stock value accumulation of every article, against one SQL aggregate
// of the same movements run in the same process.
//
// Creates the database bench_halmozas from schema/business (see benchdb.h)
// and seeds it with 5 000 articles of 20 voucher lines each (receipts at
// several prices and issues, one voucher per line, over 20 days). A turn
// measures, each beside the reference (one select of each article's
// quantity and average purchase price over its lines, all rows fetched):
// - the first run of Minden_Cikk_Halmozasa after the running figures were
//   cleared (every line and article written);
// - a rerun over the unchanged data, which writes nothing: its updated rows
//   are counted in its transaction and must be 0;
// and shows the statements each run sent. Time in ms. Turns repeat until
// the ratios of two agree within 10 %.
//
//   bench_halmozas [articles [lines]]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/pgtransaction.h"
#include "stock/items/valuation/halmozo.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using benchdb::Ms;

void Feltoltes(TPgConnection& c, int Cikkek, int Sorok)
{
    c.ExecSQL(QStringLiteral("insert into mozgas (kod, keszletmod, nev, beszerzes) values"
                             " (1, 1, 'Beszerzés', true), (2, -1, 'Kiadás', false)"));
    c.ExecSQL(QStringLiteral("insert into cikk (kod, cikkszam, nev) select g, 'C' || g, 'Cikk ' || g"
                             " from generate_series(1, $1) g"),
              {Cikkek});
    // Line i of article a: even lines receipts of 10 + i at 100 + (a*7 + i*13) % 50
    // hundredths-odd prices, odd lines issues of 8 + i % 5; day i.
    c.ExecSQL(QStringLiteral("insert into bizfo (kod, szam, datum, mozgas)"
                             " select (a - 1) * $2 + i, 'B' || ((a - 1) * $2 + i), date '2024-01-01' + i,"
                             " case when i % 2 = 0 then 1 else 2 end"
                             " from generate_series(1, $1) a, generate_series(0, $2 - 1) i"),
              {Cikkek, Sorok});
    c.ExecSQL(QStringLiteral("insert into bizal (id, kod, cikk, mennyiseg, ertek)"
                             " select (a - 1) * $2 + i, (a - 1) * $2 + i, a,"
                             " case when i % 2 = 0 then 10 + i else 8 + i % 5 end,"
                             " case when i % 2 = 0 then 100 + ((a * 7 + i * 13) % 50) + 0.3333 else 0 end"
                             " from generate_series(1, $1) a, generate_series(0, $2 - 1) i"),
              {Cikkek, Sorok});
    c.ExecSQL(QStringLiteral("analyze"));
}

const char* Aggregatum =
    "select bizal.cikk, sum(mozgas.keszletmod * bizal.mennyiseg),"
    " sum(case when mozgas.beszerzes then bizal.mennyiseg * bizal.ertek end)"
    "   / nullif(sum(case when mozgas.beszerzes then bizal.mennyiseg end), 0)"
    " from bizal inner join bizfo on bizfo.kod = bizal.kod inner join mozgas on mozgas.kod = bizfo.mozgas"
    " group by bizal.cikk order by bizal.cikk";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int cikkek = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int sorok = argc > 2 ? std::atoi(argv[2]) : 20;
    TPgConnection conn;
    benchdb::UjAdatbazis(conn, QStringLiteral("bench_halmozas"));
    SetGlobalPgConnection(&conn);
    TervixCommonTools::Nyomda.kod = 237;   // average prices
    Feltoltes(conn, cikkek, sorok);
    std::printf("bench_halmozas: %d articles x %d lines\n", cikkek, sorok);

    TTervixCikkErtekHalmozo* h = Halmozo::GetCikkErtekHalmozo();
    const TDateTime kezdet = EncodeDate(2000, 1, 1);
    quint64 elsoUtasitas = 0, ujraUtasitas = 0;
    int ujraIrasok = -1;
    auto turn = [&] {
        conn.ExecSQL(QStringLiteral("update bizal set hmennyiseg = null, hertek = null, hnegamennyiseg = null,"
                                    " ertek = case when bizal.kod in (select kod from bizfo where mozgas = 2)"
                                    " then 0 else ertek end"));
        conn.ExecSQL(QStringLiteral("update cikk set halmozott = null"));
        conn.ExecSQL(QStringLiteral("vacuum analyze bizal"));
        conn.ExecSQL(QStringLiteral("vacuum analyze cikk"));

        QElapsedTimer t;
        quint64 rt = conn.RoundTrips();
        t.start();
        h->Minden_Cikk_Halmozasa(kezdet, false, 0);
        const double elso = Ms(t);
        elsoUtasitas = conn.RoundTrips() - rt;

        rt = conn.RoundTrips();
        t.restart();
        {
            // The backend's not yet reported counts include earlier
            // transactions: the rerun's updates are the difference.
            TPgTransaction tr(&conn);
            auto Frissitesek = [&] {
                return conn.QueryValue(QStringLiteral("select coalesce(sum(n_tup_upd), 0)::int"
                                                      " from pg_stat_xact_user_tables"))
                    .toInt();
            };
            const int elotte = Frissitesek();
            h->Minden_Cikk_Halmozasa(kezdet, false, 0);
            ujraIrasok = Frissitesek() - elotte;
            tr.Commit();
        }
        const double ujra = Ms(t);
        ujraUtasitas = conn.RoundTrips() - rt;

        t.restart();
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString::fromLatin1(Aggregatum)));
        q->Open();
        double osszeg = 0;
        for (q->First(); !q->Eof(); q->Next())
            osszeg += q->Fields()[1]->AsFloat() + q->Fields()[2]->AsFloat();
        const double agg = Ms(t);
        if (osszeg == 0)
            std::printf("empty aggregate\n");
        return std::vector<TRatio>{{"first run (all written) / aggregate", elso, agg},
                                   {"rerun (nothing written) / aggregate", ujra, agg}};
    };
    const TSettled s = Settle(turn);
    PrintSettled(s, "accumulation", "SQL aggregate");
    std::printf("statements: first run %llu (%.1f per article), rerun %llu (%.1f per article)\n",
                static_cast<unsigned long long>(elsoUtasitas), double(elsoUtasitas) / cikkek,
                static_cast<unsigned long long>(ujraUtasitas), double(ujraUtasitas) / cikkek);
    std::printf("rows updated by the rerun: %d\n", ujraIrasok);
    Halmozo::CikkErtekHalmozoFelszabaditas();
    SetGlobalPgConnection(nullptr);
    return ujraIrasok == 0 ? 0 : 1;
}
