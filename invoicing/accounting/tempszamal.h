#pragma once
// The invoice-line templates ("Sablonok"): name, tariff code, price and
// unit of the lines the invoice editor offers by name. The caller passes
// its own query of the templates; closing posts a pending edit.

#include "framework/tervixformdevexunit.h"
#include "ui_tempszamal.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TTempSzamalForm : public TTervixDevExForm, public Ui::TTempSzamalForm {
    Q_OBJECT
public:
    explicit TTempSzamalForm(QObject* AOwner = nullptr);
    ~TTempSzamalForm() override;
    void Megnyitas(TDataSet* Sablonok);
    void btnUjSorClick();
    void btnTorlesClick();
    // Posts a pending edit (on closing).
    void Lezaras();

    TDataSource* dsSablonok = nullptr;
    TTervixQuery* Vtszek = nullptr;
    TcxGridDBTableView* tvSablonok = nullptr;

protected:
    void done(int r) override;
};

namespace TempSzamal {
// The templates of "select * from TempSzamal" (or of the caller's data set), modally.
void SablonokSzerkesztese(TDataSet* Sablonok = nullptr);
}  // namespace TempSzamal
