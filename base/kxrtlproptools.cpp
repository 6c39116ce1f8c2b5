/*
 * Reads and writes the Qt properties of an object by name at run time, raising EPropertyError
 * where Qt itself would only report failure. The accessors resolve the name through
 * RequireProperty, which turns a miss into an exception, while PropertyExists returns the plain
 * answer. Object pointers have their own pair of functions, which refuses properties of another
 * kind.
 */
#include "base/kxrtlproptools.h"

#include "platform/core/variants.h"

#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace kxrtlproptools {

namespace {

int FindPropertyIndex(const QObject* instance, const QString& name)
{
    if (!instance || name.isEmpty())
        return -1;
    const QMetaObject* mo = instance->metaObject();
    // The exact spelling wins, so names that differ only in case stay reachable. The scan below
    // ignores case and takes the lowest index, which puts inherited properties first.
    const int exact = mo->indexOfProperty(name.toUtf8().constData());
    if (exact >= 0)
        return exact;
    for (int i = 0; i < mo->propertyCount(); ++i)
        if (QString::fromLatin1(mo->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A null instance raises here as well, so callers may use the pointer afterwards.
QMetaProperty RequireProperty(const QObject* instance, const QString& name)
{
    const int index = FindPropertyIndex(instance, name);
    if (index < 0)
        throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(name));
    return instance->metaObject()->property(index);
}

bool IsObjectProperty(const QMetaProperty& prop)
{
    return prop.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

}  // namespace

void SetPropertyValue(QObject* instance, const QString& name, const QVariant& value)
{
    const QMetaProperty prop = RequireProperty(instance, name);
    if (!prop.isWritable())
        throw EPropertyError(QStringLiteral("Property %1 is read only").arg(name));
    QVariant v = value;
    // A cleared value becomes the default of the property's type, so an int property receives 0.
    if (VarIsClear(v))
        v = QVariant(prop.metaType());
    if (!prop.write(instance, v))
        throw EPropertyError(QStringLiteral("Invalid property value"));
}

QVariant GetPropertyValue(QObject* instance, const QString& name)
{
    const QMetaProperty prop = RequireProperty(instance, name);
    const QVariant value = prop.read(instance);
    if (prop.isEnumType()) {
        const QMetaEnum en = prop.enumerator();
        bool ok = false;
        const int raw = value.toInt(&ok);
        if (ok) {
            // Flags give their names joined by "|"; a plain enum value without a name gives an
            // empty text.
            const QByteArray key = prop.isFlagType() ? en.valueToKeys(raw) : QByteArray(en.valueToKey(raw));
            return QString::fromLatin1(key);
        }
    }
    return value;
}

QObject* GetObjectProperty(QObject* instance, const QString& name, const QMetaObject* minClass)
{
    const QMetaProperty prop = RequireProperty(instance, name);
    if (!IsObjectProperty(prop))
        throw EPropertyError(QStringLiteral("Property %1 is not an object property").arg(name));
    QObject* object = prop.read(instance).value<QObject*>();
    // An object of another class is returned as null, just like an unset property.
    if (object && minClass && !object->metaObject()->inherits(minClass))
        return nullptr;
    return object;
}

void SetObjectProperty(QObject* instance, const QString& name, QObject* value)
{
    const QMetaProperty prop = RequireProperty(instance, name);
    if (!IsObjectProperty(prop))
        throw EPropertyError(QStringLiteral("Property %1 is not an object property").arg(name));
    if (!prop.isWritable())
        throw EPropertyError(QStringLiteral("Property %1 is read only").arg(name));
    QVariant v = QVariant::fromValue(value);
    // Narrows QObject* to the declared pointer type and fails if the object is not of that class.
    // Null skips this and is written below as a typed null pointer.
    if (value && !v.convert(prop.metaType()))
        throw EPropertyError(QStringLiteral("Invalid property value"));
    if (!value)
        v = QVariant(prop.metaType());
    if (!prop.write(instance, v))
        throw EPropertyError(QStringLiteral("Invalid property value"));
}

bool PropertyExists(QObject* instance, const QString& name)
{
    return FindPropertyIndex(instance, name) >= 0;
}

}  // namespace kxrtlproptools
