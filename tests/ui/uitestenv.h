#pragma once
// Settings of the HTML window tests in a throwaway folder; unexpected
// dialogs fail the test.

#include "platform/gui/dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class THtmlUiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    }
    void TearDown() override { TDialogScript::SetFailureHandler(nullptr); }
    QTemporaryDir home;
};
