#pragma once
// "NAV Cikktörzs": the local copy of the NAV item master, downloaded again
// on request, and an item's stock in NAV by location and batch or as the
// total of the producer's warehouse. The sheet-paper pickers open it to
// look up NAV item numbers.

#include "framework/tervixformdevexunit.h"
#include "ui_nav_itemform.h"

#include <QString>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TfrmNAVItem : public TTervixDevExForm, public Ui::TfrmNAVItem {
    Q_OBJECT
public:
    explicit TfrmNAVItem(QObject* AOwner = nullptr);
    ~TfrmNAVItem() override;

    TTervixQuery* qNavCikk;
    TDataSource* dsNavCikk;
    TClientDataSet* csKeszlet;
    TcxGridDBTableView* tvNavCikk;

    void CikktorzsLetoltesClick();
    void CikkKeszletClick();
    void GyartoKeszletClick();
    void CikkszamMasolasClick();
    void CikkAdatokMasolasClick();
    // The values of the current row's visible fields, each followed by a tab.
    QString CikkAdatok() const;
};

namespace NAV_ItemForm {

// The form, modal.
void NavisionCikkMegjelenites();

}  // namespace NAV_ItemForm
