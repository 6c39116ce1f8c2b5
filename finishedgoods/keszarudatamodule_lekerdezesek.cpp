// Prepared queries of the finished-goods lists, the list actions over the
// selected row and the high-bay and allocation tests of packages.

#include "finishedgoods/karucikk_itemform.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "communication/followup/feljegyzesek.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixmultistringlist.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixuserdata.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/frmgetvalue.h"

#include <QDate>

using keszarubelso::Ertek;
using keszarubelso::Nyit;
using TervixNaplo::NaplozHiba;

namespace keszarudatamodule {

// Creates and prepares the query, then lets the other overload ask for the dates. The two steps
// log their own failures, so the caller only has to look at the result.
bool GetPreperedQuery(const QString& aCaption, const QString& aSQL, std::unique_ptr<TTervixQuery>& vQuery)
{
    try {
        vQuery.reset(CreateTervixQuery(KeszaruData_Peldany(), aSQL));
        vQuery->SetReadOnly(true);
        // Preparing inside the try makes faulty SQL fail here, before the user is asked for dates.
        vQuery->Prepare();
    } catch (const Exception& E) {
        vQuery.reset();
        NaplozHiba(QStringLiteral("TKeszaruData.GetPreperedQuery(%1): %2").arg(aCaption, E.Message()));
        return false;
    }
    return GetPreperedQuery(aCaption, vQuery);
}

// The parameter names in the SQL decide what the user is asked: datum brings up a single date, tol
// an interval, and a query with neither passes straight through. False means either a cancelled
// dialog, which leaves vQuery set, or an error, which empties it, so test the result and not the
// pointer.
bool GetPreperedQuery(const QString& aCaption, std::unique_ptr<TTervixQuery>& vQuery)
{
    try {
        // This exception is caught below, so an empty query ends as a log entry and false.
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
            // Going to the first of the next month and back one day gives the right month end for
            // any length and across the year end: from 1 February 2024 to 1 March, then 29
            // February.
            const QDate utolso = elso.addMonths(1).addDays(-1);
            TDateTime tol = QDateToDateTime(elso), ig = QDateToDateTime(utolso);
            if (!frmGetValue::GetDateInterval(L("Adjon meg egy időszakot"), aCaption, tol, ig,
                                              QDateToDateTime(QDate(2010, 1, 1)), QDateToDateTime(utolso), false))
                return false;
            p->SetValue(DateTimeToQDate(tol));
            // The end parameter is optional, but it is filled only together with tol; a query
            // having ig alone gets no prompt and no value here.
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

// Fetches a stored SQL text by name and fills its parameters from two parallel lists, without
// prompting. Unlike GetPreperedQuery it reports failure by throwing, never by a return value.
bool GetPreperedQueryByName(const QString& aNev, const QStringList& aParamNevek, const QVariantList& aErtekek,
                            std::unique_ptr<TTervixQuery>& vQuery)
{
    // Checked outside the try, so a mismatch reaches the caller directly, without a log entry, and
    // vQuery keeps its earlier content.
    if (aParamNevek.size() != aErtekek.size())
        throw Exception(L("Eltérő paraméter és érték párok!\r\n") + aNev);
    try {
        QString sql = KeszaruData_Peldany()->smslBelsoListak->ByName(aNev);
        // An empty text is treated as an unknown name.
        if (sql.isEmpty())
            throw Exception(L("Ismeretlen lekérdezés: ") + aNev);
        // Converts the text in place, so it has to run before the query is built from it.
        TervixUserData::ConvertLegacySQLText(sql);
        vQuery.reset(CreateTervixQuery(KeszaruData_Peldany(), sql));
        vQuery->SetReadOnly(true);
        for (int i = 0; i < aParamNevek.size(); ++i)
            vQuery->ParamByName(aParamNevek[i])->SetValue(aErtekek[i]);
        return true;
    } catch (const Exception& E) {
        NaplozHiba(QStringLiteral("GetPreperedQueryByName(%1): %2").arg(aNev, E.Message()));
        vQuery.reset();
        // Thrown anew with the query name in front, after vQuery has been emptied, so the caller
        // is never left with a half-filled query.
        throw Exception(QStringLiteral("GetPreperedQueryByName(%1):\r\n%2").arg(aNev, E.Message()));
    }
}

bool Karucsomagok_Magasraktarban(const QVector<int>& aCsomagok)
{
    if (aCsomagok.isEmpty() || !TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    // Stops at the first hit; use Karucsomagok_MagasraktarbanLista when every hit is needed.
    for (int k : aCsomagok)
        if (Karucsomag_Magasraktarban(k))
            return true;
    return false;
}

// Same test as Karucsomagok_Magasraktarban, but it goes through the whole list and collects the
// package numbers. vSzoveg is cleared first, so it is empty whenever the result is false.
bool Karucsomagok_MagasraktarbanLista(const QVector<int>& aCsomagok, QString& vSzoveg)
{
    vSzoveg.clear();
    if (aCsomagok.isEmpty() || !TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    bool van = false;
    for (int k : aCsomagok)
        if (Karucsomag_Magasraktarban(k)) {
            van = true;
            // Each number is followed by a carriage return, the last one included: two hits give
            // "A\rB\r". One query runs per hit.
            vSzoveg += Ertek(L("select ") + CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("cs.kod")) +
                                 L(" as csomagszam from karucsomag cs where cs.kod=:kod"),
                             {{"kod", k}})
                           .toString() +
                       QStringLiteral("\r");
        }
    return van;
}

// True when at least one listed package has an active planned movement in the direction given by
// aBetarolas. The ids travel as one array parameter, so a single query covers the whole list.
bool Karucsomagok_MozgasTervben(const QVector<int>& aCsomagok, bool aBetarolas)
{
    if (aCsomagok.isEmpty() || !TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    return Ertek(L("select count(1) from mrmozgasterv mt join mrcikk mc on mc.kod=mt.mrcikk where (mt.aktiv)and"
                   "(mc.cikktipus=3) and (mt.csomagkod = any(cast(:lista as integer[]))) and (mt.betarolas = :be)"),
                 {{"lista", IntTomb(aCsomagok)}, {"be", aBetarolas}})
               .toInt() > 0;
}

// True when at least one package has allocations that do not use up its quantity. A package of 100
// with allocations of 40 and 30 counts, since 100 > 70; one allocated in full does not. The inner
// join also drops packages with no allocation at all, as those are not partly allocated.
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

// Sums active packages per article and storage location; aCikk 0 lists all articles. Packages
// without a known location are left out. Allocations are summed in a subselect because joining
// them would repeat a package's quantity for each allocation row. A currency without a rate gives
// 0 in the HUF column: 10 pieces at 5 with a rate of 400 give 20000. The aliases cikk and
// rakhelykod match the fields listaCsomagok looks for.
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

// Returns -1 when there is no dataset or no such field, and 0 when the field exists but holds no
// readable integer. Callers rely on this difference to choose between fields; a negative stored
// value would look like a missing field.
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

// Opens the package list for the row's storage location if the dataset has that field, otherwise
// for its article. The field's presence decides, not its content: an empty rakhelykod reads as 0
// and still selects the first branch.
bool listaCsomagok(QObject* aAdathalmaz)
{
    auto* ds = qobject_cast<TDataSet*>(aAdathalmaz);
    if (const int rakhely = MezoErtek(ds, "rakhelykod"); rakhely >= 0)
        return karucsomag_listaform::KaruCsomag_Lista_Megnyitas(KeszaruData_Peldany(), 0, rakhely);
    int cikk = MezoErtek(ds, "cikk");
    // Some lists carry the article key under this second name.
    if (cikk < 0)
        cikk = MezoErtek(ds, "karucikkkod");
    if (cikk < 0)
        throw Exception(L("listaCsomagok: Hibás függvényhívás (mezőhiány: cikk vagy rakhelykod)!"));
    return karucsomag_listaform::KaruCsomag_Lista_Megnyitas(KeszaruData_Peldany(), cikk, 0);
}

// Finds the article key of a row, preferring karucikkkod because kod may be the key of something
// else in such lists. Here an empty or zero karucikkkod also falls through to kod. The result can
// be 0 when kod is present but empty; only a negative outcome throws.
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

namespace {

// The integer of a field the check below guarantees; unreadable counts as 0.
int Egesz(QObject* aAdathalmaz, const char* aMezo)
{
    const int v = MezoErtek(qobject_cast<TDataSet*>(aAdathalmaz), aMezo);
    return v < 0 ? 0 : v;
}

// Does nothing when the object is not a dataset.
void Frissites(QObject* aAdathalmaz)
{
    if (auto* ds = qobject_cast<TDataSet*>(aAdathalmaz))
        ds->Refresh();
}

// Shared body of the two order actions, which differ only in the field holding the order key. The
// source is checked before the key is read, and the list is reloaded only if the editor returns
// true.
void Megrendeles(const QString& aNev, QObject* aAdathalmaz, const char* aMezo)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(aNev, aAdathalmaz, {QString::fromLatin1(aMezo)});
    if (karurendeles_itemform::KaruRendeles_ItemEdit(Egesz(aAdathalmaz, aMezo), nullptr))
        Frissites(aAdathalmaz);
}

// The row's dataset must be a query having every field.
void LekerdezesMezok(const QString& aNev, QObject* aAdathalmaz, const QStringList& aMezok)
{
    auto* q = qobject_cast<TTervixQuery*>(aAdathalmaz);
    if (!q)
        throw Exception(aNev + L(": Hibás függvényhívás!"));
    for (const QString& m : aMezok)
        if (!q->FindField(m))
            throw Exception(aNev + L(": Hibás függvényhívás (mezőhiány: rendelfej)!"));
}

}  // namespace

void _KitarolasraVarKiListara(QObject* aAdathalmaz)
{
    // Without this kind of stock the action quietly does nothing, before the row is even checked.
    if (!TervixCommonTools::IsAlabontasosKeszlet())
        return;
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_KitarolasraVarKiListara"), aAdathalmaz,
                                               {QStringLiteral("csomagkod")});
    const int csomag = Egesz(aAdathalmaz, "csomagkod");
    {
        frmTvxNotificationMsg::ShowNotificationMsg(L("Kitárolási listára vétel"), true, false, -1, false);
        // The guard hides the message when the block ends, also when an exception leaves it, so
        // the notice cannot stay on screen. The block closes before the refresh below.
        TRestoreGuard elrejt([] { frmTvxNotificationMsg::HideNotificationMsg(); });
        auto& mr = TervixBizonylatGenerator::MagasRaktar();
        // The function is a replaceable hook and may be unset; then only the refresh happens.
        if (mr.mrCsomagKitarolasiListahozAd) {
            TPgTransaction tr(Kapcsolat());
            mr.mrCsomagKitarolasiListahozAd(tr, 3, csomag, false, 0, Now());
            // Reached only if the hook returned normally; an exception skips the commit.
            tr.Commit();
        }
    }
    Frissites(aAdathalmaz);
}

void _KitarolasraVarMegrendeles(QObject* aAdathalmaz)
{
    Megrendeles(L("_KitarolasraVarMegrendeles"), aAdathalmaz, "rendeleskod");
}

void _SzallitasraVar_Megrendeles(QObject* aAdathalmaz)
{
    Megrendeles(L("_SzallitasraVar_Megrendeles"), aAdathalmaz, "rendelfej");
}

void _SzallitasraVar_Feljegyzesek(QObject* aAdathalmaz)
{
    LekerdezesMezok(L("_SzallitasraVar_Feljegyzesek"), aAdathalmaz, {QStringLiteral("rendelfej")});
    Feljegyzesek::FeljegyzesekMegjelenitese(-1, QStringLiteral("KRU"), Egesz(aAdathalmaz, "rendelfej"), false);
}

void _SzallitasraVar_Kiutalas(QObject* aAdathalmaz)
{
    LekerdezesMezok(L("_SzallitasraVar_Kiutalas"), aAdathalmaz,
                    {QStringLiteral("rendelfej"), QStringLiteral("kod"), QStringLiteral("cikk")});
    // An unset hook ends the action here, as does a false result. The article goes first and the
    // row's own kod second.
    if (DispatchHooks.KaruCikkKiutalasProc &&
        DispatchHooks.KaruCikkKiutalasProc(Egesz(aAdathalmaz, "cikk"), Egesz(aAdathalmaz, "kod"))) {
        // The order is synchronised before the reload, so the refreshed rows can show its effect.
        DiszpoSync(Egesz(aAdathalmaz, "rendelfej"), 0);
        Frissites(aAdathalmaz);
    }
}

// Opens the material of the row through a hook; with no hook set, only the field check runs. The
// list is not refreshed afterwards.
void _alapanyagCikk(QObject* aAdathalmaz)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_alapanyagCikk"), aAdathalmaz, {QStringLiteral("kod")});
    int cikk = Egesz(aAdathalmaz, "kod");
    if (StockItemsHooks.Cikk_Valasztas)
        StockItemsHooks.Cikk_Valasztas(cikk, false);
}

void _alapanyagRendelesek(QObject* aAdathalmaz)
{
    // Both keys are required, as the order list is narrowed by material and by finished article.
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_alapanyagRendelesek"), aAdathalmaz,
                                               {QStringLiteral("kod"), QStringLiteral("karucikkkod")});
    KaruMegrendelesekAlapanyagSzerint(Egesz(aAdathalmaz, "kod"), Egesz(aAdathalmaz, "karucikkkod"),
                                      KeszaruData_Peldany());
}

void _keszaruCikk(QObject* aAdathalmaz)
{
    // Throws when the row has no usable key field, before any form is opened.
    const int kod = _keszaruCikkKulcs(aAdathalmaz);
    if (KaruCikk_ItemForm::KaruCikk_Megnyitas(kod, KeszaruData_Peldany()))
        if (auto* ds = qobject_cast<TDataSet*>(aAdathalmaz))
            ds->Refresh();
}

}  // namespace keszarudatamodule
