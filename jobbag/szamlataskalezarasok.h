#pragma once
// Closing the open process-flow rows of a job bag, and the dialog
// ("Lezárás") in which the invoicing ticks the job bags it closes.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TTervixTaskaBtn;
namespace Ui {
class TSzamlaTaskaLezarasokForm;
}

class TSzamlaTaskaLezarasokForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TSzamlaTaskaLezarasokForm(QObject* AOwner = nullptr);
    ~TSzamlaTaskaLezarasokForm() override;

    TDataSource* ListaSource;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    QCheckBox* cbFolyamatLezaras;
    TButton *btnSzamlak, *btnSzallitasok, *btnOK;
    TTervixTaskaBtn* btnTaska;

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
    std::unique_ptr<Ui::TSzamlaTaskaLezarasokForm> FUi;
};

namespace SzamlaTaskaLezarasok {

// Closes every open flow row of the job bag; true when a row changed.
bool TaskaFolyamatLezaras(const QString& Taskaszam);
// The invoicing's list of the invoice's job bags, modal.
void TaskaLezarasokMegjelenitese(TDataSet* Lista, bool Proforma);

}  // namespace SzamlaTaskaLezarasok
