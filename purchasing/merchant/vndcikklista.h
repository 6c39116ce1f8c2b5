#pragma once
// The vendors' article lists (vnd_cikklista): the paper merchant's vendor
// code and the column that holds a vendor's pack quantity.

#include <QString>

namespace VndCikkLista {

inline constexpr int PapyrusVendorKod = 1300;

// "vndcl_csomagvip" for the paper merchant on the installations that order
// by its VIP packs, else "vndcl_csomag".
QString Vnd_Csomag_Mezonev(int VendorKod);

}  // namespace VndCikkLista
