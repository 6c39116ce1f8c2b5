#pragma once
// The RTL's string and file-name routines that the system's code relies on.
// Positions are 1-based as in the RTL where the name says Pos/Copy.

#include <QString>
#include <QStringList>

#include <utility>

QString Trim(const QString& s);        // removes characters <= ' ' at both ends
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString UpperCase(const QString& s);   // locale-aware (Unicode)
QString LowerCase(const QString& s);
bool SameText(const QString& a, const QString& b);      // case-insensitive
int CompareText(const QString& a, const QString& b);
int CompareStr(const QString& a, const QString& b);
int Pos(const QString& sub, const QString& s, int offset = 1);   // 0 when absent
QString Copy(const QString& s, int index, int count);           // 1-based, clipped
QString LeftStr(const QString& s, int count);
QString RightStr(const QString& s, int count);
bool StartsText(const QString& sub, const QString& s);   // true for an empty sub
bool EndsText(const QString& sub, const QString& s);
bool ContainsText(const QString& s, const QString& sub);  // false for an empty sub
QString StringOfChar(QChar c, int count);
QString QuotedStr(const QString& s);                            // 'It''s'
QString AnsiQuotedStr(const QString& s, QChar quote);
// Text up to the closing quote with doubled quotes made single; s itself
// when it does not start with the quote or the quote is never closed.
QString AnsiDequotedStr(const QString& s, QChar quote);

enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
QString StringReplace(const QString& s, const QString& oldPattern,
                      const QString& newPattern, int flags);
// Every (old, new) pattern replaced in one pass over s, so text put in is
// never searched again. Where several patterns match at one place the
// longest wins, of equal length the first. Without rfReplaceAll only the
// first occurrence of each pattern is replaced.
QString StringReplaceMulti(const QString& s, const QList<std::pair<QString, QString>>& pairs, int flags);

// File names. Both '/' and '\\' count as delimiters when reading a name;
// PathDelim is '/'. The routines that touch the file system read '\\' as '/'.
// Empty names never exist.
constexpr QChar PathDelim = u'/';
QString IncludeTrailingPathDelimiter(const QString& s);
QString ExcludeTrailingPathDelimiter(const QString& s);
QString ExtractFilePath(const QString& fileName);   // with trailing delimiter
QString ExtractFileDir(const QString& fileName);    // without
QString ExtractFileName(const QString& fileName);
QString ExtractFileExt(const QString& fileName);    // with the dot
QString ChangeFileExt(const QString& fileName, const QString& ext);
QString ExpandFileName(const QString& fileName);
bool FileExists(const QString& fileName);
bool DirectoryExists(const QString& dir);
bool ForceDirectories(const QString& dir);
bool DeleteFile(const QString& fileName);
bool RenameFile(const QString& oldName, const QString& newName);   // false when newName exists
qint64 FileSize(const QString& fileName);   // -1 when absent or a folder
// Last write time as TDateTime (local time); -1 when absent or a folder.
double FileAge(const QString& fileName);
QString GetCurrentDir();
// Folder of the running program, with trailing delimiter.
QString ExtractProgramPath();
// Command line of the QCoreApplication, else of /proc/self/cmdline.
QString ParamStr(int index);   // 0 = full path of the program; "" out of range
int ParamCount();
