#pragma once
// Start-up registration of the stock engine.

namespace StockInit {

// Assigns the procedure variables through which the lower layers reach the
// stock engine. Called once at start-up, after ProductionInit.
void Initialization();

}  // namespace StockInit
