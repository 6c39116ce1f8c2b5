// The after-save work queue on the test server: queued only inside a
// transaction and gone with its rollback, done once after the commit, a
// failing handler's writes undone with the item left pending and its
// message kept, kinds without a handler left alone.

#include "stock/engine/keszletutomunka.h"

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_stock_keszletutomunka {

namespace {

using tvxtest::RaisedMessage;

class KeszletUtomunkaTest : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Conn()->ExecSQL(QStringLiteral("delete from keszlet_utomunka"));
        Conn()->ExecSQL(QStringLiteral("create temporary table if not exists utomunka_nyom (bizfo integer)"));
        Conn()->ExecSQL(QStringLiteral("delete from utomunka_nyom"));
    }
    void TearDown() override
    {
        KeszletUtomunka::Regisztral(QStringLiteral("PROBA"), {});
        KeszletUtomunka::Regisztral(QStringLiteral("HIBAS"), {});
    }
    int Szam(const QString& sql) { return Conn()->QueryValue(sql).toInt(); }
};

TEST_F(KeszletUtomunkaTest, QueuedOnlyInsideATransactionAndGoneWithItsRollback)
{
    EXPECT_TRUE(RaisedMessage([] { KeszletUtomunka::Sorba(QStringLiteral("PROBA"), 1); }));
    {
        TPgTransaction tr(Conn());
        KeszletUtomunka::Sorba(QStringLiteral("PROBA"), 7);
        EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka")), 1);
    }   // rolled back
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka")), 0);
}

TEST_F(KeszletUtomunkaTest, DoneOnceAfterTheCommitAndARerunIsHarmless)
{
    QList<int> hivasok;
    KeszletUtomunka::Regisztral(QStringLiteral("PROBA"), [&](int b) {
        hivasok << b;
        Conn()->ExecSQL(QStringLiteral("insert into utomunka_nyom values ($1)"), {b});
    });
    {
        TPgTransaction tr(Conn());
        KeszletUtomunka::Sorba(QStringLiteral("PROBA"), 11);
        KeszletUtomunka::Sorba(QStringLiteral("PROBA"), 12);
        // Nothing runs inside the open transaction.
        EXPECT_EQ(KeszletUtomunka::Feldolgozas(), 0);
        tr.Commit();
    }
    EXPECT_EQ(KeszletUtomunka::Feldolgozas(), 2);
    EXPECT_EQ(hivasok, (QList<int>{11, 12}));
    EXPECT_EQ(KeszletUtomunka::Feldolgozas(), 0);
    EXPECT_EQ(hivasok.size(), 2);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from utomunka_nyom")), 2);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka where kesz is not null")), 2);
}

TEST_F(KeszletUtomunkaTest, AFailingHandlerLeavesItsItemPendingWithItsWritesUndone)
{
    int probak = 0;
    KeszletUtomunka::Regisztral(QStringLiteral("HIBAS"), [&](int b) {
        ++probak;
        Conn()->ExecSQL(QStringLiteral("insert into utomunka_nyom values ($1)"), {b});
        if (probak == 1)
            throw Exception(QStringLiteral("Nem sikerült."));
    });
    Conn()->ExecSQL(QStringLiteral("insert into keszlet_utomunka (tipus, bizfo_kod) values ('HIBAS', 5), ('MAS', 6)"));
    EXPECT_EQ(KeszletUtomunka::Feldolgozas(), 0);
    EXPECT_EQ(probak, 1);   // tried once per run, not in a loop
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from utomunka_nyom")), 0);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select hiba from keszlet_utomunka where tipus = 'HIBAS' and kesz is null"))
                  .toString(),
              QStringLiteral("Nem sikerült."));
    // The next run does it; the kind without a handler stays pending.
    EXPECT_EQ(KeszletUtomunka::Feldolgozas(), 1);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from utomunka_nyom")), 1);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka where kesz is null")), 1);
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from keszlet_utomunka where tipus = 'MAS' and kesz is null")), 1);
}

}  // namespace

}  // namespace test_stock_keszletutomunka
