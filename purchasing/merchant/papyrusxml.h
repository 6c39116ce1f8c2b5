#pragma once
// Values of the paper merchant's messages on the wire, shared by the
// message sets of its interface versions: texts of numbers, flags and times
// as written, and the readers of answer elements (children found by their
// local name; an element that is absent or nil is an unset optional).

#include "platform/core/datetime.h"
#include "platform/net/soaptransport.h"

#include <QString>

#include <optional>

namespace PapyrusXml {

QString IntText(int v);
QString BoolText(bool v);
// ISO 8601 with milliseconds and the local offset.
QString DateTimeText(TDateTime v);
QString DateText(TDateTime v);

QString Str(pugi::xml_node n, const char* name);
std::optional<QString> OptStr(pugi::xml_node n, const char* name);
// Empty: 0 (or none); a text that is no integer raises ESoapError.
int Int(pugi::xml_node n, const char* name);
std::optional<int> OptInt(pugi::xml_node n, const char* name);
bool BoolOf(const QString& s);
std::optional<bool> OptBool(pugi::xml_node n, const char* name);
// Raise ESoapError for a text that is no time or date.
TDateTime DateTimeOf(const QString& s);
TDateTime DateOf(const QString& s);
std::optional<TDateTime> OptDateTime(pugi::xml_node n, const char* name);
std::optional<TDateTime> OptDate(pugi::xml_node n, const char* name);

// The enumeration value of its name; ESoapError for an unknown one.
template <class E, size_t N>
E EnumOf(const QString& s, const char* const (&names)[N], const char* what)
{
    for (size_t i = 0; i < N; ++i)
        if (s.trimmed() == QLatin1String(names[i]))
            return E(i);
    throw ESoapError(QStringLiteral("Ismeretlen %1 a válaszban: \"%2\"").arg(QLatin1String(what), s));
}

// The repeated children of that local name.
template <class F>
void Each(pugi::xml_node n, const char* name, F f)
{
    const QString wanted = QString::fromUtf8(name);
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && soapxml::LocalName(c) == wanted)
            f(c);
}

}  // namespace PapyrusXml
