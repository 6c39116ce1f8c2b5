// The Tolvenk paper pickers on the test server: presets from the part, the
// weight and group filters, the price conversions, glossy and matt, the
// volume calculator, customer-supplied paper and the figures handed back.
#include "editions/tolvenk/tolvenkpapirvalaszto.h"
#include "editions/tolvenk/tolvenkvalasztok.h"
#include "ui/frmgetvalue.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <memory>

namespace test_tolvenkpapirvalaszto {

namespace {

// Opens the sheet and roll paper pickers on a small price list and checks the fields while the
// form is running, inside the handlers of a TDialogScript. The price list is inserted once for the
// whole suite and shared, while Tag() builds a new part in memory for each test or case. The
// picker functions hand out the form through their last argument, which is already set when the
// handler runs and can still be used after the call. Questions and forms that open from within the
// picker need their expectations registered before the picker is called.
double Ertek(const QLineEdit* e)
{
    double v = -1;
    EXPECT_TRUE(TryStrToFloat(e->text(), v)) << e->objectName().toStdString() << " " << e->text().toStdString();
    return v;
}

class TolvenkPapirValaszto : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{1};

    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, which gtest would then not run, so
        // it is called by hand.
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The groups by name: Karton (5), Offset (2), Ofszet matt (7).
        Db().Exec(QString::fromUtf8(
            "insert into pcsoport (kod, nev) values (2, 'Offset'), (5, 'Karton'), (7, 'Ofszet matt');"
            "insert into tvxpapir (kod, nev, x, y, suly, ivar, kgar, ivesar, volumen, megjegyzes, pcsoport) values"
            " (1, 'Munka 80', 700, 1000, 80, 20, 357, true, 1.2, 'raktáron', 2),"
            " (2, 'Karton', 700, 1000, 1, 0, 0, false, 1, '', 5),"
            " (3, 'Műnyomó 115', 640, 900, 115, 0, 300, false, 0.9, '', 7),"
            " (4, 'Offset 80', 700, 1000, 80, 0, 280, false, 1.25, '', 2);"
            "insert into srpapir (kod, nev, x, suly, kgar, pcsoport) values (1, 'Tekercs 80', 500, 80, 310, 7),"
            " (2, 'Tekercs 90', 500, 90, 320, 2)"));
    }
    // A part on 80 g paper priced per sheet.
    std::unique_ptr<TClientDataSet> Tag()
    {
        // papirx, papiry and volumen are left null, so the pickers are opened on a part that is
        // only partly filled in.
        auto t = std::make_unique<TClientDataSet>();
        for (const char* m : {"papirsuly", "papirx", "papiry", "papirar", "volumen"})
            t->FieldDefs().Add(QLatin1String(m), ftFloat);
        t->FieldDefs().Add(QStringLiteral("ivesar"), ftBoolean);
        t->FieldDefs().Add(QStringLiteral("papirnev"), ftWideString, 75);
        t->CreateDataSet();
        t->Append();
        t->FieldByName(QStringLiteral("papirsuly"))->SetAsFloat(80);
        t->FieldByName(QStringLiteral("papirar"))->SetAsFloat(18);
        t->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(true);
        // No paper in the price list has this name, so it shows whether a field still holds the
        // part's value or one taken from the list.
        t->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Régi"));
        t->Post();
        return t;
    }
};

TEST_F(TolvenkPapirValaszto, SheetPickerFiltersConvertsAndHandsBack)
{
    auto tag = Tag();
    // Null until PapirValasztas sets it, so the handler must capture it by reference; a copy would
    // keep the null.
    TTetPapForm* f = nullptr;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
        // The two 80 g papers and the paper of weight 1 pass the weight filter.
        EXPECT_EQ(f->TvxPapir->RecordCount(), 3);
        EXPECT_EQ(f->PapirNev->text(), QString::fromUtf8("Régi"));  // the part's values until a move in the list
        EXPECT_EQ(Ertek(f->IvAr), 18);
        EXPECT_TRUE(f->cbIvesar->isChecked());
        f->TvxPapir->Locate(QStringLiteral("kod"), 1, {});
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Munka 80"));
        EXPECT_EQ(f->mMegjegyzes->toPlainText(), QString::fromUtf8("raktáron"));
        // 20 Ft a sheet of 0.056 kg is 357 Ft/kg; 300 Ft/kg is 16.80 Ft a sheet.
        f->cbIvesar->setChecked(true);
        f->IvAr->setText(QStringLiteral("20"));
        // setText does not move the focus, so the step done on leaving the field is called by
        // hand. The sheet size and weight come from the paper located above: 0.7 x 1.0 m at 80 g
        // is 0.056 kg.
        f->IvArElhagyas();
        EXPECT_EQ(Ertek(f->KgAr), 357);
        f->KgAr->setText(QStringLiteral("300"));
        f->KgArElhagyas();
        EXPECT_DOUBLE_EQ(Ertek(f->IvAr), 16.8);
        // A changed sheet price asks to switch to sheet prices.
        f->cbIvesar->setChecked(false);
        f->IvAr->setText(QStringLiteral("21"));
        f->IvArElhagyas();
        EXPECT_TRUE(f->cbIvesar->isChecked());
        // The click adds the word to the name and looks up a volume by weight; the 1.2 checked
        // below is the one stored with paper 1.
        f->MattClick();
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Munka 80 matt"));
        EXPECT_EQ(Ertek(f->Vol), 1.2);  // 80 g keeps its volume
        f->PapirY->clear();
        return mrOk;
    });
    // Registered once, though IvArElhagyas runs twice: the first time sheet prices are already
    // ticked and no question is due. It stands before the call because the question comes up while
    // the form is open.
    script.Expect(QString::fromUtf8("Biztosan ív árban számol?"), QStringLiteral("Igen"));
    EXPECT_TRUE(TetPap::PapirValasztas(tag.get(), QStringLiteral("Próba"), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The form is read after the call has returned, since the zero is filled in on the way out and
    // not by the handler.
    EXPECT_EQ(f->PapirY->text(), QStringLiteral("0"));  // empty figures go back as 0
}

TEST_F(TolvenkPapirValaszto, CustomerSuppliedPaperWarnsUnlessTheTitleSaysTollManufacturing)
{
    // The word is found inside a longer title and in capitals, accented letters included. An empty
    // title counts as one without it.
    const struct {
        const char* Cim;
        bool Figyelmeztet;
    } esetek[] = {{"Prospektus", true}, {"", true}, {"Szórólap (bérgyártás)", false}, {"BÉRGYÁRTÁS", false}};
    // Part, form pointer and script are new for each case, so an expectation left unmet in one
    // cannot be used up by the next.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Cim);
        auto tag = Tag();
        TTetPapForm* f = nullptr;
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
            f->PapirNev->setText(QStringLiteral(" Munka 80 "));
            f->HozottClick();
            // HozottClick opens the grain-direction form, answered further down with row 1,
            // "Kereszt", which gives the [K]. The blanks around the typed name are gone.
            EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Hozott [K] Munka 80"));
            EXPECT_EQ(Ertek(f->IvAr), 0);
            EXPECT_EQ(Ertek(f->KgAr), 2);
            // The part came with sheet prices ticked, so the click itself must have switched them
            // off.
            EXPECT_FALSE(f->cbIvesar->isChecked());
            return mrCancel;
        });
        script.ExpectForm(QStringLiteral("TSzIranyForm"), [](TForm* d) {
            qobject_cast<TSzIranyForm*>(d)->lbIrany->setCurrentRow(1);
            return mrOk;
        });
        if (e.Figyelmeztet)
            script.Expect(QString::fromUtf8("Figyelem! Bérgyártás!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(TetPap::PapirValasztas(tag.get(), QString::fromUtf8(e.Cim), &f));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

TEST_F(TolvenkPapirValaszto, GroupListStartsOnTheFirstGroupAndFollowsTheList)
{
    auto tag = Tag();
    TTetPapForm* f = nullptr;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
        QStringList csoportok;
        for (int i = 0; i < f->cbCsoport->count(); ++i)
            csoportok << f->cbCsoport->itemText(i) + QLatin1Char('=') + f->cbCsoport->itemData(i).toString();
        // In order of name: by code, Offset would stand before Karton. The code travels as the
        // item's data, and the checks below use it instead of the position in the list.
        EXPECT_EQ(csoportok, QStringList({"Karton=5", "Offset=2", "Ofszet matt=7"}));
        // The group filter off: the group follows the paper moved to.
        f->chkSuly->setChecked(false);
        EXPECT_EQ(f->TvxPapir->RecordCount(), 4);
        f->TvxPapir->Locate(QStringLiteral("kod"), 3, {});
        // Paper 3 belongs to group 7 and paper 4 to group 2, so the two moves have to change the
        // group twice.
        EXPECT_EQ(f->cbCsoport->currentData().toInt(), 7);
        EXPECT_EQ(f->PapirNev->text(), QString::fromUtf8("Műnyomó 115"));
        f->TvxPapir->Locate(QStringLiteral("kod"), 4, {});
        EXPECT_EQ(f->cbCsoport->currentData().toInt(), 2);
        // On: only the chosen group, and the group stays put.
        f->chkCsoport->setChecked(true);
        EXPECT_EQ(f->TvxPapir->RecordCount(), 2);
        f->cbCsoport->setCurrentIndex(f->cbCsoport->findData(7));
        EXPECT_EQ(f->TvxPapir->RecordCount(), 1);
        // Changing the group also refreshes the fields from the paper now current, without a
        // Locate.
        EXPECT_EQ(f->PapirNev->text(), QString::fromUtf8("Műnyomó 115"));
        // Both filters: 80 g of group 2 (the weight-1 paper is of group 5).
        f->cbCsoport->setCurrentIndex(f->cbCsoport->findData(2));
        f->chkSuly->setChecked(true);
        // Papers 1 and 4. The weight filter alone would leave three rows, as the test on the sheet
        // picker shows.
        EXPECT_EQ(f->TvxPapir->RecordCount(), 2);
        // Walks the whole filtered list, since a move is what changes the group while the group
        // filter is off.
        for (f->TvxPapir->First(); !f->TvxPapir->Eof(); f->TvxPapir->Next())
            EXPECT_EQ(f->cbCsoport->currentData().toInt(), 2);
        return mrCancel;
    });
    EXPECT_FALSE(TetPap::PapirValasztas(tag.get(), QString(), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The next opening of the part switches the group filter off again.
    script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
        EXPECT_FALSE(f->chkCsoport->isChecked());
        // The weight filter is back on: the two 80 g papers and the one of weight 1, from more
        // than one group.
        EXPECT_EQ(f->TvxPapir->RecordCount(), 3);
        return mrCancel;
    });
    EXPECT_FALSE(TetPap::PapirValasztas(tag.get(), QString(), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(TolvenkPapirValaszto, VolumeCalculatorFromTheThickness)
{
    auto tag = Tag();
    TTetPapForm* f = nullptr;
    // Thickness (negative: cancel), weight, the volume shown after 0.77.
    const struct {
        double Mikron;
        const char* Suly;
        // The thickness in microns divided by the weight, with two decimals and a comma: 100 / 80
        // is 1,25 and 96 / 80 is 1,20, the last zero kept.
        const char* Vart;
    } esetek[] = {
        {100, "80", "1,25"},
        {105, "115", "0,91"},  // 91.30 cut to 0.91
        {96, "80", "1,20"},
        {-1, "80", "0,77"},
        {120, "0", "0,77"},    // no weight, no volume
    };
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
        for (const auto& e : esetek) {
            SCOPED_TRACE(e.Mikron);
            // Set again for each case, so a cancelled or impossible calculation shows up as an
            // unchanged 0,77 and not as the result before it.
            f->Vol->setText(QStringLiteral("0,77"));
            f->PapirSuly->setText(QLatin1String(e.Suly));
            f->VolumenClick();
            EXPECT_EQ(f->Vol->text(), QLatin1String(e.Vart));
        }
        return mrCancel;
    });
    // One expectation per case, in the order in which the handler above clicks through them.
    // Capturing e by reference is possible because it refers to an element of esetek, which
    // outlives the picker call; a copy of the loop's value would not.
    for (const auto& e : esetek)
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [&e](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(g->Caption(), QString::fromUtf8("Volumen számoló"));
            EXPECT_EQ(g->cxLabel1->text(), QString::fromUtf8("Anyagvastagság (mikron):"));
            // Preset to volume x weight, 0 to 1000, 0 refused.
            EXPECT_NEAR(g->ce_float->Value(), 0.77 * QString::fromLatin1(e.Suly).toDouble(), 1e-9);
            // The preset for 80 g is 0.77 x 80 = 61.6. For the weight 0 it is 0, a value the form
            // is told not to accept, so that case has to enter its 120.
            EXPECT_EQ(g->FMinValue.toDouble(), 0);
            EXPECT_EQ(g->FMaxValue.toDouble(), 1000);
            EXPECT_FALSE(g->FZeroAllowed);
            // Both returns name TModalResult because a lambda without a declared return type needs
            // the same type in each.
            if (e.Mikron < 0)
                return TModalResult(mrCancel);
            g->ce_float->SetValue(e.Mikron);
            return TModalResult(mrOk);
        });
    EXPECT_FALSE(TetPap::PapirValasztas(tag.get(), QStringLiteral("Próba"), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(TolvenkPapirValaszto, RollPickerFiltersOnTheExactWeight)
{
    auto tag = Tag();
    TTetPapForm* f = nullptr;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetTPapForm"), [&](TForm*) {
        // Of the two rolls only the one of 80 g is left; the one of 90 g is out.
        EXPECT_EQ(f->TvxPapir->RecordCount(), 1);
        EXPECT_EQ(f->PapirNev->text(), QString::fromUtf8("Régi"));
        EXPECT_EQ(Ertek(f->KgAr), 18);  // the part's price, per kg on a roll
        f->TvxPapir->First();
        // With a single row First() has nowhere else to go, so the transfer into the fields is
        // called directly.
        f->Atvitel();
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Tekercs 80"));
        EXPECT_EQ(Ertek(f->KgAr), 310);
        // isVisibleTo asks whether the field would show if the form did, so the answer does not
        // depend on the form being on screen.
        EXPECT_FALSE(f->IvAr->isVisibleTo(f));
        EXPECT_FALSE(f->btnVolumen->isVisibleTo(f));
        // The group list follows the roll moved to.
        EXPECT_EQ(f->cbCsoport->currentData().toInt(), 7);
        return mrOk;
    });
    EXPECT_TRUE(TetTPap::TekercsPapirValasztas(tag.get(), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_tolvenkpapirvalaszto
