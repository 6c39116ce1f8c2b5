#pragma once
// Place holders of the page number and the page count in prepared texts:
// the engine replaces them when a band lands on its page (number) and when
// the run ends (count).

#include "platform/report/qrpages.h"

#include <QString>

namespace qrtokens {
inline const QString PageNumber = QStringLiteral("\x01P\x01");
inline const QString PageCount = QStringLiteral("\x01N\x01");

// Puts value in place of the place holder in the texts of a page.
inline void Replace(TQRPageImage& page, const QString& token, const QString& value)
{
    for (TQRPageOp& op : page.Ops())
        if (op.Kind == TQRPageOp::opText && op.Text.contains(QLatin1Char('\x01')))
            op.Text.replace(token, value);
}
}  // namespace qrtokens
