// Envelope part costing: spoilage, net and gross sheets, press prices, the
// printing run and its cost, the finishing machines' make-ready and run
// costs, paper and plate material, weight, thickness and pages.
#include "tech_boritek.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_ivoffset.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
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
using KalkSzamok::I;
using KalkSzamok::MeretValto;
using KalkSzamok::PozitivOszto;
using KalkSzamok::Round;
using KalkSzamok::Sz;
using KalkSzamok::TagHiba;
using KalkSzamok::Van;
using TervixCommonTools::IsNyomdaIn;

namespace Boritek {

// The initialisers follow the field order of TLepes, price before speed. All five are plain
// strings, so a swapped pair still compiles and MuveletKtg would then divide by the price.
const TLepes Lepesek[4] = {
    {"lstanc", "StancGEP", "bortag_stancbeigido", "bortag_stancar", "bortag_stancsebesseg"},
    {"lablak1", "ablakgep1", "bortag_ablakbeigido1", "bortag_ablakar1", "bortag_ablaksebesseg1"},
    {"lablak2", "ablakgep2", "bortag_ablakbeigido2", "bortag_ablakar2", "bortag_ablaksebesseg2"},
    {"lragaszt", "boritekgep", "bortag_boritekbeigido", "bortag_boritekar", "bortag_boriteksebesseg"},
};

}  // namespace Boritek

namespace {


// One object serves one costing run: Bf, S and P are summed up from zero and not reset, and later
// steps read what earlier ones left in the members and in the part row.
class TBoritekKalkulacio {
public:
    explicit TBoritekKalkulacio(TKalkMotor* Motor) : m(Motor), t(Motor->Tag) {}
    void Futtat();
    // Null until Futtat has fetched the shared query, which the caller's cleanup has to allow for.
    TTervixQuery* Sor() const { return bor; }

private:
    double T(const char* n) const { return F(t, L(n)); }
    bool TB(const char* n) const { return B(t, L(n)); }
    double G(const char* n) const { return F(gep, L(n)); }
    bool GB(const char* n) const { return B(gep, L(n)); }
    void Ir(const char* n, double v) { m->MezoIras(t, L(n), v); }
    void Naplo(const QString& s) { m->HozzalekLista << s; }
    void Webshop(double x) { m->AddWebShowKtg(x, alvall); }
    double Forms() const { return TervixCommonTools::IvSzam(t); }

    void Beallitas(const Boritek::TLepes& l, bool Kell, double Darab);
    void MuveletKtg(const Boritek::TLepes& l, double q);
    void Arak();
    void NyomasiHozzalek();
    void Koltsegek();

    TKalkMotor* m;
    TDataSet* t;
    TTervixQuery* bor = nullptr;
    TClientDataSet* gep = nullptr;
    int gepkod = 0;
    bool alvall = false;
    double ABeigiv = 0, Ahozzalek = 0, ATeljesIv = 0;
    double P = 0, M = 0, R = 0;
    double Bf = 0, S = 0;   // finishing make-ready pieces and run spoilage percent
};

// The order is fixed by the data: the finishing machines give Bf and S, these enter KHozalek,
// KHozalek enters BIv, and BIv is a base of the printing and finishing costs.
void TBoritekKalkulacio::Futtat()
{
    bor = TechSeged::MegosztottQuery(L("BoritekTag"), L("select * from bortag where tag=:kod"), true, L("kod"));
    Naplo(QString());
    Naplo(L("Tag hozzálék"));
    const double forms = Forms();
    if (forms > 0)
        m->GetKtgHozzalek(ABeigiv, Ahozzalek, m->TagKtg, FK(GyekData->GetTagIv(t, m->Munka) / forms), ATeljesIv,
                          true);
    Naplo(L("Összesen:"));
    Naplo(Sz(Ahozzalek) + L("% Beig. teljes ív: ") + Sz(ATeljesIv) + L(" Beig. pld: ") + Sz(ABeigiv));
    Naplo(L("-----------------"));

    gep = m->TagGep();
    gepkod = I(gep, L("kod"));
    alvall = GB("alvall");
    Ir("oldal", 1);
    Ir("NIv", FK(GyekData->GetTagIv(t, m->Munka)));
    // Cleared because NyomasiHozzalek adds to the stored value; otherwise a recalculation would
    // add to the last result.
    if (Van(t, L("beighoz")))
        Ir("beighoz", 0);
    if (T("Vagas") == 0)
        Ir("Vagas", 1);
    m->SetTagKHozzalek(ATeljesIv, ABeigiv, Ahozzalek);

    // A part without a bortag row is costed as printing alone: Bf and S stay 0 and the finishing
    // costs at the end are skipped.
    TervixQuery::ReopenByParam(bor, L("kod"), I(t, L("kod")), true);
    const bool vanSor = !bor->IsEmpty();
    if (vanSor) {
        const int boritekgep = I(bor, L("boritekgep"));
        // A step whose machine is also the envelope machine gets no set-up or price of its own.
        // With StancGEP 12 and boritekgep 12, Beallitas stores price 0 for die-cutting and
        // MuveletKtg passes over it.
        const auto Kell = [&](const Boritek::TLepes& l) {
            return B(bor, L(l.Kell)) && I(bor, L(l.Gep)) != boritekgep;
        };
        using Boritek::Lepesek;
        // The die-cutter's make-ready is in sheets, while Bf counts pieces: 10 sheets with
        // MaxOldal 4 add 40.
        Beallitas(Lepesek[0], Kell(Lepesek[0]), T("MaxOldal"));
        Beallitas(Lepesek[1], Kell(Lepesek[1]), 1);
        Beallitas(Lepesek[2], Kell(Lepesek[2]), 1);
        Beallitas(Lepesek[3], B(bor, L(Lepesek[3].Kell)), 1);
        TKalkMotor::Kiiras(bor);
    }

    gep = m->TagGep();
    Arak();
    NyomasiHozzalek();
    if (!TB("FixZu")) {
        const double maxoldal = PozitivOszto(t, L("MaxOldal"));
        Ir("KHozalek", T("KHozalek") + T("NHozalek") + FK((FK(T("NIv") * S / 100) + Bf) / maxoldal));
    }
    // With FixZu off, the press spoilage has just been added to KHozalek, so leaving it here would
    // count it twice in BIv.
    Ir("NHozalek", 0);
    Ir("BIv", T("NIv") + T("NHozalek") + T("KHozalek"));
    m->SetTagKtgAr();
    gep = m->TagGep();
    Koltsegek();

    if (vanSor) {
        double q = m->FNyomasAlap ? T("BIv") : T("NIv");
        MuveletKtg(Boritek::Lepesek[0], q);
        q *= T("MaxOldal");
        for (int i = 1; i < 4; ++i)
            MuveletKtg(Boritek::Lepesek[i], q);
    }
    TechSegedek::IvesSulyVastagsagOldal(m, MeretValto(), IsNyomdaIn({325, 485, 369, 5055, 379, 5056}) ? 1 : 2);
}

// A step that is not wanted or has no machine gets make-ready 0, speed 1 and price 0, which
// replaces figures left from an earlier costing. Otherwise the machine's figures are copied and
// its spoilage is added to Bf and S.
void TBoritekKalkulacio::Beallitas(const Boritek::TLepes& l, bool Kell, double Darab)
{
    double beigido = 0, sebesseg = 1, ar = 0;
    const int kod = I(bor, L(l.Gep));
    if (Kell && kod > 0) {
        TClientDataSet* g = GyekData->localGep;
        // Has to run before g is read, as it looks up the wanted machine; an unknown code ends the
        // costing with an error instead of a zero price.
        if (!GyekData->GepDataLetezik(kod))
            throw EKalkHiba(L("A(z) %1 kódú gép nem található (a(z) %2. tag, %3).")
                                .arg(kod)
                                .arg(I(t, L("kod")))
                                .arg(L(l.Gep)));
        Bf += Darab * F(g, L("BEIGHOZ"));
        beigido = F(g, L("BEIGAR"));
        sebesseg = F(g, L("PERIV"));
        ar = F(g, L("nyomasar"));
        S += KalkMotor::LocalSavosErtek(GyekData->localGepHozzalek, kod, L("gep"), L("dbig"), L("Szin1"), QString(),
                                        T("NIv"));
    }
    TechSeged::Ir(bor, L(l.Beigido), beigido);
    TechSeged::Ir(bor, L(l.Sebesseg), sebesseg);
    TechSeged::Ir(bor, L(l.Ar), ar);
}

// Running time plus make-ready time, times the price: 4000 pieces at speed 2000 with make-ready
// 0.5 and price 10000 add (2 + 0.5) x 10000 = 25000.
void TBoritekKalkulacio::MuveletKtg(const Boritek::TLepes& l, double q)
{
    const double ar = F(bor, L(l.Ar));
    // Tested before the speed, so an unpriced step cannot raise the speed error.
    if (!B(bor, L(l.Kell)) || !(ar > 0))
        return;
    const double sebesseg = F(bor, L(l.Sebesseg));
    if (!(sebesseg > 0))
        TagHiba(t, L(l.Sebesseg), sebesseg, L("0-nál nagyobb érték kell"));
    m->MKoteszet += (q / sebesseg + F(bor, L(l.Beigido))) * ar;
}

void TBoritekKalkulacio::Arak()
{
    Ir("RaallasAR", TB("RaallasKell") ? G("RaallasAR") : 0);
    Ir("FormavaltasAR", TB("FormavaltasKell") ? G("FormavaltasAR") : 0);
    // Despite its name, NoBeig set means that make-ready is charged.
    if (TB("NoBeig")) {
        Ir("BeigAR", G("BeigAR"));
        Ir("BeforgAR", TB("SF") ? G("BeforgAR") : 0);
    } else {
        Ir("BeigAR", 0);
        Ir("BeforgAR", 0);
    }
    Ir("MontirAR", G("MontirAR"));
    Ir("Masolar", G("LemezAR"));
    // 4 colours on one side and 1 on the other need 5 plates. FLmontir below and the make-ready
    // and plate costs later read this field.
    Ir("Lemez", T("Szin1") + T("Szin2"));
    Ir("Lemezar", G("LAnyagAR"));
    Ir("LakkLemez", G("LakkLemez"));
    // Kept at 1 or more because Koltsegek divides Ford by it.
    Ir("NyomasIv", Round(std::max(G("Periv"), 1.0)));
    Ir("FLmontir", T("Lemez"));
    if (TB("LCs") && G("LemezCsere") > 0)
        Ir("LemezCsere", 0);
}

void TBoritekKalkulacio::NyomasiHozzalek()
{
    const QString tab = L("\t");
    double nh = T("NHozalek");
    if (!TB("FixZu")) {
        nh = 0;
        Naplo(L("Nyomási hozzálék"));
        if (TB("RaallasKell")) {
            nh += G("raallaszu");
            Naplo(tab + L("Ráállás: ") + Sz(G("raallaszu")));
        }
        if (TB("FormavaltasKell")) {
            nh += G("Formavaltaszu");
            Naplo(tab + L("Formaváltás: ") + Sz(G("Formavaltaszu")));
        }
        if (TB("NoBeig")) {
            const double b = T("Lemez") * G("BeigHoz");
            nh += b;
            Naplo(tab + L("Beigazítás: ") + Sz(b));
        }
        m->WebShopBeigiv = nh;
    }
    // Taken before the run spoilage is added, because Koltsegek prices the make-ready paper from
    // it.
    R = nh;
    Naplo(L("Nyomási beigazítás: ") + Sz(nh));
    if (Van(t, L("beighoz")))
        Ir("beighoz", T("beighoz") + nh);
    nh = KalkMotor::IvesFutasHozzalek(m, t, gep, Forms(), nh, false);
    Ir("NHozalek", nh);
}

void TBoritekKalkulacio::Koltsegek()
{
    const double lemez = T("Lemez"), csere = T("LemezCsere");
    M = 0;
    if (TB("Montir")) {
        M += T("FLmontir") * T("MontirAR");
        Webshop(T("FLmontir") * T("MontirAR"));
    }
    if (TB("Masol")) {
        M += (lemez + csere) * T("Masolar");
        Webshop(lemez * T("Masolar"));
    } else {
        // Plates that are not copied cost no material either: LAnyag below multiplies by this
        // price.
        Ir("Lemezar", 0);
    }
    (alvall ? m->MAlvall : m->MElokeszit) += M;
    P = T("RaallasAR") + P + T("FormavaltasAR");
    // Minimumar is a number of sheets here: with 300 sheets and a minimum of 500, 500 are charged.
    Ir("Ford", Round(std::max(G("Minimumar"), FK(m->FNyomasAlap ? T("BIv") : T("NIv")))));
    P += (lemez + csere) * T("BeigAR");
    (alvall ? m->Fixalv : m->FixMuv) += P;

    // colour price of the band row at the net sheets
    const double sav = FK(T("NIv"));
    const auto Ar = [&](int n) {
        return KalkMotor::LocalSavosErtek(GyekData->localGepAr, gepkod, L("gep"), L("ivtol"),
                                          L("Ar") + QString::number(n), QString(), sav);
    };
    // The n colours are split into passes of at most W: 5 colours with W 4 cost Ar4 + Ar1. A Werk
    // below 1 leaves the price at 0 and avoids a division by zero.
    const int W = int(G("Werk"));
    const int n = I(t, L("Szin1")) + I(t, L("Szin2"));
    double ar = 0;
    if (W >= 1) {
        if (n / W > 0)
            ar += (n / W) * Ar(W);
        if (n % W > 0)
            ar += Ar(n % W);
    }
    Ir("NyomasAr", ar);
    Ir("LakkNyomas", 0);
    P += Round(T("Ford") / T("NyomasIv") * T("NyomasAr"));
    Ir("Lakkar", 0);
    (alvall ? m->MAlvall : m->MNyomas) += P;

    const int arTipus = TB("IvesAr") ? 0 : 1;
    Ir("PAnyag", KalkMotor::TagPapirKoltseg(t, arTipus, -1));
    // Passes the make-ready sheets, cut to a whole number, so that the fixed material gets the
    // paper for these alone.
    m->FixAnyag += KalkMotor::TagPapirKoltseg(t, arTipus, int(R));
    Ir("LAnyag", (lemez + csere) * T("Lemezar"));
    m->FixAnyag += T("LAnyag");
    Ir("FAnyag", 0);
    m->MAnyag += T("LAnyag") + T("FAnyag") + T("PAnyag");
    m->Mpapir += T("PAnyag");
}

}  // namespace

void TKalkMotor::BoritekTagKalkulacio()
{
    // Declared before the guard, so that it still exists when the guard's lambda runs during
    // unwinding.
    TBoritekKalkulacio k(this);
    // The finishing row of a failed part is not posted either.
    TRestoreGuard cancel([&k] {
        // The pointer is null if the failure came before the query was fetched.
        if (TTervixQuery* s = k.Sor(); s && (s->State() == dsEdit || s->State() == dsInsert))
            s->Cancel();
    });
    TechSeged::TagRutin(this, [&k] { k.Futtat(); });
    cancel.Dismiss();
}
