#include "base/kxtracetools.h"
#include "systools_helper.h"

#include <gtest/gtest.h>

namespace test_kxtracetools {

TEST(KxTraceTools, OffWithoutTheSwitch)
{
    // The test program is not started with /DEBUGLOG.
    EXPECT_FALSE(kxtracetools::TraceListEnabled());
    kxtracetools::TraceLine(QStringLiteral("nem kerül be"));
    kxtracetools::TraceProc(QStringLiteral("P"), false);
    EXPECT_TRUE(kxtracetools::TraceList().isEmpty());

    const systoolstest::THelperResult r = systoolstest::RunHelper({QStringLiteral("trace")});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Lines, QStringList{QStringLiteral("enabled=0")});
}

TEST(KxTraceTools, SwitchTurnsTracingOn)
{
    const systoolstest::THelperResult r =
        systoolstest::RunHelper({QStringLiteral("trace"), QStringLiteral("/debugLOG")});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Lines, (QStringList{QStringLiteral("enabled=1"), QStringLiteral("line="),
                                    QStringLiteral("line=Eljárás eleje: Szamol"),
                                    QStringLiteral("line=x értéke: 5"),
                                    QStringLiteral("line=sor"),
                                    QStringLiteral("line=Eljárás vége: Szamol"),
                                    QStringLiteral("line=")}));

    // Only the whole parameter counts.
    const systoolstest::THelperResult partial =
        systoolstest::RunHelper({QStringLiteral("trace"), QStringLiteral("/DEBUGLOG=1")});
    EXPECT_EQ(partial.Lines, QStringList{QStringLiteral("enabled=0")});
}

}  // namespace test_kxtracetools
