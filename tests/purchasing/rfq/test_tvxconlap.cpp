// The job-bag editor's page of print-shop network messages after the job
// bag's and purchasing's start-up: the thread of the job bag's token, or a
// disabled page.

#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QWidget>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_tvxconlap {

namespace {

using namespace jobbagteszt;

class TaskaTvxConLap : public JobbagSuite {
public:
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        // The user row is left alone if it is there already, so the suite can run again on the
        // same database.
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek') on conflict do nothing"));
        TTervix_Kapcs_Parameterek p;
        // The order matters: the parameters are filled first, the lock connection is opened with
        // them, and only then is the user attached to it.
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    }
    static void TearDownTestSuite()
    {
        // The editor goes before the lock connection is closed, because it holds locks through it.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Locks left behind by an earlier test could keep the job bag from being opened, so they
        // are cleared together with the messages.
        Db().Exec(L("delete from tvxdb_zarolasok; delete from tvxconuzenet;"
                    "insert into allapot (kod, nev) values (10, 'Új');"));
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85};
        JobbagInit::Initialization();
        PurchasingInit::Initialization();
    }
    void TearDown() override
    {
        // One editor serves the whole suite, so it is not destroyed here but closed, unlocked and
        // hidden for the next test. The pointer is null if a test ended before making it.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
};

TEST_F(TaskaTvxConLap, ThePageShowsTheThreadOfTheJobBagsTokenOrStaysDisabled)
{
    // Job bag 55 gets a token and two messages, while 56 has no token. The message under "más"
    // belongs to neither and must not be counted.
    Taska(L("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);"
            "update taska set tas_token = 'tsk-55' where szam = 55;"
            "insert into taska (szam, taskaszam, partner, userkod, cim, allapot) values (56, '2026/56', 7, 12, 'Más', 10);"
            "insert into munka (kod, taska, verzio, cim, pld) values (560, 56, 0, 'Más', 10);"
            "insert into tvxconuzenet (qcu_token, qcu_letrehozo, qcu_uzenet, qcu_olvasva) values"
            " ('tsk-55', 1, 'Kész a próbanyomat?', true), ('tsk-55', 0, 'Holnap', true), ('más', 1, 'Idegen', true)"));
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    ASSERT_TRUE(f->ValasztNode(L("tvxconuzenet")));
    auto* lap = f->findChild<QWidget*>(L("lap_tvxconuzenet"));
    ASSERT_NE(lap, nullptr);
    auto* szal = lap->findChild<TTvxConUzenetForm*>();
    ASSERT_NE(szal, nullptr);
    EXPECT_TRUE(lap->isEnabled());
    // Two of the three messages carry the token "tsk-55", and the list stands on the one written
    // last.
    EXPECT_EQ(szal->Uzenetek->RecordCount(), 2);
    EXPECT_EQ(szal->Uzenetek->FieldByName(L("qcu_uzenet"))->AsString(), L("Holnap"));

    // a job bag without a token: the page is disabled and its list closed
    f->TablakBezarasa();
    // The lock on the first job bag is given back before the second is loaded into the same
    // editor.
    f->ZarFeloldas();
    ASSERT_TRUE(f->GetTaska(L("2026/56")));
    ASSERT_TRUE(f->ValasztNode(L("tvxconuzenet")));
    EXPECT_FALSE(lap->isEnabled());
    // A closed data set shows that the two messages of the previous job bag do not stay behind on
    // the disabled page.
    EXPECT_FALSE(szal->Uzenetek->Active());
}

}  // namespace

}  // namespace test_tvxconlap
