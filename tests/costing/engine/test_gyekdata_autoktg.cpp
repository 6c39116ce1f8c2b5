// Automatic cost types of new jobs and parts, on the test server.
#include "costing/engine/gyekdatamodule.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_gyekdata_autoktg {

namespace {

// Every test starts from one job, 60, and one part, 601, with no cost types at all. A test adds
// its own types through Ktg, calls the module and compares the whole stored table as text, so an
// extra or missing row shows as well as a wrong one.
class GyekAutoKtg : public kalkteszt::KalkDbSuite {
protected:
    void SetUp() override
    {
        // Cost rows go before the part, the part before the job and the cost types last, so
        // nothing is deleted while a row that names it is still there.
        Db().Exec(QStringLiteral(
            "delete from tagktg; delete from munkaktg; delete from tag; delete from munka; delete from ktg;"
            "insert into munka (kod) values (60);"
            "insert into tag (kod, munka) values (601, 60);"));
        // Installation 100 is the neutral setting: it lists ZUP and other types alike, whatever
        // the company. Tests of other installations overwrite these two globals, and TearDown puts
        // both back to 0 for the suites that follow.
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::CurUserData.ceg = 0;
        gyek = std::make_unique<TGyekData>();
    }
    void TearDown() override
    {
        gyek.reset();
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::CurUserData.ceg = 0;
    }
    // Cost type kod with the flags; other columns get fixed test values.
    void Ktg(int kod, const char* Nev, bool termek, bool tag, bool aktiv, double beig, bool zup = false,
             const char* figy = "")
    {
        // The name and the warning go into the statement as plain text, so an apostrophe in either
        // would end the literal early. The auto column is fixed to true; what a test varies is
        // whether a type is for jobs, for parts, active or ZUP.
        Db().Exec(QStringLiteral("insert into ktg (kod, nev, me, perdb, ear, artipus, tipus, muvelet, beigazitas,"
                                 " kulonar, kerekites, kiemelt, ktg_suly, taskan, taskara, termek, tag, auto,"
                                 " ktg_x_aktiv, zup, figyelmeztetes) values (%1, '%2', 'db', 1000, 12.5, 4, 2, 3,"
                                 " %3, true, true, false, 7, true, 'pld', %4, %5, true, %6, %7, '%8')")
                      .arg(kod)
                      .arg(QString::fromUtf8(Nev))
                      .arg(beig)
                      .arg(termek ? "true" : "false", tag ? "true" : "false", aktiv ? "true" : "false",
                           zup ? "true" : "false", QString::fromUtf8(figy)));
    }
    // The rows of the query, one per line.
    static std::string R(const QString& sql)
    {
        // Each row ends with a newline, the last one too, and no rows give an empty string. An
        // expected value of "" therefore means that the table is empty.
        const QStringList r = Db().QueryRows(sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    std::string Sorok(const char* Tabla)
    {
        // Ordering by id gives the order of insertion, so the expected texts also check the
        // sequence in which the rows were added.
        return R(QStringLiteral("select kod, ktg, tipus, nev, me, perdb, ar, muvelet, db, savos, kulonar,"
                                             " kerekites, kiemelt, tktg_suly, taskan, taskara, tktg_beigido from %1"
                                             " order by id")
                                  .arg(QLatin1String(Tabla)));
    }
    std::unique_ptr<TGyekData> gyek;
};

TEST_F(GyekAutoKtg, MakeReadyRowComesFirstInCostTypeOrderAndInactiveTypesAreLeftOut)
{
    // The types are created as 9, 3, 5, 7 so that the order of creation cannot pass for the order
    // of codes. Names would not give the expected order either, as Csomagolás sorts before
    // Kiszállítás.
    Ktg(9, "Csomagolás", true, false, true, 0);
    Ktg(3, "Kiszállítás", true, false, true, 1500);
    Ktg(5, "Régi díj", true, false, false, 0);  // inactive
    Ktg(7, "Stancolás", false, true, true, 800);
    gyek->AddMunkaAutoKtg(60);
    // Type 3 has a make-ready of 1500, so it gives two rows: code -3 at 1500 for one, then code 3
    // at 12.5 for 1000. Type 9 has a make-ready of 0 and gives its own row only. Type 7 is for
    // parts and must not show here.
    EXPECT_EQ(Sorok("munkaktg"),
              "60|-3|3|Kiszállítás beigazítás|<null>|1|1500|3|1|f|t|f|f|0|f|<null>|0\n"
              "60|3|4|Kiszállítás|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n"
              "60|9|4|Csomagolás|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n");
    gyek->AddTagAutoKtg(601);
    EXPECT_EQ(Sorok("tagktg"),
              "601|-7|3|Stancolás beigazítás|<null>|1|800|3|1|f|t|f|f|0|f|<null>|0\n"
              "601|7|4|Stancolás|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n");
}

TEST_F(GyekAutoKtg, InstallationRulesAsATable)
{
    // Munka and Tag hold the complete text expected in the two tables, so an empty string asserts
    // that nothing was added. For 488 the 250 stands in the last column, tktg_beigido, where the
    // other installations get a separate row with code -2.
    struct Eset {
        const char* Nev;
        int Nyomda;
        int Ceg;
        std::string Munka, Tag;
    } esetek[] = {
        // 488 family: no job rows; a part row carries its make-ready amount.
        {"488", 488, 0, "", "601|2|4|Tag zup|db|1000|12.5|3|1|t|t|t|f|7|t|pld|250\n"},
        // 325: company 0 sees the ZUP set, other companies the rest.
        {"325 ceg 0", 325, 0, "60|1|4|Munka zup|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n",
         "601|-2|3|Tag zup beigazítás|<null>|1|250|3|1|f|t|f|f|0|f|<null>|0\n"
         "601|2|4|Tag zup|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n"},
        {"325 ceg 2", 325, 2, "60|4|4|Munka|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n", ""},
        {"100", 100, 2,
         "60|1|4|Munka zup|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n60|4|4|Munka|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n",
         "601|-2|3|Tag zup beigazítás|<null>|1|250|3|1|f|t|f|f|0|f|<null>|0\n"
         "601|2|4|Tag zup|db|1000|12.5|3|1|t|t|t|f|7|t|pld|0\n"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Rows of the previous case would otherwise pile up in both tables. Job 60 and part 601
        // from SetUp stay.
        Db().Exec(QStringLiteral("delete from munkaktg; delete from tagktg; delete from ktg;"));
        Ktg(1, "Munka zup", true, false, true, 0, true);
        Ktg(4, "Munka", true, false, true, 0, false);
        Ktg(2, "Tag zup", false, true, true, 250, true);
        // The same module object serves every case, so the installation and the company have to be
        // read at the time of the call and not when the object is made.
        TervixCommonTools::Nyomda.kod = e.Nyomda;
        TervixCommonTools::CurUserData.ceg = e.Ceg;
        gyek->AddMunkaAutoKtg(60);
        gyek->AddTagAutoKtg(601);
        EXPECT_EQ(Sorok("munkaktg"), e.Munka);
        EXPECT_EQ(Sorok("tagktg"), e.Tag);
    }
}

TEST_F(GyekAutoKtg, NamedTableTakesJobOrPartTypesAndRefusesAnyOtherTable)
{
    Ktg(1, "Munka", true, false, true, 0);
    Ktg(2, "Munka inaktív", true, false, false, 0);
    Ktg(3, "Tag", false, true, true, 0);
    // The flag chooses the kind of type and the name chooses the table, independently: true takes
    // the job types even into the part table. Type 2 stays out because it is inactive.
    gyek->AddTagMunkaAutoKtg(601, true, QStringLiteral("tagktg"));
    EXPECT_EQ(R("select kod, ktg from tagktg order by id"), "601|1\n");
    // The opposite pairing, part types into the job table, with the name in capitals, shows that
    // the case of the table name does not matter.
    gyek->AddTagMunkaAutoKtg(60, false, QStringLiteral("MUNKAKTG"));
    EXPECT_EQ(R("select kod, ktg from munkaktg order by id"), "60|3\n");
    EXPECT_THROW(gyek->AddTagMunkaAutoKtg(601, true, QStringLiteral("tagktg; delete from ktg")), Exception);
    // All three types are still there, so the refused text was not run even in part.
    EXPECT_EQ(R("select count(*) from ktg"), "3\n");
}

TEST_F(GyekAutoKtg, LongNameIsCutToTheColumnWidthAndWarningsShowAfterTheRowsUnlessBlank)
{
    const QString hosszu(250, QLatin1Char('x'));
    // The make-ready of 10 is what makes the long name matter: its row needs the suffix as well,
    // while the plain row keeps all 250 characters.
    Ktg(1, qPrintable(hosszu), true, false, true, 10, false, "Figyelem: egyeztetni kell!");
    Ktg(2, "Üres figyelmeztetés", true, false, true, 0, false, "   ");
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Figyelem: egyeztetni kell!"), QStringLiteral("OK"));
        gyek->AddMunkaAutoKtg(60);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // 240 characters of the name, " beigazítás", cut to the 250 of the column.
    const QString beig = QString(240, QLatin1Char('x')) + QStringLiteral(" beigazítá");
    // The suffix has 11 characters with its leading space, so 240 + 11 = 251 and the last letter
    // is lost.
    EXPECT_EQ(R("select ktg, nev from munkaktg order by id"),
              QStringLiteral("-1|%1\n1|%2\n2|Üres figyelmeztetés\n").arg(beig, hosszu).toStdString());
}

TEST_F(GyekAutoKtg, AFailureInTheMiddleLeavesNoRow)
{
    // Type 1 brings a make-ready row and a row of its own ahead of type 2, so there are rows to
    // take back when the second type fails.
    Ktg(1, "Első", true, false, true, 100);
    Ktg(2, "Hibás", true, false, true, 0);
    Db().Exec(QStringLiteral(
        "create or replace function test_ktg_tilt() returns trigger language plpgsql as $$"
        " begin if new.ktg = 2 then raise exception 'tiltott költség'; end if; return new; end $$;"
        "create trigger tr_ktg_tilt before insert on munkaktg for each row execute function test_ktg_tilt();"));
    // The check does not stop the test on failure, so the trigger is dropped in either case and
    // cannot disturb later tests on munkaktg.
    EXPECT_THROW(gyek->AddMunkaAutoKtg(60), Exception);
    Db().Exec(QStringLiteral("drop trigger tr_ktg_tilt on munkaktg; drop function test_ktg_tilt();"));
    EXPECT_EQ(R("select count(*) from munkaktg"), "0\n");
}

TEST_F(GyekAutoKtg, PickedCodeFromTheCacheAndUnknownCodeAddsNothing)
{
    // Neither flag is set, so the automatic calls would pass this type by; a picked code needs no
    // flag.
    Ktg(8, "Fóliázás", false, false, true, 0);
    // The type was inserted after the module was made, so the local copy has to be read again
    // before code 8 can be found.
    gyek->RefreshLocalKtg();
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=601"),
                                                          true, QStringLiteral("id"), QStringLiteral("tagktg_id_seq")));
    lista->Open();
    gyek->AddKtgToKalk2(8, lista.get(), 601);
    gyek->AddKtgToKalk2(99, lista.get(), 601);
    EXPECT_EQ(lista->FieldByName(QStringLiteral("ktg"))->AsInteger(), 8);
    // Read back from the table and not from the open dataset, this proves that the row of code 8
    // was stored and that code 99 left none.
    EXPECT_EQ(R("select kod, ktg, nev from tagktg"), "601|8|Fóliázás\n");
}

}  // namespace

}  // namespace test_gyekdata_autoktg
