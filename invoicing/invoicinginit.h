#pragma once
// Start-up registration of the invoicing.

namespace InvoicingInit {

// Assigns the procedure variables through which the lower layers reach the
// invoicing (the partner's debt, the invoice-to-calculation check) and
// registers the follow-up steps of saved invoices that this subsystem does.
void Initialization();

}  // namespace InvoicingInit
