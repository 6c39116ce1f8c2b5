/*
 * Each roll step here ends in an EKalkHiba that carries the step's own name, so callers get an
 * exception and their reference arguments, rows and sums stay untouched.
 */
#include "tech_tekercsseged.h"

#include "kalkmotor.h"

namespace KalkMotor {

namespace {
// Being noreturn, it lets the functions returning double end without a return statement.
[[noreturn]] void NincsKesz(const char* Nev)
{
    throw EKalkHiba(QStringLiteral("%1: még nem elérhető").arg(QLatin1String(Nev)));
}
}  // namespace

void FlexoExtraKtg(int, int, TKalkMotor*, double&, double&, double&, double&) { NincsKesz("FlexoExtraKtg"); }
double FlexoAnyagSuly(TDataSet*, TDataSet*) { NincsKesz("FlexoAnyagSuly"); }
void FlexoTagMennyiseg(TDataSet*, double) { NincsKesz("FlexoTagMennyiseg"); }
void FlexoKasirKoltseg(TDataSet*, double) { NincsKesz("FlexoKasirKoltseg"); }
void DudaKoltseg(TDataSet*, TDataSet*, TKalkMotor*) { NincsKesz("DudaKoltseg"); }
double TekFelHozzalek(TKalkMotor*, int, double) { NincsKesz("TekFelHozzalek"); }
void TekFelKoltseg(TKalkMotor*, int, double, double) { NincsKesz("TekFelKoltseg"); }

}  // namespace KalkMotor
