#pragma once
// Subcontractor orders with their order documents, searched by partner,
// job bag, order number, operation and document date; from a job bag, the
// orders of that job bag without prices.

#include "framework/tervixformdevexunit.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TTervixTaskaBtn;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxSpinEdit;
namespace Ui {
class TAlvkeresForm;
}

class TAlvkeresForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TAlvkeresForm(QObject* AOwner = nullptr);
    ~TAlvkeresForm() override;

    TTervixQuery *Alvrend, *Alvmeg, *qPartnerek;
    TDataSource *dsAlvrend, *dsAlvmeg, *dsPartnerek;
    TcxGrid *cxGridRend, *cxGridMeg;
    TcxGridDBTableView *tvRend, *tvMeg;
    QWidget* pnlSzurok;
    QCheckBox *chkPartner, *chkTaska, *chkRendszam, *chkMuvelet, *chkIdoszak;
    TcxLookupComboBox* cbPartner;
    QLineEdit *edTaska, *edMuvelet;
    TcxSpinEdit* edRendszam;
    TcxDateEdit *edTol, *edIg;
    TTervixTaskaBtn* TaskaBtn;
    TButton *btnStart, *btnMegnez, *btnBezaras;

    // "START": the orders with the ticked filters, and their documents.
    void Kereses();
    // The two price columns hidden, also from the column chooser.
    void ArakElrejtese();
    void btnMegnezClick();

private:
    std::unique_ptr<Ui::TAlvkeresForm> FUi;
};

namespace Alvkeres {

// The subcontractor orders of the job bag (number); "A táskához nem tartozik
// Alvállalkozói feladat!" when it has none.
void TaskaAlvallalkozoiRendelesei(const QString& Taskaszam);


}  // namespace Alvkeres
