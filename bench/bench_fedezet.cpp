// The coverage check of an article (whether its projected stock ever falls
// below zero): an article with 1 000 open requisitions and 1 000 open order
// lines among 2 000 other articles with 50 of each. The check reuses its
// prepared statement across calls; the reference is the same statement
// prepared afresh for every call. p50 and p95 of each per call; turns
// repeat until two agree within 10 %.
//
//   bench_fedezet [calls]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "purchasing/orders/jovo.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, because Qt picks its platform plugin there; a value
    // already in the environment is overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hivasok = benchdb::Meret(argc, argv, 2000, 100);
    return benchdb::Futtatas("bench_fedezet", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_fedezet"));
        // Article 1 holds all the measured rows: 1000 requisitions whose db adds up to 5000, the
        // same as its raktar, and 1000 order lines. The filler uses 2 + g % 2000, so it lands on
        // articles 2 to 2001, 50 rows of each kind apiece, and never touches article 1.
        conn.ExecSQL(QStringLiteral(
            "insert into cikk (kod, cikkszam, nev, raktar) select g, 'C' || g, 'Cikk ' || g, 5000 from"
            " generate_series(1, 2001) g;"
            "insert into terhel (cikk, taska, db, dbok, allapot, datum) select 1, g, 3 + g % 5, g % 2, g % 3,"
            " date '2027-01-01' + g % 365 from generate_series(1, 1000) g;"
            "insert into rendal (cikk, partner, allapot, mennyiseg, keszdb, szallitas) select 1, 1, 1 + g % 2,"
            " 4 + g % 3, 0, date '2027-01-01' + g % 365 from generate_series(1, 1000) g;"
            "insert into terhel (cikk, taska, db, dbok, allapot, datum) select 2 + g % 2000, g, 5, 0, 0, date"
            " '2027-01-01' + g % 365 from generate_series(1, 100000) g;"
            "insert into rendal (cikk, partner, allapot, mennyiseg, keszdb, szallitas) select 2 + g % 2000, 1, 1, 5,"
            " 0, date '2027-01-01' + g % 365 from generate_series(1, 100000) g"));
        // Sent on its own because VACUUM cannot run inside a transaction block, and several
        // statements in one string share an implicit one. It gives the planner statistics for the
        // freshly loaded rows.
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        // Taking the text from the check's own query keeps both sides on identical SQL.
        const QString szoveg = Jovo::Keszlet_Fedezet_Lekerdezes()->SQL()->Text();
        bool fedezett = false;
        std::vector<double> ujra, friss;
        const TSettled s = Settle([&] {
            // Emptied each turn, so the percentiles describe one turn only.
            ujra.clear();
            friss.clear();
            for (int i = 0; i < hivasok; ++i) {
                QElapsedTimer t;
                t.start();
                fedezett = Jovo::Keszlet_Fedezet_Ellenorzes(1, 0);
                ujra.push_back(Ms(t));
                t.restart();
                // The timed span covers creating, binding, opening and reading; q is destroyed
                // after the time is taken.
                std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, szoveg));
                q->ParamByName(QStringLiteral("cikkkod"))->SetAsInteger(1);
                q->Open();
                double osszeg = 0;
                bool f = true;
                // Stops at the first negative running sum: sdb values 5, -8, 4 give 5, then -3,
                // and the 4 is never added. An empty result counts as covered.
                for (q->First(); !q->Eof() && f; q->Next()) {
                    osszeg += q->FieldByName(QStringLiteral("sdb"))->AsFloat();
                    f = osszeg >= 0;
                }
                friss.push_back(Ms(t));
                if (f != fedezett)
                    throw Exception(QStringLiteral("the two checks disagree"));
            }
            return std::vector<TRatio>{{"p50 per call", Percentilis(ujra, 0.5), Percentilis(friss, 0.5)},
                                       {"p95 per call", Percentilis(ujra, 0.95), Percentilis(friss, 0.95)}};
        });
        std::printf("article with 1000 open requisitions and 1000 order lines, %d calls a turn, covered: %s\n",
                    hivasok, fedezett ? "yes" : "no");
        PrintSettled(s, "reused statement", "prepared per call");
        // The plan is taken with the article number written in as a literal; replace works on a
        // copy, leaving szoveg intact.
        TervKiiras(QStringLiteral("the coverage statement"),
                   Terv(QString(szoveg).replace(QStringLiteral(":cikkkod"), QStringLiteral("1"))));
        // conn is local to this lambda, so the global pointer is dropped before conn is destroyed.
        SetGlobalPgConnection(nullptr);
    });
}
