#pragma once

#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"

struct TEnableControls {
    TDataSet* DataSet;
    void operator()() const { DataSet->EnableControls(); }
};

// Keeps the controls of a data set disabled for one scope and enables them
// again on every way out; an enabling error never replaces an error already
// on its way. Dismiss() leaves the controls disabled: someone else enables
// them later.
class TDisableControls : public TRestoreGuard<TEnableControls>
{
public:
    explicit TDisableControls(TDataSet* dataSet) : TRestoreGuard(Disable(dataSet)) {}

private:
    static TEnableControls Disable(TDataSet* dataSet)
    {
        dataSet->DisableControls();
        return {dataSet};
    }
};
