#pragma once
// The invoicing data of a job bag set from its calculation ("Számlázás"):
// the offered price and quantity, the items to quote, the tariff number and
// product fee, and the job bag's extra invoice items.

#include "platform/gui/forms.h"
#include "ui_szamlaarak.h"

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;

class TSzamlaArakForm : public TForm, public Ui::TSzamlaArakForm {
    Q_OBJECT
public:
    explicit TSzamlaArakForm(QObject* AOwner = nullptr);
    ~TSzamlaArakForm() override;

    TTervixQuery *KalkSQL, *bemondSQL, *Termekdijak;
    TDataSource *dsKalk, *dsBemond, *dsTaska, *dsSzamla, *dsTermekdijak;

    // The editor's job bag (in edit) and its extra invoice items.
    void Bind(TDataSet* Taska, TDataSet* Szamla);

    void SpeedButton1Click();          // the offered price as the price to invoice
    void SpeedButton2Click();          // the offered quantity as the quantity to invoice
    void VTSzComboExit();              // the VAT of the tariff number
    void sDBLookupComboBox1Click();    // the product fee's rate
    void btnEgysegarhozClick();        // the item's value added to the unit price
    void btnEgyebSzamlazandoClick();   // the item as an extra invoice item
    void btnUjTetelClick();
    void btnModositClick();
    void btnTorlesClick();
    void btnMasolClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    // The line editor on the appended or edited row: posted on OK, else cancelled.
    void Szerkesztes();
    TDataSet *FTaska = nullptr, *FSzamla = nullptr;
};

namespace SzamlaArak {

// The form on the editor's job bag for the calculation of its quote
// version: "A kalkuláció nem található!" without one.
bool SzamlaArakMegnyitas(TTaskaForm* Szerkeszto);

}  // namespace SzamlaArak
