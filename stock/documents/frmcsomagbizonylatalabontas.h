#pragma once
// The packages of one voucher line: their list, their labels, and the jump
// to the purchase voucher line the focused package came from.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcsomagbizonylatalabontas.h"

#include <memory>

class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_CsomagBizonylatAlabontas : public TTervixDevExForm, public Ui::Tfrm_CsomagBizonylatAlabontas {
    Q_OBJECT
public:
    explicit Tfrm_CsomagBizonylatAlabontas(QObject* AOwner = nullptr);
    ~Tfrm_CsomagBizonylatAlabontas() override;

    void Megnyitas(int aBiztetel_ID);
    // "Címke nyomtatás", "Ugrás az aktuális csomag beszerzési bizonylatára", "Bezár".
    void btnCimkeClick();
    void btnUgrasClick();
    void btnBezarClick();

    int FBiztetel_ID = 0;
    int FUgorj_Ide = 0;
    TTervixQuery* q;
    TDataSource* dsQ;
    TcxGridDBTableView* tvQ;
};

namespace frmCsomagBizonylatAlabontas {

// The purchase voucher line to jump to; 0 or less for none.
int Bizonylat_Tetel_Alabontas(int aBiztetel_ID);

}  // namespace frmCsomagBizonylatAlabontas
