// Prepared queries of the finished-goods lists, the list actions over the
// selected row and the high-bay and allocation tests of packages.

#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixmultistringlist.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixuserdata.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "ui/frmgetvalue.h"

#include <QDate>

using keszarubelso::Ertek;
using keszarubelso::Nyit;
using TervixNaplo::NaplozHiba;

namespace keszarudatamodule {

bool GetPreperedQuery(const QString& aCaption, const QString& aSQL, std::unique_ptr<TTervixQuery>& vQuery)
{
    try {
        vQuery.reset(CreateTervixQuery(KeszaruData_Peldany(), aSQL));
        vQuery->SetReadOnly(true);
        vQuery->Prepare();
    } catch (const Exception& E) {
        vQuery.reset();
        NaplozHiba(QStringLiteral("TKeszaruData.GetPreperedQuery(%1): %2").arg(aCaption, E.Message()));
        return false;
    }
    return GetPreperedQuery(aCaption, vQuery);
}

bool GetPreperedQuery(const QString& aCaption, std::unique_ptr<TTervixQuery>& vQuery)
{
    try {
        if (!vQuery)
            throw Exception(QStringLiteral("GetPreperedQuery: Hibás függvényhívás (%1)").arg(aCaption));
        if (TParam* p = vQuery->Params().FindParam(QStringLiteral("datum"))) {
            TDateTime d = Date();
            if (!frmGetValue::GetDateValue(L("Adjon meg egy dátumot"), aCaption, d, false,
                                           QDateToDateTime(QDate(2010, 1, 1)), Date()))
                return false;
            p->SetValue(DateTimeToQDate(d));
        }
        if (TParam* p = vQuery->Params().FindParam(QStringLiteral("tol"))) {
            const QDate ma = DateTimeToQDate(Date());
            const QDate elso(ma.year(), ma.month(), 1);
            const QDate utolso = elso.addMonths(1).addDays(-1);
            TDateTime tol = QDateToDateTime(elso), ig = QDateToDateTime(utolso);
            if (!frmGetValue::GetDateInterval(L("Adjon meg egy időszakot"), aCaption, tol, ig,
                                              QDateToDateTime(QDate(2010, 1, 1)), QDateToDateTime(utolso), false))
                return false;
            p->SetValue(DateTimeToQDate(tol));
            if (TParam* i = vQuery->Params().FindParam(QStringLiteral("ig")))
                i->SetValue(DateTimeToQDate(ig));
        }
        return true;
    } catch (const Exception& E) {
        vQuery.reset();
        NaplozHiba(QStringLiteral("TKeszaruData.GetPreperedQuery(%1): %2").arg(aCaption, E.Message()));
        return false;
    }
}

bool GetPreperedQueryByName(const QString& aNev, const QStringList& aParamNevek, const QVariantList& aErtekek,
                            std::unique_ptr<TTervixQuery>& vQuery)
{
    if (aParamNevek.size() != aErtekek.size())
        throw Exception(L("Eltérő paraméter és érték párok!\r\n") + aNev);
    try {
        QString sql = KeszaruData_Peldany()->smslBelsoListak->ByName(aNev);
        if (sql.isEmpty())
            throw Exception(L("Ismeretlen lekérdezés: ") + aNev);
        TervixUserData::ConvertLegacySQLText(sql);
        vQuery.reset(CreateTervixQuery(KeszaruData_Peldany(), sql));
        vQuery->SetReadOnly(true);
        for (int i = 0; i < aParamNevek.size(); ++i)
            vQuery->ParamByName(aParamNevek[i])->SetValue(aErtekek[i]);
        return true;
    } catch (const Exception& E) {
        NaplozHiba(QStringLiteral("GetPreperedQueryByName(%1): %2").arg(aNev, E.Message()));
        vQuery.reset();
        throw Exception(QStringLiteral("GetPreperedQueryByName(%1):\r\n%2").arg(aNev, E.Message()));
    }
}

bool Karucsomagok_Magasraktarban(const QVector<int>& aCsomagok)
{
    if (aCsomagok.isEmpty() || !TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    for (int k : aCsomagok)
        if (Karucsomag_Magasraktarban(k))
            return true;
    return false;
}

bool Karucsomagok_MagasraktarbanLista(const QVector<int>& aCsomagok, QString& vSzoveg)
{
    vSzoveg.clear();
    if (aCsomagok.isEmpty() || !TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    bool van = false;
    for (int k : aCsomagok)
        if (Karucsomag_Magasraktarban(k)) {
            van = true;
            vSzoveg += Ertek(L("select ") + CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("cs.kod")) +
                                 L(" as csomagszam from karucsomag cs where cs.kod=:kod"),
                             {{"kod", k}})
                           .toString() +
                       QStringLiteral("\r");
        }
    return van;
}

bool Karucsomagok_MozgasTervben(const QVector<int>& aCsomagok, bool aBetarolas)
{
    if (aCsomagok.isEmpty() || !TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    return Ertek(L("select count(1) from mrmozgasterv mt join mrcikk mc on mc.kod=mt.mrcikk where (mt.aktiv)and"
                   "(mc.cikktipus=3) and (mt.csomagkod = any(cast(:lista as integer[]))) and (mt.betarolas = :be)"),
                 {{"lista", IntTomb(aCsomagok)}, {"be", aBetarolas}})
               .toInt() > 0;
}

bool KaruCsomagok_ReszbenKiutalva(const QVector<int>& aCsomagok)
{
    if (aCsomagok.isEmpty())
        return false;
    // Only the active allocations count: a revoked one holds nothing.
    return Ertek(L("select count(1) from (select cs.kod from karucsomag cs join karukiutalasnaplo kn on (kn.csomag ="
                   " cs.kod)and(kn.bejegyzes='Kiutalás')and(kn.aktiv=1) where (cs.kod = any(cast(:lista as"
                   " integer[]))) group by cs.kod, cs.mennyiseg having cs.mennyiseg > sum(kn.mennyiseg)) x"),
                 {{"lista", IntTomb(aCsomagok)}})
               .toInt() > 0;
}

std::unique_ptr<TTervixQuery> KaruListaReszletek(int aCikk)
{
    return Nyit(L("select c.kod cikk, rh.kod rakhelykod, p.company \"Partner\", rk.nev \"Raktár\", rh.nev \"Rakhely\","
                  " c.cikkszam \"Cikkszám\", c.cikkszam2 \"Cikkszám 2\", c.nev \"Megnevezés\","
                  " coalesce(sum(cs.mennyiseg), 0) \"Mennyiség\","
                  " coalesce(sum((select sum(n.mennyiseg) from karukiutalasnaplo n where n.csomag = cs.kod)), 0)"
                  " \"Kiutalt mennyiség\", c.meegyseg \"Mennyiségi egység\","
                  " sum(cs.mennyiseg * coalesce(cs.cikkbeszarnetto, 0)) \"Nettó Beszerzési ár\","
                  " sum(cs.mennyiseg * coalesce(c.listaar, 0)) \"Listaár\", c.listaardeviza \"Devizanem\","
                  " sum(cs.mennyiseg * coalesce(c.listaar, 0)) * coalesce((select d.arfolyam from dev d where d.dev ="
                  " c.listaardeviza limit 1), 0) \"Listaár HUF\""
                  " from karucsomag cs join karucikk c on c.kod = cs.cikk left join karurakhely rh on rh.kod ="
                  " cs.rakhely left join karuraktar rk on rk.kod = rh.raktar left join partner p on p.code = c.partner"
                  " where cs.aktiv = 1 and (rh.kod is not null) and ((c.kod = :cikk) or (coalesce(:cikk, 0) = 0))"
                  " group by c.kod, rh.kod, p.company, rk.nev, rh.nev, c.cikkszam, c.cikkszam2, c.nev, c.meegyseg,"
                  " c.listaardeviza order by c.cikkszam, rk.nev, rh.nev"),
                {{"cikk", aCikk}});
}

namespace {

int MezoErtek(TDataSet* ds, const char* n)
{
    TField* f = ds ? ds->FindField(QString::fromLatin1(n)) : nullptr;
    if (!f)
        return -1;
    bool ok = false;
    const int v = f->AsVariant().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

bool listaCsomagok(QObject* aAdathalmaz)
{
    auto* ds = qobject_cast<TDataSet*>(aAdathalmaz);
    if (const int rakhely = MezoErtek(ds, "rakhelykod"); rakhely >= 0)
        return karucsomag_listaform::KaruCsomag_Lista_Megnyitas(KeszaruData_Peldany(), 0, rakhely);
    int cikk = MezoErtek(ds, "cikk");
    if (cikk < 0)
        cikk = MezoErtek(ds, "karucikkkod");
    if (cikk < 0)
        throw Exception(L("listaCsomagok: Hibás függvényhívás (mezőhiány: cikk vagy rakhelykod)!"));
    return karucsomag_listaform::KaruCsomag_Lista_Megnyitas(KeszaruData_Peldany(), cikk, 0);
}

int _keszaruCikkKulcs(QObject* aAdathalmaz)
{
    auto* ds = qobject_cast<TDataSet*>(aAdathalmaz);
    int kod = MezoErtek(ds, "karucikkkod");
    if (kod <= 0)
        kod = MezoErtek(ds, "kod");
    if (kod < 0)
        throw Exception(L("_keszaruCikk: Hibás függvényhívás (mezőhiány: kod)!"));
    return kod;
}

void _keszaruCikk(QObject* aAdathalmaz)
{
    const int kod = _keszaruCikkKulcs(aAdathalmaz);
    if (KaruCikk_ItemForm::KaruCikk_Megnyitas(kod, KeszaruData_Peldany()))
        if (auto* ds = qobject_cast<TDataSet*>(aAdathalmaz))
            ds->Refresh();
}

}  // namespace keszarudatamodule
