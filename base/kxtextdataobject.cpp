#include "base/kxtextdataobject.h"
#include "base/kxrovid.h"

#include "platform/core/boundedread.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"

#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using KxRovid::CRLF;

// The scanner reads either the decoded text (char16_t) or, for a file in
// windows-1250 with ASCII separators, its bytes (char): a byte of 0x80 or
// above decodes to a character above the blank that is no separator, so
// the cells come out the same and are decoded one by one.
template <typename Ch>
inline bool IsBlankChar(Ch c)
{
    return std::make_unsigned_t<Ch>(c) <= u' ';
}

template <typename Ch>
bool AllBlank(const Ch* b, const Ch* e)
{
    for (; b < e; ++b)
        if (!IsBlankChar(*b))
            return false;
    return true;
}

template <typename Ch>
inline bool MatchAt(const Ch* p, const Ch* end, const Ch* s, qsizetype n)
{
    return end - p >= n && std::equal(s, s + n, p);
}

inline const char16_t* FindChar(const char16_t* p, const char16_t* end, char16_t c)
{
    const qsizetype i = QStringView(p, end).indexOf(QChar(c));
    return i < 0 ? end : p + i;
}

inline const char* FindChar(const char* p, const char* end, char c)
{
    const void* at = std::memchr(p, c, size_t(end - p));
    return at ? static_cast<const char*>(at) : end;
}

inline QString CellText(const char16_t* b, qsizetype n)
{
    return QString(reinterpret_cast<const QChar*>(b), n);
}

inline QString CellText(const char* b, qsizetype n)
{
    return codepage::DecodeAnsi(b, n);
}

// Room for the rows: one more than the line breaks (a guess at most, line
// breaks inside quotes count too).
template <typename Ch>
qsizetype CountRows(const Ch* p, const Ch* end)
{
    qsizetype lf = 0, cr = 0;
    for (const Ch* q = p; (q = FindChar(q, end, Ch('\n'))) < end; ++q)
        ++lf;
    for (const Ch* q = p; (q = FindChar(q, end, Ch('\r'))) < end; ++q)
        ++cr;
    return std::max(lf, cr) + 1;
}

template <typename Ch>
inline void TrimBlanks(const Ch*& b, const Ch*& e)
{
    while (b < e && IsBlankChar(*b))
        ++b;
    while (e > b && IsBlankChar(e[-1]))
        --e;
}

// Collects trimmed fields into rows of strings and applies the header and
// row rules.
class TRowBuilder {
public:
    TRowBuilder(qsizetype rowCapacity, qsizetype) { FRows.reserve(rowCapacity); }

    template <typename Ch>
    void AddField(const Ch* b, qsizetype n)
    {
        const Ch* e = b + n;
        TrimBlanks(b, e);
        if (FCols >= 0 && FRow.size() >= FCols) {
            // Cells beyond the header are cut; they only decide whether the
            // row is blank.
            FExtraNonBlank = FExtraNonBlank || e > b;
            return;
        }
        if (e > b)
            FRow.append(CellText(b, e - b));
        else
            FRow.append(QString());
    }

    bool RowPending() const { return !FRow.isEmpty(); }

    void EndRow()
    {
        if (FCols < 0) {
            qsizetype last = FRow.size() - 1;
            while (last >= 0 && FRow.at(last).isEmpty())
                --last;
            if (last < 0)
                throw Exception(QStringLiteral("Empty CSV header!"));
            FRow.resize(last + 1);
            FCols = last + 1;
            FRows.append(std::move(FRow));
        } else {
            bool blank = !FExtraNonBlank;
            for (qsizetype i = 0; blank && i < FRow.size(); ++i)
                blank = FRow.at(i).isEmpty();
            FExtraNonBlank = false;
            if (blank) {
                FRow.clear();
                return;
            }
            if (FRow.size() < FCols)
                FRow.resize(FCols);
            FRows.append(std::move(FRow));
        }
        FRow = TStringDynArray();
        FRow.reserve(FCols);
    }

    TKXTextRecArray Take() { return std::move(FRows); }

private:
    TKXTextRecArray FRows;
    TStringDynArray FRow;
    qsizetype FCols = -1;
    bool FExtraNonBlank = false;
};

// windows-1250 byte by byte, for decoding straight into the table's text.
struct TAnsiTable {
    char16_t Chars[256];
    TAnsiTable()
    {
        char bytes[256];
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        const QString s = codepage::DecodeAnsi(bytes, 256);
        std::copy_n(reinterpret_cast<const char16_t*>(s.constData()), 256, Chars);
    }
};

inline char16_t* CopyCell(char16_t* out, const char16_t* b, qsizetype n)
{
    return std::copy_n(b, n, out);
}

inline char16_t* CopyCell(char16_t* out, const char* b, qsizetype n)
{
    static const TAnsiTable ansi;
    const auto* in = reinterpret_cast<const unsigned char*>(b);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = ansi.Chars[in[i]];
    return out + n;
}

// The same rules as TRowBuilder into one text of all cells: no string per
// cell, and a blank row taken back by cutting the cells it added.
class TCellBuilder {
public:
    // A cell holds no more units than its part of the input, so a text of
    // the input's length never grows.
    TCellBuilder(qsizetype rowCapacity, qsizetype unitCapacity)
        : FRowCapacity(rowCapacity)
    {
        FCells.Text = QString(unitCapacity, Qt::Uninitialized);
        FBegin = reinterpret_cast<char16_t*>(FCells.Text.data());
        FOut = FBegin;
    }

    template <typename Ch>
    void AddField(const Ch* b, qsizetype n)
    {
        const Ch* e = b + n;
        TrimBlanks(b, e);
        if (FCols >= 0 && FRowCells >= FCols) {
            FExtraNonBlank = FExtraNonBlank || e > b;
            return;
        }
        FNonBlank = FNonBlank || e > b;
        FOut = CopyCell(FOut, b, e - b);
        FCells.Ends.push_back(FOut - FBegin);
        ++FRowCells;
    }

    bool RowPending() const { return FRowCells > 0; }

    void EndRow()
    {
        std::vector<qsizetype>& ends = FCells.Ends;
        if (FCols < 0) {
            // Trailing blank names go; a blank cell ends where the one
            // before it ends.
            while (!ends.empty() && ends.back() == (ends.size() > 1 ? ends[ends.size() - 2] : 0))
                ends.pop_back();
            if (ends.empty())
                throw Exception(QStringLiteral("Empty CSV header!"));
            FCols = qsizetype(ends.size());
            FCells.Cols = FCols;
            FCells.Rows = 1;
            ends.reserve(size_t(FRowCapacity * FCols));
        } else if (!FNonBlank && !FExtraNonBlank) {
            // Its cells added no characters.
            ends.resize(ends.size() - size_t(FRowCells));
        } else {
            for (; FRowCells < FCols; ++FRowCells)
                ends.push_back(FOut - FBegin);
            ++FCells.Rows;
        }
        FRowCells = 0;
        FNonBlank = false;
        FExtraNonBlank = false;
    }

    TKXTextCells Take()
    {
        FCells.Text.resize(FOut - FBegin);
        return std::move(FCells);
    }

private:
    TKXTextCells FCells;
    char16_t* FBegin = nullptr;
    char16_t* FOut = nullptr;
    qsizetype FRowCapacity = 0;
    qsizetype FCols = -1;
    qsizetype FRowCells = 0;
    bool FNonBlank = false;
    bool FExtraNonBlank = false;
};

// The scanner. Simple: a one-character delimiter and a quote of at most one
// character, compared directly.
template <bool Simple, typename Sink, typename Ch>
auto ParseRows(const Ch* p, const Ch* end, const std::basic_string<Ch>& Delimiter,
               const std::basic_string<Ch>& Quote)
{
    const Ch* dl = Delimiter.data();
    const qsizetype dn = qsizetype(Delimiter.size());
    const Ch* ql = Quote.data();
    const qsizetype qn = qsizetype(Quote.size());
    const bool hasQuote = qn > 0;
    const Ch d0 = dl[0];
    const Ch q0 = hasQuote ? ql[0] : d0;

    auto atDelim = [&](const Ch* at) {
        if constexpr (Simple)
            return *at == d0;
        else
            return *at == d0 && MatchAt(at, end, dl, dn);
    };
    auto atQuote = [&](const Ch* at) {
        if constexpr (Simple)
            return hasQuote && at < end && *at == q0;
        else
            return hasQuote && at < end && *at == q0 && MatchAt(at, end, ql, qn);
    };

    Sink rows(CountRows(p, end), end - p);

    // The current field is [held] + buf + [runStart, p): a quoted part that
    // ended is held in place until more text follows it, so that the usual
    // "quoted" cell is not copied twice.
    std::basic_string<Ch> buf;
    bool hasBuf = false;
    bool held = false;
    const Ch* heldStart = nullptr;
    const Ch* heldEnd = nullptr;
    const Ch* runStart = p;
    bool inQuotes = false;

    auto appendRun = [&](const Ch* b, const Ch* e) {
        if (held) {
            buf.append(heldStart, heldEnd);
            held = false;
        }
        buf.append(b, e);
        hasBuf = true;
    };
    auto endField = [&](const Ch* at) {
        if (held && !hasBuf && AllBlank(runStart, at)) {
            rows.AddField(heldStart, heldEnd - heldStart);
        } else if (held || hasBuf) {
            appendRun(runStart, at);
            rows.AddField(buf.data(), qsizetype(buf.size()));
        } else {
            rows.AddField(runStart, at - runStart);
        }
        buf.clear();
        hasBuf = false;
        held = false;
    };

    while (p < end) {
        if (inQuotes) {
            if constexpr (Simple) {
                p = FindChar(p, end, q0);
                if (p == end)
                    break;
            } else {
                while (p < end && !atQuote(p))
                    ++p;
                if (p == end)
                    break;
            }
            if (atQuote(p + qn)) {
                appendRun(runStart, p + qn);
                p += 2 * qn;
                runStart = p;
            } else {
                if (!hasBuf && !held) {
                    held = true;
                    heldStart = runStart;
                    heldEnd = p;
                } else {
                    appendRun(runStart, p);
                }
                p += qn;
                runStart = p;
                inQuotes = false;
            }
            continue;
        }
        if constexpr (Simple) {
            while (p < end) {
                const Ch c = *p;
                if (c == d0 || c == q0 || c == '\r' || c == '\n')
                    break;
                ++p;
            }
            if (p == end)
                break;
        }
        const Ch c = *p;
        if (atDelim(p)) {
            endField(p);
            p += dn;
            runStart = p;
        } else if (atQuote(p)) {
            // Blanks before a quoted part would be trimmed away anyway.
            if (held || hasBuf || !AllBlank(runStart, p))
                appendRun(runStart, p);
            p += qn;
            runStart = p;
            inQuotes = true;
        } else if (c == '\r' || c == '\n') {
            endField(p);
            rows.EndRow();
            p += (c == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
            runStart = p;
        } else {
            ++p;
        }
    }
    // A pending row: one with cells already, or a field with characters (an
    // empty quoted part holds none).
    if (rows.RowPending() || (held && heldEnd > heldStart) || !buf.empty() || p > runStart) {
        endField(p);
        rows.EndRow();
    }
    return rows.Take();
}

template <typename Sink, typename Ch>
auto ParseText(const Ch* b, const Ch* e, const std::basic_string<Ch>& Delimiter,
               const std::basic_string<Ch>& Quote)
{
    if (Delimiter.empty())
        throw Exception(QStringLiteral("No delimiter!"));
    if (AllBlank(b, e))
        throw Exception(QStringLiteral("Empty CSV Text!"));
    if (Delimiter.size() == 1 && Quote.size() <= 1)
        return ParseRows<true, Sink>(b, e, Delimiter, Quote);
    return ParseRows<false, Sink>(b, e, Delimiter, Quote);
}

template <typename Sink>
auto ParseQString(const QString& Text, const QString& Delimiter, const QString& Quote)
{
    const char16_t* b = reinterpret_cast<const char16_t*>(Text.constData());
    return ParseText<Sink>(b, b + Text.size(), Delimiter.toStdU16String(), Quote.toStdU16String());
}

// The separators as bytes when every character is ASCII.
bool AsciiBytes(const QString& s, std::string& out)
{
    out.clear();
    for (const QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
        out += char(c.unicode());
    }
    return true;
}

// A file's rows: windows-1250 with ASCII separators from its bytes, any
// other from its decoded text.
template <typename Sink>
auto ParseFileBytes(const QByteArray& Bytes, const QString& Delimiter, const QString& Quote)
{
    std::string d, q;
    if (!kxtextfiles::HasByteOrderMark(Bytes) && AsciiBytes(Delimiter, d) && AsciiBytes(Quote, q))
        return ParseText<Sink>(Bytes.constData(), Bytes.constData() + Bytes.size(), d, q);
    return ParseQString<Sink>(kxtextfiles::DecodeFileText(Bytes), Delimiter, Quote);
}

void CheckSeparators(const QString& Delimiter, const QString& Quote)
{
    const auto hasBreak = [](const QString& s) {
        return s.contains(u'\r') || s.contains(u'\n');
    };
    bool bad = hasBreak(Delimiter) || hasBreak(Quote);
    // An empty text is contained in none (QString::contains("") is always true).
    if (!Quote.isEmpty() && !Delimiter.isEmpty()
        && (Delimiter.contains(Quote) || Quote.contains(Delimiter)))
        bad = true;
    if (bad)
        throw Exception(QStringLiteral("Same Quote or Delimiter or Line Delimiter!"));
}

void AppendCell(QString& Out, QStringView Cell, const QString& Quote)
{
    if (Quote.isEmpty()) {
        Out += Cell;
        return;
    }
    QStringView inner(Cell);
    // As kxtextfiles::IsQuotedText.
    if (Cell.size() >= 2 * Quote.size() && Cell.startsWith(Quote) && Cell.endsWith(Quote))
        inner = inner.sliced(Quote.size(), inner.size() - 2 * Quote.size());
    // Always enclosed: a cell whose inner text itself begins and ends with
    // the quote would otherwise read back changed.
    Out += Quote;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = inner.indexOf(Quote, from);
        if (at < 0)
            break;
        Out += inner.sliced(from, at - from + Quote.size());
        Out += Quote;
        from = at + Quote.size();
    }
    Out += inner.sliced(from);
    Out += Quote;
}

// Rows: Count(), Size(row) and Cell(row, col) as a string view.
template <typename Rows>
QString BuildText(const Rows& rows, const QString& Delimiter, const QString& Quote)
{
    if (rows.Count() == 0)
        throw Exception(QStringLiteral("Invalid data to save!"));
    CheckSeparators(Delimiter, Quote);
    qsizetype estimate = 0;
    for (qsizetype r = 0; r < rows.Count(); ++r) {
        estimate += 2 + rows.Size(r) * (Delimiter.size() + 2 * Quote.size());
        for (qsizetype c = 0; c < rows.Size(r); ++c)
            estimate += rows.Cell(r, c).size();
    }
    QString out;
    out.reserve(estimate + estimate / 16);
    for (qsizetype r = 0; r < rows.Count(); ++r) {
        for (qsizetype c = 0; c < rows.Size(r); ++c) {
            if (c > 0)
                out += Delimiter;
            AppendCell(out, rows.Cell(r, c), Quote);
        }
        out += CRLF;
    }
    return out;
}

struct TRecArrayRows {
    const TKXTextRecArray& Rows;
    qsizetype Count() const { return Rows.size(); }
    qsizetype Size(qsizetype r) const { return Rows.at(r).size(); }
    QStringView Cell(qsizetype r, qsizetype c) const { return Rows.at(r).at(c); }
};

struct TCellRows {
    const TKXTextCells& Cells;
    qsizetype Count() const { return Cells.Rows; }
    qsizetype Size(qsizetype) const { return Cells.Cols; }
    QStringView Cell(qsizetype r, qsizetype c) const { return Cells.Cell(r, c); }
};

}  // namespace

namespace kxtextfiles {

TKXTextRecArray ParseCSVText(const QString& Text, const QString& Delimiter, const QString& Quote)
{
    return ParseQString<TRowBuilder>(Text, Delimiter, Quote);
}

namespace {

// A table file is read whole and cut into cells of about twice its size: a
// larger one is refused before it is read.
constexpr qint64 CTableFileLimit = 256LL * 1024 * 1024;

QByteArray TableFileBytes(const QString& FileName)
{
    const QFileInfo fi(FileName);
    if (fi.isFile() && fi.size() > CTableFileLimit)
        throw EInOutError(FileTooLargeText(FileName, fi.size(), CTableFileLimit));
    QByteArray bytes = LoadAnsiStringFromFile(FileName);
    if (bytes.size() > CTableFileLimit)   // grew while read
        throw EInOutError(FileTooLargeText(FileName, bytes.size(), CTableFileLimit));
    return bytes;
}

}  // namespace

TKXTextRecArray LoadCSVFileToRows(const QString& FileName, const QString& Delimiter,
                                  const QString& Quote)
{
    CheckSeparators(Delimiter, Quote);
    return ParseFileBytes<TRowBuilder>(TableFileBytes(FileName), Delimiter, Quote);
}

QString BuildCSVText(const TKXTextRecArray& Rows, const QString& Delimiter, const QString& Quote)
{
    return BuildText(TRecArrayRows{Rows}, Delimiter, Quote);
}

void SaveRowsToCSVFile(const QString& FileName, const TKXTextRecArray& Rows,
                       const QString& Delimiter, const QString& Quote)
{
    SaveAnsiStringToFile(FileName, ToAnsiString(BuildCSVText(Rows, Delimiter, Quote)));
}

}  // namespace kxtextfiles

// ---------------------------------------------------------------- TKXTextDataObject

namespace {

// An empty cell reads as a null string, as an unset one did.
QString CellString(QStringView Cell)
{
    return Cell.isEmpty() ? QString() : Cell.toString();
}

}  // namespace

TKXTextDataObject::TKXTextDataObject()
    : FDelimiter(QStringLiteral("\t")), FQuote(QStringLiteral("\""))
{
}

TKXTextDataObject::~TKXTextDataObject() = default;

void TKXTextDataObject::Clear()
{
    FData = TKXTextCells();
    FEmpty = true;
}

void TKXTextDataObject::CheckNotEmpty() const
{
    if (FEmpty)
        throw Exception(QStringLiteral("Az objektum üres!"));
}

void TKXTextDataObject::CheckRowIndex(int aRowIdx) const
{
    if (aRowIdx < 0 || aRowIdx >= Count())
        throw Exception(Format(QStringLiteral("Érvénytelen sor index (%d)!"), {aRowIdx}));
}

int TKXTextDataObject::FieldCount() const
{
    CheckNotEmpty();
    return FData.Rows == 0 ? 0 : int(FData.Cols);
}

int TKXTextDataObject::FieldIndex(const QString& aFieldName, bool aShowErrorOnMissingField) const
{
    if (FData.Rows > 0) {
        for (qsizetype i = 0; i < FData.Cols; ++i)
            if (FData.Cell(0, i).compare(aFieldName, Qt::CaseInsensitive) == 0)
                return int(i);
    }
    if (aShowErrorOnMissingField)
        throw Exception(
            Format(QStringLiteral("Az adott oszlopnév (\"%s\") nem létezik!"), {aFieldName}));
    return -1;
}

bool TKXTextDataObject::IsFieldExists(const QString& aFieldName) const
{
    return FieldIndex(aFieldName, false) != -1;
}

void TKXTextDataObject::CheckForFields(const QString& FieldNames) const
{
    TStringDynArray names;
    kxtextfiles::SplitToStringArray(FieldNames, QStringLiteral(";"), names);
    for (const QString& name : names)
        FieldIndex(name, true);
}

QString TKXTextDataObject::GetFieldNames(int Index) const
{
    CheckNotEmpty();
    if (FData.Rows == 0 || Index < 0 || Index >= FData.Cols)
        throw Exception(QStringLiteral("Érvénytelen mező index!"));
    return CellString(FData.Cell(0, Index));
}

QString TKXTextDataObject::GetValueByFieldIndex(int aRowIdx, int aFieldIndex) const
{
    CheckNotEmpty();
    CheckRowIndex(aRowIdx);
    if (aFieldIndex < 0 || aFieldIndex >= FieldCount())
        throw Exception(QStringLiteral("Invalid field index: ") + QString::number(aFieldIndex));
    return CellString(FData.Cell(aRowIdx + 1, aFieldIndex));
}

QString TKXTextDataObject::GetValues(int aRowIdx, const QString& aField) const
{
    CheckNotEmpty();
    CheckRowIndex(aRowIdx);
    return GetValueByFieldIndex(aRowIdx, FieldIndex(aField, true));
}

QString TKXTextDataObject::GetValueEx(int aRowIdx, const QString& aField,
                                      const QString& aDefValue, bool aFieldMustExists) const
{
    CheckRowIndex(aRowIdx);
    const int idx = FieldIndex(aField, aFieldMustExists);
    if (idx < 0)
        return aDefValue;
    return GetValueByFieldIndex(aRowIdx, idx);
}

void TKXTextDataObject::AssignFromCSVString(const QString& CSVString)
{
    TKXTextCells cells = ParseQString<TCellBuilder>(CSVString, FDelimiter, FQuote);
    FData = std::move(cells);
    FEmpty = FData.Rows == 0;
}

void TKXTextDataObject::LoadFromCSVString(const QString& CSVString)
{
    AssignFromCSVString(CSVString);
}

void TKXTextDataObject::LoadFromCSVFile(const QString& aFileName)
{
    TKXTextCells cells =
        ParseFileBytes<TCellBuilder>(kxtextfiles::TableFileBytes(aFileName), FDelimiter, FQuote);
    FData = std::move(cells);
    FEmpty = FData.Rows == 0;
}

void TKXTextDataObject::LoadFromTabSepTextFile(const QString& FN)
{
    CheckSeparators(FDelimiter, FQuote);
    TKXTextCells cells = ParseFileBytes<TCellBuilder>(kxtextfiles::TableFileBytes(FN), FDelimiter, FQuote);
    FData = std::move(cells);
    FEmpty = FData.Rows == 0;
}

QString TKXTextDataObject::SaveToCSVString() const
{
    return BuildText(TCellRows{FData}, FDelimiter, FQuote);
}

void TKXTextDataObject::SaveToCSVFile(const QString& FN) const
{
    kxtextfiles::SaveAnsiStringToFile(FN, kxtextfiles::ToAnsiString(SaveToCSVString()));
}

void TKXTextDataObject::LoadFromTextArray(const TKXTextRecArray& TextArray)
{
    Clear();
    if (TextArray.size() < 2 || TextArray.first().isEmpty())
        throw Exception(QStringLiteral("Hibás szövegtömb!"));
    TKXTextCells cells;
    cells.Cols = TextArray.first().size();
    cells.Rows = TextArray.size();
    cells.Ends.reserve(size_t(cells.Cols * cells.Rows));
    for (const TStringDynArray& src : TextArray)
        for (qsizetype i = 0; i < cells.Cols; ++i)
            cells.Append(i < src.size() ? QStringView(src.at(i)) : QStringView());
    FData = std::move(cells);
    FEmpty = false;
}

void TKXTextDataObject::LoadFromDataSet(TDataSet* DataSet, const QStringList& FieldNames,
                                        int HowManyRecords)
{
    if (!DataSet->Active())
        DataSet->Open();
    const TDisableControls disabled(DataSet);
    const int count = DataSet->RecordCount();
    const int current = count > 0 ? DataSet->RecNo() : 0;
    const TRestoreGuard back([&] {
        try {
            if (count > 0)
                DataSet->SetRecNo(current);
        } catch (...) {
            // The old row is best effort; the controls are enabled all the same.
        }
    });
    const QStringList names = FieldNames.isEmpty() ? DataSet->FieldNames() : FieldNames;
    std::vector<TField*> fields;
    fields.reserve(size_t(names.size()));
    for (const QString& name : names)
        fields.push_back(DataSet->FieldByName(name));
    int from = 1;
    int to = count;
    if (HowManyRecords >= 1) {
        from = current;
        to = std::min(count, current + HowManyRecords - 1);
    }
    TKXTextCells cells;
    cells.Cols = names.size();
    cells.Rows = 1;
    cells.Ends.reserve(size_t(cells.Cols * (std::max(0, to - from + 1) + 1)));
    for (const QString& name : names)
        cells.Append(name);
    for (int recNo = from; count > 0 && recNo <= to; ++recNo) {
        DataSet->SetRecNo(recNo);
        for (TField* f : fields)
            cells.Append(f->Text());
        ++cells.Rows;
    }
    FData = std::move(cells);
    FEmpty = false;
}

void TKXTextDataObject::CopyToRecord(int aRowIdx, TDataSet* aDataSet) const
{
    CheckNotEmpty();
    CheckRowIndex(aRowIdx);
    if (!aDataSet->Active())
        aDataSet->Open();
    if (aDataSet->State() != dsEdit && aDataSet->State() != dsInsert)
        aDataSet->Edit();
    for (qsizetype i = 0; i < FData.Cols; ++i)
        if (TField* f = aDataSet->FindField(CellString(FData.Cell(0, i))))
            f->SetText(CellString(FData.Cell(aRowIdx + 1, i)));
}

void TKXTextDataObject::CopyToDataSet(TDataSet* aDataSet) const
{
    if (!aDataSet->Active())
        aDataSet->Open();
    for (int i = 0; i < Count(); ++i) {
        aDataSet->Append();
        TRestoreGuard cancel([aDataSet] {
            if (aDataSet->State() == dsInsert)
                aDataSet->Cancel();
        });
        CopyToRecord(i, aDataSet);
        aDataSet->Post();
        cancel.Dismiss();
    }
}
