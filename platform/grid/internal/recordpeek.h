#pragma once

#include "platform/db/dataset.h"

namespace gridintern {

// Runs fn while record r of the view's order (0-based, of total; a row being
// inserted counted at its place) is readable through the data set's fields,
// the cursor left where it is; false when there is no such record.
template <class F> bool PeekRecord(TDataSet* ds, int total, int r, F&& fn)
{
    if (!ds || !ds->Active() || r < 0 || r >= total)
        return false;
    int recNo = r + 1;
    if (ds->State() == dsInsert) {
        const int at = ds->RecNo() - 1;
        if (r == at) {
            fn();
            return true;
        }
        recNo = r < at ? r + 1 : r;
    }
    const TRecordPeek peek(ds, recNo);
    if (!peek.Valid())
        return false;
    fn();
    return true;
}

}  // namespace gridintern
