#include "stock/highbay/mrbetarolas.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/highbay/magasraktar_p.h"

#include <QStringList>

#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace MRBetarolas {

namespace {

using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Vegrehajt;

void Frissites(int aRakhely)
{
    Vegrehajt(L("update mrrakhely set"
                " szabadmagassag=magassag-coalesce((select sum(magassag) from mrrakhelycikk where mrrakhely=:kod), 0),"
                " szabadteherbiras=teherbiras-coalesce((select sum(tomeg) from mrrakhelycikk where mrrakhely=:kod), 0)"
                " where kod=:kod"),
              {{"kod", aRakhely}});
}

// The location row locked before its contents change: a second
// workstation's recount waits and then sees this one's row.
void Zarolas(int aRakhely)
{
    EgeszErtek(L("select kod from mrrakhely where kod=:kod for update"), {{"kod", aRakhely}});
}

}  // namespace

bool RakhelySzabadKapacitasFrissites(int aRakhely)
{
    try {
        Frissites(aRakhely);
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(L("RakhelySzabadKapacitasFrissites: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

TRakhelyKeresesSQL BetarolasiLehetosegekSQL(const QList<int>& aRakhelyek, int aX, int aMagassag, double aTomeg,
                                            bool aBontott)
{
    QStringList kodok;
    for (int k : aRakhelyek)
        kodok << QString::number(k);
    TRakhelyKeresesSQL k;
    k.SQL = L("select h.kod, r.nev as mrnev, b.nev as mbnev, h.nev as mhnev, h.szelesseg, h.melyseg, h.magassag,"
              " h.szabadmagassag, h.teherbiras, h.szabadteherbiras,\n"
              "  cast(case h.forgasisebesseg when 1 then 'Lassú' when 2 then 'Normál' when 3 then 'Gyors'"
              " else 'N/A' end as varchar(10)) as sebesseg,\n"
              "  h.napiforgo, h.bontott, rk.nev as rhkateg, h.prioritas,\n"
              "  h.szabadmagassag-cast(:h as integer) as varhatoszabadmagassag,\n"
              "  h.szabadteherbiras-cast(:t as numeric) as varhatoszabadteherbiras\n"
              "from mrraktar r\njoin mrblokk b on b.mrraktar=r.kod\njoin mrrakhely h on h.mrblokk=b.kod\n"
              "left join mrkateg rk on rk.kod=h.kategoria\n"
              "where h.kod = any(cast(:kodok as integer[]))\n"
              "order by coalesce(rk.nev, 'zzzzz'), h.forgasisebesseg desc,\n"
              "  coalesce(case when h.szelesseg>cast(:x as integer)"
              " then (h.szelesseg-cast(:x as integer))/nullif(h.szelesseg, 0)*100"
              " else (h.melyseg-cast(:x as integer))/nullif(h.melyseg, 0)*100 end, 0)"
              " + 3*coalesce((h.szabadmagassag-cast(:h as integer))/nullif(h.magassag, 0)*100, 0)"
              " + 2*coalesce((h.szabadteherbiras-cast(:t as numeric))/nullif(h.teherbiras, 0)*100, 0),\n"
              "  h.napiforgo, ")
            + (aBontott ? L("h.bontott, ") : QString()) + L("h.prioritas, h.nev");
    k.Nevek = {L("kodok"), L("x"), L("h"), L("t")};
    k.Ertekek = {L("{") + kodok.join(QLatin1Char(',')) + L("}"), aX, aMagassag, QString::number(aTomeg, 'f', 4)};
    return k;
}

int ProbaBetarolasRogzitese(int aRakhely, int aElem, int aTipus, int aMagassag, double aTomeg)
{
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    Zarolas(aRakhely);
    // Another workstation may have filled the location since it was offered.
    if (EgeszErtek(L("select count(1) from mrrakhely h where h.kod=:kod and h.maxpaletta>(select count(1) from"
                     " mrrakhelycikk c where c.mrrakhely=h.kod) and h.szabadmagassag>=:magassag"
                     " and h.szabadteherbiras>=cast(:tomeg as numeric)"),
                   {{"kod", aRakhely}, {"magassag", aMagassag}, {"tomeg", QString::number(aTomeg, 'f', 4)}})
        == 0)
        throw Exception(L("Nincs megfelelő rakhely a keresett raklap számára!"));
    const int kod =
        EgeszErtek(L("insert into mrrakhelycikk (kod, mrrakhely, mrcikk, csomagkod, csomagtipus, magassag,"
                     " tomeg, teszt) select k, :rakhely, :elem, -k, :tipus, :magassag, cast(:tomeg as numeric),"
                     " true from nextval('mrrakhelycikk_kod_seq') k returning kod"),
                   {{"rakhely", aRakhely},
                    {"elem", aElem > 0 ? QVariant(aElem) : QVariant()},
                    {"tipus", aTipus},
                    {"magassag", aMagassag},
                    {"tomeg", QString::number(aTomeg, 'f', 4)}});
    Frissites(aRakhely);
    tr.Commit();
    return kod;
}

bool ProbaBetarolasTorlese(int aTartalom)
{
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    try {
        const int rakhely =
            EgeszErtek(L("select mrrakhely from mrrakhelycikk where kod=:kod and teszt"), {{"kod", aTartalom}});
        if (rakhely == 0)
            return false;
        Zarolas(rakhely);
        if (Vegrehajt(L("delete from mrrakhelycikk where kod=:kod and teszt"), {{"kod", aTartalom}}) == 0)
            return false;
        Frissites(rakhely);
        tr.Commit();
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(L("ProbaBetarolasTorlese: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace MRBetarolas
