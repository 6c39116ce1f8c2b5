/*
 * Handles the choice of reels for a dispatch instruction. TTekercsValasztas loads the reels and
 * boxes on offer once, then keeps the choice and the quantity still missing in memory, fed by
 * typed or imported codes. Nothing reaches the database until DiszpoTekercsekMentes compares the
 * final choice with the stored assignments from Hozzarendelesek and writes the difference. The
 * writing functions join the caller's transaction, so assignments, reel states and log rows belong
 * to one unit.
 */
#include "dispatch/instructions/diszpotekercsek.h"

#include "dispatch/notes/szallitdata.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

namespace DiszpoTekercsek {

namespace {

// The job bags whose reels are on offer for Taska.
const char* TaskakSQL =
    "(select t2.szam from taska t1 join taska t2 on t2.szam = t1.szam or (t2.partner = t1.partner and"
    " coalesce(t1.cikkszam, '') <> '' and t2.cikkszam = t1.cikkszam) where t1.szam = :taska)";

// Runs a query with a single integer parameter. The columns are read by name, so a select may list
// them in any order but must contain all three.
std::vector<TTekercs> Olvas(const QString& Sql, const char* Param, int Ertek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QString::fromLatin1(Param))->SetAsInteger(Ertek);
    q->Open();
    std::vector<TTekercs> r;
    for (; !q->Eof(); q->Next())
        r.push_back({q->FieldByName(QStringLiteral("tek_kod"))->AsInteger(),
                     q->FieldByName(QStringLiteral("tek_dobozkod"))->AsInteger(),
                     q->FieldByName(QStringLiteral("tek_pld"))->AsInteger()});
    return r;
}

// Accepts whole numbers only: " 12 " gives 12, while "12a" and an empty text return false and
// leave v at 0.
bool Egesz(const QString& s, int& v)
{
    bool ok = false;
    v = s.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Writes the new state and its log row within the caller's transaction. It does not commit, so the
// caller decides whether both are kept.
void TekercsAllapotAllitas(TPgTransaction& Tr, int Tekercs, int Allapot)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    tr.Connection()->ExecSQL(QStringLiteral("update tekercsek set tek_allapot = $1 where tek_kod = $2"), {Allapot, Tekercs});
    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::TekercsAllapot, Tekercs, Allapot);
}

// FHianyzo starts at the wanted quantity and is reduced by the reels already chosen. For 1000
// wanted with reels of 400 and 300 it ends at 300; it drops below zero when more is chosen than
// wanted.
TTekercsValasztas::TTekercsValasztas(int Taska, int Kert, std::vector<TTekercs> Valasztott)
    : FTaska(Taska), FKert(Kert), FHianyzo(Kert), FValasztott(std::move(Valasztott))
{
    // On offer are active reels in state 10 of this job bag, and of others with the same partner
    // and the same article number. An empty article number matches no other job bag, so unrelated
    // ones are not mixed in.
    FElerheto = Olvas(QStringLiteral("select tek_kod, tek_dobozkod, tek_pld from tekercsek where tek_allapot = 10 and"
                                     " tek_x_aktiv and tek_taska in %1 order by tek_kod")
                          .arg(QLatin1String(TaskakSQL)),  // sql-from-code: the fixed job-bag list
                      "taska", Taska);
    // A box is on offer as soon as one active reel in state 10 is in it; the others in the box may
    // be in a different state.
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(
        nullptr, QStringLiteral("select tdob_kod from tasdobozok where tdob_x_aktiv and tdob_taska in %1 and exists"
                                " (select 1 from tekercsek where tek_dobozkod = tdob_kod and tek_allapot = 10 and"
                                " tek_x_aktiv) order by tdob_kod")
                     .arg(QLatin1String(TaskakSQL))));  // sql-from-code: the fixed job-bag list
    d->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    d->Open();
    for (; !d->Eof(); d->Next())
        FDobozok << d->Fields()[0]->AsInteger();
    for (const TTekercs& t : FValasztott)
        FHianyzo -= t.Pld;
}

// Every way of adding a reel ends here. A chosen reel is not removed from FElerheto, so the check
// against FValasztott is what keeps it from being added and counted twice.
void TTekercsValasztas::Addtekercs(int Tekercs)
{
    const auto e = std::find_if(FElerheto.begin(), FElerheto.end(), [&](const TTekercs& t) { return t.Kod == Tekercs; });
    const bool valasztott =
        std::any_of(FValasztott.begin(), FValasztott.end(), [&](const TTekercs& t) { return t.Kod == Tekercs; });
    // A reel already assigned to this instruction is on the list without being on offer.
    if (valasztott)
        return;
    if (e == FElerheto.end()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen tekercs azonosító!"));
        return;
    }
    FValasztott.push_back(*e);
    FHianyzo -= e->Pld;
}

void TTekercsValasztas::AddDoboz(int Doboz)
{
    // Only boxes loaded by the constructor are accepted, even if the number exists in the table.
    if (!FDobozok.contains(Doboz)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen doboz azonosító!"));
        return;
    }
    // The state is not filtered here, so each reel of the box goes through Addtekercs: one already
    // chosen is passed over silently, and one not on offer brings up the error message.
    for (const TTekercs& t : Olvas(QStringLiteral("select tek_kod, tek_dobozkod, tek_pld from tekercsek where"
                                                  " tek_dobozkod = :doboz and tek_x_aktiv order by tek_szam"),
                                   "doboz", Doboz))
        Addtekercs(t.Kod);
}

// A leading asterisk marks a box: "*123" adds the contents of box 123, "123" adds reel 123. Blank
// input is ignored without a message.
void TTekercsValasztas::Kereses(const QString& Kod)
{
    const QString k = Kod.trimmed().toUpper();
    if (k.isEmpty())
        return;
    int v = 0;
    if (k.startsWith(QLatin1Char('*'))) {
        if (!Egesz(k.mid(1), v))
            frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen dobozszám!"));
        else
            AddDoboz(v);
        return;
    }
    if (!Egesz(k, v))
        frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen tekercs azonosító!"));
    else
        Addtekercs(v);
}

void TTekercsValasztas::Import(const QStringList& Sorok)
{
    for (const QString& s : Sorok) {
        // The code is the part before the first comma: "4711,500" looks up reel 4711, and
        // "*12,500" box 12. A line without a comma becomes an empty text, which Kereses skips.
        const int vesszo = s.indexOf(QLatin1Char(','));
        Kereses(vesszo < 0 ? QString() : s.left(vesszo));
    }
}

// Affects the choice in memory only; a stored assignment ends when the choice is saved. An unknown
// reel is ignored.
void TTekercsValasztas::Torles(int Tekercs)
{
    const auto i = std::find_if(FValasztott.begin(), FValasztott.end(), [&](const TTekercs& t) { return t.Kod == Tekercs; });
    if (i == FValasztott.end())
        return;
    // The quantity has to be given back before the erase, which invalidates the iterator.
    FHianyzo += i->Pld;
    FValasztott.erase(i);
}

// Returns only assignments with dtek_allapot 0; those ended by a save carry HozzarendelesVege and
// are left out.
std::vector<TTekercs> Hozzarendelesek(int Diszpo)
{
    return Olvas(QStringLiteral("select tek_kod, tek_pld, tek_dobozkod from diszpotekercs inner join tekercsek on"
                                " tek_kod = dtek_tekercskod where dtek_diszpokod = :kod and dtek_allapot = 0 order by"
                                " tek_kod"),
                 "kod", Diszpo);
}

// Valasztott is the complete wanted set, not a list of additions. With 1, 2, 3 stored and 2, 3, 4
// chosen, reel 4 is put on, reel 1 is taken off, and 2 and 3 are not touched. An empty set
// therefore takes every reel off.
void DiszpoTekercsekMentes(TPgTransaction& Tr, int Diszpo, const std::vector<TTekercs>& Valasztott)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    const std::vector<TTekercs> regi = Hozzarendelesek(Diszpo);
    auto benne = [](const std::vector<TTekercs>& v, int k) {
        return std::any_of(v.begin(), v.end(), [k](const TTekercs& t) { return t.Kod == k; });
    };
    // The reels put on, then the reels taken off, each kind by one statement
    // a table; their states and log rows by one statement for both, in
    // that order.
    std::vector<int> fel, le, allapotok;
    for (const TTekercs& t : Valasztott)
        if (!benne(regi, t.Kod))
            fel.push_back(t.Kod);
    for (const TTekercs& t : regi)
        if (!benne(Valasztott, t.Kod))
            le.push_back(t.Kod);
    // An unchanged choice writes nothing, not even a log row.
    if (fel.empty() && le.empty())
        return;
    if (!fel.empty())
        c->ExecSQL(QStringLiteral("insert into diszpotekercs (dtek_diszpokod, dtek_tekercskod) select $1, u.k from"
                                  " unnest($2::integer[]) with ordinality u(k, i) order by u.i"),
                   {Diszpo, PgIntArray(fel)});
    // An assignment is ended, not deleted, so its row remains. The condition on dtek_allapot keeps
    // rows that ended earlier as they are.
    if (!le.empty())
        c->ExecSQL(QStringLiteral("update diszpotekercs set dtek_allapot = $3 where dtek_diszpokod = $1 and"
                                  " dtek_tekercskod = any($2::integer[]) and dtek_allapot = 0"),
                   {Diszpo, PgIntArray(le), HozzarendelesVege});
    // The two arrays run in parallel and must have the same length and order, because unnest pairs
    // them by position. With reel 4 put on and reel 1 taken off, mind is 4, 1 and allapotok is
    // TekercsDiszpon, TekercsKeszleten.
    std::vector<int> mind = fel;
    mind.insert(mind.end(), le.begin(), le.end());
    allapotok.assign(fel.size(), TekercsDiszpon);
    allapotok.insert(allapotok.end(), le.size(), TekercsKeszleten);
    c->ExecSQL(QStringLiteral("update tekercsek t set tek_allapot = u.a from unnest($1::integer[], $2::integer[])"
                              " u(k, a) where t.tek_kod = u.k"),
               {PgIntArray(mind), PgIntArray(allapotok)});
    // One log row per changed reel; the ordinality column keeps them in array order, additions
    // before removals.
    c->ExecSQL(QStringLiteral("insert into autolog (userkod, tipus, kod, allapot) select $1, $2, u.k, u.a from"
                              " unnest($3::integer[], $4::integer[]) with ordinality u(k, a, i) order by u.i"),
               {TervixCommonTools::AktUserKod, SzallitAutolog::TekercsAllapot, PgIntArray(mind), PgIntArray(allapotok)});
}

}  // namespace DiszpoTekercsek
