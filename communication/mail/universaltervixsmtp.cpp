/*
 * Sends a mail by SMTP, CDO or MAPI with settings merged from the user's record, the global
 * options and the user's own mail settings. UniversalTervixMail loads the settings or takes them
 * from the caller, unifies the separators of the recipient text and hands over to the TdmMailBase
 * method of the chosen way. The SMTP and CDO methods sort that text into To, Cc and Bcc through
 * the list functions, which pass recipients on as "name=address" lines. The sending methods log
 * ordinary exceptions and return false. MailTransportOptions holds process-wide transport options,
 * read from the program's ini settings on first use.
 */
#include "universaltervixsmtp.h"

#include "mscdoobject.h"
#include "smtpclient.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/mailsecret.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

using namespace TervixNaplo;

TMailTransportOptions& MailTransportOptions()
{
    // The ini settings are read once, on the first call. Later calls return the same object by
    // reference, so a caller can change an option for the sends that follow.
    static TMailTransportOptions o = [] {
        TMailTransportOptions r;
        r.CaFile = ProgramIniErtek(QStringLiteral("SmtpCaFile"), QString());
        // Only the value 1, with or without blanks around it, turns the tracing of bodies on.
        r.TraceBodies = ProgramIniErtek(QStringLiteral("SmtpTraceBodies"), QStringLiteral("0")).trimmed() == u"1";
        bool ok = false;
        const int sec = ProgramIniErtek(QStringLiteral("SmtpTimeoutSec"), QString()).toInt(&ok);
        // Seconds become milliseconds, so 30 gives 30000. A missing, non-numeric, zero or negative
        // value leaves the default of the structure in place.
        if (ok && sec > 0)
            r.TimeoutMs = sec * 1000;
        return r;
    }();
    return o;
}

namespace UniversalTervixSMTP {

namespace {

const QString CNemLetezik = QStringLiteral("Az adott felhasználó nem létezik (kód: %1)");

QString YesNo(bool b)
{
    return kxsystools::BoolToYesNo(b);
}

// A stored password in plain text; an unreadable protected value is logged
// (without the value) and read as empty, so that the send fails at login.
QString StoredSecret(const QString& stored, const QString& what)
{
    try {
        return MailSecret::UnprotectSecret(stored);
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("LoadMailSettings: ") + what + QStringLiteral(": ") + e.Message());
        return QString();
    }
}

// Turns a stored number into an enum value, where max is the last valid number. With max 5, a
// stored 5 is converted, while 6 or -1 gives def. This keeps numbers without an enumerator out of
// the switches and name tables.
template <typename E>
E EnumFrom(int v, int max, E def)
{
    return v >= 0 && v <= max ? E(v) : def;
}

// Lists the merged settings for the debug log. The two passwords are left out on purpose of the
// list, and a proxy that is switched off appears as a single line.
QString SettingsLogText(const TMailSettings& s)
{
    QStringList l;
    l << QStringLiteral("-- SMTP Settings:") << QStringLiteral("Server: ") + s.Smtp.Server
      << QStringLiteral("Email: ") + s.Smtp.Email << QStringLiteral("Port: ") + QString::number(s.Smtp.Port)
      << QStringLiteral("User: ") + s.Smtp.User
      << QStringLiteral("UseSSL: ") + (s.Smtp.UseSSL ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
      << QStringLiteral("SSLMethod: ") + SSLVersionName(s.Smtp.SSLMethod)
      << QStringLiteral("TLSMethod: ") + UseTLSName(s.Smtp.TLSMethod);
    if (s.Proxy.UseProxy)
        l << QStringLiteral("Proxy Server: ") + s.Proxy.Server
          << QStringLiteral("Proxy Port: ") + QString::number(s.Proxy.Port)
          << QStringLiteral("Proxy User: ") + s.Proxy.User
          << QStringLiteral("Proxy Socks: ") + SocksVersionName(s.Proxy.Socks);
    else
        l << QStringLiteral("No proxy used");
    l << QStringLiteral("--") << QStringLiteral("BCC: ") + s.Smtp.BCC << QStringLiteral("--");
    return l.join(u'\r');
}

// Translates the stored settings into what the SMTP client takes. Without UseSSL or UseProxy the
// matching fields keep the defaults of TSmtpTransport, whatever methods are stored.
TSmtpTransport TransportOf(const TMailSettings& s)
{
    TSmtpTransport t;
    t.Host = s.Smtp.Server.trimmed();
    t.Port = s.Smtp.Port;
    t.User = s.Smtp.User;
    t.Password = s.Smtp.Pass;
    if (s.Smtp.UseSSL) {
        switch (s.Smtp.TLSMethod) {
        case utNoTLSSupport: t.Security = TSmtpSecurity::None; break;
        case utUseImplicitTLS: t.Security = TSmtpSecurity::Implicit; break;
        // Explicit TLS is as mandatory as "Require": a server that does not
        // offer STARTTLS fails the send instead of getting the login in clear.
        case utUseRequireTLS:
        case utUseExplicitTLS: t.Security = TSmtpSecurity::StartTls; break;
        }
        // The minimum version is the TLS version times ten: TLS 1.0 is 10 and TLS 1.1 is 11.
        switch (s.Smtp.SSLMethod) {
        case sslvTLSv1: t.MinTlsVersion = 10; break;
        case sslvTLSv1_1: t.MinTlsVersion = 11; break;
        default: t.MinTlsVersion = 12; break;   // the SSL choices and TLS 1.2
        }
    }
    if (s.Proxy.UseProxy) {
        switch (s.Proxy.Socks) {
        // A proxy that is in use but has no SOCKS version is an HTTP proxy, not a missing one.
        case svNoSocks: t.ProxyKind = TSmtpProxyKind::Http; break;
        case svSocks4: t.ProxyKind = TSmtpProxyKind::Socks4; break;
        case svSocks4A: t.ProxyKind = TSmtpProxyKind::Socks4A; break;
        case svSocks5: t.ProxyKind = TSmtpProxyKind::Socks5; break;
        }
        t.ProxyHost = s.Proxy.Server.trimmed();
        t.ProxyPort = s.Proxy.Port;
        t.ProxyUser = s.Proxy.User;
        t.ProxyPassword = s.Proxy.Pass;
    }
    // Read at each send, so a change to the shared options takes effect with the next mail.
    const TMailTransportOptions& o = MailTransportOptions();
    t.CaFile = o.CaFile;
    t.TimeoutMs = o.TimeoutMs;
    return t;
}

// A name/address line of the recipient routines as an address.
TMailAddress AddressOfLine(const QString& line)
{
    // The first "=" separates name and address, so "Office=a@b" gives both parts. A line without
    // "=" is taken whole as the address.
    const int eq = line.indexOf(u'=');
    TMailAddress a;
    if (eq >= 0) {
        a.Name = StripAddressChars(line.left(eq)).trimmed();
        a.Address = StripAddressChars(line.mid(eq + 1)).trimmed();
    } else {
        a.Name = StripAddressChars(line).trimmed();
        a.Address = a.Name;
    }
    // NormalizeRecipientPairs writes a bare address as "a@b=a@b". Dropping the equal name makes
    // the mail show just the address.
    if (a.Name == a.Address)
        a.Name.clear();
    return a;
}

QString AddressListText(const QList<TMailAddress>& list)
{
    QStringList l;
    // Both texts go into one arg call, which replaces them in a single pass, so a "%2" inside a
    // name is not taken for a placeholder.
    for (const TMailAddress& a : list)
        l << (a.Name.isEmpty() ? a.Address : QStringLiteral("\"%1\" <%2>").arg(a.Name, a.Address));
    return l.join(QStringLiteral(", "));
}

}  // namespace

QString SendMethodName(TMailSendMethod Method)
{
    switch (Method) {
    case mmSMTP: return QStringLiteral("mmSMTP");
    case mmCDO: return QStringLiteral("mmCDO");
    case mmMAPI: return QStringLiteral("mmMAPI");
    }
    return QString();
}

QString SSLVersionName(TIdSSLVersion Value)
{
    // The position in the table is the numeric value of the enum, so the order must follow its
    // declaration. A value outside the table is returned as a number; the two functions below work
    // the same way.
    static const char* const n[] = {"sslvSSLv2", "sslvSSLv23", "sslvSSLv3", "sslvTLSv1", "sslvTLSv1_1", "sslvTLSv1_2"};
    return Value >= 0 && Value <= 5 ? QString::fromLatin1(n[Value]) : QString::number(int(Value));
}

QString UseTLSName(TIdUseTLS Value)
{
    static const char* const n[] = {"utNoTLSSupport", "utUseImplicitTLS", "utUseRequireTLS", "utUseExplicitTLS"};
    return Value >= 0 && Value <= 3 ? QString::fromLatin1(n[Value]) : QString::number(int(Value));
}

QString SocksVersionName(TSocksVersion Value)
{
    static const char* const n[] = {"svNoSocks", "svSocks4", "svSocks4A", "svSocks5"};
    return Value >= 0 && Value <= 3 ? QString::fromLatin1(n[Value]) : QString::number(int(Value));
}

// --- Settings ------------------------------------------------------------------------

bool EnsureUserSmtpSettingsTable(const QString& ConnectionName)
{
    Q_UNUSED(ConnectionName);
    // Only looks the table up; it creates nothing.
    return TervixQuery::TableExists(QStringLiteral("user_smtp_settings"));
}

// Fills the settings in layers: first name and e-mail from the user's record, then the global
// options, then the user's active row in user_smtp_settings, which replaces the groups it does not
// leave to the global values. Throws for an unknown user. Done becomes true only when such a row
// was found and merged.
void LoadMailSettings(int UserKod, const QString& ConnectionName, TMailSettings& Settings)
{
    Settings.Done = false;
    Settings.UID = UserKod;
    Settings.SendMethod = mmSMTP;
    Settings.Smtp.CheckOnly = false;
    EnsureUserSmtpSettingsTable(ConnectionName);

    std::unique_ptr<TTervixQuery> u(
        CreateTervixQuery(nullptr, QStringLiteral("select nev, email from felhasznalo where kod = :kod")));
    u->ParamByName(QStringLiteral("kod"))->SetAsInteger(UserKod);
    u->Open();
    if (u->IsEmpty())
        throw Exception(CNemLetezik.arg(UserKod));
    Settings.Smtp.Email = u->FieldByName(QStringLiteral("email"))->AsString();
    Settings.Smtp.FullName = u->FieldByName(QStringLiteral("nev"))->AsString();

    TTervixOpcioTabla* o = GlobalOpcioTabla();
    Settings.Smtp.Server = o->ReadText(QStringLiteral("user_smtp_szerver"), QString());
    // The global sender address is a fallback, used only when the user's record has none.
    if (Settings.Smtp.Email.isEmpty())
        Settings.Smtp.Email = o->ReadText(QStringLiteral("user_smtp_email"), QString());
    Settings.Smtp.Port = o->ReadInt(QStringLiteral("user_smtp_port"), 25);
    Settings.Smtp.Pass = StoredSecret(o->ReadText(QStringLiteral("user_smtp_pwd"), QString()), QStringLiteral("user_smtp_pwd"));
    Settings.Smtp.User = o->ReadText(QStringLiteral("user_smtp_usernev"), QString());
    Settings.Smtp.UseSSL = o->ReadBool(QStringLiteral("user_smtp_ssl"), false);
    // The defaults agree with the fallbacks: 2 is the number of sslvSSLv3 and 3 that of
    // utUseExplicitTLS, so a missing option and an invalid one give the same result. TransportOf
    // then turns sslvSSLv3 into a minimum of TLS 1.2.
    Settings.Smtp.SSLMethod = EnumFrom(o->ReadInt(QStringLiteral("user_smtp_ssl_mod"), 2), 5, sslvSSLv3);
    Settings.Smtp.TLSMethod = EnumFrom(o->ReadInt(QStringLiteral("user_smtp_tls_mod"), 3), 3, utUseExplicitTLS);
    Settings.Proxy.UseProxy = o->ReadBool(QStringLiteral("user_smtp_proxy"), false);
    if (Settings.Proxy.UseProxy) {
        Settings.Proxy.Server = o->ReadText(QStringLiteral("user_smtp_proxy_server"), QString());
        Settings.Proxy.Port = o->ReadInt(QStringLiteral("user_smtp_proxy_port"), 0);
        Settings.Proxy.User = o->ReadText(QStringLiteral("user_smtp_proxy_user"), QString());
        Settings.Proxy.Pass =
            StoredSecret(o->ReadText(QStringLiteral("user_smtp_proxy_pwd"), QString()), QStringLiteral("user_smtp_proxy_pwd"));
        Settings.Proxy.Socks = EnumFrom(o->ReadInt(QStringLiteral("user_smtp_proxy_socks"), 0), 3, svNoSocks);
    }
    Settings.Smtp.BCC = o->ReadText(QStringLiteral("user_smtp_bcc"), QString());

    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from user_smtp_settings where aktiv and user_kod = :user_kod")));
    q->ParamByName(QStringLiteral("user_kod"))->SetAsInteger(UserKod);
    q->Open();
    // Without an active row of their own the user sends with the global values loaded above, and
    // Done stays false.
    if (q->IsEmpty())
        return;

    auto str = [&](const char* f) { return q->FieldByName(QString::fromLatin1(f))->AsString(); };
    // Tells a null field from a stored 0, so that null can take a default other than 0.
    auto num = [&](const char* f, int def) {
        TField* fld = q->FieldByName(QString::fromLatin1(f));
        return fld->IsNull() ? def : fld->AsInteger();
    };
    // True when the row's own value applies. The use_global flags count as off when they are 0 or
    // null, so a row with unset flags overrides the global values.
    auto own = [&](const char* f) { return num(f, 0) == 0; };

    if (own("use_global_smtp_email"))
        Settings.Smtp.Email = str("email_cim");
    // SendMethod was set to mmSMTP at the top, and only a 1 here changes it to mmCDO. mmMAPI is
    // not chosen by this function.
    if (num("use_cdo", 0) == 1)
        Settings.SendMethod = mmCDO;
    if (own("use_global_smtp_szerver"))
        Settings.Smtp.Server = str("smtp_szerver");
    if (own("use_global_smtp_port"))
        Settings.Smtp.Port = num("smtp_port", 0);
    // One flag covers the switch and both methods, so that they come from the same source.
    if (own("use_global_smtp_ssl")) {
        Settings.Smtp.UseSSL = num("smtp_ssl", 0) == 1;
        Settings.Smtp.SSLMethod = EnumFrom(num("smtp_ssl_mod", 2), 5, sslvSSLv3);
        Settings.Smtp.TLSMethod = EnumFrom(num("smtp_tls_mod", 3), 3, utUseExplicitTLS);
    }
    // User name and password change together; a name from one source with a password from the
    // other could not log in.
    if (own("use_global_smtp_user")) {
        Settings.Smtp.User = str("usernev");
        Settings.Smtp.Pass = StoredSecret(str("jelszo"), QStringLiteral("jelszo"));
    }
    if (own("use_global_proxy_szerver"))
        Settings.Proxy.Server = str("proxy_szerver");
    if (own("use_global_proxy_port"))
        Settings.Proxy.Port = num("proxy_port", 0);
    if (own("use_global_proxy_user")) {
        Settings.Proxy.User = str("proxy_user");
        Settings.Proxy.Pass = StoredSecret(str("proxy_jelszo"), QStringLiteral("proxy_jelszo"));
    }
    if (own("use_global_proxy_verzio"))
        Settings.Proxy.Socks = EnumFrom(num("proxy_verzio", 0), 3, svNoSocks);
    // Worked out from the merged server name, so for a user with an active row any name that is
    // not blank turns the proxy on, whatever the global switch said.
    Settings.Proxy.UseProxy = !Settings.Proxy.Server.trimmed().isEmpty();
    NaplozDebug(SettingsLogText(Settings));
    Settings.Done = true;
}

// --- Sending -----------------------------------------------------------------------------

bool UniversalTervixMail(int UserKod, const QString& Recipients, const QString& Subject, const QString& Body,
                         const QStringList* Attachments, bool ShowResult)
{
    // The settings are loaded anew for each mail. An unknown user raises here, before the start
    // line is logged and before a result message could appear.
    TMailSettings s;
    LoadMailSettings(UserKod, QStringLiteral("tervix"), s);
    return UniversalTervixMail(UserKod, Recipients, Subject, Body, Attachments, s, ShowResult);
}

bool UniversalTervixMail(int UserKod, const QString& Recipients, const QString& Subject, const QString& Body,
                         const QStringList* Attachments, const TMailSettings& Settings, bool ShowResult)
{
    Q_UNUSED(UserKod);
    TdmMailBase dm;
    Naploz(QStringLiteral("UniversalTervixMail >>"));
    // Indexed with SendMethod, so the order has to match the enum.
    static const char* const tags[] = {" [SMTP]", " [CDO]", " [MAPI]"};
    QString opt = QStringLiteral(" Options: ") + QString::fromLatin1(tags[Settings.SendMethod]) + u'\r'
                  + Settings.Smtp.Server + u':' + QString::number(Settings.Smtp.Port) + u'\r'
                  + (Settings.Smtp.UseSSL ? QStringLiteral(" SSL") : QStringLiteral(" No SSL"));
    if (Settings.Proxy.UseProxy)
        opt += QStringLiteral("\r {proxy}") + Settings.Proxy.Server + u':' + QString::number(Settings.Proxy.Port);
    opt += QStringLiteral("\r usr: ") + Settings.Smtp.Email + QStringLiteral(" (") + Settings.Smtp.User
           + QStringLiteral(")\r recipients: ") + Recipients;
    Naploz(opt);

    bool ok = false;  // stays false when sending raises
    // Runs when the function is left, after a normal return as well as after an exception, so the
    // closing log line and the message appear in both cases. It reads ok by reference, which is
    // why ok is declared before it and outlives it.
    const TRestoreGuard finish([&] {
        Naploz(QStringLiteral("<< UniversalTervixMail %1").arg(ok ? QStringLiteral("success") : QStringLiteral("failed")));
        if (ShowResult) {
            if (ok)
                frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az üzenet elküldése sikeresen megtörtént!"));
            else
                frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az üzenetet nem sikerült elküldeni!"));
        }
    });
    // The recipient functions split at semicolons and line breaks but not at commas, so commas
    // have to be dealt with before the text is handed over.
    const QString r = checkRecipientSeparator(Recipients, Settings.SendMethod);
    switch (Settings.SendMethod) {
    case mmSMTP: ok = dm.hmtSendMailSMTP(r, Subject, Body, Attachments, Settings); break;
    case mmCDO: ok = dm.hmtSendMailCDO(r, Subject, Body, Attachments, Settings); break;
    case mmMAPI: ok = dm.hmtSendMailMAPI(r, Subject, Body, Attachments, Settings); break;
    }
    return ok;
}

// --- Recipient list text -------------------------------------------------------------------

void CutRecipTypePrefix(const QString& Text, int& Kind, QString& Rest)
{
    static const QString prefixes[] = {QStringLiteral("TO:"), QStringLiteral("CC:"), QStringLiteral("BCC:")};
    for (int i = 0; i < 3; ++i)
        if (Text.startsWith(prefixes[i], Qt::CaseInsensitive)) {
            Kind = i;
            // SortByRecipType passes the same string as Text and Rest. This works because the new
            // value is complete before it is assigned and Text is not read afterwards; keep it so
            // when changing this function.
            Rest = Text.mid(prefixes[i].size()).trimmed();
            return;
        }
    Kind = -1;
    Rest = Text.trimmed();
}

// Splits the text into "name=address" lines. The result counts the pieces, inner empty ones
// included, so it can exceed the length of List: "a@b;;c@d" returns 3 and lists two entries.
int StringListRecipients(const QString& Text, QStringList* List)
{
    if (!List)
        throw Exception(QStringLiteral("StringListRecipients function output List not initialized!"));
    List->clear();
    // The pieces as lines, trimmed once as a whole: leading blanks and
    // trailing empty pieces go, inner empty pieces count.
    QString lines = u' ' + Text.trimmed();
    lines = lines.replace(u';', u'\n').trimmed();
    if (lines.isEmpty())
        return 0;
    // CR LF comes first in the pattern so that it counts as one break and not as two.
    static const QRegularExpression br(QStringLiteral("\r\n|\r|\n"));
    const QStringList pieces = lines.split(br);
    for (const QString& raw : pieces) {
        const QString p = raw.trimmed();
        if (p.isEmpty())
            continue;
        const int lt = p.indexOf(u'<');
        const int gt = p.indexOf(u'>');
        // "CC: Office <a@b>" becomes "CC: Office=a@b"; the prefix stays on the name for
        // SortByRecipType to read. If ">" stands before "<" the address is empty, and
        // SortByRecipType later drops the line.
        if (lt >= 0 && gt >= 0) {
            const QString address = gt > lt ? p.mid(lt + 1, gt - lt - 1) : QString();
            List->append(p.left(lt).trimmed() + u'=' + address);
        } else {
            int kind;
            QString rest;
            // Without brackets the piece is both name and address, and only the address loses the
            // prefix: "CC: a@b" becomes "CC: a@b=a@b".
            CutRecipTypePrefix(p, kind, rest);
            List->append(p + u'=' + rest);
        }
    }
    return int(pieces.size());
}

// Distributes the recipients over the three lists by the prefix of their names. With NamesOnly the
// item is the bare address, in spite of the parameter's name; otherwise name and address are
// joined with Separator.
void SortByRecipType(const QString& Text, bool NamesOnly, QStringList& ToList, QStringList& CcList,
                     QStringList& BccList, const QString& Separator, bool WrapInBrackets, bool BareWhenSame)
{
    ToList.clear();
    CcList.clear();
    BccList.clear();
    QStringList work;
    StringListRecipients(Text, &work);
    for (const QString& line : work) {
        const int eq = line.indexOf(u'=');
        QString name = (eq >= 0 ? line.left(eq) : line).trimmed();
        const QString value = (eq >= 0 ? line.mid(eq + 1) : QString()).trimmed();
        if (value.isEmpty())
            continue;
        int kind;
        // Takes the prefix off the name in place, so that the comparison with value below sees the
        // plain name.
        CutRecipTypePrefix(name, kind, name);
        QString item;
        if (NamesOnly || (BareWhenSame && name == value))
            item = value;
        else
            item = name + Separator + (WrapInBrackets ? u'<' + value + u'>' : value);
        (kind == 1 ? CcList : kind == 2 ? BccList : ToList).append(item);
    }
}

// Gives bare addresses without names, joined with Separator, as the CDO way needs them.
void RecipientsByTypeText(const QString& Text, QChar Separator, QString& ToText, QString& CcText, QString& BccText)
{
    QStringList to, cc, bcc;
    SortByRecipType(Text, true, to, cc, bcc, QStringLiteral(" "), false, true);
    ToText = to.join(Separator);
    CcText = cc.join(Separator);
    BccText = bcc.join(Separator);
}

void RecipientsByTypeLists(const QString& Text, QStringList& ToList, QStringList& CcList, QStringList& BccList)
{
    // A bare address comes out of this call doubled, as "a@b a@b", and a named one as "Office
    // a@b". NormalizeRecipientPairs turns these into "a@b=a@b" and "Office=a@b".
    SortByRecipType(Text, false, ToList, CcList, BccList, QStringLiteral(" "), false, false);
    NormalizeRecipientPairs(ToList);
    NormalizeRecipientPairs(CcList);
    NormalizeRecipientPairs(BccList);
}

void NormalizeRecipientPairs(QStringList& List)
{
    // '+' belongs to the address as well: "nev+cimke@ceg.hu" must not lose its
    // local part before the '+'.
    auto addressChar = [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u'+');
    };
    for (QString& line : List) {
        // Lines that are already pairs, and lines without an "@", stay as they are.
        if (line.contains(u'=') || !line.contains(u'@'))
            continue;
        const int at = line.indexOf(u'@');
        // Widens the address from the first "@" in both directions until a character that cannot
        // belong to it. Only ASCII letters count, so an accented letter ends the address.
        int b = at;
        while (b > 0 && addressChar(line.at(b - 1)))
            --b;
        int e = at + 1;
        while (e < line.size() && addressChar(line.at(e)))
            ++e;
        const QString address = line.mid(b, e - b);
        // Removes each occurrence of the address, so the doubled "a@b a@b" leaves nothing and the
        // address serves as the name too.
        QString rest = QString(line).remove(address).trimmed();
        if (!rest.isEmpty()) {
            // Brackets and quotes left around the removed address would otherwise become the name:
            // "<a@b>" leaves "<>", which is emptied here.
            static const QRegularExpression marks(QStringLiteral("[<>\"'@]"));
            rest = rest.remove(marks).trimmed();
        }
        line = (rest.isEmpty() ? address : rest) + u'=' + address;
    }
}

QString StripAddressChars(const QString& Text)
{
    QString r = Text;
    r.remove(u'"').remove(u'>').remove(u'<');
    return r;
}

QString checkRecipientSeparator(const QString& Text, TMailSendMethod Method)
{
    QString r = Text;
    // For SMTP, or when the text has no semicolon, a comma separates recipients: "a@b,c@d" becomes
    // "a@b;c@d". In a CDO or MAPI text that has semicolons a comma is taken as part of a name and
    // becomes a blank, so "Office, Ltd <a@b>;c@d" stays two recipients.
    if (Method == mmSMTP || !r.contains(u';'))
        r.replace(u',', u';');
    else
        r.replace(u',', u' ');
    Naploz(QStringLiteral("  checkRecipientSeparator(%1): (%2) > (%3)").arg(SendMethodName(Method), Text, r));
    return r;
}

}  // namespace UniversalTervixSMTP

// --- TdmMailBase ---------------------------------------------------------------------------

using namespace UniversalTervixSMTP;

TdmMailBase::TdmMailBase(QObject* aOwner) : QObject(aOwner)
{
    Naploz(QStringLiteral("dmMailBase.Create"));
}

TdmMailBase::~TdmMailBase()
{
    Naploz(QStringLiteral("dmMailBase.Destroy"));
}

// Builds the message, sends it and reports the outcome as true or false. With CheckOnly no message
// is built, and SendSmtp is called with an empty envelope and empty data to test the connection.
bool TdmMailBase::hmtSendMailSMTP(const QString& aRecipients, const QString& aSubject, const QString& aBody,
                                  const QStringList* aAttachments, const TMailSettings& aOptions)
{
    const T_SMTPRecord& smtp = aOptions.Smtp;
    NaplozDebug(QStringLiteral("Office 365: ") + YesNo(smtp.Server.toLower().contains(QLatin1String("office365"))));
    try {
        TMailMessage m;
        QByteArray data;
        QStringList envelope;
        if (!smtp.CheckOnly) {
            NaplozDebug(QStringLiteral("aRecipients: ") + aRecipients);
            QStringList to, cc, bcc;
            RecipientsByTypeLists(aRecipients, to, cc, bcc);
            NaplozDebug(QStringLiteral("aTo: ") + to.join(u'\r'));
            NaplozDebug(QStringLiteral("aCC: ") + cc.join(u'\r'));
            NaplozDebug(QStringLiteral("aBCC: ") + bcc.join(u'\r'));
            for (const QString& l : to)
                m.To << AddressOfLine(l);
            for (const QString& l : cc)
                m.Cc << AddressOfLine(l);
            for (const QString& l : bcc)
                m.Bcc << AddressOfLine(l);
            NaplozDebug(QStringLiteral("TO: ") + AddressListText(m.To));
            NaplozDebug(QStringLiteral("CC: ") + AddressListText(m.Cc));
            QStringList company;
            // The BCC addresses of the settings join those of the mail, so they receive each
            // message sent this way.
            if (StringListRecipients(smtp.BCC, &company) > 0)
                for (const QString& l : company)
                    m.Bcc << AddressOfLine(l);
            NaplozDebug(QStringLiteral("BCC: ") + AddressListText(m.Bcc));

            // The plain text alternative, for mail programs that do not display HTML.
            m.TextBody = QStringLiteral(
                "Ez egy HTML levél, a megtekintéséhez az Ön levelezőjének támogatnia kell a HTML levelek megjelenítését!");
            m.HtmlBody = aBody;
            if (aAttachments)
                m.Attachments = *aAttachments;
            m.From.Name = smtp.FullName;
            m.From.Address = smtp.Email;
            m.Subject = aSubject;
            m.Mailer = QStringLiteral("TervixPro");
            data = BuildMimeMessage(m);
            // An SMTP server delivers to the addresses of the envelope and not to those in the
            // headers, so the Bcc recipients must be included. Entries without an address are left
            // out.
            for (const QList<TMailAddress>* l : {&m.To, &m.Cc, &m.Bcc})
                for (const TMailAddress& a : *l)
                    if (!a.Address.isEmpty())
                        envelope << a.Address;
        }

        TSmtpTransport t = TransportOf(aOptions);
        TSmtpTrace trace;
        const QString logFile = AktualisNaploFajlNev();
        if (!logFile.isEmpty()) {
            const QFileInfo fi(logFile);
            // The trace files lie beside the current log and share its name: "day.log" gives
            // "day.idlog" and "day.idIOlog". Without a log file neither name is set.
            const QString base = fi.path() + u'/' + fi.completeBaseName();
            trace.ProtocolFile = base + QStringLiteral(".idlog");
            // The second trace is only requested when encryption or a proxy lies between the
            // client and the plain protocol.
            if (smtp.UseSSL || aOptions.Proxy.UseProxy)
                trace.IoFile = base + QStringLiteral(".idIOlog");
        }
        const TMailTransportOptions& o = MailTransportOptions();
        trace.Bodies = o.TraceBodies;
        trace.MaxBytes = o.TraceMaxBytes;
        trace.Keep = o.TraceKeep;

        NaplozFmt(QStringLiteral(" (SMTP): Connect to %s:%d (%s)"), {t.Host, t.Port, t.User});
        if (smtp.CheckOnly)
            data.clear();
        // Stored before sending, so the message can still be looked at when the send fails. A
        // check leaves it empty.
        FLastMessageData = data;
        const TSmtpResult r = SendSmtp(t, smtp.Email, envelope, data, trace, [](const QString& line) { Naploz(line); });
        // A failed send is reported in the result, not by an exception, so both ways have to end
        // in false.
        if (!r.Ok) {
            NaplozHiba(QStringLiteral("hmtSendMailSMTP: ") + r.ErrorText);
            return false;
        }
        if (smtp.CheckOnly)
            Naploz(QStringLiteral(" (SMTP): Check passed"));
        return true;
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("hmtSendMailSMTP: ") + e.Message());
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("hmtSendMailSMTP: ") + QString::fromUtf8(e.what()));
    }
    return false;
}

// Hands settings and message to the CDO object, which does the sending. Exceptions are logged and
// give false, as with SMTP.
bool TdmMailBase::hmtSendMailCDO(const QString& aRecipients, const QString& aSubject, const QString& aBody,
                                 const QStringList* aAttachments, const TMailSettings& aOptions)
{
    try {
        TMSCDOObject cdo;
        cdo.SetCP_SmtpServer(aOptions.Smtp.Server);
        cdo.SetCP_SmtpPort(aOptions.Smtp.Port);
        cdo.SetCP_SmtpUser(aOptions.Smtp.User);
        cdo.SetCP_SmtpPwd(aOptions.Smtp.Pass);
        cdo.SetCP_SmtpSSL(aOptions.Smtp.UseSSL);
        cdo.SetCP_AuthMode(1);
        cdo.SetCP_SmtpEmail(aOptions.Smtp.Email);
        cdo.SetCP_SmtpWinUserName(aOptions.Smtp.FullName);
        // Decided by the server name and not by UseProxy; the value has the form "server:port".
        if (!aOptions.Proxy.Server.trimmed().isEmpty())
            cdo.SetConfigParams(QStringLiteral("urlproxyserver"),
                                QStringLiteral("%1:%2").arg(aOptions.Proxy.Server).arg(aOptions.Proxy.Port));
        cdo.MailSubject = aSubject;
        cdo.MailHTMLBody = aBody;
        if (aAttachments)
            cdo.MailAttachments = *aAttachments;
        NaplozDebug(QStringLiteral("aRecipients: ") + aRecipients);
        QString to, cc, bcc;
        // CDO takes each kind as one comma-separated text, so the names are dropped here and only
        // the addresses remain.
        RecipientsByTypeText(aRecipients, u',', to, cc, bcc);
        cdo.MailTo = to;
        cdo.MailCC = cc;
        cdo.MailBCC = bcc;
        // The comma is added only when the mail has Bcc recipients of its own, so the text does
        // not begin with an empty entry.
        if (!aOptions.Smtp.BCC.isEmpty())
            cdo.MailBCC = bcc.isEmpty() ? aOptions.Smtp.BCC : bcc + u',' + aOptions.Smtp.BCC;
        NaplozDebug(QStringLiteral("aTo: ") + cdo.MailTo);
        NaplozDebug(QStringLiteral("aCC: ") + cdo.MailCC);
        NaplozDebug(QStringLiteral("aBCC: ") + cdo.MailBCC);
        NaplozFmt(QStringLiteral("hmtSendMailCDO: (%s) >> (%s)"), {aOptions.Smtp.Email, cdo.MailTo});
        const bool ok = cdo.Send() == S_OK;
        // Read after Send, so an exception in Send leaves the data of the previous mail in place.
        FLastMessageData = cdo.LastMessageData();
        return ok;
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("hmtSendMailCDO: ") + e.Message());
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("hmtSendMailCDO: ") + QString::fromUtf8(e.what()));
    }
    return false;
}

// Passes the mail to the MAPI object. The recipients go over as one text with their TO, CC and BCC
// prefixes, not sorted as in the other two ways, and FLastMessageData is not changed.
bool TdmMailBase::hmtSendMailMAPI(const QString& aRecipients, const QString& aSubject, const QString& aBody,
                                  const QStringList* aAttachments, const TMailSettings& aOptions)
{
    Q_UNUSED(aOptions);
    try {
        TTervixKXMAPIMail mapi;
        mapi.SetSubject(aSubject);
        mapi.SetRecipients(aRecipients);
        mapi.SetBody(aBody);
        // A null list means no attachments, here as in the other two methods.
        if (aAttachments)
            for (const QString& a : *aAttachments)
                mapi.AddAttachment(a);
        return mapi.Send(nullptr);
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("hmtSendMailMAPI: ") + e.Message());
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("hmtSendMailMAPI: ") + QString::fromUtf8(e.what()));
    }
    return false;
}
