// The state operations of dispatch instructions on the test server: the
// palletised quantity, ready to ship with its messages queued in the change's
// transaction and the job bag moved on, refused without the right, a switch
// made by a pallet's state without right or dialog, pallets locked, the
// reopening bounded to the instruction's quantity, the message template, the
// unit weight, and a failure at every statement of a switch and a reopening.

#include "dispatch/instructions/diszpoallapot.h"
#include "hooks/kommunikaciohooks.h"
#include "dispatch/notes/szallitdata.h"

#include "tests/stock/keszletinvariansok.h"

#include "communication/kommunikacioinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

namespace test_diszpoallapot {

namespace {

using namespace DiszpoAllapot;

// One message caught by the hook. The transaction flag is taken at the moment of the call, since
// by the time a test looks at the list the transaction is over.
struct TUzenet {
    int Esemeny;
    QString Szoveg;
    bool Tranzakcioban;
    QString Torzs;
    bool Html = false;
};

// Works on process-wide state: the user's rights, the data module and the message hook are
// replaced in SetUp and put back in TearDown.
class DiszpoAllapotSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // A copy taken while the fixture is constructed, before SetUp overwrites the list that this
    // function refers to.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    std::unique_ptr<TGuiAdatmodul> FGui;
    // A guarded pointer, so if the former module is destroyed in the meantime, null is put back
    // and not a dangling address.
    QPointer<TGuiAdatmodul> FRegiGui;
    QList<TUzenet> FUzenetek;

    void SetUp() override
    {
        // Instruction 1 is for 3,000 pieces on pallets of 100 * 4 * 5 = 2,000, collected by the
        // customer. Instruction 2 belongs to the same job bag but is of type 4, and 3 has no job
        // bag at all.
        Db().Exec(L("delete from szallit; delete from palettak; delete from autolog; delete from taska; delete from"
                    " partner; delete from allapot;"
                    "insert into allapot (kod, nev) values (10, 'Gyártás'), (40, 'Szállítható');"
                    "insert into partner (code, company, engedely) values (7, 'Vevő Kft', 2);"
                    "insert into taska (szam, taskaszam, cim, partner, allapot) values (500, '2026/500', 'Naptár', 7, 10);"
                    "insert into szallit (kod, taskaszam, tipus, pld, okdb, ceg, isz, varos, utca, sajat, ki, koteg,"
                    " alap, raklapsor) values (1, 500, 1, 3000, 0, 'Vevő Kft', '1111', 'Budapest', 'Fő utca 1', false,"
                    " 'KI', 100, 4, 5), (2, 500, 4, 100, 0, 'Műhely', '2222', 'Győr', 'Út 2', true, 'KI', 0, 0, 0);"
                    "insert into szallit (kod, taskaszam, adattipus, tipus, pld) values (3, null, 10, 1, 10)"));
        // 40 is the state the job bag is moved to, and 5 is the pallet state that can switch the
        // instruction. The expected values in the tests rest on both.
        TervixCommonTools::Nyomda.SzallithatoAllapot = 40;
        TervixCommonTools::Nyomda.PalettaSzallithato = 5;
        // The right needed to switch an instruction; the tests for refusals and pallets take it
        // away.
        TervixJogok::FelhasznaloJogai() = {1721};
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        // Messages are collected here instead of being passed on. The lambda refers to the
        // fixture, so it must not stay installed after the test.
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString& Torzs, bool Html, const QString&) {
            FUzenetek << TUzenet{r.Esemeny, r.Uzenetszoveg, Conn()->InTransaction(), Torzs, Html};
        };
    }
    // The hook is cleared while the fixture still exists, and the global module pointer is put
    // back before the module it points to is destroyed.
    void TearDown() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        GuiAdatmodul = FRegiGui;
        FGui.reset();
        TervixJogok::FelhasznaloJogai() = FJogok;
    }
    // The query's first value as text. A null turns into an empty string, so an empty log compares
    // equal to QString().
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    // Log rows in the order they were written, each as type:key:state. For example 9:1:1 is
    // instruction 1 set ready, and 10:11:5 is pallet 11 reaching state 5.
    static QString Autolog() { return E(L("select string_agg(tipus || ':' || kod || ':' || allapot, ',' order by id) from autolog where tipus in (7, 9, 10, 24, 25)")); }
    // Only these four events are listed, so others do not disturb the comparison. One sent outside
    // a transaction gets the mark (after), which makes the expected text fail.
    QString Esemenyek() const
    {
        QStringList r;
        for (const TUzenet& u : FUzenetek)
            if (QList<int>{13, 20, 402, 403}.contains(u.Esemeny))
                r << QString::number(u.Esemeny) + (u.Tranzakcioban ? QString() : L("(after)"));
        return r.join(L(","));
    }
    // A pallet of 4 bundles per layer, 5 layers, 2 extra bundles, 100 a bundle, 30 extra: 2,230 pieces.
    static void Paletta(int Kod, int Diszpo, int Statusz, bool Tobblet, bool Aktiv, int Allapot = 1)
    {
        // The count comes from 4 * 5 + 2 = 22 bundles, 22 * 100 = 2,200 pieces, plus the 30 loose
        // ones.
        Conn()->ExecSQL(L("insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab, statusz, tobblet, aktiv,"
                          " allapot) values ($1, $2, 4, 5, 2, 100, 30, $3, $4, $5, $6)"),
                        {Kod, Diszpo, Statusz, Tobblet, Aktiv, Allapot});
    }
};

TEST_F(DiszpoAllapotSuite, PalletisedQuantityLeavesOutSurplusLockedAndInactive)
{
    Paletta(11, 1, 1, false, true);
    EXPECT_EQ(Raklapozott(1), 2230);
    // Each of the next four pallets has a single reason to be left out: surplus, locked (status
    // 20), inactive, and status 0. The sum must stay at 2,230.
    Paletta(12, 1, 1, true, true);
    Paletta(13, 1, 20, false, true);
    Paletta(14, 1, 1, false, false);
    Paletta(15, 1, 0, false, true);
    EXPECT_EQ(Raklapozott(1), 2230);
    // The view still gives the surplus pallet its own quantity, so leaving it out is the work of
    // the sum and not of the view.
    EXPECT_EQ(E(L("select \"raklaponDB\" from v_palettak where kod = 12")), L("2230"));
}

TEST_F(DiszpoAllapotSuite, ReadyToShipSendsItsMessagesInsideTheChange)
{
    {
        TDialogScript s;
        s.Expect(L("Valóban átállítja a táska állapotát?"), L("Igen"));
        // The function toggles the flag: this call sets it, and the same call further down clears
        // it.
        ASSERT_TRUE(DiszpoSzallithatoValtas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("true"));
    EXPECT_EQ(Autolog(), L("9:1:1"));
    // The customer collects, the partner needs a permission: 13, 20 and 402, none after the commit.
    EXPECT_EQ(Esemenyek(), L("13,20,402"));
    EXPECT_TRUE(FUzenetek[0].Szoveg.startsWith(L("A diszpo sor szállítható: \rTáska: 2026/500")))
        << FUzenetek[0].Szoveg.toStdString();
    EXPECT_TRUE(FUzenetek[0].Szoveg.contains(L("Szállítási cím: 1111 Budapest, Fő utca 1\r")));
    EXPECT_TRUE(FUzenetek[0].Szoveg.contains(L("Irány: KI\rSzállít: megrendelő")));
    EXPECT_EQ(E(L("select allapot from taska where szam = 500")), L("40"));

    FUzenetek.clear();
    ASSERT_TRUE(DiszpoSzallithatoValtas(1));
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("false"));
    EXPECT_EQ(Esemenyek(), QString()) << "clearing the flag sends nothing";

    ASSERT_TRUE(DiszpoSzallithatoValtas(2));
    EXPECT_EQ(Esemenyek(), L("13,403")) << "a technical delivery of the print shop";
    // The flag is still set and logged as 9:3:1; only the messages are missing, so the event list
    // stays as it was.
    ASSERT_TRUE(DiszpoSzallithatoValtas(3));
    EXPECT_EQ(Esemenyek(), L("13,403")) << "a finished-goods order row sends nothing";
    EXPECT_EQ(Autolog(), L("9:1:1,9:1:0,9:2:1,9:3:1"));
}

// The customer's message (event 20) takes the event's HTML layout with the
// message, the quantity still to ship, its pallets and the line's QR code.
TEST_F(DiszpoAllapotSuite, CustomerMessageFillsTheEventsHtmlLayout)
{
    // Placeholders are written in mixed case to show that case does not matter. With 500 of 3,000
    // shipped, 2,500 remain for the quantity.
    Db().Exec(L("delete from esemenytipus where kod = 20; insert into esemenytipus (kod, nev, html, htmluzenet) values"
                " (20, 'Szállítható', true, '<p>{uzenet}</p><p>{MENNYISEG} pld, {raklapszam} raklap</p>{qr}');"
                " update szallit set okdb = 500 where kod = 1"));
    // The layouts are kept in memory, so they are dropped before the switch to pick up the new
    // one, and again after it so that later tests do not get it.
    TervixCommonTools::AutoUzenetHTMLFelszabaditas();
    TDialogScript s;
    // Saying no only leaves the job bag where it is; the instruction is switched and the messages
    // go out all the same.
    s.Expect(L("Valóban átállítja a táska állapotát?"), L("Nem"));
    ASSERT_TRUE(DiszpoSzallithatoValtas(1));
    TervixCommonTools::AutoUzenetHTMLFelszabaditas();
    const auto u = std::find_if(FUzenetek.cbegin(), FUzenetek.cend(), [](const TUzenet& x) { return x.Esemeny == 20; });
    ASSERT_NE(u, FUzenetek.cend());
    EXPECT_TRUE(u->Html);
    // 2,500 still to ship on pallets of 100 × 4 × 5 = 2,000: two pallets.
    EXPECT_TRUE(u->Torzs.startsWith(L("<p>A diszpo sor szállítható: \rTáska: 2026/500"))) << u->Torzs.toStdString();
    EXPECT_TRUE(u->Torzs.contains(L("</p><p>2 500 pld, 2 raklap</p>"))) << u->Torzs.toStdString();
    EXPECT_TRUE(u->Torzs.contains(L("<img"), Qt::CaseInsensitive)) << "the QR code";
    // The layout belongs to event 20 alone, so the other messages of the same switch must stay
    // plain text.
    for (const TUzenet& x : FUzenetek) {
        if (x.Esemeny != 20) {
            EXPECT_FALSE(x.Html) << x.Esemeny;
        }
    }
}

TEST_F(DiszpoAllapotSuite, RefusalsChangeNothing)
{
    TervixJogok::FelhasznaloJogai() = {};
    TDialogScript s;
    s.Expect(L("Nincs jogosultsága diszpó sort szállíthatóra állítani!"), L("OK"));
    EXPECT_FALSE(DiszpoSzallithatoValtas(1));
    TervixJogok::FelhasznaloJogai() = {1721};
    // The second expectation is added after the first dialog has been answered, so the two
    // refusals are checked one by one.
    s.Expect(L("A diszpo sor nem található!"), L("OK"));
    EXPECT_FALSE(DiszpoSzallithatoValtas(99));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select count(*) from szallit where szallithato")), L("0"));
    EXPECT_EQ(Autolog(), QString());
}

// A pallet reaching the deliverable state switches its instruction with no
// right and no dialog, counting the palletised pallets only.
TEST_F(DiszpoAllapotSuite, PalletStateSwitchesWithoutRightOrDialog)
{
    TervixJogok::FelhasznaloJogai() = {};
    TDialogScript s;   // any dialog fails the test
    Paletta(11, 1, 1, false, true);
    Paletta(12, 1, 1, true, true, 5);   // surplus
    Paletta(13, 1, 20, false, true, 5); // locked
    SetPalettaAllapot(11, 5);
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("false")) << "2,230 of 3,000 counted";
    SetPalettaAllapot(11, 5);
    EXPECT_EQ(Autolog(), L("10:11:5")) << "an unchanged state writes nothing";
    // The second countable pallet brings the total to 2,230 + 2,230 = 4,460, which covers the
    // 3,000 ordered. Only now may the instruction switch.
    Paletta(14, 1, 1, false, true);
    SetPalettaAllapot(14, 5);
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("true"));
    // The pallet's entry comes before the instruction's, since the pallet's change is what
    // triggers the switch.
    EXPECT_EQ(Autolog(), L("10:11:5,10:14:5,9:1:1"));
    EXPECT_EQ(E(L("select allapot from taska where szam = 500")), L("40"));
    EXPECT_EQ(Esemenyek(), L("13,20,402"));
    // There is no pallet 99. This form catches the error itself, so the caller sees neither an
    // exception nor a dialog.
    SetPalettaAllapot(99, 5);   // only logged
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Inside a caller's transaction the pallet's state goes through the
// joining form, which leaves the instruction's check to the caller and goes
// with its rollback; the windows' forms start their own transaction and are
// refused there, changing nothing.
TEST_F(DiszpoAllapotSuite, InsideACallersTransactionThePalletStateIsTheCallers)
{
    Paletta(11, 1, 1, false, true);
    {
        // Never committed, so leaving the block rolls it back; the two checks after it rely on
        // that.
        TPgTransaction tr(Conn());
        SetPalettaAllapot(11, 5);   // refused, only logged
        EXPECT_EQ(E(L("select allapot from palettak where kod = 11")), L("1"));
        // Unlike the state change above, the lock toggle lets its error through to the caller.
        EXPECT_ANY_THROW(PalettaZarolasValtas(11));
        // The two refused calls must not have ended the caller's transaction, because the joining
        // form still works in it.
        ASSERT_TRUE(tr.Active());
        // The result is the key of the instruction that the caller has to check, or -1 when the
        // pallet was already in that state and nothing was written.
        EXPECT_EQ(SetPalettaAllapot(tr, 11, 5), 1) << "the instruction to check";
        EXPECT_EQ(SetPalettaAllapot(tr, 11, 5), -1) << "already in that state";
        EXPECT_EQ(Autolog(), L("10:11:5"));
    }
    EXPECT_EQ(E(L("select allapot from palettak where kod = 11")), L("1"));
    EXPECT_EQ(Autolog(), QString());
}

TEST_F(DiszpoAllapotSuite, LockToggle)
{
    Paletta(11, 1, 1, false, true);
    // Two calls take the status from 1 to 20 and back to 1. The third, with key 0, does nothing
    // and leaves no entry.
    PalettaZarolasValtas(11);
    PalettaZarolasValtas(11);
    PalettaZarolasValtas(0);
    EXPECT_EQ(Autolog(), L("24:11:20,24:11:1"));
}

TEST_F(DiszpoAllapotSuite, ReopenIsBoundedByTheQuantity)
{
    // Instruction 1 is closed with everything shipped, while 2 is closed with a quantity of 0,
    // which is the smallest case the dialog can meet.
    Conn()->ExecSQL(L("update szallit set pld = 2000, okdb = 2000, ok = true where kod = 1;"
                      " update szallit set pld = 0, okdb = 0, ok = true where kod = 2"));
    {
        TDialogScript s;
        // The dialog's upper limit is the instruction's quantity. Reopening 500 of 2,000 sets okdb
        // to 2,000 - 500 = 1,500 and clears ok.
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
            auto* g = qobject_cast<Tfrm_GetValue*>(f);
            EXPECT_EQ(g->FMaxValue.toInt(), 2000);
            EXPECT_FALSE(g->FZeroAllowed);
            g->spe_int->SetValue(500);
            return TModalResult(mrOk);
        });
        ASSERT_TRUE(DiszpoUjraSzallithato(1));
        // Below one piece only 0 is offered, so okdb cannot go below 0.
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
            auto* g = qobject_cast<Tfrm_GetValue*>(f);
            EXPECT_EQ(g->FMaxValue.toInt(), 0);
            return TModalResult(mrCancel);
        });
        EXPECT_FALSE(DiszpoUjraSzallithato(2));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(E(L("select okdb::integer || '/' || ok from szallit where kod = 1")), L("1500/false"));
    // Only the confirmed reopening is logged; the cancelled one leaves no trace.
    EXPECT_EQ(Autolog(), L("7:1:30"));
    // Both values lie outside 0 to 2,000: the first would put okdb at 2,001, above the quantity,
    // and the second at -0.5. Each gets a transaction of its own, which is rolled back.
    for (double q : {-1.0, 2000.5}) {
        TPgTransaction tr(Conn());
        EXPECT_THROW(DiszpoUjraSzallithatoMennyiseg(tr, 1, q), Exception) << q;
    }
    {
        TPgTransaction tr(Conn());
        EXPECT_THROW(DiszpoUjraSzallithatoMennyiseg(tr, 2, 1), Exception) << "okdb would be -1";
    }
    EXPECT_EQ(E(L("select min(okdb)::integer from szallit")), L("0"));
}

TEST_F(DiszpoAllapotSuite, FailureAtEveryStatementOfASwitchAndAReopening)
{
    // The collecting hook is replaced by the real message service, so that its database statements
    // are also among the points where a failure is injected.
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    KommunikacioInit::Initialization();   // the events through the database
    // The injected failures bring up dialogs no script expects. They are tolerated during the two
    // runs, and afterwards the handler that fails the test is set again.
    TDialogScript::SetFailureHandler([](const QString&) {});
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TDialogScript s;
        return DiszpoSzallithatoValtas(1, true);
    });
    const int m = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        TPgTransaction tr(Conn());
        DiszpoUjraSzallithatoMennyiseg(tr, 2, 40);
        tr.Commit();
        return true;
    });
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    // The lower bounds keep the test from passing idly when hardly any statement was hit.
    EXPECT_GT(n, 4);
    EXPECT_GT(m, 2);
    // The switch is a toggle, so true means that no failed attempt left the flag changed. Okdb
    // becomes the quantity minus the reopened pieces, 100 - 40 = 60, and does not depend on the 0
    // it held before.
    EXPECT_EQ(E(L("select szallithato || '/' || (select okdb::integer from szallit where kod = 2) from szallit where"
                  " kod = 1")),
              L("true/60"));
}

TEST_F(DiszpoAllapotSuite, ARaisingStatementPutsTheCursorBack)
{
    // The trigger makes each update of an instruction fail, so the switch breaks off at a point
    // where the cursor may already have been changed.
    Db().Exec(L("create or replace function teszt_tilt() returns trigger language plpgsql as"
                " $$ begin raise exception 'tiltva'; end $$;"
                " create trigger tilt before update on szallit for each row execute function teszt_tilt()"));
    const int elotte = TervixCommonTools::ScreenCursorLekeres();
    TDialogScript s;
    EXPECT_ANY_THROW(DiszpoSzallithatoValtas(1, true));
    EXPECT_EQ(TervixCommonTools::ScreenCursorLekeres(), elotte);
    // The trigger goes first, as PostgreSQL will not drop a function that a trigger still uses.
    // SetUp only deletes rows, so a trigger left behind would break later tests.
    Db().Exec(L("drop trigger tilt on szallit; drop function teszt_tilt()"));
    EXPECT_EQ(E(L("select szallithato from szallit where kod = 1")), L("false"));
}

// Needs no database: the template is filled from the current row of a data set in memory holding
// just these six fields.
TEST(DiszpoSablon, FiguresOfTheInstruction)
{
    TClientDataSet d;
    for (const char* m : {"kod", "pld", "okdb", "koteg", "alap", "raklapsor"})
        d.FieldDefs().Add(QString::fromLatin1(m), ftInteger);
    d.CreateDataSet();
    d.Append();
    const int ertekek[] = {5, 10000, 4000, 10, 10, 10};
    int i = 0;
    for (const char* m : {"kod", "pld", "okdb", "koteg", "alap", "raklapsor"})
        d.FieldByName(QString::fromLatin1(m))->SetAsInteger(ertekek[i++]);
    d.Post();
    // The quantity is 10,000 - 4,000 = 6,000 and a pallet holds 10 * 10 * 10 = 1,000, hence 6
    // pallets. A placeholder used twice is filled both times, whatever its case.
    EXPECT_EQ(DiszpoSablonKitoltes(&d, L("{mennyiseg} db, {RAKLAPSZAM} raklap, {Mennyiseg}")), L("6 000 db, 6 raklap, 6 000"));
    d.Edit();
    // More is shipped than ordered, which would give -2,000 but is shown as 0. With a bundle size
    // of 0 the pallet holds nothing, and the count must come out as 0 without a division by zero.
    d.FieldByName(QStringLiteral("okdb"))->SetAsInteger(12000);
    d.FieldByName(QStringLiteral("koteg"))->SetAsInteger(0);
    d.Post();
    EXPECT_EQ(DiszpoSablonKitoltes(&d, L("{mennyiseg}/{raklapszam}")), L("0/0"));
}

TEST(DiszpoEgysegsulyTabla, OwnWeightElseJobBagElseJob)
{
    // A non-zero E is taken as it is. Otherwise the result is B, or W if B is 0, times 1,000 over
    // N: 60 * 1,000 / 3,000 = 20 and 45 * 1,000 / 3,000 = 15. An N of 0 gives 0 instead of
    // dividing, and 10 * 1,000 / 3,000 is rounded to 3.333.
    struct {
        double N, W, B, E, G;
    } esetek[] = {{3000, 45, 0, 12.5, 12.5}, {3000, 45, 0, 0, 15}, {3000, 45, 60, 0, 20}, {0, 45, 60, 0, 0},
                  {3000, 10, 0, 0, 3.333}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.N << "/" << e.W << "/" << e.B << "/" << e.E);
        // This comparison allows only a few units in the last binary place, so an unrounded 3.3333
        // would not pass as 3.333.
        EXPECT_DOUBLE_EQ(DiszpoEgysegsuly(e.N, e.W, e.B, e.E), e.G);
    }
}

}  // namespace

}  // namespace test_diszpoallapot
