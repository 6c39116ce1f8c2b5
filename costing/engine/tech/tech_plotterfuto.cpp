/*
 * Prices a part printed on a plotter by the running metre of media. The part row is filled step by
 * step through Ir and read back through T, so the order matters: sheet count, waste, gross count,
 * running metres, print cost, then media cost. The machine row, the price tiers and the discount
 * tiers come from shared queries kept under their names.
 */
#include "tech_plotterfuto.h"

#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::IvesSulyVastagsagOldal;
using TechSegedek::PapirKoltseg;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

void PlotterFutoTagKalkulacio(TKalkMotor* Motor)
{
    using TechSeged::MegosztottQuery;
    TTervixQuery* ar = MegosztottQuery(QStringLiteral("PlotterFutoAr"),
                                       QStringLiteral("select ar1 as ertek, ivtol as sav from gepar where gep=:kod and "
                                                      "(ivtol <= :sav) = :Savos order by ivtol"));
    TTervixQuery* gep = MegosztottQuery(QStringLiteral("PlotterFutoGep"), QStringLiteral("select * from gep where kod=:kod"));
    TTervixQuery* papir = MegosztottQuery(QStringLiteral("PlotterFutoPapirsav"),
                                          QStringLiteral("select szazalek as ertek, ivtol as sav from papirsav where "
                                                         "(ivtol <= :sav) = :Savos order by ivtol"));
    const THozzalek h = TagHozzalek(Motor);

    // A machine the query does not find reads as zeros: no set-up price, no
    // minimum, own work.
    TervixQuery::ReopenByParam(gep, QStringLiteral("kod"), KalkSzamok::I(Motor->Tag, QStringLiteral("gep")), false);
    // G reads the open machine row, so gep has to stay open until the last G call below.
    auto G = [gep](const char* m) { return KalkSzamok::F(gep, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(gep, QStringLiteral("kod"));
    const bool alvall = KalkSzamok::B(gep, QStringLiteral("alvall"));
    const double gMinimumar = G("minimumar");

    const double niv = Ir(Motor, "niv", std::nearbyint(TagIv(Motor)));
    const double vagas = Vagas(Motor);
    const double papirx = Ir(Motor, "papirx", T(Motor, "vagottx"));
    const double papiry = Ir(Motor, "papiry", T(Motor, "vagotty"));
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);

    Ir(Motor, "flmontir", 0);
    Ir(Motor, "lemez", 0);
    // Stored as 1, so the division by nyomasiv further down leaves the running metres as they are.
    const double nyomasiv = Ir(Motor, "nyomasiv", 1);
    const bool nobeig = TB(Motor, "nobeig");
    const double raallasar = Ir(Motor, "raallasar", nobeig ? G("raallasar") : 0);
    // fixzu keeps the nhozalek already in the row. Otherwise the set-up waste counts once and the
    // form-change waste once per IvSzam: 10 and 5 with an IvSzam of 3 give 25.
    if (!TB(Motor, "fixzu")) {
        double nh = 0;
        if (nobeig)
            nh += G("raallaszu");
        if (TB(Motor, "formavaltaskell"))
            nh += G("formavaltaszu") * TervixCommonTools::IvSzam(Motor->Tag);
        Ir(Motor, "nhozalek", nh);
    }
    const double biv = Ir(Motor, "biv", niv + T(Motor, "nhozalek") + T(Motor, "khozalek"));
    Motor->SetTagKtgAr();

    // vagotty is the length one sheet takes up: 200 sheets of 1500 make 300 running metres.
    // FNyomasAlap decides whether the waste sheets are priced too.
    const double ford =
        Ir(Motor, "ford", double(Felfele((Motor->FNyomasAlap ? biv : niv) * T(Motor, "vagotty") / 1000)));
    // FixMuv takes s while it holds just the set-up price. The machine minimum is then compared
    // with the running price alone: set-up 50, minimum 200 and a run worth 150 come to 250. With
    // alvall the sum is booked to MAlvall instead of MNyomas.
    double s = raallasar;
    Motor->FixMuv += s;
    const double nyomasar = Ir(Motor, "nyomasar", SavosErtek(ar, gepkod, QStringLiteral("ertek"), true, ford));
    s += std::max(gMinimumar, std::nearbyint(ford / nyomasiv * nyomasar));
    (alvall ? Motor->MAlvall : Motor->MNyomas) += s;

    Ir(Motor, "papirm", double(Felfele(biv * papiry / 1000)));
    // Here ivesar prices the media by weight, otherwise by area.
    double panyag = TB(Motor, "ivesar") ? double(Felfele(biv / vagas)) * papirx / 1000 * papiry / 1000 *
                                               T(Motor, "papirsuly") / 1000 * T(Motor, "papirar")
                                         : biv * papirx / 1000 * papiry / 1000 * T(Motor, "papirar");
    double papireng = 0;
    if (TB(Motor, "savospapir")) {
        // The discount tier goes by niv, the sheets without waste, not by the media used.
        papireng = SavosErtek(papir, 0, QStringLiteral("ertek"), true, niv);
        if (papireng != 0)
            panyag = (100 - papireng) * panyag / 100;
    }
    PapirKoltseg(Motor, panyag, papireng);
    Motor->SumTagMennyisegek();
    IvesSulyVastagsagOldal(Motor, 1000, 2);
    TagKiiras(Motor);
    gep->Close();
}

}  // namespace KalkMotor
