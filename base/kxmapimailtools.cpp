#include "base/kxmapimailtools.h"

#include "base/kxhtmltools.h"
#include "base/kxsystools.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString MailClient = QStringLiteral("xdg-email");
const QString EntryPoint = QStringLiteral("\"MAPISendMail\"");

// Recipient classes and send flags as the mail interface numbers them.
constexpr int MAPI_TO = 1, MAPI_CC = 2, MAPI_BCC = 3;
constexpr int MAPI_LOGON_UI = 1, MAPI_NEW_SESSION = 2, MAPI_DIALOG_MODELESS = 4, MAPI_DIALOG = 8;
// The result when the mail client cannot be found (the system's "file not
// found"), and when it ends abnormally ("action failed" of xdg-email).
constexpr qint64 ClientNotFound = 2, ClientCrashed = 4;

struct TRecipient {
    int Class = MAPI_TO;
    QString Name, Address;
};

QString Stamp()
{
    return DateTimeToStr(Now()) + QStringLiteral("> ");
}

// The form xdg-email takes: the address without its "SMTP:" type, with the
// display name when there is one of its own.
QString ClientAddress(const TRecipient& r)
{
    QString address = r.Address;
    if (address.startsWith(QStringLiteral("SMTP:"), Qt::CaseInsensitive))
        address = address.mid(5).trimmed();
    if (address.isEmpty())
        return r.Name;
    if (r.Name.isEmpty() || r.Name.compare(address, Qt::CaseInsensitive) == 0)
        return address;
    return u'"' + QString(r.Name).remove(u'"') + QStringLiteral("\" <") + address + u'>';
}

}  // namespace

TKXMAPIObject::TKXMAPIObject(QObject* aOwner) : QObject(aOwner) {}

TKXMAPIObject::~TKXMAPIObject() = default;

void TKXMAPIObject::AddAttachment(const QString& aFileName, const QString& aDescName)
{
    TKXMAPIAttachmentRecord a;
    a.FileName = aFileName;
    a.DescriptiveName = aDescName.isEmpty() ? QFileInfo(aFileName).fileName() : aDescName;
    FAttachmentArray.append(a);
}

QString TKXMAPIObject::SMTPPrefixed(const QString& Address) const
{
    const QString a = Address.trimmed();
    if (FUseSMTPPrefix && !a.startsWith(QStringLiteral("SMTP:"), Qt::CaseInsensitive))
        return QStringLiteral("SMTP:") + a;
    return a;
}

bool TKXMAPIObject::Send(QWidget*)
{
    FResultCode = -1;
    FDebugLog.clear();
    Log(QStringLiteral("MAPI küldés inicializálása."));
    Log(QStringLiteral("Mellékletek ellenőrzése."));
    for (int i = 0; i < FAttachmentArray.size(); ++i) {
        const QString& path = FAttachmentArray[i].FileName;
        Log(QStringLiteral("%1.) \"%2\"").arg(i + 1).arg(path));
        const QFileInfo fi(path);
        if (!fi.exists() || !fi.isFile() || !fi.isReadable())
            throw Exception(QStringLiteral("A levélhez mellékelt fájl (\"%1\") érvénytelen, nem létezik vagy nem "
                                           "elérhető!")
                                .arg(path));
    }

    QStringList args{QStringLiteral("--utf8")};
    QStringList to;
    Log(QStringLiteral("Üzenet törzs inicializálása."));
    Log(QStringLiteral("Tárgy beállítása."));
    Log(QStringLiteral("Üzenet beállítása."));
    // xdg-email takes no sender: the mail client sends from its own account.
    Log(QStringLiteral("Küldő beállítása."));

    Log(QStringLiteral("Címzettek beállítása."));
    QString text = FRecipients.trimmed();
    text.replace(u';', u'\n');
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    Log(QStringLiteral("Címzettek száma: %1").arg(lines.size()));
    static const QRegularExpression prefix(QStringLiteral("^(TO|CC|BCC):"), QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < lines.size(); ++i) {
        Log(QStringLiteral("%1). \"%2\"").arg(i + 1).arg(lines[i]));
        TRecipient r;
        QString rest = lines[i];
        const QRegularExpressionMatch m = prefix.match(rest);
        if (m.hasMatch()) {
            const QString cls = m.captured(1).toUpper();
            r.Class = cls == u"CC" ? MAPI_CC : cls == u"BCC" ? MAPI_BCC : MAPI_TO;
            rest = rest.mid(m.capturedLength());
        }
        QString address, name;
        kxhtmltools::SplitEMailAddress(rest, address, name);
        address = address.trimmed();
        name = name.trimmed();
        if (!FRecipNamesCanBeEmpty && name.isEmpty())
            name = address;
        if (FUseRecipNameAsEmail) {
            QString n;
            if (!name.isEmpty())
                n = u'"' + name + u'"';
            if (!name.isEmpty() && !address.isEmpty())
                n += u' ';
            n += name.isEmpty() ? address : u'<' + address + u'>';
            name = n;
            address.clear();
        } else {
            address = SMTPPrefixed(address);
            Log(QStringLiteral("Előtéttel: ") + address);
        }
        r.Name = name;
        r.Address = address;
        LogLF(name.isEmpty() ? QStringLiteral("Üres név!") : QStringLiteral("Név: ") + name);
        LogLF(address.isEmpty() ? QStringLiteral("Üres email cím!") : QStringLiteral("Email: ") + address);
        const QString client = ClientAddress(r);
        if (client.isEmpty())
            continue;
        if (r.Class == MAPI_CC)
            args << QStringLiteral("--cc") << client;
        else if (r.Class == MAPI_BCC)
            args << QStringLiteral("--bcc") << client;
        else
            to << client;
    }
    if (!FSubject.isEmpty())
        args << QStringLiteral("--subject") << FSubject;
    if (!FBody.isEmpty())
        args << QStringLiteral("--body") << FBody;

    Log(QStringLiteral("Mellékletek beállítása."));
    for (int i = 0; i < FAttachmentArray.size(); ++i) {
        Log(QStringLiteral("%1). \"%2\"").arg(i + 1).arg(FAttachmentArray[i].FileName));
        args << QStringLiteral("--attach") << FAttachmentArray[i].FileName;
    }
    args += to;

    int flags = MAPI_LOGON_UI;
    LogLF(QStringLiteral("Azonnali küldés: ") + kxsystools::BoolToYesNo(FInstantSending));
    if (!FInstantSending) {
        LogLF(QStringLiteral("Nem modális ablakban: ") + kxsystools::BoolToYesNo(FUseModelessWindow));
        flags += FUseModelessWindow ? MAPI_DIALOG_MODELESS : MAPI_DIALOG;
    }
    if (FUseMAPINewSession)
        flags += MAPI_NEW_SESSION;
    Log(QStringLiteral("Opciók: %1").arg(flags));
    Log(QStringLiteral("Beépített MAPI függvények: ") + kxsystools::BoolToYesNo(FUseBuiltInMAPIFunctions));

    // Runs the mail client and waits for it; false when it is not there.
    const auto run = [&](bool& started) {
        started = false;
        const QString program = QStandardPaths::findExecutable(MailClient);
        if (program.isEmpty())
            return;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(program, args);
        if (!p.waitForStarted(-1))
            return;
        started = true;
        p.waitForFinished(-1);
        FResultCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : ClientCrashed;
    };

    bool started = false;
    if (FUseBuiltInMAPIFunctions) {
        run(started);
        if (!started)
            FResultCode = 1;
    } else {
        Log(Stamp() + QStringLiteral("MAPI DLL betöltése."));
        if (QStandardPaths::findExecutable(MailClient).isEmpty()) {
            FResultCode = ClientNotFound;
            throw Exception(QStringLiteral("MAPI DLL betöltési hiba."));
        }
        Log(Stamp() + QStringLiteral("A ") + EntryPoint + QStringLiteral(" eljárás hívása."));
        run(started);
        Log(Stamp() + QStringLiteral("MAPI DLL elengedése."));
        if (!started) {
            FResultCode = ClientNotFound;
            throw Exception(QStringLiteral("MAPI DLL betöltési hiba."));
        }
    }
    Log(Stamp() + QStringLiteral("Eredmény kód: %1").arg(FResultCode));
    return FResultCode == 0;
}
