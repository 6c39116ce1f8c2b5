#pragma once
// Tfrm_Raktarak ("Raktárak"): the register of the warehouses of the
// customer-variant stock, each internal or external. Changes need right 31;
// a warehouse with location codes cannot be deleted.

#include "framework/tervixformunit.h"
#include "ui_frmraktarak.h"

#include <memory>

class QGroupBox;
class TDataSource;
class TTervixQuery;
class TcxDBCheckBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_Raktarak : public TTervixBaseForm, public Ui::Tfrm_Raktarak {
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
    TcxGridDBTableView* tvRaktar = nullptr;

private:
    bool FIrhato = false;
};

namespace frmRaktarak {

void Raktarak_Karbantartasa();

}  // namespace frmRaktarak
