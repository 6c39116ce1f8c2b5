// Copies of jobs and parts on the test server: every row that hangs on a
// job or a part comes along under new keys, chains of parts are copied
// whole, component jobs are copied with their job, and a failure leaves no
// half copy.
#include "costing/engine/gyekdatamodule.h"

#include "communication/messages/tervixajanlatdata.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_gyekdata_masolas {

namespace {

// test_masolas_feltoltes fills one row into every table whose foreign key
// names a part or a job, for the given parts and jobs, the other required
// columns with plain values and every nullable column left to its default
// but one text or number column set to the parent's key (so that rows of
// different parents differ).
// test_masolas_elteres lists the tables whose rows under the new parent
// differ from those under the old one (key, parent and the references to
// other parts or jobs left out), or that have no row under the old parent.
const char* MasolasFuggvenyek = R"SQL(
create or replace function test_fk_tablak() returns table (tabla text, oszlop text, cel text)
language sql as $$
  select cl.relname::text, a.attname::text, rc.relname::text
  from pg_constraint co
  join pg_class cl on cl.oid = co.conrelid
  join pg_class rc on rc.oid = co.confrelid
  join pg_attribute a on a.attrelid = co.conrelid and a.attnum = co.conkey[1]
  where co.contype = 'f' and rc.relname in ('tag', 'munka') and cl.relname not in ('tag', 'munka')
    -- references to another part or job, not to the owner
    and (cl.relname, a.attname) not in (('munkakomp', 'mkomp_almunkakod'), ('tagbeepulo', 'tagba_tagkod'))
  order by 1, 2
$$;
create or replace function test_masolas_feltoltes(tagok int[], munkak int[]) returns int
language plpgsql as $$
declare
  fk record; oszlopok text; ertekek text; c record; k int; db int := 0;
begin
  for fk in select * from test_fk_tablak() loop
    foreach k in array case when fk.cel = 'tag' then tagok else munkak end loop
      oszlopok := quote_ident(fk.oszlop); ertekek := k::text;
      for c in
        select attname, format_type(atttypid, atttypmod) as tipus, attnotnull, atttypmod from pg_attribute
        where attrelid = fk.tabla::regclass and attnum > 0 and not attisdropped
          and attname <> fk.oszlop and attidentity = ''
          and not exists (select 1 from pg_index i where i.indrelid = fk.tabla::regclass and i.indisprimary
                          and attnum = any(i.indkey))
          and (attnotnull and not atthasdef
               or not attnotnull and format_type(atttypid, atttypmod) ~ '^(integer|text|character varying)')
      loop
        oszlopok := oszlopok || ', ' || quote_ident(c.attname);
        ertekek := ertekek || ', ' || case
          when exists (select 1 from pg_constraint x join pg_attribute y on y.attrelid = x.conrelid and y.attnum = x.conkey[1]
                       where x.conrelid = fk.tabla::regclass and x.contype = 'f' and y.attname = c.attname) then k::text
          when c.tipus like '%char%' or c.tipus = 'text'
            then quote_literal(left('m' || k, case when c.atttypmod > 4 then c.atttypmod - 4 else 50 end))
          when c.tipus = 'boolean' then 'true'
          when c.tipus like 'timestamp%' or c.tipus = 'date' then quote_literal('2026-11-30 08:15')
          when c.tipus = 'bytea' then quote_literal('\x0102')
          else (k % 1000)::text end;
      end loop;
      execute format('insert into %I (%s) values (%s)', fk.tabla, oszlopok, ertekek);
    end loop;
    db := db + 1;
  end loop;
  return db;
end $$;
create or replace function test_masolas_elteres(cel text, regi int, uj int, kihagy text[]) returns text
language plpgsql as $$
declare fk record; kulcs text; r jsonb; u jsonb; ki text := '';
begin
  for fk in select * from test_fk_tablak() t where t.cel = test_masolas_elteres.cel and t.tabla <> all(kihagy) loop
    select a.attname into kulcs from pg_index i join pg_attribute a on a.attrelid = i.indrelid and a.attnum = i.indkey[0]
     where i.indrelid = fk.tabla::regclass and i.indisprimary;
    execute format('select jsonb_agg(x order by x::text) from (select to_jsonb(t) - %L - %L - %L - %L as x from %I t where %I = $1) s',
                   kulcs, fk.oszlop, 'tagba_tagkod', 'mkomp_almunkakod', fk.tabla, fk.oszlop) into r using regi;
    execute format('select jsonb_agg(x order by x::text) from (select to_jsonb(t) - %L - %L - %L - %L as x from %I t where %I = $1) s',
                   kulcs, fk.oszlop, 'tagba_tagkod', 'mkomp_almunkakod', fk.tabla, fk.oszlop) into u using uj;
    if r is null or u is distinct from r then ki := ki || fk.tabla || ' '; end if;
  end loop;
  return ki;
end $$;
)SQL";

// Fixture for the copy tests. It adds two SQL helpers to the test database: one fills the tables
// that hang on parts and jobs, the other names the tables whose copied rows differ. Both find the
// tables through the foreign keys in the catalogue, so a table added to the schema later is
// checked without a change here.
class GyekMasolas : public kalkteszt::KalkDbSuite {
protected:
    static void SetUpTestSuite()
    {
        // The base set-up has to run first, because the next line already uses the test database.
        // The helpers are created once for the suite, and "create or replace" allows them to exist
        // already.
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(MasolasFuggvenyek));
    }
    void SetUp() override
    {
        // Component rows refer to jobs and parts belong to jobs, so both are deleted before the
        // jobs. Pictures are tied to their owner by type and number, so they are emptied
        // separately.
        Db().Exec(QStringLiteral("delete from munkakomp; delete from tag; delete from munka; delete from tervixkep;"));
        // The installation code decides which tables and links a copy handles. Tests that need a
        // particular family set another code before they copy.
        TervixCommonTools::Nyomda.kod = 100;
        // The copied job is expected to carry this user as its userkod, whoever owned the source.
        TervixCommonTools::AktUserKod = 42;
        TervixCommonTools::ProgramKod.clear();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        gui = std::make_unique<TGuiAdatmodul>();
        // The global pointer refers to the object held by the fixture. It is set before TGyekData
        // is created, and TearDown releases the two in the reverse order.
        GuiAdatmodul = gui.get();
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        gyek.reset();
        gui.reset();
        // Installation, program code and switches are static state shared with other suites in the
        // same process, so they are put back to neutral values.
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::ProgramKod.clear();
        GyekDataModule::TechnologiaKapcsolok.Clear();
    }
    // Gives the rows as text, one per line with a closing line feed. A query that returns one
    // empty text thus gives a single line feed, which is how "no table differs" looks in the
    // comparisons below.
    static std::string R(const QString& sql)
    {
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    // Reads a single value as a number; a result that is not a number becomes 0.
    static int I(const QString& sql) { return Db().QueryValue(sql).toInt(); }
    std::unique_ptr<TGuiAdatmodul> gui;
    std::unique_ptr<TGyekData> gyek;
};

// Fills each table that hangs on a job or a part, copies the job and compares the rows table by
// table. Tables left out on purpose are named in the skip lists, so a newly added table that the
// copy forgets makes this test fail.
TEST_F(GyekMasolas, AJobCopyReproducesEveryRowOfEveryTableThatHangsOnAJobOrAPart)
{
    // Every conditional table of the list is on: the cost tables, the list
    // prices, the broker's materials, the 251 family's screen rows and
    // parts of the paper technology.
    TervixCommonTools::Nyomda.kod = 251;
    TervixCommonTools::ProgramKod = QStringLiteral("TERVIXBROKER");
    GyekDataModule::TechnologiaKapcsolok.Set(1, true);
    GyekDataModule::TechnologiaKapcsolok.Set(3, true);
    // machine extras, roll finishing, lamination materials
    for (int k : {32, 33, 37})
        GyekDataModule::TechnologiaKapcsolok.Set(k, true);
    // The source job is closed and has a total and a state, so that their reset can be seen. Both
    // pictures carry the number 301, one for a part and one for a job: a copy that went by number
    // without looking at the type would take both.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, verzio, taska, cim, memo, kitotal, allapot, lezart, pld) values"
        " (30, 300, 1, -1, 'Prospektus', 'megjegyzés', 5000, 3, true, 1500);"
        "insert into tag (kod, munka, techkod, megj, oldal, lallapot, pallapot) values"
        " (301, 30, 10, 'Borító', 4, 2, 2), (302, 30, 100, 'Boríték', 32, 1, 1);"
        "insert into tervixkep (tvxkep_tipus, tvxkep_adat, tvxkep_kep) values ('TAG', 301, '\\x01'), ('MUNKA', 301, '\\x02');"));
    // Each foreign key gets one row per given parent. Text and number columns are set from the
    // parent's key, so rows of part 301 differ from those of 302 and a mix-up between parts is
    // noticed. The result counts foreign keys handled, not rows inserted.
    const int tablak = I(QStringLiteral("select test_masolas_feltoltes(array[301, 302], array[30])"));
    // Guards against an empty pass: if the catalogue query found no tables, the comparisons below
    // would have nothing to report and would succeed.
    EXPECT_GE(tablak, 15);

    // The arguments are the source job, the quote, the job bag, the version and whether to show
    // the fixed-quantity message. The result is the key of the new job.
    const int uj = gyek->VerzioMasolas(30, 300, -1, 2, false);
    ASSERT_GT(uj, 0);
    ASSERT_NE(uj, 30);
    // Title, memo and copies are taken over. The total goes from 5000 to 0, the state from 3 to 0
    // and the closed flag is taken off, so the new version starts as an open calculation of the
    // current user.
    EXPECT_EQ(R(QStringLiteral("select ajanlat, verzio, taska, cim, memo, kitotal, allapot, lezart, userkod, pld from munka"
                               " where kod=%1").arg(uj)),
              "300|2|-1|Prospektus|megjegyzés|0.00000|0|f|42|1500.00\n");
    // The order by key matters: copies are expected to get rising keys in the order of the source
    // parts, so the first is the copy of 301 and the second that of 302.
    const QStringList tagok =
        Db().QueryRows(QStringLiteral("select kod from tag where munka=%1 order by kod").arg(uj));
    // An assertion that stops the test, because the list is indexed below.
    ASSERT_EQ(tagok.size(), 2);
    // The two state columns were 2, 2 and 1, 1 in the source and are set back to 0 in the copies.
    EXPECT_EQ(R(QStringLiteral("select megj, oldal, lallapot, pallapot from tag where munka=%1 order by kod").arg(uj)),
              "Borító|4|0|0\nBoríték|32|0|0\n");
    // Built-in items are the 488 family's, component jobs the packaging
    // installations': their copies are shown below.
    // Paper rows go with web parts, the finishing row with envelopes. Model
    // letters stay with the calculation they were written for. The edition's
    // description rows are family 1's; its good-price lines are rebuilt from
    // the copy's costing.
    const QString kihagy = QStringLiteral("array['tagbeepulo', 'munkakomp', 'modell', 'bemunka', 'joar']");
    // The helper gives the names of differing tables separated by blanks. Key, owner and
    // references to other parts or jobs are removed before the comparison, since they have to
    // differ. A table without a row under the source counts as a difference too, so missing test
    // data cannot pass as a good copy.
    EXPECT_EQ(R(QStringLiteral("select test_masolas_elteres('munka', 30, %1, %2)").arg(uj).arg(kihagy)), "\n");
    // Part 301 uses technology 10, for which the envelope row is not copied; bortag is therefore
    // skipped here and checked on the other part.
    EXPECT_EQ(R(QStringLiteral("select test_masolas_elteres('tag', 301, %1, array['tagbeepulo', 'munkakomp', 'bortag'])")
                    .arg(tagok[0])),
              "\n");
    // Part 302 is the envelope, technology 100: its paper row stays behind, so tagpapir is
    // skipped.
    EXPECT_EQ(R(QStringLiteral("select test_masolas_elteres('tag', 302, %1, array['tagbeepulo', 'munkakomp', 'tagpapir'])")
                    .arg(tagok[1])),
              "\n");
    // Exactly one row in each table is expected on the part whose technology uses it.
    EXPECT_EQ(R(QStringLiteral("select count(*) from bortag where tag = %1").arg(tagok[1])), "1\n");
    EXPECT_EQ(R(QStringLiteral("select count(*) from tagpapir where tag = %1").arg(tagok[0])), "1\n");
    // Only the part's own picture; the source rows stay.
    EXPECT_EQ(R(QStringLiteral("select tvxkep_tipus, tvxkep_adat = %1, tvxkep_kep from tervixkep order by tvxkep_kod")
                    .arg(tagok[0])),
              "TAG|f|\\x01\nMUNKA|f|\\x02\nTAG|t|\\x01\n");
    // In tagktg the column kod holds the part's key. One row for each source part shows that the
    // rows were copied and not moved.
    EXPECT_EQ(R(QStringLiteral("select count(*) from tagktg where kod in (301, 302)")), "2\n");
}

// One source job is copied for four kinds of owner. The quote and job bag numbers passed in are
// stored as they are, negative markers included, while the version and the title depend on the
// case.
TEST_F(GyekMasolas, CopyOwnerColumnsByCaller)
{
    struct Eset {
        // Quote, job bag and version passed to the copy. Version 3 and version 0 are stored
        // unchanged; for -1 the new job shows version 1, which is also the version of the source.
        int aKod, TKod, VKod;
        const char* Vart;  // ajanlat|taska|verzio|cim|memo
    };
    const Eset esetek[] = {
        {300, -1, 3, "300|-1|3|Naptár|fontos\n"},     // quote version
        {-1, 55, -1, "-1|55|1||\n"},                 // job bag's copy: title and memo cleared
        {-2, -1, 0, "-2|-1|0|Naptár|fontos\n"},      // template
        {-99, -99, -1, "-99|-99|1|Naptár|fontos\n"}  // kit
    };
    Db().Exec(QStringLiteral("insert into munka (kod, ajanlat, verzio, taska, cim, memo) values"
                             " (40, 300, 1, -1, 'Naptár', 'fontos');"));
    // Each case copies job 40 itself and not an earlier copy, so the order of the cases does not
    // matter.
    for (const Eset& e : esetek) {
        const int uj = gyek->VerzioMasolas(40, e.aKod, e.TKod, e.VKod, false);
        // coalesce makes a title or memo cleared to null look the same as one cleared to an empty
        // text.
        EXPECT_EQ(R(QStringLiteral("select ajanlat, taska, verzio, coalesce(cim, ''), coalesce(memo, '') from munka"
                                   " where kod=%1").arg(uj)),
                  e.Vart)
            << e.aKod;
    }
}

TEST_F(GyekMasolas, FixedQuantityLinesForSheetPartsOnlyAndMissingSourceMessage)
{
    // Three parts have the fixed-quantity flag: 411 and 414, with technologies 1 and 20, belong in
    // the message, while 412 with technology 40 is left out. 413 has technology 1 but no flag, so
    // it is left out as well.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat) values (41, 300);"
        "insert into tag (kod, munka, techkod, fixpld, megj) values (411, 41, 1, true, 'Borító'),"
        " (412, 41, 40, true, 'Címke'), (413, 41, 1, false, 'Belív'), (414, 41, 20, true, 'Betét');"));
    {
        TDialogScript script;
        // The text has to match exactly, so an extra line for the label or a changed order of
        // parts fails the script. Each script lives in its own block, so its expectations end
        // before the next one starts.
        script.Expect(QStringLiteral("Fix mennyiség: Borító\nFix mennyiség: Betét"), QStringLiteral("OK"),
                      TDialogScript::Exact);
        // The last argument, true, asks for the message; the copy is made as well and returns a
        // valid key.
        EXPECT_GT(gyek->VerzioMasolas(41, 300, -1, 2, true), 0);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A verzió nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
        // An unknown source job is reported to the user and gives -1, with no exception.
        EXPECT_EQ(gyek->VerzioMasolas(999, 300, -1, 2, true), -1);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // An unknown source part gives -1 too. No dialog is scripted for this call.
    EXPECT_EQ(gyek->TagMasolas(999, 41, true, -1, -1), -1);
}

TEST_F(GyekMasolas, AFailureInALatePartLeavesNoHalfCopy)
{
    // The trigger rejects a cost row named Hibás under any key but 422, so the source row is
    // accepted and its copy is not. Job 42, its own cost row and part 421 come before that point,
    // which gives the copy something to undo when it fails.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat) values (42, 300);"
        "insert into munkaktg (kod, ktg, nev) values (42, 1, 'Tervezés');"
        "insert into tag (kod, munka) values (421, 42), (422, 42);"
        "insert into tagktg (kod, ktg, nev) values (421, 2, 'Nyomás'), (422, 3, 'Hibás');"
        "create or replace function test_tilt() returns trigger language plpgsql as $$"
        " begin if new.nev = 'Hibás' and new.kod <> 422 then raise exception 'tiltott sor'; end if; return new; end $$;"
        "create trigger tr_tilt before insert on tagktg for each row execute function test_tilt();"));
    // Row counts of the four tables the copy writes to, taken before the attempt as the reference.
    const std::string elotte = R(QStringLiteral("select (select count(*) from munka), (select count(*) from tag),"
                                                " (select count(*) from munkaktg), (select count(*) from tagktg)"));
    // The database error reaches the caller as an exception; it is not turned into the -1 used for
    // a missing source.
    EXPECT_THROW(gyek->VerzioMasolas(42, 300, -1, 2, false), Exception);
    // The trigger is removed before the last copy, which has to get through the same row that was
    // refused here. The expectation above does not stop the test, so this line runs even if no
    // exception came.
    Db().Exec(QStringLiteral("drop trigger tr_tilt on tagktg; drop function test_tilt();"));
    // Equal counts mean that the new job, its cost row and the first part's copy are gone as well.
    EXPECT_EQ(R(QStringLiteral("select (select count(*) from munka), (select count(*) from tag),"
                               " (select count(*) from munkaktg), (select count(*) from tagktg)")),
              elotte);
    // The module is still usable.
    EXPECT_GT(gyek->VerzioMasolas(42, 300, -1, 2, false), 0);
}

// Checks that links inside a job are moved to the copies: parent, master and the part named by a
// built-in item. A link left on a source part would tie two versions together.
TEST_F(GyekMasolas, ChainOfPartsIsCopiedWholeWithBuiltInItemsPointingAtTheCopies)
{
    TervixCommonTools::Nyomda.kod = 488;
    // top 501 with two children 502 and 504; 502 has a child 503; 505 is a
    // second top; the built-in item of 501 is 503.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat) values (50, 300);"
        "insert into tag (kod, munka, tag_parent, tag_masterkod, megj) values (501, 50, -1, 501, 'fő'),"
        " (502, 50, 501, 501, 'gyerek'), (503, 50, 502, 501, 'unoka'), (504, 50, 501, 501, 'második gyerek'),"
        " (505, 50, -1, 505, 'másik fő');"
        "insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_tagkod, tagba_db) values (501, 1, 503, 2), (505, 2, null, 1);"));
    // All five parts are reached through one call, although three of them are below another part.
    const int uj = gyek->VerzioMasolas(50, 300, -1, 2, false);
    ASSERT_GT(uj, 0);
    // Each copy's parent is the copy of its parent, its master the top copy.
    EXPECT_EQ(R(QStringLiteral(
                  "select t.megj, coalesce(p.megj, '-'), m.megj from tag t left join tag p on p.kod = t.tag_parent"
                  " join tag m on m.kod = t.tag_masterkod where t.munka = %1 and (p.kod is null or p.munka = %1)"
                  " and m.munka = %1 order by t.kod").arg(uj)),
              "fő|-|fő\ngyerek|fő|fő\nunoka|gyerek|fő\nmásodik gyerek|fő|fő\nmásik fő|-|másik fő\n");
    // The query above drops copies whose parent or master lies in another job. This count has no
    // such filter, so it also catches surplus copies, for example a child copied once with its
    // chain and once more by itself.
    EXPECT_EQ(R(QStringLiteral("select count(*) from tag where munka = %1").arg(uj)), "5\n");
    // The item of 501 names its grandchild 503, so its new reference has to be the copy of 503,
    // found under the label unoka. The item of 505 names no part; its null reference stays null
    // and the quantity is kept.
    EXPECT_EQ(R(QStringLiteral("select f.megj, coalesce(b.megj, '-'), coalesce(b.munka = %1, true), x.tagba_db"
                               " from tagbeepulo x join tag f on f.kod = x.tagba_tag left join tag b on b.kod = x.tagba_tagkod"
                               " where f.munka = %1 order by x.tagba_kod").arg(uj)),
              "fő|unoka|t|2\nmásik fő|-|t|1\n");
    // The skip list holds each table but tagbeepulo, so that is the one compared. Its part
    // reference is ignored by the helper, having been checked just above.
    EXPECT_EQ(R(QStringLiteral("select test_masolas_elteres('tag', 501, (select kod from tag where munka = %1 and megj = 'fő'),"
                               " array(select tabla from test_fk_tablak() where tabla <> 'tagbeepulo'))").arg(uj)),
              "\n");
}

// A module that copied a version elsewhere first copies a part tree of the
// 488 family as well.
TEST_F(GyekMasolas, PartTreeCopyAfterACopyUnderAnotherInstallation)
{
    // Job 55 has one plain part; job 56 has a parent with a child, which needs the links to be
    // rewritten.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat) values (55, 300), (56, 300);"
        "insert into tag (kod, munka, megj) values (551, 55, 'sima');"
        "insert into tag (kod, munka, tag_parent, tag_masterkod, megj) values (561, 56, -1, 561, 'fő'),"
        " (562, 56, 561, 561, 'gyerek');"));
    // This copy runs under the fixture's installation 100, so that the module has already worked
    // once when the code changes.
    ASSERT_GT(gyek->VerzioMasolas(55, 300, -1, 2, false), 0);
    // The same module object is kept on purpose. Anything it holds from the first copy has to suit
    // the part tree of the second as well.
    TervixCommonTools::Nyomda.kod = 488;
    const int uj = gyek->VerzioMasolas(56, 300, -1, 3, false);
    ASSERT_GT(uj, 0);
    // The child has to hang under the new parent by key; the labels are read through the join to
    // show that.
    EXPECT_EQ(R(QStringLiteral("select t.megj, coalesce(p.megj, '-') from tag t left join tag p on p.kod = t.tag_parent"
                               " where t.munka = %1 order by t.kod").arg(uj)),
              "fő|-\ngyerek|fő\n");
}

// A packaging job refers to other jobs as its components. Copying it has to create new component
// jobs with their parts, because shared ones would change in both versions at once.
TEST_F(GyekMasolas, ComponentJobsAreCopiedAndTheNewRowsPointAtTheCopies)
{
    TervixCommonTools::Nyomda.kod = 5099;
    // Job 60 is the box, with 61 and 62 as components. The components have -99 as quote and job
    // bag, so they belong to neither, and each has one part of its own.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, verzio, mun_techkod, cim) values (60, 300, -1, 1, 70, 'Doboz'),"
        " (61, -99, -99, 1, 1, 'Belső'), (62, -99, -99, 1, 1, 'Külső');"
        "insert into tag (kod, munka, megj) values (611, 61, 'belső tag'), (621, 62, 'külső tag');"
        "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values (60, 61, true), (60, 62, true);"));
    const int uj = gyek->VerzioMasolas(60, 300, -1, 2, false);
    ASSERT_GT(uj, 0);
    // The copies keep -99 as owner but take version 2 from the main job. Their keys are neither 61
    // nor 62, and the join to the parts shows that each brought its part along.
    EXPECT_EQ(R(QStringLiteral("select m.cim, m.ajanlat, m.taska, m.verzio, m.kod not in (61, 62), t.megj from munkakomp k"
                               " join munka m on m.kod = k.mkomp_almunkakod join tag t on t.munka = m.kod"
                               " where k.mkomp_munkakod = %1 order by k.mkomp_kod").arg(uj)),
              "Belső|-99|-99|2|t|belső tag\nKülső|-99|-99|2|t|külső tag\n");
    // The rows of the source job still name the original components.
    EXPECT_EQ(R(QStringLiteral("select mkomp_almunkakod from munkakomp where mkomp_munkakod = 60 order by 1")), "61\n62\n");
}

// Copies one part directly, without its job, into another job and under a given parent and master.
TEST_F(GyekMasolas, SinglePartCopyUnderANewParentAndMaster)
{
    TervixCommonTools::Nyomda.kod = 488;
    // Part 701 names 700 as parent and master, a part that is not inserted. The copy must take the
    // values passed in and not these.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat) values (70, 300), (71, 300);"
        "insert into tag (kod, munka, tag_parent, tag_masterkod, lallapot, pallapot) values (701, 70, 700, 700, 3, 4),"
        " (711, 71, -1, 711, 0, 0);"
        "insert into tagktg (kod, ktg, nev) values (701, 5, 'Vágás');"));
    // The arguments are the source part, the target job, a flag, and the new parent and master.
    const int uj = gyek->TagMasolas(701, 71, false, 711, 711);
    // With false as the third argument the states 3 and 4 are kept, whereas a version copy sets
    // them to 0.
    EXPECT_EQ(R(QStringLiteral("select munka, tag_parent, tag_masterkod, lallapot, pallapot from tag where kod=%1").arg(uj)),
              "71|711|711|3|4\n");
    // The part's own rows follow it to the new key here as well.
    EXPECT_EQ(R(QStringLiteral("select ktg, nev from tagktg where kod=%1").arg(uj)), "5|Vágás\n");
}

// The module keeps one quote object and reads it again when another number is asked for or the
// caller forces it. Callers that need fresh data for the same quote have to pass true.
TEST_F(GyekMasolas, QuoteWrapperReopensForAnotherQuoteOrWhenForced)
{
    // SetUp does not empty the quotes, so the test does it itself before using numbers 300 and
    // 301.
    Db().Exec(QStringLiteral("delete from ajanlat; insert into ajanlat (szam, cim) values (300, 'Első'), (301, 'Második');"));
    TTervixAjanlatData* a = gyek->AjanlatData(300, false);
    EXPECT_EQ(a->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Első"));
    Db().Exec(QStringLiteral("update ajanlat set cim = 'Új' where szam = 300;"));
    // Same number without force: the same object comes back and still shows the old title,
    // although the row has changed in the database.
    EXPECT_EQ(gyek->AjanlatData(300, false), a);
    EXPECT_EQ(a->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Első"));
    // The result is not used, because the object is reopened in place and the pointer obtained
    // earlier shows the new row.
    gyek->AjanlatData(300, true);
    EXPECT_EQ(a->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Új"));
    // Another number reopens the object without force. The earlier pointer now shows quote 301, so
    // it must not be kept as if it stood for quote 300.
    gyek->AjanlatData(301, false);
    EXPECT_EQ(a->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Második"));
}

}  // namespace

}  // namespace test_gyekdata_masolas
