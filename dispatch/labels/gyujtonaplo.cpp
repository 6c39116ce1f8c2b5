/*
 * Keeps the state of each label number of a dispatch instruction so that a number is taken before
 * it is printed. A caller reserves a range with Foglalas, prints it, and reports the outcome with
 * Lezaras, which changes only numbers still reserved. Failed numbers do not count as taken and can
 * be reserved again.
 */
#include "dispatch/labels/gyujtonaplo.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/utf8.h"

namespace GyujtoNaplo {

namespace {

// With 1 and 2 printed and 3 failed the result is 2. A failed number below a printed one does not
// lower it: 1 printed, 2 failed and 3 printed give 3.
int Legnagyobb(TPgConnection* c, int Diszpo)
{
    return c->QueryValue(QStringLiteral("select coalesce(max(gyuj_sorszam), 0) from gyujtok where gyuj_diszpo = $1"
                                        " and gyuj_allapot <> $2"),
                         {Diszpo, int(Sikertelen)})
        .toInt();
}

}  // namespace

int UtolsoSorszam(int Diszpo)
{
    // The answer holds only for the moment of the query, as another workstation may reserve right
    // after it. Foglalas makes the binding decision.
    return Legnagyobb(GlobalPgConnection.data(), Diszpo);
}

void Foglalas(int Taska, int Diszpo, int Tol, int Db, int Mennyiseg)
{
    if (Db < 1)
        return;
    if (Tol < 1)
        throw Exception(L("Hibás címke sorszám: ") + QString::number(Tol));
    TPgTransaction tr(GlobalPgConnection.data());
    TPgConnection* c = tr.Connection();
    // The job bag's row orders the reservations of all its labels.
    if (c->QueryValue(QStringLiteral("select count(*) from (select 1 from taska where szam = $1 for update) t"),
                      {Taska})
            .toInt()
        == 0)
        throw Exception(L("Nincs ilyen táska: ") + QString::number(Taska));
    // Tol 5 and Db 3 try numbers 5, 6 and 7. A number already in the table is taken over only if
    // it had failed; otherwise its row is left alone and not counted, so the returned count falls
    // below Db.
    const int foglalt =
        c->ExecSQL(QStringLiteral("insert into gyujtok as g (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg,"
                                  " gyuj_allapot, gyuj_rogzitette)"
                                  " select $1, $2, n, $4, $5, $6 from generate_series($3::integer, $3 + $7 - 1) n"
                                  " on conflict (gyuj_diszpo, gyuj_sorszam) do update set gyuj_taska = excluded.gyuj_taska,"
                                  " gyuj_mennyiseg = excluded.gyuj_mennyiseg, gyuj_allapot = excluded.gyuj_allapot,"
                                  " gyuj_rogzitette = excluded.gyuj_rogzitette, gyuj_x_ins_date = current_timestamp"
                                  " where g.gyuj_allapot = $8"),
                   {Taska, Diszpo, Tol, Mennyiseg, int(Foglalt), TervixCommonTools::CurUserData.nev, Db,
                    int(Sikertelen)});
    if (foglalt != Db) {
        const int kovetkezo = Legnagyobb(c, Diszpo) + 1;
        tr.Rollback();
        throw Exception(L("A(z) %1–%2. címkék között van már kinyomtatott. A következő szabad sorszám: %3.")
                            .arg(Tol)
                            .arg(Tol + Db - 1)
                            .arg(kovetkezo));
    }
    tr.Commit();
}

void Lezaras(int Diszpo, int Tol, int Ig, bool Sikeres)
{
    if (Ig < Tol)
        return;
    // The condition on the reserved state protects finished labels: if 5 is already marked
    // printed, reporting 5 to 7 as failed changes only 6 and 7.
    GlobalPgConnection->ExecSQL(
        QStringLiteral("update gyujtok set gyuj_allapot = $4 where gyuj_diszpo = $1 and gyuj_sorszam between $2 and $3"
                       " and gyuj_allapot = $5"),
        {Diszpo, Tol, Ig, int(Sikeres ? Nyomtatott : Sikertelen), int(Foglalt)});
}

}  // namespace GyujtoNaplo
