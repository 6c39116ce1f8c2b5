/*
 * Costs an extrusion coating run from the ordered quantity: set-up time, spoilage and coating
 * material are gathered from the same three set-up switches, then printing, coating and carrier
 * paper are priced. Most figures are written to the part row as they arise and read again by later
 * steps. The binding surcharge has to be in the row before the gross quantity, and the machine's
 * output is checked before it divides the run. Totals go to the motor, and the row is written out
 * at the end.
 */
#include "tech_ontes.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::IrB;
using TechSegedek::OldalStat;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

void OntesTagKalkulacio(TKalkMotor* Motor)
{
    TTervixQuery* hoz = TechSeged::MegosztottQuery(
        QStringLiteral("OntesHozzalek"),
        QStringLiteral("select szin1 as ertek, dbig as sav from hozgep a where gep=:kod and (dbig <= :sav) = :Savos "
                       "order by dbig"));
    const THozzalek h = TagHozzalek(Motor);
    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));
    IrB(Motor, "fixpld", true);

    const bool raallaskell = TB(Motor, "raallaskell"), formavaltaskell = TB(Motor, "formavaltaskell");
    const bool nobeig = TB(Motor, "nobeig");
    if (raallaskell)
        Ir(Motor, "raallasar", G("raallasar"));
    if (formavaltaskell)
        Ir(Motor, "formavaltasar", G("formavaltasar"));
    if (nobeig)
        Ir(Motor, "beigar", G("beigar"));
    const double nyomasiv = Ir(Motor, "nyomasiv", G("periv"));
    // A height of 1 leaves the width papirx as the only paper dimension in the cost formulas,
    // where niv and biv act as lengths.
    Ir(Motor, "papiry", 1);
    Ir(Motor, "vagotty", 1);
    const double papirx = Ir(Motor, "vagottx", T(Motor, "papirx"));
    const double niv = Ir(Motor, "niv", T(Motor, "rendelt"));
    Vagas(Motor);
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);

    const bool phoziv = TB(Motor, "phoziv");
    const double plushoz = T(Motor, "plushoz");
    double p = SavosErtek(hoz, gepkod, QStringLiteral("ertek"), true, niv);
    // plushoz is a percentage or a quantity depending on phoziv. With niv 2000, a band of 3 and
    // plushoz 2, phoziv off gives 5 percent, 100, and phoziv on gives 60 + 2 = 62.
    if (!phoziv)
        p += plushoz;
    double e = niv * p / 100;
    if (phoziv)
        e += plushoz;
    // s gathers set-up time and pekg the coating material used up during set-up. Both start at 0
    // and grow with each switch, while e takes spoilage from the last two only.
    double s = 0, pekg = 0;
    if (raallaskell) {
        s += T(Motor, "raallasar");
        pekg = T(Motor, "pefelfutes");
    }
    if (formavaltaskell) {
        s += T(Motor, "formavaltasar");
        pekg += T(Motor, "pebeallas");
        e += G("formavaltaszu");
    }
    if (nobeig) {
        s += T(Motor, "beigar");
        pekg += T(Motor, "peatallas");
        e += G("beighoz");
    }
    const double nhozalek = Ir(Motor, "nhozalek", double(Felfele(e)));
    const double biv = niv + T(Motor, "khozalek") + nhozalek;
    Ir(Motor, "biv", biv);

    // The output per time unit divides the run.
    if (!(nyomasiv > 0))
        KalkSzamok::TagHiba(Motor->Tag, QStringLiteral("gep.periv"), nyomasiv, QStringLiteral("0-nál nagyobb érték kell"));
    const double ford = Ir(Motor, "ford", double(Felfele(std::max(Motor->FNyomasAlap ? biv : niv,
                                                                   std::nearbyint(G("minimumar"))))));
    const double nyomasar = Ir(Motor, "nyomasar", G("nyomasar"));
    Ir(Motor, "beigido", s);
    Ir(Motor, "nyomasido", ford / nyomasiv);
    Motor->MNyomas += double(Felfele((ford / nyomasiv + s) * nyomasar));

    // The coating is wider than the product by mjobb on both sides: niv 1000, pesuly 20, mjobb 10
    // and meretx 480 give 1000 * 0.02 * 0.5 = 10 kg, to which the set-up material is added.
    // Spoilage metres are not in this figure.
    pekg = Ir(Motor, "pekg", double(Felfele(niv * T(Motor, "pesuly") / 1000 * (2 * G("mjobb") + T(Motor, "meretx")) /
                                            1000)) + pekg);
    const double fanyag = Ir(Motor, "fanyag", T(Motor, "pear") * pekg);
    const double arfolyam = TechSeged::MunkaArfolyam(Motor->Munka);
    // papirar is a price per square metre under ivesar and per kilogram otherwise. For biv 1000,
    // papirx 500 and papirar 2 that is 1000, or with papirsuly 80 it is 40 kg and so 80, before
    // the exchange rate.
    const double hordozo = TB(Motor, "ivesar")
                               ? biv * papirx / 1000 * T(Motor, "papirar") * arfolyam
                               : biv * papirx / 1000 * std::nearbyint(T(Motor, "papirsuly")) / 1000 *
                                     T(Motor, "papirar") * arfolyam;
    const double panyag = Ir(Motor, "panyag", double(Felfele(hordozo)));
    const double lanyag = T(Motor, "lanyag");
    // lanyag enters FixAnyag as well as MAnyag, so a change to it shows in both totals.
    Motor->FixAnyag += lanyag;
    Motor->MAnyag += fanyag + lanyag + panyag;
    Motor->Mpapir += panyag;
    // Written once more without the binding spoilage; the costs keep the
    // figure above.
    Ir(Motor, "biv", niv + nhozalek);
    Motor->SetTagKtgAr();

    Motor->Suly += T(Motor, "db") * T(Motor, "papirsuly") / 1000 * T(Motor, "meretx") / 1000 * T(Motor, "merety") / 1000;
    // A leaf has two pages, so the thickness takes half of oldal.
    Motor->Vastagsag += T(Motor, "papirsuly") * T(Motor, "volumen") / 1000 * T(Motor, "oldal") / 2;
    OldalStat(Motor, T(Motor, "oldal"));
    TagKiiras(Motor);
    Motor->SumTagMennyisegek();
}

}  // namespace KalkMotor
