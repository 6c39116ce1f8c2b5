/*
 * Writes a customer order with at most one line inside the caller's transaction: the head first,
 * then the partner's data and the order number, then the line, and last the dispatch row. The key
 * returned by the head's insert ties these steps together. The second overload opens a transaction
 * itself and passes it to the first. An unknown item raises, while an unknown partner just leaves
 * the head without partner data and number.
 */
#include "finishedgoods/karurendeles_uj.h"

#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgtransaction.h"

#include <memory>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;

namespace karurendeles_itemform {

// The upper serial number (aSorszamIg) comes before the lower one (aSorszamTol), and both are
// qint64, so the compiler accepts them swapped.
bool KaruRendeles_Uj(TPgTransaction& aTr, int& vKod, int aPartner, int aCikk, qint64 aSorszamIg, qint64 aSorszamTol,
                     const QString& aSorszamElotag, const QString& aPartnerPO, const QDate& aDatum, double aMennyiseg)
{
    TervixNaplo::NaplozFmt(L("KaruRendeles_Uj (PO: %s)"), {aPartnerPO});
    vKod = 0;
    // Joined to the caller's transaction, so the Commit at the end does not make the order final;
    // a later failure in the caller still takes it back.
    TPgTransaction tr(aTr, TPgNesting::Join);
    std::unique_ptr<TTervixQuery> cikk;
    // An aCikk of 0 or less is no error: the lookup is skipped and so is the line below, which
    // leaves an order with a head alone.
    if (aCikk > 0) {
        cikk = Nyit(L("select cikkszam, nev, listaar from karucikk where kod = :kod"), {{"kod", aCikk}});
        if (cikk->Eof())
            throw Exception(L("A keresett cikk nem található!"));
    }
    const bool partner =
        aPartner > 0 && Ertek(L("select code from partner where code = :p"), {{"p", aPartner}}).isValid();
    vKod = Ertek(L("insert into karurendelfej (kelt, kulsomegrszam) values (:kelt, :po) returning kod"),
                 {{"kelt", aDatum}, {"po", aPartnerPO}})
               .toInt();
    // The left join keeps the partner's row when no contact is found, so the address is still
    // written; n.tel is then NULL and coalesce falls back to p.tel.
    if (partner) {
        // The partner's address, its default contact (else none) and the
        // contact's phone, else the partner's.
        Vegrehajt(L("update karurendelfej f set partner = p.code, cegkod = case when :tobbceg then p.cegkod else"
                    " f.cegkod end, ceg = p.company, isz = p.isz, varos = p.varos, utca = p.utca, kontakt = n.nev,"
                    " tel = coalesce(nullif(n.tel, ''), p.tel) from partner p left join lateral (select nev, tel from"
                    " nev where nev.partner = p.code and not nev.torolt order by nev.alapertelmezett desc, nev.kod"
                    " limit 1) n on true where p.code = :partner and f.kod = :kod"),
                  {{"tobbceg", TervixCommonTools::Nyomda.TobbCeg}, {"partner", aPartner}, {"kod", vKod}});
        keszarudatamodule::KaruRendel_MegrendelesSzamMentes(tr, vKod, aPartner);
    }
    if (cikk && vKod > 0) {
        const bool ar = TNyomdaProfil::Aktualis().KaruTetelEgyediAr();
        // The serial range counts only when both ends are above zero. With 0 and 500 the prefix
        // and both ends are stored as NULL.
        const bool sorszam = aSorszamTol > 0 && aSorszamIg > 0;
        Vegrehajt(L("insert into karurendeltet (rendelfej, statusz, cikk, cikknev, cikkszam, mennyiseg, egyedi_cikk_ar,"
                    " sorszamelotag, sorszamtol, sorszamig) values (:rendelfej, 5, :cikk, :nev, :cikkszam, :mennyiseg,"
                    " :ar, :elotag, :tol, :ig)"),
                  {{"rendelfej", vKod},
                   {"cikk", aCikk},
                   {"nev", cikk->FieldByName(QStringLiteral("nev"))->AsVariant()},
                   {"cikkszam", cikk->FieldByName(QStringLiteral("cikkszam"))->AsVariant()},
                   {"mennyiseg", aMennyiseg},
                   {"ar", ar ? cikk->FieldByName(QStringLiteral("listaar"))->AsVariant() : QVariant()},
                   {"elotag", sorszam ? QVariant(aSorszamElotag) : QVariant()},
                   {"tol", sorszam ? QVariant(aSorszamTol) : QVariant()},
                   {"ig", sorszam ? QVariant(aSorszamIg) : QVariant()}});
    }
    if (vKod > 0)
        keszarudatamodule::DiszpoSync(tr, vKod, KaruRendeles_DiszpoAuto(vKod));
    tr.Commit();
    return vKod > 0;
}

bool KaruRendeles_Uj(int& vKod, int aPartner, int aCikk, qint64 aSorszamIg, qint64 aSorszamTol,
                     const QString& aSorszamElotag, const QString& aPartnerPO, const QDate& aDatum, double aMennyiseg)
{
    TPgTransaction tr(Kapcsolat());
    const bool r =
        KaruRendeles_Uj(tr, vKod, aPartner, aCikk, aSorszamIg, aSorszamTol, aSorszamElotag, aPartnerPO, aDatum, aMennyiseg);
    tr.Commit();
    return r;
}

}  // namespace karurendeles_itemform
