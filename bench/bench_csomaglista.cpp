// The finished-goods package list searched by the end of the package
// number: the list's own query (the suffix as "like '%' || text" on the
// shown number, its parameters bound, every row read through the data set)
// against the same list with the suffix tested on the reversed number
// ("reverse(number) like reverse(text) || '%'") over an index of that
// reversed expression, in the same run; both plans printed.
//
// Creates the database bench_csomaglista from schema/business (see
// benchdb.h) with N packages (default 1 000 000) on 1 000 items, one in
// three without an own number. Turns repeat until two agree within 10 %.
//
//   bench_csomaglista [packages]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "framework/tervixquery.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

using benchdb::Ms;

const char* const CSzam =
    "upper(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as varchar), 8)))";

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_csomaglista", [&] {
        const int darab = benchdb::Meret(argc, argv, 1000000);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_csomaglista"));
        SetGlobalPgConnection(&conn);
        conn.ExecSQL(QStringLiteral(
            "insert into partner (code, company) select g, 'Vevő ' || g from generate_series(1, 50) g;"
            "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
            "insert into karurakhely (kod, nev, raktar) select g, 'H-' || g, 1 from generate_series(1, 40) g;"
            "insert into karucikk (kod, partner, cikkszam, nev) select g, 1 + g % 50, 'K-' || g, 'Cikk ' || g"
            " from generate_series(1, 1000) g"));
        conn.ExecSQL(QStringLiteral("insert into karucsomag (cikk, csomagszam, raktar, rakhely, mennyiseg, aktiv)"
                                    " select 1 + g % 1000, case when g % 3 = 0 then null else 'P' || (g::bigint * 7919 %% %1)"
                                    " end, 1, 1 + g % 40, 1 + g % 50, case when g %% 10 = 0 then 0 else 1 end"
                                    " from generate_series(1, %1) g")
                         .arg(darab)
                         .replace(QStringLiteral("%%"), QStringLiteral("%")));
        conn.ExecSQL(QStringLiteral("create index ix_bench_csomagszam_forditva on karucsomag (reverse(") +
                     QString::fromLatin1(CSzam).replace(QStringLiteral("cs."), QString()) +
                     QStringLiteral(") text_pattern_ops); analyze"));
        std::printf("bench_csomaglista: %d packages on 1000 items\n", darab);

        // A suffix that about ten packages end with.
        karucsomag_listaform::TSzuro szuro;
        szuro.Aktiv = -1;
        szuro.SzuloIs = false;
        szuro.Csomagszam = QStringLiteral("77123");
        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, QString()));
        karucsomag_listaform::Kereses(lista.get(), szuro);
        const QString sql = lista->SQL()->Text();
        const QString fordSql = QString(sql).replace(
            QString::fromLatin1(CSzam) + QStringLiteral(" like upper(:csomagszam) escape '\\'"),
            QStringLiteral("reverse(") + QString::fromLatin1(CSzam) +
                QStringLiteral(") like reverse(upper(:csomagszam)) || '%'"));
        if (fordSql == sql)
            throw Exception(QStringLiteral("the suffix condition was not found in the list's query"));
        const int sorok = lista->RecordCount();

        const auto terv = [&](const QString& s, const QString& minta, const char* cim) {
            std::unique_ptr<TTervixQuery> e(CreateTervixQuery(nullptr, QStringLiteral("explain (analyze, costs off) ") + s));
            e->ParamByName(QStringLiteral("csomagszam"))->SetAsString(minta);
            benchdb::TervKiiras(QString::fromLatin1(cim), benchdb::Terv(e.get()));
        };
        terv(sql, QStringLiteral("%77123"), "list query (suffix like):");
        terv(fordSql, QStringLiteral("77123"), "reversed-number index:");

        int fordSorok = 0;
        auto turn = [&] {
            QElapsedTimer t;
            t.start();
            karucsomag_listaform::Kereses(lista.get(), szuro);
            benchdb::Olvasas(lista.get());
            const double meres = Ms(t);

            t.restart();
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, fordSql));
            q->ParamByName(QStringLiteral("csomagszam"))->SetAsString(QStringLiteral("77123"));
            q->Open();
            benchdb::Olvasas(q.get());
            fordSorok = q->RecordCount();
            const double ford = Ms(t);
            return std::vector<TRatio>{{"suffix filter (like) / reversed-number index", meres, ford}};
        };
        const TSettled s = Settle(turn);
        PrintSettled(s, "list query", "reversed index");
        std::printf("rows found: %d (reversed: %d)\n", sorok, fordSorok);
        lista.reset();
        SetGlobalPgConnection(nullptr);
        return sorok == fordSorok && sorok > 0 ? 0 : 1;
    });
}
