#pragma once

// The services of the shared windows (ui) that the framework below them calls.
// kxdevextools::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>

class TDataSet;
class TcxGridDBTableView;

struct TUiHooks {
    // Refreshes the query and returns the grid view to its place
    // (TervixUtils::FrissitesGridPozicioval); unassigned, the query is only refreshed.
    std::function<void(TDataSet* Query, TcxGridDBTableView* GridView)> FrissitesGridPoziciovalProc;
    // The developer-machine test of the developer tools; unassigned: false.
    std::function<bool()> IsDeveloperMachineProc;
};

extern TUiHooks UiHooks;
