#pragma once
// Start-up registration of purchasing.

namespace PurchasingInit {

// Assigns the procedure variables through which the lower layers reach
// purchasing (the partner register's recent-partner chooser). Called once
// at start-up, after StockInit.
void Initialization();

}  // namespace PurchasingInit
