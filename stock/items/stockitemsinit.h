#pragma once
// Start-up registration of the stock items.

namespace StockItemsInit {

// Registers the work the stock engine runs after a voucher is saved.
// Called once at start-up, after StockInit.
void Initialization();

}  // namespace StockItemsInit
