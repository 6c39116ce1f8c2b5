/*
 * Writes JSON text and reads values back out of a parsed document. Going out, a TKZWJsonErtek
 * factory turns a value into finished JSON text, TKZWJsonObjektum stores that text beside its
 * name, and TKZWJsonTomb stores finished objects, so the Json methods only join strings. Coming
 * in, KZWJsonErtek walks a path to one value and KZWJsonSzovegkent turns it into text with the
 * same number writer as the output side.
 */
#include "interfaces/kzw/kzwjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <charconv>
#include <cmath>

QString KZWJsonIdezett(const QString& Text)
{
    QString r;
    r.reserve(Text.size() + 2);
    r += u'"';
    for (QChar c : Text) {
        switch (c.unicode()) {
        case '"': r += QStringLiteral("\\\""); break;
        case '\\': r += QStringLiteral("\\\\"); break;
        case '\b': r += QStringLiteral("\\b"); break;
        case '\f': r += QStringLiteral("\\f"); break;
        case '\n': r += QStringLiteral("\\n"); break;
        case '\r': r += QStringLiteral("\\r"); break;
        case '\t': r += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    r += u'"';
    return r;
}

QString KZWJsonSzam(double Value)
{
    if (!std::isfinite(Value))
        return QStringLiteral("null");   // JSON has no infinity or NaN
    // The shortest round-trip form of a double needs at most 24 characters, so the buffer cannot
    // overflow. to_chars ignores the locale, which keeps the decimal point.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, Value);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

TKZWJsonErtek TKZWJsonErtek::Null()
{
    TKZWJsonErtek e;
    e.FJson = QStringLiteral("null");
    return e;
}

TKZWJsonErtek TKZWJsonErtek::Szoveg(const QString& Text)
{
    TKZWJsonErtek e;
    e.FJson = KZWJsonIdezett(Text);
    return e;
}

TKZWJsonErtek TKZWJsonErtek::Szam(double Value)
{
    TKZWJsonErtek e;
    e.FJson = KZWJsonSzam(Value);
    return e;
}

TKZWJsonErtek TKZWJsonErtek::EgeszSzam(qint64 Value)
{
    TKZWJsonErtek e;
    e.FJson = QString::number(Value);
    return e;
}

void TKZWJsonObjektum::Set(const QString& Nev, const TKZWJsonErtek& Ertek)
{
    for (auto& p : FParok)
        if (p.first == Nev) {
            p.second = Ertek.Json();
            return;
        }
    FParok.append({Nev, Ertek.Json()});
}

QString TKZWJsonObjektum::Json() const
{
    QString r = QStringLiteral("{");
    for (int i = 0; i < FParok.size(); ++i) {
        if (i)
            r += u',';
        // Only the name is escaped here; the second part is already JSON text, and quoting it
        // again would corrupt it.
        r += KZWJsonIdezett(FParok[i].first) + u':' + FParok[i].second;
    }
    return r + u'}';
}

QString TKZWJsonTomb::Json() const
{
    return u'[' + FElemek.join(u',') + u']';
}

std::optional<QJsonValue> KZWJsonErtek(const QJsonValue& Root, const QString& Path)
{
    QJsonValue v = Root;
    for (const QString& lepes : Path.split(u'.')) {
        QString nev = lepes;
        QList<int> indexek;
        // Indexes are peeled off from the right and prepended, so a[1][2] leaves the name a and
        // the list 1, 2. For ugyf[2], nyit is 4 and mid(5, 1) gives 2.
        while (nev.endsWith(u']')) {
            const int nyit = nev.lastIndexOf(u'[');
            if (nyit < 0)
                return std::nullopt;
            bool ok = false;
            const int i = nev.mid(nyit + 1, nev.size() - nyit - 2).toInt(&ok);
            if (!ok)
                return std::nullopt;
            indexek.prepend(i);
            nev.truncate(nyit);
        }
        // A step without a name, such as [0], indexes the current value directly, so a root array
        // can be reached; an empty path returns Root itself.
        if (!nev.isEmpty()) {
            if (!v.isObject())
                return std::nullopt;
            const QJsonObject o = v.toObject();
            const auto it = o.constFind(nev);
            if (it == o.constEnd())
                return std::nullopt;
            v = *it;
        }
        for (int i : indexek) {
            if (!v.isArray())
                return std::nullopt;
            const QJsonArray a = v.toArray();
            if (i < 0 || i >= a.size())
                return std::nullopt;
            v = a.at(i);
        }
    }
    if (v.isNull() || v.isUndefined())
        return std::nullopt;
    return v;
}

QString KZWJsonSzovegkent(const QJsonValue& Value)
{
    switch (Value.type()) {
    case QJsonValue::String: return Value.toString();
    case QJsonValue::Double: return KZWJsonSzam(Value.toDouble());
    case QJsonValue::Bool: return Value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(Value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(Value.toObject()).toJson(QJsonDocument::Compact));
    default: return QString();
    }
}
