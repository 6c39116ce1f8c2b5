#pragma once
// The dispatch addresses of a partner (table parcimek) that the
// rubber-stamp order form picks from, and their one-address editor.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TdiszpocimekForm;
class TUjParcimekForm;
}

class TdiszpocimekForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TdiszpocimekForm(QObject* AOwner = nullptr);
    ~TdiszpocimekForm() override;

    TTervixQuery* qCimek;   // parameter partner
    TDataSource* dsCimek;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    TButton *btnUjCim, *btnModositas, *btnTorles, *btnOk, *btnMegsem;

    void UjCimClick();
    void ModositasClick();
    void TorlesClick();

private:
    void Init();
    std::unique_ptr<Ui::TdiszpocimekForm> FUi;
};

class TUjParcimekForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjParcimekForm(QObject* AOwner = nullptr);
    ~TUjParcimekForm() override;

    TDataSource* dsCim;
    TButton *btnOk, *btnMegsem;
    QWidget* edCeg;

private:
    void Init();
    std::unique_ptr<Ui::TUjParcimekForm> FUi;
};

namespace diszpocimek {

// The dispatch addresses of the query row's partner; on OK Ceg, Isz, Varos
// and Utca of the chosen address go into the row (put into edit state).
void DiszpoCimValasztas(TDataSet* Query);

}  // namespace diszpocimek

namespace UjParcimek {

// The editor over a parcimek row in edit or insert state; true on OK (the
// caller posts).
bool UjParcimMegnyitas(TDataSet* Query);

}  // namespace UjParcimek
