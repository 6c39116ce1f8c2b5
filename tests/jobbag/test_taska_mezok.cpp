// The job-bag editor's field handlers on the test server: the partner panel,
// the label and serial-number texts, new invoice rows, the commission, the
// actual costs of the job, the product category and the calculated totals.
#include "jobbag/jobbaginit.h"
#include "hooks/kommunikaciohooks.h"
#include "jobbag/taska.h"
#include "jobbag/taskaklise.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "partners/partner.h"
#include "communication/letters/vissza.h"
#include "platform/db/clientdataset.h"
#include "platform/gui/forms.h"
#include "platform/core/datetime.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdbnevcombo.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_taska_mezok {

namespace {

// Users and the lock connection are set up once for the suite, while the table rows, the GUI data
// module and the log buffer are renewed for each test. Szerkeszto() gives a test its private
// editor; tests that go through the loader use the shared editor of Taska, which outlives the test
// and is put back to a closed state in TearDown.
class JobBagFields : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The table felhasznalo is not in the truncate list below, so these two users stay for the
        // whole suite. Partner keepers and responsible users refer to 7, and the logged-in test
        // user is 950.
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (7, 'kovacs', 'Kovács Béla'), "
                    "(950, 'teszt', 'Teszt Elek')"));
        // The first call fills p, the second connects with it, and the user is set on the
        // connection that results, so the three calls depend on their order.
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        // Teardown runs in the reverse order of the setup: the shared editor goes while the lock
        // connection is still open, and the base suite is closed last.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // Installation 300 is the default here. A test that needs another one opens its own scope
    // inside, before the handler under test runs.
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    // Emptying these tables lets the tests insert the same fixed keys again, such as partner 501
    // and job bag 10.
    tvxtest::TTruncateEachTest FUres{
        Db(),
        {"taska", "munka", "tag", "partner", "szamla", "naplo", "taskatodo", "tvxdb_zarolasok", "allapot", "cimke",
         "etikettfo", "szigsorszcikk", "tetel", "mmuvelet", "bizfo", "bizal", "mozgas", "bszamal", "taskateg", "vtsz",
         "termekdij", "autolog", "parjog", "nev", "ajanlat"}};

    void SetUp() override
    {
        // The job bag has two keys: szam 10 and the text T'10. Some tables refer to it by the
        // number (munka, bizfo), others by the text (tetel, bszamal). The apostrophe in the text
        // makes a handler fail if it puts the value into SQL unquoted.
        Db().Exec(L("insert into allapot (kod, nev) values (0, 'Új');"
                    "insert into partner (code, company) values (501, 'Plakát Kft.');"
                    "insert into taska (szam, taskaszam, partner, cim, allapot, dev, szamlaarfolyam) values "
                    "(10, 'T''10', 501, 'Alap', 0, 'EUR', 390.5);"
                    "insert into munka (kod, taska, verzio, cim, pld) values (100, 10, 0, 'Alap', 1000);"));
        FGui = std::make_unique<TGuiAdatmodul>();
        // The global is a plain pointer to the module owned by FGui. It is set before an editor is
        // built, and TearDown clears it before the module is destroyed, so it does not point to a
        // dead object.
        GuiAdatmodul = FGui.get();
        GetGyekData();
        // Log lines are kept in memory during a test, where NaploMemoriaLista can read them back;
        // TearDown makes the matching call with false.
        TervixNaplo::NaploPufferbeIs(true, true);
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        // The private editor is destroyed while the GUI data module still exists; the module
        // itself goes at the end.
        FForm.reset();
        // The shared editor exists if some test has called the loader, and it is freed at the end
        // of the suite. Until then it must not carry an open edit, open tables or a lock into the
        // next test, whose rows are new.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            // Cancel is called for a pending edit or insert; a closed or browsing dataset is
            // passed over.
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
        }
        TervixNaplo::NaploPufferbeIs(false, true);
        GuiAdatmodul = nullptr;
        FGui.reset();
    }
    // An editor of its own on the job bag's row and job (no lock taken).
    TTaskaForm* Szerkeszto(const QString& Taskaszam = L("T'10"))
    {
        // The new form is built before the assignment destroys the previous one, so a pointer from
        // an earlier call is invalid once this line has run.
        FForm = std::make_unique<TTaskaForm>(nullptr);
        TTaskaForm* f = FForm.get();
        f->Taska->ParamByName(L("tsz"))->SetAsString(Taskaszam);
        f->Taska->Open();
        f->Taska->Edit();
        f->Munka->ParamByName(L("taska"))->SetAsInteger(f->Taska->FieldByName(L("szam"))->AsInteger());
        f->Munka->Open();
        f->Todo->ParamByName(L("taska"))->SetAsInteger(f->Taska->FieldByName(L("szam"))->AsInteger());
        f->Todo->Open();
        return f;
    }
    // Sor reads what is stored in the database, V what the dataset holds at the moment, edits not
    // yet posted included. Their number texts differ too: Sor gives 390.5000 with a point, while V
    // can give 12,5 with a comma.
    static QString Sor(const QString& Sql) { return Db().QueryRows(Sql).join(L("\n")); }
    static QString V(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }

    // The module is declared before the form, so the form would be destroyed first even without
    // the resets in TearDown.
    std::unique_ptr<TGuiAdatmodul> FGui;
    std::unique_ptr<TTaskaForm> FForm;
};

// ---------------------------------------------------------------- partner panel

TEST_F(JobBagFields, ThePartnerPanelShowsContractPaymentWarningsKeeperAndStopSignsByCase)
{
    // The field partner is a piece of an UPDATE's SET list, and memo holds the expected lines
    // separated by \r. A null figyelmeztetes means that no dialog is expected.
    struct Eset {
        int nyomda;
        const char* partner;   // columns after code, company
        const char* memo;
        bool stop, stop2, piros;
        const char* kapcs;
        const char* figyelmeztetes;   // the costing module's partner warning
    };
    const Eset esetek[] = {
        // no contract: only the contract line first, then the payment mode
        {300, "aszf=false, engedely=0, cfizmod='Átutalás'", "A partnernek nincs szerződése!\rFizetés: Átutalás",
         false, false, false, "", nullptr},
        // an expired contract, the remark and the warning; level 1: the second sign only
        {300, "aszf=true, aszflejar='2020-01-01', engedely=1, szamlamemo='Előre fizet', szallengmemo='Tartozik!'",
         "A partnernek lejárt a szerződése!\rElőre fizet\rTartozik!", false, true, true, "",
         "A megrendelőnek csak engedéllyel lehet szállítani!"},
        // installation 129 does not report the expired contract; level 2: both signs
        {129, "aszf=true, aszflejar='2020-01-01', engedely=2, ugyintezo=7", "", true, true, false, "Kovács Béla",
         "A megrendelőnek táskát csak engedéllyel indíthat!"},
        // a valid contract says nothing
        {300, "aszf=true, aszflejar='2099-01-01', engedely=0", "", false, false, false, "", nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.partner);
        Db().Exec(L("update partner set %1 where code=501").arg(L(e.partner)));
        // The installation is switched before the editor is built and lasts for one pass of the
        // loop, so the expired contract is tested on 300 as well as on 129.
        tvxtest::TInstallationScope nyomda{e.nyomda};
        TTaskaForm* f = Szerkeszto();
        TDialogScript s;
        if (e.figyelmeztetes)
            s.Expect(L(e.figyelmeztetes), L("OK"));
        f->FillszamlaMemo();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->tePartnernev->text(), L("Plakát Kft."));
        EXPECT_EQ(f->SzamlaInfoSzoveg(), L(e.memo));
        // The text control breaks lines with \n where SzamlaInfoSzoveg has \r, so the expected
        // text is converted before the comparison.
        EXPECT_EQ(f->memoSzamlainfo2->toPlainText(), L(e.memo).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // The form is never shown here, so isVisible() would be false for both signs.
        // isVisibleTo(parent) tells whether the sign itself was switched on.
        EXPECT_EQ(f->StopSign->isVisibleTo(f->StopSign->parentWidget()), e.stop);
        EXPECT_EQ(f->StopSign2->isVisibleTo(f->StopSign2->parentWidget()), e.stop2);
        EXPECT_EQ(f->tePartnernev->palette().color(QPalette::Text), e.piros ? QColor(255, 0, 0) : QColor(Qt::black));
        // The tooltip belongs to the red name: it has text exactly when the name is red.
        EXPECT_EQ(f->tePartnernev->toolTip().isEmpty(), !e.piros);
        EXPECT_EQ(f->eKapcs->text(), L(e.kapcs));
        // A case sets just the columns it needs, so the row must be reset after it. Otherwise
        // engedely=2 or ugyintezo=7 of the third case would reach the fourth.
        Db().Exec(L("update partner set aszf=false, aszflejar=null, engedely=0, cfizmod=null, szamlamemo=null, "
                    "szallengmemo=null, ugyintezo=null where code=501"));
    }
}

TEST_F(JobBagFields, OnInstallation331TheKeeperIsToldAndTheLoaderFillsThePanel)
{
    Db().Exec(L("update partner set ugyintezo=7 where code=501"));
    {
        // The scope ends with this block. The loader further down therefore runs on installation
        // 300, where no keeper message is scripted, yet the keeper's name still appears in eKapcs.
        tvxtest::TInstallationScope nyomda{331};
        TTaskaForm* f = Szerkeszto();
        TDialogScript s;
        s.Expect(L("A partner kapcsolattartója: Kovács Béla"), L("OK"));
        f->FillszamlaMemo();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // the loader of the one editor fills the panel
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    // Unlike Szerkeszto(), this goes through the shared editor's own loader. The panel and the
    // label text must be filled by it, with no handler called from the test.
    ASSERT_TRUE(f->GetTaska(L("T'10")));
    EXPECT_EQ(f->tePartnernev->text(), L("Plakát Kft."));
    EXPECT_EQ(f->eKapcs->text(), L("Kovács Béla"));
    EXPECT_EQ(f->Cimkenev->text(), L("Alapértelmezett cimke"));
}

// ---------------------------------------------------------------- label and serial numbers

TEST_F(JobBagFields, TheLabelTextFollowsTheJobBagsCodeOrThePartnersDefault)
{
    // A label is found in two steps: the code in cimke leads to etikett, and that to the name in
    // etikettfo. Code 12 gives row 2, 'Dobozcímke', and code 13 gives row 3, whose name is empty.
    Db().Exec(L("insert into etikettfo (kod, nev) values (1, 'Raklapcímke A'), (2, 'Dobozcímke'), (3, '');"
                "insert into cimke (kod, etikett) values (11, 1), (12, 2), (13, 3);"));
    struct Eset { int partnerCimke; int cimke; const char* vart; };
    // In the job bag's own cimke both 0 and -1 mean that it has no label, so the partner's
    // cimkekod decides. With {11, -1} the text comes from label 11 and carries the partner prefix;
    // with {11, 12} the partner's label is ignored.
    const Eset esetek[] = {
        {0, 0, "Alapértelmezett cimke"},                    // no default anywhere
        {11, -1, "Partnernél beállítva: Raklapcímke A"},    // the partner's default
        {13, 0, "Alapértelmezett cimke"},                   // the partner's default has no name
        {11, 12, "Dobozcímke"},                             // the job bag's own label wins
        {0, 13, "Alapértelmezett cimke"},                   // a nameless label keeps the default
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vart);
        Db().Exec(L("update partner set cimkekod=%1 where code=501; update taska set cimke=%2 where szam=10")
                      .arg(e.partnerCimke)
                      .arg(e.cimke));
        TTaskaForm* f = Szerkeszto();
        EXPECT_EQ(f->SetCimkeSzoveg(), L(e.vart));
    }
    // the button goes back to the partner's default
    Db().Exec(L("update partner set cimkekod=11 where code=501; update taska set cimke=12 where szam=10"));
    TTaskaForm* f = Szerkeszto();
    // The button stores -1 in the job bag, not the partner's code 11. The text is derived from the
    // partner, so the label changes from 'Dobozcímke' to the partner's 'Raklapcímke A'.
    f->CimkenevPropertiesButtonClick();
    EXPECT_EQ(f->Taska->FieldByName(L("cimke"))->AsInteger(), -1);
    EXPECT_EQ(f->Cimkenev->text(), L("Partnernél beállítva: Raklapcímke A"));
}

TEST_F(JobBagFields, StrictSerialNumberingShowsItsArticleAndLocksTheGroup)
{
    Db().Exec(L("insert into szigsorszcikk (kod, nev) values (1, 'Számlatömb');"
                "update taska set szigsorsz=true, szigsorszcikk=1 where szam=10"));
    TTaskaForm* f = Szerkeszto();
    f->SetLCSorszam();
    EXPECT_EQ(f->teSzigcikknev->text(), L("Számlatömb"));
    EXPECT_FALSE(f->lcSorszamos->isEnabled());
    // The article code stays 1 in the row and only the flag changes. The flag alone must then
    // replace the article name and enable the group again, and it is read from the unposted row.
    f->Taska->FieldByName(L("szigsorsz"))->SetAsBoolean(false);
    f->SetLCSorszam();
    EXPECT_EQ(f->teSzigcikknev->text(), L("- Nem szigorú sorszám -"));
    EXPECT_TRUE(f->lcSorszamos->isEnabled());
}

// ---------------------------------------------------------------- invoice rows, commission, responsible user

TEST_F(JobBagFields, ANewInvoiceRowTakesTheJobBagsCurrencyRateAndTheUser)
{
    TTaskaForm* f = Szerkeszto();
    // The invoice rows are opened on demand, so this call has to come before Append; the ASSERT
    // stops the test if the dataset is still closed.
    f->CheckSzamlaOpen();
    ASSERT_TRUE(f->Szamla->Active());
    f->Szamla->Append();
    // Only the name is entered by hand. The job bag number, EUR, the rate 390.5 and the user's
    // name must be filled in by the editor's handlers between Append and Post.
    f->Szamla->FieldByName(L("nev"))->SetAsString(L("Szórólap"));
    f->Szamla->Post();
    EXPECT_EQ(Sor(L("select concat_ws('|', taska, nev, dev, arfolyam, rogzitette) from szamla")),
              L("10|Szórólap|EUR|390.5000|Teszt Elek"));
}

TEST_F(JobBagFields, TheCommissionIsTruncatedAfterASmallNudgeAwayFromZero)
{
    // The amount is szamlazott * jutalek / 100. 999 at 12.5 is 124.875 and must stay 124, so this
    // is not rounding; 999.5 at 1 is 9.995 and must become 10. The nudge thus has to cover 0.005
    // but stay below 0.125, and the negative cases mirror this.
    struct Eset { double szamlazott, jutalek; qint64 vart; };
    const Eset esetek[] = {{1000, 12.5, 125}, {999, 12.5, 124}, {-999, 12.5, -124}, {1000, 3, 30},
                           {999.5, 1, 10}, {-999.5, 1, -10}, {0, 10, 0}};
    for (const Eset& e : esetek)
        EXPECT_EQ(TTaskaForm::JutalekFt(e.szamlazott, e.jutalek), e.vart) << e.szamlazott << " " << e.jutalek;
}

TEST_F(JobBagFields, TheResponsibleUserCannotBeEmptied)
{
    Db().Exec(L("update taska set userkod=7 where szam=10"));
    TTaskaForm* f = Szerkeszto();
    // Enter and Exit work as a pair around a change of the field. Exit turns the emptied value 0
    // back into the 7 that was there on Enter, so Enter is called again before the second change.
    f->GyekesComboEnter();
    f->Taska->FieldByName(L("userkod"))->SetAsInteger(0);
    f->GyekesComboExit();
    EXPECT_EQ(f->Taska->FieldByName(L("userkod"))->AsInteger(), 7);
    // another user chosen stays
    f->GyekesComboEnter();
    f->Taska->FieldByName(L("userkod"))->SetAsInteger(950);
    f->GyekesComboExit();
    EXPECT_EQ(f->Taska->FieldByName(L("userkod"))->AsInteger(), 950);
}

// ---------------------------------------------------------------- actual values

TEST_F(JobBagFields, ActualValuesFromOperationsStockMovementsAndSupplierInvoices)
{
    {
        // nothing recorded: every value 0
        Db().Exec(L("update munka set tenyelo=9, tenynyom=9, tenykot=9, tenymuvelet=9, tenyanyag=9, tenyalvall=9"));
        // The columns were just filled with 9, so the zeros expected below prove that the handler
        // writes a value even when it finds no records.
        TTaskaForm* f = Szerkeszto();
        f->SetTenyErtekek();
        EXPECT_EQ(Sor(L("select concat_ws('|', tenyelo, tenynyom, tenykot, tenymuvelet, tenyanyag, tenyalvall) "
                        "from munka where kod=100")),
                  L("0|0|0|0|0|0"));
    }
    // The time in ora is in minutes and oradij is per hour: 30 minutes at 6000 give 3000. An
    // operation's material is netto times anyag: 150 * 2 + 10 * 0.5 = 305. The supplier's invoices
    // add up to 2 * 1500 + 250 = 3250. The rows of T-99 and the stock document without a job bag
    // must be left out.
    Db().Exec(L("insert into mmuvelet (kod, nev, oradij, muvelet, anyag) values "
                "(1, 'Levilágítás', 6000, 1, 0), (2, 'Nyomás', 12000, 2, 2), (3, 'Vágás', 3000, 3, 0.5), "
                "(4, 'Hajtogatás', 6000, 4, 0);"
                // 30 min prepress, 60 + 30 min printing of 100 + 50, 20 min cutting of 10, 10 min folding
                "insert into tetel (taska, muvelet, ora, netto) values ('T''10', 1, 30, 0), ('T''10', 2, 60, 100), "
                "('T''10', 2, 30, 50), ('T''10', 3, 20, 10), ('T''10', 4, 10, 0), ('T-99', 1, 600, 0);"
                "insert into mozgas (kod, keszletmod) values (1, -1), (2, 1);"
                // issued 10 x 500 and 5 x 20, returned 2 x 500; another job bag's issue
                "insert into bizfo (kod, mozgas, taska) values (1, 1, 10), (2, 2, 10), (3, 1, null);"
                "insert into bizal (kod, cikk, mennyiseg, ertek) values (1, 1, 10, 500), (1, 2, 5, 20), "
                "(2, 1, 2, 500), (3, 1, 100, 500);"
                "insert into bszamal (bszamfo, taska, db, netto) values (1, 'T''10', 2, 1500), (1, 'T''10', 1, 250), "
                "(1, 'T-99', 9, 9);"));
    TTaskaForm* f = Szerkeszto();
    f->SetTenyErtekek();
    // prepress 3000, printing 12000 + 6000, finishing 1000 + 1000; material 300 + 5 from the operations,
    // 5100 issued less 1000 returned
    EXPECT_EQ(Sor(L("select concat_ws('|', tenyelo, tenynyom, tenykot, tenymuvelet, tenyanyag, tenyalvall) "
                    "from munka where kod=100")),
              L("3000|18000|2000|23000|4405|3250"));
    // Browse state means the handler has posted its values and leaves no open edit on the job.
    EXPECT_EQ(f->Munka->State(), dsBrowse);
}

// ---------------------------------------------------------------- product category

TEST_F(JobBagFields, AProductCategorySetsTariffNumberVatAndProductFeeWithItsQuestions)
{
    // The tariff number of category 2 consists of blanks and must count as missing. Categories 1
    // and 3 share fee category 3, so changing between them raises no fee question.
    Db().Exec(L("insert into taskateg (kod, nev, vtsz, termekdij) values (1, 'Könyv', '4901', 3), "
                "(2, 'Egyéb', '  ', 4), (3, 'Plakát', '4911', 3);"
                "insert into vtsz (kod, nev, afa) values ('4901', 'Könyv', 5), ('4911', 'Nyomtatvány', 27);"
                "insert into termekdij (kod, nev, ar, nyilatkozatkell) values (3, 'Papír', 19, true), "
                "(4, 'Egyéb', 57, false);"
                "update taska set kateg=1, termekdij=0, vtsz=null, afa=null where szam=10;"));
    // The rows were inserted after SetUp had created the data module, so the fee categories are
    // loaded here before the editor uses them.
    FGui->TermekdijBetoltes();
    TTaskaForm* f = Szerkeszto();
    {
        // no tariff number and no fee category yet: taken without a question, the declaration to-do put on
        TDialogScript s;
        // With vtsz empty and termekdij 0 there is nothing to overwrite, so no question is
        // scripted. The VAT code 5 comes from the vtsz row of 4901, and td shows 19, the price of
        // fee category 3.
        f->SetTermekKateg();
        for (const QString& h : s.Failures())
            ADD_FAILURE() << h.toStdString();
        EXPECT_EQ(V(f->Taska, "vtsz") + L("|") + V(f->Taska, "afa") + L("|") + V(f->Taska, "termekdij") + L("|") +
                      V(f->Taska, "td"),
                  L("4901|5|3|19"));
    }
    {
        // a category without a tariff number leaves vtsz and afa; the fee category asks
        TDialogScript s;
        s.Expect(L("Módosítja a termékdíj kategóriát is?"), L("Nem"));
        // The stored fee category is 3 and the new one is 4, hence the question. The answer no
        // keeps 3, while kateg itself stays at 2.
        f->Taska->FieldByName(L("kateg"))->SetAsInteger(2);
        f->SetTermekKateg();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(V(f->Taska, "vtsz") + L("|") + V(f->Taska, "afa") + L("|") + V(f->Taska, "termekdij"),
                  L("4901|5|3"));
    }
    {
        // another tariff number asks; no keeps it
        TDialogScript s;
        s.Expect(L("Módosítja a táska VTSz számát is? (4911)"), L("Nem"));
        f->Taska->FieldByName(L("kateg"))->SetAsInteger(3);
        f->SetTermekKateg();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(V(f->Taska, "vtsz"), L("4901"));
    }
    {
        // yes takes it with its VAT code
        TDialogScript s;
        s.Expect(L("Módosítja a táska VTSz számát is? (4911)"), L("Igen"));
        // The category is still 3 from the previous block, but the row kept 4901 there. The
        // numbers still differ, so calling the handler again repeats the question.
        f->SetTermekKateg();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(V(f->Taska, "vtsz") + L("|") + V(f->Taska, "afa"), L("4911|27"));
    }
    // The handler ran more than once for category 3, so the check asks for at least one log line,
    // not for an exact number.
    EXPECT_GE(TervixNaplo::NaploMemoriaLista().filter(L("SetTermekKateg: (3) 'Plakát', vtsz: '4911'")).size(), 1);
}

TEST_F(JobBagFields, TheCategoryControlsValueAndAnUnknownCategory)
{
    // The vtsz table is left empty, so 4901 has no VAT code to look up, and fee category 0 brings
    // no fee question.
    Db().Exec(L("insert into taskateg (kod, nev, vtsz, termekdij) values (1, 'Könyv', '4901', 0);"
                "update taska set kateg=0, vtsz='4820', afa=27 where szam=10;"));
    TTaskaForm* f = Szerkeszto();
    // an empty control is category 0, unknown: nothing changes
    TcxDBTextEdit ed;
    f->SetTermekKateg(&ed);
    EXPECT_EQ(V(f->Taska, "vtsz") + L("|") + V(f->Taska, "afa"), L("4820|27"));
    // The row was stored with category 0, so the question about 4901 can come only from the
    // control's value 1: a control passed in takes precedence over the row.
    ed.SetEditValue(1);
    TDialogScript s;
    s.Expect(L("Módosítja a táska VTSz számát is? (4901)"), L("Igen"));
    f->SetTermekKateg(&ed);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // a tariff number outside the lookup keeps the VAT code
    EXPECT_EQ(V(f->Taska, "vtsz") + L("|") + V(f->Taska, "afa"), L("4901|27"));
}

// ---------------------------------------------------------------- partner change, switch to the quote

TEST_F(JobBagFields, APartnerChangeTellsTheOldKeeperOn331AndTheSameChoiceChangesNothing)
{
    Db().Exec(L("update partner set ugyintezo=7 where code=501;"
                "insert into partner (code, company, szallengmemo) values (502, 'Új Kft.', 'Figyelem');"
                "insert into nev (kod, partner, nev) values (31, 501, 'Régi Kontakt'), (32, 502, 'Új Kontakt');"
                "update taska set nev=31 where szam=10"));
    QList<KommunikacioSzolgaltatas::TUjUzenetParameterek> uzenetek;
    // The hook catches the message instead of opening a message window. It refers to the local
    // list, so it must be cleared before the test ends; TearDown does not do that.
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& u) {
        uzenetek << u;
        return true;
    };
    auto valasztas = [](int Partner, int Nev) {
        return [Partner, Nev](TForm* Form) {
            auto* p = qobject_cast<TPartnerForm*>(Form);
            EXPECT_TRUE(p->PartnerLista->Locate(L("code"), Partner));
            p->BitBtn1Click();
            p->NevKod = Nev;
            return p->ModalResult();
        };
    };
    tvxtest::TInstallationScope nyomda{331};
    TTaskaForm* f = Szerkeszto();
    {
        // the same partner and contact, and a cancelled choice: nothing
        TDialogScript s;
        s.ExpectForm(L("TPartnerForm"), valasztas(501, 31));
        s.ExpectForm(L("TPartnerForm"), L("Mégsem"));
        f->btnPartnerValtasClick();
        f->btnPartnerValtasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The editor is in edit state from the start, so State() would prove nothing here;
        // Modified() shows that no field was written.
        EXPECT_FALSE(f->Taska->Modified());
        EXPECT_TRUE(uzenetek.isEmpty());
    }
    // the plate page's presses of the new partner
    Db().Exec(L("delete from parflxgep; insert into parflxgep (pfg_partner, pfg_x_aktiv) values (501, true),"
                " (502, true), (502, true)"));
    TTaskaKliseForm* klise = TaskaKlise::TaskaKliseForm();
    // The plate form is put on the old partner first, with one press. The count of 2 after the
    // change shows that the partner change itself reopened the list for partner 502.
    TervixQuery::ReopenByParam(klise->parFlxGep, L("partner"), 501, true);
    EXPECT_EQ(klise->parFlxGep->RecordCount(), 1);
    TDialogScript s;
    s.ExpectForm(L("TPartnerForm"), valasztas(502, 32));
    // the costing module's partner warning of the new partner
    s.Expect(L("Figyelem"), L("OK"));
    // Partner 502 has no keeper, so although this is installation 331 just the delivery remark
    // appears as a dialog. The message about the change goes to user 7, the keeper of the old
    // partner.
    f->btnPartnerValtasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(klise->parFlxGep->RecordCount(), 2);
    TaskaKlise::TaskaKliseFormFelszabaditas();
    EXPECT_EQ(V(f->Taska, "partner") + L("|") + V(f->Taska, "nev"), L("502|32"));
    EXPECT_EQ(f->tePartnernev->text(), L("Új Kft."));
    EXPECT_EQ(f->SzamlaInfoSzoveg(), L("A partnernek nincs szerződése!\rFigyelem"));
    // The ASSERT protects the uzenetek[0] reads below and also shows that the earlier choices
    // without a change sent nothing.
    ASSERT_EQ(uzenetek.size(), 1);
    EXPECT_EQ(uzenetek[0].Szoveg,
              L("A megrendelő megváltozott!\rTáska: T'10. Alap\rÚj partner: Új Kft.\rRégi partner: Plakát Kft."));
    EXPECT_EQ(uzenetek[0].CimzettUser, 7);
    EXPECT_EQ(uzenetek[0].UzenetTipus, L("TSK"));
    EXPECT_TRUE(uzenetek[0].Csendes);
    KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
    Partner::PartnerFormFelszabaditas();
}

// "Kontakt:" picks one of the job bag's partner's contacts: a letter typed
// searches that list (nothing is written into the integer column), the
// pick stores the contact's code, and closing checks the contact against
// the same list.
TEST_F(JobBagFields, TheContactIsPickedFromThePartnersContactsAndCheckedAgainstThatList)
{
    // Contact 32 exists but belongs to partner 502, which the closing check must notice. The other
    // columns of the job bag are filled so that the contact is the one thing that check reports.
    Db().Exec(L("insert into partner (code, company) values (502, 'Más Kft.');"
                "insert into nev (kod, partner, nev, beosztas) values (31, 501, 'Kiss Anna', 'grafikus'),"
                " (33, 501, 'Nagy Béla', 'beszerző'), (32, 502, 'Más Ember', '');"
                "update taska set nev=31, kereskedo=7, userkod=7, dodez_minosites='123' where szam=10"));
    TTaskaForm* f = Szerkeszto();
    TcxDBNevComboBox* k = f->NevCombo;
    EXPECT_EQ(k->Text(), L("Kiss Anna"));
    QStringList lista;
    for (k->ListQuery()->First(); !k->ListQuery()->Eof(); k->ListQuery()->Next())
        lista << V(k->ListQuery(), "nev");
    EXPECT_EQ(lista, (QStringList{"Kiss Anna", "Nagy Béla"}));

    // The form is shown for this part because the combo's inner control needs the focus for the
    // typed keys.
    f->show();
    k->InnerControl()->setFocus();
    // Selecting the whole text first makes the typed N replace 'Kiss Anna'. The search then stops
    // at 'Nagy Béla', code 33, which ValidateEdit writes into the row.
    QTest::keyClick(k->InnerControl(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(k->InnerControl(), L("N"));
    EXPECT_EQ(V(f->Taska, "nev"), L("31")) << "typing only searches";
    EXPECT_TRUE(k->ValidateEdit());
    EXPECT_EQ(V(f->Taska, "nev"), L("33"));
    f->hide();

    // a contact of another partner does not pass the closing check
    tvxtest::TInstallationScope biztonsagi{251};
    // The code is written straight into the dataset, since the combo's list would not offer a
    // contact of another partner.
    f->Taska->FieldByName(L("nev"))->SetAsInteger(32);
    TDialogScript s;
    s.Expect(L("A táska kontakt nincs kitöltve, vagy hibás!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(f->ZarasBiztonsagiEllenorzes());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(JobBagFields, TheSwitchToTheQuoteNeedsAQuoteTheRightAndAnExistingQuote)
{
    TTaskaForm* f = Szerkeszto();
    // no quote: nothing, not even a message
    TervixJogok::FelhasznaloJogai() = {};
    {
        TDialogScript s;
        f->btnKalkvaltasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_FALSE(f->AjanlatNyitas);
    }
    f->Taska->FieldByName(L("ajanlat"))->SetAsInteger(7201);
    f->Taska->FieldByName(L("verzio"))->SetAsInteger(2);
    {
        TDialogScript s;
        s.Expect(L("Nincs jogosultsága ajánlatot módosítani!"), L("OK"));
        f->btnKalkvaltasClick();
        // With 1850 among the rights the same click gets past the first message and stops at the
        // quote number, because 7201 is not in ajanlat yet. This fixes the order of the checks:
        // quote given, right, quote exists.
        TervixJogok::FelhasznaloJogai() = {1850};
        s.Expect(L("Ismeretlen ajánlatszám!"), L("OK"));
        f->btnKalkvaltasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_FALSE(f->AjanlatNyitas);
    }
    Db().Exec(L("insert into ajanlat (szam, partner, cim) values (7201, 501, 'Plakát')"));
    // The same editor succeeds once the quote is stored, so its existence is looked up at the
    // click. The number and version to open are left in the editor's fields.
    f->btnKalkvaltasClick();
    EXPECT_TRUE(f->AjanlatNyitas);
    EXPECT_EQ(f->AjanlatNyitasSzam, 7201);
    EXPECT_EQ(f->AjanlatNyitasVerzio, 2);
    // The set of rights is shared by the whole program, so it is emptied here for the tests that
    // follow.
    TervixJogok::FelhasznaloJogai().clear();
}

// ---------------------------------------------------------------- order confirmations

TEST_F(JobBagFields, AStoredLetterIsCopiedWithAllItemsAndPricesAsANewLetterOfToday)
{
    // The items are inserted against the order of their ids (3 before 1, 9 before 8), because the
    // copy has to list them by id. Letter 72 is there to show that its item is not copied along.
    Db().Exec(L("insert into visszafo (kod, taskaszam, partner, nev, targy, kelt) values "
                "(71, 10, 501, 'Kiss Anna', 'Visszaigazolás', '2020-05-05'), (72, 10, 501, 'Más', 'Más', '2021-01-01');"
                "insert into visszaal (id, kod, tipus, oldal) values (3, 71, 'Borító', '4'), (1, 71, 'Belív', '64'), "
                "(5, 72, 'Más', '1');"
                "insert into vlevelar (id, kod, nev, db, ear) values (9, 71, 'Csomagolás', 1, 1500), "
                "(8, 71, 'Nyomás', 1000, 12.5);"));
    TTaskaForm* f = Szerkeszto();
    std::unique_ptr<TVisszaForm, TFormDeleter> v(CreateForm<TVisszaForm>(nullptr));
    // The editor borrows the letter form while v owns it. The pointer is cleared after the copy,
    // because v is destroyed at the end of the test, before the editor.
    f->VisszaForm = v.get();
    f->CopyVisszalevel(71);
    f->VisszaForm = nullptr;
    auto sorok = [](TDataSet* d, const char* a, const char* b) {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next())
            r << V(d, a) + L("=") + V(d, b);
        return r.join(L(";"));
    };
    EXPECT_EQ(sorok(v->Levelal, "tipus", "oldal"), L("Belív=64;Borító=4"));
    EXPECT_EQ(sorok(v->levelar, "nev", "ear"), L("Nyomás=12,5;Csomagolás=1500"));
    // Insert state shows that the copy is a new letter not yet stored, and its date is today's
    // instead of the 2020-05-05 of the source.
    EXPECT_EQ(v->Vissza->State(), dsInsert);
    EXPECT_EQ(V(v->Vissza, "nev") + L("|") + V(v->Vissza, "targy") + L("|") + V(v->Vissza, "partner"),
              L("Kiss Anna|Visszaigazolás|501"));
    EXPECT_EQ(DateTimeToQDate(v->Vissza->FieldByName(L("kelt"))->AsDateTime()), QDate::currentDate());
}

// ---------------------------------------------------------------- installation actions

TEST_F(JobBagFields, TheProductionTypeUploadTakesThePartOfTheHighestPrintCost)
{
    TTaskaForm* f = Szerkeszto();
    // no parts: type 2, offset, other material
    f->btnZUPfeltoltesClick();
    EXPECT_EQ(Sor(L("select concat_ws('|', gyartas_tipus, geptipus, anyagtipus) from munka where kod=100")),
              L("2|Ofszet|Egyéb"));
    // 1000/500*50*1.1 = 110 for both digital parts; the first of them wins over the cheaper offset one
    Db().Exec(L("insert into tag (kod, munka, techkod, ford, nyomasiv, nyomasar, selejt, anyagtipus) values "
                "(1001, 100, 1, 1000, 1000, 50, 0, 'Karton'), (1002, 100, 46, 1000, 500, 50, 10, 'Műnyomó'), "
                "(1003, 100, 46, 1000, 500, 50, 10, 'Öntapadós'), (1004, 100, 1, 1000, 0, 50, 0, 'Nulla');"));
    // The cost is ford / nyomasiv * nyomasar, raised by the waste percentage. Part 1001 costs 1000
    // / 1000 * 50 = 50, parts 1002 and 1003 cost 110 each, and the tie goes to 1002, hence
    // 'Műnyomó'. Part 1004 has nyomasiv 0, which must not win or break the division.
    f->btnZUPfeltoltesClick();
    EXPECT_EQ(Sor(L("select concat_ws('|', gyartas_tipus, geptipus, anyagtipus) from munka where kod=100")),
              L("1|Digitális|Műnyomó"));
}

// ---------------------------------------------------------------- calculated totals

TEST_F(JobBagFields, TheRollLabelInstallationsTotalsInTheInvoicingCurrency)
{
    // The four costs add up to 100 + 1000 + 10 + 1 = 1111. The job's rate of 0 must not be used as
    // a divisor, so ujanyag stays 1000 and both totals are equal.
    Db().Exec(L("update taska set kimuv=100, kianyag=1000, kialv=10, kiegyeb=1, szamlaarfolyam=1 where szam=10;"
                "update munka set arfolyam=0 where kod=100"));
    tvxtest::TInstallationScope nyomda{431};
    {
        // no exchange rate on the job: the material as stored
        TTaskaForm* f = Szerkeszto();
        EXPECT_EQ(V(f->Taska, "total") + L("|") + V(f->Taska, "ujanyag") + L("|") + V(f->Taska, "ujtotal"),
                  L("1111|1000|1111"));
    }
    // 1000 / 3 rounded up to 4 decimals
    Db().Exec(L("update munka set arfolyam=3 where kod=100"));
    // A new editor is built to read the changed rate. Just the material is converted: 333.3334 +
    // 100 + 10 + 1 = 444.3334, while total stays in the stored amounts.
    TTaskaForm* f = Szerkeszto();
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("ujanyag"))->AsFloat(), 333.3334);
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("ujtotal"))->AsFloat(), 444.3334);
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("total"))->AsFloat(), 1111);
    // the totals follow an edit of the row
    f->Taska->FieldByName(L("kimuv"))->SetAsFloat(200);
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("total"))->AsFloat(), 1211);
    // and the stored row keeps only its own columns
    f->Taska->Post();
    EXPECT_EQ(Sor(L("select kimuv from taska where szam=10")), L("200.0000"));
}

}  // namespace

}  // namespace test_taska_mezok
