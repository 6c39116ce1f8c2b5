// The new-invoice editor on the test server: the head prepared from the
// partner, the lines entered, moved, discounted and converted, the save
// through the editor with what a failed save keeps, and the to-do list's
// call reaching the editor.
#include "invoicing/mrtarolasidijszamla.h"
#include "hooks/installerhooks.h"
#include "hooks/invoiceoutputhooks.h"
#include "invoicing/ujszamla.h"

#include "finishedgoods/karurendeles_itemform.h"

#include "communication/followup/todolista.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/restoreguard.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/invoicinginit.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/registers/elolegszamlak.h"
#include "invoicing/registers/mnb_https_arfolyamok.h"
#include "invoicing/registers/szamlaengedmeny.h"
#include "ui/frmgetvalue.h"
#include "jobbag/szamlataskalezarasok.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "tests/invoicing/szamlainvariansok.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/mezokotes.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "tests/support/raised.h"
#include "invoicing/registers/vtszform.h"
#include "invoicing/szallitok.h"
#include "ui/tervixcimkecombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_ujszamla {

namespace {

using tvxtest::Bcd;

constexpr const char* Torzsadatok =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev, nap) values (1, 'Készpénz', 0), (2, 'Átutalás', 8), (4, 'Bankkártya', 0);"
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
                                            "vtsz", "dev", "szamla_utomunka", "autolog", "tempszamal", "fajlok",
                                            "levelsablon", "taska", "munka", "taskatodo", "listak", "folyamat",
                                            "bank", "altalanos_db_naplo", "taskateg", "szallito", "szallital"}};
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
    // "Lezár" failing: the text of its window "Hiba történt", line ends as LF.
    static QString LezarHiba(TUjSzamlaForm* f)
    {
        TDialogScript s;
        s.Expect(L("A számla mentése során hiba történt."), L("OK"));
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        if (s.Seen().isEmpty())
            return QString();
        EXPECT_EQ(s.Seen().last().Caption, L("Hiba történt"));
        return QString(s.Seen().last().Text).replace(L("\r\n"), L("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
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
    Db().Exec("update szadm set proforma = 'Díjbekérő, nem számla.'");
    SzData::Felejt();
    TUjSzamlaForm* p = Uj(5, true);
    EXPECT_EQ(p->TSzamfo->FieldByName(L("TIPUS"))->AsInteger(), 6) << "a proforma";
    EXPECT_EQ(H(p, "memo"), L("Díjbekérő, nem számla.")) << "with the proforma remark of the settings";
    EXPECT_EQ(p->TSzamfo->FieldByName(L("TELJESITES"))->AsDateTime(), Date());
}

// Every control the editor's Designer form binds to the head or to the line
// being entered is a field of the invoice's field tables.
TEST_F(UjSzamlaSzerkeszto, TheFormsBindingsAreFieldsOfTheInvoicesTables)
{
    TUjSzamlaForm* f = Uj(5);
    const QStringList fej = tvxtest::KotottMezok(f, L("dsSzamfo"));
    EXPECT_EQ(fej.size(), 22) << fej.join(u',').toStdString();
    EXPECT_EQ(tvxtest::NemTablabeli(fej, TervixSzamlaMentes::FejMezok()), QStringList());
    const QStringList sor = tvxtest::KotottMezok(f, L("dsKSzamal"));
    EXPECT_EQ(sor.size(), 3) << sor.join(u',').toStdString();
    EXPECT_EQ(tvxtest::NemTablabeli(sor, TervixSzamlaMentes::SorMezok()), QStringList());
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

TEST_F(UjSzamlaSzerkeszto, TheOwnBankAccountsAreTheActiveCompanys)
{
    const int ceg = SzData::AktivCeg();
    Db().Exec(QStringLiteral("insert into bank (nev, dev, iban, swift, cegkod) values"
                             " ('11700000-22222222', 'HUF', 'HU11', 'OTPVHUHB', %1),"
                             " ('11700000-33333333', 'EUR', 'HU22', 'OTPVHUHB', %1),"
                             " ('10400000-44444444', 'HUF', 'HU44', 'OKHBHUHB', %2)")
                  .arg(ceg)
                  .arg(ceg + 1));
    InvoicingInit::Initialization();
    const std::vector<UjSzamla::TSajatBank> l = UjSzamla::SajatBankokProc();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].Nev, L("11700000-33333333"));
    EXPECT_EQ(l[1].Dev, L("EUR"));
    // A new invoice takes the first one with its international number and bank code.
    TUjSzamlaForm* f = Uj(5);
    EXPECT_EQ(H(f, "bank"), L("11700000-22222222"));
    EXPECT_EQ(H(f, "IBAN"), L("HU11"));
    EXPECT_EQ(H(f, "SWIFT"), L("OTPVHUHB"));
    f->TSzamfo->Cancel();
    UjSzamla::SajatBankokProc = nullptr;
    UjSzamla::ElolegekProc = nullptr;
}

TEST_F(UjSzamlaSzerkeszto, ThePartnersOpenAdvancesAreDeductedOnTheInvoice)
{
    // The deduction's unit price: the line's, or the open advance over the quantity.
    const struct {
        double Netto, Db, Nyitott, Vart;
    } arak[] = {{50000, 1, 40000, -40000}, {50, 3, 100, -33.33}, {30, 2, 100, -30}, {2.01, 1, 1.005, -1.01}};
    for (const auto& a : arak)
        EXPECT_DOUBLE_EQ(frmElolegszamlakForm::LevonasNetto(a.Netto, a.Db, a.Nyitott), a.Vart) << a.Netto << "/" << a.Db;

    // Offered: open advances of the partner only; not the used up, the cancelled or another partner's.
    Db().Exec(L("insert into szamfo (kod, szamlaszam, partner, nev, kelt, dev, netto, eloleg, felhasznalteloleg, storno)"
                " values (901, '21/000901', 5, 'Vevő Kft.', '2021-02-01', 'HUF', 100000, 100000, 60000, false),"
                " (902, '21/000902', 5, 'Vevő Kft.', '2021-02-02', 'HUF', 100000, 100000, 100000, false),"
                " (903, '21/000903', 5, 'Vevő Kft.', '2021-02-03', 'HUF', 100000, 100000, 0, true),"
                " (904, '21/000904', 6, 'Foreign GmbH', '2021-02-03', 'HUF', 100, 100, 0, false),"
                " (905, '21/000905', 5, 'Vevő Kft.', '2021-02-04', 'HUF', 150, 100, 0, false);"
                "insert into szamal (id, kod, tipus, taska, nev, vtsz, me, db, netto, afa) values"
                " (9011, 901, 2, '26/0901', 'Katalógus előleg', '4911', 'db', 1, 50000, 27),"
                " (9012, 901, 0, '26/0901', 'Katalógus', '4911', 'db', 1, 10, 27),"
                " (9051, 905, 2, '', 'Szórólap előleg', '4911', 'db', 3, 50, 27)"));
    InvoicingInit::Initialization();
    TUjSzamlaForm* f = Uj(5);
    TDialogScript s;
    s.ExpectForm(L("TElolegszamlakForm"), [](TForm* d) {
        auto* e = static_cast<TElolegszamlakForm*>(d);
        QStringList l;
        for (e->Szamlak->First(); !e->Szamlak->Eof(); e->Szamlak->Next())
            l << e->Szamlak->FieldByName(L("szamlaszam"))->AsString() + L("|")
                     + QString::number(e->Szamlak->FieldByName(L("nyitott"))->AsFloat());
        EXPECT_EQ(l.join(L(",")).toStdString(), "21/000901|40000,21/000905|100");
        // Only the advance lines; chosen twice, deducted twice.
        EXPECT_TRUE(e->Szamlak->Locate(L("kod"), 901));
        EXPECT_EQ(e->Tetelek->RecordCount(), 1);
        e->tvTetelek->Controller()->SelectAll();
        e->btnSzamlaraClick();
        e->btnSzamlaraClick();
        EXPECT_EQ(e->Szamlak->FieldByName(L("nyitott"))->AsFloat(), 40000);
        EXPECT_TRUE(e->Szamlak->Locate(L("kod"), 905));
        e->tvTetelek->Controller()->SelectAll();
        e->btnSzamlaraClick();
        return TModalResult(mrCancel);
    });
    f->b_Eloleg->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(f), std::string("21/000901 számla előleg: Katalógus előleg|-40000|1\n"
                                    "21/000901 számla előleg: Katalógus előleg|-40000|1\n"
                                    "21/000905 számla előleg: Szórólap előleg|-33.33|3"));
    QStringList jelek;
    TDataSet* t = f->TKSzamal;
    for (t->First(); !t->Eof(); t->Next())
        jelek << t->FieldByName(L("tipus"))->AsString() + L("|") + t->FieldByName(L("adattipus"))->AsString() + L("|")
                     + t->FieldByName(L("adat"))->AsString() + L("|") + t->FieldByName(L("taska"))->AsString() + L("|")
                     + t->FieldByName(L("VTSZ"))->AsString();
    EXPECT_EQ(jelek.join(L(",")).toStdString(), "3|1|21/000901|26/0901|4911,3|1|21/000901|26/0901|4911,3|1|21/000905||4911");

    // A partner without an open advance: the message, no window.
    TDialogScript n;
    n.Expect(L("A partnernek nincs nyitott előlegszámlája!"), L("OK"), TDialogScript::Exact);
    UjSzamla::ElolegekProc(7, f->TKSzamal);
    EXPECT_TRUE(n.Ok()) << n.Report().toStdString();
    UjSzamla::ElolegekProc = nullptr;
    f->TSzamfo->Cancel();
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

// Quantity and net empty or 0, tariff code and unit empty are painted in
// the warning colour; the other cells and filled ones are not.
TEST_F(UjSzamlaSzerkeszto, EmptyOrZeroLineCellsShowTheWarningColour)
{
    TUjSzamlaForm* f = Uj(5);
    Sor(f, "Teljes", "2", "100");
    Sor(f, "Hiányos", "1", "1");
    f->TKSzamal->Last();
    f->TKSzamal->Edit();
    f->TKSzamal->FieldByName(L("DB"))->SetAsBCD(TBcd());
    f->TKSzamal->FieldByName(L("NETTO"))->Clear();
    f->TKSzamal->FieldByName(L("VTSZ"))->SetAsString(L(" "));
    f->TKSzamal->FieldByName(L("ME"))->Clear();
    f->TKSzamal->Post();
    TcxGridDBTableView* v = f->gvSzamla;
    ASSERT_TRUE(bool(v->OnGetContentStyle));
    ASSERT_EQ(v->ViewData()->RowCount(), 2);
    const auto festett = [v](int Sor) {
        QStringList r;
        for (const char* m : {"NEV", "VTSZ", "AFA", "DB", "ME", "NETTO"}) {
            TcxStyle* s = nullptr;
            v->OnGetContentStyle(v, v->ViewData()->Rows(Sor), v->GetColumnByFieldName(L(m)), s);
            if (s) {
                EXPECT_EQ(s->Color, CimkeFigyelmeztetoSzin);
                r << L(m);
            }
        }
        return r.join(L(",")).toStdString();
    };
    EXPECT_EQ(festett(0), "");
    EXPECT_EQ(festett(1), "VTSZ,DB,ME,NETTO");
    TcxStyle* s = nullptr;
    v->OnGetContentStyle(v, v->ViewData()->Rows(1), nullptr, s);
    EXPECT_EQ(s, nullptr) << "the whole record is not painted";
}

TEST_F(UjSzamlaSzerkeszto, AClickOnTheTariffCaptionOpensTheTariffRegister)
{
    TUjSzamlaForm* f = Uj(5);
    TDialogScript s;
    QStringList kodok;
    s.ExpectForm(L("TVTSzForm"), [&kodok](TForm* r) {
        auto* v = qobject_cast<TVTSzForm*>(r);
        if (TDataSet* d = v ? v->ds_vtsz->DataSet() : nullptr)
            for (d->First(); !d->Eof(); d->Next())
                kodok << d->FieldByName(L("kod"))->AsString();
        return mrCancel;
    });
    QMouseEvent katt(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->lblVtsz, &katt);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(kodok.contains(L("4911"))) << kodok.join(L(",")).toStdString();
}

// Product categories in use: the field and column show, a line needs a
// category, which reaches the saved line and comes back with "Módosítás".
TEST_F(UjSzamlaSzerkeszto, ProductCategoriesInUseAreRequiredAndReachTheSavedLine)
{
    Db().Exec("insert into taskateg (kod, nev) values (3, 'Címke'), (4, 'Doboz')");
    TUjSzamlaForm* f = Uj(5);
    f->TermekkategoriaMezok();
    EXPECT_FALSE(f->db_Termekkat->isVisibleTo(f)) << "unassigned: not in use";
    UjSzamla::TermekkategoriaHasznalatProc = [] { return true; };
    f->TermekkategoriaMezok();
    EXPECT_TRUE(f->db_Termekkat->isVisibleTo(f));
    EXPECT_TRUE(f->gvSzamla->GetColumnByFieldName(L("Taskateg_nev"))->Visible());
    EXPECT_EQ(f->db_Termekkat->count(), 3);
    {
        TDialogScript s;
        s.Expect(L("Hiányzó (üres) Termékkategória!"), L("OK"), TDialogScript::Exact);
        Sor(f, "Doboz", "2", "50");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->TKSzamal->RecordCount(), 0);
    f->db_Termekkat->setCurrentIndex(f->db_Termekkat->findData(4));
    Sor(f, "Doboz", "2", "50");
    EXPECT_EQ(f->TKSzamal->FieldByName(L("Taskateg_nev"))->AsString(), L("Doboz"));
    f->db_Termekkat->setCurrentIndex(0);
    f->BitBtn4Click();
    EXPECT_EQ(f->db_Termekkat->currentData().toInt(), 4) << "taken back with the line";
    Sor(f, "Doboz", "2", "50");
    f->BitBtn1Click();
    UjSzamla::TermekkategoriaHasznalatProc = nullptr;
    f->TermekkategoriaMezok();
    EXPECT_EQ(Ertek(L("select taskateg_kod from szamal where kod = %1").arg(f->UtolsoSzamlakod)), L("4"));
}

// On 5012 and 15012 a product category brings its revenue account for the
// buyer's country type, into the entry field and into a line edited in place.
TEST_F(UjSzamlaSzerkeszto, AProductCategoryBringsTheAccountOfTheBuyersCountryType)
{
    Db().Exec("insert into taskateg (kod, nev, konyv_kontir_belf, konyv_kontir_koz, konyv_kontir_kozkiv) values"
              " (3, 'Címke', '911', '912', '913'), (4, 'Doboz', null, '922', null)");
    struct Eset {
        int Orszagtipus, Kategoria;
        const char* Kontir;
    };
    for (const Eset& e : {Eset{0, 3, "911"}, Eset{3, 3, "911"}, Eset{1, 3, "912"}, Eset{2, 3, "913"}, Eset{4, 3, ""},
                          Eset{-1, 3, ""}, Eset{0, 4, ""}, Eset{1, 9, ""}}) {
        SCOPED_TRACE(std::to_string(e.Orszagtipus) + "/" + std::to_string(e.Kategoria));
        EXPECT_EQ(UjSzamla::TermekkategoriaKontir(e.Orszagtipus, e.Kategoria), L(e.Kontir));
    }
    tvxtest::TInstallationScope telepites{5012};
    UjSzamla::TermekkategoriaHasznalatProc = [] { return true; };
    TUjSzamlaForm* f = Uj(5);
    f->TSzamfo->FieldByName(L("orszagtipus"))->SetAsInteger(1);
    f->TermekkategoriaMezok();
    const int cimke = f->db_Termekkat->findData(3);
    ASSERT_GT(cimke, 0);
    f->db_Termekkat->setCurrentIndex(cimke);
    Q_EMIT f->db_Termekkat->activated(cimke);
    EXPECT_EQ(f->Kontir->text(), L("912"));
    Sor(f, "Címke", "2", "50");
    ASSERT_EQ(f->TKSzamal->RecordCount(), 1);
    EXPECT_EQ(f->TKSzamal->FieldByName(L("kontir"))->AsString(), L("912"));
    f->TKSzamal->Edit();
    f->TKSzamal->FieldByName(L("Taskateg_kod"))->SetAsInteger(4);
    f->TKSzamal->Post();
    EXPECT_EQ(f->TKSzamal->FieldByName(L("kontir"))->AsString(), L("922"));
    UjSzamla::TermekkategoriaHasznalatProc = nullptr;
    f->TermekkategoriaMezok();
    f->TSzamfo->Cancel();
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
    // The window "Hiba történt" with the step log; the general log keeps it.
    EXPECT_EQ(LezarHiba(f).section(L("\n"), 0, 4),
              L("A számla mentése során hiba történt.\nA hibaüzenet: value too long for type character varying(10)\n\n"
                "Napló: \nSzámla melléklet fájlok ellenőrzése."));
    EXPECT_EQ(Ertek(L("select kategoria || '|' || azonosito from altalanos_db_naplo")), L("Új számla|<NINCS>"));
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
    InvoiceOutputHooks.SzovegTisztitasProc = [](const QString& s) { return QString(s).remove(QLatin1Char('\t')); };
    InvoiceOutputHooks.NAVBekuldesKellProc = [] { return true; };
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
    InvoiceOutputHooks.NAVBekuldesKellProc = nullptr;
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
    InvoiceOutputHooks.SzovegTisztitasProc = nullptr;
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

// Every scenario through the editor's own handlers and "Lezár", with the
// invariants of saved invoices after each save.
TEST_F(UjSzamlaSzerkeszto, ScenariosThroughTheEditorKeepTheInvariantsAfterEverySave)
{
    InvoicingInit::Initialization();
    TervixCommonTools::Nyomda.SzamlaAllapot = 50;
    Db().Exec("insert into levelsablon (tipus, nev, default_, levend) values (4, 'Alap', false, 'Alap záró.'),"
              " (4, 'Köszönő', true, 'Köszönjük a megrendelést!');"
              "insert into tempszamal (szoveg, vtsz, ear, me) values ('Névjegy 90x50', '4911', 12.5, 'db');"
              "insert into taska (szam, taskaszam, cim, allapot, szamlazni, ear, vtsz, rendszam) values"
              " (101, 'T101', 'Katalógus', 10, 500, 80, '4911', 'RS-9');"
              "insert into munka (taska, pld) values (101, 520)");
    const auto taskak = szamlainvariansok::TaskaAllapotok();
    const auto lezar = [](TUjSzamlaForm* f, const std::function<void(TDialogScript&)>& Kerdesek = {}) {
        TDialogScript s;
        if (Kerdesek)
            Kerdesek(s);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrOk);
        return f->UtolsoSzamlakod;
    };
    const auto fej = [](bool Proforma, int Kod) {
        return Ertek(L("select concat_ws(' ', szamlaszam, tipus, fizmod, dev, netto, afa, dnetto, dafa, fizetett, zaro)"
                       " from %1szamfo where kod = %2")
                         .arg(Proforma ? L("p") : QString())
                         .arg(Kod));
    };
    const auto ellenoriz = [&](const char* Nev) {
        const QStringList h = szamlainvariansok::Megsertesek(taskak);
        EXPECT_TRUE(h.isEmpty()) << Nev << ": " << h.join(L("\n")).toStdString();
    };

    // Typed lines, one of a job bag whose closing list is shown.
    TUjSzamlaForm* f = Uj(5);
    f->FormShow();
    Sor(f, "Szórólap", "3", "10,005");
    f->Tsz->setText(L("T101"));
    f->TszExit();
    EXPECT_EQ(f->NEV->currentText(), L("T101 Katalógus R.sz.: RS-9")) << "the order number joins the name";
    EXPECT_EQ(f->Pld->text(), L("500"));
    f->FelveszClick();
    int kod = lezar(f, [](TDialogScript& s) {
        s.ExpectForm(L("TSzamlaTaskaLezarasokForm"), [](TForm* w) {
            TDataSet* d = qobject_cast<TSzamlaTaskaLezarasokForm*>(w)->ListaSource->DataSet();
            EXPECT_EQ(d->RecordCount(), 1);
            EXPECT_EQ(d->FieldByName(L("taskan"))->AsLargeInt(), 520);
            EXPECT_EQ(d->FieldByName(L("mostani"))->AsLargeInt(), 500);
            EXPECT_TRUE(d->FieldByName(L("lezar"))->AsBoolean());
            return mrOk;
        });
    });
    EXPECT_EQ(fej(false, kod), L("21/0001 3 2 HUF 40030.00 10808.00 40030.00 10808.00 0.00 Köszönjük a megrendelést!"))
        << "the default template's closing text";
    EXPECT_EQ(Ertek(L("select allapot from taska where szam = 101")), L("50"));
    ellenoriz("typed lines");

    // From a line template and a chosen invoice template, a product fee, a
    // discount of every line through the dialog and a surcharge in the grid.
    f = Uj(5);
    f->FormShow();
    f->NEV->setEditText(L("Névjegy 90x50"));
    f->NEVExit();
    f->Pld->setText(L("1000"));
    f->FelveszClick();
    f->AlTipusCombo->setCurrentIndex(1);
    Sor(f, "Termékdíj", "12", "19,7");
    f->TKSzamal->First();
    f->TKSzamal->Edit();
    f->TKSzamal->FieldByName(L("FELAR"))->SetAsBCD(Bcd("5"));
    f->TKSzamal->Post();
    {
        TDialogScript s;
        s.ExpectForm(L("TSzamlaEngedmenyForm"), [](TForm* w) {
            auto* e = qobject_cast<TSzamlaEngedmenyForm*>(w);
            e->Eng->setValue(12.5);
            e->cbMinden->setChecked(true);
            return mrOk;
        });
        f->BitBtn8Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->TKSzamal->RecordCount(), 4) << "each line with its discount line";
    const int alap = Ertek(L("select id from levelsablon where nev = 'Alap'")).toInt();
    f->DBLookupComboBox2->SetEditValue(alap);
    f->SetSablonVege(alap);
    kod = lezar(f);
    // 13125 - 1640.63 + 236.40 - 29.55 net; 3543.75 - 442.96 + 63.83 - 7.98 VAT
    EXPECT_EQ(fej(false, kod), L("21/0002 3 2 HUF 11691.00 3157.00 11691.00 3157.00 0.00 Alap záró."));
    EXPECT_EQ(Ertek(L("select szotar from szamfo where kod = %1").arg(kod)), QString::number(alap));
    EXPECT_EQ(Ertek(L("select termekdij from szamfo where kod = %1").arg(kod)), L("207.00"));
    ellenoriz("template, discounts and surcharges");

    // In EUR.
    f = Uj(7);
    f->FormShow();
    Sor(f, "Doboz", "7", "1,2345");
    Sor(f, "Könyv", "2", "14,99", "4901");
    kod = lezar(f);
    EXPECT_EQ(fej(false, kod), L("21/0003 3 2 EUR 15448.00 1532.00 38.62 3.83 0.00 Köszönjük a megrendelést!"));
    ellenoriz("EUR");

    // A proforma with a job-bag line: no closing list, no job-bag change, nothing queued.
    Db().Exec("update taska set allapot = 10 where szam = 101");
    const auto proformaElott = szamlainvariansok::TaskaAllapotok();
    f = Uj(5, true);
    f->FormShow();
    f->Tsz->setText(L("T101"));
    f->TszExit();
    f->FelveszClick();
    kod = lezar(f);
    EXPECT_EQ(fej(true, kod), L("P21/0001 6 2 HUF 40000.00 10800.00 40000.00 10800.00 0.00 Köszönjük a megrendelést!"));
    EXPECT_EQ(Ertek(L("select allapot from taska where szam = 101")), L("10"));
    EXPECT_EQ(Ertek(L("select count(*) from szamla_utomunka where szamfo_kod = %1 and not exists"
                      " (select 1 from szamfo where kod = %1)").arg(kod)),
              L("0"));
    EXPECT_TRUE(szamlainvariansok::Megsertesek(proformaElott).isEmpty());

    // A correcting invoice of the first one, then cash and card.
    f = Uj(5);
    f->FormShow();
    f->Ez_HelyesbitoSzamla = true;
    f->Helyesbitett_Szamla_Kod = Ertek(L("select kod from szamfo where szamlaszam = '21/0001'")).toInt();
    f->TSzamfo->FieldByName(L("TIPUS"))->SetAsInteger(5);
    f->TSzamfo->FieldByName(L("kapcsoltSzamla"))->SetAsString(L("21/0001"));
    Sor(f, "Szórólap", "-3", "10,005");
    kod = lezar(f);
    EXPECT_EQ(fej(false, kod), L("21/0004 5 2 HUF -30.00 -8.00 -30.00 -8.00 0.00 Köszönjük a megrendelést!"));
    EXPECT_EQ(Ertek(L("select kapcsoltszamla from szamfo where kod = %1").arg(kod)), L("21/0001"));
    ellenoriz("correcting");
    for (const auto& [fizmod, szam] : {std::pair{1, "21/0005"}, std::pair{4, "21/0006"}}) {
        f = Uj(5);
        f->FormShow();
        f->TSzamfo->FieldByName(L("FIZMOD"))->SetAsInteger(fizmod);
        Sor(f, "Plakát", "2", "1500");
        kod = lezar(f);
        EXPECT_EQ(fej(false, kod),
                  L("%1 3 %2 HUF 3000.00 810.00 3000.00 810.00 3810.00 Köszönjük a megrendelést!").arg(L(szam)).arg(fizmod))
            << "paid when saved";
        ellenoriz(szam);
    }
    TervixCommonTools::Nyomda.SzamlaAllapot = 0;
}

TEST_F(UjSzamlaSzerkeszto, TheHeadFieldsAndAttachmentsOfTheEditorAreSaved)
{
    Db().Exec("update partner set szekhely = '6720 Szeged, Fő u. 1.', cg = '06-09-000001', iso_orszagkod = 'HU'"
              " where code = 5");
    UjSzamla::SajatBankokProc = [] {
        return std::vector<UjSzamla::TSajatBank>{{L("OTP HUF"), L("HUF"), L("HU11"), L("OTPVHUHB")}};
    };
    QTemporaryDir dir;
    QFile melleklet(dir.filePath(L("megrendeles.pdf")));
    ASSERT_TRUE(melleklet.open(QIODevice::WriteOnly));
    melleklet.write("%PDF-1.4");
    melleklet.close();
    TUjSzamlaForm* f = Uj(5);
    f->TSzamfo->FieldByName(L("memo"))->SetAsString(L("Szállítás: hétfő"));
    f->TSzamfo->FieldByName(L("ZARO"))->SetAsString(L("Köszönjük!"));
    f->TSzamfo->FieldByName(L("partnerbanknev"))->SetAsString(L("K&H"));
    f->TSzamfo->FieldByName(L("partnerbankszam"))->SetAsString(L("10400000-00000001"));
    f->TSzamfo->FieldByName(L("szamviteli_datum"))->SetAsDateTime(EncodeDate(2021, 3, 31));
    Sor(f, "Szórólap", "1", "100");
    {
        // The attachment list edits the editor's in-memory list.
        TDialogScript s;
        s.ExpectForm(L("TFajlokForm"), [&](TForm*) {
            f->TempFajlok->Append();
            f->TempFajlok->FieldByName(L("nev"))->SetAsString(L("Megrendelés"));
            f->TempFajlok->FieldByName(L("file"))->SetAsString(melleklet.fileName());
            f->TempFajlok->Post();
            return mrOk;
        });
        f->btnFajlokClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->btnFajlok->text(), L("Csatolt (1)"));
    EXPECT_TRUE(f->btnFajlok->font().bold());
    f->BitBtn1Click();
    ASSERT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(Ertek(L("select concat_ws('|', memo, zaro, szekhely, cg, iso_orszagkod, bank, iban, swift, partnerbanknev,"
                      " partnerbankszam, szamviteli_datum, teljesites = current_date) from szamfo where kod = %1")
                        .arg(f->UtolsoSzamlakod)),
              L("Szállítás: hétfő|Köszönjük!|6720 Szeged, Fő u. 1.|06-09-000001|HU|OTP HUF|HU11|OTPVHUHB|K&H|"
                "10400000-00000001|2021-03-31|t"));
    EXPECT_EQ(Ertek(L("select concat_ws('|', tipus, nev, file, ido is not null) from fajlok where kod = %1")
                        .arg(f->UtolsoSzamlakod)),
              L("KSZ|Megrendelés|%1|t").arg(melleklet.fileName()));
    // An empty attachment stops the save before anything is written and keeps the lines.
    QFile ures(dir.filePath(L("ures.pdf")));
    ASSERT_TRUE(ures.open(QIODevice::WriteOnly));
    ures.close();
    f = Uj(5);
    EXPECT_EQ(f->btnFajlok->text(), L("Csatolt")) << "a new invoice starts without attachments";
    Sor(f, "Szórólap", "1", "100");
    f->TempFajlok->Append();
    f->TempFajlok->FieldByName(L("file"))->SetAsString(ures.fileName());
    f->TempFajlok->Post();
    EXPECT_TRUE(LezarHiba(f).contains(L("A fájl méret nem lehet 0!")));
    EXPECT_EQ(f->TKSzamal->RecordCount(), 1);
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("1"));
    UjSzamla::SajatBankokProc = nullptr;
}

TEST_F(UjSzamlaSzerkeszto, F12UnlocksTheIssueDateAndEnterStepsToTheNextControl)
{
    TUjSzamlaForm* f = Uj(5);
    f->show();
    EXPECT_TRUE(f->eKelt->ReadOnly());
    int key = Qt::Key_F12;
    f->OnKeyDown(f, key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(f->eKelt->ReadOnly());
    f->Pld->setFocus();
    key = Qt::Key_Return;
    f->OnKeyDown(f, key, Qt::NoModifier);
    EXPECT_EQ(key, 0) << "taken as a step";
    EXPECT_NE(f->focusWidget(), f->Pld);
    const QWidget* tovabb = f->focusWidget();
    key = Qt::Key_Enter;
    f->OnKeyDown(f, key, Qt::ShiftModifier);
    EXPECT_EQ(f->focusWidget(), f->Pld) << "Shift+Enter steps back";
    EXPECT_NE(tovabb, f->Pld);
    f->DBMemo2->findChild<QPlainTextEdit*>()->setFocus();
    key = Qt::Key_Return;
    f->OnKeyDown(f, key, Qt::NoModifier);
    EXPECT_EQ(key, int(Qt::Key_Return)) << "a memo keeps its line break";
    f->Felvesz->setFocus();
    f->OnKeyDown(f, key, Qt::NoModifier);
    EXPECT_EQ(key, int(Qt::Key_Return)) << "a button is still pressed";
    f->hide();
}

TEST_F(UjSzamlaSzerkeszto, UnitsAddedByTheUsersJoinTheUnitList)
{
    TUjSzamlaForm* f = Uj(5);
    f->Me->setEditText(L("doboz"));
    f->btnMeTorzsClick();
    f->Me->setEditText(L("raklap"));
    f->btnMeTorzsClick();
    f->Me->setEditText(L("db"));
    f->btnMeTorzsClick();
    EXPECT_EQ(Ertek(L("select replace(lista, E'\\r\\n', ',') from listak where mezo = 'tkszamal.me'")), L("doboz,raklap"))
        << "a unit of the list is not added twice";
    EXPECT_GE(f->Me->findText(L("raklap")), 0);
    EXPECT_EQ(f->Me->findText(L("db")), 0) << "the built-in units first";
}

TEST_F(UjSzamlaSzerkeszto, TheJobBagButtonsFollowTheCurrentLine)
{
    Db().Exec("insert into taska (szam, taskaszam, cim, allapot) values (101, 'T101', 'Katalógus', 10),"
              " (102, 'T102', 'Füzet', 10);"
              "insert into szamfo (kod, szamlaszam, cegkod) values (900, 'RÉGI', 1);"
              "insert into szamal (kod, tipus, taska, db, netto) values (900, 0, 'T101', 1, 1)");
    Db().Exec("insert into szallito (szam, kelt, tipus) values (77, '2026-11-02', 1);"
              "insert into szallital (szam, taska, nev, db) values (77, 'T101', 'Katalógus', 500)");
    QStringList hivasok;
    InvoicingHooks.TaskaSzamlaiMegjelenitesProc = [&](const QString& t) { hivasok << L("számlák ") + t; };
    TUjSzamlaForm* f = Uj(5);
    EXPECT_EQ(f->TervixTaskaBtn1GetTaskaszam(), -1) << "no line";
    f->Tsz->setText(L("T102"));
    Sor(f, "Füzet", "1", "1");
    f->Tsz->setText(L("T101"));
    Sor(f, "Katalógus", "1", "1");
    f->TKSzamal->Locate(L("taska"), L("T102"), {});
    EXPECT_FALSE(f->btnSzamlak->font().bold());
    EXPECT_EQ(f->TervixTaskaBtn1GetTaskaszam(), 102);
    f->TKSzamal->Locate(L("taska"), L("T101"), {});
    EXPECT_TRUE(f->btnSzamlak->font().bold()) << "T101 is on a saved invoice";
    {
        // The job bag's delivery notes: the chosen one is the invoice's reference.
        TDialogScript s;
        s.ExpectForm(L("TSzallitokForm"), [](TForm* w) {
            auto* d = qobject_cast<TSzallitokForm*>(w);
            EXPECT_EQ(d->Kiszallitva->text(), L("500"));
            d->btnSzamlara->click();
            return mrCancel;
        });
        f->btnSzallitasokClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(H(f, "MEGJEGYZES"), L("Szállítólevél: 77"));
    f->TSzamfo->FieldByName(L("MEGJEGYZES"))->SetAsString(QString());
    f->btnSzamlakClick();
    EXPECT_EQ(hivasok.join(L(",")), L("számlák T101"));
    f->SzallitoszamSzamlara(L("SZ-12"));
    f->SzallitoszamSzamlara(L("SZ-13"));
    f->SzallitoszamSzamlara(L("SZ-12"));
    EXPECT_EQ(H(f, "MEGJEGYZES"), L("Szállítólevél: SZ-13 SZ-12")) << "numbers accumulate after the label";
    InvoicingHooks.TaskaSzamlaiMegjelenitesProc = nullptr;
}

// The national bank's rate reaches the editor through the rate service on
// a loopback HTTPS stand-in; an answer without days leaves the rate.
TEST_F(UjSzamlaSzerkeszto, TheRateButtonTakesTheCentralBanksRateOfTheFulfilmentDate)
{
    InvoicingInit::Initialization();
    tvxtest::THttpsServer server;
    QByteArray valasz;
    server.Handle("POST", "/arfolyamok.svc", [&](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(
            200,
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<GetExchangeRatesResponse xmlns=\"http://www.mnb.hu/webservices/\"><GetExchangeRatesResult"
            " xmlns:a=\"http://schemas.datacontract.org/2004/07/MNB.WebServices2016.Data\"><a:Days>"
                + valasz + "</a:Days></GetExchangeRatesResult></GetExchangeRatesResponse></s:Body></s:Envelope>",
            "text/xml; charset=utf-8");
    });
    QTemporaryDir naplo;
    TervixNaplo::NaploBeallitasok().NaploUtvonal = naplo.path();
    mnb_https_arfolyamok::Beallitas().Url = server.Url(L("/arfolyamok.svc"));
    mnb_https_arfolyamok::Beallitas().CaFile = tvxtest::TTestCa::Default().CaFile();
    TUjSzamlaForm* f = Uj(7);
    const QDate nap = QDate::currentDate().addDays(-3);
    f->TSzamfo->FieldByName(L("TELJESITES"))->SetAsDateTime(EncodeDate(nap.year(), nap.month(), nap.day()));
    valasz = "<a:Day><a:Date>" + nap.toString(L("yyyy-MM-dd")).toLatin1()
             + "T00:00:00</a:Date><a:Rates><a:Rate><a:Currency>EUR</a:Currency><a:Unit>1</a:Unit>"
               "<a:Value>395.12</a:Value></a:Rate></a:Rates></a:Day>";
    f->btnTeljesitasArfolyamClick();
    EXPECT_EQ(f->TSzamfo->FieldByName(L("arfolyam"))->AsBCD(), Bcd("395.12"));
    EXPECT_TRUE(f->lblRateHint->text().startsWith(L("MNB: ") + nap.toString(L("yyyy.MM.dd.")))) << f->lblRateHint->text().toStdString();
    valasz.clear();
    {
        TDialogScript s;
        s.Expect(L("Az MNB-től kapott válaszban az eredmény napok száma 0!"), L("OK"));
        f->btnTeljesitasArfolyamClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->TSzamfo->FieldByName(L("arfolyam"))->AsBCD(), Bcd("395.12")) << "the rate stays";
    f->TSzamfo->FieldByName(L("dev"))->SetAsString(L("HUF"));
    f->btnTeljesitasArfolyamClick();
    EXPECT_EQ(f->TSzamfo->FieldByName(L("arfolyam"))->AsBCD(), Bcd("1")) << "HUF without a request";
}

TEST_F(UjSzamlaSzerkeszto, LineEditsTakeTheRegistersRateAndExemptionCodeAndACleanName)
{
    Db().Exec("insert into vtsz (kod, nev, afa, nav_adomentes_id) values ('4902', 'Újság', 0, 'TAM')");
    InvoiceOutputHooks.SzovegTisztitasProc = [](const QString& s) { return QString(s).remove(QLatin1Char('\t')); };
    TUjSzamlaForm* f = Uj(5);
    Sor(f, "Napi\tlap", "10", "100", "4902");
    EXPECT_EQ(f->TKSzamal->FieldByName(L("NEV"))->AsString(), L("Napilap")) << "cleaned when posted";
    EXPECT_EQ(f->TKSzamal->FieldByName(L("AFA"))->AsInteger(), 0);
    EXPECT_EQ(f->TKSzamal->FieldByName(L("Nav_adomentes_ID"))->AsString(), L("TAM")) << "the register's exemption code";
    f->TKSzamal->Edit();
    f->TKSzamal->FieldByName(L("VTSZ"))->SetAsString(L("4901"));
    f->TKSzamal->Post();
    EXPECT_EQ(f->TKSzamal->FieldByName(L("AFA"))->AsInteger(), 5) << "the new code's rate";
    EXPECT_TRUE(f->TKSzamal->FieldByName(L("Nav_adomentes_ID"))->AsString().isEmpty()) << "a taxed line has no code";
    InvoiceOutputHooks.SzovegTisztitasProc = nullptr;
}

// The reporting check runs on the in-memory invoice while the NAV group is
// shown, and its blocking errors or an unreported corrected invoice stop
// the save.
TEST_F(UjSzamlaSzerkeszto, TheReportingCheckFollowsTheInvoiceAndStopsTheSaveOnItsErrors)
{
    InvoiceOutputHooks.NAVBekuldesKellProc = [] { return true; };
    UjSzamla::TNAVEllenorzesEredmeny valasz;
    int hivasok = 0, menteskor = 0;
    InvoiceOutputHooks.PartnerNAVEllenorzesProc = [&](TDataSet*, TDataSet* Tetelek, bool Mentes) {
        ++hivasok;
        menteskor += Mentes;
        auto e = valasz;
        e.IndokHibak = L("Tételek: ") + QString::number(Tetelek->RecordCount());
        return e;
    };
    QStringList kerdezett;
    InvoiceOutputHooks.NAVHelyesbitokBekuldveProc = [&](const QString& Szam) {
        kerdezett << Szam;
        return false;
    };
    TUjSzamlaForm* f = Uj(5);
    f->FormShow();
    EXPECT_TRUE(f->g_nav_online->isVisibleTo(f));
    valasz.Figyelmeztetes = L("Hiányzik a vevő adószáma!");
    const int elotte = hivasok;
    Sor(f, "Szórólap", "1", "100");
    EXPECT_GT(hivasok, elotte) << "a new line reruns the check";
    EXPECT_EQ(f->cxLabelFigyelem->text(), L("Hiányzik a vevő adószáma!"));
    EXPECT_TRUE(f->cxLabelFigyelem->isVisibleTo(f));
    EXPECT_EQ(f->m_nav_indok_hibak->toPlainText(), L("Tételek: 1"));
    valasz.Hiba = true;
    {
        TDialogScript s;
        s.Expect(L("A számla rögzítés és NAV Online feladás az előforduló hibák miatt nem lehetséges. Kérem, javítsa ezeket!"),
                 L("OK"), TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(menteskor, 1) << "the save's run carries the save flag";
    valasz = {};
    valasz.Bekuldes = true;
    f->Ez_HelyesbitoSzamla = true;
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("kapcsoltSzamla"))->SetAsString(L("21/0007"));
    {
        TDialogScript s;
        s.Expect(L("A számlához kapcsolódó eredeti számla és/vagy az egyéb helyesbítők nincsenek feltöltve a NAV "
                   "rendszerébe!\nKérem, hogy töltse fel őket, mivel ez hibát fog eredményezni!"),
                 L("OK"), TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(kerdezett, QStringList{L("21/0007")});
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
    InvoiceOutputHooks.NAVHelyesbitokBekuldveProc = [](const QString&) { return true; };
    f->BitBtn1Click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_FALSE(f->cxLabelFigyelem->isVisibleTo(f)) << "no warning, no label";
    // A proforma has no reporting group and no check.
    TUjSzamlaForm* p = Uj(5, true);
    p->FormShow();
    EXPECT_FALSE(p->g_nav_online->isVisibleTo(p));
    const int proformaElott = hivasok;
    Sor(p, "Szórólap", "1", "100");
    EXPECT_EQ(hivasok, proformaElott);
    InvoiceOutputHooks.NAVBekuldesKellProc = nullptr;
    InvoiceOutputHooks.PartnerNAVEllenorzesProc = nullptr;
    InvoiceOutputHooks.NAVHelyesbitokBekuldveProc = nullptr;
}

TEST_F(UjSzamlaSzerkeszto, ATypedNumberIsRequiredAndKeptWhereNumbersAreTyped)
{
    tvxtest::TInstallationScope telepites{237};
    SzData::Felejt();
    TUjSzamlaForm* f = Uj(5);
    Sor(f, "Szórólap", "1", "100");
    {
        TDialogScript s;
        s.Expect(L("Nincs számlaszám!"), L("OK"), TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("SZAMLASZAM"))->SetAsString(L("K-2021/7"));
    f->BitBtn1Click();
    EXPECT_EQ(Ertek(L("select szamlaszam from szamfo where kod = %1").arg(f->UtolsoSzamlakod)), L("K-2021/7"));
    f = Uj(5);
    Sor(f, "Szórólap", "1", "100");
    f->TSzamfo->FieldByName(L("SZAMLASZAM"))->SetAsString(L("K-2021/7"));
    EXPECT_TRUE(LezarHiba(f).startsWith(L("A számla mentése során hiba történt.\nA hibaüzenet: A(z) K-2021/7 számlaszám"
                                          " már foglalt!\n")));
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("1"));
    SzData::Felejt();
}

TEST_F(UjSzamlaSzerkeszto, TheFirstActivationCleansTheBuyersNameOnce)
{
    InvoiceOutputHooks.SzovegTisztitasProc = [](const QString& s) { return QString(s).remove(QLatin1Char('\t')); };
    TUjSzamlaForm* f = Uj(5);
    f->TSzamfo->FieldByName(L("NEV"))->SetAsString(L("Vevő\tKft."));
    f->FormShow();
    {
        TDialogScript s;
        s.Expect(L("A partner nevében a NAV feladás számára érvénytelen karakterek szerepeltek.\nEzeket most kiemeltük.\n"
                   "Kérem ellenőrizze a cég nevét és szükség esetén a partnert is módosítsa majd!"),
                 L("OK"), TDialogScript::Exact);
        f->FormActivate();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(H(f, "NEV"), L("VevőKft."));
    f->TSzamfo->FieldByName(L("NEV"))->SetAsString(L("Vevő\tKft."));
    TDialogScript csend;
    f->FormActivate();
    EXPECT_TRUE(csend.Ok()) << "once per showing";
    InvoiceOutputHooks.SzovegTisztitasProc = nullptr;
}

// The fields of single installations, each on an editor made under its
// installation: the item category (107), the article number of the extra
// item master (5074) and the serial numbers (331) reach the saved lines.
TEST_F(UjSzamlaSzerkeszto, TheFieldsOfSingleInstallationsReachTheSavedLines)
{
    Db().Exec("insert into taskateg (kod, nev) values (3, 'Címke'), (4, 'Doboz');"
              "insert into borvinta_szamla_cikktorzs (nev, cikkszam, vtsz) values ('Raklap csere', 'BRV-01', '4901')");
    const auto uj = [](int Partner) {
        auto* f = CreateForm<TUjSzamlaForm>(nullptr);
        TDataSet *fej = f->TSzamfo, *tetelek = f->TKSzamal;
        (void)tetelek;
        f->FormReset();
        f->PrepareSzamfo(fej, 3, Partner);
        return std::unique_ptr<TUjSzamlaForm, TFormDeleter>(f);
    };
    {
        tvxtest::TInstallationScope telepites{107};
        auto f = uj(5);
        EXPECT_TRUE(f->Kategcombo->isVisibleTo(f.get()));
        EXPECT_FALSE(f->be_brv_cikkszam->isVisibleTo(f.get()));
        f->Kategcombo->setCurrentIndex(f->Kategcombo->findData(4));
        Sor(f.get(), "Doboz", "10", "50");
        f->BitBtn1Click();
        EXPECT_EQ(Ertek(L("select kateg || ' ' || kategnev from szamal where kod = %1").arg(f->UtolsoSzamlakod)),
                  L("4 Doboz"));
    }
    {
        // The web-shop box of the installation-1 family (set when the form
        // shows), disabled, as the head says.
        tvxtest::TInstallationScope telepites{111};
        auto f = uj(6);
        EXPECT_FALSE(f->c_tolvenk_tirvalesk_hu->isVisibleTo(f.get())) << "until the form is shown";
        f->WebshopJelzes();
        EXPECT_TRUE(f->c_tolvenk_tirvalesk_hu->isVisibleTo(f.get()));
        EXPECT_FALSE(f->c_tolvenk_tirvalesk_hu->isEnabled());
        EXPECT_FALSE(f->c_tolvenk_tirvalesk_hu->isChecked());
        f->TSzamfo->FieldByName(L("tirvalesk"))->SetAsBoolean(true);
        f->WebshopJelzes();
        EXPECT_TRUE(f->c_tolvenk_tirvalesk_hu->isChecked());
        tvxtest::TInstallationScope masik{375};
        f->WebshopJelzes();
        EXPECT_FALSE(f->c_tolvenk_tirvalesk_hu->isVisibleTo(f.get())) << "elsewhere hidden";
    }
    {
        tvxtest::TInstallationScope telepites{5074};
        auto f = uj(5);
        EXPECT_TRUE(f->be_brv_cikkszam->isVisibleTo(f.get()));
        f->Tsz->setText(L("T1"));
        {
            TDialogScript s;
            s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
                auto* d = qobject_cast<Tfrm_GetValue*>(w);
                d->lu_lookup->SetEditValue(QStringLiteral("BRV-01"));
                d->b_OK->click();
                return d->ModalResult();
            });
            f->CikkszamValasztas();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(f->be_brv_cikkszam->text(), L("BRV-01"));
        EXPECT_EQ(f->NEV->currentText(), L("Raklap csere"));
        EXPECT_EQ(f->dbluc_vtsz->text(), L("4901"));
        EXPECT_TRUE(f->Tsz->text().isEmpty()) << "an article is no job bag";
        f->Pld->setText(L("2"));
        f->Ar->setText(L("1500"));
        f->FelveszClick();
        EXPECT_TRUE(f->be_brv_cikkszam->text().isEmpty());
        f->BitBtn1Click();
        EXPECT_EQ(Ertek(L("select szamal_cikkszam || ' ' || afa from szamal where kod = %1").arg(f->UtolsoSzamlakod)),
                  L("BRV-01 5.00"));
        // Cancelled with a number given: the number may be cleared.
        f->be_brv_cikkszam->setText(L("BRV-01"));
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [](TForm*) { return mrCancel; });
        s.Expect(L("Valóban törli a cikkszámot?"), L("Igen"), TDialogScript::Exact);
        f->CikkszamValasztas();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(f->be_brv_cikkszam->text().isEmpty());
    }
    {
        tvxtest::TInstallationScope telepites{331};
        SzData::Felejt();
        auto f = uj(5);
        EXPECT_TRUE(f->s3->isVisibleTo(f.get()));
        EXPECT_TRUE(f->s3->ReadOnly()) << "no line yet";
        Sor(f.get(), "Jegy", "100", "10");
        EXPECT_FALSE(f->s3->ReadOnly());
        f->TKSzamal->Edit();
        f->TKSzamal->FieldByName(L("jel"))->SetAsString(L("A"));
        f->TKSzamal->FieldByName(L("szamtol"))->SetAsLargeInt(1001);
        f->TKSzamal->FieldByName(L("szamig"))->SetAsLargeInt(1100);
        f->TKSzamal->Post();
        f->BitBtn1Click();
        EXPECT_EQ(Ertek(L("select concat_ws(' ', f.szamlaszam, a.jel, a.szamtol, a.szamig) from szamal a join szamfo f"
                          " on f.kod = a.kod where f.kod = %1")
                            .arg(f->UtolsoSzamlakod)),
                  L("S21/0001 A 1001 1100"))
            << "a marked line numbers the invoice in its own series";
        SzData::Felejt();
    }
}

}  // namespace

namespace {

// The proforma of a finished-goods order reaches this editor through the
// routine invoicing assigns: the prepared lines in the line table, the
// order's numbers in the remark, the fee text after the memo.
TEST_F(UjSzamlaSzerkeszto, TheFinishedGoodsProformaFillsTheEditor)
{
    InvoicingInit::Initialization();
    ASSERT_TRUE(bool(InvoicingHooks.KaruProformaSzerkesztoProc));
    karurendeles_itemform::TKaruProforma a;
    a.Partner = 5;
    a.Orszagtipus = 0;
    a.Teljesites = QDateTime(QDate(2026, 2, 3), QTime(10, 0));
    a.Megjegyzes = L("KR-15, PO: AB7");
    a.MemoKiegeszites = L("\rA(z) Doboz termékdíja 500 Ft");
    a.Tetelek = std::make_unique<TClientDataSet>();
    for (const auto& [n, t] : std::initializer_list<std::pair<const char*, TFieldType>>{
             {"Netto", ftFloat}, {"VTSZ", ftString}, {"DB", ftFloat}, {"AFA", ftFloat}, {"Nev", ftString},
             {"ME", ftString}, {"KATEG", ftInteger}, {"TASKATEG_KOD", ftInteger}, {"kategnev", ftString}})
        a.Tetelek->FieldDefs().Add(L(n), t, t == ftString ? 250 : 0);
    a.Tetelek->CreateDataSet();
    for (const auto& [nev, netto, db] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"K-200, Címke (0,00 kg), KR-15, PO: AB7", 12, 3000}, {" 15% engedmény", -1.8, 3000}}) {
        a.Tetelek->Append();
        a.Tetelek->FieldByName(L("Nev"))->SetAsString(L(nev));
        a.Tetelek->FieldByName(L("Netto"))->SetAsFloat(netto);
        a.Tetelek->FieldByName(L("DB"))->SetAsFloat(db);
        a.Tetelek->FieldByName(L("AFA"))->SetAsFloat(27);
        a.Tetelek->FieldByName(L("VTSZ"))->SetAsString(L("4911"));
        a.Tetelek->FieldByName(L("ME"))->SetAsString(L("db"));
        a.Tetelek->Post();
    }
    TDialogScript s;
    std::string sorok;
    QString megjegyzes, memo;
    bool proforma = false;
    s.ExpectForm(L("TUjSzamlaForm"), [&](TForm* f) {
        auto* u = qobject_cast<TUjSzamlaForm*>(f);
        sorok = Sorok(u);
        megjegyzes = H(u, "MEGJEGYZES");
        memo = H(u, "memo");
        proforma = u->ProformaSzamla;
        return mrCancel;
    });
    s.Expect(L("Elveti a változtatásokat?"), L("Igen"));
    EXPECT_EQ(InvoicingHooks.KaruProformaSzerkesztoProc(a), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(proforma);
    EXPECT_EQ(sorok, "K-200, Címke (0,00 kg), KR-15, PO: AB7|12|3000\n 15% engedmény|-1.8|3000");
    EXPECT_EQ(megjegyzes, L("KR-15, PO: AB7"));
    EXPECT_TRUE(memo.endsWith(L("\rA(z) Doboz termékdíja 500 Ft"))) << memo.toStdString();
}

// High-bay storage fees: the item text with and without order number and
// second article; one run bills the partner's packages (or only the
// current one) with the summary attached and writes each package's fee
// record with the invoice, tagged with the run; a cancelled or failed save
// leaves no fee record.
TEST_F(UjSzamlaSzerkeszto, StorageFeesBilledOncePerRunWithTheInvoice)
{
    namespace D = MRTarolasiDijSzamla;
    const TDateTime tol = EncodeDate(2026, 3, 1), ig = EncodeDate(2026, 3, 31);
    EXPECT_EQ(D::TetelNev(L("KCS1"), L(" PO-7 "), L("K-30"), L(" ALT "), L("Doboz"), tol, ig, 31),
              L("Raktározási díj - KCS1 [PO: PO-7], K-30, ALT, Doboz (2026.03.01-2026.03.31, 31 nap)"));
    EXPECT_EQ(D::TetelNev(L("KCS1"), L(" "), L("K-30"), QString(), L("Doboz"), tol, ig, 31),
              L("Raktározási díj - KCS1, K-30, Doboz (2026.03.01-2026.03.31, 31 nap)"));
    EXPECT_ANY_THROW(D::_TarolasiDijSzamlazasa(nullptr));
    InvoicingInit::Initialization();
    QTemporaryDir mappa;
    Db().Exec("delete from mrtarolasidij; delete from tervixparams where opcionev in ('MR_KTSG_VTSZ',"
              " 'FAJLOK.CSATOLAS'); insert into tervixparams (opcionev, ertek) values ('MR_KTSG_VTSZ', '4901')");
    TervixQuery::ExecSQLParams(
        L("insert into tervixparams (opcionev, ertek) values ('FAJLOK.CSATOLAS', :v)"), {L("v")},
        {L("<R><DataSet><Meta><Field Name=\"JEL\" Type=\"ftString\" Size=\"20\"/>"
           "<Field Name=\"ROOT\" Type=\"ftWideString\" Size=\"200\"/>"
           "<Field Name=\"KELLALKONYVTAR\" Type=\"ftBoolean\"/></Meta><Records Count=\"1\"><Record>"
           "<Field Name=\"JEL\" Value=\"KSZ\"/><Field Name=\"ROOT\" Value=\"")
         + mappa.path() + L("\"/><Field Name=\"KELLALKONYVTAR\" Value=\"0\"/></Record></Records></DataSet></R>")});
    FreeGlobalOpcioTabla();
    const auto masolo = InstallerHooks.FajlMasolasAblakkalProc;
    InstallerHooks.FajlMasolasAblakkalProc = [](const QString& a, const QString& b) { return QFile::copy(a, b); };
    TRestoreGuard visszaallit([masolo] {
        InstallerHooks.FajlMasolasAblakkalProc = masolo;
        Db().Exec("delete from tervixparams where opcionev in ('MR_KTSG_VTSZ', 'FAJLOK.CSATOLAS')");
        FreeGlobalOpcioTabla();
    });
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(
        nullptr,
        L("select * from (values (11, 5, 1200.0, date '2026-03-01', date '2026-03-31', 31, 'KCS11', 'PO-1', 'K-30',"
          " '', 'Doboz', 300, 2, 10.0, 50.0, 100.0, date '2026-01-05', 'SZ-1'), (12, 5, 800.0, date '2026-03-10',"
          " date '2026-03-31', 22, 'KCS12', '', 'K-31', 'B', 'Tálca', 301, 0, 10.0, 50.0, 100.0, date '2026-03-10',"
          " 'SZ-2'), (13, 6, 90.0, date '2026-03-01', date '2026-03-31', 31, 'KCS13', '', 'K-32', '', 'Lap', 302, 1,"
          " 3.0, 5.0, 7.0, date '2026-02-01', 'SZ-3')) t(kod, partner, raktarozasi_dij, tarolas_mettol,"
          " tarolas_meddig, tarolt_napok, csomagszam, csomagpo, cikkszam, cikkszam2, cikknev, mrcikk,"
          " komissiok_szama, napidij_huf, komissio_huf, raktarmozgas_huf, tarolas_kezdete, szallitolevelszama)"
          " order by kod")));
    lista->Open();
    const auto dijak = [] {
        return Ertek(L("select count(*) || '|' || count(distinct futas) || '|' || coalesce(string_agg(csomag || ':'"
                       " || (szamfo = (select max(kod) from szamfo)) || ':' || ktsg_napidij_huf::int || ':' ||"
                       " (szamlazva is not null), ',' order by csomag), '') from mrtarolasidij"));
    };
    // Yes: both packages of partner 5 on one invoice, saved.
    TDialogScript s;
    s.Expect(L("A kijelölt partner minden kapcsolódó csomagját számlázni kívánja?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TUjSzamlaForm"), [](TForm* w) {
        auto* f = qobject_cast<TUjSzamlaForm*>(w);
        EXPECT_EQ(f->TKSzamal->RecordCount(), 2);
        f->TKSzamal->First();
        EXPECT_EQ(f->TKSzamal->FieldByName(L("NEV"))->AsString(),
                  L("Raktározási díj - KCS11 [PO: PO-1], K-30, Doboz (2026.03.01-2026.03.31, 31 nap)"));
        EXPECT_EQ(f->TKSzamal->FieldByName(L("AFA"))->AsInteger(), 5) << "the tariff number's rate";
        EXPECT_EQ(f->TempFajlok->RecordCount(), 1);
        f->BitBtn1Click();
        return f->ModalResult();
    });
    const int szamla = D::_TarolasiDijSzamlazasa(lista.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_GT(szamla, 0);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamal where kod = %1").arg(szamla)), L("2"));
    EXPECT_EQ(dijak(), L("2|1|11:true:10:true,12:true:10:true"));
    EXPECT_FALSE(lista->Filtered());
    // No, then cancelled: nothing of that run stays.
    ASSERT_TRUE(lista->Locate(L("kod"), 13));
    s.Expect(L("A kijelölt partner minden kapcsolódó csomagját számlázni kívánja?"), L("Nem"), TDialogScript::Exact);
    s.ExpectForm(L("TUjSzamlaForm"), [](TForm* w) {
        auto* f = qobject_cast<TUjSzamlaForm*>(w);
        EXPECT_EQ(f->TKSzamal->RecordCount(), 1);
        return TModalResult(mrCancel);
    });
    s.Expect(L("Elveti a változtatásokat?"), L("Igen"), TDialogScript::Exact);
    EXPECT_EQ(D::_TarolasiDijSzamlazasa(lista.get()), 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(dijak(), L("2|1|11:true:10:true,12:true:10:true"));
    // A fee record that cannot be written fails the whole save.
    Db().Exec("create function teszt_hiba() returns trigger language plpgsql as"
              " $$ begin raise exception 'injected'; end $$;"
              "create trigger teszt_hiba before insert on mrtarolasidij for each row execute function teszt_hiba()");
    const QString szamlak = Ertek(L("select count(*) from szamfo"));
    ASSERT_TRUE(lista->Locate(L("kod"), 13));
    s.Expect(L("A kijelölt partner minden kapcsolódó csomagját számlázni kívánja?"), L("Nem"), TDialogScript::Exact);
    s.ExpectForm(L("TUjSzamlaForm"), [](TForm* w) {
        auto* f = qobject_cast<TUjSzamlaForm*>(w);
        TDialogScript h;
        h.Expect(L("A számla mentése során hiba történt."), L("OK"));
        f->BitBtn1Click();
        EXPECT_TRUE(h.Ok()) << h.Report().toStdString();
        return TModalResult(mrCancel);
    });
    EXPECT_EQ(D::_TarolasiDijSzamlazasa(lista.get()), 0);
    Db().Exec("drop trigger teszt_hiba on mrtarolasidij; drop function teszt_hiba()");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), szamlak);
    EXPECT_EQ(dijak(), L("2|1|11:true:10:true,12:true:10:true"));
}

// Over random runs of fee records (empty counts and fees, fractions past the
// columns' four places, whole and fractional days, moments with and without
// a time), one statement writes the rows an insert per record wrote.
TEST_F(UjSzamlaSzerkeszto, StorageFeeRecordsByOneStatementEqualAnInsertPerRecord)
{
    namespace D = MRTarolasiDijSzamla;
    std::mt19937 r(11922);
    const auto veletlen = [&r](int Fajta) -> QVariant {
        if (r() % 5 == 0)
            return QVariant();
        switch (Fajta) {
        case 0:
            return int(r() % 1000);
        case 1:
            return double(r() % 10000000) / (r() % 2 ? 7.0 : 1000.0);
        default:
            return QDateTime(QDate(2026, 1, 1).addDays(int(r() % 90)),
                             r() % 2 ? QTime(0, 0) : QTime(int(r() % 24), int(r() % 60), int(r() % 60)));
        }
    };
    const QString sorok = L("select string_agg(concat_ws(':', mrcikk, csomag, komissiok_szama, tarolt_napok,"
                            " ktsg_napidij_huf, ktsg_komissio_huf, ktsg_raktarmozgas_huf, tarolas_mettol, x_ins_user,"
                            " szamlazva = now(), szamfo, futas), ',' order by kod) from mrtarolasidij");
    Db().Exec("delete from mrtarolasidij");
    for (int kor = 0; kor < 8; ++kor) {
        SCOPED_TRACE(kor);
        std::vector<D::TDijRekord> rekordok(1 + r() % 40);
        for (size_t i = 0; i < rekordok.size(); ++i) {
            D::TDijRekord& d = rekordok[i];
            d = {veletlen(0), veletlen(0), veletlen(0), veletlen(1), veletlen(1), veletlen(1), veletlen(2),
                 int(300 + i)};
        }
        const QString futas = L("5f0c1a2e-0000-4000-8000-00000000000") + QString::number(kor);
        QString vart;
        {
            TPgTransaction tr(Conn());
            for (const D::TDijRekord& d : rekordok)
                Conn()->ExecSQL(
                    L("insert into mrtarolasidij (mrcikk, csomag, komissiok_szama, tarolt_napok, ktsg_napidij_huf,"
                      " ktsg_komissio_huf, ktsg_raktarmozgas_huf, tarolas_mettol, x_ins_user, szamlazva, szamfo,"
                      " futas) values ($1, $2, coalesce($3, 0), coalesce($4, 0), $5, $6, $7, $8, $9, now(), $10,"
                      " cast($11 as uuid))"),
                    {d.Mrcikk, d.Csomag, d.Komissiok, d.Napok, d.Napidij, d.Komissio, d.Raktarmozgas, d.Mettol, 7,
                     900 + kor, futas});
            vart = Conn()->QueryValue(sorok).toString();
            tr.Rollback();
        }
        TPgTransaction tr(Conn());
        const quint64 elotte = Conn()->RoundTrips();
        EXPECT_EQ(D::DijRekordokIrasa(Conn(), rekordok, futas, 7, 900 + kor), int(rekordok.size()));
        EXPECT_EQ(Conn()->RoundTrips() - elotte, 1u);
        EXPECT_EQ(Conn()->QueryValue(sorok).toString(), vart);
        tr.Rollback();
    }
    EXPECT_EQ(D::DijRekordokIrasa(Conn(), {}, L("5f0c1a2e-0000-4000-8000-000000000000"), 7, 1), 0);
}

// The credit check at saving: over the partner's limit the user is asked
// whether to turn the invoice into cash; a limit of 0 asks as soon as the
// debt with the invoice is above 0; a limit past the 32-bit range holds.
TEST_F(UjSzamlaSzerkeszto, TheCreditCheckAtSavingOffersCashOverTheLimit)
{
    GlobalOpcioTabla()->WriteBool(L("szamla.kp_kintlevo"), true);
    SzData::Felejt();
    const QString kerdes = L("Ezzel a számlával a partner kintlévősége meghaladná az engedélyezettet, ezért csak kp lehet!");
    const auto lezar = [&](const char* Hitelkeret, const char* Tartozas, const char* Valasz) {
        Db().Exec(L("update partner set hitelkeret = %1, tartozas = %2 where code = 5")
                      .arg(QLatin1String(Hitelkeret), QLatin1String(Tartozas)));
        TUjSzamlaForm* f = Uj(5);
        Sor(f, "Szórólap", "1", "100");
        TDialogScript s;
        if (Valasz)
            s.Expect(kerdes, L(Valasz));
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << Hitelkeret << ": " << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrOk);
        return Ertek(L("select fizmod || '|' || (fizetes = current_date) || '|' || fizetett from szamfo where kod = %1")
                         .arg(f->UtolsoSzamlakod));
    };
    // 2 999 999 900 + 100 + 27 passes 3 000 000 000.
    EXPECT_EQ(lezar("3000000000", "2999999900", "Igen"), L("1|true|127.00")) << "yes: cash, paid today";
    EXPECT_EQ(lezar("3000000000", "2999999900", "Nem"), L("2|false|0.00")) << "no: the transfer stays";
    EXPECT_EQ(lezar("3000000000", "2999999873", nullptr), L("2|false|0.00")) << "at the limit no question";
    EXPECT_EQ(lezar("0", "0", "Nem"), L("2|false|0.00")) << "a limit of 0 asks";
    EXPECT_EQ(Ertek(L("select hitelkeret from partner where code = 5")), L("0"));
    GlobalOpcioTabla()->WriteBool(L("szamla.kp_kintlevo"), false);
    SzData::Felejt();
    EXPECT_EQ(lezar("0", "0", nullptr), L("2|false|0.00")) << "the option off: no question";
}

// The accounting pre-check runs in the save on installations 1, 111, 1111
// and 142: "stop" writes nothing, "go on" saves; elsewhere it does not run.
TEST_F(UjSzamlaSzerkeszto, TheAccountingPreCheckRunsInTheSaveOnItsInstallations)
{
    const auto uj = [] {
        TUjSzamlaForm* f = Uj(5);
        Sor(f, "Szórólap", "1", "100");
        f->TKSzamal->Edit();
        f->TKSzamal->FieldByName(L("VTSZ"))->SetAsString(L("9999"));
        f->TKSzamal->Post();
        return f;
    };
    const QString hiba = L("A számla tételei között van olyan, amelyik hibás, ezért a számla könyvelői rendszerbe történő "
                           "feladásánál problémákat okozhat! A hiba oka:\nA megadott VTSZ (\"9999\") hiányzik a törzsből!");
    {
        tvxtest::TInstallationScope ny{142};
        TUjSzamlaForm* f = uj();
        {
            TDialogScript s;
            s.Expect(hiba, L("Igen"));
            f->BitBtn1Click();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0")) << "stop writes nothing";
        {
            TDialogScript s;
            s.Expect(hiba, L("Nem"));
            f->BitBtn1Click();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(f->ModalResult(), mrOk);
        EXPECT_EQ(Ertek(L("select string_agg(vtsz, ',') from szamal")), L("9999"));
    }
    tvxtest::TInstallationScope ny{5};
    TUjSzamlaForm* f = uj();
    TDialogScript s;
    f->BitBtn1Click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->ModalResult(), mrOk);
}

// The item pre-check of installations 325 and 485 stops the save with its
// text and writes nothing; "Ft" becomes "HUF".
TEST_F(UjSzamlaSzerkeszto, TheItemPreCheckStopsTheSaveOnItsInstallations)
{
    Db().Exec("insert into taska (szam, taskaszam, cim, allapot) values (101, 'T101', 'Katalógus', 10)");
    for (const int kod : {325, 485}) {
        SCOPED_TRACE(kod);
        tvxtest::TInstallationScope ny{kod};
        const auto uj = [](const char* Dev, const char* Taska, const char* Db) {
            TUjSzamlaForm* f = Uj(5);
            Sor(f, "Szórólap", "1", "100");
            f->TKSzamal->Edit();
            f->TKSzamal->FieldByName(L("taska"))->SetAsString(L(Taska));
            f->TKSzamal->FieldByName(L("DB"))->SetAsString(L(Db));
            f->TKSzamal->Post();
            f->TSzamfo->Edit();
            f->TSzamfo->FieldByName(L("dev"))->SetAsString(L(Dev));
            f->TSzamfo->Post();
            return f;
        };
        TUjSzamlaForm* f = uj("ft", "T101", "1");
        {
            TDialogScript s;
            s.Expect(L("A \"Ft\" devizanem helyett \"HUF\" használandó!"), L("OK"), TDialogScript::Exact);
            f->BitBtn1Click();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(H(f, "dev"), L("HUF"));
        const struct {
            const char* Dev;
            const char* Taska;
            const char* Db;
            const char* Hiba;
        } esetek[] = {
            {"HUFF", "T101", "1", "A devizanemnek 3 karakteresnek kell lennie!"},
            {"HUF", "", "1", "A táskaszám megadása kötelező!"},
            {"HUF", "T999", "1", "Az adott táskaszám nem található a táskák között!(\"T999\")"},
            {"HUF", "T101", "0", "Felhasználói megszakítás!"},
        };
        for (const auto& e : esetek) {
            SCOPED_TRACE(e.Hiba);
            TUjSzamlaForm* g = uj(e.Dev, e.Taska, e.Db);
            TDialogScript s;
            if (QLatin1String(e.Dev) == QLatin1String("HUFF"))
                s.Expect(L("A számla devizaneme nem HUF, ennek ellenére az árfolyam értéke 1!"), L("Igen"));
            if (QLatin1String(e.Db) == QLatin1String("0"))
                s.Expect(L("A számla 0-s mennyisége(ke)t is tartalmaz. Biztos, hogy folytatja a műveletet?"), L("Nem"));
            s.Expect(L("A számla mentése során hiba történt.\nA hibaüzenet: ") + L(e.Hiba), L("OK"));
            g->BitBtn1Click();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
    }
}

// A blank currency stops the save after the summary question, with the
// error of its own: nothing is written.
TEST_F(UjSzamlaSzerkeszto, ABlankCurrencyIsNeverSaved)
{
    TUjSzamlaForm* f = Uj(5);
    Sor(f, "Szórólap", "1", "100");
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("dev"))->SetAsString(L(" "));
    TDialogScript s;
    s.Expect(L("A számla devizaneme nem HUF, ennek ellenére az árfolyam értéke 1!"), L("Igen"));
    s.Expect(L("A deviza mező üres!"), L("Igen"));
    s.Expect(L("A devizanem üres vagy érvénytelen!"), L("OK"), TDialogScript::Exact);
    f->BitBtn1Click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
}

// A proforma's tax number is checked as an invoice's; the group number is
// checked on its own condition, also beside an empty buyer's number.
TEST_F(UjSzamlaSzerkeszto, TaxNumbersOfProformasAndGroupNumbersAreChecked)
{
    Db().Exec("update partner set orszagtipus = 0 where code = 5");
    TUjSzamlaForm* p = Uj(5, true);
    Sor(p, "Szórólap", "1", "100");
    p->TSzamfo->Edit();
    p->TSzamfo->FieldByName(L("adoszam"))->SetAsString(L("1234-5"));
    {
        TDialogScript s;
        s.Expect(L("\n - Az adószám nem megfelelelő hosszúságú!\n  Mégis folytatja?"), L("Nem"), TDialogScript::Exact);
        p->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from pszamfo")), L("0"));
    TUjSzamlaForm* f = Uj(5);
    Sor(f, "Szórólap", "1", "100");
    f->TSzamfo->Edit();
    f->TSzamfo->FieldByName(L("adoszam"))->SetAsString(QString());
    f->TSzamfo->FieldByName(L("csoportadoszam"))->SetAsString(L("1234-5"));
    {
        TDialogScript s;
        s.Expect(L("Csoportadószám: \n\n - Az adószám nem megfelelelő hosszúságú!\n  Mégis folytatja?"), L("Nem"),
                 TDialogScript::Exact);
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
}

// "Lezár" without lines ends silently: no error, no log item, the editor
// stays open.
TEST_F(UjSzamlaSzerkeszto, AnInvoiceWithoutLinesEndsTheSaveSilently)
{
    TUjSzamlaForm* f = Uj(5);
    f->SetModalResult(mrNone);
    TDialogScript s;
    f->BitBtn1Click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(s.Seen().isEmpty());
    EXPECT_EQ(f->ModalResult(), mrNone) << "the editor stays open";
    EXPECT_EQ(Ertek(L("select count(*) from altalanos_db_naplo")), L("0"));
    EXPECT_EQ(Ertek(L("select count(*) from szamfo")), L("0"));
}

// The editor runs the steps of the invoice it saved and tells a failure;
// another user's save never runs them; the owner's next save retries them
// once.
TEST_F(UjSzamlaSzerkeszto, TheFollowUpStepsRunForTheirOwnInvoiceAndUser)
{
    bool nyomtatoKi = true;
    QList<int> nyomtatott, penztar;
    TervixSzamlaMentes::Regisztral(L("NYOMTATAS"), [&](int Kod) {
        if (nyomtatoKi)
            throw Exception(L("A nyomtató nem elérhető!"));
        nyomtatott << Kod;
    });
    TervixSzamlaMentes::Regisztral(L("PENZTAR"), [&](int Kod) { penztar << Kod; });
    const TRestoreGuard vissza([] {
        TervixSzamlaMentes::Regisztral(L("NYOMTATAS"), {});
        TervixSzamlaMentes::Regisztral(L("PENZTAR"), {});
    });
    Db().Exec("update partner set fizmod = 1 where code = 5");
    const auto lezar = [](const QString& Hiba) {
        TUjSzamlaForm* f = Uj(5);
        Sor(f, "Szórólap", "1", "100");
        TDialogScript s;
        if (!Hiba.isEmpty())
            s.Expect(Hiba, L("OK"));
        f->BitBtn1Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrOk) << "saved: the editor closes with OK";
        return f->UtolsoSzamlakod;
    };
    const int a = lezar(L("A számla mentése sikerült, de a további műveletek közben hiba történt.\nA hibaüzenet: "
                          "NYOMTATAS: A nyomtató nem elérhető!"));
    EXPECT_TRUE(nyomtatott.isEmpty());
    EXPECT_EQ(penztar, QList<int>{a});
    nyomtatoKi = false;
    int b = 0;
    {
        tvxtest::TUserScope masik{8};
        b = lezar(QString());
    }
    EXPECT_EQ(nyomtatott, QList<int>{b}) << "another user's save prints only its own invoice";
    EXPECT_EQ(penztar, (QList<int>{a, b}));
    const int c = lezar(QString());
    EXPECT_EQ(nyomtatott, (QList<int>{b, c, a})) << "the owner's next save retries the print once";
    EXPECT_EQ(Ertek(L("select count(*) from szamla_utomunka where tipus = 'NYOMTATAS' and kesz is null")), L("0"));
    EXPECT_EQ(Ertek(L("select string_agg(distinct userkod::text, ',') from szamla_utomunka")), L("7,8"));
}

}  // namespace

}  // namespace test_ujszamla
