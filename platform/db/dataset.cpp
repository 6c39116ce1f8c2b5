#include "platform/db/dataset.h"

#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/internal/dbintern.h"
#include "platform/db/filterexpr.h"

#include <algorithm>
#include <unordered_map>

namespace dbintern {

// ---------------------------------------------------------------- TRowList

namespace {

[[noreturn]] void PassedRecordError()
{
    DatabaseError(QStringLiteral("Operation not allowed on a unidirectional dataset"));
}

}  // namespace

size_t TRowList::BlockAt(size_t pos) const
{
    // The last place whose first position is <= pos.
    const auto it = std::upper_bound(FStart.begin(), FStart.end(), int(pos));
    return size_t(it - FStart.begin()) - 1;
}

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
    if (pos < FBase)
        PassedRecordError();
    pos -= FBase;
    const size_t b = BlockAt(pos);
    return FBlocks[FOrder[b]][pos - size_t(FStart[b])];
}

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
    if (row < FRowBase) {
        FBlockOf.insert(FBlockOf.begin(), size_t(FRowBase - row), -1);
        FRowBase = row;
    }
    if (size_t(row - FRowBase) >= FBlockOf.size())
        FBlockOf.resize(std::max(size_t(row - FRowBase) + 1, FBlockOf.size() * 2), -1);
    if (FOrder.empty()) {
        const size_t id = NewBlock();
        FOrder.push_back(id);
        FStart.assign(1, 0);
        FIndex[id] = 0;
    }
    pos = std::min(pos < FBase ? 0 : pos - FBase, size_t(FSize));
    size_t b = pos == size_t(FSize) ? FOrder.size() - 1 : BlockAt(pos);
    size_t id = FOrder[b];
    std::vector<int>& blk = FBlocks[id];
    blk.insert(blk.begin() + std::ptrdiff_t(pos - size_t(FStart[b])), row);
    BlockOf(row) = int(id);
    ++FSize;
    if (blk.size() >= 2 * kBlock) {
        // Split: the upper half goes to a block of its own.
        const size_t nid = NewBlock();
        std::vector<int>& src = FBlocks[id];
        FBlocks[nid].assign(src.begin() + std::ptrdiff_t(kBlock), src.end());
        src.resize(kBlock);
        for (int r : FBlocks[nid])
            BlockOf(r) = int(nid);
        FOrder.insert(FOrder.begin() + std::ptrdiff_t(b + 1), nid);
    }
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
    BlockOf(*it) = -1;
    blk.erase(it);
    --FSize;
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

void TRowList::Assign(const std::vector<int>& rows, size_t base)
{
    clear();
    FBase = base;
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
        FIndex.push_back(id);
    }
    FSize = int(rows.size());
    Renumber(0);
}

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

void TRecordStore::SetRow(int row, std::vector<QVariant> values)
{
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
    if (!FRefs.empty())
        FRefs.push_back(-int(FAdded.size()));
    return RowCount() - 1;
}

void TRecordStore::MarkDeleted(int row)
{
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
    Order.clear();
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

int TRecordStore::SourceGrew()
{
    const int now = FSource ? FSource->RowCount() : 0;
    if (now <= FSourceRows)
        return 0;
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
    FSourceRows = now;
    return came;
}

// ---------------------------------------------------------------- private data

constexpr int kNoRecord = -1;
constexpr int kEditBuffer = -2;
// A position whose record a forward-only read has let go.
constexpr int kPassedRecord = -3;

// The computed values of the records, by row number from the lowest row
// asked for (records let go leave it).
class TCalcCache {
public:
    std::vector<QVariant>* Find(int row)
    {
        return row >= FBase && size_t(row - FBase) < FRows.size() ? &FRows[size_t(row - FBase)] : nullptr;
    }
    std::vector<QVariant>& At(int row)
    {
        if (FRows.empty())
            FBase = row;
        if (row < FBase) {
            FRows.insert(FRows.begin(), size_t(FBase - row), {});
            FBase = row;
        }
        if (size_t(row - FBase) >= FRows.size())
            FRows.resize(size_t(row - FBase) + 1);
        return FRows[size_t(row - FBase)];
    }
    void Forget(int row)
    {
        if (std::vector<QVariant>* c = Find(row))
            c->clear();
    }
    // Lets the rows below row go.
    void DropBelow(int row)
    {
        if (row <= FBase)
            return;
        const size_t n = std::min(FRows.size(), size_t(row - FBase));
        FRows.erase(FRows.begin(), FRows.begin() + std::ptrdiff_t(n));
        FBase = row;
    }
    void ClearValues()
    {
        for (auto& c : FRows)
            c.clear();
    }
    void clear()
    {
        FRows.clear();
        FBase = 0;
    }

private:
    std::vector<std::vector<QVariant>> FRows;
    int FBase = 0;
};

class TMasterLink : public TDataLink {
public:
    explicit TMasterLink(TDataSetData* d) : D(d) {}
protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int) override { DataSetChanged(); }
    void RecordChanged(TField* field) override;
private:
    TDataSetData* D;
};

class TLookupLink : public TDataLink {
public:
    explicit TLookupLink(TDataSetData* d) : D(d) {}
    TDataSource Source;
protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int) override {}
    void RecordChanged(TField* field) override;
private:
    TDataSetData* D;
};

struct TDataSetData {
    explicit TDataSetData(TDataSet* q) : Q(q), Defs(q) { Fields.FOwner = q; }

    TDataSet* Q;
    TDataSetState State = dsInactive;
    std::vector<TDataSetState> TempStates;
    TFieldDefs Defs;
    TFields Fields;
    std::vector<TField*> Parked;
    TRecordStore Store;
    TRowList View;
    int Cur = -1;
    bool Bof = true, Eof = true;

    int EditRow = -1;
    int InsertPos = 0;
    std::vector<QVariant> EditValues;
    std::vector<char> EditAssigned;
    std::vector<QVariant> EditCalc;
    bool Modified = false;

    int Ctx = kNoRecord;
    std::vector<QVariant>* CalcTarget = nullptr;
    std::vector<TField*> CalcFields;
    TCalcCache CalcCache;

    QString FilterText;
    bool Filtered = false;
    TFilterOptions FilterOptions;
    std::unique_ptr<TFilterExpr> FilterExpr;
    bool RangeActive = false;

    int DisableCount = 0;
    TDataSetState DisableState = dsInactive;
    bool Deferred = false;
    std::vector<TDataSource*> Sources;

    QString IndexFieldNames;
    QPointer<TDataSource> MasterSource;
    QString MasterFields;
    std::unique_ptr<TMasterLink> MasterLink;
    QVariantList MasterValues;
    bool MasterValuesKnown = false;

    bool ReadOnly = false;
    bool AutoCalc = true;
    bool Destroying = false;

    std::vector<std::unique_ptr<TLookupLink>> LookupLinks;
    // Per lookup field: key text -> result value, built on first use.
    std::unordered_map<const TField*, std::unordered_map<QString, QVariant>> LookupCache;

    bool Editing() const { return State == dsEdit || State == dsInsert; }
    TDataSetState CurrentState() const { return TempStates.empty() ? State : TempStates.back(); }

    void SyncCtx()
    {
        if (Editing())
            Ctx = kEditBuffer;
        else if (Cur >= 0 && size_t(Cur) < View.Base())
            Ctx = kPassedRecord;
        else if (Cur >= 0 && Cur < int(View.size()))
            Ctx = View[size_t(Cur)];
        else
            Ctx = kNoRecord;
    }

    // ---- computed fields
    void ClearCalcCache()
    {
        CalcCache.ClearValues();
    }

    void ClearLookupCaches()
    {
        LookupCache.clear();
        ClearCalcCache();
    }

    static QString KeyText(const QVariantList& values)
    {
        QString k;
        for (const QVariant& v : values) {
            if (!v.isValid() || VarIsNull(v)) {
                k += QStringLiteral("\x01N");
                continue;
            }
            switch (v.metaType().id()) {
            case QMetaType::Int: case QMetaType::LongLong:
                k += QStringLiteral("\x01I") + QString::number(v.toLongLong());
                break;
            case QMetaType::Double: {
                const double d = v.toDouble();
                if (d == double(qint64(d)))
                    k += QStringLiteral("\x01I") + QString::number(qint64(d));
                else
                    k += QStringLiteral("\x01F") + QString::number(d, 'g', 17);
                break;
            }
            case QMetaType::Bool:
                k += v.toBool() ? QStringLiteral("\x01I1") : QStringLiteral("\x01I0");
                break;
            default:
                k += QStringLiteral("\x01S") + v.toString();
            }
        }
        return k;
    }

    QVariant LookupValue(const TField* f)
    {
        TDataSet* lds = f->LookupDataSet();
        if (!lds || !lds->Active())
            return QVariant();
        const QStringList keys = SplitFieldNames(f->KeyFields());
        QVariantList kv;
        for (const QString& k : keys) {
            const TField* kf = Q->FieldByName(k);
            kv << kf->GetData();
        }
        auto& cache = LookupCache[f];
        if (cache.empty()) {
            const QStringList lkeys = SplitFieldNames(f->LookupKeyFields());
            std::vector<TField*> lkf;
            for (const QString& k : lkeys)
                lkf.push_back(lds->FieldByName(k));
            TField* rf = lds->FieldByName(f->LookupResultField());
            // One pass over the lookup data set; the first record of a key wins.
            cache.emplace(QStringLiteral("\x02"), QVariant());
            const int n = lds->RecordCount();
            for (int i = 1; i <= n; ++i) {
                TRecordPeek peek(lds, i);
                QVariantList lv;
                for (TField* k : lkf)
                    lv << k->GetData();
                cache.emplace(KeyText(lv), rf->GetData());
            }
        }
        // Key values are compared in the lookup key's kind.
        const QStringList lkeys = SplitFieldNames(f->LookupKeyFields());
        for (int i = 0; i < kv.size() && i < lkeys.size(); ++i) {
            const TField* lk = lds->FieldByName(lkeys[i]);
            const TField* sk = Q->FieldByName(keys[i]);
            if (kv[i].isValid() && lk->DataType() != sk->DataType()) {
                try {
                    kv[i] = ToCanonical(lk->DataType(), ToExternal(sk->DataType(), kv[i]), lk);
                } catch (const Exception&) {
                    return QVariant();
                }
            }
        }
        const auto it = cache.find(KeyText(kv));
        if (it == cache.end())
            return QVariant();
        // The result is held in this field's kind.
        const TField* rf = lds->FieldByName(f->LookupResultField());
        if (rf->DataType() == f->DataType() || !it->second.isValid())
            return it->second;
        try {
            return ToCanonical(f->DataType(), ToExternal(rf->DataType(), it->second), f);
        } catch (const Exception&) {
            return QVariant();
        }
    }

    void ComputeCalc(int ctx, std::vector<QVariant>& target)
    {
        target.assign(CalcFields.size(), QVariant());
        const int savedCtx = Ctx;
        std::vector<QVariant>* savedTarget = CalcTarget;
        Ctx = ctx;
        CalcTarget = &target;
        TempStates.push_back(dsCalcFields);
        struct Restore {
            TDataSetData* d; int ctx; std::vector<QVariant>* t;
            ~Restore() { d->TempStates.pop_back(); d->Ctx = ctx; d->CalcTarget = t; }
        } restore{this, savedCtx, savedTarget};
        for (size_t k = 0; k < CalcFields.size(); ++k) {
            const TField* f = CalcFields[k];
            if (f && f->FieldKind() == fkLookup)
                target[k] = LookupValue(f);
        }
        if (Q->OnCalcFields)
            Q->OnCalcFields(Q);
    }

    QVariant CalcValue(int row, int slot)
    {
        if (CalcCache.At(row).empty()) {
            std::vector<QVariant> values;
            ComputeCalc(row, values);
            CalcCache.At(row) = std::move(values);
        }
        const std::vector<QVariant>& cc = CalcCache.At(row);
        return size_t(slot) < cc.size() ? cc[size_t(slot)] : QVariant();
    }

    void RecalcEditBuffer()
    {
        if (!CalcFields.empty())
            ComputeCalc(kEditBuffer, EditCalc);
    }

    // ---- visible records
    bool RowVisible(int row)
    {
        const bool filter = Filtered && (FilterExpr || Q->OnFilterRecord);
        if (!filter && !RangeActive)
            return true;
        const int savedCtx = Ctx;
        std::vector<QVariant>* savedTarget = CalcTarget;
        Ctx = row;
        CalcTarget = nullptr;
        TempStates.push_back(dsFilter);
        struct Restore {
            TDataSetData* d; int ctx; std::vector<QVariant>* t;
            ~Restore() { d->TempStates.pop_back(); d->Ctx = ctx; d->CalcTarget = t; }
        } restore{this, savedCtx, savedTarget};
        if (RangeActive && !Q->InternalRecordInRange())
            return false;
        if (Filtered) {
            if (FilterExpr && !FilterExpr->Evaluate(FilterOptions))
                return false;
            if (Q->OnFilterRecord) {
                bool accept = true;
                Q->OnFilterRecord(Q, accept);
                if (!accept)
                    return false;
            }
        }
        return true;
    }

    QVariant ValueAt(int row, const TField* f)
    {
        if (f->FColumn >= 0)
            return Store.Value(row, f->FColumn);
        if (f->FCalcSlot >= 0)
            return CalcValue(row, f->FCalcSlot);
        return QVariant();
    }

    std::vector<TSortKey> SortKeys() const
    {
        std::vector<TSortKey> keys;
        Q->GetSortKeys(keys);
        return keys;
    }

    int CompareRows(const std::vector<TSortKey>& keys, int a, int b)
    {
        for (const TSortKey& k : keys) {
            int r = CompareValues(k.Field->DataType(), ValueAt(a, k.Field), ValueAt(b, k.Field), k.CaseInsensitive);
            if (r != 0)
                return k.Descending ? -r : r;
        }
        return 0;
    }

    void SortView(std::vector<int>& view)
    {
        const std::vector<TSortKey> keys = SortKeys();
        if (keys.empty() || view.size() < 2)
            return;
        // Keys are read once per record, then sorted.
        std::vector<std::vector<QVariant>> vals(keys.size());
        std::unordered_map<int, size_t> pos;
        pos.reserve(view.size());
        for (size_t i = 0; i < view.size(); ++i)
            pos.emplace(view[i], i);
        for (size_t k = 0; k < keys.size(); ++k) {
            vals[k].resize(view.size());
            for (size_t i = 0; i < view.size(); ++i)
                vals[k][i] = ValueAt(view[i], keys[k].Field);
        }
        std::vector<size_t> idx(view.size());
        for (size_t i = 0; i < idx.size(); ++i)
            idx[i] = i;
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            for (size_t k = 0; k < keys.size(); ++k) {
                int r = CompareValues(keys[k].Field->DataType(), vals[k][a], vals[k][b], keys[k].CaseInsensitive);
                if (r != 0)
                    return keys[k].Descending ? r > 0 : r < 0;
            }
            return false;
        });
        std::vector<int> sorted(view.size());
        for (size_t i = 0; i < idx.size(); ++i)
            sorted[i] = view[idx[i]];
        view.swap(sorted);
    }

    void EnsureFilter()
    {
        if (Filtered && !FilterExpr && !FilterText.trimmed().isEmpty()) {
            auto expr = std::make_unique<TFilterExpr>(FilterText);
            expr->Bind(Q);
            FilterExpr = std::move(expr);
        }
    }

    // Rebuilds View; stays on `keepRow` when it is still visible, else on
    // the same position (or the first record).
    void RebuildView(int keepRow, bool toFirst)
    {
        EnsureFilter();
        const bool filter = (Filtered && (FilterExpr || Q->OnFilterRecord)) || RangeActive;
        // Records a forward-only read let go can be neither tested nor sorted.
        if (Store.Order.Base() > 0 && (filter || !SortKeys().empty()))
            PassedRecordError();
        const int oldCur = Cur;
        std::vector<int> view;
        view.reserve(Store.Order.Held());
        if (!filter) {
            view = Store.Order.ToVector();
        } else {
            for (int row : Store.Order)
                if (RowVisible(row))
                    view.push_back(row);
        }
        SortView(view);
        View.Assign(view, Store.Order.Base());
        Cur = -1;
        if (View.empty()) {
            Bof = Eof = true;
        } else if (toFirst) {
            Cur = 0;
            Bof = true;
            Eof = false;
        } else {
            if (keepRow >= 0)
                Cur = View.IndexOf(keepRow);
            if (Cur < 0)
                Cur = std::clamp(oldCur, 0, int(View.size()) - 1);
            Bof = Eof = false;
        }
        SyncCtx();
    }

    int ViewIndexOf(int row) const { return View.IndexOf(row); }

    int CurrentRow() const
    {
        return Cur >= 0 && size_t(Cur) >= View.Base() && Cur < int(View.size()) ? View[size_t(Cur)] : -1;
    }

    // Places a posted row into View; returns its index or -1 when hidden.
    int PlaceRow(int row, int preferred, bool isNew)
    {
        if (!isNew)
            View.Remove(row);
        if (!RowVisible(row))
            return -1;
        const std::vector<TSortKey> keys = SortKeys();
        int at = std::clamp(preferred, 0, int(View.size()));
        if (!keys.empty()) {
            int lo = 0, hi = int(View.size());
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (CompareRows(keys, View[size_t(mid)], row) <= 0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            at = lo;
        }
        View.Insert(size_t(at), row);
        return at;
    }

    // ---- fields
    void BindFields()
    {
        bool hasData = false;
        for (TField* f : Fields.FList)
            hasData = hasData || f->FieldKind() == fkData;
        if (!hasData) {
            std::vector<TField*> made;
            for (const TFieldDef& def : Defs) {
                TField* f = nullptr;
                for (auto it = Parked.begin(); it != Parked.end(); ++it) {
                    if ((*it)->FieldName().compare(def.Name, Qt::CaseInsensitive) == 0 &&
                        (*it)->DataType() == def.DataType) {
                        f = *it;
                        Parked.erase(it);
                        break;
                    }
                }
                if (!f) {
                    f = def.CreateField(Q);
                    f->FDefault = true;
                    f->FDataSet = Q;
                } else {
                    f->SetRequired(def.Required);
                }
                made.push_back(f);
            }
            Fields.FList.insert(Fields.FList.begin(), made.begin(), made.end());
        }
        for (TField* f : Parked) {
            f->FDataSet = nullptr;
            delete f;
        }
        Parked.clear();
        CalcFields.clear();
        for (TField* f : Fields.FList) {
            if (f->FieldKind() == fkData || f->FieldKind() == fkInternalCalc) {
                const int col = Defs.IndexOf(f->FieldName());
                if (col < 0)
                    DatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName()), Q);
                f->FColumn = col;
                f->FFieldNo = col + 1;
                f->FCalcSlot = -1;
            } else {
                f->FColumn = -1;
                f->FFieldNo = 0;
                f->FCalcSlot = int(CalcFields.size());
                CalcFields.push_back(f);
            }
        }
        // Lookup data sets are watched so that cached results follow them.
        LookupLinks.clear();
        LookupCache.clear();
        for (TField* f : CalcFields) {
            if (f->FieldKind() != fkLookup || !f->LookupDataSet())
                continue;
            if (f->LookupDataSet() == Q)
                continue;
            bool have = false;
            for (auto& l : LookupLinks)
                have = have || l->Source.DataSet() == f->LookupDataSet();
            if (!have) {
                auto link = std::make_unique<TLookupLink>(this);
                link->Source.SetDataSet(f->LookupDataSet());
                link->SetDataSource(&link->Source);
                LookupLinks.push_back(std::move(link));
            }
        }
        CalcCache.clear();
    }

    void UnbindFields()
    {
        std::vector<TField*> keep;
        for (TField* f : Fields.FList) {
            f->FColumn = -1;
            f->FCalcSlot = -1;
            if (f->FDefault)
                Parked.push_back(f);
            else
                keep.push_back(f);
        }
        Fields.FList.swap(keep);
        CalcFields.clear();
        CalcCache.clear();
        LookupLinks.clear();
        LookupCache.clear();
    }

    // ---- master
    std::vector<TField*> MasterFieldList() const { return Q->MasterFieldList(); }

    QVariantList CurrentMasterValues() const
    {
        QVariantList v;
        for (TField* f : Q->MasterFieldList())
            v << f->AsVariant();
        return v;
    }

    void MasterNotify(bool force)
    {
        if (Destroying)
            return;
        TDataSet* m = Q->MasterDataSet();
        const bool active = m && m->Active();
        QVariantList values = active ? CurrentMasterValues() : QVariantList();
        if (!force && MasterValuesKnown && values.size() == MasterValues.size()) {
            bool same = true;
            for (int i = 0; i < values.size() && same; ++i)
                same = VarIsNull(values[i]) == VarIsNull(MasterValues[i]) &&
                       (VarIsNull(values[i]) || VarSameValue(values[i], MasterValues[i]));
            if (same)
                return;
        }
        MasterValues = values;
        MasterValuesKnown = true;
        Q->MasterChanged();
    }
};

void TMasterLink::ActiveChanged() { D->MasterNotify(true); }
void TMasterLink::DataSetChanged() { D->MasterNotify(false); }
void TMasterLink::RecordChanged(TField* field)
{
    if (!field) {
        D->MasterNotify(false);
        return;
    }
    for (TField* f : D->MasterFieldList())
        if (f == field) {
            D->MasterNotify(false);
            return;
        }
}

void TLookupLink::ActiveChanged() { D->ClearLookupCaches(); }
void TLookupLink::DataSetChanged() { D->ClearLookupCaches(); }
void TLookupLink::RecordChanged(TField*) { D->ClearLookupCaches(); }

}  // namespace dbintern

using namespace dbintern;

namespace {

[[noreturn]] void NotEditing(const TDataSet* ds)
{
    DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), ds);
}

QVariantList ValueList(const QVariant& v, int count)
{
    if (count == 1 && !VarIsArray(v))
        return {v};
    if (VarIsArray(v)) {
        const TVarArray a = VarToArray(v);
        return a.Items;
    }
    return {v};
}

}  // namespace

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet(QObject* owner) : QObject(owner), d(std::make_unique<TDataSetData>(this)) {}

TDataSet::~TDataSet()
{
    d->Destroying = true;
    d->MasterLink.reset();
    d->LookupLinks.clear();
    // Views learn that the data set is gone.
    const std::vector<TDataSource*> sources = d->Sources;
    d->Sources.clear();
    d->State = dsInactive;
    for (TDataSource* s : sources) {
        s->FDataSet = nullptr;
        s->UpdateState();
    }
    for (TField* f : d->Fields.FList) {
        f->FDataSet = nullptr;
        f->FColumn = f->FCalcSlot = -1;
        if (f->FDefault)
            delete f;
    }
    d->Fields.FList.clear();
    for (TField* f : d->Parked) {
        f->FDataSet = nullptr;
        delete f;
    }
    d->Parked.clear();
}

QString TDataSet::ClassName() const { return QString::fromLatin1(metaObject()->className()); }

bool TDataSet::Active() const { return d->State != dsInactive && d->State != dsOpening; }

TDataSetState TDataSet::State() const { return d->CurrentState(); }

TDataSetState TDataSet::BaseState() const { return d->State; }

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"), this);
}

void TDataSet::CheckInactive() const
{
    if (Active() || d->State == dsOpening)
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), this);
}

void TDataSet::SetState(TDataSetState state)
{
    if (d->State == state)
        return;
    d->State = state;
    d->SyncCtx();
    DataEvent(deUpdateState);
}

void TDataSet::SetActive(bool value)
{
    if (value == Active())
        return;
    if (value) {
        DoBeforeOpen();
        d->State = dsOpening;
        try {
            InternalOpen();
            d->BindFields();
            d->MasterValuesKnown = false;
            if (d->MasterLink && MasterDataSet() && MasterDataSet()->Active()) {
                d->MasterValues = d->CurrentMasterValues();
                d->MasterValuesKnown = true;
            }
            d->State = dsBrowse;   // fields read records from here on
            d->FilterExpr.reset();
            d->RebuildView(-1, true);
        } catch (...) {
            d->State = dsInactive;
            d->View.clear();
            d->Cur = -1;
            d->UnbindFields();
            try {
                InternalClose();
            } catch (...) {
            }
            d->SyncCtx();
            throw;
        }
        d->State = dsInactive;
        SetState(dsBrowse);
        DoAfterOpen();
        DoAfterScroll();
    } else {
        if (!d->Destroying)
            DoBeforeClose();
        d->EditValues.clear();
        d->EditCalc.clear();
        d->EditRow = -1;
        d->Modified = false;
        SetState(dsInactive);
        d->View.clear();
        d->Cur = -1;
        d->Bof = d->Eof = true;
        d->FilterExpr.reset();
        InternalClose();
        d->UnbindFields();
        d->SyncCtx();
        if (!d->Destroying)
            DoAfterClose();
    }
}

void TDataSet::CloseForDestroy()
{
    d->Destroying = true;
    d->MasterLink.reset();
    if (Active()) {
        try {
            SetActive(false);
        } catch (...) {
        }
    }
}

bool TDataSet::IsEmpty() const { return !Active() || (d->View.empty() && d->State != dsInsert); }

void TDataSet::Refresh()
{
    CheckBrowseMode();
    DoBeforeRefresh();
    const QStringList keys = SplitFieldNames(RefreshKeyFields());
    std::vector<TField*> keyFields;
    QVariantList keyValues;
    for (const QString& k : keys) {
        TField* f = FindField(k);
        if (!f) {
            keyFields.clear();
            break;
        }
        keyFields.push_back(f);
        keyValues << f->GetData();
    }
    const int oldCur = d->Cur;
    const int oldRow = d->CurrentRow();
    const qint64 epoch = d->Store.Epoch;
    InternalRefresh();
    d->ClearLookupCaches();
    d->CalcCache.clear();
    if (d->Store.Epoch != epoch) {
        d->Cur = oldCur;
        d->RebuildView(-1, false);
        // Records fetched in pieces: as many pieces as it takes to come back.
        if (!keyFields.empty() && oldRow >= 0) {
            size_t from = 0;
            for (bool found = false; !found;) {
                for (size_t i = from; i < d->View.size() && !found; ++i) {
                    bool match = true;
                    for (size_t k = 0; k < keyFields.size() && match; ++k)
                        match = SameValue(keyFields[k]->DataType(), d->ValueAt(d->View[i], keyFields[k]),
                                          keyValues[int(k)], false, false);
                    if (match) {
                        d->Cur = int(i);
                        found = true;
                    }
                }
                from = d->View.size();
                if (found || !CanFetchMore())
                    break;
                FetchPiece();
            }
        } else {
            while (oldCur >= int(d->View.size()) && CanFetchMore())
                FetchPiece();
            if (!d->View.empty())
                d->Cur = std::clamp(oldCur, 0, int(d->View.size()) - 1);
        }
        d->SyncCtx();
    } else {
        d->RebuildView(oldRow, false);
    }
    DataEvent(deDataSetChange);
    DoAfterRefresh();
}

void TDataSet::Resync()
{
    CheckActive();
    if (d->Editing())
        return;
    d->FilterExpr.reset();
    d->ClearCalcCache();
    d->RebuildView(d->CurrentRow(), false);
    DataEvent(deDataSetChange);
}

void TDataSet::StoreChanged()
{
    d->ClearLookupCaches();
    d->CalcCache.clear();
    if (Active())
        d->RebuildView(-1, true);
}

// ---------------------------------------------------------------- navigation

void TDataSet::First()
{
    CheckBrowseMode();
    DoBeforeScroll();
    const int old = d->Cur;
    d->Cur = d->View.empty() ? -1 : 0;
    d->Bof = true;
    d->Eof = d->View.empty();
    d->SyncCtx();
    DataEvent(deDataSetScroll, nullptr, d->Cur - old);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    FetchAll();
    const int old = d->Cur;
    d->Cur = int(d->View.size()) - 1;
    d->Eof = true;
    d->Bof = d->View.empty();
    d->SyncCtx();
    DataEvent(deDataSetScroll, nullptr, d->Cur - old);
    DoAfterScroll();
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    int moved = 0;
    DoBeforeScroll();
    if ((distance > 0 && !d->Eof) || (distance < 0 && !d->Bof)) {
        d->Bof = d->Eof = false;
        qint64 target = qint64(d->Cur) + distance;
        while (target >= qint64(d->View.size()) && CanFetchMore())
            FetchMore();
        const int n = int(d->View.size());
        if (target >= n) {
            target = n - 1;
            d->Eof = true;
        }
        if (target < 0) {
            target = 0;
            d->Bof = true;
        }
        if (n == 0) {
            d->Bof = d->Eof = true;
            target = -1;
        }
        moved = int(target - d->Cur);
        d->Cur = int(target);
        d->SyncCtx();
        if (moved != 0)
            DataEvent(deDataSetScroll, nullptr, moved);
        DoAfterScroll();
    }
    return moved;
}

bool TDataSet::Eof() const { return !Active() || d->Eof; }
bool TDataSet::Bof() const { return !Active() || d->Bof; }

int TDataSet::RecordCount() const { return Active() ? int(d->View.size()) : 0; }

int TDataSet::RecNo() const
{
    if (!Active())
        return 0;
    if (d->State == dsInsert)
        return d->InsertPos + 1;
    return d->Cur + 1;
}

void TDataSet::SetRecNo(int value)
{
    CheckBrowseMode();
    while (value > int(d->View.size()) && CanFetchMore())
        FetchMore();
    if (d->View.empty())
        return;
    value = std::clamp(value, 1, int(d->View.size()));
    if (value == d->Cur + 1)
        return;
    DoBeforeScroll();
    const int old = d->Cur;
    d->Cur = value - 1;
    d->Bof = d->Eof = false;
    d->SyncCtx();
    DataEvent(deDataSetScroll, nullptr, d->Cur - old);
    DoAfterScroll();
}

// ---------------------------------------------------------------- fetching in pieces

bool TDataSet::CanFetchMore() const { return Active() && InternalCanFetchMore(); }

TDataSet::TFetched TDataSet::FetchPiece()
{
    TFetched f;
    InternalFetchMore();
    f.Before = int(d->View.size());
    const int came = d->Store.SourceGrew();
    if (came == 0)
        return f;
    const size_t total = d->Store.Order.size();
    f.Sorted = !d->SortKeys().empty();
    const int curRow = d->CurrentRow();
    for (size_t i = total - size_t(came); i < total; ++i) {
        const int row = d->Store.Order[i];
        if (f.Sorted)
            d->PlaceRow(row, int(d->View.size()), true);
        else if (d->RowVisible(row))
            d->View.push_back(row);
    }
    f.Added = int(d->View.size()) - f.Before;
    if (f.Sorted && curRow >= 0) {
        // The order may have put records before the current one.
        d->Cur = d->View.IndexOf(curRow);
    }
    if (d->Cur < 0 && !d->View.empty()) {
        d->Cur = 0;
        d->Bof = d->Eof = false;
    }
    d->SyncCtx();
    return f;
}

void TDataSet::ForgetRecordsBefore(int recNo)
{
    // Never the current record; only where the visible records are the
    // store's rows in their order.
    const size_t keep = size_t(std::min(recNo - 1, d->Cur));
    if (!Active() || d->Editing() || recNo < 1 || d->Cur < 0 || keep <= d->View.Base() || !d->Store.Pristine())
        return;
    const bool filter = (d->Filtered && (d->FilterExpr || OnFilterRecord)) || d->RangeActive;
    if (filter || !d->SortKeys().empty() || d->Store.Order.size() != d->View.size() ||
        d->Store.Order.Base() != d->View.Base())
        return;
    const size_t n = keep - d->View.Base();
    d->View.DropFront(n);
    d->Store.Order.DropFront(n);
    d->CalcCache.DropBelow(d->View[keep]);
}

int TDataSet::FetchMore()
{
    if (!CanFetchMore())
        return 0;
    const TFetched f = FetchPiece();
    if (f.Added > 0) {
        if (f.Sorted) {
            DataEvent(deDataSetChange);
        } else {
            const bool pendingBefore = d->State == dsInsert && d->InsertPos <= f.Before;
            DataEvent(deRecordsInserted, nullptr, f.Before + (pendingBefore ? 1 : 0), f.Added);
        }
    }
    return f.Added;
}

void TDataSet::FetchAll()
{
    while (CanFetchMore())
        FetchMore();
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    TBookmark b;
    if (!Active())
        return b;
    const int row = d->State == dsInsert ? -1 : d->CurrentRow();
    if (row < 0)
        return b;
    b.Generation = d->Store.Epoch;
    b.Row = row;
    return b;
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return Active() && !bookmark.IsEmpty() && bookmark.Generation == d->Store.Epoch &&
           d->ViewIndexOf(int(bookmark.Row)) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckBrowseMode();
    const int at = bookmark.IsEmpty() || bookmark.Generation != d->Store.Epoch ? -1 : d->ViewIndexOf(int(bookmark.Row));
    if (at < 0)
        DatabaseError(QStringLiteral("Record not found"), this);
    DoBeforeScroll();
    const int old = d->Cur;
    d->Cur = at;
    d->Bof = d->Eof = false;
    d->SyncCtx();
    DataEvent(deDataSetScroll, nullptr, d->Cur - old);
    DoAfterScroll();
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty() ? 0 : (a.IsEmpty() ? -1 : 1);
    const int x = d->ViewIndexOf(int(a.Row)), y = d->ViewIndexOf(int(b.Row));
    if (x == y)
        return a.Row == b.Row ? 0 : (a.Row < b.Row ? -1 : 1);
    return x < y ? -1 : 1;
}

// ---------------------------------------------------------------- search

namespace {

struct TSearch {
    std::vector<TField*> Fields;
    QVariantList Values;
};

TSearch PrepareSearch(const TDataSet* ds, const QString& keyFields, const QVariant& keyValues)
{
    TSearch s;
    for (const QString& n : SplitFieldNames(keyFields))
        s.Fields.push_back(ds->FieldByName(n));
    if (s.Fields.empty())
        DatabaseError(QStringLiteral("No key fields given"), ds);
    const QVariantList values = ValueList(keyValues, int(s.Fields.size()));
    if (values.size() != int(s.Fields.size()))
        DatabaseError(QStringLiteral("The number of key values (%1) does not match the number of key fields (%2)")
                          .arg(values.size())
                          .arg(s.Fields.size()),
                      ds);
    for (size_t i = 0; i < s.Fields.size(); ++i)
        s.Values << ToCanonical(s.Fields[i]->DataType(), values[int(i)], s.Fields[i]);
    return s;
}

}  // namespace

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    const TSearch s = PrepareSearch(this, keyFields, keyValues);
    DoBeforeScroll();
    FetchAll();
    const bool ci = options.testFlag(loCaseInsensitive);
    const bool partial = options.testFlag(loPartialKey);
    for (size_t i = 0; i < d->View.size(); ++i) {
        const int row = d->View[i];
        bool match = true;
        for (size_t k = 0; k < s.Fields.size() && match; ++k)
            match = SameValue(s.Fields[k]->DataType(), d->ValueAt(row, s.Fields[k]), s.Values[int(k)], ci,
                              partial && IsTextType(s.Fields[k]->DataType()));
        if (match) {
            const int old = d->Cur;
            d->Cur = int(i);
            d->Bof = d->Eof = false;
            d->SyncCtx();
            DataEvent(deDataSetScroll, nullptr, d->Cur - old);
            DoAfterScroll();
            return true;
        }
    }
    return false;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    CheckActive();
    const TSearch s = PrepareSearch(this, keyFields, keyValues);
    FetchAll();
    std::vector<TField*> results;
    for (const QString& n : SplitFieldNames(resultFields))
        results.push_back(FieldByName(n));
    for (size_t i = 0; i < d->View.size(); ++i) {
        const int row = d->View[i];
        bool match = true;
        for (size_t k = 0; k < s.Fields.size() && match; ++k)
            match = SameValue(s.Fields[k]->DataType(), d->ValueAt(row, s.Fields[k]), s.Values[int(k)], false, false);
        if (!match)
            continue;
        if (results.size() == 1)
            return ToExternal(results[0]->DataType(), d->ValueAt(row, results[0]));
        QVariantList out;
        for (TField* f : results)
            out << ToExternal(f->DataType(), d->ValueAt(row, f));
        return VarArrayOf(out);
    }
    return Null();
}

// ---------------------------------------------------------------- filters

const QString& TDataSet::Filter() const { return d->FilterText; }

void TDataSet::SetFilter(const QString& filter)
{
    if (filter == d->FilterText)
        return;
    d->FilterText = filter;
    d->FilterExpr.reset();
    if (Active() && d->Filtered) {
        CheckBrowseMode();
        d->RebuildView(-1, true);
        DataEvent(deDataSetChange);
    }
}

bool TDataSet::Filtered() const { return d->Filtered; }

void TDataSet::SetFiltered(bool value)
{
    if (value == d->Filtered)
        return;
    if (Active())
        CheckBrowseMode();
    d->Filtered = value;
    if (Active()) {
        try {
            d->RebuildView(-1, true);
        } catch (...) {
            d->Filtered = false;
            d->FilterExpr.reset();
            d->RebuildView(-1, true);
            throw;
        }
        DataEvent(deDataSetChange);
    }
}

TFilterOptions TDataSet::FilterOptions() const { return d->FilterOptions; }

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    if (options == d->FilterOptions)
        return;
    d->FilterOptions = options;
    if (Active() && d->Filtered) {
        CheckBrowseMode();
        d->RebuildView(-1, true);
        DataEvent(deDataSetChange);
    }
}

void TDataSet::SetRangeActive(bool value) { d->RangeActive = value; }

// ---------------------------------------------------------------- bound views

void TDataSet::DisableControls()
{
    if (d->DisableCount == 0) {
        d->DisableState = d->State;
        d->Deferred = false;
    }
    ++d->DisableCount;
}

void TDataSet::EnableControls()
{
    if (d->DisableCount == 0)
        return;
    if (--d->DisableCount > 0)
        return;
    const bool stateChanged = d->DisableState != d->State;
    const bool deferred = d->Deferred;
    d->Deferred = false;
    if (stateChanged)
        DataEvent(deUpdateState);
    // A change from or to inactive already told the views to reread.
    if (deferred && d->State != dsInactive && !(stateChanged && d->DisableState == dsInactive))
        DataEvent(deDataSetChange);
}

bool TDataSet::ControlsDisabled() const { return d->DisableCount > 0; }

bool TDataSet::IsLinkedTo(const TDataSource* source) const
{
    return std::find(d->Sources.begin(), d->Sources.end(), source) != d->Sources.end();
}

void TDataSet::DataEvent(TDataEvent event, TField* field, int info, int info2)
{
    if (d->Destroying)
        return;
    if (d->DisableCount > 0) {
        if (event != deUpdateState)
            d->Deferred = true;
        return;
    }
    const std::vector<TDataSource*> sources = d->Sources;
    for (TDataSource* s : sources) {
        if (std::find(d->Sources.begin(), d->Sources.end(), s) != d->Sources.end())
            s->DataEvent(event, field, info, info2);
    }
}

void TDataSet::AddDataSource(TDataSource* source)
{
    if (!IsLinkedTo(source))
        d->Sources.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source)
{
    const auto it = std::find(d->Sources.begin(), d->Sources.end(), source);
    if (it != d->Sources.end())
        d->Sources.erase(it);
}

// ---------------------------------------------------------------- fields

TFields& TDataSet::Fields() { return d->Fields; }
const TFields& TDataSet::Fields() const { return d->Fields; }
int TDataSet::FieldCount() const { return d->Fields.Count(); }
TField* TDataSet::FieldByName(const QString& name) const { return d->Fields.FieldByName(name); }
TField* TDataSet::FindField(const QString& name) const { return d->Fields.FindField(name); }
TFieldDefs& TDataSet::FieldDefs() { return d->Defs; }
const TFieldDefs& TDataSet::FieldDefs() const { return d->Defs; }

QStringList TDataSet::FieldNames() const
{
    QStringList n;
    for (TField* f : d->Fields)
        n << f->FieldName();
    return n;
}

bool TDataSet::DefaultFields() const
{
    for (TField* f : d->Fields)
        if (!f->FDefault)
            return false;
    return true;
}

QVariant TDataSet::FieldValues(const QString& fieldNames) const
{
    const QStringList names = SplitFieldNames(fieldNames);
    if (names.size() == 1)
        return FieldByName(names[0])->AsVariant();
    QVariantList v;
    for (const QString& n : names)
        v << FieldByName(n)->AsVariant();
    return VarArrayOf(v);
}

void TDataSet::SetFieldValues(const QString& fieldNames, const QVariant& values)
{
    const QStringList names = SplitFieldNames(fieldNames);
    const QVariantList v = ValueList(values, int(names.size()));
    if (v.size() != names.size())
        DatabaseError(QStringLiteral("The number of values (%1) does not match the number of fields (%2)")
                          .arg(v.size())
                          .arg(names.size()),
                      this);
    for (int i = 0; i < names.size(); ++i)
        FieldByName(names[i])->SetAsVariant(v[i]);
}

void TDataSet::AttachField(TField* field)
{
    if (FindField(field->FieldName()) && !field->FieldName().isEmpty())
        DatabaseError(QStringLiteral("Duplicate field name '%1'").arg(field->FieldName()), this);
    d->Fields.FList.push_back(field);
}

void TDataSet::DetachField(TField* field)
{
    auto& list = d->Fields.FList;
    const auto it = std::find(list.begin(), list.end(), field);
    if (it != list.end())
        list.erase(it);
    const auto pit = std::find(d->Parked.begin(), d->Parked.end(), field);
    if (pit != d->Parked.end())
        d->Parked.erase(pit);
    for (TField*& f : d->CalcFields)
        if (f == field)
            f = nullptr;
    field->FColumn = field->FCalcSlot = -1;
}

void TDataSet::MoveField(TField* field, int index)
{
    auto& list = d->Fields.FList;
    const auto it = std::find(list.begin(), list.end(), field);
    if (it == list.end())
        return;
    list.erase(it);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, field);
    DataEvent(deLayoutChange);
}

QVariant TDataSet::ReadValue(const TField* field) const
{
    TDataSetData* dd = d.get();
    if (dd->State == dsInactive || dd->State == dsOpening)
        return QVariant();
    const int ctx = dd->Ctx;
    if (ctx == kPassedRecord)
        PassedRecordError();
    if (field->FColumn >= 0) {
        if (ctx == kEditBuffer)
            return dd->EditValues[size_t(field->FColumn)];
        if (ctx < 0)
            return QVariant();
        return dd->Store.Value(ctx, field->FColumn);
    }
    if (field->FCalcSlot >= 0) {
        if (dd->CalcTarget)
            return (*dd->CalcTarget)[size_t(field->FCalcSlot)];
        if (ctx == kEditBuffer)
            return size_t(field->FCalcSlot) < dd->EditCalc.size() ? dd->EditCalc[size_t(field->FCalcSlot)] : QVariant();
        if (ctx < 0)
            return QVariant();
        return dd->CalcValue(ctx, field->FCalcSlot);
    }
    return QVariant();
}

QVariant TDataSet::ReadOldValue(const TField* field) const
{
    if (d->State == dsEdit && field->FColumn >= 0 && d->EditRow >= 0 && !d->CalcTarget)
        return d->Store.Value(d->EditRow, field->FColumn);
    if (d->State == dsInsert && field->FColumn >= 0 && !d->CalcTarget)
        return QVariant();
    return ReadValue(field);
}

void TDataSet::WriteValue(TField* field, const QVariant& canonical)
{
    if (field->FCalcSlot >= 0) {
        if (d->CalcTarget && d->CurrentState() == dsCalcFields) {
            (*d->CalcTarget)[size_t(field->FCalcSlot)] = canonical;
            return;
        }
        DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()), this);
    }
    if (field->FColumn < 0)
        DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()), this);
    if (d->CurrentState() == dsCalcFields || d->CurrentState() == dsFilter)
        DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()), this);
    if (!d->Editing())
        NotEditing(this);
    if (field->ReadOnly())
        DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()), this);
    const size_t col = size_t(field->FColumn);
    const QVariant old = d->EditValues[col];
    const char oldAssigned = d->EditAssigned[col];
    d->EditValues[col] = canonical;
    d->EditAssigned[col] = 1;
    if (field->OnValidate) {
        try {
            field->OnValidate(field);
        } catch (...) {
            d->EditValues[col] = old;
            d->EditAssigned[col] = oldAssigned;
            throw;
        }
    }
    d->Modified = true;
    if (d->AutoCalc)
        d->RecalcEditBuffer();
    if (field->OnChange)
        field->OnChange(field);
    DataEvent(deFieldChange, field);
}

// ---------------------------------------------------------------- editing

bool TDataSet::Modified() const { return d->Modified; }

bool TDataSet::CanModify() const { return Active() && !d->ReadOnly && InternalCanModify(); }

bool TDataSet::ReadOnly() const { return d->ReadOnly; }

void TDataSet::SetReadOnly(bool value) { d->ReadOnly = value; }

bool TDataSet::AutoCalcFields() const { return d->AutoCalc; }

void TDataSet::SetAutoCalcFields(bool value) { d->AutoCalc = value; }

void TDataSet::InternalInitRecord(TPostRecord&) {}

void TDataSet::BeginInsertAppend()
{
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), this);
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::InsertRecord(bool append)
{
    BeginInsertAppend();
    const int cols = d->Store.ColumnCount();
    TPostRecord rec;
    rec.Row = -1;
    rec.Values.assign(size_t(cols), QVariant());
    rec.Assigned.assign(size_t(cols), 0);
    rec.Store = &d->Store;
    InternalInitRecord(rec);
    d->EditRow = -1;
    d->InsertPos = append || d->Cur < 0 ? int(d->View.size()) : d->Cur;
    d->EditValues = std::move(rec.Values);
    d->EditAssigned = std::move(rec.Assigned);
    d->EditValues.resize(size_t(cols));
    d->EditAssigned.resize(size_t(cols), 0);
    d->Modified = false;
    d->State = dsInsert;
    d->SyncCtx();
    d->RecalcEditBuffer();
    d->State = dsBrowse;
    SetState(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        d->EditValues.clear();
        d->EditCalc.clear();
        SetState(dsBrowse);
        DataEvent(deDataSetChange);
        throw;
    }
    d->Modified = false;
    DataEvent(deRecordsInserted, nullptr, d->InsertPos, 1);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Append() { InsertRecord(true); }

void TDataSet::Insert() { InsertRecord(false); }

void TDataSet::Edit()
{
    CheckActive();
    if (d->Editing())
        return;
    if (d->View.empty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), this);
    DoBeforeEdit();
    d->EditRow = d->CurrentRow();
    d->EditValues = d->Store.RowValues(d->EditRow);
    d->EditAssigned.assign(d->EditValues.size(), 0);
    d->Modified = false;
    if (!d->CalcFields.empty()) {
        d->EditCalc.clear();
        const QVariant probe = d->CalcValue(d->EditRow, 0);
        Q_UNUSED(probe);
        d->EditCalc = d->CalcCache.At(d->EditRow);
    }
    SetState(dsEdit);
    DataEvent(deRecordChange);
    DoAfterEdit();
}

void TDataSet::UpdateRecord()
{
    if (!d->Editing())
        NotEditing(this);
    DataEvent(deUpdateRecord);
}

void TDataSet::Post()
{
    CheckActive();
    UpdateRecord();
    if (!d->Editing())
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforePost();
    if (!d->Editing())
        return;
    for (TField* f : d->Fields) {
        if (f->FieldKind() == fkData && f->Required() && !f->ReadOnly() && f->DataType() != ftAutoInc &&
            f->FColumn >= 0 && !d->EditValues[size_t(f->FColumn)].isValid())
            DatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()), this);
    }
    TPostRecord rec;
    rec.Row = d->EditRow;
    rec.Values = d->EditValues;
    rec.Assigned = d->EditAssigned;
    rec.Store = &d->Store;
    InternalPost(rec);
    const bool inserting = d->State == dsInsert;
    const int from = inserting ? d->InsertPos : d->Cur;
    int row;
    if (inserting) {
        row = d->Store.AddRow(std::move(rec.Values));
        auto& order = d->Store.Order;
        if (d->InsertPos < int(d->View.size())) {
            const int before = d->View[size_t(d->InsertPos)];
            order.Insert(size_t(order.IndexOf(before)), row);
        } else {
            order.push_back(row);
        }
    } else {
        row = d->EditRow;
        d->Store.SetRow(row, std::move(rec.Values));
    }
    d->CalcCache.Forget(row);
    d->EditValues.clear();
    d->EditCalc.clear();
    d->EditRow = -1;
    d->Modified = false;
    const int preferred = inserting ? d->InsertPos : std::max(d->Cur, 0);
    d->State = dsBrowse;
    const int at = d->PlaceRow(row, preferred, inserting);
    if (at >= 0)
        d->Cur = at;
    else
        d->Cur = d->View.empty() ? -1 : std::clamp(preferred, 0, int(d->View.size()) - 1);
    d->Bof = d->Eof = d->View.empty();
    d->State = inserting ? dsInsert : dsEdit;
    SetState(dsBrowse);
    if (at < 0)
        DataEvent(deRecordDeleted, nullptr, from);
    else if (at != from)
        DataEvent(deRecordMoved, nullptr, from, at);
    else
        DataEvent(deRecordChange);
    DoAfterPost();
}

void TDataSet::Cancel()
{
    if (!d->Editing())
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforeCancel();
    const bool inserting = d->State == dsInsert;
    d->EditValues.clear();
    d->EditCalc.clear();
    d->EditRow = -1;
    d->Modified = false;
    SetState(dsBrowse);
    if (inserting)
        DataEvent(deRecordDeleted, nullptr, d->InsertPos);
    else
        DataEvent(deRecordChange);
    DoAfterCancel();
}

void TDataSet::Delete()
{
    CheckActive();
    if (d->State == dsInsert) {
        Cancel();
        return;
    }
    if (d->View.empty())
        DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"), this);
    if (!CanModify())
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), this);
    DataEvent(deCheckBrowseMode);
    DoBeforeDelete();
    DoBeforeScroll();
    const int row = d->View[size_t(d->Cur)];
    TPostRecord rec;
    rec.Row = row;
    rec.Values = d->Store.RowValues(row);
    rec.Assigned.assign(rec.Values.size(), 0);
    rec.Store = &d->Store;
    InternalDelete(rec);
    d->EditValues.clear();
    d->EditCalc.clear();
    d->EditRow = -1;
    d->Modified = false;
    const bool wasLast = d->Cur == int(d->View.size()) - 1;
    const int from = d->Cur;
    d->Store.MarkDeleted(row);
    d->View.Erase(size_t(d->Cur));
    d->CalcCache.Forget(row);
    if (d->View.empty()) {
        d->Cur = -1;
        d->Bof = d->Eof = true;
    } else {
        d->Cur = std::min(d->Cur, int(d->View.size()) - 1);
        d->Bof = false;
        d->Eof = wasLast;
    }
    SetState(dsBrowse);
    d->SyncCtx();
    DataEvent(deRecordDeleted, nullptr, from);
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(deCheckBrowseMode);
    if (d->Editing()) {
        UpdateRecord();
        if (d->Modified)
            Post();
        else
            Cancel();
    }
}

// ---------------------------------------------------------------- order

const QString& TDataSet::IndexFieldNames() const { return d->IndexFieldNames; }

void TDataSet::SetIndexFieldNames(const QString& names)
{
    if (names == d->IndexFieldNames)
        return;
    if (Active())
        CheckBrowseMode();
    const QString old = d->IndexFieldNames;
    d->IndexFieldNames = names;
    if (Active()) {
        try {
            d->RebuildView(d->CurrentRow(), false);
        } catch (...) {
            d->IndexFieldNames = old;
            d->RebuildView(d->CurrentRow(), false);
            throw;
        }
        DataEvent(deDataSetChange);
    }
}

void TDataSet::GetSortKeys(std::vector<TSortKey>& keys) const
{
    // "a;b DESC;c CIS" or "a:D;b:N" (descending, case-insensitive).
    for (const QString& part : SplitFieldNames(d->IndexFieldNames)) {
        QString name = part;
        TSortKey k;
        const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            const QString mods = name.mid(colon + 1).toUpper();
            k.Descending = mods.contains(QLatin1Char('D'));
            k.CaseInsensitive = mods.contains(QLatin1Char('N'));
            name = name.left(colon).trimmed();
        }
        QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (words.size() > 1) {
            const QString w = words.last().toUpper();
            if (w == QLatin1String("DESC"))
                k.Descending = true;
            else if (w == QLatin1String("CIS"))
                k.CaseInsensitive = true;
            else if (w != QLatin1String("ASC"))
                break;
            words.removeLast();
        }
        k.Field = FieldByName(words.join(QLatin1Char(' ')));
        keys.push_back(k);
    }
}

// ---------------------------------------------------------------- master-detail

TDataSource* TDataSet::MasterSource() const { return d->MasterSource.data(); }

void TDataSet::SetMasterSource(TDataSource* source)
{
    if (source == d->MasterSource.data())
        return;
    if (source && source->DataSet() == this)
        DatabaseError(QStringLiteral("Circular datalinks are not allowed"), this);
    d->MasterSource = source;
    d->MasterLink.reset();
    d->MasterValuesKnown = false;
    if (source) {
        d->MasterLink = std::make_unique<TMasterLink>(d.get());
        d->MasterLink->SetDataSource(source);
    }
    if (Active())
        d->MasterNotify(true);
}

const QString& TDataSet::MasterFields() const { return d->MasterFields; }

void TDataSet::SetMasterFields(const QString& fields)
{
    if (fields == d->MasterFields)
        return;
    d->MasterFields = fields;
    d->MasterValuesKnown = false;
    if (Active() && d->MasterLink)
        d->MasterNotify(true);
}

TDataSet* TDataSet::MasterDataSet() const
{
    return d->MasterSource ? d->MasterSource->DataSet() : nullptr;
}

std::vector<TField*> TDataSet::MasterFieldList() const
{
    std::vector<TField*> out;
    TDataSet* m = MasterDataSet();
    if (!m)
        return out;
    if (d->MasterFields.trimmed().isEmpty()) {
        for (TField* f : m->Fields())
            out.push_back(f);
        return out;
    }
    for (const QString& n : SplitFieldNames(d->MasterFields))
        out.push_back(m->FieldByName(n));
    return out;
}

// ---------------------------------------------------------------- event steps

// ---------------------------------------------------------------- TDataSetEvent

void TDataSetEvent::operator()(TDataSet* dataSet) const
{
    if (FHandler)
        FHandler(dataSet);
    if (FListeners.empty())
        return;
    // A listener may add or remove listeners while it runs.
    const auto listeners = FListeners;
    for (const auto& l : listeners)
        l.second(dataSet);
}

int TDataSetEvent::AddListener(TDataSetNotifyEvent listener)
{
    const int key = FNextKey++;
    FListeners.emplace_back(key, std::move(listener));
    return key;
}

void TDataSetEvent::RemoveListener(int key)
{
    const auto it = std::find_if(FListeners.begin(), FListeners.end(), [key](const auto& l) { return l.first == key; });
    if (it != FListeners.end())
        FListeners.erase(it);
}

#define TVX_EVENT(Method, Member) \
    void TDataSet::Method() { if (Member) Member(this); }
TVX_EVENT(DoBeforeOpen, BeforeOpen)
TVX_EVENT(DoAfterOpen, AfterOpen)
TVX_EVENT(DoBeforeClose, BeforeClose)
TVX_EVENT(DoAfterClose, AfterClose)
TVX_EVENT(DoBeforeInsert, BeforeInsert)
TVX_EVENT(DoAfterInsert, AfterInsert)
TVX_EVENT(DoBeforeEdit, BeforeEdit)
TVX_EVENT(DoAfterEdit, AfterEdit)
TVX_EVENT(DoBeforePost, BeforePost)
TVX_EVENT(DoAfterPost, AfterPost)
TVX_EVENT(DoBeforeCancel, BeforeCancel)
TVX_EVENT(DoAfterCancel, AfterCancel)
TVX_EVENT(DoBeforeDelete, BeforeDelete)
TVX_EVENT(DoAfterDelete, AfterDelete)
TVX_EVENT(DoBeforeScroll, BeforeScroll)
TVX_EVENT(DoAfterScroll, AfterScroll)
TVX_EVENT(DoBeforeRefresh, BeforeRefresh)
TVX_EVENT(DoAfterRefresh, AfterRefresh)
TVX_EVENT(DoOnNewRecord, OnNewRecord)
#undef TVX_EVENT

// ---------------------------------------------------------------- store access

TRecordStore& TDataSet::Store() { return d->Store; }
const TRecordStore& TDataSet::Store() const { return d->Store; }

// ---------------------------------------------------------------- TRecordPeek

TRecordPeek::TRecordPeek(const TDataSet* dataSet, int recNo) : FDataSet(dataSet)
{
    TDataSetData* d = dataSet->d.get();
    FSavedContext = d->Ctx;
    FSavedTarget = d->CalcTarget;
    FValid = dataSet->Active() && recNo >= 1 && recNo <= int(d->View.size());
    if (!FValid) {
        d->Ctx = kNoRecord;
    } else if (size_t(recNo - 1) < d->View.Base()) {
        d->Ctx = kPassedRecord;
    } else {
        const int row = d->View[size_t(recNo - 1)];
        d->Ctx = (d->State == dsEdit && d->EditRow == row) ? kEditBuffer : row;
    }
    d->CalcTarget = nullptr;
}

TRecordPeek::~TRecordPeek()
{
    TDataSetData* d = FDataSet->d.get();
    d->Ctx = FSavedContext;
    d->CalcTarget = FSavedTarget;
}
