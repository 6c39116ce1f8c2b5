// The base job-bag sheet prepared, rendered to PDF and stored in the print
// archive for job bags of 1, 20 and 100 parts, each with 200 cost rows,
// against an empty report of the same page count rendered in the same run.
//
// Creates the database bench_rtaskaalap from schema/business (see
// benchdb.h). A turn runs, for each job bag, Prepare, the PDF rendering and
// the archive step (PDF picture and archive row), and renders a report of
// blank pages of the sheet's page count. Turns repeat until the ratios of
// two consecutive turns agree within 10 % (settle.h). Prints the time per
// page against the empty report's, the time per part of the 100-part job
// bag against the 20-part one's, and the peak memory.
//
//   bench_rtaskaalap [folder for the three sheets' PDF files]
#include "bench/benchkeret.h"
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobsheets/rtaskaalap.h"
#include "platform/db/pgconnection.h"
#include "platform/report/quickrep.h"
#include "ui/wmfprintingtodb.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

struct TFutas {
    double Ms = 0;
    int Oldalak = 0;
};

TFutas Taskalap(TRTaskaAlapForm& f, int Szam, const QString& Pdf)
{
    QElapsedTimer t;
    t.start();
    QString hiba;
    f.Prepare(QString::number(Szam), false, hiba, true);
    f.Report()->ExportToPDF(Pdf);
    const int oldalak = f.Report()->PageCount();
    if (WMFPrintingToDB::TaskakepPDFMentes(QString::number(Szam), QStringLiteral("Táska"), 1, hiba, f.Report()) != 0)
        std::fprintf(stderr, "archive: %s\n", hiba.toUtf8().constData());
    f.UnPrepare();
    return {benchdb::Ms(t), oldalak};
}

// Blank pages: one band per page.
double Ures(int Oldalak, const QString& Pdf)
{
    TQuickRep r;
    TQRSubDetail* s = r.CreateSubDetail();
    s->PrintCount = Oldalak;
    s->Height = 20;
    s->ForceNewPage = true;
    QElapsedTimer t;
    t.start();
    r.ExportToPDF(Pdf);
    return benchdb::Ms(t);
}

void Taska(TPgConnection& Conn, int Szam, int Tagok)
{
    Conn.ExecSQL(QStringLiteral("insert into taska (szam, taskaszam, cim, partner, userkod, fsc)"
                                " values ($1, $1::text, 'Katalógus', 1, 1, true)"),
                 {Szam});
    Conn.ExecSQL(QStringLiteral("insert into munka (kod, ajanlat, taska, cim, pld, oldal, meretx, merety, verzio)"
                                " values ($1, -1, $1, 'Katalógus', 1000, 64, 210, 297, 1)"),
                 {Szam});
    Conn.ExecSQL(QStringLiteral("insert into tag (kod, munka, tipus, tipusnev, techkod, gep, oldal, maxoldal, szin1,"
                                " szin2, papirnev, papirsuly, papirx, papiry, vagottx, vagotty, meretx, merety, biv,"
                                " niv, vagas, nhozalek, khozalek, db)"
                                " select $1 * 1000 + n, $1, 1, 'Tag ' || n, 1, 1, 16, 16, 4, 4, 'Ofszet 80', 80, 700,"
                                " 1000, 500, 700, 210, 297, 1100, 1000, 2, 60, 40, 1 from generate_series(1, $2) n"),
                 {Szam, Tagok});
    // 200 cost rows of every kind spread over the parts.
    Conn.ExecSQL(QStringLiteral("insert into tagktg (kod, nev, muvelet, taskara, mennyiseg, perdb, me, taskan)"
                                " select $1 * 1000 + 1 + (m % $2), 'Művelet ' || m, (array[1, 2, 3, 7, 8])[1 + m % 5],"
                                " 'megj.', 1000 + m, m % 3, 'db', true from generate_series(1, 200) m"),
                 {Szam, Tagok});
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_rtaskaalap", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_rtaskaalap"));
        conn.ExecSQL(QStringLiteral("insert into gep (kod, nev) values (1, 'Heidelberg');"
                                    "insert into partner (code, company) values (1, 'Megrendelő Kft.');"
                                    "insert into felhasznalo (kod, nev) values (1, 'Teszt')"));
        const int meretek[] = {1, 20, 100};
        for (int n : meretek)
            Taska(conn, n, n);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TRTaskaAlapForm f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("t.pdf")), ures = dir.filePath(QStringLiteral("u.pdf"));
        Taskalap(f, 100, pdf);  // first use: caches
        // With a folder argument the three sheets are kept there for a look.
        if (argc > 1)
            for (int n : meretek)
                Taskalap(f, n, QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("taska%1.pdf").arg(n)));
        const qint64 hwm0 = StatusKb("VmHWM:");
        int oldalak[3] = {};
        const TSettled s = Settle([&] {
            std::vector<TRatio> r;
            double ms[3] = {};
            for (int i = 0; i < 3; ++i) {
                const TFutas t = Taskalap(f, meretek[i], pdf);
                ms[i] = t.Ms;
                oldalak[i] = t.Oldalak;
                const double u = Ures(t.Oldalak, ures);
                r.push_back({"ms per page, " + std::to_string(meretek[i]) + " parts, sheet against blank pages",
                             t.Ms / t.Oldalak, u / t.Oldalak});
            }
            r.push_back({"ms per part, 100 against 20 parts", ms[2] / 100, ms[1] / 20});
            return r;
        });
        const qint64 hwm = StatusKb("VmHWM:");
        std::printf(
            "base sheet prepared, rendered and archived: 1 part %d pages, 20 parts %d pages, 100 parts %d pages,"
            " 200 cost rows each\n",
            oldalak[0], oldalak[1], oldalak[2]);
        PrintSettled(s, "sheet", "reference");
        std::printf("peak memory: %lld kB after the first sheet, %lld kB after all turns (growth %lld kB)\n",
                    static_cast<long long>(hwm0), static_cast<long long>(hwm), static_cast<long long>(hwm - hwm0));
        SetGlobalPgConnection(nullptr);
    });
}
