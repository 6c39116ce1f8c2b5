#include "costing/editor/riportelemek.h"

#include "framework/tervixquery.h"
#include "platform/report/quickrep.h"

#include <QVariant>

#include <algorithm>

namespace RiportElemek {

TQRLabel* Felirat(TQRBand* Band, double X, double Y, double W, const QString& Szoveg, double Meret, bool Felkover)
{
    auto* l = Band->Add<TQRLabel>();
    l->SetBounds(X, Y, W, std::max(17.0, Meret * 1.8));
    l->Caption = Szoveg;
    l->Font.PointSize = Meret;
    l->Font.Bold = Felkover;
    return l;
}

TQRLabel* Ertek(TQRBand* Band, double X, double Y, double W, std::function<QString()> Szoveg, double Meret,
                bool Felkover)
{
    TQRLabel* l = Felirat(Band, X, Y, W, QString(), Meret, Felkover);
    l->OnPrint = [Szoveg = std::move(Szoveg)](TQRPrintable*, QString& v) { v = Szoveg(); };
    return l;
}

TQRLabel* Keretes(TQRLabel* Cimke, double Beljebb)
{
    auto* k = Cimke->ParentBand()->Add<TQRShape>();
    k->SetBounds(Cimke->Left, Cimke->Top, Cimke->Width, Cimke->Height);
    k->PenWidth = Cimke->Frame.Width;
    Cimke->Frame.SetAll(false);
    Cimke->SetBounds(Cimke->Left + Beljebb, Cimke->Top, Cimke->Width - 2 * Beljebb, Cimke->Height);
    return Cimke;
}

namespace {

QString Nev(const QString& SQL, int Kod)
{
    QVariant v;
    TervixQuery::GetSQLValue(SQL, {QStringLiteral("kod")}, {Kod}, QString(), v);
    return v.toString();
}

}  // namespace

QString PartnerCeg(int Kod) { return Nev(QStringLiteral("select company from partner where code=:kod"), Kod); }

QString FelhasznaloNev(int Kod) { return Nev(QStringLiteral("select nev from felhasznalo where kod=:kod"), Kod); }

}  // namespace RiportElemek
