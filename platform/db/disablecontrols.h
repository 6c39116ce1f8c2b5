#pragma once

#include "platform/db/dataset.h"

#include <exception>

// Keeps the controls of a data set disabled for one scope and enables them
// again on every way out. On the normal way out an error of the enabling
// reaches the caller; while an error is already on its way the enabling
// never replaces it.
class TDisableControls
{
public:
    explicit TDisableControls(TDataSet* dataSet) : FDataSet(dataSet), FUncaught(std::uncaught_exceptions())
    {
        FDataSet->DisableControls();
    }
    ~TDisableControls() noexcept(false)
    {
        if (!FDataSet)
            return;
        if (std::uncaught_exceptions() == FUncaught) {
            FDataSet->EnableControls();
            return;
        }
        try {
            FDataSet->EnableControls();
        } catch (...) { // the error on its way is the one the caller sees
        }
    }
    // Leaves the controls disabled: someone else enables them later.
    void Dismiss() noexcept { FDataSet = nullptr; }
    TDisableControls(const TDisableControls&) = delete;
    TDisableControls& operator=(const TDisableControls&) = delete;

private:
    TDataSet* FDataSet;
    int FUncaught;
};
