/*
 * Rounds amounts with one shared tolerance, reads dataset fields by name and turns invalid
 * divisors into EKalkHiba before a costing routine divides by them. PozitivOszto reads through F
 * and reports through TagHiba, while MeretValto makes the same kind of check on the installation
 * record.
 */
#include "kalkszamok.h"

#include "kalkmotor.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"

#include <cmath>

namespace KalkSzamok {

qint64 Felfele(double X) { return TervixUtils::FelfeleKerekit(X, Tures); }

qint64 Csonkit(double X)
{
    // Near-whole values are caught before truncation: 2.9999999 gives 3, where trunc alone would
    // give 2, while 2.7 gives 2 and -2.7 gives -2.
    const double n = std::nearbyint(X);
    if (std::fabs(X - n) <= Tures)
        return qint64(n);
    return qint64(std::trunc(X));
}

QString Sz(double X) { return FloatToStr(X); }

double F(const TDataSet* DataSet, const QString& Name) { return DataSet->FieldByName(Name)->AsFloat(); }
int I(const TDataSet* DataSet, const QString& Name) { return DataSet->FieldByName(Name)->AsInteger(); }
bool B(const TDataSet* DataSet, const QString& Name) { return DataSet->FieldByName(Name)->AsBoolean(); }
QString S(const TDataSet* DataSet, const QString& Name) { return DataSet->FieldByName(Name)->AsString(); }
bool Van(const TDataSet* DataSet, const QString& Name) { return DataSet->FindField(Name) != nullptr; }

void TagHiba(const TDataSet* Tag, const QString& Mezo, double Ertek, const QString& Miert)
{
    // The error text must also work without a row or a "kod" column; either absence shows as "?".
    const TField* kod = Tag ? Tag->FindField(QStringLiteral("kod")) : nullptr;
    const QString tag = kod ? kod->AsString() : QStringLiteral("?");
    throw EKalkHiba(QStringLiteral("A(z) %1. tag hibás: %2 = %3 (%4)")
                            .arg(tag, Mezo, QString::number(Ertek, 'g', 15), Miert));
}

double PozitivOszto(const TDataSet* Tag, const QString& Mezo)
{
    const double v = F(Tag, Mezo);
    // The negated test refuses NaN along with 0 and negative values.
    if (!(v > 0))
        TagHiba(Tag, Mezo, v, QStringLiteral("0-nál nagyobb érték kell"));
    return v;
}

double MeretValto()
{
    const int mv = TervixCommonTools::Nyomda.MeretValto;
    if (mv <= 0)
        throw EKalkHiba(QStringLiteral("A nyomda rekord hibás: MeretValto = %1 (0-nál nagyobb érték kell)").arg(mv));
    return mv;
}

}  // namespace KalkSzamok
