/*
 * Turns each line of the file that an environment variable names into one entry of a
 * TDialogScript, so that a program started from outside has its dialogs answered. The whole file
 * is parsed before the script is kept; a line of no known kind ends the reading and nothing stays
 * installed. A kept script lives as long as the process, and an exit routine prints what is still
 * pending. Form entries carry their action list along and run it only when the form comes up.
 */
#include "platform/gui/dialogscriptfile.h"

#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"

#include <QAbstractButton>
#include <QFile>
#include <QPointer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace dialogscriptfile {

namespace {

void Tell(const QString& text)
{
    std::fprintf(stderr, "Dialog script: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// Runs one action of a form entry: "click NAME" clicks the button or check
// box of that object name.
void RunAction(TForm* form, const QString& action)
{
    // For "click OkButton" the verb is "click" and the name "OkButton". The name is everything
    // after the first space, so it may contain spaces.
    const QString verb = action.section(QLatin1Char(' '), 0, 0);
    const QString name = action.section(QLatin1Char(' '), 1);
    const QString formClass = QLatin1String(form->metaObject()->className());
    if (verb != QLatin1String("click")) {
        Tell(QStringLiteral("Unknown action \"%1\" in %2").arg(action, formClass));
        return;
    }
    auto* button = form->findChild<QAbstractButton*>(name);
    // A disabled button is told like a missing one, since click() on it would do nothing.
    if (!button || !button->isEnabled()) {
        Tell(QStringLiteral("No enabled control \"%1\" in %2").arg(name, formClass));
        return;
    }
    button->click();
}

TDialogScript* g_script = nullptr;

void ReportPending()
{
    if (g_script && g_script->Pending() > 0)
        Tell(g_script->Report());
}

}  // namespace

bool InstallFromEnvironment()
{
    const QString fileName = qEnvironmentVariable(CEnvironmentVariable);
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    auto script = std::make_unique<TDialogScript>();
    // Each line is a copy, because a trailing carriage return is chopped off it.
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        const QString kind = f.value(0);
        if (kind == QLatin1String("message") && f.size() >= 3) {
            script->Expect(f.at(1), f.at(2),
                           f.value(3) == QLatin1String("exact") ? TDialogScript::Exact : TDialogScript::Substring);
        } else if ((kind == QLatin1String("folder") || kind == QLatin1String("open") || kind == QLatin1String("save"))
                   && f.size() >= 2) {
            const TDialogKind k = kind == QLatin1String("folder") ? TDialogKind::SelectFolder
                                : kind == QLatin1String("open")   ? TDialogKind::OpenFile
                                                                  : TDialogKind::SaveFile;
            // Without a third field value() gives an empty name, which cancels the dialog.
            script->ExpectFile(k, f.at(1), f.value(2));
        } else if (kind == QLatin1String("form") && f.size() >= 3) {
            const QStringList actions = f.mid(2);
            script->ExpectForm(f.at(1), [actions](TForm* form) {
                // A click may delete the form, so its life is checked before each action and
                // before its result is read; a form that is gone answers mrNone.
                QPointer<TForm> alive(form);
                for (const QString& action : actions) {
                    if (!alive)
                        break;
                    RunAction(form, action);
                }
                return alive ? form->ModalResult() : mrNone;
            });
        } else {
            Tell(QStringLiteral("Unknown line in %1: %2").arg(fileName, line));
            return false;
        }
    }
    // Lives to the end of the process; what it never reached is told at exit.
    g_script = script.release();
    std::atexit(&ReportPending);
    return true;
}

}  // namespace dialogscriptfile

