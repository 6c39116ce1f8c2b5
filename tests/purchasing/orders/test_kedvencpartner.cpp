// The user's own partner list: only the user's partners that are not
// deleted, found by the first letters in any case, removed until the window
// closes, and picked with "Választ" or "OK" through the register's hook.
#include "purchasing/orders/kedvencpartner.h"

#include "framework/tervixcommontools.h"
#include "hooks/purchasinghooks.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

namespace test_kedvencpartner {

namespace {

class SajatLista : public tvxtest::BusinessSuite {
protected:
    tvxtest::TUserScope FUser{501, QStringLiteral("Kiss Anna")};

    void SetUp() override
    {
        PurchasingInit::Initialization();
        Db().Exec("delete from kedvencpartner; delete from partner where code in (701, 702, 703);"
                  "insert into partner (code, company, x_aktiv) values (701, 'ALFA NYOMDA', false),"
                  " (702, 'Béta Kft.', false), (703, 'Alfa Törölt', true);"
                  "insert into kedvencpartner (userkod, partner) values (501, 701), (501, 702), (501, 703),"
                  " (502, 702)");
    }
    // The window through the register's hook, answered by a.
    int Valasztas(int& kod, std::function<TModalResult(TKedvencPartnerForm*)> a)
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TKedvencPartnerForm"), [&](TForm* f) { return a(static_cast<TKedvencPartnerForm*>(f)); });
        const int r = PurchasingHooks.KedvencPartnerValasztasProc(kod);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return r;
    }
};

TEST_F(SajatLista, ListsTheUsersLivePartnersAndFindsThemInAnyCase)
{
    int kod = -1;
    EXPECT_EQ(Valasztas(kod, [](TKedvencPartnerForm* f) {
                  EXPECT_EQ(f->Lista->RecordCount(), 2);   // the deleted one is left out
                  f->Edit1->SetEditingText(QStringLiteral("bé"));
                  EXPECT_EQ(f->Lista->FieldByName("company")->AsString(), "Béta Kft.");
                  f->Edit1->SetEditingText(QStringLiteral("alf"));
                  EXPECT_EQ(f->Lista->FieldByName("company")->AsString(), "ALFA NYOMDA");
                  f->BitBtn1->click();
                  return f->ModalResult();
              }),
              int(mrOk));
    EXPECT_EQ(kod, 701);
    EXPECT_EQ(Valasztas(kod, [](TKedvencPartnerForm* f) {
                  f->Lista->Last();
                  f->BitBtn2->click();   // "OK"
                  return f->ModalResult();
              }),
              int(mrYes));
    EXPECT_EQ(kod, 702);
}

TEST_F(SajatLista, RemovingTheLastPartnerClosesTheWindowAndAnEmptyListPicksNothing)
{
    int kod = -1;
    EXPECT_EQ(Valasztas(kod, [](TKedvencPartnerForm* f) {
                  f->BitBtn3->click();
                  EXPECT_EQ(f->ModalResult(), mrNone);
                  EXPECT_EQ(f->Lista->RecordCount(), 1);
                  f->BitBtn3->click();
                  return f->ModalResult();
              }),
              int(mrCancel));
    EXPECT_EQ(kod, 0);
    // only the user's live rows went; the other user's list is untouched
    EXPECT_EQ(Db().QueryValue("select string_agg(userkod || '/' || partner, ' ' order by userkod, partner)"
                              " from kedvencpartner"),
              "501/703 502/702");
    EXPECT_EQ(Valasztas(kod, [](TKedvencPartnerForm* f) {
                  f->BitBtn1->click();
                  return f->ModalResult();
              }),
              int(mrOk));
    EXPECT_EQ(kod, 0);
}

}  // namespace

}  // namespace test_kedvencpartner
