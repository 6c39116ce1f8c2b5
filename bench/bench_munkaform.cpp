// The calculation editor opened on a job of many parts, against the same
// rows read by one plain query in the same run.
//
// Creates the database bench_munkaform from schema/business (see benchdb.h)
// with one job of N parts (default 200) on four machines. Each round opens
// the shared editor on the job (the calculation and the part list reopened,
// the buttons set, the window shown and painted) and reads the same part
// rows, every field of every row, through one query of the same text.
// A turn keeps the best of five rounds of each side; turns repeat until
// the ratios of two agree within 10 % (settle.h). Prints the editor's time
// and round trips, the query's, and their ratio.
//
//   bench_munkaform [parts]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

struct TKor {
    double Ms = 0;
    quint64 Trips = 0;
};

TKor Szerkeszto(TPgConnection& Conn, int Munka)
{
    const quint64 rt = Conn.RoundTrips();
    QElapsedTimer t;
    t.start();
    TMunkaForm* f = Munka::GetMunkaForm();
    if (!f->Megnyitas(Munka, QStringLiteral("Kalkuláció"), mfmTaska))
        throw Exception(QStringLiteral("the job is missing"));
    f->show();
    guitools::ProcessMessages();
    const TKor k{benchdb::Ms(t), Conn.RoundTrips() - rt};
    f->hide();
    return k;
}

TKor Lekerdezes(TPgConnection& Conn, int Munka, long& Mezok)
{
    const quint64 rt = Conn.RoundTrips();
    QElapsedTimer t;
    t.start();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep"
                                " where munka=:kod order by tag.kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Munka);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        for (int i = 0; i < q->FieldCount(); ++i)
            Mezok += q->Fields()[i]->AsString().size();
    return {benchdb::Ms(t), Conn.RoundTrips() - rt};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int parts = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    return benchdb::Futtatas("bench_munkaform", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_munkaform"));
        conn.ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod) values (1, 'Heidelberg', 1), (2, 'Xerox', 20), (3, 'Mimaki', 22),"
            " (4, 'Gallus', 40);"
            "insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety) values (1, 0, 1, 'Katalógus', 1000, 210,"
            " 297);"));
        conn.ExecSQL(QStringLiteral("insert into tag (kod, munka, tipus, techkod, gep, oldal, szin1, szin2, papirnev,"
                                    " papirsuly, meretx, merety, megj)"
                                    " select n, 1, n % 5, (array[1, 20, 22, 40])[n % 4 + 1], n % 4 + 1, 8, 4, 4,"
                                    " 'Offset ' || (80 + n % 5 * 10), 80 + n % 5 * 10, 210, 297, 'Tag ' || n"
                                    " from generate_series(1, $1) n"),
                     {parts});
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TervixJogok::FelhasznaloJogai() = {7};
        GetGyekData();

        long mezok = 0;
        TKor sz, lk;
        // The first opening builds the window: not a round of the figure.
        Szerkeszto(conn, 1);
        const TSettled s = Settle([&] {
            return BestOf(5, [&] {
                sz = Szerkeszto(conn, 1);
                lk = Lekerdezes(conn, 1, mezok);
                return std::vector<TRatio>{{"calculation editor / one plain query", sz.Ms, lk.Ms}};
            });
        });
        std::printf("calculation editor on %d parts, %llu round trips; one plain query of the same rows, %llu round "
                    "trip (%ld characters read)\n",
                    parts, static_cast<unsigned long long>(sz.Trips), static_cast<unsigned long long>(lk.Trips),
                    mezok);
        PrintSettled(s, "editor", "query");
        Munka::MunkaFormFelszabaditas();
        delete GyekData;
        GyekData = nullptr;
        SetGlobalPgConnection(nullptr);
    });
}
