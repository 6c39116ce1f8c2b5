#pragma once
// Closing the open process-flow rows of a job bag, and the dialog
// ("Lezárás") in which the invoicing ticks the job bags it closes.

#include "framework/tervixformdevexunit.h"
#include "ui_szamlataskalezarasok.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class TDataSet;
class TField;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TTervixTaskaBtn;

class TSzamlaTaskaLezarasokForm : public TTervixDevExForm, public Ui::TSzamlaTaskaLezarasokForm {
    Q_OBJECT
public:
    explicit TSzamlaTaskaLezarasokForm(QObject* AOwner = nullptr);
    ~TSzamlaTaskaLezarasokForm() override;

    TDataSource* ListaSource;
    TcxGridDBTableView* TableView1;

    // Binds the invoicing's list; on a pro-forma invoice the two
    // approval-closing columns read "Folyamatban".
    void SetLista(TDataSet* Lista, bool Proforma);
    // The tick of "Lezár" changed on the current row.
    void LezarValtozas();
    void btnSzamlakClick();
    void btnSzallitasokClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    // The list's "lezar" field and the handler it had before this window
    // joined it: given back when the window goes, as the list outlives it.
    TField* FLezarMezo = nullptr;
    std::function<void(TField*)> FElozoLezarValtozas;
    void LezarFigyelesVege();
};

namespace SzamlaTaskaLezarasok {

// Closes every open flow row of the job bag; true when a row changed.
bool TaskaFolyamatLezaras(const QString& Taskaszam);
// The invoicing's list of the invoice's job bags, modal.
void TaskaLezarasokMegjelenitese(TDataSet* Lista, bool Proforma);

}  // namespace SzamlaTaskaLezarasok
