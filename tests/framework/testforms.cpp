/*
 * Registers a GoogleTest environment while static objects are initialized, so its SetUp runs
 * before the first test. It points the XDG settings variables at fresh temporary folders and turns
 * dialog failures reported by TDialogScript into test failures.
 */
#include "testforms.h"

#include <QTemporaryDir>

namespace {
QTemporaryDir* configHome = nullptr;
QTemporaryDir* configDirs = nullptr;

[[maybe_unused]] auto* registered = ::testing::AddGlobalTestEnvironment(new TFormsEnvironment);
}

void TFormsEnvironment::SetUp()
{
    configHome = new QTemporaryDir;
    configDirs = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", configHome->path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", configDirs->path().toUtf8());
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
}

void TFormsEnvironment::TearDown()
{
    TDialogScript::SetFailureHandler(nullptr);
}

QString TFormsEnvironment::ConfigHome()
{
    return configHome->path();
}

QString TFormsEnvironment::ConfigDirs()
{
    return configDirs->path();
}
