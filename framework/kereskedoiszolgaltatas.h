#pragma once
// The paper merchant's article picker for the stock items, which sit below
// the purchasing library: the purchasing side assigns it at start-up.

#include <functional>

namespace BeszerzesSzolgaltatas {

// Links an own article to a merchant article found by grammage and size
// (PapCikktorzs.Kereskedoi_Cikk_Hozzarendeles); true when a link was
// stored. Unassigned: nothing is linked.
inline std::function<bool(int CikkKod, int VendorKod, int PartnerKod, double Suly, double X, double Y)>
    KereskedoiCikkHozzarendelesProc;

inline bool KereskedoiCikkHozzarendeles(int CikkKod, int VendorKod, int PartnerKod, double Suly, double X, double Y)
{
    return KereskedoiCikkHozzarendelesProc && KereskedoiCikkHozzarendelesProc(CikkKod, VendorKod, PartnerKod, Suly, X, Y);
}

}  // namespace BeszerzesSzolgaltatas
