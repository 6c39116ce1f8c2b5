/*
 * Gives part costing routines small helpers that work on the engine's current part row and its
 * running sums. Reads go through T and TB and writes through Ir and IrB, so the row itself carries
 * values from one step to the next. The weight, page and paper helpers add to the engine's totals
 * and do not reset them, so calling one twice for a part counts it twice. TagKiiras comes after
 * the writes and ends the row's edit state.
 */
#include "techsegedek.h"

#include "gyekdatamodule.h"
#include "kalkmotor.h"
#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>

namespace TechSegedek {

namespace {

bool EgeszMezo(const TField* f)
{
    switch (f->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftAutoInc: return true;
    default: return false;
    }
}

}  // namespace

THozzalek TagHozzalek(TKalkMotor* Motor)
{
    THozzalek h;
    const int ivszam = TervixCommonTools::IvSzam(Motor->Tag);
    // The guard keeps a zero count out of the division. TagIv returns a double, so the quotient
    // keeps its fraction until Felfele gets it.
    if (ivszam > 0)
        Motor->GetKtgHozzalek(h.Beigiv, h.Hozzalek, Motor->TagKtg, double(KalkSzamok::Felfele(TagIv(Motor) / ivszam)),
                              h.TeljesIv, true);
    return h;
}

double TagIv(TKalkMotor* Motor) { return GetGyekData()->GetTagIv(Motor->Tag, Motor->Munka); }

double Ir(TKalkMotor* Motor, const char* Mezo, double Ertek)
{
    const QString nev = QLatin1String(Mezo);
    TField* f = Motor->Tag->FieldByName(nev);
    // Rounding before the write hands an integer column a whole number: 2.5 goes in as 2, 3.5 as
    // 4. NaN and infinities skip the rounding and are passed on unchanged.
    if (EgeszMezo(f) && std::isfinite(Ertek))
        Ertek = std::nearbyint(Ertek);
    Motor->MezoIras(Motor->Tag, nev, Ertek);
    return f->AsFloat();
}

void IrB(TKalkMotor* Motor, const char* Mezo, bool Ertek)
{
    Motor->MezoIras(Motor->Tag, QLatin1String(Mezo), QVariant(Ertek));
}

double T(TKalkMotor* Motor, const char* Mezo) { return KalkSzamok::F(Motor->Tag, QLatin1String(Mezo)); }
bool TB(TKalkMotor* Motor, const char* Mezo) { return KalkSzamok::B(Motor->Tag, QLatin1String(Mezo)); }

double Vagas(TKalkMotor* Motor)
{
    if (T(Motor, "vagas") == 0)
        Ir(Motor, "vagas", 1);
    return T(Motor, "vagas");
}

void OldalStat(TKalkMotor* Motor, double n)
{
    // 1000 and above share one entry; the run refuses negative types before
    // any routine, and this helper refuses them again for every other caller.
    const int tipus = KalkSzamok::I(Motor->Tag, QStringLiteral("tipus"));
    if (tipus < 0)
        throw EKalkHiba(QStringLiteral("Hibás adat: %1, mező: tipus = %2 (nem negatív szám kell)")
                            .arg(Motor->TagNev())
                            .arg(tipus));
    Motor->Oldal[tipus < 1000 ? tipus : 1000] += int(std::nearbyint(n));
}

double Peldany(TKalkMotor* Motor)
{
    return TB(Motor, "fixpld") ? 1.0 : double(KalkSzamok::I(Motor->Munka, QStringLiteral("pld")));
}

void PapirKoltseg(TKalkMotor* Motor, double Panyag, double Papireng)
{
    Ir(Motor, "papireng", Papireng);
    // The sums take what the field holds after the write, not the argument, so they agree with the
    // row: 12.5 written to an integer column adds 12.
    const double panyag = Ir(Motor, "panyag", Panyag);
    Motor->MAnyag += panyag;
    Motor->Mpapir += panyag;
}

void IvesSulyVastagsagOldal(TKalkMotor* Motor, double Mv, double OldalOszto)
{
    const double oldal = T(Motor, "oldal"), db = T(Motor, "db"), papirsuly = T(Motor, "papirsuly");
    const double r = TB(Motor, "fixpld") ? 1 : db;
    // With papirsuly 100, a size of 210 x 297, Mv 1000, oldal and OldalOszto 2, db 500 and one
    // copy, this adds 500 x 0.1 x 0.21 x 0.297 = 3.1185.
    Motor->Suly += db * (papirsuly / 1000 * T(Motor, "meretx") / Mv * T(Motor, "merety") / Mv * oldal / OldalOszto *
                         Peldany(Motor));
    Motor->Vastagsag += papirsuly * (T(Motor, "volumen") / 1000 * oldal / 2) * r;
    OldalStat(Motor, oldal * r);
}

void TagKiiras(TKalkMotor* Motor)
{
    TDataSet* t = Motor->Tag;
    if (t->State() != dsEdit)
        return TKalkMotor::Kiiras(t);
    for (int i = 0; i < t->FieldCount(); ++i) {
        const TField* f = t->Fields()[i];
        // Calculated and lookup fields are not stored in the row, so a difference in them is no
        // reason to post.
        if (f->FieldKind() != fkData)
            continue;
        if (f->AsVariant() != f->OldValue())
            return t->Post();
    }
    t->Cancel();
}

TIdeiglenesErtek::TIdeiglenesErtek(TKalkMotor* Motor, const char* Mezo, double Ertek) : FMotor(Motor)
{
    TField* f = Motor->Tag->FieldByName(QLatin1String(Mezo));
    if (f->AsFloat() != 0)
        return;
    // FMezo is set only when the value is replaced, which tells the destructor that there is
    // something to put back.
    FMezo = f;
    FEredeti = f->AsVariant();
    Motor->MezoIras(Motor->Tag, f->FieldName(), Ertek);
}

TIdeiglenesErtek::~TIdeiglenesErtek()
{
    if (!FMezo)
        return;
    try {
        TDataSet* t = FMotor->Tag;
        // A field can be written only in edit or insert state, so the object has to end before
        // TagKiiras; otherwise the temporary value is posted with the row.
        if (t->State() == dsEdit || t->State() == dsInsert)
            FMezo->SetAsVariant(FEredeti);
    } catch (...) {
        // The run is failing already; it rolls back.
    }
}

}  // namespace TechSegedek
