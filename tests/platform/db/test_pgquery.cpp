// The PostgreSQL query and statement against a real server: editable
// queries, keys and defaults on append, bound values of every type, named
// parameters, RETURNING, refresh and the failure cases.
#include "tests/platform/db/kinds.h"

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/internal/dbintern.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgrows.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <charconv>
#include <functional>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <thread>

#include <libpq-fe.h>

namespace test_pgquery {

using namespace dbtest;

namespace {

// Two connections work side by side in these tests. Db() belongs to the suite and plays the other
// user or the checking eye; FConn is opened anew for each test and carries the queries under test.
// A change made through Db() is therefore something the query under test has not been told about.
// The expected keys lean on the table state at the start of a test: three rows with kod 1 to 3, so
// the next insert gets 4.
class PgQuerySuite : public tvxtest::DbSuite {
public:
    // This static method hides the base's method of the same name, and gtest calls the one it
    // finds on the test's own class. The base must therefore be called by hand.
    static void SetUpTestSuite()
    {
        // The base's setup has to come first, because the next line already uses Db() to load the
        // tables.
        tvxtest::DbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/platform/db/test_pgquery.sql"));
    }

protected:
    void SetUp() override
    {
        // The three balances differ on purpose: a value with decimals, a NULL and a zero, so a
        // test can tell a null from 0. The rows get kod 1, 2 and 3 in this order, which many tests
        // use as literals. Adding a row here shifts the expected 4 of the next insert and the
        // record counts of 3.
        Db().Exec(QStringLiteral("INSERT INTO teszt_partner (nev, varos, egyenleg) VALUES "
                                 "('Alfa Kft', 'Budapest', 100.50), ('Béta Bt', 'Győr', NULL), ('Gamma Zrt', 'Pécs', 0);"));
        // Transactions, savepoints, temporary tables and session settings belong to one
        // connection. Opening a new one for each test keeps what one test did to its session out
        // of the next test.
        FConn = Db().Connect();
    }

    // The query is handed back closed, and read-only unless the caller asks for an editable one.
    // It gets a plain pointer to the connection. The unique_ptr lives in the test body, so it is
    // destroyed before the fixture's FConn, and no query made here outlives its connection.
    std::unique_ptr<TPgQuery> Query(const QString& sql, bool editable = false)
    {
        auto q = std::make_unique<TPgQuery>();
        q->SetConnection(FConn.get());
        q->SetReadOnly(!editable);
        q->SetSQLText(sql);
        return q;
    }

    // These tables are the ones the fixture looks after. Tests that write to others, such as
    // varos, valtozo, szamok or the one in raktar, empty them themselves with TRUNCATE or DELETE.
    // A new test that writes to a table not named here has to do the same or add it to the list.
    tvxtest::TTruncateEachTest Clean{Db(), {"teszt_partner", "alapertek", "jegyzet", "teszt_csoport", "tipusok"}};
    // Members are destroyed in reverse order of declaration, so the test's connection goes before
    // Clean does. Keep it the later of the two.
    std::unique_ptr<TPgConnection> FConn;
};

}  // namespace

// Append, edit and delete run through one open query, with a foreign change in between, and the
// table is compared at the end. No KeyFields are set, so the row to change is found by the table's
// primary key.
TEST_F(PgQuerySuite, EditableSelectStarInsertsUpdatesAndDeletesByKey)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"), true);
    q->Open();
    ASSERT_EQ(q->RecordCount(), 3);
    // Neither kod nor aktiv is set on the new record. The insert has to leave both to the server,
    // which gives 4 after the three seeded rows.
    q->Append();
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Delta Kft"));
    q->FieldByName(QStringLiteral("egyenleg"))->SetAsFloat(-12.25);
    q->Post();
    // The row the server stored comes back: key and defaults.
    EXPECT_EQ(q->FieldByName(QStringLiteral("kod"))->AsInteger(), 4);
    // True is the column's default. A record that kept its own unset value would read false here.
    EXPECT_TRUE(q->FieldByName(QStringLiteral("aktiv"))->AsBoolean());

    // Another user changes a column this query does not touch.
    Db().Exec(QStringLiteral("UPDATE teszt_partner SET nev = 'Alfa Nyrt' WHERE kod = 1"));
    // After the post the new row is the current one, so the query moves back to kod 1. It still
    // holds the name 'Alfa Kft' read at Open, while the server already has 'Alfa Nyrt'.
    q->First();
    q->Edit();
    q->FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Szeged"));
    // The update may name varos alone. If it wrote back every column, the stale 'Alfa Kft' would
    // overwrite the other user's 'Alfa Nyrt', and the comparison below would show it.
    q->Post();
    q->Locate(QStringLiteral("kod"), 2);
    q->Delete();
    // Reading through Db() shows what was committed, apart from what the query displays. Row 2 is
    // gone, Gamma's 0 prints as 0.00 because the column has two decimals, and Delta's town is null
    // because it was left unset.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT kod, nev, varos, egyenleg, aktiv FROM teszt_partner ORDER BY kod")),
              (QStringList{QStringLiteral("1|Alfa Nyrt|Szeged|100.50|t"), QStringLiteral("3|Gamma Zrt|Pécs|0.00|t"),
                           QStringLiteral("4|Delta Kft|<null>|-12.25|t")}));
    // Only the changed column was written; the record now shows what the server holds.
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Alfa Nyrt"));
}

// The query goes on holding a record whose row is gone. An update or delete by key then matches no
// row, and that must be an error instead of a silent success.
TEST_F(PgQuerySuite, EditingARowAnotherUserDeletedFailsAndKeepsTheEdit)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"), true);
    q->Open();
    Db().Exec(QStringLiteral("DELETE FROM teszt_partner WHERE kod = 1"));
    q->Edit();
    q->FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Eger"));
    EXPECT_THROW(q->Post(), EDatabaseError);
    // A failed post leaves the dataset in the edit state, so the typed values are still there to
    // be corrected or given up. Cancel is what ends the edit.
    EXPECT_EQ(q->State(), dsEdit);
    q->Cancel();
    EXPECT_THROW(q->Delete(), EDatabaseError);
    // The record stays in the query's list after the failed delete: 3 here, though the server
    // holds 2 rows by now.
    EXPECT_EQ(q->RecordCount(), 3);
}

// With key fields and a sequence set, the key is drawn when the record is appended, not when it is
// posted. Detail rows can then refer to it before the master row is stored.
TEST_F(PgQuerySuite, SerialKeyIsKnownOnAppend)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"), true);
    q->SetKeyFields(QStringLiteral("kod"));
    q->SetKeySequence(QStringLiteral("teszt_partner_kod_seq"));
    q->Open();
    q->Append();
    TField* kod = q->FieldByName(QStringLiteral("kod"));
    ASSERT_FALSE(kod->IsNull());
    const int key = kod->AsInteger();
    EXPECT_EQ(key, 4);
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Kulcsos"));
    q->Post();
    // The post must store the number drawn at Append. Drawing a second one from the sequence would
    // give 5, and whatever had already used key 4 would point at nothing.
    EXPECT_EQ(kod->AsInteger(), key);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT nev FROM teszt_partner WHERE kod = %1").arg(key)), QStringLiteral("Kulcsos"));
}

// With DefaultValues on, Append fills the record with what the server would have put in, so the
// user sees the values before posting. The second half runs the same append without the setting.
TEST_F(PgQuerySuite, ServerDefaultsArriveOnAppend)
{
    auto q = Query(QStringLiteral("select * from alapertek"), true);
    q->SetDefaultValues(true);
    q->Open();
    // The client's clock is read before the append and compared with the server's timestamp. The
    // minute allowed below covers the time the append takes and a small difference between the two
    // clocks.
    const double before = Now();
    q->Append();
    EXPECT_FALSE(q->FieldByName(QStringLiteral("kod"))->IsNull());   // serial default
    EXPECT_EQ(q->FieldByName(QStringLiteral("allapot"))->AsString(), QStringLiteral("új"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("db"))->AsInteger(), 7);
    EXPECT_TRUE(q->FieldByName(QStringLiteral("aktiv"))->AsBoolean());
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("szam"))->AsFloat(), 12.5);
    EXPECT_NEAR(q->FieldByName(QStringLiteral("letrehozva"))->AsDateTime(), before, 60 * OneSecond);
    EXPECT_EQ(q->FieldByName(QStringLiteral("sorszam"))->AsInteger(), 1);   // identity
    EXPECT_TRUE(q->FieldByName(QStringLiteral("megj"))->IsNull());
    // This column is computed by the server from db, so it is read-only, and setting it fails at
    // the assignment, before a post is tried.
    TField* duplan = q->FieldByName(QStringLiteral("duplan"));
    EXPECT_TRUE(duplan->ReadOnly());
    EXPECT_THROW(duplan->SetAsInteger(3), EDatabaseError);
    const int key = q->FieldByName(QStringLiteral("kod"))->AsInteger();
    // Replacing the default 7 by 21 shows that the server computes from the posted value: duplan
    // becomes 2 * 21 = 42, where the default would have given 14.
    q->FieldByName(QStringLiteral("db"))->SetAsInteger(21);
    q->Post();
    EXPECT_EQ(duplan->AsInteger(), 42);   // computed by the server, returned on post
    // kod and sorszam are stored as the record showed them after Append. Drawing them again at the
    // post would give another kod, and 2 in place of the identity's 1.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT kod, allapot, db, aktiv, szam, sorszam, duplan FROM alapertek")),
              QStringList{QStringLiteral("%1|új|21|t|12.50|1|42").arg(key)});
    // Without DefaultValues the server fills what the record leaves unset.
    auto plain = Query(QStringLiteral("select * from alapertek"), true);
    plain->Open();
    plain->Append();
    EXPECT_TRUE(plain->FieldByName(QStringLiteral("allapot"))->IsNull());
    plain->Post();
    EXPECT_EQ(plain->FieldByName(QStringLiteral("allapot"))->AsString(), QStringLiteral("új"));
}

// The texts travel as bound values, apart from the statement, so nothing in them has to be
// escaped. They go three ways: through an insert parameter, through a comparison in WHERE and
// through the post of an editable query.
TEST_F(PgQuerySuite, ValuesWithQuotesAndSemicolonsRoundTripUnchanged)
{
    // Each text would break or change a statement if it were pasted into it: quotes, semicolons,
    // backslashes, a comment start, parameter marks and dollar quotes. The ten texts are all
    // different, which the counts below depend on. The last one is a null QString, which Qt
    // compares as equal to an empty text.
    const QString cases[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("a;b;c"),
        QStringLiteral("back\\slash\\\\"),
        QStringLiteral("'); DROP TABLE jegyzet; --"),
        QStringLiteral("x' OR '1'='1"),
        QStringLiteral("$1 :szoveg $$ $tag$"),
        QStringLiteral("\"kettős\" idézőjel"),
        QStringLiteral("E'\\x41'"),
        QStringLiteral("árvíztűrő tükörfúrógép\r\n\tÁRVÍZTŰRŐ"),
        QString(),
    };
    TPgSQL ins;
    ins.SetConnection(FConn.get());
    // The column named after returning comes back as a parameter of the same name. The loop reads
    // kod from ins although the text has no :kod in it.
    ins.SetSQLText(QStringLiteral("insert into jegyzet (szoveg) values (:szoveg) returning kod"));
    auto sel = Query(QStringLiteral("select szoveg from jegyzet where kod = :kod"));
    auto count = Query(QStringLiteral("select count(*) as n from jegyzet where szoveg = :s"));
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        ins.ParamByName(QStringLiteral("szoveg"))->SetAsString(text);
        ins.ExecSQL();
        EXPECT_EQ(ins.RowsAffected(), 1);
        const int kod = ins.ParamByName(QStringLiteral("kod"))->AsInteger();
        ASSERT_GT(kod, 0);
        // The same query object is used for each text. It is closed, given the new key and opened
        // again, so an old parameter value or old rows left behind would show as a mismatch.
        sel->Close();
        sel->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        sel->Open();
        EXPECT_EQ(sel->FieldByName(QStringLiteral("szoveg"))->AsString(), text);
        count->Close();
        count->ParamByName(QStringLiteral("s"))->SetAsString(text);
        count->Open();
        // Comparing on the server finds exactly the row just inserted, which shows that the value
        // means the same in a condition as in an insert. A NULL stored for the empty text would
        // match nothing and give 0.
        EXPECT_EQ(count->FieldByName(QStringLiteral("n"))->AsInteger(), 1);
    }
    // The same values posted from an editable query.
    auto ed = Query(QStringLiteral("select * from jegyzet order by kod"), true);
    ed->Open();
    for (const QString& text : cases) {
        ed->Append();
        ed->FieldByName(QStringLiteral("szoveg"))->SetAsString(text);
        ed->Post();
    }
    // Ten inserts and ten appends make 2 * 10 = 20 rows. count(DISTINCT) in the check after it
    // skips nulls, so it reaches 10 only if the empty text was stored as a value, and only if both
    // ways stored the same ten texts.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM jegyzet")), QString::number(2 * std::size(cases)));
    // An empty text is stored as '' (not null), like every other value.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(DISTINCT szoveg) FROM jegyzet")),
              QString::number(std::size(cases)));
}

// Finding the parameters means reading the text as PostgreSQL's own scanner would: a colon inside
// a literal, a quoted name, a comment, a cast or := is not a parameter. Wrongly taking one would
// change the statement that is sent.
TEST_F(PgQuerySuite, NamedParametersSkipQuotesCommentsAndCasts)
{
    struct TCase {
        const char* Sql;
        QStringList Names;
    };
    // The first case gives a and b only, because :A is the same parameter as :a and the first
    // spelling stays. In the dollar-quoted case $q$ does not end a text opened with $t$, and block
    // comments nest as they do in PostgreSQL, so :c and :d both stay inside.
    const TCase cases[] = {
        {"select :a, :b, :A", {QStringLiteral("a"), QStringLiteral("b")}},
        {"select ':nem', :x", {QStringLiteral("x")}},
        {"select 1::int, :y::text", {QStringLiteral("y")}},
        {"select $$ :benne $$, :z", {QStringLiteral("z")}},
        {"select $t$ :be $q$ $t$, :w", {QStringLiteral("w")}},
        {"-- :megjegyzes\nselect :v", {QStringLiteral("v")}},
        {"/* :c /* egymasba :d */ */ select :u", {QStringLiteral("u")}},
        {"select \"oszlop:nev\" from t where x = :p", {QStringLiteral("p")}},
        {"select E'it\\'s :nem', :e", {QStringLiteral("e")}},
        {"select f(a := 1), :n", {QStringLiteral("n")}},
        {"select :ékezet_1", {QStringLiteral("ékezet_1")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sql);
        // The names are known as soon as the text is set; nothing is opened. That is why the cases
        // may name a table t and a function f that need not exist.
        auto q = Query(QString::fromUtf8(c.Sql));
        QStringList names;
        for (int i = 0; i < q->Params().Count(); ++i)
            names << q->Params()[i]->Name();
        EXPECT_EQ(names, c.Names);
    }
    // One value serves every place that names it: :a stands twice outside quotes, while ':a' and
    // $$:b$$ are plain text. With a = 2 and b = 3 the sum is 5, and the two literals come back
    // letter for letter.
    auto q = Query(QStringLiteral("select :a::int + :b::int as s, ':a' as lit, $$:b$$ as dq, :a::int as a"));
    q->ParamByName(QStringLiteral("a"))->SetAsInteger(2);
    q->ParamByName(QStringLiteral("b"))->SetAsInteger(3);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("s"))->AsInteger(), 5);
    EXPECT_EQ(q->FieldByName(QStringLiteral("lit"))->AsString(), QStringLiteral(":a"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("dq"))->AsString(), QStringLiteral(":b"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("a"))->AsInteger(), 2);
    // Changing the text keeps the values of parameters that stay.
    q->SetSQLText(QStringLiteral("select :b::int * 10 as t"));
    // Setting a new text closes the query, since its rows no longer belong to its statement. The
    // value 3 of :b stays with its parameter, so the next Open gives 3 * 10 = 30 without setting
    // it again.
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(q->Params().Count(), 1);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("t"))->AsInteger(), 30);
    // A parameter that the new text does not name is gone, and asking for it is an error.
    EXPECT_THROW(q->ParamByName(QStringLiteral("a")), EDatabaseError);
}

// numeric travels as text both ways: parameters are sent as exact decimal
// text and columns decoded to Currency or TBcd without a double between.
TEST_F(PgQuerySuite, NumericParametersAndColumnsStayExact)
{
    // 28 whole digits and 10 decimals make 38 digits, while a double keeps about 16. A detour
    // through one would change the digits. The texts use a decimal comma because these functions
    // read the client's number format.
    const TBcd huge = StrToBcd(QStringLiteral("1234567890123456789012345678,0123456789"));
    const Currency big = StrToCurr(QStringLiteral("-12345678901234,5678"));
    // The ::text columns show what the server received, independent of how the client decodes a
    // numeric. Each value is thus checked once on its way in and once on its way back.
    auto q = Query(QStringLiteral("select :a::numeric as a, :b::numeric(18,4) as b, (:a + 1)::text as t, "
                                  ":b::text as bt, :s::numeric(38,10) as s, 'NaN'::numeric as n"));
    q->ParamByName(QStringLiteral("a"))->SetAsFMTBCD(huge);
    q->ParamByName(QStringLiteral("b"))->SetAsCurrency(big);
    // Here a text is given to a parameter whose type is set first. The type makes '0,1' a decimal
    // in the client's format, and it reaches the server as 0.1. Column s then shows it with the
    // ten decimals of its declared scale.
    q->ParamByName(QStringLiteral("s"))->SetDataType(ftFMTBcd);
    q->ParamByName(QStringLiteral("s"))->SetValue(QStringLiteral("0,1"));
    q->Open();
    // The declared type picks the field type. A numeric without precision may hold any number of
    // digits and becomes ftFMTBcd; numeric(18,4) fits a Currency and becomes ftBCD.
    EXPECT_EQ(q->FieldByName(QStringLiteral("a"))->DataType(), ftFMTBcd);
    EXPECT_EQ(q->FieldByName(QStringLiteral("a"))->AsBCD().Text(), huge.Text());
    EXPECT_EQ(q->FieldByName(QStringLiteral("t"))->AsString(), QStringLiteral("1234567890123456789012345679.0123456789"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("b"))->DataType(), ftBCD);
    EXPECT_EQ(q->FieldByName(QStringLiteral("b"))->AsCurrency(), big);
    EXPECT_EQ(q->FieldByName(QStringLiteral("bt"))->AsString(), QStringLiteral("-12345678901234.5678"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("s"))->AsBCD().Text(), QByteArrayLiteral("0.1000000000"));
    // NaN stays NaN in an FMT BCD field; a Currency cannot hold it.
    EXPECT_TRUE(q->FieldByName(QStringLiteral("n"))->AsBCD().IsNaN());
    EXPECT_TRUE(std::isnan(q->FieldByName(QStringLiteral("n"))->AsFloat()));
    // numeric(10,2) may hold NaN although its size suits a Currency. A Currency is a scaled whole
    // number with no pattern for NaN, so reading it as one throws and does not invent a number.
    auto nan = Query(QStringLiteral("select 'NaN'::numeric(10,2) as x"));
    nan->Open();
    EXPECT_THROW(nan->FieldByName(QStringLiteral("x"))->AsCurrency(), EInvalidOp);
}

// Currency columns take plain texts straight to ten-thousandths; the edges
// of that way (signs, missing decimals, the largest scaled value, values
// beyond it) give what the exact decimal way gives. A column whose integer
// digits may pass the currency's 14 is read as an exact decimal, so every
// value it holds reads back.
TEST_F(PgQuerySuite, CurrencyColumnsDecodeEveryShapeExactly)
{
    // Raw is the value times 10000, so -0.5 gives -5000. Type follows from precision minus scale:
    // (18,4) and (16,2) leave 14 whole digits and stay ftBCD, (18,3) leaves 15 and turns ftFMTBcd.
    // The last two rows lie 7 and 8 steps from the ends of a 64-bit integer.
    const struct {
        const char* Sql;
        qint64 Raw;
        TFieldType Type;
    } cases[] = {
        {"0::numeric(18,4)", 0, ftBCD},
        {"(-0.5)::numeric(18,4)", -5000, ftBCD},
        {"12.3::numeric(12,2)", 123000, ftBCD},
        {"7::numeric(10,0)", 70000, ftBCD},
        {"0.0001::numeric(18,4)", 1, ftBCD},
        {"(-0.0001)::numeric(18,4)", -1, ftBCD},
        {"(-99999999999999.9999)::numeric(18,4)", -999999999999999999LL, ftBCD},
        {"99999999999999.99::numeric(16,2)", 999999999999999900LL, ftBCD},
        {"922337203685477.580::numeric(18,3)", 9223372036854775800LL, ftFMTBcd},
        {"(-922337203685477.58)::numeric(18,2)", -9223372036854775800LL, ftFMTBcd},
    };
    for (const auto& c : cases) {
        // The expression is put into the text itself, not bound, so that the column carries the
        // precision and scale of its cast. Those decide which field type is chosen.
        auto q = Query(QStringLiteral("select %1 as x").arg(QLatin1String(c.Sql)));
        q->Open();
        ASSERT_EQ(q->FieldByName(QStringLiteral("x"))->DataType(), c.Type) << c.Sql;
        EXPECT_EQ(q->FieldByName(QStringLiteral("x"))->AsCurrency().Raw(), c.Raw) << c.Sql;
    }
    // 9999999999999999.99 times 10000 is about 1e20, past the 9.22e18 a 64-bit integer can hold.
    // The exact decimal still reads back digit for digit; the error comes when the value is asked
    // for as a Currency.
    auto over = Query(QStringLiteral("select 9999999999999999.99::numeric(18,2) as x, (-9999999999999999.99)::numeric(18,2)"
                                     " as y, 1000000000000000.01::numeric(18,2) as z"));
    over->Open();
    EXPECT_EQ(over->FieldByName(QStringLiteral("x"))->AsBCD().Text(), QByteArrayLiteral("9999999999999999.99"));
    EXPECT_EQ(over->FieldByName(QStringLiteral("y"))->AsBCD().Text(), QByteArrayLiteral("-9999999999999999.99"));
    EXPECT_EQ(over->FieldByName(QStringLiteral("z"))->AsBCD().Text(), QByteArrayLiteral("1000000000000000.01"));
    EXPECT_THROW(over->FieldByName(QStringLiteral("x"))->AsCurrency(), EOverflow);
}

// One row carries a value of every supported type through insert, select, edit and post, and a
// second one carries nulls. What went in is compared by the server, so a fault that encoding and
// decoding share cannot hide.
TEST_F(PgQuerySuite, TypedValuesTravelBothWays)
{
    TPgSQL ins;
    ins.SetConnection(FConn.get());
    ins.SetSQLText(QStringLiteral(
        "insert into tipusok (i, s, b, n, f, l, t, v, c, y, d, tm, ts, tz, u, j, jb) values "
        "(:i, :s, :b, :n, :f, :l, :t, :v, :c, :y, :d, :tm, :ts, :tz, :u, :j, :jb) returning kod"));
    // The length is given because the first byte is zero; without it the constructor would stop
    // there and make an empty array. The five bytes are the ones the server check writes as
    // 00ff01275c.
    const QByteArray bytes("\x00\xff\x01'\\", 5);
    const QString text = QStringLiteral("árvíztűrő\ttükörfúrógép\n");
    ins.ParamByName(QStringLiteral("i"))->SetAsInteger(-2147483647);
    ins.ParamByName(QStringLiteral("s"))->SetAsSmallInt(-32768);
    // This is 2^53 + 1, the first whole number a double cannot hold. If the value passed through a
    // double anywhere it would arrive as ...992.
    ins.ParamByName(QStringLiteral("b"))->SetAsLargeInt(9007199254740993LL);
    ins.ParamByName(QStringLiteral("n"))->SetAsBCD(Currency(12345.6789));
    ins.ParamByName(QStringLiteral("f"))->SetAsFloat(0.1);
    ins.ParamByName(QStringLiteral("l"))->SetAsBoolean(true);
    ins.ParamByName(QStringLiteral("t"))->SetAsMemo(text);
    ins.ParamByName(QStringLiteral("v"))->SetAsString(QStringLiteral("varchar"));
    ins.ParamByName(QStringLiteral("c"))->SetAsString(QStringLiteral("ab"));
    ins.ParamByName(QStringLiteral("y"))->SetAsBytes(bytes);
    ins.ParamByName(QStringLiteral("d"))->SetAsDate(EncodeDate(1999, 12, 31));
    ins.ParamByName(QStringLiteral("tm"))->SetAsTime(EncodeTime(23, 59, 58, 500));
    ins.ParamByName(QStringLiteral("ts"))->SetAsDateTime(EncodeDateTime(2024, 2, 29, 13, 14, 15, 678));
    // The zone travels with the value here: 10:00 UTC is one moment whatever zone the session
    // uses, and the check names it with +00.
    ins.ParamByName(QStringLiteral("tz"))->SetValue(QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    ins.ParamByName(QStringLiteral("u"))->SetAsString(QStringLiteral("{a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11}"));
    ins.ParamByName(QStringLiteral("j"))->SetAsString(QStringLiteral("{\"a\": [1, 2]}"));
    ins.ParamByName(QStringLiteral("jb"))->SetAsString(QStringLiteral("{\"a\": [1, 2]}"));
    ins.ExecSQL();
    const int kod = ins.ParamByName(QStringLiteral("kod"))->AsInteger();
    // What the server holds, column by column.
    const QString checks = QStringLiteral(
        "i = -2147483647, s = -32768, b = 9007199254740993, n = 12345.6789, f = 0.1::float8, l, "
        "t = E'árvíztűrő\\ttükörfúrógép\\n', v = 'varchar', c = 'ab', y = '\\x00ff01275c'::bytea, "
        "d = '1999-12-31', tm = '23:59:58.5', ts = '2024-02-29 13:14:15.678', tz = '2024-05-01 10:00:00+00', "
        "u = 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11', j::text = '{\"a\": [1, 2]}', jb = '{\"a\": [1, 2]}'::jsonb");
    // Each condition gives one t, so a wrong column shows as an f at its own place in the list of
    // 17. The values are written out as SQL literals and not read back, which leaves the client's
    // decoding out of this check.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT %1 FROM tipusok WHERE kod = %2").arg(checks).arg(kod)),
              QStringList{QStringLiteral("t|t|t|t|t|t|t|t|t|t|t|t|t|t|t|t|t")});

    auto q = Query(QStringLiteral("select * from tipusok where kod = :kod"), true);
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    q->Open();
    struct TType {
        const char* Field;
        TFieldType Type;
    };
    // The table serves twice: for the field type of each column now, and at the end for reading
    // each as null. iv was not in the insert; its interval type has no field of its own and is
    // shown as text.
    const TType types[] = {{"i", ftInteger}, {"s", ftSmallint}, {"b", ftLargeint}, {"n", ftBCD}, {"f", ftFloat},
                           {"l", ftBoolean}, {"t", ftWideMemo}, {"v", ftWideString}, {"c", ftFixedWideChar},
                           {"y", ftBlob}, {"d", ftDate}, {"tm", ftTime}, {"ts", ftDateTime}, {"tz", ftDateTime},
                           {"u", ftGuid}, {"j", ftWideMemo}, {"jb", ftWideMemo}, {"iv", ftWideString}};
    for (const TType& t : types) {
        SCOPED_TRACE(t.Field);
        EXPECT_EQ(q->FieldByName(QLatin1String(t.Field))->DataType(), t.Type);
    }
    auto F = [&](const char* n) { return q->FieldByName(QLatin1String(n)); };
    EXPECT_EQ(F("i")->AsInteger(), -2147483647);
    EXPECT_EQ(F("s")->AsInteger(), -32768);
    EXPECT_EQ(F("b")->AsLargeInt(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(F("n")->AsFloat(), 12345.6789);
    EXPECT_DOUBLE_EQ(F("f")->AsFloat(), 0.1);
    EXPECT_TRUE(F("l")->AsBoolean());
    EXPECT_EQ(F("t")->AsString(), text);
    EXPECT_EQ(F("v")->Size(), 20);
    EXPECT_EQ(F("c")->AsString(), QStringLiteral("ab"));
    EXPECT_EQ(F("y")->AsBytes(), bytes);
    EXPECT_DOUBLE_EQ(F("d")->AsDateTime(), EncodeDate(1999, 12, 31));
    // A time is a fraction of a day in a double, so a millisecond has no exact form. Half a
    // millisecond of tolerance still tells neighbouring milliseconds apart.
    EXPECT_NEAR(F("tm")->AsDateTime(), EncodeTime(23, 59, 58, 500), OneMillisecond / 2);
    EXPECT_NEAR(F("ts")->AsDateTime(), EncodeDateTime(2024, 2, 29, 13, 14, 15, 678), OneMillisecond / 2);
    // A timestamptz reads as local time. The expected value is converted with the machine's own
    // zone, so the test holds wherever it runs.
    const QDateTime local = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime();
    EXPECT_NEAR(F("tz")->AsDateTime(), QDateTimeToDateTime(QDateTime(local.date(), local.time())), OneMillisecond / 2);
    // The GUID was sent in lower case and reads back in upper case with braces. A later edit gives
    // one without braces, and the server accepts that form as well.
    EXPECT_EQ(F("u")->AsString(), QStringLiteral("{A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A11}"));
    EXPECT_EQ(F("jb")->AsString(), QStringLiteral("{\"a\": [1, 2]}"));
    EXPECT_TRUE(F("iv")->IsNull());

    // Edited values go back through the columns' own types.
    q->Edit();
    F("b")->SetAsLargeInt(4611686018427387904LL);
    F("n")->SetAsFloat(0.1);
    F("y")->SetAsBytes(QByteArray("\x00\x00", 2));
    F("d")->SetAsDateTime(EncodeDate(2000, 1, 1));
    F("tm")->SetAsDateTime(EncodeTime(0, 0, 1, 0));
    F("ts")->SetAsDateTime(EncodeDateTime(2001, 2, 3, 4, 5, 6, 7));
    const QDateTime july = QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC).toLocalTime();
    F("tz")->SetAsDateTime(QDateTimeToDateTime(QDateTime(july.date(), july.time())));
    F("u")->SetAsString(QStringLiteral("00000000-0000-0000-0000-00000000000A"));
    F("l")->SetAsBoolean(false);
    F("c")->SetAsString(QStringLiteral("xyz"));
    // PostgreSQL counts a day as 24 hours when it compares intervals, so '1 day 02:00:00' equals
    // the '26 hours' of the check below.
    F("iv")->SetAsString(QStringLiteral("1 day 02:00:00"));
    q->Post();
    // The last condition is about a column that was not edited: i has to keep the value of the
    // insert.
    const QString checks2 = QStringLiteral(
        "b = 4611686018427387904, n = 0.1, y = '\\x0000'::bytea, d = '2000-01-01', tm = '00:00:01', "
        "ts = '2001-02-03 04:05:06.007', tz = '2024-07-01 12:00:00+00', u = '00000000-0000-0000-0000-00000000000a', "
        "NOT l, c = 'xyz', iv = '26 hours'::interval, i = -2147483647");
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT %1 FROM tipusok WHERE kod = %2").arg(checks2).arg(kod)),
              QStringList{QStringLiteral("t|t|t|t|t|t|t|t|t|t|t|t")});

    // Nulls of every type.
    for (int i = 0; i < ins.Params().Count(); ++i)
        ins.Params()[i]->Clear();
    // The loop cleared the returned kod along with the values. Running the statement fills it
    // again with the key of the new row, which the next lines use to open that row.
    ins.ExecSQL();
    q->Close();
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(ins.ParamByName(QStringLiteral("kod"))->AsInteger());
    q->Open();
    for (const TType& t : types) {
        SCOPED_TRACE(t.Field);
        EXPECT_TRUE(q->FieldByName(QLatin1String(t.Field))->IsNull());
    }
}

// Whether ExecSQL leaves the query open depends on the statement: rows from RETURNING open it, a
// plain delete leaves it closed. RowsAffected counts in both cases.
TEST_F(PgQuerySuite, ExecSQLCountsRowsAndOpensOnReturning)
{
    TPgSQL upd;
    upd.SetConnection(FConn.get());
    upd.SetSQLText(QStringLiteral("update teszt_partner set aktiv = :a where kod >= :k"));
    upd.ParamByName(QStringLiteral("a"))->SetAsBoolean(false);
    upd.ParamByName(QStringLiteral("k"))->SetAsInteger(2);
    upd.ExecSQL();
    // kod >= 2 matches two of the three seeded rows.
    EXPECT_EQ(upd.RowsAffected(), 2);

    auto q = Query(QStringLiteral("insert into teszt_partner (nev) values (:nev), (:nev2) returning kod, nev"));
    q->ParamByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("R1"));
    q->ParamByName(QStringLiteral("nev2"))->SetAsString(QStringLiteral("R2"));
    q->ExecSQL();
    EXPECT_TRUE(q->Active());
    // The two new rows take keys 4 and 5, after the three of the setup. The count is of rows
    // inserted, and here it equals the rows returned.
    EXPECT_EQ(q->RowsAffected(), 2);
    EXPECT_EQ(Kods(q.get()), (std::vector<int>{4, 5}));

    auto del = Query(QStringLiteral("delete from teszt_partner where nev like 'R%'"));
    del->ExecSQL();
    EXPECT_FALSE(del->Active());
    EXPECT_EQ(del->RowsAffected(), 2);

    // Without parameters several statements go at once.
    TPgSQL script;
    script.SetConnection(FConn.get());
    // PostgreSQL takes several commands in one text only when no parameters are bound to it. A
    // parameter in this script would make it a statement that has to go alone.
    script.SetSQLText(QStringLiteral("insert into jegyzet (szoveg) values ('a');\ninsert into jegyzet (szoveg) values ('b');"));
    script.ExecSQL();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM jegyzet")), QStringLiteral("2"));

    auto notRows = Query(QStringLiteral("update teszt_partner set aktiv = true where false"));
    // Open needs a statement that returns rows. The condition false keeps this update from
    // changing anything, so the test is about the error and the query staying closed.
    EXPECT_THROW(notRows->Open(), EDatabaseError);
    EXPECT_FALSE(notRows->Active());
}

// Refresh reads the rows again and then looks for the key it stood on. Without KeyFields in a
// read-only query there would be nothing stated to look for, so the test sets them.
TEST_F(PgQuerySuite, RefreshReturnsToTheSameKey)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by nev"));
    q->SetKeyFields(QStringLiteral("kod"));
    q->Open();
    ASSERT_TRUE(q->Locate(QStringLiteral("nev"), QStringLiteral("Béta Bt")));
    EXPECT_EQ(q->RecNo(), 2);
    Db().Exec(QStringLiteral("INSERT INTO teszt_partner (nev) VALUES ('Aaa'), ('Ab'); UPDATE teszt_partner SET varos = 'Sopron' WHERE kod = 2"));
    q->Refresh();
    EXPECT_EQ(q->RecordCount(), 5);
    EXPECT_EQ(q->FieldByName(QStringLiteral("kod"))->AsInteger(), 2);
    // Two names now sort ahead: Aaa, Ab, Alfa Kft, Béta Bt, Gamma Zrt. Staying at position 2 would
    // show Ab; going by the key kod = 2 gives position 4, with the town as it is now.
    EXPECT_EQ(q->RecNo(), 4);
    EXPECT_EQ(q->FieldByName(QStringLiteral("varos"))->AsString(), QStringLiteral("Sopron"));
}

// A join can be edited when its columns can be traced to the table being written. Columns of the
// other table and computed ones are shown but read-only, so an update names columns of
// teszt_partner and nothing else.
TEST_F(PgQuerySuite, JoinedColumnsAreShownButOnlyTheTableIsWritten)
{
    Db().Exec(QStringLiteral("TRUNCATE varos; INSERT INTO varos VALUES ('Budapest', 'Pest'), ('Győr', 'Győr-M-S');"));
    auto q = Query(QStringLiteral("select p.kod, p.nev, p.varos, v.megye, p.egyenleg * 2 as dupla from teszt_partner p "
                                  "left join varos v on v.nev = p.varos order by p.kod"),
                   true);
    q->Open();
    EXPECT_TRUE(q->FieldByName(QStringLiteral("megye"))->ReadOnly());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("dupla"))->ReadOnly());
    EXPECT_FALSE(q->FieldByName(QStringLiteral("nev"))->ReadOnly());
    q->Edit();
    // The refusal comes when the value is set. The edit goes on after it, and the change of nev is
    // posted as usual.
    EXPECT_THROW(q->FieldByName(QStringLiteral("megye"))->SetAsString(QStringLiteral("x")), EDatabaseError);
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Alfa 2"));
    q->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT nev FROM teszt_partner WHERE kod = 1")), QStringLiteral("Alfa 2"));

    // The statement itself could be edited; the query's own ReadOnly setting is what forbids it.
    // The next query is the opposite case: it may be edited, but it reads no table that could be
    // written.
    auto ro = Query(QStringLiteral("select * from teszt_partner"));
    ro->Open();
    EXPECT_FALSE(ro->CanModify());
    EXPECT_THROW(ro->Edit(), EDatabaseError);

    auto noTable = Query(QStringLiteral("select 1 as x"), true);
    noTable->Open();
    EXPECT_FALSE(noTable->CanModify());
}

// KeyFields may name a column that is not unique. A post or delete that would touch more than one
// row is refused as a whole, and the table stays as it was.
TEST_F(PgQuerySuite, KeyMatchingSeveralRowsChangesNothing)
{
    Db().Exec(QStringLiteral("INSERT INTO teszt_csoport VALUES (1, 'a'), (1, 'b'), (2, 'c')"));
    auto q = Query(QStringLiteral("select * from teszt_csoport order by nev"), true);
    q->SetKeyFields(QStringLiteral("csoport"));
    q->Open();
    // The order by nev puts (1, 'a') first. Its key csoport = 1 also matches (1, 'b'), so an
    // update by that key would rename both rows.
    q->Edit();
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("z"));
    EXPECT_THROW(q->Post(), EDatabaseError);
    q->Cancel();
    EXPECT_THROW(q->Delete(), EDatabaseError);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT nev FROM teszt_csoport ORDER BY nev")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Inside the caller's transaction the refusal leaves the transaction usable.
    TPgTransaction tr(FConn.get());
    q->Edit();
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("z"));
    // A server error would put the transaction into a state where it refuses everything until a
    // rollback. The later post and the commit work, so this refusal must not leave that state
    // behind.
    EXPECT_THROW(q->Post(), EDatabaseError);
    q->Cancel();
    q->Last();   // csoport 2 is unique
    q->Edit();
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("cc"));
    // csoport 2 matches a single row, so this post goes through in the same transaction that saw
    // the refusal. The list below shows 'cc' stored and the other two rows untouched.
    q->Post();
    tr.Commit();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT nev FROM teszt_csoport ORDER BY nev")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("cc")}));
    // Without a key, opening and editing still work. It is the post that has no way to name its
    // row and throws.
    auto noKey = Query(QStringLiteral("select * from teszt_csoport"), true);
    noKey->Open();
    noKey->Edit();
    noKey->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("q"));
    EXPECT_THROW(noKey->Post(), EDatabaseError);   // no primary key, no KeyFields
}

// Fields created by hand before Open decide which columns are shown and keep their identity.
// Fields made by Open are kept as well, so what a caller sets on them lasts over Close and Open.
TEST_F(PgQuerySuite, PersistentFieldsBindByNameAndDefaultFieldsSurviveReopen)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"));
    auto* kod = new TIntegerField(q.get());
    kod->SetFieldName(QStringLiteral("kod"));
    kod->SetDataSet(q.get());
    auto* nev = new TWideStringField(q.get());
    nev->SetFieldName(QStringLiteral("NEV"));
    nev->SetDataSet(q.get());
    q->Open();
    // The table has more columns than these, but once fields have been made by hand for its
    // columns, Open adds none of its own.
    EXPECT_EQ(q->FieldCount(), 2);
    EXPECT_EQ(nev->AsString(), QStringLiteral("Alfa Kft"));
    // FieldNo is the column's place in the result, where nev is the second. The name was given as
    // NEV, so columns are matched without regard to case.
    EXPECT_EQ(nev->FieldNo(), 2);
    EXPECT_THROW(kod->SetDataSet(nullptr), EDatabaseError);   // not while open
    q->Close();
    auto* missing = new TIntegerField(q.get());
    missing->SetFieldName(QStringLiteral("nincs"));
    missing->SetDataSet(q.get());
    // A field whose column is not in the result stops the Open, and the query ends up closed
    // instead of half bound.
    EXPECT_THROW(q->Open(), EDatabaseError);
    EXPECT_FALSE(q->Active());
    // Deleting the field takes it out of the dataset as well, and the same query opens again. The
    // two other fields are still bound by name.
    delete missing;
    q->Open();
    EXPECT_EQ(kod->AsInteger(), 1);

    auto d = Query(QStringLiteral("select * from teszt_partner order by kod"));
    d->Open();
    auto* egyenleg = dynamic_cast<TBCDField*>(d->FieldByName(QStringLiteral("egyenleg")));
    ASSERT_NE(egyenleg, nullptr);
    egyenleg->SetDisplayFormat(QStringLiteral("0.000"));
    d->Close();
    d->Open();
    // The same object comes back after the reopen, so the pointer and the format set on it stay
    // good. The format 0.000 shows 100.5 as 100,500.
    EXPECT_EQ(d->FieldByName(QStringLiteral("egyenleg")), egyenleg);
    EXPECT_EQ(egyenleg->DisplayText(), QStringLiteral("100,500"));
}

// The columns can be described without running the statement: k has no value here, and the query
// stays closed. The size and precision are those of the column, numeric(12,2).
TEST_F(PgQuerySuite, FieldDefsUpdateDescribesWithoutOpening)
{
    auto q = Query(QStringLiteral("select kod, nev, egyenleg from teszt_partner where kod = :k"));
    q->FieldDefs().Update();
    EXPECT_FALSE(q->Active());
    ASSERT_EQ(q->FieldDefs().Count(), 3);
    EXPECT_EQ(q->FieldDefs()[1].Name, QStringLiteral("nev"));
    EXPECT_EQ(q->FieldDefs()[2].DataType, ftBCD);
    EXPECT_EQ(q->FieldDefs()[2].Precision, 12);
    EXPECT_EQ(q->FieldDefs()[2].Size, 2);
}

TEST_F(PgQuerySuite, DuplicateColumnNamesGetSuffixes)
{
    // The join pairs each row with itself; it is there just to give two columns the same name.
    auto q = Query(QStringLiteral("select a.kod, b.kod, a.nev from teszt_partner a join teszt_partner b on b.kod = a.kod order by 1"));
    q->Open();
    EXPECT_EQ(q->FieldNames(), (QStringList{QStringLiteral("kod"), QStringLiteral("kod_1"), QStringLiteral("nev")}));
    // Names differing in case only are the same name; a suffix may meet a later column's own name.
    auto c = Query(QStringLiteral("select 1 as kod, 2 as \"KOD\", 3 as kod_1, 4 as \"Kód\", 5 as \"KÓD\""));
    c->Open();
    // The second column clashes with kod and becomes KOD_1, keeping its own spelling. That takes
    // the name of the third, kod_1, which gets a suffix in turn: kod_1_1. Accented letters follow
    // the same rule, so KÓD clashes with Kód.
    EXPECT_EQ(c->FieldNames(), (QStringList{QStringLiteral("kod"), QStringLiteral("KOD_1"), QStringLiteral("kod_1_1"),
                                            QStringLiteral("Kód"), QStringLiteral("KÓD_1")}));
    EXPECT_EQ(c->FieldByName(QStringLiteral("kÓd_1"))->AsInteger(), 5);
    // A lookup needs the whole name. kod_ is the start of two names here but finds neither.
    EXPECT_EQ(c->FindField(QStringLiteral("kod_")), nullptr);
}

TEST_F(PgQuerySuite, CopiesIntoTheMemoryDataSet)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"));
    q->Open();
    // The source is put on its second record first, so the test can tell a query returned to its
    // place from one left at the first or last record.
    q->SetRecNo(2);
    TClientDataSet cds;
    cds.CopyDataSet(q.get());
    EXPECT_EQ(q->RecNo(), 2);   // the source is back on its record
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_EQ(cds.RecNo(), 1);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("egyenleg"))->DataType(), ftBCD);
    cds.Last();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Gamma Zrt"));
    cds.SetRecNo(2);
    // Record 2 is Béta Bt, whose balance is NULL. It must arrive as a null and not as 0, the value
    // Gamma Zrt really has.
    EXPECT_TRUE(cds.FieldByName(QStringLiteral("egyenleg"))->IsNull());
}

// The copy reads an unchanged query's rows where they are; whatever the
// query shows (edited, filtered, sorted, fetched in pieces) is what the copy
// holds, and neither side's later changes reach the other.
TEST_F(PgQuerySuite, ACopyHoldsWhatTheQueryShowsAndLivesOnItsOwn)
{
    // Beside text and numeric there are a boolean, a date and a bytes column, since each kind may
    // be copied in its own way. The last three are computed from kod and nev, so their expected
    // values follow from the row.
    const QString sql = QStringLiteral(
        "select kod, nev, egyenleg, kod % 2 = 0 as paros, date '2024-02-29' + kod as nap,"
        " convert_to(nev, 'UTF8') as bajtok from teszt_partner order by kod");
    // prepare brings the query into the state under test, before or after Open as beforeOpen
    // tells, and names is what the copy must then hold. Most states are set on an open query.
    struct Case {
        const char* name;
        std::function<void(TPgQuery&)> prepare;
        QStringList names;   // the copy's nev column, in order
        bool beforeOpen = false;
    };
    // The order matters: the last case changes a name in the table, and any case after it would
    // read 'Béta Kft'. The piecewise one must set its size before Open, and with pieces of 2 the
    // third row is not there yet when the copy starts.
    const Case cases[] = {
        {"as opened", [](TPgQuery&) {}, {"Alfa Kft", "Béta Bt", "Gamma Zrt"}},
        {"filtered",
         [](TPgQuery& q) {
             q.SetFilter(QStringLiteral("nev <> 'Béta Bt'"));
             q.SetFiltered(true);
         },
         {"Alfa Kft", "Gamma Zrt"}},
        {"sorted", [](TPgQuery& q) { q.SetIndexFieldNames(QStringLiteral("kod:D")); },
         {"Gamma Zrt", "Béta Bt", "Alfa Kft"}},
        {"fetched in pieces", [](TPgQuery& q) { q.SetFetchRows(2); }, {"Alfa Kft", "Béta Bt", "Gamma Zrt"}, true},
        // Last: the edit is posted to the table.
        {"a row edited",
         [](TPgQuery& q) {
             q.SetRecNo(2);
             q.Edit();
             q.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Béta Kft"));
             q.Post();
         },
         {"Alfa Kft", "Béta Kft", "Gamma Zrt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = Query(sql, true);
        if (c.beforeOpen)
            c.prepare(*q);
        q->Open();
        if (!c.beforeOpen)
            c.prepare(*q);
        TClientDataSet cds;
        cds.CopyDataSet(q.get());
        QStringList names;
        for (cds.First(); !cds.Eof(); cds.Next())
            names << cds.FieldByName(QStringLiteral("nev"))->AsString();
        EXPECT_EQ(names, c.names);
        // Every kind reads as the query reads it.
        ASSERT_TRUE(cds.Locate(QStringLiteral("nev"), QStringLiteral("Gamma Zrt")));
        EXPECT_EQ(cds.FieldByName(QStringLiteral("egyenleg"))->AsString(), QStringLiteral("0"));
        EXPECT_FALSE(cds.FieldByName(QStringLiteral("paros"))->AsBoolean());
        // Gamma Zrt has kod 3, so paros is false and the date is three days after 29 February
        // 2024: 3 March.
        EXPECT_EQ(cds.FieldByName(QStringLiteral("nap"))->AsDateTime(), EncodeDate(2024, 3, 3));
        EXPECT_EQ(cds.FieldByName(QStringLiteral("bajtok"))->AsBytes(), QByteArray("Gamma Zrt"));
        ASSERT_TRUE(cds.Locate(QStringLiteral("nev"), QStringLiteral("Alfa Kft")));
        EXPECT_EQ(cds.FieldByName(QStringLiteral("egyenleg"))->AsString(), QStringLiteral("100,5"));
        // An edit of the copy stays in the copy; the query reopened on other
        // rows leaves the copy as it was.
        cds.Edit();
        cds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Alfa Zrt"));
        cds.Post();
        // The query must not find the copy's new name and must still find the old one. This would
        // fail if the two shared a row that an edit writes into.
        EXPECT_FALSE(q->Locate(QStringLiteral("nev"), QStringLiteral("Alfa Zrt")));
        EXPECT_TRUE(q->Locate(QStringLiteral("nev"), QStringLiteral("Alfa Kft")));
        q->Close();
        // The new statement gives the same column names with other values. If the copy still
        // looked into the query's rows, it would now find 'Más'.
        q->SetSQLText(QStringLiteral("select 7 as kod, 'Más' as nev, 1.0 as egyenleg, true as paros,"
                                     " date '2024-01-01' as nap, '\\x00'::bytea as bajtok"));
        q->Open();
        EXPECT_EQ(cds.RecordCount(), c.names.size());
        EXPECT_TRUE(cds.Locate(QStringLiteral("nev"), QStringLiteral("Alfa Zrt")));
        EXPECT_FALSE(cds.Locate(QStringLiteral("nev"), QStringLiteral("Más")));
        // Even the end of the query must not take the copy's data along. The bytes are read
        // afterwards, because a field that merely points into the result would fail there.
        q.reset();
        ASSERT_TRUE(cds.Locate(QStringLiteral("nev"), QStringLiteral("Gamma Zrt")));
        EXPECT_EQ(cds.FieldByName(QStringLiteral("bajtok"))->AsBytes(), QByteArray("Gamma Zrt"));
    }
}

// A query with no connection of its own asks the provider at Open. With no provider set, Open
// throws.
TEST_F(PgQuerySuite, QueriesWithoutConnectionUseTheDefault)
{
    auto q = std::make_unique<TPgQuery>();
    q->SetSQLText(QStringLiteral("select current_database() as db"));
    EXPECT_THROW(q->Open(), EDatabaseError);
    TPgConnection* conn = FConn.get();
    // The provider is global and hands out a pointer to this test's connection. It has to be
    // cleared before the test ends, or later code would be given a connection that no longer
    // exists.
    SetDefaultPgConnectionProvider([conn] { return conn; });
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("db"))->AsString(), Db().Name());
    SetDefaultPgConnectionProvider(nullptr);
    // Disconnecting closes the queries of the connection.
    FConn->Disconnect();
    // The provider is already cleared here, and still the disconnect reaches the query: it was
    // tied to the connection when it opened.
    EXPECT_FALSE(q->Active());
}

// The hook runs before the parameters are sent, so it can still set them. The values 10 and 20
// show that it ran once for Open and once for Refresh, each time in time for the statement.
TEST_F(PgQuerySuite, ExecuteHooksRunBeforeEveryStatement)
{
    auto q = Query(QStringLiteral("select :n::int as n"));
    int calls = 0;
    q->BeforeExecute = [&](TPgQuery* s) {
        ++calls;
        s->ParamByName(QStringLiteral("n"))->SetAsInteger(calls * 10);
    };
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("n"))->AsInteger(), 10);
    q->Refresh();
    EXPECT_EQ(q->FieldByName(QStringLiteral("n"))->AsInteger(), 20);
}

// The rows handed over whole read as the opened query's fields read them:
// integers, doubles to the last bit (NaN, infinities, the shortest digits),
// booleans and nulls, with the parameters bound as Open binds them.
TEST_F(PgQuerySuite, BinaryArraysArriveAsTheTextFormsWould)
{
    // Each element as the server prints it, bit-exact doubles by float8send.
    const std::vector<int> ints{0, 1, -1, 2147483647, -2147483647 - 1, 123456};
    // nulls runs beside these values: positions 1 and 5 are sent as NULL, and their numbers must
    // not show. The others include the smallest subnormal, an infinity and a NaN, which a path
    // through rounded text could change.
    const std::vector<double> floats{0.0, -0.0, 100.3333, 0.1 + 0.2, 5e-324, 1.7976931348623157e308,
                                     -std::numeric_limits<double>::infinity(), std::nan("")};
    const std::vector<bool> nulls{false, true, false, false, false, true, false, false};
    const std::vector<bool> bools{true, false, false, true};
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select array_to_string($1, ',')"), {PgIntArray(ints)}).toString(),
              QStringLiteral("0,1,-1,2147483647,-2147483648,123456"));
    // float8send gives the eight bytes of a double, highest first, so their hex text equals the
    // bit pattern printed with 16 digits. Comparing it shows changes that a decimal print might
    // round away. The ordinality keeps the elements in the order they were sent.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select string_agg(coalesce(encode(float8send(x), 'hex'), 'N'), ','"
                                               " order by o) from unnest($1::float8[]) with ordinality as u(x, o)"),
                                {PgFloatArray(floats, &nulls)})
                  .toString()
                  .split(QLatin1Char(',')),
              ([&] {
                  QStringList hex;
                  for (size_t i = 0; i < floats.size(); ++i)
                      hex << (nulls[i] ? QStringLiteral("N")
                                       : QString::number(std::bit_cast<quint64>(floats[i]), 16).rightJustified(16, u'0'));
                  return hex;
              })());
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select array_to_string($1, ',')"), {PgBoolArray(bools)}).toString(),
              QStringLiteral("t,f,f,t"));
    // An empty array must arrive as an array without elements. cardinality gives 0 for it, where
    // array_length would give null.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select cardinality($1::integer[])"), {PgIntArray({})}).toInt(), 0);
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select array_length($1, 1)"), {PgFloatArray(floats)}).toInt(), 8);
    // An update from the arrays, as the batch writers use them.
    FConn->ExecSQL(QStringLiteral("update teszt_partner set egyenleg = u.e from (select unnest($1::text[]) as n,"
                                  " unnest($2::float8[]) as e) as u where teszt_partner.nev = u.n"),
                   {QStringLiteral("{\"Alfa Kft\",\"Gamma Zrt\"}"), PgFloatArray({-1.5, 2.25})});
    // The two unnest calls in one select step together, so the first name meets the first number:
    // Alfa Kft gets -1.5 and Gamma Zrt 2.25. Béta Bt is in neither array and is left out of the
    // check.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select string_agg(egyenleg::text, ',' order by nev) from teszt_partner"
                                               " where nev <> 'Béta Bt'"))
                  .toString(),
              QStringLiteral("-1.50,2.25"));
}

// PgReadRows hands the whole result over without opening the dataset. The same statement is opened
// as a query beside it, and the two must agree cell by cell before single values are checked.
TEST_F(PgQuerySuite, ReadRowsGiveTheValuesTheFieldsRead)
{
    // Ordered by i with the null first, the rows are null, -2147483648, 1, 8, 9 and 10. The row
    // with 7 is removed by the array in :kihagy, which leaves 6 of the 7. The null row needs its
    // own condition, since a comparison with null is never true.
    const QString sql = QStringLiteral(
        "select v.i, v.f, v.b, v.f < :d::float8 as kicsi from (values"
        " (1, 100.3333::float8, true), (null, 0.1::float8 + 0.2::float8, false),"
        " (-2147483648, 'NaN'::float8, null), (7, '-Infinity'::float8, true), (8, 5e-324::float8, false),"
        " (9, null, true), (10, 1.7976931348623157e308::float8, false)) as v(i, f, b)"
        " where v.i is null or v.i <> all(cast(:kihagy as integer[])) order by v.i nulls first");
    auto q = Query(sql);
    auto r = Query(sql);
    for (auto* x : {q.get(), r.get()}) {
        x->ParamByName(QStringLiteral("d"))->SetAsFloat(1);
        x->ParamByName(QStringLiteral("kihagy"))->SetAsString(QStringLiteral("{7}"));
    }
    int hooks = 0;
    r->BeforeExecute = [&](TPgQuery*) { ++hooks; };
    q->Open();
    const TPgRows rows = PgReadRows(*r);
    // The query object only lends its text, parameters and hook: it stays closed, while
    // BeforeExecute has run once as it would for Open.
    EXPECT_FALSE(r->Active());
    EXPECT_EQ(hooks, 1);
    ASSERT_EQ(rows.RowCount(), 6);
    ASSERT_EQ(rows.RowCount(), q->RecordCount());
    EXPECT_EQ(rows.ColumnCount(), 4);
    EXPECT_EQ(rows.Column(QStringLiteral("KICSI")), 3);
    EXPECT_THROW(rows.Column(QStringLiteral("nincs")), EDatabaseError);
    // NaN does not equal itself, and 0.0 equals -0.0. Comparing the bit patterns accepts the first
    // and would catch a lost sign.
    auto bits = [](double d) { return std::bit_cast<quint64>(d); };
    int row = 0;
    for (q->First(); !q->Eof(); q->Next(), ++row) {
        SCOPED_TRACE(row);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(rows.IsNull(row, c), q->Fields()[c]->IsNull());
        EXPECT_EQ(rows.AsInteger(row, 0), q->Fields()[0]->AsInteger());
        EXPECT_EQ(bits(rows.AsFloat(row, 1)), bits(q->Fields()[1]->AsFloat()));
        EXPECT_EQ(rows.AsBoolean(row, 2), q->Fields()[2]->AsBoolean());
        EXPECT_EQ(rows.AsBoolean(row, 3), q->Fields()[3]->AsBoolean());
    }
    // The row of -Infinity is left out by the array parameter.
    EXPECT_EQ(rows.AsFloat(0, 1), 0.1 + 0.2);
    EXPECT_TRUE(rows.AsBoolean(0, 3));
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // written as one negated literal.
    EXPECT_EQ(rows.AsInteger(1, 0), -2147483647 - 1);
    EXPECT_TRUE(std::isnan(rows.AsFloat(1, 1)));
    // The boolean is NULL in this row and reads as false, just as the NULL number in row 4 reads
    // as 0. IsNull is what tells such a cell from a real false or zero.
    EXPECT_FALSE(rows.AsBoolean(1, 2));
    EXPECT_EQ(rows.AsFloat(2, 1), 100.3333);
    EXPECT_FALSE(rows.AsBoolean(2, 3));
    EXPECT_EQ(rows.AsFloat(3, 1), 5e-324);
    EXPECT_TRUE(rows.IsNull(4, 1));
    EXPECT_EQ(rows.AsFloat(4, 1), 0);
    EXPECT_EQ(rows.AsFloat(5, 1), 1.7976931348623157e308);
    // A statement that returns no rows is an error here, as it is for Open. The query made in the
    // argument lives until the end of this full expression, long enough for the call.
    EXPECT_THROW(PgReadRows(*Query(QStringLiteral("create temp table nem_sor (x int)"))), EDatabaseError);
}

TEST_F(PgQuerySuite, ReadRowsGiveTheDatesAndTimesTheFieldsRead)
{
    // The rows hold an ordinary day, the day that counts as zero, a day before it, values no
    // calendar day can express, and nulls. The session's zone enters into the timestamptz column,
    // so that one is compared with the field and has no literal below.
    const QString sql = QStringLiteral(
        "select v.d, v.t, v.tz, v.o from (values"
        " (date '2026-03-02', timestamp '2026-03-02 06:40:00', timestamptz '2026-03-02 06:40:00+01', time '06:40'),"
        " (date '1899-12-30', timestamp '2026-12-30 15:31:15.123', timestamptz '2026-07-01 23:59:59.999+02',"
        "  time '23:59:59.999'),"
        " (date '1850-01-01', timestamp '1850-01-01 12:00:00', null, time '00:00'),"
        " (date '0044-03-15 BC', timestamp 'infinity', timestamptz '-infinity', null),"
        " (null, null, null, null)) as v(d, t, tz, o)");
    auto q = Query(sql);
    auto r = Query(sql);
    q->Open();
    const TPgRows rows = PgReadRows(*r);
    ASSERT_EQ(rows.RowCount(), 5);
    ASSERT_EQ(rows.RowCount(), q->RecordCount());
    auto bits = [](double d) { return std::bit_cast<quint64>(d); };
    int row = 0;
    for (q->First(); !q->Eof(); q->Next(), ++row)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(row).arg(c).toStdString());
            EXPECT_EQ(bits(rows.AsDateTime(row, c)), bits(q->Fields()[c]->AsDateTime()));
        }
    // Dates count days from 30 December 1899. 2 March 2026 is day 46083, the starting day is 0,
    // and 1850 is negative. A null reads as 0 too, so a caller who has to tell it from the
    // starting day must ask IsNull.
    EXPECT_EQ(rows.AsDateTime(0, 0), 46083.0);
    EXPECT_EQ(rows.AsDateTime(1, 0), 0.0);
    EXPECT_LT(rows.AsDateTime(2, 1), 0.0);
    EXPECT_EQ(rows.AsDateTime(4, 1), 0.0);
}

TEST_F(PgQuerySuite, CellsReadAsTextAndFloatAsTheirValuesRead)
{
    // Doubles of every shape: random bit patterns, decimals of every scale,
    // rounded integers and cents, the edges of the fixed form, the specials.
    std::mt19937_64 rnd(71);
    std::vector<double> v = {0.0, -0.0, 1e15, 1e15 - 1, 1e15 - 0.5, 999999999999999.9, 123456789012345.6, 1e-4,
                             0.00012, 0.000099, 1e-5, 5e-324, 2.2250738585072014e-308, 0.1 + 0.2, -12.5,
                             1.7976931348623157e308, 100.3333, 1234.5};
    // The generator has a fixed seed, so a failure comes back on the next run. k runs from
    // -1000000 to 1000000 and gives cents up to 10000.00, values scaled by 10^-20 to 10^20, and
    // whole numbers up to 1e15. Random bit patterns add the extremes; their NaNs and infinities
    // are skipped, as those are listed by hand.
    for (int i = 0; i < 3000; ++i) {
        const double b = std::bit_cast<double>(rnd());
        if (std::isfinite(b))
            v.push_back(b);
        const double k = double(qint64(rnd() % 2000001) - 1000000);
        v.push_back(k / 100);
        v.push_back(k * std::pow(10.0, int(rnd() % 41) - 20));
        v.push_back(std::round(k * 1e9));
    }
    // The doubles go as one array literal, with four special entries ahead of them. That is why
    // the record count below is the size of v plus 4.
    QString a = QStringLiteral("{NULL,NaN,Infinity,-Infinity");
    for (double d : v) {
        char buf[40];
        // to_chars writes the shortest text that reads back as the same double, so the literal
        // loses nothing. The returned pointer marks the end; no zero byte is written.
        a += QLatin1Char(',') + QLatin1String(buf, std::to_chars(buf, buf + sizeof buf, d).ptr - buf);
    }
    a += QLatin1Char('}');
    auto q = Query(QStringLiteral("select u.f from unnest(cast(:a as float8[])) with ordinality u(f, n) order by u.n"));
    q->ParamByName(QStringLiteral("a"))->SetAsString(a);
    auto bits = [](double d) { return std::bit_cast<quint64>(d); };
    const QChar sep = FormatSettings().DecimalSeparator;
    // The setting decides how many digits the server prints. With 0 the text is rounded and may
    // stand for another double than the one sent, so the check compares two readings of the same
    // cell and not the cell with v.
    for (const char* digits : {"0", "1", "3"})
        for (QChar decimal : {QChar(u','), QChar(u'.')}) {
            SCOPED_TRACE(std::string(digits) + char(decimal.unicode()));
            FConn->ExecSQL(QStringLiteral("set extra_float_digits = ") + QLatin1String(digits));
            FormatSettings().DecimalSeparator = decimal;
            // The rows in hand were printed under the old setting. Only a new Open brings texts
            // written with the new number of digits.
            q->Close();
            q->Open();
            ASSERT_EQ(q->RecordCount(), int(v.size()) + 4);
            TField* f = q->Fields()[0];
            int wrong = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                const QVariant x = f->AsVariant();
                const QString text = x.isNull() ? QString() : FloatToStr(x.toDouble());
                // AsString and AsFloat may read the cell's text directly, while AsVariant goes
                // through the value. All must agree: the text with FloatToStr of the value, the
                // number bit for bit, and a null as an empty text and 0.
                if (f->AsString() != text || bits(f->AsFloat()) != bits(x.toDouble()))
                    ADD_FAILURE() << ++wrong << ": " << f->AsString().toStdString() << " / " << text.toStdString();
                // After six wrong cells this scan stops, so that one broken rule does not print
                // thousands of failures. The next combination of settings still runs.
                if (wrong > 5)
                    break;
            }
        }
    // The separator is global to the program and the digits setting belongs to the session. Both
    // are put back before the rest of the test, which expects the usual texts.
    FormatSettings().DecimalSeparator = sep;
    FConn->ExecSQL(QStringLiteral("reset extra_float_digits"));

    // Integers, texts and timestamps read as the edit buffer's copy of the
    // same values does; an edited record reads its new values.
    Db().Exec(QStringLiteral(
        "insert into tipusok (kod, i, s, b, f, t, v, c, ts) values"
        " (1, -2147483648, -32768, -9223372036854775808, 0.5, 'árvíz', 'tükör', 'ab', '2024-02-29 13:14:15'),"
        " (2, 2147483647, 32767, 9223372036854775807, -0, '', ' x ', ' ', '2025-01-01 00:00:00'),"
        " (3, 0, 0, 0, 1e-5, null, null, null, '2024-02-29 13:14:15.6785'),"
        " (4, null, null, null, null, 'a''b', 'c', 'abcde', '0001-01-01 00:00:01'),"
        " (5, 1, 1, 1, 1, 'x', 'y', 'z', '2024-12-31 23:59:59.9999'), (6, 1, 1, 1, 1, 'x', 'y', 'z', null)"));
    auto t = Query(QStringLiteral("select kod, i, s, b, f, t, v, c, ts from tipusok order by kod"), true);
    t->Open();
    // The record is read once while browsing and once in edit mode, where the fields read from the
    // edit buffer; Cancel then drops the edit. Each field adds two entries, its text and its
    // number, the latter empty past column 4. Entry 16 is therefore the text of column 8, ts. The
    // null flags follow after all of them.
    const auto same = [&] {
        QStringList read, edited;
        for (int c = 0; c < t->FieldCount(); ++c)
            read << t->Fields()[c]->AsString() << (c <= 4 ? QString::number(t->Fields()[c]->AsFloat(), 'g', 17) : QString());
        for (int c = 0; c < t->FieldCount(); ++c)
            read << QString::number(t->Fields()[c]->IsNull());
        t->Edit();
        for (int c = 0; c < t->FieldCount(); ++c)
            edited << t->Fields()[c]->AsString() << (c <= 4 ? QString::number(t->Fields()[c]->AsFloat(), 'g', 17) : QString());
        for (int c = 0; c < t->FieldCount(); ++c)
            edited << QString::number(t->Fields()[c]->IsNull());
        t->Cancel();
        EXPECT_EQ(read, edited);
        return read;
    };
    QStringList ts;
    for (t->First(); !t->Eof(); t->Next())
        ts << same()[16];
    // A time of midnight is not shown, and fractions of a second are left off. 23:59:59.9999
    // rounds up to the next midnight, so the last day of 2024 reads as 2025.01.01. and the null
    // gives an empty text.
    EXPECT_EQ(ts, QStringList({"2024.02.29. 13:14:15", "2025.01.01.", "2024.02.29. 13:14:15", "0001.01.01. 00:00:01",
                               "2025.01.01.", ""}));
    const QString time = FormatSettings().LongTimeFormat;
    // The format is changed with the query open. The next text has to follow it, so a text built
    // earlier must not be served again.
    FormatSettings().LongTimeFormat = QStringLiteral("hh:nn");
    t->First();
    EXPECT_EQ(same()[16], QStringLiteral("2024.02.29. 13:14"));
    FormatSettings().LongTimeFormat = time;
    EXPECT_EQ(t->FieldByName(QStringLiteral("c"))->AsString(), QStringLiteral("ab"));
    t->Edit();
    t->FieldByName(QStringLiteral("f"))->SetAsFloat(2.25);
    t->FieldByName(QStringLiteral("i"))->SetAsInteger(7);
    t->FieldByName(QStringLiteral("t"))->SetAsString(QStringLiteral("új"));
    // The first turn reads the new values while the edit is open, the second after the post. Both
    // must show them and not the texts of the result the row came from.
    for (int k = 0; k < 2; ++k) {
        if (k == 1)
            t->Post();
        EXPECT_EQ(t->FieldByName(QStringLiteral("f"))->AsString(), QStringLiteral("2") + sep + QStringLiteral("25"));
        EXPECT_EQ(t->FieldByName(QStringLiteral("f"))->AsFloat(), 2.25);
        EXPECT_EQ(t->FieldByName(QStringLiteral("i"))->AsString(), QStringLiteral("7"));
        EXPECT_EQ(t->FieldByName(QStringLiteral("i"))->AsInteger(), 7);
        EXPECT_EQ(t->FieldByName(QStringLiteral("t"))->AsString(), QStringLiteral("új"));
    }
    // Leaving the record and coming back makes it read as a stored record again. The comparison of
    // browse and edit must hold for a row that was posted, too.
    t->Next();
    t->Prior();
    same();
}

// The names hold a space, accents, quotation marks and a reserved word, so an insert or update
// works only if every name is quoted and inner quotes are doubled.
TEST_F(PgQuerySuite, PostsQuoteTableAndColumnNames)
{
    Db().Exec(QStringLiteral("TRUNCATE raktar.\"Nagy Tábla\";"
                             "INSERT INTO raktar.\"Nagy Tábla\" VALUES (1, 'egy', 10);"));
    struct TCase {
        const char* Name;
        QString Sql;
        QString UpdatingTable;
    };
    // The table is found from the statement in the first case and named by the caller in the
    // second. Both must lead to the same table.
    const TCase cases[] = {
        {"table from the text", QStringLiteral("select * from raktar.\"Nagy Tábla\" order by 1"), QString()},
        {"table given", QStringLiteral("select t.* from raktar.\"Nagy Tábla\" t order by 1"),
         QStringLiteral("raktar.\"Nagy Tábla\"")},
    };
    // Each turn adds a row with key next, 2 and then 3, and raises the number of the first row by
    // one. After two turns it went from 10 to 12.
    int next = 2;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto q = Query(c.Sql, true);
        q->SetUpdatingTable(c.UpdatingTable);
        q->Open();
        ASSERT_TRUE(q->CanModify());
        q->Append();
        q->FieldByName(QStringLiteral("Kód"))->SetAsInteger(next);
        q->FieldByName(QStringLiteral("Név \"x\""))->SetAsString(QStringLiteral("új"));
        q->FieldByName(QStringLiteral("select"))->SetAsInteger(next * 10);
        q->Post();
        q->First();
        q->Edit();
        q->FieldByName(QStringLiteral("select"))->SetAsInteger(q->FieldByName(QStringLiteral("select"))->AsInteger() + 1);
        q->Post();
        ++next;
    }
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT * FROM raktar.\"Nagy Tábla\" ORDER BY 1")),
              (QStringList{QStringLiteral("1|egy|12"), QStringLiteral("2|új|20"), QStringLiteral("3|új|30")}));
    auto q = Query(QStringLiteral("select * from raktar.\"Nagy Tábla\""), true);
    // A table that does not exist is no error at Open. The rows can be read, and the query just
    // cannot be modified.
    q->SetUpdatingTable(QStringLiteral("raktar.nincs"));
    q->Open();
    EXPECT_FALSE(q->CanModify());
}

TEST_F(PgQuerySuite, RefreshRefusesAChangedColumnLayout)
{
    Db().Exec(QStringLiteral("INSERT INTO valtozo VALUES (1, 'a')"));
    auto q = Query(QStringLiteral("select * from valtozo"));
    q->Open();
    // The column comes back under the same name with another type. FConn has no transaction open
    // here; if it had, its read lock on the table would make this statement wait.
    Db().Exec(QStringLiteral("ALTER TABLE valtozo DROP COLUMN nev; ALTER TABLE valtozo ADD COLUMN nev integer"));
    // The open fields were made for a text column, and the new rows have an integer in its place.
    // Refresh refuses before it gives up the old rows, so the query stays open and readable.
    EXPECT_THROW(q->Refresh(), EDatabaseError);
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("a"));   // the old rows stay
    q->Close();
    q->Open();
    EXPECT_TRUE(q->FieldByName(QStringLiteral("nev"))->IsNull());
    // Closing and opening builds the fields anew from the present columns. The re-added column has
    // no values, hence the null.
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev"))->DataType(), ftInteger);
}

// The catalog of a permanent table is read once per connection; a table
// changed since, a temporary table and a cleared cache are read again.
TEST_F(PgQuerySuite, TheCatalogOfATableIsReadOncePerConnection)
{
    // The statements are counted by what they mention: reading a table's columns or resolving its
    // name. The hook sees the statements of FConn, so the ALTERs sent through Db() do not count.
    int katalogus = 0;
    SetStatementHook(FConn.get(), [&](const QString& sql) {
        if (sql.contains(QStringLiteral("pg_attribute")) || sql.contains(QStringLiteral("to_regclass")))
            ++katalogus;
    });
    // One full round of open, append and post with a new query object. It returns how many catalog
    // statements that took, so what is remembered between two calls must sit with the connection
    // and not with the query.
    auto beszur = [&](const QString& tabla, int kod) {
        katalogus = 0;
        auto q = Query(QStringLiteral("select * from ") + tabla, true);
        q->Open();
        q->Append();
        q->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        q->Post();
        return katalogus;
    };
    Db().Exec(QStringLiteral("DELETE FROM valtozo"));
    EXPECT_GT(beszur(QStringLiteral("valtozo"), 1), 0);
    EXPECT_EQ(beszur(QStringLiteral("valtozo"), 2), 0);
    // A column added by another connection is writable at once.
    Db().Exec(QStringLiteral("ALTER TABLE valtozo ADD COLUMN uj integer"));
    {
        // The connection has already read this table's catalog, without the new column. The query
        // must notice that the table changed, or uj would be missing or not written.
        auto q = Query(QStringLiteral("select * from valtozo"), true);
        q->Open();
        q->Append();
        q->FieldByName(QStringLiteral("kod"))->SetAsInteger(3);
        q->FieldByName(QStringLiteral("uj"))->SetAsInteger(7);
        q->Post();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT uj FROM valtozo WHERE kod = 3")), QStringLiteral("7"));
    Db().Exec(QStringLiteral("ALTER TABLE valtozo DROP COLUMN uj"));
    FConn->ClearCatalogCache();
    EXPECT_GT(beszur(QStringLiteral("valtozo"), 4), 0);
    FConn->ExecSQL(QStringLiteral("CREATE TEMPORARY TABLE ideiglenes (kod integer PRIMARY KEY)"));
    EXPECT_GT(beszur(QStringLiteral("ideiglenes"), 1), 0);
    // A temporary table is read again on the second use too, where the permanent one gave 0.
    EXPECT_GT(beszur(QStringLiteral("ideiglenes"), 2), 0);
    // The hook refers to a counter on this function's stack, so it is taken off before the
    // function ends.
    SetStatementHook(FConn.get(), nullptr);
    // The rows with keys 1, 2 and 4 came from the helper and the one with 3 from the block
    // between.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM valtozo")), QStringLiteral("4"));
    Db().Exec(QStringLiteral("DELETE FROM valtozo"));
}

// ---------------------------------------------------------------- fetching in pieces, cancel

namespace {

// Notes what a linked control is told. Rows arriving later are logged as row+count, a full reload
// as a word of its own, so the log shows whether fetching disturbs what is on screen.
class TInsertLog : public TDataLink {
public:
    QStringList Log;
protected:
    void RecordsInserted(int row, int count) override { Log << QStringLiteral("%1+%2").arg(row).arg(count); }
    void DataSetChanged() override { Log << QStringLiteral("reset"); }
    void DataSetScrolled(int) override {}
};

// pg_cursors lists the cursors of the session that asks. The question must go through the
// connection that runs the query; through Db() it would give 0.
int OpenCursors(TPgConnection* c)
{
    return c->QueryValue(QStringLiteral("SELECT count(*)::int FROM pg_cursors WHERE name LIKE 'tvx_fetch%'")).toInt();
}

}  // namespace

// With FetchRows set, Open brings the first piece and leaves a cursor on the server. Moving past
// the last fetched record fetches the next piece, and the cursor is closed once the end is known.
TEST_F(PgQuerySuite, FetchRowsReadsPiecesAsNavigationReachesTheEnd)
{
    auto q = Query(QStringLiteral("SELECT g AS kod, 'sor ' || g AS nev FROM generate_series(1, :db) g ORDER BY g"));
    q->ParamByName(QStringLiteral("db"))->SetAsInteger(10);
    q->SetFetchRows(4);
    TDataSource src;
    src.SetDataSet(q.get());
    TInsertLog log;
    log.SetDataSource(&src);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_TRUE(q->CanFetchMore());
    EXPECT_EQ(OpenCursors(FConn.get()), 1);
    // Walking on fetches the rest piece by piece; the last piece is short.
    EXPECT_EQ(Kods(q.get()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Ten rows in pieces of four: the first four come with Open, then four after 4 and two after
    // 8. The pieces are told as insertions, and no reset appears in the log.
    EXPECT_EQ(log.Log.join(QLatin1Char(' ')).toStdString(), "4+4 8+2");
    EXPECT_FALSE(q->CanFetchMore());
    EXPECT_EQ(OpenCursors(FConn.get()), 0);
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("sor 10"));

    // Last, Locate and a far RecNo fetch what they need.
    struct TCase {
        const char* What;
        std::function<void()> Run;
        int RecNo;
        int Count;
    };
    // Each case starts with 4 rows and fetches whole pieces until it has what it needs. Record 6
    // lies in the second piece, so 8 are there; finding 9 takes the third and makes 10. Refresh
    // from record 7 reads two pieces again and stops there.
    const TCase cases[] = {
        {"last", [&] { q->Last(); }, 10, 10},
        {"locate", [&] { EXPECT_TRUE(q->Locate(QStringLiteral("kod"), 9)); }, 9, 10},
        {"recno", [&] { q->SetRecNo(6); }, 6, 8},
        {"refresh comes back to the record", [&] { q->Refresh(); }, 7, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Reopening brings the query back to its first piece. Otherwise a case would find the rows
        // that the one before it fetched.
        q->Close();
        q->Open();
        if (std::string(c.What) == "refresh comes back to the record")
            q->SetRecNo(7);
        c.Run();
        EXPECT_EQ(q->RecNo(), c.RecNo);
        EXPECT_EQ(q->RecordCount(), c.Count);
    }
    q->Close();
    // The last case stopped at 8 of 10 rows with the cursor still open. Close has to end it, or it
    // would stay on the server for as long as the session does.
    EXPECT_EQ(OpenCursors(FConn.get()), 0);
}

// A scan of many records keeps the computed values of the recent ones only:
// a record read again after thousands of others is computed again, and a
// record read twice in a row is not.
TEST_F(PgQuerySuite, ComputedValuesOfALongScanAreComputedAgainWhenReadAgain)
{
    auto q = Query(QStringLiteral("SELECT g AS kod FROM generate_series(1, 5000) g ORDER BY g"));
    // A calculated field made by hand does not keep Open from making the fields of the columns, as
    // fields for data columns would: kod is found below without being created.
    auto* twice = new TIntegerField(q.get());
    twice->SetFieldName(QStringLiteral("ketszer"));
    twice->SetFieldKind(fkCalculated);
    twice->SetDataSet(q.get());
    int calls = 0;
    q->OnCalcFields = [&](TDataSet* d) {
        ++calls;
        d->FieldByName(QStringLiteral("ketszer"))->SetAsInteger(d->FieldByName(QStringLiteral("kod"))->AsInteger() * 2);
    };
    q->Open();
    TField* kod = q->FieldByName(QStringLiteral("kod"));
    for (; !q->Eof(); q->Next())
        ASSERT_EQ(twice->AsInteger(), 2 * kod->AsInteger());
    // One call for each record means that moving on and reading the field does not compute a
    // record twice.
    EXPECT_EQ(calls, 5000);
    for (const int recNo : {1, 2500, 4999, 1}) {
        SCOPED_TRACE(recNo);
        q->SetRecNo(recNo);
        const int before = calls;
        EXPECT_EQ(twice->AsInteger(), 2 * recNo);
        EXPECT_EQ(twice->AsInteger(), 2 * recNo);
        // Two reads of the same record may cost one computation at most. Whether the first one
        // costs any depends on what the cache still holds, so the test sets just the upper limit.
        EXPECT_LE(calls, before + 1);
    }
    // Records whose places in the cache meet keep their own values.
    q->SetRecNo(3);
    EXPECT_EQ(twice->AsInteger(), 6);
    // Records 3 and 1027 lie 1024 apart and compete for one place in the cache. Each must read its
    // own double, 6 and 2054, so an entry has to be recognised by its record and not by its place
    // alone.
    q->SetRecNo(3 + 1024);
    EXPECT_EQ(twice->AsInteger(), 2 * (3 + 1024));
    q->SetRecNo(3);
    EXPECT_EQ(twice->AsInteger(), 6);
}

TEST_F(PgQuerySuite, UniDirectionalKeepsOnlyTheCurrentPiece)
{
    auto q = Query(QStringLiteral("SELECT g AS kod FROM generate_series(1, 25) g ORDER BY g"), true);
    q->SetFetchRows(10);
    q->SetUniDirectional(true);
    q->Open();
    // The query was made editable, yet it cannot be modified: records are let go as it moves on,
    // so there is nothing lasting to edit.
    EXPECT_FALSE(q->CanModify());
    std::vector<int> all(25);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(Kods(q.get()), all);
    // Kods went back to the first record, whose piece is gone.
    q->First();
    try {
        // Moving to the first record is allowed; reading it is what fails. The 25 rows came in
        // pieces of 10, 10 and 5, and the last one is held.
        q->FieldByName(QStringLiteral("kod"))->AsInteger();
        ADD_FAILURE() << "read a released record";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Operation not allowed on a unidirectional dataset"));
    }
    q->Last();
    EXPECT_EQ(q->FieldByName(QStringLiteral("kod"))->AsInteger(), 25);
}

namespace {

// The entries the query's record list holds.
class THeldRowsQuery : public TPgQuery {
public:
    size_t HeldRows() const { return Store().Order.Held(); }
};

}  // namespace

TEST_F(PgQuerySuite, UniDirectionalLetsPassedRecordsGoAndCountsOn)
{
    // Pieces within one block of the record list and across several.
    for (const int piece : {100, 700}) {
        SCOPED_TRACE(piece);
        // A whole number of pieces, so the last one is full and does not show by its length that
        // the end is reached. The sizes give 2500 and 17500 rows.
        const int rows = 25 * piece;
        THeldRowsQuery q;
        q.SetConnection(FConn.get());
        q.SetReadOnly(true);
        q.SetSQLText(QStringLiteral("SELECT g AS kod FROM generate_series(1, %1) g ORDER BY g").arg(rows));
        q.SetFetchRows(piece);
        q.SetUniDirectional(true);
        auto* twice = new TIntegerField(&q);
        twice->SetFieldName(QStringLiteral("ketszer"));
        twice->SetFieldKind(fkCalculated);
        twice->SetDataSet(&q);
        q.OnCalcFields = [](TDataSet* d) {
            d->FieldByName(QStringLiteral("ketszer"))->SetAsInteger(d->FieldByName(QStringLiteral("kod"))->AsInteger() * 2);
        };
        q.Open();
        TField* kod = q.FieldByName(QStringLiteral("kod"));
        size_t held = 0;
        int seen = 0;
        for (; !q.Eof(); q.Next()) {
            ++seen;
            ASSERT_EQ(q.RecNo(), seen);
            ASSERT_EQ(kod->AsInteger(), seen);
            ASSERT_EQ(twice->AsInteger(), 2 * seen);
            // The peak is taken at every step of the scan, since the size at the end would not
            // show a list that grew on the way.
            held = std::max(held, q.HeldRows());
        }
        EXPECT_EQ(seen, rows);
        // While one piece replaces another, both may be held for a moment, which is why two are
        // allowed. Without letting go, the peak would be all 25.
        EXPECT_LE(held, size_t(2 * piece));
        EXPECT_EQ(q.RecNo(), rows);
        EXPECT_EQ(q.RecordCount(), rows);   // the records fetched
        EXPECT_FALSE(q.CanFetchMore());

        // The current piece stays readable backwards; before it the records are gone.
        q.SetRecNo(rows - piece / 2);
        // With pieces of 100 this is record 2450, inside the last piece of 2401 to 2500. Both the
        // column and the value computed from it can be read there.
        EXPECT_EQ(kod->AsInteger(), rows - piece / 2);
        EXPECT_EQ(twice->AsInteger(), 2 * (rows - piece / 2));
        struct TCase {
            const char* What;
            std::function<void()> Run;
            int RecNo;
        };
        // Each move lands on a record already let go: five pieces back, at the start, and one step
        // before the first held record, 2400 in the example above. The position changes and Eof is
        // off, though the record cannot be read.
        const TCase cases[] = {
            {"recno", [&] { q.SetRecNo(rows - 5 * piece); }, rows - 5 * piece},
            {"first", [&] { q.First(); }, 1},
            {"prior from the first held", [&] { q.SetRecNo(rows - piece + 1); q.Prior(); }, rows - piece},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.What);
            c.Run();
            EXPECT_EQ(q.RecNo(), c.RecNo);
            EXPECT_FALSE(q.Eof());
            try {
                kod->AsInteger();
                ADD_FAILURE() << "read a record let go";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Operation not allowed on a unidirectional dataset"));
            }
        }
        // The record looked for is still held, but a search covers the whole set, and most of it
        // is gone. It is refused instead of answered from a part.
        EXPECT_THROW(q.Locate(QStringLiteral("kod"), rows - 1), EDatabaseError);
        // A filter or an order needs the records let go.
        q.SetFilter(QStringLiteral("kod > 10"));
        EXPECT_THROW(q.SetFiltered(true), EDatabaseError);
        EXPECT_THROW(q.SetIndexFieldNames(QStringLiteral("kod")), EDatabaseError);
        q.Last();
        // After all the refusals the query still reads its last record, and it still counts all
        // the rows it passed.
        EXPECT_EQ(kod->AsInteger(), rows);
        EXPECT_EQ(q.RecordCount(), rows);
    }
}

TEST_F(PgQuerySuite, FetchRowsKeepsEditsAndOutlivesTheTransaction)
{
    for (int i = 0; i < 7; ++i)
        FConn->ExecSQL(QStringLiteral("INSERT INTO jegyzet (szoveg) VALUES ($1)"), {QStringLiteral("j%1").arg(i + 1)});
    auto q = Query(QStringLiteral("SELECT * FROM jegyzet ORDER BY kod"), true);
    q->SetFetchRows(3);
    // A plain cursor ends with the transaction it was opened in. The query is opened inside one,
    // which is then committed, and the remaining pieces must arrive all the same.
    FConn->StartTransaction();
    q->Open();
    FConn->Commit();
    // A record appended before the rest arrives stays where it was put.
    q->Append();
    q->FieldByName(QStringLiteral("szoveg"))->SetAsString(QStringLiteral("új"));
    q->Post();
    q->First();
    q->Edit();
    q->FieldByName(QStringLiteral("szoveg"))->SetAsString(QStringLiteral("első"));
    q->Post();
    q->FetchAll();
    QStringList texts;
    for (q->First(); !q->Eof(); q->Next())
        texts << q->FieldByName(QStringLiteral("szoveg"))->AsString();
    // The query shows the new record after the three that were there when it was appended, and the
    // later pieces follow it. On the server it has the highest key and comes last, as the next
    // check shows.
    EXPECT_EQ(texts.join(QLatin1Char(',')), QStringLiteral("első,j2,j3,új,j4,j5,j6,j7"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT string_agg(szoveg, ',' ORDER BY kod) FROM jegyzet")),
              QStringLiteral("első,j2,j3,j4,j5,j6,j7,új"));
    // Refresh finds the record by its key, fetching only the pieces up to it.
    ASSERT_TRUE(q->Locate(QStringLiteral("szoveg"), QStringLiteral("j5")));
    // The fresh read follows the server's order in pieces of three: the edited first row, j2, j3,
    // then j4, j5, j6. j5 is in the second piece, so 6 records are held and two more wait.
    q->Refresh();
    EXPECT_EQ(q->FieldByName(QStringLiteral("szoveg"))->AsString(), QStringLiteral("j5"));
    EXPECT_EQ(q->RecordCount(), 6);
    EXPECT_TRUE(q->CanFetchMore());
}

// Open blocks this thread until the statement ends, so a second thread watches the server over a
// connection of its own and sends the cancel. The query must end with the server's error, and the
// connection must stay usable.
TEST_F(PgQuerySuite, CancelFromAnotherThreadEndsTheQueryWithTheError)
{
    const int pid = FConn->BackendPid();
    std::atomic<bool> sent{false};
    std::thread stopper([&] {
        // Waits until the statement runs, then cancels it.
        PGconn* watch = PQconnectdb(Db().ConnInfo().toUtf8().constData());
        // The watching query holds the text pg_sleep itself, so it would match its own row. The
        // condition on pid limits the search to the session under test.
        const QByteArray sql = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + QByteArray::number(pid) +
                               " AND state = 'active' AND query LIKE '%pg_sleep%'";
        // The wait is bounded: 3000 turns of 10 milliseconds are about half a minute, less than
        // the 60 seconds the statement would sleep. It ends as soon as a cancel was accepted.
        for (int i = 0; i < 3000 && !sent; ++i) {
            PGresult* r = PQexec(watch, sql.constData());
            const bool running = PQresultStatus(r) == PGRES_TUPLES_OK && atoi(PQgetvalue(r, 0, 0)) > 0;
            PQclear(r);
            if (running)
                sent = FConn->CancelQuery();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        PQfinish(watch);
    });
    auto q = Query(QStringLiteral("SELECT pg_sleep(60), 1 AS x"));
    try {
        q->Open();
        ADD_FAILURE() << "the query was not cancelled";
    } catch (const EPgError& e) {
        // 57014 is PostgreSQL's code for a cancelled query, which tells this end from a lost
        // connection.
        EXPECT_EQ(e.SqlState(), QStringLiteral("57014"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("canceling statement due to user request")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.ConnectionUsable());
    }
    // The thread must be joined before its object goes out of scope, or the program is terminated.
    // Up to here the test uses checks that do not return early, so this line is reached after a
    // failed one too.
    stopper.join();
    EXPECT_TRUE(sent);
    EXPECT_FALSE(q->Active());
    // The connection takes the next statement.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT 42")).toInt(), 42);
    // A connection that was never opened has nothing to cancel and answers false without throwing.
    TPgConnection closed;
    EXPECT_FALSE(closed.CancelQuery());
}

// A cancel fired the moment the statement is sent may reach the server
// before the statement has begun there, which drops it; it must still stop
// the statement. Each turn cancels at once after the start; in every other
// one a large parameter keeps the server reading the statement while the
// request arrives, so the request is dropped for certain.
TEST_F(PgQuerySuite, CancelRightAfterTheStartStopsTheStatement)
{
    EXPECT_FALSE(FConn->CancelQuery()) << "no statement runs";
    // Sixteen million characters take the server a while to receive. During that time the
    // statement is on its way but not yet running.
    const QString large(16 * 1024 * 1024, QLatin1Char('x'));
    for (int turn = 0; turn < 20; ++turn) {
        SCOPED_TRACE(turn);
        // Stops the other thread when the statement ends by itself. Without it, that thread would
        // go on asking for ever and the join would not return.
        std::atomic<bool> ended{false};
        std::thread stopper([&] {
            // CancelQuery answers false until the statement is on its way.
            while (!ended && !FConn->CancelQuery())
                std::this_thread::yield();
        });
        QString state, message;
        try {
            // Even turns send a short statement and odd turns the one with the large parameter, so
            // both the quick and the delayed start are tried ten times each.
            if (turn % 2 == 0)
                Query(QStringLiteral("SELECT pg_sleep(30) AS x"))->Open();
            else
                FConn->ExecSQL(QStringLiteral("SELECT pg_sleep(30), length($1)"), {large});
        } catch (const EPgError& e) {
            state = e.SqlState();
            message = e.Message();
        }
        ended = true;
        stopper.join();
        // If the cancel is lost, the sleep runs to its end, no error is thrown and state stays
        // empty.
        ASSERT_EQ(state, QStringLiteral("57014")) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("user request"))) << message.toStdString();
        // No request sent for the cancelled statement reaches the next one.
        EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT 42")).toInt(), 42);
    }
}

// ---------------------------------------------------------------- post batches

namespace {

// One edit of a row of tipusok: every column a value or NULL, by the row's number.
void EditTypesRow(TPgQuery& q, int n)
{
    auto F = [&](const char* name) { return q.FieldByName(QLatin1String(name)); };
    q.Edit();
    // Rows 2, 5, 8 and 11 of a run of twelve become all nulls; the others get values made from n
    // alone. Two runs with the same numbers thus produce the same rows.
    const bool nulls = n % 3 == 2;
    if (nulls) {
        for (const char* name : {"i", "s", "b", "n", "f", "l", "t", "v", "c", "y", "d", "tm", "ts", "u", "jb"})
            F(name)->Clear();
    } else {
        F("i")->SetAsInteger(n * 1000 - 2147483000);
        F("s")->SetAsInteger(-32768 + n);
        F("b")->SetAsLargeInt(9007199254740993LL + n);
        // Past the column's scale: the server rounds, the record gets its value.
        F("n")->SetAsFloat(1.23456789 * n);
        F("f")->SetAsFloat(0.1 * n);
        F("l")->SetAsBoolean(n % 2 == 0);
        F("t")->SetAsString(QStringLiteral("it's; \"%1\"\n").arg(n));
        F("v")->SetAsString(QStringLiteral("v%1").arg(n));
        F("c")->SetAsString(QStringLiteral("c%1").arg(n));
        F("y")->SetAsBytes(QByteArray("\x00\xff", 2) + QByteArray::number(n));
        // The day is 28 or 27, which every February has, so any year from n is valid.
        F("d")->SetAsDateTime(EncodeDate(2000 + n, 2, 28 - n % 2));
        F("tm")->SetAsDateTime(EncodeTime(n % 24, 59, 58, 500));
        F("ts")->SetAsDateTime(EncodeDateTime(2024, 2, 29, 13, n % 60, 15, 678));
        F("u")->SetAsString(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
        F("jb")->SetAsString(QStringLiteral("{\"a\": [%1]}").arg(n));
    }
    q.Post();
}

}  // namespace

TEST_F(PgQuerySuite, BatchedPostsStoreTheRowsOfPostsSentOneByOne)
{
    // Rows 1-12 are edited in a batch, rows 13-24 the same way one post at a time.
    Db().Exec(QStringLiteral("INSERT INTO tipusok (i, t) SELECT g, 'x' FROM generate_series(1, 24) g"));
    // The posts wait only inside a transaction, so one is opened before the batch. Both halves run
    // in it, and the second shows that a transaction alone does not make posts wait.
    FConn->StartTransaction();
    auto q = Query(QStringLiteral("select * from tipusok order by kod"), true);
    q->Open();
    const quint64 trips = FConn->RoundTrips();
    {
        // The batch lasts as long as this block. While it does, posts are collected on the client;
        // when it ends, what still waits is sent.
        TPgPostBatch batch(FConn.get());
        for (int n = 1; n <= 12; ++n) {
            // Editing a row turns its i into a large negative number or a null. The small numbers
            // that are still to be looked for therefore belong to rows not edited yet.
            q->Locate(QStringLiteral("i"), n, {});
            EditTypesRow(*q, n);
        }
        EXPECT_EQ(FConn->WaitingPosts(), 12);
        EXPECT_EQ(FConn->RoundTrips(), trips) << "nothing is sent while the posts wait";
        // The next statement carries them and sees them, in one round trip.
        EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT count(*) FROM tipusok WHERE t <> 'x' OR t IS NULL")).toInt(),
                  12);
        // Twelve updates and the count travel together, which is the gain of a batch. The count of
        // 12 shows that the server ran the updates before it.
        EXPECT_EQ(FConn->RoundTrips(), trips + 1);
        EXPECT_EQ(FConn->WaitingPosts(), 0);
        // A delete waits as well.
        q->Locate(QStringLiteral("i"), 12, {});
        q->Delete();
        EXPECT_EQ(FConn->WaitingPosts(), 1);
    }
    EXPECT_EQ(FConn->WaitingPosts(), 0) << "the batch's end sends what waits";
    for (int n = 1; n <= 12; ++n) {
        q->Locate(QStringLiteral("i"), 12 + n, {});
        EditTypesRow(*q, n);
    }
    q->Locate(QStringLiteral("i"), 24, {});
    q->Delete();
    FConn->Commit();
    // The server's rounding came back into the batched rows' records.
    ASSERT_TRUE(q->Locate(QStringLiteral("kod"), 7, {}));
    // 7 * 1.23456789 is 8.64197523, which the column's four decimals round to 8.6420. The record
    // must hold this and not the number that was set, although its post was answered later than it
    // was made.
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("n"))->AsFloat(), 8.642);
    const QString cols = QStringLiteral("i, s, b, n, f, l, t, v, c, y, d, tm, ts, u, jb");
    // kod is left out of the columns because it differs between the halves. Everything else was
    // made from the same n, so the two lists must be equal row by row.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT row(%1)::text FROM tipusok WHERE kod <= 12 ORDER BY kod").arg(cols)),
              Db().QueryRows(QStringLiteral("SELECT row(%1)::text FROM tipusok WHERE kod > 12 ORDER BY kod").arg(cols)));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM tipusok")), QStringLiteral("22"));
}

// A statement kept prepared that carries waiting posts is prepared in
// their round trip the first time and goes by its name after; one whose
// preparation fails is not kept, so it fails the same way the next time.
TEST_F(PgQuerySuite, APreparedStatementAfterWaitingPostsIsPreparedInTheirRoundTrip)
{
    Db().Exec(QStringLiteral("INSERT INTO tipusok (i, t) SELECT g, 'x' FROM generate_series(1, 3) g"));
    // pg_prepared_statements shows the asking session's own statements, so the count must be taken
    // through FConn.
    const auto prepared = [&] {
        return FConn->QueryValue(QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt();
    };
    const QString sel = QStringLiteral("SELECT count(*) FROM tipusok WHERE t <> 'x' OR t IS NULL");
    const QString bad = QStringLiteral("SELECT nincs_ilyen FROM tipusok WHERE i = $1");
    auto q = Query(QStringLiteral("select * from tipusok order by kod"), true);
    q->Open();
    // Runs the statement with the unknown column and returns the error code. The error must name
    // this statement, also when it travelled behind waiting posts.
    auto refused = [&] {
        try {
            FConn->QueryRowPrepared(bad, {1});
        } catch (const EPgError& e) {
            EXPECT_EQ(e.Statement(), bad);
            return e.SqlState();
        }
        return QStringLiteral("no error");
    };
    FConn->StartTransaction();
    {
        TPgPostBatch batch(FConn.get());
        for (int n : {1, 3}) {
            q->Locate(QStringLiteral("i"), n, {});
            EditTypesRow(*q, n);
            ASSERT_EQ(FConn->WaitingPosts(), 1);
            const quint64 trips = FConn->RoundTrips();
            // One row has been changed on the first turn and two on the second. The first turn
            // also prepares the statement, and it still costs a single round trip, as the second
            // does, which uses the name.
            EXPECT_EQ(FConn->QueryRowPrepared(sel), (QVariantList{n == 1 ? 1 : 2}));
            EXPECT_EQ(FConn->RoundTrips(), trips + 1);
            EXPECT_EQ(FConn->WaitingPosts(), 0);
            EXPECT_EQ(prepared(), 1);
        }
        q->Locate(QStringLiteral("i"), 2, {});
        EditTypesRow(*q, 4);
        // 42703 is the code for an unknown column. The error breaks off the transaction, hence the
        // rollback after the block.
        EXPECT_EQ(refused(), QStringLiteral("42703"));
    }
    FConn->Rollback();
    // Prepared statements belong to the session and survive a rollback. The good one is still
    // there, and the failed one was not added to it.
    EXPECT_EQ(prepared(), 1);
    EXPECT_EQ(refused(), QStringLiteral("42703"));
    // The rollback undid the edits, so every t is 'x' again and the count is 0. The statement kept
    // from before still runs.
    EXPECT_EQ(FConn->QueryRowPrepared(sel), (QVariantList{0}));
}

// An error in a batch shows up late, at whatever statement carries the posts. The test checks that
// it names the right cause, that neither the good posts around it nor the carrying statement leave
// a trace, and that the connection goes on.
TEST_F(PgQuerySuite, AFailedPostOfABatchLeavesNothingWritten)
{
    // Where the batch fails: a post the server refuses, a post whose row is
    // gone; what carries the posts: the next statement, the commit.
    struct TCase {
        const char* Name;
        bool RowGone;
        bool ByCommit;
    };
    const TCase cases[] = {{"refused, next statement", false, false},
                           {"refused, commit", false, true},
                           {"row gone, next statement", true, false},
                           {"row gone, commit", true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString before = Db().QueryRows(QStringLiteral("SELECT row(kod, nev, varos)::text FROM teszt_partner "
                                                             "ORDER BY kod")).join(QLatin1Char(';'));
        auto q = Query(QStringLiteral("select * from teszt_partner order by kod"), true);
        q->Open();
        FConn->StartTransaction();
        QString message, statement;
        try {
            TPgPostBatch batch(FConn.get());
            for (int row = 1; row <= 3; ++row) {
                q->SetRecNo(row);
                q->Edit();
                // The second of three posts is the bad one, so there is a good one on either side.
                // The 41 letters are more than the column takes, which the server finds out when
                // the post is sent.
                if (row == 2 && !c.RowGone)
                    q->FieldByName(QStringLiteral("varos"))->SetAsString(QString(41, QLatin1Char('x')));
                else
                    q->FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Eger"));
                q->Post();
            }
            // The updates are still on the client, so no row lock stands in the way of this delete
            // from another connection. When they are sent, the one for kod 2 finds no row.
            if (c.RowGone)
                Db().Exec(QStringLiteral("DELETE FROM teszt_partner WHERE kod = 2"));
            if (c.ByCommit)
                FConn->Commit();
            else
                FConn->ExecSQL(QStringLiteral("INSERT INTO jegyzet (szoveg) VALUES ($1)"), {QStringLiteral("utána")});
        } catch (const EDatabaseError& e) {
            message = e.Message();
            // An error of the server carries its statement. A missing row is no error to the
            // server but is found by the client, and it may come without one.
            if (const auto* pe = dynamic_cast<const EPgError*>(&e))
                statement = pe->Statement();
        }
        EXPECT_FALSE(message.isEmpty());
        if (c.RowGone) {
            EXPECT_TRUE(message.contains(QStringLiteral("was not found"))) << message.toStdString();
        } else {
            EXPECT_TRUE(message.contains(QStringLiteral("too long"))) << message.toStdString();
            // The text must be that of the failed UPDATE and not of the INSERT or COMMIT it
            // travelled with, or the user would look in the wrong place.
            EXPECT_TRUE(statement.startsWith(QStringLiteral("UPDATE"))) << statement.toStdString();
        }
        EXPECT_TRUE(FConn->InTransaction()) << "the commit is not sent after a failed post";
        FConn->Rollback();
        EXPECT_EQ(FConn->WaitingPosts(), 0);
        // The row is put back with its own key, so the comparison below and the next case find the
        // table as it was at the start.
        if (c.RowGone)
            Db().Exec(QStringLiteral("INSERT INTO teszt_partner (kod, nev, varos, egyenleg) VALUES (2, 'Béta Bt', 'Győr', NULL)"));
        EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT row(kod, nev, varos)::text FROM teszt_partner ORDER BY kod"))
                      .join(QLatin1Char(';')),
                  before);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM jegyzet")), QStringLiteral("0"));
        EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT 1")).toInt(), 1) << "the connection goes on";
    }
}

TEST_F(PgQuerySuite, ARollbackDropsTheWaitingPostsAndOutsideATransactionPostsGoAtOnce)
{
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"), true);
    q->Open();
    auto post = [&](int row, const QString& varos) {
        q->SetRecNo(row);
        q->Edit();
        q->FieldByName(QStringLiteral("varos"))->SetAsString(varos);
        q->Post();
    };
    // This batch spans the whole test. What differs between the steps is whether a transaction is
    // open and what ends it.
    TPgPostBatch batch(FConn.get());
    post(1, QStringLiteral("Eger"));
    EXPECT_EQ(FConn->WaitingPosts(), 0) << "no transaction: sent at once";
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT varos FROM teszt_partner WHERE kod = 1")), QStringLiteral("Eger"));

    // A savepoint sends what waits before it; rolling back to it drops what came after.
    FConn->StartTransaction();
    post(2, QStringLiteral("Sopron"));
    {
        // The savepoint must come after the post of row 2 on the server, so that post is sent
        // first. Otherwise rolling back to the savepoint would undo it as well.
        TPgSavepoint sp(FConn.get());
        post(3, QStringLiteral("Vác"));
        const quint64 sent = FConn->StatementsSent();
        sp.Rollback();
        // The count is taken after the post of row 3. The two statements added are the rollback to
        // the savepoint and its release; a third would mean that the dropped post was sent.
        EXPECT_EQ(FConn->StatementsSent(), sent + 2) << "the dropped post is never sent (rollback and release)";
    }
    FConn->Commit();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT varos FROM teszt_partner ORDER BY kod")),
              (QStringList{QStringLiteral("Eger"), QStringLiteral("Sopron"), QStringLiteral("Pécs")}));

    FConn->StartTransaction();
    post(1, QStringLiteral("Tata"));
    EXPECT_EQ(FConn->WaitingPosts(), 1);
    FConn->Rollback();
    EXPECT_EQ(FConn->WaitingPosts(), 0);
    // The row keeps 'Eger' from the first post, which was sent outside a transaction. The waiting
    // 'Tata' was dropped with the rollback.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT varos FROM teszt_partner WHERE kod = 1")), QStringLiteral("Eger"));
}

TEST_F(PgQuerySuite, RowsReadAheadOpenAQueryAsItsOwnReadDoes)
{
    // Keys 1-3 with one, three and one rows (NULLs, bytea, numerics), key 4 none.
    Db().Exec(QStringLiteral(
        "INSERT INTO tipusok (i, s, b, n, f, l, t, y, d, ts, u, jb) VALUES"
        " (2, 1, 9007199254740993, 12.3456, 0.1, true, 'it''s', '\\x00ff', '2024-02-29', '2024-02-29 13:14:15.678',"
        " '00000000-0000-0000-0000-000000000001', '{\"a\": 1}'),"
        " (1, null, null, null, null, null, null, null, null, null, null, null),"
        " (2, 2, -1, -0.0001, -1e300, false, '', '\\x', '0044-03-15 BC', '-infinity', null, '[]'),"
        " (3, 3, 0, 0, 0, null, 'c', null, 'infinity', null, null, null),"
        " (2, 4, 5, 6, 7, true, 'x', null, null, null, null, null)"));
    // The order by kod here and the order by i, kod of the read ahead give the rows of one key in
    // the same sequence. They were inserted with the keys mixed, so it does not come about by
    // chance.
    const QString sql = QStringLiteral("select * from tipusok where i = :i order by kod");
    auto own = Query(sql, true);
    auto ahead = Query(sql, true);
    const quint64 trips = FConn->RoundTrips();
    // One statement reads the rows for all keys, and the last argument names the column by which
    // they are handed out. It costs one round trip, where a query for each key would cost one
    // every time.
    TPgReadAhead rows(FConn.get(), QStringLiteral("select * from tipusok order by i, kod"), {}, QStringLiteral("i"));
    EXPECT_EQ(FConn->RoundTrips(), trips + 1);
    EXPECT_EQ(rows.RowCount(), 5);
    // Writes the column descriptions and then every cell into one list, so that a difference in
    // type, size or read-only state counts as much as one in the data.
    const auto dump = [](TPgQuery& q) {
        QStringList r;
        for (int c = 0; c < q.FieldDefs().Count(); ++c) {
            const TFieldDef& d = q.FieldDefs()[c];
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(d.Name)
                     .arg(int(d.DataType))
                     .arg(d.Size)
                     .arg(d.Precision)
                     .arg(d.Required)
                     .arg(d.ReadOnly);
        }
        for (q.First(); !q.Eof(); q.Next())
            for (int c = 0; c < q.FieldCount(); ++c)
                r << (q.Fields()[c]->IsNull() ? QStringLiteral("<null>") : q.Fields()[c]->AsString());
        return r;
    };
    // Key 4 has no rows and must open as an empty query. Key 2 comes twice, so its rows must still
    // be there after they were handed out once.
    for (const int key : {1, 2, 3, 4, 2}) {
        SCOPED_TRACE(key);
        own->Close();
        own->ParamByName(QStringLiteral("i"))->SetAsInteger(key);
        own->Open();
        // The rows come from the read ahead, but the parameter is set all the same: a later
        // Refresh runs the query's own statement and needs the key.
        ahead->ParamByName(QStringLiteral("i"))->SetAsInteger(key);
        const quint64 before = FConn->RoundTrips();
        rows.Open(ahead.get(), key);
        if (key != 1) {
            EXPECT_EQ(FConn->RoundTrips(), before) << "the table's catalog is read once, the rows never";
        }
        EXPECT_EQ(dump(*ahead), dump(*own));
        EXPECT_EQ(ahead->RecordCount(), own->RecordCount());
    }
    // The rows edit, post and refresh as the query's own.
    ahead->First();
    ahead->Edit();
    ahead->FieldByName(QStringLiteral("t"))->SetAsString(QStringLiteral("új"));
    ahead->FieldByName(QStringLiteral("n"))->SetAsFloat(1.234567);
    ahead->Post();
    EXPECT_DOUBLE_EQ(ahead->FieldByName(QStringLiteral("n"))->AsFloat(), 1.2346) << "the server's rounding came back";
    ahead->Refresh();
    // Refresh reads the three rows of key 2 with the query's own statement, not the five of the
    // read ahead.
    EXPECT_EQ(ahead->RecordCount(), 3);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT t || ' ' || n FROM tipusok WHERE i = 2 ORDER BY kod LIMIT 1")),
              QStringLiteral("új 1.2346"));
    // A statement that returns no key column is refused.
    EXPECT_THROW(TPgReadAhead(FConn.get(), QStringLiteral("select kod from tipusok"), {}, QStringLiteral("i")),
                 EDatabaseError);
}

TEST_F(PgQuerySuite, WritesAreCountedWhenHandedToTheConnection)
{
    struct TCase {
        const char* Sql;
        bool Writes;
    };
    // A statement counts as a write unless its text shows otherwise. A leading comment is enough
    // to count a plain SELECT, and a DELETE after a semicolon or inside WITH is noticed. The
    // savepoint lines must keep their order, since the last two need the first to have run.
    const TCase cases[] = {
        {"SELECT 1", false},
        {"  (select 2)", false},
        {"values (1)", false},
        {"SHOW search_path", false},
        {"SELECT 1; DELETE FROM tipusok", true},
        {"UPDATE teszt_partner SET varos = varos", true},
        {"WITH d AS (DELETE FROM tipusok RETURNING 1) SELECT count(*) FROM d", true},
        {"-- a comment first\nSELECT 1", true},
        {"SAVEPOINT a", false},
        {"ROLLBACK TO SAVEPOINT a", true},
        {"RELEASE SAVEPOINT a", false},
    };
    // SAVEPOINT is allowed only inside a transaction, and later the posts wait only inside one.
    FConn->StartTransaction();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sql);
        const quint64 before = FConn->WritesSent();
        FConn->ExecSQL(QString::fromUtf8(c.Sql));
        EXPECT_EQ(FConn->WritesSent(), before + (c.Writes ? 1 : 0));
    }
    // A post counts when it is handed over, also while it waits in a batch.
    auto q = Query(QStringLiteral("select * from teszt_partner order by kod"), true);
    q->Open();
    TPgPostBatch batch(FConn.get());
    const quint64 before = FConn->WritesSent();
    q->Edit();
    q->FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Eger"));
    q->Post();
    q->Edit();
    q->Post();   // nothing changed: nothing sent
    EXPECT_EQ(FConn->WaitingPosts(), 1);
    // Counting at the hand-over lets a caller see that something will be written before it has
    // been sent. The second Edit and Post changed nothing and adds nothing, so the count is one
    // higher and not two.
    EXPECT_EQ(FConn->WritesSent(), before + 1);
    EXPECT_EQ(q->PostsSent(), 1u);
    q->Delete();
    // A delete is counted like a post, by the connection as well as by the query, though it too
    // waits in the batch.
    EXPECT_EQ(FConn->WritesSent(), before + 2);
    EXPECT_EQ(q->PostsSent(), 2u);
    FConn->Commit();
}

TEST_F(PgQuerySuite, WholeNumbersDaysAndBooleansReadAsTheirValuesRead)
{
    // Read from the result (browse) and from the edit buffer's copy of the
    // same values: the same numbers, to the bit.
    Db().Exec(QStringLiteral(
        "insert into tipusok (kod, i, s, b, l, d, ts, tz, t) values"
        " (1, -2147483648, -32768, -9223372036854775808, true, '0001-01-01', '2024-02-29 13:14:15.6785', "
        "'2024-05-01 10:00:00+02', '12'),"
        " (2, 2147483647, 32767, 9223372036854775807, false, '9999-12-31', '1899-12-30 00:00:00', "
        "'2024-11-01 00:00:00+00', 'x'),"
        " (3, null, null, null, null, null, null, null, null),"
        " (4, 0, 0, 9007199254740993, true, 'infinity', '-infinity', 'infinity', ''),"
        " (5, 1, -1, -9007199254740993, false, '0044-03-15 BC', '2000-01-01 23:59:59.999999', null, 'y')"));
    auto t = Query(QStringLiteral("select kod, i, s, b, l, d, ts, tz, t from tipusok order by kod"), true);
    t->Open();
    // Each column is read in the way that suits it: 1 to 3 as 64-bit integers, 4 and the text
    // column 8 as booleans, and 5 to 7 as dates by their bits. Bits are compared so that a
    // difference in the last place counts.
    const auto read = [&] {
        QStringList r;
        for (int c = 1; c < t->FieldCount(); ++c) {
            const TField* f = t->Fields()[c];
            if (c <= 3)
                r << QString::number(f->AsLargeInt());
            if (c == 4 || c == 8)
                r << QString::number(f->AsBoolean());
            if (c >= 5 && c <= 7)
                r << QString::number(std::bit_cast<quint64>(f->AsDateTime()));
        }
        return r;
    };
    int rows = 0;
    for (t->First(); !t->Eof(); t->Next(), ++rows) {
        SCOPED_TRACE(rows);
        // The first reading is taken while browsing, from the server's result. Edit then copies
        // the record, and the second reading comes from that copy.
        const QStringList browse = read();
        t->Edit();
        EXPECT_EQ(browse, read());
        t->Cancel();
    }
    // Without this, a query that returned no rows would pass the loop with nothing compared.
    EXPECT_EQ(rows, 5);
    t->First();
    EXPECT_EQ(t->FieldByName(QStringLiteral("b"))->AsLargeInt(), std::numeric_limits<qint64>::min());
    EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("d"))->AsDateTime(), EncodeDate(1, 1, 1));
    EXPECT_TRUE(t->FieldByName(QStringLiteral("l"))->AsBoolean());
}

TEST_F(PgQuerySuite, DecimalsReadAsFloatsAsTheirExactValuesRead)
{
    // Browse reads the result's text, the edit buffer the exact value: the
    // same doubles, to the bit. Columns: 2 and 4 decimals (a 64-bit
    // currency), 10 decimals, no precision.
    const char* values[] = {"0", "-0.00", "1.37", "0.1", "-0.3", "99999999.99", "-1234567890.12", "0.01", "1.005",
                            "2.675", "12345678.9012", "0.0000000001", "9007199254740993", "0.30000000000000004441",
                            "NaN", "Infinity", "-Infinity", "1234567890.12345678901234567890123456789012345",
                            "1e-30", "-5e300", "123e3", "0.00000000000000000000000000000000000001"};
    // The table is not in the fixture's list, so it is emptied here and again at the end. A value
    // too large for c, c4 or m goes in as NULL, and so do NaN and the infinities, whose size is
    // not below any limit; column u takes every value. The rows are inserted one by one, so row n
    // by kod holds the n-th value.
    Db().Exec(QStringLiteral("TRUNCATE szamok"));
    for (const char* v : values)
        Db().Exec(QStringLiteral("INSERT INTO szamok (c, c4, m, u) SELECT "
                                 "CASE WHEN x = x AND abs(x) < 1e10 THEN round(x, 2) END, "
                                 "CASE WHEN x = x AND abs(x) < 1e14 THEN round(x, 4) END, "
                                 "CASE WHEN x = x AND abs(x) < 1e20 THEN round(x, 10) END, x "
                                 "FROM (SELECT '%1'::numeric AS x) v")
                      .arg(QString::fromLatin1(v)));
    auto t = Query(QStringLiteral("select kod, c, c4, m, u from szamok order by kod"), true);
    t->Open();
    ASSERT_EQ(t->FieldByName(QStringLiteral("c"))->DataType(), ftBCD);
    ASSERT_EQ(t->FieldByName(QStringLiteral("u"))->DataType(), ftFMTBcd);
    // The doubles are written as hex bit patterns. Two readings that differ by one unit in the
    // last place would look equal in a shorter decimal print.
    const auto read = [&] {
        QStringList r;
        for (int c = 1; c < t->FieldCount(); ++c)
            r << QString::number(std::bit_cast<quint64>(t->Fields()[c]->AsFloat()), 16);
        return r;
    };
    int rows = 0;
    for (t->First(); !t->Eof(); t->Next(), ++rows) {
        SCOPED_TRACE(values[rows]);
        const QStringList browse = read();
        t->Edit();
        EXPECT_EQ(browse, read());
        t->Cancel();
    }
    EXPECT_EQ(rows, int(std::size(values)));
    // Record 3 is the third value, 1.37. It must be the double nearest to 1.37 both from the
    // currency column and from the one without precision, which dividing or adding up digits in
    // doubles could miss by the last bit.
    t->SetRecNo(3);
    EXPECT_EQ(t->FieldByName(QStringLiteral("u"))->AsFloat(), 1.37);
    EXPECT_EQ(t->FieldByName(QStringLiteral("c"))->AsFloat(), 1.37);
    Db().Exec(QStringLiteral("TRUNCATE szamok"));
}

}  // namespace test_pgquery
