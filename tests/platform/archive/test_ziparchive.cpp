/*
 * Exercises ExtractZip and TZipWriter against each other and against the zip and unzip
 * command-line tools. A typical test writes an archive under its own temporary folder, extracts it
 * into a target folder there, then compares file contents, the list of paths and the progress
 * calls. The refusal tests look both at the exception and at what is left on disk, since an
 * extraction that raises after writing outside its target would still have done harm. A writer has
 * to be closed with Close() before its archive can be read, so the writers sit in inner blocks
 * that end before the extraction.
 */
#include "platform/archive/ziparchive.h"

#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace test_ziparchive {

using tvxtest::RaisedMessage;

using ziparchive::ExtractZip;
using ziparchive::TZipWriter;

namespace {

// Data that does not compress away and is easy to find in a stored archive.
QByteArray Pattern(qsizetype size, char seed)
{
    // The buffer starts uninitialized, which is fine only because the loop sets each byte of it.
    QByteArray data(size, Qt::Uninitialized);
    // The same size and seed give the same bytes on each run, so a failure can be repeated.
    // Different seeds start the sequence elsewhere.
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods, which a compressor could exploit.
        data[i] = char(x >> 24);
    }
    return data;
}

// The arguments of one progress call, in the callback's order. The tests fill it by position, as
// {name, pos, size, writing}, so swapping Position and Size would still compile and quietly mix
// them up.
struct TProgressCall {
    QString FileName;
    qint64 Position, Size;
    bool ForWriting;
};

// GoogleTest builds a new fixture object for each test, so no test sees the files of another one.
class ZipArchiveTest : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }

    // A file that cannot be opened gives "<missing>" instead of empty data, so a comparison can
    // tell an absent file from an empty one.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Creates the parent folders and overwrites an existing file. The ASSERT macros need a void
    // function and leave only this one when they fail: the calling test goes on, with the failure
    // recorded.
    static void Write(const QString& path, const QByteArray& data)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // Every path below a folder, links included, relative to it.
    static QStringList Tree(const QString& folder)
    {
        // Links are listed but not entered, as FollowSymlinks is not set. A folder that does not
        // exist gives an empty list, which the refusal tests rely on when the target was never
        // created.
        QStringList paths;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << QDir(folder).relativeFilePath(it.next());
        // The file system returns entries in no fixed order. Sorting goes by character code:
        // "TervixVendor.exe" comes before "dotted", "empty folder" before "empty.txt" (a space is
        // below a dot), and "Á" after all ASCII names.
        paths.sort();
        return paths;
    }

    // Gives the tool's exit code, or -1 when it crashed. With no workFolder the tool runs in the
    // folder of the test program.
    static int Run(const QString& program, const QStringList& args, const QString& workFolder = {})
    {
        QProcess p;
        p.setWorkingDirectory(workFolder);
        p.start(program, args);
        p.waitForFinished(60000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Deleted with all its contents when the fixture is destroyed.
    QTemporaryDir FDir;
};

TEST_F(ZipArchiveTest, ExtractsFilesFoldersAndModesWithProgress)
{
    // 3,145,745 bytes: large enough to be extracted in several pieces, and the odd 17 bytes make
    // the last piece a short one.
    const QByteArray program = Pattern(3 * 1024 * 1024 + 17, 'p');
    const QString archive = Path(QStringLiteral("build.zip"));
    {
        TZipWriter zip(archive);
        zip.AddData(QStringLiteral("TervixVendor.exe"), program, S_IFREG | 0755);
        zip.AddData(QStringLiteral("sub/dir/readme.txt"), "olvass el");
        // The "." components must vanish: this entry is expected as dotted/x.txt.
        zip.AddData(QStringLiteral("./dotted/./x.txt"), "x");
        zip.AddData(QStringLiteral("Árvíztűrő tükörfúrógép.txt"), "ékezet");
        zip.AddData(QStringLiteral("empty.txt"), QByteArray());
        zip.AddFolder(QStringLiteral("empty folder"));
        zip.Close();
    }
    // An independent tool checks the archive first, so a mistake the writer and the reader have in
    // common cannot pass unnoticed.
    ASSERT_EQ(Run(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive}), 0) << "the writer's archive is sound";

    QList<TProgressCall> calls;
    // Neither "out" nor "deeper" exists yet, so the extraction has to create both levels.
    const QString target = Path(QStringLiteral("out/deeper"));
    ExtractZip(archive, target, [&](const QString& name, qint64 pos, qint64 size, bool writing) {
        calls.append({name, pos, size, writing});
    });

    EXPECT_EQ(Tree(target), (QStringList{QStringLiteral("TervixVendor.exe"), QStringLiteral("dotted"),
                                         QStringLiteral("dotted/x.txt"), QStringLiteral("empty folder"),
                                         QStringLiteral("empty.txt"), QStringLiteral("sub"),
                                         QStringLiteral("sub/dir"), QStringLiteral("sub/dir/readme.txt"),
                                         QStringLiteral("Árvíztűrő tükörfúrógép.txt")}));
    EXPECT_EQ(Read(target + QStringLiteral("/TervixVendor.exe")), program);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/TervixVendor.exe")).isExecutable());
    // AddData was given no mode for this entry, and the default must not make it executable.
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("/sub/dir/readme.txt")).isExecutable());
    EXPECT_EQ(Read(target + QStringLiteral("/sub/dir/readme.txt")), "olvass el");
    EXPECT_EQ(Read(target + QStringLiteral("/Árvíztűrő tükörfúrógép.txt")), "ékezet");
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/empty.txt")).size(), 0);

    // The program came in pieces, each reported with its size, reading.
    QList<TProgressCall> exeCalls;
    // The list holds the calls for the other entries too, so those of the program are picked out
    // by name.
    for (const TProgressCall& c : calls)
        if (c.FileName == QLatin1String("TervixVendor.exe"))
            exeCalls.append(c);
    // Must stay an ASSERT ahead of first() and last(), which may not be called on an empty list.
    ASSERT_GT(exeCalls.size(), 3);
    EXPECT_EQ(exeCalls.first().Position, 0);
    EXPECT_EQ(exeCalls.last().Position, program.size());
    for (qsizetype i = 0; i < exeCalls.size(); ++i) {
        EXPECT_EQ(exeCalls[i].Size, program.size());
        EXPECT_FALSE(exeCalls[i].ForWriting);
        if (i > 0) {
            // Strictly greater: a position reported twice fails as well as one going backwards.
            EXPECT_GT(exeCalls[i].Position, exeCalls[i - 1].Position);
        }
    }
}

TEST_F(ZipArchiveTest, ReplacesFilesAndLinksInTheTargetButNeverWritesThroughThem)
{
    Write(Path(QStringLiteral("outside/secret.txt")), "secret");
    const QString target = Path(QStringLiteral("target"));
    Write(target + QStringLiteral("/TervixVendor.exe"), "old build");
    // The first argument is the file pointed to, the second the link created. An extraction that
    // simply opened notes.txt for writing would overwrite secret.txt.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside/secret.txt")), target + QStringLiteral("/notes.txt")));

    const QString archive = Path(QStringLiteral("build.zip"));
    {
        TZipWriter zip(archive);
        zip.AddData(QStringLiteral("TervixVendor.exe"), "new build");
        zip.AddData(QStringLiteral("notes.txt"), "notes");
        zip.Close();
    }
    ExtractZip(archive, target);

    EXPECT_EQ(Read(target + QStringLiteral("/TervixVendor.exe")), "new build");
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("/notes.txt")).isSymLink());
    EXPECT_EQ(Read(target + QStringLiteral("/notes.txt")), "notes");
    EXPECT_EQ(Read(Path(QStringLiteral("outside/secret.txt"))), "secret");

    // A folder of the target that is a link to somewhere else is not entered.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside")), target + QStringLiteral("/sub")));
    {
        TZipWriter zip(archive);
        zip.AddData(QStringLiteral("sub/planted.txt"), "planted");
        zip.Close();
    }
    EXPECT_THROW(ExtractZip(archive, target), Exception);
    // Tree includes hidden files, so even a leftover temporary file in the linked folder would
    // show up here.
    EXPECT_EQ(Tree(Path(QStringLiteral("outside"))), QStringList{QStringLiteral("secret.txt")});
}

TEST_F(ZipArchiveTest, HostileEntriesRefuseTheWholeArchive)
{
    // The target lies one level down in "work" so that an escape is caught: both "../evil.txt" and
    // "a/b/../../../evil.txt" would land at work/evil.txt, which the Tree check on "work" sees.
    const QString target = Path(QStringLiteral("work/target"));
    // Built from the temporary folder, so that even an extraction that obeyed the absolute path
    // would write inside it.
    const QString absolute = Path(QStringLiteral("absolute-evil.txt"));
    struct TCase {
        const char* what;
        std::function<void(TZipWriter&)> add;
        QString entry;   // named in the refusal
    };
    const TCase cases[] = {
        {"parent folder", [](TZipWriter& z) { z.AddData(QStringLiteral("../evil.txt"), "e"); },
         QStringLiteral("../evil.txt")},
        {"parent folder deeper", [](TZipWriter& z) { z.AddData(QStringLiteral("a/b/../../../evil.txt"), "e"); },
         QStringLiteral("a/b/../../../evil.txt")},
        {"backslash parent", [](TZipWriter& z) { z.AddData(QStringLiteral("..\\evil.txt"), "e"); },
         QStringLiteral("..\\evil.txt")},
        {"backslash deeper", [](TZipWriter& z) { z.AddData(QStringLiteral("a\\..\\..\\evil.txt"), "e"); },
         QStringLiteral("a\\..\\..\\evil.txt")},
        {"absolute path", [&](TZipWriter& z) { z.AddData(absolute, "e"); }, absolute},
        {"backslash absolute", [](TZipWriter& z) { z.AddData(QStringLiteral("\\evil.txt"), "e"); },
         QStringLiteral("\\evil.txt")},
        {"drive letter", [](TZipWriter& z) { z.AddData(QStringLiteral("C:/evil.txt"), "e"); },
         QStringLiteral("C:/evil.txt")},
        {"drive relative", [](TZipWriter& z) { z.AddData(QStringLiteral("C:evil.txt"), "e"); },
         QStringLiteral("C:evil.txt")},
        {"parent folder entry", [](TZipWriter& z) { z.AddFolder(QStringLiteral("../evil")); },
         QStringLiteral("../evil/")},
        {"symbolic link", [&](TZipWriter& z) {
             // The data of a link entry is the path it points to. The next entry would be written
             // through that link into "work", but the refusal has to name the link itself.
             z.AddData(QStringLiteral("link"), Path(QStringLiteral("work")).toUtf8(), S_IFLNK | 0777);
             z.AddData(QStringLiteral("link/evil.txt"), "e");
         }, QStringLiteral("link")},
        {"device", [](TZipWriter& z) { z.AddData(QStringLiteral("dev"), "", S_IFCHR | 0666); },
         QStringLiteral("dev")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = Path(QStringLiteral("hostile.zip"));
        {
            TZipWriter zip(archive);
            // An acceptable entry comes first: finding "work" empty afterwards shows that the
            // names are checked before anything is extracted, not one by one along the way.
            zip.AddData(QStringLiteral("good.txt"), "good");
            c.add(zip);
            zip.Close();
        }
        const auto message = RaisedMessage([&] { ExtractZip(archive, target); });
        ASSERT_TRUE(message) << "extracted";
        EXPECT_TRUE(message->startsWith(QStringLiteral("Tiltott ZIP bejegyzés"))) << message->toStdString();
        EXPECT_TRUE(message->endsWith(c.entry)) << message->toStdString();
        // The target folder itself may not appear either, since it would be listed as "target".
        EXPECT_EQ(Tree(Path(QStringLiteral("work"))), QStringList{}) << "nothing is written";
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("evil.txt"))));
        EXPECT_FALSE(QFileInfo::exists(absolute));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/evil.txt")));
        // Clears whatever a failed case left, so that it is not blamed on the next one.
        QDir(Path(QStringLiteral("work"))).removeRecursively();
    }
}

TEST_F(ZipArchiveTest, CorruptedOrBrokenArchivesRaiseAndLeaveNoPartialFile)
{
    const QByteArray payload = Pattern(600 * 1024, 'c');
    const QString good = Path(QStringLiteral("good.zip"));
    for (auto compression : {TZipWriter::TCompression::Store, TZipWriter::TCompression::Deflate}) {
        SCOPED_TRACE(compression == TZipWriter::TCompression::Store ? "stored" : "deflated");
        {
            TZipWriter zip(good, compression);
            zip.AddData(QStringLiteral("first.txt"), "first");
            zip.AddData(QStringLiteral("data.bin"), payload);
            zip.Close();
        }
        QByteArray bytes = Read(good);
        // A byte in the middle of data.bin's data (the largest part of the file).
        const qsizetype at = compression == TZipWriter::TCompression::Store ? bytes.indexOf(payload) + 300000
                                                                            : bytes.size() / 2;
        ASSERT_GT(at, 0);
        // XOR with a non-zero value changes the byte whatever it was; assigning a constant could
        // happen to leave it the same.
        bytes[at] = char(bytes[at] ^ 0x5a);
        const QString broken = Path(QStringLiteral("broken.zip"));
        Write(broken, bytes);

        const QString target = Path(QStringLiteral("target"));
        const auto message = RaisedMessage([&] { ExtractZip(broken, target); });
        ASSERT_TRUE(message) << "extracted";
        EXPECT_TRUE(message->contains(QStringLiteral("data.bin"))) << message->toStdString();
        // Stored data copies without complaint and only the checksum reveals the change. Damaged
        // deflate data may already fail while inflating, so there only the entry's name is
        // required.
        if (compression == TZipWriter::TCompression::Store) {
            EXPECT_TRUE(message->contains(QStringLiteral("CRC"))) << message->toStdString();
        }
        // Unlike a forbidden name, damaged data shows only during extraction: first.txt, already
        // written, stays, while the unfinished data.bin must be gone.
        EXPECT_EQ(Tree(target), QStringList{QStringLiteral("first.txt")});
        QDir(target).removeRecursively();
    }

    struct TCase {
        const char* what;
        QByteArray bytes;
    };
    // After the loop this is the deflated archive, the last one written under that name.
    const QByteArray whole = Read(good);
    // A ZIP file is found through the record at its end, 22 bytes long without a comment, so
    // losing 40 bytes takes away the way into the archive.
    const TCase cases[] = {
        {"cut short", whole.left(whole.size() - 40)},
        {"not an archive", "just some text"},
        {"empty file", QByteArray()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write(Path(QStringLiteral("bad.zip")), c.bytes);
        EXPECT_THROW(ExtractZip(Path(QStringLiteral("bad.zip")), Path(QStringLiteral("t2"))), Exception);
        EXPECT_EQ(Tree(Path(QStringLiteral("t2"))), QStringList{});
    }
    EXPECT_THROW(ExtractZip(Path(QStringLiteral("missing.zip")), Path(QStringLiteral("t2"))), Exception);
}

TEST_F(ZipArchiveTest, ArchivesOfTheZipTool)
{
    Write(Path(QStringLiteral("src/pkg/TervixVendor.exe")), Pattern(200000, 'z'));
    Write(Path(QStringLiteral("src/pkg/ssl/readme.txt")), "ssl");
    // Run from "src" so that the stored names begin with "pkg/" instead of the path of the
    // temporary folder.
    ASSERT_EQ(Run(QStringLiteral("zip"), {QStringLiteral("-qr"), Path(QStringLiteral("tool.zip")), QStringLiteral("pkg")},
                  Path(QStringLiteral("src"))),
              0);
    ExtractZip(Path(QStringLiteral("tool.zip")), Path(QStringLiteral("out")));
    EXPECT_EQ(Read(Path(QStringLiteral("out/pkg/TervixVendor.exe"))), Read(Path(QStringLiteral("src/pkg/TervixVendor.exe"))));
    EXPECT_EQ(Read(Path(QStringLiteral("out/pkg/ssl/readme.txt"))), "ssl");

    // zip -y stores the link itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), Path(QStringLiteral("src/pkg/etc"))));
    ASSERT_EQ(Run(QStringLiteral("zip"), {QStringLiteral("-qry"), Path(QStringLiteral("links.zip")), QStringLiteral("pkg")},
                  Path(QStringLiteral("src"))),
              0);
    // The regular files of "pkg" are in this archive too, and one link is enough to keep them all
    // from being extracted.
    EXPECT_THROW(ExtractZip(Path(QStringLiteral("links.zip")), Path(QStringLiteral("out2"))), Exception);
    EXPECT_EQ(Tree(Path(QStringLiteral("out2"))), QStringList{});
}

TEST_F(ZipArchiveTest, WriterStreamsFilesAndReportsWriting)
{
    const QByteArray big = Pattern(2 * 1024 * 1024, 'w');
    Write(Path(QStringLiteral("src/big.bin")), big);
    // The execute permission is set on the source file to check below that AddFile carries it into
    // the archive and ExtractZip restores it.
    QFile::setPermissions(Path(QStringLiteral("src/big.bin")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString archive = Path(QStringLiteral("w.zip"));
    QList<TProgressCall> calls;
    {
        TZipWriter zip(archive);
        zip.AddFile(QStringLiteral("bin/big.bin"), Path(QStringLiteral("src/big.bin")));
        // A source that cannot be read raises at once, and the writer must remain usable: Close()
        // below still has to produce a readable archive.
        EXPECT_THROW(zip.AddFile(QStringLiteral("x"), Path(QStringLiteral("src/missing"))), Exception);
        zip.Close([&](const QString& name, qint64 pos, qint64 size, bool writing) {
            calls.append({name, pos, size, writing});
        });
    }
    ASSERT_FALSE(calls.isEmpty());
    // While writing, the name reported is that of the archive without its folder, not that of the
    // entry. Position and size count the source data, here 2,097,152 bytes, not the length of the
    // archive.
    EXPECT_EQ(calls.last().FileName, QStringLiteral("w.zip"));
    EXPECT_EQ(calls.last().Position, big.size());
    EXPECT_EQ(calls.last().Size, big.size());
    EXPECT_TRUE(calls.last().ForWriting);

    ExtractZip(archive, Path(QStringLiteral("out")));
    EXPECT_EQ(Read(Path(QStringLiteral("out/bin/big.bin"))), big);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("out/bin/big.bin"))).isExecutable());

    // Without Close() no archive appears.
    {
        TZipWriter zip(Path(QStringLiteral("abandoned.zip")));
        zip.AddData(QStringLiteral("a.txt"), "a");
    }
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("abandoned.zip"))));
}

}  // namespace

}  // namespace test_ziparchive
