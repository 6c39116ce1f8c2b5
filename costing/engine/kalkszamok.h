#pragma once
// Numbers of the costing routines: rounding with the engine's tolerance,
// typed field reads by name, and the error an invalid job part gives.

#include <QString>

#include <cmath>

class TDataSet;

namespace KalkSzamok {

// A computed amount this close to a whole number is that whole number:
// binary products such as 0.1 * 3 * 10 are 3, not a hair above it.
constexpr double Tures = 1e-6;

// Rounded up (a whole value stays) with the tolerance.
qint64 Felfele(double X);
// Integer part toward zero with the tolerance (a hair below a whole number
// is that number).
qint64 Csonkit(double X);
// Felfele as a floating-point number.
inline double FK(double X) { return double(Felfele(X)); }
// Nearest whole number, halves to even.
inline double Round(double X) { return std::nearbyint(X); }
// The number as FloatToStr writes it.
QString Sz(double X);

// Field values by name (case-insensitive); Null reads as 0, false, "".
double F(const TDataSet* DataSet, const QString& Name);
int I(const TDataSet* DataSet, const QString& Name);
bool B(const TDataSet* DataSet, const QString& Name);
QString S(const TDataSet* DataSet, const QString& Name);
bool Van(const TDataSet* DataSet, const QString& Name);

// Raises EKalkHiba "A(z) <kod>. tag hibás: <Mezo> = <value> (<Miert>)"; the
// key comes from the row's "kod" column when it has one.
[[noreturn]] void TagHiba(const TDataSet* Tag, const QString& Mezo, double Ertek, const QString& Miert);
// The part's field when it is above 0, else TagHiba.
double PozitivOszto(const TDataSet* Tag, const QString& Mezo);
// The installation record's size divisor; EKalkHiba when it is not above 0.
double MeretValto();

}  // namespace KalkSzamok
