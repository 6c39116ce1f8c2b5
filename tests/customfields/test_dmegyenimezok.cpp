// The value store of one property, the registries, the display query of
// stored values and the multi-row editing data set, on the test server.
#include "cffixture.h"

#include "customfields/dmegyenimezok.h"
#include "framework/tervixcds.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"

#include <gtest/gtest.h>

namespace test_dmegyenimezok {

using namespace cftest;

namespace {

// EXPECT is used because the ASSERT macros only compile in functions that return void. A false
// result is reported and the unfilled descriptor still goes to the caller; with true as the second
// argument an unknown key raises instead, as Refusals shows for 99.
TTVEPropLeiro Leiro(int kod)
{
    TTVEPropLeiro l;
    EXPECT_TRUE(TulajdonsagLeiroBetoltese(kod, true, l));
    return l;
}

// Gives a multi-choice value in the form Betoltes hands it out: all keys as one comma-separated
// string in Kodja. An empty string means "no value", so VanErteke is false then. Erteke stays
// unset, because the save works from the keys alone.
TTVE_DB_Muvelet_Seged_Ertek Multi(const QString& kodok)
{
    TTVE_DB_Muvelet_Seged_Ertek e;
    e.VanErteke = !kodok.isEmpty();
    e.Kodja = kodok;
    return e;
}

// Turns a refusal into its message so that it can be compared in one line. Only Exception is
// caught; an error of another type goes on to the test framework, and a call that raises nothing
// gives a text that equals none of the expected messages.
QString Hiba(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

}  // namespace

class Storage : public CfDb {};

// The stored keys are 3, 3, 7 and the wanted ones 3, 5. The first row with 3 stays as it is, its
// duplicate and the 7 are deleted, and 5 gets a new row.
TEST_F(Storage, MultiValueSaveKeepsFirstOfEachWantedKeyAndDropsTheRest)
{
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("7"));
    // Key of the row inserted first. The comparison after the save uses it to show that the 3
    // still sits in its old row and was not deleted and written again.
    const QString elso = Db().QueryValue(QStringLiteral("select min(kod) from egym_adat"));
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(7));
    TTVE_DB_Muvelet_Seged_Ertek e;
    ASSERT_TRUE(s.Betoltes(1, e));
    // Loading does not merge duplicates: both rows with 3 appear in the key list.
    EXPECT_EQ(e.Kodja.toString(), QStringLiteral("3,3,7"));
    s.Elmentes(Multi(QStringLiteral("3,5")));
    EXPECT_EQ(Ertekek(1, 7, QStringLiteral("ertek_lookup")), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select min(kod) from egym_adat where ertek_lookup = 3")), elso);

    ASSERT_TRUE(s.Betoltes(1, e));
    EXPECT_TRUE(e.VanErteke);
    EXPECT_EQ(e.Kodja.toString(), QStringLiteral("3,5"));
    // The keys follow the rows (3, 5) but the names are sorted, so the name of key 5 stands before
    // that of key 3. The two lists must not be paired by position here.
    EXPECT_EQ(e.Erteke.toString(), QStringLiteral("Kötészet; Ofszet"));   // by name
}

TEST_F(Storage, SingleValuedSaves)
{
    struct {
        const char* name;
        int prop;
        const char* mezo;
        // These are SQL literals for the insert, so texts carry their own quotes. The values in
        // "after" are compared with what is read back and have none.
        QStringList before;
        // Filled in the order VanErteke, Kodja, Erteke: {true, 2, "Dél"} is key 2 with its shown
        // name, and {} is "no value".
        TTVE_DB_Muvelet_Seged_Ertek value;
        QStringList after;
    } cases[] = {
        {"text over two rows keeps the first", 2, "ertek_str", {"'a'", "'b'"}, {true, {}, QStringLiteral("új")}, {"új"}},
        {"no value removes every row", 2, "ertek_str", {"'a'", "'b'"}, {}, {}},
        {"integer into an empty property", 4, "ertek_int", {}, {true, {}, 42}, {"42"}},
        {"choice list stores the key", 6, "ertek_lookup", {"1"}, {true, 2, QStringLiteral("Dél")}, {"2"}},
        {"typed-in list stores the text", 8, "ertek_str", {}, {true, {}, QStringLiteral("Vásár")}, {"Vásár"}},
        {"false is a value", 1, "ertek_bool", {}, {true, {}, false}, {"false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share record 2 and partly the same property, so rows left by one case would
        // change the start of the next.
        Db().Exec(QStringLiteral("delete from egym_adat"));
        for (const QString& v : c.before)
            Ertek(2, c.prop, QString::fromLatin1(c.mezo), v);
        TTVE_DB_Muvelet_Seged s;
        s.SetLeiro(Leiro(c.prop));
        TTVE_DB_Muvelet_Seged_Ertek e;
        // The result is not checked, since some cases begin without a row; the call itself is
        // needed, because Elmentes refuses to run without a load before it.
        s.Betoltes(2, e);
        s.Elmentes(c.value);
        EXPECT_EQ(Ertekek(2, c.prop, QString::fromLatin1(c.mezo)), c.after);
        // Nothing may land on another record: record 1 has no values at any point of this test.
        EXPECT_TRUE(Ertekek(1, c.prop, QString::fromLatin1(c.mezo)).isEmpty());
    }
}

// The stored row exists, so Betoltes reports success, but its lookup is null. The value must then
// count as absent, with an invalid key rather than 0, which could be taken for a real one.
TEST_F(Storage, ChoiceListWithOnlyEmptyRowsLoadsWithoutValue)
{
    Ertek(1, 6, QStringLiteral("ertek_lookup"), QStringLiteral("NULL"));
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(6));
    TTVE_DB_Muvelet_Seged_Ertek e;
    EXPECT_TRUE(s.Betoltes(1, e));
    EXPECT_FALSE(e.VanErteke);
    EXPECT_FALSE(e.Kodja.isValid());
}

TEST_F(Storage, FailureInTheMiddleOfASaveLeavesTheOldValues)
{
    // The second row is deleted first, then the first row's write fails.
    Ertek(3, 4, QStringLiteral("ertek_int"), QStringLiteral("1"));
    Ertek(3, 4, QStringLiteral("ertek_int"), QStringLiteral("2"));
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(4));
    TTVE_DB_Muvelet_Seged_Ertek e;
    s.Betoltes(3, e);
    // The test trigger raises for ertek_int = 666, which makes the write fail inside the database
    // and not in the checks before it.
    EXPECT_THROW(s.Elmentes({true, {}, 666}), Exception);
    EXPECT_EQ(Ertekek(3, 4, QStringLiteral("ertek_int")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The one-argument Elmentes runs in a transaction of its own and has to close it on the error
    // path too; an open one would swallow the work of the following tests.
    EXPECT_FALSE(GlobalPgConnection->InTransaction());

    // Inside the caller's transaction the failed save undoes its own part
    // alone and the caller goes on; the one-shot form refuses to nest.
    {
        TPgTransaction kulso(GlobalPgConnection.data());
        // The value 5 is accepted by the database, so only the open transaction can be the cause
        // of this error.
        EXPECT_THROW(s.Elmentes({true, {}, 5}), Exception) << "the one-shot refuses an open transaction";
        // After an error PostgreSQL rejects every further command of a transaction until a
        // rollback to a savepoint. The next save can therefore succeed only if this one has rolled
        // back its own part.
        EXPECT_THROW(s.Elmentes(kulso, {true, {}, 666}), Exception);
        s.Elmentes(kulso, {true, {}, 5});
        kulso.Commit();
    }
    // The old rows 1 and 2 have become one row: the property holds a single value, so the surplus
    // row is gone after the successful save.
    EXPECT_EQ(Ertekek(3, 4, QStringLiteral("ertek_int")), QStringList{QStringLiteral("5")});
}

TEST_F(Storage, Refusals)
{
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(2));
    // No Betoltes has run on this object, so the save is refused whatever the value is.
    EXPECT_EQ(Hiba([&] { s.Elmentes({true, {}, QStringLiteral("x")}); }),
              QStringLiteral("Tulajdonságot nem lehet betöltés nélkül menteni!"));
    EXPECT_EQ(Hiba([] { KapcsoltTablaAdat(QStringLiteral("szamla"), QStringLiteral("nev")); }),
              QStringLiteral("Érvénytelen tábla: \"szamla\"!"));
    EXPECT_EQ(Hiba([] { TipusKeresese(QStringLiteral("datum"), true); }), QStringLiteral("Érvénytelen típus (\"datum\")!"));
    // The second argument chooses how an unknown type is reported: true raises, false returns
    // false.
    EXPECT_FALSE(TipusKeresese(QStringLiteral("datum"), false));
    QString nev, tabla;
    int sorrend = 0;
    EXPECT_EQ(Hiba([&] { KategoriaAdatai(QStringLiteral("99"), true, nev, tabla, sorrend); }),
              QStringLiteral("A kategória nem található!"));
    TTVEPropLeiro l;
    EXPECT_EQ(Hiba([&] { TulajdonsagLeiroBetoltese(99, true, l); }), QStringLiteral("Az adott tulajdonság nem létezik!"));
    // None of the refused calls above may leave a stored value behind.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from egym_adat")), QStringLiteral("0"));
}

TEST_F(Storage, RegistriesAndDescriptor)
{
    for (const char* t : {"partner", "taska", "ajanlat", "cikk", "nev"}) {
        SCOPED_TRACE(t);
        // Filled beforehand so that the empty check at the end of the loop shows that the call
        // cleared it.
        QString c = QStringLiteral("x");
        EXPECT_FALSE(MegjelenitesMezoNeve(QString::fromLatin1(t), 1, c));
        EXPECT_FALSE(MegjelenitesMezoNeve(QString::fromLatin1(t), 2, c));
        EXPECT_TRUE(c.isEmpty());
    }
    EXPECT_EQ(KapcsoltTablaAdat(QStringLiteral("nev"), QStringLiteral("nev")), QStringLiteral("Kapcsolattartó"));
    QString mezo;
    bool lista = false;
    EXPECT_TRUE(TipusAdatai(QStringLiteral("listaedit1"), mezo, lista));
    EXPECT_EQ(mezo, QStringLiteral("ertek_str"));
    EXPECT_TRUE(lista);
    bool multi = false;
    EXPECT_TRUE(ValasztosListaTipus(QStringLiteral("listamulti"), &multi));
    EXPECT_TRUE(multi);
    EXPECT_FALSE(ValasztosListaTipus(QStringLiteral("listaedit1")));
    EXPECT_TRUE(EgyeniMezokElerheto());
    const TTVEPropLeiro l = Leiro(9);
    EXPECT_EQ(l.Nev, QStringLiteral("Szint"));
    EXPECT_EQ(l.Kapcsolt_Tabla, QStringLiteral("nev"));
    EXPECT_EQ(l.Kategoria, 3);
    // The marker is replaced by a subselect on the given key table. The table name is quoted,
    // since PostgreSQL would otherwise fold TMP_x to lower case and look for another table.
    EXPECT_EQ(MintaSQLFeltetellel(QStringLiteral("a in ($$$FELTETEL$$$)"), QStringLiteral("TMP_x")),
              QStringLiteral("a in (select kapcsolt_kod from \"TMP_x\")"));
}

// --- Display query ------------------------------------------------------------------------------

TEST_F(Storage, DisplayRowsOfOneRecord)
{
    // The rows are inserted in another order than the expected one: the output is grouped by
    // category, and the two rows of property 7 become one line with both names.
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("5"));
    Ertek(1, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 1, QStringLiteral("ertek_bool"), QStringLiteral("true"));
    Ertek(1, 5, QStringLiteral("ertek_double"), QStringLiteral("1.5"));
    // Key 99 has no entry in the code list. The property still gets its line, with an empty value,
    // instead of vanishing from the display.
    Ertek(1, 6, QStringLiteral("ertek_lookup"), QStringLiteral("99"));   // entry deleted since
    Ertek(2, 2, QStringLiteral("ertek_str"), QStringLiteral("'másik'"));
    TEgyeni_Mezo_AdatLekero l;
    TTervixClientDataSet ds;
    l.Keszitsd_Elo(&ds);
    l.SetKapcsolt_Tabla(QStringLiteral("partner"));
    l.SetKapcsolt_Kod(1);
    l.Toltsd_Be_Ide(&ds);
    QStringList rows;
    for (ds.First(); !ds.Eof(); ds.Next())
        rows << ds.FieldByName(QStringLiteral("kateg_nev"))->AsString() + QLatin1Char('|') +
                    ds.FieldByName(QStringLiteral("tul_nev"))->AsString() + QLatin1Char('|') +
                    ds.FieldByName(QStringLiteral("ertek"))->AsString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Általános|Törzsvevő|igen"), QStringLiteral("Kereskedelem|Hitelkeret|1,5"),
                                 QStringLiteral("Kereskedelem|Régió|"),
                                 QStringLiteral("Kereskedelem|Szolgáltatások|Kötészet; Ofszet")}));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ertek"))->DisplayLabel(), QStringLiteral("Érték(ek)"));
    // The same data set is filled a second time. Record 3 has no values, so a count of 0 shows
    // that the earlier rows were replaced and not added to.
    l.SetKapcsolt_Kod(3);
    l.Toltsd_Be_Ide(&ds);
    EXPECT_EQ(ds.RecordCount(), 0);
}

// --- Multi-row data set ----------------------------------------------------------------------------

class MultiRow : public CfDb {
protected:
    void SetUp() override
    {
        // The table survives between tests, so it is emptied before it is filled with the partners
        // again. Its rows decide which records the data set shows, one row for each key.
        Db().Exec(QStringLiteral("create table if not exists teszt_kulcsok (code integer, company varchar(200)); "
                                 "delete from teszt_kulcsok; insert into teszt_kulcsok select code, company from partner"));
        ds.SetKapcsolt_Tabla(QStringLiteral("partner"));
        ds.SetKapcsolt_Kodok_TablaNev(QStringLiteral("teszt_kulcsok"));
        ds.SetKapcsolt_Kodok_Tabla_KodMezo(QStringLiteral("code"));
        ds.Kapcsolt_Tabla_Mezok() << QStringLiteral("code=Kód") << QStringLiteral("company=Cég");
    }
    // Reads the log of writes as "operation record property" in the order they happened. The log
    // also takes in rows the test itself inserts, so a test empties it just before the step it
    // wants to watch.
    QStringList Iras() const
    {
        return Db().QueryRows(QStringLiteral("select muvelet || ' ' || kapcsolt_kod || ' ' || prop_kod from teszt_egym_iras order by sorszam"));
    }
    TTervix_Egyeni_Mezok_Szerkeszto_DataSet ds;
};

TEST_F(MultiRow, PostsExactlyTheEditedRow)
{
    Ertek(1, 2, QStringLiteral("ertek_str"), QStringLiteral("'régi'"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("5"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    Db().Exec(QStringLiteral("delete from teszt_egym_iras"));
    ds.Betoltes(false);
    ASSERT_EQ(ds.RecordCount(), 3);
    // Only the properties of the partner table count; property 9 belongs to the table nev and gets
    // no column.
    EXPECT_EQ(ds.TulajdonsagSzam(), 8);
    ASSERT_TRUE(ds.Locate(QStringLiteral("code"), 2));
    // EGYMP_7 holds the keys in row order and EGYMP_7_L the names in that same order. They are not
    // sorted by name here, unlike in the value store.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("EGYMP_7"))->AsString(), QStringLiteral("5,3,4"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("EGYMP_7_L"))->AsString(), QStringLiteral("Kötészet; Ofszet; Digitális"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("EGYMP_7"))->DisplayLabel(), QStringLiteral("Szolgáltatások [Kereskedelem]"));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("code"))->ReadOnly());

    ds.Edit();
    // Going from 5,3,4 to 5,4 costs exactly one DELETE; the rows of 5 and 4 are not touched.
    // Together with the new integer that makes two log entries, and the columns left alone add
    // none.
    ds.FieldByName(QStringLiteral("EGYMP_7"))->SetAsString(QStringLiteral("5,4"));
    ds.FieldByName(QStringLiteral("EGYMP_4"))->SetAsInteger(12);
    ds.Post();
    EXPECT_EQ(Iras(), (QStringList{QStringLiteral("DELETE 2 7"), QStringLiteral("INSERT 2 4")}));
    EXPECT_EQ(Ertekek(2, 7, QStringLiteral("ertek_lookup")), (QStringList{QStringLiteral("5"), QStringLiteral("4")}));
    EXPECT_EQ(Ertekek(1, 2, QStringLiteral("ertek_str")), QStringList{QStringLiteral("régi")});

    // Clearing a single value keeps its row with Null; an untouched row writes nothing.
    Db().Exec(QStringLiteral("delete from teszt_egym_iras"));
    ASSERT_TRUE(ds.Locate(QStringLiteral("code"), 1));
    ds.Edit();
    // Here a cleared value is an UPDATE to null, whereas Elmentes of the value store removes the
    // row when there is no value.
    ds.FieldByName(QStringLiteral("EGYMP_2"))->Clear();
    ds.Post();
    EXPECT_EQ(Iras(), QStringList{QStringLiteral("UPDATE 1 2")});
    EXPECT_EQ(Ertekek(1, 2, QStringLiteral("ertek_str")), QStringList{QStringLiteral("NULL")});
}

TEST_F(MultiRow, MandatoryOrFailedWriteKeepsRowInEditAndDatabaseUnchanged)
{
    Ertek(3, 4, QStringLiteral("ertek_int"), QStringLiteral("1"));
    ds.Betoltes(false);
    ASSERT_TRUE(ds.Locate(QStringLiteral("code"), 3));
    ds.Edit();
    ds.FieldByName(QStringLiteral("EGYMP_2"))->SetAsString(QStringLiteral("írva"));
    // Property 2 has a valid new value in the same Post. It must be undone together with this
    // failing one, so the check below expects no row for it.
    ds.FieldByName(QStringLiteral("EGYMP_4"))->SetAsInteger(666);
    try {
        ds.Post();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Az egyéni mezők visszaírása nem sikerült. A hibaüzenet: ")));
    }
    // The row stays in edit state, so the typed values are not lost after a failed Post. Cancel
    // has to end that state before the data set is loaded again.
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_TRUE(Ertekek(3, 2, QStringLiteral("ertek_str")).isEmpty());
    EXPECT_EQ(Ertekek(3, 4, QStringLiteral("ertek_int")), QStringList{QStringLiteral("1")});
    ds.Cancel();

    Db().Exec(QStringLiteral("update egym_tulajdonsag set kotelezo = true where kod = 8"));
    ds.Betoltes(false);
    ASSERT_TRUE(ds.Locate(QStringLiteral("code"), 3));
    ds.Edit();
    // Property 8 is mandatory now and left empty. Editing any other column is enough to have the
    // row refused, and the value typed here is not written either.
    ds.FieldByName(QStringLiteral("EGYMP_2"))->SetAsString(QStringLiteral("írva"));
    try {
        ds.Post();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Az egyéni mezők visszaírása nem sikerült. A hibaüzenet: Egy kötelező mező nincs kitöltve!"));
    }
    Db().Exec(QStringLiteral("update egym_tulajdonsag set kotelezo = false where kod = 8"));
    EXPECT_TRUE(Ertekek(3, 2, QStringLiteral("ertek_str")).isEmpty());
}

TEST_F(MultiRow, ReadOnlyBuildWritesNothingAndLeavesNoTable)
{
    // In pg_class the persistence mark 't' stands for temporary tables, of all sessions. Equal
    // counts before and after the load mean that the read-only build dropped whatever temporary
    // table it used.
    const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from pg_class where relpersistence = 't'"));
    ds.Betoltes(true);
    EXPECT_TRUE(ds.ReadOnly());
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from pg_class where relpersistence = 't'")).toString(),
              elotte);
}

}  // namespace test_dmegyenimezok
