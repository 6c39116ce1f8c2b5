/*
 * Offers the interface of a CDO mail object on top of the program's own SMTP client. Settings are
 * kept as text under CDO field names, and the CP_ accessors are typed views of that one list. Send
 * builds a MIME message from the Mail properties, while SendEMLFile uses the bytes that
 * LoadEMLFile read earlier. Both end in Deliver, which turns the current settings into a transport
 * and raises on failure.
 */
#include "mscdoobject.h"

#include "smtpclient.h"
#include "universaltervixsmtp.h"

#include "platform/core/exceptions.h"

#include <QFile>
#include <QFileInfo>

namespace {

// These are the keys of the parameter list, so SetConfigParams called with one of these names
// changes the same entry as the matching CP_ setter.
const QString CSmtpServer = QStringLiteral("smtpserver");
const QString CSmtpPort = QStringLiteral("smtpserverport");
const QString CUser = QStringLiteral("sendusername");
const QString CPwd = QStringLiteral("sendpassword");
const QString CSSL = QStringLiteral("smtpusessl");
const QString CUsing = QStringLiteral("sendusing");
const QString CAuth = QStringLiteral("smtpauthenticate");
const QString CEmail = QStringLiteral("sendemailaddress");
const QString CAccount = QStringLiteral("smtpaccountname");

// CDO address texts: addresses separated by "," or ";", each bare or as
// a display name with the address in "<" ">".
QList<TMailAddress> ParseCdoAddresses(const QString& text)
{
    // Semicolons are first turned into commas so that one split serves both separators; blank
    // pieces, as in "a;;b", are dropped.
    QList<TMailAddress> r;
    QString t = text;
    t.replace(u';', u',');
    for (const QString& raw : t.split(u',', Qt::SkipEmptyParts)) {
        const QString p = raw.trimmed();
        if (p.isEmpty())
            continue;
        const int lt = p.indexOf(u'<');
        // The search starts after the "<", so a stray ">" in front of it is not taken for the
        // closing one.
        const int gt = p.indexOf(u'>', lt + 1);
        TMailAddress a;
        if (lt >= 0 && gt > lt) {
            a.Name = UniversalTervixSMTP::StripAddressChars(p.left(lt)).trimmed();
            // With "<" at position 5 and ">" at 12, the name is the first 5 characters and the
            // address the 12 - 5 - 1 = 6 between them.
            a.Address = p.mid(lt + 1, gt - lt - 1).trimmed();
        } else {
            a.Address = UniversalTervixSMTP::StripAddressChars(p).trimmed();
        }
        if (!a.Address.isEmpty())
            r << a;
    }
    return r;
}

// Flattens the lists into the bare addresses given to the SMTP server, in list order and with
// duplicates kept.
QStringList Envelope(const QList<QList<TMailAddress>>& lists)
{
    QStringList r;
    for (const QList<TMailAddress>& l : lists)
        for (const TMailAddress& a : l)
            r << a.Address;
    return r;
}

}  // namespace

TMSCDOObject::TMSCDOObject(QObject* aOwner) : QObject(aOwner)
{
    // Deliver accepts only mode 2, sending through a network server; authentication mode 1 makes
    // CdoTransport pass on the user name and password.
    SetCP_UsingMode(2);
    SetCP_AuthMode(1);
}

TMSCDOObject::~TMSCDOObject() = default;

// Names are compared without regard to case, as CDO field names are, so one setting cannot be
// stored twice in different spellings.
int TMSCDOObject::IndexOfParam(const QString& Name) const
{
    for (int i = 0; i < FParamNames.size(); ++i)
        if (FParamNames.at(i).compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TMSCDOObject::SetConfigParams(const QString& Name, const QVariant& Value)
{
    // Booleans are written as "True" or "False", the spelling that CP_SmtpSSL reads back; other
    // types use their usual text form.
    const QString text = Value.typeId() == QMetaType::Bool ? (Value.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                           : Value.toString();
    const int i = IndexOfParam(Name);
    if (i >= 0) {
        FParamValues[i] = text;
    } else {
        // FParamNames and FParamValues are matched by index, so they must always grow together.
        FParamNames << Name;
        FParamValues << text;
    }
}

QVariant TMSCDOObject::GetConfigParams(const QString& Name) const
{
    const int i = IndexOfParam(Name);
    // An unknown name gives an invalid variant, which a caller can tell from a setting stored as
    // empty text; ParamText returns empty text for both.
    return i >= 0 ? QVariant(FParamValues.at(i)) : QVariant();
}

QStringList TMSCDOObject::ConfigParamLines() const
{
    QStringList r;
    for (int i = 0; i < FParamNames.size(); ++i)
        r << FParamNames.at(i) + u'=' + FParamValues.at(i);
    return r;
}

QString TMSCDOObject::ParamText(const QString& Name) const
{
    const int i = IndexOfParam(Name);
    return i >= 0 ? FParamValues.at(i) : QString();
}

QString TMSCDOObject::CP_SmtpServer() const { return ParamText(CSmtpServer); }
void TMSCDOObject::SetCP_SmtpServer(const QString& V) { SetConfigParams(CSmtpServer, V); }
// A missing or non-numeric port reads as 0, for which CdoTransport uses 25.
int TMSCDOObject::CP_SmtpPort() const { return ParamText(CSmtpPort).toInt(); }
void TMSCDOObject::SetCP_SmtpPort(int V) { SetConfigParams(CSmtpPort, V); }
QString TMSCDOObject::CP_SmtpUser() const { return ParamText(CUser); }
void TMSCDOObject::SetCP_SmtpUser(const QString& V) { SetConfigParams(CUser, V); }
QString TMSCDOObject::CP_SmtpPwd() const { return ParamText(CPwd); }
void TMSCDOObject::SetCP_SmtpPwd(const QString& V) { SetConfigParams(CPwd, V); }
bool TMSCDOObject::CP_SmtpSSL() const
{
    const QString t = ParamText(CSSL).trimmed();
    // Accepts the text forms a true value may arrive in through SetConfigParams: "True" in any
    // case, 1, or the -1 of COM booleans.
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == u"1" || t == u"-1";
}
void TMSCDOObject::SetCP_SmtpSSL(bool V) { SetConfigParams(CSSL, V); }
int TMSCDOObject::CP_UsingMode() const { return ParamText(CUsing).toInt(); }
void TMSCDOObject::SetCP_UsingMode(int V) { SetConfigParams(CUsing, V); }
int TMSCDOObject::CP_AuthMode() const { return ParamText(CAuth).toInt(); }
void TMSCDOObject::SetCP_AuthMode(int V) { SetConfigParams(CAuth, V); }
QString TMSCDOObject::CP_SmtpEmail() const { return ParamText(CEmail); }
void TMSCDOObject::SetCP_SmtpEmail(const QString& V) { SetConfigParams(CEmail, V); }
QString TMSCDOObject::CP_SmtpWinUserName() const { return ParamText(CAccount); }
void TMSCDOObject::SetCP_SmtpWinUserName(const QString& V) { SetConfigParams(CAccount, V); }

namespace {

// The configuration fields as the SMTP client's transport: CDO's SSL flag
// is implicit TLS on port 465 and mandatory STARTTLS on any other port.
TSmtpTransport CdoTransport(const TMSCDOObject& o)
{
    TSmtpTransport t;
    t.Host = o.CP_SmtpServer().trimmed();
    t.Port = o.CP_SmtpPort() > 0 ? o.CP_SmtpPort() : 25;
    // Mode 0 is anonymous sending, so stored credentials are left out of the transport.
    if (o.CP_AuthMode() != 0) {
        t.User = o.CP_SmtpUser();
        t.Password = o.CP_SmtpPwd();
    }
    // Relies on t.Port being set already: with the flag on and no port given, the port is 25 and
    // the connection uses STARTTLS.
    if (o.CP_SmtpSSL())
        t.Security = t.Port == 465 ? TSmtpSecurity::Implicit : TSmtpSecurity::StartTls;
    // The CA file and the timeout come from the program-wide mail options, not from this object's
    // parameters.
    const TMailTransportOptions& opt = MailTransportOptions();
    t.CaFile = opt.CaFile;
    t.TimeoutMs = opt.TimeoutMs;
    return t;
}

// Reports every failure by exception, so S_OK is the only value it returns. The transport is
// rebuilt at each delivery, so changed settings apply from the next send.
HRESULT Deliver(const TMSCDOObject& o, const QString& from, const QStringList& envelope, const QByteArray& data)
{
    if (o.CP_UsingMode() != 2)
        throw Exception(QStringLiteral("CDO: csak hálózati SMTP szerveren át lehet küldeni (sendusing = 2)."));
    const TSmtpResult r = SendSmtp(CdoTransport(o), from, envelope, data, TSmtpTrace());
    if (!r.Ok)
        throw Exception(QStringLiteral("CDO: ") + r.ErrorText);
    return S_OK;
}

}  // namespace

HRESULT TMSCDOObject::Send()
{
    TMailMessage m;
    // MailSender takes precedence, and only its first address is used; the configured e-mail and
    // account name serve when it is blank.
    if (!MailSender.trimmed().isEmpty()) {
        const QList<TMailAddress> s = ParseCdoAddresses(MailSender);
        if (!s.isEmpty())
            m.From = s.first();
    } else {
        m.From.Address = CP_SmtpEmail().trimmed();
        m.From.Name = CP_SmtpWinUserName().trimmed();
    }
    m.To = ParseCdoAddresses(MailTo);
    m.Cc = ParseCdoAddresses(MailCC);
    m.Bcc = ParseCdoAddresses(MailBCC);
    m.ReplyTo = ReplyTo.trimmed();
    m.Subject = MailSubject;
    m.TextBody = MailBody;
    m.HtmlBody = MailHTMLBody;
    m.Attachments = MailAttachments;
    for (int i = 0; i < FInlineFiles.size(); ++i)
        m.InlineImages << TMailInlineImage{FInlineFiles.at(i), FInlineNames.at(i)};
    m.NotificationTo = FNotification;
    // Stored before delivery, so the message bytes remain available even when sending fails.
    FLastMessageData = BuildMimeMessage(m);
    // Bcc recipients must be in the envelope, because the server delivers by the envelope and not
    // by the message headers.
    return Deliver(*this, m.From.Address, Envelope({m.To, m.Cc, m.Bcc}), FLastMessageData);
}

// Sends the loaded bytes unchanged. The recipients come from MailTo, MailCC and MailBCC, not from
// the headers inside the loaded letter, so these must be set before the call.
HRESULT TMSCDOObject::SendEMLFile()
{
    if (FEmlData.isEmpty())
        throw Exception(QStringLiteral("CDO: nincs betöltött levél."));
    QList<TMailAddress> to = ParseCdoAddresses(MailTo), cc = ParseCdoAddresses(MailCC),
                        bcc = ParseCdoAddresses(MailBCC);
    QString from = CP_SmtpEmail().trimmed();
    if (!MailSender.trimmed().isEmpty() && !ParseCdoAddresses(MailSender).isEmpty())
        from = ParseCdoAddresses(MailSender).first().Address;
    FLastMessageData = FEmlData;
    return Deliver(*this, from, Envelope({to, cc, bcc}), FEmlData);
}

void TMSCDOObject::LoadEMLFile(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("CDO: a levélfájl nem nyitható meg: ") + FileName);
    // The letter is held in memory from here on and the file is deleted, so the caller must not
    // need it afterwards. When the open fails, the file and any letter loaded earlier are left
    // alone.
    FEmlData = f.readAll();
    f.close();
    QFile::remove(FileName);
}

QString TMSCDOObject::FileUrl(const QString& FileName)
{
    QString p = QFileInfo(FileName).absoluteFilePath();
    p.replace(u'\\', u'/');
    p.replace(u' ', QStringLiteral("%20"));
    while (p.startsWith(u'/'))
        p.remove(0, 1);
    return QStringLiteral("file:///") + p;
}

// Loads the HTML body from a UTF-8 file. If the file is missing or cannot be read, MailHTMLBody
// silently keeps its earlier value.
void TMSCDOObject::CreateHTMLBody(const QString& FileName, bool Suppress)
{
    Q_UNUSED(Suppress);
    QFile f(FileName);
    if (!QFileInfo(FileName).isFile() || !f.open(QIODevice::ReadOnly))
        return;
    MailHTMLBody = QString::fromUtf8(f.readAll());
}

void TMSCDOObject::AddInlineImage(const QString& FileName, const QString& ImageName)
{
    // Send pairs the two lists by index, so both are extended together. Only the path is kept
    // here; the file has to exist until the message is built.
    FInlineFiles << FileName;
    FInlineNames << ImageName;
}

void TMSCDOObject::SetNotification(const QString& ReturnAddress)
{
    // Stays in force for every later Send until ClearNotification is called; SendEMLFile does not
    // use it.
    FNotification = ReturnAddress;
}

void TMSCDOObject::ClearNotification()
{
    FNotification.clear();
}
