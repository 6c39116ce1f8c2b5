#pragma once
// The data-set model: one abstract TDataSet with the RTL's states,
// navigation, bookmarks, search, filters, editing, calculated and lookup
// fields, master-detail and the observer model of data sources and links.
// The in-memory data set (clientdataset.h) and the PostgreSQL query
// (pgquery.h) are its two kinds.
//
// Records live in a store of the data set; the kinds fill it. The order of
// the records is the store's order (the order of the query, or of appends
// and inserts), sorted by IndexFieldNames when set, and reduced by the
// filter and the master range.

#include "platform/db/fields.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TDataLink;

namespace dbintern {
class TRecordStore;
struct TPostRecord;
struct TSortKey;
struct TDataSetData;
}

enum TDataSetState {
    dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue,
    dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening
};

enum TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
    deUpdateRecord, deUpdateState, deCheckBrowseMode, dePropertyChange, deFieldListChange,
    deFocusControl, deParentScroll, deConnectChange, deReconcileError, deDisabledStateChange,
    // Row-level changes (positions 0-based in the data set's order, counting
    // the new record while one is being inserted; see TDataLink):
    deRecordsInserted,   // info: first position, info2: count
    deRecordDeleted,     // info: position
    deRecordMoved        // info: old position, info2: new position
};

enum TLocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

enum TFilterOption { foCaseInsensitive = 0x1, foNoPartialCompare = 0x2 };
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)

// A position in a data set, valid until the data set is closed or reloaded.
struct TBookmark {
    qint64 Generation = -1;
    qint64 Row = -1;
    bool IsEmpty() const { return Row < 0; }
    bool operator==(const TBookmark&) const = default;
};

// What a view that keeps values it read of records (a grid's summaries)
// checks them by: a record shows the same stored and computed values as
// long as its stamp stays the same. Row -1: none to keep (no such record,
// or the record being edited).
struct TRecordStamp {
    qint64 Epoch = -1;       // the rows replaced wholesale
    quint64 Computed = 0;    // the computed values of every record let go
    int Row = -1;            // the record's row, stable while Epoch holds
    quint32 Version = 0;     // the row's changes
    bool operator==(const TRecordStamp&) const = default;
};

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet* dataSet, bool& accept)>;

// A before/after event of a data set, with several listeners. Assigning
// sets the one handler of the owner (the form or data module), replacing
// the previous one, as the event property does:
//     ds->BeforePost = [](TDataSet* d) { ... };
// Framework hooks (a record lock, the database log) listen beside it:
//     const int key = ds->BeforePost.AddListener([](TDataSet* d) { ... });
//     ds->BeforePost.RemoveListener(key);
// The handler runs first, then the listeners in the order they were added.
// One that raises stops the rest, and a Before event's exception stops the
// operation as well.
class TDataSetEvent {
public:
    TDataSetEvent() = default;
    TDataSetEvent(TDataSetNotifyEvent handler) : FHandler(std::move(handler)) {}
    TDataSetEvent& operator=(TDataSetNotifyEvent handler)
    {
        FHandler = std::move(handler);
        return *this;
    }
    TDataSetEvent& operator=(std::nullptr_t)
    {
        FHandler = nullptr;
        return *this;
    }
    const TDataSetNotifyEvent& Handler() const { return FHandler; }
    // Whether the handler or any listener is set.
    explicit operator bool() const { return FHandler || !FListeners.empty(); }
    void operator()(TDataSet* dataSet) const;
    // Returns the key that removes the listener again.
    int AddListener(TDataSetNotifyEvent listener);
    void RemoveListener(int key);
    int ListenerCount() const { return int(FListeners.size()); }

private:
    TDataSetNotifyEvent FHandler;
    std::vector<std::pair<int, TDataSetNotifyEvent>> FListeners;
    int FNextKey = 1;
};

class TDataSet : public QObject {
    Q_OBJECT
public:
    explicit TDataSet(QObject* owner = nullptr);
    ~TDataSet() override;

    QString ClassName() const;
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // ---- opening
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    bool Active() const;
    virtual void SetActive(bool value);
    TDataSetState State() const;
    bool IsEmpty() const;
    // Reloads the records (a query runs again) and returns to the same record:
    // by its key where the kind knows one, else by position.
    void Refresh();
    // Applies the filter, the range and the order again, keeping the record.
    void Resync();

    // ---- navigation
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;
    // 1-based; 0 when empty. In insert state: the position the new record takes.
    int RecNo() const;
    void SetRecNo(int value);

    // ---- fetching in pieces: a kind may hold only the records fetched so
    // far (RecordCount counts those); navigation that reaches the last of
    // them fetches the next piece, Last, Locate and Lookup fetch the rest.
    // Whether records may still wait to be fetched.
    bool CanFetchMore() const;
    // Fetches the next piece; returns how many records it added.
    int FetchMore();
    void FetchAll();

    // ---- bookmarks
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);   // "Record not found" when gone
    bool BookmarkValid(const TBookmark& bookmark) const;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;
    void FreeBookmark(TBookmark& bookmark) const { bookmark = TBookmark(); }

    // ---- search
    // keyFields "a;b"; keyValues one value or a list (QVariantList, VarArrayOf).
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    // The value(s) of resultFields ("x;y" gives an array) of the first record
    // matching the keys, without moving; Null() when none matches.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

    // ---- filters: "(gep=12) and (ivtol<=1500)", "nev <> ''", "tabla = 'x*'",
    // "a is null", not / or / and, like, in (...). Setting either re-filters.
    const QString& Filter() const;
    void SetFilter(const QString& filter);
    bool Filtered() const;
    void SetFiltered(bool value);
    TFilterOptions FilterOptions() const;
    void SetFilterOptions(TFilterOptions options);
    // Called per record while Filtered; set before switching the filter on
    // (or call Resync after changing it).
    TFilterRecordEvent OnFilterRecord;

    // ---- bound views
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;
    // The stamp of record recNo (1-based, in the data set's order).
    TRecordStamp RecordStamp(int recNo) const;
    bool IsLinkedTo(const TDataSource* source) const;

    // ---- fields
    TFields& Fields();
    const TFields& Fields() const;
    int FieldCount() const;
    TField* FieldByName(const QString& name) const;   // "Field 'x' not found"
    TField* FindField(const QString& name) const;     // nullptr when absent
    TFieldDefs& FieldDefs();
    const TFieldDefs& FieldDefs() const;
    QStringList FieldNames() const;
    // Fields made from the definitions at open (no persistent data fields).
    bool DefaultFields() const;
    // Value(s) of "a" or "a;b" (array); setting needs edit state.
    QVariant FieldValues(const QString& fieldNames) const;
    void SetFieldValues(const QString& fieldNames, const QVariant& values);

    // ---- editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified record, cancels an unmodified one.
    void CheckBrowseMode();
    // Asks bound controls to write their pending values.
    void UpdateRecord();
    bool Modified() const;
    bool CanModify() const;
    bool ReadOnly() const;
    virtual void SetReadOnly(bool value);
    // Calculated fields are recomputed after each change while editing.
    bool AutoCalcFields() const;
    void SetAutoCalcFields(bool value);

    // ---- order: "a;b" ascending; kinds add named indexes.
    const QString& IndexFieldNames() const;
    void SetIndexFieldNames(const QString& names);

    // ---- master-detail: the detail follows the current record of the
    // master source (the query by its parameters, the memory set by a range).
    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* source);
    const QString& MasterFields() const;
    void SetMasterFields(const QString& fields);

    // ---- events (before/after, each with several listeners; OnNewRecord
    // after the new record is set up)
    TDataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;

protected:
    // ---- what the kinds implement
    // Fills FieldDefs() and Store() with the records.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() {}
    // Fills FieldDefs() without reading records (FieldDefs().Update()).
    virtual void InternalInitFieldDefs() {}
    // Writes a posted record (insert when rec.Row < 0); may change rec.Values
    // to what was stored. Raising keeps the data set in its edit state.
    virtual void InternalPost(dbintern::TPostRecord& rec) = 0;
    virtual void InternalDelete(dbintern::TPostRecord& rec) = 0;
    // Reloads the store (default: the records stay as they are).
    virtual void InternalRefresh() {}
    // Fetching in pieces: whether more may come, and the next piece into
    // the store's source (the data set then takes it with SourceGrew).
    virtual bool InternalCanFetchMore() const { return false; }
    virtual void InternalFetchMore() {}
    // Values of a new record before OnNewRecord (defaults, keys).
    virtual void InternalInitRecord(dbintern::TPostRecord& rec);
    virtual bool InternalCanModify() const { return true; }
    // Fields whose values find the record again after Refresh ("" = by position).
    virtual QString RefreshKeyFields() const { return {}; }
    // The order of the records; default: IndexFieldNames.
    virtual void GetSortKeys(std::vector<dbintern::TSortKey>& keys) const;
    // With a range switched on (SetRangeActive), records outside it are hidden;
    // the record to test is readable through the fields.
    virtual bool InternalRecordInRange() const { return true; }
    // The master's record changed.
    virtual void MasterChanged() {}

    // ---- event steps, for kinds that add to them
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoBeforeInsert();
    virtual void DoAfterInsert();
    virtual void DoBeforeEdit();
    virtual void DoAfterEdit();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeCancel();
    virtual void DoAfterCancel();
    virtual void DoBeforeDelete();
    virtual void DoAfterDelete();
    virtual void DoBeforeScroll();
    virtual void DoAfterScroll();
    virtual void DoBeforeRefresh();
    virtual void DoAfterRefresh();
    virtual void DoOnNewRecord();

    // ---- helpers for the kinds
    // Closes without events; the kinds call it from their destructors.
    void CloseForDestroy();
    dbintern::TRecordStore& Store();
    const dbintern::TRecordStore& Store() const;
    // Gives a stored row the values the server stored for it after it was
    // posted (no events: the values the record showed were the posted ones).
    void ReplaceStoredRow(int row, std::vector<QVariant> values);
    // A forward-only read: the records before recNo (never the current one)
    // leave the record lists, when the visible records are the store's rows
    // in their order, unfiltered and unsorted. RecNo and RecordCount count
    // on as before; reading a record let go raises "Operation not allowed
    // on a unidirectional dataset".
    void ForgetRecordsBefore(int recNo);
    void SetRangeActive(bool value);
    void CheckActive() const;
    void CheckInactive() const;
    void DataEvent(TDataEvent event, TField* field = nullptr, int info = 0, int info2 = 0);
    // Rebuilds the visible records after the store changed wholesale.
    void StoreChanged();
    // The master's data set and the fields named by MasterFields (all its
    // fields when empty).
    TDataSet* MasterDataSet() const;
    std::vector<TField*> MasterFieldList() const;

private:
    friend class TField;
    friend class TFieldDefs;
    friend class TDataSource;
    friend class TRecordPeek;
    friend struct dbintern::TDataSetData;

    QVariant ReadValue(const TField* field) const;
    QVariant ReadOldValue(const TField* field) const;
    void WriteValue(TField* field, const QVariant& canonical);
    void AttachField(TField* field);
    void DetachField(TField* field);
    void MoveField(TField* field, int index);
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    void SetState(TDataSetState state);
    TDataSetState BaseState() const;
    void BeginInsertAppend();
    void InsertRecord(bool append);
    // Takes the next piece into the visible records, without telling the views.
    struct TFetched {
        int Before = 0, Added = 0;
        bool Sorted = false;
    };
    TFetched FetchPiece();

    std::unique_ptr<dbintern::TDataSetData> d;
};

// Reads record recNo (1-based, in the data set's order) through its fields
// without scrolling and without events, for views that show many records
// and for scans. The record being edited reads from its edit buffer.
class TRecordPeek {
public:
    TRecordPeek(const TDataSet* dataSet, int recNo);
    ~TRecordPeek();
    TRecordPeek(const TRecordPeek&) = delete;
    TRecordPeek& operator=(const TRecordPeek&) = delete;
    bool Valid() const { return FValid; }

private:
    const TDataSet* FDataSet;
    int FSavedContext;
    std::vector<QVariant>* FSavedTarget;
    bool FValid;
};
