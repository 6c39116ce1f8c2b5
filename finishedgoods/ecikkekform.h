#pragma once
// "Értékcikkek": the value articles of a customer, from which the
// securities of its job bags are made, with their dialog ("Értékcikk");
// "Értékpapír": one security of a job bag edited, its serial end and the
// next free serial of its value article and mark.

#include "framework/tervixformdevexunit.h"
#include "ui_ecikkekform.h"
#include "ui_ujecikkform.h"
#include "ui_ujertekpapirform.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TECikkekForm : public TTervixDevExForm, public Ui::TECikkekForm {
    Q_OBJECT
public:
    explicit TECikkekForm(QObject* AOwner = nullptr);
    ~TECikkekForm() override;

    void Betoltes(int APartner);
    // Tag 0: a new value article of the partner; 1: the current one.
    void Szerkesztes(int Tag);
    void btnTorlesClick();
    void btnOkClick();

    int Partner = 0;
    TTervixQuery* qEcikk;
    TDataSource* dsEcikk;
    TcxGridDBTableView* tvEcikk;
};

class TUjEcikkForm : public TTervixDevExForm, public Ui::TUjEcikkForm {
    Q_OBJECT
public:
    explicit TUjEcikkForm(TDataSet* AEcikk, QObject* AOwner = nullptr);
    ~TUjEcikkForm() override;

    TDataSource* dsEcikk;
};

class TUjertekPapirForm : public TTervixDevExForm, public Ui::TUjertekPapirForm {
    Q_OBJECT
public:
    // The security in edit or insert state; Partner: the job bag's customer.
    TUjertekPapirForm(TDataSet* AErtekpapir, int APartner, QObject* AOwner = nullptr);
    ~TUjertekPapirForm() override;

    void btnCikkClick();
    void btnSorszamClick();
    void btnOkClick();

    int Partner = 0;
    TDataSet* Ertekpapir;
    TDataSource* dsErtekpapir;
};

namespace VirelEpapir {

// The end of a security's serial range: db × max(1, osszevonas) + start − 1.
qint64 SorszamVege(int Db, qint64 Osszevonas, qint64 Sorszamtol);
// One above the largest end of the other securities of the value article
// and mark (Kod: the security's own key, 0 for a new one); 1 when none.
qint64 KovetkezoSorszam(int Ecikk, const QString& Sorjel, int Kod);
// The value articles of the partner, modal; true on OK with the chosen
// article's key.
bool ErtekCikk_Valasztas(int Partner, int& Kod);
// The value article's name, face value, currency and ISIN copied into the
// security (and its key into ecikk).
void ErtekCikkMasolas(int Kod, TDataSet* Ertekpapir);
// The security dialog on the row in edit or insert state; on OK its serial
// end is computed and it is posted, else cancelled. True on OK.
bool ErtekpapirSzerkesztes(TDataSet* Ertekpapir, int Partner);

}  // namespace VirelEpapir
