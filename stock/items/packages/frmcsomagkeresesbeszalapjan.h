#pragma once
// "Csomag keresése": stock units of the customer variant found by the
// purchase that brought them in (supplier, delivery-note number, dates).

#include "framework/tervixformdevexunit.h"

#include <memory>

class QCheckBox;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;
namespace Ui {
class Tfrm_CsomagKereses_Beszerzes_Alapjan;
}

class Tfrm_CsomagKereses_Beszerzes_Alapjan : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CsomagKereses_Beszerzes_Alapjan(QObject* AOwner = nullptr);
    ~Tfrm_CsomagKereses_Beszerzes_Alapjan() override;

    TTervixQuery *qPartnerek, *qTalalatok;
    TDataSource *dsPartnerek, *dsTalalatok;
    QCheckBox *c_partner, *c_szallito, *c_d1, *c_d2;
    TcxLookupComboBox* cb_partner;
    TcxTextEdit* e_szallito;
    TcxDateEdit *e_d1, *e_d2;
    TcxGrid* g_talalatok;
    TcxGridDBTableView* tv_talalatok;
    TButton *b_keres, *b_bezaras;

    // Searches when the partner or the delivery number is asked for and
    // given; otherwise does nothing and returns false.
    bool KeresClick();

private:
    std::unique_ptr<Ui::Tfrm_CsomagKereses_Beszerzes_Alapjan> FUi;
};

namespace frmCsomagKeresesBeszAlapjan {

void CsomagKereses();

}  // namespace frmCsomagKeresesBeszAlapjan
