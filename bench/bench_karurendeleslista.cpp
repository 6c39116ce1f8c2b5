// The finished-goods order list opening: the list's statement (the value of
// every order from a subquery per head) against one grouped join computing
// the same values, in the same run, through the same query class.
//
// Creates the database bench_karurendeleslista from schema/business (see
// benchdb.h) with N orders (default 100 000) of 5 lines each over 200
// items of 20 partners, a fifth of the orders in EUR. A turn opens the list
// with no filter and reads every field of every row, then the grouped join;
// it checks that both give the same sum of the order values, and prints the
// time per opening and both plans (EXPLAIN ANALYZE) once. Turns repeat
// until two agree within 10 %.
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

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_karurendeleslista");
using benchdb::Ms;

// The same heads and values as one join over the lines grouped by order.
const char* const CsoportosSQL =
    "select kf.*, p.company, p.engedely,"
    " s.ertek * coalesce((select d.arfolyam from dev d where upper(d.dev) = coalesce(nullif(upper(kf.deviza), 'FT'),"
    " 'HUF') limit 1), 1) as rendeles_ertek_huf"
    " from karurendelfej kf left join partner p on p.code = kf.partner"
    " left join (select t.rendelfej, sum(coalesce(t.mennyiseg, 0) * coalesce(nullif(t.egyedi_cikk_ar, 0), c.listaar)"
    " / coalesce(nullif(c.listaardb, 0), 1)) as ertek from karurendeltet t join karucikk c on c.kod = t.cikk"
    " group by t.rendelfej) s on s.rendelfej = kf.kod";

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
        benchdb::TervKiiras(QStringLiteral("the list's statement:"), benchdb::Terv(listaSql));
        benchdb::TervKiiras(QStringLiteral("the grouped join:"), benchdb::Terv(QString::fromLatin1(CsoportosSQL)));

        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, QString()));
        std::unique_ptr<TTervixQuery> csoportos(CreateTervixQuery(nullptr, QString::fromLatin1(CsoportosSQL)));
        auto turn = [&] {
            QElapsedTimer t;
            t.start();
            KaruRendeles_ListForm::Kereses(lista.get(), {});
            benchdb::Olvasas(lista.get());
            const double meres = Ms(t);
            t.start();
            csoportos->Close();
            csoportos->Open();
            benchdb::Olvasas(csoportos.get());
            const double referencia = Ms(t);
            const double a = Osszeg(lista.get()), b = Osszeg(csoportos.get());
            if (std::abs(a - b) > 1e-6 * std::max(1.0, std::abs(b)))
                throw Exception(QStringLiteral("the values differ: %1 and %2").arg(a).arg(b));
            return std::vector<TRatio>{{"list opening, " + std::to_string(n) + " orders of 5 lines", meres, referencia}};
        };
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "per-head value", "grouped join");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
