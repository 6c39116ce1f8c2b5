#pragma once
// A small cloud on loopback for the tests: the auth service's token
// endpoint and a file service with the REST shapes the client speaks
// (upload, list, info by guest hash, secure and guest downloads), kept in
// memory, on the HTTPS test server with its own CA.

#include "tests/support/httpsserver.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>

namespace cloudtest {

inline const QString CSecret = QStringLiteral("0123456789abcdef0123456789abcdef");
inline constexpr int CClientId = 493;

struct TStoredFile {
    int Id = 0;
    QString Name;
    QString MimeType;
    QByteArray Content;
    qint64 Size = 0;
    QMap<QString, QString> Fields;   // the form fields of the upload
    QString Hash, GuestHash, Slug;
};

// One multipart/form-data part.
struct TFormPart {
    QString Name;
    QString FileName;
    QByteArray ContentType;
    QByteArray Data;
    bool IsFile = false;
};
QList<TFormPart> ParseMultipart(const tvxtest::THttpsRequest& request);

class TFakeCloud {
public:
    // Registers the handlers: "/auth/token" and the file service under prefix.
    TFakeCloud(tvxtest::THttpsServer& server, const QByteArray& prefix = "/files");

    // Tokens issued so far and their validity.
    int TokensIssued() const;
    void ExpireTokens();
    // Answers the token request instead of the normal handler when set.
    std::function<std::optional<tvxtest::THttpsReply>(const tvxtest::THttpsRequest&)> AuthOverride;
    // Answers any file-service request first when it returns a reply.
    std::function<std::optional<tvxtest::THttpsReply>(const tvxtest::THttpsRequest&)> FileOverride;

    TStoredFile AddFile(const QString& name, const QByteArray& content, const QString& guestHash,
                        const QMap<QString, QString>& fields = {});
    QList<TStoredFile> Files() const;

private:
    tvxtest::THttpsReply Token(const tvxtest::THttpsRequest& r);
    tvxtest::THttpsReply Upload(const tvxtest::THttpsRequest& r);
    tvxtest::THttpsReply Query(const tvxtest::THttpsRequest& r);
    tvxtest::THttpsReply Get(const tvxtest::THttpsRequest& r);
    bool Authorised(const tvxtest::THttpsRequest& r) const;
    QByteArray FileJson(const TStoredFile& f) const;

    mutable std::mutex FLock;
    QByteArray FPrefix;
    int FIssued = 0;
    QSet<QByteArray> FValid;
    QList<TStoredFile> FFiles;
    int FNextId = 100;
};

// The application log captured into memory while it lives.
class TLogCapture {
public:
    TLogCapture();
    ~TLogCapture();
    QString Text() const;   // the captured lines joined by "\n"
    bool Contains(const QString& text) const { return Text().contains(text); }
    // An error line holds text.
    bool HasError(const QString& text) const;

private:
    QString FPreviousFolder;
    QTemporaryDir FDir;
};

// The settings of a test: the cloud on the fixture's server, the test CA
// trusted, the client credentials stored, no staging, no token.
class TCloudTest : public ::testing::Test {
protected:
    TCloudTest();
    void SetUp() override;
    void TearDown() override;

    tvxtest::THttpsServer Server;
    TFakeCloud Cloud;
    QTemporaryDir Dir;
    TLogCapture Log;

    QString Host() const;   // "127.0.0.1:<port>"
    // The requests to paths that start with prefix.
    QList<tvxtest::THttpsRequest> RequestsTo(const QByteArray& prefix) const;
    QString WriteFile(const QString& name, const QByteArray& content) const;
};

QByteArray ReadAll(const QString& path);
// Polls the condition for up to five seconds (the server's threads count
// what they saw after the client has gone).
bool WaitFor(const std::function<bool()>& condition);

}  // namespace cloudtest
