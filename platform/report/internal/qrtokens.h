#pragma once
// Place holders of the page number and the page count in prepared texts:
// the engine replaces them when a band lands on its page (number) and when
// the run ends (count).

#include <QString>

namespace qrtokens {
inline const QString PageNumber = QStringLiteral("\x01P\x01");
inline const QString PageCount = QStringLiteral("\x01N\x01");
}  // namespace qrtokens
