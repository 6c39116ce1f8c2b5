#pragma once
// Small dataset steps the quote units share.

#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

namespace QuotesAdat {

// Posts a pending edit or insert of an open dataset.
inline void Mentes(TDataSet* d)
{
    if (d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

// Puts an open dataset with a row into edit.
inline void Szerkesztesbe(TDataSet* d)
{
    if (d && d->Active() && d->State() == dsBrowse && !d->IsEmpty())
        d->Edit();
}

}  // namespace QuotesAdat
