#pragma once

// The services of the invoicing (subsystem 20) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;
namespace karurendeles_itemform {
struct TKaruProforma;
}

struct TInvoicingHooks {
    // The partner's outstanding invoices.
    std::function<void(int Partner)> KintlevosegMegjelenitesProc;
    // The new-invoice form for a partner.
    std::function<void(int Partner, int SzamlaTipus, bool Harmadik)> UjSzamlaMegnyitasProc;
    // The windows of the invoicing the buttons open, by job-bag number.
    std::function<void(const QString& Taskaszam)> TaskaSzamlaiMegjelenitesProc;
    std::function<void(const QString& Taskaszam)> TaskaSzallitokMegjelenitesProc;
    // The product-fee amounts of the job-bag invoicing window, when it is open.
    std::function<void()> TaskaszamlaTDFtProc;
    // The job's separately priced cost items: true when it has any.
    std::function<bool(TDataSet* Taska, TDataSet* Szamla, int MunkaKod)> TaskaKulonArasTetelekProc;
    // The costs-to-invoice dialog of the job bag.
    std::function<void(TDataSet* Taska, TDataSet* Szamla)> SzamlazandoKtgProc;
    // Closing: the invoice-to-cost check (false: the user declined), the
    // outside job system's posting (false with its error), the postings.
    std::function<bool(int Szam, double Ertek)> CheckSzamlaTaskaAranyProc;
    // Recomputes and stores the partner's debt; raises on failure
    // (SzamlaSzolgaltatas::PartnerTartozasFrissites).
    std::function<void(int PartnerKod)> PartnerTartozasFrissitesProc;
    // The job-bag invoicing page's info memo gets the partner panel's text,
    // when the page exists.
    std::function<void(const QString& Szoveg)> SzamlaInfoMemoProc;
    // The invoice editor for the finished goods' proforma: starts one for the
    // partner, takes the prepared values, shows itself; the saved invoice's
    // key, 0 when cancelled, -1 when the start was refused.
    std::function<int(const karurendeles_itemform::TKaruProforma& aAdatok)> KaruProformaSzerkesztoProc;
};

extern TInvoicingHooks InvoicingHooks;
