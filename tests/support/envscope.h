#pragma once
// Sets (or, with a null value, removes) an environment variable for the
// life of the object, and puts the old state back afterwards.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tvxtest {

class TEnvScope {
public:
    TEnvScope(const char* name, const QByteArray& value)
        : FName(name), FWasSet(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    TEnvScope(const char* name, const char* value) : TEnvScope(name, QByteArray(value)) {}
    TEnvScope(const char* name, const QString& value) : TEnvScope(name, value.toLocal8Bit()) {}
    ~TEnvScope()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;

private:
    const char* FName;
    bool FWasSet;
    QByteArray FOld;
};

}  // namespace tvxtest
