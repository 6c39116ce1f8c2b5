// The package dialog and the serial dialog: the checks of "OK" in order as
// a table, the package count, the helper buttons, the editor's hooks
// reaching both dialogs, and serial numbers of 18 digits kept exactly.
#include "stock/items/variant/frmsorszamedit.h"
#include "stock/items/variant/frmuj_egyseg.h"
#include "stock/items/variant/virelbizonylat.h"

#include "stock/documents/dmvirel.h"
#include "stock/items/stockitemsinit.h"

#include "framework/tervixquery.h"
#include "platform/editors/dropdownedits.h"
#include "tests/stock/items/virelfixture.h"

#include <QCheckBox>
#include <QLabel>

namespace test_egysegdialogusok {

namespace {

using namespace virelteszt;

class EgysegDialogusok : public VirelSuite {
protected:
    // Set in SetUp through a reference parameter. The package dialog edits this very record, so
    // the tests put their input here and read the results from here.
    TTervixQuery* FEgyseg = nullptr;
    void SetUp() override
    {
        VirelSuite::SetUp();
        dmVirel::dmVirel_Peldany()->Virtualis_Egyseg_Szerkeszto_Krealasa(FEgyseg);
    }
    // Article and location go into the record before Beallitas hands it to the dialog. Kezdo
    // becomes the starting quantity. The record must be open for editing when this is called.
    std::unique_ptr<Tfrm_Uj_Egyseg, TFormDeleter> Dialogus(double Kezdo, bool Lokacio = true)
    {
        std::unique_ptr<Tfrm_Uj_Egyseg, TFormDeleter> f(CreateForm<Tfrm_Uj_Egyseg>(nullptr));
        FEgyseg->FieldByName("cikk_kod")->SetAsInteger(1);
        FEgyseg->FieldByName("lokacio_kod")->SetAsInteger(1);
        f->Beallitas(1, 1, FEgyseg, Lokacio, true, true, 2.5, true, Kezdo);
        return f;
    }
    static std::unique_ptr<Tfrm_SorszamEdit, TFormDeleter> Sorszam(int Menny, bool Mod, const QString& Tol, bool Ures,
                                                                   const QString& Ig)
    {
        std::unique_ptr<Tfrm_SorszamEdit, TFormDeleter> f(CreateForm<Tfrm_SorszamEdit>(nullptr));
        f->Beallitas(Menny, Mod, Tol, Ures, Ig);
        return f;
    }
    // Runs one click and returns the modal result it left. The result is reset first, so mrNone
    // afterwards means that this click did not close the form. An empty Uzenet puts no dialog in
    // the script.
    static TModalResult Ok(TTervixDevExForm* f, const std::function<void()>& Ok, const QString& Uzenet)
    {
        TDialogScript s;
        if (!Uzenet.isEmpty())
            s.Expect(Uzenet, "OK", TDialogScript::Exact);
        f->SetModalResult(mrNone);
        Ok();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return f->ModalResult();
    }
};

TEST_F(EgysegDialogusok, PackageDialogChecksInOrder)
{
    // Each refused row passes the checks listed before its own, which pins their order. An
    // original quantity of 0 sets no limit: 10 passes with it, while 51 against 50 does not.
    // Serials need both ends and as many numbers as the quantity: 1 to 10 holds ten, so 9 is
    // refused, and 1 to 50 fits 50. A fractional split is refused only when there are serials.
    struct TEset {
        const char* Nev;
        double Menny, Eredeti;
        QVariant Tol, Ig;
        const char* Bontas;
        double Ar;
        int Lokacio;
        const char* Uzenet;   // empty: closes with OK
    } esetek[] = {
        {"negative price", 10, 0, {}, {}, "", -1, 1, "Az ár nem lehet negatív érték!"},
        {"no location", 10, 0, {}, {}, "", 0, 0, "A lokáció nincs kitöltve!"},
        {"no quantity", 0, 0, {}, {}, "", 0, 1, "Hibás mennyiség!"},
        {"over the limit", 51, 50, {}, {}, "", 0, 1, "Nem haladhatja meg az eredeti mennyiséget (50,00)!"},
        {"split not a number", 10, 0, {}, {}, "x", 0, 1, "Érvénytelen bontás!"},
        {"split above the quantity", 10, 0, {}, {}, "11", 0, 1, "Érvénytelen bontás!"},
        {"one serial end", 10, 0, 1, {}, "", 0, 1, "A sorszám tartomány hibás!"},
        {"range shorter than the quantity", 9, 0, 1, 10, "", 0, 1, "A sorszám tartomány hibás!"},
        {"fractional split with serials", 10, 0, 1, 10, "2,5", 0, 1, "Sorszámnál nem lehet tört bontás!"},
        {"fractional split without serials", 10, 0, {}, {}, "2,5", 0, 1, ""},
        {"at the limit with serials", 50, 50, 1, 50, "10", 3, 1, ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto f = Dialogus(e.Menny);
        FEgyseg->FieldByName("eredeti_mennyiseg")->SetAsFloat(e.Eredeti);
        FEgyseg->FieldByName("sorsz_tol")->SetAsVariant(e.Tol);
        FEgyseg->FieldByName("sorsz_ig")->SetAsVariant(e.Ig);
        f->eBontas->SetText(L(e.Bontas));
        f->ceAr->SetValue(e.Ar);
        f->cbLokacio->SetEditValue(e.Lokacio);
        // The first character decides: an empty message means the dialog must close with OK.
        EXPECT_EQ(Ok(f.get(), [&] { f->btnOKClick(); }, L(e.Uzenet)), *e.Uzenet ? mrNone : mrOk);
        if (!*e.Uzenet) {
            EXPECT_EQ(FEgyseg->State(), dsBrowse) << "posted";
            EXPECT_DOUBLE_EQ(FEgyseg->FieldByName("egysegar")->AsFloat(), e.Ar);
            // The successful OK posted the record; it is opened again because the next pass writes
            // its fields.
            FEgyseg->Edit();
        }
    }
}

TEST_F(EgysegDialogusok, PackageCountAndHelpers)
{
    auto f = Dialogus(100);
    // A started package counts as a whole one: 100 / 30 is 3.33, so 4, and 90 / 30 is exactly 3.
    // The label follows both the split field and the record, without a click.
    f->eBontas->SetText("30");
    EXPECT_EQ(f->lCsomagokSzama->text(), L("csomagok száma: 4"));
    FEgyseg->FieldByName("mennyiseg")->SetAsFloat(90);
    EXPECT_EQ(f->lCsomagokSzama->text(), L("csomagok száma: 3"));
    // Neither 1.1 nor 0.1 is exact in binary; the rounding error must not add a twelfth package.
    FEgyseg->FieldByName("mennyiseg")->SetAsFloat(1.1);
    f->eBontas->SetText("0,1");
    EXPECT_EQ(f->lCsomagokSzama->text(), L("csomagok száma: 11"));
    // An empty split gives 0 packages and no division by zero.
    f->eBontas->SetText("");
    EXPECT_EQ(f->lCsomagokSzama->text(), L("csomagok száma: 0"));

    // Each helper works out one of the three values from the other two, counting both ends: last =
    // 101 + 10 - 1 = 110, quantity = 130 - 101 + 1 = 30, first = 130 - 5 + 1 = 126.
    FEgyseg->FieldByName("mennyiseg")->SetAsFloat(10);
    FEgyseg->FieldByName("sorsz_tol")->SetAsLargeInt(101);
    f->btnIgClick();
    EXPECT_EQ(FEgyseg->FieldByName("sorsz_ig")->AsLargeInt(), 110);
    FEgyseg->FieldByName("sorsz_ig")->SetAsLargeInt(130);
    f->btnMennyisegClick();
    EXPECT_DOUBLE_EQ(FEgyseg->FieldByName("mennyiseg")->AsFloat(), 30);
    FEgyseg->FieldByName("mennyiseg")->SetAsFloat(5);
    f->btnTolClick();
    EXPECT_EQ(FEgyseg->FieldByName("sorsz_tol")->AsLargeInt(), 126);
    f->btnTorlesClick();
    EXPECT_TRUE(FEgyseg->FieldByName("sorsz_tol")->IsNull());
    // The first number has just been cleared, so there is nothing to count the last one from.
    Ok(f.get(), [&] { f->btnIgClick(); }, L("Hibás értékek!"));
}

TEST_F(EgysegDialogusok, SerialDialogChecksInOrder)
{
    // Every row starts from a dialog opened with quantity 10 and no serials. An empty first number
    // counts as 0: up to 10 that makes eleven numbers, which does not fit 10, while 0 to 4 makes
    // five and fits. In the fixed-quantity row 101 to 111 agrees with 11, but 11 is not the 10 the
    // dialog was opened with.
    struct TEset {
        const char* Nev;
        bool Mod, Ures;
        bool Van;
        const char *Tol, *Ig;
        double Menny;
        const char* Uzenet;
    } esetek[] = {
        {"fraction with serials", true, true, true, "1", "", 2.5, "Törtszámok és sorszámok nem használhatóak együtt!"},
        {"last below first", true, true, true, "10", "5", 0, "Érvénytelen érték(ek)!"},
        {"no last number", true, true, true, "10", "", 3, "Hibás mennyiség!"},
        {"quantity not the range", true, true, true, "", "10", 10, "A mennyiség és a sorszámok nincsenek összhangban!"},
        {"serials required", true, false, false, "", "", 5, "A sorszámok megadása kötelező!"},
        {"no quantity", true, true, false, "", "", 0, "Hibás mennyiség!"},
        {"fixed quantity changed", false, true, true, "101", "111", 11, "A mennyiség nem módosítható!"},
        {"empty first counts as 0", true, true, true, "", "4", 5, ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto f = Sorszam(10, e.Mod, QString(), e.Ures, QString());
        // In the order a user types: each field recomputes the others.
        f->chkVanSorszam->setChecked(e.Van);
        f->ceMennyiseg->SetValue(e.Menny);
        f->eTol->SetText(L(e.Tol));
        f->eIg->SetText(L(e.Ig));
        EXPECT_EQ(Ok(f.get(), [&] { f->btnOKClick(); }, L(e.Uzenet)), *e.Uzenet ? mrNone : mrOk);
    }
}

TEST_F(EgysegDialogusok, SerialDialogFillsTheRangeFromTheQuantity)
{
    // The second argument false locks the quantity against typing; it can then change only through
    // the serial range.
    auto f = Sorszam(10, false, QString(), true, QString());
    EXPECT_FALSE(f->chkVanSorszam->isChecked());
    EXPECT_FALSE(f->ceMennyiseg->isEnabled());
    f->chkVanSorszam->setChecked(true);
    f->eTol->SetText("101");
    // 101 + 10 - 1 = 110: the range is filled to fit the quantity.
    EXPECT_EQ(f->eIg->Text(), "110");
    f->eIg->SetText("119");
    // A new last number moves the quantity even while its field is locked: 119 - 101 + 1 = 19.
    // Such a change is turned down later, at OK.
    EXPECT_DOUBLE_EQ(f->ceMennyiseg->Value(), 19);
    // Unticking the box clears the numbers as well as disabling the fields.
    f->chkVanSorszam->setChecked(false);
    EXPECT_EQ(f->eTol->Text(), QString());
    EXPECT_FALSE(f->eIg->isEnabled());
}

// The serial ends are whole-number texts: 18 digits come back as typed,
// which a floating-point field would round.
TEST_F(EgysegDialogusok, EighteenDigitSerialsKeptExactly)
{
    // Connects the dialogs to the hooks of VirelBizonylat; the ASSERT further down makes sure the
    // hook is set before it is called.
    StockItemsInit::Initialization();
    TDialogScript s;
    s.ExpectForm("Tfrm_SorszamEdit", [](TForm* w) {
        auto* f = qobject_cast<Tfrm_SorszamEdit*>(w);
        EXPECT_TRUE(f->chkVanSorszam->isChecked());
        EXPECT_EQ(f->eIg->Text(), "123456789012345679");
        // The same first number is typed again, so the recomputing runs on 18 digits too. A double
        // holds whole numbers exactly only up to 2^53, which has 16 digits. The range still has
        // nine numbers, matching the locked quantity of 9.
        f->eTol->SetText("123456789012345671");
        f->btnOKClick();
        return f->ModalResult();
    });
    int menny = 9;
    QString tol = "123456789012345671", ig = "123456789012345679";
    ASSERT_TRUE(VirelBizonylat::Sorszam_Szerkesztes);
    // Quantity and both ends go in and come back through the same variables, which are compared
    // afterwards.
    EXPECT_TRUE(VirelBizonylat::Sorszam_Szerkesztes(menny, false, tol, true, ig));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(tol, "123456789012345671");
    EXPECT_EQ(ig, "123456789012345679");
    EXPECT_EQ(menny, 9);
}

// The voucher editor's hook reaches the package dialog: the price (with
// right 83 on a purchase) and the split size come back, the record posted.
TEST_F(EgysegDialogusok, EditorHookReachesThePackageDialog)
{
    StockItemsInit::Initialization();
    // Must come before the dialog opens, as its location list depends on the movement; with this
    // type just one location is left.
    Db().Exec("update mozgas set cel_raktar_tipus = 2 where kod = 1");
    TDialogScript s;
    s.ExpectForm("Tfrm_Uj_Egyseg", [this](TForm* w) {
        auto* f = qobject_cast<Tfrm_Uj_Egyseg*>(w);
        EXPECT_TRUE(f->ceAr->isEnabled());
        EXPECT_EQ(f->lMe->text(), "db");
        EXPECT_EQ(f->q_lokacio->RecordCount(), 1) << "external locations only";
        // These values differ from the ones handed in, so finding them afterwards shows that the
        // dialog's input came back through the hook.
        FEgyseg->FieldByName("mennyiseg")->SetAsFloat(12);
        f->cbLokacio->SetEditValue(3);
        f->eBontas->SetText("5");
        f->ceAr->SetValue(7.25);
        f->btnOKClick();
        return f->ModalResult();
    });
    // Both are overwritten by the hook: the price goes from 2 to 7.25 and the split from 0 to 5.
    double ar = 2, bontas = 0;
    ASSERT_TRUE(VirelBizonylat::Uj_Egyseg_Megnyitas);
    EXPECT_TRUE(VirelBizonylat::Uj_Egyseg_Megnyitas(1, 1, FEgyseg, true, true, true, ar, bontas, true, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_DOUBLE_EQ(ar, 7.25);
    EXPECT_DOUBLE_EQ(bontas, 5);
    EXPECT_EQ(FEgyseg->FieldByName("lokacio_kod")->AsInteger(), 3);
    // The dialog itself posts the record, so the caller gets it back in browse state.
    EXPECT_EQ(FEgyseg->State(), dsBrowse);
}

}  // namespace

}  // namespace test_egysegdialogusok
