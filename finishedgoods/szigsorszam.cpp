/*
 * Assigns serial ranges to strict job bags and proposes the next start in a group. Both
 * Megerosites overloads do their work in Iras and differ only in the transaction they hand it: one
 * of its own or a savepoint in the caller's. Iras compares the wanted set-up with the record,
 * checks it under the group's row lock, writes job bag, log and history, commits, and only then
 * updates the record in memory. Kovetkezo takes no lock, so its value is a proposal that the
 * confirmation checks again.
 */
#include "finishedgoods/szigsorszam.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/taskafolyamat.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/utf8.h"

#include <algorithm>
#include <memory>

namespace {

TField* Mezo(TDataSet* d, const char* Nev) { return d->FieldByName(QString::fromLatin1(Nev)); }

}  // namespace

namespace SzigSorsz {

// Both bounds are inclusive, so 1-100 and 100-200 collide at 100. least and greatest put a stored
// range in order, because int8range raises an error when the lower bound is above the upper.
const char* const SzigoruUtkozesSql =
    "select exists (select 1 from taska where szigsorszcikk = $1 and szam <> $2 and szigsorsz and sorszamtol is not"
    " null and sorszamig is not null and int8range(least(sorszamtol, sorszamig), greatest(sorszamtol, sorszamig),"
    " '[]') && int8range($3, $4, '[]'))";

// Tests only the end points of the row's range: for 40-50 a row of 45-80 is highlighted, but a row
// of 1-100 that encloses it is not.
bool Kiemelt(qint64 Tol, qint64 Ig, qint64 SorTol, qint64 SorIg)
{
    return (Tol <= SorTol && SorTol <= Ig) || (Tol <= SorIg && SorIg <= Ig);
}

// Counts from the highest end, so gaps below it aren't offered. With a group start of 1000 and a
// highest end of 1499 the result is 1500; with no other job bags it is max(0 + 1, 1000) = 1000.
// The "union all select null" still yields a row when the group doesn't exist.
qint64 Kovetkezo(int Csoport, int Szam)
{
    TPgConnection* c = GlobalPgConnection;
    const QVariant kezdo = c->QueryValue(L("select sorszamtol from szigsorszcikk where kod = $1 union all"
                                           " select null limit 1"),
                                         {Csoport});
    const qint64 m = c->QueryValue(L("select coalesce(max(sorszamig), 0) from taska where szigsorszcikk = $1"
                                     " and szam <> $2"),
                                   {Csoport, Szam})
                         .toLongLong();
    return std::max(m + 1, kezdo.isNull() ? qint64(0) : kezdo.toLongLong());
}

bool HasznaltCsoport(int Csoport)
{
    return GlobalPgConnection->QueryValue(L("select exists (select 1 from taska where szigsorszcikk = $1)"), {Csoport})
        .toBool();
}

namespace {

// The confirmation in tr, which it commits when anything changed; a refusal
// leaves tr to roll back.
TEredmeny Iras(TPgTransaction& tr, TDataSet* Taska, const TBeallitas& B)
{
    // The locals start with the record's present values and are replaced only where B differs. The
    // later update can therefore write the flag and both bounds together without disturbing an
    // unchanged one.
    TEredmeny e;
    TPgConnection* c = GlobalPgConnection;
    const int szam = Mezo(Taska, "szam")->AsInteger();
    bool szigoru = Mezo(Taska, "szigsorsz")->AsBoolean();
    int csoport = Mezo(Taska, "szigsorszcikk")->IsNull() ? -1 : Mezo(Taska, "szigsorszcikk")->AsInteger();
    qint64 tol = Mezo(Taska, "sorszamtol")->AsLargeInt(), ig = Mezo(Taska, "sorszamig")->AsLargeInt();
    QVariant hossz, jel;
    bool csoportValtozott = false;

    if (szigoru != B.Szigoru) {
        szigoru = B.Szigoru;
        e.Valtozasok << (szigoru ? L("Szigorú sorszámozás bekapcsolva") : L("Szigorú sorszámozás kikapcsolva"));
    }
    // Switching strict numbering off skips the group checks and ignores the group and range in B,
    // so the job bag keeps its stored ones.
    if (B.Szigoru) {
        // The group row is locked until the commit: a second confirmation
        // in the group waits here and then sees this one's range.
        std::unique_ptr<TTervixQuery> g(CreateTervixQuery(
            nullptr, L("select nev, sorszamjel, sorszamtol, sorszamig, sorszamhossz from szigsorszcikk"
                       " where kod = :kod for update")));
        g->ParamByName(L("kod"))->SetAsInteger(B.Csoport);
        g->Open();
        if (g->Eof()) {
            e.Hiba = L("Inaktív sorszám!");
            return e;
        }
        const qint64 gTol = g->FBN(L("sorszamtol"))->AsLargeInt();
        const qint64 gIg = g->FBN(L("sorszamig"))->AsLargeInt();
        // A start above the end is refused as a start outside the group.
        if (B.Tol < gTol || B.Tol > B.Ig) {
            e.Hiba = L("A kezdő sorszám kisebb, mint a törzsben megadott!");
            return e;
        }
        if (B.Ig > gIg) {
            e.Hiba = L("A végső sorszám nagyobb, mint a törzsben megadott!");
            return e;
        }
        // Reached only with B.Tol <= B.Ig, which the query needs for its int8range($3, $4).
        if (c->QueryValue(L(SzigoruUtkozesSql),
                          {B.Csoport, szam, B.Tol, B.Ig})
                .toBool()) {
            e.Hiba = L("A sorszám ütközik egy másik táskával!");
            return e;
        }
        if (tol != B.Tol) {
            tol = B.Tol;
            e.Valtozasok << L("Új kezdő sorszám: ") + QString::number(tol);
        }
        if (ig != B.Ig) {
            ig = B.Ig;
            e.Valtozasok << L("Új végső sorszám: ") + QString::number(ig);
        }
        if (csoport != B.Csoport) {
            csoport = B.Csoport;
            hossz = g->FBN(L("sorszamhossz"))->AsVariant();
            jel = g->FBN(L("sorszamjel"))->AsVariant();
            csoportValtozott = true;
            e.Valtozasok << L("Sorszám csoport: ") + g->FBN(L("nev"))->AsString();
        }
    }
    // Nothing to change counts as success: Ok() is true, Valtozasok is empty, and no log or
    // history row is written.
    if (e.Valtozasok.isEmpty())
        return e;
    const QString taska = Mezo(Taska, "taskaszam")->AsString() + L(" ") + Mezo(Taska, "cim")->AsString();
    c->ExecSQL(L("update taska set szigsorsz = $2, sorszamtol = $3, sorszamig = $4 where szam = $1"),
               {szam, szigoru, tol, ig});
    if (csoportValtozott)
        c->ExecSQL(L("update taska set szigsorszcikk = $2, sorszamhossz = $3, sorszamjel = $4 where szam = $1"),
                   {szam, csoport, hossz, jel});
    TaskaFolyamat::AddNaplo(szam, L("Szigorú sorszám változás"), e.Valtozasok.join(L("\r")).trimmed());
    c->ExecSQL(L("insert into szigsorszlog (kod, taska, sorszamtol, sorszamig, aktiv, userkod)"
                 " values ($1, $2, $3, $4, $5, $6)"),
               {csoport, taska, tol, ig, szigoru, TervixCommonTools::CurUserData.nev});
    tr.Commit();

    // The record is touched only after the commit, so a failing statement leaves it as it was. It
    // is left in edit state for the caller to post. In the nested case a later rollback by the
    // caller doesn't reset these field values.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Mezo(Taska, "szigsorsz")->SetAsBoolean(szigoru);
    Mezo(Taska, "sorszamtol")->SetAsLargeInt(tol);
    Mezo(Taska, "sorszamig")->SetAsLargeInt(ig);
    if (csoportValtozott) {
        Mezo(Taska, "szigsorszcikk")->SetAsInteger(csoport);
        // This column may be absent from the caller's record, hence FindField with a test, while
        // the others are required.
        if (TField* f = Taska->FindField(L("sorszamhossz")))
            f->SetAsVariant(hossz);
        Mezo(Taska, "sorszamjel")->SetAsVariant(jel);
    }
    return e;
}

}  // namespace

TEredmeny Megerosites(TDataSet* Taska, const TBeallitas& B)
{
    TPgTransaction tr(GlobalPgConnection);
    return Iras(tr, Taska, B);
}

TEredmeny Megerosites(TPgTransaction& aTr, TDataSet* Taska, const TBeallitas& B)
{
    TPgTransaction tr(aTr, TPgNesting::Savepoint);
    return Iras(tr, Taska, B);
}

}  // namespace SzigSorsz
