#pragma once
// TKXMAPIObject hands a mail (recipients by class, subject, body,
// attachments) to the desktop's mail client through xdg-email, which opens
// the client's compose window, and keeps a step-by-step log of what it did
// and the result code: the exit status of xdg-email (0 handed over).

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

struct TKXMAPIAttachmentRecord {
    QString FileName;          // full path
    QString DescriptiveName;   // the name the mail shows
};
using TKXMAPIAttachmentArray = QList<TKXMAPIAttachmentRecord>;

class TKXMAPIObject : public QObject {
    Q_OBJECT
public:
    explicit TKXMAPIObject(QObject* aOwner = nullptr);
    ~TKXMAPIObject() override;

    const QString& Subject() const { return FSubject; }
    void SetSubject(const QString& Value) { FSubject = Value; }
    const QString& Body() const { return FBody; }
    void SetBody(const QString& Value) { FBody = Value; }
    // Only logged: the mail client sends from its own account.
    const QString& SenderAddress() const { return FSenderAddress; }
    void SetSenderAddress(const QString& Value) { FSenderAddress = Value; }
    // Entries separated by ";" or line breaks, each optionally "TO:", "CC:"
    // or "BCC:" and an address with or without a display name.
    const QString& Recipients() const { return FRecipients; }
    void SetRecipients(const QString& Value) { FRecipients = Value; }
    bool InstantSending() const { return FInstantSending; }
    void SetInstantSending(bool Value) { FInstantSending = Value; }
    bool UseSMTPPrefix() const { return FUseSMTPPrefix; }
    void SetUseSMTPPrefix(bool Value) { FUseSMTPPrefix = Value; }
    bool UseMAPINewSession() const { return FUseMAPINewSession; }
    void SetUseMAPINewSession(bool Value) { FUseMAPINewSession = Value; }
    // Stored only: the log is always kept.
    bool UseLog() const { return FUseLog; }
    void SetUseLog(bool Value) { FUseLog = Value; }
    bool UseBuiltInMAPIFunctions() const { return FUseBuiltInMAPIFunctions; }
    void SetUseBuiltInMAPIFunctions(bool Value) { FUseBuiltInMAPIFunctions = Value; }
    bool UseParentWindowHandle() const { return FUseParentWindowHandle; }
    void SetUseParentWindowHandle(bool Value) { FUseParentWindowHandle = Value; }
    bool UseModelessWindow() const { return FUseModelessWindow; }
    void SetUseModelessWindow(bool Value) { FUseModelessWindow = Value; }
    bool RecipNamesCanBeEmpty() const { return FRecipNamesCanBeEmpty; }
    void SetRecipNamesCanBeEmpty(bool Value) { FRecipNamesCanBeEmpty = Value; }
    bool UseRecipNameAsEmail() const { return FUseRecipNameAsEmail; }
    void SetUseRecipNameAsEmail(bool Value) { FUseRecipNameAsEmail = Value; }

    // An empty aDescName becomes the path's file-name part.
    void AddAttachment(const QString& aFileName, const QString& aDescName = QString());
    int AttachmentCount() const { return int(FAttachmentArray.size()); }
    TKXMAPIAttachmentRecord Attachments(int aIndex) const { return FAttachmentArray.at(aIndex); }
    void ClearAttachments() { FAttachmentArray.clear(); }

    // Hands the mail over and waits for xdg-email; true for result code 0.
    // Raises Exception for a missing attachment and when xdg-email cannot
    // be found or started.
    bool Send(QWidget* aParentForm);
    bool SendFromParentForm(QWidget* aParentForm) { return Send(aParentForm); }
    // -1 before the first Send, else the result of the last one.
    qint64 ResultCode() const { return FResultCode; }
    const QString& DebugLog() const { return FDebugLog; }

private:
    void Log(const QString& Line) { FDebugLog += u'\r' + Line; }
    void LogLF(const QString& Line) { FDebugLog += QStringLiteral("\r\n") + Line; }
    QString SMTPPrefixed(const QString& Address) const;

    QString FDebugLog;
    TKXMAPIAttachmentArray FAttachmentArray;
    QString FSubject, FSenderAddress;
    qint64 FResultCode = -1;
    QString FBody, FRecipients;
    bool FInstantSending = false, FUseSMTPPrefix = false, FUseMAPINewSession = false, FUseLog = false,
         FUseBuiltInMAPIFunctions = false, FUseParentWindowHandle = false, FUseModelessWindow = false,
         FRecipNamesCanBeEmpty = false, FUseRecipNameAsEmail = false;
};
