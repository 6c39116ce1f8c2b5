#include "platform/crypto/digests.h"

#include "platform/core/exceptions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_digests {

namespace {

QByteArray Pattern(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = 7;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

// The hex digest that a coreutils tool prints for the file.
QByteArray ToolDigest(const QString& tool, const QString& file)
{
    QProcess p;
    p.start(tool, {QStringLiteral("--"), file});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().split(' ').value(0);
}

TEST(DigestsTest, FileDigestsAgreeWithTheCoreutilsTools)
{
    QTemporaryDir dir;
    struct TCase {
        const char* what;
        qsizetype size;
    };
    // The files are read in pieces of 1 MiB.
    const TCase cases[] = {
        {"empty", 0}, {"one byte", 1}, {"one piece exactly", 1024 * 1024},
        {"one piece and a byte", 1024 * 1024 + 1}, {"several pieces", 3 * 1024 * 1024 + 7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("build %1 'x'.exe").arg(c.size));
        const QByteArray data = Pattern(c.size);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();

        const QString md5 = digests::FileMD5Hex(path);
        EXPECT_EQ(md5, QString::fromLatin1(ToolDigest(QStringLiteral("md5sum"), path)).toUpper());
        EXPECT_EQ(md5, md5.toUpper());
        EXPECT_EQ(digests::FileSha512(path).toHex(), ToolDigest(QStringLiteral("sha512sum"), path));
        EXPECT_EQ(digests::FileSha256(path).toHex(), ToolDigest(QStringLiteral("sha256sum"), path));
        EXPECT_EQ(digests::Sha512(data), digests::FileSha512(path));
        EXPECT_EQ(digests::Sha256(data), digests::FileSha256(path));
        EXPECT_EQ(digests::DataDigest(digests::TDigest::Md5, data).toHex().toUpper(), md5.toLatin1());
    }
}

TEST(DigestsTest, KnownVectorsOfData)
{
    EXPECT_EQ(digests::Sha256("abc").toHex(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digests::Sha512("abc").toHex(),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(digests::DataDigest(digests::TDigest::Md5, "abc").toHex(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DigestsTest, UnreadableFilesRaise)
{
    QTemporaryDir dir;
    EXPECT_THROW(digests::FileMD5Hex(dir.filePath(QStringLiteral("missing.exe"))), EInOutError);
    EXPECT_THROW(digests::FileSha512(dir.path()), EInOutError);
}

}  // namespace

}  // namespace test_digests
