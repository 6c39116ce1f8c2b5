#pragma once
// The Dodez interface server's five services (base, common lists, stock,
// items, customers) and the second installation's copy of the base and
// common-list services with its accounting service, as registrations of
// the SOAP client: RPC/encoded, UTF-8, the SOAP action "<namespace>#<operation>",
// every scalar an xsd:string but the integers Size and TimeOut, each record
// under its class name in its own type namespace. Every operation of the
// contract is registered; values travel as generic records, and the records
// this program sends have typed forms below.

#include "interfaces/soap/soapregistry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace DodezProxyk {

inline constexpr const char* CommonNamespace = "urn:L3sInterfaceSOAPServer_Common";

const TSoapInterfaceReg& IL3sInterfaceSOAPServer();
const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Kozos();
const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Keszlet();
const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Cikk();
const TSoapInterfaceReg& IL3sInterfaceSOAPServer_Ugyfel();
// The second installation's copy: the same base and common-list contract,
// and the accounting service.
const TSoapInterfaceReg& Virel_IL3sInterfaceSOAPServer();
const TSoapInterfaceReg& Virel_IL3sInterfaceSOAPServer_Kozos();
const TSoapInterfaceReg& Virel_IL3sInterfaceSOAPServer_Konyveles();

// The database login sent with every data call.
struct TConn {
    QString DBAlias, DBUser, DBPassword;
    TSoapRecord Record() const;
};

struct TKeszletBizonylatTetelRemotable {
    QString ID, KTBF_ID, Gysor, KTFJ_ID, Db, Mert_ID, BeszAr, ElszAr, MErtek, THely_ID, Sarzs, Kod1, Kod2, Kod3,
        Kod4, Kod5, Artip_Kod;
    TSoapRecord Record() const;
};

struct TKeszletBizonylatRemotable {
    QString ID, Hivszam, Ktrk_ID, Konyvdat, MTip, MNem, Mtftlen, Szoveg, Ugyf_ID, Szerv_ID, Ktms_ID, Ikt_T_Kod,
        Utalv_ID, K_Flag, Egyeb1;
    QList<TKeszletBizonylatTetelRemotable> Tetelek;
    TSoapRecord Record() const;
};

// The rows of a list answer: a missing, nil or empty Data is no rows.
QList<TSoapRecord> ListaSorok(const TSoapRecord& Valasz);

}  // namespace DodezProxyk
