#pragma once
// Access to an object's published (Qt meta-object) properties by name.
// Names are matched exactly first, then without regard to case. A missing
// property raises EPropertyError "Property <name> does not exist".

#include "platform/core/exceptions.h"

#include <QString>
#include <QVariant>

class QMetaObject;
class QObject;

class EPropertyError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EPropertyError"); }
};

namespace kxrtlproptools {

// Enumerations and sets may be given by their key names; Null or Empty
// writes the property type's empty value.
void SetPropertyValue(QObject* instance, const QString& name, const QVariant& value);
// Enumerations and sets come back as their key names ("A|B" for sets).
QVariant GetPropertyValue(QObject* instance, const QString& name);
// The object held by an object property; nullptr when it is none or does
// not belong to minClass (when given).
QObject* GetObjectProperty(QObject* instance, const QString& name,
                           const QMetaObject* minClass = nullptr);
void SetObjectProperty(QObject* instance, const QString& name, QObject* value);
bool PropertyExists(QObject* instance, const QString& name);

}  // namespace kxrtlproptools
