#pragma once
// "Egyedi ár": one item price of a stamp price group; the purchase price is
// editable only while "Egyedi" is ticked.

#include "framework/tervixformdevexunit.h"
#include "ui_stampujegyediarform.h"

class TDataSet;
class TDataSource;

class TStampUjEgyediArForm : public TTervixDevExForm, public Ui::TStampUjEgyediArForm {
    Q_OBJECT
public:
    explicit TStampUjEgyediArForm(TDataSet* AArak, QObject* AOwner = nullptr);
    ~TStampUjEgyediArForm() override;

    void chEgyediClick();

    TDataSource* dsArak;

protected:
    void showEvent(QShowEvent* e) override;
};
