#include "platform/report/qrelemek.h"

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

}  // namespace QrElemek
