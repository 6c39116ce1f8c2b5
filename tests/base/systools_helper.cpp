// Helper process for the system-routine tests:
//   append <file> <count> <tag> <go>  prints "ready", waits until the file go
//                                  exists, then appends count two-line entries
//   cmdline <params...>            prints command-line look-ups
//   trace <params...>              traces a few lines and prints the list
//   halt <marker>                  shows a window, then HaltAppCorrectly
//   restart <marker> <params...>   restarts itself once; the new process
//                                  writes its parameters into marker
#include "base/kxmsapptools.h"
#include "base/kxsystools.h"
#include "base/kxtracetools.h"
#include "platform/gui/guiapplication.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace {

// Lines go out as UTF-8 with a bare line feed because FinishHelper decodes them as UTF-8 and
// splits at that character. A piped stdout is buffered, so the text may reach the parent only at a
// flush or at the normal end of the process.
void Print(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
}

// Append mode creates a missing file and keeps what is already there. A file that cannot be opened
// is skipped without a word, so the parent notices it only by the missing text.
void AppendToFile(const QString& fileName, const QByteArray& text)
{
    QFile file(fileName);
    if (file.open(QIODevice::Append))
        file.write(text);
}

// Proves through a file that the window really received its close event, since the process may be
// gone before anybody could ask it.
class TMarkerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMarkerWindow(const QString& marker) : FMarker(marker) {}
protected:
    void closeEvent(QCloseEvent* event) override
    {
        AppendToFile(FMarker, "closed\n");
        QWidget::closeEvent(event);
    }
private:
    QString FMarker;
};

int Append(const QString& fileName, int count, const QString& tag, const QString& go)
{
    const QString filler(150, u'x');
    Print(QStringLiteral("ready"));
    // The parent may wait for this line before it creates the go file. Left in the buffer, it
    // would not arrive while the loop below waits, and both processes would stand still.
    std::fflush(stdout);
    // Both writers start together so that their appends overlap.
    while (!QFile::exists(go))
        QThread::usleep(200);
    // Both lines of an entry carry the same tag and number, so a reader can tell whether two
    // writers mixed their entries. With tag A and i = 3 the entry starts with "A 3 első" and its
    // second line is "A 3 második".
    for (int i = 0; i < count; ++i) {
        const QString id = tag + u' ' + QString::number(i);
        kxsystools::AppendToLogFile(fileName, true, id + QStringLiteral(" első ") + filler
                                        + QStringLiteral("\r\n") + id + QStringLiteral(" második"),
                                    false, 0, false, false, false, 0, false);
    }
    return 0;
}

// One variable serves the three value look-ups, so the "missing" line also shows what a failed
// look-up leaves in it.
int CmdLine()
{
    QString value;
    const bool found = kxmsapptools::GetCmdLineParamValue(QStringLiteral("/LogAgeInDays"), value,
                                                          QStringLiteral(":"));
    Print(QStringLiteral("logage=%1|%2").arg(int(found)).arg(value));
    const bool first = kxmsapptools::GetCmdLineParamValue(QStringLiteral("dup"), value,
                                                          QStringLiteral("="));
    Print(QStringLiteral("dup=%1|%2").arg(int(first)).arg(value));
    const bool missing = kxmsapptools::GetCmdLineParamValue(QStringLiteral("nincs"), value,
                                                            QStringLiteral(":"));
    Print(QStringLiteral("missing=%1|%2").arg(int(missing)).arg(value));
    // One of these two names is the beginning of the other, which shows whether a name has to
    // match in full.
    Print(QStringLiteral("debuglog=%1").arg(int(kxmsapptools::HasCmdLineParam(QStringLiteral("/DEBUGLOG")))));
    Print(QStringLiteral("debug=%1").arg(int(kxmsapptools::HasCmdLineParam(QStringLiteral("/DEBUG")))));
    // Asks whether the program's own path counts as a parameter. Without an application object the
    // argument list is empty, and value(0) then gives an empty string where at(0) would be out of
    // range.
    Print(QStringLiteral("program=%1").arg(
        int(kxmsapptools::HasCmdLineParam(QCoreApplication::arguments().value(0)))));
    return 0;
}

int Trace()
{
    Print(QStringLiteral("enabled=%1").arg(int(kxtracetools::TraceListEnabled())));
    kxtracetools::TraceProc(QStringLiteral("Szamol"), false);
    kxtracetools::TraceValue(QStringLiteral("x"), 5);
    kxtracetools::TraceLine(QStringLiteral("sor"));
    kxtracetools::TraceProc(QStringLiteral("Szamol"), true);
    for (const QString& line : kxtracetools::TraceList())
        Print(QStringLiteral("line=") + line);
    return 0;
}

int Halt(const QString& marker)
{
    TMarkerWindow window(marker);
    window.show();
    // No event loop runs here, so the pending show events are handled by hand before the halt.
    QApplication::processEvents();
    kxmsapptools::HaltAppCorrectly();
}

// Runs twice: the first process sets the variable and starts the second, which inherits it and
// takes the first branch. Without the variable every new process would start another one. For
// "restart m a" the marker receives the lines restart, m and a, the program path being cut off by
// mid(1).
int Restart(const QString& marker)
{
    if (qEnvironmentVariableIsSet("TVX_SYSTOOLS_RESTARTED")) {
        AppendToFile(marker, QCoreApplication::arguments().mid(1).join(u'\n').toUtf8());
        return 0;
    }
    qputenv("TVX_SYSTOOLS_RESTARTED", "1");
    const int pid = kxmsapptools::RestartProgram(false, false);
    Print(QStringLiteral("pid=%1").arg(pid));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Taken from argv because QCoreApplication::arguments() gives nothing until the application
    // object exists.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Command-line look-ups must also work before the application object exists.
    if (mode == u"cmdline-noapp")
        return CmdLine();
    // Has to come before the application object, whose constructor picks the platform plugin. A
    // value set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Six arguments are the program, the mode and its four parameters. A known mode with too few
    // parameters falls through to the error at the end.
    if (mode == u"append" && args.size() >= 6)
        return Append(args.at(2), args.at(3).toInt(), args.at(4), args.at(5));
    if (mode == u"cmdline")
        return CmdLine();
    if (mode == u"trace")
        return Trace();
    if (mode == u"halt" && args.size() >= 3)
        return Halt(args.at(2));
    if (mode == u"restart" && args.size() >= 3)
        return Restart(args.at(2));
    std::fputs("unknown mode\n", stderr);
    return 2;
}

#include "systools_helper.moc"
