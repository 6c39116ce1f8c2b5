#pragma once
// The print benches' reference: a layout's prepared pages drawn straight
// with QPainter on a QPdfWriter at the print's resolution. Every text with
// its string, font, box and flags, every line, frame and picture, taken
// from the pages before the clock runs, so the reference draws what the
// layout's pages hold and nothing of the report layer runs in it.

#include "platform/core/exceptions.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpages.h"

#include <QBrush>
#include <QBuffer>
#include <QFont>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lapokrajza {

// What a page holds: its texts, their characters (spaces left out) and its
// other drawings (lines, frames, pictures).
struct TSzamlalo {
    qsizetype Szovegek = 0, Betuk = 0, Egyebek = 0;
    bool operator==(const TSzamlalo&) const = default;
};

struct TElem {
    TQRPageOp::TKind Kind = TQRPageOp::opText;
    QRectF Rect;   // device coordinates
    QString Text;
    int Font = 0;  // index into TLapok::Fontok
    int Flags = 0;
    int Angle = 0;
    QPen Pen;
    QBrush Brush;
    double Radius = 0;
    QImage Image;
};

struct TLap {
    QSizeF Papir;   // points
    std::vector<TElem> Elemek;
};

struct TLapok {
    int Felbontas = qrexport::TPdfOptions().Resolution;   // the print's PDF resolution
    std::vector<QFont> Fontok;
    std::vector<TLap> Lapok;
    std::vector<TSzamlalo> Szamlalok;   // the layout's, a page
};

inline qsizetype Betuszam(const QString& T) { return T.size() - T.count(QLatin1Char(' ')); }

// The pages as plain drawing items: fonts in points, boxes and pens in the
// PDF's device coordinates.
inline TLapok Keszit(const TQRPageSource& Lapok)
{
    TLapok r;
    const double k = double(r.Felbontas) / QRPixelsPerInch;
    const auto d = [k](const QRectF& R) { return QRectF(R.x() * k, R.y() * k, R.width() * k, R.height() * k); };
    std::vector<TQRFontSpec> leirasok;
    for (int i = 0; i < Lapok.Count(); ++i) {
        const TQRPageImage& lap = Lapok.Page(i);
        TLap& l = r.Lapok.emplace_back();
        l.Papir = lap.PaperSize() * 72.0 / QRPixelsPerInch;
        TSzamlalo& sz = r.Szamlalok.emplace_back();
        for (const TQRPageOp& op : lap.Ops()) {
            TElem e;
            e.Kind = op.Kind;
            e.Rect = d(op.Rect);
            if (op.Kind == TQRPageOp::opText) {
                ++sz.Szovegek;
                sz.Betuk += Betuszam(op.Text);
                e.Text = op.Text;
                e.Flags = op.Flags | Qt::TextSingleLine;
                e.Angle = op.Angle;
                const auto it = std::find(leirasok.begin(), leirasok.end(), op.Font);
                e.Font = int(it - leirasok.begin());
                if (it == leirasok.end()) {
                    leirasok.push_back(op.Font);
                    QFont f(op.Font.Family);
                    f.setPointSizeF(op.Font.PointSize);
                    f.setBold(op.Font.Bold);
                    f.setItalic(op.Font.Italic);
                    f.setUnderline(op.Font.Underline);
                    f.setStrikeOut(op.Font.StrikeOut);
                    f.setHintingPreference(QFont::PreferNoHinting);
                    r.Fontok.push_back(f);
                }
                e.Pen = QPen(op.Font.Color);
            } else if (++sz.Egyebek; op.Kind != TQRPageOp::opImage) {
                e.Pen = op.Pen.isValid() && op.PenStyle != int(Qt::NoPen)
                          ? QPen(QBrush(op.Pen), op.PenWidth * k, Qt::PenStyle(op.PenStyle), Qt::FlatCap, Qt::MiterJoin)
                          : QPen(Qt::NoPen);
                e.Brush = op.Brush.isValid() ? QBrush(op.Brush) : QBrush(Qt::NoBrush);
                e.Radius = op.Radius * k;
            } else {
                e.Image = op.Image;
            }
            l.Elemek.push_back(std::move(e));
        }
    }
    return r;
}

inline QPageLayout Elrendezes(QSizeF Papir)
{
    const bool fekvo = Papir.width() > Papir.height();
    return QPageLayout(QPageSize(fekvo ? Papir.transposed() : Papir, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       fekvo ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The pages drawn into Ki as a PDF; what was drawn a page counted when asked.
inline void Rajzolas(const TLapok& L, QIODevice& Ki, std::vector<TSzamlalo>* Rajzolt = nullptr)
{
    QPdfWriter w(&Ki);
    w.setResolution(L.Felbontas);
    if (!L.Lapok.empty())
        w.setPageLayout(Elrendezes(L.Lapok.front().Papir));
    QPainter p(&w);
    int font = -1;
    for (size_t i = 0; i < L.Lapok.size(); ++i) {
        const TLap& lap = L.Lapok[i];
        if (i > 0) {
            if (lap.Papir != L.Lapok[i - 1].Papir)
                w.setPageLayout(Elrendezes(lap.Papir));
            w.newPage();
        }
        TSzamlalo sz;
        for (const TElem& e : lap.Elemek) {
            if (Rajzolt && e.Kind != TQRPageOp::opText)
                ++sz.Egyebek;
            switch (e.Kind) {
            case TQRPageOp::opText:
                if (e.Font != font) {
                    font = e.Font;
                    p.setFont(L.Fontok[size_t(font)]);
                }
                p.setPen(e.Pen);
                if (e.Angle == 0) {
                    p.drawText(e.Rect, e.Flags, e.Text);
                } else {
                    const QSizeF m = e.Angle == 90 || e.Angle == 270 ? e.Rect.size().transposed() : e.Rect.size();
                    p.save();
                    p.translate(e.Rect.center());
                    p.rotate(-e.Angle);
                    p.drawText(QRectF(QPointF(-m.width() / 2, -m.height() / 2), m), e.Flags, e.Text);
                    p.restore();
                }
                if (Rajzolt) {
                    ++sz.Szovegek;
                    sz.Betuk += Betuszam(e.Text);
                }
                break;
            case TQRPageOp::opRect:
            case TQRPageOp::opEllipse:
            case TQRPageOp::opRoundRect:
                p.setPen(e.Pen);
                p.setBrush(e.Brush);
                if (e.Kind == TQRPageOp::opRect)
                    p.drawRect(e.Rect);
                else if (e.Kind == TQRPageOp::opEllipse)
                    p.drawEllipse(e.Rect);
                else
                    p.drawRoundedRect(e.Rect, e.Radius, e.Radius);
                break;
            case TQRPageOp::opLine:
                p.setPen(e.Pen);
                p.drawLine(e.Rect.topLeft(), e.Rect.bottomRight());
                break;
            case TQRPageOp::opImage:
                p.drawImage(e.Rect, e.Image);
                break;
            }
        }
        if (Rajzolt)
            Rajzolt->push_back(sz);
    }
    p.end();
}

// Draws the pages once with counting and raises when the reference drew
// another page count than Oldalak (the layout's print) or, on any page,
// other texts, characters or drawings than the layout's page holds; prints
// what both sides draw a page.
inline void Ellenorzes(const TLapok& L, int Oldalak)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    std::vector<TSzamlalo> rajzolt;
    Rajzolas(L, buf, &rajzolt);
    if (int(rajzolt.size()) != Oldalak || L.Szamlalok.size() != rajzolt.size())
        throw Exception(QStringLiteral("the reference drew %1 pages, the layout printed %2")
                            .arg(rajzolt.size())
                            .arg(Oldalak));
    TSzamlalo ossz;
    for (size_t i = 0; i < rajzolt.size(); ++i) {
        const TSzamlalo &l = L.Szamlalok[i], &r = rajzolt[i];
        if (!(l == r))
            throw Exception(QStringLiteral("page %1: the layout holds %2 texts (%3 characters) and %4 other drawings,"
                                           " the reference drew %5 (%6) and %7")
                                .arg(i + 1)
                                .arg(l.Szovegek)
                                .arg(l.Betuk)
                                .arg(l.Egyebek)
                                .arg(r.Szovegek)
                                .arg(r.Betuk)
                                .arg(r.Egyebek));
        ossz.Szovegek += r.Szovegek;
        ossz.Betuk += r.Betuk;
        ossz.Egyebek += r.Egyebek;
    }
    std::printf("a page, both sides: %.0f texts (%.0f characters), %.1f lines, frames and pictures\n",
                double(ossz.Szovegek) / Oldalak, double(ossz.Betuk) / Oldalak, double(ossz.Egyebek) / Oldalak);
}

}  // namespace lapokrajza
