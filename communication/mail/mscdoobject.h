#pragma once
// TMSCDOObject: the CDO message object. Windows' CDO has no counterpart
// here; the object keeps the CDO configuration fields by their CDO names
// (case-insensitive) and the message fields, and Send delivers through the
// mail service's SMTP client with those settings.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

using HRESULT = long;
constexpr HRESULT S_OK = 0;

class TMSCDOObject : public QObject {
    Q_OBJECT
public:
    explicit TMSCDOObject(QObject* aOwner = nullptr);
    ~TMSCDOObject() override;

    void SetConfigParams(const QString& Name, const QVariant& Value);
    QVariant GetConfigParams(const QString& Name) const;
    // name=value lines in the order set
    QStringList ConfigParamLines() const;

    QString CP_SmtpServer() const;
    void SetCP_SmtpServer(const QString& V);
    int CP_SmtpPort() const;
    void SetCP_SmtpPort(int V);
    QString CP_SmtpUser() const;
    void SetCP_SmtpUser(const QString& V);
    QString CP_SmtpPwd() const;
    void SetCP_SmtpPwd(const QString& V);
    bool CP_SmtpSSL() const;
    void SetCP_SmtpSSL(bool V);
    int CP_UsingMode() const;
    void SetCP_UsingMode(int V);
    int CP_AuthMode() const;
    void SetCP_AuthMode(int V);
    QString CP_SmtpEmail() const;
    void SetCP_SmtpEmail(const QString& V);
    QString CP_SmtpWinUserName() const;
    void SetCP_SmtpWinUserName(const QString& V);

    QString MailSender;
    QString MailTo;
    QString MailCC;
    QString MailBCC;
    QString ReplyTo;
    QString MailSubject;
    QString MailBody;        // plain text body
    QString MailHTMLBody;
    QString BodyCharSet = QStringLiteral("windows-1250");
    QString HTMLBodyCharSet = QStringLiteral("utf-8");
    QString TextBodyCharSet = QStringLiteral("utf-8");

    // File paths attached at Send, in list order; missing files are skipped.
    QStringList MailAttachments;

    // Sends the message: S_OK when the server accepted it. Raises an
    // Exception with the reason otherwise.
    HRESULT Send();
    // Sends the message loaded by LoadEMLFile as it stands.
    HRESULT SendEMLFile();
    // Loads an EML file as the message to send, then deletes the file.
    void LoadEMLFile(const QString& FileName);
    // A local HTML file becomes the HTML body; its address is
    // "file:///" + path with "/" separators and "%20" for blanks. A missing
    // file is skipped, errors are swallowed.
    void CreateHTMLBody(const QString& FileName, bool Suppress);
    static QString FileUrl(const QString& FileName);
    // A picture the HTML body refers to as "cid:" + ImageName.
    void AddInlineImage(const QString& FileName, const QString& ImageName);
    // Asks for a read receipt to ReturnAddress; ClearNotification stops it.
    void SetNotification(const QString& ReturnAddress);
    void ClearNotification();
    void UpdateFields() {}

    const QString& NotificationAddress() const { return FNotification; }
    const QByteArray& LastMessageData() const { return FLastMessageData; }

private:
    int IndexOfParam(const QString& Name) const;
    QString ParamText(const QString& Name) const;

    QStringList FParamNames;
    QStringList FParamValues;
    QString FNotification;
    QStringList FInlineFiles, FInlineNames;
    QByteArray FEmlData;
    QByteArray FLastMessageData;
};
