// The overrun page of the job-bag editor on the test server: the surplus
// to handle by the agreement, the surplus unit price, the "%" button, the
// overrun to-do on choosing an agreement and the invoice line.

#include "jobbag/taskatobblet.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"
#include "ui/frmgetvalue.h"

#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include "platform/core/utf8.h"

namespace test_taskatobblet {

namespace {

// Both functions are static and need no form or table. The first picks the quantity to handle by
// the type of agreement, the second derives a unit price from the selling price and a percentage.
TEST(TaskaTobbletSzamitas, SurplusToHandleAndItsUnitPrice)
{
    // Type 2 takes the smaller of the surplus and the agreed maximum: 450 against 300 gives 300,
    // 200 against 300 gives 200. Type 0 takes the whole 450 and ignores the maximum; types 1, 3
    // and 5 leave nothing to handle.
    struct Eset {
        int Tipus;
        double Mennyiseg, Tobbletdb, Vart;
    } esetek[] = {{2, 450, 300, 300}, {2, 200, 300, 200}, {0, 450, 300, 450}, {1, 450, 300, 0}, {3, 450, 300, 0},
                  {5, 450, 300, 0}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Tipus);
        EXPECT_DOUBLE_EQ(TTaskaTobbletForm::TobbletPeldanyszam(e.Tipus, e.Mennyiseg, e.Tobbletdb), e.Vart);
    }
    EXPECT_DOUBLE_EQ(TTaskaTobbletForm::TobbletEgysegar(12, 50), 6.00);
    // The price is rounded to a whole number before the percentage is taken: 12.4 becomes 12, and
    // half of it is 6.00, not 6.20.
    EXPECT_DOUBLE_EQ(TTaskaTobbletForm::TobbletEgysegar(12.4, 50), 6.00);
    // A half rounds up: 12.5 becomes 13, and 33 percent of it is 4.29; the unrounded price would
    // give 4.125.
    EXPECT_DOUBLE_EQ(TTaskaTobbletForm::TobbletEgysegar(12.5, 33), 4.29);
}

// The page under test works on four datasets that the fixture opens and keeps. Tests change the
// job bag through FTaska, build the page with Lap(), and check the result in the same datasets or
// directly in the tables.
class TobbletTeszt : public jobbagteszt::JobbagSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"taskatobblet", "szamla"}};
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        // The expected values below come from these numbers: 5000 copies weighing 250, a surplus
        // of 450, a price of 12 at 50 percent. The agreement starts at type 5 with the to-do of
        // type 6 in state 0.
        Db().Exec(L("update taska set tobbletatvesztipus=5, ear=12, tobbletarperc=50, vtsz='4911', afa=27 where szam=55;"
                    "insert into munka (kod, taska, pld, suly) values (551, 55, 5000, 250);"
                    "insert into taskatodo (taska, tipus, allapot) values (55, 6, 0);"
                    "insert into taskatobblet (taska, mennyiseg, userkod) values (55, 450, 12);"));
        FTaska = TaskaDS();
        FMunka.reset(CreateTervixQuery(nullptr, L("select * from munka where taska=55")));
        FMunka->Open();
        FSzamla.reset(CreateTervixQuery(nullptr, L("select * from szamla where taska=55"), true, L("kod"),
                                        L("szamla_kod_seq")));
        // A line the page appends gets its job bag here; the query above selects by that column,
        // and so do later readings of it.
        FSzamla->OnNewRecord = [](TDataSet* d) { d->FieldByName(L("taska"))->SetAsInteger(55); };
        FSzamla->Open();
        FTodo.reset(CreateTervixQuery(nullptr, L("select * from taskatodo where taska=55"), true, L("kod")));
        FTodo->Open();
    }
    std::unique_ptr<TTaskaTobbletForm> Lap()
    {
        std::unique_ptr<TTaskaTobbletForm> f(CreateForm<TTaskaTobbletForm>(nullptr));
        // The page receives plain pointers, so the datasets have to outlive it. They do, because a
        // page held in a test's local variable is destroyed before the fixture's members.
        f->Bind(FTaska.get(), FMunka.get(), FSzamla.get(), FTodo.get());
        return f;
    }
    std::unique_ptr<TTervixQuery> FTaska, FMunka, FSzamla, FTodo;
};

TEST_F(TobbletTeszt, MaximumAgreementTakesTheToDoOffAndThePercentButtonSetsTheMaximum)
{
    // The scope has to stand before Lap() builds the page: the number of choices depends on it,
    // and the button index used below counts on four.
    tvxtest::TInstallationScope egy{1};
    auto f = Lap();
    ASSERT_EQ(f->rgEgyeztetes->ItemCount(), 4);   // "Rákérdezni" is not offered at 1
    EXPECT_TRUE(f->lcTobbletdb->isHidden());
    EXPECT_EQ(f->eTodoAllapot->text(), L("Aktív"));
    TDialogScript script;
    script.Expect(L("Leveszi a "), L("Igen"));
    // The position of a button is not the type it stores: index 3 writes type 2. The yes to the
    // question also moves the to-do from state 0 to 5.
    f->rgEgyeztetes->RadioButton(3)->click();   // "Maximum átvesz:"
    EXPECT_EQ(FTaska->FieldByName(L("tobbletatvesztipus"))->AsInteger(), 2);
    EXPECT_FALSE(f->lcTobbletdb->isHidden());
    EXPECT_EQ(R(L("select allapot from taskatodo where taska=55 and tipus=6")), "5\n");

    // The handler fills in 10 and presses the form's own OK button, so the result handed back is
    // the one the form set itself.
    script.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        d->spe_int->SetValue(10);
        d->b_OK->click();
        return d->ModalResult();
    });
    f->btnSzazalekClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Ten percent of the 5000 copies is 500. That is above the surplus of 450, so the quantity to
    // handle stays 450.
    EXPECT_DOUBLE_EQ(FTaska->FieldByName(L("tobbletdb"))->AsFloat(), 500);
    EXPECT_DOUBLE_EQ(f->KezelendoTobblet(), 450);
}

TEST_F(TobbletTeszt, ToInvoiceAppendsTheSurplusLineAtItsPriceAndWeight)
{
    // The agreement is set and posted before the page is built, so no radio button is clicked and
    // the to-do question does not come up.
    FTaska->FieldByName(L("tobbletatvesztipus"))->SetAsInteger(2);
    FTaska->FieldByName(L("tobbletdb"))->SetAsFloat(300);
    FTaska->Post();
    auto f = Lap();
    f->btnSzamlazandoClick();
    // The line takes the agreed 300, not the whole 450. Its price is half of 12, and its weight is
    // 300 * 250 / 5000 = 15.00.
    EXPECT_EQ(R(L("select nev, vtsz, afa, db, netto, kg from szamla")), "Naptár - többlet|4911|27.00|300.00|6.0000|15.00\n");
}

}  // namespace

}  // namespace test_taskatobblet
