/*
 * Turns numbers, flags and times into the text used in the merchant's messages and reads them back
 * from answer elements. Str and OptStr fetch a child's text, and the typed readers parse that
 * text. Malformed integers, times and dates raise ESoapError instead of passing as a default
 * value.
 */
#include "purchasing/merchant/papyrusxml.h"

#include "platform/net/soaptransport.h"

#include <QDate>
#include <QDateTime>

namespace PapyrusXml {

using soapxml::Child;

QString IntText(int v)
{
    return QString::number(v);
}

QString BoolText(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

// Fixing the offset makes Qt write it into the text; a plain local time would be written without
// one. At two hours ahead of UTC, half past ten becomes "10:30:00.000+02:00" after the date and
// "T".
QString DateTimeText(TDateTime v)
{
    QDateTime d = DateTimeToQDateTime(v);
    return d.toOffsetFromUtc(d.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QString DateText(TDateTime v)
{
    return DateTimeToQDate(v).toString(QStringLiteral("yyyy-MM-dd"));
}

QString Str(pugi::xml_node n, const char* name)
{
    return soapxml::Text(Child(n, name));
}

// An element that is present but empty gives a set, empty string; only an absent or nil one is
// unset.
std::optional<QString> OptStr(pugi::xml_node n, const char* name)
{
    pugi::xml_node c = Child(n, name);
    if (!c || soapxml::IsNil(c))
        return std::nullopt;
    return soapxml::Text(c);
}

namespace {

// A text that is no integer of int's range is refused, as a bad date is.
int IntOf(const QString& s, const char* name)
{
    const QString t = s.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        throw ESoapError(QStringLiteral("Érvénytelen egész szám a válaszban (%1): \"%2\"")
                             .arg(QString::fromLatin1(name), t.left(40)));
    return v;
}

}  // namespace

int Int(pugi::xml_node n, const char* name)
{
    const QString s = Str(n, name);
    return s.trimmed().isEmpty() ? 0 : IntOf(s, name);
}

std::optional<int> OptInt(pugi::xml_node n, const char* name)
{
    const std::optional<QString> s = OptStr(n, name);
    if (!s || s->trimmed().isEmpty())
        return std::nullopt;
    return IntOf(*s, name);
}

// The match is case-sensitive, and any other text, the empty one included, counts as false.
bool BoolOf(const QString& s)
{
    const QString t = s.trimmed();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

// Unlike OptInt, a present but empty element gives a set false here.
std::optional<bool> OptBool(pugi::xml_node n, const char* name)
{
    const std::optional<QString> s = OptStr(n, name);
    if (!s)
        return std::nullopt;
    return BoolOf(*s);
}

// Empty text gives 0. Times with an offset or "Z" are converted to local time.
TDateTime DateTimeOf(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return 0;
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid())
        throw ESoapError(QStringLiteral("Érvénytelen időpont a válaszban: \"%1\"").arg(t));
    return QDateTimeToDateTime(d.toLocalTime());
}

// Only the first ten characters count, so "2024-05-01T00:00:00" reads as 2024-05-01. Empty text
// raises here, unlike in DateTimeOf.
TDateTime DateOf(const QString& s)
{
    const QString t = s.trimmed();
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw ESoapError(QStringLiteral("Érvénytelen dátum a válaszban: \"%1\"").arg(t));
    return QDateToDateTime(d);
}

std::optional<TDateTime> OptDateTime(pugi::xml_node n, const char* name)
{
    const std::optional<QString> s = OptStr(n, name);
    if (!s || s->trimmed().isEmpty())
        return std::nullopt;
    return DateTimeOf(*s);
}

std::optional<TDateTime> OptDate(pugi::xml_node n, const char* name)
{
    const std::optional<QString> s = OptStr(n, name);
    if (!s || s->trimmed().isEmpty())
        return std::nullopt;
    return DateOf(*s);
}

}  // namespace PapyrusXml
