#pragma once
// The dispatch addresses of a partner (table parcimek) that the
// rubber-stamp order form picks from, and their one-address editor.

#include "framework/tervixformdevexunit.h"
#include "ui_diszpocimek.h"
#include "ui_ujparcimek.h"

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TdiszpocimekForm : public TTervixDevExForm, public Ui::TdiszpocimekForm {
    Q_OBJECT
public:
    explicit TdiszpocimekForm(QObject* AOwner = nullptr);
    ~TdiszpocimekForm() override;

    TTervixQuery* qCimek;   // parameter partner
    TDataSource* dsCimek;
    TcxGridDBTableView* TableView1;

    void UjCimClick();
    void ModositasClick();
    void TorlesClick();

private:
    void Init();
};

class TUjParcimekForm : public TTervixDevExForm, public Ui::TUjParcimekForm {
    Q_OBJECT
public:
    explicit TUjParcimekForm(QObject* AOwner = nullptr);
    ~TUjParcimekForm() override;

    TDataSource* dsCim;

private:
    void Init();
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
