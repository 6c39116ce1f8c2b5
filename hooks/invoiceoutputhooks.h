#pragma once

// The services of the invoice output and NAV reporting (subsystem 21) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QString>

namespace SzamlaSzolgaltatas {
struct TESzamlaEladoParameterek;
}
class TDataSet;
namespace UjSzamla {
struct TNAVEllenorzesEredmeny;
}
class TPgTransaction;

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
    // Outgoing invoices are reported online (the reporting subsystem's
    // switch); unassigned, they are not.
    std::function<bool()> NAVBekuldesKellProc;
    // The corrected invoice and its other corrections were reported (by the
    // linked number); unassigned, they count as reported.
    std::function<bool(const QString& Kapcsoltszamla)> NAVHelyesbitokBekuldveProc;
    // The reporting help page (the reporting subsystem, given when it is
    // built); unassigned its button is hidden.
    std::function<void()> NAVSugoProc;
    std::function<UjSzamla::TNAVEllenorzesEredmeny(TDataSet* Fej, TDataSet* Tetelek, bool Mentes)> PartnerNAVEllenorzesProc;
    // The copies question before the write (assigned by invoice output): the
    // modal result, mrOk to print, mrYes to mail a proforma; the count in and
    // out. Unassigned, the print step takes the parameters' count.
    std::function<int(int& Peldany, bool Proforma)> PeldanyszamKerdesProc;
    // A saved proforma printed in the chosen copies, or mailed on mrYes.
    std::function<void(int Kod, int Peldany, int Valasz)> ProformaKimenetProc;
    // "Megnéz": the in-memory invoice in the invoice layout (the invoice
    // output, given when it is built); unassigned nothing is shown.
    std::function<void(TDataSet* Fej, TDataSet* Tetelek, bool Proforma)> UjSzamlaElonezetProc;
    // Records the reporting decision of an outgoing invoice inside its saving
    // transaction (joined), after its follow-up steps are queued (the reporting
    // subsystem's); unassigned nothing is recorded. A failed write raises and
    // fails the save.
    std::function<void(TPgTransaction& tr, int SzamfoKod, bool Feladando, const QString& Indok)> NAVRogzitesProc;
    // The invoice list of a job bag's "Megtekint": the saved invoice (key,
    // proforma) in its layout; unassigned the button does nothing.
    std::function<void(int SzamlaKod, bool Proforma)> SzamlaMegtekintesProc;
    // The text cleaning of the tax authority's report for the invoice
    // editor's names (the reporting's); unassigned, names are kept as typed.
    std::function<QString(const QString& Szoveg)> SzovegTisztitasProc;
};

extern TInvoiceOutputHooks InvoiceOutputHooks;
