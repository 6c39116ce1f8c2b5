// The general subcontracting task list: its statement (the next open
// dispatch of every order from a subquery per row) against one lateral join
// giving the same column, in the same run, through the same query class.
//
// Creates the database bench_alvfo from schema/business (see benchdb.h) with
// N subcontract orders (default 100 000) over 20 000 job bags of 50
// partners, each order with 3 dispatch instructions of which one is done. A
// turn opens the list as its window does ("Mind", deleted orders too) and
// reads every field of every row through the query class, then the lateral
// join, then the window's START with its calculated fields (shown, not
// settled); it checks that all give the same next dispatches, and prints
// the time per opening and both plans (EXPLAIN ANALYZE) once. Turns repeat until two agree within 10 %.
//
//   bench_alvfo [orders]

#include "bench/benchdb.h"
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "purchasing/subcontracting/alvfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_alvfo");
using benchdb::Ms;

const char* const Alkerdezes =
    "(select min(szallit.datum) from szallit where szallit.rendkod=alvrend.kod and not szallit.ok) as kovszallitas";
const char* const Lateralis = "kov.kovszallitas";
const char* const LateralisJoin =
    " left join lateral (select min(szallit.datum) as kovszallitas from szallit where szallit.rendkod=alvrend.kod"
    " and not szallit.ok) kov on true where 1=1";

// The dates of the next dispatches, summed as day numbers.
double Osszeg(TDataSet* q)
{
    double s = 0;
    TField* f = q->FieldByName(QStringLiteral("kovszallitas"));
    for (q->First(); !q->Eof(); q->Next())
        if (!f->IsNull())
            s += f->AsDateTime();
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_alvfo", [&] {
        const int n = benchdb::Meret(argc, argv, 100000, 1000);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
                         "insert into partner (code, company) select g, 'Partner ' || g from generate_series(1, 50) g;"
                         "insert into taska (szam, taskaszam, cim, partner, allapot) select g, 'T-' || g, 'Munka ' || g,"
                         " 1 + g % 50, 10 from generate_series(1, 20000) g;"
                         "insert into alvrend (kod, taska, partner, megnevezes, igenyelt, ar, allapot, atadasidod,"
                         " hataridod) select g, 'T-' || (1 + g % 20000), 1 + g % 50, 'Művelet ' || g, 100 + g % 900,"
                         " 10 + g % 40, case g % 5 when 0 then 90 when 1 then 30 else 10 end,"
                         " date '2026-01-01' + g % 300, date '2026-01-10' + g % 300 from generate_series(1, %1) g;"
                         "insert into szallit (taskaszam, tipus, rendkod, datum, pld, ok)"
                         " select 1 + r % 20000, 3, r, timestamp '2026-01-01' + (r % 300 + l) * interval '1 day', 10,"
                         " l = 0 from generate_series(1, %1) r, generate_series(0, 2) l;"
                         "analyze")
                         .arg(n));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 100;

        std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
        f->cbAllapot->setCurrentIndex(0);
        f->chkTorolt->setChecked(true);
        f->SetSQL();
        const QString listaSql = f->Alvrend->SQL()->Text();
        QString lateralSql = listaSql;
        lateralSql.replace(QString::fromLatin1(Alkerdezes), QString::fromLatin1(Lateralis));
        lateralSql.replace(QStringLiteral(" where 1=1"), QString::fromLatin1(LateralisJoin));
        if (lateralSql == listaSql)
            throw Exception(QStringLiteral("the list's statement has no next-dispatch subquery"));
        benchdb::TervKiiras(QStringLiteral("the list's statement:"), benchdb::Terv(listaSql));
        benchdb::TervKiiras(QStringLiteral("the lateral join:"), benchdb::Terv(lateralSql));

        std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, listaSql));
        std::unique_ptr<TTervixQuery> lateral(CreateTervixQuery(nullptr, lateralSql));
        const auto nyitas = [](TTervixQuery* q) {
            QElapsedTimer t;
            t.start();
            q->Close();
            q->Open();
            benchdb::Olvasas(q);
            return Ms(t);
        };
        auto turn = [&] {
            const double meres = nyitas(lista.get());
            const double referencia = nyitas(lateral.get());
            QElapsedTimer t;
            t.start();
            f->SetSQL();
            benchdb::Olvasas(f->Alvrend);
            const double ablak = Ms(t);
            const double a = Osszeg(lista.get()), b = Osszeg(lateral.get());
            if (a != b || lista->RecordCount() != lateral->RecordCount() || Osszeg(f->Alvrend) != a)
                throw Exception(QStringLiteral("the lists differ: %1 and %2").arg(a).arg(b));
            return std::vector<TRatio>{
                {"list statement, " + std::to_string(n) + " orders", meres, referencia},
                {"the window's START (calculated fields, kept row)", ablak, referencia, "ms", false}};
        };
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "subquery per row", "lateral join");
        f.reset();
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
