#pragma once
// A dictionary of code lists kept with a form: for each marker (jelzo) a set
// of codes (kod) with value texts (ertek), stored as Base64 text of the
// inner data set's XML data packet and handed out as per-marker data sets.

#include <QObject>
#include <QString>
#include <QStringList>

class TDataSource;
class TTervixClientDataSet;

class TTervixSzotarCDS : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString XMLData READ XMLData WRITE SetXMLData)
public:
    explicit TTervixSzotarCDS(QObject* AOwner = nullptr);
    ~TTervixSzotarCDS() override;

    // The dictionary as Base64 text of the data packet.
    const QString& XMLData() const { return FXMLData; }
    void SetXMLData(const QString& Value) { FXMLData = Value; }
    // The inner data set: jelzo (50), kod, ertek (100), index pk_jelzokod.
    TTervixClientDataSet* insideDataSet() const { return FInside; }

    // After the owner has been set up: loads XMLData into the inner data set.
    void Loaded();

    // A data set of kod and nev for the marker, ordered by kod, owned by
    // AOwner (nullptr: this component); nullptr when the dictionary is empty.
    TTervixClientDataSet* GetSzotar(const QString& aJelzo, QObject* AOwner = nullptr);
    TDataSource* GetSzotarDS(const QString& aJelzo, QObject* AOwner = nullptr);
    // "N/A" when the code is not there; an empty text when the look-up fails.
    QString GetSzotarErtek(const QString& aJelzo, int aKod);
    // 0 when there is no such value.
    int GetSzotarKod(const QString& aJelzo, const QString& aErtek);
    // Every marker once, in the inner data set's order.
    void GetSzotarLista(QStringList* aList);

    void XMLToDataSet();
    void DataSetToXML();

private:
    bool EnsureLoaded();

    QString FXMLData;
    TTervixClientDataSet* FInside;
};
