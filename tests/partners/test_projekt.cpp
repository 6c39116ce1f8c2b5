// Projects on the test server: the milestone deadline chain and figures,
// "Eddig kész" and "Visszavon", the responsible rule, closing, the milestone
// list's numbering, the participants, the totals of the linked-record tabs,
// quotes and job bags joining the project, and opening under the record lock.
#include "communication/messages/ujuzenet.h"
#include "hooks/kommunikaciohooks.h"
#include "hooks/jobbaghooks.h"
#include "communication/messages/uzenetolvasas.h"
#include "partners/partnerinit.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "partners/prj_felelosvalaszto.h"
#include "partners/prj_milestonelista.h"
#include "partners/prj_milestoneok.h"
#include "partners/prj_raforditas.h"
#include "partners/prj_resztvevo.h"
#include "partners/prj_ujmilestone.h"
#include "partners/projektkapcsolatok.h"
#include "partners/projektmuveletek.h"
#include "partners/projektresztvevok.h"
#include "partners/taskakereses.h"
#include "partners/tervixproject.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"
#include "tests/support/raised.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>
#include "hooks/partnerhooks.h"

namespace test_projekt {

namespace {

using namespace ProjektMuveletek;

// The fixture keeps the server and the lock connection for the whole suite, while tables, rights
// and the data module are set up for each test. The project window from GetProjectForm is shared
// between tests, so a test that loads it should end by closing it.
class Projekt : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The connection data is generated first, the lock connection is opened from it, and the
        // user is set last. It is the same user, 901, as the one in FUser, so locks and log rows
        // belong to one person.
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(901, QStringLiteral("kissa"));
    }
    static void TearDownTestSuite()
    {
        // The shared project window is freed while the lock connection and the database still
        // exist; both are closed after it.
        TervixProject::ProjectFormFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{901, QStringLiteral("Kiss Anna")};
    tvxtest::TKonstansScope FKonstans;
    // These tables are emptied for each test, which is why key values such as project 5 can be
    // inserted again and again. The lock table is included, so lock counts start from zero. A test
    // that fills a table missing here has to clear it itself, as the offer letter test does.
    tvxtest::TTruncateEachTest FUres{
        Db(),
        {"felhasznalo", "csoport", "csopuser", "partner", "nev", "project", "prj_milestone", "prj_milestoneok",
         "prj_resztvevo", "prj_raforditas", "proofcikk", "naplo", "taska", "ajanlat", "jelzo", "szamfo", "szamal",
         "bszamfo", "bszamal", "ukalvall", "ukszamla", "problema", "uzenet", "ertesites", "munka", "tag", "tagstanc", "stanca", "fajlok",
         "fileok", "visszafo", "alvrend", "alvmegr", "tvxdb_zarolasok"}};
    // The fixture owns the data module; the global GuiAdatmodul is just a plain pointer to it.
    std::unique_ptr<TGuiAdatmodul> FGui;

    void SetUp() override
    {
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        UjUzenet::Regisztracio();
        // The opening test replaces this list with an empty one and then with 1854 alone, so it
        // has to be filled again for each test.
        TervixJogok::FelhasznaloJogai() = {1854, 1855, 1856};
        // Two codings of felelostipus meet here. In a template 0 keeps the responsible, 1 means
        // the owner, 2 a user and 3 a group. In a project 0 means that feleloskod is a user and 1
        // that it is a group. So template 3 makes the project's responsible "1:5".
        Db().Exec(QStringLiteral(
            "insert into felhasznalo (kod, userkod, nev, email) values (901, 'kissa', 'Kiss Anna', 'anna@nyomda.hu'),"
            " (902, 'nagyb', 'Nagy Béla', 'bela@nyomda.hu'), (903, 'tothc', 'Tóth Cecília', null);"
            "insert into csoport (kod, nev) values (5, 'Gyártás');"
            "insert into csopuser (csoport, userkod) values (5, 902), (5, 903);"
            "insert into partner (code, company, ugyintezo, belsos, x_aktiv) values (1, 'Alfa Nyomda Kft.', 902, 903, false),"
            " (2, 'Béta Papír', null, null, false);"
            "insert into nev (kod, partner, nev, email) values (11, 1, 'Szabó Éva', 'eva@alfa.hu'), (12, 1, 'Kovács Ádám', null);"
            "insert into project (kod, cim, partnerkod, nev, gazdakod, felelostipus, feleloskod, x_ins_user, x_ins_date)"
            " values (5, 'Katalógus 2027', 1, 11, 901, 0, 901, 901, '2026-01-01 10:00'),"
            " (6, 'Másik projekt', 2, null, 902, 0, 902, 902, '2026-01-01 10:00');"
            "insert into prj_milestoneok (kod, nev, felelostipus, felelos_userkod, felelos_csoportkod) values"
            " (1, 'Ajánlat', 0, null, null), (2, 'Tervezés', 2, 902, null), (3, 'Gyártás', 3, null, 5),"
            " (4, 'Átadás', 1, null, null), (5, 'Számlázás', 0, null, null)"));
    }
    void TearDown() override
    {
        // The global pointer is cleared before the object is destroyed, so it never points at a
        // dead data module.
        GuiAdatmodul = nullptr;
        FGui.reset();
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
        TervixJogok::FelhasznaloJogai().clear();
    }

    // Milestones of project 5: (template, days, fixed deadline or "", done at or "").
    struct TM {
        // Sablon is the key of a prj_milestoneok row, so the value also decides which responsible
        // rule the milestone carries.
        int Sablon;
        int Napok;
        // A text here does two things: it fills hatarido and sets fixhatarido. Kesz works the same
        // way for lezarva and lezart, so a row cannot be seeded as done without a time.
        const char* Fix;
        const char* Kesz;
        // With the default 0 a done milestone adds nothing to the project's completion, so tests
        // that ignore the percentage can leave it out.
        int Elkeszult = 0;
    };
    static void Merfoldkovek(std::initializer_list<TM> L, int Projekt = 5)
    {
        // Numbering starts again at 0 in each call. Two calls for the same project therefore give
        // equal sorrend values, and the order then rests on kod.
        int sor = 0;
        for (const TM& m : L)
            Conn()->ExecSQL(QStringLiteral("insert into prj_milestone (projectkod, milestonekod, sorrend, napok, hatarido,"
                                           " fixhatarido, lezart, lezarva, elkeszult) values ($1, $2, $3, $4, $5, $6, $7, $8, $9)"),
                            {Projekt, m.Sablon, sor++, m.Napok, *m.Fix ? QVariant(QString::fromLatin1(m.Fix)) : QVariant(),
                             *m.Fix != 0, *m.Kesz != 0, *m.Kesz ? QVariant(QString::fromLatin1(m.Kesz)) : QVariant(),
                             m.Elkeszult});
    }
    // One column of the milestones by sorrend, as text ("" for null).
    static QStringList Oszlop(const QString& Kifejezes, int Projekt = 5)
    {
        // The expression is pasted into the SQL and must yield text, because it is merged with an
        // empty string; hence calls such as lezart::text. Replacing null by an empty string keeps
        // the milestone's place, as string_agg would otherwise skip it and shift the later
        // entries.
        return Db().QueryValue(QStringLiteral("select string_agg(coalesce(%1, ''), '|' order by sorrend, kod) from prj_milestone"
                                              " where projectkod = %2")
                                   .arg(Kifejezes)
                                   .arg(Projekt))
            .split(QLatin1Char('|'));
    }
    // Milestone keys are given out by the database, so tests address a milestone by its position
    // from 0 and look up the key. This works for project 5 only, and it needs distinct sorrend
    // values.
    static int MilestoneKod(int Sorrend)
    {
        return Conn()->QueryValue(QStringLiteral("select kod from prj_milestone where projectkod = 5 and sorrend = $1"), {Sorrend}).toInt();
    }
    // An entry is the log title, an equals sign and the log text, in the order of writing. A step
    // logged without text therefore ends in "=", as in "Projekt lezárás=". Skipping empty parts
    // makes an empty log an empty list.
    static QStringList Naplo()
    {
        // the text without the user and time lines the log adds
        return Db().QueryValue(QStringLiteral("select coalesce(string_agg(megjegyzes || '=' || regexp_replace(leiras,"
                                              " '(^|\r\r)Felhasználó: .*$', ''), '|' order by kod), '')"
                                              " from naplo where tipus = 'PRJ' and taska = 5"))
            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }
};

// The chain counts from the creation time; a done milestone from its
// closing time, a fixed one from its deadline, the others add their days.
TEST_F(Projekt, DeadlineChainCountsFromDoneFixedAndPreviousDates)
{
    // The five rows cover the cases of the chain: plain, fixed, plain after a fixed one, done, and
    // plain after a done one. The second has 3 days as well, which must be ignored because its
    // deadline is fixed.
    Merfoldkovek({{1, 5, "", ""}, {2, 3, "2026-02-01 08:00", ""}, {3, 4, "", ""}, {4, 10, "", "2026-01-20 12:00", 60},
                  {5, 2, "", ""}});
    // The first deadline is the creation time 01-01 10:00 plus 5 days. The third is the fixed
    // 02-01 08:00 plus 4 days. The fourth is done and has no deadline, and the fifth counts from
    // its closing time: 01-20 12:00 plus 2 days.
    HataridokSzamolasa(5);
    const QString nap = QStringLiteral("to_char(%1, 'MM-DD HH24:MI')");
    EXPECT_EQ(Oszlop(nap.arg(QStringLiteral("hatarido"))),
              (QStringList{"01-06 10:00", "02-01 08:00", "02-05 08:00", "", "01-22 12:00"}));
    // The planned deadlines do not look at closing times. The fourth is 02-05 plus 10 days, so
    // 02-15, and the fifth follows it with 02-17, where the real chain gives 01-22.
    EXPECT_EQ(Oszlop(nap.arg(QStringLiteral("tervhatarido"))),
              (QStringList{"01-06 10:00", "02-01 08:00", "02-05 08:00", "02-15 08:00", "02-17 08:00"}));

    // figures: the highest completion of the done ones, the latest deadline
    EXPECT_EQ(MerfoldkovekSzamolasa(5), MilestoneKod(0));
    // The return value checked above is the key of the first open milestone. The 60 comes from the
    // fourth, the one done milestone, and 02-05 08:00 is the latest of the remaining deadlines,
    // although the fifth milestone with 01-22 comes after it in the list.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select elkeszult || ' ' || to_char(hatarido, 'MM-DD HH24:MI') from project where kod = 5")),
              QStringLiteral("60 02-05 08:00"));
}

// No done milestone: 0 %; milestones all before the creation time: the
// creation time stays the deadline; no milestone at all changes nothing else.
TEST_F(Projekt, FiguresWithoutDoneMilestonesAndWithEarlyDeadlines)
{
    // Both fixed deadlines lie before the project's creation on 2026-01-01 10:00, so neither may
    // become the project's deadline.
    Merfoldkovek({{1, 0, "2025-12-01 00:00", ""}, {5, 0, "2025-12-10 00:00", ""}});
    // A leftover 40 is planted so that the expected 0 can only come from the recalculation.
    Db().Exec(QStringLiteral("update project set elkeszult = 40 where kod = 5"));
    MerfoldkovekSzamolasa(5);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select elkeszult || ' ' || to_char(hatarido, 'YYYY-MM-DD HH24:MI') from project where kod = 5")),
              QStringLiteral("0 2026-01-01 10:00"));
}

// "Eddig kész" on the third closes the first and second too (a milestone
// already done keeps its time); "Visszavon" on the third closes the first
// two and reopens it and every later one. Each is logged.
TEST_F(Projekt, EddigKeszOnTheThirdClosesTheFirstTwoAndVisszavonReopens)
{
    // The second milestone is already done on 01-03, ahead of the first, which is still open. That
    // lets the test tell a milestone closed by the step from one that was closed earlier.
    Merfoldkovek({{1, 1, "", ""}, {5, 1, "", "2026-01-03 09:00"}, {3, 1, "", ""}, {4, 1, "", ""}, {5, 1, "", ""}});
    // the automatic messages are sent by the messaging subsystem's routine
    QStringList uzenetek;
    // The hook holds a reference to the local list, so it has to be taken out again before this
    // test ends. TearDown does not clear this particular hook.
    KommunikacioHooks.AutoUzenetKuldesProc = [&uzenetek](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                 const QString&, bool, const QString&) {
        uzenetek << QString::number(r.Esemeny) + QStringLiteral(" ") + r.UzenetTipus + QStringLiteral(" ") +
                        r.UzenetTaskaSzam + QStringLiteral(" ") + r.Uzenetszoveg;
    };
    // Position 2 is the third milestone, with template "Gyártás"; its name appears in the message
    // and in the log.
    MerfoldkoAllitas(5, MilestoneKod(2), TMerfoldkoAllitas::EddigKesz);
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    // Three milestones are done afterwards, but one message goes out for the step, and it names
    // the chosen milestone. The text separates its parts with carriage returns.
    EXPECT_EQ(uzenetek, (QStringList{"1114 PRJ 5 P:5. Alfa Nyomda Kft. - Katalógus 2027 projekt mérföldkő állítás.\r\r"
                                     "Új érték: Gyártás"}));
    EXPECT_EQ(Oszlop(QStringLiteral("lezart::text")), (QStringList{"true", "true", "true", "false", "false"}));
    // The earlier closing time has to survive. Overwriting it would move the deadlines counted
    // from that milestone.
    EXPECT_EQ(Oszlop(QStringLiteral("to_char(lezarva, 'YYYY-MM-DD HH24:MI')"))[1], QStringLiteral("2026-01-03 09:00"));
    // Positions 0 and 2 were closed by this call, so both must have a closing time from the last
    // minute.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from prj_milestone where projectkod = 5 and sorrend in (0, 2)"
                                             " and lezarva > now() - interval '1 minute'")),
              QStringLiteral("2"));

    // All five are set to done first. Otherwise the later milestones would be open already, and
    // the test could not show that "Visszavon" reopens them.
    Conn()->ExecSQL(QStringLiteral("update prj_milestone set lezart = true, lezarva = now() where projectkod = 5"));
    MerfoldkoAllitas(5, MilestoneKod(2), TMerfoldkoAllitas::Visszavon);
    // The chosen milestone and the two after it are open again, while the two before it stay done.
    EXPECT_EQ(Oszlop(QStringLiteral("lezart::text")), (QStringList{"true", "true", "false", "false", "false"}));
    // "Visszavon" made "Gyártás" the first open milestone: its group became responsible
    EXPECT_EQ(Naplo(), (QStringList{"Mérföldkő állítás=Új érték: Gyártás", "Mérföldkő állítás=Visszaállítás: Gyártás",
                                    "Felelős változott=Új érték: Gyártás"}));
}

// "Visszavon" closes the milestones before the chosen one; one that never
// had a closing time gets the time of the step, so the deadline chain has
// a date to count from; those that had one keep it.
TEST_F(Projekt, VisszavonGivesAClosingTimeToMilestonesItCloses)
{
    // The first milestone is open without a closing time, the second is done on 01-03 09:00 and
    // the third is the one to reopen. No milestone after the first can hide a missing time there.
    Merfoldkovek({{1, 1, "", ""}, {5, 1, "", "2026-01-03 09:00"}, {5, 1, "", ""}});
    MerfoldkoAllitas(5, MilestoneKod(2), TMerfoldkoAllitas::Visszavon);
    EXPECT_EQ(Oszlop(QStringLiteral("lezart::text")), (QStringList{"true", "true", "false"}));
    // The first got its time just now, the second kept its older one, and the reopened third has
    // none, which shows as empty text.
    EXPECT_EQ(Oszlop(QStringLiteral("(lezarva > now() - interval '1 minute')::text")), (QStringList{"true", "false", ""}));
    // The reopened milestone counts from the kept time of the second: 01-03 09:00 plus 1 day.
    EXPECT_EQ(Oszlop(QStringLiteral("to_char(hatarido, 'YYYY-MM-DD HH24:MI')"))[2], QStringLiteral("2026-01-04 09:00"));
}

// One user action, one transaction: a log row that cannot be written
// leaves every milestone as it was.
TEST_F(Projekt, FailedLogLeavesTheMilestonesAsTheyWere)
{
    Merfoldkovek({{1, 1, "", ""}, {2, 1, "", ""}, {3, 1, "", ""}});
    // The trigger makes any insert into naplo fail. The log is written as part of the same action,
    // so this failure reaches MerfoldkoAllitas from inside its transaction.
    Db().Exec(QStringLiteral(
        "create function teszt_naplo_hiba() returns trigger language plpgsql as $$ begin"
        " raise exception 'naplo hiba'; end $$;"
        "create trigger teszt_naplo_hiba before insert on naplo for each row execute function teszt_naplo_hiba()"));
    EXPECT_ANY_THROW(MerfoldkoAllitas(5, MilestoneKod(2), TMerfoldkoAllitas::EddigKesz));
    // Functions and triggers are not removed by emptying tables, so they are dropped here. If they
    // stayed, later tests that write a log row would fail.
    Db().Exec(QStringLiteral("drop trigger teszt_naplo_hiba on naplo; drop function teszt_naplo_hiba()"));
    EXPECT_EQ(Oszlop(QStringLiteral("lezart::text")), (QStringList{"false", "false", "false"}));
    // Unchanged rows alone do not prove a rollback. A transaction left open would make the
    // following statements on this connection part of it.
    EXPECT_FALSE(Conn()->InTransaction());
}

// The template rule applies when its milestone becomes the first one not
// done: a user, a group (its members get the message) or the owner;
// "Nincs változás" keeps the responsible.
TEST_F(Projekt, ResponsibleRuleAppliesWhenItsMilestoneBecomesCurrent)
{
    // The templates are ordered so that closing one milestone after another leads through a user,
    // a group, no change and the owner.
    Merfoldkovek({{1, 1, "", ""}, {2, 1, "", ""}, {3, 1, "", ""}, {5, 1, "", ""}, {4, 1, "", ""}});
    const auto felelos = [] {
        return Db().QueryValue(QStringLiteral("select felelostipus || ':' || feleloskod from project where kod = 5"));
    };
    // Closing position 0 makes "Tervezés" the first open milestone, and its rule names user 902.
    MerfoldkoAllitas(5, MilestoneKod(0), TMerfoldkoAllitas::EddigKesz);
    EXPECT_EQ(felelos(), QStringLiteral("0:902"));
    // recomputing again does not apply it a second time
    Db().Exec(QStringLiteral("update project set feleloskod = 903 where kod = 5"));
    // The second argument is the milestone that was current before. It is still the first open
    // one, so the rule does not run and the 903 set by hand stays.
    MerfoldkovekSzamolasa(5, MilestoneKod(1));
    EXPECT_EQ(felelos(), QStringLiteral("0:903"));
    MerfoldkoAllitas(5, MilestoneKod(1), TMerfoldkoAllitas::EddigKesz);
    // The 1 before the colon says that 5 is a group and not a user.
    EXPECT_EQ(felelos(), QStringLiteral("1:5"));
    MerfoldkoAllitas(5, MilestoneKod(2), TMerfoldkoAllitas::EddigKesz);
    EXPECT_EQ(felelos(), QStringLiteral("1:5"));   // "Számlázás": no change
    // The last open milestone is "Átadás", whose rule names the owner. The project then holds
    // gazdakod 901 as an ordinary user, with type 0.
    MerfoldkoAllitas(5, MilestoneKod(3), TMerfoldkoAllitas::EddigKesz);
    EXPECT_EQ(felelos(), QStringLiteral("0:901"));   // the owner

    // the group's message went to the owner and both members, quietly
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select string_agg(e.userkod::text, ',' order by e.userkod) from uzenet u join ertesites e on e.uzenet = u.kod"
                  " where u.memo like '%Új felelős: Gyártás' and u.tipus = 'PRJ' and u.taskaszam = '5'")),
              QStringLiteral("901,902,903"));
    // (the message window keeps its text with line feeds)
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select replace(memo, chr(13), chr(10)) from uzenet where memo like '%Új felelős: Nagy Béla'")),
              QStringLiteral("Felelős változott!\n\nProjekt: 5. Alfa Nyomda Kft. - Katalógus 2027\n\nÚj felelős: Nagy Béla"));
    // Besides the message, the change of responsible has its own log row, written in addition to
    // the one for the milestone step.
    EXPECT_TRUE(Naplo().contains(QStringLiteral("Felelős változott=Új érték: Gyártás")));
}

// Closing sets every milestone done and 100 % at once; reopening marks
// the closer -1; deleting and restoring toggle the live flag.
TEST_F(Projekt, ClosingAndDeletingToggle)
{
    // One milestone is open and one is done with a time, to show that closing the project treats
    // their times differently from "Eddig kész".
    Merfoldkovek({{1, 1, "", ""}, {2, 1, "", "2026-01-02 00:00"}});
    // The return value is the new state: true means the project is closed now.
    EXPECT_TRUE(LezarasValtas(5));
    EXPECT_EQ(Oszlop(QStringLiteral("lezart::text")), (QStringList{"true", "true"}));
    // Closing the project marks the first milestone done but gives it no closing time, unlike
    // "Eddig kész". The time of the second stays as it was.
    EXPECT_EQ(Oszlop(QStringLiteral("to_char(lezarva, 'MM-DD')")), (QStringList{"", "01-02"}));
    // The completion is 100 although both seeded milestones have 0, so here it is set directly and
    // does not come from the milestones.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select lezart || ' ' || lezarta || ' ' || elkeszult from project where kod = 5")),
              QStringLiteral("true 901 100"));
    EXPECT_FALSE(LezarasValtas(5));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select lezart || ' ' || lezarta from project where kod = 5")),
              QStringLiteral("false -1"));
    // This return value is the live flag and not "deleted": false after deleting, true after
    // restoring. It reads the opposite way to LezarasValtas.
    EXPECT_FALSE(TorlesValtas(5));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select x_aktiv || ' ' || x_mod_user from project where kod = 5")),
              QStringLiteral("false 901"));
    EXPECT_TRUE(TorlesValtas(5));
    // Restoring writes -1 as the modifying user, in the same way as reopening writes -1 as the
    // closer.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select x_aktiv || ' ' || x_mod_user from project where kod = 5")),
              QStringLiteral("true -1"));
    // Each of the four steps leaves one row, and none of them has a text after its title.
    EXPECT_EQ(Naplo(), (QStringList{"Projekt lezárás=", "Projekt feloldás=", "Projekt törlés=", "Projekt visszaállítás="}));
}

// "% elosztás" from the last milestone back; step 100 div n.
TEST_F(Projekt, PercentSpreadFromTheLastMilestoneBack)
{
    // Steps are subtracted from 100, starting at the last milestone, so the remainder of the
    // division ends up on the first. For 3 the step is 33, giving 100, 67 and 34; for 7 it is 14,
    // and the first gets 16.
    const struct {
        int N;
        QStringList Ertekek;
    } esetek[] = {{1, {"100"}},
                  {3, {"34", "67", "100"}},
                  {7, {"16", "30", "44", "58", "72", "86", "100"}}};
    for (const auto& e : esetek) {
        // The rows of the previous case have to go, since the spread depends on the number of
        // milestones.
        Db().Exec(QStringLiteral("delete from prj_milestone"));
        // Each call inserts one row with sorrend 0, so the rows differ in kod alone. The spread
        // has to follow the same order that Oszlop reads.
        for (int i = 0; i < e.N; ++i)
            Merfoldkovek({{1, 0, "", ""}});
        SzazalekElosztas(5);
        EXPECT_EQ(Oszlop(QStringLiteral("elkeszult::text")), e.Ertekek) << e.N;
    }
}

// Moving renumbers 0, 1, 2 ... without gaps; the first up or the last down
// changes nothing; a new milestone gets the last sorrend + 1.
TEST_F(Projekt, MovingRenumbersWithoutGaps)
{
    // A project without milestones starts at 1, which is the same rule as taking the last sorrend
    // to be 0.
    EXPECT_EQ(KovetkezoSorrend(5), 1);
    Merfoldkovek({{1, 0, "", ""}, {2, 0, "", ""}, {3, 0, "", ""}, {4, 0, "", ""}});
    Db().Exec(QStringLiteral("update prj_milestone set sorrend = sorrend * 2 + 1"));   // 1, 3, 5, 7
    // The next number is based on the highest sorrend, 7, and not on the number of rows, which is
    // 4.
    EXPECT_EQ(KovetkezoSorrend(5), 8);
    // The rows are looked up by template, because the template stays with its row while the
    // positions change. Each template occurs once in this test.
    const auto kod = [](int Sablon) {
        return Conn()->QueryValue(QStringLiteral("select kod from prj_milestone where milestonekod = $1"), {Sablon}).toInt();
    };
    // The cases run one after another on the same rows, so each starts from the order the previous
    // one left. A direction of 1 or -1 moves by one place, while 2 or -2 goes to the end or the
    // front: template 3 moves from first to last with 2, although that is three places.
    const struct {
        int Sablon, Irany;
        QStringList Sorrend;
    } esetek[] = {
        {1, -1, {"1", "2", "3", "4"}}, {4, 1, {"1", "2", "3", "4"}}, {3, -2, {"3", "1", "2", "4"}},
        {3, 2, {"1", "2", "4", "3"}},  {1, 1, {"2", "1", "4", "3"}}, {3, -1, {"2", "1", "3", "4"}},
    };
    for (const auto& e : esetek) {
        MerfoldkoMozgatas(5, kod(e.Sablon), e.Irany);
        EXPECT_EQ(Oszlop(QStringLiteral("milestonekod::text")), e.Sorrend) << e.Sablon << " " << e.Irany;
        // The numbers are checked after the moves that change nothing too. The first case thus
        // already turns 1, 3, 5, 7 into 0, 1, 2, 3.
        EXPECT_EQ(Oszlop(QStringLiteral("sorrend::text")), (QStringList{"0", "1", "2", "3"}));
    }
    // the renumbering is one step: a failing row leaves the old order
    Db().Exec(QStringLiteral(
        "create function teszt_sorrend_hiba() returns trigger language plpgsql as $$ begin"
        " if new.sorrend = 3 then raise exception 'sorrend hiba'; end if; return new; end $$;"
        "create trigger teszt_sorrend_hiba before update on prj_milestone for each row execute function teszt_sorrend_hiba()"));
    // Template 2 is first, and moving it to the end gives some row the number 3, which the trigger
    // rejects. Rows numbered before that point have to be taken back as well.
    EXPECT_ANY_THROW(MerfoldkoMozgatas(5, kod(2), 2));
    // The trigger is removed here because it would also block renumbering in later tests.
    Db().Exec(QStringLiteral("drop trigger teszt_sorrend_hiba on prj_milestone; drop function teszt_sorrend_hiba()"));
    EXPECT_EQ(Oszlop(QStringLiteral("milestonekod::text")), (QStringList{"2", "1", "3", "4"}));
}

// The milestone list: a new milestone after sorrend 5 gets 6; the dialog
// refuses OK without a template.
TEST_F(Projekt, MilestoneListNumbersNewRowsAndTheDialogWantsATemplate)
{
    // The single milestone is then moved to position 5, so that the next number cannot be mistaken
    // for a row count.
    Merfoldkovek({{1, 0, "", ""}});
    Db().Exec(QStringLiteral("update prj_milestone set sorrend = 5"));
    std::unique_ptr<TPrj_MilestoneListaForm, TFormDeleter> f(CreateForm<TPrj_MilestoneListaForm>(nullptr));
    f->Megnyitas(5);
    // The form works out the next number on opening and keeps it for the row to be added.
    EXPECT_EQ(f->FLastSor, 6);
    TDialogScript s;
    // The answers are queued before the click, because UjSorClick does not return until the dialog
    // is closed. The message expected below appears from inside this callback, at the first OK.
    s.ExpectForm(QStringLiteral("TPrj_UjMilestoneForm"), [](TForm* d) {
        auto* m = static_cast<TPrj_UjMilestoneForm*>(d);
        m->btnOk->click();   // no template yet
        // The editor picks by row number, so the key 3 is first translated to its row in the list.
        m->cmbMilestone->PickRecord(m->cmbMilestone->RecNoOfKey(3));
        m->cbFix->setChecked(true);
        m->btnOk->click();
        // Handing back the dialog's own result, and not a fixed mrOk, shows that the second click
        // on OK was accepted.
        return m->ModalResult();
    });
    s.Expect(QStringLiteral("Hiányzó adat!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->UjSorClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Oszlop(QStringLiteral("milestonekod || ':' || sorrend || ':' || fixhatarido")),
              (QStringList{"1:5:false", "3:6:true"}));
}

// A template in use cannot be deleted; a template without a name is never saved.
TEST_F(Projekt, TemplatesInUseStayAndNamelessOnesAreNotSaved)
{
    Merfoldkovek({{2, 0, "", ""}});
    std::unique_ptr<Tprj_milestoneokForm, TFormDeleter> f(CreateForm<Tprj_milestoneokForm>(nullptr));
    // Deleting acts on the current row, so the template that is in use must be found first.
    // Without it the test would say nothing about the refusal.
    ASSERT_TRUE(f->qMilestoneok->Locate(QStringLiteral("kod"), 2));
    TDialogScript s;
    s.Expect(QStringLiteral("Használatban van, nem törölhető!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->TorlesClick();
    // OK is pressed on an untouched item form. The count of 5 below shows that no nameless
    // template was added, and also that the refused deletion removed nothing.
    s.ExpectForm(QStringLiteral("TMTetelForm"), QStringLiteral("OK"));
    f->UjSorClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from prj_milestoneok")), QStringLiteral("5"));
    // The table itself rejects a name of blanks, so the rule also holds for writes that do not go
    // through this form.
    EXPECT_ANY_THROW(Db().Exec(QStringLiteral("insert into prj_milestoneok (nev) values ('  ')")));
}

// Participants: fixed first, then the derived people, each once with every
// role; the imprimatur and press-start contacts only when they are outside.
TEST_F(Projekt, PersonListedOnceWithBothRoles)
{
    // The flags decide which contacts count. On T-101 contact 12 is outside for the imprimatur,
    // while contact 11 is marked inside for the press start. On T-102 contact 11 is marked inside
    // for the imprimatur. User 903 is both a stored participant and a derived one.
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, partner, nev, userkod, anyaglenev, impnev, imprimalas, impbelso, ertnev,"
        " ertesites, ertbelso, projectkod) values"
        " (101, 'T-101', 'Borító', 1, 11, 902, 12, 12, true, false, 11, true, true, 5),"
        " (102, 'T-102', 'Belív', 1, null, 903, null, 11, true, true, null, false, false, 5);"
        "insert into ajanlat (szam, partner, nev, userkod, cim, projectkod) values (7, 1, 12, 902, 'Katalógus', 5);"
        "insert into prj_resztvevo (projectkod, tipuskod, resztvevokod, megjegyzes) values (5, 0, 903, 'Tördelő')"));
    const QList<ProjektResztvevok::TResztvevo> l = ProjektResztvevok::Lista(5);
    QStringList sorok;
    for (const auto& r : l)
        sorok << QStringLiteral("%1|%2|%3|%4").arg(r.Listarol).arg(r.tipuskod).arg(r.Nev, r.Szerepek.join(QLatin1Char(';')));
    // The first figure tells stored (1) from derived (0), the second user (0) from contact (1).
    // Nagy Béla has three sources but one row with joined roles. Szabó Éva has just the contact
    // role, since both of her other entries are marked as inside.
    EXPECT_EQ(sorok, (QStringList{
                         "1|0|Tóth Cecília|Partner belsős;Táska gyekes: T-102. Belív",
                         "0|0|Nagy Béla|Partner ügyintéző;Táska gyekes: T-101. Borító;Ajánlat kalkulátor: 7. Katalógus",
                         "0|1|Kovács Ádám|Ajánlat kontakt: 7. Katalógus;Táska anyagleadás: T-101. Borító;"
                         "Táska imprimálás: T-101. Borító",
                         "0|1|Szabó Éva|Táska kontakt: T-101. Borító",
                     }));
    // The displayed note puts the stored remark first, then a dividing line, then one line for
    // each role. Changing the remark does not touch the roles, which are worked out again from the
    // linked records.
    EXPECT_EQ(l[0].rizsa, QStringLiteral("Tördelő\r\n\r\n-----------------\r\n- Partner belsős\r\n- Táska gyekes: T-102. Belív"));
    EXPECT_EQ(l[2].partnernev, QStringLiteral("Alfa Nyomda Kft."));
}

// A fixed participant cannot be added twice; a derived one made fixed
// keeps its roles; deleting it again leaves it derived.
TEST_F(Projekt, FixedParticipantsOnceAndBackToDerived)
{
    // The first call has to succeed, and the message comes from the second. User 901 has no
    // derived role here, so the refusal rests on the stored row alone.
    EXPECT_EQ(tvxtest::RaisedMessage([] {
                  ProjektResztvevok::Rogzites(5, 0, 901, QString());
                  ProjektResztvevok::Rogzites(5, 0, 901, QString());
              }),
              QStringLiteral("A felhasználó már szerepel a listán!"));
    // The returned value is the key of the stored row, which is what Torles needs below; it is not
    // the user's code.
    const int kod = ProjektResztvevok::Rogzites(5, 0, 902, QString());
    // The list is built anew at each call, so the answer shows the state after the latest change.
    // Empty text would mean that user 902 is not listed at all.
    auto nagy = [] {
        for (const auto& r : ProjektResztvevok::Lista(5))
            if (r.resztvevokod == 902)
                return QStringLiteral("%1 %2").arg(r.Listarol).arg(r.Szerepek.join(QLatin1Char(';')));
        return QString();
    };
    EXPECT_EQ(nagy(), QStringLiteral("1 Partner ügyintéző"));
    // Deleting removes the stored row only. User 902 is still the contact person of partner 1 in
    // ugyintezo, so the person stays in the list as a derived one.
    ProjektResztvevok::Torles(kod);
    EXPECT_EQ(nagy(), QStringLiteral("0 Partner ügyintéző"));
}

// The window on seeded linked records: each tab's footer total.
TEST_F(Projekt, EachLinkedRecordsTabTotals)
{
    // The data contains rows that must not count: job bag T-103 of project 6, the storno invoices
    // K-3 and K-4 with 999 each, and an effort of project 6. If one slipped in, a total would
    // change.
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, partner, projectkod) values (101, 'T-101', 'Borító', 1, 5),"
        " (102, 'T-102', 'Belív', 1, 5), (103, 'T-103', 'Más', 1, 6);"
        "insert into szamfo (kod, szamlaszam, netto, afa, fizetett, storno, stornozott) values"
        " (1, 'K-1', 1000, 270, 635, false, false), (2, 'K-2', 0, 0, 0, false, false), (3, 'K-3', 500, 135, 0, true, false),"
        " (4, 'K-4', 500, 135, 0, false, true);"
        "insert into szamal (kod, taska, nev, db, jodb, netto) values (1, 'T-101', 'Nyomás', 2, 2, 300), (1, 'T-102', 'Kötés', 4, 4, 100),"
        " (2, 'T-101', 'Jóváírás', 1, 1, 0), (3, 'T-101', 'Storno', 1, 1, 999), (4, 'T-101', 'Stornózott', 1, 1, 999),"
        " (1, 'T-103', 'Más projekt', 1, 1, 777);"
        "insert into bszamfo (kod, partner, szamlaszam, arfolyam) values (1, 2, 'B-1', 1), (2, 2, 'B-2', 400.5);"
        "insert into bszamal (bszamfo, taska, nev, db, netto) values (1, 'T-101', 'Papír', 3, 0.5), (2, 'T-102', 'Fólia', 1, 2.5),"
        " (1, 'T-103', 'Más', 1, 1000);"
        "insert into ukalvall (taska, megnevezes, ertek, db) values (101, 'Futár', 1500, 2), (102, 'Fuvar', 250.5, 4);"
        "insert into ukszamla (taska, szamlaszam, netto, brutto) values (101, 'U-1', 2.5, 1), (102, 'U-2', 10.25, 2);"
        "insert into proofcikk (kod, megnevezes, me, ar) values (1, 'Tervezés', 'óra', 8000);"
        "insert into prj_raforditas (projectkod, proofkod, ar, db) values (5, 1, 8000, 1.5), (5, 1, 7500, 2), (6, 1, 1, 1)"));
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    // This loads the project straight into the shared window, without the lock and the rights
    // check of ProjektMegnyitas.
    f->InitProject(5);
    // Each tab's total is the first footer item of its grid, so a new footer item placed before it
    // would change what this reads.
    const auto osszeg = [](TcxGridDBTableView* v) {
        return v->DataController()->Summary().FooterSummaryValues(0).toDouble();
    };
    // The tab is made current before its figures are read, and the same is done for the other tabs
    // below.
    f->pcLapok->setCurrentWidget(f->tsKimeno);
    EXPECT_DOUBLE_EQ(osszeg(f->vKimeno), 1000.0);   // 2 x 300 + 4 x 100 + 0; reversed and reversing left out
    // Two lines come from K-1 and one from K-2. The T-103 line of K-1 is left out, although it is
    // on the same invoice.
    EXPECT_EQ(f->qKimeno->RecordCount(), 3);
    ASSERT_TRUE(f->qKimeno->Locate(QStringLiteral("szamlaszam"), QStringLiteral("K-1")));
    // The paid share is measured against the gross amount: 635 of 1000 + 270 is 50 percent.
    EXPECT_DOUBLE_EQ(f->qKimeno->FieldByName(QStringLiteral("FizetettPerc"))->AsFloat(), 50.0);
    ASSERT_TRUE(f->qKimeno->Locate(QStringLiteral("szamlaszam"), QStringLiteral("K-2")));
    // K-2 has a gross amount of 0, so no share can be calculated and the field is null, not 0
    // percent.
    EXPECT_TRUE(f->qKimeno->FieldByName(QStringLiteral("FizetettPerc"))->IsNull());
    EXPECT_DOUBLE_EQ(osszeg(f->vUkszamla), 3.0 + 21.0);   // 2.5 and 20.5 made whole by the nudged rounding
    f->pcLapok->setCurrentWidget(f->tsBejovo);
    // The rows are rounded before they are added. 3 x 0.5 gives 1.5, and 1 x 2.5 at the rate 400.5
    // gives 1001.25; rounding the sum 1002.75 just once would also give 1003, so the halves are
    // checked in a test of their own.
    EXPECT_DOUBLE_EQ(osszeg(f->vBejovo), 2.0 + 1001.0);   // round(1.5) = 2, round(1001.25) = 1001
    // Value times quantity: 1500 x 2 and 250.5 x 4.
    EXPECT_DOUBLE_EQ(osszeg(f->vUkalvall), 3000.0 + 1002.0);
    f->pcLapok->setCurrentWidget(f->tsRaforditasok);
    // The price stored with the effort counts, not the article's own. The second row uses 7500
    // although the article costs 8000.
    EXPECT_DOUBLE_EQ(osszeg(f->vRaforditas), 12000.0 + 15000.0);
    EXPECT_EQ(f->qRaforditas->FieldByName(QStringLiteral("proofnev"))->AsString(), QStringLiteral("Tervezés"));
    f->pcLapok->setCurrentWidget(f->tsTaskak);
    EXPECT_EQ(f->qTaskak->RecordCount(), 2);
    // The window lives on after the test, so it is closed here to leave nothing loaded for the
    // next one.
    f->Lezaras();
}

// The totals' rounding: whole forints with halves to even, and the nudged rounding.
TEST_F(Projekt, TotalsRoundAsTheirRules)
{
    using namespace ProjektKapcsolatok;
    // Two halves are needed to see the rule: 2.5 goes down to 2 and 3.5 goes up to 4, both to the
    // even neighbour.
    EXPECT_DOUBLE_EQ(BejovoTotal(1, 2.5, 1), 2.0);
    EXPECT_DOUBLE_EQ(BejovoTotal(1, 3.5, 1), 4.0);
    // The same 2.5 becomes 3 here, and -2.5 becomes -3, so these halves move away from zero. The
    // two functions must not be exchanged for each other.
    EXPECT_DOUBLE_EQ(UtokalkSzamlaOsszesen(2.5, 1), 3.0);
    EXPECT_DOUBLE_EQ(UtokalkSzamlaOsszesen(-2.5, 1), -3.0);
    EXPECT_TRUE(FizetettPerc(100, -10, 0).isNull());
}

// Quotes joining: a missing one, one already here, one of another project
// (asked first), one without a project (silent); removal writes -1; a state
// the quote has already writes nothing.
TEST_F(Projekt, QuotesJoinAndLeaveTheProject)
{
    // The three quotes stand for the three cases: 7 belongs to project 6, 8 to none and 9 already
    // to project 5.
    Db().Exec(QStringLiteral("insert into jelzo (szam, nev) values (1, 'Nyitott'), (2, 'Elfogadva');"
                             "insert into ajanlat (szam, partner, cim, projectkod, mod) values (7, 1, 'Katalógus', 6, 1),"
                             " (8, 1, 'Plakát', null, 1), (9, 1, 'Szórólap', 5, 1)"));
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    f->pcLapok->setCurrentWidget(f->tsAjanlatok);
    // This builds the answer for the search window. If the quote is not in its list, the callback
    // cancels, and the checks that follow then fail.
    const auto valaszt = [](int Szam) {
        return [Szam](TForm* d) {
            auto* k = static_cast<TTaskakeresesForm*>(d);
            return k->qLista->Locate(QStringLiteral("szam"), Szam) ? mrOk : mrCancel;
        };
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTaskakeresesForm"), valaszt(9));
    // The expected windows are queued in the order they open: the search first, then the message
    // about the chosen quote.
    s.Expect(QStringLiteral("Az ajánlat már a projekt része."), QStringLiteral("OK"), TDialogScript::Exact);
    f->AjanlatHozzaadasClick();
    s.ExpectForm(QStringLiteral("TTaskakeresesForm"), valaszt(7));
    s.Expect(QStringLiteral("Az ajánlat egy másik projekthez tartozik. Folytatja?"), QStringLiteral("Nem"));
    f->AjanlatHozzaadasClick();
    // After "Nem" the quote still belongs to project 6, so nothing may be written before the
    // question is answered.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select projectkod from ajanlat where szam = 7")), QStringLiteral("6"));
    s.ExpectForm(QStringLiteral("TTaskakeresesForm"), valaszt(7));
    s.Expect(QStringLiteral("Az ajánlat egy másik projekthez tartozik. Folytatja?"), QStringLiteral("Igen"));
    f->AjanlatHozzaadasClick();
    // Quote 8 has no project, so no question is queued. An unexpected window would make the
    // script's final check fail.
    s.ExpectForm(QStringLiteral("TTaskakeresesForm"), valaszt(8));
    f->AjanlatHozzaadasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->qAjanlatok->RecordCount(), 3);
    // The quote just added is the current row. The removal below depends on that, as it acts on
    // the current row.
    EXPECT_EQ(f->qAjanlatok->FieldByName(QStringLiteral("szam"))->AsInteger(), 8);

    s.Expect(QStringLiteral("Valóban eltávolítja a projektből az ajánlatot?"), QStringLiteral("Igen"));
    f->AjanlatEltavolitasClick();
    // The column held null before joining and holds -1 after removal, so code that looks for
    // quotes without a project has to accept both.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select projectkod from ajanlat where szam = 8")), QStringLiteral("-1"));
    // There is no quote 99, and this is reported as no value at all.
    EXPECT_EQ(KapcsoltProjekt(TKapcsolt::Ajanlat, 99), std::nullopt);
    // The declined attempt and the quote that was already present left no row. Just the two real
    // additions and the removal are logged.
    EXPECT_EQ(Naplo(), (QStringList{"Ajánlat hozzáadva=Ajánlat: 7. Alfa Nyomda Kft. - Katalógus",
                                    "Ajánlat hozzáadva=Ajánlat: 8. Alfa Nyomda Kft. - Plakát",
                                    "Ajánlat eltávolítva=Ajánlat: 8. Alfa Nyomda Kft. - Plakát"}));
    // Quote 9 is seeded with state 1, so setting 1 reports that nothing changed, while 2 does
    // change it.
    EXPECT_FALSE(AjanlatAllapotAllitas(9, 1));
    EXPECT_TRUE(AjanlatAllapotAllitas(9, 2));
    f->Lezaras();
}

// A failed log row leaves the job bag outside the project.
TEST_F(Projekt, JoiningAndItsLogAreOneStep)
{
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, partner) values (101, 'T-101', 'Borító', 1);"
        "create function teszt_naplo_hiba() returns trigger language plpgsql as $$ begin"
        " raise exception 'naplo hiba'; end $$;"
        "create trigger teszt_naplo_hiba before insert on naplo for each row execute function teszt_naplo_hiba()"));
    // The exception has to reach the caller. Swallowing it would leave the user believing that the
    // job bag had joined.
    EXPECT_ANY_THROW(Hozzaadas(5, TKapcsolt::Taska, 101));
    Db().Exec(QStringLiteral("drop trigger teszt_naplo_hiba on naplo; drop function teszt_naplo_hiba()"));
    // The null of a job bag without a project is read as 0, so the expected text is the same
    // whether the column is null or 0.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select coalesce(projectkod, 0) from taska where szam = 101")), QStringLiteral("0"));
    // The same call works once the trigger is gone, which shows that the failed attempt left
    // nothing behind that blocks a retry. One log row is expected, not two.
    Hozzaadas(5, TKapcsolt::Taska, 101);
    EXPECT_EQ(Naplo(), (QStringList{"Táska hozzáadva=Táska: T-101. Alfa Nyomda Kft. - Borító"}));
}

// Opening: the right, an unknown project, one project at a time (the first
// keeps its lock), the lock released when the window closes, a lock held
// elsewhere stops the opening; closing raises seProject.
TEST_F(Projekt, OpeningHoldsTheLockUntilTheWindowCloses)
{
    // The lock rows are counted in the table itself, so the test sees what other users would see
    // and not what the window believes.
    const auto zarak = [] { return Db().QueryValue(QStringLiteral("select count(*) from tvxdb_zarolasok")); };
    TDialogScript s;
    // Without rights the opening is refused even though project 5 exists.
    TervixJogok::FelhasznaloJogai() = {};
    s.Expect(QStringLiteral("Nincs jogosultsága projektet módosítani!"), QStringLiteral("OK"), TDialogScript::Exact);
    TervixProject::ProjektMegnyitas(5, false);
    // The right 1854 alone is enough to get as far as looking for the project.
    TervixJogok::FelhasznaloJogai() = {1854};
    s.Expect(QStringLiteral("Ismeretlen project!)"), QStringLiteral("OK"), TDialogScript::Exact);
    TervixProject::ProjektMegnyitas(77, false);
    // the message window reaches the same routine through its seam
    PartnerInit::Initialization();
    s.Expect(QStringLiteral("Ismeretlen project!)"), QStringLiteral("OK"), TDialogScript::Exact);
    // The hook is filled by the initialization above. A different number, 78, is used, but the
    // result must be the same message.
    PartnerHooks.ProjektMegnyitasProc(78);

    int esemenyek = 0;
    // This receiver counts the seProject notices and ignores other types, so unrelated notices
    // cannot disturb the count.
    struct TFigyelo : QObject {
        int* Szam;
        void Esemeny(TTervixEsemenyTipus t, const QVariant&)
        {
            if (t == seProject)
                ++*Szam;
        }
    } fig;
    // The pointer has no initial value, so it must be set before the receiver is registered.
    fig.Szam = &esemenyek;
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(&fig, ErtesitesMethod(&fig, &TFigyelo::Esemeny));
    // The checks inside run while the window is open, which is the time the lock must exist.
    s.ExpectForm(QStringLiteral("TTervixProjectForm"), [&](TForm* d) {
        auto* f = static_cast<TTervixProjectForm*>(d);
        EXPECT_EQ(f->lblPartner->text(), QStringLiteral("Alfa Nyomda Kft."));
        EXPECT_EQ(f->lblLezarta->text(), QStringLiteral("--"));
        EXPECT_EQ(zarak(), QStringLiteral("1"));
        // A second project is requested from within the open window. It must be refused without
        // adding a lock and without releasing the first one. Its message is queued after the
        // window, because it appears while the window is open.
        TervixProject::ProjektMegnyitas(6, false);
        EXPECT_EQ(zarak(), QStringLiteral("1"));
        // The title is changed in the dataset only; the value read back at the end shows that
        // closing with mrOk wrote it to the table.
        f->qProject->FieldByName(QStringLiteral("cim"))->SetAsString(QStringLiteral("Katalógus 2028"));
        return mrOk;
    });
    s.Expect(QStringLiteral("Egyszerre csak egy projektet szerkeszthet!"), QStringLiteral("OK"), TDialogScript::Exact);
    TervixProject::ProjektMegnyitas(5, true);
    EXPECT_EQ(zarak(), QStringLiteral("0"));
    // One notice for the one window that really opened; the refused attempts raise none.
    EXPECT_EQ(esemenyek, 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cim from project where kod = 5")), QStringLiteral("Katalógus 2028"));

    {
        // The second lock holder uses the same record type and key as the window and lives until
        // the end of the block. The opening attempt inside the block meets a lock that is already
        // taken.
        TTvxRekordZarolo masik(QStringLiteral("projekt"), QStringLiteral("5"));
        s.Expect(QStringLiteral("Az adott elem már zárolva van!"), QStringLiteral("OK"));
        TervixProject::ProjektMegnyitas(5, false);
    }
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A refused opening must not leave the window marked as open, or the next project would be
    // turned away as a second one.
    EXPECT_FALSE(TervixProject::GetProjectForm()->FNyitva);
}

// The window's milestone menu: "Eddig kész" then "Visszavon" on the second;
// the figures shown follow and the project row stays in edit.
TEST_F(Projekt, WindowMilestoneMenuUpdatesTheFigures)
{
    // The completions 30, 60 and 100 differ, so the figure shown tells which milestone was the
    // last one done.
    Merfoldkovek({{1, 2, "", "", 30}, {5, 3, "", "", 60}, {5, 4, "", "", 100}});
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    // The project row is put into edit first, as it would be in an opened window. The check after
    // "Eddig kész" then shows that the refresh keeps that state.
    f->qProject->Edit();
    // The menu commands work on the current milestone row, so it is chosen first. Position 1 is
    // the second one.
    ASSERT_TRUE(f->qMilestone->Locate(QStringLiteral("kod"), MilestoneKod(1)));
    // The menu state is worked out on request, so it has to be refreshed before the items are
    // checked, and again after the step.
    f->MilestoneMenuAllapot();
    EXPECT_TRUE(f->miEddigKesz->isEnabled());
    EXPECT_FALSE(f->miVisszavon->isEnabled());
    f->EddigKeszClick();
    EXPECT_EQ(f->qProject->State(), dsEdit);
    // The first two milestones are done now, and the higher completion of the two, 60, counts.
    EXPECT_EQ(f->qProject->FieldByName(QStringLiteral("elkeszult"))->AsInteger(), 60);
    EXPECT_DOUBLE_EQ(f->pbElkeszult->Position(), 60);
    // The milestones are read again after the step, and the chosen row must still be the current
    // one. Otherwise "Visszavon" below would act on another milestone.
    EXPECT_EQ(f->qMilestone->FieldByName(QStringLiteral("kod"))->AsInteger(), MilestoneKod(1));
    f->MilestoneMenuAllapot();
    EXPECT_FALSE(f->miEddigKesz->isEnabled());
    EXPECT_TRUE(f->miVisszavon->isEnabled());
    f->VisszavonClick();
    EXPECT_EQ(Oszlop(QStringLiteral("lezart::text")), (QStringList{"true", "false", "false"}));
    // Only the first milestone is still done, so the bar falls back to its 30.
    EXPECT_DOUBLE_EQ(f->pbElkeszult->Position(), 30);
    f->Lezaras();
}

// The participant buttons: a user stored once, derived ones neither
// deleted nor fixed twice, "Fix" and deleting again.
TEST_F(Projekt, ParticipantButtons)
{
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    // This builds the answer for the participant dialog: the given user, the given note and OK.
    const auto resztvevo = [](int Kod, const char* Megj) {
        return [Kod, Megj](TForm* d) {
            auto* r = static_cast<TResztvevoForm*>(d);
            r->cmbFelhasznalo->SetEditValue(Kod);
            r->edMegjegyzes->SetEditValue(QString::fromUtf8(Megj));
            return mrOk;
        };
    };
    TDialogScript s;
    // User 901 has no role through a linked record, so this participant exists only because of the
    // stored row.
    s.ExpectForm(QStringLiteral("TResztvevoForm"), resztvevo(901, "Projektvezető"));
    f->RFelhasznaloClick();
    s.ExpectForm(QStringLiteral("TResztvevoForm"), resztvevo(901, ""));
    // The same user is refused the second time, and the final query shows that the first note was
    // not overwritten by the empty one.
    s.Expect(QStringLiteral("A felhasználó már szerepel a listán!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->RFelhasznaloClick();
    // User 903 is listed as the partner's inside person. No stored row exists for this participant
    // yet, so there is something to fix but nothing to delete.
    ASSERT_TRUE(f->cdsResztvevok->Locate(QStringLiteral("resztvevokod"), 903));
    EXPECT_FALSE(f->btnRTorles->isEnabled());
    EXPECT_TRUE(f->btnRFix->isEnabled());
    s.Expect(QStringLiteral("Automatikus listázás, nem módosítható!"), QStringLiteral("OK"), TDialogScript::Exact);
    // The handler is called directly although its button is disabled. It has its own check, so the
    // refusal does not depend on the button.
    f->RTorlesClick();
    f->RFixClick();
    EXPECT_TRUE(f->cdsResztvevok->FieldByName(QStringLiteral("Listarol"))->AsBoolean());
    // There is no remark yet, so the text starts with the dividing line, with no empty lines above
    // it.
    EXPECT_EQ(f->memoRizsa->EditValue().toString(), QStringLiteral("-----------------\r\n- Partner belsős"));
    s.Expect(QStringLiteral("Már fix résztvevő!"), QStringLiteral("OK"), TDialogScript::Exact);
    // The row is stored now, so a second "Fix" is refused.
    f->RFixClick();
    // "Módosítás" changes only the note
    s.ExpectForm(QStringLiteral("TResztvevoForm"), [](TForm* d) {
        auto* r = static_cast<TResztvevoForm*>(d);
        // The person cannot be exchanged while editing; another person has to be added as a new
        // participant.
        EXPECT_FALSE(r->cmbFelhasznalo->isEnabled());
        r->edMegjegyzes->SetEditValue(QStringLiteral("Tördelő"));
        return mrOk;
    });
    f->RModositasClick();
    s.Expect(QStringLiteral("Valóban törli a bejegyzést?"), QStringLiteral("Igen"), TDialogScript::Exact);
    // After the confirmation the stored row goes, together with the note "Tördelő".
    f->RTorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(resztvevokod || ':' || coalesce(megjegyzes, ''), ',')"
                                             " from prj_resztvevo")),
              QStringLiteral("901:Projektvezető"));
    // The person is still in the list, because the role at the partner remains; just the stored
    // flag is gone.
    ASSERT_TRUE(f->cdsResztvevok->Locate(QStringLiteral("resztvevokod"), 903));
    EXPECT_FALSE(f->cdsResztvevok->FieldByName(QStringLiteral("Listarol"))->AsBoolean());
    f->Lezaras();
}

// "Üzenet" writes to the selected user participants about the project.
TEST_F(Projekt, MessageToTheSelectedUserParticipants)
{
    // The job bag brings in user 901 as its handler and contact 11, next to users 902 and 903, who
    // come from the partner.
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam, cim, partner, nev, userkod, projectkod) values"
                             " (101, 'T-101', 'Borító', 1, 11, 901, 5)"));
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    QList<int> sorok;
    // RecNo counts from 1 and the grid's record indexes from 0, hence the subtraction. User 903 is
    // left out to show that unselected participants get no message.
    for (f->cdsResztvevok->First(); !f->cdsResztvevok->Eof(); f->cdsResztvevok->Next())
        if (f->cdsResztvevok->FieldByName(QStringLiteral("resztvevokod"))->AsInteger() != 903)
            sorok << f->cdsResztvevok->RecNo() - 1;   // 902 and 901 (users) and the contact 11
    f->vResztvevok->Controller()->SelectRecords(sorok);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjUzenetForm"), [](TForm* d) {
        auto* u = static_cast<TUjUzenetForm*>(d);
        QList<int> cimzettek;
        for (const auto& c : u->Cimzett)
            cimzettek << c.User;
        // The list is sorted because the test is about who gets the message, not about the order.
        std::sort(cimzettek.begin(), cimzettek.end());
        // Contact 11 was selected too but is not a user, so the message does not go to that
        // person.
        EXPECT_EQ(cimzettek, (QList<int>{901, 902}));
        // The text is prepared with the project's heading and two carriage returns, so that the
        // user can write below it.
        EXPECT_EQ(u->Uzenet.memo, QStringLiteral("Projekt: 5. Alfa Nyomda Kft. - Katalógus 2027\r\r"));
        EXPECT_EQ(u->Uzenet.tipus, QStringLiteral("PRJ"));
        EXPECT_EQ(u->Uzenet.taskaszam, QStringLiteral("5"));
        // The window is cancelled, since the test is about what it was filled with.
        return mrCancel;
    });
    f->RUzenetClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    f->Lezaras();
}

// Efforts: the chosen article's price replaces a typed one; OK posts with
// the recorder, "Mégsem" keeps the row as it was.
TEST_F(Projekt, EffortDialogTakesTheArticlePrice)
{
    Db().Exec(QStringLiteral("insert into proofcikk (kod, megnevezes, me, ar) values (1, 'Tervezés', 'óra', 8000),"
                             " (2, 'Korrektúra', 'oldal', 450)"));
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    f->pcLapok->setCurrentWidget(f->tsRaforditasok);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tprj_raforditasForm"), [](TForm* d) {
        auto* r = static_cast<Tprj_raforditasForm*>(d);
        // A wrong price is typed first, so that the 450 found later can only come from the chosen
        // article.
        r->dsRaforditas->DataSet()->FieldByName(QStringLiteral("ar"))->SetAsFloat(1);
        r->cmbProof->PickRecord(r->cmbProof->RecNoOfKey(2));
        // The price is taken over by this step, which is called by hand here after the article has
        // been picked.
        r->ProofExit();
        r->dsRaforditas->DataSet()->FieldByName(QStringLiteral("db"))->SetAsFloat(12);
        return mrOk;
    });
    f->RafUjClick();
    // The second dialog edits the row just saved and changes the quantity to 99. Cancelling has to
    // throw that away, so the stored quantity below is still 12.
    s.ExpectForm(QStringLiteral("Tprj_raforditasForm"), [](TForm* d) {
        static_cast<Tprj_raforditasForm*>(d)->dsRaforditas->DataSet()->FieldByName(QStringLiteral("db"))->SetAsFloat(99);
        return mrCancel;
    });
    f->RafModositasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The recorder's name is stored with the row although the callback never set it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select proofkod || ' ' || ar || ' ' || db || ' ' || rogzitette from prj_raforditas")),
              QStringLiteral("2 450.00 12.00 Kiss Anna"));
    EXPECT_EQ(f->qRaforditas->FieldByName(QStringLiteral("proofnev"))->AsString(), QStringLiteral("Korrektúra"));
    // The footer follows the saved row, 450 x 12 = 5400, and shows no trace of the cancelled 99.
    EXPECT_DOUBLE_EQ(f->vRaforditas->DataController()->Summary().FooterSummaryValues(0).toDouble(), 5400.0);
    f->Lezaras();
}

// Moving in the job bags shows the current one's confirmations,
// subcontracts and deliveries; "Csak az aktív" leaves out solved problems.
TEST_F(Projekt, JobBagDetailsFollowTheCurrentJobBag)
{
    // The detail tables use different links. Confirmations and problems hold the job bag's number,
    // such as 102, while the subcontracts hold its text, such as 'T-102'. Mixing them up would
    // give empty lists.
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, partner, projectkod) values (101, 'T-101', 'Borító', 1, 5),"
        " (102, 'T-102', 'Belív', 1, 5);"
        "insert into visszafo (kod, taskaszam) values (31, 101), (32, 102), (33, 102);"
        "insert into alvrend (kod, taska, partner, megnevezes) values (41, 'T-102', 2, 'Kötészet');"
        "insert into alvmegr (alvrend, verzio, targy) values (41, 1, 'Megrendelés'), (41, 2, 'Módosítás');"
        "insert into problema (taska, cim, ok) values (101, 'Rossz szín', false), (102, 'Késés', true)"));
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    f->pcLapok->setCurrentWidget(f->tsTaskak);
    // The first job bag is current after loading, so one confirmation and no subcontract belong to
    // it.
    EXPECT_EQ(f->qVisszaig->RecordCount(), 1);
    EXPECT_TRUE(f->qAlvrend->IsEmpty());
    // Moving the current row is enough; the detail lists have to follow without another call.
    ASSERT_TRUE(f->qTaskak->Locate(QStringLiteral("szam"), 102));
    EXPECT_EQ(f->qVisszaig->RecordCount(), 2);
    EXPECT_EQ(f->qAlvrend->FieldByName(QStringLiteral("alvallalkozo"))->AsString(), QStringLiteral("Béta Papír"));
    // Both deliveries of subcontract 41 are shown, so this list hangs on the current subcontract
    // and through it on the job bag.
    EXPECT_EQ(f->qAlvmegr->RecordCount(), 2);
    f->pcLapok->setCurrentWidget(f->tsProblemak);
    // The problems are those of the whole project, although job bag 102 is still the current one.
    EXPECT_EQ(f->qProblemak->RecordCount(), 2);
    f->cbCsakAktiv->setChecked(true);
    // The flag ok is true for the solved problem of T-102, so the open one of T-101 remains.
    EXPECT_EQ(f->qProblemak->RecordCount(), 1);
    EXPECT_EQ(f->qProblemak->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Rossz szín"));
    // The box belongs to the shared window, so the tick is removed here and does not filter the
    // problems in a later test.
    f->cbCsakAktiv->setChecked(false);
    f->Lezaras();
}

// "Összes fájl": the partner's, the quotes', the job bags', their dies' and
// the project's own attachments, each with its title and type name.
TEST_F(Projekt, AllFilesOfTheProject)
{
    // The die has the longest path: job bag 101, its munka 801, the tag 811, and tagstanc leading
    // to die 61. The rows named 'Idegen' belong to quote 8 and project 6 and must stay out of the
    // list.
    Db().Exec(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, partner, projectkod) values (101, 'T-101', 'Borító', 1, 5);"
        "insert into ajanlat (szam, partner, cim, projectkod) values (7, 1, 'Katalógus', 5), (8, 1, 'Más', 6);"
        "insert into munka (kod, taska, cim) values (801, 101, 'Munka');"
        "insert into tag (kod, munka) values (811, 801);"
        "insert into stanca (kod, nev) values (61, 'Doboz kivágó');"
        "insert into tagstanc (tag, szerszam) values (811, 61);"
        "insert into fileok (taska, leiras, file) values (101, 'Nyomdakész PDF', '/f/t.pdf');"
        "insert into fajlok (tipus, kod, nev, file) values ('PAR', 1, 'Szerződés', '/f/p.pdf'), ('AJ', 7, 'Terv', '/f/a.pdf'),"
        " ('AJ', 8, 'Idegen', '/f/x.pdf'), ('STN', 61, 'Rajz', '/f/s.pdf'), ('PRJ', 5, 'Ütemterv', '/f/u.pdf'),"
        " ('PRJ', 6, 'Idegen', '/f/y.pdf')"));
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    f->pcLapok->setCurrentWidget(f->tsOsszesFajl);
    QStringList sorok;
    for (f->qOsszesFajl->First(); !f->qOsszesFajl->Eof(); f->qOsszesFajl->Next())
        sorok << f->qOsszesFajl->FieldByName(QStringLiteral("tipusnev"))->AsString() + QStringLiteral("|") +
                     f->qOsszesFajl->FieldByName(QStringLiteral("cim"))->AsString() + QStringLiteral("|") +
                     f->qOsszesFajl->FieldByName(QStringLiteral("nev"))->AsString();
    // The list is compared in order, and the rows come sorted by type name. The project's own file
    // has the fixed title "Project" where the others show a number or a name.
    EXPECT_EQ(sorok, (QStringList{"Ajánlat|7. Katalógus|Terv", "Partner|Alfa Nyomda Kft.|Szerződés", "Project|Project|Ütemterv",
                                  "Szerszám|61. Doboz kivágó|Rajz", "Táska|T-101. Borító|Nyomdakész PDF"}));
    f->Lezaras();
}

// A failure while loading the project still releases its lock.
TEST_F(Projekt, LockIsReleasedWhenLoadingFails)
{
    // Renaming the participants' table makes the loading of the project fail for a reason the
    // window cannot foresee.
    Db().Exec(QStringLiteral("alter table prj_resztvevo rename to prj_resztvevo_el"));
    EXPECT_ANY_THROW(TervixProject::ProjektMegnyitas(5, false));
    // The name is restored before the checks, as later tests and the emptying of the tables need
    // it.
    Db().Exec(QStringLiteral("alter table prj_resztvevo_el rename to prj_resztvevo"));
    // The exception passes through to the caller, so the lock has to be released on the failure
    // path as well. Otherwise the project would stay locked with no window open.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_zarolasok")), QStringLiteral("0"));
    EXPECT_FALSE(TervixProject::GetProjectForm()->FNyitva);
}

// The window's responsible picker, partner change, "Lezárás" and "Törlés":
// each confirmed step is shown at once and logged.
TEST_F(Projekt, WindowResponsibleClosingAndDeleting)
{
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    f->InitProject(5);
    f->qProject->Edit();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tprj_FelelosValasztoForm"), [](TForm* d) {
        auto* v = static_cast<Tprj_FelelosValasztoForm*>(d);
        // The picker opens on the kind that is stored: the seeded project has felelostipus 0, a
        // user.
        EXPECT_TRUE(v->rbFelhasznalo->isChecked());
        v->rbCsoport->setChecked(true);
        v->cmbCsoport->SetEditValue(5);
        return mrOk;
    });
    f->FelelosClick();
    // The label must change at once, before the project row is saved.
    EXPECT_EQ(f->lblFelelos->text(), QStringLiteral("Gyártás"));
    s.ExpectForm(QStringLiteral("Tprj_FelelosValasztoForm"), [](TForm* d) {
        EXPECT_TRUE(static_cast<Tprj_FelelosValasztoForm*>(d)->rbCsoport->isChecked());
        return mrOk;
    });
    // The picker opens on the group this time, and confirming the same value must write nothing.
    // The single "Felelős változott" row in the log below depends on it.
    f->FelelosClick();   // the same group again: nothing changes
    s.Expect(QStringLiteral("Lezárja a projektet?"), QStringLiteral("Igen"), TDialogScript::Exact);
    f->LezarasClick();
    EXPECT_EQ(f->lblLezarta->text(), QStringLiteral("Kiss Anna"));
    EXPECT_NE(f->lblLezarva->text(), QStringLiteral("--"));
    // "Nem" leaves the project closed and adds no log row for reopening.
    s.Expect(QStringLiteral("Feloldja a projektet?"), QStringLiteral("Nem"), TDialogScript::Exact);
    f->LezarasClick();
    s.Expect(QStringLiteral("Törli a projektet?"), QStringLiteral("Igen"), TDialogScript::Exact);
    f->TorlesClick();
    EXPECT_EQ(f->lblTorolte->text(), QStringLiteral("Kiss Anna"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The steps write to the project's row themselves and refresh the window, yet the row has to
    // be in edit still, so that the user can go on typing.
    EXPECT_EQ(f->qProject->State(), dsEdit);
    f->Lezaras();
    // This is called directly after the window is closed. The third argument, 0, stands for no
    // contact person, so the former contact 11 must not remain with the new partner.
    PartnerValtas(5, 2, 0);
    EXPECT_EQ(Naplo(), (QStringList{"Felelős változott=Új érték: Gyártás", "Projekt lezárás=", "Projekt törlés=",
                                    "Partner változott=Új érték: Béta Papír"}));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select partnerkod || ' ' || coalesce(nev, 0) from project where kod = 5")),
              QStringLiteral("2 0"));
}

// The deadline cells' styles.
TEST_F(Projekt, DeadlineCellStyles)
{
    using namespace TervixProject;
    // A fixed day is passed in as today, so the result does not depend on the date of the run.
    const QDate ma(2026, 3, 10);
    // The later of the two times is 08:00 on the same day as today. It does not count as past,
    // while noon of the day before does.
    const QDateTime regi(QDate(2026, 3, 9), QTime(12, 0)), ui(QDate(2026, 3, 10), QTime(8, 0));
    // The columns are deadline, done and fixed. A past deadline stands out only while the
    // milestone is open, and fixed deadlines are bold in each case. Without a deadline the basic
    // style is used.
    const struct {
        QDateTime Hatarido;
        bool Lezart, Fix;
        THataridoStilus Stilus;
    } esetek[] = {
        {regi, false, true, hsPirosBold}, {regi, false, false, hsNagyKitty}, {regi, true, true, hsSimaBold},
        {regi, true, false, hsAlap},      {ui, false, true, hsSimaBold},     {QDateTime(), false, false, hsAlap},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(HataridoStilus(e.Hatarido, e.Lezart, e.Fix, ma), e.Stilus) << e.Hatarido.toString().toStdString();
}


// The quotes' tab lists the offer letters and the requests for quotation
// of the current quote, and the job-bag grid gets the shared job-bag menu.
TEST_F(Projekt, LettersRequestsOfTheCurrentQuoteAndTheJobBagMenu)
{
    // The three letter and request tables are not among those the fixture empties, so they are
    // cleared here before the rows are inserted.
    Db().Exec(QStringLiteral(
        "delete from levelfo; delete from level; delete from kero;"
        "insert into ajanlat (szam, partner, cim, projectkod, mod) values (9, 1, 'Szórólap', 5, 1), (10, 1, 'Plakát', 5, 1);"
        "insert into level (kod, kelt, cegnev, torolt) values (501, '2026-03-02', 'Alfa Nyomda Kft.', false),"
        " (502, '2026-03-04', 'Béta Papír', true);"
        "insert into levelfo (level, ajanlat, verzio) values (501, 9, 1), (501, 9, 2), (502, 10, 1);"
        "insert into kero (kod, ajanlat, kelt, cegnev) values (61, 9, '2026-03-01', 'Papír Zrt.')"));
    // The menu is attached when the window is built. A window left over from an earlier test would
    // not call the hook, so it is freed first.
    TervixProject::ProjectFormFelszabaditas();
    TcxGridDBTableView* menusNezet = nullptr;
    QString kulcsok;
    // The callback writes into local variables, so it is removed as soon as the window exists. It
    // must not be called after this test has ended.
    JobbagHooks.TaskaPopupMenuProc = [&](TcxGridDBTableView* v, const QString& Kod, const QString& Szam) {
        menusNezet = v;
        kulcsok = Kod + QLatin1Char('/') + Szam;
    };
    TTervixProjectForm* f = TervixProject::GetProjectForm();
    JobbagHooks.TaskaPopupMenuProc = nullptr;
    EXPECT_EQ(menusNezet, f->vTaskak);
    // The menu gets the names of the key columns, not values, so it can read them from the row it
    // is opened on.
    EXPECT_EQ(kulcsok, QStringLiteral("szam/taskaszam"));
    f->InitProject(5);
    f->pcLapok->setCurrentWidget(f->tsAjanlatok);
    ASSERT_TRUE(f->qAjanlatok->Locate(QStringLiteral("szam"), 9));
    // Quote 9 has two versions in the same letter 501, which must not give two rows.
    EXPECT_EQ(f->qLevelek->RecordCount(), 1) << "one row per letter";
    EXPECT_EQ(f->qLevelek->FieldByName(QStringLiteral("cegnev"))->AsString(), QStringLiteral("Alfa Nyomda Kft."));
    EXPECT_EQ(f->qAjanlatkeresek->RecordCount(), 1);
    EXPECT_EQ(f->qAjanlatkeresek->FieldByName(QStringLiteral("cegnev"))->AsString(), QStringLiteral("Papír Zrt."));
    EXPECT_EQ(f->vLevelek->DataController()->DataSource(), f->dsLevelek);
    ASSERT_TRUE(f->qAjanlatok->Locate(QStringLiteral("szam"), 10));
    // Letter 502 is marked as deleted in the seed and is listed nevertheless.
    EXPECT_EQ(f->qLevelek->FieldByName(QStringLiteral("kod"))->AsInteger(), 502);
    // The only request belongs to quote 9, so moving to quote 10 has to empty this list.
    EXPECT_TRUE(f->qAjanlatkeresek->IsEmpty());
    f->Lezaras();
    // The window with the test's menu hook is freed, so the next test builds a new one.
    TervixProject::ProjectFormFelszabaditas();
}

}  // namespace

}  // namespace test_projekt
