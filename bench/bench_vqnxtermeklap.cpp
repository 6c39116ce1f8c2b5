// The VQNX product-sheet preparation over 50,000 imported operation norms
// and 50,000 hourly rates, with and without the index on (code, date) of
// the latest rate, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_vqnxtermeklap from schema/business (TERVIX_SOURCE_DIR or
// the current folder), seeds N norms and N rates (default 50,000; 10 dated
// rates per work centre) and a calculation of 20 printed parts, then times
// the costing data's start (it reads every norm with its latest machine
// rate) followed by the preparation, on a connection that has read the
// tables' catalog (after an untimed sheet), against the norms read with
// their latest rates in one statement; and 200 latest-rate look-ups with the
// index against the same without it. Prints the times and the plan of the
// latest-rate query both ways.
//
//   bench_vqnxtermeklap [rows]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "editions/vqnx/vqnxdata.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using benchdb::Ms;

void Seed(TPgConnection& c, int n)
{
    c.ExecSQL(QStringLiteral(
                  "insert into vq_brw_import (vqbrwimp_muvelet, vqbrwimp_megnevezes, vqbrwimp_munkahely, vqbrwimp_jelleg,"
                  " vqbrwimp_mennyiseg, vqbrwimp_normaido) select 'OP-' || i, 'Művelet ' || i, 'MH-' || (i % ($1 / 10)),"
                  " case when i % 3 = 0 then 'Beállítás' else 'Futás' end, 1000 + i % 5000, 1 + i % 3"
                  " from generate_series(1, $1) i"),
              {n});
    c.ExecSQL(QStringLiteral(
                  "insert into vqnx_muvarak (plma_ktgkod, plma_ktghely, plma_ar, plma_ervenyesdatum, plma_ktghely_tipus)"
                  " select 'MH-' || (i % ($1 / 10)), 10, 5000 + i % 700, date '2020-01-01' + (i / ($1 / 10)) * 30,"
                  " 'Gép óradíj' from generate_series(1, $1) i"),
              {n});
    c.ExecSQL(QStringLiteral("insert into munka (kod, pld, ajanlat, taska, cim) values (1, 1000, 0, 0, 'Bench')"));
    c.ExecSQL(QStringLiteral("insert into gep (kod, nev, gep_vqktghely) values (1, 'Gép', 10)"));
    // One part type each: parts of one type on one machine share their numbers' prefix (nine at most).
    c.ExecSQL(QStringLiteral("insert into tagtip (kod, nev, cikkszamhoz) select 9000 + i, 'Típus ' || i, i::text"
                             " from generate_series(1, 20) i on conflict (kod) do nothing"));
    c.ExecSQL(QStringLiteral(
        "insert into tag (kod, munka, techkod, tipus, tag_masterkod, tag_parent, tag_sorrend, tag_fosorszam, gep, cikkszam,"
        " papirnev, papirsuly, papirx, papiry, vagottx, vagotty, vagas, biv, ford, papirar, ivesar)"
        " select 1000 + i, 1, 5, 9000 + i, 1000 + i, -1, 100, i * 10, 1, 'PAP-' || i, 'Ofszet', 80, 700, 1000, 700, 1000, 1, 1000,"
        " 2000, 50, true from generate_series(1, 20) i"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_vqnxtermeklap", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_vqnxtermeklap"));
        SetGlobalPgConnection(&conn);
        Seed(conn, n);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = 1")));
        munka->Open();
        int sorok = 0;
        quint64 utasitasok = 0;
        double indulas = 0;
        const auto futas = [&] {
            const quint64 elotte = conn.RoundTrips();
            QElapsedTimer t;
            t.start();
            TVQNXData d;
            indulas = Ms(t);
            d.HibaUzenet = [](const QString&) {};
            d._PrepareVQNXTermeklap(munka.get(), QStringLiteral("Bench"));
            sorok = d.mdVQNXCikkszamok->RecordCount();
            utasitasok = conn.RoundTrips() - elotte;
            return Ms(t);
        };
        const QString terv = QStringLiteral(
            "explain select plma_ktghely, plma_ar from vqnx_muvarak where plma_ktgkod = 'MH-7'"
            " order by plma_ervenyesdatum desc nulls last, plma_id desc limit 1");
        const auto tervSzoveg = [&] {
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, terv));
            q->Open();
            QString s;
            for (q->First(); !q->Eof(); q->Next())
                s += QStringLiteral("    ") + q->Fields()[0]->AsString() + QLatin1Char('\n');
            return s;
        };
        const QString indexszel = tervSzoveg();
        conn.ExecSQL(QStringLiteral("drop index ix_vqnx_muvarak_kod_datum"));
        conn.ExecSQL(QStringLiteral("analyze vqnx_muvarak"));
        const QString index_nelkul = tervSzoveg();
        conn.ExecSQL(QStringLiteral("create index ix_vqnx_muvarak_kod_datum on vqnx_muvarak (plma_ktgkod, plma_ervenyesdatum)"));
        conn.ExecSQL(QStringLiteral("analyze vqnx_muvarak"));
        // The floor of the start: the norms with their latest rates in one statement.
        const QString normak = QStringLiteral(
            "select b.*, m.plma_ar from vq_brw_import b left join lateral (select plma_ar from vqnx_muvarak"
            " where plma_ktgkod = b.vqbrwimp_munkahely order by plma_ervenyesdatum desc nulls last, plma_id desc limit 1)"
            " m on true order by b.vqbrwimp_muvelet");
        // 200 latest-rate look-ups, with the index and then without it.
        const auto lekeresek = [&] {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < 200; ++i)
                conn.QueryValue(QStringLiteral("select coalesce((select plma_ar from vqnx_muvarak where plma_ktgkod = $1"
                                               " order by plma_ervenyesdatum desc nulls last, plma_id desc limit 1), 0)"),
                                {QStringLiteral("MH-%1").arg(i)});
            return Ms(t);
        };
        const TSettled s = Settle(
            [&] {
                // The turn's index drop makes the connection read the part
                // table's catalog again, which the application reads once a
                // connection: an untimed sheet reads it before the timed one.
                futas();
                const double vele = futas();
                QElapsedTimer t;
                t.start();
                std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, normak));
                q->Open();
                const double padlo = Ms(t);
                const double indexel = lekeresek();
                conn.ExecSQL(QStringLiteral("drop index ix_vqnx_muvarak_kod_datum"));
                const double indexNelkul = lekeresek();
                conn.ExecSQL(
                    QStringLiteral("create index ix_vqnx_muvarak_kod_datum on vqnx_muvarak (plma_ktgkod, plma_ervenyesdatum)"));
                return std::vector<TRatio>{
                    {"start and preparation / the norms with their latest rates in one statement", vele, padlo},
                    {"200 latest-rate look-ups with the index / without it", indexel, indexNelkul, "ms", false}};
            },
            6);
        std::printf("%d norms, %d rates, 20 printed parts (%d lines), %llu statements a run (the start %.1f ms"
                    " of the last):\n",
                    n, n, sorok, static_cast<unsigned long long>(utasitasok), indulas);
        PrintSettled(s, "figure", "reference");
        std::printf("  latest-rate query with the index:\n%s  without it:\n%s", indexszel.toUtf8().constData(),
                    index_nelkul.toUtf8().constData());
    });
}
