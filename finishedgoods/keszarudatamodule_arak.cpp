// Finished-goods prices by price type, and the unit purchase cost of a job
// bag's actual costs.

#include "finishedgoods/keszarudatamodule.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixszotarcds.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgtransaction.h"

#include <memory>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using TervixNaplo::NaplozDebug;

namespace keszarudatamodule {

// Probes for the optional table karuarlista and answers false rather than throwing when the probe
// itself fails. to_regclass yields null for a missing relation instead of raising an error, so a
// missing table is an ordinary false and the catch is left for real database failures.
bool KaruArlista_Letezik()
{
    try {
        // Asked from inside other work too: there the read is nested, so its
        // failure spoils nothing.
        std::unique_ptr<TPgSavepoint> sp;
        // PostgreSQL refuses further statements in a transaction after one fails, until a
        // rollback. The savepoint confines that to this read, and it is created only when a
        // transaction is already open.
        if (Kapcsolat()->InTransaction())
            sp = std::make_unique<TPgSavepoint>(Kapcsolat());
        const bool r = Ertek(L("SELECT to_regclass('karuarlista') is not null")).toBool();
        if (sp)
            sp->Commit();
        return r;
    } catch (const Exception& E) {
        NaplozDebug(E.Message());
        return false;
    }
}

namespace {

// Type 1 is the list price kept on the article row itself; other types are looked up in
// karuarlista by article and type.
QVariant TipusAr(int aCikk, int aTipus)
{
    if (aTipus == 1)
        return Ertek(L("select listaar from karucikk where kod=:kod"), {{"kod", aCikk}});
    return Ertek(L("select ar from karuarlista where (cikk=:cikk)and(tipus=:tipus)"), {{"cikk", aCikk}, {"tipus", aTipus}});
}

}  // namespace

// A partner without a price type, or a code that matches no partner, falls back to type 1. A
// missing price comes out as 0, so the caller cannot tell it from a real price of zero.
double KaruCikkPartnerAr(int aCikk, int aPartner)
{
    const QVariant t = Ertek(L("select coalesce(partner.karuarlista, 1) karuarlista from partner where code=:code"),
                             {{"code", aPartner}});
    return TipusAr(aCikk, t.isValid() ? t.toInt() : 1).toDouble();
}

// Builds an in-memory list with one row per entry of the karuartipus dictionary. The new dataset
// replaces whatever vLista pointed to and is handed to aOwner. Without a dictionary the list is
// empty and the result is still true.
bool KaruCikkArlista(int aCikk, TClientDataSet*& vLista, QObject* aOwner)
{
    vLista = new TTervixClientDataSet(aOwner);
    vLista->FieldDefs().Add(QStringLiteral("tipus"), ftInteger, 0, false);
    vLista->FieldDefs().Add(QStringLiteral("cikk"), ftInteger, 0, false);
    vLista->FieldDefs().Add(QStringLiteral("tipusnev"), ftString, 100, false);
    vLista->FieldDefs().Add(QStringLiteral("ar"), ftFloat, 0, false);
    vLista->CreateDataSet();
    std::unique_ptr<TTervixClientDataSet> tipusok(
        dmKonstansok::GlobalTervixSzotar() ? dmKonstansok::GlobalTervixSzotar()->GetSzotar(QStringLiteral("karuartipus"), nullptr) : nullptr);
    if (tipusok)
        for (tipusok->First(); !tipusok->Eof(); tipusok->Next()) {
            const int tipus = tipusok->FieldByName(QStringLiteral("kod"))->AsInteger();
            vLista->Append();
            vLista->FieldByName(QStringLiteral("tipus"))->SetAsInteger(tipus);
            vLista->FieldByName(QStringLiteral("cikk"))->SetAsInteger(aCikk);
            vLista->FieldByName(QStringLiteral("tipusnev"))->SetAsString(tipusok->FieldByName(QStringLiteral("nev"))->AsString());
            const QVariant ar = TipusAr(aCikk, tipus);
            // A type with no price keeps its row with ar unset, which sets it apart from a price
            // of 0.
            if (ar.isValid())
                vLista->FieldByName(QStringLiteral("ar"))->SetAsFloat(ar.toDouble());
            vLista->Post();
        }
    vLista->First();
    return true;
}

// Adds the three actual cost columns of the job bag's munka row with the lowest kod and divides by
// the quantity: 100 + 50 + 30 over 60 pieces gives 3. On false, vHiba holds the message and
// vEgysegKtg is 0.
bool Beszerzesi_Koltseg_Megallapitasa(double aMennyiseg, const QString& aTaskaszam, double& vEgysegKtg,
                                      QString& vHiba)
{
    vHiba.clear();
    vEgysegKtg = 0;
    // Must come before the division below.
    if (aMennyiseg == 0) {
        vHiba = L("Nincs megadva a mennyiség!");
        return false;
    }
    const QVariant szam = Ertek(L("select szam from taska where taskaszam=:taskaszam"), {{"taskaszam", aTaskaszam}});
    if (!szam.isValid()) {
        vHiba = L("Hibás táskaszám!");
        return false;
    }
    auto q = Nyit(L("select tenymuvelet, tenyanyag, tenyalvall from munka where taska = :taska order by kod"),
                  {{"taska", szam.toInt()}});
    // A bag without munka rows is no error: the cost stays 0 and the result is true.
    if (!q->Eof())
        vEgysegKtg = (q->Fields()[0]->AsFloat() + q->Fields()[1]->AsFloat() + q->Fields()[2]->AsFloat()) / aMennyiseg;
    return true;
}

}  // namespace keszarudatamodule
