// The new-invoice editor on the test server: the head prepared from the
// partner, the lines entered, moved, discounted and converted, the save
// through the editor with what a failed save keeps, and the to-do list's
// call reaching the editor.
#include "invoicing/ujszamla.h"

#include "communication/followup/todolista.h"
#include "framework/tervixcommontools.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/invoicinginit.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace {

using tvxtest::Bcd;

constexpr const char* Torzsadatok =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev, nap) values (1, 'Készpénz', 0), (2, 'Átutalás', 8);"
    "insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27), ('4901', 'Könyv', 5);"
    "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 400);"
    // 5: Hungarian columns; 6: only the foreign ones, its own days, currency "ft".
    "insert into partner (code, company, ceg, varos, city, utca, street, isz, zip, fizmod, nap, dev, szamlara) values"
    " (5, 'Customer Ltd.', 'Vevő Kft.', 'Szeged', 'Szeged', 'Fő u. 1.', 'Main St 1', '6720', '6720', 2, 0, null, null),"
    " (6, 'Foreign GmbH', '  ', null, 'Wien', '', 'Ring 2', null, '1010', 2, 15, 'ft', 'Fizetés átutalással.'),"
    " (7, 'Euro Kft.', 'Euro Kft.', 'Pécs', null, 'Kossuth 3.', null, '7621', null, 2, 0, 'EUR', null)";

class UjSzamlaSzerkeszto : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "pszamfo", "pszamal", "fizmod", "partner",
                                            "vtsz", "dev", "szamla_utomunka", "autolog", "tempszamal"}};
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        SzData::Felejt();
        Db().Exec(Torzsadatok);
    }
    void TearDown() override { SzData::Felejt(); }

    // A new invoice for the partner, as the callers start one.
    static TUjSzamlaForm* Uj(int Partner, bool Proforma = false)
    {
        TDataSet *fej = nullptr, *tetelek = nullptr;
        EXPECT_TRUE(UjSzamla::UjSzamlaLetrehozas(Proforma, fej, tetelek, Partner));
        TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
        f->PrepareSzamfo(fej, 3, Partner);
        return f;
    }
    static void Sor(TUjSzamlaForm* f, const char* Nev, const char* Db, const char* Netto, const char* Vtsz = "4911")
    {
        f->NEV->setEditText(L(Nev));
        f->Pld->setText(L(Db));
        f->dbluc_vtsz->setText(L(Vtsz));
        f->Ar->setText(L(Netto));
        f->ArExit();
        f->FelveszClick();
    }
    // name|net|quantity of every line in their order.
    static std::string Sorok(TUjSzamlaForm* f)
    {
        QStringList r;
        TDataSet* t = f->TKSzamal;
        for (t->First(); !t->Eof(); t->Next())
            r << t->FieldByName(L("NEV"))->AsString() + L("|") + t->FieldByName(L("NETTO"))->AsBCD().ToString() + L("|")
                     + t->FieldByName(L("DB"))->AsBCD().ToString();
        return r.join(L("\n")).toStdString();
    }
    static QString H(TUjSzamlaForm* f, const char* Mezo) { return f->TSzamfo->FieldByName(L(Mezo))->AsString(); }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

TEST_F(UjSzamlaSzerkeszto, TheNewHeadTakesThePartnersNameAddressPaymentAndCurrency)
{
    struct Eset {
        int Partner;
        const char *Nev, *Varos, *Utca, *Isz, *Dev, *Arfolyam, *Memo;
        int Nap;
    };
    const Eset esetek[] = {
        // the Hungarian columns; the payment mode's own days
        {5, "Vevő Kft.", "Szeged", "Fő u. 1.", "6720", "HUF", "1", "", 8},
        // blank Hungarian columns give the foreign ones one by one; "ft" stays HUF
        {6, "Foreign GmbH", "Wien", "Ring 2", "1010", "HUF", "1", "Fizetés átutalással.", 15},
        // a currency of the table brings its rate
        {7, "Euro Kft.", "Pécs", "Kossuth 3.", "7621", "EUR", "400", "", 8},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Partner);
        TUjSzamlaForm* f = Uj(e.Partner);
        EXPECT_EQ(H(f, "NEV"), L(e.Nev));
        EXPECT_EQ(H(f, "VAROS"), L(e.Varos));
        EXPECT_EQ(H(f, "UTCA"), L(e.Utca));
        EXPECT_EQ(H(f, "ISZ"), L(e.Isz));
        EXPECT_EQ(H(f, "dev"), L(e.Dev));
        EXPECT_EQ(f->TSzamfo->FieldByName(L("arfolyam"))->AsBCD(), Bcd(e.Arfolyam));
        EXPECT_EQ(H(f, "memo"), L(e.Memo));
        EXPECT_EQ(H(f, "SZAMLASZAM"), L(">>PRÓBA<<"));
        EXPECT_EQ(f->TSzamfo->FieldByName(L("FIZMOD"))->AsInteger(), 2);
        EXPECT_EQ(f->TSzamfo->FieldByName(L("FIZETES"))->AsDateTime(), Date() + e.Nap);
        EXPECT_EQ(f->TSzamfo->FieldByName(L("KELT"))->AsDateTime(), Date());
        EXPECT_EQ(f->TSzamfo->FieldByName(L("userkod"))->AsInteger(), 7);
        EXPECT_EQ(f->TSzamfo->FieldByName(L("TIPUS"))->AsInteger(), 3);
    }
    TUjSzamlaForm* p = Uj(5, true);
    EXPECT_EQ(p->TSzamfo->FieldByName(L("TIPUS"))->AsInteger(), 6) << "a proforma";
}

TEST_F(UjSzamlaSzerkeszto, EnteringLinesGrossAndNetFollowTheRateAndTheChecksStop)
{
    TUjSzamlaForm* f = Uj(5);
    f->dbluc_vtsz->setText(L("4911"));
    f->Ar->setText(L("1000"));
    f->ArExit();
    EXPECT_EQ(f->BrAr->text(), L("1270"));
    f->BrAr->setText(L("1270"));
    f->BrAr->textEdited(L("1270"));
    f->BrAr->setText(L("2540"));
    f->BrArExit();
    EXPECT_EQ(f->Ar->text(), L("2000")) << "a changed gross gives the net back";
    {
        TDialogScript s;
        s.Expect(L("Nincs megnevezés!"), L("OK"), TDialogScript::Exact);
        f->NEV->setEditText(QString());
        f->FelveszClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->TKSzamal->RecordCount(), 0);
    }
    Sor(f, "Szórólap", "3", "10,005");
    EXPECT_EQ(f->TKSzamal->FieldByName(L("AFA"))->AsInteger(), 27) << "the rate of the tariff code";
    EXPECT_EQ(f->TKSzamal->FieldByName(L("Total"))->AsBCD(), Bcd("30.02"));
    EXPECT_EQ(f->TKSzamal->FieldByName(L("Brutto"))->AsBCD(), Bcd("38.12"));
    EXPECT_EQ(f->Me->currentText(), L("db")) << "the entry fields cleared";
    EXPECT_TRUE(f->Ar->text().isEmpty());
    // An advance line of a negative value becomes a deduction on yes.
    {
        TDialogScript s;
        s.Expect(L("Nem \"Felhasznált előleg\" típust akar rögzíteni?"), L("Igen"), TDialogScript::Exact);
        f->AlTipusCombo->setCurrentIndex(2);
        Sor(f, "Előleg", "1", "-5000");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->TKSzamal->FieldByName(L("tipus"))->AsInteger(), 3);
        EXPECT_EQ(f->TKSzamal->FieldByName(L("tipusnev"))->AsString(), L("Felhasznált előleg"));
    }
    // A template's name brings its tariff code, unit and price.
    Db().Exec("insert into tempszamal (szoveg, vtsz, ear, me) values ('Plakát B1', '4911', 250.5, 'ív')");
    f->SablonSzovegek();
    EXPECT_EQ(f->NEV->count(), 1);
    f->NEV->setEditText(L("Plakát B1"));
    f->NEVExit();
    EXPECT_EQ(f->dbluc_vtsz->text(), L("4911"));
    EXPECT_EQ(f->Me->currentText(), L("ív"));
    EXPECT_EQ(f->Ar->text(), L("250,5"));
    EXPECT_EQ(f->BrAr->text(), L("318,135"));
    f->NEV->setEditText(QString());
    // "Módosítás" takes the line back into the entry fields.
    f->BitBtn4Click();
    EXPECT_EQ(f->TKSzamal->RecordCount(), 1);
    EXPECT_EQ(f->NEV->currentText(), L("Előleg"));
    EXPECT_EQ(f->Ar->text(), L("-5000"));
    EXPECT_EQ(f->AlTipusCombo->currentIndex(), 3);
}

TEST_F(UjSzamlaSzerkeszto, LinesMoveUpAndDownButNotPastTheEnds)
{
    TUjSzamlaForm* f = Uj(5);
    Sor(f, "A", "1", "1");
    Sor(f, "B", "1", "2");
    Sor(f, "C", "1", "3");
    f->TKSzamal->First();
    f->btnFelClick();
    EXPECT_EQ(Sorok(f), std::string("A|1|1\nB|2|1\nC|3|1")) << "the first line does not move up";
    f->TKSzamal->Last();
    f->btnLeClick();
    EXPECT_EQ(Sorok(f), std::string("A|1|1\nB|2|1\nC|3|1")) << "the last line does not move down";
    f->TKSzamal->Locate(L("NEV"), L("C"), {});
    f->btnFelClick();
    EXPECT_EQ(f->TKSzamal->FieldByName(L("NEV"))->AsString(), L("C")) << "the cursor stays on the moved line";
    f->btnFelClick();
    EXPECT_EQ(Sorok(f), std::string("C|3|1\nA|1|1\nB|2|1"));
    f->TKSzamal->Locate(L("NEV"), L("C"), {});
    f->btnLeClick();
    EXPECT_EQ(Sorok(f), std::string("A|1|1\nC|3|1\nB|2|1"));
    EXPECT_EQ(f->SzamlaAdatok().Sorok[1].Nev, L("C")) << "the save takes the shown order";
}

TEST_F(UjSzamlaSzerkeszto, DiscountLinesKeepTheUnitPricesDecimals)
{
    TUjSzamlaForm* f = Uj(5);
    {
        TDialogScript s;
        s.Expect(L("Engedmény csak tételhez vihető fel!"), L("OK"), TDialogScript::Exact);
        f->BitBtn8Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Sor(f, "Szórólap", "2", "1234,5");
    Sor(f, "Címke", "100000", "0,027", "4901");
    // the current line only
    f->EngedmenySorok(Bcd("10"), false);
    EXPECT_EQ(Sorok(f), std::string("Szórólap|1234.5|2\nCímke|0.027|100000\n10% engedmény|-0.0027|100000"));
    EXPECT_EQ(f->TKSzamal->FieldByName(L("VTSZ"))->AsString(), L("4901")) << "the rest is the line's";
    EXPECT_EQ(f->TKSzamal->FieldByName(L("Total"))->AsBCD(), Bcd("-270")) << "no discount lost to cents";
    f->BitBtn5Click();
    // every line, each followed by its own discount line
    f->EngedmenySorok(Bcd("10"), true);
    EXPECT_EQ(Sorok(f), std::string("Szórólap|1234.5|2\n10% engedmény|-123.45|2\nCímke|0.027|100000\n"
                          "10% engedmény|-0.0027|100000"));
    TervixSzamlaMentes::TSzamla sz = f->SzamlaAdatok();
    ASSERT_EQ(sz.Sorok.size(), 4u);
    EXPECT_EQ(f->NettoOsszesen().ToString().toStdString(), "4652.1") << "2469 - 246.9 + 2700 - 270";
}

TEST_F(UjSzamlaSzerkeszto, HufConversionAndRateChangesReprice)
{
    TUjSzamlaForm* f = Uj(7);
    Sor(f, "Doboz", "3", "1,2345");
    f->TKSzamal->Append();
    f->TKSzamal->FieldByName(L("NEV"))->SetAsString(L("Forintos"));
    f->TKSzamal->FieldByName(L("DB"))->SetAsBCD(Bcd("1"));
    f->TKSzamal->FieldByName(L("tdHUF"))->SetAsBCD(Bcd("10000"));
    f->TKSzamal->Post();
    EXPECT_TRUE(f->btnHUFra->isVisibleTo(f)) << "shown at a rate other than 1";
    for (const auto& [arfolyam, netto] : {std::pair{"400", "25"}, std::pair{"0", "0"}, std::pair{"250", "40"}}) {
        f->TSzamfo->FieldByName(L("arfolyam"))->SetAsBCD(Bcd(arfolyam));
        f->TKSzamal->Locate(L("NEV"), L("Forintos"), {});
        EXPECT_EQ(f->TKSzamal->FieldByName(L("NETTO"))->AsBCD(), Bcd(netto)) << arfolyam;
    }
    TDialogScript s;
    s.Expect(L("Valóban átváltja HUF-ra a számla tételeit?"), L("Igen"), TDialogScript::Exact);
    f->btnHUFraClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(f), std::string("Doboz|308.625|3\nForintos|10000|1")) << "the exact price times the rate";
    EXPECT_EQ(H(f, "dev"), L("HUF"));
    EXPECT_EQ(f->TSzamfo->FieldByName(L("arfolyam"))->AsBCD(), Bcd("1"));
    EXPECT_FALSE(f->btnHUFra->isVisibleTo(f));
}

TEST_F(UjSzamlaSzerkeszto, LezarSavesTheInvoiceAndAFailedSaveKeepsTheLinesAndTheNumber)
{
    TUjSzamlaForm* f = Uj(5);
    f->TSzamfo->FieldByName(L("TELJESITES"))->SetAsDateTime(Date());
    Sor(f, "Szórólap", "3", "10,005");
    Sor(f, "Mentes tétel", "1", "100", "");
    {
        // The check before the write stops a 0 % line without its code.
        TDialogScript s;
        s.Expect(L("Egy 0% áfás téltel (NAV 0% adómentes) adóneme üres a VTSZ törzsben! Kitöltése kötelező!"), L("OK"),
                 TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->TKSzamal->Last();
    f->BitBtn5Click();
    // A postcode longer than the server's column fails the write after the
    // number was drawn: all of it rolls back.
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("ISZ"))->SetAsString(L("12345678901"));
    EXPECT_THROW(f->BitBtn1Click(), Exception);
    EXPECT_EQ(f->TKSzamal->RecordCount(), 1) << "the lines stay";
    EXPECT_EQ(f->UtolsoSzamlakod, 0);
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
    EXPECT_EQ(Ertek(L("select count(*) from szamal")), L("0"));
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("ISZ"))->SetAsString(L("6720"));
    f->BitBtn1Click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    ASSERT_GT(f->UtolsoSzamlakod, 0);
    EXPECT_EQ(Ertek(L("select szamlaszam || '|' || partner || '|' || nev || '|' || netto || '|' || afa || '|' || userkod"
                      " from szamfo where kod = %1")
                        .arg(f->UtolsoSzamlakod)),
              L("21/0001|5|Vevő Kft.|30.00|8.00|7"))
        << "the first number: the failed save took none";
    EXPECT_EQ(Ertek(L("select string_agg(nev || ':' || db || ':' || netto, ',') from szamal where kod = %1")
                        .arg(f->UtolsoSzamlakod)),
              L("Szórólap:3.0000:10.005000"));
}

TEST_F(UjSzamlaSzerkeszto, ChecksOfTheSaveAskAboutNameBankPrivatePersonAndTaxNumberForm)
{
    Db().Exec("update partner set orszagtipus = 3, adoszam = '87654321-1-42' where code = 6;"
              "update partner set orszagtipus = 0 where code = 5");
    UjSzamla::SajatBankokProc = [] {
        return std::vector<UjSzamla::TSajatBank>{{L("OTP HUF"), L("HUF"), L("HU11"), L("OTPVHUHB")},
                                                 {L("OTP EUR"), L("EUR"), L("HU22"), L("OTPVHUHB")}};
    };
    UjSzamla::SzovegTisztitasProc = [](const QString& s) { return QString(s).remove(QLatin1Char('\t')); };
    UjSzamla::NAVBekuldesKellProc = [] { return true; };
    const QString nevUzenet = L("A partner nevében a NAV feladás számára érvénytelen karakterek szerepeltek.\nEzeket most "
                                "kiemeltük.\nKérem ellenőrizze a cég nevét és szükség esetén a partnert is módosítsa majd!");
    TUjSzamlaForm* f = Uj(6);
    EXPECT_EQ(H(f, "bank"), L("OTP HUF")) << "the first own account";
    EXPECT_EQ(H(f, "IBAN"), L("HU11"));
    f->TSzamfo->FieldByName(L("NEV"))->SetAsString(L("Foreign\tGmbH"));
    f->TSzamfo->FieldByName(L("bank"))->SetAsString(L("OTP EUR"));
    f->TSzamfo->FieldByName(L("adoszam"))->SetAsString(L("87654321-1-42"));
    Sor(f, "Szórólap", "1", "100");
    {
        TDialogScript s;
        s.Expect(nevUzenet + L("\nFolytatja a számla lezárást?"), L("Nem"), TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(H(f, "NEV"), L("ForeignGmbH")) << "the cleaned name stays";
    }
    {
        TDialogScript s;
        s.Expect(L("Az adott devizanemhez van másik bankszámlaszám! Elmenti így a számlát?"), L("Nem"),
                 TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("bank"))->SetAsString(L("OTP HUF"));
    {
        TDialogScript s;
        s.Expect(L("A számlán van adószám a partner mégis magánszemély, ezért nem fogjuk beküldeni"), L("Nem"));
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(UjSzamla::MaganszemelyAdoszamKerdes(6, L(" "))) << "no question without a tax number";
    EXPECT_FALSE(UjSzamla::MaganszemelyAdoszamKerdes(5, L("12345678-2-42"))) << "nor for a firm";
    UjSzamla::NAVBekuldesKellProc = nullptr;
    EXPECT_FALSE(UjSzamla::MaganszemelyAdoszamKerdes(6, L("87654321-1-42"))) << "nor without online reporting";
    // The form of a domestic number differing from the partner's asks.
    {
        TervixSzamlaMentes::TSzamla sz = f->SzamlaAdatok();
        sz.Fej.Partner = 5;
        sz.Fej.Adoszam = L("1234-5");
        QStringList naplo;
        TDialogScript s;
        s.Expect(L("\n - Az adószám nem megfelelelő hosszúságú!\n  Mégis folytatja?"), L("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(TervixSzamlaMentes::Ellenorzes(sz, naplo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    UjSzamla::SajatBankokProc = nullptr;
    UjSzamla::SzovegTisztitasProc = nullptr;
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
}

TEST_F(UjSzamlaSzerkeszto, TheToDoListsNewProformaOpensTheEditor)
{
    InvoicingInit::Initialization();
    ASSERT_TRUE(bool(InvoicingHooks.UjSzamlaMegnyitasProc));
    TDialogScript s;
    s.ExpectForm(L("TUjSzamlaForm"), [](TForm* f) {
        auto* e = qobject_cast<TUjSzamlaForm*>(f);
        EXPECT_TRUE(e->ProformaSzamla);
        EXPECT_EQ(e->TSzamfo->FieldByName(L("TIPUS"))->AsInteger(), 6);
        EXPECT_EQ(e->TSzamfo->FieldByName(L("NEV"))->AsString(), L("Foreign GmbH"));
        EXPECT_FALSE(e->AlTipusCombo->isVisibleTo(e)) << "no item types on a proforma";
        EXPECT_FALSE(e->btnFajlok->isVisibleTo(e));
        return mrCancel;
    });
    s.Expect(L("Elveti a változtatásokat?"), L("Igen"), TDialogScript::Exact);
    InvoicingHooks.UjSzamlaMegnyitasProc(6, 6, true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from pszamfo")), L("0"));
}

}  // namespace
