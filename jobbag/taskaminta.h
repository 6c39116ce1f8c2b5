#pragma once
// The samples page of the job-bag editor: the samples requested for a job
// bag by type, quantity and unit; deleting marks a sample deleted.

#include "framework/tervixformdevexunit.h"
#include "ui_taskaminta.h"

#include <functional>
#include <memory>

class QComboBox;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TTaskaMintaForm : public TTervixDevExForm, public Ui::TTaskaMintaForm {
    Q_OBJECT
public:
    explicit TTaskaMintaForm(QObject* AOwner = nullptr);
    ~TTaskaMintaForm() override;

    TTervixQuery *MintaSQL, *TipusSQL;
    TDataSource* MintaSource;
    TcxGridDBTableView* cxGrid1DBTableView1;
    // The page content the editor borrows.
    QWidget* Tartalom();

    // Opens the samples of the job bag (its internal number).
    void Megnyitas(int Szam);
    void Bezaras();
    void btnUjSorClick();
    void btnTorlesClick();

private:
    QWidget* FTartalom = nullptr;
    int FSzam = 0;
};

namespace TaskaMinta {
// The page loader of the editor's "taskaminta" node.
void LapBetoltes(QWidget* Lap, int Szam, bool Betoltes);
}  // namespace TaskaMinta
