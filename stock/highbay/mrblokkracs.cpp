/*
 * Loads the locations of one block from the database and shows them as a table laid out like the
 * rack, with hover details and callbacks for focus change and double click. A build fills a map
 * from code to location data; the cells store just the code, and the delegate looks the data up at
 * paint time, so the figures can be reloaded without rebuilding the cells. Painting goes through a
 * set of fonts, style colours and ready-made pictures kept between cells. Pictures are copied only
 * where that gives the same pixels as direct drawing; otherwise the same shapes are painted
 * straight onto the target.
 */
#include "stock/highbay/mrblokkracs.h"

#include "framework/tervixnaplo.h"
#include "platform/core/sysutils.h"
#include "platform/grid/cxgrid.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarlistak.h"

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/core/utf8.h"
#include <cmath>
#include <exception>
#include <memory>

namespace MRBlokkRacs {

namespace {

// A Delphi colour ($BBGGRR) as Qt's.
QColor TColor(unsigned aSzin)
{
    // The lowest byte is red and the third one blue, so 0x0000FF comes out as pure red, not blue.
    return QColor(int(aSzin & 0xFF), int((aSzin >> 8) & 0xFF), int((aSzin >> 16) & 0xFF));
}

QString Igen(bool b)
{
    return b ? L("Igen") : L("Nem");
}

}  // namespace

// Both values are rounded to whole numbers first and the division truncates: 1249 free of 2000
// gives 62. A total that rounds to 0, such as 0.4, gives 0 instead of dividing by it.
int Szazalek(double aSzabad, double aOsszes)
{
    const long long osszes = qRound64(aOsszes);
    if (osszes == 0)
        return 0;
    return int(qRound64(aSzabad) * 100 / osszes);
}

// The limits are strict, so exactly 90 is styleKek, 50 is styleSarga and 10 is styleNarancs. A
// blocked location gets its own style whatever the percentage.
QString HatterStilus(int aSzabadSzazalek, bool aTiltott)
{
    if (aTiltott)
        return L("styleKozepKitty");
    if (aSzabadSzazalek > 90)
        return L("styleZold");
    if (aSzabadSzazalek > 50)
        return L("styleKek");
    if (aSzabadSzazalek > 10)
        return L("styleSarga");
    return L("styleNarancs");
}

// Returns the title and the body as plain text with line feeds; the tooltip code escapes both and
// turns the line feeds into HTML breaks, so no markup may be put in here. The remark part is left
// out when it is empty.
std::pair<QString, QString> InfoSzoveg(const TBlokkRakhely& r)
{
    namespace D = MagasRaktarDatamodule;
    QString cim = r.Nev;
    if (r.Tiltott)
        cim += L(" [TILTOTT]");
    QString s = L("Szélesség x Mélység x Magasság(mm): \n") + QString::number(r.Szelesseg) + L(" x ")
                + QString::number(r.Melyseg) + L(" x ") + QString::number(r.Magassag);
    s += L("\nSzabad magasság(mm): ") + QString::number(r.SzabadMagassag);
    s += L("\nSzabad teherbírás / Teherbírás(kg): \n") + FormatFloat(L(",0.0"), r.SzabadTeherbiras) + L(" / ")
         + FormatFloat(L(",0.0"), r.Teherbiras);
    s += L("\nKategória: ") + D::mrKategoriaNeve(r.Kategoria);
    s += L("\nPrioritás: ") + QString::number(r.Prioritas);
    s += L("\n--");
    s += L("\nForgási sebesség: ") + D::mrForgasiSebessegNeve(r.Forgasisebesseg);
    s += L("\nNapiforgó: ") + Igen(r.Napiforgo);
    s += L("\nBontott: ") + Igen(r.Bontott);
    s += L("\nCikk típus: ") + D::mrElemTipusNeve(r.Cikktipus);
    if (!r.Megjegyzes.isEmpty())
        s += L("\n--\nMegjegyzés: ") + r.Megjegyzes;
    return {cim, s};
}

// Alap keeps the font as it was given, because Ervenyes compares against it; the drawing fonts are
// copies. Tipus and Prioritas are copied from Betu and then get smaller sizes of their own.
TCellaKeszlet::TCellaKeszlet(const QFont& aAlap, QObject* aStilusGazda)
    : Alap(aAlap), Gazda(aStilusGazda)
{
    Betu = aAlap;
    Betu.setPointSize(8);
    Tipus = Betu;
    Tipus.setBold(true);
    Tipus.setPointSize(6);
    Prioritas = Betu;
    Prioritas.setPointSize(5);
}

// The style object is looked up once per name, and again if the stored entry is null. Its colour
// is read on every call, so a colour changed in the style shows at the next paint.
QColor TCellaKeszlet::Stilus(const QString& aNev)
{
    auto it = FStilusok.constFind(aNev);
    if (it == FStilusok.constEnd() || !*it)
        it = FStilusok.insert(aNev, MagasRaktarListak::SkinStilus(Gazda, aNev));
    return (*it)->Color;
}

namespace {

// Whether an opaque picture drawn on an image of its own comes out the same
// copied onto p: the painter moves by whole pixels, on a device of an
// image's resolution, and draws over what is there.
bool Masolhato(const QPainter& p)
{
    const QTransform& t = p.transform();
    static const QImage minta(1, 1, QImage::Format_RGB32);
    const QPaintDevice* d = p.device();
    // Scaling or a fractional offset would resample the picture, and another resolution would
    // change the size of text given in points. Partial opacity or another composition mode would
    // blend the result differently.
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) && d
           && d->devicePixelRatio() == 1 && d->logicalDpiX() == minta.logicalDpiX()
           && d->logicalDpiY() == minta.logicalDpiY() && p.opacity() == 1.0
           && p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

const QColor& KeretSzin()
{
    static const QColor szurke = TColor(0x808080);
    return szurke;
}

// The frame of a marker or of the load gauge whose place is n.
void Keret(QPainter& p, const QRect& n)
{
    p.setPen(KeretSzin());
    p.setBrush(Qt::NoBrush);
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // by one to stay inside n.
    p.drawRect(n.adjusted(0, 0, -1, -1));
}

// Markers 0 to 3 stand under each other in 10 pixel steps, taking 40 pixels in height; Hatter's
// minimum cell height relies on this.
QRect JelHelye(const QRect& t, int i)
{
    return QRect(t.left(), t.top() + i * 10, 10, 10);
}

// right() is the last column inside the rectangle, so a cell of columns 0 to 99 has its gauge in
// columns 90 to 99.
QRect MeroHelye(const QRect& t)
{
    return QRect(t.right() - 9, t.top(), 10, t.height());
}

}  // namespace

// True means that the marker and gauge frames are already drawn; on false only the fill is done
// and the caller must draw the frames. Copying needs an opaque colour, since the picture has no
// alpha, and room for the 40 pixels of markers and for two 10 pixel columns side by side.
bool TCellaKeszlet::Hatter(QPainter& p, const QRect& aTeglalap, const QColor& aHatter)
{
    // Copied only when the frames stay inside the cell and apart, so that
    // the order they are drawn in makes no difference.
    if (!Kepekkel || aHatter.alpha() != 255 || aTeglalap.height() < 40 || aTeglalap.width() < 20 || !Masolhato(p)) {
        p.fillRect(aTeglalap, aHatter);
        return false;
    }
    // The same fill and frames drawn the same way on an image of their own,
    // once per colour and size.
    const TAlapKulcs kulcs{aHatter.rgb(), aTeglalap.width(), aTeglalap.height(), int(p.renderHints())};
    // The render hints are part of the key because the frames are drawn with the hints of the
    // target painter.
    auto it = FAlapok.constFind(kulcs);
    if (it == FAlapok.constEnd()) {
        const QRect t(QPoint(0, 0), aTeglalap.size());
        QImage kep(t.size(), QImage::Format_RGB32);
        QPainter q(&kep);
        q.setRenderHints(p.renderHints());
        q.fillRect(t, aHatter);
        for (int i = 0; i < 4; ++i)
            Keret(q, JelHelye(t, i));
        Keret(q, MeroHelye(t));
        // The painter has to be finished before the picture goes into the cache, as an image still
        // being painted on cannot simply be shared.
        q.end();
        it = FAlapok.insert(kulcs, kep);
    }
    p.drawImage(aTeglalap.topLeft(), *it);
    return true;
}

// Draws a short black text on a white square, in the type or the priority font. Either way p is
// left with Betu as its font, which the cell's main text relies on; the pen may have changed, so
// the caller sets its own afterwards.
void TCellaKeszlet::Jel(QPainter& p, const QRect& aHely, bool aTipus, const QString& aSzoveg)
{
    const QFont& f = aTipus ? Tipus : Prioritas;
    if (!Kepekkel || !Masolhato(p)) {
        p.fillRect(aHely, Qt::white);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(aHely, Qt::AlignCenter, aSzoveg);
        p.setFont(Betu);
        return;
    }
    // The same text drawn the same way on its own white square, once.
    const QString kulcs = (aTipus ? QLatin1Char('T') : QLatin1Char('P')) + aSzoveg + QLatin1Char('|')
                          + QString::number(aHely.width()) + QLatin1Char('x') + QString::number(aHely.height());
    // The leading letter keeps the two fonts apart: priority 5 in an 8 by 8 square has the key
    // "P5|8x8".
    auto it = FJelek.constFind(kulcs);
    if (it == FJelek.constEnd()) {
        QImage kep(aHely.size(), QImage::Format_RGB32);
        kep.fill(Qt::white);
        QPainter q(&kep);
        q.setRenderHints(p.renderHints());
        q.setFont(f);
        q.setPen(Qt::black);
        q.drawText(QRect(QPoint(0, 0), aHely.size()), Qt::AlignCenter, aSzoveg);
        q.end();
        it = FJelek.insert(kulcs, kep);
    }
    p.drawImage(aHely.topLeft(), *it);
}

// Equal fonts can still differ in which attributes were set explicitly, so the resolve masks are
// compared too. When this is false the delegate builds a new set.
bool TCellaKeszlet::Ervenyes(const QFont& aAlap, QObject* aStilusGazda) const
{
    return Gazda == aStilusGazda && Alap == aAlap && Alap.resolveMask() == aAlap.resolveMask();
}

// For drawing a single cell: the fonts, colours and pictures are made for this call and dropped at
// its end. Repeated painting should pass a kept set to the other overload.
void CellaRajzolasa(QPainter& p, const QRect& aTeglalap, const TBlokkRakhely* aRakhely, bool aKijelolt,
                    const QPalette& aPaletta, QObject* aStilusGazda)
{
    TCellaKeszlet k(p.font(), aStilusGazda);
    CellaRajzolasa(p, aTeglalap, aRakhely, aKijelolt, aPaletta, k);
}

// A null aRakhely is a place without a location and is drawn grey with "N/A". The painter's state
// is saved at the start and restored on both ways out, so the changed font, pen and brush don't
// reach the next cell.
void CellaRajzolasa(QPainter& p, const QRect& aTeglalap, const TBlokkRakhely* aRakhely, bool aKijelolt,
                    const QPalette& aPaletta, TCellaKeszlet& k)
{
    p.save();
    p.setFont(k.Betu);
    const QRect t = aTeglalap;
    if (!aRakhely) {
        p.fillRect(t, TColor(0xC0C0C0));
        p.setPen(Qt::black);
        p.drawText(t, Qt::AlignCenter, L("N/A"));
        p.restore();
        return;
    }
    try {
        const TBlokkRakhely& r = *aRakhely;
        // Both percentages are of the free part: h colours the background, tp fills the gauge, so
        // a full gauge means an unused load capacity.
        const int h = Szazalek(r.SzabadMagassag, r.Magassag);
        const int tp = Szazalek(r.SzabadTeherbiras, r.Teherbiras);
        // Selection wins over the style, so a selected blocked location shows the highlight colour
        // and not the blocked one.
        const QColor hatter = aKijelolt ? aPaletta.color(QPalette::Highlight) : k.Stilus(HatterStilus(h, r.Tiltott));
        // The background, with the frames of the markers and of the gauge
        // when it is copied.
        const bool keretekkel = k.Hatter(p, t, hatter);
        // Element type, turnover speed, category and priority, one under
        // the other at the top left.
        for (int i = 0; i < 4; ++i) {
            const QRect n = JelHelye(t, i);
            if (!keretekkel)
                Keret(p, n);
            // The 8 by 8 area inside the one pixel frame; filling n itself would cover the frame,
            // which may already be there from the copied background.
            const QRect belso = n.adjusted(1, 1, -1, -1);
            switch (i) {
                case 0: {
                    static const char* const betuk[] = {"?", "A", "F", "K"};
                    // A type outside 1 to 3 is shown as "?", which also keeps the index within the
                    // array.
                    k.Jel(p, belso, true,
                          QLatin1String(r.Cikktipus >= 1 && r.Cikktipus <= 3 ? betuk[r.Cikktipus] : betuk[0]));
                    break;
                }
                case 1:
                    // Any other speed leaves the square in the cell's background colour.
                    if (r.Forgasisebesseg >= 1 && r.Forgasisebesseg <= 3) {
                        static const char* const szinek[] = {"stylePiros", "styleSarga", "styleZold"};
                        p.fillRect(belso, k.Stilus(QLatin1String(szinek[r.Forgasisebesseg - 1])));
                    }
                    break;
                case 2:
                    if (r.KategSzin.isValid()) {
                        p.fillRect(belso, r.KategSzin);
                    } else {
                        // Without a category colour the square gets a red diagonal, so it can't be
                        // taken for a category that happens to have the window's colour.
                        p.fillRect(belso, aPaletta.color(QPalette::Window));
                        p.setPen(TColor(0x0000FF));
                        p.drawLine(belso.bottomLeft(), belso.topRight());
                    }
                    break;
                default:
                    k.Jel(p, belso, false, QString::number(r.Prioritas));
                    break;
            }
        }
        // The load gauge along the right edge, filled from the bottom.
        const QRect mero = MeroHelye(t);
        if (!keretekkel)
            Keret(p, mero);
        // The frame takes the top and bottom pixel. In a cell 44 high, 50 percent gives 42 * 50 /
        // 100 = 21 pixels. The bound keeps the bar inside the frame when the percentage is
        // negative or above 100.
        const int magas = (t.height() - 2) * qBound(0, tp, 100) / 100;
        // The blocked flag is passed as false so that the gauge keeps its load colour on blocked
        // locations too.
        if (magas > 0)
            p.fillRect(QRect(mero.left() + 1, mero.bottom() - magas, 8, magas), k.Stilus(HatterStilus(tp, false)));
        p.setPen(aKijelolt ? aPaletta.color(QPalette::HighlightedText) : QColor(Qt::black));
        const QString szoveg = r.Nev + QLatin1Char('\n') + QString::number(r.SzabadMagassag) + L("mm (")
                               + QString::number(h) + L("%)\n") + FormatFloat(L(",0.0"), r.SzabadTeherbiras)
                               + L("kg (") + QString::number(tp) + L("%)");
        // The 12 pixel margins keep the text off the marker column and the gauge, each 10 wide.
        p.drawText(t.adjusted(12, 0, -12, 0), Qt::AlignCenter, szoveg);
    } catch (const std::exception&) {
        // A standard exception ends here as a cell marked "Hiba", so that it doesn't leave the
        // paint event and the restore below still runs.
        p.fillRect(t, p.brush().style() == Qt::NoBrush ? aPaletta.color(QPalette::Base) : p.brush().color());
        p.drawText(t, Qt::AlignCenter, L("Hiba"));
    }
    p.restore();
}

}  // namespace MRBlokkRacs

namespace {

// The item role holding a location's code. It differs from Qt::UserRole, which holds the column's
// code on the header items.
constexpr int KodSzerep = Qt::UserRole + 1;

// Paints the location cells from the grid's current data; column 0, with the row names, keeps the
// standard look.
class TRakhelyRajzolo : public QStyledItemDelegate {
public:
    explicit TRakhelyRajzolo(TMRBlokkRacs* aRacs)
        : QStyledItemDelegate(aRacs), FRacs(aRacs)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        // A cell without a stored code yields 0 here, and so is drawn as "N/A". The same happens
        // when the code is no longer among the loaded locations.
        const int kod = index.data(KodSzerep).toInt();
        // The fonts and styles are made once for the painter's font.
        if (!FKeszlet || !FKeszlet->Ervenyes(p->font(), FRacs))
            FKeszlet = std::make_unique<MRBlokkRacs::TCellaKeszlet>(p->font(), FRacs);
        MRBlokkRacs::CellaRajzolasa(*p, opt.rect, kod > 0 ? FRacs->Rakhely(kod) : nullptr,
                                    opt.state.testFlag(QStyle::State_Selected), opt.palette, *FKeszlet);
    }

private:
    TMRBlokkRacs* FRacs;
    // Mutable because paint is const yet creates the set on first use and replaces it when the
    // font changes.
    mutable std::unique_ptr<MRBlokkRacs::TCellaKeszlet> FKeszlet;
};

}  // namespace

TMRBlokkRacs::TMRBlokkRacs(QWidget* aParent)
    : QTableWidget(aParent)
{
    setItemDelegate(new TRakhelyRajzolo(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Row and column order comes from the queries; sorting would also move items while the build
    // is still filling a row.
    setSortingEnabled(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must leave at least 40 pixels for the cell, or the four markers no longer fit.
    verticalHeader()->setDefaultSectionSize(45);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setMinimumSectionSize(40);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Without tracking, move events come only while a button is held and the hover details would
    // not appear.
    setMouseTracking(true);
    // Reports 0 for the name column, for a place without a location and when there is no current
    // cell (-1, -1).
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (OnRakhelyValtozas)
            OnRakhelyValtozas(CellaRakhelye(r, c));
    });
}

// With aCsakAdat only the location data is reloaded and repainted, keeping cells, focus and scroll
// position. The cells keep their old codes then: a deleted location turns into "N/A", while a
// newly created one needs a full build to appear. Either way the map is emptied first, so pointers
// obtained from Rakhely before the call must not be used after it.
void TMRBlokkRacs::RakhelyRacsEpites(int aBlokk, bool aCsakAdat)
{
    using magasraktarbelso::Nyit;
    FBlokk = aBlokk;
    FRakhelyek.clear();
    {
        // The outer join keeps locations that have no category; those marked as deleted are left
        // out.
        auto q = Nyit(L("select mr.*, mk.szin kategszin from mrrakhely mr left outer join mrkateg mk"
                        " on mk.kod=mr.kategoria where (mr.mrblokk=:mrblokk)and(mr.x_del_date is NULL)"),
                      {{"mrblokk", aBlokk}});
        const auto m = [&q](const char* n) { return q->FieldByName(QLatin1String(n)); };
        for (; !q->Eof(); q->Next()) {
            TBlokkRakhely r;
            r.Kod = m("kod")->AsInteger();
            r.Nev = m("nev")->AsString();
            r.Sor = m("sor")->AsInteger();
            r.Oszlop = m("oszlop")->AsInteger();
            r.Szelesseg = m("szelesseg")->AsInteger();
            r.Melyseg = m("melyseg")->AsInteger();
            r.Magassag = m("magassag")->AsInteger();
            r.SzabadMagassag = m("szabadmagassag")->AsInteger();
            r.Teherbiras = m("teherbiras")->AsFloat();
            r.SzabadTeherbiras = m("szabadteherbiras")->AsFloat();
            r.Tiltott = m("tiltott")->AsBoolean();
            r.Napiforgo = m("napiforgo")->AsBoolean();
            r.Bontott = m("bontott")->AsBoolean();
            r.Cikktipus = m("cikktipus")->AsInteger();
            r.Forgasisebesseg = m("forgasisebesseg")->AsInteger();
            r.Prioritas = m("prioritas")->AsInteger();
            r.Kategoria = m("kategoria")->AsInteger();
            // A null colour leaves KategSzin invalid, which the painter shows as the diagonal;
            // converting the null to a number would give black instead.
            if (!m("kategszin")->IsNull()) {
                const unsigned szin = unsigned(m("kategszin")->AsInteger());
                r.KategSzin = QColor(int(szin & 0xFF), int((szin >> 8) & 0xFF), int((szin >> 16) & 0xFF));
            }
            r.Megjegyzes = m("megjegyzes")->AsString();
            FRakhelyek.insert(r.Kod, r);
        }
    }
    if (aCsakAdat) {
        viewport()->update();
        return;
    }
    // The details shown may belong to a location that is about to disappear from the table.
    InfoElrejtese();
    clear();
    setRowCount(0);
    setColumnCount(0);
    {
        auto n = Nyit(L("select coalesce(nev, '') from mrblokk where kod=:kod"), {{"kod", aBlokk}});
        FBlokkNev = n->Eof() ? QString() : n->Fields()[0]->AsString();
    }
    // A block without locations stays an empty table, with no headers or rows, though its name is
    // already loaded.
    if (FRakhelyek.isEmpty())
        return;
    // Finds the location code by row code and column code. If two locations share a place, only
    // the one inserted last is shown.
    QHash<QPair<int, int>, int> helyek;
    for (const TBlokkRakhely& r : std::as_const(FRakhelyek))
        helyek.insert({r.Sor, r.Oszlop}, r.Kod);
    QList<int> oszlopok;
    QStringList feliratok{L("Sor")};
    {
        auto q = Nyit(L("select kod, nev from mrblokkoszlop where mrblokk=:blokk order by nev"), {{"blokk", aBlokk}});
        for (; !q->Eof(); q->Next()) {
            oszlopok << q->Fields()[0]->AsInteger();
            feliratok << q->Fields()[1]->AsString();
        }
    }
    setColumnCount(int(feliratok.size()));
    setHorizontalHeaderLabels(feliratok);
    for (int i = 1; i < feliratok.size(); ++i) {
        // Label 0 belongs to the row names, so header i goes with oszlopok[i - 1].
        horizontalHeaderItem(i)->setData(Qt::UserRole, oszlopok[i - 1]);
        setColumnWidth(i, 125);
    }
    // Section 0 exists only once the column count is set, so this has to come after it.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    setColumnWidth(0, 50);
    // Rows highest first, as the rack stands.
    auto q = Nyit(L("select kod, nev from mrblokksor where mrblokk=:blokk order by length(nev) desc, nev desc"),
                  {{"blokk", aBlokk}});
    // Ordering by length first puts "10" above "9"; by text alone, descending, "10" would land
    // between "2" and "1".
    for (; !q->Eof(); q->Next()) {
        const int sor = rowCount();
        insertRow(sor);
        auto* nev = new QTableWidgetItem(q->Fields()[1]->AsString());
        nev->setTextAlignment(Qt::AlignCenter);
        // Not selectable, unlike the location cells, so a row name can't be picked as a location.
        nev->setFlags(Qt::ItemIsEnabled);
        setItem(sor, 0, nev);
        for (int i = 0; i < oszlopok.size(); ++i) {
            auto* cella = new QTableWidgetItem;
            cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // A row and column pair without a location gives 0, and the cell is then left without
            // a code.
            const int kod = helyek.value({q->Fields()[0]->AsInteger(), oszlopok[i]});
            if (kod > 0)
                cella->setData(KodSzerep, kod);
            setItem(sor, i + 1, cella);
        }
    }
}

// Null for an unknown code. The pointer leads into the grid's own map and holds only until the
// next build.
const TBlokkRakhely* TMRBlokkRacs::Rakhely(int aKod) const
{
    auto it = FRakhelyek.constFind(aKod);
    return it == FRakhelyek.constEnd() ? nullptr : &*it;
}

// 0 means no location: the name column, a position outside the table or an empty place.
int TMRBlokkRacs::CellaRakhelye(int aSor, int aOszlop) const
{
    if (aOszlop < 1)
        return 0;
    const QTableWidgetItem* i = item(aSor, aOszlop);
    return i ? i->data(KodSzerep).toInt() : 0;
}

int TMRBlokkRacs::FokuszaltRakhely() const
{
    return CellaRakhelye(currentRow(), currentColumn());
}

void TMRBlokkRacs::InfoElrejtese()
{
    // Forgetting the last code lets the details come up again when the mouse returns to the same
    // location.
    FUtolsoInfo = 0;
    QToolTip::hideText();
}

void TMRBlokkRacs::mouseMoveEvent(QMouseEvent* e)
{
    QTableWidget::mouseMoveEvent(e);
    if (!LebegoInfo)
        return;
    const QModelIndex i = indexAt(e->position().toPoint());
    const int kod = i.isValid() ? CellaRakhelye(i.row(), i.column()) : 0;
    const TBlokkRakhely* r = kod > 0 ? Rakhely(kod) : nullptr;
    if (!r) {
        InfoElrejtese();
        return;
    }
    // Moving within one cell neither rebuilds the text nor moves the tooltip along.
    if (kod == FUtolsoInfo)
        return;
    FUtolsoInfo = kod;
    ++FInfoDb;
    const auto [cim, szoveg] = MRBlokkRacs::InfoSzoveg(*r);
    // The text is escaped before the breaks are put in; the other way round the break tags would
    // be shown as text. The 15 pixel offset keeps the tooltip below the pointer.
    QToolTip::showText(viewport()->mapToGlobal(e->position().toPoint() + QPoint(0, 15)),
                       L("<b>") + cim.toHtmlEscaped() + L("</b><br>")
                           + szoveg.toHtmlEscaped().replace(QLatin1Char('\n'), L("<br>")),
                       viewport());
}

void TMRBlokkRacs::leaveEvent(QEvent* e)
{
    InfoElrejtese();
    QTableWidget::leaveEvent(e);
}

// The base handler is not called, so the table's own double click signals are not sent. The
// callback gets 0 for a place without a location and must allow for it.
void TMRBlokkRacs::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && i.column() > 0 && OnRakhelyDuplaKattintas)
        OnRakhelyDuplaKattintas(CellaRakhelye(i.row(), i.column()));
}
