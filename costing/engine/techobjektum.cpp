/*
 * Turns the columns of a part row into amounts, weights and display texts. The factory maps the
 * part's techkod to a class code, finds or creates the object with that Techkod and binds the row
 * to it; Anyag and Param then read the row's current values on each call. The sheet class and the
 * roll class do the main work, and the others derive from one of them, replacing or adjusting its
 * results. A row has to be bound before either summary of a derived class is asked for, since they
 * use FdsTag without a check.
 */
#include "techobjektum.h"

#include "kalkszamok.h"

#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <memory>
#include <vector>

using KalkSzamok::F;

namespace {

double Ceil(double x) { return double(KalkSzamok::Felfele(x)); }

QString Szam(double x) { return FloatToStr(x); }

QString Mezo(const TDataSet* ds, const char* nev) { return Szam(F(ds, QLatin1String(nev))); }

// A weight of 0 or less gives an empty text with no unit, so printouts show nothing instead of "0
// g/m2".
QString SulyAdat(const TDataSet* ds, const QString& Egyseg)
{
    const double g = F(ds, QStringLiteral("papirsuly"));
    return g > 0 ? Szam(g) + Egyseg : QString();
}

QString SzinSzoveg(const TDataSet* ds)
{
    return Mezo(ds, "Szin1") + QStringLiteral("+") + Mezo(ds, "Szin2") + QStringLiteral(" szín");
}

// Products per sheet as text: no pages give 0 products.
QString Produkcio(const TDataSet* ds)
{
    const double oldal = F(ds, QStringLiteral("oldal"));
    const double maxoldal = F(ds, QStringLiteral("Maxoldal"));
    // With maxoldal 16 and oldal 4 the text is "4"; the test for 0 pages avoids the division.
    return Szam(oldal != 0 ? Ceil(maxoldal / oldal) : 0);
}

}  // namespace

// ---- base ------------------------------------------------------------------------

TTervixAltalanosTech::TTervixAltalanosTech(QObject* aOwner) : QObject(aOwner) {}

// Returns the stored record, which stays empty on a plain base object because only the derived
// versions fill it.
TTervixTechAnyagRec TTervixAltalanosTech::Anyag() { return FAnyagrec; }

TTervixTechNyomasRec TTervixAltalanosTech::Param() { return FParam; }

// ---- sheets ----------------------------------------------------------------------

TTervixIvesTech::TTervixIvesTech(QObject* aOwner) : TTervixAltalanosTech(aOwner) { Techkod = 1000; }

// Weights start from the raw sheet: with a MeretValto of 1000, 700 × 1000 at 100 g/m2 gives w =
// 0.07 kg, and with vagas 2 a printed sheet weighs w1 = 0.035 kg. A biv of 1000 then means 500 raw
// sheets, and both the raw and the gross printed weight come to 35 kg.
TTervixTechAnyagRec TTervixIvesTech::Anyag()
{
    const TDataSet* t = FdsTag;
    const double mv = KalkSzamok::MeretValto();
    double c = F(t, QStringLiteral("vagas"));
    // An unset cut count is taken as one piece per raw sheet, as c divides both the weight and the
    // sheet count below.
    if (c == 0)
        c = 1;
    const double w = F(t, QStringLiteral("papirx")) / mv * F(t, QStringLiteral("papirY")) / mv *
                     F(t, QStringLiteral("papirsuly")) / 1000;
    const double w1 = w / c;
    TTervixTechAnyagRec r;
    r.Me = QStringLiteral("ív");
    r.KotzuNev = QStringLiteral("köt.zu");
    const double biv = F(t, QStringLiteral("biv"));
    const double niv = F(t, QStringLiteral("niv"));
    const double nz = F(t, QStringLiteral("Nhozalek"));
    const double kz = F(t, QStringLiteral("Khozalek"));
    r.Nyersanyag = Ceil(biv / c);
    r.Nyersanyagkg = w * r.Nyersanyag;
    r.NyomottBrutto = biv;
    r.NyomottBruttokg = biv * w1;
    r.NyomottNetto = niv;
    r.NyomottNettokg = w1 * niv;
    r.Gepteremzu = nz;
    r.Gepteremzukg = w1 * nz;
    r.Kotzu = kz;
    r.Kotzukg = w1 * kz;
    r.NyersMeret = Mezo(t, "papirx") + QStringLiteral("×") + Mezo(t, "papiry") + QStringLiteral(" mm");
    r.NyomottMeret = Mezo(t, "vagottx") + QStringLiteral("×") + Mezo(t, "vagotty") + QStringLiteral(" mm");
    r.SulyAdat = SulyAdat(t, QStringLiteral(" g/m2"));
    FAnyagrec = r;
    return r;
}

TTervixTechNyomasRec TTervixIvesTech::Param()
{
    const TDataSet* t = FdsTag;
    TTervixTechNyomasRec r;
    r.Terjedelem = Mezo(t, "oldal") + QStringLiteral(" oldal");
    const double maxoldal = F(t, QStringLiteral("MaxOldal"));
    // A capacity below 1, including 0, is answered with one forme, which keeps it out of the
    // divisor. Otherwise 32 pages at MaxOldal 16 give 2 formes, and with Dupla set the capacity is
    // halved to 8 and the result is 4.
    if (maxoldal < 1)
        r.Forma = QStringLiteral("1");
    else
        r.Forma = Szam(Ceil(F(t, QStringLiteral("Oldal")) /
                            (t->FieldByName(QStringLiteral("Dupla"))->AsBoolean() ? maxoldal / 2 : maxoldal)));
    r.Produkcio = Produkcio(t);
    r.Szin = SzinSzoveg(t);
    FParam = r;
    return r;
}

// ---- rolls -----------------------------------------------------------------------

TTervixTekercsesTech::TTervixTekercsesTech(QObject* aOwner) : TTervixAltalanosTech(aOwner) { Techkod = 1001; }

namespace {
// Multiplies the two named size columns by the grammage, giving kg. With a MeretValto of 1000, 500
// × 1000 at 80 g/m2 is 0.04 kg, and a tag_tomlo of 2 or more makes it 0.08 kg.
double TekercsSuly(const TDataSet* t, const char* x, const char* y)
{
    const double mv = KalkSzamok::MeretValto();
    double s = F(t, QLatin1String(x)) / mv * F(t, QLatin1String(y)) / mv * F(t, QStringLiteral("papirsuly")) / 1000;
    if (F(t, QStringLiteral("tag_tomlo")) >= 2)
        s *= 2;
    return s;
}
}  // namespace

double TTervixTekercsesTech::Ivsuly() { return TekercsSuly(FdsTag, "vagottx", "vagotty"); }

double TTervixTekercsesTech::NyersIvsuly() { return TekercsSuly(FdsTag, "papirx", "papiry"); }

// Works like the sheet summary but in metres, and passes the weights through Ceil as well. The
// printed weight uses the vagottx and vagotty sizes directly rather than dividing the raw weight
// by the cuts.
TTervixTechAnyagRec TTervixTekercsesTech::Anyag()
{
    const TDataSet* t = FdsTag;
    const double iv = Ivsuly();
    const double nyers = NyersIvsuly();
    TTervixTechAnyagRec r;
    r.Me = QStringLiteral("m");
    r.KotzuNev = QStringLiteral("utómun.zu");
    const double biv = F(t, QStringLiteral("biv"));
    const double vagas = F(t, QStringLiteral("vagas"));
    const double niv = F(t, QStringLiteral("niv"));
    const double nz = F(t, QStringLiteral("Nhozalek"));
    const double kz = F(t, QStringLiteral("Khozalek"));
    // Without a cut count the raw length is biv itself, unrounded; this also avoids dividing by 0.
    r.Nyersanyag = vagas != 0 ? Ceil(biv / vagas) : biv;
    // The raw weight builds on the already rounded length, while the weights below multiply the
    // unrounded columns and round once at the end.
    r.Nyersanyagkg = Ceil(nyers * r.Nyersanyag);
    r.NyomottBrutto = Ceil(biv);
    r.NyomottBruttokg = Ceil(iv * biv);
    r.NyomottNetto = Ceil(niv);
    r.NyomottNettokg = Ceil(iv * niv);
    r.Gepteremzu = Ceil(nz);
    r.Gepteremzukg = Ceil(iv * nz);
    r.Kotzu = Ceil(kz);
    r.Kotzukg = Ceil(iv * kz);
    r.NyersMeret = Mezo(t, "papirx") + QStringLiteral(" mm");
    r.NyomottMeret = r.NyersMeret;
    r.SulyAdat = SulyAdat(t, QStringLiteral(" g/m2"));
    const double volumen = F(t, QStringLiteral("volumen"));
    // The leading blank separates this from the grammage; when that text is empty, the result
    // starts with the blank.
    if (volumen > 0)
        r.SulyAdat += QStringLiteral(" ") + Szam(volumen) + QStringLiteral(" µm");
    FAnyagrec = r;
    return r;
}

// Terjedelem stays empty for rolls and the forme count is fixed at 1. White inks are added to the
// colour text one by one: 4+0 with DSzin1 = 1 and DSzin2 = 2 reads "4+0 szín + 1 + 2 fehér".
TTervixTechNyomasRec TTervixTekercsesTech::Param()
{
    const TDataSet* t = FdsTag;
    TTervixTechNyomasRec r;
    r.Forma = QStringLiteral("1");
    r.Produkcio = Produkcio(t);
    r.Szin = SzinSzoveg(t);
    const double d1 = F(t, QStringLiteral("DSzin1"));
    const double d2 = F(t, QStringLiteral("DSzin2"));
    if (d1 > 0)
        r.Szin += QStringLiteral(" + ") + Szam(d1);
    if (d2 > 0)
        r.Szin += QStringLiteral(" + ") + Szam(d2);
    if (d1 + d2 > 0)
        r.Szin += QStringLiteral(" fehér");
    FParam = r;
    return r;
}

TTervixNyomatlanTekercsesTech::TTervixNyomatlanTekercsesTech(QObject* aOwner) : TTervixTekercsesTech(aOwner)
{
    // Replaces the 1001 set by the base constructor; the factory searches by this value, so it
    // must match the code it asked for.
    Techkod = 1002;
}

TTervixTechNyomasRec TTervixNyomatlanTekercsesTech::Param()
{
    TTervixTechNyomasRec r = TTervixTekercsesTech::Param();
    r.Szin.clear();
    // The roll version has already stored its record with the colours in it, so the cleared one
    // has to be stored again.
    FParam = r;
    return r;
}

// ---- web, foam, box ----------------------------------------------------------------

TTervixRotaciosTech::TTervixRotaciosTech(QObject* aOwner) : TTervixIvesTech(aOwner) { Techkod = 10; }

// The web weights carry the factor palya: 80 g/m2 with palya 2 gives g = 0.16, so 700 × 1000 at a
// MeretValto of 1000 weighs 0.112 kg. A palya of 0 makes every weight 0. The raw amount equals
// biv, since vagas plays no part here.
TTervixTechAnyagRec TTervixRotaciosTech::Anyag()
{
    const TDataSet* t = FdsTag;
    const double mv = KalkSzamok::MeretValto();
    const double g = F(t, QStringLiteral("papirsuly")) / 1000 * F(t, QStringLiteral("palya"));
    const double wr = F(t, QStringLiteral("papirx")) / mv * F(t, QStringLiteral("papiry")) / mv * g;
    const double wp = F(t, QStringLiteral("vagottx")) / mv * F(t, QStringLiteral("vagotty")) / mv * g;
    TTervixTechAnyagRec r;
    r.Me = QStringLiteral("ív");
    const double biv = F(t, QStringLiteral("biv"));
    const double niv = F(t, QStringLiteral("niv"));
    const double nz = F(t, QStringLiteral("Nhozalek"));
    const double kz = F(t, QStringLiteral("Khozalek"));
    r.Nyersanyag = biv;
    r.Nyersanyagkg = wr * biv;
    r.NyomottBrutto = biv;
    r.NyomottBruttokg = wp * biv;
    r.NyomottNetto = niv;
    r.NyomottNettokg = wp * niv;
    r.Gepteremzu = nz;
    r.Gepteremzukg = wp * nz;
    r.Kotzu = kz;
    r.Kotzukg = wp * kz;
    r.NyersMeret = Mezo(t, "papirx") + QStringLiteral("×") + Mezo(t, "papiry") + QStringLiteral(" mm");
    r.NyomottMeret = r.NyersMeret;
    r.SulyAdat = SulyAdat(t, QStringLiteral(" g/m2"));
    FAnyagrec = r;
    return r;
}

TTervixHabTech::TTervixHabTech(QObject* aOwner) : TTervixIvesTech(aOwner) { Techkod = 26; }

TTervixTechAnyagRec TTervixHabTech::Anyag()
{
    // The sheet version runs first and supplies the amounts; only the size and weight texts are
    // then replaced, and the record is stored anew.
    TTervixTechAnyagRec r = TTervixIvesTech::Anyag();
    const TDataSet* t = FdsTag;
    r.NyersMeret = Mezo(t, "papirx") + QStringLiteral("×") + Mezo(t, "papiry") + QStringLiteral("×") +
                   Mezo(t, "papirz") + QStringLiteral(" mm");
    r.NyomottMeret = r.NyersMeret;
    r.SulyAdat = SulyAdat(t, QStringLiteral(" kg/m3"));
    FAnyagrec = r;
    return r;
}

TTervixTechNyomasRec TTervixHabTech::Param()
{
    // Assigning a fresh record means foam parts report no print parameters, whatever was stored
    // before.
    FParam = TTervixTechNyomasRec();
    return FParam;
}

TTervixBoxTech::TTervixBoxTech(QObject* aOwner) : TTervixIvesTech(aOwner) { Techkod = 15; }

TTervixTechNyomasRec TTervixBoxTech::Param()
{
    TTervixTechNyomasRec r = TTervixIvesTech::Param();
    // The oldal column is shown as a number of kinds here; the other texts stay as the sheet
    // version made them.
    r.Terjedelem = Mezo(FdsTag, "oldal") + QStringLiteral(" féle");
    FParam = r;
    return r;
}

// ---- factory -----------------------------------------------------------------------

namespace TechObjektum {

// Each code returned here must equal the Techkod set by one constructor and have its branch in the
// factory's switch. A new code without a branch would get a sheet object with Techkod 1000, which
// the search for that code never finds, so every call would add another object.
int TechObjektumOsztaly(int techkod)
{
    switch (techkod) {
    case 10: return 10;
    case 12: case 40: case 42: case 43: case 46: return 1001;
    case 15: return 15;
    case 26: return 26;
    case 45: case 104: return 1002;
    default: return 1000;
    }
}

namespace {
// The vector owns the objects through pointers, so when it grows the objects stay in place and
// addresses handed out earlier remain valid. Callers must not delete them.
std::vector<std::unique_ptr<TTervixAltalanosTech>>& Gyorsitotar()
{
    static std::vector<std::unique_ptr<TTervixAltalanosTech>> tar;
    return tar;
}
}  // namespace

TTervixAltalanosTech* TechObjektumGyar(TDataSet* aTag)
{
    const int osztaly = TechObjektumOsztaly(aTag->FieldByName(QStringLiteral("techkod"))->AsInteger());
    auto& tar = Gyorsitotar();
    for (const auto& o : tar)
        if (o->Techkod == osztaly) {
            // Rebinding is needed on every hit, as the object may still point to another part. A
            // techkod 12 part followed by a techkod 43 part gets the same 1001 object, so results
            // for the first must be taken before the second request.
            o->SetdsTag(aTag);
            return o.get();
        }
    std::unique_ptr<TTervixAltalanosTech> uj;
    switch (osztaly) {
    case 10: uj = std::make_unique<TTervixRotaciosTech>(); break;
    case 15: uj = std::make_unique<TTervixBoxTech>(); break;
    case 26: uj = std::make_unique<TTervixHabTech>(); break;
    case 1001: uj = std::make_unique<TTervixTekercsesTech>(); break;
    case 1002: uj = std::make_unique<TTervixNyomatlanTekercsesTech>(); break;
    default: uj = std::make_unique<TTervixIvesTech>(); break;
    }
    uj->SetdsTag(aTag);
    tar.push_back(std::move(uj));
    // The address is read from the vector because uj is empty after the move.
    return tar.back().get();
}

}  // namespace TechObjektum
