/*
 * Supplies helpers for laying out printed reports: a framed cell, field values wrapped as
 * functions that are read when called, and name lookups by code. The two lookups share Nev, which
 * expects the parameter to be called kod.
 */
#include "costing/editor/riportelemek.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QVariant>

namespace RiportElemek {

TQRLabel* Keretes(TQRLabel* Cimke, double Beljebb)
{
    // The shape takes over the label's bounds and pen width before the label gives them up. With
    // Beljebb 3, a label at 10 and 100 wide ends at 13 and 94 wide.
    auto* k = Cimke->ParentBand()->Add<TQRShape>();
    k->SetBounds(Cimke->Left, Cimke->Top, Cimke->Width, Cimke->Height);
    k->PenWidth = Cimke->Frame.Width;
    Cimke->Frame.SetAll(false);
    Cimke->SetBounds(Cimke->Left + Beljebb, Cimke->Top, Cimke->Width - 2 * Beljebb, Cimke->Height);
    return Cimke;
}

QString Datum(TField* Mezo)
{
    return Mezo->IsNull() ? QString() : FormatDateTime(QStringLiteral("yyyy.mm.dd."), Mezo->AsDateTime());
}

QrElemek::TKoordinatan::TSzoveg MezoSzoveg(TDataSet* D, const char* Mezo)
{
    // Both pointers are kept as they are, so D and the text of Mezo must outlive the returned
    // function.
    return [D, Mezo] { return D->FieldByName(QString::fromUtf8(Mezo))->AsString(); };
}

QrElemek::TKoordinatan::TSzoveg MezoDatum(TDataSet* D, const char* Mezo)
{
    return [D, Mezo] { return Datum(D->FieldByName(QString::fromUtf8(Mezo))); };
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
