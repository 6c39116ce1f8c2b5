// Loading a data set stored as XML: choosing the DataSet, the field kinds,
// the record count, the date-time texts with and without an offset, and
// the errors of malformed documents.
#include "communication/attachments/xmldataset.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/envscope.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <time.h>

namespace test_xmldataset {

namespace {

using xmldataset::XMLDataSetBetoltesSzovegbol;

// Puts the sets under one root element, so that several DataSets can stand side by side in a
// single document.
QString Doc(const QString& Sets)
{
    return QStringLiteral("<?xml version=\"1.0\"?><root>") + Sets + QStringLiteral("</root>");
}

// One DataSet with one column of that type and the given Value texts.
QString OneColumn(const QString& Type, const QStringList& Values, const QString& Name = QStringLiteral("T"))
{
    // Each value becomes a Record with one Field. The text goes in unescaped, so a value must not
    // hold a quote, < or &.
    QString rows;
    for (const QString& v : Values)
        rows += QStringLiteral("<Record><Field Name=\"v\" Value=\"%1\"/></Record>").arg(v);
    // Count comes from the number of values and so agrees with the rows; a test that needs a wrong
    // count rewrites the finished text.
    return QStringLiteral("<DataSet Name=\"%1\"><Meta><Field Name=\"v\" Type=\"%2\" Size=\"20\"/></Meta>"
                          "<Records Count=\"%3\">%4</Records></DataSet>")
        .arg(Name, Type, QString::number(Values.size()), rows);
}

// Runs f and gives back the text of the Exception it raises. If nothing is raised, the placeholder
// text makes a comparison with an expected message fail readably. Exceptions of other types pass
// through to the test framework.
QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

TEST(XMLDataSet, ChoosesTheDataSetByNameWithoutCaseAndLeavesTheTargetForAnUnknownName)
{
    // The two sets differ in both column type and row count, so each check below tells which one
    // was loaded.
    const QString xml = Doc(OneColumn("ftString", {"a1", "a2"}, "Alpha") + OneColumn("ftInteger", {"7"}, "Beta"));
    TClientDataSet t;
    XMLDataSetBetoltesSzovegbol(xml, &t, QStringLiteral("beta"));
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("v")->DataType(), ftInteger);
    EXPECT_EQ(t.FieldByName("v")->AsInteger(), 7);

    // An empty name takes the first DataSet. The target still holds Beta here, so its integer
    // column must give way to the string column.
    XMLDataSetBetoltesSzovegbol(xml, &t, QString());
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("v")->DataType(), ftString);
    EXPECT_EQ(t.FieldByName("v")->AsString(), "a1");

    // An unknown name raises no error. The two rows expected are those of Alpha from the load
    // before, so the order of these loads matters.
    XMLDataSetBetoltesSzovegbol(xml, &t, QStringLiteral("Gamma"));
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("v")->DataType(), ftString);
}

TEST(XMLDataSet, MetaAndRecordsAreFoundDeeperAndCaseIsIgnoredInElementNames)
{
    // META sits one level down inside wrap, while records is a direct child, and the element names
    // differ in case from those OneColumn writes. The record gives only column a.
    const QString xml = Doc(
        "<dataset Name=\"x\"><wrap><META><Field Name=\"a\" Type=\"ftWideString\" Size=\"30\" Req=\"1\"/>"
        "<Field Name=\"b\" Type=\"ftInteger\"/></META></wrap>"
        "<records Count=\"1\"><record><field Name=\"a\" Value=\"árvíztűrő\"/></record></records></dataset>");
    TClientDataSet t;
    XMLDataSetBetoltesSzovegbol(xml, &t);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("a")->AsString(), QStringLiteral("árvíztűrő"));
    EXPECT_EQ(t.FieldByName("a")->Size(), 30);
    EXPECT_TRUE(t.FieldByName("a")->Required());
    // A column without a Field in the record stays null.
    EXPECT_TRUE(t.FieldByName("b")->IsNull());
}

TEST(XMLDataSet, ValuesOfEachKind)
{
    // A decimal comma is set globally to show that 12.5 in the XML is read with a point all the
    // same. The setting is shared by the process, so it is put back at the end.
    TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    TClientDataSet t;

    // Only "1" gives true here; the word "true" loads as false without an error.
    XMLDataSetBetoltesSzovegbol(Doc(OneColumn("ftBoolean", {"1", "true", "0"})), &t);
    QList<bool> flags;
    for (t.First(); !t.Eof(); t.Next())
        flags << t.FieldByName("v")->AsBoolean();
    EXPECT_EQ(flags, (QList<bool>{true, false, false}));

    XMLDataSetBetoltesSzovegbol(Doc(OneColumn("ftFloat", {"12.5"})), &t);
    EXPECT_DOUBLE_EQ(t.FieldByName("v")->AsFloat(), 12.5);

    // A date column drops the time of day: 15:40 is gone and the bare day remains.
    XMLDataSetBetoltesSzovegbol(Doc(OneColumn("ftDate", {"2021-03-10 15:40:00"})), &t);
    EXPECT_EQ(t.FieldByName("v")->AsDateTime(), EncodeDate(2021, 3, 10));

    // A time column also takes a full date and time text; a bare "15:40:00" is refused, as the
    // error cases show.
    XMLDataSetBetoltesSzovegbol(Doc(OneColumn("ftTime", {"2021-03-10 15:40:00"})), &t);
    EXPECT_EQ(DateTimeToQDateTime(t.FieldByName("v")->AsDateTime()).time(), QTime(15, 40));

    // The fraction is milliseconds in three digits: .250 is 250 ms, while .5 counts as malformed.
    XMLDataSetBetoltesSzovegbol(Doc(OneColumn("ftDateTime", {"2021-03-10 15:40:00.250"})), &t);
    EXPECT_EQ(DateTimeToQDateTime(t.FieldByName("v")->AsDateTime()), QDateTime(QDate(2021, 3, 10), QTime(15, 40, 0, 250)));

    // A blob is written as pairs of hex digits, so ten digits give the five bytes of Hello.
    XMLDataSetBetoltesSzovegbol(Doc(OneColumn("ftBlob", {"48656C6C6F"})), &t);
    EXPECT_EQ(t.FieldByName("v")->AsBytes(), QByteArray("Hello"));
    FormatSettings() = saved;
}

TEST(XMLDataSet, AnOffsetIsReadInTheRealZoneInSummerAndWinter)
{
    // The zone has to be set before tzset, which makes the C library read TZ again.
    tvxtest::TEnvScope tz("TZ", "Europe/Budapest");
    tzset();
    struct Case { const char* Text; QDateTime Local; };
    // Budapest is two hours ahead of UTC in summer and one in winter, so 12:00+00:00 gives 14:00
    // in July and 13:00 in January. For -03:30, 12:00 is 15:30 UTC and so 17:30 local. A text
    // without an offset is already local time.
    const Case cases[] = {
        {"2021-07-01 12:00:00+00:00", QDateTime(QDate(2021, 7, 1), QTime(14, 0))},
        {"2021-01-10 12:00:00+00", QDateTime(QDate(2021, 1, 10), QTime(13, 0))},
        {"2021-07-01 12:00:00+02", QDateTime(QDate(2021, 7, 1), QTime(12, 0))},
        {"2021-07-01 12:00:00-03:30", QDateTime(QDate(2021, 7, 1), QTime(17, 30))},
        {"2021-07-01 12:00:00", QDateTime(QDate(2021, 7, 1), QTime(12, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DateTimeToQDateTime(xmldataset::ISOStrToDateTime(QString::fromLatin1(c.Text))), c.Local);
    }
}

TEST(XMLDataSet, ErrorsOfMalformedDocumentsAndValues)
{
    struct Case { const char* Name; QString Xml; QString Error; };
    // The first case has three records under a Count rewritten to 2. The two hex cases differ:
    // "486" has an odd number of digits, "4G" an even number but a character that is no hex digit.
    const Case cases[] = {
        {"record count", Doc(OneColumn("ftString", {"a", "b", "c"}).replace("Count=\"3\"", "Count=\"2\"")),
         "Invalid record count in XML DataSet!"},
        {"no DataSet element", Doc("<Other/>"), QStringLiteral("Hiányzó XML tag (név: \"DataSet\")!")},
        {"no Records element", Doc("<DataSet><Meta><Field Name=\"v\" Type=\"ftString\"/></Meta></DataSet>"), QStringLiteral("Hiányzó XML tag (név: \"Records\")!")},
        {"type without a value kind", Doc(OneColumn("ftBCD", {"1"})), "Invalid Field Type!"},
        {"odd hex", Doc(OneColumn("ftBlob", {"486"})), QStringLiteral("Érvénytelen hexa string érték!")},
        {"bad hex digit", Doc(OneColumn("ftBlob", {"4G"})), QStringLiteral("Érvénytelen hexa string érték!")},
        {"date", Doc(OneColumn("ftDateTime", {"2021-3-10"})), "Invalid date part!"},
        {"time only", Doc(OneColumn("ftTime", {"15:40:00"})), "Invalid date part!"},
        {"time", Doc(OneColumn("ftDateTime", {"2021-03-10 15:4"})), "Invalid time part!"},
        {"msec", Doc(OneColumn("ftDateTime", {"2021-03-10 15:40:00.5"})), "Invalid msec part!"},
        {"trailing", Doc(OneColumn("ftDateTime", {"2021-03-10 15:40:00 x"})), "Invalid/unknown part of the datetime value!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TClientDataSet t;
        // The target starts with one row and a column that none of the documents has, so a load
        // that replaced it would show by the loss of that column.
        t.FieldDefs().Add("keep", ftInteger);
        t.CreateDataSet();
        t.Append();
        t.FieldByName("keep")->SetAsInteger(1);
        t.Post();
        EXPECT_EQ(Message([&] { XMLDataSetBetoltesSzovegbol(c.Xml, &t); }), c.Error);
        // The target is loaded only at the end: a failure leaves it as it was.
        ASSERT_TRUE(t.FindField("keep"));
        EXPECT_EQ(t.RecordCount(), 1);
    }
}

TEST(XMLDataSet, AnUnknownColumnNameRaisesTheFieldError)
{
    TClientDataSet t;
    // Meta still declares v, but the record now names w. The searched text runs on to Value, which
    // keeps the Meta line, where Type follows the name, unchanged.
    const QString xml = Doc(OneColumn("ftString", {"a"}).replace("<Field Name=\"v\" Value", "<Field Name=\"w\" Value"));
    // Only the fact of an error is checked, not its wording. The opposite case, a declared column
    // missing from a record, is no error and gives null.
    EXPECT_NE(Message([&] { XMLDataSetBetoltesSzovegbol(xml, &t); }), "(no error)");
}

}  // namespace

}  // namespace test_xmldataset
