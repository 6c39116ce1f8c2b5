/*
 * Works out sheet geometry, trim, weight and net length for parts cut from a roll. The
 * calculations take plain values and touch no dataset; TagMentes and SzamitottMezok read a part
 * row, call them and write the results back. TagMentes also sets papirx, which SzamitottMezok
 * later reads for the weight, so the geometry has to be written first for the weight to follow a
 * new roll width.
 */
#include "costing/parts/ivesitestag.h"

#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>

namespace Ivesites {

std::function<bool(TDataSet* Tag, int Mod)> IvesitesPapirValasztasProc;

namespace {

double F(TDataSet* d, const char* Nev)
{
    return d->FieldByName(QLatin1String(Nev))->AsFloat();
}

}  // namespace

TGeometria Geometria(double meretx, double merety, const QString& szi, double vagottx, int oldal)
{
    TGeometria g;
    g.papirx = vagottx;
    g.oldal = oldal == 0 ? 1 : oldal;
    const double kicsi = std::min(meretx, merety), nagy = std::max(meretx, merety);
    // With "H" the short side lies across the roll: 700 by 500 on a 1200 roll gives papiry 700 and
    // maxoldal trunc(1200 / 500) = 2. Otherwise the long side does: papiry 500, maxoldal 1. A zero
    // side leaves maxoldal unset, which avoids the division.
    if (szi == QLatin1String("H")) {
        g.papiry = nagy;
        if (kicsi > 0)
            g.maxoldal = int(std::trunc(g.papirx / kicsi));
    } else {
        g.papiry = kicsi;
        if (nagy > 0)
            g.maxoldal = int(std::trunc(g.papirx / nagy));
    }
    g.vagotty = g.papiry;
    return g;
}

void TagMentes(TDataSet* Tag)
{
    const TGeometria g = Geometria(F(Tag, "meretx"), F(Tag, "merety"), Tag->FieldByName(QStringLiteral("szi"))->AsString(),
                                   F(Tag, "vagottx"), Tag->FieldByName(QStringLiteral("oldal"))->AsInteger());
    Tag->FieldByName(QStringLiteral("papirx"))->SetAsFloat(g.papirx);
    Tag->FieldByName(QStringLiteral("oldal"))->SetAsInteger(g.oldal);
    Tag->FieldByName(QStringLiteral("papiry"))->SetAsFloat(g.papiry);
    if (g.maxoldal)
        Tag->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(*g.maxoldal);
    Tag->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(g.vagotty);
}

std::optional<TSzamitott> Szamitott(const TBemenet& Be)
{
    const double a = Be.szi == QLatin1String("K") ? std::max(Be.meretx, Be.merety) : std::min(Be.meretx, Be.merety);
    const qint64 kereszt = std::llround(a), szeles = std::llround(Be.vagottx);
    // Tested after rounding, so 0.4 counts as 0 too; this guards both the remainder and the
    // division by vagottx.
    if (kereszt == 0 || szeles == 0)
        return std::nullopt;
    TSzamitott sz;
    // A side of 500 on a 1200 roll leaves 200 mm, and 16.66 %, cut to two decimals, not rounded.
    // On a 400 roll the remainder is the whole 400, giving the 100 that EselekSzin tests for.
    sz.eselekmm = double(szeles % kereszt);
    sz.eselekp = double(TervixUtils::BiztonsagosTrunc(sz.eselekmm / Be.vagottx * 10000)) / 100;
    if (Be.dupla && Be.papirx2 > 0)
        sz.bruttokg = (Be.papirx + Be.papirx2) / 1000 * std::max(0.0, Be.PapirM / 2) * Be.papirsuly / 1000;
    else
        sz.bruttokg = Be.papirx / 1000 * std::max(0.0, Be.PapirM) * Be.papirsuly / 1000;
    // Waste comes off first, then threading and the loss per roll, then the thozmod percent: 2100
    // with selejt 5, befuzes 50, two rolls at 25 and thozmod 0 gives 2000 - 50 - 50 = 1900.
    sz.nettom = (Be.PapirM / (1 + Be.selejt / 100) - Be.befuzes - Be.tekercsdb * Be.beforgar) / (1 + Be.thozmod / 100);
    return sz;
}

void SzamitottMezok(TDataSet* Tag)
{
    TBemenet be;
    be.meretx = F(Tag, "meretx");
    be.merety = F(Tag, "merety");
    be.vagottx = F(Tag, "vagottx");
    be.szi = Tag->FieldByName(QStringLiteral("szi"))->AsString();
    be.papirx = F(Tag, "papirx");
    be.papirx2 = F(Tag, "papirx2");
    be.papirsuly = F(Tag, "papirsuly");
    be.dupla = Tag->FieldByName(QStringLiteral("dupla"))->AsBoolean();
    be.PapirM = F(Tag, "PapirM");
    be.selejt = F(Tag, "selejt");
    be.befuzes = F(Tag, "befuzes");
    be.tekercsdb = F(Tag, "tekercsdb");
    be.beforgar = F(Tag, "beforgar");
    be.thozmod = F(Tag, "thozmod");
    const std::optional<TSzamitott> sz = Szamitott(be);
    // The four fields keep their earlier values here.
    if (!sz)
        return;
    Tag->FieldByName(QStringLiteral("eselekmm"))->SetAsFloat(sz->eselekmm);
    Tag->FieldByName(QStringLiteral("eselekp"))->SetAsFloat(sz->eselekp);
    Tag->FieldByName(QStringLiteral("bruttokg"))->SetAsFloat(sz->bruttokg);
    Tag->FieldByName(QStringLiteral("nettom"))->SetAsFloat(sz->nettom);
}

int EselekSzin(double eselekp)
{
    return eselekp == 100 ? HalvanyPiros : -1;
}

int PufiPld(double meretx, double rendelt)
{
    // The product first, so that 1200 mm by 2500 m is 3000 and not 3001.
    return int(TervixUtils::FelfeleKerekit(meretx * rendelt / 1000, 1e-9));
}

}  // namespace Ivesites
