// A report of 1,000 pages from a 50,000-row in-memory data set to PDF
// (50 rows a page: page header, detail with four fields, page footer
// "n / N"), against the same report of 100 pages from 5,000 rows in the
// same program, in turns repeated until the ratios of two agree. Prints the
// times of the run (prepare) and of the PDF, pages per second, the ratio
// 1,000 : 100 pages (linear: 10) and the peak memory.
//
// Then the memory of a PDF export: the peak RSS growth of the same layout
// (rows generated, so that no data set grows with them) exported straight
// to a PDF file at 1,000 and 10,000 pages, and the ratio (flat: 1); as the
// reference, the same with every page and the whole PDF kept in memory
// (prepare, then the PDF's bytes: what the preview keeps, linear: 10).
//
//   QT_QPA_PLATFORM=offscreen bench_report
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <utility>

namespace {

struct TRun {
    int Pages = 0;
    double PrepareMs = 0, PdfMs = 0;
    qint64 PdfBytes = 0;
    qint64 PeakKb = 0;
};

void Fill(TClientDataSet& ds, int rows)
{
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 40);
    ds.FieldDefs().Add(QStringLiteral("varos"), ftWideString, 20);
    ds.FieldDefs().Add(QStringLiteral("osszeg"), ftFloat);
    ds.CreateDataSet();
    TField* kod = ds.FieldByName(QStringLiteral("kod"));
    TField* nev = ds.FieldByName(QStringLiteral("nev"));
    TField* varos = ds.FieldByName(QStringLiteral("varos"));
    TField* osszeg = ds.FieldByName(QStringLiteral("osszeg"));
    static const char* towns[] = {"Győr", "Pécs", "Szeged", "Debrecen", "Kecskemét"};
    for (int i = 1; i <= rows; ++i) {
        ds.Append();
        kod->SetAsInteger(i);
        nev->SetAsString(QStringLiteral("Ügyfél %1 Nyomdaipari Kft.").arg(i));
        varos->SetAsString(QString::fromUtf8(towns[i % 5]));
        osszeg->SetAsFloat(i * 12.5);
        ds.Post();
    }
}

// The bands of the measured layout; a field is a data set's field, or,
// without a data set, a generated row's text.
void Layout(TQuickRep& rep, TDataSet* ds, const int* row)
{
    rep.ReportTitle = QStringLiteral("Teljesítménymérés");
    rep.Page.TopMargin = rep.Page.BottomMargin = 10;
    TQRBand* header = rep.CreateBand(rbPageHeader);
    header->Height = 23;
    auto* h = header->Add<TQRLabel>();
    h->Caption = QStringLiteral("Kód    Név    Város    Összeg");
    h->Font.Bold = true;
    h->SetBounds(0, 2, 600, 18);
    TQRBand* detail = rep.CreateBand(rbDetail);
    detail->Height = 20;
    const char* fields[] = {"kod", "nev", "varos", "osszeg"};
    const double lefts[] = {0, 60, 360, 520}, widths[] = {55, 295, 155, 150};
    static const char* towns[] = {"Győr", "Pécs", "Szeged", "Debrecen", "Kecskemét"};
    for (int i = 0; i < 4; ++i) {
        TQRCustomLabel* t = nullptr;
        if (ds) {
            auto* db = detail->Add<TQRDBText>();
            db->SetDataSet(ds);
            db->DataField = QString::fromLatin1(fields[i]);
            if (i == 3)
                db->Mask = QStringLiteral("#,##0.00");
            t = db;
        } else {
            auto* l = detail->Add<TQRLabel>();
            l->OnPrint = [row, i](TQRPrintable*, QString& v) {
                const int n = *row;
                v = i == 0   ? QString::number(n)
                    : i == 1 ? QStringLiteral("Ügyfél %1 Nyomdaipari Kft.").arg(n)
                    : i == 2 ? QString::fromUtf8(towns[n % 5])
                             : FormatFloat(QStringLiteral("#,##0.00"), n * 12.5);
            };
            t = l;
        }
        t->SetBounds(lefts[i], 2, widths[i], 16);
        if (i == 3)
            t->Alignment = Qt::AlignRight;
    }
    TQRBand* footer = rep.CreateBand(rbPageFooter);
    footer->Height = 23;
    auto* pn = footer->Add<TQRSysData>();
    pn->Data = qrsPageNumberOfCount;
    pn->Alignment = Qt::AlignHCenter;
    pn->SetBounds(0, 3, footer->Width(), 16);
}

TRun Run(int rows)
{
    TClientDataSet ds;
    Fill(ds, rows);
    TQuickRep rep;
    rep.SetDataSet(&ds);
    Layout(rep, &ds, nullptr);

    TRun r;
    QElapsedTimer t;
    t.start();
    rep.Prepare();
    r.PrepareMs = double(t.nsecsElapsed()) / 1e6;
    r.Pages = rep.PageCount();
    t.restart();
    qrexport::TPdfOptions o;
    o.Title = rep.ReportTitle;
    r.PdfBytes = qrexport::PdfBytes(rep.Printer()->Pages(), o).size();
    r.PdfMs = double(t.nsecsElapsed()) / 1e6;
    r.PeakKb = StatusKb("VmHWM:");
    return r;
}

// The peak RSS growth (kB) of one PDF export of a report of `pages` pages:
// straight to a file, or keeping the pages and the PDF's bytes.
struct TMemory {
    int Pages = 0;
    qint64 GrowthKb = 0;
    double Ms = 0;
};

TMemory ExportMemory(int pages, bool streamed, const QString& file)
{
    malloc_trim(0);
    // Writing 5 to clear_refs sets the peak back to the current RSS.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return {};
    clear.close();
    const qint64 baseKb = StatusKb("VmRSS:");
    TMemory m;
    QElapsedTimer t;
    t.start();
    {
        int row = 0;
        TQuickRep rep;
        Layout(rep, nullptr, &row);
        const int rows = pages * 50;
        rep.OnNeedData = [&row, rows](QObject*, bool& more) { more = ++row <= rows; };
        if (streamed) {
            if (!rep.ExportToPDF(file))
                return {};
        } else {
            rep.Prepare();
            qrexport::TPdfOptions o;
            o.Title = rep.ReportTitle;
            const QByteArray pdf = qrexport::PdfBytes(rep.Printer()->Pages(), o);
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
                return {};
        }
        m.Pages = rep.PageCount();
    }
    m.Ms = double(t.nsecsElapsed()) / 1e6;
    m.GrowthKb = StatusKb("VmHWM:") - baseKb;
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const qint64 baseKb = StatusKb("VmHWM:");
    Run(500);   // warm-up: fonts and caches
    TRun small, large;
    const TSettled s = Settle(
        [&] {
            small = Run(5000);
            large = Run(50000);
            return std::vector<TRatio>{{"1000 pages / 100 pages, prepare + pdf (linear: 10)", large.PrepareMs + large.PdfMs,
                                        small.PrepareMs + small.PdfMs},
                                       {"1000 pages / 100 pages, prepare (linear: 10)", large.PrepareMs, small.PrepareMs, "ms", false},
                                       {"1000 pages / 100 pages, pdf (linear: 10)", large.PdfMs, small.PdfMs, "ms", false}};
        },
        8);
    auto print = [](const char* name, const TRun& r) {
        const double total = r.PrepareMs + r.PdfMs;
        printf("%-12s pages %5d  prepare %8.1f ms  pdf %8.1f ms  total %8.1f ms  %7.1f pages/s  pdf %8lld kB  peak %lld kB\n",
               name, r.Pages, r.PrepareMs, r.PdfMs, total, r.Pages / (total / 1000.0),
               static_cast<long long>(r.PdfBytes / 1024), static_cast<long long>(r.PeakKb));
    };
    printf("last turn:\n");
    print("100 pages", small);
    print("1000 pages", large);
    PrintSettled(s, "1000 pages", "100 pages");
    printf("ratio 1000:100 pages  %.2f (linear: 10, goal <= 11)\n", s.Ratio(0));
    printf("peak memory: start %lld kB, after 100 pages %lld kB, after 1000 pages %lld kB\n",
           static_cast<long long>(baseKb), static_cast<long long>(small.PeakKb), static_cast<long long>(large.PeakKb));

    // Streamed runs first: memory a kept run frees is not handed back to
    // the system at once and would hide a later run's growth.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.pdf"));
    ExportMemory(100, true, file);   // warm-up of the generated layout
    const TMemory s1 = ExportMemory(1000, true, file), s10 = ExportMemory(10000, true, file);
    const TMemory k1 = ExportMemory(1000, false, file), k10 = ExportMemory(10000, false, file);
    printf("export (peak RSS growth, time)    streamed to the file      kept in memory (reference)\n");
    for (const auto& [s, k] : {std::pair{s1, k1}, std::pair{s10, k10}})
        printf("  %5d pages                 %10lld kB %8.0f ms    %10lld kB %8.0f ms\n", s.Pages,
               static_cast<long long>(s.GrowthKb), s.Ms, static_cast<long long>(k.GrowthKb), k.Ms);
    auto perPage = [](const TMemory& a, const TMemory& b) {
        return double(b.GrowthKb - a.GrowthKb) * 1024.0 / double(b.Pages - a.Pages);
    };
    printf("growth per page from 1000 to 10000 pages  streamed %.0f bytes  kept %.0f bytes\n", perPage(s1, s10),
           perPage(k1, k10));
    auto growth = [](const TMemory& a, const TMemory& b) {
        return a.GrowthKb > 0 ? double(b.GrowthKb) / double(a.GrowthKb) : 0.0;
    };
    printf("ratio 10000:1000 pages  streamed %.2f (flat: 1)  kept %.2f (linear: 10)\n",
           growth(s1, s10), growth(k1, k10));
    printf("time streamed:kept  1000 pages %.2f  10000 pages %.2f (the page file's cost; 1: none)\n",
           k1.Ms > 0 ? s1.Ms / k1.Ms : 0.0, k10.Ms > 0 ? s10.Ms / k10.Ms : 0.0);
    const bool pagesOk = small.Pages == 100 && large.Pages == 1000 && s1.Pages == 1000 && s10.Pages == 10000
                         && k1.Pages == 1000 && k10.Pages == 10000;
    return pagesOk ? 0 : 1;
}
