// The finished-goods article form's "Raktárankénti készletelvárások...":
// the stock expectations of the article's high-bay row, only with
// batch-level stock and such a row.

#include "finishedgoods/karucikk_itemform.h"

#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_keszletelvaras {

namespace {

// Clicks one button on the article form in three situations: article 9561 with its mrcikk row,
// 9562 without one, and 9561 again under another installation number. A single TDialogScript spans
// all three and expects just one form, so the first click has to use up that expectation and the
// later two must leave the script's report unchanged.
class KeszletElvaras : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // Deleting first lets the fixed keys 9561 and 9562 be inserted again on each run. The
        // mrcikk key is not given here, so the test has to query it.
        Db().Exec(L("delete from mrcikk where cikktipus = 3 and cikk in (9561, 9562);"
                    "delete from karucikk where kod in (9561, 9562);"
                    "insert into karucikk (kod, cikkszam, nev) values (9561, 'K-9561', 'Gyűjtődoboz'), (9562, 'K-9562',"
                    " 'Címke');"
                    "insert into mrcikk (cikktipus, cikk) values (3, 9561)"));
    }
};

TEST_F(KeszletElvaras, TheButtonOpensTheExpectationsOfTheHighBayRow)
{
    tvxtest::TInstallationScope nyomda{1};
    const int mrcikk = Conn()->QueryValue(L("select kod from mrcikk where cikktipus = 3 and cikk = 9561")).toInt();
    TDialogScript s;
    QString cim;
    s.ExpectForm(L("TfrmMRCikkRaktar_Lista"), [&cim](TForm* f) {
        cim = f->Caption();
        return TModalResult(mrCancel);
    });
    std::unique_ptr<TfrmKaruCikk_Item> f(CreateForm<TfrmKaruCikk_Item>(nullptr));
    f->Init(9561, 0);
    ASSERT_EQ(f->qMrCikk->FieldByName(L("kod"))->AsInteger(), mrcikk);
    f->btnKeszletelvarasok->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(cim, L("(K-9561) Gyűjtődoboz készlet elvárások"));

    // No high-bay row, or no batch-level stock: nothing opens.
    f.reset(CreateForm<TfrmKaruCikk_Item>(nullptr));
    f->Init(9562, 0);
    f->btnKeszletelvarasok->click();
    // The mrcikk row of 9561 is still there, so only the installation differs from the first
    // click.
    tvxtest::TInstallationScope masik{7};
    f.reset(CreateForm<TfrmKaruCikk_Item>(nullptr));
    f->Init(9561, 0);
    f->btnKeszletelvarasok->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_keszletelvaras
