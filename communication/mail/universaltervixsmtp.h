#pragma once
// The mail sending service: the mail settings of one user resolved from the
// company options and his row of user_smtp_settings, one mail sent by SMTP
// (libcurl, with implicit or explicit TLS, AUTH and SOCKS or HTTP CONNECT
// proxies), by the CDO stand-in or handed to the desktop mail client, with
// every step and the protocol trace logged (credentials masked); and the
// routines of the recipient list text, the one text in which the recipients
// of a mail travel: entries separated by ";", each optionally "TO:", "CC:"
// or "BCC:" and a display name with the address in "<" ">" or a bare address.

#include <QObject>
#include <QString>
#include <QStringList>

enum TMailSendMethod { mmSMTP, mmCDO, mmMAPI };

// Stored as integers (the index of the settings form's combo items).
enum TIdSSLVersion { sslvSSLv2, sslvSSLv23, sslvSSLv3, sslvTLSv1, sslvTLSv1_1, sslvTLSv1_2 };
enum TIdUseTLS { utNoTLSSupport, utUseImplicitTLS, utUseRequireTLS, utUseExplicitTLS };
enum TSocksVersion { svNoSocks, svSocks4, svSocks4A, svSocks5 };

struct T_SMTPRecord {
    bool CheckOnly = false;   // connect, log in and disconnect only
    QString Email;            // sender address
    QString FullName;         // sender display name
    QString Server;
    int Port = 25;
    QString User;
    QString Pass;             // plain text in memory; never logged
    bool UseSSL = false;
    TIdSSLVersion SSLMethod = sslvSSLv3;
    TIdUseTLS TLSMethod = utUseExplicitTLS;
    QString BCC;              // blind copies added to every mail
};

struct T_ProxyRecord {
    bool UseProxy = false;
    QString Server;
    int Port = 0;
    QString User;
    QString Pass;             // plain text in memory; never logged
    TSocksVersion Socks = svNoSocks;   // none: HTTP CONNECT proxy
};

struct TMailSettings {
    int UID = -1;
    TMailSendMethod SendMethod = mmSMTP;
    T_SMTPRecord Smtp;
    T_ProxyRecord Proxy;
    bool Done = false;        // the user has an active row of his own
};

// Transport settings of the process (not per user). Read once from
// tervix4.ini [tervix] ("SmtpCaFile", "SmtpTraceBodies", "SmtpTimeoutSec");
// the program may change them afterwards.
struct TMailTransportOptions {
    QString CaFile;              // extra trusted CA certificates (PEM) beside the system store
    bool TraceBodies = false;    // the traces also hold the message bodies (debug)
    qint64 TraceMaxBytes = 4 * 1024 * 1024;   // a trace file is rotated beyond this size
    int TraceKeep = 3;           // rotated generations kept (.1 newest)
    int TimeoutMs = 120000;      // whole SMTP dialogue
};
TMailTransportOptions& MailTransportOptions();

namespace UniversalTervixSMTP {

// --- Settings ------------------------------------------------------------------
// True when user_smtp_settings exists on the connection (the schema creates
// it; the client runs no DDL). Only the connection "tervix" (the global one)
// is known; any other name is treated the same way.
bool EnsureUserSmtpSettingsTable(const QString& ConnectionName);
// Resolves the settings of the user. Raises "Az adott felhasználó nem
// létezik (kód: %d)" for an unknown user. Stored passwords are unprotected
// (MailSecret); plaintext ones are read as they are.
void LoadMailSettings(int UserKod, const QString& ConnectionName, TMailSettings& Settings);

// --- Sending ---------------------------------------------------------------------
// True when sent: for SMTP only after the server accepted the message data.
bool UniversalTervixMail(int UserKod, const QString& Recipients, const QString& Subject, const QString& Body,
                         const QStringList* Attachments, bool ShowResult);
bool UniversalTervixMail(int UserKod, const QString& Recipients, const QString& Subject, const QString& Body,
                         const QStringList* Attachments, const TMailSettings& Settings, bool ShowResult);

QString SendMethodName(TMailSendMethod Method);   // "mmSMTP", "mmCDO", "mmMAPI"
QString SSLVersionName(TIdSSLVersion Value);      // "sslvSSLv2" ... "sslvTLSv1_2"
QString UseTLSName(TIdUseTLS Value);              // "utNoTLSSupport" ... "utUseExplicitTLS"
QString SocksVersionName(TSocksVersion Value);    // "svNoSocks" ... "svSocks5"

// --- Recipient list text ---------------------------------------------------------
// Kind 0 "TO:", 1 "CC:", 2 "BCC:" (case-insensitive), -1 none; Rest trimmed.
void CutRecipTypePrefix(const QString& Text, int& Kind, QString& Rest);
// Name=address lines of the entries; returns the number of pieces. Raises
// when List is null.
int StringListRecipients(const QString& Text, QStringList* List);
void SortByRecipType(const QString& Text, bool NamesOnly, QStringList& ToList, QStringList& CcList,
                     QStringList& BccList, const QString& Separator, bool WrapInBrackets, bool BareWhenSame);
void RecipientsByTypeText(const QString& Text, QChar Separator, QString& ToText, QString& CcText,
                          QString& BccText);
void RecipientsByTypeLists(const QString& Text, QStringList& ToList, QStringList& CcList, QStringList& BccList);
void NormalizeRecipientPairs(QStringList& List);
QString StripAddressChars(const QString& Text);
QString checkRecipientSeparator(const QString& Text, TMailSendMethod Method);

}  // namespace UniversalTervixSMTP

// One send: created for each mail and freed after it.
class TdmMailBase : public QObject {
    Q_OBJECT
public:
    explicit TdmMailBase(QObject* aOwner = nullptr);
    ~TdmMailBase() override;

    bool hmtSendMailSMTP(const QString& aRecipients, const QString& aSubject, const QString& aBody,
                         const QStringList* aAttachments, const TMailSettings& aOptions);
    bool hmtSendMailCDO(const QString& aRecipients, const QString& aSubject, const QString& aBody,
                        const QStringList* aAttachments, const TMailSettings& aOptions);
    bool hmtSendMailMAPI(const QString& aRecipients, const QString& aSubject, const QString& aBody,
                         const QStringList* aAttachments, const TMailSettings& aOptions);

    // The message data of the last SMTP send as it went to the server (for
    // storing as .eml); empty before.
    const QByteArray& LastMessageData() const { return FLastMessageData; }

private:
    QByteArray FLastMessageData;
};
