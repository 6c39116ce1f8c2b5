#pragma once
// The client of the portal's older XML-over-HTTP service (quote letters
// deleted from the portal, portal orders edited, files listed and marked).
// Every answer is an XML document whose text elements carry "RespCode",
// "RespText" and the values asked for. The service address is the current
// mode's base address followed by "zss"; the documents are built with the
// XML writer and the application log holds them only masked and scrambled.

#include "platform/core/datetime.h"
#include "portal/qw_urltipusok.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class TXMLDocument;

struct TElem {
    QString valt;    // name fragment looked for in the answer's paths
    QString ertek;   // the value found ("Nem található" when none)
};

struct TFileinfo {
    int nyomda = 0;
    int megrendeles = 0;
    QString taska, fajlnev, checksum;
    qint64 fajlmeret = 0;
    int kod = 0;
    QString url, leiras, megjegyzes, preflightallapot;
    int preflightallapotkod = 0;
    QString preflightreport;
};

class TnWSCObject : public QObject {
    Q_OBJECT
public:
    explicit TnWSCObject(QObject* aOwner = nullptr);

    QString url;
    QString passw;       // no call sends it
    QString loginname;   // no call sends it
    int hibakod = 0;
    QString hibauzi;
    QString valaszxml;
    QString valasz;
    int valaszkod = 0;

    bool hivas(TXMLDocument* aXML, QList<TElem>& aElemek);
    bool kuld(TXMLDocument* kxml);

    bool addlevel(TXMLDocument* pxml);
    bool _getrendeles(TXMLDocument* pxml);
    bool setkerdes(TXMLDocument* pxml);
    bool editrendeles(TXMLDocument* pxml);
    bool updatetaskaallapot(TXMLDocument* pxml);
    bool settermekdij(TXMLDocument* pxml);
    bool addpartner(TXMLDocument* pxml, int& id);
    bool dellevel(int aKod);
    bool _getfileinfo(int nyomda, QList<TFileinfo>& vissza, bool csak_az_uj);
    bool _setfiledownloaded(int nyomda, int kod, const QString& ellenorzo);
    bool _updatetaska(int nyomda, int kod, const QString& taskaszam, int partner, const QString& megnevezes,
                      int allapot, bool webre, int cimzettkod, const QString& cimzett, const QString& po,
                      TDateTime anyagle, const QString& anyaglemegj, TDateTime hatarido, const QString& hataridomegj);

    QString Kuldesi_Naplo_Lekerese() const;

private:
    bool NevvelKuld(const QString& aNev, TXMLDocument* pxml);
    bool SzovegKuld(const QByteArray& aKeres);
    QString FKuldesi_Naplo;
};

// The shared object of the process (created on first use).
TnWSCObject* GetNWSCObject();
void NWSCFinalizacio();
// The service address of the current mode ("<base>zss").
QString NWSCAlapURL();
QString NWSCURL(TQWURLTipus aTipus);

namespace nwsc {
// The answer flattened: "path=text" per element holding only text, depth
// first, the document element left out of the paths.
QStringList XMLLapitas(const QString& aXML);
}  // namespace nwsc
