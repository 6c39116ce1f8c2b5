// Ten versions of a quote made from a quantity list through the Tolvenk
// costing run, against the plain form of the same work, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_tolvenkverzio from schema/business (TERVIX_SOURCE_DIR or
// the current folder) and seeds a version of N parts (default 10) of 30
// cost lines each on banded machines. A turn removes the copies of the last
// turn and makes ten versions from the list "1000, 2000, ... 10000" (each
// copy in its own transaction, its quantity set, then costed). Then the
// reference makes the same ten versions bare through libpq: for each
// quantity the copy's statements in one transaction, then the costing's
// floor in another: its reads, and the values it wrote as one multi-row
// statement per table. The written values and columns come from a first
// run of the list, watched before and after each costing. Both sides must
// leave the same rows, or the bench fails. A turn keeps the best of three
// rounds; turns repeat until two agree.
// Prints the times and statements per version of each side, and the
// version copied alone (no costing) as a shown line.
//
//   bench_tolvenkverzio [parts]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "bench/tolvenkmunka.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/tolvenk/tolvenkverzio.h"

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

using benchdb::Ms;

// Brings the database back to the seeded version 1. The rows of tagktg, tagstanc and fajlok are
// found through tag, so they must go while the parts of the copies still exist; deleting tag first
// would leave them behind. Setting ajanlat.verzio back to 2 makes the first copy take number 2
// again. The sequences are not reset, so the keys keep growing from turn to turn.
void Torles(TPgConnection& c)
{
    c.ExecSQL(QStringLiteral(
        "delete from tagktg where kod in (select kod from tag where munka<>1);"
        "delete from tagstanc where tag in (select kod from tag where munka<>1);"
        "delete from fajlok where tipus='TAG' and kod in (select kod from tag where munka<>1);"
        "delete from tag where munka<>1; delete from munkaktg where kod<>1; delete from bemunka where munka<>1;"
        "delete from munka_dobozok where munka<>1; delete from munka where kod<>1;"
        "update ajanlat set verzio=2 where szam=1"));
}

// Job 1 is the one source of every copy, and Torles spares it by that key. The sequences are moved
// ahead so that the keys of copies start at 101 for munka and 100001 for tag. ajanlat.verzio holds
// the next free version number, hence 2 beside the single version 1.
void Seed(TPgConnection& c, int parts)
{
    TolvenkMunkaAdatok(c, parts,
                       QStringLiteral("select setval('munka_kod_seq', 100), setval('tag_kod_seq', 100000);"
                                      "insert into ajanlat (szam, verzio) values (1, 2);"
                                      "insert into munka (kod, pld, ajanlat, verzio, cim) values (1, 5000, 1, 1, 'Bench')"));
}

// The bare side's statements: each one request through libpq with its
// values as text (a null QByteArray is NULL), every value of the result
// decoded as text; the values of column Oszlop (when given) come back.
class TNyers {
public:
    // Borrows the connection of B and does not close it, so B has to outlive this object.
    explicit TNyers(const benchdb::TBare& B) : FConn(B.Kapcsolat()) {}
    // Requests sent, counted in Fut, begin and commit included. Divided by the number of versions
    // it gives the bare side's statements per version.
    int Kuldesek = 0;

    // Runs one statement and waits for its whole result. Without Oszlop the returned vector is
    // empty, however many rows came; a failing statement throws with the server's message.
    std::vector<QByteArray> Fut(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek = {},
                                const char* Oszlop = nullptr)
    {
        // These pointers look into the buffers of Ertekek, which stay alive until the call
        // returns. No parameter types are passed, so the server infers each from its place in the
        // statement or from a cast such as $2::integer.
        std::vector<const char*> p;
        for (const QByteArray& e : Ertekek)
            p.push_back(e.isNull() ? nullptr : e.constData());
        PGresult* r = PQexecParams(FConn, Sql.constData(), int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
        ++Kuldesek;
        const ExecStatusType st = PQresultStatus(r);
        // PGRES_COMMAND_OK is the normal answer to begin, commit and an update without returning;
        // PGRES_TUPLES_OK comes with rows, even when there are none of them.
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            const QString hiba = QString::fromUtf8(PQerrorMessage(FConn));
            PQclear(r);
            throw Exception(hiba);
        }
        // PQfnumber gives -1 for a name the result lacks, the same as when no column is asked for,
        // and then no value is collected. The name passed must therefore match the column or alias
        // in the statement.
        const int oszlop = Oszlop ? PQfnumber(r, Oszlop) : -1;
        std::vector<QByteArray> v;
        long hossz = 0;
        for (int i = 0; i < PQntuples(r); ++i) {
            // All fields are decoded, not just the wanted column, so the bare time includes
            // turning the full result into text.
            for (int j = 0; j < PQnfields(r); ++j)
                hossz += QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j)).size();
            // A NULL field comes back as an empty value, not as a null QByteArray: PQgetvalue
            // returns an empty string of length 0 for it.
            if (oszlop >= 0)
                v.emplace_back(PQgetvalue(r, i, oszlop), PQgetlength(r, i, oszlop));
        }
        FHossz += hossz;
        PQclear(r);
        return v;
    }
    // The first row's value, or a null QByteArray when no row came. Passed on as a parameter, that
    // null becomes SQL NULL.
    QByteArray Ertek(const QByteArray& Sql, const std::vector<QByteArray>& Ertekek, const char* Oszlop)
    {
        const std::vector<QByteArray> v = Fut(Sql, Ertekek, Oszlop);
        return v.empty() ? QByteArray() : v.front();
    }

private:
    PGconn* FConn;
    long FHossz = 0;
};

// Parameters travel as text, so numbers are written in plain decimal form without group
// separators.
QByteArray Szam(qint64 n)
{
    return QByteArray::number(n);
}

// Builds a PostgreSQL array literal: 3, 7 and 9 give {3,7,9}, and no elements give {}. Elements
// are joined as they are, which suits numbers; text must arrive already quoted and escaped, as
// NyersKalkulacio does with the info lines.
QByteArray Tomb(const std::vector<QByteArray>& v)
{
    QByteArray s = "{";
    for (size_t i = 0; i < v.size(); ++i)
        s += (i ? "," : "") + v[i];
    return s + '}';
}

// The copy of version Forras as the last version of its own quote, with
// its quantity and title set: the statements of the copy in one
// transaction. The new version's kod.
QByteArray NyersMasolas(TNyers& n, const QByteArray& Forras, qint64 Pld)
{
    n.Fut("begin");
    const QByteArray ajanlat = n.Ertek("select ajanlat from munka where kod=$1", {Forras}, "ajanlat");
    // Tells three cases apart in one value: 'false' for a plain version, 'true' for one with alter
    // set, and 'nincs' when the row does not exist, because the inner select then yields NULL.
    // Just the first may be copied.
    const QByteArray alter = n.Ertek(
        "select coalesce((select coalesce(alter, false)::text from munka where kod=$1), 'nincs') as a", {Forras}, "a");
    if (alter != "false")
        throw Exception(QStringLiteral("the bare copy found no version to copy"));
    if (n.Ertek("select count(*) as n from ajanlat where szam=$1", {ajanlat}, "n") != "1")
        throw Exception(QStringLiteral("the bare copy found no quote"));
    // Takes the next version number and moves the counter on in one statement: with verzio at 2
    // the row becomes 3 and 2 comes back. The row stays locked until the commit, so no other
    // transaction can draw the same number meanwhile.
    const QByteArray verzio =
        n.Ertek("update ajanlat set verzio=verzio+1 where szam=$1 returning verzio-1 as v", {ajanlat}, "v");
    // jsonb_populate_record starts from the source row m and replaces the columns named in the
    // object, so every other column is carried over without being listed. The left joins keep the
    // row when the quote has no partner: coalesce then gives 0 for the jut columns, and a NULL
    // p.lfed falls to the else branch, that is to $5, $6 and $7.
    const QByteArray uj = n.Ertek(
        "insert into munka select r.* from munka m left join ajanlat a on a.szam=$2"
        " left join partner p on p.code=a.partner cross join lateral jsonb_populate_record(m, jsonb_build_object("
        " 'kod', nextval('munka_kod_seq'), 'ajanlat', $2::integer, 'verzio', $3::integer,"
        " 'kitotal', 0, 'egyseg', 'Ft/pld', 'dev', 'Ft', 'kime', 'pld', 'megrendelt', false, 'ok', false,"
        " 'bemondva', false, 'lezart', false, 'kamuar', false, 'kelt', localtimestamp, 'userkod', $4::integer,"
        " 'hibridtipus', 0, 'allapot', 0, 'taska', -1,"
        " 'jut1', coalesce(p.jut1, 0), 'jut3', coalesce(p.jut3, 0), 'jut2', 0, 'jut4', 0, 'jut5', 0,"
        " 'fedezet', case when p.lfed then p.fed else $5 end,"
        " 'afedezet', case when p.lfed then p.fedanyag else $6 end,"
        " 'fedalv', case when p.lfed then p.fedalv else $7 end,"
        " 'egyeb', 2)) r where m.kod=$1 returning kod",
        {Forras, ajanlat, verzio, "0", "0", "0", "0"}, "kod");
    // The answers of this read and the next are dropped; they are sent for their cost as part of
    // the copy's statements.
    n.Fut("select coalesce(kelt::date < current_date - 90, false) from munka where kod=$1", {Forras});
    n.Fut("select memo1 is not null from munka where kod=$1", {Forras});
    // Copies the child rows of the parents in Regi to the parents at the same positions in Ujak,
    // with a fresh key for each row. With {5,6} and {101,102} the children of 5 go to 101 and
    // those of 6 to 102. The offset 0 keeps the sorted subquery from being merged into the outer
    // one, so nextval is drawn in source order. Tartalom needs that, since it compares rows by key
    // order.
    const auto gyerek = [&](const char* Tabla, const char* Szulo, const char* Kulcs, const char* Sorozat,
                            const QByteArray& Regi, const QByteArray& Ujak) {
        n.Fut(QByteArray("insert into ") + Tabla + " select r.* from (select t, m.uj from unnest($1::integer[],"
                  " $2::integer[]) with ordinality m(regi, uj, i) join " + Tabla + " t on t." + Szulo + "=m.regi"
                  " order by m.i, t." + Kulcs + " offset 0) s cross join lateral jsonb_populate_record(s.t,"
                  " jsonb_build_object('" + Szulo + "', s.uj, '" + Kulcs + "', nextval('" + Sorozat + "'))) r",
              {Regi, Ujak});
    };
    // One-element arrays such as {1} let the version's own children go through the same statement
    // as the children of many parts.
    const QByteArray egy = '{' + Forras + '}', ujegy = '{' + uj + '}';
    gyerek("munkaktg", "kod", "id", "munkaktg_id_seq", egy, ujegy);
    gyerek("munka_dobozok", "munka", "kod", "munka_dobozok_kod_seq", egy, ujegy);
    gyerek("bemunka", "munka", "id", "bemunka_id_seq", egy, ujegy);
    // Draws the new part keys before any part is inserted, since the rows below need the pairing
    // of old and new. The result is one text such as 11:100001,12:100002, which the loop cuts into
    // regiek 11, 12 and ujak 100001, 100002.
    const QByteArray parok = n.Ertek("select coalesce(string_agg(kod || ':' || uj, ',' order by kod), '') as p"
                                     " from (select kod, nextval('tag_kod_seq') as uj from (select kod"
                                     " from tag where munka=$1 order by kod offset 0) s) p",
                                     {Forras}, "p");
    std::vector<QByteArray> regiek, ujak;
    for (const QByteArray& p : parok.split(',')) {
        // Splitting an empty text gives one empty piece, so a version without parts ends here with
        // both vectors empty.
        if (p.isEmpty())
            continue;
        regiek.push_back(p.left(p.indexOf(':')));
        ujak.push_back(p.mid(p.indexOf(':') + 1));
    }
    // Without parts there is nothing to map, and the statements on tag, fajlok, tagstanc and
    // tagktg are not sent.
    if (!regiek.empty()) {
        const QByteArray regi = Tomb(regiek), ujt = Tomb(ujak);
        // Here m is the source version, so a part's count is measured against the quantity it was
        // made for. A fixed count equal to the whole run is loosened: with pld 5000, a fixed db of
        // 5000 becomes db 1 with fixpld false, while a fixed db of 200 stays as it is. A NULL db
        // also stays fixed, as "is distinct from" treats it as different.
        n.Fut("insert into tag select r.* from unnest($1::integer[], $2::integer[]) with ordinality p(regi, uj, i)"
              " join tag t on t.kod=p.regi join munka m on m.kod=t.munka"
              " cross join lateral jsonb_populate_record(t, jsonb_build_object("
              " 'kod', p.uj, 'munka', $3::integer, 'sablonbol', false,"
              " 'fixpld', t.fixpld and t.db is distinct from m.pld,"
              " 'db', case when t.fixpld and t.db = m.pld then 1 else t.db end)) r order by p.i",
              {regi, ujt, uj});
        n.Fut("select count(*) from tag where kod = any($1) and fixpld", {regi});
        // Does the work of gyerek for the files, with a statement of its own because fajlok.kod
        // points to a part just where tipus is 'TAG'. Without that filter, files of other kinds
        // with the same number would be copied too.
        n.Fut("insert into fajlok select r.* from (select f, p.uj from unnest($1::integer[], $2::integer[])"
              " with ordinality p(regi, uj, i) join fajlok f on f.kod=p.regi and f.tipus='TAG'"
              " order by p.i, f.id offset 0) s cross join lateral jsonb_populate_record(s.f,"
              " jsonb_build_object('id', nextval('fajlok_kod_seq'), 'kod', s.uj)) r",
              {regi, ujt});
        // Both tables hang on parts, so they take the part arrays instead of the one-element
        // arrays of the version.
        gyerek("tagstanc", "tag", "kod", "tagstanc_kod_seq", regi, ujt);
        gyerek("tagktg", "kod", "id", "tagktg_id_seq", regi, ujt);
    }
    if (n.Ertek("select ajanlat is distinct from $2 as m from munka where kod=$1", {Forras, ajanlat}, "m") == "t") {
        const QByteArray pld = n.Ertek("select coalesce(pld, 0)::bigint as p from munka where kod=$1", {uj}, "p");
        n.Fut("update munka set cim=$2 where kod=$1 and cim='Alap verzió'",
              {uj, TolvenkVerzio::EzresTagolt(pld.toLongLong()).toUtf8() + " pld"});
    }
    // The quantity is set after the parts are copied. The title is the same number as plain text,
    // for example 1000.
    n.Fut("update munka set pld=$2, cim=$3 where kod=$1", {uj, Szam(Pld), Szam(Pld)});
    n.Fut("commit");
    return uj;
}

// What the costing wrote into one table of a version: the columns it
// changed (over every version of the list) and, per version, each row's
// values of them as text, rows in the order of their key.
struct TIras {
    const char* Tabla;
    const char* Kulcs;
    // The two lists run in parallel: Tipusok[j] is the SQL type of Oszlopok[j], and the same j
    // picks the value inside a row of Ertekek.
    QStringList Oszlopok, Tipusok;
    // A null QByteArray stands for NULL. The rows hold no key, so their order must match the order
    // in which NyersKalkulacio reads the keys.
    std::vector<std::vector<std::vector<QByteArray>>> Ertekek;  // version, row, column
    // Each text is built for the exact number of rows in the same version's Ertekek, since the
    // placeholders are written out one by one.
    std::vector<QByteArray> Sql;                                  // per version
};

// The rows of a version in a table as JSON objects, in the order of their key.
QJsonArray Pillanatkep(TPgConnection& c, const char* Tabla, const char* Szulo, const char* Kulcs, int Kod)
{
    // jsonb_agg over no rows is NULL, so coalesce turns an empty table into an empty array.
    // Sorting by key puts a row at the same index before and after the costing, which Valtozott
    // depends on.
    const QString s = c.QueryValue(QStringLiteral("select coalesce(jsonb_agg(to_jsonb(t) order by t.%3), '[]')::text"
                                                  " from %1 t where t.%2=$1")
                                       .arg(QLatin1String(Tabla), QLatin1String(Szulo), QLatin1String(Kulcs)),
                                   {Kod})
                          .toString();
    return QJsonDocument::fromJson(s.toUtf8()).array();
}

// tagktg's rows belong to the version through its parts.
QJsonArray PillanatkepTagktg(TPgConnection& c, int Kod)
{
    // Sorted by part first and by id within it, the same order as the key read of tagktg in
    // NyersKalkulacio.
    const QString s = c.QueryValue(QStringLiteral("select coalesce(jsonb_agg(to_jsonb(t) order by t.kod, t.id), '[]')::text"
                                                  " from tagktg t where t.kod in (select kod from tag where munka=$1)"),
                                   {Kod})
                          .toString();
    return QJsonDocument::fromJson(s.toUtf8()).array();
}

// Adds to Oszlopok the names of columns whose value differs between the two snapshots, row by row.
// Before {ar: 10, db: 1} and after {ar: 12, db: 1} add ar alone. A column rewritten with its old
// value does not show up. The set is passed in and not emptied, so it gathers over all versions of
// the list.
void Valtozott(const QJsonArray& Elotte, const QJsonArray& Utana, std::set<QString>& Oszlopok)
{
    // Rows are paired by index, so an added or removed row would set unrelated rows against each
    // other.
    if (Elotte.size() != Utana.size())
        throw Exception(QStringLiteral("the costing changed the number of rows of a table it only updates"));
    for (qsizetype i = 0; i < Utana.size(); ++i) {
        const QJsonObject e = Elotte[i].toObject(), u = Utana[i].toObject();
        for (auto it = u.begin(); it != u.end(); ++it)
            if (e.value(it.key()) != it.value())
                Oszlopok.insert(it.key());
    }
}

// The update of Iras's rows in version i from a values list, its keys the
// $1.. of each row.
QByteArray IrasSql(const TIras& Iras, size_t Sorok)
{
    // The values list is named v(k, c0, c1, ...), where cj holds the new value of Oszlopok[j].
    // Without rows or columns the text is not valid SQL, and NyersKalkulacio does not send it in
    // those cases.
    QStringList set, nevek{QStringLiteral("k")}, sorok;
    for (int j = 0; j < Iras.Oszlopok.size(); ++j) {
        set << TPgConnection::QuoteIdent(Iras.Oszlopok[j]) + QStringLiteral("=v.c") + QString::number(j);
        nevek << QStringLiteral("c") + QString::number(j);
    }
    // Placeholders are numbered through all rows, key first. Two columns and two rows give $1 as
    // key with $2, $3 and then $4 as key with $5, $6; the caller must push its values in that
    // order. The total is rows times one more than the columns, and the protocol takes at most
    // 65535 in a statement.
    int p = 0;
    for (size_t s = 0; s < Sorok; ++s) {
        QStringList sor{QStringLiteral("$%1::integer").arg(++p)};
        // Bare parameters in a values list would be taken as text, which cannot be assigned to a
        // number or date column, hence the cast on each.
        for (const QString& t : Iras.Tipusok)
            sor << QStringLiteral("$%1::").arg(++p) + t;
        sorok << QLatin1Char('(') + sor.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // The form of arg with several strings fills all places in one pass, so a percent sign inside
    // an inserted name is not taken for another place.
    return QStringLiteral("update %1 t set %2 from (values %3) v(%4) where t.%5=v.k")
        .arg(QLatin1String(Iras.Tabla), set.join(QLatin1Char(',')), sorok.join(QLatin1Char(',')),
             nevek.join(QLatin1Char(',')), QLatin1String(Iras.Kulcs))
        .toUtf8();
}

// The floor of the costing of version Kod (the i-th of the list): its
// reads, then what it wrote, in one transaction.
void NyersKalkulacio(TNyers& n, const QByteArray& Kod, size_t i, const std::vector<TIras>& Irasok,
                     const std::vector<std::vector<QByteArray>>& Info)
{
    n.Fut("begin");
    n.Fut("select * from munka where kod=$1", {Kod});
    // These tables do not depend on the version and have no parameter, yet they are read again for
    // each one.
    for (const char* s : {"select * from ktg order by kod", "select kod, dbtol, ar from ktgarsav order by kod, dbtol, id",
                          "select kod, dbig, percent from hozzalek order by kod, dbig, id", "select * from gep order by kod",
                          "select * from gepar order by gep, index, ivtol, kod",
                          "select * from gepbear order by gep, index, ivtol, kod",
                          "select * from hozgep order by gep, dbig, kod", "select gep, meret from geprossziv",
                          "select x, y, meret from meret order by x"})
        n.Fut(s);
    // The keys of the new version by table, in the row order of Ertekek. The values were taken
    // from another copy with other keys, so position is the one link between them.
    std::map<QByteArray, std::vector<QByteArray>> kulcsok;
    kulcsok["munkaktg"] = n.Fut("select * from munkaktg where kod=$1 order by id", {Kod}, "id");
    kulcsok["tag"] = n.Fut("select * from tag where munka=$1 order by kod", {Kod}, "kod");
    kulcsok["tagktg"] = n.Fut("select * from tagktg where kod in (select kod from tag where munka=$1) order by kod, id",
                              {Kod}, "id");
    n.Fut("select * from szitatag where tag in (select kod from tag where munka=$1) order by tag, kod", {Kod});
    kulcsok["munka"] = {Kod};
    // Writes one table of the i-th version: the k-th key found now gets the k-th row of stored
    // values.
    const auto iras = [&](const TIras& w) {
        const std::vector<QByteArray>& k = kulcsok[w.Tabla];
        const auto& ertekek = w.Ertekek[i];
        if (w.Oszlopok.isEmpty() || ertekek.empty())
            return;
        // Pairing by position makes sense just for equal counts; a difference means the bare copy
        // did not make the same rows.
        if (k.size() != ertekek.size())
            throw Exception(QStringLiteral("the bare costing found %1 rows of %2 against %3")
                                .arg(k.size())
                                .arg(QLatin1String(w.Tabla))
                                .arg(ertekek.size()));
        // Key, then values, row after row, as IrasSql numbered them.
        std::vector<QByteArray> p;
        for (size_t s = 0; s < k.size(); ++s) {
            p.push_back(k[s]);
            p.insert(p.end(), ertekek[s].begin(), ertekek[s].end());
        }
        n.Fut(w.Sql[i], p);
    };
    // The row of munka is held back here and written by the second loop, after the info lines are
    // in.
    for (const TIras& w : Irasok)
        if (qstrcmp(w.Tabla, "munka") != 0)
            iras(w);
    // Each version is copied from the one before it, so bemunka already holds that version's info
    // lines. Without this delete they would pile up from copy to copy; lines where ok1 is not true
    // stay.
    n.Fut("delete from bemunka where munka=$1 and ok1", {Kod});
    // The ordinality keeps the lines in the order of Info[i], so their ids rise in that order. An
    // empty list is sent as {} and inserts nothing.
    n.Fut("insert into bemunka (munka, szoveg, ft, ok1) select $1, u.s, 'info', true"
          " from unnest($2::text[]) with ordinality u(s, i) order by u.i",
          {Kod, Tomb([&] {
               std::vector<QByteArray> v;
               for (const QByteArray& s : Info[i]) {
                   QByteArray e = s;
                   // Backslashes are doubled before quotes are escaped. In the other order the
                   // backslash put before a quote would be doubled itself and the quote would end
                   // the element early.
                   e.replace('\\', "\\\\").replace('"', "\\\"");
                   v.push_back('"' + e + '"');
               }
               return v;
           }())});
    n.Fut("select szoveg, szovegen, szovegde, ertek, ft from bemunka where munka=$1 order by id", {Kod});
    for (const TIras& w : Irasok)
        if (qstrcmp(w.Tabla, "munka") == 0)
            iras(w);
    n.Fut("commit");
}

// A version's rows in every table it owns, without the keys and the time
// of the copy: what both sides must leave alike.
QString Tartalom(TPgConnection& c, int Kod)
{
    // Gives six lines, one per table. Line breaks inside values are escaped in JSON text, so
    // splitting at the line feed is exact. The last argument of array_to_string writes [] for a
    // table without rows; without it the NULL would be left out and later tables would move up a
    // line. Keys are removed from the content but still set the row order, so both sides must hand
    // them out in the same order.
    return c
        .QueryValue(QStringLiteral(
                        "select array_to_string(array["
                        " (select (to_jsonb(m) - array['kod','verzio','kelt'])::text from munka m where kod=$1),"
                        " (select jsonb_agg(to_jsonb(t) - array['kod','munka'] order by t.kod)::text from tag t"
                        "  where munka=$1),"
                        " (select jsonb_agg(to_jsonb(t) - array['kod','id'] order by t.kod, t.id)::text from tagktg t"
                        "  where kod in (select kod from tag where munka=$1)),"
                        " (select jsonb_agg(to_jsonb(t) - array['kod','id'] order by t.id)::text from munkaktg t"
                        "  where kod=$1),"
                        " (select jsonb_agg(to_jsonb(t) - array['munka','id'] order by t.id)::text from bemunka t"
                        "  where munka=$1),"
                        " (select jsonb_agg(to_jsonb(t) - array['munka','kod'] order by t.kod)::text from munka_dobozok t"
                        "  where munka=$1)], E'\\n', '[]')"),
                    {Kod})
        .toString();
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number gives 0 from atoi and is raised to 1, as is a negative count.
    const int parts = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    return benchdb::Futtatas("bench_tolvenkverzio", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_tolvenkverzio"));
        SetGlobalPgConnection(&conn);
        Seed(conn, parts);
        // Gives the planner statistics of the seeded rows before anything is measured.
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        const auto csend = [](const QString&) {};
        const TolvenkVerzio::TPldLista lista =
            TolvenkVerzio::PldListaOlvas(QStringLiteral("1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10 000"));
        // The last item is written with a space inside the number; read as two numbers it would
        // make eleven items and stop the run here.
        if (lista.Pldk.size() != 10)
            throw Exception(QStringLiteral("the quantity list gave %1 items").arg(lista.Pldk.size()));
        const size_t db = size_t(lista.Pldk.size());

        // A first run of the list, each costing watched: the columns it
        // changed, the values it left and its info lines.
        std::vector<TIras> irasok{{"tag", "kod", {}, {}, {}, {}},
                                  {"tagktg", "id", {}, {}, {}, {}},
                                  {"munkaktg", "id", {}, {}, {}, {}},
                                  {"munka", "kod", {}, {}, {}, {}}};
        std::vector<std::vector<QByteArray>> info(db);
        {
            Torles(conn);
            std::map<QString, std::set<QString>> oszlopok;
            // The four snapshots stand in the order of irasok, because one index t walks through
            // both below.
            const auto kepek = [&](int k) {
                return std::vector<QJsonArray>{Pillanatkep(conn, "tag", "munka", "kod", k), PillanatkepTagktg(conn, k),
                                               Pillanatkep(conn, "munkaktg", "kod", "id", k),
                                               Pillanatkep(conn, "munka", "kod", "kod", k)};
            };
            // The callback runs for each new version, so the snapshots enclose the costing alone
            // and leave the copy's own changes out.
            const QList<int> kodok = TolvenkVerzio::PldListaMasolas(1, lista.Pldk, 0, {}, [&](int Kod) {
                const std::vector<QJsonArray> elotte = kepek(Kod);
                TolvenkKalk::TolvenkKalkulacio(Kod, csend);
                const std::vector<QJsonArray> utana = kepek(Kod);
                for (size_t t = 0; t < irasok.size(); ++t)
                    Valtozott(elotte[t], utana[t], oszlopok[QLatin1String(irasok[t].Tabla)]);
            });
            // Has to wait for the whole list: a column changed in just one version is still
            // written in all of them, so the set must be complete first.
            for (TIras& w : irasok) {
                for (const QString& o : oszlopok[QLatin1String(w.Tabla)]) {
                    w.Oszlopok << o;
                    // The type comes with its modifier, in a form like numeric(12,2), so the casts
                    // in IrasSql name the column's exact type.
                    w.Tipusok << conn.QueryValue(QStringLiteral("select format_type(atttypid, atttypmod) from pg_attribute"
                                                                " where attrelid=$1::regclass and attname=$2"),
                                                 {QLatin1String(w.Tabla), o})
                                     .toString();
                }
                // Casting to text on the server gives values that can be sent back as parameters
                // unchanged.
                QStringList kif;
                for (const QString& o : w.Oszlopok)
                    kif << QStringLiteral("t.") + TPgConnection::QuoteIdent(o) + QStringLiteral("::text");
                // Each order here must equal the order of the matching key read in
                // NyersKalkulacio; munka has a single row and needs none.
                const QString hol = qstrcmp(w.Tabla, "tagktg") == 0
                                        ? QStringLiteral("t.kod in (select kod from tag where munka=:kod) order by t.kod, t.id")
                                    : qstrcmp(w.Tabla, "tag") == 0      ? QStringLiteral("t.munka=:kod order by t.kod")
                                    : qstrcmp(w.Tabla, "munkaktg") == 0 ? QStringLiteral("t.kod=:kod order by t.id")
                                                                        : QStringLiteral("t.kod=:kod");
                for (size_t v = 0; v < db; ++v) {
                    std::vector<std::vector<QByteArray>> sorok;
                    if (!kif.isEmpty()) {
                        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                            nullptr, QStringLiteral("select ") + kif.join(QLatin1Char(',')) +
                                         QStringLiteral(" from %1 t where ").arg(QLatin1String(w.Tabla)) + hol));
                        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kodok[qsizetype(v)]);
                        q->Open();
                        for (; !q->Eof(); q->Next()) {
                            std::vector<QByteArray> sor;
                            // NULL is kept as a null QByteArray, which Fut sends as NULL; an empty
                            // text stays an empty text.
                            for (int j = 0; j < q->FieldCount(); ++j)
                                sor.push_back(q->Fields()[j]->IsNull() ? QByteArray()
                                                                       : q->Fields()[j]->AsString().toUtf8());
                            sorok.push_back(std::move(sor));
                        }
                    }
                    // The statement is composed here, outside the timed part, so the bare side
                    // does not pay for building it.
                    w.Sql.push_back(IrasSql(w, sorok.size()));
                    w.Ertekek.push_back(std::move(sorok));
                }
            }
            for (size_t v = 0; v < db; ++v) {
                // The lines are joined with the control character 1, so line breaks or commas in
                // them do no harm. A version without info lines gives an empty text, and skipping
                // empty parts leaves its list empty.
                const QString s = conn.QueryValue(QStringLiteral("select coalesce(string_agg(szoveg, E'\\x01' order by id),"
                                                                 " '') from bemunka where munka=$1 and ok1"),
                                                  {kodok[qsizetype(v)]})
                                      .toString();
                for (const QString& sor : s.split(QChar(1), Qt::SkipEmptyParts))
                    info[v].push_back(sor.toUtf8());
            }
        }

        // A connection of its own beside conn. It sees the seeded rows, and conn later sees the
        // bare versions, because both sides commit their work.
        benchdb::TBare bare(QStringLiteral("bench_tolvenkverzio"));
        double listaTrips = 0, nyersTrips = 0, masolasTrips = 0;
        // A turn keeps the best of three rounds of both sides: a round of
        // half a second is otherwise at the mercy of the rest of the machine.
        const auto kor = [&] {
            // The clean-up comes before the counter is read and the clock is started, so neither
            // includes it.
            Torles(conn);
            quint64 rt = conn.RoundTrips();
            QElapsedTimer t;
            t.start();
            const QList<int> kodok = TolvenkVerzio::PldListaMasolas(
                1, lista.Pldk, 0, {}, [&](int Kod) { TolvenkKalk::TolvenkKalkulacio(Kod, csend); });
            const double listaMs = Ms(t) / double(db);
            listaTrips = double(conn.RoundTrips() - rt) / double(db);

            TNyers n(bare);
            std::vector<QByteArray> nyersKodok;
            t.restart();
            // A chain: the first bare version is copied from job 1, the second from the first, and
            // so on, each already costed when it is copied.
            QByteArray forras = "1";
            for (size_t v = 0; v < db; ++v) {
                forras = NyersMasolas(n, forras, lista.Pldk[qsizetype(v)]);
                NyersKalkulacio(n, forras, v, irasok, info);
                nyersKodok.push_back(forras);
            }
            const double nyersMs = Ms(t) / double(db);
            nyersTrips = double(n.Kuldesek) / double(db);
            // Runs after both clocks have been read. The bare versions were added beside those of
            // the list, with higher numbers and keys, which is why Tartalom leaves these out.
            for (size_t v = 0; v < db; ++v) {
                const QStringList a = Tartalom(conn, kodok[qsizetype(v)]).split(QLatin1Char('\n')),
                                  b = Tartalom(conn, nyersKodok[v].toInt()).split(QLatin1Char('\n'));
                // value(j) gives an empty string past the end, so texts with different numbers of
                // lines are reported as a difference too. The index j also names the table in the
                // message, so the names must follow the order of Tartalom.
                for (qsizetype j = 0; j < std::max(a.size(), b.size()); ++j)
                    if (a.value(j) != b.value(j))
                        throw Exception(QStringLiteral("version %1 of the list differs from the bare one in its %2 rows")
                                            .arg(v + 1)
                                            .arg(QStringList{QStringLiteral("munka"), QStringLiteral("tag"),
                                                             QStringLiteral("tagktg"), QStringLiteral("munkaktg"),
                                                             QStringLiteral("bemunka"), QStringLiteral("munka_dobozok")}
                                                     .value(j)));
            }

            // Leaves the seeded version alone again. The loop below makes every copy with the same
            // arguments and costs none of them.
            Torles(conn);
            rt = conn.RoundTrips();
            t.restart();
            for (size_t v = 0; v < db; ++v)
                TolvenkVerzio::VerzioMasolas(1, 1, 0, {});
            const double masolasMs = Ms(t) / double(db);
            masolasTrips = double(conn.RoundTrips() - rt) / double(db);
            return std::vector<TRatio>{
                {"version from the list and costed / the same bare", listaMs, nyersMs},
                {"version from the list and costed / version copied alone", listaMs, masolasMs, "ms", false}};
        };
        const TSettled s = Settle([&] { return BestOf(3, kor); });
        std::printf("version of %d parts, 30 lines each, ten versions a side (times per version):\n", parts);
        PrintSettled(s, "list+costing", "reference");
        std::printf("  statements per version: list and costing %.1f, the same bare %.1f (copy %s), copy alone %.1f\n",
                    listaTrips, nyersTrips, "and costing's floor", masolasTrips);
        std::printf("  columns written by the costing: tag %lld, tagktg %lld, munkaktg %lld, munka %lld\n",
                    static_cast<long long>(irasok[0].Oszlopok.size()), static_cast<long long>(irasok[1].Oszlopok.size()),
                    static_cast<long long>(irasok[2].Oszlopok.size()), static_cast<long long>(irasok[3].Oszlopok.size()));
        Torles(conn);
        // conn ends with this block, so the global pointer is cleared before that.
        SetGlobalPgConnection(nullptr);
    });
}
