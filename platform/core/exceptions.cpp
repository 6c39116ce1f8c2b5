/*
 * Keeps each exception's text both as a QString and as UTF-8, so that what() can hand out a
 * pointer without converting anything.
 */
#include "platform/core/exceptions.h"

Exception::Exception(const QString& message) : FMessage(message), FUtf8(message.toUtf8()) {}

Exception::~Exception() = default;

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    FUtf8 = message.toUtf8();
}

const char* Exception::what() const noexcept
{
    // Points into FUtf8, so it holds only until SetMessage or the exception's end.
    return FUtf8.constData();
}

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

EOverflow::EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}

EZeroDivide::EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}

EInvalidOp::EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}

void Abort()
{
    throw EAbort();
}

QString ExceptionMessage(const std::exception& e)
{
    // Other exception types have only what(), which is read as UTF-8.
    if (auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}
