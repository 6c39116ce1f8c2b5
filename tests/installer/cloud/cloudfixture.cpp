/*
 * Plays the cloud's token and file service inside the test process, and points the program's cloud
 * client at it. The constructor of the fake hangs its handlers on a test HTTPS server; each
 * handler first asks an optional override for an answer and otherwise runs Token, Upload, Query or
 * Get. These share one list of files and one set of valid tokens, guarded by a single mutex, and
 * tests reach the same state through AddFile, Files and ExpireTokens. The test fixture rewrites
 * the global cloud settings before a test and finalizes the modules after it, while the log
 * capture diverts the program's log for as long as it lives.
 */
#include "tests/installer/cloud/cloudfixture.h"

#include "framework/tervixnaplo.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "installer/cloud/tervixcloudtools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;

namespace cloudtest {

namespace {

QByteArray Json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

THttpsReply JsonReply(int status, const QJsonObject& o)
{
    return THttpsReply::Text(status, Json(o), "application/json");
}

// Plain text search for name="...", giving an empty string when it is absent. In a
// Content-Disposition line name= has to come before filename=, because the search for name=" also
// matches inside filename=".
QString Param(const QByteArray& line, const QByteArray& name)
{
    const QByteArray key = name + "=\"";
    const int at = line.indexOf(key);
    if (at < 0)
        return QString();
    const int end = line.indexOf('"', at + key.size());
    return QString::fromUtf8(line.mid(at + key.size(), end - at - key.size()));
}

QMap<QString, QString> ParseForm(const QByteArray& body)
{
    QMap<QString, QString> out;
    for (const QByteArray& pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        if (eq < 0)
            continue;
        QByteArray k = pair.left(eq), v = pair.mid(eq + 1);
        // Plus signs turn into spaces before the percent decoding, so that an encoded plus
        // survives: a+b%2Bc becomes "a b+c". A key sent twice keeps its last value.
        k.replace('+', ' ');
        v.replace('+', ' ');
        out.insert(QUrl::fromPercentEncoding(k), QUrl::fromPercentEncoding(v));
    }
    return out;
}

}  // namespace

QList<TFormPart> ParseMultipart(const THttpsRequest& request)
{
    QList<TFormPart> parts;
    const QByteArray ct = request.Header("Content-Type");
    const int at = ct.indexOf("boundary=");
    if (at < 0)
        return parts;
    // 9 is the length of "boundary=". An unquoted boundary runs to the end of the header, so it
    // has to be the last parameter there.
    QByteArray boundary = ct.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delim = "--" + boundary;
    const QByteArray& body = request.Body;
    int pos = body.indexOf(delim);
    // At the top of each round pos stands on the first dash of a delimiter. The closing delimiter
    // is told by the two dashes that follow it.
    while (pos >= 0) {
        pos += delim.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2;   // CRLF
        const int headEnd = body.indexOf("\r\n\r\n", pos);
        if (headEnd < 0)
            break;
        TFormPart part;
        for (const QByteArray& line : body.mid(pos, headEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                part.Name = Param(l, "name");
                // The presence of filename= makes a part a file, even if the name in it is empty.
                part.IsFile = l.contains("filename=\"");
                part.FileName = Param(l, "filename");
            } else if (l.toLower().startsWith("content-type:")) {
                part.ContentType = l.mid(13).trimmed();
            }
        }
        const int dataStart = headEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not to the data, so
        // searching for both together keeps the line breaks inside binary content. With no further
        // delimiter, as in a body recorded only in part, the rest of the body becomes the data and
        // the loop ends.
        const int next = body.indexOf("\r\n" + delim, dataStart);
        part.Data = body.mid(dataStart, (next < 0 ? body.size() : next) - dataStart);
        parts.append(part);
        pos = next < 0 ? -1 : next + 2;
    }
    return parts;
}

// The handlers capture this, so the fake has to stay alive, at the same address, while the server
// can still call them.
TFakeCloud::TFakeCloud(tvxtest::THttpsServer& server, const QByteArray& prefix) : FPrefix(prefix)
{
    server.Handle("POST", "/auth/token", [this](const THttpsRequest& r) {
        // An override that returns no value lets the normal answer through, so a test can fail
        // chosen requests and leave the others alone.
        if (AuthOverride)
            if (auto reply = AuthOverride(r))
                return *reply;
        return Token(r);
    });
    server.Handle("POST", prefix + "/secure/upload", [this](const THttpsRequest& r) {
        if (FileOverride)
            if (auto reply = FileOverride(r))
                return *reply;
        return Upload(r);
    });
    server.Handle("GET", prefix + "/", [this](const THttpsRequest& r) {
        if (FileOverride)
            if (auto reply = FileOverride(r))
                return *reply;
        return Query(r);
    });
    // A download carries its hash in the path, so no fixed path can be registered for it; Get
    // takes the path apart itself and answers 404 to what it does not know.
    server.Handle("GET", "*", [this](const THttpsRequest& r) {
        if (FileOverride)
            if (auto reply = FileOverride(r))
                return *reply;
        return Get(r);
    });
}

int TFakeCloud::TokensIssued() const
{
    std::lock_guard<std::mutex> lock(FLock);
    return FIssued;
}

// Tokens already handed out get 401 from now on. The issue counter is not reset, so the next token
// differs from the earlier ones.
void TFakeCloud::ExpireTokens()
{
    std::lock_guard<std::mutex> lock(FLock);
    FValid.clear();
}

// Takes FLock itself, so the caller must not hold it. The generated names follow the id: file 3
// gets the hashes h3 and g3 and the slug s3, unless the caller gives a guest hash.
TStoredFile TFakeCloud::AddFile(const QString& name, const QByteArray& content, const QString& guestHash,
                                const QMap<QString, QString>& fields)
{
    std::lock_guard<std::mutex> lock(FLock);
    TStoredFile f;
    f.Id = FNextId++;
    f.Name = name;
    f.MimeType = QStringLiteral("application/octet-stream");
    f.Content = content;
    f.Size = content.size();
    f.Fields = fields;
    f.Hash = QStringLiteral("h%1").arg(f.Id);
    f.GuestHash = guestHash.isEmpty() ? QStringLiteral("g%1").arg(f.Id) : guestHash;
    f.Slug = QStringLiteral("s%1").arg(f.Id);
    FFiles.append(f);
    return f;
}

QList<TStoredFile> TFakeCloud::Files() const
{
    std::lock_guard<std::mutex> lock(FLock);
    return FFiles;
}

THttpsReply TFakeCloud::Token(const THttpsRequest& r)
{
    const QMap<QString, QString> form = ParseForm(r.Body);
    if (form.value(QStringLiteral("grant_type")) != QLatin1String("client_credentials")
        || form.value(QStringLiteral("client_id")) != QString::number(CClientId)
        || form.value(QStringLiteral("client_secret")) != CSecret)
        return JsonReply(401, {{"error", "invalid_client"}, {"error_description", "Client authentication failed"}});
    std::lock_guard<std::mutex> lock(FLock);
    // Only accepted requests raise the counter, so the number in the newest token equals
    // TokensIssued().
    const QByteArray token = "tok-" + QByteArray::number(++FIssued);
    FValid.insert(token);
    return JsonReply(200, {{"token_type", "Bearer"}, {"expires_in", 3600}, {"access_token", QString::fromLatin1(token)}});
}

bool TFakeCloud::Authorised(const THttpsRequest& r) const
{
    const QByteArray auth = r.Header("Authorization");
    if (!auth.startsWith("Bearer "))
        return false;
    std::lock_guard<std::mutex> lock(FLock);
    // 7 is the length of "Bearer ". The lock is taken here, so handlers call this before they lock
    // anything.
    return FValid.contains(auth.mid(7));
}

QByteArray TFakeCloud::FileJson(const TStoredFile& f) const
{
    // The name is split at its last dot: "a.b.pdf" gives the name "a.b" and the extension "pdf".
    const QFileInfo fi(f.Name);
    QJsonObject o{
        {"id", f.Id},
        {"file_name", fi.completeBaseName()},
        {"file_ext", fi.suffix()},
        {"file_mime_type", f.MimeType},
        {"file_size", QString::number(f.Size)},
        {"file_request_hash", f.Hash},
        {"file_request_hash_guest", f.GuestHash},
        {"file_request_hash_guest_expires", 1717243200},
        {"remarks", f.Fields.value(QStringLiteral("remarks"))},
        {"slug", f.Slug},
        {"created_at", "2024-06-01T10:00:00+02:00"},
        {"requested_at", QJsonValue::Null},
        {"cloud_processed", true},
        {"cloud_unique_id", QStringLiteral("cu-%1").arg(f.Id)},
    };
    return Json(o);
}

THttpsReply TFakeCloud::Upload(const THttpsRequest& r)
{
    if (!Authorised(r))
        return JsonReply(401, {{"message", "Unauthenticated."}});
    TStoredFile f;
    QMap<QString, QString> fields;
    const QList<TFormPart> parts = ParseMultipart(r);
    for (const TFormPart& p : parts) {
        if (p.IsFile) {
            f.Name = p.FileName;
            f.Content = p.Data;
            f.MimeType = QString::fromUtf8(p.ContentType);
        } else {
            fields.insert(p.Name, QString::fromUtf8(p.Data));
        }
    }
    // A body larger than the server records: only its size is known.
    const bool cut = r.BodySize > r.Body.size();
    if (f.Name.isEmpty() && !cut)
        return JsonReply(422, {{"message", "No file."}});
    TStoredFile stored = AddFile(f.Name, f.Content, QString(), fields);
    {
        // AddFile has released the lock by now; holding it across that call would deadlock, as a
        // std::mutex cannot be locked twice by one thread. AddFile set a general type and the
        // recorded length, which are replaced here.
        std::lock_guard<std::mutex> lock(FLock);
        FFiles.last().MimeType = f.MimeType;
        if (cut)
            FFiles.last().Size = r.BodySize;
        stored = FFiles.last();
    }
    // The text is parsed back so that the payload nests as a JSON object and not as a quoted
    // string.
    const QJsonObject payload = QJsonDocument::fromJson(FileJson(stored)).object();
    return JsonReply(200, {{"debug", QJsonObject{{"requestId", QStringLiteral("req-up-%1").arg(stored.Id)}}},
                           {"data", QJsonObject{{"payload", payload}}}});
}

THttpsReply TFakeCloud::Query(const THttpsRequest& r)
{
    if (!Authorised(r))
        return JsonReply(401, {{"message", "Unauthenticated."}});
    QMap<QString, QString> filter;
    for (const QByteArray& pair : r.Query.split('&')) {
        const int eq = pair.indexOf('=');
        if (eq > 0)
            filter.insert(QUrl::fromPercentEncoding(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1)));
    }
    QJsonArray items;
    // Files() returns a copy, so the loop runs without the lock.
    for (const TStoredFile& f : Files()) {
        bool match = true;
        // All filters must match, and keys not starting with "filter[" are ignored. The field name
        // is cut from between the brackets: "filter[remarks]" has 15 characters, so 7 are taken
        // from position 7. A field the file lacks reads as empty.
        for (auto it = filter.cbegin(); it != filter.cend(); ++it) {
            const QString key = it.key();
            if (key == QLatin1String("filter[file_request_hash_guest]"))
                match = match && f.GuestHash == it.value();
            else if (key.startsWith(QLatin1String("filter[")))
                match = match && f.Fields.value(key.mid(7, key.size() - 8)) == it.value();
        }
        if (match)
            items.append(QJsonDocument::fromJson(FileJson(f)).object());
    }
    return JsonReply(200, {{"debug", QJsonObject{{"requestId", "req-q"}}}, {"data", QJsonObject{{"items", items}}}});
}

THttpsReply TFakeCloud::Get(const THttpsRequest& r)
{
    const QByteArray secure = FPrefix + "/secure/download/";
    const QByteArray guest = FPrefix + "/guest/download/";
    QString hash;
    bool isGuest = false;
    if (r.Path.startsWith(secure)) {
        if (!Authorised(r))
            return JsonReply(401, {{"message", "Unauthenticated."}});
        hash = QUrl::fromPercentEncoding(r.Path.mid(secure.size()));
    } else if (r.Path.startsWith(guest)) {
        hash = QUrl::fromPercentEncoding(r.Path.mid(guest.size()));
        isGuest = true;
    } else {
        return THttpsReply::Text(404, "not found");
    }
    // Each route compares only its own hash, so a guest hash finds nothing on the secure route,
    // nor the other way round.
    for (const TStoredFile& f : Files())
        if ((isGuest ? f.GuestHash : f.Hash) == hash) {
            THttpsReply reply;
            reply.Body = f.Content;
            reply.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
            return reply;
        }
    return JsonReply(404, {{"message", "File not found."}});
}

TLogCapture::TLogCapture()
    : FPreviousFolder(TervixNaplo::NaploBeallitasok().NaploUtvonal)
{
    TervixNaplo::NaploBeallitasok().NaploUtvonal = FDir.path();
    TervixNaplo::NaploPufferbeIs(false, true);
    TervixNaplo::NaploPufferbeIs(true, true);
}

TLogCapture::~TLogCapture()
{
    TervixNaplo::NaploPufferbeIs(false, true);
    // The log is closed while its path still names the temporary folder; only then is the old path
    // put back.
    TervixNaplo::NaploLezarasa();
    // The closing entry at the program's end goes where the logs went before.
    TervixNaplo::NaploBeallitasok().NaploUtvonal = FPreviousFolder;
}

QString TLogCapture::Text() const
{
    return TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n'));
}

// The "[H] " mark and the text have to stand in the same log line.
bool TLogCapture::HasError(const QString& text) const
{
    for (const QString& line : TervixNaplo::NaploMemoriaLista())
        if (line.contains(QLatin1String("[H] ")) && line.contains(text))
            return true;
    return false;
}

// Cloud registers its handlers on Server while it is constructed, so Server has to be declared
// before it in the class.
TCloudTest::TCloudTest() : Cloud(Server) {}

void TCloudTest::SetUp()
{
    qunsetenv(TervixCloudTools::CStagingVariable);
    TervixCloudTools::Finalization();
    TervixCloudTools::Initialization();
    TCloudSettings& s = TervixCloudTools::CloudSettings();
    s.AuthHost = Host();
    // The same two constants that Token compares with; other values would get 401.
    s.ClientID = CClientId;
    s.ClientSecret = CSecret;
    // The path part has to equal the prefix under which the fake registered its file routes.
    s.FileServiceHost = Host() + QStringLiteral("/files");
    s.DriveHost = QStringLiteral("drive.example.test");
    s.CAFile = tvxtest::TTestCa::Default().CaFile();
    TervixCloudTools::SetClientCredentials(CClientId, CSecret, QString());
    TervixAPI::MS::FileService::Initialization();
}

void TCloudTest::TearDown()
{
    TervixAPI::MS::FileService::Finalization();
    TervixCloudTools::Finalization();
}

QString TCloudTest::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(Server.Port());
}

QList<THttpsRequest> TCloudTest::RequestsTo(const QByteArray& prefix) const
{
    QList<THttpsRequest> out;
    for (const THttpsRequest& r : Server.Requests())
        if (r.Path.startsWith(prefix))
            out.append(r);
    return out;
}

// A failed write marks the test as failed but does not stop it, and the path is returned all the
// same. The file is flushed and closed on return, so the caller can read it at once.
QString TCloudTest::WriteFile(const QString& name, const QByteArray& content) const
{
    const QString path = Dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The condition is tested before the first sleep, then about every 10 ms, until 5 seconds have
// passed. The sleep blocks the calling thread and handles no Qt events, so the awaited change has
// to come from another thread or from the condition itself.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > 5000)
            return false;
        QThread::msleep(10);
    }
    return true;
}

}  // namespace cloudtest
