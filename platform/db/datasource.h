#pragma once
// The observer model of bound views: a data source connects a data set with
// any number of data links (grids, edits, detail data sets) and offers the
// RTL's OnDataChange / OnStateChange / OnUpdateData events.
//
// Notifications: a field change carries the field, every other data change
// (scroll, edit, post, refresh ...) nullptr. While the data set's controls
// are disabled nothing is delivered; EnableControls delivers one state
// change (if the state differs) and one data change (if anything happened).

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
    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();
    void NotifyLinks(TDataEvent event, TField* field);

    QPointer<TDataSet> FDataSet;
    TDataSetState FState = dsInactive;
    bool FEnabled = true;
    bool FAutoEdit = true;
    std::vector<TDataLink*> FLinks;
};

// One observer of a data source. Views derive from it and override the
// notifications they need.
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
    virtual void DataSetChanged() {}
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void LayoutChanged() { DataSetChanged(); }
    // deRecordChange (field nullptr) and deFieldChange (the field).
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}

private:
    friend class TDataSource;
    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();

    QPointer<TDataSource> FDataSource;
    bool FActive = false;
    bool FEditing = false;
    bool FUpdating = false;
};
