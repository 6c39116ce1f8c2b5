#pragma once

// The services of the stock engine (subsystem 15) that the lower subsystems call.
// StockInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>

struct TStockHooks {
    // A one-line material-use stock voucher for the job bag and article (the
    // stock subsystem, with its protected-article question); true when one was
    // made. Unassigned no voucher is made.
    std::function<bool(int Taska, int Cikk, int Mennyiseg)> KeszletKiadasProc;
};

extern TStockHooks StockHooks;
