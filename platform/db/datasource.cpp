/*
 * Passes a data set's events on to the links of a source and keeps the state both of them cache in
 * step. An event enters at TDataSource::DataEvent, goes through NotifyLinks to
 * TDataLink::DataEvent and ends in a virtual method of the link; the source's own handlers run
 * after the links. For deUpdateState the source works out FState first, and the links derive their
 * active and editing flags from it. FLinks holds plain pointers, so source and link each undo the
 * connection when destroyed.
 */
#include "platform/db/datasource.h"

#include "platform/db/internal/dbintern.h"

#include <algorithm>

// ---------------------------------------------------------------- TDataSource

TDataSource::TDataSource(QObject* owner) : QObject(owner) {}

TDataSource::~TDataSource()
{
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    FDataSet = nullptr;
    const std::vector<TDataLink*> links = FLinks;
    FLinks.clear();
    for (TDataLink* l : links)
        l->FDataSource = nullptr;
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet.data())
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    FDataSet = dataSet;
    if (dataSet)
        dataSet->AddDataSource(this);
    UpdateState();
}

void TDataSource::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateState();
}

void TDataSource::Edit()
{
    if (FAutoEdit && FDataSet && FState == dsBrowse)
        FDataSet->Edit();
}

bool TDataSource::IsLinkedTo(const TDataSet* dataSet) const
{
    return dataSet && FDataSet.data() == dataSet;
}

// A disabled or unconnected source counts as dsInactive. FState is set before the links are told,
// because they read it back through State().
void TDataSource::UpdateState()
{
    const TDataSetState next = (FEnabled && FDataSet) ? FDataSet->BaseState() : dsInactive;
    if (next == FState)
        return;
    const TDataSetState prior = FState;
    FState = next;
    NotifyLinks(deUpdateState, nullptr);
    if (OnStateChange)
        OnStateChange(this);
    // Leaving dsInactive also brings a first set of values, so data handlers are called as well.
    if (prior == dsInactive && OnDataChange)
        OnDataChange(this, nullptr);
}

// Runs over a copy because a link may detach or destroy another one while it is told. Each pointer
// is looked up in the live list before use, since a destroyed link has taken itself off it.
void TDataSource::NotifyLinks(TDataEvent event, TField* field, int info, int info2)
{
    const std::vector<TDataLink*> links = FLinks;
    for (TDataLink* l : links)
        if (std::find(FLinks.begin(), FLinks.end(), l) != FLinks.end())
            l->DataEvent(event, field, info, info2);
}

void TDataSource::DataEvent(TDataEvent event, TField* field, int info, int info2)
{
    // Handled before the inactive test, as this is the event that wakes an inactive source.
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == dsInactive)
        return;
    NotifyLinks(event, field, info, info2);
    switch (event) {
    case deFieldChange:
        if (OnDataChange)
            OnDataChange(this, field);
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
    case deRecordsInserted:
    case deRecordDeleted:
    case deRecordMoved:
        if (OnDataChange)
            OnDataChange(this, nullptr);
        break;
    case deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(this);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- TDataLink

TDataLink::TDataLink() = default;

TDataLink::~TDataLink()
{
    if (FDataSource) {
        auto& links = FDataSource->FLinks;
        const auto it = std::find(links.begin(), links.end(), this);
        if (it != links.end())
            links.erase(it);
    }
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == FDataSource.data())
        return;
    if (FDataSource) {
        auto& links = FDataSource->FLinks;
        const auto it = std::find(links.begin(), links.end(), this);
        if (it != links.end())
            links.erase(it);
    }
    FDataSource = source;
    if (source)
        source->FLinks.push_back(this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

// Flags change before the virtual call, so an override sees the new state. From dsInactive to
// dsInsert both calls are made; from dsEdit to dsInsert neither.
void TDataLink::UpdateState()
{
    const TDataSetState st = FDataSource ? FDataSource->State() : dsInactive;
    const bool active = st != dsInactive;
    const bool editing = st == dsEdit || st == dsInsert;
    if (active != FActive) {
        FActive = active;
        ActiveChanged();
    }
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

// The result is read after the call: the flag changes through the deUpdateState event that the
// data set's Edit causes. With AutoEdit off it stays false.
bool TDataLink::Edit()
{
    if (FDataSource && !FEditing)
        FDataSource->Edit();
    return FEditing;
}

// While FUpdating is set, DataEvent holds back RecordChanged, so the field change caused by
// writing this link's value does not reload the link in the middle of it. Reset clears the flag
// even when UpdateData throws.
void TDataLink::UpdateRecord()
{
    FUpdating = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{FUpdating};
    UpdateData();
}

void TDataLink::DataEvent(TDataEvent event, TField* field, int info, int info2)
{
    switch (event) {
    case deUpdateState:
        UpdateState();
        break;
    case deFieldChange:
    case deRecordChange:
        if (!FUpdating)
            RecordChanged(event == deFieldChange ? field : nullptr);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled(info);
        break;
    case deRecordsInserted:
        RecordsInserted(info, info2);
        break;
    case deRecordDeleted:
        RecordDeleted(info);
        break;
    case deRecordMoved:
        RecordMoved(info, info2);
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    default:
        break;
    }
}
