#pragma once
// An ini-file reader and writer of the RTL's kind (TMemIniFile): sections and
// keys compare without regard to case, order is kept, lines end in CR LF.
// Files are read as UTF-8 when they start with a byte-order mark or are
// valid UTF-8, else as windows-1250; they are written in the encoding they
// were read in (new files: UTF-8 without BOM unless told otherwise).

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
