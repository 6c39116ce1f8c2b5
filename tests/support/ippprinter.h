#pragma once
// A real IPP printer on loopback for print tests: CUPS's ippeveprinter on a
// free port, with two-sided printing, whose print command keeps each job's
// IPP attributes ("IPP_SIDES=two-sided-long-edge", one per line) and its
// document. ippeveprinter wants a D-Bus system bus for its DNS-SD client
// even when it announces nothing, so the printer gets a private bus.

#include "tests/support/childprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tvxtest {

class TIppPrinter {
public:
    // formats: the document formats the printer takes, comma-separated;
    // jobSeconds: how long each job prints (the printer answers "busy" to
    // a new job meanwhile).
    explicit TIppPrinter(const QString& name, const QString& formats = QStringLiteral("application/pdf"),
                         double jobSeconds = 0)
        : FName(name)
    {
        FDir.setAutoRemove(true);
        const QString dir = FDir.path();
        QDir().mkpath(dir + QStringLiteral("/spool"));
        QDir().mkpath(dir + QStringLiteral("/jobs"));
        const QString script = dir + QStringLiteral("/record.sh");
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return;
        // Written under a temporary name, so a test never reads half a file.
        f.write("#!/bin/sh\n");
        if (jobSeconds > 0)
            f.write("sleep " + QByteArray::number(jobSeconds) + "\n");
        f.write("out=\"" + dir.toUtf8() + "/jobs/job-$IPP_JOB_ID\"\n"
                "cp \"$1\" \"$out.doc\"\n"
                "env | grep '^IPP_' | grep -v '_DEFAULT=' | sort > \"$out.tmp\"\n"
                "mv \"$out.tmp\" \"$out.env\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QString bus = dir + QStringLiteral("/bus");
        EndsWithTheTest(FBus);
        FBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--address=unix:path=") + bus});
        if (!FBus.waitForStarted(5000) || !WaitFor([&] { return QFile::exists(bus); }))
            return;

        FPort = FreePort();
        if (FPort == 0)
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
        FPrinter.setProcessEnvironment(env);
        // Its log goes to a file: a pipe nobody reads fills after some
        // seventy jobs and stops the printer in its next log line.
        FPrinter.setProcessChannelMode(QProcess::MergedChannels);
        FPrinter.setStandardOutputFile(dir + QStringLiteral("/printer.log"));
        EndsWithTheTest(FPrinter);
        FPrinter.start(QStringLiteral("ippeveprinter"),
                       {QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-2"), QStringLiteral("-p"),
                        QString::number(FPort), QStringLiteral("-n"), QStringLiteral("localhost"),
                        QStringLiteral("-d"), dir + QStringLiteral("/spool"), QStringLiteral("-f"),
                        formats, QStringLiteral("-c"), script, name});
        if (!FPrinter.waitForStarted(5000))
            return;
        FReady = WaitFor([&] { return Connects(FPort); });
    }
    ~TIppPrinter()
    {
        for (QProcess* p : {&FPrinter, &FBus}) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    TIppPrinter(const TIppPrinter&) = delete;
    TIppPrinter& operator=(const TIppPrinter&) = delete;

    bool Ready() const { return FReady && FPrinter.state() == QProcess::Running; }
    // What the printer said, for a failure message.
    QString Output() const
    {
        QFile f(FDir.path() + QStringLiteral("/printer.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }
    const QString& Name() const { return FName; }
    QString Uri() const { return QStringLiteral("ipp://localhost:%1/ipp/print").arg(FPort); }

    // The attributes of the job with that id once its command has run
    // (empty after ten seconds): "SIDES" -> "two-sided-long-edge".
    QMap<QString, QString> Job(int id) const
    {
        QMap<QString, QString> attrs;
        const QString file = FDir.path() + QStringLiteral("/jobs/job-%1.env").arg(id);
        if (!WaitFor([&] { return QFile::exists(file); }))
            return attrs;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return attrs;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (line.startsWith("IPP_") && eq > 0)
                attrs.insert(QString::fromUtf8(line.mid(4, eq - 4)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return attrs;
    }
    // The ids of the jobs whose command has run, in order.
    QList<int> Jobs() const
    {
        QList<int> ids;
        const QStringList files =
            QDir(FDir.path() + QStringLiteral("/jobs")).entryList({QStringLiteral("job-*.env")}, QDir::Files);
        for (const QString& f : files)
            ids.append(f.mid(4, f.size() - 8).toInt());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The document of a job, as the printer received it.
    QByteArray Document(int id) const
    {
        QFile f(FDir.path() + QStringLiteral("/jobs/job-%1.doc").arg(id));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static sockaddr_in Loopback(quint16 port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    static quint16 FreePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = Loopback(0);
        socklen_t len = sizeof a;
        quint16 port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);
        return port;
    }
    static bool Connects(quint16 port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = Loopback(port);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        return ok;
    }
    template <typename F>
    static bool WaitFor(F done)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > 10000)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    QString FName;
    QTemporaryDir FDir;
    QProcess FBus, FPrinter;
    quint16 FPort = 0;
    bool FReady = false;
};

}  // namespace tvxtest
