#pragma once
// What every call to the customer's SAP system shares: the switch of the
// link, its settings (addresses, login, passwords kept protected), the SAP
// client with the call's log record, the call log in kvsap_naplo and in the
// general database log (category "SAPWSL"), and the reading of SAP's
// return messages.
//
// One call, as every caller makes it: InfoRecInit; a TKVS_RIO given the
// record; the service call through it (both envelopes logged to files and
// into the call's row); SAPUzenetFeldolgozas for each return message, then
// SAPUzenetKezeles; NaploEredmeny with the outcome.

#include "interfaces/soap/soapregistry.h"
#include "interfaces/soap/tervixbaserio.h"

#include <QString>

namespace KVS_Kozos {

inline constexpr const char* SAPHibaElotag = "SAP WS IF hiba: ";
inline constexpr const char* SAPNaploKategoria = "SAPWSL";
inline constexpr const char* SAPInterfeszNev = "TVIF_KVSAP";

// Keys of [sap] in tervix4.ini: host_fejlesztes, host_teszt, host_eles
// ("host[:port]"), felhasznalo (default "OYDHAM"), jelszo_teszt and
// jelszo_eles (stored protected, "ENC1:"), cafajl (extra trusted CA
// certificates for the customer's own CA), kapcsolodasi_idokorlat_ms,
// kuldesi_idokorlat_ms, olvasasi_idokorlat_ms, fejlesztoi_cimek (the
// developers' support addresses the call-log viewer mails its reports to,
// separated by ";"; none: no mail).
struct TSAPBeallitasok {
    QString HostFejlesztes, HostTeszt, HostEles;
    QString Felhasznalo = QStringLiteral("OYDHAM");
    QString JelszoTeszt, JelszoEles;
    QString CaFajl;
    int KapcsolodasiIdokorlatMs = 5000;
    int KuldesiIdokorlatMs = 10000;
    int OlvasasiIdokorlatMs = 20000;
    // The largest answer taken; the material master arrives in one answer.
    qint64 MaxValaszBajt = 256LL * 1024 * 1024;
    QString FejlesztoiCimek;
    static TSAPBeallitasok FromIni(const QString& iniFile);
};
// The program-wide settings, read from tervix4.ini beside the program on first use.
TSAPBeallitasok& SAPBeallitasok();

struct TKVS_InfoRec {
    QString Naplo;       // free text of the call
    QString Egyedi_ID;   // unique id of the call
    QString Eljaras;     // procedure ("SAP CIKK LEKÉRÉS")
    QString IF_Azo;      // interface code ("MM004")
    QString IF_Fn;       // SAP function ("ZMM_GM")
};

struct TKVS_SAP_Uzenet_Jelzo {
    bool Hiba_Volt = false;
    QString Teljes_Uzenet;
    bool Mutatni_Kell = false;
};

// The SAP client: the logging client with the SAP login of the current
// mode; each logged message also goes into the call's log rows.
class TKVS_RIO : public TTervixBaseRIO {
public:
    explicit TKVS_RIO(const QString& Url);
    const TKVS_InfoRec& InfoRec() const { return FInfoRec; }
    // Also sets FunctionName to IF_Azo + "." + IF_Fn.
    void SetInfoRec(const TKVS_InfoRec& Info);

protected:
    void SaveExtraLog(const QString& Phase, const QString& MethodName, QIODevice& LogStream) override;

private:
    TKVS_InfoRec FInfoRec;
};

// On at installations 364 and 10364, and at the test installations with "/kvex_sap".
bool SAPInterfeszAktiv();
// Raises "Az SAP interfész nincs aktiválva!" when the link is off.
void SAPInterfeszAktivKotelezo();
// Option KORAVEX.KESZLET.SAP.PARTNER: the partner of the SAP article numbers.
int SAPPartnerKod();
// 2: the production system (installation 364); 1: the test system.
int SAPRendszerMod();
QString SAPJelszo();

// Sets a new id ("SWE-" + server time "YYMMDDHHNNSS" + "-" + 32 hex digits)
// only when the record has none.
void EgyediIDGeneralas(TKVS_InfoRec& Info);
void InfoRecInit(TKVS_InfoRec& Info, const QString& Eljaras, const QString& IF_Azo, const QString& Naplo,
                 const QString& IF_Fn);
// The call-start item of the general log and the call's kvsap_naplo row.
void InfoRecNaplozas(TKVS_InfoRec& Info);
// The key of the call's kvsap_naplo row, made when missing.
int NaploRekord(const TKVS_InfoRec& Info);
void NaploEredmeny(const TKVS_InfoRec& Info, bool Sikeres, const QString& Hibauzenet, const QString& Feldolgozatlan);

QString SAPHibaSzoveg(const QString& Text);
QString SAPFigyelmeztetesSzoveg(const QString& Text);
[[noreturn]] void SAPHiba(const QString& Text);

// Folds one BAPIRET2 return message into Jelzo: "S" changes nothing; "W"
// and "I" are shown; "E" and any other letter are errors.
void SAPUzenetFeldolgozas(const TSoapRecord& Msg, int Index, TKVS_SAP_Uzenet_Jelzo& Jelzo);
bool FigyelmeztetesMutatando(const TKVS_SAP_Uzenet_Jelzo& Jelzo);
// Raises the collected text after an error; else shows the warnings unless Csendes.
void SAPUzenetKezeles(TKVS_SAP_Uzenet_Jelzo& Jelzo, bool Csendes);

// The message text of any exception.
QString HibaSzoveg(const std::exception& e);

// Registers the link's switch with the program's list of interfaces.
void Initialization();

}  // namespace KVS_Kozos
