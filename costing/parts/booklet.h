#pragma once
// The booklet of a part (one bltag row): its cost lines for the costing
// engine, the check of its machine, and the hook-up that registers the cost
// procedure once per program run.

#include <QString>

class TDataSet;

namespace Booklet {

// The booklet row of a part with its machine's name.
QString BookletSQL();

// The cost procedure: appends the lines of the part's booklet row to the
// cost list (nothing without a row; lines whose total is not above 0 are
// dropped).
void ListBlTagktg(TDataSet* Tag, TDataSet* Ktg);

// The error of the dialog's OK for a machine (empty: none): a booklet
// machine that is inactive gives "Inaktív gép!".
QString GepHiba(int Gep);

// Registers the cost procedure with the technology controller; later
// calls do nothing.
void BookletHozzakapcsolas();

}  // namespace Booklet
