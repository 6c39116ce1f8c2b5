#pragma once
// The fixed 8-bit "system ANSI" code page of the system: windows-1250.

#include <QByteArray>
#include <QString>

namespace codepage {

// Bytes 0x81, 0x83, 0x88, 0x90, 0x98 are unassigned and decode to U+FFFD.
QString DecodeAnsi(const QByteArray& bytes);
QString DecodeAnsi(const char* data, qsizetype size);
// Characters with no windows-1250 byte become '?'.
QByteArray EncodeAnsi(const QString& text);
// True when every character of the text has a windows-1250 byte.
bool IsAnsiRepresentable(const QString& text);

}  // namespace codepage
