#pragma once
// "Egyéb művelet": the name and operation kind of a cost line added by hand,
// edited on the caller's cost-line row; the caller posts or cancels it.

#include "framework/tervixformdevexunit.h"
#include "ui_addktg.h"

class TDataSet;
class TDataSource;

class TAddKtgForm : public TTervixDevExForm, public Ui::TAddKtgForm {
    Q_OBJECT
public:
    explicit TAddKtgForm(QObject* AOwner = nullptr);
    ~TAddKtgForm() override;

    TDataSource* DataSource1;
    TDataSource* MuveletSource;

protected:
    // The operation kinds opened, the name focused with its whole text selected.
    void DoShow() override;
};

namespace AddKtg {

// The dialog on the current row of the cost lines; true on "OK".
bool EgyebMuvelet(TDataSet* KtgSor);

}  // namespace AddKtg
