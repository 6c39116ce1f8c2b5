#pragma once
// The option store: typed reading and writing of the installation-wide
// options kept as key/value text rows of table tervixparams. The abstract
// store TTervixAlapOpcioTabla does the typing over a few storage operations;
// TTervixElevateTableBasedOpcioTabla keeps every row of the table loaded in
// one editable query (the option cache of the process) and writes through
// at once. Values are encoded independently of the regional settings.

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QBuffer;
class QIODevice;
class QImage;
class TDataSet;
class TField;
class TTervixQuery;

struct TTervixAlapOpcioTablaRekord {
    QString Nev;
    QString Ertek;
};

class TTervixAlapOpcioTabla : public QObject {
    Q_OBJECT
public:
    explicit TTervixAlapOpcioTabla(QObject* aOwner = nullptr);
    ~TTervixAlapOpcioTabla() override;

    void Open();
    void Close();
    bool Active() const { return FActive; }
    void Refresh();
    void Clear();
    bool Has_Key(const QString& Key);
    void RemoveKey(const QString& Key);
    void ForceOption(const QString& Key, const QString& DefValue);
    void ForceKey(const QString& Key, const QString& DefValue);

    void WriteOption(const QString& Key, const QString& Value);
    QString ReadOption(const QString& Key, const QString& DefValue);
    QString ReadText(const QString& Key, const QString& DefValue) { return ReadOption(Key, DefValue); }
    void WriteText(const QString& Key, const QString& Value) { WriteOption(Key, Value); }

    int ReadInt(const QString& Key, int DefValue);
    double ReadFloat(const QString& Key, double DefValue);
    bool ReadBool(const QString& Key, bool DefValue);
    TDateTime ReadDate(const QString& Key, TDateTime DefValue);
    TDateTime ReadTime(const QString& Key, TDateTime DefValue);
    TDateTime ReadDateTime(const QString& Key, TDateTime DefValue);
    void WriteInt(const QString& Key, int Value);
    void WriteFloat(const QString& Key, double Value);
    void WriteBool(const QString& Key, bool Value);
    void WriteDate(const QString& Key, TDateTime Value);
    void WriteTime(const QString& Key, TDateTime Value);
    void WriteDateTime(const QString& Key, TDateTime Value);
    // Amounts in their exact decimal text (the float form of 15 digits
    // would round them).
    Currency ReadCurrency(const QString& Key, Currency DefValue);
    TBcd ReadBCD(const QString& Key, const TBcd& DefValue);
    void WriteCurrency(const QString& Key, Currency Value);
    void WriteBCD(const QString& Key, const TBcd& Value);

    // Result is emptied, then filled with the decoded bytes; DefValue may be
    // nullptr (empty default).
    void ReadBinary(const QString& Key, QIODevice* DefValue, QBuffer& Result);
    void WriteBinary(const QString& Key, QIODevice& Value);
    // The picture of the binary option, by picture kind
    // (kxgraphicstools::LoadPictureFromStream).
    void ReadPictureAsFormat2(const QString& aKey, QImage& aPicture, quint8 aFormat);
    // Stored as PNG.
    void WritePicture(const QString& Key, const QImage& Picture);

    // Makes sure the key exists and hands out its value field for
    // data-aware editing (nullptr from stores without a dataset).
    virtual void GetRecordDirectly(const QString& Key, const QString& DefValue, TField*& DataField);

    // One option straight from the database, bypassing the loaded rows;
    // the default for a missing row or an empty text.
    QString ReadOptionAsLive(const QString& aKey, const QString& aDefValue);
    static TDateTime _StrToDate(const QString& s);

    // Copies the current record of each data set into options, the key
    // being Prefixes[i] + field name.
    void MigrateFrom(bool ClearBefore, bool OverWriteValue, const std::vector<TDataSet*>& DataSets,
                     const QStringList& Prefixes);

    // The fixed text forms of the values.
    static QString EncodeBool(bool v);
    static QString EncodeFloat(double v);
    static QString EncodeDate(TDateTime v);
    static QString EncodeTime(TDateTime v);
    static QString EncodeDateTime(TDateTime v);
    static double DecodeFloat(const QString& s);
    static TDateTime DecodeDate(const QString& s);
    static TDateTime DecodeTime(const QString& s);
    static TDateTime DecodeDateTime(const QString& s);

protected:
    virtual void CreateComps(std::vector<std::unique_ptr<QObject>>& List) = 0;
    virtual bool LocateKey(const QString& Key) = 0;
    virtual bool GetRecord(const QString& Key, TTervixAlapOpcioTablaRekord& Rec) = 0;
    virtual void DoOpen() = 0;
    virtual void DoClose() = 0;
    virtual void DoRefresh() = 0;
    virtual void DeleteRecord(const QString& Key) = 0;
    virtual void PutRecord(const TTervixAlapOpcioTablaRekord& Rec) = 0;
    virtual void AppendRecord(const TTervixAlapOpcioTablaRekord& Rec) = 0;
    virtual void GetKeyNames(QStringList& List) = 0;

    // Calls CreateComps; a derived constructor calls it once its own
    // members exist.
    void InitComps();

    std::vector<std::unique_ptr<QObject>> FComps;
    bool FActive = false;
};

class TTervixElevateTableBasedOpcioTabla : public TTervixAlapOpcioTabla {
    Q_OBJECT
public:
    explicit TTervixElevateTableBasedOpcioTabla(QObject* aOwner = nullptr);
    ~TTervixElevateTableBasedOpcioTabla() override;
    void GetRecordDirectly(const QString& Key, const QString& DefValue, TField*& DataField) override;

protected:
    void CreateComps(std::vector<std::unique_ptr<QObject>>& List) override;
    bool LocateKey(const QString& Key) override;
    bool GetRecord(const QString& Key, TTervixAlapOpcioTablaRekord& Rec) override;
    void DoOpen() override;
    void DoClose() override;
    void DoRefresh() override;
    void DeleteRecord(const QString& Key) override;
    void PutRecord(const TTervixAlapOpcioTablaRekord& Rec) override;
    void AppendRecord(const TTervixAlapOpcioTablaRekord& Rec) override;
    void GetKeyNames(QStringList& List) override;

private:
    TTervixQuery* Query() const;
    void OpenQuery();
};
