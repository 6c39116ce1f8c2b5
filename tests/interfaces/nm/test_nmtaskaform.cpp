// The outside systems' hold on the job-bag editor and the tariff register:
// the posting buttons and product-data group of installation 325, the two
// handlers installation 372 sets, and one customer's ledger-code columns
// with its article-number list.
#include "tests/jobbag/jobbagsuite.h"
#include "tests/jobbag/szerkesztokapcsolat.h"

#include "costing/engine/gyekdatamodule.h"
#include "dispatch/labels/cimkek.h"
#include "dispatch/labels/sznyom.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "hooks/dispatchhooks.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/nm/nminit.h"
#include "interfaces/nm/vjbtaska.h"
#include "invoicing/registers/vtszform.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rtaskavjb.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/report/cupsprint.h"
#include "platform/report/quickrep.h"
#include "platform/gui/dialogs.h"
#include "tests/support/childtest.h"
#include "tests/support/envscope.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_nmtaskaform {

namespace {

// Fixture for the tests that need a job-bag editor. Each test opens a TInstallationScope, loads
// job bag 55 through Betoltes(), drives the editor's widgets or handlers, and then checks the
// database, the printed output or the scripted dialogs.
class NMTaskaForm : public jobbagteszt::JobbagSuite {
public:
    // The base suite is set up before the editor's connection is opened, and TearDownTestSuite()
    // undoes the two in reverse order.
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        jobbagteszt::SzerkesztoKapcsolatNyitas(42, L("teszt"), L("Teszt Elek"));
    }
    static void TearDownTestSuite()
    {
        jobbagteszt::SzerkesztoKapcsolatZaras();
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // The posting test compares the whole of t2o_pgyanyagigeny and counts t2o_pgyartas without
        // a filter, so rows left in either table would break its expectations.
        Db().Exec(L("delete from tvxdb_zarolasok; delete from nev; delete from t2o_pgyanyagigeny; delete from t2o_pgyartas;"
                    "insert into allapot (kod, nev) values (10, 'Új')"));
        // The assignment replaces the whole set of rights, so a test starts with exactly these;
        // TearDown() empties it again.
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85, 1724};
        GetGyekData();
        JobbagInit::Initialization();
        NMInit::Initialization();
    }
    void TearDown() override
    {
        // The editor is closed while the rights and the base fixture are still in place.
        jobbagteszt::TaskaSzerkesztoBezaras();
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its job, in a new editor of the installation in scope.
    static TTaskaForm* Betoltes(const QString& extra = QString())
    {
        // The caller's extra SQL is appended after the job's insert, so it can alter job bag 55 or
        // add rows that refer to job 550. It all runs before the editor loads, so the form already
        // shows the altered values.
        Taska(L("insert into munka (kod, taska, verzio, cim, pld, anyagtipus, geptipus, gyartas_tipus) "
                "values (550, 55, 0, 'Naptár', 500, 'PVC', 'Digitális', 2);")
              + extra);
        // An editor left from earlier is released first, so that the new one is built under the
        // installation now in scope. A test must therefore open its TInstallationScope before it
        // calls Betoltes().
        Taska::TaskaSzerkesztoFelszabaditas();
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        // EXPECT is used because gtest's ASSERT macros cannot be used in a function that returns a
        // value. A failed load marks the test as failed, but the form is still returned.
        EXPECT_TRUE(f->GetTaska(L("2026/55")));
        return f;
    }
};

TEST_F(NMTaskaForm, TheOutsideJobSystemsEditorPostsOnDemandShowsItsStatusAndItsProductData)
{
    tvxtest::TInstallationScope ny(325);
    // Setting nev to 0 leaves the job bag without a contact, which is what makes the posting
    // button refuse below.
    TTaskaForm* f = Betoltes(L("update taska set nev = 0 where szam = 55;"));
    auto* feladas = f->findChild<QPushButton*>(L("FeladasBtn1"));
    auto* allapot = f->findChild<QPushButton*>(L("b_nm_ellenorzes"));
    QWidget* termek = f->findChild<QWidget*>(L("lcZUPTermekadat"));
    ASSERT_TRUE(feladas && allapot && termek);
    EXPECT_EQ(f->findChild<QLabel*>(L("lbl_lcSzallitas"))->text(), L("Elkészül:"));
    // The expected texts are the anyagtipus, geptipus and gyartas_tipus of the job row that
    // Betoltes() inserts; the numeric production type 2 is expected as the text "2".
    const struct {
        const char* Combo;
        const char* Ertek;
    } kotesek[] = {{"cbZUPAnyagtipus", "PVC"}, {"cbZUPGeptipus", "Digitális"}, {"cbZUPGyartasTipus", "2"}};
    for (const auto& k : kotesek)
        EXPECT_EQ(f->findChild<TcxDBComboBox*>(L(k.Combo))->Text(), L(k.Ertek)) << k.Combo;
    {
        // No contact: the posting refuses with its text.
        TDialogScript s;
        // The answer is scripted before the click, because the dialog comes up while click() is
        // still running.
        s.Expect(L("Nincs kontakt!"), L("OK"));
        feladas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    // The status window is checked from inside the callback, while it is open, and is then closed
    // with mrCancel.
    s.ExpectForm(L("Tfrm_NMTetelAllapotokLekerese"), [](TForm* w) {
        EXPECT_TRUE(w->windowTitle().contains(L("NM tételek állapota"))) << w->windowTitle().toStdString();
        return mrCancel;
    });
    allapot->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(NMTaskaForm, SelundsEditorPostsAChargesDeletionAndItsOwnRequestsUnderTheMainJobBag)
{
    tvxtest::TInstallationScope ny(372);
    // Job bag 55 is tied to 2026/50 through utannyomas, so the requests must carry 2026/50 and not
    // 2026/55. Charge 803 starts in state 4 and is used for the deletion; 804 starts in state 0
    // and is used for the new request.
    TTaskaForm* f = Betoltes(L("update taska set utan = 4, utannyomas = '2026/50' where szam = 55;"
                               "insert into terhel (kod, taska, allapot, nev, x, y, szalirany, db, vagas, me) values "
                               "(803, 55, 4, 'WB123456 karton', 500, 700, 'K', 10, 1, 'ív'), "
                               "(804, 55, 0, 'WA123456 papír', 700, 500, 'h', 100, 2, 'ív');"));
    // Both handlers must be set before the first is called directly below; of the second, only its
    // presence is checked here.
    ASSERT_TRUE(f->FOnTaskaTerhelesTorlesFeladasa);
    ASSERT_TRUE(f->FOn_Selund_Taska_Vovidev_Feladas);
    {
        TDialogScript s;
        s.Expect(L("Sikeres törlési igény feladás!"), L("OK"));
        // The handler is called directly with the charge's code, so no charge has to be selected
        // in the editor.
        f->FOnTaskaTerhelesTorlesFeladasa(803);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // QueryRows gives one string a row with the columns joined by "|": charge 803, main job bag
    // 2026/50, delstatus 5.
    EXPECT_EQ(Db().QueryRows(L("select tervix_uid, taskaszam, delstatus from t2o_pgyanyagigeny")),
              QStringList{L("803|2026/50|5")});
    // Asking for the deletion leaves the charge's own state at 4.
    EXPECT_EQ(Db().QueryValue(L("select allapot from terhel where kod = 803")), L("4"));
    // The editor's own postings hand the sub-job's new request over, under
    // the main job bag, without a question for a current job-bag number.
    {
        TDialogScript s;
        f->EgyediFeladasok();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The deletion row must still be there unchanged, with 804 added beside it under delstatus 1.
    // The order by keeps the comparison of two rows stable.
    EXPECT_EQ(Db().QueryRows(L("select tervix_uid, taskaszam, delstatus from t2o_pgyanyagigeny order by tervix_uid")),
              (QStringList{L("803|2026/50|5"), L("804|2026/50|1")}));
    // Posting moves charge 804 from state 0 to 1.
    EXPECT_EQ(Db().QueryValue(L("select allapot from terhel where kod = 804")), L("1"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyartas")), L("0"));
}

// The imported job bags' page prints the editor's job-bag sheet without its
// simplified bands and puts them back even when the print fails.
TEST_F(NMTaskaForm, TheSimplifiedJobBagIsTheEditorsPrintWithoutTheDetailBands)
{
    tvxtest::TInstallationScope ny(238);
    JobSheetsInit::Initialization();
    TTaskaForm* f = Betoltes();
    auto* vjb = f->findChild<TVJBTaskaForm*>();
    ASSERT_NE(vjb, nullptr);
    auto* lap = dynamic_cast<TRTaskaVJBForm*>(TaskaRiportValasztas(-1));
    ASSERT_NE(lap, nullptr);
    // Reads the current state of the bands tagged 1, in report order, as text such as "be,ki,be".
    // Calling it before, during and after a print shows what the button changed.
    const auto reszletek = [lap] {
        QStringList be;
        for (TQRBand* b : lap->Report()->Bands())
            if (b->Tag == 1)
                be << (b->Enabled ? L("be") : L("ki"));
        return be.join(L(","));
    };
    const QString tervezett = reszletek();
    // At least one tagged band must be on by design, or switching them off would prove nothing.
    ASSERT_TRUE(tervezett.contains(L("be"))) << tervezett.toStdString();
    QStringList nyomtatva;
    bool hiba = false;
    // The editor's print is replaced by a recorder that notes the band states at the moment of
    // printing. The note is made before the throw, so the failing print is recorded too. A true
    // Egyedi would add " egyedi" and spoil the comparison below.
    f->SajatNyomtatas = [&](bool Egyedi) {
        nyomtatva << reszletek() + (Egyedi ? L(" egyedi") : L(""));
        if (hiba)
            throw Exception(L("Nincs nyomtató"));
    };
    ASSERT_TRUE(vjb->btnEgyszerusitett->isEnabled());
    vjb->btnEgyszerusitett->click();
    hiba = true;
    // The handler is called directly this time, because Qt does not support exceptions passing
    // through its signal delivery, as they would with click().
    EXPECT_THROW(vjb->btnEgyszerusitettClick(), Exception);
    // The recorder refers to local variables of this test, so it must not stay on the editor after
    // the test ends.
    f->SajatNyomtatas = nullptr;
    // The number of tagged bands is the number of commas plus one: "be,ki,be" holds two commas and
    // gives "ki,ki,ki".
    const QString ki = QStringList(QList<QString>(tervezett.count(L(",")) + 1, L("ki"))).join(L(","));
    EXPECT_EQ(nyomtatva, (QStringList{ki, ki}));
    // The bands return to their designed states, not simply to on, even though the second print
    // threw.
    EXPECT_EQ(reszletek(), tervezett);
}

// "Raklapazonosító címke" saves the edited job bag before its sheets, one a form.
TEST_F(NMTaskaForm, ThePalletLabelSavesTheJobBagThenPrintsASheetAForm)
{
    tvxtest::TInstallationScope ny(238);
    // The part has 32 pages at no more than 16 a form, which makes two forms and so the two sheets
    // expected below.
    TTaskaForm* f = Betoltes(L("insert into tag (kod, munka, oldal, maxoldal, kotiv) values (551, 550, 32, 16, 0);"));
    auto* vjb = f->findChild<TVJBTaskaForm*>();
    ASSERT_NE(vjb, nullptr);
    ASSERT_TRUE(vjb->btnRaklap->isEnabled());
    // The new title is left unposted in the dataset, so it can reach the table only if the button
    // saves before printing.
    f->Taska->Edit();
    f->Taska->FieldByName(L("cim"))->SetAsString(L("Naptár 2027"));
    tvxtest::TPdfElonezet e;
    vjb->btnRaklap->click();
    EXPECT_EQ(Db().QueryValue(L("select cim from taska where szam = 55")), L("Naptár 2027"));
    // This has to be an ASSERT, since the following lines index the first run.
    ASSERT_EQ(e.Futasok.size(), 1);
    EXPECT_EQ(e.Futasok[0].Oldalak, 2);
    EXPECT_TRUE(e.Futasok[0].Lapok[1].contains(L("2026/55"))) << e.Futasok[0].Lapok[1].toStdString();
}

// "Címke" opens the job bag's box labels; "Kötegcímke" asks the copies,
// prints that many bundle labels of "code version" and logs them; a
// cancelled copies dialog prints and logs nothing.
TEST_F(NMTaskaForm, TheLabelButtonsOpenTheBoxLabelsAndPrintLoggedBundleLabels)
{
    tvxtest::TInstallationScope ny(238);
    tvxtest::TIppPrinter p(L("Tvx-VJB"));
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    // The guard removes the printer even when a failed ASSERT leaves the test early.
    TRestoreGuard ki([&p] { cupsprint::RemoveDirectPrinter(p.Name()); });
    // CUPS looks at LPDEST before PRINTER, so a value from the surrounding environment would
    // otherwise override the test printer.
    tvxtest::TEnvScope nincsLpdest("LPDEST", QByteArray());
    tvxtest::TEnvScope alap("PRINTER", "Tvx-VJB");
    TTaskaForm* f = Betoltes(L("update taska set code = 'P-100', version = 'C2' where szam = 55;"));
    auto* vjb = f->findChild<TVJBTaskaForm*>();
    ASSERT_NE(vjb, nullptr);
    ASSERT_TRUE(vjb->btnCimke->isEnabled());
    ASSERT_TRUE(vjb->btnKotegcimke->isEnabled());
    TDialogScript script;
    QString munkaszam;
    // The job number is read while the label form is open and kept for the check after the clicks.
    script.ExpectForm(L("TCimkekForm"), [&](TForm* d) {
        munkaszam = static_cast<TCimkekForm*>(d)->eMunkaszam->Text();
        return mrCancel;
    });
    script.ExpectForm(L("TSzNyomForm"), [](TForm* d) {
        static_cast<TSzNyomForm*>(d)->pld->SetValue(2);
        return mrOk;
    });
    // This answers the second click on the bundle label button; the script lists its forms in the
    // order of the three clicks.
    script.ExpectForm(L("TSzNyomForm"), L("Mégsem"));
    vjb->btnCimke->click();
    vjb->btnKotegcimke->click();
    vjb->btnKotegcimke->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(munkaszam, L("2026/55"));
    p.Job(1);
    // Two clicks but one job: the cancelled dialog sent nothing to the printer.
    ASSERT_EQ(p.Jobs().size(), 1);
    QTemporaryDir d;
    QFile pdf(d.filePath(L("koteg.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(p.Document(p.Jobs().at(0)));
    pdf.close();
    const tvxtest::TPdfFutas lapok = tvxtest::PdfFutas(pdf.fileName());
    // Two copies were asked for, so the document has two pages; index 1 below is the second.
    EXPECT_EQ(lapok.Oldalak, 2);
    EXPECT_TRUE(lapok.Lapok.value(1).contains(L("P-100 C2"))) << lapok.Lapok.value(1).toStdString();
    // string_agg joins all matching log rows with ";", so an entry from the cancelled dialog would
    // show up as a second part. split_part keeps only the first line of leiras, up to the carriage
    // return.
    EXPECT_EQ(Db().QueryValue(L("select string_agg(tipus || '|' || megjegyzes || '|' || split_part(leiras, chr(13), 1),"
                                " ';') from naplo where taska = 55 and leiras like 'Kötegcímke%'")),
              L("TSK|Felhasználó: ") + TervixCommonTools::CurUserData.nev + L("|Kötegcímke nyomtatás: 2 db"));
}

// At the business-system installation "Táska A3" exports the job and prints
// one job-bag sheet on the printer whose name holds "TaskaNyomtato"; "Táska"
// asks the print mode: mode 2 exports and prints three sheets on the
// report's own printer, mode 1 shows the job-bag picture, the others do
// nothing.
TEST_F(NMTaskaForm, TheJobBagPrintsOfTheBusinessSystemGoToTheirPrinters)
{
    tvxtest::TInstallationScope ny(114);
    JobSheetsInit::Initialization();
    tvxtest::TIppPrinter a3(L("Tvx-TaskaA3"));
    tvxtest::TIppPrinter alap(L("Tvx-Alap"));
    ASSERT_TRUE(a3.Ready()) << a3.Output().toStdString();
    ASSERT_TRUE(alap.Ready()) << alap.Output().toStdString();
    cupsprint::AddDirectPrinter(a3.Name(), a3.Uri());
    cupsprint::AddDirectPrinter(alap.Name(), alap.Uri());
    TRestoreGuard ki([&] {
        cupsprint::RemoveDirectPrinter(a3.Name());
        cupsprint::RemoveDirectPrinter(alap.Name());
    });
    tvxtest::TEnvScope nincsLpdest("LPDEST", QByteArray());
    tvxtest::TEnvScope alapNyomtato("PRINTER", "Tvx-Alap");
    // The ini file is written beside the test program. Its value "TaskaA3" is only part of the
    // printer's name "Tvx-TaskaA3", so the match by contained text is exercised.
    const QString iniUt = QCoreApplication::applicationDirPath() + L("/tervix4.ini");
    QFile ini(iniUt);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[tervix]\r\nTaskaNyomtato=TaskaA3\r\n");
    ini.close();
    TRestoreGuard iniTorles([iniUt] { QFile::remove(iniUt); });
    QTemporaryDir mappa;
    // Both export options point to the same temporary folder, so the export file is found there
    // whichever one is used.
    GlobalOpcioTabla()->WriteText(L("Feladas"), mappa.path());
    GlobalOpcioTabla()->WriteText(L("FeladasHolding"), mappa.path());
    // The print-mode question is a global hook. The earlier one is put back at the end, because
    // the replacement refers to this test's local variable mod.
    const auto regiMod = DispatchHooks.NyomtatasiModKerdes;
    TRestoreGuard modVissza([regiMod] { DispatchHooks.NyomtatasiModKerdes = regiMod; });
    int mod = 0;
    DispatchHooks.NyomtatasiModKerdes = [&mod] { return mod; };
    // The file name carries the job-bag number 2026/55 with a hyphen for the slash.
    const QString tFajl = QDir(mappa.path()).filePath(L("T2026-55.txt"));

    TTaskaForm* f = Betoltes();
    TButton* taskaA3 = f->Gomb(L("TaskaA3btn"));
    TButton* taska = f->Gomb(L("btnTaskaNyomtatas"));
    ASSERT_TRUE(taskaA3 && taska);
    ASSERT_TRUE(taskaA3->isEnabled());
    taskaA3->click();
    a3.Job(1);
    EXPECT_EQ(a3.Jobs().size(), 1);
    EXPECT_EQ(alap.Jobs().size(), 0);
    EXPECT_TRUE(QFile::exists(tFajl)) << "the job export before the sheet";
    EXPECT_TRUE(a3.Document(a3.Jobs().value(0)).startsWith("%PDF"));

    // The first export is removed, so that a file found later can only come from a later click.
    QFile::remove(tFajl);
    for (const int m : {0, 3}) {
        mod = m;
        taska->click();
    }
    {
        // Mode 1 shows the job-bag picture instead.
        TDialogScript s;
        s.ExpectForm(L("TTaskaInfoForm"), [](TForm*) { return mrCancel; });
        mod = 1;
        taska->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The single job is the A3 sheet from before; modes 0, 3 and 1 added none on either printer.
    EXPECT_EQ(a3.Jobs().size() + alap.Jobs().size(), 1);
    EXPECT_FALSE(QFile::exists(tFajl)) << "no export in the other modes";
    mod = 2;
    taska->click();
    alap.Job(3);
    // The three sheets arrive as three separate jobs on the default printer, while the A3 printer
    // stays at its one.
    EXPECT_EQ(alap.Jobs().size(), 3);
    EXPECT_EQ(a3.Jobs().size(), 1);
    EXPECT_TRUE(QFile::exists(tFajl)) << "the job export before the sheets";
}

// At the accounting link's installation the button beside "Cikkszám:"
// offers the link's item-number picker on the job bag's number.
TEST_F(NMTaskaForm, TheItemNumberButtonOffersTheAccountingLinksPicker)
{
    tvxtest::TInstallationScope ny(364);
    const auto regi = InterfacesHooks.DodezCikkszamValasztasProc;
    TRestoreGuard vissza([regi] { InterfacesHooks.DodezCikkszamValasztasProc = regi; });
    QStringList kapott;
    bool valaszt = false;
    InterfacesHooks.DodezCikkszamValasztasProc = [&](QString& Cikkszam) {
        kapott << Cikkszam;
        if (valaszt)
            Cikkszam = L("D-77");
        return valaszt;
    };
    TTaskaForm* f = Betoltes(L("update taska set cikkszam = 'C-1' where szam = 55;"));
    auto* gomb = f->findChild<QPushButton*>(L("b_cikkszam_valaszto"));
    ASSERT_NE(gomb, nullptr);
    // isHidden() is asked rather than isVisible(), since the latter is also false when a parent
    // window is not shown.
    EXPECT_FALSE(f->findChild<QWidget*>(L("lc_b_cikkszam_valaszto"))->isHidden());
    ASSERT_TRUE(gomb->isEnabled());
    gomb->click();
    // The picker returned false, so the item number stays as it was.
    EXPECT_EQ(f->Taska->FieldByName(L("cikkszam"))->AsString(), L("C-1"));
    valaszt = true;
    gomb->click();
    EXPECT_EQ(f->Taska->FieldByName(L("cikkszam"))->AsString(), L("D-77"));
    // Both clicks offered C-1: the first left the number alone, and the second was called before
    // D-77 was written.
    EXPECT_EQ(kapott, (QStringList{L("C-1"), L("C-1")}));
}

// Run with the customer's posting switched on (a test installation's switch).
class NMVTSzRegiszter : public tvxtest::BusinessSuite {};

// The DISABLED_ prefix keeps gtest from running this body in an ordinary run; the last test in the
// file starts it in a child process with the needed switch.
TEST_F(NMVTSzRegiszter, DISABLED_Body)
{
    tvxtest::TInstallationScope ny(999);
    NMInit::Initialization();
    Db().Exec(L("delete from kamsa_cikkszamok"));
    std::unique_ptr<TVTSzForm, TFormDeleter> f(CreateForm<TVTSzForm>(nullptr));
    // Four of the columns are checked, each by item name, caption and width.
    const struct {
        const char* Nev;
        const char* Felirat;
        int Szelesseg;
    } oszlopok[] = {{"col_qv_kontir_hu", "Qv. belföldi kontírszám", 92}, {"col_qv_afakod_eu", "Qv. EU  ÁFA kód", 72},
                    {"col_qv_be_kontir_egyeb", "Qv. egyéb kontírszám [BE]", 92}, {"col_qv_be_afakod_hu", "Qv. belföldi ÁFA kód [BE]", 72}};
    for (const auto& o : oszlopok) {
        TcxGridDBColumn* c = f->cxGrid1DBTableView1->FindItemByName(L(o.Nev));
        ASSERT_NE(c, nullptr) << o.Nev;
        EXPECT_EQ(c->Caption(), L(o.Felirat));
        EXPECT_EQ(c->Width(), o.Szelesseg) << o.Nev;
    }
    EXPECT_EQ(f->cxGrid1DBTableView1->FindItemByName(L("col_kd_kontir_hu")), nullptr);
    // isVisibleTo() tells whether the button would show once the form is shown, so the form itself
    // need not be on screen.
    ASSERT_TRUE(f->b_kamsa->isVisibleTo(f.get()));
    TDialogScript s;
    s.ExpectForm(L("Tfrm_Kamsa_Cikkek"), [](TForm* w) {
        // The window is expected under the name Tfrm_Kamsa_Cikkek but handled as a
        // Tfrm_Revo_Cikkek, whose query and close button are used here.
        auto* k = static_cast<Tfrm_Revo_Cikkek*>(w);
        EXPECT_EQ(k->windowTitle(), L("KAMSADOR cikkek listája"));
        // The new row is not posted here; the check on the table below relies on the close button
        // to store it.
        k->q_revo->Append();
        k->q_revo->FieldByName(L("cikkszam"))->SetAsString(L("K-100"));
        k->b_bezaras->click();
        return mrCancel;
    });
    f->b_kamsa->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(L("select cikkszam from kamsa_cikkszamok")), QStringList{L("K-100")});
}

}  // namespace

TEST(NMVTSzRegiszterKapcsoloval, TheCustomersPostingShowsItsTwelveColumnsAndItsArticleNumbers)
{
    // The switch is a command-line argument, so the body runs in a separate process and this one
    // is not started with it.
    const tvxtest::TChildResult r =
        tvxtest::TChildTest(QStringLiteral("NMVTSzRegiszter.DISABLED_Body")).Args({QStringLiteral("/korvadel_feladas")}).Run();
    EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    // A gtest run whose filter matches nothing also ends successfully, with "0 tests" passed. This
    // check makes sure the body really ran, for instance after it is renamed.
    EXPECT_TRUE(r.Output.contains("[  PASSED  ] 1 test")) << r.Output.toStdString();
}

}  // namespace test_nmtaskaform
