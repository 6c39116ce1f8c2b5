// Deleting quotes, jobs and parts on the test server: nothing that hangs on
// them stays behind, and a failed quote deletion leaves everything.
#include "costing/engine/gyekdatamodule.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_gyekdata_torles {

namespace {

// Fills one row into every table whose foreign key names a part or a job,
// for the keys of the given parts (tag) and jobs (munka), with the other
// required columns given plain values; returns the number of tables.
const char* GyerekSorok = R"SQL(
create or replace function test_gyerek_feltoltes(tagok int[], munkak int[]) returns int
language plpgsql as $$
declare
  fk record; oszlopok text; ertekek text; c record; k int; db int := 0;
begin
  for fk in
    select cl.relname as tabla, a.attname as oszlop, rc.relname as cel
    from pg_constraint co
    join pg_class cl on cl.oid = co.conrelid
    join pg_class rc on rc.oid = co.confrelid
    join pg_attribute a on a.attrelid = co.conrelid and a.attnum = co.conkey[1]
    where co.contype = 'f' and rc.relname in ('tag', 'munka') and cl.relname not in ('tag', 'munka')
    order by 1, 2
  loop
    foreach k in array case when fk.cel = 'tag' then tagok else munkak end loop
      oszlopok := quote_ident(fk.oszlop); ertekek := k::text;
      for c in
        select attname, format_type(atttypid, atttypmod) as tipus from pg_attribute
        where attrelid = fk.tabla::regclass and attnum > 0 and not attisdropped and attnotnull
          and not atthasdef and attname <> fk.oszlop and attidentity = ''
      loop
        -- another key to a part or a job takes the same key
        oszlopok := oszlopok || ', ' || quote_ident(c.attname);
        ertekek := ertekek || ', ' || case
          when exists (select 1 from pg_constraint x join pg_attribute y on y.attrelid = x.conrelid and y.attnum = x.conkey[1]
                       where x.conrelid = fk.tabla::regclass and x.contype = 'f' and y.attname = c.attname) then k::text
          when c.tipus like '%char%' or c.tipus = 'text' then quote_literal('x')
          when c.tipus = 'boolean' then 'false'
          when c.tipus like 'timestamp%' or c.tipus = 'date' then 'now()'
          when c.tipus = 'bytea' then quote_literal('')
          else '0' end;
      end loop;
      execute format('insert into %I (%s) values (%s)', fk.tabla, oszlopok, ertekek);
    end loop;
    db := db + 1;
  end loop;
  -- machine extras of a part and of its roll finishing machine (minus the
  -- part's key): no foreign key, a trigger deletes them
  foreach k in array tagok loop
    insert into taggepktg (tag, extrakod) values (k, 1), (-k, 2);
  end loop;
  return db + 1;
end $$;
create or replace function test_arva_sorok(tagok int[], munkak int[]) returns text
language plpgsql as $$
declare fk record; n int; ki text := '';
begin
  for fk in
    select cl.relname as tabla, a.attname as oszlop, rc.relname as cel
    from pg_constraint co
    join pg_class cl on cl.oid = co.conrelid
    join pg_class rc on rc.oid = co.confrelid
    join pg_attribute a on a.attrelid = co.conrelid and a.attnum = co.conkey[1]
    where co.contype = 'f' and rc.relname in ('tag', 'munka') and cl.relname not in ('tag', 'munka')
    order by 1, 2
  loop
    execute format('select count(*) from %I where %I = any($1)', fk.tabla, fk.oszlop)
      into n using case when fk.cel = 'tag' then tagok else munkak end;
    if n > 0 then ki := ki || fk.tabla || '.' || fk.oszlop || '=' || n || ' '; end if;
  end loop;
  select count(*) into n from taggepktg where tag = any(tagok) or -tag = any(tagok);
  if n > 0 then ki := ki || 'taggepktg.tag=' || n || ' '; end if;
  return ki;
end $$;
)SQL";

// Fixture for the deletion tests. Two SQL functions do the groundwork: one fills the child tables
// of parts and jobs, the other lists what is left there for given keys. Both find the tables
// through the foreign keys in the PostgreSQL catalog, so a new child table is covered without a
// change here. Ajanlat builds the common data, and a test then deletes and compares.
class GyekTorles : public kalkteszt::KalkDbSuite {
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one in the base class, and gtest calls only the one it
        // finds here, so the base setup has to be called by name. It goes first because Db() is
        // used right after it.
        KalkDbSuite::SetUpTestSuite();
        // Created once for the whole suite; "create or replace" lets the suite run again on the
        // same database. Both functions use only the first column of each foreign key.
        Db().Exec(QString::fromUtf8(GyerekSorok));
    }
    void SetUp() override
    {
        // Deleting parts and jobs also clears their child tables through the cascading keys, so
        // those need no delete of their own. The log table is emptied too, because tests compare
        // its whole content.
        Db().Exec(QStringLiteral("delete from tag; delete from munka; delete from ajanlat; delete from tervixkep;"
                                 " delete from termel; delete from altalanos_db_naplo; delete from partner;"));
        TervixCommonTools::Nyomda.kod = 100;
        // The deletion log stores this number as its user, which the first test reads back as 42.
        TervixCommonTools::AktUserKod = 42;
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        gyek.reset();
        TervixCommonTools::Nyomda.kod = 0;
        // The hook is global and the lambda set by a test refers to a local list of that test.
        // Clearing it here works even when an ASSERT ends the test early, so no later call can
        // reach a list that is gone.
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    }
    static std::string R(const QString& sql)
    {
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    // Quote 300 with jobs 30 and 31; job 30 has parts 301 and 302 (302 built
    // into 301), job 31 part 311; every child table gets rows for them.
    int Ajanlat()
    {
        // Job 39 with part 391 belongs to another quote and must survive. The picture row
        // ('MUNKA', 301) has the key of a deleted part but another type, so it shows whether
        // pictures are matched by type as well as by key.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company) values (7, 'Nyomda Kft');"
            "insert into ajanlat (szam, partner, cim, kelt) values (300, 7, 'Prospektus', '2026-12-01 10:00');"
            "insert into munka (kod, ajanlat) values (30, 300), (31, 300), (39, 399);"
            "insert into tag (kod, munka) values (301, 30), (302, 30), (311, 31), (391, 39);"
            "insert into tervixkep (tvxkep_tipus, tvxkep_adat) values ('TAG', 301), ('TAG', 311), ('MUNKA', 301),"
            " ('TAG', 391);"));
        // The count goes up once for each foreign key, so a table with two keys to parts or jobs
        // counts twice; one more is added for taggepktg, which has none.
        const int tablak =
            Db().QueryValue(QStringLiteral("select test_gyerek_feltoltes(array[301, 302, 311, 391], array[30, 31, 39])"))
                .toInt();
        // The filler puts one and the same key into all key columns of a row, so a link between
        // two different parts has to be made here.
        Db().Exec(QStringLiteral("update tagbeepulo set tagba_tagkod = 302 where tagba_tag = 301;"));
        return tablak;
    }
    std::unique_ptr<TGyekData> gyek;
};

TEST_F(GyekTorles, DeletingAQuoteLeavesNoOrphanRowInAnyChildTableAndLogsIt)
{
    const int tablak = Ajanlat();
    // cost rows, dies, built-in items (two keys), conditions and the rows of
    // the technologies
    EXPECT_GE(tablak, 6);
    // The quote has two jobs with three parts between them, so the deletion has to reach down two
    // levels and into every filled child table.
    gyek->AjanlatTorles(300);
    // The function returns an empty text when nothing is left, and R adds the line end, so "\n"
    // stands for one row without any finding.
    EXPECT_EQ(R("select test_arva_sorok(array[301, 302, 311], array[30, 31])"), "\n");
    EXPECT_EQ(R("select count(*) from ajanlat"), "0\n");
    // Job 39 and part 391 are the only ones left; the union puts both keys in one list, so a
    // deletion that is too narrow or too wide changes it.
    EXPECT_EQ(R("select kod from munka union all select kod from tag order by 1"), "39\n391\n");
    // The pictures of parts 301 and 311 are gone. The row of type MUNKA stays in spite of its key
    // 301, and so does the picture of part 391.
    EXPECT_EQ(R("select tvxkep_tipus, tvxkep_adat from tervixkep order by 1, 2"), "MUNKA|301\nTAG|391\n");
    // The opposite check: the other quote's part and job must still have child rows. Without it, a
    // deletion that emptied whole tables would pass the orphan check.
    EXPECT_EQ(R("select test_arva_sorok(array[391], array[39]) <> ''"), "t\n");
    // Exactly one log row is expected. The partner's name is looked up from code 7, and the time
    // is dropped from the date: 2026-12-01 10:00 becomes 2026.12.01.
    EXPECT_EQ(R("select user_kod, kategoria, azonosito, naplo from altalanos_db_naplo"),
              "42|AJANLAT_TORLES|300|Az ajánlat törlésre került.\r\nParaméterek: \r\nAjánlat kód: 300\r\n"
              "Partner kód: 7;\r\nNév: Nyomda Kft\r\nCím: Prospektus\r\nKelt: 2026.12.01.\n");
}

// Reads the delete rule of each key from the catalog, where c is cascade and a is no action. A new
// child table whose key does not cascade adds a line to the result and fails the test, before it
// can block a deletion or call for a delete of its own.
TEST_F(GyekTorles, EveryForeignKeyToAPartOrAJobCascadesButAComponentJob)
{
    // A job used as a component of another job cannot go while it is used.
    EXPECT_EQ(R("select cl.relname || '.' || co.conname || ' ' || co.confdeltype::text from pg_constraint co"
                " join pg_class cl on cl.oid = co.conrelid join pg_class rc on rc.oid = co.confrelid"
                " where co.contype = 'f' and rc.relname in ('tag', 'munka') and co.confdeltype <> 'c' order by 1"),
              "munkakomp.munkakomp_mkomp_almunkakod_fkey a\n");
}

TEST_F(GyekTorles, AFailedQuoteDeletionLeavesTheQuoteAndItsJobs)
{
    Ajanlat();
    // The trigger raises when the quote row itself is deleted. Whatever was removed before that
    // point has to come back, so equal counts prove that the deletion is one transaction.
    Db().Exec(QStringLiteral(
        "create or replace function test_ajanlat_tilt() returns trigger language plpgsql as $$"
        " begin raise exception 'zárolt ajánlat'; end $$;"
        "create trigger tr_ajanlat_tilt before delete on ajanlat for each row execute function test_ajanlat_tilt();"));
    // Taken after the data is filled in and before the call; the same query runs again afterwards,
    // and the two texts must match.
    const std::string elotte = R("select (select count(*) from munka), (select count(*) from tag),"
                                 " (select count(*) from tagktg), (select count(*) from tervixkep)");
    try {
        gyek->AjanlatTorles(300);
        // Reached only if the call returns normally, so a swallowed error fails the test too.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The error gets a prefix of its own and keeps the server's text, so the user sees both
        // what failed and why.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ajánlat törlési hiba: "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("zárolt ajánlat"))) << e.Message().toStdString();
    }
    // The trigger would also stop the delete from ajanlat in the next SetUp, so it has to go here.
    // It is dropped before the function, because it depends on it.
    Db().Exec(QStringLiteral("drop trigger tr_ajanlat_tilt on ajanlat; drop function test_ajanlat_tilt();"));
    EXPECT_EQ(R("select (select count(*) from munka), (select count(*) from tag),"
                " (select count(*) from tagktg), (select count(*) from tervixkep)"),
              elotte);
    // One quote and no log row: a failed deletion must not be logged as done.
    EXPECT_EQ(R("select count(*) from ajanlat union all select count(*) from altalanos_db_naplo"), "1\n0\n");
}

TEST_F(GyekTorles, QuoteNumberZeroOrBelowDoesNothing)
{
    Ajanlat();
    gyek->AjanlatTorles(0);
    // Quote 300 exists, so a call that ignored the sign would delete it and be noticed.
    gyek->AjanlatTorles(-300);
    EXPECT_EQ(R("select count(*) from ajanlat union all select count(*) from altalanos_db_naplo"), "1\n0\n");
}

TEST_F(GyekTorles, OnlyAnActiveScheduleRowSendsTheNotice)
{
    // Part 501 has an active schedule row and part 502 an inactive one. The codes 7, 12, 4 and 2
    // all differ, so a value copied into the wrong field of the notice shows up.
    Db().Exec(QStringLiteral(
        "insert into partner (code, company) values (7, 'Nyomda Kft');"
        "insert into taska (szam, taskaszam, partner, userkod, nev, ceg, cim) values (55, '2026/55', 7, 12, 4, 2, 'Naptár');"
        "insert into munka (kod, taska) values (50, 55);"
        "insert into tag (kod, munka, oldal, szin1, szin2) values (501, 50, 16, 4, 1), (502, 50, 8, 1, 0);"
        "insert into termel (tag, x_aktiv) values (501, true), (502, false);"));
    QList<TervixCommonTools::TAutoUzenetRekord> kuldott;
    // The hook takes the place of real sending and keeps a copy of each record; the other
    // arguments are not looked at.
    KommunikacioHooks.AutoUzenetKuldesProc = [&](const TervixCommonTools::TAutoUzenetRekord& r, const QString&,
                                                         bool, const QString&) { kuldott << r; };
    std::unique_ptr<TTervixQuery> taska(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=55")));
    taska->Open();
    // The part with the inactive row goes first. If it sent a notice as well, the list would hold
    // two records.
    for (int tag : {502, 501}) {
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=%1").arg(tag)));
        t->Open();
        gyek->CheckTagProgram(taska.get(), t.get());
    }
    // An ASSERT, because first() on an empty list is not allowed and the checks below all need the
    // record.
    ASSERT_EQ(kuldott.size(), 1);
    const TervixCommonTools::TAutoUzenetRekord& r = kuldott.first();
    EXPECT_EQ(r.Esemeny, 1138);
    EXPECT_EQ(r.GyekesKod, 12);
    EXPECT_EQ(r.Partner, 7);
    EXPECT_EQ(r.Relacio, QStringLiteral("="));
    EXPECT_EQ(r.Taska, 55);
    EXPECT_EQ(r.NevKod, 4);
    EXPECT_EQ(r.Cegkod, 2);
    // The start is built from the record's own TaskaCim, so this checks how the text is put
    // together; the bag's number in that title is checked separately below.
    EXPECT_TRUE(r.Uzenetszoveg.startsWith(QStringLiteral("Programozott tagot töröltek: ") + r.TaskaCim + QLatin1Char('\r')
                                          + QStringLiteral("Tag: ")))
        << r.Uzenetszoveg.toStdString();
    // The end comes from the part's fields: oldal 16, szin1 4 and szin2 1 give " 16 oldal 4+1".
    EXPECT_TRUE(r.Uzenetszoveg.endsWith(QStringLiteral(" 16 oldal 4+1"))) << r.Uzenetszoveg.toStdString();
    EXPECT_TRUE(r.TaskaCim.contains(QStringLiteral("2026/55"))) << r.TaskaCim.toStdString();
}

}  // namespace

}  // namespace test_gyekdata_torles
