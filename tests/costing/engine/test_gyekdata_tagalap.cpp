// Part defaults, winding modes, dies of a job bag and the cost-row refresh,
// on the test server.
#include "costing/engine/gyekdatamodule.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_gyekdata_tagalap {

namespace {

// Runs TGyekData against rows in a database: a test inserts its own data, calls the method under
// test and compares the returned value or the rows read back as text. The fixture empties the
// tables and makes a new TGyekData before each test, with Nyomda.kod at 100. Some methods branch
// on that number, so two tests change it before the call, and TearDown puts it to 0 because it
// outlives the fixture.
class GyekTagAlap : public kalkteszt::KalkDbSuite {
protected:
    // The rows of the query, one per line.
    static std::string R(const QString& sql)
    {
        // Each row gets its own line end, the last one too. No row at all gives an empty string,
        // while one row with an empty value gives "\n", so the two cases cannot be mixed up in a
        // comparison.
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    void SetUp() override
    {
        // Rows that carry the key of a part, job, cost type or die go before the rows they name,
        // so no delete meets a row that is still referred to.
        Db().Exec(QStringLiteral("delete from tagktg; delete from munkaktg; delete from tagstanc; delete from tag;"
                                 " delete from munka; delete from ktg; delete from stanca;"));
        TervixCommonTools::Nyomda.kod = 100;
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        gyek.reset();
        TervixCommonTools::Nyomda.kod = 0;
    }
    std::unique_ptr<TGyekData> gyek;
};

TEST_F(GyekTagAlap, WindingModesGoTogetherAsATable)
{
    // The order of the two modes does not matter for A1 and A3, and an empty mode goes with
    // anything listed here. The rule is not odd against even: A1/A3 is refused but A3/A7 is
    // accepted. Modes outside the A1 to A8 form, such as B and J, are accepted beside an A mode.
    struct Eset {
        const char *m1, *m2;
        bool jo;
    } esetek[] = {{"A1", "A3", false}, {"A3", "A1", false}, {"A1", "A2", true}, {"A3", "A7", true},
                  {"", "A3", true},    {"", "", true},      {"A1", "", true},   {"A8", "A6", false},
                  {"B", "A1", true},   {"A4", "J", true}};
    // The condition "where false" brings the columns without any row, which is enough because the
    // check reads the fields of a row that is never posted.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select kod, tekmod, tekmod2 from tag where false"),
                                                      true, QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
    q->Open();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.m1) + "/" + e.m2);
        q->Append();
        q->FieldByName(QStringLiteral("tekmod"))->SetAsString(QLatin1String(e.m1));
        q->FieldByName(QStringLiteral("tekmod2"))->SetAsString(QLatin1String(e.m2));
        EXPECT_EQ(gyek->CheckTekmodok(q.get()), e.jo);
        // Cancel drops the appended row, so nothing reaches the tag table and the next pair starts
        // from a new row.
        q->Cancel();
    }
}

TEST_F(GyekTagAlap, NewPartTakesTheJobsSizeAndTwoSidedDefaultsOn325)
{
    Db().Exec(QStringLiteral("insert into munka (kod, meretx, merety, meretz) values (70, 210, 297.5, 3);"));
    // Both rounds use the same job, so a difference between the two stored parts can come only
    // from Nyomda.kod.
    for (int nyomda : {100, 325}) {
        SCOPED_TRACE(nyomda);
        TervixCommonTools::Nyomda.kod = nyomda;
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=70")));
        m->Open();
        // Key -1 matches no row, so the set opens empty but can be edited; the new key comes from
        // tag_kod_seq.
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=-1"), true,
                                                          QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
        t->Open();
        t->Append();
        // This has to be set before Filltag, which may overwrite it. On 325 the 2 becomes 0 and
        // szin1 becomes 4; on 100 the 2 stays and szin1 is 0. Set afterwards, it would hide that
        // change.
        t->FieldByName(QStringLiteral("nezoldal"))->SetAsInteger(2);
        gyek->Filltag(t.get(), m.get());
        t->Post();
        const int kod = t->FieldByName(QStringLiteral("kod"))->AsInteger();
        EXPECT_EQ(R(QStringLiteral("select munka, meretx, merety, meretz, szin1, nezoldal from tag where kod=%1").arg(kod)),
                  nyomda == 325 ? "70|210|297.5|3|4|0\n" : "70|210|297.5|3|0|2\n");
    }
}

TEST_F(GyekTagAlap, DiesThatAreNotActiveAreListedAfterTheText)
{
    // Bag 500 holds jobs 71 and 72, whose parts use dies 1, 3 and 2. Die 3 is inserted before die
    // 2 and belongs to the earlier part, so the expected list shows sorting by die number. Job 73
    // uses die 2 as well, but in bag 501.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, taska) values (71, 500), (72, 500), (73, 501);"
        "insert into tag (kod, munka) values (711, 71), (721, 72), (731, 73);"
        "insert into stanca (kod, nev, allapot) values (1, 'Doboz', 'Aktív'), (2, 'Címke', 'Selejt'),"
        " (3, 'Tasak', 'Javításon');"
        "insert into tagstanc (tag, szerszam) values (711, 1), (711, 3), (721, 2), (731, 2);"));
    QString s = QStringLiteral("Szerszámok:");
    // The text is both input and output: what the caller passed stays in front, and each die that
    // is not active adds "\r" and a line of key, name and state. Die 1 is active and adds nothing.
    EXPECT_FALSE(gyek->MindenSzerszamAktiv(500, s));
    EXPECT_EQ(s, QStringLiteral("Szerszámok:\r2. Címke: Selejt\r3. Tasak: Javításon"));
    QString ures;
    // A bag without any job counts as having only active dies, and the text is left untouched.
    EXPECT_TRUE(gyek->MindenSzerszamAktiv(999, ures));
    EXPECT_TRUE(ures.isEmpty());
}

TEST_F(GyekTagAlap, RefreshTakesTheCurrentCostTypeButKeepsQuantitiesMakeReadyRowsAndUnknownTypes)
{
    Db().Exec(QStringLiteral(
        "insert into ktg (kod, nev, me, perdb, ear, artipus, tipus, muvelet, taskan, taskara, kulonar, kerekites,"
        " kiemelt) values (5, 'Hajtogatás új', 'ív', 100, 9.5, 2, 2, 3, true, 'hajt.', true, true, true);"
        "insert into munka (kod) values (74);"
        "insert into tag (kod, munka) values (741, 74);"
        "insert into munkaktg (kod, ktg, nev, tipus, perdb, ar, db, muvelet) values"
        " (74, 5, 'Hajtogatás', 1, 1000, 3, 7, 1), (74, -5, 'Hajtogatás beigazítás', 3, 1, 200, 1, 1),"
        " (74, 66, 'Törölt költség', 1, 1, 4, 2, 1);"
        "insert into tagktg (kod, ktg, nev, tipus, perdb, ar, db, muvelet) values"
        " (741, 5, 'Hajtogatás', 1, 1000, 3, 4, 1);"));
    // Called after the cost types are inserted and before MuveletFrissites, so that the refresh
    // works from the new ktg row. The next test keeps the same order.
    gyek->RefreshLocalKtg();
    const char* q = "select ktg, nev, tipus, perdb, ar, db, muvelet, me, savos, taskan, taskara, kulonar, kerekites,"
                    " kiemelt from %1 order by id";
    // Perdb decides only whether the quantity per unit is taken over: false keeps 1000, true gives
    // 100. The price goes from 3 to 9.5 either way, and the quantities 7 and 4 stay.
    struct Eset {
        int Nyomda;
        bool Perdb;
        std::string Munka, Tag;
    } esetek[] = {
        {100, false,
         "5|Hajtogatás új|2|1000|9.5|7|3|ív|t|t|hajt.|t|t|t\n"
         "-5|Hajtogatás beigazítás|3|1|200|1|1|<null>|f|f|<null>|f|f|f\n"
         "66|Törölt költség|1|1|4|2|1|<null>|f|f|<null>|f|f|f\n",
         "5|Hajtogatás új|2|1000|9.5|4|3|ív|t|t|hajt.|t|t|t\n"},
        {100, true, "5|Hajtogatás új|2|100|9.5|7|3|ív|t|t|hajt.|t|t|t\n", "5|Hajtogatás új|2|100|9.5|4|3|ív|t|t|hajt.|t|t|t\n"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Perdb);
        // The second round runs on rows the first one has already changed, so the only new effect
        // it can show is 1000 turning into 100.
        gyek->MuveletFrissites(74, e.Perdb);
        const std::string m = R(QString::fromLatin1(q).arg(QStringLiteral("munkaktg")));
        // Only the beginning is compared, as long as the expected text. The second case lists just
        // the first row, so rows -5 and 66 are checked in the first round alone.
        EXPECT_EQ(m.substr(0, e.Munka.size()), e.Munka);
        EXPECT_EQ(R(QString::fromLatin1(q).arg(QStringLiteral("tagktg"))), e.Tag);
    }
}

TEST_F(GyekTagAlap, On5099ARowOfAnotherPriceTypeKeepsItsNameAndTypeWithAWarning)
{
    // The row has price type 1 and the cost type has 2. On this number the mismatch protects name
    // and type, yet the price (3 to 9.5), the quantity per unit (1000 to 100), the unit and the
    // operation are still taken over, hence the warning about the price.
    TervixCommonTools::Nyomda.kod = 5099;
    Db().Exec(QStringLiteral(
        "insert into ktg (kod, nev, me, perdb, ear, artipus, tipus, muvelet) values (5, 'Új név', 'ív', 100, 9.5, 2, 0, 3);"
        "insert into munka (kod) values (75);"
        "insert into munkaktg (kod, ktg, nev, tipus, perdb, ar, db, muvelet) values (75, 5, 'Régi név', 1, 1000, 3, 7, 1);"));
    gyek->RefreshLocalKtg();
    {
        TDialogScript script;
        // The expected dialog is set up before the refresh, since the call stops for it and needs
        // the answer at once.
        script.Expect(QStringLiteral("Régi név: más a képlet a törzsben, így az ár más egységre vonatkozhat!"),
                      QStringLiteral("OK"), TDialogScript::Exact);
        gyek->MuveletFrissites(75, true);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(R(QStringLiteral("select nev, tipus, perdb, ar, muvelet, me from munkaktg")), "Régi név|1|1000|9.5|3|ív\n");
}

}  // namespace

}  // namespace test_gyekdata_tagalap
