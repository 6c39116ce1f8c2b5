// The finished-goods windows on the test server: the voucher list (search,
// period presets on an injected day, rights, the buttons of a row, the
// quantity correction and the receipt modification it opens), the receipt
// modification dialog's save and cancel, and the package split window with
// its automatic rows, its list checks and its booking.

#include "dispatch/csomagbontasform.h"
#include "hooks/dispatchhooks.h"
#include "dispatch/dispatchinit.h"
#include "dispatch/karubizbeszallitas_itemform.h"
#include "dispatch/karubizonylat_listaform.h"

#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taskainfo.h"
#include "tests/support/szovegelonezet.h"
#include "ui/guidatamodule.h"

#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/mezokotes.h"
#include "ui/frmgetvalue.h"

#include <QAction>
#include <QScopeGuard>
#include <QSet>
#include <QMenu>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_karubizonylat_ablakok {

namespace {

using namespace KaruBizonylat_ListaForm;

// Gives each test two articles, each received once through the real booking, so packages, voucher
// lines, heads and stock fit together. The installation, the user and the rights are set for one
// test and put back after it; the split tests build on the same data.
class KaruAblakok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // Copied when the fixture is constructed, before SetUp replaces the list, so TearDown can put
    // the earlier rights back.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    // Keys of article 1's package, of its receipt line and of that line's voucher head, read back
    // in SetUp.
    int FCsomag = 0, FSor = 0, FFej = 0;

    void SetUp() override
    {
        // The numbers AB-1 and ab-10 differ in case and one begins with the other, so a search
        // shows whether it compares parts or whole numbers. The three places all belong to
        // warehouse 1.
        Db().Exec(L("delete from karubizhist; delete from karubiztet; delete from karubizfej; delete from karucsomag;"
                    " delete from karucikkkeszlet; delete from karukiutalasnaplo; delete from karucikk;"
                    " delete from karurakhely; delete from karuraktar; delete from partner where code in (42, 43);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.'), (43, 'Másik');"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (12, 'A-02', 1), (13, 'B-01', 1);"
                    "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev, tomeg, onkoltsegiar, listaar,"
                    " listaardb, arfolyam, meegyseg) values (1, 42, 'AB-1', 'x-9', 'Doboz', 200, 12.5, 100, 10, 2, 'db'),"
                    " (2, 43, 'ab-10', null, 'Címke', 0, 1, 1, 1, 1, 'db')"));
        FreeGlobalOpcioTabla();
        // Books 10 pieces of each article to place 11 at a purchase price of 50. The delivery-note
        // texts become SZ-1 and SZ-2.
        for (int c : {1, 2})
            keszarudatamodule::KeszaruBeszallitas(c, 1, 11, 10, 50, {}, 0, {}, {}, QStringLiteral("SZ-%1").arg(c), {},
                                                  {}, {}, 0, 0);
        // The smallest key is the package as received, and the line and head are found from it, so
        // no test relies on fixed key values.
        FCsomag = Conn()->QueryValue(L("select min(kod) from karucsomag where cikk = 1")).toInt();
        FSor = Conn()->QueryValue(L("select kod from karubiztet where csomag = $1"), {FCsomag}).toInt();
        FFej = Conn()->QueryValue(L("select bizfejkod from karubiztet where kod = $1"), {FSor}).toInt();
        // With right 2424 the modification and correction buttons are available; a test of other
        // rights replaces the list before it creates the form.
        TervixJogok::FelhasznaloJogai() = {2424};
    }
    void TearDown() override
    {
        // The rights list is global to the process, so without this the next test would start with
        // the rights of this one.
        TervixJogok::FelhasznaloJogai() = FJogok;
        FreeGlobalOpcioTabla();
        keszarudatamodule::KeszaruData_Felszabaditas();
    }
    // Reads one value straight from the database, so a check sees what was stored and not what a
    // window shows.
    static QVariant E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p); }

    std::unique_ptr<TfrmKaruBizonylat_Lista> Lista()
    {
        // The form has no owner, so the returned pointer alone decides when it is destroyed.
        std::unique_ptr<TfrmKaruBizonylat_Lista> f(CreateForm<TfrmKaruBizonylat_Lista>(nullptr));
        f->Init();
        return f;
    }
};

TEST_F(KaruAblakok, ListSearchesGroupsAndSetsTheButtonsOfARow)
{
    auto f = Lista();
    EXPECT_EQ(f->windowTitle(), L("Készáru bizonylatok"));
    EXPECT_FALSE(f->qData->Active()) << "the search does not run at opening";
    EXPECT_EQ(f->SelectedKey(), 0);
    EXPECT_FALSE(f->btnNyomtat->isEnabled());
    // A single number is matched as a part and without regard to case: "ab-1" finds both AB-1 and
    // ab-10, hence the two lines.
    f->edCikkszam->setText(L("  ab-1 "));
    f->btnStart->click();
    EXPECT_EQ(f->edCikkszam->text(), L("ab-1")) << "the article filter is written back trimmed";
    EXPECT_EQ(f->qData->RecordCount(), 2);
    EXPECT_EQ(f->tvData->Columns(0)->GroupIndex(), 0) << "grouped by voucher";
    // The row buttons follow the current record, so the line is located before they are checked.
    f->qData->Locate(L("biztetkod"), FSor, {});
    EXPECT_EQ(f->SelectedKey(), FSor);
    EXPECT_TRUE(f->btnNyomtat->isEnabled());
    EXPECT_TRUE(f->btnSzallitolevel->isEnabled()) << "a receipt with a delivery-note text";
    EXPECT_FALSE(f->btnTaska->isEnabled()) << "no job bag";
    EXPECT_TRUE(f->btnModosit->isEnabled());
    EXPECT_TRUE(f->btnBevetJavitas->isEnabled());
    EXPECT_EQ(f->qData->FieldByName(L("raktarnev"))->AsString(), L("Fő raktár"));
    EXPECT_TRUE(f->qData->FieldByName(L("onkoltsegiar"))->IsNull()) << "installation 100 reads no cost price";
    EXPECT_FALSE(f->tvData->GetColumnByFieldName(L("onkoltsegiar"))->Visible());
    {
        // The expected messages are registered before the handlers run, since a modal message
        // would otherwise have no answer waiting.
        TDialogScript s;
        s.Expect(L("Ismeretlen szállítólevélszám!"), L("OK"));
        s.Expect(L("Ehhez a bizonylathoz nem tartozik táska!"), L("OK"));
        f->btnSzallitolevelClick();
        // The handler is called directly because the button is disabled, and click() on a disabled
        // button does nothing.
        f->btnTaskaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A filter set through the controls: movement type 2 finds nothing; clearing finds all.
    auto* tipusok = static_cast<QStandardItemModel*>(f->cbMozgasTipus->model());
    // The type is looked up by the value stored under Qt::UserRole, so the test depends neither on
    // the captions nor on the order of the rows.
    for (int r = 1; r < tipusok->rowCount(); ++r)
        if (tipusok->item(r)->data(Qt::UserRole).toInt() == 2)
            tipusok->item(r)->setCheckState(Qt::Checked);
    // The filter is read from the controls at once, before a search has run with it.
    EXPECT_EQ(f->Szuro().MozgasTipusok, QList<int>{2});
    f->btnStart->click();
    EXPECT_EQ(f->qData->RecordCount(), 0);
    EXPECT_FALSE(f->btnNyomtat->isEnabled());
    f->btnFeltetelekTorlese->click();
    // The search is run again after clearing, so the count comes from a query without the movement
    // type.
    f->btnStart->click();
    EXPECT_EQ(f->qData->RecordCount(), 2);
}

// A package number longer than 8 characters shows cut to 8, its hint is the
// whole number; a package without a number shows its key in 8 digits and no hint.
TEST_F(KaruAblakok, PackageNumbersShowCutToEightWithTheWholeAsTheHint)
{
    // The case has no else branch, so the other package gets a null number and falls back to its
    // key.
    Conn()->ExecSQL(L("update karucsomag set csomagszam = case when kod = $1 then '030000001234' end"), {FCsomag});
    auto f = Lista();
    f->btnStart->click();
    TcxGridDBColumn* c = f->tvData->GetColumnByFieldName(L("csomagszam"));
    // Rows inside a collapsed group are not among the view's rows, so the groups are opened before
    // the loop.
    f->tvData->DataController()->Groups_FullExpand();
    QStringList seen;
    for (int i = 0; i < f->tvData->ViewData()->RowCount(); ++i) {
        const TcxCustomGridRecord& r = f->tvData->ViewData()->Rows(i);
        // Group rows hold no package and are skipped. Each data row gives "shown text / hint", so
        // a missing hint leaves nothing after the slash.
        if (r.IsData())
            seen << r.DisplayTexts(c->Index()) + L(" / ") + cxgridhint::CellHint(c, r);
    }
    // Sorting removes the dependence on the voucher order; the zero-padded small key comes before
    // the text that starts with 03.
    seen.sort();
    // The key is padded with zeros to 8 digits, for example 57 becomes 00000057.
    const QString other = QStringLiteral("%1").arg(
        Conn()->QueryValue(L("select max(kod) from karucsomag where kod <> $1"), {FCsomag}).toInt(), 8, 10, QLatin1Char('0'));
    EXPECT_EQ(seen, (QStringList{other + L(" / "), L("03000000 / 030000001234")}));
}

// After the start-ups the row buttons reach their windows: a receipt's
// delivery-note number previews that note, its job bag opens the job bag's
// view, and the article picker's choice becomes the article filter.
TEST_F(KaruAblakok, AfterTheStartUpTheRowButtonsOpenTheNoteTheJobBagAndThePicker)
{
    DispatchInit::Initialization();
    JobbagInit::Initialization();
    Db().Exec(L("delete from szallital where szam = 40; delete from szallito where szam = 40;"
                "insert into szallito (szam, szallitoszam, partner, kelt, tipus, ceg) values"
                " (40, 12, 42, '2026-12-20 09:30', 1, 'Vevő Raktár');"
                "insert into szallital (szam, nev, db, me) values (40, 'Naptár', 1000, 'db');"
                "insert into taska (szam, taskaszam, cim, partner) values (9701, '2026/97', 'Doboz', 42)"));
    // The head's szallito text holds the note's key szam, 40, and not its szallitoszam, 12. The
    // rows are changed before the search, so the list loads the new values.
    Conn()->ExecSQL(L("update karubizfej set szallito = '40', taskaszam = '2026/97' where kod = $1"), {FFej});
    auto f = Lista();
    f->btnStart->click();
    ASSERT_TRUE(f->qData->Locate(L("biztetkod"), FSor, {}));
    ASSERT_TRUE(f->btnSzallitolevel->isEnabled());
    ASSERT_TRUE(f->btnTaska->isEnabled());
    {
        // The preview is captured only inside this block, so the capture has ended before the
        // dialogs below open.
        tvxtest::TSzovegElonezet elonezet;
        f->btnSzallitolevelClick();
        ASSERT_EQ(elonezet.Futasok.size(), 1);
        EXPECT_TRUE(elonezet.Futasok[0].contains(L("Naptár"))) << elonezet.Futasok[0].toStdString();
        EXPECT_TRUE(elonezet.Futasok[0].contains(L("Vevő Raktár"))) << elonezet.Futasok[0].toStdString();
    }
    TGuiAdatmodul gui;
    GuiAdatmodul = &gui;
    // Declared after gui and therefore run before gui is destroyed, so the global pointer is not
    // left pointing at a dead object, even when an ASSERT returns early.
    const auto guiVissza = qScopeGuard([] { GuiAdatmodul = nullptr; });
    TDialogScript s;
    QString taska;
    // The form exists only while it is open, so its job bag number is copied out before it is
    // cancelled.
    s.ExpectForm(L("TTaskaInfoForm"), [&taska](TForm* w) {
        taska = qobject_cast<TTaskaInfoForm*>(w)->TaskaSzam;
        return mrCancel;
    });
    f->btnTaskaClick();
    // The picker is accepted without a selection being made in it, so what comes back is exactly
    // what it had preselected from the typed text.
    s.ExpectForm(L("TfrmKaruCikk_Lista"), [](TForm*) { return TModalResult(mrOk); });
    f->edCikkszam->setText(L(" ab-10 ,AB-1"));
    f->btnCikklistaClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(taska, L("2026/97"));
    // The picker preselects the typed numbers; its chosen numbers become the filter.
    const QStringList szuro = f->edCikkszam->text().split(QLatin1Char(','));
    // Compared as sets because the order in which the picker returns its rows does not matter.
    EXPECT_EQ(QSet<QString>(szuro.begin(), szuro.end()), (QSet<QString>{L("AB-1"), L("ab-10")})) << f->edCikkszam->text().toStdString();
}

// The menu's presets from an injected day: the cases of the list, the
// quarter before the second one ending on 31 March.
TEST_F(KaruAblakok, PeriodPresetsOnAFixedDay)
{
    auto f = Lista();
    // One preset per case: the menu caption, the day taken as today, and the expected first and
    // last day, both included. Weeks run from Monday to Sunday: 4 January 2026 is a Sunday in the
    // week from 29 December, so the previous week is 22 to 28 December 2025. From 31 March the
    // previous month must end on 28 February, and from 10 February the previous quarter lies in
    // the previous year.
    struct TEset {
        const char* Menu;
        QDate Ma, Tol, Ig;
    } esetek[] = {
        {"Aktuális hét", {2026, 11, 18}, {2026, 11, 16}, {2026, 11, 22}},
        {"Aktuális hónap", {2026, 11, 18}, {2026, 11, 1}, {2026, 11, 30}},
        {"Aktuális negyedév", {2026, 4, 1}, {2026, 4, 1}, {2026, 6, 30}},
        {"Előző hét", {2026, 1, 4}, {2025, 12, 22}, {2025, 12, 28}},
        {"Előző hónap", {2026, 3, 31}, {2026, 2, 1}, {2026, 2, 28}},
        {"Előző negyedév", {2026, 11, 18}, {2026, 7, 1}, {2026, 9, 30}},
        {"Előző negyedév", {2026, 5, 15}, {2026, 1, 1}, {2026, 3, 31}},
        {"Előző negyedév", {2026, 2, 10}, {2025, 10, 1}, {2025, 12, 31}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Menu << " on " << e.Ma.toString(Qt::ISODate).toStdString());
        // The window asks Ma for the current day, so the results do not depend on the clock.
        f->Ma = [&] { return e.Ma; };
        QAction* a = nullptr;
        // The action is found by its caption, so a renamed menu item fails at the ASSERT below
        // instead of triggering nothing.
        for (QAction* x : f->btnIdoszak->menu()->actions())
            if (x->text() == L(e.Menu))
                a = x;
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(f->deTol->date(), e.Tol);
        EXPECT_EQ(f->deIg->date(), e.Ig);
        EXPECT_EQ(f->Szuro().Tol, e.Tol);
    }
    f->btnFeltetelekTorlese->click();
    EXPECT_FALSE(f->Szuro().Tol.isValid()) << "cleared dates do not filter";
}

// The article numbers go to a text of one per line and come back as a
// comma list that the search reads as exact numbers.
TEST_F(KaruAblakok, ArticleNumbersPastedOnePerLine)
{
    auto f = Lista();
    // The memo is expected to show the numbers in upper case, without the quotes and with the
    // inner space kept: "x 9" becomes X 9.
    f->edCikkszam->setText(L("ab-1, \"x 9\""));
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        EXPECT_EQ(d->windowTitle(), L("Cikkszámok"));
        EXPECT_EQ(d->m_memo->Lines(), (QStringList{L("AB-1"), L("X 9")}));
        // Blank lines and outer spaces are dropped on the way back, while the order and the typed
        // case are kept, which gives "ab-10,AB-1".
        d->m_memo->SetText(L("ab-10\r\n\r\n  AB-1 \r\n"));
        d->b_OK->click();
        return d->ModalResult();
    });
    f->btnBeillesztes->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->edCikkszam->text(), L("ab-10,AB-1"));
    f->btnStart->click();
    EXPECT_EQ(f->qData->RecordCount(), 2) << "both numbers, each exactly";
}

TEST_F(KaruAblakok, RightsAndInstallationDecideTheButtonsAndTheCostPrice)
{
    TervixJogok::FelhasznaloJogai() = {};
    {
        auto f = Lista();
        // isHidden is asked because the form is not shown: isVisible would be false for each
        // button here, whether or not it was hidden by the rights.
        EXPECT_TRUE(f->btnModosit->isHidden());
        EXPECT_TRUE(f->btnBevetJavitas->isHidden());
    }
    // Overrides the fixture's installation 100 until the end of the test. The list is created
    // after it, so it opens under installation 999.
    tvxtest::TInstallationScope n{999};
    TervixJogok::FelhasznaloJogai() = {1842};
    auto f = Lista();
    f->btnStart->click();
    f->qData->Locate(L("biztetkod"), FSor, {});
    // 12.5 is the cost price that SetUp stored on article 1.
    EXPECT_EQ(f->qData->FieldByName(L("onkoltsegiar"))->AsFloat(), 12.5);
    EXPECT_TRUE(f->tvData->GetColumnByFieldName(L("onkoltsegiar"))->Visible());
}

// The cost price needs right 1842 and one of its installations; elsewhere
// the right alone shows nothing (the list once showed it everywhere).
TEST_F(KaruAblakok, TheCostPriceShowsOnlyOnItsInstallations)
{
    TervixJogok::FelhasznaloJogai() = {1842};
    // The refused numbers lie close to accepted ones: 998 beside 999, 5013 beside 5012, and 3740,
    // which begins with 374. A comparison by range or by leading digits would therefore fail here.
    const struct { int Nyomda; bool Lathato; } esetek[] = {
        {415, true}, {374, true}, {10374, true}, {5012, true}, {15012, true}, {999, true},
        {100, false}, {998, false}, {3740, false}, {5013, false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        // The scope and the list are both created anew for each case, the installation first, so
        // nothing carries over from the case before.
        tvxtest::TInstallationScope n{e.Nyomda};
        auto f = Lista();
        f->btnStart->click();
        EXPECT_EQ(f->tvData->GetColumnByFieldName(L("onkoltsegiar"))->Visible(), e.Lathato);
        ASSERT_TRUE(f->qData->Locate(L("biztetkod"), FSor, {}));
        // The hidden column is not enough: the value must also be absent from the loaded data.
        EXPECT_EQ(f->qData->FieldByName(L("onkoltsegiar"))->IsNull(), !e.Lathato) << "the search reads it or not";
    }
}

TEST_F(KaruAblakok, QuantityCorrectionAsksWithinThePackage)
{
    auto f = Lista();
    f->btnStart->click();
    f->qData->Locate(L("biztetkod"), FSor, {});
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        EXPECT_EQ(d->windowTitle(), L("Bevételezett csomagmennyiség módosítása"));
        EXPECT_EQ(d->ce_float->Value(), 10.0);
        // The entered number is the new quantity and not the difference: the package goes from 10
        // to 4.
        d->ce_float->SetValue(4);
        d->Megjegyzes->SetText(L("hiány"));
        d->b_OK->click();
        return d->ModalResult();
    });
    f->btnBevetJavitas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select mennyiseg from karucsomag where kod = $1"), {FCsomag}).toDouble(), 4.0);
    // The correction is booked as a voucher of its own with mozgastipus 10, and the typed reason
    // becomes that head's remark.
    EXPECT_EQ(E(L("select megjegyzes from karubizfej where mozgastipus = 10")).toString(), L("hiány"));
    EXPECT_EQ(f->qData->RecordCount(), 3) << "reloaded with the correction's line";
    // An allocated package is refused before the question.
    Conn()->ExecSQL(L("insert into karukiutalasnaplo (csomag, mennyiseg, aktiv) values ($1, 1, 1)"), {FCsomag});
    // The reload brought in a further line, so the original receipt line is made current again
    // before the button is used.
    f->qData->Locate(L("biztetkod"), FSor, {});
    s.Expect(L("A kapcsolódó csomagon aktív kiutalás szerepel"), L("OK"));
    f->btnBevetJavitas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(KaruAblakok, ReceiptModificationSavesFromTheListWithItsHistory)
{
    auto f = Lista();
    f->btnStart->click();
    f->qData->Locate(L("biztetkod"), FSor, {});
    TDialogScript s;
    // The lambda runs while the dialog is open inside the click on btnModosit, so the checks on
    // the dialog have to be made in it.
    s.ExpectForm(L("TfrmKaruBizBeszallitas_Item"), [&](TForm* w) {
        auto* d = qobject_cast<TfrmKaruBizBeszallitas_Item*>(w);
        EXPECT_EQ(d->windowTitle(), L("Beszállítási bizonylat módositása"));
        EXPECT_EQ(d->edSzallito->Text(), L("SZ-1")) << "the editor shows the head's field";
        EXPECT_EQ(d->lblBizonylatszamErtek->text(), QStringLiteral("%1").arg(FFej, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(d->mdTetel->RecordCount(), 1);
        // The value is set on the field and not typed, which shows that the editor follows the
        // data set in this direction too.
        d->qFej->FieldByName(L("szallito"))->SetAsString(L("SZ-UJ"));
        EXPECT_EQ(d->edSzallito->Text(), L("SZ-UJ"));
        // A field can be set only while its data set is in edit state. The line is not posted
        // here; the 55 found in the database afterwards shows that OK saves a pending edit as
        // well.
        d->mdTetel->Edit();
        d->mdTetel->FieldByName(L("beszarhuf"))->SetAsFloat(55);
        d->mdTetel->FieldByName(L("beszallito"))->SetAsInteger(43);
        // Without a reason this click only brings up the message and the dialog stays open, so the
        // same dialog can be saved by the second click.
        d->btnOK->click();   // no reason yet
        d->edModositasOka->setText(L("rossz ár"));
        d->btnOK->click();
        return d->ModalResult();
    });
    // Registered after the form because it appears after it; the script is complete before the
    // click that starts it all.
    s.Expect(L("A módosítás oka kötelezően kitöltendő!"), L("OK"));
    f->btnModosit->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select szallito from karubizfej where kod = $1"), {FFej}).toString(), L("SZ-UJ"));
    EXPECT_EQ(E(L("select beszarhuf from karubiztet where kod = $1"), {FSor}).toDouble(), 55.0);
    // The supplier is edited on the voucher line but stored on the package.
    EXPECT_EQ(E(L("select beszallito from karucsomag where kod = $1"), {FCsomag}).toInt(), 43);
    // The history row keeps the reason together with the old delivery-note number, SZ-1, while the
    // head already has the new one.
    EXPECT_EQ(E(L("select modositas_oka || '/' || szallito from karubizhist where bizfejkod = $1"), {FFej}).toString(),
              L("rossz ár/SZ-1"));
    // Only the modified receipt has this number, so the check also shows that the reload left that
    // line current.
    EXPECT_EQ(f->qData->FieldByName(L("szallito"))->AsString(), L("SZ-UJ")) << "the list is reloaded";
}

TEST_F(KaruAblakok, ReceiptModificationCancelAsksOnlyAfterAChange)
{
    using namespace KaruBizonylat_BeszallitasItemForm;
    TDialogScript s;
    // Closes the unchanged dialog with its cancel button; no question is registered for this
    // opening because none may appear.
    s.ExpectForm(L("TfrmKaruBizBeszallitas_Item"), L("Mégsem"));
    EXPECT_FALSE(KaruBizBeszallitas_Modositas(FFej));
    s.ExpectForm(L("TfrmKaruBizBeszallitas_Item"), [](TForm* w) {
        auto* d = qobject_cast<TfrmKaruBizBeszallitas_Item*>(w);
        d->qFej->FieldByName(L("megjegyzes"))->SetAsString(L("más"));
        // The first click is answered with no and leaves the dialog open; the second is answered
        // with yes and closes it. The two answers are used in the order in which they are
        // registered below.
        d->btnMegsem->click();
        EXPECT_EQ(d->ModalResult(), mrNone) << "answered no: the dialog stays";
        d->btnMegsem->click();
        return d->ModalResult();
    });
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Nem"));
    s.Expect(L("Biztosan elveti a változtatásait?"), L("Igen"));
    EXPECT_FALSE(KaruBizBeszallitas_Modositas(FFej));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The remark typed before cancelling must not have reached the head; coalesce turns a null
    // remark into an empty text for the comparison.
    EXPECT_EQ(E(L("select coalesce(megjegyzes, '') from karubizfej where kod = $1"), {FFej}).toString(), QString());
    EXPECT_EQ(E(L("select count(*) from karubizhist")).toInt(), 0);
    std::unique_ptr<TfrmKaruBizBeszallitas_Item> d(CreateForm<TfrmKaruBizBeszallitas_Item>(nullptr));
    try {
        // SetUp booked only two heads, so a key 1000 higher does not exist, and opening it must
        // raise an exception instead of showing an empty dialog.
        d->Init(FFej + 1000);
        ADD_FAILURE() << "an unknown head was opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("A keresett bejegyzés nem található!"));
    }
}

// The dialog's editors bind the head texts and its grid the lines of the
// voucher's field tables; the lines' data set is the table's.
TEST_F(KaruAblakok, TheReceiptDialogsBindingsAreFieldsOfItsTables)
{
    using namespace KaruBizonylat_BeszallitasItemForm;
    std::unique_ptr<TfrmKaruBizBeszallitas_Item> d(CreateForm<TfrmKaruBizBeszallitas_Item>(nullptr));
    const QStringList fej = tvxtest::KotottMezok(d.get(), L("dsFej"), true);
    // The number of bindings is checked first, because an empty list would pass the next check
    // without proving anything.
    EXPECT_EQ(fej.size(), 4) << fej.join(u',').toStdString();
    // Collects the bound names that the field table does not have, so a failure names the wrong
    // field.
    EXPECT_EQ(tvxtest::NemTablabeli(fej, FejMezok()), QStringList());
    const QStringList sor = tvxtest::OszlopMezok(d->tvTetel);
    EXPECT_EQ(sor.size(), 12) << sor.join(u',').toStdString();
    EXPECT_EQ(tvxtest::NemTablabeli(sor, TetelMezok()), QStringList());
    QStringList mezok;
    for (TField* f : d->mdTetel->Fields())
        mezok << f->FieldName();
    // Here the order counts as well: the data set's fields must follow the field table one by one.
    EXPECT_EQ(mezok, tvxtest::TablaMezok(TetelMezok()));
}

// Adds two readers in the same quantity@place form, one for the rows in the window and one for the
// packages in the database, so both can be compared with the same text.
class KaruCsomagbontasAblak : public KaruAblakok {
protected:
    // Walks the data set to its end and leaves the cursor there, so a caller that wants to edit a
    // row has to move to it first.
    static QString Sorok(TfrmCsomagBontas* d)
    {
        QStringList r;
        for (d->mdUjCsomagok->First(); !d->mdUjCsomagok->Eof(); d->mdUjCsomagok->Next())
            r << d->mdUjCsomagok->FieldByName(L("mennyiseg"))->AsString() + L("@") +
                     d->mdUjCsomagok->FieldByName(L("rakhely"))->AsString();
        return r.join(L(","));
    }
    QString Aktiv() const
    {
        // Only active packages are listed, in the order of their keys. After a split the original
        // package is no longer among them, and the new ones appear in the order of the rows.
        return E(L("select string_agg(mennyiseg || '@' || rakhely, ',' order by kod) from karucsomag where cikk = 1"
                   " and aktiv = 1")).toString();
    }
};

TEST_F(KaruCsomagbontasAblak, AutomaticRowsAreBookedAtOK)
{
    TDialogScript s;
    // The dialogs come in this order: the question, the package size, then the split window with
    // the rows already filled in.
    s.Expect(L("Kívánja automatikusan szétbontani a csomagot?"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        EXPECT_EQ(d->windowTitle(), L("Automatikus csomagbontás változatlan rakhelyen"));
        // 10 split by 3 gives three packages of 3 and a last one with the remaining 1, all at the
        // package's own place 11.
        d->ce_float->SetValue(3);
        d->b_OK->click();
        return d->ModalResult();
    });
    s.ExpectForm(L("TfrmCsomagBontas"), [&](TForm* w) {
        auto* d = qobject_cast<TfrmCsomagBontas*>(w);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Csomagbontás (%1)").arg(FCsomag, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(Sorok(d), L("3@11,3@11,3@11,1@11"));
        EXPECT_EQ(d->dbMennyiseg->text(), L("10,0000"));
        // The footer shows the number of rows and the sum of their quantities, which has to equal
        // the package's 10.
        EXPECT_EQ(d->tvUjCsomagok->DataController()->Summary().FooterSummaryTexts(0), L("4"));
        EXPECT_EQ(d->tvUjCsomagok->DataController()->Summary().FooterSummaryTexts(1), L("10,0000"));
        // The field stores the key 11 but displays the place's name.
        EXPECT_EQ(d->mdUjCsomagok->FieldByName(L("rakhely"))->DisplayText(), L("A-01"));
        d->memMegjegyzes->setPlainText(L("szétosztás"));
        d->btnOK->click();
        return d->ModalResult();
    });
    ASSERT_TRUE(CsomagBontasForm::CsomagBontasInditasa(FCsomag, nullptr, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Aktiv(), L("3@11,3@11,3@11,1@11"));
    EXPECT_EQ(E(L("select megjegyzes from karubizfej where mozgastipus = 3")).toString(), L("szétosztás"));
    // A split only divides the package, so the article's stock stays at 10.
    EXPECT_EQ(E(L("select mennyiseg from karucikkkeszlet where cikk = 1")).toDouble(), 10.0);
}

// The package list's split that the dispatch start-up assigns is the
// split window itself, and books what it gives.
TEST_F(KaruCsomagbontasAblak, ThePackageListsSplitAfterTheStartUpBooksTheSplit)
{
    // The hook is global, so it is cleared first; otherwise one assigned by an earlier test could
    // satisfy the check after the start-up.
    DispatchHooks.CsomagBontasProc = nullptr;
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.CsomagBontasProc);
    TDialogScript s;
    s.Expect(L("Kívánja automatikusan szétbontani a csomagot?"), L("Igen"));
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        // 10 split by 4 leaves a remainder of 2, which becomes the last row.
        d->ce_float->SetValue(4);
        d->b_OK->click();
        return d->ModalResult();
    });
    s.ExpectForm(L("TfrmCsomagBontas"), [&](TForm* w) {
        auto* d = qobject_cast<TfrmCsomagBontas*>(w);
        EXPECT_EQ(Sorok(d), L("4@11,4@11,2@11"));
        d->btnOK->click();
        return d->ModalResult();
    });
    // Called through the hook, as the package list does, and not through the window's own starting
    // function.
    ASSERT_TRUE(DispatchHooks.CsomagBontasProc(FCsomag, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Aktiv(), L("4@11,4@11,2@11"));
    EXPECT_EQ(E(L("select mennyiseg from karucikkkeszlet where cikk = 1")).toDouble(), 10.0);
}

TEST_F(KaruCsomagbontasAblak, TheListMustAddUpAndRowsNeedAQuantity)
{
    TDialogScript s;
    s.Expect(L("Kívánja automatikusan szétbontani a csomagot?"), L("Nem"));
    s.ExpectForm(L("TfrmCsomagBontas"), [&](TForm* w) {
        auto* d = qobject_cast<TfrmCsomagBontas*>(w);
        EXPECT_EQ(Sorok(d), L("10@11")) << "one row with the whole quantity";
        EXPECT_TRUE(d->btnTorol->isEnabled());
        // Sorok left the cursor at the end, so the row to be edited is made current again.
        d->mdUjCsomagok->First();
        d->mdUjCsomagok->Edit();
        d->mdUjCsomagok->FieldByName(L("mennyiseg"))->SetAsFloat(6);
        d->btnOK->click();   // 6 of 10
        EXPECT_EQ(d->ModalResult(), mrNone);
        // The new row is filled with what is missing from the package, 10 - 6 = 4, at place 11;
        // the test then changes only its place.
        d->btnUj->click();   // the rest, at the package's place
        d->mdUjCsomagok->FieldByName(L("rakhely"))->SetAsInteger(13);
        d->mdUjCsomagok->Post();
        EXPECT_EQ(Sorok(d), L("6@11,4@13"));
        d->btnUj->click();   // nothing left: a row of 0 is refused
        try {
            // The refusal may arrive as an EAbort, which is a silent stop and no failure of the
            // test. The message itself is checked by the script.
            d->mdUjCsomagok->Post();
        } catch (const EAbort&) {
        }
        // Drops the refused row, which is still being edited, so that the following OK sees only
        // the two valid rows that add up to 10.
        d->mdUjCsomagok->Cancel();
        EXPECT_EQ(d->mdUjCsomagok->RecordCount(), 2);
        d->btnOK->click();
        return d->ModalResult();
    });
    // These two messages are registered after the lambda but before the window is started, in the
    // order in which its clicks bring them up.
    s.Expect(L("A létrehozandó csomagokban lévő mennyiségnek meg kell egyeznie"), L("OK"));
    s.Expect(L("A mennyiség kitöltendő!"), L("OK"));
    ASSERT_TRUE(CsomagBontasForm::CsomagBontasInditasa(FCsomag, nullptr, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Aktiv(), L("6@11,4@13"));
    // Cancelled: nothing is booked.
    const int masik = E(L("select max(kod) from karucsomag where cikk = 1")).toInt();
    // The package with the largest key is the last one made by the split, 4@13; it is active and
    // could be split again, so only the cancel prevents a booking.
    s.Expect(L("Kívánja automatikusan szétbontani a csomagot?"), L("Nem"));
    s.ExpectForm(L("TfrmCsomagBontas"), L("Mégsem"));
    EXPECT_FALSE(CsomagBontasForm::CsomagBontasInditasa(masik, nullptr, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Aktiv(), L("6@11,4@13"));
}

TEST_F(KaruCsomagbontasAblak, ABookingErrorIsShownAndTheDialogStays)
{
    // An allocation made while the dialog is open refuses the booking.
    TDialogScript s;
    // The script opens the window while the package has no allocation yet; the allocation is added
    // from inside the lambda, so only the check made at booking can find it.
    s.Expect(L("Kívánja automatikusan szétbontani a csomagot?"), L("Nem"));
    s.ExpectForm(L("TfrmCsomagBontas"), [&](TForm* w) {
        auto* d = qobject_cast<TfrmCsomagBontas*>(w);
        Conn()->ExecSQL(L("insert into karukiutalasnaplo (csomag, mennyiseg, aktiv) values ($1, 1, 1)"), {FCsomag});
        d->btnOK->click();
        EXPECT_EQ(d->ModalResult(), mrNone);
        EXPECT_EQ(Sorok(d), L("10@11")) << "the rows stay";
        // After the failed booking the dialog can still be cancelled, and the starting function
        // then returns false.
        d->btnMegsem->click();
        return d->ModalResult();
    });
    s.Expect(L("A csomaghoz kiutalás tartozik, ezért nem bontható!"), L("OK"));
    EXPECT_FALSE(CsomagBontasForm::CsomagBontasInditasa(FCsomag, nullptr, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The failed booking left nothing behind: the original package is still active with its whole
    // quantity.
    EXPECT_EQ(Aktiv(), L("10@11"));
}

}  // namespace

}  // namespace test_karubizonylat_ablakok
