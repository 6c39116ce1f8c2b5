#pragma once
// "Sorszám csoport": one strict serial-number group edited on the caller's
// group query (the row appended or in edit state).

#include "framework/tervixformdevexunit.h"
#include "ui_ujszigsorszform.h"

class TDataSet;
class TDataSource;

class TUjSzigSorszForm : public TTervixDevExForm, public Ui::TUjSzigSorszForm {
    Q_OBJECT
public:
    explicit TUjSzigSorszForm(TDataSet* ACsoport, QObject* AOwner = nullptr);
    ~TUjSzigSorszForm() override;

    TDataSource* dsCsoport;
};
