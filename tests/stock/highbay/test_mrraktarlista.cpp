// Stores and hand-kept locations on the test server: deletion and
// restoring with the blocks and locations, all or nothing; the single
// location "01" of a manual store; the checks of hand-kept locations.

#include "stock/highbay/mrraktarlista.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>

namespace test_mrraktarlista {

namespace {

namespace MRL = mrRaktarLista;

class MagasRaktarRaktarak : public tvxtest::MagasRaktarSuite {
protected:
    static std::string Allapot()
    {
        return Sorok(L("select concat_ws('|', (select coalesce(x_del_user, 0) || '/' || (x_del_date is not null)"
                       " from mrraktar where kod = 1), (select string_agg(aktiv::text, ',' order by kod) from mrblokk"
                       " where mrraktar = 1), (select string_agg(aktiv::text, ',' order by kod) from mrrakhely"
                       " where mrraktar = 1))"));
    }
};

TEST_F(MagasRaktarRaktarak, StoreDeletedAndRestoredWithItsBlocksAndLocations)
{
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
    EXPECT_TRUE(MRL::RaktarTorleseVisszaallitasa(1));
    EXPECT_EQ(Allapot(), "950/true|false|false,false");
    EXPECT_FALSE(MRL::RaktarTorleseVisszaallitasa(1));
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
}

TEST_F(MagasRaktarRaktarak, StoreDeletionFailingAtAnyStatementLeavesEveryTable)
{
    for (const char* mi : {"delete", "restore"}) {
        SCOPED_TRACE(mi);
        const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
            MRL::RaktarTorleseVisszaallitasa(1);
            return true;
        });
        EXPECT_GE(n, 4);
    }
    EXPECT_EQ(Allapot(), "0/false|true|true,true");
}

TEST_F(MagasRaktarRaktarak, ManualStoreGetsItsLocation01Once)
{
    MRL::KeziRaktarRakhelye(2);
    MRL::KeziRaktarRakhelye(2);
    MRL::KeziRaktarRakhelye(1);
    EXPECT_EQ(Sorok(L("select mrraktar || '|' || nev || '|' || x_ins_user from mrrakhely where nev = '01'")),
              "2|01|950");
}

TEST_F(MagasRaktarRaktarak, HandKeptLocationChecks)
{
    Db().Exec(L("insert into mrrakhely (kod, nev, mrraktar) values (21, 'Polc1', 2), (22, 'Polc2', 2), (23, 'Csak', 3);"
                "update cikk_csomag set helykod = 'Polc2' where kod = 11"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 0, L("  ")); }), L("Rakhely neve kitöltendő!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 0, L("POLC1")); }),
              L("Ilyen nevű rakhely már szerpel ebben a raktárban!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 22, L("polc1")); }),
              L("Ilyen nevű rakhely már szerpel ebben a raktárban!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(2, 21, L("Polc1")); }), L(""));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyMentheto(3, 0, L("Polc1")); }), L(""));
    // A package of the store lies on "Polc2": it stays.
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(22); }),
              L("Ez a rakhely nem törölhető, mert a nyilvántartás szerint tartozik hozzá csomag!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(23); }), L("Legalább 1 rakhelynek maradnia kell!"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(21); }), L(""));
    EXPECT_EQ(Sorok(L("select kod || '|' || aktiv || '|' || torolt || '|' || coalesce(x_del_user, 0) from mrrakhely"
                      " where mrraktar = 2 order by kod")),
              "21|false|true|950\n22|true|false|0");
    // The other row is marked deleted: the last live one stays.
    Db().Exec(L("update cikk_csomag set helykod = null"));
    EXPECT_EQ(HibaUzenet([] { MRL::KeziRakhelyTorlese(22); }), L("Legalább 1 rakhelynek maradnia kell!"));
    EXPECT_EQ(Db().QueryValue(L("select torolt from mrrakhely where kod = 22")), L("f"));
}

}  // namespace

}  // namespace test_mrraktarlista
