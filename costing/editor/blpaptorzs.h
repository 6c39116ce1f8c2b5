#pragma once
// The booklet paper master ("Tekercses anyagok", table bletpapir).

#include "costing/editor/anyagtorzs.h"

#include <memory>

namespace Ui {
class TBlPapTorzsForm;
}

class TBlPapTorzsForm : public TAnyagTorzsAlap {
    Q_OBJECT
public:
    explicit TBlPapTorzsForm(QObject* AOwner = nullptr);
    ~TBlPapTorzsForm() override;

    TButton *btnUj, *btnTorles, *btnBezaras;

private:
    void Init();
    std::unique_ptr<Ui::TBlPapTorzsForm> FUi;
};
