#pragma once
// Start-up of the invoice output: assigns the hooks that the lower
// subsystems call for it.

namespace InvoiceOutputInit {
void Initialization();
}
