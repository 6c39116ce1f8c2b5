// The register's pages on the test server: the default contact, the business
// card, the contact's save rule, the map address, the label template, the
// billing take-over, the warehouse fees, the accounting posting, the company
// data refresh and the network requests (a loopback HTTPS portal).
#include "partners/nevnap.h"
#include "hooks/purchasinghooks.h"
#include "partners/partner.h"
#include "partners/partnerlapok.h"
#include "partners/raktardijak.h"

#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/httpsserver.h"
#include "tests/support/qtprinters.h"

#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>
#include "hooks/interfaceshooks.h"

namespace test_lapok {

namespace {

// Runs the PartnerLapok functions, and one register window, against the test database and checks
// both what they return and what ends up in the tables. A test starts from the same three partners
// and four contacts, acts through an open query or a partner code, then reads the rows back with
// separate SQL. Message boxes, forms and file dialogs are answered by a TDialogScript, whose Ok()
// is checked once the calls are done. Outside systems are lambdas put into global hooks; many
// capture locals of the test by reference, so they must not outlive it.
class PartnerLapokDb : public tvxtest::BusinessSuite {
protected:
    // The 7 returns in the portal path the network test expects. The user's 5 returns there too,
    // as x_ins_user of the tvxcon rows, although that test never passes it.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{5, QStringLiteral("Lap Lili")};
    // Several checks read a whole table without a where clause, such as parflxgep, parjog, tvxcon
    // and tdnyilatkozatok, and the seed uses fixed codes, so leftover rows would break them. A
    // test that writes to a further table has to add it here. As a member initialiser this calls
    // Db() before SetUp runs, so the connection must be usable by then.
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "nev", "mrpartnerdijak", "partbisnode", "tvxcon", "etikettfo", "tervixparams",
                                                  "parflxgep", "parjog", "tdnyilatkozatok"}};

    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // This name turns up as the start of the note in the E-Shop row of tvxcon.
        TervixCommonTools::Nyomda.nev = QStringLiteral("Teszt Nyomda");
        // The rows are chosen as cases. Partner 1 is domestic and full, with network code 55 and
        // outside code 9001; partner 2 is foreign, has an EU tax number, network code -1 and no
        // outside code; partner 3 has network code 0 and no contacts. Contacts 11 and 13 are both
        // defaults of partner 1, while 21 belongs to partner 2 and shows whether a change spills
        // over to another partner.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, zip, city, street, tel, fax, web, adoszam, orszagtipus,"
            " sc_nyomdakod, kulsokonyv_partner_kod) values"
            " (1, 'Alfa Kft.', '1011', 'Budapest', 'Fő utca 1.', '+36 1 111', '+36 1 112', 'www.alfa.hu',"
            "  '12345678-2-41', 0, 55, 9001),"
            " (2, 'Béta Bt.', null, null, null, null, null, null, 'HU12345678', 1, -1, null),"
            " (3, 'Gamma', null, null, null, null, null, null, null, 0, 0, null);"
            "insert into nev (kod, partner, nev, beosztas, tel, mobil, email, utca, varos, isz, alapertelmezett) values"
            " (11, 1, 'Kiss Anna', 'igazgató', '+36 30 1', '+36 30 2', 'anna@alfa.hu', 'Kő u. 2.', 'Vác', '2600', true),"
            " (12, 1, 'Nagy Béla Anna', null, null, null, null, null, null, null, false),"
            " (13, 1, 'Tóth', null, null, null, null, null, null, null, true),"
            " (21, 2, 'Szabó Éva', null, null, null, null, null, null, null, true);"));
    }
    void TearDown() override
    {
        // Runs even when an ASSERT has left the test early, which is why the shared state is reset
        // here and not at the end of the tests. The warehouse test adds an option row, so the
        // global options table is dropped as well and cannot carry that value on.
        FreeGlobalOpcioTabla();
        InterfacesHooks.PartnerFeladasProc = nullptr;
        PartnerLapok::CegadatokMenteseProc = nullptr;
        InterfacesHooks.NavisionEgyenlegProc = nullptr;
        InterfacesHooks.KZWUgyfelLekeresProc = nullptr;
        // The balance test switches the default locale to Hungarian, and that setting holds for
        // the whole process.
        QLocale::setDefault(QLocale::c());
        PurchasingHooks.TvxConTokenDigestProc = nullptr;
        PurchasingHooks.TvxConKuldesProc = nullptr;
        tvxtest::BusinessSuite::TearDown();
    }
    // Opens one partner as an editable row owned by the caller. The row is read at Open, so a test
    // that changes the table by SQL calls this again to see the new values.
    static std::unique_ptr<TTervixQuery> Partner(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from partner where code = :code"),
                                                          true, QStringLiteral("code")));
        q->ParamByName(QStringLiteral("code"))->SetAsInteger(Kod);
        q->Open();
        return q;
    }
};

// Two defaults before (a fault of earlier data) and a switch: exactly one
// after, and the other partner's default untouched.
TEST_F(PartnerLapokDb, DefaultContactSwitchLeavesExactlyOne)
{
    PartnerLapok::AlapertelmezettKontakt(1, 12);
    EXPECT_EQ(Db().QueryRows("select kod from nev where alapertelmezett order by kod"), (QStringList{"12", "21"}));
    // True sorts above false, so descending order puts the default contact first, and kod settles
    // the rest.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod from nev where partner = 1 order by alapertelmezett desc, kod")));
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("kod"))->AsInteger(), 12);   // the new default first
    // a contact of another partner makes none of this partner's the default
    PartnerLapok::AlapertelmezettKontakt(1, 21);
    // Contact 12 has lost the mark and nothing of partner 1 has gained it: the clearing goes by
    // partner, while the setting needs a contact of that same partner. The remaining 21 is partner
    // 2's own default from the seed.
    EXPECT_EQ(Db().QueryRows("select kod from nev where alapertelmezett order by kod"), (QStringList{"21"}));
}

// The page's "Alap." in the register window: the chosen contact becomes the
// only default and the list comes back on it, first.
TEST_F(PartnerLapokDb, RegisterContactsPageMakesTheChosenContactTheDefault)
{
    // Set before the form is created, since the buttons looked up by name below belong to the
    // pages this builder supplies. The inner block destroys the form before the hook is taken away
    // again.
    Partner::LapEpitesProc = PartnerLapok::LapEpites;
    {
        TPartnerForm form;
        form.Megnyitas();
        form.PartnerKodraAllas(1);
        form.pcPartner->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsNevek")));
        // The test calls the page change handler itself after selecting the tab; the contact query
        // must be open after it, or the Locate below has nothing to search.
        form.PageChange();
        ASSERT_TRUE(form.Nev->Active());
        ASSERT_TRUE(form.Nev->Locate(QStringLiteral("kod"), 12));
        auto* alap = form.findChild<QPushButton*>(QStringLiteral("cxButton2"));
        ASSERT_NE(alap, nullptr);
        EXPECT_EQ(alap->toolTip(), "Alapértelmezett kontakt");
        alap->click();
        // The first check is on the cursor, which must still be on 12 after the list is reloaded.
        // The second, after First, is on the order: 12 now precedes 11 although its code is
        // higher.
        EXPECT_EQ(form.Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 12);
        form.Nev->First();
        EXPECT_EQ(form.Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 12);

        // "1 év" on the commerce page; the outside-system menu
        form.findChild<QPushButton*>(QStringLiteral("btnEgyEv"))->click();
        // The button puts the list into edit state and fills the date without posting.
        EXPECT_EQ(form.PartnerLista->State(), dsEdit);
        EXPECT_EQ(DateTimeToQDateTime(form.PartnerLista->FieldByName(QStringLiteral("aszflejar"))->AsDateTime()).date(),
                  QDate::currentDate().addDays(365));
        // Drops the unsaved date, so the rest of the test goes on without a pending edit.
        form.PartnerLista->Cancel();
        auto* menu = form.findChild<QPushButton*>(QStringLiteral("btnKulsoRendszer"))->menu();
        ASSERT_NE(menu, nullptr);
        QStringList pontok;
        for (QAction* a : menu->actions())
            pontok << a->text();
        EXPECT_EQ(pontok, (QStringList{"Partner frissítése", "Partner keresése és összekapcsolása KZW partnerrel",
                                       "Partner kereső ablak", "Mégsem"}));
        EXPECT_EQ(menu->defaultAction()->text(), "Partner frissítése");
    }
    Partner::LapEpitesProc = nullptr;
    EXPECT_EQ(Db().QueryRows("select kod from nev where alapertelmezett order by kod"), (QStringList{"12", "21"}));
}

TEST_F(PartnerLapokDb, BusinessCardLinesAndExport)
{
    // every line, byte for byte, through the save dialog
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("Kiss Anna.vcf"));
    {
        TDialogScript s;
        // The path given here is the script's answer to the save dialog, so the export writes into
        // the temporary directory, where the test then reads it back.
        s.ExpectFile(TDialogKind::SaveFile, QStringLiteral("VCard Export"), fajl, TDialogScript::Exact)
            .Inspect([](const TDialogRequest& r) { EXPECT_EQ(r.Text, "VCard Export"); });
        EXPECT_TRUE(PartnerLapok::NevjegyExport(11));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    tvxtest::ExpectGolden(QStringLiteral("tests/partners/golden/nevjegy.vcf"), f.readAll());

    // a cancelled dialog writes nothing
    {
        TDialogScript s;
        s.ExpectFile(TDialogKind::SaveFile, QStringLiteral("VCard Export"), QString());
        EXPECT_FALSE(PartnerLapok::NevjegyExport(11));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // without telephone, fax, mobile and address: the name, the organisation
    // and what is present
    PartnerLapok::TNevjegyAdatok a;
    a.Nev = QStringLiteral("Tóth");
    a.Company = QStringLiteral("Gamma");
    a.Email = QStringLiteral("toth@gamma.hu");
    EXPECT_EQ(PartnerLapok::NevjegySorok(a),
              (QStringList{"BEGIN:VCARD", "VERSION:2.1", "N:Tóth", "FN:Tóth", "ORG:Gamma",
                           "EMAIL;PREF;INTERNET:toth@gamma.hu", "END:VCARD"}));
}

TEST_F(PartnerLapokDb, NameDayIsFilledFromTheChosenFirstNameAndCleared)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from nev where partner = :p order by kod"), true, QStringLiteral("kod")));
    q->ParamByName(QStringLiteral("p"))->SetAsInteger(1);
    q->Open();
    // A one-line list in month-day=name form, so the result does not depend on an installed name
    // day list. It has to be loaded before the dialog looks up the chosen name.
    Nevnap::Lista().Betoltes(QByteArrayLiteral("0726=Anna\r\n"));
    q->Next();   // Nagy Béla Anna: the second word preselected, the third chosen
    QString elojelolt;
    {
        TDialogScript s;
        // The lambda stands in for the user while the form is up. The box holds the words of the
        // name in order, so for "Nagy Béla Anna" index 1 is Béla, noted first as the preselection,
        // and index 2 is Anna. The change handler is called by hand after the new choice.
        s.ExpectForm(QStringLiteral("TNevnapForm"), [&](TForm* f) {
            auto* nf = static_cast<TNevnapForm*>(f);
            elojelolt = nf->cbKeresztnev->currentText();
            nf->cbKeresztnev->setCurrentIndex(2);
            nf->KeresztnevChange();
            return mrOk;
        });
        EXPECT_TRUE(PartnerLapok::NevnapKitoltes(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(elojelolt, "Béla");
    // Filling the name day changes just the open row; the caller has to post it. The same holds
    // for the clearing further down.
    q->Post();
    EXPECT_EQ(Db().QueryValue("select keresztnev from nev where kod = 12"), "Anna");
    EXPECT_EQ(Db().QueryValue("select nevnap from nev where kod = 12"), Nevnap::NapSzoveg(QStringLiteral("0726")));
    // The check above compares with the result of NapSzoveg itself, so it would also pass if both
    // were blank. This one rules that out.
    EXPECT_FALSE(Nevnap::NapSzoveg(QStringLiteral("0726")).isEmpty());
    Nevnap::ListaFelszabaditas();
    EXPECT_TRUE(PartnerLapok::NevnapTorles(q.get()));
    q->Post();
    // A null would come back as '-', so the query tells a null name day from a stored text.
    EXPECT_EQ(Db().QueryValue("select coalesce(nevnap, '-') from nev where kod = 12"), "");
    // no contacts: neither button does anything
    q->ParamByName(QStringLiteral("p"))->SetAsInteger(3);
    q->Close();
    q->Open();
    EXPECT_FALSE(PartnerLapok::NevnapKitoltes(q.get()));
    EXPECT_FALSE(PartnerLapok::NevnapTorles(q.get()));
}

TEST_F(PartnerLapokDb, ContactDeleteKeepsOneWithCrmPropertiesWhileTheModuleIsOn)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from nev where kod = 13"), true,
                                                      QStringLiteral("kod")));
    q->Open();
    // Stands in for the property count: 2 for contact 13, 0 for anything else. The same 2 is then
    // quoted in the refusal text.
    PartnerLapok::KitoltottTulajdonsagokProc = [](const QString& Tabla, int Kod) {
        return Tabla == QLatin1String("nev") && Kod == 13 ? 2 : 0;
    };
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Az adott tétel nem törölhető, mert kitöltött tulajdonságokkal rendelkezik (2 db)!"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerLapok::KontaktTorles(q.get(), true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;   // the module off: only the delete question
        s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // The hook still reports 2 here, but with the flag false it does not block the deletion;
        // the user's confirmation is enough.
        EXPECT_TRUE(PartnerLapok::KontaktTorles(q.get(), false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    PartnerLapok::KitoltottTulajdonsagokProc = nullptr;
    // The test never posts or executes a delete itself, so KontaktTorles has removed the row from
    // the table.
    EXPECT_EQ(Db().QueryValue("select count(*) from nev where kod = 13"), "0");
}

TEST_F(PartnerLapokDb, ContactSaveAsksOnEditAndOnlyWarnsOfABadMail)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from nev where kod = 12"), true,
                                                      QStringLiteral("kod")));
    q->Open();
    // The question belongs to changing an existing contact, so the row must be in edit state
    // before KontaktMentes is called.
    q->Edit();
    q->FieldByName(QStringLiteral("email"))->SetAsString(QStringLiteral("rossz@"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerLapok::KontaktMentes(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Declining does more than return false: the edit is cancelled and the typed address is lost,
    // which is why it is entered again below.
    EXPECT_EQ(q->State(), dsBrowse);
    q->Edit();
    q->FieldByName(QStringLiteral("email"))->SetAsString(QStringLiteral("rossz@"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // The second message comes after the consent and offers nothing but OK. The save goes on
        // with the faulty address, so the result is still true.
        s.Expect(QStringLiteral("A kapcsolattartó email címe hibás: \"rossz@\"!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        EXPECT_TRUE(PartnerLapok::KontaktMentes(q.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // KontaktMentes decides whether the save may go on; writing the row is left to the caller.
    q->Post();
    EXPECT_EQ(Db().QueryValue("select email from nev where kod = 12"), "rossz@");
}

TEST_F(PartnerLapokDb, MapAddressIsPercentEncoded)
{
    // The parts are joined as "zip city, street" and then encoded. A space becomes + and so a real
    // plus sign must become %2B; ő is encoded from its two UTF-8 bytes as %C5%91; & and # turn
    // into %26 and %23, since raw they would end the q parameter or start the fragment.
    EXPECT_EQ(PartnerLapok::TerkepCim(QStringLiteral("https://maps.example/maps"), QStringLiteral("1011"),
                                      QStringLiteral("Budapest"), QStringLiteral("Fő utca 1/A & 2+3#")),
              "https://maps.example/maps?f=q&source=s_q&hl=hu&geocode=&q="
              "1011+Budapest%2C+F%C5%91+utca+1%2FA+%26+2%2B3%23");
}

TEST_F(PartnerLapokDb, OneYearAndTheLabelTemplateName)
{
    // One year means 365 days, not the same calendar day. From 31 December 2027 the span contains
    // 29 February 2028, so it ends on 30 December 2028, one day short.
    EXPECT_EQ(PartnerLapok::EgyEv(QDate(2026, 12, 31)), QDate(2027, 12, 31));
    EXPECT_EQ(PartnerLapok::EgyEv(QDate(2027, 12, 31)), QDate(2028, 12, 30));   // across 29 February
    EXPECT_EQ(PartnerLapok::EgyEv(QDate(2028, 2, 29)), QDate(2029, 2, 28));
    Db().Exec("insert into etikettfo (kod, nev) values (4, 'Raklapcímke')");
    EXPECT_EQ(PartnerLapok::EtikettNev(4), "Raklapcímke");
    // Code 0 and a code with no row in etikettfo both fall back to the default name, so a deleted
    // template does not cause an error.
    EXPECT_EQ(PartnerLapok::EtikettNev(0), "Alapértelmezett");
    EXPECT_EQ(PartnerLapok::EtikettNev(99), "Alapértelmezett");
}

TEST_F(PartnerLapokDb, WeDeliverClearsDeliveryBillingOnlyOnFamilyOne)
{
    // In each row the expected return value equals Mi, whatever the family. The billing flag is
    // cleared in the first row alone, where family one meets Mi false; outside family one it stays
    // true, and with Mi true it is left as it was.
    const struct {
        bool Csalad1, Mi, Szamlazando, Engedelyezett, SzamlazandoUtana;
    } esetek[] = {{true, false, true, false, false},
                  {false, false, true, false, true},
                  {true, true, true, true, true},
                  {false, true, false, true, false}};
    for (const auto& e : esetek) {
        // The values are spelled out as true and false because arg() would turn a bool into 1 or
        // 0, and PostgreSQL does not assign an integer to a boolean column.
        Db().Exec(QStringLiteral("update partner set nyomdaszallit = %1, szallitas_szamlazando = %2 where code = 1")
                      .arg(e.Mi ? "true" : "false")
                      .arg(e.Szamlazando ? "true" : "false"));
        auto p = Partner(1);
        EXPECT_EQ(PartnerLapok::MiSzallitunkValtozas(p.get(), e.Csalad1), e.Engedelyezett) << e.Csalad1 << e.Mi;
        // Read from the open row and not from the table, since the test does not post the change.
        EXPECT_EQ(p->FieldByName(QStringLiteral("szallitas_szamlazando"))->AsBoolean(), e.SzamlazandoUtana)
            << e.Csalad1 << e.Mi;
    }
}

TEST_F(PartnerLapokDb, DeletedMachineLeavesTheListAndStaysInTheTable)
{
    // The list filters on pfg_x_aktiv, so a machine marked inactive drops out once the query is
    // read again, while its row can still be referred to.
    std::unique_ptr<TTervixQuery> g(CreateTervixQuery(
        nullptr, QStringLiteral("select * from parflxgep where pfg_partner = 1 and pfg_x_aktiv order by pfg_kod"), true,
        QStringLiteral("pfg_kod"), QStringLiteral("parflxgep_pfg_kod_seq")));
    g->Open();
    int ertesites = 0;
    QObject tulaj;
    TTervixErtesitesProc figyelo;
    figyelo.MethodName = QStringLiteral("teszt");
    // Counts just the machine events that carry partner 1, so an event with another partner's code
    // would leave the counter at 0.
    figyelo.Call = [&](TTervixEsemenyTipus t, const QVariant& v) {
        if (t == sePartnerGep && v.toInt() == 1)
            ++ertesites;
    };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(&tulaj, figyelo);
    // UjGep prepares the new row with its default name and the test posts it. GepMentve comes
    // after the post, so that listeners who reload the machines on the event find the new row.
    PartnerLapok::UjGep(g.get(), 1);
    g->Post();
    PartnerLapok::GepMentve(1);
    // Exactly one event for the whole sequence: preparing and posting the row must not announce it
    // a second time.
    EXPECT_EQ(ertesites, 1);
    EXPECT_EQ(Db().QueryRows("select pfg_nev, pfg_x_aktiv from parflxgep"), (QStringList{"Új gép|t"}));
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban töröltnek állítja a kijelölt gépet?"), QStringLiteral("Igen"), TDialogScript::Exact);
    EXPECT_TRUE(PartnerLapok::GepTorles(g.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(g->IsEmpty());
    EXPECT_EQ(Db().QueryRows("select pfg_nev, pfg_x_aktiv from parflxgep"), (QStringList{"Új gép|f"}));
}

TEST_F(PartnerLapokDb, NewCommissionTakesTheAccountManagerElseTheListedUser)
{
    std::unique_ptr<TTervixQuery> j(CreateTervixQuery(nullptr, QStringLiteral("select * from parjog where partner = 1"),
                                                      true, QStringLiteral("id"), QStringLiteral("parjog_id_seq")));
    j->Open();
    // The third argument is the account manager and the fourth the fallback user. With 0 as
    // manager the row gets 902, with 3 it gets 3. Both ends of the period are set to the given
    // day.
    PartnerLapok::UjJutalek(j.get(), 1, 0, 902, QDate(2026, 12, 16));
    j->Post();
    PartnerLapok::UjJutalek(j.get(), 1, 3, 902, QDate(2026, 12, 16));
    j->Post();
    EXPECT_EQ(Db().QueryRows("select userkod, tol, ig from parjog order by id"),
              (QStringList{"902|2026-12-16|2026-12-16", "3|2026-12-16|2026-12-16"}));
}

TEST_F(PartnerLapokDb, NavisionBalanceMessage)
{
    // The message formats its numbers with the default locale, so this has to be set before the
    // expected text is built and before the calls.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // The amounts are filled in for any code, but success is reported for partner 1 alone. Partner
    // 2 must therefore get the failure message even though figures came back.
    InterfacesHooks.NavisionEgyenlegProc = [](int Kod, double& H, double& E, double& N) {
        H = 1500000;
        E = -2345.5;
        N = 12;
        return Kod == 1;
    };
    const QString t = QLocale().groupSeparator();   // the locale's own blank
    // Amounts have two decimals and grouped thousands, and the lines are parted by a carriage
    // return: 1500000 reads 1 500 000,00 and -2345.5 reads -2 345,50. The minus sign is taken from
    // the locale like the separator, because it need not be the ASCII hyphen.
    EXPECT_EQ(PartnerLapok::NavisionEgyenlegUzenet(1500000, -2345.5, 12),
              QStringLiteral("Hitelkeret: 1") + t + QStringLiteral("500") + t + QStringLiteral("000,00\rEgyenleg: ") +
                  QLocale().negativeSign() + QStringLiteral("2") + t +
                  QStringLiteral("345,50\rNyitott rendelések: 12,00"));
    TDialogScript s;
    s.Expect(QStringLiteral("Hitelkeret: 1"), QStringLiteral("OK"));
    s.Expect(QStringLiteral("A pénzügyi egyenleg lekérdezése nem sikerült."), QStringLiteral("OK"), TDialogScript::Exact);
    PartnerLapok::NavisionEgyenleg(1);
    PartnerLapok::NavisionEgyenleg(2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerLapokDb, DeletedDeclarationIsHiddenAndMaterialTypesAreOneALine)
{
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tdnyilatkozatok where partner = 1 and x_aktiv order by kod"), true,
        QStringLiteral("kod"), QStringLiteral("tdnyilatkozatok_kod_seq")));
    d->Open();
    PartnerLapok::UjNyilatkozat(d.get(), 1);
    // The new declaration is already in the table although the test has not posted it, unlike the
    // new machine and the new commission, which wait for the caller's Post.
    EXPECT_EQ(Db().QueryRows("select nev, idoszakos, x_aktiv from tdnyilatkozatok"), (QStringList{"Új nyilatkozat|f|t"}));
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törli a nyilatkozatot?"), QStringLiteral("Igen"), TDialogScript::Exact);
    // The 5 is the user recorded as the one who deleted. The row is kept with x_aktiv false and a
    // deletion time, and the filter of the query makes it vanish from the list.
    EXPECT_TRUE(PartnerLapok::NyilatkozatTorles(d.get(), 5));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(d->IsEmpty());
    EXPECT_EQ(Db().QueryRows("select x_aktiv, x_del_user, x_del_date is not null from tdnyilatkozatok"),
              (QStringList{"f|5|t"}));
    EXPECT_EQ(PartnerLapok::AnyagtipusSzoveg({"P01", "K22"}), "P01\nK22");
    EXPECT_EQ(PartnerLapok::AnyagtipusSzoveg({}), "");
    // The reverse of the call above: the text is split at the line feeds and gives the same codes
    // in the same order.
    EXPECT_EQ(PartnerLapok::AnyagtipusKodok("P01\nK22"), (QStringList{"P01", "K22"}));
}

TEST_F(PartnerLapokDb, OutsideSystemUpdateAndLinkState)
{
    // The customer record is built to show the conversions: the name has blanks around it and must
    // arrive trimmed, the country is lower case and must arrive as HU, and both tax numbers are
    // present, of which the EU one must win.
    QMap<QString, QString> ugyfel{{"uf_name", " Alfa Zrt. "}, {"uf_irsz", "1012"}, {"uf_city", "Budapest"},
                                  {"uf_street", "Vár u. 1."}, {"uf_adosz", "12345678-2-41"},
                                  {"uf_euadosz", "HU12345678"}, {"uf_tel", "1"}, {"uf_email", "a@alfa.hu"},
                                  {"uf_orszag", "hu"}};
    QString hiba;
    // Reads ugyfel and hiba at the time of the call, so setting hiba later turns the same hook
    // into a failing one without installing it again.
    InterfacesHooks.KZWUgyfelLekeresProc = [&](int Kod, QMap<QString, QString>& U, QString& H) {
        EXPECT_EQ(Kod, 9001);
        U = ugyfel;
        H = hiba;
        return hiba.isEmpty();
    };
    auto p = Partner(1);   // linked (9001): the update, its EU number in adoszam, the row left in edit
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban frissíti az adatbázisban szereplő adatokat az KZW lekérés alapján?"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        PartnerLapok::KZWPartnerFrissites(p.get());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The new data is in the row but not saved, which leaves the user free to look at it and
    // cancel, as the test does next.
    EXPECT_EQ(p->State(), dsEdit);
    EXPECT_EQ(QStringList({p->FieldByName("company")->AsString(), p->FieldByName("zip")->AsString(),
                           p->FieldByName("adoszam")->AsString(), p->FieldByName("iso_orszagkod")->AsString()}),
              (QStringList{"Alfa Zrt.", "1012", "HU12345678", "HU"}));
    p->Cancel();
    {
        TDialogScript s;   // already linked
        s.Expect(QStringLiteral("A partner már össze van kapcsolva egy KZW partnerrel!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        // A partner that already has an outside code gets just the message; no second link is
        // offered.
        PartnerLapok::KZWPartnerOsszekapcsolas(p.get());
        hiba = QStringLiteral("nincs ilyen ügyfél");
        s.Expect(QStringLiteral("Lekérési hiba:\r\nnincs ilyen ügyfél"), QStringLiteral("OK"), TDialogScript::Exact);
        // This call goes straight to the request without the confirmation asked by
        // KZWPartnerFrissites. The error text of the hook is shown behind the prefix and the
        // result is false.
        EXPECT_FALSE(PartnerLapok::KZWFrissites(p.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // not linked: the question, declined
    p = Partner(2);
    TDialogScript s;
    s.Expect(QStringLiteral("Az adott partner még nincs összekapcsolva KZW partnerrel. Akarja összekapcsolni?"),
             QStringLiteral("Nem"), TDialogScript::Exact);
    PartnerLapok::KZWPartnerFrissites(p.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerLapokDb, BillingTakeOverAsksOnlyOverFilledFields)
{
    auto p = Partner(1);
    {
        TDialogScript s;   // empty billing fields: no question
        EXPECT_TRUE(PartnerLapok::SzamlazasiAtemeles(p.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The take-over copies company, zip, city and street into ceg, isz, varos and utca, and the
    // table already holds them without a post by the test.
    EXPECT_EQ(Db().QueryRows("select ceg, isz, varos, utca from partner where code = 1"),
              (QStringList{"Alfa Kft.|1011|Budapest|Fő utca 1."}));
    // Makes the two names differ, otherwise an overwrite after the declined question could not be
    // noticed. The partner is then opened again, because the earlier query still holds the old
    // name.
    Db().Exec("update partner set company = 'Alfa Zrt.' where code = 1");
    p = Partner(1);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Már szerepelnek adatok a számlázásban. Felülírja őket az alapadatokkal?"),
                 QStringLiteral("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerLapok::SzamlazasiAtemeles(p.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select ceg from partner where code = 1"), "Alfa Kft.");
}

TEST_F(PartnerLapokDb, WarehouseFeesKeepOneActiveRowInOneTransaction)
{
    // no active row: the options
    Db().Exec("insert into tervixparams (opcionev, ertek) values ('MR_KTSG_KOMISSIO', '40')");
    auto d = PartnerLapok::AktivRaktarDijak(1);
    EXPECT_EQ(QStringList({d.Mozgas, d.Komissio, d.Napi}), (QStringList{"0", "40", "0"}));

    // The save does not refuse a bad value: the "x" is stored as 0. Refusing it is the task of
    // RaktarDijHiba, which has to run first.
    PartnerLapok::RaktarDijakMentese(1, {QStringLiteral("100"), QStringLiteral("x"), QStringLiteral("7")}, 5);
    PartnerLapok::RaktarDijakMentese(1, {QStringLiteral("120"), QStringLiteral("50"), QStringLiteral("8")}, 5);
    // The second save adds a row and switches the first one off instead of overwriting it, so
    // earlier fees remain readable and one row is active.
    EXPECT_EQ(Db().QueryRows("select aktiv, raktarmozgas_huf::int, komissio_huf::int, napidij_huf::int, x_ins_user"
                             " from mrpartnerdijak where partner = 1 order by kod"),
              (QStringList{"f|100|0|7|5", "t|120|50|8|5"}));
    d = PartnerLapok::AktivRaktarDijak(1);
    EXPECT_EQ(QStringList({d.Mozgas, d.Komissio, d.Napi}), (QStringList{"120", "50", "8"}));

    // a failing insert leaves the active row active
    Db().Exec("create function teszt_hiba() returns trigger language plpgsql as"
              " $$ begin raise exception 'injected'; end $$;"
              "create trigger teszt_hiba before insert on mrpartnerdijak for each row execute function teszt_hiba()");
    EXPECT_ANY_THROW(PartnerLapok::RaktarDijakMentese(1, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}, 5));
    // Emptying the tables between tests does not remove a trigger, so it has to go here; the
    // dialog part below also inserts into this table.
    Db().Exec("drop trigger teszt_hiba on mrpartnerdijak; drop function teszt_hiba()");
    EXPECT_EQ(Db().QueryRows("select raktarmozgas_huf::int from mrpartnerdijak where partner = 1 and aktiv"),
              (QStringList{"120"}));

    // the input check: the line of the last failing value
    const struct {
        const char *M, *K, *N, *Hiba;
    } esetek[] = {{"1", "2", "3", ""},
                  {"0", "0", "0", ""},
                  {"-1", "2", "3", "\rA Raktár mozgatási díj kitöltendő!"},
                  {"1", "x", "3", "\rAz Komissió díj kitöltendő!"},
                  {"1", "2", "-5", "\rAz Napi tárolási díj kitöltendő!"},
                  {"", "", "1.5", "\rAz Napi tárolási díj kitöltendő!"}};
    for (const auto& e : esetek)
        EXPECT_EQ(PartnerLapok::RaktarDijHiba({QString::fromUtf8(e.M), QString::fromUtf8(e.K), QString::fromUtf8(e.N)}),
                  QString::fromUtf8(e.Hiba))
            << e.M << " " << e.K << " " << e.N;

    // the dialog shows the active values and stays open on a negative fee
    {
        TDialogScript s;
        // Plays the user inside the open form. OK with -1 must bring the message and leave
        // ModalResult at mrNone, which keeps the form open; OK with 9 then sets a result, and that
        // is handed back as the answer of the form.
        s.ExpectForm(QStringLiteral("TRaktarDijakForm"), [](TForm* f) {
            auto* d = static_cast<TRaktarDijakForm*>(f);
            EXPECT_EQ(d->Caption(), "Adja meg a partner alapértelmezett raktározási költségeit");
            EXPECT_EQ(d->edMozgas->text(), "120");
            d->edNapi->setText(QStringLiteral("-1"));
            d->btnOk->click();
            EXPECT_EQ(d->ModalResult(), mrNone);
            d->edNapi->setText(QStringLiteral("9"));
            d->btnOk->click();
            return d->ModalResult();
        });
        // Listed after the form because the message appears while the form is already up, at the
        // first click on OK.
        s.Expect(QStringLiteral("Az Napi tárolási díj kitöltendő!"), QStringLiteral("OK"));
        PartnerLapok::RaktarDijak(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows("select napidij_huf::int from mrpartnerdijak where partner = 1 and aktiv"),
              (QStringList{"9"}));

    // an unsaved partner
    TDialogScript s;
    s.Expect(QStringLiteral("Ez a funkció csak már elmentett partneradatokkal használható!"), QStringLiteral("OK"),
             TDialogScript::Exact);
    // Code 0 stands for a partner not yet saved. The message must come before any form, so the
    // script lists no form here.
    PartnerLapok::RaktarDijak(0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerLapokDb, AccountingPostingSaysPostedOnlyAfterSuccess)
{
    bool siker = false;
    // Gives a warning in both cases but errors just while siker is false, so one hook serves the
    // failed and the successful posting.
    InterfacesHooks.PartnerFeladasProc = [&](int Kod, QStringList& Figy, QStringList& Hibak) {
        EXPECT_EQ(Kod, 1);
        Figy << QStringLiteral("nincs bankszámla");
        if (!siker)
            Hibak << QStringLiteral("hiányzó adószám") << QStringLiteral("zárolt tábla");
        return siker;
    };
    {
        TDialogScript s;
        // The errors are joined by line feeds into one message, and it comes before the warnings.
        // On success "Partner feladva." takes its place and the warning still follows.
        s.Expect(QStringLiteral("HIBA: hiányzó adószám\nzárolt tábla"), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(QStringLiteral("FIGYELMEZTETÉS: nincs bankszámla"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerLapok::VovidevFeladas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    siker = true;
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Partner feladva."), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(QStringLiteral("FIGYELMEZTETÉS: nincs bankszámla"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_TRUE(PartnerLapok::VovidevFeladas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // an exception is an error, never a success
    InterfacesHooks.PartnerFeladasProc = [](int, QStringList&, QStringList&) -> bool {
        throw Exception(QStringLiteral("kapcsolat megszakadt"));
    };
    TDialogScript s;
    // VovidevFeladas catches the exception and shows its text behind the same prefix as an
    // ordinary error, so the caller sees false and no exception.
    s.Expect(QStringLiteral("HIBA: kapcsolat megszakadt"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(PartnerLapok::VovidevFeladas(1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerLapokDb, CompanyDataRefreshAsksWhatDiffers)
{
    QStringList kert;
    // Records the arguments of the call and writes the company row a real download would have
    // stored; the question about the address is built from it. The conflict clause keeps a
    // repeated call for the same partner from failing.
    PartnerLapok::CegadatokMenteseProc = [&](int Kod, const QString& Adoszam, bool Van) {
        kert << QStringLiteral("%1 %2 %3").arg(Kod).arg(Adoszam).arg(Van);
        Db().Exec(QStringLiteral("insert into partbisnode (partnerkod, rovidnev, bejegyzettcim_irsz,"
                                 " bejegyzettcim_varos, bejegyzettcim_cim) values (%1, 'Alfa Kft.', '1015',"
                                 " 'Budapest', 'Ostrom u. 5.') on conflict (partnerkod) do nothing")
                      .arg(Kod));
        return true;
    };
    // a domestic number with hyphens and the name already equal: only the address is asked
    auto p = Partner(1);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Frissíti a címet is?\n1015 Budapest, Ostrom u. 5."), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        EXPECT_TRUE(PartnerLapok::CegadatFrissites(p.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The consent to the address replaced zip, city and street directly in the table. The company
    // name was equal on both sides and needed no question.
    EXPECT_EQ(Db().QueryRows("select zip, city, street, company from partner where code = 1"),
              (QStringList{"1015|Budapest|Ostrom u. 5.|Alfa Kft."}));
    // a foreign partner with an EU number asks twice; No on the second stops before the call
    p = Partner(2);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Az országtípus nem belföld. Biztos, hogy folytatja?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        // HU12345678 contains letters, so the second question comes up. Answering No ends the
        // refresh with false.
        s.Expect(QStringLiteral("Az adószám nem csak számokat"), QStringLiteral("Nem"));
        EXPECT_FALSE(PartnerLapok::CegadatFrissites(p.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // One entry proves that the declined refresh never reached the hook. The tax number
    // 12345678-2-41 was passed as plain digits, and the closing 0 is the bool false as arg()
    // prints it.
    EXPECT_EQ(kert, (QStringList{"1 12345678241 0"}));
    // the link: missing, then a program refused by the opener
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A PartnerControll link hiányzik!"), QStringLiteral("OK"), TDialogScript::Exact);
        // The company row inserted by the hook has no pclink, so the link is missing although the
        // row exists.
        PartnerLapok::TovabbiCegadatok(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("x.sh"));
    QFile f(prog);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // The script exists, is closed and carries the execute right before the link points to it, so
    // a missing file cannot be what stops the opener.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Db().Exec(QStringLiteral("update partbisnode set pclink = '%1' where partnerkod = 1").arg(prog));
    TDialogScript s;
    s.Expect(QStringLiteral("Fájl megnyitási hiba: program vagy parancsfájl nem nyitható meg"), QStringLiteral("OK"));
    PartnerLapok::TovabbiCegadatok(1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerLapokDb, NetworkRequestsReportSentOnlyWhenThePortalTookThem)
{
    tvxtest::THttpsServer server;
    int status = 200;
    QByteArray valasz;
    // The handler reads status and valasz at each request, so changing the two variables later
    // changes the portal's answer without a new handler.
    server.Handle("POST", "*", [&](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(status, valasz); });
    // Directs the network service to the loopback server and passes the file of the test CA, which
    // the client needs to accept the server's certificate.
    BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas(
        {server.Url(QString()), QStringLiteral("v2"), QStringLiteral("só"), tvxtest::TTestCa::Default().CaFile()});
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Kérés elküldve."), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Engedély elküldve."), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_TRUE(PartnerLapok::Kapcsolatfelvetel(1));
        EXPECT_TRUE(PartnerLapok::EShopEngedely(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Both requests leave a row for network code 55 with adat 0 under installation 7. The E-Shop
    // row also has a note that begins with the installation's name and a QC code that ends in the
    // partner's network code.
    EXPECT_EQ(Db().QueryRows("select nyomdakod, muvelet, adat, x_ins_user, coalesce(megjegyzes, ''),"
                             " coalesce(qc_data, '') from tvxcon order by kod"),
              (QStringList{"55|20|0|5||", "55|127|0|5|Teszt Nyomda E-Shop engedély|QC_CODE_55"}));
    // An ASSERT, because the next line indexes the first request.
    ASSERT_EQ(server.RequestCount(), 2);
    EXPECT_TRUE(server.Requests()[0].Path.startsWith("/connection/v2/common/felad/7/"));

    // refused: the portal's answer, no success
    status = 403;
    valasz = "Érvénytelen token";
    {
        // Changes the installation for this block, which also changes what goes into adat.
        tvxtest::TInstallationScope ny(6069);
        TDialogScript s;
        s.Expect(QStringLiteral("Érvénytelen token"), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Érvénytelen token"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerLapok::Kapcsolatfelvetel(1));
        EXPECT_FALSE(PartnerLapok::EShopEngedely(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The earlier rows hold adat 0, so a 9001 can come just from the refused requests: the row is
    // written even when the portal says no. The value is partner 1's outside code.
    EXPECT_EQ(Db().QueryValue("select adat from tvxcon order by kod desc limit 1"), "9001");   // 6069: outside code

    // without a network company
    TDialogScript s;
    // Partner 3 has network code 0 and partner 2 has -1, and the E-Shop permission tells them
    // apart: 0 means not set yet, -1 means not a network partner. The messages are listed in the
    // order of the calls below.
    s.Expect(QStringLiteral("A partnerhez nincs TervixConnect cég beállítva!"), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Nem TervixConnect partner!"), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("A TervixConnect partner nincs beállítva!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(PartnerLapok::Kapcsolatfelvetel(3));
    EXPECT_FALSE(PartnerLapok::EShopEngedely(2));
    EXPECT_FALSE(PartnerLapok::EShopEngedely(3));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Two accepted and two refused requests; the three calls without a network company were
    // stopped before anything was sent.
    EXPECT_EQ(server.RequestCount(), 4);
}

}  // namespace

}  // namespace test_lapok
