// The Tolvenk paper pickers on the test server: presets from the part, the
// weight filter, the price conversions, glossy and matt, customer-supplied
// paper and the figures handed back.
#include "editions/tolvenk/tolvenkpapirvalaszto.h"
#include "editions/tolvenk/tolvenkvalasztok.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <memory>

namespace {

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
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(
            "insert into tvxpapir (kod, nev, x, y, suly, ivar, kgar, ivesar, volumen, megjegyzes) values"
            " (1, 'Munka 80', 700, 1000, 80, 20, 357, true, 1.2, 'raktáron'),"
            " (2, 'Karton', 700, 1000, 1, 0, 0, false, 1, ''),"
            " (3, 'Műnyomó 115', 640, 900, 115, 0, 300, false, 0.9, '');"
            "insert into srpapir (kod, nev, x, suly, kgar) values (1, 'Tekercs 80', 500, 80, 310), (2, 'Tekercs 90', 500, 90, 320)"));
    }
    // A part on 80 g paper priced per sheet.
    std::unique_ptr<TClientDataSet> Tag()
    {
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
        t->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Régi"));
        t->Post();
        return t;
    }
};

TEST_F(TolvenkPapirValaszto, SheetPickerFiltersConvertsAndHandsBack)
{
    auto tag = Tag();
    TTetPapForm* f = nullptr;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
        // 80 g and the paper of weight 1 pass the weight filter.
        EXPECT_EQ(f->TvxPapir->RecordCount(), 2);
        EXPECT_EQ(f->PapirNev->text(), QString::fromUtf8("Régi"));  // the part's values until a move in the list
        EXPECT_EQ(Ertek(f->IvAr), 18);
        EXPECT_TRUE(f->cbIvesar->isChecked());
        f->TvxPapir->Locate(QStringLiteral("kod"), 1, {});
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Munka 80"));
        EXPECT_EQ(f->mMegjegyzes->toPlainText(), QString::fromUtf8("raktáron"));
        // 20 Ft a sheet of 0.056 kg is 357 Ft/kg; 300 Ft/kg is 16.80 Ft a sheet.
        f->cbIvesar->setChecked(true);
        f->IvAr->setText(QStringLiteral("20"));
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
        f->MattClick();
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Munka 80 matt"));
        EXPECT_EQ(Ertek(f->Vol), 1.2);  // 80 g keeps its volume
        f->PapirY->clear();
        return mrOk;
    });
    script.Expect(QString::fromUtf8("Biztosan ív árban számol?"), QStringLiteral("Igen"));
    EXPECT_TRUE(TetPap::PapirValasztas(tag.get(), QStringLiteral("Próba"), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->PapirY->text(), QStringLiteral("0"));  // empty figures go back as 0
}

TEST_F(TolvenkPapirValaszto, PresetsAndCustomerSuppliedPaper)
{
    auto tag = Tag();
    TTetPapForm* f = nullptr;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetPapForm"), [&](TForm*) {
        f->PapirNev->setText(QStringLiteral(" Munka 80 "));
        f->HozottClick();
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Hozott [K] Munka 80"));
        EXPECT_EQ(Ertek(f->IvAr), 0);
        EXPECT_EQ(Ertek(f->KgAr), 2);
        EXPECT_FALSE(f->cbIvesar->isChecked());
        return mrCancel;
    });
    script.ExpectForm(QStringLiteral("TSzIranyForm"), [](TForm* d) {
        qobject_cast<TSzIranyForm*>(d)->lbIrany->setCurrentRow(1);
        return mrOk;
    });
    EXPECT_FALSE(TetPap::PapirValasztas(tag.get(), QString(), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(TolvenkPapirValaszto, RollPickerFiltersOnTheExactWeight)
{
    auto tag = Tag();
    TTetPapForm* f = nullptr;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTetTPapForm"), [&](TForm*) {
        EXPECT_EQ(f->TvxPapir->RecordCount(), 1);
        EXPECT_EQ(f->PapirNev->text(), QString::fromUtf8("Régi"));
        EXPECT_EQ(Ertek(f->KgAr), 18);  // the part's price, per kg on a roll
        f->TvxPapir->First();
        f->Atvitel();
        EXPECT_EQ(f->PapirNev->text(), QStringLiteral("Tekercs 80"));
        EXPECT_EQ(Ertek(f->KgAr), 310);
        EXPECT_FALSE(f->IvAr->isVisibleTo(f));
        return mrOk;
    });
    EXPECT_TRUE(TetTPap::TekercsPapirValasztas(tag.get(), &f));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace
