#pragma once
// An ini-file reader and writer of the RTL's kind (TMemIniFile): sections and
// keys compare without regard to case, order is kept, lines end in CR LF.
// Files are read as UTF-8 when they start with a byte-order mark, else as
// windows-1250; they are written in the encoding they were read in (new
// files: windows-1250 unless told otherwise).
//
// - Lines are "[section]", "key=value" (key and value trimmed), or anything
//   else (comments starting with ';', blank and unknown lines), which is kept
//   where it stands when the file is written back. Lines before the first
//   section are kept but hold no keys. Of repeated keys the first counts; a
//   repeated section adds its keys to the first.
// - A given encoding is used both to read and to write. A file found in
//   windows-1250 that must take characters the code page lacks is written
//   as UTF-8 with a byte-order mark instead of losing them.
// - Line breaks in written values become blanks, so a value stays one line.
//   A key and value whose line would read back as a section header raise
//   EArgumentError.
// - ReadInteger takes decimal, "$1F" and "0x1F"; ReadBool is ReadInteger <> 0
//   ("0" false, any other integer true); ReadFloat takes the program's
//   decimal separator and also '.'; WriteFloat writes FloatToStr. Each gives
//   def when the key is missing or its text does not convert.
// - The constructor raises EInOutError when the file exists but cannot be read.

#include <QString>
#include <QStringList>
#include <memory>

class TIniFile {
public:
    enum class TEncoding { Utf8, Utf8Bom, Ansi };

    explicit TIniFile(const QString& fileName);
    TIniFile(const QString& fileName, TEncoding encoding);
    ~TIniFile();   // writes back changes (UpdateFile), never throws
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const;

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    int ReadInteger(const QString& section, const QString& ident, int def) const;
    double ReadFloat(const QString& section, const QString& ident, double def) const;
    bool ReadBool(const QString& section, const QString& ident, bool def) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteFloat(const QString& section, const QString& ident, double value);
    void WriteBool(const QString& section, const QString& ident, bool value);   // "1"/"0"

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;         // keys
    QStringList ReadSectionValues(const QString& section) const;   // "key=value"
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

    // Writes the file when something changed; raises EInOutError on failure.
    void UpdateFile();
    // Re-reads the file, dropping unsaved changes.
    void Reload();
    // Text of the whole file as it would be written.
    QString ToText() const;
    void SetText(const QString& text);

private:
    struct TData;
    std::unique_ptr<TData> d;
};
