/*
 * Draws an unrolled product as coloured strips, one per formula term, scaled to fit a canvas of
 * given size and centred on it. AddParam gathers for each segment the words that later choose its
 * colour. Rajzolas turns segment sizes into positions, paints them on an image of its own
 * according to RajzMod, and copies that image to the target at the end.
 */
#include "costing/parts/nfkiteritettrajz.h"

#include "costing/parts/vaszonrajz.h"
#include "platform/core/exceptions.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Each word is stored once with a space before it, so the factors 2, X and X give " E X". The
// search starts at 1 to step over the leading space.
void TNFKR_Szegmens::AddParam(const QString& Szo)
{
    const QString s = Szo.toUpper();
    if (Parameterek.indexOf(s, 1) < 0)
        Parameterek += QLatin1Char(' ') + s;
}

namespace {

struct TSav {
    double Tol, Ig;  // along the strip's direction
    QString Parameterek;
};

// Sizes 200 and 15 become the strips 0 to 200 and 200 to 215.
QList<TSav> Savok(const TNFKR_SzegmensTomb& T)
{
    QList<TSav> s;
    double sum = 0;
    for (const TNFKR_Szegmens& sz : T) {
        s.append({sum, sum + sz.Meret, sz.Parameterek});
        sum += sz.Meret;
    }
    return s;
}

double Osszeg(const TNFKR_SzegmensTomb& T)
{
    double s = 0;
    for (const TNFKR_Szegmens& sz : T)
        s += sz.Meret;
    return s;
}

}  // namespace

bool TNFKR_Rajzolo::Rajzolas()
{
    if (VaszonW <= 0 || VaszonH <= 0)
        return false;
    QImage kep(VaszonW, VaszonH, QImage::Format_RGB32);
    kep.fill(VaszonRajz::Szin(HatterSzin));
    if (SzegmensTombX.isEmpty() || SzegmensTombY.isEmpty())
        return false;
    const double sx = Osszeg(SzegmensTombX), sy = Osszeg(SzegmensTombY);
    // Written as a negation so that a NaN total is refused too.
    if (!(sx > 0 && sy > 0))
        return false;
    // The larger ratio makes both directions fit: 400 x 200 on a 200 x 200 canvas gives 2, a
    // picture of 200 x 100 and offsets 0 and 50.
    const double arany = std::max(sx / VaszonW, sy / VaszonH);
    const int offX = int(std::trunc((VaszonW - sx / arany) / 2));
    const int offY = int(std::trunc((VaszonH - sy / arany) / 2));
    auto px = [&](double x) { return int(std::trunc(x / arany)) + offX; };
    auto py = [&](double y) { return int(std::trunc(y / arany)) + offY; };

    if (RajzMod < 0 || RajzMod > 2)
        throw Exception(QStringLiteral("Érvénytelen rajzolási mód!"));
    QPainter p(&kep);
    auto sav = [&](const TSav& s, bool x, bool atlatszo) {
        // Numbers in a formula are recorded as E, so the digits here can only mean parameters 1
        // and 2.
        const bool b1 = s.Parameterek.contains(QLatin1Char('1')), b2 = s.Parameterek.contains(QLatin1Char('2'));
        const TColor c = b1 && b2 ? SzinB1B2 : b1 ? SzinB1 : b2 ? SzinB2 : Szin;
        p.setOpacity(atlatszo ? 95.0 / 255.0 : 1.0);
        const QColor toll = VaszonRajz::Szin(atlatszo ? 0x008000 : 0xFF0000);
        if (x)
            VaszonRajz::Teglalap(p, px(s.Tol), py(0), px(s.Ig), py(sy), toll, VaszonRajz::Szin(c));
        else
            VaszonRajz::Teglalap(p, px(0), py(s.Tol), px(sx), py(s.Ig), toll, VaszonRajz::Szin(c));
    };
    auto xSavok = [&] {
        for (const TSav& s : Savok(SzegmensTombX))
            sav(s, true, false);
    };
    auto ySavok = [&](bool atlatszo) {
        for (const TSav& s : Savok(SzegmensTombY))
            sav(s, false, atlatszo);
    };
    const qsizetype nx = SzegmensTombX.size(), ny = SzegmensTombY.size();
    switch (RajzMod) {
    case 0:
        // With several segments both ways, the Y strips go translucent over the X strips so both
        // remain visible.
        if (ny == 1) {
            xSavok();
        } else if (nx > 1) {
            xSavok();
            ySavok(true);
        } else {
            ySavok(false);
        }
        break;
    case 1:
        if (ny <= nx)
            xSavok();
        else
            ySavok(false);
        break;
    default:
        if (RajzIranyX)
            xSavok();
        else
            ySavok(false);
        break;
    }
    p.end();
    // Without a target nothing is copied, yet the result is still true.
    if (RajzVaszon) {
        QPainter v(RajzVaszon);
        v.drawImage(RajzX, RajzY, kep);
    }
    return true;
}
