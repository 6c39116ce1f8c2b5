// The voucher editor and its closing, and the package breakdown, offscreen
// on the test server: entering lines, the breakdown of a purchase receipt
// into packages, the closing through the voucher generator with the
// engine's invariants after it, a failed save that keeps every line, the
// checks before the save, and the small rules of the entry row.

#include "stock/documents/bizonylat.h"
#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/items/variant/szamolo.h"
#include "tests/stock/documents/dokumentumfixture.h"

#include "framework/tervixcds.h"
#include "framework/tervixjogok.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/raised.h"
#include "ui/frmgetvalue.h"
#include "ui/progress_modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>

#include <gtest/gtest.h>
#include "hooks/stockitemshooks.h"

namespace test_bizonylat {

namespace {

using dokumentumteszt::DokumentumSuite;
using tvxtest::RaisedMessage;

// The progress window of "Lezárás" runs its step when the script answers it.
void Mentes(TDialogScript& s)
{
    // One expectation serves one closing, so a test that clicks OK twice has to queue this twice.
    // Calling the timer handler by hand runs the save without waiting for the timer.
    s.ExpectForm(QStringLiteral("Tfrm_Progress_Modal"), [](TForm* f) {
        static_cast<Tfrm_Progress_Modal*>(f)->tim_startTimer(nullptr);
        return mrClose;
    });
}

QList<double> Mennyisegek(TDataSet* DS, const char* Mezo = "mennyiseg")
{
    // The walk moves the dataset's own cursor and leaves it at the end. Callers that go on to read
    // or edit a row have to position it again first.
    QList<double> r;
    for (DS->First(); !DS->Eof(); DS->Next())
        r << DS->FieldByName(QString::fromLatin1(Mezo))->AsFloat();
    return r;
}

QList<bool> Jelzok(TDataSet* DS, const char* Mezo)
{
    QList<bool> r;
    for (DS->First(); !DS->Eof(); DS->Next())
        r << DS->FieldByName(QString::fromLatin1(Mezo))->AsBoolean();
    return r;
}

// Adds nothing to the shared fixture but a suite name of its own, and serves as the base of the
// simple path's fixture further down.
class BizonylatTest : public DokumentumSuite {};

// --- Breakdown --------------------------------------------------------------------------------

TEST_F(BizonylatTest, SplitFillsTheRequestWithEqualPackagesAndOpensOnlyTheLast)
{
    // The dialog is used without being shown. The article and the request have to be set before
    // Elokeszit(), which prepares the rows and the state of the OK button from them.
    Tfrm_CikkCsomagBizRendAlabontas f;
    f.FCikk_Kod = Sarzs;
    f.e_igeny->SetValue(1000.0);
    f.Elokeszit();
    EXPECT_FALSE(f.b_ok->isEnabled()) << "the rows do not sum to the request yet";

    f.e_bontas->SetValue(1000.0);   // a package as large as what is missing adds nothing
    f.b_bontassalClick();
    EXPECT_TRUE(f.cdsTetelek->IsEmpty());

    // 1000 split by 300 gives three full packages and a remainder of 100. The remainder becomes
    // the last package and is the one flagged as opened.
    f.e_bontas->SetValue(300.0);
    f.b_bontassalClick();
    EXPECT_EQ(Mennyisegek(f.cdsTetelek), (QList<double>{300, 300, 300, 100}));
    EXPECT_EQ(Jelzok(f.cdsTetelek, "bontott"), (QList<bool>{false, false, false, true}));
    EXPECT_EQ(f.e_elteres->Value(), 0.0);
    EXPECT_TRUE(f.b_ok->isEnabled());

    // A quotient that is not exact in binary adds no empty package.
    Tfrm_CikkCsomagBizRendAlabontas g;
    g.FCikk_Kod = Sarzs;
    g.e_igeny->SetValue(0.9);
    g.Elokeszit();
    // In doubles 0.3 + 0.3 + 0.3 gives 0.8999999999999999. An exact comparison with 0.9 would
    // leave OK disabled or make a fourth package out of the tiny remainder.
    g.e_bontas->SetValue(0.3);
    g.b_bontassalClick();
    EXPECT_EQ(g.cdsTetelek->RecordCount(), 3);
    EXPECT_TRUE(g.b_ok->isEnabled());
}

TEST_F(BizonylatTest, BreakdownHandsEveryRowBackAndRefusesAnArticleWithAutomaticPackages)
{
    // The result dataset is declared outside the script's block because the rows are read after
    // the window has gone.
    TTervixClientDataSet eredmeny;
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagBizRendAlabontas"), [](TForm* f) {
            auto* d = static_cast<Tfrm_CikkCsomagBizRendAlabontas*>(f);
            d->b_egyClick();   // one package of the whole request
            d->b_ujClick();    // and an empty one at the top
            d->cdsTetelek->First();
            d->cdsTetelek->Edit();
            d->cdsTetelek->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(QStringLiteral("SZ-1"));
            d->cdsTetelek->Post();
            d->b_okClick();
            return d->ModalResult();
        });
        EXPECT_TRUE(CikkCsomagBizRendAlabontas::Bizonylat_Csomag_Alabontas(Sarzs, &eredmeny, false, 250));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The empty row is handed back as 0 together with the 250. This mode leaves it to the caller,
    // while the purchase-order mode below refuses a new row of 0.
    EXPECT_EQ(Mennyisegek(&eredmeny), (QList<double>{0, 250}));
    // Mennyisegek() has just run to the end, so the cursor goes back to the top row, the one that
    // got the external id.
    eredmeny.First();
    EXPECT_EQ(eredmeny.FieldByName(QStringLiteral("kulso_azo"))->AsString(), QStringLiteral("SZ-1"));

    TTervixClientDataSet masik;
    // The anonymous article has package type 50 where the batch article has 100. The refusal comes
    // as an exception, and no script is waiting here to answer a window.
    EXPECT_EQ(RaisedMessage([&] { CikkCsomagBizRendAlabontas::Bizonylat_Csomag_Alabontas(Anonim, &masik, false, 5); }),
              QStringLiteral("Automatikus cikknél ez a funkció nem használható!"));
}

TEST_F(BizonylatTest, StocktakingAcceptsADifferenceAfterTheQuestion)
{
    TTervixClientDataSet eredmeny;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagBizRendAlabontas"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CikkCsomagBizRendAlabontas*>(f);
        EXPECT_FALSE(d->e_igeny->ReadOnly()) << "the request is editable in stocktaking";
        EXPECT_TRUE(d->b_ok->isEnabled());
        // 100 split by 40 gives 40, 40 and 20. Deleting the last row leaves 80, a difference of 20
        // that would block OK in the ordinary mode but here only leads to the question.
        d->e_bontas->SetValue(40.0);
        d->b_bontassalClick();
        d->cdsTetelek->Last();
        d->cdsTetelek->Delete();
        d->b_okClick();
        return d->ModalResult();
    });
    s.Expect(QStringLiteral("A létrehozandó mennyiség eltér az eredetitől. Valóban ezt akarja?"), QStringLiteral("Igen"));
    EXPECT_TRUE(CikkCsomagBizRendAlabontas::Leltar_Csomag_Alabontas(Sarzs, &eredmeny, 100));
    EXPECT_EQ(Mennyisegek(&eredmeny), (QList<double>{40, 40}));
}

TEST_F(BizonylatTest, RollLabelsReadTheWeightFromTheBarcodeAndMayDifferFromTheRequest)
{
    // This scope covers the fixture's installation 375 for the rest of the test. The assertion
    // after it makes sure the roll-label rules are really in force before anything is concluded
    // from them.
    tvxtest::TInstallationScope tekercses{431};
    ASSERT_TRUE(TervixCommonTools::IsTekercsesNyomda());
    Tfrm_CikkCsomagBizRendAlabontas f;
    f.FCikk_Kod = Sarzs;
    f.e_igeny->SetValue(500.0);
    f.Elokeszit();
    EXPECT_TRUE(f.b_ok->isEnabled()) << "roll-label installations may take another quantity";
    // The barcode is written into a row, so an empty one is made first.
    f.b_ujClick();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
        // The text carries 0125 after its first eight characters, which is read as the quantity
        // 125. The blank at the end is there to be trimmed: the whole code without it becomes the
        // external id.
        static_cast<Tfrm_GetValue*>(d)->e_str->SetText(QStringLiteral("ABCDEFGH0125XYZ "));
        return mrOk;
    });
    f.b_vonalkodClick();
    EXPECT_EQ(f.cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->AsFloat(), 125.0);
    EXPECT_EQ(f.cdsTetelek->FieldByName(QStringLiteral("kulso_azo"))->AsString(), QStringLiteral("ABCDEFGH0125XYZ"));
}

// --- Breakdown of a purchase-order line (mode 30) ----------------------------------------------

class RendelesAlabontas : public DokumentumSuite {
protected:
    // The purchase-order line that the tests of this fixture break down: 1000 of the batch
    // article. The queries below repeat the code as a literal, so they have to change with it.
    static constexpr int Rendal = 501;
    void SetUp() override
    {
        // The shared seeding runs first because the order line names article 9101. It does not
        // touch rendal, so that table is emptied here.
        DokumentumSuite::SetUp();
        Conn()->ExecSQL(QStringLiteral("delete from rendal; insert into rendal (pkod, kod, cikk, mennyiseg)"
                                       " values (501, 50, 9101, 1000)"));
    }
    // The order line's packages as "state:quantity/original:opened:csk:delivery note", by code.
    static QString Csomagok()
    {
        // A package reads like "0:0/250:false:CSK1:SZ-9": state 0, quantity 0 of an original 250,
        // not opened, then the two texts. The coalesce matters, since a null in the concatenation
        // would drop the whole package from the result.
        return Ertek(QStringLiteral("select string_agg(allapot || ':' || mennyiseg || '/' || eredeti_mennyiseg || ':'"
                                    " || megbontott || ':' || coalesce(csk_kod, '') || ':' || coalesce(szallitoszam,"
                                    " ''), ',' order by kod) from cikk_csomag where rendal_pkod = 501"))
            .toString();
    }
    static QList<int> Kodok()
    {
        // Codes in ascending order, so a package created later is expected behind the older ones.
        // The tests compare positions and sizes of codes to tell a kept package from a new one.
        QList<int> r;
        for (auto q = keszletinvariansok::Lekerdezes(
                 QStringLiteral("select kod from cikk_csomag where rendal_pkod = 501 order by kod"));
             !q->Eof(); q->Next())
            r << q->Fields()[0]->AsInteger();
        return r;
    }
    // Runs the dialog on the order line; Valasz acts in it.
    static bool Dialogus(double Igeny, std::function<void(Tfrm_CikkCsomagBizRendAlabontas*)> Valasz)
    {
        // The callback sets the window's result by clicking OK or cancel, and that decides what is
        // returned. It may run a script of its own for messages that come up while the window is
        // open.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagBizRendAlabontas"), [&Valasz](TForm* f) {
            auto* d = static_cast<Tfrm_CikkCsomagBizRendAlabontas*>(f);
            Valasz(d);
            return d->ModalResult();
        });
        // No result dataset is passed: in this mode the rows are not handed back but saved as
        // packages of the order line.
        const bool r = CikkCsomagBizRendAlabontas::Csomag_Alabontas_Megnyitasa(
            Tfrm_CikkCsomagBizRendAlabontas::Mihez_Rendeles, Sarzs, Rendal, false, nullptr, QStringLiteral("SZ-9"),
            QStringLiteral("CSK1"), Igeny);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return r;
    }
};

TEST_F(RendelesAlabontas, RowsBecomeInactivePackagesOfTheOrderLineAndARemovedRowTakesItsPackage)
{
    EXPECT_TRUE(Dialogus(600, [](Tfrm_CikkCsomagBizRendAlabontas* d) {
        EXPECT_TRUE(d->tvTetelek->FindItemByName(QStringLiteral("colCsomagAzo"))->Visible());
        // 600 split by 250 gives 250, 250 and an opened remainder of 100.
        d->e_bontas->SetValue(250.0);
        d->b_bontassalClick();
        d->b_okClick();
    }));
    // An ordered package keeps its size in the original quantity and has 0 as its current
    // quantity, so it does not count as stock.
    EXPECT_EQ(Csomagok(), QStringLiteral("0:0/250:false:CSK1:SZ-9,0:0/250:false:CSK1:SZ-9,0:0/100:true:CSK1:SZ-9"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from cikk_csomag where rendal_pkod = 501 and egysegar = 12"
                                   " and csomag_azonosito <> ''"))
                  .toInt(),
              3)
        << "priced at the article's last purchase price, with a printed id";
    EXPECT_EQ(Raktar(Sarzs), 0.0) << "ordered packages are no stock";
    Invariansok();
    const QList<int> elso = Kodok();

    // Opened again: the packages are the rows; the first grows, the last goes, a new one comes.
    EXPECT_TRUE(Dialogus(600, [&elso](Tfrm_CikkCsomagBizRendAlabontas* d) {
        // The rows come back with the original quantities, not with the current quantity of 0.
        EXPECT_EQ(Mennyisegek(d->cdsTetelek), (QList<double>{250, 250, 100}));
        EXPECT_EQ(Jelzok(d->cdsTetelek, "aktiv"), (QList<bool>{false, false, false}));
        d->cdsTetelek->First();
        EXPECT_EQ(d->cdsTetelek->FieldByName(QStringLiteral("csomag_kod"))->AsInteger(), elso[0]);
        EXPECT_EQ(d->cdsTetelek->FieldByName(QStringLiteral("csomag_azonosito"))->AsString(),
                  Ertek(QStringLiteral("select csomag_azonosito from cikk_csomag where kod = $1"), {elso[0]}).toString());
        // The first row grows from 250 to 300 and the row of 100 goes, which leaves 550 of the
        // 600. That is the missing 50 the new row picks up.
        d->cdsTetelek->Edit();
        d->cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(300);
        d->cdsTetelek->Post();
        d->cdsTetelek->Last();
        d->b_torlesClick();
        d->b_egyClick();   // the missing 50
        d->b_okClick();
    }));
    const QList<int> masodik = Kodok();
    ASSERT_EQ(masodik.size(), 3);
    EXPECT_EQ(masodik[0], elso[0]);
    EXPECT_EQ(masodik[1], elso[1]);
    // A code above the old highest one proves that the third package was created anew and that the
    // removed one was not reused.
    EXPECT_GT(masodik[2], elso[2]) << "the removed row's package is gone, the new row has a new one";
    // The new package of 50 is not opened, unlike the removed remainder of 100: b_egy makes one
    // whole package of what is missing.
    EXPECT_EQ(Csomagok(), QStringLiteral("0:0/300:false:CSK1:SZ-9,0:0/250:false:CSK1:SZ-9,0:0/50:false:CSK1:SZ-9"));
    Invariansok();
}

// OK deletes a removed row's package, changes one and creates one: every
// statement failed in turn leaves the order line's packages as they were.
TEST_F(RendelesAlabontas, EveryStatementOfTheSaveFailedInTurnLeavesNothingBehind)
{
    EXPECT_TRUE(Dialogus(500, [](Tfrm_CikkCsomagBizRendAlabontas* d) {
        d->e_bontas->SetValue(250.0);
        d->b_bontassalClick();
        d->b_okClick();
    }));
    const QList<int> elotte = Kodok();
    ASSERT_EQ(elotte.size(), 2);
    // The lambda is run again and again with a different statement failing, until a run gets
    // through. It builds a new dialog each time, so that every run starts from the stored packages
    // and not from the edits of a failed one.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        Tfrm_CikkCsomagBizRendAlabontas d;
        // These fields stand in for the arguments of Csomag_Alabontas_Megnyitasa(). They have to
        // be set before Elokeszit(), which loads the order line's packages by them.
        d.FMihez = Tfrm_CikkCsomagBizRendAlabontas::Mihez_Rendeles;
        d.FCikk_Kod = Sarzs;
        d.FRendal_PKod = Rendal;
        d.e_igeny->SetValue(500.0);
        d.Elokeszit();
        d.cdsTetelek->First();
        d.cdsTetelek->Edit();
        // 300 in place of the first 250 and the second row removed leave 200 of the 500 for the
        // new row. One save thus holds a change, a deletion and a creation.
        d.cdsTetelek->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(300);
        d.cdsTetelek->Post();
        d.cdsTetelek->Last();
        d.b_torlesClick();
        d.b_egyClick();
        d.b_okClick();
        // Tells the helper whether this run saved.
        return d.ModalResult() == mrOk;
    });
    // Guards the test itself: with only a few statements tried, the save would hardly have been
    // covered.
    EXPECT_GT(n, 5);
    const QList<int> utana = Kodok();
    ASSERT_EQ(utana.size(), 2);
    EXPECT_EQ(utana[0], elotte[0]);
    EXPECT_GT(utana[1], elotte[1]);
    // This is the state after the run that succeeded. The kept package still has its CSK1 and SZ-9
    // from the first dialog, while the new one has neither because they were not set on this
    // dialog.
    EXPECT_EQ(Csomagok(), QStringLiteral("0:0/300:false:CSK1:SZ-9,0:0/200:false::"));
    Invariansok();
}

TEST_F(RendelesAlabontas, ActivePackagesStayAndAFailedSaveWritesNothing)
{
    // A received package of the order line, and one ordered (inactive) one.
    const int aktiv = Csomagjai(Bevetelezes({{Sarzs, 200, 12}})).value(0);
    // The receipt was booked without an order line, so its package is tied to one by hand. It is
    // active, because it has been received.
    Conn()->ExecSQL(QStringLiteral("update cikk_csomag set rendal_pkod = 501 where kod = $1"), {aktiv});
    EXPECT_TRUE(Dialogus(300, [](Tfrm_CikkCsomagBizRendAlabontas* d) {
        EXPECT_EQ(Jelzok(d->cdsTetelek, "aktiv"), (QList<bool>{true}));
        EXPECT_EQ(d->e_mennyiseg->Value(), 0.0) << "an active package is not counted";
        // The active 200 does not reduce what is missing, so the new package takes the full 300.
        d->b_egyClick();
        d->b_okClick();
    }));
    // value(1) gives 0 when there is no second package, and the assertion below then stops the
    // test.
    const int inaktiv = Kodok().value(1);
    ASSERT_GT(inaktiv, aktiv);
    Invariansok();

    const int masik = Csomagjai(Bevetelezes({{Sarzs, 70, 12}})).value(0);
    // Taken after the second receipt and before the dialog, so any difference found later comes
    // from the refused save.
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    EXPECT_FALSE(Dialogus(300, [&](Tfrm_CikkCsomagBizRendAlabontas* d) {
        d->cdsTetelek->First();
        ASSERT_TRUE(d->cdsTetelek->FieldByName(QStringLiteral("aktiv"))->AsBoolean());
        // A script inside the running script: it answers only the message that this one click
        // brings up.
        TDialogScript s;
        s.Expect(QStringLiteral("Aktív csomag már nem törölhető!"), QStringLiteral("OK"), TDialogScript::Exact);
        d->b_torlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(d->cdsTetelek->RecordCount(), 2);

        // A new row of 0 is refused.
        d->b_ujClick();
        EXPECT_EQ(RaisedMessage([&] { d->b_okClick(); }), QStringLiteral("Egy új csomag mennyisége 0!"));
        d->cdsTetelek->First();
        d->cdsTetelek->Delete();   // the empty new row at the top

        // The ordered row goes, a new one takes its quantity; meanwhile another
        // received package joined the order line: refused after the ordered
        // package's deletion, which is rolled back.
        d->cdsTetelek->Last();
        // This removes the ordered row of 300 from the dialog. Its package is deleted from the
        // database only when OK saves.
        d->b_torlesClick();
        d->b_egyClick();
        // Plays the part of another user. The dialog loaded its rows earlier and does not know
        // this package, so it would look like a row that had been removed.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set rendal_pkod = 501 where kod = $1"), {masik});
        EXPECT_EQ(RaisedMessage([&] { d->b_okClick(); }),
                  QStringLiteral("Az egyik rendelés bontás sor csomagja már aktív, nem törölhető!"
                                 "Kérem, hogy zárja be és nyissa meg újra ezt a dialógus!"));
        // The exception must not leave the transaction open, or the next statements would run
        // inside the failed save.
        EXPECT_FALSE(Conn()->InTransaction());
        // The test's own change is taken back before the comparison; otherwise it would show up as
        // a difference.
        Conn()->ExecSQL(QStringLiteral("update cikk_csomag set rendal_pkod = null where kod = $1"), {masik});
        EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()), QStringList());
        // Cancelling gives the false that the call around this callback expects.
        d->b_megsem->click();
    }));
    EXPECT_EQ(Kodok(), (QList<int>{aktiv, inaktiv}));
    Invariansok();
}

// --- The editor, end to end ---------------------------------------------------------------------

TEST_F(BizonylatTest, AReceiptOfABatchArticleIsBrokenDownAndSavedWithTheEngineInvariants)
{
    // Has to be read before the booking: the check at the end compares the voucher's effect with
    // this earlier stock.
    const auto elotte = keszletinvariansok::RaktarAllapot();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [&s](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        // The caption joins the movement's sign B and its next number 41 from the seeded row.
        EXPECT_EQ(b->Caption(), QStringLiteral("Bevét - B41"));
        EXPECT_EQ(b->Cikk->FieldByName(QStringLiteral("kod"))->AsInteger(), Sarzs) << "positioned on the start article";
        EXPECT_TRUE(b->gb_ar->isVisible()) << "a purchase shows the price";
        b->e_mennyiseg->SetValue(1000.0);
        b->e_egysegar->SetValue(12.5);
        // For a batch article this opens the breakdown window, which the next queued form answers
        // while this callback is still running.
        b->PluszClick();
        // The entry of 1000 becomes one voucher line per package.
        EXPECT_EQ(Mennyisegek(b->Bizal, "MENNYISEG"), (QList<double>{300, 300, 300, 100}));
        b->Bizal->First();
        // The article starts with no stock, so the first line brings it to 300.
        EXPECT_EQ(b->Bizal->FieldByName(QStringLiteral("ujkeszlet"))->AsFloat(), 300.0);
        // The window gets a fixed size and is shown only for the picture; the checks do not depend
        // on it.
        b->resize(1100, 760);
        b->show();
        EXPECT_TRUE(b->grab().save(dokumentumteszt::KepUtvonal(QStringLiteral("TBizonylatForm.png"))));
        b->btn_okClick();
        return b->ModalResult();
    });
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagBizRendAlabontas"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CikkCsomagBizRendAlabontas*>(f);
        d->e_bontas->SetValue(300.0);
        d->b_bontassalClick();
        d->b_okClick();
        return d->ModalResult();
    });
    // The progress window comes last in the script because it opens at the editor's OK, after the
    // breakdown is finished.
    Mentes(s);
    EXPECT_TRUE(Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, false, Sarzs, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // SetUp emptied the table, so the highest code is the voucher just saved.
    const int bizfo = Ertek(QStringLiteral("select max(kod) from bizfo")).toInt();
    EXPECT_EQ(Raktar(Sarzs), 1000.0);
    // 1000 at a unit price of 12.5 is 12500, so splitting into four lines loses nothing of the
    // value.
    EXPECT_EQ(Erteke(bizfo), 12500.0);
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(mennyiseg::text || ':' || megbontott::text, ',' order by kod)"
                                   " from cikk_csomag"))
                  .toString(),
              QStringLiteral("300:false,300:false,300:false,100:true"));
    Invariansok();
    const QStringList m = keszletinvariansok::BizonylatMegsertesei(bizfo, elotte);
    EXPECT_TRUE(m.isEmpty()) << m.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BizonylatTest, AnIssueOfAnAnonymousArticleTakesTheStockDown)
{
    // Gives the anonymous article a stock of 50. Without it the article would not be in the list
    // of an issue, which is also why exactly one article is found there.
    Bevetelezes({{Anonim, 50, 3}});
    const auto elotte = keszletinvariansok::RaktarAllapot();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        EXPECT_TRUE(b->cb_nulla->isChecked()) << "an issue hides articles without stock";
        EXPECT_EQ(b->Cikk->RecordCount(), 1);
        EXPECT_FALSE(b->gb_ar->isVisible());
        b->e_mennyiseg->SetValue(20.0);
        b->e_egysegar->SetValue(3.0);
        b->PluszClick();
        b->btn_okClick();
        return b->ModalResult();
    });
    Mentes(s);
    EXPECT_TRUE(Bizonylat::Uj_Bizonylat_Rogzitese(Kiadas, 0, false, Anonim, 0));
    // 50 received less 20 issued.
    EXPECT_EQ(Raktar(Anonim), 30.0);
    Invariansok();
    const int bizfo = Ertek(QStringLiteral("select max(kod) from bizfo")).toInt();
    EXPECT_TRUE(keszletinvariansok::BizonylatMegsertesei(bizfo, elotte).isEmpty());
}

TEST_F(BizonylatTest, AFailedSaveKeepsTheEditorOpenWithEveryLineAndASecondClosingSaves)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    // Makes the save fail from inside, through the hook that runs while the voucher is being
    // written. TearDown clears it as well, in case the test ends early.
    StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc = [](int) {
        throw Exception(QStringLiteral("trigger hiba"));
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [&](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        b->e_mennyiseg->SetValue(7.0);
        b->e_egysegar->SetValue(2.0);
        b->PluszClick();
        // This first closing uses up one progress window and the error message; the second click
        // below needs a progress window of its own.
        b->btn_okClick();
        EXPECT_EQ(b->ModalResult(), mrNone) << "the editor stays open";
        EXPECT_TRUE(b->Bizal->Active());
        EXPECT_EQ(Mennyisegek(b->Bizal, "MENNYISEG"), (QList<double>{7}));
        EXPECT_FALSE(b->img_mentes->isVisible());
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()).isEmpty())
            << "nothing of the voucher was written";
        // With the cause gone, the same lines are saved from the same editor without being entered
        // again.
        StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc = nullptr;
        b->btn_okClick();
        return b->ModalResult();
    });
    Mentes(s);
    // Only the beginning of the message is given here. Inspect then checks that the text of the
    // original exception is part of it.
    s.Expect(QStringLiteral("Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: "), QStringLiteral("OK"))
        .Inspect([](const TDialogRequest& r) { EXPECT_TRUE(r.Text.contains(QStringLiteral("trigger hiba"))); });
    Mentes(s);
    EXPECT_TRUE(Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, false, Anonim, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The stock is 7 and not 14: the failed attempt left nothing behind that the second one could
    // add to.
    EXPECT_EQ(Raktar(Anonim), 7.0);
    Invariansok();
}

// The voucher is committed before its prints: a failing label print is
// shown as its own error, and the editor closes with the voucher saved
// instead of offering to save it a second time.
TEST_F(BizonylatTest, AFailingPrintAfterTheCommitLeavesTheVoucherSavedAndClosesTheEditor)
{
    // A reference to the shared services, so the assignment below changes the printer for
    // everyone. The old one is kept because this fixture's TearDown does not restore it.
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    const auto regi = mr.Csomag_Cimkek_Nyomtatasa;
    mr.Csomag_Cimkek_Nyomtatasa = [](const QStringList&) { throw Exception(QStringLiteral("Nincs nyomtató.")); };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        b->e_mennyiseg->SetValue(1000.0);
        b->e_egysegar->SetValue(12.5);
        b->PluszClick();
        b->btn_okClick();
        EXPECT_FALSE(b->Bizal->Active()) << "the lines are gone with the saved voucher";
        return b->ModalResult();
    });
    s.ExpectForm(QStringLiteral("Tfrm_CikkCsomagBizRendAlabontas"), [](TForm* f) {
        auto* d = static_cast<Tfrm_CikkCsomagBizRendAlabontas*>(f);
        d->e_bontas->SetValue(300.0);
        d->b_bontassalClick();
        d->b_okClick();
        return d->ModalResult();
    });
    Mentes(s);
    // Queued behind the progress window: the print error appears once the save is through. The
    // exact match shows that it comes without the text of a failed save.
    s.Expect(QStringLiteral("Nincs nyomtató."), QStringLiteral("OK"), TDialogScript::Exact);
    const bool mentve = Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, false, Sarzs, 0);
    // Put back before the checks, so that no later test meets the failing printer.
    mr.Csomag_Cimkek_Nyomtatasa = regi;
    EXPECT_TRUE(mentve);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One voucher exists, so the print error did not lead to a second save.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizfo where mozgas = 901")).toInt(), 1);
    EXPECT_EQ(Raktar(Sarzs), 1000.0);
    Invariansok();
}

TEST_F(BizonylatTest, ClosingChecksTheMovementAgainAndRefusesWithoutLines)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [&](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        // The save is called directly and not through the OK button, which would turn the
        // exception into a message. At this point there is no line yet.
        EXPECT_EQ(RaisedMessage([&] { b->Bizonylat_Mentese_Generatorral(); }), QStringLiteral("Nincs tétel!"));
        b->e_mennyiseg->SetValue(1.0);
        b->e_egysegar->SetValue(1.0);
        b->PluszClick();
        // The movement is changed behind the open editor, which still works with the direction it
        // read when it opened.
        Conn()->ExecSQL(QStringLiteral("update mozgas set keszletmod = -1 where kod = 901"));
        EXPECT_EQ(RaisedMessage([&] { b->Bizonylat_Mentese_Generatorral(); }),
                  QStringLiteral("Az adott mozgás iránya megváltozott! Kérem, hogy zárja be az ablakot és indítsa "
                                 "újra a bizonylat rögzítését!"));
        // The direction is set back to 1 in the same statement, so that the purchase flag is the
        // only difference left to be found.
        Conn()->ExecSQL(QStringLiteral("update mozgas set keszletmod = 1, beszerzes = false where kod = 901"));
        EXPECT_EQ(RaisedMessage([&] { b->Bizonylat_Mentese_Generatorral(); }),
                  QStringLiteral("Az adott mozgás beszerzési módja megváltozott! Kérem, hogy zárja be az ablakot és "
                                 "indítsa újra a bizonylat rögzítését!"));
        // The refusals have not cost the user the line already entered.
        EXPECT_EQ(b->Bizal->RecordCount(), 1);
        return mrCancel;
    });
    EXPECT_FALSE(Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, false, Anonim, 0));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizfo")).toInt(), 0);
}

TEST_F(BizonylatTest, MassReceiptReopensEmptyUntilDiscardedAndReturnsTheFirstResult)
{
    // The last argument names an old voucher to start from, and the third asks for the mass
    // receipt. The two exclude each other.
    EXPECT_EQ(RaisedMessage([] { Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, true, -1, 5); }),
              QStringLiteral("Tömeges művelet nem végezhető régi bizonylatból!"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        EXPECT_FALSE(b->gb_ar->isVisible()) << "mass receipt hides the price";
        // The start article was given as -1, so the callback has to pick the article itself.
        b->Cikk->Locate(QStringLiteral("kod"), Anonim);
        b->e_mennyiseg->SetValue(2.0);
        b->PluszClick();
        b->btn_okClick();
        return b->ModalResult();
    });
    Mentes(s);
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        EXPECT_TRUE(b->Bizal->IsEmpty()) << "reopened empty";
        // Discarding asks for confirmation first. It is also the way out of the mass receipt,
        // which would otherwise open yet another editor.
        b->b_eldobClick();
        return b->ModalResult();
    });
    s.Expect(QStringLiteral("Valóban eldobja a bizonylatot?"), QStringLiteral("Igen"));
    // True although the last editor was discarded: the result of the first, saved voucher counts.
    EXPECT_TRUE(Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, true, -1, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Raktar(Anonim), 2.0);
}

TEST_F(BizonylatTest, EntryRowRulesAndTheArticleFilters)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        EXPECT_EQ(b->cb_kereses->ItemIndex(), 1) << "installation 375 searches by name";
        // Total 100 for 3 pieces: the price cut to three decimals.
        b->e_mennyiseg->SetValue(3.0);
        // 100 / 3 is 33.3333..., kept as 33.333. Working the total out again gives 3 * 33.333 =
        // 99.999, so the typed 100 does not survive the recalculation.
        b->e_osszesen->SetValue(100.0);
        b->OsszesenExit();
        EXPECT_EQ(b->e_egysegar->Value(), 33.333);
        b->OsszesenSzamitas();
        EXPECT_EQ(b->e_osszesen->Value(), 99.999);
        // The group "22" covers 22 .. 229999 by text.
        b->Kateg->Close();
        Conn()->ExecSQL(QStringLiteral("insert into kateg (nev, elo, focsoport) values ('Papír', '22', -1)"));
        b->Kateg->Open();
        b->e_cikkcsoport->SetText(QStringLiteral("22"));
        b->CikkCsoportExit();
        // The upper bound is the prefix filled up with nines to six characters. Compared as text,
        // 220 and 2251 lie between 22 and 229999, while 23 comes after it.
        EXPECT_EQ(b->FSzures_CikkSzamIg, QStringLiteral("229999"));
        EXPECT_EQ(b->Cikk->RecordCount(), 2) << "220 and 2251, not 23";
        b->e_cikkcsoport->SetText(QStringLiteral("99"));   // an unknown group changes nothing
        b->CikkCsoportExit();
        EXPECT_EQ(b->Cikk->RecordCount(), 2);
        // An empty group lifts the filter, and all three seeded articles are listed again.
        b->e_cikkcsoport->SetText(QString());
        b->CikkCsoportExit();
        EXPECT_EQ(b->Cikk->RecordCount(), 3);
        // A non-positive quantity on a batch-level installation adds nothing.
        b->e_mennyiseg->SetValue(0.0);
        return mrCancel;
    });
    EXPECT_FALSE(Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, false, -1, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Each number edit's calculator button works for its own edit: after the
// calculator the price's goes on to "Plusz", the quantity's to the total.
TEST_F(BizonylatTest, EachCalculatorButtonWorksForItsOwnEdit)
{
    // The calculator reaches the editor through a replaceable service. The real one is plugged in
    // for this test and the former one put back at the end.
    auto& szolgaltatasok = KeszletDokumentumok::KeszletCikk();
    const auto elozo = szolgaltatasok.Szamolo_Megnyitas;
    szolgaltatasok.Szamolo_Megnyitas = Szamolo::Szamolo_Megnyitas;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [](TForm* f) {
        auto* b = static_cast<TBizonylatForm*>(f);
        EXPECT_TRUE(b->gb_ar->isVisible()) << "a purchase shows the price";
        // Each pair names an edit and the control that should have the focus after its calculator
        // closes.
        const std::pair<TcxCurrencyEdit*, QWidget*> esetek[] = {{b->e_egysegar, b->Plusz}, {b->e_mennyiseg, b->e_osszesen}};
        for (auto [edit, kovetkezo] : esetek) {
            SCOPED_TRACE(edit->objectName().toStdString());
            TDialogScript c;
            c.ExpectForm(QStringLiteral("TSzamoloForm"), [](TForm*) { return TModalResult(mrOk); });
            // Focus first, then the pending events, so the edit's own focus handling has run
            // before its button is clicked.
            edit->setFocus();
            QApplication::processEvents();
            // The calculator is the last button of the edit, whatever buttons stand before it.
            edit->ClickButton(edit->ButtonCount() - 1);
            EXPECT_TRUE(c.Ok()) << c.Report().toStdString();
            QApplication::processEvents();
            // the window's focus child (the offscreen window is never active)
            QWidget* fokusz = b->focusWidget();
            // An edit may hold the focus in an inner widget, so a child of the expected control
            // counts as well.
            EXPECT_TRUE(fokusz && (fokusz == kovetkezo || kovetkezo->isAncestorOf(fokusz)))
                << (fokusz ? fokusz->objectName().toStdString() : "none");
        }
        return mrCancel;
    });
    EXPECT_FALSE(Bizonylat::Uj_Bizonylat_Rogzitese(Bevet, 0, false, Sarzs, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    szolgaltatasok.Szamolo_Megnyitas = elozo;
}

TEST_F(BizonylatTest, ABarcodeRepeatedInAnotherCaseOrWithABlankIsRefused)
{
    tvxtest::TInstallationScope tekercses{431};
    TBizonylatForm* b = nullptr;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBizonylatForm"), [&](TForm* f) {
        b = static_cast<TBizonylatForm*>(f);
        // The first and third codes are equal once case and the trailing blank are ignored. XYZ
        // stands between them, so comparing neighbouring lines as entered would not find the
        // repeat.
        for (const char* azo : {"abc123", "XYZ", "ABC123 "}) {
            // The lines are added straight to the dataset, past the entry row and its own rules.
            b->Bizal->Append();
            b->Bizal->FieldByName(QStringLiteral("CIKK"))->SetAsInteger(Sarzs);
            b->Bizal->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(QString::fromLatin1(azo));
            b->Bizal->Post();
        }
        EXPECT_FALSE(b->Vonalkod_Ismetlodes_Ellenorzes());
        EXPECT_EQ(b->Bizal->RecNo(), 1) << "left on the first line";
        return mrCancel;
    });
    // The message shows the code in the form it is compared in: upper case, without the blank.
    s.Expect(QStringLiteral("Az egyik vonalkód ismétlődik a bizonylaton:\r\nABC123\r\nA bizonylat így nem rögzíthetó!"),
             QStringLiteral("OK"), TDialogScript::Exact);
    Bizonylat::Uj_Bizonylat_Rogzitese(Kiadas, 0, false, -1, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

// --- Simple path (no batch-level stock) ------------------------------------------------------

class EgyszeruBizonylatTest : public BizonylatTest {
protected:
    // Lines (article, quantity, unit price) entered in the editor and closed.
    // Hiba: the error the closing is expected to show (the editor then stays open).
    static void Rogzites(int Mozgas, const QList<std::tuple<int, double, double>>& Sorok, const QString& Szallito,
                         TDialogScript& s, const QString& Hiba = QString())
    {
        // Answers the editor for one voucher: fills in the delivery note, enters each line as a
        // user would and closes.
        s.ExpectForm(QStringLiteral("TBizonylatForm"), [=](TForm* f) {
            auto* b = static_cast<TBizonylatForm*>(f);
            b->e_szallito->SetText(Szallito);
            for (const auto& [cikk, menny, ar] : Sorok) {
                // The entry row works on the article the list stands on, so a failed Locate would
                // book the quantity to another one.
                EXPECT_TRUE(b->Cikk->Locate(QStringLiteral("kod"), cikk));
                b->e_mennyiseg->SetValue(menny);
                b->e_egysegar->SetValue(ar);
                b->PluszClick();
            }
            b->btn_okClick();
            // After a failed closing the editor's result is still mrNone. It is answered with
            // cancel then, so that the call can return.
            return b->ModalResult() == mrNone ? mrCancel : b->ModalResult();
        });
        Mentes(s);
        // The error is shown after the progress window, so it is queued after it.
        if (!Hiba.isEmpty())
            s.Expect(Hiba, QStringLiteral("OK"));
        Bizonylat::Uj_Bizonylat_Rogzitese(Mozgas, 0, false, -1, 0);
    }
};

TEST_F(EgyszeruBizonylatTest, AReceiptWritesHeadLinesAndStockAndKeepsTheDeliveryNoteAsEntered)
{
    // Installation 7 has no batch-level stock. The assertion below makes sure of that, since
    // otherwise the test would run the generator path without noticing.
    tvxtest::TInstallationScope egyszeru{7};
    ASSERT_FALSE(TervixCommonTools::IsAlabontasosNyomda());
    Conn()->ExecSQL(QStringLiteral("update cikk set raktar = 4 where kod = 9103"));
    TDialogScript s;
    Rogzites(Bevet, {{Anonim, 5, 3}, {9103, 2.00004, 1}}, QStringLiteral("SZ\t12"), s);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Raktar(Anonim), 5.0);
    // 4 in stock plus 2.00004 rounded to 2.0000 is exactly 6; without the rounding it would be
    // 6.00004.
    EXPECT_EQ(Raktar(9103), 6.0) << "the quantity is rounded to four decimals";
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizal")).toInt(), 2);
    // The stored number pads 41 to four digits, while the editor's caption shows the plain B41.
    EXPECT_EQ(Ertek(QStringLiteral("select szam from bizfo")).toString(), QStringLiteral("B0041"));
    EXPECT_EQ(Ertek(QStringLiteral("select szallito from bizfo")).toString(), QStringLiteral("SZ\t12"))
        << "the simple path stores the delivery note unchanged";
    // The movement's counter has moved on by one, so the next voucher does not get the same
    // number.
    EXPECT_EQ(Ertek(QStringLiteral("select sorszam from mozgas where kod = $1"), {Bevet}).toInt(), 42);
}

TEST_F(EgyszeruBizonylatTest, AnInternalMovementBooksThePairInTheSameVoucherAndAMissingPairWritesNothing)
{
    tvxtest::TInstallationScope belsos{325};
    ASSERT_FALSE(TervixCommonTools::IsAlabontasosNyomda());
    // Right -10: every company's articles in the list.
    const QList<int> jogok = TervixJogok::FelhasznaloJogai();
    // The list of rights is shared by the whole program, so it is changed in place here. The small
    // struct below puts the copy back even when an assertion leaves the test early.
    TervixJogok::FelhasznaloJogai() = {-10};
    struct TVissza {
        QList<int> J;
        ~TVissza() { TervixJogok::FelhasznaloJogai() = J; }
    } vissza{jogok};
    // Article 9102 names its pair by article number: 23 is the number of article 9103. Both start
    // with a stock of 10, so the two changes are easy to read.
    Conn()->ExecSQL(QStringLiteral(
        "update mozgas set belso = true where kod = 902;"
        " update cikk set belso = true, belsocikkszam = '23', raktar = 10 where kod = 9102;"
        " update cikk set raktar = 10 where kod = 9103"));
    {
        TDialogScript s;
        Rogzites(Kiadas, {{Anonim, 3, 1}}, QString(), s);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // 10 less the 3 issued; the pair goes from 10 to 13.
    EXPECT_EQ(Raktar(Anonim), 7.0);
    EXPECT_EQ(Raktar(9103), 13.0) << "the pair takes the opposite change";
    // The pair's line is stored with -3 in the same issue. An issue subtracts, so the negative
    // quantity adds 3 to the pair's stock.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(cikk || ':' || mennyiseg, ',' order by mennyiseg) from bizal"))
                  .toString(),
              QStringLiteral("9103:-3,9102:3"));

    // No article has this number, so the pair cannot be found when the voucher is saved.
    Conn()->ExecSQL(QStringLiteral("update cikk set belsocikkszam = 'nincs' where kod = 9102"));
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    TDialogScript s;
    Rogzites(Kiadas, {{Anonim, 2, 1}}, QString(), s,
             QStringLiteral("Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: Nem található cikk rekord!"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The article's own line could have been booked without its pair. No difference at all means
    // that the whole voucher was undone with it.
    const QStringList e = keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true));
    EXPECT_TRUE(e.isEmpty()) << e.join(QLatin1Char('\n')).toStdString();
}

}  // namespace test_bizonylat
