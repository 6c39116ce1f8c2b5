#pragma once
// Field access by name for the job-bag and copy routines of the job-costing
// data module.

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QString>
#include <QVariant>
#include "platform/core/utf8.h"

namespace GyekMezok {

inline TField* Fd(TDataSet* DS, const char* Name) { return DS->FieldByName(L(Name)); }
inline void Ir(TDataSet* DS, const char* Name, const QVariant& Value) { Fd(DS, Name)->SetAsVariant(Value); }
// Sets the field when the data set has it.
inline void IrHaVan(TDataSet* DS, const char* Name, const QVariant& Value)
{
    if (TField* f = DS->FindField(L(Name)))
        f->SetAsVariant(Value);
}

}  // namespace GyekMezok
