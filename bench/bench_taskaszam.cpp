// The next free job-bag number over many job bags with a long run of taken
// numbers: the program's proposal (the 20 newest, then one existence test
// per taken candidate) against one query over the index that finds the
// first free number at once.
//
// Creates the database bench_taskaszam from schema/business (see
// benchdb.h) and seeds it with job bags (default 200 000) numbered 1, 2, …;
// the 20 newest carry the core of the number 5 000 below the highest, so
// the proposal walks a run of 5 000 taken numbers. Prints the plans of the
// existence test and of the one query, the time of a proposal, of one
// existence test and of the one query, and their ratio; turns repeat until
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

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

using benchdb::Ms;

constexpr int Futas = 5000;

// The first free number from Tol on: Tol itself, or one above a taken
// number, whichever is the lowest that no job bag has.
const char* const EgyLekerdezes =
    "select min(c) as szam from (select $1::bigint as c union all"
    " select t.taskaszam::bigint + 1 from taska t"
    " where t.taskaszam ~ '^[0-9]{1,18}$' and t.taskaszam::bigint >= $1) k"
    " where not exists (select 1 from taska x where upper(x.taskaszam) = k.c::text)";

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
        TervKiiras(QStringLiteral("one query for the first free number"),
                   terv(QString::fromLatin1(EgyLekerdezes).replace(QStringLiteral("$1"), QStringLiteral(":p1")),
                        {mag + 1}));

        std::unique_ptr<TTervixQuery> egy(CreateTervixQuery(
            nullptr, QString::fromLatin1(EgyLekerdezes).replace(QStringLiteral("$1"), QStringLiteral(":tol"))));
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
            const double egyben = Ms(t);
            if (egy->FieldByName(QStringLiteral("szam"))->AsString() != vart)
                throw Exception(QStringLiteral("one query gave ") + egy->FieldByName(QStringLiteral("szam"))->AsString());
            return std::vector<TRatio>{{"proposal over the run", javaslat, egyben}};
        });
        std::printf("%d job bags, a run of %d taken numbers after the 20 newest; proposal %s\n", taskak, Futas,
                    vart.toUtf8().constData());
        std::printf("one existence test: %.3f ms\n", letezes);
        PrintSettled(s, "proposal, a test per candidate", "one query over the index");
        std::printf("the proposal takes %.2f times the one query\n", s.Ratio(0));
        SetGlobalPgConnection(nullptr);
    });
}
