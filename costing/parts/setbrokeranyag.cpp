/*
 * Describes how a row of tvxpapir is copied into a material line, and hands out two lasting
 * pickers that differ only in their field prefix. Both are built from the same description, so a
 * change to a copy rule reaches both. Megjelenites then binds a picker to a line and runs the
 * filter and the first copy in a fixed order.
 */
#include "costing/parts/setbrokeranyag.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/utf8.h"

namespace SetBrokerAnyag {

namespace {

TAnyagMasolas Mezo(const char* Cel, const char* Forras, int Vedo)
{
    return {QString::fromLatin1(Cel), QString::fromLatin1(Forras), {Vedo}, {}, {}};
}

}  // namespace

int ArTipus(bool IvesAr) { return IvesAr ? 0 : 1; }

TAnyagValasztoLeiras BrokerAnyagLeiras()
{
    TAnyagValasztoLeiras l;
    l.Tabla = L("tvxpapir");
    l.Rendezes.clear();
    // Same order as TBrokerVedelem, whose values number these flags. The currency and the price
    // unit have no flag of their own and go with bvAr.
    l.Vedelmek = {L("nev"), L("x"), L("y"), L("suly"), L("ar")};
    l.NevVedelem = bvNev;
    l.SulyVedelem = bvSuly;
    l.Masolasok = {
        Mezo("nev", "nev", bvNev),
        Mezo("x", "x", bvX),
        Mezo("y", "y", bvY),
        Mezo("suly", "suly", bvSuly),
        Mezo("ar", "kgar", bvAr),
        {L("dev"), QString(), {bvAr}, [](const TAnyagValaszto&) { return TervixCommonTools::IsNyomda(5084); },
         [](const TAnyagValaszto&) { return QVariant(L("EUR")); }},
        {L("artipus"), QString(), {bvAr}, {},
         [](const TAnyagValaszto& v) { return QVariant(ArTipus(v.ListaErtek(L("ivesar")).toBool())); }},
    };
    return l;
}

TAnyagValaszto& KeroAnyagValaszto()
{
    // Kept to the program's end.
    static auto* v = new TAnyagValaszto(BrokerAnyagLeiras(), L("keroany_"));
    return *v;
}

TAnyagValaszto& MunkaAnyagValaszto()
{
    static auto* v = new TAnyagValaszto(BrokerAnyagLeiras(), L("munkaany_"));
    return *v;
}

void Megjelenites(TAnyagValaszto& Valaszto, TDataSet* Sor, Tpapirmodositvedett Mod)
{
    // Off while the list is refiltered, so that its moves copy nothing; the one wanted copy is the
    // explicit Masolas call.
    Valaszto.MozgasMasol = false;
    Valaszto.SetTag(Sor);
    Valaszto.SetModositas(Mod);
    if (Mod != pmSemmi)
        Valaszto.SetSulySzures(false, Valaszto.TagErtek(L("suly")));
    Valaszto.Szures();
    Valaszto.Masolas();
    Valaszto.MozgasMasol = true;
}

}  // namespace SetBrokerAnyag
