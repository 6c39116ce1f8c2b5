#pragma once
// The observer model of bound views: a data source connects a data set with
// any number of data links (grids, edits, detail data sets) and offers the
// RTL's OnDataChange / OnStateChange / OnUpdateData events.
//
// Notifications: a field change carries the field, every other data change
// (scroll, edit, post, refresh ...) nullptr; data links learn what changed
// (see TDataLink). While the data set's controls are disabled nothing is
// delivered; EnableControls delivers one state change (if the state
// differs) and one data change (if anything happened).

#include "platform/db/dataset.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* owner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    // The data set's state as the links see it (dsInactive when disabled).
    TDataSetState State() const { return FState; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Edit() of a link puts the data set into edit state when AutoEdit.
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool value) { FAutoEdit = value; }
    void Edit();
    bool IsLinkedTo(const TDataSet* dataSet) const;

    std::function<void(TDataSource* sender, TField* field)> OnDataChange;
    std::function<void(TDataSource* sender)> OnStateChange;
    std::function<void(TDataSource* sender)> OnUpdateData;

private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent event, TField* field, int info, int info2);
    void UpdateState();
    void NotifyLinks(TDataEvent event, TField* field, int info = 0, int info2 = 0);

    QPointer<TDataSet> FDataSet;
    TDataSetState FState = dsInactive;
    bool FEnabled = true;
    bool FAutoEdit = true;
    std::vector<TDataLink*> FLinks;
};

// One observer of a data source. Views derive from it and override the
// notifications they need.
//
// Positions are 0-based in the data set's order and count the new record
// while one is being inserted (it stands at RecNo() - 1), so a view that
// shows the records in order follows every change by position:
//   Insert / Append        RecordsInserted(position of the new record, 1)
//   Post of a new record   RecordChanged(nullptr) where it was inserted, or
//                          RecordMoved to where the order puts it, or
//                          RecordDeleted when the filter hides it
//   Post of an edit        the same, from the record's position
//   Cancel                 RecordDeleted (insert) or RecordChanged (edit)
//   Delete                 RecordDeleted(its position)
//   a field set            RecordChanged(the field)
//   navigation             DataSetScrolled(distance moved, may be 0)
//   rows fetched later     RecordsInserted(at the end, how many)
//   a field moved          LayoutChanged
//   open, refresh, filter, order, EnableControls after changes: DataSetChanged
// The row-level notifications default to DataSetChanged, so a link that
// overrides only that one rereads everything.
class TDataLink {
public:
    TDataLink();
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    // Puts the data set into edit state (when the source's AutoEdit allows).
    bool Edit();
    // Writes this link's pending value (calls UpdateData).
    void UpdateRecord();

protected:
    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    // The records were replaced or reordered wholesale.
    virtual void DataSetChanged() {}
    // The current record moved by distance (positive: forward).
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void LayoutChanged() { DataSetChanged(); }
    // count records now stand at row .. row + count - 1.
    virtual void RecordsInserted(int /*row*/, int /*count*/) { DataSetChanged(); }
    // The record at row is gone; the ones after it moved up by one.
    virtual void RecordDeleted(int /*row*/) { DataSetChanged(); }
    // The record at from (old position) now stands at to (new position),
    // with its values changed.
    virtual void RecordMoved(int /*from*/, int /*to*/) { DataSetChanged(); }
    // The current record's values: all of them (field nullptr, after
    // Edit, Post and Cancel) or one field's.
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}

private:
    friend class TDataSource;
    void DataEvent(TDataEvent event, TField* field, int info, int info2);
    void UpdateState();

    QPointer<TDataSource> FDataSource;
    bool FActive = false;
    bool FEditing = false;
    bool FUpdating = false;
};
