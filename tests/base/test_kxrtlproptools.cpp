/*
 * Tests reading and writing of QObject properties by a name given at run time, through Qt's
 * meta-object system. One local class declares the properties, and its public fields let a test
 * write through the functions and then look at the stored value directly. The cases go from plain
 * values and enumerations through failing names and values to properties that hold object
 * pointers. Failures are expected as EPropertyError, and after several of them the test also
 * checks that the target kept its former value.
 */
#include "base/kxrtlproptools.h"

#include "platform/core/variants.h"
#include "tests/support/raised.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace test_kxrtlproptools {

using namespace kxrtlproptools;

// Q_OBJECT in a source file needs the moc include at the end of this file. MEMBER properties
// access the field directly, Options goes through accessors, and Total has no WRITE, which makes
// it the read-only case.
class TPropTarget : public QObject {
    Q_OBJECT
public:
    enum TKind { kkSmall, kkBig };
    Q_ENUM(TKind)
    enum TOption { ofBold = 1, ofItalic = 2, ofUnderline = 4 };
    Q_DECLARE_FLAGS(TOptions, TOption)
    Q_FLAG(TOptions)

    Q_PROPERTY(int Count MEMBER FCount)
    Q_PROPERTY(QString Caption MEMBER FCaption)
    Q_PROPERTY(TKind Kind MEMBER FKind)
    Q_PROPERTY(TOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool Active MEMBER FActive)
    Q_PROPERTY(QObject* Link MEMBER FLink)
    Q_PROPERTY(QTimer* Timer MEMBER FTimer)
    Q_PROPERTY(int Total READ Total)

    int FCount = 0;
    QString FCaption;
    TKind FKind = kkSmall;
    TOptions FOptions;
    bool FActive = false;
    QObject* FLink = nullptr;
    QTimer* FTimer = nullptr;
    int Total() const { return 42; }
    TOptions Options() const { return FOptions; }
    void SetOptions(TOptions value) { FOptions = value; }
};

namespace {

using tvxtest::RaisedMessage;

}  // namespace

TEST(KxRtlPropTools, ValuesByName)
{
    TPropTarget target;
    SetPropertyValue(&target, QStringLiteral("Count"), 7);
    // Names match without regard to case: caption finds Caption here, and COUNT finds Count below.
    SetPropertyValue(&target, QStringLiteral("caption"), QStringLiteral("Fejléc"));
    SetPropertyValue(&target, QStringLiteral("Count"), QStringLiteral("8"));   // converted
    EXPECT_EQ(target.FCount, 8);
    EXPECT_EQ(target.FCaption, QStringLiteral("Fejléc"));
    EXPECT_EQ(GetPropertyValue(&target, QStringLiteral("COUNT")), QVariant(8));
    EXPECT_EQ(GetPropertyValue(&target, QStringLiteral("Total")), QVariant(42));
    EXPECT_EQ(GetPropertyValue(&target, QStringLiteral("Active")), QVariant(false));

    // Enumerations and sets by their names.
    EXPECT_EQ(GetPropertyValue(&target, QStringLiteral("Kind")), QVariant(QStringLiteral("kkSmall")));
    SetPropertyValue(&target, QStringLiteral("Kind"), QStringLiteral("kkBig"));
    EXPECT_EQ(target.FKind, TPropTarget::kkBig);
    EXPECT_EQ(GetPropertyValue(&target, QStringLiteral("Kind")), QVariant(QStringLiteral("kkBig")));
    SetPropertyValue(&target, QStringLiteral("Options"), QStringLiteral("ofBold|ofUnderline"));
    // ofBold is 1 and ofUnderline is 4, so the set is stored as 1 + 4 = 5.
    EXPECT_EQ(int(target.FOptions), 5);
    EXPECT_EQ(GetPropertyValue(&target, QStringLiteral("Options")),
              QVariant(QStringLiteral("ofBold|ofUnderline")));

    // Null and Empty write the empty value of the type.
    SetPropertyValue(&target, QStringLiteral("Caption"), Null());
    SetPropertyValue(&target, QStringLiteral("Count"), Unassigned());
    EXPECT_TRUE(target.FCaption.isEmpty());
    EXPECT_EQ(target.FCount, 0);
}

TEST(KxRtlPropTools, MissingReadOnlyAndBadValues)
{
    TPropTarget target;
    // setProperty with an undeclared name creates a dynamic property, which belongs to this one
    // object and not to its meta-object. The functions must treat it as missing, although
    // QObject::property finds it.
    target.setProperty("Dynamic", 1);   // not a published property
    EXPECT_TRUE(PropertyExists(&target, QStringLiteral("Caption")));
    // objectName is declared by QObject itself, so inherited properties count too.
    EXPECT_TRUE(PropertyExists(&target, QStringLiteral("objectName")));
    EXPECT_FALSE(PropertyExists(&target, QStringLiteral("Nincs")));
    EXPECT_FALSE(PropertyExists(&target, QStringLiteral("Dynamic")));
    EXPECT_FALSE(PropertyExists(nullptr, QStringLiteral("Caption")));

    const QString missing = QStringLiteral("Property Nincs does not exist");
    EXPECT_EQ(RaisedMessage<EPropertyError>([&] { GetPropertyValue(&target, QStringLiteral("Nincs")); }), missing);
    EXPECT_EQ(RaisedMessage<EPropertyError>([&] { SetPropertyValue(&target, QStringLiteral("Nincs"), 1); }),
              missing);
    EXPECT_EQ(RaisedMessage<EPropertyError>([&] { GetObjectProperty(&target, QStringLiteral("Nincs")); }),
              missing);
    EXPECT_EQ(RaisedMessage<EPropertyError>([&] { SetObjectProperty(&target, QStringLiteral("Nincs"), nullptr); }),
              missing);
    EXPECT_EQ(RaisedMessage<EPropertyError>([&] { SetPropertyValue(&target, QStringLiteral("Dynamic"), 2); }),
              QStringLiteral("Property Dynamic does not exist"));
    // The refused write must leave the dynamic value at 1, not 2.
    EXPECT_EQ(target.property("Dynamic"), QVariant(1));

    EXPECT_EQ(RaisedMessage<EPropertyError>([&] { SetPropertyValue(&target, QStringLiteral("Total"), 1); }),
              QStringLiteral("Property Total is read only"));
    // The wording is left open here; the result tests as false when nothing was raised.
    EXPECT_TRUE(RaisedMessage<EPropertyError>([&] { SetPropertyValue(&target, QStringLiteral("Kind"),
                                                       QStringLiteral("kkHuge")); }));
    EXPECT_EQ(target.FKind, TPropTarget::kkSmall);
}

TEST(KxRtlPropTools, ObjectProperties)
{
    TPropTarget target;
    QObject plain;
    QTimer timer;
    SetObjectProperty(&target, QStringLiteral("Link"), &timer);
    EXPECT_EQ(target.FLink, &timer);
    EXPECT_EQ(GetObjectProperty(&target, QStringLiteral("link")), &timer);
    EXPECT_EQ(GetObjectProperty(&target, QStringLiteral("Link"), &QTimer::staticMetaObject), &timer);
    SetObjectProperty(&target, QStringLiteral("Link"), &plain);
    // With a class given, an object of another class reads as nullptr and raises nothing. plain is
    // a QObject but no QTimer, so asking for QObject returns it.
    EXPECT_EQ(GetObjectProperty(&target, QStringLiteral("Link"), &QTimer::staticMetaObject), nullptr);
    EXPECT_EQ(GetObjectProperty(&target, QStringLiteral("Link"), &QObject::staticMetaObject), &plain);

    // A typed object property takes only objects of its class.
    SetObjectProperty(&target, QStringLiteral("Timer"), &timer);
    EXPECT_EQ(target.FTimer, &timer);
    EXPECT_TRUE(RaisedMessage<EPropertyError>([&] { SetObjectProperty(&target, QStringLiteral("Timer"), &plain); }));
    EXPECT_EQ(target.FTimer, &timer);
    // A null pointer has no class to check, so the typed property accepts it and the link is
    // cleared.
    SetObjectProperty(&target, QStringLiteral("Timer"), nullptr);
    EXPECT_EQ(target.FTimer, nullptr);

    // Count exists but holds an int, so this error comes from the kind of the property and not
    // from its name.
    EXPECT_TRUE(RaisedMessage<EPropertyError>([&] { GetObjectProperty(&target, QStringLiteral("Count")); }));
}

}  // namespace test_kxrtlproptools

#include "test_kxrtlproptools.moc"
