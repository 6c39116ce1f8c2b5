/*
 * Drives the file service client through uploads, lists, info queries and downloads over HTTPS on
 * loopback and checks both ends: the records, error texts, log and progress calls on the client's
 * side, and the requests the server saw. A test either lets the in-memory cloud answer normally or
 * sets FileOverride to put error statuses, odd bodies or redirects in its place. A call reports
 * through its bool result and the text in hiba, so the tests usually check the two together.
 * Requests, issued tokens and log lines add up during a test, so counts and indexes depend on the
 * order of the calls before them. The FileServiceHelpers tests at the end need no server and check
 * plain conversions of JSON values, dates and stamps.
 */
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "installer/cloud/tervixcloudtools.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "tests/installer/cloud/cloudfixture.h"
#include "tests/support/hostileanswers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

namespace test_fileservice {

using cloudtest::ReadAll;
using cloudtest::TFormPart;
using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;
using tvxtest::THttpsServer;
using tvxtest::TTestCa;
namespace FS = TervixAPI::MS::FileService;

namespace {

// Takes from this process for good the capabilities that let root read any
// file, so that permission bits hold for it as for anyone.
void DropReadAnyFile()
{
    // Pid 0 means the calling thread. Version 3 of the interface splits the capabilities over two
    // 32-bit words, so the kernel reads and writes two data elements and the array must have both.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // The current sets are read first so that the write below changes two bits and hands back the
    // rest as they were.
    syscall(SYS_capget, &header, data);
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // Both capabilities have numbers below 32, so their bits lie in the first word:
        // CAP_DAC_OVERRIDE is 1 and gives the mask 2, CAP_DAC_READ_SEARCH is 2 and gives 4.
        data[0].effective &= ~(1u << cap);
        // Clearing the permitted bit as well is what makes the loss final; with the effective bit
        // alone gone, the thread could raise it again.
        data[0].permitted &= ~(1u << cap);
        data[0].inheritable &= ~(1u << cap);
    }
    syscall(SYS_capset, &header, data);
}

// gtest builds a new fixture object for each test, so the client, the request list and the count
// of issued tokens start afresh and the first token is tok-1 each time.
class FileServiceTest : public cloudtest::TCloudTest {
protected:
    // Constructed after the members of the base fixture and destroyed before them, so the server
    // and the log capture outlive the client. SetUp runs only once this object is complete.
    TTervixMSFileService Service;

    // Keys the parts by form field name. A name that occurs twice keeps its last part, so a check
    // for duplicates has to go through ParseMultipart itself.
    QMap<QString, TFormPart> PartsOf(const THttpsRequest& r)
    {
        QMap<QString, TFormPart> out;
        for (const TFormPart& p : cloudtest::ParseMultipart(r))
            out.insert(p.Name, p);
        return out;
    }
};

// One call of ProgressProc, kept by value so that the sequence can be checked after the transfer
// has ended.
struct TProgressCall {
    qint64 Max, Pos;
    QString Msg;
};

// The fake cloud numbers its files from 100, which is where the 100 in the id, the hashes, the
// slug and the request id below comes from.
TEST_F(FileServiceTest, UploadSendsTheFormWithTheTokenAndFillsTheRecord)
{
    // The letters ő and ű are not in Latin-1, so a conversion through that character set anywhere
    // between path, form and answer would change the name and fail the comparisons.
    const QString name = QStringLiteral("árvíztűrő tükörfúrógép.pdf");
    const QByteArray content = "%PDF-1.4 tartalom " + QByteArray(5000, 'z');
    const QString path = WriteFile(name, content);
    QList<TProgressCall> progress;
    Service.ProgressProc = [&](qint64 m, qint64 p, const QString& s) { progress.append({m, p, s}); };

    TTervixMSFileRec rec;
    // Starts with an old text so that the check after the call proves that success clears it, not
    // merely that nothing was written.
    QString hiba = QStringLiteral("régi");
    // The blanks around the path must be trimmed: the file is found in spite of them, and the log
    // line checked below has the bare path between "File: " and the line break.
    ASSERT_TRUE(Service.Upload(QStringLiteral("  ") + path + QStringLiteral(" "), QStringLiteral("Megjegyzés"), rec,
                               hiba, false, 12, QStringLiteral("tervix"), QStringLiteral("TSK")))
        << hiba.toStdString();
    EXPECT_TRUE(hiba.isEmpty());

    const auto uploads = RequestsTo("/files/secure/upload");
    ASSERT_EQ(uploads.size(), 1);
    const THttpsRequest& r = uploads.first();
    EXPECT_EQ(r.Header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(r.Header("User-Agent"), "TervixPRO RESTClient/1.0");
    const auto parts = PartsOf(r);
    EXPECT_EQ(parts.value("owner_id").Data, "12");
    EXPECT_EQ(parts.value("owner_app").Data, "tervix");
    EXPECT_EQ(parts.value("owner_entity").Data, "TSK");
    EXPECT_EQ(parts.value("remarks").Data, "Megjegyzés");
    EXPECT_FALSE(parts.contains("public")) << "archived files are private";
    // The file travels in a field named after the file itself, not under a fixed field name, so
    // the part is looked up by the full name with its extension.
    ASSERT_TRUE(parts.contains(name));
    EXPECT_EQ(parts.value(name).FileName, name);
    EXPECT_EQ(parts.value(name).ContentType, "application/pdf");
    EXPECT_EQ(parts.value(name).Data, content);

    EXPECT_EQ(rec.debug_requestId, QStringLiteral("req-up-100"));
    EXPECT_EQ(rec.id, 100);
    // The record splits the name at the extension and keeps the dot in neither half.
    EXPECT_EQ(rec.file_name, QStringLiteral("árvíztűrő tükörfúrógép"));
    EXPECT_EQ(rec.file_ext, QStringLiteral("pdf"));
    EXPECT_EQ(rec.file_size, content.size());
    EXPECT_EQ(rec.file_request_hash, QStringLiteral("h100"));
    EXPECT_EQ(rec.file_request_hash_guest, QStringLiteral("g100"));
    EXPECT_EQ(rec.slug, QStringLiteral("s100"));
    EXPECT_EQ(rec.remarks, QStringLiteral("Megjegyzés"));
    EXPECT_TRUE(rec.cloud_processed);
    EXPECT_EQ(rec.cloud_unique_id, QStringLiteral("cu-100"));
    // 0.0 is the value for a date that was not given, as in the JSONDateValue checks further down.
    EXPECT_EQ(rec.requested_at, 0.0);
    EXPECT_EQ(rec.owner_id, 0) << "owner fields are never filled";
    EXPECT_DOUBLE_EQ(rec.created_at, EncodeDateTime(2024, 6, 1, 8, 0, 0, 0));
    // A date that comes as Unix seconds is turned into local time. 1717243200 is 2024-06-01 12:00
    // UTC, and the expected value goes through Qt's own conversion so that the test holds in
    // whatever zone the machine runs.
    EXPECT_DOUBLE_EQ(rec.file_request_hash_guest_expires,
                     QDateTimeToDateTime(QDateTime::fromSecsSinceEpoch(1717243200, Qt::LocalTime)));

    EXPECT_TRUE(Log.Contains(QStringLiteral("TTervixMSFileService.Upload(12)[tervix:TSK]:\nFile: ") + path
                             + QStringLiteral("\nRemark: Megjegyzés")));
    EXPECT_TRUE(Log.Contains(QStringLiteral("Sikeres feltöltés:\nID: 100\ndebugRequestID: req-up-100")));

    // The sequence has a fixed start and end: first the full size at position 0 with the file's
    // name, last a call with zeros and an empty text that clears the display. Two calls are the
    // least that can hold both.
    ASSERT_GE(progress.size(), 2);
    EXPECT_EQ(progress.first().Max, content.size());
    EXPECT_EQ(progress.first().Pos, 0);
    EXPECT_EQ(progress.first().Msg, name + QStringLiteral(" feltöltése ..."));
    EXPECT_EQ(progress.last().Max, 0);
    EXPECT_EQ(progress.last().Pos, 0);
    EXPECT_TRUE(progress.last().Msg.isEmpty());
}

TEST_F(FileServiceTest, OnlyAPublicUploadSendsThePublicField)
{
    const QString path = WriteFile(QStringLiteral("link.txt"), "hello");
    TTervixMSFileRec rec;
    QString hiba;
    // The free function must end in the same request as the method. The flag is sent as the text
    // "True"; for a private file the field is left out altogether, as the test above checks,
    // instead of being sent with a false value.
    ASSERT_TRUE(FS::FileServiceUpload(path, QString(), rec, hiba, {}, true, 0, QStringLiteral("tervix"),
                                      QStringLiteral("tervix")));
    const auto uploads = RequestsTo("/files/secure/upload");
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(PartsOf(uploads.first()).value("public").Data, "True");
}

TEST_F(FileServiceTest, AnyOtherErrorFollowsALineBreakEvenInAnEmptyText)
{
    // An exception thrown by the callback must not leave GetFileList; it comes back as a false
    // result with its message in hiba.
    Service.ProgressProc = [](qint64, qint64, const QString&) { throw Exception(QStringLiteral("Megszakítva")); };
    TTervixMSFileRecArray files;
    QString hiba = QStringLiteral("régi");
    EXPECT_FALSE(Service.GetFileList(files, hiba));
    // The old text is dropped first and the line break is put in front regardless, so "régi"
    // becomes empty and then "\rMegszakítva".
    EXPECT_EQ(hiba, QStringLiteral("\rMegszakítva"));
}

TEST_F(FileServiceTest, UploadRefusesMissingAndTooLargeFiles)
{
    TTervixMSFileRec rec;
    QString hiba;
    EXPECT_FALSE(Service.Upload(Dir.filePath(QStringLiteral("nincs.pdf")), QString(), rec, hiba));
    EXPECT_EQ(hiba, QStringLiteral("Nem létező fájl!"));
    // A directory exists but is no file that could be uploaded, so it gets the same text as a
    // missing path.
    EXPECT_FALSE(Service.Upload(Dir.path(), QString(), rec, hiba));
    EXPECT_EQ(hiba, QStringLiteral("Nem létező fájl!"));

    const QString unreadable = WriteFile(QStringLiteral("titkos.bin"), "x");
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    // In a child process without the capabilities by which root reads
    // everything.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The fast style forks and runs the block straight away, so the child has its own copies of
    // Service, rec and the path. Its variables are lost to the parent, hence the result goes out
    // on stderr, where the pattern is matched. Capabilities cannot be regained, so dropping them
    // in the test process itself would affect the later tests. _exit skips the exit handlers,
    // which leaves cleaning up to the parent.
    EXPECT_EXIT(
        {
            DropReadAnyFile();
            QString childHiba;
            const bool ok = Service.Upload(unreadable, QString(), rec, childHiba);
            fprintf(stderr, "result=%d hiba=%s\n", int(ok), childHiba.toUtf8().constData());
            fflush(stderr);
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "result=0 hiba=Fájl olvasási hiba!");

    // Sparse files of exactly 250 MiB and one byte more.
    const qint64 limit = 250LL * 1024 * 1024;
    const QString big = Dir.filePath(QStringLiteral("big.bin"));
    {
        // The inner block closes the file before the upload opens it. Resizing without writing
        // leaves a hole, so the size is there without 250 MiB of data being written.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(limit + 1));
    }
    EXPECT_FALSE(Service.Upload(big, QString(), rec, hiba));
    EXPECT_EQ(hiba, QStringLiteral("A fájl mérete meghaladja a megengedett feltöltési méretet (250 MB)"));
    EXPECT_EQ(RequestsTo("/files/").size(), 0) << "refused before any request";

    // The limit itself is still allowed: 262144000 bytes pass and 262144001 were refused above.
    ASSERT_TRUE(QFile::resize(big, limit));
    ASSERT_TRUE(Service.Upload(big, QString(), rec, hiba)) << hiba.toStdString();
    const auto uploads = RequestsTo("/files/secure/upload");
    ASSERT_EQ(uploads.size(), 1);
    // The body is the file plus the form fields and part headers, so it must exceed the file's
    // size, but by less than 4 KiB. That shows that the whole file went out and went out once.
    EXPECT_GT(uploads.first().BodySize, limit);
    EXPECT_LT(uploads.first().BodySize, limit + 4096);
}

TEST_F(FileServiceTest, AnExpiredTokenIsReplacedAfterA401)
{
    const QString path = WriteFile(QStringLiteral("a.txt"), "abc");
    TTervixMSFileRec rec;
    QString hiba;
    ASSERT_TRUE(Service.Upload(path, QString(), rec, hiba));
    TTervixMSFileRecArray files;
    ASSERT_TRUE(Service.GetFileList(files, hiba));
    EXPECT_EQ(Cloud.TokensIssued(), 1) << "one token for both calls";

    // Only the server forgets the token. The client still holds tok-1 and learns of the change
    // from the 401, which is the case to be tested.
    Cloud.ExpireTokens();
    ASSERT_TRUE(Service.Upload(path, QString(), rec, hiba)) << hiba.toStdString();
    EXPECT_EQ(Cloud.TokensIssued(), 2);
    const auto uploads = RequestsTo("/files/secure/upload");
    // One upload from the start of the test and two from the second call: the first try with
    // tok-1, answered by 401, and the repeat with tok-2.
    ASSERT_EQ(uploads.size(), 3);
    EXPECT_EQ(uploads.at(1).Header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(uploads.at(2).Header("Authorization"), "Bearer tok-2");
    EXPECT_TRUE(Log.Contains(QStringLiteral("Post(#1): HTTP-401, Unauthorized")));
    EXPECT_TRUE(Log.Contains(QStringLiteral("resp={\"message\":\"Unauthenticated.\"}")));

    // The same on the other calls.
    Cloud.ExpireTokens();
    // The hash is read from the same record that the call fills, so the query has to work with
    // both being parts of one object.
    ASSERT_TRUE(Service.FileInfo(rec.file_request_hash_guest, rec, hiba)) << hiba.toStdString();
    EXPECT_EQ(Cloud.TokensIssued(), 3);
    Cloud.ExpireTokens();
    // The folder does not exist yet; the download creates it, and the token is renewed on this
    // path too.
    ASSERT_TRUE(Service.Download(rec.file_request_hash, Dir.filePath(QStringLiteral("le")), hiba, true,
                                 QStringLiteral("a.txt"), true))
        << hiba.toStdString();
    EXPECT_EQ(Cloud.TokensIssued(), 4);
    EXPECT_FALSE(Log.Contains(QStringLiteral("Bearer tok-")));
}

TEST_F(FileServiceTest, ThreeFailedAttemptsGiveTheLastStatus)
{
    int calls = 0;
    // The override sees file service requests only, so fetching the token does not add to calls
    // and the 3 below are purely attempts at the list.
    Cloud.FileOverride = [&](const THttpsRequest&) {
        ++calls;
        THttpsReply reply = THttpsReply::Text(503, "{\"message\":\"karbantartás\"}", "application/json");
        reply.Reason = "Service Unavailable";
        return std::optional<THttpsReply>(reply);
    };
    TTervixMSFileRecArray files;
    QString hiba;
    EXPECT_FALSE(Service.GetFileList(files, hiba, 5));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(hiba, QStringLiteral("HTTP 503 Service Unavailable"));
    EXPECT_TRUE(Log.Contains(QStringLiteral("Get(https://%1/files/?filter[owner_id]=5): HTTP-503, Service Unavailable")
                                 .arg(Host())));
    EXPECT_TRUE(Log.Contains(QStringLiteral("resp={\"message\":\"karbantartás\"}")));
    EXPECT_EQ(Cloud.TokensIssued(), 1) << "only a 401 fetches a new token";

    // A 200 with an answer that cannot be processed.
    Cloud.FileOverride = [](const THttpsRequest&) {
        // Here "data" is present but is a number. A wrong type is reported in the same way as a
        // missing member.
        return std::optional<THttpsReply>(THttpsReply::Text(200, "{\"data\":5}", "application/json"));
    };
    EXPECT_FALSE(Service.GetFileList(files, hiba));
    EXPECT_EQ(hiba, QStringLiteral("Hibás JSON válasz: hiányzó \"data\""));
    EXPECT_TRUE(Log.Contains(QStringLiteral("Response code: 200, Response string:\n{\"data\":5}")));
    EXPECT_TRUE(Log.HasError(QStringLiteral("_getURLRespond: Hibás JSON válasz")));
}

// Answers of a megabyte, taken, unreadable or refused: each log line keeps
// the policy's excerpt and names the full length; a parse failure is told in
// Hungarian with its place. A list element that is no object refuses the
// answer instead of giving an empty record.
TEST_F(FileServiceTest, LargeAnswersAreLoggedAsExcerptsAndAParseFailureIsHungarian)
{
    // One MiB of remark makes a valid list answer that is large only because of a single field, so
    // it must be accepted and still be cut short in the log.
    const QByteArray remark(1024 * 1024, 'm');
    const QByteArray list = R"({"debug":{"requestId":"r1"},"data":{"items":[{"id":17,"file_name":"a","remarks":")"
                            + remark + R"("}]}})";
    const QByteArray notJson = "<html>" + QByteArray(1024 * 1024, 'h') + "</html>";
    const QByteArray notObject = R"({"debug":{"requestId":"r1"},"data":{"items":[{"id":17},5]}})";
    THttpsReply refused = THttpsReply::Text(503, notJson, "text/html");
    refused.Reason = "Service Unavailable";
    // Logged is the answer's size in bytes as the log must name it; -1 skips that check for the
    // one answer that is short.
    struct {
        const char* Name;
        THttpsReply Reply;
        bool Ok;
        QString Hiba;
        qint64 Logged;   // the answer's length named in the log
    } const cases[] = {
        {"taken", THttpsReply::Text(200, list, "application/json"), true, QString(), list.size()},
        {"unreadable", THttpsReply::Text(200, notJson, "text/html"), false,
         QStringLiteral("Hibás JSON válasz: nem olvasható (hiba a(z) 2. karakternél)"), notJson.size()},
        {"refused", refused, false,
         QStringLiteral("HTTP 503 Service Unavailable"), notJson.size()},
        {"an element that is no object", THttpsReply::Text(200, notObject, "application/json"), false,
         QStringLiteral("Hibás JSON válasz: a(z) 2. elem nem fájl objektum"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The capture keeps growing over the cases, so the length before the call marks where this
        // case's own lines begin.
        const qsizetype before = Log.Text().size();
        Cloud.FileOverride = [&](const THttpsRequest&) { return std::optional<THttpsReply>(c.Reply); };
        TTervixMSFileRecArray files;
        QString hiba;
        EXPECT_EQ(Service.GetFileList(files, hiba), c.Ok) << hiba.toStdString();
        EXPECT_EQ(hiba, c.Hiba);
        const QString logged = Log.Text().mid(before);
        // The bound covers everything that one call logs. It holds for the refused answer too,
        // although a 503 is tried three times with a body of over 1 MiB.
        EXPECT_LT(logged.size(), 64 * 1024);
        if (c.Logged > 0) {
            EXPECT_TRUE(logged.contains(QStringLiteral("a %1 bájtos üzenet").arg(c.Logged)))
                << logged.left(2000).toStdString();
        }
        // A failed call leaves no records behind. In the last case the first element is valid, yet
        // it must not be delivered without the second.
        EXPECT_EQ(files.size(), c.Ok ? 1 : 0);
    }
    // The override refers to the loop variable, which is gone by now, while the server lives on
    // until the fixture is destroyed.
    Cloud.FileOverride = nullptr;
}

TEST_F(FileServiceTest, GetFileListFiltersByOwner)
{
    Cloud.AddFile(QStringLiteral("egy.pdf"), "1", QString(),
                  {{"owner_id", "5"}, {"owner_app", "tervix"}, {"owner_entity", "TSK"}});
    Cloud.AddFile(QStringLiteral("kettő.pdf"), "22", QString(),
                  {{"owner_id", "6"}, {"owner_app", "a&b"}, {"owner_entity", "TSK"}});

    // A user id of 0 and empty texts add no condition, and with none at all the bare "?" stays.
    // Target is compared as sent, so the escaping counts: a&b must become a%26b, otherwise the &
    // would begin a new parameter, and á becomes %C3%A1, its two UTF-8 bytes.
    struct TCase {
        const char* Name;
        int UserId;
        QString App, Entity;
        QByteArray Target;
        QStringList Names;
    } cases[] = {
        {"no filter", 0, {}, {}, "/files/?", {QStringLiteral("egy"), QStringLiteral("kettő")}},
        {"user", 5, {}, {}, "/files/?filter[owner_id]=5", {QStringLiteral("egy")}},
        {"all three", 6, QStringLiteral("a&b"), QStringLiteral("TSK"),
         "/files/?filter[owner_id]=6&filter[owner_app]=a%26b&filter[owner_entity]=TSK", {QStringLiteral("kettő")}},
        {"entity only", 0, {}, QStringLiteral("TSK"), "/files/?filter[owner_entity]=TSK",
         {QStringLiteral("egy"), QStringLiteral("kettő")}},
        {"none matches", 0, QStringLiteral("más"), {}, "/files/?filter[owner_app]=m%C3%A1s", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the requests of the earlier cases would still be listed and the count of
        // one would fail from the second case on.
        Server.ClearRequests();
        // The array goes in with one empty record, so a call that appended instead of replacing
        // would show an extra name, most clearly where none matches.
        TTervixMSFileRecArray files{TTervixMSFileRec()};
        QString hiba;
        ASSERT_TRUE(Service.GetFileList(files, hiba, c.UserId, c.App, c.Entity)) << hiba.toStdString();
        const auto reqs = RequestsTo("/files/");
        ASSERT_EQ(reqs.size(), 1);
        EXPECT_EQ(reqs.first().Target, c.Target);
        QStringList names;
        for (const auto& f : files) {
            names << f.file_name;
            EXPECT_EQ(f.debug_requestId, QStringLiteral("req-q"));
            EXPECT_TRUE(f.slug.isEmpty()) << "the list does not read the short code";
        }
        EXPECT_EQ(names, c.Names);
    }
    // The log shows the values as the caller gave them; the escaping belongs to the address alone.
    EXPECT_TRUE(Log.Contains(QStringLiteral("TTervixMSFileService.GetFileList(6)[a&b:TSK]")));
}

TEST_F(FileServiceTest, FileInfoReadsTheFirstItemOrFails)
{
    // The slash, question mark, ampersand and accented letter all need care in a query. Unescaped,
    // the & would cut the hash off at "guest/é?" and the lookup would miss the file.
    const auto f = Cloud.AddFile(QStringLiteral("Ügyfél ajánlat.docx"), "x", QStringLiteral("guest/é?&"));
    TTervixMSFileRec rec;
    QString hiba;
    ASSERT_TRUE(Service.FileInfo(f.GuestHash, rec, hiba)) << hiba.toStdString();
    EXPECT_EQ(rec.file_name, QStringLiteral("Ügyfél ajánlat"));
    EXPECT_EQ(rec.file_ext, QStringLiteral("docx"));
    EXPECT_EQ(rec.slug, f.Slug);
    EXPECT_EQ(rec.file_request_hash, f.Hash);
    EXPECT_EQ(rec.file_size, 1);
    const auto reqs = RequestsTo("/files/");
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs.first().Header("Cache-Control"), "no-cache");
    EXPECT_EQ(reqs.first().Header("Authorization"), "Bearer tok-1");
    EXPECT_TRUE(Log.Contains(QStringLiteral("TTervixMSFileService.FileInfo[guest/é?&]")));

    // No match is an error here, whereas GetFileList treats an empty result as success.
    EXPECT_FALSE(Service.FileInfo(QStringLiteral("ismeretlen"), rec, hiba));
    EXPECT_EQ(hiba, QStringLiteral("File not found"));
}

// Each hostile answer to the file query fails it with its text, after the
// service's three attempts of at most the deadline each, memory bounded by
// the JSON answers' 64 MiB; an answer of the wrong JSON type is refused.
TEST_F(FileServiceTest, HostileAnswersFailTheQueryInTimeAndMemory)
{
    // The oversized answer is set up with 3 * limit, 192 MiB, well beyond what may be held in
    // memory. The deadline holds for one attempt, so the whole call is allowed 3 * cap, that is
    // 3000.
    constexpr qint64 limit = 64LL * 1024 * 1024;
    constexpr int cap = 1000;
    const QByteArray good = R"({"debug":{"requestId":"r1"},"data":{"items":[{"id":17,"file_name":"a","file_ext":"pdf",)"
                            R"("file_size":"1","slug":"s","file_request_hash":"h"}]}})";
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // The inner lambda copies what it needs, because the server calls it after this outer
            // one has returned and its parameter m no longer exists.
            Cloud.FileOverride = [=](const THttpsRequest&) {
                return std::optional<THttpsReply>(
                    tvxtest::HostileReply(m, good, "[1,2]", 3 * limit, "application/json"));
            };
        },
        [&] {
            TTervixMSFileRec rec;
            QString hiba;
            // An empty string stands for an accepted answer. The prefix keeps a failure apart from
            // that even if its error text were empty.
            return Service.FileInfo(QStringLiteral("g"), rec, hiba) ? QString() : QStringLiteral("(hiba) ") + hiba;
        },
        cap);
    Cloud.FileOverride = nullptr;
    // "[1,2]" is well-formed JSON, so it passes the parser and has to be stopped by the check for
    // an object; that is the first text added to the transport errors.
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit,
                                         tvxtest::HostileTransportTexts(QString(), limit, cap)
                                             << QStringLiteral("Hibás JSON válasz: nem objektum")
                                             << QStringLiteral("HTTP 500 Internal Server Error"),
                                         3 * cap);
}

// The file's limit lowered to 4 MiB for the test; each answer is tried three
// times, so the bound is three deadlines. A foreign body is a file like any other.
TEST_F(FileServiceTest, HostileAnswersEndTheDownloadInTimeAndMemoryAndLeaveNoFile)
{
    constexpr qint64 limit = 4 * 1024 * 1024;
    constexpr int cap = 1000;
    const TNetLinkLimitCap lowered(NetLinkCloudFile, limit);
    const QByteArray good = "%PDF-1.4 " + QByteArray(5000, 'p'), foreign = "<x xmlns=\"urn:evil\"/>";
    const QString folder = Dir.filePath(QStringLiteral("letoltes"));
    QByteArray taken;
    const auto outcomes = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            Cloud.FileOverride = [=](const THttpsRequest&) {
                return std::optional<THttpsReply>(
                    tvxtest::HostileReply(m, good, foreign, 3 * limit, "application/octet-stream"));
            };
        },
        [&] {
            QString hiba;
            // An accepted body is kept in taken and its file removed, so that the next answer
            // meets an empty folder and a leftover found below can only come from that answer.
            if (Service.Download(QStringLiteral("h"), folder, hiba, true, QStringLiteral("rajz.pdf"), false)) {
                taken = ReadAll(folder + QStringLiteral("/rajz.pdf"));
                QFile::remove(folder + QStringLiteral("/rajz.pdf"));
                return QString();
            }
            // Hidden files are listed too, since a temporary file may have a name with a leading
            // dot. A leftover gives a "left:" text instead of the error, which is not among the
            // texts expected below.
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            return left.isEmpty() ? QStringLiteral("(hiba) ") + hiba : QStringLiteral("left: ") + left.join(u' ');
        },
        cap);
    Cloud.FileOverride = nullptr;
    EXPECT_EQ(taken, foreign);
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(outcomes, limit,
                                                     tvxtest::HostileTransportTexts(QString(), limit, cap)
                                                         << QStringLiteral("HTTP 500 Internal Server Error"),
                                                     3 * cap);
}

TEST_F(FileServiceTest, TextNumbersAndDatesOfTheAnswer)
{
    Cloud.FileOverride = [](const THttpsRequest&) {
        return std::optional<THttpsReply>(THttpsReply::Text(
            200,
            R"({"debug":{"requestId":"r1"},"data":{"items":[)"
            R"({"id":"17","file_name":"a","file_size":"nagy","created_at":"2024-01-02T03:04:05Z","cloud_processed":false,"cloud_unique_id":"x"},)"
            R"({"id":"x","file_name":"b","file_size":12345678901,"created_at":{},"cloud_processed":"true","cloud_unique_id":"u"})"
            R"(]}})",
            "application/json"));
    };
    TTervixMSFileRecArray files;
    QString hiba;
    ASSERT_TRUE(Service.GetFileList(files, hiba)) << hiba.toStdString();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].id, 17);
    // An unreadable number gives -1, not 0, so it cannot be mistaken for an empty file; "nagy"
    // here and the id "x" in the second record both end that way, while the id "17" is read as a
    // number.
    EXPECT_EQ(files[0].file_size, -1);
    EXPECT_DOUBLE_EQ(files[0].created_at, EncodeDateTime(2024, 1, 2, 3, 4, 5, 0));
    EXPECT_FALSE(files[0].cloud_processed);
    EXPECT_TRUE(files[0].cloud_unique_id.isEmpty()) << "read only when processed";
    EXPECT_EQ(files[1].id, -1);
    // 12345678901 does not fit in 32 bits, so the size must stay 64 bits wide all the way from the
    // JSON to the record.
    EXPECT_EQ(files[1].file_size, 12345678901LL);
    EXPECT_EQ(files[1].created_at, 0.0);
    EXPECT_TRUE(files[1].cloud_processed);
    EXPECT_EQ(files[1].cloud_unique_id, QStringLiteral("u"));
}

TEST_F(FileServiceTest, SecureAndGuestDownloads)
{
    const QByteArray content = QByteArray(300000, 'q') + "vége";
    const auto f = Cloud.AddFile(QStringLiteral("rajz.pdf"), content, QString());
    // Neither level of this path exists, so the download has to create both.
    const QString folder = Dir.filePath(QStringLiteral("új/mappa"));
    QString hiba;
    QList<TProgressCall> progress;
    Service.ProgressProc = [&](qint64 m, qint64 p, const QString& s) { progress.append({m, p, s}); };

    // The last argument chooses the route: true takes the secure address with a token, false the
    // guest address without one. Overwriting is off here, which is no obstacle while the target
    // does not exist.
    ASSERT_TRUE(Service.Download(f.Hash, folder, hiba, false, QStringLiteral("rajz.pdf"), true)) << hiba.toStdString();
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/rajz.pdf")), content);
    auto reqs = RequestsTo("/files/secure/download/");
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs.first().Path, "/files/secure/download/" + f.Hash.toUtf8());
    EXPECT_EQ(reqs.first().Header("Authorization"), "Bearer tok-1");
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first().Max, content.size()) << "the start announces the size";
    EXPECT_EQ(progress.first().Pos, 0);
    // The closing call resets Max to 0, so the full position has to be looked for among the calls
    // before it.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(),
                            [&](const TProgressCall& c) { return c.Max == content.size() && c.Pos == content.size(); }));
    EXPECT_EQ(progress.last().Max, 0);

    // Guest: no credentials at all, not even after a 401.
    ASSERT_TRUE(Service.Download(f.GuestHash, folder, hiba, true, QStringLiteral("vendég.pdf"), false));
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/vendég.pdf")), content);
    reqs = RequestsTo("/files/guest/download/");
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_FALSE(reqs.first().HasHeader("Authorization"));

    // Drops the secure requests from the list, which rightly had the header, so that the loop
    // below looks at the failing guest download alone.
    Server.ClearRequests();
    Cloud.FileOverride = [](const THttpsRequest&) {
        return std::optional<THttpsReply>(THttpsReply::Text(401, "{}", "application/json"));
    };
    // On the secure route a 401 fetches a new token; the count taken here proves that the guest
    // route does not.
    const int tokens = Cloud.TokensIssued();
    EXPECT_FALSE(Service.Download(f.GuestHash, folder, hiba, true, QStringLiteral("vendég.pdf"), false));
    EXPECT_EQ(hiba, QStringLiteral("HTTP 401 Unauthorized"));
    EXPECT_EQ(Cloud.TokensIssued(), tokens);
    for (const auto& r : Server.Requests())
        EXPECT_FALSE(r.HasHeader("Authorization"));
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/vendég.pdf")), content) << "a failed download leaves the target";
}

TEST_F(FileServiceTest, DownloadHonoursTheOverwriteFlagAndLeavesNoPartialFile)
{
    const auto f = Cloud.AddFile(QStringLiteral("x.bin"), "új tartalom", QString());
    const QString target = WriteFile(QStringLiteral("x.bin"), "régi");
    QString hiba;

    // With overwriting off, an existing target is refused before anything is fetched, which the
    // count of 0 confirms. The text has the target's path after a line break.
    EXPECT_FALSE(Service.Download(f.Hash, Dir.path(), hiba, false, QStringLiteral("x.bin"), true));
    EXPECT_EQ(hiba, QStringLiteral("A célfájl már létezik!\r") + target);
    EXPECT_EQ(ReadAll(target), "régi");
    EXPECT_EQ(RequestsTo("/files/secure/download/").size(), 0);

    // A broken transfer: the old file stays, no temporary file remains.
    Cloud.FileOverride = [](const THttpsRequest& r) -> std::optional<THttpsReply> {
        // Requests other than downloads get no reply here and so go on to the normal handler.
        if (!r.Path.contains("/download/"))
            return std::nullopt;
        THttpsReply reply = THttpsReply::Text(200, QByteArray(100000, 'p'), "application/octet-stream");
        reply.PartialBody = 1000;
        return reply;
    };
    EXPECT_FALSE(Service.Download(f.Hash, Dir.path(), hiba, true, QStringLiteral("x.bin"), true));
    // The status line had already arrived when the transfer broke off, so the error text carries
    // 200 although the call failed.
    EXPECT_TRUE(hiba.startsWith(QStringLiteral("HTTP 200 "))) << hiba.toStdString();
    EXPECT_EQ(ReadAll(target), "régi");
    // The old file must be the sole entry, hidden ones included, so a temporary file left in the
    // target folder would show up under whatever name it had.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.bin")});

    Cloud.FileOverride = nullptr;
    ASSERT_TRUE(Service.Download(f.Hash, Dir.path(), hiba, true, QStringLiteral("x.bin"), true)) << hiba.toStdString();
    EXPECT_EQ(ReadAll(target), "új tartalom");
}

TEST_F(FileServiceTest, DownloadRefusesNamesOutsideTheFolder)
{
    const auto f = Cloud.AddFile(QStringLiteral("x.bin"), "x", QString());
    // Refused are a way out of the folder, a subfolder, the parent itself, a backslash, although
    // Linux allows it in file names, and the empty name. The refused name is appended to the
    // message, so for the empty one the text ends after the colon and blank.
    for (const QString& name : {QStringLiteral("../kint.bin"), QStringLiteral("a/b.bin"), QStringLiteral(".."),
                               QStringLiteral("a\\b.bin"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        QString hiba;
        EXPECT_FALSE(Service.Download(f.Hash, Dir.filePath(QStringLiteral("be")), hiba, true, name, true));
        EXPECT_EQ(hiba, QStringLiteral("Érvénytelen célfájlnév: ") + name);
    }
    // Seen from the folder "be", "../kint.bin" would land directly in Dir, so that is the place to
    // look.
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("kint.bin"))));
    // This counts requests of every kind, so the name is checked even before a token is fetched.
    EXPECT_EQ(Server.RequestCount(), 0);

    QString hiba;
    // A plain file stands where a parent folder is needed. Creating a folder below it fails for
    // root as well, which missing permissions would not guarantee.
    const QString blocker = WriteFile(QStringLiteral("fájl"), "x");
    EXPECT_FALSE(Service.Download(f.Hash, blocker + QStringLiteral("/al"), hiba, true, QStringLiteral("x.bin"), true));
    EXPECT_EQ(hiba, QStringLiteral("Célkönyvtár nem hozható létre!\r") + blocker + QStringLiteral("/al"));
}

TEST_F(FileServiceTest, TheTokenIsNotSentWhenARedirectLeavesTheHost)
{
    // The same server under another name is another origin.
    const auto f = Cloud.AddFile(QStringLiteral("r.bin"), "redirected", QString());
    // The redirect leads to the guest address, which needs no token, so the download can succeed
    // and the test can tell a withheld header from a failed request.
    const QString elsewhere = Server.Url(QStringLiteral("/files/guest/download/") + f.GuestHash, QStringLiteral("localhost"));
    Cloud.FileOverride = [&](const THttpsRequest& r) -> std::optional<THttpsReply> {
        if (r.Path.startsWith("/files/secure/download/"))
            return THttpsReply::Redirect(302, elsewhere);
        return std::nullopt;
    };
    QString hiba;
    ASSERT_TRUE(Service.Download(f.Hash, Dir.path(), hiba, true, QStringLiteral("r.bin"), true)) << hiba.toStdString();
    EXPECT_EQ(ReadAll(Dir.filePath(QStringLiteral("r.bin"))), "redirected");
    const auto reqs = Server.Requests();
    ASSERT_EQ(reqs.size(), 3);   // token, secure download, redirected download
    EXPECT_TRUE(reqs.at(1).HasHeader("Authorization"));
    EXPECT_FALSE(reqs.at(2).HasHeader("Authorization"));
    EXPECT_TRUE(Log.Contains(QStringLiteral("[D] Redirect: (1) [GET] ") + elsewhere));
}

TEST_F(FileServiceTest, AnUnknownCaIsRefused)
{
    TTestCa other;
    THttpsServer::TOptions opt;
    // The certificate is issued for the right address, so the unknown issuer is what is left as
    // the reason to refuse it.
    opt.Cert = other.Issue({QStringLiteral("127.0.0.1")});
    THttpsServer foreign(opt);
    // A complete cloud answers on this server, so a client that accepted the certificate would get
    // its list and the test would fail.
    cloudtest::TFakeCloud cloud(foreign);
    TervixCloudTools::CloudSettings().FileServiceHost = QStringLiteral("127.0.0.1:%1/files").arg(foreign.Port());
    TTervixMSFileRecArray files;
    QString hiba;
    EXPECT_FALSE(Service.GetFileList(files, hiba));
    // Status 0 means that no HTTP answer came at all: the connection ended in the TLS handshake,
    // and so the server counts no request.
    EXPECT_TRUE(hiba.startsWith(QStringLiteral("HTTP 0 "))) << hiba.toStdString();
    EXPECT_EQ(foreign.RequestCount(), 0);
    EXPECT_TRUE(cloudtest::WaitFor([&] { return foreign.FailedHandshakes() >= 1; }));
}

TEST_F(FileServiceTest, TheTraceMasksTheToken)
{
    TTervixMSFileRecArray files;
    QString hiba;
    ASSERT_TRUE(Service.GetFileList(files, hiba));
    // The header must still appear in the trace with its value masked; its absence would satisfy
    // the second check but not this one.
    EXPECT_TRUE(Service.LogText().contains(QStringLiteral("Authorization: Bearer ***")));
    EXPECT_FALSE(Service.LogText().contains(QStringLiteral("tok-1")));
}

TEST_F(FileServiceTest, DriveLinks)
{
    // Without a short code the link is the bare base address with no slash at the end; with one,
    // the code follows after a slash.
    EXPECT_EQ(FS::FileServiceDriveLink(), QStringLiteral("https://drive.example.test/f"));
    EXPECT_EQ(FS::FileServiceDriveLink(QStringLiteral("Ab12")), QStringLiteral("https://drive.example.test/f/Ab12"));
}

TEST(FileServiceHelpers, JsonValues)
{
    QJsonObject o{{"n", 1700000000}, {"s", "2024-03-04T05:06:07.250+01:00"}, {"plain", "2024-03-04 05:06:07"},
                  {"bad", "tegnap"}, {"t", true}, {"ts", "True"}, {"f", 2.5}, {"fs", "3.25"}, {"o", QJsonObject()}};
    EXPECT_DOUBLE_EQ(FS::JSONDateValue(o, "n"),
                     QDateTimeToDateTime(QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime)));
    // A text with an offset is converted to UTC: 05:06:07.250 at +01:00 becomes 04:06:07.250. A
    // Unix number, as in the check before, becomes local time instead, so the two forms differ on
    // a machine outside UTC.
    EXPECT_DOUBLE_EQ(FS::JSONDateValue(o, "s"), EncodeDateTime(2024, 3, 4, 4, 6, 7, 250));
    // Without a zone the time is taken as written, and a blank may stand in place of the T.
    EXPECT_DOUBLE_EQ(FS::JSONDateValue(o, "plain"), EncodeDateTime(2024, 3, 4, 5, 6, 7, 0));
    EXPECT_EQ(FS::JSONDateValue(o, "bad"), 0.0);
    EXPECT_EQ(FS::JSONDateValue(o, "o"), 0.0);
    EXPECT_EQ(FS::JSONDateValue(o, "missing"), 0.0);
    EXPECT_TRUE(FS::JSONBoolValue(o, "t"));
    EXPECT_TRUE(FS::JSONBoolValue(o, "ts"));
    // A number does not count as true, not even one other than zero; true itself and its text form
    // do.
    EXPECT_FALSE(FS::JSONBoolValue(o, "n"));
    EXPECT_FALSE(FS::JSONBoolValue(o, "missing"));
    EXPECT_DOUBLE_EQ(FS::JSONFloatValue(o, "f"), 2.5);
    EXPECT_DOUBLE_EQ(FS::JSONFloatValue(o, "fs"), 3.25);
    EXPECT_EQ(FS::JSONFloatValue(o, "bad"), 0.0);
    EXPECT_EQ(FS::JSONFloatValue(o, "missing"), 0.0);

    FS::JSONSetPair(&o, "t", QJsonValue(QStringLiteral("új")));
    EXPECT_EQ(o.value("t").toString(), QStringLiteral("új"));
    // Inserting an undefined value into a QJsonObject would remove the key, so JSONSetPair has to
    // leave the object alone in that case.
    FS::JSONSetPair(&o, "t", QJsonValue(QJsonValue::Undefined));
    EXPECT_EQ(o.value("t").toString(), QStringLiteral("új")) << "a missing value changes nothing";
    // A null object is allowed and ignored; the check is that the call returns.
    FS::JSONSetPair(nullptr, "t", QJsonValue(1));
}

TEST(FileServiceHelpers, FormatDateMaskAndCleanIdStamp)
{
    const TDateTime d = EncodeDate(2009, 3, 7);
    // Four y give the full year and a single one the last two digits, so YY counts as two single
    // letters and gives 09 twice. A single m or d has no leading zero, a double one has. Upper and
    // lower case are equal, and other characters are copied.
    struct TCase {
        const char* Mask;
        const char* Expected;
    } cases[] = {
        {"YYYY-MM-DD", "2009-03-07"},
        {"yyyymmdd_", "20090307_"},
        {"y.m.d", "09.3.7"},
        {"dd/m/yyyy", "07/3/2009"},
        {"YY", "0909"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mask);
        EXPECT_EQ(FS::FormatDateMask(QString::fromUtf8(c.Mask), d), QString::fromUtf8(c.Expected));
    }
    // The "$Id: " in front, the ".pas" and the closing "$" are removed, but the blank before that
    // last sign stays, hence the blank at the end of the expected text.
    EXPECT_EQ(FS::CleanIdStamp(QStringLiteral("$Id: tervixunit.pas 1234 2020-01-01 $")),
              QStringLiteral("tervixunit 1234 2020-01-01 "));
}

}  // namespace

}  // namespace test_fileservice
