// The shared routines on the test server: refresh with position, the cached
// current records, opening by alias and key, snapshots, row copies.

#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"

#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>

namespace test_tervixcommontools {

namespace {

class CommonDb : public tvxtest::BusinessSuite {};

}  // namespace

// The three outcomes follow from the order by kod: of the keys 1 to 4 the cursor stands on 2,
// moves to 3 when 2 is deleted, and falls back to 3 when 4, the last one, is deleted.
TEST_F(CommonDb, RefreshKeepsTheRecordElseTheNextElseTheLast)
{
    Db().Exec("create table t_frissit (kod integer primary key, nev text);"
              "insert into t_frissit values (1, 'a'), (2, 'b'), (3, 'c'), (4, 'd');");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from t_frissit order by kod"));
    q->Open();
    q->Locate("kod", 2);
    Db().Exec("update t_frissit set nev = 'B' where kod = 2");
    TervixUtils::FrissitesKulcsPozicioval(q.get(), "kod");
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("nev")->AsString(), "B") << "read again";

    Db().Exec("delete from t_frissit where kod = 2");
    TervixUtils::FrissitesKulcsPozicioval(q.get(), "kod");
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 3) << "the record after the deleted one";

    q->Last();
    Db().Exec("delete from t_frissit where kod = 4");
    TervixUtils::FrissitesKulcsPozicioval(q.get(), "kod");
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 3) << "the last record";
    // The refresh switches the bound controls off while it reopens; a leftover switch would freeze
    // them for the user.
    EXPECT_FALSE(q->ControlsDisabled());

    // This variant goes to the key value it is given and not to the key of the current record.
    TervixUtils::DataSetFrissitesPozicioval(q.get(), "kod", 1);
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 1);
    TervixUtils::DataSetFrissitesPozicioval(q.get(), "kod", 99);   // not found: stays where it opened
    EXPECT_TRUE(q->Active());
}

namespace {

// Statements sent through the query component's before-open hook.
struct TStatementCounter {
    // Grows with each opening of a query component, so tests compare differences and not absolute
    // figures.
    int Count = 0;
    std::function<void(TPgQuery*)> Saved;
    TStatementCounter()
    {
        // The former hook has to be kept before it is replaced. The new one captures this, so the
        // counter must stay in its place until the destructor puts the old hook back.
        Saved = QueryBeforeOpenProc;
        QueryBeforeOpenProc = [this](TPgQuery*) { ++Count; };
    }
    ~TStatementCounter() { QueryBeforeOpenProc = Saved; }
};

class CachedRecords : public tvxtest::BusinessSuite {
public:
    // One set of rows serves all tests of the suite, and changes made by one test are seen by the
    // later ones. The sequence is set to 1000, so the first generated job key is 1001 and cannot
    // meet the fixed keys 900 to 902.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec("insert into partner (code, company, cegkod, hitelkeret) values (5, 'Alfa', 3, 100), (6, 'Béta', 4, null);"
                  "insert into taska (szam, taskaszam, cim, partner) values (1, 'T-1', 'Naptár', 5), (2, 'T-2', 'Plakát', 6);"
                  "insert into munka (kod, taska, cim, pld) values (900, 1, 'első', 10), (901, 1, 'második', 20),"
                  "  (902, 2, 'harmadik', 30);"
                  "select setval('munka_kod_seq', 1000);");
    }
    static void TearDownTestSuite()
    {
        // The cached record and the global settings outlive the fixture. They are reset before the
        // database goes, so that a later suite does not get a record read from this one.
        TervixCommonTools::TaskaDataReset();
        TervixCommonTools::Nyomda = TervixCommonTools::TNyomda();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }
};

}  // namespace

// Each accessor keeps one open dataset and returns the same pointer while the key stays the same.
// The statement counter proves whether a call really went to the server, which the returned data
// alone cannot show.
TEST_F(CachedRecords, AccessorsReopenOnlyForANewKeyOrWhenForced)
{
    using namespace TervixCommonTools;
    TStatementCounter sql;
    TTervixPartnerData* p = GetPartnerData(5);
    EXPECT_EQ(p->FBN("company")->AsString(), "Alfa");
    const int first = sql.Count;
    EXPECT_GE(first, 1);
    EXPECT_EQ(GetPartnerData(5), p);
    EXPECT_EQ(sql.Count, first) << "same key: no statement";
    GetPartnerData(5, true);
    // The forced call costs exactly one statement although the key is unchanged.
    EXPECT_EQ(sql.Count, first + 1);
    EXPECT_EQ(GetPartnerData(6)->FBN("company")->AsString(), "Béta");
    EXPECT_EQ(sql.Count, first + 2);

    TTervixTaskaData* t = GetTaskaData(1);
    // Taken after the opening, since the checks below only depend on what the repeated calls add.
    const int afterTaska = sql.Count;
    EXPECT_EQ(t->FBN("partnernev")->AsString(), "Alfa");
    EXPECT_EQ(GetTaskaData(1), t);
    EXPECT_EQ(sql.Count, afterTaska);
    TaskaDataReset();
    GetTaskaData(1);
    EXPECT_EQ(sql.Count, afterTaska + 1) << "reopened after the reset";
    EXPECT_EQ(GetTaskaDataTaskaszammal("T-2")->FBN("cim")->AsString(), "Plakát");
    const int afterSzam = sql.Count;
    GetTaskaDataTaskaszammal("T-2");
    EXPECT_EQ(sql.Count, afterSzam);
    // A miss returns an open, empty dataset and not a null pointer. It also replaces the cached
    // key, so the next line has to read "T-2" anew.
    EXPECT_TRUE(GetTaskaDataTaskaszammal("t-2")->IsEmpty()) << "the number must match in its letter case too";
    EXPECT_EQ(GetTaskaDataTaskaszammal("T-2")->FBN("cim")->AsString(), "Plakát");

    TTervixQuery* q = GetTablaRekordQuery("Taska", "szam", 2);
    EXPECT_EQ(q->FBN("taskaszam")->AsString(), "T-2");
    const int afterTabla = sql.Count;
    // The table name is compared without regard to letter case. As the field name of the second
    // call is ignored, the value 2 is still taken as szam and no statement is sent.
    EXPECT_EQ(GetTablaRekordQuery("TASKA", "taskaszam", 2), q) << "one query per table, first key field kept";
    EXPECT_EQ(sql.Count, afterTabla);
    GetTablaRekordQuery("taska", "szam", 2, true);
    EXPECT_EQ(sql.Count, afterTabla + 1);

    EXPECT_EQ(PartnerCegkod(5), 3);
    // With this setting the current user's company takes the place of the partner's own: 9 instead
    // of the 3 stored for partner 5.
    Nyomda.kod = 325;
    CurUserData.ceg = 9;
    EXPECT_EQ(PartnerCegkod(5), 9);
    // Both settings are global, so they are put back for the tests that follow.
    Nyomda.kod = 0;
    CurUserData = TCurUserData();
}

// Covers the table of aliases with their captions and keys, the opening functions built on it, and
// the exact texts a user sees when a record is missing.
TEST_F(CachedRecords, OpeningByAliasAndKeyAndTheNotFoundTexts)
{
    using namespace TervixCommonTools;
    QString caption, key;
    EXPECT_TRUE(EntitasAdatok("TASKA", caption, key));
    EXPECT_EQ(caption, "Táska");
    EXPECT_EQ(key, "szam");
    EXPECT_TRUE(EntitasAdatok("cikk", caption, key));
    EXPECT_EQ(caption, "Cikk");
    EXPECT_EQ(key, "kod");
    // An unknown alias returns false and also empties both outputs, so the values of the previous
    // call cannot be used by mistake.
    EXPECT_FALSE(EntitasAdatok("raktar", caption, key));
    EXPECT_TRUE(caption.isEmpty() && key.isEmpty());

    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    EXPECT_EQ(RekordMegnyitasEntitas(q.get(), "partner", 5, false), 1);
    // The key goes in as a parameter, and the key field comes from the alias: code for partner,
    // where other tables have kod or szam.
    EXPECT_EQ(q->SQL()->Text(), "select * from partner where code= :idvalue");
    EXPECT_TRUE(q->ReadOnly());
    EXPECT_EQ(RekordMegnyitasTablaval(q.get(), "partner", 6, true, false), 1);
    EXPECT_FALSE(q->ReadOnly());

    // Gives the text of the raised exception, or "no exception" when the call succeeds, so a
    // missing error shows up as a plain text difference. Exceptions of other types pass through
    // and fail the test.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no exception");
    };
    EXPECT_EQ(message([&] { RekordMegnyitasEntitas(q.get(), "raktar", 1, false); }),
              "Az adott táblához (\"raktar\") nincs megadva alapadat!");
    // The table is shown by its caption and not by the alias given; 17 is a key that the suite
    // does not insert.
    EXPECT_EQ(message([&] { RekordMegnyitasEntitas(q.get(), "partner", 17, false); }),
              "A táblában (\"Partner\".\"code\") nem található rekord a kóddal (\"17\")!");
    EXPECT_EQ(message([] { RekordNemTalalhatoHiba("mozgas", "kod", 3); }),
              "A táblában (\"Mozgás\".\"kod\") nem található rekord a kóddal (\"3\")!");
    // A table without a caption does not raise a second error: its name is shown with a capital
    // first letter, "RAKTAR" as "Raktar".
    EXPECT_EQ(message([] { RekordNemTalalhatoHiba("RAKTAR", "kod", 3); }),
              "A táblában (\"Raktar\".\"kod\") nem található rekord a kóddal (\"3\")!");

    q->SetSQLText("select * from taska where taskaszam = :t and partner = :p");
    // Names and values are paired by position: t gets "T-1" and p gets 5. The result is the number
    // of records found.
    EXPECT_EQ(QueryNyitasParameterekkel(q.get(), {"t", "p"}, {"T-1", 5}), 1);
    // T-1 belongs to partner 5, so with 6 nothing is found, and this variant raises where the one
    // above would return a count. The text lists each parameter with its value.
    EXPECT_EQ(message([&] { QueryNyitasKotelezo(q.get(), {"t", "p"}, "taska", {"T-1", 6}); }),
              "Nem található az adott rekord!\rTábla: \"taska\". Értékek: \"t: \"T-1\" p: \"6\"\".\r"
              "Kérem, frissítse a nézetet!");
}

// A snapshot is the list of field values of one record. Equality is claimed only when it is
// proved: empty lists, different lengths and values that cannot be compared all give false.
TEST_F(CachedRecords, SnapshotsCompareAndAFailedComparisonIsNotEqual)
{
    using namespace TervixCommonTools;
    QVariantList a, b;
    EXPECT_FALSE(CompareDataSetRecord(a, b)) << "two empty snapshots";
    EXPECT_TRUE(CompareDataSetRecord({1, "a"}, {1, "a"}));
    EXPECT_FALSE(CompareDataSetRecord({1}, {1, 2}));
    EXPECT_FALSE(CompareDataSetRecord({1, "a"}, {1, "b"}));
    // Two nulls are equal here, unlike in SQL, but a null is not the same as 0.
    EXPECT_TRUE(CompareDataSetRecord({Null(), 2}, {Null(), 2}));
    EXPECT_FALSE(CompareDataSetRecord({Null()}, {0}));
    // Equal pairs, then a pair that cannot be compared: not equal.
    EXPECT_FALSE(CompareDataSetRecord({1, QVariant::fromValue(QSize(1, 1))}, {1, QVariant::fromValue(QPoint(1, 1))}));

    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select szam, taskaszam from taska order by szam"));
    // A closed or null dataset gives false and raises nothing, so the caller has to look at the
    // result before using the list.
    EXPECT_FALSE(GetDataSetRecord(q.get(), a)) << "closed";
    q->Open();
    ASSERT_TRUE(GetDataSetRecord(q.get(), a));
    EXPECT_EQ(a.size(), 2);
    q->Next();
    ASSERT_TRUE(GetDataSetRecord(q.get(), b));
    EXPECT_FALSE(CompareDataSetRecord(a, b));
    EXPECT_FALSE(GetDataSetRecord(nullptr, a));
}

TEST_F(CachedRecords, RowCopyCopiesTheChildrenInKeyOrderThroughTheSchemaFunction)
{
    using namespace TervixCommonTools;
    Db().Exec("insert into taska (szam, taskaszam, partner) values (3, 'T-3', 5)");
    // Copies the jobs of task 1 to task 3 and returns their number. The new keys come from the
    // sequence in the order of the old ones: 900 becomes 1001 and 901 becomes 1002.
    EXPECT_EQ(RowCopy("munka", "taska", "kod", 1, 3), 2);
    EXPECT_EQ(Db().QueryRows("select kod, taska, cim, pld from munka where taska = 3 order by kod"),
              (QStringList{"1001|3|első|10.00", "1002|3|második|20.00"}));
    // A source without rows is no error, just a count of 0.
    EXPECT_EQ(RowCopy("munka", "taska", "kod", 77, 3), 0);
    // The client never creates the function: without it the copy fails.
    Db().Exec("alter function f_row_copy(regclass, text, text, integer, integer) rename to f_row_copy_saved");
    EXPECT_THROW(RowCopy("munka", "taska", "kod", 1, 3), std::exception);
    // The function is put back under its name for the rest of the suite; the count below then
    // shows that the failed call added no rows.
    Db().Exec("alter function f_row_copy_saved(regclass, text, text, integer, integer) rename to f_row_copy");
    EXPECT_EQ(Db().QueryValue("select count(*) from munka where taska = 3"), "2");
}

TEST_F(CachedRecords, SqlLookupsAndClientDataSetCopies)
{
    using namespace TervixCommonTools;
    EXPECT_EQ(SzambolTaskaszam(2), "T-2");
    EXPECT_EQ(SzambolTaskaszam(99), "");
    EXPECT_EQ(TaskaszambolSzam("T-1"), 1);
    // The quotes reach the server as part of the searched value. Pasted into the statement, the
    // same text would form a condition true for every row and some key would come back instead of
    // 0.
    EXPECT_EQ(TaskaszambolSzam("x' or '1'='1"), 0);
    EXPECT_EQ(TaskaElsoMunka(2), 902);
    EXPECT_EQ(TaskaElsoMunka(99), 0);
    // Partner 5 gets the category limit 50, below its own 100, and partner 6 has a null limit
    // beside a category limit of 250. The two cases show that the larger value wins and that a
    // null limit does not hide the category's.
    Db().Exec("insert into part_mintipus values (1, 250), (2, 50);"
              "update partner set partmintip_kod = 2 where code = 5;"
              "update partner set partmintip_kod = 1 where code = 6;");
    EXPECT_EQ(PartnerHitelkeret(5), TBcd(100));
    EXPECT_EQ(PartnerHitelkeret(6), TBcd(250)) << "the category's limit when larger";

    // The condition keeps out jobs with generated keys, which the row copy test leaves in the same
    // table, so the count is 3 in any order of the tests.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select kod, cim from munka where kod < 1000 order by kod"));
    q->Open();
    TClientDataSet cds;
    // The last argument limits the records: 0 copies only the structure, 2 the first two records,
    // -1 all of them. The listed fields get an index.
    QueryToClientDataSet(q.get(), &cds, {"cim"}, true, 0);
    EXPECT_TRUE(cds.Active());
    EXPECT_EQ(cds.FieldCount(), 2);
    EXPECT_EQ(cds.RecordCount(), 0);
    EXPECT_GE(cds.IndexDefs().IndexOf("cim"), 0);
    QueryToClientDataSet(q.get(), &cds, {}, true, 2);
    EXPECT_EQ(cds.RecordCount(), 2);
    QueryToClientDataSet(q.get(), &cds, {}, true, -1);
    EXPECT_EQ(cds.RecordCount(), 3);
    cds.Last();
    EXPECT_EQ(cds.FieldByName("cim")->AsString(), "harmadik");
}

// Checks the sheet count, the area and the weight against figures that can be worked out by hand,
// including records with zero pages or zero cuts, where a division must not take place.
TEST(JobPartFigures, SheetsAreaAndWeight)
{
    using namespace TervixCommonTools;
    TClientDataSet ds;
    for (const char* f : {"MaxOldal", "Oldal", "vagas", "biv", "papirx", "papirY", "papirsuly", "palya"})
        ds.FieldDefs().Add(f, ftFloat);
    ds.FieldDefs().Add("Dupla", ftBoolean);
    ds.FieldDefs().Add("techkod", ftInteger);
    ds.CreateDataSet();
    Nyomda.MeretValto = 1000;
    struct Case { const char* name; QVariantList row; int iv; double felulet; qint64 kg; };
    // In the first row 40 pages at 16 per sheet give 2.5, so 3 sheets; the double flag halves 16
    // to 8 and gives 5. The area is 1000 sheets of 0.7 by 1 divided by 2 cuts, so 350, and at 80
    // grams that is 28 kg. The roll's 14.85 kg rounds to 15. In the last row 2.9 lanes count as 2
    // and double the 5 kg.
    const Case cases[] = {
        {"sheet-fed", {16, 40, 2, 1000, 700, 1000, 80, 0, false, 1}, 3, 350, 28},
        {"double", {16, 40, 2, 1000, 700, 1000, 80, 0, true, 1}, 5, 350, 28},
        {"no pages", {0, 40, 0, 1000, 700, 1000, 80, 0, false, 1}, 1, 0, 0},
        {"roll width only", {8, 8, 1, 500, 330, 1000, 90, 0, false, 40}, 1, 165, 15},
        {"web offset lanes", {8, 8, 1, 100, 500, 1000, 100, 2.9, false, 10}, 1, 50, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ds.Append();
        // Values are set by index, so the order within a row must follow the order in which the
        // fields were defined above.
        for (int i = 0; i < c.row.size(); ++i)
            ds.Fields()[i]->SetValue(c.row[i]);
        ds.Post();
        EXPECT_EQ(IvSzam(&ds), c.iv);
        EXPECT_DOUBLE_EQ(PapirFelulet(&ds), c.felulet);
        EXPECT_EQ(PapirSulyKg(&ds), c.kg);
    }
    // No size unit loaded: no area and no weight, never a wrapped figure.
    Nyomda = TNyomda();
    // The last record, with an area of 50 a moment ago, is still the current one; only the size
    // unit has changed, so the zeros come from the missing unit.
    EXPECT_DOUBLE_EQ(PapirFelulet(&ds), 0);
    EXPECT_EQ(PapirSulyKg(&ds), 0);
    EXPECT_EQ(PapirFeluletKerekitve(&ds), 0);
    EXPECT_DOUBLE_EQ(Kerekit4Tizedes(1.23456), 1.2346);
    QString s;
    // With the flag true the number 1 is left out of the text; with false it is appended after the
    // separator.
    SzovegSzammal("Példány", 1, " ", true, s);
    EXPECT_EQ(s, "Példány");
    SzovegSzammal("Példány", 1, " ", false, s);
    EXPECT_EQ(s, "Példány 1");
}

// Follows one record from the new state to posted: the key decides whether it is new, null
// characters are taken out of the memo, and posting hands the key back.
TEST(RecordPosting, KeyBeforePostNullCharactersAndTheEditCheck)
{
    using namespace TervixCommonTools;
    TClientDataSet ds;
    ds.FieldDefs().Add("kod", ftInteger);
    ds.FieldDefs().Add("m", ftWideMemo);
    ds.CreateDataSet();
    ds.Append();
    bool isNew = false;
    RekordSzerkesztesEllenorzes(&ds, "kod", isNew);
    EXPECT_TRUE(isNew) << "a null key is a new record";
    ds.FieldByName("kod")->SetAsInteger(7);
    ds.FieldByName("m")->SetAsString(QString("a") + QChar(0) + "b" + QChar(0));
    // The field list is separated by semicolons, and a name the dataset does not have is passed
    // over without an error. Each null character is removed, the one at the end as well as the one
    // in the middle.
    MemoNullKarakterTorles(&ds, "m;nincs");
    EXPECT_EQ(ds.FieldByName("m")->AsString(), "ab");
    int kod = 0;
    RekordPostKod(&ds, "kod", "t", kod);
    EXPECT_EQ(kod, 7);
    EXPECT_EQ(ds.State(), dsBrowse);
    try {
        // The first call has posted the record and left the dataset in browse state, so there is
        // nothing to post and the second call must raise.
        RekordPostKod(&ds, "kod", "t", kod);
        ADD_FAILURE() << "posted in browse state";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "A lekérdezés nem szerkesztett módban van!");
    }
}

}  // namespace test_tervixcommontools
