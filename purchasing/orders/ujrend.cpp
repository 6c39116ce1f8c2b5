#include "purchasing/orders/ujrend.h"

#include "base/kxdsmultitext.h"
#include "base/kxrangeparser.h"
#include "communication/letters/tervixlevel.h"
#include "communication/mail/tervixemail.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/utf8.h"
#include "purchasing/orders/anyagrendeles.h"
#include "ui/guidatamodule.h"

#include <QMap>
#include <QStringList>

#include <memory>

using TervixNaplo::Naploz;

namespace UjRend {

QList<TConnectPartner> ConnectPartnerek;

namespace {

TField* F(TDataSet* d, const char* n) { return d->FieldByName(L(n)); }

int HalozatiKod(int aPartner)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select qc_nyomdakod from partner where code=:kod"), {L("kod")}, {aPartner},
                             L("qc_nyomdakod"), v);
    return v.toString().trimmed().toInt();
}

// The letter of the head as stored rows; its text.
QString LevelEpites(int aFejKod)
{
    TTervixLevel l;
    Anyagrendeles::Anyagrendeles_Level(l, aFejKod);
    return l.Text();
}

}  // namespace

void Rendeles_Tetel_Allapot_Modositas(TDataSet* aQuery, int aPkod, int aAllapot, const QVariant& aFejKod,
                                      int aVndAllapot, int aConnectAllapot, const QString& aToken)
{
    Naploz(L("Rendelés tétel állapot módosítás kezdete erre: ") + QString::number(aAllapot));
    std::unique_ptr<TTervixQuery> sajat;
    TDataSet* q = aQuery;
    int pkod = aPkod;
    if (q) {
        if (pkod == 0)
            pkod = F(q, "pkod")->AsInteger();
    } else {
        sajat.reset(CreateTervixQuery(nullptr, L("select * from rendal where pkod = :pkod"), true, L("pkod"),
                                      L("rendal_pkod_seq")));
        sajat->ParamByName(L("pkod"))->SetAsInteger(pkod);
        q = sajat.get();
    }
    Naploz(L("Rendelés altétel kód: ") + QString::number(pkod));
    try {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
        if (!q->Active())
            q->Open();
        if (q->IsEmpty())
            throw Exception(L("A tétel nem található!"));
        q->Edit();
        F(q, "allapot")->SetAsInteger(aAllapot);
        if (aAllapot == 2 && !aFejKod.isNull()) {
            Naploz(L("A rendelés fej kód felülírása: ") + aFejKod.toString());
            F(q, "kod")->SetAsVariant(aFejKod);
        }
        Naploz(L("Egyéb mezők."));
        if (aVndAllapot >= 0)
            F(q, "rnal_vndallapot")->SetAsInteger(aVndAllapot);
        if (aConnectAllapot > 0) {
            F(q, "connectallapot")->SetAsInteger(aConnectAllapot);
            F(q, "connectpartner")->SetAsInteger(1);
        }
        if (!aToken.isEmpty())
            F(q, "rnal_token")->SetAsString(aToken);
        Naploz(L("Rendelés altétel mentése."));
        q->Post();
        Naploz(L(" - mentve."));
        Naploz(L("Log."));
        TervixCommonTools::AutologBeirasAktUser(2, pkod, aAllapot);
        Naploz(L("Log kész."));
        tr.Commit();
    } catch (const Exception& e) {
        if (q->State() != dsBrowse && q->Active())
            q->Cancel();
        TervixNaplo::NaplozHiba(e.Message());
        throw Exception(L("Nem sikerült a rendelés tétel állapotát módosítani!Tétel kód: ") + QString::number(pkod) +
                        L("\rÁllapot: ") + QString::number(aAllapot) + L("\rA hibaüzenet:\r") + e.Message());
    }
    Naploz(L("Rendelés altétel állapotmódosítás vége."));
}

QString Megszolitas(const QString& aSablon, const QString& aNev)
{
    QString s = aSablon;
    if (s.contains(L("<név>"))) {
        const int i = s.indexOf(L("<név>"), 0, Qt::CaseInsensitive);
        s.replace(i, 5, aNev);
    }
    const int j = s.indexOf(L("{név}"), 0, Qt::CaseInsensitive);
    if (j >= 0)
        s.replace(j, 5, aNev);
    return s;
}

QString Osszesites(const QList<TOsszesitoSor>& aSorok)
{
    QStringList datumok;
    QMap<QString, QMap<QString, double>> osszegek;
    for (const TOsszesitoSor& r : aSorok) {
        if (!datumok.contains(r.Datum))
            datumok << r.Datum;
        osszegek[r.Datum][r.Me] += r.Mennyiseg;
    }
    QStringList sorok;
    for (const QString& d : datumok) {
        sorok << d + u':';
        const QMap<QString, double>& m = osszegek[d];
        for (auto i = m.cbegin(); i != m.cend(); ++i)
            sorok << FloatToStr(i.value()) + u' ' + i.key();
    }
    return sorok.join(u'\n');
}

QList<TTetelTerv> TetelTervek(int aPartner, const QList<TLevelTetel>& aTetelek)
{
    int connect = 0;
    for (const TConnectPartner& c : ConnectPartnerek)
        if (c.lokalkod == aPartner) {
            connect = c.kod;
            break;
        }
    TKXRange festek;
    if (connect > 0) {
        QString hiba;
        kxrangeparser::ParseRange(TervixCommonTools::KAdmParam.FestekCikkszam, festek, false, false, hiba);
    }
    const int halozat = HalozatiKod(aPartner);
    QList<TTetelTerv> tervek;
    for (const TLevelTetel& t : aTetelek) {
        TTetelTerv r;
        r.Pkod = t.Pkod;
        r.Megnevezes = t.Megnevezes;
        r.ConnectAllapot = connect > 0 && kxrangeparser::ValueInRange(t.Cikkszam, festek) ? 10 : -1;
        if (halozat >= 1) {
            GuiDatamodule::TvxConToken(halozat, 100, t.Pkod, r.Token);
            r.VndAllapot = 5;
        }
        tervek << r;
    }
    return tervek;
}

bool RendelesKuldes(int aFejKod, int aPartner, const QList<TLevelTetel>& aTetelek)
{
    Naploz(L("A megrendelt tételek kódjainak kigyűjtése."));
    const QList<TTetelTerv> tervek = TetelTervek(aPartner, aTetelek);

    Naploz(L("HTML generálás."));
    QString html;
    {
        // The letter reads the lines under the head: built on them as they
        // will be, then undone until the mail is sent.
        TPgTransaction proba(GlobalPgConnection.data(), TPgTransactionMode::New);
        for (const TTetelTerv& t : tervek)
            if (TervixQuery::ExecSQLParams(L("update rendal set kod=:kod where pkod=:pkod and allapot=1"),
                                           {L("kod"), L("pkod")}, {aFejKod, t.Pkod}) != 1)
                throw Exception(L("Nem sikerült a rendelés tétel állapotát módosítani!Tétel kód: ") +
                                QString::number(t.Pkod) + L("\rÁllapot: 2\rA hibaüzenet:\rA tétel nem található!"));
        html = LevelEpites(aFejKod);
        proba.Rollback();
    }

    QVariant nevKod;
    TervixQuery::GetSQLValue(L("select nev from rendfo where kod=:kod"), {L("kod")}, {aFejKod}, L("nev"), nevKod);
    const TTervixNevData* n = TervixCommonTools::GetNevData(nevKod.toInt());
    const QString nev = n && n->Letezik() ? n->daNev() : QString();
    const QString email = n && n->Letezik() ? n->daEmail() : QString();
    Naploz(L("Címzett:\rNév: ") + nev + L("\rEmail: ") + email);

    if (!TervixEmail::EmailSzerkesztoMegnyitasa(html, L("RND"), aFejKod, aPartner, false,
                                                QString::number(aFejKod) + L(". megrendelés"),
                                                TervixUtils::EmailCimFormazas(nev, email, L("TO:")), QString())) {
        Naploz(L("A levél nem ment el, a tételek rendelhetők maradnak."));
        return false;
    }

    {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        for (const TTetelTerv& t : tervek)
            Rendeles_Tetel_Allapot_Modositas(nullptr, t.Pkod, 2, aFejKod, t.VndAllapot, t.ConnectAllapot, t.Token);
        LevelEpites(aFejKod);
        tr.Commit();
    }

    const int halozat = HalozatiKod(aPartner);
    if (halozat >= 1)
        for (const TTetelTerv& t : tervek)
            if (t.ConnectAllapot > 0)
                GuiDatamodule::TvxConFeladas(halozat, 0, t.Pkod, QString(), t.Megnevezes, 110,
                                             TervixCommonTools::AktUserKod);
    if (halozat > 0 && !tervek.isEmpty()) {
        const QString partner = QString::number(aPartner);
        std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, L("select * from rendfo where kod=:kod")));
        fej->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        std::unique_ptr<TTervixQuery> al(CreateTervixQuery(
            nullptr, L("select rendal.*, cikk.cikkszam, ic.cikkszam as idegencikkszam  from rendal"
                       " inner join cikk on cikk.kod = rendal.cikk  left join idegencikk ic on ic.cikk=cikk.kod"
                       " and ic.partner=:partner where rendal.kod=:kod order by rendal.pkod")));
        al->ParamByName(L("partner"))->SetAsInteger(aPartner);
        al->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        std::unique_ptr<TTervixQuery> level(CreateTervixQuery(
            nullptr, L("select * from tervixlevel where leveltipus='anyagrendeles' and levelkod=:kod order by kod")));
        level->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        fej->Open();
        al->Open();
        level->Open();
        GuiDatamodule::TvxConFeladas(halozat, 0, tervek.last().Pkod, Rendeles_XML(fej.get(), al.get(), level.get()),
                                     QString::number(aFejKod) + L(". anyagrendelés"), 130,
                                     TervixCommonTools::AktUserKod);
    }
    return true;
}

void RendelesLezaras(int aFejKod, const QList<int>& aKodok)
{
    Naploz(L("A rendelés altételek lezárása."));
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
    for (int kod : aKodok)
        Rendeles_Tetel_Allapot_Modositas(nullptr, kod, 2, aFejKod, -1, -1, QString());
    tr.Commit();
    Naploz(L(" - kész."));
}

QString Rendeles_XML(TDataSet* aFej, TDataSet* aTetel, TDataSet* aLevel)
{
    TKXDSXMLStorage t;
    t.Add(L("FEJ"), aFej);
    t.Add(L("TETEL"), aTetel);
    t.Add(L("LEVEL"), aLevel);
    QString s;
    t.SaveToString(s);
    return s;
}

}  // namespace UjRend
