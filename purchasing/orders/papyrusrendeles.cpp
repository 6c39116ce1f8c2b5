#include "purchasing/orders/papyrusrendeles.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/pgconnection.h"

#include <cmath>

namespace UjRend {

QVariant Vendor_Cikklista_Mezo(const QString& aCikkszam, const QString& aMezo)
{
    static const QStringList oszlopok = {L("vndcl_nev"), L("vndcl_csomag"), L("vndcl_csomagvip"), L("vndcl_me"),
                                         L("vndcl_x"), L("vndcl_y"), L("vndcl_suly"), L("vndcl_kategnev"),
                                         L("vndcl_raklap"), L("vndcl_szi"), L("vndcl_kategkod"),
                                         L("vndcl_megjegyzes")};
    const QString mezo = aMezo.trimmed().toLower();
    if (!oszlopok.contains(mezo))
        throw Exception(L("Ismeretlen beszállítói cikklista mező: ") + aMezo);
    QVariant v;
    TervixQuery::GetSQLValue(L("select ") + TPgConnection::QuoteIdent(mezo) +
                                 L(" from vnd_cikklista where vndcl_sc_partnerkod=:vendor and vndcl_cikkszam=:cikkszam"
                                   " order by vndcl_kod"),
                             {L("vendor"), L("cikkszam")}, {PapyrusVendorKod, aCikkszam}, mezo, v);
    return v;
}

}  // namespace UjRend

namespace PapyrusRendeles {

int CsomagMennyiseg(const QString& aCikkszam)
{
    const QVariant v = UjRend::Vendor_Cikklista_Mezo(
        aCikkszam, TervixCommonTools::IsNyomdaIn({998, 142, 425}) ? L("vndcl_csomagvip") : L("vndcl_csomag"));
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d > 0 ? int(std::lround(d)) : 0;
}

int CsomagraKerekites(int aMennyiseg, int aCsomag)
{
    if (aCsomag <= 0 || aMennyiseg % aCsomag == 0)
        return aMennyiseg;
    return (aMennyiseg / aCsomag + (aMennyiseg > 0 ? 1 : 0)) * aCsomag;
}

TDateTime KertSzallitas(TDateTime aNap, TDateTime aMost)
{
    TDateTime d = std::floor(aNap);
    if (d < aMost)
        d = aMost + 60.0 / 86400.0;
    if (d == std::floor(d))
        d += 8.0 / 24.0;
    return d;
}

QList<TAlmegrendeles> Csoportositas(int aFejKod, const QList<TRendelesSor>& aSorok)
{
    QList<TAlmegrendeles> csoportok;
    for (const TRendelesSor& s : aSorok) {
        const int nap = int(std::floor(s.Szallitas));
        auto it = std::find_if(csoportok.begin(), csoportok.end(), [nap](const TAlmegrendeles& c) { return c.Nap == nap; });
        if (it == csoportok.end()) {
            TAlmegrendeles c;
            c.Nr = int(csoportok.size()) + 1;
            c.Nap = nap;
            c.Hivatkozas = QString::number(aFejKod) + u'-' + QString::number(c.Nr);
            csoportok.append(c);
            it = csoportok.end() - 1;
        }
        it->Kodok.append(s.Pkod);
    }
    return csoportok;
}

}  // namespace PapyrusRendeles
