// The stored offer letter on the test server: the head and its items, the
// items' detail rows reread only when the current item changes, and a new
// head taking its key from the column default.
#include "quotes/letters/tervixleveldata.h"

#include "platform/db/fields.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_tervixleveldata {

namespace {

class Leveladat : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The two items have deliberately different details. 811 has one price, one part and one
        // material but no question; 812 has two prices and one question but no material. Details
        // read for the wrong item therefore show up in the counts.
        Db().Exec(L("insert into level (kod, partner, kelt, cegnev) values (801, 11, '2026-12-01', 'Megrendelő Kft.');"
                    "insert into levelfo (kod, level, cim) values (811, 801, 'Első'), (812, 801, 'Második');"
                    "insert into levelarak (kod, nev, ar) values (811, 'Futár', 1500), (812, 'Csomagolás', 800),"
                    " (812, 'Fóliázás', 2400);"
                    "insert into levelal (kod, tipus, papir) values (811, 'Belív', 'Ofszet 80 g');"
                    "insert into levelkerdes (kod, kerdes, nev) values (812, 5, 'Szín?');"
                    "insert into levelanyag (lany_levelfokod, lany_nev, lany_iv) values (811, 'Ofszet', 1200);"));
    }
};

TEST_F(Leveladat, HeadItemsAndTheDetailsOfEachItem)
{
    TTervixLeveldata fej;
    ASSERT_TRUE(fej.Megnyitas(801));
    EXPECT_EQ(fej.daKod(), 801);
    TTervixLevelVerzio* v = fej.dsLevelVerzio();
    // Asserted, because the checks below step from the first item to the second.
    ASSERT_EQ(v->RecordCount(), 2);
    EXPECT_EQ(v->daKod(), 811);
    EXPECT_EQ(v->dsLevelar()->RecordCount(), 1);
    EXPECT_EQ(v->dsLevelTag()->FieldByName(L("papir"))->AsString(), L("Ofszet 80 g"));
    EXPECT_EQ(v->dsLevelKerdes()->RecordCount(), 0);
    EXPECT_EQ(v->dsLevelAnyag()->RecordCount(), 1);
    // Moving the item is enough: the detail accessors notice the new current item and return its
    // rows, with no reopening by the caller.
    v->Next();
    EXPECT_EQ(v->dsLevelar()->RecordCount(), 2);
    EXPECT_EQ(v->dsLevelar()->FieldByName(L("nev"))->AsString(), L("Csomagolás"));
    EXPECT_EQ(v->dsLevelKerdes()->RecordCount(), 1);
    EXPECT_EQ(v->dsLevelAnyag()->RecordCount(), 0);
    EXPECT_FALSE(fej.Megnyitas(999));
    // A failed opening must not leave the earlier letter 801 in place.
    EXPECT_FALSE(fej.Letezik());
}

TEST_F(Leveladat, DetailsAreRereadOnlyWhenTheItemChanges)
{
    TTervixLeveldata fej;
    ASSERT_TRUE(fej.Megnyitas(801));
    TTervixLevelVerzio* v = fej.dsLevelVerzio();
    TTervixQuery* arak = v->dsLevelar();
    ASSERT_EQ(arak->RecordCount(), 1);
    // Stepping past the only row puts the query at its end. A reread would return it to the first
    // row, so this position reveals one even if the row count stayed the same.
    arak->Next();
    // The row is added behind the open query's back. It must stay unseen, with the count still 1,
    // until the item changes.
    Db().Exec(L("insert into levelarak (kod, nev, ar) values (811, 'Később', 10)"));
    // the same item: the open query, on the row it stood on
    EXPECT_EQ(v->dsLevelar(), arak);
    EXPECT_EQ(arak->RecordCount(), 1);
    EXPECT_TRUE(arak->Eof());
    v->Next();
    EXPECT_EQ(v->dsLevelar()->RecordCount(), 2);
    v->Prior();
    // Going to 812 and back forces a reread of 811, which now has its first price and the added
    // one, two in all.
    EXPECT_EQ(v->dsLevelar()->RecordCount(), 2);
    // and the head's items likewise
    EXPECT_EQ(fej.dsLevelVerzio(), v);
    EXPECT_EQ(v->daKod(), 811);
    // The suite's rows are shared, and the first test expects a single price for 811.
    Db().Exec(L("delete from levelarak where nev='Később'"));
}

TEST_F(Leveladat, NewHeadTakesItsKeyFromTheColumnDefaultAndIsOpen)
{
    TTervixLeveldata fej;
    const int kod = fej.UjLevel();
    EXPECT_GT(kod, 0);
    EXPECT_NE(kod, 801);
    EXPECT_TRUE(fej.Letezik());
    EXPECT_EQ(fej.daKod(), kod);
    // The row is looked up through the database itself, so the key is known to be stored and not
    // just held in the data set.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from level where kod=") + QString::number(kod)), L("1"));
    EXPECT_EQ(fej.dsLevelVerzio()->RecordCount(), 0);
    // editable: a stored field goes back to its row
    fej.Edit();
    fej.FieldByName(L("leveltargy"))->SetAsString(L("Árajánlat"));
    fej.Post();
    EXPECT_EQ(Db().QueryValue(L("select leveltargy from level where kod=") + QString::number(kod)), L("Árajánlat"));
}

TEST_F(Leveladat, QueueWriterAppendsOneRow)
{
    // Emptied first, so that the comparison below can demand exactly one row.
    Db().Exec(L("truncate qw_xmldirektkuldes"));
    // The address contains apostrophes and the XML an accented letter; both must reach the table
    // unchanged.
    EXPECT_TRUE(
        TervixLevelData::XmlDirektKuldesFelvetel(L("https://qw.example/x?a='1'"), L("<a>é</a>"), L("levelfo-7")));
    EXPECT_EQ(Db().QueryRows(L("select url, xmldata, objazo from qw_xmldirektkuldes")),
              QStringList({L("https://qw.example/x?a='1'|<a>é</a>|levelfo-7")}));
}

}  // namespace

}  // namespace test_tervixleveldata
