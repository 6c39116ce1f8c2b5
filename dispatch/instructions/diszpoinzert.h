#pragma once
// The inserts of a dispatch instruction ("Diszpó inzert"): the job bag's
// active inserts, the instruction's insert lines with their fixed
// quantities, adding and deleting lines.

#include "framework/tervixformdevexunit.h"
#include "ui_diszpoinzert.h"

class TTervixQuery;
class TcxGridDBTableView;

class TDiszpoInzertForm : public TTervixDevExForm, public Ui::TDiszpoInzertForm {
    Q_OBJECT
public:
    explicit TDiszpoInzertForm(QObject* AOwner = nullptr);
    ~TDiszpoInzertForm() override;

    // Opens the lists; false when the job bag has no active insert.
    bool Megnyitas(int Taska, int Diszpo, bool CsakOlvas);
    void btnUjSorClick();
    void btnTorlesClick();
    void btnBezarasClick();

    TTervixQuery* Inzertek = nullptr;
    TTervixQuery* Sorok = nullptr;
    TcxGridDBTableView *tvInzertek = nullptr, *tvSorok = nullptr;

private:
    int FDiszpo = 0;
};

namespace DiszpoInzert {
// The dialog of the instruction's inserts; says so when the job bag has none.
void DiszpoInzertMegnyitas(int Taska, int Diszpo, bool CsakOlvas);
}  // namespace DiszpoInzert
