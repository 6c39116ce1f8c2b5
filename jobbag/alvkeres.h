#pragma once
// Subcontractor orders with their order documents, searched by partner,
// job bag, order number, operation and document date; from a job bag, the
// orders of that job bag without prices.

#include "framework/tervixformdevexunit.h"
#include "ui_alvkeres.h"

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

class TAlvkeresForm : public TTervixDevExForm, public Ui::TAlvkeresForm {
    Q_OBJECT
public:
    explicit TAlvkeresForm(QObject* AOwner = nullptr);
    ~TAlvkeresForm() override;

    TTervixQuery *Alvrend, *Alvmeg, *qPartnerek;
    TDataSource *dsAlvrend, *dsAlvmeg, *dsPartnerek;
    TcxGridDBTableView *tvRend, *tvMeg;

    // "START": the orders with the ticked filters, and their documents.
    void Kereses();
    // The two price columns hidden, also from the column chooser.
    void ArakElrejtese();
    void btnMegnezClick();
};

namespace Alvkeres {

// The subcontractor orders of the job bag (number); "A táskához nem tartozik
// Alvállalkozói feladat!" when it has none.
void TaskaAlvallalkozoiRendelesei(const QString& Taskaszam);


}  // namespace Alvkeres
