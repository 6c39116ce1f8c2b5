#include "base/kxmathtools.h"

#include "platform/core/exceptions.h"

#include <climits>

namespace kxmathtools {

namespace {

template <typename T>
bool Between(T v, T lo, T hi)
{
    return v >= lo && v <= hi;
}

template <typename T>
bool Overlap(T A1, T A2, T B1, T B2)
{
    return Between(A1, B1, B2) || Between(A2, B1, B2) || Between(B1, A1, A2) || Between(B2, A1, A2);
}

}  // namespace

bool IntervalsOverlap(qint64 A1, qint64 A2, qint64 B1, qint64 B2)
{
    return Overlap(A1, A2, B1, B2);
}

bool IntervalsOverlap(double A1, double A2, double B1, double B2)
{
    return Overlap(A1, A2, B1, B2);
}

void DivMod(int Dividend, int Divisor, int& Quotient, int& Remainder)
{
    if (Divisor == 0)
        throw Exception(QStringLiteral("Division by zero"));
    if (Dividend == INT_MIN && Divisor == -1)
        throw Exception(QStringLiteral("Integer overflow"));
    // C++ division truncates toward zero, as required.
    Quotient = Dividend / Divisor;
    Remainder = Dividend % Divisor;
}

TKXWeightedAverage MakeWeightedAverage(double Quantity, double Average)
{
    TKXWeightedAverage r;
    r.Quantity = Quantity;
    r.Average = Average;
    return r;
}

void AddToWeightedAverage(TKXWeightedAverage& Rec, double Quantity, double Value)
{
    const double newQuantity = Rec.Quantity + Quantity;
    const double sum = Quantity * Value + Rec.Quantity * Rec.Average;
    Rec.Average = newQuantity == 0.0 ? 0.0 : sum / newQuantity;
    Rec.Quantity = newQuantity;
}

}  // namespace kxmathtools
