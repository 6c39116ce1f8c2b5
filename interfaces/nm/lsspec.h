#pragma once
// The attributes the customer's system gives a job bag, read only.

#include "framework/tervixformdevexunit.h"
#include "ui_lsspec.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TLSSpecForm : public TTervixDevExForm, public Ui::TLSSpecForm {
    Q_OBJECT
public:
    explicit TLSSpecForm(QObject* AOwner = nullptr);
    ~TLSSpecForm() override;

    TTervixQuery* qSpec;
    TDataSource* dsSpec;
    TcxGridDBTableView* tvSpec;
    // The attributes of job bag Szam.
    void Megnyitas(int Szam);
    void btnExportClick();
};

namespace LSSpec {

// Modal on the attributes of job bag Szam.
void LSSpecMegjelenites(int Szam);

}  // namespace LSSpec
