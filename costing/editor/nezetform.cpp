/*
 * Works out how many pieces of a part fit on its sheet in two orientations, draws both and lets
 * the user choose. KilovesMegjelenites is the way in: it fills the shared window through Betoltes,
 * shows it modally and writes the choice into the part's dataset without posting it. The
 * calculating and drawing functions work on plain structs; the window gathers its edits into one
 * with Bemenet, keeps the last result in FEredmeny and paints, saves and prints from that.
 * Betoltes has to succeed before the window is shown, because the calculation raises without a
 * part.
 */
#include "costing/editor/nezetform.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "platform/core/datetime.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using TervixCommonTools::CrossTrans;

namespace {

// Round as the system does: halves to the even neighbour.
qint64 Kerekit(double x)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(x));
}

// A whole count of cells: trunc, never negative, 0 for an empty cell.
int Cellak(double Hely, double Cella)
{
    // The negated comparisons also turn away a NaN, which would pass a plain test for zero or
    // less.
    if (!(Cella > 0) || !(Hely > 0))
        return 0;
    const double n = std::trunc(Hely / Cella);
    // The cap keeps the conversion to int in range when a tiny cell meets a large sheet.
    return n > 1e9 ? 1000000000 : int(n);
}

// A count that fits an int.
int Darabszam(double x)
{
    // Clamped while still a double, because converting an out-of-range double to int is undefined.
    return int(std::clamp(std::trunc(x), 0.0, 2147483647.0));
}

QString Egesz(qint64 x)
{
    return QString::number(x);
}

double Szam(const QString& s)
{
    // Empty or unreadable text counts as 0, so the layout can be recalculated while the user is
    // still typing.
    return StrToFloatDef(s.trimmed(), 0);
}

double F(TDataSet* d, const char* n)
{
    // A missing column and a null both read as 0, so callers need not know which columns the
    // dataset has.
    TField* f = d->FindField(QString::fromLatin1(n));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}
int I(TDataSet* d, const char* n)
{
    TField* f = d->FindField(QString::fromLatin1(n));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
bool B(TDataSet* d, const char* n)
{
    TField* f = d->FindField(QString::fromLatin1(n));
    return f && !f->IsNull() && f->AsBoolean();
}
QString SzovegMezo(TDataSet* d, const char* n)
{
    TField* f = d->FindField(QString::fromLatin1(n));
    return f ? f->AsString() : QString();
}
void Ir(TDataSet* d, const char* n, const QVariant& v)
{
    // A column the dataset lacks is skipped without a message.
    if (TField* f = d->FindField(QString::fromLatin1(n)))
        f->SetAsVariant(v);
}

const QStringList& OldalNevek()
{
    // The position carries meaning: item i stands for i + 1 pages side by side, and the index
    // itself is stored in nezoldal. Reordering the list would change what stored parts mean.
    static const QStringList nevek{QStringLiteral("Lap"),
                                   QStringLiteral("Oldalpár"),
                                   QStringLiteral("3 lapos leporelló"),
                                   QStringLiteral("4 lapos leporelló"),
                                   QStringLiteral("5 lapos leporelló"),
                                   QStringLiteral("6 lapos leporelló"),
                                   QStringLiteral("7 lapos leporelló")};
    return nevek;
}

// 325, 485 and the 369 and 379 families.
bool Egyoldalas(const TNyomdaProfil& p)
{
    return p.Csalad325485();
}

// The pointer becomes null by itself when the window is destroyed, so GetNezetForm then builds a
// new one instead of returning a dangling address.
QPointer<TNezetForm1> GNezetForm;

}  // namespace

namespace nezetform {

TKilovesEredmeny Kalkulal(const TKilovesBemenet& Be, const TNyomdaProfil& Profil)
{
    TKilovesEredmeny r;
    // D is the number of products in one cell: two with the double knife, with the gap Kes between
    // them, else one and no gap.
    r.D = Be.DuplaTuzes ? 2 : 1;
    r.Kes = Be.DuplaTuzes ? Be.Kes : 0;
    r.bx = Be.KifutoX;
    r.by = Be.ElteroKifutok ? Be.KifutoY : Be.KifutoX;
    // The index 0 to 6 becomes 1 to 7 pages; the clamp also covers a list with nothing selected.
    r.N = std::clamp(Be.OldalIndex, 0, 6) + 1;
    // The spine widens the cell only for a page pair; other page counts ignore the value in the
    // edit.
    r.Gerinc = r.N == 2 ? Be.Gerinc : 0;
    r.J = Be.Jobb;
    r.B = Be.Bal;
    // F always gets the larger of the two margins, whichever edit holds it. L gets the smaller one
    // only when the part has the kiloves column, its value is not 2 and Sw is off. With 5 and 12,
    // F is 12 and L is 5, or 12 in the other cases.
    r.F = std::max(Be.Lent, Be.Fent);
    r.L = Be.VanKiloves && Be.Kiloves != 2 && !Be.Sw ? std::min(Be.Fent, Be.Lent) : std::max(Be.Fent, Be.Lent);

    // The cell is the product with its bleed. Two pages of 210 × 297 with bleed 3 and spine 5 give
    // 2 * 210 + 6 + 5 = 431 by 297 + 6 = 303. The second layout is the same cell turned by 90
    // degrees.
    const double egyik = r.N * Be.alakx + 2 * r.bx + r.Gerinc;
    const double masik = r.D * Be.alaky + 2 * r.by + r.Kes;
    r.E[0].CellaX = egyik;
    r.E[0].CellaY = masik;
    r.E[1].CellaX = masik;
    r.E[1].CellaY = egyik;

    // These two flags choose the counting rule, and csomagolo is tested first. Technology 26
    // therefore counts by Kepszam in a packaging profile and may count as two-sided elsewhere.
    const bool csomagolo = Profil.Csomagolo() && (Be.Techkod == 23 || Be.Techkod == 26);
    const bool ketoldalas =
        !Egyoldalas(Profil) && Be.Techkod != 15 && Be.Techkod != 23 && Be.Techkod != 24 && Be.Techkod != 27;
    const double terulet = Be.papirx * Be.papiry;

    for (int i = 0; i < 2; ++i) {
        TKilovesElrendezes& e = r.E[std::size_t(i)];
        // On a 1000 × 700 sheet with side margins of 5 and 5 and F and L of 12 and 5, the 431 ×
        // 303 cell fits 990 / 431 = 2 times across and 683 / 303 = 2 times down. Turned, it fits 3
        // times across and once down.
        e.nx = Cellak(Be.papirx - (r.J + r.B), e.CellaX);
        e.ny = Cellak(Be.papiry - (r.L + r.F), e.CellaY);
        // Widened to 64 bits because the captions multiply these numbers, and a capped cell count
        // times the pages would overflow an int.
        const qint64 nx = e.nx, ny = e.ny, N = r.N, D = r.D;
        if (csomagolo) {
            // Kepszam may be a fraction, so the product is formed in floating point and cut to a
            // whole number at the end.
            e.Darab = Darabszam(double(nx) * double(ny) * Be.Kepszam);
            e.Felirat = Egesz(nx) + QStringLiteral(" * ") + Egesz(ny) + QStringLiteral(" * ") + FloatToStr(Be.Kepszam) +
                        QStringLiteral(" kép = ") + Egesz(e.Darab);
        } else if (ketoldalas) {
            // The closing factor 2 counts both sides of the sheet. Two by two cells of a page pair
            // give 1 * 2 * 2 * 2 * 2 = 16 with the caption "4 * 2 * 2= 16"; the turned layout with
            // 3 by 1 cells gives 12.
            e.Darab = Darabszam(double(D) * double(N) * double(nx) * double(ny) * 2);
            e.Felirat = i == 0 ? Egesz(N * nx) + QStringLiteral(" * ") + Egesz(D * ny)
                               : Egesz(nx) + QStringLiteral(" * ") + Egesz(N * ny * D);
            e.Felirat += QStringLiteral(" * 2= ") + Egesz(e.Darab);
        } else {
            e.Darab = Darabszam(double(nx) * double(ny) * double(N));
            e.Felirat = i == 0 ? Egesz(N * nx) + QStringLiteral(" * ") + Egesz(ny) + QStringLiteral("= ")
                               : Egesz(nx) + QStringLiteral(" * ") + Egesz(N * ny) + QStringLiteral(" = ");
            e.Felirat += Egesz(e.Darab);
        }
        const double hasznos = double(nx) * double(N) * double(ny) * double(D) * Be.alakx * Be.alaky;
        // The waste is what the trimmed pages leave of the whole sheet, so bleed, spine and
        // margins count as waste. Eight pages of 210 × 297 cover 498960 of 700000, about 71.3 %,
        // which shows as 28 %. A sheet without area shows 0 instead of dividing by zero.
        const qint64 eselek = terulet > 0 ? qint64(std::trunc(100 - hasznos / terulet * 100)) : 0;
        // Both sizes are written height first. In the example the smallest sheet is 2 * 303 + 17 =
        // 623 by 2 * 431 + 10 = 872.
        e.Info = QStringList{
            CrossTrans(QStringLiteral("Minimális ívméret")) + QStringLiteral(": ") +
                Egesz(Kerekit(e.CellaY * ny + r.L + r.F)) + QStringLiteral(" × ") +
                Egesz(Kerekit(e.CellaX * nx + r.J + r.B)),
            CrossTrans(QStringLiteral("Jelenlegi ívméret")) + QStringLiteral(": ") + Egesz(Kerekit(Be.papiry)) +
                QStringLiteral(" × ") + Egesz(Kerekit(Be.papirx)),
            CrossTrans(QStringLiteral("Papír eselék")) + QStringLiteral("     : ") + Egesz(eselek) + QStringLiteral("%")};
        // The two layouts always get opposite letters: with Hszi set the first is K and the second
        // H, without it the reverse. KilovesKep uses the same test for its label, so the two must
        // change together.
        e.Szi = (i == 0) == Be.Hszi ? QLatin1Char('K') : QLatin1Char('H');
        // An odd number of columns is marked for Kiloves 1 and an odd number of rows for Kiloves
        // 2; a single column or row is not. This only sets a warning text, the count stays as
        // calculated.
        if (e.nx > 1 && e.nx % 2 == 1 && Be.Kiloves == 1)
            e.Figyelmeztetes = CrossTrans(QStringLiteral("A beforgatás miatt nem használható!"));
        else if (e.ny > 1 && e.ny % 2 == 1 && Be.Kiloves == 2)
            e.Figyelmeztetes = CrossTrans(QStringLiteral("A buktatás miatt nem használható!"));
    }
    return r;
}

int AlapValasztas(int Maxoldal, int Darab1, int Darab2)
{
    if (Maxoldal != 0) {
        // A stored count is matched against both layouts. With 16 stored and counts of 16 and 12
        // the answer is 1; 14 matches neither and gives 0, the free choice. When both layouts have
        // the stored count, the second wins.
        int v = 0;
        if (Maxoldal == Darab1)
            v = 1;
        if (Maxoldal == Darab2)
            v = 2;
        return v;
    }
    // Without a stored count the layout with more pieces is chosen, and the second one on a tie.
    return Darab2 < Darab1 ? 1 : 2;
}

TMargok GepMargok(double mjobb, double mbal, double mfent, double mlent, int Techkod, int Kiloves, bool Sw)
{
    TMargok m;
    m.Jobb = mjobb;
    m.Bal = mbal;
    if (Techkod == 22 || Techkod == 24) {
        // For these two technologies the bottom margin is taken as it stands, neither rounded nor
        // exchanged with the top one.
        m.Fent = 0;
        m.Lent = mlent;
    } else {
        // The larger margin goes to the top whichever side the machine data names. From 5.4 and
        // 12.5 the top gets 12, as halves round to even, and the bottom gets 5, or 12 as well with
        // Kiloves 2 or Sw.
        m.Fent = double(Kerekit(std::max(mfent, mlent)));
        m.Lent = Kiloves == 2 || Sw ? m.Fent : double(Kerekit(std::min(mfent, mlent)));
    }
    return m;
}

TMargok TagMargok(const TMargok& Nez, const TMargok& Gep)
{
    // A stored -1 means that this margin is not overridden and comes from the machine. Each margin
    // is decided by itself.
    return TMargok{Nez.Jobb == -1 ? Gep.Jobb : Nez.Jobb, Nez.Bal == -1 ? Gep.Bal : Nez.Bal,
                   Nez.Fent == -1 ? Gep.Fent : Nez.Fent, Nez.Lent == -1 ? Gep.Lent : Nez.Lent};
}

TMargok TarolandoMargok(const TMargok& M, double mjobb, double mbal, double mfent, double mlent)
{
    // Only when all four margins equal the machine's is -1 stored, and the part then goes on
    // taking its margins from the machine at the next loading. One differing margin stores all
    // four, rounded: 5, 5, 0, 5 against a machine's 5, 5, 10, 5 is stored as 5, 5, 0, 5.
    if (M.Jobb == mjobb && M.Bal == mbal && M.Fent == mfent && M.Lent == mlent)
        return TMargok{-1, -1, -1, -1};
    return TMargok{double(Kerekit(M.Jobb)), double(Kerekit(M.Bal)), double(Kerekit(M.Fent)),
                   double(Kerekit(M.Lent))};
}

int AlapOldalIndex(int Nezoldal, int Oldal, int Techkod, const TNyomdaProfil& Profil)
{
    // A choice stored earlier wins over the guesses below; the cap keeps it within the seven list
    // items.
    if (Nezoldal >= 0)
        return std::min(Nezoldal, 6);
    if (Egyoldalas(Profil))
        return 0;
    if (Techkod == 15 || Techkod == 23 || Techkod == 24 || Techkod == 26 || Techkod == 27)
        return 0;
    if (Oldal == 2)
        return 0;
    // Six pages are three leaves of two sides each, hence index 2, the three-leaf leporello.
    if (Oldal == 6)
        return 2;
    // Multiples of four default to the page pair, so 16 gives 1. A count such as 10 fits no rule
    // and gives -1, on which Betoltes leaves the list alone.
    if (Oldal % 4 == 0)
        return 1;
    return -1;
}

QImage KilovesKep(const TKilovesBemenet& Be, const TKilovesEredmeny& Er, int Elrendezes, int Oldal, bool Kepernyo)
{
    // At least two pixels, so that the scale below, which uses s - 1, stays above zero.
    const int s = std::max(Oldal, 2);
    QImage kep(s, s, QImage::Format_RGB32);
    kep.fill(QColor(240, 240, 240));
    // Without a sheet size there is no scale, so the plain grey square is the whole picture.
    if (!(Be.papirx > 0) || !(Be.papiry > 0))
        return kep;
    const TKilovesElrendezes& e = Er.E[std::size_t(Elrendezes)];
    QPainter p(&kep);
    // The sheet spans the width (the height for a portrait sheet).
    const double arany = (s - 1) / std::max(Be.papirx, Be.papiry);
    const double w = Be.papirx * arany, h = Be.papiry * arany;
    // The sheet is centred in the square picture, so the shorter dimension leaves a grey band on
    // both sides.
    const QRectF iv(1 + (s - 1 - w) / 2, (s - h) / 2, w - 1, h - 1);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::white);
    p.drawRect(iv);

    const QPen piros(Qt::red, 1, Qt::DashLine);
    p.setPen(piros);
    // The dashed lines bound the printable area: J is measured from the right edge, B from the
    // left, F from the top and L from the bottom.
    const double jx = iv.right() - Er.J * arany, bx = iv.left() + Er.B * arany;
    const double fy = iv.top() + Er.F * arany, ly = iv.bottom() - Er.L * arany;
    p.drawLine(QPointF(jx, iv.top()), QPointF(jx, iv.bottom()));
    p.drawLine(QPointF(bx, iv.top()), QPointF(bx, iv.bottom()));
    p.drawLine(QPointF(iv.left(), fy), QPointF(iv.right(), fy));
    p.drawLine(QPointF(iv.left(), ly), QPointF(iv.right(), ly));

    const double cx = e.CellaX * arany, cy = e.CellaY * arany;
    // Cells too many to tell apart are drawn as one hatched block.
    const bool egyenkent = qint64(e.nx) * e.ny <= 4000 && cx >= 2 && cy >= 2;
    const double blokkx = cx * e.nx, blokky = cy * e.ny;
    // The block of cells is centred between the margin lines, not on the sheet, so unequal margins
    // move it off the middle.
    const QPointF bal0((bx + jx - blokkx) / 2, (fy + ly - blokky) / 2);
    const bool fekvo = Elrendezes == 0;
    // The second layout is turned, so the two bleeds change places along with the cell sides.
    const double kx = (fekvo ? Er.bx : Er.by) * arany, ky = (fekvo ? Er.by : Er.bx) * arany;
    if (e.nx > 0 && e.ny > 0) {
        // The hatching is painted first, under the whole block. The white products drawn over it
        // later leave it visible only in the bleed strips, and it remains alone when the cells are
        // too small to draw one by one.
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(QColor(192, 192, 192), Qt::FDiagPattern));
        p.drawRect(QRectF(bal0, QSizeF(blokkx, blokky)));
    }
    for (int ix = 0; egyenkent && ix < e.nx; ++ix)
        for (int iy = 0; iy < e.ny; ++iy) {
            const QRectF cella(bal0.x() + ix * cx, bal0.y() + iy * cy, cx, cy);
            p.setPen(QPen(QColor(128, 128, 128), 1, Qt::SolidLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cella);
            // Taking the bleed off all four sides leaves the trimmed product, including the spine
            // and the knife gap if there is one.
            const QRectF termek = cella.adjusted(kx, ky, -kx, -ky);
            p.setPen(QPen(Qt::red, 1, Qt::DotLine));
            p.setBrush(Qt::white);
            p.drawRect(termek);
            // The knife between the two products of a double-knife cell.
            if (Er.D == 2) {
                const double kes = Er.Kes * arany;
                // A gap below 1 is too narrow for a hatched strip and is drawn as a single line
                // through the middle.
                if (Er.Kes < 1) {
                    p.setPen(QPen(Qt::black, 1));
                    if (fekvo)
                        p.drawLine(QPointF(termek.left(), termek.center().y()), QPointF(termek.right(), termek.center().y()));
                    else
                        p.drawLine(QPointF(termek.center().x(), termek.top()), QPointF(termek.center().x(), termek.bottom()));
                } else {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QBrush(QColor(0, 128, 0), Qt::DiagCrossPattern));
                    if (fekvo)
                        p.drawRect(QRectF(termek.left(), termek.center().y() - kes / 2, termek.width(), kes));
                    else
                        p.drawRect(QRectF(termek.center().x() - kes / 2, termek.top(), kes, termek.height()));
                }
            }
            // Page boundaries inside the product, with the spine between.
            const double lap = Be.alakx * arany, g = Er.Gerinc * arany;
            for (int k = 1; k < Er.N; ++k) {
                // The centre of boundary k lies after k pages and k - 0.5 spines. With pages of
                // 210 and a spine of 5 the first is at 212.5, so the strip runs from 210 to 215.
                // With more than two pages the spine is 0 and the boundaries are plain multiples
                // of the page.
                const double hatar = k * lap + (k - 0.5) * g;
                const double poz = fekvo ? termek.left() + hatar : termek.top() + hatar;
                // Draws across the product at a given position: a vertical line in the first
                // layout, a horizontal one in the turned one.
                auto vonal = [&](double at) {
                    if (fekvo)
                        p.drawLine(QPointF(at, termek.top()), QPointF(at, termek.bottom()));
                    else
                        p.drawLine(QPointF(termek.left(), at), QPointF(termek.right(), at));
                };
                if (g > 0) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QBrush(QColor(255, 255, 0), Qt::DiagCrossPattern));
                    if (fekvo)
                        p.drawRect(QRectF(poz - g / 2, termek.top(), g, termek.height()));
                    else
                        p.drawRect(QRectF(termek.left(), poz - g / 2, termek.width(), g));
                    p.setPen(QPen(Qt::red, 1, Qt::DotLine));
                    vonal(poz - g / 2);
                    vonal(poz + g / 2);
                } else {
                    p.setPen(QPen(Qt::red, 1, Qt::DotLine));
                    vonal(poz);
                }
            }
        }
    if (Kepernyo) {
        // Same test as for Szi in Kalkulal. The label appears only on the screen version of the
        // picture.
        const bool k = (Elrendezes == 0) == Be.Hszi;
        const QString cimke = k ? QStringLiteral("<- K ->") : QStringLiteral("<- H ->");
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(Qt::black);
        const QFontMetrics fm(font);
        p.drawText(QPointF((s - fm.horizontalAdvance(cimke)) / 2.0, s - 2 - fm.descent()), cimke);
    }
    if (!e.Figyelmeztetes.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::red);
        p.drawText(QPointF(4, s / 2.0), e.Figyelmeztetes);
    }
    return kep;
}

QStringList MentesSorok(double meretx, double merety, const QString& KifutoX, double vagottx, double vagotty,
                        const TMargok& M)
{
    // The bleed arrives as text and is written just as the user typed it, while the margins are
    // rounded and listed right, left, bottom, top.
    return QStringList{
        CrossTrans(QStringLiteral("Vágott méret")) + QStringLiteral(": ") + FloatToStr(meretx) + QStringLiteral("×") +
            FloatToStr(merety) + QStringLiteral(" mm"),
        CrossTrans(QStringLiteral("Kifutó")) + QStringLiteral(": ") + KifutoX + QStringLiteral(" mm"),
        CrossTrans(QStringLiteral("Papír méret")) + QStringLiteral(": ") + FloatToStr(vagottx) + QStringLiteral("×") +
            FloatToStr(vagotty) + QStringLiteral(" mm"),
        CrossTrans(QStringLiteral("Nem nyomható terület")) + QStringLiteral(": ") + Egesz(Kerekit(M.Jobb)) +
            QStringLiteral("/") + Egesz(Kerekit(M.Bal)) + QStringLiteral("/") + Egesz(Kerekit(M.Lent)) +
            QStringLiteral("/") + Egesz(Kerekit(M.Fent)) + QStringLiteral(" mm")};
}

void KilovesMentes(const QString& FileName, const QImage& Kep, const QStringList& Sorok)
{
    // The picture is saved first, so a failure here leaves no text file without its picture.
    if (!Kep.save(FileName, "BMP"))
        throw Exception(QStringLiteral("A kép nem menthető: %1").arg(FileName));
    // The last three characters are replaced, so the name has to end in a three-letter extension:
    // kep.bmp gives kep.txt.
    const QString txt = FileName.left(FileName.size() - 3) + QStringLiteral("txt");
    if (QFile::exists(txt))
        QFile::remove(txt);
    QFile f(txt);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("A fájl nem írható: %1").arg(txt));
    QByteArray b;
    // The lines go out in the ANSI code page with Windows line ends, not in Qt's own Unicode.
    for (const QString& s : Sorok)
        b += codepage::EncodeAnsi(s) + "\r\n";
    f.write(b);
}

}  // namespace nezetform

// --- The window -------------------------------------------------------------------------

TNezetForm1::TNezetForm1(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Init();
}

TNezetForm1::~TNezetForm1() = default;

// The design is nezetform.ui; the edits are plain controls, loaded from the
// part on opening and written back by OK.
void TNezetForm1::Init()
{
    setupUi(this);

    setWindowTitle(CrossTrans(QStringLiteral("Kirakás")));
    for (const QString& s : OldalNevek())
        cbOldal->addItem(CrossTrans(s));
    rbElrendezes1->setText(QStringLiteral("&1. ") + CrossTrans(QStringLiteral("Elrendezés")));
    rbElrendezes2->setText(QStringLiteral("&2. ") + CrossTrans(QStringLiteral("Elrendezés")));
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // Bleeds may have decimals only in these profiles; elsewhere just digits are accepted. Both
    // patterns also allow an empty edit, which Szam reads as 0.
    const QString kifutoMinta = profil.Csalad325485() ? QStringLiteral("[0-9]*([.,][0-9]*)?") : QStringLiteral("[0-9]*");
    for (QLineEdit* e : {edKifutoX, edKifutoY})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(kifutoMinta), e));
    for (QLineEdit* e : {edJobb, edBal, edFent, edLent, edGerinc, edKes})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?")), e));
    cbOldal->setVisible(!profil.Csomagolo());
    lblOldal->setVisible(!profil.Csomagolo());

    // Every edit recalculates at once. While Betoltes fills the controls these signals fire too,
    // and FBetoltes makes Kalkulal ignore them.
    auto ujra = [this] { Kalkulal(); };
    for (QLineEdit* e : {edGerinc, edKifutoX, edKifutoY, edKes})
        connect(e, &QLineEdit::textChanged, this, ujra);
    for (QLineEdit* e : {edJobb, edBal, edFent, edLent})
        connect(e, &QLineEdit::textChanged, this, [this, e] { MargoValtozas(e); });
    connect(cbOldal, &QComboBox::currentIndexChanged, this, [this] {
        // Index 1 is the page pair, the only choice for which the calculation uses the spine.
        const bool gerinc = cbOldal->currentIndex() == 1;
        lblGerinc->setVisible(gerinc);
        edGerinc->setVisible(gerinc);
        Kalkulal();
    });
    connect(cbElteroKifutok, &QCheckBox::toggled, this, [this](bool be) {
        edKifutoY->setEnabled(be);
        Kalkulal();
    });
    connect(cbDupla, &QCheckBox::toggled, this, ujra);
    // The three choices sit in different panels: one group keeps them exclusive.
    auto* valasztasok = new QButtonGroup(this);
    for (QRadioButton* r : {rbElrendezes1, rbElrendezes2, rbEgyeb}) {
        valasztasok->addButton(r);
        connect(r, &QRadioButton::toggled, this, [this] { Szinezes(); });
    }
    connect(btnMargoLink, &QToolButton::clicked, this, [this] { MargoLinkClick(); });
    connect(btnGreifferNelkul, &QPushButton::clicked, this, [this] { GreifferNelkulClick(); });
    connect(btnTorzsadatbol, &QPushButton::clicked, this, [this] { TorzsadatbolClick(); });
    connect(btnNyomtatas1, &QPushButton::clicked, this, [this] { NyomtatasClick(0); });
    connect(btnNyomtatas2, &QPushButton::clicked, this, [this] { NyomtatasClick(1); });
    connect(btnMentes1, &QPushButton::clicked, this, [this] { MentesClick(0); });
    connect(btnMentes2, &QPushButton::clicked, this, [this] { MentesClick(1); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // A click on a layout's picture or panel chooses it.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2), static_cast<QWidget*>(PaintBox1),
                       static_cast<QWidget*>(PaintBox2)})
        w->installEventFilter(this);
    // With the usual policy the label would ask for the size of its pixmap. Each new picture could
    // then resize the label, and the resize handler would draw yet another one.
    PaintBox1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    PaintBox2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool TNezetForm1::eventFilter(QObject* watched, QEvent* e)
{
    // Both pictures are squares that fit the first one's box.
    if (e->type() == QEvent::Resize && watched == PaintBox1) {
        const int s = std::min(PaintBox1->width() - 20, PaintBox1->height() - 20);
        // Redraws only when the usable size really changed, as every redraw makes four images.
        if (s > 20 && s != FOldal) {
            FOldal = s;
            Kalkulal();
        }
    }
    if (e->type() == QEvent::MouseButtonPress) {
        // The click only checks the radio button; the colouring follows from its toggled signal,
        // and the event still goes on to the base class.
        if (watched == Panel1 || watched == PaintBox1)
            rbElrendezes1->setChecked(true);
        else if (watched == Panel2 || watched == PaintBox2)
            rbElrendezes2->setChecked(true);
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

bool TNezetForm1::Betoltes(TDataSet* Tag)
{
    // The window keeps the dataset and goes on reading it for calculating, saving and printing, so
    // it must stay open and on the same part while the window is in use.
    dsTag = Tag;
    // Null sizes read as 0 and are refused here too, since both the cell and the sheet need a real
    // size.
    if (F(Tag, "vagottx") == 0 || F(Tag, "vagotty") == 0) {
        TervixFormDevExUnit::TervixShowMessage(CrossTrans(QStringLiteral("Nem adott meg papírméretet!")));
        return false;
    }
    if (F(Tag, "meretx") == 0 || F(Tag, "merety") == 0) {
        TervixFormDevExUnit::TervixShowMessage(CrossTrans(QStringLiteral("Nem adott meg méretet!")));
        return false;
    }
    // Filling the edits one by one would otherwise calculate each time on a mix of the new part
    // and the previous one.
    FBetoltes = true;
    Techkod = I(Tag, "techkod");
    Kiloves = I(Tag, "kiloves");
    Sw = B(Tag, "sw");
    Kepszam = F(Tag, "tag_kepszam");
    QString gepnev;
    // The window is shared between parts, so without this reset a part whose machine is not found
    // would take over the margins of the part before it.
    mjobb = mbal = mfent = mlent = 0;
    const int gep = I(Tag, "gep");
    if (GetGyekData()->GepDataLetezik(gep)) {
        TDataSet* g = GetGyekData()->GepData(gep);
        mjobb = F(g, "mjobb");
        mbal = F(g, "mbal");
        mfent = F(g, "mfent");
        mlent = F(g, "mlent");
        gepnev = SzovegMezo(g, "nev");
    }
    // The part's own margins win, and the machine's fill in where the part holds -1. Both sets run
    // right, left, top, bottom.
    const nezetform::TMargok m = nezetform::TagMargok(
        {F(Tag, "nezj"), F(Tag, "nezb"), F(Tag, "nezf"), F(Tag, "nezl")},
        nezetform::GepMargok(mjobb, mbal, mfent, mlent, Techkod, Kiloves, Sw));
    jmargo = m.Jobb;
    bmargo = m.Bal;
    fmargo = m.Fent;
    amargo = m.Lent;
    papirx = F(Tag, "vagottx");
    papiry = F(Tag, "vagotty");
    // The sheet is laid with its longer side across, so 700 × 1000 is calculated as 1000 × 700;
    // technology 22 keeps the sides as stored. Only the window's copies are swapped, not the
    // part's fields.
    if (papirx < papiry && Techkod != 22)
        std::swap(papirx, papiry);
    alakx = F(Tag, "meretx");
    alaky = F(Tag, "merety");
    Hszi = B(Tag, "szipara");
    DuplaTuzesKell = B(Tag, "dupla");
    duplatuzeskes_meret = int(F(Tag, "kivagokes"));
    eltero_kifutok = B(Tag, "eltero_kifutok");
    kifutoX = F(Tag, "futo");
    kifutoY = F(Tag, "kifutoy");

    const int oldal = nezetform::AlapOldalIndex(I(Tag, "nezoldal"), I(Tag, "oldal"), Techkod, TNyomdaProfil::Aktualis());
    if (oldal >= 0)
        cbOldal->setCurrentIndex(oldal);
    edGerinc->setText(FloatToStr(F(Tag, "gerinc")));
    FMargoLink = false;
    edJobb->setText(FloatToStr(jmargo));
    edBal->setText(FloatToStr(bmargo));
    edFent->setText(FloatToStr(fmargo));
    edLent->setText(FloatToStr(amargo));
    // Each loading ends with the side margins linked, however the user left the button for the
    // previous part.
    FMargoLink = true;
    btnMargoLink->setText(QStringLiteral("]"));
    lblGepNev->setText(gepnev);
    edKifutoX->setText(FloatToStr(kifutoX));
    edKifutoY->setText(FloatToStr(kifutoY));
    edKes->setText(QString::number(duplatuzeskes_meret));
    cbDupla->setChecked(DuplaTuzesKell);
    cbElteroKifutok->setChecked(eltero_kifutok);
    edKifutoY->setEnabled(eltero_kifutok);
    // Repeated here because the list signals only a change of index: a part with the same index as
    // the previous one would not update the spine's visibility.
    const bool gerinc = cbOldal->currentIndex() == 1;
    lblGerinc->setVisible(gerinc);
    edGerinc->setVisible(gerinc);
    FBetoltes = false;
    // Forced, since the window is not visible yet, and done before the default choice, which
    // compares the stored count with the fresh results.
    Kalkulal(true);
    // The default choice follows the part's stored count.
    const int maxoldal = I(Tag, "maxoldal");
    const int v = nezetform::AlapValasztas(maxoldal, FEredmeny.E[0].Darab, FEredmeny.E[1].Darab);
    (v == 1 ? rbElrendezes1 : v == 2 ? rbElrendezes2 : rbEgyeb)->setChecked(true);
    // A stored count that neither layout gives is shown as the free value, so confirming without a
    // change keeps it.
    edEgyeb->setText(v == 0 ? QString::number(maxoldal) : QString());
    // Called directly because a radio button that was already checked sends no toggled signal.
    Szinezes();
    return true;
}

nezetform::TKilovesBemenet TNezetForm1::Bemenet() const
{
    nezetform::TKilovesBemenet be;
    be.papirx = papirx;
    be.papiry = papiry;
    be.alakx = alakx;
    be.alaky = alaky;
    be.Jobb = Szam(edJobb->text());
    be.Bal = Szam(edBal->text());
    be.Fent = Szam(edFent->text());
    be.Lent = Szam(edLent->text());
    be.KifutoX = Szam(edKifutoX->text());
    // Without separate bleeds the X value serves both directions, whatever the disabled edit still
    // holds.
    be.KifutoY = cbElteroKifutok->isChecked() ? Szam(edKifutoY->text()) : be.KifutoX;
    be.ElteroKifutok = cbElteroKifutok->isChecked();
    be.DuplaTuzes = cbDupla->isChecked();
    be.Kes = StrToIntDef(edKes->text().trimmed(), 0);
    be.Gerinc = Szam(edGerinc->text());
    be.OldalIndex = std::max(cbOldal->currentIndex(), 0);
    // Whether the column exists is passed on separately from its value, because a missing column
    // also reads as 0, and Kalkulal treats the two cases differently when it chooses the lower
    // margin.
    be.VanKiloves = dsTag && dsTag->FindField(QStringLiteral("kiloves"));
    be.Kiloves = Kiloves;
    be.Sw = Sw;
    be.Hszi = Hszi;
    be.Techkod = Techkod;
    be.Kepszam = Kepszam;
    return be;
}

void TNezetForm1::Kalkulal(bool Mindig)
{
    // A hidden window does not calculate unless forced; DoShow makes up for it when the window
    // appears.
    if (FBetoltes || (!Mindig && !isVisible()))
        return;
    if (!dsTag)
        throw Exception(QStringLiteral("Nincs megadva NezetForm.dsTag!"));
    const nezetform::TKilovesBemenet be = Bemenet();
    // The result is kept because the drawing, the default choice, OK and closing all read it. It
    // has to be set before Rajzolas, which draws from it.
    FEredmeny = nezetform::Kalkulal(be, TNyomdaProfil::Aktualis());
    duplatuzeskes_helyi = FEredmeny.Kes;
    kifutoX_helyi = FEredmeny.bx;
    kifutoY_helyi = FEredmeny.by;
    lblDarab1->setText(FEredmeny.E[0].Felirat);
    lblDarab2->setText(FEredmeny.E[1].Felirat);
    lblInfo1->setText(FEredmeny.E[0].Info.join(QLatin1Char('\n')));
    lblInfo2->setText(FEredmeny.E[1].Info.join(QLatin1Char('\n')));
    Rajzolas();
}

void TNezetForm1::Rajzolas()
{
    const nezetform::TKilovesBemenet be = Bemenet();
    // Until the first resize has given a usable size, the pictures are drawn at 300 pixels.
    const int s = FOldal > 0 ? FOldal : 300;
    QLabel* dobozok[2] = {PaintBox1, PaintBox2};
    for (int i = 0; i < 2; ++i) {
        // Two versions are made of each layout: the one with the grain label is shown and saved,
        // the one without it is printed.
        FKepernyo[std::size_t(i)] = nezetform::KilovesKep(be, FEredmeny, i, s, true);
        FNyomtatas[std::size_t(i)] = nezetform::KilovesKep(be, FEredmeny, i, s, false);
        dobozok[i]->setPixmap(QPixmap::fromImage(FKepernyo[std::size_t(i)]));
    }
}

void TNezetForm1::Szinezes()
{
    const QColor ezust(192, 192, 192), szurke(128, 128, 128);
    QWidget* panelek[2] = {Panel1, Panel2};
    const int v = Valasztas();
    for (int i = 0; i < 2; ++i) {
        QPalette pal = panelek[i]->palette();
        // The chosen panel turns silver. Valasztas gives 0 for the free value, which matches
        // neither i + 1, so both panels are then dark.
        pal.setColor(QPalette::Window, v == i + 1 ? ezust : szurke);
        panelek[i]->setPalette(pal);
    }
}

int TNezetForm1::Valasztas() const
{
    if (rbElrendezes1->isChecked())
        return 1;
    if (rbElrendezes2->isChecked())
        return 2;
    return 0;
}

nezetform::TMargok TNezetForm1::Margok() const
{
    return {Szam(edJobb->text()), Szam(edBal->text()), Szam(edFent->text()), Szam(edLent->text())};
}

void TNezetForm1::ValasztasokLathatok(bool Lathato)
{
    // With a packaging profile the page list stays hidden even when the choices are asked to be
    // visible.
    for (QWidget* w : std::initializer_list<QWidget*>{lblOldal, cbOldal, rbEgyeb, edEgyeb})
        w->setVisible(Lathato && (w == rbEgyeb || w == edEgyeb || !TNyomdaProfil::Aktualis().Csomagolo()));
}

void TNezetForm1::MargoValtozas(QLineEdit* Forras)
{
    // Only the two side margins are linked; top and bottom always change separately.
    if (FMargoLink && !FBetoltes && (Forras == edJobb || Forras == edBal)) {
        QLineEdit* masik = Forras == edJobb ? edBal : edJobb;
        if (masik->text() != Forras->text()) {
            // With its signals blocked the mirrored edit neither copies back nor calculates; the
            // single Kalkulal below covers both changes.
            const QSignalBlocker b(masik);
            masik->setText(Forras->text());
        }
    }
    Kalkulal();
}

void TNezetForm1::MargoLinkClick()
{
    // Linking does not level margins that already differ; the next edit of either one does.
    FMargoLink = !FMargoLink;
    btnMargoLink->setText(FMargoLink ? QStringLiteral("]") : QStringLiteral("×"));
}

void TNezetForm1::GreifferNelkulClick()
{
    const bool link = FMargoLink;
    FMargoLink = false;
    for (QLineEdit* e : {edJobb, edBal, edFent, edLent})
        e->setText(QStringLiteral("0"));
    FMargoLink = link;
}

void TNezetForm1::TorzsadatbolClick()
{
    // Starts again from the machine's values kept at loading and passes over any margins stored in
    // the part.
    const nezetform::TMargok m = nezetform::GepMargok(mjobb, mbal, mfent, mlent, Techkod, Kiloves, Sw);
    const bool link = FMargoLink;
    // With the link on, the second side margin would overwrite the first: for 5 on the right and 8
    // on the left, filling the left edit would turn the right one into 8 as well.
    FMargoLink = false;
    edJobb->setText(FloatToStr(m.Jobb));
    edBal->setText(FloatToStr(m.Bal));
    edFent->setText(FloatToStr(m.Fent));
    edLent->setText(FloatToStr(m.Lent));
    FMargoLink = link;
}

void TNezetForm1::OKClick()
{
    const int v = Valasztas();
    // The free value has no layout and so no grain direction; the blank makes KilovesMegjelenites
    // leave the part's direction alone.
    Szi = v == 1 ? FEredmeny.E[0].Szi : v == 2 ? FEredmeny.E[1].Szi : QChar(QLatin1Char(' '));
    SetModalResult(mrOk);
}

void TNezetForm1::DoClose(TCloseAction& Action)
{
    // The results are put into the fields on closing, where KilovesMegjelenites finds them after
    // ShowModal.
    const int v = Valasztas();
    if (v == 1)
        darab = FEredmeny.E[0].Darab;
    else if (v == 2)
        darab = FEredmeny.E[1].Darab;
    else {
        bool ok = false;
        const double egyeb = edEgyeb->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // A typed count is rounded, 12,5 giving 12. Empty or unreadable text falls back to the
        // larger of the two calculated counts.
        darab = ok ? int(Kerekit(egyeb)) : int(Kerekit(std::max(FEredmeny.E[1].Darab, FEredmeny.E[0].Darab)));
        if (ok)
            FHarmadik = darab;
    }
    const nezetform::TMargok m = Margok();
    jmargo = m.Jobb;
    bmargo = m.Bal;
    fmargo = m.Fent;
    amargo = m.Lent;
    TTervixDevExForm::DoClose(Action);
}

void TNezetForm1::DoShow()
{
    TTervixDevExForm::DoShow();
    // Forced, so the first picture does not depend on whether the window already counts as visible
    // here.
    Kalkulal(true);
}

void TNezetForm1::MentesClick(int Elrendezes)
{
    TSaveDialog d;
    d.Title = CrossTrans(QStringLiteral("Kilövés mentése képként"));
    d.Filter = QStringLiteral("Bitmap file|*.bmp");
    d.DefaultExt = QStringLiteral("bmp");
    d.FileName = CrossTrans(QStringLiteral("kilövés")) + QStringLiteral(".bmp");
    if (!d.Execute(this))
        return;
    // The sheet size comes from the part's fields, so the text gives it as stored, while the
    // picture shows it with the longer side across.
    nezetform::KilovesMentes(d.FileName, FKepernyo[std::size_t(Elrendezes)],
                             nezetform::MentesSorok(alakx, alaky, edKifutoX->text(), F(dsTag, "vagottx"),
                                                    F(dsTag, "vagotty"), Margok()));
}

QStringList TNezetForm1::NyomtatasSorok() const
{
    TDataSet* t = dsTag;
    QString tipus = SzovegMezo(t, "tipusnev").trimmed();
    // Without a type name in the dataset it is looked up by the type's code and the part's note is
    // added to it.
    if (tipus.isEmpty()) {
        QVariant nev;
        TervixQuery::GetSQLValue(QStringLiteral("select nev from tagtip where kod = :kod"), {QStringLiteral("kod")},
                                 {I(t, "tipus")}, QStringLiteral("nev"), nev);
        tipus = (nev.toString() + QLatin1Char(' ') + SzovegMezo(t, "megj")).trimmed();
    }
    QString tag = tipus + QStringLiteral(": ") + FloatToStr(F(t, "meretx")) + QStringLiteral("x") +
                  FloatToStr(F(t, "merety")) + QStringLiteral(" mm ") + QString::number(I(t, "oldal")) +
                  QLatin1Char(' ') + CrossTrans(QStringLiteral("oldal")) + QLatin1Char(' ') +
                  QString::number(I(t, "szin1")) + QStringLiteral(" + ") + QString::number(I(t, "szin2")) +
                  QLatin1Char(' ') + CrossTrans(QStringLiteral("szín"));
    if (Kiloves == 1)
        tag += QLatin1Char(' ') + CrossTrans(QStringLiteral("Bef."));
    else if (Kiloves == 2)
        tag += QLatin1Char(' ') + CrossTrans(QStringLiteral("Bukt."));
    const nezetform::TMargok m = Margok();
    const QString margo = CrossTrans(QStringLiteral("f:")) + FloatToStr(m.Fent) + QLatin1Char(' ') +
                          CrossTrans(QStringLiteral("l:")) + FloatToStr(m.Lent) + QLatin1Char(' ') +
                          CrossTrans(QStringLiteral("j:")) + FloatToStr(m.Jobb) + QLatin1Char(' ') +
                          CrossTrans(QStringLiteral("b:")) + FloatToStr(m.Bal) + QStringLiteral(" mm");
    // Both bleeds are printed only when they are separate; otherwise the one value stands for both
    // directions.
    const QString kifuto = (cbElteroKifutok->isChecked()
                                ? QStringLiteral("X: ") + edKifutoX->text() + QLatin1Char(' ') +
                                      CrossTrans(QStringLiteral("és")) + QStringLiteral(" Y:") + edKifutoY->text()
                                : edKifutoX->text()) +
                           QStringLiteral(" mm");
    return QStringList{
        CrossTrans(QStringLiteral("Papír méret:")) + QLatin1Char(' ') + FloatToStr(F(t, "vagottx")) + QStringLiteral("x") +
            FloatToStr(F(t, "vagotty")) + QStringLiteral(" mm"),
        CrossTrans(QStringLiteral("Gép:")) + QLatin1Char(' ') + lblGepNev->text(),
        CrossTrans(QStringLiteral("Tag:")) + QLatin1Char(' ') + tag,
        CrossTrans(QStringLiteral("Nem nyomható terület:")) + QLatin1Char(' ') + margo,
        CrossTrans(QStringLiteral("Kifutó:")) + QLatin1Char(' ') + kifuto,
        CrossTrans(QStringLiteral("Gerinc:")) + QLatin1Char(' ') +
            (cbOldal->currentIndex() == 1 ? edGerinc->text() + QStringLiteral(" mm") : QStringLiteral(" -")),
        CrossTrans(QStringLiteral("Munka:")) + QLatin1Char(' ') + MunkaSzoveg,
        CrossTrans(QStringLiteral("Megrendelő:")) + QLatin1Char(' ') + MegrendeloSzoveg};
}

void TNezetForm1::NyomtatasRiport(TQuickRep& rep, int Elrendezes) const
{
    rep.ReportTitle = QStringLiteral("Tervix - Kilövés");
    TQRBand* cim = rep.CreateBand(rbTitle);
    const QStringList sorok = NyomtatasSorok();
    // The band must hold the lines and the picture below them. Eight lines need 40 + 176 + 680 =
    // 896, with the picture running from 186 to 866.
    cim->Height = 40 + 22 * sorok.size() + 680;
    double y = 0;
    for (const QString& s : sorok) {
        auto* l = cim->Add<TQRLabel>();
        l->SetBounds(0, y, 700, 20);
        // The caption has to be in place before the fitting call, which works on this text.
        l->Caption = s;
        // a long job title or customer prints smaller within the line
        QrElemek::Illeszkedo(l);
        y += 22;
    }
    auto* kep = cim->Add<TQRImage>();
    kep->SetBounds(0, y + 10, 680, 680);
    kep->Picture = FNyomtatas[std::size_t(Elrendezes)];
    kep->Stretch = true;
    kep->KeepAspect = true;
    TQRBand* lab = rep.CreateBand(rbPageFooter);
    lab->Height = 24;
    auto* datum = lab->Add<TQRLabel>();
    datum->SetBounds(0, 0, 700, 20);
    datum->Caption = QStringLiteral("Tervix Kalkuláció 3.0 - ") +
                     FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn"), Now());
}

void TNezetForm1::NyomtatasClick(int Elrendezes)
{
    TQuickRep rep;
    NyomtatasRiport(rep, Elrendezes);
    rep.Print();
}

namespace nezetform {

TNezetForm1* GetNezetForm()
{
    if (!GNezetForm) {
        // Made on first use and then kept, so anything that depends on the part has to be set
        // again by Betoltes at each opening.
        GNezetForm = CreateForm<TNezetForm1>(nullptr);
        Application()->OwnForm(GNezetForm);
    }
    return GNezetForm;
}

void KilovesMegjelenites(TDataSet* Munka, TDataSet* Tag)
{
    TNezetForm1* f = GetNezetForm();
    // Betoltes has already told the user which size is missing, and nothing has been written to
    // the part.
    if (!f->Betoltes(Tag))
        return;
    // The report heading: the quote's or the job bag's number, title and orderer.
    f->MunkaSzoveg.clear();
    // Cleared first, because the shared window would otherwise print the previous job's heading
    // when no quote or job bag is found.
    f->MegrendeloSzoveg.clear();
    if (I(Munka, "taska") < 1) {
        auto q = std::unique_ptr<TTervixQuery>(CreateTervixQuery(
            nullptr, QStringLiteral("select a.szam, a.cim, p.company from ajanlat a left join partner p on "
                                    "p.code = a.partner where a.szam = :szam")));
        q->ParamByName(QStringLiteral("szam"))->SetAsInteger(I(Munka, "ajanlat"));
        q->Open();
        if (!q->IsEmpty()) {
            f->MunkaSzoveg = SzovegMezo(q.get(), "szam") + QStringLiteral(" - ") + SzovegMezo(q.get(), "cim");
            f->MegrendeloSzoveg = SzovegMezo(q.get(), "company");
        }
    } else if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(I(Munka, "taska"))) {
        f->MunkaSzoveg = t->daTaskaszam() + QStringLiteral(" - ") + t->daCim();
        f->MegrendeloSzoveg = t->daMegrendelonev();
    }
    if (f->ShowModal() != mrOk)
        return;
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // A closed calculation can still be viewed, tried out and printed; only taking over the result
    // is refused, which is why the test comes after the window. The Csalad1 profile is exempt.
    if (!profil.Csalad1() && B(Munka, "lezart")) {
        TervixFormDevExUnit::TervixShowMessage(
            CrossTrans(QStringLiteral("A kalkuláció lezárt, a kilövés nem módosítható!")));
        return;
    }
    // An edit or insert already under way is continued. The changes are not posted here, so that
    // is left to the caller.
    if (Tag->State() == dsBrowse)
        Tag->Edit();
    Ir(Tag, "maxoldal", f->darab);
    Ir(Tag, "futo", Szam(f->edKifutoX->text()));
    Ir(Tag, "kifutoy", Szam(f->edKifutoY->text()));
    Ir(Tag, "kivagokes", Szam(f->edKes->text()));
    Ir(Tag, "eltero_kifutok", f->cbElteroKifutok->isChecked());
    if (f->Techkod == 1 || f->Techkod == 15 || f->Techkod == 20) {
        const QString regi = SzovegMezo(Tag, "szi").trimmed();
        const QString uj = QString(f->Szi).trimmed();
        // A free choice leaves uj empty and skips the whole matter, as does an unchanged
        // direction.
        if (!uj.isEmpty() && uj != regi) {
            // With this setting the user decides whether the part's direction changes. Without it
            // the part keeps its direction, and a message appears only when a real one was
            // recorded, not an empty value or a question mark.
            if (TervixCommonTools::Nyomda.NezetbolSzalirany) {
                if (TervixFormDevExUnit::TervixQuestion(CrossTrans(QStringLiteral("Más a szálirány! Módosítja?"))))
                    Ir(Tag, "szi", uj);
            } else if (!regi.isEmpty() && regi != QStringLiteral("?")) {
                TervixFormDevExUnit::TervixShowMessage(CrossTrans(QStringLiteral("Más a szálirány!")));
            }
        }
    }
    Ir(Tag, "gerinc", Szam(f->edGerinc->text()));
    // Read back as the stored choice by AlapOldalIndex at the next opening.
    Ir(Tag, "nezoldal", f->cbOldal->currentIndex());
    // Compared with the machine's raw margins, so untouched ones can go back as -1 instead of
    // being fixed in the part.
    const TMargok m = TarolandoMargok(f->Margok(), f->mjobb, f->mbal, f->mfent, f->mlent);
    Ir(Tag, "nezj", m.Jobb);
    Ir(Tag, "nezb", m.Bal);
    Ir(Tag, "nezf", m.Fent);
    Ir(Tag, "nezl", m.Lent);
}

void NezetFormFelszabaditas()
{
    // Does nothing when the window was never made or is already gone.
    if (GNezetForm)
        TFormDeleter()(GNezetForm.data());
}

}  // namespace nezetform
