// Outside-system partner pickers and customer-specific partner lists: the
// web-shop permissions posted to the print-shop network (a loopback HTTPS
// portal), the partner's PDF files attached to its job bags, and the KZW
// and Dodez pickers over the calls of the interfaces subsystem.
#include "partners/borvintapartnerfajlok.h"
#include "hooks/purchasinghooks.h"
#include "partners/kvdodezpartnerkereses.h"
#include "partners/kzwpartnerszuro.h"
#include "partners/vndcikkpartner.h"

#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"
#include "tests/support/qtprinters.h"

#include "framework/szolgaltatasok.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include "hooks/interfaceshooks.h"

namespace test_kulsopartnerek {

namespace {

class KulsoPartnerekDb : public tvxtest::BusinessSuite {
protected:
    // These scopes are members, so they hold for the whole of each test. The 7 comes back in the
    // path of the portal call, the user code 5 in x_ins_user and the user's name in the attached
    // files' usernev.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{5, QStringLiteral("Webes Vera")};

    // Runs once for all tests of the fixture, so these rows are shared; the tests that add
    // permissions or postings delete them again at their end. The base set-up comes first because
    // Db() is used right after it.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Partner 1 has a network company (55) and an outside code (9001), partner 2 has neither.
        // Job bags 1 and 2 are the only ones with partner 1, article 12345 and version 01: bag 3
        // differs in version, bag 4 in partner. The attachment test counts on exactly these two.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, qc_nyomdakod, kulsokonyv_partner_kod) values"
            " (1, 'Alfa Kft.', '55', 9001), (2, 'Béta Bt.', null, null);"
            "insert into vnd_cikk values ('A-1', 'Névjegy', 'Nyomtatvány', 'Kártya'),"
            " ('B-2', 'Szórólap', 'Nyomtatvány', 'Lap'), ('C-3', 'Plakát', 'Nagyformátum', 'Plakát');"
            "insert into taska (szam, taskaszam, partner, cikkszam, tas_verzio) values"
            " (1, '1/A', 1, '12345', '01'), (2, '2/A', 1, '12345', '01'), (3, '3/A', 1, '12345', '02'),"
            " (4, '4/A', 2, '12345', '01');"));
    }
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // The name becomes the beginning of the posting's note, "Teszt Nyomda E-Shop engedély".
        TervixCommonTools::Nyomda.nev = QStringLiteral("Teszt Nyomda");
    }
    // The hooks are global and would outlive the test, so they are emptied before the base class
    // takes its own part down.
    void TearDown() override
    {
        PurchasingHooks.TvxConTokenDigestProc = nullptr;
        PurchasingHooks.TvxConKuldesProc = nullptr;
        PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
        tvxtest::BusinessSuite::TearDown();
    }
};

TEST_F(KulsoPartnerekDb, WebshopProductsArePermittedOnce)
{
    // The result counts the permissions newly added, not the products passed in: two here, then 0
    // when A-1 comes a second time.
    EXPECT_EQ(VndCikkPartner::TermekekFelvetele(1, {QStringLiteral("A-1"), QStringLiteral("B-2")}), 2);
    EXPECT_EQ(VndCikkPartner::TermekekFelvetele(1, {QStringLiteral("A-1")}), 0);

    std::unique_ptr<TVndCikkPartnerForm> f(CreateForm<TVndCikkPartnerForm>(nullptr));
    EXPECT_EQ(f->Caption(), "Nyomdához kapcsolt termékek");
    f->Megnyitas(QStringLiteral("Alfa Kft."), 1);
    EXPECT_EQ(f->edPartner->text(), "Alfa Kft.");
    EXPECT_EQ(f->Termekek->RecordCount(), 3);
    // Rows 0 and 2 are A-1 and C-3. A-1 is skipped, so one click adds a single row and the partner
    // ends with three permissions, without an error about the duplicate.
    f->TermekekView->Controller()->SelectRecords({0, 2});   // A-1 is permitted already
    f->FelveszClick();
    QStringList termekek;
    for (f->Engedelyek->First(); !f->Engedelyek->Eof(); f->Engedelyek->Next())
        termekek << f->Engedelyek->FieldByName("termek")->AsString();
    EXPECT_EQ(termekek, (QStringList{"A-1 Névjegy", "B-2 Szórólap", "C-3 Plakát"}));

    // The loop above left the cursor behind the last row. Back on the first one, the deletion hits
    // A-1, which is why B-2 and C-3 remain in the table.
    f->Engedelyek->First();
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
    f->TorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select vndcp_cikkszam from vnd_cikkpartner order by 1"), (QStringList{"B-2", "C-3"}));
    // The table is shared by the suite, so the permissions are removed for the next test.
    Db().Exec("delete from vnd_cikkpartner");
}

TEST_F(KulsoPartnerekDb, PermissionIsReportedSentOnlyWhenThePortalTookIt)
{
    tvxtest::THttpsServer server;
    // The handler takes both variables by reference, so assigning them later changes the answer of
    // the server that is already running.
    int status = 200;
    QByteArray valasz;
    server.Handle("POST", "*", [&](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(status, valasz); });
    // Points the posting service at the loopback server and gives it the test authority's file, so
    // that the HTTPS certificate is accepted.
    BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas(
        {server.Url(QString()), QStringLiteral("v2"), QStringLiteral("só"), tvxtest::TTestCa::Default().CaFile()});

    {
        TDialogScript s;
        // The permission is posted after the product window is closed, hence the order of the two
        // expectations: first the form, then the success message.
        s.ExpectForm(QStringLiteral("TVndCikkPartnerForm"), QStringLiteral("Bezárás"));
        s.Expect(QStringLiteral("Engedély elküldve."), QStringLiteral("OK"), TDialogScript::Exact);
        VndCikkPartner::PartnerWebshopTermekek(QStringLiteral("Alfa Kft."), 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The posting keeps a row of its own: the company 55 also forms the end of QC_CODE_55, and the
    // data is 0 on this installation, unlike 6069 below.
    EXPECT_EQ(Db().QueryRows("select nyomdakod, cegkod, muvelet, adat, x_ins_user, megjegyzes, qc_data from tvxcon"),
              (QStringList{"55|0|127|0|5|Teszt Nyomda E-Shop engedély|QC_CODE_55"}));
    // Must stop the test when no request came, since the next line reads the first element.
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(server.Requests()[0].Path.startsWith("/connection/v2/common/felad/7/"));

    // a refused call shows the portal's answer and no success
    status = 403;
    valasz = "Érvénytelen token";
    {
        // Covers the outer installation 7 until the block ends. The value is read at the time of
        // the call, so the same partner now posts with other data.
        tvxtest::TInstallationScope ny(6069);
        TDialogScript s;
        s.Expect(QStringLiteral("Érvénytelen token"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(VndCikkPartner::EngedelyFeladas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // 6069 sends the outside partner code as the data
    EXPECT_EQ(Db().QueryValue("select adat from tvxcon order by kod desc limit 1"), "9001");

    // without a network company nothing is sent or said
    {
        TDialogScript s;
        // Partner 2 has no qc_nyomdakod. The script is empty, so a message of whatever kind would
        // make Ok() fail.
        EXPECT_FALSE(VndCikkPartner::EngedelyFeladas(2));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // a partner code not above 0 opens nothing
    {
        TDialogScript s;
        VndCikkPartner::PartnerWebshopTermekek(QStringLiteral("Senki"), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // One accepted and one refused call; neither partner 2 nor code 0 reached the server.
    EXPECT_EQ(server.RequestCount(), 2);
    Db().Exec("delete from tvxcon");
}

TEST_F(KulsoPartnerekDb, PartnerFilesAreListedByTheirNamesAndAttachedOnce)
{
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nincs megadva a könyvtár!"), QStringLiteral("OK"), TDialogScript::Exact);
        // A folder of blanks counts as not given, so the message comes instead of the window.
        BorvintaPartnerFajlok::PartnerFajlokMegnyitas(1, QStringLiteral("  "));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    QTemporaryDir dir;
    // Just two names fit article_version_size.pdf with numeric article and version: "12345_A4.pdf"
    // lacks the version, "abc_1_A4.pdf" has no numeric article, and the last has another
    // extension.
    for (const char* n : {"12345_1_A4.pdf", "12345_A4.pdf", "abc_1_A4.pdf", "777_12_B5.pdf", "12345_1_A4.txt"}) {
        QFile f(dir.filePath(QLatin1String(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    std::unique_ptr<TBorvintaPartnerFajlokForm> f(CreateForm<TBorvintaPartnerFajlokForm>(nullptr));
    EXPECT_EQ(f->Caption(), "Partner fájlok");
    f->Megnyitas(1, dir.path());
    QStringList sorok;
    // The version is widened to two digits, 1 becoming 01, the form in which tas_verzio holds it;
    // without that no job bag would match.
    for (f->Fajlok->First(); !f->Fajlok->Eof(); f->Fajlok->Next())
        sorok << QStringList{QFileInfo(f->Fajlok->FieldByName("fajlnev")->AsString()).fileName(),
                             f->Fajlok->FieldByName("cikkszam")->AsString(),
                             f->Fajlok->FieldByName("verzio")->AsString(),
                             f->Fajlok->FieldByName("meret_egyeb")->AsString()}
                     .join(u'|');
    // The order in which a folder is listed is not promised, so the rows are sorted before they
    // are compared.
    sorok.sort();
    EXPECT_EQ(sorok, (QStringList{"12345_1_A4.pdf|12345|01|A4", "777_12_B5.pdf|777|12|B5"}));

    // The attachment works on the current row, so the cursor has to stand on the 12345 file first.
    ASSERT_TRUE(f->Fajlok->Locate("cikkszam", "12345"));
    TDialogScript s;
    s.Expect(QStringLiteral("2 táskához kapcsolva"), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("0 táskához kapcsolva"), QStringLiteral("OK"), TDialogScript::Exact);
    f->CsatolasClick();
    // The second click finds both job bags already carrying the file and reports 0 instead of
    // adding it again; the query below still sees two rows.
    f->CsatolasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QString utvonal = QDir(dir.path()).filePath(QStringLiteral("12345_1_A4.pdf"));
    EXPECT_EQ(Db().QueryRows("select tipus, kod, file, nev, usernev from fajlok order by kod"),
              (QStringList{"TSK|1|" + utvonal + "|12345_1_A4.pdf|Webes Vera", "TSK|2|" + utvonal + "|12345_1_A4.pdf|Webes Vera"}));
}

// The KZW calls of the interfaces subsystem stand in as recorders here:
// the picker's own rules are what is tested.
class KZWPicker : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        using namespace KZW_Partner_Szuro;
        // One line per field: name, path, type and caption, parted by semicolons. The tests expect
        // three columns from these four lines, uf_nincs getting none.
        InterfacesHooks.KZWPartnerMezokProc = [] {
            return QStringLiteral("uf_code;$.code;I;Partner kód\nuf_name;$.name;S;Partner név\n"
                                  "uf_status;$.status;S;Partner státus (1 aktív)\nuf_nincs;$.x;S;Nincs oszlop");
        };
        // Shared body of the three calls. It notes the call before looking at FHiba, so failed
        // fetches are recorded too, and on failure it returns before touching ds. The lambda holds
        // this, and the hooks hold copies of it, which is why TearDown has to empty them.
        auto tolt = [this](const QString& Hivas, TClientDataSet* ds, QString& Hiba) {
            Hivasok << Hivas;
            Hiba = FHiba;
            if (!FHiba.isEmpty())
                return false;
            // The fields are defined first and CreateDataSet then opens the set with them; rows
            // can be appended only after that.
            ds->FieldDefs().Add(QStringLiteral("uf_code"), ftInteger);
            ds->FieldDefs().Add(QStringLiteral("uf_name"), ftWideString, 100);
            ds->FieldDefs().Add(QStringLiteral("uf_status"), ftWideString, 5);
            ds->CreateDataSet();
            // One row of each kind for the choice test: 11 with status 0 is active, 12 with status
            // 1 is not.
            for (auto [kod, nev, st] : {std::tuple{11, "Aktív Kft.", "0"}, std::tuple{12, "Régi Bt.", "1"}}) {
                ds->Append();
                ds->FieldByName("uf_code")->SetAsInteger(kod);
                ds->FieldByName("uf_name")->SetAsString(QString::fromUtf8(nev));
                ds->FieldByName("uf_status")->SetAsString(QLatin1String(st));
                ds->Post();
            }
            return true;
        };
        InterfacesHooks.getKZWUgyfelekProc = [tolt](int Darab, int Kezdet, TClientDataSet* ds, QString& Hiba) {
            return tolt(QStringLiteral("lista %1 %2").arg(Darab).arg(Kezdet), ds, Hiba);
        };
        InterfacesHooks.getKZWUgyfelAdoszamProc = [tolt](const QString& a, TClientDataSet* ds, QString& Hiba) {
            return tolt(QStringLiteral("adószám ") + a, ds, Hiba);
        };
        InterfacesHooks.getKZWUgyfelNevProc = [tolt](const QString& n, TClientDataSet* ds, QString& Hiba) {
            return tolt(QStringLiteral("név ") + n, ds, Hiba);
        };
    }
    void TearDown() override
    {
        using namespace KZW_Partner_Szuro;
        InterfacesHooks.KZWPartnerMezokProc = nullptr;
        InterfacesHooks.getKZWUgyfelekProc = nullptr;
        InterfacesHooks.getKZWUgyfelAdoszamProc = nullptr;
        InterfacesHooks.getKZWUgyfelNevProc = nullptr;
        tvxtest::BusinessSuite::TearDown();
    }
    QStringList Hivasok;
    // Empty means that the fetch succeeds; a text makes each later call fail with it, also within
    // one test.
    QString FHiba;
};

TEST_F(KZWPicker, ColumnsComeFromTheDescriptionAndStatusZeroIsActive)
{
    const auto o = KZW_Partner_Szuro::Oszlopok(InterfacesHooks.KZWPartnerMezokProc());
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(o[0].Mezo, "uf_code");
    EXPECT_EQ(o[0].Szelesseg, 64);
    EXPECT_EQ(o[1].Felirat, "Partner név");
    EXPECT_EQ(o[1].Szelesseg, 152);
    EXPECT_EQ(o[2].Szelesseg, 2);
    // Blanks around the 0 are ignored, but an empty or non-numeric status is inactive.
    // QString::toInt gives 0 for "x" as well, so the conversion alone would not tell these apart.
    for (auto [st, aktiv] : {std::pair{"0", true}, std::pair{" 0 ", true}, std::pair{"1", false},
                             std::pair{"", false}, std::pair{"x", false}}) {
        SCOPED_TRACE(st);
        EXPECT_EQ(KZW_Partner_Szuro::AktivStatusz(QLatin1String(st)), aktiv);
    }
}

TEST_F(KZWPicker, StartSearchesByTaxNumberByNameOrByPage)
{
    std::unique_ptr<Tfrm_KZW_Partner_Szuro> f(CreateForm<Tfrm_KZW_Partner_Szuro>(nullptr));
    EXPECT_EQ(f->Caption(), "KZW Partner szűrő");
    EXPECT_EQ(f->TableView1->ColumnCount(), 3);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Vagy a név vagy az adószám töltendő!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->StartClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->edAdoszam->setText(QStringLiteral(" 12345678-2-41 "));
    f->edNev->setText(QStringLiteral("Aktív"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Az adószám és név is ki van töltve. Így csak az adószám szerint keresünk!"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        f->StartClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // With the tax number gone the name is searched, and without a message. The name stays filled
    // for the next click, yet there the ticked box wins and a page is fetched.
    f->edAdoszam->clear();
    f->StartClick();
    f->cbPartnerek->setChecked(true);
    f->seKezdete->setValue(1);
    f->seVege->setValue(50);
    f->StartClick();
    // Three entries for four clicks: the first, with both fields empty, called nothing. The tax
    // number arrives without its blanks, and the page call gets Darab 50 and Kezdet 1.
    EXPECT_EQ(Hivasok, (QStringList{"adószám 12345678-2-41", "név Aktív", "lista 50 1"}));
    EXPECT_EQ(f->Adatok->RecordCount(), 2);

    // a failed fetch keeps the rows
    FHiba = QStringLiteral("Nincs adat!");
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Lekérési hiba:\r\nNincs adat!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->StartClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->Adatok->RecordCount(), 2);

    f->SzuroTorlesClick();
    EXPECT_FALSE(f->cbPartnerek->isChecked());
    // isHidden is used because the form itself is not shown here: isVisible would be false for the
    // group in either state.
    const bool latszott = !f->grpSzurok->isHidden();
    f->SzurokClick();
    EXPECT_NE(!f->grpSzurok->isHidden(), latszott);
}

TEST_F(KZWPicker, InactivePartnersCannotBeChosen)
{
    TDialogScript s;
    // Runs while the picker is open as a modal window; the value it returns is the window's
    // result.
    s.ExpectForm(QStringLiteral("Tfrm_KZW_Partner_Szuro"), [](TForm* w) {
        auto* f = static_cast<Tfrm_KZW_Partner_Szuro*>(w);
        EXPECT_EQ(f->edAdoszam->text(), "11111111-1-11");
        f->StartClick();
        EXPECT_TRUE(f->Adatok->Locate("uf_code", 12));
        f->KivalasztasClick();
        // Choosing the inactive 12 gives the message and leaves ModalResult at mrNone, so the
        // window stays open and another row can be taken.
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_TRUE(f->Adatok->Locate("uf_code", 11));
        f->KivalasztasClick();
        return f->ModalResult();
    });
    s.Expect(QStringLiteral("Inaktív partner!"), QStringLiteral("OK"), TDialogScript::Exact);
    int kod = 0;
    // The number's blanks are cut before it is put in the edit, and kod receives the code of the
    // row chosen, 11.
    EXPECT_TRUE(KZW_Partner_Szuro::KZWPartnerValasztas(QStringLiteral(" 11111111-1-11 "), kod));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(kod, 11);
}

// The Dodez customer connection of the interfaces subsystem stands in as a recorder.
class TFelvevoDodez : public KVDodezPartnerKereses::TDodezUgyfelKapcsolat {
public:
    // The log belongs to the test: the picker owns and destroys this object, and the entries must
    // still be readable afterwards.
    explicit TFelvevoDodez(QStringList& Naplo) : FNaplo(Naplo) {}
    void Nyitas() override { FNaplo << QStringLiteral("nyitás"); }
    void PartnerFilter(const QString& Mezo, const QString& Ertek, TClientDataSet* ds) override
    {
        FNaplo << Mezo + u'=' + Ertek;
        // Rows of an earlier search are removed first. The fields ID, KOD and MEGN must already be
        // defined by the picker, since the filter adds none.
        ds->EmptyDataSet();
        for (auto [id, kod] : {std::pair{1, "D-100"}, std::pair{2, "  "}}) {
            ds->Append();
            ds->FieldByName("ID")->SetAsInteger(id);
            ds->FieldByName("KOD")->SetAsString(QLatin1String(kod));
            ds->FieldByName("MEGN")->SetAsString(QStringLiteral("Dodez ügyfél"));
            ds->Post();
        }
    }
    // Notes the call and then throws, to show that a failing close does not spoil the choice that
    // was made.
    void Zaras() override
    {
        FNaplo << QStringLiteral("zárás");
        throw std::runtime_error("már zárva");
    }

private:
    QStringList& FNaplo;
};

TEST(DodezPicker, SearchFieldsAndTheChoiceOfACodedRow)
{
    EXPECT_EQ(KVDodezPartnerKereses::KeresesMezo(0), "KOD");
    EXPECT_EQ(KVDodezPartnerKereses::KeresesMezo(1), "UPPER(MEGNEVEZES)");
    EXPECT_EQ(KVDodezPartnerKereses::KeresesMezo(2), "ADOSZAM");

    QStringList naplo;
    // The procedure refers to the local log, so it is emptied again at the end of the test.
    InterfacesHooks.DodezKapcsolatProc = [&naplo] { return std::make_unique<TFelvevoDodez>(naplo); };
    QString ertek = QStringLiteral(" alfa ");
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_KVDodezUgyfelValaszto"), [](TForm* w) {
            auto* f = static_cast<Tfrm_KVDodezUgyfelValaszto*>(w);
            EXPECT_EQ(f->Caption(), "Dodez partner keresés");
            EXPECT_EQ(f->cmbKeresesTipus->currentIndex(), 2);
            f->KeresesClick();
            EXPECT_EQ(f->edErtek->text(), "alfa");
            f->Eredmeny->Locate("ID", 2);
            f->OKClick();   // no code: stays open
            EXPECT_EQ(f->ModalResult(), mrNone);
            return mrCancel;
        });
        EXPECT_FALSE(KVDodezPartnerKereses::DodezUgyfelValasztas(2, ertek));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Cancelled: the caller's value is untouched, with its blanks, although the edit showed the
    // trimmed text.
    EXPECT_EQ(ertek, " alfa ");
    // the failed close is only logged
    EXPECT_EQ(naplo, (QStringList{"nyitás", "ADOSZAM=alfa", "zárás"}));

    naplo.clear();
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_KVDodezUgyfelValaszto"), [](TForm* w) {
            auto* f = static_cast<Tfrm_KVDodezUgyfelValaszto*>(w);
            f->edErtek->setText(QStringLiteral("   "));
            f->KeresesClick();   // an empty value searches nothing
            f->edErtek->setText(QStringLiteral("D-1"));
            f->KeresesClick();
            f->Eredmeny->Locate("ID", 1);
            f->OKClick();
            return f->ModalResult();
        });
        EXPECT_TRUE(KVDodezPartnerKereses::DodezUgyfelValasztas(0, ertek));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(ertek, "D-100");
    // One search for two clicks: the blank value did not reach PartnerFilter. On success the value
    // passed in is replaced by the code of the row, D-100, not by the text searched for.
    EXPECT_EQ(naplo, (QStringList{"nyitás", "KOD=D-1", "zárás"}));
    InterfacesHooks.DodezKapcsolatProc = nullptr;
}

}  // namespace

}  // namespace test_kulsopartnerek
