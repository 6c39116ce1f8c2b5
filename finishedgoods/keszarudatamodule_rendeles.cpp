// Customer-order services: the order number, the dispatch synchronisation
// that recounts the order's state and keeps its shipping row, and the SQL
// column that turns codes into names.

#include "finishedgoods/keszarudatamodule.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgtransaction.h"

#include <QDate>
#include <QDateTime>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace keszarudatamodule {

namespace {

QDate Mai(double aMa)
{
    if (aMa != 0)
        return DateTimeToQDate(aMa);
    return Ertek(L("select current_date")).toDate();
}

bool SzamFoglalt(const QString& aSzam)
{
    return Ertek(L("select kod from karurendelfej where megrendelesszam=:szam limit 1"), {{"szam", aSzam}}).isValid();
}

}  // namespace

QString KaruRendel_UjMegrendelesSzam(int aKod, int aPartner, int aEltolas, double aMa)
{
    QString szam;
    const QDate ma = Mai(aMa);
    switch (GlobalOpcioTabla()->ReadInt(QStringLiteral("def_karu_rendelfej_szam_mod"), 0)) {
    case 0: {
        int db = 1;
        try {
            db = Ertek(L("select coalesce(count(kod), 0)+1 from karurendelfej where (partner = :partner)"
                         "and kelt >= cast(:ma as date) and kelt < cast(:ma as date) + 1 and kod <> :kod"),
                       {{"partner", aPartner}, {"ma", ma.toString(Qt::ISODate)}, {"kod", aKod}})
                     .toInt();
        } catch (const Exception& E) {
            // Inside a saving transaction the failure ends the save; alone the
            // count starts again at 1 and the look-up below skips taken numbers.
            if (Kapcsolat()->InTransaction())
                throw;
            NaplozHiba(E.Message());
            db = 1;
        }
        for (int eltolas = aEltolas;; ++eltolas) {
            szam = QStringLiteral("%1/%2-%3")
                       .arg(aPartner, 4, 10, QLatin1Char('0'))
                       .arg(ma.toString(QStringLiteral("yyMMdd")))
                       .arg(eltolas + db, 2, 10, QLatin1Char('0'));
            if (!SzamFoglalt(szam))
                break;
        }
        break;
    }
    case 1:
        szam = ma.toString(QStringLiteral("yy")) + QStringLiteral("/%1").arg(aKod, 8, 10, QLatin1Char('0'));
        break;
    default:
        break;
    }
    NaplozFmt(L("KaruRendel_UjMegrendelesSzam(%d, %d): %s"), {aKod, aPartner, szam});
    return szam;
}

QString KaruRendel_MegrendelesSzamMentes(TPgTransaction& aTr, int aKod, int aPartner)
{
    TPgTransaction tr(aTr, TPgNesting::Join);
    // Orders of one partner are numbered one at a time: the second workstation
    // waits here and then counts the first one's committed order.
    Ertek(L("select pg_advisory_xact_lock(hashtext('karurendelfej.megrendelesszam'), :partner)"),
          {{"partner", aPartner}});
    const QString szam = KaruRendel_UjMegrendelesSzam(aKod, aPartner, 0);
    if (!szam.isEmpty())
        Vegrehajt(L("update karurendelfej set megrendelesszam=:szam where kod=:kod"), {{"szam", szam}, {"kod", aKod}});
    tr.Commit();
    return szam;
}

QString KaruRendel_MegrendelesSzamMentes(int aKod, int aPartner)
{
    TPgTransaction tr(Kapcsolat());
    const QString szam = KaruRendel_MegrendelesSzamMentes(tr, aKod, aPartner);
    tr.Commit();
    return szam;
}

namespace {

void DiszpoSyncTorzs(int aKod, int aAutoKod)
{
    auto fej = Nyit(L("select coalesce(statusz, 5) from karurendelfej where kod=:kod for update"), {{"kod", aKod}});
    if (fej->Eof())
        throw Exception(QStringLiteral("A %1 számú rendelés nem található").arg(aKod));
    int statusz = fej->Fields()[0]->AsInteger();
    if (aKod > 0 && statusz < 30) {
        // Lines of offers, planned and released orders (2, 5, 8) are open like normal ones.
        auto s = Nyit(L("select sum(case when statusz in (2,5,8,10) then 1 else 0 end) normal"
                        " ,sum(case when statusz=20 then 1 else 0 end) fuggo"
                        " ,sum(case when statusz=30 then 1 else 0 end) kesz"
                        " ,sum(case when statusz=40 then 1 else 0 end) torolt"
                        " ,count(kod) ossz from karurendeltet where rendelfej=:kod"),
                      {{"kod", aKod}});
        if (s->Fields()[4]->AsInteger() > 0) {
            if (s->Fields()[1]->AsInteger() > 0)
                statusz = 20;
            else if (s->Fields()[0]->AsInteger() == 0 && s->Fields()[2]->AsInteger() > 0)
                statusz = 30;
        }
        NaplozFmt(L("  Státusz: %d"), {statusz});
        Vegrehajt(L("update karurendelfej set statusz=:statusz where kod=:kod"), {{"statusz", statusz}, {"kod", aKod}});
    }
    const bool aktiv = statusz > 5 && statusz < 30;
    const QVariant sor = Ertek(L("select kod from szallit where (adattipus=10) and (taskaszam=:kod) limit 1"),
                               {{"kod", aKod}});
    if (aktiv) {
        if (sor.isValid())
            NaplozFmt(L("  karurendelesfej(%d)->szallit(%d)"), {aKod, sor.toInt()});
        else
            NaplozFmt(L("  karurendelesfej(%d)->új diszpó)"), {aKod});
        Vegrehajt(L("insert into szallit (adattipus, taskaszam, datum, ceg, isz, varos, utca, kontakt, tel,"
                    " megjegyzes, belso, ekaer_ertek, ekaer_suly, sajat, pld, autokod)"
                    " select 10, rf.kod, rf.szallitas_datuma, rf.ceg, rf.isz, rf.varos, rf.utca, rf.kontakt,"
                    " rf.tel, rf.megjegyzes, rf.belso,"
                    " (select sum(kc.listaar*kc.arfolyam*(rt.kiutalt)) from karurendeltet rt join karucikk kc"
                    " on kc.kod=rt.cikk where rt.rendelfej=rf.kod),"
                    " (select sum(kc.tomeg*(rt.kiutalt)/1000) from karurendeltet rt join karucikk kc"
                    " on kc.kod=rt.cikk where rt.rendelfej=rf.kod),"
                    " rf.nyomda_szallit = 1, 1, :autokod from karurendelfej rf where rf.kod=:kod"
                    " on conflict (taskaszam) where adattipus = 10 do update set datum=excluded.datum,"
                    " ceg=excluded.ceg, isz=excluded.isz, varos=excluded.varos, utca=excluded.utca,"
                    " kontakt=excluded.kontakt, tel=excluded.tel, megjegyzes=excluded.megjegyzes,"
                    " belso=excluded.belso, ekaer_ertek=excluded.ekaer_ertek, ekaer_suly=excluded.ekaer_suly,"
                    " sajat=excluded.sajat, pld=excluded.pld, autokod=excluded.autokod"),
                  {{"kod", aKod}, {"autokod", aAutoKod}});
    } else if (sor.isValid()) {
        NaplozFmt(L("  karurendelesfej(%d)->szallit(%d) diszpó törlés"), {aKod, sor.toInt()});
        Vegrehajt(L("delete from szallit where kod=:kod"), {{"kod", sor.toInt()}});
    }
}

}  // namespace

// Inside the caller's transaction an error goes to the caller, whose whole
// change rolls back.
void DiszpoSync(TPgTransaction& aTr, int aKod, int aAutoKod)
{
    NaplozFmt(L("DiszpoSync (%d) >"), {aKod});
    TPgTransaction tr(aTr, TPgNesting::Join);
    try {
        DiszpoSyncTorzs(aKod, aAutoKod);
        tr.Commit();
    } catch (const Exception& E) {
        NaplozFmt(L("  %s"), {E.Message()}, true);
        throw;
    }
    NaplozFmt(L("DiszpoSync vége: %s"), {QStringLiteral("True")});
}

// Alone, the error is shown and nothing is written.
bool DiszpoSync(int aKod, int aAutoKod)
{
    NaplozFmt(L("DiszpoSync (%d) >"), {aKod});
    TPgTransaction tr(Kapcsolat());
    try {
        DiszpoSyncTorzs(aKod, aAutoKod);
        tr.Commit();
    } catch (const Exception& E) {
        NaplozFmt(L("  %s"), {E.Message()}, true);
        tr.Rollback();
        frmTervixMsgDialog::TervixShowMessage(L("A megrendelés diszpóját nem sikerült frissíteni. A hibaüzenet: ") +
                                              E.Message());
        NaplozFmt(L("DiszpoSync vége: %s"), {QStringLiteral("False")});
        return false;
    }
    NaplozFmt(L("DiszpoSync vége: %s"), {QStringLiteral("True")});
    return true;
}

QString KodlistaCaseKifejezes(const QString& aKifejezes, TDataSet* aLista, const QString& aKodMezo,
                              const QString& aAlias, const QString& aNevMezo)
{
    if (!aLista || aLista->IsEmpty())
        return QString();
    // Quotes doubled; a name holding a backslash goes as an escape string
    // with the backslash doubled too, so it means the same text whatever
    // standard_conforming_strings says.
    const auto idez = [](const QString& s) {
        const QString q = QString(s).replace(QLatin1Char('\''), QStringLiteral("''"));
        if (!q.contains(QLatin1Char('\\')))
            return QLatin1Char('\'') + q + QLatin1Char('\'');
        return QStringLiteral("E'") + QString(q).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) + QLatin1Char('\'');
    };
    QString r = QStringLiteral("\r, cast(case ") + aKifejezes;
    for (aLista->First(); !aLista->Eof(); aLista->Next())
        r += QStringLiteral("\r   when ") + QString::number(aLista->FieldByName(aKodMezo)->AsInteger()) +
             QStringLiteral(" then ") + idez(aLista->FieldByName(aNevMezo)->AsString());
    r += QStringLiteral("\r   else ") + idez(QStringLiteral("N/A")) + QStringLiteral("\r end as varchar(50)) as ") +
         aAlias;
    aLista->First();
    return r;
}

}  // namespace keszarudatamodule
