#pragma once
// Several named copies of data sets kept as in-memory data sets, saved
// together into one text and rebuilt from it: each with its structure, its
// records and whether the source was open.
//
// The text: for each data set "<<< name | flag >>>", two line breaks, its
// XML data packet (UTF-8 bytes, one character per byte), two line breaks;
// between two data sets the line "<<<" + 40 double quotes + ">>>" and two
// line breaks. The flag is 0 for an open source, 1 for a closed one whose
// structure alone was kept.

#include <QObject>
#include <QString>

#include <vector>

class TClientDataSet;
class TDataSet;

class TKXDSXMLStorage : public QObject {
    Q_OBJECT
public:
    explicit TKXDSXMLStorage(QObject* AOwner = nullptr);
    ~TKXDSXMLStorage() override;

    // Copies the structure and, of an open source, the records. Raises
    // "Adathalmaz kulcs ismétlődés!" for a name already stored (any case).
    void Add(const QString& aName, TDataSet* aDS);
    void Delete(int aIndex);
    void Clear();

    int Count() const { return int(FItems.size()); }
    QString Names(int aIndex) const;
    TClientDataSet* DataSets(int aIndex) const;
    // -1 when none; names compare without regard to case.
    int IndexOfName(const QString& aName) const;
    TClientDataSet* DataSetByName(const QString& aName) const;
    // True unless the stored data set is open and its source was open.
    bool DataSetClosed(int aIndex) const;
    // False for an unknown name.
    bool DataSetClosedByName(const QString& aName) const;
    // Closes aCDSTo and gives it the stored copy's data; closes it again when
    // the source was closed.
    void GetDataSetTo(const QString& aName, TClientDataSet* aCDSTo) const;

    void SaveToString(QString& oStr) const;
    // Raises "Hiányzó XML DS prefix !" or "Hiányzó XML DS postfix !" on a
    // malformed piece (the data sets before it stay stored).
    void LoadFromString(const QString& aStr);

private:
    struct TItem {
        QString Name;
        TClientDataSet* DataSet = nullptr;   // owned by the storage
        int ClosedFlag = 0;
        bool HasData = false;                // has a structure (and a data packet)
    };
    const TItem& Item(int aIndex) const;
    TItem& NewItem(const QString& aName, int aClosedFlag);

    std::vector<TItem> FItems;
};
