#pragma once
// An in-memory trace list, on when the program was started with "/DEBUGLOG"
// (case ignored). The list lives for the whole run; nothing writes it out.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kxtracetools {

bool TraceListEnabled();
// The lines traced so far.
const QStringList& TraceList();
void TraceLine(const QString& text);
// "<name> értéke: <value as text>"
void TraceValue(const QString& name, const QVariant& value);
// Start: an empty line and "Eljárás eleje: <name>"; end: "Eljárás vége:
// <name>" and an empty line.
void TraceProc(const QString& name, bool isEnd);

}  // namespace kxtracetools
