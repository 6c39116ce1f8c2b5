/*
 * Unpacks ZIP archives below a target folder and writes new ones, both through libzip. Extraction
 * first turns the whole directory of the archive into a plan, so a refused entry raises before the
 * target folder is made or a file written. The plan is then carried out in archive order, through
 * folder descriptors opened one level at a time and temporary files renamed into place. Writing is
 * deferred: the Add methods only queue sources on one open handle, and Close reads, compresses and
 * stores them. A writer destroyed without Close drops what was queued.
 */
#include "platform/archive/ziparchive.h"

#include "platform/core/exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <zip.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ziparchive {

namespace {

// Size of the one buffer that all entries of an extraction share, and so the most that is written
// between two progress reports.
constexpr zip_uint64_t kChunk = 256 * 1024;
// Shared by all extractions in the process and atomic, so two threads never draw the same
// temporary name; the process id in the name separates processes.
std::atomic<unsigned> g_tempCounter{0};

QString SysError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The message belongs to the handle, so it must be copied out before the handle is discarded, as
// Close does.
QString ZipError(zip_t* za) { return QString::fromUtf8(zip_error_strerror(zip_get_error(za))); }

QString ZipError(zip_file_t* zf) { return QString::fromUtf8(zip_error_strerror(zip_file_get_error(zf))); }

[[noreturn]] void Refuse(const QString& name, const QString& why)
{
    throw Exception(QStringLiteral("Tiltott ZIP bejegyzés (%1): %2").arg(why, name));
}

// One descriptor, closed when it goes out of scope.
struct TFd {
    int fd = -1;
    explicit TFd(int f = -1) : fd(f) {}
    ~TFd() { if (fd >= 0) ::close(fd); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    // The source is left at -1, so a descriptor has one owner and is closed once.
    TFd(TFd&& o) noexcept : fd(o.fd) { o.fd = -1; }
    // Closes the descriptor held so far before taking the new one; the walk in OpenFolder relies
    // on this to let go of each parent.
    TFd& operator=(TFd&& o) noexcept
    {
        if (this != &o) {
            if (fd >= 0)
                ::close(fd);
            fd = o.fd;
            o.fd = -1;
        }
        return *this;
    }
};

// What PlanEntries settled about one entry; extraction works from this and does not interpret the
// name again.
struct TEntryPlan {
    // Entries are opened by index, so two of the same name each give their own content, the later
    // file replacing the earlier.
    zip_uint64_t Index = 0;
    QString Name;                  // as in the archive
    QList<QByteArray> Components;  // the path below the target folder
    bool IsFolder = false;
    // Applies to files only; folders are created with 0755 whatever the archive says.
    mode_t Mode = 0644;
    // -1 when the archive states no size: the length check is then skipped and the progress
    // procedure gets -1 as the total.
    qint64 Size = -1;
};

// The path of an entry below the target folder, or a refusal. Backslashes
// count as separators, as the archives of Windows tools use them.
QList<QByteArray> SafeComponents(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Tested after the backslashes are turned, so "\x" and "\\host\x" are refused along with "/x".
    if (path.startsWith(QLatin1Char('/')))
        Refuse(name, QStringLiteral("abszolút útvonal"));
    // Refuses "C:\x" and also "C:x", which has no separator after the colon.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        Refuse(name, QStringLiteral("meghajtó betűjel"));
    QList<QByteArray> parts;
    // Whole parts are compared: "a..b" is an ordinary name, while "a/../b" is refused even though
    // it would end up inside the target. Empty parts vanish, so "a\.\b//c.txt" gives a, b, c.txt.
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            Refuse(name, QStringLiteral("a célmappán kívülre mutat"));
        if (part != QLatin1String("."))
            parts.append(QFile::encodeName(part));
    }
    // May be empty, as for "./": for a folder that means the target itself, and PlanEntries
    // refuses it for a file.
    return parts;
}

// Judges every entry in the order of the archive and raises at the first one refused, so a
// returned plan covers the whole archive.
QList<TEntryPlan> PlanEntries(zip_t* za)
{
    const zip_int64_t count = zip_get_num_entries(za, 0);
    QList<TEntryPlan> plan;
    for (zip_int64_t i = 0; i < count; ++i) {
        TEntryPlan entry;
        entry.Index = zip_uint64_t(i);
        const char* rawName = zip_get_name(za, entry.Index, ZIP_FL_ENC_GUESS);
        if (!rawName)
            throw Exception(QStringLiteral("Hibás ZIP állomány: %1").arg(ZipError(za)));
        entry.Name = QString::fromUtf8(rawName);

        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, entry.Index, 0, &opsys, &attributes) != 0)
            throw Exception(QStringLiteral("Hibás ZIP állomány: %1").arg(ZipError(za)));
        // Archives made on Unix keep the file mode in the upper 16 bits: 0x81A40000 gives 0100644,
        // a regular file with 0644. For other systems the mode counts as 0, meaning neither type
        // nor permissions are known.
        const mode_t unixMode = opsys == ZIP_OPSYS_UNIX ? mode_t(attributes >> 16) : 0;
        const mode_t type = unixMode & S_IFMT;
        if (type == S_IFLNK)
            Refuse(entry.Name, QStringLiteral("szimbolikus link"));
        // An unknown type (0) passes; devices, pipes and sockets do not.
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            Refuse(entry.Name, QStringLiteral("nem közönséges fájl"));

        // Must look at the raw name, because the trailing separator is lost once the name is
        // split.
        entry.IsFolder = type == S_IFDIR || entry.Name.endsWith(QLatin1Char('/'))
                         || entry.Name.endsWith(QLatin1Char('\\'));
        entry.Components = SafeComponents(entry.Name);
        if (entry.Components.isEmpty() && !entry.IsFolder)
            Refuse(entry.Name, QStringLiteral("üres név"));
        // The mask drops the setuid, setgid and sticky bits, and the owner can always read and
        // write: 0444 becomes 0644, 0555 becomes 0755. Without permission bits the default 0644
        // stays.
        if (!entry.IsFolder && (unixMode & 0777) != 0)
            entry.Mode = (unixMode & 0777) | S_IRUSR | S_IWUSR;

        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, entry.Index, 0, &st) != 0)
            throw Exception(QStringLiteral("Hibás ZIP állomány: %1").arg(ZipError(za)));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            Refuse(entry.Name, QStringLiteral("titkosított"));
        if (st.valid & ZIP_STAT_SIZE)
            entry.Size = qint64(st.size);
        plan.append(entry);
    }
    return plan;
}

// Opens (creating when missing) the folder of the first `depth` components
// below the target, one level at a time; a link on the way is never followed.
TFd OpenFolder(int targetFd, const TEntryPlan& entry, qsizetype depth)
{
    // Works on a duplicate, so closing each level on the way leaves the caller's descriptor open.
    // With depth 0 the duplicate of the target is the result.
    TFd current(::dup(targetFd));
    if (current.fd < 0)
        throw Exception(QStringLiteral("A célmappa nem nyitható meg: %1").arg(SysError(errno)));
    for (qsizetype i = 0; i < depth; ++i) {
        const QByteArray& part = entry.Components.at(i);
        // EEXIST is accepted without asking what exists; the openat below fails if it is a file or
        // a link.
        if (::mkdirat(current.fd, part.constData(), 0755) != 0 && errno != EEXIST)
            throw Exception(QStringLiteral("A mappa nem hozható létre (%1): %2")
                                .arg(entry.Name, SysError(errno)));
        TFd next(::openat(current.fd, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.fd < 0)
            throw Exception(QStringLiteral("A mappa nem nyitható meg (%1): %2")
                                .arg(entry.Name, SysError(errno)));
        current = std::move(next);
    }
    return current;
}

// write may take fewer bytes than offered, so the rest is offered again until nothing is left; a
// call interrupted by a signal is repeated.
void WriteAll(int fd, const char* data, size_t size, const QString& name)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Exception(QStringLiteral("A fájl nem írható (%1): %2").arg(name, SysError(errno)));
        }
        data += n;
        size -= size_t(n);
    }
}

// The content goes to a temporary file beside the final name, and only a complete entry with its
// mode set is renamed, so an earlier file of that name survives a failed extraction.
void ExtractFile(zip_t* za, int targetFd, const TEntryPlan& entry, const TZipProgressProc& progress,
                 QByteArray& buffer)
{
    // For "a/b/c.txt" this opens a, then b, and leaves c.txt as the final name. PlanEntries
    // guarantees at least one component for a file.
    TFd folder = OpenFolder(targetFd, entry, entry.Components.size() - 1);
    const QByteArray finalName = entry.Components.last();

    QByteArray tempName;
    TFd out;
    for (int attempt = 0; out.fd < 0; ++attempt) {
        tempName = QByteArrayLiteral(".tvxpart_") + QByteArray::number(::getpid()) + '_'
                   + QByteArray::number(g_tempCounter.fetch_add(1));
        // O_EXCL never reuses an existing file; a taken name leads to another try with the next
        // counter value, while any other error raises at once. The file stays private to its owner
        // until its final mode is set.
        out.fd = ::openat(folder.fd, tempName.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out.fd < 0 && (errno != EEXIST || attempt > 100))
            throw Exception(QStringLiteral("A fájl nem hozható létre (%1): %2").arg(entry.Name, SysError(errno)));
    }
    // The half-written file goes when anything below fails.
    struct TTempGuard {
        // The guard borrows the folder descriptor and the name. Both are declared earlier and so
        // outlive it: the unlink runs before the folder is closed.
        int folderFd;
        const QByteArray& name;
        bool keep = false;
        ~TTempGuard() { if (!keep) ::unlinkat(folderFd, name.constData(), 0); }
    } guard{folder.fd, tempName};

    zip_file_t* zf = zip_fopen_index(za, entry.Index, 0);
    if (!zf)
        throw Exception(QStringLiteral("A ZIP bejegyzés nem olvasható (%1): %2").arg(entry.Name, ZipError(za)));
    struct TZipFileGuard {
        zip_file_t* zf;
        ~TZipFileGuard() { if (zf) zip_fclose(zf); }
    } zipGuard{zf};

    qint64 position = 0;
    // A first report at 0 goes out even for an empty entry. An exception from the progress
    // procedure ends the extraction, and the guards clean up.
    if (progress)
        progress(entry.Name, 0, entry.Size, false);
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            throw Exception(QStringLiteral("Hibás ZIP bejegyzés (%1): %2").arg(entry.Name, ZipError(zf)));
        if (n == 0)
            break;
        WriteAll(out.fd, buffer.constData(), size_t(n), entry.Name);
        position += n;
        if (progress)
            progress(entry.Name, position, entry.Size, false);
    }
    // Closed by hand to see the error code, which the guard ignores; clearing the guard's pointer
    // prevents a second close.
    const int closeError = zip_fclose(zf);
    zipGuard.zf = nullptr;
    if (closeError != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, closeError);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw Exception(QStringLiteral("Hibás ZIP bejegyzés (%1): %2").arg(entry.Name, text));
    }
    // An entry stated as 1000 bytes must give exactly 1000; 999 or 1001 is refused.
    if (entry.Size >= 0 && position != entry.Size)
        throw Exception(QStringLiteral("Hibás ZIP bejegyzés (%1): csonka adat").arg(entry.Name));

    if (::fchmod(out.fd, entry.Mode) != 0 || ::close(out.fd) != 0) {
        out.fd = -1;
        throw Exception(QStringLiteral("A fájl nem írható (%1): %2").arg(entry.Name, SysError(errno)));
    }
    out.fd = -1;
    // Renaming replaces a file or link of that name, never what a link points to.
    if (::renameat(folder.fd, tempName.constData(), folder.fd, finalName.constData()) != 0)
        throw Exception(QStringLiteral("A fájl nem hozható létre (%1): %2").arg(entry.Name, SysError(errno)));
    guard.keep = true;
}

}  // namespace

// Entries finished before a failure stay in the target folder; only the file in progress is
// removed.
void ExtractZip(const QString& Archive, const QString& TargetFolder, const TZipProgressProc& Progress)
{
    int errorCode = 0;
    zip_t* za = zip_open(QFile::encodeName(Archive).constData(), ZIP_RDONLY, &errorCode);
    if (!za) {
        // There is no handle to ask when opening fails, so the text is built from the bare code
        // and copied before zip_error_fini releases it.
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw Exception(QStringLiteral("A ZIP állomány nem nyitható meg: %1 (%2)").arg(Archive, text));
    }
    struct TZipGuard {
        zip_t* za;
        ~TZipGuard() { zip_discard(za); }
    } zipGuard{za};

    const QList<TEntryPlan> plan = PlanEntries(za);

    if (!QDir().mkpath(TargetFolder))
        throw Exception(QStringLiteral("A célmappa nem hozható létre: %1").arg(TargetFolder));
    // Every entry is reached from this descriptor, not by path. The target itself may be a link;
    // only the levels below it may not.
    TFd target(::open(QFile::encodeName(TargetFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (target.fd < 0)
        throw Exception(QStringLiteral("A célmappa nem nyitható meg: %1 (%2)").arg(TargetFolder, SysError(errno)));

    QByteArray buffer(qsizetype(kChunk), Qt::Uninitialized);
    for (const TEntryPlan& entry : plan) {
        // For a folder all components are walked, and the returned descriptor closes at once.
        if (entry.IsFolder)
            OpenFolder(target.fd, entry, entry.Components.size());
        else
            ExtractFile(za, target.fd, entry, Progress, buffer);
    }
}

// ---------------------------------------------------------------------------

struct TZipWriter::TImpl {
    QString Archive;
    // Null once Close has run, whether it succeeded or not; Close and the destructor test this.
    zip_t* Za = nullptr;
    TCompression Compression = TCompression::Deflate;
    // Sum of the uncompressed sizes, the scale for the progress of Close.
    qint64 TotalBytes = 0;
    // Points at the argument of Close and is followed only while zip_close runs.
    const TZipProgressProc* Progress = nullptr;

    [[noreturn]] void Fail(const QString& what) const
    {
        throw Exception(QStringLiteral("ZIP hiba (%1, %2): %3").arg(Archive, what, ZipError(Za)));
    }

    // libzip owns the source once zip_file_add succeeds; when it fails the source is still ours
    // and is freed here. A name already queued is replaced.
    void Add(const QString& name, zip_source_t* source, unsigned mode, bool compress)
    {
        const zip_int64_t index = zip_file_add(Za, name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            Fail(name);
        }
        const zip_uint64_t idx = zip_uint64_t(index);
        // Puts the mode in the upper half of the attributes, where PlanEntries looks for it.
        if (zip_set_file_compression(Za, idx, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0
            || zip_file_set_external_attributes(Za, idx, 0, ZIP_OPSYS_UNIX, zip_uint32_t(mode) << 16) != 0)
            Fail(name);
    }
};

// Existing content is disregarded because of ZIP_TRUNCATE.
TZipWriter::TZipWriter(const QString& Archive, TCompression Compression)
    : FImpl(std::make_unique<TImpl>())
{
    FImpl->Archive = Archive;
    FImpl->Compression = Compression;
    int errorCode = 0;
    FImpl->Za = zip_open(QFile::encodeName(Archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!FImpl->Za) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw Exception(QStringLiteral("A ZIP állomány nem hozható létre: %1 (%2)").arg(Archive, text));
    }
}

TZipWriter::~TZipWriter()
{
    if (FImpl->Za)
        zip_discard(FImpl->Za);
}

void TZipWriter::AddFile(const QString& NameInArchive, const QString& SourceFile, unsigned UnixMode)
{
    const QFileInfo info(SourceFile);
    if (!info.isFile() || !info.isReadable())
        throw Exception(QStringLiteral("A fájl nem olvasható: %1").arg(SourceFile));
    // 0 asks for the permissions of the source file, with 0644 if they cannot be read. Any other
    // value is stored as given, so it should carry the file type bits too.
    if (UnixMode == 0) {
        struct stat st;
        UnixMode = ::stat(QFile::encodeName(SourceFile).constData(), &st) == 0
                       ? unsigned(S_IFREG | (st.st_mode & 0777))
                       : unsigned(S_IFREG | 0644);
    }
    // The file is read only when the archive is written, piece by piece.
    zip_source_t* source = zip_source_file(FImpl->Za, QFile::encodeName(SourceFile).constData(), 0, -1);
    if (!source)
        FImpl->Fail(SourceFile);
    FImpl->Add(NameInArchive, source, UnixMode, FImpl->Compression == TCompression::Deflate);
    FImpl->TotalBytes += info.size();
}

void TZipWriter::AddData(const QString& NameInArchive, const QByteArray& Data, unsigned UnixMode)
{
    if (UnixMode == 0)
        UnixMode = S_IFREG | 0644;
    // libzip frees the copy once the archive is written.
    void* copy = std::malloc(size_t(qMax<qsizetype>(Data.size(), 1)));
    // Empty data still asked for one byte, since malloc(0) may return null and would look like a
    // lack of memory here.
    if (!copy)
        throw Exception(QStringLiteral("Nincs elég memória: %1").arg(NameInArchive));
    std::memcpy(copy, Data.constData(), size_t(Data.size()));
    zip_source_t* source = zip_source_buffer(FImpl->Za, copy, zip_uint64_t(Data.size()), 1);
    // Without a source nothing else owns the copy, so it is freed here; from then on it goes with
    // the source, also when Add fails.
    if (!source) {
        std::free(copy);
        FImpl->Fail(NameInArchive);
    }
    FImpl->Add(NameInArchive, source, UnixMode, FImpl->Compression == TCompression::Deflate);
    FImpl->TotalBytes += Data.size();
}

// "docs" is stored as "docs/", the ending that marks a folder for PlanEntries as well.
void TZipWriter::AddFolder(const QString& NameInArchive)
{
    QString name = NameInArchive;
    if (!name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    const zip_int64_t index = zip_dir_add(FImpl->Za, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0
        || zip_file_set_external_attributes(FImpl->Za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                            zip_uint32_t(S_IFDIR | 0755) << 16) != 0)
        FImpl->Fail(NameInArchive);
}

// The queued files are read here, so they must still exist and be readable. A second call does
// nothing, and a failed one cannot be repeated, as the handle is gone.
void TZipWriter::Close(const TZipProgressProc& Progress)
{
    if (!FImpl->Za)
        return;
    if (Progress) {
        FImpl->Progress = &Progress;
        // Reports come at steps of about one percent, as a fraction turned into bytes: 0.25 of
        // 4000 is reported as 1000. Exceptions of the progress procedure are swallowed here, but
        // the final call after zip_close lets them through.
        zip_register_progress_callback_with_state(
            FImpl->Za, 0.01,
            [](zip_t*, double done, void* ud) {
                const TImpl* impl = static_cast<const TImpl*>(ud);
                try {
                    (*impl->Progress)(QFileInfo(impl->Archive).fileName(),
                                      qint64(done * double(impl->TotalBytes)), impl->TotalBytes, true);
                } catch (...) {
                    // libzip is C: nothing may leave the callback
                }
            },
            nullptr, FImpl.get());
    }
    // A failed zip_close leaves the handle open, so it is discarded here, after its error text has
    // been copied.
    if (zip_close(FImpl->Za) != 0) {
        const QString text = ZipError(FImpl->Za);
        zip_discard(FImpl->Za);
        FImpl->Za = nullptr;
        throw Exception(QStringLiteral("A ZIP állomány nem írható: %1 (%2)").arg(FImpl->Archive, text));
    }
    // A successful zip_close has freed the handle; null keeps the destructor from discarding it
    // again.
    FImpl->Za = nullptr;
    // libzip's last report may fall short of the end.
    if (Progress)
        Progress(QFileInfo(FImpl->Archive).fileName(), FImpl->TotalBytes, FImpl->TotalBytes, true);
}

}  // namespace ziparchive
