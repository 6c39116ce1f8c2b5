#pragma once
// "Lista árak": the list prices a job (quote version) carries, picked from
// the list-price items.

#include "framework/tervixformdevexunit.h"
#include "ui_listaar.h"

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

class TListaarForm : public TTervixDevExForm, public Ui::TListaarForm {
    Q_OBJECT
public:
    explicit TListaarForm(QObject* AOwner = nullptr);
    ~TListaarForm() override;

    TTervixQuery* qListaar;
    TDataSource* dsListaar;
    TTervixQuery* qMunkaListaar;
    TDataSource* dsMunkaListaar;
    TcxGridDBTableView *tvListaar, *tvMunkaListaar;

    // Opens both lists for the job.
    void Megnyitas(int Munkakod);
    void FormShow();
    // ">>>": the selected list item becomes a row of the job.
    void HozzaadClick();
    // "---": the selected job row is deleted after the question.
    void TorlesClick();
    // "Törzsadatok": the product window, then the list items again.
    void TorzsadatokClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    int FMunkakod = -1;
};

namespace Listaar {

// "Lista árak" for the current job of the dataset.
void ListaarMegnyitas(TDataSet* Munka);

}  // namespace Listaar
