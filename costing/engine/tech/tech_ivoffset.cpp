// Sheet-fed offset part costing: spoilage, sheets, plates, make-ready, run
// count, printing, varnish and die-cut prices, paper, plate and ink
// material, times, weight, thickness and page counts.
#include "tech_ivoffset.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"
#include "tech_szita.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::MeretValto;
using KalkSzamok::PozitivOszto;
using KalkSzamok::Round;
using KalkSzamok::Sz;
using KalkSzamok::Van;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;

namespace KalkMotor {

// Both hooks are empty until they are set. Futtat tests them together with switch 11, because
// calling an empty function object throws. The references let a hook change the amounts it is
// given.
std::function<void(TKalkMotor*, double&, double&, double&, TDataSet*)> KasirBeigazitasProc;
std::function<void(TKalkMotor*, double&, double&, double&, TDataSet*)> KasirKoltsegProc;

namespace {

QString Lb(const char* s) { return QString::fromUtf8(s); }

// The surcharge of n colours from the current band row: whole printing
// units and the rest.
double HozzalekSzinErtek(TDataSet* Gep, int n)
{
    int W = int(F(Gep, Lb("Werk")));
    if (W < 1)
        W = 1;
    TDataSet* h = GyekData->localGepHozzalek;
    double v = (n / W) * F(h, Lb("Szin") + QString::number(W));
    if (n % W > 0)
        v += F(h, Lb("Szin") + QString::number(n % W));
    return v;
}

}  // namespace

// Finds the machine's band for the quantity and adds up its surcharge by the way the sheet is
// printed. Depending on the machine the result is a percentage or a number of sheets;
// IvesFutasHozzalek decides which.
double IvesGepHozzalekErtek(TDataSet* Tag, TDataSet* Gep, double Mennyiseg, bool Alnyomattal)
{
    if (Mennyiseg < 0)
        return 0;
    try {
        const int gepkod = Gep->FieldByName(Lb("kod"))->AsInteger();
        TClientDataSet* h = GyekData->localGepHozzalek;
        h->SetFiltered(false);
        // The loop leaves the dataset at its end, so the position of the last fitting row is
        // remembered and restored afterwards. The last match wins, which relies on dbig rising
        // within a machine. No match means no surcharge.
        int utolso = 0;
        for (h->First(); !h->Eof(); h->Next())
            if (h->FieldByName(Lb("gep"))->AsInteger() == gepkod && F(h, Lb("dbig")) <= Mennyiseg)
                utolso = h->RecNo();
        if (utolso == 0)
            return 0;
        h->SetRecNo(utolso);
        const int s1 = I(Tag, Lb("Szin1")), s2 = I(Tag, Lb("Szin2"));
        const int alnyomat = Van(Tag, Lb("szv_alnyomat")) ? I(Tag, Lb("szv_alnyomat")) : 0;
        // With 5 and 1 colours on 4 units, SF charges the larger side twice, 2 x (Szin4 + Szin1);
        // SW charges 6 colours together, Szin4 + Szin2; otherwise each side is charged alone,
        // Szin4 + Szin1 + Szin1. An underprint splits the first side into two passes.
        double v;
        if (B(Tag, Lb("SF")))
            v = 2 * HozzalekSzinErtek(Gep, std::max(s1, s2));
        else if (B(Tag, Lb("SW")))
            v = HozzalekSzinErtek(Gep, s1 + s2);
        else if (Alnyomattal && alnyomat > 0 && alnyomat < s1)
            v = HozzalekSzinErtek(Gep, s1 - alnyomat) + HozzalekSzinErtek(Gep, alnyomat) + HozzalekSzinErtek(Gep, s2);
        else
            v = HozzalekSzinErtek(Gep, s1) + HozzalekSzinErtek(Gep, s2);
        // Varnish takes its own column where the table has one, else it is charged like one
        // colour, in both cases times Lakkszor.
        if (B(Tag, Lb("GepiLakk1"))) {
            if (Van(h, Lb("lakk")))
                v += F(Tag, Lb("Lakkszor")) * F(h, Lb("lakk"));
            else
                v += F(Tag, Lb("Lakkszor")) * HozzalekSzinErtek(Gep, 1);
        }
        // An abort has to reach the caller, so it is caught first and thrown on; any other
        // exception here ends in a surcharge of 0.
        return v;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        return 0;
    }
}

// nh comes in as the make-ready sheets and is returned with the running spoilage added. Each step
// is also written to the surcharge log shown to the user, so a changed formula needs its log line
// changed too.
double IvesFutasHozzalek(TKalkMotor* Motor, TDataSet* Tag, TDataSet* Gep, double Forms, double nh,
                         bool Alnyomattal)
{
    QStringList& naplo = Motor->HozzalekLista;
    const auto FK = [](double x) { return double(Felfele(x)); };
    const double niv = F(Tag, Lb("NIv"));
    // Percent machines: the band is found by the sheets per form, doubled for SF, and the
    // percentage applies to all net sheets; 10000 sheets at 3 % add 300. thozmod changes the
    // percentage only when above 0.
    if (B(Gep, Lb("HozzalekSzazalek"))) {
        double p = IvesGepHozzalekErtek(Tag, Gep, FK(niv * (B(Tag, Lb("SF")) ? 2 : 1) / Forms), Alnyomattal);
        if (Van(Tag, Lb("thozmod")) && F(Tag, Lb("thozmod")) > 0)
            p *= F(Tag, Lb("thozmod"));
        nh += FK(niv * p / 100);
        naplo << Lb("Nyomás: ") + FloatToStr(p) + Lb("% X ") + FloatToStr(niv) + Lb(" ív = ") +
                     FloatToStr(FK(p * niv / 100)) + Lb(" ív");
    } else {
        // Here the band value is sheets per form: 10000 sheets in 4 forms look up 2500, and a
        // value of 50 adds 200 sheets.
        nh += FK(Forms * IvesGepHozzalekErtek(Tag, Gep, FK(niv / Forms), Alnyomattal));
        naplo << Lb("Nyomás:  ív");
    }
    naplo << Lb("Nyomás összesen: ") + FloatToStr(nh);
    // Fills the total up to full packs by raising the spoilage, not the net sheets. With 10000
    // net, 120 binding and 330 printing sheets and packs of 500, the remainder is 450, so nh grows
    // by 50 to 380.
    const double csomag = F(Gep, Lb("Csomagolas"));
    if (csomag > 0) {
        const double r = std::fmod(niv + F(Tag, Lb("KHozalek")) + nh, csomag);
        if (r != 0)
            nh += csomag - r;
        naplo << Lb("Ívszám felkerekítés után: ") + FloatToStr(nh);
    }
    naplo << QString();
    return nh;
}

}  // namespace KalkMotor

namespace {

// Despite the name this cuts off the fraction: 12.9 becomes 12.
double RoundPlusz(double x) { return double(TervixUtils::BiztonsagosTrunc(x)); }

// In these installations the press is charged by the hour. Arak adds the make-ready up as hours in
// beigido, and Koltsegek multiplies hours by the press rate instead of using banded sheet prices.
bool IdoAlapu() { return IsNyomdaIn({372, 3730, 6072}); }

// The sheet-fed routine of one part: the machine row and the figures that
// the sections share.
class TIvesKalkulacio {
public:
    explicit TIvesKalkulacio(TKalkMotor* Motor) : m(Motor), t(Motor->Tag), gep(Motor->TagGep()) {}
    void Futtat();

private:
    double T(const char* n) const { return F(t, L(n)); }
    bool TB(const char* n) const { return B(t, L(n)); }
    double G(const char* n) const { return F(gep, L(n)); }
    bool GB(const char* n) const { return B(gep, L(n)); }
    void Ir(const char* n, double v) { m->MezoIras(t, L(n), v); }
    void Naplo(const QString& s) { m->HozzalekLista << s; }
    void Webshop(double x) { m->AddWebShowKtg(x, alvall); }

    double GepArErtek(const QString& Mezo, double Mennyiseg) const;
    double GepSzinAr(int n, double Mennyiseg) const;
    double NyomtatasiIv() const;

    void Arak();
    void NyomasiHozzalek();
    void Koltsegek();
    void SulyEsOldal();

    TKalkMotor* m;
    TDataSet* t;
    TClientDataSet* gep;
    int gepkod = 0;
    bool alvall = false;
    // Physical sheets (forms) in the part; most surcharges and set-up prices are multiplied by it.
    double forms = 1;
    double ABeigiv = 0, Ahozzalek = 0, ATeljesIv = 0;
    // Running sums of one part: M collects montage and plate copying, P the printing costs, and R
    // keeps the make-ready sheets that Koltsegek prices as fixed paper. They start at 0 because
    // each run builds a new object.
    double P = 0, M = 0, R = 0;
    bool vanHozzalekSor = false;   // a surcharge band row is current
};

// The machine's pricing mode decides how its band table is read: the plain band value, or a value
// in proportion within the band. Any other mode gives a price of 0.
double TIvesKalkulacio::GepArErtek(const QString& Mezo, double Mennyiseg) const
{
    const QString mod = gep->FieldByName(L("arkepzes"))->AsString();
    if (mod == L("Sávos"))
        return KalkMotor::LocalSavosErtek(GyekData->localGepAr, gepkod, L("gep"), L("ivtol"), Mezo, QString(),
                                          Mennyiseg);
    if (mod == L("Sávon belül arányos"))
        return KalkMotor::LocalSavosAranyosErtek(GyekData->localGepAr, gepkod, L("gep"), L("ivtol"), Mezo,
                                                 QString(), Mennyiseg);
    return 0;
}

// Whole passes over the printing units plus the rest: 6 colours on 4 units cost Ar4 + Ar2. Unlike
// the surcharge, a Werk below 1 gives 0 here. A rest of 0 is skipped, as it has no price column.
double TIvesKalkulacio::GepSzinAr(int n, double Mennyiseg) const
{
    const int W = int(G("Werk"));
    if (W < 1)
        return 0;
    double ar = (n / W) * GepArErtek(L("Ar") + QString::number(W), Mennyiseg);
    if (n % W > 0)
        ar += GepArErtek(L("Ar") + QString::number(n % W), Mennyiseg);
    return ar;
}

// The sheets that printing is charged on. Installation 425 counts the binding surcharge but not
// the printing spoilage; elsewhere FNyomasAlap chooses gross or net. BIv must be written before
// this is called.
double TIvesKalkulacio::NyomtatasiIv() const
{
    if (IsNyomda(425))
        return T("NIv") + T("KHozalek");
    return m->FNyomasAlap ? T("BIv") : T("NIv");
}

// Runs the sections in a fixed order: surcharges first, then prices and plates, printing spoilage,
// gross sheets, costs, and last weight and pages. Later sections read the earlier results from the
// part row.
void TIvesKalkulacio::Futtat()
{
    gepkod = gep->FieldByName(L("kod"))->AsInteger();
    alvall = GB("alvall");
    forms = TervixCommonTools::IvSzam(t);
    m->HozzalekLista << QString() << L("Tag hozzálék");
    const double tagIv = GyekData->GetTagIv(t, m->Munka);
    if (forms > 0)
        m->GetKtgHozzalek(ABeigiv, Ahozzalek, m->TagKtg, FK(tagIv / forms), ATeljesIv, true);
    Naplo(L("Összesen:"));
    Naplo(Sz(Ahozzalek) + L("% Beig. teljes ív: ") + Sz(ATeljesIv) + L(" Beig. pld: ") + Sz(ABeigiv));
    Naplo(L("-----------------"));

    Ir("NIv", FK(tagIv));
    // NyomasiHozzalek adds to this field, so it starts from 0 and a second run does not add the
    // same sheets again.
    if (Van(t, L("beighoz")))
        Ir("beighoz", 0);
    if (T("Vagas") == 0)
        Ir("Vagas", 1);
    // The hook and the screen-printing step may still change the three make-ready figures, so both
    // come before SetTagKHozzalek receives them.
    if (GyekDataModule::TechnologiaKapcsolok[11] && KalkMotor::KasirBeigazitasProc)
        KalkMotor::KasirBeigazitasProc(m, ABeigiv, Ahozzalek, ATeljesIv, t);
    if (IsNyomdaIn({251, 10251, 10252, 5086}))
        KalkMotor::SzitaSorBeigazitas(FK(T("NIv") / forms), ATeljesIv, Ahozzalek, t);
    m->SetTagKHozzalek(ATeljesIv, ABeigiv, Ahozzalek);

    Arak();
    NyomasiHozzalek();
    // The die-cut make-ready price is written even when it is 0, since Koltsegek reads it from the
    // row. The changeover is added only with stanckulon.
    if (GyekDataModule::TechnologiaKapcsolok[15]) {
        double ar = 0;
        if (TB("NoBeig") && TB("Stanc")) {
            ar = G("StancBeigAr");
            if (TB("RaallasKell") && TB("stanckulon"))
                ar += G("RaallasAR");
        }
        Ir("StancBeigAr", ar);
    }
    if (IsNyomdaIn({251, 10251, 10252}))
        m->BookletSzamitas();
    // Must follow the spoilage and booklet steps, and come before Koltsegek, which takes run count
    // and ink from BIv.
    Ir("BIv", T("NIv") + T("NHozalek") + T("KHozalek"));
    m->SetTagKtgAr();
    Koltsegek();
    if (GyekDataModule::TechnologiaKapcsolok[11] && KalkMotor::KasirKoltsegProc)
        KalkMotor::KasirKoltsegProc(m, m->MKoteszet, m->MAnyag, m->Suly, t);
    if (IsNyomdaIn({251, 10251, 10252, 5086}))
        m->SzitaSorKoltseg();
    if (IsNyomdaIn({251, 10251, 10252}))
        m->BookletKoltseg();
    SulyEsOldal();
}

// Copies the press prices to the part, with 0 where the part does not need the operation, and
// works out plates and plate changes. The installation cases overwrite the general values, so they
// have to stay after them.
void TIvesKalkulacio::Arak()
{
    // C: machine prices and plates
    if (TB("SW") && !GB("SW"))
        m->MezoIras(t, L("SW"), QVariant(false));
    const bool sf = TB("SF"), sw = TB("SW");
    Ir("RaallasAR", TB("RaallasKell") ? G("RaallasAR") : 0);
    Ir("FormavaltasAR", TB("FormavaltasKell") ? G("FormavaltasAR") : 0);
    if (TB("NoBeig")) {
        Ir("BeigAR", G("BeigAR"));
        Ir("BeforgAR", sf ? G("BeforgAR") : 0);
    } else {
        Ir("BeigAR", 0);
        Ir("BeforgAR", 0);
    }
    Ir("MontirAR", G("MontirAR"));
    Ir("Masolar", G("LemezAR"));
    const double lemezszam = GyekData->GetTagLemezszam(t);
    // With SF and SW both set, one more set of plates for the side with more colours is added: 4
    // and 2 colours add 4.
    Ir("Lemez", Round(lemezszam + (sf && sw ? std::max(T("Szin1"), T("Szin2")) : 0)));
    Ir("Lemezar", G("LAnyagAR"));
    // The banded plate price depends on the number of plates, so Lemez has to be in the row
    // already.
    if (IsNyomdaIn({114, 10114}) && GB("savoslemez")) {
        TTervixQuery* q = TechSeged::MegosztottQuery(
            L("IvesLemezSav"),
            L("select ar as ertek, dbtol as sav from geplemez where gep=:kod and (dbtol <= :sav) = :Savos order by dbtol"));
        Ir("Masolar", KalkMotor::SavosErtek(q, int(T("gep")), L("ertek"), true, T("Lemez")));
    }
    if (IsNyomda(237) && !TB("CTP"))
        Ir("Masolar", G("LemezAR2"));
    // For these installations a CTP plate has one price of its own, so material and montage are
    // set to 0.
    if (IsNyomdaIn({364, 10364}) && TB("CTP")) {
        Ir("Masolar", G("LemezAR2"));
        Ir("Lemezar", 0);
        Ir("MontirAR", 0);
    }
    if (IsNyomda(352))
        Ir("festekar", G("festekar"));
    Ir("LakkLemez", G("LakkLemez"));
    Ir("NyomasIv", Round(std::max(G("Periv"), 1.0)));
    if (IsNyomda(352))
        Ir("FLmontir", forms * (!sf && T("Szin2") > 0 ? 2 : 1));
    else
        Ir("FLmontir", lemezszam);
    // Plates wear out after elet impressions per form. 25000 sheets in one form printed SF are
    // 50000 impressions; with a life of 20000 that takes 3 sets, 2 of them replacements, so 5
    // plates with 1 mutation give 4 x 2 = 8. Without LCs or a plate life the field keeps its
    // value.
    const double elet = G("LemezCsere");
    if (TB("LCs") && elet > 0) {
        const double x = (sf ? 2 : 1) * GyekData->GetTagIv(t, m->Munka) / forms;
        Ir("LemezCsere", x > elet ? (T("Lemez") - T("Mutacio")) * (FK(x / elet) - 1) : 0);
    }
    // The prices copied above serve as hours here. The sum needs Lemez and LemezCsere, so it comes
    // last. Installation 6072 counts the varnish plate in these hours, which is why Koltsegek
    // skips its varnish cost.
    if (IdoAlapu()) {
        Ir("tnyomasmod", T("nyomasmod"));
        Ir("thozmod", T("hozmod"));
        double ido = 0;
        if (TB("RaallasKell"))
            ido += T("RaallasAR");
        if (TB("FormavaltasKell"))
            ido += forms * T("FormavaltasAR") * (!sf && !sw && T("Szin2") > 0 ? 2 : 1);
        if (TB("NoBeig"))
            ido += (T("Lemez") + T("LemezCsere")) * T("BeigAR");
        if (IsNyomda(6072) && TB("GepiLakk1"))
            ido += T("LakkLemez");
        Ir("beigido", ido);
    }
}

// Collects the make-ready sheets, then lets IvesFutasHozzalek add the running spoilage. With FixZu
// the given NHozalek stays untouched, and all of it counts as make-ready in R.
void TIvesKalkulacio::NyomasiHozzalek()
{
    if (TB("FixZu")) {
        R = T("NHozalek");
        return;
    }
    const bool sf = TB("SF"), sw = TB("SW");
    const double szin1 = T("Szin1"), szin2 = T("Szin2");
    double nh = 0;
    Naplo(L("Nyomási hozzálék"));
    const QString tab = L("\t");
    if (TB("RaallasKell")) {
        nh += G("raallaszu");
        Naplo(tab + L("Ráállás: ") + Sz(G("raallaszu")));
    }
    if (TB("FormavaltasKell")) {
        // Forms change twice when both sides are printed separately; SF and SW need one change.
        const double f = !sf && !sw && szin2 > 0 ? 2 : 1;
        nh += G("Formavaltaszu") * forms * f;
        Naplo(tab + L("Formaváltás: ") + Sz(G("Formavaltaszu")) + L(" x ") + Sz(f * forms));
    }
    if (TB("NoBeig")) {
        const double beighoz = G("BeigHoz");
        const double lemez = T("Lemez"), mutacio = T("Mutacio");
        // SF counts plates; the other cases count colours per form. With 4 and 2 colours, 2 forms
        // and 10 sheets each, SW needs 80 + 40 = 120; with hatoldalzu 50 the separate second side
        // needs only half, so 80 + 20 = 100.
        if (sf) {
            const double k = IsNyomdaIn({366, 6003, 6023}) ? 1.25 : 1;
            nh += RoundPlusz((lemez - mutacio) * beighoz * k);
            Naplo(tab + L("Beigazítás: ") + Sz(beighoz) + L(" x ") + Sz(RoundPlusz(lemez - mutacio)));
        } else if (sw && !IsNyomdaIn({427, 10427})) {
            const double b = FK(szin2 * forms * beighoz) + szin1 * forms * beighoz;
            nh += b;
            Naplo(tab + L("Beigazítás: ") + Sz(b));
        } else {
            const double b = FK(szin2 * forms * beighoz * G("hatoldalzu") / 100) + szin1 * forms * beighoz;
            nh += b;
            Naplo(tab + L("Beigazítás: ") + Sz(b));
        }
        // The web shop figure is taken before plate changes and mutations are added, so it leaves
        // them out; the die-cut sheets below go into both.
        m->WebShopBeigiv = nh;
        const double csere = T("LemezCsere") + mutacio;
        if (csere > 0) {
            nh += csere * beighoz;
            Naplo(tab + L("Lemezcsere/mutáció: ") + Sz(beighoz) + L(" x ") + Sz(csere));
        }
        if (GyekDataModule::TechnologiaKapcsolok[15] && TB("Stanc")) {
            nh += G("stancbeighoz");
            m->WebShopBeigiv += G("stancbeighoz");
            Naplo(tab + L("Stancolás: ") + Sz(G("stancbeighoz")));
        }
    }
    // Taken before the running spoilage is added, so that only the make-ready sheets count as
    // fixed paper.
    R = nh;
    Naplo(L("Nyomási beigazítás: ") + Sz(nh));
    if (Van(t, L("beighoz")))
        Ir("beighoz", T("beighoz") + nh);
    Ir("NHozalek", KalkMotor::IvesFutasHozzalek(m, t, gep, forms, nh, IsNyomda(425)));
}

// Books each cost to the engine's sums, with the subcontracted ones in place of the own ones when
// the press is flagged alvall. P is booked to the fixed costs halfway, before any
// quantity-dependent cost is added, and at the end again to the printing sum.
void TIvesKalkulacio::Koltsegek()
{
    const bool sf = TB("SF"), sw = TB("SW");
    const double szin1 = T("Szin1"), szin2 = T("Szin2");
    const double lemez = T("Lemez"), csere = T("LemezCsere");
    const bool ido = IdoAlapu();
    // 1-4 montage and plate copying
    if (TB("Montir")) {
        M += T("FLmontir") * T("MontirAR");
        Webshop(T("FLmontir") * T("MontirAR"));
    }
    if (TB("Masol")) {
        // Here the plates go to subcontracting whatever the press is flagged as. The web shop
        // amounts cover the first set of plates without the changes.
        if (IsNyomdaIn({364, 10364}) && TB("CTP")) {
            m->MAlvall += (lemez + csere) * T("Masolar");
            m->AddWebShowKtg(lemez * T("Masolar"), true);
        } else {
            M += (lemez + csere) * T("Masolar");
            Webshop(lemez * T("Masolar"));
        }
    } else {
        Ir("Lemezar", 0);
    }
    // This installation counts preparation as printing: M moves into P and is emptied so that it
    // is not booked twice.
    if (IsNyomda(325)) {
        P += M;
        M = 0;
    }
    (alvall ? m->MAlvall : m->MElokeszit) += M;
    // 5 set-up and form change
    const double f5 = !sf && !sw && szin2 > 0 && !IsNyomda(133) ? 2 : 1;
    P = T("BeforgAR") + P + T("RaallasAR") + forms * T("FormavaltasAR") * f5;
    Webshop(T("BeforgAR") + T("RaallasAR") + forms * T("FormavaltasAR") * f5);
    // 6 run count
    const double nyIv = NyomtatasiIv();
    // SF sends each sheet through twice, so 10000 sheets are 20000 impressions.
    const double d = (sf ? 2 : 1) * nyIv;
    const double maxoldal = PozitivOszto(t, L("MaxOldal"));
    const double forms2 = FK(T("Oldal") / maxoldal * (Van(t, L("dupla")) && TB("dupla") ? 2 : 1));
    // Installation 368 has no minimum run; it compares the minimum with the printing cost further
    // down.
    double minimum = IsNyomda(368) ? 0 : forms2 * G("Minimumar");
    if (GyekDataModule::AdmParam.SFduplaminimum && sf)
        minimum *= 2;
    Ir("Ford", Round(std::max(minimum, d)));
    const double werk = G("Werk");
    // Hourly presses run each sheet once per pass. With 5 and 1 colours on 4 units, SW needs 2
    // passes, SF 2 x 2 = 4, and separate sides 2 + 1 = 3. The minimum grows with the passes too.
    // Without a unit count the run stays as written above.
    if (ido && werk >= 1) {
        double u;
        if (sw)
            u = FK((szin1 + szin2) / werk);
        else if (sf)
            u = 2 * FK(std::max(szin1, szin2) / werk);
        else
            u = FK(szin1 / werk) + FK(szin2 / werk);
        Ir("Ford", Round(std::max(forms2 * G("Minimumar") * u, nyIv * u)));
    }
    // 7 make-ready
    if (ido) {
        Ir("NyomasAr", G("nyomasar"));
        P += FK(T("beigido") * T("NyomasAr"));
    } else {
        P += (lemez + csere) * T("BeigAR");
        Webshop(lemez * T("BeigAR"));
    }
    // 8 quantity-independent printing costs
    (alvall ? m->Fixalv : m->FixMuv) += P;
    // 9 printing price
    const double niv = T("NIv");
    if (ido) {
        Ir("NyomasAr", G("nyomasar"));
    } else {
        // The quantity that finds the price band is sheets per form, unless the press is priced on
        // the whole part (egybeivszam). 10000 sheets in 4 forms are looked up at 2500, or at 5000
        // with SF.
        double a;
        if (IsNyomda(392) && GB("egybeivszam"))
            a = niv * (szin2 > 0 ? 2 : 1);
        else
            a = FK(niv * (sf ? 2 : 1) / (GB("egybeivszam") ? 1 : forms));
        const int s1 = int(szin1), s2 = int(szin2);
        const int alnyomat = int(T("szv_alnyomat"));
        double ar;
        if (sf)
            ar = GepSzinAr(int(Round(std::max(szin1, szin2))), a);
        else if (sw)
            ar = GepSzinAr(s1 + s2, a);
        else if (IsNyomda(425) && alnyomat > 0 && alnyomat < s1)
            ar = GepSzinAr(s1 - alnyomat, a) + GepSzinAr(alnyomat, a) + GepSzinAr(s2, a);
        else
            ar = GepSzinAr(s1, a) + GepSzinAr(s2, a);
        Ir("NyomasAr", ar);
        Ir("LakkNyomas", TB("GepiLakk1") ? GepArErtek(L("Ar"), a) : 0);
        if (GyekDataModule::TechnologiaKapcsolok[15] && TB("Stanc"))
            Ir("StancNyomasar", GepArErtek(L("StancAr"), a));
    }
    // 10, 11 installation multipliers
    if (IsNyomdaIn({372, 3730}) && T("nyomasmod") > 0)
        Ir("NyomasIv", RoundPlusz(T("NyomasIv") * T("nyomasmod")));
    if (IsNyomda(402) && T("nyomasmod") > 0)
        Ir("NyomasAr", Round(T("NyomasAr")) * T("nyomasmod"));
    // 12 printing cost
    const double nyomasIv = PozitivOszto(t, L("NyomasIv"));
    const double ford = T("Ford");
    double N = Round(ford / nyomasIv * T("NyomasAr"));
    if (IsNyomda(368))
        N = std::max(G("Minimumar") * forms, N);
    if (ido)
        N = FK(ford / nyomasIv * T("NyomasAr"));
    P += N;
    // 13 die-cutting
    if (GyekDataModule::TechnologiaKapcsolok[15] && TB("Stanc")) {
        m->MNyomas += Round(ford / nyomasIv * T("StancNyomasar")) + T("StancBeigAr");
        m->FixMuv += T("StancBeigAr");
        Webshop(T("StancBeigAr"));
    }
    // 14 varnish
    if (!IsNyomda(6072) && TB("GepiLakk1")) {
        if (IsNyomdaIn({372, 3730}))
            Ir("LakkNyomas", TB("lakkkulon") ? T("NyomasAr") : 0);
        // The run price is multiplied by the number of varnish layers, while the varnish plate is
        // charged once and also counts as fixed cost. Installation 368 charges a single layer.
        const double v = IsNyomda(368) ? 1 : T("Lakkszor");
        Ir("Lakkar", FK(nyIv * T("LakkNyomas") / nyomasIv) * v + T("LakkLemez"));
        m->FixMuv += T("LakkLemez");
        Webshop(T("LakkLemez"));
    } else {
        Ir("Lakkar", 0);
    }
    P += T("Lakkar");
    // 15, 16
    if (IsNyomdaIn({325, 485}))
        m->FNyomasmod += m->NYM() * P;
    (alvall ? m->MAlvall : m->MNyomas) += P;
    // 17 times
    if (!ido) {
        Ir("beigido", lemez * G("BeigIdo") + (!sw && szin2 > 0 ? 2 : 1) * forms * G("progformaido"));
        // A speed below one sheet an hour is no speed.
        const double sebesseg = std::trunc(G("NyomasIdo"));
        if (sebesseg > 0) {
            // ford already holds both sides for SF, so only the passes of one side are added here:
            // 20000 impressions with 5 colours on 4 units take 2 passes, 4 hours at 10000 an hour.
            // SW counts as one pass.
            double menet = 1;
            if (werk > 0) {
                if (sf)
                    menet = FK(std::max(szin1, szin2) / werk);
                else if (!sw)
                    menet = FK(szin1 / werk) + FK(szin2 / werk);
            }
            Ir("nyomasido", ford * menet / sebesseg);
        }
    }
    // 18-20 paper and plates
    const int arTipus = TB("IvesAr") ? 0 : 1;
    const int alapIv = -1;
    if (IsNyomdaIn({450, 6042, 5099, 6078}))
        Ir("PAnyag", KalkMotor::TagPapirKoltseg(t, int(T("artipus")), alapIv));
    else
        Ir("PAnyag", KalkMotor::TagPapirKoltseg(t, arTipus, alapIv));
    // The same paper calculation, but for the make-ready sheets in R, as that paper is used
    // whatever the quantity.
    m->FixAnyag += KalkMotor::TagPapirKoltseg(t, arTipus, int(R));
    Ir("LAnyag", (lemez + csere) * T("Lemezar"));
    m->FixAnyag += T("LAnyag");
    m->WebShopAnyag += lemez * T("Lemezar");
    // 21, 22 exchange rate of the 325 and 485 installations
    if (IsNyomdaIn({325, 485})) {
        // These installations hold the paper price in another currency; the converted amount is
        // cut to whole units.
        Ir("PAnyag", RoundPlusz(TechSeged::MunkaArfolyam(m->Munka) * T("PAnyag")));
        if (IsNyomda(325))
            (GB("zup") ? m->anyagzup : m->anyagform) += T("LAnyag") + T("FAnyag") + T("PAnyag");
    }
    // 23 ink
    if (IsNyomda(352))
        Ir("Festekkg", FK(T("BIv") * (szin2 > 0 ? 2 : 1) / 100) / 10);
    Ir("FAnyag", KalkMotor::SzitaSorFestekKoltseg(t));
    // 24, 25
    TechSeged::AnyagKonyveles(m, t);
    m->Mpapir += T("PAnyag");
}

void TIvesKalkulacio::SulyEsOldal()
{
    const double mv = MeretValto();
    const bool fixpld = TB("FixPld");
    const double tagcm2 = Van(t, L("tag_cm2")) ? T("tag_cm2") : 0;
    // With a given area the copies come from the sheets: 10000 sheets with MaxOldal 8 and 16 pages
    // make 5000 copies, which at 600 cm² and 100 g weigh 30 kg.
    if (tagcm2 > 0) {
        m->Suly += tagcm2 / 10000 * T("NIv") * T("MaxOldal") / T("Oldal") * T("Papirsuly") / 1000;
    } else {
        // Two pages make a leaf, except in these installations, where each page counts as a leaf.
        const double g = IsNyomdaIn({325, 485, 369, 5055, 379, 5056}) ? 1 : 2;
        const double q = fixpld ? 1 : F(m->Munka, L("Pld"));
        m->Suly += T("Papirsuly") / 1000 * T("Meretx") / mv * T("merety") / mv * T("Oldal") / g * q * T("Db");
    }
    m->Vastagsag += T("Volumen") / 1000 * T("Oldal") / 2 * T("Papirsuly") * (fixpld ? 1 : T("Db"));
    const double n = Round(T("Oldal") * (fixpld ? 1 : Round(T("Db"))));
    const int tipus = t->FieldByName(L("Tipus"))->AsInteger();
    // Page types from 1000 up share slot 1000 and negative ones go to slot 0, so the index stays
    // within these bounds.
    m->Oldal[tipus < 1000 ? std::max(tipus, 0) : 1000] += int(n);
}

}  // namespace

void TKalkMotor::IvesTagKalkulacio()
{
    TechSeged::TagRutin(this, [this] { TIvesKalkulacio(this).Futtat(); });
}
