// A report of 1,000 pages from a 50,000-row in-memory data set to PDF
// (50 rows a page: page header, detail with four fields, page footer
// "n / N"), against the same report of 100 pages from 5,000 rows in the
// same program. Prints the times of the run (prepare) and of the PDF, pages
// per second, the ratio 1,000 : 100 pages (linear: 10) and the peak memory.
//
//   QT_QPA_PLATFORM=offscreen bench_report
#include "bench/procstatus.h"
#include "platform/db/clientdataset.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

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

TRun Run(int rows)
{
    TClientDataSet ds;
    Fill(ds, rows);
    TQuickRep rep;
    rep.SetDataSet(&ds);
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
    for (int i = 0; i < 4; ++i) {
        auto* t = detail->Add<TQRDBText>();
        t->SetDataSet(&ds);
        t->DataField = QString::fromLatin1(fields[i]);
        t->SetBounds(lefts[i], 2, widths[i], 16);
        if (i == 3) {
            t->Mask = QStringLiteral("#,##0.00");
            t->Alignment = Qt::AlignRight;
        }
    }
    TQRBand* footer = rep.CreateBand(rbPageFooter);
    footer->Height = 23;
    auto* pn = footer->Add<TQRSysData>();
    pn->Data = qrsPageNumberOfCount;
    pn->Alignment = Qt::AlignHCenter;
    pn->SetBounds(0, 3, footer->Width(), 16);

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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const qint64 baseKb = StatusKb("VmHWM:");
    Run(500);   // warm-up: fonts and caches
    const TRun small = Run(5000);
    const TRun large = Run(50000);
    auto print = [](const char* name, const TRun& r) {
        const double total = r.PrepareMs + r.PdfMs;
        printf("%-12s pages %5d  prepare %8.1f ms  pdf %8.1f ms  total %8.1f ms  %7.1f pages/s  pdf %8lld kB  peak %lld kB\n",
               name, r.Pages, r.PrepareMs, r.PdfMs, total, r.Pages / (total / 1000.0),
               static_cast<long long>(r.PdfBytes / 1024), static_cast<long long>(r.PeakKb));
    };
    print("100 pages", small);
    print("1000 pages", large);
    const double ratio = (large.PrepareMs + large.PdfMs) / (small.PrepareMs + small.PdfMs);
    printf("ratio 1000:100 pages  %.2f (linear: 10, goal <= 11)\n", ratio);
    printf("peak memory: start %lld kB, after 100 pages %lld kB, after 1000 pages %lld kB\n",
           static_cast<long long>(baseKb), static_cast<long long>(small.PeakKb), static_cast<long long>(large.PeakKb));
    return (small.Pages == 100 && large.Pages == 1000) ? 0 : 1;
}
