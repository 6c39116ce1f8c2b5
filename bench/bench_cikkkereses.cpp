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
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "stock/items/register/cikkek.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int CMinta = 1000;

// The register's search text with $1 for :nev.
const QByteArray CSQL = "select cikkszam from cikk where lower(nev) like $1 order by cikkszam limit 1";

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cikkek = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_cikkkereses", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_cikkkereses"));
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
        const TBare bare(QStringLiteral("bench_cikkkereses"));
        TervKiiras(QStringLiteral("EXPLAIN of the search for '%1':").arg(mintak.front()),
                   bare.Terv(CSQL, {TervixQuery::SQLLikeMinta(mintak.front().toLower(), true, true).toUtf8()}));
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
                lb.push_back(bare.Ido(CSQL, {TervixQuery::SQLLikeMinta(m.toLower(), true, true).toUtf8()}, bareHossz));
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
        SetGlobalPgConnection(nullptr);
    });
}
