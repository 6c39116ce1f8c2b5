// The data set's private steps: computed and lookup fields, the visible
// records (filter, range, order), binding the fields, following a master.
#include "platform/db/internal/datasetdata.h"

#include "platform/core/variants.h"

#include <algorithm>
#include <typeinfo>

namespace dbintern {

namespace {

// The classes whose AsString is the plain text of their value: a text
// as it is, an integer in decimal digits, a float as FloatToStr writes it.
TRowSource::TTextKind TextKindOf(const TField* f)
{
    // The exact class is tested rather than with dynamic_cast, so a subclass that writes its text
    // differently ends at tkNone and is not given its parent's plain form.
    const std::type_info& t = typeid(*f);
    if (t == typeid(TWideStringField) || t == typeid(TStringField) || t == typeid(TWideMemoField)
        || t == typeid(TMemoField))
        return TRowSource::tkText;
    if (t == typeid(TIntegerField) || t == typeid(TLargeintField) || t == typeid(TSmallintField)
        || t == typeid(TWordField) || t == typeid(TAutoIncField))
        return TRowSource::tkInteger;
    if (t == typeid(TFloatField))
        return TRowSource::tkFloat;
    // The DataType is checked too, so a TDateTimeField that reports another type falls through to
    // tkNone.
    if (t == typeid(TDateTimeField) && f->DataType() == ftDateTime)
        return TRowSource::tkDateTime;
    if (t == typeid(TBCDField) || t == typeid(TFMTBCDField))
        return TRowSource::tkDecimal;
    return TRowSource::tkNone;
}

}  // namespace

// Common gate of the Read... methods below. Gives the row to read in the shared source, or -1 when
// the value can't be taken from there; kind is set only on the way past the gate, so callers test
// the row first.
int TDataSetData::SourceCell(const TField* f, TRowSource::TTextKind& kind) const
{
    const int col = f->FColumn;
    // The pointer comparison matters when two fields are bound to one column: TextKinds holds just
    // the one bound last, and the other is turned away here.
    if (col < 0 || size_t(col) >= TextKinds.size() || TextKinds[size_t(col)].first != f || Ctx < 0
        || State == dsInactive || State == dsOpening || !Store.Source())
        return -1;
    kind = TextKinds[size_t(col)].second;
    return Store.SourceRow(Ctx);
}

// False means that no text was supplied here, not that the value is empty. Date and time text is
// taken from the source only while DefaultDateTimeMasks() holds.
bool TDataSetData::ReadText(const TField* f, QString& out) const
{
    TRowSource::TTextKind kind;
    const int row = SourceCell(f, kind);
    return row >= 0 && kind != TRowSource::tkNone && (kind != TRowSource::tkDateTime || DefaultDateTimeMasks())
           && Store.Source()->CellText(row, f->FColumn, kind, out);
}

// The return value tells whether the answer is known, the null parameter is the answer itself. The
// kind plays no part, so a field of kind tkNone is answered as well; on false, null is left as it
// was.
bool TDataSetData::ReadNull(const TField* f, bool& null) const
{
    TRowSource::TTextKind kind;
    const int row = SourceCell(f, kind);
    if (row >= 0)
        null = Store.Source()->IsNull(row, f->FColumn);
    return row >= 0;
}

bool TDataSetData::ReadFloat(const TField* f, double& out) const
{
    TRowSource::TTextKind kind;
    const int row = SourceCell(f, kind);
    // Text and date-time kinds are refused before the source is asked, unlike in ReadInt64,
    // ReadDays and ReadBool, which leave the decision to the cell reader.
    return row >= 0 && (kind == TRowSource::tkInteger || kind == TRowSource::tkFloat || kind == TRowSource::tkDecimal)
           && Store.Source()->CellFloat(row, f->FColumn, kind, out);
}

bool TDataSetData::ReadInt64(const TField* f, qint64& out) const
{
    TRowSource::TTextKind kind;
    const int row = SourceCell(f, kind);
    return row >= 0 && Store.Source()->CellInt64(row, f->FColumn, out);
}

bool TDataSetData::ReadDays(const TField* f, double& out) const
{
    TRowSource::TTextKind kind;
    const int row = SourceCell(f, kind);
    return row >= 0 && Store.Source()->CellDays(row, f->FColumn, out);
}

bool TDataSetData::ReadBool(const TField* f, bool& out) const
{
    TRowSource::TTextKind kind;
    const int row = SourceCell(f, kind);
    return row >= 0 && Store.Source()->CellBool(row, f->FColumn, out);
}

// Lets dest use the row source of source without copying records. This is done only when source
// shows precisely the source's rows in their stored order; otherwise false comes back and dest is
// unchanged.
bool TDataSetData::ShareRows(TDataSet* dest, const TDataSet* source)
{
    if (dest == source)
        return false;
    TDataSetData& to = *dest->d;
    const TDataSetData& from = *source->d;
    const TRecordStore& rows = from.Store;
    // The source must be at rest, fetched to its end and unmodified, since what is shared is the
    // row source and not the edits made above it.
    if (from.State != dsBrowse || source->CanFetchMore() || !rows.Source() || !rows.Pristine())
        return false;
    // The destination must hold no rows of its own, and equal column counts are required because
    // cells are addressed by column number.
    if (to.Editing() || to.Store.RowCount() != 0 || to.Store.ColumnCount() != rows.ColumnCount())
        return false;
    const int n = rows.RowCount();
    // A base other than 0 or a smaller size means that rows were let go, removed or filtered out.
    if (rows.Source()->RowCount() != n || rows.Order.Base() != 0 || rows.Order.size() != size_t(n)
        || from.View.Base() != 0 || from.View.size() != size_t(n))
        return false;
    // A full view may still be sorted, so each position must hold its own number: a view of 0, 2,
    // 1 fails at the second step, where row 2 meets i = 1.
    int i = 0;
    for (const int row : from.View)
        if (row != i++)
            return false;
    to.Store.ShareSource(rows);
    return true;
}

// Builds the text under which lookup keys are cached and searched. Kinds are tagged, so integer 1
// and text '1' differ, and (1, 'ab') becomes \x01I1\x01Sab. A null adds a tag without a value,
// which keeps it apart from an empty text.
QString TDataSetData::KeyText(const QVariantList& values)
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
        // A whole number is written as an integer, so 5.0 finds a key stored as 5. Other values
        // get 17 significant digits, enough to tell any two doubles apart.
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

// Finds the result for the current key fields, loading the whole lookup data set into a map on
// first use. An invalid QVariant is returned when the lookup data set is closed, the key is not
// found or a conversion fails.
QVariant TDataSetData::LookupValue(const TField* f)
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
    // An empty map means "not loaded yet". The load therefore puts in a \x02 entry first, which no
    // KeyText result can equal, so that a lookup data set without records isn't scanned again for
    // each call.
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
            // A key that can't be expressed in the lookup key's type can't match a record, so the
            // failed conversion gives an empty result instead of an error.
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
    // The cache keeps the value in the lookup field's own type; conversion happens on the way out,
    // and an invalid value skips it.
    if (rf->DataType() == f->DataType() || !it->second.isValid())
        return it->second;
    try {
        return ToCanonical(f->DataType(), ToExternal(rf->DataType(), it->second), f);
    } catch (const Exception&) {
        return QVariant();
    }
}

// Fills target with one value per entry of CalcFields, in the same order, so a field's FCalcSlot
// is its index here. Slots that neither a lookup nor the handler sets stay invalid.
void TDataSetData::ComputeCalc(int ctx, std::vector<QVariant>& target)
{
    target.assign(CalcFields.size(), QVariant());
    const int savedCtx = Ctx;
    std::vector<QVariant>* savedTarget = CalcTarget;
    Ctx = ctx;
    CalcTarget = &target;
    TempStates.push_back(dsCalcFields);
    // The destructor puts the state, record and target back even when a lookup or the event
    // handler raises. Calls can nest, which is why the former values are saved and not simply
    // reset.
    struct Restore {
        TDataSetData* d; int ctx; std::vector<QVariant>* t;
        ~Restore() { d->TempStates.pop_back(); d->Ctx = ctx; d->CalcTarget = t; }
    } restore{this, savedCtx, savedTarget};
    for (size_t k = 0; k < CalcFields.size(); ++k) {
        const TField* f = CalcFields[k];
        if (f && f->FieldKind() == fkLookup)
            target[k] = LookupValue(f);
    }
    // The handler runs after the lookup slots have been filled.
    if (Q->OnCalcFields)
        Q->OnCalcFields(Q);
}

// Tests one store row against the range, the filter text and OnFilterRecord; all that are active
// must accept it. The row is made the current context for the test, so the fields read its values.
bool TDataSetData::RowVisible(int row)
{
    // Filtered alone doesn't count: with neither an expression nor a handler every row passes. The
    // expression is not compiled here, so EnsureFilter has to run first.
    const bool filter = Filtered && (FilterExpr || Q->OnFilterRecord);
    if (!filter && !RangeActive)
        return true;
    const int savedCtx = Ctx;
    std::vector<QVariant>* savedTarget = CalcTarget;
    Ctx = row;
    // A target left by a calculation in progress belongs to another record and must not be used
    // for this row.
    CalcTarget = nullptr;
    TempStates.push_back(dsFilter);
    struct Restore {
        TDataSetData* d; int ctx; std::vector<QVariant>* t;
        ~Restore() { d->TempStates.pop_back(); d->Ctx = ctx; d->CalcTarget = t; }
    } restore{this, savedCtx, savedTarget};
    // Rows outside of the range are dropped before the filter, so the handler isn't called for
    // them.
    if (RangeActive && !Q->InternalRecordInRange())
        return false;
    if (Filtered) {
        if (FilterExpr && !FilterExpr->Evaluate(FilterOptions))
            return false;
        if (Q->OnFilterRecord) {
            // A handler that leaves accept alone keeps the record.
            bool accept = true;
            Q->OnFilterRecord(Q, accept);
            if (!accept)
                return false;
        }
    }
    return true;
}

// The first key that differs decides, and 0 means equal in all keys. The order must agree with the
// comparison in SortView, because PlaceRow searches with this one in a view sorted by the other.
int TDataSetData::CompareRows(const std::vector<TSortKey>& keys, int a, int b)
{
    for (const TSortKey& k : keys) {
        int r = CompareValues(k.Field->DataType(), ValueAt(a, k.Field), ValueAt(b, k.Field), k.CaseInsensitive);
        if (r != 0)
            return k.Descending ? -r : r;
    }
    return 0;
}

// Sorts positions instead of rows, so the values read beforehand stay in place. With view 7, 3, 9
// and keys 'b', 'a', 'b' the positions become 1, 0, 2 and the view 3, 7, 9.
void TDataSetData::SortView(std::vector<int>& view)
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
    // Stable, so records with equal keys keep the order they came in. Equal elements must yield
    // false in both directions, hence r > 0 for descending rather than a negated r < 0.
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

// Compiles the filter text when it is first needed. The member is set only after Bind succeeded,
// so a malformed text or an unknown field raises and leaves FilterExpr empty, and the next call
// tries again.
void TDataSetData::EnsureFilter()
{
    if (Filtered && !FilterExpr && !FilterText.trimmed().isEmpty()) {
        auto expr = std::make_unique<TFilterExpr>(FilterText);
        expr->Bind(Q);
        FilterExpr = std::move(expr);
    }
}

// Builds the view anew from the store's order and sets the cursor. keepRow is a store row number,
// while Cur is a position in the view.
void TDataSetData::RebuildView(int keepRow, bool toFirst)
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
    // An empty view is at both ends at once, with Cur at -1.
    if (View.empty()) {
        Bof = Eof = true;
    } else if (toFirst) {
        Cur = 0;
        Bof = true;
        Eof = false;
    } else {
        if (keepRow >= 0)
            Cur = View.IndexOf(keepRow);
        // When the kept row is no longer visible, the old position is used within the new limits:
        // position 5 in a view of three records becomes 2.
        if (Cur < 0)
            Cur = std::clamp(oldCur, 0, int(View.size()) - 1);
        Bof = Eof = false;
    }
    SyncCtx();
}

// Puts a changed or new row where it belongs and returns its position, or -1 if the filter or
// range hides it. Cur is not adjusted here.
int TDataSetData::PlaceRow(int row, int preferred, bool isNew)
{
    // The old entry goes first, both to avoid a duplicate and because the binary search needs the
    // remaining rows to be in order.
    if (!isNew)
        View.Remove(row);
    if (!RowVisible(row))
        return -1;
    const std::vector<TSortKey> keys = SortKeys();
    // The preferred position counts only without sort keys; a value equal to the size appends.
    int at = std::clamp(preferred, 0, int(View.size()));
    if (!keys.empty()) {
        int lo = 0, hi = int(View.size());
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            // With <= the row lands after its equals: placing 20 among 10, 20, 20, 30 moves lo to
            // 3, then hi to 3, and it is inserted before 30.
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

// Connects the fields with the columns of Defs: makes default fields if needed, numbers columns
// and calculated slots, then links the lookup data sets. UnbindFields is its counterpart.
void TDataSetData::BindFields()
{
    bool hasData = false;
    for (TField* f : Fields.FList)
        hasData = hasData || f->FieldKind() == fkData;
    // A single fkData field is enough to suppress the default fields; calculated and lookup fields
    // alone are not.
    if (!hasData) {
        std::vector<TField*> made;
        for (const TFieldDef& def : Defs) {
            TField* f = nullptr;
            // A default field parked by UnbindFields is used again if name and type still match,
            // so pointers to it survive closing and reopening. Its required flag is refreshed
            // below, as the definition may have changed.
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
        // Default fields go before the calculated and lookup fields already in the list.
        Fields.FList.insert(Fields.FList.begin(), made.begin(), made.end());
    }
    // Parked fields that found no definition are destroyed here, so pointers to them end at this
    // point. FDataSet is cleared first, so the destructor sees no owner.
    for (TField* f : Parked) {
        f->FDataSet = nullptr;
        delete f;
    }
    Parked.clear();
    CalcFields.clear();
    TextKinds.clear();
    // Fields mostly follow the definitions' order: the next definition is
    // tried first (definition names are unique), a search only otherwise.
    int next = 0;
    for (TField* f : Fields.FList) {
        if (f->FieldKind() == fkData || f->FieldKind() == fkInternalCalc) {
            // With definitions ID, NEV, KOD and fields ID, KOD, NEV, the first matches directly;
            // KOD is searched and sets next to 3, past the end, so NEV is searched too.
            const int col = next < Defs.Count() && Defs[next].Name.compare(f->FieldName(), Qt::CaseInsensitive) == 0
                                ? next
                                : Defs.IndexOf(f->FieldName());
            if (col < 0)
                DatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName()), Q);
            next = col + 1;
            f->FColumn = col;
            // FFieldNo counts from 1, FColumn from 0; calculated and lookup fields get 0 and -1.
            f->FFieldNo = col + 1;
            f->FCalcSlot = -1;
            if (TextKinds.size() <= size_t(col))
                TextKinds.resize(size_t(col) + 1);
            TextKinds[size_t(col)] = {f, TextKindOf(f)};
        } else {
            f->FColumn = -1;
            f->FFieldNo = 0;
            // The slot is the index in CalcFields, so it must be taken before the push_back.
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
        // Several lookup fields may share a data set; one link to it is enough.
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
    // Cached calculated values are stored by slot, and the slots may just have been renumbered.
    CalcCache.clear();
}

// Takes the default fields out of the list but keeps them in Parked for the next BindFields; the
// other fields stay. A column of -1 also makes SourceCell refuse a field until it is bound again.
void TDataSetData::UnbindFields()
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
    TextKinds.clear();
    CalcCache.clear();
    LookupLinks.clear();
    LookupCache.clear();
}

// The values follow the order of the master fields, as MasterNotify compares them by position.
QVariantList TDataSetData::CurrentMasterValues() const
{
    QVariantList v;
    for (TField* f : Q->MasterFieldList())
        v << f->AsVariant();
    return v;
}

// Calls MasterChanged when the master's values differ from those last seen, or at once when
// forced. A closed or absent master counts as an empty list of values.
void TDataSetData::MasterNotify(bool force)
{
    if (Destroying)
        return;
    TDataSet* m = Q->MasterDataSet();
    const bool active = m && m->Active();
    QVariantList values = active ? CurrentMasterValues() : QVariantList();
    // The flag tells "nothing seen yet" from an empty list, so the first notification goes through
    // even without master values.
    if (!force && MasterValuesKnown && values.size() == MasterValues.size()) {
        bool same = true;
        // Nulls are compared as such first: two nulls are the same, null and 0 are a change, and
        // VarSameValue gets just non-null pairs.
        for (int i = 0; i < values.size() && same; ++i)
            same = VarIsNull(values[i]) == VarIsNull(MasterValues[i]) &&
                   (VarIsNull(values[i]) || VarSameValue(values[i], MasterValues[i]));
        if (same)
            return;
    }
    // Stored before MasterChanged, so an unforced notification arriving during that call with the
    // same values ends early.
    MasterValues = values;
    MasterValuesKnown = true;
    Q->MasterChanged();
}

// Forced, because a master that was reopened may stand on the same key values and the detail must
// follow it all the same.
void TMasterLink::ActiveChanged() { D->MasterNotify(true); }
void TMasterLink::DataSetChanged() { D->MasterNotify(false); }
void TMasterLink::RecordChanged(TField* field)
{
    // Without a field it is unknown what changed, so the values are compared; a named field
    // matters only if it is one of the master fields.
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

// Any change in the lookup data set drops the cached results, since keys and result values alike
// may be affected; the map is loaded again at the next lookup.
void TLookupLink::ActiveChanged() { D->ClearLookupCaches(); }
void TLookupLink::DataSetChanged() { D->ClearLookupCaches(); }
void TLookupLink::RecordChanged(TField*) { D->ClearLookupCaches(); }

}  // namespace dbintern
