#pragma once
// The questions of a letter item ("Kérdések"): a read-only list with the
// deletion of a row.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TlevelkerdesekForm;
}

class TlevelkerdesekForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TlevelkerdesekForm(QObject* AOwner = nullptr);
    ~TlevelkerdesekForm() override;
    TDataSource* dsKerdesek;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tvKerdesek;
    TButton *btnUjKerdes, *btnTorles, *btnBezaras;
    void SetDataSet(TDataSet* DataSet);
    // "Törlés": the current question after the question of the deletion.
    void TorlesClick();

private:
    std::unique_ptr<Ui::TlevelkerdesekForm> FUi;
};

namespace levelkerdesek {

void LevelKerdesekMegnyitas(TDataSet* DataSet);

}  // namespace levelkerdesek
