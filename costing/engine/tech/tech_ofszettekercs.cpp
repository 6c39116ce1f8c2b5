// Offset roll part costing: press set-up and costs on the flexo press steps.
#include "tech_ofszettekercs.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_flexo.h"
#include "tech_segedek.h"
#include "tech_tekercsseged.h"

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

namespace {


// Inherits privately, so only Futtat can be reached from outside. The motor m, the modifiers a and
// the machine Gep() come from the base class. One object serves one costing run.
class TOfszetTekercsKalkulacio : FlexoKozos::TNyomoKalkulacio {
public:
    explicit TOfszetTekercsKalkulacio(TKalkMotor* Motor) : TNyomoKalkulacio(Motor) {}
    void Futtat();

private:
    void GepBeallitas();
    void Koltsegek();

    // The job's copies, set at the start of Futtat; both later steps divide or charge by it.
    double pld = 0;
};

// The order matters: the copies come first, GepBeallitas then derives the repeat, niv and the
// modifiers, and Koltsegek reads all of these from the row. Label weight and thickness follow once
// the costs stand.
void TOfszetTekercsKalkulacio::Futtat()
{
    const THozzalek h = TagHozzalek(m);
    pld = KalkSzamok::F(m->Munka, QStringLiteral("pld"));
    IrB(m, "fixpld", true);
    Ir(m, "db", pld);
    GepBeallitas();
    Vagas(m);
    FlexoKozos::KotesziHozzalek(m, h);
    Ir(m, "panyag", 0);
    Koltsegek();
    m->SetTagKtgAr();
    m->SetCimkeSuly(KalkSzamok::I(m->Tag, QStringLiteral("db")), 0);
    // Two pages make one leaf, hence the halving: papirsuly 100, volumen 1.2 and oldal 2 add 0.12.
    m->Vastagsag += T(m, "papirsuly") * (T(m, "volumen") / 1000 * T(m, "oldal") / 2);
    // Two pages a part, whatever its page count.
    OldalStat(m, 2);
}

void TOfszetTekercsKalkulacio::GepBeallitas()
{
    FlexoKozos::GepArak(m, Gep());
    // The machine's LAnyagAR is the part's plate price and its LemezAR the part's masolar, so the
    // names do not match across the two rows.
    Ir(m, "lemezar", G(Gep(), "LAnyagAR"));
    Ir(m, "masolar", G(Gep(), "LemezAR"));
    Ir(m, "tekercsvaltasar", G(Gep(), "tekercsvaltasar"));
    Ir(m, "lakklemez", G(Gep(), "LakkLemez"));
    // Still cylinder turns at this point; Koltsegek replaces it with metres per hour, so this must
    // run first on each costing.
    Ir(m, "nyomasiv", std::nearbyint(std::max(G(Gep(), "Periv"), 1.0)));
    IrB(m, "nyomasora", TechSeged::Jelzo(Gep(), QStringLiteral("nyomasora")));
    // The repeat is the label pitch times the labels around: prody 3, futo 3 and meretx 97 give
    // 300. The cutting length vagotty is its rounded value.
    const double papiry = Ir(m, "papiry", T(m, "prody") * (T(m, "futo") + T(m, "meretx")));
    Ir(m, "vagotty", std::nearbyint(papiry));
    Ir(m, "papirx", std::nearbyint(T(m, "vagottx")));
    Ir(m, "flmontir", T(m, "szin1") + T(m, "szin2") + T(m, "mutacio"));
    Ir(m, "lemez", T(m, "flmontir"));
    a = FlexoKozos::Modositok(m, KalkSzamok::I(Gep(), QStringLiteral("kod")));
    const double n = GetGyekData()->GetTagFlexoProdszam(m->Tag);
    // Copies over labels per repeat, then metres: pld 10000 with n 4 and vagotty 300 gives 2500 *
    // 300 / 1000 = 750. With no labels per repeat the run is 0.
    Ir(m, "niv", n > 0 ? FK(FK(pld / n) * T(m, "vagotty") / 1000) : 0);
}

void TOfszetTekercsKalkulacio::Koltsegek()
{
    const double niv = T(m, "niv");
    const double l = FlexoKozos::NyomasiHozzalek(m, Gep(), niv, a);
    const double nhozalek = Ir(m, "nhozalek", FK(T(m, "thozmod") * l));
    const bool tekfel = GyekDataModule::TechnologiaKapcsolok[33];
    // Finishing spoilage is added to the binding surcharge already in the row, and must be there
    // before biv is formed.
    if (tekfel)
        Ir(m, "khozalek", T(m, "khozalek") + FK(KalkMotor::TekFelHozzalek(m, KalkSzamok::I(m->Tag, QStringLiteral("kod")), niv)));
    const double biv = Ir(m, "biv", niv + T(m, "khozalek") + nhozalek);
    const double ford = Ir(m, "ford", FK(std::max(m->FNyomasAlap ? biv : niv, G(Gep(), "minimumar"))));
    // An unset modifier counts as 1; left at 0 it would bring the speed to 0.
    if (T(m, "tnyomasmod") == 0)
        Ir(m, "tnyomasmod", 1);
    // Turns per minute need the factor 60, turns per hour do not: 100 turns of 300 at modifier 1
    // are 30 metres, so 1800 an hour.
    const double k = TB(m, "nyomasora") ? 1 : 60;
    const double nyomasiv =
        Ir(m, "nyomasiv", FK(T(m, "nyomasiv") * T(m, "vagotty") / 1000 * T(m, "tnyomasmod")) * k);
    // The metres per hour divide the run: the repeat and the speed
    // modifier must give a speed.
    if (!(nyomasiv > 0))
        KalkSzamok::TagHiba(m->Tag, QStringLiteral("nyomasiv"), nyomasiv,
                            QStringLiteral("az ismétlési hossz (prody, futo, meretx) és a tnyomasmod 0-nál nagyobb "
                                           "sebességet kell adjon"));
    const double nyomasar = Ir(m, "nyomasar", G(Gep(), "nyomasar"));
    Ir(m, "beigido", a.Ido);
    Ir(m, "nyomasido", ford / nyomasiv);
    m->MNyomas += FK((ford / nyomasiv + a.Ido) * nyomasar);
    if (tekfel)
        KalkMotor::TekFelKoltseg(m, KalkSzamok::I(m->Tag, QStringLiteral("kod")), m->FNyomasAlap ? biv : niv, pld);
    if (TB(m, "montir"))
        m->MElokeszit += T(m, "flmontir") * T(m, "montirar");
    const double lemezek = T(m, "lemez") + T(m, "lemezcsere");
    if (TB(m, "masol")) {
        m->MElokeszit += lemezek * T(m, "masolar");
        // Plate material is charged only together with masol; otherwise price and cost are both
        // cleared, so no earlier figure stays in the row.
        Ir(m, "lanyag", FK(lemezek * T(m, "lemezar")));
    } else {
        Ir(m, "lemezar", 0);
        Ir(m, "lanyag", 0);
    }
    const double festek = FlexoKozos::FestekKoltseg(m, biv, 1);
    // With no ink cost the exchange rate is not asked for at all.
    Ir(m, "fanyag", festek == 0 ? 0 : FK(TechSeged::MunkaArfolyam(m->Munka) * festek));
    m->SetFlexosAnyagAr();
    KalkMotor::DudaKoltseg(m->Tag, m->Munka, m);
    // Comes last, after the plate, ink and material figures have been written to the row.
    FlexoKozos::AnyagKonyveles(m);
}

}  // namespace

namespace KalkMotor {

void OfszetTekercsTagKalkulacio(TKalkMotor* Motor)
{
    TechSeged::TagRutin(Motor, [Motor] { TOfszetTekercsKalkulacio(Motor).Futtat(); });
}

}  // namespace KalkMotor
