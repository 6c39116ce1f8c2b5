#include "installertest.h"

#include "framework/tervixnaplo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace installertest {

namespace {

// The offscreen platform's notes on the notification window's fading and
// raising say nothing about the code under test.
QtMessageHandler g_previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("requestActivate()")))
        return;
    if (g_previous)
        g_previous(type, context, message);
}

const bool g_installed = [] {
    g_previous = qInstallMessageHandler(Filter);
    return true;
}();

}  // namespace

QString THelperRun::Value(const QString& name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& l : Lines)
        if (l.startsWith(prefix))
            return l.mid(prefix.size());
    return QString();
}

THelperRun RunHelperAs(const QString& ProgramPath, const QString& Command, const QStringList& Args,
                       const QProcessEnvironment& Env)
{
    THelperRun run;
    QDir().mkpath(QFileInfo(ProgramPath).absolutePath());
    QFile::remove(ProgramPath);
    if (!QFile::copy(QStringLiteral(INSTALLER_HELPER), ProgramPath))
        return run;
    QFile::setPermissions(ProgramPath, QFile::permissions(ProgramPath) | QFileDevice::ExeOwner);
    QProcess p;
    QProcessEnvironment env = Env;
    env.insert(QStringLiteral("TVX_HELPER_CMD"), Command);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(ProgramPath, Args);
    run.Finished = p.waitForFinished(120000);
    run.ExitCode = p.exitCode();
    run.Lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

TNaploFigyelo::TNaploFigyelo()
{
    TervixNaplo::NaploPufferbeIs(false, false);
    TervixNaplo::NaploPufferbeIs(true, true);
}

TNaploFigyelo::~TNaploFigyelo()
{
    TervixNaplo::NaploPufferbeIs(false, true);
}

QStringList TNaploFigyelo::Sorok() const
{
    return TervixNaplo::NaploMemoriaLista();
}

bool TNaploFigyelo::Van(const QString& text) const
{
    return Hol(text) >= 0;
}

int TNaploFigyelo::Hol(const QString& text, int from) const
{
    const QStringList lines = Sorok();
    for (int i = qMax(0, from); i < lines.size(); ++i)
        if (lines.at(i).contains(text))
            return i;
    return -1;
}

}  // namespace installertest
