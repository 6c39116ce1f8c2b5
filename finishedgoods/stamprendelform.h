#pragma once
// "Rendelés": one rubber-stamp order edited, priced from its item, the
// customer's factor or price group, with the stamp stock of the customer
// and of the shop; on OK the order and its one dispatch row of the
// collecting job bag are saved together.

#include "framework/tervixformdevexunit.h"
#include "ui_stamprendelform.h"

#include <QDateTime>
#include <QTime>

class TDataSource;
class TPgTransaction;
class TTervixQuery;
class TcxGridDBTableView;

class TStampRendelForm : public TTervixDevExForm, public Ui::TStampRendelForm {
    Q_OBJECT
public:
    explicit TStampRendelForm(QObject* AOwner = nullptr);
    ~TStampRendelForm() override;

    // Reads the order; false when there is none.
    bool Megnyitas(int Kod);
    // The grid's current item taken into the order (price, purchase price, flags).
    void CikkValasztas();
    void edCikkKeresesExit();
    void StockFrissites();
    void cbSzallitasExit();
    void btnSurgosClick();
    void btnNormalClick();
    void EgysegarSzerkesztes();
    void btnCimekClick();
    void chAktivClick();
    void btnOkClick();
    // Deadline of the order's delivery mode (urgent: now).
    QDateTime gethatarido(bool Surgos) const;

    TTervixQuery* qRendeles;
    TDataSource* dsRendeles;
    TTervixQuery* qCikk;
    TDataSource* dsCikk;
    TTervixQuery* qPartner;
    TcxGridDBTableView* tvCikk;
    // The clock the deadline reads (tests set it).
    std::function<QDateTime()> Most = [] { return QDateTime::currentDateTime(); };

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void PartnerOlvasas();
    void HataridoSzin(bool Surgos);
};

namespace StampRendeles {

// The unit price of an item of list price Ar for a customer of price factor
// Eng (0 counts as 1): the list price for an item without discount, else
// the product with a 0.01 margin rounded to the nearest integer (halves to
// the even one).
double Egysegar(double Ar, double Eng, bool Teljesar);
// Today + Nap days (one more when At is not before the cut-off time), at
// midnight; urgent: At itself.
QDateTime Hatarido(bool Surgos, const QDateTime& At, const QTime& Normal, int Nap);
// The order's dispatch row of the collecting job bag, updated when it
// exists, else added, in the caller's transaction.
void DiszpoSor(TPgTransaction& aTr, int Kod, int Gyujtotaska);
// The same in a transaction of its own (refused inside an open one).
void DiszpoSor(int Kod, int Gyujtotaska);
// The edited order posted and its dispatch row written in one transaction.
void Mentes(TTervixQuery* Rendeles);
// Opens the order in the dialog; on OK saves it with its dispatch row.
bool Stamp_Rendeles_Szerkesztes(int Kod);

}  // namespace StampRendeles
