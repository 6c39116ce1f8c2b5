#include "base/kxwininettools.h"

#include "platform/net/httpclient.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The Internet error numbers of the platform for the client's failures.
qint64 InternetErrorCode(TNetError e)
{
    switch (e) {
    case TNetError::None: return 0;
    case TNetError::InvalidRequest: return 12005;     // invalid URL
    case TNetError::Connect: return 12029;            // cannot connect
    case TNetError::Tls: return 12055;                // certificate errors
    case TNetError::Timeout: return 12002;            // timed out
    case TNetError::TooManyRedirects: return 12156;   // redirect failed
    case TNetError::File: return 29;                  // write fault
    case TNetError::Cancelled: return -1;
    case TNetError::TooLarge:
    case TNetError::TargetExists:
    case TNetError::Status:
    case TNetError::BadAnswer:
    case TNetError::Transfer: break;
    }
    return 12030;                                     // connection aborted
}

THttpHeaders HeaderLines(const QString& Text)
{
    THttpHeaders headers;
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            headers.append({line.left(colon).trimmed().toUtf8(), line.mid(colon + 1).trimmed().toUtf8()});
    }
    return headers;
}

// The update client's limits: an hour for a whole build, with the policy's
// low-speed floor cutting a stalled one long before; a build up to the link's limit.
TNetPolicy UpdatePolicy()
{
    TNetPolicy p;
    p.DeadlineMs = 3600000;
    p.MaxAnswerBytes = NetLinkUpdateBuild.Limit();
    return p;
}

void SetUp(THttpClient& Http, const QString& UserAgent, const QString& CAFile)
{
    Http.Settings.UserAgent = UserAgent;
    Http.Settings.CaFile = CAFile;
    Http.Settings.Proxy.Mode = TProxyMode::Default;
}

}  // namespace

TKXWIToolObject::TKXWIToolObject(QObject* aOwner) : QObject(aOwner) {}

TKXWIToolObject::~TKXWIToolObject() = default;

bool TKXWIToolObject::DownloadFile(const QString& FN)
{
    FErrorCode = -1;
    FErrorStr.clear();
    FErrorBody.clear();
    FAborted = false;

    THttpClient http(UpdatePolicy());
    SetUp(http, FUserAgent, CAFile);
    qint64 reported = 0;
    http.OnProgress = [&](const TNetProgress& p) {
        const bool complete = p.DownloadTotal > 0 && p.DownloadNow == p.DownloadTotal;
        if (FOnBytesArrived && p.DownloadNow > reported
            && (p.DownloadNow - reported >= FBufferSize || complete)) {
            reported = p.DownloadNow;
            bool abortIt = false;
            FOnBytesArrived(this, p.DownloadNow, abortIt);
            if (abortIt)
                FAborted = true;
        }
        return !FAborted;
    };
    THttpRequest request;
    request.Url = FURL;
    request.Headers = HeaderLines(FHeaders);
    const THttpResponse r = http.Download(request, FN, true);
    if (FAborted)
        return false;
    if (!r.Ok()) {
        FErrorCode = InternetErrorCode(r.Error);
        FErrorStr = r.ErrorText;
        return false;
    }
    if (r.StatusCode <= 0) {
        FErrorCode = -2;
        return false;
    }
    if (r.StatusCode != 200) {
        FErrorCode = r.StatusCode;
        FErrorBody = r.Body;
        // Only a 200 answer counts; another success status leaves no file either.
        if (r.Success())
            QFile::remove(FN);
        return false;
    }
    FErrorCode = 0;
    return true;
}

bool TKXWIToolObject::GetRemoteFileSize(qint64& Size, QString& ActFunction)
{
    FErrorCode = 0;
    FErrorStr.clear();
    Size = 0;
    ActFunction.clear();
    const QUrl url(FURL);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme().compare(u"http", Qt::CaseInsensitive) != 0
            && url.scheme().compare(u"https", Qt::CaseInsensitive) != 0)) {
        ActFunction = QStringLiteral("InternetCrackUrl");
        FErrorCode = InternetErrorCode(TNetError::InvalidRequest);
        return false;
    }
    TNetPolicy policy;
    policy.MaxAnswerBytes = 1024 * 1024;
    THttpClient http(policy);
    SetUp(http, FUserAgent, CAFile);
    THttpRequest request;
    request.Method = "HEAD";
    request.Url = FURL;
    const THttpResponse r = http.Execute(request);
    if (!r.Ok()) {
        ActFunction = r.Error == TNetError::Connect ? QStringLiteral("InternetConnect")
                                                    : QStringLiteral("HttpSendRequest");
        FErrorCode = InternetErrorCode(r.Error);
        FErrorStr = r.ErrorText;
        return false;
    }
    if (r.StatusCode != 200) {
        ActFunction = QStringLiteral("HTTPStatusCode");
        FErrorCode = r.StatusCode;
        return false;
    }
    bool ok = false;
    const qint64 length = r.Header("Content-Length").trimmed().toLongLong(&ok);
    if (!ok) {
        ActFunction = QStringLiteral("HttpQueryInfo");
        FErrorCode = 12150;   // header not found
        return false;
    }
    Size = length;
    return true;
}
