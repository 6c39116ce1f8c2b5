// The records of a data set as loaded and edited, and the list of the
// visible ones.
#include "platform/db/internal/datasetdata.h"

#include <algorithm>

namespace dbintern {

// ---------------------------------------------------------------- TRowList

void PassedRecordError()
{
    DatabaseError(QStringLiteral("Operation not allowed on a unidirectional dataset"));
}

// Needs at least one block, the first starting at 0, or the subtraction wraps round. With FStart
// {0, 4, 9}, pos 4 finds the 9 at place 2 and yields block 1.
size_t TRowList::BlockAt(size_t pos) const
{
    // The last place whose first position is <= pos.
    const auto it = std::upper_bound(FStart.begin(), FStart.end(), int(pos));
    return size_t(it - FStart.begin()) - 1;
}

// Entries before fromIndex are trusted as they stand, so callers pass the first place whose size
// or order changed. Block sizes 4, 6, 3 renumbered from place 1 give starts 4 and 10.
void TRowList::Renumber(size_t fromIndex)
{
    FStart.resize(FOrder.size());
    int start = fromIndex == 0 ? 0 : FStart[fromIndex - 1] + int(FBlocks[FOrder[fromIndex - 1]].size());
    for (size_t i = fromIndex; i < FOrder.size(); ++i) {
        FIndex[FOrder[i]] = i;
        FStart[i] = start;
        start += int(FBlocks[FOrder[i]].size());
    }
}

// Returns a block id, not its place in FOrder. Ids stay fixed while blocks move in the order, and
// a freed id is handed out again with its block already empty.
size_t TRowList::NewBlock()
{
    if (!FFree.empty()) {
        const size_t id = FFree.back();
        FFree.pop_back();
        return id;
    }
    FBlocks.emplace_back();
    FIndex.push_back(0);
    return FBlocks.size() - 1;
}

int TRowList::operator[](size_t pos) const
{
    // Positions count from the start of the whole run, including the FBase rows already dropped.
    // With FBase 100, position 103 is the fourth row held and 99 is an error.
    if (pos < FBase)
        PassedRecordError();
    pos -= FBase;
    const size_t b = BlockAt(pos);
    return FBlocks[FOrder[b]][pos - size_t(FStart[b])];
}

// FBlockOf leads straight to the block, so just that block is searched. The result includes FBase
// and can be passed to operator[] or Erase as it is.
int TRowList::IndexOf(int row) const
{
    if (!Contains(row))
        return -1;
    const size_t id = size_t(FBlockOf[size_t(row - FRowBase)]);
    const std::vector<int>& blk = FBlocks[id];
    const auto it = std::find(blk.begin(), blk.end(), row);
    return int(FBase) + FStart[FIndex[id]] + int(it - blk.begin());
}

void TRowList::Insert(size_t pos, int row)
{
    if (FBlockOf.empty())
        FRowBase = row;
    // Room is made in front for lower row numbers: with FRowBase 10, row 7 adds three entries of
    // -1 and the base becomes 7.
    if (row < FRowBase) {
        FBlockOf.insert(FBlockOf.begin(), size_t(FRowBase - row), -1);
        FRowBase = row;
    }
    // At least doubling the index keeps a run of rising row numbers from resizing it at each
    // insert.
    if (size_t(row - FRowBase) >= FBlockOf.size())
        FBlockOf.resize(std::max(size_t(row - FRowBase) + 1, FBlockOf.size() * 2), -1);
    if (FOrder.empty()) {
        const size_t id = NewBlock();
        FOrder.push_back(id);
        FStart.assign(1, 0);
        FIndex[id] = 0;
    }
    // A position among the dropped rows becomes the front, and one past the end becomes the end.
    pos = std::min(pos < FBase ? 0 : pos - FBase, size_t(FSize));
    size_t b = pos == size_t(FSize) ? FOrder.size() - 1 : BlockAt(pos);
    size_t id = FOrder[b];
    std::vector<int>& blk = FBlocks[id];
    blk.insert(blk.begin() + std::ptrdiff_t(pos - size_t(FStart[b])), row);
    BlockOf(row) = int(id);
    ++FSize;
    // Both halves hold kBlock rows after the split, which bounds the cost of an insert or a search
    // within a block.
    if (blk.size() >= 2 * kBlock) {
        // Split: the upper half goes to a block of its own.
        const size_t nid = NewBlock();
        // NewBlock may have grown FBlocks and moved its vectors, so blk can no longer be used and
        // the block is fetched again by id.
        std::vector<int>& src = FBlocks[id];
        FBlocks[nid].assign(src.begin() + std::ptrdiff_t(kBlock), src.end());
        src.resize(kBlock);
        // The moved rows must point to their new block, or IndexOf would look for them in the old
        // one.
        for (int r : FBlocks[nid])
            BlockOf(r) = int(nid);
        FOrder.insert(FOrder.begin() + std::ptrdiff_t(b + 1), nid);
    }
    // Starting at b covers the grown block, its new neighbour and the shifted ones after them.
    Renumber(b);
}

void TRowList::Erase(size_t pos)
{
    if (pos < FBase)
        PassedRecordError();
    pos -= FBase;
    const size_t b = BlockAt(pos);
    const size_t id = FOrder[b];
    std::vector<int>& blk = FBlocks[id];
    const auto it = blk.begin() + std::ptrdiff_t(pos - size_t(FStart[b]));
    // Has to come before the erase, which leaves the iterator on another row or at the end.
    BlockOf(*it) = -1;
    blk.erase(it);
    --FSize;
    // An empty block leaves the order, since two blocks with the same start would confuse BlockAt.
    if (blk.empty()) {
        FOrder.erase(FOrder.begin() + std::ptrdiff_t(b));
        FFree.push_back(id);
    }
    Renumber(b);
}

void TRowList::Remove(int row)
{
    const int at = IndexOf(row);
    if (at >= 0)
        Erase(size_t(at));
}

void TRowList::clear()
{
    FBlocks.clear();
    FOrder.clear();
    FIndex.clear();
    FStart.clear();
    FBlockOf.clear();
    FFree.clear();
    FSize = 0;
    FBase = 0;
    FRowBase = 0;
}

// The rows must be distinct, as FBlockOf keeps one block per row. Base is the position the first
// of them gets.
void TRowList::Assign(const std::vector<int>& rows, size_t base)
{
    clear();
    FBase = base;
    // These starting values make the index size 0 for an empty list. Rows {5, 3, 8} give bottom 3,
    // top 8 and six entries.
    int top = -1, bottom = 0;
    if (!rows.empty())
        bottom = *std::min_element(rows.begin(), rows.end());
    for (int r : rows)
        top = std::max(top, r);
    FRowBase = bottom;
    FBlockOf.assign(size_t(top + 1 - bottom), -1);
    for (size_t i = 0; i < rows.size(); i += kBlock) {
        const size_t id = FBlocks.size();
        FBlocks.emplace_back(rows.begin() + std::ptrdiff_t(i), rows.begin() + std::ptrdiff_t(std::min(rows.size(), i + kBlock)));
        for (int r : FBlocks.back())
            BlockOf(r) = int(id);
        FOrder.push_back(id);
        // After clear the ids are handed out in order, so id and place are the same here.
        FIndex.push_back(id);
    }
    FSize = int(rows.size());
    Renumber(0);
}

// Takes out the first n rows while the remaining ones keep their positions, because FBase grows by
// the same n. With blocks of 4, 4 and 4 and n = 6, the first block goes whole and two rows leave
// the second.
void TRowList::DropFront(size_t n)
{
    n = std::min(n, size_t(FSize));
    if (n == 0)
        return;
    size_t left = n, whole = 0;
    for (; whole < FOrder.size() && FBlocks[FOrder[whole]].size() <= left; ++whole) {
        std::vector<int>& blk = FBlocks[FOrder[whole]];
        left -= blk.size();
        for (int r : blk)
            BlockOf(r) = -1;
        // Swapping with an empty vector gives the memory back, which clearing alone would not.
        std::vector<int>().swap(blk);
        FFree.push_back(FOrder[whole]);
    }
    FOrder.erase(FOrder.begin(), FOrder.begin() + std::ptrdiff_t(whole));
    if (left > 0) {
        std::vector<int>& blk = FBlocks[FOrder.front()];
        for (size_t i = 0; i < left; ++i)
            BlockOf(blk[i]) = -1;
        blk.erase(blk.begin(), blk.begin() + std::ptrdiff_t(left));
    }
    FSize -= int(n);
    FBase += n;
    Renumber(0);
    // The rows below the lowest one held leave the row index.
    size_t dead = 0;
    while (dead < FBlockOf.size() && FBlockOf[dead] < 0)
        ++dead;
    FBlockOf.erase(FBlockOf.begin(), FBlockOf.begin() + std::ptrdiff_t(dead));
    FRowBase += int(dead);
}

std::vector<int> TRowList::ToVector() const
{
    std::vector<int> v;
    v.reserve(size_t(FSize));
    for (size_t id : FOrder)
        v.insert(v.end(), FBlocks[id].begin(), FBlocks[id].end());
    return v;
}

// ---------------------------------------------------------------- TRecordStore

int TRecordStore::Ref(int row) const
{
    if (!FRefs.empty())
        return FRefs[size_t(row)];
    return row < FSourceRows ? row : -1 - (row - FSourceRows);
}

QVariant TRecordStore::Value(int row, int col) const
{
    const int ref = Ref(row);
    if (ref < 0) {
        const std::vector<QVariant>& r = FAdded[size_t(-1 - ref)];
        return size_t(col) < r.size() ? r[size_t(col)] : QVariant();
    }
    // A changed row is stored whole, so its values never mix with those of the source.
    if (!FChanged.empty()) {
        const auto it = FChanged.find(row);
        if (it != FChanged.end())
            return size_t(col) < it->second.size() ? it->second[size_t(col)] : QVariant();
    }
    return FSource->Value(ref, col);
}

std::vector<QVariant> TRecordStore::RowValues(int row) const
{
    std::vector<QVariant> v(static_cast<size_t>(FColumns));
    for (int c = 0; c < FColumns; ++c)
        v[size_t(c)] = Value(row, c);
    return v;
}

void TRecordStore::Changed(int row)
{
    if (size_t(row) >= FVersions.size())
        FVersions.resize(size_t(row) + 1, 0);
    ++FVersions[size_t(row)];
}

void TRecordStore::SetRow(int row, std::vector<QVariant> values)
{
    Changed(row);
    values.resize(size_t(FColumns));
    const int ref = Ref(row);
    if (ref < 0)
        FAdded[size_t(-1 - ref)] = std::move(values);
    else
        FChanged[row] = std::move(values);
}

int TRecordStore::AddRow(std::vector<QVariant> values)
{
    values.resize(size_t(FColumns));
    FAdded.push_back(std::move(values));
    // The size is taken after the push: the third added row gets -3, which Ref's readers turn back
    // into index 2.
    if (!FRefs.empty())
        FRefs.push_back(-int(FAdded.size()));
    return RowCount() - 1;
}

// The row number and its slot in FAdded stay taken, so the numbers of other rows do not shift. The
// row merely leaves Order and its edited values are dropped.
void TRecordStore::MarkDeleted(int row)
{
    Changed(row);
    FDeleted.insert(row);
    const int ref = Ref(row);
    if (ref < 0)
        FAdded[size_t(-1 - ref)].assign(size_t(FColumns), QVariant());
    else
        FChanged.erase(row);
    Order.Remove(row);
}

void TRecordStore::Reset(int columns)
{
    FSource.reset();
    FSourceRows = 0;
    FColumns = columns;
    FAdded.clear();
    FRefs.clear();
    FChanged.clear();
    FDeleted.clear();
    FVersions.clear();
    Order.clear();
    // Row numbers and versions start afresh here, so the same pair can mean another record
    // afterwards; Epoch tells the two loads apart.
    ++Epoch;
}

void TRecordStore::SetSource(std::unique_ptr<TRowSource> source, int columns)
{
    Reset(columns);
    FSource = std::move(source);
    FSourceRows = FSource ? FSource->RowCount() : 0;
    std::vector<int> order(static_cast<size_t>(FSourceRows));
    for (int i = 0; i < FSourceRows; ++i)
        order[size_t(i)] = i;
    Order.Assign(order);
}

// Takes the source at its present row count, in source order. The other store's edits, added rows,
// deletions and order are not carried over.
void TRecordStore::ShareSource(const TRecordStore& other)
{
    Reset(other.FColumns);
    FSource = other.FSource;
    FSourceRows = FSource ? FSource->RowCount() : 0;
    std::vector<int> order(static_cast<size_t>(FSourceRows));
    for (int i = 0; i < FSourceRows; ++i)
        order[size_t(i)] = i;
    Order.Assign(order);
}

int TRecordStore::SourceGrew()
{
    const int now = FSource ? FSource->RowCount() : 0;
    if (now <= FSourceRows)
        return 0;
    // Added rows already hold the numbers right after the source rows, so the mapping is written
    // out before new source rows come. With 10 source rows, 2 added and 3 arriving, rows 10 and 11
    // stay the added ones and source rows 10 to 12 become rows 12 to 14.
    if (FRefs.empty() && !FAdded.empty()) {
        FRefs.resize(size_t(FSourceRows + int(FAdded.size())));
        for (int i = 0; i < FSourceRows; ++i)
            FRefs[size_t(i)] = i;
        for (size_t k = 0; k < FAdded.size(); ++k)
            FRefs[size_t(FSourceRows) + k] = -1 - int(k);
    }
    for (int src = FSourceRows; src < now; ++src) {
        int row = src;
        if (!FRefs.empty()) {
            row = int(FRefs.size());
            FRefs.push_back(src);
        }
        Order.push_back(row);
    }
    const int came = now - FSourceRows;
    // Updated last, as the steps above need the old count.
    FSourceRows = now;
    return came;
}

}  // namespace dbintern
