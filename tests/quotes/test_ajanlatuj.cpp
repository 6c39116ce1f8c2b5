// New quotes: the empty quote, the quote with its base version in one
// transaction, and the refusals.
#include "tests/quotes/ajanlatsuite.h"

#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"

namespace test_ajanlatuj {

namespace {

using ajanlatteszt::AjanlatSuite;

// The tests here call the two creating functions of Ajanlat and read the rows back with SQL
// through Ertek. The suite's data holds one quote, 1234, so any other quote or version row comes
// from the test itself.
class UjAjanlat : public AjanlatSuite {};

TEST_F(UjAjanlat, BaseVersionQuoteIsCompleteAndTitledNewQuoteWhenUntitled)
{
    // Starts at -1 so that the check for a number above 0 shows the call has filled it in.
    int szam = -1;
    ASSERT_TRUE(Ajanlat::UjAjanlatAlapVerzioval(7, 0, 0, szam, false, QString(), false, -1));
    ASSERT_GT(szam, 0);
    // The column stays open as %1, so each check below fills in its own expression.
    const QString a = "select %1 from ajanlat where szam=" + QString::number(szam);
    EXPECT_EQ(Ertek(a.arg("cim")), "Új ajánlat");
    EXPECT_EQ(Ertek(a.arg("verzio")), "1");
    EXPECT_EQ(Ertek(a.arg("partner")), "7");
    EXPECT_EQ(Ertek(a.arg("userkod")), "950");
    // The cast to text makes PostgreSQL answer "true" instead of the short "t".
    EXPECT_EQ(Ertek(a.arg("(a_thermoarervenyes is null)::text")), "true");
    const QString v = "select %1 from munka where ajanlat=" + QString::number(szam);
    EXPECT_EQ(Ertek(v.arg("count(*)")), "1");
    // The base version takes number 0 and the quote's own verzio stands at 1, the next number to
    // give out.
    EXPECT_EQ(Ertek(v.arg("verzio")), "0");
    EXPECT_EQ(Ertek(v.arg("taska")), "-1");
    EXPECT_EQ(Ertek(v.arg("cim")), "Alap verzió");
    // the partner's own margins are the version's
    EXPECT_EQ(Ertek(v.arg("fedezet")), "20");
    EXPECT_EQ(Ertek(v.arg("afedezet")), "10");
}

TEST_F(UjAjanlat, PackagingInstallationPriceValidToTheYearsEnd)
{
    // Holds for the whole test. Under this installation the validity date is filled, where the
    // test above finds it null.
    tvxtest::TInstallationScope csomagolo{5099};
    int szam = -1;
    ASSERT_TRUE(Ajanlat::UjAjanlatLetrehozas(7, 0, szam, 0, QStringLiteral("Doboz"), 4, false, -1));
    const QString a = "select %1 from ajanlat where szam=" + QString::number(szam);
    EXPECT_EQ(Ertek(a.arg("cim")), "Doboz");
    EXPECT_EQ(Ertek(a.arg("verzio")), "4");
    EXPECT_EQ(Ertek(a.arg("to_char(a_thermoarervenyes, 'MM-DD HH24:MI:SS')")), "12-31 23:59:59");
    // The year is compared with the server's clock, so the expectation holds in whatever year the
    // test runs.
    EXPECT_EQ(Ertek(a.arg("(extract(year from a_thermoarervenyes) = extract(year from now()))::text")), "true");
    // UjAjanlatLetrehozas writes the quote alone: the 4 passed in lands in its verzio, and no
    // munka row is made.
    EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=" + QString::number(szam)), "0");
}

// A failure while the base version is written leaves neither the quote
// nor a version behind.
TEST_F(UjAjanlat, FailureInTheBaseVersionLeavesNothing)
{
    // Only inserts into munka fail. The table ajanlat still accepts rows, so an unchanged count of
    // quotes shows that the quote was not kept without its version.
    Db().Exec("create function test_hiba() returns trigger language plpgsql as "
              "$$ begin raise exception 'injected failure'; end $$;"
              "create trigger tr_hiba before insert on munka for each row execute function test_hiba();");
    const QString elotte = Ertek("select count(*) from ajanlat");
    int szam = -1;
    EXPECT_THROW(Ajanlat::UjAjanlatAlapVerzioval(7, 0, 0, szam, false, QStringLiteral("X"), false, -1),
                 std::exception);
    // Dropped before the checks, since the trigger would break every later insert into munka.
    Db().Exec("drop trigger tr_hiba on munka; drop function test_hiba();");
    EXPECT_EQ(Ertek("select count(*) from ajanlat"), elotte);
    EXPECT_EQ(Ertek("select count(*) from munka where ajanlat not in (1234)"), "0");
    // A transaction left open here would make the next call refuse to start, as the test below
    // shows.
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(UjAjanlat, RefusedInsideATransactionAndWithoutTheRight)
{
    Conn()->StartTransaction();
    int szam = -1;
    // Caught by hand because the whole message is compared, which EXPECT_THROW cannot do.
    try {
        Ajanlat::UjAjanlatAlapVerzioval(7, 0, 0, szam, false, QString(), false, -1);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Kritikus hiba:\r\nAz adatbázis kapcsolat már rendelkezik megnyitott tranzakcióval!\r\n"
                  "Kérem, hogy zárja be a programot és értesítse a fejlesztőket!");
    }
    // Ends the test's own transaction, so that the refusal below can only come from the missing
    // right.
    Conn()->Rollback();

    TervixJogok::FelhasznaloJogai() = {1850};
    TDialogScript s;
    s.Expect("Nincs jogosultsága ajánlatot létrehozni/módosítani!", "OK", TDialogScript::Exact);
    EXPECT_FALSE(Ajanlat::UjAjanlatLetrehozas(7, 0, szam, 0, QString(), 1, false, -1));
    // The one quote left is the suite's own; neither refusal added another.
    EXPECT_EQ(Ertek("select count(*) from ajanlat"), "1");
}

}  // namespace

}  // namespace test_ajanlatuj
