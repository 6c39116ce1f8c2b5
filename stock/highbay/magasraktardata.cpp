/*
 * Finds a storage location for a loaded pallet and turns a package number into a putaway proposal.
 * getMRRakhelyLista checks the request, looks up the registered element, then either takes the
 * first location of a manual store or runs the search over the automatic stores. RakhelyKeresesSQL
 * builds that search as text plus parallel lists of names and values, and RakhelyKeresesNyitasa
 * binds and opens it, so the two must agree on the parameter names. mrCsomagBetarolasRakhely goes
 * from a package number through the reservation test and the open putaway plan to the same search,
 * and turns every std::exception on the way into a message.
 */
#include "stock/highbay/magasraktardata.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/highbay/magasraktar_p.h"

#include "platform/core/utf8.h"
#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace {

namespace MR = MagasRaktarDatamodule;
using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;

// The weight as the search binds it: a point and up to four decimals.
QString TeherSzoveg(double aTeher)
{
    // The fixed format avoids an exponent and a locale's decimal comma, so the text can be cast to
    // numeric: 12.5 becomes "12.5000".
    return QString::number(aTeher, 'f', 4);
}

// The three fit scores of a candidate (smaller: less room left). A size,
// height or load capacity of 0 cannot be divided by: it scores 100.
QString Pontok()
{
    // The three expressions are joined with "|": JeloltOszlopok splits there and RakhelyKeresesSQL
    // replaces it with " + ", so no expression may contain that character itself. The first score
    // uses the width while it exceeds :x, otherwise the depth: width 1200 and :x 800 give
    // 400/1200*100 = 33.3. Height 2000 with 1500 free and a pallet of 1200 gives 300/2000*100 =
    // 15. The +0.0 keeps the division from being cut to an integer.
    return L("coalesce(case when h.szelesseg>cast(:x as integer)"
             " then case when h.szelesseg>0 then (h.szelesseg-cast(:x as integer)+0.0)/h.szelesseg*100 else 100 end"
             " else case when h.melyseg>0 then (h.melyseg-cast(:x as integer)+0.0)/h.melyseg*100 else 100 end"
             " end, 0)|"
             "coalesce(case when h.magassag>0"
             " then (h.szabadmagassag-cast(:h as integer)+0.0)/h.magassag*100 else 100 end, 0)|"
             "coalesce(case when h.teherbiras>0"
             " then (h.szabadteherbiras-cast(:w as numeric)+0.0)/h.teherbiras*100 else 100 end, 0)");
}

// The contents of each location, counted once in the search's join: all
// rows (t.db) and those of another element than :elem (t.mas).
QString TartalomJoin()
{
    // An aggregate without group by returns one row even for an empty location, with both counts
    // 0, so the cross join does not drop empty locations.
    return L("\ncross join lateral (select count(1) as db, count(1) filter (where c.mrcikk<>cast(:elem as integer))"
             " as mas from mrrakhelycikk c where c.mrrakhely=h.kod) t");
}

// Reads the current row by the column names selected in BetarolasiTervCsomagszamra; the two have
// to change together. Sizes and weight come from the plan, the handling properties from the
// registered element. The plan's store also becomes the store to search in.
MR::TBetarolasiTerv TervOlvasas(TTervixQuery* q)
{
    MR::TBetarolasiTerv t;
    t.Kod = q->FieldByName(L("kod"))->AsInteger();
    t.Raktar = q->FieldByName(L("mrraktar"))->AsInteger();
    t.RaktarNev = q->FieldByName(L("raktarnev"))->AsString();
    TRakhelyIgeny& i = t.Igeny;
    i.CikkTipus = q->FieldByName(L("cikktipus"))->AsInteger();
    i.Cikkszam = q->FieldByName(L("cikkszam"))->AsString();
    i.PalettaX = q->FieldByName(L("meret_x"))->AsInteger();
    i.PalettaY = q->FieldByName(L("meret_y"))->AsInteger();
    i.Magassag = q->FieldByName(L("magassag"))->AsInteger();
    i.Teher = q->FieldByName(L("tomeg"))->AsFloat();
    i.RakodasiMod = q->FieldByName(L("rakodasimod"))->AsInteger();
    i.Sebesseg = q->FieldByName(L("forgasisebesseg"))->AsInteger();
    i.Kategoria = q->FieldByName(L("kategoria"))->AsInteger();
    i.Bontott = q->FieldByName(L("bontott"))->AsBoolean();
    i.NapiForgo = q->FieldByName(L("napiforgo"))->AsBoolean();
    i.RaktarKod = t.Raktar;
    return t;
}

// The platform's Exception hands over its text as a QString; any other exception's what() is read
// as UTF-8.
QString HibaSzovege(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

}  // namespace

TMagasRaktarData::TMagasRaktarData(QObject* AOwner)
    : QObject(AOwner)
{
}

// 150 mm applies when the option table gives no value.
int TMagasRaktarData::defRaklapMagassagMM()
{
    return GlobalOpcioTabla()->ReadInt(L("def.raklapmagassag_mm"), 150);
}

// 15 kg applies when the option table gives no value.
double TMagasRaktarData::defRaklapTomeg_Kg()
{
    return GlobalOpcioTabla()->ReadFloat(L("def.raklaptomeg_kg"), 15);
}

// The columns use the aliases h and t and the parameters :x, :h and :w, so the list works only
// inside the statement of RakhelyKeresesSQL. The name expressions from MagasRaktarDatamodule bring
// their own leading comma, which is why none stands before them here.
QString TMagasRaktarData::JeloltOszlopok()
{
    const QStringList p = Pontok().split(QLatin1Char('|'));
    return L("h.kod, h.nev as rakhelynev") + MR::mrSQLCikktipusNev(L("h.cikktipus"), L("cikktipusnev"))
           + L(",\n  h.szelesseg, h.melyseg, h.magassag, h.szabadmagassag, h.minszelesseg, h.minmelyseg,"
               " h.minmagassag, h.szabadteherbiras")
           + MR::mrSQLForgasiSebessegNev(L("h.forgasisebesseg"), L("forgsebnev")) + L(",\n  h.maxpaletta, ")
           + L("t.db as aktpalettakszama,\n  ")
           + L("(select k.nev from mrkateg k where k.kod=h.kategoria) as kategoria,\n  h.bontott, h.napiforgo,"
               " h.prioritas,\n  ")
           + p[0] + L(" as pont_1,\n  ") + p[1] + L(" as pont_2,\n  ") + p[2] + L(" as pont_3");
}

// Collects the conditions in w and joins them with "and". The aliases r (store), h (location) and
// t (contents counts) are shared with Pontok, TartalomJoin and JeloltOszlopok, so renaming one
// means changing them all.
TRakhelyKeresesSQL TMagasRaktarData::RakhelyKeresesSQL(const TRakhelyIgeny& aIgeny, int aElem, const QString& aOszlopok)
{
    TRakhelyKeresesSQL k;
    QStringList w;
    // Store type 2 is the automatic store; a manual store is dealt with in getMRRakhelyLista and
    // never matches here.
    w << L("(r.raktartipus=2) and (r.x_del_date is null)");
    if (aIgeny.RaktarKod > 0)
        w << L("(r.kod=cast(:raktar as integer))");
    // A location may be free for anything (mrcikk null or 0) or dedicated to this very element.
    // The pallet may stand either way round, and the minimums are tested in the same orientation
    // as the maximums: a 1200 x 800 pallet fails the first branch in a location 800 deep and 1200
    // wide but passes the second. A location's speed class may be lower than the pallet's, not
    // higher.
    w << L("(h.aktiv) and (not h.tiltott) and (not h.torolt)")
      << L("(h.cikktipus=cast(:tipus as integer)) and (coalesce(h.mrcikk, 0) in (0, cast(:elem as integer)))")
      << L("(((h.melyseg>=cast(:x as integer)) and (h.szelesseg>=cast(:y as integer))"
           " and (coalesce(h.minmelyseg,0)<=cast(:x as integer)) and (coalesce(h.minszelesseg,0)<=cast(:y as integer)))"
           " or ((h.melyseg>=cast(:y as integer)) and (h.szelesseg>=cast(:x as integer))"
           " and (coalesce(h.minmelyseg,0)<=cast(:y as integer)) and (coalesce(h.minszelesseg,0)<=cast(:x as "
           "integer))))")
      << L("(h.szabadteherbiras>=cast(:w as numeric))") << L("(h.forgasisebesseg<=cast(:sebesseg as integer))")
      << L("(h.maxpaletta>t.db)") << L("(h.mintomeg<=cast(:w as numeric))");
    // A pallet without a category gets only locations without one; a pallet with a category may
    // also use locations without one, which the order by puts behind the matching ones.
    if (aIgeny.Kategoria < 1)
        w << L("(coalesce(h.kategoria, 0)=0)");
    else
        w << L("(coalesce(h.kategoria, 0) in (0, cast(:kategoria as integer)))");
    // Unlike the category, this flag must be equal on both sides.
    w << (aIgeny.Bontott ? L("(h.bontott)") : L("(not h.bontott)"));
    // The restriction works one way: a daily-turnover pallet may also use an ordinary location,
    // but other pallets stay out of the daily-turnover ones.
    if (!aIgeny.NapiForgo)
        w << L("(not h.napiforgo)");
    w << L("(h.szabadmagassag>=cast(:h as integer)) and (coalesce(h.minmagassag, 0)<=cast(:h as integer))");
    // A pallet that cannot be stacked needs the whole height still free. One that stacks on its
    // own article only needs a location without other elements. Other modes add no condition.
    if (aIgeny.RakodasiMod == MR::rmNemRakodhato)
        w << L("(h.magassag=h.szabadmagassag)");
    else if (aIgeny.RakodasiMod == MR::rmAzonosCikkre)
        w << L("(t.mas=0)");

    // Because the conditions admit only 0 or the pallet's own element and category, sorting these
    // descending puts dedicated locations first. Next comes the sum of the three scores, smallest
    // first, so the tightest fit wins; with scores 33.3, 15 and 50 a location sorts at 98.3. The
    // name comes last and settles ties.
    k.SQL = L("select ") + (aOszlopok.isEmpty() ? L("h.kod") : aOszlopok)
            + L("\nfrom mrraktar r\njoin mrblokk b on b.mrraktar=r.kod\njoin mrrakhely h on h.mrblokk=b.kod")
            + TartalomJoin() + L("\nwhere ")
            + w.join(L("\n  and ")) + L("\norder by coalesce(h.mrcikk, 0) desc, coalesce(h.kategoria, 0) desc,\n  (")
            + Pontok().replace(QLatin1Char('|'), L(" + "))
            + L(") asc,\n  h.forgasisebesseg desc, h.prioritas asc, h.napiforgo, h.nev");
    // Names and values are paired by position, so an entry added to one list needs its partner at
    // the same index in the other.
    k.Nevek = {L("raktar"), L("tipus"), L("elem"), L("x"), L("y"), L("w"), L("sebesseg"), L("kategoria"), L("h")};
    k.Ertekek = {aIgeny.RaktarKod, aIgeny.CikkTipus, aElem,
                 aIgeny.PalettaX,  aIgeny.PalettaY,  TeherSzoveg(aIgeny.Teher),
                 aIgeny.Sebesseg,  aIgeny.Kategoria, aIgeny.Magassag};
    Naploz(L("Betárolás\nCikkTipus: ") + MR::ElemTipusAzonosito(aIgeny.CikkTipus) + L("\nCikkszam: ") + aIgeny.Cikkszam
           + L("\npalettaX: ") + QString::number(aIgeny.PalettaX) + L("\npalettaY: ") + QString::number(aIgeny.PalettaY)
           + L("\nMagassag: ") + QString::number(aIgeny.Magassag) + L("\nTeher: ") + TeherSzoveg(aIgeny.Teher)
           + L("\nRakodasiMod: ") + MR::RakodasiModAzonosito(aIgeny.RakodasiMod) + L("\nSebesseg: ")
           + MR::mrForgasiSebessegNeve(aIgeny.Sebesseg) + L("\nKategoria: ") + QString::number(aIgeny.Kategoria)
           + L("\nBontott: ") + (aIgeny.Bontott ? L("Igen") : L("Nem")));
    return k;
}

// The suffix goes behind the order by, so " limit 1" keeps the best candidate.
std::unique_ptr<TTervixQuery> TMagasRaktarData::RakhelyKeresesNyitasa(const TRakhelyKeresesSQL& aKereses,
                                                                      const QString& aUtotag)
{
    // The name list is fixed while the text varies: :raktar is missing when no store is given and
    // :kategoria when there is no category. FindParam lets such names be skipped.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aKereses.SQL + aUtotag));
    for (int i = 0; i < aKereses.Nevek.size(); ++i)
        if (TParam* p = q->Params().FindParam(aKereses.Nevek[i]))
            p->SetValue(aKereses.Ertekek[i]);
    q->Open();
    return q;
}

// The checks before the try block raise to the caller; what fails inside it is logged and returned
// as an empty list. A caller therefore cannot tell a failed search from one without candidates
// except by the log.
QList<int> TMagasRaktarData::getMRRakhelyLista(const TRakhelyIgeny& aIgeny, bool aCsakEgyRekordot)
{
    QList<int> eredmeny;
    if (aIgeny.CikkTipus == MR::etIsmeretlen)
        throw Exception(L("A cikk típusa nem lehet ismeretlen!"));
    if (aIgeny.Cikkszam.trimmed().isEmpty())
        throw Exception(L("A cikkszám kitöltendő!"));
    if (aIgeny.PalettaX < 1)
        throw Exception(L("A paletta X mérete nem lehet kevesebb, mint 1mm!"));
    if (aIgeny.PalettaY < 1)
        throw Exception(L("A paletta Y mérete nem lehet kevesebb, mint 1mm!"));
    if (aIgeny.Magassag < 1)
        throw Exception(L("A raklap magassága nem lehet kevesebb, mint 1mm!"));
    // Written as a negation so that NaN is refused as well.
    if (!(aIgeny.Teher > 0))
        throw Exception(L("A raklap bruttó tömege nem lehet negatív vagy 0kg!"));
    // A search only looks the element up: registering it is the caller's step.
    const int elem = MR::mrCikkToMRCIKK(aIgeny.CikkTipus, aIgeny.Cikkszam, MR::rmIsmeretlen, 0, true);
    // With rmIsmeretlen the lookup returns 0 for an article that is not registered, without asking
    // or inserting. A number that matches no article at all has already raised inside
    // mrCikkToMRCIKK.
    if (elem == 0)
        throw Exception(L("A megadott cikkszámon nincs magasraktári cikk bejegyezve!"));
    try {
        // For a manual store the sizes, weight and handling of the pallet are not compared with
        // anything: its location with the lowest code is the answer.
        if (aIgeny.RaktarKod > 0
            && EgeszErtek(L("select raktartipus from mrraktar where kod=:kod and x_del_date is null"),
                          {{"kod", aIgeny.RaktarKod}})
                   == MR::KeziRaktar) {
            int kod = EgeszErtek(L("select kod from mrrakhely where mrraktar=:raktar order by kod limit 1"),
                                 {{"raktar", aIgeny.RaktarKod}});
            if (kod == 0) {
                // Two workstations may both find none: the name is unique
                // within the store, and the one that loses reads it back.
                kod = EgeszErtek(L("insert into mrrakhely (nev, cikktipus, magassag, szelesseg, mrblokk, mrraktar,"
                                   " x_ins_user) values ('01', 0, 0, 0, 0, :raktar, :user)"
                                   " on conflict (mrraktar, upper(nev)) where not torolt and x_del_date is null"
                                   " do nothing returning kod"),
                                 {{"raktar", aIgeny.RaktarKod}, {"user", TervixCommonTools::AktUserKod}});
                if (kod == 0)
                    kod = EgeszErtek(L("select kod from mrrakhely where mrraktar=:raktar order by kod limit 1"),
                                     {{"raktar", aIgeny.RaktarKod}});
            }
            eredmeny << kod;
            return eredmeny;
        }
        // No column list is passed, so the only field of a row is h.kod.
        auto q = RakhelyKeresesNyitasa(RakhelyKeresesSQL(aIgeny, elem), aCsakEgyRekordot ? L("\n limit 1") : QString());
        for (; !q->Eof(); q->Next())
            eredmeny << q->Fields()[0]->AsInteger();
    } catch (const std::exception& e) {
        NaplozFmt(L("getMRRakhely(%s): %s"), {aIgeny.Cikkszam, HibaSzovege(e)}, true);
        // A failure in the middle of reading must not leave a partial list that looks complete.
        eredmeny.clear();
    }
    return eredmeny;
}

int TMagasRaktarData::getMRRakhely(const TRakhelyIgeny& aIgeny)
{
    const QList<int> l = getMRRakhelyLista(aIgeny, true);
    return l.isEmpty() ? 0 : l.first();
}

namespace MagasRaktarDatamodule {

// The number is compared trimmed and without regard to case. The store is left-joined, so a plan
// without one is still found, with store 0 and an empty name. If several open plans carry the
// number, the one with the lowest code is used.
TBetarolasiTerv BetarolasiTervCsomagszamra(const QString& aCsomagszam)
{
    auto q = Nyit(L("select t.kod, coalesce(t.mrraktar, 0) as mrraktar, r.nev as raktarnev, t.cikkszam,"
                    " t.meret_x, t.meret_y, t.magassag, t.tomeg, c.cikktipus, c.rakodasimod, c.forgasisebesseg,"
                    " c.kategoria, c.bontott, c.napiforgo"
                    " from mrmozgasterv t join mrcikk c on c.kod=t.mrcikk left join mrraktar r on r.kod=t.mrraktar"
                    " where (t.aktiv) and (t.betarolas) and (upper(t.csomagszam)=upper(:szam))"
                    " order by t.kod limit 1"),
                  {{"szam", aCsomagszam.trimmed()}});
    if (q->Eof())
        throw Exception(aCsomagszam + L("\nA megadott csomagszám nem szerepel a betárolandó csomagok között!"));
    return TervOlvasas(q.get());
}

// The usable states are bound as one array literal; states 1 and 3 would give "{1,3}". Only the
// first matching package by code is looked at, and an unknown number counts as not reserved.
bool mrCsomagTerhelt(const QString& aCsomagszam)
{
    QStringList allapotok;
    for (int a : TervixCikkData::Hasznalhato_Csomag_Allapotok)
        allapotok << QString::number(a);
    auto q = Nyit(L("select coalesce(szamitott_foglalas, 0) as foglalas from cikk_csomag"
                    " where (allapot = any(cast(:allapotok as integer[])))"
                    " and (upper(csomag_azonosito)=upper(:szam)) order by kod limit 1"),
                  {{"allapotok", L("{") + allapotok.join(QLatin1Char(',')) + L("}")}, {"szam", aCsomagszam.trimmed()}});
    return !q->Eof() && q->Fields()[0]->AsFloat() > 0;
}

// The reservation test comes before the plan lookup, so a reserved package gets its own message
// even when it has no putaway plan. The plan must belong to aRaktar. If both are 0 the stores
// match, and the search then covers every automatic store.
int mrCsomagBetarolasRakhely(const QString& aCsomagszam, QString& aUzenet, int aRaktar)
{
    aUzenet.clear();
    NaplozFmt(L("mrCsomagBetarolasRakhely(%s)"), {aCsomagszam});
    try {
        if (aCsomagszam.trimmed().isEmpty())
            throw Exception(L("Nem adott meg csomagszámot!"));
        if (mrCsomagTerhelt(aCsomagszam)) {
            aUzenet = L("Terhelt csomag! Tegye a komissiózó-helyre!");
            return 0;
        }
        TBetarolasiTerv t = BetarolasiTervCsomagszamra(aCsomagszam);
        if (t.Raktar != aRaktar)
            throw Exception(aCsomagszam + L("\nA megadott csomagszámon egy ") + t.RaktarNev
                            + L(" raktárba tárolandó csomag szerepel!"));
        t.Igeny.RaktarKod = aRaktar;
        TMagasRaktarData dm;
        const int rakhely = dm.getMRRakhely(t.Igeny);
        if (rakhely == 0)
            aUzenet = L("Nincs megfelelő rakhely!");
        return rakhely;
    } catch (const std::exception& e) {
        aUzenet = HibaSzovege(e);
        NaplozHiba(aUzenet);
        return 0;
    }
}

// Clears both outputs when the store is not a manual one or has no location. It only reads and,
// unlike getMRRakhelyLista, does not create the missing location.
bool mrKeziRaktarRakhelye(int aRaktar, int& aRakhely, QString& aRakhelyNev)
{
    auto q = Nyit(L("select h.kod, h.nev from mrrakhely h join mrraktar r on r.kod=h.mrraktar"
                    " where (r.kod=:raktar) and (r.raktartipus=1) order by h.kod limit 1"),
                  {{"raktar", aRaktar}});
    aRakhely = q->Eof() ? 0 : q->Fields()[0]->AsInteger();
    aRakhelyNev = q->Eof() ? QString() : q->Fields()[1]->AsString();
    return !q->Eof();
}

}  // namespace MagasRaktarDatamodule
