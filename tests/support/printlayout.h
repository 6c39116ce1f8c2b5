#pragma once
// Every way a printed text can fail, checked on the report engine's pages
// and, for a PDF, on the words read back:
// - what the engine noted it could not print: a text wider or taller
//   (its line height) than its box, the lines a wrapped text's box drops,
//   a word broken because it is wider than its column;
// - two texts whose inked parts overlap, or a text over a picture or a
//   barcode symbol;
// - two texts of one line that run into each other (touching, or a right-
//   aligned text less than 1 mm before a left-aligned one);
// - a text whose ink stands on a frame line;
// - a text past the paper;
// - in the PDF (pdftotext -bbox): words of a page whose boxes cross, words
//   past the paper. pdftotext joins two texts that touch into one word.
// One line per fault, naming the page and the texts.
//
//   EXPECT_EQ(tvxtest::PageLayoutFaults(*report).join(u'\n').toStdString(), "");

#include "platform/report/internal/qrfonts.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace tvxtest {

struct TPdfWord {
    int Page = 0;
    QRectF Box;   // points, origin at the page's top left
    QString Text;
};

// The words of every page of the PDF with their boxes, and each page's size.
inline QList<TPdfWord> PdfWords(const QString& Pdf, QList<QSizeF>* Pages = nullptr)
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(exe.isEmpty()) << "pdftotext is needed";
    QProcess p;
    p.start(exe, {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<TPdfWord> out;
    int n = 0;
    qsizetype pos = 0;
    for (;;) {
        const QRegularExpressionMatch pm = page.match(html, pos);
        const QRegularExpressionMatch wm = word.match(html, pos);
        if (pm.hasMatch() && (!wm.hasMatch() || pm.capturedStart() < wm.capturedStart())) {
            ++n;
            if (Pages)
                Pages->append(QSizeF(pm.captured(1).toDouble(), pm.captured(2).toDouble()));
            pos = pm.capturedEnd();
        } else if (wm.hasMatch()) {
            const double x0 = wm.captured(1).toDouble(), y0 = wm.captured(2).toDouble();
            QString t = wm.captured(5);
            t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            out.append({n, QRectF(QPointF(x0, y0), QPointF(wm.captured(3).toDouble(), wm.captured(4).toDouble())), t});
            pos = wm.capturedEnd();
        } else {
            break;
        }
    }
    return out;
}

// One line per fault: "page N: "A" overprints "B"" or "page N: "A" runs past
// the paper". Boxes that touch by less than a point across, or by less than
// a third of the lower word's height, are let pass (line spacing, side
// bearings).
inline QStringList PdfLayoutFaults(const QString& Pdf)
{
    QList<QSizeF> lapok;
    const QList<TPdfWord> w = PdfWords(Pdf, &lapok);
    QStringList faults;
    const auto nev = [](const TPdfWord& s) {
        return QStringLiteral("\"%1\" (%2, %3)").arg(s.Text).arg(s.Box.left(), 0, 'f', 0).arg(s.Box.top(), 0, 'f', 0);
    };
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QString lap = QStringLiteral("page %1: ").arg(w[i].Page);
        const QSizeF meret = w[i].Page >= 1 && w[i].Page <= lapok.size() ? lapok[w[i].Page - 1] : QSizeF();
        if (meret.isValid() && !QRectF(QPointF(-0.5, -0.5), meret + QSizeF(1, 1)).contains(w[i].Box))
            faults << lap + nev(w[i]) + QStringLiteral(" runs past the paper");
        for (qsizetype j = i + 1; j < w.size() && w[j].Page == w[i].Page; ++j) {
            const QRectF k = w[i].Box.intersected(w[j].Box);
            const double h = qMin(w[i].Box.height(), w[j].Box.height());
            if (k.width() > 1.0 && k.height() > h / 3)
                faults << lap + nev(w[i]) + QStringLiteral(" overprints ") + nev(w[j]);
        }
    }
    return faults;
}

// Where a text's ink lies: across, the text's width (blanks at either
// end take room but leave no ink) placed by the alignment; down, the line
// box placed by the alignment (`Glyphs`: from the capitals' top to the
// descenders' middle). A turned text keeps its box.
inline QRectF InkRect(const TQRPageOp& op, bool Glyphs = false)
{
    if (op.Angle != 0)
        return op.Rect;
    const QString& t = op.Text;
    qsizetype eleje = 0, vege = t.size();
    while (eleje < vege && t.at(eleje).isSpace())
        ++eleje;
    while (vege > eleje && t.at(vege - 1).isSpace())
        --vege;
    const double teljes = qrfonts::TextWidth(op.Font, t);
    double x = op.Rect.left();
    if (op.Flags & Qt::AlignRight)
        x = op.Rect.right() - teljes;
    else if (op.Flags & Qt::AlignHCenter)
        x = op.Rect.center().x() - teljes / 2;
    x += qrfonts::TextWidth(op.Font, t.left(eleje));
    const double tinta = qrfonts::TextWidth(op.Font, t.mid(eleje, vege - eleje));
    const double asc = qrfonts::Ascent(op.Font), desc = qrfonts::Descent(op.Font);
    const double h = asc + desc;
    double y = op.Rect.top();
    if (op.Flags & Qt::AlignBottom)
        y = op.Rect.bottom() - h;
    else if (op.Flags & Qt::AlignVCenter)
        y = op.Rect.center().y() - h / 2;
    if (!Glyphs)
        return QRectF(x, y, tinta, h);
    const double alap = y + asc;
    return QRectF(QPointF(x, alap - qrfonts::CapHeight(op.Font)), QPointF(x + tinta, alap + desc / 2));
}

// The strokes of the page's frame lines and outlined boxes.
inline QList<QRectF> FrameStrokes(const TQRPageImage& Page)
{
    QList<QRectF> r;
    for (const TQRPageOp& op : Page.Ops()) {
        if (!op.Pen.isValid() || op.PenStyle == Qt::NoPen || op.PenWidth <= 0)
            continue;
        const double f = op.PenWidth / 2;
        const auto vonal = [&](QPointF a, QPointF b) {
            r << QRectF(a, b).normalized().adjusted(-f, -f, f, f);
        };
        if (op.Kind == TQRPageOp::opLine) {
            vonal(op.Rect.topLeft(), op.Rect.bottomRight());
        } else if (op.Kind == TQRPageOp::opRect) {
            vonal(op.Rect.topLeft(), op.Rect.topRight());
            vonal(op.Rect.bottomLeft(), op.Rect.bottomRight());
            vonal(op.Rect.topLeft(), op.Rect.bottomLeft());
            vonal(op.Rect.topRight(), op.Rect.bottomRight());
        }
    }
    return r;
}

// One line per fault of one page of the engine.
inline QStringList PageFaults(const TQRPageImage& Page, int OldalSzam = 1)
{
    QStringList faults;
    const QString lap = QStringLiteral("page %1: ").arg(OldalSzam);
    const auto hely = [](const QRectF& r) {
        return QStringLiteral("(%1, %2)").arg(r.left(), 0, 'f', 0).arg(r.top(), 0, 'f', 0);
    };
    const auto nev = [&](const TQRPageOp& op) { return QStringLiteral("\"%1\" ").arg(op.Text) + hely(op.Rect); };
    for (const TQRTextLoss& l : Page.Losses()) {
        const QString t = lap + QStringLiteral("\"%1\" ").arg(l.Text) + hely(l.Rect);
        switch (l.Kind) {
        case TQRTextLoss::tlWidth:
            faults << t + QStringLiteral(" is wider than its box (%1 > %2)").arg(l.Needed, 0, 'f', 1).arg(l.Given, 0, 'f', 1);
            break;
        case TQRTextLoss::tlHeight:
            faults << t + QStringLiteral(" is taller than its box (line %1 > %2)").arg(l.Needed, 0, 'f', 1).arg(l.Given, 0, 'f', 1);
            break;
        case TQRTextLoss::tlLines:
            faults << t + QStringLiteral(" loses %1 wrapped line(s) (needs %2 of %3)").arg(l.Lines).arg(l.Needed, 0, 'f', 1).arg(l.Given, 0, 'f', 1);
            break;
        case TQRTextLoss::tlWord:
            faults << t + QStringLiteral(" breaks the word \"%1\" (%2 > %3)").arg(l.Word).arg(l.Needed, 0, 'f', 1).arg(l.Given, 0, 'f', 1);
            break;
        }
    }
    std::vector<const TQRPageOp*> szovegek;
    QList<TQRPageImage::TSymbol> kepek;   // pictures and symbols
    for (const TQRPageOp& op : Page.Ops()) {
        if (op.Kind == TQRPageOp::opText && !op.Text.trimmed().isEmpty())
            szovegek.push_back(&op);
        else if (op.Kind == TQRPageOp::opImage)
            kepek << TQRPageImage::TSymbol{op.Rect, {}};
    }
    for (const TQRPageImage::TSymbol& jel : Page.Symbols())
        kepek << jel;
    std::vector<QRectF> tinta, betuk;
    for (const TQRPageOp* op : szovegek) {
        tinta.push_back(InkRect(*op));
        betuk.push_back(InkRect(*op, true));
    }
    const QRectF papir(QPointF(-1, -1), Page.PaperSize() + QSizeF(2, 2));
    const QList<QRectF> vonalak = FrameStrokes(Page);
    for (size_t i = 0; i < szovegek.size(); ++i) {
        const TQRPageOp& a = *szovegek[i];
        const QRectF& ta = tinta[i];
        if (!Page.PaperSize().isEmpty() && !papir.contains(ta))
            faults << lap + nev(a) + QStringLiteral(" runs past the paper");
        for (size_t j = i + 1; j < szovegek.size(); ++j) {
            const TQRPageOp& b = *szovegek[j];
            const QRectF& tb = tinta[j];
            const double h = qMin(ta.height(), tb.height());
            const QRectF k = ta.intersected(tb);
            if (k.width() > 0.75 && k.height() > h / 3) {
                faults << lap + nev(a) + QStringLiteral(" overprints ") + nev(b);
                continue;
            }
            // one line: the gap between the left one's end and the right one's start
            const double kozos = qMin(ta.bottom(), tb.bottom()) - qMax(ta.top(), tb.top());
            if (a.Angle != 0 || b.Angle != 0 || kozos <= h / 2)
                continue;
            const bool aBal = ta.left() <= tb.left();
            const TQRPageOp& bal = aBal ? a : b;
            const TQRPageOp& jobb = aBal ? b : a;
            const double hezag = (aBal ? tb.left() - ta.right() : ta.left() - tb.right());
            const bool szembe = (bal.Flags & Qt::AlignRight) && !(jobb.Flags & (Qt::AlignRight | Qt::AlignHCenter));
            if (hezag > -0.75 && hezag < (szembe ? MMToQRPixels(1) : 0.5))
                faults << lap + nev(bal) + QStringLiteral(" runs into ") + nev(jobb)
                              + QStringLiteral(" (gap %1)").arg(hezag, 0, 'f', 1);
        }
        for (const TQRPageImage::TSymbol& kep : kepek) {
            const QRectF k = ta.intersected(kep.Box);
            if (k.width() > 0.75 && k.height() > 0.75 && !kep.Texts.contains(a.Text))
                faults << lap + nev(a) + QStringLiteral(" overprints the picture or symbol ") + hely(kep.Box);
        }
        if (a.Angle != 0)
            continue;
        for (const QRectF& v : vonalak) {
            const QRectF k = betuk[i].intersected(v);
            if (k.width() > 0.1 && k.height() > 0.1) {
                faults << lap + nev(a) + QStringLiteral(" stands on a frame line ") + hely(v);
                break;
            }
        }
    }
    return faults;
}

// The same over every page.
inline QStringList PageLayoutFaults(const TQRPageSource& Pages)
{
    QStringList faults;
    for (int p = 0; p < Pages.Count(); ++p)
        faults << PageFaults(Pages.Page(p), p + 1);
    return faults;
}

// Every page of the report's run, prepared again unless its pages are at
// hand (a run that went straight to a file keeps none); a report of no
// page fails, as there is nothing to check.
inline QStringList PageLayoutFaults(TQuickRep& Report)
{
    if (Report.State() != qrPrepared || Report.QRPrinter()->Pages().Count() == 0)
        Report.Prepare();
    EXPECT_GT(Report.QRPrinter()->Pages().Count(), 0) << "no page to check";
    return PageLayoutFaults(Report.QRPrinter()->Pages());
}

// The pages of a PDF kept as pictures beside the test program, where the
// tests keep their outputs: screenshots/<Name>-<page>.png.
inline void SavePrintPictures(const QString& Pdf, const QString& Name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    for (const QFileInfo& regi : QDir(dir).entryInfoList({Name + QStringLiteral("-*.png")}))
        QFile::remove(regi.filePath());
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), Pdf, dir + QLatin1Char('/') + Name});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << "pdftoppm " << Pdf.toStdString();
}

// Prepares the report, checks its pages, exports them to Pdf and checks
// what the PDF reads back; the faults of both, each once.
inline QStringList ReportLayoutFaults(TQuickRep* Report, const QString& Pdf)
{
    Report->Prepare();
    QStringList f = PageLayoutFaults(Report->QRPrinter()->Pages());
    EXPECT_TRUE(Report->ExportToPDF(Pdf));
    f += PdfLayoutFaults(Pdf);
    return f;
}

}  // namespace tvxtest
