#pragma once
// The one-column picker ("Gép"): the nev column of a data set with OK,
// Mégsem and two buttons that move to the previous and the next row.

#include "framework/tervixformdevexunit.h"
#include "ui_vkgep.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

class TVKGepForm : public TTervixDevExForm, public Ui::TVKGepForm {
    Q_OBJECT
public:
    explicit TVKGepForm(QObject* AOwner = nullptr);
    ~TVKGepForm() override;

    TDataSource* DataSource1;
    TcxGridDBTableView* cxGrid1DBTableView1;

    // Binds the grid to the caller's data set (the grid moves it).
    void SetDataSet(TDataSet* DataSet);
    void btnElozoClick();
    void btnKovetkezoClick();
};

namespace VKGep {

// Shows the picker over the data set with the caption Cim; on OK the kod of
// the current row goes into Kod and the result is true; otherwise Kod stays.
bool VKGepValasztas(int& Kod, TDataSet* DataSet, const QString& Cim);

}  // namespace VKGep
