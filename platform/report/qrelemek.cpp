#include "platform/report/qrelemek.h"

#include <memory>

namespace QrElemek {

namespace {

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
    l->OnPrint = [Szoveg = std::move(Szoveg)](TQRPrintable*, QString& v) { v = Szoveg(); };
    return l;
}

TQRDBText* Adat(TQRBand* B, TDataSet* D, const QString& Mezo, const QRectF& Hely, const TBetu& Betu, const QString& Nev)
{
    auto* t = B->Add<TQRDBText>(Nev);
    if (D)
        t->SetDataSet(D);
    t->DataField = Mezo;
    Elhelyez(t, Hely, Betu);
    return t;
}

void Illeszkedo(TQRCustomLabel* L)
{
    // the size the caller left it, taken at the first print
    auto alap = std::make_shared<double>(-1);
    L->OnPrint = [L, alap, elozo = L->OnPrint](TQRPrintable* S, QString& V) {
        if (elozo)
            elozo(S, V);
        if (L->WordWrap)
            return;
        if (*alap < 0)
            *alap = L->Font.PointSize;
        L->Font.PointSize = *alap;
        while (L->Font.PointSize > 5 && L->AutoSizeWidth(V) - 1 > L->Width)
            L->Font.PointSize -= 0.5;
    };
}

}  // namespace QrElemek
