/*
 * Changes the payments of an invoice inside database transactions and prepares the SQL of two
 * payment listings. Entering, saving and deleting a payment each hand a lambda to Tranzakcioban,
 * which commits when the lambda returns and, if it throws, brings the head and payment datasets
 * back in line with the database. The listing functions open nothing: one returns text with
 * :aktivceg still to be bound, the other leaves a closed query with its parameters set.
 */
#include "invoicing/accounting/kiegyenlites.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <cmath>

namespace Kiegyenlites {

// The guard is declared before the transaction block, so on an exception the TPgTransaction is
// destroyed first and the guard's lambda runs after it. Szamla must be open on the head concerned,
// since its code is read at the start.
void Tranzakcioban(TTervixSzamlaData* Szamla, const std::function<void()>& Muvelet)
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    // Read up front, because the recovery closes the head before opening it again by this code.
    const int kod = Szamla->daKod();
    // After a failure the rows in memory may hold what the rollback undid:
    // they are read again once the transaction is gone.
    bool kesz = false;
    TRestoreGuard visszaolvasas([&] {
        if (kesz)
            return;
        TDataSet* f = Szamla->dsFizetesek();
        // Pending edits are dropped first, the payments before the head, so that closing and
        // reading again do not meet a half-entered row.
        if (f && (f->State() == dsEdit || f->State() == dsInsert))
            f->Cancel();
        if (Szamla->State() == dsEdit || Szamla->State() == dsInsert)
            Szamla->Cancel();
        // If an outer transaction is still running, the re-read is left out: after a failed
        // statement PostgreSQL refuses further ones until that transaction is rolled back.
        if (!c->InTransaction()) {
            Szamla->Close();
            Szamla->Megnyitas(kod);
            Szamla->dsFizetesek(true);
        }
    });
    {
        TPgTransaction tr(c);
        Muvelet();
        tr.Commit();
    }
    // Set after Commit has returned, so a failing commit leads to the re-read as well.
    kesz = true;
}

// Throws before a transaction starts when the head does not exist. The row is filled inside the
// lambda, so a failing field assignment is recovered like a failing Post.
void FizetesFelvitel(TTervixSzamlaData* Szamla, const TFizetes& F)
{
    if (!Szamla->Letezik())
        throw Exception(QStringLiteral("Ismertetlen számla!"));
    Tranzakcioban(Szamla, [&] {
        TDataSet* f = Szamla->dsFizetesek();
        f->Append();
        // The time of day is cut off: 45000.75 is stored as 45000.
        f->FieldByName(QStringLiteral("datum"))->SetAsDateTime(std::floor(F.Datum));
        f->FieldByName(QStringLiteral("dertek"))->SetAsBCD(F.DErtek);
        f->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
        f->FieldByName(QStringLiteral("szam"))->SetAsString(F.Szam);
        f->FieldByName(QStringLiteral("banki"))->SetAsBoolean(F.Banki);
        if (!F.Memo.isEmpty())
            f->FieldByName(QStringLiteral("memo"))->SetAsString(F.Memo);
        f->Post();
    });
}

// With the payments in neither edit nor insert state nothing is posted, yet the transaction still
// commits and no error is raised.
void FizetesMentes(TTervixSzamlaData* Szamla)
{
    Tranzakcioban(Szamla, [&] {
        TDataSet* f = Szamla->dsFizetesek();
        if (f->State() == dsEdit || f->State() == dsInsert)
            f->Post();
    });
}

void FizetesTorles(TTervixSzamlaData* Szamla)
{
    Tranzakcioban(Szamla, [&] {
        TDataSet* f = Szamla->dsFizetesek();
        // This return leaves the lambda, not the outer function, so without a payment row the
        // transaction commits unchanged.
        if (f->IsEmpty())
            return;
        f->Delete();
    });
}

bool FizetesFeladva(const TDataSet* Fizetesek)
{
    if (!TNyomdaProfil::Aktualis().Csalad1() || !Fizetesek->Active() || Fizetesek->IsEmpty())
        return false;
    if (!Fizetesek->FieldByName(QStringLiteral("banki"))->AsBoolean())
        return false;
    const TField* d = Fizetesek->FieldByName(QStringLiteral("datum"));
    // Both sides are cut to whole days, so a payment on the day of the posting itself counts as
    // posted: 45000.9 against 45000.2 gives true. A null date counts as not posted.
    return !d->IsNull() && std::floor(d->AsDateTime()) <= std::floor(SzData::Rekord().UtolsoFeladas);
}

// dnetto 1000, dafa 270 and dfizetett 270 give total 1270 and tart 1000. A null dfizetett counts
// as 0, and an invoice paid in full or overpaid is not listed.
QString KiegyenlitetlenSQL()
{
    return QStringLiteral("select f.*, f.partner::integer as partnerkod, f.dnetto + f.dafa as total,"
                          " f.dnetto + f.dafa - coalesce(f.dfizetett, 0) as tart from szamfo f"
                          " where f.cegkod = :aktivceg and not f.storno and not f.stornozott"
                          " and f.dnetto + f.dafa > coalesce(f.dfizetett, 0) order by f.nev, f.kod");
}

// The filter flags are tested twice, first to add a condition and then to bind its value; the two
// sets must stay in step so that each placeholder gets its value. The period applies to datum for
// outgoing payments and to bankdatum for incoming ones.
void LekerdezesBeallitas(TTervixQuery* Q, const TLekerdezesSzuro& Sz, int AktivCeg)
{
    QString sql;
    if (!Sz.Bejovo)
        sql = QStringLiteral("select s.szamlaszam, s.partner::integer as partnerkod, s.nev, s.dev, f.*,"
                             " u1.nev as szamla_usernev, u2.nev as fizet_usernev"
                             " from fizetes f join szamfo s on s.kod = f.kod"
                             " left join usertabla u1 on u1.kod = s.userkod left join usertabla u2 on u2.kod = f.userkod"
                             " where s.cegkod = :aktivceg and f.datum between :tol and :ig");
    else
        sql = QStringLiteral("select s.szam, s.szamlaszam, s.nev, s.dev, s.partner::integer as partnerkod,"
                             " f.szam as szam1, f.*, u1.nev as szamla_usernev, u2.nev as fizet_usernev"
                             " from bszamfo s join bfizetes f on f.kod = s.kod"
                             " left join usertabla u1 on u1.kod = s.userkod left join usertabla u2 on u2.kod = f.userkod"
                             " where s.cegkod = :aktivceg and f.bankdatum between :tol and :ig");
    if (Sz.SzamSzures)
        sql += Sz.Bejovo ? QStringLiteral(" and f.bankszam = :szam") : QStringLiteral(" and f.szam = :szam");
    if (Sz.PartnerSzures)
        sql += QStringLiteral(" and s.partner = :partner");
    if (Sz.DevSzures)
        sql += QStringLiteral(" and s.dev = :dev");
    if (Sz.BankiSzures)
        sql += QStringLiteral(" and f.banki = :banki");
    sql += Sz.Bejovo ? QStringLiteral(" order by f.datum, s.partner, f.id") : QStringLiteral(" order by f.datum, s.partner, f.szam");
    TervixUserData::ConvertLegacySQLText(sql);
    Q->Close();
    Q->SetSQLText(sql);
    Q->ParamByName(QStringLiteral("aktivceg"))->SetAsInteger(AktivCeg);
    // "between" includes both ends, so Tol 45000.4 and Ig 45000.9 both become 45000 and select
    // that one day.
    Q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(std::floor(Sz.Tol));
    Q->ParamByName(QStringLiteral("ig"))->SetAsDateTime(std::floor(Sz.Ig));
    if (Sz.SzamSzures)
        Q->ParamByName(QStringLiteral("szam"))->SetAsString(Sz.Szam);
    if (Sz.PartnerSzures)
        Q->ParamByName(QStringLiteral("partner"))->SetAsInteger(Sz.Partner);
    if (Sz.DevSzures)
        Q->ParamByName(QStringLiteral("dev"))->SetAsString(Sz.Dev);
    if (Sz.BankiSzures)
        Q->ParamByName(QStringLiteral("banki"))->SetAsBoolean(Sz.Banki);
}

}  // namespace Kiegyenlites
