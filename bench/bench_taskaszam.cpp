// The next free job-bag number over many job bags with a long run of taken
// numbers: the program's proposal (the 20 newest, then the run of taken
// numbers with a log line each) against the run's query alone, bare, over
// the index of the upper-case number.
//
// Creates the database bench_taskaszam from schema/business (see
// benchdb.h) and seeds it with job bags (default 200 000) numbered 1, 2, …;
// the 20 newest carry the core of the number 5 000 below the highest, so
// the proposal walks a run of 5 000 taken numbers. Prints the plans of the
// existence test and of the run's query (index probes, no sequential
// scan), the time of a proposal, of one existence test and of the run's
// query, the statements of a proposal, and their ratio; turns repeat until
// two agree within 10 %.
//
//   bench_taskaszam [job bags]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/ujtaska.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

using benchdb::Ms;

constexpr int Futas = 5000;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int taskak = benchdb::Meret(argc, argv, 200000, Futas + 1000);
    return benchdb::Futtatas("bench_taskaszam", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_taskaszam"));
        const int regi = taskak - 20;
        const int mag = regi - Futas;
        conn.ExecSQL(QStringLiteral("insert into taska (szam, taskaszam) select g, g::text from generate_series(1, %1) g;"
                                    "insert into taska (szam, taskaszam) select g, 'A' || %2 || '-' || (g - %1)"
                                    " from generate_series(%1 + 1, %3) g;"
                                    "select setval('taska_szam_seq', %3)")
                         .arg(regi)
                         .arg(mag)
                         .arg(taskak));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixNaplo::NaploPufferbeIs(false, true);
        const QString vart = QString::number(regi + 1);

        const auto terv = [&](const QString& Sql, const QVariantList& p) {
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("explain ") + Sql));
            for (int i = 0; i < p.size(); ++i)
                q->ParamByName(QStringLiteral("p%1").arg(i + 1))->SetValue(p[i]);
            return Terv(q.get());
        };
        TervKiiras(QStringLiteral("existence test of one candidate"),
                   terv(QStringLiteral("select szam from taska where upper(taskaszam)=upper(:p1)"), {vart}));
        const QString futas = QString::fromUtf8(UjTaska::FoglaltSorozatSQL);
        TervKiiras(QStringLiteral("the run of taken numbers"),
                   terv(QString(futas).replace(QStringLiteral(":tol"), QStringLiteral(":p1")), {mag + 1}));

        std::unique_ptr<TTervixQuery> egy(CreateTervixQuery(nullptr, futas));
        double letezes = 0;
        const TSettled s = Settle([&] {
            QElapsedTimer t;
            t.start();
            QString szam;
            UjTaska::TaskaszamGeneralas(szam);
            const double javaslat = Ms(t);
            if (szam != vart)
                throw Exception(QStringLiteral("proposal ") + szam + QStringLiteral(", expected ") + vart);
            t.restart();
            for (int i = 0; i < 200; ++i)
                UjTaska::LetezoTaskaszam(QString::number(mag + 1 + i));
            letezes = Ms(t) / 200;
            t.restart();
            egy->Close();
            egy->ParamByName(QStringLiteral("tol"))->SetAsInteger(mag + 1);
            egy->Open();
            qint64 szabad = mag + 1;
            for (; !egy->Eof(); egy->Next())
                szabad = egy->FieldByName(QStringLiteral("n"))->AsString().toLongLong() + 1;
            const double egyben = Ms(t);
            if (QString::number(szabad) != vart)
                throw Exception(QStringLiteral("the run's query gave ") + QString::number(szabad));
            return std::vector<TRatio>{{"proposal over the run", javaslat, egyben}};
        });
        std::printf("%d job bags, a run of %d taken numbers after the 20 newest; proposal %s\n", taskak, Futas,
                    vart.toUtf8().constData());
        std::printf("one existence test: %.3f ms\n", letezes);
        int utasitas = 0;
        SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
        QString szam;
        UjTaska::TaskaszamGeneralas(szam);
        SetStatementHook(&conn, nullptr);
        std::printf("statements of a proposal: %d (the run's query alone: 1)\n", utasitas);
        PrintSettled(s, "proposal", "the run's query, bare");
        std::printf("the proposal takes %.2f times the run's query alone\n", s.Ratio(0));
        SetGlobalPgConnection(nullptr);
    });
}
