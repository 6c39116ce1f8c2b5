#pragma once
// "Készáru rendelés": the planned deliveries of a job-bag article line
// linked to a finished-goods item (date and quantity each), and the
// planned customer orders made from them, one order with one line per
// delivery, all in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_keszarurendelesisor.h"

#include <QList>
#include <QVariant>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGridDBTableView;

class TfrmKeszarurRendelesiSor : public TTervixDevExForm, public Ui::TfrmKeszarurRendelesiSor {
    Q_OBJECT
public:
    explicit TfrmKeszarurRendelesiSor(QObject* AOwner = nullptr);
    ~TfrmKeszarurRendelesiSor() override;

    TClientDataSet* csData;   // the planned deliveries
    TDataSource* dsData;
    TcxGridDBTableView* tvData;
    double FRendelt = 0;      // ordered on the article line
    double keszlet = 0;       // the item's finished-goods stock

    // The sum of the planned quantities, the quantity staying in stock and
    // whether "Rendben" may be pressed.
    double Osszeg();
    void RefreshButtons();
    void btnUjClick();
    void btnModositClick();
    void btnTorolClick();
    void btnMasolClick();
    // "Rendben": repeated dates need a yes to go on.
    void btnOkClick();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Befejezes();
    // The values of one column over the rows, the current row kept.
    QList<QVariant> Oszlop(const char* Mezo);
    int FKovetkezo = 0;
};

namespace KeszarurRendelesiSorForm {

// The dialog for article line Taskacikk (company Cegkod, Mennyiseg ordered)
// and, on OK, the orders; the outcome is told by a message.
void KeszaruRendelesTaskacikkbol(int Taskacikk, QObject* Owner, int Cegkod, double Mennyiseg);
// The planned orders of the rows of Sorok (datum, tarolas_kezdete,
// mennyiseg, szamlazando) in one transaction; their number. Errors are
// raised and leave no order.
int RendelesekLetrehozasa(int Taskacikk, int Cegkod, TDataSet* Sorok);

}  // namespace KeszarurRendelesiSorForm
