#include "base/kxtextfiles.h"
#include "base/kxrovid.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

#include <limits>

namespace {

using KxRovid::CRLF;

bool IsTrimmable(QChar c) { return c.unicode() <= u' '; }

QString TrimBoth(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && IsTrimmable(s.at(b)))
        ++b;
    while (e > b && IsTrimmable(s.at(e - 1)))
        --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

// The RTL's StrToInt: leading blanks, a sign, decimal digits or hex after
// "$", "0x" or "x"; the value must fit an int.
int StrToIntChecked(const QString& s)
{
    const auto fail = [&s]() -> int {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    };
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (s.at(i) == u'-' || s.at(i) == u'+')) {
        negative = s.at(i) == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && s.at(i) == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && s.at(i) == u'0' && (s.at(i + 1) == u'x' || s.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    } else if (i < n && (s.at(i) == u'x' || s.at(i) == u'X')) {
        base = 16;
        ++i;
    }
    if (i >= n)
        return fail();
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return fail();
        value = value * base + digit;
        // Hex literals may spell the full 32-bit pattern, as in the RTL.
        if (value > (base == 16 ? qint64(0xFFFFFFFF) : qint64(std::numeric_limits<int>::max()) + 1))
            return fail();
    }
    if (base == 16 && !negative)
        return int(quint32(value));
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fail();
    return int(value);
}

QString AbsoluteName(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

void WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    // Written beside the file and renamed over it, so a failure leaves the
    // old file as it was; where the folder is not writable, written in place.
    // Unbuffered, so a short write (a full disk, a size limit) shows in
    // write()'s count: a buffered commit() reports success over a cut file.
    QSaveFile f(fileName);
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(AbsoluteName(fileName), reason));
    }
}

QByteArray ReadWholeFile(const QString& fileName)
{
    QFile f(fileName);
    if (QFileInfo(fileName).isDir() || !f.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo(fileName).isDir() ? QStringLiteral("Is a directory") : f.errorString();
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(AbsoluteName(fileName), reason));
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Read error on file \"%1\". %2").arg(AbsoluteName(fileName), f.errorString()));
    return bytes;
}

QByteArray Encode(const QString& text, kxtextfiles::TTextEncoding encoding)
{
    using kxtextfiles::TTextEncoding;
    switch (encoding) {
    case TTextEncoding::Ansi:
        return codepage::EncodeAnsi(text);
    case TTextEncoding::Ascii: {
        QByteArray out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // A surrogate pair is one character and gives one '?'.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            out.append(c.unicode() < 128 ? char(c.unicode()) : '?');
        }
        return out;
    }
    case TTextEncoding::Utf8:
        return text.toUtf8();
    case TTextEncoding::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE);
        return enc.encode(text);
    }
    case TTextEncoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return enc.encode(text);
    }
    }
    return codepage::EncodeAnsi(text);
}

QString DecodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder dec(encoding, QStringConverter::Flag::Stateless);
    return dec.decode(bytes);
}

}  // namespace

namespace kxtextfiles {

// ---------------------------------------------------------------- string arrays and lists

TStringDynArray MakeStringArray(std::initializer_list<QString> Values)
{
    return TStringDynArray(Values);
}

TStringDynArray StringListToArray(const QStringList& List)
{
    return List;
}

void StringArrayToList(const TStringDynArray& Arr, QStringList& List)
{
    List = Arr;
}

void ValuesToList(std::initializer_list<QString> Values, QStringList& List)
{
    List = QStringList(Values);
}

void AddToStringArray(const QString& S, TStringDynArray& Arr, bool Unique)
{
    if (Unique && Arr.contains(S, Qt::CaseSensitive))
        return;
    Arr.append(S);
}

int IndexOfStringArray(const QString& S, const TStringDynArray& Arr, bool CaseSensitive)
{
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype i = 0; i < Arr.size(); ++i) {
        if (Arr.at(i).compare(S, cs) == 0)
            return int(i);
    }
    return -1;
}

TIntegerDynArray StrArrayToIntArray(const TStringDynArray& Arr)
{
    TIntegerDynArray result;
    result.reserve(Arr.size());
    for (const QString& s : Arr)
        result.append(StrToIntChecked(s));
    return result;
}

void AddTextLines(const QString& Text, QStringList& Target, bool Unique, bool Bulk,
                  Qt::CaseSensitivity TargetCase)
{
    AddStringsTo(KxRovid::SplitLines(Text), Target, Unique, Bulk, TargetCase);
}

void AddStringsTo(const QStringList& Source, QStringList& Target, bool Unique, bool Bulk,
                  Qt::CaseSensitivity TargetCase)
{
    Q_UNUSED(Bulk);   // a QStringList has no update bracket to open
    if (!Unique) {
        Target.append(Source);
        return;
    }
    const auto key = [TargetCase](const QString& s) {
        return TargetCase == Qt::CaseSensitive ? s : s.toCaseFolded();
    };
    QSet<QString> present;
    present.reserve(Target.size() + Source.size());
    for (const QString& s : std::as_const(Target))
        present.insert(key(s));
    for (const QString& s : Source) {
        if (!present.contains(key(s))) {
            present.insert(key(s));
            Target.append(s);
        }
    }
}

void RemoveEmptyLines(QStringList& List, bool TrimLines)
{
    QStringList kept;
    kept.reserve(List.size());
    for (const QString& line : std::as_const(List)) {
        const QString s = TrimLines ? TrimBoth(line) : line;
        if (!s.isEmpty())
            kept.append(s);
    }
    if (kept.size() != List.size())
        List = kept;
}

// ---------------------------------------------------------------- joining and splitting

QString JoinStrings(const QStringList& List, const QString& Separator, const QString& Quote,
                    bool KeepEmpty)
{
    QString result;
    bool first = true;
    for (const QString& item : List) {
        if (item.isEmpty() && !KeepEmpty)
            continue;
        if (!first)
            result += Separator;
        result += QuoteText(item, Quote);
        first = false;
    }
    return result;
}

QString JoinValues(std::initializer_list<QString> Values, const QString& Separator,
                   const QString& Quote, bool KeepEmpty)
{
    return JoinStrings(QStringList(Values), Separator, Quote, KeepEmpty);
}

QString JoinStringArray(const TStringDynArray& Arr, const QString& Separator, const QString& Quote,
                        bool KeepEmpty)
{
    return JoinStrings(Arr, Separator, Quote, KeepEmpty);
}

bool IsQuotedText(const QString& Text, const QString& Quote)
{
    return !Quote.isEmpty() && Text.size() >= 2 * Quote.size() && Text.startsWith(Quote)
        && Text.endsWith(Quote);
}

QString QuoteText(const QString& Text, const QString& Quote)
{
    if (Quote.isEmpty() || IsQuotedText(Text, Quote))
        return Text;
    return Quote + Text + Quote;
}

QString UnquoteText(const QString& Text, const QString& Quote)
{
    if (!IsQuotedText(Text, Quote))
        return Text;
    return Text.mid(Quote.size(), Text.size() - 2 * Quote.size());
}

int PosOutsideQuotesEx(const QString& SubStr, const QString& S, int From, const QString& Quote,
                       bool CaseSensitive)
{
    if (SubStr.isEmpty())
        return 0;
    const qsizetype n = S.size();
    qsizetype pos = From < 1 ? 0 : qsizetype(From) - 1;
    if (pos >= n)
        return 0;
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (Quote.isEmpty()) {
        const qsizetype p = S.indexOf(SubStr, pos, cs);
        return p < 0 ? 0 : int(p + 1);
    }
    // Quotes toggle the inside state; a quote and the sought text starting at
    // the same place count as a quote. Each search is bounded so that calling
    // this piece by piece over a long text stays linear.
    const qsizetype qlen = Quote.size();
    const QStringView text(S);
    qsizetype sub = -1;   // next occurrence of SubStr at or after pos, when known
    for (;;) {
        if (sub < pos) {
            sub = S.indexOf(SubStr, pos, cs);
            if (sub < 0)
                return 0;
        }
        const qsizetype windowEnd = qMin(n, sub + qlen);
        const qsizetype q = text.mid(pos, windowEnd - pos).indexOf(Quote);
        if (q < 0)
            return int(sub + 1);
        // Inside quotes: skip to behind the closing quote.
        const qsizetype close = S.indexOf(Quote, pos + q + qlen);
        if (close < 0)
            return 0;
        pos = close + qlen;
        if (pos >= n)
            return 0;
    }
}

int PosOutsideQuotes(const QString& SubStr, const QString& S, int From, const QString& Quote)
{
    return PosOutsideQuotesEx(SubStr, S, From, Quote, false);
}

void SplitToList(const QString& Text, const QString& Separator, QStringList& List,
                 const QString& Quote, bool TrimItems)
{
    List.clear();
    const qsizetype n = Text.size();
    const qsizetype qlen = Quote.size();
    const auto addPiece = [&](QString piece) {
        if (qlen > 0) {
            const qsizetype first = piece.indexOf(Quote);
            const qsizetype last = first < 0 ? -1 : piece.lastIndexOf(Quote);
            // Only a piece with an opening and a closing quote is cut down to
            // what they enclose; anything else goes into the list as it is.
            if (first >= 0 && last >= first + qlen)
                piece = UnquoteText(piece.mid(first, last + qlen - first), Quote);
        }
        List.append(TrimItems ? TrimBoth(piece) : piece);
    };
    qsizetype pos = 0;
    while (pos < n) {
        const int found = PosOutsideQuotesEx(Separator, Text, int(pos + 1), Quote, true);
        if (found == 0) {
            addPiece(Text.mid(pos));
            break;
        }
        const qsizetype sep = found - 1;
        addPiece(Text.mid(pos, sep - pos));
        pos = sep + Separator.size();
        if (pos >= n)
            addPiece(QString());
    }
}

void SplitToStringArray(const QString& Text, const QString& Separator, TStringDynArray& Arr,
                        const QString& Quote, bool TrimItems)
{
    SplitToList(Text, Separator, Arr, Quote, TrimItems);
}

void AppendWithSeparator(QString& S, const QString& Separator, const QString& Item, bool SkipEmpty)
{
    if (!S.isEmpty() && (!SkipEmpty || !Item.isEmpty()))
        S += Separator;
    S += Item;
}

QString ConcatWithSeparator(const QString& S, const QString& Separator, const QString& Item,
                            bool SkipEmpty)
{
    QString result = S;
    AppendWithSeparator(result, Separator, Item, SkipEmpty);
    return result;
}

// ---------------------------------------------------------------- replacement and normalising

QString ReplaceStrCount(const QString& Text, const QString& OldPattern, const QString& NewPattern,
                        bool CaseSensitive, int Count)
{
    if (OldPattern.isEmpty() || Count == 0 || Text.isEmpty())
        return Text;
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype found = Text.indexOf(OldPattern, 0, cs);
    if (found < 0)
        return Text;
    QString result;
    result.reserve(Text.size());
    qsizetype from = 0;
    int done = 0;
    while (found >= 0 && (Count < 0 || done < Count)) {
        result += QStringView(Text).mid(from, found - from);
        result += NewPattern;
        from = found + OldPattern.size();
        ++done;
        found = Text.indexOf(OldPattern, from, cs);
    }
    result += QStringView(Text).mid(from);
    return result;
}

QString ReplaceTextCount(const QString& Text, const QString& OldPattern, const QString& NewPattern,
                         int Count)
{
    return ReplaceStrCount(Text, OldPattern, NewPattern, false, Count);
}

namespace {

// Writes Text with every line break (CR LF, CR, LF) given as lineBreak,
// TAB as tab and space as space (null: kept as they are).
QString MapBreaks(const QString& Text, const QString& lineBreak, const QString* tab,
                  const QString* space)
{
    QString result;
    result.reserve(Text.size() + Text.size() / 16);
    const qsizetype n = Text.size();
    qsizetype run = 0;   // start of the pending run of plain characters
    const auto flush = [&](qsizetype end) {
        if (end > run)
            result += QStringView(Text).mid(run, end - run);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = Text.at(i).unicode();
        if (c == u'\r' || c == u'\n') {
            flush(i);
            result += lineBreak;
            if (c == u'\r' && i + 1 < n && Text.at(i + 1) == u'\n')
                ++i;
            run = i + 1;
        } else if ((tab && c == u'\t') || (space && c == u' ')) {
            flush(i);
            result += c == u'\t' ? *tab : *space;
            run = i + 1;
        }
    }
    flush(n);
    return result;
}

}  // namespace

QString NormalizeLineBreaks(const QString& Text)
{
    return MapBreaks(Text, CRLF, nullptr, nullptr);
}

QString ReplaceLineBreaks(const QString& Text, const QString& Replacement)
{
    return MapBreaks(Text, Replacement, nullptr, nullptr);
}

QString ReplaceWhiteSpace(const QString& Text, const QString& Replacement)
{
    return MapBreaks(Text, Replacement, &Replacement, &Replacement);
}

QString ReplaceControlChars(const QString& Text, const QString& Replacement, bool VTAsCR)
{
    QString result;
    result.reserve(Text.size());
    for (const QChar ch : Text) {
        const char16_t c = ch.unicode();
        if (c == 11 && VTAsCR)
            result += u'\r';
        else if (c >= 1 && c <= 31 && c != u'\t' && c != u'\n' && c != u'\r')
            result += Replacement;
        else
            result += ch;
    }
    return result;
}

QString RemoveNulChars(const QString& Text)
{
    if (!Text.contains(QChar(0)))
        return Text;
    QString result = Text;
    result.remove(QChar(0));
    return result;
}

QString RemoveHungarianAccents(const QString& Text)
{
    static const QHash<char16_t, char16_t> map = {
        {u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ö', u'O'}, {u'Ő', u'O'},
        {u'Ú', u'U'}, {u'Ü', u'U'}, {u'Ű', u'U'},
        {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ö', u'o'}, {u'ő', u'o'},
        {u'ú', u'u'}, {u'ü', u'u'}, {u'ű', u'u'},
    };
    QString result = Text;
    for (QChar& ch : result) {
        if (ch.unicode() < 0xC0)
            continue;
        const auto it = map.constFind(ch.unicode());
        if (it != map.constEnd())
            ch = QChar(it.value());
    }
    return result;
}

QString CapitalizeFirst(const QString& Text)
{
    if (Text.isEmpty())
        return Text;
    // The first character may be a surrogate pair.
    const qsizetype firstLen =
        (Text.size() > 1 && Text.at(0).isHighSurrogate() && Text.at(1).isLowSurrogate()) ? 2 : 1;
    return Text.left(firstLen).toUpper() + Text.mid(firstLen).toLower();
}

QString PadText(const QString& Text, int Length, bool PadLeft, QChar PadChar)
{
    if (Text.size() >= Length)
        return Text;
    const QString pad(Length - Text.size(), PadChar);
    return PadLeft ? pad + Text : Text + pad;
}

QString IndentLines(const QString& Text, int Indent)
{
    const QString prefix(qMax(0, Indent), u' ');
    QString result;
    for (const QString& line : KxRovid::SplitLines(Text)) {
        result += prefix;
        result += line;
        result += CRLF;
    }
    return result;
}

void AppendIndentedLine(int Indent, const QString& Text, QString& S)
{
    S += CRLF;
    S += QString(qMax(0, Indent), u' ');
    S += Text;
}

bool StartsWithStr(const QString& Text, const QString& Prefix, bool CaseSensitive)
{
    if (Text.size() < Prefix.size())
        return false;
    const QString head = Text.left(Prefix.size());
    return CaseSensitive ? head == Prefix : head.toUpper() == Prefix.toUpper();
}

bool EndsWithStr(const QString& Text, const QString& Suffix, bool CaseSensitive)
{
    if (Text.size() < Suffix.size())
        return false;
    const QString tail = Text.right(Suffix.size());
    return CaseSensitive ? tail == Suffix : tail.toUpper() == Suffix.toUpper();
}

// ---------------------------------------------------------------- characters

bool IsDigitChar(QChar C)
{
    return C.unicode() >= u'0' && C.unicode() <= u'9';
}

bool IsASCIILetter(QChar C)
{
    const char16_t c = C.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsLatinLetter(QChar C)
{
    const char16_t c = C.toLower().unicode();
    return c >= u'a' && c <= u'z';
}

bool IsDigitsOnly(const QString& Text)
{
    for (const QChar c : Text) {
        if (!IsDigitChar(c))
            return false;
    }
    return true;
}

QString ExtractDigits(const QString& Text)
{
    QString result;
    for (const QChar c : Text) {
        if (IsDigitChar(c))
            result += c;
    }
    return result;
}

// ---------------------------------------------------------------- whole files

void SaveTextToFileUTF8(const QString& FileName, const QString& Text)
{
    WriteWholeFile(FileName, Text.toUtf8());
}

void SaveTextToFileEnc(const QString& FileName, const QString& Text, TTextEncoding Encoding)
{
    WriteWholeFile(FileName, Encode(Text, Encoding));
}

QString LoadTextFromFile(const QString& FileName)
{
    return DecodeFileText(ReadWholeFile(FileName));
}

bool HasByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString DecodeFileText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    return codepage::DecodeAnsi(bytes);
}

void SaveAnsiStringToFile(const QString& FileName, const QByteArray& Data)
{
    WriteWholeFile(FileName, Data);
}

QByteArray LoadAnsiStringFromFile(const QString& FileName)
{
    return ReadWholeFile(FileName);
}

QByteArray ToAnsiString(const QString& Text)
{
    return codepage::EncodeAnsi(Text);
}

}  // namespace kxtextfiles

// ---------------------------------------------------------------- TKXSimpleStringReplacer

TKXSimpleStringReplacer::TKXSimpleStringReplacer() = default;
TKXSimpleStringReplacer::~TKXSimpleStringReplacer() = default;

QString TKXSimpleStringReplacer::SearchAndReplace() const
{
    struct TEntry {
        QString Name;
        QString Value;
    };
    // Entries in list order, bucketed by the folded first character of the
    // name so that each position tries only the names that can match there.
    QList<TEntry> entries;
    QHash<char16_t, QList<int>> byFirst;
    for (const QString& line : FReplDict) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;   // no name
        entries.append({line.left(eq), line.mid(eq + 1)});
        byFirst[line.at(0).toCaseFolded().unicode()].append(int(entries.size() - 1));
    }
    if (entries.isEmpty() || FTheText.isEmpty())
        return FTheText;

    const QString& text = FTheText;
    const qsizetype n = text.size();
    QString result;
    result.reserve(n);
    qsizetype run = 0;
    qsizetype pos = 0;
    while (pos < n) {
        const auto bucket = byFirst.constFind(text.at(pos).toCaseFolded().unicode());
        const TEntry* match = nullptr;
        if (bucket != byFirst.constEnd()) {
            for (const int idx : bucket.value()) {
                const TEntry& e = entries.at(idx);
                if (e.Name.size() <= n - pos
                    && QStringView(text).mid(pos, e.Name.size()).compare(e.Name, Qt::CaseInsensitive) == 0) {
                    match = &e;
                    break;
                }
            }
        }
        if (!match) {
            ++pos;
            continue;
        }
        result += QStringView(text).mid(run, pos - run);
        result += match->Value;
        pos += match->Name.size();
        run = pos;
    }
    result += QStringView(text).mid(run);
    return result;
}
