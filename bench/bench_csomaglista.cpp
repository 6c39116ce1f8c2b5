// The finished-goods package list searched by the end of the package
// number: the list's own query (the reversed shown number's prefix over
// ix_karucsomag_szam_forditva, its parameters bound, every row read through
// the data set) against the same statement sent bare through libpq, with
// and without the parent's number, in the same run. The former filter (the
// suffix as "like '%' || text" on the shown number, which no index serves)
// is timed bare beside them as a shown line; the plans are printed.
//
// Creates the database bench_csomaglista from schema/business (see
// benchdb.h) with N packages (default 1 000 000) on 1 000 items, one in
// three without an own number, one in five split from a parent. Turns
// repeat until two agree within 10 %.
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
        conn.ExecSQL(QStringLiteral("update karucsomag set szulocsomag = kod - 1 where kod % 5 = 0; analyze"));
        std::printf("bench_csomaglista: %d packages on 1000 items\n", darab);

        // A suffix that about ten packages end with.
        const QString szam = QStringLiteral("77123");
        benchdb::TBare bare(QStringLiteral("bench_csomaglista"));
        struct TEset {
            const char* Nev;
            bool SzuloIs;
            QByteArray Sql;
            std::vector<QByteArray> Ertekek;
            int Sorok = 0;
        };
        std::vector<TEset> esetek = {{"number suffix", false, {}, {}}, {"number suffix or the parent's", true, {}, {}}};
        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, QString()));
        for (TEset& e : esetek) {
            karucsomag_listaform::TSzuro szuro;
            szuro.Aktiv = -1;
            szuro.SzuloIs = e.SzuloIs;
            szuro.Csomagszam = szam;
            karucsomag_listaform::Kereses(lista.get(), szuro);
            e.Sorok = lista->RecordCount();
            e.Sql = benchdb::Csupasz(lista->SQL()->Text(), {QStringLiteral("csomagszam")}).toUtf8();
            e.Ertekek = {lista->ParamByName(QStringLiteral("csomagszam"))->AsString().toUtf8()};
            benchdb::TervKiiras(QStringLiteral("%1, the list's query:").arg(QLatin1String(e.Nev)),
                                bare.Terv(e.Sql, e.Ertekek));
        }
        // The former filter, bare: the suffix test on the shown number.
        const QByteArray regiSql =
            "select cs.kod from karucsomag cs where " + QByteArray(CSzam) + " like upper($1) escape '\\'";
        const std::vector<QByteArray> regiErtek = {"%" + szam.toUtf8()};
        benchdb::TervKiiras(QStringLiteral("the former suffix filter:"), bare.Terv(regiSql, regiErtek));

        bool egyezik = true;
        // One search is a few milliseconds a side: each turn keeps the best
        // of five rounds of each, the sides taking turns.
        auto kor = [&] {
            std::vector<TRatio> r;
            for (TEset& e : esetek) {
                karucsomag_listaform::TSzuro szuro;
                szuro.Aktiv = -1;
                szuro.SzuloIs = e.SzuloIs;
                szuro.Csomagszam = szam;
                QElapsedTimer t;
                t.start();
                karucsomag_listaform::Kereses(lista.get(), szuro);
                benchdb::Olvasas(lista.get());
                const double meres = Ms(t);
                long hossz = 0;
                int sorok = 0;
                const double nyers = bare.Ido(e.Sql, e.Ertekek, hossz, &sorok);
                egyezik = egyezik && sorok == e.Sorok && lista->RecordCount() == e.Sorok;
                r.push_back({e.Nev, meres, nyers});
            }
            long hossz = 0;
            int regiSorok = 0;
            const double regi = bare.Ido(regiSql, regiErtek, hossz, &regiSorok);
            egyezik = egyezik && regiSorok == esetek[0].Sorok;
            r.push_back({"former suffix filter, bare / the list's bare", regi, r[0].Reference, "ms", false});
            return r;
        };
        const TSettled s = Settle([&] { return BestOf(5, kor); });
        PrintSettled(s, "list query", "bare");
        std::printf("rows found: %d, with parents %d; statements per search: 1 (both sides)%s\n", esetek[0].Sorok,
                    esetek[1].Sorok, egyezik ? "" : "; THE ROWS DIFFER");
        const int sorok = egyezik ? esetek[0].Sorok : 0;
        lista.reset();
        SetGlobalPgConnection(nullptr);
        return sorok > 0 ? 0 : 1;
    });
}
