// Test main: an offscreen QApplication around GoogleTest. A dialog that no
// test script expects fails the running test, and so does a window left in
// a modal loop of its own for longer than the time limit (it is closed).
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    dialogs::SetModalTimeLimit(3000);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnexpectedDialogListener);
    return RUN_ALL_TESTS();
}
