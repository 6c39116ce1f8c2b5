#include "base/kxdstools.h"
#include "base/basehooks.h"
#include "base/kxpgsqltools.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"
#include "tests/base/pgtools_fixture.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>

namespace test_kxdstools {

using namespace kxdstools;

namespace {

using tvxtest::RaisedMessage;

// kod 1..n with nev "n<kod>".
std::unique_ptr<TClientDataSet> Numbered(int n, QObject* owner = nullptr)
{
    auto ds = std::make_unique<TClientDataSet>(owner);
    ds->SetName(QStringLiteral("szamok"));
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 150);
    ds->CreateDataSet();
    for (int i = 1; i <= n; ++i)
        AppendRecordValues(ds.get(), {i, QStringLiteral("n%1").arg(i)});
    return ds;
}

// Values of one field, in order.
std::unique_ptr<TClientDataSet> Texts(const QStringList& values)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("t"), ftString, 50);
    ds->FieldDefs().Add(QStringLiteral("i"), ftInteger);
    ds->CreateDataSet();
    int n = 0;
    for (const QString& v : values) {
        ds->Append();
        ds->FieldByName(QStringLiteral("t"))->SetAsString(v);
        if (!v.isEmpty())
            ds->FieldByName(QStringLiteral("i"))->SetAsInteger(++n);
        ds->Post();
    }
    return ds;
}

TEST(DsTools, FindAllPositionsSeesWholeWordsOutsideQuotes)
{
    struct Case {
        const char* name;
        QString text, word;
        int from;
        QList<int> positions;
    };
    const Case cases[] = {
        {"one INTO clause", QStringLiteral("select a into b from c"), QStringLiteral("INTO"), 1, {10}},
        {"only inside a literal", QStringLiteral("select 'into' from c"), QStringLiteral("into"), 1, {}},
        {"inside a quoted name", QStringLiteral("select \"x into\" from c"), QStringLiteral("into"), 1, {}},
        {"a double quote inside a literal", QStringLiteral("select 'a\"b', x into y"), QStringLiteral("into"), 1, {17}},
        {"escaped quotes stay in the literal", QStringLiteral("select 'it''s into' into y"), QStringLiteral("into"), 1, {21}},
        {"inside longer words", QStringLiteral("select intox, xinto, into_, _into"), QStringLiteral("into"), 1, {}},
        {"punctuation is a boundary", QStringLiteral("(into)"), QStringLiteral("into"), 1, {2}},
        {"several, from a position", QStringLiteral("where a where b where"), QStringLiteral("where"), 2, {9, 17}},
        {"accented letter is no boundary", QStringLiteral("áinto"), QStringLiteral("into"), 1, {}},
        {"from beyond the text", QStringLiteral("into"), QStringLiteral("into"), 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> positions{99};
        FindAllPositions(c.text, c.word, c.from, positions);
        EXPECT_EQ(positions, c.positions);
    }
    EXPECT_TRUE(IsWordBoundary({QString(), QStringLiteral(" "), QStringLiteral(","), QStringLiteral("~")}));
    EXPECT_FALSE(IsWordBoundary({QStringLiteral(" "), QStringLiteral("_")}));
    EXPECT_FALSE(IsWordBoundary({QStringLiteral("`")}));
}

TEST(DsTools, ProcessorStepsAndReturnsToItsRecord)
{
    auto ds = Numbered(5);
    ds->SetRecNo(2);
    {
        TKXDataSetProcessor p(ds.get(), true, 3);
        EXPECT_TRUE(ds->ControlsDisabled());
        EXPECT_EQ(ds->RecNo(), 1);
        EXPECT_FALSE(p.Step());
        EXPECT_FALSE(p.Step());
        EXPECT_TRUE(p.Step()) << "the third step uses up the count";
        EXPECT_EQ(ds->RecNo(), 4);
    }
    EXPECT_FALSE(ds->ControlsDisabled());
    EXPECT_EQ(ds->RecNo(), 2);
    {
        TKXDataSetProcessor p(ds.get(), false, -1);
        int steps = 1;
        while (!p.Step())
            ++steps;
        EXPECT_EQ(steps, 4) << "no limit: it stops only at the end";
        EXPECT_TRUE(p.Eof());
    }
    EXPECT_EQ(ds->RecNo(), 2);
    {
        TKXDataSetProcessor p(ds.get(), true, 100);
        ds->Close();
    }
    EXPECT_FALSE(ds->ControlsDisabled()) << "bookmark errors are swallowed";
}

TEST(DsTools, CollectorIgnoresDuplicatesAndListedValues)
{
    auto ds = Texts({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("a")});
    ds->SetRecNo(2);
    QStringList list;
    const QStringList ignore{QStringLiteral("c")};
    GetFieldValueList(ds.get(), QStringLiteral("t"), &ignore, list, true, -1, false, false);
    EXPECT_EQ(list, QStringList({QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(ds->RecNo(), 2);
    GetFieldValueList(ds.get(), QStringLiteral("t"), nullptr, list, true, -1, false, true);
    EXPECT_EQ(list.size(), 5);
    GetFieldValueList(ds.get(), QStringLiteral("t"), nullptr, list, false, 2, true, true);
    EXPECT_EQ(list, QStringList({QStringLiteral("'a'"), QStringLiteral("'b'")}));
    ds->Close();
    GetFieldValueList(ds.get(), QStringLiteral("t"), nullptr, list, true, 0, false, false);
    EXPECT_TRUE(list.isEmpty()) << "HowMany 0 never touches the closed data set";

    TKXDictDSGetIDFieldValueObject c;
    EXPECT_EQ(c.HowManyRecords(), -1);
    c.GetResultList(list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(DsTools, SQLListsQuoteTextsAndDropEmptyNumbers)
{
    auto ds = Texts({QStringLiteral("O'Brien"), QString(), QStringLiteral("x\\y"), QStringLiteral("O'Brien")});
    QString result;
    GetFieldValuesSQLList(ds.get(), QStringLiteral("t"), nullptr, true, -1, false, false, nullptr, result);
    EXPECT_EQ(result, QStringLiteral("'O''Brien','',E'x\\\\y'"));
    GetFieldValuesSQLList(ds.get(), QStringLiteral("t"), nullptr, true, -1, true, false, nullptr, result);
    EXPECT_EQ(result, QStringLiteral("'O''Brien','',E'x\\\\y'"));
    GetFieldValuesSQLList(ds.get(), QStringLiteral("i"), nullptr, true, -1, false, true, nullptr, result);
    EXPECT_EQ(result, QStringLiteral("1,2,3"));
    SQLInListCondition(QStringLiteral("p.kod"), ds.get(), QStringLiteral("i"), true, nullptr, true, -1, false,
                       false, nullptr, result);
    EXPECT_EQ(result, QStringLiteral("(p.kod  not  in (1,2,3))"));
    ds->EmptyDataSet();
    SQLInListCondition(QStringLiteral("p.kod"), ds.get(), QStringLiteral("i"), false, nullptr, true, -1, false,
                       false, nullptr, result);
    EXPECT_EQ(result, QStringLiteral("(p.kod  is  null)"));

    TStringDynArray arr;
    GetFieldValueArray(ds.get(), QStringLiteral("t"), nullptr, arr, true, -1, false, false);
    EXPECT_TRUE(arr.isEmpty());
}

TEST(DsTools, CollectAndJoinFieldTexts)
{
    auto ds = Texts({QStringLiteral("a'b"), QString(), QStringLiteral("c")});
    ds->SetRecNo(3);
    QString joined;
    JoinFieldTexts(ds.get(), QStringLiteral("t"), QStringLiteral(";"), false, false, joined);
    EXPECT_EQ(joined, QStringLiteral("a'b;;c"));
    JoinFieldTexts(ds.get(), QStringLiteral("t"), QStringLiteral(","), true, true, joined);
    EXPECT_EQ(joined, QStringLiteral("'a''b','c'"));
    EXPECT_EQ(ds->RecNo(), 3);
}

TEST(DsTools, CopyFieldValueByType)
{
    TClientDataSet src, dst;
    src.FieldDefs().Add(QStringLiteral("b"), ftBoolean);
    src.FieldDefs().Add(QStringLiteral("d"), ftDate);
    src.FieldDefs().Add(QStringLiteral("dt"), ftDateTime);
    src.FieldDefs().Add(QStringLiteral("n"), ftInteger);
    src.FieldDefs().Add(QStringLiteral("big"), ftLargeint);
    src.FieldDefs().Add(QStringLiteral("bin"), ftBlob);
    src.CreateDataSet();
    src.Append();
    src.FieldByName(QStringLiteral("b"))->SetAsBoolean(true);
    src.FieldByName(QStringLiteral("d"))->SetAsDateTime(EncodeDate(2024, 3, 1));
    src.FieldByName(QStringLiteral("dt"))->SetAsDateTime(EncodeDate(2024, 3, 1) + EncodeTime(8, 9, 10, 0));
    src.FieldByName(QStringLiteral("big"))->SetAsLargeInt(Q_INT64_C(9000000000));
    src.FieldByName(QStringLiteral("bin"))->SetAsBytes(QByteArray("\x00\x01\xff", 3));
    src.Post();

    dst.FieldDefs().Add(QStringLiteral("bi"), ftInteger);
    dst.FieldDefs().Add(QStringLiteral("bb"), ftBoolean);
    dst.FieldDefs().Add(QStringLiteral("ds"), ftString, 20);
    dst.FieldDefs().Add(QStringLiteral("dts"), ftString, 20);
    dst.FieldDefs().Add(QStringLiteral("ro"), ftInteger);
    dst.FieldDefs().Add(QStringLiteral("nul"), ftInteger);
    dst.FieldDefs().Add(QStringLiteral("bigs"), ftString, 20);
    dst.FieldDefs().Add(QStringLiteral("bin"), ftBlob);
    dst.CreateDataSet();
    dst.Close();
    TField* calc = AddCalculatedField(&dst, nullptr, QStringLiteral("calc"), &TIntegerField::Create, 0);
    dst.Open();
    dst.FieldByName(QStringLiteral("ro"))->SetReadOnly(true);
    dst.Append();
    dst.FieldByName(QStringLiteral("nul"))->SetAsInteger(5);

    CopyFieldValue(src.FieldByName(QStringLiteral("b")), dst.FieldByName(QStringLiteral("bi")));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("bi"))->AsInteger(), 1);
    CopyFieldValue(src.FieldByName(QStringLiteral("b")), dst.FieldByName(QStringLiteral("bb")));
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("bb"))->AsBoolean());
    CopyFieldValue(src.FieldByName(QStringLiteral("d")), dst.FieldByName(QStringLiteral("ds")));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("ds"))->AsString(), QStringLiteral("2024-03-01"));
    CopyFieldValue(src.FieldByName(QStringLiteral("dt")), dst.FieldByName(QStringLiteral("dts")));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("dts"))->AsString(), QStringLiteral("2024-03-01 08:09:10"));
    CopyFieldValue(src.FieldByName(QStringLiteral("big")), dst.FieldByName(QStringLiteral("bigs")));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("bigs"))->AsString(), QStringLiteral("9000000000"));
    CopyFieldValue(src.FieldByName(QStringLiteral("bin")), dst.FieldByName(QStringLiteral("bin")));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("bin"))->AsBytes(), QByteArray("\x00\x01\xff", 3));
    CopyFieldValue(src.FieldByName(QStringLiteral("n")), dst.FieldByName(QStringLiteral("nul")));
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("nul"))->IsNull()) << "a null source leaves the destination null";
    CopyFieldValueEx(src.FieldByName(QStringLiteral("b")), dst.FieldByName(QStringLiteral("ro")), false, QVariant());
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("ro"))->IsNull());
    CopyFieldValueEx(src.FieldByName(QStringLiteral("b")), calc, true, 1);
    EXPECT_TRUE(calc->IsNull());
    CopyFieldValueEx(src.FieldByName(QStringLiteral("b")), dst.FieldByName(QStringLiteral("bi")), true, false);
    EXPECT_EQ(dst.FieldByName(QStringLiteral("bi"))->AsInteger(), 0) << "the given value, converted";
}

TEST(DsTools, CopyRecordReportsTheFailingFieldWithAShortValue)
{
    TClientDataSet src, dst;
    src.FieldDefs().Add(QStringLiteral("kod"), ftString, 200);
    src.FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    src.CreateDataSet();
    AppendRecordValues(&src, {QString(150, u'7') + QStringLiteral("x"), QStringLiteral("név")});
    dst.FieldDefs().Add(QStringLiteral("KOD"), ftInteger);
    dst.FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    dst.CreateDataSet();
    dst.Append();
    const QString msg = RaisedMessage([&] { CopyRecordFields(&src, &dst, QString(), false); }).value_or(QString());
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Hiba történt a \"kod\" mező másolásakor. Az érték: \"")
                               + QString(100, u'7') + QStringLiteral("...\". A hibaüzenet: ")))
        << msg.toStdString();
    CopyRecordFields(&src, &dst, QString(), true);
    EXPECT_EQ(dst.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("név"));
    dst.FieldByName(QStringLiteral("nev"))->Clear();
    CopyRecord(&src, &dst, QStringLiteral("KOD;NEV"), false);
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("nev"))->IsNull());
}

TEST(DsTools, GridColumnsFromFieldsByNameAndWidthLimit)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("rejtett"), ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    ds.CreateDataSet();
    ds.FieldByName(QStringLiteral("rejtett"))->SetVisible(false);
    TDataSource src;
    src.SetDataSet(&ds);
    TcxGrid grid;
    TcxGridDBTableView* view = grid.CreateView(QStringLiteral("v"));
    view->DataController()->SetDataSource(&src);

    EXPECT_FALSE(view->ColumnsCustomized());
    CreateGridColumnsFromFields(view, false);
    ASSERT_EQ(view->ColumnCount(), 3);
    EXPECT_TRUE(view->ColumnsCustomized());
    EXPECT_FALSE(view->Columns(1)->Visible());
    // Customised already: left alone unless forced.
    view->DeleteColumn(view->Columns(0));
    CreateGridColumnsFromFields(view, false);
    EXPECT_EQ(view->ColumnCount(), 2);
    CreateGridColumnsFromFields(view, true);
    EXPECT_EQ(view->ColumnCount(), 3);

    struct Case {
        const char* Field;
        bool VisibleOnly;
        int Index;
    } cases[] = {
        {"kod", false, 0}, {"KOD", true, 0}, {"rejtett", false, 1},
        // A hidden column counts the visible ones up to it, minus one.
        {"rejtett", true, 0}, {"nev", false, 2}, {"nev", true, 1}, {"nincs", false, -1}, {"nincs", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + (c.VisibleOnly ? " visible" : ""));
        EXPECT_EQ(GridColumnIndexByField(view, QString::fromLatin1(c.Field), c.VisibleOnly), c.Index);
    }

    view->Columns(0)->SetWidth(40);
    view->Columns(1)->SetWidth(120);
    view->Columns(2)->SetWidth(100);
    LimitGridColumnWidths(view, 100);
    EXPECT_EQ(view->Columns(0)->Width(), 40);
    EXPECT_EQ(view->Columns(1)->Width(), 100);
    EXPECT_EQ(view->Columns(2)->Width(), 100);
}

TEST(DsTools, CopyAllRecordsAndFieldDefs)
{
    auto src = Numbered(4);
    src->FieldDefs()[0].DataType = ftInteger;
    src->SetRecNo(3);
    TClientDataSet dst;
    TFieldDefs& defs = src->FieldDefs();
    defs[0].Required = true;
    CopyFieldDefs(src.get(), &dst, true, true);
    ASSERT_EQ(dst.FieldDefs().Count(), 2);
    EXPECT_FALSE(dst.FieldDefs()[0].Required);
    dst.CreateDataSet();
    CopyAllRecords(src.get(), &dst, false);
    EXPECT_EQ(dst.RecordCount(), 4);
    EXPECT_EQ(dst.RecNo(), 1);
    EXPECT_EQ(src->RecNo(), 3);
    EXPECT_FALSE(src->ControlsDisabled());
    dst.Last();
    EXPECT_EQ(dst.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("n4"));

    TClientDataSet other;
    other.FieldDefs().Add(QStringLiteral("kod"), ftAutoInc);
    other.CreateDataSet();
    CopyFieldDefs(&other, &dst, true, false);
    EXPECT_EQ(dst.FieldDefs()[0].DataType, ftInteger);
    CopyFieldDefs(&other, &dst, false, false);
    EXPECT_EQ(dst.FieldDefs()[0].DataType, ftAutoInc);
}

TEST(DsTools, NeighbourKeysAndRelocation)
{
    auto ds = Numbered(5);
    ds->SetRecNo(3);
    QStringList keys;
    SaveNeighbourKeys(ds.get(), QStringLiteral("kod"), 2, 2, keys);
    EXPECT_EQ(keys, QStringList({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(ds->RecNo(), 3);
    SaveNeighbourKeys(ds.get(), QStringLiteral("kod"), 1, -1, keys);
    EXPECT_EQ(keys, QStringList({QStringLiteral("3"), QStringLiteral("3")}));

    QStringList shown;
    BaseHooks.ShowMessageProc = [&](const QString& text) { shown << text; };
    ds->SetRecNo(3);
    SaveNeighbourKeys(ds.get(), QStringLiteral("kod"), 2, 2, keys);
    ds->Delete();   // 3
    EXPECT_TRUE(RelocateByKeys(ds.get(), QStringLiteral("kod"), keys, true));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 4);
    ds->Locate(QStringLiteral("kod"), 4);
    ds->Delete();
    ds->Locate(QStringLiteral("kod"), 2);
    ds->Delete();
    EXPECT_FALSE(RelocateByKeys(ds.get(), QStringLiteral("kod"), keys, true));
    EXPECT_FALSE(RelocateByKeys(ds.get(), QStringLiteral("kod"), {}, true));
    EXPECT_EQ(shown, QStringList({QStringLiteral(
                         "Nem található az aktuális (előző) tétel, így nem sikerült rá visszapozicionálni!")}));
    BaseHooks.ShowMessageProc = nullptr;
}

TEST(DsTools, RequiredFieldsNameTheFirstMissingOne)
{
    TClientDataSet ds;
    ds.SetName(QStringLiteral("qPartner"));
    ds.FieldDefs().Add(QStringLiteral("PARTNER_KOD"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("PARTNER_NEV"), ftString, 40);
    ds.FieldDefs().Add(QStringLiteral("varos"), ftString, 40, true);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("PARTNER_KOD"))->SetAsInteger(1);
    ds.FieldByName(QStringLiteral("PARTNER_NEV"))->SetAsString(QString());
    ds.FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Pécs"));
    EXPECT_EQ(RaisedMessage([&] { CheckRequiredFields(&ds, QStringLiteral("Partner"), QStringLiteral(" partner_nev=Név \r\nvaros"), false); }),
              QStringLiteral("A(z) Partner tételnél a(z) \"Név\" kötelező mező nincs kitöltve!"));
    EXPECT_EQ(RaisedMessage([&] { CheckRequiredFields(&ds, QStringLiteral("Partner"), QStringLiteral("partner_nev=Név"), true); }), std::nullopt) << "an empty text is not null";
    ds.FieldByName(QStringLiteral("varos"))->Clear();
    EXPECT_EQ(RaisedMessage([&] { CheckRequiredFields(&ds, QString(), QString(), true); }),
              QStringLiteral("A(z) qPartner tételnél a(z) \"varos\" kötelező mező nincs kitöltve!"));
}

TEST(DsTools, StatesAndSmallHelpers)
{
    auto ds = Numbered(2);
    EXPECT_TRUE(DataSetHasData(ds.get()));
    EXPECT_EQ(SafeRecordCount(ds.get()), 2);
    EXPECT_EQ(SafeRecordCount(nullptr), 0);
    EXPECT_EQ(RaisedMessage([&] { CheckEditing(ds.get()); }), QStringLiteral("A lekérdezés nem szerkesztett módban van!"));
    ds->Edit();
    EXPECT_TRUE(CheckEditing(ds.get()));
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("x"));
    EXPECT_TRUE(PostIfEditing(ds.get()));
    EXPECT_FALSE(PostIfEditing(ds.get()));
    DeleteIfHasData(ds.get());
    DeleteIfHasData(ds.get());
    EXPECT_FALSE(DataSetHasData(ds.get()));
    DeleteIfHasData(ds.get());
    EXPECT_EQ(RaisedMessage([&] { OpenAndCheckNotEmpty(ds.get(), QStringLiteral("partner")); }),
              QStringLiteral("Az adott partner hiányzik, nem létezik, vagy megnyitása nem sikerült!"));
    ds->Close();
    EXPECT_EQ(RaisedMessage([&] { CheckDataSetActive(ds.get()); }),
              QStringLiteral("Az adathalmaz (\"szamok\") nincs megnyitva!"));
    auto more = Numbered(3);
    EXPECT_EQ(RaisedMessage([&] { LocateOrRaise(more.get(), QStringLiteral("kod"), 9, {}, QStringLiteral("Számok")); }),
              QStringLiteral("Az adott rekord (\"9\") nem található a táblában (\"Számok\")!"));
    EXPECT_EQ(RaisedMessage([&] { LocateOrRaise(more.get(), QStringLiteral("kod;nev"), QVariantList{9, QStringLiteral("x")}, {}, QStringLiteral("T")); }),
              QStringLiteral("Az adott rekord (\"?\") nem található a táblában (\"T\")!"));
    LocateOrRaise(more.get(), QStringLiteral("nev"), QStringLiteral("N2"), loCaseInsensitive, QString());
    EXPECT_EQ(more->RecNo(), 2);
    EXPECT_EQ(GetFieldStrDef(more.get(), QStringLiteral("nincs"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(GetFieldStrDef(more.get(), QStringLiteral("nev"), QStringLiteral("def")), QStringLiteral("n2"));

    QStringList texts;
    QList<int> ids;
    LoadIDStrings(more.get(), QStringLiteral("kod"), QStringLiteral("nev"), texts, ids);
    EXPECT_EQ(texts, QStringList({QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")}));
    EXPECT_EQ(ids, QList<int>({1, 2, 3}));
    EXPECT_EQ(more->RecNo(), 1);

    EXPECT_EQ(DoubleQuoteText(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(SQLQuoteText(QStringLiteral("a'b")), QStringLiteral("'a''b'"));
    TFieldType t = ftString;
    FieldTypeByName(QStringLiteral("ftLargeint"), t);
    EXPECT_EQ(t, ftLargeint);
    FieldTypeByName(QStringLiteral("ftNincs"), t);
    EXPECT_EQ(t, ftUnknown);
}

TEST(DsTools, RecordDumpForLogs)
{
    auto ds = Numbered(1);
    ds->Edit();
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("első\r\nmásodik"));
    ds->Post();
    QString text;
    RecordDumpText(ds.get(), QString(), true, text);
    EXPECT_EQ(text, QStringLiteral("*** Adathalmaz rekord (szamok:TClientDataSet):\rkod = 1\r\nnev = első|második\r\n"));
    RecordDumpText(nullptr, QString(), true, text);
    EXPECT_EQ(text, QStringLiteral("*** Adathalmaz rekord (<nil>):"));
}

TEST(DsTools, FieldStructureAndFormats)
{
    auto src = Numbered(1);
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.CreateDataSet();
    const QStringList exclude{QStringLiteral("NEV")};
    CloneFieldStructure(&ds, &ds, src.get(), &exclude);
    EXPECT_EQ(ds.FieldDefs().Count(), 2);
    EXPECT_EQ(ds.FieldNames(), QStringList({QStringLiteral("kod")})) << "nev is excluded";
    CreateFieldsFromDefs(&ds, &ds);
    EXPECT_EQ(ds.FieldNames(), QStringList({QStringLiteral("kod"), QStringLiteral("nev")}));
    CreateMissingFields(&ds, &ds, src.get(), nullptr);
    EXPECT_EQ(ds.FieldCount(), 2);
    TField* lookup = AddLookupField(&ds, &ds, QStringLiteral("nev2"), &TStringField::Create, 20, src.get(),
                                    QStringLiteral("kod"), QStringLiteral("kod"), QStringLiteral("nev"));
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(1);
    EXPECT_EQ(lookup->AsString(), QStringLiteral("n1"));
    ds.Cancel();

    SetIntegerFieldsFormat(&ds, {}, QString());
    EXPECT_EQ(static_cast<TNumericField*>(ds.FieldByName(QStringLiteral("kod")))->DisplayFormat(), QStringLiteral(",##0."));
    TClientDataSet f;
    f.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    f.FieldDefs().Add(QStringLiteral("db"), ftInteger);
    f.FieldDefs().Add(QStringLiteral("ok"), ftBoolean);
    f.CreateDataSet();
    SetNumericFieldsFormat(&f, {QStringLiteral("ar"), QStringLiteral("db"), QStringLiteral("nincs")}, QString());
    EXPECT_EQ(static_cast<TNumericField*>(f.FieldByName(QStringLiteral("ar")))->DisplayFormat(), QStringLiteral(",##0.00##"));
    EXPECT_EQ(static_cast<TNumericField*>(f.FieldByName(QStringLiteral("db")))->DisplayFormat(), QStringLiteral(",##0."));
    SetBooleanFieldsDisplay(&f, {}, QString());
    AppendRecordValues(&f, {1.5, 1, true});
    EXPECT_EQ(f.FieldByName(QStringLiteral("ok"))->DisplayText(), QStringLiteral("igen"));
    SetDisplayFormatProp(f.FieldByName(QStringLiteral("ar")), QStringLiteral("0.0"));
    EXPECT_EQ(static_cast<TNumericField*>(f.FieldByName(QStringLiteral("ar")))->DisplayFormat(), QStringLiteral("0.0"));
    EXPECT_EQ(FieldDisplayText(f.FieldByName(QStringLiteral("ar")), false), QStringLiteral("1,5"));
}

TEST(DsTools, MinutesShownAsHoursAndMinutes)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("perc"), ftInteger);
    ds.CreateDataSet();
    ds.FieldByName(QStringLiteral("perc"))->OnGetText = [](TField* f, QString& t, bool d) {
        DummyOnGetText().OnGetText(f, t, d);
    };
    AppendRecordValues(&ds, {90});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("perc"))->DisplayText(), QStringLiteral("01:30"));
    AppendRecordValues(&ds, {QVariant()});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("perc"))->DisplayText(), QString());
}

// --- On the server -------------------------------------------------------------

class DsToolsPg : public PgToolsSuite {
protected:
    static void SetUpTestSuite()
    {
        PgToolsSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/base/test_kxdstools.sql"));
    }

    std::unique_ptr<TPgQuery> Query(const QString& sql)
    {
        return std::unique_ptr<TPgQuery>(kxpgsqltools::NewPgQuery(nullptr, Conn(), sql, false));
    }
};

TEST_F(DsToolsPg, InConditionsFromCollectedValuesRun)
{
    // The values picked from a local list; the condition finds the same rows.
    auto picked = Texts({QStringLiteral("O'Brien"), QStringLiteral("a\\b"), QStringLiteral("x); delete from teszt_partner; --"),
                         QStringLiteral("O'Brien")});
    struct Case {
        const char* name;
        bool asString, negate;
        int rows;
    };
    const Case cases[] = {{"texts", false, false, 3}, {"enclosed texts", true, false, 3}, {"negated", false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString cond;
        SQLInListCondition(QStringLiteral("nev"), picked.get(), QStringLiteral("t"), c.negate, nullptr, true, -1,
                           c.asString, false, nullptr, cond);
        auto q = Query(QStringLiteral("select * from teszt_partner where ") + cond);
        q->Open();
        EXPECT_EQ(q->RecordCount(), c.rows) << cond.toStdString();
    }
    const QStringList ignore{QStringLiteral("O'Brien")};
    QString cond;
    SQLInListCondition(QStringLiteral("nev"), picked.get(), QStringLiteral("t"), false, &ignore, true, -1, false,
                       false, nullptr, cond);
    auto q = Query(QStringLiteral("select * from teszt_partner where ") + cond);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from teszt_partner")), QStringLiteral("4"));

    auto none = Texts({});
    for (bool negate : {false, true}) {
        SQLInListCondition(QStringLiteral("kod"), none.get(), QStringLiteral("i"), negate, nullptr, true, -1, false,
                           false, nullptr, cond);
        auto empty = Query(QStringLiteral("select * from teszt_partner where ") + cond);
        empty->Open();
        EXPECT_EQ(empty->RecordCount(), negate ? 4 : 0) << cond.toStdString();
    }
}

TEST_F(DsToolsPg, DMLTextsRunOnTheServer)
{
    auto q = Query(QStringLiteral("select kod, nev from teszt_partner"));
    QString text;
    BuildDMLText(q.get(), QStringLiteral("teszt_partner"), QStringLiteral("kod"), 1, QString(), text);
    EXPECT_EQ(text, QStringLiteral("insert into TESZT_PARTNER\r\n(KOD,NEV)\r\nvalues (:KOD,:NEV)"));
    BuildDMLText(q.get(), QStringLiteral("teszt_partner"), QStringLiteral("kod"), 2, QString(), text);
    EXPECT_EQ(text, QStringLiteral("delete from TESZT_PARTNER\r\nwhere KOD=:KOD"));
    BuildDMLText(q.get(), QStringLiteral("teszt_partner"), QStringLiteral("kod"), 0, QStringLiteral("x, y"), text);
    EXPECT_EQ(text, QStringLiteral("update TESZT_PARTNER set\r\n  NEV=:NEV\r\nwhere KOD=:KOD"));
    TPgSQL run;
    run.SetConnection(Conn());
    run.SetSQLText(text);
    run.ParamByName(QStringLiteral("kod"))->SetAsInteger(4);
    run.ParamByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("új"));
    run.ExecSQL();
    EXPECT_EQ(run.RowsAffected(), 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nev from teszt_partner where kod = 4")), QStringLiteral("új"));
}

TEST_F(DsToolsPg, ReopenWithOneIntegerParameter)
{
    auto q = Query(QStringLiteral("select * from teszt_partner where kod = :kod"));
    EXPECT_TRUE(ReopenWithIntParam(false, 1, q.get(), &q->Params(), QStringLiteral("kod"), nullptr, QString(), true));
    EXPECT_EQ(q->FieldByName(QStringLiteral("kod"))->AsInteger(), 1);
    EXPECT_FALSE(ReopenWithIntParam(false, 2, q.get(), &q->Params(), QStringLiteral("kod"), nullptr, QString(), false))
        << "open with its one parameter: no reopen needed, the value is not compared";
    EXPECT_FALSE(ReopenWithIntParam(false, 2, q.get(), &q->Params(), QStringLiteral("kod"), q->SQL(),
                                    QStringLiteral("  select nev from teszt_partner where kod = :kod "), true));
    EXPECT_EQ(q->FieldCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("a\\b"));
    EXPECT_TRUE(SetSQLTextIfChanged(q->SQL(), QStringLiteral("select 1")));
    EXPECT_FALSE(SetSQLTextIfChanged(q->SQL(), QStringLiteral(" select 1 ")));
    TKXKeyValueArray values;
    kxsystools::KeyValueSet(QStringLiteral("KOD"), 3, values);
    auto p = Query(QStringLiteral("select * from teszt_partner where kod = :kod"));
    SetParamsFromKeyValues(p->Params(), values);
    p->Open();
    EXPECT_EQ(p->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("x); delete from teszt_partner; --"));
    kxsystools::KeyValueSet(QStringLiteral("nincs"), 3, values);
    EXPECT_THROW(SetParamsFromKeyValues(p->Params(), values), EDatabaseError);
}

TEST_F(DsToolsPg, CloseOwnedDataSets)
{
    QObject owner;
    auto* a = kxpgsqltools::NewPgQuery(&owner, Conn(), QStringLiteral("select 1"), false);
    auto* b = kxpgsqltools::NewPgQuery(&owner, Conn(), QStringLiteral("select 2"), false);
    auto* c = new TClientDataSet(&owner);
    c->FieldDefs().Add(QStringLiteral("x"), ftInteger);
    c->CreateDataSet();
    a->Open();
    b->Open();
    CloseDataSets(&owner, {&TPgQuery::staticMetaObject}, {}, {b}, false);
    EXPECT_FALSE(a->Active());
    EXPECT_TRUE(b->Active());
    EXPECT_TRUE(c->Active());
    CloseOwnedDataSets(&owner, false);
    EXPECT_FALSE(b->Active());
    EXPECT_FALSE(c->Active());
}

}  // namespace

}  // namespace test_kxdstools
