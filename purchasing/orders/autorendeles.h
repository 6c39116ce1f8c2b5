#pragma once
// The automatic order of an article that fell to its re-order point: an
// order line for the default supplier; in mode 2 also an order head from
// the supplier's order-letter template, the order letter and its e-mail.

class TDataSet;

namespace Autorendeles {

// Where the mail goes when neither the supplier nor the print shop has an
// address.
extern const char* const TamogatasEmailCim;

// aCikk: the article's open dataset; true when an order line was written.
bool Auto_Rendeles_Irasa(TDataSet* aCikk);

}  // namespace Autorendeles
