// The own bank accounts: the banks recognised by the giro code of a forint
// account, and the window of the active company's accounts asking before
// an invalid account number is saved and before a row is deleted, and the
// invoice editor's bank list with its button to that window.
#include "invoicing/accounting/sajatbank.h"
#include "hooks/invoicinghooks.h"

#include "invoicing/accounting/accountinginit.h"
#include "invoicing/data/szdata.h"
#include "invoicing/invoicinginit.h"
#include "invoicing/ujszamla.h"
#include "platform/editors/dropdownedits.h"

#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/accounting/fizetesfixture.h"

#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace test_sajatbank {

namespace {

// The search takes the giro prefix and the currency and fills an info record. The two 117 rows
// differ in currency alone, so they show that a euro account with a known prefix is still not
// recognised.
TEST(SajatBankTabla, GiroCodesRecogniseForintAccountsOnly)
{
    // One case of the table: prefix and currency go in, the other three fields are expected back.
    // A miss expects a blank name and tsbk_Semmi, so a failed search must leave nothing behind in
    // the record.
    struct TEset {
        const char* Elotet;
        const char* Dev;
        bool Talalt;
        const char* Nev;
        TSajatBankKod Helyettesito;
    };
    // Helyettesito need not be the bank's own code: Gránit Bank is expected with tsbk_OTPBank and
    // the Rajka savings cooperative with tsbk_UnicreditBank, while MKB Bank keeps its own.
    for (const TEset& e : {TEset{"117", "HUF", true, "OTP Bank", tsbk_OTPBank}, TEset{"117", "EUR", false, "", tsbk_Semmi},
                           TEset{"121", "HUF", true, "Gránit Bank", tsbk_OTPBank},
                           TEset{"595", "HUF", true, "Rajka és Vidéke Tak.Szöv.", tsbk_UnicreditBank},
                           TEset{"103", "HUF", true, "MKB Bank", tsbk_MKBBank}, TEset{"999", "HUF", false, "", tsbk_Semmi}}) {
        SCOPED_TRACE(e.Elotet);
        // A fresh record for each case, so that a hit cannot lend its name or code to the miss
        // that follows it.
        TSajatBankInfo i;
        EXPECT_EQ(SajatBank::SajatBankKeresesElotetSzerint(QString::fromLatin1(e.Elotet), QString::fromLatin1(e.Dev), i),
                  e.Talalt);
        EXPECT_EQ(i.Banknev, QString::fromUtf8(e.Nev));
        EXPECT_EQ(i.HelyettesitoBankKod, e.Helyettesito);
    }
    TSajatBankInfo i;
    EXPECT_FALSE(SajatBank::SajatBankInfo(tsbk_Semmi, i));
    // The assertion stops the test if the code is unknown, because VanFeladas means something only
    // in a record that was filled.
    ASSERT_TRUE(SajatBank::SajatBankInfo(tsbk_Raiffeisen, i));
    EXPECT_FALSE(i.VanFeladas);
}

class SajatBankAblak : public fizetesteszt::FizetesSuite {};

// The editor lists the company's accounts; its button opens the window,
// an account added there joins the list, and choosing it takes its
// international number and bank code.
TEST_F(SajatBankAblak, TheInvoiceEditorsBankButtonOpensTheAccountsAndItsListFollows)
{
    const int ceg = SzData::AktivCeg();
    // The second account belongs to the next company number. It must stay out of the editor's
    // list, which is expected to hold the first account alone.
    Db().Exec(QStringLiteral("insert into bank (nev, dev, iban, swift, cegkod) values ('11773016-11111018', 'HUF', 'HU11',"
                             " 'OTPVHUHB', %1), ('10400000-44444444', 'HUF', 'HU44', 'OKHBHUHB', %2)")
                  .arg(ceg)
                  .arg(ceg + 1));
    InvoicingInit::Initialization();
    AccountingInit::Initialization();
    TDataSet *fej = nullptr, *tetelek = nullptr;
    ASSERT_TRUE(UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, 5));
    TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
    f->PrepareSzamfo(fej, 3, 5);
    f->FormShow();
    EXPECT_EQ(f->DBLookupComboBox5->Items().join(QLatin1Char(',')), L("11773016-11111018"));
    ASSERT_TRUE(f->SpeedButton2->isVisibleTo(f));
    TDialogScript script;
    // The handler runs while the window is open and posts a complete account. It returns mrCancel,
    // so the editor has to refresh its list whatever result the window closes with.
    script.ExpectForm(L("TSajatBankForm"), [ceg](TForm* d) {
        TDataSet* b = static_cast<TSajatBankForm*>(d)->qBankok;
        b->Append();
        b->FieldByName(QStringLiteral("cegkod"))->SetAsInteger(ceg);
        b->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("11773016-22222222"));
        b->FieldByName(QStringLiteral("dev"))->SetAsString(QStringLiteral("EUR"));
        b->FieldByName(QStringLiteral("iban"))->SetAsString(QStringLiteral("HU22"));
        b->FieldByName(QStringLiteral("swift"))->SetAsString(QStringLiteral("OTPVHUHX"));
        b->Post();
        return mrCancel;
    });
    f->SpeedButton2->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->DBLookupComboBox5->Items().join(QLatin1Char(',')), L("11773016-11111018,11773016-22222222"));
    // Adding an account must not change the invoice: the head keeps HU11 until the second entry is
    // chosen, and then number, IBAN and SWIFT change together.
    EXPECT_EQ(f->TSzamfo->FieldByName(QStringLiteral("IBAN"))->AsString(), L("HU11"));
    f->DBLookupComboBox5->SetItemIndex(1);
    EXPECT_EQ(f->TSzamfo->FieldByName(QStringLiteral("bank"))->AsString(), L("11773016-22222222"));
    EXPECT_EQ(f->TSzamfo->FieldByName(QStringLiteral("IBAN"))->AsString(), L("HU22"));
    EXPECT_EQ(f->TSzamfo->FieldByName(QStringLiteral("SWIFT"))->AsString(), L("OTPVHUHX"));
    f->TSzamfo->Cancel();
    // Both procedures are global and outlive this test, so they are cleared for the tests that run
    // after it.
    InvoicingHooks.SajatBankSzerkesztesProc = nullptr;
    UjSzamla::SajatBankokProc = nullptr;
}

TEST_F(SajatBankAblak, AnInvalidNumberAsksAndADeletionAsks)
{
    Db().Exec("insert into bank (nev, banknev, dev, cegkod) values ('11773016-11111018', 'Fő számla', 'HUF', 1),"
              " ('10918001-00000012-34560001', 'Másik cég', 'HUF', 2)");
    std::unique_ptr<TSajatBankForm, TFormDeleter> f(CreateForm<TSajatBankForm>(nullptr));
    f->Megnyitas();
    ASSERT_EQ(f->qBankok->RecordCount(), 1) << "only the active company's accounts";
    // The stored name of this account is 'Fő számla'; ebanknev is worked out from the number
    // instead, here from its prefix 117.
    EXPECT_EQ(f->qBankok->FieldByName(QStringLiteral("ebanknev"))->AsString(), L("OTP Bank"));
    // Makes a handler that types the given number into the input dialog and accepts it. The
    // pointer is captured by value, so the argument must outlive the click, as the literals here
    // do.
    auto szam = [](const char* Szam) {
        return [Szam](TForm* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QString::fromLatin1(Szam));
            return mrOk;
        };
    };
    {
        // Three rounds: 1234 refused at the question, 1234 accepted, and a last one for which no
        // question is queued. The accepted round alone may add a row.
        TDialogScript script;
        script.ExpectForm(L("TInputQueryForm"), szam("1234"));
        script.Expect(L("Érvénytelen bankszámlaszám! Folytatja?"), L("Nem"), TDialogScript::Exact);
        f->btnUjClick();
        script.ExpectForm(L("TInputQueryForm"), szam("1234"));
        script.Expect(L("Érvénytelen bankszámlaszám! Folytatja?"), L("Igen"), TDialogScript::Exact);
        f->btnUjClick();
        script.ExpectForm(L("TInputQueryForm"), szam(""));
        f->btnUjClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Ertek("select string_agg(nev || ' ' || cegkod, ',' order by kod) from bank where cegkod = 1"),
              "11773016-11111018 1,1234 1");
    EXPECT_EQ(f->qBankok->FieldByName(QStringLiteral("ebanknev"))->AsString(), L("Nincs interface"));
    {
        TDialogScript script;
        script.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        f->btnTorlesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Three rows existed before the deletion, two of company 1 and one of company 2, so exactly
    // one was removed.
    EXPECT_EQ(Ertek("select count(*) from bank"), "2");
}

}  // namespace

}  // namespace test_sajatbank
