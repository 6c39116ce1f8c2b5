#pragma once
// The partner's advance invoices that still have an open advance
// ("Előlegszámlák") with their advance lines; the chosen lines go onto the
// invoice being edited as deduction lines.

#include "framework/tervixformdevexunit.h"
#include "ui_elolegszamlak.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TElolegszamlakForm : public TTervixDevExForm, public Ui::TElolegszamlakForm {
    Q_OBJECT
public:
    explicit TElolegszamlakForm(QObject* AOwner = nullptr);
    ~TElolegszamlakForm() override;

    TTervixQuery* Szamlak = nullptr;
    TTervixQuery* Tetelek = nullptr;
    TDataSource *dsSzamlak = nullptr, *dsTetelek = nullptr;
    TcxGridDBTableView *tvSzamlak = nullptr, *tvTetelek = nullptr;
    // The items of the invoice being edited.
    TDataSet* FTSzamal = nullptr;

    // False when the partner has no open advance invoice.
    bool Megnyitas(int Partner);
    // A deduction line for every selected advance line.
    void btnSzamlaraClick();

private:
    void TetelekNyitas();
};

namespace frmElolegszamlakForm {

// The window on the partner's open advance invoices, putting its
// deductions into Tetelek ("A partnernek nincs nyitott előlegszámlája!"
// without any).
void ElolegSzamlakSzamlara(int Partner, TDataSet* Tetelek);
// The deduction's net unit price: the advance line's negated, or, when
// the deduction would exceed the open advance, the open advance shared
// over the quantity, rounded away from zero at the cent's hundredth.
double LevonasNetto(double Netto, double Db, double Nyitott);

}  // namespace frmElolegszamlakForm
