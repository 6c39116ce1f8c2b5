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
    // The line templates' editor over the editor's own query of them (the
    // templates form, given when it is built); unassigned the button is hidden.
    std::function<void(TDataSet* Sablonok)> SablonSzerkesztesProc;
    // The own bank accounts' window, shown modally (the bank-account register,
    // given when it is built); unassigned its button is hidden.
    std::function<void()> SajatBankSzerkesztesProc;
    // The job bag's own revenue ledger code, given by the ledger links when
    // they are built; unassigned (or empty) the tariff code's title alone.
    std::function<QString(const QString& Taskaszam)> TaskaJogcimKodProc;
    // The editors of the accounting packages' VAT-code lists, assigned by the
    // tax-accounting link; true when the list was saved. Unassigned: nothing.
    std::function<bool()> KulcsAFADefSzerkesztesProc;
    std::function<bool()> MegaOraAFADefSzerkesztesProc;
};

extern TInvoicingHooks InvoicingHooks;
