// The quote record and its openers on the test server.
#include "communication/messages/tervixajanlatdata.h"

#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace test_tervixajanlatdata {

namespace {

// Tests the quote record both as a data set that is opened, appended to and posted, and as an
// object that loads one quote by number and answers through accessors. It also tests how quote
// numbers and version numbers are handed out when two database sessions compete. The factory
// functions return closed records, so a test can set another connection before Open. The competing
// session always gets its own connection from Db().Connect(), and its order against the first
// session is fixed by explicit transactions.
class AjanlatData : public tvxtest::BusinessSuite {
protected:
    // A member of the fixture, so it is set up anew with each one, before the test body inserts
    // its rows.
    tvxtest::TTruncateEachTest FEmpty{Db(), {"ajanlat", "partner", "nev", "felhasznalo", "jelzo"}};
};

TEST_F(AjanlatData, EmptyRecordAppendsAndNumberedRecordEdits)
{
    // The factory gets no owner, so the unique_ptr is responsible for deleting the record.
    std::unique_ptr<TTervixAjanlatData> uj(TervixAjanlatData::UresAjanlatAdat(nullptr));
    EXPECT_FALSE(uj->Active());
    EXPECT_FALSE(uj->ReadOnly());
    EXPECT_TRUE(uj->RequestSensitive());
    uj->Open();
    // The empty record opens with no rows but with its full set of fields, which Append and
    // FieldByName need.
    EXPECT_EQ(uj->RecordCount(), 0);
    EXPECT_NE(uj->FindField("projectkod"), nullptr);
    uj->Append();
    uj->FieldByName("cim")->SetAsString("Prospektus ajánlat");
    // The number is already known after Append, before anything is posted, and the posted row must
    // carry the same one.
    const int szam = uj->FieldByName("szam")->AsInteger();
    EXPECT_GT(szam, 0);
    uj->Post();
    EXPECT_EQ(Db().QueryValue("select cim from ajanlat where szam = " + QString::number(szam)), "Prospektus ajánlat");

    std::unique_ptr<TTervixAjanlatData> q(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, szam));
    EXPECT_FALSE(q->Active());
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    q->Edit();
    q->FieldByName("cim")->SetAsString("Módosított");
    q->Post();
    EXPECT_EQ(Db().QueryValue("select cim from ajanlat"), "Módosított");

    // The table holds a single quote, so the next number does not exist, and neither does a
    // negative one. Both open as an empty result without an exception.
    for (int nincs : {szam + 1, -5}) {
        std::unique_ptr<TTervixAjanlatData> ures(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, nincs));
        ures->Open();
        EXPECT_EQ(ures->RecordCount(), 0) << nincs;
        EXPECT_FALSE(ures->Letezik());
    }
}

// Two workstations append at once: each knows its number before posting,
// and the numbers differ whatever order the posts come in.
TEST_F(AjanlatData, ConcurrentAppendsKnowDifferentNumbersBeforePost)
{
    auto masik = Db().Connect();
    std::unique_ptr<TTervixAjanlatData> a(TervixAjanlatData::UresAjanlatAdat(nullptr));
    std::unique_ptr<TTervixAjanlatData> b(TervixAjanlatData::UresAjanlatAdat(nullptr));
    // The connection has to be set before Open, so that b works in the second session from the
    // start.
    b->SetConnection(masik.get());
    a->Open();
    b->Open();
    // The second session's append stays uncommitted while the first one appends. Both run on this
    // single thread, so if a had to wait for b's transaction, the test would never get to the
    // Commit.
    masik->StartTransaction();
    b->Append();
    a->Append();
    const int szamA = a->FieldByName("szam")->AsInteger();
    const int szamB = b->FieldByName("szam")->AsInteger();
    EXPECT_GT(szamA, 0);
    EXPECT_GT(szamB, 0);
    EXPECT_NE(szamA, szamB);
    a->FieldByName("cim")->SetAsString("A");
    b->FieldByName("cim")->SetAsString("B");
    a->Post();
    b->Post();
    masik->Commit();
    // Sorted by title and not by number, because either session may have received the lower
    // number.
    EXPECT_EQ(Db().QueryValue("select string_agg(szam || '=' || cim, ',' order by cim) from ajanlat"),
              QString::number(szamA) + "=A," + QString::number(szamB) + "=B");
}

TEST_F(AjanlatData, AccessorsSubRecordsAndStatus)
{
    // The master rows come first and then two quotes that differ in contact, status and the simple
    // flag, so that loading the second one must change each of these answers.
    Db().Exec("insert into partner (code, company, engedely) values (41, 'Papír Kft.', 3)");
    Db().Exec("insert into nev (kod, partner, nev) values (7, 41, 'Szabó Éva')");
    Db().Exec("insert into felhasznalo (kod, nev) values (903, 'Kalkulátor Kati')");
    Db().Exec("insert into jelzo (szam, nev) values (1, 'Folyamatban'), (5, 'Elküldve')");
    Db().Exec("insert into ajanlat (szam, partner, nev, userkod, mod, cim, egyszerumod) "
              "values (100, 41, 7, 903, 5, 'Naptár', true), (101, 41, null, 903, 1, 'Szórólap', false)");

    // This record has no owner and is filled by Betoltes, without Open being called here.
    TTervixAjanlatData a;
    a.Betoltes(100);
    ASSERT_TRUE(a.Letezik());
    EXPECT_EQ(a.daSzam(), 100);
    EXPECT_EQ(a.daPartnerKod(), 41);
    EXPECT_EQ(a.daNevKod(), 7);
    EXPECT_EQ(a.daKalkulatorKod(), 903);
    EXPECT_EQ(a.daAllapotKod(), 5);
    EXPECT_EQ(a.daCim(), "Naptár");
    EXPECT_TRUE(a.daEgyszeru());
    // The name is looked up in jelzo by the quote's mod: 5 gives Elküldve here, and 1 gives
    // Folyamatban for the next quote.
    EXPECT_EQ(a.daAllapotNev(), "Elküldve");
    EXPECT_EQ(a.daMegrendelonev(), "Papír Kft.");
    EXPECT_EQ(a.daEngedely(), 3);
    EXPECT_EQ(a.daKalkulatorNev(), "Kalkulátor Kati");
    EXPECT_EQ(a.dsKontakt()->daNev(), "Szabó Éva");

    // The sub-records follow the row at every call; no contact is an empty one.
    a.Betoltes(101);
    EXPECT_FALSE(a.daEgyszeru());
    EXPECT_EQ(a.daAllapotNev(), "Folyamatban");
    EXPECT_FALSE(a.dsKontakt()->Letezik());
    EXPECT_EQ(a.dsKontakt()->daNev(), QString());
    // The partner is renamed without reloading the quote, and the accessor must still return the
    // new name.
    Db().Exec("update partner set company = 'Papír Zrt.' where code = 41");
    EXPECT_EQ(a.daMegrendelonev(), "Papír Zrt.");

    Db().Exec("update ajanlat set cim = 'Friss' where szam = 101");
    // Loads the last requested quote, 101, again and so picks up the title changed by SQL.
    a.UtolsoAjanlatBetoltese();
    EXPECT_EQ(a.daCim(), "Friss");
    // A missing number replaces the loaded quote with an empty record; the old one does not
    // linger.
    a.Betoltes(999);
    EXPECT_FALSE(a.Letezik());
}

// SetAllapotkod leaves an unchanged status alone, so the row stays unmodified.
TEST_F(AjanlatData, SetAllapotkodWritesOnlyAChange)
{
    Db().Exec("insert into ajanlat (szam, mod) values (200, 3)");
    std::unique_ptr<TTervixAjanlatData> q(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, 200));
    q->Open();
    q->Edit();
    // Status 3 is what the row already holds, so this call must not mark the record as modified.
    q->SetAllapotkod(3);
    EXPECT_FALSE(q->Modified());
    q->SetAllapotkod(4);
    EXPECT_TRUE(q->Modified());
    q->Post();
    EXPECT_EQ(Db().QueryValue("select mod from ajanlat where szam = 200"), "4");
}

}  // namespace

namespace {

// verzio is the next free number; one behind the versions is repaired.
TEST_F(AjanlatData, NextVersionNumberIsTakenAndRepaired)
{
    // Quote 300 has no versions and counts on from 1. Quote 301 says 3 but already has version 5,
    // so it hands out 6. Quote 302 is ahead of its versions and keeps its 9. The row with taska 77
    // and version 40 is there to be ignored.
    Db().Exec("insert into ajanlat (szam, verzio) values (300, 1), (301, 3), (302, 9)");
    Db().Exec("insert into munka (ajanlat, taska, verzio) values (301, -1, 2), (301, -1, 5), (302, -1, 4), "
              "(301, 77, 40)");
    EXPECT_EQ(TervixAjanlatData::KovetkezoVerzioFoglalas(300), 1);
    EXPECT_EQ(TervixAjanlatData::KovetkezoVerzioFoglalas(300), 2);
    EXPECT_EQ(TervixAjanlatData::KovetkezoVerzioFoglalas(301), 6);
    EXPECT_EQ(TervixAjanlatData::KovetkezoVerzioFoglalas(302), 9);
    // Each stored number is one above the last one handed out: 2, 6 and 9 become 3, 7 and 10.
    EXPECT_EQ(Db().QueryValue("select string_agg(szam || ':' || verzio, ',' order by szam) from ajanlat"),
              "300:3,301:7,302:10");
    // An unknown quote is an error, not a version 1.
    EXPECT_THROW(TervixAjanlatData::KovetkezoVerzioFoglalas(399), std::exception);
}

// A second session asking while the first one's new version is not yet
// committed waits for it and takes the number after it.
TEST_F(AjanlatData, TwoSessionsNeverShareAVersionNumber)
{
    Db().Exec("insert into ajanlat (szam, verzio) values (310, 1)");
    Db().Exec("insert into munka (ajanlat, taska, verzio) values (310, -1, 0)");
    auto masik = Db().Connect();
    // The transaction keeps the quote row locked after the first number is taken, and that lock is
    // what the second session has to wait on.
    Conn()->StartTransaction();
    const int elso = TervixAjanlatData::KovetkezoVerzioFoglalas(310);
    int masodik = -1;
    // The call blocks, so it needs a thread of its own as well as its own connection.
    std::thread t([&] { masodik = TervixAjanlatData::KovetkezoVerzioFoglalas(310, masik.get()); });
    // The other session is blocked on the quote row until this one ends.
    bool var = false;
    // Polls up to 200 times with 20 ms pauses, about four seconds, until the server reports the
    // waiting query. Committing without this check could let the second call start late and pass
    // without ever having waited.
    for (int i = 0; i < 200 && !var; ++i) {
        var = Db().QueryValue("select count(*) from pg_stat_activity where wait_event_type = 'Lock' and "
                              "query like 'with utolso%'") == "1";
        if (!var)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(var);
    // The version is recorded before the commit, so the released session finds number 1 in use.
    Conn()->ExecSQL("insert into munka (ajanlat, taska, verzio) values (310, -1, $1)", {elso});
    Conn()->Commit();
    // Joined before masodik is read, because the other thread writes it.
    t.join();
    EXPECT_EQ(elso, 1);
    EXPECT_EQ(masodik, 2);
    EXPECT_EQ(Db().QueryValue("select verzio from ajanlat where szam = 310"), "3");
}

}  // namespace

}  // namespace test_tervixajanlatdata
