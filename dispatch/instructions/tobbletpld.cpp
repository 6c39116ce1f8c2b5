/*
 * Turns a job bag's surplus policy into a number of copies and saves the surplus with its optional
 * dispatch instruction, follow-up state and message. TobbletPeldanyszam holds the policy rule for
 * both paths: Kiszallitando uses it to tell the dialog what could be dispatched, and TobbletMentes
 * applies it again to the row it reads itself. TobbletMentes works within the caller's transaction
 * and leaves the commit to the caller. TobbletEllenorzes opens the dialog only while the job bag
 * has no surplus row.
 */
#include "dispatch/instructions/tobbletpld.h"

#include "dispatch/notes/szallitdata.h"
#include "dispatch/instructions/tobbletpldform.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace TobbletPld {

namespace {

}  // namespace

// Policy 0 ignores the maximum, policy 2 caps the surplus at it, and all other codes dispatch
// nothing. With policy 2 and a maximum of 500, a surplus of 800 gives 500 and one of 300 gives
// 300. Fractions are cut, never rounded up to a copy that is not there.
int TobbletPeldanyszam(int Atvesztipus, double Tobbletdb, double Tobblet)
{
    switch (Atvesztipus) {
    case 0:
        return static_cast<int>(std::trunc(Tobblet));
    case 2:
        return static_cast<int>(std::trunc(std::min(Tobbletdb, Tobblet)));
    default:
        return 0;
    }
}

// Codes 3 and 5 have a text of their own although they yield 0 copies just like 1; an unknown code
// gives an empty string.
QString EgyeztetesSzoveg(int Atvesztipus, double Tobbletdb)
{
    switch (Atvesztipus) {
    case 0: return L("A megrendelő bármennyi többletet átvesz");
    case 1: return L("A megrendelő nem vesz át többletet");
    case 2: return L("A megrendelő max. ") + TervixUtils::EzresTagoltEgesz(Tobbletdb) + L(" példányt átvesz");
    case 3: return L("Mennyiségtől függ, rákérdezni");
    case 5: return L("Nincs még egyeztetve a megrendelővel");
    default: return QString();
    }
}

int Kiszallitando(int Taska, double Mennyiseg)
{
    // A null policy is read as 0, so a job bag without one counts as taking any surplus. An
    // unknown job bag gives 0 copies.
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(tobbletatvesztipus, 0) as tipus, coalesce(tobbletdb, 0) as db from"
                                " taska where szam = :szam")));
    t->ParamByName(QStringLiteral("szam"))->SetAsInteger(Taska);
    t->Open();
    if (t->Eof())
        return 0;
    return TobbletPeldanyszam(t->FieldByName(QStringLiteral("tipus"))->AsInteger(),
                              t->FieldByName(QStringLiteral("db"))->AsFloat(), Mennyiseg);
}

TTobbletEredmeny TobbletMentes(TPgTransaction& Tr, const TTobblet& T)
{
    // Joins the caller's transaction, so the statements run through this connection stand or fall
    // with it.
    TPgTransaction tr(Tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, QStringLiteral("select t.szam, t.cim, t.szallitas, t.szallit, coalesce(t.tobbletatvesztipus, 0) as"
                                " tipus, coalesce(t.tobbletdb, 0) as tobbletdb, t.tobbletmegrendelocim, t.tobbletceg,"
                                " t.tobbletisz, t.tobbletvaros, t.tobbletutca, p.company, p.zip, p.city, p.street from"
                                " taska t left join partner p on p.code = t.partner where t.szam = :szam")));
    t->ParamByName(QStringLiteral("szam"))->SetAsInteger(T.Taska);
    t->Open();
    if (t->Eof())
        throw Exception(L("A táska nem található!"));
    auto s = [&t](const char* m) { return t->FieldByName(QString::fromLatin1(m)); };
    TTobbletEredmeny r;
    double mennyiseg = T.Mennyiseg;
    // The quantity passed in is dropped and the row is saved as handled with 0, which also keeps
    // TobbletEllenorzes from asking again.
    if (T.NemLettTobblet) {
        mennyiseg = 0;
        r.Ok = true;
    } else {
        // Refused before anything is written; the dialog makes the same check earlier with a
        // message of its own.
        if (mennyiseg == 0)
            throw Exception(L("Nem adott meg mennyiséget!"));
        const int tipus = s("tipus")->AsInteger();
        // Under policy 1 the surplus is handled at once, as nothing can be dispatched. Otherwise
        // it stays open until an instruction is made: with policy 2, a maximum of 500 and a
        // surplus of 800, Diszpora gives an instruction for 500 and Ok, while without it Ok stays
        // false. The surplus row stores 800 either way.
        r.Ok = tipus == 1;
        r.Kiszallitando = TobbletPeldanyszam(tipus, s("tobbletdb")->AsFloat(), mennyiseg);
        if (r.Kiszallitando > 0 && T.Diszpora) {
            const bool megrendelo = s("tobbletmegrendelocim")->AsBoolean();
            // Takes the whole address from one source, either the partner's row or the surplus
            // address kept on the job bag.
            auto cim = [&](const char* sajat, const char* partner) { return s(megrendelo ? partner : sajat)->AsString(); };
            // A job bag without a delivery date gives an instruction without a deadline.
            r.Diszpo = c->QueryValue(
                             QStringLiteral("insert into szallit (taskaszam, tipus, pld, memo, belso, datum, sajat,"
                                            " szallithato, ceg, isz, varos, utca, x_ins_user) values ($1, 1, $2, $3, $3,"
                                            " (select szallitas + interval '8 hours' from taska where szam = $1), $4,"
                                            " true, $5, $6, $7, $8, $9) returning kod"),
                             {T.Taska, r.Kiszallitando, L("Többletpéldány"), s("szallit")->AsBoolean(),
                              cim("tobbletceg", "company"), cim("tobbletisz", "zip"), cim("tobbletvaros", "city"),
                              cim("tobbletutca", "street"), TervixCommonTools::AktUserKod})
                         .toInt();
            // Needs the code returned by the insert, so it can only follow it.
            TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::Diszpo, r.Diszpo, SzallitAutolog::DiszpoUj);
            r.Ok = true;
        }
    }
    // There is one row per job bag: saving again overwrites the quantity, the state and the note
    // but keeps the user code of the first save. An empty note is stored as null.
    c->ExecSQL(QStringLiteral("insert into taskatobblet as t (taska, mennyiseg, ok, megjegyzes, userkod) values ($1, $2,"
                              " $3, $4, $5) on conflict (taska) do update set mennyiseg = excluded.mennyiseg, ok ="
                              " excluded.ok, megjegyzes = excluded.megjegyzes"),
               {T.Taska, mennyiseg, r.Ok, T.Megjegyzes.isEmpty() ? QVariant() : QVariant(T.Megjegyzes),
                TervixCommonTools::AktUserKod});
    // Only a surplus still open resets the job bag's type 6 entries; a handled one leaves them as
    // they are.
    if (!r.Ok)
        c->ExecSQL(QStringLiteral("update taskatodo set allapot = 0 where taska = $1 and tipus = 6"), {T.Taska});
    if (T.NemLettTobblet)
        return r;
    TervixCommonTools::TAutoUzenetRekord u;
    GuiDatamodule::AutoUzenetRekordTaskakodbol(u, T.Taska);
    u.Feltetel = 0;
    u.Relacio = L("=");
    const QString cim = s("cim")->AsString();
    // The instruction decides the event, not Ok: 202 quotes the copies put on it, 203 the whole
    // surplus, so 500 against 800 in the example above.
    if (r.Diszpo > 0) {
        u.Esemeny = 202;
        u.Uzenetszoveg = L("A táskához többletet rögzítettek\r\rTáska ") + cim + L("\rTöbblet: ") +
                         TervixUtils::EzresTagoltEgesz(r.Kiszallitando);
    } else {
        u.Esemeny = 203;
        u.Uzenetszoveg = L("A táskához elintézendő többletet rögzítettek\r\rTáska ") + cim + L("\rTöbblet: ") +
                         TervixUtils::EzresTagoltEgesz(mennyiseg);
    }
    KommunikacioSzolgaltatas::AutoUzenetKuldes(u);
    return r;
}

bool TobbletPldRogzites(int Taska)
{
    return TTobbletPldForm::Rogzites(Taska);
}

bool TobbletEllenorzes(int Taska, int Tipus)
{
    if (Tipus != 1 && Tipus != 2)
        return false;
    // A row saved as "no surplus" counts as an answer too. False therefore means either that there
    // was nothing to ask or that the dialog was cancelled.
    if (GlobalPgConnection->QueryValue(QStringLiteral("select exists (select 1 from taskatobblet where taska = $1)"),
                                       {Taska})
            .toBool())
        return false;
    return TobbletPldRogzites(Taska);
}

}  // namespace TobbletPld
