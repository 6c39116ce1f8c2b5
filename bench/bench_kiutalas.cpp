// The automatic allocation of one order of 500 lines, line by line through
// the allocation's booking (packages, line and stock row locked, free
// quantities checked, log rows inserted, totals changed relatively), against
// the same allocation of each line as bare statements in the same program:
// in one transaction a line, the free packages read in FIFO order, the
// packages, line and stock row locked by one statement, the log rows
// inserted by one, the stock row and the line changed relatively.
//
// Creates the database bench_kiutalas from schema/business (see benchdb.h):
// one item with 600 packages of 3 pieces in batch-level stock, one order of
// 500 lines of 2 pieces (every second line spans two packages). A turn
// allocates every line automatically, counting the statements sent, keeps
// the rows it made, takes them back, allocates every line by the bare
// statements, checks that they made the same rows, and takes them back
// again. Turns repeat until two agree within 10 %.
//
//   bench_kiutalas [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "dispatch/cikkkiutalasform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_kiutalas");

using benchdb::Ms;

void Visszavetel(TPgConnection& c)
{
    c.ExecSQL(QStringLiteral("delete from karukiutalasnaplo; update karurendeltet set kiutalt = 0;"
                             " update karucikkkeszlet set kiutalt = 0"));
}

// One line's FIFO allocation as bare statements; the statements it sent.
int NyersSor(TPgConnection& c, int Sor)
{
    TPgTransaction tr(&c, TPgTransactionMode::New);
    const QStringList f = c.QueryValue(QStringLiteral("select rt.mennyiseg - coalesce(rt.leszallitott, 0) -"
                                                      " coalesce(rt.nem_kell_szallitani, 0) || ' ' ||"
                                                      " coalesce((select sum(mennyiseg) from karukiutalasnaplo where"
                                                      " rendeltet = rt.kod and aktiv = 1), 0) from karurendeltet rt where"
                                                      " rt.kod = $1"),
                                       {Sor})
                              .toString()
                              .split(u' ');
    double maradek = f[0].toDouble() - f[1].toDouble();
    std::vector<int> csomag;
    std::vector<double> menny;
    for (const QString& r :
         c.QueryValue(QStringLiteral("select string_agg(kod || ' ' || szabad, ',' order by csomagdatum, szabad,"
                                     " mennyiseg, kod) from (select cs.kod, cs.csomagdatum, cs.mennyiseg, cs.mennyiseg -"
                                     " coalesce((select sum(k.mennyiseg) from karukiutalasnaplo k where k.csomag = cs.kod"
                                     " and k.aktiv = 1), 0) szabad from karucsomag cs where cs.cikk = 1 and cs.aktiv = 1)"
                                     " t where szabad > 0"))
             .toString()
             .split(u',', Qt::SkipEmptyParts)) {
        if (maradek <= 0)
            break;
        const double szabad = r.section(u' ', 1, 1).toDouble();
        csomag.push_back(r.section(u' ', 0, 0).toInt());
        menny.push_back(std::min(szabad, maradek));
        maradek -= menny.back();
    }
    double osszes = 0;
    for (double m : menny)
        osszes += m;
    c.ExecSQL(QStringLiteral("select kod from (select kod from karucsomag where kod = any($1) order by kod for update) a"
                             " union all select kod from (select kod from karurendeltet where kod = $2 for update) b"
                             " union all select kod from (select kod from karucikkkeszlet where cikk = 1 for update) k"),
              {PgIntArray(csomag), Sor});
    c.ExecSQL(QStringLiteral("insert into karukiutalasnaplo (rendeltet, csomag, mennyiseg, bejegyzes, x_ins_user, aktiv)"
                             " select $1, u.c, u.m, 'Kiutalás', 950, 1 from unnest($2, $3) with ordinality u(c, m, i)"
                             " order by u.i"),
              {Sor, PgIntArray(csomag), PgFloatArray(menny)});
    c.ExecSQL(QStringLiteral("update karucikkkeszlet set kiutalt = tervix_r4(kiutalt + $1) where cikk = 1"), {osszes});
    c.ExecSQL(QStringLiteral("update karurendeltet set kiutalt = tervix_r4(kiutalt + $1) where kod = $2"), {osszes, Sor});
    tr.Commit();
    return 8;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_kiutalas", [&] {
        const int sorok = argc > 1 ? std::max(10, atoi(argv[1])) : 500;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into karuraktar (kod, nev, mrraktar) values (1, 'Fő', null), (9, 'Automata', 1);"
            "insert into karurakhely (kod, nev, raktar) values (1, 'A', 1), (9, 'M', 9);"
            "insert into karucikk (kod, cikkszam, nev) values (1, 'K-1', 'Egy');"
            "insert into karucsomag (cikk, raktar, rakhely, mennyiseg, csomagdatum)"
            " select 1, 1, 1, 3, timestamp '2024-01-01' + g * interval '1 minute' from generate_series(1, %1) g;"
            "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) select 1, sum(mennyiseg), 0 from karucsomag;"
            "insert into karurendelfej (kod, partner, statusz) values (1, 1, 10);"
            "insert into karurendeltet (rendelfej, cikk, mennyiseg, statusz)"
            " select 1, 1, 2, 10 from generate_series(1, %2)")
                         .arg(sorok * 6 / 5)
                         .arg(sorok));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 375;   // batch-level stock: partial allocation
        TervixCommonTools::AktUserKod = 950;
        keszarudatamodule::KeszaruData_Peldany();
        QVector<int> kodok;
        for (auto q = std::unique_ptr<TTervixQuery>(
                 CreateTervixQuery(nullptr, QStringLiteral("select kod from karurendeltet order by kod")));
             kodok.isEmpty();) {
            q->Open();
            for (; !q->Eof(); q->Next())
                kodok << q->Fields()[0]->AsInteger();
        }
        int utasitasok = 0, nyersUtasitasok = 0;
        auto turn = [&] {
            std::vector<TRatio> r;
            Visszavetel(conn);
            int n = 0;
            SetStatementHook(&conn, [&](const QString&) { ++n; });
            QElapsedTimer t;
            t.start();
            for (int k : kodok)
                if (!CikkKiutalasForm::AutomatikusKiutalas(k, true, false))
                    throw Exception(QStringLiteral("line %1 was not allocated").arg(k));
            const double motor = Ms(t);
            SetStatementHook(&conn, nullptr);
            utasitasok = n;
            const QString sorokMotor = conn.QueryValue(QStringLiteral(
                "select string_agg(rendeltet || ' ' || csomag || ' ' || mennyiseg, ',' order by kod) from"
                " karukiutalasnaplo")).toString();
            Visszavetel(conn);
            t.start();
            nyersUtasitasok = 0;
            for (int k : kodok)
                nyersUtasitasok += NyersSor(conn, k);
            const double nyers = Ms(t);
            if (conn.QueryValue(QStringLiteral("select string_agg(rendeltet || ' ' || csomag || ' ' || mennyiseg, ','"
                                               " order by kod) from karukiutalasnaplo")).toString() != sorokMotor)
                throw Exception(QStringLiteral("the bare allocation made other rows"));
            r.push_back({"automatic allocation, per line", motor / double(kodok.size()), nyers / double(kodok.size())});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        std::printf("lines %d, statements of the allocation %d (%.1f per line), of the bare lines %d (%.1f per line)\n",
                    int(kodok.size()), utasitasok, double(utasitasok) / std::max<qsizetype>(1, kodok.size()),
                    nyersUtasitasok, double(nyersUtasitasok) / std::max<qsizetype>(1, kodok.size()));
        PrintSettled(s, "allocation", "bare");
        Visszavetel(conn);
        keszarudatamodule::KeszaruData_Felszabaditas();
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
