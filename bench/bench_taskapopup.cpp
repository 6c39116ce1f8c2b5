// The counter query of the shared job-bag popup menu against the same
// statement run bare.
//
// Creates the database bench_taskapopup from schema/business (see
// benchdb.h) and seeds it with job bags (default 100 000), three files on
// every tenth, a note on every other, a nonconformity sheet on every
// twentieth and two CRM entries (one of another data type) on every fourth.
// Prints the plan of the counter query (each count must read an index), then
// per turn 500 random job bags: the menu's query reopened on each (the
// query object the popup keeps) against PQexecParams of its text; and, shown
// beside them, the whole popup preparation of one job bag. Turns repeat
// until two agree within 10 %.
//
//   bench_taskapopup [job bags]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "platform/db/fields.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int taskak = benchdb::Meret(argc, argv, 100000);
    return benchdb::Futtatas("bench_taskapopup", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_taskapopup"));
        conn.ExecSQL(
            QStringLiteral(
                "insert into partner (code, company) values (1, 'Bench Kft.');"
                "insert into taska (szam, taskaszam, partner, cim) "
                "select g, 'T' || g, 1, 'Munka ' || g from generate_series(1, $1) g;"
                "insert into fileok (taska, leiras) select g, 'f' || k from generate_series(10, $1, 10) g, "
                "generate_series(1, 3) k;"
                "insert into taskafeljegyzes (taska, memo) select g, 'Megjegyzés' from generate_series(2, $1, 2) g;"
                "insert into isotetel (taska) select 'T' || g from generate_series(20, $1, 20) g;"
                "insert into crm (adat, adattipus, cim) select 'T' || g, t, 'Hívás' "
                "from generate_series(4, $1, 4) g, (values (2), (1)) v(t);"
                "select setval('taska_szam_seq', $1)")
                .replace(QStringLiteral("$1"), QString::number(taskak)));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 100;

        const QString sql = dmTaskaPopupmenu::TaskainfoSQLSzoveg();
        QByteArray bareSql = sql.toUtf8();
        bareSql.replace(":szam", "$1");
        const TBare bare(QStringLiteral("bench_taskapopup"));

        // The plan: every count reads an index, none a whole table.
        const QStringList terv = bare.Terv(bareSql, {"4000"});
        TervKiiras(QStringLiteral("plan of the counter query:"), terv);
        bool seqScan = false;
        int indexek = 0;
        for (const QString& sor : terv) {
            seqScan = seqScan || sor.contains(QLatin1String("Seq Scan"));
            indexek += sor.contains(QLatin1String("Index")) ? 1 : 0;
        }
        std::printf("index scans: %d, sequential scans: %s\n", indexek, seqScan ? "YES" : "none");

        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql, true, QStringLiteral("szam")));
        auto menu = std::make_unique<TTaskaPopupMenu>();
        int aktualis = 1;
        menu->GetTaskaszam = [&aktualis] { return aktualis; };
        menu->DBs = false;

        std::mt19937 rnd(20261217);
        std::vector<int> minta;
        for (int i = 0; i < 500; ++i)
            minta.push_back(1 + int(rnd() % unsigned(taskak)));
        long ellenorzes = 0;
        const TSettled s = Settle([&] {
            std::vector<double> m, b, p, pb;
            for (int szam : minta) {
                QElapsedTimer t;
                t.start();
                q->Close();
                q->ParamByName(QStringLiteral("szam"))->SetAsInteger(szam);
                q->Open();
                ellenorzes += q->FieldByName(QStringLiteral("fajlokdb"))->AsInteger();
                m.push_back(Ms(t));
                const QByteArray ertek = QByteArray::number(szam);
                const char* ertekek[] = {ertek.constData()};
                t.restart();
                PGresult* r =
                    PQexecParams(bare.Kapcsolat(), bareSql.constData(), 1, nullptr, ertekek, nullptr, nullptr, 0);
                ellenorzes -= atoi(PQgetvalue(r, 0, 2));
                PQclear(r);
                b.push_back(Ms(t));
            }
            for (int i = 0; i < 50; ++i) {
                aktualis = minta[size_t(i)];
                QElapsedTimer t;
                t.start();
                menu->dxTaskaPopupMenuPopup();
                p.push_back(Ms(t));
                const QByteArray ertek = QByteArray::number(aktualis);
                const char* ertekek[] = {ertek.constData()};
                t.restart();
                PGresult* r =
                    PQexecParams(bare.Kapcsolat(), bareSql.constData(), 1, nullptr, ertekek, nullptr, nullptr, 0);
                PQclear(r);
                pb.push_back(Ms(t));
            }
            // The tail and the whole popup are shown beside the median; the
            // shared machine's noise keeps them from settling.
            TRatio p95{"counter query p95", Percentilis(m, 0.95), Percentilis(b, 0.95)};
            p95.Settles = false;
            TRatio egesz{"whole popup p50", Percentilis(p, 0.50), Percentilis(pb, 0.50)};
            egesz.Settles = false;
            return std::vector<TRatio>{{"counter query p50", Percentilis(m, 0.50), Percentilis(b, 0.50)}, p95, egesz};
        });
        std::printf("%d job bags; %d counter queries and 50 popups a turn\n", taskak, int(minta.size()));
        PrintSettled(s, "popup query", "bare libpq");
        if (ellenorzes != 0)
            std::printf("MISMATCH: the two runs counted different files (%ld)\n", ellenorzes);
        menu.reset();
        q.reset();
        SetGlobalPgConnection(nullptr);
    });
}
