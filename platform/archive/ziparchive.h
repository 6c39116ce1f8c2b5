#pragma once
// ZIP archives: safe extraction into a folder and a small writer.

#include <QString>
#include <functional>
#include <memory>

namespace ziparchive {

// Progress of one entry: its name in the archive, the bytes done so far, its
// uncompressed size, and whether the archive is being written (true) or
// read (false).
using TZipProgressProc = std::function<void(const QString& FileName, qint64 Position,
                                            qint64 UncompressedSize, bool ForWriting)>;

// Extracts every entry of Archive into TargetFolder (created when missing),
// replacing files of the same name. Each file is streamed into a temporary
// file beside its place and renamed into it only when its data checked out.
// Before anything is written, the whole archive is checked: an entry whose
// path would leave the target folder (absolute, drive letter, "..", also
// with "\" as the separator) or that is a symbolic link refuses the archive.
// Raises Exception on every refusal and error (a wrong CRC included).
void ExtractZip(const QString& Archive, const QString& TargetFolder,
                const TZipProgressProc& Progress = {});

// Writes a new ZIP archive; it is complete on disk after Close().
class TZipWriter {
public:
    enum class TCompression { Deflate, Store };

    // Raises Exception when the file cannot be created. An existing file is
    // replaced on Close().
    explicit TZipWriter(const QString& Archive, TCompression Compression = TCompression::Deflate);
    ~TZipWriter();   // without Close() nothing is written
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // UnixMode is the full st_mode of the entry (type and permission bits);
    // 0 takes the source file's permissions, 0644 for data.
    void AddFile(const QString& NameInArchive, const QString& SourceFile, unsigned UnixMode = 0);
    void AddData(const QString& NameInArchive, const QByteArray& Data, unsigned UnixMode = 0);
    void AddFolder(const QString& NameInArchive);
    // Writes the archive; Progress is called as the data are compressed.
    void Close(const TZipProgressProc& Progress = {});

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

}  // namespace ziparchive
