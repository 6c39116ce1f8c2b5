#pragma once
// Inside of the data-set layer, shared by the data set and its kinds; not
// for code outside platform/db.

#include "platform/db/dataset.h"

#include <QVariant>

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
};

// The records of a data set: the source's rows plus rows changed or added
// since, addressed by a stable row number; Order is the stored order of the
// live rows.
class TRecordStore {
public:
    int ColumnCount() const { return FColumns; }
    int RowCount() const { return FSourceRows + int(FAdded.size()); }
    bool IsDeleted(int row) const { return FDeleted.count(row) != 0; }
    QVariant Value(int row, int col) const;
    std::vector<QVariant> RowValues(int row) const;
    void SetRow(int row, std::vector<QVariant> values);
    // Adds a row (not placed in Order).
    int AddRow(std::vector<QVariant> values);
    void MarkDeleted(int row);
    // Empties the store and sets the number of columns.
    void Reset(int columns);
    void SetSource(std::unique_ptr<TRowSource> source, int columns);
    const TRowSource* Source() const { return FSource.get(); }

    std::vector<int> Order;
    // Changes whenever the rows are replaced wholesale (bookmarks die with it).
    qint64 Epoch = 0;

private:
    int FColumns = 0;
    int FSourceRows = 0;
    std::unique_ptr<TRowSource> FSource;
    std::vector<std::vector<QVariant>> FAdded;
    std::unordered_map<int, std::vector<QVariant>> FChanged;
    std::unordered_set<int> FDeleted;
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
// Field names of "a;b" (blanks trimmed, empty parts dropped).
QStringList SplitFieldNames(const QString& names);
// Display width of a type for a field of the given size.
int DefaultDisplayWidth(TFieldType type, int size);

}  // namespace dbintern
