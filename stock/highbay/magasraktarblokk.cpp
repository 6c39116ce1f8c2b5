/*
 * Manages the blocks of the high-bay warehouse in the database, from creation to deletion. A block
 * starts inactive with named rows and columns; once their sizes are filled in, RakhelyekGeneralasa
 * crosses them into storage locations and activates the block. Writes go through the local
 * Tranzakcioban, so a failure undoes the whole step, while the preconditions of deleting and
 * generating are checked before it opens. The functions share no state in memory and pass only key
 * codes, reading what they need from the tables.
 */
#include "stock/highbay/magasraktarblokk.h"

#include "base/kxcrypttools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/highbay/magasraktar_p.h"

#include <QSet>
#include <QStringList>
#include <QTime>

#include "platform/core/utf8.h"
#include <algorithm>
#include <memory>
#include <vector>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace MagasRaktarBlokk {

namespace {

using magasraktarbelso::EgeszErtek;
using magasraktarbelso::Nyit;
using magasraktarbelso::Vegrehajt;

using magasraktarbelso::AktUser;

// One transaction, " Commited" logged after it.
template <class F>
auto Tranzakcioban(const QString& aNev, F aMunka)
{
    // The shared helper raises again on failure, so the next line logs only real commits. It
    // stores the result of aMunka in a variable, so the work passed in has to return a value; that
    // is why the lambdas below end by returning something even when the caller ignores it.
    auto r = magasraktarbelso::Tranzakcioban(aNev, aMunka);
    Naploz(L(" Commited"));
    return r;
}

// Table names cannot be bound as SQL parameters, so Atnevezes puts them into the text; only these
// two constants may go there.
constexpr const char* KSorTabla = "mrblokksor";
constexpr const char* KOszlopTabla = "mrblokkoszlop";

// The names of rows (1, 2, ...) or columns (A, B, ...) in their order.
std::vector<QByteArray> Nevek(int aDb, bool aSorok)
{
    std::vector<QByteArray> nevek;
    // A negative count would become a huge size_t, hence the lower limit of 0; the loop then
    // yields an empty list.
    nevek.reserve(size_t(std::max(aDb, 0)));
    for (int n = 1; n <= aDb; ++n)
        nevek.push_back((aSorok ? QString::number(n) : OszlopBetujel(n)).toUtf8());
    return nevek;
}

// The rows or the columns named again in key order, by one statement.
void Atnevezes(int aBlokk, bool aSorok)
{
    // Has to run in the transaction that removed the row or column, so that names and the count
    // stored in the block change together with it. If the second of columns A, B, C is deleted,
    // the old C becomes B and mrblokk.oszlop becomes 2.
    const QLatin1String tabla(aSorok ? KSorTabla : KOszlopTabla);
    auto q = Nyit(QStringLiteral("select kod from %1 where mrblokk=:blokk order by kod").arg(tabla),  // sql-from-code: KSorTabla, KOszlopTabla
                  {{"blokk", aBlokk}});
    std::vector<int> kodok;
    for (; !q->Eof(); q->Next())
        kodok.push_back(q->Fields()[0]->AsInteger());
    const int n = int(kodok.size());
    if (n > 0)
        GlobalPgConnection->ExecSQL(
            QStringLiteral("update %1 t set nev = u.nev from unnest($1::integer[], $2::text[]) u(kod, nev)"
                           " where t.kod = u.kod").arg(tabla),  // sql-from-code: KSorTabla, KOszlopTabla
            {PgIntArray(kodok), PgTextArray(Nevek(n, aSorok))});
    // Written even when nothing is left, so the block then shows 0. RakhelyekGeneralasa divides
    // the load of a row by mrblokk.oszlop, so that count must match the real columns.
    Vegrehajt(aSorok ? L("update mrblokk set sor=:n where kod=:blokk")
                     : L("update mrblokk set oszlop=:n where kod=:blokk"),
              {{"n", n}, {"blokk", aBlokk}});
}

// Shared body of SorTorlese and OszlopTorlese; the flag selects the table, the log name and the
// kind of names given again.
void ReszTorlese(int aKod, bool aSor)
{
    const QString tabla = aSor ? L("mrblokksor") : L("mrblokkoszlop");
    Tranzakcioban(aSor ? L("SorTorlese") : L("OszlopTorlese"), [&] {
        // The delete itself returns the owning block, which could not be looked up afterwards. An
        // unknown code deletes nothing and gives 0, so the renaming is skipped and 0 comes back.
        const int blokk =
            EgeszErtek(L("delete from ") + tabla + L(" where kod=:kod returning mrblokk"), {{"kod", aKod}});
        if (blokk > 0)
            Atnevezes(blokk, aSor);
        return blokk;
    });
}

}  // namespace

QString OszlopBetujel(int aSzam)
{
    // Callers count columns from 1 and the encoder from 0, so column 1 is passed as 0 and column
    // 27 as 26.
    TInt26XEncoder e;
    return e.IntToIntX(aSzam - 1, 1);
}

// Finds a block by name within one warehouse, ignoring case and the spaces around the given name.
// With several matches the lowest code wins; 0 means there is none.
int MRBlokkKod(int aRaktar, const QString& aNev)
{
    // Compared here: the server's upper() may leave accented letters alone.
    const QString nev = aNev.trimmed().toUpper();
    auto q = Nyit(L("select kod, nev from mrblokk where mrraktar=:raktar order by kod"), {{"raktar", aRaktar}});
    for (; !q->Eof(); q->Next())
        if (q->Fields()[1]->AsString().toUpper() == nev)
            return q->Fields()[0]->AsInteger();
    return 0;
}

// Creates the block together with its rows and columns in one transaction and returns the new
// code. Heights, widths and article types start as 0, which RakhelyekGeneralasa refuses, so they
// have to be filled in before locations can be made.
int UjBlokk(int aRaktar, int aSorok, int aOszlopok, const QString& aNev)
{
    NaplozFmt(L(" TfrmMagasRaktarBlokk_Item.UjBlokk(Raktár: %d, Sor: %d, Oszlop: %d)"), {aRaktar, aSorok, aOszlopok});
    const int kod = Tranzakcioban(L(" TfrmMagasRaktarBlokk_Item.UjBlokk"), [&] {
        const int blokk = EgeszErtek(L("insert into mrblokk (mrraktar, nev, aktiv, sor, oszlop, x_ins_user)"
                                       " values (:raktar, :nev, false, :sor, :oszlop, :user) returning kod"),
                                     {{"raktar", aRaktar},
                                      {"nev", aNev.trimmed().isEmpty() ? QVariant() : QVariant(aNev.trimmed())},
                                      {"sor", aSorok},
                                      {"oszlop", aOszlopok},
                                      {"user", AktUser()}});
        // The rows from the last to the first, then the columns, each by one statement.
        std::vector<QByteArray> sorNevek = Nevek(aSorok, true);
        std::reverse(sorNevek.begin(), sorNevek.end());
        // The ordinality column carries the position in the array into the order by, so the rows
        // are inserted in the order of sorNevek.
        GlobalPgConnection->ExecSQL(
            QStringLiteral("insert into mrblokksor (mrblokk, nev, magassag, cikktipus) select $1, u.nev, 0, 0"
                           " from unnest($2::text[]) with ordinality u(nev, i) order by u.i"),
            {blokk, PgTextArray(sorNevek)});
        GlobalPgConnection->ExecSQL(
            QStringLiteral("insert into mrblokkoszlop (mrblokk, nev, szelesseg) select $1, u.nev, 0"
                           " from unnest($2::text[]) with ordinality u(nev, i) order by u.i"),
            {blokk, PgTextArray(Nevek(aOszlopok, false))});
        return blokk;
    });
    NaplozFmt(L(" TfrmMagasRaktarBlokk_Item.UjBlokk(Új blokk: %d)"), {kod});
    return kod;
}

// Builds the start of the location names from two letters of the warehouse and four of the block:
// "Magas" and "Blokk-1" give "MABLOK". The left join keeps a block without a warehouse, which then
// contributes only its own letters. An unknown block gives an empty string, which
// RakhelyekGeneralasa reports as an error.
QString RakhelyNevElotag(int aBlokk)
{
    auto q = Nyit(L("select coalesce(r.nev, ''), coalesce(b.nev, '') from mrblokk b left join mrraktar r"
                    " on r.kod=b.mrraktar where b.kod=:blokk"),
                  {{"blokk", aBlokk}});
    if (q->Eof())
        return QString();
    return (q->Fields()[0]->AsString().left(2) + q->Fields()[1]->AsString().left(4)).toUpper();
}

void SorTorlese(int aSor)
{
    ReszTorlese(aSor, true);
}
void OszlopTorlese(int aOszlop)
{
    ReszTorlese(aOszlop, false);
}

// Makes one location for each pair of row and column and returns the result of the insert. All
// checks come before the transaction, so incomplete data raises with nothing written.
int RakhelyekGeneralasa(int aBlokk)
{
    Naploz(L("btnRakhelyekGeneralasa.begin"));
    struct TSor {
        int Kod;
        QString Nev;
    };
    QList<TSor> sorok, oszlopok;
    {
        auto q = Nyit(L("select kod, nev, magassag, cikktipus from mrblokksor where mrblokk=:blokk order by nev"),
                      {{"blokk", aBlokk}});
        for (; !q->Eof(); q->Next()) {
            const QString nev = q->Fields()[1]->AsString();
            // UjBlokk leaves height and article type at 0, so these two checks catch rows nobody
            // has filled in yet.
            if (q->Fields()[2]->AsInteger() == 0)
                throw Exception(Format(L("Hiányzó sor magasság (%s)"), {nev}));
            if (q->Fields()[3]->AsInteger() == 0)
                throw Exception(Format(L("Hiányzó cikktípus (%s)"), {nev}));
            sorok << TSor{q->Fields()[0]->AsInteger(), nev};
        }
    }
    const QString elotag = RakhelyNevElotag(aBlokk);
    {
        auto q =
            Nyit(L("select kod, nev, szelesseg, minszelesseg from mrblokkoszlop where mrblokk=:blokk order by nev"),
                 {{"blokk", aBlokk}});
        for (; !q->Eof(); q->Next()) {
            // The column's barcode identifier (upper-cased here: the
            // server's upper() may leave accented letters alone).
            const QString azon = (elotag + q->Fields()[1]->AsString().left(1)).toUpper().left(10);
            const int szel = q->Fields()[2]->AsInteger(), minszel = q->Fields()[3]->AsInteger();
            if (szel == 0)
                throw Exception(Format(L("Hiányzó oszlop szélesség (%s)"), {azon}));
            // A minimum of 0 means no lower limit is set. A width of 800 with a minimum of 900
            // raises, while equal values pass.
            if (minszel > 0 && minszel > szel)
                throw Exception(
                    Format(L("A Minimum szélesség (mm) nem haladhatja meg az oszlop valós szélességét! (%s)"), {azon}));
            oszlopok << TSor{q->Fields()[0]->AsInteger(), q->Fields()[1]->AsString()};
        }
    }
    if (elotag.isEmpty())
        throw Exception(L("Nem sikerült összegyűjteni a raktár- és blokkneveket!"));
    // Column names share their first letter past 26 columns: such a block
    // would make one name twice.
    QSet<QString> nevek;
    for (const TSor& s : sorok)
        for (const TSor& o : oszlopok) {
            // Must be put together exactly as in the insert below, or the check would test other
            // names than those stored. Prefix "MABLOK", column "B" and row "3" give "MABLOKB3".
            const QString nev = elotag + o.Nev.left(1) + s.Nev;
            if (nevek.contains(nev.toUpper()))
                throw Exception(Format(L("A generált rakhelynév többször szerepelne: %s"), {nev}));
            // Stored in upper case, so names that differ only in case count as the same.
            nevek.insert(nev.toUpper());
        }
    Naploz(L(" DB_StartTransaction(mrrakhely,mrblokk)"));
    const int db = Tranzakcioban(L("btnRakhelyekGeneralasa"), [&] {
        // One statement per block: every row by every column.
        const int n = Vegrehajt(
            L("insert into mrrakhely (mrraktar, mrblokk, nev, szelesseg, minszelesseg, magassag, szabadmagassag,"
              " teherbiras, szabadteherbiras, melyseg, sor, oszlop, forgasisebesseg, kategoria, prioritas, maxpaletta,"
              " tiltott, napiforgo, bontott, cikktipus, mrcikk, x_ins_user)"
              " select b.mrraktar, b.kod, :elotag || left(o.nev, 1) || s.nev, o.szelesseg, o.minszelesseg, s.magassag,"
              " s.magassag, s.teherbiras / b.oszlop, s.teherbiras / b.oszlop, 1200, s.kod, o.kod,"
              " coalesce(s.forgasisebesseg, 1), s.kategoria, s.prioritas, s.maxpaletta, s.tiltott, s.napiforgo,"
              " s.bontott, s.cikktipus, s.mrcikk, :user"
              " from mrblokk b join mrblokksor s on s.mrblokk=b.kod join mrblokkoszlop o on o.mrblokk=b.kod"
              " where b.kod=:blokk order by s.nev, o.nev"),
            {{"elotag", elotag}, {"user", AktUser()}, {"blokk", aBlokk}});
        // Activated in the same transaction, so the block does not become active if the insert
        // fails.
        Vegrehajt(L("update mrblokk set aktiv=true where kod=:blokk"), {{"blokk", aBlokk}});
        return n;
    });
    Naploz(L("btnRakhelyekGeneralasa.end"));
    return db;
}

// Marks the locations deleted but keeps their rows, unlike BlokkTorlese, and leaves the block
// inactive with its rows and columns intact. Raises if an article is still recorded at one of the
// locations.
void RakhelyekTorlese(int aBlokk)
{
    Naploz(L("frmMagasRaktarBlokk_Item.btnRakhelyekTorlese"));
    if (EgeszErtek(L("select count(1) from mrrakhelycikk rc join mrrakhely h on h.kod=rc.mrrakhely"
                     " where h.mrblokk=:blokk"),
                   {{"blokk", aBlokk}})
        > 0)
        throw Exception(L("A blokk rakhelyei csak akkor törölhetőek, ha minden rakhely üres!"));
    Naploz(L(" DB_StartTransaction(mrrakhely, mrblokk)"));
    Tranzakcioban(L("frmMagasRaktarBlokk_Item.btnRakhelyekTorlese"), [&] {
        // The "not torolt" condition keeps the date and user of earlier deletions from being
        // overwritten. The x_del_date set here is what BlokkAktivalasa and
        // RakhelyTulajdonsagokMasolasa use to leave out deleted locations.
        Vegrehajt(L("update mrrakhely set aktiv=false, torolt=true, x_del_date=current_timestamp, x_del_user=:user"
                    " where mrblokk=:blokk and not torolt"),
                  {{"user", AktUser()}, {"blokk", aBlokk}});
        return Vegrehajt(L("update mrblokk set aktiv=false where kod=:blokk"), {{"blokk", aBlokk}});
    });
}

int BlokkMasolasa(int aForras, const QString& aNev)
{
    const QString nev =
        aNev.trimmed().isEmpty() ? L("BLOKK-") + QTime::currentTime().toString(L("hhmmsszzz")) : aNev.trimmed();
    return Tranzakcioban(L("MagasRaktarBlokk_Item.DupeRecord"), [&] {
        const int uj = EgeszErtek(
            L("insert into mrblokk (mrraktar, nev, sor, oszlop, megjegyzes, aktiv, x_ins_user, x_ins_date)"
              " select mrraktar, :nev, sor, oszlop, megjegyzes, false, :user, current_timestamp from mrblokk"
              " where kod=:forras returning kod"),
            {{"nev", nev}, {"user", AktUser()}, {"forras", aForras}});
        // An unknown source makes the insert select nothing, so no code comes back; raising here
        // rolls the transaction back.
        if (uj == 0)
            throw Exception(L("Nem sikerült lemásolni a bejegyzést!"));
        // Inserted in key order because Atnevezes names rows and columns by their keys.
        Vegrehajt(L("insert into mrblokksor (mrblokk, nev, magassag, teherbiras, forgasisebesseg, kategoria,"
                    " maxpaletta, tiltott, napiforgo, bontott, prioritas, cikktipus, mrcikk)"
                    " select :uj, nev, magassag, teherbiras, forgasisebesseg, kategoria, maxpaletta, tiltott,"
                    " napiforgo, bontott, prioritas, cikktipus, mrcikk from mrblokksor where mrblokk=:forras"
                    " order by kod"),
                  {{"uj", uj}, {"forras", aForras}});
        Vegrehajt(L("insert into mrblokkoszlop (mrblokk, nev, szelesseg, minszelesseg)"
                    " select :uj, nev, szelesseg, minszelesseg from mrblokkoszlop where mrblokk=:forras order by kod"),
                  {{"uj", uj}, {"forras", aForras}});
        return uj;
    });
}

int RakhelyTulajdonsagokMasolasa(int aForras, int aCel)
{
    // A location is matched by its row and column name, which the copy
    // keeps, so blocks with long row or column names match too.
    return Tranzakcioban(L("MagasRaktarBlokk_Item.DupeRecord(Tulajdonságmásolás)"), [&] {
        // Only updates locations that already exist in the target; those without a partner of the
        // same names stay as they are. Free height and free load are set from the source's full
        // values, not from what is currently free there, and a missing minimum width becomes 0.
        return Vegrehajt(
            L("update mrrakhely c set aktiv=f.aktiv, szelesseg=f.szelesseg, magassag=f.magassag,"
              " melyseg=f.melyseg, tiltott=f.tiltott, forgasisebesseg=f.forgasisebesseg, napiforgo=f.napiforgo,"
              " bontott=f.bontott, cikktipus=f.cikktipus, mrcikk=f.mrcikk, megjegyzes=f.megjegyzes,"
              " teherbiras=f.teherbiras, kategoria=f.kategoria, maxpaletta=f.maxpaletta, prioritas=f.prioritas,"
              " minszelesseg=coalesce(f.minszelesseg, 0), szabadmagassag=f.magassag,"
              " szabadteherbiras=f.teherbiras"
              " from mrrakhely f join mrblokksor fs on fs.kod=f.sor join mrblokkoszlop fo on fo.kod=f.oszlop,"
              " mrblokksor cs, mrblokkoszlop co"
              " where f.mrblokk=:forras and f.x_del_date is null and c.mrblokk=:cel and c.x_del_date is null"
              " and cs.kod=c.sor and co.kod=c.oszlop and upper(cs.nev)=upper(fs.nev)"
              " and upper(co.nev)=upper(fo.nev)"),
            {{"forras", aForras}, {"cel", aCel}});
    });
}

// Removes the block for good with everything under it. Raises while a location holds articles or
// appears in a planned movement; returns false only when the confirmation is declined.
bool BlokkTorlese(int aBlokk, const std::function<bool()>& aMegerosites)
{
    if (EgeszErtek(L("select count(1) from mrrakhelycikk where mrrakhely in (select kod from mrrakhely where"
                     " mrblokk=:blokk)"),
                   {{"blokk", aBlokk}})
        > 0)
        throw Exception(L("Ez a raktárblokk nem törölhető, mert van használatban lévő rakhelye!"));
    if (EgeszErtek(L("select count(1) from mrmozgasterv where mrrakhely in (select kod from mrrakhely where"
                     " mrblokk=:blokk)"),
                   {{"blokk", aBlokk}})
        > 0)
        throw Exception(L("Ez a raktárblokk nem törölhető, mert van tervezésben szereplő rakhelye!"));
    // Asked after the checks, so nobody confirms a deletion that would be refused anyway. An empty
    // function counts as consent.
    if (aMegerosites && !aMegerosites())
        return false;
    Tranzakcioban(L("MagasRaktarBlokk_Lista.Torles"), [&] {
        // Locations go first because they refer to rows, columns and the block by key; the block
        // itself goes last.
        Vegrehajt(L("delete from mrrakhely where mrblokk=:blokk"), {{"blokk", aBlokk}});
        Vegrehajt(L("delete from mrblokksor where mrblokk=:blokk"), {{"blokk", aBlokk}});
        Vegrehajt(L("delete from mrblokkoszlop where mrblokk=:blokk"), {{"blokk", aBlokk}});
        return Vegrehajt(L("delete from mrblokk where kod=:blokk"), {{"blokk", aBlokk}});
    });
    return true;
}

// Switches off the block and its locations without marking them deleted, so BlokkAktivalasa can
// switch them on again. Raises while articles are recorded at a location.
void BlokkInaktivalasa(int aBlokk)
{
    if (EgeszErtek(L("select count(rc.kod) from mrrakhelycikk rc join mrrakhely rh on rh.kod=rc.mrrakhely"
                     " where rh.mrblokk=:blokk"),
                   {{"blokk", aBlokk}})
        > 0)
        throw Exception(L("A blokkhoz tartozó rakhelyeken nem lehet áru!"));
    Tranzakcioban(L("MagasRaktarBlokk_Lista.Inaktivalas"), [&] {
        Vegrehajt(L("update mrrakhely set aktiv=false where mrblokk=:blokk"), {{"blokk", aBlokk}});
        return Vegrehajt(L("update mrblokk set aktiv=false where kod=:blokk"), {{"blokk", aBlokk}});
    });
}

bool BlokkAktivalasa(int aBlokk)
{
    // A block whose locations were not generated, or were all deleted, has nothing to switch on:
    // the result is false and nothing is written.
    if (EgeszErtek(L("select count(1) from mrrakhely where (x_del_date is null) and (mrblokk=:blokk)"),
                   {{"blokk", aBlokk}})
        == 0)
        return false;
    Tranzakcioban(L("MagasRaktarBlokk_Lista.Aktivalas"), [&] {
        Vegrehajt(L("update mrrakhely set aktiv=true where mrblokk=:blokk"), {{"blokk", aBlokk}});
        return Vegrehajt(L("update mrblokk set aktiv=true where kod=:blokk"), {{"blokk", aBlokk}});
    });
    return true;
}

}  // namespace MagasRaktarBlokk
