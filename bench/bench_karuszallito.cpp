// The finished-goods delivery note of a large customer order: the note of
// 500 order lines with 4 allocated packages each through the data layer
// (head and number, lines, the stock voucher, every allocation delivered
// with its package lowered and the order line moved, in one transaction),
// against the same rows written by multi-row statements in one transaction
// in the same program; and the statements of the note against those of
// the reference.
//
// Creates the database bench_karuszallito from schema/business (see
// benchdb.h). A turn builds a fresh order by set-based statements (not
// timed), then times the note; then builds another and times the bare
// statements; each turn keeps the best of three such rounds, the note and
// the bare statements apart, and starts from vacuumed tables (a single note
// of 0.1 to 0.2 s a side is what a burst of load on the machine decides).
// Turns repeat until two agree within 10 %.
//
//   bench_karuszallito [order lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixcommontools.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QApplication>
#include <QElapsedTimer>

#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_karuszallito");

using benchdb::Ms;

// A new order of Sorok lines, each with 4 packages of 10 pieces wholly
// allocated to it; its key.
int Rendeles(TPgConnection& c, int Sorok)
{
    const int fej = c.QueryValue(QStringLiteral("insert into karurendelfej (partner, cegkod, ceg, statusz,"
                                                " megrendelesszam) select 1, 1, 'Vevő Kft.', 10, 'B-' || (count(*) +"
                                                " 1) from karurendelfej returning kod"))
                        .toInt();
    c.ExecSQL(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg, kiutalt, statusz,"
                             " egyedi_cikk_ar) select $1, 1 + g % 5, 'K-' || (1 + g % 5), 'Doboz', 40, 40, 10, 2 from"
                             " generate_series(1, $2) g"),
              {fej, Sorok});
    c.ExecSQL(QStringLiteral("with s as (select rt.kod sor, rt.cikk, p from karurendeltet rt, generate_series(1, 4) p"
                             " where rt.rendelfej = $1), cs as (insert into karucsomag (cikk, raktar, rakhely, mennyiseg,"
                             " cikkbeszarnetto, arfolyam, taskaszam) select cikk, 1, 11, 10, 1, 1, 'B/' || sor from s"
                             " returning kod, cikk, taskaszam) insert into karukiutalasnaplo (aktiv, rendeltet, csomag,"
                             " mennyiseg, bejegyzes) select 1, cast(substr(cs.taskaszam, 3) as integer), cs.kod, 10,"
                             " 'Kiutalás' from cs"),
              {fej});
    c.ExecSQL(QStringLiteral("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) select cikk, sum(mennyiseg),"
                             " sum(mennyiseg) from karucsomag where aktiv = 1 group by cikk on conflict (cikk) do update"
                             " set mennyiseg = excluded.mennyiseg, kiutalt = excluded.kiutalt"));
    return fej;
}

// The same rows as the note writes them, by multi-row statements.
void Nyers(TPgConnection& c, int Fej)
{
    TPgTransaction tr(&c, TPgTransactionMode::New);
    const int sz = c.QueryValue(QStringLiteral("insert into karuszallfej (szallitotipus, rendelfej, cegkod, partner, ceg)"
                                               " select 1, kod, cegkod, partner, ceg from karurendelfej where kod = $1"
                                               " returning kod"),
                                {Fej})
                       .toInt();
    c.ExecSQL(QStringLiteral("update karuszallfej set szallitolevelszama = 'K2026' || lpad(kod::text, 8, '0') where kod"
                             " = $1"),
              {sz});
    c.ExecSQL(QStringLiteral("insert into karuszalltet (szallfej, rendeltetkod, cikk, megnevezes, mennyiseg, csomagkod)"
                             " select $1, n.rendeltet, cs.cikk, 'Doboz', n.mennyiseg, n.csomag from karukiutalasnaplo n"
                             " join karucsomag cs on cs.kod = n.csomag join karurendeltet rt on rt.kod = n.rendeltet where"
                             " rt.rendelfej = $2 and n.aktiv = 1"),
              {sz, Fej});
    const int biz = c.QueryValue(QStringLiteral("insert into karubizfej (mozgastipus, szallfej) values (2, $1) returning"
                                                " kod"),
                                 {sz})
                        .toInt();
    c.ExecSQL(QStringLiteral("insert into karubiztet (bizfejkod, cikk, csomag, raktar, rakhely, mennyiseg) select $1,"
                             " cs.cikk, cs.kod, cs.raktar, cs.rakhely, -n.mennyiseg from karukiutalasnaplo n join"
                             " karucsomag cs on cs.kod = n.csomag join karurendeltet rt on rt.kod = n.rendeltet where"
                             " rt.rendelfej = $2 and n.aktiv = 1"),
              {biz, Fej});
    c.ExecSQL(QStringLiteral("update karucikkkeszlet k set mennyiseg = k.mennyiseg - s.m, kiutalt = k.kiutalt - s.m from"
                             " (select cs.cikk, sum(n.mennyiseg) m from karukiutalasnaplo n join karucsomag cs on cs.kod"
                             " = n.csomag join karurendeltet rt on rt.kod = n.rendeltet where rt.rendelfej = $1 and"
                             " n.aktiv = 1 group by cs.cikk) s where k.cikk = s.cikk"),
              {Fej});
    c.ExecSQL(QStringLiteral("update karucsomag cs set mennyiseg = cs.mennyiseg - n.mennyiseg, aktiv = case when"
                             " cs.mennyiseg - n.mennyiseg = 0 then 0 else 1 end from karukiutalasnaplo n join"
                             " karurendeltet rt on rt.kod = n.rendeltet where n.csomag = cs.kod and rt.rendelfej = $1"
                             " and n.aktiv = 1"),
              {Fej});
    c.ExecSQL(QStringLiteral("update karurendeltet rt set leszallitott = coalesce(rt.leszallitott, 0) + s.m, kiutalt = 0,"
                             " statusz = 30 from (select rendeltet, sum(mennyiseg) m from karukiutalasnaplo where aktiv"
                             " = 1 group by rendeltet) s where s.rendeltet = rt.kod and rt.rendelfej = $1"),
              {Fej});
    c.ExecSQL(QStringLiteral("update karukiutalasnaplo n set aktiv = 0 from karurendeltet rt where rt.kod = n.rendeltet"
                             " and rt.rendelfej = $1 and n.aktiv = 1"),
              {Fej});
    c.ExecSQL(QStringLiteral("update karurendelfej set statusz = 30 where kod = $1"), {Fej});
    tr.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_karuszallito", [&] {
        const int sorok = benchdb::Meret(argc, argv, 500, 10);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (1, 'Vevő Kft.');"
            "insert into karuraktar (kod, nev) values (1, 'Fő');"
            "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1);"
            "insert into karucikk (kod, cikkszam, nev, listaar, listaardb, arfolyam, tomeg, meegyseg)"
            " select g, 'K-' || g, 'Doboz', 100, 1, 1, 250, 'db' from generate_series(1, 5) g"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::AktUserKod = 950;
        int utasitas = 0;
        SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
        auto kor = [&] {
            std::vector<TRatio> r;
            const int a = Rendeles(conn, sorok);
            utasitas = 0;
            QElapsedTimer t;
            t.start();
            if (keszarudatamodule::KeszaruSzallitoKeszites(a, {}) <= 0)
                throw Exception(QStringLiteral("no note"));
            const double motor = Ms(t);
            const int motorUtasitas = utasitas;
            const int b = Rendeles(conn, sorok);
            utasitas = 0;
            t.start();
            Nyers(conn, b);
            r.push_back({QStringLiteral("note of %1 lines x 4 packages").arg(sorok).toStdString(), motor, Ms(t)});
            r.push_back({"statements of the note", double(motorUtasitas), double(utasitas), "", false});
            return r;
        };
        auto turn = [&] {
            conn.ExecSQL(QStringLiteral("vacuum analyze"));
            return BestOf(3, kor);
        };
        const TSettled s = Settle(turn, 6);
        PrintSettled(s, "data layer", "bare");
        SetStatementHook(&conn, nullptr);
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
