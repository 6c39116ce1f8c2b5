/*
 * Books the pallets moved with a document as rows, balances and vouchers, and builds two small
 * texts. RaklapKeszletModositas first collects the data set into TSor entries, inserts them with
 * one statement and takes back their keys, then changes the partner's balances, and only after
 * that calls Bizonylat once for each direction. The keys must be known by then, because Bizonylat
 * writes its remarks onto the rows by key. The booking runs on the connection of the caller's
 * transaction, so an exception raised on the way leaves the fate of the rows already written to
 * the caller.
 */
#include "dispatch/pallets/raklapkeszlet.h"

#include "communication/attachments/fajlok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixbizonylatgenerator.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace RaklapKeszlet {

namespace {

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

// Kod stays 0 until the insert has returned the keys. A Cikk below 1 means a kind without a stock
// article: it gets its row, but neither a balance nor a voucher item.
struct TSor {
    int Kod = 0;   // the szallitraklap row
    int Cikk = 0;
    int Oda = 0;
    int Vissza = 0;
};

// A column K does not have and a NULL both read as 0, so a data set without cikk books its rows
// with no article.
int Egesz(TDataSet* K, const char* Mezo)
{
    TField* f = K->FindField(QString::fromLatin1(Mezo));
    return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

// The pallet stock voucher of movement Mozgas with sign Elojel (+1 the
// issue of oda, -1 the receipt of vissza) over the booked rows.
void Bizonylat(TPgTransaction& Tr, int Mozgas, int Elojel, const std::vector<TSor>& Sorok, const QString& Tipus,
               const QString& Szam, int Partner)
{
    TPgConnection* c = Tr.Connection();
    // An unknown movement and a NULL keszletmod both give -99, which matches neither sign. The
    // issue (+1) goes on only with keszletmod -1 and the receipt (-1) only with +1; otherwise the
    // voucher is left out without an error.
    const QVariant mod = c->QueryValue(QStringLiteral("select coalesce((select keszletmod from mozgas where kod = $1),"
                                                      " -99)"),
                                       {Mozgas});
    if (mod.toInt() != -Elojel)
        return;
    Naploz(L("Alábontott készlet ág."));
    Naploz(L("Bizonylat előkészítése."));
    TTervixBizonylatGenerator gen;
    gen.Uj_Bizonylat_Keszitese(Mozgas);
    // The floor cuts the time of day off: 45000.75 becomes 45000.
    gen.Datum_Mezo()->SetAsDateTime(std::floor(TervixQuery::GetServerTime()));
    gen.Partner_Kod_Mezo()->SetAsInteger(Partner);
    const QString ceg = c->QueryValue(QStringLiteral("select coalesce((select company from partner where code = $1),"
                                                     " '')"),
                                      {Partner})
                            .toString();
    gen.Megjegyzes_Mezo()->SetAsString(ceg + L(" - ") + Szam);
    gen.Egyeb_Megjegyzes_Mezo()->SetAsString(Fajlok::FajlTipusNev(Tipus.isEmpty() ? L("SZL") : Tipus) + L(" szám: ") +
                                             Szam);
    Naploz(L("Tételek hozzáadása."));
    // The rows' articles, read once.
    struct TCikk {
        QString Cikkszam;
        double Raktar = 0, Ertek = 0;
    };
    QHash<int, TCikk> cikkek;
    // With no article in the rows the query is spared and the map stays empty; the item loop skips
    // such rows before it looks anything up.
    if (std::any_of(Sorok.begin(), Sorok.end(), [](const TSor& s) { return s.Cikk >= 1; })) {
        QStringList kodok;
        for (const TSor& s : Sorok)
            if (s.Cikk >= 1)
                kodok << QString::number(s.Cikk);
        std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(
            nullptr, QStringLiteral("select kod, cikkszam, coalesce(raktar, 0) as raktar, coalesce(ubear, 0) as ubear"
                                    " from cikk where kod = any(cast(:kodok as integer[]))")));
        cikk->ParamByName(QStringLiteral("kodok"))->SetAsString(QLatin1Char('{') + kodok.join(QLatin1Char(',')) +
                                                                 QLatin1Char('}'));
        cikk->Open();
        for (; !cikk->Eof(); cikk->Next())
            cikkek.insert(cikk->FieldByName(QStringLiteral("kod"))->AsInteger(),
                          {cikk->FieldByName(QStringLiteral("cikkszam"))->AsString(),
                           cikk->FieldByName(QStringLiteral("raktar"))->AsFloat(),
                           cikk->FieldByName(QStringLiteral("ubear"))->AsFloat()});
    }
    QList<int> hozzaadott;
    // The rows short of stock, marked by one statement after the loop.
    std::vector<int> hianyKod;
    std::vector<QByteArray> hianySzoveg;
    for (const TSor& s : Sorok) {
        if (s.Cikk < 1)
            continue;
        // A row may carry both directions: with oda 5 and vissza 2 the issue call takes 5 and the
        // receipt call 2. A quantity that rounds to zero or less adds no item.
        const double q = Elojel > 0 ? s.Oda : s.Vissza;
        if (TervixCommonTools::Kerekit4Tizedes(q) <= 0)
            continue;
        const auto cikk = cikkek.constFind(s.Cikk);
        // Nothing in this unit catches the exception, so an article key without its cikk row ends
        // the whole booking.
        if (cikk == cikkek.cend())
            throw Exception(L("A raklap cikke nem található: ") + QString::number(s.Cikk));
        const QString& cikkszam = cikk->Cikkszam;
        const double raktar = cikk->Raktar;
        const double ertek = cikk->Ertek;
        Naploz(L("   Cikkszám: ") + cikkszam + L(" / DB: ") + QString::number(q) + L(" / Cikk: ") +
               QString::number(s.Cikk) + L(" / Érték: ") + QString::number(ertek) + L(" / Raklaplog.kod: ") +
               QString::number(s.Kod));
        // Only the issue needs stock. With 3 in stock and 5 wanted the row is put on the shortage
        // list and all 5 stay out of the voucher, not just the missing 2.
        if (Elojel > 0 && raktar < q) {
            Naploz(L("*****Nincs elég készlet!*****"));
            hianyKod.push_back(s.Kod);
            hianySzoveg.push_back(KeszlethianySzoveg(raktar, cikkszam).toUtf8());
            continue;
        }
        QString csomag;
        gen.Csomag_Hozzaadasa(s.Cikk, q, ertek, false, QString(), QString(), QString(), QString(), csomag);
        hozzaadott << s.Kod;
    }
    // Stands before the early return below, so the rows are marked even when no item is left to
    // save. It replaces the remark instead of adding to it.
    if (!hianyKod.empty())
        c->ExecSQL(QStringLiteral("update szallitraklap s set megjegyzes = u.szoveg from unnest($1, $2) u(kod, szoveg)"
                                  " where s.kod = u.kod"),
                   {PgIntArray(hianyKod), PgTextArray(hianySzoveg)});
    Naploz(L("Tételek száma: ") + QString::number(gen.Csomagok_Szama()) + L(" / ") +
           QString::number(hozzaadott.size()));
    if (hozzaadott.isEmpty()) {
        NaplozHiba(L("NINCS MIT MENTENI!"));
        return;
    }
    // Saved in the same transaction as the rows, so the voucher and the remark naming it stand or
    // fall together. The number is read after saving, and an empty one leaves the remarks as they
    // are.
    gen.Bizonylat_Mentese(Tr);
    const QString v = gen.Elkeszult_Bizonylat_Szam();
    if (!v.isEmpty()) {
        QStringList kodok;
        for (int k : hozzaadott)
            kodok << QString::number(k);
        // A remark already there (the other voucher's number) is kept apart by "; ".
        c->ExecSQL(QStringLiteral("update szallitraklap set megjegyzes = coalesce(nullif(megjegyzes, '') || '; ', '')"
                                  " || 'Bizonylat: ' || $1 where kod = any(cast($2 as integer[]))"),
                   {v, QStringLiteral("{") + kodok.join(QLatin1Char(',')) + QStringLiteral("}")});
    }
    Naploz(L("Minden kész."));
}

}  // namespace

// string_agg gives NULL over no rows, which coalesce turns into an empty text.
QString DiszpoInzertLista(int Diszpo)
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select coalesce(string_agg(inzertek.nev, ',' order by diszpoinzert.kod), '') from"
                                    " inzertek inner join diszpoinzert on inzertek.kod = diszpoinzert.inzertkod where"
                                    " diszpoinzert.diszpokod = $1"),
                     {Diszpo})
        .toString();
}

QString KeszlethianySzoveg(double Keszlet, const QString& Cikkszam)
{
    return L("*****Nincs elég készlet!*****\rAktuális készlet: ") + QString::number(Keszlet) + L(" Cikkszám: ") + Cikkszam;
}

QList<int> RaklapKeszletModositas(TPgTransaction& Tr, TDataSet* K, const QString& Tipus, const QString& Szam,
                                  bool NincsBizonylat, int Partner, int Kulcs)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    std::vector<TSor> sorok;
    const QString tipus = Tipus.toUpper();
    std::vector<int> raklap;
    std::vector<QByteArray> nev;
    for (K->First(); !K->Eof(); K->Next()) {
        TSor s;
        s.Oda = Egesz(K, "oda");
        s.Vissza = Egesz(K, "vissza");
        // Kinds without movement are dropped before any of the lists grows. This keeps sorok,
        // raklap and nev alike index for index, which the insert relies on.
        if (s.Oda == 0 && s.Vissza == 0)
            continue;
        s.Cikk = Egesz(K, "cikk");
        sorok.push_back(s);
        raklap.push_back(Egesz(K, "kod"));
        nev.push_back(K->FieldByName(QStringLiteral("nev"))->AsString().toUtf8());
    }
    if (sorok.empty())
        return {};
    // The rows by one insert in the table's order; their keys come back
    // ascending, as the sequence gave them.
    std::vector<int> oda, vissza, cikk;
    for (const TSor& s : sorok) {
        oda.push_back(s.Oda);
        vissza.push_back(s.Vissza);
        cikk.push_back(s.Cikk);
    }
    // unnest pairs the five arrays by position, and the ordinality i fixes the order of insertion.
    // With the keys 51, 52 and 53 returned, the first entry of sorok gets 51 and the last 53.
    const QStringList kodok =
        c->QueryValue(QStringLiteral("with t as (insert into szallitraklap (oda, vissza, raklap_kod, partner, cikk,"
                                     " szallito_kod, x_ins_user, nev, tipus) select u.oda, u.vissza, u.raklap, $1,"
                                     " u.cikk, $2, $3, u.nev, $4 from unnest($5, $6, $7, $8, $9) with ordinality"
                                     " u(oda, vissza, raklap, cikk, nev, i) order by u.i returning kod)"
                                     " select string_agg(kod::text, ',' order by kod) from t"),
                      {Partner, Kulcs, TervixCommonTools::AktUserKod, tipus, PgIntArray(oda), PgIntArray(vissza),
                       PgIntArray(raklap), PgIntArray(cikk), PgTextArray(nev)})
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The keys are handed out by position, so a differing count would tie remarks to the wrong
    // rows.
    if (size_t(kodok.size()) != sorok.size())
        throw Exception(L("A raklap sorok írása nem sikerült."));
    for (size_t i = 0; i < sorok.size(); ++i)
        sorok[i].Kod = kodok[qsizetype(i)].toInt();
    // The balances: one relative change per pallet article, in article
    // order so that two bookings of one partner lock them alike.
    {
        std::vector<int> cikkek, db;
        for (const TSor& s : sorok)
            if (s.Cikk > 0) {
                cikkek.push_back(s.Cikk);
                // Pallets still with the partner count as positive: 5 handed over and 2 taken back
                // raise the balance by 3.
                db.push_back(s.Oda - s.Vissza);
            }
        // The group by is needed for more than the sum: one insert with on conflict do update may
        // not touch the same row twice, so an article listed twice would raise an error.
        if (!cikkek.empty())
            c->ExecSQL(QStringLiteral("insert into \"PartnerRaklap\" as p (parrak_partner, parrak_cikk, parrak_db)"
                                      " select $1, u.cikk, sum(u.db) from unnest($2, $3) u(cikk, db) group by u.cikk"
                                      " order by u.cikk on conflict (parrak_partner, parrak_cikk) do update set"
                                      " parrak_db = p.parrak_db + excluded.parrak_db"),
                       {Partner, PgIntArray(cikkek), PgIntArray(db)});
    }
    if (!NincsBizonylat && !sorok.empty()) {
        // The issue must come first. Its shortage text overwrites the remark, and the receipt's
        // number is then added behind it; the other way round the shortage text would wipe out
        // that number.
        Bizonylat(tr, TervixCommonTools::KAdmParam.RaklapKi, +1, sorok, tipus, Szam, Partner);
        Bizonylat(tr, TervixCommonTools::KAdmParam.Raklapbe, -1, sorok, tipus, Szam, Partner);
    }
    QList<int> r;
    for (const TSor& s : sorok)
        r << s.Kod;
    return r;
}

}  // namespace RaklapKeszlet
