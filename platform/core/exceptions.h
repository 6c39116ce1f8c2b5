#pragma once
// The exception family of the system: every error is an Exception with a
// QString message; EAbort ends an operation silently.

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const QString& message);
    ~Exception() override;

    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message);
    const char* what() const noexcept override;
    // Class name as the RTL reports it ("Exception", "EAbort", ...).
    virtual QString ClassName() const { return QStringLiteral("Exception"); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Raised by Abort(): callers that catch exceptions to show them skip this one.
class EAbort : public Exception {
public:
    EAbort();
    explicit EAbort(const QString& message) : Exception(message) {}
    QString ClassName() const override { return QStringLiteral("EAbort"); }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EConvertError"); }
};

class EInOutError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EInOutError"); }
};

class EArgumentError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EArgumentError"); }
};

// Floating-point and currency arithmetic errors.
class EMathError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EMathError"); }
};

// "Floating point overflow"
class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
    EOverflow();
    QString ClassName() const override { return QStringLiteral("EOverflow"); }
};

// "Floating point division by zero"
class EZeroDivide : public EMathError {
public:
    using EMathError::EMathError;
    EZeroDivide();
    QString ClassName() const override { return QStringLiteral("EZeroDivide"); }
};

// "Invalid floating point operation"
class EInvalidOp : public EMathError {
public:
    using EMathError::EMathError;
    EInvalidOp();
    QString ClassName() const override { return QStringLiteral("EInvalidOp"); }
};

// The silent abort.
[[noreturn]] void Abort();

// Message text of any caught exception (for std::exception: its what()).
QString ExceptionMessage(const std::exception& e);
