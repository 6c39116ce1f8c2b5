// The bundle-label dialog and the label-template picker on the test server:
// the job bag's own label edited and saved without printing, an
// instruction's label written back into it in the same step (and its
// collecting label), the free-text grid built from the template's cells, the
// label sheet's counts and cell values read back from its PDF, the refusals
// before a print, the picker's kinds, group filter and positioning, and the
// instruction editor's label, address and message buttons.

#include "dispatch/dispatchinit.h"
#include "dispatch/labels/etikettreport.h"
#include "dispatch/instructions/kotegcimke.h"
#include "dispatch/labels/kotegcimkeselect.h"
#include "dispatch/instructions/ujdiszpoform.h"
#include "hooks/dispatchhooks.h"
#include "partners/partcimek.h"
#include "partners/partner.h"

#include "communication/messages/ujuzenet.h"
#include "framework/tervix_zarolasok.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/pdfpreview.h"
#include "ui/guidatamodule.h"
#include "ui/tervixcimkecombo.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_kotegcimke {

namespace {

class KotegcimkeSuite : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        UjDiszpo::UjDiszpoFormFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FRegiGui;

    void SetUp() override
    {
        // Template 901: two free-text cells, a fixed barcode, the label count,
        // the serial and the bundle weight; 902 the default; 903 inactive; 904
        // a reel template; 905 a script.
        Db().Exec(L("delete from szallit; delete from cimke; delete from etikettal; delete from etikettfo;"
                    " delete from etikettraklapfo; delete from tervixszotar where szuro in ('csomagcimke', 'raklapcimke');"
                    " delete from taskacikkek; delete from munka; delete from taska; delete from partner;"
                    " insert into partner (code, company, city, street, zip, cimkekod, szallmemo) values"
                    " (7, 'Vevő Kft', 'Pécs', 'Fő tér 1', '7600', 902, 'Hátsó kapu. ');"
                    " insert into taska (szam, taskaszam, cim, partner, szallmemo, tdsuly, utannyomas) values"
                    " (500, 'T500', 'Naptár', 7, 'Rámpa 2.', 0, 'T400');"
                    " insert into munka (kod, taska, pld, suly) values (600, 500, 1000, 25);"
                    " insert into taskacikkek (kod, taska, nev, cikkszam) values (70, 500, 'Falinaptár', 'FN-1');"
                    " insert into tervixszotar (kod, szuro, nev) values (31, 'csomagcimke', 'Doboz'),"
                    " (32, 'csomagcimke', 'Tasak'), (33, 'raklapcimke', 'Raklap A');"
                    " insert into etikettfo (kod, nev, etfo_tipus, alap, csoport, kep, fixkep, kepfile, memo,"
                    " datumformatum, etfo_x_aktiv, etfo_prnbol) values"
                    " (901, 'Doboz címke', 0, false, 31, true, true, '/kepek/logo.png', 'A dobozok oldalára.',"
                    " 'yyyy.mm.dd', true, false),"
                    " (902, 'Alap címke', 0, true, 32, false, false, null, 'Mindenre.', null, true, false),"
                    " (903, 'Régi címke', 0, false, 31, false, false, null, null, null, false, false),"
                    " (904, 'Tekercs címke', 1, false, 31, false, false, null, null, null, true, false),"
                    " (905, 'Szkript', 0, false, 31, false, false, null, null, null, true, true);"
                    " update etikettfo set papirnev = 'Custom Size', papirx = 100, papiry = 60, kepx = 15;"
                    " insert into etikettal (kod, sor, magassag, cellaszam, cimke1, adattipus1, cimke2, adattipus2,"
                    " cimke3, adattipus3) values"
                    " (901, 1, 8, 2, 'Szöveg A', 17, 'Szöveg B', 17, null, null),"
                    " (901, 2, 8, 3, 'EAN', 19, 'Címkék', 12, 'Sorszám', 7),"
                    " (901, 3, 8, 2, 'Tömeg', 45, 'Cím', 2, null, null),"
                    " (902, 1, 8, 1, 'Cím', 2, null, null, null, null);"
                    " insert into etikettraklapfo (kod, nev, alap, csoport, memo, x_aktiv) values"
                    " (801, 'Raklap nagy', false, 33, 'Nagy raklapra.', true), (802, 'Raklap alap', true, null, null,"
                    " false);"
                    " insert into szallit (kod, taskaszam, tipus, pld, koteg, ceg, isz, varos, utca, taskacikk,"
                    " ekaer_suly, cimke, gyujtocimke, ok, fixkoteg, datum) values"
                    " (301, 500, 1, 1050, 100, 'Címzett Zrt', '1111', 'Budapest', 'Fő u. 2', 70, 12.5, 0, -1, false,"
                    " false, '2026-12-10 08:00')"));
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
    }
    void TearDown() override
    {
        GuiAdatmodul = FRegiGui;
        FGui.reset();
    }
    static QString E(const QString& sql) { return Db().QueryValue(sql); }
    static TKotegcimkeForm* K(TForm* f) { return static_cast<TKotegcimkeForm*>(f); }
    // The free-text grid: caption and text by line.
    static QStringList Racs(TKotegcimkeForm* f)
    {
        QStringList l;
        for (f->mdSzabad->First(); !f->mdSzabad->Eof(); f->mdSzabad->Next())
            l << f->mdSzabad->FieldByName(QStringLiteral("felirat"))->AsString() + L("=") +
                     f->mdSzabad->FieldByName(QStringLiteral("szoveg"))->AsString();
        return l;
    }
    static void Szoveg(TKotegcimkeForm* f, int Sor, const QString& S)
    {
        f->mdSzabad->First();
        for (int i = 0; i < Sor; ++i)
            f->mdSzabad->Next();
        f->mdSzabad->Edit();
        f->mdSzabad->FieldByName(QStringLiteral("szoveg"))->SetAsString(S);
        f->mdSzabad->Post();
    }
};

// The job bag's own label: the partner's template to start with, no print
// commands, the saved row returned; opened again it edits the same row.
TEST_F(KotegcimkeSuite, JobBagLabelIsEditedAndSavedWithoutPrinting)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKotegcimkeForm"), [](TForm* f) {
        EXPECT_EQ(K(f)->edEtikett->Text(), L("Alap címke")) << "the partner's template";
        EXPECT_TRUE(K(f)->btnNyomtatas->isHidden());
        EXPECT_TRUE(K(f)->btnMegnez->isHidden());
        EXPECT_FALSE(K(f)->lblNyomtatasUzenet->isHidden());
        EXPECT_TRUE(K(f)->cbDoboz->isHidden());
        EXPECT_TRUE(K(f)->cxGrid1->isHidden()) << "no free-text cell";
        EXPECT_TRUE(K(f)->edSorszam->isHidden()) << "no serial cell";
        EXPECT_EQ(K(f)->edCim->Text(), L("Naptár"));
        EXPECT_EQ(K(f)->mmUtasitas->Text(), L("Hátsó kapu. Rámpa 2."));
        K(f)->edHelyette->SetText(L("Fali naptár 2027"));
        K(f)->btnMentes->click();
        return K(f)->ModalResult();
    });
    const int kod = Kotegcimke::KotegcimkeMegnyitas(500, -1, false, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_GT(kod, 0);
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', etikett, cim) from cimke where kod = %1").arg(kod)),
              L("902|Fali naptár 2027"));
    EXPECT_EQ(E(L("select count(*) from szallit where cimke > 0")), L("0")) << "no instruction written";

    Db().Exec(QStringLiteral("update taska set cimke = %1 where szam = 500").arg(kod));
    TDialogScript m;
    m.ExpectForm(QStringLiteral("TKotegcimkeForm"), [](TForm* f) {
        EXPECT_EQ(K(f)->edHelyette->Text(), L("Fali naptár 2027"));
        K(f)->edHelyette->SetText(L("elvetve"));
        return mrCancel;
    });
    EXPECT_EQ(Kotegcimke::KotegcimkeMegnyitas(500, -1, false, false), -1);
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(E(QStringLiteral("select cim from cimke where kod = %1").arg(kod)), L("Fali naptár 2027"));
    EXPECT_EQ(E(L("select count(*) from cimke")), L("1"));
}

// An instruction's label: the job bag's template first, the grid of the
// template's free-text cells, the fixed picture of a chosen template, and
// the label's key, bundle size and box written into the instruction with
// the label row; the collecting label goes into its own column.
TEST_F(KotegcimkeSuite, InstructionLabelIsWrittenBackWithItsRow)
{
    Db().Exec(L("insert into cimke (kod, etikett, szabadszoveg) values (40, 901, 'régi');"
                " update taska set cimke = 40 where szam = 500"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKotegcimkeForm"), [](TForm* f) {
        auto* k = K(f);
        EXPECT_EQ(k->edEtikett->Text(), L("Doboz címke")) << "the job bag's template";
        EXPECT_EQ(k->edKepfajl->Text(), L("/kepek/logo.png")) << "the template's fixed picture";
        EXPECT_EQ(Racs(k), QStringList({L("Szöveg A="), L("Szöveg B="), L("Fix vonalkód=")}));
        EXPECT_FALSE(k->edSorszam->isHidden());
        EXPECT_FALSE(k->btnNyomtatas->isHidden());
        EXPECT_TRUE(k->lblNyomtatasUzenet->isHidden());
        EXPECT_EQ(k->edPld->Text(), L("1050"));
        EXPECT_EQ(k->edCim->Text(), L("T500. Falinaptár"));
        Szoveg(k, 0, L("első"));
        Szoveg(k, 2, L("5990000000001"));
        k->edKoteg->SetText(L("50"));
        k->edSorszam->SetText(L("0007"));
        k->edElotag->SetText(L("NP"));
        k->cbDoboz->SetEditValue(QVariant());
        k->btnMentes->click();
        return k->ModalResult();
    });
    const int kod = Kotegcimke::DiszpoKotegcimke(301, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_GT(kod, 0);
    EXPECT_NE(kod, 40) << "the job bag's label stays its own";
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', etikett, kepfajl, elotag, sorszam, replace(szabadszoveg, E'\\n',"
                               " '/'), koteg) from cimke where kod = %1")
                    .arg(kod)),
              L("901|/kepek/logo.png|NP|0007|első//5990000000001|50"));
    EXPECT_EQ(E(L("select concat_ws('|', cimke, gyujtocimke, koteg) from szallit where kod = 301")),
              QStringLiteral("%1|-1|50").arg(kod));

    // The collecting label starts from the default template and goes into
    // its own column.
    TDialogScript g;
    g.ExpectForm(QStringLiteral("TKotegcimkeForm"), [](TForm* f) {
        EXPECT_EQ(K(f)->edEtikett->Text(), L("Alap címke"));
        K(f)->btnMentes->click();
        return K(f)->ModalResult();
    });
    const int gy = Kotegcimke::DiszpoKotegcimke(301, true);
    EXPECT_TRUE(g.Ok()) << g.Report().toStdString();
    EXPECT_EQ(E(L("select concat_ws('|', (cimke = gyujtocimke)::text, gyujtocimke) from szallit where kod = 301")),
              QStringLiteral("false|%1").arg(gy));
}

// The label sheet: 1 050 copies in bundles of 100 are 10 whole bundles and 11
// labels; both free-text cells show the one line given; 12,5 g a copy in
// bundles of 100 weigh 1,25 kg; the replacement title. The PDF holds the ten
// whole bundles' labels, their serials stepping by the bundle.
TEST_F(KotegcimkeSuite, SheetCountsAndCellValues)
{
    QTemporaryDir dir;
    const QString kep = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(kep));
    Db().Exec(QStringLiteral("insert into cimke (kod, etikett, szabadszoveg, sorszam, cim, kepfajl) values (41, 901,"
                             " 'csak egy', '12', 'Új cím', '%1'); update szallit set cimke = 41 where kod = 301")
                  .arg(kep));
    auto f = std::make_unique<TKotegcimkeForm>();
    f->Betoltes(500, 301, false, false);
    f->FormShow();
    EXPECT_EQ(Racs(f.get()), QStringList({L("Szöveg A=csak egy"), L("Szöveg B="), L("Fix vonalkód=")}));
    TEtikettReportForm lap;
    ASSERT_TRUE(f->CimkeLapElokeszites(&lap));
    EXPECT_EQ(lap.Osszes, 10);
    EXPECT_EQ(lap.OsszesCimke, 11);
    EXPECT_EQ(lap.Sorszam, 12);
    EXPECT_EQ(lap.kotegszam, 100);
    QStringList cellak;
    for (const TEtikettFrame& r : lap.FrameList)
        for (int n = 0; n < r.Data.cellaszam; ++n)
            cellak << r.Data.cellak[size_t(n)].text;
    EXPECT_EQ(cellak, QStringList({L("csak egy"), L("csak egy"), L("csak egy"), L("11"), L("12"), L("1,25 kg"),
                                   L("Új cím")}));
    // The data table of the script road: every code of the catalogue, cell 1.
    EXPECT_EQ(lap.Cimkeadatok->RecordCount(), 64);
    ASSERT_TRUE(lap.Cimkeadatok->Locate(QStringLiteral("tipus"), 16));
    EXPECT_EQ(lap.Cimkeadatok->FieldByName(QStringLiteral("ertek"))->AsString(), L("T500"));
    const QString pdf = dir.filePath(QStringLiteral("cimke.pdf"));
    ASSERT_TRUE(lap.Report->ExportToPDF(pdf));
    const tvxtest::TPdfFutas p = tvxtest::PdfFutas(pdf);
    const QString szoveg = p.Lapok.join(QLatin1Char(' '));
    EXPECT_EQ(szoveg.count(L("Új cím")), 10) << p.Oldalak << " pages: " << szoveg.toStdString();
    // The serial of each label steps by the bundle: 12, 112 ... 912.
    for (int n = 0; n < 10; ++n)
        EXPECT_TRUE(szoveg.contains(QStringLiteral(" %1 Új cím").arg(12 + 100 * n))) << n << szoveg.toStdString();
}

// Before a sheet: no copies or no bundle size prints nothing; a script
// template has no preview; a closed instruction asks before printing.
TEST_F(KotegcimkeSuite, NothingPrintsWithoutCopiesOrBundles)
{
    auto f = std::make_unique<TKotegcimkeForm>();
    f->Betoltes(500, 301, false, false);
    f->FormShow();
    struct {
        const char *Pld, *Koteg, *Uzenet;
    } esetek[] = {{"0", "100", "Nincs példányszám!"}, {"1050", "0", "Nincs csomagolás!"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Uzenet);
        f->edPld->SetText(L(e.Pld));
        f->edKoteg->SetText(L(e.Koteg));
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        TEtikettReportForm lap;
        EXPECT_FALSE(f->CimkeLapElokeszites(&lap));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->EtikettBeallitas(905);
    TDialogScript p;
    p.Expect(L("PRN címkéhez nincs előnézet"), L("OK"));
    f->btnMegnezClick();
    EXPECT_TRUE(p.Ok()) << p.Report().toStdString();

    f->lezartdiszpo = true;
    TDialogScript z;
    z.Expect(L("Lezárt szállítás! Biztosan ebből kíván címként nyomtatni?"), L("Nem"));
    f->btnNyomtatasClick();
    EXPECT_TRUE(z.Ok()) << z.Report().toStdString();

    // The job bag's predecessor is not there.
    TDialogScript e;
    e.Expect(L("Az előzmény táska nem található!"), L("OK"));
    f->btnElozoClick();
    EXPECT_TRUE(e.Ok()) << e.Report().toStdString();
}

// The picker: the active templates of the kind, the given one focused with
// its description, else the default; the group filter; the pallet
// templates all of them; "Mégsem" keeps the code.
TEST_F(KotegcimkeSuite, PickerKindsGroupsAndPosition)
{
    auto nevek = [](TKotegCimkeSelectForm* f) {
        QStringList l;
        for (f->qSablonok->First(); !f->qSablonok->Eof(); f->qSablonok->Next())
            l << f->qSablonok->FieldByName(QStringLiteral("nev"))->AsString();
        return l;
    };
    {
        auto f = std::make_unique<TKotegCimkeSelectForm>();
        f->Megnyitas(false, 0, 901);
        EXPECT_EQ(f->Kivalasztott(), 901);
        EXPECT_EQ(f->mmLeiras->Text(), L("A dobozok oldalára."));
        EXPECT_EQ(nevek(f.get()), QStringList({L("Alap címke"), L("Doboz címke"), L("Szkript")}));
        f->Megnyitas(false, 0, 0);
        EXPECT_EQ(f->Kivalasztott(), 902) << "the default";
        f->chCsoport->SetChecked(true);
        EXPECT_EQ(f->cbCsoport->EditValue().toInt(), 31) << "the first group";
        EXPECT_EQ(nevek(f.get()), QStringList({L("Doboz címke"), L("Szkript")}));
        f->cbCsoport->SetEditValue(32);
        EXPECT_EQ(nevek(f.get()), QStringList({L("Alap címke")}));
        f->Megnyitas(false, 1, 0);
        f->chCsoport->SetChecked(false);
        EXPECT_EQ(nevek(f.get()), QStringList({L("Tekercs címke")}));
        f->Megnyitas(true, 0, 0);
        EXPECT_EQ(f->Kivalasztott(), 802);
        EXPECT_EQ(nevek(f.get()), QStringList({L("Raklap alap"), L("Raklap nagy")})) << "inactive ones too";

    }
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKotegCimkeSelectForm"), [](TForm* f) {
        auto* v = static_cast<TKotegCimkeSelectForm*>(f);
        EXPECT_TRUE(v->qSablonok->Locate(QStringLiteral("kod"), 801));
        v->btnOK->click();
        return v->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TKotegCimkeSelectForm"), QStringLiteral("btnMegsem"));
    int kod = 0;
    EXPECT_TRUE(KotegCimkeSelect::RaklapEtikettValasztas(kod));
    EXPECT_EQ(kod, 801);
    EXPECT_FALSE(KotegCimkeSelect::EtikettValasztas(kod, 0));
    EXPECT_EQ(kod, 801);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The partner register's label button reaches the picker of bundle labels
// once the dispatch subsystem has started: on the partner's template, the
// chosen one back on OK, the code kept on "Mégsem".
TEST_F(KotegcimkeSuite, ThePartnerPagesLabelChoiceIsThePickerOfBundleLabels)
{
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.PartnerLapElemekEtikettValasztasProc);
    QStringList nevek;
    int elso = 0;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKotegCimkeSelectForm"), [&](TForm* f) {
        auto* v = static_cast<TKotegCimkeSelectForm*>(f);
        elso = v->Kivalasztott();
        for (v->qSablonok->First(); !v->qSablonok->Eof(); v->qSablonok->Next())
            nevek << v->qSablonok->FieldByName(QStringLiteral("nev"))->AsString();
        EXPECT_TRUE(v->qSablonok->Locate(QStringLiteral("kod"), 902));
        v->btnOK->click();
        return v->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TKotegCimkeSelectForm"), QStringLiteral("btnMegsem"));
    int kod = 901;
    EXPECT_TRUE(DispatchHooks.PartnerLapElemekEtikettValasztasProc(kod));
    EXPECT_EQ(elso, 901);
    EXPECT_EQ(nevek, QStringList({L("Alap címke"), L("Doboz címke"), L("Szkript")}));
    EXPECT_EQ(kod, 902);
    EXPECT_FALSE(DispatchHooks.PartnerLapElemekEtikettValasztasProc(kod));
    EXPECT_EQ(kod, 902);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The instruction editor's buttons: the label button saves the row after
// its question and writes the label back (so "Mégsem" still answers saved),
// the pallet template through the picker, and a message about the
// instruction addressed to the job bag's manager.
TEST_F(KotegcimkeSuite, EditorLabelTemplateAndMessageButtons)
{
    Db().Exec(L("update taska set userkod = 9 where szam = 500; delete from felhasznalo where kod = 9;"
                " insert into felhasznalo (kod, userkod, nev) values (9, 'gyek', 'Gyékes Géza')"));
    UjUzenet::Regisztracio();
    TUjUzenetAdat uzenet;
    QList<int> cimzettek;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [](TForm* f) {
        auto* e = static_cast<TUjDiszpoForm*>(f);
        e->udDiszpo->FieldByName(QStringLiteral("memo"))->SetAsString(L("leírás"));
        e->btnCimke->click();
        EXPECT_EQ(e->udDiszpo->State(), dsEdit);
        EXPECT_EQ(e->edCimke->Text(), L("Doboz címke"));
        e->btnRaklapSablon->click();
        EXPECT_EQ(e->udDiszpo->FieldByName(QStringLiteral("raklapfo"))->AsInteger(), 801);
        e->btnUjUzenet->click();
        e->btnMegsem->click();
        return e->ModalResult();
    });
    s.Expect(L("Elmenti a diszpót?"), L("Igen"));
    s.ExpectForm(QStringLiteral("TKotegcimkeForm"), [](TForm* f) {
        K(f)->EtikettBeallitas(901);
        K(f)->edKoteg->SetText(L("25"));
        K(f)->btnMentes->click();
        return K(f)->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TKotegCimkeSelectForm"), [](TForm* f) {
        auto* v = static_cast<TKotegCimkeSelectForm*>(f);
        EXPECT_TRUE(v->qSablonok->Locate(QStringLiteral("kod"), 801));
        v->btnOK->click();
        return v->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TUjUzenetForm"), [&uzenet, &cimzettek](TForm* f) {
        auto* u = static_cast<TUjUzenetForm*>(f);
        uzenet = u->Uzenet;
        for (const TUjUzenetCimzett& c : u->Cimzett)
            cimzettek << c.User;
        return mrCancel;
    });
    EXPECT_TRUE(UjDiszpo::DiszpoSzerkesztes(301)) << "saved during the dialog";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select concat_ws('|', memo, koteg, raklapfo, (select etikett from cimke c where c.kod ="
                  " szallit.cimke)) from szallit where kod = 301")),
              L("leírás|25|801|901"));
    EXPECT_EQ(uzenet.tipus, L("TSK"));
    EXPECT_EQ(cimzettek, QList<int>({9})) << "the job bag's manager";
    EXPECT_EQ(uzenet.taskaszam, L("T500"));
    EXPECT_TRUE(uzenet.memo.startsWith(L("Diszpó: T500"))) << uzenet.memo.toStdString();
    EXPECT_TRUE(uzenet.memo.endsWith(L("\rCím: Címzett Zrt\r1111, Budapest\rFő u. 2\rMennyiség: 1050 \r"
                                         "Leírás: leírás\rBelső: ")))
        << uzenet.memo.toStdString();
}

// The address buttons: a partner and contact picked in the partner register
// fill the consignee (the contact's mobile as phone), and "Címek" opens that
// partner's addresses, the chosen one copied into the instruction.
TEST_F(KotegcimkeSuite, PartnerPickerAndAddressList)
{
    Db().Exec(L("delete from partcimek; delete from nev where kod = 55; delete from partner where code = 8;"
                " insert into partner (code, company, city, street, zip, tel, adoszam) values (8, 'Kötő Bt', 'Szeged',"
                " 'Kapu u. 3', '6720', '+36 62 111', '1111-2');"
                " insert into nev (kod, partner, nev, mobil, tel) values (55, 8, 'Kiss Anna', '+36 30 222', '+36 62 333');"
                " insert into partcimek (kod, partner, ceg, isz, varos, utca, kontakt, tel, adoszam, belso) values (91, 8,"
                " 'Kötő Bt raktár', '6725', 'Szeged', 'Ipari út 3', 'Nagy Béla', '+36 62 444', '2222-3', 'rámpa');"
                " update taska set partner = 8 where szam = 500"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [](TForm* f) {
        auto* e = static_cast<TUjDiszpoForm*>(f);
        e->btnPartner->click();
        EXPECT_EQ(e->partner_kod, 8);
        QStringList m;
        for (const char* n : {"ceg", "isz", "varos", "utca", "kontakt", "tel", "adoszam"})
            m << e->udDiszpo->FieldByName(QString::fromLatin1(n))->AsString();
        EXPECT_EQ(m.join(L("|")), L("Kötő Bt|6720|Szeged|Kapu u. 3|Kiss Anna|+36 30 222|1111-2"));
        e->btnCimek->click();
        e->btnOk->click();
        return e->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
        auto* p = static_cast<TPartnerForm*>(f);
        EXPECT_EQ(p->PartnerKod, 8) << "starts from the job bag's partner";
        EXPECT_TRUE(p->Nev->Locate(QStringLiteral("kod"), 55));
        p->BitBtn1Click();
        return p->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TPartCimekForm"), [](TForm* f) {
        auto* c = static_cast<TPartCimekForm*>(f);
        EXPECT_EQ(c->p, 8);
        EXPECT_TRUE(c->qCimek->Locate(QStringLiteral("kod"), 91));
        c->BitBtn17Click();
        return mrOk;
    });
    EXPECT_TRUE(UjDiszpo::DiszpoSzerkesztes(301));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select concat_ws('|', ceg, isz, varos, utca, kontakt, tel, adoszam, belso) from szallit where kod"
                  " = 301")),
              L("Kötő Bt raktár|6725|Szeged|Ipari út 3|Nagy Béla|+36 62 444|2222-3|rámpa"));
}

}  // namespace

}  // namespace test_kotegcimke
