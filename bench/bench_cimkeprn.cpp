// Label-printer scripts on the script road: 1 000 labels (default), one raw
// job each, to a real IPP printer on loopback (CUPS's ippeveprinter, started
// here) that takes one job at a time and answers "busy" meanwhile. The
// program's road (file written, spooled as a job of the series, file
// removed) against the same one-job-per-label submission through the bare
// print library in the same program: one open destination, each job asked
// again every millisecond while the printer is busy, the sides taking turns
// in four blocks of labels. Jobs per second and the asks per label of the
// bare side.
//
//   bench_cimkeprn [labels]
#include "bench/benchkeret.h"
#include "bench/settle.h"

#include "dispatch/labels/cimkeprn.h"
#include "platform/report/cupsprint.h"
#include "tests/support/ippprinter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cups/cups.h>

#include <cstdio>

namespace {

// The labels through libcups alone; the creates it sent.
long long Nyers(const QString& Nev, const QString& Uri, const QList<QByteArray>& Cimkek)
{
    cups_dest_t* dest = cupsGetDestWithURI(Nev.toUtf8().constData(), Uri.toUtf8().constData());
    char resource[1024];
    http_t* http = dest ? cupsConnectDest(dest, CUPS_DEST_FLAGS_DEVICE, 5000, nullptr, resource, sizeof resource,
                                          nullptr, nullptr)
                        : nullptr;
    cups_dinfo_t* info = http ? cupsCopyDestInfo(http, dest) : nullptr;
    if (!info)
        throw Exception(QStringLiteral("the bare side could not open the printer: ") +
                        QString::fromUtf8(cupsLastErrorString()));
    long long kerdes = 0;
    for (const QByteArray& adat : Cimkek) {
        int id = 0;
        for (;;) {
            ++kerdes;
            const ipp_status_t st = cupsCreateDestJob(http, dest, info, &id, "cimke", 0, nullptr);
            if (st <= IPP_STATUS_OK_CONFLICTING && id > 0)
                break;
            if (st != IPP_STATUS_ERROR_BUSY && st != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
                throw Exception(QStringLiteral("bare create: ") + QString::fromUtf8(cupsLastErrorString()));
            QThread::msleep(1);
        }
        if (cupsStartDestDocument(http, dest, info, id, "cimke", CUPS_FORMAT_RAW, 0, nullptr, 1) != HTTP_STATUS_CONTINUE
            || cupsWriteRequestData(http, adat.constData(), size_t(adat.size())) != HTTP_STATUS_CONTINUE
            || cupsFinishDestDocument(http, dest, info) > IPP_STATUS_OK_CONFLICTING)
            throw Exception(QStringLiteral("bare document: ") + QString::fromUtf8(cupsLastErrorString()));
    }
    cupsFreeDestInfo(info);
    httpClose(http);
    cupsFreeDests(1, dest);
    return kerdes;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int db = benchdb::Meret(argc, argv, 1000, 10);
    return benchdb::Futtatas("bench_cimkeprn", [&] {
        tvxtest::TIppPrinter p(QStringLiteral("Tvx-Bench"), QStringLiteral("application/vnd.cups-raw"));
        if (!p.Ready())
            throw Exception(QStringLiteral("ippeveprinter did not start: ") + p.Output());
        cupsprint::AddDirectPrinter(p.Name(), p.Uri());
        const QString script = QStringLiteral("^XA^FO10,10^FD<mezo16>^FS^FO10,60^FD<mezo11>/<mezo12>^FS^XZ");
        QStringList cimkek;
        for (int n = 1; n <= db; ++n)
            cimkek << CimkePrn::PRNMezokCsereje(script,
                                                {{QStringLiteral("<mezo16>"), QStringLiteral("2026/500")},
                                                 {QStringLiteral("<mezo11>"), QString::number(n)},
                                                 {QStringLiteral("<mezo12>"), QString::number(db)}},
                                                false);
        // The bare side sends the bytes of the program's files.
        QList<QByteArray> bajtok;
        for (const QString& c : cimkek)
            bajtok << CimkePrn::PRNFajlTartalom(c);
        long long kerdes = 0;
        // A turn sends the labels in four blocks, the sides taking turns
        // block by block, each block a series of its own: a slow spell of the
        // stand-in printer (a process of its own, not pinned) then falls on
        // both sides instead of on one side's whole run.
        const int blokkok = db >= 4 ? 4 : 1;
        const TSettled s = Settle(
            [&] {
                double program = 0, bare = 0;
                kerdes = 0;
                for (int b = 0; b < blokkok; ++b) {
                    const int tol = b * db / blokkok, ig = (b + 1) * db / blokkok;
                    QElapsedTimer t;
                    t.start();
                    {
                        cupsprint::TJobSeries sorozat(p.Name());
                        for (int n = tol; n < ig; ++n) {
                            try {
                                CimkePrn::PRNNyomtatas(CimkePrn::PRNFajlIras(cimkek[n]), p.Name());
                            } catch (const Exception&) {
                                std::fprintf(stderr, "label %d; the printer said:\n%s\n", n + 1,
                                             p.Output().toUtf8().right(1500).constData());
                                throw;
                            }
                        }
                    }
                    program += benchdb::Ms(t);
                    t.restart();
                    kerdes += Nyers(p.Name(), p.Uri(), bajtok.mid(tol, ig - tol));
                    bare += benchdb::Ms(t);
                }
                return std::vector<TRatio>{{"one job per label: program / bare library", program, bare}};
            },
            4);
        PrintSettled(s, "program", "bare");
        std::printf("%d labels: %.1f jobs/s the program, %.1f jobs/s bare; bare asks per label %.2f\n", db,
                    s.Figure(0) > 0 ? db * 1000.0 / s.Figure(0) : 0.0,
                    s.Reference(0) > 0 ? db * 1000.0 / s.Reference(0) : 0.0, double(kerdes) / db);
        cupsprint::RemoveDirectPrinter(p.Name());
    });
}
