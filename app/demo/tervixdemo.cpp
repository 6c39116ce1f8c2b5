// A demo build of a module: when started it leaves a mark file beside
// itself ("<program>.futott": start time, process id, path) and, on a
// desktop, says that it was installed and started.

#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool desktop = platform != "offscreen" && platform != "minimal"
                      && (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QFile mark(self + QStringLiteral(".futott"));
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    mark.write(QStringLiteral("%1\n%2\n%3\n")
                   .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                   .arg(QCoreApplication::applicationPid())
                   .arg(self)
                   .toUtf8());
    mark.close();
    if (!desktop)
        return 0;
    QApplication app(argc, argv);
    dialogs::MessageBox(QFileInfo(self).completeBaseName(),
                        QStringLiteral("A %1 telepítése sikerült, a program elindult.\n\n%2")
                            .arg(QFileInfo(self).completeBaseName(), self),
                        {{QStringLiteral("OK"), mrOk}});
    return 0;
}
