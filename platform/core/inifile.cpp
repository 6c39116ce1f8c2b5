/*
 * Keeps an ini file in memory as sections holding lines, changes them there and writes the whole
 * text back. Load decodes the bytes and ParseLines splits them up; key lookups then go through
 * FindKey, and the typed writers all end in WriteString. Edits set the shared Modified flag, and
 * UpdateFile does nothing without it; ToText joins the lines again for saving. The destructor
 * calls UpdateFile too, so changes reach the disk without an explicit save.
 */
#include "platform/core/inifile.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <limits>
#include <vector>

namespace {

// One line of the file. Keys keep their original text until changed, so an
// untouched file is written back as it was read.
struct TLine {
    bool IsKey = false;
    QString Text;    // the line as read (raw lines, unchanged keys)
    QString Key;     // trimmed, original spelling
    QString Value;   // trimmed
    bool Changed = false;

    // A line read as "Name = x" goes out with its blanks until its value changes; then it is
    // rebuilt, as "Name=y".
    QString Output() const { return IsKey && Changed ? Key + u'=' + Value : Text; }
};

struct TSection {
    bool HasHeader = false;   // false only for the lines before the first section
    QString Name;
    // The header as read, so text after the closing bracket survives a rewrite although Name does
    // not hold it.
    QString HeaderText;
    std::vector<TLine> Lines;
};

// Does not trim: both sides must come trimmed, as the parsed names and keys do.
bool Same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Section names, like keys, are compared trimmed and without regard to case.
bool IsSection(const TSection& s, const QString& name)
{
    // Without the HasHeader test an empty section name would match the lines before the first
    // section, whose Name is empty too.
    return s.HasHeader && Same(s.Name, Trim(name));
}

// The result holds at least one element, the headerless one, even for empty text. A line break at
// the very end adds no empty line: "a=1" with or without it gives one line.
std::vector<TSection> ParseLines(const QString& text)
{
    std::vector<TSection> sections(1);
    const QStringView all(text);
    qsizetype start = 0;
    const qsizetype n = all.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        const QString line = all.mid(start, end - start).toString();
        // CR LF is passed over as one break; a CR or LF standing alone also ends a line.
        if (end < n && all[end] == u'\r' && end + 1 < n && all[end + 1] == u'\n')
            ++end;
        start = end + 1;

        const QString t = Trim(line);
        // Tested before the key, so "[a]=b" is a header. The name ends at the first closing
        // bracket: in "[ab]c" that is index 3, and two characters from index 1 give "ab".
        if (t.startsWith(u'[') && t.contains(u']')) {
            TSection s;
            s.HasHeader = true;
            s.Name = Trim(t.mid(1, t.indexOf(u']') - 1));
            s.HeaderText = line;
            sections.push_back(std::move(s));
            continue;
        }
        TLine l;
        l.Text = line;
        const qsizetype eq = t.indexOf(u'=');
        // A line starting with "=" has no key and stays raw. Only the first "=" divides, so
        // "a=b=c" gives key "a" and value "b=c". As t is trimmed, an indented ";" still marks a
        // comment.
        if (sections.back().HasHeader && !t.startsWith(u';') && eq > 0) {
            l.Key = Trim(t.left(eq));
            l.Value = Trim(t.mid(eq + 1));
            l.IsKey = !l.Key.isEmpty();
        }
        sections.back().Lines.push_back(std::move(l));
    }
    return sections;
}

// Integer text as the RTL's ReadInteger takes it: decimal, "$FF" or "0xFF".
bool ParseInt(const QString& text, int& out)
{
    QString s = Trim(text);
    bool negative = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negative = s.startsWith(u'-');
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(u'$')) {
        base = 16;
        s.remove(0, 1);
    } else if (s.size() > 2 && s.at(0) == u'0' && (s.at(1) == u'x' || s.at(1) == u'X')) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        return false;
    qint64 v = 0;
    for (const QChar c : s) {
        // A hex letter counts from 10, so "F" gives 15. "G" gives 16 and fails the test against
        // base below.
        const int d = base == 16 && c.isLetter() ? QChar::toLower(c.unicode()) - u'a' + 10
                      : c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                                                 : -1;
        if (d < 0 || d >= base)
            return false;
        v = v * base + d;
        // Checked after each digit, so v stays far below the 64-bit limit however long the text
        // is.
        if (v > 0xFFFFFFFFLL)
            return false;
    }
    // Hexadecimal takes all 32 bits, as the RTL's does ("$FFFFFFFF" = -1).
    if (base == 16)
        v = qint32(quint32(v));
    // The sign comes after the hexadecimal wrap, so "-$FFFFFFFF" gives 1. The range test must
    // follow it: 2147483648 is too large, but with a minus it is the smallest int and passes.
    if (negative)
        v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

// A line break in a value would start a new line of the file.
QString OneLine(const QString& value)
{
    if (!value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString s = value;
    // The pair goes first, so CR LF becomes one blank and not two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

}  // namespace

struct TIniFile::TData {
    QString FileName;
    // False lets Load choose the encoding from the file and UpdateFile move from the code page to
    // UTF-8; true holds both to Encoding.
    bool EncodingGiven = false;
    TEncoding Encoding = TEncoding::Utf8;
    std::vector<TSection> Sections;
    // Set by every edit that alters something, cleared by Load and by a successful UpdateFile.
    bool Modified = false;

    void Load();
    TLine* FindKey(const QString& section, const QString& ident);
    const TLine* FindKey(const QString& section, const QString& ident) const
    {
        // The cast only shares the search: the other overload changes nothing itself, and the
        // result is const again here.
        return const_cast<TData*>(this)->FindKey(section, ident);
    }
};

void TIniFile::TData::Load()
{
    // Emptied before the file is opened: if that raises during a reload, the object holds no
    // sections and has nothing to save.
    Sections = ParseLines(QString());
    Modified = false;
    QFile f(FileName);
    // A missing file is no error. The object starts empty, and the file comes into being with the
    // first UpdateFile after a change.
    if (!f.exists()) {
        if (!EncodingGiven)
            Encoding = TEncoding::Ansi;
        return;
    }
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2")
                              .arg(QFileInfo(FileName).absoluteFilePath(), f.errorString()));
    QByteArray bytes = f.readAll();
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // Taken off whatever encoding was given, so that it does not end up in the text of the first
    // line.
    if (bom)
        bytes.remove(0, 3);

    TEncoding enc = Encoding;
    if (!EncodingGiven) {
        // Only the mark makes a file UTF-8: windows-1250 bytes may happen to
        // form valid UTF-8 too.
        enc = bom ? TEncoding::Utf8Bom : TEncoding::Ansi;
        // Kept for UpdateFile, which writes the mark again for a file that was read with one.
        Encoding = enc;
    }
    const QString text = enc == TEncoding::Ansi ? codepage::DecodeAnsi(bytes)
                                                : QString::fromUtf8(bytes);
    Sections = ParseLines(text);
}

// Goes through all sections of that name in file order and stops at the first match, which is what
// makes repeated sections act as one. The pointer leads into the section's vector, so adding or
// removing lines or sections can invalidate it.
TLine* TIniFile::TData::FindKey(const QString& section, const QString& ident)
{
    const QString key = Trim(ident);
    for (TSection& s : Sections) {
        if (!IsSection(s, section))
            continue;
        for (TLine& l : s.Lines)
            if (l.IsKey && Same(l.Key, key))
                return &l;
    }
    return nullptr;
}

TIniFile::TIniFile(const QString& fileName) : d(std::make_unique<TData>())
{
    d->FileName = fileName;
    d->Load();
}

TIniFile::TIniFile(const QString& fileName, TEncoding encoding) : d(std::make_unique<TData>())
{
    d->FileName = fileName;
    // Both fields must be set before Load, which reads them to decide how to decode.
    d->EncodingGiven = true;
    d->Encoding = encoding;
    d->Load();
}

// An exception leaving a destructor would end the program, so a failed save only reaches the log.
// Code that must know whether the save worked calls UpdateFile itself beforehand.
TIniFile::~TIniFile()
{
    try {
        UpdateFile();
    } catch (const std::exception& e) {
        qWarning("TIniFile: %s", e.what());
    } catch (...) {
        qWarning("TIniFile: writing %s failed", qPrintable(d->FileName));
    }
}

const QString& TIniFile::FileName() const
{
    return d->FileName;
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    const TLine* l = d->FindKey(section, ident);
    // A key with an empty value gives the empty string; def is for a missing key only.
    return l ? l->Value : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int def) const
{
    const TLine* l = d->FindKey(section, ident);
    int v;
    return l && ParseInt(l->Value, v) ? v : def;
}

double TIniFile::ReadFloat(const QString& section, const QString& ident, double def) const
{
    const TLine* l = d->FindKey(section, ident);
    if (!l || l->Value.isEmpty())
        return def;
    double v;
    // The program's own settings go first, so text that is valid both ways is read by them.
    if (TryStrToFloat(l->Value, v))
        return v;
    // Files edited by hand, or written under other settings, often hold a point.
    TFormatSettings fs = FormatSettings();
    // Changes the local copy only; the program's settings stay as they are.
    fs.DecimalSeparator = u'.';
    if (TryStrToFloat(l->Value, v, fs))
        return v;
    return def;
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool def) const
{
    const TLine* l = d->FindKey(section, ident);
    int v;
    // "-1" and "$10" are true; a word such as "true" is no integer and gives def.
    return l && ParseInt(l->Value, v) ? v != 0 : def;
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    const QString v = Trim(OneLine(value));
    const QString written = Trim(ident) + u'=' + v;
    // Key "[a" with value "b]" would make the line "[a=b]". The test stands before any change, so
    // the data is untouched when it raises.
    if (written.startsWith(u'[') && written.contains(u']'))
        throw EArgumentError(QStringLiteral("The key \"%1\" with this value would read back as a section")
                                 .arg(Trim(ident)));
    if (TLine* l = d->FindKey(section, ident)) {
        // An equal value leaves Modified alone, so rewriting the same settings does not touch the
        // file. The comparison regards case, and the key keeps the spelling it has in the file.
        if (l->Value != v) {
            l->Value = v;
            l->Changed = true;
            d->Modified = true;
        }
        return;
    }
    TLine line;
    line.IsKey = true;
    line.Key = Trim(ident);
    line.Value = v;
    line.Changed = true;
    d->Modified = true;
    for (TSection& s : d->Sections) {
        if (!IsSection(s, section))
            continue;
        // After the last key of the section; comments and blank lines that
        // lead into the next section stay where they are.
        auto at = s.Lines.begin();
        for (auto it = s.Lines.begin(); it != s.Lines.end(); ++it)
            if (it->IsKey)
                at = it + 1;
        s.Lines.insert(at, std::move(line));
        // Stops at the first section of that name; later repeats get no copy.
        return;
    }
    if (!d->Sections.empty()) {
        // A blank line before a new section, unless there is one already.
        TSection& last = d->Sections.back();
        // True when nothing but the headerless element exists and it has no lines; a new file thus
        // does not begin with a blank line.
        const bool empty = !last.HasHeader && last.Lines.empty();
        if (!empty && (last.Lines.empty() || !Trim(last.Lines.back().Output()).isEmpty()))
            last.Lines.push_back(TLine{});
    }
    TSection s;
    s.HasHeader = true;
    s.Name = Trim(section);
    // ToText writes HeaderText and not Name, so a new section needs it built here.
    s.HeaderText = u'[' + s.Name + u']';
    s.Lines.push_back(std::move(line));
    d->Sections.push_back(std::move(s));
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& section) const
{
    for (const TSection& s : d->Sections)
        if (IsSection(s, section))
            return true;
    return false;
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    return d->FindKey(section, ident) != nullptr;
}

// File order, each name once in the spelling that came first; a section without keys is listed
// too.
QStringList TIniFile::ReadSections() const
{
    QStringList result;
    for (const TSection& s : d->Sections) {
        if (!s.HasHeader)
            continue;
        if (!result.contains(s.Name, Qt::CaseInsensitive))
            result.append(s.Name);
    }
    return result;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList result;
    for (const TSection& s : d->Sections) {
        if (!IsSection(s, section))
            continue;
        for (const TLine& l : s.Lines)
            if (l.IsKey && !result.contains(l.Key, Qt::CaseInsensitive))
                result.append(l.Key);
    }
    return result;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList result;
    // FindKey cannot return null here, as the key was just listed from the same section. For a
    // repeated key both calls settle on the first one.
    for (const QString& key : ReadSection(section))
        result.append(key + u'=' + d->FindKey(section, key)->Value);
    return result;
}

void TIniFile::EraseSection(const QString& section)
{
    auto& secs = d->Sections;
    const auto before = secs.size();
    // Takes out every section of that name along with its comments. The lines before the first
    // section never match, so they stay.
    std::erase_if(secs, [&](const TSection& s) { return IsSection(s, section); });
    if (secs.size() != before)
        d->Modified = true;
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    const QString key = Trim(ident);
    for (TSection& s : d->Sections) {
        if (!IsSection(s, section))
            continue;
        const auto before = s.Lines.size();
        // Every repeat goes, in all sections of that name; otherwise a later one would take the
        // deleted key's place in FindKey.
        std::erase_if(s.Lines, [&](const TLine& l) { return l.IsKey && Same(l.Key, key); });
        if (s.Lines.size() != before)
            d->Modified = true;
    }
}

void TIniFile::UpdateFile()
{
    if (!d->Modified)
        return;
    const QString text = ToText();
    TEncoding enc = d->Encoding;
    // A file found in the 8-bit code page turns UTF-8 (with a mark, so any
    // reader can tell) rather than lose the characters the code page lacks.
    if (enc == TEncoding::Ansi && !d->EncodingGiven && !codepage::IsAnsiRepresentable(text))
        enc = TEncoding::Utf8Bom;
    QByteArray bytes;
    if (enc == TEncoding::Ansi) {
        bytes = codepage::EncodeAnsi(text);
    } else {
        if (enc == TEncoding::Utf8Bom)
            bytes = "\xEF\xBB\xBF";
        bytes += text.toUtf8();
    }

    // Written beside the file and renamed over it, so a failure never leaves
    // a half-written file behind.
    QSaveFile f(d->FileName);
    // Each step runs only if the one before it succeeded, and commit does the renaming. After a
    // failure Modified is still set, so a later call or the destructor tries again.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2")
                              .arg(QFileInfo(d->FileName).absoluteFilePath(), reason));
    }
    // Recorded only after the commit. A file that turned UTF-8 stays so in later saves, even if
    // the characters that caused it are gone.
    d->Encoding = enc;
    d->Modified = false;
}

// If no encoding was given, it is chosen anew from what the file holds now.
void TIniFile::Reload()
{
    d->Load();
}

QString TIniFile::ToText() const
{
    QString result;
    for (const TSection& s : d->Sections) {
        if (s.HasHeader)
            result += s.HeaderText + QLatin1String("\r\n");
        for (const TLine& l : s.Lines)
            result += l.Output() + QLatin1String("\r\n");
    }
    return result;
}

void TIniFile::SetText(const QString& text)
{
    d->Sections = ParseLines(text);
    // Set without comparing, so the next UpdateFile writes even when the text is the same. The
    // encoding is not affected.
    d->Modified = true;
}
