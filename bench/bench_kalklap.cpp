// The costing sheet of a calculation of many parts prepared and written to
// PDF, against a plain report of the same cost lines in the same run, and
// against a calculation of a tenth of the parts (time per part).
//
// Creates the database bench_kalklap from schema/business (see benchdb.h)
// with two calculations of sheet-fed parts (N and N / 10 parts, default
// 200), each part with five stored cost rows. A turn prints both sheets to
// PDF files (the engine's cost lines prepared, every heading, the totals
// and the paper statistics) and writes the cost lines of the large one
// through a one-band report to PDF. Turns repeat until the ratios of two
// consecutive turns agree within 10 % (settle.h). Prints the time per part
// of the large sheet against the small one's, the large sheet against the
// plain report, the pages per second and the peak memory.
//
//   bench_kalklap [parts]
#include "bench/benchkeret.h"
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "costing/editor/kalklap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct TLap {
    double Ms = 0;
    int Oldalak = 0;
};

TLap Kalklap(int Munka, const QString& Pdf)
{
    TRKalkLapForm* f = RKalkLap::GetKalkLapForm();
    f->Report->PrinterSettings.OutputFileName = Pdf;
    QElapsedTimer t;
    t.start();
    RKalkLap::KalkulaciosLapNyomtatas(Munka, true);
    return {benchdb::Ms(t), f->Report->PageCount()};
}

// The same cost lines through one detail band of five texts.
double Egyszeru(const QString& Pdf)
{
    TQuickRep r;
    TDataSet* k = GyekData->TKtg;
    r.SetDataSet(k);
    TQRBand* d = r.CreateBand(rbDetail);
    d->Height = 17;
    double x = 0;
    for (const char* m : {"NEV", "MENNYISEG", "ME", "AR", "TOTAL"}) {
        auto* l = d->Add<TQRDBText>();
        l->SetDataSet(k);
        l->DataField = QString::fromLatin1(m);
        l->SetBounds(x, 0, m[0] == 'N' ? 330 : 95, 17);
        x += m[0] == 'N' ? 335 : 100;
    }
    QElapsedTimer t;
    t.start();
    r.ExportToPDF(Pdf);
    return benchdb::Ms(t);
}

void Munka(TPgConnection& Conn, int Kod, int Tagok)
{
    Conn.ExecSQL(QStringLiteral("insert into munka (kod, ajanlat, verzio, cim, pld, meretx, merety, oldal)"
                                " values ($1, 1234, 1, 'Katalógus', 1000, 210, 297, '8')"),
                 {Kod});
    Conn.ExecSQL(QStringLiteral("insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, szin1, szin2,"
                                " papirnev, papirsuly, papirx, papiry, meretx, merety, biv, niv, vagas, nhozalek)"
                                " select $1 * 1000 + n, $1, n % 5, 1, 1, 8, 8, 4, 4, 'Offset ' || (80 + n % 5 * 10),"
                                " 80 + n % 5 * 10, 700, 1000, 210, 297, 1100, 1000, 1, 100"
                                " from generate_series(1, $2) n"),
                 {Kod, Tagok});
    Conn.ExecSQL(QStringLiteral("insert into tagktg (kod, nev, muvelet, mennyiseg, perdb, ar, total)"
                                " select t.kod, 'Művelet ' || m, m, 1000, case when m = 2 then 4 else 1 end,"
                                " 10 + m, 1000 * (10 + m) from tag t, generate_series(1, 5) m where t.munka = $1"),
                 {Kod});
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int parts = argc > 1 ? std::max(10, atoi(argv[1])) : 200;
    const int kis = parts / 10;
    return benchdb::Futtatas("bench_kalklap", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_kalklap"));
        conn.ExecSQL(QStringLiteral("insert into gep (kod, nev, techkod) values (1, 'Heidelberg', 1)"));
        Munka(conn, 1, parts);
        Munka(conn, 2, kis);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        GetGyekData();
        QTemporaryDir dir;
        const QString nagyPdf = dir.filePath(QStringLiteral("nagy.pdf")),
                      kisPdf = dir.filePath(QStringLiteral("kis.pdf")),
                      egyszeruPdf = dir.filePath(QStringLiteral("egyszeru.pdf"));
        Kalklap(1, nagyPdf);  // first use: the holder and the caches
        const qint64 hwm0 = StatusKb("VmHWM:");
        int oldalak = 0;
        const TSettled s = Settle([&] {
            const TLap kicsi = Kalklap(2, kisPdf);
            const TLap nagy = Kalklap(1, nagyPdf);
            oldalak = nagy.Oldalak;
            const double egyszeru = Egyszeru(egyszeruPdf);
            std::vector<TRatio> r(3);
            r[0].Name = "ms per part, " + std::to_string(parts) + " against " + std::to_string(kis) + " parts";
            r[0].Figure = nagy.Ms / parts;
            r[0].Reference = kicsi.Ms / kis;
            r[1].Name = "sheet against a one-band report of its cost lines";
            r[1].Figure = nagy.Ms;
            r[1].Reference = egyszeru;
            r[2].Name = "pages per second, sheet against one-band report";
            r[2].Figure = nagy.Oldalak / (nagy.Ms / 1000);
            r[2].Reference = nagy.Oldalak / (egyszeru / 1000);
            r[2].Unit = "p/s";
            r[2].Settles = false;
            return r;
        });
        const qint64 hwm = StatusKb("VmHWM:");
        std::printf("costing sheet of %d parts (%d cost lines, %d pages) and of %d parts, written to PDF\n", parts,
                    parts * 5, oldalak, kis);
        PrintSettled(s, "sheet", "reference");
        std::printf("peak memory: %lld kB after the first sheet, %lld kB after all turns (growth %lld kB)\n",
                    static_cast<long long>(hwm0), static_cast<long long>(hwm), static_cast<long long>(hwm - hwm0));
        RKalkLap::KalkLapFelszabaditas();
        delete GyekData;
        GyekData = nullptr;
        SetGlobalPgConnection(nullptr);
    });
}
