#pragma once

// Small names that several sources of these windows used to declare for
// themselves; shared, those sources compile in one unity batch. A source
// brings the ones it uses in by using-declarations (`using MezoRovid::kod;`).

#include "platform/core/variants.h"

#include <QString>
#include <QVariant>

namespace MezoRovid {

// The key column of the properties' tables.
inline const QString kod = QStringLiteral("kod");

// The icon of a question that warns.
inline constexpr int FigyelmeztetoIkon = 48;

// A value that is set and not null.
inline bool VanErtek(const QVariant& v) { return v.isValid() && !VarIsNull(v); }

} // namespace MezoRovid
