#pragma once

// The services of the invoice output and NAV reporting (subsystem 21) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QString>

namespace SzamlaSzolgaltatas {
struct TESzamlaEladoParameterek;
}

struct TInvoiceOutputHooks {
    std::function<void(int SzamlaKod, const QString& Hivo)> PartStatKimenoSzamlaMegtekintesProc;
    // Whether EDI partner data are in use (false when unassigned).
    std::function<bool()> EDIHasznalatbanProc;
    // The tax authority's register: its schema version, and whether a tax number
    // is known to it (with the taxpayer's data as text).
    std::function<QString()> NAVVerzioProc;
    std::function<bool(const QString& Adoszam, const QString& PartnerKod, const QString& Verzio, bool Csendes, QString& Adatok)> AdoszamVizsgalatProc;
    std::function<void(int SzamlaKod, const QString& Cel)> TervixProjectKimenoSzamlaMegtekintesProc;
    // The e-invoice seller data of a company index from the invoice layout;
    // false without data (SzamlaSzolgaltatas::ESzamlaEladoParameterek).
    std::function<bool(int CompanyIndex, SzamlaSzolgaltatas::TESzamlaEladoParameterek& Parameterek)>
        ESzamlaEladoParameterekProc;
    // The outgoing-invoice preview of the finished goods' lists (unassigned,
    // nothing is shown): key, caller label, proforma.
    std::function<void(int aKod, const QString& aHivo, bool aProforma)> KimenoSzamlaMegtekintesProc;
};

extern TInvoiceOutputHooks InvoiceOutputHooks;
