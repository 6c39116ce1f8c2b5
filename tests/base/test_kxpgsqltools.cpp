/*
 * Checks the kxpgsqltools functions against a live PostgreSQL connection: running statements,
 * looking up rows, quoting names, handling transactions and building table, index and column SQL.
 * The tests share one fixture, whose script loads the tables once for the suite, so a row that a
 * test commits to victim has to be deleted before that test ends. Results are checked in two ways:
 * by comparing generated text exactly, and by asking the server what really happened. Transaction
 * tests also read Log, which collects the messages the functions write as they go.
 */
#include "base/kxpgsqltools.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"
#include "tests/base/pgtools_fixture.h"
#include "tests/support/raised.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace test_kxpgsqltools {

using namespace kxpgsqltools;
using ::testing::HasSubstr;

namespace {

// A name that would end the statement and drop a table if it were spliced
// into the SQL as it stands.
const QString Hostile = QStringLiteral("a\"; DROP TABLE victim; --");

using tvxtest::RaisedMessage;

// The script runs once for the suite, not before each test, so what one test commits is visible to
// the next. Tests that need a scratch table create a temporary one instead of changing the shared
// tables.
class PgTools : public PgToolsSuite {
protected:
    // Hides the base class function of the same name, so the base version has to be called
    // explicitly, and first: Db() is used right after it.
    static void SetUpTestSuite()
    {
        PgToolsSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/base/test_kxpgsqltools.sql"));
    }

    // The count is 1 only when the table exists and holds exactly one row. A dropped table, a
    // deleted row and a leftover insert therefore all show up here.
    void ExpectVictimIntact()
    {
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("1"));
    }
};

// The return value is the number of rows returned for a statement that yields rows, and the number
// of rows affected for the others. The cases probe how the two kinds are told apart, mainly where
// the word into appears without being a keyword.
TEST_F(PgTools, ExecSQLParamsOpensSelectsAndExecutesTheRest)
{
    struct Case {
        const char* name;
        QString sql;
        int expected;
    };
    // The expected counts follow from three rows in cikk with kod 1, 2 and 3, where kod 3 has a
    // null ar. So "kod < 3" and "ar is not null" both give 2, and an unfiltered select gives 3.
    const Case cases[] = {
        {"lower-case select with leading blanks is opened", QStringLiteral("   select * from cikk"), 3},
        {"into inside a literal does not count", QStringLiteral("select 'into' as w from cikk where kod < 3"), 2},
        {"into inside a quoted name does not count", QStringLiteral("select nev as \"into\" from cikk"), 3},
        {"select into executes and gives the rows affected",
         QStringLiteral("select * into temporary table cikk_copy from cikk"), 3},
        {"update gives the rows affected", QStringLiteral("update cikk set ar = ar where ar is not null"), 2},
        {"into in a dollar-quoted literal does not count", QStringLiteral("select $$ into $$ as w from cikk"), 3},
        {"a with query returns rows", QStringLiteral("with c as (select * from cikk) select * from c where kod < 3"), 2},
        {"returning gives the rows returned",
         QStringLiteral("update cikk set ar = ar where kod = 1 returning kod"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExecSQLParams(Conn(), c.sql, {}, {}), c.expected);
    }
    // The count of 3 would be the same for a select that was merely opened. The new table shows
    // that the select into case in the loop was really executed, so this check depends on that
    // case having run.
    EXPECT_TRUE(TableExists(Conn(), QStringLiteral("cikk_copy")));
    // Names and values are paired by position. With min = 15 only the row with ar = 20 qualifies,
    // because the row with a null ar fails the comparison.
    EXPECT_EQ(ExecSQLParams(Conn(), QStringLiteral("select * from cikk where ar > :min and nev <> :nev"),
                            {QStringLiteral("min"), QStringLiteral("nev")}, {15, QStringLiteral("x")}),
              1);
}

TEST_F(PgTools, ExecSQLParamsRefusesUnpairedArraysBeforeRunning)
{
    // Two names meet one value. The statement is a delete without a condition, so if the length
    // check came after execution, victim would be empty at the next line.
    EXPECT_EQ(RaisedMessage([] {
                  ExecSQLParams(Conn(), QStringLiteral("delete from victim"),
                                {QStringLiteral("a"), QStringLiteral("b")}, {1});
              }),
              QStringLiteral("A paraméternevek és -értékek száma nem egyezik meg!"));
    ExpectVictimIntact();
    // Here the array lengths agree, but the name given does not occur in the statement, which is
    // reported as a different exception type.
    EXPECT_THROW(ExecSQLParams(Conn(), QStringLiteral("select :a"), {QStringLiteral("nincs")}, {1}),
                 EDatabaseError);
}

TEST_F(PgTools, ValuesWithQuotesSemicolonsAndBackslashesRoundTrip)
{
    ExecSQLParams(Conn(), QStringLiteral("create temporary table szoveg (kod integer, t text)"), {}, {});
    // The last value looks like three styles of placeholder. It must come back as plain text,
    // which fails if a bound value is scanned for parameters again.
    const QStringList values = {QStringLiteral("O'Brien"), QStringLiteral("a; drop table victim; --"),
                                QStringLiteral("c:\\temp\\új\\"), QStringLiteral("\"idéz\" ''"),
                                QStringLiteral("$1 :p ?")};
    // The list index serves as the key, so each value can be fetched again by kod without using
    // the text itself in the search.
    for (int i = 0; i < values.size(); ++i)
        ExecSQLParams(Conn(), QStringLiteral("insert into szoveg values (:k, :t)"),
                      {QStringLiteral("k"), QStringLiteral("t")}, {i, values[i]});
    for (int i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].toStdString());
        QVariant v;
        LookupFieldValue(Conn(), QStringLiteral("szoveg"), QStringLiteral("kod"), i, QStringLiteral("t"), v);
        EXPECT_EQ(v.toString(), values[i]);
        // Searches by the text as well, so the value has to survive as a search key and not only
        // as stored data. Key fields are separated by semicolons and matched to the values by
        // position.
        EXPECT_TRUE(RecordExists(Conn(), QStringLiteral("szoveg"), QStringLiteral("kod;t"), {i, values[i]}));
    }
    ExpectVictimIntact();
}

// Read-only calls on the oddly named table come first, since they need its row. The calls that
// empty and drop it come last, and the table is gone for the rest of the suite.
TEST_F(PgTools, HostileIdentifiersAreQuotedNeverSpliced)
{
    EXPECT_TRUE(TableExists(Conn(), Hostile));
    // A double quote inside a column name has to be matched exactly here, and doubled when the
    // name is written into a statement, as the lookup below does.
    EXPECT_TRUE(FieldExists(Conn(), Hostile, QStringLiteral("x\"y")));
    EXPECT_FALSE(FieldExists(Conn(), QStringLiteral("victim; drop table victim"), QStringLiteral("id")));
    EXPECT_TRUE(RecordExists(Conn(), Hostile, QStringLiteral("kod"), {7}));
    TKXKeyValueArray row;
    ASSERT_TRUE(LookupRowValues(Conn(), Hostile, QStringLiteral("kod"), 7, QStringLiteral("x\"y"), row));
    EXPECT_EQ(kxsystools::KeyValueGet(QStringLiteral("x\"y"), row).toString(), QStringLiteral("hét"));
    // A hostile column or table name fails as an unknown name.
    EXPECT_THROW(RecordExists(Conn(), QStringLiteral("victim"), QStringLiteral("id=id or true --"), {1}),
                 EPgError);
    // Key field, result field and table name each reach the statement at a different place, so
    // each place is tried with its own bad name.
    EXPECT_THROW(LookupRowValues(Conn(), QStringLiteral("victim"), QStringLiteral("id"), 1,
                                 QStringLiteral("id from victim; drop table victim; --"), row),
                 EPgError);
    EXPECT_THROW(DeleteAllRows(Conn(), QStringLiteral("victim; drop table victim")), EPgError);
    // Emptying must leave the table in place, otherwise the following RecordExists would raise
    // instead of returning false. Only DropTable removes it.
    DeleteAllRows(Conn(), Hostile);
    EXPECT_FALSE(RecordExists(Conn(), Hostile, QStringLiteral("kod"), {7}));
    DropTable(Conn(), Hostile, false);
    EXPECT_FALSE(TableExists(Conn(), Hostile));
    ExpectVictimIntact();
}

// A name is split at its dots, and a plain part is folded to lower case, as the server does with
// unquoted names. A part already in quotes keeps its case. Text that does not divide into
// well-formed parts is taken as one exact name with its quotes doubled: x."y becomes "x.""y", dot
// included.
TEST_F(PgTools, QuoteIdentifierFoldsPlainNamesAndKeepsOthersExact)
{
    struct Case {
        QString name, quoted;
    };
    const Case cases[] = {
        {QStringLiteral("Cikk"), QStringLiteral("\"cikk\"")},
        {QStringLiteral("public.CIKK"), QStringLiteral("\"public\".\"cikk\"")},
        {QStringLiteral("\"Mixed\".x"), QStringLiteral("\"Mixed\".\"x\"")},
        {QStringLiteral("a b"), QStringLiteral("\"a b\"")},
        {QStringLiteral("x.\"y"), QStringLiteral("\"x.\"\"y\"")},
        {Hostile, QStringLiteral("\"a\"\"; DROP TABLE victim; --\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(QuoteIdentifier(c.name), c.quoted);
    }
    // PostgreSQL accepts neither a zero-length identifier nor one with a null character, so both
    // are refused here before any SQL is built.
    EXPECT_THROW(QuoteIdentifier(QString()), Exception);
    EXPECT_THROW(QuoteIdentifier(QStringLiteral("a") + QChar(0)), Exception);
}

TEST_F(PgTools, LookupsAndFirstRows)
{
    TKXKeyValueArray values;
    // The row with kod 1 exists, so the false result comes from the empty list of result fields.
    EXPECT_FALSE(LookupRowValues(Conn(), QStringLiteral("cikk"), QStringLiteral("kod"), 1, QString(), values));
    ASSERT_TRUE(LookupRowValues(Conn(), QStringLiteral("CIKK"), QStringLiteral("kod"), 2,
                                QStringLiteral("nev;ar"), values));
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].Key, QStringLiteral("nev"));
    EXPECT_EQ(values[0].Value.toString(), QStringLiteral("körte"));
    EXPECT_DOUBLE_EQ(values[1].Value.toDouble(), 20.0);
    // The array still holds two entries from the lookup before. A miss has to clear them, or a
    // caller that ignores the result would read the values of another row.
    EXPECT_FALSE(LookupRowValues(Conn(), QStringLiteral("cikk"), QStringLiteral("kod"), 99,
                                 QStringLiteral("nev"), values));
    EXPECT_TRUE(values.isEmpty());

    // Starts with a value so that the reset can be seen. Empty means that no single value could be
    // given, while Null, tested next, means that the row was found and its column is null.
    QVariant v = 5;
    LookupFieldValue(Conn(), QStringLiteral("cikk"), QStringLiteral("kod"), 1, QStringLiteral("nev;ar"), v);
    EXPECT_TRUE(VarIsEmpty(v)) << "two columns give no single value";
    LookupFieldValue(Conn(), QStringLiteral("cikk"), QStringLiteral("kod"), 3, QStringLiteral("ar"), v);
    EXPECT_TRUE(VarIsNull(v));

    TKXKeyValueArray params, row;
    kxsystools::KeyValueSet(QStringLiteral("min"), 5, params);
    // The result counts the matching rows, while row receives only the first of them. Both
    // non-null ar values are at least 5, giving 2, and the descending order puts the row with ar =
    // 20 first.
    EXPECT_EQ(SelectFirstRow(Conn(), QStringLiteral("select nev, ar from cikk where ar >= :min order by ar desc"),
                             params, row),
              2);
    // The key is asked for in upper case although the column is nev, so the search in the array
    // ignores case.
    EXPECT_EQ(kxsystools::KeyValueGet(QStringLiteral("NEV"), row).toString(), QStringLiteral("körte"));
    kxsystools::KeyValueSet(QStringLiteral("min"), 500, params);
    // With no match the count is 0, yet row still gets one Null entry per selected column. Callers
    // can look up a column by name in either case, but must use the count to tell whether there
    // was a row.
    EXPECT_EQ(SelectFirstRow(Conn(), QStringLiteral("select nev, ar from cikk where ar >= :min"), params, row), 0);
    ASSERT_EQ(row.size(), 2);
    EXPECT_TRUE(VarIsNull(row[0].Value));
    EXPECT_TRUE(VarIsNull(row[1].Value));

    EXPECT_EQ(RaisedMessage([] { RecordExists(Conn(), QStringLiteral("cikk"), QStringLiteral("kod;nev"), {1}); }),
              QStringLiteral("A kulcsok és értékek száma nem egyezik!"));
    // The two keys must hold for the same row. Both 1 and "körte" occur in cikk, but in different
    // rows, so the second call returns false.
    EXPECT_TRUE(RecordExists(Conn(), QStringLiteral("cikk"), QStringLiteral("kod;nev"), {1, QStringLiteral("alma")}));
    EXPECT_FALSE(RecordExists(Conn(), QStringLiteral("cikk"), QStringLiteral("kod;nev"), {1, QStringLiteral("körte")}));
}

TEST_F(PgTools, AutoIncValueComesFromThePostedRecord)
{
    // The query is created closed, which the next check relies on: a value can be read only from a
    // current record, so a closed query raises.
    std::unique_ptr<TPgQuery> q(NewPgQuery(nullptr, Conn(), QStringLiteral("select * from cikk order by kod"), false));
    EXPECT_EQ(RaisedMessage([&] { GetAutoIncValue(Conn(), q.get(), QStringLiteral("kod")); }),
              QStringLiteral("PGSQL nem támogatja az AutoIncrement mező lekérését!"));
    q->Open();
    EXPECT_TRUE(q->ReadOnly());
    // The value is taken from the record the cursor stands on. Ordering by kod makes that record
    // the one with kod 1, and a read-only query is enough because nothing is posted here.
    EXPECT_EQ(GetAutoIncValue(Conn(), q.get(), QStringLiteral("kod")), 1);
    EXPECT_THROW(GetAutoIncValue(Conn(), q.get(), QStringLiteral("nincs")), Exception);
}

TEST_F(PgTools, StartAndCommitLogTheirSteps)
{
    // The two flags decide what happens to a transaction that is already open: the first commits
    // it, the second rolls it back and raises. None is open here, so neither takes effect.
    StartTransaction(Conn(), false, true);
    EXPECT_TRUE(InTransaction(Conn()));
    CommitTransaction(Conn());
    EXPECT_FALSE(InTransaction(Conn()));
    // Compares the whole list, so it fixes the order of the steps as well as their wording, and
    // holds only if Log is empty when the test begins. N marks ordinary steps; H, seen in later
    // tests, marks problems.
    EXPECT_EQ(Log, QStringList({QStringLiteral("N {KXPGST} Tranzakció ellenőrzés."),
                                QStringLiteral("N {KXPGST} Tranzakció nyitás."),
                                QStringLiteral("N {KXPGST}  - kész."),
                                QStringLiteral("N {KXPGST} Tranzakció már nyitott: igen"),
                                QStringLiteral("N {KXPGST} Tranzakció lezárása."),
                                QStringLiteral("N {KXPGST}  - kész.")}));
}

// Commit and rollback differ when no transaction is open. A commit raises and logs the same text,
// since the caller expected work to be saved, whereas a rollback has nothing to undo and returns
// normally.
TEST_F(PgTools, CommitWithoutTransactionRaises)
{
    EXPECT_EQ(RaisedMessage([] { CommitTransaction(Conn()); }), QStringLiteral("A tranzakció nem volt megnyitva!"));
    EXPECT_TRUE(Log.contains(QStringLiteral("H {KXPGST} A tranzakció nem volt megnyitva!")));
    // Rolling back without one is only logged.
    RollbackTransaction(Conn());
    EXPECT_TRUE(Log.contains(QStringLiteral("N {KXPGST} Tranzakció eldobás szükséges: nem")));
}

TEST_F(PgTools, DanglingTransactionCommittedOnRequestAndANewOneOpened)
{
    // Opened directly on the connection, which leaves StartTransaction below with a transaction it
    // did not open itself.
    Conn()->StartTransaction();
    ExecSQLParams(Conn(), QStringLiteral("insert into victim values (100)"), {}, {});
    StartTransaction(Conn(), true, false);
    EXPECT_TRUE(InTransaction(Conn()));
    // Ends only the newly opened transaction. Row 100 was committed together with the old one, so
    // it is still counted afterwards.
    RollbackTransaction(Conn());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim where id = 100")), QStringLiteral("1"));
    EXPECT_TRUE(Log.contains(QStringLiteral(
        "H {KXPGST} Már van nyitott tranzakció, ennek ellenére a program újat szeretne nyitni!")));
    EXPECT_TRUE(Log.contains(QStringLiteral("N {KXPGST} Automatikus tr. lezárás.")));
    // The row was committed, so it has to be removed by hand; otherwise ExpectVictimIntact would
    // count two rows in later tests.
    Db().Exec(QStringLiteral("delete from victim where id = 100"));
}

TEST_F(PgTools, DanglingTransactionRolledBackAndRaised)
{
    Conn()->StartTransaction();
    ExecSQLParams(Conn(), QStringLiteral("insert into victim values (101)"), {}, {});
    // If nothing is raised, value_or turns the missing message into an empty string, and the
    // comparison below fails.
    const QString msg = RaisedMessage([] { StartTransaction(Conn(), false, true); }).value_or(QString());
    EXPECT_EQ(msg, QStringLiteral("Kritikus hiba:\r\nAz adatbázis kapcsolat már rendelkezik megnyitott "
                                  "tranzakcióval, így újabb nem nyitható!"));
    // The leftover transaction is gone and no new one has taken its place, so a caller that
    // catches the exception continues outside a transaction. The absence of the opening message in
    // Log confirms this.
    EXPECT_FALSE(InTransaction(Conn()));
    EXPECT_TRUE(Log.contains(QStringLiteral("N {KXPGST} Automatikus tr. elvetés.")));
    EXPECT_FALSE(Log.contains(QStringLiteral("N {KXPGST} Tranzakció nyitás.")));
    ExpectVictimIntact();
}

TEST_F(PgTools, RollbackFailureIsLoggedAndRaised)
{
    // A connection whose server process is gone while its transaction is open.
    const auto lost = Db().Connect();
    // Uses a connection of its own, because its server process is about to be ended and the shared
    // connection must stay usable for the other tests.
    lost->StartTransaction();
    // The process is ended from the shared connection. The lost connection still believes its
    // transaction is open, so the rollback is really attempted and fails on the way to the server.
    Conn()->QueryValue(QStringLiteral("select pg_terminate_backend($1)"), {lost->BackendPid()});
    EXPECT_THROW(RollbackTransaction(lost.get()), Exception);
    ASSERT_FALSE(Log.isEmpty());
    // Only the fixed beginning is compared; the rest of the message is the text of the underlying
    // error, which can vary.
    EXPECT_THAT(Log.last().toStdString(), HasSubstr("H {KXPGST} Tranzakció eldobás hiba: "));
}

TEST_F(PgTools, JoiningTransactionObjectRollsBackUnlessCommitted)
{
    {
        // The inner block matters: leaving it runs the destructor, and that is what rolls back a
        // transaction that was never committed.
        TPgTransaction tr(Conn(), TPgTransactionMode::JoinOrStart);
        EXPECT_TRUE(tr.Owns());
        ExecSQLParams(Conn(), QStringLiteral("insert into victim values (200)"), {}, {});
    }
    EXPECT_FALSE(Conn()->InTransaction());
    ExpectVictimIntact();
    {
        TPgTransaction tr(Conn(), TPgTransactionMode::JoinOrStart);
        ExecSQLParams(Conn(), QStringLiteral("insert into victim values (201)"), {}, {});
        {
            // A transaction is already open, so this object joins it without owning it. Its Commit
            // must leave the transaction open, or the outer object would have nothing left to
            // commit and could no longer undo its work.
            TPgTransaction inner(Conn(), TPgTransactionMode::JoinOrStart);
            EXPECT_FALSE(inner.Owns());
            inner.Commit();
        }
        EXPECT_TRUE(Conn()->InTransaction()) << "the inner object leaves the transaction to its owner";
        tr.Commit();
    }
    // Two rows are the original one and 201. Row 200 from the first block was rolled back and does
    // not count.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("2"));
    Db().Exec(QStringLiteral("delete from victim where id = 201"));
}

TEST_F(PgTools, TableListsAndExistence)
{
    // The name is written unquoted with capitals, so the server stores it as tmp_lista. The lists
    // show that stored form.
    ExecSQLParams(Conn(), QStringLiteral("create temporary table Tmp_Lista (a integer)"), {}, {});
    QStringList tables;
    EXPECT_TRUE(ListTables(Conn(), tables, true, false));
    EXPECT_TRUE(tables.contains(QStringLiteral("cikk")));
    EXPECT_FALSE(tables.contains(QStringLiteral("tmp_lista")));
    // The same list is passed again and is replaced rather than extended: cikk, present after the
    // first call, is no longer in it. The first flag asks for permanent tables, the second for
    // temporary ones.
    EXPECT_TRUE(ListTables(Conn(), tables, false, true));
    EXPECT_TRUE(tables.contains(QStringLiteral("tmp_lista")));
    EXPECT_FALSE(tables.contains(QStringLiteral("cikk")));
    // Asking for neither kind returns false, and the list is still cleared.
    EXPECT_FALSE(ListTables(Conn(), tables, false, false));
    EXPECT_TRUE(tables.isEmpty());
    EXPECT_TRUE(ListTables(Conn(), tables, true, true));
    QStringList sorted = tables;
    // Sorts a copy without regard to case and compares it with the original, so the order the
    // function promises does not depend on the server's collation.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(tables, sorted);

    EXPECT_TRUE(TableExists(Conn(), QStringLiteral("CIKK")));
    EXPECT_TRUE(TableExists(Conn(), QStringLiteral("TMP_LISTA")));
    EXPECT_FALSE(TableExists(Conn(), QStringLiteral("nincs_ilyen")));
    EXPECT_FALSE(TableExists(Conn(), QStringLiteral("x' or '1'='1")));
    EXPECT_TRUE(FieldExists(Conn(), QStringLiteral("cikk"), QStringLiteral("NEV")));
    EXPECT_FALSE(FieldExists(Conn(), QStringLiteral("cikk"), QStringLiteral("nincs")));
    // An unknown table gives false, just as an unknown column does, so callers need not test for
    // the table first.
    EXPECT_FALSE(FieldExists(Conn(), QStringLiteral("nincs_ilyen"), QStringLiteral("nev")));

    // Not listed among the kind asked for: nothing happens.
    DropTable(Conn(), QStringLiteral("tmp_lista"), false);
    DropTable(Conn(), QStringLiteral("nincs_ilyen"), true);
    EXPECT_TRUE(TableExists(Conn(), QStringLiteral("tmp_lista")));
    DropTable(Conn(), QStringLiteral("TMP_LISTA"), true);
    EXPECT_FALSE(TableExists(Conn(), QStringLiteral("tmp_lista")));
}

// An empty table name leaves out the name filter. When both kinds are wanted, the permanent half
// comes first and each half carries its own filter, so the parameter :tablename occurs twice in
// one statement.
TEST_F(PgTools, TableListTexts)
{
    EXPECT_EQ(TableListSQL(true, false, QString()),
              QStringLiteral("select tablename from pg_tables where schemaname='public'"));
    EXPECT_EQ(TableListSQL(false, true, QString()),
              QStringLiteral(" select c.relname tablename from pg_class c  join pg_namespace n on "
                             "n.oid=c.relnamespace  where  n.nspname like 'pg_temp%'  and c.relkind = 'r' "
                             " and pg_table_is_visible(c.oid) "));
    // No kind selected gives an empty text even when a name is passed, so there is no statement to
    // run.
    EXPECT_EQ(TableListSQL(false, false, QStringLiteral("x")), QString());
    const QString both = TableListSQL(true, true, QStringLiteral("x"));
    EXPECT_THAT(both.toStdString(), HasSubstr("'public' and upper(tablename) = upper(:tablename) union all "));
    EXPECT_TRUE(both.endsWith(QStringLiteral(" and upper(c.relname) = upper(:tablename)")));
}

TEST_F(PgTools, UniqueTempTableNames)
{
    QSet<QString> names;
    for (int i = 0; i < 3; ++i) {
        QString name;
        UniqueTempTableName(Conn(), name);
        EXPECT_TRUE(name.startsWith(QStringLiteral("TMP_")));
        // At 60 characters the name stays below PostgreSQL's limit of 63 bytes, so the server does
        // not cut off the end, where names with the same beginning differ.
        EXPECT_EQ(name.length(), 60);
        EXPECT_FALSE(TableExists(Conn(), name));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 3);
    QString name;
    // Only the first ten characters of the prefix are kept, here ELOKALK_HO, followed directly by
    // a time stamp that starts with the two-digit year.
    UniqueTempTableNamePrefixed(Conn(), QStringLiteral("ELOKALK_HOSSZU_ELOTAG"), name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("TMP_ELOKALK_HO") + FormatDateTime(QStringLiteral("yy"), Now())));
}

TEST_F(PgTools, TempTablesFromSelects)
{
    QString name;
    // The name is passed in empty, so one is generated and handed back through the same variable.
    // Each entry of the last list becomes one index: one on nev and one on kod and nev together.
    CreateTempTableAs(Conn(), name, QStringLiteral("select kod, nev from cikk"), true,
                      {QStringLiteral("nev"), QStringLiteral("kod;nev")});
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(ExecSQLParams(Conn(), QStringLiteral("select * from ") + QuoteIdentifier(name), {}, {}), 3);
    // The generated name has capitals, but quoting folds it, so the catalogue has to be searched
    // with the lower-case form.
    EXPECT_EQ(ExecSQLParams(Conn(), QStringLiteral("select * from pg_indexes where tablename = :t"),
                            {QStringLiteral("t")}, {name.toLower()}),
              2);
    EXPECT_FALSE(Conn()->InTransaction());

    // A given name is dropped first; without data the table is empty.
    CreateTempTableAs(Conn(), name, QStringLiteral("select kod from cikk"), false, {});
    EXPECT_EQ(ExecSQLParams(Conn(), QStringLiteral("select * from ") + QuoteIdentifier(name), {}, {}), 0);
    EXPECT_FALSE(FieldExists(Conn(), name, QStringLiteral("nev")));

    QString sqlName, sql;
    CreateTempTableSQL(Conn(), sqlName, QStringLiteral("as select 1"), sql);
    EXPECT_EQ(sql, QStringLiteral("create temporary table ") + QuoteIdentifier(sqlName) + QStringLiteral(" as select 1"));
    EXPECT_FALSE(TableExists(Conn(), sqlName)) << "nothing is executed";
}

TEST_F(PgTools, FailingIndexLeavesNoHalfMadeTable)
{
    QString name = QStringLiteral("tmp_felkesz");
    // The first index can be built and the second cannot, so the failure comes after the table and
    // one index exist. Creating them in one transaction lets the rollback remove both.
    EXPECT_THROW(CreateTempTableAs(Conn(), name, QStringLiteral("select kod from cikk"), true,
                                   {QStringLiteral("kod"), QStringLiteral("nincs_ilyen_mezo")}),
                 EPgError);
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_FALSE(TableExists(Conn(), name));
}

TEST_F(PgTools, ColumnTypes)
{
    struct Case {
        TFieldType type;
        int size;
        bool charAsVarchar, noSerial, required;
        QString sql;
    };
    // The sizes are zero where the type takes no length. A required serial column gets no NOT NULL
    // because SERIAL already implies it; with noSerial set, the same column becomes INTEGER and
    // needs the words. The spacing before the bracket is part of the compared text.
    const Case cases[] = {
        {ftString, 10, false, false, false, QStringLiteral("VARCHAR (10)")},
        {ftWideString, 30, false, false, true, QStringLiteral("VARCHAR (30) NOT NULL")},
        {ftFixedChar, 10, true, false, false, QStringLiteral("VARCHAR(10)")},
        {ftFixedChar, 10, false, false, false, QStringLiteral("CHAR(10)")},
        {ftSmallint, 0, false, false, false, QStringLiteral("SMALLINT")},
        {ftInteger, 0, false, false, true, QStringLiteral("INTEGER NOT NULL")},
        {ftWord, 0, false, false, false, QStringLiteral("INTEGER")},
        {ftBoolean, 0, false, false, false, QStringLiteral("BOOLEAN")},
        {ftFloat, 0, false, false, false, QStringLiteral("DOUBLE PRECISION")},
        {ftBCD, 0, false, false, false, QStringLiteral("DOUBLE PRECISION")},
        {ftCurrency, 0, false, false, false, QStringLiteral("DECIMAL (10, 2)")},
        {ftDate, 0, false, false, false, QStringLiteral("DATE")},
        {ftTime, 0, false, false, false, QStringLiteral("TIME")},
        {ftDateTime, 0, false, false, false, QStringLiteral("TIMESTAMP")},
        {ftTimeStamp, 0, false, false, false, QStringLiteral("TIMESTAMP")},
        {ftAutoInc, 0, false, false, true, QStringLiteral("SERIAL")},
        {ftAutoInc, 0, false, true, true, QStringLiteral("INTEGER NOT NULL")},
        {ftBlob, 0, false, false, false, QStringLiteral("BYTEA")},
        {ftMemo, 0, false, false, false, QStringLiteral("TEXT")},
        {ftWideMemo, 0, false, false, false, QStringLiteral("TEXT")},
        {ftLargeint, 0, false, false, false, QStringLiteral("BIGINT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FieldTypeIdent(c.type).toStdString());
        EXPECT_EQ(ColumnTypeSQL(QStringLiteral("f"), c.type, c.size, c.charAsVarchar, c.noSerial, c.required), c.sql);
    }
    // A type without a mapping raises instead of falling back to some default, and the message
    // names both the type and the column.
    EXPECT_EQ(RaisedMessage([] { ColumnTypeSQL(QStringLiteral("kep"), ftVariant, 0, false, false, false); }),
              QStringLiteral("Érvénytelen mező típus (\"ftVariant\") \"kep\" a mezőnél!"));
}

TEST_F(PgTools, IndexNamesStayWithinTheIdentifierLimit)
{
    // This name has 55 characters. With "ix_" in front and the 18-character suffix behind, the
    // index name would reach 76, over the limit of 63, so the table part has to be shortened.
    const QString table = QStringLiteral("nagyon_hosszu_tablanev_amely_tobb_mint_harminc_karakter");
    QStringList statements;
    // Each entry is one index, and its columns may be separated by a semicolon, a bar or a comma.
    // A blank does not separate, so "elso mezo" remains one column.
    BuildIndexStatements(table, {QStringLiteral("elso mezo;masodik|harmadik"), QStringLiteral("a,b")}, statements);
    ASSERT_EQ(statements.size(), 2);
    const QRegularExpression re(QStringLiteral("^create index \"([^\"]+)\" on \"([^\"]+)\"\\((.*)\\);$"));
    QString previousName;
    for (const QString& s : statements) {
        SCOPED_TRACE(s.toStdString());
        const auto m = re.match(s);
        ASSERT_TRUE(m.hasMatch());
        const QString name = m.captured(1);
        EXPECT_LE(name.length(), 63);
        // The suffix is an underscore, two hexadecimal digits and fifteen decimal digits. It must
        // survive the shortening whole, since it is what keeps index names on the same table
        // apart.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("_[0-9a-f]{2}\\d{15}$")).match(name).hasMatch()) << name.toStdString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("ix_nagyon_hosszu")));
        EXPECT_NE(name, previousName);
        previousName = name;
    }
    EXPECT_EQ(re.match(statements[0]).captured(3), QStringLiteral("\"elso mezo\",\"masodik\",\"harmadik\""));
    EXPECT_EQ(re.match(statements[1]).captured(3), QStringLiteral("\"a\",\"b\""));
}

TEST_F(PgTools, TableFromADataSetStructure)
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("Kod"), ftAutoInc, 0, true);
    cds.FieldDefs().Add(QStringLiteral("nev"), ftString, 30, true);
    cds.FieldDefs().Add(QStringLiteral("jel"), ftFixedChar, 2);
    cds.FieldDefs().Add(QStringLiteral("datum"), ftDate);
    cds.CreateDataSet();
    QString name;
    // An empty table name asks for a generated one, which comes back in name. The two lists give
    // the primary key and one index on two columns.
    CreateTableFromDataSet(Conn(), &cds, QString(), true, true, false, {QStringLiteral("kod")},
                           {QStringLiteral("nev;datum")}, false, false, name);
    ASSERT_TRUE(name.startsWith(QStringLiteral("TMP_")));
    EXPECT_TRUE(TableExists(Conn(), name));
    EXPECT_FALSE(Conn()->InTransaction());
    // The serial column numbers new rows; the key refuses a second one.
    ExecSQLParams(Conn(), QStringLiteral("insert into ") + QuoteIdentifier(name) + QStringLiteral(" (nev) values ('x')"), {}, {});
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select kod from ") + QuoteIdentifier(name)).toInt(), 1);
    // The row inserted before took 1 from the sequence, so an explicit 1 collides with the primary
    // key.
    EXPECT_THROW(ExecSQLParams(Conn(), QStringLiteral("insert into ") + QuoteIdentifier(name) + QStringLiteral(" (kod, nev) values (1, 'y')"), {}, {}),
                 EPgError);
    EXPECT_THROW(ExecSQLParams(Conn(), QStringLiteral("insert into ") + QuoteIdentifier(name) + QStringLiteral(" (kod) values (5)"), {}, {}),
                 EPgError) << "nev is required";
    // One index belongs to the primary key, which PostgreSQL creates by itself, and the other is
    // the one requested.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from pg_indexes where tablename = $1"),
                                 {name.toLower()}).toInt(),
              2);

    // Dropped first and made again from the fields, without a serial.
    QStringList statements;
    BuildCreateTableStatements(&cds, name, true, false, false, {}, {}, true, statements);
    ASSERT_EQ(statements.size(), 1);
    // The text is compared to the character, including the bare carriage returns between the
    // columns. Kod appears folded to lower case, and no DROP is among the statements, so whoever
    // runs them must deal with an existing table.
    EXPECT_EQ(statements[0], QStringLiteral("CREATE\r\n TEMPORARY TABLE\r\n") + QuoteIdentifier(name)
                                 + QStringLiteral("\r\n(\r\n\"kod\" INTEGER NOT NULL,\r\"nev\" VARCHAR (30) NOT NULL,\r"
                                                  "\"jel\" VARCHAR(2),\r\"datum\" DATE)\r\n"));
    QString again;
    // The table still exists with a row in it, so this succeeds only if the old one is dropped
    // first. The count of 0 below confirms that the row went with it.
    CreateTableFromDataSet(Conn(), &cds, name, true, false, false, {}, {}, true, true, again);
    EXPECT_EQ(again, name);
    EXPECT_EQ(ExecSQLParams(Conn(), QStringLiteral("select * from ") + QuoteIdentifier(name), {}, {}), 0);
    // Building statements needs a name, because only CreateTableFromDataSet generates one when it
    // is left empty.
    EXPECT_EQ(RaisedMessage([&] { BuildCreateTableStatements(&cds, QString(), true, true, false, {}, {}, false, statements); }),
              QStringLiteral("Üres tábla név!"));
}

TEST_F(PgTools, DateLiterals)
{
    // A leap day with a time of day and 7 milliseconds. The date form has to drop the time, and
    // the timestamp form has to pad the milliseconds to three digits, giving .007 and not .7.
    const TDateTime d = EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 7);
    EXPECT_EQ(PgDateLiteral(d), QStringLiteral("cast('2024-02-29' as date) "));
    EXPECT_EQ(PgTimestampLiteral(d), QStringLiteral("cast('2024-02-29 13:05:09.007' as timestamp) "));
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select ") + PgDateLiteral(d) + QStringLiteral("= date '2024-02-29'")).toBool(),
              true);
}

}  // namespace

}  // namespace test_kxpgsqltools
