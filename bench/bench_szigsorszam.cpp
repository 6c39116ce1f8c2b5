// The overlap test of a strict serial range in a group with many job bags:
// the range-overlap query over the GiST index the confirmation runs, sent
// through the data layer, against the same statement sent bare through
// libpq; beside it the dialog's way (the group's job bags read in start
// order and walked on the client, each range compared with the one being
// confirmed) and a btree range query, each against the overlap query.
//
// Creates the database bench_szigsorszam from schema/business (see
// benchdb.h) and seeds one group with job bags (default 100 000), each
// holding 10 serials beyond 2^32 with a gap of 5; the range tested lies
// above them all (no collision: every row must be looked at by the scan).
// Prints the plans of both queries, the time of each way and their ratios,
// one statement a check on every side; turns repeat until two agree within
// 10 %.
//
//   bench_szigsorszam [job bags]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "finishedgoods/szigsorszam.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

using benchdb::Ms;

constexpr qint64 Alap = qint64(1) << 32;

const char* const BtreeLekerdezes =
    "select exists (select 1 from taska where szigsorszcikk = $1 and szam <> $2 and szigsorsz and"
    " sorszamtol <= $4 and sorszamig >= $3)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int taskak = benchdb::Meret(argc, argv, 100000);
    return benchdb::Futtatas("bench_szigsorszam", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_szigsorszam"));
        conn.ExecSQL(QStringLiteral("insert into partner (code, company) values (1, 'Partner');"
                                    "insert into szigsorszcikk (kod, nev, sorszamtol, sorszamig, aktiv) values"
                                    " (1, 'Csoport', %1, %2, true);"
                                    "insert into taska (szam, taskaszam, partner, szigsorsz, szigsorszcikk, sorszamtol,"
                                    " sorszamig) select g, g::text, 1, true, 1, %1 + g * 15, %1 + g * 15 + 9"
                                    " from generate_series(1, %3) g")
                         .arg(Alap)
                         .arg(Alap * 2)
                         .arg(taskak));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        const qint64 tol = Alap + qint64(taskak + 1) * 15, ig = tol + 99;
        const QVariantList p{1, 0, tol, ig};

        const auto terv = [&](const char* Sql) {
            QString s = QStringLiteral("explain ") + QString::fromLatin1(Sql);
            for (int i = 4; i >= 1; --i)
                s.replace(QStringLiteral("$%1").arg(i), QStringLiteral(":p%1").arg(i));
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s));
            for (int i = 0; i < p.size(); ++i)
                q->ParamByName(QStringLiteral("p%1").arg(i + 1))->SetValue(p[i]);
            return Terv(q.get());
        };
        TervKiiras(QStringLiteral("btree range query"), terv(BtreeLekerdezes));
        TervKiiras(QStringLiteral("range-overlap query (GiST)"), terv(SzigSorsz::SzigoruUtkozesSql));

        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(
            nullptr, QStringLiteral("select partner.company as partnernev, taska.szam, taska.taskaszam, taska.cim,"
                                    " taska.sorszamjel, taska.sorszamtol, taska.sorszamig, taska.szigsorsz from taska"
                                    " inner join partner on partner.code=taska.partner where taska.szigsorszcikk =:kod"
                                    " order by sorszamtol")));
        const TBare bare(QStringLiteral("bench_szigsorszam"));
        std::vector<QByteArray> nyersErtekek;
        for (const QVariant& v : p)
            nyersErtekek.push_back(v.toString().toUtf8());
        const TSettled s = Settle([&] {
            QElapsedTimer t;
            t.start();
            lista->Close();
            lista->ParamByName(QStringLiteral("kod"))->SetAsInteger(1);
            lista->Open();
            bool utkozik = false;
            TField* fa = lista->FieldByName(QStringLiteral("sorszamtol"));
            TField* fb = lista->FieldByName(QStringLiteral("sorszamig"));
            TField* fsz = lista->FieldByName(QStringLiteral("szigsorsz"));
            for (lista->First(); !lista->Eof() && !utkozik; lista->Next()) {
                if (!fsz->AsBoolean())
                    continue;
                const qint64 a = fa->AsLargeInt(), b = fb->AsLargeInt();
                utkozik = (a <= tol && tol <= b) || (a <= ig && ig <= b) || (tol < a && b < ig);
            }
            const double scan = Ms(t);
            t.restart();
            const bool btree = conn.QueryValue(QString::fromLatin1(BtreeLekerdezes), p).toBool();
            const double bt = Ms(t);
            t.restart();
            const bool gist = conn.QueryValue(QString::fromLatin1(SzigSorsz::SzigoruUtkozesSql), p).toBool();
            const double gi = Ms(t);
            t.restart();
            const QByteArray nyers = bare.Ertek(SzigSorsz::SzigoruUtkozesSql, nyersErtekek);
            const double ny = Ms(t);
            if (utkozik || btree || gist || nyers != "f")
                throw Exception(QStringLiteral("a collision where there is none"));
            return std::vector<TRatio>{{"range-overlap query, data layer / bare", gi, ny},
                                       {"client-side scan / overlap query", scan, gi, "ms", false},
                                       {"btree range query / overlap query", bt, gi, "ms", false}};
        });
        std::printf("%d strict job bags in one group, the range %lld-%lld above them\n", taskak,
                    static_cast<long long>(tol), static_cast<long long>(ig));
        PrintSettled(s, "figure", "reference");
        std::printf("the client-side scan takes %.1f times, the btree query %.1f times the overlap query;"
                    " statements per check: 1 on every side\n",
                    s.Ratio(1), s.Ratio(2));
        SetGlobalPgConnection(nullptr);
    });
}
