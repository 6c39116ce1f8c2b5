#pragma once
// Database failures of the stock routines in the program's own words: a
// lost server connection, and a clash with the work of another workstation
// (the server broke a deadlock or a serialization conflict), which a
// routine with its own transaction tries once more.

#include <QString>

#include <exception>
#include <functional>

class TPgConnection;

namespace TervixKeszletHibak {

inline constexpr const char* KapcsolatMegszakadtSzoveg = "Megszakadt a kapcsolat az adatbázis-kiszolgálóval.";
inline constexpr const char* UtkozesSzoveg =
    "A művelet egy másik munkaállomás műveletével ütközött, kérjük, ismételje meg.";

bool Kapcsolatvesztes(const std::exception& E);
bool Utkozes(const std::exception& E);

// The text for the user: the two cases above in Hungarian (the server's
// own text goes to the error log), any other failure by its message.
QString Uzenet(const std::exception& E);
// The same, and any failure after which C has lost its server (a routine
// on the way may have put the server's text in its own words) is told as
// the lost connection.
QString Uzenet(const std::exception& E, const TPgConnection* C);

// Runs Muvelet, which opens its transaction on C itself. A clash is tried
// once more when no transaction of the caller was open (otherwise the
// caller's whole transaction is lost and only the caller can repeat); a
// clash that stays, or one inside the caller's transaction, is raised with
// UtkozesSzoveg, a lost connection with KapcsolatMegszakadtSzoveg.
void Utkozesnel_Ismetelve(TPgConnection* C, const std::function<void()>& Muvelet);

}  // namespace TervixKeszletHibak
