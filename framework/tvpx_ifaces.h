#pragma once
// The registry where the interfaces to customers' systems announce
// themselves, so that shared code can ask whether one is switched on
// without depending on it.

#include <QString>

#include <functional>

using TTVPX_IFACE_Active_Func = std::function<bool()>;

namespace TVPX_IFACES {

// A name already registered keeps its function.
void Regisztral(const QString& Nev, TTVPX_IFACE_Active_Func FN);
void Torol(const QString& Nev);
// False for an unknown name or a missing function; the function's answer is
// cached until asked with Refresh (an exception counts as false).
bool Aktiv(const QString& Nev, bool Refresh = false);
bool KVSAPAktiv();
int IndexOf(const QString& Nev);

}  // namespace TVPX_IFACES
