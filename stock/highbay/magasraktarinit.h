#pragma once
// Start-up registration of the high-bay warehouse.

namespace MagasRaktarInit {

// Assigns the stock engine's high-bay procedure variables to the
// warehouse's routines. Called once at start-up, after StockInit.
void Initialization();

}  // namespace MagasRaktarInit
