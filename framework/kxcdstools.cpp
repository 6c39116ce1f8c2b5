#include "framework/kxcdstools.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/disablecontrols.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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

// One value in Qt's compact JSON form (a one-element array without its
// brackets), so that keys and values are escaped and numbers written as
// QJsonDocument writes them.
QByteArray JsonText(const QJsonValue& v)
{
    const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

}  // namespace

bool SaveDataSetToJSON(TDataSet* DataSet, const QString& FileName)
{
    if (!DataSet || !DataSet->Active() || DataSet->IsEmpty())
        return false;
    // Built as text: a QJsonObject would sort the pairs by key and merge
    // keys that are equal once lower-cased.
    QByteArray text = "[";
    {
        const TDisableControls disabled(DataSet);
        DataSet->First();
        bool firstRecord = true;
        while (!DataSet->Eof()) {
            if (!firstRecord)
                text += ',';
            firstRecord = false;
            text += '{';
            bool firstPair = true;
            for (TField* f : DataSet->Fields()) {
                if (!firstPair)
                    text += ',';
                firstPair = false;
                text += JsonText(f->FieldName().toLower());
                text += ':';
                text += JsonText(FieldJson(f));
            }
            text += '}';
            DataSet->Next();
        }
    }
    // Written as UTF-8 (without a byte-order mark) so that every character
    // of the data survives.
    text += "]\r\n";
    QFile file(FileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
        file.close();
    }
    return QFile::exists(FileName);
}

}  // namespace kxcdstools
