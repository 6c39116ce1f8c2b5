#pragma once

// The figures of the Tolvenk paper pick: the cut sheet of a cut count, the
// list of every supported cut, the sheet and kilogram prices of a sheet, the
// glossy and matt volumes, the volume from a thickness and the name of
// customer-supplied paper.

#include <QString>

#include <optional>
#include <vector>

namespace TolvenkPapir {

struct TVagott {
    int Vagas;  // the count without its sign
    int X, Y;
};

// The cut sheet of a parent sheet for a signed cut count (1, 2, 3, 4, 6, -6,
// 8, 9, 10, 12, -12); none for another count.
std::optional<TVagott> VagottMeret(double X, double Y, int Vagas);
// "Nem kezelhető vágásszám, ..." for a count VagottMeret does not know.
QString NemKezelhetoVagas();
// One row for each supported count, in the picker's order.
std::vector<TVagott> VagasLista(double X, double Y);
// The index of the row with cut count 2 in VagasLista.
int AlapVagasSor();

// Ft/kg of a sheet price (whole forints); none when the sheet weighs nothing.
std::optional<double> KgAr(double IvAr, double X, double Y, double Suly);
// Ft/sheet of a kilogram price, to two decimals.
double IvAr(double KgAr, double Suly, double X, double Y);
// The volume after "F" (glossy) and "M" (matt) by the whole-number weight;
// other weights keep Vol.
double FenyesVolumen(double Suly, double Vol);
double MattVolumen(double Suly, double Vol);
// The volume of a sheet of the thickness (micron) and weight; none for weight 0.
std::optional<double> Volumen(double Vastagsag, double Suly);
// "Hozott [K] Munka 80" for the direction "Kereszt".
QString HozottNev(const QString& Irany, const QString& Nev);

}  // namespace TolvenkPapir
