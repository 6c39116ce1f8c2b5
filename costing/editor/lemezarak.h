#pragma once
// "Lemez árak": the plate prices of one machine by plate count (geplemez).

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TLemezarakForm;
}

class TLemezarakForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TLemezarakForm(int GepKod, QObject* AOwner = nullptr);
    ~TLemezarakForm() override;

    int FGep;
    TTervixQuery* qLemez;
    TDataSource* dsLemez;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tvLemez;
    TButton *btnTorles, *btnBezaras;

    // Deletes the current row without a question; a failure is shown.
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<Ui::TLemezarakForm> FUi;
};

namespace Lemezarak {
// Shows the plate prices of the machine modally.
void LemezArakSzerkesztes(int GepKod);
}  // namespace Lemezarak
