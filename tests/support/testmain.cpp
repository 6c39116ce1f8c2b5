// Test main: the program's offscreen application object (its event-loop
// guard and locale) around GoogleTest. A dialog that no
// test script expects fails the running test, and so does a window left in
// a modal loop of its own for longer than the time limit (it is closed); a
// child test process whose filter selects no test fails.
#include "platform/gui/dialogs.h"
#include "platform/gui/guiapplication.h"
#include "tests/support/childtest.h"
#include "tests/support/pgfixture.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class TUnexpectedDialogListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // As ctest runs it: offscreen, on one 1920 x 1080 screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QByteArray screen = tvxtest::SourceDir().toLocal8Bit() + "/tests/support/fullhdscreen.json";
        qputenv("QT_QPA_PLATFORM", QFile::exists(QString::fromLocal8Bit(screen)) ? "offscreen:configfile=" + screen
                                                                                  : QByteArray("offscreen"));
    }
    ::testing::InitGoogleTest(&argc, argv);
    TGuiApplication app(argc, argv);
    dialogs::SetModalTimeLimit(3000);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnexpectedDialogListener);
    const int result = RUN_ALL_TESTS();
    // A child whose filter names no test must not pass for its parent, nor
    // a ctest entry whose filter selects none of the program's tests.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0 && !GTEST_FLAG_GET(list_tests)) {
        if (tvxtest::InChildTest())
            std::fprintf(stderr, "no test matches the child filter %s\n", qgetenv("TERVIX_CHILD_TEST").constData());
        else
            std::fprintf(stderr, "no test matches the filter %s\n", GTEST_FLAG_GET(filter).c_str());
        return 3;
    }
    return result;
}
