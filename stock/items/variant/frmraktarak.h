#pragma once
// Tfrm_Raktarak ("Raktárak"): the register of the warehouses of the
// customer-variant stock, each internal or external. Changes need right 31;
// a warehouse with location codes cannot be deleted.

#include "framework/tervixformunit.h"

#include <memory>

class QGroupBox;
class TDataSource;
class TTervixQuery;
class TcxDBCheckBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class Tfrm_Raktarak;
}

class Tfrm_Raktarak : public TTervixBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_Raktarak(QObject* AOwner = nullptr);
    ~Tfrm_Raktarak() override;

    void btnUjClick();
    void btnModositClick();
    void btnToroClick();
    // Posts a pending edit, ignoring its errors.
    void FormClose();

    TTervixQuery* q_raktar = nullptr;
    TDataSource* dsRaktar = nullptr;
    TcxGrid* gridRaktar = nullptr;
    TcxGridDBTableView* tvRaktar = nullptr;
    QGroupBox* gbAdatok = nullptr;
    TcxDBTextEdit* eNev = nullptr;
    TcxDBCheckBox* chkKulsos = nullptr;
    TButton *btnUj = nullptr, *btnModosit = nullptr, *btnTorol = nullptr, *btnBezaras = nullptr;

private:
    std::unique_ptr<Ui::Tfrm_Raktarak> FUi;
    bool FIrhato = false;
};

namespace frmRaktarak {

void Raktarak_Karbantartasa();

}  // namespace frmRaktarak
