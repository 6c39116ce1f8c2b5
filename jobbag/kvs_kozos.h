#pragma once
// The customer's SAP link as far as the job bag reports to it: the link's
// settings, its log info and call log, the order-change service
// (ZSD_SO_CHANGE, SOAP 1.1 on the shared transport) and the judgement of
// the BAPIRET2 messages SAP answers with.

#include "platform/net/soaptransport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TDataSet;

namespace KVS_Kozos {

inline constexpr const char* SAPHibaElotag = "SAP WS IF hiba: ";
inline constexpr const char* SAPRfcNamespace = "urn:sap-com:document:sap:rfc:functions";

// Keys of [sap] in tervix4.ini: host_fejlesztes, host_teszt, host_eles
// ("host[:port]"), felhasznalo, jelszo (stored protected, "ENC1:"),
// kapcsolodasi_idokorlat_ms, olvasasi_idokorlat_ms, cafajl.
struct TSAPBeallitasok {
    QString HostFejlesztes, HostTeszt, HostEles;
    QString Felhasznalo, Jelszo;
    int KapcsolodasiIdokorlatMs = 15000;
    int OlvasasiIdokorlatMs = 60000;
    QString CaFajl;
    static TSAPBeallitasok FromIni(const QString& iniFile);
};
// The program-wide settings, read from tervix4.ini beside the program on
// first use.
TSAPBeallitasok& SAPBeallitasok();

// The log info of one call: procedure, interface id, function and text.
struct TSAPNaploInfo {
    QString Eljaras, InterfeszId, Funkcio, Szoveg;
};
void SAPNaploInfo(TSAPNaploInfo& Info, const QString& Eljaras, const QString& InterfeszId, const QString& Funkcio,
                  const QString& Szoveg);
// The outcome of the call into the link's call log.
void SAPNaploEredmeny(const TSAPNaploInfo& Info, bool Sikeres, const QString& HibaSzoveg);

// One SAP return message.
struct TBAPIRET2 {
    QString TYPE_, ID, NUMBER, MESSAGE;
};
// The judged messages of one answer.
struct TSAPUzenetRekord {
    QStringList Hibak, Figyelmeztetesek, Informaciok;
    bool Sikeres() const { return Hibak.isEmpty(); }
};
TSAPUzenetRekord SAPUresUzenetRekord();
// S success and I information are kept as information, W as a warning,
// E error and A abort as errors.
void SAPUzenetVizsgalat(TSAPUzenetRekord& Rekord, const TBAPIRET2& Uzenet);
// Raises the errors (one per line); outside silent mode the warnings are shown.
void SAPUzenetKiertekeles(const TSAPUzenetRekord& Rekord, bool Csendes);

// The SAP client of the link: the SOAP transport on the settings, its
// envelopes logged (credentials masked) with the log info.
class TKVS_RIO {
public:
    explicit TKVS_RIO(TDataSet* Query = nullptr);
    void SetInfoRec(const TSAPNaploInfo& Info) { FInfo = Info; }
    const TSAPNaploInfo& InfoRec() const { return FInfo; }
    TSoapSettings Beallitasok(const QString& Url) const;

private:
    TSAPNaploInfo FInfo;
};

// One item of the order-change request.
struct ZSD_POST_SALES_ORD_CHANGES {
    QString POSNR, ZZ_PRODUCTION_START, ZZ_PRODUCTION_END, ZZ_PRODUCTION_STATUS, ZZ_DELIVERY_DATE;
};

// The order-change service.
class ZSD_SO_CHANGE {
public:
    explicit ZSD_SO_CHANGE(const TSoapSettings& Settings);
    TSoapTransport& Transport() { return FTransport; }
    // The items changed on order Vbeln; SAP's return messages.
    QList<TBAPIRET2> ZSD_POST_SALES_ORD_CHANGES(const QList<KVS_Kozos::ZSD_POST_SALES_ORD_CHANGES>& Items,
                                                const QString& Vbeln);

private:
    TSoapTransport FTransport;
};

std::unique_ptr<ZSD_SO_CHANGE> ZSD_SO_CHANGE_Szolgaltatas(TKVS_RIO* Client, const QString& Url);

}  // namespace KVS_Kozos
