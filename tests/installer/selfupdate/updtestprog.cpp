// A small program of the suite for the self-update tests, built twice with
// different build numbers.
//   (no parameters)          appends its mark and ends
//   --start-update NEW M V   appends its mark, starts NEW with "/updatetervix M V <own path>" and ends
//   --schedule PROGRAM       schedules PROGRAM for the process end and ends
//   --hold MS                appends its mark and keeps running for MS milliseconds
// Environment: UPDTEST_MARK_FILE (mark lines "<build> <path> <parameters>"),
// UPDTEST_LOG_DIR (the log folder), UPDTEST_DIALOG_FILE (message dialogs:
// caption TAB text, one line each).

#include "base/kxmsapptools.h"
#include "base/kxmswintools.h"
#include "framework/tervixnaplo.h"
#include "installer/selfupdate/tervixapi.update.h"
#include "installer/selfupdate/tervixproselfupdaterestart.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/gui/guiapplication.h"
#include "platform/os/processes.h"

#include <QApplication>
#include <QFile>
#include <QThread>

#include <memory>

TVX_EMBED_FILE_VERSION(UPDTEST_VERSION);

namespace {

void AppendLine(const QString& file, const QString& line)
{
    if (file.isEmpty())
        return;
    QFile f(file);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((line + QLatin1Char('\n')).toUtf8());
}

void Mark(const QStringList& args)
{
    AppendLine(qEnvironmentVariable("UPDTEST_MARK_FILE"),
               QString::number(TervixNaplo::ProgramBuildSzam()) + QLatin1Char(' ') + TervixNaplo::ProgramFajlNev()
                   + QLatin1Char(' ') + args.mid(1).join(QLatin1Char(' ')));
}

}  // namespace

int main(int argc, char** argv)
{
    TGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    TervixNaplo::NaploBeallitasokBeolvasasa();
    if (qEnvironmentVariableIsSet("UPDTEST_LOG_DIR"))
        TervixNaplo::NaploBeallitasok().NaploUtvonal = qEnvironmentVariable("UPDTEST_LOG_DIR");

    // Message dialogs are answered and written down.
    std::unique_ptr<TDialogScript> script;
    const QString dialogFile = qEnvironmentVariable("UPDTEST_DIALOG_FILE");
    if (!dialogFile.isEmpty()) {
        script = std::make_unique<TDialogScript>();
        for (int i = 0; i < 4; ++i)
            script->Expect(QString(), TDialogScript::CloseBox).Inspect([dialogFile](const TDialogRequest& r) {
                AppendLine(dialogFile, r.Caption + QLatin1Char('\t') + r.Text);
            });
    }
    Application()->SetTitle(QStringLiteral("Tervix teszt"));

    TervixAPIUpdate::UpdToInitialization();
    TervixPROSelfUpdate::updRestartInitialization();

    if (args.size() >= 5 && args.at(1) == QLatin1String("--start-update")) {
        Mark(args);
        processes::StartDetached(args.at(2), {QStringLiteral("/updatetervix"), args.at(3), args.at(4),
                                              TervixNaplo::ProgramFajlNev()});
        script.release();
        return 0;
    }
    if (args.size() >= 3 && args.at(1) == QLatin1String("--schedule")) {
        Mark(args);
        TervixPROSelfUpdate::updScheduleRestart(args.at(2), {QStringLiteral("scheduled")});
        script.release();
        kxmsapptools::HaltAppCorrectly();
    }
    Mark(args);
    if (args.size() >= 3 && args.at(1) == QLatin1String("--hold"))
        QThread::msleep(args.at(2).toInt());
    script.release();
    return 0;
}
