#pragma once
// JSON as the customer engine exchanges it. TKZWJsonObjektum keeps its
// pairs in the order they were first set (setting a name again replaces
// the value in place), so the records go out in the field tables' order;
// KZWJsonErtek reads a value by a dotted path with array indexes
// ("ugyf[2].ktgh[0].uf_ktgh_code").

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QJsonValue;

// One JSON value already written out ("null", "12", "\"abc\"").
class TKZWJsonErtek {
public:
    static TKZWJsonErtek Null();
    static TKZWJsonErtek Szoveg(const QString& Text);
    static TKZWJsonErtek Szam(double Value);
    static TKZWJsonErtek EgeszSzam(qint64 Value);
    const QString& Json() const { return FJson; }

private:
    QString FJson;
};

class TKZWJsonObjektum {
public:
    void Set(const QString& Nev, const TKZWJsonErtek& Ertek);
    int Count() const { return int(FParok.size()); }
    QString Json() const;   // compact: {"a":null,"b":"x"}

private:
    QList<QPair<QString, QString>> FParok;
};

class TKZWJsonTomb {
public:
    void Add(const TKZWJsonObjektum& Objektum) { FElemek.append(Objektum.Json()); }
    int Count() const { return int(FElemek.size()); }
    QString Json() const;   // compact: [{...},{...}]

private:
    QList<QString> FElemek;
};

// The text of a JSON string, quoted and escaped.
QString KZWJsonIdezett(const QString& Text);
// The shortest text that reads back as the same double ("1035", "0.5").
QString KZWJsonSzam(double Value);

// The value at Path under Root; std::nullopt when a step is missing (a
// name not in an object, an index beyond an array, a step into a value
// that is neither). A JSON null counts as missing.
std::optional<QJsonValue> KZWJsonErtek(const QJsonValue& Root, const QString& Path);
// The value as text: strings as they are, numbers as JSON writes them
// (whole numbers without a fraction), true/false, arrays and objects as
// compact JSON.
QString KZWJsonSzovegkent(const QJsonValue& Value);
