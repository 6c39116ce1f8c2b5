// Label-printer scripts on the script road: 1 000 labels (default) sent as
// one raw job each to a real IPP printer on loopback (CUPS's ippeveprinter,
// started here), against the same bytes sent as one job; jobs per second.
//
//   bench_cimkeprn [labels]
#include "bench/benchkeret.h"
#include "bench/settle.h"

#include "dispatch/cimkeprn.h"
#include "platform/report/cupsprint.h"
#include "tests/support/ippprinter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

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
        const TSettled s = Settle(
            [&] {
                QElapsedTimer t;
                t.start();
                QString egyben;
                for (int n = 1; n <= db; ++n) {
                    const QString kesz = CimkePrn::PRNMezokCsereje(
                        script,
                        {{QStringLiteral("<mezo16>"), QStringLiteral("2026/500")},
                         {QStringLiteral("<mezo11>"), QString::number(n)},
                         {QStringLiteral("<mezo12>"), QString::number(db)}},
                        false);
                    egyben += kesz + QLatin1Char('\n');
                    try {
                        CimkePrn::PRNNyomtatas(CimkePrn::PRNFajlIras(kesz), p.Name());
                    } catch (const Exception&) {
                        std::fprintf(stderr, "label %d; the printer said:\n%s\n", n, p.Output().toUtf8().right(1500).constData());
                        throw;
                    }
                }
                const double jobonkent = benchdb::Ms(t);
                t.restart();
                CimkePrn::PRNNyomtatas(CimkePrn::PRNFajlIras(egyben), p.Name());
                return std::vector<TRatio>{{"one job per label / one job of the same bytes", jobonkent, benchdb::Ms(t)}};
            },
            4);
        PrintSettled(s, "per label", "one job");
        std::printf("%d labels: %.1f jobs/s one job per label\n", db, s.Figure(0) > 0 ? db * 1000.0 / s.Figure(0) : 0.0);
        cupsprint::RemoveDirectPrinter(p.Name());
    });
}
