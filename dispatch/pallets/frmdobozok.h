#pragma once
// The box dictionary ("Gyűjtő dobozok"): the shipping boxes with their
// sizes, weights and prices, and how many of the current box fit on one
// layer of each pallet kind.

#include "framework/tervixformdevexunit.h"
#include "ui_frmdobozok.h"

class TTervixQuery;
class TDataSource;
class TcxGridDBTableView;

class TDobozSzotar : public TTervixDevExForm, public Ui::TDobozSzotar {
    Q_OBJECT
public:
    explicit TDobozSzotar(QObject* AOwner = nullptr);
    ~TDobozSzotar() override;

    void btnUjSorClick();
    void btnTorolClick();
    void btnKivalasztClick();
    void btnMegsemClick();

    TTervixQuery* eqData = nullptr;
    TTervixQuery* Dobozraklapon = nullptr;
    TDataSource* dsData = nullptr;
    TcxGridDBTableView *tvDobozok = nullptr, *tvRaklapok = nullptr;

private:
    void Frissites(int Kod);
};

namespace frmDobozok {
// Opens the dictionary for maintenance ("Bezárás" closes it).
void DobozSzotarMegnyitas();
}  // namespace frmDobozok
