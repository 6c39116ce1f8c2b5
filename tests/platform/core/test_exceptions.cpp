#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

namespace test_exceptions {

TEST(Exceptions, MessageSurvivesAsUtf8)
{
    try {
        throw EConvertError(QStringLiteral("Érvénytelen dátum"));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Érvénytelen dátum"));
        EXPECT_STREQ(e.what(), "Érvénytelen dátum");
        EXPECT_EQ(e.ClassName(), QStringLiteral("EConvertError"));
    }
}

TEST(Exceptions, AbortIsAnException)
{
    EXPECT_THROW(Abort(), EAbort);
    try {
        Abort();
    } catch (const Exception& e) {
        EXPECT_NE(dynamic_cast<const EAbort*>(&e), nullptr);
    }
}

}  // namespace test_exceptions
