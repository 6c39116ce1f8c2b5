// The costing header on the test server: the category margin on "START",
// "Mégsem" undoing only the dialog's own changes (never on a closed
// calculation), the category refresh with its question, the rate
// highlight and the installation's rows; a picture for the gallery.

#include "costing/editor/kalk.h"
#include "costing/editor/kalkszerkesztoinit.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"
#include "ui/guidatamodule.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace test_kalk {

namespace {

// Gives each test one category (3) and one open calculation (500) whose stored rate of 380 differs
// from the program's 390. The stored margin of 12 also differs from category plus urgency, 10 + 5
// = 15, so a recalculated margin can be told from an untouched one.
class KalkFormTest : public kalkteszt::KalkDbSuite {
protected:
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"munka", "taskateg"}};
    std::unique_ptr<TGuiAdatmodul> FGui;
    // Copied while the fixture is constructed, before SetUp replaces the global list with right 2,
    // so TearDown can put the former rights back.
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        FGui = std::make_unique<TGuiAdatmodul>();
        // The global is a plain pointer; FGui keeps the ownership and must outlive the dialogs
        // that a test opens.
        GuiAdatmodul = FGui.get();
        TervixJogok::FelhasznaloJogai() = {2};
        GetGyekData();
        GyekDataModule::AdmParam.arfolyam = 390;
        Db().Exec("insert into taskateg (kod, nev, fedezet, digit, zupmuv) values (3, 'Prémium', 10, 1.5, 2);"
                  "insert into munka (kod, ajanlat, fedezet, afedezet, fedalv, egyeb, kategfed, surgosfed, termekkateg,"
                  " arfolyam, cim) values (500, 1, 12, 8, 4, 0, 10, 5, 3, 380, 'Eredeti')");
    }
    void TearDown() override
    {
        GyekDataModule::AdmParam = TAdmRecord();
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
        kalkteszt::MotorLebontas();
        FGui.reset();
    }
    // Returns an opened query that the caller owns. The key column and the updating table tie its
    // edits to the one munka row, so what the dialog posts through it reaches the database.
    static std::unique_ptr<TTervixQuery> Munka()
    {
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=500"), true, QStringLiteral("kod")));
        q->SetUpdatingTable(QStringLiteral("munka"));
        q->Open();
        return q;
    }
    // Reads the row from the server and not from the dialog's dataset, so it shows what was really
    // stored. concat_ws leaves out nulls, so a null column shortens the result instead of giving
    // an empty field.
    static QString Sor(const char* Oszlopok)
    {
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from munka where kod=500").arg(QString::fromUtf8(Oszlopok)));
    }
    // The category refresh answered with Valasz, then "START".
    static void Frissites(TDataSet* m, const char* Valasz)
    {
        // The question appears while the dialog itself is being handled, so it gets a script of
        // its own, nested inside the one that Futtat uses for the form.
        Futtat(m, [Valasz](TKalkForm* f) {
            TDialogScript s;
            s.Expect(QStringLiteral("Valóban aktuálizálja a kalkulációt?"), QString::fromUtf8(Valasz));
            f->AktualizalClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            f->StartClick();
            return f->ModalResult();
        });
    }
    // One run of the dialog: Valasz acts on it and gives its modal result.
    static bool Futtat(TDataSet* m, std::function<TModalResult(TKalkForm*)> Valasz)
    {
        std::unique_ptr<TKalkForm, TFormDeleter> f(CreateForm<TKalkForm>(nullptr));
        TDialogScript s;
        // The script stands in for the user: when the form is shown, Valasz works on it and the
        // value it returns becomes the modal result that GetKalkSzazalek sees.
        s.ExpectForm(QStringLiteral("TKalkForm"), [&](TForm* form) { return Valasz(qobject_cast<TKalkForm*>(form)); });
        const bool ok = f->GetKalkSzazalek(m, nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return ok;
    }
};

TEST_F(KalkFormTest, StartInACategoryInstallationStoresTheCategoryPlusUrgencyMargin)
{
    tvxtest::TInstallationScope n{325};
    auto m = Munka();
    EXPECT_TRUE(Futtat(m.get(), [](TKalkForm* f) {
        EXPECT_TRUE(f->edKategfed->isVisibleTo(f));
        EXPECT_FALSE(f->edEgyeb->isVisibleTo(f));
        // In this installation the margin edit is bound to the urgency margin, and START computes
        // fedezet as 10 + 5 = 15 over the stored 12.
        EXPECT_EQ(f->edFedezet->DataFieldName(), QStringLiteral("surgosfed"));
        EXPECT_TRUE(f->cbKategoria->isEnabled()) << "right code 2";
        f->StartClick();
        return f->ModalResult();
    }));
    EXPECT_EQ(Sor("fedezet, kategfed, surgosfed"), QStringLiteral("15|10|5"));
    // START must leave no edit pending on the caller's dataset.
    EXPECT_EQ(m->State(), dsBrowse);
}

TEST_F(KalkFormTest, CancelUndoesOnlyTheDialogsChangesAndKeepsAnotherWorkstations)
{
    tvxtest::TInstallationScope n{7};
    auto m = Munka();
    EXPECT_FALSE(Futtat(m.get(), [](TKalkForm* f) {
        EXPECT_FALSE(f->edArfolyam->isVisibleTo(f)) << "no rate row outside the rate installations";
        EXPECT_FALSE(f->edKategfed->isVisibleTo(f));
        // Works on the dialog's dataset through the edit's binding and posts, so the new margins
        // are already stored when "Mégsem" is pressed. Cancel therefore has to write 12, 8 and 4
        // back, and must do so without restoring the whole row, which would overwrite the other
        // workstation's title.
        auto* d = f->edFedezet->DataBinding()->DataSource()->DataSet();
        d->Edit();
        d->FieldByName(QStringLiteral("fedezet"))->SetAsFloat(30);
        d->FieldByName(QStringLiteral("afedezet"))->SetAsFloat(31);
        d->FieldByName(QStringLiteral("fedalv"))->SetAsFloat(32);
        d->Post();
        // Meanwhile another workstation renames the calculation.
        Db().Exec("update munka set cim='Másik gép' where kod=500");
        f->MegsemClick();
        return f->ModalResult();
    }));
    EXPECT_EQ(Sor("fedezet, afedezet, fedalv, cim"), QStringLiteral("12|8|4|Másik gép"));
}

TEST_F(KalkFormTest, AClosedCalculationIsNeverWritten)
{
    tvxtest::TInstallationScope n{7};
    Db().Exec("update munka set lezart=true where kod=500");
    // Counting starts after the test's own update, so the expected 0 covers just what the dialog
    // does. The query is opened later still and thus sees the closed flag.
    IrasSzamlalo({"munka"});
    auto m = Munka();
    EXPECT_FALSE(Futtat(m.get(), [](TKalkForm* f) {
        EXPECT_FALSE(f->btnStart->isEnabled());
        EXPECT_FALSE(f->grpSzazalek->isEnabled());
        // Editing the dataset directly goes round the disabled controls, so the pending 99 tests
        // START and "Mégsem" themselves and not merely the greyed edits.
        auto* d = f->edFedezet->DataBinding()->DataSource()->DataSet();
        d->Edit();
        d->FieldByName(QStringLiteral("fedezet"))->SetAsFloat(99);
        f->StartClick();
        EXPECT_EQ(f->ModalResult(), mrNone) << "START does nothing on a closed calculation";
        f->MegsemClick();
        return f->ModalResult();
    }));
    EXPECT_EQ(Irasok(), 0) << UtolsoIrasok(3);
    EXPECT_EQ(Sor("fedezet"), QStringLiteral("12"));
    // Dropping the function with cascade also removes what depends on it, so the counter does not
    // stay behind on munka for later tests.
    Db().Exec("drop table test_irasok; drop function test_iras() cascade");
}

TEST_F(KalkFormTest, CategoryRefreshAsksAndHandlesAMissingCategory)
{
    tvxtest::TInstallationScope n{485};
    auto m = Munka();
    // "Nem": nothing changes.
    Frissites(m.get(), "Nem");
    // Three columns are asked for but two come back: digit is still null and concat_ws skips it.
    // After "Igen" the same column appears as 1.5.
    EXPECT_EQ(Sor("arfolyam, kategfed, digit"), QStringLiteral("380.0000|10"));
    // "Igen": the rate and the category's margins.
    Db().Exec("update taskateg set fedezet=12 where kod=3");
    Frissites(m.get(), "Igen");
    // The margin of 12 comes from the category row as just updated, not from the 10 seen earlier,
    // and the total follows as 12 + 5 = 17.
    EXPECT_EQ(Sor("arfolyam, kategfed, digit, zupmuv, fedezet"), QStringLiteral("390.0000|12|1.5|2|17"));
    // A category without a row, and none at all: only the rate.
    for (const char* kateg : {"99", "null"}) {
        SCOPED_TRACE(kateg);
        Db().Exec(QStringLiteral("update munka set termekkateg=%1, arfolyam=380, kategfed=10 where kod=500").arg(QString::fromUtf8(kateg)));
        // The update went past the open dataset, which would otherwise still hold the values of
        // the previous round.
        m->Refresh();
        Frissites(m.get(), "Igen");
        EXPECT_EQ(Sor("arfolyam, kategfed"), QStringLiteral("390.0000|10"));
    }
}

TEST_F(KalkFormTest, TheRateIsHighlightedWhileItDiffersFromTheProgramsRate)
{
    tvxtest::TInstallationScope n{431};
    auto m = Munka();
    Futtat(m.get(), [](TKalkForm* f) {
        EXPECT_TRUE(f->edArfolyam->isVisibleTo(f));
        EXPECT_TRUE(f->edScoMuv->isVisibleTo(f)) << "the discount installation's extra edits";
        EXPECT_TRUE(f->ArfolyamKiemelt()) << "380 against 390";
        // Taking over the program's rate makes both 390; ArfolyamKiemeles then evaluates the
        // highlight again, which is why it is called before the second check.
        f->ArfolyamAktualizalClick();
        f->ArfolyamKiemeles();
        EXPECT_FALSE(f->ArfolyamKiemelt());
        f->show();
        // Pending paint and layout events have to run before the grab, or the picture could show
        // an unfinished form.
        guitools::ProcessMessages();
        QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
        EXPECT_TRUE(f->grab().toImage().save(QStringLiteral(TVX_GALLERY_DIR "/TKalkForm.png")));
        f->hide();
        f->StartClick();
        return f->ModalResult();
    });
    EXPECT_EQ(Sor("arfolyam"), QStringLiteral("390.0000"));
}

TEST_F(KalkFormTest, TheKitEditorReachesTheSharedHeader)
{
    tvxtest::TInstallationScope n{7};
    KalkSzerkesztoInit::Initialization();
    // Line by line asserts are needed here because the first hook is called below; an empty one
    // would abort the run instead of failing the test.
    ASSERT_TRUE(MunkaKit::GetKalkSzazalekProc);
    ASSERT_TRUE(MunkaKit::KalkulaciosLapNyomtatasProc);
    auto m = Munka();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKalkForm"), [](TForm* f) {
        auto* k = qobject_cast<TKalkForm*>(f);
        k->StartClick();
        return k->ModalResult();
    });
    EXPECT_TRUE(MunkaKit::GetKalkSzazalekProc(m.get(), nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Kalk::GetKalkForm(), Kalk::GetKalkForm()) << "one shared dialog";
    // The hooks are globals, so they are cleared again for the tests that follow.
    MunkaKit::GetKalkSzazalekProc = nullptr;
    MunkaKit::KalkulaciosLapNyomtatasProc = nullptr;
}

}  // namespace

}  // namespace test_kalk
