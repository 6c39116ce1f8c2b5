/*
 * Runs a Python HTTPS service as a child process and gives the tests its address, account and
 * request journal. The constructor makes up the account, passes it through the environment and
 * waits for the line that tells the port. Host and Configure rely on that port, so a caller checks
 * first that Port is above 0. The journal file lives in the temporary folder, and TakeJournal
 * returns what was added since its last call.
 */
#include "tests/purchasing/merchant/merchantserver.h"

#include "purchasing/merchant/papyrus40_funkciok.h"
#include "tests/support/childprocess.h"
#include "tests/support/httpsserver.h"
#include "tests/support/pgfixture.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>

namespace tvxtest {

namespace {

QString RandomText(int length)
{
    // I, O, l, 0 and 1 are left out as they look alike. bounded() excludes its upper limit, so the
    // index stays within the text.
    static const QString chars = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString s;
    for (int i = 0; i < length; ++i)
        s += chars.at(QRandomGenerator::global()->bounded(int(chars.size())));
    return s;
}

}  // namespace

TMerchantStandIn::TMerchantStandIn()
{
    User = QStringLiteral("vevo_") + RandomText(6);
    // The accented letter takes two bytes in UTF-8, so a login also depends on how the password is
    // encoded.
    Password = QStringLiteral("Jé") + RandomText(10);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAPYRUS_TEST_USER"), User);
    env.insert(QStringLiteral("PAPYRUS_TEST_PASSWORD"), Password);
    FProcess.setProcessEnvironment(env);
    // Python's errors go straight to the test output, and standard output is left for the port
    // line.
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const TTestCertFiles& cert = TTestCa::DefaultServerCert();
    tvxtest::EndsWithTheTest(FProcess);
    FProcess.start(QStringLiteral("python3"),
                   {SourceDir() + QStringLiteral("/tests/purchasing/merchant/papyrus/papyrusserver.py"), cert.CertFile,
                    cert.KeyFile, FDir.filePath(QStringLiteral("journal.txt"))});
    // Output may arrive in pieces, so the loop goes on until a whole line is there or the process
    // has ended.
    while (FProcess.waitForReadyRead(10000) || FProcess.state() == QProcess::Running) {
        if (FProcess.canReadLine())
            break;
    }
    const QString line = QString::fromUtf8(FProcess.readLine()).trimmed();
    // "PORT 40123" gives 40123; with another line Port stays 0.
    if (line.startsWith(QLatin1String("PORT ")))
        Port = line.mid(5).toInt();
}

TMerchantStandIn::~TMerchantStandIn()
{
    FProcess.kill();
    FProcess.waitForFinished(5000);
}

QString TMerchantStandIn::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(Port);
}

void TMerchantStandIn::Configure(TPapyrus40_Kezelo& client, int readTimeoutMs) const
{
    client.Kapcsolat.ElesCim = Host();
    client.Kapcsolat.TesztCim = Host();
    client.Kapcsolat.KapcsolodasiIdokorlatMs = 5000;
    client.Kapcsolat.OlvasasiIdokorlatMs = readTimeoutMs;
    client.Kapcsolat.CaFajl = TTestCa::Default().CaFile();
    client.SetLoginName(User);
    client.SetPassword(Password);
}

QStringList TMerchantStandIn::TakeJournal()
{
    QFile f(FDir.filePath(QStringLiteral("journal.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    // The offset counts bytes, so the cut comes before the decoding. With 40 bytes read and 65 in
    // the file, the last 25 are returned.
    const QString fresh = QString::fromUtf8(all.mid(FJournalRead));
    FJournalRead = all.size();
    return fresh.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace tvxtest
