#pragma once
// The editor of one extra invoice item of a job bag ("Számla tétel"): name,
// tariff number with its VAT, quantity and unit, price and currency, fee
// category and weight.

#include "framework/tervixformdevexunit.h"
#include "ui_ujtaskaszamla.h"

class TDataSet;
class TDataSource;
class TTervixQuery;

class TUjTaskaSzamlaForm : public TTervixDevExForm, public Ui::TUjTaskaSzamlaForm {
    Q_OBJECT
public:
    explicit TUjTaskaSzamlaForm(QObject* AOwner = nullptr);
    ~TUjTaskaSzamlaForm() override;

    TDataSource* dsSzamla;
    TTervixQuery *Termekdijak, *Devizak, *Kategoriak;
    TDataSource *dsTermekdijak, *dsDevizak, *dsKategoriak;

    // The row being edited (insert or edit state).
    void SetSzamla(TDataSet* Szamla);
    // The VAT of the picked tariff number, when the code table has it.
    void VTszComboClick();
    // 114, 10114: "Szállítás" takes the transport tariff number and the VAT
    // of the job category's tariff number.
    void DBComboBox1Click();

protected:
    void DoShow() override;

private:
    TDataSet* FSzamla = nullptr;
};

namespace UjTaskaSzamla {

// The editor on the row (insert or edit state); true on OK. The caller
// posts or cancels.
bool UjTaskaSzamla_Szerkesztes(TDataSet* Szamla);

}  // namespace UjTaskaSzamla
