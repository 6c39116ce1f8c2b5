// Flexo part costing: press set-up (prices, plates, label gap, modifiers,
// quantities) and costs (spoilage, printing, plates, inks and materials).
#include "tech_flexo.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"
#include "tech_tekercsseged.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::FK;
using TechSegedek::G;
using TechSegedek::Ir;
using TechSegedek::IrB;
using TechSegedek::OldalStat;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::Vagas;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;

namespace {

bool GB(const TDataSet* g, const char* n) { return TechSeged::Jelzo(g, QLatin1String(n)); }
bool Kapcsolo(int n) { return GyekDataModule::TechnologiaKapcsolok[n]; }
int AktTagKod(TKalkMotor* m) { return KalkSzamok::I(m->Tag, QStringLiteral("kod")); }

// The comparison in the where clause is itself compared with :Savos, so true selects the rows
// whose dbig is at or below the quantity and false the rows above it. For 500 and rows at 0, 100
// and 1000, true gives 0 and 100, in rising order.
TTervixQuery* HozzalekSavok()
{
    return TechSeged::MegosztottQuery(
        QStringLiteral("FlexoHozzalek"),
        QStringLiteral("select szin1 as ertek, dbig as sav from hozgep a where gep=:kod and (dbig <= :sav) = :Savos "
                       "order by dbig"));
}

// A flexo part is priced on its cylinder's repeat; a converted roll
// product (45) takes a repeat of 1000 mm from its quantity step.
void HengerEllenorzes(TKalkMotor* m)
{
    if (T(m, "henger") < 1)
        KalkSzamok::TagHiba(m->Tag, QStringLiteral("henger"), T(m, "henger"),
                            QStringLiteral("legalább 1 mm kell"));
}

// Opens the ink rows anew for the current part, so it needs no query left open. The quantity step
// and the costing run both write tfestekmod before they call it; keep that order in both.
double Grammsuly(TKalkMotor* m)
{
    return KalkMotor::FlexoAnyagSuly(m->Tag, FlexoKozos::Festekek(m));
}

}  // namespace

namespace FlexoKozos {

TDataSet* Gep(TKalkMotor* Motor) { return Motor->TagGep(); }

// Changeover and form change are charged only when nobeig is set together with their own flag.
// Otherwise 0 is written, so a price from an earlier run does not stay in the row. NyomasiHozzalek
// reads raallasar and beigar from the row, so this has to run first.
void GepArak(TKalkMotor* Motor, TDataSet* g)
{
    Ir(Motor, "beigar", G(g, "BeigAR"));
    const bool nobeig = TB(Motor, "nobeig");
    Ir(Motor, "raallasar", nobeig && TB(Motor, "raallaskell") ? G(g, "RaallasAR") : 0);
    Ir(Motor, "formavaltasar", nobeig && TB(Motor, "formavaltaskell") ? G(g, "FormavaltasAR") : 0);
    Ir(Motor, "beforgar", 0);
    Ir(Motor, "montirar", G(g, "MontirAR"));
}

void KotesziHozzalek(TKalkMotor* Motor, const THozzalek& H)
{
    Motor->TagKotesziHozzalek(H.TeljesIv, H.Beigiv, H.Hozzalek);
}

// FlexoExtraKtg fills the four figures of the state, which start at 0, 0, 1 and 1, so a part
// without extras changes nothing.
TGepAllapot Modositok(TKalkMotor* Motor, int GepKod)
{
    TGepAllapot a;
    KalkMotor::FlexoExtraKtg(AktTagKod(Motor), GepKod, Motor, a.Ido, a.Hozzalek, a.HozMod, a.NyomasMod);
    // Spoilage modifiers multiply: 1.2, 1 and 1.5 give 1.8. Speed modifiers do not: of 0.9, 0.8
    // and 1 the smallest, 0.8, is taken, so the strongest slowdown decides alone.
    Ir(Motor, "thozmod", T(Motor, "hozmod") * T(Motor, "phozmod") * a.HozMod);
    Ir(Motor, "tfestekmod", T(Motor, "festekmod") * T(Motor, "pfestekmod"));
    Ir(Motor, "tnyomasmod", std::min({T(Motor, "nyomasmod"), T(Motor, "pnyomasmod"), a.NyomasMod}));
    return a;
}

// Reads raallasar, beigar, tekercsvaltasar and lemez back from the part row, so the set-up must
// have written them. The result is not yet multiplied by thozmod; Koltsegek does that for the
// whole sum.
double NyomasiHozzalek(TKalkMotor* Motor, TDataSet* g, double Mennyiseg, TGepAllapot& a)
{
    const bool phoziv = TB(Motor, "phoziv");
    const double plushoz = T(Motor, "plushoz");
    // plushoz is a percentage unless phoziv is set, when it is metres. With 2000 m, a band value
    // of 5 and plushoz 3, the percent way gives 8 %, 160 m; the metre way gives 100 + 3 = 103 m.
    double p = KalkMotor::SavosErtek(HozzalekSavok(), int(T(Motor, "gep")), QStringLiteral("ertek"), true, Mennyiseg);
    if (!phoziv)
        p += plushoz;
    double l = Mennyiseg * p / 100 + a.Hozzalek;
    if (phoziv)
        l += plushoz;
    if (TB(Motor, "raallaskell")) {
        l += G(g, "raallaszu");
        a.Ido += T(Motor, "raallasar");
    }
    // Replacement plates need make-ready like the first set, so both counts are multiplied by the
    // waste and by the hours of one plate.
    const double lemezek = T(Motor, "lemez") + T(Motor, "lemezcsere");
    if (TB(Motor, "nobeig")) {
        l += lemezek * G(g, "BeigHoz");
        a.Ido += lemezek * T(Motor, "beigar");
    }
    const double tekercs = T(Motor, "tekercs");
    if (tekercs > 0) {
        // The first roll is not a change: 5000 m from rolls of 2000 m takes 3 rolls and 2 changes.
        // A tekercs of 0 skips the step and with it the division.
        const double r = FK(Mennyiseg / tekercs);
        if (r > 1) {
            l += (r - 1) * G(g, "tekercsvaltaszu");
            a.Ido += (r - 1) * T(Motor, "tekercsvaltasar");
        }
    }
    return l;
}

// One query object serves the parts in turn and is reopened on the current part here. Do not keep
// the result while another part is costed, as its rows would be replaced.
TTervixQuery* Festekek(TKalkMotor* Motor)
{
    TTervixQuery* q = TechSeged::MegosztottQuery(QStringLiteral("FlexoFestekek"),
                                                 QStringLiteral("select * from szitatag where tag=:kod"), true,
                                                 QStringLiteral("kod"));
    TervixQuery::ReopenByParam(q, QStringLiteral("kod"), AktTagKod(Motor), true);
    return q;
}

// Metres times width in mm over 1000 give the printed square metres. 1000 m at 300 mm is 300 m²;
// with terulet 2, telitett 50 and both factors 1 that makes 300 g, written as 0.3 kg. A part
// without ink rows returns 0.
double FestekKoltseg(TKalkMotor* Motor, double Meter, double C)
{
    TTervixQuery* q = Festekek(Motor);
    const double vagottx = T(Motor, "vagottx"), tfestekmod = T(Motor, "tfestekmod");
    double s = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const double kg = Meter * vagottx / 1000 * G(q, "terulet") * G(q, "telitett") / 100 * tfestekmod * C / 1000;
        // The minimum holds for each ink row by itself, not for the part's total. The cost below
        // uses festekkg as read back from the row, so the price follows the raised weight.
        TechSeged::Ir(q, QStringLiteral("festekkg"), std::max(kg, G(q, "minimum")));
        TKalkMotor::Kiiras(q);
        s += G(q, "festekar") * G(q, "festekkg");
    }
    q->Close();
    return s;
}

// Adds up what the part row holds at this moment, so fanyag, lanyag and panyag must have their
// final values before the call.
void AnyagKonyveles(TKalkMotor* Motor)
{
    const double lanyag = T(Motor, "lanyag");
    Motor->FixAnyag += lanyag;
    Motor->MAnyag += T(Motor, "fanyag") + lanyag + T(Motor, "panyag");
}

}  // namespace FlexoKozos

namespace {

using FlexoKozos::TGepAllapot;

// One object costs one part. The set-up fills the inherited state and the material weight g;
// Koltsegek adds make-ready hours to that state, and Futtat uses g again for the weight.
class TFlexoKalkulacio : FlexoKozos::TNyomoKalkulacio {
public:
    explicit TFlexoKalkulacio(TKalkMotor* Motor) : TNyomoKalkulacio(Motor) {}
    void Futtat();

private:
    void GepBeallitas();
    void Koltsegek();

    double g = 0;
};

// The set-up comes before Vagas because it writes the cut sizes, and the binding surcharge comes
// before Koltsegek, which reads khozalek. The costs must be complete in the row before the later
// totals are taken.
void TFlexoKalkulacio::Futtat()
{
    const THozzalek h = TagHozzalek(m);
    HengerEllenorzes(m);
    IrB(m, "fixpld", true);
    GepBeallitas();
    Vagas(m);
    FlexoKozos::KotesziHozzalek(m, h);
    // AnyagKonyveles adds panyag to the material sum, so it starts from 0 and not from the value
    // of an earlier run.
    Ir(m, "panyag", 0);
    Koltsegek();
    m->Ftarsitotttomeg = g;
    m->SetTagKtgAr();
    // With rendelesme 2 the ordered amount is itself the weight and is added as it stands;
    // otherwise the weight comes from the pieces and the material weight g.
    if (KalkSzamok::I(m->Tag, QStringLiteral("rendelesme")) == 2)
        m->Suly += T(m, "rendelt");
    else
        m->SetCimkeSuly(KalkSzamok::I(m->Tag, QStringLiteral("db")), g);
    // The quantity of a flexo part is its own: the copy factor is 1.
    m->Vastagsag += T(m, "papirsuly") * (T(m, "volumen") / 1000 * T(m, "oldal") / 2);
    OldalStat(m, T(m, "oldal"));
}

void TFlexoKalkulacio::GepBeallitas()
{
    FlexoKozos::GepArak(m, Gep());
    const double henger = T(m, "henger");
    // Millimetres times millimetres over 100 give cm², so LAnyagAR is a price per cm². A henger of
    // 300 and a vagottx of 200 make 600 cm². This uses vagottx before it is rounded below.
    Ir(m, "lemezar", G(Gep(), "LAnyagAR") * FK(henger * T(m, "vagottx")) / 100);
    Ir(m, "masolar", G(Gep(), "LemezAR"));
    Ir(m, "tekercsvaltasar", G(Gep(), "tekercsvaltasar"));
    Ir(m, "lakklemez", G(Gep(), "LakkLemez"));
    // At least 1, so a press row with 0 here still gives a divisor for the press time.
    Ir(m, "nyomasiv", std::nearbyint(std::max(G(Gep(), "Periv"), 1.0)));
    IrB(m, "nyomasora", GB(Gep(), "nyomasora"));
    Ir(m, "papiry", std::nearbyint(henger));
    Ir(m, "vagotty", std::nearbyint(henger));
    Ir(m, "vagottx", std::nearbyint(T(m, "vagottx")));
    const double prody = T(m, "prody");
    // The gap left per label around the cylinder, rounded up to three decimals: henger 305 with 3
    // labels of 100 leaves 5 / 3, written as 1.667. No label or no cylinder gives 0 and avoids the
    // division.
    Ir(m, "futo", prody < 1 || henger <= 0
                      ? 0
                      : FK((henger - prody * KalkMotor::TagMeretXTechSzerint(m->Tag)) / prody * 1000) / 1000);
    // The two colour groups are kept apart here: only the tag_flxszin colours and mutacio count as
    // flexo plates, while the tag_oszin colours are charged at lemezar2 straight into preparation.
    // With 4 + 1, 2 + 0 and mutacio 1, flmontir is 6, two plates cost lemezar2, and szin1 and
    // szin2 become 6 and 1.
    if (IsNyomda(5088) && GB(Gep(), "kgep_hibrid")) {
        const double fsz1 = T(m, "tag_flxszin1"), fsz2 = T(m, "tag_flxszin2");
        const double osz1 = T(m, "tag_oszin1"), osz2 = T(m, "tag_oszin2");
        Ir(m, "flmontir", fsz1 + fsz2 + T(m, "mutacio"));
        const double lemezar2 = Ir(m, "tag_lemezar2", G(Gep(), "lemezar2"));
        m->MElokeszit += (osz1 + osz2) * lemezar2;
        Ir(m, "szin1", fsz1 + osz1);
        Ir(m, "szin2", fsz2 + osz2);
    } else {
        Ir(m, "flmontir", T(m, "szin1") + T(m, "szin2") + T(m, "mutacio"));
    }
    Ir(m, "lemez", T(m, "flmontir"));
    // The order matters: Modositok writes tfestekmod, then the weight is taken, then the
    // quantities are derived from it, and only then is nmeter copied to niv.
    a = FlexoKozos::Modositok(m, KalkSzamok::I(Gep(), QStringLiteral("kod")));
    g = Grammsuly(m);
    KalkMotor::FlexoTagMennyiseg(m->Tag, g);
    Ir(m, "niv", T(m, "nmeter"));
}

// Turns the net metres into gross metres, hours and costs. Many steps read back what an earlier
// one wrote to the row, so moving a line can change the sums.
void TFlexoKalkulacio::Koltsegek()
{
    const double nmeter = T(m, "nmeter");
    const double l = FlexoKozos::NyomasiHozzalek(m, Gep(), nmeter, a);
    const double nhozalek = Ir(m, "nhozalek", FK(T(m, "thozmod") * l));
    const bool tekfel = Kapcsolo(33);
    // The finishing waste is added to khozalek before bmeter and biv are formed, so it is printed
    // and inked too.
    if (tekfel)
        Ir(m, "khozalek", T(m, "khozalek") + FK(KalkMotor::TekFelHozzalek(m, AktTagKod(m), T(m, "niv"))));
    const double khozalek = T(m, "khozalek"), niv = T(m, "niv");
    const double bmeter = Ir(m, "bmeter", nmeter + khozalek + nhozalek);
    const double biv = Ir(m, "biv", nhozalek + niv + khozalek);
    // The charged run is gross or net metres by FNyomasAlap, but never less than the press
    // minimum: 300 m on a press with minimum 500 is charged as 500.
    const double ford = Ir(m, "ford", FK(std::max(m->FNyomasAlap ? bmeter : nmeter, G(Gep(), "minimumar"))));
    // A modifier of 0 means no change of speed. Rounding up keeps a small positive one at 1 or
    // more, so only a negative modifier can fail the check below; that is why the message names
    // tnyomasmod.
    const double tnyomasmod = T(m, "tnyomasmod");
    if (tnyomasmod != 0)
        Ir(m, "nyomasiv", FK(T(m, "nyomasiv") * tnyomasmod));
    const double nyomasiv = T(m, "nyomasiv");
    if (!(nyomasiv > 0))
        KalkSzamok::TagHiba(m->Tag, QStringLiteral("tnyomasmod"), tnyomasmod,
                            QStringLiteral("a nyomási sebesség 0-nál nagyobb kell legyen"));
    const double nyomasar = Ir(m, "nyomasar", G(Gep(), "nyomasar"));
    Ir(m, "beigido", a.Ido);
    // The speed is per hour when nyomasora is set, else per minute: 6000 m at 50 a minute and 6000
    // m at 3000 an hour both take 2 hours.
    const double nyomasido = Ir(m, "nyomasido", ford / (nyomasiv * (TB(m, "nyomasora") ? 1 : 60)));
    if (tekfel)
        KalkMotor::TekFelKoltseg(m, AktTagKod(m), m->FNyomasAlap ? biv : niv, T(m, "db"));
    m->MNyomas += FK((nyomasido + a.Ido) * nyomasar);

    const double lemezek = T(m, "lemez") + T(m, "lemezcsere");
    double s = 0;
    if (TB(m, "montir"))
        s = T(m, "flmontir") * T(m, "montirar");
    else
        Ir(m, "montirar", 0);
    // Without plate copying lemezar becomes 0, and the next step multiplies by it, so the plate
    // material drops out as well.
    if (TB(m, "masol"))
        s += lemezek * T(m, "masolar");
    else
        Ir(m, "lemezar", 0);
    const double lemezanyag = FK(lemezek * T(m, "lemezar"));
    // In the flexo program the plates go to the separate cost and lanyag is 0, so AnyagKonyveles
    // does not count them a second time.
    if (TervixCommonTools::IsFlexoProgram()) {
        m->KulonKtg += s + lemezanyag;
        Ir(m, "lanyag", 0);
    } else {
        m->MElokeszit += s;
        Ir(m, "lanyag", lemezanyag);
    }

    const double festek = FlexoKozos::FestekKoltseg(m, bmeter, IsNyomda(375) ? 0.77 : 1);
    Ir(m, "fanyag", festek == 0 ? 0 : FK(TechSeged::MunkaArfolyam(m->Munka) * festek));
    // Normally the paper width follows the cut width; with switch 38 on, a part flagged
    // tag_anyatekercs keeps its own papirx.
    if (!(Kapcsolo(38) && TechSeged::Jelzo(m->Tag, QStringLiteral("tag_anyatekercs"))))
        Ir(m, "papirx", T(m, "vagottx"));
    m->SetFlexosAnyagAr();
    if (Kapcsolo(37))
        KalkMotor::FlexoKasirKoltseg(m->Tag, KalkSzamok::F(m->Munka, QStringLiteral("arfolyam")));
    KalkMotor::DudaKoltseg(m->Tag, m->Munka, m);
    FlexoKozos::AnyagKonyveles(m);
    // The costs above were worked out with the cylinder as the length; from here the row holds
    // 1000 mm. The next run's set-up writes the cylinder length again.
    Ir(m, "papiry", 1000);
    Ir(m, "vagotty", 1000);
}

}  // namespace

namespace KalkMotor {

void FlexoTagKalkulacio(TKalkMotor* Motor)
{
    TechSeged::TagRutin(Motor, [Motor] { TFlexoKalkulacio(Motor).Futtat(); });
}

void FlexoTagMennyisegLepes(TKalkMotor* Motor)
{
    TDataSet* t = Motor->Tag;
    const int techkod = KalkSzamok::I(t, QStringLiteral("techkod"));
    if (techkod == 40)
        HengerEllenorzes(Motor);
    const TechSeged::TSorAllapot kezdet(t);
    // If a step below throws while the row is being edited or inserted, the guard cancels the
    // change so that no half-written part remains.
    TRestoreGuard cancel([t] {
        if (t->State() == dsEdit || t->State() == dsInsert)
            t->Cancel();
    });
    Ir(Motor, "tfestekmod", T(Motor, "festekmod") * T(Motor, "pfestekmod"));
    FlexoTagMennyiseg(t, Grammsuly(Motor));
    TDataSet* munka = Motor->Munka;
    if (!IsNyomdaIn({372, 3730}))
        Motor->MezoIras(munka, QStringLiteral("pld"), T(Motor, "db"));
    // Replaces the copies set above: 2000 ordered at a meretx of 150 gives 300, with unit 3. With
    // switch 38, other parts pass on their ordered amount and unit unchanged.
    if (techkod == 45) {
        Motor->MezoIras(munka, QStringLiteral("pld"), FK(T(Motor, "rendelt") * T(Motor, "meretx") / 1000));
        Motor->MezoIras(munka, QStringLiteral("mun_me_tipus"), QVariant(3));
    } else if (Kapcsolo(38)) {
        Motor->MezoIras(munka, QStringLiteral("pld"), T(Motor, "rendelt"));
        Motor->MezoIras(munka, QStringLiteral("mun_me_tipus"),
                        QVariant(KalkSzamok::I(t, QStringLiteral("rendelesme"))));
    }
    // The guard is dismissed only after the row is closed, so a failure while closing still
    // cancels the edit.
    kezdet.Lezaras();
    cancel.Dismiss();
}

}  // namespace KalkMotor
