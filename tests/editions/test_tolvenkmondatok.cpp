// The sentences of a Tolvenk version on the test server: one row and one
// memo line per text, clearing refused on a closed version, a job text
// moved to the end, the cost group query; the template insert and the
// four-decimal price.
#include "editions/tolvenk/tolvenkmondatok.h"

#include "platform/core/exceptions.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_tolvenkmondatok {

using namespace TolvenkMondatok;

namespace {

// Checks the sentence functions of TolvenkMondatok: the template insert and the price rounding
// need no data, the others work on real tables. The fixture refills its tables before each of its
// tests, so a test may change or delete rows without regard to the rest. Results are mostly read
// back with SQL through Szoveg, so what counts is what was stored, not just what a function
// returned.
TEST(TolvenkMondatSzoveg, TemplateInsertAndPriceDecimals)
{
    // With no earlier text the template stands alone; the line break goes only between two texts.
    EXPECT_EQ(SablonBeillesztes(QString(), QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(SablonBeillesztes(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A\r\nB"));
    EXPECT_DOUBLE_EQ(ArNegyTizedes(1.23456), 1.2346);
    EXPECT_DOUBLE_EQ(ArNegyTizedes(-1.23456), -1.2346);
    EXPECT_DOUBLE_EQ(ArNegyTizedes(2), 2);
}

class TolvenkMondatok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Exec(QStringLiteral("truncate munka, bemunka, ktg, kotcsopfo, kotcsopal cascade"));
        // The rows carry fixed ids, so the sequence is set past them: the next row gets 11 and
        // sorts behind the rest.
        Db().Exec(QStringLiteral(
            "insert into munka (kod, pld, ok, memo1) values (1, 1000, false, null), (2, 1000, true, 'Régi');"
            "insert into bemunka (id, munka, szoveg, ft) values (1, 1, 'Első', ''), (2, 1, 'Második', ''),"
            " (3, 1, 'Harmadik', ''), (4, 2, 'Régi', 'info');"
            "select setval('bemunka_id_seq', 10);"
            "insert into ktg (kod, nev) values (5, 'Vágás'), (6, 'Hajtás'), (7, 'Fűzés');"
            "insert into kotcsopfo (kod, nev) values (1, 'Füzet'), (2, 'Üres');"
            "insert into kotcsopal (kod, ktg, id) values (1, 7, 1), (1, 5, 2), (1, 99, 3), (1, 6, 4);"));
    }
    static std::string Szoveg(const QString& Sql) { return Db().QueryValue(Sql).toStdString(); }
};

TEST_F(TolvenkMondatok, SentenceAddedOncePerVersion)
{
    EXPECT_TRUE(KtgBemondas(1, QString::fromUtf8("Fóliázva")));
    EXPECT_FALSE(KtgBemondas(1, QString::fromUtf8("Fóliázva")));
    EXPECT_TRUE(KtgBemondas(1, QString::fromUtf8("Lakkozva")));
    EXPECT_FALSE(KtgBemondas(1, QString::fromUtf8("Első")));  // already a row, though not in memo1
    EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(szoveg || '/' || ft, ' ' order by id) from bemunka where munka=1")),
              "Első/ Második/ Harmadik/ Fóliázva/info Lakkozva/info");
    // memo1 began as null, so the first sentence has no \r before it, and the refused calls left
    // no line.
    EXPECT_EQ(Szoveg(QStringLiteral("select memo1 from munka where kod=1")), "Fóliázva\rLakkozva");
    // Version 2 is the closed one; a sentence is still accepted there.
    EXPECT_TRUE(KtgBemondas(2, QStringLiteral("Uj")));
    EXPECT_EQ(Szoveg(QStringLiteral("select memo1 from munka where kod=2")), "Régi\rUj");
}

TEST_F(TolvenkMondatok, ClearingAndMovingTexts)
{
    try {
        BemondandoTorles(2);
        ADD_FAILURE() << "a closed version was cleared";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Lezárt verzió!"));
    }
    EXPECT_EQ(Szoveg(QStringLiteral("select memo1 || (select count(*) from bemunka where munka=2) from munka where kod=2")),
              "Régi1");

    const int uj = SzovegVegere(1);
    EXPECT_GT(uj, 3);
    EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(szoveg, ' ' order by id) from bemunka where munka=1")),
              "Második Harmadik Első");
    // The moved text has a new id, so 1 names no row any more and a second move throws.
    EXPECT_THROW(SzovegVegere(1), Exception);

    // Filled first, since clearing a null memo1 would prove nothing. The "-0" below is a null
    // memo1 and no rows.
    Db().Exec(QStringLiteral("update munka set memo1='x' where kod=1"));
    BemondandoTorles(1);
    EXPECT_EQ(Szoveg(QStringLiteral("select coalesce(memo1, '-') || (select count(*) from bemunka where munka=1)"
                                    " from munka where kod=1")),
              "-0");
}

TEST_F(TolvenkMondatok, CostGroupTypesInTheirOrder)
{
    // Ordered by the id in kotcsopal, not by the cost type code.
    EXPECT_EQ(CsoportKoltsegtipusai(1), QList<int>({7, 5, 6}));  // 99 is no cost type
    EXPECT_TRUE(CsoportKoltsegtipusai(2).isEmpty());
    EXPECT_TRUE(CsoportKoltsegtipusai(0).isEmpty());
}

}  // namespace

}  // namespace test_tolvenkmondatok
