// The invoice list with posting state and the partner posting statistics of
// the outside job system's link, each one bound statement, against the
// temporary-table form (selections, union and result in indexed temporary
// tables, the state filled by an update) with the same conditions, in the
// same process. Prints both times, their ratio, the rows of both (they must
// agree) and the plan of the one statement.
//
// Creates the database bench_nmszamlak from schema/business (see benchdb.h)
// and seeds it with invoices (first argument, default 100 000) of 500
// partners, a transfer head for nine in ten of them and one outside head
// per ten invoices.
//
//   bench_nmszamlak [invoices]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixquery.h"
#include "interfaces/nm/frm_nmpartnerstat.h"
#include "interfaces/nm/frm_nmszamlaklistaja.h"
#include "platform/db/fields.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The seed gives invoice g the partner g % 500 + 1, so partner 17 has the invoices 16, 516, 1016
// and so on, 200 of them out of 100,000.
constexpr int Partner = 17;
// The seed puts 100 invoices on a day from 2024-01-01, and this date is day 517, so the list
// covers invoices from 51,700 up. Of 100,000 invoices that leaves 96 for partner 17; with fewer
// than 51,700 invoices the list is empty.
const QDate Tol(2025, 6, 1);

// The order matters: both inserts of heads select from szamfo, so the invoices must already be
// there.
void Feltoltes(TPgConnection& c, int Szamlak)
{
    c.ExecSQL(QStringLiteral("insert into partner (code, company) select g, 'Partner ' || g from generate_series(1, 500) g"));
    c.ExecSQL(QStringLiteral("insert into szamfo (kod, szamlaszam, partner, cegkod, userkod, kelt, tipus, netto, afa, fizetett)"
                             " select g, '26/' || lpad(g::text, 7, '0'), g % 500 + 1, g % 3 + 1, 1, date '2024-01-01' + g / 100,"
                             " case when g % 17 = 0 then 1 else 0 end, 1000 + g % 50, 270, (g % 2) * 1270"
                             " from generate_series(1, $1) g"),
              {Szamlak});
    // Array subscripts start at 1 in PostgreSQL, hence the + 1. Invoice 4 gets the empty state, 1
    // gets 'feladva', 2 and 3 get 'fogadva', and only 3 also gets a netmaster_szamla_id, as the
    // case without an else yields null. Invoices divisible by ten get no head.
    c.ExecSQL(QStringLiteral("insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, partner_id, szamla_datum,"
                             " _feladas_allapot, netmaster_szamla_id, kiegyenlites, fizetesimod, szamla_statusz_id, szamla_tipus_id,"
                             " szamlaszam) select kod, 1, 1, partner, kelt, (array['', 'feladva', 'fogadva', 'fogadva'])[kod % 4 + 1],"
                             " case when kod % 4 = 3 then kod end, kod % 3, 3, 2, 1, 'NM-' || kod from szamfo where kod % 10 <> 0"));
    // The offset of 1,000,000 keeps these ids apart from the invoice numbers that serve as ids
    // above, as long as no more than a million invoices are seeded.
    c.ExecSQL(QStringLiteral("insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, partner_id, szamla_datum,"
                             " _feladas_allapot, kiegyenlites, szamlaszam) select 1000000 + kod, 2, -1, partner, kelt, 'fogadva', 0,"
                             " 'NM-B' || kod from szamfo where kod % 10 = 5"));
    // Gives the planner statistics of the fresh rows at once, so the plans do not depend on
    // whether autovacuum has already run.
    c.ExecSQL(QStringLiteral("analyze"));
}

// Expects an open query and leaves it at its end. Reading each field as text makes fetching and
// converting part of the time, in both forms alike.
int Olvas(TDataSet* q)
{
    int n = 0;
    for (q->First(); !q->Eof(); q->Next(), ++n)
        for (TField* f : q->Fields())
            benchmark::DoNotOptimize(f->AsString());
    return n;
}

// Sets the partner and the first date only; the other conditions keep the defaults of the type.
// The measured search and the one explained at the end both take their conditions from here.
NMSzamlakListaja::TFeltetelek Feltetelek()
{
    NMSzamlakListaja::TFeltetelek f;
    f.Partner = Partner;
    f.Tol = Tol;
    return f;
}

// Starts from a query without text: Kereses supplies the statement and its parameters and leaves
// it open, so the rows can be read straight away.
int Lista()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    NMSzamlakListaja::Kereses(q.get(), Feltetelek());
    return Olvas(q.get());
}

// The same search in temporary tables, as a search of several steps would run it.
int ListaIdeiglenes(TPgConnection& c)
{
    // The values go into the text as literals because the string below holds many commands, and
    // PostgreSQL accepts bound parameters only with a single command.
    const QString p = QString::number(Partner), d = Tol.toString(Qt::ISODate);
    // r1 holds the partner's heads, r2 its invoices with the head type found in r1, or null. An
    // invoice with a type 1 head is in both as the same pair, and the union keeps it once. In r4 a
    // row without a head fails the condition on h.szamla_tipus and drops out. The update takes the
    // first branch that matches, so the narrower conditions must come first: 'fogadva' alone gives
    // 30, with a netmaster_szamla_id 40, with a sztorno_szamla_id as well 50.
    c.ExecSQL(QStringLiteral(
                  "create temp table r1 as select szamla_fej_id, szamla_tipus from nm_szamla_fej where partner_id = %1"
                  " and szamla_datum >= '%2'; create index on r1 (szamla_fej_id, szamla_tipus);"
                  "create temp table r2 as select s.kod as szamla_fej_id, (select r1.szamla_tipus from r1 where r1.szamla_fej_id ="
                  " s.kod and r1.szamla_tipus in (1, 3) limit 1) as szamla_tipus from szamfo s where s.partner = %1 and"
                  " s.kelt >= '%2'; create index on r2 (szamla_fej_id, szamla_tipus);"
                  "create temp table r3 as select * from r1 union select * from r2; create index on r3 (szamla_fej_id, szamla_tipus);"
                  "create temp table r4 as select s.kod, s.kelt, s.szamlaszam as sz_szamlaszam, ps.company as sz_partner_nev, us.nev as sz_userkesz_nev,"
                  " h.*, h.szamlaszam as szamlaszam1, ph.company as nm_partner_nev, uh.nev as nm_userkesz_nev, 0 as c_all,"
                  " ''::varchar(50) as c_all_nev, 0 as c_all_szin from r3 left join nm_szamla_fej h on h.szamla_fej_id ="
                  " r3.szamla_fej_id and h.szamla_tipus = r3.szamla_tipus left join szamfo s on s.kod = r3.szamla_fej_id and"
                  " (r3.szamla_tipus is null or r3.szamla_tipus in (1, 3)) left join partner ps on ps.code = s.partner"
                  " left join felhasznalo us on us.kod = s.userkod left join partner ph on ph.code = h.partner_id"
                  " left join felhasznalo uh on uh.kod = h._beszuro_user_kod where h.szamla_tipus in (3, 1, 2, 4) and"
                  " coalesce(h.kiegyenlites, 0) in (0, 1, 2); create index on r4 (szamla_datum); create index on r4 (szamlaszam1);"
                  "update r4 set c_all = case when _feladas_allapot = 'fogadva' and coalesce(netmaster_szamla_id, 0) <> 0 and"
                  " coalesce(sztorno_szamla_id, 0) <> 0 then 50 when _feladas_allapot = 'fogadva' and"
                  " coalesce(netmaster_szamla_id, 0) <> 0 then 40 when _feladas_allapot = 'fogadva' then 30 when"
                  " _feladas_allapot = 'feladva' then 20 when _kod is not null and kod is not null then 11 when _kod is not null"
                  " then 12 else 0 end")
                  .arg(p, d));  // sql-from-code: the benchmark's own constants
    // Temporary tables are visible only to the session that made them, so this query must run on
    // the connection c, which main has set as the global one.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from r4 order by szamla_datum, szamlaszam1")));
    q->Open();
    const int n = Olvas(q.get());
    q->Close();
    // The next turn creates the same names in the same session and would fail if they were still
    // there.
    c.ExecSQL(QStringLiteral("drop table r1, r2, r3, r4"));
    return n;
}

// Adds the counts of all rows of the statistics into one number that can be compared with the
// other form.
int Statisztika()
{
    int n = 0;
    for (const NMPartnerStat::TSor& s : NMPartnerStat::Statisztika(Partner))
        n += s.Db;
    return n;
}

// ra takes the invoices without a type 1 or 3 head, rb all invoices of the partner with their head
// where there is one. In rb an invoice without a head has a null szamla_tipus and matches none of
// the four counts there, so it is counted from ra alone. A null szamla_fej_id in the subquery
// would make "not in" leave ra empty; the seed fills that column in every head.
int StatisztikaIdeiglenes(TPgConnection& c)
{
    const QString p = QString::number(Partner);
    c.ExecSQL(QStringLiteral(
                  "create temp table ra as select kod, tipus, kelt, szamlaszam, netto, afa, -1 as szamla_tipus from szamfo"
                  " where partner = %1 and kod not in (select szamla_fej_id from nm_szamla_fej where szamla_tipus in (1, 3));"
                  " create index on ra (tipus);"
                  "create temp table rb as select s.kod, s.tipus, s.kelt, s.szamlaszam, s.netto, s.afa, s.fizetett, h.szamla_tipus,"
                  " h._feladas_allapot from szamfo s left join nm_szamla_fej h on h.szamla_fej_id = s.kod and h.szamla_tipus in (1, 3)"
                  " where s.partner = %1; create index on rb (tipus); create index on rb (szamla_tipus);"
                  " create index on rb (_feladas_allapot)")
                  .arg(p));  // sql-from-code: the benchmark's own constants
    int n = 0;
    // The last statement returns its count and two sums joined by bars, and section keeps the part
    // before the first bar: "12|15240|0" counts as 12. A plain count has no bar and is taken
    // whole.
    for (const char* sql :
         {"select count(*) from ra where tipus = 1", "select count(*) from ra where tipus <> 1",
          "select count(*) from rb where szamla_tipus = 3 and coalesce(_feladas_allapot, '') in ('', 'feladva')",
          "select count(*) from rb where szamla_tipus = 1 and coalesce(_feladas_allapot, '') in ('', 'feladva')",
          "select count(*) from rb where szamla_tipus = 3 and _feladas_allapot = 'fogadva'",
          "select count(*) || '|' || coalesce(sum(afa + netto), 0) || '|' || coalesce(sum(fizetett), 0) from rb"
          " where szamla_tipus = 1 and _feladas_allapot = 'fogadva'"})
        n += c.QueryValue(QString::fromLatin1(sql)).toString().section(QLatin1Char('|'), 0, 0).toInt();
    c.ExecSQL(QStringLiteral("drop table ra, rb"));
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_nmszamlak", [&] {
        // An argument that is not a number reads as 0 and so becomes the minimum of 1,000.
        const int szamlak = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_nmszamlak"));
        // Must come before the first measurement: Lista and Statisztika are given no connection of
        // their own.
        SetGlobalPgConnection(&conn);
        Feltoltes(conn, szamlak);
        std::printf("bench_nmszamlak: %d invoices, %s transfer heads; partner %d from %s\n", szamlak,
                    qPrintable(conn.QueryValue(QStringLiteral("select count(*) from nm_szamla_fej")).toString()), Partner,
                    qPrintable(Tol.toString(Qt::ISODate)));
        // Declared outside the turn so that the row counts of the last turn are still there for
        // the comparison after the measurement.
        int l1 = 0, l2 = 0, s1 = 0, s2 = 0;
        const auto turn = [&] {
            QElapsedTimer t;
            t.start();
            l1 = Lista();
            const double a = benchdb::Ms(t);
            t.restart();
            l2 = ListaIdeiglenes(conn);
            const double b = benchdb::Ms(t);
            t.restart();
            s1 = Statisztika();
            const double c = benchdb::Ms(t);
            t.restart();
            s2 = StatisztikaIdeiglenes(conn);
            const double d = benchdb::Ms(t);
            // The single statement comes first in each pair, matching the order of the names given
            // to PrintSettled.
            return std::vector<TRatio>{{"invoice list, one partner from a date", a, b, "ms"},
                                       {"partner statistics", c, d, "ms"}};
        };
        PrintSettled(Settle(turn), "one statement", "temporary tables");
        std::printf("  list rows %d / %d %s; statistics invoices %d / %d %s\n", l1, l2, l1 == l2 ? "same" : "DIFFERENT", s1, s2,
                    s1 == s2 ? "same" : "DIFFERENT");
        // Runs the search once more just to obtain its statement and parameter values for the
        // plan.
        std::unique_ptr<TTervixQuery> e(CreateTervixQuery(nullptr, QString()));
        NMSzamlakListaja::Kereses(e.get(), Feltetelek());
        const QString sql = e->SQL()->Text();
        std::unique_ptr<TTervixQuery> x(CreateTervixQuery(nullptr, QStringLiteral("explain ") + sql));
        // The explain query has its own parameters, so the values are carried over by name.
        // Without them the statement would not be explained for the partner and date that were
        // measured.
        for (int i = 0; i < e->Params().Count(); ++i)
            if (TParam* p = x->Params().FindParam(e->Params()[i]->Name()))
                p->SetValue(e->Params()[i]->Value());
        benchdb::TervKiiras(QStringLiteral("EXPLAIN, invoice list:"), benchdb::Terv(x.get()));
        // conn is destroyed at the end of this block, so the global pointer is cleared while it
        // still exists.
        SetGlobalPgConnection(nullptr);
    });
}
