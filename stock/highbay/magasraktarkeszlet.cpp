/*
 * Shows the high-bay warehouse's stock lists and runs the actions offered on their rows. Each list
 * function opens the SQL of its builder, labels and hides columns through Cimkek and hands the
 * data set to frmTervixSQLFuttatas. An action gets that data set as Sender and reads its row by
 * column name, so the aliases in the SQL, the hidden columns and the names checked in the handlers
 * have to agree. The packages of one article open as a further list from a row of the
 * replenishment list. The putaway, transfer and article-card handlers reopen the query through
 * Frissites to show what changed.
 */
#include "stock/highbay/magasraktarkeszlet.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "hooks/finishedgoodshooks.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarlistak.h"
#include "stock/highbay/mrbetarolasitem.h"
#include "stock/items/packages/mrcikkraktar_lista.h"
#include "stock/items/register/cikkek.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QStringList>

#include "platform/core/utf8.h"
#include "platform/db/pgtransaction.h"
#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace MagasRaktarKeszlet {

namespace {

namespace MR = MagasRaktarDatamodule;

// Null when the sender is not a data set. The handlers call AdatforrasEllenorzes with the columns
// they need before they use the result; keep that order in a new handler.
TDataSet* Lista(QObject* Sender)
{
    return qobject_cast<TDataSet*>(Sender);
}

// aFormatum applies to every column named in aFormatum0; a column that is missing or not numeric
// is passed over without an error. The default ",0" groups thousands and shows no decimals, so
// 1234.6 appears rounded to 1235 with a separator, while the field keeps its value.
void Cimkek(TDataSet* aLista, std::initializer_list<std::pair<const char*, const char*>> aCimkek,
            std::initializer_list<const char*> aRejtett, std::initializer_list<const char*> aFormatum0 = {},
            const char* aFormatum = ",0")
{
    magasraktarbelso::MezoCimkek(aLista, aCimkek, aRejtett);
    for (const char* m : aFormatum0)
        if (auto* f = qobject_cast<TNumericField*>(aLista->FindField(QString::fromLatin1(m))))
            f->SetDisplayFormat(QString::fromLatin1(aFormatum));
}

// Runs the query again so that the open window shows the present state. A null pointer or a data
// set of another class is left as it is. The row position is not kept here; a caller that needs it
// saves and restores it.
void Frissites(TDataSet* aLista)
{
    if (auto* q = qobject_cast<TTervixQuery*>(aLista)) {
        q->Close();
        q->Open();
    }
}

// The query is created without an owner, so the returned pointer alone frees it, also when Open
// raises.
std::unique_ptr<TTervixQuery> Megnyitas(const QString& aSql)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSql));
    q->Open();
    return q;
}

// The hidden columns are still part of the data: the actions read cikk, cikktipus, mrcikk,
// raktarkod and csomagkod from the row. Dropping one from the SQL because it is not visible would
// break them.
void KeszletMezok(TDataSet* q)
{
    Cimkek(q,
           {{"raktarnev", "Raktár"},
            {"blokknev", "Blokk"},
            {"rakhelynev", "Rakhely"},
            {"csomagszam", "Csomagszám"},
            {"cikkpartner", "Partner"},
            {"cikkszam", "Cikkszám"},
            {"cikknev", "Cikk neve"},
            {"meret_x", "Méret X (mm)"},
            {"meret_y", "Méret Y (mm)"},
            {"magassag", "Magasság (mm)"},
            {"tomeg", "Tömeg (kg)"},
            {"mennyiseg", "Mennyiség"},
            {"mee", "M.egység"},
            {"sos_mozgas", "SOS mozgás"},
            {"mozgasi_datum", "Mozgási dátum"},
            {"raklapnev", "Raklap"},
            {"cikktipusnev", "Cikk típus"},
            {"rakodasimodnev", "Rakodási mód"},
            {"forgasisebessegnev", "Forgási sebesség"},
            {"kategnev", "Kategória"},
            {"bontott", "Bontott"},
            {"napiforgo", "Napi forgó"},
            {"rakhelyhiba", "Rakhely hiba"},
            {"tarolt_napok", "Tárolt napok"},
            {"tarolt_napok_info", "Tárolási idő"},
            {"raktariktsg", "Aktuális Raktári ktsg. (HUF)"}},
           {"cikk", "cikktipus", "mrcikk", "kod", "raktarkod", "csomagkod"},
           {"meret_x", "meret_y", "magassag", "tomeg", "mennyiseg", "tarolt_napok", "raktariktsg"});
}

}  // namespace

// Starts from the mrrakhelycikk records. Plan, element, store, location and block come by inner
// joins, so a record lacking one of them does not appear; pallet and category come by left joins
// and may be empty.
QString KeszletListaSQL()
{
    // These name the alias c of the from part below; renaming it there means changing them here.
    // In the same way "hiba" has to match the alias given to mrSQLRakhelyHiba.
    const QString tipus = L("c.cikktipus"), cikk = L("c.cikk");
    // The inner select computes napok once, so the day count, the band and the cost rest on one
    // figure: whole days since x_cls_date, rounded down, plus one. With x_cls_date 2.5 days back
    // napok is 2+1=3 and raktariktsg is 3*60+500=680. The bands include their upper bound: 30
    // gives '<30 nap', 31 gives '<90 nap', 361 gives 'Éven túli'.
    return L("select c.cikk, c.cikktipus, c.kod as mrcikk, rc.kod, r.kod as raktarkod, rc.csomagkod,"
             " r.nev as raktarnev, b.nev as blokknev, h.nev as rakhelynev, t.csomagszam")
           + MR::mrSQLPartner(tipus, cikk, L("cikkpartner")) + L(",\n  t.cikkszam")
           + MR::mrSQLCikkNev(tipus, cikk, L("cikknev")) + L(",\n  t.meret_x, t.meret_y, t.magassag, t.tomeg")
           + MR::mrSQLMennyiseg(tipus, L("t.csomagkod"), L("mennyiseg"))
           + MR::mrSQLMennyisegiEgyseg(tipus, cikk, L("mee"))
           + L(",\n  t.sos_mozgas, t.mozgasi_datum, rl.megnevezes as raklapnev")
           + MR::mrSQLCikktipusNev(tipus, L("cikktipusnev"))
           + MR::mrSQLRakodasiModNev(L("c.rakodasimod"), L("rakodasimodnev"))
           + MR::mrSQLForgasiSebessegNev(L("c.forgasisebesseg"), L("forgasisebessegnev"))
           + L(",\n  k.nev as kategnev, c.bontott, c.napiforgo, hiba.rakhelyhiba, t.tarolt_napok,"
               "\n  cast(case when t.tarolt_napok<=30 then '<30 nap' when t.tarolt_napok<=90 then '<90 nap'"
               " when t.tarolt_napok<=180 then '<180 nap' when t.tarolt_napok<=360 then '<360 nap'"
               " else 'Éven túli' end as varchar(10)) as tarolt_napok_info, t.raktariktsg"
               "\nfrom mrrakhelycikk rc"
               "\njoin (select x.*, x.napok as tarolt_napok, x.napok*60+500 as raktariktsg from (select p.*,"
               " cast(floor(extract(epoch from (current_timestamp - p.x_cls_date))/86400) as integer)+1 as napok"
               " from mrmozgasterv p) x) t on t.kod=rc.mrtervkod"
               "\njoin mrcikk c on c.kod=t.mrcikk\njoin mrraktar r on r.kod=t.mrraktar"
               "\njoin mrrakhely h on h.kod=rc.mrrakhely\njoin mrblokk b on b.kod=h.mrblokk"
               "\nleft join raklapok rl on rl.kod=t.raklap\nleft join mrkateg k on k.kod=c.kategoria")
           + MR::mrSQLRakhelyHiba(L("hiba"), L("rakhelyhiba"), tipus, L("rc.csomagkod")) + L("\norder by rc.kod");
}

// One row per stock expectation (mrcikkraktar: an element, a store and a minimum) whose store
// holds less than the minimum. The total over all stores is shown for information and does not
// affect the choice.
QString FeltoltendoCikkekSQL()
{
    // Stock of an element: its stored packages' quantities, in one store or
    // in every store.
    const auto keszlet = [](bool aRaktarban) {
        // mr is the outer mrcikkraktar row, so this text is valid only inside the select built
        // below.
        const QString hely = aRaktarban ? L(" and h.mrraktar=mr.mrraktar") : QString();
        // The quantity lies in a different table for each type, and csomagtipus keeps equal
        // package codes of different types apart. A sum over no rows is null, and null<minimum is
        // not true, so without the coalesce an element with no stock at all would be left off the
        // list. Type 2 falls to the else branch and counts as 0.
        return L("coalesce(case c.cikktipus"
                 " when 1 then (select sum(cs.mennyiseg) from mrrakhelycikk rc join mrrakhely h on h.kod=rc.mrrakhely"
                 " join cikk_csomag cs on cs.kod=rc.csomagkod where rc.mrcikk=c.kod and rc.csomagtipus=1")
               + hely
               + L(") when 3 then (select sum(kcs.mennyiseg) from mrrakhelycikk rc join mrrakhely h on "
                   "h.kod=rc.mrrakhely"
                   " join karucsomag kcs on kcs.kod=rc.csomagkod where rc.mrcikk=c.kod and rc.csomagtipus=3")
               + hely + L(") else 0 end, 0)");
    };
    const QString tipus = L("c.cikktipus"), cikk = L("c.cikk");
    // The select is wrapped in x because a where clause cannot use the column names of its own
    // select list. The comparison is strict: with a minimum of 100, a stock of 99 is listed and
    // 100 is not.
    return L("select x.* from (select mr.kod, c.cikk, c.cikktipus, c.kod as mrcikk")
           + MR::mrSQLCikktipusNev(tipus, L("cikktipusnev")) + MR::mrSQLCikkszam(tipus, cikk, L("cikkszam"))
           + MR::mrSQLCikkNev(tipus, cikk, L("cikknev")) + MR::mrSQLMeret(tipus, cikk, L("cikkmeret"), QString())
           + MR::mrSQLTomeg(tipus, cikk, L("grammsuly")) + MR::mrSQLSzalirany(tipus, cikk, L("szalirany"), QString())
           + L(",\n  r.nev as raktarnev, mr.dbmin as minkeszlet,\n  ") + keszlet(true) + L(" as raktarkeszlet,\n  ")
           + keszlet(false)
           + L(" as teljeskeszlet\nfrom mrcikkraktar mr join mrcikk c on c.kod=mr.mrcikk join mrraktar r on "
               "r.kod=mr.mrraktar"
               ") x\nwhere x.raktarkeszlet<x.minkeszlet\norder by x.raktarnev, x.cikkszam");
}

// Raw-material packages with no store (null or 0) that are not waiting on an active putaway plan
// either. The left join with "b.csomagkod is null" keeps just the packages for which no such plan
// was found.
QString RaktaronKivuliCsomagokSQL()
{
    // cikktipus is a display text in this list, unlike in the others; the numeric type is in
    // csomagtipus, which the putaway action reads. The test m.cikktipus=1 matters because each
    // type numbers its packages in its own table: a finished-goods plan for package 57 must not
    // hide raw-material package 57.
    return L("select 1 as csomagtipus, cs.kod as csomagkod, cast('Alapanyag' as varchar(15)) as cikktipus,"
             " cs.csomag_azonosito as csomagszam, c.cikkszam, c.nev as cikknev, cs.mennyiseg, c.x as cikk_x,"
             " c.y as cikk_y, c.suly as grammsuly, c.szalirany"
             "\nfrom cikk_csomag cs join cikk c on c.kod=cs.cikk_kod"
             "\nleft join (select t.csomagkod from mrmozgasterv t join mrcikk m on m.kod=t.mrcikk"
             " where t.aktiv and t.betarolas and m.cikktipus=1) b on b.csomagkod=cs.kod"
             "\nwhere coalesce(cs.mrraktar_kod, 0)=0 and b.csomagkod is null\norder by cs.kod");
}

// The stored packages of one element, with the parameters :tipus and :cikk. The branches supply
// what differs by type: package table, package number, quantity and the condition for a usable
// package. A type without a branch gives an empty text, which the caller has to test before
// creating a query.
QString CikkCsomagokSQL(int aTipus)
{
    QString csomag, szam, menny, feltetel;
    switch (aTipus) {
    case MR::etAlapanyag: {
        QStringList allapotok;
        // The usable states come from the stock-items register, so a change there takes effect
        // here too.
        for (int a : TervixCikkData::Hasznalhato_Csomag_Allapotok)
            allapotok << QString::number(a);
        csomag = L("cikk_csomag");
        szam = L("p.csomag_azonosito");
        menny = L("p.mennyiseg");
        feltetel = L(" and p.allapot in (") + allapotok.join(L(", ")) + L(") and p.mennyiseg>0");
        break;
    }
    case MR::etFelkeszTermek:
        csomag = L("palettak");
        szam = L("cast(p.kod as varchar(10))");
        // Full layers plus loose bundles, times the bundle size, plus single pieces: sor 3, alap
        // 4, csomag 2, koteg 50, darab 7 give (12+2)*50+7=707. The two coalesce calls are
        // separate, so a null in the layer data still leaves darab counted.
        menny = L("coalesce((p.sor*p.alap+p.csomag)*p.koteg, 0)+coalesce(p.darab, 0)");
        feltetel = L(" and p.aktiv");
        break;
    case MR::etKeszaru:
        csomag = L("karucsomag");
        // A package without a number shows its code padded to eight digits: 1234 becomes 00001234.
        // The nullif makes an empty number count as missing.
        szam = L("coalesce(nullif(p.csomagszam, ''), lpad(cast(p.kod as varchar(8)), 8, '0'))");
        menny = L("p.mennyiseg");
        // aktiv is compared with 1 here but stands alone as a condition for palettak: the two
        // tables store it in different types, so the conditions are not interchangeable.
        feltetel = L(" and p.aktiv=1 and p.mennyiseg>0");
        break;
    default:
        return QString();
    }
    // Every branch's table gets the alias p, on which the inserted fragments rely. Store,
    // location, package and type codes are selected for the actions of the window, not for
    // display.
    return L("select mc.kod as mrcikk, mc.cikk, rc.csomagkod, r.kod as raktarkod, mc.cikktipus, r.nev as raktar,"
             " rh.nev as rakhely, ")
           + szam + L(" as csomagszam, ") + menny
           + L(" as mennyiseg\nfrom mrcikk mc join mrrakhelycikk rc on rc.mrcikk=mc.kod"
               " join mrrakhely rh on rh.kod=rc.mrrakhely join mrraktar r on r.kod=rh.mrraktar join ")
           + csomag
           + L(" p on p.kod=rc.csomagkod\nwhere mc.cikktipus=cast(:tipus as integer) and mc.cikk=cast(:cikk as "
               "integer)")
           + feltetel + L("\norder by r.nev, rh.nev");
}

void mrRaktarKeszletLista(QObject* aOwner)
{
    Naploz(L("mrRaktarKeszletLista"));
    // The query belongs to this function and is freed when it returns; the window only borrows it
    // through q.get(). The other lists do the same.
    auto q = Megnyitas(KeszletListaSQL());
    KeszletMezok(q.get());
    TAkciok akciok;
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Cikk adatok..."), _mrCikkReszletek);
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Készlet elvárások..."), _mrCikk_KeszletElvarasok);
    // An entry named "-" with no handler stands between the groups of actions.
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("-"), nullptr);
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Raktárközi áttárolás..."), _mrCsomagAttarolas);
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("mrRaktarKeszletLista"), L("Automata raktár - Aktuális készlet"),
                                             q.get(), aOwner, 0, 0, false, L("Műveletek"), QString(), nullptr, nullptr,
                                             {}, {}, nullptr, akciok, true, QString(), nullptr);
}

void mrFeltoltendoCikkekLista(QObject* aOwner)
{
    Naploz(L("mrFeltoltendoCikkekLista"));
    auto q = Megnyitas(FeltoltendoCikkekSQL());
    // Up to four decimals, without trailing zeros: 12.5 stays 12.5 and 12 shows no decimals. The
    // hidden cikk, cikktipus and mrcikk serve the actions below.
    Cimkek(q.get(),
           {{"cikktipusnev", "Cikk típus"},
            {"cikkszam", "Cikkszám"},
            {"cikknev", "Cikk neve"},
            {"cikkmeret", "Méret"},
            {"grammsuly", "Grammsúly"},
            {"szalirany", "Szálirány"},
            {"raktarnev", "Raktár"},
            {"minkeszlet", "Min. készlet"},
            {"raktarkeszlet", "Raktár készlet"},
            {"teljeskeszlet", "Teljes készlet"}},
           {"kod", "cikk", "cikktipus", "mrcikk"}, {"minkeszlet", "raktarkeszlet", "teljeskeszlet"}, ",0.####");
    TAkciok akciok;
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Cikk adatok..."), _mrCikkReszletek);
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Készlet elvárások..."), _mrCikk_KeszletElvarasok);
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("-"), nullptr);
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Cikk csomagok..."), _mrCikk_KeszletLista);
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("mrFeltoltendoCikkekLista"), L("Automata raktár - Feltöltendő cikkek"),
                                             q.get(), aOwner, 0, 0, false, L("Műveletek"), QString(), nullptr, nullptr,
                                             {}, {}, nullptr, akciok, false, QString(), nullptr);
}

void mrRaktaronKivuliCsomagLista(QObject* aOwner)
{
    Naploz(L("mrRaktaronKivuliCsomagLista"));
    auto q = Megnyitas(RaktaronKivuliCsomagokSQL());
    Cimkek(q.get(),
           {{"cikktipus", "Típus"},
            {"csomagszam", "Csomagszám"},
            {"cikkszam", "Cikkszám"},
            {"cikknev", "Cikk neve"},
            {"mennyiseg", "Mennyiség"},
            {"cikk_x", "Cikk X"},
            {"cikk_y", "Cikk Y"},
            {"grammsuly", "Grammsúly"},
            {"szalirany", "Szálirány"}},
           {"csomagtipus", "csomagkod"}, {"mennyiseg", "cikk_x", "cikk_y"});
    // Set apart from the columns above because it needs five fixed decimals; the ",0" given to
    // them would round a small weight to 0.
    if (auto* f = qobject_cast<TNumericField*>(q->FindField(L("grammsuly"))))
        f->SetDisplayFormat(L(",0.00000"));
    // This list has a single action, passed directly as the handler instead of through an action
    // list.
    frmTervixSQLFuttatas::AdathalmazMutatasa(
        L("mrRaktaronKivuliCsomagLista"), L("Automata raktár - Raktáron kívüli csomagok"), q.get(), aOwner, 0, 0, false,
        L("Betárolási listához ad"), QString(), _mrBetarolasiListahozAd, nullptr, {}, {}, nullptr, {}, false, QString(),
        nullptr);
}

void _mrBetarolasiListahozAd(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_mrBetarolasiListahozAd"), Sender, {L("csomagtipus"), L("csomagkod")});
    TDataSet* q = Lista(Sender);
    if (q->IsEmpty())
        return;
    // The entry dialog with nothing preset: no sizes, weight or store.
    int kulcs = 0;
    // A false answer means nothing was added, so neither the refresh nor the message follows.
    if (!MRBetarolasItem::mrCsomagBetarolasiListahozAd(q->FieldByName(L("csomagtipus"))->AsInteger(),
                                                        q->FieldByName(L("csomagkod"))->AsInteger(), kulcs))
        return;
    // Reopening drops the package from the list once it has an active putaway plan, because the
    // SQL leaves those out.
    Frissites(q);
    frmTervixMsgDialog::TervixShowMessage(L("A csomag felkerült a betárolási listára."));
}

void _mrCikkReszletek(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_mrCikkReszletek"), Sender, {L("cikk"), L("cikktipus")});
    auto* q = qobject_cast<TTervixQuery*>(Sender);
    if (!q)
        return;
    try {
        const int tipus = q->FieldByName(L("cikktipus"))->AsInteger();
        // Raised inside the try, so the refusal is logged and then passed on like any other
        // failure. A type outside the three known ones ends without a message.
        if (tipus == MR::etFelkeszTermek)
            throw Exception(L("Félkésztermék nincs implementálva"));
        if (tipus != MR::etAlapanyag && tipus != MR::etKeszaru)
            return;
        int cikk = q->FieldByName(L("cikk"))->AsInteger();
        // Read before the register or card opens, because reopening the query loses the position.
        const int sor = q->RecNo();
        // Raw material: the stock-items register on the article; finished
        // goods: the article's card.
        const bool mentve = tipus == MR::etAlapanyag
                                ? Cikkek::Cikk_Valasztas_Nyilvantartasbol(cikk, false)
                                : FinishedGoodsHooks.KaruCikkKartyaProc && FinishedGoodsHooks.KaruCikkKartyaProc(cikk, nullptr);
        // Finished goods count as not saved when no card hook is set. After a save the row number
        // is restored, not the article: if the reopened list has other rows, the cursor may stand
        // on a different one.
        if (mentve) {
            Frissites(q);
            q->SetRecNo(sor);
        }
    } catch (const Exception& e) {
        NaplozHiba(L("TMagasRaktarData._mrCikkReszletek: ") + e.Message());
        throw;
    }
}

void _mrCikk_KeszletElvarasok(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_mrCikk_KeszletElvarasok"), Sender,
                                               {L("mrcikk"), L("cikkszam"), L("cikknev")});
    TDataSet* q = Lista(Sender);
    try {
        // The window is opened by the element code (mrcikk), not the article code; number and name
        // only form its caption, as "(number) name".
        mrCikkRaktar_Lista::MRCikkRaktarListaMutatasa(q->FieldByName(L("mrcikk"))->AsInteger(),
                                                      L("(") + q->FieldByName(L("cikkszam"))->AsString() + L(") ")
                                                          + q->FieldByName(L("cikknev"))->AsString());
    } catch (const std::exception& e) {
        // A failure ends here with a log entry and is not passed on, unlike in _mrCikkReszletek.
        NaplozHiba(L("_mrCikk_KeszletElvarasok: ") + QString::fromUtf8(e.what()));
    }
}

void _mrCikk_KeszletLista(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_mrCikk_KeszletLista"), Sender,
                                               {L("cikktipus"), L("cikk"), L("cikkszam"), L("cikknev")});
    TDataSet* lista = Lista(Sender);
    const int tipus = lista->FieldByName(L("cikktipus"))->AsInteger();
    const QString sql = CikkCsomagokSQL(tipus);
    // The empty text is CikkCsomagokSQL's answer for a type it does not know.
    if (sql.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Ehhez a cikktipushoz jelenleg nincs elérhető listázás!"));
        return;
    }
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
    // Both parameters have to be set before Open, hence no use of Megnyitas, which opens at once.
    q->ParamByName(L("tipus"))->SetAsInteger(tipus);
    q->ParamByName(L("cikk"))->SetAsInteger(lista->FieldByName(L("cikk"))->AsInteger());
    q->Open();
    Cimkek(q.get(),
           {{"raktar", "Raktár"}, {"rakhely", "Rakhely"}, {"csomagszam", "Csomagszám"}, {"mennyiseg", "Mennyiség"}},
           {"mrcikk", "cikk", "csomagkod", "raktarkod", "cikktipus"}, {"mennyiseg"}, ",0.####");
    // The new window offers the transfer and the article card on its own rows, so it can lead on
    // to _mrCsomagAttarolas with this query as Sender.
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("mrFeltoltendoCikkekLista_CsomagKeszlet"),
                                             L("Csomagok | ") + lista->FieldByName(L("cikkszam"))->AsString() + L(" | ")
                                                 + lista->FieldByName(L("cikknev"))->AsString(),
                                             q.get(), nullptr, 0, 0, false, L("Raktárközi áttárolás..."),
                                             L("Cikk adatok..."), _mrCsomagAttarolas, _mrCikkReszletek, {}, {}, nullptr,
                                             {}, true, QString(), nullptr);
}

// Transfers the selected packages by putting each on the retrieval list with the chosen store as
// its destination.
void _mrCsomagAttarolas(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_mrCsomagAttarolas"), Sender,
                                               {L("raktarkod"), L("csomagkod"), L("cikktipus"), L("csomagszam")});
    TDataSet* lista = Lista(Sender);
    // Four parallel lists over the same selection: index i means the same row in each, so they
    // have to be read before anything reopens the query.
    const QList<QVariant> raktarak = MagasRaktarListak::KijeloltErtekek(lista, L("raktarkod"));
    const QList<QVariant> csomagok = MagasRaktarListak::KijeloltErtekek(lista, L("csomagkod"));
    const QList<QVariant> tipusok = MagasRaktarListak::KijeloltErtekek(lista, L("cikktipus"));
    const QList<QVariant> szamok = MagasRaktarListak::KijeloltErtekek(lista, L("csomagszam"));
    if (csomagok.isEmpty())
        return;
    if (csomagok.size() > 1
        && !frmTervixMsgDialog::TervixQuestion(
            Format(L("Mind a(z) %d kijelölt elemet átmozgatja?"), {int(csomagok.size())})))
        return;
    QVariant cel;
    // Offers only automatic stores (raktartipus 2, as AutomataRaktar) without a deletion date. A
    // cancelled or empty choice ends the action before anything is written.
    if (!frmGetValue::GetLookupValueSQL(L("Célraktár választása"), L("Raktár:"), cel,
                                        L("select kod, nev || ' - ' || coalesce(megjegyzes, '') as rnev from mrraktar"
                                          " where raktartipus=2 and x_del_date is null order by nev"),
                                        L("kod"), L("rnev"), L("Raktár"))
        || cel.isNull())
        return;
    for (int i = 0; i < csomagok.size(); ++i) {
        // A package already in the target store is skipped: with packages in stores 3, 5 and 3 and
        // target 3, only the second is put on the list.
        if (raktarak.value(i).toInt() == cel.toInt())
            continue;
        int terv = 0;
        // Each package has its own transaction, so an exception at the third leaves the first two
        // committed.
        TPgTransaction tr(GlobalPgConnection);
        // Not urgent, dated now and quiet; terv receives the plan code for the log entry.
        const bool ok = MR::mrCsomagKitarolasiListahozAd(tr, tipusok.value(i).toInt(), csomagok[i].toInt(), false,
                                                         Now(), cel.toInt(), true, terv);
        // Commits after a refusal as well: the routine works nested, so a false answer leaves this
        // transaction usable and the loop goes on with the next package.
        tr.Commit();
        if (ok) {
            const QString szam = szamok.value(i).toString();
            NaplozFmt(L(" > %s kitárolási listára véve (%d)"), {szam.isEmpty() ? L("-") : szam, terv});
        }
    }
    Frissites(lista);
}

}  // namespace MagasRaktarKeszlet
