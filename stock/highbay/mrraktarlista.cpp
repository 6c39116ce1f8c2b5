/*
 * Switches stores between active and deleted, and creates, checks and marks off the locations of
 * manual stores, using SQL run through the magasraktarbelso helpers. The functions share no state
 * of their own; they read the current facts from the database. Broken rules about names and
 * remaining locations are raised before anything is written.
 */
#include "stock/highbay/mrraktarlista.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/highbay/magasraktar_p.h"

#include "platform/core/utf8.h"

namespace mrRaktarLista {

namespace {

using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;
using magasraktarbelso::Vegrehajt;

using magasraktarbelso::AktUser;

}  // namespace

// The direction comes from the store's row and not from the caller: an empty x_del_date means
// delete, otherwise restore. An unknown code counts as not active and gives false.
bool RaktarTorleseVisszaallitasa(int aRaktar)
{
    const bool aktiv =
        EgeszErtek(L("select count(1) from mrraktar where kod=:kod and x_del_date is null"), {{"kod", aRaktar}}) > 0;
    return magasraktarbelso::Tranzakcioban(
        Format(L("TfrmMagasRaktar_Lista.btnTorolClick(%s)"), {aktiv ? L("Törlés") : L("Visszaállítás")}),
        [&] {
            if (aktiv)
                Vegrehajt(L("update mrraktar set x_del_user=:user, x_del_date=now() where kod=:kod"),
                          {{"user", AktUser()}, {"kod", aRaktar}});
            else
                Vegrehajt(L("update mrraktar set x_del_user=null, x_del_date=null where kod=:kod"), {{"kod", aRaktar}});
            // The blocks get the opposite of the store's former state: false when it was active,
            // true when it was deleted. A restore makes every block of the store active, whatever
            // it was before the deletion.
            Vegrehajt(L("update mrblokk set aktiv=:aktiv where mrraktar=:kod"), {{"aktiv", !aktiv}, {"kod", aRaktar}});
            Vegrehajt(
                L("update mrrakhely set aktiv=:aktiv where mrblokk in (select kod from mrblokk where mrraktar=:kod)"),
                {{"aktiv", !aktiv}, {"kod", aRaktar}});
            return aktiv;
        },
        L("Rollback: "));
}

// The type is tested inside the statement, so a call for another kind of store inserts nothing.
// Two sessions can both pass the "not exists" test; the conflict clause then makes the later
// insert do nothing. PostgreSQL accepts that clause only with a unique index that fits its columns
// and condition.
void KeziRaktarRakhelye(int aRaktar)
{
    Vegrehajt(L("insert into mrrakhely (nev, cikktipus, magassag, szelesseg, mrblokk, mrraktar, x_ins_user)"
                " select '01', 0, 0, 0, 0, r.kod, :user from mrraktar r where r.kod=:raktar and r.raktartipus=1"
                " and not exists (select 1 from mrrakhely h where h.nev='01' and h.mrraktar=r.kod)"
                " on conflict (mrraktar, upper(nev)) where not torolt and x_del_date is null do nothing"),
              {{"user", AktUser()}, {"raktar", aRaktar}});
}

// Case is ignored, so "a1" collides with "A1". The row's own code is excluded, which lets a
// location be saved again under its unchanged name.
void KeziRakhelyMentheto(int aRaktar, int aKod, const QString& aNev)
{
    if (aNev.trimmed().isEmpty())
        throw Exception(L("Rakhely neve kitöltendő!"));
    if (EgeszErtek(L("select count(1) from mrrakhely where (mrraktar=:raktar) and (upper(nev)=upper(:nev))"
                     " and (kod<>:kod)"),
                   {{"raktar", aRaktar}, {"nev", aNev}, {"kod", aKod}})
        > 0)
        throw Exception(L("Ilyen nevű rakhely már szerpel ebben a raktárban!"));
}

bool KeziRakhelyTorlese(int aRakhely, const std::function<bool()>& aMegerosites)
{
    // Stored goods are looked for in two ways: mrrakhelycikk points to the location by code, while
    // cikk_csomag names it by store and location name.
    auto q = Nyit(
        L("select h.mrraktar, (select count(1) from mrrakhely x where x.mrraktar=h.mrraktar and not x.torolt) as sorok,"
          " (select count(1) from mrrakhelycikk rc where rc.mrrakhely=h.kod) as regisztralt,"
          " (select count(1) from cikk_csomag cs where cs.mrraktar_kod=h.mrraktar and cs.helykod=h.nev)"
          " as alapanyag from mrrakhely h where h.kod=:kod"),
        {{"kod", aRakhely}});
    if (q->Eof())
        return false;
    // Rows marked deleted leave the store no usable location: only live
    // ones count.
    if (q->FieldByName(L("sorok"))->AsInteger() <= 1)
        throw Exception(L("Legalább 1 rakhelynek maradnia kell!"));
    if (q->FieldByName(L("regisztralt"))->AsInteger() > 0 || q->FieldByName(L("alapanyag"))->AsInteger() > 0)
        throw Exception(L("Ez a rakhely nem törölhető, mert a nyilvántartás szerint tartozik hozzá csomag!"));
    // An empty function means that no question is asked and the deletion goes ahead.
    if (aMegerosites && !aMegerosites())
        return false;
    // The row is kept and only marked, with the user and time of the deletion.
    Vegrehajt(L("update mrrakhely set aktiv=false, torolt=true, x_del_user=:user, x_del_date=current_timestamp"
                " where kod=:kod"),
              {{"user", AktUser()}, {"kod", aRakhely}});
    return true;
}

}  // namespace mrRaktarLista
