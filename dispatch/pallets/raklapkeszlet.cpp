#include "dispatch/pallets/raklapkeszlet.h"

#include "communication/attachments/fajlok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixbizonylatgenerator.h"

#include <QList>

#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace RaklapKeszlet {

namespace {

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

struct TSor {
    int Kod = 0;   // the szallitraklap row
    int Cikk = 0;
    int Oda = 0;
    int Vissza = 0;
};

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
    const QVariant mod = c->QueryValue(QStringLiteral("select coalesce((select keszletmod from mozgas where kod = $1),"
                                                      " -99)"),
                                       {Mozgas});
    if (mod.toInt() != -Elojel)
        return;
    Naploz(L("Alábontott készlet ág."));
    Naploz(L("Bizonylat előkészítése."));
    TTervixBizonylatGenerator gen;
    gen.Uj_Bizonylat_Keszitese(Mozgas);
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
    QList<int> hozzaadott;
    for (const TSor& s : Sorok) {
        if (s.Cikk < 1)
            continue;
        const double q = Elojel > 0 ? s.Oda : s.Vissza;
        if (TervixCommonTools::Kerekit4Tizedes(q) <= 0)
            continue;
        std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(
            nullptr, QStringLiteral("select cikkszam, coalesce(raktar, 0) as raktar, coalesce(ubear, 0) as ubear from cikk"
                                    " where kod = :kod")));
        cikk->ParamByName(QStringLiteral("kod"))->SetAsInteger(s.Cikk);
        cikk->Open();
        if (cikk->Eof())
            throw Exception(L("A raklap cikke nem található: ") + QString::number(s.Cikk));
        const QString cikkszam = cikk->FieldByName(QStringLiteral("cikkszam"))->AsString();
        const double raktar = cikk->FieldByName(QStringLiteral("raktar"))->AsFloat();
        const double ertek = cikk->FieldByName(QStringLiteral("ubear"))->AsFloat();
        Naploz(L("   Cikkszám: ") + cikkszam + L(" / DB: ") + QString::number(q) + L(" / Cikk: ") +
               QString::number(s.Cikk) + L(" / Érték: ") + QString::number(ertek) + L(" / Raklaplog.kod: ") +
               QString::number(s.Kod));
        if (Elojel > 0 && raktar < q) {
            Naploz(L("*****Nincs elég készlet!*****"));
            c->ExecSQL(QStringLiteral("update szallitraklap set megjegyzes = $1 where kod = $2"),
                       {KeszlethianySzoveg(raktar, cikkszam), s.Kod});
            continue;
        }
        QString csomag;
        gen.Csomag_Hozzaadasa(s.Cikk, q, ertek, false, QString(), QString(), QString(), QString(), csomag);
        hozzaadott << s.Kod;
    }
    Naploz(L("Tételek száma: ") + QString::number(gen.Csomagok_Szama()) + L(" / ") +
           QString::number(hozzaadott.size()));
    if (hozzaadott.isEmpty()) {
        NaplozHiba(L("NINCS MIT MENTENI!"));
        return;
    }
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
    for (K->First(); !K->Eof(); K->Next()) {
        TSor s;
        s.Oda = Egesz(K, "oda");
        s.Vissza = Egesz(K, "vissza");
        if (s.Oda == 0 && s.Vissza == 0)
            continue;
        s.Cikk = Egesz(K, "cikk");
        s.Kod = c->QueryValue(QStringLiteral("insert into szallitraklap (oda, vissza, raklap_kod, partner, cikk,"
                                             " szallito_kod, x_ins_user, nev, tipus) values ($1, $2, $3, $4, $5, $6,"
                                             " $7, $8, $9) returning kod"),
                              {s.Oda, s.Vissza, Egesz(K, "kod"), Partner, s.Cikk, Kulcs,
                               TervixCommonTools::AktUserKod, K->FieldByName(QStringLiteral("nev"))->AsString(), tipus})
                     .toInt();
        if (s.Cikk > 0)
            c->ExecSQL(QStringLiteral("insert into \"PartnerRaklap\" as p (parrak_partner, parrak_cikk, parrak_db)"
                                      " values ($1, $2, $3) on conflict (parrak_partner, parrak_cikk) do update set"
                                      " parrak_db = p.parrak_db + excluded.parrak_db"),
                       {Partner, s.Cikk, s.Oda - s.Vissza});
        sorok.push_back(s);
    }
    if (!NincsBizonylat && !sorok.empty()) {
        Bizonylat(tr, TervixCommonTools::KAdmParam.RaklapKi, +1, sorok, tipus, Szam, Partner);
        Bizonylat(tr, TervixCommonTools::KAdmParam.Raklapbe, -1, sorok, tipus, Szam, Partner);
    }
    QList<int> r;
    for (const TSor& s : sorok)
        r << s.Kod;
    return r;
}

}  // namespace RaklapKeszlet
