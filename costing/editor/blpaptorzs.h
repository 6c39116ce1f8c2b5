#pragma once
// The booklet paper master ("Tekercses anyagok", table bletpapir).

#include "costing/editor/anyagtorzs.h"
#include "ui_blpaptorzs.h"

#include <memory>

class TBlPapTorzsForm : public TAnyagTorzsAlap, public Ui::TBlPapTorzsForm {
    Q_OBJECT
public:
    explicit TBlPapTorzsForm(QObject* AOwner = nullptr);
    ~TBlPapTorzsForm() override;

private:
    void Init();
};
