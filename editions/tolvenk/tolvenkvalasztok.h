#pragma once
// The small pickers of the Tolvenk paper pick: the grain direction of
// customer-supplied paper ("Szálirány") and the cut sheets of a parent sheet
// ("Vágás").

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkszirany.h"
#include "ui_tolvenkvagas.h"

class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGridDBTableView;

class TSzIranyForm : public TTervixDevExForm, public Ui::TSzIranyForm {
    Q_OBJECT
public:
    explicit TSzIranyForm(QObject* AOwner = nullptr);
    ~TSzIranyForm() override;

    // The chosen direction: "Hossz", "Kereszt" or "Mindegy".
    QString Irany() const;

protected:
    void Activate() override;
};

class TinplaceVagasForm : public TTervixDevExForm, public Ui::TinplaceVagasForm {
    Q_OBJECT
public:
    explicit TinplaceVagasForm(QObject* AOwner = nullptr);
    ~TinplaceVagasForm() override;

    TClientDataSet* Vagasok;
    TDataSource* VagasSource;
    TcxGridDBTableView* TableView1;
    // The part the chosen cut is written into.
    TDataSet* ActiveDs = nullptr;

    // The cut sheets of every supported count for the parent sheet; the
    // row of count 2 becomes current.
    void LoadVagas(double X, double Y);
    // Writes vagas, vagottx and vagotty of the current row into ActiveDs and
    // closes the picker.
    void Valasztas();
    // Enter chooses the current row.
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
};

namespace TolvenkValasztok {

// Asks the grain direction; empty when cancelled.
QString SzalIranyValasztas();

}  // namespace TolvenkValasztok
