// Band values in the three pricing modes, from band queries and in-memory
// band tables; the paper cost of a part; the part size by technology.
#include "kalkmotor.h"

#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::MeretValto;
using KalkSzamok::PozitivOszto;
using KalkSzamok::Van;

namespace KalkMotor {

namespace {

// Reopens the band query for one amount. The callers take the last row when savos is true and the
// first when it is false, so the query has to return its rows in rising order of the threshold.
void SavParameterek(TTervixQuery* Query, int Kod, double Sav, bool Savos)
{
    Query->Close();
    // A code of 0 or less leaves "kod" unbound here, which lets a query without that parameter be
    // used.
    if (Kod > 0)
        Query->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    Query->ParamByName(QStringLiteral("sav"))->SetAsFloat(Sav);
    Query->ParamByName(QStringLiteral("savos"))->SetAsBoolean(Savos);
    Query->Open();
}

enum class TIrany { AlattaVagyRajta, Felette };

// Filters the table on the key and the band by value; Feltetel (a text
// filter of the caller's own making) narrows it further.
class TSavSzuro {
public:
    // The filter lasts as long as the object. Two of them on one table at the same time would
    // overwrite each other's handler, so each search needs its own scope.
    TSavSzuro(TDataSet* Tabla, int Kod, const QString& KulcsMezo, const QString& SavMezo, const QString& Feltetel,
              double Sav, TIrany Irany)
        : FTabla(Tabla)
    {
        FTabla->SetFiltered(false);
        // An empty key field name means that rows of every key take part.
        TField* kulcs = KulcsMezo.isEmpty() ? nullptr : FTabla->FieldByName(KulcsMezo);
        TField* sav = FTabla->FieldByName(SavMezo);
        FTabla->OnFilterRecord = [=](TDataSet*, bool& accept) {
            if (kulcs && kulcs->AsInteger() != Kod) {
                accept = false;
                return;
            }
            const double s = sav->AsFloat();
            // A threshold equal to the amount belongs to the lower side, so each row falls on
            // exactly one side.
            accept = Irany == TIrany::AlattaVagyRajta ? s <= Sav : s > Sav;
        };
        FTabla->SetFilter(Feltetel);
        FTabla->SetFiltered(true);
    }
    ~TSavSzuro()
    {
        // The filter is removed on every way out, or later readers of the table would miss rows. A
        // filter the table had before is cleared, not restored.
        FTabla->SetFiltered(false);
        FTabla->OnFilterRecord = nullptr;
        FTabla->SetFilter(QString());
    }
    // A copy would take the filter off when it is destroyed, while the first object still relies
    // on it.
    TSavSzuro(const TSavSzuro&) = delete;
    TSavSzuro& operator=(const TSavSzuro&) = delete;

private:
    TDataSet* FTabla;
};

// Straight line between two band points, cut to two decimals, not rounded: 10 at 100 and 9 at 400
// give 9.666 at 200, returned as 9.66. S0 and S1 must differ.
double AranyosErtek(double A0, double S0, double A1, double S1, double Sav)
{
    return double(TervixUtils::BiztonsagosTrunc((A0 + (A1 - A0) * (Sav - S0) / (S1 - S0)) * 100)) / 100;
}

}  // namespace

double SavosErtek(TTervixQuery* Query, int Kod, const QString& ErtekMezo, bool Zar, double Sav)
{
    SavParameterek(Query, Kod, Sav, true);
    double result = 0;
    if (!Query->IsEmpty()) {
        Query->Last();
        result = F(Query, ErtekMezo);
    }
    // With Zar false the query stays open on the chosen row, so the caller can read its other
    // fields.
    if (Zar)
        Query->Close();
    return result;
}

double SavosAranyosErtek(TTervixQuery* Query, int Kod, const QString& ErtekMezo, double Sav)
{
    SavParameterek(Query, Kod, Sav, true);
    if (Query->IsEmpty()) {
        Query->Close();
        return 0;
    }
    Query->Last();
    // Value and threshold are copied out before the same query is reopened for the band above.
    const double a0 = F(Query, ErtekMezo);
    const double s0 = F(Query, QStringLiteral("sav"));
    Query->Close();
    // An exact hit needs no second band and returns the stored value without the cut to two
    // decimals.
    if (Sav == s0)
        return a0;
    SavParameterek(Query, Kod, Sav, false);
    // Above the highest band the value stays flat instead of being extended along the line.
    if (Query->IsEmpty()) {
        Query->Close();
        return a0;
    }
    Query->First();
    const double a1 = F(Query, ErtekMezo);
    const double s1 = F(Query, QStringLiteral("sav"));
    Query->Close();
    return AranyosErtek(a0, s0, a1, s1, Sav);
}

namespace {

// The value and the band of the last row at or below the amount, or of the
// first row above it; false when no row matches.
bool SzomszedSav(TClientDataSet* Tabla, int Kod, const QString& KulcsMezo, const QString& SavMezo,
                 const QString& ErtekMezo, const QString& Feltetel, double Sav, TIrany Irany, double& Ertek,
                 double& Kuszob)
{
    // The filter goes away on return, so the values are read out before that. "Last" and "first"
    // mean the nearest band only while the table is in rising order of the threshold.
    TSavSzuro szuro(Tabla, Kod, KulcsMezo, SavMezo, Feltetel, Sav, Irany);
    if (Tabla->IsEmpty())
        return false;
    if (Irany == TIrany::AlattaVagyRajta)
        Tabla->Last();
    else
        Tabla->First();
    Ertek = F(Tabla, ErtekMezo);
    Kuszob = F(Tabla, SavMezo);
    return true;
}

}  // namespace

double LocalSavosErtek(TClientDataSet* Tabla, int Kod, const QString& KulcsMezo, const QString& SavMezo,
                       const QString& ErtekMezo, const QString& Feltetel, double Sav)
{
    double a0 = 0, s0 = 0;
    // The returned flag is not needed, as a0 keeps its 0 when no row matches. With thresholds 100
    // and 500, an amount of 499 takes the first row, 500 the second and 99 gives 0.
    SzomszedSav(Tabla, Kod, KulcsMezo, SavMezo, ErtekMezo, Feltetel, Sav, TIrany::AlattaVagyRajta, a0, s0);
    return a0;
}

double LocalSavosAranyosErtek(TClientDataSet* Tabla, int Kod, const QString& KulcsMezo, const QString& SavMezo,
                              const QString& ErtekMezo, const QString& Feltetel, double Sav)
{
    double a0 = 0, s0 = 0, a1 = 0, s1 = 0;
    if (!SzomszedSav(Tabla, Kod, KulcsMezo, SavMezo, ErtekMezo, Feltetel, Sav, TIrany::AlattaVagyRajta, a0, s0))
        return 0;
    if (Sav == s0)
        return a0;
    // The band above keeps the caller's condition too (the partner's cost
    // category), so both ends of the line belong to the same price list.
    if (!SzomszedSav(Tabla, Kod, KulcsMezo, SavMezo, ErtekMezo, Feltetel, Sav, TIrany::Felette, a1, s1))
        return a0;
    return AranyosErtek(a0, s0, a1, s1, Sav);
}

// Charges each slice of the amount at the rate of its own band. With rate 10 from 0 and 8 from
// 100, an amount of 150 gives 100 * 10 + 50 * 8 = 1400.
double LocalSavonkentHalmozottErtek(TClientDataSet* Tabla, int Kod, const QString& KulcsMezo, const QString& SavMezo,
                                    const QString& ErtekMezo, const QString& Feltetel, double Sav)
{
    TSavSzuro szuro(Tabla, Kod, KulcsMezo, SavMezo, Feltetel, Sav, TIrany::AlattaVagyRajta);
    if (Tabla->IsEmpty())
        return 0;
    Tabla->First();
    int kuszob = I(Tabla, SavMezo);
    double rata = F(Tabla, ErtekMezo);
    // Rows above the amount are filtered out, so this is the case of an amount that just reaches
    // the first band.
    if (kuszob >= Sav)
        return rata * Sav;
    double maradek = Sav;
    double result = 0;
    for (Tabla->Next(); !Tabla->Eof(); Tabla->Next()) {
        const int t = I(Tabla, SavMezo);
        // The slice below the new threshold is charged at the old rate, so the rate may change
        // only after this.
        result += (t - kuszob) * rata;
        maradek -= t - kuszob;
        rata = F(Tabla, ErtekMezo);
        kuszob = t;
    }
    return result + maradek * rata;
}

double TagPapirKoltseg(TDataSet* Tag, int ArTipus, int Ivek)
{
    // -1 stands for the part's stored BIv; another value replaces it. 1000 sheets with Vagas 4
    // give 250 sheets to pay for.
    const double ivek = Ivek == -1 ? F(Tag, QStringLiteral("BIv")) : Ivek;
    const double n = double(Felfele(ivek / PozitivOszto(Tag, QStringLiteral("Vagas"))));
    const double ar = F(Tag, QStringLiteral("PapirAr"));
    switch (ArTipus) {
    case 0:
        return n * ar;
    case 1:
    case 2:
    case 3: {
        const double mv = MeretValto();
        const double m2 = n * (F(Tag, QStringLiteral("Papirx")) / mv) * (F(Tag, QStringLiteral("Papiry")) / mv);
        // Type 1 prices by weight, 2 and 3 by area. If 250 sheets come to an area of 175, a
        // Papirsuly of 100 makes 17.5 units at the price, against 175 for the area types.
        return ArTipus == 1 ? m2 * (F(Tag, QStringLiteral("Papirsuly")) / 1000) * ar : m2 * ar;
    }
    default:
        // An unknown price type costs nothing and raises no error.
        return 0;
    }
}

namespace {

// The installation test applies whatever the technology; a row without a
// "techkod" column (a joined list row) keeps the stored orientation.
bool Felcserelt(const TDataSet* Tag)
{
    if (TervixCommonTools::IsNyomda(5088))
        return true;
    return Van(Tag, QStringLiteral("techkod")) && I(Tag, QStringLiteral("techkod")) == 45;
}

}  // namespace

// Shares its test with TagMeretYTechSzerint, so the two sizes swap together: for a part of 210 by
// 297 with techkod 45 this gives 297 and the other 210.
double TagMeretXTechSzerint(TDataSet* Tag)
{
    return F(Tag, Felcserelt(Tag) ? QStringLiteral("merety") : QStringLiteral("meretx"));
}

double TagMeretYTechSzerint(TDataSet* Tag)
{
    return F(Tag, Felcserelt(Tag) ? QStringLiteral("meretx") : QStringLiteral("merety"));
}

}  // namespace KalkMotor
