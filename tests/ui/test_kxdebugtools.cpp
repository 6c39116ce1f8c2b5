// The developer machine checks over their settings and the data set window.
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/dbgrid.h"
#include "ui/kxdebugtools.h"
#include "ui/tervixalapdbgrid.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_kxdebugtools {

using namespace kxdebugtools;

namespace {

// Saves the two global file names when created and puts them back when destroyed, also when a
// failed ASSERT leaves the test early. It must therefore be created before either name is changed.
struct TSettingsScope {
    QString marker = MarkerFileName, env = DevelopmentEnvironmentFileName;
    ~TSettingsScope()
    {
        MarkerFileName = marker;
        DevelopmentEnvironmentFileName = env;
    }
};

// Replaces the file's whole contents, as WriteOnly truncates. The file is closed when f goes out
// of scope, so the caller can read it at once. A failed ASSERT leaves just this function, not the
// calling test.
void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

TEST(DebugTools, DeveloperMachineChecks)
{
    TSettingsScope scope;
    QTemporaryDir dir;
    // Both names point into an empty temporary directory, so the files of the machine running the
    // test have no influence.
    MarkerFileName = dir.filePath(QStringLiteral("marker"));
    DevelopmentEnvironmentFileName = dir.filePath(QStringLiteral("env"));
    EXPECT_FALSE(HasDeveloperMarkerFile());
    Write(DevelopmentEnvironmentFileName, "x");
    EXPECT_TRUE(HasDevelopmentEnvironment());
    EXPECT_FALSE(IsDeveloperMachine()) << "no marker file";

    Write(MarkerFileName, "valami más\n");
    EXPECT_FALSE(HasDeveloperMarkerFile());
    // Only the first line counts, without the spaces around it and its CR; the second line is
    // ignored.
    Write(MarkerFileName, "  " + MarkerText().toUtf8() + "  \r\nmásodik sor\n");
    EXPECT_TRUE(HasDeveloperMarkerFile());
    // marker and environment, but the test runs without the switch
    EXPECT_FALSE(HasDeveloperSwitch());
    EXPECT_FALSE(IsDeveloperMachine());
    QFile::remove(DevelopmentEnvironmentFileName);
    EXPECT_FALSE(HasDevelopmentEnvironment());
}

TEST(DebugTools, WindowNarrowsWideColumns)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("szoveg"), ftWideString, 2000);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(1);
    // Five hundred characters in a field of 2000 would ask for a column far wider than the limit
    // of 128 checked below.
    ds.FieldByName(QStringLiteral("szoveg"))->SetAsString(QString(500, QLatin1Char('x')));
    ds.Post();
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tkxfrm_DebugTools"), [](TForm* f) {
        auto* w = qobject_cast<Tkxfrm_DebugTools*>(f);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Debug Tool Window"));
        // The false passed to ShowDataSetDebugWindow arrives here as an editable grid.
        EXPECT_FALSE(w->FDBGrid1->ReadOnly());
        EXPECT_EQ(w->FDBGrid1->Columns().Count(), 2);
        for (int i = 0; i < w->FDBGrid1->Columns().Count(); ++i)
            EXPECT_LE(w->FDBGrid1->Columns()[i]->Width(), 128);
        EXPECT_EQ(w->E1->text(), QStringLiteral("Exportálás"));
        return TModalResult(mrCancel);
    });
    ShowDataSetDebugWindow(&ds, false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace test_kxdebugtools
