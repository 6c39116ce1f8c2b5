#pragma once
// "Lemez árak": the plate prices of one machine by plate count (geplemez).

#include "framework/tervixformdevexunit.h"
#include "ui_lemezarak.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TLemezarakForm : public TTervixDevExForm, public Ui::TLemezarakForm {
    Q_OBJECT
public:
    explicit TLemezarakForm(int GepKod, QObject* AOwner = nullptr);
    ~TLemezarakForm() override;

    int FGep;
    TTervixQuery* qLemez;
    TDataSource* dsLemez;
    TcxGridDBTableView* tvLemez;

    // Deletes the current row without a question; a failure is shown.
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace Lemezarak {
// Shows the plate prices of the machine modally.
void LemezArakSzerkesztes(int GepKod);
}  // namespace Lemezarak
