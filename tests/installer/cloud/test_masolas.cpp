/*
 * Exercises the Masolas functions that copy, download and upload files behind a progress window,
 * using a cloud server and a scripted user in place of real ones. Dialog answers are queued in a
 * TDialogScript before the call that will ask for them, since the call does not return until they
 * are given. Tests that download also create a TDesktop first, which redirects the temporary
 * folder and records what gets opened. Results are then checked on disk, in the log and in the
 * requests the cloud received.
 */
#include "installer/cloud/masolas.h"
#include "platform/gui/dialogs.h"
#include "tests/installer/cloud/cloudfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>

#include <gtest/gtest.h>

namespace test_masolas {

using cloudtest::ReadAll;
using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;

namespace {

// A desktop opener on the PATH that writes down what it was asked to open,
// and a temporary folder of the test's own.
class TDesktop {
public:
    TDesktop()
    {
        // The old values are read before anything is changed, because the destructor puts them
        // back.
        FOldPath = qgetenv("PATH");
        FOldTmp = qgetenv("TMPDIR");
        FHadTmp = qEnvironmentVariableIsSet("TMPDIR");
        QDir(FDir.path()).mkpath(QStringLiteral("bin"));
        QDir(FDir.path()).mkpath(QStringLiteral("tmp"));
        const QString opener = FDir.filePath(QStringLiteral("bin/xdg-open"));
        QFile f(opener);
        // The script writes to opened.part and then renames it. Opened polls for the final name,
        // so it cannot read a half-written file.
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + FDir.filePath(QStringLiteral("opened.part")).toUtf8()
                    + "\"\nmv \"" + FDir.filePath(QStringLiteral("opened.part")).toUtf8() + "\" \""
                    + FDir.filePath(QStringLiteral("opened")).toUtf8() + "\"\n");
        f.close();
        QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The own bin folder goes first so that this xdg-open is found before the system's. The
        // old PATH stays behind it because the script needs mv.
        qputenv("PATH", FDir.filePath(QStringLiteral("bin")).toUtf8() + ":" + FOldPath);
        qputenv("TMPDIR", TempFolder().toUtf8());
    }
    ~TDesktop()
    {
        qputenv("PATH", FOldPath);
        // An unset TMPDIR and an empty one are different states, so a flag records which it was.
        if (FHadTmp)
            qputenv("TMPDIR", FOldTmp);
        else
            qunsetenv("TMPDIR");
    }
    QString TempFolder() const { return FDir.filePath(QStringLiteral("tmp")); }
    // What the opener got; empty when it was not started within 10 s.
    QString Opened() const
    {
        QElapsedTimer t;
        t.start();
        const QString file = FDir.filePath(QStringLiteral("opened"));
        while (!QFileInfo::exists(file) && t.elapsed() < 10000)
            QThread::msleep(20);
        return QString::fromUtf8(ReadAll(file));
    }
    // The opener runs as a separate process, so its absence can be seen only after giving it time
    // to start; 300 ms is that wait.
    bool OpenedNothing() const
    {
        QThread::msleep(300);
        return !QFileInfo::exists(FDir.filePath(QStringLiteral("opened")));
    }

private:
    // Members are destroyed after the destructor body, so the environment no longer points into
    // this folder when it is deleted.
    QTemporaryDir FDir;
    QByteArray FOldPath, FOldTmp;
    bool FHadTmp = false;
};

// Dir, Cloud, Log and the helpers WriteFile and RequestsTo come from the shared cloud fixture.
class MasolasTest : public cloudtest::TCloudTest {};

TEST_F(MasolasTest, CopyCreatesTheFolderAndCopiesInPieces)
{
    // The size is 3145745 bytes, an odd number, so copying in pieces of any even size ends with a
    // short one.
    QByteArray content(3 * 1048576 + 17, Qt::Uninitialized);
    // The pattern repeats every 896 bytes. No power of two is a multiple of that, so two
    // neighbouring blocks of such a size differ, and swapping or repeating one would show in the
    // comparison.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 31 + i / 7);
    const QString source = WriteFile(QStringLiteral("forrás.bin"), content);
    // Two levels of folders are missing, and their names hold accents and a space; the copy has to
    // create both.
    const QString dest = Dir.filePath(QStringLiteral("új/al mappa/cél.bin"));

    ASSERT_TRUE(Masolas::CopyFileWithProgressWindow(source, dest));
    EXPECT_EQ(ReadAll(dest), content);
    // The global form pointer must be cleared once the copy ends, or later code would reach a
    // window that is gone.
    EXPECT_EQ(Masolas::MasolasForm, nullptr);
    // Hidden files are listed too, so a temporary file left beside the copy would fail the test.
    EXPECT_EQ(QDir(Dir.filePath(QStringLiteral("új/al mappa"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("cél.bin")});
    EXPECT_TRUE(Log.Contains(QStringLiteral("Fájl másolás indítása:\nForrás: ") + source + QStringLiteral("\nCél: ") + dest));
    EXPECT_TRUE(Log.Contains(QStringLiteral("Méret: %1").arg(content.size())));
    EXPECT_TRUE(Log.Contains(QStringLiteral(" - kész.")));
    EXPECT_TRUE(Log.Contains(QStringLiteral("Másolás vége.")));
}

TEST_F(MasolasTest, CopyOntoItselfKeepsTheData)
{
    const QString source = WriteFile(QStringLiteral("önmaga.txt"), "megmaradok");
    // Opening the target for writing first would empty the source before it was read. The call
    // counts as a success, with the content unchanged.
    ASSERT_TRUE(Masolas::CopyFileWithProgressWindow(source, source));
    EXPECT_EQ(ReadAll(source), "megmaradok");
}

TEST_F(MasolasTest, ACopyErrorIsLoggedAndShown)
{
    const QString dest = Dir.filePath(QStringLiteral("cél.bin"));
    TDialogScript script;
    script.Expect(QStringLiteral("A fájl másolása közben hiba történt. A hibaüzenet: Fájl másolási hiba. Hibaüzenet:"),
                  QStringLiteral("OK"));
    // The source does not exist. The failure must leave no empty target behind and must clear the
    // form pointer just as a success does.
    EXPECT_FALSE(Masolas::CopyFileWithProgressWindow(Dir.filePath(QStringLiteral("nincs.bin")), dest));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_FALSE(QFileInfo::exists(dest));
    EXPECT_EQ(Masolas::MasolasForm, nullptr);
    EXPECT_TRUE(Log.HasError(QStringLiteral("A fájl másolása közben hiba történt.")));
}

TEST_F(MasolasTest, ProgressOfLargeTransfersFitsTheBar)
{
    std::unique_ptr<TMasolasForm, TFormDeleter> form(CreateForm<TMasolasForm>());
    EXPECT_EQ(form->Caption(), QStringLiteral("Másolás"));
    EXPECT_TRUE(form->Nev->isReadOnly());
    // 6 GiB is 6442450944, above the largest int, 2147483647, while QProgressBar counts in int.
    // The form therefore keeps the true 64-bit numbers and gives the bar a scaled pair; the test
    // compares the ratio, 0.5, with a small tolerance for rounding.
    const qint64 max = 6LL * 1024 * 1024 * 1024;
    form->_LogProgress(max, max / 2, QStringLiteral("x"));
    EXPECT_EQ(form->ProgressMax(), max);
    EXPECT_EQ(form->ProgressPosition(), max / 2);
    EXPECT_GT(form->ProgressBar1->maximum(), 0);
    EXPECT_NEAR(double(form->ProgressBar1->value()) / form->ProgressBar1->maximum(), 0.5, 0.001);
    // With an unknown total the bar's maximum becomes 0, which QProgressBar shows as a busy
    // indicator when its minimum is 0 as well.
    form->_LogProgress(0, 0, QString());
    EXPECT_EQ(form->ProgressBar1->maximum(), 0);
}

TEST_F(MasolasTest, DownloadWithoutFolderLandsInTheTempFolderAndOpensTheFile)
{
    TDesktop desktop;
    const QByteArray content = "árajánlat tartalma";
    const auto f = Cloud.AddFile(QStringLiteral("Ajánlat 2024.pdf"), content, QStringLiteral("vendeg1"));
    QString fileName;
    // No folder is given and the last argument turns the question off, so the file goes to the
    // folder named by TMPDIR. In this mode the file itself is opened, not its folder.
    ASSERT_TRUE(Masolas::DownloadFileWithProgressBar(f.GuestHash, QString(), fileName, false));
    EXPECT_EQ(fileName, desktop.TempFolder() + QStringLiteral("/Ajánlat 2024.pdf"));
    EXPECT_EQ(ReadAll(fileName), content);
    EXPECT_EQ(desktop.Opened(), fileName);
    // The caller knows the guest hash only. It is first exchanged for the stored file's own hash,
    // and that one has to appear in the download path.
    const auto downloads = RequestsTo("/files/secure/download/");
    ASSERT_EQ(downloads.size(), 1) << "the stored file's own hash, authorised";
    EXPECT_EQ(downloads.first().Path, "/files/secure/download/" + f.Hash.toUtf8());
}

TEST_F(MasolasTest, DownloadAsksForTheFolderAndOpensIt)
{
    TDesktop desktop;
    const auto f = Cloud.AddFile(QStringLiteral("rajz.dwg"), "vonalak", QStringLiteral("vendeg2"));
    const QString chosen = Dir.filePath(QStringLiteral("választott"));
    QDir().mkpath(chosen);
    QString fileName;
    {
        TDialogScript script;
        // The user types another file name, but just the folder part of the answer counts: the
        // file is saved as rajz.dwg in the chosen folder, and that folder is what gets opened.
        script.ExpectFile(TDialogKind::SaveFile, QString(), chosen + QStringLiteral("/átnevezve.dwg"));
        ASSERT_TRUE(Masolas::DownloadFileWithProgressBar(f.GuestHash, QString(), fileName, true));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(fileName, chosen + QStringLiteral("/rajz.dwg")) << "the file keeps its stored name";
    EXPECT_EQ(ReadAll(fileName), "vonalak");
    EXPECT_EQ(desktop.Opened(), chosen);
}

TEST_F(MasolasTest, CancellingTheFolderQuestionDownloadsNothing)
{
    TDesktop desktop;
    const auto f = Cloud.AddFile(QStringLiteral("rajz.dwg"), "vonalak", QStringLiteral("vendeg3"));
    QString fileName;
    TDialogScript script;
    // An empty answer stands for a cancelled dialog. The question comes up although a folder is
    // passed in, because the last argument asks for it; cancelling leaves fileName empty and sends
    // no download request.
    script.ExpectFile(TDialogKind::SaveFile, QString(), QString());
    EXPECT_FALSE(Masolas::DownloadFileWithProgressBar(f.GuestHash, Dir.path(), fileName, true));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(fileName.isEmpty());
    EXPECT_EQ(RequestsTo("/files/secure/download/").size(), 0);
    EXPECT_TRUE(desktop.OpenedNothing());
}

TEST_F(MasolasTest, AnUnknownGuestHashShowsTheServiceError)
{
    TDesktop desktop;
    QString fileName;
    TDialogScript script;
    QString shown;
    // Expect matches the title-like start of the message, while Inspect keeps the full text so the
    // service's own wording can be checked after the call.
    script.Expect(QStringLiteral("HASH hiba:"), QStringLiteral("OK")).Inspect([&](const TDialogRequest& r) {
        shown = r.Text;
    });
    EXPECT_FALSE(Masolas::DownloadFileWithProgressBar(QStringLiteral("ismeretlen"), Dir.path(), fileName, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("File not found"))) << shown.toStdString();
    EXPECT_EQ(RequestsTo("/files/secure/download/").size(), 0);
    EXPECT_TRUE(desktop.OpenedNothing());
}

TEST_F(MasolasTest, AStoredNameCannotLeaveTheFolder)
{
    TDesktop desktop;
    const auto f = Cloud.AddFile(QStringLiteral("x.txt"), "ki ne jusson", QStringLiteral("vendeg4"));
    // Only the lookup at /files/ is replaced. For other paths nullopt leaves the request to the
    // normal handler, so the real content is still delivered under f.Hash, which the lambda reads
    // by reference.
    Cloud.FileOverride = [&](const THttpsRequest& r) -> std::optional<THttpsReply> {
        if (r.Path != "/files/")
            return std::nullopt;
        return THttpsReply::Text(200,
                                 R"({"debug":{"requestId":"r"},"data":{"items":[{"id":1,"file_name":"../../kint",)"
                                 R"("file_ext":"txt","file_request_hash":")" + f.Hash.toUtf8() + R"("}]}})",
                                 "application/json");
    };
    const QString folder = Dir.filePath(QStringLiteral("a/b"));
    QString fileName;
    // Taken literally, a/b/../../kint.txt would land directly in Dir. Just the last part of the
    // stored name may be used, joined with its extension to kint.txt. The test does not create
    // a/b, so the download has to.
    ASSERT_TRUE(Masolas::DownloadFileWithProgressBar(f.GuestHash, folder, fileName, false));
    EXPECT_EQ(fileName, folder + QStringLiteral("/kint.txt"));
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("kint.txt"))));
    EXPECT_EQ(desktop.Opened(), fileName);
}

TEST_F(MasolasTest, AFailedDownloadShowsItsError)
{
    TDesktop desktop;
    const auto f = Cloud.AddFile(QStringLiteral("x.txt"), "x", QStringLiteral("vendeg5"));
    // The lookup still works and the transfer alone fails, which separates this case from an
    // unknown hash.
    Cloud.FileOverride = [](const THttpsRequest& r) -> std::optional<THttpsReply> {
        if (r.Path.contains("/download/"))
            return THttpsReply::Text(500, "hiba");
        return std::nullopt;
    };
    TDialogScript script;
    script.Expect(QStringLiteral("Letöltési hiba:"), QStringLiteral("OK"));
    QString fileName;
    EXPECT_FALSE(Masolas::DownloadFileWithProgressBar(f.GuestHash, Dir.path(), fileName, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The error body "hiba" must not end up on disk under the file's name.
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("x.txt"))));
    EXPECT_TRUE(desktop.OpenedNothing());
}

TEST_F(MasolasTest, UploadForALinkIsPublic)
{
    const QString path = WriteFile(QStringLiteral("küldendő.pdf"), "pdf");
    QString guest, slug;
    // The guest hash and slug come back through the last two arguments and must equal what the
    // server stored, since a link is built from them.
    ASSERT_TRUE(Masolas::UploadFileWithProgressBar(path, QStringLiteral("Levélhez"), guest, slug));
    const auto files = Cloud.Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(guest, files.first().GuestHash);
    EXPECT_EQ(slug, files.first().Slug);
    EXPECT_EQ(files.first().Fields.value(QStringLiteral("public")), QStringLiteral("True"));
    EXPECT_EQ(files.first().Fields.value(QStringLiteral("owner_app")), QStringLiteral("tervix"));
    EXPECT_EQ(files.first().Fields.value(QStringLiteral("owner_entity")), QStringLiteral("tervix"));
    EXPECT_EQ(files.first().Fields.value(QStringLiteral("owner_id")), QStringLiteral("0"));
    EXPECT_EQ(files.first().Fields.value(QStringLiteral("remarks")), QStringLiteral("Levélhez"));

    TDialogScript script;
    script.Expect(QStringLiteral("Sikertelen feltöltés:"), QStringLiteral("OK"));
    // A missing local file is reported in a dialog and by the return value false.
    EXPECT_FALSE(Masolas::UploadFileWithProgressBar(Dir.filePath(QStringLiteral("nincs.pdf")), QString(), guest, slug));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_masolas
