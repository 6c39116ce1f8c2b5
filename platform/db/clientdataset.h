#pragma once
// The in-memory data set: field and index definitions, named indexes,
// filters, master-detail by a range, and its data packet in three formats
// (binary, XML, JSON; all written in UTF-8 or ASCII).
//
// The records stay while the data set is closed and come back on Open;
// CreateDataSet starts empty from the field definitions, EmptyDataSet
// removes the records.

#include "platform/db/dataset.h"

#include <QFlags>
#include <QString>

#include <vector>

class QIODevice;

enum TIndexOption {
    ixPrimary = 0x1, ixUnique = 0x2, ixDescending = 0x4, ixCaseInsensitive = 0x8,
    ixExpression = 0x10, ixNonMaintained = 0x20
};
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)

struct TIndexDef {
    QString Name;
    QString Fields;          // "a;b"
    TIndexOptions Options;
    QString DescFields;      // fields sorted descending (all with ixDescending)
    QString CaseInsFields;   // fields compared without case (all with ixCaseInsensitive)
};

class TIndexDefs {
public:
    int Count() const { return int(FItems.size()); }
    const TIndexDef& operator[](int i) const { return FItems.at(size_t(i)); }
    TIndexDef& operator[](int i) { return FItems.at(size_t(i)); }
    void Add(const QString& name, const QString& fields, TIndexOptions options = {});
    void Add(const TIndexDef& def);
    int IndexOf(const QString& name) const;   // case-insensitive, -1
    const TIndexDef* Find(const QString& name) const;
    void Delete(int index);
    void Clear() { FItems.clear(); }
    std::vector<TIndexDef>::const_iterator begin() const { return FItems.begin(); }
    std::vector<TIndexDef>::const_iterator end() const { return FItems.end(); }

private:
    std::vector<TIndexDef> FItems;
};

enum TDataPacketFormat {
    dfBinary,    // compact, our own layout
    dfXML,       // XML in pure ASCII (other characters as references)
    dfXMLUTF8,   // XML in UTF-8
    dfJSON       // JSON in UTF-8
};

class TClientDataSet : public TDataSet {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject* owner = nullptr);
    ~TClientDataSet() override;

    // Makes an empty data set from FieldDefs (or from the persistent data
    // fields when there are no definitions) and opens it.
    void CreateDataSet();
    void EmptyDataSet();

    TIndexDefs& IndexDefs() { return FIndexDefs; }
    const TIndexDefs& IndexDefs() const { return FIndexDefs; }
    void AddIndex(const QString& name, const QString& fields, TIndexOptions options = {},
                  const QString& descFields = QString(), const QString& caseInsFields = QString());
    void DeleteIndex(const QString& name);
    // The named index that orders the records ("" = IndexFieldNames or the
    // stored order). Unique and primary indexes refuse duplicate keys.
    const QString& IndexName() const { return FIndexName; }
    void SetIndexName(const QString& name);

    // The data packet (structure, indexes and every record).
    QByteArray Data() const;                 // binary
    void SetData(const QByteArray& packet);  // any of the formats; opens the data set
    QString XMLData() const;                 // UTF-8 XML as text
    void SetXMLData(const QString& xml);
    void SaveToStream(QIODevice* device, TDataPacketFormat format = dfBinary) const;
    void LoadFromStream(QIODevice* device);
    // Without a format: ".xml" gives XML (UTF-8), ".json" JSON, else binary.
    void SaveToFile(const QString& fileName) const;
    void SaveToFile(const QString& fileName, TDataPacketFormat format) const;
    void LoadFromFile(const QString& fileName);

    // Field definitions of the data fields of another data set (closes this one).
    void CopyStructure(TDataSet* source);
    // Appends every record of source (all its records from the first, the
    // source returns to its record); with copyStructure first takes its
    // structure and starts empty. Fields are matched by name.
    void CopyDataSet(TDataSet* source, bool copyStructure = true);

protected:
    void InternalOpen() override;
    void InternalPost(dbintern::TPostRecord& rec) override;
    void InternalDelete(dbintern::TPostRecord& rec) override;
    void GetSortKeys(std::vector<dbintern::TSortKey>& keys) const override;
    bool InternalRecordInRange() const override;
    void MasterChanged() override;

private:
    struct TPacket;
    QByteArray Packet(TDataPacketFormat format) const;
    void ApplyPacket(TPacket& packet);
    void CheckUnique(const dbintern::TPostRecord& rec) const;
    std::vector<TField*> DetailFields() const;

    TIndexDefs FIndexDefs;
    QString FIndexName;
    bool FCreated = false;
    std::vector<TFieldDef> FStructure;
    // Master values of the range, in the detail fields' kinds (made on first use).
    mutable QVariantList FRangeValues;
    mutable bool FRangeDirty = true;
    mutable bool FRangeEmpty = false;
    // Next auto-increment value per column (0: not known yet).
    std::vector<int> FAutoIncNext;
};
