/*
 * Runs HTTP requests over a libcurl easy handle, one hop at a time, so that redirects, credentials
 * and the place of the body are decided here. Execute and Download both enter TImpl::Run, which
 * loops over the hops: reset the state, set options, headers and body, transfer, then follow a
 * redirect or return. During a transfer libcurl calls back into TImpl, whose callbacks share the
 * response, the sink and the clocks. A callback that stops the transfer first records its reason,
 * which Perform turns into the response's error. Download finally renames the temporary file to
 * its target.
 */
#include "platform/net/httpclient.h"

#include "platform/net/credmask.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryFile>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

constexpr qint64 ErrorBodyCap = 1024 * 1024;   // kept of a non-2xx answer to a download
// Limits only the room reserved in advance; a longer body within the policy's limit still grows by
// appending.
constexpr qint64 MaxBodyReserve = 256LL * 1024 * 1024;

void GlobalInit()
{
    // Clients may be created on several threads; one of them initialises libcurl while the others
    // wait.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Run compares a hop's origin with that of the first address to decide on credentials; a move from
// https to http on the same host counts as another origin.
struct TOrigin {
    QString Scheme, Host;
    int Port = -1;
    bool operator==(const TOrigin&) const = default;
};

TOrigin OriginOf(const QString& url)
{
    const QUrl u(url);
    TOrigin o;
    o.Scheme = u.scheme().toLower();
    o.Host = u.host().toLower();
    // A missing port gets the scheme's default, so an https address with port 443 written out
    // equals one without it.
    o.Port = u.port(o.Scheme == QLatin1String("https") ? 443 : 80);
    return o;
}

// Applied to the request's address and to each redirect target; a relative address fails because
// it has no host.
bool IsHttpUrl(const QString& url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Other 3xx codes, such as 304, are ordinary answers and go back to the caller.
bool IsRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool SameName(const QByteArray& a, const char* b)
{
    return a.compare(QByteArray(b), Qt::CaseInsensitive) == 0;
}

// RequestHeaders leaves these out on a foreign origin; the bearer token and the user's password
// are curl options and are held back there separately.
bool IsCredentialHeader(const QByteArray& name)
{
    return SameName(name, "Authorization") || SameName(name, "Cookie");
}

// Perform asks this only when no callback has recorded a reason of its own; codes not listed
// become Transfer.
TNetError KindOf(CURLcode rc)
{
    switch (rc) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return TNetError::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return TNetError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return TNetError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_USE_SSL_FAILED:
        return TNetError::Tls;
    case CURLE_ABORTED_BY_CALLBACK:
        return TNetError::Cancelled;
    case CURLE_FILESIZE_EXCEEDED:
        return TNetError::TooLarge;
    case CURLE_READ_ERROR:
        return TNetError::File;
    case CURLE_TOO_MANY_REDIRECTS:
        return TNetError::TooManyRedirects;
    default:
        return TNetError::Transfer;
    }
}

// Bytes as trace text: UTF-8, control characters other than line breaks and
// tabs shown as dots.
QString Printable(const QByteArray& bytes)
{
    // Invalid UTF-8 turns into replacement characters, so a binary body still gives a text.
    QString s = QString::fromUtf8(bytes);
    for (QChar& c : s)
        if (c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n')
            && c != QLatin1Char('\t'))
            c = QLatin1Char('.');
    return s;
}

QString SystemCaPath()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (info && info->capath && *info->capath)
        return QString::fromLocal8Bit(info->capath);
    return QStringLiteral("/etc/ssl/certs");
}

// Renames without replacing an existing target; false with errno set otherwise.
bool RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    // The check and the rename are one step, so a file that appears after Download's own check is
    // not overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two say that the flag or the call is not supported. Any other errno, such as EEXIST,
    // is the real result and stays for the caller to read.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing target too.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

// --- TMultipartFormData -----------------------------------------------------

void TMultipartFormData::AddFormField(const QString& name, const QString& value, const QString& contentType)
{
    TPart p;
    p.Name = name;
    p.Value = value;
    p.ContentType = contentType;
    FParts.append(p);
}

void TMultipartFormData::AddFormFieldBytes(const QString& name, const QByteArray& data, const QString& contentType)
{
    TPart p;
    p.Name = name;
    p.Data = data;
    // Makes SetMethodAndBody send Data byte for byte instead of Value as UTF-8.
    p.HasData = true;
    p.ContentType = contentType;
    FParts.append(p);
}

// Only the path is stored. CheckRequest tests the file and libcurl reads it during the transfer,
// so it must stay in place until the request ends.
void TMultipartFormData::AddFile(const QString& fieldName, const QString& filePath, const QString& fileName,
                                 const QString& contentType)
{
    TPart p;
    p.Name = fieldName;
    p.FilePath = filePath;
    p.FileName = fileName.isEmpty() ? QFileInfo(filePath).fileName() : fileName;
    p.ContentType = contentType;
    if (p.ContentType.isEmpty()) {
        // The type follows the extension of filePath, not of a differing fileName, and the file is
        // not opened for it.
        const QMimeType mt = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
        p.ContentType = mt.isDefault() ? QStringLiteral("application/octet-stream") : mt.name();
    }
    p.IsFile = true;
    FParts.append(p);
}

// --- THttpResponse ----------------------------------------------------------

QByteArray THttpResponse::Header(const QByteArray& name) const
{
    // The first of several headers of the same name wins; a missing header and an empty one both
    // give an empty array.
    for (const auto& h : Headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

void THttpResponse::Check() const
{
    if (!Ok())
        throw ENetError(Error, ErrorText);
}

void THttpResponse::Check(const TNetPolicy& policy) const
{
    // The transfer's own error comes first, so the policy judges the status only of a response
    // that passed.
    Check();
    policy.CheckStatus(StatusCode);
}

namespace {

// The request's body and headers for one hop; freed when the hop ends.
struct THopBody {
    // ReadCb and SeekCb use it through a raw pointer, so it must outlive the transfer.
    std::unique_ptr<QIODevice> Device;
    // Perform frees the mime and the header list after the transfer and nulls both; the destructor
    // serves hops that end before that.
    curl_mime* Mime = nullptr;
    curl_slist* Headers = nullptr;
    qint64 Size = 0;

    THopBody() = default;
    // A copy would free the same curl objects a second time.
    THopBody(const THopBody&) = delete;
    THopBody& operator=(const THopBody&) = delete;
    ~THopBody()
    {
        if (Mime)
            curl_mime_free(Mime);
        curl_slist_free_all(Headers);
    }
};

}  // namespace

// --- THttpClient ------------------------------------------------------------

struct THttpClient::TImpl {
    // Where WriteCb puts the body: R->Body, nowhere, or Temp. HeadersDone chooses once the status
    // is known.
    enum TSink { skMemory, skDiscard, skFile };

    THttpClient* Q = nullptr;
    // Kept for the client's whole life, so later hops and requests can reuse its open connections.
    CURL* H = nullptr;
    // The handle keeps a pointer to this buffer, so both live in the same object.
    char ErrBuf[CURL_ERROR_SIZE] = {};

    // The request being run.
    THttpResponse* R = nullptr;
    // Set by Download: a 2xx body goes to Temp, and other bodies are kept only up to ErrorBodyCap.
    bool WantFile = false;
    QString TargetDir, TargetName;
    // Created by HeadersDone and taken over by Download; resetting it deletes the partial file.
    std::unique_ptr<QTemporaryFile> Temp;
    std::exception_ptr Pending;      // raised by a callback, thrown again after the transfer

    // The current hop.
    bool Follow = false;
    bool HeadOnly = false;
    TSink Sink = skMemory;
    qint64 BodyBytes = 0;
    // The reason a callback of ours had for stopping; libcurl's code would tell only that a
    // callback failed.
    TNetError LocalError = TNetError::None;
    QString LocalErrorText;
    QElapsedTimer IdleClock;
    curl_off_t LastDown = 0, LastUp = 0;
    QElapsedTimer SpeedClock;
    // Bytes moved in both directions when the current speed window began.
    qint64 SpeedMark = 0;
    // Send and receive idle checks: 0 connecting, 1 sending, 2 receiving.
    int Phase = -1;
    // Measures the time since the phase changed or its byte count last moved.
    QElapsedTimer PhaseClock;
    curl_off_t PhaseDown = 0, PhaseUp = 0;
    QString TracePrefixSend, TracePrefixRecv;
    // Bodies arrive in many pieces; the excerpts are gathered here so that each gives one trace
    // entry.
    QByteArray TraceOut, TraceIn, TraceHeaderIn;
    qint64 TraceOutSkipped = 0, TraceInSkipped = 0;

    explicit TImpl(THttpClient* q) : Q(q)
    {
        // Must come before the first handle is made. A null handle is reported later by
        // CheckRequest.
        GlobalInit();
        H = curl_easy_init();
    }
    ~TImpl()
    {
        if (H)
            curl_easy_cleanup(H);
    }

    THttpResponse Run(const THttpRequest& request);
    // The steps of Run: the request checked, each hop's state, options,
    // headers and body set, the transfer, and the redirect to follow.
    bool CheckRequest(const THttpRequest& request, int bodies);
    void StartHop(const QString& url, const QByteArray& method);
    void SetTransferOptions(const QByteArray& url, qint64 remaining);
    curl_slist* RequestHeaders(const THttpRequest& request, bool credentials, bool& hasContentType);
    bool SetMethodAndBody(const THttpRequest& request, const QByteArray& method, bool sendBody, bool hasContentType,
                          THopBody& body);
    bool Perform(THopBody& body, QByteArray& location);
    bool NextHop(const QByteArray& location, QByteArray& method, bool& sendBody, QString& url);

    // Lets Perform tell a connect that timed out from an expired deadline, as libcurl gives 0
    // while no connect has completed.
    bool Connected()
    {
        curl_off_t connect = 0;
        curl_easy_getinfo(H, CURLINFO_CONNECT_TIME_T, &connect);
        return connect > 0;
    }

    // SafeUrl drops the user and password before the address joins the text; an empty url leaves
    // the text alone.
    void Fail(TNetError kind, const QString& text, const QString& url)
    {
        R->Error = kind;
        R->ErrorText = url.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, SafeUrl(url));
    }

    // The first reason is kept, so that a later one cannot hide what really stopped the transfer.
    void SetLocalError(TNetError kind, const QString& text)
    {
        if (LocalError == TNetError::None) {
            LocalError = kind;
            LocalErrorText = text;
        }
    }

    // Zero or less falls back to the limit of a default-built policy; it does not switch the check
    // off.
    qint64 MaxAnswer() const
    {
        return Q->Policy.MaxAnswerBytes > 0 ? Q->Policy.MaxAnswerBytes : TNetPolicy().MaxAnswerBytes;
    }

    void SetTooLarge() { SetLocalError(TNetError::TooLarge, TNetPolicy::TooLargeText(MaxAnswer())); }

    // Body handling is settled once the answer's headers are in.
    bool HeadersDone()
    {
        // Counts anew for each final answer: with Digest or NTLM one hop can bring a 401 and then
        // the real one.
        BodyBytes = 0;
        const int status = R->StatusCode;
        // The body of a redirect about to be followed is of no use. Without a Location, or with
        // redirects switched off, the 3xx answer is the result and its body is kept.
        if (Follow && IsRedirectStatus(status) && !R->Header("Location").isEmpty()) {
            Sink = skDiscard;
            return true;
        }
        // A 404 to a download, for example, creates no file; its body goes to memory.
        if (WantFile && status >= 200 && status < 300) {
            // The file lies in the target's own folder, so the final rename stays within one file
            // system. QTemporaryFile replaces the XXXXXX with a unique part.
            Temp = std::make_unique<QTemporaryFile>(TargetDir + QStringLiteral("/.") + TargetName
                                                    + QStringLiteral(".XXXXXX.part"));
            if (!Temp->open()) {
                SetLocalError(TNetError::File, QStringLiteral("Cannot create a file in the folder \"%1\": %2")
                                                   .arg(QDir::toNativeSeparators(TargetDir), Temp->errorString()));
                Temp.reset();
                return false;
            }
            // Gives the file its name now (Qt may open it unnamed), so that the
            // download shows in the folder and a failed one is removed by name.
            if (Temp->fileName().isEmpty()) {
                SetLocalError(TNetError::File, QStringLiteral("Cannot create a file in the folder \"%1\"")
                                                   .arg(QDir::toNativeSeparators(TargetDir)));
                Temp.reset();
                return false;
            }
            Sink = skFile;
        } else {
            Sink = skMemory;
        }
        const qint64 limit = MaxAnswer();
        bool ok = false;
        // A missing or malformed length leaves ok false; the limit is then enforced by WriteCb's
        // counting.
        const qint64 length = R->Header("Content-Length").trimmed().toLongLong(&ok);
        // An answer announced as too long is refused before its body is read. HEAD is exempt,
        // since its length describes a body that does not follow.
        if (ok && length > limit && !HeadOnly) {
            SetTooLarge();
            return false;
        }
        // The body's room is taken once: growing it by copies would hold the
        // answer twice. Pages not written stay unused.
        if (Sink == skMemory && !HeadOnly && !WantFile)
            R->Body.reserve(qsizetype(qMin<qint64>(ok && length >= 0 ? length : limit, MaxBodyReserve)));
        return true;
    }

    // libcurl passes one complete header line per call, the closing empty line included. A result
    // other than len ends the transfer.
    static size_t HeaderCb(char* data, size_t size, size_t n, void* ud)
    {
        auto* d = static_cast<TImpl*>(ud);
        const size_t len = size * n;
        const QByteArray line(data, qsizetype(len));
        if (line.startsWith("HTTP/")) {
            // A new answer (an interim 1xx one is followed by the real one).
            d->R->Headers.clear();
            d->R->Body.clear();
            const QByteArray status = line.trimmed();
            // In "HTTP/1.1 404 Not Found" sp1 is 8 and sp2 is 12, so the code is the 3 characters
            // from position 9 and the text starts at 13. Without a text sp2 is -1 and the code
            // runs to the end of the line.
            const qsizetype sp1 = status.indexOf(' ');
            const qsizetype sp2 = sp1 < 0 ? -1 : status.indexOf(' ', sp1 + 1);
            d->R->StatusCode = status.mid(sp1 + 1, sp2 < 0 ? -1 : sp2 - sp1 - 1).toInt();
            d->R->StatusText = sp2 < 0 ? QString() : QString::fromLatin1(status.mid(sp2 + 1));
        } else if (line.trimmed().isEmpty()) {
            // Interim 1xx answers end with an empty line too, but no body handling is chosen for
            // them.
            if (d->R->StatusCode >= 200 && !d->HeadersDone())
                return 0;
        } else {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                d->R->Headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        return len;
    }

    // A result other than len makes libcurl fail with a write error, so the real reason is
    // recorded before returning 0.
    static size_t WriteCb(char* data, size_t size, size_t n, void* ud)
    {
        auto* d = static_cast<TImpl*>(ud);
        const size_t len = size * n;
        if (d->Sink == skDiscard)
            return len;
        // Counted before storing: a body of exactly the limit passes, and the piece that would
        // cross it is refused whole.
        d->BodyBytes += qint64(len);
        if (d->BodyBytes > d->MaxAnswer()) {
            d->SetTooLarge();
            return 0;
        }
        if (d->Sink == skFile) {
            if (d->Temp->write(data, qint64(len)) != qint64(len)) {
                d->SetLocalError(TNetError::File, QStringLiteral("Cannot write the file \"%1\": %2")
                                                      .arg(QDir::toNativeSeparators(d->Temp->fileName()),
                                                           d->Temp->errorString()));
                return 0;
            }
            return len;
        }
        // An error body of a download is cut, not refused: with 1,040,000 bytes held, a piece of
        // 16,384 adds 8,576 to reach the cap of 1,048,576. The rest is received and dropped, and
        // len is still returned so that the transfer goes on.
        qint64 keep = qint64(len);
        if (d->WantFile)
            keep = qBound<qint64>(0, ErrorBodyCap - d->R->Body.size(), keep);
        d->R->Body.append(data, qsizetype(keep));
        return len;
    }

    // 0 tells libcurl that the body has ended; a negative count is a device error and aborts the
    // upload.
    static size_t ReadCb(char* buffer, size_t size, size_t n, void* ud)
    {
        auto* dev = static_cast<QIODevice*>(ud);
        const qint64 got = dev->read(buffer, qint64(size * n));
        return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
    }

    // libcurl rewinds the body when it has to send it again, for example after an authentication
    // challenge.
    static int SeekCb(void* ud, curl_off_t offset, int origin)
    {
        auto* dev = static_cast<QIODevice*>(ud);
        if (origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        return dev->seek(qint64(offset)) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }

    // Fewer than the policy's bytes moved within its window (the wait for the
    // answer included): the call ends.
    bool TooSlow(curl_off_t dlNow, curl_off_t ulNow)
    {
        const qint64 moved = qint64(dlNow) + qint64(ulNow);
        const int window = Q->Policy.EffectiveLowSpeedWindowMs();
        const qint64 floor = Q->Policy.LowSpeedBytes;
        // A limit of 0 switches the check off, and nothing is judged before a whole window has
        // passed.
        if (floor <= 0 || SpeedClock.elapsed() < window)
            return false;
        // With a floor of 1,000 and a mark of 5,000, a total of 5,900 at the window's end means
        // 900 moved and stops the call. A total of 6,000 passes and becomes the next mark.
        if (moved - SpeedMark < floor) {
            SetLocalError(TNetError::Timeout, TNetPolicy::LowSpeedText(floor, window));
            return true;
        }
        SpeedMark = moved;
        SpeedClock.restart();
        return false;
    }

    // Watches sending and receiving with separate limits; a change of phase, or movement within
    // it, restarts the clock.
    bool PhaseTimedOut(curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
    {
        const int sendIdle = Q->Policy.SendIdleTimeoutMs;
        const int receiveIdle = Q->Policy.ReceiveIdleTimeoutMs;
        if (sendIdle <= 0 && receiveIdle <= 0)
            return false;
        curl_off_t pretransfer = 0;
        curl_easy_getinfo(H, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
        // The pretransfer time is 0 until the connection is ready. A request without a body has
        // both upload counts at 0 and goes straight to phase 2, so waiting for the answer counts
        // as receiving.
        const int phase = pretransfer == 0 ? 0 : (ulNow < ulTotal ? 1 : 2);
        if (phase != Phase || (phase == 1 && ulNow != PhaseUp) || (phase == 2 && dlNow != PhaseDown)) {
            Phase = phase;
            PhaseUp = ulNow;
            PhaseDown = dlNow;
            PhaseClock.restart();
            return false;
        }
        // Connecting gets no limit here; libcurl's connect timeout covers that phase.
        const int limit = phase == 1 ? sendIdle : (phase == 2 ? receiveIdle : 0);
        if (limit <= 0 || PhaseClock.elapsed() <= limit)
            return false;
        SetLocalError(TNetError::Timeout,
                      (phase == 1
                           ? QStringLiteral("A kérés adatai %1 ezredmásodpercig nem mentek tovább; a hívás megszakadt.")
                           : QStringLiteral("A szolgáltatás %1 ezredmásodpercig nem küldött adatot; a hívás megszakadt."))
                          .arg(limit));
        return true;
    }

    // libcurl calls this about once a second even when no data moves, which lets the stall checks
    // fire. A non-zero result aborts the transfer; the caller's OnProgress is asked last.
    static int ProgressCb(void* ud, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
    {
        auto* d = static_cast<TImpl*>(ud);
        if (d->TooSlow(dlNow, ulNow))
            return 1;
        const int idle = d->Q->Policy.IdleTimeoutMs;
        if (idle > 0) {
            if (dlNow != d->LastDown || ulNow != d->LastUp) {
                d->LastDown = dlNow;
                d->LastUp = ulNow;
                d->IdleClock.restart();
            } else if (d->IdleClock.elapsed() > idle) {
                d->SetLocalError(TNetError::Timeout,
                                 QStringLiteral("A kapcsolaton %1 ezredmásodpercig nem mozgott adat; a hívás megszakadt.").arg(idle));
                return 1;
            }
        }
        if (d->PhaseTimedOut(dlNow, ulTotal, ulNow))
            return 1;
        if (!d->Q->OnProgress)
            return 0;
        // An exception must not travel through libcurl's C code, so it is held in Pending until
        // Perform can throw it.
        try {
            if (d->Q->OnProgress(TNetProgress{qint64(dlTotal), qint64(dlNow), qint64(ulTotal), qint64(ulNow)}))
                return 0;
            // OnProgress returns true to go on and false to cancel.
            d->SetLocalError(TNetError::Cancelled, QStringLiteral("Transfer cancelled"));
        } catch (...) {
            d->Pending = std::current_exception();
        }
        return 1;
    }

    // --- trace ---

    void Trace(TNetTraceKind kind, const QString& prefix, const QString& text)
    {
        // With an exception waiting the trace stays silent, so a second one cannot replace the
        // first.
        if (!Q->OnTrace || Pending)
            return;
        try {
            Q->OnTrace(kind, prefix + MaskCredentials(text));
        } catch (...) {
            // This does not stop the transfer; Perform throws the exception after
            // curl_easy_perform has returned.
            Pending = std::current_exception();
        }
    }

    void TraceData(QByteArray& buf, qint64& skipped, const char* data, size_t size)
    {
        // The limit is applied to bytes: with a limit of 4,096 and 4,000 held, a piece of 500 adds
        // 96 and counts 404 as skipped.
        const qint64 room = qMax<qint64>(0, Q->Policy.ExcerptChars - buf.size());
        const qint64 take = qMin<qint64>(room, qint64(size));
        buf.append(data, qsizetype(take));
        skipped += qint64(size) - take;
    }

    // Does nothing when nothing was gathered, so callers can flush at each change of direction
    // without asking first.
    void FlushData(TNetTraceKind kind, QByteArray& buf, qint64& skipped)
    {
        if (buf.isEmpty() && skipped == 0)
            return;
        QString text = Printable(buf);
        if (skipped > 0)
            text += QStringLiteral("\r... (%1 more bytes not traced)").arg(skipped);
        buf.clear();
        skipped = 0;
        Trace(kind, kind == TNetTraceKind::Send ? TracePrefixSend : TracePrefixRecv, text);
    }

    void FlushTrace()
    {
        // Sent data goes first, then header lines left from an answer cut off before its empty
        // line, then the received body.
        FlushData(TNetTraceKind::Send, TraceOut, TraceOutSkipped);
        if (!TraceHeaderIn.isEmpty()) {
            Trace(TNetTraceKind::Recv, TracePrefixRecv, Printable(TraceHeaderIn));
            TraceHeaderIn.clear();
        }
        FlushData(TNetTraceKind::Recv, TraceIn, TraceInSkipped);
    }

    static int DebugCb(CURL*, curl_infotype type, char* data, size_t size, void* ud)
    {
        auto* d = static_cast<TImpl*>(ud);
        switch (type) {
        case CURLINFO_TEXT:
            d->Trace(TNetTraceKind::Info, QString(),
                     QString::fromUtf8(data, qsizetype(size)).trimmed());
            break;
        case CURLINFO_HEADER_OUT:
            // A new request on the handle closes the previous exchange, so its excerpts must be
            // traced before it.
            d->FlushTrace();
            d->Trace(TNetTraceKind::Send, d->TracePrefixSend, Printable(QByteArray(data, qsizetype(size))));
            break;
        case CURLINFO_HEADER_IN: {
            d->FlushData(TNetTraceKind::Send, d->TraceOut, d->TraceOutSkipped);
            const QByteArray line(data, qsizetype(size));
            // The line that crosses the mark is still taken and later ones are dropped, but the
            // empty line below still ends the block.
            if (d->TraceHeaderIn.size() < 65536)
                d->TraceHeaderIn += line;
            if (line.trimmed().isEmpty()) {
                d->Trace(TNetTraceKind::Recv, d->TracePrefixRecv, Printable(d->TraceHeaderIn));
                d->TraceHeaderIn.clear();
            }
            break;
        }
        case CURLINFO_DATA_OUT:
            d->TraceData(d->TraceOut, d->TraceOutSkipped, data, size);
            break;
        case CURLINFO_DATA_IN:
            d->TraceData(d->TraceIn, d->TraceInSkipped, data, size);
            break;
        default:   // TLS records
            break;
        }
        return 0;
    }
};

// Refuses what can be refused without a connection. R must already be set, because Fail writes
// into it.
bool THttpClient::TImpl::CheckRequest(const THttpRequest& request, int bodies)
{
    if (!H) {
        Fail(TNetError::Transfer, QStringLiteral("libcurl could not be initialised"), QString());
        return false;
    }
    if (!IsHttpUrl(request.Url)) {
        Fail(TNetError::InvalidRequest, QStringLiteral("Invalid address"), request.Url);
        return false;
    }
    if (bodies > 1) {
        Fail(TNetError::InvalidRequest, QStringLiteral("A request has at most one body"), request.Url);
        return false;
    }
    // Testing the files here gives a clear error before anything is sent. SetMethodAndBody still
    // handles a failed open, as the body file can change in between.
    QStringList files;
    if (!request.BodyFile.isEmpty())
        files.append(request.BodyFile);
    for (const auto& part : request.Form.Parts())
        if (part.IsFile)
            files.append(part.FilePath);
    for (const QString& f : files) {
        const QFileInfo fi(f);
        if (!fi.isFile() || !fi.isReadable()) {
            Fail(TNetError::File, QStringLiteral("Cannot read the file \"%1\"").arg(QDir::toNativeSeparators(f)),
                 request.Url);
            return false;
        }
    }
    const THttpSettings& s = Q->Settings;
    if (!s.CaFile.isEmpty() && !QFileInfo(s.CaFile).isFile()) {
        Fail(TNetError::InvalidRequest,
             QStringLiteral("CA file not found: \"%1\"").arg(QDir::toNativeSeparators(s.CaFile)), QString());
        return false;
    }
    return true;
}

// Runs before the first hop too. It clears what the previous hop's callbacks left, so a redirect's
// headers do not show in the final response; RedirectCount spans the hops and is left alone.
void THttpClient::TImpl::StartHop(const QString& url, const QByteArray& method)
{
    R->Headers.clear();
    R->Body.clear();
    R->StatusCode = 0;
    R->StatusText.clear();
    R->Url = url;
    // With MaxRedirects 0 a redirect is no error but the answer itself.
    Follow = Q->Settings.MaxRedirects > 0;
    HeadOnly = method == "HEAD";
    Sink = skMemory;
    BodyBytes = 0;
    LocalError = TNetError::None;
    LocalErrorText.clear();
    LastDown = LastUp = 0;
    IdleClock.start();
    SpeedMark = 0;
    SpeedClock.start();
    // Matches no real phase, so the first PhaseTimedOut call only starts the clock.
    Phase = -1;
    PhaseClock.start();
    const bool tls = QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    TracePrefixSend = tls ? QStringLiteral("(SSL)SEND\r") : QStringLiteral("SEND\r");
    TracePrefixRecv = tls ? QStringLiteral("(SSL)RECV\r") : QStringLiteral("RECV\r");
}

void THttpClient::TImpl::SetTransferOptions(const QByteArray& url, qint64 remaining)
{
    const THttpSettings& s = Q->Settings;
    // Drops the previous hop's options, its credentials included, but keeps open connections.
    // Everything a hop needs must therefore be set after this call.
    curl_easy_reset(H);
    ErrBuf[0] = 0;
    // libcurl copies string options, so the temporary byte arrays used here and below may vanish
    // after their statement.
    curl_easy_setopt(H, CURLOPT_URL, url.constData());
    curl_easy_setopt(H, CURLOPT_ERRORBUFFER, ErrBuf);
    // Keeps libcurl from using signals for timeouts, which would disturb a program with threads.
    curl_easy_setopt(H, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(H, CURLOPT_PROTOCOLS_STR, "http,https");
    // Run follows redirects itself, so that NextHop can check each target and RequestHeaders can
    // decide on the credentials.
    curl_easy_setopt(H, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(H, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Certificates are always verified; there is deliberately no switch.
    curl_easy_setopt(H, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(H, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(H, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(H, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(H, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!s.CaFile.isEmpty()) {
        // CAINFO replaces the default bundle; the system folder keeps the system's CAs.
        curl_easy_setopt(H, CURLOPT_CAINFO, QFile::encodeName(s.CaFile).constData());
        curl_easy_setopt(H, CURLOPT_CAPATH, QFile::encodeName(SystemCaPath()).constData());
    }
    if (Q->Policy.ConnectTimeoutMs > 0)
        curl_easy_setopt(H, CURLOPT_CONNECTTIMEOUT_MS, long(Q->Policy.ConnectTimeoutMs));
    // The deadline covers all hops together: of 30,000 ms with 12,000 used, this hop gets 18,000.
    if (remaining > 0)
        curl_easy_setopt(H, CURLOPT_TIMEOUT_MS, long(remaining));
    if (!s.UserAgent.isEmpty())
        curl_easy_setopt(H, CURLOPT_USERAGENT, s.UserAgent.toUtf8().constData());
    switch (s.Proxy.Mode) {
    // With no option set, libcurl goes by the proxy environment variables.
    case TProxyMode::Default:
        break;
    case TProxyMode::None:
        curl_easy_setopt(H, CURLOPT_PROXY, "");
        break;
    case TProxyMode::Server:
        curl_easy_setopt(H, CURLOPT_PROXY, s.Proxy.Server.toUtf8().constData());
        if (!s.Proxy.Bypass.isEmpty())
            curl_easy_setopt(H, CURLOPT_NOPROXY, s.Proxy.Bypass.toUtf8().constData());
        if (!s.Proxy.UserName.isEmpty()) {
            curl_easy_setopt(H, CURLOPT_PROXYUSERNAME, s.Proxy.UserName.toUtf8().constData());
            curl_easy_setopt(H, CURLOPT_PROXYPASSWORD, s.Proxy.Password.toUtf8().constData());
        }
        break;
    }
    // Keeps a proxy's reply to CONNECT away from HeaderCb, which would take its status line for
    // the server's.
    curl_easy_setopt(H, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    curl_easy_setopt(H, CURLOPT_HEADERFUNCTION, &TImpl::HeaderCb);
    curl_easy_setopt(H, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, &TImpl::WriteCb);
    curl_easy_setopt(H, CURLOPT_WRITEDATA, this);
    // Progress calls are off by default; without this line cancelling and the stall checks would
    // not work.
    curl_easy_setopt(H, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(H, CURLOPT_XFERINFOFUNCTION, &TImpl::ProgressCb);
    curl_easy_setopt(H, CURLOPT_XFERINFODATA, this);
    if (Q->OnTrace) {
        curl_easy_setopt(H, CURLOPT_DEBUGFUNCTION, &TImpl::DebugCb);
        curl_easy_setopt(H, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(H, CURLOPT_VERBOSE, 1L);
    }
}

// Returns a list that the caller must free, while the authentication is set directly on the
// handle. It must run after SetTransferOptions, whose reset would wipe it.
curl_slist* THttpClient::TImpl::RequestHeaders(const THttpRequest& request, bool credentials, bool& hasContentType)
{
    // Credentials only to the request's own origin.
    curl_slist* headers = nullptr;
    bool hasExpect = false;
    hasContentType = false;
    for (const auto& h : request.Headers) {
        if (!credentials && IsCredentialHeader(h.first))
            continue;
        hasContentType = hasContentType || SameName(h.first, "Content-Type");
        hasExpect = hasExpect || SameName(h.first, "Expect");
        // libcurl sends a header with an empty value only when it is written with a semicolon:
        // X-Test without a value becomes "X-Test;". With a bare colon it would be left out.
        const QByteArray line = h.second.isEmpty() ? h.first + ';' : h.first + ": " + h.second;
        headers = curl_slist_append(headers, line.constData());
    }
    // Stops libcurl from adding Expect: 100-continue to larger bodies and waiting for the reply,
    // unless the request sets the header itself.
    if (!hasExpect)
        headers = curl_slist_append(headers, "Expect:");
    // A bearer token takes precedence over Auth; the two are not combined.
    if (credentials && !request.BearerToken.isEmpty()) {
        curl_easy_setopt(H, CURLOPT_HTTPAUTH, long(CURLAUTH_BEARER));
        curl_easy_setopt(H, CURLOPT_XOAUTH2_BEARER, request.BearerToken.toUtf8().constData());
    } else if (credentials && request.Auth != THttpAuth::None) {
        // Indexed by the numeric value of THttpAuth, so the order must match that enum and a new
        // value there needs an entry here.
        const unsigned long schemes[] = {CURLAUTH_NONE, CURLAUTH_BASIC, CURLAUTH_DIGEST, CURLAUTH_NTLM,
                                         CURLAUTH_NEGOTIATE, CURLAUTH_ANY};
        curl_easy_setopt(H, CURLOPT_HTTPAUTH, long(schemes[int(request.Auth)]));
        curl_easy_setopt(H, CURLOPT_USERNAME, request.AuthUser.toUtf8().constData());
        curl_easy_setopt(H, CURLOPT_PASSWORD, request.AuthPassword.toUtf8().constData());
    }
    return headers;
}

// Takes one of four ways: HEAD, which sends no body even when one is given, plain GET, a multipart
// form, or an upload read from a device. The last also serves a POST or DELETE without a body.
bool THttpClient::TImpl::SetMethodAndBody(const THttpRequest& request, const QByteArray& method, bool sendBody,
                                          bool hasContentType, THopBody& body)
{
    if (method == "HEAD") {
        curl_easy_setopt(H, CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && !sendBody) {
        curl_easy_setopt(H, CURLOPT_HTTPGET, 1L);
    } else if (sendBody && !request.Form.IsEmpty()) {
        body.Mime = curl_mime_init(H);
        for (const auto& p : request.Form.Parts()) {
            curl_mimepart* part = curl_mime_addpart(body.Mime);
            curl_mime_name(part, p.Name.toUtf8().constData());
            if (p.IsFile) {
                curl_mime_filedata(part, QFile::encodeName(p.FilePath).constData());
                // Must follow curl_mime_filedata, which sets the name from the path and would
                // overwrite this one.
                curl_mime_filename(part, p.FileName.toUtf8().constData());
            } else {
                const QByteArray v = p.HasData ? p.Data : p.Value.toUtf8();
                // The explicit size lets the data contain zero bytes; libcurl copies it, so v may
                // go.
                curl_mime_data(part, v.constData(), size_t(v.size()));
            }
            if (!p.ContentType.isEmpty())
                curl_mime_type(part, p.ContentType.toUtf8().constData());
        }
        curl_easy_setopt(H, CURLOPT_MIMEPOST, body.Mime);
        // MIMEPOST implies POST; this changes only the method's name in the request line.
        if (method != "POST")
            curl_easy_setopt(H, CURLOPT_CUSTOMREQUEST, method.constData());
    } else {
        if (sendBody && !request.BodyFile.isEmpty()) {
            auto file = std::make_unique<QFile>(request.BodyFile);
            if (!file->open(QIODevice::ReadOnly)) {
                Fail(TNetError::File, QStringLiteral("Cannot read the file \"%1\": %2")
                                          .arg(QDir::toNativeSeparators(request.BodyFile), file->errorString()),
                     R->Url);
                return false;
            }
            body.Size = file->size();
            body.Device = std::move(file);
        } else {
            // Without a body the empty buffer gives size 0, so the request states a length of 0.
            auto buffer = std::make_unique<QBuffer>();
            if (sendBody)
                buffer->setData(request.Body);
            buffer->open(QIODevice::ReadOnly);
            body.Size = buffer->size();
            body.Device = std::move(buffer);
        }
        // libcurl would label the body as a URL-encoded form by itself; the header without a value
        // prevents that when no type is given.
        if (!hasContentType) {
            const QByteArray ct = sendBody && !request.ContentType.isEmpty() ? "Content-Type: " + request.ContentType
                                                                             : QByteArray("Content-Type:");
            body.Headers = curl_slist_append(body.Headers, ct.constData());
        }
        curl_easy_setopt(H, CURLOPT_POST, 1L);
        curl_easy_setopt(H, CURLOPT_READFUNCTION, &TImpl::ReadCb);
        curl_easy_setopt(H, CURLOPT_READDATA, body.Device.get());
        curl_easy_setopt(H, CURLOPT_SEEKFUNCTION, &TImpl::SeekCb);
        curl_easy_setopt(H, CURLOPT_SEEKDATA, body.Device.get());
        curl_easy_setopt(H, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.Size));
        if (method != "POST")
            curl_easy_setopt(H, CURLOPT_CUSTOMREQUEST, method.constData());
    }
    return true;
}

bool THttpClient::TImpl::Perform(THopBody& body, QByteArray& location)
{
    // Set only now, because SetMethodAndBody may have added to the list, or started it.
    curl_easy_setopt(H, CURLOPT_HTTPHEADER, body.Headers);
    const CURLcode rc = curl_easy_perform(H);
    // No later event would push out the body excerpt of the last answer.
    FlushTrace();

    // Gives back unused room: a 10,000-byte body in 268,435,456 reserved bytes exceeds the
    // allowance of 2 * 10,000 + 65,536 = 85,536 and is squeezed.
    if (rc == CURLE_OK && R->Body.capacity() > 2 * R->Body.size() + 65536)
        R->Body.squeeze();
    // libcurl gives the Location resolved against the current address, so a relative one comes out
    // absolute. The string belongs to the handle and is copied into location.
    if (rc == CURLE_OK && Follow && IsRedirectStatus(R->StatusCode)) {
        char* next = nullptr;
        if (curl_easy_getinfo(H, CURLINFO_REDIRECT_URL, &next) == CURLE_OK && next)
            location = next;
    }
    // The handle still points to the mime and the header list, so each is detached before it is
    // freed.
    if (body.Mime) {
        curl_easy_setopt(H, CURLOPT_MIMEPOST, nullptr);
        curl_mime_free(body.Mime);
        body.Mime = nullptr;
    }
    curl_easy_setopt(H, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(body.Headers);
    body.Headers = nullptr;

    // Looked at before rc, since an exception from OnTrace can accompany a successful transfer.
    if (Pending) {
        Temp.reset();
        std::rethrow_exception(Pending);
    }
    if (rc != CURLE_OK) {
        Temp.reset();
        if (LocalError == TNetError::TooLarge) {
            R->Body.clear();   // a cut answer is no answer; nobody copies it on
            R->Body.squeeze();
        }
        // A callback's own reason comes before libcurl's code. A timeout then names the deadline
        // or the connect limit, depending on whether a connection was made, and an answer shorter
        // than announced gets its own text.
        if (LocalError != TNetError::None)
            Fail(LocalError, LocalErrorText, R->Url);
        else if (rc == CURLE_OPERATION_TIMEDOUT)
            Fail(TNetError::Timeout, TNetPolicy::DeadlineText(Connected() ? Q->Policy.EffectiveDeadlineMs()
                                                                          : Q->Policy.ConnectTimeoutMs),
                 R->Url);
        else if (rc == CURLE_PARTIAL_FILE)
            Fail(TNetError::Transfer, TNetPolicy::TruncatedText(), R->Url);
        else
            Fail(KindOf(rc), ErrBuf[0] ? QString::fromUtf8(ErrBuf).trimmed() : QString::fromUtf8(curl_easy_strerror(rc)),
                 R->Url);
        return false;
    }
    return true;
}

bool THttpClient::TImpl::NextHop(const QByteArray& location, QByteArray& method, bool& sendBody, QString& url)
{
    THttpResponse& response = *R;
    const int maxRedirects = Q->Settings.MaxRedirects;
    // With a maximum of 5, five redirects are followed and the sixth fails.
    if (response.RedirectCount >= maxRedirects) {
        Fail(TNetError::TooManyRedirects, QStringLiteral("Maximum (%1) redirects followed").arg(maxRedirects), url);
        return false;
    }
    const QString next = QString::fromUtf8(location);
    // The same test as for the first address, so a redirect cannot lead to another scheme.
    if (!IsHttpUrl(next)) {
        Fail(TNetError::InvalidRequest, QStringLiteral("Redirect to an unsupported address"), next);
        return false;
    }
    // A 303 turns any method but HEAD into GET; 301 and 302 do so only for POST, so a PUT answered
    // with 302 stays a PUT. 307 and 308 repeat the method and body. The change lasts for the later
    // hops too.
    if ((response.StatusCode == 303 && method != "HEAD")
        || ((response.StatusCode == 301 || response.StatusCode == 302) && method == "POST")) {
        method = "GET";
        sendBody = false;
    }
    // Raised before OnRedirect, which thus sees 1 for the first redirect.
    ++response.RedirectCount;
    if (Q->OnRedirect)
        Q->OnRedirect(response.RedirectCount, method, next);
    url = next;
    return true;
}

THttpResponse THttpClient::TImpl::Run(const THttpRequest& request)
{
    THttpResponse response;
    // Points to a local of this call, so a callback must not start another request on the same
    // client.
    R = &response;
    // Perform leaves Pending set when it throws; uncleared, the old exception would be thrown
    // again after the next request.
    Pending = nullptr;
    Temp.reset();
    response.Url = request.Url;
    const int bodies = (request.Body.isEmpty() ? 0 : 1) + (request.BodyFile.isEmpty() ? 0 : 1)
                       + (request.Form.IsEmpty() ? 0 : 1);
    if (!CheckRequest(request, bodies))
        return response;

    // Each hop is compared with this first origin, not with the hop before it.
    const TOrigin origin = OriginOf(request.Url);
    QElapsedTimer clock;
    clock.start();
    QByteArray method = request.Method.toUpper();
    if (method.isEmpty())
        method = "GET";
    bool sendBody = bodies > 0;
    QString url = request.Url;
    // Each round is one hop. The loop ends by a return: on failure, on an answer that is not
    // followed, or when the redirects or the time run out.
    for (;;) {
        StartHop(url, method);
        const int deadline = Q->Policy.EffectiveDeadlineMs();
        const qint64 remaining = deadline - clock.elapsed();
        if (remaining <= 0) {
            Fail(TNetError::Timeout, TNetPolicy::DeadlineText(deadline), url);
            return response;
        }
        SetTransferOptions(url.toUtf8(), remaining);
        // New for each hop, so that a repeated upload is read from its start.
        THopBody body;
        bool hasContentType = false;
        body.Headers = RequestHeaders(request, OriginOf(url) == origin, hasContentType);
        QByteArray location;
        // The order counts: the body is set before the transfer, and an empty location marks the
        // final answer. Failures return the same way, since Fail has already filled in the error.
        if (!SetMethodAndBody(request, method, sendBody, hasContentType, body) || !Perform(body, location)
            || location.isEmpty() || !NextHop(location, method, sendBody, url))
            return response;
    }
}

// TImpl keeps a pointer to this client, so the object must stay at its address.
THttpClient::THttpClient(const TNetPolicy& policy) : Policy(policy), D(std::make_unique<TImpl>(this)) {}

// Defined here because TImpl must be complete where the unique_ptr deletes it.
THttpClient::~THttpClient() = default;

THttpResponse THttpClient::Execute(const THttpRequest& request)
{
    // Not redundant: a Download left by an exception does not reach its own reset of the flag.
    D->WantFile = false;
    return D->Run(request);
}

THttpResponse THttpClient::Fetch(const THttpRequest& request)
{
    // Execute reports failures in the response; Check turns them, and a status the policy refuses,
    // into exceptions.
    const THttpResponse response = Execute(request);
    response.Check(Policy);
    return response;
}

THttpResponse THttpClient::Download(const THttpRequest& request, const QString& targetPath, bool overwrite)
{
    THttpResponse response;
    response.Url = request.Url;
    const QFileInfo target(targetPath);
    const QString native = QDir::toNativeSeparators(targetPath);
    // Replaces only the error fields, so after a finished transfer the status and headers are
    // still returned.
    auto fail = [&](TNetError kind, const QString& text) {
        response.Error = kind;
        response.ErrorText = text;
        return response;
    };
    if (targetPath.isEmpty() || target.fileName().isEmpty())
        return fail(TNetError::InvalidRequest, QStringLiteral("No target file given"));
    if (!target.absoluteDir().exists())
        return fail(TNetError::File, QStringLiteral("The target folder does not exist: \"%1\"")
                                         .arg(QDir::toNativeSeparators(target.absolutePath())));
    if (target.isDir())
        return fail(TNetError::File, QStringLiteral("The target is a folder: \"%1\"").arg(native));
    // Spares a useless transfer; the rename below tests again, as the target may appear meanwhile.
    if (!overwrite && target.exists())
        return fail(TNetError::TargetExists, QStringLiteral("The target file already exists: \"%1\"").arg(native));

    D->WantFile = true;
    D->TargetDir = target.absolutePath();
    D->TargetName = target.fileName();
    response = D->Run(request);
    D->WantFile = false;
    // From here on any return deletes the file, until setAutoRemove(false) is reached.
    std::unique_ptr<QTemporaryFile> temp = std::move(D->Temp);
    if (!response.Success() || !temp)
        return response;

    // Writes out buffered bytes, so that a full disk is noticed before the target is replaced.
    if (!temp->flush())
        return fail(TNetError::File, QStringLiteral("Cannot write the file \"%1\": %2")
                                         .arg(QDir::toNativeSeparators(temp->fileName()), temp->errorString()));
    temp->close();
    // QTemporaryFile creates the file for its owner alone; this lets group and others read the
    // finished download.
    QFile::setPermissions(temp->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QByteArray from = QFile::encodeName(temp->fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    // rename swaps the target in one step, so a reader finds either the old file or the whole new
    // one.
    const bool renamed = overwrite ? ::rename(from.constData(), to.constData()) == 0 : RenameNoReplace(from, to);
    if (!renamed) {
        // Saved at once, because the calls that build the message may change errno.
        const int err = errno;
        if (!overwrite && err == EEXIST)
            return fail(TNetError::TargetExists, QStringLiteral("The target file already exists: \"%1\"").arg(native));
        return fail(TNetError::File, QStringLiteral("Cannot rename the download to \"%1\": %2")
                                         .arg(native, QString::fromLocal8Bit(std::strerror(err))));
    }
    // The temporary name has become the target, so there is nothing left to remove under it.
    temp->setAutoRemove(false);
    return response;
}

// A space becomes %20, not a plus sign: the pair "a b", "1&2" gives a%20b=1%262. Since each pair
// writes at least an equals sign, a non-empty out means that a separator is due.
QByteArray HttpFormUrlEncode(const QList<QPair<QString, QString>>& fields)
{
    QByteArray out;
    for (const auto& f : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    return out;
}
