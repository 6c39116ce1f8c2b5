// Cost centres and the kg/price calculator: the conversion cases as a
// table through the voucher line's hook, the register's new and edit
// through the entry dialog, the delete rule per installation, the hidden
// mark (one at a time, and a stored value that is not a number), and the
// register's hook.
#include "stock/items/variant/ktghelytorzs.h"
#include "stock/items/variant/szamolo.h"
#include "stock/items/variant/ujtorzs.h"

#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/items/stockitemsinit.h"

#include "framework/tervixopciotabla.h"
#include "platform/editors/editors.h"
#include "tests/stock/items/virelfixture.h"

#include <QLabel>

namespace test_ktghely {

namespace {

using namespace virelteszt;

// Drives the cost centre register and the calculator through their forms, with a dialog script
// playing the user. Expectations are queued on the script before the click or hook call that opens
// the dialogs, and are met in that order; Ok() is checked afterwards. Torzs supplies an opened
// register, and Rejtettek lists the codes marked hidden in it. Results are then read from the
// database, from the register's dataset or from the values the hook hands back.
class Ktghely : public VirelSuite {
protected:
    // The form has no owner, so the returned pointer alone frees it. Rows a test wants to see in
    // the list must be inserted before this call, because Megnyitas loads them here.
    static std::unique_ptr<TKtghelyTorzsForm, TFormDeleter> Torzs()
    {
        std::unique_ptr<TKtghelyTorzsForm, TFormDeleter> f(CreateForm<TKtghelyTorzsForm>(nullptr));
        f->Megnyitas();
        return f;
    }
    // Leaves the dataset at its end, so a caller has to Locate a row again before clicking a
    // button that works on the current one.
    static QStringList Rejtettek(TDataSet* q)
    {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName("rejtett")->AsBoolean())
                r << q->FieldByName("kod")->AsString();
        return r;
    }
};

TEST_F(Ktghely, CalculatorConvertsWeightAndPriceThroughTheHook)
{
    // Sets the hooks that the voucher code calls; the ASSERT_TRUE below stops the test if the
    // calculator's hook is still empty.
    StockItemsInit::Initialization();
    Db().Exec("insert into cikk (kod, cikkszam, nev, x, y, suly, valto, me, me2) values"
              " (2, '200002', 'Ofszet 80g', 700, 1000, 80, 0, 'ív', 'kg'),"
              " (3, '300003', 'Karton', 700, 1000, 300, 0.5, 'ív', 'kg'),"
              " (4, '400004', 'Méret nélkül', 0, 0, 80, 0, 'db', 'kg')");
    // Weight and price per kg go in, quantity and unit price come out. Article 2 has no
    // conversion, so a 700 x 1000 mm sheet at 80 g gives 0.056 kg: 112 / 0.056 = 2000 and 300 *
    // 0.056 = 16.8. Article 3 has 0.5 stored, which beats the 0.21 its sizes would give: 10 / 0.5
    // = 20 and 300 * 0.5 = 150. Without either, both results are 0 and nothing is divided by zero.
    // In the last case 1.25 / 0.5 = 2.5 is rounded to 2.
    struct TEset {
        const char* Nev;
        int Cikk;
        double Suly, Ar;
        double Mennyiseg, EgysegAr;
    } esetek[] = {
        {"sheet weight from the sizes", 2, 112, 300, 2000, 16.8},
        {"conversion given wins over the sizes", 3, 10, 300, 20, 150},
        {"no sizes and no conversion", 4, 112, 300, 0, 0},
        {"a half goes to the even number", 3, 1.25, 0, 2, 0},
    };
    ASSERT_TRUE(KeszletDokumentumok::KeszletCikk().Szamolo_Megnyitas);
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.ExpectForm("TSzamoloForm", [&](TForm* w) {
            auto* f = qobject_cast<TSzamoloForm*>(w);
            EXPECT_EQ(f->windowTitle(), L("Számoló"));
            EXPECT_EQ(f->lArMe2->text(), L("Ft/kg"));
            f->ceSuly->SetValue(e.Suly);
            f->ceArMe2->SetValue(e.Ar);
            return TModalResult(mrOk);
        });
        // Starting from -1 shows that the hook really writes its results, also where the expected
        // value is 0.
        double menny = -1, ar = -1;
        EXPECT_TRUE(KeszletDokumentumok::KeszletCikk().Szamolo_Megnyitas(e.Cikk, menny, ar));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_DOUBLE_EQ(menny, e.Mennyiseg);
        EXPECT_DOUBLE_EQ(ar, e.EgysegAr);
    }
    // The first argument 0 means no stored conversion, so the factor is worked out: 700 * 1000 *
    // 80 / 1,000,000,000 = 0.056.
    EXPECT_DOUBLE_EQ(Szamolo::Valto_Szamitas(0, 700, 1000, 80), 0.056);
    TDialogScript s;
    // Leaving through btnMegsem makes the hook return false, which tells the caller to ignore the
    // two numbers.
    s.ExpectForm("TSzamoloForm", "btnMegsem");
    double menny = 0, ar = 0;
    EXPECT_FALSE(KeszletDokumentumok::KeszletCikk().Szamolo_Megnyitas(2, menny, ar));
}

TEST_F(Ktghely, NewAndEditThroughTheEntryDialog)
{
    Db().Exec("insert into csoport (kod, nev) values (5, 'Vezetők')");
    auto f = Torzs();
    // Three dialogs are queued for the three clicks below: new, new again, then edit.
    TDialogScript s;
    s.ExpectForm("TUjTorzsForm", [](TForm* w) {
        auto* d = qobject_cast<TUjTorzsForm*>(w);
        TDataSet* q = d->dsTorzs->DataSet();
        q->FieldByName("kod")->SetAsInteger(12);
        q->FieldByName("nev")->SetAsString(L("Nyomda"));
        q->FieldByName("alapszunet")->SetAsInteger(20);
        q->FieldByName("ktghely_csoportkod")->SetAsInteger(5);
        return TModalResult(mrOk);
    });
    s.ExpectForm("TUjTorzsForm", [](TForm* w) {
        // code 0: the row is not posted
        qobject_cast<TUjTorzsForm*>(w)->dsTorzs->DataSet()->FieldByName("nev")->SetAsString("x");
        return TModalResult(mrOk);
    });
    // The edit changes the name alone; the code 12 and the base value 20 entered in the first
    // dialog have to survive it.
    s.ExpectForm("TUjTorzsForm", [](TForm* w) {
        qobject_cast<TUjTorzsForm*>(w)->dsTorzs->DataSet()->FieldByName("nev")->SetAsString(L("Nyomda 2"));
        return TModalResult(mrOk);
    });
    f->btnUjClick();
    f->btnUjClick();
    f->btnJavitasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One row in the table proves that the second dialog, closed with OK but without a code,
    // stored nothing.
    EXPECT_EQ(Db().QueryRows("select kod || ' ' || nev || ' ' || alapszunet from ktghely"), QStringList{"12 Nyomda 2 20"});
    // The group's name comes from csoport by the code 5 entered, and is read from the register
    // that stayed open, so its list was refreshed after the dialogs.
    EXPECT_EQ(f->KtgHely->FieldByName("vezetoicsoport")->AsString(), L("Vezetők"));
}

TEST_F(Ktghely, DeleteRulePerInstallation)
{
    // Cost centre 1 is used by a machine and is refused under both installations tried. Cost
    // centre 2 is used by a voucher alone: that blocks the delete for 251, but not for 427 and
    // 10427.
    struct TEset {
        int Nyomda;
        int Kod;
        bool Torolheto;
    } esetek[] = {{251, 1, false}, {251, 2, false}, {427, 2, true}, {10427, 2, true}, {427, 1, false}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(e.Nyomda).arg(e.Kod).toStdString());
        // Everything is rebuilt per case, since a permitted delete removes cost centre 2 that the
        // next case needs.
        Db().Exec("delete from ktghely; delete from mgep; delete from bizfo;"
                  "insert into ktghely (kod, nev) values (1, 'Gépes'), (2, 'Bizonylatos');"
                  "insert into mgep (kod, nev, ktghely) values (1, 'Gép', 1);"
                  "insert into bizfo (kod, mozgas, ktghely) values (1, 2, 2)");
        // The installation is switched before the register is created and stays in force until the
        // end of the loop body, after the form is gone.
        tvxtest::TInstallationScope nyomda(e.Nyomda);
        auto f = Torzs();
        f->KtgHely->Locate("kod", e.Kod);
        TDialogScript s;
        if (e.Torolheto)
            s.Expect(L("Valóban törli az adatot?"), "Igen", TDialogScript::Exact);
        else
            s.Expect(L("Használt adat, nem törölhető!"), "OK", TDialogScript::Exact);
        f->btnTorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The table is checked as well as the message, so a refusal that still deleted the row
        // would fail.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from ktghely where kod = %1").arg(e.Kod)),
                  e.Torolheto ? "0" : "1");
    }
}

TEST_F(Ktghely, OneHiddenCostCentreAndANonNumericOption)
{
    Db().Exec("insert into ktghely (kod, nev) values (1, 'Egy'), (2, 'Kettő')");
    auto f = Torzs();
    EXPECT_EQ(Rejtettek(f->KtgHely), QStringList());
    // After the second round the list holds 2 alone, so marking a cost centre takes the mark away
    // from the earlier one.
    for (int kod : {1, 2}) {
        f->KtgHely->Locate("kod", kod);
        TDialogScript s;
        s.Expect(L("Biztosan rejtettnek jelöli ezt a költséghelyet?\r\nFigyelem! Csak egy rejtett költséghely lehet."),
                 "Igen", TDialogScript::Exact);
        f->btnRejtettClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Rejtettek(f->KtgHely), QStringList{QString::number(kod)});
    }
    // The stored value is read here and bound: a text that is not a number
    // hides none instead of failing the list's statement.
    GlobalOpcioTabla()->WriteOption("rejtettKtgh", "nem szám");
    // Opening again makes the register read the option just written. Both rows must remain, none
    // of them marked.
    f->Megnyitas();
    EXPECT_EQ(f->KtgHely->RecordCount(), 2);
    EXPECT_EQ(Rejtettek(f->KtgHely), QStringList());
}

TEST_F(Ktghely, RegisterHookOpensTheRegister)
{
    StockItemsInit::Initialization();
    Db().Exec("insert into ktghely (kod, nev) values (1, 'Egy'), (2, 'Kettő')");
    TDialogScript s;
    s.ExpectForm("TKtghelyTorzsForm", [](TForm* w) {
        auto* f = qobject_cast<TKtghelyTorzsForm*>(w);
        EXPECT_EQ(f->windowTitle(), L("Költséghelyek"));
        // The statement passed to the hook keeps codes above 1, so one of the two rows proves that
        // the register shows the caller's selection.
        EXPECT_EQ(f->KtgHely->RecordCount(), 1);
        return TModalResult(mrOk);
    });
    ASSERT_TRUE(KeszletDokumentumok::KeszletCikk().KtgHely_Torzs_Megnyitas);
    // The caller's statement has to supply rejtett and vezetoicsoport itself, here as constants.
    KeszletDokumentumok::KeszletCikk().KtgHely_Torzs_Megnyitas(
        "select *, false rejtett, '' vezetoicsoport from ktghely where kod > 1 order by kod");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_ktghely
