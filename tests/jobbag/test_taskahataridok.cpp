// The job bag's deadline fields and the to-do deadlines that follow them:
// a table of changes by field and installation with the dialogs each one
// shows, what it writes into the job bag and which to-dos it moves.
#include "jobbag/taskahataridok.h"

#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"
#include "hooks/dispatchhooks.h"

namespace test_taskahataridok {

namespace {

using jobbagteszt::JobbagSuite;

// Fixture that plays the editor: it holds the job-bag row and its to-dos as open datasets and
// reports a changed date as the form would on leaving the field.
class HataridoTeszt : public JobbagSuite {
protected:
    // The dispatch hook is global and may still hold a lambda that refers to a local variable of
    // the finished test, so it is cleared. Holidays are released too, since the next test may have
    // other rows in munkaszunetinapok.
    void TearDown() override
    {
        DispatchHooks.DiszpoDatumokAktualizalasaProc = nullptr;
        GuiDatamodule::SzabadnapokFelszabaditas();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its dates and the to-dos of every kind: 1 material
    // (day -2 at 10), 3 dispatch list (delivery, day -1 at 14), 7 imprimatur.
    void Alap(const QString& extra = QString())
    {
        // Tests call this repeatedly in a loop, so it has to start from empty tables itself. The
        // text in extra is appended to a chain of statements and runs before the datasets open.
        // The to-do of job bag 56 is a control row that must never move.
        Urites();
        Taska(QStringLiteral("update taska set anyagle='2026-12-07 08:00', szallitas='2026-12-18 12:00',"
                             " imphatarido='2026-12-09 00:00';"
                             "insert into taskatodo (taska, tipus, nap, ora, hatarido) values"
                             " (55, 1, -2, 10, '2026-12-05 10:00'), (55, 3, -1, 14, '2026-12-17 14:00'),"
                             " (55, 7, 0, 0, '2026-12-09 00:00'), (56, 1, 0, 9, '2026-01-01 09:00');")
              + extra);
        FTaska = TaskaDS();
        // Filtered to job bag 55, so the moving code is handed that job bag's to-dos and no
        // others.
        FTodo.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from taskatodo where taska=55 order by tipus"), true,
                                      QStringLiteral("kod")));
        FTodo->Open();
    }
    // Takes the old value before writing the new one, because DatummezoExit decides by comparing
    // the two. The new value goes into the field without being saved. The result is that of
    // DatummezoExit: whether a to-do moved.
    bool Valtoztat(const QString& mezo, TDateTime uj, int diszpoSorok = 0)
    {
        const QVariant elozo = FTaska->FieldByName(mezo)->AsVariant();
        FTaska->FieldByName(mezo)->SetAsDateTime(uj);
        return TaskaHataridok::DatummezoExit(FTaska.get(), FTodo.get(), mezo, elozo, diszpoSorok);
    }
    // Reads the table and not FTodo, so a to-do that was changed in the dataset but not saved
    // would show up as unmoved.
    static std::string Todok()
    {
        return R(QStringLiteral("select tipus, hatarido from taskatodo where taska=55 order by tipus"));
    }
    // Both are replaced on each call of Alap, so a pointer or field taken from them before that
    // call must not be used after it.
    std::unique_ptr<TTervixQuery> FTaska, FTodo;
};

TEST_F(HataridoTeszt, LeavingAFieldUnchangedDoesNothingNotEvenTheHolidayWarning)
{
    // The data would bring up dialogs if the comparison did not come first: 7 December is the
    // stored material date and now a holiday, there is a charge to recall, and the calls report
    // one dispatch line.
    Alap(QStringLiteral("insert into munkaszunetinapok (datum, jel, megnevezes) values ('2026-12-07', 1, 'Ünnep');"
                        "insert into terhel (taska) values (55);"));
    TDialogScript s;   // any dialog fails the test
    for (const char* m : {"anyagle", "szallitas", "imphatarido"}) {
        const QString mezo = QString::fromLatin1(m);
        // Passing the field's current value as the entry value is what leaving it untouched looks
        // like.
        EXPECT_FALSE(TaskaHataridok::DatummezoExit(FTaska.get(), FTodo.get(), mezo, FTaska->FieldByName(mezo)->AsVariant(), 1));
    }
    // the entry value may also come as a day number
    EXPECT_FALSE(TaskaHataridok::DatummezoExit(FTaska.get(), FTodo.get(), QStringLiteral("anyagle"),
                                               FTaska->FieldByName(QStringLiteral("anyagle"))->AsDateTime(), 1));
}

TEST_F(HataridoTeszt, ChangesByFieldAndInstallation)
{
    const QString sorrend = QStringLiteral("A szállítási határidő korábbi, mint az anyagleadás!");
    const QString unnep = QStringLiteral("Figyelem! A megadott dátum ünnepnapra esik!");
    const QString imp = QStringLiteral("Ellenőrizze az imprimálás határidejét is!");
    const QString igeny = QStringLiteral("Ellenőrizze az anyagigénylés dátumát is!");
    const QString diszpo = QStringLiteral("Aktualizálja a diszpó dátumait is?");
    // A row gives one changed field on one installation. A negative uj stands for clearing the
    // field. valtozott expects the result of the call, which tells whether a to-do moved and not
    // whether the field changed: the row that keeps just the type 7 to-do changes anyagle and
    // still expects false.
    struct Eset {
        const char* nev;
        int nyomda;
        const char* elokeszites;
        const char* mezo;
        TDateTime uj;
        int diszpoSorok;
        QList<QPair<QString, QString>> parbeszed;
        bool valtozott;
        const char* todok;       // to-dos after the change
        int diszpoHivas;         // calls of the dispatch date routine
    };
    // 9.0 / 24 is 09:00. For the material to-do, with nap -2 and ora 10, this gives 10 December
    // less two days, at 10:00: 2026-12-08 10:00. The field's own 09:00 is dropped.
    const TDateTime dec10 = EncodeDate(2026, 12, 10) + 9.0 / 24;
    const TDateTime dec20 = EncodeDate(2026, 12, 20);
    // The deadlines as Alap seeds them, expected where nothing moves.
    const char* alapTodo = "1|2026-12-05 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n";
    // Warnings do not hold back the change: a material date of 19 December, after the delivery on
    // the 18th, raises the error and still moves its to-do to the 17th. In munkaszunetinapok jel 1
    // is a holiday and jel 3 a working day. Each field moves its own kind of to-do: anyagle type
    // 1, szallitas type 3, imphatarido type 7. The last, with nap and ora both 0, takes over the
    // field's date and time unchanged, 10 December 09:00. On 431 the type 7 to-do stays put.
    const Eset esetek[] = {
        {"material date moves the material to-do", 100, "", "anyagle", dec10, 0, {}, true,
         "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"material after delivery: the error, the value stays", 100, "", "anyagle", EncodeDate(2026, 12, 19), 0,
         {{sorrend, QStringLiteral("OK")}}, true, "1|2026-12-17 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"a holiday", 100, "insert into munkaszunetinapok (datum, jel, megnevezes) values ('2026-12-10', 1, 'x')", "anyagle",
         dec10, 0, {{unnep, QStringLiteral("OK")}}, true,
         "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"a working Saturday is no holiday", 100,
         "insert into munkaszunetinapok (datum, jel, megnevezes) values ('2026-12-10', 3, 'x')", "anyagle", dec10, 0, {}, true,
         "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"imprimatur needed: the reminder", 100, "update taska set imprimalas=true", "anyagle", dec10, 0,
         {{imp, QStringLiteral("OK")}}, true, "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"431 copies the material date, no reminder", 431, "update taska set imprimalas=true", "anyagle", dec10, 0, {}, true,
         "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"material charges recalled", 100, "insert into terhel (taska) values (55)", "anyagle", dec10, 0,
         {{igeny, QStringLiteral("OK")}}, true, "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"no charge reminder on family 1", 111, "insert into terhel (taska) values (55)", "anyagle", dec10, 0, {}, true,
         "1|2026-12-08 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"no charge reminder for the imprimatur", 100, "insert into terhel (taska) values (55)", "imphatarido", dec10, 0, {},
         true, "1|2026-12-05 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-10 09:00:00\n", 0},
        {"delivery without dispatch lines asks nothing", 100, "", "szallitas", dec20, 0, {}, true,
         "1|2026-12-05 10:00:00\n3|2026-12-19 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"delivery with dispatch lines, yes", 100, "", "szallitas", dec20, 2, {{diszpo, QStringLiteral("Igen")}}, true,
         "1|2026-12-05 10:00:00\n3|2026-12-19 14:00:00\n7|2026-12-09 00:00:00\n", 1},
        {"delivery with dispatch lines, no", 100, "", "szallitas", dec20, 2, {{diszpo, QStringLiteral("Nem")}}, true,
         "1|2026-12-05 10:00:00\n3|2026-12-19 14:00:00\n7|2026-12-09 00:00:00\n", 0},
        {"a change that moves no to-do", 100, "delete from taskatodo where taska=55 and tipus <> 7", "anyagle", dec10, 0,
         {}, false, "7|2026-12-09 00:00:00\n", 0},
        {"a cleared date moves nothing", 100, "", "anyagle", -1, 0, {}, false, alapTodo, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // The preparation is joined to other statements and needs a closing semicolon; an empty
        // one is passed as an empty string so that no stray semicolon is added.
        Alap(QString::fromUtf8(e.elokeszites).isEmpty() ? QString() : QString::fromUtf8(e.elokeszites) + QLatin1Char(';'));
        // Rows differ in their holidays, so those read for the previous row must be dropped before
        // the new ones can count.
        GuiDatamodule::SzabadnapokFelszabaditas();
        TervixCommonTools::Nyomda.kod = e.nyomda;
        int hivas = 0;
        // Stands in for the dispatch date routine. It counts calls through a reference to this
        // iteration's hivas and is replaced in the next iteration before anything can call it
        // again.
        DispatchHooks.DiszpoDatumokAktualizalasaProc = [&hivas](int szam) {
            EXPECT_EQ(szam, 55);
            ++hivas;
        };
        const QString mezo = QString::fromLatin1(e.mezo);
        bool valtozott = false;
        {
            TDialogScript s;
            for (const auto& p : e.parbeszed)
                s.Expect(p.first, p.second, TDialogScript::Exact);
            // Clearing cannot go through Valtoztat, which writes a date. The entry value is still
            // taken first, so the call sees a change from a date to null.
            if (e.uj < 0) {
                const QVariant elozo = FTaska->FieldByName(mezo)->AsVariant();
                FTaska->FieldByName(mezo)->Clear();
                valtozott = TaskaHataridok::DatummezoExit(FTaska.get(), FTodo.get(), mezo, elozo, e.diszpoSorok);
            } else {
                valtozott = Valtoztat(mezo, e.uj, e.diszpoSorok);
            }
        }
        EXPECT_EQ(valtozott, e.valtozott);
        EXPECT_EQ(Todok(), e.todok);
        // The routine runs once for the whole job bag, not once per line: two dispatch lines
        // answered with Igen still give 1.
        EXPECT_EQ(hivas, e.diszpoHivas);
        // nothing posted to the job bag; the value stays in the field
        EXPECT_EQ(R(QStringLiteral("select anyagle, szallitas from taska")), "2026-12-07 08:00:00|2026-12-18 12:00:00\n");
        // A cleared field has no date to compare.
        if (e.uj >= 0) {
            EXPECT_EQ(FTaska->FieldByName(mezo)->AsDateTime(), e.uj);
        }
        // the other to-do rows stay as they were
        EXPECT_EQ(R(QStringLiteral("select hatarido from taskatodo where taska=56")), "2026-01-01 09:00:00\n");
    }
}

TEST_F(HataridoTeszt, On431TheMaterialDateSetsTheImprimaturAndWithACoverTheCoverDates)
{
    // Code 5060 is used here, and the material date is copied on it as the test expects. Without a
    // cover it goes to imphatarido alone; with vanborito set it also goes to the three cover
    // dates.
    TervixCommonTools::Nyomda.kod = 5060;
    for (bool borito : {false, true}) {
        SCOPED_TRACE(borito);
        Alap(borito ? QStringLiteral("update taska set vanborito=true;") : QString());
        const TDateTime uj = EncodeDate(2026, 12, 10) + 9.0 / 24;
        EXPECT_TRUE(Valtoztat(QStringLiteral("anyagle"), uj));
        EXPECT_EQ(FTaska->FieldByName(QStringLiteral("imphatarido"))->AsDateTime(), uj);
        for (const char* m : {"boritoanyagle", "boritoimprimalas", "boritobeerk"}) {
            TField* f = FTaska->FieldByName(QString::fromLatin1(m));
            if (borito) {
                EXPECT_EQ(f->AsDateTime(), uj) << m;
            } else {
                // Without a cover the cover dates must stay null, not receive the date.
                EXPECT_TRUE(f->IsNull()) << m;
            }
        }
    }
    // Counter-check on 100 with a cover present: the material to-do moves, so the result is true,
    // but imphatarido keeps its seeded 9 December and the cover date stays null.
    TervixCommonTools::Nyomda.kod = 100;
    Alap(QStringLiteral("update taska set vanborito=true;"));
    EXPECT_TRUE(Valtoztat(QStringLiteral("anyagle"), EncodeDate(2026, 12, 10)));
    EXPECT_EQ(FTaska->FieldByName(QStringLiteral("imphatarido"))->AsDateTime(), EncodeDate(2026, 12, 9));
    EXPECT_TRUE(FTaska->FieldByName(QStringLiteral("boritoanyagle"))->IsNull());
}

TEST_F(HataridoTeszt, CoverMaterialDateReTimesToTheEarlierOfTheTwo)
{
    Alap();
    // 3 December is earlier than the material date of the 7th, so the cover date rules: two days
    // back at 10:00 gives 2026-12-01 10:00.
    FTaska->FieldByName(QStringLiteral("boritoanyagle"))->SetAsDateTime(EncodeDate(2026, 12, 3));
    EXPECT_TRUE(TaskaHataridok::BoritoAnyagleExit(FTaska.get(), FTodo.get()));
    EXPECT_EQ(Todok(), "1|2026-12-01 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n");
    // Now the 7th is the earlier of the two, and the to-do returns to 2026-12-05 10:00 instead of
    // following the cover to the 10th.
    FTaska->FieldByName(QStringLiteral("boritoanyagle"))->SetAsDateTime(EncodeDate(2026, 12, 12));
    EXPECT_TRUE(TaskaHataridok::BoritoAnyagleExit(FTaska.get(), FTodo.get()));
    EXPECT_EQ(Todok(), "1|2026-12-05 10:00:00\n3|2026-12-17 14:00:00\n7|2026-12-09 00:00:00\n");
    // The method gets no entry value to compare with; called again with the same dates it finds
    // nothing to move and returns false.
    EXPECT_FALSE(TaskaHataridok::BoritoAnyagleExit(FTaska.get(), FTodo.get()));
}

}  // namespace

}  // namespace test_taskahataridok
