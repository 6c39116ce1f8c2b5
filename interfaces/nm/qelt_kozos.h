#pragma once
// Installation 364's link to its customer's requisition service (SOAP 1.1,
// rpc/encoded, every answer a text "OK:..." or an error): the login, the
// requisition ids fetched into the local list, the state of a job bag
// reported when its editor closes, and one raw-message file per request and
// answer in the log folder (the password masked, readable by the user only).

#include "interfaces/soap/tervixbaserio.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct TSoapInterfaceReg;

namespace qelt_kozos {

struct TQELTBeallitasok {
    bool Aktiv = false;
    QString Url, Nev, Jelszo, GtId;
    QString CaFajl;  // extra trusted CA certificates; empty: the system's
};
// From the options "QELT.SOAP.*".
TQELTBeallitasok Beallitasok();

// The service interface "wpwsdlPortType" (urn:server).
const TSoapInterfaceReg& wpwsdlPortType();

// Installation 364, or 999 started with "\qelt_interfesz" (or
// "/qelt_interfesz"), the report table present and the link switched on.
bool QELTInterfeszAktiv();

// The name of a raw-message file: time "yyyyMMdd_HHmmsszzz", "-", the
// random byte as two hex digits, "_", the kind, ".", the extension (with its
// own dot) and ".soapbin.log".
QString SOAPNaploFajlNev(const QDateTime& Ido, quint8 Veletlen, const QString& Tipus, const QString& Kiterjesztes);

// The transport of the link: its messages written as the raw-message files,
// the last answer kept for the file of a failed call.
class TQELTRIO : public TTervixBaseRIO {
public:
    explicit TQELTRIO(const TQELTBeallitasok& Beallitas);
    // The text answer of an operation; a failed call writes the last answer
    // as "QELT_RECEIVED" and raises again.
    QString Hivas(const QString& Muvelet, const QString& SoapAction, const QStringList& Nevek,
                  const QStringList& Ertekek);
    void UtolsoValaszMentese();

protected:
    void DoBeforeExecute(const QString& methodName, const QByteArray& request) override;
    void DoAfterExecute(const QString& methodName, const QByteArray& response) override;

private:
    void SOAPCsomagNaplozas(const QString& Tipus, const QString& Metodus, const QString& Kiterjesztes,
                            const QByteArray& Tartalom);
    QByteArray FUtolsoValasz;
    QString FJelszo;
};

// The session id of a login; raises "Bejelentkezési hiba:" + CR + reason.
QString QELTBejelentkezes(TQELTRIO& Rio, const TQELTBeallitasok& Beallitas);
// The requisition ids of the service.
QStringList QELTIgenyAzonositokLekerdezese();
// Reports one state ("OK:" expected).
void QELTAllapotBejelentes(const QString& Igeny, const QString& Statusz, double Keszultseg, const QString& Indoklas);
// Reports the state of job bag Szam when it is new or changed since its last
// report, and keeps the report log.
void QELTTaskaAllapotFeltoltes(int Szam, int UserKod, bool UjKell);
// The same, its error shown in the error box.
void QELTTaskaAllapotFeltoltesUzenettel(int Szam, int UserKod, bool UjKell);
// Fetches the ids and stores the new ones.
void QELTIgenyekLetoltese(int UserKod);

// Registers the job-bag editor's hooks of the link.
void Initialization();

}  // namespace qelt_kozos
