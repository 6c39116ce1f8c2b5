// The stock-items register's name search against the same SQL run bare
// through libpq.
//
// Creates the database bench_cikkkereses from schema/business (see
// benchdb.h) and seeds it with articles (default 50 000) whose names are a
// few material words, a grammage and a code. A turn runs 1 000 random
// five-character parts of seeded names through the register's search
// (Cikkek::CikkszamNevreszletbol: the number of the first article whose
// lower-cased name holds the text) and, term by term in between, the same
// SQL text with the same value through PQexecParams. Prints EXPLAIN of the
// search (the trigram index of the name), p50 and p95 of each against the
// bare query and their ratios; turns repeat until two agree within 10 %.
//
//   bench_cikkkereses [articles]
#include "bench/benchdb.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "stock/items/register/cikkek.h"

#include <QApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int CMinta = 1000;

// The register's search text with $1 for :nev.
const char* CSQL = "select cikkszam from cikk where lower(nev) like $1 order by cikkszam limit 1";

double Ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double Bare(PGconn* c, const QByteArray& Ertek, long& Hossz)
{
    const char* p[] = {Ertek.constData()};
    QElapsedTimer t;
    t.start();
    PGresult* r = PQexecParams(c, CSQL, 1, nullptr, p, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        throw Exception(QString::fromUtf8(PQerrorMessage(c)));
    for (int i = 0; i < PQntuples(r); ++i)
        Hossz += QString::fromUtf8(PQgetvalue(r, i, 0), PQgetlength(r, i, 0)).size();
    PQclear(r);
    return Ms(t);
}

double Percentilis(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cikkek = argc > 1 ? std::max(1000, atoi(argv[1])) : 50000;
    try {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_cikkkereses"));
        conn.ExecSQL(QStringLiteral(
                         "insert into cikk (cikkszam, nev, me, raktar)"
                         " select '1001' || lpad((g / 9999 + 1)::text, 2, '0') || lpad((g % 9999 + 1)::text, 4, '0'),"
                         " (array['Ofszet', 'Műnyomó', 'Karton', 'Famentes', 'Fényes', 'Matt', 'Öntapadó'])[g % 7 + 1]"
                         " || ' ' || (array['papír', 'lap', 'tekercs', 'ív'])[g % 4 + 1] || ' ' || (60 + g % 300)::text"
                         " || 'g ' || substr(md5(g::text), 1, 10), 'ív', g % 50"
                         " from generate_series(1, $1) g"),
                     {cikkek});
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;

        std::mt19937 rnd(20261217);
        std::vector<QString> mintak;
        {
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, QStringLiteral("select nev from cikk order by random() limit %1").arg(CMinta)));
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
                const QString n = q->Fields()[0]->AsString();
                const QString kod = n.section(QLatin1Char(' '), -1);
                mintak.push_back(kod.mid(int(rnd() % 5), 5).toUpper());
            }
        }
        PGconn* bare = PQconnectdb("dbname=bench_cikkkereses");
        if (PQstatus(bare) != CONNECTION_OK)
            throw Exception(QString::fromUtf8(PQerrorMessage(bare)));
        {
            const QByteArray minta = TervixQuery::SQLLikeMinta(mintak.front().toLower(), true, true).toUtf8();
            const char* p[] = {minta.constData()};
            PGresult* r = PQexecParams(bare, (QByteArray("explain ") + CSQL).constData(), 1, nullptr, p, nullptr,
                                       nullptr, 0);
            std::printf("EXPLAIN of the search for '%s':\n", mintak.front().toUtf8().constData());
            for (int i = 0; i < PQntuples(r); ++i)
                std::printf("  %s\n", PQgetvalue(r, i, 0));
            PQclear(r);
        }
        long hossz = 0, bareHossz = 0, talalt = 0;
        const TSettled s = Settle([&] {
            std::vector<double> l, lb;
            for (const QString& m : mintak) {
                QElapsedTimer t;
                t.start();
                const QString szam = Cikkek::CikkszamNevreszletbol(m);
                l.push_back(Ms(t));
                hossz += szam.size();
                talalt += !szam.isEmpty();
                lb.push_back(Bare(bare, TervixQuery::SQLLikeMinta(m.toLower(), true, true).toUtf8(), bareHossz));
            }
            return std::vector<TRatio>{
                {"name search p50", Percentilis(l, 0.50), Percentilis(lb, 0.50)},
                {"name search p95", Percentilis(l, 0.95), Percentilis(lb, 0.95)},
            };
        });
        std::printf("%d articles, %d name parts a turn, %ld found\n", cikkek, int(mintak.size()), talalt);
        PrintSettled(s, "register", "bare libpq");
        std::printf("characters read: %ld through the register, %ld bare\n", hossz, bareHossz);
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the register adds %+.1f %% over the bare query\n", s.Last[k].Name.c_str(),
                        (s.Ratio(k) - 1) * 100);
        PQfinish(bare);
        SetGlobalPgConnection(nullptr);
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_cikkkereses: %s\n", e.Message().toUtf8().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_cikkkereses: %s\n", e.what());
        return 1;
    }
    return 0;
}
