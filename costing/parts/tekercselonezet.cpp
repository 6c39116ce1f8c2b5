/*
 * Paints a printed roll to scale and works out whether its lanes fit the usable width. A host
 * fills Be, the target picture and its size, then calls Frissites, which redraws on a change, or
 * Elonezet_Generalas, which draws unconditionally. Drawing first resets the outputs, then fixes
 * the scale, paints the roll and its labels, and finally covers a faulty result with a red cross.
 * The inputs of the finished drawing are remembered for the next Frissites. The target belongs to
 * the host and has to live as long as it is set here.
 */
#include "costing/parts/tekercselonezet.h"

#include "costing/parts/flexogeometria.h"
#include "costing/parts/vaszonrajz.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

TTekercsElonezetBemenet TekercsElonezetAlap()
{
    TTekercsElonezetBemenet b;
    b.HatterSzin = 0x808080;
    b.Hasznos_Terulet_Szin = kxgraphicstools::clWhite;
    b.Sraffozott_Terulet_Szin = kxgraphicstools::clWhite;
    b.Hasznos_Terulet_Keret = true;
    // Blue B9, green FF, red FF: a pale yellow.
    b.Tekercs_Hatterszin = 0xB9FFFF;
    return b;
}

// A size of 0 or less gives an empty list, and with an empty list the generator draws no arrows.
QList<QImage> CimkeIranyKepek(int Meret)
{
    QList<QImage> l;
    if (Meret <= 0)
        return l;
    // The arrow on a 32-unit grid: its head (apex 16,3; base 5..27 at 14)
    // and its shaft (12..20 from 14 to 29).
    const QPolygonF nyil({QPointF(16, 3), QPointF(27, 14), QPointF(20, 14), QPointF(20, 29), QPointF(12, 29),
                          QPointF(12, 14), QPointF(5, 14)});
    const QColor szin = VaszonRajz::Szin(0x800000);  // navy
    for (int i = 0; i < 4; ++i) {
        QImage k(Meret, Meret, QImage::Format_ARGB32_Premultiplied);
        k.fill(Qt::transparent);
        QPainter p(&k);
        p.setRenderHint(QPainter::Antialiasing);
        // The painter applies these to a point in reverse order: centre to the origin, turn, move
        // back, enlarge. So the arrow turns about (16, 16); in picture 1 its apex (16, 3) lands on
        // (29, 16) and points right.
        p.scale(Meret / 32.0, Meret / 32.0);
        p.translate(16, 16);
        p.rotate(90.0 * i);
        p.translate(-16, -16);
        p.setPen(Qt::NoPen);
        p.setBrush(szin);
        p.drawPolygon(nyil);
        p.end();
        l.append(k);
    }
    return l;
}

bool TTekercs_Nyomtatas_Elonezet_Generator::KepMeretezes(int W, int H)
{
    if (W <= 0 || H <= 0 || Be.TekercsH <= 0 || Be.TekercsW <= 0)
        return false;
    const double sw = double(W - 2 * FFixMargoW) / Be.TekercsW;
    const double sh = double(H - FFixMargoHFelul - FFixMargoHAlul) / Be.TekercsH;
    // The smaller scale wins so that both directions fit. For a roll of 200 x 400 mm on 420 x 470
    // pixels, sw = 400 / 200 = 2 and sh = 400 / 400 = 1; the scale is 1, the height limits it, and
    // the picture becomes 220 x 470.
    FArany = std::min(sw, sh);
    FVizszintes_Meret_A_Teljes = sw < sh;
    // A target smaller than its margins has no room for the roll.
    if (!(FArany > 0))
        return false;
    FKepW = int(std::nearbyint(Be.TekercsW * FArany)) + 2 * FFixMargoW;
    FKepH = int(std::nearbyint(FArany * Be.TekercsH)) + FFixMargoHFelul + FFixMargoHAlul;
    return true;
}

bool TTekercs_Nyomtatas_Elonezet_Generator::CimkekRajzolasa(QImage& Teljes)
{
    // Clearing Ervenyes_E makes Kritikus_Hiba true, so the caller shows the failure as a cross.
    if (!KepMeretezes(KepVaszonW, KepVaszonH)) {
        Ervenyes_E = false;
        return false;
    }
    const TTekercsElonezetBemenet& b = Be;
    // From millimetres on the roll to pixels in the roll picture, margin included: at scale 2, 50
    // mm is pixel 110. Positions are rounded, not widths, so areas that meet at one position share
    // the same edge.
    auto px = [&](double x) { return int(std::nearbyint(x * FArany)) + FFixMargoW; };
    auto py = [&](double y) { return int(std::nearbyint(y * FArany)) + FFixMargoHFelul; };
    const QColor kek = VaszonRajz::Szin(0xFF0000);

    // The roll picture is drawn straight onto the whole picture, centred and
    // clipped to its own size; both share the background colour.
    Teljes.fill(VaszonRajz::Szin(b.HatterSzin));
    FKepBal = (Teljes.width() - FKepW) / 2;
    FKepFelso = (Teljes.height() - FKepH) / 2;
    const QRect kepTerulet(FKepBal, FKepFelso, FKepW, FKepH);

    const double F = b.Felso_Margo;
    const int n = FlexoGeometria::PalyaSzam(b.CimkeH, b.TekercsH - 2 * F, b.GAP_CimkeKoz);
    Kiszamolt_Sorok_Szama = n;
    // The row count of 0 already counts as a critical error, and the caller blanks the picture.
    // Leaving here also keeps n from being a divisor of 0 below.
    if (n == 0)
        return true;  // the roll picture is not put on the target

    QPainter p(&Teljes);
    p.setClipRect(kepTerulet);
    p.translate(FKepBal, FKepFelso);
    VaszonRajz::Kitolt(p, px(0), py(0), px(b.TekercsW), py(b.TekercsH), VaszonRajz::Szin(b.Tekercs_Hatterszin));

    const double bal = b.BalNemNyomtathatoSzegely, jobb = b.JobbNemNyomtathatoSzegely;
    Kiszamolt_Hasznos_W = b.TekercsW - bal - jobb;
    VaszonRajz::Kitolt(p, px(bal), py(F), px(b.TekercsW - jobb), py(b.TekercsH),
                       VaszonRajz::Szin(b.Hasznos_Terulet_Szin));

    // Each lane counts with one full gap, half on either side. Three lanes of 60 with gap 4 need
    // 192: on a usable 190 the shortage is 2, which sets Kilog_E_W alone; on 186 it is 6, more
    // than one gap, so Tullog_E_W is set too and the preview is crossed.
    Kiszamolt_W = b.PalyaSzam * b.CimkeW + (b.PalyaSzam - 1) * b.PalyaKoz + b.PalyaKoz;
    Palyakoz_Hiany = Kiszamolt_Hasznos_W - Kiszamolt_W;
    if (Palyakoz_Hiany < 0) {
        Kilog_E_W = true;
        Tullog_E_W = std::fabs(Palyakoz_Hiany) > b.PalyaKoz;
    }

    // Left edge of the first label. The block is centred on the whole roll, not on the usable
    // area: 192 on a roll of 220 starts at 14, its first label at 16.
    const double x0 = (b.TekercsW - (b.CimkeW + b.PalyaKoz) * b.PalyaSzam) / 2 + b.PalyaKoz / 2;
    const double blokkX1 = x0 - b.PalyaKoz / 2, blokkX2 = blokkX1 + b.PalyaSzam * (b.CimkeW + b.PalyaKoz);
    double blokkY2 = b.TekercsH;
    if (!b.Sraffozott_Terulet_Magassaga_Legyen_A_Tekercse && !b.GAP_CimkeKoz_Ujraosztas) {
        // The block ends after the last row's gap: margin 10 and six rows of 60 + 3 give 388, used
        // if the roll is at least that long.
        const double also = F + n * (b.GAP_CimkeKoz + b.CimkeH);
        if (also <= b.TekercsH)
            blokkY2 = also;
    }
    VaszonRajz::Kitolt(p, px(blokkX1), py(F), px(blokkX2), py(blokkY2), VaszonRajz::Szin(b.Sraffozott_Terulet_Szin));
    p.end();  // the hatching writes the pixels itself
    VaszonRajz::Sraffozas(
        Teljes, VaszonRajz::Sarkok(px(blokkX1), py(F), px(blokkX2), py(blokkY2)).translated(FKepBal, FKepFelso),
        kepTerulet, kek);
    // A newly begun painter has neither clip nor offset, so both are set again.
    p.begin(&Teljes);
    p.setClipRect(kepTerulet);
    p.translate(FKepBal, FKepFelso);
    VaszonRajz::Keret(p, px(blokkX1), py(F), px(blokkX2), py(blokkY2), kek);

    // Changes the host's own input, before the copy for Frissites is taken. A host that writes an
    // invalid direction again gets a new drawing each time.
    if (Be.Cimke_Irany < 0 || Be.Cimke_Irany > 3)
        Be.Cimke_Irany = 0;

    // The length left over, shared among the rows: (400 - 10 - 6 * 60) / 6 = 5. Without
    // redistribution a set gap of 3 caps it at 3; a smaller result is kept, so the rows move
    // closer.
    Korrigalt_Cimkekoz = (b.TekercsH - F - n * b.CimkeH) / n;
    if (Korrigalt_Cimkekoz > b.GAP_CimkeKoz && !b.GAP_CimkeKoz_Ujraosztas)
        Korrigalt_Cimkekoz = b.GAP_CimkeKoz;

    const bool ikon = !Cimke_Ikonlista.isEmpty() && Be.Cimke_Irany < Cimke_Ikonlista.size();
    for (int r = 0; r < n; ++r) {
        const double y = F + Korrigalt_Cimkekoz / 2 + r * (b.CimkeH + Korrigalt_Cimkekoz);
        for (int l = 0; l < b.PalyaSzam; ++l) {
            const double x = x0 + l * (b.CimkeW + b.PalyaKoz);
            const int x1 = px(x), y1 = py(y), x2 = px(x + b.CimkeW), y2 = py(y + b.CimkeH);
            VaszonRajz::TomorTeglalap(p, x1, y1, x2, y2, kek, Qt::white);
            if (ikon) {
                // One pixel inside the label's edge, then cut to a centred square so that the
                // arrow keeps its shape: 60 x 40 loses 10 at the left and right.
                QRect t = VaszonRajz::Sarkok(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
                const int d = std::abs(t.width() - t.height()) / 2;
                if (t.width() > t.height())
                    t.adjust(d, 0, -d, 0);
                else
                    t.adjust(0, d, 0, -d);
                if (t.width() > 0 && t.height() > 0)
                    p.drawImage(t, Cimke_Ikonlista.at(Be.Cimke_Irany));
            }
        }
    }

    auto fotojel = [&](int x1, int y1, int x2, int y2) {
        VaszonRajz::Kitolt(p, x1, y1, x2, y2, Qt::black);
        VaszonRajz::Keret(p, x1 + 1, y1 + 1, x2 - 1, y2 - 1, Qt::white);
        VaszonRajz::Keret(p, x1, y1, x2, y2, Qt::black);
    };
    const int m = FKepH / 2;
    if (b.FotoJel_Helye == 1 || b.FotoJel_Helye == 3)
        fotojel(1, m - 16, px(bal / 2) - 2, m + 16);
    if (b.FotoJel_Helye == 2 || b.FotoJel_Helye == 3)
        fotojel(FKepW - px(jobb / 2), m - 16, FKepW - 2, m + 16);
    if (b.FotoJel_Helye == 4)
        fotojel(FKepW / 2 - 24, FKepH - FFixMargoHAlul - 16, FKepW / 2 + 8, FKepH - FFixMargoHAlul + 16);

    if (b.Hasznos_Terulet_Keret) {
        p.setPen(QPen(VaszonRajz::Szin(0x0000FF), 0, Qt::DashDotDotLine));
        p.setBrush(Qt::NoBrush);
        const int x1 = px(bal), y1 = py(F), x2 = px(b.TekercsW - jobb), y2 = py(b.TekercsH) - 1;
        p.drawPolyline(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)}));
    }

    const QColor zold = VaszonRajz::Szin(0xA8FFA8);
    p.setPen(QPen(zold, 0));
    p.setBrush(zold);
    // The two arrows stay in the bottom margin of 60: they start 8 pixels into it and their tips
    // end 8 pixels above the picture's edge.
    const int by = FKepH - FFixMargoHAlul + 8;
    for (const int a : {FKepW / 3, 2 * (FKepW / 3)})
        p.drawPolygon(
            QPolygon({QPoint(a, by), QPoint(a + 8, by), QPoint(a + 8, by + 28), QPoint(a + 16, by + 28),
                      QPoint(a, by + 44), QPoint(a - 16, by + 28), QPoint(a - 8, by + 28), QPoint(a - 8, by)}));
    return true;
}

void TTekercs_Nyomtatas_Elonezet_Generator::Elonezet_Generalas()
{
    // Reset before the first exit, so that without a target Hiba() is true and the next Frissites
    // tries again.
    Ervenyes_E = false;
    Tullog_E_W = false;
    Kilog_E_W = false;
    Palyakoz_Hiany = 0;
    Kiszamolt_W = 0;
    Kiszamolt_Hasznos_W = 0;
    Kiszamolt_Sorok_Szama = 0;
    Korrigalt_Cimkekoz = 0;
    FVanRajz = false;
    if (!KepVaszon || KepVaszonW <= 0 || KepVaszonH <= 0)
        return;
    // A target of exactly the picture's size in a 32-bit format is drawn on
    // directly; any other gets a copy of the picture at (0, 0).
    const QImage::Format f = KepVaszon->format();
    const bool kozvetlen =
        KepVaszon->size() == QSize(KepVaszonW, KepVaszonH)
        && (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied);
    QImage sajat;
    if (!kozvetlen)
        sajat = QImage(KepVaszonW, KepVaszonH, QImage::Format_RGB32);
    QImage& teljes = kozvetlen ? *KepVaszon : sajat;
    bool rajzolt = false;
    // A negative lane count is as invalid as none.
    if (Be.TekercsW > 0 && Be.TekercsH > 0 && Be.CimkeW > 0 && Be.CimkeH > 0 && Be.PalyaSzam > 0) {
        Ervenyes_E = true;
        rajzolt = CimkekRajzolasa(teljes);
    }
    // A critical error blanks the picture before the cross is drawn; lanes that are merely too
    // wide stay visible under it.
    if (!rajzolt || Kritikus_Hiba())
        teljes.fill(Qt::white);
    if (Hiba()) {
        QPainter p(&teljes);
        p.setPen(QPen(VaszonRajz::Szin(0x0000FF), 16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(0, 0, KepVaszonW, KepVaszonH);
        p.drawLine(KepVaszonW, 0, 0, KepVaszonH);
    }
    if (!kozvetlen) {
        QPainter v(KepVaszon);
        v.drawImage(0, 0, teljes);
    }
    FVanRajz = true;
    FRajzolt = Be;
    FRajzoltVaszon = KepVaszon;
    FRajzoltW = KepVaszonW;
    FRajzoltH = KepVaszonH;
}

bool TTekercs_Nyomtatas_Elonezet_Generator::Frissites()
{
    // Compares the target's address, not its pixels, and leaves out Cimke_Ikonlista. After
    // changing the arrows or painting over the target, call Elonezet_Generalas.
    if (FVanRajz && FRajzolt == Be && FRajzoltVaszon == KepVaszon && FRajzoltW == KepVaszonW && FRajzoltH == KepVaszonH)
        return false;
    Elonezet_Generalas();
    return true;
}
