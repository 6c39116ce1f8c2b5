#pragma once
// The cache of row colours set or cleared since a list was last read: key
// text -> colour (an integer colour value, or Null for no colour).

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class TTervixGridRowColorObj {
public:
    QString KeyValue;
    QVariant Color;   // an integer colour, or Null: no colour
};

class TBaseTervixGridRowColorizer : public QObject {
    Q_OBJECT
public:
    explicit TBaseTervixGridRowColorizer(QObject* AOwner = nullptr);
    ~TBaseTervixGridRowColorizer() override;

    void Clear();
    int Count() const { return int(FColorRecords.size()); }
    // True with the entry's colour (which may be Null) when the key has an
    // entry; false with Null otherwise.
    bool GetRowColor(const QString& aKeyValue, QVariant& aColor) const;
    // The base empties the cache.
    virtual void LoadRecordForComponent(QObject* aComp);
    // Keeps an entry holding Null.
    virtual void ClearRowColor(const QString& aKeyValue);
    virtual void SetRowColor(const QString& aKeyValue, const QVariant& aColor);

private:
    // By key text, any case.
    QHash<QString, std::shared_ptr<TTervixGridRowColorObj>> FColorRecords;
};
