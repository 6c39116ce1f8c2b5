// The surplus copies on the test server: the policies, the surplus saved with
// the instruction it puts on and its message, the dialog's refusal and
// question, the check that opens it, and a failure at every statement of
// the save leaving neither the surplus nor an instruction.

#include "dispatch/instructions/tobbletpld.h"
#include "hooks/kommunikaciohooks.h"
#include "dispatch/instructions/tobbletpldform.h"

#include "tests/stock/keszletinvariansok.h"

#include "communication/kommunikacioinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_tobbletpld {

namespace {

using namespace TobbletPld;

// Checks the surplus policies first as plain functions of type, limit and quantity, then the save
// that builds on them against seeded job bags. In the database tests Ment wraps TobbletMentes in a
// transaction, a hook collects the messages in FUzenetek, and E reads the stored rows back as one
// text. The dialog test drives the same save through the form, and the last test breaks the save
// at its statements to see that nothing half done stays.
TEST(TobbletPolitika, CopiesToDispatchAndTheirText)
{
    struct {
        int Tipus;
        // Max matters for type 2 alone: with a limit of 50, a surplus of 80 gives 50 copies and a
        // surplus of 30 gives 30. Type 0 passes all 80, the other types give 0.
        double Max, Tobblet;
        int Db;
        const char* Szoveg;
    } esetek[] = {{0, 0, 80, 80, "A megrendelő bármennyi többletet átvesz"},
                  {1, 50, 80, 0, "A megrendelő nem vesz át többletet"},
                  {2, 50, 80, 50, "A megrendelő max. 50 példányt átvesz"},
                  {2, 50, 30, 30, "A megrendelő max. 50 példányt átvesz"},
                  {3, 50, 80, 0, "Mennyiségtől függ, rákérdezni"},
                  {4, 50, 80, 0, ""},
                  {5, 50, 80, 0, "Nincs még egyeztetve a megrendelővel"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Tipus << " " << e.Max << " " << e.Tobblet);
        EXPECT_EQ(TobbletPeldanyszam(e.Tipus, e.Max, e.Tobblet), e.Db);
        EXPECT_EQ(EgyeztetesSzoveg(e.Tipus, e.Max), L(e.Szoveg));
    }
}

// Fixture with three job bags that differ in policy, delivery date and surplus address. It
// replaces the global GuiAdatmodul and the message hook for the length of a test and puts them
// back in TearDown.
class TobbletSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    // User 42 comes back as userkod in the saved surplus row.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui;
    // A QPointer turns null if the earlier module is destroyed meanwhile, so TearDown cannot
    // restore a dangling pointer.
    QPointer<TGuiAdatmodul> FRegiGui;
    QList<TervixCommonTools::TAutoUzenetRekord> FUzenetek;

    void SetUp() override
    {
        // Job bag 500 takes at most 50 and has a delivery date; 501 takes none; 502 takes any
        // amount, has no date and carries its own surplus address. The to-do rows of 501 and 502
        // start in state 10, so a change to 0 can be noticed.
        Db().Exec(L("delete from szallit; delete from taskatobblet; delete from taskatodo; delete from autolog;"
                    " delete from taska; delete from partner;"
                    "insert into partner (code, company, zip, city, street) values (7, 'Vevő Kft', '1111', 'Budapest',"
                    " 'Fő utca 1');"
                    "insert into taska (szam, taskaszam, cim, partner, szallitas, szallit, tobbletatvesztipus, tobbletdb,"
                    " tobbletmegrendelocim, tobbletceg, tobbletisz, tobbletvaros, tobbletutca) values"
                    " (500, '2026/500', 'Naptár', 7, '2026-12-20', true, 2, 50, true, null, null, null, null),"
                    " (501, '2026/501', 'Plakát', 7, null, false, 1, 0, true, null, null, null, null),"
                    " (502, '2026/502', 'Füzet', 7, null, false, 0, 0, false, 'Raktár Bt', '2222', 'Győr', 'Út 2');"
                    "insert into taskatodo (taska, tipus, allapot) values (501, 6, 10), (502, 6, 10)"));
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        // The lambda captures this, so the hook has to be cleared before the fixture is destroyed.
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) { FUzenetek << r; };
    }
    void TearDown() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        // The global is switched back before FGui is released, so it does not refer to a module
        // being destroyed.
        GuiAdatmodul = FRegiGui;
        FGui.reset();
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    static TTobbletEredmeny Ment(const TTobblet& t)
    {
        // TobbletMentes works in the caller's transaction and the commit belongs to the caller; an
        // exception from the save skips it.
        TPgTransaction tr(Conn());
        const TTobbletEredmeny r = TobbletMentes(tr, t);
        tr.Commit();
        return r;
    }
};

TEST_F(TobbletSuite, FiftyOfEightyGoOnAnInstruction)
{
    // The surplus is 80 and the limit of job bag 500 is 50, so 50 go on the instruction while the
    // surplus row keeps the full 80.
    const TTobbletEredmeny r = Ment({500, 80, false, true, L("megjegyzés")});
    EXPECT_EQ(r.Kiszallitando, 50);
    EXPECT_TRUE(r.Ok);
    ASSERT_GT(r.Diszpo, 0);
    // In SQL, || with a NULL gives NULL and string_agg skips it, so the expected text also proves
    // that none of these columns is empty and that there is one instruction. The time 08:00 is
    // added to the job bag's delivery date, and the address is the partner's.
    EXPECT_EQ(E(L("select string_agg(taskaszam || '|' || tipus || '|' || pld::integer || '|' || memo || '|' || belso || '|'"
                  " || to_char(datum, 'YYYY-MM-DD HH24:MI') || '|' || sajat || '|' || szallithato || '|' || ceg || '|' ||"
                  " isz || '|' || varos || '|' || utca || '|' || ok, ',') from szallit")),
              L("500|1|50|Többletpéldány|Többletpéldány|2026-12-20 08:00|true|true|Vevő Kft|1111|Budapest|Fő utca 1|false"));
    EXPECT_EQ(E(L("select taska || '|' || mennyiseg::integer || '|' || ok || '|' || megjegyzes || '|' || userkod from"
                  " taskatobblet")),
              L("500|80|true|megjegyzés|42"));
    ASSERT_EQ(FUzenetek.size(), 1);
    EXPECT_EQ(FUzenetek[0].Esemeny, 202);
    // The message names the 50 copies to deliver, not the 80 recorded.
    EXPECT_EQ(FUzenetek[0].Uzenetszoveg, L("A táskához többletet rögzítettek\r\rTáska Naptár\rTöbblet: 50"));
    // Recorded again: the row is edited, not added.
    Ment({500, 30, false, false, QString()});
    // The second save changes the quantity to 30 and opens the row again, and its message has
    // event 203 in place of 202.
    EXPECT_EQ(E(L("select count(*) || '/' || max(mennyiseg)::integer || '/' || bool_or(ok) from taskatobblet")),
              L("1/30/false"));
    EXPECT_EQ(FUzenetek.last().Esemeny, 203);
}

TEST_F(TobbletSuite, PolicyOneAndAJobBagWithoutDeliveryDate)
{
    const TTobbletEredmeny r = Ment({501, 1200, false, true, QString()});
    // Nothing can be delivered under this policy, so there is no instruction although one was
    // asked for; the surplus still counts as settled.
    EXPECT_EQ(r.Diszpo, 0);
    EXPECT_EQ(E(L("select ok from taskatobblet where taska = 501")), L("true"));
    EXPECT_EQ(FUzenetek.last().Uzenetszoveg, L("A táskához elintézendő többletet rögzítettek\r\rTáska Plakát\rTöbblet: 1 200"));
    EXPECT_EQ(E(L("select allapot from taskatodo where taska = 501")), L("10"));
    // No delivery date: an instruction without a deadline, at the job bag's surplus address.
    const TTobbletEredmeny s = Ment({502, 40, false, true, QString()});
    ASSERT_GT(s.Diszpo, 0);
    // The coalesce is needed because a NULL date would make the whole concatenated text NULL.
    EXPECT_EQ(E(L("select coalesce(datum::text, 'NULL') || '|' || ceg || '|' || varos from szallit")), L("NULL|Raktár Bt|Győr"));
    // Not dispatched: open, and its to-do back to open.
    Ment({502, 40, false, false, QString()});
    EXPECT_EQ(E(L("select ok || '/' || (select allapot from taskatodo where taska = 502) from taskatobblet where taska = 502")),
              L("false/0"));
    FUzenetek.clear();
    Ment({502, 0, true, false, QString()});
    // A quantity of zero is accepted when the third value is true and closes the surplus; the same
    // zero without it throws below.
    EXPECT_EQ(E(L("select mennyiseg::integer || '/' || ok from taskatobblet where taska = 502")), L("0/true"));
    TPgTransaction tr(Conn());
    EXPECT_THROW(TobbletMentes(tr, {502, 0, false, true, QString()}), Exception);
}

TEST_F(TobbletSuite, DialogAsksAndRefuses)
{
    TTobbletPldForm f;
    // The form is loaded and its handlers are called directly, without running it modally.
    f.Betoltes(500);
    EXPECT_EQ(f.Egyeztetes->text(), L("A megrendelő max. 50 példányt átvesz"));
    TDialogScript s;
    s.Expect(L("Nem adott meg mennyiséget!"), L("OK"));
    f.btnOKClick();
    EXPECT_EQ(E(L("select count(*) from taskatobblet")), L("0"));
    f.Mennyiseg->SetValue(80);
    // The question offers the 50 copies allowed by the policy, not the 80 entered. "Nem" still
    // saves the surplus and closes with mrOk, but creates no instruction, hence 1/0.
    s.Expect(L("Felveszi a diszpóra a(z) 50 darab többletet?"), L("Nem"));
    f.btnOKClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(E(L("select count(*) || '/' || (select count(*) from szallit) from taskatobblet")), L("1/0"));
    // The check opens the dialog only for a customer delivery without a surplus row.
    EXPECT_FALSE(TobbletEllenorzes(500, 1));
    // Job bag 501 has no surplus row in this test, so it is the type 3 that keeps the dialog shut;
    // 500 was refused because of the row just saved.
    EXPECT_FALSE(TobbletEllenorzes(501, 3));
}

TEST_F(TobbletSuite, FailureAtEveryStatementLeavesNoSecondInstruction)
{
    // The fixture's collecting lambda is taken off before the communication's own initialization,
    // so the save no longer ends in FUzenetek.
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    KommunikacioInit::Initialization();
    // The callback opens and commits its own transaction, because it is run again for each
    // injected failure.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TPgTransaction tr(Conn());
        TobbletMentes(tr, {500, 80, false, true, QString()});
        tr.Commit();
        return true;
    });
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    // A lower bound on the count guards against a sweep that passes because it hardly ran.
    EXPECT_GT(n, 3);
    // One instruction and one surplus row come from the attempt that succeeds; a failed attempt
    // that left something behind would raise these counts.
    EXPECT_EQ(E(L("select count(*) || '/' || (select count(*) from taskatobblet) from szallit")), L("1/1"));
}

}  // namespace

}  // namespace test_tobbletpld
