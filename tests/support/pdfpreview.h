#pragma once
// A preview that keeps every run as a PDF file: its page count, page size
// (pdfinfo), the text of each page (pdftotext, blanks folded) and the
// barcodes zbarimg reads on a page rendered at 300 dpi (pdftoppm).

#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "tests/support/printlayout.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tvxtest {

inline QString FuttatKimenet(const QString& Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(Program);
    EXPECT_FALSE(exe.isEmpty()) << Program.toStdString() << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct TPdfFutas {
    QString Pdf;
    int Oldalak = 0;
    double Szel = 0, Mag = 0;   // points
    QStringList Lapok;          // the text of each page, blanks folded
};

inline TPdfFutas PdfFutas(const QString& Pdf)
{
    TPdfFutas f;
    f.Pdf = Pdf;
    const QString info = FuttatKimenet(QStringLiteral("pdfinfo"), {Pdf});
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    EXPECT_TRUE(m.hasMatch()) << info.toStdString();
    f.Szel = m.captured(1).toDouble();
    f.Mag = m.captured(2).toDouble();
    f.Oldalak = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    for (int o = 1; o <= f.Oldalak; ++o) {
        QString s = FuttatKimenet(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(o),
                                                                 QStringLiteral("-l"), QString::number(o), Pdf,
                                                                 QStringLiteral("-")});
        s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        f.Lapok << s;
    }
    return f;
}

class TPdfElonezet : public TQRPreviewInterface {
public:
    TPdfElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TPdfElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    TPdfElonezet(const TPdfElonezet&) = delete;
    TPdfElonezet& operator=(const TPdfElonezet&) = delete;
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override
    {
        if (p->PageCount() == 0) {
            Futasok.append(TPdfFutas());
            return;
        }
        const QString pdf = Dir.filePath(QStringLiteral("futas%1.pdf").arg(Futasok.size() + 1));
        EXPECT_TRUE(qrexport::ExportToPDF(p->Pages(), pdf));
        for (int o = 1; o <= p->PageCount(); ++o)
            EXPECT_EQ(PageFaults(p->GetPage(o), o).join(u'\n').toStdString(), "");
        Futasok.append(PdfFutas(pdf));
    }
    // The symbols zbarimg reads on a page, one "KIND:data" a line.
    QString Vonalkodok(const TPdfFutas& f, int Oldal)
    {
        return FuttatKimenet(QStringLiteral("zbarimg"), {QStringLiteral("-q"), Kep(f, Oldal)}).trimmed();
    }
    // The same with the way each symbol reads, one "KIND:data:UP" a line
    // (UP left to right, LEFT bottom to top, RIGHT top to bottom, DOWN).
    QString VonalkodokIrannyal(const TPdfFutas& f, int Oldal)
    {
        const QString xml =
            FuttatKimenet(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--xml"), Kep(f, Oldal)});
        QStringList r;
        static const QRegularExpression sym(QStringLiteral(
            "<symbol type='([^']*)'[^>]*orientation='([A-Z]*)'[^>]*><data><!\\[CDATA\\[(.*?)\\]\\]></data>"));
        for (auto m = sym.globalMatch(xml); m.hasNext();) {
            const auto t = m.next();
            r << t.captured(1) + QLatin1Char(':') + t.captured(3) + QLatin1Char(':') + t.captured(2);
        }
        return r.join(QLatin1Char('\n'));
    }
    QList<TPdfFutas> Futasok;
    QTemporaryDir Dir;

private:
    // The page rendered at 300 dpi.
    QString Kep(const TPdfFutas& f, int Oldal)
    {
        const QString stem = Dir.filePath(QStringLiteral("oldal%1").arg(++FKep));
        FuttatKimenet(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                       QString::number(Oldal), QStringLiteral("-l"), QString::number(Oldal),
                       QStringLiteral("-singlefile"), f.Pdf, stem});
        return stem + QStringLiteral(".png");
    }
    int FKep = 0;
};

}  // namespace tvxtest
