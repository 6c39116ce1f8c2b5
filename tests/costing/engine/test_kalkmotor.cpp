// The costing run on the test server: golden jobs costed by hand
// (golden/golden_jobs.py), reconciliation of part and job sums, a steady
// rerun that writes nothing, independence of the part order, one
// transaction per run, validation of the parts, the chain walk, and the
// job-level write-up.

#include "communication/letters/tervixlevel.h"
#include "communication/letters/visszaigazololevel.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalkgolden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include "hooks/interfaceshooks.h"

namespace test_kalkmotor {

namespace {

using TervixCommonTools::Nyomda;

using kalkteszt::SimaTagKalkulacio;
using kalkteszt::SimaTech;
// The routine under this code calls TagGep() before costing, so a part whose machine is unknown
// fails here. The case with machine 77 relies on that.
constexpr int GepesTech = 901;   // needs its machine
constexpr int SulyTech = 902;    // adds the part's "suly" to the job weight

// Fixture of the costing tests. Tests in a suite share one database and cost the golden jobs in
// place, so results stay there for the tests that follow. A test that needs costed figures
// therefore runs Szamol itself and does not count on the order of the tests.
class CostRun : public kalkteszt::KalkDbSuite {
public:
    // GoogleTest runs this once per suite, and FailingPart inherits it, so the golden jobs and the
    // routines are set up for that suite too.
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral("insert into tervixparams (opcionev, ertek) values ('ujajanlatallapot', '1');"));
        // The counted tables are the same four that Allapot() reads. The golden jobs are loaded
        // after counting starts, so tests compare two readings of Irasok() and never an absolute
        // number.
        IrasSzamlalo({QStringLiteral("munka"), QStringLiteral("tag"), QStringLiteral("tagktg"),
                      QStringLiteral("munkaktg")});
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/jobs.sql"));
        Db().Exec(QStringLiteral("insert into gep (kod, nev) values (7, 'Heidelberg');"));
        // Global divisor for sheet sizes: 700 becomes 0.7. Paper prices that depend on the size
        // raise an error when it is 0.
        Nyomda.MeretValto = 1000;
        TechUnit::RegisterTechKalkulacio(SimaTech, SimaTagKalkulacio);
        // TagGep() comes first so that a missing machine stops the part before any of its costs
        // are worked out.
        TechUnit::RegisterTechKalkulacio(GepesTech, [](TKalkMotor* m) {
            m->TagGep();
            SimaTagKalkulacio(m);
        });
        // Suly belongs to the engine and collects over the parts of a job, hence the += here: a
        // plain assignment would keep just the last part's weight.
        TechUnit::RegisterTechKalkulacio(SulyTech, [](TKalkMotor* m) {
            m->Suly += m->Tag->FieldByName(QStringLiteral("suly"))->AsFloat();
            SimaTagKalkulacio(m);
        });
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        KalkLebont();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Nyomda is global and some tests switch its installation code, for example to 488 or 5088.
    // Without this reset the next test would run under the rules of another installation.
    void SetUp() override { Nyomda.kod = 0; }

    // Every row of the job's tables, as text.
    static QStringList Allapot(int munka)
    {
        const QString m = QString::number(munka);
        // The order by clauses matter, because PostgreSQL promises no row order without them and
        // two equal states could then differ as lists. The tagktg rows carry the part's key and
        // not the job's, so they are found through a join on tag.
        return Db().QueryRows(QStringLiteral("select * from munka where kod=%1").arg(m)) +
               Db().QueryRows(QStringLiteral("select * from tag where munka=%1 order by kod").arg(m)) +
               Db().QueryRows(QStringLiteral("select tagktg.* from tagktg join tag on tag.kod=tagktg.kod "
                                             "where tag.munka=%1 order by id")
                                  .arg(m)) +
               Db().QueryRows(QStringLiteral("select * from munkaktg where kod=%1 order by id").arg(m));
    }
    // Costs a job with a new engine each time, so nothing held in an engine object passes from one
    // run to the next. The message and the return value are dropped; callers judge the run by the
    // returned result.
    static TKalkEredmeny Szamol(int munka)
    {
        TKalkMotor motor;
        motor.SetTechkontroller(GyekDataModule::TechKontroller);
        // Job 9103 is the one costed with a binding base of 1. Anything compared with it has to be
        // costed with the same setting.
        motor.FKoteszetAlap = munka == 9103 ? 1 : 0;
        QString uzenet;
        motor.Kalkulacio(munka, uzenet, 1);
        return motor.Eredmeny();
    }
    static double Ertek(const QString& sql) { return Db().QueryValue(sql).toDouble(); }
};

// One expected cell of the database. The value stays text, because some columns hold text, and the
// comparison decides later whether it is a number.
struct TVart {
    QString Tabla, Oszlop, Ertek;
    int Kulcs;
};

std::vector<TVart> VartErtekek()
{
    QFile f(tvxtest::SourceDir() + QStringLiteral("/tests/costing/engine/golden/expected.tsv"));
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return. If the file does not open, the list comes back empty and the size check in the
    // caller stops the test.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<TVart> v;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        const QStringList p = line.split(QLatin1Char('\t'));
        // The fields in the file run table, key, column, value, while TVart keeps the key last,
        // hence the order 0, 2, 3, 1. A data line needs at least these four tab-separated fields,
        // as they are indexed directly.
        v.push_back({p[0], p[2], p[3], p[1].toInt()});
    }
    return v;
}

// All three jobs are costed first and compared afterwards, cell by cell, with the list from the
// file.
TEST_F(CostRun, GoldenJobsMatchTheHandCostedFigures)
{
    for (int munka : {9101, 9102, 9103}) {
        const TKalkEredmeny e = Szamol(munka);
        EXPECT_EQ(e.Allapot, TKalkEredmeny::kaRendben) << munka << e.Hibak.join(u'\n').toStdString();
    }
    const std::vector<TVart> vart = VartErtekek();
    // Guards against a missing or truncated list: with no rows the loop below would compare
    // nothing and still pass.
    ASSERT_GT(vart.size(), 200u);
    for (const TVart& v : vart) {
        SCOPED_TRACE((v.Tabla + u' ' + QString::number(v.Kulcs) + u' ' + v.Oszlop).toStdString());
        // In tables ending in "ktg" the kod column holds the part or job the row belongs to, so it
        // can repeat; single rows there are found by id. The tables munka and tag are keyed by
        // kod.
        const QString kulcs = v.Tabla.endsWith(QStringLiteral("ktg")) ? QStringLiteral("id") : QStringLiteral("kod");
        const QString tenyleges = Db().QueryValue(
            QStringLiteral("select %1 from %2 where %3=%4").arg(v.Oszlop, v.Tabla, kulcs).arg(v.Kulcs));
        bool szam = false;
        const double vartSzam = v.Ertek.toDouble(&szam);
        // The oldal column can hold text such as "400+1600", so it is compared as text even when
        // the expected value looks like a plain number. An empty expected value does not convert
        // either and also goes to the text comparison.
        if (szam && v.Oszlop != QStringLiteral("oldal"))
            EXPECT_DOUBLE_EQ(tenyleges.toDouble(), vartSzam);
        else
            EXPECT_EQ(tenyleges, v.Ertek);
    }
}

// Checks the sums against each other rather than against fixed figures, so it would also notice a
// cost that is counted in a part but missing from the job, or counted twice.
TEST_F(CostRun, PartSharesAndJobRowsAddUpToTheJobColumns)
{
    // ASSERT, since sums of a job that was not costed would say nothing about the engine.
    for (int munka : {9101, 9102, 9103})
        ASSERT_TRUE(Szamol(munka).Sikeres());
    // The job's column = the parts' columns + the job cost rows of that group.
    struct TCsoport {
        // A column that exists under the same name in both munka and tag, as it is read from both
        // below.
        const char* Oszlop;
        const char* Sorok;   // the job rows' share
    };
    // The number in muvelet picks the group: 2, 3, 7 and 8 have columns of their own and other
    // numbers go to elokeszit. Rows with kulonar set are left out of the filtered sums, while
    // tktg_alvall and tktg_anyag are added up over the job's rows whether kulonar is set or not.
    const TCsoport csoportok[] = {
        {"elokeszit", "sum(total + tktg_muvelet) filter (where not kulonar and muvelet not in (2, 3, 7, 8))"},
        {"nyomas", "sum(total + tktg_muvelet) filter (where not kulonar and muvelet = 2)"},
        {"koteszet", "sum(total + tktg_muvelet) filter (where not kulonar and muvelet = 3)"},
        {"alvall", "sum(total + tktg_muvelet) filter (where not kulonar and muvelet = 8) + sum(tktg_alvall)"},
        {"anyag", "sum(total + tktg_muvelet) filter (where not kulonar and muvelet = 7) + sum(tktg_anyag)"},
    };
    for (int munka : {9101, 9102, 9103})
        for (const TCsoport& c : csoportok) {
            SCOPED_TRACE(std::to_string(munka) + " " + c.Oszlop);
            const double job = Ertek(QStringLiteral("select %1 from munka where kod=%2").arg(QLatin1String(c.Oszlop)).arg(munka));
            const double parts = Ertek(
                QStringLiteral("select sum(%1) from tag where munka=%2").arg(QLatin1String(c.Oszlop)).arg(munka));
            // In SQL a sum over no rows is null, not 0. The coalesce lets a job without cost rows
            // in a group still be compared.
            const double rows = Ertek(QStringLiteral("select coalesce(%1, 0) from munkaktg where kod=%2")
                                          .arg(QLatin1String(c.Sorok))
                                          .arg(munka));
            EXPECT_DOUBLE_EQ(job, parts + rows);
        }
}

TEST_F(CostRun, SecondRunOverUnchangedDataWritesNoRowAndGivesTheSameResult)
{
    // These first runs bring both jobs to their final state, so the test does not depend on
    // another one having costed them.
    ASSERT_TRUE(Szamol(9102).Sikeres());
    ASSERT_TRUE(Szamol(9103).Sikeres());
    const QStringList elso = Allapot(9102);
    const int irasok = Irasok();
    // The round trips are read right around the run, because the state queries of the test would
    // otherwise be counted too. For the same reason the counter is read again before the second
    // measurement.
    quint64 korok = Conn()->RoundTrips();
    ASSERT_TRUE(Szamol(9102).Sikeres());
    const quint64 ketTag = Conn()->RoundTrips() - korok;
    // Equal counts show that nothing was written at all. The state comparison alone would not
    // notice a row rewritten with the same values.
    EXPECT_EQ(Irasok(), irasok);
    EXPECT_EQ(Allapot(9102), elso);
    // The parts' cost rows are read in one statement for the whole job,
    // however many parts it has.
    korok = Conn()->RoundTrips();
    ASSERT_TRUE(Szamol(9103).Sikeres());
    // The two jobs have to cost the same number of round trips. A query sent for each part would
    // make the count grow with the number of parts.
    EXPECT_EQ(Conn()->RoundTrips() - korok, ketTag);
    EXPECT_EQ(Irasok(), irasok);
}

// The copy's part keys are 92000 + (91040 - kod), which turns the order round: 91031 becomes 92009
// and 91034 becomes 92006. The parts' cost rows are inserted by descending id so that their order
// is reversed as well, while the job's own cost rows keep theirs. The calculated sums are not
// copied, so the copy has to earn them in its own run.
TEST_F(CostRun, ThePartOrderDoesNotChangeTheResult)
{
    // Job 9103 again, its parts keyed in the opposite order.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, meretkateg) "
        "select 9203, ajanlat, taska, cim, pld, meretx, merety, meretkateg from munka where kod=9103;"
        "insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, niv, biv, khozalek, db, fixpld, dupla, vagas,"
        " lemez, kotiv, papirsuly, papirx, papiry, vagottx, vagotty, meretx, merety) "
        "select 92000 + (91040 - kod), 9203, tipus, techkod, oldal, maxoldal, niv, biv, khozalek, db, fixpld, dupla,"
        " vagas, lemez, kotiv, papirsuly, papirx, papiry, vagottx, vagotty, meretx, merety from tag where munka=9103;"
        "insert into tagktg (kod, ktg, nev, tipus, muvelet, db, perdb, ar, kulonar, tktg_anyag, tktg_alvall) "
        "select 92000 + (91040 - kod), ktg, nev, tipus, muvelet, db, perdb, ar, kulonar, tktg_anyag, tktg_alvall "
        "from tagktg where kod between 91031 and 91034 order by id desc;"
        "insert into munkaktg (kod, ktg, nev, tipus, muvelet, db, perdb, ar, kerekites, kulonar) "
        "select 9203, ktg, nev, tipus, muvelet, db, perdb, ar, kerekites, kulonar from munkaktg where kod=9103 "
        "order by id;"));
    ASSERT_TRUE(Szamol(9103).Sikeres());
    TKalkMotor motor;
    // Szamol() would give the copy a binding base of 0, as it gives 1 to job 9103 alone. The copy
    // is therefore costed here with an engine set up by hand.
    motor.FKoteszetAlap = 1;
    QString uzenet;
    ASSERT_TRUE(motor.Kalkulacio(9203, uzenet, 1)) << uzenet.toStdString();
    const QString oszlopok = QStringLiteral("elokeszit, nyomas, koteszet, alvall, anyag, kulonktg, fixmuv, fixanyag, "
                                            "fixalv, suly, oldal, ok");
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select %1 from munka where kod=9203").arg(oszlopok)),
              Db().QueryRows(QStringLiteral("select %1 from munka where kod=9103").arg(oszlopok)));
    // The first query translates the keys of 9103 into those of the copy and sorts by the
    // translated key (order by 1), so that each part stands opposite its own copy.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select 92000 + (91040 - kod), elokeszit, nyomas, koteszet, alvall, "
                                            "anyag from tag where munka=9103 order by 1")),
              Db().QueryRows(QStringLiteral("select kod, elokeszit, nyomas, koteszet, alvall, anyag from tag where "
                                            "munka=9203 order by 1")));
}

// Five parts; part 3 fails (per case) after parts 1 and 2 were written.
class FailingPart : public CostRun {
protected:
    // Runs before each test and again inside the loops that try several cases, so it has to be
    // repeatable: job 9300 is deleted and built anew with the same keys. It counts on the deleted
    // job row taking its parts and cost rows with it.
    void SetUp() override
    {
        CostRun::SetUp();
        // The later figures rest on these numbers. With pld 100, a part's cost row at price 2
        // gives 200 in nyomas, and the job's own row at price 1 gives 100 in koteszet.
        Db().Exec(QStringLiteral(
            "delete from munka where kod=9300;"
            "insert into munka (kod, pld, meretkateg) values (9300, 100, 'A4');"
            "insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, niv, gep) "
            "select 93000 + n, 9300, 1, 900, 4, 4, 100, 7 from generate_series(1, 5) n;"
            "insert into tagktg (kod, ktg, tipus, muvelet, db, ar) "
            "select 93000 + n, 101, 1, 2, 1, 2 from generate_series(1, 5) n;"
            "insert into munkaktg (kod, ktg, tipus, muvelet, db, ar) values (9300, 101, 2, 3, 1, 1);"));
    }
};

// Two different failures are tried at the same part: an error raised inside the part's routine
// through TagGep(), and a page value the costing cannot work with. Both have to undo what the run
// wrote for the parts before.
TEST_F(FailingPart, AFailureInPartThreeOfFiveLeavesTheDatabaseAsItWas)
{
    struct TEset {
        const char* Nev;
        const char* Hiba;      // the change that breaks part 3
        // Just a fragment of the message, looked up with contains(), so the wording around it may
        // change.
        const char* Uzenet;    // in the run's error
    };
    const TEset esetek[] = {
        {"missing machine", "update tag set techkod=901, gep=77 where kod=93003", "A(z) 77 kódú gép nem található"},
        {"zero pages per sheet", "update tag set maxoldal=0 where kod=93003", "mező: maxoldal = 0"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Removes the damage of the previous case, so that one part is broken at a time.
        SetUp();
        Db().Exec(QString::fromUtf8(e.Hiba));
        // The snapshot and the write count are taken after the part was broken, since that update
        // writes to a counted table itself. What they are compared with is the effect of the run
        // alone.
        const QStringList elotte = Allapot(9300);
        const int irasok = Irasok();
        TKalkMotor motor;
        QString uzenet;
        EXPECT_FALSE(motor.Kalkulacio(9300, uzenet, 1));
        EXPECT_EQ(Allapot(9300), elotte);
        EXPECT_EQ(Irasok(), irasok);
        EXPECT_EQ(motor.Eredmeny().Allapot, TKalkEredmeny::kaHiba);
        // ASSERT, because the lines below index the first error. There has to be exactly one: the
        // run stops at the failing part and does not collect errors from the parts after it.
        ASSERT_EQ(motor.Eredmeny().Hibak.size(), 1);
        EXPECT_TRUE(motor.Eredmeny().Hibak[0].contains(QString::fromUtf8(e.Uzenet)))
            << motor.Eredmeny().Hibak[0].toStdString();
        // The error has to name the part by its key, so that the user can find it among the
        // others.
        EXPECT_TRUE(motor.Eredmeny().Hibak[0].contains(QStringLiteral("93003")));
        // The text for the user puts a general sentence before the error, while Hibak holds the
        // error itself.
        EXPECT_TRUE(uzenet.contains(QStringLiteral("A kalkuláció során hiba történt! A hibaüzenet: ")));
    }
}

// The faulty part is the fourth, so three good ones stand before it. The unchanged write count
// shows that the parts are checked before the first one is written.
TEST_F(FailingPart, InvalidPartFieldsAreRefusedBeforeAnythingIsCosted)
{
    struct TEset {
        const char* Valtozas;
        const char* Mezo;
    };
    const TEset esetek[] = {
        {"update tag set vagas=0 where kod=93004", "vagas = 0"},
        {"update tag set oldal=0 where kod=93004", "oldal = 0"},
        {"update tag set tipus=-1 where kod=93004", "tipus = -1"},
        {"update tag set db=-2 where kod=93004", "db = -2"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Valtozas);
        SetUp();
        Db().Exec(QString::fromUtf8(e.Valtozas));
        // Read after the update above, which is itself a write to a counted table.
        const int irasok = Irasok();
        TKalkMotor motor;
        QString uzenet;
        EXPECT_FALSE(motor.Kalkulacio(9300, uzenet, 1));
        EXPECT_EQ(Irasok(), irasok);
        ASSERT_EQ(motor.Eredmeny().Hibak.size(), 1);
        const QString hiba = motor.Eredmeny().Hibak[0];
        EXPECT_TRUE(hiba.contains(QStringLiteral("93004")) && hiba.contains(QString::fromUtf8(e.Mezo)))
            << hiba.toStdString();
    }
}

// Guards the single read of the cost rows for the whole job: rows fetched at the start must not
// hide what a part's routine changes during the run.
TEST_F(FailingPart, CostRowsAnEarlierPartWritesAreTheRowsALaterPartReads)
{
    // Part 93002 changes the cost rows of 93003 and 93005; every part reads
    // its rows after the parts before it were costed.
    struct TEset {
        const char* Nev;
        // Called from inside the routine of part 93002, while the engine is in the middle of the
        // job.
        std::function<void(TKalkMotor*)> Iras;
        QStringList Vart;   // the "db" of the rows 93003 and 93005 read
    };
    const TEset esetek[] = {
        {"a statement",
         [](TKalkMotor*) {
             // Goes to the server directly and passes by the engine's own dataset. The existing
             // rows change from 1 to 7, so each later part still reads one row.
             GlobalPgConnection->ExecSQL(QStringLiteral("update tagktg set db = 7 where kod in (93003, 93005)"));
         },
         {QStringLiteral("7")}},
        {"a row of another part posted through the cost rows",
         [](TKalkMotor* m) {
             // The current part is 93002, but the new rows carry the keys of other parts. They
             // have to turn up with those parts, next to the row already there, which is why 1 and
             // 7 are both expected.
             for (const int kod : {93003, 93005}) {
                 m->TagKtg->Append();
                 m->TagKtg->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
                 m->TagKtg->FieldByName(QStringLiteral("ktg"))->SetAsInteger(101);
                 m->TagKtg->FieldByName(QStringLiteral("db"))->SetAsInteger(7);
                 m->TagKtg->Post();
             }
         },
         {QStringLiteral("1"), QStringLiteral("7")}},
    };
    constexpr int IroTech = 904;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        Db().Exec(QStringLiteral("update tag set techkod=904 where munka=9300"));
        std::map<int, QStringList> latott;
        // The routine refers to latott and e, which live for one round of the loop. The
        // registration stays after that, so no part costed outside this loop may use this code.
        // Each round replaces the routine of the one before.
        TechUnit::RegisterTechKalkulacio(IroTech, [&](TKalkMotor* m) {
            const int kod = m->Tag->FieldByName(QStringLiteral("kod"))->AsInteger();
            // The rows are noted before the part changes anything or is costed, so latott holds
            // exactly what the part found on arrival.
            for (m->TagKtg->First(); !m->TagKtg->Eof(); m->TagKtg->Next())
                latott[kod] << m->TagKtg->FieldByName(QStringLiteral("db"))->AsString();
            if (kod == 93002)
                e.Iras(m);
            SimaTagKalkulacio(m);
        });
        TKalkMotor motor;
        QString uzenet;
        ASSERT_TRUE(motor.Kalkulacio(9300, uzenet, 1)) << uzenet.toStdString();
        // Parts 93001 and 93004 show the limits of the change: the first was costed before it, and
        // the other comes after it but was not touched.
        EXPECT_EQ(latott[93001], QStringList{QStringLiteral("1")});
        EXPECT_EQ(latott[93003], e.Vart);
        EXPECT_EQ(latott[93004], QStringList{QStringLiteral("1")});
        EXPECT_EQ(latott[93005], e.Vart);
    }
}

// A job that is not found has a message of its own, compared in full, without the general sentence
// that introduces an error in a part.
TEST_F(FailingPart, AJobThatDoesNotExistIsReported)
{
    TKalkMotor motor;
    QString uzenet;
    EXPECT_FALSE(motor.Kalkulacio(123456, uzenet, 1));
    EXPECT_EQ(uzenet, QStringLiteral("A kalkuláció nem található!"));
    EXPECT_EQ(motor.Eredmeny().Allapot, TKalkEredmeny::kaHiba);
}

TEST_F(FailingPart, SzamolRunsThroughTheDataModuleAndReportsTheError)
{
    Db().Exec(QStringLiteral("update tag set vagas=0 where kod=93002"));
    TDialogScript script;
    // The script has to be ready before the call, because the error dialog opens while Szamol() is
    // still running.
    script.Expect(QStringLiteral("A kalkuláció során hiba történt!"), QStringLiteral("OK"));
    const TKalkEredmeny e = GyekData->Szamol(9300);
    EXPECT_FALSE(e.Sikeres());
    EXPECT_TRUE(script.Ok());
    // The data module holds its engine just for the length of a run. The pointer has to be null
    // after a failed run too, or later code would reach an engine that has finished.
    EXPECT_EQ(GyekData->Kalkmotor, nullptr);
}

// Parts 93001 to 93003 are costed as usual and show that the two odd ones do not disturb their
// neighbours.
TEST_F(FailingPart, PartsWithoutARoutineGetZeroShares)
{
    // Part 93005 has a code with no routine and starts with shares of 5, so a zero afterwards
    // proves that old shares are overwritten. Part 93004 has vagas = 0, which is refused for a
    // part with a routine, but with techkod -1 the run has to go through.
    Db().Exec(QStringLiteral("update tag set techkod=99, elokeszit=5, nyomas=5 where kod=93005;"
                             "update tag set techkod=-1, vagas=0 where kod=93004;"));
    TKalkMotor motor;
    QString uzenet;
    ASSERT_TRUE(motor.Kalkulacio(9300, uzenet, 1)) << uzenet.toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod, nyomas, elokeszit from tag where munka=9300 order by kod")),
              (QStringList{QStringLiteral("93001|200|0"), QStringLiteral("93002|200|0"), QStringLiteral("93003|200|0"),
                           QStringLiteral("93004|0|0"), QStringLiteral("93005|0|0")}));
    // Three costed parts at 200 give 600. The 100 in koteszet comes from the job's own cost row
    // and does not depend on the parts.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nyomas || '|' || koteszet from munka where kod=9300")),
              QStringLiteral("600|100"));
}

TEST_F(FailingPart, ChainsAreWalkedWholeLowerPartsFirst)
{
    // 93001 is the root; 93002 and 93003 hang under it, 93004 under 93002;
    // 93005 is a second root.
    Nyomda.kod = 488;
    Db().Exec(QStringLiteral("update tag set tag_parent=93001 where kod in (93002, 93003);"
                             "update tag set tag_parent=93002 where kod=93004;"));
    std::vector<int> sorrend;
    // Under installation code 488 the parts are costed through this hook. It notes the order of
    // the calls and then costs the part in the plain way, so that the run can finish.
    InterfacesHooks.VQNXTagKalkulacioProc = [&](TKalkMotor* m, TDataSet* t, TDataSet*, TDataSet*) {
        sorrend.push_back(t->FieldByName(QStringLiteral("kod"))->AsInteger());
        SimaTagKalkulacio(m);
    };
    TKalkMotor motor;
    QString uzenet;
    const bool ok = motor.Kalkulacio(9300, uzenet, 1);
    // Cleared before the assertion, which leaves the test when it fails. The global hook would
    // otherwise keep pointing at local variables that are gone.
    InterfacesHooks.VQNXTagKalkulacioProc = nullptr;
    ASSERT_TRUE(ok) << uzenet.toStdString();
    // Each part comes after the parts below it: 93004 before its parent 93002, then 93003, then
    // the root 93001. The second root 93005 follows as a chain of its own.
    EXPECT_EQ(sorrend, (std::vector<int>{93004, 93002, 93003, 93001, 93005}));
    // tag_masterkod holds the root of the chain, also for 93004, which is two levels down.
    // tag_sorrend counts from 0 within each chain, so 93005 starts at 0 again.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod, tag_masterkod, tag_sorrend from tag where munka=9300 order by kod")),
              (QStringList{QStringLiteral("93001|93001|3"), QStringLiteral("93002|93001|1"),
                           QStringLiteral("93003|93001|2"), QStringLiteral("93004|93001|0"),
                           QStringLiteral("93005|93005|0")}));

    // A part whose chain leads nowhere is an error, not a part left out.
    Db().Exec(QStringLiteral("update tag set tag_parent=99999 where kod=93005"));
    InterfacesHooks.VQNXTagKalkulacioProc = [](TKalkMotor* m, TDataSet*, TDataSet*, TDataSet*) { SimaTagKalkulacio(m); };
    TKalkMotor motor2;
    EXPECT_FALSE(motor2.Kalkulacio(9300, uzenet, 1));
    InterfacesHooks.VQNXTagKalkulacioProc = nullptr;
    // The error has to name both the part and the field that points to the missing parent.
    ASSERT_EQ(motor2.Eredmeny().Hibak.size(), 1);
    EXPECT_TRUE(motor2.Eredmeny().Hibak[0].contains(QStringLiteral("93005")));
    EXPECT_TRUE(motor2.Eredmeny().Hibak[0].contains(QStringLiteral("tag_parent")));
}

TEST_F(FailingPart, JobWeightPagesAndJournal)
{
    struct TEset {
        int Nyomda;
        // Weight of part 93001. The other parts weigh 0, so this is also the weight of the whole
        // job before rounding.
        double Suly;
        // Weight written to the job. Below 10 it keeps one decimal, so 9.94 becomes 9.9; above 10
        // it goes up to the next whole number, so 12.2 becomes 13. Under code 373 a weight of 0 is
        // written as 0.1.
        double Vart;
        // Pages times copies for each part type: one part of type 5 gives 4 x 100 = 400, and four
        // parts of type 16 give 4 x 4 x 100 = 1600.
        const char* Oldal;
    };
    // Part types 5 and 16 give "5+16"-like texts; the 5088 group writes none.
    const TEset esetek[] = {
        {373, 0, 0.1, "400+1600"}, {0, 9.94, 9.9, "400+1600"}, {0, 12.2, 13, "400+1600"}, {5088, 3, 3, ""}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        SetUp();
        // Has to come after SetUp(), which sets the code back to 0.
        Nyomda.kod = e.Nyomda;
        // The order of the statements counts: the first makes all five parts alike and the second
        // then singles out 93001.
        Db().Exec(QStringLiteral("update tag set techkod=902, suly=0, tipus=16 where munka=9300;"
                                 "update tag set tipus=5, suly=%1 where kod=93001;")
                      .arg(e.Suly));
        TKalkMotor motor;
        QString uzenet;
        ASSERT_TRUE(motor.Kalkulacio(9300, uzenet, 1)) << uzenet.toStdString();
        EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select suly from munka where kod=9300")), e.Vart);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select coalesce(oldal, '') from munka where kod=9300")),
                  QString::fromUtf8(e.Oldal));
    }
    // Each round uses a new engine, so the journal is shared between engines. It has to stop
    // growing at its fixed size, however many runs are added.
    for (int i = 0; i < 26; ++i) {
        TKalkMotor motor;
        QString uzenet;
        motor.Kalkulacio(9300, uzenet, 1);
    }
    EXPECT_EQ(KalkMotor::HozzalekNaplo().size(), KalkMotor::HozzalekNaploMeret);
}

TEST_F(CostRun, CachesHoldTheMastersWithTheirOwnCursors)
{
    // The rows are in order by neither column, so the two sorted views checked below cannot come
    // out right by chance.
    Db().Exec(QStringLiteral("insert into papirsav (ivtol, m2tol, szazalek) values (1, 500, 3), (100, 20, 2), (1000, 100, 1);"));
    GyekData->RefreshLocalKtg();
    GyekData->RefreshLocalPapirsav();
    EXPECT_EQ(GyekData->lookupKtg->RecordCount(), GyekData->localKtg->RecordCount());
    // The lookup leaves localKtg standing on 104. Moving lookupKtg to its first row must not move
    // it, or a list opened on the screen would change the record the costing is working with.
    ASSERT_TRUE(GyekData->KtgDataLetezik(104));
    GyekData->lookupKtg->First();
    EXPECT_EQ(GyekData->localKtg->FieldByName(QStringLiteral("kod"))->AsInteger(), 104);
    QStringList iv, m2;
    for (GyekData->localPapirsavIv->First(); !GyekData->localPapirsavIv->Eof(); GyekData->localPapirsavIv->Next())
        iv << GyekData->localPapirsavIv->FieldByName(QStringLiteral("ivtol"))->AsString();
    for (GyekData->localPapirsavM2->First(); !GyekData->localPapirsavM2->Eof(); GyekData->localPapirsavM2->Next())
        m2 << GyekData->localPapirsavM2->FieldByName(QStringLiteral("m2tol"))->AsString();
    EXPECT_EQ(iv, (QStringList{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("1000")}));
    EXPECT_EQ(m2, (QStringList{QStringLiteral("20"), QStringLiteral("100"), QStringLiteral("500")}));
    EXPECT_EQ(GyekData->GetGepNev(7), QStringLiteral("Heidelberg"));
    // An unknown machine has a placeholder name here and raises no error, unlike TagGep() during
    // costing.
    EXPECT_EQ(GyekData->GetGepNev(77), QStringLiteral("???"));

    // A master editor's announcement reloads that master's caches only.
    Db().Exec(QStringLiteral("insert into gep (kod, nev) values (78, 'Speedmaster');"
                             "insert into ktg (kod, nev) values (199, 'új');"));
    // Both new rows are already in the database, but only the machine master is announced. The
    // machine is found after this and cost type 199 is not, until its own announcement follows.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QVariant());
    EXPECT_EQ(GyekData->GetGepNev(78), QStringLiteral("Speedmaster"));
    EXPECT_FALSE(GyekData->KtgDataLetezik(199));
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seMuveletTorzs, QVariant());
    EXPECT_TRUE(GyekData->KtgDataLetezik(199));
    // Deleting by statement announces nothing, so the caches are reloaded by hand. Otherwise the
    // next tests would still find the deleted rows in them.
    Db().Exec(QStringLiteral("delete from gep where kod=78; delete from ktg where kod=199;"));
    GyekData->RefreshLocalKtg();
    GyekData->RefreshLocalGep();
}

TEST_F(CostRun, TheOverdueInvoiceQueryRunsOnlyWhenAWarningAsksForIt)
{
    // The option is not set at this point, so neither the timer nor the query may be running in
    // the shared data module.
    EXPECT_FALSE(GyekData->LejartSQLTimer->isActive());
    EXPECT_FALSE(GyekData->Lejartsql->Active());
    Db().Exec(QStringLiteral("insert into szamfo (partner, fizetes, netto, afa, fizetett) values "
                             "(5, current_date - 3, 1000, 270, 0);"
                             "insert into tervixparams (opcionev, ertek) values ('figyel.lejartszamlanap', '1');"));
    // The options are read from a table held in memory, which has to be refreshed before a module
    // can see the new row.
    GlobalOpcioTabla()->Refresh();
    // A second data module is used, so that the shared one does not start its timer.
    TGyekData d;
    d.InitGyekdata();
    EXPECT_TRUE(d.LejartSQLTimer->isActive());
    ASSERT_TRUE(d.Lejartsql->Active());
    // The open amount is net plus tax less what was paid: 1000 + 270 - 0.
    EXPECT_DOUBLE_EQ(d.Lejartsql->FieldByName(QStringLiteral("ertek"))->AsFloat(), 1270);
    Db().Exec(QStringLiteral("delete from tervixparams where opcionev='figyel.lejartszamlanap'; delete from szamfo;"));
    GlobalOpcioTabla()->Refresh();
    GyekData->InitGyekdata();
}

TEST_F(CostRun, OddAndNegativePageCountsAreRefused)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("oldal"), ftInteger);
    ds.CreateDataSet();
    // The handler is attached by hand to a table in memory, so the check is tried without a form
    // or a database.
    ds.FieldByName(QStringLiteral("oldal"))->OnValidate = [](TField* f) { GyekData->TagOLDALValidate(f); };
    // -4 is even and still refused, so the check looks at the sign as well as at the parity.
    for (int oldal : {3, -3, -4}) {
        SCOPED_TRACE(oldal);
        TDialogScript script;
        script.Expect(QStringLiteral("Az oldalszám mindig páros!"), QStringLiteral("OK"));
        ds.Append();
        // The dialog has already told the user what is wrong. EAbort then stops the assignment
        // without a second message.
        EXPECT_THROW(ds.FieldByName(QStringLiteral("oldal"))->SetAsInteger(oldal), EAbort);
        // Drops the half-filled row, so that the next round can append again.
        ds.Cancel();
        EXPECT_TRUE(script.Ok());
    }
    ds.Append();
    ds.FieldByName(QStringLiteral("oldal"))->SetAsInteger(4);
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("oldal"))->AsInteger(), 4);
}

TEST_F(CostRun, TheLettersTakeTheirSettingsFromTheOptions)
{
    namespace VL = VisszaigazoloLevel;
    // Without options: the defaults.
    GyekData->InitGyekdata();
    // The gross and net switches are on by default and the others off. The options set further
    // down turn each of them round, so a switch that is not read would show.
    EXPECT_FALSE(VL::Beallitas.LevelCegnevIs);
    EXPECT_FALSE(VL::Beallitas.VisszaigCegadatok);
    EXPECT_TRUE(VL::Beallitas.VisszaigBrutto);
    EXPECT_TRUE(VL::Beallitas.VisszaigNetto);
    EXPECT_FALSE(VL::Beallitas.LegyenQWFeltoltesLink);
    EXPECT_FALSE(VL::Beallitas.Valairo2Kell);
    EXPECT_EQ(TervixLevel::LevelAlairasSablon, TervixLevel::DefaultAlairasSablon());
    EXPECT_EQ(TervixLevel::LevelEmailPrefix, QStringLiteral("<BR>E-mail:"));
    EXPECT_EQ(TervixLevel::LevelTelefonPrefix, QStringLiteral("<BR>Tel:"));
    EXPECT_EQ(TervixLevel::DefaultLevelEmailCim, QString());

    Db().Exec(QStringLiteral(
        "insert into tervixparams (opcionev, ertek) values ('level.cegnevis', '1'), ('adm.visszaigcegadatok', '1'),"
        " ('adm.visszaigbrutto', '0'), ('adm.visszaignetto', '0'), ('adm.LegyenQWFeltoltesLink', '1'),"
        " ('adm.valairo2kell', '1'), ('adm.valanev', 'Kiss Éva'), ('adm.valabeoszt', 'ügyvezető'),"
        " ('LevelAlairasSablon', '{aláíró_név}'), ('LevelEmailPrefix', ' E:'), ('LevelTelefonPrefix', ' T:'),"
        " ('DefaultLevelEmailCim', 'iroda@nyomda.hu');"));
    // Both steps are needed, in this order: Refresh() brings in the new rows and InitGyekdata()
    // copies them into the settings of the letters.
    GlobalOpcioTabla()->Refresh();
    GyekData->InitGyekdata();
    EXPECT_TRUE(VL::Beallitas.LevelCegnevIs);
    EXPECT_TRUE(VL::Beallitas.VisszaigCegadatok);
    EXPECT_FALSE(VL::Beallitas.VisszaigBrutto);
    EXPECT_FALSE(VL::Beallitas.VisszaigNetto);
    EXPECT_TRUE(VL::Beallitas.LegyenQWFeltoltesLink);
    EXPECT_TRUE(VL::Beallitas.Valairo2Kell);
    EXPECT_EQ(VL::Beallitas.Valanev, QStringLiteral("Kiss Éva"));
    EXPECT_EQ(VL::Beallitas.Valabeoszt, QStringLiteral("ügyvezető"));
    EXPECT_EQ(TervixLevel::LevelAlairasSablon, QStringLiteral("{aláíró_név}"));
    // The leading space is part of the value, so a prefix must not be trimmed when it is read.
    EXPECT_EQ(TervixLevel::LevelEmailPrefix, QStringLiteral(" E:"));
    EXPECT_EQ(TervixLevel::LevelTelefonPrefix, QStringLiteral(" T:"));
    EXPECT_EQ(TervixLevel::DefaultLevelEmailCim, QStringLiteral("iroda@nyomda.hu"));

    Db().Exec(QStringLiteral(
        "delete from tervixparams where opcionev in ('level.cegnevis', 'adm.visszaigcegadatok', 'adm.visszaigbrutto',"
        " 'adm.visszaignetto', 'adm.LegyenQWFeltoltesLink', 'adm.valairo2kell', 'adm.valanev', 'adm.valabeoszt',"
        " 'LevelAlairasSablon', 'LevelEmailPrefix', 'LevelTelefonPrefix', 'DefaultLevelEmailCim');"));
    GlobalOpcioTabla()->Refresh();
    GyekData->InitGyekdata();
    // The settings are global and outlive the test, so a new object replaces them.
    VL::Beallitas = VL::TVisszaigazolasBeallitas();
}

}  // namespace

}  // namespace test_kalkmotor
