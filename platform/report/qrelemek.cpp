/*
 * Builds reports, labels and data fields in one call, and fits texts to their place when they
 * print. The builders add a control to its band and then set its place and font, and TKoordinatan
 * supplies defaults for size, height and weight. The fitting functions work through handlers:
 * Illeszkedo shrinks a label's font in OnPrint, NevOszlopok wraps names and moves controls in
 * BeforePrint. Each keeps the handler it finds and calls it first, so a handler has to be assigned
 * before them; one assigned later replaces the fitting.
 */
#include "platform/report/qrelemek.h"

#include "platform/report/internal/qrfonts.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <memory>

namespace QrElemek {

namespace {

// An empty family and an unset weight leave what the control already has, while the size and the
// alignment are always overwritten.
void Elhelyez(TQRCustomLabel* c, const QRectF& Hely, const TBetu& Betu)
{
    c->SetBounds(Hely.x(), Hely.y(), Hely.width(), Hely.height());
    if (!Betu.Csalad.isEmpty())
        c->Font.Family = Betu.Csalad;
    c->Font.PointSize = Betu.Pont;
    if (Betu.Felkover)
        c->Font.Bold = *Betu.Felkover;
    c->Alignment = Betu.Igazitas;
}

}  // namespace

TQuickRep* A4Riport(QObject* Owner, const QString& Nev, const QString& Cim, double Margo)
{
    auto* r = new TQuickRep(Owner);
    r->SetName(Nev);
    r->ReportTitle = Cim;
    r->Page.PaperSize = qrA4;
    r->Page.Orientation = poPortrait;
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = Margo;
    return r;
}

TQRLabel* Felirat(TQRBand* B, const QString& Szoveg, const QRectF& Hely, const TBetu& Betu, const QString& Nev)
{
    auto* l = B->Add<TQRLabel>(Nev);
    l->Caption = Szoveg;
    Elhelyez(l, Hely, Betu);
    return l;
}

TQRLabel* Szamitott(TQRBand* B, std::function<QString()> Szoveg, const QRectF& Hely, const TBetu& Betu,
                    const QString& Nev)
{
    TQRLabel* l = Felirat(B, QString(), Hely, Betu, Nev);
    // The function runs at each print, not now, so whatever it refers to must live until the last
    // print.
    l->OnPrint = [Szoveg = std::move(Szoveg)](TQRPrintable*, QString& v) { v = Szoveg(); };
    return l;
}

TQRDBText* Adat(TQRBand* B, TDataSet* D, const QString& Mezo, const QRectF& Hely, const TBetu& Betu, const QString& Nev)
{
    auto* t = B->Add<TQRDBText>(Nev);
    // Without a data set here the field keeps the control's own default for finding one.
    if (D)
        t->SetDataSet(D);
    t->DataField = Mezo;
    Elhelyez(t, Hely, Betu);
    return t;
}

TQRLabel* TKoordinatan::Uj(TQRBand* B, const QString& Nev, const QRectF& Hely, const QString& Szoveg, TSzoveg Szamitott,
                           double P, bool F) const
{
    // An empty function means a fixed text. The parameter Szamitott hides the function of that
    // name, hence the qualified call.
    TQRLabel* l = Szamitott ? QrElemek::Szamitott(B, std::move(Szamitott), Hely, {.Pont = P, .Felkover = F}, Nev)
                            : QrElemek::Felirat(B, Szoveg, Hely, {.Pont = P, .Felkover = F}, Nev);
    // Runs last, on a label already placed and filled, so it can change anything set before it.
    if (Utana)
        Utana(l);
    return l;
}

// The height follows from the size in effect, so giving P changes the label's height as well as
// its font.
TQRLabel* TKoordinatan::operator()(TQRBand* B, double X, double Y, double W, const QString& Szoveg,
                                   std::optional<double> P, std::optional<bool> F) const
{
    const double p = P.value_or(Pont);
    return Uj(B, QString(), QRectF(X, Y, W, Magassag(p)), Szoveg, {}, p, F.value_or(Felkover));
}

TQRLabel* TKoordinatan::operator()(TQRBand* B, double X, double Y, double W, TSzoveg Szoveg, std::optional<double> P,
                                   std::optional<bool> F) const
{
    const double p = P.value_or(Pont);
    return Uj(B, QString(), QRectF(X, Y, W, Magassag(p)), QString(), std::move(Szoveg), p, F.value_or(Felkover));
}

// Here the height is the caller's and does not depend on the font size.
TQRLabel* TKoordinatan::operator()(TQRBand* B, double X, double Y, double W, double H, const QString& Szoveg,
                                   std::optional<double> P, std::optional<bool> F) const
{
    return Uj(B, QString(), QRectF(X, Y, W, H), Szoveg, {}, P.value_or(Pont), F.value_or(Felkover));
}

TQRLabel* TKoordinatan::operator()(TQRBand* B, double X, double Y, double W, double H, TSzoveg Szoveg,
                                   std::optional<double> P, std::optional<bool> F) const
{
    return Uj(B, QString(), QRectF(X, Y, W, H), QString(), std::move(Szoveg), P.value_or(Pont), F.value_or(Felkover));
}

TQRLabel* TKoordinatan::operator()(TQRBand* B, const QString& Nev, double X, double Y, double W, const QString& Szoveg,
                                   std::optional<double> P, std::optional<bool> F) const
{
    const double p = P.value_or(Pont);
    return Uj(B, Nev, QRectF(X, Y, W, Magassag(p)), Szoveg, {}, p, F.value_or(Felkover));
}

TQRLabel* TKoordinatan::operator()(TQRBand* B, const QString& Nev, double X, double Y, double W, TSzoveg Szoveg,
                                   std::optional<double> P, std::optional<bool> F) const
{
    const double p = P.value_or(Pont);
    return Uj(B, Nev, QRectF(X, Y, W, Magassag(p)), QString(), std::move(Szoveg), p, F.value_or(Felkover));
}

void Illeszkedo(TQRCustomLabel* L)
{
    // the size the caller left it, taken at the first print and again
    // whenever someone else has set it since the last print
    auto alap = std::make_shared<double>(-1), sajat = std::make_shared<double>(-1);
    // The earlier handler goes first because it may change V, and the fit must be measured on the
    // text that is printed.
    L->OnPrint = [L, alap, sajat, elozo = L->OnPrint](TQRPrintable* S, QString& V) {
        if (elozo)
            elozo(S, V);
        if (L->WordWrap && L->AutoStretch)
            return;   // it grows to its lines
        // Tells its own shrinking from a size set by others. A label of 10 shrunk to 7.5 is found
        // at 7.5 next time and starts again from 10; found at 12, it takes 12 as its new full
        // size.
        if (*alap < 0 || L->Font.PointSize != *sajat)
            *alap = L->Font.PointSize;
        L->Font.PointSize = *alap;
        // a wrapped text: until its lines fit the box's height
        const auto tobb = [L, &V] {
            // At any angle but a multiple of 180 the length of the text is held against the height
            // of the box.
            if (L->Angle % 180 != 0)
                return L->AutoSizeWidth(V) - 1 > L->Height;   // turned on its side
            if (!L->WordWrap)
                return L->AutoSizeWidth(V) - 1 > L->Width;
            return qrfonts::WrapText(L->Font, V, L->Width).size() * qrfonts::LineHeight(L->Font) > L->Height + 0.5;
        };
        // Goes down in half points and stops at 5 or just under, so a very long text may still not
        // fit. From 10 that is at most ten steps, and a size of 5 or less is left alone.
        while (L->Font.PointSize > 5 && tobb())
            L->Font.PointSize -= 0.5;
        *sajat = L->Font.PointSize;
    };
}

void Illeszkedok(TQRBand* B)
{
    for (TQRPrintable* c : B->Controls())
        if (auto* l = qobject_cast<TQRCustomLabel*>(c))
            Illeszkedo(l);
}

// Follows each band's chain of child bands. The set keeps a band reached twice from getting a
// second handler on its labels, and ends the walk if a chain leads back.
void Illeszkedok(TQuickRep* R)
{
    QSet<TQRBand*> volt;
    for (TQRBand* b : R->Bands())
        for (TQRBand* s = b; s && !volt.contains(s); s = s->ChildBand()) {
            volt.insert(s);
            Illeszkedok(s);
        }
}

// Wraps the names that do not fit on one line, pushes down what stands under them, and lets the
// band grow. Controls from Alja downwards all move by the same amount.
void NevOszlopok(TQRBand* B, const QList<TQRCustomLabel*>& Nevek, double Alja, int MaxSor)
{
    // the design, taken when the band is first printed (its controls are all there then)
    struct TTerv {
        bool Kesz = false;
        double Magassag = 0;
        QHash<TQRPrintable*, double> Fent;
        QHash<TQRCustomLabel*, QPair<double, double>> Nev;   // height and size
    };
    // Shared with the handler, so the design outlives this call and stays the same from print to
    // print.
    auto terv = std::make_shared<TTerv>();
    B->BeforePrint = [terv, Nevek, Alja, MaxSor, elozo = B->BeforePrint](TQRBand* S, bool& Nyomtat) {
        if (elozo)
            elozo(S, Nyomtat);
        if (!Nyomtat)
            return;
        if (!terv->Kesz) {
            terv->Kesz = true;
            terv->Magassag = S->Height;
            for (TQRPrintable* c : S->Controls())
                terv->Fent[c] = c->Top;
            for (TQRCustomLabel* n : Nevek)
                terv->Nev[n] = {n->Height, n->Font.PointSize};
        }
        // Each print starts from the design again; otherwise the growth of one record would add to
        // that of the next.
        S->Height = terv->Magassag;
        for (auto i = terv->Fent.cbegin(); i != terv->Fent.cend(); ++i)
            i.key()->Top = i.value();
        double legtobb = 0;
        for (TQRCustomLabel* n : Nevek) {
            const auto [h, pont] = terv->Nev.value(n);
            n->WordWrap = false;
            n->Height = h;
            n->Font.PointSize = pont;
            if (!n->Enabled)
                continue;
            // the name after its handler, at the smallest size its line allows
            const QString v = n->FinalText();
            const bool egySor = n->AutoSizeWidth(v) - 1 <= n->Width;
            // FinalText may leave the font smaller than designed. That size decides whether one
            // line is enough, but lines are counted and printing starts from the full size.
            n->Font.PointSize = pont;
            if (egySor)
                continue;
            // A name that reaches this point gets two lines or more, and a MaxSor under 2 counts
            // as 2, which keeps the clamp's bounds in order. With MaxSor 3, five lines become
            // three.
            const int sorok = std::clamp(int(qrfonts::WrapText(n->Font, v, n->Width).size()), 2, std::max(2, MaxSor));
            // Never less than the designed height. Two lines of 12.3 give 24.6, rounded up to 25
            // and then 26; from a height of 14 that is a growth of 12.
            const double uj = std::max(h, std::ceil(sorok * qrfonts::LineHeight(n->Font)) + 1);
            n->WordWrap = true;
            n->Height = uj;
            for (TQRPrintable* c : S->Controls()) {
                const double fent = terv->Fent.value(c, c->Top);
                // Takes controls that start under the name and above Alja, and whose left edge
                // lies within its column: for a name at 10 that is 80 wide, from 9.5 to just under
                // 89.5. Half a pixel absorbs rounding.
                if (c != n && fent > n->Top + 0.5 && fent < Alja - 0.5 && c->Left >= n->Left - 0.5
                    && c->Left < n->Left + n->Width - 0.5)
                    c->Top = fent + uj - h;
            }
            // The largest growth counts, not the sum, so two names growing by 12 and 24 lengthen
            // the band by 24.
            legtobb = std::max(legtobb, uj - h);
        }
        if (legtobb <= 0)
            return;
        // Compares designed positions, as the current ones may already have been moved above.
        for (TQRPrintable* c : S->Controls())
            if (terv->Fent.value(c, c->Top) >= Alja - 0.5)
                c->Top = terv->Fent.value(c, c->Top) + legtobb;
        S->Height += legtobb;
    };
}

}  // namespace QrElemek
