// The purchase-order line editor on the test server: the line saved from a
// charge with its unit and price conversion, the supplier's foreign
// article data, the refused prices and the window's picture.
#include "purchasing/orders/ujrendal.h"

#include "framework/tervixopciotabla.h"
#include "purchasing/merchant/papcikktorzs.h"
#include "stock/items/register/cikkek.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace test_ujrendal {

namespace {

using tvxtest::BusinessSuite;

// The fixture gives the tests one supplier and one article with two units. The tests reach their
// codes through FPartner and FCikk, because the database hands the codes out.
class RendelesSor : public BusinessSuite {
protected:
    // Both scopes are members, so they cover SetUp and the whole test body. The 950 is the userkod
    // expected later in autolog.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    int FCikk = 0, FPartner = 0;

    void SetUp() override
    {
        Db().Exec("truncate rendal, cikk, idegencikk, autolog, dev restart identity");
        FPartner = Db().QueryValue("insert into partner (company, zip, city, street) values"
                                   " ('Papír & Társa <Kft.>', '1111', 'Budapest', 'Fő u. 1.') returning code")
                       .toInt();
        // The numbers here come back in the expectations: valto 2 converts kg to ív, ubear 10.5 is
        // the price taken when no other is given, and 90, 700 and 1000 are the size the merchant
        // search must open with.
        FCikk = Db().QueryValue("insert into cikk (cikkszam, nev, me, me2, valto, ubear, x, y, suly, szalirany,"
                                " rendelheto, cikk_optimalis_rendelesi_mennyiseg)"
                                " values ('P-90', 'Ofszet 90 g', 'ív', 'kg', 2, 10.5, 700, 1000, 90, 'h', true, 500)"
                                " returning kod")
                    .toInt();
        // This rate is what a foreign price in EUR must bring into arfolyam; HUF and Ft have no
        // row and are expected at rate 1.
        Db().Exec("insert into dev (dev, arfolyam) values ('EUR', 400)");
    }
    static TUjRendAlForm* Urlap(TForm* f) { return qobject_cast<TUjRendAlForm*>(f); }
    // A form with a new line for the article, as the opener prepares it.
    std::unique_ptr<TUjRendAlForm> UjUrlap(int cikk)
    {
        std::unique_ptr<TUjRendAlForm> f(CreateForm<TUjRendAlForm>(nullptr));
        // Generated keys start at 1, so -1 matches no row: the query opens empty and Append then
        // adds the one line the form works on.
        f->udRendal->ParamByName("kod")->SetAsInteger(-1);
        f->udRendal->Open();
        f->udRendal->Append();
        f->udRendal->FieldByName("cikk")->SetAsInteger(cikk);
        f->udRendal->FieldByName("partner")->SetAsInteger(FPartner);
        f->udRendal->FieldByName("arfolyam")->SetAsFloat(1);
        TervixQuery::ReopenByParam(f->Cikk, "kod", cikk, true);
        // This call comes last because it works from the line's cikk and partner and from the
        // opened Cikk query. It fills in the name, price and currency data that the tests then
        // read or overwrite.
        UjRendAl::Rendeles_Cikk_Adatok(f->udRendal, f->Cikk);
        return f;
    }
};

TEST_F(RendelesSor, LineFromAChargeIsSavedInStockUnitsWithItsLog)
{
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    TDialogScript script;
    // The lambda runs while the dialog is open inside Rendeles_Terhelesbol, so it must be
    // registered before that call. The value it returns is the result the dialog closes with.
    script.ExpectForm("TUjRendAlForm", [&](TForm* form) {
        TUjRendAlForm* f = Urlap(form);
        EXPECT_EQ(f->windowTitle(), "Rendelés");
        EXPECT_EQ(f->MeCombo->Items(), (QStringList{"ív", "kg"}));
        EXPECT_TRUE(f->MeCombo->isEnabled());
        EXPECT_EQ(f->lblPartnerNev->text(), "Papír & Társa <Kft.>");
        EXPECT_EQ(f->lblCikkNev->text(), "Ofszet 90 g");
        // 25 kg with 2 kg to the sheet: 13 sheets, rounded up.
        f->MeCombo->SetItemIndex(1);
        EXPECT_EQ(f->lblKeszletre->text(), "13");
        // The line has no later deadline yet, so seven days are counted from today; the saved row
        // is checked for the same 7.
        f->HataridoNoveles(7);
        EXPECT_TRUE(f->grab().save(shots + "/ujrendal.png"));
        f->btnOKClick();
        return f->ModalResult();
    });
    int pkod = 0;
    // The fourth argument is the price. With 0 the line takes the article's own 10.5; the
    // single-unit test below passes 7 and gets 7 back.
    ASSERT_TRUE(UjRendAl::Rendeles_Terhelesbol(pkod, FCikk, FPartner, 0, "rendelésre", 0, 25));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    ASSERT_GT(pkod, 0);
    // The row keeps the order as entered beside its stock form: 25 kg becomes 13 ív through
    // mevalto 2, while the price is already per ív, so arvalto is 1 and 10.5 stays. The deadline
    // is read as a difference from current_date, so the expected text holds on whatever day the
    // test runs.
    EXPECT_EQ(Db().QueryRows("select cikk, partner, me, ftme, rendeltmennyiseg, mennyiseg, rendeltar, ar, mevalto,"
                             " arvalto, megnevezes, megjegyzes, ft, szallitas - current_date, allapot, keszdb"
                             " from rendal"),
              (QStringList{QString("%1|%2|kg|ív|25|13|10.5|10.5|2|1|Ofszet 90 g|rendelésre|HUF|7|0|0")
                               .arg(FCikk)
                               .arg(FPartner)}));
    // Saving must leave exactly one log row, pointing at the new line through pkod.
    EXPECT_EQ(Db().QueryRows("select tipus, kod, allapot, userkod from autolog"),
              (QStringList{QString("2|%1|0|950").arg(pkod)}));
}

TEST_F(RendelesSor, StockQuantityAndPriceFollowTheUnits)
{
    // Quantity and price convert in opposite directions. With kg for both, 24 kg / 2 gives 12
    // sheets, and a sheet costs 2 * 3.333 = 6.666, cut to 6.66. When the price is already per ív
    // only the quantity changes: 25 / 2 = 12.5 goes up to 13.
    struct TEset {
        const char* me;     // unit of the quantity
        const char* ftme;   // unit of the price
        double menny, ar, arfolyam;
        const char* keszlet;
        double keszletAr;
    } esetek[] = {
        {"ív", "ív", 25, 10.5, 1, "25", 10.5},
        {"kg", "ív", 25, 10.5, 1, "13", 10.5},
        {"kg", "kg", 24, 3.333, 1, "12", 6.66},    // 2 * 3.333 cut to 6.66
        {"ív", "ív", 1, 0.125, 400, "1", 50},     // 400 * 0.125 in HUF
        {"ív", "ív", 1, 1.005, 1, "1", 1.0},       // cut, not rounded
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::string(e.me) + "/" + e.ftme + " " + std::to_string(e.menny));
        // A new form per case keeps units, prices and rates of one case out of the next.
        std::unique_ptr<TUjRendAlForm> f = UjUrlap(FCikk);
        TDataSet* r = f->udRendal;
        // These values are set after UjUrlap has filled the line, so they replace the article's
        // own data.
        r->FieldByName("me")->SetAsString(QString::fromUtf8(e.me));
        r->FieldByName("ftme")->SetAsString(QString::fromUtf8(e.ftme));
        r->FieldByName("rendeltmennyiseg")->SetAsFloat(e.menny);
        r->FieldByName("rendeltar")->SetAsFloat(e.ar);
        r->FieldByName("arfolyam")->SetAsFloat(e.arfolyam);
        EXPECT_EQ(QString::number(f->KeszletMennyiseg()), e.keszlet);
        EXPECT_DOUBLE_EQ(f->KeszletAr(), e.keszletAr);
    }
}

TEST_F(RendelesSor, ForeignArticleDataOfTheSupplier)
{
    // The name and the price are taken over separately. An offer valid until today still counts;
    // one that ended yesterday loses its price, but its number and name stay. A null date means no
    // end. An empty name falls back to the article's, and a price of 0 counts as no price, so 10,5
    // HUF at rate 1 remains.
    struct TEset {
        const char* nev;
        const char* ervenyes;   // SQL date or null
        double egysegar;
        const char* dev;
        const char* vart;   // megnevezes|rendeltar|ft|arfolyam
    } esetek[] = {
        {"Offset 90", "current_date", 12, "EUR", "<SUP-1> Offset 90|12|EUR|400"},
        {"Offset 90", "current_date - 1", 12, "EUR", "<SUP-1> Offset 90|10,5|HUF|1"},
        {"", "null", 9, "Ft", "<SUP-1> Ofszet 90 g|9|Ft|1"},
        {"Offset 90", "null", 0, "EUR", "<SUP-1> Offset 90|10,5|HUF|1"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.ervenyes);
        // The old row goes first, so one foreign row exists per case. The validity is put in
        // without quotes because it is an SQL expression such as current_date - 1, or null.
        Db().Exec(QString("delete from idegencikk; insert into idegencikk (cikk, partner, cikkszam, megnevezes, egysegar,"
                          " dev, ervenyesseg_datuma) values (%1, %2, 'SUP-1', '%3', %4, '%5', %6)")
                      .arg(FCikk)
                      .arg(FPartner)
                      .arg(e.nev)
                      .arg(e.egysegar)
                      .arg(e.dev)
                      .arg(e.ervenyes));
        std::unique_ptr<TUjRendAlForm> f(CreateForm<TUjRendAlForm>(nullptr));
        TDataSet* r = f->udRendal;
        f->udRendal->ParamByName("kod")->SetAsInteger(-1);
        r->Open();
        r->Append();
        r->FieldByName("cikk")->SetAsInteger(FCikk);
        r->FieldByName("partner")->SetAsInteger(FPartner);
        // Unlike UjUrlap, this sets the currency before the article data is filled in: the cases
        // that keep the own price expect this HUF back, and a valid foreign price must overwrite
        // it.
        r->FieldByName("ft")->SetAsString("HUF");
        r->FieldByName("arfolyam")->SetAsFloat(1);
        TervixQuery::ReopenByParam(f->Cikk, "kod", FCikk, true);
        UjRendAl::Rendeles_Cikk_Adatok(r, f->Cikk);
        // AsString writes the decimal comma, hence 10,5 in the expected texts.
        EXPECT_EQ(QStringList({r->FieldByName("megnevezes")->AsString(), r->FieldByName("rendeltar")->AsString(),
                               r->FieldByName("ft")->AsString(), r->FieldByName("arfolyam")->AsString()})
                      .join('|'),
                  QString::fromUtf8(e.vart));
    }
    // An inactive row is no foreign data.
    Db().Exec("update idegencikk set aktiv = false");
    std::unique_ptr<TUjRendAlForm> f = UjUrlap(FCikk);
    EXPECT_EQ(f->udRendal->FieldByName("megnevezes")->AsString(), "Ofszet 90 g");
}

TEST_F(RendelesSor, RefusedPricesKeepTheDialogOpenAndCancelSavesNothing)
{
    TDialogScript script;
    script.ExpectForm("TUjRendAlForm", [&](TForm* form) {
        TUjRendAlForm* f = Urlap(form);
        // A refused price shows its message and leaves ModalResult at mrNone, which is what keeps
        // a modal dialog open for correction.
        f->udRendal->FieldByName("rendeltar")->SetAsFloat(-1);
        f->btnOKClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->udRendal->FieldByName("rendeltar")->SetAsFloat(0);
        f->btnOKClick();   // zero is fine here
        EXPECT_EQ(f->ModalResult(), mrOk);
        // The accepted OK is overridden with a cancel, so the test also shows that passing the
        // price check alone leaves no row in rendal.
        return TModalResult(mrCancel);
    });
    script.Expect("0-nál kisebb ár nem adható meg!", "OK");
    // The -5 is a value no saved line can have; finding it again afterwards proves that a cancel
    // leaves the caller's variable alone.
    int pkod = -5;
    EXPECT_FALSE(UjRendAl::Rendeles_Terhelesbol(pkod, FCikk, FPartner, 0, QString(), 0, 1));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(pkod, -5);
    EXPECT_EQ(Db().QueryValue("select count(*) from rendal"), "0");

    // From here to the end of the test the installation is 10251, where a price of 0 is refused
    // too. Under 7 the same click was accepted above.
    tvxtest::TInstallationScope csalad251{10251};
    TDialogScript script2;
    script2.ExpectForm("TUjRendAlForm", [&](TForm* form) {
        TUjRendAlForm* f = Urlap(form);
        f->udRendal->FieldByName("rendeltar")->SetAsFloat(0);
        f->btnOKClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        return TModalResult(mrCancel);
    });
    script2.Expect("0-s ár nem adható meg!", "OK");
    EXPECT_FALSE(UjRendAl::Rendeles_Terhelesbol(pkod, FCikk, FPartner, 0, QString(), 0, 1));
    EXPECT_TRUE(script2.Ok()) << script2.Report().toStdString();
}

TEST_F(RendelesSor, SingleUnitArticleDisablesBothCombosAndNotOrderableOnlyWarns)
{
    // The article has no me2 and its valto is 0. The quantity must therefore pass through without
    // conversion: 3 ordered is 3 in stock, with no division by the factor.
    const int cikk = Db().QueryValue("insert into cikk (cikkszam, nev, me, valto, rendelheto) values"
                                     " ('X', 'Karton', 'db', 0, false) returning kod")
                         .toInt();
    TDialogScript script;
    script.ExpectForm("TUjRendAlForm", [&](TForm* form) {
        TUjRendAlForm* f = Urlap(form);
        EXPECT_FALSE(f->MeCombo->isEnabled());
        EXPECT_FALSE(f->FtCombo->isEnabled());
        f->btnOKClick();
        return f->ModalResult();
    });
    // The message does not stop the order: the call still returns true and the line is saved.
    script.Expect("Figyelem! A cikk már nem rendelhető állapotú!", "OK");
    int pkod = 0;
    EXPECT_TRUE(UjRendAl::Rendeles_Terhelesbol(pkod, cikk, FPartner, 7, QString(), 0, 3));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QString("select rendeltar || '|' || mennyiseg from rendal where pkod = %1").arg(pkod)),
              "7|3");
}

// The article button stands for the register window as the picker: it is
// hidden while the register itself is shown.
TEST_F(RendelesSor, TheArticleButtonIsHiddenWhileTheRegisterIsShown)
{
    std::unique_ptr<TUjRendAlForm> f = UjUrlap(FCikk);
    for (bool nyitva : {true, false}) {
        SCOPED_TRACE(nyitva);
        if (nyitva)
            Cikkek::CikkekForm_Peldany()->Show();
        else
            Cikkek::CikkekForm_Peldany()->Hide();
        // FormShow is called directly, so the same form decides again about its button after the
        // register has changed.
        f->FormShow();
        // isHidden is asked because the editor itself is never shown here: isVisible would be
        // false for a child of a hidden window in both rounds.
        EXPECT_EQ(f->btnCikk->isHidden(), nyitva);
    }
    // The register is one shared instance; it is released so that its state does not reach later
    // tests.
    Cikkek::CikkekForm_Felszabaditas();
}

// The merchant article search opens on the line's grammage, sheet width
// (meretx) and sheet length (merety).
TEST_F(RendelesSor, TheMerchantSearchOpensOnTheLinesSizeAsItStands)
{
    // The option must name the merchant before the button is clicked. The partner's code is
    // generated, so it is written at run time.
    GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.PartnerKod"), QString::number(FPartner));
    std::unique_ptr<TUjRendAlForm> f = UjUrlap(FCikk);
    QStringList mezok;
    TDialogScript script;
    script.ExpectForm("TPapCikktorzsForm", [&](TForm* form) {
        auto* p = qobject_cast<TPapCikktorzsForm*>(form);
        // The texts are copied out while the picker is open, since the form may be gone once the
        // click returns.
        mezok << p->grtol->text() << p->xtol->text() << p->ytol->text();
        return mrCancel;
    });
    f->btnBeallitClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(mezok, (QStringList{"90", "700", "1000"}));
    // The option table is global, so it is released here along with the setting made for this
    // test.
    FreeGlobalOpcioTabla();
}

// "+1 nap" and "+7 nap": a deadline before today starts from today. The
// deadline is a date in this schema, so no time of day is kept.
TEST_F(RendelesSor, TheDeadlineButtonsCountFromTodayWhenTheDeadlineHasPassed)
{
    // Vart is counted from today and not from the old deadline: yesterday plus 1 gives 1 and not
    // 0, while a deadline three days ahead is kept as the base, 3 + 7 = 10.
    struct TEset {
        const char* Nev;
        QVariant Hatarido;
        int Napok, Vart;   // days after today
    };
    const QDate ma = QDate::currentDate();
    const TEset esetek[] = {
        {"no deadline", QVariant(), 1, 1},
        {"yesterday", QVariant(ma.addDays(-1)), 1, 1},
        {"in three days", QVariant(ma.addDays(3)), 7, 10},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        std::unique_ptr<TUjRendAlForm> f = UjUrlap(FCikk);
        // The empty QVariant clears the field, so the first case starts without a deadline
        // whatever the filling of the line left there.
        f->udRendal->FieldByName("szallitas")->SetAsVariant(e.Hatarido);
        f->HataridoNoveles(e.Napok);
        EXPECT_EQ(ma.daysTo(f->udRendal->FieldByName("szallitas")->AsVariant().toDate()), e.Vart);
    }
}

}  // namespace

}  // namespace test_ujrendal
