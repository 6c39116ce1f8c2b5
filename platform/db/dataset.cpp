/*
 * Runs the state, cursor, searching, ordering, filtering and notification of a data set on the
 * shared data object d. d->Store holds the rows, d->View lists the numbers of the visible rows in
 * display order, and d->Cur is the index of the current record in that view, or -1. An operation
 * typically checks the state, raises its before event, changes Cur, Bof and Eof, calls SyncCtx so
 * that fields read the right record, and then notifies the views and raises its after event. The
 * Internal methods supply, refresh and release the records. Row numbers hold only within one
 * Store.Epoch, so anything that remembers a row must compare the epoch too.
 */
#include "platform/db/dataset.h"

#include "platform/core/restoreguard.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/filterexpr.h"
#include "platform/db/internal/datasetdata.h"

#include <algorithm>
#include <unordered_map>

using dbintern::SameValue;
using dbintern::SplitFieldNames;
using dbintern::TDataSetData;
using dbintern::TMasterLink;
using dbintern::TRecordStore;
using dbintern::TSortKey;
using dbintern::ToCanonical;
using dbintern::ToExternal;
using dbintern::kEditBuffer;
using dbintern::kNoRecord;
using dbintern::kPassedRecord;

namespace {

// Turns a search or assignment argument into a list of values. An array is unpacked even for one
// field; a plain value gives a list of one whatever count says, so a single value for "a;b" yields
// 1 against 2 and the callers' size checks reject it.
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
    // From here on DataEvent returns at once, so the sources below are told directly through
    // UpdateState.
    d->Destroying = true;
    d->MasterLink.reset();
    d->LookupLinks.clear();
    // Views learn that the data set is gone.
    const std::vector<TDataSource*> sources = d->Sources;
    // The list is copied and emptied first, so a source that reacts to the news can't disturb the
    // loop and no longer counts as linked.
    d->Sources.clear();
    d->State = dsInactive;
    for (TDataSource* s : sources) {
        s->FDataSet = nullptr;
        s->UpdateState();
    }
    // Default fields are deleted here; the others are only unlinked. Clearing FDataSet before the
    // delete leaves a field no way back to this data set while the list is being walked.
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

// A data set that is still opening is not active, yet CheckInactive refuses it as well: during
// InternalOpen both CheckActive and CheckInactive raise.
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

// The state is stored and the record context synchronised before views hear of it, so a view that
// reads fields in its handler sees the new state. Setting the present state again sends nothing.
void TDataSet::SetState(TDataSetState state)
{
    if (d->State == state)
        return;
    d->State = state;
    d->SyncCtx();
    DataEvent(deUpdateState);
}

// Opening passes through dsOpening and shows the data set as open only when the view is complete.
// Closing drops a pending edit without posting it. Setting the present value raises no events.
void TDataSet::SetActive(bool value)
{
    if (value == Active())
        return;
    if (value) {
        DoBeforeOpen();
        d->State = dsOpening;
        {
            // Covers everything up to Dismiss: if the open, the binding or the first view build
            // raises, the data set goes back to inactive with its fields unbound, and the error
            // goes on to the caller.
            TRestoreGuard closeAgain([this] {
                d->State = dsInactive;
                d->View.clear();
                d->Cur = -1;
                d->UnbindFields();
                try {
                    InternalClose();
                } catch (...) {
                    // The open error is the one raised; the close is best effort.
                }
                d->SyncCtx();
            });
            InternalOpen();
            d->BindFields();
            d->MasterValuesKnown = false;
            // Notes the master values before the view is built, so the data set knows which master
            // record its detail rows were made for.
            if (d->MasterLink && MasterDataSet() && MasterDataSet()->Active()) {
                d->MasterValues = d->CurrentMasterValues();
                d->MasterValuesKnown = true;
            }
            d->State = dsBrowse;   // fields read records from here on
            d->FilterExpr.reset();
            // The first argument is the store row to stay on; -1 means there is none to keep.
            d->RebuildView(-1, true);
            closeAgain.Dismiss();
        }
        // Set back for a moment because SetState ignores an unchanged state. Without this line the
        // views would never get deUpdateState for the open.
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
        // Views are told while the rows are still there, but Active is already false, so
        // RecordCount and RecNo answer 0 and Eof and Bof answer true.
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

// Must run while the derived part of the object still exists, because SetActive calls the virtual
// InternalClose and a base destructor no longer reaches an override. Destroying keeps the close
// events and the view notifications silent.
void TDataSet::CloseForDestroy()
{
    d->Destroying = true;
    d->MasterLink.reset();
    if (Active()) {
        try {
            SetActive(false);
        } catch (...) {
            // The data set is going away: its close never raises.
        }
    }
}

// A record being inserted counts, so an empty view in dsInsert is not empty; a closed data set is.
bool TDataSet::IsEmpty() const { return !Active() || (d->View.empty() && d->State != dsInsert); }

// Rereads the records and tries to stay on the same one. If the store got a new epoch, the old row
// number means nothing and the record is looked for by its key values, or by position when there
// is no usable key; otherwise the row number is enough.
void TDataSet::Refresh()
{
    CheckBrowseMode();
    DoBeforeRefresh();
    // The key values must be read before InternalRefresh, while the fields still show the old
    // record.
    const QStringList keys = SplitFieldNames(RefreshKeyFields());
    std::vector<TField*> keyFields;
    QVariantList keyValues;
    for (const QString& k : keys) {
        TField* f = FindField(k);
        if (!f) {
            // One key field that isn't found gives up the whole key, since part of it could match
            // a different record. An empty keyFields leads to the search by position below.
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
            // Each pass begins where the view ended in the pass before. With 100 rows compared and
            // 50 more appended, the next pass covers indexes 100 to 149.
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
            // Keeps the old position as far as there are records: index 7 in a view that now has 5
            // rows becomes 4.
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

// Drops the compiled filter and the calculated values and builds the view again around the current
// row. During an edit or insert it does nothing, so the pending values stay untouched.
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

// Used when the rows themselves changed: cached lookups and calculated values can't be kept, and
// the view starts without a row to stay on. It sends no event itself.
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
    // In an empty view there is no current record, and Bof and Eof are both true.
    d->Cur = d->View.empty() ? -1 : 0;
    d->Bof = true;
    d->Eof = d->View.empty();
    d->SyncCtx();
    // The event carries the signed distance moved: going from index 7 to 0 sends -7.
    DataEvent(deDataSetScroll, nullptr, d->Cur - old);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    // Without this the cursor would stop at the last record fetched so far. On an empty view, size
    // minus one gives the -1 that stands for no record.
    FetchAll();
    const int old = d->Cur;
    d->Cur = int(d->View.size()) - 1;
    d->Eof = true;
    d->Bof = d->View.empty();
    d->SyncCtx();
    DataEvent(deDataSetScroll, nullptr, d->Cur - old);
    DoAfterScroll();
}

// Returns how far the cursor really went. With 10 rows and nothing more to fetch, MoveBy(5) from
// index 8 aims at 13, stops at 9, sets Eof and returns 1; calling it again returns 0. Eof is thus
// set by trying to pass the last record, not by reaching it.
int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    int moved = 0;
    DoBeforeScroll();
    if ((distance > 0 && !d->Eof) || (distance < 0 && !d->Bof)) {
        d->Bof = d->Eof = false;
        // Computed in 64 bits, so a very large distance can't overflow the int index.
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
        // Comes after both limits on purpose: they would leave target at 0, which is no valid
        // index in an empty view.
        if (n == 0) {
            d->Bof = d->Eof = true;
            target = -1;
        }
        moved = int(target - d->Cur);
        d->Cur = int(target);
        d->SyncCtx();
        // A move of 0 sends no scroll event to the views, but AfterScroll still runs because Bof
        // or Eof may have changed.
        if (moved != 0)
            DataEvent(deDataSetScroll, nullptr, moved);
        DoAfterScroll();
    }
    return moved;
}

bool TDataSet::Eof() const { return !Active() || d->Eof; }
bool TDataSet::Bof() const { return !Active() || d->Bof; }

int TDataSet::RecordCount() const { return Active() ? int(d->View.size()) : 0; }

// Counts from 1, and 0 means no record. During an insert it is the place of the new record.
int TDataSet::RecNo() const
{
    if (!Active())
        return 0;
    if (d->State == dsInsert)
        return d->InsertPos + 1;
    return d->Cur + 1;
}

// Fetches until the wanted record has arrived, then limits the number to the view: 12 of 10
// records goes to 10. Unlike First and Last it clears both Bof and Eof, and moving to the present
// record raises no events.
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

// Takes one piece from the source and adds it to the view without telling the views; FetchMore
// sends the event, while Refresh calls this directly and sends one event at its end. Added can be
// smaller than the number of rows that came, because a filter may hide some.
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
    // Remembered as a store row, since sorted insertion can shift view indexes.
    const int curRow = d->CurrentRow();
    // New rows are the last ones in the store order. With sort keys each is put in its sorted
    // place, otherwise the visible ones are appended.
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
    // The first rows to arrive in an empty view give it a current record.
    if (d->Cur < 0 && !d->View.empty()) {
        d->Cur = 0;
        d->Bof = d->Eof = false;
    }
    d->SyncCtx();
    return f;
}

// Frees leading rows already passed, while indexes keep their meaning because Base moves up. With
// recNo 101, Cur 250 and Base 0, keep is 100: indexes 0 to 99 go, and index 100 is still the same
// record.
void TDataSet::ForgetRecordsBefore(int recNo)
{
    // Never the current record; only where the visible records are the
    // store's rows in their order.
    const size_t keep = size_t(std::min(recNo - 1, d->Cur));
    // The tests for recNo below 1 and Cur below 0 stand before the use of keep, which would be a
    // huge number after the conversion of a negative value.
    if (!Active() || d->Editing() || recNo < 1 || d->Cur < 0 || keep <= d->View.Base() || !d->Store.Pristine())
        return;
    // A filter, a range or a sort breaks the one-to-one match of view and store order, and then
    // dropping the same count from both would remove different rows.
    const bool filter = (d->Filtered && (d->FilterExpr || OnFilterRecord)) || d->RangeActive;
    if (filter || !d->SortKeys().empty() || d->Store.Order.size() != d->View.size() ||
        d->Store.Order.Base() != d->View.Base())
        return;
    const size_t n = keep - d->View.Base();
    d->View.DropFront(n);
    d->Store.Order.DropFront(n);
    d->CalcCache.DropBelow(d->View[keep]);
}

// Fetches one piece and tells the views. Sorted rows may land anywhere, so the views reread
// everything; appended rows are reported as a start index and a count.
int TDataSet::FetchMore()
{
    if (!CanFetchMore())
        return 0;
    const TFetched f = FetchPiece();
    if (f.Added > 0) {
        if (f.Sorted) {
            DataEvent(deDataSetChange);
        } else {
            // The record being inserted takes up a place of its own. With 20 rows, an insert at
            // position 5 and 10 new rows, the event starts at 21 instead of 20.
            const bool pendingBefore = d->State == dsInsert && d->InsertPos <= f.Before;
            DataEvent(deRecordsInserted, nullptr, f.Before + (pendingBefore ? 1 : 0), f.Added);
        }
    }
    return f.Added;
}

void TDataSet::FetchAll()
{
    // The source's answer ends the loop, not the number of rows added, since a piece may be hidden
    // completely by a filter.
    while (CanFetchMore())
        FetchMore();
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    // A bookmark is the store row with its epoch, so it survives a new order or filter and becomes
    // invalid when the epoch changes. A closed data set and an unposted new record give an empty
    // one.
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

// Also false for a record that exists but is hidden from the view at present.
bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return Active() && !bookmark.IsEmpty() && bookmark.Generation == d->Store.Epoch &&
           d->ViewIndexOf(int(bookmark.Row)) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckBrowseMode();
    // Resolved before BeforeScroll and before the cursor moves, so a bookmark that can't be found
    // raises with the position unchanged.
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

// Orders by position in the view, with empty bookmarks before all others. A record outside the
// view has a negative index and so comes before visible ones; two such records are ordered by row
// number.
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

// The two lists run in parallel: Values[i] is the value wanted in Fields[i].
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
    // Values are brought to each field's own kind once, so the row loops can compare them directly
    // with stored values.
    for (size_t i = 0; i < s.Fields.size(); ++i)
        s.Values << ToCanonical(s.Fields[i]->DataType(), values[int(i)], s.Fields[i]);
    return s;
}

}  // namespace

// Walks the view from its start, so the first match in display order wins, and every record is
// fetched beforehand. BeforeScroll runs even if nothing is found; AfterScroll and the move happen
// only on a match.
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
        // Partial matching applies to text fields only: with loPartialKey a number in the key must
        // still be equal as a whole.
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

// Reads the matching row directly, without moving the cursor or raising scroll events, and needs
// an open data set but not browse state. One result field gives its plain value, several give an
// array in the order named, and no match gives Null.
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
    // The compiled expression belongs to the old text. It is dropped even while filtering is off,
    // so a later rebuild can't use it.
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
        // A filter that raises while rows are tested would leave a half-built view. The guard
        // switches filtering off and builds the view again; the error still reaches the caller.
        TRestoreGuard unfilter([this] {
            d->Filtered = false;
            d->FilterExpr.reset();
            d->RebuildView(-1, true);
        });
        d->RebuildView(-1, true);
        unfilter.Dismiss();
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

// Only sets the flag; the view follows at the next rebuild, which is up to the caller.
void TDataSet::SetRangeActive(bool value) { d->RangeActive = value; }

// ---------------------------------------------------------------- bound views

void TDataSet::DisableControls()
{
    // Calls nest, and only the outermost one notes the state that EnableControls later compares
    // with.
    if (d->DisableCount == 0) {
        d->DisableState = d->State;
        d->Deferred = false;
    }
    ++d->DisableCount;
}

// Only the call that brings the count back to 0 notifies, and a call without a matching
// DisableControls is ignored. However many changes were held back, the views get at most one state
// event and one data event.
void TDataSet::EnableControls()
{
    if (d->DisableCount == 0)
        return;
    if (--d->DisableCount > 0)
        return;
    // States are compared, not counted: going from browse to edit and back while disabled sends no
    // state event.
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

// Lets a caller tell whether a record it has shown is still the same. Row and Version keep their
// defaults for a record out of range, already dropped or being edited, because the store's version
// says nothing about the edit buffer.
TRecordStamp TDataSet::RecordStamp(int recNo) const
{
    TRecordStamp s;
    s.Epoch = d->Store.Epoch;
    s.Computed = d->CalcCache.Generation();
    if (!Active() || recNo < 1 || size_t(recNo - 1) < d->View.Base() || size_t(recNo - 1) >= d->View.size())
        return s;
    const int row = d->View[size_t(recNo - 1)];
    if (d->Editing() && d->EditRow == row)
        return s;
    s.Row = row;
    s.Version = d->Store.Version(row);
    return s;
}

bool TDataSet::IsLinkedTo(const TDataSource* source) const
{
    return std::find(d->Sources.begin(), d->Sources.end(), source) != d->Sources.end();
}

void TDataSet::DataEvent(TDataEvent event, TField* field, int info, int info2)
{
    if (d->Destroying)
        return;
    if (d->DisableCount > 0) {
        // State changes aren't marked as deferred, since EnableControls finds them by comparing
        // states.
        if (event != deUpdateState)
            d->Deferred = true;
        return;
    }
    // A handler may link or unlink sources. The copy keeps the loop valid, and the search before
    // each call skips a source that was removed meanwhile and may no longer exist.
    const std::vector<TDataSource*> sources = d->Sources;
    for (TDataSource* s : sources) {
        if (std::find(d->Sources.begin(), d->Sources.end(), s) != d->Sources.end())
            s->DataEvent(event, field, info, info2);
    }
}

void TDataSet::AddDataSource(TDataSource* source)
{
    // Linking twice has no effect, so a source gets each event once.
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

// True also when there are no fields at all.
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
    // Checked before the first assignment, so a wrong number of values changes no field.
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
    // Fields without a name are let through, so several of them can be attached at once.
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
    // The entry is blanked, not erased, so the other calculated fields keep their positions.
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
    // The index counts in the list without the field: moving A in A, B, C to 2 gives B, C, A, and
    // a larger index also ends there.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, field);
    DataEvent(deLayoutChange);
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
        // A field name that can't be resolved raises only during the rebuild. The guard then
        // brings back the old order and the view that goes with it.
        TRestoreGuard reorder([this, old] {
            d->IndexFieldNames = old;
            d->RebuildView(d->CurrentRow(), false);
        });
        d->RebuildView(d->CurrentRow(), false);
        reorder.Dismiss();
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
        // A colon in first place is taken as part of the name. For "Name:DN" the letters give a
        // descending key that ignores case.
        if (colon > 0) {
            const QString mods = name.mid(colon + 1).toUpper();
            k.Descending = mods.contains(QLatin1Char('D'));
            k.CaseInsensitive = mods.contains(QLatin1Char('N'));
            name = name.left(colon).trimmed();
        }
        QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Takes modifiers from the end until another word appears, so "Last Name DESC CIS" leaves
        // the field "Last Name". At least one word stays, so a field called "Desc" can be used
        // alone.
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
    // Following itself would make each move of the cursor trigger its own detail update.
    if (source && source->DataSet() == this)
        DatabaseError(QStringLiteral("Circular datalinks are not allowed"), this);
    d->MasterSource = source;
    d->MasterLink.reset();
    // The remembered values came from the former master and must not be compared with those of the
    // new one.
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

// Blank MasterFields stands for all fields of the master, in its field order. The list is empty
// without a master, and the pointers belong to the master data set.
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
    // The handler runs before the listeners, which follow in the order they were added. Since the
    // loop uses a copy, a listener removed during the run is still called this time.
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
    // Keys count up and are not given out again after a removal, so an old key can't remove a
    // newer listener.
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

// Each generated method passes this data set to its event, and does nothing when the event tests
// as unset.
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

// Forgets the row's calculated values, which came from the old ones. It neither rebuilds the view
// nor notifies, so the record keeps its place until a rebuild.
void TDataSet::ReplaceStoredRow(int row, std::vector<QVariant> values)
{
    d->Store.SetRow(row, std::move(values));
    d->CalcCache.Forget(row);
}

// ---------------------------------------------------------------- TRecordPeek

TRecordPeek::TRecordPeek(const TDataSet* dataSet, int recNo) : FDataSet(dataSet)
{
    // Points field reads at record recNo without moving the cursor or raising events, until the
    // destructor puts the former context back. Nested peeks must therefore end in reverse order,
    // and the data set must outlive them.
    TDataSetData* d = dataSet->d.get();
    FSavedContext = d->Ctx;
    FSavedTarget = d->CalcTarget;
    FValid = dataSet->Active() && recNo >= 1 && recNo <= int(d->View.size());
    // With Base 100 and 300 records, recNo 0 or 301 reads as no record, 50 as one passed and
    // dropped though still valid, and 150 as its stored row. The record being edited is read from
    // the edit buffer, so its unposted values show.
    if (!FValid) {
        d->Ctx = kNoRecord;
    } else if (size_t(recNo - 1) < d->View.Base()) {
        d->Ctx = kPassedRecord;
    } else {
        const int row = d->View[size_t(recNo - 1)];
        d->Ctx = (d->State == dsEdit && d->EditRow == row) ? kEditBuffer : row;
    }
    // A calculation may be under way when the peek begins; its target is set aside here and
    // restored with the context.
    d->CalcTarget = nullptr;
}

TRecordPeek::~TRecordPeek()
{
    TDataSetData* d = FDataSet->d.get();
    d->Ctx = FSavedContext;
    d->CalcTarget = FSavedTarget;
}
