/*
 * Turns the stored forint prices of a price row into the price shown on the letter, by piece,
 * weight, roll, thousand or total, in forint or euro. ArMenu builds the captions of the choices,
 * and ArModBeallitas writes the chosen one into the output fields and posts the row. The remaining
 * routines adjust that output or fill the extra price line; they leave the row in edit state, so
 * posting is up to the caller.
 */
#include "quotes/letters/levelarmodok.h"

#include "framework/tervixcommontools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>

namespace LevelArModok {

namespace {

double F(const TDataSet* V, const char* Nev) { return V->FieldByName(QLatin1String(Nev))->AsFloat(); }
void SetF(TDataSet* V, const char* Nev, double X) { V->FieldByName(QLatin1String(Nev))->SetAsFloat(X); }
void SetS(TDataSet* V, const char* Nev, const QString& S) { V->FieldByName(QLatin1String(Nev))->SetAsString(S); }
using TervixRovid::Tr;

// Opens the row only from browse state, so several of these routines can run one after the other
// on the same unposted row.
void Szerkesztes(TDataSet* V)
{
    if (V->State() == dsBrowse)
        V->Edit();
}

// The three shares of the shown price are written together, so none is left over from the previous
// mode.
void Bontas(TDataSet* V, double Muv, double Anyag, double Alv)
{
    SetF(V, "kimuv", Muv);
    SetF(V, "kianyag", Anyag);
    SetF(V, "kialv", Alv);
}

}  // namespace

// Scales by 10^d, takes the whole number from BiztonsagosTrunc and scales back; with d = 2 the cut
// is made on hundredths.
double BiztonsagosKerekites(double X, int d)
{
    const double p = std::pow(10.0, d);
    return double(TervixUtils::BiztonsagosTrunc(X * p)) / p;
}

// In the default rounding mode nearbyint sends a tie to the even neighbour: 0.125 with d = 2
// becomes 12.5, then 12, and gives 0.12, while 0.375 gives 0.38.
double ParosKerekites(double X, int d)
{
    const double p = std::pow(10.0, d);
    return std::nearbyint(X * p) / p;
}

// The total divided by the number of rolls, 10000 over 4 giving 2500; without rolls it is 0, so no
// caller divides by zero.
double GetTekercsar(const TDataSet* V)
{
    const double db = F(V, "tekercsdb");
    return db > 0 ? BiztonsagosKerekites(F(V, "ktotal2") / db, 2) : 0;
}

// Whole kilograms, so a small weight such as 0.4 becomes 0. Whoever divides by the result must
// test it first.
double KgSzam(const TDataSet* V) { return std::nearbyint(F(V, "EredetiKg")); }

// Reads the row without changing it. A choice that cannot be priced stays in the list with a
// caption starting with "---", and that prefix is what disables it at the end; a new caption for a
// missing price has to start the same way.
QList<TArMenuPont> ArMenu(const TDataSet* V, double Arfolyam, const QDate& ArfolyamDatum,
                          const TNyomdaProfil& Profil)
{
    const bool van = Arfolyam > 0;
    const bool tekercs = F(V, "tekercsdb") > 0;
    const double kg = KgSzam(V);
    const QString nincs = QStringLiteral("---");
    const double ktotal = F(V, "ktotal"), ktotal2 = F(V, "ktotal2");
    QList<TArMenuPont> l;
    auto add = [&](int Mod, const QString& Felirat, bool Lathato = true, bool Elvalaszto = false) {
        TArMenuPont p;
        p.Mod = Mod;
        p.Felirat = Felirat;
        p.Lathato = Lathato;
        p.Elvalaszto = Elvalaszto;
        l << p;
    };
    add(amDarabar, FormatFloat(QStringLiteral("# ##0.00"), ktotal) + QStringLiteral(" Ft/db"));
    // A weight that rounds to 0 kg has no price per kg.
    add(amKgar,
        kg != 0 ? FormatFloat(QStringLiteral("# ### ##0.00"), BiztonsagosKerekites(ktotal2 / kg, 2)) + QStringLiteral(" Ft/kg")
                : nincs + QStringLiteral(" Ft/kg"),
        Profil.Csoport5088());
    add(amOsszesar, FormatFloat(QStringLiteral("# ### ##0"), ktotal2) + QStringLiteral(" Ft"));
    add(amTekercsar, TervixUtils::SzamFormazas(2, GetTekercsar(V)) + QStringLiteral(" Ft/tekercs"), tekercs);
    // Shared by the EUR/db and EUR/pcs captions, which differ only in the unit: 5 Ft at a rate of
    // 400 gives 0.0125.
    const QString eurDb = van ? FormatFloat(QStringLiteral("# ##0.0000"), BiztonsagosKerekites(ktotal / Arfolyam, 4)) : QString();
    add(amEurDarabar, van ? eurDb + QStringLiteral(" EUR/db") : nincs, true, true);
    add(amEurPcs, van ? eurDb + QStringLiteral(" EUR/pcs") : nincs);
    add(amEur1000, van ? FormatFloat(QStringLiteral("# ##0.00"), BiztonsagosKerekites(ktotal * 1000 / Arfolyam, 2)) +
                             QStringLiteral(" EUR/1000db")
                       : nincs);
    add(amEurTekercsar,
        van ? TervixUtils::SzamFormazas(2, BiztonsagosKerekites(GetTekercsar(V) / Arfolyam, 2)) + QStringLiteral(" EUR/tekercs")
            : QStringLiteral("--- EUR/tekercs"),
        tekercs);
    add(amEurOsszes, van ? FormatFloat(QStringLiteral("# ##0.00"), BiztonsagosKerekites(ktotal2 / Arfolyam, 2)) +
                               QStringLiteral(" EUR")
                         : nincs);
    add(amArfolyamInfo, FloatToStr(Arfolyam) + QStringLiteral(" Ft/EUR (") +
                            (ArfolyamDatum.isValid() ? ArfolyamDatum.toString(QStringLiteral("yy.MM.dd")) : QString()) +
                            QStringLiteral(")"));
    // The rate line is information only. It has to be the last one added here, and the prefix test
    // below would not catch it, as its caption starts with a number.
    l.last().Engedelyezett = false;
    for (TArMenuPont& p : l)
        if (p.Felirat.startsWith(nincs))
            p.Engedelyezett = false;
    return l;
}

// Returns false when the mode has no usable rate, roll count or weight. These tests come before
// the row is opened for editing, so a refusal leaves it as it was. On success the post also stores
// whatever was pending on the row.
bool ArModBeallitas(TDataSet* V, int Mod, double Arfolyam, const TNyomdaProfil& Profil)
{
    const bool euro = Mod == amEurDarabar || Mod == amEurPcs || Mod == amEur1000 || Mod == amEurOsszes ||
                      Mod == amEurTekercsar;
    // Written as a negated comparison, so zero, negative and NaN rates are all refused.
    if (euro && !(Arfolyam > 0))
        return false;
    if ((Mod == amTekercsar || Mod == amEurTekercsar) && !(F(V, "tekercsdb") > 0))
        return false;
    const double kg = KgSzam(V);
    if (Mod == amKgar && kg == 0)
        return false;
    const double r = Arfolyam;
    Szerkesztes(V);
    switch (Mod) {
    case amDarabar:
        SetF(V, "kitotal", F(V, "ktotal"));
        SetS(V, "kime", QStringLiteral("db"));
        SetS(V, "dev", QStringLiteral("Ft"));
        SetF(V, "kiarfolyam", 1);
        Bontas(V, F(V, "kmuv"), F(V, "kanyag"), F(V, "kalv"));
        // nettodb is the quantity counted in the unit of the chosen price: copies here, kilograms
        // for amKgar, thousands for amEur1000 and 1 for the totals. TermekdijjalAr divides by it.
        SetF(V, "nettodb", F(V, "EredetiPld"));
        break;
    case amKgar:
        SetF(V, "kitotal", BiztonsagosKerekites(F(V, "ktotal2") / kg, 2));
        SetS(V, "kime", QStringLiteral("kg"));
        SetS(V, "dev", QStringLiteral("Ft"));
        SetF(V, "kiarfolyam", 1);
        // The price per kilogram is shown without a breakdown, so the shares are cleared.
        Bontas(V, 0, 0, 0);
        SetF(V, "nettodb", kg);
        break;
    case amOsszesar:
        SetF(V, "kitotal", F(V, "ktotal2"));
        SetS(V, "dev", QStringLiteral("Ft"));
        SetS(V, "kime", QString());
        SetF(V, "kiarfolyam", 1);
        Bontas(V, F(V, "kmuv2"), F(V, "kanyag2"), F(V, "kalv2"));
        SetF(V, "nettodb", 1);
        break;
    case amTekercsar:
        SetF(V, "kitotal", GetTekercsar(V));
        SetS(V, "dev", QStringLiteral("HUF"));
        SetF(V, "kiarfolyam", 1);
        SetS(V, "kime", QStringLiteral("tekercs"));
        break;
    case amEurDarabar:
    case amEurPcs:
        // The profile decides between five and four decimals; the shares below keep four in both
        // cases.
        SetF(V, "kitotal", BiztonsagosKerekites(F(V, "ktotal") / r, Profil.EuroArOtTizedes() ? 5 : 4));
        SetS(V, "kime", Mod == amEurPcs ? QStringLiteral("pcs") : Tr(QStringLiteral("db")));
        SetS(V, "dev", QStringLiteral("EUR"));
        SetF(V, "kiarfolyam", r);
        // Each share is rounded on its own, so the three need not add up exactly to kitotal.
        Bontas(V, ParosKerekites(F(V, "kmuv") / r, 4), ParosKerekites(F(V, "kanyag") / r, 4),
               ParosKerekites(F(V, "kalv") / r, 4));
        SetF(V, "nettodb", F(V, "EredetiPld"));
        break;
    case amEur1000:
        SetF(V, "kitotal", ParosKerekites(F(V, "ktotal") * 1000 / r, 2));
        SetS(V, "kime", Tr(QStringLiteral("1000db")));
        SetS(V, "dev", QStringLiteral("EUR"));
        SetF(V, "kiarfolyam", r);
        Bontas(V, ParosKerekites(F(V, "kmuv") * 1000 / r, 2), ParosKerekites(F(V, "kanyag") * 1000 / r, 2),
               ParosKerekites(F(V, "kalv") * 1000 / r, 2));
        // 2500 copies become 2.5 units of a thousand, in step with the price multiplied by 1000
        // above.
        SetF(V, "nettodb", F(V, "EredetiPld") / 1000);
        break;
    case amEurTekercsar:
        SetF(V, "kitotal", BiztonsagosKerekites(GetTekercsar(V) / r, 2));
        SetS(V, "dev", QStringLiteral("EUR"));
        SetF(V, "kiarfolyam", r);
        SetS(V, "kime", QStringLiteral("tekercs"));
        break;
    case amEurOsszes:
        SetF(V, "kitotal", BiztonsagosKerekites(F(V, "ktotal2") / r, 2));
        SetS(V, "dev", QStringLiteral("EUR"));
        SetF(V, "kiarfolyam", r);
        SetS(V, "kime", QString());
        Bontas(V, ParosKerekites(F(V, "kmuv2") / r, 2), ParosKerekites(F(V, "kanyag2") / r, 2),
               ParosKerekites(F(V, "kalv2") / r, 2));
        SetF(V, "nettodb", 1);
        break;
    default:
        // An unknown mode drops the edit, along with changes that were pending before the call.
        V->Cancel();
        return false;
    }
    V->Post();
    return true;
}

// Moves the kialv share into kimuv or kianyag, so the sum of the three stays the same: 10 and 3
// become 13 and 0. A second call adds nothing, because kialv is already 0.
void AlvallalkozoAthelyezes(TDataSet* V, bool Muvelethez)
{
    Szerkesztes(V);
    const char* cel = Muvelethez ? "kimuv" : "kianyag";
    SetF(V, cel, F(V, cel) + F(V, "kialv"));
    SetF(V, "kialv", 0);
}

// Puts the fee alone on the extra line, etd times td, without touching kitotal. TermekdijjalAr and
// Tovabbi1000Ar write the same three fields, so the last call wins.
void TermekdijHozzaadas(TDataSet* V)
{
    Szerkesztes(V);
    SetS(V, "egyebar", QStringLiteral("Termékdíj:"));
    SetF(V, "kiegyeb", BiztonsagosKerekites(F(V, "etd") * F(V, "td"), 2));
    SetS(V, "ft2", V->FieldByName(QStringLiteral("ft"))->AsString());
}

bool TermekdijjalAr(TDataSet* V)
{
    // Only the whole part of td is tested, so a value below 1 counts as no fee and the row is not
    // opened.
    if (int(F(V, "td")) == 0)
        return false;
    Szerkesztes(V);
    SetS(V, "egyebar", QStringLiteral("Termékdíjjal:"));
    const double db = F(V, "nettodb");
    // The weight falling on one unit of the chosen price, or etd when there is no quantity. With
    // tdkg 200, nettodb 1000, td 50 and kitotal 120 it is 0.2, the fee is 10 and the line shows
    // 130. As nettodb and kitotal come from ArModBeallitas, this has to run again after a change
    // of mode.
    const double suly = db > 0 ? F(V, "tdkg") / db : F(V, "etd");
    SetF(V, "kiegyeb", BiztonsagosKerekites(F(V, "td") * suly, 2) + F(V, "kitotal"));
    SetS(V, "ft2", V->FieldByName(QStringLiteral("ft"))->AsString());
    return true;
}

// Converts Tovabbi1000 at the given rate, 8000 at 400 giving 20; without a rate the line is still
// written, with 0.
void Tovabbi1000Ar(TDataSet* V, double Arfolyam)
{
    Szerkesztes(V);
    SetS(V, "egyebar", QStringLiteral("További ár:"));
    SetF(V, "kiegyeb", Arfolyam > 0 ? BiztonsagosKerekites(F(V, "Tovabbi1000") / Arfolyam, 2) : 0);
    SetS(V, "ft2", QStringLiteral("EUR/1000 pld"));
}

}  // namespace LevelArModok
