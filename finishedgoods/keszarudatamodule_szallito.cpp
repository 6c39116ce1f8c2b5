// Finished-goods delivery notes of a customer order: the head, the note
// with its lines, stock voucher, package and allocation bookings and order
// lines in one transaction, the preview that writes nothing, the
// inter-store note of a move voucher, and the print queries with the
// certification text.

#include "finishedgoods/keszarudatamodule.h"
#include "hooks/dispatchhooks.h"

#include "finishedgoods/karuszallitoadatok.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgarray.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/forms.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>
#include "platform/core/utf8.h"

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace keszarudatamodule {

namespace {

// Turns the open allocations of an order into a delivery note in one pass over a frozen copy of
// them. KeszaruSzallitoKeszites takes its row locks first, copies the allocations into a temporary
// table, writes head, number and grouped lines, then lets KiutalasokSzallitasa book voucher,
// stock, packages, allocations and order lines from that same table. The booking helpers find the
// table by its name, so they work only inside that transaction and after the table has been
// filled. The preview sends the same grouped query through the same line copy, but into temporary
// tables that are rolled back after printing. The inter-store path shares the head insert, the
// numbering and the print queries, and takes its lines from the voucher shown to the user.
const QString CElonezetFej = QStringLiteral("tmp_karuszallfej_elonezet");
const QString CElonezetTetel = QStringLiteral("tmp_karuszalltet_elonezet");
// Created with "on commit drop", so it lives for one booking transaction and two sessions can each
// have their own under the same name. The Kiutalas functions below read it directly instead of
// taking it as a parameter.
const QString CKiutalasTabla = QStringLiteral("tmp_karuszallito_kiutalas");

// Only the value 1 switches the second item number on; a missing option counts as 0. Callers read
// it once and hand the flag on, because the column exists in the allocation query only when the
// flag was set while the query was built.
bool Cikkszam2() { return GlobalOpcioTabla()->ReadInt(QStringLiteral("KeszaruSzallito.Cikkszam2"), 0) == 1; }

// One row per active allocation of a positive quantity on an order line
// below state 30. The value counts the package's allocated pieces whether
// the price is the package's or the item's.
QString KiutalasSql(bool aCikkszam2)
{
    // In a test or development profile the order line's own remark is appended to the package's
    // remark. The sum of both is still cut to 100 characters by the cast at the end of the
    // expression.
    const bool teszt = TNyomdaProfil::Aktualis().TesztVagyFejleszto();
    // The package's purchase price is used only when both its price and its rate are above zero,
    // otherwise the item's list price and rate apply. The value divides by the number of pieces
    // the price is for: price 500, rate 1, 2000 pieces and listaardb 100 give 500 * 1 * 2000 / 100
    // = 10000. A listaardb of 0 yields null through nullif instead of a division error that would
    // abort the whole statement.
    return L(" select\r   rt.kod as rendeltetkod\r   ,rt.cikk\r   ,rt.cikkszam") +
           (aCikkszam2 ? L("\r   ,c.cikkszam2") : QString()) +
           L("\r   ,rt.cikknev"
             "\r    || (case when (coalesce(c.fsc_minosites, '')<>'')"
             "\r       then ' (' || c.fsc_minosites || ')'"
             "\r       else ''"
             "\r       end) as cikknev"
             "\r   ,kn.kod as naplokod"
             "\r   ,cs.kod as csomagkod"
             "\r   ,") +
           CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("cs.kod")) +
           L(" as csomagszam"
             "\r   ,cs.taskaszam as csomag_taskaszam"
             "\r   ,kn.mennyiseg as kiutalt"
             "\r   ,cast((case when (coalesce(nullif(cs.kulsomegrszam, ''), '')<>'')"
             "\r     then 'Csomag PO: ' || cs.kulsomegrszam"
             "\r     else ''"
             "\r   end") +
           (teszt ? L("\r || case when (coalesce(nullif(rt.megjegyzes, ''), '')<>'')\r     then ' ' || rt.megjegyzes"
                      "\r     else ''\r   end")
                  : QString()) +
           L("\r ) as varchar(100)) as megjegyzes"
             "\r   ,c.meegyseg"
             "\r   ,rt.sorszamtol"
             "\r   ,rt.sorszamig"
             "\r   ,c.vtsz"
             "\r   ,case when((coalesce(cs.cikkbeszarnetto, 0)>0)and(coalesce(cs.arfolyam,0)>0))"
             "\r      then ((1.0) * cs.cikkbeszarnetto * cs.arfolyam)"
             "\r      else ((1.0) * c.listaar * c.arfolyam)"
             "\r    end as earHUF"
             "\r   ,case when((coalesce(cs.cikkbeszarnetto, 0) > 0) and (coalesce(cs.arfolyam, 0) > 0))"
             "\r      then (cs.cikkbeszarnetto * cs.arfolyam * kn.mennyiseg / nullif(c.listaardb, 0))"
             "\r      else (c.listaar * c.arfolyam * kn.mennyiseg / nullif(c.listaardb, 0))"
             "\r    end as ekaer_ertek"
             "\r   ,(c.tomeg * kn.mennyiseg / 1000.0) as ekaer_suly "
             "\r   ,rt.egyedi_cikk_ar,rt.kedvezmeny"
             "\r from karurendeltet rt"
             "\r join karucikk c on c.kod=rt.cikk"
             "\r join karukiutalasnaplo kn on (kn.rendeltet=rt.kod)and(kn.aktiv=1)"
             "\r join karucsomag cs on cs.kod=kn.csomag"
             "\r where (rt.rendelfej=:rendelfej)and(rt.statusz<30)and(kn.mennyiseg>0)");
}

// The allocations grouped into one row per order line and package.
QString CsoportSql(const QString& aForras, bool aCikkszam2)
{
    // The same fragment goes into the select list and the group by, as SQL demands of a column
    // that is not aggregated. aForras must have been built with the same flag, or the column is
    // unknown.
    const QString c2 = aCikkszam2 ? L(" cikkszam2,") : QString();
    // aForras is either the name of the allocation table or the allocation query in brackets with
    // an alias, so booking and preview group alike. The log key is left out of the columns, since
    // a note line belongs to an order line and a package and not to a single allocation. The final
    // order by decides the order in which the note lines are inserted, and with it their keys.
    return L("select \r rendeltetkod, cikk, cikkszam,") + c2 +
           L(" cikknev, sum(kiutalt) as kiutalt"
             "\r ,csomagkod,'Csomagszám: '"
             " || (case when coalesce(csomag_taskaszam, '')<>'' then '(' || csomag_taskaszam || ') ' else '' end)"
             " || csomagszam"
             " || ' ' || megjegyzes as megjegyzes"
             "\r ,meegyseg, sorszamtol, sorszamig, vtsz, earHUF, ekaer_ertek, ekaer_suly"
             "\r   ,egyedi_cikk_ar,kedvezmeny"
             "\r from ") +
           aForras +
           L("\r group by"
             "\r   rendeltetkod,cikk,cikkszam,") +
           c2 +
           L("cikknev"
             "\r   ,csomagkod,csomagszam,csomag_taskaszam"
             "\r   ,megjegyzes,meegyseg,sorszamtol,sorszamig"
             "\r   ,vtsz,earHUF,ekaer_ertek,ekaer_suly"
             "\r   ,egyedi_cikk_ar,kedvezmeny"
             "\r order by rendeltetkod, csomagkod");
}

QString Megnevezes(TDataSet* q, bool aCikkszam2)
{
    // Builds for example "A12 B7 Box" from item number, second number and name.
    QString s = q->FieldByName(QStringLiteral("cikkszam"))->AsString();
    if (aCikkszam2) {
        // Asked for only under the flag, as the column is otherwise absent from the rows. A null
        // or blank second number adds nothing, so no double space appears in the name.
        const QString c2 = q->FieldByName(QStringLiteral("cikkszam2"))->AsString().trimmed();
        if (!c2.isEmpty())
            s += L(" ") + c2;
    }
    return s + L(" ") + q->FieldByName(QStringLiteral("cikknev"))->AsString();
}

// The values of a column of the grouped rows as a bound array.
std::vector<double> Szamok(const std::vector<QVariant>& aErtekek, std::vector<bool>& vNull)
{
    // A null keeps its place with a 0.0 and a true flag in vNull. Both vectors therefore stay as
    // long as the input, which the unnest of several arrays side by side relies on to keep the
    // rows together.
    std::vector<double> r;
    vNull.clear();
    for (const QVariant& v : aErtekek) {
        vNull.push_back(v.isNull() || !v.isValid());
        r.push_back(vNull.back() ? 0.0 : v.toDouble());
    }
    return r;
}

std::vector<QByteArray> Szovegek(const std::vector<QVariant>& aErtekek, std::vector<bool>& vNull)
{
    // Works as Szamok does, with an empty UTF-8 string as the placeholder of a null; the flag is
    // what tells a null from a text that really is empty.
    std::vector<QByteArray> r;
    vNull.clear();
    for (const QVariant& v : aErtekek) {
        vNull.push_back(v.isNull() || !v.isValid());
        r.push_back(vNull.back() ? QByteArray() : v.toString().toUtf8());
    }
    return r;
}

// The packages of a note's lines and the line each is linked to, in line
// order (a package on two lines keeps the later one).
struct TCsomagTetelek {
    // Parallel vectors: Csomagok[i] is linked to Tetelek[i], so both must have the same length and
    // order. Both are empty when no links were asked for.
    std::vector<int> Csomagok, Tetelek;
};

// Appends the lines of the grouped rows to the line table with one
// statement, logging each line; with aCsomag the packages and their new
// line keys come back, for the package update to link them.
TCsomagTetelek TetelekMasolasa(TDataSet* q, int aSzallFej, const QString& aTabla, bool aCikkszam2, bool aCsomag)
{
    // The row count is the yardstick for the insert below, which has to return exactly as many
    // keys. Without rows no statement is sent and no links come back.
    const int n = q->RecordCount();
    if (n == 0)
        return {};
    // The order of these two lists is part of the insert statement: the numbers become parameters
    // $7 to $12 and the texts $13 to $15, matching the column names given to unnest. A new column
    // has to be added in the list, in the parameter numbers and in the alias list at the same
    // position.
    static const char* const cSzamok[] = {"kiutalt", "earHUF", "ekaer_suly", "ekaer_ertek", "egyedi_cikk_ar", "kedvezmeny"};
    static const char* const cSzovegek[] = {"meegyseg", "vtsz", "megjegyzes"};
    std::vector<int> sorok, cikkek, csomagok;
    std::vector<QByteArray> nevek;
    std::vector<std::vector<QVariant>> szamok(std::size(cSzamok)), szovegek(std::size(cSzovegek));
    int i = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nev = Megnevezes(q, aCikkszam2);
        NaplozFmt(L("  (%d/%d): %s"), {n, ++i, nev});
        nevek.push_back(nev.toUtf8());
        sorok.push_back(q->FieldByName(QStringLiteral("rendeltetkod"))->AsInteger());
        cikkek.push_back(q->FieldByName(QStringLiteral("cikk"))->AsInteger());
        csomagok.push_back(q->FieldByName(QStringLiteral("csomagkod"))->AsInteger());
        for (size_t c = 0; c < std::size(cSzamok); ++c) {
            // A null field is stored as an invalid QVariant, so that an absent price or weight
            // reaches the note line as null and not as 0.
            TField* f = q->FieldByName(QString::fromLatin1(cSzamok[c]));
            szamok[c].push_back(f->IsNull() ? QVariant() : f->AsVariant());
        }
        for (size_t c = 0; c < std::size(cSzovegek); ++c) {
            TField* f = q->FieldByName(QString::fromLatin1(cSzovegek[c]));
            szovegek[c].push_back(f->IsNull() ? QVariant() : f->AsVariant());
        }
    }
    // Parameters $1 to $6. The last one is the flag that decides whether csomagkod is written:
    // with false the case in the insert has no else branch and leaves the column null.
    QVariantList p{aSzallFej, PgIntArray(sorok), PgIntArray(cikkek), PgTextArray(nevek), PgIntArray(csomagok), aCsomag};
    std::vector<bool> nullok;
    for (const auto& o : szamok) {
        const std::vector<double> v = Szamok(o, nullok);
        p << PgFloatArray(v, &nullok);
    }
    for (const auto& o : szovegek) {
        const std::vector<QByteArray> v = Szovegek(o, nullok);
        p << PgTextArray(v, &nullok);
    }
    // The keys in the order of the rows.
    const QStringList kodok =
        Kapcsolat()
            ->QueryValue(L("with t as (insert into ") + aTabla +
                             L(" (szallfej, rendeltetkod, cikk, megnevezes, mennyiseg, me, ear, vtsz, ekaer_suly,"
                               " ekaer_ertek, megjegyzes, egyedi_cikk_ar, kedvezmeny, csomagkod) select $1, u.sor, u.cikk,"
                               " u.nev, u.kiutalt, u.me, u.ear, u.vtsz, u.suly, u.ertek, u.megj, u.egyedi, u.kedv,"
                               " case when $6 then u.csomag end from unnest($2, $3, $4, $5, $7, $8, $9, $10, $11, $12,"
                               " $13, $14, $15) with ordinality u(sor, cikk, nev, csomag, kiutalt, ear, suly, ertek,"
                               " egyedi, kedv, me, vtsz, megj, i) order by u.i returning kod) select"
                               " coalesce(string_agg(kod::text, ',' order by kod), '') from t"),
                         p)
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    // Three rows must give three keys, such as "101,102,103". The keys are sorted ascending and
    // the insert runs in row order, so the position in this list is what ties a key to its package
    // below; a missing key would shift every later pair.
    if (kodok.size() != n)
        throw Exception(L("A szállítólevél tétel létrehozása nem sikerült!"));
    if (!aCsomag)
        return {};
    TCsomagTetelek r;
    // Moved only now, after the parameter array has been built from it. The vector holds the
    // packages in row order, the same order as the sorted keys.
    r.Csomagok = std::move(csomagok);
    for (const QString& k : kodok)
        r.Tetelek.push_back(k.toInt());
    return r;
}

// An allocation of the note's allocation table.
struct TKiutalas {
    // The members are filled by position in Kiutalasok, so their order here and the order of the
    // values there must change together.
    int Sor, Cikk, Naplo, Csomag;
    // Rounded to four decimals, as tervix_r4 is applied to the same column in the SQL statements.
    // The messages and log lines computed here thus show the figures that the statements booked.
    double M;
};

std::vector<TKiutalas> Kiutalasok(TDataSet* q)
{
    // Rewinds the query before reading, so the caller may already have looked at it. The order of
    // the query, by log key, is kept and is relied on when the voucher lines are compared by
    // position.
    std::vector<TKiutalas> k;
    for (q->First(); !q->Eof(); q->Next())
        k.push_back({q->FieldByName(QStringLiteral("rendeltetkod"))->AsInteger(),
                     q->FieldByName(QStringLiteral("cikk"))->AsInteger(),
                     q->FieldByName(QStringLiteral("naplokod"))->AsInteger(),
                     q->FieldByName(QStringLiteral("csomagkod"))->AsInteger(),
                     TervixCommonTools::Kerekit4Tizedes(q->FieldByName(QStringLiteral("kiutalt"))->AsFloat())});
    return k;
}

void KiutalasBizonylatSorai(int aBizFej, const std::vector<TKiutalas>& k)
{
    // The quantities are written negative, since the goods leave: an allocation of 250 becomes a
    // voucher line of -250. Store and location come from the package row at the moment of booking.
    const int n = int(k.size());
    // The voucher lines, from the packages' store and location.
    const QStringList sorok =
        Ertek(L("with t as (insert into karubiztet (bizfejkod, cikk, csomag, rakhely, raktar, mennyiseg, listaardb,"
                " beszarhuf, listaarhuf) select :bizfej, k.cikk, k.csomagkod, cs.rakhely, cs.raktar,"
                " tervix_r4(-tervix_r4(k.kiutalt)), 1, 0, 0 from ") +
                  CKiutalasTabla +
                  L(" k join karucsomag cs on cs.kod = k.csomagkod order by k.naplokod returning kod, csomag)"
                    " select coalesce(string_agg(kod || ' ' || csomag, ',' order by kod), '') from t"),
              {{"bizfej", aBizFej}})
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    // Each returned entry is "key package" and is compared with the allocation at the same
    // position. The join drops an allocation whose package row does not exist, so the rest moves
    // up: with packages 7, 8, 9 and no row for 8, the second entry carries 9 and the message names
    // 8. An entry missing at the end is caught by the size test, as an empty list has no two
    // parts.
    for (int i = 0; i < n; ++i) {
        const QStringList s = i < sorok.size() ? sorok[i].split(u' ') : QStringList();
        if (s.size() != 2 || s[1].toInt() != k[size_t(i)].Csomag)
            throw Exception(L("(UjKeszaruBizonylatTetel) Nem található a következő csomag: ") +
                            QString::number(k[size_t(i)].Csomag));
        // The log shows the signed quantity twice and 0 for store and location, while the inserted
        // row holds the package's own.
        const QString m = FormatFloat(QStringLiteral(",0.0000"), -k[size_t(i)].M);
        NaplozFmt(L("UjKeszaruBizonylatTetel (%d): Bfej: %d, Cikk: %d, Csom: %d, Rh: %d, Rk: %d, Menny: %s, Kiutal: %s"),
                  {s[0].toInt(), aBizFej, k[size_t(i)].Cikk, k[size_t(i)].Csomag, 0, 0, m, m});
    }
}

// The stock rows locked in key order, then booked by one relative update
// whose condition holds the checks.
void KiutalasKeszlete(const std::vector<TKiutalas>& k)
{
    // With the option for negative stock switched on, the conditions in the update are skipped and
    // a booking may take an item below zero.
    const bool ellenorzes = !GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
    // The result is not read; the statement runs for its row locks, which last until the
    // transaction ends. Taking them in item order keeps two bookings that share items from each
    // waiting for the other.
    Nyit(L("select kod from karucikkkeszlet where cikk in (select cikk from ") + CKiutalasTabla +
         L(") order by cikk for update"));
    QHash<int, std::pair<double, double>> elotte;   // item: stock and allocated before
    // Stock and allocated quantity both fall by the delivered sum: stock 1000 with 300 allocated
    // and 200 delivered becomes 800 and 100, so the free quantity stays 700. The checks demand
    // that neither the new stock nor the new free quantity is negative. As returning gives the
    // values after the update, the sum is added back to get the figures before it, which the log
    // lines need.
    for (const QString& r :
         Ertek(L("with s as (select cikk, tervix_r4(sum(tervix_r4(kiutalt))) m from ") + CKiutalasTabla +
                   L(" group by cikk), u as (update karucikkkeszlet k set mennyiseg = tervix_r4(k.mennyiseg - s.m),"
                     " kiutalt = tervix_r4(k.kiutalt - s.m) from s where k.cikk = s.cikk and (not :ellenorzes or"
                     " (tervix_r4(k.mennyiseg - s.m) >= 0 and tervix_r4(tervix_r4(k.mennyiseg - s.m) - (k.kiutalt -"
                     " s.m)) >= 0)) returning k.cikk, k.mennyiseg + s.m as m, k.kiutalt + s.m as k)"
                     " select coalesce(string_agg(cikk || ' ' || m || ' ' || k, ','), '') from u"),
               {{"ellenorzes", ellenorzes}})
             .toString()
             .split(u',', Qt::SkipEmptyParts)) {
        // An entry reads "item stock allocated". Only items whose update went through appear here,
        // so the keys of the map double as the list of booked items.
        const QStringList s = r.split(u' ');
        elotte.insert(s[0].toInt(), {s[1].toDouble(), s[2].toDouble()});
    }
    // An item left out has no stock row or fails a check: booked alone, in
    // the order of its first allocation, it gives the check's message.
    QHash<int, double> osszeg;
    // A hash has no fixed order, so the items are also listed by first appearance; that makes the
    // item named in a message the same on every run with the same allocations.
    QVector<int> cikkek;
    for (const TKiutalas& a : k) {
        if (!osszeg.contains(a.Cikk))
            cikkek << a.Cikk;
        osszeg[a.Cikk] += a.M;
    }
    for (int c : cikkek)
        if (!elotte.contains(c)) {
            // The sum is rounded again, because adding doubles can leave a tail beyond the fourth
            // decimal. Both changes are negative: the pieces leave the stock and stop being
            // allocated in one step.
            const double m = TervixCommonTools::Kerekit4Tizedes(osszeg[c]);
            if (!KeszaruCikkKeszletModositas(c, ellenorzes, -m, -m))
                throw Exception(L("(UjKeszaruBizonylatTetel) A készlet frissítés nem sikerült!"));
        }
    // Replays the single update as one log line per allocation with running figures. An item with
    // stock 1000 and 500 allocated, delivered in parts of 200 and 300, is logged from 1000 and
    // 500, then from 800 and 300. Items booked alone above are not in the map and are skipped
    // here.
    for (const TKiutalas& a : k) {
        auto i = elotte.find(a.Cikk);
        if (i == elotte.end())
            continue;
        NaplozFmt(L("KeszaruCikkKeszletModositas: (cikk: %d)(készlet: %g)(kiutalás: %g)\r   változás: (mennyiség: "
                    "%g)(kiutalás: %g)"),
                  {a.Cikk, i->first, i->second, -a.M, -a.M});
        *i = {TervixCommonTools::Kerekit4Tizedes(i->first - a.M), TervixCommonTools::Kerekit4Tizedes(i->second - a.M)};
    }
}

// Only an active package is lowered, never below zero; the same update
// links it to its note line (one write of each package row). The packages
// are joined by their keys inside a fenced subquery and only its result is
// filtered on the active flag: that filter, estimated from statistics taken
// when few packages were active, would otherwise plan the join as a loop
// over every pair of rows.
void KiutalasCsomagjai(const std::vector<TKiutalas>& k, const TCsomagTetelek& aLinkek)
{
    // Collects the packages the update really changed; whatever is absent afterwards was inactive,
    // missing or too small. The update compares the sum of all allocations of a package, so 500
    // pieces with allocations of 300 and 200 end at 0 and the package turns inactive. Where a
    // package appears with several note lines, the descending position picks the last, and one
    // without any new line keeps its old link.
    QSet<int> lezart;
    for (const QString& c :
         Kapcsolat()
             ->QueryValue(L("with s as (select csomagkod, sum(tervix_r4(kiutalt)) m from ") + CKiutalasTabla +
                              L(" group by csomagkod), l as (select distinct on (c) c, tetel from unnest($1::integer[],"
                                " $2::integer[]) with ordinality x(c, tetel, i) order by c, i desc), u as (update"
                                " karucsomag set mennyiseg = tervix_r4(mennyiseg - r.m), aktiv = case when"
                                " tervix_r4(mennyiseg - r.m) <= 0 then 0 else karucsomag.aktiv end, karuszalltet ="
                                " coalesce(r.tetel, karucsomag.karuszalltet) from (select s.csomagkod, s.m, l.tetel,"
                                " cs.aktiv, tervix_r4(cs.mennyiseg - s.m) uj from s join karucsomag cs on cs.kod ="
                                " s.csomagkod left join l on l.c = s.csomagkod offset 0) r where karucsomag.kod ="
                                " r.csomagkod and r.aktiv = 1 and r.uj >= 0 returning karucsomag.kod) select"
                                " coalesce(string_agg(kod::text, ','), '') from u"),
                          {PgIntArray(aLinkek.Csomagok), PgIntArray(aLinkek.Tetelek)})
             .toString()
             .split(u',', Qt::SkipEmptyParts))
        lezart.insert(c.toInt());
    // Each failing package once, in the order of the allocations, so that its first element can
    // serve for the fallback message at the end.
    QVector<int> hianyzo;
    for (const TKiutalas& a : k)
        if (!lezart.contains(a.Csomag) && !hianyzo.contains(a.Csomag))
            hianyzo << a.Csomag;
    if (!hianyzo.isEmpty()) {
        // The packages left as they were: the first allocation they cannot give.
        QHash<int, std::pair<double, bool>> maradek;
        // The packages are read again because the update gives back no reason for leaving one out.
        // Their rows were not changed by it, so quantity and flag are still those it judged.
        for (auto r = Nyit(L("select kod, mennyiseg, aktiv from karucsomag where kod = any(cast(:lista as integer[]))"),
                           {{"lista", IntTomb(hianyzo)}});
             !r->Eof(); r->Next())
            maradek.insert(r->Fields()[0]->AsInteger(), {r->Fields()[1]->AsFloat(), r->Fields()[2]->AsInteger() == 1});
        for (const TKiutalas& a : k) {
            if (lezart.contains(a.Csomag))
                continue;
            // A package without a row gets a default entry here, with quantity 0 and not active,
            // and so fails the test below like a closed one.
            auto& [m, aktiv] = maradek[a.Csomag];
            // The allocations are taken off one by one to find the one that no longer fits. A
            // package of 500 with two allocations of 300 passes the first with 200 left and fails
            // the second at -100, so the message names the second allocation's 300 pieces.
            const double uj = TervixCommonTools::Kerekit4Tizedes(m - a.M);
            if (!aktiv || uj < 0)
                throw Exception(QStringLiteral("A(z) %1 csomagban nincs %2 szállítható darab!").arg(a.Csomag).arg(a.M));
            // A package emptied by one allocation counts as closed for the next, just as the
            // update would have set its flag to 0.
            m = uj;
            aktiv = uj > 0;
        }
        // Reached when each allocation fits on its own replay although the update refused the
        // package, for instance through a rounding difference. The booking must still fail, or the
        // package would keep its quantity. The search always finds an element, since hianyzo was
        // filled from the same list.
        const auto elso = std::find_if(k.begin(), k.end(), [&](const TKiutalas& a) { return a.Csomag == hianyzo.front(); });
        throw Exception(QStringLiteral("A(z) %1 csomagban nincs %2 szállítható darab!").arg(elso->Csomag).arg(elso->M));
    }
}

// Delivers the allocations of the note's allocation table, each table with
// one statement in this order: the log's closing entries, the voucher
// lines with the item's stock booked once per item by the summed pieces,
// the packages lowered by their pieces (closed at 0) and linked to their
// note lines, the allocations closed and the order lines moved on. A check
// that fails raises the message of the first allocation (or item) that
// fails it; the log lines are written per allocation.
void KiutalasokSzallitasa(int aBizFej, TDataSet* q, const TCsomagTetelek& aLinkek)
{
    // Read once into memory, because the steps below need the list several times and in the same
    // order.
    const std::vector<TKiutalas> k = Kiutalasok(q);
    const int n = int(k.size());
    for (int i = 0; i < n; ++i)
        Naploz(L("Kiutalásnapló - új szállítás"));
    // The closing entry is a second log row with the negative quantity and aktiv 0: an allocation
    // of 250 gets a row of -250 beside it, so that the two add up to 0. The original row stays and
    // is only switched to inactive further down.
    Vegrehajt(L("insert into karukiutalasnaplo (aktiv,rendeltet,csomag,mennyiseg,bejegyzes,x_ins_user) select 0,"
                " rendeltetkod, csomagkod, -tervix_r4(kiutalt), 'Szállítás', :user from ") +
                  CKiutalasTabla + L(" order by naplokod"),
              {{"user", TervixCommonTools::AktUserKod}});

    // Stock is booked before the packages, so when an allocation fails both checks the user gets
    // the message about the stock. Any exception from here leaves the transaction uncommitted,
    // together with the steps already done.
    KiutalasBizonylatSorai(aBizFej, k);
    KiutalasKeszlete(k);
    KiutalasCsomagjai(k, aLinkek);
    // By the keys, filtered after a fenced join as the packages above.
    if (Vegrehajt(L("update karukiutalasnaplo set aktiv=0 from (select n.kod, n.aktiv from ") + CKiutalasTabla +
                  L(" t join karukiutalasnaplo n on n.kod = t.naplokod offset 0) r where karukiutalasnaplo.kod = r.kod"
                    " and r.aktiv = 1")) != n)
        throw Exception(L("A kiutalás már nem létezik!"));
    // Right-hand sides see the row as it was before the update. With 1000 ordered and 600
    // delivered, another 400 reaches 1000 and gives state 30, while 300 gives 900 and state 20; a
    // state of 40 or more is left alone. State 30 also takes the line out of the allocation query,
    // which reads only lines below it.
    Vegrehajt(L("update karurendeltet rt set leszallitott = tervix_r4(rt.leszallitott + s.m),"
                " kiutalt = greatest(tervix_r4(rt.kiutalt - s.m), 0),"
                " statusz = case when rt.statusz >= 40 then rt.statusz"
                " when tervix_r4(rt.leszallitott + s.m) >= rt.mennyiseg then 30 else 20 end"
                " from (select rendeltetkod, sum(tervix_r4(kiutalt)) m from ") +
              CKiutalasTabla + L(" group by rendeltetkod) s where rt.kod = s.rendeltetkod"));
}

void Uzenet(const QString& s) { frmTervixMsgDialog::TervixShowMessage(s); }

// The number of a new note: the server's year and the head key.
QString UjSzallitoSzam(int aSzallFej)
{
    // The year is asked from the server, so a workstation with a wrong clock cannot number a note
    // into another year. The key must exist already, hence the head is inserted first and numbered
    // by an update.
    return KeszaruSzallitoSzam(Ertek(L("select cast(extract(year from current_date) as integer)")).toInt(), aSzallFej);
}

// The number read back and logged; a note without one raises. Then the
// lines are copied.
void SzamEllenorzes(int aSzallFej)
{
    const QString vissza =
        Ertek(L("select szallitolevelszama from karuszallfej where kod=:kod"), {{"kod", aSzallFej}}).toString();
    NaplozFmt(L("  Kód: %d (%s)"), {aSzallFej, vissza.isEmpty() ? L("N/A") : vissza});
    if (vissza.isEmpty())
        throw Exception(L("Nem sikerült új szállítólevelet létrehozni!"));
    Naploz(L("  Tételek másolása"));
}

}  // namespace

// The key is padded with zeros to at least eight digits: year 2024 and key 123 give K202400000123.
// The key part keeps numbers distinct even within one year.
QString KeszaruSzallitoSzam(int aEv, int aKod) { return Format(L("K%d%.8d"), {aEv, aKod}); }

int _UjKeszaruSzallitoFej(int aRendelfej, int aBizFej, const QString& aSzoveg)
{
    // This profile family stores the order's contact as the receiver. The flag is used twice, for
    // the column in the select and for reading it back, and both must agree or the field is not
    // found.
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    std::unique_ptr<TTervixQuery> forras;
    if (aRendelfej > 0) {
        // The note's date depends on the profile: the order's own date, the requested delivery
        // date, or today's date on the server.
        const QString kelt = TNyomdaProfil::Aktualis().Csoport415() ? L("\r  cast(rf.kelt as date)")
                             : TNyomdaProfil::Aktualis().Csalad5012() ? L("\r  cast(rf.szallitas_datuma as date)")
                                                                      : L("\r  cast(current_timestamp as date)");
        // The inner join means that an order without a matching partner returns no row and is
        // reported as a failed creation below. Address and company name come from the order, the
        // tax number from the partner.
        forras = Nyit(L("select\r  rf.cegkod,rf.kod as rendelfej,rf.partner,\r  rf.ceg,p.adoszam,rf.varos,rf.utca,rf.isz,") +
                          (csalad1 ? L("rf.kontakt as atvette,") : QString()) + kelt +
                          L(" as kelt,\r  rf.megjegyzes, rf.fuvar\r from karurendelfej rf"
                            "\r join partner p on p.code=rf.partner\r where rf.kod=:kod"),
                      {{"kod", aRendelfej}});
    } else if (aBizFej > 0) {
        // The voucher's key is returned under the name rendelfej, so both branches feed the same
        // insert. The partner is found through the item of an incoming line, and the address is
        // that of a store on the voucher instead of a customer's.
        forras = Nyit(L("select\r   p.cegkod,bf.kod as rendelfej,p.code as partner,\r   r.nev as ceg,\r   '' as adoszam,"
                        "\r   r.varos,r.utcahsz as utca,r.irsz as isz,") +
                          (csalad1 ? L(" '' as atvette,") : QString()) +
                          L("\r   cast(current_timestamp as date) as kelt,"
                            "\r   'Raktárközi: ' || cast(:szoveg as text) || ' ' || coalesce(bf.megjegyzes, '') as megjegyzes,"
                            "\r   0 as fuvar"
                            "\r from karubizfej bf"
                            "\r join partner p on p.code="
                            "\r   (select c.partner from karubiztet bt join karucikk c on c.kod=bt.cikk"
                            "\r      where (bt.bizfejkod=:kod)and(bt.mennyiseg>0) limit 1)"
                            "\r join karuraktar r on r.kod="
                            "\r   (select bt.raktar from karubiztet bt"
                            "\r      where (bt.bizfejkod=:kod)and(bt.mennyiseg<>0) limit 1)"
                            "\r where bf.kod=:kod"),
                      {{"kod", aBizFej}, {"szoveg", aSzoveg}});
    } else {
        throw Exception(L("_UjKeszaruSzallitoFej: Hibás paraméterek!"));
    }
    if (forras->Eof())
        throw Exception(L("A készáru szállító létrehozása nem sikerült!"));
    // Reads from the open source query by column name, so forras has to stay alive until the
    // insert has been executed.
    const auto f = [&](const char* m) { return forras->FieldByName(QString::fromLatin1(m))->AsVariant(); };
    // The type is 1 for an order and 2 for a voucher, and it tells the print query which table the
    // key in rendelfej refers to. An order key wins when both keys are given, as in the choice of
    // the source above.
    const QVariant kod = Ertek(
        L("insert into karuszallfej (szallitotipus, rendelfej, cegkod, partner, ceg, adoszam, varos, utca, isz,"
          " atvette, kelt, megjegyzes, fuvar, x_ins_user) values (:szallitotipus, :rendelfej, :cegkod, :partner,"
          " :ceg, :adoszam, :varos, :utca, :isz, :atvette, :kelt, :megjegyzes, :fuvar, :user) returning kod"),
        {{"szallitotipus", aBizFej > 0 && aRendelfej <= 0 ? 2 : 1},
         {"rendelfej", f("rendelfej")},
         {"cegkod", f("cegkod")},
         {"partner", f("partner")},
         {"ceg", f("ceg")},
         {"adoszam", f("adoszam")},
         {"varos", f("varos")},
         {"utca", f("utca")},
         {"isz", f("isz")},
         {"atvette", csalad1 ? f("atvette") : QVariant()},
         {"kelt", f("kelt")},
         {"megjegyzes", f("megjegyzes")},
         {"fuvar", f("fuvar")},
         {"user", TervixCommonTools::AktUserKod}});
    // A null result also converts to 0 and ends here, so callers can use the returned key without
    // testing it.
    if (kod.toInt() <= 0)
        throw Exception(L("A készáru szállító létrehozása nem sikerült!"));
    return kod.toInt();
}

int KeszaruSzallitoKeszites(TPgTransaction& aTr, int aRendelfej, const TKaruSzallitoAdatok& adatok)
{
    // Read once for the whole booking: the allocation table, the grouping and the line names have
    // to agree on whether the second number exists.
    const bool c2 = Cikkszam2();
    // The note's log lines, several per allocation, reach the file in few writes.
    TervixNaplo::TNaploKoteg naplo;
    try {
        NaplozFmt(L("UjKeszaruSzallitoEhhez(%d) BEGIN Tran"), {aRendelfej});
        // Joins the caller's transaction instead of opening one of its own, so a caller can add
        // further steps that stand or fall with the note. The overload below shows the plain use,
        // with its own transaction committed after this returns.
        TPgTransaction tr(aTr, TPgNesting::Join);
        // The lock order of every finished-goods booking: the order's head
        // first. Its row lock keeps a second workstation out until this
        // note is made; it then finds the allocations closed.
        auto rend = Nyit(L("select szallitas_datuma from karurendelfej where kod=:kod for update"), {{"kod", aRendelfej}});
        // For an order that does not exist the date is null; the booking then ends at the check
        // for allocations further down.
        const QVariant szallitasDatuma = rend->Eof() ? QVariant() : rend->Fields()[0]->AsVariant();
        // Then the allocated packages in key order, their log rows and the
        // order's lines, before the allocations are read: a merge, a split or
        // a revocation of one of them either has committed (and the read
        // below no longer finds it) or waits until this note is made.
        QVector<int> csomagok;
        // Selects packages by any active allocation of the order, without looking at quantity or
        // line state. That locks a few more than may be delivered, but none of the deliverable
        // ones can be missed.
        for (auto q = Nyit(L("select cs.kod from karucsomag cs where cs.kod in (select kn.csomag from"
                             " karukiutalasnaplo kn join karurendeltet rt on rt.kod = kn.rendeltet where rt.rendelfej ="
                             " :rf and kn.aktiv = 1) order by cs.kod for update of cs"),
                           {{"rf", aRendelfej}});
             !q->Eof(); q->Next())
            csomagok << q->Fields()[0]->AsInteger();
        // Covers the active allocations of every order on these packages, not just this one,
        // because another order's allocation can sit on the same package.
        Nyit(L("select kn.kod from karukiutalasnaplo kn where kn.csomag = any(cast(:lista as integer[])) and"
               " kn.aktiv = 1 order by kn.kod for update"),
             {{"lista", IntTomb(csomagok)}});
        Nyit(L("select kod from karurendeltet where rendelfej = :rf order by kod for update"), {{"rf", aRendelfej}});
        // A utility statement takes no bound parameters: the key goes in as a number.
        Vegrehajt(L("create temporary table ") + CKiutalasTabla + L(" on commit drop as") +
                  KiutalasSql(c2).replace(L(":rendelfej"), QString::number(aRendelfej)));
        // Only what lies on the packages locked above and is still active
        // is delivered; an allocation made meanwhile waits for the next note.
        Vegrehajt(L("delete from ") + CKiutalasTabla +
                      L(" t where not (t.csomagkod = any(cast(:lista as integer[]))) or not exists (select 1 from"
                        " karucsomag cs where cs.kod = t.csomagkod and cs.aktiv = 1)"),
                  {{"lista", IntTomb(csomagok)}});
        // With its statistics the statements that read the table below join
        // it by hash instead of looping over it row by row.
        Vegrehajt(L("analyze ") + CKiutalasTabla);
        // The order by log key must be the same as in the insert of the voucher lines, which are
        // later compared with this list by position.
        auto kiut = Nyit(L("select rendeltetkod, cikk, naplokod, csomagkod, kiutalt from ") + CKiutalasTabla +
                         L(" order by naplokod"));
        // This is where a second workstation ends that waited for the lock on the order: the first
        // note has closed the allocations, so its table is empty. The earlier check before the
        // dialog cannot replace this one, since it runs without locks.
        if (kiut->Eof())
            throw Exception(L("Nincs kiutalt mennyiség amihez szállítólevelet lehetne készíteni!"));
        Naploz(L("  Új készáru szállító létrehozása"));
        // Only the order key is passed, which makes this a note of type 1.
        const int szallfej = _UjKeszaruSzallitoFej(aRendelfej, 0, QString());
        const QString szam = UjSzallitoSzam(szallfej);
        // Remark and freight from the dialog replace those the head insert copied from the order.
        // The number can be set only here because it contains the new head key.
        Vegrehajt(L("update karuszallfej set\r szallitolevelszama=:szallitolevelszama\r ,raklap=:raklap"
                    "\r ,raklap2=:raklap2\r ,visszaraklap=:visszaraklap\r ,megjegyzes=:megjegyzes\r ,fuvar=:fuvar"
                    "\r where kod=:kod"),
                  {{"szallitolevelszama", szam},
                   {"raklap", adatok.Raklap},
                   {"raklap2", adatok.Raklap2},
                   {"visszaraklap", adatok.VisszaRaklap},
                   {"megjegyzes", adatok.Megjegyzes},
                   {"fuvar", QString::number(adatok.Fuvar)},
                   {"kod", szallfej}});
        SzamEllenorzes(szallfej);
        auto sorok = Nyit(CsoportSql(CKiutalasTabla, c2));
        // Asks for the package links, which travel on to KiutalasCsomagjai so that each package
        // row is written once, with quantity and link together.
        const TCsomagTetelek linkek = TetelekMasolasa(sorok.get(), szallfej, QStringLiteral("karuszalltet"), c2, true);
        // The pallets are booked with the note: a failed booking fails it.
        if (adatok.Raklapok && DispatchHooks.RaklapFoglalasProc) {
            // A note without a partner is handed to the pallet booking with -1 instead of null.
            const int partner =
                Ertek(L("select coalesce(partner, -1) from karuszallfej where kod=:kod"), {{"kod", szallfej}}).toInt();
            DispatchHooks.RaklapFoglalasProc(tr, adatok.Raklapok.get(), szam, partner, szallfej);
        }

        // For this profile family the voucher is dated with the requested delivery date when there
        // is one; in all other cases 0 is passed on.
        double rogzitve = 0;
        if (TNyomdaProfil::Aktualis().Csalad5012() && szallitasDatuma.isValid())
            rogzitve = QDateTimeToDateTime(szallitasDatuma.toDateTime());
        // The voucher carries the note's number and is tied back to the note by the update that
        // follows, so the link can be followed from either side.
        const int biz = UjKeszaruBizonylatFej(MozgasKiszallitas, QString(), szam, QString(), rogzitve, QString());
        Vegrehajt(L("update karubizfej set szallfej=:szallfej where kod=:kod"), {{"szallfej", szallfej}, {"kod", biz}});
        // Needs the note lines to exist already, as their keys go into the packages. kiut was
        // opened before the lines were made, but its rows come from the frozen table and still
        // match.
        KiutalasokSzallitasa(biz, kiut.get(), linkek);
        DiszpoSync(tr, aRendelfej, 0);
        NaplozFmt(L("UjKeszaruSzallitoEhhez COMMIT Tran"), {});
        tr.Commit();
        return szallfej;
    } catch (const EPgError& E) {
        // Handlers are tried from top to bottom, so database errors arrive here before the general
        // one. A conflict with another booking is translated into a message for the user; other
        // database errors go on unchanged after being logged.
        NaplozFmt(L("UjKeszaruSzallitoEhhez ROLLBACK Tran: %s"), {E.Message()}, true);
        if (TervixKeszletHibak::Utkozes(E))
            throw Exception(TervixKeszletHibak::Uzenet(E));
        throw;
    } catch (const Exception& E) {
        NaplozFmt(L("UjKeszaruSzallitoEhhez ROLLBACK Tran: %s"), {E.Message()}, true);
        throw;
    }
}

int KeszaruSzallitoKeszites(int aRendelfej, const TKaruSzallitoAdatok& aAdatok)
{
    // Commits after the inner function has returned, so an exception inside it leaves here without
    // reaching the commit.
    TPgTransaction tr(Kapcsolat());
    const int szallfej = KeszaruSzallitoKeszites(tr, aRendelfej, aAdatok);
    tr.Commit();
    return szallfej;
}

bool KeszaruSzallitoAdatok(int aRendelfej, TKaruSzallitoAdatok& adatok, bool aRaklapok)
{
    const QString kiutalas = KiutalasSql(Cikkszam2());
    // A quick test without locks that spares the user the dialog when nothing can be delivered. It
    // shows a message and returns false, whereas the same case during booking raises an exception.
    if (Ertek(L("select count(*) from (") + kiutalas + L(") k"), {{"rendelfej", aRendelfej}}).toInt() == 0) {
        Uzenet(L("Nincs kiutalt mennyiség amihez szállítólevelet lehetne készíteni!"));
        return false;
    }
    // Clears what the caller passed in, so remarks or pallets of an earlier note cannot slip into
    // this one. It happens only after the test above, so adatok stays untouched when there is
    // nothing to deliver.
    adatok = {};
    {
        auto r = Nyit(L("select megjegyzes, fuvar from karurendelfej where kod=:kod"), {{"kod", aRendelfej}});
        if (!r->Eof()) {
            // Remark and freight of the order are starting values for the dialog, and what comes
            // out of it is stored on the note.
            adatok.Megjegyzes = r->Fields()[0]->AsString();
            // The freight is kept as text in the order; text that is not a whole number becomes 0.
            adatok.Fuvar = r->Fields()[1]->AsString().trimmed().toInt();
        }
    }
    if (!KaruSzallitoAdatokBekerese(adatok))
        return false;
    // Pallets are asked only for a real note, as the preview passes false, and only where the hook
    // is installed. A null answer cancels the whole note, not just the pallets.
    if (aRaklapok && TNyomdaProfil::Aktualis().Csalad1() && DispatchHooks.RaklapokBekereseProc) {
        adatok.Raklapok = DispatchHooks.RaklapokBekereseProc();
        if (!adatok.Raklapok)
            return false;
    }
    return true;
}

bool UjKeszaruSzallitoEhhez(int aRendelfej, int& vSzallFej, bool aElonezet)
{
    NaplozFmt(L("UjKeszaruSzallitoEhhez(%d, %d, %s)"), {aRendelfej, vSzallFej, aElonezet ? L("True") : L("False")});
    // Cleared first, so each early return leaves the caller with 0 and not with the key of an
    // earlier note.
    vSzallFej = 0;
    const bool c2 = Cikkszam2();
    const QString kiutalas = KiutalasSql(c2);
    TKaruSzallitoAdatok adatok;
    if (!KeszaruSzallitoAdatok(aRendelfej, adatok, !aElonezet))
        return false;

    if (aElonezet) {
        // The preview lives in temporary tables of a transaction that is
        // always rolled back, so nothing of it outlasts the print.
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::New);
        // Copies columns and defaults but no indexes or foreign keys, so the fixed key 1 used
        // below cannot collide with a real note.
        Vegrehajt(L("create temporary table ") + CElonezetFej + L(" (like karuszallfej including defaults) on commit drop"));
        Vegrehajt(L("create temporary table ") + CElonezetTetel +
                  L(" (like karuszalltet including defaults) on commit drop"));
        const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
        // The head gets key 1, which the line copy and the print call repeat. The parameters stand
        // in a select list, where nothing else tells the server their type, hence the casts.
        // Instead of a number the note carries the word for preview.
        Vegrehajt(
            L("insert into ") + CElonezetFej
                + L(" (kod,szallitotipus,\r cegkod,rendelfej,szallitolevelszama,\r partner,ceg,adoszam,varos,utca,isz,")
                + (csalad1 ? L("\r atvette,") : QString())
                + L("\r raklap, raklap2, visszaraklap,\r kelt,megjegyzes,fuvar,x_ins_user)\r select 1,1,"
                    "\r  rf.cegkod,rf.kod,'ELŐNÉZET' as szallitolevelszama,"
                    "\r  rf.partner,rf.ceg,p.adoszam,rf.varos,rf.utca,rf.isz,")
                + (csalad1 ? L("\r  rf.kontakt as atvette,") : QString())
                + L("\r cast(:raklap as integer), cast(:raklap2 as integer), cast(:visszaraklap as integer),")
                + (TNyomdaProfil::Aktualis().Csoport415() ? L("\r cast(rf.kelt as date),")
                                                                          : L("\r cast(current_timestamp as date),"))
                + L("\r cast(:megjegyzes as text),\r cast(:fuvar as varchar),\r cast(:user as integer)\r from "
                    "karurendelfej rf"
                    "\r join partner p on p.code=rf.partner\r where rf.kod=:rendelfej"),
            {{"raklap", adatok.Raklap},
             {"raklap2", adatok.Raklap2},
             {"visszaraklap", adatok.VisszaRaklap},
             {"megjegyzes", adatok.Megjegyzes},
             {"fuvar", adatok.Fuvar},
             {"user", TervixCommonTools::AktUserKod},
             {"rendelfej", aRendelfej}});
        // Reads the live allocations through a subquery instead of the frozen table, and takes no
        // locks, since nothing will be booked. The order key can be bound here, unlike in the
        // create statement of the booking.
        auto sorok = Nyit(CsoportSql(L("(") + kiutalas + L(") k"), c2), {{"rendelfej", aRendelfej}});
        // Passing false leaves the package column null and returns no links, as no package may be
        // touched by a preview.
        TetelekMasolasa(sorok.get(), 1, CElonezetTetel, c2, false);
        // Must run before the rollback, because the tables exist only inside this transaction and
        // other connections cannot see them.
        Keszaru_Szallitolevel_Nyomtatas(1, CElonezetFej, CElonezetTetel, false);
        tr.Rollback();
        // The result says whether a note was made, so a printed preview also returns false, with
        // vSzallFej at 0.
        return false;
    }

    vSzallFej = KeszaruSzallitoKeszites(aRendelfej, adatok);
    return vSzallFej > 0;
}

std::unique_ptr<TTervixQuery> RaktarkoziSzallitoTetelek(int aBizFej)
{
    const QString csomagszam = CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("cs.kod"));
    // The same option orders the lines in the print query: 0 keeps the order of entry, any other
    // value sorts by the item.
    const bool sorrend = GlobalOpcioTabla()->ReadInt(QStringLiteral("KeszaruSzallito.TetelSorrend"), 0) != 0;
    // Limited to vouchers of movement type 4 and to lines with a positive quantity. A move books
    // the target store with a positive sign, as the label in the remark shows, so restricting the
    // rows to that side lists the incoming goods once.
    return Nyit(L("select\r   bt.kod\r   ,bt.cikk\r   ,c.cikkszam\r   ,c.nev as cikknev\r   ,") + csomagszam +
                    L(" as csomagszam"
                      "\r   ,bt.mennyiseg as kiutalt"
                      "\r   ,cast('Csomag PO: '"
                      "\r    || coalesce(nullif(trim(both ' ' from cs.kulsomegrszam),''),'-') || ', '"
                      "\r    || ' Táskaszám: ' || coalesce(nullif(trim(both ' ' from cs.taskaszam),''),'-') || ', '"
                      "\r    || case when (bt.mennyiseg>0) then 'Cél: ' else 'Forrás: ' end"
                      "\r    || (select nev from karuraktar where kod=bt.raktar) || '/'"
                      "\r    || (select nev from karurakhely where kod=bt.rakhely)"
                      "\r    as varchar(100)) as megjegyzes"
                      "\r   ,c.meegyseg"
                      "\r   ,cs.sorszamtol"
                      "\r   ,cs.sorszamig"
                      "\r   ,c.vtsz"
                      "\r   ,(1.0)*c.listaar*c.arfolyam earHUF"
                      "\r   ,(c.listaar*c.arfolyam*cs.mennyiseg) ekaer_ertek"
                      "\r   ,(c.tomeg*cs.mennyiseg/1000) ekaer_suly"
                      "\r from karubizfej bf"
                      "\r join karubiztet bt on bt.bizfejkod=bf.kod"
                      "\r join karucikk c on c.kod=bt.cikk"
                      "\r join karucsomag cs on cs.kod=bt.csomag"
                      "\r where (bf.kod=:bizfej)"
                      "\r   and (bf.mozgastipus=4)and(bt.mennyiseg>0)") +
                    (sorrend ? L("\r order by c.cikkszam, c.nev, bt.mennyiseg, ") + csomagszam : L("\r order by bt.kod")),
                {{"bizfej", aBizFej}});
}

int RaktarkoziSzallitoKeszites(TPgTransaction& aTr, int aBizFej, TDataSet* aTetelek)
{
    try {
        // The target store is that of a line with a positive quantity; its name goes into the
        // remark of the note's head.
        const QString cel = Ertek(L("select nev from karuraktar where kod=(select raktar from karubiztet where"
                                    " (mennyiseg>0)and(bizfejkod=:bizfej) limit 1)"),
                                  {{"bizfej", aBizFej}})
                                .toString();
        NaplozFmt(L("UjRaktarkoziSzallito(%d) BEGIN Tran"), {aBizFej});
        TPgTransaction tr(aTr, TPgNesting::Join);
        // The voucher's row lock keeps a second workstation out until this
        // note is linked; it then finds the link and stops.
        if (Ertek(L("select coalesce(szallfej, 0) from karubizfej where kod=:kod for update"), {{"kod", aBizFej}})
                .toInt() > 0)
            throw Exception(L("Ehhez a raktárközi mozgáshoz már készült szállítólevél!"));
        Naploz(L("  Új készáru szállító létrehozása"));
        // The order key 0 sends the head insert down its voucher branch and gives type 2. The
        // number is then built as for an order's note, so both kinds share one series of keys.
        const int szallfej = _UjKeszaruSzallitoFej(0, aBizFej, cel);
        const QString szam = UjSzallitoSzam(szallfej);
        Vegrehajt(L("update karuszallfej set szallitolevelszama=:szallitoszam where kod=:kod"),
                  {{"szallitoszam", szam}, {"kod", szallfej}});
        SzamEllenorzes(szallfej);
        // Reads the current row of the caller's dataset, so its results change as the loop below
        // moves on. The column names are those of RaktarkoziSzallitoTetelek, and another dataset
        // has to offer the same.
        const auto f = [aTetelek](const char* m) { return aTetelek->FieldByName(QString::fromLatin1(m))->AsVariant(); };
        // The lines by one insert in their order, each value bound as the
        // insert per line bound it.
        std::vector<TPgRowValues> sorok;
        // Starts from the first row wherever the grid left the cursor. The name is put together as
        // "A12 Box (Csomagszám: 5)", so the package stays readable on a line that stores no
        // package key.
        for (aTetelek->First(); !aTetelek->Eof(); aTetelek->Next())
            sorok.push_back({{QStringLiteral("szallfej"), szallfej},
                             {QStringLiteral("cikk"), f("cikk")},
                             {QStringLiteral("megnevezes"), f("cikkszam").toString() + L(" ") + f("cikknev").toString() +
                                                                L(" (Csomagszám: ") + f("csomagszam").toString() + L(")")},
                             {QStringLiteral("mennyiseg"), f("kiutalt")},
                             {QStringLiteral("me"), f("meegyseg")},
                             {QStringLiteral("ear"), f("earHUF")},
                             {QStringLiteral("vtsz"), f("vtsz")},
                             {QStringLiteral("ekaer_suly"), f("ekaer_suly")},
                             {QStringLiteral("ekaer_ertek"), f("ekaer_ertek")},
                             {QStringLiteral("megjegyzes"), f("megjegyzes")}});
        // Fewer inserted rows than collected would mean an incomplete note, so the count is
        // compared before the voucher is linked.
        if (PgInsertRows(Kapcsolat(), QStringLiteral("karuszalltet"), sorok) != int(sorok.size()))
            throw Exception(L("A szállítólevél tétel létrehozása nem sikerült!"));
        // Linked in the same transaction: a note without its link would let
        // the voucher list make a second one.
        Vegrehajt(L("update karubizfej set   szallfej=:szallfej,   szallito=(select szallitolevelszama from"
                    " karuszallfej where kod=:szallfej) where kod=:bizfej"),
                  {{"szallfej", szallfej}, {"bizfej", aBizFej}});
        Naploz(L("UjRaktarkoziSzallito COMMIT Tran"));
        tr.Commit();
        return szallfej;
    } catch (const Exception& E) {
        // Logs and passes the error on; the joined transaction is left without a commit and the
        // caller's commit is not reached either.
        NaplozFmt(L("UjRaktarkoziSzallito ROLLBACK Tran: %s"), {E.Message()}, true);
        throw;
    }
}

int RaktarkoziSzallitoKeszites(int aBizFej, TDataSet* aTetelek)
{
    // Gives the booking a transaction of its own. The dataset was opened before it, so the lines
    // are those the user has seen.
    TPgTransaction tr(Kapcsolat());
    const int szallfej = RaktarkoziSzallitoKeszites(tr, aBizFej, aTetelek);
    tr.Commit();
    return szallfej;
}

bool UjRaktarkoziSzallito(int aBizFej, int& vSzallFej, QObject* aOwner)
{
    vSzallFej = 0;
    // One query serves both the dialog and the booking, so what is confirmed is what gets written,
    // without reading the voucher a second time.
    auto q = RaktarkoziSzallitoTetelek(aBizFej);
    // The keys are hidden from the user but remain in the dataset, because the insert still reads
    // the item key from it.
    q->FieldByName(QStringLiteral("kod"))->SetVisible(false);
    q->FieldByName(QStringLiteral("cikk"))->SetVisible(false);
    // Decided by the first row alone: the two serial number columns are shown when it has a
    // starting number. The test for an empty result comes first, so no field is read without a
    // row.
    const bool sorszam = !q->Eof() && !q->FieldByName(QStringLiteral("sorszamtol"))->AsString().trimmed().isEmpty();
    const std::pair<const char*, QString> feliratok[] = {
        {"cikkszam", L("Cikkszám")},         {"cikknev", L("Cikk neve")},       {"csomagszam", L("Csomagszám")},
        {"kiutalt", L("Szállítandó")},       {"meegyseg", L("Me.egység")},      {"earHUF", L("Egységár (HUF)")},
        {"sorszamtol", L("Sorszámtól")},     {"sorszamig", L("Sorszámig")},     {"megjegyzes", L("Megjegyzés")}};
    for (const auto& [mezo, felirat] : feliratok)
        q->FieldByName(QString::fromLatin1(mezo))->SetDisplayLabel(felirat);
    q->FieldByName(QStringLiteral("sorszamtol"))->SetVisible(sorszam);
    q->FieldByName(QStringLiteral("sorszamig"))->SetVisible(sorszam);
    // Everything except mrOk counts as a refusal; nothing has been written up to this point, so
    // there is nothing to undo.
    if (frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("karuujszallitotetelek"),
                                                 L("Új Készáru szállító készítése az alábbi tételekkel"), q.get(), aOwner,
                                                 600, 300, true, QString(), QString(), {}, {}, {}, {}, {}, {}, false, {},
                                                 {}) != mrOk)
        return false;
    vSzallFej = RaktarkoziSzallitoKeszites(aBizFej, q.get());
    return vSzallFej > 0;
}

void Keszaru_Szallitolevel_Nyomtatas(int aSzallFej, const QString& aFejTabla, const QString& aTetelTabla, bool aNyomtat)
{
    // Table names come from this unit only.
    const QStringList fejek{QStringLiteral("karuszallfej"), CElonezetFej};
    // The names are pasted into the SQL text, where a bound parameter is not possible, so each
    // must be on its list. An unknown name raises before any query is built.
    const QStringList tetelek{QStringLiteral("karuszalltet"), CElonezetTetel};
    if (!fejek.contains(aFejTabla) || !tetelek.contains(aTetelTabla))
        throw Exception(L("Ismeretlen szállítólevél tábla!"));
    QString tanusitvany;
    {
        // Takes the certificates from the items of the printed lines, so the same code works for a
        // real note and for a preview.
        auto q = Nyit(L("select distinct c.fsc_minosites\rfrom karucikk c\rjoin ") + aTetelTabla +
                          L(" t on t.cikk=c.kod\rwhere (coalesce(c.fsc_minosites,'')<>'')and(t.szallfej=:szallfej)"),
                      {{"szallfej", aSzallFej}});
        bool pefc = false;
        // One PEFC item is enough to choose the PEFC text for the whole note: "FSC Mix" together
        // with "pefc 70%" prints PEFC, since the comparison ignores case. With only other marks
        // the FSC text is used.
        for (; !q->Eof(); q->Next())
            pefc = pefc || q->Fields()[0]->AsString().toUpper().contains(L("PEFC"));
        // Without a marked item the text stays empty, and the head query is then built without its
        // placeholder.
        if (q->RecordCount() > 0)
            tanusitvany = pefc ? TervixCommonTools::Nyomda.PEFCSzoveg : TervixCommonTools::Nyomda.FSCSzoveg;
    }
    const auto profil = TNyomdaProfil::Aktualis();
    // The remark starts with the customer's order number or, for type 2, with the voucher key
    // padded to eight digits, 123 becoming 00000123. Line breaks inside it are turned into commas
    // before the certification text is added on a line of its own, so that text is neither
    // flattened nor counted in the limit of 200 characters. The joins test the type as well,
    // because rendelfej holds an order key or a voucher key and the same number can exist in both
    // tables.
    const QString fej =
        L(" select TRUE as ezkeszaru, sf.kod karuszallfejkod, sf.szallitolevelszama as szam\r  ,'' as taska, "
          "sf.partner,"
          " sf.ceg, sf.varos, sf.utca, sf.isz\r  ,'' as nev, 1 as pld\r  ,sf.kelt, sf.x_ins_user as userkod"
          "\r  ,replace(cast(case sf.szallitotipus\r      when 1 then case when (coalesce(rf.kulsomegrszam, '')<>'')"
          "\r        then 'Partner PO: ' || coalesce(rf.kulsomegrszam, '')\r        else ")
        + (TNyomdaProfil::Aktualis().Csalad5012() ? L("rf.megrendelesszam") : L("''"))
        + L(" end\r      when 2 then 'Bizonylatszám: ' || RIGHT('0000000' || cast(bf.kod as varchar), 8) || ' - '"
            "\r    end || case when (coalesce(sf.megjegyzes, '')<>'') then ' - ' || sf.megjegyzes else '' end"
            "\r   as varchar(200)), E'\\r\\n',', ')")
        + (tanusitvany.isEmpty() ? QString() : L(" || E'\\r\\n' || cast(:tanusitvany as text)"))
        + L(" as megjegyzes"
            "\r   ,(sf.torolt=1) torolt, true sajat, (sf.resz=1) resz, sf.memo, sf.fuvar, sf.szamlaszam"
            "\r   ,0 pld2, '' me, 0 csomag, false vissza, cast(null as timestamp) vdatum"
            "\r   ,0 visszapld, 1 tipus, sf.atvette, (sf.szamlazott=1) szamlazott"
            "\r   ,cast(null as timestamp) kertdatum, 0 keszletmod, 0 raklappartner, 0 km")
        + ((profil.Csalad1() || profil.Csoport415()) ? L(" ,rf.szallito")
                                                                                      : L(" ,sf.szallito"))
        + L("\r   ,'' as fuvarozonev\r   ,sf.x_ins_date letrehozva\r   ,sf.szallitoszam, sf.cegkod, sf.adoszam, '' vege"
            "\r   ,sf.raklap, sf.raklap2, sf.visszaraklap\r   ,false as atveteli\r from ")
        + aFejTabla
        + L(" sf\r left outer join karurendelfej rf on (sf.szallitotipus=1)and(rf.kod=sf.rendelfej)"
            "\r left outer join karubizfej bf on (sf.szallitotipus=2)and(bf.kod=sf.rendelfej)\r where sf.kod=:szam");
    const bool cikkszamos = TNyomdaProfil::Aktualis().Csoport415();
    // Depending on the profile the weight comes from the item as it is now, with 0 for a missing
    // one, or from the value stored on the line when the note was made. The column keeps its name
    // in both cases, so the report needs no distinction. The joins require the head and the item
    // of a line to exist.
    const QString tetel =
        L("select st.szallfej szam\r  ,st.megnevezes nev, st.mennyiseg db, st.me\r  ,st.megjegyzes") +
        (cikkszamos ? L(" || ', Cikkszám: ' ||(c.cikkszam)") : QString()) +
        L(" as MEMO,\r '' taska, 0 koteg\r  ,cast(NULL as timestamp) hatarido, 0 forgatas, 0 visszadb, st.ear, st.vtsz") +
        ((cikkszamos || profil.SzallitoSulyCikkbol()) ? L("\r   ,coalesce((select tomeg from karucikk where kod=st.cikk),0) as ekaer_suly")
                                             : L("\r   ,st.ekaer_suly")) +
        L("\r   ,st.ekaer_ertek\r   ,TRUE ekaeres\r   ,c.rendelesiegyseg\r from ") + aTetelTabla +
        L(" st\r join ") + aFejTabla + L(" sf on sf.kod=st.szallfej\r join karucikk c on c.kod=st.cikk\r where st.szallfej=:szam") +
        (GlobalOpcioTabla()->ReadInt(QStringLiteral("KeszaruSzallito.TetelSorrend"), 0) == 0
             ? L("\r order by st.kod")
             : L("\r order by st.megnevezes, st.mennyiseg, st.megjegyzes"));
    std::unique_ptr<TTervixQuery> f(CreateTervixQuery(nullptr, fej));
    f->ParamByName(QStringLiteral("szam"))->SetAsInteger(aSzallFej);
    // Bound under the same condition that put the placeholder into the text; the two tests have to
    // stay alike.
    if (!tanusitvany.isEmpty())
        f->ParamByName(QStringLiteral("tanusitvany"))->SetAsString(tanusitvany);
    f->Open();
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, tetel));
    t->ParamByName(QStringLiteral("szam"))->SetAsInteger(aSzallFej);
    t->Open();
    // Without an installed hook the queries are opened but nothing is printed. Both remain owned
    // here and are destroyed on return, so the hook may use them only during the call. aNyomtat is
    // handed through unchanged, and the preview passes false.
    if (DispatchHooks.SzallitoReportNyomtatasProc)
        DispatchHooks.SzallitoReportNyomtatasProc(t.get(), f.get(), aNyomtat, aSzallFej);
}

}  // namespace keszarudatamodule
