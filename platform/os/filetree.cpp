#include "platform/os/filetree.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filetree {

namespace {

// Removes everything inside the open folder dirFd. Works relative to the
// folder's descriptor, so a folder swapped for a link meanwhile is not entered.
bool ClearFolder(int dirFd)
{
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return false;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return false;
    }
    bool ok = true;
    // Names are collected first: removing entries while reading can skip some.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);

    for (const QByteArray& name : names) {
        struct stat st;
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int childFd = ::openat(dirFd, name.constData(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd < 0) {
                ok = false;
                continue;
            }
            const bool cleared = ClearFolder(childFd);
            ::close(childFd);
            if (!cleared || ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) != 0)
                ok = false;
        } else if (::unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT) {
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool DeleteTree(const QString& Path)
{
    if (Path.isEmpty())
        return false;
    QByteArray path = QFile::encodeName(Path);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);   // "link/" would name the link's target
    if (path == "/")
        return false;   // the root folder cannot go
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool cleared = ClearFolder(fd);
    ::close(fd);
    return cleared && ::rmdir(path.constData()) == 0;
}

}  // namespace filetree
