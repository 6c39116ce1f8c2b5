#pragma once
// A database value read as a decimal: the decimal itself, or its text;
// null and text that is no number give zero.

#include "platform/core/fmtbcd.h"

#include <QMetaType>
#include <QVariant>

namespace TervixSzamlaData {

inline TBcd BcdErtek(const QVariant& v)
{
    if (v.isNull())
        return TBcd();
    if (v.metaType() == QMetaType::fromType<TBcd>())
        return v.value<TBcd>();
    TBcd b;
    TBcd::TryFromText(v.toString().toLatin1(), b);
    return b;
}

}  // namespace TervixSzamlaData
