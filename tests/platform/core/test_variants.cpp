#include "platform/core/variants.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "tests/support/raised.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QStringList>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>

namespace test_variants {

namespace {

using tvxtest::RaisedMessage;

QString CastText(const char* from, const char* to)
{
    return QStringLiteral("Could not convert variant of type (%1) into type (%2)")
        .arg(QLatin1String(from), QLatin1String(to));
}

}  // namespace

TEST(Variants, NullAndUnassignedAreDistinct)
{
    struct Case {
        const char* name;
        QVariant v;
        bool isNull, isEmpty;
        const char* typeName;
    };
    const Case cases[] = {
        {"Null", Null(), true, false, "Null"},
        {"Unassigned", Unassigned(), false, true, "Empty"},
        {"QVariant()", QVariant(), false, true, "Empty"},
        {"zero", QVariant(0), false, false, "Integer"},
        {"null QString", QVariant(QString()), false, false, "String"},
        {"empty text", QVariant(QStringLiteral("")), false, false, "String"},
        {"false", QVariant(false), false, false, "Boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarIsNull(c.v), c.isNull);
        EXPECT_EQ(VarIsEmpty(c.v), c.isEmpty);
        EXPECT_EQ(VarIsClear(c.v), c.isNull || c.isEmpty);
        EXPECT_EQ(VarTypeName(c.v), QString::fromLatin1(c.typeName));
    }
    // Copies stay what they were.
    const QVariant n = Null();
    QVariant copy = n;
    EXPECT_TRUE(VarIsNull(copy));
    QVariantList list{Null(), Unassigned()};
    EXPECT_TRUE(VarIsNull(list.at(0)));
    EXPECT_TRUE(VarIsEmpty(list.at(1)));
}

TEST(Variants, KindsAndTypeNames)
{
    struct Case {
        const char* name;
        QVariant v;
        bool str, numeric, ordinal, isFloat, isBool, dateTime, array;
        const char* typeName;
    };
    const Case cases[] = {
        {"int", QVariant(1), false, true, true, false, false, false, false, "Integer"},
        {"int64", QVariant(qint64(1)), false, true, true, false, false, false, false, "Int64"},
        {"uint", QVariant(1u), false, true, true, false, false, false, false, "LongWord"},
        {"uint64", QVariant(quint64(1)), false, true, true, false, false, false, false, "UInt64"},
        {"short", QVariant::fromValue(short(1)), false, true, true, false, false, false, false, "Smallint"},
        {"byte", QVariant::fromValue(uchar(1)), false, true, true, false, false, false, false, "Byte"},
        {"double", QVariant(1.5), false, true, false, true, false, false, false, "Double"},
        {"single", QVariant(1.5f), false, true, false, true, false, false, false, "Single"},
        {"bool", QVariant(true), false, false, true, false, true, false, false, "Boolean"},
        {"string", QVariant(QStringLiteral("x")), true, false, false, false, false, false, false, "String"},
        {"bytes", QVariant(QByteArray("x")), true, false, false, false, false, false, false, "String"},
        {"char", QVariant(QChar(u'x')), true, false, false, false, false, false, false, "String"},
        {"date", QVariant(QDate(2024, 1, 1)), false, false, false, false, false, true, false, "Date"},
        {"time", QVariant(QTime(1, 2)), false, false, false, false, false, true, false, "Date"},
        {"datetime", QVariant(QDateTime(QDate(2024, 1, 1), QTime(1, 2))), false, false, false, false, false, true, false, "Date"},
        {"var array", VarArrayOf({1, 2}, 1), false, false, false, false, false, false, true, "Array Variant"},
        {"list", QVariant(QVariantList{1}), false, false, false, false, false, false, true, "Array Variant"},
        {"Null", Null(), false, false, false, false, false, false, false, "Null"},
        {"Empty", QVariant(), false, false, false, false, false, false, false, "Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarIsStr(c.v), c.str);
        EXPECT_EQ(VarIsNumeric(c.v), c.numeric);
        EXPECT_EQ(VarIsOrdinal(c.v), c.ordinal);
        EXPECT_EQ(VarIsFloat(c.v), c.isFloat);
        EXPECT_EQ(VarIsBool(c.v), c.isBool);
        EXPECT_EQ(VarIsDateTime(c.v), c.dateTime);
        EXPECT_EQ(VarIsArray(c.v), c.array);
        EXPECT_EQ(VarTypeName(c.v), QString::fromLatin1(c.typeName));
    }
}

TEST(Variants, VarToStr)
{
    struct Case {
        const char* name;
        QVariant v;
        const char* expected;
    };
    const Case cases[] = {
        {"Null", Null(), ""},
        {"Empty", QVariant(), ""},
        {"int", QVariant(-12), "-12"},
        {"int64", QVariant(Q_INT64_C(9007199254740993)), "9007199254740993"},
        {"uint64", QVariant(Q_UINT64_C(18446744073709551615)), "18446744073709551615"},
        {"true", QVariant(true), "True"},
        {"false", QVariant(false), "False"},
        {"float uses the decimal comma", QVariant(1.5), "1,5"},
        {"single shows 7 digits", QVariant(1.1f), "1,1"},
        {"text", QVariant(QStringLiteral("Győr")), "Győr"},
        {"bytes are UTF-8", QVariant(QStringLiteral("Győr").toUtf8()), "Győr"},
        {"date", QVariant(QDate(2024, 3, 1)), "2024.03.01."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarToStr(c.v), QString::fromUtf8(c.expected));
    }
    const TDateTime dt = EncodeDateTime(2024, 3, 1, 14, 5, 0, 0);
    EXPECT_EQ(VarToStr(QVariant(DateTimeToQDateTime(dt))), DateTimeToStr(dt));
    EXPECT_EQ(VarToStr(QVariant(QTime(14, 5))), TimeToStr(EncodeTime(14, 5, 0, 0)));

    EXPECT_EQ(VarToStrDef(Null(), QStringLiteral("n/a")), QStringLiteral("n/a"));
    EXPECT_EQ(VarToStrDef(QVariant(), QStringLiteral("n/a")), QString());
    EXPECT_EQ(VarToStrDef(QVariant(7), QStringLiteral("n/a")), QStringLiteral("7"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToStr(VarArrayOf({1})); }), CastText("Array Variant", "String"));
}

TEST(Variants, NullRaisesForNumbersAndEmptyIsZero)
{
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToInt(Null()); }), CastText("Null", "Integer"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToInt64(Null()); }), CastText("Null", "Int64"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToFloat(Null()); }), CastText("Null", "Double"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToBool(Null()); }), CastText("Null", "Boolean"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToDateTime(Null()); }), CastText("Null", "Date"));
    EXPECT_EQ(VarToInt(QVariant()), 0);
    EXPECT_EQ(VarToInt64(QVariant()), 0);
    EXPECT_EQ(VarToFloat(QVariant()), 0.0);
    EXPECT_FALSE(VarToBool(QVariant()));
    EXPECT_EQ(VarToDateTime(QVariant()), 0.0);
}

TEST(Variants, NumericConversions)
{
    struct Case {
        const char* name;
        QVariant v;
        const char* intError;   // nullptr: converts to asInt
        int asInt;
        double asFloat;
    };
    const Case cases[] = {
        {"int", QVariant(42), nullptr, 42, 42},
        {"half rounds to even down", QVariant(2.5), nullptr, 2, 2.5},
        {"half rounds to even up", QVariant(3.5), nullptr, 4, 3.5},
        {"negative half", QVariant(-2.5), nullptr, -2, -2.5},
        {"near half", QVariant(2.5000001), nullptr, 3, 2.5000001},
        {"true is -1", QVariant(true), nullptr, -1, -1},
        {"false", QVariant(false), nullptr, 0, 0},
        {"text", QVariant(QStringLiteral("123")), nullptr, 123, 123},
        {"text with comma", QVariant(QStringLiteral("2,5")), nullptr, 2, 2.5},
        {"negative text", QVariant(QStringLiteral("-7")), nullptr, -7, -7},
        {"bytes", QVariant(QByteArray("15")), nullptr, 15, 15},
        {"date", QVariant(QDate(1900, 1, 1)), nullptr, 2, 2},
        {"datetime", QVariant(QDateTime(QDate(1899, 12, 30), QTime(18, 0))), nullptr, 1, 0.75},
        {"big int64", QVariant(Q_INT64_C(3000000000)), "Int64", 0, 3000000000.0},
        {"big double", QVariant(1e10), "Double", 0, 1e10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.intError)
            EXPECT_EQ(RaisedMessage<EConvertError>([&] { VarToInt(c.v); }), CastText(c.intError, "Integer"));
        else
            EXPECT_EQ(VarToInt(c.v), c.asInt);
        EXPECT_EQ(VarToFloat(c.v), c.asFloat);
    }
    EXPECT_EQ(VarToInt64(QVariant(Q_INT64_C(3000000000))), Q_INT64_C(3000000000));
    EXPECT_EQ(VarToInt64(QVariant(1e15 + 0.5)), Q_INT64_C(1000000000000000));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToInt64(QVariant(Q_UINT64_C(18446744073709551615))); }),
              CastText("UInt64", "Int64"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToInt64(QVariant(std::nan(""))); }), CastText("Double", "Int64"));

    for (const char* bad : {"abc", "", "12a"}) {
        SCOPED_TRACE(bad);
        const QVariant v(QString::fromUtf8(bad));
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { VarToInt(v); }), CastText("String", "Integer"));
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { VarToFloat(v); }), CastText("String", "Double"));
    }
}

TEST(Variants, TextConvertsWithTheProgramsFormatSettings)
{
    EXPECT_EQ(VarToFloat(QVariant(QStringLiteral("1,25"))), 1.25);
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToFloat(QVariant(QStringLiteral("1.25"))); }),
              CastText("String", "Double"));
    {
        TFormatSettingsScope scope(TFormatSettings::Invariant());
        EXPECT_EQ(VarToFloat(QVariant(QStringLiteral("1.25"))), 1.25);
        EXPECT_EQ(VarToStr(QVariant(1.25)), QStringLiteral("1.25"));
    }
    EXPECT_EQ(VarToStr(QVariant(1.25)), QStringLiteral("1,25"));
    EXPECT_EQ(VarToDateTime(QVariant(QStringLiteral("2024.03.01."))), EncodeDate(2024, 3, 1));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToDateTime(QVariant(QStringLiteral("holnap"))); }),
              CastText("String", "Date"));
}

TEST(Variants, BooleanAndDateConversions)
{
    struct Case {
        const char* name;
        QVariant v;
        bool expected;
    };
    const Case cases[] = {
        {"true", QVariant(true), true},
        {"zero", QVariant(0), false},
        {"minus one", QVariant(-1), true},
        {"fraction", QVariant(0.5), true},
        {"text True", QVariant(QStringLiteral("True")), true},
        {"text false", QVariant(QStringLiteral("false")), false},
        {"text 0", QVariant(QStringLiteral("0")), false},
        {"text 1", QVariant(QStringLiteral("1")), true},
        {"text 0,0", QVariant(QStringLiteral("0,0")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarToBool(c.v), c.expected);
    }
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToBool(QVariant(QStringLiteral("igen"))); }),
              CastText("String", "Boolean"));

    const TDateTime dt = EncodeDateTime(2024, 3, 1, 6, 30, 0, 0);
    EXPECT_EQ(VarToDateTime(QVariant(DateTimeToQDateTime(dt))), dt);
    EXPECT_EQ(VarToDateTime(QVariant(QDate(2024, 3, 1))), EncodeDate(2024, 3, 1));
    EXPECT_EQ(VarToDateTime(QVariant(QTime(6, 0))), 0.25);
    EXPECT_EQ(VarToDateTime(QVariant(-1.25)), -1.25);
    EXPECT_EQ(VarToDateTime(QVariant(45000)), 45000.0);
}

TEST(Variants, ArraysKeepTheirLowBound)
{
    EXPECT_TRUE(QMetaType::fromName("TVarArray").isValid());

    const QVariant a = VarArrayOf({QStringLiteral("a"), 2, Null()}, 1);
    EXPECT_TRUE(VarIsArray(a));
    EXPECT_EQ(VarArrayLowBound(a), 1);
    EXPECT_EQ(VarArrayHighBound(a), 3);
    const TVarArray arr = VarToArray(a);
    ASSERT_EQ(arr.Items.size(), 3);
    EXPECT_EQ(arr.Items.at(0).toString(), QStringLiteral("a"));
    EXPECT_TRUE(VarIsNull(arr.Items.at(2)));

    const QVariant copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_NE(VarArrayOf({1, 2}, 0), VarArrayOf({1, 2}, 1));

    const QVariant list = QVariantList{1, 2, 3, 4};
    EXPECT_EQ(VarArrayLowBound(list), 0);
    EXPECT_EQ(VarArrayHighBound(list), 3);
    EXPECT_EQ(VarToArray(QVariant(QStringList{"x", "y"})).Items, (QVariantList{"x", "y"}));

    const QVariant empty = VarArrayOf({}, 5);
    EXPECT_EQ(VarArrayLowBound(empty), 5);
    EXPECT_EQ(VarArrayHighBound(empty), 4);

    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarArrayLowBound(QVariant(1)); }), QStringLiteral("Variant is not an array"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToArray(Null()); }), QStringLiteral("Variant is not an array"));
}

TEST(Variants, SameValue)
{
    struct Case {
        const char* name;
        QVariant a, b;
        bool same;
    };
    const QDate d(2024, 3, 1);
    const Case cases[] = {
        {"empty empty", QVariant(), QVariant(), true},
        {"null null", Null(), Null(), true},
        {"null empty", Null(), QVariant(), false},
        {"null zero", Null(), QVariant(0), false},
        {"null text", Null(), QVariant(QString()), false},
        {"empty text", QVariant(), QVariant(QString()), false},
        {"int double", QVariant(1), QVariant(1.0), true},
        {"int int64", QVariant(7), QVariant(qint64(7)), true},
        {"int other", QVariant(1), QVariant(2), false},
        {"big ints exact", QVariant(Q_INT64_C(9007199254740993)), QVariant(Q_INT64_C(9007199254740992)), false},
        {"uint64 top", QVariant(Q_UINT64_C(18446744073709551615)), QVariant(qint64(-1)), false},
        {"bool true -1", QVariant(true), QVariant(-1), true},
        {"bool true 1", QVariant(true), QVariant(1), false},
        {"text exact", QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("abc")), true},
        {"text case", QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("ABC")), false},
        {"text bytes", QVariant(QStringLiteral("ő")), QVariant(QStringLiteral("ő").toUtf8()), true},
        {"text number", QVariant(QStringLiteral("1,5")), QVariant(1.5), true},
        {"text not number", QVariant(QStringLiteral("x")), QVariant(1.5), false},
        {"date datetime", QVariant(d), QVariant(QDateTime(d, QTime(0, 0))), true},
        {"date number", QVariant(d), QVariant(QDateToDateTime(d)), true},
        {"date other", QVariant(d), QVariant(d.addDays(1)), false},
        {"arrays", VarArrayOf({1, QStringLiteral("a")}), QVariant(QVariantList{1.0, QStringLiteral("a")}), true},
        {"arrays bound", VarArrayOf({1}, 1), VarArrayOf({1}, 0), false},
        {"array scalar", VarArrayOf({1}), QVariant(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarSameValue(c.a, c.b), c.same);
        EXPECT_EQ(VarSameValue(c.b, c.a), c.same);
    }
}

}  // namespace test_variants
