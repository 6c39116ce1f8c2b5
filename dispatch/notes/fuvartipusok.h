#pragma once
// The freight types with their prices ("Fuvar típusok"), offered by the
// delivery return; a type some delivery note uses is not deleted.

#include "framework/tervixformdevexunit.h"
#include "ui_fuvartipusok.h"

class TTervixQuery;
class TcxGridDBTableView;

class TFuvarTipusokForm : public TTervixDevExForm, public Ui::TFuvarTipusokForm {
    Q_OBJECT
public:
    explicit TFuvarTipusokForm(QObject* AOwner = nullptr);
    ~TFuvarTipusokForm() override;
    void btnTorlesClick();

    TTervixQuery* Tipusok = nullptr;
    TcxGridDBTableView* tvTipusok = nullptr;
};

namespace FuvarTipusok {

// The dictionary, reloaded and shown modally; pending edits are posted when it closes.
void FuvarTipusokSzotar();

}  // namespace FuvarTipusok
