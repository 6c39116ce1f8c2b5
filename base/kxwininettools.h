#pragma once
// TKXWIToolObject downloads one address into a file, reporting the running
// byte count through an event that can also stop the download, and asks a
// web server for the size of a file with a HEAD request. The address's own
// scheme and port are used; server certificates are always verified (CAFile
// adds trusted CA certificates besides the system's). A download goes to a
// temporary file beside the target and takes the target's name only when
// complete; a failed one leaves no file, and its status and the server's
// answer stay with the object.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

using TKXOnBytesArrived = std::function<void(QObject* Sender, qint64 TotalReadBytes, bool& AbortIt)>;
using TKXOnBytesSent = std::function<void(QObject* Sender, qint64 TotalWriteBytes, bool& AbortIt)>;

class TKXWIToolObject : public QObject {
    Q_OBJECT
public:
    explicit TKXWIToolObject(QObject* aOwner = nullptr);
    ~TKXWIToolObject() override;

    const QString& URL() const { return FURL; }
    void SetURL(const QString& Value) { FURL = Value; }
    // Extra request header lines ("Name: value", separated by line breaks).
    const QString& Headers() const { return FHeaders; }
    void SetHeaders(const QString& Value) { FHeaders = Value; }
    const QString& UserAgent() const { return FUserAgent; }
    void SetUserAgent(const QString& Value) { FUserAgent = Value; }
    // Bytes between two progress events; values below 1 are ignored.
    int BufferSize() const { return FBufferSize; }
    void SetBufferSize(int Value)
    {
        if (Value >= 1)
            FBufferSize = Value;
    }
    const TKXOnBytesArrived& OnBytesArrived() const { return FOnBytesArrived; }
    void SetOnBytesArrived(const TKXOnBytesArrived& Value) { FOnBytesArrived = Value; }
    // Kept for callers that set it; never raised.
    const TKXOnBytesSent& OnBytesSent() const { return FOnBytesSent; }
    void SetOnBytesSent(const TKXOnBytesSent& Value) { FOnBytesSent = Value; }
    QString CAFile;

    // True with ErrorCode 0 for a 200 answer written to FN. Otherwise false
    // and no file: ErrorCode -1 when stopped, the HTTP status of another
    // answer (its body in ErrorBody), or the Internet error code of a
    // failed connection or transfer (its text in ErrorStr).
    bool DownloadFile(const QString& FN);
    // Stops a running download at its next progress report.
    void Abort() { FAborted = true; }
    bool Aborted() const { return FAborted; }
    qint64 ErrorCode() const { return FErrorCode; }
    const QString& ErrorStr() const { return FErrorStr; }
    // The body of the last answer that was not a success (its first MiB).
    const QByteArray& ErrorBody() const { return FErrorBody; }
    // The Content-Length of a HEAD answer. On failure ActFunction names the
    // step that failed ("HTTPStatusCode" with the status as ErrorCode).
    bool GetRemoteFileSize(qint64& Size, QString& ActFunction);

private:
    bool FAborted = false;
    QString FURL;
    QString FErrorStr;
    qint64 FErrorCode = -1;
    QString FHeaders;
    TKXOnBytesArrived FOnBytesArrived;
    int FBufferSize = 0x10000;
    QString FUserAgent = QStringLiteral("VORAZEZ USERAGENT");
    TKXOnBytesSent FOnBytesSent;
    QByteArray FErrorBody;
};
