// Blocks of rack on the test server: row and column names, the locations
// generated from them, refusals that write nothing, deletion while empty,
// and a failure at every statement of a generation.

#include "stock/highbay/magasraktarblokk.h"
#include "stock/highbay/magasraktardata.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "tests/stock/highbay/magasraktarfixture.h"
#include "tests/stock/keszletinvariansok.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>
#include <random>
#include <vector>

namespace test_magasraktar_blokk {

namespace {

namespace MRB = MagasRaktarBlokk;

// Works on store 1 of the high-bay fixture. The tests create blocks through MRB and check them by
// SQL, since most of the rules concern what is left in the tables.
class MagasRaktarBlokkok : public tvxtest::MagasRaktarSuite {
protected:
    void SetUp() override
    {
        // The base must run first: it deletes and inserts the stores anew, which would undo the
        // renaming below.
        tvxtest::MagasRaktarSuite::SetUp();
        // The generated location names begin with a part of the store's name and a part of the
        // block's: with this store and Blokk1 they start with FŐBLOK.
        Db().Exec(L("update mrraktar set nev = 'Fő raktár' where kod = 1"));
    }
    // A block of 3 rows and 4 columns, filled in: rows of 1000 kg.
    static int Kitoltott()
    {
        // A new block has rows and columns without usable sizes, and generation refuses it in that
        // state; the update below supplies them.
        const int b = MRB::UjBlokk(1, 3, 4, L("Blokk1"));
        // The load belongs to a whole row and is shared among its columns: 1000 over 4 columns
        // gives each location 250. The minimum width of the columns is left unset here.
        Db().Exec(QStringLiteral("update mrblokksor set magassag = 1500, cikktipus = 1, teherbiras = 1000,"
                                 " forgasisebesseg = 3, kategoria = 5 where mrblokk = %1;"
                                 "update mrblokkoszlop set szelesseg = 1300 where mrblokk = %1")
                      .arg(b));
        return b;
    }
};

TEST_F(MagasRaktarBlokkok, ColumnLetters)
{
    // The letters are the digits of n - 1 in base 26 with A as zero, so 26 gives Z and 27 gives
    // BA, not the AA known from spreadsheets. 53 is 52 = 2 * 26 + 0, hence CA.
    const std::pair<int, const char*> esetek[] = {{1, "A"}, {2, "B"}, {26, "Z"}, {27, "BA"}, {28, "BB"}, {53, "CA"}};
    for (const auto& [n, betu] : esetek)
        EXPECT_EQ(MRB::OszlopBetujel(n), QString::fromLatin1(betu)) << n;
}

// A new block's rows are named from the top down; after a delete the rest
// are named anew by their codes and the block's count follows.
TEST_F(MagasRaktarBlokkok, RowsAndColumnsNamedAndRenamed)
{
    // The spaces around the name are dropped when the block is stored, as the query further down
    // shows.
    const int b = MRB::UjBlokk(1, 3, 3, L(" Blokk1 "));
    // The lookup ignores case and outer spaces, but it is bound to the store: the same name in
    // store 3 gives 0.
    EXPECT_EQ(MRB::MRBlokkKod(1, L("BLOKK1 ")), b);
    EXPECT_EQ(MRB::MRBlokkKod(3, L("Blokk1")), 0);
    // Ordered by kod, so the text shows the order in which the rows were made, not the order of
    // their names.
    const QString sorok =
        QStringLiteral("select string_agg(nev, ',' order by kod) from mrblokksor where mrblokk = %1").arg(b);
    const QString oszlopok =
        QStringLiteral("select string_agg(nev, ',' order by kod) from mrblokkoszlop where mrblokk = %1").arg(b);
    EXPECT_EQ(Db().QueryValue(sorok), L("3,2,1"));
    EXPECT_EQ(Db().QueryValue(oszlopok), L("A,B,C"));
    // The four values are joined without a separator: Blokk1, 3 rows, 3 columns, false. A new
    // block isn't active until its locations are generated.
    EXPECT_EQ(
        Db().QueryValue(QStringLiteral("select nev || sor || oszlop || aktiv from mrblokk where kod = %1").arg(b)),
        L("Blokk133false"));
    // The lowest code belongs to the top row, named 3. The two rows left, 2 and 1, are then
    // numbered upwards by code and become 1 and 2, so their order turns round.
    MRB::SorTorlese(
        Db().QueryValue(QStringLiteral("select min(kod) from mrblokksor where mrblokk = %1").arg(b)).toInt());
    // Column A goes, and B and C move up to A and B.
    MRB::OszlopTorlese(
        Db().QueryValue(QStringLiteral("select min(kod) from mrblokkoszlop where mrblokk = %1").arg(b)).toInt());
    EXPECT_EQ(Db().QueryValue(sorok), L("1,2"));
    EXPECT_EQ(Db().QueryValue(oszlopok), L("A,B"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select sor || '/' || oszlop from mrblokk where kod = %1").arg(b)),
              L("2/2"));
}

// Over random blocks (up to 60 columns, so past the one-letter names) and
// random deletions of rows and columns, the rows and columns made and named
// again by one statement each equal those of a statement per row.
TEST_F(MagasRaktarBlokkok, RowsAndColumnsByOneStatementEqualAStatementPerRow)
{
    // The fixed seed makes every run draw the same blocks and deletions, so a failure can be
    // repeated.
    std::mt19937 r(11925);
    // One table's rows of a block as text. kod and mrblokk are left out because they differ
    // between the two blocks compared; every other column counts. The table name goes in through
    // arg, since SQL takes no parameter in that place.
    const auto tabla = [](const char* Tabla, int Blokk) {
        return GlobalPgConnection
            ->QueryValue(QStringLiteral("select string_agg((to_jsonb(t) - 'kod' - 'mrblokk')::text, ',' order by kod)"
                                        " from %1 t where mrblokk = $1")
                             .arg(QLatin1String(Tabla)),
                         {Blokk})
            .toString();
    };
    // The state of a block in one string: its rows, its columns and the two counts kept in
    // mrblokk.
    const auto blokk = [&tabla](int Blokk) {
        return tabla("mrblokksor", Blokk) + L(" | ") + tabla("mrblokkoszlop", Blokk) + L(" | ")
               + GlobalPgConnection->QueryValue(L("select sor || '/' || oszlop from mrblokk where kod = $1"), {Blokk})
                     .toString();
    };
    for (int kor = 0; kor < 6; ++kor) {
        SCOPED_TRACE(kor);
        // From 1 to 20 rows and from 1 to 60 columns, so the smallest block is a single place.
        const int sorok = 1 + int(r() % 20), oszlopok = 1 + int(r() % 60);
        // The numbers are drawn before either block exists and used for both, so both lose the
        // same rows and columns.
        std::vector<int> torlendoSor, torlendoOszlop;
        for (int i = 0; i < 3; ++i) {
            torlendoSor.push_back(int(r() % 1000));
            torlendoOszlop.push_back(int(r() % 1000));
        }
        // Runs the same deletions on either block; the caller passes in how a single row or column
        // is deleted.
        const auto torles = [&](int Blokk, const std::function<void(int, bool)>& Torol) {
            for (size_t i = 0; i < torlendoSor.size(); ++i)
                for (bool sor : {true, false}) {
                    const QString t = sor ? L("mrblokksor") : L("mrblokkoszlop");
                    // Counted again before each deletion, because the one before may have made the
                    // block smaller.
                    const int db = GlobalPgConnection
                                       ->QueryValue(L("select count(*) from %1 where mrblokk = $1").arg(t), {Blokk})
                                       .toInt();
                    // The last row or column is left in place. The drawn number is turned into a
                    // position, since the codes of the two blocks differ: 517 with 20 rows gives
                    // offset 17, the 18th row by code.
                    if (db > 1)
                        Torol(GlobalPgConnection
                                  ->QueryValue(L("select kod from %1 where mrblokk = $1 order by kod offset $2 limit 1").arg(t),
                                               {Blokk, (sor ? torlendoSor : torlendoOszlop)[i] % db})
                                  .toInt(),
                              sor);
                }
        };
        QString vart;
        {
            // A statement per row, column and name, rolled back.
            TPgTransaction tr(GlobalPgConnection);
            // The user and the name written here don't enter the comparison: blokk reads only the
            // two counts from mrblokk.
            const int b = GlobalPgConnection
                              ->QueryValue(L("insert into mrblokk (mrraktar, nev, aktiv, sor, oszlop, x_ins_user)"
                                             " values (1, 'Régi', false, $1, $2, 7) returning kod"),
                                           {sorok, oszlopok})
                              .toInt();
            // Rows are inserted from the highest number down and columns from A up, since the
            // comparison follows the codes.
            for (int s = sorok; s >= 1; --s)
                GlobalPgConnection->ExecSQL(
                    L("insert into mrblokksor (mrblokk, nev, magassag, cikktipus) values ($1, $2, 0, 0)"),
                    {b, QString::number(s)});
            for (int o = 1; o <= oszlopok; ++o)
                GlobalPgConnection->ExecSQL(L("insert into mrblokkoszlop (mrblokk, nev, szelesseg) values ($1, $2, 0)"),
                                            {b, MRB::OszlopBetujel(o)});
            // The state before the deletions is kept as well, so creation and renaming are both
            // compared.
            vart = blokk(b);
            torles(b, [b](int Kod, bool Sor) {
                const QString t = Sor ? L("mrblokksor") : L("mrblokkoszlop");
                GlobalPgConnection->ExecSQL(L("delete from %1 where kod = $1").arg(t), {Kod});
                // There is at least one code to split, as torles doesn't delete the last row or
                // column.
                const QStringList kodok =
                    GlobalPgConnection
                        ->QueryValue(L("select string_agg(kod::text, ',' order by kod) from %1 where mrblokk = $1").arg(t),
                                     {b})
                        .toString()
                        .split(QLatin1Char(','));
                int n = 0;
                for (const QString& k : kodok) {
                    ++n;
                    GlobalPgConnection->ExecSQL(L("update %1 set nev = $1 where kod = $2").arg(t),
                                                {Sor ? QString::number(n) : MRB::OszlopBetujel(n), k.toInt()});
                }
                // After the loop n is the number of rows or columns left, which is the count the
                // block must show.
                GlobalPgConnection->ExecSQL(L("update mrblokk set %1 = $1 where kod = $2").arg(Sor ? L("sor") : L("oszlop")),
                                            {n, b});
            });
            vart += L(" || ") + blokk(b);
            // The expected text is already in vart, so the reference block can go. The code under
            // test then starts from the same tables.
            tr.Rollback();
        }
        // The round number makes the name differ each time, since the blocks of earlier rounds
        // stay in the store.
        const int b = MRB::UjBlokk(1, sorok, oszlopok, L("Új %1").arg(kor));
        QString kapott = blokk(b);
        // The same positions are deleted through the real functions, which rename the rest and set
        // the count themselves.
        torles(b, [](int Kod, bool Sor) { Sor ? MRB::SorTorlese(Kod) : MRB::OszlopTorlese(Kod); });
        kapott += L(" || ") + blokk(b);
        EXPECT_EQ(kapott, vart);
    }
}

TEST_F(MagasRaktarBlokkok, LocationsGeneratedFromRowsAndColumns)
{
    const int b = Kitoltott();
    // 3 rows by 4 columns.
    EXPECT_EQ(MRB::RakhelyekGeneralasa(b), 12);
    // Kitoltott leaves the block inactive; generating the locations activates it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select aktiv from mrblokk where kod = %1").arg(b)), L("t"));
    // Location A3 takes the width 1300 from its column and the height 1500 from its row. Its load
    // is 1000 / 4 = 250, and the free height and load start equal to the full ones. 950 is the
    // fixture's user.
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', h.nev, h.szelesseg, h.magassag, h.szabadmagassag,"
                                   " h.teherbiras, h.szabadteherbiras, h.melyseg, h.forgasisebesseg, h.kategoria,"
                                   " h.cikktipus, h.mrraktar, s.nev, o.nev, h.x_ins_user) from mrrakhely h"
                                   " join mrblokksor s on s.kod = h.sor join mrblokkoszlop o on o.kod = h.oszlop"
                                   " where h.mrblokk = %1 and h.nev = 'FŐBLOKA3'")
                        .arg(b)),
              "FŐBLOKA3|1300|1500|1500|250.0000|250.0000|1200|3|5|1|1|3|A|950");
    // The bottom row alone: the name ends with the row number, and each of the four columns has
    // one location there.
    EXPECT_EQ(
        Db().QueryValue(QStringLiteral("select string_agg(nev, ',' order by nev) from mrrakhely where mrblokk = %1"
                                       " and right(nev, 1) = '1'")
                            .arg(b)),
        L("FŐBLOKA1,FŐBLOKB1,FŐBLOKC1,FŐBLOKD1"));
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
    // Generated again: the names exist in the store, nothing more is made.
    EXPECT_THROW(MRB::RakhelyekGeneralasa(b), std::exception);
    // Still 12: the refused second run has neither added to the locations nor replaced them.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mrrakhely where mrblokk = %1").arg(b)), L("12"));
}

// Generated locations keep their column's minimum width, which the location
// search then applies: with a minimum of 900 mm every one refuses an 800 mm
// square pallet; without a minimum the same pallet is taken.
TEST_F(MagasRaktarBlokkok, GeneratedLocationsKeepTheColumnsMinimumWidth)
{
    const int b = Kitoltott();
    // The fixture's own two locations are removed so that they can't take the pallet and blur the
    // count. The row's category is cleared because the request below names none.
    Db().Exec(QStringLiteral("delete from mrrakhely;"
                             "update mrblokksor set maxpaletta = 3, bontott = false, napiforgo = false, tiltott = false,"
                             " kategoria = null where mrblokk = %1;"
                             "update mrblokkoszlop set minszelesseg = 900 where mrblokk = %1")
                  .arg(b));
    ASSERT_EQ(MRB::RakhelyekGeneralasa(b), 12);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(distinct minszelesseg::text, ',') from mrrakhely"
                                             " where mrblokk = %1")
                                  .arg(b)),
              L("900"));
    // Apart from the width, the request fits every location: height 1000 of 1500, load 200 of 250,
    // the same article type and the same speed.
    TRakhelyIgeny i;
    i.CikkTipus = MagasRaktarDatamodule::etAlapanyag;
    i.Cikkszam = L("P-100");
    i.PalettaX = 800;
    i.PalettaY = 800;
    i.Magassag = 1000;
    i.Teher = 200;
    i.RakodasiMod = MagasRaktarDatamodule::rmBarmire;
    i.Sebesseg = 3;
    i.RaktarKod = 1;
    // The search reports an empty result by an exception, which is counted here as 0. Each call
    // uses a new data object.
    const auto talalatok = [&i] {
        try {
            TMagasRaktarData dm;
            return int(dm.getMRRakhelyLista(i, false).size());
        } catch (const std::exception&) {
            return 0;   // none found
        }
    };
    EXPECT_EQ(talalatok(), 0);
    // Nothing but the minimum changes between the two searches, so the step from 0 to 12 is due to
    // it alone.
    Db().Exec(QStringLiteral("update mrrakhely set minszelesseg = null where mrblokk = %1").arg(b));
    EXPECT_EQ(talalatok(), 12);
}

// Each refusal names what is missing and writes nothing.
TEST_F(MagasRaktarBlokkok, GenerationRefusals)
{
    // Sql spoils one thing in an otherwise complete block. The messages name the row by its number
    // and the column by its full prefix, such as FŐBLOKB. The minimum of 1400 is over the real
    // width of 1300.
    struct Eset {
        const char* Sql;
        const char* Uzenet;
    } esetek[] = {
        {"update mrblokksor set magassag = 0 where nev = '2'", "Hiányzó sor magasság (2)"},
        {"update mrblokksor set cikktipus = 0 where nev = '1'", "Hiányzó cikktípus (1)"},
        {"update mrblokkoszlop set szelesseg = 0 where nev = 'B'", "Hiányzó oszlop szélesség (FŐBLOKB)"},
        {"update mrblokkoszlop set minszelesseg = 1400 where nev = 'C'",
         "A Minimum szélesség (mm) nem haladhatja meg az oszlop valós szélességét! (FŐBLOKC)"},
        {"update mrraktar set nev = '' where kod = 1; update mrblokk set nev = ''",
         "Nem sikerült összegyűjteni a raktár- és blokkneveket!"},
    };
    for (const Eset& e : esetek) {
        // Each case starts from a new block. The store's name is restored as well, because the
        // last case empties it.
        Db().Exec(L("delete from mrblokksor; delete from mrblokkoszlop; delete from mrblokk;"
                    " update mrraktar set nev = 'Fő raktár' where kod = 1"));
        const int b = Kitoltott();
        Db().Exec(QString::fromUtf8(e.Sql));
        // Taken after the block has been spoilt, so a difference can come only from the refused
        // generation.
        const auto elotte = keszletinvariansok::Ujjlenyomat(true);
        EXPECT_EQ(HibaUzenet([b] { MRB::RakhelyekGeneralasa(b); }), QString::fromUtf8(e.Uzenet));
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty()) << e.Uzenet;
    }
}

// Past 26 columns two columns share their first letter: the block is
// refused instead of making one name twice.
TEST_F(MagasRaktarBlokkok, MoreThan26ColumnsAreRefused)
{
    // The block itself may have 27 columns; the refusal comes when its locations are to be
    // generated.
    const int b = MRB::UjBlokk(1, 1, 27, L("Széles"));
    Db().Exec(QStringLiteral("update mrblokksor set magassag = 1000, cikktipus = 1 where mrblokk = %1;"
                             "update mrblokkoszlop set szelesseg = 900 where mrblokk = %1")
                  .arg(b));
    // Column 2 is B and column 27 is BA. Both give the letter B, so FŐSZÉLB1 would be made twice.
    EXPECT_EQ(HibaUzenet([b] { MRB::RakhelyekGeneralasa(b); }),
              L("A generált rakhelynév többször szerepelne: FŐSZÉLB1"));
    // Nothing is written, not even the locations of the first 26 columns.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mrrakhely where mrblokk = %1").arg(b)), L("0"));
}

TEST_F(MagasRaktarBlokkok, GenerationFailingAtAnyStatementLeavesEveryTable)
{
    const int b = Kitoltott();
    // An attempt counts as done only when all 12 locations are reported.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [b] { return MRB::RakhelyekGeneralasa(b) == 12; });
    EXPECT_GT(n, 3);
    // Exactly 12: the failed attempts have left no locations beside those of the successful run.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mrrakhely where mrblokk = %1").arg(b)), L("12"));
}

TEST_F(MagasRaktarBlokkok, LocationsDeletedOnlyWhileEmpty)
{
    const int b = Kitoltott();
    MRB::RakhelyekGeneralasa(b);
    const int hely = Db().QueryValue(QStringLiteral("select kod from mrrakhely where nev = 'FŐBLOKB2'")).toInt();
    // Package 10 of the article now lies in one of the twelve locations, which is enough to block
    // the deletion of them all.
    Tarol(1, 10, 100, hely, 100, 10);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    EXPECT_EQ(HibaUzenet([b] { MRB::RakhelyekTorlese(b); }),
              L("A blokk rakhelyei csak akkor törölhetőek, ha minden rakhely üres!"));
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    // Only the contents go. The closed plan written by Tarol still names the location, and
    // RakhelyekTorlese accepts that, while BlokkTorlese in the next test doesn't.
    Db().Exec(L("delete from mrrakhelycikk"));
    MRB::RakhelyekTorlese(b);
    // The rows aren't removed but marked: inactive, deleted, with the time and the user. One group
    // of 12 shows that all locations were marked alike.
    EXPECT_EQ(
        Sorok(QStringLiteral("select aktiv || '|' || torolt || '|' || (x_del_date is not null) || '|' || x_del_user"
                             " || '|' || count(*) from mrrakhely where mrblokk = %1"
                             " group by aktiv, torolt, x_del_date is not null, x_del_user")
                  .arg(b)),
        "false|true|true|950|12");
    // Without locations the block goes back to inactive.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select aktiv from mrblokk where kod = %1").arg(b)), L("f"));
    // The deleted names are free again: the block can be generated anew.
    EXPECT_EQ(MRB::RakhelyekGeneralasa(b), 12);
}

// A block goes for good only when nothing lies in it and no plan, open or
// closed, names one of its locations; all four deletes or none.
TEST_F(MagasRaktarBlokkok, BlockDeletion)
{
    const int b = Kitoltott();
    MRB::RakhelyekGeneralasa(b);
    const int hely = Db().QueryValue(QStringLiteral("select kod from mrrakhely where nev = 'FŐBLOKB2'")).toInt();
    Tarol(1, 10, 100, hely, 100, 10);
    // 1 while the block exists, 0 once it is gone.
    const auto blokk = [b] {
        return Db().QueryValue(QStringLiteral("select count(*) from mrblokk where kod = %1").arg(b));
    };
    // Both the contents and the plan stand in the way here; the message about the contents comes
    // first.
    EXPECT_EQ(HibaUzenet([b] { MRB::BlokkTorlese(b); }),
              L("Ez a raktárblokk nem törölhető, mert van használatban lévő rakhelye!"));
    EXPECT_EQ(HibaUzenet([b] { MRB::BlokkInaktivalasa(b); }), L("A blokkhoz tartozó rakhelyeken nem lehet áru!"));
    // With the contents gone, the closed plan is the one obstacle left, so the next call meets the
    // second refusal.
    Db().Exec(L("delete from mrrakhelycikk"));
    EXPECT_EQ(HibaUzenet([b] { MRB::BlokkTorlese(b); }),
              L("Ez a raktárblokk nem törölhető, mert van tervezésben szereplő rakhelye!"));
    EXPECT_EQ(blokk(), L("1"));
    Db().Exec(L("delete from mrmozgasterv"));
    // BlokkTorlese reports failure by an exception, so reaching the return means that it has
    // succeeded.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [b] {
        MRB::BlokkTorlese(b);
        return true;
    });
    EXPECT_GE(n, 6);
    EXPECT_EQ(blokk(), L("0"));
    // Counts can't be negative, so a sum of 0 means that locations, rows and columns are all gone.
    // Unlike RakhelyekTorlese, this removes the location rows themselves.
    EXPECT_EQ(Sorok(QStringLiteral("select (select count(*) from mrrakhely where mrblokk = %1) + (select count(*) from"
                                   " mrblokksor where mrblokk = %1) + (select count(*) from mrblokkoszlop where mrblokk"
                                   " = %1)")
                        .arg(b)),
              "0");
}

TEST_F(MagasRaktarBlokkok, BlockDeactivatedAndActivatedWithItsLocations)
{
    const int b = Kitoltott();
    // A block without locations can't be activated; the call returns false rather than raising.
    EXPECT_FALSE(MRB::BlokkAktivalasa(b));
    MRB::RakhelyekGeneralasa(b);
    // The block's state, then the distinct states of its locations. If they differed among
    // themselves, the second part would read "false,true", so one comparison covers all of them.
    const QString allapot =
        QStringLiteral(
            "select (select aktiv::text from mrblokk where kod = %1) || '|' || string_agg(distinct aktiv::text,"
            " ',') from mrrakhely where mrblokk = %1")
            .arg(b);
    EXPECT_EQ(Db().QueryValue(allapot), L("true|true"));
    // The block and its locations change together: a failure part of the way must not leave one
    // active without the other.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [b] {
        MRB::BlokkInaktivalasa(b);
        return true;
    });
    EXPECT_GE(n, 4);
    EXPECT_EQ(Db().QueryValue(allapot), L("false|false"));
    // The locations still exist after the deactivation, so this time the activation succeeds and
    // brings them back with the block.
    EXPECT_TRUE(MRB::BlokkAktivalasa(b));
    EXPECT_EQ(Db().QueryValue(allapot), L("true|true"));
}

}  // namespace

}  // namespace test_magasraktar_blokk
