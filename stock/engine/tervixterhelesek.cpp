/*
 * Keeps a charge row in step with the packages reserved for it and derives the charge state and
 * the paper state of its job part from those figures. Releasing packages cancels rows of
 * terhel_csomag, recomputes the reservation on the package and on the charge, and, for a single
 * release, re-derives the charge state. The release methods lock packages first, then charge
 * package rows, then the charge, and code that joins their transaction has to keep that order. The
 * shared figure is terhel.szamitott_foglalas: the sum correction writes it, and the paper and
 * state checks read it, one before and the other after that write. The remaining functions build
 * SQL text and grid columns for lists of charges and rolls.
 */
#include "stock/engine/tervixterhelesek.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/tagplallapot.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixkeszlethibak.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>
#include "platform/core/utf8.h"

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace {

using TervixRovid::Keszit;

QString Sz(double v) { return FloatToStr(v); }
QString Sz(int v) { return QString::number(v); }

// The usable package states as an SQL value list.
QString HasznalhatoAllapotok()
{
    // Each query that looks for usable packages takes its states from this list, so a state added
    // to the constant reaches them all together.
    QStringList r;
    for (int a : TervixCikkData::Hasznalhato_Csomag_Allapotok)
        r << QString::number(a);
    return r.join(u',');
}

// The charge row by code, editable and locked for the caller's
// transaction, so that sums and states are derived from committed
// packages one writer at a time; a missing charge raises.
std::unique_ptr<TTervixQuery> TerhelesMegnyitas(int Kod)
{
    auto q = Keszit(L("select * from terhel where kod = :kod for update"), true, L("kod"));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    kxdstools::OpenAndCheckNotEmpty(q.get(), L("terhelés"));
    return q;
}

// Installation 129: a charge never marks the paper of its job part cut.
bool PapirAllapotVagasNelkul() { return TNyomdaProfil::Aktualis().KodIn({129}); }

// The database rounding that agrees with Kerekit4Tizedes.
QString R4SQL(const QString& Kifejezes) { return L("tervix_r4(") + Kifejezes + L(")"); }

// Quantities are rounded before they are compared. Raw doubles such as 0.1 + 0.2 and 0.3 differ in
// the last bits, and a >= or == between them would then pick the wrong state.
double R4Mezo(TDataSet* q, const char* Mezo) { return Kerekit4Tizedes(q->FieldByName(L(Mezo))->AsFloat()); }

// A step whose own errors are logged and gone on: inside a transaction it
// gets a savepoint so that a failed statement does not abort the rest.
template <class F>
void Lepes_Savepointtal(F&& Lepes)
{
    // PostgreSQL accepts a savepoint only inside a transaction, so without one the step runs bare.
    if (!TervixQuery::InTransaction()) {
        Lepes();
        return;
    }
    TPgSavepoint sp(GlobalPgConnection.data());
    // Nothing is caught here: if the step throws, Commit is skipped and the exception goes on to
    // the caller.
    Lepes();
    sp.Commit();
}

}  // namespace

namespace TervixBizonylatGenerator {

// The prepared state is tested by itself, so it counts as open even if its number is not below the
// issued one.
bool Terheles_Nyitott_Allapot(int aAllapot)
{
    return aAllapot < TerhelesAllapotKiadott || aAllapot == TerhelesAllapotElokeszitett;
}

// Returns three pieces to be joined in the order select, from, where. The condition starts with
// 1=1, so callers can append further "and" parts or an "order by". Without a charge code terhel is
// joined in, which drops rows that have no charge; with a code only terhel_csomag is read, so an
// appended "for update" locks just those rows. aAllapot has no effect unless aAllapotSzures is
// set.
void Terhel_Csomag_SQL(QString& aSelect, QString& aFrom, QString& aWhere, const QVariant& aTerheles_Kod,
                       int aAllapot, bool aAllapotSzures)
{
    // Null and blank text both mean no charge filter, while 0 is a code like the others and gives
    // terhel_kod = 0.
    const bool vanKod = !VarIsClear(aTerheles_Kod) && !aTerheles_Kod.toString().trimmed().isEmpty();
    int kod = 0;
    if (vanKod) {
        bool ok = false;
        // The code goes into the statement only after conversion to a number: " 12 " becomes 12,
        // and "12a" raises instead of becoming part of the SQL.
        kod = aTerheles_Kod.toString().trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(L("'%1' is not a valid integer value").arg(aTerheles_Kod.toString()));
    }
    aSelect = L("select terhel_csomag.* ");
    aFrom = L("\rfrom terhel_csomag ");
    if (!vanKod)
        aFrom += L("\r") + L(" inner join terhel on (terhel.kod = terhel_csomag.terhel_kod) ");
    aWhere = L(" where 1=1 ");
    if (vanKod)
        aWhere += L(" and terhel_csomag.terhel_kod = ") + QString::number(kod);
    if (aAllapotSzures)
        aWhere += L(" and terhel_csomag.allapot = ") + QString::number(aAllapot);
}

// Recomputes the reserved quantity of a charge from its open package rows. The charge is locked
// before summing, so a second correction of the same charge waits and then sums what the first one
// left. A missing charge raises.
void Terheles_Foglalas_Szumma_Korrekcio(int aTerheles_Kod)
{
    NaplozFmt(L("Terhelés foglalás szumma korrekció kezdete, kód: %d"), {aTerheles_Kod});
    // Joins the caller's transaction if one is running, so the correction stands or falls with the
    // release that made it necessary.
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
    auto q = TerhelesMegnyitas(aTerheles_Kod);
    // Has to run before the new sum is posted: it takes szamitott_foglalas as the previous
    // reservation and compares it with the current one. After the post the growth or loss could no
    // longer be seen.
    if (TervixCommonTools::IsTekercsesNyomda())
        Tekercs_Terheles_Papir_Allapot(q.get());
    QString s, f, w;
    Terhel_Csomag_SQL(s, f, w, aTerheles_Kod, TerhelCsomagNyitott, true);
    QVariant v;
    TervixQuery::GetSQLValue(L(" select sum(") + R4SQL(L("mennyiseg")) + L(")") + f + w, QString(), v);
    const double szumma = Kerekit4Tizedes(v.toDouble());
    // Nothing reserved is stored as null.
    TField* fogl = q->FieldByName(L("szamitott_foglalas"));
    // A zero sum counts as a change if the field holds a value, even a stored 0, because it must
    // become null. A sum of 12.5 over a stored 12.5 is no change, so the row is not rewritten.
    const bool valtozott =
        szumma == 0 ? !fogl->IsNull() : (fogl->IsNull() || Kerekit4Tizedes(fogl->AsFloat()) != szumma);
    if (valtozott) {
        NaplozFmt(L("Új foglalás: %f"), {szumma});
        q->Edit();
        if (szumma != 0)
            fogl->SetAsFloat(szumma);
        else
            fogl->Clear();
        q->Post();
        Naploz(L(" - mentve."));
    }
    tr.Commit();
    Naploz(L("Terhelés foglalás szumma korrekció vége."));
}

// Derives the charge state from demand (db), issued (dbok) and reserved quantity. Call it after
// Terheles_Foglalas_Szumma_Korrekcio, whose stored sum it reads, and inside a transaction, because
// it starts none and the row lock it takes lasts only as long as the caller's. aRekord is reset
// before the first return, so a result from an earlier call cannot survive in it.
void Terheles_Allapotvaltozas_Vizsgalat(int aTerheles_Kod, TTerheles_AllapotValtozas_Rekord& aRekord)
{
    aRekord = TTerheles_AllapotValtozas_Rekord();
    if (!TervixCommonTools::IsAlabontasosNyomda())
        return;
    Naploz(L("Terhelés állapotváltozás vizsgálat eleje."));
    auto q = TerhelesMegnyitas(aTerheles_Kod);
    auto cs = Keszit(L("select * from terhel_csomag where terhel_kod = :kod and allapot = :allapot"));
    cs->ParamByName(L("kod"))->SetAsInteger(aTerheles_Kod);
    cs->ParamByName(L("allapot"))->SetAsInteger(TerhelCsomagNyitott);
    cs->Open();
    const double igeny = R4Mezo(q.get(), "db");
    const double foglalt = R4Mezo(q.get(), "szamitott_foglalas");
    const double kiadott = R4Mezo(q.get(), "dbok");
    const int allapot = q->FieldByName(L("allapot"))->AsInteger();
    Naploz(L("Állapot: ") + Sz(allapot));
    // A cancelled charge is left as it is; no quantity brings it back.
    if (allapot != TerhelesAllapotTorolt) {
        TTervixCCSIRekord cikk;
        TervixCikkData::CCSI_Rekord_Kitoltese(q->FieldByName(L("cikk"))->AsInteger(), true, true, cikk);
        int uj = -1;
        // A demand of 0 with nothing issued counts as fully issued, a negative demand does not.
        if (kiadott >= igeny && igeny >= 0) {
            // For an article that is not Auto, open package rows hold back the issued state even
            // when the quantity is complete. The else branch is then not tried either, so the
            // fallback below decides.
            if (cikk.Auto || cs->IsEmpty()) {
                Naploz(L("A terhelés teljesen ki lett adva, kivezetjük."));
                uj = TerhelesAllapotKiadott;
            }
        } else if (!cikk.Auto) {
            // With demand 10, issued 4 and reserved 6 the remainder is 0 and the charge is
            // prepared. With 5 reserved the remainder is 1, no state is chosen here and the
            // fallback below applies.
            const double maradek = Kerekit4Tizedes(igeny - (kiadott + foglalt));
            NaplozFmt(L("Lefoglalt: %f"), {foglalt});
            NaplozFmt(L("Maradék: %f"), {maradek});
            if (maradek <= 0) {
                Naploz(L("A terhelés teljes mértékben előkészítve a kiadáshoz."));
                uj = TerhelesAllapotElokeszitett;
            }
        }
        // This is how a charge steps back after a package is released: no branch chose a state, so
        // a higher numbered one returns to the vouchered state. Lower states stay, and Auto
        // articles never step back.
        if (!cikk.Auto && uj < 0 && allapot > TerhelesAllapotUtalvanyozott)
            uj = TerhelesAllapotUtalvanyozott;
        // A state that stays as it was is no change (and leaves no log row).
        if (uj >= 0 && uj != allapot) {
            aRekord.Valtozas_Tortent = true;
            aRekord.Terheles_Kod = aTerheles_Kod;
            aRekord.Uj_Allapot = uj;
            NaplozFmt(L("Állapot változás történt. Módosítjuk. Új állapot: %d"), {uj});
            q->Edit();
            q->FieldByName(L("allapot"))->SetAsInteger(uj);
            q->Post();
            Naploz(L(" - kész."));
        }
    }
    Naploz(L("Terhelés állapotváltozás vizsgálat vége."));
}

// Locks the package rows in ascending code order. Two callers with overlapping sets, say 7,3 and
// 3,7, both take 3 first, so one waits for the other instead of each holding what the other needs.
// The locks last until the transaction ends, so the caller must have one open. Duplicates and
// unknown codes do no harm, since the codes are only matched against existing rows.
void Csomagok_Zarolasa(const QList<int>& aCsomag_Kodok)
{
    if (aCsomag_Kodok.isEmpty())
        return;
    QStringList kodok;
    for (int k : aCsomag_Kodok)
        kodok << QString::number(k);
    // The codes travel as one array literal, for example {7,3}, which the cast turns into
    // integers.
    TervixQuery::ExecSQLParams(L("select kod from cikk_csomag where kod = any(cast(:kodok as integer[]))"
                                 " order by kod for update"),
                               {L("kodok")}, {L("{") + kodok.join(u',') + L("}")});
}

// Locks the packages that have open rows on the charge and returns their codes. Waiting for a lock
// gives others time to commit, so the list is read again after each round until it brings nothing
// new: the first round may lock 3 and 7, the second a 9 added meanwhile, and the third finds no
// new code and ends.
QList<int> Terheles_Csomagjainak_Zarolasa(int aTerheles_Kod)
{
    QList<int> zarolt;
    for (;;) {
        // PostgreSQL does not allow "for update" together with "distinct", so the codes are read
        // here and locked in a separate statement.
        auto q = Keszit(L("select distinct csomag_kod from terhel_csomag where terhel_kod = :kod and allapot = :allapot"
                          " order by csomag_kod"));
        q->ParamByName(L("kod"))->SetAsInteger(aTerheles_Kod);
        q->ParamByName(L("allapot"))->SetAsInteger(TerhelCsomagNyitott);
        q->Open();
        QList<int> ujak;
        for (; !q->Eof(); q->Next()) {
            const int k = q->Fields()[0]->AsInteger();
            if (!zarolt.contains(k))
                ujak << k;
        }
        if (ujak.isEmpty())
            return zarolt;
        Csomagok_Zarolasa(ujak);
        zarolt << ujak;
    }
}

// Cancels the open package rows of a charge and recomputes the packages and the charge sum in one
// transaction. It does not call Terheles_Allapotvaltozas_Vizsgalat, so a caller that needs the
// charge state re-derived has to do that afterwards.
void Terheles_Csomagok_Torlese(int aTerheles_Kod, bool aCsakHaVoltCsomag)
{
    NaplozFmt(L("Terhelés csomagok törlése. Kód: %d"), {aTerheles_Kod});
    TervixKeszletHibak::Utkozesnel_Ismetelve(GlobalPgConnection.data(), [&] {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
        // The packages first, then the charge packages, then the charge.
        Terheles_Csomagjainak_Zarolasa(aTerheles_Kod);
        QString s, f, w;
        Terhel_Csomag_SQL(s, f, w, aTerheles_Kod, TerhelCsomagNyitott, true);
        auto q = Keszit(s + f + w + L(" order by terhel_csomag.kod for update"), true, L("kod"));
        q->Open();
        // Taken before the recomputations start; the correction below locks the same row again,
        // which costs no wait within one transaction.
        TervixQuery::ExecSQLParams(L("select 1 from terhel where kod = :kod for update"), {L("kod")}, {aTerheles_Kod});
        NaplozFmt(L("Rekordszám: %d"), {q->RecordCount()});
        // Lives inside the block, so a repeated attempt starts with an empty list.
        std::vector<int> csomagok;
        for (q->First(); !q->Eof(); q->Next()) {
            const int csomag = q->FieldByName(L("csomag_kod"))->AsInteger();
            // Two rows of the charge may point to the same package, which then needs only one
            // recomputation.
            if (std::find(csomagok.begin(), csomagok.end(), csomag) == csomagok.end())
                csomagok.push_back(csomag);
            Naploz(L("Terhelés csomag átállítása töröltre. Kód: ") + q->FieldByName(L("kod"))->AsString());
            q->Edit();
            q->FieldByName(L("allapot"))->SetAsInteger(TerhelCsomagTorolt);
            Modositasi_Adatok_Kitoltese(q.get());
            q->Post();
            Naploz(L(" - kész."));
        }
        Naploz(L("Újraszámolások."));
        // Runs after the last row has been posted, so each package is recomputed from the finished
        // set of cancelled rows.
        for (int csomag : csomagok) {
            TTervixCsomagOperator* op = Kozos_Csomag_Operator(true);
            op->SetCsomagKod(csomag);
            op->A_Foglalas_Mezo_Ujraszamitasa(true);
        }
        // With aCsakHaVoltCsomag false the sum is corrected even if no open row was found, which
        // clears a reservation left on the charge without packages behind it.
        if (!aCsakHaVoltCsomag || !csomagok.empty())
            Terheles_Foglalas_Szumma_Korrekcio(aTerheles_Kod);
        tr.Commit();
    });
    Naploz(L("Terhelés csomag törlések vége."));
}

// Releases one package row from its charge and brings the charge sum, the package reservation and
// the charge state up to date together. A row that is missing or no longer open ends the work
// before anything is changed, and then no state change is logged either.
void Csomag_Levalasztasa_Terhelesrol(int aCsomag_Kod, int aTerhel_Csomag_Kod)
{
    Naploz(L("Leválasztás a terhelésről: ") + Sz(aTerhel_Csomag_Kod));
    TTerheles_AllapotValtozas_Rekord valtozas;
    int terheles = 0;
    TervixKeszletHibak::Utkozesnel_Ismetelve(GlobalPgConnection.data(), [&] {
        // Both results live outside the block, so each attempt has to clear what a failed one
        // left; otherwise a state change that was rolled back could still be logged at the end.
        valtozas = TTerheles_AllapotValtozas_Rekord();
        terheles = 0;
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
        // The packages first (the given one and the row's), then the row
        // under its lock, then its charge: two releases of one row do not
        // both run, and a charge issue of the package queues before them.
        QList<int> csomagok{aCsomag_Kod};
        QVariant sorCsomag, t;
        // An unlocked first look, needed only to learn which package to lock. The row is read
        // again under its own lock before anything is decided from it.
        TervixQuery::GetSQLValue(L("select csomag_kod from terhel_csomag where kod = :kod"), {L("kod")},
                                 {aTerhel_Csomag_Kod}, QString(), sorCsomag);
        if (!sorCsomag.isNull() && sorCsomag.toInt() != aCsomag_Kod)
            csomagok << sorCsomag.toInt();
        Csomagok_Zarolasa(csomagok);
        auto q = Keszit(L("select * from terhel_csomag where kod = :kod for update"), true, L("kod"));
        q->ParamByName(L("kod"))->SetAsInteger(aTerhel_Csomag_Kod);
        q->Open();
        Naploz(L("Rekordszám: ") + Sz(q->RecordCount()));
        if (q->IsEmpty())
            return;
        const int allapot = q->FieldByName(L("allapot"))->AsInteger();
        // Tested only once the row lock is held: a second release of the same row waits, finds it
        // cancelled and leaves.
        if (allapot != TerhelCsomagNyitott) {
            Naploz(L("Állapot: ") + Sz(allapot));
            return;
        }
        t = q->FieldByName(L("terhel_kod"))->AsVariant();
        TervixQuery::ExecSQLParams(L("select 1 from terhel where kod = :kod for update"), {L("kod")}, {t});
        terheles = q->FieldByName(L("terhel_kod"))->AsInteger();
        Naploz(L("Tranzakció indítása."));
        try {
            Naploz(L("Terhelés tétel állapot töröltre állítása."));
            q->Edit();
            q->FieldByName(L("allapot"))->SetAsInteger(TerhelCsomagTorolt);
            Modositasi_Adatok_Kitoltese(q.get());
            q->Post();
            Naploz(L(" - kész."));
            // The order matters: the row is already cancelled, so the sum leaves it out, and the
            // state check further down reads that new sum and looks for remaining open rows.
            Terheles_Foglalas_Szumma_Korrekcio(terheles);
            Naploz(L("Csomag terhelés újraszámítása."));
            {
                TTervixCsomagOperator op(nullptr);
                op.SetCsomagKod(aCsomag_Kod);
                op.A_Foglalas_Mezo_Ujraszamitasa(true);
            }
            Terheles_Allapotvaltozas_Vizsgalat(terheles, valtozas);
            Naploz(L("Tranzakció zárása."));
            tr.Commit();
            Naploz(L(" - kész."));
        } catch (const Exception& e) {
            // A failing rollback is caught so that it does not replace the original error. Its
            // message goes into the log, while the throw below still passes on the first
            // exception, which the repeating wrapper needs to see.
            QString hiba;
            try {
                tr.Rollback();
            } catch (const Exception& r) {
                hiba = r.Message();
            }
            Naploz(L("Tranzakció visszaforgatása: ") + (hiba.isEmpty() ? e.Message() : hiba));
            throw;
        }
    });
    // Stands outside the repeated block, so the change is logged once and not once per attempt.
    if (valtozas.Valtozas_Tortent)
        Lepes_Savepointtal([&] { TervixCommonTools::TerhelesAllapotNaplo(terheles, valtozas.Uj_Allapot); });
}

// Stamps the user, worker and time on the current row; call it between Edit and Post. mod_user_kod
// decides whether a table is stamped at all: without that field the others are not filled either,
// and with it each of them is still optional.
void Modositasi_Adatok_Kitoltese(TDataSet* aQuery)
{
    if (!aQuery || !aQuery->FindField(L("mod_user_kod")))
        return;
    aQuery->FieldByName(L("mod_user_kod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    // A missing worker is stored as -1, so 0 never gets into the field.
    if (TField* f = aQuery->FindField(L("mod_dolg_kod")))
        f->SetAsInteger(TervixCommonTools::AktDolgozoKod > 0 ? TervixCommonTools::AktDolgozoKod : -1);
    // The server's time is used, so stamps from different workstations can be compared.
    if (TField* f = aQuery->FindField(L("mod_date")))
        f->SetAsDateTime(TervixQuery::GetServerTime());
    if (TField* f = aQuery->FindField(L("mod_usernev")))
        f->SetAsString(TervixCommonTools::CurUserData.nev);
}

// Sets the paper state of the charge's job part after issue, from the cut size and the number of
// cuts. A closed query is opened here, so callers only need to set its parameters. An empty one is
// logged as an error and does not raise, and a charge without a job part is left alone.
void Terheles_Alapjan_Tag_Papirvaltozas_Kezeles(TDataSet* aTerhelQuery)
{
    Naploz(L("Terhelés alapján tag papírváltozás kezelés kezdete."));
    if (!aTerhelQuery->Active())
        aTerhelQuery->Open();
    if (aTerhelQuery->IsEmpty()) {
        TervixNaplo::NaplozHiba(L("Nem találtam az adott terhelést!"));
        return;
    }
    auto egesz = [&](const char* m) { return aTerhelQuery->FieldByName(L(m))->AsInteger(); };
    const int tag = egesz("tag");
    const int cikkKod = egesz("cikk");
    Naploz(L("Kód: ") + Sz(egesz("kod")));
    Naploz(L("Tag kód: ") + Sz(tag));
    Naploz(L("Cikk kód: ") + Sz(cikkKod));
    if (tag > 0) {
        auto c = Keszit(L("select * from cikk where kod = :kod"));
        c->ParamByName(L("kod"))->SetAsInteger(cikkKod);
        c->Open();
        Naploz(L("Cikk nyitva: ") + Sz(c->RecordCount()));
        Naploz(L("Létező tag. Milyen kódra módosítsuk?"));
        // A missing article is treated as 0 x 0, so it matches only a cut size of 0 x 0.
        const int cx = c->IsEmpty() ? 0 : c->FieldByName(L("x"))->AsInteger();
        const int cy = c->IsEmpty() ? 0 : c->FieldByName(L("y"))->AsInteger();
        int tipus = 0;
        if (TervixCommonTools::IsAlabontasosNyomda() && !c->IsEmpty()) {
            tipus = c->FieldByName(L("cikk_csomag_tipus"))->AsInteger();
            Naploz(L("Cikk típus: ") + Sz(tipus));
        }
        const int vx = egesz("vagottx"), vy = egesz("vagotty");
        Naploz(L("Terhelés X x Y: ") + Sz(egesz("x")) + L(" x ") + Sz(egesz("y")));
        Naploz(L("Cikk     X x Y: ") + Sz(cx) + L(" x ") + Sz(cy));
        Naploz(L("Vágás    X x Y: ") + Sz(vx) + L(" x ") + Sz(vy));
        Naploz(L("Maximum vágott / cikk: ") + Sz(std::max(vx, vy)) + L(" / ") + Sz(std::max(cx, cy)));
        Naploz(L("Minimum vágott / cikk: ") + Sz(std::min(vx, vy)) + L(" / ") + Sz(std::min(cx, cy)));
        // The larger sides and the smaller sides are compared in pairs, so orientation does not
        // count: a cut of 700 x 1000 matches an article of 1000 x 700.
        const bool egyezik = std::max(vx, vy) == std::max(cx, cy) && std::min(vx, vy) == std::min(cx, cy);
        const int vagas = egesz("vagas");
        Naploz(L("Min/max egyezés: ") + kxsystools::BoolToYesNo(egyezik));
        Naploz(L("Vágások száma: ") + Sz(vagas));
        // Batch rolls are only logged here. In a roll printing house their paper state comes from
        // Tekercs_Terheles_Papir_Allapot, which the reservation correction calls.
        if (TervixCommonTools::IsTekercsesNyomda() && tipus == TervixCikkData::Csomag_Tipus_Sarzs) {
            Naploz(L("Tekercses sarzsos anyag, ezért nincs normál állapotváltás."));
            Naploz(L("Tekercses mód: nincs normál papír állapotváltás."));
        } else {
            Naploz(L("Normál papír állapotváltás mód."));
            // State 3 needs all four conditions: the installation allows it, the parameter is on,
            // there is exactly one cut, and the sizes agree. Two cuts with matching sizes still
            // give 2.
            const int uj = !PapirAllapotVagasNelkul() && TervixCommonTools::KAdmParam.TerhelesMegvagva &&
                                   vagas == 1 && egyezik
                               ? 3
                               : 2;
            Naploz(L("Ezek alapján az új állapot: ") + Sz(uj));
            Lepes_Savepointtal([&] { TagPLAllapot::TagPapirAllapotModositas(tag, uj, L("?")); });
        }
    }
    Naploz(L("Terhelés alapján tag papírváltozás kezelés vége."));
}

// Runs the paper change for one charge and gathers its log lines in memory, so that they end up as
// a single entry in the general log.
void Terheles_Papir_Allapot_Modositas(int aTerheles_Kod)
{
    TervixNaplo::NaploPufferbeIs(true, true);
    // The buffered log goes into the general log on every way out.
    TRestoreGuard naplo([aTerheles_Kod] {
        // The lines are taken out before buffering is switched off, and the entry is written with
        // the buffer already off.
        const QStringList sorok = TervixNaplo::NaploMemoriaLista();
        TervixNaplo::NaploPufferbeIs(false, false);
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod,
                                                        L("TERHELÉS PAPÍR ÁLLAPOT MÓDOSÍTÁS"), Sz(aTerheles_Kod),
                                                        sorok.join(L("\r\n")));
    });
    Naploz(L("Terhelés alapján tag papírváltozás kezelés kezdete. Terhelés kód: ") + Sz(aTerheles_Kod));
    auto q = Keszit(L("select * from terhel where terhel.kod = :kod"));
    q->ParamByName(L("kod"))->SetAsInteger(aTerheles_Kod);
    // The query is handed over unopened; the called method opens it.
    Terheles_Alapjan_Tag_Papirvaltozas_Kezeles(q.get());
    Naploz(L("Termelési elem állapotmódosítás."));
    Naploz(L(" - kész."));
    Naploz(L("Terhelés alapján tag papírváltozás kezelés vége."));
}

// Chooses the paper state of a job part that several charges may share. It weighs the current
// reservation (r) against what is still needed and against the stored earlier one (s). By the log
// texts, 1 means only vouchered, 100 urgent preparation, 110 reservation started, 120 fully
// reserved and 130 demand ended. The data set must stand on the charge row and still hold the old
// szamitott_foglalas.
void Tekercs_Terheles_Papir_Allapot(TDataSet* aTerhelQuery)
{
    Naploz(L("Tekercs - terhelés vs. papír állapot eljárás kezdete."));
    TDataSet* t = aTerhelQuery;
    const int kod = t->FieldByName(L("kod"))->AsInteger();
    const int tag = t->FieldByName(L("tag"))->AsInteger();
    Naploz(L("Kód / tag kód: ") + Sz(kod) + L(" / ") + Sz(tag));
    if (tag <= 0) {
        Naploz(L("Nincs tag, eljárás vége."));
        return;
    }
    auto tq = Keszit(L("select kod, pallapot from tag where kod = :kod"));
    tq->ParamByName(L("kod"))->SetAsInteger(tag);
    tq->Open();
    if (tq->IsEmpty()) {
        Naploz(L("Nem létező tag, eljárás vége!"));
        return;
    }
    Naploz(L("Tagon keresztül kapcsolódó, nyitott terhelések keresése."));
    // Only charges with something left to issue are taken, so finished ones have no say in the
    // shared state.
    auto masok = Keszit(L(" select kod, db, dbok, menny_korr_szinezeshez, allapot from terhel \r\n where tag = :tag\r\n"
                          " and kod <> :kod\r\n and db > dbok \r\n and (allapot in (10,2))\r\n order by kod"));
    masok->ParamByName(L("tag"))->SetAsInteger(tag);
    masok->ParamByName(L("kod"))->SetAsInteger(kod);
    masok->Open();
    Naploz(L("Rekordszám: ") + Sz(masok->RecordCount()));
    QStringList kodok;
    for (masok->First(); !masok->Eof(); masok->Next())
        kodok << masok->FieldByName(L("kod"))->AsString();
    // The charge's own code is always added, so the "in (...)" lists below are never empty.
    kodok << Sz(kod);
    const QString lista = kodok.join(L(","));
    Naploz(L("Gyűjtsük ki a terhelésekhez (") + lista + L(") kapcsolódó aktív tekercsek mennyiségét."));
    // Adds up the quantity of the packages themselves, not the quantity on the charge rows. The
    // conditions on cs drop rows without a usable package despite the left join, so a charge may
    // be absent from the result; summa then returns 0.
    auto summak = Keszit(
        L(" select  tcs.terhel_kod, terhel.allapot, terhel.menny_korr_szinezeshez,  sum(cs.mennyiseg) as summa \r\n"
          " from terhel_csomag tcs \r\n left join cikk_csomag cs on (cs.kod = tcs.csomag_kod) \r\n"
          "  left join terhel on (terhel.kod = tcs.terhel_kod) \r\n where tcs.terhel_kod in (")
        + lista + L(") \r\n and tcs.allapot = 1\r\n and cs.mennyiseg > 0 and cs.allapot in (") + HasznalhatoAllapotok()
        + L(")\r\n group by tcs.terhel_kod, terhel.allapot, terhel.menny_korr_szinezeshez "));
    summak->Open();
    auto summa = [&](int Kod) {
        return summak->Locate(L("terhel_kod"), Kod, {}) ? Kerekit4Tizedes(summak->FieldByName(L("summa"))->AsFloat())
                                                        : 0.0;
    };
    Naploz(L("Volt-e bármilyen foglalás bármelyik terheléshez?"));
    // There is no state filter, so cancelled rows count as well: the question is whether a
    // reservation ever existed.
    const bool volt = TervixQuery::SQLHasRows(L(" select 1 from terhel_csomag tcs where tcs.terhel_kod in (") + lista + L(")"));
    Naploz(L("Volt: ") + kxsystools::BoolToYesNo(volt));

    auto szam = [](TDataSet* d, const char* m) { return Kerekit4Tizedes(d->FieldByName(L(m))->AsFloat()); };
    const double igeny = szam(t, "db"), kesz = szam(t, "dbok"), korr = szam(t, "menny_korr_szinezeshez");
    // Issuing more than was asked leaves a need of 0: demand 100 and issued 120 give 0, not -20.
    // The == 0 tests below rely on this.
    const double szukseges = std::max(0.0, Kerekit4Tizedes(igeny - kesz));
    Naploz(L("Igény / Kész / Szükséges / Színezéshez korrekció: ") + Sz(igeny) + L(" / ") + Sz(kesz) + L(" / ") +
           Sz(szukseges) + L(" / ") + Sz(korr));
    double r = summa(kod);
    Naploz(L("Foglalva hozzá: ") + Sz(r));
    if (korr > 0) {
        r = Kerekit4Tizedes(r + korr);
        Naploz(L("Összesen foglalva hozzá: ") + Sz(r));
    }
    double s = szam(t, "szamitott_foglalas");
    Naploz(L("Előző foglalás: ") + Sz(s));
    // The correction is added to both sides to keep the comparison fair. With 30 reserved before
    // and now and a correction of 5, r alone would be 35 against 30 and look like growth.
    if (korr > 0) {
        s = Kerekit4Tizedes(s + korr);
        Naploz(L("Összesen előzőleg foglalva hozzá: ") + Sz(s));
    }

    bool uresVan = false, hianyosVan = false, mindUres = true, mindUtalvUres = true, kiadando = false;
    for (masok->First(); !masok->Eof(); masok->Next()) {
        const int mk = masok->FieldByName(L("kod"))->AsInteger();
        const double mi = szam(masok.get(), "db"), mkesz = szam(masok.get(), "dbok"),
                     mkorr = szam(masok.get(), "menny_korr_szinezeshez");
        const int mall = masok->FieldByName(L("allapot"))->AsInteger();
        // The same calculation as for the own charge: demand 50 and issued 20 leave 30, so a
        // reservation of 30 covers it and 29 makes it incomplete.
        const double mszuks = std::max(0.0, Kerekit4Tizedes(mi - mkesz));
        Naploz(L("Másik terhelés kód: ") + Sz(mk));
        Naploz(L("Igény / Kész / Szükséges / Színezéshez korrekció: ") + Sz(mi) + L(" / ") + Sz(mkesz) + L(" / ") +
               Sz(mszuks) + L(" / ") + Sz(mkorr));
        double mr = summa(mk);
        Naploz(L("Foglalva hozzá: ") + Sz(mr));
        if (mkorr > 0) {
            mr = Kerekit4Tizedes(mr + mkorr);
            Naploz(L("Összesen foglalva hozzá: ") + Sz(mr));
        }
        // The query already asked for db > dbok, so this stays false only where the difference
        // disappears in rounding.
        if (mszuks > 0)
            kiadando = true;
        if (mr == 0)
            uresVan = true;
        else
            mindUres = false;
        if (mr < mszuks)
            hianyosVan = true;
        if (mall != TerhelesAllapotUtalvanyozott || mr != 0)
            mindUtalvUres = false;
    }
    const bool rendben = !(uresVan || hianyosVan);
    Naploz(L("Van üres terhelés: ") + kxsystools::BoolToYesNo(uresVan));
    Naploz(L("Van hiányos terhelés: ") + kxsystools::BoolToYesNo(hianyosVan));
    Naploz(L("Minden terhelés rendben: ") + kxsystools::BoolToYesNo(rendben));
    Naploz(L("Minden terhelés üres: ") + kxsystools::BoolToYesNo(mindUres));
    Naploz(L("Minden terhelés utalványozott és üres: ") + kxsystools::BoolToYesNo(mindUtalvUres));
    Naploz(L("Van kiadandó terhelés: ") + kxsystools::BoolToYesNo(kiadando));

    const int p = tq->FieldByName(L("pallapot"))->AsInteger();
    Naploz(L("A jelenlegi tag papír állapot: ") + Sz(p));
    Naploz(L("Egyéb terhelések: ") + Sz(masok->RecordCount()) + L(" / Van még kiadandó: ") +
           kxsystools::BoolToYesNo(kiadando));
    const int allapot = t->FieldByName(L("allapot"))->AsInteger();
    // Starts from the present state, so a branch that only logs leaves the paper unchanged.
    int uj = p;
    auto legyen = [&](const char* Szoveg, int Allapot) {
        Naploz(L(Szoveg));
        uj = Allapot;
    };
    // With no other charge waiting for issue, this charge alone decides the state.
    if (masok->IsEmpty() || !kiadando) {
        Naploz(L("Egyszerűsített logika."));
        if (allapot < TerhelesAllapotUtalvanyozott) {
            // Before vouchering, only an urgent mark is withdrawn; other states stay.
            if (p == 100)
                uj = 0;
        } else if (allapot == TerhelesAllapotTorolt) {
            uj = 0;
        } else if (allapot == TerhelesAllapotUtalvanyozott && r == 0) {
            if (s > 0)
                legyen("Előzőleg volt rajta foglalás - ekkor be kell készíteni rá: legyen vörös.", 100);
            else
                legyen("Csak utalványozott.", 1);
        } else if (szukseges == 0) {
            legyen("Megszűnt az igénylés.", 130);
        } else if (r >= szukseges) {
            legyen("Teljes foglalásunk van.", 120);
        } else if (r > s) {
            Naploz(L("Növekedett a foglalás."));
            // The reservation grew but is not complete, say from 30 to 60 of 100. From a state
            // below 100 or from 110 this counts as a start; from 100, 120 or 130 it becomes
            // urgent.
            if (p == 110 || p < 100)
                legyen("A hozzáadás elkezdődött.", 110);
            else
                legyen("Ugyan hozzáadtak, de nagyobb állapota volt, ezért muszáj foglalni.", 100);
        } else if (s == 0 && r == 0) {
            // The urgent mark is withdrawn only if none of the listed charges ever had a package
            // row.
            if (!volt && uj == 100)
                uj = 0;
        } else {
            // Reached when the reservation is short and has not grown, for example 60 before and
            // 40 or 60 now out of 100.
            legyen("Sürgős bekészítés kell.", 100);
        }
    } else {
        Naploz(L("Több terheléses ág."));
        if (allapot < TerhelesAllapotUtalvanyozott) {
        } else if (allapot == TerhelesAllapotUtalvanyozott && r == 0) {
            // Here mindUtalvUres and rendben exclude each other: the first needs every other
            // charge to have no reservation, which sets uresVan and makes rendben false. Their
            // order, which differs between the branches below, therefore does not affect the
            // result.
            if (s > 0)
                legyen("Előzőleg volt rajta foglalás - ekkor be kell készíteni rá: legyen vörös.", 100);
            else if (mindUtalvUres)
                legyen("A többi már utalványozott, de üres.", 1);
            else if (rendben)
                legyen("A többi már rendben van (lefoglalt).", 110);
            else if (p == 120 || p == 130)
                legyen("Magasabb állapotból váltunk vissza hozzáadással, ezért foglalás kezdete.", 110);
            else
                Naploz(L("Nem váltunk színt, marad, ami volt."));
        } else if (szukseges == 0) {
            Naploz(L("Nincs több igény."));
            if (mindUtalvUres)
                legyen("Mind utalványozott, de üres.", 1);
            else if (rendben)
                legyen("Mind foglalt, ezért teljes foglalás.", 120);
            else if (p == 110)
                Naploz(L("Nem módosítjuk a színt."));
            else
                legyen("Az állapot nem foglalás kezdete, ezért sürgős bekészítés kell.", 100);
        } else if (r >= szukseges) {
            Naploz(L("A foglalás rendben van."));
            // Full cover of this charge is not enough for 120; the others must be covered too. If
            // one of them is only partly reserved, a part at 120 falls back to 100, while one at
            // 110 stays there.
            if (rendben)
                legyen("Minden foglalás ok, ezért teljesre állítjuk.", 120);
            else if (mindUtalvUres)
                legyen("Minden terhelés utalványozott, de üres.", 110);
            else if (p == 110)
                Naploz(L("Marad a szín, ami volt."));
            else
                legyen("Nem bekészítés kezdete, ezért sürgősre állítjuk.", 100);
        } else if (r > s) {
            Naploz(L("Nőtt a foglalás."));
            if (p == 110 || p < 100)
                legyen("Foglalás kezdete, vagy kisebb, ezért foglalás kezdetére állítjuk.", 110);
            else
                legyen("Nagyobb állapotból jött vissza, ezért sürgős foglalásra állítjuk.", 100);
        } else {
            legyen("Bármi egyéb eset, ezért sürgős foglalásra állítjuk.", 100);
        }
    }
    Naploz(L("Eredeti állapot / Új állapot: ") + Sz(p) + L(" / ") + Sz(uj));
    // An unchanged state is not written again, so the job part is not modified without need.
    if (uj == p) {
        Naploz(L("Megegyező állapotok, nincs szükség a módosításra."));
    } else {
        Naploz(L("Eltér, módosítani kell."));
        Lepes_Savepointtal([&] { TagPLAllapot::TagPapirAllapotModositas(tag, uj, L("?")); });
    }
    Naploz(L("Tekercs - terhelés vs. papír állapot eljárás vége."));
}

// Builds the query for the rolls reserved to charges, either one row per roll or one summed row
// per charge. In the summed form extra fields must be aggregates or tcs.terhel_kod, because
// grouping is by that column only. aExtraFeltetel follows existing conditions, so it has to bring
// its own "and".
void Terhel_Csomag_Tekercs_SQL(bool aOsszesitett, const QString& aExtraMezok, const QString& aExtraJoin,
                               QString& aSQL, int aTerheles_Kod, const QString& aExtraFeltetel)
{
    const QString nl = L("\r\n");
    aSQL = L(" select ") +
           (aOsszesitett
                ? L(" tcs.terhel_kod, sum(cs.mennyiseg) as hozzarendelt_mennyiseg, count(*) as tekercsek_szama ")
                : L(" cs.kod, cs.kulso_azo, cs.mennyiseg "));
    if (!aExtraMezok.isEmpty())
        aSQL += L(", ") + aExtraMezok;
    aSQL += L(" from terhel_csomag tcs ") + nl + L(" left join cikk_csomag cs on (cs.kod = tcs.csomag_kod) ") + nl +
            aExtraJoin + nl + L(" where (True) ");
    // A code of 0 or below means no restriction to one charge.
    if (aTerheles_Kod > 0)
        aSQL += nl + L(" and (tcs.terhel_kod = ") + Sz(aTerheles_Kod) + L(")");
    aSQL += nl + L(" and (tcs.allapot = 1)") + nl + L(" and (cs.allapot in (") + HasznalhatoAllapotok() + L("))") + nl +
            aExtraFeltetel;
    // Comes last, after the caller's condition, so in the summed form that text cannot end with an
    // "order by".
    if (aOsszesitett)
        aSQL += nl + L(" group by tcs.terhel_kod ");
}

// Produces the SQL pieces and grid columns for roll totals per charge. Without aKapcsoloMezo,
// aJoin receives the bare select; with it, a left join under aAlias, so charges without rolls stay
// in the list with null totals. aSelect has neither a leading nor a trailing comma, so the caller
// adds the one that connects it.
void Terheles_Gep_Osszesito_SQL(const QString& aAlias, const QString& aKapcsoloMezo, QStringList& aMezok,
                                TcxGridDBTableView* aView, QString& aJoin, QString& aSelect)
{
    const QString nl = L("\r\n");
    // The quantity sums give null when no roll is in the given state, while the counts give 0. If
    // all are usable, rolls of 100 in state 70, 50 in state 72 and 30 in another give 180 assigned
    // in 3 rolls, with 100 and 50 in the two separate sums.
    const QString tabla =
        L(" select \r\n tcs.terhel_kod, \r\n sum(cs.mennyiseg) as hozzarendelt, \r\n count(cs.mennyiseg) as hozzarendelt_db, \r\n"
          " sum(case when cs.allapot = 70 then cs.mennyiseg else null end) as leforgatott, ") +
        nl + L(" sum(case when cs.allapot = 70 then 1 else 0 end) as leforgatott_db, ") + nl +
        L(" sum(case when cs.allapot = 72 then cs.mennyiseg else null end) as gepre_rakott, ") + nl +
        L(" sum(case when cs.allapot = 72 then 1 else 0 end) as gepre_rakott_db ") + nl + L(" from terhel_csomag tcs ") +
        nl + L(" left join cikk_csomag cs on cs.kod = tcs.csomag_kod ") + nl + L(" where tcs.allapot = 1") +
        L(" and cs.allapot in (") + HasznalhatoAllapotok() + L(") ") + nl + L(" group by tcs.terhel_kod ");
    aJoin = aKapcsoloMezo.isEmpty() ? tabla
                                    : L(" left join ( \r\n") + tabla + nl + L(" ) ") + aAlias + L(" on (") +
                                          aKapcsoloMezo + L(" = ") + aAlias + L(".terhel_kod)");
    struct TOszlop {
        const char* Mezo;
        const char* Felirat;
    };
    // Mezo has to match a column name of the select above. The order here is also the order of the
    // select list, of aMezok and of the grid columns.
    static const TOszlop oszlopok[] = {{"hozzarendelt", "Hozzárendelt összesen"},
                                       {"leforgatott", "Leforgatott összesen"},
                                       {"gepre_rakott", "Gépre rakott összesen"},
                                       {"hozzarendelt_db", "Hozzárendelt (db)"},
                                       {"leforgatott_db", "Leforgatott (db)"},
                                       {"gepre_rakott_db", "Gépre rakott (db)"}};
    aSelect.clear();
    aMezok.clear();
    const int n = int(std::size(oszlopok));
    TGridColumns oszlopTabla;
    for (int i = 0; i < n; ++i) {
        // Gep_Osszesito_Oszlop
        const QString nev = aAlias + L("_") + L(oszlopok[i].Mezo);
        // With the alias g the first entry becomes "g.hozzarendelt as g_hozzarendelt,". The prefix
        // keeps the names apart when several such joins stand in one query.
        aSelect += aAlias + L(".") + L(oszlopok[i].Mezo) + L(" as ") + nev + (i < n - 1 ? L(",") : QString()) + nl;
        aMezok << nev;
        oszlopTabla.push_back({nev, L(oszlopok[i].Felirat)});
    }
    // The view is optional; without it only the SQL pieces and the field names are produced.
    if (aView)
        AddGridColumns(aView, oszlopTabla);
}

// Tekercs_Terheles_Papir_Allapot does not apply this limit; it adds menny_korr_szinezeshez as it
// is stored.
double Szinezesi_Korrekcio_Maximum() { return 200; }

}  // namespace TervixBizonylatGenerator
