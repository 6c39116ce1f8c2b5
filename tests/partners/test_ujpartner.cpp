// The new-partner dialog and the print-shop network link on the test
// server: the offers while typing, the OK checks with the duplicate tax
// number by digits, the company data stored after saving, the big-customer
// alert and the link of partners to network companies.
#include "partners/newpar.h"
#include "hooks/kommunikaciohooks.h"
#include "partners/partner.h"
#include "partners/partnerinit.h"
#include "partners/tvxconpartner.h"

#include "communication/kommunikacioinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace test_ujpartner {

namespace {

using Newpar::TCegAjanlat;

// Builds one offer with the same postal code, town and street for all callers, so a test varies
// just the names, the tax number and the status.
TCegAjanlat Ceg(const QString& Rovid, const QString& Teljes, const QString& Adoszam, const QString& Statusz)
{
    return {Rovid, Teljes, Adoszam, QStringLiteral("1011"), QStringLiteral("Budapest"), QStringLiteral("Fő utca 1."),
            Statusz};
}

// Only eleven digits are cut into parts: the literal rule made "12345678--"
// of an eight-digit number.
TEST(Adoszam, TagolasFormatsOnlyElevenDigitsAndKeepsOtherTextAsItIs)
{
    // The digits are counted without blanks and dashes: " 12345678-9-12 " has eleven and comes out
    // cut 8-1-2, while "1234-5" has five and keeps its own dash. Blanks at the ends go in both
    // cases.
    const struct {
        const char *be, *ki;
    } esetek[] = {{"12345678912", "12345678-9-12"},
                  {" 12345678-9-12 ", "12345678-9-12"},
                  {"1234-5", "1234-5"},
                  {"123456789", "123456789"},
                  {" 12345678 ", "12345678"},
                  {"HU12345678", "HU12345678"}};
    for (const auto& e : esetek)
        EXPECT_EQ(Newpar::AdoszamTagolas(QString::fromUtf8(e.be)), QString::fromUtf8(e.ki)) << e.be;
}

TEST(Ajanlatok, FetchOnlyForNewNamesOfThreeCharactersAndFilterWorking)
{
    // Counts the calls that reach the service. A name refused by Lekeres must leave it unchanged,
    // which the return value alone would not prove.
    int hivas = 0;
    // Three companies, two of them working. The statuses "Működő" and "működő" differ in case, the
    // second company has no short name, and the third has ceased, so the filter keeps 2 of 3.
    QList<TCegAjanlat> valasz = {Ceg("Alfa", "Alfa Nyomda Kft.", "11111111-2-41", "Működő"),
                                 Ceg("", "Alfa Papír Zrt.", "22222222-2-13", "működő"),
                                 Ceg("Alfa Bt", "Alfa Bt.", "33333333-1-01", "Megszűnt")};
    // The lambda holds references to hivas and valasz. Changing valasz later therefore changes the
    // next answer, and the hook is emptied at the end because both variables die with this test.
    Newpar::NevListaLekeresProc = [&](const QString&) {
        ++hivas;
        return valasz;
    };
    Newpar::TAjanlatok a;
    EXPECT_FALSE(a.Lekeres(QStringLiteral("Al"), false)) << "two letters fetch nothing";
    EXPECT_EQ(hivas, 0);
    ASSERT_TRUE(a.Lekeres(QStringLiteral("Alfa"), true));
    // The test itself records the name last fetched. The later call with "ALFA" is refused as a
    // repeat of this name, although the letters differ in case.
    a.ElozoNev = QStringLiteral("Alfa");
    ASSERT_EQ(a.Ajanlat.size(), 2) << "only working companies, case-blind";
    EXPECT_EQ(a.Ajanlat[1].RovidNev, "Alfa Papír Zrt.") << "an empty short name takes the full name";
    EXPECT_EQ(a.Info(), "Találatok száma - Szűrt: 2 / Összes: 3");
    EXPECT_FALSE(a.Lekeres(QStringLiteral("ALFA"), false)) << "the same name in any case fetches nothing";
    EXPECT_EQ(hivas, 1);

    valasz.clear();
    // A hundred answers are the case where Info adds "(maximum)"; the three answers above did not
    // get it. The full names differ and the short names are empty, yet all 100 pass the filter.
    for (int i = 0; i < 100; ++i)
        valasz << Ceg(QString(), QStringLiteral("Cég %1").arg(i), QString(), QStringLiteral("Működő"));
    // "Cég" has exactly three characters, the shortest name that is fetched, and it differs from
    // the recorded "Alfa".
    ASSERT_TRUE(a.Lekeres(QStringLiteral("Cég"), false));
    EXPECT_EQ(a.Info(), "Találatok száma - Szűrt: 100 / Összes: 100 (maximum)");
    Newpar::NevListaLekeresProc = nullptr;
}

// Fixture of the database tests. GoogleTest makes a new object for each test, so the member scopes
// and the list of queries start afresh. A test that needs another installation opens an inner
// scope of its own over number 7.
class UjPartner : public tvxtest::BusinessSuite {
protected:
    // The scopes are members, so they are set up before SetUp runs and end after TearDown, in the
    // reverse order of their declaration.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // Db() is already called here, while the fixture is being constructed and before SetUp. The
    // tests insert fixed codes and compare whole-table counts, so rows left by another test would
    // upset them.
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "partbisnode", "tvxconceg", "mailtosend", "uzenet",
                                            "ertesites", "csopuser", "felhasznalo"}};
    // An entry reads Fiok/Kod/tax number, for example "1/37/99999999". It is written before the
    // answer is chosen, so a refused query is listed too.
    QStringList FKeresesek;   // the tax numbers the company service was asked for

    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        Newpar::CegLekeresProc = [this](int Fiok, int Kod, const QString& Adoszam, Newpar::TCegReszletek& a) {
            FKeresesek << QStringLiteral("%1/%2/%3").arg(Fiok).arg(Kod).arg(Adoszam);
            // The one number the service refuses. It lets a test tell a failed query from a number
            // that was never sent.
            if (Adoszam == QLatin1String("99999999"))
                return false;
            // The first digit of the tax number picks the status: "32345678-2-41" gives a company
            // in liquidation, "12345678-2-41" a working one. The other fields are the same for
            // both.
            a.Mezok = {{QStringLiteral("Rovidnev"), QStringLiteral("Alfa")},
                       {QStringLiteral("BejegyzettNev"), QStringLiteral("Alfa Nyomda Korlátolt Felelősségű Társaság")},
                       {QStringLiteral("CegStatusz"),
                        Adoszam.startsWith(QLatin1String("3")) ? QStringLiteral("Felszámolás alatt")
                                                               : QStringLiteral("Működő")},
                       {QStringLiteral("Jegyzett_Toke_Ertek"), 3000000.0},
                       {QStringLiteral("BejegyzettCim_Varos"), QStringLiteral("Budapest")}};
            // Pairs of head count and year. The latest year, 2023, occurs twice, with 120 and 90,
            // and 120 is the expected result. The 150 has year 0 and must not win although it is
            // the largest.
            a.Letszamok = {{80, 2021}, {120, 2023}, {150, 0}, {90, 2023}};
            // Amount, code, name and start date. The 9e9 row starts latest but has another code
            // than 9807, so it must be passed over. Of the two 9807 rows of 2023 the expected one
            // is 7e8, starting in January, not the 1e6 that starts in June.
            a.Penzugyek = {{5e8, 9807, QStringLiteral("Árbevétel"), QStringLiteral("2022-01-01"), QString()},
                           {7e8, 9807, QStringLiteral("Árbevétel"), QStringLiteral("2023-01-01"), QString()},
                           {9e9, 1234, QStringLiteral("Eszközök"), QStringLiteral("2024-01-01"), QString()},
                           {1e6, 9807, QStringLiteral("Árbevétel"), QStringLiteral("2023-06-01"), QString()}};
            a.Specialitasok = QStringLiteral("Aláírók:\r\nKiss Anna");
            return true;
        };
    }
    // The hooks are global and outlive the fixture, so they are emptied here before the base class
    // closes the test. Otherwise the next test could call into a destroyed object.
    void TearDown() override
    {
        Newpar::CegLekeresProc = nullptr;
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        tvxtest::BusinessSuite::TearDown();
    }
    // The OK checks on a new row of this tax number and country type.
    bool Ok(const QString& Adoszam, int Tipus, const QString& Kulso = QString())
    {
        // "where false" opens the query with the columns of partner but without rows, so the
        // appended row is the one the checks see.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from partner where false"),
                                                          true, QStringLiteral("code"), QStringLiteral("partner_code_seq")));
        q->Open();
        q->Append();
        q->FieldByName(QStringLiteral("company"))->SetAsString(QStringLiteral("Új"));
        q->FieldByName(QStringLiteral("adoszam"))->SetAsString(Adoszam);
        q->FieldByName(QStringLiteral("orszagtipus"))->SetAsInteger(Tipus);
        q->FieldByName(QStringLiteral("kulsokonyv_partner_kod"))->SetAsString(Kulso);
        const bool ok = Newpar::OkEllenorzes(q.get(), false, QString());
        // The check also writes the tax number back without the blanks at its ends, whether it
        // accepts or refuses the row. Blanks inside stay: "12345678 2 41" is left as typed.
        EXPECT_EQ(q->FieldByName(QStringLiteral("adoszam"))->AsString(), Adoszam.trimmed());
        // The row is dropped without being posted, so one case cannot become the duplicate of the
        // next.
        q->Cancel();
        return ok;
    }
};

// The look-up stores "12345678-2-41": a domestic number typed without dashes
// is the same number.
TEST_F(UjPartner, DuplicateTaxNumberComparesDigitsOfDomesticNumbers)
{
    // The three partners to collide with. In this table x_aktiv = true marks a deleted partner, so
    // "Törölt Kft." must not count as a duplicate.
    Db().Exec(QStringLiteral("insert into partner (code, company, adoszam, x_aktiv) values"
                             " (1, 'Alfa Kft.', '12345678-2-41', false), (2, 'Törölt Kft.', '87654321-2-41', true),"
                             " (3, 'EU Ltd.', 'ATU1234567', false)"));
    // The table below refers to this question and the next one by the short words "kerdes" and
    // "ures"; any other text there is the message itself.
    const QString kerdes = QStringLiteral("Ezzel az adószámmal már van partner! (Alfa Kft.)\nFolytatja a rögzítést?");
    const QString uresKerdes =
        QStringLiteral("A partner adószáma nincs kitöltve! Ennek ellenére folytatja a megkezdett műveletet?");
    // Type 0 is domestic and compares digits: " 12345678241 " and "12345678-2-41" both give
    // 12345678241. Type 1 is an EU number and compares the trimmed text, so the blank in "ATU
    // 1234567" makes it a different number. Types 2 and 3 may leave the number empty without a
    // question.
    const struct {
        const char* nev;
        int nyomda;
        const char* adoszam;
        int tipus;
        const char* uzenet;   // empty: none
        const char* gomb;
        bool ok;
    } esetek[] = {
        {"digits of a dashed number", 7, " 12345678241 ", 0, "kerdes", "Igen", true},
        {"No keeps the dialog open", 7, "12345678 2 41", 0, "kerdes", "Nem", false},
        {"114 refuses outright", 114, "12345678-2-41", 0, "Létező adószám! Alfa Kft.", "OK", false},
        {"10114 refuses outright", 10114, "12345678241", 0, "Létező adószám! Alfa Kft.", "OK", false},
        {"331 refuses outright", 331, "12345678241", 0, "Létező adószám! Alfa Kft.", "OK", false},
        {"a deleted partner does not count", 114, "87654321-2-41", 0, "", "", true},
        {"another number", 7, "12345679241", 0, "", "", true},
        {"EU numbers compare the trimmed text", 7, " ATU1234567 ", 1, "Ezzel az adószámmal már van partner! (EU Ltd.)",
         "Igen", true},
        {"EU text differs", 7, "ATU 1234567", 1, "", "", true},
        {"empty domestic asks", 7, "  ", 0, "ures", "Nem", false},
        {"empty EU asks", 7, "", 1, "ures", "Igen", true},
        {"empty outside the EU does not ask", 7, "", 2, "", "", true},
        {"empty private person does not ask", 7, "", 3, "", "", true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        // The installation number decides between a question that can be answered with "Igen" and
        // a plain refusal, so it is set anew for each case and put back at the end of the round.
        tvxtest::TInstallationScope ny(e.nyomda);
        TDialogScript s;
        const QString u = QString::fromUtf8(e.uzenet);
        // An empty text adds no expected dialog. The two questions are compared whole, while the
        // other messages only have to contain the given part.
        if (!u.isEmpty())
            s.Expect(u == "kerdes" ? kerdes : u == "ures" ? uresKerdes : u, QString::fromUtf8(e.gomb),
                     u == "kerdes" || u == "ures" ? TDialogScript::Exact : TDialogScript::Substring);
        EXPECT_EQ(Ok(QString::fromUtf8(e.adoszam), e.tipus), e.ok);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // 5012 and 15012 require the outside accounting code
    for (int ny : {5012, 15012}) {
        tvxtest::TInstallationScope scope(ny);
        TDialogScript s;
        // One dialog is expected for two calls: the row without the outside code is refused with
        // it, and the row with "9001" passes silently.
        s.Expect(QStringLiteral("A külső könyvelési kód kitöltése kötelező!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        EXPECT_FALSE(Ok(QStringLiteral("11112222-2-41"), 0));
        EXPECT_TRUE(Ok(QStringLiteral("11112222-2-41"), 0, QStringLiteral("9001")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(UjPartner, CompanyDataAreStoredAndTaxNumbersWithoutDigitsAreNotSent)
{
    {
        TDialogScript s;
        // The same message is expected three times, once for each of the three failing calls
        // below.
        s.Expect(QStringLiteral("Az adatlekérés nem sikerült, ellenőrizze az adószámot!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        s.Expect(QStringLiteral("Az adatlekérés nem sikerült, ellenőrizze az adószámot!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        s.Expect(QStringLiteral("Az adatlekérés nem sikerült, ellenőrizze az adószámot!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        // "nincs" and "0" fail before the service is asked, while 99999999 is sent and refused.
        // The user sees the same message in all three cases, so the list of queries is what tells
        // them apart.
        EXPECT_FALSE(Newpar::BisnodeCegadatokMentese(5, QStringLiteral("nincs")));
        EXPECT_FALSE(Newpar::BisnodeCegadatokMentese(5, QStringLiteral("0")));
        EXPECT_FALSE(Newpar::BisnodeCegadatokMentese(5, QStringLiteral("99999999")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(FKeresesek, QStringList{"1/37/99999999"}) << "only a number with digits goes to the service";
    // A failed query must not leave an empty row behind for the partner.
    EXPECT_EQ(Db().QueryValue("select count(*) from partbisnode"), "0");

    EXPECT_TRUE(Newpar::BisnodeCegadatokMentese(5, QStringLiteral("12345678-2-41")));
    // The names in the service's field list match the columns of partbisnode regardless of case,
    // and partner code 5 ties the row to the partner.
    EXPECT_EQ(Db().QueryRows("select partnerkod, rovidnev, bejegyzettnev, cegstatusz, jegyzett_toke_ertek,"
                             " bejegyzettcim_varos from partbisnode"),
              QStringList{"5|Alfa|Alfa Nyomda Korlátolt Felelősségű Társaság|Működő|3000000|Budapest"});
    {
        TDialogScript s;
        s.Expect(QStringLiteral("FIGYELEM! A céggel probléma lehet: Felszámolás alatt"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        // A status other than working brings a warning but does not stop the saving: the call
        // still returns true and the new status is stored.
        EXPECT_TRUE(Newpar::BisnodeCegadatokMentese(5, QStringLiteral("32345678-2-41")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The count is joined to the status, so one comparison checks both. A second row with the same
    // status would give "2Felszámolás alatt".
    EXPECT_EQ(Db().QueryValue("select count(*) || cegstatusz from partbisnode group by cegstatusz"),
              "1Felszámolás alatt") << "the row is updated, not doubled";

    // extra data: head count of the latest year, revenue of the latest 9807 period
    int letszam = -1;
    // Both results start at -1, a value the service never gives, so a result left unwritten would
    // show.
    double arbevetel = -1;
    // The eleven digits are given without dashes this time, and the query goes out as 2/51 instead
    // of the 1/37 used for the basic data.
    EXPECT_TRUE(Newpar::BisnodeExtraAdatokMentese(5, QStringLiteral("12345678241"), letszam, arbevetel));
    EXPECT_EQ(letszam, 120);
    EXPECT_EQ(arbevetel, 7e8);
    EXPECT_EQ(FKeresesek.last(), "2/51/12345678241");
    // The extra data go into the row that already exists for partner 5, and the line break inside
    // the text is kept as it came.
    EXPECT_EQ(Db().QueryRows("select letszam, arbevetel, reszletek from partbisnode"),
              QStringList{"120|700000000.00|Aláírók:\r\nKiss Anna"});
}

TEST_F(UjPartner, BigCustomerAlertOnlyOverAThreshold)
{
    KommunikacioInit::Initialization();
    // User 951 belongs to group 30, the group set as BisnodeCsoport below, so the alert has
    // someone to notify.
    Db().Exec(QStringLiteral("insert into felhasznalo (kod, userkod, nev) values (951, 'b', 'Bíró Ágnes');"
                             "insert into csopuser (csoport, userkod) values (30, 951)"));
    // The settings are global, so a full copy is kept and put back at the end of the test.
    TervixCommonTools::TNyomda regi = TervixCommonTools::Nyomda;
    TervixCommonTools::Nyomda.BisnodeCsoport = 30;
    TervixCommonTools::Nyomda.BisnodeEmail = QStringLiteral("vezetes@nyomda.hu");
    TervixCommonTools::Nyomda.BisnodeLetszam = 0;
    TervixCommonTools::Nyomda.BisnodeArbev = 0;
    Newpar::NagyUgyfelRiasztas(QStringLiteral("Alfa"), 120, 7e8);
    EXPECT_EQ(Db().QueryValue("select count(*) from mailtosend"), "0") << "a threshold of 0 never triggers";
    TervixCommonTools::Nyomda.BisnodeLetszam = 100;
    // A head count equal to the threshold is not over it: 100 against 100 sends nothing. The
    // revenue of 7e8 does not help, since its own threshold is still 0.
    Newpar::NagyUgyfelRiasztas(QStringLiteral("Alfa"), 100, 7e8);
    EXPECT_EQ(Db().QueryValue("select count(*) from mailtosend"), "0");
    // 120 is over 100, and one exceeded threshold is enough. The mail still names both figures,
    // with the revenue rounded to whole units and grouped by thousands: 1234567.4 becomes "1 234
    // 567".
    Newpar::NagyUgyfelRiasztas(QStringLiteral("Alfa"), 120, 1234567.4);
    EXPECT_EQ(Db().QueryRows("select targy, uzenet, cimzett from mailtosend"),
              QStringList{"Új nagy ügyfél|Új partner: Alfa\r\rLétszám: 120\rÁrbevétel: 1 234 567|vezetes@nyomda.hu"});
    EXPECT_EQ(Db().QueryRows("select userkod from ertesites"), QStringList{"951"}) << "the group got the message";
    TervixCommonTools::Nyomda = regi;
}

TEST_F(UjPartner, DialogSavesThePresetsAndCancelSavesNothing)
{
    // With both settings on, the saved row is expected to have moltrane_support and nyomdaszallit
    // as true.
    TervixCommonTools::Nyomda.MindenkiQW = true;
    TervixCommonTools::Nyomda.NyomdaSzallit = true;
    {
        TDialogScript s;
        // The function runs while the modal dialog is open, and its return value is the result the
        // dialog closes with.
        s.ExpectForm(QStringLiteral("TNewPartnerForm"), [](TForm* f) {
            auto* w = static_cast<TNewPartnerForm*>(f);
            EXPECT_EQ(w->c_ot->currentText(), "belföldi");
            EXPECT_FALSE(w->c_ajanl->isChecked());
            EXPECT_TRUE(w->te_nev->isVisible()) << "the plain name field without the look-up";
            EXPECT_FALSE(w->edAdoszam->StyleColor().isValid());
            // The colour follows a change of the field, so the number is emptied and then set
            // again. Without the second step OK would ask about the missing tax number of a
            // domestic partner, which this script does not expect.
            w->Partner->FieldByName("adoszam")->SetAsString(QString());
            EXPECT_EQ(w->edAdoszam->StyleColor(), QColor(0xFF, 0x80, 0x80)) << "an empty tax number is light red";
            w->Partner->FieldByName("adoszam")->SetAsString(QStringLiteral("11112222-2-41"));
            // The text is put in as if typed, and ValidateEdit takes it over into the row before
            // OK is pressed. The saved row below must contain this address.
            w->edEmail->SetEditingText(QStringLiteral("info@beta.hu"));
            EXPECT_TRUE(w->edEmail->ValidateEdit());
            w->BitBtn1->click();
            return w->ModalResult();
        });
        int kod = 0;
        QString nev = QStringLiteral("Béta Bt.");
        // The last argument turns the look-up off. The code and the name are passed by reference:
        // kod starts at 0 and returns the code of the new partner.
        ASSERT_TRUE(Newpar::UjPartnerRogzites(kod, nev, QStringLiteral("1011"), QStringLiteral("Budapest"),
                                              QStringLiteral("Fő utca 2."), QStringLiteral("11112222-2-41"),
                                              QStringLiteral("+36 1 111"), QString(), false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_GT(kod, 0);
        EXPECT_EQ(nev, "Béta Bt.");
        // The fax was given as a null string and is stored as null, so coalesce shows "-"; an
        // empty text would leave nothing between the bars.
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select company, zip, city, street, adoszam, tel, coalesce(fax, '-'),"
                                                " email, lfed, moltrane_support, rogzitette, nyomdaszallit, x_aktiv"
                                                " from partner where code = %1")
                                     .arg(kod))
                      .join(";")
                      .toStdString(),
                  "Béta Bt.|1011|Budapest|Fő utca 2.|11112222-2-41|+36 1 111|-|info@beta.hu|f|t|Teszt Elek|t|f");
    }
    EXPECT_TRUE(FKeresesek.isEmpty()) << "no look-up, no company query";
    {
        TDialogScript s;
        // This time the script presses the button named BitBtn2, which closes the dialog without
        // saving.
        s.ExpectForm(QStringLiteral("TNewPartnerForm"), QStringLiteral("BitBtn2"));
        int kod = 0;
        QString nev = QStringLiteral("Gamma");
        EXPECT_FALSE(Newpar::UjPartnerRogzites(kod, nev));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The one row is "Béta Bt." from the first half of the test; the cancelled "Gamma" added none.
    EXPECT_EQ(Db().QueryValue("select count(*) from partner"), "1");
}

TEST_F(UjPartner, RegisterTemplateGivesThePresetsAndNoTemplateTheLookUp)
{
    // Registers the new-partner function in the Partner::UjPartnerRogzitesProc hook, and the calls
    // below go through that hook instead of calling the dialog directly.
    PartnerInit::Initialization();
    Partner::TUjPartnerRekord r;
    r.Nev = QStringLiteral("Epszilon Kft.");
    r.Irsz = QStringLiteral("6720");
    r.Varos = QStringLiteral("Szeged");
    r.UtcaHsz = QStringLiteral("Kárász u. 5.");
    r.Adoszam = QStringLiteral("55556666-2-06");
    r.Fax = QStringLiteral("+36 62 1");
    r.KellBisNode = false;
    TDialogScript s;
    // The scripted dialogs are used up in order: this one belongs to the call with the template,
    // the next to the call with nullptr.
    s.ExpectForm(QStringLiteral("TNewPartnerForm"), [](TForm* f) {
        auto* w = static_cast<TNewPartnerForm*>(f);
        EXPECT_FALSE(w->c_ajanl->isChecked());
        EXPECT_EQ(w->Partner->FieldByName("company")->AsString(), "Epszilon Kft.");
        EXPECT_EQ(w->Partner->FieldByName("street")->AsString(), "Kárász u. 5.");
        EXPECT_EQ(w->Partner->FieldByName("adoszam")->AsString(), "55556666-2-06");
        EXPECT_EQ(w->Partner->FieldByName("fax")->AsString(), "+36 62 1");
        // Returning mrCancel ends the dialog without a button press, so the presets are seen but
        // not saved.
        return mrCancel;
    });
    s.ExpectForm(QStringLiteral("TNewPartnerForm"), [](TForm* f) {
        auto* w = static_cast<TNewPartnerForm*>(f);
        EXPECT_TRUE(w->c_ajanl->isChecked()) << "without a template the look-up is on";
        EXPECT_TRUE(w->Partner->FieldByName("company")->AsString().isEmpty());
        return mrCancel;
    });
    int kod = 0;
    QString nev;
    EXPECT_FALSE(Partner::UjPartnerRogzitesProc(&r, kod, nev));
    EXPECT_FALSE(Partner::UjPartnerRogzitesProc(nullptr, kod, nev));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from partner"), "0");
    // TearDown of the fixture does not empty this hook, so the test does it itself.
    Partner::UjPartnerRogzitesProc = nullptr;
}

TEST_F(UjPartner, ChosenCompanyFillsTheRowAndIsQueriedAfterSaving)
{
    // The short name is empty, so the full name must end up as the company of the partner. The tax
    // number comes without dashes, to show that the choice cuts it into parts.
    Newpar::NevListaLekeresProc = [](const QString&) {
        return QList<TCegAjanlat>{Ceg("", "Delta Nyomda Kft.", "12345678241", "Működő")};
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TNewPartnerForm"), [](TForm* f) {
        auto* w = static_cast<TNewPartnerForm*>(f);
        EXPECT_TRUE(w->c_ajanl->isChecked());
        EXPECT_TRUE(w->LekeresAktiv());
        w->dbe_nev->setFocus();
        w->dbe_nev->setEditText(QStringLiteral("Delta"));
        EXPECT_TRUE(w->t_gepel->isActive()) << "typing starts the timer";
        // The timer's handler is called directly, so the test does not depend on waiting for the
        // timer to run out.
        w->GepelTimer();
        EXPECT_EQ(w->lInfo->text(), "Találatok száma - Szűrt: 1 / Összes: 1");
        // Takes the first offer over into the row: the tax number 12345678241 is written as
        // "12345678-2-41", and the town and the status label are filled as well.
        w->AjanlatValasztas(0);
        EXPECT_EQ(w->Partner->FieldByName("company")->AsString(), "Delta Nyomda Kft.");
        EXPECT_EQ(w->Partner->FieldByName("adoszam")->AsString(), "12345678-2-41");
        EXPECT_EQ(w->Partner->FieldByName("city")->AsString(), "Budapest");
        EXPECT_EQ(w->lStatusz->text(), "Működő");
        w->dbe_nev->hidePopup();
        w->BitBtn1->click();
        return w->ModalResult();
    });
    int kod = 0;
    QString nev;
    ASSERT_TRUE(Newpar::UjPartnerRogzites(kod, nev));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(nev, "Delta Nyomda Kft.");
    // The row holds the number with dashes, but the query carries the digits alone. There is a
    // single query, and its result is stored under the code the new partner got on saving.
    EXPECT_EQ(FKeresesek, QStringList{"1/37/12345678241"});
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select partnerkod from partbisnode")), QString::number(kod));
    Newpar::NevListaLekeresProc = nullptr;
}

// The service's answer names the companies it found: one found company is shown.
TEST_F(UjPartner, BisnodeCheckShowsASingleCompanyFound)
{
    QStringList keresesek;
    // The number of companies found is captured by reference, so setting it to 0 later switches
    // the same service to "not found".
    int talalat = 1;
    Newpar::CegNyersLekeresProc = [&](int Fiok, int Kod, const QString& Adoszam, Newpar::TCegValasz& v) {
        keresesek << QStringLiteral("%1/%2/%3").arg(Fiok).arg(Kod).arg(Adoszam);
        v = {talalat, QStringLiteral("Alfa"), QStringLiteral("Magyarország"), QStringLiteral("Budapest"),
             QStringLiteral("1011"), QStringLiteral("Fő utca 1.")};
        return true;
    };
    // The form is created without being shown, so the test opens the query and appends the row
    // itself before it sets a tax number.
    std::unique_ptr<TNewPartnerForm, TFormDeleter> f(CreateForm<TNewPartnerForm>(nullptr));
    f->Partner->Open();
    f->Partner->Append();
    f->Partner->FieldByName("adoszam")->SetAsString(QStringLiteral("12345678-2-41"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Cég: Alfa\nCím: \nMagyarország\nBudapest\n1011\nFő utca 1."), QStringLiteral("OK"),
                 TDialogScript::Exact);
        // With one company found, the message lists its data in the order country, town, postal
        // code and street.
        f->BisnodeLekeresClick();
        talalat = 0;
        s.Expect(QStringLiteral("Nem létező cég!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->BisnodeLekeresClick();
        // letters are asked about, then left out
        f->Partner->FieldByName("adoszam")->SetAsString(QStringLiteral("HU 12345678"));
        // "HU 12345678" contains letters. "Nem" ends the check before the service is asked; "Igen"
        // goes on with the digits 12345678.
        s.Expect(QStringLiteral("Az adószámban szöveges elemek is vannak."), QStringLiteral("Nem"));
        f->BisnodeLekeresClick();
        s.Expect(QStringLiteral("Az adószámban szöveges elemek is vannak."), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("Nem létező cég!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->BisnodeLekeresClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Four clicks leave three queries, because the one answered with "Nem" sent nothing.
    EXPECT_EQ(keresesek, (QStringList{"1/37/12345678241", "1/37/12345678241", "1/37/12345678"}));
    f->Partner->Cancel();
    Newpar::CegNyersLekeresProc = nullptr;
}

TEST_F(UjPartner, NetworkLinkByTheFirstEightCharactersOfTheTaxNumber)
{
    // Partner 2 and network company 6 differ after the eighth character, 22222222-1-13 against
    // 22222222-2-13, and still belong together. A qc_nyomdakod of -1 means a link removed by hand,
    // null one never set. Partners 3, 4 and 5 must stay off the list: deleted, without a tax
    // number, and without a matching company.
    Db().Exec(QStringLiteral(
        "insert into tvxconceg (kod, nev, adoszam) values (5, 'Hálózati Alfa', '11111111-2-41'),"
        " (6, 'Hálózati Béta', '22222222-2-13');"
        "insert into partner (code, company, adoszam, qc_nyomdakod, x_aktiv) values"
        " (1, 'Alfa Kft.', '11111111-2-41', null, false), (2, 'Béta Kft.', '22222222-1-13', '-1', false),"
        " (3, 'Törölt', '11111111-2-41', null, true), (4, 'Nincs adószám', '', null, false),"
        " (5, 'Ábel Bt.', '33333333', null, false)"));
    TvxConPartner::TvxConPartnerMegnyitas(1, true);
    EXPECT_EQ(Db().QueryValue("select qc_nyomdakod from partner where code = 1"), "5");

    std::unique_ptr<TTvxConPartnerForm, TFormDeleter> f(CreateForm<TTvxConPartnerForm>(nullptr));
    EXPECT_EQ(f->Caption(), "TvxCon Partnerek");
    f->qLista->Open();
    QStringList sorok;
    // tvx_nev is the company matched by tax number and kapcsolt_nev the one actually linked.
    // Partner 2 has the first but not the second, because its link is -1.
    for (f->qLista->First(); !f->qLista->Eof(); f->qLista->Next())
        sorok << f->qLista->FieldByName("company")->AsString() + "|" + f->qLista->FieldByName("tvx_nev")->AsString() +
                     "|" + f->qLista->FieldByName("kapcsolt_nev")->AsString();
    EXPECT_EQ(sorok, (QStringList{"Alfa Kft.|Hálózati Alfa|Hálózati Alfa", "Béta Kft.|Hálózati Béta|"}));
    f->MindenkitClick();
    EXPECT_EQ(Db().QueryValue("select qc_nyomdakod from partner where code = 2"), "6") << "a removed link is relinked";
    f->qLista->Locate("code", 1);
    // Removing a link writes -1 instead of null, so the row stays distinguishable from one that
    // was never linked.
    f->TorlesClick();
    EXPECT_EQ(Db().QueryValue("select qc_nyomdakod from partner where code = 1"), "-1");
    EXPECT_EQ(f->qLista->FieldByName("code")->AsInteger(), 1) << "the list stays on the row";
    // Linking works on the current row, so it relies on the list having stayed on partner 1 after
    // the removal.
    f->KapcsolasClick();
    EXPECT_EQ(Db().QueryValue("select qc_nyomdakod from partner where code = 1"), "5");
}

TEST_F(UjPartner, SavingOffersTheNetworkLinkToANetworkMember)
{
    Db().Exec(QStringLiteral("insert into tvxconceg (kod, nev, adoszam) values (5, 'Hálózati Alfa', '11111111-2-41');"
                             "insert into partner (code, company, adoszam) values (1, 'Alfa Kft.', '11111111-2-41')"));
    // The data module and its query are locals put in the place of the global one, so the global
    // pointer must be emptied before they go out of scope.
    TGuiAdatmodul dm;
    TDataSet* regi = nullptr;
    std::unique_ptr<TTervixQuery> tagok(CreateTervixQuery(nullptr, QStringLiteral("select * from tvxconceg")));
    tagok->Open();
    dm.TvxConTagok = tagok.get();
    // The list holds the first eight characters of the members' tax numbers; "11111111-2-41" is
    // recognised by its beginning.
    dm.TvxConTagLista = {"11111111"};
    GuiAdatmodul = &dm;
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Az új partner TervixConnect felhasználó! Beállítja a kapcsolatot?"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        // Called directly with the saved partner's code, name and tax number. Answering "Igen"
        // writes the code of the matching company, 5, into the partner.
        Newpar::MentesUtan(1, QStringLiteral("Alfa Kft."), QStringLiteral("11111111-2-41"), false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select qc_nyomdakod from partner where code = 1"), "5");
    {
        tvxtest::TInstallationScope ny(995);
        // The script expects no dialog, so a question at this installation would make the check
        // below fail.
        TDialogScript s;
        Newpar::MentesUtan(1, QStringLiteral("Alfa Kft."), QStringLiteral("11111111-2-41"), false);
        EXPECT_TRUE(s.Ok()) << "995 is never asked";
    }
    // The query is declared after the module and is destroyed before it, so the module lets go of
    // the pointer first.
    dm.TvxConTagok = regi;
    GuiAdatmodul = nullptr;
}

}  // namespace

}  // namespace test_ujpartner
