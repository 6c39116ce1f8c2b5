#include "framework/kxcdstools.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

TKXClientDataSet::TKXClientDataSet(QObject* AOwner) : TClientDataSet(AOwner) {}

TKXClientDataSet::~TKXClientDataSet() = default;

bool TKXClientDataSet::SaveToJSON(const QString& aFilename)
{
    return kxcdstools::SaveDataSetToJSON(this, aFilename);
}

void TKXClientDataSet::RecreateDataSet()
{
    Close();
    CreateDataSet();
    Open();
}

namespace kxcdstools {

namespace {

QJsonValue FieldJson(const TField* f)
{
    if (f->IsNull())
        return QJsonValue(QJsonValue::Null);
    switch (f->DataType()) {
    case ftInteger: case ftAutoInc: case ftFloat:
        return QJsonValue(f->AsFloat());
    case ftBoolean:
        return QJsonValue(f->AsBoolean());
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
        return QJsonValue(f->DisplayText());
    default:
        return QJsonValue(f->AsString());
    }
}

}  // namespace

bool SaveDataSetToJSON(TDataSet* DataSet, const QString& FileName)
{
    if (!DataSet || !DataSet->Active() || DataSet->IsEmpty())
        return false;
    QJsonArray records;
    DataSet->DisableControls();
    try {
        DataSet->First();
        while (!DataSet->Eof()) {
            QJsonObject record;
            for (TField* f : DataSet->Fields())
                record.insert(f->FieldName().toLower(), FieldJson(f));
            records.append(record);
            DataSet->Next();
        }
    } catch (...) {
        DataSet->EnableControls();
        throw;
    }
    DataSet->EnableControls();
    // Written as UTF-8 (without a byte-order mark) so that every character
    // of the data survives.
    QByteArray text = QJsonDocument(records).toJson(QJsonDocument::Compact);
    text += "\r\n";
    QFile file(FileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
        file.close();
    }
    return QFile::exists(FileName);
}

}  // namespace kxcdstools
