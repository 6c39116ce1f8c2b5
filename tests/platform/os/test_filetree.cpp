/*
 * Checks that filetree::DeleteTree removes what lies under a path without reaching through links.
 * Each test builds its files in a fresh temporary folder, with the tree to delete and the outside
 * folder side by side. After the deletion the outside files are read back, so a link that was
 * followed shows up as lost content.
 */
#include "platform/os/filetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_filetree {

namespace {

class FileTreeTest : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }

    void WriteFile(const QString& relative, const QByteArray& data)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(relative)).absolutePath()));
        QFile f(Path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    void Link(const QString& target, const QString& relative)
    {
        ASSERT_TRUE(QFile::link(target, Path(relative))) << relative.toStdString();
    }

    QByteArray Read(const QString& relative) const
    {
        QFile f(Path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A folder outside the tree that links inside the tree point at.
    void MakeOutside()
    {
        WriteFile(QStringLiteral("outside/keep.txt"), "keep");
        WriteFile(QStringLiteral("outside/sub/deep.txt"), "deep");
    }

    void ExpectOutsideIntact()
    {
        EXPECT_EQ(Read(QStringLiteral("outside/keep.txt")), "keep");
        EXPECT_EQ(Read(QStringLiteral("outside/sub/deep.txt")), "deep");
    }

    QTemporaryDir FDir;
};

TEST_F(FileTreeTest, DeletesEverythingButFollowsNoLink)
{
    MakeOutside();
    WriteFile(QStringLiteral("tree/top.txt"), "x");
    WriteFile(QStringLiteral("tree/a/b/c/deep.bin"), QByteArray(100000, 'd'));
    WriteFile(QStringLiteral("tree/.hidden/file"), "h");
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("tree/empty"))));
    Link(Path(QStringLiteral("outside")), QStringLiteral("tree/link-to-folder"));
    Link(Path(QStringLiteral("outside/keep.txt")), QStringLiteral("tree/a/link-to-file"));
    // A relative target is resolved from the folder that holds the link, so two steps up from
    // tree/a lead to the outside folder.
    Link(QStringLiteral("../../outside"), QStringLiteral("tree/a/relative-link"));
    Link(Path(QStringLiteral("nowhere")), QStringLiteral("tree/dangling"));
    WriteFile(QStringLiteral("tree/locked.txt"), "l");
    // With no permissions the file can't be opened, yet removing it needs write access to its
    // folder, not to the file.
    QFile::setPermissions(Path(QStringLiteral("tree/locked.txt")), QFile::Permissions());

    EXPECT_TRUE(filetree::DeleteTree(Path(QStringLiteral("tree"))));

    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("tree"))));
    // exists() follows links and would report a dangling one as absent, so the path itself is also
    // tested for being a link.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("tree"))).isSymLink());
    ExpectOutsideIntact();
}

TEST_F(FileTreeTest, APathThatIsALinkLosesOnlyTheLink)
{
    // A trailing slash makes the system resolve the link to its folder, so these forms could empty
    // the outside folder if the slashes were not dealt with first.
    const char* forms[] = {"link", "link/", "link//"};
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        MakeOutside();
        // Made anew in each round, because the deletion before has removed it.
        Link(Path(QStringLiteral("outside")), QStringLiteral("link"));

        EXPECT_TRUE(filetree::DeleteTree(Path(QString::fromLatin1(form))));

        EXPECT_FALSE(QFileInfo(Path(QStringLiteral("link"))).isSymLink());
        ExpectOutsideIntact();
    }
}

TEST_F(FileTreeTest, PlainFilesMissingPathsAndBadArguments)
{
    WriteFile(QStringLiteral("single.txt"), "s");
    EXPECT_TRUE(filetree::DeleteTree(Path(QStringLiteral("single.txt"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("single.txt"))));

    // A path that does not exist counts as success, since nothing is left to delete; an empty path
    // and the root are refused.
    EXPECT_TRUE(filetree::DeleteTree(Path(QStringLiteral("never/was"))));
    EXPECT_FALSE(filetree::DeleteTree(QString()));
    EXPECT_FALSE(filetree::DeleteTree(QStringLiteral("/")));
}

}  // namespace

}  // namespace test_filetree
