/*
 * Talks to the cloud file service: uploads a file, lists files, finds one by its guest hash and
 * downloads one to disk. Each operation calls StartCall, builds a request and hands it to
 * Attempts, which repeats it, renews the token and reports progress. JSON answers become
 * TTervixMSFileRec records through ParseObject, ItemsOf or MemberObject, and ReadFileRec. Failure
 * is told by false and a text in rHiba, with Exception and std::exception caught inside. The
 * FileService functions at the end run these operations on one shared object.
 */
#include "installer/cloud/tervixapi.ms.fileservice.h"

#include "framework/tervixnaplo.h"
#include "installer/cloud/tervixcloudtools.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/net/credmask.h"
#include "platform/net/httpclient.h"
#include "platform/net/netpolicy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUrl>

#include <cmath>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozHiba;

namespace {

constexpr int CAttempts = 3;
// JSON answers are read into memory; files go to disk up to their link's limit.
constexpr qint64 CJsonAnswerLimit = 64LL * 1024 * 1024;
constexpr int CIdleTimeoutMs = 120000;

const QString& UserAgent()
{
    static const QString ua = QStringLiteral("TervixPRO RESTClient/1.0");
    return ua;
}

QString HostAddress(const QString& path)
{
    return TervixCloudTools::CloudApiURL(TervixCloudTools::CloudSettings().FileServiceHost + path);
}

QString Enc(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A member as text: texts as they are, numbers in decimal, Booleans as
// "true"/"false"; empty when missing or null.
QString JsonText(const QJsonObject& o, const QString& name)
{
    const QJsonValue v = o.value(name);
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers are written without fraction or exponent, 12.0 as 12, so that ids can be
        // read back as integers. The bound 9.2e18 lies under the qint64 maximum of about 9.22e18,
        // which keeps the cast defined. Other numbers get 17 digits, enough to restore the same
        // double.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

qint64 JsonInt64(const QJsonObject& o, const QString& name)
{
    // Going through JsonText accepts both 42 and "42". A missing member, a null, a fraction or a
    // Boolean has no integer text and gives -1.
    bool ok = false;
    const qint64 n = JsonText(o, name).trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

int JsonInt(const QJsonObject& o, const QString& name)
{
    // 3000000000 is above INT_MAX and gives -1 instead of a wrapped number, so -1 stands for
    // absent, unreadable and out of range alike.
    const qint64 n = JsonInt64(o, name);
    return (n < INT_MIN || n > INT_MAX) ? -1 : int(n);
}

QJsonObject ParseObject(const QByteArray& body)
{
    QJsonParseError err;
    // The trip through QString replaces malformed UTF-8 bytes by U+FFFD, so a bad byte inside a
    // text does not make the whole document unreadable. The error offset counts from 0, hence the
    // + 1 in the message.
    const QJsonDocument doc = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        throw Exception(QStringLiteral("Hibás JSON válasz: nem olvasható (hiba a(z) %1. karakternél)")
                            .arg(err.offset + 1));
    if (!doc.isObject())
        throw Exception(QStringLiteral("Hibás JSON válasz: nem objektum"));
    return doc.object();
}

// name is the key looked up; path is only shown in the message, such as data/payload. A missing
// member, a null or an array raises.
QJsonObject MemberObject(const QJsonObject& o, const QString& name, const QString& path)
{
    const QJsonValue v = o.value(name);
    if (!v.isObject())
        throw Exception(QStringLiteral("Hibás JSON válasz: hiányzó \"%1\"").arg(path));
    return v.toObject();
}

QString RequestIdOf(const QJsonObject& answer)
{
    // toObject gives an empty object when debug is missing, so the id is then empty and the rest
    // of the answer can still be used.
    return JsonText(answer.value(QStringLiteral("debug")).toObject(), QStringLiteral("requestId"));
}

// Raises unless data/items is an array made of objects only. An empty array passes, and the caller
// decides what it means.
QJsonArray ItemsOf(const QJsonObject& answer)
{
    const QJsonObject data = MemberObject(answer, QStringLiteral("data"), QStringLiteral("data"));
    const QJsonValue items = data.value(QStringLiteral("items"));
    if (!items.isArray())
        throw Exception(QStringLiteral("Hibás JSON válasz: hiányzó \"data/items\""));
    const QJsonArray list = items.toArray();
    // An element that is no object would be read as an empty file record.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!list.at(i).isObject())
            throw Exception(QStringLiteral("Hibás JSON válasz: a(z) %1. elem nem fájl objektum").arg(i + 1));
    return list;
}

enum TRecMembers { rmList = 0, rmSlug = 1, rmRequestedAt = 2 };

// The members of one file object; the set read differs by call.
void ReadFileRec(const QJsonObject& o, const QString& requestId, int members, TTervixMSFileRec& r)
{
    using namespace TervixAPI::MS::FileService;
    r.debug_requestId = requestId;
    r.id = JsonInt(o, QStringLiteral("id"));
    r.file_name = JsonText(o, QStringLiteral("file_name"));
    r.file_size = JsonInt64(o, QStringLiteral("file_size"));
    r.file_mime_type = JsonText(o, QStringLiteral("file_mime_type"));
    r.file_request_hash = JsonText(o, QStringLiteral("file_request_hash"));
    r.file_request_hash_guest = JsonText(o, QStringLiteral("file_request_hash_guest"));
    r.file_request_hash_guest_expires = JSONDateValue(o, QStringLiteral("file_request_hash_guest_expires"));
    // A member outside the asked set leaves its field as r held it, so the callers pass a fresh
    // record.
    if (members & rmSlug)
        r.slug = JsonText(o, QStringLiteral("slug"));
    r.file_ext = JsonText(o, QStringLiteral("file_ext"));
    r.remarks = JsonText(o, QStringLiteral("remarks"));
    r.cloud_processed = JSONBoolValue(o, QStringLiteral("cloud_processed"));
    // The cloud id is read only for a file marked as processed; otherwise the field is left alone.
    if (r.cloud_processed)
        r.cloud_unique_id = JsonText(o, QStringLiteral("cloud_unique_id"));
    r.created_at = JSONDateValue(o, QStringLiteral("created_at"));
    if (members & rmRequestedAt)
        r.requested_at = JSONDateValue(o, QStringLiteral("requested_at"));
}

// Logged and kept for the caller, never raised: the answer could not be processed.
void ProcessingFailed(const QString& message, const THttpResponse& resp, const TNetPolicy& policy, bool download,
                      QString& rHiba)
{
    if (download)
        Naploz(QStringLiteral("Response code: %1").arg(resp.StatusCode));
    else
        Naploz(QStringLiteral("Response code: %1, Response string:\r%2")
                   .arg(QString::number(resp.StatusCode), policy.Excerpt(resp.Body)));
    NaplozHiba(QStringLiteral("_getURLRespond: ") + message);
    // The first message wins here, while OtherError appends to the text already there.
    if (rHiba.isEmpty())
        rHiba = message;
}

void OtherError(const QString& message, QString& rHiba)
{
    NaplozHiba(message);
    rHiba += QStringLiteral("\r") + message;
}

// "HTTP <status> <text>": the server's status text, or the transport error.
QString HttpFailureText(const THttpResponse& resp)
{
    return QStringLiteral("HTTP %1 %2")
        .arg(QString::number(resp.StatusCode), resp.Ok() ? resp.StatusText : resp.ErrorText);
}

// The client's bearer token; renew asks for a fresh one.
QString ClientToken(bool renew)
{
    QString token;
    TervixCloudTools::GetClientToken(renew, token);
    return token;
}

}  // namespace

// The handlers capture this. The object owns http, so the client and its handlers go away together
// with it.
TTervixMSFileService::TTervixMSFileService(QObject* AOwner)
    : QObject(AOwner), http(std::make_unique<THttpClient>(TNetPolicy()))
{
    http->Settings.MaxRedirects = 5;
    http->Settings.UserAgent = UserAgent();
    http->Policy.IdleTimeoutMs = CIdleTimeoutMs;
    http->OnTrace = [this](TNetTraceKind, const QString& line) {
        FLogger += line;
        if (!line.endsWith(QLatin1Char('\n')))
            FLogger += QLatin1Char('\n');
    };
    http->OnRedirect = [](int count, const QByteArray& method, const QString& url) {
        NaplozDebug(QStringLiteral("Redirect: (%1) [%2] %3")
                        .arg(QString::number(count), QString::fromLatin1(method), SafeUrl(url)));
    };
    http->OnProgress = [this](const TNetProgress& p) {
        // An upload is reported until its last byte is sent and the answer begins; from then on
        // the answer's bytes are reported. A request without a body goes straight to the second
        // branch.
        if (p.UploadTotal > 0 && (p.UploadNow < p.UploadTotal || p.DownloadNow == 0))
            Progress(p.UploadTotal, p.UploadNow, lastProgressText);
        else if (p.DownloadTotal > 0 || p.DownloadNow > 0) {
            if (p.DownloadTotal > 0)
                Max = p.DownloadTotal;
            // The opening report of a download, at position 0, waits for the first sign of the
            // answer, because the total is not known earlier.
            if (FStartPending) {
                FStartPending = false;
                Progress(Max, 0, lastProgressText, true);
            }
            Progress(Max, p.DownloadNow, lastProgressText);
        }
        return true;
    };
}

TTervixMSFileService::~TTervixMSFileService() = default;

// Prepares the client for one operation and must come before any change of Policy for that call:
// it puts the answer limit back to the JSON one, which Download then replaces. FLogger afterwards
// holds the trace of the latest operation with all its attempts.
void TTervixMSFileService::StartCall()
{
    FLogger.clear();
    TervixCloudTools::ApplyCloudHttpSettings(http->Settings);
    http->Policy.MaxAnswerBytes = CJsonAnswerLimit;
    // A build's download may take long; a stalled one ends by the idle and low-speed limits.
    http->Policy.DeadlineMs = 3600000;
}

void TTervixMSFileService::Progress(qint64 AMax, qint64 APos, const QString& aMsg, bool always)
{
    // A report equal to the last one would change nothing for the receiver and is dropped; always
    // forces the start and end reports through.
    if (!ProgressProc || (!always && AMax == FLastMax && APos == FLastPos))
        return;
    FLastMax = AMax;
    FLastPos = APos;
    ProgressProc(AMax, APos, aMsg);
}

// Runs the request at most three times, without a pause in between, and leaves the last response
// to the caller on failure too, so that its status and error can be told. request is changed when
// the token is renewed.
bool TTervixMSFileService::Attempts(TCall call, THttpRequest& request, bool guest, THttpResponse& response,
                                    const QString& target, bool overwrite)
{
    for (int attempt = 1; attempt <= CAttempts; ++attempt) {
        // -1 matches no real position, so the first report of each attempt is not taken for a
        // repeat of the previous attempt.
        FLastMax = FLastPos = -1;
        // A download's size is unknown until the answer comes, so only the flag is set and
        // OnProgress sends the start. For the other calls the caller has set Max.
        if (call == TCall::Download) {
            Max = 0;
            FStartPending = true;
        } else {
            Progress(Max, 0, lastProgressText, true);
        }
        response = call == TCall::Download ? http->Download(request, target, overwrite) : http->Execute(request);
        if (FStartPending) {   // no byte of an answer arrived
            FStartPending = false;
            Progress(Max, 0, lastProgressText, true);
        }
        // 0 of 0 tells the receiver that the attempt is over, after a success as well.
        Progress(0, 0, QString(), true);
        // Only 200 counts as success; another status, 204 for example, is a failure although the
        // transport worked.
        if (response.Ok() && response.StatusCode == 200)
            return true;
        const QString message = response.Ok() ? response.StatusText : response.ErrorText;
        if (call == TCall::Upload)
            NaplozHiba(QStringLiteral("Post(#%1): HTTP-%2, %3")
                           .arg(QString::number(attempt), QString::number(response.StatusCode), message));
        else
            NaplozHiba(QStringLiteral("Get(%1): HTTP-%2, %3")
                           .arg(SafeUrl(request.Url), QString::number(response.StatusCode), message));
        if (call != TCall::Download)
            Naploz(QStringLiteral("resp=") + http->Policy.Excerpt(response.Body));
        // Local faults do not improve by trying again.
        if (response.Error == TNetError::File || response.Error == TNetError::InvalidRequest
            || response.Error == TNetError::TargetExists)
            break;
        // After a 401 a fresh token goes into the request for the next attempt. Guest calls carry
        // no token, and after the third attempt no request is left to use it.
        if (response.Ok() && response.StatusCode == 401 && !guest && attempt < CAttempts) {
            request.BearerToken = ClientToken(true);
        }
    }
    return false;
}

bool TTervixMSFileService::Upload(const QString& aFilePath, const QString& aRemarks, TTervixMSFileRec& rFileRec,
                                  QString& rHiba, bool aPublic, int aUserID, const QString& aOwnerApp,
                                  const QString& aOwnerEntity)
{
    rHiba.clear();
    bool result = false;
    try {
        const QString path = aFilePath.trimmed();
        Naploz(QStringLiteral("TTervixMSFileService.Upload(%1)[%2:%3]:\rFile: %4\rRemark: %5")
                   .arg(QString::number(aUserID), aOwnerApp, aOwnerEntity, path, aRemarks));
        const QFileInfo fi(path);
        if (path.isEmpty() || !fi.isFile()) {
            rHiba = QStringLiteral("Nem létező fájl!");
            return false;
        }
        if (!fi.isReadable()) {
            rHiba = QStringLiteral("Fájl olvasási hiba!");
            return false;
        }
        const qint64 size = fi.size();
        // Rounds up to whole MiB: 1048576 bytes make 1 and 1048577 make 2, so one byte over the
        // limit is already refused. This happens before a token is asked for.
        const qint64 mib = (size + 1024 * 1024 - 1) / (1024 * 1024);
        if (mib > CUploadLimitMB) {
            rHiba = QStringLiteral("A fájl mérete meghaladja a megengedett feltöltési méretet (%1 MB)")
                        .arg(CUploadLimitMB);
            return false;
        }

        StartCall();
        THttpRequest req;
        req.Method = "POST";
        req.Url = HostAddress(QStringLiteral("/secure/upload"));
        req.BearerToken = ClientToken(false);
        req.Form.AddFormField(QStringLiteral("owner_id"), QString::number(aUserID));
        req.Form.AddFormField(QStringLiteral("owner_app"), aOwnerApp);
        req.Form.AddFormField(QStringLiteral("owner_entity"), aOwnerEntity);
        req.Form.AddFormField(QStringLiteral("remarks"), aRemarks);
        // A private upload leaves the field out instead of sending a false value.
        if (aPublic)
            req.Form.AddFormField(QStringLiteral("public"), QStringLiteral("True"));
        req.Form.AddFile(fi.fileName(), fi.absoluteFilePath(), fi.fileName());
        // Set before Attempts, whose opening report uses it as the total.
        Max = size;
        lastProgressText = fi.fileName() + QStringLiteral(" feltöltése ...");

        THttpResponse resp;
        const bool ok = Attempts(TCall::Upload, req, false, resp);
        lastProgressText.clear();
        Max = 0;
        if (!ok) {
            rHiba = HttpFailureText(resp);
            return false;
        }
        // The service has answered 200 by now. An answer that cannot be read is reported by
        // ProcessingFailed with an excerpt of the body, and the result stays false.
        try {
            const QJsonObject answer = ParseObject(resp.Body);
            const QJsonObject payload = MemberObject(MemberObject(answer, QStringLiteral("data"), QStringLiteral("data")),
                                                     QStringLiteral("payload"), QStringLiteral("data/payload"));
            // The record is read in full before it replaces rFileRec, so an answer that raises
            // leaves the caller's record alone.
            TTervixMSFileRec rec;
            ReadFileRec(payload, RequestIdOf(answer), rmSlug | rmRequestedAt, rec);
            rFileRec = rec;
            Naploz(QStringLiteral("Sikeres feltöltés:\rID: %1\rdebugRequestID: %2")
                       .arg(QString::number(rec.id), rec.debug_requestId));
            result = true;
        } catch (const Exception& e) {
            ProcessingFailed(e.Message(), resp, http->Policy, false, rHiba);
        }
    } catch (const Exception& e) {
        // Catches what is raised outside the reading of the answer, such as an error while the
        // token is fetched.
        OtherError(e.Message(), rHiba);
        result = false;
    } catch (const std::exception& e) {
        OtherError(QString::fromLocal8Bit(e.what()), rHiba);
        result = false;
    }
    lastProgressText.clear();
    return result;
}

bool TTervixMSFileService::GetFileList(TTervixMSFileRecArray& rFiles, QString& rHiba, int aUserID,
                                       const QString& aOwnerApp, const QString& aOwnerEntity)
{
    rHiba.clear();
    bool result = false;
    try {
        Naploz(QStringLiteral("TTervixMSFileService.GetFileList(%1)[%2:%3]")
                   .arg(QString::number(aUserID), aOwnerApp, aOwnerEntity));
        rFiles.clear();
        QStringList query;
        // An empty criterion puts no filter into the query. aUserID 0 means no filter by owner
        // here, while Upload sends it as owner_id 0.
        if (aUserID > 0)
            query << QStringLiteral("filter[owner_id]=%1").arg(aUserID);
        if (!aOwnerApp.isEmpty())
            query << QStringLiteral("filter[owner_app]=") + Enc(aOwnerApp);
        if (!aOwnerEntity.isEmpty())
            query << QStringLiteral("filter[owner_entity]=") + Enc(aOwnerEntity);

        StartCall();
        THttpRequest req;
        req.Url = HostAddress(QStringLiteral("/?") + query.join(QLatin1Char('&')));
        req.BearerToken = ClientToken(false);
        Max = 0;
        THttpResponse resp;
        if (!Attempts(TCall::Get, req, false, resp)) {
            rHiba = HttpFailureText(resp);
            return false;
        }
        try {
            Naploz(http->Policy.Excerpt(resp.Body));
            const QJsonObject answer = ParseObject(resp.Body);
            const QString requestId = RequestIdOf(answer);
            // ItemsOf has checked all elements before the loop starts, so a malformed list leaves
            // rFiles empty rather than half filled.
            for (const QJsonValue& item : ItemsOf(answer)) {
                TTervixMSFileRec rec;
                ReadFileRec(item.toObject(), requestId, rmList, rec);
                rFiles.append(rec);
            }
            result = true;
        } catch (const Exception& e) {
            ProcessingFailed(e.Message(), resp, http->Policy, false, rHiba);
        }
    } catch (const Exception& e) {
        OtherError(e.Message(), rHiba);
        result = false;
    } catch (const std::exception& e) {
        OtherError(QString::fromLocal8Bit(e.what()), rHiba);
        result = false;
    }
    return result;
}

bool TTervixMSFileService::FileInfo(const QString& aGuestHASH, TTervixMSFileRec& rFileRec, QString& rHiba)
{
    rHiba.clear();
    bool result = false;
    try {
        Naploz(QStringLiteral("TTervixMSFileService.FileInfo[%1]").arg(aGuestHASH));
        StartCall();
        THttpRequest req;
        // The lookup is the list request with a filter on the guest hash, so the answer has the
        // shape GetFileList reads, and its first item is taken.
        req.Url = HostAddress(QStringLiteral("/?filter[file_request_hash_guest]=") + Enc(aGuestHASH));
        // Makes caches on the way ask the server again, so the record is not an old stored one.
        req.Headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-cache")));
        req.BearerToken = ClientToken(false);
        Max = 0;
        THttpResponse resp;
        if (!Attempts(TCall::Get, req, false, resp)) {
            rHiba = HttpFailureText(resp);
            return false;
        }
        try {
            Naploz(http->Policy.Excerpt(resp.Body));
            const QJsonObject answer = ParseObject(resp.Body);
            const QJsonArray items = ItemsOf(answer);
            // An empty list is a well-formed answer that means no file has this hash. Raising
            // brings the text into rHiba through ProcessingFailed.
            if (items.isEmpty())
                throw Exception(QStringLiteral("File not found"));
            TTervixMSFileRec rec;
            ReadFileRec(items.first().toObject(), RequestIdOf(answer), rmSlug, rec);
            rFileRec = rec;
            result = true;
        } catch (const Exception& e) {
            ProcessingFailed(e.Message(), resp, http->Policy, false, rHiba);
        }
    } catch (const Exception& e) {
        OtherError(e.Message(), rHiba);
        result = false;
    } catch (const std::exception& e) {
        OtherError(QString::fromLocal8Bit(e.what()), rHiba);
        result = false;
    }
    return result;
}

bool TTervixMSFileService::Download(const QString& aFileHASH, const QString& aDestinationPath, QString& rHiba,
                                    bool aOverWriteDestination, const QString& aDestFileName, bool aSecure)
{
    rHiba.clear();
    bool result = false;
    try {
        // The name comes from the caller (often from the service): it must
        // not lead out of the destination folder.
        if (aDestFileName.isEmpty() || aDestFileName.contains(QLatin1Char('/'))
            || aDestFileName.contains(QLatin1Char('\\')) || aDestFileName == QLatin1String(".")
            || aDestFileName == QLatin1String("..")) {
            rHiba = QStringLiteral("Érvénytelen célfájlnév: ") + aDestFileName;
            return false;
        }
        if (!QDir().mkpath(aDestinationPath)) {
            rHiba = QStringLiteral("Célkönyvtár nem hozható létre!\r") + aDestinationPath;
            return false;
        }
        const QString target = IncludeTrailingPathDelimiter(aDestinationPath) + aDestFileName;
        // Refuses early, before any network traffic. The flag goes to the client as well, for a
        // file that appears in the meantime; that case comes back as TargetExists and gets the
        // same text.
        if (!aOverWriteDestination && QFileInfo::exists(target)) {
            rHiba = QStringLiteral("A célfájl már létezik!\r") + target;
            return false;
        }

        StartCall();
        // Must follow StartCall, which would otherwise put the JSON limit back.
        http->Policy.MaxAnswerBytes = NetLinkCloudFile.Limit();
        THttpRequest req;
        // Only the secure address carries a token. Passing !aSecure as guest below keeps Attempts
        // from adding one to a guest request after a 401.
        if (aSecure) {
            req.Url = HostAddress(QStringLiteral("/secure/download/") + Enc(aFileHASH));
            req.BearerToken = ClientToken(false);
        } else {
            req.Url = HostAddress(QStringLiteral("/guest/download/") + Enc(aFileHASH));
        }
        Max = 0;
        THttpResponse resp;
        if (!Attempts(TCall::Download, req, !aSecure, resp, target, aOverWriteDestination)) {
            if (resp.Error == TNetError::TargetExists)
                rHiba = QStringLiteral("A célfájl már létezik!\r") + target;
            else
                rHiba = HttpFailureText(resp);
            return false;
        }
        // A successful answer is not enough: the result is true only when the file is found on
        // disk.
        result = QFileInfo::exists(target);
        if (!result)
            ProcessingFailed(QStringLiteral("A letöltött fájl nem található: ") + target, resp, http->Policy, true, rHiba);
    } catch (const Exception& e) {
        OtherError(e.Message(), rHiba);
        result = false;
    } catch (const std::exception& e) {
        OtherError(QString::fromLocal8Bit(e.what()), rHiba);
        result = false;
    }
    return result;
}

namespace TervixAPI::MS::FileService {

namespace {

std::unique_ptr<TTervixMSFileService>& SharedSlot()
{
    static std::unique_ptr<TTervixMSFileService> slot;
    return slot;
}

// Builds the object on first use and gives it the callback of this call in place of the previous
// one. Max, lastProgressText and the trace belong to one operation at a time, so calls must not
// overlap.
TTervixMSFileService& Shared(const TProgressProc& aProgress)
{
    auto& slot = SharedSlot();
    if (!slot)
        slot = std::make_unique<TTervixMSFileService>();
    slot->ProgressProc = aProgress;
    return *slot;
}

}  // namespace

bool FileServiceUpload(const QString& aFilePath, const QString& aRemarks, TTervixMSFileRec& rFileRec, QString& rHiba,
                       const TProgressProc& aProgress, bool aPublic, int aUserID, const QString& aOwnerApp,
                       const QString& aOwnerEntity)
{
    return Shared(aProgress).Upload(aFilePath, aRemarks, rFileRec, rHiba, aPublic, aUserID, aOwnerApp, aOwnerEntity);
}

bool FileServiceInfo(const QString& aGuestHASH, TTervixMSFileRec& rFileRec, QString& rHiba,
                     const TProgressProc& aProgress)
{
    return Shared(aProgress).FileInfo(aGuestHASH, rFileRec, rHiba);
}

bool FileServiceDownload(const QString& aFileHASH, const QString& aDestinationPath, QString& rHiba,
                         const TProgressProc& aProgress, bool aOverWriteDestination, const QString& aDestFileName,
                         bool aSecure)
{
    return Shared(aProgress).Download(aFileHASH, aDestinationPath, rHiba, aOverWriteDestination, aDestFileName,
                                      aSecure);
}

QString FileServiceDriveLink(const QString& aCode)
{
    // The code abc gives a path ending in /f/abc, an empty code one ending in /f.
    QString path = TervixCloudTools::CloudSettings().DriveHost + QStringLiteral("/f");
    if (!aCode.isEmpty())
        path += QStringLiteral("/") + aCode;
    return TervixCloudTools::CloudApiURL(path);
}

void JSONSetPair(QJsonObject* aObject, const QString& aName, const QJsonValue& aValue)
{
    // Inserting an undefined value would remove the key from a QJsonObject; the check keeps the
    // old value instead. A JSON null is stored like other values.
    if (!aObject || aValue.isUndefined())
        return;
    aObject->remove(aName);
    aObject->insert(aName, aValue);
}

TDateTime JSONDateValue(const QJsonObject& aObject, const QString& aName)
{
    const QJsonValue v = aObject.value(aName);
    if (v.isDouble()) {
        // Numbers are seconds since the start of 1970 in UTC, kept to the millisecond: 1.5 becomes
        // 1500 ms.
        const double secs = v.toDouble();
        if (!std::isfinite(secs))
            return 0;
        return QDateTimeToDateTime(
            QDateTime::fromMSecsSinceEpoch(qint64(std::llround(secs * 1000.0)), Qt::LocalTime));
    }
    if (v.isString()) {
        QString s = v.toString().trimmed();
        // A space between date and time becomes the T of ISO 8601, so 2024-05-01 12:00:00 is read
        // as 2024-05-01T12:00:00.
        if (s.size() > 10 && s.at(10) == QLatin1Char(' '))
            s[10] = QLatin1Char('T');
        QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid())
            return 0;
        // A time without a zone designator is taken as UTC already.
        if (dt.timeSpec() == Qt::LocalTime)
            dt.setTimeSpec(Qt::UTC);
        else
            dt = dt.toUTC();
        // 2024-05-01T12:00:00+02:00 has become 10:00 by now, while the same time without an offset
        // has stayed 12:00.
        return QDateTimeToDateTime(dt);
    }
    return 0;
}

bool JSONBoolValue(const QJsonObject& aObject, const QString& aName)
{
    const QJsonValue v = aObject.value(aName);
    if (v.isBool())
        return v.toBool();
    // The text is compared without regard to case or outer blanks, so " True " holds. A number,
    // even 1, gives false, as does a missing member.
    if (v.isString())
        return v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

double JSONFloatValue(const QJsonObject& aObject, const QString& aName)
{
    const QJsonValue v = aObject.value(aName);
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return 0;
}

QString FormatDateMask(const QString& aMask, TDateTime aDate)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(aDate, y, m, d);
    // The long forms are replaced first, or the single letters would use them up. For 7 March 2024
    // yyyymmdd gives 20240307 and y.m.d gives 24.3.7. Lower-casing affects the whole mask, so
    // other letters come out small, and a y, m or d inside plain words is replaced as well.
    QString s = aMask.toLower();
    s.replace(QStringLiteral("yyyy"), QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')));
    s.replace(QStringLiteral("mm"), QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    s.replace(QStringLiteral("dd"), QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    s.replace(QLatin1Char('y'), QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0')));
    s.replace(QLatin1Char('m'), QString::number(m));
    s.replace(QLatin1Char('d'), QString::number(d));
    return s;
}

QString CleanIdStamp(const QString& aText)
{
    QString s = aText;
    // The prefix must go before the single dollar signs, or it would no longer match. $Id:
    // name.pas 12 $ becomes name 12 with the blank after it kept.
    s.remove(QStringLiteral("$Id: "));
    s.remove(QLatin1Char('$'));
    s.remove(QStringLiteral(".pas"));
    return s;
}

// Drops an object left from earlier use; the next call builds a new one through Shared.
void Initialization()
{
    SharedSlot().reset();
}

// Destroys the shared object and its client here instead of leaving them to the destruction of
// statics at program end.
void Finalization()
{
    SharedSlot().reset();
}

}  // namespace TervixAPI::MS::FileService
