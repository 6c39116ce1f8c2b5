// The closing price of every article as of a day, over three years of stock
// vouchers: the component's way (set-based helper tables, then one
// statement per batch of 25 articles for their first lines of the day, as
// a window over the batch) against one statement
// that picks every article's line with a window function, in the same run
// and on the same tables. Both results are compared row by row.
//
// Creates the database bench_zaroar from schema/business (see benchdb.h)
// and seeds articles (default 50 000, half settlement-priced, half
// average-priced) with 100 voucher lines each over three years, in and out.
// Prints the plan of the window statement, the times and their ratio;
// turns repeat until two agree within 10 %. Then the immobile-stock report
// runs once as the security-printing installation runs it (the closing
// prices joined in): the time of the whole run, and each statement of it
// that took 50 ms or more with its time and plan (auto_explain, analysed).
//
//   bench_zaroar [articles]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/editors/editors.h"
#include "purchasing/orders/immobil.h"
#include "stock/items/variant/virelcikkarmegallapito.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

using benchdb::Ms;

// Every article's last voucher day up to the closing day, its first line of
// that day by the component's order, and the price and quantity it gives.
const char* const AblakosLekerdezes =
    "create temporary table zaroar_ablak as"
    " with nap as (select bizal.cikk, max(bizfo.datum)::date as mdatum from bizal join bizfo on bizfo.kod = bizal.kod"
    "  where bizfo.datum >= '2013-01-01' and bizfo.datum < date '%1' + 1 group by bizal.cikk),"
    " sorok as (select bizal.*, bizfo.szam, row_number() over (partition by bizal.cikk order by mm.dodez_keszletmod"
    "  asc nulls last, bizfo.szam desc, bizal.id desc) as hely from nap join bizal on bizal.cikk = nap.cikk join bizfo"
    "  on bizfo.kod = bizal.kod and bizfo.datum >= nap.mdatum and bizfo.datum < nap.mdatum + 1 join cikk on cikk.kod ="
    "  bizal.cikk left join cikkcsoport_mozgas_konyveles_m mm on mm.mozgas_kod = bizfo.mozgas and mm.cikkcsoport ="
    "  substr(cikk.cikkszam, 1, 2)::integer),"
    " valtozas as (select bizal.cikk, sum(case when mozgas.keszletmod < 0 then -bizal.mennyiseg when mozgas.keszletmod"
    "  > 0 then bizal.mennyiseg else 0 end) as s from bizal join bizfo on bizfo.kod = bizal.kod join mozgas on"
    "  mozgas.kod = bizfo.mozgas where bizfo.datum >= date '%1' + 1 and bizfo.datum < current_date + 1 group by"
    "  bizal.cikk)"
    " select cikk.kod, case cikk.dodez_ertek_tipus when 10 then coalesce(l.elszamolo_ar, e.nyito_ear) when 30 then"
    "  case when l.id is not null then l.hertek else h.ertek end end as ar, case cikk.dodez_ertek_tipus when 10 then"
    "  cikk.raktar - coalesce(v.s, 0) when 30 then case when l.id is not null then l.hmennyiseg else h.mennyiseg end"
    "  end as menny from cikk left join sorok l on l.cikk = cikk.kod and l.hely = 1 left join valtozas v on v.cikk ="
    "  cikk.kod left join dodez_elszamar_kezdo e on e.cikk_kod = cikk.kod left join dodez_kezdo_halm_arak h on"
    "  h.cikk_kod = cikk.kod and h.rendben";

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cikkek = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_zaroar", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_zaroar"));
        conn.ExecSQL(QStringLiteral(
                         "insert into mozgas (kod, keszletmod, nev, beszerzes) values (1, 1, 'Beszerzés', true),"
                         " (2, -1, 'Kiadás', false);"
                         "insert into cikkcsoport_mozgas_konyveles (mozgas_kod, cikkcsoport, dodez_mod) values"
                         " (1, 10, 2), (2, 10, 3);"
                         "insert into cikk (kod, cikkszam, nev, raktar, dodez_ertek_tipus) select g, '10' ||"
                         " lpad(g::text, 6, '0'), 'Cikk ' || g, 1000, case when g % 2 = 0 then 10 else 30 end from"
                         " generate_series(1, %1) g;"
                         "insert into dodez_elszamar_kezdo (cikk_kod, nyito_ear) select g, 5 from generate_series(1, %1) g;"
                         "insert into dodez_kezdo_halm_arak (cikk_kod, ertek, mennyiseg, rendben) select g, 4, 100, true"
                         " from generate_series(1, %1, 2) g;"
                         "insert into bizfo (kod, szam, datum, mozgas) select g, 'B' || lpad(g::text, 8, '0'),"
                         " date '2024-01-01' + (g % 1095) + interval '9 hours', 1 + g % 2 from generate_series(1,"
                         " %1 * 10) g;"
                         "insert into bizal (kod, cikk, mennyiseg, elszamolo_ar, hertek, hmennyiseg) select 1 + (g % (%1 *"
                         " 10)), 1 + (g % %1), 1 + g % 7, 3 + g % 5, 2 + g % 3, 50 + g % 11 from generate_series(1, %1"
                         " * 100) g")
                         .arg(cikkek));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        const QDate nap(2026, 6, 30);
        conn.ExecSQL(QStringLiteral("create temporary table zaroar_be as select kod from cikk"));
        // The window statement reads the mapping the component builds for itself.
        conn.ExecSQL(QStringLiteral("create temporary table cikkcsoport_mozgas_konyveles_m as select cmk.mozgas_kod,"
                                    " cmk.cikkcsoport, case when cmk.dodez_mod in (2) then 1 when cmk.dodez_mod in (3)"
                                    " then -1 else 0 end dodez_keszletmod from cikkcsoport_mozgas_konyveles cmk"));
        const QString ablak = QString::fromLatin1(AblakosLekerdezes).arg(nap.toString(Qt::ISODate));
        TervKiiras(QStringLiteral("one window statement"), Terv(ablak.mid(ablak.indexOf(QStringLiteral(" as ")) + 4)));
        QString eredmeny;
        quint64 utasitasok = 0;
        const TSettled s = Settle([&] {
            Virel_Cikk_Ar_Megallapito::Eredmeny_Tabla_Torlese(eredmeny);
            conn.ExecSQL(QStringLiteral("drop table if exists zaroar_ablak"));
            QElapsedTimer t;
            t.start();
            const quint64 eleje = conn.RoundTrips();
            Virel_Cikk_Ar_Megallapito::Napi_Zaro_Ar_Megallapitas(QStringLiteral("zaroar_be"), QStringLiteral("kod"),
                                                                 nullptr, eredmeny, nullptr, nullptr, nap);
            const double komponens = Ms(t);
            utasitasok = conn.RoundTrips() - eleje;
            t.restart();
            conn.ExecSQL(ablak);
            const double egy = Ms(t);
            const int elteres = conn.QueryValue(QStringLiteral("select count(*) from ") + eredmeny
                                                + QStringLiteral(" r join zaroar_ablak a on a.kod = r.vcam_cikk_kod where"
                                                                 " r.vcam_tetel_ar is distinct from a.ar or"
                                                                 " r.vcam_tetel_mennyiseg is distinct from a.menny"))
                                      .toInt();
            if (elteres != 0)
                throw Exception(QStringLiteral("%1 articles differ between the two ways").arg(elteres));
            return std::vector<TRatio>{{"closing prices, batches of 25 articles", komponens, egy}};
        });
        std::printf("%d articles, %d voucher lines over three years, closing day %s\n", cikkek, cikkek * 100,
                    qPrintable(nap.toString(Qt::ISODate)));
        PrintSettled(s, "the component", "one window statement");
        std::printf("the component takes %.1f times the one statement, with %llu statements a run (the window"
                    " statement: 1)\n",
                    s.Ratio(0), static_cast<unsigned long long>(utasitasok));

        // The report's own steps, the day after the closing day as its today, a year of movements.
        Virel_Cikk_Ar_Megallapito::Eredmeny_Tabla_Torlese(eredmeny);
        TervixCommonTools::Nyomda.kod = 251;
        QStringList lepesek;
        conn.OnNotice = [&lepesek](TPgConnection*, const QString&, const QString& uzenet) {
            if (uzenet.startsWith(QStringLiteral("duration:")))
                lepesek << uzenet;
        };
        conn.ExecSQL(QStringLiteral("load 'auto_explain'; set auto_explain.log_min_duration = 50;"
                                    " set auto_explain.log_analyze = on; set auto_explain.log_nested_statements = on;"
                                    " set client_min_messages = log"));
        std::unique_ptr<TImmobilForm, TFormDeleter> f(CreateForm<TImmobilForm>(nullptr));
        f->FMa = nap.addDays(1);
        f->eNapja->SetText(QStringLiteral("365"));
        f->eSzazalek->SetText(QStringLiteral("100"));
        QElapsedTimer t;
        t.start();
        f->btnStartClick();
        const double riport = Ms(t);
        conn.ExecSQL(QStringLiteral("set client_min_messages = notice"));
        conn.OnNotice = nullptr;
        const int listazott = f->Lista->RecordCount();
        f.reset();
        std::printf("\nthe immobile-stock report with the closing prices: %.0f ms, %d rows listed\n", riport,
                    listazott);
        for (const QString& l : lepesek)
            std::printf("\n%s\n", qPrintable(l));

        // The report's own statements bare: its load table, its list table,
        // the closing prices of the listed articles by the window statement,
        // the list read whole.
        TBare bare(QStringLiteral("bench_zaroar"));
        long hossz = 0;
        const QByteArray ettol = nap.addDays(1 - 365).toString(Qt::ISODate).toUtf8();
        const QByteArray zaronap = nap.addDays(-365).toString(Qt::ISODate).toUtf8();
        QElapsedTimer b;
        b.start();
        bare.Futtat("create temporary table immo_terh as select cikk, coalesce(sum(db - dbok), 0) as db from terhel"
                    " where (allapot < 4) and (db >= dbok) group by cikk",
                    {}, hossz);
        bare.Futtat("create temporary table immo_lista as select cikk.kod, cikk.nev, cikk.cikkszam, cikk.raktar,"
                    " cikk.minimum, cikk.x, cikk.y, cikk.suly, cikk.szalirany, cikk.ubear, cikk.valto, cikk.me, cikk.me2,"
                    " cikk.regicikkszam, tn.cikk, tn.db as terhel_db, sum(abs(bizal.mennyiseg)) as mozgas from cikk left"
                    " join immo_terh tn on (tn.cikk = cikk.kod) left outer join bizal on (bizal.cikk = cikk.kod) and"
                    " bizal.kod in (select kod from bizfo where bizfo.datum >= '" + ettol + "' and bizfo.mozgas in (-1,"
                    " 1, 2)) where cikk.raktar > 0 group by cikk.kod, cikk.nev, cikk.cikkszam, cikk.ubear, cikk.raktar,"
                    " cikk.minimum, tn.cikk, tn.db having (sum(abs(bizal.mennyiseg)) is null) or"
                    " (sum(abs(bizal.mennyiseg)) / cikk.raktar * 100 <= 100)",
                    {}, hossz);
        bare.Futtat("create index on immo_lista (kod)", {}, hossz);
        bare.Futtat("create temporary table cikkcsoport_mozgas_konyveles_m as"
                    " select cmk.mozgas_kod, cmk.cikkcsoport, case when cmk.dodez_mod in (2) then 1 when cmk.dodez_mod"
                    " in (3) then -1 else 0 end dodez_keszletmod from cikkcsoport_mozgas_konyveles cmk",
                    {}, hossz);
        QByteArray zaroar = QString::fromLatin1(AblakosLekerdezes).arg(QString::fromLatin1(zaronap)).toUtf8();
        zaroar.replace("select cikk.kod, case", "select cikk.kod, cikk.dodez_ertek_tipus, case");
        zaroar += " where cikk.kod in (select kod from immo_lista)";
        bare.Futtat(zaroar, {}, hossz);
        int sorok = 0;
        bare.Ido("select * from immo_lista a left join zaroar_ablak c on c.kod = a.kod order by a.cikkszam", {},
                 hossz, &sorok);
        const double nyers = Ms(b);
        if (sorok != listazott)
            throw Exception(QStringLiteral("the bare statements list %1 rows, the report %2").arg(sorok).arg(listazott));
        std::printf("\nthe report's statements bare (its two tables, the window statement for the closing prices,"
                    " the list read): %.0f ms; the report takes %.2f times them\n",
                    nyers, riport / nyers);
        SetGlobalPgConnection(nullptr);
    });
}
