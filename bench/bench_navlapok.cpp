// The reporting overview's seven page queries (the store's filters over a
// period of invoice dates, all rows fetched) against the same filters as one
// query that classifies every invoice of the period in one pass over its
// nav_trans rows, in the same process; first without the index on
// szamfo (cegkod, kelt) and with a plain one on nav_trans (szamfo_kod), then
// on the schema's indexes (that one, and the covering one on nav_trans),
// each after a vacuum as autovacuum leaves the tables. Prints the time of
// both forms, their ratio, the statements of both, the rows per page of
// both (they must agree) and the plans.
//
// Creates the database bench_navlapok from schema/business (see benchdb.h)
// and seeds it with invoices (first argument, default 292 000) and about
// 1.025 nav_trans rows per invoice (300 000 by default).
//
//   bench_navlapok [invoices [period_days]]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "invoicing/nav/tervixnav2018.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Tervix_NAV_2018;

void Feltoltes(TPgConnection& c, int Szamlak)
{
    c.ExecSQL(QStringLiteral("insert into szamfo (kod, szamlaszam, cegkod, kelt, nev, netto, afa, dev)"
                             " select g, '21/' || lpad(g::text, 7, '0'), 0, date '2020-01-01' + g / 300,"
                             " 'Vevő ' || (g % 997), 1000 + g % 50, 270 + g % 13, 'HUF' from generate_series(1, $1) g"),
              {Szamlak});
    const QString sor = QStringLiteral(
        "insert into nav_trans (ceg_kod, szamfo_kod, szamlaszam, statusz, feladando, teszt_feladas, transaction_id,"
        " verzio, x_ins_date) select 0, kod, szamlaszam, %1, %2, false, %3, '3.0', kelt from szamfo where %4");
    // Seven in ten processed; of the rest, per twenty: one first with errors
    // then processed, one with errors only, two not to be reported, one with
    // warnings, and per forty one still open and one not yet handled.
    c.ExecSQL(sor.arg(QStringLiteral("'feldolgozva'"), QStringLiteral("true"), QStringLiteral("'T' || kod"),   // sql-from-code: literals
                      QStringLiteral("kod % 10 < 7 or kod % 20 = 7")));
    c.ExecSQL(sor.arg(QStringLiteral("'feldolgozva_hibaval'"), QStringLiteral("true"), QStringLiteral("'H' || kod"),   // sql-from-code: literals
                      QStringLiteral("kod % 10 = 7")));
    c.ExecSQL(sor.arg(QStringLiteral("'nembekuldendo'"), QStringLiteral("false"), QStringLiteral("null"),   // sql-from-code: literals
                      QStringLiteral("kod % 10 = 8")));
    c.ExecSQL(sor.arg(QStringLiteral("'feldolgozva_figyelmeztetessel'"), QStringLiteral("true"), QStringLiteral("'F' || kod"),   // sql-from-code: literals
                      QStringLiteral("kod % 20 = 9")));
    c.ExecSQL(sor.arg(QStringLiteral("'bekuldendo'"), QStringLiteral("true"), QStringLiteral("null"),   // sql-from-code: literals
                      QStringLiteral("kod % 40 = 19")));
    // As autovacuum leaves a table after its inserts: statistics and the
    // visibility map, which lets a page read the attempts from the index.
    c.ExecSQL(QStringLiteral("vacuum analyze"));
}

struct TLap {
    const char* Nev;
    QString Sql;
    QString Statusz;
};

std::vector<TLap> Lapok()
{
    const QString mind = QStringLiteral("*");
    const QString idoszak = QStringLiteral(" and szamfo.kelt between :tol and :ig order by szamfo.kelt, szamfo.szamlaszam");
    return {
        {"nem feladandó", NAVNemFeladandoSzamlakSQL(mind) + idoszak, {}},
        {"nem besorolt", NAVNemKezeltSzamlakSQL(mind) + idoszak, {}},
        {"figyelmeztetéssel", NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva_figyelmeztetessel"), mind) + idoszak,
         QStringLiteral("feldolgozva_figyelmeztetessel")},
        {"RENDBEN", NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva"), mind) + idoszak, QStringLiteral("feldolgozva")},
        {"nem befogadott", NAVBeNemFogadottSzamlakSQL(mind) + idoszak, {}},
        {"HIBÁS", NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva_hibaval"), mind) + idoszak,
         QStringLiteral("feldolgozva_hibaval")},
        {"tranzakció/számla",
         NAVTranzakcioSzamlakSQL()
             + QStringLiteral(" and szamfo.kelt between :tol and :ig order by t.x_ins_date, szamfo.kelt, szamfo.szamlaszam"),
         {}},
    };
}

// The same pages from one pass: per invoice of the period the flags of its
// visible rows, the pages counted on the client.
const QString KEgyben = QStringLiteral(
    "select szamfo.*, coalesce(t.van, false) as van, coalesce(t.nemf, false) as nemf, coalesce(t.fel, false) as fel,"
    " coalesce(t.befog, false) as befog, coalesce(t.figy, false) as figy, coalesce(t.ok, false) as ok,"
    " coalesce(t.hib, false) as hib, coalesce(t.feld, false) as feld, coalesce(t.trid, 0) as trid"
    " from szamfo left join (select n.szamfo_kod, true as van, bool_or(not n.feladando) as nemf,"
    "   bool_or(n.feladando) as fel,"
    "   bool_or(n.statusz in ('befogadva','feldolgozva','feldolgozva_figyelmeztetessel','feldolgozva_hibaval')) as befog,"
    "   bool_or(n.feladando and n.statusz = 'feldolgozva_figyelmeztetessel') as figy,"
    "   bool_or(n.feladando and n.statusz = 'feldolgozva') as ok,"
    "   bool_or(n.feladando and n.statusz = 'feldolgozva_hibaval') as hib,"
    "   bool_or(n.statusz in ('feldolgozva','feldolgozva_figyelmeztetessel')) as feld,"
    "   count(*) filter (where n.feladando and coalesce(n.transaction_id, '') <> '') as trid"
    "   from nav_trans n join szamfo f on f.kod = n.szamfo_kod"
    "   where f.cegkod = :cegkod and f.kelt between :tol and :ig and coalesce(n.teszt_feladas, false) = false"
    "   group by n.szamfo_kod) t on t.szamfo_kod = szamfo.kod"
    " where szamfo.cegkod = :cegkod and szamfo.kelt between :tol and :ig order by szamfo.kelt, szamfo.szamlaszam");

std::unique_ptr<TTervixQuery> Lekerdezes(const QString& Sql, const QString& Statusz, QDate Tol, QDate Ig)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("cegkod"))->SetAsInteger(0);
    q->ParamByName(QStringLiteral("tol"))->SetAsDate(QDateToDateTime(Tol));
    q->ParamByName(QStringLiteral("ig"))->SetAsDate(QDateToDateTime(Ig));
    if (!Statusz.isEmpty())
        q->ParamByName(QStringLiteral("statusz"))->SetAsString(Statusz);
    return q;
}

// Rows per page, all fields read.
std::vector<int> HetLap(QDate Tol, QDate Ig)
{
    std::vector<int> db;
    for (const TLap& l : Lapok()) {
        auto q = Lekerdezes(l.Sql, l.Statusz, Tol, Ig);
        q->Open();
        int n = 0;
        for (q->First(); !q->Eof(); q->Next(), ++n)
            for (TField* f : q->Fields())
                benchmark::DoNotOptimize(f->AsString());
        db.push_back(n);
    }
    return db;
}

std::vector<int> Egyben(QDate Tol, QDate Ig)
{
    std::vector<int> db(7, 0);
    auto q = Lekerdezes(KEgyben, {}, Tol, Ig);
    q->Open();
    const auto B = [&](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsBoolean(); };
    const QDate kezdo = NAVKezdoDatum();
    for (q->First(); !q->Eof(); q->Next()) {
        for (TField* f : q->Fields())
            benchmark::DoNotOptimize(f->AsString());
        db[0] += B("nemf") && !B("fel");
        db[1] += !B("van") && DateTimeToQDate(q->FieldByName(QStringLiteral("kelt"))->AsDateTime()) >= kezdo;
        db[2] += B("figy");
        db[3] += B("ok");
        db[4] += B("fel") && !B("befog");
        db[5] += B("hib") && !B("feld");
        db[6] += q->FieldByName(QStringLiteral("trid"))->AsInteger();
    }
    return db;
}

void Kor(const char* Cim, QDate Tol, QDate Ig)
{
    std::vector<int> het, egy;
    const auto turn = [&] {
        QElapsedTimer t;
        t.start();
        het = HetLap(Tol, Ig);
        const double a = benchdb::Ms(t);
        t.restart();
        egy = Egyben(Tol, Ig);
        const double b = benchdb::Ms(t);
        return std::vector<TRatio>{{std::string("seven pages / one query, ") + Cim, a, b, "ms"}};
    };
    PrintSettled(Settle(turn), "seven pages", "one query");
    TPgConnection* c = GlobalPgConnection.data();
    const quint64 eleje = c->StatementsSent();
    HetLap(Tol, Ig);
    const quint64 hetUtasitas = c->StatementsSent() - eleje;
    Egyben(Tol, Ig);
    std::printf("statements a refresh: seven pages %llu, one query %llu\n", static_cast<unsigned long long>(hetUtasitas),
                static_cast<unsigned long long>(c->StatementsSent() - eleje - hetUtasitas));
    const std::vector<TLap> lapok = Lapok();
    for (size_t i = 0; i < lapok.size(); ++i)
        std::printf("  %-20s %8d %8d %s\n", lapok[i].Nev, het[i], egy[i], het[i] == egy[i] ? "same" : "DIFFERENT");
    auto q = Lekerdezes(QStringLiteral("explain ") + lapok[4].Sql, {}, Tol, Ig);
    benchdb::TervKiiras(QStringLiteral("EXPLAIN, page \"nem befogadott\":"), benchdb::Terv(q.get()));
    auto tr = Lekerdezes(QStringLiteral("explain ") + lapok[6].Sql, {}, Tol, Ig);
    benchdb::TervKiiras(QStringLiteral("EXPLAIN, page \"tranzakció/számla\":"), benchdb::Terv(tr.get()));
    auto e = Lekerdezes(QStringLiteral("explain ") + KEgyben, {}, Tol, Ig);
    benchdb::TervKiiras(QStringLiteral("EXPLAIN, one query:"), benchdb::Terv(e.get()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_navlapok", [&] {
        const int szamlak = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 292000;
        const int napok = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_navlapok"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        Feltoltes(conn, szamlak);
        const int sorok = conn.QueryValue(QStringLiteral("select count(*) from nav_trans")).toInt();
        const QDate ig = QDate(2020, 1, 1).addDays(szamlak / 300 / 2), tol = ig.addDays(-napok + 1);
        std::printf("bench_navlapok: %d invoices, %d nav_trans rows, period %s .. %s\n", szamlak, sorok,
                    qPrintable(tol.toString(Qt::ISODate)), qPrintable(ig.toString(Qt::ISODate)));
        // The schema's own definitions, made again after the first round.
        QStringList indexek;
        for (const char* nev : {"ix_szamfo_ceg_kelt", "nav_trans_szamfo"})
            indexek << conn.QueryValue(QStringLiteral("select pg_get_indexdef(cast($1 as regclass))"),
                                       {QString::fromLatin1(nev)})
                           .toString();
        conn.ExecSQL(QStringLiteral("drop index nav_trans_szamfo; drop index ix_szamfo_ceg_kelt;"
                                    "create index bench_nav_trans_szamla on nav_trans (szamfo_kod)"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        Kor("without szamfo (cegkod, kelt), nav_trans (szamfo_kod) without its included columns", tol, ig);
        conn.ExecSQL(QStringLiteral("drop index bench_nav_trans_szamla"));
        for (const QString& ix : indexek)
            conn.ExecSQL(ix);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        std::printf("the schema's indexes:\n  %s\n", qPrintable(indexek.join(QStringLiteral("\n  "))));
        Kor("schema's indexes", tol, ig);
        SetGlobalPgConnection(nullptr);
    });
}
