// The finished-goods order list opening: the list's statement through the
// window's query class (the lines summed once, grouped by order, joined to
// the heads) against the same statement sent bare through libpq with every
// value read, in the same run. The former statement (the value from a
// subquery per head) is timed beside them as a shown line. Every turn checks
// that all three give the same sum of the order values; the plans (EXPLAIN
// ANALYZE) are printed once: none of them may show a JIT section.
//
// Creates the database bench_karurendeleslista from schema/business (see
// benchdb.h) with N orders (default 100 000) of 5 lines each over 200
// items of 20 partners, a fifth of the orders in EUR. Turns repeat until
// two agree within 10 %.
//
//   bench_karurendeleslista [orders]

#include "bench/benchdb.h"
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "finishedgoods/karurendeles_listform.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_karurendeleslista");
using benchdb::Ms;

// The former statement: the value of every head from a subquery per head.
const char* const FejenkentiSQL =
    "select kf.*, p.company, p.engedely,"
    " (select sum(coalesce(t.mennyiseg, 0) * coalesce(nullif(t.egyedi_cikk_ar, 0), c.listaar)"
    " / coalesce(nullif(c.listaardb, 0), 1)) from karurendeltet t join karucikk c on c.kod = t.cikk"
    " where t.rendelfej = kf.kod)"
    " * coalesce((select d.arfolyam from dev d where upper(d.dev) = coalesce(nullif(upper(kf.deviza), 'FT'), 'HUF')"
    " limit 1), 1) as rendeles_ertek_huf"
    " from karurendelfej kf left join partner p on p.code = kf.partner";

double Osszeg(TDataSet* q)
{
    double s = 0;
    TField* f = q->FieldByName(QStringLiteral("rendeles_ertek_huf"));
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        s += f->AsFloat();
    q->EnableControls();
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_karurendeleslista", [&] {
        const int n = benchdb::Meret(argc, argv, 100000, 100);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
                         "insert into partner (code, company) select g, 'Partner ' || g from generate_series(1, 20) g;"
                         "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 400), ('HUF', 'Forint', 1);"
                         "insert into karucikk (kod, partner, cikkszam, nev, listaar, listaardb)"
                         " select g, 1 + g % 20, 'K-' || g, 'Cikk ' || g, 10 + g % 50, case when g % 7 = 0 then 1000"
                         " else 1 end from generate_series(1, 200) g;"
                         "insert into karurendelfej (kod, partner, ceg, megrendelesszam, kelt, statusz, deviza)"
                         " select g, 1 + g % 20, 'Cég ' || g, 'R-' || g, timestamp '2025-01-01' + g * interval '5 minutes',"
                         " case g % 4 when 0 then 5 when 1 then 10 when 2 then 20 else 30 end,"
                         " case when g % 5 = 0 then 'EUR' else null end from generate_series(1, %1) g;"
                         "insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz, egyedi_cikk_ar)"
                         " select f, 1 + (f * 5 + l) % 200, 'Cikk', 'K', 1 + (f + l) % 90, 10,"
                         " case when l % 2 = 0 then 5 + l else null end"
                         " from generate_series(1, %1) f, generate_series(1, 5) l;"
                         "analyze")
                         .arg(n));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 100;

        std::vector<std::pair<QString, QVariant>> p;
        const QString listaSql = KaruRendeles_ListForm::KeresesSQL({}, p);
        const QByteArray nyersSql = listaSql.toUtf8();
        benchdb::TBare bare(AdatbazisNev);
        benchdb::TervKiiras(QStringLiteral("the list's statement:"), benchdb::Terv(listaSql));
        benchdb::TervKiiras(QStringLiteral("the former statement (a subquery per head):"),
                            benchdb::Terv(QString::fromLatin1(FejenkentiSQL)));
        const auto nyersOsszeg = [&](const QByteArray& sql) {
            PGresult* r = PQexec(bare.Kapcsolat(), sql.constData());
            const int oszlop = PQfnumber(r, "rendeles_ertek_huf");
            double s = 0;
            for (int i = 0; i < PQntuples(r); ++i)
                s += std::atof(PQgetvalue(r, i, oszlop));
            PQclear(r);
            return s;
        };
        const double vart = nyersOsszeg(QByteArray(FejenkentiSQL));
        const auto egyezik = [&](double a, const char* mi) {
            if (std::abs(a - vart) > 1e-6 * std::max(1.0, std::abs(vart)))
                throw Exception(QStringLiteral("the values of %1 differ: %2 and %3").arg(QLatin1String(mi)).arg(a).arg(vart));
        };
        egyezik(nyersOsszeg(nyersSql), "the bare statement");

        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, QString()));
        std::unique_ptr<TTervixQuery> regi(CreateTervixQuery(nullptr, QString::fromLatin1(FejenkentiSQL)));
        auto turn = [&] {
            QElapsedTimer t;
            t.start();
            KaruRendeles_ListForm::Kereses(lista.get(), {});
            benchdb::Olvasas(lista.get());
            const double meres = Ms(t);
            long hossz = 0;
            const double referencia = bare.Ido(nyersSql, {}, hossz);
            t.start();
            regi->Close();
            regi->Open();
            benchdb::Olvasas(regi.get());
            const double elotte = Ms(t);
            egyezik(Osszeg(lista.get()), "the list");
            egyezik(Osszeg(regi.get()), "the former statement");
            return std::vector<TRatio>{
                {"list opening, " + std::to_string(n) + " orders of 5 lines", meres, referencia},
                {"former statement (subquery per head) / bare", elotte, referencia, "ms", false}};
        };
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "list", "bare");
        std::printf("statements per opening: 1 (both sides)\n");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
