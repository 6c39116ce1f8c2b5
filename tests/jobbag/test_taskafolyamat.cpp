// Starting a job bag into the process flow, cancelling it and making it
// active again, on the test server with the editor's job-bag row.
#include "jobbag/taskafolyamat.h"

#include "framework/tervixdiszpodata.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

namespace test_taskafolyamat {

namespace {

using jobbagteszt::JobbagSuite;

// Adds nothing to JobbagSuite; the separate name groups these tests under their own suite.
class FolyamatTeszt : public JobbagSuite {};

TEST_F(FolyamatTeszt, StartChecksByInstallationAddressUnsentStepAndPermission)
{
    // A row pairs an installation code and some SQL with the dialogs it must raise and the
    // verdict. An empty parbeszed means the check has to decide without showing anything.
    struct Eset {
        const char* nev;
        int nyomda;
        const char* elokeszites;   // SQL run after the job bag is seeded
        QList<QPair<QString, QString>> parbeszed;   // expected text, button
        bool indulhat;
    };
    const QString cimHiany = QStringLiteral("A partner számlázási adatai hiányosak! A táska nem indítható!");
    const QString ujra = QStringLiteral("A táska szerepel a folyamatokban. Újra elindítja?");
    // Steps in folyamat refer to the job bag by its text number '2026/55', to-dos in taskatodo by
    // the numeric 55. For the type 8 to-do, states 0, 1 and 2 count as permission still missing
    // and 3 as given. The permission rows on 331 fill in city and street first, because an
    // incomplete address would bring up the address message instead of the one being tested. A
    // missing permission is a plain refusal on 331 but a question on 100, where Igen lets the
    // start go on.
    const Eset esetek[] = {
        {"331: city without street", 331, "update partner set city='Pécs'", {{cimHiany, QStringLiteral("OK")}}, false},
        {"331: the old columns stand in", 331, "update partner set varos='Pécs', utca='Fő u. 1'", {}, true},
        {"331: no partner row", 331, "delete from partner", {{cimHiany, QStringLiteral("OK")}}, false},
        {"elsewhere the address plays no part", 100, "", {}, true},
        {"unsent step, no", 100, "insert into folyamat (taska, elkuldve) values ('2026/55', false)",
         {{ujra, QStringLiteral("Nem")}}, false},
        {"unsent step, yes", 100, "insert into folyamat (taska, elkuldve) values ('2026/55', false)",
         {{ujra, QStringLiteral("Igen")}}, true},
        {"only sent steps and other job bags", 100,
         "insert into folyamat (taska, elkuldve) values ('2026/55', true), ('2026/56', false)", {}, true},
        {"permission open on 331", 331,
         "update partner set city='Pécs', street='Fő u. 1'; insert into taskatodo (taska, tipus, allapot) values (55, 8, 1)",
         {{QStringLiteral("A táska indítási engedély hiányzik!"), QStringLiteral("OK")}}, false},
        {"permission open elsewhere, no", 100, "insert into taskatodo (taska, tipus, allapot) values (55, 8, 0)",
         {{QStringLiteral("A táska indítási engedély hiányzik. Folytatja?"), QStringLiteral("Nem")}}, false},
        {"permission open elsewhere, yes", 100, "insert into taskatodo (taska, tipus, allapot) values (55, 8, 2)",
         {{QStringLiteral("A táska indítási engedély hiányzik. Folytatja?"), QStringLiteral("Igen")}}, true},
        {"permission given", 331,
         "update partner set city='Pécs', street='Fő u. 1'; insert into taskatodo (taska, tipus, allapot) values (55, 8, 3)",
         {}, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Emptying and seeding again for each row keeps the partner, step and to-do changes of one
        // row from deciding the next.
        Urites();
        Taska();
        // Rows without preparation hold an empty string, so nothing is sent to the server for
        // them.
        if (*e.elokeszites)
            Db().Exec(QString::fromUtf8(e.elokeszites));
        TervixCommonTools::Nyomda.kod = e.nyomda;
        // Opened after the preparation SQL, so the dataset cannot carry values from before the
        // row's changes.
        auto t = TaskaDS();
        // Each row gets its own script, so an answer meant for one case cannot be used up by
        // another.
        TDialogScript s;
        for (const auto& p : e.parbeszed)
            s.Expect(p.first, p.second, TDialogScript::Exact);
        EXPECT_EQ(TaskaFolyamat::FolyamatInditasEllenorzes(t.get()), e.indulhat);
    }
}

TEST_F(FolyamatTeszt, StartWritesTheFirstStepFromTheSequenceAndTakesTheAreasState)
{
    // The three areas differ in what arrival does to the job bag: area 1 carries state 30 and asks
    // for notification, area 2 has state 0, area 3 has none at all. Users 12 and 14 are tied to
    // area 1 through folyjog and should be the ones notified.
    Taska(QStringLiteral("insert into terulet (kod, nev, ertesites, erkezikallapot) values"
                         " (1, 'Előkészítés', true, 30), (2, 'Nyomda', false, 0), (3, 'Kötészet', false, null);"
                         "insert into folyjog (terulet, userkod) values (1, 12), (1, 14);"));
    auto t = TaskaDS();
    // The same record is reused for all three starts, so the note and the urgent flag set here
    // must turn up in all three rows read back below.
    TaskaFolyamat::TFolyamatLepes l;
    l.Terulet = 2;
    l.Hatarido = EncodeDate(2026, 12, 20);
    l.Megjegyzes = QStringLiteral("sürgős");
    l.Sos = true;
    const int id1 = TaskaFolyamat::FolyamatInditas(t.get(), l);
    // An arrival state of 0 means the area does not change the state, so the seeded 10 remains.
    EXPECT_EQ(t->FBN(QStringLiteral("allapot"))->AsInteger(), 10);
    l.Terulet = 3;
    TaskaFolyamat::FolyamatInditas(t.get(), l);
    // A null arrival state acts like 0.
    EXPECT_EQ(t->FBN(QStringLiteral("allapot"))->AsInteger(), 10);
    // Checked before area 1 is used: neither area 2 nor area 3 asks for notification, so no
    // internal message may exist yet.
    EXPECT_TRUE(BelsoUzenetek.isEmpty());
    l.Terulet = 1;
    // A deadline of 0 stands for no deadline and must reach the table as null, not as the zero day
    // of the date type.
    l.Hatarido = 0;
    const int id3 = TaskaFolyamat::FolyamatInditas(t.get(), l);
    // The returned value is the new step's id; taken from a sequence, a later start gets a larger
    // one.
    EXPECT_GT(id3, id1);
    EXPECT_EQ(t->FBN(QStringLiteral("allapot"))->AsInteger(), 30);
    // A first step has -1 as its predecessor and is still unsent. The sending time is compared
    // with the server's clock inside the query, which gives a stable t instead of a changing
    // timestamp.
    EXPECT_EQ(R(QStringLiteral("select taska, elozo, kuldo, terulet, hatarido, megjegyzes, sos, elkuldve,"
                               " kuld > now() - interval '1 minute' from folyamat order by id")),
              "2026/55|-1|42|2|2026-12-20 00:00:00|sürgős|t|f|t\n"
              "2026/55|-1|42|3|2026-12-20 00:00:00|sürgős|t|f|t\n"
              "2026/55|-1|42|1|<null>|sürgős|t|f|t\n");
    // the job-bag row itself is the editor's to save
    EXPECT_EQ(R(QStringLiteral("select allapot from taska")), "10\n");
    // Stops the test here if the count is wrong, since the next lines index the list.
    ASSERT_EQ(BelsoUzenetek.size(), 1);
    // One message carries both recipients; the list comparison also fixes their order.
    EXPECT_EQ(BelsoUzenetek[0].Cimzettek, (QList<int>{12, 14}));
    EXPECT_TRUE(BelsoUzenetek[0].Szoveg.contains(QStringLiteral("Előkészítés")));
}

TEST_F(FolyamatTeszt, DialogPresetsFollowThePartialDelivery)
{
    Taska(QStringLiteral("update taska set szallitas='2026-12-20 12:00', reszdatum='2026-12-10 08:00';"));
    auto t = TaskaDS();
    EXPECT_EQ(TaskaFolyamat::TovabbKuldFelirat(t.get()), QStringLiteral("2026/55. Nyomda Kft - Naptár"));
    // Dates are day numbers with the time as a fraction, so 0.5 is the 12:00 of the seeded
    // delivery.
    EXPECT_EQ(TaskaFolyamat::TovabbKuldDatum(t.get()), EncodeDate(2026, 12, 20) + 0.5);
    // Set in the open dataset alone, without saving: the preset must follow the field as it stands
    // in the editor. With resz at 1 it switches from szallitas to reszdatum, 10 December at 08:00,
    // hence 8.0 / 24.
    t->FBN(QStringLiteral("resz"))->SetAsInteger(1);
    EXPECT_EQ(TaskaFolyamat::TovabbKuldDatum(t.get()), EncodeDate(2026, 12, 10) + 8.0 / 24);
}

TEST_F(FolyamatTeszt, CancellingAJobBagWithoutDispatchOrChargesAsksOnce)
{
    Taska();
    auto t = TaskaDS();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban visszamondottra állítja a táskát?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // Without dispatch data a null pointer is passed, and the cancelling must then go through
        // without a question about open lines.
        EXPECT_TRUE(TaskaFolyamat::Visszamondas(t.get(), nullptr));
    }
    EXPECT_TRUE(t->FBN(QStringLiteral("storno"))->AsBoolean());
    // Cancelling marks the job bag in three fields together: the storno flag, the suffix on the
    // title and state 99.
    EXPECT_EQ(t->FBN(QStringLiteral("cim"))->AsString(), QStringLiteral("Naptár - TÖRÖLVE!"));
    EXPECT_EQ(t->FBN(QStringLiteral("allapot"))->AsInteger(), 99);
    // The log description has several parts separated by a carriage return; split_part keeps the
    // first, the user's name, so the test does not depend on the rest.
    EXPECT_EQ(R(QStringLiteral("select megjegyzes, split_part(leiras, E'\\r', 1) from naplo")),
              "Megrendelés visszamondás|Felhasználó: Teszt Elek\n");
    int visszamondas = 0;
    // Other events may be in the list as well, so 1102 is filtered out and counted; the count
    // after the loop catches both a missing and a doubled message.
    for (const auto& u : Uzenetek) {
        if (u.Esemeny != 1102)
            continue;
        ++visszamondas;
        // the job-bag title text: number, partner and the stored title
        EXPECT_EQ(u.Uzenetszoveg, QStringLiteral("Táskát visszamondottra állítottak: 2026/55 Nyomda Kft - Naptár"));
        // The title here has no suffix although the field already does: the message carries the
        // title as it was before the cancelling.
        EXPECT_EQ(u.TaskaCim, QStringLiteral("2026/55 Nyomda Kft - Naptár"));
        EXPECT_EQ(u.GyekesKod, 12);
        EXPECT_EQ(u.Taska, 55);
        EXPECT_EQ(u.Cegkod, 2);
    }
    EXPECT_EQ(visszamondas, 1);
    EXPECT_EQ(TaskaFolyamat::VisszamondGombFelirat(true), QStringLiteral("Éles"));
    EXPECT_EQ(TaskaFolyamat::VisszamondGombFelirat(false), QStringLiteral("Visszamond"));
}

TEST_F(FolyamatTeszt, CancellingClosesTheOpenDispatchLinesWhenAskedAndRecallsTheCharges)
{
    Taska(QStringLiteral("insert into szallit (kod, taskaszam, ok, datum) values (1, 55, false, now()), (2, 55, true, now()),"
                         " (3, 55, false, now());"
                         "insert into terhel (taska) values (55);"));
    auto t = TaskaDS();
    TTervixDiszpoData d;
    // The dispatch list has to be opened for job bag 55 before the call, because Visszamondas
    // works on the lines this object holds.
    d.ListaMegnyitas(55);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban visszamondottra állítja a táskát?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("Lezárja a nyitott diszpó sorokat?"), QStringLiteral("Igen"));
        // The row in terhel brings up this third dialog, a reminder with nothing to choose.
        s.Expect(QStringLiteral("Ellenőrizze az igényléseket is!"), QStringLiteral("OK"));
        EXPECT_TRUE(TaskaFolyamat::Visszamondas(t.get(), &d));
    }
    EXPECT_EQ(R(QStringLiteral("select kod, ok from szallit order by kod")), "1|t\n2|t\n3|t\n");
    int zaras = 0;
    for (const auto& u : Uzenetek)
        zaras += u.Esemeny == 1103;
    EXPECT_EQ(zaras, 2);
}

TEST_F(FolyamatTeszt, CancellingStopsAtNoAndKeepsTheLinesOpenWhenTheUserSaysSo)
{
    Taska(QStringLiteral("insert into szallit (kod, taskaszam, ok, datum) values (1, 55, false, now());"));
    auto t = TaskaDS();
    TTervixDiszpoData d;
    d.ListaMegnyitas(55);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban visszamondottra állítja a táskát?"), QStringLiteral("Nem"));
        // Nem at the first question returns false and leaves the flag alone, so the same dataset
        // can serve for the second attempt.
        EXPECT_FALSE(TaskaFolyamat::Visszamondas(t.get(), &d));
    }
    EXPECT_FALSE(t->FBN(QStringLiteral("storno"))->AsBoolean());
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban visszamondottra állítja a táskát?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("Lezárja a nyitott diszpó sorokat?"), QStringLiteral("Nem"));
        // Nem at the second question concerns the lines alone: the job bag is still cancelled and
        // the result is true.
        EXPECT_TRUE(TaskaFolyamat::Visszamondas(t.get(), &d));
    }
    EXPECT_EQ(R(QStringLiteral("select ok from szallit")), "f\n");
}

TEST_F(FolyamatTeszt, ReactivatingRemovesOnlyTheFirstSuffixAndKeepsState99)
{
    // The title carries the suffix twice to show that one call strips a single occurrence.
    Taska(QStringLiteral("update taska set storno=true, allapot=99,"
                         " cim='Naptár - TÖRÖLVE! - TÖRÖLVE!';"));
    auto t = TaskaDS();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Újra aktívra állítja a táskát?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // The same method works both ways; the storno flag, true here, selects reactivation.
        EXPECT_TRUE(TaskaFolyamat::Visszamondas(t.get(), nullptr));
    }
    EXPECT_FALSE(t->FBN(QStringLiteral("storno"))->AsBoolean());
    EXPECT_EQ(t->FBN(QStringLiteral("cim"))->AsString(), QStringLiteral("Naptár - TÖRÖLVE!"));
    // The state from before the cancelling is not brought back: 99 stays until something else sets
    // it.
    EXPECT_EQ(t->FBN(QStringLiteral("allapot"))->AsInteger(), 99);
    EXPECT_EQ(R(QStringLiteral("select megjegyzes from naplo")), "Megrendelés újra aktív\n");
    EXPECT_TRUE(Uzenetek.isEmpty());
}

}  // namespace

}  // namespace test_taskafolyamat
