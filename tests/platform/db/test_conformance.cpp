// One suite for every kind of data set: the in-memory data set and the
// PostgreSQL query must behave alike through the TDataSet interface.
#include "tests/platform/db/kinds.h"

#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_conformance {

using tvxtest::RaisedMessage;

using namespace dbtest;

// One fixture instantiation for each data set kind K; the shared helpers such as Products,
// OpenProducts, EmptyProducts and Items come from TKindSuite.
template <class K>
class DataSetConformance : public TKindSuite<K> {};
// Binds the suite to the kinds in TKinds, so each TYPED_TEST below is compiled and run once per
// kind, and TKindNames supplies the names shown in the report. An expectation therefore has to
// hold for every kind; a result that only one kind gives does not belong here.
TYPED_TEST_SUITE(DataSetConformance, TKinds, TKindNames);

// ---------------------------------------------------------------- states and fields

TYPED_TEST(DataSetConformance, StatesFollowOpenEditInsertCancelClose)
{
    // The fixture's base depends on the type parameter, so its members are found only through
    // this->. Products hands over a data set that is still closed, which lets a test attach
    // handlers or fields before opening.
    auto ds = this->Products();
    EXPECT_EQ(ds->State(), dsInactive);
    EXPECT_FALSE(ds->Active());
    ds->Open();
    EXPECT_EQ(ds->State(), dsBrowse);
    ds->Edit();
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Cancel();
    EXPECT_EQ(ds->State(), dsBrowse);
    ds->Insert();
    EXPECT_EQ(ds->State(), dsInsert);
    ds->Cancel();
    // Cancelling both the edit and the insert leaves the six records as they were; the cancelled
    // insert must not add a seventh.
    EXPECT_EQ(ds->RecordCount(), 6);
    ds->Close();
    EXPECT_EQ(ds->State(), dsInactive);
    // A closed data set answers like an empty one: the count is 0 and Eof is true, so a loop that
    // runs until Eof ends at once instead of raising.
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_TRUE(ds->Eof());
}

// Covers the two ways to reach a field and the metadata it carries. Lookup by name ignores case,
// so NEV yields the very same object as position 1.
TYPED_TEST(DataSetConformance, FieldsByNameAndPositionWithTypes)
{
    auto ds = this->OpenProducts();
    // The count is asserted fatally because the checks that follow index the field list by
    // position.
    ASSERT_EQ(ds->FieldCount(), 10);
    EXPECT_EQ(ds->Fields()[0]->FieldName(), QStringLiteral("kod"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NEV")), ds->Fields()[1]);
    // FindField reports an unknown name with a null pointer, while FieldByName raises and puts the
    // data set's name in front of the message. Callers that may meet a missing field need the
    // first form.
    EXPECT_EQ(ds->FindField(QStringLiteral("nincs")), nullptr);
    EXPECT_EQ(RaisedMessage<EDatabaseError>([&] { ds->FieldByName(QStringLiteral("nincs")); }),
              QStringLiteral("termek: Field 'nincs' not found"));
    // With ten fields the valid positions are 0 to 9, so 10 is the first one past the end and must
    // raise rather than read beyond the list.
    EXPECT_THROW(ds->Fields()[10], EDatabaseError);
    struct TCase {
        const char* Name;
        TFieldType Type;
        const char* Class;
    };
    const TCase cases[] = {
        {"kod", ftInteger, "TIntegerField"},      {"nev", ftWideString, "TWideStringField"},
        {"ar", ftBCD, "TBCDField"},               {"aktiv", ftBoolean, "TBooleanField"},
        {"datum", ftDate, "TDateField"},          {"ido", ftDateTime, "TDateTimeField"},
        {"megj", ftWideMemo, "TWideMemoField"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TField* f = ds->FieldByName(QLatin1String(c.Name));
        EXPECT_EQ(f->DataType(), c.Type);
        EXPECT_EQ(f->ClassName(), QLatin1String(c.Class));
        EXPECT_EQ(f->Index(), ds->Fields().IndexOf(f));
        // Index counts from 0 and FieldNo from 1, so the first data field has Index 0 and FieldNo
        // 1. Calculated fields break this relation, their FieldNo is 0.
        EXPECT_EQ(f->FieldNo(), f->Index() + 1);
    }
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->Size(), 50);
    EXPECT_STREQ(FieldTypeNames[ftWideMemo], "WideMemo");
    TFieldType t;
    // The identifier is matched without regard to case and carries the ft prefix, unlike the
    // entries of FieldTypeNames, where ftWideMemo reads WideMemo.
    EXPECT_TRUE(FieldTypeByIdent(QStringLiteral("ftinteger"), t));
    EXPECT_EQ(t, ftInteger);
    EXPECT_EQ(FieldTypeIdent(ftFMTBcd), QStringLiteral("ftFMTBcd"));
}

// Reads the same field objects at several records. A field is a view on the current record, so the
// pointers fetched once here show new values after each SetRecNo.
TYPED_TEST(DataSetConformance, TypedValuesOfTheFirstRecords)
{
    auto ds = this->OpenProducts();
    TField* kod = ds->FieldByName(QStringLiteral("kod"));
    TField* nev = ds->FieldByName(QStringLiteral("nev"));
    TField* ar = ds->FieldByName(QStringLiteral("ar"));
    TField* aktiv = ds->FieldByName(QStringLiteral("aktiv"));
    TField* datum = ds->FieldByName(QStringLiteral("datum"));
    TField* ido = ds->FieldByName(QStringLiteral("ido"));
    TField* megj = ds->FieldByName(QStringLiteral("megj"));
    EXPECT_EQ(kod->AsInteger(), 1);
    EXPECT_EQ(kod->AsLargeInt(), 1);
    EXPECT_EQ(kod->AsString(), QStringLiteral("1"));
    EXPECT_EQ(nev->AsString(), QStringLiteral("Ablak"));
    EXPECT_DOUBLE_EQ(ar->AsFloat(), 1234.5);
    EXPECT_EQ(ar->AsCurrency(), Currency(1234.5));
    // AsString writes the number with the program's decimal comma and without trailing zeros:
    // 1234.5 becomes 1234,5.
    EXPECT_EQ(ar->AsString(), QStringLiteral("1234,5"));
    EXPECT_TRUE(aktiv->AsBoolean());
    EXPECT_EQ(aktiv->AsVariant(), QVariant(true));
    EXPECT_DOUBLE_EQ(datum->AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(datum->AsVariant().toDate(), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(ido->AsDateTime(), EncodeDateTime(2024, 3, 5, 10, 30, 0, 0));
    EXPECT_EQ(megj->AsString(), QStringLiteral("első"));
    EXPECT_EQ(megj->AsBytes(), QStringLiteral("első").toUtf8());
    // Text that is not a number raises the conversion error of the RTL here, not EDatabaseError;
    // code that catches only database errors would let it through.
    EXPECT_THROW(nev->AsInteger(), EConvertError);
    // Record 4 has neither aktiv nor datum. The typed getters turn null into false, an empty text
    // and 0.0, so only IsNull or the variant can tell a missing value from a real false or zero.
    ds->SetRecNo(4);
    EXPECT_TRUE(aktiv->IsNull());
    EXPECT_FALSE(aktiv->AsBoolean());
    EXPECT_TRUE(VarIsNull(datum->AsVariant()));
    EXPECT_EQ(datum->AsString(), QString());
    EXPECT_DOUBLE_EQ(datum->AsDateTime(), 0.0);
    ds->SetRecNo(6);
    EXPECT_TRUE(nev->IsNull());
    EXPECT_TRUE(ar->IsNull());
    EXPECT_EQ(ar->AsFloat(), 0.0);
    // Records 5 and 6 form a pair: nev is an empty text in 5 and null in 6. Both read as an empty
    // string through AsString, and a store that merges the two would fail here.
    ds->SetRecNo(5);
    EXPECT_FALSE(nev->IsNull());   // an empty text is not null
    EXPECT_EQ(nev->AsString(), QString());
}

// Values a double cannot hold go in and come back digit for digit: posted,
// read back from the store (the server for the query), summed, formatted.
TYPED_TEST(DataSetConformance, ExactNumbersMakeTheRoundTrip)
{
    auto ds = TypeParam::Amounts(this->FConn.get());
    ds->Open();
    TField* kod = ds->FieldByName(QStringLiteral("kod"));
    TField* penz = ds->FieldByName(QStringLiteral("penz"));
    TField* szam = ds->FieldByName(QStringLiteral("szam"));
    EXPECT_EQ(penz->ClassName(), QStringLiteral("TBCDField"));
    EXPECT_EQ(szam->ClassName(), QStringLiteral("TFMTBCDField"));
    // This has 18 significant digits, more than a double can keep, but it fits a Currency, which
    // counts ten-thousandths in a 64-bit integer.
    const QString big = QStringLiteral("12345678901234,5678");
    // 28 digits before the comma and 10 after it are far beyond Currency, so this value has to
    // travel as a BCD all the way.
    const QString huge = QStringLiteral("1234567890123456789012345678,0123456789");
    const QVariantList rows[] = {
        {1, QVariant::fromValue(StrToCurr(big)), QVariant::fromValue(StrToBcd(huge))},
        {2, QVariant::fromValue(Currency(0.1)), QVariant::fromValue(-StrToBcd(huge))},
        {3, QVariant::fromValue(Currency(0.2)), QStringLiteral("0,0000000001")},
    };
    for (const QVariantList& r : rows) {
        ds->Append();
        ds->SetFieldValues(QStringLiteral("kod;penz;szam"), r);
        ds->Post();
    }
    // Refresh reads the records again, so the checks below see what was stored and not just what
    // the fields were given. First is needed afterwards because the appends left the cursor at the
    // end.
    ds->Refresh();
    ds->First();
    EXPECT_EQ(penz->AsCurrency(), StrToCurr(big));
    // The raw integer is the value times 10000: 12345678901234,5678 becomes 123456789012345678,
    // with no digit lost.
    EXPECT_EQ(penz->AsCurrency().Raw(), 123456789012345678);
    EXPECT_EQ(penz->AsString(), big);
    // The conversion to double rounds, but it has to give the nearest double, the same one the
    // compiler picks for the literal; hence the exact comparison.
    EXPECT_EQ(penz->AsFloat(), 12345678901234.5678);
    EXPECT_EQ(szam->AsBCD(), StrToBcd(huge));
    EXPECT_EQ(szam->AsString(), huge);
    EXPECT_EQ(szam->AsFloat(), 1234567890123456789012345678.0123456789);
    EXPECT_EQ(FormatCurr(QStringLiteral("#,##0.0000"), penz->AsCurrency()), QStringLiteral("12 345 678 901 234,5678"));
    EXPECT_TRUE(VarSameValue(penz->AsVariant(), QVariant::fromValue(StrToCurr(big))));
    static_cast<TNumericField*>(szam)->SetDisplayFormat(QStringLiteral("#,##0.0000000000"));
    EXPECT_EQ(szam->DisplayText(), QStringLiteral("1 234 567 890 123 456 789 012 345 678,0123456789"));
    // Two decimals in the format round only the displayed text, 5678 ten-thousandths to 57
    // hundredths; the stored value keeps its four decimals.
    static_cast<TNumericField*>(penz)->SetDisplayFormat(QStringLiteral("#,##0.00"));
    EXPECT_EQ(penz->DisplayText(), QStringLiteral("12 345 678 901 234,57"));

    Currency sum;
    // The loop begins with Next, so the first row with its large amount is left out and only 0.1
    // and 0.2 are summed. As Currency that is 1000 + 2000 = 3000 ten-thousandths, exactly 0.3,
    // whereas the same sum in doubles is not equal to 0.3.
    for (ds->Next(); !ds->Eof(); ds->Next())
        sum += penz->AsCurrency();
    EXPECT_EQ(sum, Currency(0.3));
    EXPECT_EQ(CurrToStr(sum), QStringLiteral("0,3"));

    // Locate has to compare all 38 digits and the sign: row 1 holds the same digits with a plus
    // sign, so a comparison through a shortened or unsigned value would stop there.
    EXPECT_TRUE(ds->Locate(QStringLiteral("szam"), QVariant::fromValue(-StrToBcd(huge)), {}));
    EXPECT_EQ(kod->AsInteger(), 2);
    EXPECT_TRUE(ds->Locate(QStringLiteral("szam"), QStringLiteral("0,0000000001"), {}));
    EXPECT_EQ(kod->AsInteger(), 3);
    // Text of a BCD uses a point whatever the program's decimal separator is, unlike AsString of
    // the field.
    EXPECT_EQ(szam->AsBCD().Text(), QByteArrayLiteral("0.0000000001"));

    // A BCD field holds a Currency: beyond its range the RTL's error is raised.
    ds->Edit();
    try {
        // The largest Currency is a little over 922 trillion, about 9.22e14, so 1e15 cannot be
        // held. The assignment itself must raise; storing a wrapped value would be silent damage.
        penz->SetAsFloat(1e15);
        FAIL() << "no overflow";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Floating point overflow"));
    }
    // The largest value is still accepted by the field; it is the addition of 1 that overflows.
    // Cancel then brings back the 0.2 of row 3, the record found by the last Locate.
    penz->SetAsCurrency(Currency::MaxValue());
    EXPECT_THROW(penz->AsCurrency() + Currency(1), EOverflow);
    ds->Cancel();
    EXPECT_EQ(penz->AsCurrency(), Currency(0.2));
}

// ---------------------------------------------------------------- navigation

TYPED_TEST(DataSetConformance, NavigationEofBofAndRecNo)
{
    auto ds = this->OpenProducts();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 1);
    // Kods walks the data set and leaves it on the last record with Eof set. The tests below that
    // check positions after a call to it count on this.
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 6);   // Eof stays on the last record
    ds->Prior();
    EXPECT_EQ(ds->RecNo(), 5);
    EXPECT_FALSE(ds->Eof());
    ds->First();
    // Prior on the first record does not move, it only leaves Bof set; RecNo stays 1 and does not
    // drop to 0.
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);
    // MoveBy returns the distance really covered. From record 1 a step of 3 reaches 4; a step of
    // 10 from there stops at 6 and returns 2; then -10 stops at 1 and returns -5.
    EXPECT_EQ(ds->MoveBy(3), 3);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 4);
    EXPECT_EQ(ds->MoveBy(10), 2);
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(-10), -5);
    EXPECT_TRUE(ds->Bof());
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 6);
    ds->SetRecNo(3);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 3);
    EXPECT_FALSE(ds->Bof() || ds->Eof());
    // A record number past the end is clamped to the last record instead of raising.
    ds->SetRecNo(99);
    EXPECT_EQ(ds->RecNo(), 6);
    EXPECT_EQ(ds->RecordCount(), 6);
}

// An empty open data set must answer every question without a current record: both flags are set,
// RecNo is 0 and fields read as null. Moving is harmless, but Delete has nothing to act on and
// raises.
TYPED_TEST(DataSetConformance, EmptyDataSetIsBothEofAndBof)
{
    auto ds = this->EmptyProducts();
    ds->Open();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof() && ds->Bof());
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_EQ(ds->RecNo(), 0);
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("nev"))->IsNull());
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_THROW(ds->Delete(), EDatabaseError);
    ds->Edit();   // on an empty data set Edit inserts
    EXPECT_EQ(ds->State(), dsInsert);
    ds->Cancel();
}

// TRecordPeek lets the fields show another record for as long as the peek object lives, without
// moving the cursor or firing scroll events. Painting code can read other rows this way.
TYPED_TEST(DataSetConformance, RecordPeekReadsOtherRecordsWithoutScrolling)
{
    auto ds = this->OpenProducts();
    int scrolls = 0;
    ds->AfterScroll = [&](TDataSet*) { ++scrolls; };
    ds->SetRecNo(2);
    // The SetRecNo just before may count as a scroll, so the counter starts again from zero here.
    scrolls = 0;
    TField* nev = ds->FieldByName(QStringLiteral("nev"));
    {
        // The inner block bounds the life of the peek. While it lives, nev shows record 4; when it
        // is destroyed the fields return to record 2. Record numbers count from 1, as in RecNo.
        TRecordPeek peek(ds.get(), 4);
        EXPECT_TRUE(peek.Valid());
        EXPECT_EQ(nev->AsString(), QStringLiteral("Szék"));
    }
    EXPECT_EQ(nev->AsString(), QStringLiteral("ajtó"));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(scrolls, 0);
    // Position 7 is past the six records. The peek is then invalid and the fields read as null, so
    // a caller that forgets Valid sees no value of a wrong record.
    TRecordPeek none(ds.get(), 7);
    EXPECT_FALSE(none.Valid());
    EXPECT_TRUE(nev->IsNull());
}

// ---------------------------------------------------------------- bookmarks

TYPED_TEST(DataSetConformance, BookmarksReturnCompareAndDie)
{
    auto ds = this->OpenProducts();
    ds->SetRecNo(3);
    const TBookmark b3 = ds->GetBookmark();
    ds->SetRecNo(5);
    const TBookmark b5 = ds->GetBookmark();
    ds->First();
    EXPECT_TRUE(ds->BookmarkValid(b3));
    ds->GotoBookmark(b3);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 3);
    // The comparison follows the record order and gives -1, 0 or 1; two empty bookmarks count as
    // equal.
    EXPECT_EQ(ds->CompareBookmarks(b3, b5), -1);
    EXPECT_EQ(ds->CompareBookmarks(b5, b3), 1);
    EXPECT_EQ(ds->CompareBookmarks(b3, b3), 0);
    EXPECT_EQ(ds->CompareBookmarks(TBookmark(), TBookmark()), 0);
    // The cursor stands on the record of b3 since GotoBookmark, so this deletes exactly that
    // record. The record of b5 moves up from position 5 to 4, yet its bookmark must still be
    // valid.
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b3));
    EXPECT_THROW(ds->GotoBookmark(b3), EDatabaseError);
    EXPECT_TRUE(ds->BookmarkValid(b5));
    ds->Close();
    ds->Open();
    EXPECT_FALSE(ds->BookmarkValid(TBookmark()));
}

// ---------------------------------------------------------------- search

TYPED_TEST(DataSetConformance, LocateByOneOrSeveralFieldsWithOptions)
{
    auto ds = this->OpenProducts();
    struct TCase {
        const char* Name;
        QString Fields;
        QVariant Values;
        TLocateOptions Options;
        int Kod;   // 0: not found
    };
    const TCase cases[] = {
        {"integer", QStringLiteral("kod"), 4, {}, 4},
        {"integer given as text", QStringLiteral("kod"), QStringLiteral("5"), {}, 5},
        {"text exact", QStringLiteral("nev"), QStringLiteral("Abrosz"), {}, 3},
        {"text other case", QStringLiteral("nev"), QStringLiteral("abrosz"), {}, 0},
        {"case-insensitive", QStringLiteral("nev"), QStringLiteral("ABROSZ"), loCaseInsensitive, 3},
        {"partial", QStringLiteral("nev"), QStringLiteral("Ab"), loPartialKey, 1},
        {"partial, no case", QStringLiteral("nev"), QStringLiteral("sz"), loPartialKey | loCaseInsensitive, 4},
        {"two fields", QStringLiteral("gep;tabla"), QVariantList{14, QStringLiteral("z")}, {}, 4},
        {"two fields as array", QStringLiteral("gep;ivtol"), VarArrayOf({12, 1500}), {}, 5},
        {"null value", QStringLiteral("nev"), Null(), {}, 6},
        {"date", QStringLiteral("datum"), QDate(2024, 2, 29), {}, 3},
        {"missing", QStringLiteral("gep;tabla"), QVariantList{16, QStringLiteral("x")}, {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this reset a case would start where the one before it ended, and a search that
        // fails could not be told from one that finds the same record again.
        ds->SetRecNo(2);
        const bool found = ds->Locate(c.Fields, c.Values, c.Options);
        EXPECT_EQ(found, c.Kod != 0);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), c.Kod != 0 ? c.Kod : 2);
    }
    // One value for two fields is an error and not a partial match; an unknown field name raises
    // as well. Neither is reported as simply not found.
    EXPECT_THROW(ds->Locate(QStringLiteral("gep;tabla"), 14), EDatabaseError);
    EXPECT_THROW(ds->Locate(QStringLiteral("nincs"), 1), EDatabaseError);
}

// Lookup returns values from the matching record while the cursor stays put. One result field
// gives the plain value, several give an array in the order of the names, and no match gives null.
TYPED_TEST(DataSetConformance, LookupDoesNotMove)
{
    auto ds = this->OpenProducts();
    ds->SetRecNo(2);
    EXPECT_EQ(ds->Lookup(QStringLiteral("kod"), 4, QStringLiteral("nev")).toString(), QStringLiteral("Szék"));
    const TVarArray two = VarToArray(ds->Lookup(QStringLiteral("kod"), 3, QStringLiteral("nev;gep")));
    ASSERT_EQ(two.Items.size(), 2);
    EXPECT_EQ(two.Items[0].toString(), QStringLiteral("Abrosz"));
    EXPECT_EQ(two.Items[1].toInt(), 14);
    EXPECT_TRUE(VarIsNull(ds->Lookup(QStringLiteral("kod"), 99, QStringLiteral("nev"))));
    EXPECT_EQ(ds->RecNo(), 2);
}

// ---------------------------------------------------------------- filters

TYPED_TEST(DataSetConformance, TextFiltersSelectRecords)
{
    auto ds = this->OpenProducts();
    struct TCase {
        const char* Filter;
        TFilterOptions Options;
        std::vector<int> Kods;
    };
    const TCase cases[] = {
        {"(gep=12) and (ivtol<=1500)", {}, {1, 5}},
        {"tabla = 'x'", {}, {1, 3, 5}},
        {"nev <> ''", {}, {1, 2, 3, 4}},
        {"nev = ''", {}, {5}},
        {"nev is null", {}, {6}},
        {"nev is not null and megj is null", {}, {2, 5}},
        {"not (gep = 12)", {}, {3, 4, 6}},
        {"not aktiv", {}, {2, 5}},
        {"aktiv", {}, {1, 3, 6}},
        {"aktiv = true", {}, {1, 3, 6}},
        {"gep = 12 or gep = 16", {}, {1, 2, 5, 6}},
        {"nev = 'Ab*'", {}, {1, 3}},
        {"nev = 'a*'", {}, {2}},
        {"nev = 'a*'", foCaseInsensitive, {1, 2, 3}},
        {"nev = 'Ab*'", foNoPartialCompare, {}},
        {"nev <> 'Ab*'", {}, {2, 4, 5}},
        {"nev = 'ABLAK'", foCaseInsensitive, {1}},
        {"nev like '%sz%'", {}, {3}},
        {"nev like '%sz%'", foCaseInsensitive, {3, 4}},
        {"nev not like 'A%'", {}, {2, 4, 5}},
        {"kod in (1, 3, 9)", {}, {1, 3}},
        {"kod not in (1, 3)", {}, {2, 4, 5, 6}},
        {"datum >= '2024-02-29'", {}, {1, 3, 6}},
        {"datum < '2024.02.01.'", {}, {2, 5}},
        {"ido > '2024-02-29 12:00:00'", {}, {1, 3, 6}},
        {"ar > 100.5", {}, {1, 4}},
        {"ar = 0", {}, {3}},
        {"upper(nev) = 'ABLAK'", {}, {1}},
        {"substring(nev, 2, 3) = 'bla'", {}, {1}},
        {"substring(nev, 1e19) = ''", {}, {1, 2, 3, 4, 5}},
        {"substring(nev, -1e19) = 'Ablak'", {}, {1}},
        {"substring(nev, 2, 1e19) = 'blak'", {}, {1}},
        {"substring(nev, 1, -1e19) = 'Ablak'", {}, {1}},
        {"ivtol * 2 >= 3000 and gep <> 14", {}, {2, 5, 6}},
        {"[tabla] = \"y\"", {}, {2, 6}},
        {"megj = ''", {}, {3}},
        {"kod = null", {}, {}},
        {"nev = null", {}, {6}},
        {"nev <> null", {}, {1, 2, 3, 4, 5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        // The filter and its options are set while Filtered is false, so each case is first
        // evaluated with both in place. Otherwise the new text could meet the options of the case
        // before it.
        ds->SetFilter(QString::fromUtf8(c.Filter));
        ds->SetFilterOptions(c.Options);
        ds->SetFiltered(true);
        EXPECT_EQ(Kods(ds.get()), c.Kods);
        EXPECT_EQ(ds->RecordCount(), int(c.Kods.size()));
        ds->SetFiltered(false);
        EXPECT_EQ(ds->RecordCount(), 6);
    }
}

// A bad expression is accepted by SetFilter while filtering is off and raises only when it is
// switched on. The failed switch must leave Filtered false and all six records visible, never a
// half-applied filter.
TYPED_TEST(DataSetConformance, BadFiltersRaiseAndLeaveTheDataUnfiltered)
{
    auto ds = this->OpenProducts();
    // In order: a missing operand, an open parenthesis, an unterminated text, an unknown operator,
    // an unknown field, a leftover word and an unknown function.
    const char* bad[] = {"gep = ", "(gep = 1", "nev = 'abc", "gep # 1", "nincs = 1", "gep = 1 gep", "foo(gep) = 1"};
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        ds->SetFiltered(false);
        ds->SetFilter(QString::fromUtf8(f));
        EXPECT_THROW(ds->SetFiltered(true), EDatabaseError);
        EXPECT_FALSE(ds->Filtered());
        EXPECT_EQ(ds->RecordCount(), 6);
    }
}

// Separates length from depth. A long row of operators on one level must work, while real nesting
// beyond 256 levels has to end in an EDatabaseError instead of exhausting the stack.
TYPED_TEST(DataSetConformance, LongChainsFilterAndDeepNestingIsRefused)
{
    auto ds = this->OpenProducts();
    // Long enough that handling a chain with one nested call per operator would risk the stack;
    // the first filter alone is about 330,000 characters.
    const int n = 30000;
    const struct {
        QString Filter;
        std::vector<int> Kods;
    } chains[] = {
        {QStringLiteral("kod = 0 or ").repeated(n) + QStringLiteral("kod = 3"), {3}},
        {QStringLiteral("kod > 0 and ").repeated(n) + QStringLiteral("kod < 3"), {1, 2}},
        {QStringLiteral("kod ") + QStringLiteral("+ 1 - 1 ").repeated(n) + QStringLiteral("= 4"), {4}},
        {QStringLiteral("kod ") + QStringLiteral("* 1 / 1 ").repeated(n) + QStringLiteral("= 5"), {5}},
        {QStringLiteral("(").repeated(200) + QStringLiteral("kod = 6") + QStringLiteral(")").repeated(200), {6}},
    };
    for (const auto& c : chains) {
        // Only the first 40 characters go into the trace, since a failure message with the whole
        // filter would be unreadable.
        SCOPED_TRACE(c.Filter.left(40).toStdString());
        ds->SetFilter(c.Filter);
        ds->SetFiltered(true);
        EXPECT_EQ(Kods(ds.get()), c.Kods);
        ds->SetFiltered(false);
    }
    // Each entry nests through a different construct: parentheses, not, the unary minus and
    // function calls. Every one of these paths has to count its depth, or it would be a way around
    // the limit.
    const QString deep[] = {
        QStringLiteral("(").repeated(10000) + QStringLiteral("kod = 6") + QStringLiteral(")").repeated(10000),
        QStringLiteral("not ").repeated(10000) + QStringLiteral("aktiv"),
        QStringLiteral("kod = ") + QStringLiteral("- ").repeated(10000) + QStringLiteral("1"),
        QStringLiteral("upper(").repeated(10000) + QStringLiteral("nev") + QStringLiteral(")").repeated(10000)
            + QStringLiteral(" = 'X'"),
    };
    for (const QString& f : deep) {
        SCOPED_TRACE(f.left(20).toStdString());
        ds->SetFilter(f);
        try {
            ds->SetFiltered(true);
            // This records the failure without leaving the test, so the remaining expressions are
            // still tried.
            ADD_FAILURE() << "accepted";
        } catch (const EDatabaseError& e) {
            // Only the beginning of the message is compared, as more text may follow it.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Filter expression nested too deeply (more than 256 levels)")))
                << e.Message().toStdString();
        }
        EXPECT_FALSE(ds->Filtered());
        EXPECT_EQ(ds->RecordCount(), 6);
    }
}

// A record has to pass both the text filter and the handler. Record 4 fails both, record 1 passes
// the text but has ivtol 1000, so 2, 3, 5 and 6 remain.
TYPED_TEST(DataSetConformance, OnFilterRecordAddsToTheTextFilter)
{
    auto ds = this->OpenProducts();
    ds->OnFilterRecord = [](TDataSet* d, bool& accept) {
        // While the handler runs the data set is in dsFilter and its fields show the record being
        // tested, not the current one.
        EXPECT_EQ(d->State(), dsFilter);
        accept = d->FieldByName(QStringLiteral("ivtol"))->AsInteger() >= 1500;
    };
    ds->SetFilter(QStringLiteral("tabla <> 'z'"));
    ds->SetFiltered(true);
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{2, 3, 5, 6}));
    // Changing the text while Filtered is on applies at once; the handler alone now decides.
    ds->SetFilter(QString());
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{2, 3, 5, 6}));
    ds->OnFilterRecord = nullptr;
    // Resync evaluates the records again after the handler is taken away; with the empty filter
    // text nothing is left to hide a record.
    ds->Resync();
    EXPECT_EQ(ds->RecordCount(), 6);
}

// Sorting changes the order of the records but not which one is current. DESC applies to the field
// it follows: within gep 12 the ivtol values 2000, 1500, 1000 give the keys 2, 5, 1.
TYPED_TEST(DataSetConformance, IndexFieldNamesOrderTheRecords)
{
    auto ds = this->OpenProducts();
    ds->SetRecNo(4);
    ds->SetIndexFieldNames(QStringLiteral("gep;ivtol DESC"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 4);   // the record stays current
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{2, 5, 1, 3, 4, 6}));
    ds->SetIndexFieldNames(QStringLiteral("tabla;kod"));
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{1, 3, 5, 2, 6, 4}));
    ds->SetIndexFieldNames(QStringLiteral("ar"));   // nulls first
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{6, 3, 5, 2, 1, 4}));
    ds->SetIndexFieldNames(QString());
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // An unknown field raises before anything is changed, so the index names stay empty as they
    // were.
    EXPECT_THROW(ds->SetIndexFieldNames(QStringLiteral("nincs")), EDatabaseError);
    EXPECT_EQ(ds->IndexFieldNames(), QString());
}

// ---------------------------------------------------------------- computed fields

TYPED_TEST(DataSetConformance, CalculatedFieldsAreComputedPerRecordAndCached)
{
    auto ds = this->Products();
    // Both fields are attached before Open, because opening builds the rest of the field list
    // around them.
    auto* brutto = new TFloatField(ds.get());
    brutto->SetFieldName(QStringLiteral("brutto"));
    brutto->SetFieldKind(fkCalculated);
    brutto->SetDataSet(ds.get());
    auto* cimke = new TStringField(ds.get());
    cimke->SetFieldName(QStringLiteral("cimke"));
    cimke->SetCalculated(true);
    cimke->SetDataSet(ds.get());
    int calls = 0;
    // The handler runs in dsCalcFields, the state in which computed fields may be written; the
    // same assignment from outside raises further below. It skips brutto when ar is null and
    // relies on the field being empty at the start of each record.
    ds->OnCalcFields = [&](TDataSet* d) {
        ++calls;
        EXPECT_EQ(d->State(), dsCalcFields);
        TField* ar = d->FieldByName(QStringLiteral("ar"));
        if (!ar->IsNull())
            d->FieldByName(QStringLiteral("brutto"))->SetAsFloat(ar->AsFloat() * 2);
        d->FieldByName(QStringLiteral("cimke"))
            ->SetAsString(d->FieldByName(QStringLiteral("nev"))->AsString() + QLatin1Char('/') +
                          d->FieldByName(QStringLiteral("tabla"))->AsString());
    };
    ds->Open();
    // Persistent computed fields alone still get the data fields.
    EXPECT_EQ(ds->FieldCount(), 12);
    EXPECT_FALSE(ds->DefaultFields());
    EXPECT_EQ(brutto->FieldNo(), 0);
    EXPECT_DOUBLE_EQ(brutto->AsFloat(), 2469.0);
    EXPECT_EQ(cimke->AsString(), QStringLiteral("Ablak/x"));
    // Reading a computed field again on the same record must not call the handler again, so the
    // count is taken after the first reads and compared after another one.
    const int afterFirst = calls;
    EXPECT_EQ(cimke->AsString(), QStringLiteral("Ablak/x"));
    EXPECT_EQ(calls, afterFirst);   // cached
    // In record 6 ar is null, so brutto must be null as well and must not keep the 2469 of record
    // 1. The null nev contributes an empty text, which leaves /y.
    ds->SetRecNo(6);
    EXPECT_TRUE(brutto->IsNull());
    EXPECT_EQ(cimke->AsString(), QStringLiteral("/y"));
    EXPECT_THROW(cimke->SetAsString(QStringLiteral("x")), EDatabaseError);
    // Edited records are recomputed as their fields change.
    ds->Edit();
    ds->FieldByName(QStringLiteral("tabla"))->SetAsString(QStringLiteral("q"));
    // The value is computed from the edit in progress, before any Post, and Cancel has to undo it
    // along with the field it came from.
    EXPECT_EQ(cimke->AsString(), QStringLiteral("/q"));
    ds->Cancel();
    EXPECT_EQ(cimke->AsString(), QStringLiteral("/y"));
    // Filters see computed fields.
    ds->SetFilter(QStringLiteral("brutto > 1000"));
    ds->SetFiltered(true);
    // Twice ar exceeds 1000 only for records 1 and 4, so the filter must compute the field for
    // every record it tests and not just for the current one.
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{1, 4}));
}

// A lookup field takes its value from another data set, here by matching gep and returning nev. It
// must follow changes on both sides: the key in this data set and the records in the other.
TYPED_TEST(DataSetConformance, LookupFieldsFollowTheirDataSet)
{
    // Declared before ds and therefore destroyed after it, because the lookup field keeps a
    // pointer to this data set.
    TClientDataSet gepek;
    gepek.FieldDefs().Add(QStringLiteral("gep"), ftInteger);
    gepek.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 30);
    gepek.CreateDataSet();
    for (const auto& [g, n] : std::vector<std::pair<int, QString>>{{12, QStringLiteral("Heidelberg")}, {14, QStringLiteral("Komori")}}) {
        gepek.Append();
        gepek.SetFieldValues(QStringLiteral("gep;nev"), QVariantList{g, n});
        gepek.Post();
    }
    auto ds = this->Products();
    auto* gepnev = new TWideStringField(ds.get());
    gepnev->SetFieldName(QStringLiteral("gepnev"));
    gepnev->SetFieldKind(fkLookup);
    gepnev->SetLookupDataSet(&gepek);
    gepnev->SetKeyFields(QStringLiteral("gep"));
    gepnev->SetLookupKeyFields(QStringLiteral("gep"));
    gepnev->SetLookupResultField(QStringLiteral("nev"));
    gepnev->SetDataSet(ds.get());
    ds->Open();
    EXPECT_EQ(gepnev->AsString(), QStringLiteral("Heidelberg"));
    ds->SetRecNo(3);
    EXPECT_EQ(gepnev->AsString(), QStringLiteral("Komori"));
    ds->SetRecNo(6);
    // No machine 16 exists yet, so the lookup gives null and does not raise. The record added next
    // must show up without moving ds, so an empty result must not be kept either.
    EXPECT_TRUE(gepnev->IsNull());
    gepek.Append();
    gepek.SetFieldValues(QStringLiteral("gep;nev"), QVariantList{16, QStringLiteral("KBA")});
    gepek.Post();
    EXPECT_EQ(gepnev->AsString(), QStringLiteral("KBA"));
    // The key changes while editing: the lookup follows.
    ds->Edit();
    ds->FieldByName(QStringLiteral("gep"))->SetAsInteger(12);
    EXPECT_EQ(gepnev->AsString(), QStringLiteral("Heidelberg"));
    ds->Cancel();
    ds->SetFilter(QStringLiteral("gepnev = 'Komori'"));
    ds->SetFiltered(true);
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{3, 4}));
}

// ---------------------------------------------------------------- formats

TYPED_TEST(DataSetConformance, DisplayAndEditTextsFollowFormats)
{
    auto ds = this->OpenProducts();
    auto* ar = dynamic_cast<TBCDField*>(ds->FieldByName(QStringLiteral("ar")));
    auto* ivtol = dynamic_cast<TIntegerField*>(ds->FieldByName(QStringLiteral("ivtol")));
    auto* aktiv = dynamic_cast<TBooleanField*>(ds->FieldByName(QStringLiteral("aktiv")));
    auto* datum = dynamic_cast<TDateTimeField*>(ds->FieldByName(QStringLiteral("datum")));
    auto* ido = dynamic_cast<TDateTimeField*>(ds->FieldByName(QStringLiteral("ido")));
    // A cast gives null when a field has another class, so this stops the test before any of the
    // pointers is used.
    ASSERT_TRUE(ar && ivtol && aktiv && datum && ido);
    EXPECT_EQ(ar->DisplayText(), QStringLiteral("1234,5"));
    EXPECT_EQ(datum->DisplayText(), QStringLiteral("2024.03.05."));
    EXPECT_EQ(ido->DisplayText(), QStringLiteral("2024.03.05. 10:30:00"));
    EXPECT_EQ(aktiv->DisplayText(), QStringLiteral("True"));
    ar->SetDisplayFormat(QStringLiteral("# ##0.00"));
    ar->SetEditFormat(QStringLiteral("0.00"));
    ivtol->SetDisplayFormat(QStringLiteral(",##0."));
    aktiv->SetDisplayValues(QStringLiteral("igen;nem"));
    datum->SetDisplayFormat(QStringLiteral("yyyy. mmmm d."));
    EXPECT_EQ(ar->DisplayText(), QStringLiteral("1 234,50"));
    EXPECT_EQ(ar->Text(), QStringLiteral("1234,50"));
    EXPECT_EQ(ar->AsString(), QStringLiteral("1234,5"));
    EXPECT_EQ(ivtol->DisplayText(), QStringLiteral("1 000"));
    // ivtol has no edit format, so Text falls back to the display format. For the date below it
    // does not: Text keeps the default form although a display format is set.
    EXPECT_EQ(ivtol->Text(), QStringLiteral("1 000"));
    EXPECT_EQ(aktiv->DisplayText(), QStringLiteral("igen"));
    // With the display values igen and nem, AsString returns only the first letter.
    EXPECT_EQ(aktiv->AsString(), QStringLiteral("i"));
    EXPECT_EQ(datum->DisplayText(), QStringLiteral("2024. március 5."));
    EXPECT_EQ(datum->Text(), QStringLiteral("2024.03.05."));
    // Null values in record 4 stay empty on display: the date shows no zero date and the boolean
    // does not show nem.
    ds->SetRecNo(4);
    EXPECT_EQ(datum->DisplayText(), QString());
    EXPECT_EQ(aktiv->DisplayText(), QString());
    ds->SetRecNo(2);
    EXPECT_EQ(aktiv->DisplayText(), QStringLiteral("nem"));
    // The flag tells the handler whether the text is for display or for editing. It varies only
    // the opening bracket, so the results [ajtó] and (ajtó] show which of the two was asked for.
    ds->FieldByName(QStringLiteral("nev"))->OnGetText = [](TField* f, QString& text, bool display) {
        text = (display ? QStringLiteral("[") : QStringLiteral("(")) + f->AsString() + QLatin1Char(']');
    };
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->DisplayText(), QStringLiteral("[ajtó]"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->Text(), QStringLiteral("(ajtó]"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->DisplayLabel(), QStringLiteral("nev"));
}

// Text is parsed with the same settings that format it, so the decimal comma and the date with
// points are read back. A text that cannot be parsed raises and leaves the earlier value in the
// field.
TYPED_TEST(DataSetConformance, SettingTextParsesWithTheProgramSettings)
{
    auto ds = this->OpenProducts();
    ds->Edit();
    TField* ar = ds->FieldByName(QStringLiteral("ar"));
    ar->SetText(QStringLiteral("12,75"));
    EXPECT_DOUBLE_EQ(ar->AsFloat(), 12.75);
    EXPECT_THROW(ar->SetAsString(QStringLiteral("12x")), EDatabaseError);
    EXPECT_DOUBLE_EQ(ar->AsFloat(), 12.75);
    TField* datum = ds->FieldByName(QStringLiteral("datum"));
    datum->SetAsString(QStringLiteral("2024.12.24."));
    EXPECT_DOUBLE_EQ(datum->AsDateTime(), EncodeDate(2024, 12, 24));
    datum->SetAsDateTime(EncodeDateTime(2025, 1, 2, 13, 0, 0, 0));
    EXPECT_DOUBLE_EQ(datum->AsDateTime(), EncodeDate(2025, 1, 2));   // a date field keeps the date
    TField* aktiv = ds->FieldByName(QStringLiteral("aktiv"));
    aktiv->SetAsString(QStringLiteral("F"));
    EXPECT_FALSE(aktiv->AsBoolean());
    EXPECT_THROW(aktiv->SetAsString(QStringLiteral("talán")), EDatabaseError);
    TField* ivtol = ds->FieldByName(QStringLiteral("ivtol"));
    // An empty text sets a numeric field to null, not to 0.
    ivtol->SetAsString(QString());
    EXPECT_TRUE(ivtol->IsNull());
    // 1e12 is beyond a 32-bit integer, whose largest value is 2147483647. This raises
    // EDatabaseError, while the overflow of a BCD field raises EOverflow.
    EXPECT_THROW(ivtol->SetAsFloat(1e12), EDatabaseError);
    ds->Cancel();
}

// ---------------------------------------------------------------- editing

TYPED_TEST(DataSetConformance, AppendInsertEditDeleteChangeTheRecords)
{
    auto ds = this->OpenProducts();
    ds->Append();
    EXPECT_EQ(ds->RecNo(), 7);
    ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(7);
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Új"));
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 7);
    EXPECT_EQ(ds->RecNo(), 7);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Új"));

    ds->SetRecNo(2);
    // Insert places the new record before the current one, which gives it number 2 and moves the
    // old second record to 3. Append instead puts it behind the last.
    ds->Insert();
    EXPECT_EQ(ds->RecNo(), 2);
    ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(8);
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{1, 8, 2, 3, 4, 5, 6, 7}));

    ds->SetRecNo(4);   // kod 3
    ds->Edit();
    TField* nev = ds->FieldByName(QStringLiteral("nev"));
    nev->SetAsString(QStringLiteral("Terítő"));
    // OldValue keeps the value from before the edit until it is posted.
    EXPECT_EQ(nev->OldValue().toString(), QStringLiteral("Abrosz"));
    EXPECT_TRUE(ds->Modified());
    ds->Post();
    EXPECT_FALSE(ds->Modified());
    EXPECT_EQ(nev->AsString(), QStringLiteral("Terítő"));

    ds->Edit();
    nev->SetAsString(QStringLiteral("eldobva"));
    ds->Cancel();
    EXPECT_EQ(nev->AsString(), QStringLiteral("Terítő"));

    // After a delete the next record becomes current, here kod 4 after kod 3. When the last one is
    // deleted there is no next record and the one before it becomes current, so kod 6 follows the
    // removal of 7.
    ds->Delete();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 4);   // the next record
    ds->Last();
    ds->Delete();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 6);
    EXPECT_EQ(Kods(ds.get()), (std::vector<int>{1, 8, 2, 4, 5, 6}));
}

// Writing outside edit or insert mode raises, and so does Post in browse mode.
TYPED_TEST(DataSetConformance, WritingNeedsEditStateAndFillsRequiredFields)
{
    auto ds = this->OpenProducts();
    TField* nev = ds->FieldByName(QStringLiteral("nev"));
    EXPECT_EQ(RaisedMessage<EDatabaseError>([&] { nev->SetAsString(QStringLiteral("x")); }),
              QStringLiteral("termek: Dataset not in edit or insert mode"));
    EXPECT_THROW(ds->Post(), EDatabaseError);
    ds->Append();
    nev->SetAsString(QStringLiteral("kulcs nélkül"));
    EXPECT_EQ(RaisedMessage<EDatabaseError>([&] { ds->Post(); }),
              QStringLiteral("termek: Field 'kod' must have a value"));
    // A Post refused for a missing required field must keep the new record and its typed values,
    // so that the user can fill in kod and post again.
    EXPECT_EQ(ds->State(), dsInsert);   // still editing after the failed Post
    ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(9);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 7);
    // Read-only may be set on an open data set; from then on every way to start a change raises.
    ds->SetReadOnly(true);
    EXPECT_FALSE(ds->CanModify());
    EXPECT_THROW(ds->Edit(), EDatabaseError);
    EXPECT_THROW(ds->Append(), EDatabaseError);
    EXPECT_THROW(ds->Delete(), EDatabaseError);
}

// Leaving a record that is being edited must not lose data: a modified record is posted and an
// untouched one is cancelled. Moving the cursor does this on its own, and CheckBrowseMode does it
// on request.
TYPED_TEST(DataSetConformance, CheckBrowseModePostsModifiedAndCancelsUntouched)
{
    auto ds = this->OpenProducts();
    ds->Edit();
    ds->FieldByName(QStringLiteral("ivtol"))->SetAsInteger(4242);
    ds->Next();   // scrolling posts
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ivtol"))->AsInteger(), 4242);
    ds->Append();
    // Nothing was entered in the new record, so it is dropped. Posting it would fail on the
    // required kod.
    ds->Next();   // an untouched new record goes away
    EXPECT_EQ(ds->RecordCount(), 6);
    ds->Edit();
    ds->FieldByName(QStringLiteral("ivtol"))->SetAsInteger(1);
    ds->CheckBrowseMode();
    EXPECT_EQ(ds->State(), dsBrowse);
}

// OnValidate runs before the value is accepted and sees the new value through the field itself. If
// it raises, the field goes back to 1000 and OnChange is not called.
TYPED_TEST(DataSetConformance, OnValidateCanRefuseAValue)
{
    auto ds = this->OpenProducts();
    TField* ivtol = ds->FieldByName(QStringLiteral("ivtol"));
    ivtol->OnValidate = [](TField* f) {
        if (f->AsInteger() < 0)
            throw EDatabaseError(QStringLiteral("negatív"));
    };
    int changes = 0;
    ivtol->OnChange = [&](TField*) { ++changes; };
    ds->Edit();
    EXPECT_THROW(ivtol->SetAsInteger(-5), EDatabaseError);
    EXPECT_EQ(ivtol->AsInteger(), 1000);
    EXPECT_EQ(changes, 0);
    ivtol->SetAsInteger(5);
    EXPECT_EQ(changes, 1);
    ds->Cancel();
}

// ---------------------------------------------------------------- events

TYPED_TEST(DataSetConformance, EventsFireInTheRtlOrder)
{
    auto ds = this->Products();
    std::vector<QString> log;
    // Makes a handler that appends its own name. The name is captured as a pointer, which is sound
    // because only string literals are passed in.
    auto rec = [&log](const char* name) { return [&log, name](TDataSet*) { log.push_back(QLatin1String(name)); }; };
    ds->BeforeOpen = rec("BeforeOpen");
    ds->AfterOpen = rec("AfterOpen");
    ds->BeforeClose = rec("BeforeClose");
    ds->AfterClose = rec("AfterClose");
    ds->BeforeInsert = rec("BeforeInsert");
    ds->AfterInsert = rec("AfterInsert");
    ds->BeforeEdit = rec("BeforeEdit");
    ds->AfterEdit = rec("AfterEdit");
    ds->BeforePost = rec("BeforePost");
    ds->AfterPost = rec("AfterPost");
    ds->BeforeCancel = rec("BeforeCancel");
    ds->AfterCancel = rec("AfterCancel");
    ds->BeforeDelete = rec("BeforeDelete");
    ds->AfterDelete = rec("AfterDelete");
    ds->BeforeScroll = rec("BeforeScroll");
    ds->AfterScroll = rec("AfterScroll");
    ds->BeforeRefresh = rec("BeforeRefresh");
    ds->AfterRefresh = rec("AfterRefresh");
    ds->OnNewRecord = [&log](TDataSet* d) {
        log.push_back(QStringLiteral("OnNewRecord"));
        // The required kod is filled in here, so the record appended in one step can be posted by
        // the next.
        d->FieldByName(QStringLiteral("kod"))->SetAsInteger(77);
    };
    struct TStep {
        const char* Name;
        std::function<void()> Run;
        std::vector<QString> Events;
    };
    auto L = [](std::initializer_list<const char*> names) {
        std::vector<QString> v;
        for (const char* n : names)
            v.push_back(QLatin1String(n));
        return v;
    };
    TDataSet* d = ds.get();
    // Each step goes on from the state the one before it left, so the steps cannot be reordered or
    // run alone: post needs the edit before it, and the cancelled insert needs the second append.
    const TStep steps[] = {
        {"open", [d] { d->Open(); }, L({"BeforeOpen", "AfterOpen", "AfterScroll"})},
        {"next", [d] { d->Next(); }, L({"BeforeScroll", "AfterScroll"})},
        {"edit", [d] { d->Edit(); }, L({"BeforeEdit", "AfterEdit"})},
        {"post", [d] { d->FieldByName(QStringLiteral("ivtol"))->SetAsInteger(5); d->Post(); }, L({"BeforePost", "AfterPost"})},
        {"edit and cancel", [d] { d->Edit(); d->Cancel(); }, L({"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"})},
        {"append", [d] { d->Append(); },
         L({"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"})},
        {"append posts the pending record", [d] { d->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("n")); d->Append(); },
         L({"BeforePost", "AfterPost", "BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"})},
        {"cancel insert", [d] { d->Cancel(); }, L({"BeforeCancel", "AfterCancel"})},
        {"delete", [d] { d->Delete(); }, L({"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"})},
        {"next at the end", [d] { d->Last(); d->Next(); }, L({"BeforeScroll", "AfterScroll", "BeforeScroll"})},
        {"refresh", [d] { d->Refresh(); }, L({"BeforeRefresh", "AfterRefresh"})},
        {"locate not found", [d] { d->Locate(QStringLiteral("kod"), 999); }, L({"BeforeScroll"})},
        {"close", [d] { d->Close(); }, L({"BeforeClose", "AfterClose"})},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Name);
        // Only the events of the step itself are compared; whatever was logged earlier is dropped
        // first.
        log.clear();
        s.Run();
        EXPECT_EQ(log, s.Events);
    }
}

// ---------------------------------------------------------------- observers

namespace {

// Writes down what a TDataSource reports about a data set. The handlers capture this, so an object
// must not be copied or moved after it is built.
struct TObserved {
    std::vector<QString> Log;
    TDataSource Source;
    explicit TObserved(TDataSet* ds)
    {
        Source.OnStateChange = [this](TDataSource* s) {
            // The number is the state's position in its enumeration: 0 is dsInactive, 1 dsBrowse
            // and 2 dsEdit.
            Log.push_back(QStringLiteral("state:%1").arg(int(s->State())));
        };
        Source.OnDataChange = [this](TDataSource*, TField* f) {
            // A null field means that the record as a whole may have changed; otherwise only the
            // named field did.
            Log.push_back(f ? QStringLiteral("data:") + f->FieldName() : QStringLiteral("data"));
        };
        // The handlers are already in place when the data set is attached, so reports caused by
        // attaching to an open one are logged too. Tests that do so clear the log first.
        Source.SetDataSet(ds);
    }
};

// Records the notifications a data-aware control receives through its link, one word for each
// virtual method that is overridden.
class TRecordingLink : public TDataLink {
public:
    std::vector<QString> Log;
protected:
    void ActiveChanged() override { Log.push_back(Active() ? QStringLiteral("active") : QStringLiteral("inactive")); }
    void EditingChanged() override { Log.push_back(Editing() ? QStringLiteral("editing") : QStringLiteral("browsing")); }
    void DataSetChanged() override { Log.push_back(QStringLiteral("changed")); }
    void DataSetScrolled(int) override { Log.push_back(QStringLiteral("scrolled")); }
    // With a null field the entry ends after the colon, which stands for the whole record.
    void RecordChanged(TField* f) override { Log.push_back(QStringLiteral("record:") + (f ? f->FieldName() : QString())); }
};

}  // namespace

// A change of state is reported before the data, so a listener already sees the new state when it
// reads the fields. Closing reports only the state, as there is no data left.
TYPED_TEST(DataSetConformance, DataSourceTellsStateAndDataChanges)
{
    auto ds = this->Products();
    TObserved o(ds.get());
    auto L = [](std::initializer_list<QString> v) { return std::vector<QString>(v); };
    ds->Open();
    EXPECT_EQ(o.Log, L({QStringLiteral("state:1"), QStringLiteral("data")}));
    o.Log.clear();
    ds->Next();
    EXPECT_EQ(o.Log, L({QStringLiteral("data")}));
    o.Log.clear();
    ds->Edit();
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("x"));
    EXPECT_EQ(o.Log, L({QStringLiteral("state:2"), QStringLiteral("data"), QStringLiteral("data:nev")}));
    o.Log.clear();
    ds->Post();
    EXPECT_EQ(o.Log, L({QStringLiteral("state:1"), QStringLiteral("data")}));
    EXPECT_EQ(o.Source.State(), dsBrowse);
    o.Log.clear();
    ds->Close();
    EXPECT_EQ(o.Log, L({QStringLiteral("state:0")}));
}

// DisableControls calls are counted. Only the EnableControls that matches the outermost one
// delivers, and everything that happened in between is merged into a single notification.
TYPED_TEST(DataSetConformance, DisabledControlsDeferOneNotification)
{
    auto ds = this->OpenProducts();
    TObserved o(ds.get());
    TRecordingLink link;
    link.SetDataSource(&o.Source);
    o.Log.clear();
    link.Log.clear();
    ds->DisableControls();
    ds->DisableControls();
    EXPECT_TRUE(ds->ControlsDisabled());
    ds->Next();
    ds->Next();
    ds->Edit();
    ds->FieldByName(QStringLiteral("ivtol"))->SetAsInteger(1);
    ds->Post();
    // The first of two calls brings the count from 2 to 1, so nothing may be delivered yet.
    ds->EnableControls();
    EXPECT_TRUE(o.Log.empty());
    EXPECT_TRUE(link.Log.empty());
    ds->EnableControls();
    EXPECT_FALSE(ds->ControlsDisabled());
    // The edit was posted again before the controls came back, so the state is browse as at the
    // start and no state entry appears, only one for the data.
    EXPECT_EQ(o.Log, std::vector<QString>{QStringLiteral("data")});
    EXPECT_EQ(link.Log, std::vector<QString>{QStringLiteral("changed")});
    // Nothing happened: nothing is delivered.
    o.Log.clear();
    ds->DisableControls();
    ds->EnableControls();
    EXPECT_TRUE(o.Log.empty());
    // A state left different is told as well.
    ds->DisableControls();
    ds->Edit();
    ds->EnableControls();
    // Here the data set is still in edit when the controls return, so the state is reported first
    // and the data after it.
    EXPECT_EQ(o.Log, (std::vector<QString>{QStringLiteral("state:2"), QStringLiteral("data")}));
    ds->Cancel();
}

// The expected log follows the calls one by one: open, next, edit with its record refresh, the
// field change, and cancel, which reports browsing and then the restored record.
TYPED_TEST(DataSetConformance, DataLinksSeeFieldAndRecordChanges)
{
    auto ds = this->Products();
    TDataSource src;
    src.SetDataSet(ds.get());
    TRecordingLink link;
    link.SetDataSource(&src);
    ds->Open();
    ds->Next();
    ds->Edit();
    ds->FieldByName(QStringLiteral("gep"))->SetAsInteger(3);
    ds->Cancel();
    EXPECT_EQ(link.Log, (std::vector<QString>{QStringLiteral("active"), QStringLiteral("scrolled"),
                                              QStringLiteral("editing"), QStringLiteral("record:"),
                                              QStringLiteral("record:gep"), QStringLiteral("browsing"),
                                              QStringLiteral("record:")}));
    EXPECT_TRUE(link.Active());
    EXPECT_EQ(link.DataSet(), ds.get());
    src.SetEnabled(false);
    // A disabled source makes its links inactive although the data set itself stays open.
    EXPECT_FALSE(link.Active());
    ds.reset();   // a destroyed data set leaves the source without one
    EXPECT_EQ(src.DataSet(), nullptr);
}

namespace {

// Logs the row-level notifications with their positions.
class TRowLink : public TDataLink {
public:
    std::vector<QString> Log;
    // Returns the entries joined by spaces and empties the log, so every call covers only what
    // happened since the last one.
    QString Take()
    {
        QStringList l(Log.begin(), Log.end());
        Log.clear();
        return l.join(QLatin1Char(' '));
    }
protected:
    void DataSetChanged() override { Log.push_back(QStringLiteral("reset")); }
    void DataSetScrolled(int n) override { Log.push_back(QStringLiteral("scroll:%1").arg(n)); }
    // Rows count from 0 here, unlike RecNo: an insert at record 3 is logged as ins:2+1, row 2 and
    // one record.
    void RecordsInserted(int row, int count) override { Log.push_back(QStringLiteral("ins:%1+%2").arg(row).arg(count)); }
    void RecordDeleted(int row) override { Log.push_back(QStringLiteral("del:%1").arg(row)); }
    void RecordMoved(int from, int to) override { Log.push_back(QStringLiteral("move:%1>%2").arg(from).arg(to)); }
    void RecordChanged(TField* f) override { Log.push_back(QStringLiteral("rec:") + (f ? f->FieldName() : QString())); }
};

}  // namespace

// A grid can update single rows only if the notifications name the right positions. Each step
// checks the exact messages, and most changes also the resulting order.
TYPED_TEST(DataSetConformance, LinksLearnWhatChangedAndWhere)
{
    auto ds = this->OpenProducts();
    TDataSource src;
    src.SetDataSet(ds.get());
    TRowLink link;
    link.SetDataSource(&src);
    TField* kod = ds->FieldByName(QStringLiteral("kod"));
    TField* ivtol = ds->FieldByName(QStringLiteral("ivtol"));
    TField* gep = ds->FieldByName(QStringLiteral("gep"));
    struct TStep {
        const char* What;
        std::function<void()> Run;
        QString Log;
        // Checking the order walks the data set with Kods, which leaves it on the last record. The
        // scroll distances of the following step are counted from there.
        std::vector<int> Kods;   // empty: not checked (checking ends on the last record)
    };
    const std::vector<TStep> steps = {
        {"next", [&] { ds->Next(); }, QStringLiteral("scroll:1"), {}},
        {"recno 5", [&] { ds->SetRecNo(5); }, QStringLiteral("scroll:3"), {}},
        {"moveby -3", [&] { ds->MoveBy(-3); }, QStringLiteral("scroll:-3"), {}},
        {"last", [&] { ds->Last(); }, QStringLiteral("scroll:4"), {}},
        {"first", [&] { ds->First(); }, QStringLiteral("scroll:-5"), {}},
        {"edit a field and post", [&] { ds->Edit(); ivtol->SetAsInteger(1100); ds->Post(); },
         QStringLiteral("rec: rec:ivtol rec:"), {1, 2, 3, 4, 5, 6}},
        {"insert at the third", [&] { ds->SetRecNo(3); ds->Insert(); kod->SetAsInteger(7); },
         QStringLiteral("scroll:-3 ins:2+1 rec:kod"), {}},
        {"post where it was inserted", [&] { ds->Post(); }, QStringLiteral("rec:"), {1, 2, 7, 3, 4, 5, 6}},
        {"append and cancel", [&] { ds->Append(); ds->Cancel(); }, QStringLiteral("ins:7+1 del:7"), {}},
        {"edit and cancel", [&] { ds->Edit(); ds->Cancel(); }, QStringLiteral("rec: rec:"), {}},
        {"delete the fourth", [&] { ds->SetRecNo(4); ds->Delete(); }, QStringLiteral("scroll:-3 del:3"),
         {1, 2, 7, 4, 5, 6}},
        // In ivtol order (kod: ivtol) 7: null, 4: 800, 1: 1100, 5: 1500, 2: 2000, 6: 3000.
        {"order by ivtol", [&] { ds->SetIndexFieldNames(QStringLiteral("ivtol")); }, QStringLiteral("reset"),
         {7, 4, 1, 5, 2, 6}},
        {"post moves it", [&] { ds->SetRecNo(2); ds->Edit(); ivtol->SetAsInteger(2500); ds->Post(); },
         QStringLiteral("scroll:-4 rec: rec:ivtol move:1>4"), {7, 1, 5, 2, 4, 6}},
        {"insert lands in order", [&] { ds->Insert(); kod->SetAsInteger(8); ivtol->SetAsInteger(1200); ds->Post(); },
         QStringLiteral("ins:5+1 rec:kod rec:ivtol move:5>2"), {7, 1, 8, 5, 2, 4, 6}},
        {"filter gep = 12", [&] {
             // Two resets are expected: one for dropping the order and one for switching the
             // filter on. Setting the filter text between them is silent, as filtering is still
             // off.
             ds->SetIndexFieldNames(QString());
             ds->SetFilter(QStringLiteral("gep = 12"));
             ds->SetFiltered(true);
         }, QStringLiteral("reset reset"), {1, 2, 5}},
        {"post hides it", [&] { ds->SetRecNo(2); ds->Edit(); gep->SetAsInteger(14); ds->Post(); },
         QStringLiteral("scroll:-1 rec: rec:gep del:1"), {1, 5}},
    };
    for (const TStep& st : steps) {
        SCOPED_TRACE(st.What);
        link.Log.clear();
        st.Run();
        EXPECT_EQ(link.Take().toStdString(), st.Log.toStdString());
        if (!st.Kods.empty()) {
            EXPECT_EQ(Kods(ds.get()), st.Kods);
            // The walk in Kods logs scrolls of its own, which must not be mistaken for messages of
            // the next step.
            link.Log.clear();
        }
    }
}

// An event has one assignable handler and any number of listeners. The handler runs first, then
// the listeners in the order they were added.
TYPED_TEST(DataSetConformance, EventsTakeSeveralListenersBesideTheHandler)
{
    auto ds = this->OpenProducts();
    std::vector<QString> log;
    ds->BeforePost = [&](TDataSet*) { log.push_back(QStringLiteral("form")); };
    // AddListener returns an id, which is needed later to remove this listener and no other.
    const int lock = ds->BeforePost.AddListener([&](TDataSet*) { log.push_back(QStringLiteral("lock")); });
    ds->BeforePost.AddListener([&](TDataSet*) { log.push_back(QStringLiteral("log")); });
    ds->AfterScroll.AddListener([&](TDataSet* d) { log.push_back(QStringLiteral("scroll:%1").arg(d->RecNo())); });
    auto post = [&] {
        ds->Edit();
        ds->FieldByName(QStringLiteral("ivtol"))->SetAsInteger(5);
        ds->Post();
    };
    post();
    ds->Next();
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("form"), QStringLiteral("lock"), QStringLiteral("log"),
                                         QStringLiteral("scroll:2")}));
    // The handler is replaced, the listeners stay; a removed one is gone.
    log.clear();
    ds->BeforePost = [&](TDataSet*) { log.push_back(QStringLiteral("form2")); };
    ds->BeforePost.RemoveListener(lock);
    post();
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("form2"), QStringLiteral("log")}));
    // A listener that raises stops the post; the record stays in edit.
    log.clear();
    ds->BeforePost = nullptr;
    // The raising listener is added last, so the log listener has already run when the post is
    // stopped. A listener therefore cannot take its own call as proof that the record will be
    // stored.
    ds->BeforePost.AddListener([](TDataSet* d) { DatabaseError(QStringLiteral("Locked"), d); });
    ds->Edit();
    ds->FieldByName(QStringLiteral("ivtol"))->SetAsInteger(6);
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(log, std::vector<QString>{QStringLiteral("log")});
    ds->Cancel();
}

// The detail data set is tied to the master through a data source and shows only the items of the
// master's current record. Records 1 and 2 lead to the same items.
TYPED_TEST(DataSetConformance, DetailFollowsTheMasterRecord)
{
    auto master = this->OpenProducts();
    // Declared before the detail, so that it is still alive when the detail that refers to it is
    // destroyed.
    TDataSource ms;
    ms.SetDataSet(master.get());
    auto detail = this->Items(&ms);
    struct TCase {
        int RecNo;
        std::vector<int> Items;
    };
    const TCase cases[] = {{1, {1, 2, 5}}, {3, {3}}, {6, {4}}, {2, {1, 2, 5}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.RecNo);
        master->SetRecNo(c.RecNo);
        EXPECT_EQ(Kods(detail.get()), c.Items);
    }
    // While the master's controls are disabled the detail stays; it catches
    // up when they are enabled again.
    master->SetRecNo(1);
    master->DisableControls();
    master->SetRecNo(3);
    // The master already stands on record 3, but the detail still holds the three items of record
    // 1. This spares a reload for every step of a loop over the master.
    EXPECT_EQ(detail->RecordCount(), 3);
    master->EnableControls();
    EXPECT_EQ(Kods(detail.get()), std::vector<int>{3});
}

}  // namespace test_conformance
