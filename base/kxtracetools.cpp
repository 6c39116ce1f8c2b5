#include "base/kxtracetools.h"

#include "base/kxmsapptools.h"
#include "platform/core/variants.h"

namespace kxtracetools {

namespace {

QStringList& List()
{
    static QStringList list;
    return list;
}

}  // namespace

bool TraceListEnabled()
{
    // Read once, at the first use.
    static const bool enabled = kxmsapptools::HasCmdLineParam(QStringLiteral("/DEBUGLOG"));
    return enabled;
}

const QStringList& TraceList()
{
    return List();
}

void TraceLine(const QString& text)
{
    if (TraceListEnabled())
        List() << text;
}

void TraceValue(const QString& name, const QVariant& value)
{
    TraceLine(name + QStringLiteral(" értéke: ") + VarToStr(value));
}

void TraceProc(const QString& name, bool isEnd)
{
    if (!TraceListEnabled())
        return;
    if (isEnd) {
        TraceLine(QStringLiteral("Eljárás ") + QStringLiteral("vége") + QStringLiteral(": ") + name);
        TraceLine(QString());
    } else {
        TraceLine(QString());
        TraceLine(QStringLiteral("Eljárás ") + QStringLiteral("eleje") + QStringLiteral(": ") + name);
    }
}

}  // namespace kxtracetools
