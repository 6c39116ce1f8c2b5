#pragma once
// What the print tests of the job-bag documents share: the program's
// preview replaced by one that checks each previewed report's pages for
// every way a text can fail to print (tests/support/printlayout.h) and keeps
// it as a PDF with its pdftotext text, and the outside tools run on the PDF.

#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "tests/support/printlayout.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace nyomtatvanyteszt {

// The standard output of a tool; fails the test when it is missing or fails.
inline QByteArray Futtat(const QString& Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(Program);
    EXPECT_FALSE(exe.isEmpty()) << Program.toStdString() << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << Program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// One previewed report: its PDF file and its text laid out by pdftotext.
struct TNyomat {
    QString Pdf;
    QString Szoveg;
    int Oldalak = 0;
};

// Registered as the program's preview while it lives.
class TPdfElonezet : public TQRPreviewInterface {
public:
    TPdfElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TPdfElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override { Nyomatok.append(Mentes(p->Pages())); }

    TNyomat Mentes(const TQRPageSource& Oldalak)
    {
        TNyomat n;
        EXPECT_EQ(tvxtest::PageLayoutFaults(Oldalak).join(u'\n').toStdString(), "");
        n.Pdf = FDir.filePath(QStringLiteral("nyomat%1.pdf").arg(Nyomatok.size() + 1));
        EXPECT_TRUE(qrexport::ExportToPDF(Oldalak, n.Pdf));
        n.Szoveg = QString::fromUtf8(Futtat(L("pdftotext"), {L("-layout"), n.Pdf, L("-")}));
        n.Oldalak = Oldalak.Count();
        return n;
    }
    // The pages of a print as PNG files at Dpi, in order.
    QStringList Kepek(const TNyomat& n, int Dpi, const QString& Elotag) const
    {
        const QString stem = FDir.filePath(Elotag);
        Futtat(L("pdftoppm"), {L("-png"), L("-r"), QString::number(Dpi), n.Pdf, stem});
        QStringList kepek;
        for (const QString& f : QDir(FDir.path()).entryList({Elotag + L("*.png")}, QDir::Files, QDir::Name))
            kepek << FDir.filePath(f);
        return kepek;
    }
    QList<TNyomat> Nyomatok;

private:
    QTemporaryDir FDir;
};

// The print time of the footer (the last date and time of each page) as a
// fixed mark, so the text can be golden.
inline QString IdoNelkul(const QString& s)
{
    static const QRegularExpression ido(QStringLiteral("\\d{4}\\.\\d{2}\\.\\d{2}\\. \\d{1,2}:\\d{2}:\\d{2}"));
    QStringList oldalak = s.split(QLatin1Char('\f'));
    for (QString& o : oldalak) {
        QRegularExpressionMatch utolso;
        for (auto it = ido.globalMatch(o); it.hasNext();)
            utolso = it.next();
        if (utolso.hasMatch())
            o.replace(utolso.capturedStart(), utolso.capturedLength(), QStringLiteral("<nyomtatva>"));
    }
    return oldalak.join(QLatin1Char('\f'));
}

// A copy of a print's first page under the test's binary folder, to look at.
inline void KepMentes(TPdfElonezet& e, const TNyomat& n, const QString& Nev)
{
    const QStringList k = e.Kepek(n, 80, Nev);
    if (!k.isEmpty()) {
        QFile::remove(Nev + L(".png"));
        QFile::copy(k.first(), Nev + L(".png"));
    }
}

}  // namespace nyomtatvanyteszt
