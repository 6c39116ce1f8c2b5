#pragma once
// What the sheet tests share: a report checked for every way a text can
// fail to print (tests/support/printlayout.h), printed to PDF and read back with
// pdftotext -layout (the print-time stamp masked), a page rendered to PNG
// with pdftoppm, and the barcodes zbarimg finds on it.

#include "platform/report/quickrep.h"
#include "tests/support/printlayout.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lapteszt {

inline QString Futtat(const char* Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(Program));
    EXPECT_FALSE(exe.isEmpty()) << Program << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF of a report in Dir.
inline QString Pdf(TQuickRep* r, const QTemporaryDir& Dir)
{
    const QString pdf = Dir.filePath(QStringLiteral("lap.pdf"));
    EXPECT_EQ(tvxtest::ReportLayoutFaults(r, pdf).join(u'\n').toStdString(), "");
    return pdf;
}

// The text of the PDF, the print-time stamp masked.
inline QByteArray PdfSzoveg(const QString& Pdf)
{
    QString t = Futtat("pdftotext", {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    t.replace(QRegularExpression(QStringLiteral("Nyomtatva: \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d:\\d\\d")),
              QStringLiteral("Nyomtatva: <idő>"));
    return t.toUtf8();
}

inline QByteArray Szoveg(TQuickRep* r)
{
    QTemporaryDir d;
    return PdfSzoveg(Pdf(r, d));
}

// Page 1 as PNG (for a look, kept under Dir) and the symbols on it, one
// "TYPE:data" line each.
inline QString Vonalkodok(const QString& Pdf, const QString& PngDir, const QString& Nev)
{
    QDir().mkpath(PngDir);
    const QString alap = PngDir + QLatin1Char('/') + Nev;
    Futtat("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                        Pdf, alap});
    EXPECT_TRUE(QFile::exists(alap + QStringLiteral(".png")));
    return Futtat("zbarimg", {QStringLiteral("-q"), alap + QStringLiteral(".png")});
}

}  // namespace lapteszt
