#include "platform/core/restoreguard.h"

#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace test_restoreguard {

using tvxtest::RaisedMessage;

namespace {

[[noreturn]] void Raise(const char* message)
{
    throw Exception(QString::fromLatin1(message));
}

}  // namespace

TEST(RestoreGuard, RestoresOnEveryWayOutUnlessDismissed)
{
    QStringList steps;
    {
        TRestoreGuard restore([&] { steps << QStringLiteral("restore"); });
        steps << QStringLiteral("body");
    }
    EXPECT_EQ(steps, QStringList({QStringLiteral("body"), QStringLiteral("restore")}));

    steps.clear();
    EXPECT_EQ(RaisedMessage([&] {
                  TRestoreGuard restore([&] { steps << QStringLiteral("restore"); });
                  Raise("body");
              }),
              QStringLiteral("body"));
    EXPECT_EQ(steps, QStringList{QStringLiteral("restore")});

    steps.clear();
    EXPECT_EQ(RaisedMessage([&] {
                  TRestoreGuard restore([&] { steps << QStringLiteral("restore"); });
                  restore.Dismiss();
                  Raise("body");
              }),
              QStringLiteral("body"));
    EXPECT_TRUE(steps.isEmpty());
}

// A failing restore reaches the caller on the normal way out; while the
// body's error is on its way, that error is the one the caller sees.
TEST(RestoreGuard, RestoreErrorNeverHidesTheBodysError)
{
    EXPECT_EQ(RaisedMessage([&] { TRestoreGuard restore([] { Raise("restore"); }); }),
              QStringLiteral("restore"));
    EXPECT_EQ(RaisedMessage([&] {
                  TRestoreGuard restore([] { Raise("restore"); });
                  Raise("body");
              }),
              QStringLiteral("body"));
}

// Inner guards restore first; each restore runs even when an earlier one
// failed, and the first error is the one that escapes.
TEST(RestoreGuard, NestedGuardsRestoreInReverseAndKeepTheFirstError)
{
    QStringList steps;
    EXPECT_EQ(RaisedMessage([&] {
                  TRestoreGuard outer([&] {
                      steps << QStringLiteral("outer");
                      Raise("outer");
                  });
                  TRestoreGuard inner([&] {
                      steps << QStringLiteral("inner");
                      Raise("inner");
                  });
              }),
              QStringLiteral("inner"));
    EXPECT_EQ(steps, QStringList({QStringLiteral("inner"), QStringLiteral("outer")}));

    // A guard made while an error is on its way (in a clean-up) still lets
    // its restore error out to the clean-up that handles it.
    std::optional<QString> inCleanUp;
    struct TCleanUp {
        std::optional<QString>* Seen;
        ~TCleanUp()
        {
            *Seen = RaisedMessage([] { TRestoreGuard restore([] { Raise("restore"); }); });
        }
    };
    EXPECT_EQ(RaisedMessage([&] {
                  const TCleanUp cleanUp{&inCleanUp};
                  Raise("body");
              }),
              QStringLiteral("body"));
    EXPECT_EQ(inCleanUp, QStringLiteral("restore"));
}

}  // namespace test_restoreguard
