// New job bags on the test server: the number held against a second
// workstation, the refusals, the defaults from the partner with folders on
// disk and the to-do list, and the partner warnings.
#include "costing/engine/gyekdata_ujtaska.h"
#include "costing/engine/gyekdatamodule.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/followup/todolezaras.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace test_gyekdata_ujtaska {

using namespace GyekDataModule;

namespace {

// Checks how a new job bag is made, first through rules that work on plain values and then through
// TGyekData on a database. Uj creates an empty bag and answers the one dialog it was told to
// expect; UjTaska goes on from there, opens the new row, runs the defaults on it and posts it.
// Tests then read taska and its related tables back as text. Rights, installation number and
// parameters are global, so the fixture sets them before each test and clears them after it.
TEST(UjTaskaSzabalyok, PaymentModeText)
{
    // Modes 1 to 4 replace the old text, as "x" becomes "Készpénz". The day count is added only
    // when it is not 0, so mode 0 with 0 days returns the old text unchanged.
    struct Eset {
        int Fizmod, Nap;
        const char* Regi;
        const char* Vart;
    } esetek[] = {
        {2, 8, "", "Átutalás 8 nap"}, {1, 0, "x", "Készpénz"}, {3, 0, "", "Utánvétel"}, {4, 15, "", "Bankkártya 15 nap"},
        // another mode keeps the column, the days still follow
        {5, 30, "Csekk", "Csekk 30 nap"}, {0, 0, "Csekk", "Csekk"},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(FizmodSzoveg(e.Fizmod, e.Nap, QString::fromUtf8(e.Regi)).toStdString(), e.Vart) << e.Fizmod;
}

TEST(UjTaskaSzabalyok, DeliveryDateOfTheFirstInstallationFamily)
{
    // The result is the last millisecond of a year: a bag of 31 October 2026 gets the end of 2026,
    // one of 15 November the end of 2027. The change of year therefore lies between these two
    // dates.
    EXPECT_EQ(Nyomda1Szallitas(QDate(2026, 10, 31)), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)));
    EXPECT_EQ(Nyomda1Szallitas(QDate(2026, 11, 15)), QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999)));
}

// The setting behaves like two bits: 1 applies when the flag is true, 2 when it is false, 3 in
// both cases and 0 not at all. CheckFigyelmeztetes is tested below with the values 1 and 3.
TEST(UjTaskaSzabalyok, WarningSettingAppliesToItsModeOrBoth)
{
    EXPECT_FALSE(FigyelmeztetesAlkalmazando(0, true));
    EXPECT_TRUE(FigyelmeztetesAlkalmazando(1, true));
    EXPECT_FALSE(FigyelmeztetesAlkalmazando(1, false));
    EXPECT_TRUE(FigyelmeztetesAlkalmazando(2, false));
    EXPECT_FALSE(FigyelmeztetesAlkalmazando(2, true));
    EXPECT_TRUE(FigyelmeztetesAlkalmazando(3, true));
    EXPECT_TRUE(FigyelmeztetesAlkalmazando(3, false));
}

// The folder already ends in a separator. A line that starts with a slash replaces that separator
// instead of doubling it, even after a backslash, and blanks around the name are cut off. A line
// of blanks gives an empty path, which means no folder.
TEST(UjTaskaSzabalyok, SubFolderLines)
{
    EXPECT_EQ(TaskaAlkonyvtar("/srv/t/123/", " Grafika "), "/srv/t/123/Grafika");
    EXPECT_EQ(TaskaAlkonyvtar("/srv/t/123/", "/Nyomda"), "/srv/t/123/Nyomda");
    EXPECT_EQ(TaskaAlkonyvtar("\\\\szerver\\t\\123\\", "/Nyomda"), "\\\\szerver\\t\\123/Nyomda");
    EXPECT_EQ(TaskaAlkonyvtar("\\\\szerver\\t\\123\\", "Grafika"), "\\\\szerver\\t\\123\\Grafika");
    EXPECT_EQ(TaskaAlkonyvtar("/srv/t/123/", "   "), "");
}

// The two partners differ on purpose: 7 has a tax number, a currency, 8 days and the important
// mark, while 8 has no tax number or currency and has permission level 2. Most tests pick a
// partner for what it has or lacks.
class GyekUjTaska : public kalkteszt::KalkDbSuite {
protected:
    void SetUp() override
    {
        Db().Exec(QStringLiteral(
            "delete from taskatodo; delete from problema; delete from taska; delete from partner; delete from dev;"
            " delete from szamfo; delete from part_mintipus;"
            "insert into partner (code, company, adoszam, engedely, nap, fizmod, dev, raklapfo, vip, ugyintezo, cegkod)"
            " values (7, 'Nyomda Kft', '12345678-2-41', 0, 8, 2, 'EUR', 3, true, 55, 2),"
            " (8, 'Adós Bt', '', 2, 0, 1, null, null, false, 56, 0);"
            "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 395.5);"));
        // Whole structures are replaced, so no setting of an earlier test stays on. This has to
        // come before kod is set, which it would otherwise wipe out.
        TervixCommonTools::Nyomda = TervixCommonTools::TNyomda();
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::AktUserKod = 42;
        TervixCommonTools::TaskaParam = TervixCommonTools::TTaskaParam();
        // Right 6 is enough to create a job bag; with an empty list the same call is refused, as
        // the refusal test shows.
        TervixJogok::FelhasznaloJogai() = {6};
        FigyelParam = TFigyelParam();
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        gyek.reset();
        TervixCommonTools::Nyomda = TervixCommonTools::TNyomda();
        TervixJogok::FelhasznaloJogai().clear();
        FigyelParam = TFigyelParam();
        AdmParam = TAdmRecord();
        RootDir2.clear();
        TervixCommonTools::TaskaDataReset();
    }
    static std::string R(const QString& sql)
    {
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    bool Uj(const QString& Szam, int Partner, const QString& Uzenet = QString())
    {
        // The script has to exist while the call runs, because dialogs are answered from it. With
        // an empty Uzenet nothing is expected. This helper returns a value, so it can use EXPECT
        // but not ASSERT.
        TDialogScript script;
        if (!Uzenet.isEmpty())
            script.Expect(Uzenet, QStringLiteral("OK"), TDialogScript::Exact);
        const bool ok = gyek->UresTaskaLetrehozasa(Szam, Partner, 0);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        return ok;
    }
    // Creates the job bag the way the job-bag module does and runs the
    // defaults on it.
    void UjTaska(const QString& Szam, int Partner, int Utan = 0, double Ear = 0, const QString& Uzenet = QString())
    {
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // comparison.
        ASSERT_TRUE(Uj(Szam, Partner, Uzenet));
        // The row is fetched again by its number, because the creation hands back only success or
        // failure.
        std::unique_ptr<TTervixTaskaData> td(TervixTaskaData::TaskaDataTaskaszamra(nullptr, Szam));
        td->Open();
        td->Edit();
        // Both values have to be in the row before AfterUjtaska, which works on this open edit;
        // the Post after it stores them together with the defaults.
        td->FieldByName(QStringLiteral("utan"))->SetAsInteger(Utan);
        td->FieldByName(QStringLiteral("ear"))->SetAsFloat(Ear);
        gyek->AfterUjtaska(td.get(), true);
        td->Post();
    }
    std::unique_ptr<TGyekData> gyek;
};

TEST_F(GyekUjTaska, TwoConnectionsCreatingTheSameNumberOneWinsTheOtherGetsTheMessage)
{
    // The other workstation inserts the number after this one has found it
    // free and commits while this one's insert waits for it.
    std::promise<void> beszurva;
    // The thread needs a connection of its own, since the conflict exists only between two
    // sessions. The lambda uses the promise by reference, so the thread must end before this test
    // does.
    std::unique_ptr<QThread> masik(QThread::create([&] {
        std::unique_ptr<TPgConnection> c = Db().Connect();
        c->StartTransaction();
        // Until the commit, other sessions cannot see this row, so a look for the number finds it
        // free; only their own insert runs into it and has to wait.
        c->ExecSQL(QStringLiteral("insert into taska (taskaszam, partner, cim) values ('26/0100', 8, 'másik gép')"));
        beszurva.set_value();
        // At most 1000 rounds with 10 ms of sleep each, about 10 seconds, so the thread goes on to
        // commit in any case and the test cannot hang here.
        for (int i = 0; i < 1000; ++i) {
            if (c->QueryValue(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                             " and wait_event_type = 'Lock'"))
                    .toInt()
                > 0)
                break;
            QThread::msleep(10);
        }
        // The commit settles the conflict: the waiting insert now fails on the duplicate number,
        // and the user gets the message about an existing number.
        c->Commit();
    }));
    masik->start();
    // Without this wait the main thread could insert first, and the other workstation would be the
    // one to lose.
    beszurva.get_future().wait();
    const bool ok = Uj(QStringLiteral("26/0100"), 7, QStringLiteral("A táskaszám már létezik!"));
    // The thread is joined before the results are read and before the objects it refers to go out
    // of scope.
    masik->wait();
    EXPECT_FALSE(ok);
    EXPECT_EQ(R(QStringLiteral("select partner, cim from taska where taskaszam = '26/0100'")), "8|másik gép\n");
    // The connection goes on: the next number is taken.
    EXPECT_TRUE(Uj(QStringLiteral("26/0101"), 7));
    // The row shows where the starting values come from: 42 is the current user, 55 the ugyintezo
    // of partner 7, and both dates are today.
    EXPECT_EQ(R(QStringLiteral("select taskaszam, partner, cim, userkod, kereskedo, anyagle = current_date,"
                               " rogzit = current_date from taska where partner = 7")),
              "26/0101|7|Új munka|42|55|t|t\n");
}

TEST_F(GyekUjTaska, RefusalsWriteNothing)
{
    Db().Exec(QStringLiteral("insert into taska (taskaszam, partner) values ('26/0001', 7);"));
    // An existing number is refused before the rights are looked at.
    TervixJogok::FelhasznaloJogai().clear();
    // The rights are empty here, yet the message is the one about the number, which proves the
    // order of the checks.
    EXPECT_FALSE(Uj(QStringLiteral("26/0001"), 7, QStringLiteral("A táskaszám már létezik!")));
    EXPECT_FALSE(Uj(QStringLiteral("26/0002"), 7, QStringLiteral("Nincs jogosultsága táskát létrehozni!")));
    TervixJogok::FelhasznaloJogai() = {6};
    // The tax number counts in the 114 family only.
    TervixCommonTools::Nyomda.kod = 114;
    EXPECT_FALSE(Uj(QStringLiteral("26/0003"), 8, QStringLiteral("A megrendelő adószáma nincs kitöltve!")));
    EXPECT_EQ(R(QStringLiteral("select count(*) from taska")), "1\n");
    TervixCommonTools::Nyomda.kod = 100;
    // The same number and partner pass on 100, so the refused attempt neither stored nor reserved
    // the number.
    EXPECT_TRUE(Uj(QStringLiteral("26/0003"), 8));
}

TEST_F(GyekUjTaska, NewJobBagTakesThePartnerDefaultsGetsItsFoldersAndItsToDoList)
{
    // The folder is deleted with everything in it when this object goes out of scope, so the job
    // bag folders leave nothing on disk.
    QTemporaryDir gyoker;
    ASSERT_TRUE(gyoker.isValid());
    RootDir2 = gyoker.path() + QLatin1Char('/');
    AdmParam.StrukturaltKonyvtarak = false;
    // Three kinds of line: a plain name, one with a leading slash and one of blanks only. The last
    // makes no folder, so exactly two are expected below.
    AdmParam.TaskaKonyvtarak = {QStringLiteral("Grafika"), QStringLiteral("/Nyomdai anyag"), QStringLiteral("   ")};
    TTVDS_Naplozo* b = fajl_csatolas_funkciok::CsatolasBeallitasok();
    // The settings row is looked up without regard to case and added if it is missing, so the test
    // does not depend on what the table holds. The key is then stored in lower case, which must
    // still be found.
    if (b->Locate(QStringLiteral("JEL"), QStringLiteral("TSK"), loCaseInsensitive))
        b->Edit();
    else
        b->Append();
    b->FieldByName(QStringLiteral("JEL"))->SetAsString(QStringLiteral("tsk"));
    b->FieldByName(QStringLiteral("KELLALKONYVTAR"))->SetAsBoolean(true);
    b->Post();

    // a reprint job bag
    UjTaska(QStringLiteral("260102"), 7, 1, 2);
    // Traced from partner 7: mode 2 with 8 days gives "Átutalás 8 nap", EUR brings its rate 395.5
    // from dev, raklapfo 3 and company 2 are copied, the important mark brings the memo text, and
    // permission level 0 opens no problem.
    EXPECT_EQ(R(QStringLiteral("select fizmod, dev, szamlaarfolyam, raklapfo, webre, vip, memo, problema, szerkesztes, ceg,"
                               " userkod, lezarva, allapot, szallitas = current_date from taska where taskaszam = '260102'")),
              "Átutalás 8 nap|EUR|395.5000|3|t|t|Fontos partner|f|t|2|42|f|0|t\n");
    EXPECT_TRUE(QDir(gyoker.path() + QStringLiteral("/260102/Grafika")).exists());
    EXPECT_TRUE(QDir(gyoker.path() + QStringLiteral("/260102/Nyomdai anyag")).exists());
    EXPECT_EQ(QDir(gyoker.path() + QStringLiteral("/260102")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    // the to-do list is started; a reprint needs no first to-do
    EXPECT_EQ(R(QStringLiteral("select d.tipus, d.allapot from taskatodo d join taska t on t.szam = d.taska"
                               " where t.taskaszam = '260102' order by 1")),
              "1|5\n2|0\n3|0\n4|0\n5|0\n");
    // The settings set is shared with other code and is not reset by the fixture, so the folder
    // switch is turned off again here.
    b->Locate(QStringLiteral("JEL"), QStringLiteral("TSK"), loCaseInsensitive);
    b->Edit();
    b->FieldByName(QStringLiteral("KELLALKONYVTAR"))->SetAsBoolean(false);
    b->Post();
}

TEST_F(GyekUjTaska, PermissionLevelOfTheFirstFamilyOpensAProblemAndNoCurrencyWithoutPrice)
{
    // Partner 8 has permission level 2. On this number that level opens a problem and marks the
    // bag, but the bag itself is still created.
    TervixCommonTools::Nyomda.kod = 1;
    // The message comes while the empty bag is being created and is only a warning: Uj still
    // returns true.
    UjTaska(QStringLiteral("26/0200"), 8, 0, 0, QStringLiteral("A partnernél nincs megadva a műszaki példányok száma!"));
    EXPECT_EQ(R(QStringLiteral("select fizmod, coalesce(dev, '-'), problema, torolt, vip from taska where taskaszam = '26/0200'")),
              "Készpénz|-|t|f|f\n");
    // The problem row belongs to the new bag through its key, is signed by the current user 42 and
    // is due today.
    EXPECT_EQ(R(QStringLiteral("select p.cim, p.memo, p.letrehozta, p.szallitas = current_date from problema p"
                               " join taska t on t.szam = p.taska where t.taskaszam = '26/0200'")),
              "Engedély|A gyártás elindításának feltétele a pénzügyi osztály engedélye|42|t\n");
}

TEST_F(GyekUjTaska, FirstJobBagsOfAPartnerAreMarkedImportantWhenTheSettingIsOn)
{
    // With a limit of 2, the first two bags of the partner are marked and numbered in the memo;
    // the third is over the limit and gets neither. Partner 8 is not marked important itself, so
    // the mark can come only from this setting.
    TervixCommonTools::TaskaParam.VIPtaska = true;
    TervixCommonTools::TaskaParam.VIPTaskadb = 2;
    for (const char* szam : {"26/0301", "26/0302", "26/0303"})
        UjTaska(QString::fromLatin1(szam), 8);
    EXPECT_EQ(R(QStringLiteral("select taskaszam, vip, coalesce(memo, '') from taska where partner = 8 order by szam")),
              "26/0301|t|1. táskája a partnernek.\n26/0302|t|2. táskája a partnernek.\n26/0303|f|\n");
}

TEST_F(GyekUjTaska, CreditLimitWarningsFollowTheGatheredOnes)
{
    // The invoice leaves 500 + 135 - 35 = 600 open, above the lejart value 500 but below the
    // kintlevoseg value 1000. The partner's own tartozas of 200 is above its hitelkeret of 100.
    Db().Exec(QStringLiteral(
        "insert into part_mintipus (kod, kintlevoseg, lejart) values (1, 1000, 500);"
        "update partner set partmintip_kod = 1, hitelkeret = 100, tartozas = 200, szallengmemo = 'Csak előre fizetéssel!'"
        " where code = 8;"
        "insert into szamfo (partner, netto, afa, fizetett, fizetes) values (8, 500, 135, 35, current_date - 40);"
        "insert into taska (szam, taskaszam, partner) values (900, '26/0900', 8);"));
    // A setting of 1 counts for job bags only and 3 for quotes as well, so the quote call below
    // loses the warnings about the contract and the outstanding amount but keeps the two about
    // overdue debt.
    FigyelParam.nincsszerzodes = 1;
    FigyelParam.kintlevosegtul = 1;
    FigyelParam.lejarttul = 3;
    FigyelParam.lejartszamlanap = 3;
    {
        TDialogScript script;
        // All warnings come in a single dialog: first the gathered ones, then the partner's memo,
        // then those about the limits. One expected dialog is therefore enough.
        script.Expect(QStringLiteral("A partnernek nincs szerződése!\n15 napja lejárt számlája van a partnernek!\n\n"
                                     "A megrendelőnek táskát csak engedéllyel indíthat!\n\nCsak előre fizetéssel!\n"
                                     "A partner kintlévősége meghaladja az engedélyezettet!\n"
                                     "A partner lejárt tartozása meghaladja az engedélyezettet!"),
                      QStringLiteral("OK"), TDialogScript::Exact);
        // The result does not depend on the warnings: it is 2 in all three calls, even in the last
        // one that shows no dialog, and equals partner 8's permission level.
        EXPECT_EQ(gyek->CheckFigyelmeztetes(true, 8, 900), 2);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        // In quote mode the job-bag settings do nothing.
        TDialogScript script;
        script.Expect(QStringLiteral("15 napja lejárt számlája van a partnernek!\n\nCsak előre fizetéssel!\n"
                                     "A partner lejárt tartozása meghaladja az engedélyezettet!"),
                      QStringLiteral("OK"), TDialogScript::Exact);
        // A quote has no job bag, so -1 is passed in place of its key.
        EXPECT_EQ(gyek->CheckFigyelmeztetes(false, 8, -1), 2);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // A permission given on the job bag's to-do ends its warning; no
    // warning at all shows nothing.
    Db().Exec(QStringLiteral("insert into taskatodo (taska, tipus, allapot) values (900, 8, 3);"
                             "update partner set szallengmemo = null, tartozas = 0, aszf = true where code = 8;"
                             "delete from szamfo;"));
    // Closing the query makes the next call read the invoices again; left open, it would still
    // hold the row that was just deleted.
    gyek->Lejartsql->Close();
    TDialogScript csend;
    // Each cause is now gone: no invoice, no debt, no memo, aszf set, and the permission recorded
    // on bag 900. The script expects no dialog at all.
    EXPECT_EQ(gyek->CheckFigyelmeztetes(true, 8, 900), 2);
    EXPECT_TRUE(csend.Ok()) << csend.Report().toStdString();
}

}  // namespace

}  // namespace test_gyekdata_ujtaska
