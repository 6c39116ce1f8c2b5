#pragma once
// The questions of a letter item ("Kérdések"): a read-only list with the
// deletion of a row.

#include "framework/tervixformdevexunit.h"
#include "ui_levelkerdesek.h"

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

class TlevelkerdesekForm : public TTervixDevExForm, public Ui::TlevelkerdesekForm {
    Q_OBJECT
public:
    explicit TlevelkerdesekForm(QObject* AOwner = nullptr);
    ~TlevelkerdesekForm() override;
    TDataSource* dsKerdesek;
    TcxGridDBTableView* tvKerdesek;
    void SetDataSet(TDataSet* DataSet);
    // "Törlés": the current question after the question of the deletion.
    void TorlesClick();
};

namespace levelkerdesek {

void LevelKerdesekMegnyitas(TDataSet* DataSet);

}  // namespace levelkerdesek
