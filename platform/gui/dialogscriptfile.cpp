#include "platform/gui/dialogscriptfile.h"

#include "platform/gui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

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

struct TFormEntry {
    QString ClassName;
    QStringList Actions;
    bool Done = false;
};

// Runs the form entries on the windows they name once these are shown.
class TFormWatcher : public QObject {
    Q_OBJECT
public:
    explicit TFormWatcher(QObject* parent) : QObject(parent) {}
    QList<TFormEntry> Entries;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow())
            return false;
        for (TFormEntry& entry : Entries) {
            if (entry.Done || entry.ClassName != QLatin1String(w->metaObject()->className()))
                continue;
            entry.Done = true;
            // Once the window is up (and in its modal loop, when it has one).
            const QStringList actions = entry.Actions;
            QPointer<QWidget> window(w);
            QTimer::singleShot(0, w, [window, actions] {
                for (const QString& action : actions) {
                    if (!window)
                        return;
                    Run(window, action);
                }
            });
            break;
        }
        return false;
    }

private:
    static void Run(QWidget* window, const QString& action)
    {
        const QString verb = action.section(QLatin1Char(' '), 0, 0);
        const QString name = action.section(QLatin1Char(' '), 1);
        if (verb != QLatin1String("click")) {
            Tell(QStringLiteral("Unknown action \"%1\" in %2").arg(action, QLatin1String(window->metaObject()->className())));
            return;
        }
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !button->isEnabled()) {
            Tell(QStringLiteral("No enabled control \"%1\" in %2").arg(name, QLatin1String(window->metaObject()->className())));
            return;
        }
        button->click();
    }
};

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
    QList<TFormEntry> forms;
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
            script->ExpectFile(k, f.at(1), f.value(2));
        } else if (kind == QLatin1String("form") && f.size() >= 3) {
            forms.append(TFormEntry{f.at(1), f.mid(2)});
        } else {
            Tell(QStringLiteral("Unknown line in %1: %2").arg(fileName, line));
            return false;
        }
    }
    // Lives to the end of the process; what it never reached is told at exit.
    g_script = script.release();
    std::atexit(&ReportPending);
    if (!forms.isEmpty() && qApp) {
        auto* watcher = new TFormWatcher(qApp);
        watcher->Entries = forms;
        qApp->installEventFilter(watcher);
    }
    return true;
}

}  // namespace dialogscriptfile

#include "dialogscriptfile.moc"
