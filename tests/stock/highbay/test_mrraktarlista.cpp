// Stores and hand-kept locations on the test server: deletion and
// restoring with the blocks and locations, all or nothing; the single
// location "01" of a manual store; the checks of hand-kept locations.

#include "stock/highbay/mrrakhelykezilista.h"
#include "stock/highbay/mrraktarlista.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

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

// The window of a manual store's locations: a name already taken (in any
// case) or empty is refused and the row stays for correcting; a new row
// belongs to the store; a deleted row stays listed, locked; "Töröl" asks
// only after its checks.
TEST_F(MagasRaktarRaktarak, ManualLocationsKeptInTheGrid)
{
    Db().Exec(L("insert into mrrakhely (kod, nev, mrraktar) values (21, 'Polc1', 2), (22, 'Polc2', 2);"
                "update cikk_csomag set helykod = 'Polc2' where kod = 11"));
    std::unique_ptr<TfrmKeziRakhely_EditLista, TFormDeleter> f(CreateForm<TfrmKeziRakhely_EditLista>(nullptr));
    f->_mrraktar = 2;
    f->Init();
    EXPECT_EQ(f->Caption(), L("Kézi rakhelyek módosítása"));
    EXPECT_EQ(f->qData->RecordCount(), 2);
    f->qData->Append();
    for (const char* nev : {"polc2", " "}) {
        f->qData->FieldByName(L("nev"))->SetAsString(QString::fromUtf8(nev));
        EXPECT_FALSE(HibaUzenet([&] { f->qData->Post(); }).isEmpty()) << nev;
        EXPECT_EQ(f->qData->State(), dsInsert) << nev;
    }
    f->qData->FieldByName(L("nev"))->SetAsString(L("Felső"));
    f->qData->Post();
    EXPECT_EQ(Sorok(L("select concat_ws('|', mrraktar, mrblokk, cikktipus, aktiv, torolt, x_ins_user) from mrrakhely"
                      " where nev = 'Felső'")),
              "2|0|0|t|f|950");
    ASSERT_TRUE(f->qData->Locate(L("kod"), 21));
    f->qData->Edit();
    f->qData->FieldByName(L("nev"))->SetAsString(L("Polc1"));
    f->qData->Post();
    TDialogScript s;
    ASSERT_TRUE(f->qData->Locate(L("kod"), 22));
    s.Expect(L("Ez a rakhely nem törölhető, mert a nyilvántartás szerint tartozik hozzá csomag!"), L("OK"),
             TDialogScript::Exact);
    f->btnTorol->click();
    ASSERT_TRUE(f->qData->Locate(L("kod"), 21));
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Nem"), TDialogScript::Exact);
    f->btnTorol->click();
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"), TDialogScript::Exact);
    f->btnTorol->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->qData->RecordCount(), 3);
    ASSERT_TRUE(f->qData->Locate(L("kod"), 21));
    EXPECT_TRUE(f->qData->FieldByName(L("torolt"))->AsBoolean());
    try {
        f->qData->Edit();
    } catch (const EAbort&) {
    }
    EXPECT_NE(f->qData->State(), dsEdit);
}

}  // namespace

}  // namespace test_mrraktarlista
