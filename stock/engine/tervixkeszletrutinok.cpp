/*
 * Books stock vouchers: a head in bizfo, its lines in bizal and the matching change of
 * cikk.raktar, followed by closing, reorder checks and printing. A one-line voucher enters at
 * Egy_Tetelu_Bizonylat_Keszitese, which either hands over to the package-based generator or makes
 * head, line and closing in one transaction. The head draws its number from the counter of the
 * movement; the line takes its sign from the movement and changes the stock before it is inserted.
 * Four cached queries are shared by the whole process, so values must be copied out of them before
 * the next look-up. Printing and its questions come after the closing commit.
 */
#include "stock/engine/tervixkeszletrutinok.h"

#include "stock/engine/keszletutomunka.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "ui/guidatamodule.h"

#include <QPointer>

#include <memory>
#include <optional>
#include "hooks/purchasinghooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace TervixKeszletRutinok {

namespace {

double R4(double x) { return TervixCommonTools::Kerekit4Tizedes(x) + 0.0; }

// Raises when there is no connection instead of returning null, so callers use the result without
// a check.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = GlobalPgConnection.data();
    if (!c)
        throw Exception(L("Nincs adatbázis kapcsolat!"));
    return c;
}

// The shared queries live for the process; one set per connection would only
// matter to tests, which reopen them on every call that forces it.
QPointer<TTervixQuery> g_cikkKod, g_cikkSzam, g_mozgas, g_fej;

// Creates a cached query at its first use. The SQL text and the editable flag count only then;
// later calls get the existing object back. The QPointer turns null if the object is destroyed,
// and the next call builds a new one.
TTervixQuery* Lekerdezes(QPointer<TTervixQuery>& q, const char* sql, bool editable = false)
{
    if (!q)
        q = CreateTervixQuery(nullptr, L(sql), editable);
    return q.data();
}

// Drops an edit or insert still pending on a shared query, so that it can be closed without
// leftovers of an earlier use. A null query is accepted.
void Visszavonas(TTervixQuery* q)
{
    if (q && (q->State() == dsEdit || q->State() == dsInsert))
        q->Cancel();
}

// A column missing from the data set gives empty text rather than an error, so a message can be
// put together even where the table lacks one of its columns.
QString Szoveg(TDataSet* ds, const char* mezo)
{
    TField* f = ds->FindField(L(mezo));
    return f ? f->AsString() : QString();
}

bool SzotVanTabla(const char* tabla, const char* mezo)
{
    return TervixQuery::FieldExists(L(tabla), L(mezo));
}

// Reads the article on the booking connection, so the text carries the new stock even while the
// outer transaction is still open. An article that is no longer found sends nothing.
void Minimum_Uzenet(int aCikk)
{
    // The message text off the stored row; sent once the booking commits.
    TPgQuery q;
    q.SetConnection(Kapcsolat());
    q.SetSQLText(L("select * from cikk where kod = :kod"));
    q.ParamByName(L("kod"))->SetAsInteger(aCikk);
    q.Open();
    if (q.IsEmpty())
        return;
    auto s = [&q](const char* m) { return Szoveg(&q, m); };
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 29;
    r.Relacio = L("=");
    r.Uzenetszoveg = L("Minimum készlet figyelés") + L("\r") + L("Cikkszám: ") + s("cikkszam") + L("\r")
                     + L("Megnevezés: ") + s("nev") + L("\r") + L("Méret: ") + s("x") + L("x") + s("y") + L("\r")
                     + L("Súly: ") + s("suly") + L("\r") + L("Sz.i.: ") + s("szalirany") + L("\r")
                     + L("Új készlet: ") + s("raktar") + L("\r") + L("Minimum készlet: ") + s("minimum");
    r.TaskaCim = s("cikkszam") + L(" ") + s("nev");
    r.Cegkod = TervixCommonTools::AktCegKod;
    TField* belsoMezo = q.FindField(L("belso"));
    const bool belso = belsoMezo && belsoMezo->AsBoolean();
    // The record and the flag are captured by value because the callback can run long after this
    // function has returned. An internal article sends a second message with the same data, under
    // its own event number and with a prefix before the text.
    RunAfterCommit(Kapcsolat(), [r, belso]() {
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
        if (belso) {
            TervixCommonTools::TAutoUzenetRekord b = r;
            b.Esemeny = 1128;
            b.Uzenetszoveg = L("Belső cikk - ") + r.Uzenetszoveg;
            GuiDatamodule::AutoUzenetSablonbolKuldes(b);
        }
    });
}

}  // namespace

// --- Cached look-ups -----------------------------------------------------------------

TTervixQuery* Cikk_Lekerdezes_Koddal(int aKod, bool aForceOpen)
{
    // One object serves each caller, so nobody may delete it, and the next look-up with another
    // code moves it to another row.
    TTervixQuery* q = Lekerdezes(g_cikkKod, "select * from cikk where kod=:kod");
    // Code 0 is looked up as -1; other codes go in unchanged. With aForceOpen the row is read
    // again even for the same code, which a caller needs after changing the article.
    TervixQuery::ReopenByParam(q, L("kod"), aKod == 0 ? -1 : aKod, aForceOpen);
    return q;
}

TTervixQuery* Cikk_Lekerdezes_Cikkszammal(const QString& aCikkszam, bool aForceOpen)
{
    TTervixQuery* q = Lekerdezes(g_cikkSzam, "select * from cikk where cikkszam=:cikkszam");
    // An empty item number is searched as "s", so articles stored with an empty number are not
    // returned for it.
    TervixQuery::ReopenByParam(q, L("cikkszam"), aCikkszam.isEmpty() ? L("s") : aCikkszam, aForceOpen);
    return q;
}

TTervixQuery* Mozgas_Lekerdezes_Koddal(int aKod, bool aForceOpen)
{
    TTervixQuery* q = Lekerdezes(g_mozgas, "select * from mozgas where kod=:kod");
    // The code goes in as it is, and an unknown one gives an empty query rather than an error;
    // callers test IsEmpty before reading fields.
    TervixQuery::ReopenByParam(q, L("kod"), aKod, aForceOpen);
    return q;
}

// --- Voucher numbers -----------------------------------------------------------------

void Bizonylat_Sorszam_Generalas(int aMozgasKod, QString& vSzam, bool aZarolva)
{
    NaplozFmt(L("A bizonylat sorszám lekérése a mozgáshoz: %d"), {aMozgasKod});
    TPgConnection* c = Kapcsolat();
    // The counter row stays locked until the caller's transaction ends, so
    // two vouchers of one movement never read the same counter.
    std::optional<TPgTransaction> tr;
    // Without aZarolva the function opens its own transaction, or a savepoint inside the caller's,
    // and limits the wait for the counter row. With aZarolva it does neither and works in whatever
    // the caller has set up.
    if (!aZarolva) {
        tr.emplace(c, TPgTransactionMode::SavepointIfOpen);
        TervixQuery::SetLockTimeout(60, true);
    }
    // Each round uses up one counter value, until the number made from it is on no voucher. With
    // jel "B" and counter 12 the first try is B0012 and the counter becomes 13; if B0012 is taken,
    // the next round tries B0013 and leaves 14. Numbers skipped this way are not offered again.
    for (;;) {
        Naploz(L("Mozgás betöltése."));
        // The update locks the row; it returns the counter as it was, and
        // how many vouchers carry the number it makes (at least four digits).
        const QVariantList m = c->QueryRowPrepared(
            L("with u as (update mozgas set sorszam = sorszam + 1 where kod = $1"
              " returning jel, sorszam - 1 as sorszam)"
              " select u.jel, u.sorszam, n.szam, (select count(*) from bizfo where bizfo.szam = n.szam)"
              " from u cross join lateral (select u.jel || case when u.sorszam >= 0"
              " then lpad(u.sorszam::text, greatest(4, length(u.sorszam::text)), '0') end as szam) n"),
            {aMozgasKod});
        // The update touched no row, so there is no such movement.
        if (m.isEmpty())
            throw Exception(Format(L("Nem létező mozgás (kód: %d)!"), {aMozgasKod}));
        Naploz(L("Rekord szerkesztése."));
        const int sorszam = VarIsNull(m[1]) ? 0 : m[1].toInt();
        // A null jel counts as empty text here, while in SQL it makes the whole number null. The
        // two texts then differ, and the vouchers are counted below by a separate query on the
        // text made here.
        vSzam = (VarIsNull(m[0]) ? QString() : m[0].toString()) + FormatFloat(L("0000"), sorszam);
        Naploz(L("Új szám: ") + vSzam);
        NaplozFmt(L("Akt. sorszám: %d"), {sorszam});
        Naploz(L(" - mentve."));
        Naploz(L("Ellenőrzés."));
        // Counted with the update when the server made the same text.
        const int db = !VarIsNull(m[2]) && m[2].toString() == vSzam
                           ? m[3].toInt()
                           : c->QueryValue(L("select count(*) from bizfo where szam = $1"), {vSzam}).toInt();
        NaplozFmt(L("Bizonylatok száma: %d"), {db});
        if (db == 0)
            break;
        Naploz(L("Mozgás lezárása."));
    }
    // The timeout is cleared first, so that it does not stay on for the caller's later statements.
    // When tr is only a savepoint, its commit keeps the counter row locked until the outer
    // transaction ends.
    if (tr) {
        TervixQuery::ClearLockTimeout(true);
        tr->Commit();
    }
    Naploz(L("Nincs ilyen, kilépünk."));
    Naploz(L("Mozgás lezárása."));
    Naploz(L("Új sorszám generálás vége."));
}

// --- Simple voucher head and lines -------------------------------------------------------

void Bizfo_Record_Alapertek(TBizfo_Record& r) { r = TBizfo_Record(); }
// Assigning a fresh record also clears what an earlier line left in a reused one.
void Bizal_Record_Alapertek(TBizal_Record& r) { r = TBizal_Record(); }

// Makes a new head when aKod is below 1, otherwise rewrites an existing head that has no lines
// yet. The result is the shared head query, opened on the stored row; the next call closes it and
// opens it on another head.
TTervixQuery* Uj_Bizonylat_Fej(const TBizfo_Record& r, int aKod)
{
    TervixCommonTools::KeszletFunkcioEllenorzes();
    TervixCommonTools::AlabontasosKeszletTiltas();
    Naploz(L("Új bizonylat fej."));
    TTervixQuery* q = g_fej.data();
    if (!q) {
        Naploz(L("Fej lekérdezés létrehozása."));
        q = Lekerdezes(g_fej, "select * from bizfo where kod=:kod");
    }
    Naploz(L("Fej lekérdezés bezárása."));
    Visszavonas(q);
    q->Close();

    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    NaplozFmt(L("Megnyitás, kódja: %d"), {aKod});
    const QVariant partner = r.partner;
    // The order is fixed: these nine values fill $1 to $9 of both the insert and the update below.
    // The tenth differs: the voucher number for the insert, the head code for the update.
    const QVariantList ertekek{r.Mozgas, partner, r.taska, r.ktghely, DateTimeToQDateTime(r.datum), r.megj,
                               r.szallito, r.szamla, TervixCommonTools::AktUserKod};
    int kod = aKod;
    if (aKod < 1) {
        Naploz(L("Új rekord."));
        Naploz(L("Feltöltés adatokkal."));
        Naploz(L("Kell új sorszám."));
        QString szam;
        // Drawn inside the transaction of the insert, so if the insert fails the counter step is
        // undone with it and the number is not lost.
        Bizonylat_Sorszam_Generalas(r.Mozgas, szam);
        QVariantList v = ertekek;
        v << szam;
        Naploz(L("Fej mentése."));
        kod = c->QueryValue(L("insert into bizfo (mozgas, partner, taska, ktghely, datum, megjegyzes, szallito,"
                              " szamla, userkod, szam) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
                              " returning kod"),
                            v)
                  .toInt();
        Naploz(L(" - kész."));
    } else {
        Naploz(L("Régiből készül - létezik-e?"));
        const QVariant van = c->QueryValue(L("select count(*) from bizfo where kod = $1"), {aKod});
        if (van.toInt() == 0)
            throw Exception(Format(L("Nem létező bizonylat (kód: %d)!"), {aKod}));
        // The row lock keeps other sessions from changing or deleting this head between the check
        // for lines and the update.
        c->ExecSQL(L("select kod from bizfo where kod = $1 for update"), {aKod});
        // A head that already carries lines is a booked voucher: its stock
        // changes are done, so it is not rewritten.
        if (c->QueryValue(L("select count(*) from bizal where kod = $1"), {aKod}).toInt() > 0)
            throw Exception(Format(L("A bizonylat (kód: %d) már tételeket tartalmaz, nem írható felül!"), {aKod}));
        Naploz(L("Rekord szerkesztés."));
        Naploz(L("Feltöltés adatokkal."));
        Naploz(L("Nem kell új sorszám."));
        QVariantList v = ertekek;
        v << aKod;
        Naploz(L("Fej mentése."));
        c->ExecSQL(L("update bizfo set mozgas = $1, partner = $2, taska = $3, ktghely = $4, datum = $5,"
                     " megjegyzes = $6, szallito = $7, szamla = $8, userkod = $9 where kod = $10"),
                   v);
        Naploz(L(" - kész."));
    }
    tr.Commit();
    Naploz(L("Lezárás."));
    Naploz(aKod < 1 ? L("Kód az újból.") : L("A kód az előzőből."));
    // A new head is found by the code the insert returned, an old one by aKod. Opening after the
    // write makes the query show the stored row, with its number.
    q->ParamByName(L("kod"))->SetAsInteger(kod);
    q->Open();
    NaplozFmt(L("Bizonylat megnyitása. Kód: %d"), {kod});
    Naploz(L("Bizonylat szám: ") + q->FieldByName(L("szam"))->AsString());
    Naploz(L("Bizonylat dátum: ") + q->FieldByName(L("datum"))->AsString());
    return q;
}

// Changes the stock first and inserts the line afterwards, because the stock change also delivers
// the price the line stores. Returns false when the article does not exist; a missing movement or
// a stock that would fall below zero raises.
bool Uj_Bizonylat_Tetel(const TBizal_Record& r)
{
    Naploz(L("Új bizonylat tétel létrehozás kezdete."));
    Naploz(L("Adathalmaz megnyitása és beszúrás."));
    NaplozFmt(L("Cikk kód: %d"), {r.Cikk});
    Naploz(L("DB: ") + FloatToStr(r.Mennyiseg));
    TPgConnection* c = Kapcsolat();
    // The line and its stock change stand or fall together.
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    // Rounded once, so that the line and the stock change work from the same quantity.
    const double menny = R4(r.Mennyiseg);
    Naploz(L("Mennyiség és ár módosítás."));
    double ar = 0;
    TTervixQuery* m = Mozgas_Lekerdezes_Koddal(r.Mozgas, true);
    if (m->IsEmpty())
        throw Exception(Format(L("Nem létező mozgás (kód: %d)!"), {r.Mozgas}));
    // The movement gives the direction. With keszletmod -1 a quantity of 5 changes the stock by
    // -5, while the line itself stores 5.
    const int irany = m->FieldByName(L("keszletmod"))->AsInteger();
    const bool beszerzes = m->FieldByName(L("beszerzes"))->AsBoolean();
    const double elojeles = irany * menny;
    // A purchase also writes the incoming price and today's date to the article; other movements
    // leave its price alone. Both branches fill ar.
    const bool van = beszerzes ? Cikk_Beszerzes_Modositas(r.Cikk, r.Mozgas, ar, elojeles, r.Ar, Date())
                               : Cikk_Keszlet_Modositas(r.Cikk, r.Mozgas, ar, elojeles);
    if (!van) {
        // No line for an article that is not there.
        tr.Rollback();
        Naploz(L("Új bizonylat tétel létrehozás vége."));
        return false;
    }
    // With this setting the settlement price replaces the price that came from the stock change; a
    // null one counts as 0.
    if (TervixCommonTools::KAdmParam.CsakElszamoloArHasznalata) {
        const QVariant e = c->QueryValue(L("select coalesce(elszamar, 0) from cikk where kod = $1"), {r.Cikk});
        ar = e.toDouble();
    }
    // The column is named in the insert only when a code was given and the table has the column;
    // the two statements below differ in nothing else.
    const bool terhel = r.Terhel_Kod > 0 && SzotVanTabla("bizal", "terhel_kod");
    Naploz(L("Mentés."));
    // ertek receives the price ar as it stands, not multiplied by the quantity.
    c->ExecSQL(terhel ? L("insert into bizal (kod, cikk, mennyiseg, ertek, rendeles, terhel_kod)"
                          " values ($1, $2, $3, $4, $5, $6)")
                      : L("insert into bizal (kod, cikk, mennyiseg, ertek, rendeles) values ($1, $2, $3, $4, $5)"),
               terhel ? QVariantList{r.Bizfo, r.Cikk, menny, ar, r.Rendeles, r.Terhel_Kod}
                      : QVariantList{r.Bizfo, r.Cikk, menny, ar, r.Rendeles});
    tr.Commit();
    Naploz(L(" - mentve."));
    Naploz(L("Új bizonylat tétel létrehozás vége."));
    return true;
}

// --- Article stock and price -------------------------------------------------------------

bool Cikk_Beszerzes_Modositas(int aCikk, int aMozgas, double& vAr, double aElojelesMennyiseg, double aBeszAr,
                              TDateTime aDatum)
{
    return Cikk_Modositas(aCikk, aMozgas, true, aElojelesMennyiseg, aBeszAr, aDatum, vAr);
}

bool Cikk_Keszlet_Modositas(int aCikk, int aMozgas, double& vAr, double aElojelesMennyiseg)
{
    // The price 0 and today's date only fill the parameter list: they are read just when the price
    // is to be changed, and false turns that off.
    return Cikk_Modositas(aCikk, aMozgas, false, aElojelesMennyiseg, 0, Date(), vAr);
}

// Books one signed change on the article and returns in vAr the price to use for the line. Returns
// false for an unknown article and raises when a decrease would take the stock below zero. The
// minimum message and the reorder check follow once its own transaction or savepoint is closed.
bool Cikk_Modositas(int aCikk, int /*aMozgas*/, bool aArModositas, double aElojelesMennyiseg, double aBeszAr,
                    TDateTime aDatum, double& vAr)
{
    NaplozFmt(L("Cikk módosítás. Kód: %d"), {aCikk});
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    Naploz(L("Adathalmaz újranyitása."));
    Naploz(L("Raktár módosítása."));
    const double valtozas = R4(aElojelesMennyiseg);
    // One statement on the locked row: two vouchers booking the same article
    // add up instead of overwriting each other.
    TervixQuery::SetLockTimeout(60, true);
    TPgQuery u;
    u.SetConnection(c);
    // An increase passes whatever the stock is, a decrease only if the result is not negative.
    // From a stock of 3, a change of -3 gives 0 and passes, while -5 updates no row. From -4, a
    // change of +1 passes and gives -3.
    u.SetSQLText(L("update cikk set raktar = tervix_r4(tervix_r4(raktar) + cast(:v1 as double precision))"
                   " where kod = :kod and (cast(:v2 as double precision) >= 0"
                   " or tervix_r4(tervix_r4(raktar) + cast(:v3 as double precision)) >= 0)"
                   " returning raktar, coalesce(halmozott, 0) as halmozott, coalesce(minimum, 0) as minimum"));
    u.ParamByName(L("kod"))->SetAsInteger(aCikk);
    // The three parameters carry the same change, once for the new value and twice for the
    // condition.
    for (const char* p : {"v1", "v2", "v3"})
        u.ParamByName(L(p))->SetAsFloat(valtozas);
    u.Open();
    TervixQuery::ClearLockTimeout(true);
    // No updated row has two possible causes, told apart by the count after the colon. "0:0" means
    // there is no such article. "3:1" means it exists with a stock of 3, so a change of -5 raises
    // and the message shows -2.
    if (u.IsEmpty()) {
        const QVariant regi = c->QueryValue(L("select coalesce(max(raktar), 0) || ':' || count(*) from cikk"
                                              " where kod = $1"),
                                            {aCikk});
        const QStringList p = regi.toString().split(QLatin1Char(':'));
        if (p.value(1).toInt() == 0) {
            NaplozHiba(L("Nem található cikk rekord!"));
            Naploz(L("Cikk módosítás vége."));
            return false;
        }
        const double uj = R4(R4(p.value(0).toDouble()) + valtozas);
        throw Exception(Format(L("A cikk (kód: %d) mennyisége nem csökkenhet nulla alá (%s)!"), {aCikk, FloatToStr(uj)}));
    }
    const double ujRaktar = u.FieldByName(L("raktar"))->AsFloat();
    const double minimum = u.FieldByName(L("minimum"))->AsFloat();
    if (aArModositas) {
        Naploz(L("Ár módosítása."));
        const bool csakElszamolo = TervixCommonTools::KAdmParam.CsakElszamoloArHasznalata;
        QVariant halmozott;
        // halmozott is recalculated only for this profile and a positive purchase price, from its
        // old value and the stock after the change. Otherwise the variant stays null and the
        // update keeps the stored value.
        if (TNyomdaProfil::Aktualis().Nyomda237() && aBeszAr > 0)
            halmozott = TervixCikkData::Halmozott_Korrekcio(u.FieldByName(L("halmozott"))->AsFloat(), ujRaktar,
                                                            valtozas, aBeszAr);
        // $5 tells whether $6 is to be taken, so the 0.0 passed in place of a null is not stored.
        // With csakElszamolo the incoming price is ignored and ubear takes the article's own
        // elszamar.
        c->ExecSQL(L("update cikk set ubear = case when $2 then elszamar else $3 end, ubed = $4,"
                     " halmozott = case when $5 then $6 else halmozott end where kod = $1"),
                   {aCikk, csakElszamolo, aBeszAr, DateTimeToQDateTime(aDatum).date(), !halmozott.isNull(),
                    halmozott.isNull() ? QVariant(0.0) : halmozott});
    }
    // Read after the update, so a purchase already gets its new price here. A null price counts as
    // 0.
    vAr = c->QueryValue(L("select coalesce(ubear, 0) from cikk where kod = $1"), {aCikk}).toDouble();
    NaplozFmt(L("Utolsó besz. ár: %f"), {vAr});
    // When only the stock changes, an internal article takes its price from the article whose
    // number stands in belsocikkszam. If it is not internal, or that article is not found, its own
    // price stays.
    if (!aArModositas && TervixCommonTools::IsNyomda325Csoport()) {
        const QVariant belsoSzam =
            c->QueryValue(L("select case when belso then belsocikkszam end from cikk where kod = $1"), {aCikk});
        if (!belsoSzam.isNull()) {
            TTervixQuery* b = Cikk_Lekerdezes_Cikkszammal(belsoSzam.toString(), true);
            if (!b->IsEmpty())
                vAr = b->FieldByName(L("ubear"))->AsFloat();
        }
    }
    Naploz(L("Mentés."));
    tr.Commit();
    Naploz(L("Mentve."));
    // A minimum of 0 or null means no watching. The comparison is strict: with a minimum of 10, a
    // stock of 10 sends nothing and 9 does. Each booking that ends below the minimum sends again,
    // not just the one that crosses it.
    if (minimum > 0 && minimum > ujRaktar) {
        Naploz(L("Minimum alatt, üzenet küldése."));
        Minimum_Uzenet(aCikk);
    }
    // The forced reopening matters: the cached row may still hold the stock from before this
    // change. The answer of the reorder is not used, so the booking succeeds whether or not an
    // order was written.
    Cikk_Auto_Ujrarendeles(aCikk, Cikk_Lekerdezes_Koddal(aCikk, true));
    Naploz(L("Cikk módosítás vége."));
    return true;
}

bool CikkTartomany_Szerkesztes(const QString& aCim, bool aLehetUres, QString& vTartomany)
{
    // The editor comes in through a hook. Without it the call raises, so a caller can't take a
    // missing editor for a cancelled one.
    if (!StockItemsHooks.CikkTartomany_Szerkeszto)
        throw Exception(L("A cikk tartomány szerkesztő nem érhető el!"));
    return StockItemsHooks.CikkTartomany_Szerkeszto(aCim, aLehetUres, vTartomany);
}

// Works from the row passed in, or from the cached one, which is not read again and may be older
// than the last booking. True means that the hook was called and reported success.
bool Cikk_Auto_Ujrarendeles(int aCikk_Kod, TDataSet* aCikkDS)
{
    Naploz(L("Cikk auto újrarendelés kezdete."));
    TDataSet* cikk = aCikkDS ? aCikkDS : Cikk_Lekerdezes_Koddal(aCikk_Kod, false);
    if (cikk->IsEmpty())
        return false;
    // What is still to arrive: a line of 100 with 40 in keszdb adds 60. Lines with allapot 3 or
    // above are left out, and an article without open lines gives 0.
    const double rendeles =
        Kapcsolat()
            ->QueryValue(L("select coalesce(sum(rendal.mennyiseg - rendal.keszdb), 0) from rendal"
                           " where cikk = $1 and rendal.allapot < 3"),
                         {aCikk_Kod})
            .toDouble();
    auto f = [cikk](const char* m) { return cikk->FieldByName(L(m)); };
    const double raktar = f("raktar")->AsFloat();
    const double pont = f("cikk_ujrarendeles")->AsFloat();
    Naploz(L("Aktív rendelések: ") + FloatToStr(rendeles));
    Naploz(L("Aktuális készlet: ") + FloatToStr(raktar));
    Naploz(L("Újrarendelési pont: ") + FloatToStr(pont));
    const int mod = f("cikk_autorendeles")->AsInteger();
    // Stock and open orders count together. With a reorder point of 40, a stock of 20 and 30 on
    // order make 50 and nothing happens; with 10 on order the sum is 30 and the order is written.
    // Reaching the point exactly is enough. A cikk_autorendeles of 0, or of 3 and more, turns
    // reordering off, and so does a missing default supplier.
    if (mod == 0 || raktar + rendeles > pont || f("cikk_alapert_beszallito_kod")->AsInteger() == 0 || mod >= 3)
        return false;
    return PurchasingHooks.Auto_Rendeles_Irasa && PurchasingHooks.Auto_Rendeles_Irasa(cikk);
}

// --- Closing -----------------------------------------------------------------------------

void Bizonylat_Lezaras_Tranzakcioban(int aBizfoKod)
{
    // The part of the closing that belongs inside the booking transaction. It does not commit, so
    // the caller still decides whether the voucher stays.
    TervixCommonTools::KeszletFunkcioEllenorzes();
    TervixCommonTools::AlabontasosKeszletTiltas();
    Naploz(L("Bizonylat lezárás kezdete."));
    if (StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc)
        StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc(aBizfoKod);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The two checks are independent, so a profile that matches both gets both follow-up jobs
    // queued.
    if (p.Nyomda237())
        KeszletUtomunka::Sorba(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaHalmozas), aBizfoKod);
    if (p.Csalad427())
        KeszletUtomunka::Sorba(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaFeladas), aBizfoKod);
}

// The order counts: the trigger and the queueing run before the commit, printing after it, so no
// question on the screen holds the booking's row locks. The commit ends the open transaction
// whoever started it. A caller that must keep its own calls Bizonylat_Lezaras_Tranzakcioban, and
// Bizonylat_Lezaras_Utan after its commit.
void Bizonylat_Lezaras(int aBizfoKod, int aMozgasKod, bool aCsendes)
{
    Bizonylat_Lezaras_Tranzakcioban(aBizfoKod);
    if (TervixQuery::InTransaction()) {
        Naploz(L("Tranzakció lezárása."));
        TervixQuery::CommitTransaction();
    }
    Bizonylat_Lezaras_Utan(aBizfoKod, aMozgasKod, aCsendes);
}

void Bizonylat_Lezaras_Utan(int aBizfoKod, int aMozgasKod, bool aCsendes)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Silent mode skips the voucher print as well as the question and the label sheet.
    if (aCsendes) {
        Naploz(L("Csendes mód, kilépünk."));
        return;
    }
    if (TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc)
        TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc(aBizfoKod, false);
    TTervixQuery* m = Mozgas_Lekerdezes_Koddal(aMozgasKod, true);
    bool azonosito = false;
    if (!m->IsEmpty()) {
        // In this family of profiles the question depends on keszletmod being 1, elsewhere on the
        // beszerzes flag and the kellazonosito setting: 1 prints without asking, 2 asks, other
        // values do not print. The question comes last in each condition, so it appears only when
        // its answer counts.
        if (p.Csalad1()) {
            azonosito = m->FieldByName(L("keszletmod"))->AsInteger() == 1
                        && frmTervixMsgDialog::TervixQuestion(L("Nyomtat azonosító lapot?"));
        } else if (m->FieldByName(L("beszerzes"))->AsBoolean()) {
            const int k = TervixCommonTools::KAdmParam.kellazonosito;
            azonosito = k == 1 || (k == 2 && frmTervixMsgDialog::TervixQuestion(L("Nyomtat azonosító lapot?")));
        }
    }
    Naploz(L("Azonosító nyomtatás: ") + (azonosito ? L("igen") : L("nem")));
    if (azonosito && StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc) {
        // The voucher is already booked at this point, so a failed label print is only logged and
        // does not reach the caller as a booking error.
        try {
            StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc(aBizfoKod, true);
        } catch (const std::exception& e) {
            NaplozHiba(L("Azonosító lap nyomtatási hiba: ") + ExceptionMessage(e));
        }
    }
    Naploz(L("Bizonylat lezárás vége."));
}

void Bizonylat_Lekerdezesek_Bezarasa()
{
    for (TTervixQuery* q : {g_fej.data(), g_mozgas.data(), g_cikkKod.data(), g_cikkSzam.data()}) {
        if (!q)
            continue;
        // Guarded one by one, so an error on one query does not keep the others open. The objects
        // themselves stay and are used again.
        try {
            Visszavonas(q);
            q->Close();
        } catch (...) {
            // Closing is best effort: the next use reopens the query.
        }
    }
}

// --- One-line voucher ---------------------------------------------------------------------

namespace {

// An unknown job gives empty text, and the remark is then built without it.
QString Taska_Szoveg(int aTaska)
{
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(aTaska, true);
    return t && t->Letezik() ? t->daTaskaszamPartnerCim() : QString();
}

// Makes a voucher with one line on simple stock. With aLezaratlan the commit is left to the
// caller, and the head code goes out through pBizfoKod.
void Egyszeru_Egy_Tetelu_Bizonylat(int aMozgas, int aTaska, int aCikk, int aPartner, int aKtgHely,
                                   double aMennyiseg, bool aCsendes, const QString& aMegjegyzes, double aErtek,
                                   int aTerhel_Kod, const QString& aMegjegyzes_Elotag, QString& vBizonylatSzam,
                                   bool aLezaratlan = false, int* pBizfoKod = nullptr)
{
    int dummy = 0;
    int& vBizfoKod = pBizfoKod ? *pBizfoKod : dummy;
    TervixCommonTools::KeszletFunkcioEllenorzes();
    // Cleared first and filled only in the last step, so after an error the caller holds no number
    // of a voucher that was not booked.
    vBizonylatSzam.clear();
    TBizfo_Record f;
    Bizfo_Record_Alapertek(f);
    f.Mozgas = aMozgas;
    f.datum = Date();
    f.taska = aTaska;
    if (aKtgHely > 0)
        f.ktghely = aKtgHely;
    QString megj = aMegjegyzes;
    // The remark is built from the inside out and reads prefix, job, own text. With prefix "A",
    // job text "J" and remark "m" it becomes "A J m"; trimming removes the space left by an empty
    // part.
    if (aTaska > 0)
        megj = (Taska_Szoveg(aTaska) + L(" ") + aMegjegyzes).trimmed();
    if (!aMegjegyzes_Elotag.trimmed().isEmpty())
        megj = (aMegjegyzes_Elotag + L(" ") + megj).trimmed();
    f.megj = megj;
    // The partner is stored only for movements that ask for one; otherwise aPartner is dropped
    // without an error. A missing movement is not reported here but raises when the head draws its
    // number.
    TTervixQuery* m = Mozgas_Lekerdezes_Koddal(aMozgas, true);
    if (!m->IsEmpty() && m->FieldByName(L("partner"))->AsBoolean())
        f.partner = aPartner;
    // Head, line and closing in one transaction: the closing commits it, a
    // failure before leaves nothing behind.
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::JoinOrStart);
    TTervixQuery* fej = Uj_Bizonylat_Fej(f, -1);
    // Code and number are copied out now, because the head query is shared and may be moved or
    // closed by later calls.
    const int fejKod = fej->FieldByName(L("kod"))->AsInteger();
    const QString szam = fej->FieldByName(L("szam"))->AsString();
    TBizal_Record t;
    Bizal_Record_Alapertek(t);
    t.Bizfo = fejKod;
    // A price of zero or below leaves the record's default in place.
    if (aErtek > 0)
        t.Ar = aErtek;
    t.Cikk = aCikk;
    t.Mennyiseg = aMennyiseg;
    t.Mozgas = aMozgas;
    t.Terhel_Kod = aTerhel_Kod;
    // An unknown article is only a false result for the line, but here it has to raise: the head
    // is already written and must not remain without its line.
    if (!Uj_Bizonylat_Tetel(t))
        throw Exception(L("Nem található cikk rekord!"));
    // Neither branch commits through tr: the first leaves that to the caller's transaction, the
    // second does it in Bizonylat_Lezaras.
    if (aLezaratlan) {
        Bizonylat_Lezaras_Tranzakcioban(fejKod);
        vBizfoKod = fejKod;
    } else {
        Bizonylat_Lezaras(fejKod, aMozgas, aCsendes);
    }
    vBizonylatSzam = szam;
}

// The same one-line voucher for broken-down stock, with the generator doing the booking. Errors
// raised while the generator works reach the caller with a leading sentence, and the number stays
// empty.
void Csomagos_Egy_Tetelu_Bizonylat(int aMozgas, int aTaska, int aCikk, int aPartner, double aMennyiseg,
                                   bool aCsendes, const QString& aMegjegyzes, double aErtek, int aTerhel_Kod,
                                   const QString& aMegjegyzes_Elotag, int aCsomag_Kod, QString& vBizonylatSzam)
{
    TervixCommonTools::AlabontasosKeszletKotelezo();
    if (aTerhel_Kod > 0)
        throw Exception(L("Ennél a funkciónál nem adható meg terhelés, a terhelés csak máshonnan indítható!"));
    // Without a package code the article must have automatic package handling; otherwise there is
    // nothing to tell which package the quantity belongs to.
    if (aCsomag_Kod <= 0) {
        TTervixCikkData cikk;
        if (!cikk.Megnyitas_Koddal(aCikk, true) || !cikk.daAutomatikus_Csomagkezeles())
            throw Exception(L("A megadott cikk nem automatikus kezelésű!"));
    }
    vBizonylatSzam.clear();
    auto g = std::make_unique<TTervixBizonylatGenerator>();
    try {
        g->Uj_Bizonylat_Keszitese(aMozgas);
        g->Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
        g->Partner_Kod_Mezo()->SetAsInteger(aPartner);
        g->Taska_Kod_Mezo()->SetAsInteger(aTaska);
        g->Datum_Mezo()->SetAsDateTime(Date());
        QString megj = aMegjegyzes;
        if (aTaska > 0)
            megj = Taska_Szoveg(aTaska) + L(" ") + aMegjegyzes;
        if (!aMegjegyzes_Elotag.trimmed().isEmpty())
            megj = (aMegjegyzes_Elotag + L(" ") + megj).trimmed();
        g->Megjegyzes_Mezo()->SetAsString(megj);
        g->Szallito_Mezo()->SetAsString(QString());
        g->Szamla_Mezo()->SetAsString(QString());
        QString csomag = aCsomag_Kod > 0 ? QString::number(aCsomag_Kod) : QString();
        g->Csomag_Hozzaadasa(aCikk, aMennyiseg, aErtek, false, QString(), QString(), QString(), QString(), csomag);
        g->Normal_Bizonylat_Teljes_Mentese(aCsendes);
        vBizonylatSzam = g->Elkeszult_Bizonylat_Szam();
        Naploz(L("Az elkészült bizonylat száma: ") + vBizonylatSzam);
        Naploz(L("Tétel halmaz bezárása."));
    } catch (const std::exception& e) {
        // The text is taken first, then the generator is freed, so its resources are gone before
        // the caller handles the error.
        const QString uz = ExceptionMessage(e);
        NaplozHiba(L("Bizonylat rögzítési hiba: ") + uz);
        Naploz(L("Erőforrások felszabadítása."));
        g.reset();
        Naploz(L(" - kész."));
        throw Exception(L("Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: ") + uz);
    }
    Naploz(L("Erőforrások felszabadítása."));
    g.reset();
    Naploz(L(" - kész."));
}

}  // namespace

void Egy_Tetelu_Bizonylat_Keszitese(int aMozgas, int aTaska, int aCikk, int aPartner, int aKtgHely,
                                    double aMennyiseg, bool aCsendes, const QString& aMegjegyzes, double aErtek,
                                    int aTerhel_Kod, const QString& aMegjegyzes_Elotag, int aCsomag_Kod,
                                    QString& vBizonylatSzam)
{
    // The kind of stock decides the route. aKtgHely is used only on the simple route and
    // aCsomag_Kod only on the package route, where a positive aTerhel_Kod raises.
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        Csomagos_Egy_Tetelu_Bizonylat(aMozgas, aTaska, aCikk, aPartner, aMennyiseg, aCsendes, aMegjegyzes, aErtek,
                                      aTerhel_Kod, aMegjegyzes_Elotag, aCsomag_Kod, vBizonylatSzam);
        return;
    }
    if (aCsomag_Kod > 0)
        throw Exception(L("Nem alábontott készlet esetében nincs csomag kód megadási lehetőség!"));
    Egyszeru_Egy_Tetelu_Bizonylat(aMozgas, aTaska, aCikk, aPartner, aKtgHely, aMennyiseg, aCsendes, aMegjegyzes,
                                  aErtek, aTerhel_Kod, aMegjegyzes_Elotag, vBizonylatSzam);
}

int Egy_Tetelu_Bizonylat_Tranzakcioban(int aMozgas, int aTaska, int aCikk, int aPartner, double aMennyiseg,
                                       const QString& aMegjegyzes, double aErtek, int aTerhel_Kod,
                                       const QString& aMegjegyzes_Elotag, QString& vBizonylatSzam)
{
    // The voucher is made here without a commit. If no transaction were open, the inner one would
    // start its own and nobody would commit it.
    if (!Kapcsolat()->InTransaction())
        throw Exception(L("A bizonylat csak nyitott tranzakcióban készíthető el!"));
    int kod = 0;
    // The 0 leaves the cost place at its default. Nothing is printed from here; the returned head
    // code lets the caller run Bizonylat_Lezaras_Utan after its own commit.
    Egyszeru_Egy_Tetelu_Bizonylat(aMozgas, aTaska, aCikk, aPartner, 0, aMennyiseg, true, aMegjegyzes, aErtek,
                                  aTerhel_Kod, aMegjegyzes_Elotag, vBizonylatSzam, true, &kod);
    return kod;
}

// --- Helpers -------------------------------------------------------------------------------

bool Kulso_Cikkszam_Lathato()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    return p.KodIn({5025, 370, 5099, 374, 10374}) || p.Csalad431() || TervixCommonTools::IsTekercsesNyomda();
}

// Prices are hidden only in shops where IsTekercsesNyomda holds. There any one of the listed
// rights is enough, and right 2022 is asked last, through a different look-up.
bool Ar_Lathato()
{
    if (!TervixCommonTools::IsTekercsesNyomda())
        return true;
    for (int jog : {2, 4, 5, 31, 33})
        if (TervixJogok::VanJogosultsag(jog))
            return true;
    return TervixJogok::JogosultsagKereses(2022);
}

// True means go on: at once for an article that is not protected or a data set without the column,
// otherwise by the user's answer.
bool Vedett_Cikk_Figyelmeztetes(TDataSet* aCikkDS)
{
    TField* v = aCikkDS->FindField(L("vedett"));
    if (!v || !v->AsBoolean())
        return true;
    return frmTervixMsgDialog::TervixQuestion(
        (L("Védett cikk!") + L("\r") + Szoveg(aCikkDS, "vedettMemo") + L("\r") + L("Folytatja?")).trimmed(), -1,
        nullptr, false, 48);
}

namespace {

// Gives false, and leaves vKod as it was, when the consignment store is switched off or the
// article has no pair. The statement must return a single value for $1.
bool Konszig_Par(const char* sql, int aKod, int& vKod)
{
    if (!TervixCommonTools::KAdmParam.KonszigRaktar)
        return false;
    const QVariant v = Kapcsolat()->QueryValue(L(sql), {aKod});  // a sub-select: null when no pair
    if (v.isNull())
        return false;
    vKod = v.toInt();
    return true;
}

}  // namespace

bool Konszignacios_Nyomdacikk(int aBeszCikk, int& vNyomdaCikk)
{
    return Konszig_Par("select (select nyomdacikk from konszigcikkek where beszcikk = $1 limit 1)", aBeszCikk, vNyomdaCikk);
}

bool Konszignacios_Beszcikk(int aNyomdaCikk, int& vBeszCikk)
{
    // Zeroed first, so a caller that ignores the result reads 0; Konszignacios_Nyomdacikk leaves
    // its output unchanged instead.
    vBeszCikk = 0;
    return Konszig_Par("select (select beszcikk from konszigcikkek where nyomdacikk = $1 limit 1)", aNyomdaCikk, vBeszCikk);
}

// Removes a price column from the view for users who may not see prices. A null column is
// accepted, so a second call on the same variable does nothing.
void Ar_Oszlop_Elrejtes(TcxGridDBColumn*& vOszlop, bool aMezoElrejtes)
{
    if (!TervixCommonTools::IsTekercsesNyomda() || !vOszlop || Ar_Lathato())
        return;
    // The field has to be reached before the column is deleted, since it is found through the
    // column.
    if (aMezoElrejtes)
        if (TField* f = vOszlop->Field())
            f->SetVisible(false);
    if (TcxGridDBTableView* v = vOszlop->GridView())
        v->DeleteColumn(vOszlop);
    // The caller's pointer is cleared because the column it pointed to is gone.
    vOszlop = nullptr;
}

bool Vnd_Vip_Nyomda() { return TNyomdaProfil::Aktualis().KodIn({998, 425, 142}); }

// Both conditions are needed for the VIP field: vendor 1300 under another profile, or another
// vendor under a VIP profile, gets vndcl_csomag.
void Vnd_Csomag_Mezonev(int aVendorKod, QString& vMezonev)
{
    vMezonev = aVendorKod == 1300 && Vnd_Vip_Nyomda() ? L("vndcl_csomagvip") : L("vndcl_csomag");
}

void Cikk_Azonosito_Lista_Lekerdezes(const QString& aKodLista, TTervixQuery* aQuery)
{
    QStringList kodok;
    // Each part must be an integer and is written back from the number, so only digits and signs
    // reach the array text. "5, 7,,9" gives {5,7,9}: spaces are trimmed and empty parts skipped. A
    // part such as "7a" raises before the query is touched.
    for (const QString& k : aKodLista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int kod = k.trimmed().toInt(&ok);
        if (!ok)
            throw Exception(L("Érvénytelen cikk kód lista: ") + aKodLista);
        kodok << QString::number(kod);
    }
    aQuery->Close();
    aQuery->SetSQLText(L("select kod, cikkszam, regicikkszam, nev from cikk where kod = any(cast(:kodok as integer[]))"
                         " order by cikkszam"));
    // An empty list gives "{}" and so no rows. A code listed twice still gives one row, and the
    // rows come by item number, not in the order of the list.
    aQuery->ParamByName(L("kodok"))->SetAsString(L("{") + kodok.join(QLatin1Char(',')) + L("}"));
    aQuery->Open();
}

// Builds the label report over an open query without printing it. The query must outlive the
// report, and with a null aOwner the caller has to free the report.
TQuickRep* Cikk_Azonosito_Lista_Report(TTervixQuery* aQuery, QObject* aOwner)
{
    auto* r = new TQuickRep(aOwner);
    r->SetName(L("Tfra_RZANT_CikkIdgCikkAzo"));
    r->Page.PaperSize = qrA4;
    r->Page.Orientation = poPortrait;
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 10;
    r->SetDataSet(aQuery);
    TQRBand* b = r->CreateBand(rbDetail, L("DetailBand1"));
    // At nine tenths of the printable height two bands do not fit on one page, so each article
    // gets its own.
    b->Height = r->PrintAreaPx().height() * 0.9;
    const double w = b->Width();
    double y = 0;
    // Places a caption and below it the value in bold, and moves y on by five times the point
    // size: two for the caption, three for the value, whose box is only two high. The calls below
    // start at 0, 240 and 480 and end at 680. A long value wraps and stretches its box.
    auto sor = [&](const char* cimke, const char* mezo, double pont) {
        auto* l = b->Add<TQRLabel>();
        l->Caption = L(cimke);
        l->Font.PointSize = pont;
        l->SetBounds(0, y, w, pont * 2);
        y += pont * 2;
        auto* t = b->Add<TQRDBText>();
        t->SetDataSet(aQuery);
        t->DataField = L(mezo);
        t->Font.PointSize = pont;
        t->Font.Bold = true;
        t->WordWrap = true;
        t->AutoStretch = true;
        t->SetBounds(0, y, w, pont * 2);
        y += pont * 3;
    };
    sor("Cikkszám:", "cikkszam", 48);
    sor("Név:", "nev", 48);
    sor("Régi cikkszám:", "regicikkszam", 40);
    return r;
}

void Cikk_Azonosito_Lista_Nyomtatas(const QString& aKodLista)
{
    // Declared before the report on purpose: locals are destroyed in reverse order, so the report
    // goes first, while the query it reads from still exists.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    Cikk_Azonosito_Lista_Lekerdezes(aKodLista, q.get());
    std::unique_ptr<TQuickRep> r(Cikk_Azonosito_Lista_Report(q.get(), nullptr));
    kxquickreptools::PreviewReportModal(r.get());
}

}  // namespace TervixKeszletRutinok
