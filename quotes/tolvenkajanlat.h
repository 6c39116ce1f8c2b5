#pragma once
// The description of a quote version in a language, from the costing
// edition's description rows.

#include <QString>

namespace TolvenkAjanlat {

// The rows of the version (by id), each its text in the language ("HU",
// "EN", "DE"; the Hungarian one when that is empty), with ": value unit."
// after a non-zero value, joined by line breaks and trimmed. True when the
// version has rows.
bool VerzioLeirasNyelven(int Munkakod, const QString& Nyelv, QString& Szoveg);

}  // namespace TolvenkAjanlat
