/*
 * Keeps one list of named yes/no functions, each with its last answer. Registering, removing and
 * asking all find an entry through the same linear search, which ignores case, and an answer is
 * computed when first asked for.
 */
#include "framework/tvpx_ifaces.h"

#include <vector>

namespace TVPX_IFACES {

namespace {

struct TTVPX_IFACE_Active_Func_Obj {
    QString Nev;
    TTVPX_IFACE_Active_Func FN;
    bool Tobbedik_Hivas = false;
    bool Eredmeny = false;
};

std::vector<TTVPX_IFACE_Active_Func_Obj>& Lista()
{
    // Built on first use, so registering from another file's static initialiser works.
    static std::vector<TTVPX_IFACE_Active_Func_Obj> lista;
    return lista;
}

}  // namespace

int IndexOf(const QString& Nev)
{
    const auto& l = Lista();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].Nev.compare(Nev, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void Regisztral(const QString& Nev, TTVPX_IFACE_Active_Func FN)
{
    if (IndexOf(Nev) < 0)
        Lista().push_back({Nev, std::move(FN)});
}

void Torol(const QString& Nev)
{
    const int i = IndexOf(Nev);
    if (i >= 0)
        Lista().erase(Lista().begin() + i);
}

bool Aktiv(const QString& Nev, bool Refresh)
{
    const int i = IndexOf(Nev);
    if (i < 0)
        return false;
    TTVPX_IFACE_Active_Func_Obj& o = Lista()[size_t(i)];
    if (!o.FN)
        return false;
    if (o.Tobbedik_Hivas && !Refresh)
        return o.Eredmeny;
    // Set before the call, so a nested question about the same name gets the stored answer instead
    // of recursing.
    o.Tobbedik_Hivas = true;
    try {
        o.Eredmeny = o.FN();
    } catch (...) {
        o.Eredmeny = false;
    }
    return o.Eredmeny;
}

bool KVSAPAktiv()
{
    return Aktiv(QStringLiteral("TVIF_KVSAP"), false);
}

}  // namespace TVPX_IFACES
