#include "platform/db/disablecontrols.h"

#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_disablecontrols {

namespace {

struct TTable {
    TClientDataSet Ds;
    TDataSource Src;
    TTable()
    {
        Ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        Ds.CreateDataSet();
        Src.SetDataSet(&Ds);
    }
    // A view whose refresh fails once the data set has changed state while
    // its controls were off.
    void FailingView()
    {
        Src.OnStateChange = [this](TDataSource*) {
            if (!Ds.ControlsDisabled())
                throw Exception(QStringLiteral("view"));
        };
    }
};

using tvxtest::RaisedMessage;

}  // namespace

TEST(DisableControls, EnablesOnEveryWayOutUnlessDismissed)
{
    TTable t;
    {
        const TDisableControls disabled(&t.Ds);
        EXPECT_TRUE(t.Ds.ControlsDisabled());
    }
    EXPECT_FALSE(t.Ds.ControlsDisabled());
    EXPECT_EQ(RaisedMessage([&] {
                  const TDisableControls disabled(&t.Ds);
                  throw Exception(QStringLiteral("body"));
              }),
              QStringLiteral("body"));
    EXPECT_FALSE(t.Ds.ControlsDisabled());
    {
        TDisableControls disabled(&t.Ds);
        disabled.Dismiss();
    }
    EXPECT_TRUE(t.Ds.ControlsDisabled());
    t.Ds.EnableControls();
    EXPECT_FALSE(t.Ds.ControlsDisabled());
}

// A failing enable reaches the caller on the normal way out; while the body's
// error is on its way, that error is the one the caller sees.
TEST(DisableControls, EnablingErrorNeverHidesTheBodysError)
{
    TTable t;
    t.FailingView();
    EXPECT_EQ(RaisedMessage([&] {
                  const TDisableControls disabled(&t.Ds);
                  t.Ds.Append();
              }),
              QStringLiteral("view"));
    t.Src.OnStateChange = nullptr;
    t.Ds.Cancel();
    t.FailingView();
    EXPECT_EQ(RaisedMessage([&] {
                  const TDisableControls disabled(&t.Ds);
                  t.Ds.Append();
                  throw Exception(QStringLiteral("body"));
              }),
              QStringLiteral("body"));
    EXPECT_FALSE(t.Ds.ControlsDisabled());
}

}  // namespace test_disablecontrols
