// The accumulation of many articles in batches against the accumulation of
// one article at a time, on random movements: both orders, restarts from a
// date in the middle, several lines of one article on a voucher, vouchers
// of other types, negative prices and stored figures that are wrong, equal
// or empty. Then a rerun that writes nothing, the statements a batch run
// sends, a rerun that reads only the articles changed since, and a batch
// whose write fails, which is done again one article at a time.
#include "stock/items/valuation/halmozo.h"

#include "platform/core/datetime.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstring>
#include <random>

namespace test_halmozo_csoport {

namespace {

// Three places depend on this number: Feltoltes writes the articles as a literal series 1 to 30,
// Kodok lists codes up to it, and the batch test expects five batches because 30 articles in
// groups of 7 make 7, 7, 7, 7 and 2. Change them together.
const int Cikkek = 30;

// The tests compare two routes over the same rows. Feltoltes deals a random set from a seed,
// Elozmeny optionally gives it a stored past, Egyenkent produces the reference one article at a
// time, and Allapot turns the stored result into text that can be compared. Frissitesek shows
// whether a run updated rows, which equal end figures alone would not reveal.
class HalmozoCsoport : public tvxtest::BusinessSuite {
protected:
    // Feltoltes truncates the first four tables itself but not cikk_halmozas_lenyomat, so
    // fingerprints are cleared between tests and not between two fills within one test.
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "mozgas", "cikk", "keszlet_utomunka", "cikk_halmozas_lenyomat"}};
    tvxtest::TInstallationScope FNyomda{237};

    void SetUp() override { Halmozo::CikkErtekHalmozoFelszabaditas(); }
    void TearDown() override
    {
        // Triggers and functions outlive a truncate, and a leftover tr_hibas_sor would fail any
        // later update of a line of article 5. The drop stands here because TearDown also runs
        // after a failed ASSERT; "if exists" covers the tests that create none of them. Each
        // trigger goes before its function, which the server will not drop while a trigger uses
        // it.
        Halmozo::CikkErtekHalmozoFelszabaditas();
        Db().Exec("drop trigger if exists tr_hibas_sor on bizal; drop function if exists hibas_sor();"
                  "drop trigger if exists tr_lenyomat_naplo on cikk_halmozas_lenyomat;"
                  "drop function if exists lenyomat_naplo(); drop table if exists lenyomat_naplo");
    }

    // The shortest text that reads back as the same double, so the SQL literal carries the value
    // without a rounding of its own.
    static QString N(double X) { return QString::number(X, 'g', QLocale::FloatingPointShortest); }

    // Movements: purchase in, issue, receipt that is no purchase, a
    // movement without stock effect, a purchase going out.
    static void Feltoltes(unsigned Mag)
    {
        // Starting from empty tables lets a test call this again with the same seed and get the
        // same rows with their original stored figures, which is how the second route gets the
        // input of the first.
        Db().Exec("truncate bizfo, bizal, mozgas, cikk;"
                  "insert into mozgas (kod, keszletmod, nev, beszerzes) values (1, 1, 'Beszerzés', true),"
                  " (2, -1, 'Kiadás', false), (3, 1, 'Visszavét', false), (4, 0, 'Átvezetés', false),"
                  " (5, -1, 'Szállítói visszáru', true);"
                  "insert into cikk (kod, cikkszam, nev) select g, 'C' || g, 'Cikk ' || g"
                  " from generate_series(1, 30) g");
        // The generator is local, so the data depend on the seed alone and not on earlier calls.
        // Adding, removing or reordering a draw below changes everything dealt after it. The
        // distribution's results may also differ between standard libraries, so expectations
        // should not name particular random rows.
        std::mt19937 r(Mag);
        auto egesz = [&](int Tol, int Ig) { return std::uniform_int_distribution<int>(Tol, Ig)(r); };
        // Three precisions, equally likely: whole numbers from 1 to 40, hundredths from 0.01 to
        // 40, and hundred-thousandths from 0.00001 to 40. The quantity is always positive; the
        // direction comes from the movement.
        auto mennyiseg = [&] {
            switch (egesz(0, 2)) {
            case 0: return double(egesz(1, 40));
            case 1: return egesz(1, 4000) / 100.0;
            default: return egesz(1, 4000000) / 100000.0;
            }
        };
        QStringList fejek, sorok;
        int id = 0;
        for (int v = 1; v <= 160; ++v) {
            // Purchases get 8 chances in 20, and the other four movements share the remaining 12
            // evenly, so receipts are frequent enough for averages to form.
            const int mozgas = egesz(1, 20) <= 8 ? 1 : egesz(2, 5);
            // 17 in 20 vouchers are of type 0; the rest are split between types 1 and 2.
            const int tipus = egesz(1, 20) <= 17 ? 0 : egesz(1, 2);
            // A quarter of the vouchers have no order value and the others share just three, so
            // ties are common and the later sort keys have to decide.
            const QString sorrend = egesz(0, 3) == 0 ? QStringLiteral("null") : QString::number(egesz(0, 2));
            // A partial reversal names a voucher with a lower code, never itself. Under
            // installation 102 it then sorts by that code plus a half: voucher 40 reversing
            // voucher 12 has the key 12.5 and comes before 13, if the date and order value are
            // equal.
            const QString reszstorno =
                v > 5 && egesz(1, 10) == 1 ? QString::number(egesz(1, v - 1)) : QStringLiteral("null");
            // Fifteen days with three times each give 45 possible moments for 160 vouchers, so
            // some must coincide. Day 7 with one step of six hours is 7 * 24 + 6 = 174 hours,
            // which is 2024-01-08 06:00, exactly the restart moment of the batch test. Voucher
            // numbers are drawn with repetition too.
            fejek << QStringLiteral("(%1, 'B%2', timestamp '2024-01-01' + interval '%3 hours', %4, %5, %6, %7)")
                         .arg(v)
                         .arg(egesz(1, 400))
                         .arg(egesz(0, 14) * 24 + egesz(0, 2) * 6)
                         .arg(mozgas)
                         .arg(tipus)
                         .arg(sorrend, reszstorno);
            const int n = egesz(1, 4);
            for (int i = 0; i < n; ++i) {
                const int cikk = egesz(1, Cikkek - 1);   // the last article has no lines
                // One price in twenty is a negative whole number. The others run from 0.33333 to
                // 300.33333; the five-decimal tail makes rounding matter when averages are formed.
                const double ertek = egesz(1, 20) == 1 ? -egesz(1, 50) : egesz(0, 30000) / 100.0 + 0.33333;
                QString hm = QStringLiteral("null"), he = QStringLiteral("null"), hn = QStringLiteral("null");
                // About a third of the lines start with stored figures drawn at random, unrelated
                // to the true ones; the rest start empty. A run thus meets lines to fill, lines to
                // correct and, by chance, lines already right.
                if (egesz(1, 3) == 1) {
                    hm = N(egesz(-5, 50));
                    he = N(egesz(0, 5) == 0 ? 0 : egesz(1, 30000) / 100.0);
                    hn = egesz(1, 4) == 1 ? N(-egesz(1, 9)) : QStringLiteral("null");
                }
                // Ids rise with the voucher loop while dates are random, so the order by id
                // differs from the order by date, which gives the debug-order case something to
                // test.
                sorok << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8)")
                             .arg(++id)
                             .arg(v)
                             .arg(cikk)
                             .arg(N(mennyiseg()), N(ertek), hm, he, hn);
            }
        }
        Db().Exec(QStringLiteral("insert into bizfo (kod, szam, datum, mozgas, bfo_tipus, bfo_halmozas_sorrend,"
                                 " bfo_reszstornozott_bizfo_kod) values ")
                  + fejek.join(QLatin1Char(',')));
        Db().Exec(QStringLiteral("insert into bizal (id, kod, cikk, mennyiseg, ertek, hmennyiseg, hertek,"
                                 " hnegamennyiseg) values ")
                  + sorok.join(QLatin1Char(',')));
    }
    static QStringList Allapot()
    {
        // Nulls are written as a dash because a null in a concatenation would make the whole row
        // null. The prefixes l and c keep lines and articles apart in a failure message.
        return Db().QueryRows("select 'l' || id || ' ' || coalesce(hmennyiseg::text, '-') || ' '"
                              " || coalesce(hertek::text, '-') || ' ' || ertek || ' '"
                              " || coalesce(hnegamennyiseg::text, '-') from bizal order by id")
               + Db().QueryRows("select 'c' || kod || ' ' || coalesce(halmozott::text, '-') from cikk order by kod");
    }
    static QStringList Kodok()
    {
        // The list includes the article without lines, so both routes also meet an empty history.
        QStringList k;
        for (int i = 1; i <= Cikkek; ++i)
            k << QString::number(i);
        return k;
    }
    static void Egyenkent(TDateTime Datum, bool DebugRend = false)
    {
        // One accumulator serves all the articles, so anything it carried over from one article to
        // the next would show up in the figures.
        TTervixCikkErtekHalmozo h;
        h.SetUseDebugOrder(DebugRend);
        for (const QString& k : Kodok()) {
            h.SetCikkID(k);
            h.SetDatum(Datum);
            h.Halmoz();
        }
    }
    // A run from the beginning, then later lines spoiled: the restart
    // takes its starting values from what the first run stored.
    static void Elozmeny()
    {
        // The first run must come before the update: it replaces the random stored figures with
        // accumulated ones, and only then are every third id's figures from the 8th on made wrong
        // again.
        Egyenkent(EncodeDate(2000, 1, 1));
        Db().Exec("update bizal set hmennyiseg = hmennyiseg + 1, hertek = 0, hnegamennyiseg = null"
                  " where kod in (select kod from bizfo where datum >= '2024-01-08') and id % 3 = 0");
    }
    static int Frissitesek()
    {
        // The counters belong to this backend's current transaction, so both readings must be
        // taken on Conn() inside one transaction. An update that sets a row to the values it
        // already has is counted as well, so a difference of 0 means no row was updated at all.
        return Conn()
            ->QueryValue(QStringLiteral("select coalesce(sum(n_tup_upd), 0)::int from pg_stat_xact_user_tables"
                                        " where relname in ('bizal', 'cikk')"))
            .toInt();
    }
};

// Each case and seed is accumulated twice from identical input, first singly and then in batches,
// and the stored states must match as text. A third run then checks that the batch route finds
// nothing left to do.
TEST_F(HalmozoCsoport, BatchesGiveTheFiguresOfOneArticleAtATime)
{
    struct TEset {
        int Nyomda;   // 237 the plain order, 102 the narrowed one with partial reversals
        bool Kozepen;
        bool DebugRend = false;   // the lines in the order of their ids
    } esetek[] = {{237, false}, {237, true}, {102, false}, {102, true}, {237, true, true}};
    for (const TEset& e : esetek) {
        // Overrides the fixture's installation for this case only.
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        const TDateTime datum =
            e.Kozepen ? EncodeDate(2024, 1, 8) + EncodeTime(6, 0, 0, 0) : EncodeDate(2000, 1, 1);
        for (unsigned mag : {1u, 2u, 3u}) {
            SCOPED_TRACE(QStringLiteral("installation %1, %2, seed %3")
                             .arg(e.Nyomda)
                             .arg(QString::fromLatin1(e.Kozepen ? "restart" : "from the beginning")
                                  + (e.DebugRend ? ", by id" : ""))
                             .arg(mag)
                             .toStdString());
            Feltoltes(mag);
            if (e.Kozepen)
                Elozmeny();
            Egyenkent(datum, e.DebugRend);
            const QStringList vart = Allapot();

            // The reference run has overwritten the stored figures, so the same seed is dealt
            // again, with the same past, before the batches start.
            Feltoltes(mag);
            if (e.Kozepen)
                Elozmeny();
            TTervixCikkErtekHalmozo h;
            h.SetUseDebugOrder(e.DebugRend);
            // A size that does not divide 30 leaves a short last batch of 2, so the incomplete
            // group is tested too.
            h.SetCsoportMeret(7);
            h.Cikkek_Halmozasa(Kodok(), datum, false);
            EXPECT_EQ(Allapot(), vart);

            // The transaction encloses both readings of the update counter.
            TPgTransaction tr(Conn());
            const int irasok = Frissitesek();
            int utasitasok = 0;
            // The hook is set after the first counter reading and removed before the second, so
            // neither query is counted. It holds a reference to the local counter and must not
            // outlive it.
            SetStatementHook(Conn(), [&](const QString&) { ++utasitasok; });
            h.Cikkek_Halmozasa(Kodok(), datum, false);
            SetStatementHook(Conn(), nullptr);
            EXPECT_EQ(Frissitesek() - irasok, 0);
            // Five batches: a savepoint, the locks, the lines and the release each.
            EXPECT_EQ(utasitasok, 5 * 4);
            tr.Commit();
        }
    }
}

// The cases build on each other: each change is made to the state the previous case left, and the
// fingerprints compared against are those of the latest run. The last two in particular need their
// order, since the run with another start stores what the repeated start then finds.
TEST_F(HalmozoCsoport, RerunReadsOnlyTheArticlesChangedSinceTheLastOne)
{
    Feltoltes(5);
    TTervixCikkErtekHalmozo h;
    h.SetCsoportMeret(7);
    const TDateTime kezdet = EncodeDate(2000, 1, 1), kozepe = EncodeDate(2024, 1, 8);
    // This run stores the first fingerprints. Without it the "nothing changed" case would read
    // every article.
    h.Cikkek_Halmozasa(Kodok(), kezdet, false);
    // Every article whose fingerprint is stored is one that was read and walked.
    Db().Exec("create table lenyomat_naplo (cikk integer);"
              "create function lenyomat_naplo() returns trigger language plpgsql as $$ begin"
              " insert into lenyomat_naplo values (new.cikk); return new; end $$;"
              "create trigger tr_lenyomat_naplo after insert or update on cikk_halmozas_lenyomat"
              " for each row execute function lenyomat_naplo()");
    // A purchase in the middle of article 7's history, and its voucher.
    const QString sor = Db().QueryValue("select bizal.id from bizal join bizfo on bizfo.kod = bizal.kod"
                                        " where cikk = 7 and bfo_tipus = 0 and mozgas = 1"
                                        " order by datum, bizal.id offset 1 limit 1");
    const QString fej = Db().QueryValue("select kod from bizal where id = " + sor);
    // Kept as a query, not a result, because it is asked again before each voucher change. The
    // articles are sorted as text, so 12 comes before 7, matching the order in which the log is
    // read back.
    const QString fejCikkei = "select string_agg(distinct cikk::text, ',' order by cikk::text) from bizal"
                              " where kod = " + fej;
    // Resolved at once to a constant, here article 7, so it no longer depends on the line that a
    // later case deletes.
    const QString egy = "select '" + Db().QueryValue("select cikk from bizal where id = " + sor) + "'";
    // Valtozas may be empty, and then only the date decides what is read. The inserted line can
    // use id 9999 because 160 vouchers of at most 4 lines give at most 640 ids. The voucher type
    // case turns type 0 into 1.
    struct TEset {
        const char* Nev;
        QString Valtozas;
        QString Olvasott;   // the articles to be read, in text order, asked before the change
        TDateTime Datum;
    } esetek[] = {
        {"nothing changed", "", "select ''", kezdet},
        {"quantity", "update bizal set mennyiseg = mennyiseg + 1 where id = " + sor, egy, kezdet},
        {"price", "update bizal set ertek = ertek + 0.5 where id = " + sor, egy, kezdet},
        {"stored running figure", "update bizal set hertek = hertek + 1 where id = " + sor, egy, kezdet},
        {"negative mark", "update bizal set hnegamennyiseg = -3 where id = " + sor, egy, kezdet},
        {"stored average", "update cikk set halmozott = halmozott + 1 where kod = 9", "select '9'", kezdet},
        {"voucher date", "update bizfo set datum = datum + interval '1 day' where kod = " + fej, fejCikkei, kezdet},
        {"voucher type", "update bizfo set bfo_tipus = 1 - sign(bfo_tipus)::int where kod = " + fej, fejCikkei,
         kezdet},
        {"voucher number", "update bizfo set szam = szam || 'x' where kod = " + fej, fejCikkei, kezdet},
        {"line inserted", "insert into bizal (id, kod, cikk, mennyiseg, ertek) values (9999, " + fej + ", 12, 3, 7)",
         "select '12'", kezdet},
        {"line deleted", "delete from bizal where id = " + sor, egy, kezdet},
        {"movement", "update mozgas set keszletmod = 0 where kod = 3",
         "select string_agg(distinct cikk::text, ',' order by cikk::text) from bizal"
         " join bizfo on bizfo.kod = bizal.kod where mozgas = 3",
         kezdet},
        {"another start", "", "select string_agg(kod::text, ',' order by kod::text) from cikk", kozepe},
        {"the same start again", "", "select ''", kozepe},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Asked before the change, because the change may alter the rows the query looks at.
        const QString vart = Db().QueryValue(e.Olvasott);
        if (!e.Valtozas.isEmpty())
            Db().Exec(e.Valtozas);
        // Emptied just before the run, so neither the previous case nor its run over single
        // articles can add to the list.
        Db().Exec("truncate lenyomat_naplo");
        h.Cikkek_Halmozasa(Kodok(), e.Datum, false);
        EXPECT_EQ(Db().QueryValue("select coalesce(string_agg(distinct cikk::text, ',' order by cikk::text), '')"
                                  " from lenyomat_naplo"),
                  vart);
        // One article at a time over everything changes nothing more.
        const QStringList batch = Allapot();
        // Guards against an article being skipped although its figures were out of date: the
        // single route recalculates from the lines and would then store something different.
        Egyenkent(e.Datum);
        EXPECT_EQ(Allapot(), batch);
    }
}

// The client's float hash against the server's: edge values and seeds, then
// every figure of an accumulated random set.
TEST_F(HalmozoCsoport, ClientFloatHashIsTheServers)
{
    Feltoltes(5);
    TTervixCikkErtekHalmozo h;
    h.SetCsoportMeret(7);
    h.Cikkek_Halmozasa(Kodok(), EncodeDate(2000, 1, 1), false);
    // Each row carries the value's bytes in hex, the seed and the server's hash. Bytes are used
    // because decimal text would lose the exact bits of a NaN.
    const QString sor = QStringLiteral("select encode(float8send(v), 'hex') || '|' || s || '|' || hashfloat8extended(v, s)");
    const QStringList sorok =
        Db().QueryRows(sor + " from unnest(array['0', '-0', 'NaN', 'Infinity', '-Infinity', '4.9e-324', '-4.9e-324',"
                             " '2.225073858507201e-308', '2.2250738585072014e-308', '1.7976931348623157e308', '1',"
                             " '-1.5', '0.1', '123456.789', '-1e-300', '9007199254740993']::float8[]"
                             " || ('Infinity'::float8 - 'Infinity'::float8)) v, unnest(array[0, 1, -1, 4294967295,"
                             " 4294967296, -9223372036854775808, 9223372036854775807, 1600010]::int8[]) s")
        + Db().QueryRows(sor + " from bizal, lateral (values (ertek, id::bigint * 16 + 10), (hertek, id::bigint * 16 + 11),"
                               " (hmennyiseg, id::bigint * 16 + 12), (hnegamennyiseg, id::bigint * 16 + 13)) as f (v, s)"
                               " where v is not null");
    // The first query gives 16 listed values and one NaN made by arithmetic, under 8 seeds: 136
    // rows. The bound of 236 makes sure that more than 100 real figures were compared as well.
    ASSERT_GT(sorok.size(), 17 * 8 + 100);
    for (const QString& r : sorok) {
        const QStringList m = r.split(QLatin1Char('|'));
        // float8send writes the most significant byte first, so reading the hex as one number
        // gives the bit pattern, which memcpy then moves into the double unchanged.
        const quint64 bitek = m[0].toULongLong(nullptr, 16);
        double v = 0;
        std::memcpy(&v, &bitek, sizeof v);
        EXPECT_EQ(QString::number(Halmozo::Float8Hash(v, m[1].toLongLong())), m[2]) << r.toStdString();
    }
}

// The client's integer, text and timestamp hashes against the server's:
// edge values, keys of every length around the word and block sizes, and
// timestamps as the server writes them, each under a table of seeds. A
// rerun over unchanged lines reading nothing (above) checks them on real rows.
TEST_F(HalmozoCsoport, ClientHashesAreTheServers)
{
    // Joined to each value list below, so every value is hashed under all 8 seeds.
    const QString magok = " unnest(array[0, 1, -1, 4294967295, 4294967296, -9223372036854775808,"
                          " 9223372036854775807, 1600013]::int8[]) s";
    const QStringList egeszek = Db().QueryRows(
        "select v || '|' || s || '|' || hashint8extended(v, s) from unnest(array[0, 1, -1, 2147483647, -2147483648,"
        " 2147483648, -2147483649, 4294967295, 4294967296, -4294967296, 9223372036854775807, -9223372036854775808,"
        " 123456789012, -987654321098765]::int8[]) v," + magok);
    // A short or empty result would let the loop pass without checking everything, so the count is
    // asserted first: 14 values by 8 seeds.
    ASSERT_EQ(egeszek.size(), 14 * 8);
    for (const QString& r : egeszek) {
        const QStringList m = r.split(QLatin1Char('|'));
        EXPECT_EQ(QString::number(Halmozo::Int8Hash(m[0].toLongLong(), m[1].toLongLong())), m[2]) << r.toStdString();
    }
    // Lengths 0 to 26, then accented and four-byte characters.
    const QStringList szovegek = Db().QueryRows(
        "select encode(convert_to(v, 'UTF8'), 'hex') || '|' || s || '|' || hashtextextended(v, s) from"
        " (select left('abcdefghijklmnopqrstuvwxyz', n) from generate_series(0, 26) n"
        "  union all values ('árvíztűrő tükörfúrógép'), ('B12/ő'), ('€𝄞x'), (' ')) t (v)," + magok);
    // 27 lengths and 4 special texts make 31. The texts travel as hex of their UTF-8 bytes, so the
    // hash gets the exact bytes and no character can clash with the separator.
    ASSERT_EQ(szovegek.size(), 31 * 8);
    for (const QString& r : szovegek) {
        const QStringList m = r.split(QLatin1Char('|'));
        EXPECT_EQ(QString::number(Halmozo::TextHash(QByteArray::fromHex(m[0].toLatin1()), m[1].toLongLong())), m[2])
            << r.toStdString();
    }
    const QStringList idopontok = Db().QueryRows(
        "select v::text || '|' || s || '|' || timestamp_hash_extended(v, s) from unnest(array['2000-01-01',"
        " '1999-12-31 23:59:59.999999', '2024-02-29 06:00:00', '2024-01-08 13:45:07.5', '1900-03-01 00:00:00.000001',"
        " '0001-01-01', '0044-03-15 12:00 BC', '4713-11-24 00:00 BC', '294276-12-31 23:59:59.999999', '1970-01-01',"
        " 'infinity', '-infinity']::timestamp[]) v," + magok);
    ASSERT_EQ(idopontok.size(), 12 * 8);
    for (const QString& r : idopontok) {
        const QStringList m = r.split(QLatin1Char('|'));
        qint64 mikro = 0;
        // An assertion, since the hash below means nothing if the text could not be read.
        ASSERT_TRUE(Halmozo::TimestampMikro(m[0].toUtf8(), mikro)) << r.toStdString();
        // The server keeps a timestamp as whole microseconds from 2000-01-01, so its hash must
        // equal the integer hash of that count: 0 for the first value in the list and -1 for the
        // second.
        EXPECT_EQ(QString::number(Halmozo::Int8Hash(mikro, m[1].toLongLong())), m[2]) << r.toStdString();
    }
    qint64 mikro = 0;
    // Rejected forms: no text, no time of day, a zone offset, a thirteenth month, and the
    // day-first order with dots.
    for (const char* rossz : {"", "2024-01-08", "2024-01-08 12:00:00+01", "2024-13-01 00:00:00", "08.01.2024 12:00:00"})
        EXPECT_FALSE(Halmozo::TimestampMikro(rossz, mikro)) << rossz;
}

// The lines are spoiled before the trigger is created, as the trigger would refuse that update
// too. One bad article must cost neither its neighbours nor the articles after it.
TEST_F(HalmozoCsoport, FailedBatchIsDoneAgainOneArticleAtATime)
{
    Feltoltes(4);
    // Every line of article 5 is to be written, and every write of it fails.
    Db().Exec("update bizal set hmennyiseg = -999 where cikk = 5;"
              "create function hibas_sor() returns trigger language plpgsql as $$ begin"
              " if new.cikk = 5 then raise exception 'hibás sor'; end if; return new; end $$;"
              "create trigger tr_hibas_sor before update on bizal for each row execute function hibas_sor()");
    TTervixCikkErtekHalmozo h;
    QStringList esemenyek;
    // Other kinds of event are ignored. The server's message is cut to the part raised by the
    // trigger, so the comparison does not depend on text added around it.
    h.VisszaHivasRutin = [&](QObject*) {
        const THalmVisszaHivasRekord r = h.VisszaHivasRekord();
        if (r.Tipus == thvhrt_Hibauzenet)
            esemenyek << r.Uzenet + " / " + (r.Hibauzenet.contains("hibás sor") ? "hibás sor" : r.Hibauzenet);
    };
    // Good articles stand before and after the failing one and the unknown code 77, so both the
    // earlier work and the continuation are checked.
    h.Cikkek_Halmozasa({"4", "5", "77", "6"}, EncodeDate(2000, 1, 1), true);
    EXPECT_EQ(esemenyek, (QStringList{"Halmozási hiba / hibás sor",
                                      "Halmozási hiba / A cikk azonosító (77) nem található!"}));
    EXPECT_EQ(Db().QueryValue("select count(*) from cikk where kod in (4, 6) and halmozott is not null"), "2");
    // The average of article 5 must stay empty: its lines could not be written, so the article
    // must not claim a result.
    EXPECT_EQ(Db().QueryValue("select count(*) from cikk where kod = 5 and halmozott is not null"), "0");
}

}  // namespace

}  // namespace test_halmozo_csoport
