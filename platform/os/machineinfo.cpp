#include "platform/os/machineinfo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace machineinfo {

QString ComputerName()
{
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return QString();
    const QString host = QString::fromLocal8Bit(buffer);
    return host.left(host.indexOf(QLatin1Char('.')));   // left(-1) is the whole text
}

QString UserName()
{
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString IPv4AddressesText()
{
    QStringList addresses;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback()) {
                const QString text = ip.toString();
                if (!addresses.contains(text))
                    addresses.append(text);
            }
        }
    }
    return addresses.isEmpty() ? QStringLiteral("N/A") : addresses.join(QLatin1Char(','));
}

QString MachineHash()
{
    QByteArray id;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            id = file.readAll().trimmed();
            if (!id.isEmpty())
                break;
        }
    }
    if (id.isEmpty())
        id = ComputerName().toUtf8();
    // The machine id is confidential: only a keyed digest of it leaves the machine.
    const QByteArray mac = QMessageAuthenticationCode::hash(QByteArrayLiteral("tervix client machine"), id,
                                                            QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toHex().toUpper().left(40));
}

}  // namespace machineinfo
