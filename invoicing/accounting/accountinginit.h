#pragma once
// Start-up registration of the accounting links: the cash-desk voucher and
// the interface-table posting steps of a saved invoice, the partner posting.

namespace AccountingInit {

void Initialization();

}  // namespace AccountingInit
