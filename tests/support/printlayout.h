#pragma once
// Layout faults of printed pages, found two ways: in the PDF read back with
// pdftotext -bbox (words of one page whose boxes cross, words past the
// paper), and in the report engine's own pages, which know every text's
// box, font and alignment (texts whose inked extent runs into another's,
// texts past the paper). pdftotext joins two texts that touch into one
// word, so the pages' check also catches a text that runs into its
// neighbour without crossing it.

#include "platform/report/internal/qrfonts.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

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

// The part of a text's box that its ink takes (a turned text keeps its box).
inline QRectF InkRect(const TQRPageOp& op)
{
    if (op.Angle != 0)
        return op.Rect;
    double x = op.Rect.left();
    const double w = qrfonts::TextWidth(op.Font, op.Text);
    if (op.Flags & Qt::AlignRight)
        x = op.Rect.right() - w;
    else if (op.Flags & Qt::AlignHCenter)
        x = op.Rect.center().x() - w / 2;
    // blanks at either end take room but leave no ink
    const QString& t = op.Text;
    qsizetype eleje = 0, vege = t.size();
    while (eleje < vege && t.at(eleje).isSpace())
        ++eleje;
    while (vege > eleje && t.at(vege - 1).isSpace())
        --vege;
    x += qrfonts::TextWidth(op.Font, t.left(eleje));
    const double tinta = qrfonts::TextWidth(op.Font, t.mid(eleje, vege - eleje));
    const double h = qMin(op.Rect.height(), qrfonts::LineHeight(op.Font));
    double y = op.Rect.top();
    if (op.Flags & Qt::AlignBottom)
        y = op.Rect.bottom() - h;
    else if (op.Flags & Qt::AlignVCenter)
        y = op.Rect.center().y() - h / 2;
    return QRectF(x, y, tinta, h);
}

// The same faults in the engine's pages (report pixels), one line each.
inline QStringList PageLayoutFaults(const TQRPageSource& Pages)
{
    QStringList faults;
    const auto nev = [](const TQRPageOp& op) {
        return QStringLiteral("\"%1\" (%2, %3)").arg(op.Text).arg(op.Rect.left(), 0, 'f', 0).arg(op.Rect.top(), 0, 'f', 0);
    };
    for (int p = 0; p < Pages.Count(); ++p) {
        const TQRPageImage& page = Pages.Page(p);
        const QRectF paper(QPointF(-1, -1), page.PaperSize() + QSizeF(2, 2));
        std::vector<std::pair<const TQRPageOp*, QRectF>> texts;
        for (const TQRPageOp& op : page.Ops())
            if (op.Kind == TQRPageOp::opText && !op.Text.trimmed().isEmpty())
                texts.emplace_back(&op, InkRect(op));
        const QString lap = QStringLiteral("page %1: ").arg(p + 1);
        for (size_t i = 0; i < texts.size(); ++i) {
            const QRectF& a = texts[i].second;
            if (!paper.contains(a))
                faults << lap + nev(*texts[i].first) + QStringLiteral(" runs past the paper");
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF k = a.intersected(texts[j].second);
                if (k.width() > 0.75 && k.height() > qMin(a.height(), texts[j].second.height()) / 3)
                    faults << lap + nev(*texts[i].first) + QStringLiteral(" overprints ") + nev(*texts[j].first);
            }
        }
    }
    return faults;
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
