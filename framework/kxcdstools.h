#pragma once
// The toolkit's client data set: the in-memory data set with a JSON file
// export and a re-create operation, and the JSON export routine it shares
// with the query component.

#include "platform/db/clientdataset.h"

#include <QString>

class TDataSet;

class TKXClientDataSet : public TClientDataSet {
    Q_OBJECT
public:
    explicit TKXClientDataSet(QObject* AOwner = nullptr);
    ~TKXClientDataSet() override;

    // One JSON object per record; false and nothing written when the data
    // set is closed or empty; else whether the file exists.
    bool SaveToJSON(const QString& aFilename);
    // Close, CreateDataSet (empty, from the field definitions), Open.
    void RecreateDataSet();
};

namespace kxcdstools {

// The records of the data set as a JSON array in a UTF-8 file (replaced):
// one object per record, lower-case field names as keys; null as null,
// 32-bit integer and float fields as numbers, Boolean fields as true or
// false, date and time fields as their display text, everything else as
// the field's text. False and nothing written when the data set is closed
// or has no current record; else whether the file now exists.
bool SaveDataSetToJSON(TDataSet* DataSet, const QString& FileName);

}  // namespace kxcdstools
