// A data set's record values and its editing: insert, edit, post, cancel
// and delete.
#include "platform/db/dataset.h"

#include "platform/core/restoreguard.h"
#include "platform/core/variants.h"
#include "platform/db/internal/datasetdata.h"

#include <algorithm>
#include <QScopeGuard>

using dbintern::PassedRecordError;
using dbintern::TDataSetData;
using dbintern::TPostRecord;
using dbintern::kEditBuffer;
using dbintern::kPassedRecord;

namespace {

[[noreturn]] void NotEditing(const TDataSet* ds)
{
    DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), ds);
}

}  // namespace

// The context d->Ctx picks the source: the edit buffer, a stored row, or nothing when it is
// negative. The two named contexts are tested first and so keep their own handling. An invalid
// QVariant stands for null.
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
        const QVariant* v = dd->CalcOf(field);
        return v ? *v : QVariant();
    }
    return QVariant();
}

// Works because WriteValue changes the edit buffer alone: until Post the store still has the row
// as it was before Edit. A new record has no earlier values, so its data fields give null.
QVariant TDataSet::ReadOldValue(const TField* field) const
{
    if (d->State == dsEdit && field->FColumn >= 0 && d->EditRow >= 0 && !d->CalcTarget)
        return d->Store.Value(d->EditRow, field->FColumn);
    if (d->State == dsInsert && field->FColumn >= 0 && !d->CalcTarget)
        return QVariant();
    return ReadValue(field);
}

// The value goes into the buffer before OnValidate runs, so the handler can read it through the
// field. Modified is set once validation has passed, and with AutoCalc the calculated fields are
// redone before OnChange and deFieldChange, so listeners see matching values.
void TDataSet::WriteValue(TField* field, const QVariant& canonical)
{
    // A calculated value goes to the target of the running calculation and returns here, without
    // marking the record modified or raising an event.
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
        // If OnValidate throws, the old value comes back together with its assigned flag, which
        // Post hands on in TPostRecord.
        auto restoreOnError = qScopeGuard([&] {
            d->EditValues[col] = old;
            d->EditAssigned[col] = oldAssigned;
        });
        field->OnValidate(field);
        restoreOnError.dismiss();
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

// CheckBrowseMode comes first: it posts or cancels a pending edit, so the before-events run with
// the previous record settled.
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
    // With 5 records and Cur 2, Insert gives position 2 and Append gives 5. Without a current
    // record both go to the end.
    d->InsertPos = append || d->Cur < 0 ? int(d->View.size()) : d->Cur;
    d->EditValues = std::move(rec.Values);
    d->EditAssigned = std::move(rec.Assigned);
    // InternalInitRecord had the vectors by reference; the resize keeps an FColumn below
    // ColumnCount a valid index.
    d->EditValues.resize(size_t(cols));
    d->EditAssigned.resize(size_t(cols), 0);
    d->Modified = false;
    // The state is set by hand while the calculated fields are worked out for the new record, then
    // put back, so that SetState still makes the step from dsBrowse to dsInsert.
    d->State = dsInsert;
    d->SyncCtx();
    d->RecalcEditBuffer();
    d->State = dsBrowse;
    SetState(dsInsert);
    // An error in DoOnNewRecord ends the insert again: buffers dropped, browse state, links told
    // to reread.
    TRestoreGuard drop([this] {
        d->EditValues.clear();
        d->EditCalc.clear();
        SetState(dsBrowse);
        DataEvent(deDataSetChange);
    });
    DoOnNewRecord();
    drop.Dismiss();
    // Defaults set by a new-record handler pass through WriteValue and raise Modified. With the
    // flag cleared, an insert nobody touched is cancelled by CheckBrowseMode, not posted.
    d->Modified = false;
    DataEvent(deRecordsInserted, nullptr, d->InsertPos, 1);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Append() { InsertRecord(true); }

void TDataSet::Insert() { InsertRecord(false); }

// Fills the buffers before SetState, so listeners of the state change find complete values. On an
// empty view it turns into Insert, and while already editing it does nothing.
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
        // The value itself is not used: the read has the cache hold the row, which is then copied
        // whole into EditCalc.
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
    // A listener of deUpdateRecord may have ended the editing, as may a before-post handler
    // further down.
    if (!d->Editing())
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforePost();
    if (!d->Editing())
        return;
    // Read-only fields are exempt because WriteValue refuses them, so a user could not supply the
    // value.
    for (TField* f : d->Fields) {
        if (f->FieldKind() == fkData && f->Required() && !f->ReadOnly() && f->DataType() != ftAutoInc &&
            f->FColumn >= 0 && !d->EditValues[size_t(f->FColumn)].isValid())
            DatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()), this);
    }
    // Copies, not moves: when InternalPost throws, the edit buffers are still whole and editing
    // goes on. What InternalPost changes in rec.Values ends up in the store.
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
            // With View {4, 7} and InsertPos 1 the new row goes ahead of row 7, which is looked up
            // in Order because its index there may differ.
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
    // A negative result means the record has no place in the view, as when the filter hides it.
    // The current position then falls back to a neighbour: preferred 3 with 3 records gives 2.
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

// No stored row is touched: dropping the buffers is enough, since edits reach the store in Post.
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

// On a record being inserted this is a plain Cancel. Otherwise InternalDelete runs before the
// store and view change, so an error there keeps the record.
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
    // Taken before Erase. With 3 records and Cur 2, Cur becomes 1 and Eof is set; with Cur 1 it
    // stays 1 and stands on the record that followed.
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
        // Has to come before the Modified test: a link's pending input reaches the field here and
        // may set the flag.
        UpdateRecord();
        if (d->Modified)
            Post();
        else
            Cancel();
    }
}
