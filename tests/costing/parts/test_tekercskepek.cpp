// The roll pictures painted on a QImage: the unrolled layout's strips (their
// pixel widths, colours by parameter, the drawing modes), the product-type
// drawing, and the roll print preview (its scale, rows, fit across, the red
// cross, the hatched lane block, photo marks, the label-direction pictures
// and the cache of the last drawing), probed pixel by pixel.

#include "costing/parts/meretkeplet.h"
#include "costing/parts/nfkiteritettrajz.h"
#include "costing/parts/tekercselonezet.h"

#include "platform/core/exceptions.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace test_tekercskepek {

namespace {

QRgb Rgb(TColor c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
const QRgb Kek = qRgb(0, 0, 255), Piros = qRgb(255, 0, 0), Feher = qRgb(255, 255, 255);

TNFKR_SzegmensTomb Szegmensek(std::initializer_list<std::pair<double, const char*>> s)
{
    TNFKR_SzegmensTomb t;
    for (const auto& [m, p] : s)
        t.append({m, QString::fromLatin1(p)});
    return t;
}

QRgb Pont(const QImage& k, int x, int y)
{
    return k.pixel(x, y) | 0xFF000000u;
}

}  // namespace

TEST(KiteritettRajz, StripsOf100And200Pixels)
{
    QImage kep(300, 120, QImage::Format_RGB32);
    TNFKR_Rajzolo r;
    r.RajzVaszon = &kep;
    r.VaszonW = 300;
    r.VaszonH = 120;
    r.SzegmensTombX = Szegmensek({{50, " 1"}, {100, " 2"}});
    r.SzegmensTombY = Szegmensek({{60, ""}});
    ASSERT_TRUE(r.Rajzolas());
    // Scale 0.5, no offset: the first strip is x 0..99, the second 100..299.
    for (int x : {0, 99, 100, 299})
        EXPECT_EQ(Pont(kep, x, 60), Kek) << x;
    for (int y : {0, 119})
        EXPECT_EQ(Pont(kep, 50, y), Kek) << y;
    EXPECT_EQ(Pont(kep, 1, 60), Rgb(r.SzinB1));
    EXPECT_EQ(Pont(kep, 98, 1), Rgb(r.SzinB1));
    EXPECT_EQ(Pont(kep, 101, 60), Rgb(r.SzinB2));
    EXPECT_EQ(Pont(kep, 298, 118), Rgb(r.SzinB2));

    // Both parameters, plain, and the picture placed at an offset.
    QImage nagy(320, 130, QImage::Format_RGB32);
    nagy.fill(Qt::green);
    r.RajzVaszon = &nagy;
    r.RajzX = 10;
    r.RajzY = 5;
    r.SzegmensTombX = Szegmensek({{50, " 1 2"}, {100, " X"}});
    ASSERT_TRUE(r.Rajzolas());
    EXPECT_EQ(Pont(nagy, 10 + 50, 5 + 60), Rgb(r.SzinB1B2));
    EXPECT_EQ(Pont(nagy, 10 + 200, 5 + 60), Rgb(r.Szin));
    EXPECT_EQ(Pont(nagy, 5, 60), qRgb(0, 255, 0));
}

TEST(KiteritettRajz, ModesAndNothingToDraw)
{
    const TColor y2 = 0x80FFFF;
    struct Case {
        const char* nev;
        int mod;
        bool iranyX;
        TNFKR_SzegmensTomb x, y;
        bool xSavok, ySavok, atlatszo;
    };
    const Case cases[] = {
        {"0, one Y segment: X strips", 0, false, Szegmensek({{50, ""}, {100, ""}}), Szegmensek({{60, " 2"}}), true,
         false, false},
        {"0, several of both: X and see-through Y", 0, false, Szegmensek({{50, ""}, {100, ""}}),
         Szegmensek({{30, " 2"}, {30, " 2"}}), true, true, true},
        {"0, one X segment: Y strips", 0, false, Szegmensek({{150, ""}}), Szegmensek({{30, " 2"}, {30, " 2"}}), false,
         true, false},
        {"1, as many Y as X: X strips", 1, false, Szegmensek({{50, ""}, {100, ""}}),
         Szegmensek({{30, " 2"}, {30, " 2"}}), true, false, false},
        {"1, more Y: Y strips", 1, false, Szegmensek({{50, ""}, {100, ""}}),
         Szegmensek({{20, " 2"}, {20, " 2"}, {20, " 2"}}), false, true, false},
        {"2 with RajzIranyX: X strips", 2, true, Szegmensek({{50, ""}, {100, ""}}),
         Szegmensek({{30, " 2"}, {30, " 2"}}), true, false, false},
        {"2 without: Y strips", 2, false, Szegmensek({{50, ""}, {100, ""}}), Szegmensek({{30, " 2"}, {30, " 2"}}),
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        QImage kep(300, 120, QImage::Format_RGB32);
        TNFKR_Rajzolo r;
        r.RajzVaszon = &kep;
        r.VaszonW = 300;
        r.VaszonH = 120;
        r.RajzMod = c.mod;
        r.RajzIranyX = c.iranyX;
        r.SzegmensTombX = c.x;
        r.SzegmensTombY = c.y;
        ASSERT_TRUE(r.Rajzolas());
        // An X strip border at x 99 (two X segments of 50 and 100 mm).
        const bool xHatar = c.x.size() > 1 && qRed(Pont(kep, 99, 10)) < 128;
        EXPECT_EQ(xHatar, c.xSavok);
        // The fill of the first Y strip: opaque, blended onto the X strip, or none.
        const QRgb p = Pont(kep, 50, 10);
        if (!c.ySavok) {
            EXPECT_EQ(p, Rgb(r.Szin));
        } else if (!c.atlatszo) {
            EXPECT_EQ(p, Rgb(y2));
        } else {
            const double a = 95.0 / 255;
            const QRgb x = Rgb(r.Szin), y = Rgb(y2);
            EXPECT_NEAR(qBlue(p), qBlue(x) * (1 - a) + qBlue(y) * a, 2);
            EXPECT_NE(p, x);
        }
    }

    QImage kep(300, 120, QImage::Format_RGB32);
    kep.fill(Qt::green);
    TNFKR_Rajzolo r;
    r.RajzVaszon = &kep;
    r.VaszonW = 300;
    r.VaszonH = 120;
    r.SzegmensTombX = Szegmensek({{50, ""}});
    EXPECT_FALSE(r.Rajzolas());  // no Y segment: the canvas is left alone
    EXPECT_EQ(Pont(kep, 150, 60), qRgb(0, 255, 0));
    r.SzegmensTombY = Szegmensek({{0, ""}});
    EXPECT_FALSE(r.Rajzolas());
    EXPECT_EQ(Pont(kep, 150, 60), qRgb(0, 255, 0));
    r.SzegmensTombY = Szegmensek({{60, ""}});
    r.RajzMod = 3;
    try {
        r.Rajzolas();
        ADD_FAILURE() << "mode 3 drew";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Érvénytelen rajzolási mód!"));
    }
}

TEST(KiteritettRajz, TheProductTypePicture)
{
    MeretKeplet::TTermekTipus t;
    t.Param1Jel = QStringLiteral("P");
    t.XKeplet = QStringLiteral("p+x+p");
    t.YKeplet = QStringLiteral("y");
    QImage kep(300, 120, QImage::Format_RGB32);
    double x = 0, y = 0;
    QString hiba;
    ASSERT_TRUE(MeretKeplet::KiteritettRajz(kep, t, {100, 60, 25, 0}, x, y, hiba));
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 60);
    // Flaps of parameter 1 in $F0CAA6, the panel in $F0FBFF.
    EXPECT_EQ(Pont(kep, 25, 60), Rgb(0xF0CAA6));
    EXPECT_EQ(Pont(kep, 150, 60), Rgb(0xF0FBFF));
    EXPECT_EQ(Pont(kep, 275, 60), Rgb(0xF0CAA6));
    t.YKeplet = QStringLiteral("y-1");
    EXPECT_FALSE(MeretKeplet::KiteritettRajz(kep, t, {100, 60, 25, 0}, x, y, hiba));
    EXPECT_EQ(hiba, QStringLiteral("Érvénytelen karakter: -"));
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 0);
}

// --- Roll print preview -----------------------------------------------------------

namespace {

struct TElonezet {
    TTekercs_Nyomtatas_Elonezet_Generator g;
    QImage kep;
    TElonezet(int W, int H)
        : kep(W, H, QImage::Format_RGB32)
    {
        kep.fill(Qt::black);
        g.Be = TekercsElonezetAlap();
        g.KepVaszon = &kep;
        g.KepVaszonW = W;
        g.KepVaszonH = H;
    }
    // Roll 330 x 300 with strips of 5, lanes of 50 with lane gap 3.
    void Tekercs330(int Palyak)
    {
        g.Be.TekercsW = 330;
        g.Be.TekercsH = 300;
        g.Be.BalNemNyomtathatoSzegely = 5;
        g.Be.JobbNemNyomtathatoSzegely = 5;
        g.Be.PalyaSzam = Palyak;
        g.Be.PalyaKoz = 3;
        g.Be.CimkeW = 50;
        g.Be.CimkeH = 98;
        g.Be.GAP_CimkeKoz = 3;
    }
    // A point of the roll in mm on the target.
    QPoint Mm(double x, double y) const
    {
        return {g.KepBal() + int(std::nearbyint(x * g.Arany())) + 10,
                g.KepFelso() + int(std::nearbyint(y * g.Arany())) + 10};
    }
    int Szamol(QRgb c, QRect r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += Pont(kep, x, y) == c;
        return n;
    }
};

}  // namespace

TEST(TekercsElonezet, ScaleOfTheRollPicture)
{
    TElonezet e(620, 370);
    e.Tekercs330(5);
    e.g.Be.TekercsW = 300;
    e.g.Elonezet_Generalas();
    EXPECT_DOUBLE_EQ(e.g.Arany(), 1.0);
    EXPECT_FALSE(e.g.VizszintesMeretATeljes());
    EXPECT_EQ(e.g.KepW(), 320);
    EXPECT_EQ(e.g.KepH(), 370);
    EXPECT_EQ(e.g.KepBal(), 150);
    // The background all round, the roll from 10 px into the picture.
    EXPECT_EQ(Pont(e.kep, 149, 185), Rgb(0x808080));
    EXPECT_EQ(Pont(e.kep, 159, 185), Rgb(0x808080));
    EXPECT_EQ(Pont(e.kep, 160, 185), Rgb(0xB9FFFF));

    TElonezet m(620, 1000);
    m.Tekercs330(5);
    m.g.Be.TekercsW = 300;
    m.g.Elonezet_Generalas();
    EXPECT_TRUE(m.g.VizszintesMeretATeljes());
    EXPECT_DOUBLE_EQ(m.g.Arany(), 2.0);
}

TEST(TekercsElonezet, RowsAndTheirGap)
{
    struct Case {
        double tekercsH, felso, cimkeH, gap;
        int sorok;
        double korrigalt;
    };
    const Case cases[] = {
        {300, 0, 98, 3, 3, 2.0},    // 3 * 98 + 2 * 3 = 300; the drawn gap (300 - 294) / 3
        {300, 0, 100, 3, 2, 3.0},   // the spread gap 50 is held to the nominal 3
        {100, 10, 40, 0, 2, 0.0},   // 80 mm left by the margins
        {300, 0, 10, -10, 0, 0.0},  // a label plus gap that does not advance: none, at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cimkeH << " + " << c.gap << " on " << c.tekercsH);
        TElonezet e(620, 420);
        e.Tekercs330(6);
        e.g.Be.TekercsH = c.tekercsH;
        e.g.Be.Felso_Margo = c.felso;
        e.g.Be.CimkeH = c.cimkeH;
        e.g.Be.GAP_CimkeKoz = c.gap;
        e.g.Elonezet_Generalas();
        EXPECT_EQ(e.g.Kiszamolt_Sorok_Szama, c.sorok);
        EXPECT_DOUBLE_EQ(e.g.Korrigalt_Cimkekoz, c.korrigalt);
        EXPECT_EQ(e.g.Kritikus_Hiba(), c.sorok == 0);
    }
}

TEST(TekercsElonezet, FitAcrossAndTheRedCross)
{
    struct Case {
        const char* nev;
        int palyak;
        double cimkeW;
        double blokk, hiany;
        bool kilog, tullog, kereszt;
    };
    const Case cases[] = {
        {"6 lanes of 50", 6, 50, 318, 2, false, false, false},
        {"7 lanes of 50: over by 51", 7, 50, 371, -51, true, true, true},
        {"7 lanes of 43: over by 2, within one lane gap", 7, 43, 322, -2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        TElonezet e(620, 420);
        e.Tekercs330(c.palyak);
        e.g.Be.CimkeW = c.cimkeW;
        e.g.Elonezet_Generalas();
        EXPECT_TRUE(e.g.Ervenyes_E);
        EXPECT_DOUBLE_EQ(e.g.Kiszamolt_Hasznos_W, 320);
        EXPECT_DOUBLE_EQ(e.g.Kiszamolt_W, c.blokk);
        EXPECT_DOUBLE_EQ(e.g.Palyakoz_Hiany, c.hiany);
        EXPECT_EQ(e.g.Kilog_E_W, c.kilog);
        EXPECT_EQ(e.g.Tullog_E_W, c.tullog);
        EXPECT_EQ(e.g.Hiba(), c.kereszt);
        EXPECT_FALSE(e.g.Kritikus_Hiba());
        // The cross runs through the middle and the corners; the roll's
        // labels stay under it.
        EXPECT_EQ(Pont(e.kep, 310, 210) == Piros, c.kereszt);
        EXPECT_EQ(Pont(e.kep, 3, 3) == Piros, c.kereszt);
        EXPECT_GT(e.Szamol(Kek, e.kep.rect()), 1000);
    }
}

TEST(TekercsElonezet, InvalidInputsGiveAWhitePictureWithTheCross)
{
    for (int palyak : {0, -2}) {
        SCOPED_TRACE(palyak);
        TElonezet e(620, 370);
        e.Tekercs330(palyak);
        e.g.Elonezet_Generalas();
        EXPECT_FALSE(e.g.Ervenyes_E);
        EXPECT_TRUE(e.g.Kritikus_Hiba());
        EXPECT_EQ(Pont(e.kep, 3, 3), Piros);
        EXPECT_EQ(Pont(e.kep, 616, 366), Piros);
        EXPECT_EQ(Pont(e.kep, 616, 3), Piros);
        EXPECT_EQ(Pont(e.kep, 310, 185), Piros);
        EXPECT_EQ(Pont(e.kep, 310, 3), Feher);
        EXPECT_EQ(e.Szamol(Piros, e.kep.rect()) + e.Szamol(Feher, e.kep.rect()), 620 * 370);
    }
    // A target smaller than the fixed margins has no roll picture.
    TElonezet k(15, 60);
    k.Tekercs330(6);
    k.g.Elonezet_Generalas();
    EXPECT_TRUE(k.g.Kritikus_Hiba());
}

TEST(TekercsElonezet, HatchedLaneBlock)
{
    for (bool tekercsig : {true, false}) {
        SCOPED_TRACE(tekercsig);
        TElonezet e(620, 420);
        e.Tekercs330(6);
        e.g.Be.CimkeH = 40;
        e.g.Be.Felso_Margo = 50;
        e.g.Be.Sraffozott_Terulet_Magassaga_Legyen_A_Tekercse = tekercsig;
        e.g.Elonezet_Generalas();
        ASSERT_EQ(e.g.Kiszamolt_Sorok_Szama, 4);  // 4 * 40 + 3 * 3 <= 300 - 2 * 50
        // Below the last row (it ends at 220.5 mm), in the middle of the roll.
        const QPoint a = e.Mm(150, 240), b = e.Mm(180, 290);
        const QRect ablak(a, b);
        const int kek = e.Szamol(Kek, ablak), feher = e.Szamol(Feher, ablak);
        if (!tekercsig) {
            // The block ends at 50 + 4 * (3 + 40) = 222 mm: plain usable area.
            EXPECT_EQ(kek, 0);
            EXPECT_EQ(feher, ablak.width() * ablak.height());
            continue;
        }
        EXPECT_GT(kek, ablak.width() * ablak.height() / 20);
        EXPECT_GT(feher, ablak.width() * ablak.height() / 2);
        // Forward-diagonal lines run down to the right.
        int lepes = 0;
        for (int y = ablak.top(); y < ablak.bottom(); ++y)
            for (int x = ablak.left(); x < ablak.right(); ++x)
                if (Pont(e.kep, x, y) == Kek) {
                    EXPECT_EQ(Pont(e.kep, x + 1, y + 1), Kek) << x << "," << y;
                    ++lepes;
                }
        EXPECT_GT(lepes, 0);
        // The labels are white inside and framed in blue.
        const QPoint c = e.Mm(138.5, 50 + 1.5 + 20);
        EXPECT_EQ(Pont(e.kep, c.x(), c.y()), Feher);
    }
}

TEST(TekercsElonezet, PhotoMarksDirectionAndTheCache)
{
    TElonezet e(620, 420);
    e.Tekercs330(6);
    e.g.Be.FotoJel_Helye = 1;
    e.g.Be.Cimke_Irany = 7;
    EXPECT_TRUE(e.g.Frissites());
    EXPECT_EQ(e.g.Be.Cimke_Irany, 0);  // drawn as 0 and kept so
    const int m = e.g.KepFelso() + e.g.KepH() / 2;
    EXPECT_EQ(Pont(e.kep, e.g.KepBal() + 1, m), qRgb(0, 0, 0));  // the black frame
    EXPECT_EQ(Pont(e.kep, e.g.KepBal() + 2, m), Feher);          // the white ring
    EXPECT_EQ(Pont(e.kep, e.g.KepBal() + 4, m), qRgb(0, 0, 0));  // the black fill
    // No mark on the right edge.
    EXPECT_NE(Pont(e.kep, e.g.KepBal() + e.g.KepW() - 4, m), qRgb(0, 0, 0));

    // The same inputs are not drawn again; any change, or a new size, is.
    e.kep.fill(Qt::green);
    EXPECT_FALSE(e.g.Frissites());
    EXPECT_EQ(Pont(e.kep, 310, 210), qRgb(0, 255, 0));
    e.g.Be.PalyaSzam = 5;
    EXPECT_TRUE(e.g.Frissites());
    EXPECT_FALSE(e.g.Frissites());
    QImage masik(400, 300, QImage::Format_RGB32);
    e.g.KepVaszon = &masik;
    e.g.KepVaszonW = 400;
    e.g.KepVaszonH = 300;
    EXPECT_TRUE(e.g.Frissites());
}

namespace {

// A point of the 32-unit arrow grid turned Negyed quarters clockwise.
QPoint Fordit(QPoint p, int Negyed)
{
    for (int i = 0; i < Negyed; ++i)
        p = QPoint(31 - p.y(), p.x());
    return p;
}

bool Sotet(QRgb c)
{
    return qBlue(c) > 0x60 && qBlue(c) < 0xA0 && qRed(c) < 0x30 && qGreen(c) < 0x30;
}

// Inside the arrow: its head's left wing and its shaft; outside: beside the
// shaft under the wing, and above the wing.
const QPoint NyilBenne[] = {{9, 12}, {16, 24}};
const QPoint NyilKivul[] = {{9, 20}, {5, 6}};

}  // namespace

TEST(TekercsElonezet, DirectionPicturesTurnAQuarterEachAndFillTheLabelsSquare)
{
    const QList<QImage> kepek = CimkeIranyKepek();
    ASSERT_EQ(kepek.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(kepek[i].size(), QSize(32, 32));
        for (QPoint p : NyilBenne)
            EXPECT_TRUE(Sotet(kepek[i].pixel(Fordit(p, i)))) << p.x() << "," << p.y();
        for (QPoint p : NyilKivul)
            EXPECT_EQ(qAlpha(kepek[i].pixel(Fordit(p, i))), 0) << p.x() << "," << p.y();
    }

    // Labels of 50 x 98 mm at 1 px/mm: the picture is stretched into the
    // square left when the frame and a pixel inside it are taken off and
    // the longer side is cut to the shorter one.
    for (int irany = 0; irany < 4; ++irany) {
        SCOPED_TRACE(irany);
        TElonezet e(620, 370);
        e.Tekercs330(6);
        e.g.Cimke_Ikonlista = kepek;
        e.g.Be.Cimke_Irany = irany;
        e.g.Elonezet_Generalas();
        ASSERT_DOUBLE_EQ(e.g.Arany(), 1.0);
        // The first label: lanes start at (330 - 53 * 6) / 2 + 1.5 = 7.5 mm.
        const double x0 = 7.5, y0 = e.g.Korrigalt_Cimkekoz / 2;
        const QPoint a = e.Mm(x0, y0), f = e.Mm(x0 + 50, y0 + 98);
        QRect t(QPoint(a.x() + 1, a.y() + 1), QPoint(f.x() - 2, f.y() - 2));
        const int d = (t.height() - t.width()) / 2;
        t.adjust(0, d, 0, -d);
        ASSERT_EQ(t.width(), t.height());
        const auto pont = [&](QPoint p) {
            return Pont(e.kep, t.left() + (2 * p.x() + 1) * t.width() / 64, t.top() + (2 * p.y() + 1) * t.height() / 64);
        };
        for (QPoint p : NyilBenne)
            EXPECT_TRUE(Sotet(pont(Fordit(p, irany)))) << p.x() << "," << p.y();
        for (QPoint p : NyilKivul)
            EXPECT_EQ(pont(Fordit(p, irany)), Feher) << p.x() << "," << p.y();
        // Above and below the square the label stays white.
        EXPECT_EQ(Pont(e.kep, t.center().x(), t.top() - 2), Feher);
        EXPECT_EQ(Pont(e.kep, t.center().x(), t.bottom() + 2), Feher);
    }

    // Without pictures, or with an index beyond them, the labels stay white.
    TElonezet e(620, 370);
    e.Tekercs330(6);
    e.g.Cimke_Ikonlista = kepek.mid(0, 2);
    e.g.Be.Cimke_Irany = 2;
    e.g.Elonezet_Generalas();
    const QPoint k = e.Mm(7.5 + 25, e.g.Korrigalt_Cimkekoz / 2 + 49);
    EXPECT_EQ(Pont(e.kep, k.x(), k.y()), Feher);
}

}  // namespace test_tekercskepek
