/*
 * Draws a scrollable timeline with resources as rows and events as boxes, and answers which event
 * is where. Szamol assigns every event a row and a lane in FHelyek whenever resources or events
 * change; Dobozok turns these into pixel rectangles for the current scroll position, and painting,
 * hit testing and the visibility queries all use them. The horizontal scroll bar counts minutes
 * from the midnight FAlap and the vertical one counts rows, so a change of FAlap must be followed
 * by setting the horizontal value again. Event ID 0 stands for "no event".
 */
#include "production/schedule/idovonal.h"

#include "platform/core/sysutils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// TColor keeps red in the lowest byte and blue in the third, the reverse of the usual RGB order:
// 0x0000FF gives pure red.
QColor IdovonalSzin(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A TDateTime counts days, so a difference times this gives minutes, the unit of the horizontal
// scroll bar.
constexpr double PercNapban = 1440.0;

// The start of the major unit holding the day.
TDateTime SkalaKezdete(TDateTime Nap, TIdovonalSkala Skala)
{
    const QDate d = DateTimeToQDateTime(DateOf(Nap)).date();
    switch (Skala) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday (3) goes back 2 days to its
    // Monday.
    case isHet: return QDateToDateTime(d.addDays(1 - d.dayOfWeek()));
    case isHonap: return QDateToDateTime(QDate(d.year(), d.month(), 1));
    case isNap: break;
    }
    return QDateToDateTime(d);
}

// Kezdet has to be a unit start from SkalaKezdete; stepping from the first of a month then always
// lands on the first of the next.
TDateTime SkalaKovetkezo(TDateTime Kezdet, TIdovonalSkala Skala)
{
    const QDate d = DateTimeToQDateTime(Kezdet).date();
    switch (Skala) {
    case isHet: return QDateToDateTime(d.addDays(7));
    case isHonap: return QDateToDateTime(d.addMonths(1));
    case isNap: break;
    }
    return QDateToDateTime(d.addDays(1));
}

QString SkalaFelirat(TDateTime Kezdet, TIdovonalSkala Skala)
{
    switch (Skala) {
    case isHet:
        // The label names the last day inside the week, hence 6 and not 7: Monday the 3rd to
        // Sunday the 9th.
        return FormatDateTime(QStringLiteral("yyyy.mm.dd."), Kezdet) + QStringLiteral(" - ") +
               FormatDateTime(QStringLiteral("yyyy.mm.dd."), Kezdet + 6);
    case isHonap: return FormatDateTime(QStringLiteral("yyyy. mmmm"), Kezdet);
    case isNap: break;
    }
    return FormatDateTime(QStringLiteral("yyyy.mm.dd. dddd"), Kezdet);
}

}  // namespace

TIdovonal::TIdovonal(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    setMinimumHeight(FejlecMagassag + 80);
    Gorgetok();
}

void TIdovonal::SetEroforrasok(const QList<TIdovonalEroforras>& Value)
{
    FEroforrasok = Value;
    Szamol();
}

void TIdovonal::SetEsemenyek(const QList<TIdovonalEsemeny>& Value)
{
    FEsemenyek = Value;
    // The selection survives a reload only if its event is still in the list.
    if (std::none_of(FEsemenyek.begin(), FEsemenyek.end(), [this](const auto& e) { return e.ID == FKijelolt; }))
        FKijelolt = 0;
    Szamol();
}

void TIdovonal::SetMajorSkala(TIdovonalSkala Value)
{
    FSkala = Value;
    viewport()->update();
}

void TIdovonal::SetMinorSzelesseg(int Value)
{
    const TDateTime kezd = KezdoIdo();
    // The width of one hour in pixels; it is a divisor in Gorgetok and paintEvent, so it may not
    // fall below 1.
    FMinor = std::max(1, Value);
    Gorgetok();
    Mozgatas(kezd);
}

void TIdovonal::SetEroforrasokLaponkent(int Value)
{
    // Divisor in SorMagassag, so at least one row per page.
    FLaponkent = std::max(1, Value);
    Gorgetok();
}

// The time at the left edge of the grid: a scroll value of 720 means noon on the day of FAlap.
TDateTime TIdovonal::KezdoIdo() const { return FAlap + horizontalScrollBar()->value() / PercNapban; }

void TIdovonal::GoToDate(TDateTime Ido)
{
    // Until a date has been set, paintEvent leaves out the major unit headings.
    FDatumos = true;
    Mozgatas(Ido);
}

void TIdovonal::Mozgatas(TDateTime Ido)
{
    // The range grows to hold any date asked for.
    if (Ido < FAlap) {
        const int elott = int(std::lround((FAlap - DateOf(Ido)) * PercNapban));
        // The origin moves back to the midnight of the date asked for, so the minute offset
        // computed below cannot be negative.
        FAlap = DateOf(Ido);
        Gorgetok();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + elott);
    }
    const int perc = int(std::lround((Ido - FAlap) * PercNapban));
    // setValue clamps to the maximum, so without raising it a later date would stop at the old
    // end.
    if (perc > horizontalScrollBar()->maximum())
        horizontalScrollBar()->setMaximum(perc);
    horizontalScrollBar()->setValue(perc);
    viewport()->update();
}

int TIdovonal::ElsoSor() const { return verticalScrollBar()->value(); }

int TIdovonal::SorMagassag() const
{
    // Rows share the height below the header but never get under 22 pixels: 400 pixels give 50
    // each for 8 rows, and 22 instead of 20 for 20 rows.
    return std::max(22, (viewport()->height() - FejlecMagassag) / FLaponkent);
}

int TIdovonal::IdoX(TDateTime Ido) const
{
    // With FMinor at 30, an event 90 minutes after the left edge starts 45 pixels into the grid.
    // floor, unlike a plain int cast, also rounds times before the edge to the left.
    return NevSzelesseg + int(std::floor((Ido - KezdoIdo()) * PercNapban * FMinor / 60.0));
}

void TIdovonal::Szamol()
{
    FHelyek.clear();
    // Without resources there is still one row, which then takes all the events.
    const int sorok = std::max<int>(1, int(FEroforrasok.size()));
    for (int s = 0; s < sorok; ++s) {
        QList<int> sajat;
        for (int i = 0; i < FEsemenyek.size(); ++i) {
            const QVariant& r = FEsemenyek[i].ResourceID;
            const bool ismert = std::any_of(FEroforrasok.begin(), FEroforrasok.end(),
                                            [&](const auto& e) { return e.ID == r; });
            // An event with an unknown resource goes into every row. The order of the test matters
            // too: with an empty resource list ismert is false, so FEroforrasok[s] is never read.
            if (!ismert || FEroforrasok[s].ID == r)
                sajat << i;
        }
        // The lane search relies on ascending starts; events starting together keep their order in
        // the list.
        std::stable_sort(sajat.begin(), sajat.end(),
                         [this](int a, int b) { return FEsemenyek[a].Start < FEsemenyek[b].Start; });
        // Lanes: each event goes into the first lane free at its start.
        QList<TDateTime> savVege;
        const qsizetype elso = FHelyek.size();
        for (int i : sajat) {
            int sav = 0;
            // An end equal to the start counts as free. Events 8-10, 9-11 and 10-12 take lanes 0,
            // 1 and 0, so the row needs two lanes.
            while (sav < savVege.size() && savVege[sav] > FEsemenyek[i].Start)
                ++sav;
            if (sav == savVege.size())
                savVege << FEsemenyek[i].Finish;
            else
                savVege[sav] = FEsemenyek[i].Finish;
            FHelyek << THely{i, s, sav, 0};
        }
        // The lane count is known only once the whole row is placed, so it is filled in
        // afterwards, from the row's first entry on.
        for (qsizetype k = elso; k < FHelyek.size(); ++k)
            FHelyek[k].Savok = int(savVege.size());
    }
    // The scroll range: a day before the first event to a day after the last.
    TDateTime tol = 0, ig = 0;
    for (const TIdovonalEsemeny& e : FEsemenyek) {
        if (tol == 0 || e.Start < tol)
            tol = e.Start;
        if (ig == 0 || e.Finish > ig)
            ig = e.Finish;
    }
    if (!FEsemenyek.isEmpty()) {
        // Read before FAlap changes, since the same scroll value would mean another time
        // afterwards.
        const TDateTime kezd = KezdoIdo();
        FAlap = DateOf(tol) - 1;
        Gorgetok();
        // An event ending on Wednesday at 14:00 extends the range to Friday 00:00, which is all of
        // Thursday.
        horizontalScrollBar()->setMaximum(
            std::max(horizontalScrollBar()->maximum(), int(std::lround((DateOf(ig) + 2 - FAlap) * PercNapban))));
        // A reload keeps the time the user was looking at, unless it lies before the new origin.
        GoToDate(std::max(kezd, FAlap));
    }
    Gorgetok();
    viewport()->update();
}

void TIdovonal::Gorgetok()
{
    TDateTime ig = FAlap + 1;
    for (const TIdovonalEsemeny& e : FEsemenyek)
        ig = std::max(ig, DateOf(e.Finish) + 2);
    // The minutes that fit into the grid, used as the page step: 600 pixels at 30 per hour are
    // 1200 minutes.
    const int lathatoPerc = std::max(60, (viewport()->width() - NevSzelesseg) * 60 / FMinor);
    QScrollBar* h = horizontalScrollBar();
    // The old maximum is kept as a lower bound, so a range that Mozgatas extended is not cut back
    // here.
    h->setRange(0, std::max(h->maximum(), int(std::lround((ig - FAlap) * PercNapban))));
    h->setPageStep(lathatoPerc);
    h->setSingleStep(60);
    QScrollBar* v = verticalScrollBar();
    // The value is the first row shown: 12 resources at 8 per page give 0 to 4.
    v->setRange(0, std::max(0, int(FEroforrasok.size()) - FLaponkent));
    v->setPageStep(FLaponkent);
}

// Covers the rows of the current page only, but does not filter by time, so boxes may lie left or
// right of the grid.
QList<TIdovonal::TDoboz> TIdovonal::Dobozok() const
{
    QList<TDoboz> l;
    const int mag = SorMagassag();
    for (const THely& h : FHelyek) {
        const int sor = h.Sor - ElsoSor();
        if (sor < 0 || sor >= FLaponkent)
            continue;
        const TIdovonalEsemeny& e = FEsemenyek[h.Esemeny];
        const int x1 = IdoX(e.Start);
        // Very short events still get 2 pixels, so they stay visible and clickable.
        const int x2 = std::max(x1 + 2, IdoX(e.Finish));
        const int savMag = std::max(4, (mag - 4) / std::max(1, h.Savok));
        const int y = FejlecMagassag + sor * mag + 2 + h.Sav * savMag;
        // Both corners belong to a QRect, so the box is savMag - 1 high and one pixel stays free
        // between lanes.
        l << TDoboz{h.Esemeny, h.Sor, QRect(QPoint(x1, y), QPoint(x2 - 1, y + savMag - 2))};
    }
    return l;
}

QList<int> TIdovonal::LathatoEsemenyek() const
{
    QList<int> l;
    const QRect racs(NevSzelesseg, FejlecMagassag, viewport()->width() - NevSzelesseg,
                     viewport()->height() - FejlecMagassag);
    // An event with an unknown resource has a box in several rows, so its ID is added only once.
    for (const TDoboz& d : Dobozok())
        if (d.R.intersects(racs) && !l.contains(FEsemenyek[d.Esemeny].ID))
            l << FEsemenyek[d.Esemeny].ID;
    return l;
}

void TIdovonal::SetKijeloltEsemeny(int ID)
{
    FKijelolt = ID;
    viewport()->update();
}

// Works on the first placement of the event and scrolls only in the direction where it is out of
// view; an ID without a placement changes nothing.
void TIdovonal::EsemenyLathatova(int ID)
{
    for (const THely& h : FHelyek) {
        const TIdovonalEsemeny& e = FEsemenyek[h.Esemeny];
        if (e.ID != ID)
            continue;
        // The scroll bar clamps the value: with 12 rows at 8 per page, row 10 gives 4, and rows 4
        // to 11 appear.
        if (h.Sor < ElsoSor() || h.Sor >= ElsoSor() + FLaponkent)
            verticalScrollBar()->setValue(h.Sor);
        const int szeles = viewport()->width() - NevSzelesseg;
        if (szeles > 0 && (IdoX(e.Start) < NevSzelesseg || IdoX(e.Start) >= NevSzelesseg + szeles))
            GoToDate(e.Start);
        viewport()->update();
        return;
    }
}

// Empty when the event's row is not on the current page.
QRect TIdovonal::EsemenyRect(int ID) const
{
    for (const TDoboz& d : Dobozok())
        if (FEsemenyek[d.Esemeny].ID == ID)
            return d.R;
    return {};
}

int TIdovonal::EsemenyAt(const QPoint& P) const
{
    // Boxes scrolled to the left continue under the name column, where they are not painted, so
    // clicks there must not find them.
    if (P.x() < NevSzelesseg || P.y() < FejlecMagassag)
        return 0;
    for (const TDoboz& d : Dobozok())
        if (d.R.contains(P))
            return FEsemenyek[d.Esemeny].ID;
    return 0;
}

void TIdovonal::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    Gorgetok();
}

// The distances arrive in minutes and rows, not pixels, so everything is repainted instead of
// shifted.
void TIdovonal::scrollContentsBy(int, int) { viewport()->update(); }

void TIdovonal::mousePressEvent(QMouseEvent* e)
{
    const int id = EsemenyAt(e->position().toPoint());
    if (id != 0) {
        // Selected before the signal, so a directly connected slot already meets the new
        // selection.
        SetKijeloltEsemeny(id);
        Q_EMIT EsemenyKattintas(id);
    }
    QAbstractScrollArea::mousePressEvent(e);
}

void TIdovonal::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const int w = viewport()->width();
    const int h = viewport()->height();
    const int mag = SorMagassag();
    p.fillRect(0, 0, w, h, Qt::white);
    const QColor racsSzin(225, 225, 225), fejSzin(240, 240, 240), vonalSzin(160, 160, 160);
    p.fillRect(0, 0, w, FejlecMagassag, fejSzin);
    p.fillRect(0, 0, NevSzelesseg, h, fejSzin);

    // Time grid: a line and the hour at each minor unit, the major units above.
    p.setClipRect(NevSzelesseg, 0, w - NevSzelesseg, h);
    const TDateTime kezd = KezdoIdo();
    const TDateTime vege = kezd + (w - NevSzelesseg) * 60.0 / FMinor / PercNapban;
    // Starts at the whole hour at or before the left edge, so a partly visible hour keeps its
    // label. Counting whole hours also avoids adding up rounding errors of 1/24.
    const double elsoOra = std::floor(kezd * 24.0);
    for (double ora = elsoOra; ora / 24.0 <= vege; ora += 1) {
        const int x = IdoX(ora / 24.0);
        p.setPen(racsSzin);
        p.drawLine(x, FejlecMagassag / 2, x, h);
        if (FMinor >= 18) {
            p.setPen(Qt::black);
            const int oraNapon = int(std::fmod(ora, 24.0));
            p.drawText(QRect(x, FejlecMagassag / 2, FMinor, FejlecMagassag / 2), Qt::AlignCenter,
                       QStringLiteral("%1").arg(oraNapon, 2, 10, QLatin1Char('0')));
        }
    }
    for (TDateTime m = SkalaKezdete(kezd, FSkala); FDatumos && m <= vege; m = SkalaKovetkezo(m, FSkala)) {
        const int x1 = IdoX(m), x2 = IdoX(SkalaKovetkezo(m, FSkala));
        p.setPen(vonalSzin);
        p.drawLine(x1, 0, x1, h);
        p.setPen(Qt::black);
        // The text starts at the grid's edge when its unit began earlier, so the heading of a
        // partly scrolled month stays readable.
        const QRect felirat(std::max(x1, NevSzelesseg) + 3, 0, x2 - std::max(x1, NevSzelesseg) - 6,
                            FejlecMagassag / 2);
        p.drawText(felirat, Qt::AlignVCenter | Qt::AlignLeft, SkalaFelirat(m, FSkala));
    }
    // The lines that follow also cross the name column.
    p.setClipping(false);
    p.setPen(vonalSzin);
    p.drawLine(0, FejlecMagassag / 2, w, FejlecMagassag / 2);
    p.drawLine(0, FejlecMagassag - 1, w, FejlecMagassag - 1);
    p.drawLine(NevSzelesseg - 1, 0, NevSzelesseg - 1, h);

    // Resource rows.
    const int sorok = std::max<int>(1, int(FEroforrasok.size()));
    for (int s = ElsoSor(); s < sorok && s < ElsoSor() + FLaponkent; ++s) {
        const int y = FejlecMagassag + (s - ElsoSor()) * mag;
        p.setPen(vonalSzin);
        p.drawLine(0, y + mag - 1, w, y + mag - 1);
        // False for the single row drawn when there are no resources, which has no name to show.
        if (s < FEroforrasok.size()) {
            p.setPen(Qt::black);
            p.drawText(QRect(4, y, NevSzelesseg - 8, mag), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(FEroforrasok[s].Nev, Qt::ElideRight, NevSzelesseg - 8));
        }
    }

    // Events.
    p.setClipRect(NevSzelesseg, FejlecMagassag, w - NevSzelesseg, h - FejlecMagassag);
    for (const TDoboz& d : Dobozok()) {
        const TIdovonalEsemeny& e = FEsemenyek[d.Esemeny];
        const bool kijelolt = e.ID == FKijelolt && FKijelolt != 0;
        p.fillRect(d.R, IdovonalSzin(e.LabelColor));
        p.setPen(kijelolt ? QPen(Qt::black, 2) : QPen(QColor(90, 90, 90)));
        // drawRect with a pen paints one pixel beyond the width and height, so the outline is
        // reduced to stay on the filled box.
        p.drawRect(d.R.adjusted(0, 0, -1, -1));
        if (d.R.width() > 8) {
            p.setPen(Qt::black);
            p.drawText(d.R.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(e.Caption, Qt::ElideRight, d.R.width() - 6));
        }
    }
}
