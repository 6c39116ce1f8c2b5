#pragma once
// The field tables of the customer engine's records: one line per field,
// "name;JSON path;type;label". In the partner table "[x]" stands for the
// index of the partner in the answer's array "ugyf".

namespace KZWMezok {

extern const char* const KZW_UgyfelMezok;           // partners
extern const char* const KZW_CikkMezok;             // articles
extern const char* const KZW_CikkBeszallitoMezok;   // suppliers and prices of an article
extern const char* const KZW_MertekegysegMezok;     // alternative units of an article
extern const char* const KZW_GyartasiDokMezok;      // production documentation heads
extern const char* const KZW_KomponensMezok;        // components of a documentation
extern const char* const KZW_MegrendelesMezok;      // orders
extern const char* const KZW_KeszletMezok;          // stock of an article per store
extern const char* const KZW_MunkaszamMezok;        // work numbers

}  // namespace KZWMezok
