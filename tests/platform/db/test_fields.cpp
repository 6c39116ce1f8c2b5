// Field texts against the RTL routines they stand for.
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"

#include <gtest/gtest.h>

#include <random>

namespace test_fields {

// Each row holds one value in a date, a date-time and a timestamp field. The same rows are checked
// twice, the second time under changed settings, so a field text kept from the first pass would no
// longer match.
TEST(Fields, DateTextsEqualFormatDateTimeForEveryValue)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("d"), ftDate);
    ds.FieldDefs().Add(QStringLiteral("dt"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("ts"), ftTimeStamp);
    ds.CreateDataSet();
    // Some values sit close to a rounding edge: 45000.0 + 0.9999999 is 8.64 ms short of the next
    // midnight, and OneMillisecond / 2 is half of the smallest step used here.
    std::vector<double> values = {0.0, -1.25, -693593.0, 2958465.0, EncodeDate(2024, 2, 29), 45000.5,
                                  45000.0 + 0.9999999, 45000.0 + OneMillisecond / 2, 45000.0 + OneMillisecond,
                                  EncodeDateTime(2023, 12, 31, 23, 59, 59, 999)};
    // The fixed seed gives the same 300 extra values on every run, so a failure can be repeated.
    std::mt19937 rnd(7);
    std::uniform_real_distribution<double> any(-700000.0, 2958465.0);
    for (int i = 0; i < 300; ++i)
        values.push_back(any(rnd));
    for (double v : values) {
        ds.Append();
        ds.FieldByName(QStringLiteral("d"))->SetAsDateTime(v);
        ds.FieldByName(QStringLiteral("dt"))->SetAsDateTime(v);
        ds.FieldByName(QStringLiteral("ts"))->SetAsDateTime(v);
        ds.Post();
    }
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        TField* d = ds.FieldByName(QStringLiteral("d"));
        TField* dt = ds.FieldByName(QStringLiteral("dt"));
        TField* ts = ds.FieldByName(QStringLiteral("ts"));
        ds.First();
        while (!ds.Eof()) {
            SCOPED_TRACE(dt->AsFloat());
            // The expected text starts from the field's own AsDateTime, not from v, so whatever
            // the field drops when it is set does not count as a text difference.
            EXPECT_EQ(d->DisplayText(), FormatDateTime(FormatSettings().ShortDateFormat, d->AsDateTime()));
            EXPECT_EQ(d->AsString(), FormatDateTime(FormatSettings().ShortDateFormat, d->AsDateTime()));
            EXPECT_EQ(dt->DisplayText(), FormatDateTime(QStringLiteral("c"), dt->AsDateTime()));
            EXPECT_EQ(dt->AsString(), DateTimeToStr(dt->AsDateTime()));
            EXPECT_EQ(ts->Text(), FormatDateTime(QString(), ts->AsDateTime()));
            ds.Next();
        }
    };
    check("Hungarian settings");
    TFormatSettings other = TFormatSettings::Hungarian();
    other.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    other.TimeSeparator = u'.';
    TFormatSettingsScope scope(other);
    check("other settings");
}

}  // namespace test_fields
