#pragma once
// Envelope part costing (technology 100): a sheet-fed press prints the
// sheets, then a die-cutter cuts MaxOldal blanks out of each sheet, one or
// two window machines and the envelope machine finish the pieces. The
// routine is TKalkMotor::BoritekTagKalkulacio; the finishing row of a part
// is its row of table bortag.

namespace Boritek {

// The columns of one finishing step of a bortag row: wanted flag, machine,
// and the make-ready time, price per unit of time and speed that the
// costing copies from the machine.
struct TLepes {
    const char* Kell;
    const char* Gep;
    const char* Beigido;
    const char* Ar;
    const char* Sebesseg;
};

// Die-cutter (costed on sheets), first and second window machine and the
// envelope machine (costed on pieces), in this order.
extern const TLepes Lepesek[4];

}  // namespace Boritek
