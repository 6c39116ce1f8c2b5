/*
 * Fills the function slots through which the stock engine calls the high-bay warehouse. A slot
 * gets the warehouse routine itself where the signatures agree; elsewhere a lambda adapts
 * arguments or results. The same step gives MagasRaktarDatamodule its store picker and publishes
 * the lists' actions, so it has to run before the first use of any of these.
 */
#include "stock/highbay/magasraktarinit.h"

#include "stock/engine/tervixcsomagkodok.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktarakciok.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrbetarolasitem.h"
#include "stock/highbay/mrraktarlistaform.h"

#include "platform/core/exceptions.h"

#include "platform/core/utf8.h"
#include "platform/db/pgtransaction.h"

namespace MagasRaktarInit {

void Initialization()
{
    namespace MR = MagasRaktarDatamodule;
    // Held by reference: the assignments below must land in the engine's own record, not in a
    // copy.
    TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
    mr.mrCsomagBetarolasiListanVan = &MR::mrCsomagBetarolasiListanVan;
    // The name is overloaded, so a lambda picks the form that works inside the caller's
    // transaction.
    mr.mrCsomagKitarolasiListanVan = [](TPgTransaction& aTr, int aTipus, int aKod) {
        return MR::mrCsomagKitarolasiListanVan(aTr, aTipus, aKod);
    };
    // The stock engine's removal only closes the plan.
    mr.mrCsomagBetarolasiListabolTorol = &MR::mrBetarolasiTervLezarasa;
    mr.mrCsomagKitarolasiListabolTorol = &MR::mrCsomagKitarolasiListabolTorol;
    mr.mrCsomagRakhelye = [](int aTipus, int aKod, int& aRaktar, QString& aHely, int& aTartalom) {
        int rakhely = 0;
        const bool van = MR::mrCsomagRakhelye(aTipus, aKod, aRaktar, rakhely, aTartalom);
        // The routine answers with a location code while the engine wants the name; the name is
        // read only when the package has a location, otherwise it is empty.
        aHely = van ? magasraktarbelso::Nyit(L("select nev from mrrakhely where kod=:kod"), {{"kod", rakhely}})
                          ->FieldByName(L("nev"))
                          ->AsString()
                    : QString();
        return van;
    };
    // In the caller's transaction; the marker the callers pass on is not read.
    mr.mrCsomagKitarolasiListahozAd = [](TPgTransaction& aTr, int aTipus, int aKod, bool aSurgos, int /*aJelzo*/,
                                         TDateTime aIdopont) {
        int terv = 0;
        // Target store 0 and not quiet; the new plan's code is dropped, since the slot has no
        // place for it.
        return MR::mrCsomagKitarolasiListahozAd(aTr, aTipus, aKod, aSurgos, aIdopont, 0, false, terv);
    };
    mr.Utolso_Betarolas_Raktara = &MR::mrCsomagBetarolasiRaktara;
    MR::MagasRaktarValasztas = [](int& aRaktar) { return mrRaktar_ListaForm::MagasRaktarValasztas(aRaktar, nullptr); };
    // Either flag of the callers means "no dialog when the store is given".
    mr.mrCsomagBetarolasiListahozAd = [](int aTipus, const QStringList& aKodok, QObject* aOwner, const QString& aHely,
                                         bool aCsendes, int aRaktar, bool aKomissiozo) {
        QList<int> kodok;
        for (const QString& k : aKodok) {
            bool jo = false;
            // " 12 " gives 12, while "12a" or an empty text raises before any package is passed
            // on.
            kodok << k.trimmed().toInt(&jo);
            if (!jo)
                throw Exception(L("Hibás függványhívás: mrCsomagBetarolasiListahozAd"));
        }
        return MRBetarolasItem::mrCsomagBetarolasiListahozAd(aTipus, kodok, aOwner, aRaktar, aCsendes || aKomissiozo,
                                                             aHely);
    };
    // The six lists' actions into the application-wide list.
    MagasRaktarAkciok::Kozzetetel();
}

}  // namespace MagasRaktarInit
