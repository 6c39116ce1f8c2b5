#pragma once
// The one-column picker ("Gép"): the nev column of a data set with OK,
// Mégsem and two buttons that move to the previous and the next row.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TVKGepForm;
}

class TVKGepForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TVKGepForm(QObject* AOwner = nullptr);
    ~TVKGepForm() override;

    TDataSource* DataSource1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TButton *btnElozo, *btnKovetkezo, *btnOK, *btnMegsem;

    // Binds the grid to the caller's data set (the grid moves it).
    void SetDataSet(TDataSet* DataSet);
    void btnElozoClick();
    void btnKovetkezoClick();

private:
    std::unique_ptr<Ui::TVKGepForm> FUi;
};

namespace VKGep {

// Shows the picker over the data set with the caption Cim; on OK the kod of
// the current row goes into Kod and the result is true; otherwise Kod stays.
bool VKGepValasztas(int& Kod, TDataSet* DataSet, const QString& Cim);

}  // namespace VKGep
