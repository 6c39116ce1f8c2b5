#pragma once
// "Csomag keresése": stock units of the customer variant found by the
// purchase that brought them in (supplier, delivery-note number, dates).

#include "framework/tervixformdevexunit.h"
#include "ui_frmcsomagkeresesbeszalapjan.h"

#include <memory>

class QCheckBox;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_CsomagKereses_Beszerzes_Alapjan : public TTervixDevExForm, public Ui::Tfrm_CsomagKereses_Beszerzes_Alapjan {
    Q_OBJECT
public:
    explicit Tfrm_CsomagKereses_Beszerzes_Alapjan(QObject* AOwner = nullptr);
    ~Tfrm_CsomagKereses_Beszerzes_Alapjan() override;

    TTervixQuery *qPartnerek, *qTalalatok;
    TDataSource *dsPartnerek, *dsTalalatok;
    TcxGridDBTableView* tv_talalatok;

    // Searches when the partner or the delivery number is asked for and
    // given; otherwise does nothing and returns false.
    bool KeresClick();
};

namespace frmCsomagKeresesBeszAlapjan {

void CsomagKereses();

}  // namespace frmCsomagKeresesBeszAlapjan
