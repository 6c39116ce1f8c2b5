/*
 * Turns the calculated figures of a quote version into price menu captions and writes the chosen
 * entry back into the version's row. Entries shared with the kit editor pass through KitTetel to
 * MunkaKit, while the per-roll prices are worked out here from Tekercsar, so caption and stored
 * value come from the same figure. Nothing is kept between calls: the caller passes the rate and
 * roll count each time, and the dataset must stand on the version concerned.
 */
#include "quotes/ajanlatar.h"

#include "costing/editor/munkakit.h"
#include "costing/engine/kalkszamok.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "quotes/ajanlatosszesito.h"

namespace AjanlatAr {

namespace {

// Without a translation tool the text comes back unchanged.
QString Ford(const QString& s)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

void Ir(TDataSet* m, const char* Mezo, const QVariant& Ertek)
{
    m->FieldByName(QLatin1String(Mezo))->SetAsVariant(Ertek);
}

// The roll entries have no kit counterpart and would fall into the default branch with atArfolyam,
// so Beallitas has to sort them out before calling this.
MunkaKit::TKiajanlottAr KitTetel(TArTetel t)
{
    switch (t) {
    case atEgysegar: return MunkaKit::kaEgysegar;
    case atTotal: return MunkaKit::kaTotal;
    case atEzres: return MunkaKit::kaEzres;
    case atEuroEgysegar: return MunkaKit::kaEuroEgysegar;
    case atEuroPcs: return MunkaKit::kaEuroPcs;
    case atEuroEzres: return MunkaKit::kaEuroEzres;
    case atEuroTotal: return MunkaKit::kaEuroTotal;
    default: return MunkaKit::kaArfolyam;
    }
}

}  // namespace

double Arfolyam(TDataSet* Munka, const TNyomdaProfil& Profil, QDate* Datum)
{
    return MunkaKit::Arfolyam(Munka, Profil, Datum);
}

// The test on TekercsDb also keeps the division from running on zero. A total of 10000 over 4
// rolls gives 2500.
double Tekercsar(TDataSet* Munka, double TekercsDb)
{
    return TekercsDb > 0 ? Ajanlat::Kerekit(KalkSzamok::F(Munka, QStringLiteral("total")) / TekercsDb, 2) : 0;
}

// The list index has to match TArTetel, which is why the two roll captions go in between the kit's
// forint and euro entries, at positions 3 and 4.
QStringList Feliratok(TDataSet* Munka, double R, const QDate& Datum, double TekercsDb)
{
    const QString nincs = QStringLiteral("---");
    const QStringList kit = MunkaKit::KiajanlottArFeliratok(Munka, R, Datum);
    QStringList s;
    for (int i = 0; i <= MunkaKit::kaEzres; ++i)
        s << kit[i];
    const double tar = Tekercsar(Munka, TekercsDb);
    s << (TekercsDb > 0 ? FormatFloat(QStringLiteral("0.00"), tar) + QStringLiteral(" Ft/tekercs")
                        : QStringLiteral("??? Ft/tekercs"));
    s << (TekercsDb <= 0 ? QStringLiteral("??? EUR/tekercs")
          : R <= 0       ? QStringLiteral("--- EUR/tekercs")
                         : FormatFloat(QStringLiteral("0.00"), Ajanlat::Kerekit(tar / R, 2)) +
                         QStringLiteral(" EUR/tekercs"));
    for (int i = MunkaKit::kaEuroEgysegar; i < MunkaKit::kaDarab; ++i)
        s << (kit[i].isNull() ? nincs : kit[i]);
    return s;
}

// The rate entry is informational and leaves the dataset untouched. For a roll entry whose
// condition fails, the row is still put into edit and posted, with no field written here.
void Beallitas(TDataSet* Munka, TArTetel Tetel, double R, const TNyomdaProfil& Profil, double TekercsDb)
{
    if (Tetel == atArfolyam)
        return;
    if (Tetel != atTekercs && Tetel != atTekercsEuro) {
        MunkaKit::KiajanlottArBeallitas(Munka, KitTetel(Tetel), R, Profil);
        return;
    }
    Munka->Edit();
    const double tar = Tekercsar(Munka, TekercsDb);
    if (Tetel == atTekercs && TekercsDb > 0) {
        Ir(Munka, "kitotal", tar);
        Ir(Munka, "kime", QStringLiteral("tekercs"));
        Ir(Munka, "dev", QStringLiteral("HUF"));
        Ir(Munka, "kiarfolyam", 1.0);
    } else if (Tetel == atTekercsEuro && TekercsDb > 0 && R > 0) {
        // Same formula as the caption in Feliratok, so the stored price equals the one shown;
        // change both together.
        Ir(Munka, "kitotal", Ajanlat::Kerekit(tar / R, 2));
        Ir(Munka, "kime", QStringLiteral("tekercs"));
        Ir(Munka, "dev", QStringLiteral("EUR"));
        Ir(Munka, "kiarfolyam", R);
    }
    Munka->Post();
}

void MasDeviza(TDataSet* Munka, const QString& Dev, double DevArfolyam)
{
    const double ear = KalkSzamok::F(Munka, QStringLiteral("ear"));
    Munka->Edit();
    // The unit price is divided without rounding, e.g. 1200 at a rate of 400 becomes 3. With no
    // positive rate ear is written undivided.
    Ir(Munka, "kitotal", DevArfolyam > 0 ? ear / DevArfolyam : ear);
    Ir(Munka, "kime", Ford(QStringLiteral("db")));
    Ir(Munka, "dev", Dev);
    Ir(Munka, "kiarfolyam", 1.0);
    Munka->Post();
}

}  // namespace AjanlatAr
