#pragma once
// The private data of a data set, shared by the data set's source files;
// not for code outside platform/db.

#include "platform/db/datasource.h"
#include "platform/db/filterexpr.h"
#include "platform/db/internal/dbintern.h"

#include <QPointer>

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dbintern {

[[noreturn]] void PassedRecordError();

constexpr int kNoRecord = -1;
constexpr int kEditBuffer = -2;
// A position whose record a forward-only read has let go.
constexpr int kPassedRecord = -3;

// The computed values of the most recently read records, by row number:
// a record whose values have left is computed again when it is read (as a
// record buffer is filled again), so that a scan of a large result keeps
// the values of a few records, not of every one.
class TCalcCache {
public:
    std::vector<QVariant>* Find(int row)
    {
        if (FSlots.empty())
            return nullptr;
        TSlot& s = FSlots[Index(row)];
        return s.Row == row ? &s.Values : nullptr;
    }
    std::vector<QVariant>& At(int row)
    {
        if (FSlots.empty())
            FSlots.resize(kSlots);
        TSlot& s = FSlots[Index(row)];
        if (s.Row != row) {
            s.Row = row;
            s.Values.clear();
        }
        return s.Values;
    }
    void Forget(int row)
    {
        if (std::vector<QVariant>* c = Find(row))
            c->clear();
    }
    // Lets the rows below row go.
    void DropBelow(int row)
    {
        for (TSlot& s : FSlots)
            if (s.Row != kNoRow && s.Row < row) {
                s.Row = kNoRow;
                s.Values = {};
            }
    }
    void ClearValues()
    {
        ++FGeneration;
        for (TSlot& s : FSlots)
            s.Values.clear();
    }
    void clear()
    {
        ++FGeneration;
        FSlots.clear();
    }
    // Counts the times every row's values were let go (a row's own go with
    // a change of the row).
    quint64 Generation() const { return FGeneration; }

private:
    static constexpr size_t kSlots = 1024;
    static constexpr int kNoRow = std::numeric_limits<int>::min();
    struct TSlot {
        int Row = kNoRow;
        std::vector<QVariant> Values;
    };
    static size_t Index(int row) { return size_t(unsigned(row)) % kSlots; }
    std::vector<TSlot> FSlots;
    quint64 FGeneration = 0;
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
    // By column: the bound field and the kind of its text (BindFields).
    std::vector<std::pair<const TField*, TRowSource::TTextKind>> TextKinds;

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

    static QString KeyText(const QVariantList& values);

    // The shortcut of a copy: dest's empty store reads source's rows where
    // they are, when source shows every row of its store unchanged in the
    // stored order and will fetch no more (so its rows no longer change).
    // The caller checks that the columns agree. False, and nothing done,
    // otherwise.
    static bool ShareRows(TDataSet* dest, const TDataSet* source);

    QVariant LookupValue(const TField* f);

    void ComputeCalc(int ctx, std::vector<QVariant>& target);

    // The computed value of a slot of a row where the cache holds it, or
    // null (an unset value); valid until the next record is read.
    const QVariant* CalcCell(int row, int slot)
    {
        std::vector<QVariant>* cc = &CalcCache.At(row);
        if (cc->empty()) {
            // Computed in the slot's own storage, held apart while the
            // handler runs: a record it reads may take the same slot.
            std::vector<QVariant> values = std::move(*cc);
            ComputeCalc(row, values);
            cc = &CalcCache.At(row);
            *cc = std::move(values);
        }
        return size_t(slot) < cc->size() ? &(*cc)[size_t(slot)] : nullptr;
    }

    // The value of a calculated or lookup field of the current record where
    // it is held, or null (an unset value).
    const QVariant* CalcOf(const TField* f)
    {
        if (State == dsInactive || State == dsOpening)
            return nullptr;
        if (Ctx == kPassedRecord)
            PassedRecordError();
        const size_t slot = size_t(f->FCalcSlot);
        if (CalcTarget)
            return &(*CalcTarget)[slot];
        if (Ctx == kEditBuffer)
            return slot < EditCalc.size() ? &EditCalc[slot] : nullptr;
        if (Ctx < 0)
            return nullptr;
        return CalcCell(Ctx, f->FCalcSlot);
    }

    QVariant CalcValue(int row, int slot)
    {
        const QVariant* v = CalcCell(row, slot);
        return v ? *v : QVariant();
    }

    void RecalcEditBuffer()
    {
        if (!CalcFields.empty())
            ComputeCalc(kEditBuffer, EditCalc);
    }

    // ---- visible records
    bool RowVisible(int row);

    // AsString, AsFloat and IsNull of a data field of the current record
    // read from the source's form where it has one; false otherwise.
    bool ReadText(const TField* f, QString& out) const;
    bool ReadFloat(const TField* f, double& out) const;
    // A stored cell of the current record read straight from the source
    // (see TRowSource::CellInt64 ...); false: read it through its value.
    bool ReadInt64(const TField* f, qint64& out) const;
    bool ReadDays(const TField* f, double& out) const;
    bool ReadBool(const TField* f, bool& out) const;
    bool ReadNull(const TField* f, bool& null) const;
    // The source row of f's cell in the current record and the kind of f's
    // text; -1 when the cell is not the source's.
    int SourceCell(const TField* f, TRowSource::TTextKind& kind) const;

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

    int CompareRows(const std::vector<TSortKey>& keys, int a, int b);

    void SortView(std::vector<int>& view);

    void EnsureFilter();

    // Rebuilds View; stays on `keepRow` when it is still visible, else on
    // the same position (or the first record).
    void RebuildView(int keepRow, bool toFirst);

    int ViewIndexOf(int row) const { return View.IndexOf(row); }

    int CurrentRow() const
    {
        return Cur >= 0 && size_t(Cur) >= View.Base() && Cur < int(View.size()) ? View[size_t(Cur)] : -1;
    }

    // Places a posted row into View; returns its index or -1 when hidden.
    int PlaceRow(int row, int preferred, bool isNew);

    // ---- fields
    void BindFields();

    void UnbindFields();

    // ---- master
    std::vector<TField*> MasterFieldList() const { return Q->MasterFieldList(); }

    QVariantList CurrentMasterValues() const;

    void MasterNotify(bool force);
};

}  // namespace dbintern
