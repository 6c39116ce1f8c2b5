#pragma once
// Inside of the data-set layer, shared by the data set and its kinds; not
// for code outside platform/db.

#include "platform/db/dataset.h"

#include <QVariant>

#include <iterator>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dbintern {

// Records as loaded from a source (a query result), read-only. Values are
// made on access, in the canonical kind of the column's field type.
class TRowSource {
public:
    virtual ~TRowSource() = default;
    virtual int RowCount() const = 0;
    virtual QVariant Value(int row, int col) const = 0;
    virtual bool IsNull(int row, int col) const { return !Value(row, col).isValid(); }
    // What a field whose text is `kind` of its value reads as AsString (a
    // null as ""), and an integer or floating cell as AsFloat, made from the
    // source's own form without a variant; false where the column's kind
    // does not allow it (the caller goes through Value).
    // tkDateTime: a timestamp while the date and time masks are the default ones.
    // tkDecimal: an exact decimal, read straight only as AsFloat.
    enum TTextKind : char { tkNone, tkText, tkInteger, tkFloat, tkDateTime, tkDecimal };
    virtual bool CellText(int, int, TTextKind, QString&) const { return false; }
    virtual bool CellFloat(int, int, TTextKind, double&) const { return false; }
    // A cell as the value Value gives, without a variant: a whole number of
    // an integer column, a day number of a date or timestamp column, a
    // boolean (a null as 0, 0.0, false); false where the column is of
    // another kind.
    virtual bool CellInt64(int, int, qint64&) const { return false; }
    virtual bool CellDays(int, int, double&) const { return false; }
    virtual bool CellBool(int, int, bool&) const { return false; }
};

// A sequence of distinct row numbers with indexed access, insertion and
// removal at a position and the position of a row, none of which walks the
// whole list: the rows sit in blocks of a few hundred, each row knows its
// block and each block its first position.
//
// DropFront lets the first entries go (a forward-only read) while the
// positions of the rest stay where they were: size() still counts the
// dropped ones, Base() is the first position held, and reading a position
// before it raises "Operation not allowed on a unidirectional dataset".
class TRowList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;
        const_iterator() = default;
        const_iterator(const TRowList* list, size_t block, size_t offset) : L(list), B(block), O(offset) {}
        int operator*() const { return L->FBlocks[L->FOrder[B]][O]; }
        const_iterator& operator++()
        {
            if (++O >= L->FBlocks[L->FOrder[B]].size()) {
                ++B;
                O = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const const_iterator& o) const { return B == o.B && O == o.O; }

    private:
        const TRowList* L = nullptr;
        size_t B = 0, O = 0;
    };

    size_t size() const { return FBase + size_t(FSize); }
    bool empty() const { return size() == 0; }
    size_t Base() const { return FBase; }
    // The entries held (size() less the dropped ones).
    size_t Held() const { return size_t(FSize); }
    int operator[](size_t pos) const;
    // The position of row, -1 when it is not in the list.
    int IndexOf(int row) const;
    bool Contains(int row) const
    {
        return row >= FRowBase && size_t(row - FRowBase) < FBlockOf.size() && FBlockOf[size_t(row - FRowBase)] >= 0;
    }
    void Insert(size_t pos, int row);
    void push_back(int row) { Insert(size(), row); }
    void Erase(size_t pos);
    // Removes row when it is in the list.
    void Remove(int row);
    void clear();
    // The rows, the first at position base (the ones before count as dropped).
    void Assign(const std::vector<int>& rows, size_t base = 0);
    // Drops the first n entries held.
    void DropFront(size_t n);
    // The rows held, in order.
    std::vector<int> ToVector() const;
    const_iterator begin() const { return const_iterator(this, 0, 0); }
    const_iterator end() const { return const_iterator(this, FOrder.size(), 0); }

private:
    static constexpr size_t kBlock = 512;
    // The place of the block holding local position pos (positions from Base()).
    size_t BlockAt(size_t pos) const;
    void Renumber(size_t fromIndex);
    size_t NewBlock();
    int& BlockOf(int row) { return FBlockOf[size_t(row - FRowBase)]; }

    // Blocks by id; FOrder lists the ids in order, FIndex the place of each
    // id in FOrder, FStart the first position of each place.
    std::vector<std::vector<int>> FBlocks;
    std::vector<size_t> FOrder;
    std::vector<size_t> FIndex;
    std::vector<int> FStart;
    std::vector<int> FBlockOf;   // row - FRowBase -> block id, -1
    std::vector<size_t> FFree;
    int FSize = 0;
    size_t FBase = 0;   // positions dropped
    int FRowBase = 0;   // the row of FBlockOf[0]
};

// The records of a data set: the source's rows plus rows changed or added
// since, addressed by a stable row number; Order is the stored order of the
// live rows. A source may grow (rows fetched in pieces); its new rows get
// the next row numbers.
class TRecordStore {
public:
    int ColumnCount() const { return FColumns; }
    int RowCount() const { return FRefs.empty() ? FSourceRows + int(FAdded.size()) : int(FRefs.size()); }
    bool IsDeleted(int row) const { return FDeleted.count(row) != 0; }
    QVariant Value(int row, int col) const;
    // The source's row of a row number that holds the source's values, else -1.
    int SourceRow(int row) const
    {
        const int ref = Ref(row);
        return ref >= 0 && (FChanged.empty() || FChanged.count(row) == 0) ? ref : -1;
    }
    std::vector<QVariant> RowValues(int row) const;
    void SetRow(int row, std::vector<QVariant> values);
    // Adds a row (not placed in Order).
    int AddRow(std::vector<QVariant> values);
    void MarkDeleted(int row);
    // No row added, changed or deleted since the source came.
    bool Pristine() const { return FAdded.empty() && FChanged.empty() && FDeleted.empty(); }
    // Empties the store and sets the number of columns.
    void Reset(int columns);
    void SetSource(std::unique_ptr<TRowSource> source, int columns);
    // Empties the store and gives it the rows of other's source, the same
    // rows read from both (other's source must no longer change).
    void ShareSource(const TRecordStore& other);
    const TRowSource* Source() const { return FSource.get(); }
    TRowSource* Source() { return FSource.get(); }
    // Takes the rows the source gained since; they get row numbers and go
    // to the end of Order. Returns how many came.
    int SourceGrew();

    // Counts the changes of a row (set or deleted); 0 for a row never changed.
    quint32 Version(int row) const { return size_t(row) < FVersions.size() ? FVersions[size_t(row)] : 0; }

    TRowList Order;
    // Changes whenever the rows are replaced wholesale (bookmarks die with it).
    qint64 Epoch = 0;

private:
    // Source row of a row number, or -1 - the index in FAdded.
    int Ref(int row) const;

    int FColumns = 0;
    int FSourceRows = 0;
    std::shared_ptr<TRowSource> FSource;
    std::vector<std::vector<QVariant>> FAdded;
    // Row number -> Ref, once source rows came after added ones (else the
    // source rows come first, then the added ones).
    std::vector<int> FRefs;
    std::unordered_map<int, std::vector<QVariant>> FChanged;
    std::unordered_set<int> FDeleted;
    // By row number, up to the last row changed.
    std::vector<quint32> FVersions;
    void Changed(int row);
};

// A record being posted, deleted or set up.
struct TPostRecord {
    int Row = -1;                      // -1: a new record
    std::vector<QVariant> Values;      // every column, canonical
    std::vector<char> Assigned;        // columns written since Edit / Insert
    const TRecordStore* Store = nullptr;
    QVariant OldValue(int col) const { return Row >= 0 && Store ? Store->Value(Row, col) : QVariant(); }
};

struct TSortKey {
    TField* Field = nullptr;
    bool Descending = false;
    bool CaseInsensitive = false;
};

// Canonical kinds: text (QString), int, qlonglong, double, Currency (BCD),
// TBcd (FMT BCD), bool, day number
// (double) for the date-time types, QByteArray for blobs; invalid = null.
QVariant ToCanonical(TFieldType type, const QVariant& value, const TField* field = nullptr);
// The field type that holds a value of the variant's kind; ftUnknown when none does.
TFieldType FieldTypeOfVariant(const QVariant& v);
// The natural variant of a canonical value (Null() for null).
QVariant ToExternal(TFieldType type, const QVariant& canonical);
// Order of two canonical values of one type (nulls first); -1, 0, 1.
int CompareValues(TFieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive);
// Equality for Locate and filters: partial means a prefix match of texts.
bool SameValue(TFieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive,
               bool partial);
// Whether the settings hold the default date and time masks ("yyyy.mm.dd."
// and "hh:nn:ss"), which date-time fields write without FormatDateTime.
bool DefaultDateTimeMasks();
// Field names of "a;b" (blanks trimmed, empty parts dropped).
QStringList SplitFieldNames(const QString& names);
// Display width of a type for a field of the given size.
int DefaultDisplayWidth(TFieldType type, int size);

}  // namespace dbintern
