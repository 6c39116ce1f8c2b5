#include "tests/support/httpsserver.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <map>
#include <mutex>
#include <list>
#include <set>
#include <stdexcept>
#include <thread>

namespace tvxtest {

namespace {

// Takes the oldest entry of OpenSSL's per-thread error queue into the exception text, so it must
// run on the thread where the call failed, before other OpenSSL calls add to or clear the queue.
[[noreturn]] void SslFail(const char* what)
{
    char buf[256] = {};
    ERR_error_string_n(ERR_get_error(), buf, sizeof buf);
    throw std::runtime_error(std::string("test certificates: ") + what + ": " + buf);
}

struct TKeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct TX509Free { void operator()(X509* x) const { X509_free(x); } };
using TKey = std::unique_ptr<EVP_PKEY, TKeyFree>;
using TCert = std::unique_ptr<X509, TX509Free>;

TKey NewKey()
{
    TKey key(EVP_EC_gen("P-256"));
    if (!key)
        SslFail("key generation");
    return key;
}

// Tries the name as IPv4, then as IPv6; the buffer has the size of the larger address, so it fits
// both. NewCert needs the answer because a subject alternative name is written differently for
// addresses and host names.
bool IsIpAddress(const QString& name)
{
    unsigned char buf[sizeof(in6_addr)];
    const QByteArray n = name.toLatin1();
    return ::inet_pton(AF_INET, n.constData(), buf) == 1 || ::inet_pton(AF_INET6, n.constData(), buf) == 1;
}

void AddExt(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context lets values such as "hash" and "keyid:always" be worked out from the two
    // certificates, so the subject's public key and the issuer's key identifier must be in place
    // before those extensions are added.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        SslFail("extension");
    // X509_add_ext stores a copy (-1 appends it at the end), so the extension made here is still
    // ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for key, signed by issuerKey (itself when issuer is null).
TCert NewCert(EVP_PKEY* key, const QString& commonName, X509* issuer, EVP_PKEY* issuerKey,
              const QStringList& names)
{
    TCert cert(X509_new());
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    BIGNUM* serial = BN_new();
    // At most 63 random bits keep the serial positive within 8 bytes, and make it practically
    // certain that two certificates of one CA differ in it.
    BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert.get()));
    BN_free(serial);
    // Valid from one hour ago, so a small clock difference does not make a new certificate "not
    // yet valid"; it ends 30 days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    // Without an issuer the certificate names itself as its signer, which makes it a root. The
    // subject must already be filled in here, as the issuer name is copied from it.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (!issuer) {
        AddExt(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExt(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExt(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExt(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExt(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExt(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExt(cert.get(), signer, NID_subject_key_identifier, "hash");
        AddExt(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
        QStringList alt;
        for (const QString& n : names)
            alt << (IsIpAddress(n) ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + n;
        if (!alt.isEmpty())
            AddExt(cert.get(), signer, NID_subject_alt_name, alt.join(QLatin1Char(',')).toUtf8().constData());
    }
    // Signing comes last because the signature covers everything set above; a later change to the
    // certificate would invalidate it.
    if (!X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()))
        SslFail("signing");
    return cert;
}

// Writes the certificate when one is given, otherwise the private key, unencrypted so that the
// server can load it without a password. The BIO is freed before the result is checked, so a
// failed write does not leak it.
void WritePem(const QString& path, X509* cert, EVP_PKEY* key)
{
    BIO* bio = BIO_new_file(QFile::encodeName(path).constData(), "w");
    if (!bio)
        SslFail("file");
    const int ok = cert ? PEM_write_bio_X509(bio, cert)
                        : PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(bio);
    if (!ok)
        SslFail("PEM");
}

} // namespace

// Shared by all copies of a TTestCa. The temporary folder goes with the last copy, and the paths
// handed out by CaFile and Issue stop being valid then. The CA's private key stays in memory; only
// its certificate is written to the folder.
struct TTestCa::TData {
    QTemporaryDir Dir;
    QString CaFile;
    TKey Key;
    TCert Cert;
    mutable std::mutex Lock;
    mutable int Issued = 0;
};

TTestCa::TTestCa() : D(std::make_shared<TData>())
{
    if (!D->Dir.isValid())
        throw std::runtime_error("test certificates: no temporary folder");
    D->Key = NewKey();
    D->Cert = NewCert(D->Key.get(), QStringLiteral("Tervix Test CA"), nullptr, nullptr, {});
    D->CaFile = D->Dir.filePath(QStringLiteral("ca.pem"));
    WritePem(D->CaFile, D->Cert.get(), nullptr);
}

const QString& TTestCa::CaFile() const { return D->CaFile; }

// The first name also becomes the common name, "server" when the list is empty. The lock keeps the
// file number unique across threads: the first call writes server1.crt and server1.key, the second
// server2.crt and server2.key.
TTestCertFiles TTestCa::Issue(const QStringList& names) const
{
    std::lock_guard<std::mutex> lock(D->Lock);
    TKey key = NewKey();
    TCert cert = NewCert(key.get(), names.value(0, QStringLiteral("server")), D->Cert.get(), D->Key.get(), names);
    const QString base = D->Dir.filePath(QStringLiteral("server%1").arg(++D->Issued));
    TTestCertFiles files{base + QStringLiteral(".crt"), base + QStringLiteral(".key")};
    WritePem(files.CertFile, cert.get(), nullptr);
    WritePem(files.KeyFile, nullptr, key.get());
    return files;
}

const TTestCa& TTestCa::Default()
{
    // Created on first use, once even when several threads ask together, and kept until the
    // program ends, so the files of the default certificate stay readable for every server started
    // with them.
    static const TTestCa ca;
    return ca;
}

const TTestCertFiles& TTestCa::DefaultServerCert()
{
    static const TTestCertFiles files = Default().Issue({QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
    return files;
}

// --- requests and replies ---------------------------------------------------

QByteArray THttpsRequest::Header(const QByteArray& name) const
{
    // The first match wins when a header was sent more than once. An empty result can also mean a
    // header with an empty value; HasHeader tells the two apart.
    for (const auto& h : Headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool THttpsRequest::HasHeader(const QByteArray& name) const
{
    for (const auto& h : Headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

THttpsReply THttpsReply::Text(int status, const QByteArray& body, const QByteArray& contentType)
{
    THttpsReply r;
    r.Status = status;
    r.Body = body;
    r.Headers.append({"Content-Type", contentType});
    return r;
}

THttpsReply THttpsReply::Redirect(int status, const QString& location)
{
    THttpsReply r;
    r.Status = status;
    r.Headers.append({"Location", location.toUtf8()});
    r.Body = "moved";
    return r;
}

namespace {

QByteArray ReasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

constexpr qint64 TailSize = 64 * 1024;

} // namespace

// --- the server -------------------------------------------------------------

struct THttpsServer::TImpl {
    TOptions Options;
    SSL_CTX* Ctx = nullptr;
    int ListenFd = -1;
    int WakePipe[2] = {-1, -1};
    quint16 PortNo = 0;
    std::thread Acceptor;
    std::atomic<bool> Stopping{false};
    std::atomic<int> Handshakes{0};

    // Guards Handlers, Requests, OpenFds, Workers, Waiting and Ready, and is the mutex that both
    // condition variables wait with.
    mutable std::mutex Lock;
    std::condition_variable StopSignal;
    std::map<QPair<QByteArray, QByteArray>, THttpsHandler> Handlers;
    QList<THttpsRequest> Requests;
    std::set<int> OpenFds;
    std::list<std::thread> Workers;
    std::deque<int> Waiting;           // accepted, for the serving threads started with the server
    std::condition_variable Arrived;
    int Ready = 0;                     // serving threads that have started

    // One connection: plain or TLS reads and writes.
    struct TConn {
        int Fd = -1;
        SSL* Ssl = nullptr;
        // Returns the number of bytes read, or -1 for an orderly close, an error and a timeout
        // alike; callers only need to know that no more data comes.
        qint64 Read(char* buf, qint64 len)
        {
            if (Ssl) {
                const int n = SSL_read(Ssl, buf, int(qMin<qint64>(len, 1 << 30)));
                return n > 0 ? n : -1;
            }
            const ssize_t n = ::recv(Fd, buf, size_t(len), 0);
            return n > 0 ? n : -1;
        }
        // Repeats until everything is out, since one call may accept only part of the data. The
        // cap per SSL_write keeps the length within an int.
        bool Write(const char* buf, qint64 len)
        {
            while (len > 0) {
                qint64 n;
                if (Ssl) {
                    n = SSL_write(Ssl, buf, int(qMin<qint64>(len, 1 << 20)));
                } else {
                    n = ::send(Fd, buf, size_t(len), MSG_NOSIGNAL);
                }
                if (n <= 0)
                    return false;
                buf += n;
                len -= n;
            }
            return true;
        }
        bool Write(const QByteArray& b) { return Write(b.constData(), b.size()); }
    };

    // Buffered reading of the request.
    struct TReader {
        TConn& C;
        QByteArray Buf;
        bool Fill()
        {
            char chunk[65536];
            const qint64 n = C.Read(chunk, sizeof chunk);
            if (n <= 0)
                return false;
            Buf.append(chunk, qsizetype(n));
            return true;
        }
        // Gives one line without its CRLF. Bytes after it stay in Buf, where the next Line or Take
        // finds them; body bytes often arrive together with the headers. A line without an end is
        // given up once more than 64 KiB are buffered.
        bool Line(QByteArray& line)
        {
            for (;;) {
                const qsizetype eol = Buf.indexOf("\r\n");
                if (eol >= 0) {
                    line = Buf.left(eol);
                    Buf.remove(0, eol + 2);
                    return true;
                }
                if (Buf.size() > 65536 || !Fill())
                    return false;
            }
        }
        // Hands body bytes to sink, exactly len of them.
        template <class F> bool Take(qint64 len, F sink)
        {
            while (len > 0) {
                if (Buf.isEmpty() && !Fill())
                    return false;
                const qint64 n = qMin<qint64>(len, Buf.size());
                sink(Buf.constData(), n);
                Buf.remove(0, qsizetype(n));
                len -= n;
            }
            return true;
        }
    };

    // True when the full time has passed, false when the server is stopping. That is how the
    // destructor ends a long delay early, such as the 600000 ms of a silent reply.
    bool Wait(int ms)
    {
        std::unique_lock<std::mutex> lock(Lock);
        return !StopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return Stopping.load(); });
    }

    THttpsHandler Find(const QByteArray& method, const QByteArray& path)
    {
        std::lock_guard<std::mutex> lock(Lock);
        // Tried from the most to the least specific, the method counting more than the path: with
        // handlers for ("GET", "*") and ("*", "/a"), a GET of /a goes to the first. The handler is
        // returned as a copy, so it runs without the lock and may itself call Handle or Requests.
        for (const auto& key : {QPair<QByteArray, QByteArray>(method, path), QPair<QByteArray, QByteArray>(method, "*"),
                                QPair<QByteArray, QByteArray>("*", path), QPair<QByteArray, QByteArray>("*", "*")}) {
            const auto it = Handlers.find(key);
            if (it != Handlers.end())
                return it->second;
        }
        return {};
    }

    // Handles one request from its first line to the end of the reply. Each early return simply
    // drops the connection without a further answer; a request that breaks off before its end is
    // not recorded.
    void Serve(TConn& c)
    {
        TReader in{c, {}};
        THttpsRequest req;
        QByteArray line;
        if (!in.Line(line))
            return;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 3)
            return;
        req.Method = parts[0];
        req.Target = parts[1];
        const qsizetype q = req.Target.indexOf('?');
        req.Path = q < 0 ? req.Target : req.Target.left(q);
        req.Query = q < 0 ? QByteArray() : req.Target.mid(q + 1);
        for (;;) {
            if (!in.Line(line))
                return;
            if (line.isEmpty())
                break;
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                req.Headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        // A client that sends this header may hold its body back until it gets the interim answer,
        // so it has to go out before the body is read.
        if (req.Header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0
            && !c.Write(QByteArray("HTTP/1.1 100 Continue\r\n\r\n")))
            return;

        // Body stops growing at MaxRecordedBody while BodySize goes on counting. The tail may grow
        // to 128 KiB before it is cut to the last 64 KiB, so that a long body does not shift the
        // buffer for every piece.
        auto keep = [&](const char* data, qint64 n) {
            const qint64 room = qMax<qint64>(0, Options.MaxRecordedBody - req.Body.size());
            req.Body.append(data, qsizetype(qMin(room, n)));
            req.BodyTail.append(data, qsizetype(n));
            if (req.BodyTail.size() > 2 * TailSize)
                req.BodyTail.remove(0, req.BodyTail.size() - TailSize);
            req.BodySize += n;
        };
        if (req.Header("Transfer-Encoding").toLower().contains("chunked")) {
            for (;;) {
                if (!in.Line(line))
                    return;
                bool ok = false;
                // The chunk size is hexadecimal and may be followed by extensions: "1a;x=y" gives
                // 26. Each chunk's data ends with a CRLF of its own, which the extra Line call
                // below consumes.
                const qint64 size = line.split(';').value(0).trimmed().toLongLong(&ok, 16);
                if (!ok)
                    return;
                if (size == 0) {
                    while (in.Line(line) && !line.isEmpty()) {}
                    break;
                }
                if (!in.Take(size, keep) || !in.Line(line))
                    return;
            }
        } else {
            bool ok = false;
            // A missing or unreadable length counts as no body.
            const qint64 length = req.Header("Content-Length").toLongLong(&ok);
            if (ok && length > 0 && !in.Take(length, keep))
                return;
        }
        // The final cut: a 100 KiB body stays below the limit in keep, and is brought down to its
        // last 64 KiB here.
        if (req.BodyTail.size() > TailSize)
            req.BodyTail.remove(0, req.BodyTail.size() - TailSize);

        {
            // Recorded before the handler runs and before any reply byte is sent, so a client that
            // has its answer can rely on finding the request in Requests().
            std::lock_guard<std::mutex> lock(Lock);
            Requests.append(req);
        }
        const THttpsHandler handler = Find(req.Method, req.Path);
        // Handlers run on the serving threads, possibly several at once, so state they share needs
        // its own protection.
        const THttpsReply reply = handler ? handler(req) : THttpsReply::Text(404, "no handler");
        if (reply.DelayMs > 0 && !Wait(reply.DelayMs))
            return;

        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' '
                          + (reply.Reason.isEmpty() ? ReasonOf(reply.Status) : reply.Reason) + "\r\n";
        for (const auto& h : reply.Headers)
            head += h.first + ": " + h.second + "\r\n";
        // The length announced is that of the whole body even when PartialBody sends less. With a
        // body of 1000 bytes and PartialBody 500, the client is promised 1000, gets 500 and then
        // sees the connection close.
        if (reply.SendContentLength)
            head += "Content-Length: "
                    + QByteArray::number(reply.AnnouncedLength >= 0 ? reply.AnnouncedLength : reply.BodySize()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (!c.Write(head))
            return;
        if (req.Method == "HEAD")
            return;
        const qint64 send = reply.PartialBody >= 0 ? qMin<qint64>(reply.PartialBody, reply.BodySize())
                                                   : reply.BodySize();
        if (!SendBody(c, reply, send))
            return;
        if (reply.PartialBody >= 0 && reply.StallMs > 0)
            Wait(reply.StallMs);
    }

    // The first n bytes of the reply's body (Body, then the fill), trickled when asked.
    bool SendBody(TConn& c, const THttpsReply& reply, qint64 n)
    {
        // Without trickling the body goes out in pieces of up to 1 MiB, so a huge FillBytes never
        // has to exist in memory as a whole. Example with Body "abc", FillBytes 5, TrickleBytes 2:
        // the pieces are "ab", "c" with one fill byte, then two pieces of two fill bytes.
        const qint64 step = reply.TrickleMs > 0 ? qMax(1, reply.TrickleBytes) : qint64(1) << 20;
        QByteArray fill;
        for (qint64 at = 0; at < n;) {
            const qint64 len = qMin(step, n - at);
            QByteArray chunk;
            if (at < reply.Body.size())
                chunk = reply.Body.mid(qsizetype(at), qsizetype(qMin(len, reply.Body.size() - at)));
            if (chunk.size() < len) {
                if (fill.size() < len - chunk.size())
                    fill = QByteArray(qsizetype(len - chunk.size()), reply.FillChar);
                chunk += fill.left(qsizetype(len - chunk.size()));
            }
            if (!c.Write(chunk))
                return false;
            at += len;
            // No pause after the last piece; a stop during a pause abandons the rest.
            if (reply.TrickleMs > 0 && at < n && !Wait(reply.TrickleMs))
                return false;
        }
        return true;
    }

    void Connection(int fd)
    {
        // A client that sends or takes nothing for 15 s makes the blocked call fail, so it cannot
        // hold its thread for good.
        timeval tv{15, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        TConn c;
        c.Fd = fd;
        bool ready = true;
        if (Ctx) {
            c.Ssl = SSL_new(Ctx);
            SSL_set_fd(c.Ssl, fd);
            if (SSL_accept(c.Ssl) != 1) {
                // Despite its name this counts only failed handshakes; FailedHandshakes returns
                // it.
                ++Handshakes;
                ready = false;
            }
        }
        if (ready) {
            // An exception leaving a thread's function would end the whole program, so one thrown
            // by a handler only costs this connection its answer.
            try {
                Serve(c);
            } catch (...) {
            }
            // Tells the client that the stream ended on purpose, which matters when a reply
            // without a length ends with the connection. It is skipped after a failed handshake.
            if (c.Ssl)
                SSL_shutdown(c.Ssl);
        }
        if (c.Ssl)
            SSL_free(c.Ssl);
        // The error queue belongs to the thread, and a serving thread goes on to other
        // connections; entries left over could make a later SSL call look failed.
        ERR_clear_error();
        {
            // The descriptor leaves OpenFds before it is closed. Once closed, its number can be
            // reused for another socket, which the destructor would then shut down by mistake.
            std::lock_guard<std::mutex> lock(Lock);
            OpenFds.erase(fd);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    void AcceptLoop()
    {
        for (;;) {
            // Waits without a timeout on the listening socket and on the pipe, whose single
            // purpose is to let the destructor end this wait.
            pollfd fds[2] = {{ListenFd, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0)
                continue;
            if (Stopping || (fds[1].revents & POLLIN))
                return;
            if (!(fds[0].revents & POLLIN))
                continue;
            const int fd = ::accept(ListenFd, nullptr, nullptr);
            if (fd < 0)
                continue;
            std::lock_guard<std::mutex> lock(Lock);
            OpenFds.insert(fd);
            if (Options.Threads > 0) {
                Waiting.push_back(fd);
                Arrived.notify_one();
            } else {
                Workers.emplace_back([this, fd] { Connection(fd); });
            }
        }
    }

    // A serving thread started with the server: the accepted connections, one after another.
    void ServeLoop()
    {
        {
            // the thread's first allocation gives it its own heap now, not
            // under a memory limit its process sets later
            const QByteArray first(64, ' ');
            std::lock_guard<std::mutex> lock(Lock);
            Ready += first.size() > 0 ? 1 : 0;
            // notify_all because Arrived has two kinds of waiters at this point: the constructor
            // counting Ready and serving threads waiting for connections. A single wake-up could
            // reach the wrong one.
            Arrived.notify_all();
        }
        for (;;) {
            int fd = -1;
            {
                std::unique_lock<std::mutex> lock(Lock);
                Arrived.wait(lock, [this] { return Stopping.load() || !Waiting.empty(); });
                // Stopping is looked at before the queue, so sockets still waiting are not served;
                // the destructor closes them.
                if (Stopping)
                    return;
                fd = Waiting.front();
                Waiting.pop_front();
            }
            Connection(fd);
        }
    }
};

THttpsServer::THttpsServer() : THttpsServer(TOptions()) {}

THttpsServer::THttpsServer(const TOptions& options) : D(std::make_unique<TImpl>())
{
    // A client that hangs up mid-answer must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    D->Options = options;
    if (options.Tls) {
        const TTestCertFiles cert = options.Cert.CertFile.isEmpty() ? TTestCa::DefaultServerCert() : options.Cert;
        D->Ctx = SSL_CTX_new(TLS_server_method());
        if (options.MaxTlsVersion) {
            // OpenSSL's default security level can refuse the old protocol versions, so it is
            // lowered for a server that is meant to speak them. With TLS1_1_VERSION as the
            // maximum, TLS 1.0 and 1.1 are accepted.
            SSL_CTX_set_security_level(D->Ctx, 0);
            SSL_CTX_set_min_proto_version(D->Ctx, TLS1_VERSION);
            SSL_CTX_set_max_proto_version(D->Ctx, options.MaxTlsVersion);
        } else {
            SSL_CTX_set_min_proto_version(D->Ctx, TLS1_2_VERSION);
        }
        if (SSL_CTX_use_certificate_chain_file(D->Ctx, QFile::encodeName(cert.CertFile).constData()) != 1
            || SSL_CTX_use_PrivateKey_file(D->Ctx, QFile::encodeName(cert.KeyFile).constData(), SSL_FILETYPE_PEM) != 1)
            SslFail("server certificate");
    }
    D->ListenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below; test programs
    // can thus run side by side.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (D->ListenFd < 0 || ::bind(D->ListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(D->ListenFd, 64) != 0
        || ::getsockname(D->ListenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0
        || ::pipe(D->WakePipe) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    D->PortNo = ntohs(addr.sin_port);
    for (int i = 0; i < options.Threads; ++i)
        D->Workers.emplace_back([this] { D->ServeLoop(); });
    {
        std::unique_lock<std::mutex> lock(D->Lock);
        // Passes at once when no fixed threads are asked for, as both numbers are 0.
        D->Arrived.wait(lock, [this, &options] { return D->Ready == options.Threads; });
    }
    // Started last, when the constructor no longer waits on Arrived, so the acceptor's notify_one
    // is sure to go to a serving thread.
    D->Acceptor = std::thread([this] { D->AcceptLoop(); });
}

THttpsServer::~THttpsServer()
{
    {
        std::lock_guard<std::mutex> lock(D->Lock);
        // Set under the lock so that a thread which has just checked its wait condition cannot
        // miss the notification that follows. The sockets are only shut down here, which wakes
        // blocked reads and writes; closing them is left to Connection.
        D->Stopping = true;
        for (int fd : D->OpenFds)
            ::shutdown(fd, SHUT_RDWR);
    }
    D->StopSignal.notify_all();
    D->Arrived.notify_all();
    const char wake = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(D->WakePipe[1], &wake, 1);
    // After this join nothing adds to Workers or Waiting any more, so the lists can be taken over
    // and emptied.
    D->Acceptor.join();
    std::list<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(D->Lock);
        // The threads are joined outside the lock because Connection needs it to remove its
        // socket; joining while holding it would deadlock.
        workers.swap(D->Workers);
    }
    for (auto& t : workers)
        t.join();
    for (int fd : D->Waiting)
        ::close(fd);
    ::close(D->ListenFd);
    ::close(D->WakePipe[0]);
    ::close(D->WakePipe[1]);
    if (D->Ctx)
        SSL_CTX_free(D->Ctx);
}

void THttpsServer::Handle(const QByteArray& method, const QByteArray& path, THttpsHandler handler)
{
    std::lock_guard<std::mutex> lock(D->Lock);
    // A second handler for the same pair replaces the first; a request already being answered
    // keeps the copy it got.
    D->Handlers[{method, path}] = std::move(handler);
}

quint16 THttpsServer::Port() const { return D->PortNo; }

QString THttpsServer::Url(const QString& path, const QString& host) const
{
    // The path is filled in last, so percent escapes in it, as in "/a%20b", are not taken for
    // placeholders.
    return QStringLiteral("%1://%2:%3%4")
        .arg(D->Ctx ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(D->PortNo)
        .arg(path);
}

// Returns a snapshot: requests that arrive later do not appear in it, and ClearRequests does not
// empty it.
QList<THttpsRequest> THttpsServer::Requests() const
{
    std::lock_guard<std::mutex> lock(D->Lock);
    return D->Requests;
}

int THttpsServer::RequestCount() const
{
    std::lock_guard<std::mutex> lock(D->Lock);
    return int(D->Requests.size());
}

void THttpsServer::ClearRequests()
{
    std::lock_guard<std::mutex> lock(D->Lock);
    D->Requests.clear();
}

int THttpsServer::FailedHandshakes() const { return D->Handshakes; }

} // namespace tvxtest
