#pragma once
// Interval overlap tests, integer division with remainder and a running
// weighted average.

#include <QtGlobal>

// A running weighted average: the summed quantity and the average so far.
struct TKXWeightedAverage {
    double Quantity = 0.0;
    double Average = 0.0;
};

namespace kxmathtools {

// True when [A1, A2] and [B1, B2] share a point (bounds included).
bool IntervalsOverlap(qint64 A1, qint64 A2, qint64 B1, qint64 B2);
bool IntervalsOverlap(double A1, double A2, double B1, double B2);

// Integer division truncating toward zero and its remainder (sign of the
// dividend). A zero divisor raises "Division by zero".
void DivMod(int Dividend, int Divisor, int& Quotient, int& Remainder);

TKXWeightedAverage MakeWeightedAverage(double Quantity, double Average);
// Adds Quantity pieces at Value; the average is 0 when the new quantity is 0.
void AddToWeightedAverage(TKXWeightedAverage& Rec, double Quantity, double Value);

}  // namespace kxmathtools
