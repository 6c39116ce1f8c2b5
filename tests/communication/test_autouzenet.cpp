// Automatic event messages on the test server: one scenario through both
// routes gives the same rows; the database route is one call; a failure in
// the middle leaves nothing.
#include "communication/events/autouzenet.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_autouzenet {

namespace {

using TervixCommonTools::TAutoUzenetRekord;

const QStringList Tablak = {"esemenyek", "esemenycimzett", "esemenytipus", "helyettes", "mailtosend", "smstosend",
                            "uzenet", "ertesites", "qw_komment", "csopuser", "partner", "nev", "taska"};

class AutoUzenetTest : public tvxtest::BusinessSuite, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        FUser = TervixCommonTools::CurUserData;
        TervixCommonTools::CurUserData.nev = "Teszt Elek";
        Db().Exec(
            "insert into esemenytipus (kod, nev, uzenet, sms) values"
            " (3, 'Táska állapota változik', 'Tisztelt Partner! <csere> <UZENET>', 'SMS: <CSERE>');"
            "insert into partner (code, company, email, sms, ugyintezo, belsos) values"
            " (12, 'Ügyfél Kft.', 'p12@x.hu', '06 30 123 4567', 5, 6), (13, 'Más Kft.', 'p13@x.hu', '', 0, 0);"
            "insert into nev (kod, partner, nev, email, mobil, tel) values (40, 12, 'Kapcsolat', 'kontakt@x.hu', '',"
            " '06-1-222-3333');"
            "insert into taska (szam, taskaszam, cim, partner) values (77, 'T-0077', 'Prospektus', 12);"
            "insert into csopuser (csoport, userkod) values (20, 7), (20, 8);"
            "insert into helyettes (userkod, helyetteskod, datumtol, datumig, x_aktiv) values"
            " (7, 9, current_date - 1, current_date + 1, true), (8, 10, current_date - 1, current_date + 1, false),"
            " (5, 30, current_date + 1, current_date + 5, true);"
            // Every partner; partner 12; partner 13; two conditions; an article range.
            "insert into esemenyek (kod, esemeny, partner, feltetelvan, feltetel, cikk, cikktol, cikkig) values"
            " (1, 3, 0, false, 0, false, null, null), (2, 3, 12, false, 0, false, null, null),"
            " (3, 3, 13, false, 0, false, null, null), (4, 3, 0, true, 2, false, null, null),"
            " (5, 3, 0, true, 4, false, null, null), (6, 3, 0, false, 0, true, '100000', '999999');"
            "insert into esemenycimzett (kod, tipus, cimzettkod, email, partneremail, prioritas) values"
            " (1, 3, 7, null, false, 2), (1, 2, 20, null, false, 1), (1, 4, 0, 'fix@x.hu', false, 1),"
            " (1, 5, 0, null, true, 1), (1, 8, 0, null, false, 1),"
            " (2, 3, 7, null, false, 5), (2, 0, 0, null, false, 3), (2, 0, 0, null, false, 4),"
            " (2, 6, 0, null, false, 1), (2, 7, 0, null, false, 1), (2, 9, 0, null, false, 1), (2, 1, 0, null, false, 2),"
            " (3, 3, 99, null, false, 1), (4, 3, 21, null, false, 1), (5, 3, 22, null, false, 1),"
            " (6, 3, 23, null, false, 1), (1, 5, 0, '+36 30 1234 56789', false, 1)");
    }
    void TearDown() override
    {
        TervixCommonTools::CurUserData = FUser;
    }
    static TAutoUzenetRekord Rekord()
    {
        TAutoUzenetRekord r;
        r.Esemeny = 3;
        r.Partner = 12;
        r.Feltetel = 3;
        r.Relacio = "<=";
        r.Uzenetszoveg = "  Állapot változás ";
        r.TaskaCim = "T:0077 Ügyfél Prospektus";
        r.Taska = 77;
        r.GyekesKod = 11;
        r.NevKod = 40;
        return r;
    }
    QStringList Sorok() const
    {
        return Db().QueryRows("select 'uzenet ' || memo || '|' || userkod || '|' || coalesce(taskaszam, '-') || '|'"
                              " || coalesce(tipus, '-') || '|' || elintezve from uzenet")
               + Db().QueryRows("select 'ertesites ' || userkod || ':' || prioritas from ertesites order by userkod")
               + Db().QueryRows("select 'mail ' || cimzett || '|' || targy || '|' || coalesce(uzenet, '-') || '|'"
                                " || coalesce(html_tartalom, '-') || '|' || ez_html_formatumu || '|' || robotis"
                                " from mailtosend order by cimzett")
               + Db().QueryRows("select 'sms ' || cimzett || '|' || uzenet from smstosend order by cimzett")
               + Db().QueryRows("select 'qw ' || hivatkozas_tipus || '|' || hivatkozas_tipus_nev || '|'"
                                " || hivatkozas_tervix_id || '|' || felhasznalo_tervix_id || '|' || felhasznalo_nev"
                                " || '|' || szoveg || '|' || web || '|' || feltoltve || '|' || (idopont is not null)"
                                " from qw_komment");
    }
    tvxtest::TTruncateEachTest FEmpty{Db(), Tablak};
    tvxtest::TInstallationScope FNyomda{GetParam()};
    TervixCommonTools::TCurUserData FUser;
};

TEST_P(AutoUzenetTest, ScenarioGivesTheRowsOfTheRules)
{
    // Through the lower layers' hook, as the job-bag procedures send.
    KommunikacioHooks.AutoUzenetKuldesProc = [](const TAutoUzenetRekord& r, const QString& b, bool h,
                                                       const QString& s) { AutoUzenet::AutoUzenetKuldes(r, b, h, s); };
    KommunikacioSzolgaltatas::AutoUzenetKuldes(Rekord(), QString(), false, "Egyedi tárgy");
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    const QString uzenet = "Állapot változás\r\rFelhasználó: Teszt Elek";
    const QString cim = "T:0077 Ügyfél Prospektus";
    const QString torzs = "Tisztelt Partner! " + cim + " " + uzenet;
    const QStringList vart = {
        "uzenet " + uzenet + "|-1|T-0077|TSK|false",
        // 7 and his substitute 9 once each with the highest priority; 8's
        // substitution is off; the contact person only from the first row.
        "ertesites 5:3", "ertesites 6:1", "ertesites 7:5", "ertesites 8:1", "ertesites 9:5", "ertesites 11:2",
        "ertesites 21:1",
        "mail fix@x.hu|Táska állapota változik - " + cim + "|" + torzs + "|-|false|true",
        "mail kontakt@x.hu|Egyedi tárgy|" + torzs + "|-|false|true",
        "sms 3612223333|SMS: " + cim, "sms 36301234567|SMS: " + cim,
        "qw 3|taska|77|-1|TervixPro Rendszer|Tisztelt Partner! " + cim + " <UZENET>|false|false|true"};
    EXPECT_EQ(Sorok().join('\n').toStdString(), vart.join('\n').toStdString());
    // No recipient table is left behind.
    EXPECT_EQ(Db().QueryValue("select count(*) from pg_class where relname ilike 'aut_es_%'"), "0");
}

TEST_P(AutoUzenetTest, HtmlRowsArticleRangeAndLongSms)
{
    Db().Exec("update esemenytipus set sms = repeat('x', 300); update partner set sms = '06301112222' where code = 13");
    TAutoUzenetRekord r = Rekord();
    r.TaskaCim = "100200 Csavar";
    r.Partner = 13;
    r.Feltetel = 0;
    r.Relacio = "=";
    AutoUzenet::AutoUzenetKuldes(r, "<p>kész</p>", true, QString());
    const QStringList sorok = Sorok();
    // Rule 6's article range matches "100200 Csavar" as text; rule 5 needs 4 = 0.
    EXPECT_TRUE(sorok.contains("ertesites 23:1")) << sorok.join('\n').toStdString();
    EXPECT_FALSE(sorok.contains("ertesites 22:1"));
    EXPECT_TRUE(sorok.contains("ertesites 99:1"));   // partner 13's own rule
    EXPECT_TRUE(sorok.contains("mail fix@x.hu|Táska állapota változik - 100200 Csavar|-|<p>kész</p>|true|true"))
        << sorok.join('\n').toStdString();
    // The SMS text is cut to 160 characters; the 13-digit number writes no row.
    EXPECT_EQ(Db().QueryRows("select cimzett || ' ' || length(uzenet) from smstosend"), QStringList({"36301112222 160"}));
}

TEST_P(AutoUzenetTest, BadRelationOrAFailureInTheMiddleLeavesNothing)
{
    TAutoUzenetRekord r = Rekord();
    r.Relacio = "= 1 or true; --";
    EXPECT_THROW(AutoUzenet::AutoUzenetKuldes(r, QString(), false, QString()), std::exception);
    Db().Exec("create function teszt_sms_hiba() returns trigger language plpgsql as"
              " $$ begin raise exception 'sms hiba'; end $$;"
              "create trigger teszt_sms_hiba before insert on smstosend for each row execute function teszt_sms_hiba()");
    EXPECT_THROW(AutoUzenet::AutoUzenetKuldes(Rekord(), QString(), false, QString()), std::exception);
    Db().Exec("drop trigger teszt_sms_hiba on smstosend; drop function teszt_sms_hiba()");
    EXPECT_EQ(Sorok().join('\n').toStdString(), "");
}

// With the HTML flag the body is stored as HTML on both routes, the
// template's when the caller has no HTML text.
TEST_P(AutoUzenetTest, HtmlFlagStoresTheBodyAsHtmlWithOrWithoutAnHtmlText)
{
    const QString cim = "T:0077 Ügyfél Prospektus";
    const QString torzs = "Tisztelt Partner! " + cim + " Állapot változás\r\rFelhasználó: Teszt Elek";
    struct TCase {
        QString Html, Body;
    };
    for (const TCase& c : {TCase{QString(), torzs}, TCase{"<p>kész</p>", "<p>kész</p>"}}) {
        SCOPED_TRACE(c.Html.toStdString());
        Db().Truncate({"mailtosend"});
        AutoUzenet::AutoUzenetKuldes(Rekord(), c.Html, true, QString());
        EXPECT_EQ(Db().QueryRows("select cimzett || '|' || coalesce(uzenet, '-') || '|' || html_tartalom || '|'"
                                 " || ez_html_formatumu from mailtosend order by cimzett"),
                  QStringList({"fix@x.hu|-|" + c.Body + "|true", "kontakt@x.hu|-|" + c.Body + "|true"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, AutoUzenetTest, ::testing::Values(331, 7),
                         [](const auto& info) { return info.param == 331 ? "ClientRoute" : "DatabaseRoute"; });

// The client route's own steps: its log and the queue's optional column.
class AutoUzenetKliens : public AutoUzenetTest {
protected:
    void SetUp() override
    {
        AutoUzenetTest::SetUp();
        TervixNaplo::NaploPufferbeIs(true, true);
    }
    void TearDown() override
    {
        TervixNaplo::NaploPufferbeIs(false, true);
        AutoUzenetTest::TearDown();
    }
    // Runs the event with rule 1 holding only the one recipient row given.
    QStringList Naplo(const QString& Cimzett, int NevKod)
    {
        Db().Exec("delete from esemenycimzett; insert into esemenycimzett (kod, tipus, cimzettkod, email, partneremail,"
                  " prioritas) values " + Cimzett);
        TAutoUzenetRekord r = Rekord();
        r.NevKod = NevKod;
        TervixNaplo::NaploMemoriaLista().clear();
        AutoUzenet::AutoUzenetKliensOldal(r, QString(), false, QString());
        return TervixNaplo::NaploMemoriaLista();
    }
    // Whether the lines come in this order (others may come between).
    static bool Sorrendben(const QStringList& Naplo, const QStringList& Sorok)
    {
        int i = 0;
        for (const QString& l : Naplo)
            if (i < Sorok.size() && l.contains(Sorok[i]))
                ++i;
        return i == Sorok.size();
    }
};

TEST_P(AutoUzenetKliens, RecipientTypesFourToSixLogTheirSteps)
{
    const QString email = "Email cím: p12@x.hu", sms = "SMS: 06 30 123 4567";
    struct TCase {
        const char* Cimzett;
        int NevKod;
        QStringList Sorok, Nincs;
    };
    const TCase cases[] = {
        {"(1, 4, 0, 'sajat@x.hu', false, 1)", 0, {"Van már címzett.", "Új email beszúrása."}, {"Új partner email."}},
        {"(1, 4, 0, null, true, 1)", 0,
         {"Még nem volt partner email.", "Új partner email.", email, sms, "Az email címzettje: p12@x.hu",
          "Van már címzett.", "Új email beszúrása."},
         {}},
        {"(1, 5, 0, null, true, 1)", 0,
         {"Van már partner email.", "Nincs még SMS.", email, sms, "Az email címzettje: 06 30 123 4567", "Üzenet csere.",
          "Csonkolás.", "SMS számformázás.", "SMS beszúrása."},
         {}},
        // Read once a run: the second row of the run logs no reading.
        {"(1, 4, 0, null, true, 1), (1, 5, 0, null, true, 2)", 0, {"Email cím: "}, {}},
        {"(1, 6, 0, null, false, 1)", 40,
         {"Címzett keresése.", "Új címzett: kontakt@x.hu", "Már van címzett.", "Email beszúrása."},
         {"Még nem volt címzett."}},
        {"(1, 6, 0, null, false, 1)", 0,
         {"Címzett keresése.", "Még nem volt címzett.", email, sms, "Már van címzett.", "Email beszúrása."}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cimzett);
        const QStringList naplo = Naplo(QString::fromUtf8(c.Cimzett), c.NevKod);
        EXPECT_TRUE(Sorrendben(naplo, c.Sorok)) << naplo.join('\n').toStdString();
        for (const QString& l : c.Nincs)
            EXPECT_FALSE(Sorrendben(naplo, {l})) << l.toStdString();
        EXPECT_EQ(naplo.filter("Email cím: ").size(), c.Sorok.filter("Email cím: ").isEmpty() ? 0 : 1);
    }
}

TEST_P(AutoUzenetKliens, QueueWithoutTheRobotColumnStillGetsTheMail)
{
    Db().Exec("alter table mailtosend drop column robotis");
    Conn()->ClearCatalogCache();
    const QStringList naplo = Naplo("(1, 4, 0, 'sajat@x.hu', false, 1)", 0);
    Db().Exec("alter table mailtosend add column robotis boolean not null default false");
    Conn()->ClearCatalogCache();
    EXPECT_EQ(Db().QueryRows("select cimzett from mailtosend"), QStringList{"sajat@x.hu"})
        << naplo.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Routes, AutoUzenetKliens, ::testing::Values(331),
                         [](const auto&) { return "ClientRoute"; });

class AutoUzenetHivas : public tvxtest::BusinessSuite {};

TEST_F(AutoUzenetHivas, OtherInstallationsMakeOneDatabaseCallWithTheParameters)
{
    const auto nyomda = TervixCommonTools::Nyomda;
    TervixCommonTools::Nyomda.kod = 7;
    TervixCommonTools::CurUserData.nev = "Teszt Elek";
    TervixQuery::StartTransaction();
    TervixQuery::ExecSQLText(
        "create temporary table teszt_hivas (sor text);"
        "create or replace function f_autouzenet(AEsemenykod integer, APartner integer, ATaskakod integer,"
        " AFeltetel integer, ATaskacim text, AGyekes integer, AUzenet text, ATipus text, ATaskaszam text,"
        " ANevkod integer, AHTML_level text, ARobotIs boolean, ATargy text, ARelacio text) returns integer"
        " language sql as $$ insert into teszt_hivas values (concat_ws('|', AEsemenykod, APartner, ATaskakod,"
        " AFeltetel, ATaskacim, AGyekes, AUzenet, ATipus, ATaskaszam, ANevkod, AHTML_level, ARobotIs, ATargy,"
        " ARelacio)); select 0 $$");
    TAutoUzenetRekord r;
    r.Esemeny = 3;
    r.Partner = 12;
    r.Feltetel = 80;
    r.Uzenetszoveg = "Számlázható";
    r.TaskaCim = "T:1";
    r.Taska = 5;
    r.UzenetTipus = "AJ";
    r.GyekesKod = 11;
    r.NevKod = 40;
    AutoUzenet::AutoUzenetKuldes(r, "<b>x</b>", false, QString());
    QVariant sorok;
    TervixQuery::GetSQLValue("select string_agg(sor, E'\\n') from teszt_hivas", QString(), sorok);
    TervixQuery::RollbackTransaction();
    TervixCommonTools::Nyomda = nyomda;
    EXPECT_EQ(sorok.toString().toStdString(),
              "3|12|5|80|T:1|11|Számlázható\r\rFelhasználó: Teszt Elek|AJ|5|40||t|Táska állapota változik - T:1|=");
}

TEST(AutoUzenetRutinok, SmsNumbersAndRelations)
{
    EXPECT_EQ(AutoUzenet::SMSSzamFormazas("06 30 123-4567"), "36301234567");
    EXPECT_EQ(AutoUzenet::SMSSzamFormazas("+36 (30) 123 4567"), "36301234567");
    EXPECT_EQ(AutoUzenet::SMSSzamFormazas("0036301234567"), "");   // 13 digits
    EXPECT_EQ(AutoUzenet::SMSSzamFormazas("123456789012"), "123456789012");
    EXPECT_EQ(AutoUzenet::SMSSzamFormazas(""), "");
    EXPECT_EQ(AutoUzenet::Relacio(""), "=");
    EXPECT_EQ(AutoUzenet::Relacio(" <= "), "<=");
    EXPECT_THROW(AutoUzenet::Relacio("=="), Exception);
    EXPECT_THROW(AutoUzenet::Relacio("= 1 or true"), Exception);
}

}  // namespace

}  // namespace test_autouzenet
