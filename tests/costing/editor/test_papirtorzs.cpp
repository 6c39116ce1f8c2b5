// The sheet paper master: the sheet price as a table of cases, a new kind,
// the re-pricing and the deletions on the test server, each one
// transaction, and the master window through the dialog script.

#include "costing/editor/papirtorzs.h"

#include "costing/editor/prepresstorzs.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/printlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace test_papirtorzs {

namespace {

using namespace PapirTorzs;

TEST(PapirTorzsIvAr, SheetPriceByDecimals)
{
    struct Case {
        const char* Nev;
        double Suly, KgAr, X, Y;
        int d;
        double IvAr;
    };
    const Case cases[] = {
        {"700 × 1000, 100 g, 250 Ft/kg, d 2", 100, 250, 700, 1000, 2, 17.5},
        {"the same, d 1", 100, 250, 700, 1000, 1, 17.5},
        {"the same, d 0", 100, 250, 700, 1000, 0, 18},
        {"an exact 12.00 with d 0 goes up", 100, 120, 1000, 1000, 0, 13},
        {"11.30 with d 0", 100, 113, 1000, 1000, 0, 12},
        {"12.3 stays 12.3 with d 2", 100, 123, 1000, 1000, 2, 12.3},
        {"12.34 with d 1", 100, 123.4, 1000, 1000, 1, 12.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        EXPECT_DOUBLE_EQ(IvAr(c.Suly, c.KgAr, c.X, c.Y, 1000, c.d), c.IvAr);
    }
    // The two conversions are each other's inverse: 17.5 / (0.7 x 1 x 0.1) = 250 and back.
    EXPECT_EQ(KgArIvArbol(17.5, 700, 1000, 100), 250);
    EXPECT_EQ(IvArKgArbol(250, 700, 1000, 100), 17.5);
    // A zero weight would mean dividing by zero, so there is no value instead of an infinite one.
    // A zero price per kg gives no value either, which keeps "not known" apart from a price of 0.
    EXPECT_EQ(KgArIvArbol(17.5, 700, 1000, 0), std::nullopt);
    EXPECT_EQ(IvArKgArbol(0, 700, 1000, 100), std::nullopt);
}

class PapirTorzsDb : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{0};
    // The paper tables are emptied for each test, so the fixed keys inserted in SetUp do not
    // collide with rows of the test before.
    tvxtest::TTruncateEachTest FUres{Db(), {"tvxpapfo", "tvxpapir", "pcsoport"}};
    void SetUp() override
    {
        TervixCommonTools::Nyomda.MeretValto = 1000;
        // Kind 1 has three items that differ only in weight, priced by the rule: 0.7 x 0.08 x 250
        // = 14, then 15.75 and 17.5. Kind 2 has none, for the empty cases. Setting the sequences
        // to 100 keeps new rows away from the keys given here by hand.
        Db().Exec(QStringLiteral(
            "insert into pcsoport (kod, nev) values (1, 'Ofszet'), (2, 'Karton');"
            "insert into tvxpapfo (kod, nev, kgar, datum, csoport) values (1, 'Ofszet', 250, '2020-01-01', 1),"
            " (2, 'Üres', 100, '2020-01-01', 2);"
            "insert into tvxpapir (id, kod, nev, x, y, suly, kgar, ivar) values"
            " (1, 1, 'Ofszet', 700, 1000, 80, 250, 14), (2, 1, 'Ofszet', 700, 1000, 90, 250, 15.75),"
            " (3, 1, 'Ofszet', 700, 1000, 100, 250, 17.5);"
            "select setval('tvxpapfo_kod_seq', 100); select setval('tvxpapir_id_seq', 100)"));
    }
    static QString Sor(const QString& Sql) { return Db().QueryValue(Sql); }
    // All items in one line, as id:price per kg/sheet price. It is ordered by id, since string_agg
    // promises no order of its own, so two states can be compared as text.
    static QString Tetelek()
    {
        return Sor(QStringLiteral("select string_agg(id || ':' || kgar || '/' || ivar, ' ' order by id) from tvxpapir"));
    }
    static QString Fajta()
    {
        return Sor(QStringLiteral("select kgar || ' ' || datum from tvxpapfo where kod = 1"));
    }
};

TEST_F(PapirTorzsDb, ANewKindHasAnItemPerSizeAndGrammage)
{
    TUjFajta f;
    f.Csoport = 2;
    f.Nev = QStringLiteral("Műnyomó");
    f.KgAr = 300;
    f.Tizedes = 0;
    // Every size is paired with every weight, the sizes on the outside: both weights of 700x1000
    // come first, then those of 640x900. The second number of a weight pair goes into volumen.
    const int kod = UjFajta(f, {{700, 1000}, {640, 900}}, {{100, 1.1}, {130, 1.2}});
    // With no decimals every price goes up to the next whole number: 0.7 x 0.1 x 300 = 21 becomes
    // 22, 27.3 becomes 28, 0.64 x 0.9 x 0.1 x 300 = 17.28 becomes 18 and 22.464 becomes 23. Name
    // and group are copied from the kind to each item.
    EXPECT_EQ(Sor(QStringLiteral("select string_agg(x || 'x' || y || '/' || suly || '/' || volumen || '/' || ivar || '/' || "
                                 "pcsoport || '/' || nev, ' ' order by id) from tvxpapir where kod = %1")
                      .arg(kod)),
              QStringLiteral("700x1000/100/1.1/22/2/Műnyomó 700x1000/130/1.2/28/2/Műnyomó "
                             "640x900/100/1.1/18/2/Műnyomó 640x900/130/1.2/23/2/Műnyomó"));
    EXPECT_EQ(Sor(QStringLiteral("select datum = current_date from tvxpapfo where kod = %1").arg(kod)), QStringLiteral("t"));
    // Without a size there is no pair to make, but the kind itself is still created and its key
    // returned.
    const int ures = UjFajta(f, {}, {{100, 1}});
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxpapir where kod = %1").arg(ures)).toInt(), 0);
}

TEST_F(PapirTorzsDb, RepricingTouchesTheRangeAndDatesTheKind)
{
    // The result is the number of items priced again. The limits are weights, given as text the
    // way the dialog's fields hold them.
    EXPECT_EQ(Atarazas(1, 300, 2, QStringLiteral("0"), QStringLiteral("9999")), 3);
    EXPECT_EQ(Tetelek(), QStringLiteral("1:300/16.8 2:300/18.9 3:300/21"));
    // Spaces around a limit are accepted. Only the 90 g item lies between 85 and 95: 0.7 x 0.09 x
    // 200 = 12.6, which goes up to 13 with no decimals. The other two keep the prices of the first
    // run.
    EXPECT_EQ(Atarazas(1, 200, 0, QStringLiteral(" 85 "), QStringLiteral("95")), 1);
    EXPECT_EQ(Tetelek(), QStringLiteral("1:300/16.8 2:200/13 3:300/21"));
    // No item weighs 500 to 600 g, so 0 comes back, yet the kind still takes the new price and
    // today's date, as the next check shows.
    EXPECT_EQ(Atarazas(1, 400, 2, QStringLiteral("500"), QStringLiteral("600")), 0);
    EXPECT_EQ(Sor(QStringLiteral("select kgar || ' ' || (datum = current_date) from tvxpapfo where kod = 1")),
              QStringLiteral("400 true"));
}

TEST_F(PapirTorzsDb, RepricingWithAConversionErrorLeavesKindAndItemsUnchanged)
{
    // Both states are taken before the first attempt and serve for both failures, since neither
    // may leave a trace.
    const QString fajta = Fajta(), tetelek = Tetelek();
    EXPECT_THROW(Atarazas(1, 300, 2, QStringLiteral("0"), QStringLiteral("9x")), EConvertError);
    EXPECT_EQ(Fajta(), fajta);
    EXPECT_EQ(Tetelek(), tetelek);
    // A failure on the second item rolls the kind and the first item back.
    Db().Exec(QStringLiteral(
        "create function tvx_teszt_hiba() returns trigger language plpgsql as $$ begin"
        " if new.id = 2 then raise exception 'teszt hiba'; end if; return new; end $$;"
        "create trigger tvx_teszt_hiba before update or delete on tvxpapir for each row execute function tvx_teszt_hiba()"));
    EXPECT_THROW(Atarazas(1, 300, 2, QStringLiteral("0"), QStringLiteral("9999")), std::exception);
    EXPECT_EQ(Fajta(), fajta);
    EXPECT_EQ(Tetelek(), tetelek);
    // The trigger goes before the function it uses. Emptying the tables would not remove either,
    // and the trigger would then break the updates of later tests.
    Db().Exec(QStringLiteral("drop trigger tvx_teszt_hiba on tvxpapir; drop function tvx_teszt_hiba()"));
}

// The trigger makes the deletion fail at the kind, after its items; a second one, added inside the
// handler, makes the items fail as well. The window has to show both errors and stay usable. Once
// the triggers are gone, the same clicks have to succeed.
TEST_F(PapirTorzsDb, DeletingAKindIsAllOrNothingAndItsErrorIsShown)
{
    EXPECT_EQ(FajtaTorlesKerdes(false), QStringLiteral("Valóban törli az összes tételt?"));
    EXPECT_EQ(FajtaTorlesKerdes(true), QStringLiteral("Valóban törli az összes tételt?\rMegjegyzés: a csoporthoz "
                                                      "tartozik altétel, így az altételek is törlésre kerülnek!"));
    Db().Exec(QStringLiteral(
        "create function tvx_teszt_hiba() returns trigger language plpgsql as $$ begin"
        " raise exception 'teszt hiba'; end $$;"
        "create trigger tvx_teszt_hiba before delete on tvxpapfo for each row execute function tvx_teszt_hiba()"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TPapirForm"), [](TForm* f) {
        auto* p = qobject_cast<TPapirForm*>(f);
        EXPECT_TRUE(p->qPapFo->Locate(QStringLiteral("kod"), 1));
        p->FajtaTorlesClick();
        // The items were deleted before the kind failed: they are back.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxpapir where kod = 1")).toInt(), 3);
        // Added only now, because the first attempt had to get past the items to fail at the kind.
        Db().Exec(QStringLiteral("create trigger tvx_teszt_hiba before delete on tvxpapir for each row execute function "
                                 "tvx_teszt_hiba()"));
        // The kind is located again, so that the second deletion does not depend on where the
        // failed one left the cursor.
        p->qPapFo->Locate(QStringLiteral("kod"), 1);
        p->TetelekTorleseClick();   // the items alone: the error is shown too
        return TModalResult(mrCancel);
    });
    script.Expect(QStringLiteral("így az altételek is törlésre kerülnek!"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("A törlés során hiba történt. A hibaüzenet: "), QStringLiteral("OK"));
    // Exact is needed because the short question is also the beginning of the long one; without it
    // the warning about the items would be accepted here too.
    script.Expect(QStringLiteral("Valóban törli az összes tételt?"), QStringLiteral("Igen"), TDialogScript::Exact);
    script.Expect(QStringLiteral("A törlés során hiba történt. A hibaüzenet: "), QStringLiteral("OK"));
    PapirTorzsMegnyitas();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxpapir where kod = 1")).toInt(), 3);
    // Both triggers use the same function, so both have to go before it can be dropped.
    Db().Exec(QStringLiteral("drop trigger tvx_teszt_hiba on tvxpapfo; drop trigger tvx_teszt_hiba on tvxpapir;"
                             "drop function tvx_teszt_hiba()"));
    // Without the fault: items and kind go; the kind without items asks the short question.
    TDialogScript script2;
    script2.ExpectForm(QStringLiteral("TPapirForm"), [](TForm* f) {
        auto* p = qobject_cast<TPapirForm*>(f);
        p->qPapFo->Locate(QStringLiteral("kod"), 1);
        p->FajtaTorlesClick();
        // Kind 2 has no items, so its question comes without the remark about them. After this
        // deletion no kind is left in the list.
        p->qPapFo->Locate(QStringLiteral("kod"), 2);
        p->FajtaTorlesClick();
        EXPECT_TRUE(p->qPapFo->IsEmpty());
        return TModalResult(mrCancel);
    });
    script2.Expect(QStringLiteral("így az altételek is törlésre kerülnek!"), QStringLiteral("Igen"));
    script2.Expect(FajtaTorlesKerdes(false), QStringLiteral("Igen"), TDialogScript::Exact);
    PapirTorzsMegnyitas();
    EXPECT_TRUE(script2.Ok()) << script2.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxpapir")).toInt(), 0);
}

TEST_F(PapirTorzsDb, TheMasterWindowRepricesAndFiltersByGroup)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TPapirForm"), [](TForm* f) {
        auto* p = qobject_cast<TPapirForm*>(f);
        EXPECT_EQ(p->qPapFo->RecordCount(), 2);
        p->cbCsoport->setChecked(true);
        // The group is found by its key, not by its place in the list, so the order of the names
        // does not matter.
        p->lcCsoport->setCurrentIndex(p->lcCsoport->findData(2));
        p->CsoportSzures();
        EXPECT_EQ(p->qPapFo->RecordCount(), 1);
        // Group 2 holds only the kind without items, so an empty item list shows that it follows
        // the kind that the filter left current.
        EXPECT_TRUE(p->qPapir->IsEmpty());
        p->cbCsoport->setChecked(false);
        p->CsoportSzures();
        p->qPapFo->Locate(QStringLiteral("kod"), 1);
        EXPECT_EQ(p->qPapir->RecordCount(), 3);
        // Opens the price dialog from inside this handler; the second expected form below answers
        // it before the call returns.
        p->AtarazasClick();
        return TModalResult(mrCancel);
    });
    script.ExpectForm(QStringLiteral("TUjArForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjArForm*>(f);
        // The dialog starts from the price of the current kind, a range that takes in every weight
        // here, and two decimals.
        EXPECT_EQ(d->edAr->text(), QStringLiteral("250"));
        EXPECT_EQ(d->edTol->text(), QStringLiteral("0"));
        EXPECT_EQ(d->edIg->text(), QStringLiteral("9999"));
        EXPECT_EQ(d->cbTizedes->currentIndex(), 2);
        d->edAr->setText(QStringLiteral("300"));
        // An upper limit of 85 leaves only the 80 g item in the range: 0.7 x 0.08 x 300 = 16.8.
        // The 90 g and 100 g items keep 250.
        d->edIg->setText(QStringLiteral("85"));
        return TModalResult(mrOk);
    });
    PapirTorzsMegnyitas();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Tetelek(), QStringLiteral("1:300/16.8 2:250/15.75 3:250/17.5"));
}

TEST_F(PapirTorzsDb, ANewItemTakesTheKindAndTheDialogsPriceRecalculation)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TPapirForm"), [](TForm* f) {
        auto* p = qobject_cast<TPapirForm*>(f);
        p->qPapFo->Locate(QStringLiteral("kod"), 1);
        p->UjTetelClick();
        return TModalResult(mrCancel);
    });
    script.ExpectForm(QStringLiteral("TUjPapirForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjPapirForm*>(f);
        // Name and group come from the kind the window stood on when the new item was asked for.
        EXPECT_EQ(d->edNev->Text(), QStringLiteral("Ofszet"));
        EXPECT_EQ(d->lcCsoport->currentText(), QStringLiteral("Ofszet"));
        d->edX->SetEditingText(QStringLiteral("700"));
        d->edY->SetEditingText(QStringLiteral("1000"));
        d->edSuly->SetEditingText(QStringLiteral("115"));
        d->edIvar->SetEditingText(QStringLiteral("20"));
        // Leaving a price field recalculates the other one. The handlers are called directly,
        // since setting the text from here does not move the focus.
        d->IvarKilepes();   // 20 / (0.7 × 1 × 0.115) = 248.4…: 248
        EXPECT_EQ(d->edKgar->Text(), QStringLiteral("248"));
        d->edKgar->SetEditingText(QStringLiteral("300"));
        // The price per kg is left last, so it decides: the 20 typed as sheet price gives way to
        // 24.15.
        d->KgarKilepes();   // 0.115 × 300 × 0.7 = 24.15
        d->cbNonsf->click();
        return TModalResult(mrOk);
    });
    PapirTorzsMegnyitas();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // No other item weighs 115 g, so the weight is enough to find the new one without knowing its
    // key.
    EXPECT_EQ(Sor(QStringLiteral("select kod || '|' || nev || '|' || pcsoport || '|' || kgar || '|' || ivar || '|' || "
                                 "nonsf || '|' || ivesar from tvxpapir where suly = 115")),
              QStringLiteral("1|Ofszet|1|300|24.15|true|false"));
}

// "Prepress kategória:" of the item dialog: the live categories by name, a
// name typed and left lands in the item; the button opens the category
// master and the list then holds the category added there.
TEST_F(PapirTorzsDb, TheItemsPrepressCategoryIsChosenByNameAndTheMasterButtonReloadsTheList)
{
    // This table is not among those the fixture empties, so the test clears it on its own.
    // Category 2 is inactive but item 2 still refers to it, which is the case the second dialog
    // deals with.
    tvxtest::TTruncateEachTest kategoriak{Db(), {"prepresskat"}};
    Db().Exec(QStringLiteral("insert into prepresskat (kod, nev, x_aktiv) values (1, 'Bevonatos', true), (2, 'Régi', false),"
                             " (3, 'Natúr', true); update tvxpapir set prepresskat = 2 where id = 2;"
                             " select setval('prepresskat_kod_seq', 10)"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TPapirForm"), [](TForm* f) {
        auto* p = qobject_cast<TPapirForm*>(f);
        p->qPapFo->Locate(QStringLiteral("kod"), 1);
        p->qPapir->Locate(QStringLiteral("id"), 1);
        // Two edits in a row open the item dialog twice; the expected forms below are in the order
        // in which they appear, with the category master between them.
        p->TetelModositasClick();
        p->qPapir->Locate(QStringLiteral("id"), 2);
        p->TetelModositasClick();
        return TModalResult(mrCancel);
    });
    script.ExpectForm(QStringLiteral("TUjPapirForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjPapirForm*>(f);
        EXPECT_TRUE(d->edPrepress->isVisibleTo(d));
        EXPECT_EQ(d->edPrepress->ListSource()->DataSet()->RecordCount(), 2) << "a deleted category is not offered";
        EXPECT_EQ(d->edPrepress->Text(), QString());
        // The beginning of a name is enough, in small letters too: ValidateEdit completes "nat" to
        // "Natúr".
        d->edPrepress->SetEditingText(QStringLiteral("nat"));
        d->edPrepress->ValidateEdit();
        EXPECT_EQ(d->edPrepress->Text(), QStringLiteral("Natúr"));
        d->btnPrepress->click();
        // "Matt" was added while the category master was open, so "ma" can be completed only if
        // the list was read again after it closed. It also replaces the "Natúr" chosen before.
        d->edPrepress->SetEditingText(QStringLiteral("ma"));
        d->edPrepress->ValidateEdit();
        return TModalResult(mrOk);
    });
    script.ExpectForm(QStringLiteral("TPrepressTorzsForm"), [](TForm*) {
        // The row is added by SQL and the window cancelled, so the reload must not depend on how
        // the master was left. x_aktiv is not given, and the new category still has to count as
        // active.
        Db().Exec(QStringLiteral("insert into prepresskat (nev) values ('Matt')"));
        return TModalResult(mrCancel);
    });
    // a deleted category of an item is shown empty and kept unless another is chosen
    script.ExpectForm(QStringLiteral("TUjPapirForm"), [](TForm* f) {
        auto* d = qobject_cast<TUjPapirForm*>(f);
        EXPECT_EQ(d->edPrepress->Text(), QString());
        // Another field is changed so that the item is really saved; only then does it show that
        // the category survives, although the field was empty.
        d->edSuly->SetEditingText(QStringLiteral("95"));
        return TModalResult(mrOk);
    });
    PapirTorzsMegnyitas();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The join takes active categories only, so a name appears just for those. Item 2 falls back
    // to its bare key 2, which proves that the reference was kept, and item 3, which has none,
    // shows a dash.
    EXPECT_EQ(Sor(QStringLiteral("select string_agg(id || ':' || coalesce(k.nev, p.prepresskat::text, '-'), ' ' order by id)"
                                 " from tvxpapir p left join prepresskat k on k.kod = p.prepresskat and k.x_aktiv")),
              QStringLiteral("1:Matt 2:2 3:-"));
}

TEST_F(PapirTorzsDb, ThePrintedListShowsEachKindWithItsItems)
{
    // The form is never shown: it only supplies the two opened queries. Without an owner it has to
    // be deleted by hand at the end.
    TPapirForm* f = CreateForm<TPapirForm>(nullptr);
    f->Megnyitas();
    TQuickRep rep;
    PapirLista(rep, f->qPapFo, f->qPapir);
    // Prepare lays out the pages without printing them, and only after it are there pages to count
    // and read.
    rep.Prepare();
    ASSERT_EQ(rep.PageCount(), 1);
    EXPECT_EQ(tvxtest::PageLayoutFaults(rep).join(u'\n').toStdString(), "");
    const QString lap = rep.Printer()->GetPage(1).PlainText();
    // Prices are printed with a decimal comma, 15,75, although the database gives them with a
    // point. The empty kind must be listed as well, with its own price.
    for (const char* t : {"Kalkulációs anyagok - íves papírok", "Ofszet", "250 Ft/kg", "700x1000", "80 g/m2",
                          "15,75 Ft/ív", "Üres", "100 Ft/kg", "Nyomtatva: "})
        EXPECT_TRUE(lap.contains(QString::fromUtf8(t))) << t << "\n" << lap.toStdString();
    // The items follow their kind: the empty kind's row is followed by no item.
    EXPECT_LT(lap.indexOf(QStringLiteral("17,5 Ft/ív")), lap.indexOf(QStringLiteral("Üres")));
    delete f;
}

}  // namespace

}  // namespace test_papirtorzs
