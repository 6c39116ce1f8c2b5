// The routines that create and copy finished-goods customer orders, and the
// discard of an order the opener saved. Each writes in one transaction.

#include "finishedgoods/karurendeles_itemform.h"

#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgtransaction.h"
#include "ui/tervixdatasethistorylog.h"

#include <QStringList>

#include <vector>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::NaplozFmt;

namespace karurendeles_itemform {

namespace {

bool TobbCeg() { return TervixCommonTools::Nyomda.TobbCeg; }
// The installations whose lines carry the item's second number.
bool Cikkszam2Csoport() { return TNyomdaProfil::Aktualis().Csoport415(); }

// The head's history row, in the running transaction; the history writer
// reports no failure, so the row is counted.
void Naplo(int aKod)
{
    // Counts the history rows of this head; it is called before and after the write so the two
    // numbers can be compared.
    const auto szam = [aKod] {
        return Ertek(L("select count(*) from tervix_history where tablanev='karurendelfej' and tablakod=:kod"),
                     {{"kod", aKod}})
            .toInt();
    };
    const int elotte = szam();
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karurendelfej"), QStringLiteral("kod"), aKod,
                                              TervixCommonTools::AktUserKod, false, 0);
    // With 3 rows before and still 3 after, nothing was written and the exception is thrown. The
    // callers run this before their Commit, so an order is not committed without its history row.
    if (szam() <= elotte)
        throw Exception(L("A rendelés előzményét nem sikerült rögzíteni!"));
}

// The head's partner columns: address, contact and its phone, delivery.
void PartnerAdatokIras(int aKod, int aPartner, bool aSzallitas)
{
    // The lateral subquery yields at most one contact that isn't deleted, ordered by
    // alapertelmezett descending and then by the lowest kod. The left join keeps a partner without
    // contacts: kontakt becomes null and tel falls back to the partner's phone. cegkod changes
    // only when several companies are in use, and nyomda_szallit only when aSzallitas is true;
    // otherwise both keep the head's value.
    Vegrehajt(L("update karurendelfej f set partner=p.code, cegkod=case when :tobbceg then p.cegkod else f.cegkod end,"
                " ceg=p.company, orszagkod2=p.iso_orszagkod, isz=p.zip, varos=p.city, utca=p.street,"
                " kontakt=n.nev, tel=coalesce(nullif(n.tel, ''), p.tel),"
                " nyomda_szallit=case when :szallitas then (case when p.nyomdaszallit then 1 else 0 end)"
                " else f.nyomda_szallit end"
                " from partner p left join lateral (select nev, tel from nev where nev.partner=p.code and not nev.torolt"
                " order by nev.alapertelmezett desc, nev.kod limit 1) n on true"
                " where f.kod=:kod and p.code=:partner"),
              {{"tobbceg", TobbCeg()}, {"szallitas", aSzallitas}, {"kod", aKod}, {"partner", aPartner}});
}

bool PartnerLetezik(int aPartner)
{
    // Keys of zero or below are refused without a query. The test is whether a row came back, not
    // what value it held.
    return aPartner > 0 && Ertek(L("select code from partner where code=:p"), {{"p", aPartner}}).isValid();
}

// The columns of a table as the server lists them (identifiers from the
// catalogue, never from input).
QStringList Oszlopok(const QString& aTabla)
{
    // The names come in table order, and the copy routine builds its column list from them.
    QStringList r;
    for (auto q = Nyit(L("select column_name from information_schema.columns where table_schema=current_schema()"
                         " and table_name=:t order by ordinal_position"),
                       {{"t", aTabla}});
         !q->Eof(); q->Next())
        r << q->Fields()[0]->AsString();
    return r;
}

}  // namespace

// Creates an order head and, when an item is given, one line for it. The end of the number range
// comes before its start in the parameter list; both are qint64, so swapped arguments would
// compile without a word.
bool KaruRendeles_Uj(int& vKod, int aPartner, int aCikk, qint64 aSorszamIg, qint64 aSorszamTol,
                     const QString& aSorszamElotag, const QString& aPartnerPO, const QDateTime& aKelt,
                     double aMennyiseg)
{
    NaplozFmt(L("KaruRendeles_Uj (PO: %s)"), {aPartnerPO});
    // Cleared first, so a caller that catches an exception from here finds 0 and not an old key.
    vKod = 0;
    // The item first: a missing one writes nothing.
    std::unique_ptr<TTervixQuery> cikk;
    // An item key of zero or below means a head without lines, and cikk stays null; that pointer
    // later decides whether a line is inserted.
    if (aCikk > 0) {
        cikk = Nyit(L("select cikkszam, nev, listaar from karucikk where kod=:kod"), {{"kod", aCikk}});
        if (cikk->Eof())
            throw Exception(L("A keresett cikk nem található!"));
    }
    TPgTransaction tr(Kapcsolat());
    const int kod = Ertek(L("insert into karurendelfej (kelt, kulsomegrszam) values (:kelt, :po) returning kod"),
                          {{"kelt", aKelt}, {"po", aPartnerPO}})
                        .toInt();
    // An unknown partner is no error here: the order is still created, but without partner data
    // and without the order number step. KaruRendeles_Taskabol refuses such a partner instead.
    if (PartnerLetezik(aPartner)) {
        PartnerAdatokIras(kod, aPartner, false);
        keszarudatamodule::KaruRendel_MegrendelesSzamMentes(tr, kod, aPartner);
    }
    if (cikk) {
        // The list price goes into the line only where the profile asks for a price per line;
        // otherwise the column stays null, which is different from a price of 0.
        const bool egyediAr = TNyomdaProfil::Aktualis().KaruTetelEgyediAr();
        // The range is stored only when both ends are positive. With a start of 1 and an end of 0,
        // the prefix, start and end are all written as null, so a line never carries half a range.
        const bool sorszam = aSorszamTol > 0 && aSorszamIg > 0;
        Vegrehajt(L("insert into karurendeltet (rendelfej, statusz, cikk, cikknev, cikkszam, mennyiseg, egyedi_cikk_ar,"
                    " sorszamelotag, sorszamtol, sorszamig) values (:fej, 5, :cikk, :nev, :cikkszam, :m, :ar, :elotag,"
                    " :tol, :ig)"),
                  {{"fej", kod},
                   {"cikk", aCikk},
                   {"nev", cikk->FieldByName(L("nev"))->AsVariant()},
                   {"cikkszam", cikk->FieldByName(L("cikkszam"))->AsVariant()},
                   {"m", aMennyiseg},
                   {"ar", egyediAr ? cikk->FieldByName(L("listaar"))->AsVariant() : QVariant()},
                   {"elotag", sorszam ? QVariant(aSorszamElotag) : QVariant()},
                   {"tol", sorszam ? QVariant(aSorszamTol) : QVariant()},
                   {"ig", sorszam ? QVariant(aSorszamIg) : QVariant()}});
    }
    // Runs after the head and line are inserted and before the commit, so the dispatch data is
    // brought in step within the same transaction.
    keszarudatamodule::DiszpoSync(tr, kod, KaruRendeles_DiszpoAuto(kod));
    tr.Commit();
    // The caller gets the key only once the commit has gone through.
    vKod = kod;
    return vKod > 0;
}

// Copies an order's head and lines into a new order and returns its key. Errors are thrown, never
// returned as 0 by a check in this routine.
int KaruRendeles_Masolas(int aForras)
{
    NaplozFmt(L("KaruRendeles_ItemEdit(%d)"), {aForras});
    if (aForras == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    // Gives 0 both for a missing order and for one without a partner, so the next query has to
    // test separately that the row exists.
    const int partner = Ertek(L("select coalesce(partner, 0) from karurendelfej where kod=:kod"), {{"kod", aForras}})
                            .toInt();
    if (!Ertek(L("select kod from karurendelfej where kod=:kod"), {{"kod", aForras}}).isValid())
        throw Exception(L("Nem sikerült lemásolni a bejegyzést!"));
    // Every column keeps the source's value except these.
    const QStringList sajat = {QStringLiteral("kod"),        QStringLiteral("statusz"),    QStringLiteral("kelt"),
                               QStringLiteral("szallitas_datuma"), QStringLiteral("eredeti_szallitas_datuma"),
                               QStringLiteral("megrendelesszam"), QStringLiteral("x_ins_user"),
                               QStringLiteral("x_ins_date"), QStringLiteral("x_mod_user"),
                               QStringLiteral("x_mod_date"), QStringLiteral("x_cnf_user"),
                               QStringLiteral("x_cnf_date"), QStringLiteral("x_vld_user"),
                               QStringLiteral("x_vld_date"), QStringLiteral("x_ugyfel_user"),
                               QStringLiteral("x_ugyfel_date"), QStringLiteral("x_ugyfel_comm"),
                               QStringLiteral("x_del_user"), QStringLiteral("x_del_date"),
                               QStringLiteral("x_del_comm")};
    // Because the list is built from the catalogue, a column added to the table later is copied
    // without a change here, unless it is named among the exceptions. The names are spliced into
    // the SQL text, hence the quoting.
    QStringList tovabbi;
    for (const QString& o : Oszlopok(QStringLiteral("karurendelfej")))
        if (!sajat.contains(o))
            tovabbi << TPgConnection::QuoteIdent(o);
    // The same text serves the insert list and the select list, which keeps each value under its
    // own column. Excepted columns that the statement doesn't set, such as the confirmation and
    // deletion marks, take the table's defaults.
    const QString lista = tovabbi.join(QStringLiteral(", "));
    // The lead time in the insert below is cut to whole days: ordered on 1 March at 10:00 for 5
    // March at 09:00 is 342000 seconds, or 3.96 days, so the copy is due 3 days from now. The abs
    // keeps the new date from falling before today when the source's delivery precedes its order
    // date. A source without a delivery date gives a null interval, and the copy has none either.
    TPgTransaction tr(Kapcsolat());
    // The lead time in whole days from now; the original delivery date is the new one.
    const int kod =
        Ertek(QStringLiteral("insert into karurendelfej (statusz, kelt, szallitas_datuma, eredeti_szallitas_datuma,"
                             " x_ins_user, x_ins_date, ") +
                  lista +
                  QStringLiteral(") select 5, localtimestamp, d.szallitas, d.szallitas, :user, localtimestamp, ") + lista +
                  QStringLiteral(" from karurendelfej, lateral (select localtimestamp + make_interval(days =>"
                                 " cast(floor(abs(extract(epoch from (szallitas_datuma - kelt))) / 86400) as integer))"
                                 " as szallitas) d where kod=:kod returning kod"),
              {{"user", TervixCommonTools::AktUserKod}, {"kod", aForras}})
            .toInt();
    // The source's order number was left out of the copied columns, so the number step is run for
    // the new head with the source's partner.
    keszarudatamodule::KaruRendel_MegrendelesSzamMentes(tr, kod, partner);
    Naplo(kod);
    // Only the item, its name and number and the quantity are carried over, with the status set to
    // 5. Unit prices and number ranges are not copied. Ordering by kod inserts the lines in the
    // source's order.
    Vegrehajt(L("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg, statusz)"
                " select :uj, cikk, cikknev, cikkszam, mennyiseg, 5 from karurendeltet where rendelfej=:forras"
                " order by kod"),
              {{"uj", kod}, {"forras", aForras}});
    // Vehicle 0 is passed here, whereas the other routines pass the one stored for the order: the
    // copy doesn't take over the source's vehicle.
    keszarudatamodule::DiszpoSync(tr, kod, 0);
    tr.Commit();
    return kod;
}

// Adds no handling of its own, so exceptions from the copy pass through to the caller; vKod then
// keeps its earlier value.
bool KaruRendeles_ItemCopy(int& vKod, int aForras, QWidget*)
{
    vKod = KaruRendeles_Masolas(aForras);
    return vKod > 0;
}

// Discards an order by status: its active allocations are released, then head and lines are set to
// 40. The rows themselves stay in the tables.
void KaruRendeles_Elvetes(int aKod)
{
    NaplozFmt(L("KaruRendeles_Elvetes(%d)"), {aKod});
    TPgTransaction tr(Kapcsolat());
    // The value isn't needed; the query is there for its row lock, held to the end of the
    // transaction. A second discard of the same order waits here until the first is finished.
    Ertek(L("select kod from karurendelfej where kod=:kod for update"), {{"kod", aKod}});
    // The keys are gathered before anything is released, so the loop doesn't walk a result whose
    // rows are being changed. Only entries with aktiv=1 are taken; those already released are not
    // touched again.
    std::vector<int> naplok;
    for (auto q = Nyit(L("select n.kod from karukiutalasnaplo n join karurendeltet t on t.kod=n.rendeltet"
                         " where t.rendelfej=:kod and n.aktiv=1 order by n.kod"),
                       {{"kod", aKod}});
         !q->Eof(); q->Next())
        naplok.push_back(q->Fields()[0]->AsInteger());
    for (int n : naplok)
        karucsomag_listaform::KiutalasFelszabaditas(n);
    Vegrehajt(L("update karurendelfej set statusz=40 where kod=:kod"), {{"kod", aKod}});
    Vegrehajt(L("update karurendeltet set statusz=40 where rendelfej=:kod"), {{"kod", aKod}});
    // Comes after the status updates so that the dispatch data is matched to the discarded order,
    // and within the same transaction.
    keszarudatamodule::DiszpoSync(tr, aKod, KaruRendeles_DiszpoAuto(aKod));
    tr.Commit();
}

// Makes an order from a job bag, with one line for each of its finished-goods articles, then opens
// it in the order form. Unlike the other creating routines it shows its errors to the user and
// returns false.
bool KaruRendeles_Taskabol(int& vKod, int aTaskaSzam, QWidget* aOwner)
{
    vKod = 0;
    try {
        NaplozFmt(L("KaruRendeles_Taskabol (taska.szam: %d)"), {aTaskaSzam});
        auto taska = Nyit(L("select szam, taskaszam, partner, szallitas from taska where szam=:szam"),
                          {{"szam", aTaskaSzam}});
        if (taska->Eof())
            throw Exception(L("Ismeretlen táska!"));
        const int partner = taska->FieldByName(L("partner"))->AsInteger();
        // The partner is checked before the transaction begins. PartnerAdatokIras would update no
        // row for a missing one and report nothing.
        if (partner < 1 || !PartnerLetezik(partner))
            throw Exception(L("Ismeretlen partner!"));
        // The inner join leaves out bag articles without an existing finished-goods item, so the
        // lines can be fewer than the bag's articles. An item that occurs twice in the bag gives
        // two lines.
        auto cikkek = Nyit(L("select kc.kod as cikkkod, kc.cikkszam, kc.cikkszam2, kc.nev cikknev, kc.listaar, tc.db"
                             " from taskacikkek tc join karucikk kc on kc.kod=tc.keszarucikkkod"
                             " where (tc.taska=:szam) and (coalesce(tc.keszarucikkkod,0)>0) order by tc.kod"),
                           {{"szam", aTaskaSzam}});
        // Tested before any write, so no head without lines is created.
        if (cikkek->Eof())
            throw Exception(L("Ehhez a táskához nem tartoznak készárus táskacikkek!"));
        const QString taskaszam = taska->FieldByName(L("taskaszam"))->AsString();
        // Declared outside the block because the key is needed after it. The block ends the
        // transaction's scope before the form opens, so no transaction of this routine is held
        // while the user edits.
        int kod = 0;
        {
            TPgTransaction tr(Kapcsolat());
            // The bag's delivery date goes into both the current and the original delivery column.
            // A bag without one leaves both null.
            kod = Ertek(L("insert into karurendelfej (x_ins_user, x_ins_date, kelt, megjegyzes, taska, taskaszam,"
                          " szallitas_datuma, eredeti_szallitas_datuma) values (:user, localtimestamp, current_date,"
                          " :megj, :taska, :taskaszam, :szall, :szall) returning kod"),
                        {{"user", TervixCommonTools::AktUserKod},
                         {"megj", L("Táskaszám:") + taskaszam},
                         {"taska", aTaskaSzam},
                         {"taskaszam", taskaszam},
                         {"szall", taska->FieldByName(L("szallitas"))->AsVariant()}})
                      .toInt();
            // Passing true also takes over the partner's own delivery setting, which
            // KaruRendeles_Uj leaves alone.
            PartnerAdatokIras(kod, partner, true);
            keszarudatamodule::KaruRendel_MegrendelesSzamMentes(tr, kod, partner);
            // Throws when no history row appears; the handler below then reports it and the commit
            // is not reached.
            Naplo(kod);
            // The lines of the articles read, by one insert in their order.
            const bool masodik = Cikkszam2Csoport();
            // These vectors run in parallel: entry i of each belongs to the same article, so every
            // pass of the loop must push to all of them. The separate null flags are needed
            // because a plain string or double can't tell a missing name or price from an empty
            // one or 0.
            std::vector<int> cikk;
            std::vector<QByteArray> nev, cikkszam;
            std::vector<double> db, ar;
            std::vector<bool> nincsNev, nincsCikkszam, nincsAr;
            for (; !cikkek->Eof(); cikkek->Next()) {
                TField* n = cikkek->FieldByName(L("cikknev"));
                // The chosen number lands in the line's cikkszam column either way; the group flag
                // decides only which item column it is read from.
                TField* sz = cikkek->FieldByName(masodik ? L("cikkszam2") : L("cikkszam"));
                TField* a = cikkek->FieldByName(L("listaar"));
                cikk.push_back(cikkek->FieldByName(L("cikkkod"))->AsInteger());
                nev.push_back(n->AsString().toUtf8());
                nincsNev.push_back(n->IsNull());
                cikkszam.push_back(sz->AsString().toUtf8());
                nincsCikkszam.push_back(sz->IsNull());
                db.push_back(cikkek->FieldByName(L("db"))->AsFloat());
                ar.push_back(a->AsFloat());
                nincsAr.push_back(a->IsNull());
            }
            // unnest sets the arrays side by side, one row per index: articles 7 and 9 with
            // quantities 100 and 50 become the rows (7, 100) and (9, 50). The ordinality column
            // keeps the reading order for the insert, and $1 gives every line the new head's key.
            Kapcsolat()->ExecSQL(L("insert into karurendeltet (rendelfej, cikk, cikknev, cikkszam, mennyiseg,"
                                   " egyedi_cikk_ar) select $1, u.c, u.n, u.s, u.d, u.a from unnest($2, $3, $4, $5, $6)"
                                   " with ordinality u(c, n, s, d, a, i) order by u.i"),
                                 {kod, PgIntArray(cikk), PgTextArray(nev, &nincsNev), PgTextArray(cikkszam, &nincsCikkszam),
                                  PgFloatArray(db), PgFloatArray(ar, &nincsAr)});
            // The lines must be in place by now, since the dispatch data is matched to the order
            // as it stands in this transaction.
            keszarudatamodule::DiszpoSync(tr, kod, KaruRendeles_DiszpoAuto(kod));
            tr.Commit();
        }
        // Reached only after the commit; on an exception before this, vKod is still 0.
        vKod = kod;
    } catch (const Exception& E) {
        // The same message is logged and shown to the user. Only Exception and types derived from
        // it are handled here; anything else goes on to the caller.
        NaplozFmt(L("KaruRendeles_Taskabol: %s"), {E.Message()}, true);
        frmTervixMsgDialog::TervixShowMessage(E.Message(), -1, aOwner);
        return false;
    }
    // The order that was made opens in the order form.
    KaruRendeles_ItemEdit(vKod, aOwner);
    // True means the order was created and committed, whatever the user did in the form. The form
    // is opened outside the try block, so an exception from it reaches the caller while the order
    // stays.
    return true;
}

}  // namespace karurendeles_itemform
