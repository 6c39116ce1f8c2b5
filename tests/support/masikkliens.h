#pragma once
// A second client: the lock helper (LOCKHELPER_PATH, defined by the test
// target) takes the lock of one record and keeps it until this object is
// destroyed. Eredmeny is its answer ("OK" or "FAIL <message>").

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tvxtest {

class TMasikKliens {
public:
    TMasikKliens(const QString& Db, const QString& Tabla, const QString& Kod)
    {
        FProc.start(QStringLiteral(LOCKHELPER_PATH), {Db, QStringLiteral("7"), QStringLiteral("kovacs"), Tabla, Kod});
        FProc.waitForStarted();
        Sor();   // PID
        FEredmeny = Sor();
    }
    ~TMasikKliens()
    {
        FProc.closeWriteChannel();
        if (!FProc.waitForFinished(10000))
            FProc.kill();
        FProc.waitForFinished(2000);
    }
    TMasikKliens(const TMasikKliens&) = delete;
    TMasikKliens& operator=(const TMasikKliens&) = delete;
    const QString& Eredmeny() const { return FEredmeny; }

private:
    QString Sor()
    {
        QElapsedTimer t;
        t.start();
        while (!FProc.canReadLine() && t.elapsed() < 30000)
            FProc.waitForReadyRead(100);
        return QString::fromUtf8(FProc.readLine()).trimmed();
    }
    QProcess FProc;
    QString FEredmeny;
};

}  // namespace tvxtest
