// The flexo imposition dialog on the test server: the two alternatives of a
// part on a press with cylinders 300 and 320, OK writing the chosen one, an
// alternative that does not fit refused on OK, Cancel writing nothing, and
// the label-gap launcher with its bleed.

#include "costing/parts/dflxkiloves.h"
#include "costing/parts/flxkiloves.h"

#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace test_flxkiloves {

namespace {

// Drives the imposition dialogs through their launchers and compares what they leave in one part
// record. SetUp inserts a press, two cylinders, a job and a part, then holds the part in Tag in
// edit state. A launcher gets Tag and the press list, a TDialogScript callback works the form
// while it is open, and Ertekek reads the fields back from Tag. Nothing is posted here, so the
// comparisons concern the edit buffer and not the table. Expectations must be queued before the
// launcher is called, because that call runs the dialog.
class FlexoKiloves : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TTruncateEachTest FUres{Db(), {"munka", "gep"}};
    std::unique_ptr<TTervixQuery> Tag, Gepek;

    void SetUp() override
    {
        // The part's -1 in nezj and nezb means the strip is not set, which lets the comparisons
        // tell an untouched field from a written one. Cylinder 320 goes in before 300, so finding
        // 300 as the first alternative cannot come from the insertion order.
        Db().Exec(QStringLiteral(
            "insert into gep (kod, nev, techkod, maxx, maxy, mjobb, mbal) values (940, 'Flexo', 40, 330, 500, 5, 5);"
            "insert into hengerek (gep, meret, fog, nev, megjegyzes) values (940, 320, 101, 'H320', 'új'), "
            "(940, 300, 95, 'H300', 'régi');"
            "insert into munka (kod, pld) values (9410, 1000);"
            "insert into tag (kod, munka, techkod, gep, palyakoz, nezj, nezb, nezf, futo) "
            "values (9411, 9410, 40, 940, 3, -1, -1, -1, 3)"));
        Tag.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=:kod"), true,
                                    QStringLiteral("kod")));
        TervixQuery::ReopenByParam(Tag.get(), QStringLiteral("kod"), 9411, true);
        // The launchers write into this record, so it has to be in edit state before they run.
        Tag->Edit();
        Gepek.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from gep order by kod"), true));
        Gepek->Open();
    }
    void TearDown() override
    {
        // Both queries are released while the other members of the fixture, FUres among them,
        // still exist.
        Tag.reset();
        Gepek.reset();
    }
    // The position carries the meaning: first palya, second prody, fifth papirx, seventh henger,
    // then the three strip fields, and maxoldal last. A field added to the list shifts the
    // expected texts of the tests that compare it.
    QString Ertekek() const
    {
        QStringList s;
        for (const char* m : {"palya", "prody", "meretx", "merety", "papirx", "vagottx", "henger", "nezj", "nezb",
                              "nezf", "futo", "palyakoz", "maxoldal"})
            s << Tag->FieldByName(QLatin1String(m))->AsString();
        return s.join(u'|');
    }
};

// On 300, three pieces of 98 take 294 and leave 6, a gap of 2 that just meets the minimum; on 320
// the same three would leave 26. Turned, 50 runs along the web: six pieces fill 300 with no gap at
// all, while 320 leaves 20, or 3.33 per piece. Hence a different cylinder for the two
// alternatives.
TEST_F(FlexoKiloves, BothAlternativesAndOkWritesTheChosenOne)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFlxKilovesForm"), [](TForm* f) {
        auto* d = qobject_cast<TFlxKilovesForm*>(f);
        // The product's Y (98) along the web; the machine's strips shown.
        EXPECT_DOUBLE_EQ(d->Meretx->value(), 98);
        EXPECT_DOUBLE_EQ(d->MeretY->value(), 50);
        EXPECT_DOUBLE_EQ(d->MJobb->value(), 5);
        EXPECT_DOUBLE_EQ(d->eMinGap->value(), 2);
        EXPECT_DOUBLE_EQ(d->ceMaxPapirX->value(), 330);
        // isVisibleTo asks whether the widget would show within the form, so a hidden field is
        // told apart from a form that is not on screen.
        EXPECT_FALSE(d->Kifuto->isVisibleTo(d));
        EXPECT_TRUE(d->rbX->isChecked());
        EXPECT_EQ(d->tehenger1->text(), QStringLiteral("H300 régi (300 mm)"));
        EXPECT_EQ(d->Prod1->text(), QStringLiteral("3"));
        EXPECT_EQ(d->Gap1->text(), QStringLiteral("2,00"));
        EXPECT_EQ(d->Palya1->text(), QStringLiteral("6"));
        // 328 agrees with 6 x (50 + 3) of lanes plus the two strips of 5. A seventh lane would
        // need 381, past the 330 of the press.
        EXPECT_EQ(d->PapirX1->text(), QStringLiteral("328,00"));
        // A repeat of 98 + 2 = 100 mm gives 1000 rows in 100 m, and six lanes make 6000 of them.
        EXPECT_EQ(d->ce100m1->text(), QStringLiteral("6000,00"));
        EXPECT_EQ(d->teHenger2->text(), QStringLiteral("H320 új (320 mm)"));
        EXPECT_EQ(d->Prod2->text(), QStringLiteral("6"));
        // The preview of the chosen alternative: 6 lanes, 3 rows, no cross.
        EXPECT_EQ(d->KepGenerator().Kiszamolt_Sorok_Szama, 3);
        EXPECT_FALSE(d->KepGenerator().Hiba());
        // The form's own OK handler sets the result, and returning ModalResult() passes that on,
        // so a refused OK cannot look like an accepted one.
        d->cxButton6->click();
        return d->ModalResult();
    });
    FlxKiloves::HengeresKiloves(Tag.get(), Gepek.get(), 0, 50, 98);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // nezj and nezb left at -1: the machine's strips stay in force.
    EXPECT_EQ(Ertekek(), QStringLiteral("6|3|98|50|328|328|300|-1|-1|-1|3|3|0"));
}

// The box rounds to two decimals, so writing its value back would turn 98.333 into 98.33. An
// untouched field must return the opening size, an edited one the value in the box; the second
// half opens with the same 98.333 to show the other side of that rule.
TEST_F(FlexoKiloves, OkWithoutEditsKeepsAnUnroundedOpeningSize)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFlxKilovesForm"), [](TForm* f) {
        auto* d = qobject_cast<TFlxKilovesForm*>(f);
        EXPECT_DOUBLE_EQ(d->Meretx->value(), 98.33) << "shown with two decimals";
        d->cxButton6->click();
        return d->ModalResult();
    });
    FlxKiloves::HengeresKiloves(Tag.get(), Gepek.get(), 0, 50, 98.333);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_DOUBLE_EQ(Tag->FieldByName(QStringLiteral("meretx"))->AsFloat(), 98.333);
    EXPECT_DOUBLE_EQ(Tag->FieldByName(QStringLiteral("merety"))->AsFloat(), 50);

    // An edited field takes the edit.
    script.ExpectForm(QStringLiteral("TFlxKilovesForm"), [](TForm* f) {
        auto* d = qobject_cast<TFlxKilovesForm*>(f);
        d->Meretx->setValue(97.5);
        d->cxButton6->click();
        return d->ModalResult();
    });
    FlxKiloves::HengeresKiloves(Tag.get(), Gepek.get(), 0, 50, 98.333);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_DOUBLE_EQ(Tag->FieldByName(QStringLiteral("meretx"))->AsFloat(), 97.5);
}

TEST_F(FlexoKiloves, ThePreviewIsCopiedToTheClipboardFromItsMenu)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFlxKilovesForm"), [](TForm* f) {
        auto* d = qobject_cast<TFlxKilovesForm*>(f);
        // Emptied first, so that an image left from earlier cannot satisfy the check below.
        QGuiApplication::clipboard()->clear();
        const QList<QAction*> menu = d->KirakasImage->actions();
        // With this policy Qt builds the context menu from the widget's actions, so actions() is
        // the content of the menu and trigger() does what choosing the entry does.
        EXPECT_EQ(d->KirakasImage->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(menu.size(), 1);
        if (!menu.isEmpty()) {
            EXPECT_EQ(menu.first()->text(), QStringLiteral("Másolás"));
            menu.first()->trigger();
        }
        const QImage kep = QGuiApplication::clipboard()->image();
        EXPECT_FALSE(kep.isNull());
        // Images of different formats compare as unequal, and the clipboard may hand back another
        // format than the pixmap's, so both sides are brought to RGB32.
        EXPECT_EQ(kep.convertToFormat(QImage::Format_RGB32),
                  d->KirakasImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
        return mrCancel;
    });
    FlxKiloves::HengeresKiloves(Tag.get(), Gepek.get(), 0, 50, 98);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The third argument 2 leaves just the turned layout, where the other cylinder calls pass 0 and
// get both. The refused OK must keep the form open, and after a further edit and Cancel the
// snapshot taken before the dialog must still match.
TEST_F(FlexoKiloves, AnAlternativeThatDoesNotFitIsRefusedAndCancelWritesNothing)
{
    const QString elotte = Ertekek();
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFlxKilovesForm"), [&script](TForm* f) {
        auto* d = qobject_cast<TFlxKilovesForm*>(f);
        // Perpendicular only: the running direction is off and shows zeros.
        EXPECT_TRUE(d->rbY->isChecked());
        EXPECT_FALSE(d->lcFutasban->isEnabled());
        EXPECT_EQ(d->tehenger1->text(), QStringLiteral("- - - - "));
        EXPECT_EQ(d->Palya1->text(), QStringLiteral("0"));
        d->rbX->setChecked(true);
        // Queued before the click, because the message box opens inside it.
        script.Expect(QStringLiteral("A kiválasztott kilövés nem fér el, a tag nem módosult!"), QStringLiteral("OK"),
                      TDialogScript::Exact);
        d->cxButton6->click();
        EXPECT_TRUE(d->isVisible());  // still open after the refusal
        // An edit pending at Cancel: a form that wrote its fields as they change would leave 7 in
        // place of the -1.
        d->MJobb->setValue(7);
        d->cxButton1->click();
        return d->ModalResult();
    });
    FlxKiloves::HengeresKiloves(Tag.get(), Gepek.get(), 2, 50, 98);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Ertekek(), elotte);
}

TEST_F(FlexoKiloves, TheLabelGapLauncherWithItsBleed)
{
    // Covers the fixture's installation 7 for the test body and ends before TearDown runs.
    tvxtest::TInstallationScope bleed(5048);
    Tag->FieldByName(QStringLiteral("techkod"))->SetAsInteger(42);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFlxKilovesForm"), [](TForm* f) {
        auto* d = qobject_cast<TFlxKilovesForm*>(f);
        EXPECT_TRUE(d->Kifuto->isVisibleTo(d));
        EXPECT_DOUBLE_EQ(d->Kifuto->value(), 1);  // the whole half of the lane gap
        EXPECT_FALSE(d->tehenger1->isVisibleTo(d));
        EXPECT_EQ(d->lbMinGap->text(), QStringLiteral("Címkeköz:"));
        EXPECT_EQ(d->lbGap1->text(), QStringLiteral("Címkeköz:"));
        EXPECT_DOUBLE_EQ(d->eMinGap->value(), 3);          // the part's label gap
        EXPECT_EQ(d->Prod1->text(), QStringLiteral("4"));  // 500 / (98 + 3)
        d->Kifuto->setValue(2);
        d->cxButton6->click();
        return d->ModalResult();
    });
    FlxKiloves::CimkekozosKiloves(Tag.get(), Gepek.get(), 0, 50, 98);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // 6 lanes: 300 + 5 * 3 + 2 * 2 printed, 10 of strips; maxoldal = lanes.
    EXPECT_EQ(Ertekek(), QStringLiteral("6|4|98|50|329|329|0|-1|-1|2|3|3|6"));
}

// The net width is 330 - 5 - 5 = 320. Three labels of 100 with two gaps of 3 take 306 and leave
// 14, and 14 / 320 is the 4.375 %. A fourth lane would need 409.
TEST_F(FlexoKiloves, TheDigitalPressLanesWasteAndWriteBack)
{
    // papirx 0: the dialog opens on the machine's 330.
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TDFlxKilovesForm"), [&script](TForm* f) {
        auto* d = qobject_cast<TDFlxKilovesForm*>(f);
        EXPECT_DOUBLE_EQ(d->PapirX->value(), 330);
        EXPECT_DOUBLE_EQ(d->Futo->value(), 3);
        EXPECT_FALSE(d->Meretx->isEnabled());
        // Label 100 across: 3 lanes, 14 mm = 4.375 % waste.
        EXPECT_EQ(d->Prod1->text(), QStringLiteral("3"));
        EXPECT_EQ(d->mm1->text(), QStringLiteral("14,00"));
        EXPECT_EQ(d->Perc1->text(), QStringLiteral("4,38"));
        // 400 along the web does not fit across when turned: refused.
        EXPECT_EQ(d->Prod2->text(), QStringLiteral("0"));
        EXPECT_EQ(d->Perc2->text(), QStringLiteral("100,00"));
        d->rbY->setChecked(true);
        script.Expect(QStringLiteral("A kiválasztott kilövés nem fér el, a tag nem módosult!"), QStringLiteral("OK"),
                      TDialogScript::Exact);
        d->cxButton6->click();
        EXPECT_TRUE(d->isVisible());
        d->rbX->setChecked(true);
        d->MBal->setValue(4);  // 321 netto: still 3 lanes, 15 mm
        EXPECT_EQ(d->mm1->text(), QStringLiteral("15,00"));
        d->cxButton6->click();
        return d->ModalResult();
    });
    DFlxKiloves::DigitFlexoKiloves(Tag.get(), Gepek.get(), 100, 400);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // maxoldal 3, the product's Y along the web; nezb changed, nezj kept.
    EXPECT_EQ(Ertekek(), QStringLiteral("0|0|400|100|330|0|0|-1|4|-1|3|3|3"));
}

// 98.333 goes in as the first size and comes out in merety, 400 as the second and comes out in
// meretx. The full precision has to survive the two-decimal box, as in the cylinder dialog.
TEST_F(FlexoKiloves, TheDigitalPressKeepsTheUnroundedLabelSize)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TDFlxKilovesForm"), [](TForm* f) {
        auto* d = qobject_cast<TDFlxKilovesForm*>(f);
        EXPECT_DOUBLE_EQ(d->MeretY->value(), 98.33) << "shown with two decimals";
        d->cxButton6->click();
        return d->ModalResult();
    });
    DFlxKiloves::DigitFlexoKiloves(Tag.get(), Gepek.get(), 98.333, 400);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_DOUBLE_EQ(Tag->FieldByName(QStringLiteral("meretx"))->AsFloat(), 400);
    EXPECT_DOUBLE_EQ(Tag->FieldByName(QStringLiteral("merety"))->AsFloat(), 98.333);
}

}  // namespace

}  // namespace test_flxkiloves
