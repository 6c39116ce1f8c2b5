/*
 * Prices a product made by weight from a recipe. The recipe's weight per piece and the job's
 * copies give the net weight, waste is added to get biv, and the machine is charged by the hour
 * for set-up and running. Material is the share-weighted component price of biv, converted at the
 * job's rate. The component query is walked twice, first to total the shares and then to price
 * them, so it must stay open between the two loops.
 */
#include "tech_recept.h"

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
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;
using TervixQuery::ReopenByParam;

namespace KalkMotor {

void ReceptTagKalkulacio(TKalkMotor* Motor)
{
    // The left join keeps a recipe line even when no component row matches it.
    TTervixQuery* komponensek = TechSeged::MegosztottQuery(
        QStringLiteral("ReceptKomponensek"),
        QStringLiteral("select komponensek.*, receptkomponens.* from receptkomponens  left join komponensek on "
                       "komp_kod=komponenskod where receptkod=:kod"));
    TTervixQuery* recept =
        TechSeged::MegosztottQuery(QStringLiteral("Receptek"), QStringLiteral("select * from receptek where rec_kod=:kod"));
    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));
    const double gMinimumar = G("minimumar"), gFormavaltaszu = G("formavaltaszu");

    // Recipes are masters that may change between runs: read afresh.
    const int receptkod = KalkSzamok::I(Motor->Tag, QStringLiteral("tag_termektipus"));
    ReopenByParam(recept, QStringLiteral("kod"), receptkod, true);
    ReopenByParam(komponensek, QStringLiteral("kod"), receptkod, true);
    double A = 0;
    for (komponensek->First(); !komponensek->Eof(); komponensek->Next())
        A += KalkSzamok::F(komponensek, QStringLiteral("arany"));

    const double recSuly = KalkSzamok::F(recept, QStringLiteral("rec_suly"));
    // Grams per piece times copies, in kilograms: 250 grams and 4000 copies give 1000.
    const double w = recSuly / 1000 * KalkSzamok::F(Motor->Munka, QStringLiteral("pld"));
    const double papirsuly = Ir(Motor, "papirsuly", recSuly);
    const double nyomasar = Ir(Motor, "nyomasar", G("nyomasar"));
    double z = 0;
    // Despite sharing field names with the other routines, these two hold machine time here, not
    // money: they are summed into beigido and multiplied by the hourly price later.
    double raallasar = 0, beigar = 0;
    if (TB(Motor, "raallaskell")) {
        raallasar = G("raallasar");
        z = G("raallaszu");
    }
    if (TB(Motor, "formavaltaskell")) {
        beigar = G("tekercsvaltasar");
        z += G("tekercsvaltaszu");
    }
    raallasar = Ir(Motor, "raallasar", raallasar);
    beigar = Ir(Motor, "beigar", beigar);
    Vagas(Motor);

    // The tier table's ar1 serves as output per minute here, picked by the weight of one piece. It
    // is rounded, so 0.4 becomes 0 and fails the check below.
    const double nyomasiv =
        Ir(Motor, "nyomasiv", std::nearbyint(LocalSavosErtek(GyekData->localGepAr, gepkod, QStringLiteral("gep"),
                                                             QStringLiteral("ivtol"), QStringLiteral("ar1"), QString(),
                                                             std::nearbyint(papirsuly))));
    const double niv = Ir(Motor, "niv", double(Felfele(w)));
    // formavaltaszu is a percentage of the net weight, z a fixed weight: 3 percent of 1000 plus 5
    // gives 35.
    const double nhozalek = Ir(Motor, "nhozalek", double(Felfele(gFormavaltaszu * w / 100 + z)));
    const double biv = Ir(Motor, "biv", niv + T(Motor, "khozalek") + nhozalek);
    const double ford = Ir(Motor, "ford", T(Motor, "rendelt"));
    Motor->SetTagKtgAr();

    // The machine's output at the recipe's weight divides the run.
    if (!(nyomasiv > 0))
        KalkSzamok::TagHiba(Motor->Tag, QStringLiteral("nyomasiv"), nyomasiv,
                            QStringLiteral("a gép sávjaiban 0-nál nagyobb teljesítmény kell"));
    // Pieces divided by pieces per hour: 6000 at 20 a minute take 5 hours.
    const double nyomasido = Ir(Motor, "nyomasido", ford / (nyomasiv * 60));
    const double beigido = Ir(Motor, "beigido", raallasar + beigar);
    // Set-up time is charged on top of the minimum. At 100 an hour, 0.5 hours of set-up and 5 of
    // running cost 550 with a minimum of 300.
    Motor->MNyomas += nyomasar * beigido + std::max(gMinimumar, nyomasido * nyomasar);

    Ir(Motor, "fanyag", 0);
    Ir(Motor, "papireng", 0);
    double m = 0;
    // Shares need not add up to 100, since they are divided by their sum A. Shares 3 and 1 at
    // prices 200 and 600 with biv 1000 give 300000. With no shares the loop is skipped and m stays
    // 0.
    if (A > 0)
        for (komponensek->First(); !komponensek->Eof(); komponensek->Next())
            m += KalkSzamok::F(komponensek, QStringLiteral("komp_ar")) * biv *
                 KalkSzamok::F(komponensek, QStringLiteral("arany")) / A;
    const double panyag = Ir(Motor, "panyag", TechSeged::MunkaArfolyam(Motor->Munka) * m);
    Ir(Motor, "nyomasmod", A);
    Motor->MAnyag += panyag;
    Motor->Mpapir += panyag;
    // The net weight is added, not biv, so waste does not count in the finished weight.
    Motor->Suly += niv;
    TagKiiras(Motor);
    Motor->SumTagMennyisegek();
}

}  // namespace KalkMotor
