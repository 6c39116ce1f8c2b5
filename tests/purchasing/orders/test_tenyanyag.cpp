// Actual material use and the reels of a job bag on a small stock made by
// real vouchers: the use per article and per package, the reel return
// (same weight, extra use, return) with the charge's issued quantity and
// the reel's state, a failure at every statement of the return leaving
// every table as it was, and the refusals before any question; the reel
// check, the follow-up dialog's branches and the assignment and roll to
// press of the assignment window.

#include "purchasing/merchant/purchasinginit.h"
#include "hooks/kommunikaciohooks.h"
#include "purchasing/orders/egyszerucikkcsomaglista.h"
#include "purchasing/orders/tekercshozzarendelesigenyleshez.h"
#include "purchasing/orders/tekmuvigenylesutan.h"
#include "purchasing/orders/tenyanyag.h"

#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/packages/csomagfixture.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "hooks/purchasinghooks.h"
#include "jobbag/taskainfo.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_tenyanyag {

namespace {

using TenyAnyag::TVisszavetel;

// Adds to the package suite what a job bag's material use needs: Terheles makes a charge tied to
// an issue voucher, Visszavet books a return through the voucher generator, and Sor reads one
// value as text. Stock itself comes from vouchers booked by Beszerzes and Kiadasa, so quantities
// in the tests can be followed as purchase minus issue plus return.
class TenyAnyagSuite : public csomagteszt::CsomagSuite {
protected:
    void SetUp() override
    {
        CsomagSuite::SetUp();
        // The tests insert rows with fixed codes into these tables, so leftovers have to go. Rows
        // that point to others are removed first: mgep before program, tag before munka.
        Exec("delete from termel; delete from mgep; delete from program; delete from tag; delete from munka");
        // Use and issue are the same movement here, so an extra use booked by a reel return is
        // listed next to the ordinary issues.
        TervixCommonTools::KAdmParam.felhasznal = Kiadas;
    }
    // A charge of the job bag that took aDbok of the reel, on the issue line.
    static int Terheles(int aBizfo, double aDb, double aDbok, int aTag = 0)
    {
        const int t = Ertek(L("insert into terhel (taska, tag, cikk, db, dbok, allapot) values ($1, $2, $3, $4, $5, 2)"
                              " returning kod"),
                            {Taska, aTag, Cikk, aDb, aDbok})
                          .toInt();
        Ertek(L("update bizal set terhel_kod = $1 where kod = $2 returning id"), {t, aBizfo});
        return t;
    }
    // Books aMennyiseg back into the package for the suite's job bag and gives the voucher's code.
    // The quantity is passed as a positive number; the movement kind makes it a return.
    static int Visszavet(int aCsomag, double aMennyiseg)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Vissza);
        g.Datum_Mezo()->SetAsDateTime(Now());
        g.Taska_Kod_Mezo()->SetAsInteger(Taska);
        QString kod = QString::number(aCsomag);
        g.Csomag_Hozzaadasa(Cikk, aMennyiseg, 10, false, QString(), QString(), QString(), QString(), kod);
        g.Normal_Bizonylat_Teljes_Mentese(true);
        return g.Elkeszult_Bizonylat_Kod();
    }
    static QString Sor(const QString& Sql, const QVariantList& P = {}) { return Ertek(Sql, P).toString(); }
};

// The job bag's use is 500 issued minus 120 returned, so 380; the 10 issued to job bag 78 must not
// count. The later voucher adds 150 and makes it 530, whichever way the lines are displayed.
TEST_F(TenyAnyagSuite, UseIsIssuesMinusReturnsAndThePackageViewListsEachPackage)
{
    const int a = Beszerzes(600), b = Beszerzes(300);
    Kiadasa(a, 500);
    Visszavet(a, 120);
    Kiadasa(b, 10, 78);   // another job bag
    std::unique_ptr<TTenyanyagForm, TFormDeleter> f(CreateForm<TTenyanyagForm>(nullptr));
    EXPECT_EQ(f->windowTitle(), L("Tény anyagfelhasználás"));
    // The job bag has to be set before Betoltes, which loads the lines for it.
    f->FTaska_Kod = Taska;
    f->Betoltes();
    EXPECT_DOUBLE_EQ(f->Osszesito->FieldByName(L("c_menny"))->AsFloat(), 380);
    // one issue line taking two packages
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Kiadas);
        g.Datum_Mezo()->SetAsDateTime(Now());
        g.Taska_Kod_Mezo()->SetAsInteger(Taska);
        // The quantities pair with the packages by position, 50 from a and 100 from b, and add up
        // to the line's 150.
        g.Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(Cikk, 150, 10, {QString::number(a), QString::number(b)}, {50, 100});
        g.Normal_Bizonylat_Teljes_Mentese(true);
    }
    f->btnFrissites->click();
    // Three voucher lines: the issue, the return and the issue of two packages, which is still one
    // line in this view.
    EXPECT_EQ(f->SQL->RecordCount(), 3);
    ASSERT_EQ(f->Osszesito->RecordCount(), 1);
    EXPECT_EQ(f->Osszesito->FieldByName(L("cikkszam"))->AsString(), L("P100"));
    EXPECT_DOUBLE_EQ(f->Osszesito->FieldByName(L("c_menny"))->AsFloat(), 530);
    EXPECT_FALSE(f->tvReszletek->GetColumnByFieldName(L("csomag_azonosito"))->Visible());
    // Broken down: the line of two packages stands twice, the sum is the same.
    ASSERT_TRUE(f->cbAlabontas->isVisibleTo(f.get()));
    f->cbAlabontas->click();
    // The line of two packages now stands once per package, so 1 + 1 + 2 rows. The total must stay
    // 530: adding the full 150 for both rows would give 680.
    EXPECT_EQ(f->SQL->RecordCount(), 4);
    EXPECT_TRUE(f->tvReszletek->GetColumnByFieldName(L("csomag_azonosito"))->Visible());
    EXPECT_DOUBLE_EQ(f->Osszesito->FieldByName(L("c_menny"))->AsFloat(), 530);
    QStringList csomagok;
    for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next())
        csomagok << f->SQL->FieldByName(L("csomag_azonosito"))->AsString() + L(" ")
                        + f->SQL->FieldByName(L("csom_menny_elojellel"))->AsString();
    // Both lists are sorted, so the check does not depend on the order of the rows.
    csomagok.sort();
    // Issues carry a minus sign and returns none: -500 + 120 - 50 - 100 = -530, the total above
    // with its sign turned.
    QStringList vart{Azonosito(a) + L(" -500"), Azonosito(a) + L(" 120"), Azonosito(a) + L(" -50"),
                     Azonosito(b) + L(" -100")};
    vart.sort();
    EXPECT_EQ(csomagok, vart);
    // Not a roll installation: no further functions, no ink button.
    EXPECT_FALSE(f->btnEgyeb->isVisibleTo(f.get()));
    EXPECT_FALSE(f->btnFestek->isVisibleTo(f.get()));

    // The line's article: its movements, its projected stock, its packages
    // and the line's package history.
    TDialogScript s;
    // The windows are expected in the order of the four calls below, and each is closed with
    // cancel.
    for (const char* ablak : {"THistForm", "TJovoForm", "Tfrm_EgyszeruCikkCsomagLista", "Tfrm_CsomagTortenet"})
        s.ExpectForm(ablak, [](TForm*) { return TModalResult(mrCancel); });
    f->btnBizonylatokClick();
    f->btnTervezettClick();
    f->btnCsomagListaClick();
    f->miCsomagTortenetClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A reel of 500 with 120 issued is booked at 380, and the weight measured decides the rest. At 300
// another 80 were used: the extra use raises dbok from 120 to 200. At 450 there are 70 too many
// issued: the return lowers dbok to 50. At 380 nothing is booked. Apart from the weight, the state
// depends on GepMelle: 1 beside the press, 92 otherwise.
TEST_F(TenyAnyagSuite, ReelReturnCorrectsStockChargeAndStateInOneGo)
{
    struct {
        const char* Nev;
        double Suly;
        bool GepMelle;
        const char* Mozgas;   // the voucher's movement, "" for none
        double Csomag, Dbok;
        int Allapot;
    } esetek[] = {{"the booked weight: no voucher", 380, false, "", 380, 120, 92},
                  {"lighter: an extra use raises the issued quantity", 300, true, "802", 300, 200, 1},
                  {"heavier: a return lowers it", 450, false, "803", 450, 50, 92}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Each case has its own reel, issue and charge, so no result carries over to the next.
        const int cs = Beszerzes(500);
        const int bizfo = Kiadasa(cs, 120);
        const int t = Terheles(bizfo, 300, 120);
        // The highest voucher code so far; the query below looks only above it and so sees just
        // what the return itself booked.
        const int elotte = Ertek(L("select max(kod) from bizfo")).toInt();
        const auto r = TenyAnyag::Tekercs_Visszavetel({cs, Taska, 0, t, e.Suly, e.GepMelle});
        EXPECT_DOUBLE_EQ(r.Elteres, e.Suly - 380);
        EXPECT_EQ(r.BizonylatSzam.isEmpty(), QString::fromUtf8(e.Mozgas).isEmpty());
        // The voucher's quantity is the difference without a sign, so the cases read "802|77|80"
        // and "803|77|70". With no voucher string_agg gives null, which the coalesce turns into
        // the empty text expected.
        EXPECT_EQ(Sor(L("select coalesce(string_agg(b.mozgas || '|' || b.taska || '|' || a.mennyiseg, ','), '')"
                        " from bizfo b join bizal a on a.kod = b.kod where b.kod > $1"),
                      {elotte}),
                  QString::fromUtf8(e.Mozgas).isEmpty()
                      ? QString()
                      : QString::fromUtf8(e.Mozgas) + L("|77|") + QString::number(std::abs(e.Suly - 380)));
        // Whatever was booked, the package must end at the weight measured.
        EXPECT_DOUBLE_EQ(Mennyiseg(cs), e.Csomag);
        EXPECT_DOUBLE_EQ(Ertek(L("select dbok from terhel where kod = $1"), {t}).toDouble(), e.Dbok);
        EXPECT_EQ(Ertek(L("select allapot from cikk_csomag where kod = $1"), {cs}).toInt(), e.Allapot);
        // The stock invariants are checked after each case, so a voucher that left the stock
        // tables disagreeing would be caught here even if the package's own quantity were right.
        EXPECT_EQ(keszletinvariansok::Megsertesek(), QStringList());
    }
}

// With 0 as the job bag the difference is still booked (500 - 100 = 400, measured 450, so a
// voucher for 50), but on a voucher without a job bag, and one automatic message goes out.
TEST_F(TenyAnyagSuite, AReelWithoutJobBagIsReportedAndAnAssignedOneKeepsItsState)
{
    QList<TervixCommonTools::TAutoUzenetRekord> uzenetek;
    // Catches the message instead of sending it. The lambda writes to a local list, so the hook is
    // cleared as soon as the return has run.
    KommunikacioHooks.AutoUzenetKuldesProc = [&](const TervixCommonTools::TAutoUzenetRekord& r, const QString&,
                                                         bool, const QString&) { uzenetek << r; };
    const int cs = Beszerzes(500);
    Kiadasa(cs, 100);
    const auto r = TenyAnyag::Tekercs_Visszavetel({cs, 0, 0, 0, 450, false});
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    EXPECT_FALSE(r.BizonylatSzam.isEmpty());
    EXPECT_EQ(Ertek(L("select coalesce(taska, 0) from bizfo where szam = $1"), {r.BizonylatSzam}).toInt(), 0);
    ASSERT_EQ(uzenetek.size(), 1);
    EXPECT_EQ(uzenetek[0].Esemeny, 1126);
    EXPECT_TRUE(uzenetek[0].Uzenetszoveg.contains(L("Mennyiségi változás: 450")));

    // Assigned to a job bag with no open charge row: the state stays.
    const int b = Beszerzes(300);
    // State 60 is set by hand before the return. The weight equals the booked 300, so no
    // difference arises, and the state must stay 60 where the cases above went to 92 or 1.
    Ertek(L("update cikk_csomag set allapot = 60 where kod = $1 returning kod"), {b});
    EXPECT_TRUE(TenyAnyag::Tekercs_Visszavetel({b, Taska, 0, 0, 300, false}).TaskahozRendelt);
    EXPECT_EQ(Ertek(L("select allapot from cikk_csomag where kod = $1"), {b}).toInt(), 60);
}

// The helper runs the return with failures put in at its statements, then the checks look at the
// result of a return that went through. The numbers are those of one return only: 500 - 120 = 380
// down to 300, and dbok 120 + 80 = 200. Anything left behind by a failed run would shift them.
TEST_F(TenyAnyagSuite, AFailureAtEveryStatementOfTheReturnLeavesEveryTableAsItWas)
{
    const int cs = Beszerzes(500);
    const int bizfo = Kiadasa(cs, 120);
    const int t = Terheles(bizfo, 300, 120);
    // Two assignment rows for the charge: this one in state 10 with no package, and the next in
    // state 1 on the reel itself. The return has to close the open one, which is why no row in
    // state 1 may remain at the end.
    Exec("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot) select kod, 0, 0, 10 from terhel");
    Ertek(L("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot) values ($1, $2, 100, 1)"
            " returning kod"),
          {t, cs});
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
        TenyAnyag::Tekercs_Visszavetel({cs, Taska, 0, t, 300, false});
        return true;
    }, 5000, [](const QString& Sql) {
        // The general log swallows its own failures by design, in a
        // savepoint of its own, with the server time for its clean-up.
        const QString u = Sql.trimmed().toLower();
        // The exceptions are kept narrow: the log is known by its table name, savepoints by how
        // the statement starts, and the server time only when it is the whole statement, so a
        // booking statement that merely uses the time still gets its failure.
        return u.contains(L("altalanos_db_naplo")) || u.startsWith(L("savepoint")) || u.startsWith(L("release"))
               || u == L("select current_timestamp");
    });
    // Guards against an empty pass: if next to no statement had been tried, the checks below would
    // prove nothing about failures.
    EXPECT_GT(n, 10);
    EXPECT_DOUBLE_EQ(Mennyiseg(cs), 300);
    EXPECT_DOUBLE_EQ(Ertek(L("select dbok from terhel where kod = $1"), {t}).toDouble(), 200);
    // State 92 and a reservation of 0: the return also frees the reel.
    EXPECT_EQ(Sor(L("select allapot || '/' || szamitott_foglalas from cikk_csomag where kod = $1"), {cs}), L("92/0"));
    EXPECT_EQ(Ertek(L("select count(*) from terhel_csomag where allapot = 1")).toInt(), 0);
}

// The reel stands at 500 - 120 + 20 = 400, and that is the weight the form must propose. Entering
// 390 books an extra use of 10 and raises dbok from 120 to 130. The second half repeats the menu
// item with the other choice, which leads on to the press and the assignment window.
TEST_F(TenyAnyagSuite, TheMenuReturnRefusesBeforeAskingAndAsksTheWeightAndTheChoice)
{
    const int cs = Beszerzes(500);
    const int bizfo = Kiadasa(cs, 120);
    const int t = Terheles(bizfo, 300, 120);
    Visszavet(cs, 20);
    std::unique_ptr<TTenyanyagForm, TFormDeleter> f(CreateForm<TTenyanyagForm>(nullptr));
    f->FTaska_Kod = Taska;
    f->Betoltes();
    // The list stands on the return line, so the item must refuse at once; the script holds only
    // that message, and no weight is asked for.
    ASSERT_TRUE(f->SQL->Locate(L("mozgas"), Vissza));
    {
        TDialogScript s;
        s.Expect(L("Nem kiadás jellegű mozgás!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->miVisszavetelezesClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    ASSERT_TRUE(f->SQL->Locate(L("mozgas"), Kiadas));
    TDialogScript s;
    // The dialogs come in a fixed order: the weight, then what to do with the reel, then the
    // closing message.
    s.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        auto* g = static_cast<Tfrm_GetValue*>(d);
        EXPECT_EQ(g->Caption(), L("Visszavételezés - mennyiség"));
        EXPECT_EQ(g->cxLabel1->text(), L("Kérem adja meg a tekercs aktuális súlyát:"));
        EXPECT_DOUBLE_EQ(g->ce_float->Value(), 400);
        g->ce_float->SetValue(390);
        g->b_OK->click();
        return g->ModalResult();
    });
    s.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        auto* g = static_cast<Tfrm_GetValue*>(d);
        EXPECT_EQ(g->Caption(), L("Teendő"));
        // This choice leaves the reel waiting for a check, state 92; the other, used further down,
        // puts it beside the press in state 1.
        g->cbCombo->SetEditValue(L("Visszavételezi \"Ellenőrzésre vár\" állapotba?"));
        g->b_OK->click();
        return g->ModalResult();
    });
    s.Expect(L("A művelet sikeres volt!"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(f->miVisszavetelezesClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_DOUBLE_EQ(Mennyiseg(cs), 390);
    EXPECT_DOUBLE_EQ(Ertek(L("select dbok from terhel where kod = $1"), {t}).toDouble(), 130);
    EXPECT_EQ(Ertek(L("select allapot from cikk_csomag where kod = $1"), {cs}).toInt(), 92);
    // The issue, the return and the new extra use: the form has reloaded its list by itself.
    EXPECT_EQ(f->SQL->RecordCount(), 3);

    // Beside the press: the reel checked, a press chosen, the assignment
    // window opened for the reel and that press.
    Exec("insert into program (kod, nev, nyomdagep) values (1, 'Rotációs', true), (2, 'Vágó', false);"
         " insert into mgep (kod, nev, program) values (11, 'Rota 1', 1), (12, 'Vágógép', 2)");
    // The extra use of 10 has the same movement as the issue, so the movement alone could find
    // either line; the quantity 120 settles which.
    ASSERT_TRUE(f->SQL->Locate(L("mozgas;mennyiseg"), QVariantList{Kiadas, 120}));
    TDialogScript m;
    m.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        auto* g = static_cast<Tfrm_GetValue*>(d);
        // 390 is what the reel is booked at by now, so this pass changes the state without any
        // difference to book.
        g->ce_float->SetValue(390);
        g->b_OK->click();
        return g->ModalResult();
    });
    m.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        auto* g = static_cast<Tfrm_GetValue*>(d);
        g->cbCombo->SetEditValue(L("Javítás miatt bekészíti a gép mellé?"));
        g->b_OK->click();
        return g->ModalResult();
    });
    m.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        auto* g = static_cast<Tfrm_GetValue*>(d);
        EXPECT_EQ(g->Caption(), L("Gép"));
        EXPECT_EQ(g->cxLabel1->text(), L("Válasszon gépet:"));
        // Machine 11 belongs to the program marked nyomdagep, machine 12 to one that is not.
        g->lu_lookup->SetEditValue(11);
        g->b_OK->click();
        return g->ModalResult();
    });
    m.ExpectForm("Tfrm_TekercsHozzaRendelesIgenyleshez", [cs](TForm* d) {
        auto* w = static_cast<Tfrm_TekercsHozzaRendelesIgenyleshez*>(d);
        // Two codes checked in one number: the reel times 100 plus the press, so reel 7 on press
        // 11 would be 711. It works as long as the press code stays below 100.
        EXPECT_EQ(w->FTekercs_Kod * 100 + w->FMGEP_Kod, cs * 100 + 11);
        EXPECT_FALSE(w->FKivalasztasMod);
        EXPECT_FALSE(w->cbCsakGep->isChecked());
        EXPECT_TRUE(w->lTekercs->text().contains(L("Mennyiség: 390")));
        // The assignment is cancelled, yet the return stands: the success message still follows
        // and the reel ends in state 1.
        return TModalResult(mrCancel);
    });
    m.Expect(L("A művelet sikeres volt!"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(f->miVisszavetelezesClick());
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(Ertek(L("select allapot from cikk_csomag where kod = $1"), {cs}).toInt(), 1);
}

// Without the return movement kind of the stock parameters the menu return
// stops with its message: no voucher, the package as it was.
TEST_F(TenyAnyagSuite, TheMenuReturnNeedsTheReturnMovementKind)
{
    const int cs = Beszerzes(500);
    const int bizfo = Kiadasa(cs, 120);
    Terheles(bizfo, 300, 120);
    // Parameters are shared by the process, so the value is put back at the end of the test.
    TervixCommonTools::KAdmParam.Csomag_Visszavetelezes_Mozgas_Tekercshez = 0;
    std::unique_ptr<TTenyanyagForm, TFormDeleter> f(CreateForm<TTenyanyagForm>(nullptr));
    f->FTaska_Kod = Taska;
    f->Betoltes();
    ASSERT_TRUE(f->SQL->Locate(L("mozgas"), Kiadas));
    // Quantity, state and the number of vouchers in one text; taken before and after, it shows in
    // a single comparison that nothing was booked or changed.
    const QString elotte = Sor(L("select concat_ws('/', mennyiseg, allapot, (select count(*) from bizfo)) from cikk_csomag"
                                 " where kod = $1"),
                               {cs});
    TDialogScript s;
    // The script expects this message alone, so the refusal has to come before the weight is asked
    // for.
    s.Expect(L("Visszavét mozgásnem nincs kitöltve!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(f->miVisszavetelezesClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sor(L("select concat_ws('/', mennyiseg, allapot, (select count(*) from bizfo)) from cikk_csomag"
                    " where kod = $1"),
                  {cs}),
              elotte);
    TervixCommonTools::KAdmParam.Csomag_Visszavetelezes_Mozgas_Tekercshez = Vissza;
}

// Package b is issued down to 0 (200 - 200) and must drop out of the list, which leaves a, still
// full at 500.
TEST_F(TenyAnyagSuite, TheSimplePackageListShowsTheUsablePackagesOfTheArticle)
{
    const int a = Beszerzes(500), b = Beszerzes(200);
    Kiadasa(b, 200);
    Tfrm_EgyszeruCikkCsomagLista f;
    f.Betoltes(Cikk);
    EXPECT_EQ(f.edCikkszam->text() + L(" ") + f.edNev->text(), L("P100 Papír A"));
    ASSERT_EQ(f.qCsomagok->RecordCount(), 1);
    EXPECT_EQ(f.qCsomagok->FieldByName(L("kod"))->AsInteger(), a);
    EXPECT_EQ(f.tvCsomagok->GetColumnByFieldName(L("mrraktar_nev"))->Caption(), L("Raktár név"));
}

TEST_F(TenyAnyagSuite, TheJobBagsButtonsReachTheWindowAndRollInstallationsShowTheirFunctionsAndInk)
{
    // Run first, because the three entry points called below are looked up in tables and hooks,
    // not called as functions of the window.
    PurchasingInit::Initialization();
    // SetUp does not clear dolgozo, hence the on conflict clause. The ink rows name the job bag by
    // its number, not its code; the row of 2024/078 is there to be left out.
    Exec("insert into dolgozo (kod, nev) values (5, 'Nagy Ida') on conflict do nothing;"
         " insert into mgep (kod, nev) values (11, 'Rota 1');"
         " insert into festekfogyas (taska, dolgozo_kod, mgep_kod, munkalap_szam, c_l, k_h, rogzitve) values"
         " ('2024/077', 5, 11, 812, 1.5, 0.25, '2026-12-14 10:00'), ('2024/078', 5, 11, 813, 9, 9, '2026-12-14 11:00')");
    TDialogScript s;
    // One expected window for each of the three ways in; all must arrive with the same job bag
    // code.
    for (int i = 0; i < 3; ++i)
        s.ExpectForm("TTenyanyagForm", [](TForm* d) {
            EXPECT_EQ(static_cast<TTenyanyagForm*>(d)->FTaska_Kod, Taska);
            return TModalResult(mrCancel);
        });
    TaskaInfo::AblakProcok.at(L("SpeedButton5"))(L("2024/077"), Taska);
    PurchasingHooks.TaskaAnyagokProc(Taska);
    PurchasingHooks.Tenyanyag_MegnyitasProc(Taska);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // The scope comes before CreateForm, so the form is built as on a roll installation. In the
    // first test of this suite the same two buttons are hidden.
    tvxtest::TInstallationScope tekercses{431};
    std::unique_ptr<TTenyanyagForm, TFormDeleter> f(CreateForm<TTenyanyagForm>(nullptr));
    f->FTaska_Kod = Taska;
    f->Betoltes();
    EXPECT_TRUE(f->btnEgyeb->isVisibleTo(f.get()));
    EXPECT_TRUE(f->btnFestek->isVisibleTo(f.get()));
    // These columns are loaded and present in the grid but start hidden, so each is checked three
    // ways: the column exists, it is not visible, and the field is in the data.
    for (const char* m : {"etaskaszam", "mod_usernev", "mgep_nev", "ktghely_nev"}) {
        ASSERT_TRUE(f->tvReszletek->GetColumnByFieldName(L(m))) << m;
        EXPECT_FALSE(f->tvReszletek->GetColumnByFieldName(L(m))->Visible()) << m;
        EXPECT_TRUE(f->SQL->FindField(L(m))) << m;
    }
    TDialogScript t;
    t.ExpectForm("TTervixSQLFuttatasForm", [](TForm* d) {
        auto* w = static_cast<TTervixSQLFuttatasForm*>(d);
        EXPECT_EQ(w->Caption(), L("Lekérdezés"));
        TDataSet* q = w->SQLSource->DataSet();
        // Only worksheet 812, the row of this job bag, may appear; 813 belongs to the other
        // number.
        EXPECT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName(L("dolgozonev"))->AsString() + L("|") + q->FieldByName(L("gepnev"))->AsString() + L("|")
                      + q->FieldByName(L("munkalapszam"))->AsString(),
                  L("Nagy Ida|Rota 1|812"));
        EXPECT_DOUBLE_EQ(q->FieldByName(L("c_l"))->AsFloat(), 1.5);
        EXPECT_EQ(w->TableView1->GetColumnByFieldName(L("k_h"))->Caption(), L("K(H)"));
        return TModalResult(mrCancel);
    });
    f->btnFestekClick();
    EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
}

// --- Reels on charges and presses ----------------------------------------------

class TekercsSuite : public TenyAnyagSuite {
protected:
    // The base set-up empties program, mgep, munka and tag, so it has to run before the inserts.
    void SetUp() override
    {
        TenyAnyagSuite::SetUp();
        Exec("insert into program (kod, nev, nyomdagep) values (1, 'Rotációs', true), (2, 'Vágó', false);"
             " insert into mgep (kod, nev, program) values (11, 'Rota 1', 1), (12, 'Vágógép', 2);"
             " insert into munka (kod) values (1); insert into tag (kod, munka) values (30, 1), (31, 1)");
        // The gep column holds the codes of the programs, 1 and 2, not those of the machines 11
        // and 12. Tag 30 is therefore work for the press program, to which machine 11 belongs, and
        // tag 31 work for the cutter.
        Exec("insert into termel (tag, gep, taska, idopont, x_aktiv, ok) values (30, 1, 77, now(), true, false),"
             " (31, 2, 77, now(), true, false)");
    }
    // A reel with an outside identifier in kulso_azo, next to the internal one that Azonosito
    // gives; the search accepts either.
    static int Tekercs(double aMennyiseg, const char* aKulso)
    {
        const int k = Beszerzes(aMennyiseg);
        Ertek(L("update cikk_csomag set kulso_azo = $1 where kod = $2 returning kod"), {L(aKulso), k});
        return k;
    }
};

// The outside identifier is found by its beginning, so "ext123" gives EXT12345, while the internal
// one must be whole: with its last character missing nothing is found. Letter case does not matter
// for either.
TEST_F(TekercsSuite, TheReelCheckFindsByPrefixOrWholeIdAndRefusesWhatCannotBeAssigned)
{
    const int a = Tekercs(500, "EXT12345");
    const int b = Tekercs(400, "EXT99");
    const int foglalt = Tekercs(300, "FOG1");
    // A reservation above 0 is enough for the refusal; the state is not touched. The next reel is
    // the reverse: no reservation, but state 90.
    Exec("update cikk_csomag set szamitott_foglalas = 100 where kulso_azo = 'FOG1'");
    const int selejt = Tekercs(300, "SEL1");
    Exec("update cikk_csomag set allapot = 90 where kulso_azo = 'SEL1'");
    (void)foglalt;
    (void)selejt;
    const QString belso = Azonosito(b);
    struct {
        QString Kod;
        // The code expected back, with 0 for a refusal; the return value is checked from the same
        // field, as Vart > 0.
        int Vart;
        const char* Uzenet;
    } esetek[] = {{L("ext123"), a, nullptr},
                  {belso.toLower(), b, nullptr},
                  {belso.left(belso.size() - 1), 0, "Nem találtam tekercset ezzel az azonosítóval!"},
                  {L("FOG"), 0, "Ez a tekercs már hozzá van kötve terheléshez!"},
                  {L("SEL1"), 0, "A tekercs selejtezés miatt döntésre vár, így nem használható!"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod.toStdString());
        TDialogScript s;
        if (e.Uzenet)
            s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        // Starts at 0, so the check after the call also shows that a refused reel's code is not
        // passed out.
        int kod = 0;
        EXPECT_EQ(TekercsHozzaRendelesIgenyleshez::Tekercs_Ellenorzes(kod, e.Kod, Cikk), e.Vart > 0);
        EXPECT_EQ(kod, e.Vart);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Another article's reel is not found within this article.
    EXPECT_EQ(TekercsHozzaRendelesIgenyleshez::Tekercs_Keresese(L("EXT12"), Auto), 0);
}

// The press has two branches to give. With 1 taken the dialog proposes 2; with both taken it
// refuses operation 2 but still lets operation 1 through, which needs no branch.
TEST_F(TekercsSuite, TheFollowUpDialogProposesAFreeBranchAndRefusesAFullPress)
{
    const int egy = Tekercs(100, "G1");
    EXPECT_EQ(TekMuvIgenylesUtan::Foglalt_Gep_Agak(11), QStringList());
    // A branch counts as taken through the package row itself: state 72 with the press and the
    // branch filled in.
    Ertek(L("update cikk_csomag set allapot = 72, mgep_kod = 11, mgep_melyik_ag = 1 where kod = $1 returning kod"), {egy});
    EXPECT_EQ(TekMuvIgenylesUtan::Foglalt_Gep_Agak(11), QStringList{L("1")});
    {
        TDialogScript s;
        s.ExpectForm("Tfrm_TekMuvIgenylesUtan", [](TForm* d) {
            auto* f = static_cast<Tfrm_TekMuvIgenylesUtan*>(d);
            EXPECT_EQ(f->Caption(), L("Tekercs művelet igénylés beállítása után"));
            EXPECT_EQ(f->seAg->value(), 2);
            EXPECT_TRUE(f->rbBekeszit->isChecked());
            // Goes back to the taken branch on purpose. The dialog must refuse it and stay open,
            // so that the same OK succeeds once the branch is 2 again.
            f->seAg->setValue(1);
            // The refusal comes up while the outer dialog is still being handled, so it gets a
            // script of its own, checked on the spot.
            TDialogScript belso;
            belso.Expect(L("A gépen az adott ág már foglalt. Válasszon másikat!"), L("OK"), TDialogScript::Exact);
            f->btnOKClick();
            EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
            f->seAg->setValue(2);
            f->btnOKClick();
            return f->ModalResult();
        });
        int m = 2, ag = 0;
        EXPECT_TRUE(TekMuvIgenylesUtan::TekMuvIgenylesUtan_Megnyitas(m, 11, ag));
        // Operation and branch in one number: 22 is operation 2 on branch 2. ag was 0 before the
        // call, so the 2 comes from the dialog.
        EXPECT_EQ(m * 10 + ag, 22);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The second reel takes branch 2, and from here on press 11 is full.
    const int ketto = Tekercs(100, "G2");
    Ertek(L("update cikk_csomag set allapot = 72, mgep_kod = 11, mgep_melyik_ag = 2 where kod = $1 returning kod"),
          {ketto});
    int ag = 0;
    EXPECT_FALSE(TekMuvIgenylesUtan::Szabad_Gep_Ag(TekMuvIgenylesUtan::Foglalt_Gep_Agak(11), ag));
    // Used without being shown, so press and operation are set by hand before OK is called.
    Tfrm_TekMuvIgenylesUtan f;
    f.FMGEP_Kod = 11;
    f.SetMuvelet(2);
    TDialogScript s;
    s.Expect(L("Az adott gépen minden ág foglalt már!"), L("OK"), TDialogScript::Exact);
    f.btnOKClick();
    EXPECT_NE(f.ModalResult(), mrOk);
    f.SetMuvelet(1);
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Follows one reel through the window: the list, a refusal, the assignment and finally the roll to
// the press. Only the first charge belongs in the list; each of the other three fails on one
// point, namely the cutter's tag, an article that is not a reel, or being issued in full.
TEST_F(TekercsSuite, TheWindowListsThePressChargesAssignsAReelAndRefusesAnIssuedCharge)
{
    const int nyitott = Ertek(L("insert into terhel (taska, tag, cikk, db, dbok, allapot) values (77, 30, 1, 500, 100, 2)"
                                " returning kod"))
                            .toInt();
    Exec("insert into terhel (taska, tag, cikk, db, dbok, allapot) values (77, 31, 1, 50, 0, 1),"   // not a press
         " (77, 30, 2, 50, 0, 1), (77, 30, 1, 80, 80, 3)");                                       // not a reel; issued
    const int tekercs = Tekercs(600, "ROLL7");
    std::unique_ptr<Tfrm_TekercsHozzaRendelesIgenyleshez, TFormDeleter> f(
        CreateForm<Tfrm_TekercsHozzaRendelesIgenyleshez>(nullptr));
    // The press has to be set before Beallitas, which fills the list for it.
    f->FMGEP_Kod = 11;
    f->Beallitas();
    EXPECT_EQ(f->Caption(), L("Tekercs hozzárendelés igényléshez / terheléshez"));
    ASSERT_EQ(f->q_nyitott_terhelesek->RecordCount(), 1);
    EXPECT_EQ(f->q_nyitott_terhelesek->FieldByName(L("terhelkod"))->AsInteger(), nyitott);
    // The quantity still open, not the one requested: 500 - 100 = 400.
    EXPECT_EQ(f->q_nyitott_terhelesek->FieldByName(L("mennyiseg"))->AsFloat(), 400);
    EXPECT_TRUE(f->q_nyitott_terhelesek->FieldByName(L("szoveg"))->AsString().endsWith(L(" 2024/077 Rota 1")));
    EXPECT_FALSE(f->btnKivalaszt->isVisibleTo(f.get()));

    // Issued meanwhile: the state-changed message, nothing assigned.
    Ertek(L("update terhel set allapot = 3 where kod = $1 returning kod"), {nyitott});
    {
        TDialogScript s;
        s.ExpectForm("Tfrm_GetValue", [](TForm* d) {
            auto* g = static_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(g->Caption(), L("Tekercs hozzárendelés"));
            g->e_str->SetText(L("roll7"));
            g->b_OK->click();
            return g->ModalResult();
        });
        s.Expect(L("A terhelés állapota megváltozott!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->btnHozzarendelesClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Ertek(L("update terhel set allapot = 2 where kod = $1 returning kod"), {nyitott});
    // With the reel set in advance the window does not ask for the barcode, so the next dialog is
    // already the one choosing the branch.
    f->FTekercs_Kod = tekercs;
    TDialogScript s;
    s.ExpectForm("Tfrm_TekMuvIgenylesUtan", [](TForm* d) {
        auto* g = static_cast<Tfrm_TekMuvIgenylesUtan*>(d);
        // Accepted with what the dialog proposes; no branch is taken yet, so that is branch 1.
        g->btnOKClick();
        return g->ModalResult();
    });
    s.Expect(L("Sikeres hozzárendelés!"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(f->btnHozzarendelesClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // State 72, press 11, branch 1 and a reservation of 600: the reel is reserved with its whole
    // quantity, although the charge has only 400 open.
    EXPECT_EQ(Sor(L("select allapot || '/' || mgep_kod || '/' || mgep_melyik_ag || '/' || szamitott_foglalas"
                    " from cikk_csomag where kod = $1"),
                  {tekercs}),
              L("72/11/1/600"));
    EXPECT_EQ(Ertek(L("select count(*) from terhel_csomag where terhel_kod = $1 and allapot = 1"), {nyitott}).toInt(), 1);

    // Reserved now: refused by the check, rolled to a press by the roll function.
    Ertek(L("update cikk_csomag set allapot = 60, mgep_kod = null where kod = $1 returning kod"), {tekercs});
    int kod = tekercs;
    {
        TDialogScript m;
        m.Expect(L("Ez a tekercs már hozzá van kötve terheléshez!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(TekercsHozzaRendelesIgenyleshez::Tekercs_Ellenorzes(kod, QString(), Cikk));
        EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    }
    TDialogScript r;
    r.ExpectForm("Tfrm_GetValue", [](TForm* d) {
        auto* g = static_cast<Tfrm_GetValue*>(d);
        EXPECT_EQ(g->Caption(), L("Tekercs keresés leforgatáshoz"));
        // The beginning of the outside identifier is enough here too: ROLL finds ROLL7.
        g->e_str->SetText(L("ROLL"));
        g->b_OK->click();
        return g->ModalResult();
    });
    r.Expect(L("Sikeres leforgatás!"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(f->btnLeforgatasClick());
    EXPECT_TRUE(r.Ok()) << r.Report().toStdString();
    // Rolling gives state 70 and the window's own press, 11.
    EXPECT_EQ(Sor(L("select allapot || '/' || mgep_kod from cikk_csomag where kod = $1"), {tekercs}), L("70/11"));
}

// The requisition deleted or issued while the barcode dialog is open: the
// assignment reads it again and refuses with the right message, nothing
// written.
TEST_F(TekercsSuite, ARequisitionGoneOrClosedMeanwhileIsNotAssigned)
{
    const struct {
        const char* Nev;
        // Each statement takes the charge's code as its only parameter, so the dialog below can
        // run either one the same way.
        const char* Valtozas;
        const char* Uzenet;
    } esetek[] = {{"deleted", "delete from terhel where kod = $1", "A terhelés már nem található!"},
                  {"issued", "update terhel set allapot = 3 where kod = $1", "A terhelés állapota megváltozott!"}};
    // One reel serves both cases, because neither may change it; the charge is made anew in each.
    Tekercs(600, "ROLL8");
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The assignments go before the charges they point to.
        Exec("delete from terhel_csomag; delete from terhel");
        const int t = Ertek(L("insert into terhel (taska, tag, cikk, db, dbok, allapot) values (77, 30, 1, 500, 100, 2)"
                              " returning kod"))
                          .toInt();
        std::unique_ptr<Tfrm_TekercsHozzaRendelesIgenyleshez, TFormDeleter> f(
            CreateForm<Tfrm_TekercsHozzaRendelesIgenyleshez>(nullptr));
        f->FMGEP_Kod = 11;
        f->Beallitas();
        ASSERT_EQ(f->q_nyitott_terhelesek->RecordCount(), 1);
        TDialogScript s;
        s.ExpectForm("Tfrm_GetValue", [&](TForm* d) {
            // Runs inside the barcode dialog, after the list was loaded and before the window goes
            // on with the code. This is the only moment at which the change can slip in between
            // the two.
            Conn()->ExecSQL(L(e.Valtozas), {t});
            auto* g = static_cast<Tfrm_GetValue*>(d);
            g->e_str->SetText(L("ROLL8"));
            g->b_OK->click();
            return g->ModalResult();
        });
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->btnHozzarendelesClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sor(L("select count(*) from terhel_csomag")), L("0"));
        // Counts the reel by identifier and reservation 0 together, so 1 means that it still
        // exists and was not reserved.
        EXPECT_EQ(Sor(L("select count(*) from cikk_csomag where kulso_azo = 'ROLL8' and szamitott_foglalas = 0")), L("1"));
    }
}

// Each case starts from a reel that could be rolled and spoils it in one way. The reel must then
// be refused with the message for that fault, and mgep_kod must remain empty.
TEST_F(TekercsSuite, RollingToThePressNeedsAnAssignedReelNotYetAtAPress)
{
    const int kod = Tekercs(300, "ROLL1");
    std::unique_ptr<Tfrm_TekercsHozzaRendelesIgenyleshez, TFormDeleter> f(
        CreateForm<Tfrm_TekercsHozzaRendelesIgenyleshez>(nullptr));
    f->FMGEP_Kod = 11;
    struct {
        const char* Nev;
        const char* Modositas;
        const char* Uzenet;
    } esetek[] = {{"not reserved", "szamitott_foglalas = 0", "Ez a tekercs nincs igényléshez kötve!"},
                  {"already at a press", "szamitott_foglalas = 100, allapot = 72", "A tekercs már géphez van rendelve!"},
                  {"waiting for a scrap decision", "szamitott_foglalas = 100, allapot = 90",
                   "A tekercs selejtezés miatt döntésre vár, így nem használható!"},
                  {"no reel by the code", "kulso_azo = 'MAS'", "Az adott tekercs nem található!"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // All three columns are set back, the identifier included, because a case may rename the
        // reel. Without this a case would also carry the changes of those before it.
        Ertek(L("update cikk_csomag set kulso_azo = 'ROLL1', allapot = 60, szamitott_foglalas = 100 where kod = $1"
                " returning kod"),
              {kod});
        // Modositas is a piece of the set clause with column names in it, which cannot be passed
        // as a parameter, so it is joined into the statement.
        Ertek(L("update cikk_csomag set ") + L(e.Modositas) + L(" where kod = $1 returning kod"), {kod});
        TDialogScript s;
        s.ExpectForm("Tfrm_GetValue", [](TForm* d) {
            auto* g = static_cast<Tfrm_GetValue*>(d);
            g->e_str->SetText(L("ROLL1"));
            g->b_OK->click();
            return g->ModalResult();
        });
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->btnLeforgatasClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(L("select mgep_kod is null from cikk_csomag where kod = $1"), {kod}).toBool(), true);
    }
}

// Selection mode only hands back a charge: the window offers the choosing button in place of the
// assigning one, and the code comes out through terh. A charge in state 10 is listed as well.
TEST_F(TekercsSuite, SelectionModeReturnsTheChosenCharge)
{
    const int t = Ertek(L("insert into terhel (taska, tag, cikk, db, dbok, allapot) values (77, 30, 1, 500, 0, 10)"
                          " returning kod"))
                      .toInt();
    TDialogScript s;
    s.ExpectForm("Tfrm_TekercsHozzaRendelesIgenyleshez", [t](TForm* d) {
        auto* f = static_cast<Tfrm_TekercsHozzaRendelesIgenyleshez*>(d);
        EXPECT_TRUE(f->btnKivalaszt->isVisibleTo(f));
        EXPECT_FALSE(f->btnHozzarendeles->isVisibleTo(f));
        EXPECT_EQ(f->q_nyitott_terhelesek->FieldByName(L("terhelkod"))->AsInteger(), t);
        f->btnKivalasztClick();
        return f->ModalResult();
    });
    // Passed in as the charge chosen earlier and overwritten with the result. Here both are t; the
    // second call shows the difference, where a charge no longer listed comes back as 0.
    int terh = t;
    EXPECT_TRUE(TekercsHozzaRendelesIgenyleshez::TekercsHozzaRendeles_Megnyitas(0, 11, true, terh, true, Cikk));
    EXPECT_EQ(terh, t);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // Outside selection mode a stored charge no longer listed is named.
    Ertek(L("update terhel set allapot = 3 where kod = $1 returning kod"), {t});
    TDialogScript m;
    m.Expect(L("Az előzőleg kiválasztott terhelés kódja (") + QString::number(t)
                 + L(") már nem található a nézetben!\r\nLehetséges okok: \r\n - teljesen kiadásra került.\r\n"
                     " - már nem a program vagy időszak eleme.\r\n - más gépre került.\r\n - egyéb állapotváltozások."),
             L("OK"), TDialogScript::Exact);
    // The window opens even after the message, so the user could choose another charge; here it is
    // cancelled, which gives false and leaves terh at 0.
    m.ExpectForm("Tfrm_TekercsHozzaRendelesIgenyleshez", [](TForm*) { return TModalResult(mrCancel); });
    EXPECT_FALSE(TekercsHozzaRendelesIgenyleshez::TekercsHozzaRendeles_Megnyitas(0, 11, true, terh, false, Cikk));
    EXPECT_EQ(terh, 0);
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
}

}  // namespace

}  // namespace test_tenyanyag
