// The online check of a customer's tax number on the test server and the
// maker's API on loopback: when it applies, the answers valid and not
// valid with the user's choices, a short number, a failed lookup, the
// client log row, and the hook the save and the partner register call.
#include "invoicing/nav/navinit.h"
#include "invoicing/nav/tervixnav2018.h"

#include "hooks/invoiceoutputhooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/nav/nav2018.h"
#include "framework/tervixopciotabla.h"
#include "tests/installer/cloud/cloudfixture.h"
#include "tests/support/businesssuite.h"

#include <QCoreApplication>
#include <QFile>

namespace test_adoszamvizsgalat {

namespace {

using namespace Tervix_NAV_2018;

// Runs the check against a local HTTPS server and answers its questions from FValasz. FKerdesek
// and FUzenetek keep what the user would have seen, and FLekeresek tells whether the service was
// called.
class NavAdoszamVizsgalat : public tvxtest::BusinessSuiteOn<cloudtest::TCloudTest> {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"nav_kliens_log", "partner", "cegadat", "szadm", "tervixparams", "mailtosend"}};
    tvxtest::TInstallationScope FNyomda{986};   // reporting on
    tvxtest::TUserScope FUser{7};
    QStringList FKerdesek, FUzenetek;
    bool FValasz = false;
    // Counts calls that reach the two registered numbers. A request for another number is not
    // counted.
    int FLekeresek = 0;

    static QString IniUt() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tervix4.ini"); }

    void SetUp() override
    {
        tvxtest::BusinessSuiteOn<cloudtest::TCloudTest>::SetUp();
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        Db().Exec(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into cegadat (kod, alapertelmezett, nev, adoszam) values (0, true, 'Nyomda Kft.', '12345678-2-41');"
            "insert into partner (code, company, orszagtipus, adoszam, hitelkeret) values (5, 'Vevő Kft.', 0, '', 0),"
            " (6, 'Kunde GmbH', 1, '', 0)"));
        // The ini file stands beside the test program and directs the lookups to the local server.
        // The "/nav" at the end of the host is why the handlers below have it in their paths. The
        // second entry is the name shown in brackets when the service cannot be reached.
        QFile f(IniUt());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[tervix]\r\nNAVApiHost=" + Host().toUtf8() + "/nav\r\nNAVElerhetosegOldal=nav.example.test\r\n");
        f.close();
        // Makes a handler that counts the call and returns the given body. The body is captured by
        // value because the handler runs after SetUp has returned.
        const auto Valasz = [this](const QByteArray& Torzs) {
            return [this, Torzs](const tvxtest::THttpsRequest&) {
                ++FLekeresek;
                return tvxtest::THttpsReply::Text(200, Torzs, "application/json");
            };
        };
        // The path has the first eight digits: 11111111-2-42 is looked up as 11111111.
        Server.Handle("GET", "/nav/adoszam/11111111",
                      Valasz(R"({"meta":{"status":"200","success":"true"},"data":{"payload":{"cloudResponse":{)"
                             R"("taxpayerName":"Vevő Kft.","incorporation":"ORGANIZATION"}}}})"));
        // The call succeeds, but no taxpayer comes back. This is the case of an unknown number, as
        // distinct from a failed lookup.
        Server.Handle("GET", "/nav/adoszam/22222222",
                      Valasz(R"({"meta":{"status":"200","success":"true"},"data":{"payload":{"cloudResponse":{}}}})"));
        NAVKerdesProc = [this](const QString& k) {
            FKerdesek << k;
            return FValasz;
        };
        NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    }
    // Clears the hooks set here and the two in InvoiceOutputHooks that the last test may have
    // filled through NavInit. The lambdas refer to this fixture and must not outlive it.
    void TearDown() override
    {
        NAVKerdesProc = nullptr;
        NAV_2018::NAVUzenetProc = nullptr;
        InvoiceOutputHooks.AdoszamVizsgalatProc = nullptr;
        InvoiceOutputHooks.NAVVerzioProc = nullptr;
        QFile::remove(IniUt());
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        tvxtest::BusinessSuiteOn<cloudtest::TCloudTest>::TearDown();
    }

    struct TEredmeny {
        bool Valasz, Mehet;
        QString Reszletek, Uzenet;
    };
    // Gathers the output parameters of one check. Valasz tells whether the check applied, Mehet
    // whether to go on; the tests look at Mehet where Valasz is true.
    TEredmeny Vizsgal(const char* Adoszam, const char* Partner = "5", bool Csendes = false, const char* Verzio = "3.0")
    {
        TEredmeny e;
        bool szervezet = false;
        e.Valasz = AdoszamVizsgalat(QString::fromLatin1(Adoszam), e.Mehet, e.Reszletek, szervezet,
                                    QString::fromLatin1(Verzio), QString::fromLatin1(Partner), Csendes, e.Uzenet);
        return e;
    }
};

TEST_F(NavAdoszamVizsgalat, TheCheckAppliesToDomesticPartnersAndSaysWhetherToGoOn)
{
    // Not domestic: no check.
    auto e = Vizsgal("11111111-2-42", "6");
    EXPECT_FALSE(e.Valasz);
    EXPECT_EQ(FLekeresek, 0);

    // An empty number of a domestic partner is refused with a notice and without a question.
    e = Vizsgal("");
    EXPECT_TRUE(e.Valasz);
    EXPECT_FALSE(e.Mehet);
    EXPECT_EQ(FUzenetek, QStringList{QStringLiteral("Nincs megadva adószám!")});

    e = Vizsgal("11111111-2-42");
    EXPECT_TRUE(e.Valasz);
    EXPECT_TRUE(e.Mehet);
    EXPECT_TRUE(e.Reszletek.startsWith(QStringLiteral("Név: Vevő Kft.\r\nBejegyzés: Gazdasági társaság")));
    EXPECT_TRUE(FKerdesek.isEmpty());

    // Not known to the service: the user decides; in quiet mode nobody is asked.
    struct TEset {
        bool Csendes, Igen, Mehet;
    };
    // In the first two cases the user's answer becomes the result. In the third FValasz is yes as
    // well, yet the result is no, because quiet mode does not ask.
    for (const TEset& t : {TEset{false, true, true}, TEset{false, false, false}, TEset{true, true, false}}) {
        FKerdesek.clear();
        FValasz = t.Igen;
        e = Vizsgal("22222222-2-42", "5", t.Csendes);
        EXPECT_TRUE(e.Valasz);
        EXPECT_EQ(e.Mehet, t.Mehet) << t.Csendes << t.Igen;
        EXPECT_EQ(FKerdesek.size(), t.Csendes ? 0 : 1);
    }
    // Left by the last, quiet case: the text is returned to the caller in place of a question and
    // names the eight digits looked up.
    EXPECT_EQ(e.Uzenet, QStringLiteral("Az adószám (22222222) nincs a NAV rendszerében. Hibásnak tűnik!"));

    // A number shorter than 8 is refused without a call.
    const int elotte = FLekeresek;
    FValasz = false;
    e = Vizsgal("1234567");
    EXPECT_TRUE(e.Valasz);
    EXPECT_FALSE(e.Mehet);
    EXPECT_EQ(FLekeresek, elotte);
    EXPECT_EQ(e.Reszletek, QStringLiteral("Az adószámnak legalább 8 karakterből kell állnia!"));

    // Each check leaves its client log row.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_kliens_log where szamla_kod = -1"
                                             " and egyedi_kod like 'ADOSZAM_%'")),
              QStringLiteral("5"));
    // The unknown number that went through on the user's yes is not logged as a right one, so
    // 11111111 alone is counted.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_kliens_log where sikeres"
                                             " and naplo like '%Helyes adószám.%'")),
              QStringLiteral("1"));
}

// Here no answer about the number is to be had, so the question is whether to go on unchecked.
// Quiet mode takes that as a no.
TEST_F(NavAdoszamVizsgalat, AFailedLookupAsksWhetherToGoOnWithoutTheCheck)
{
    FValasz = true;
    auto e = Vizsgal("33333333-2-42");   // the API has no such number: 404
    EXPECT_TRUE(e.Valasz);
    EXPECT_TRUE(e.Mehet);
    ASSERT_EQ(FKerdesek.size(), 1);
    EXPECT_EQ(FKerdesek.first(), QStringLiteral("A legalább 8 számból álló NAV adószám ellenőrzése nem elérhető!"
                                                 " (nav.example.test) Mégis folytatja?"));
    e = Vizsgal("33333333-2-42", "5", true);
    EXPECT_TRUE(e.Valasz);
    EXPECT_FALSE(e.Mehet);
    // Under 2.0 no lookup is available: the same question.
    FKerdesek.clear();
    // The number is one the server knows, so the question can come from the version alone.
    e = Vizsgal("11111111-2-42", "5", false, "2.0");
    EXPECT_TRUE(e.Mehet);
    EXPECT_EQ(FKerdesek.size(), 1);
    // One row for each of the three checks in this test, the quiet one included.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_kliens_log where not sikeres")), QStringLiteral("3"));
}

// The hook folds the outcome into one yes or no. Where the check does not apply, the answer turns
// on quiet mode: no for the register's quiet call, yes for the save.
TEST_F(NavAdoszamVizsgalat, TheHookAnswersTheRegisterAndTheSave)
{
    // Fills the hooks with the real check; they are empty before this call and cleared again in
    // TearDown.
    NavInit::Initialization();
    ASSERT_TRUE(InvoiceOutputHooks.AdoszamVizsgalatProc);
    QString adatok;
    const auto Hook = [&](const char* Szam, const char* Partner, bool Csendes) {
        return InvoiceOutputHooks.AdoszamVizsgalatProc(QString::fromLatin1(Szam), QString::fromLatin1(Partner),
                                                       QStringLiteral("3.0"), Csendes, adatok);
    };
    EXPECT_TRUE(Hook("11111111-2-42", "5", true));
    EXPECT_TRUE(adatok.startsWith(QStringLiteral("Név: Vevő Kft.")));
    EXPECT_FALSE(Hook("22222222-2-42", "5", true));
    EXPECT_FALSE(Hook("11111111-2-42", "6", true));   // not checked: not known to be registered
    EXPECT_TRUE(Hook("11111111-2-42", "6", false));   // the save goes on where no check applies
    FValasz = false;
    // Not quiet, so the question is asked, and the user's no becomes the hook's answer.
    EXPECT_FALSE(Hook("22222222-2-42", "5", false));
}

}  // namespace

}  // namespace test_adoszamvizsgalat
