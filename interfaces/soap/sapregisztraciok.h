#pragma once
// The registrations of the customer's SAP services: the materials
// management service (zmm_serv) and the two sales-order services
// (ZSD_SO_CHANGE_SERV, ZSD_GET_SO_SERV). Made once, on first use.

#include "interfaces/soap/soapregistry.h"

namespace sapregisztraciok {

inline constexpr const char* SAPRfcNamespace = "urn:sap-com:document:sap:rfc:functions";

const TSoapInterfaceReg& zmm_serv();
const TSoapInterfaceReg& ZSD_SO_CHANGE_SERV();
const TSoapInterfaceReg& ZSD_GET_SO_SERV();

}  // namespace sapregisztraciok
