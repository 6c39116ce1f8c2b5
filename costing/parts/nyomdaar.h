#pragma once
// "Nyomdai ár": a print shop's offer for a request for quotation: its price
// and unit, other costs, lead time, note, offer number, "Kiajánlva" and
// currency, the offer's price lines and, in the broker edition, its
// material lines.

#include "framework/tervixformdevexunit.h"
#include "ui_nyomdaar.h"

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
class TcxCustomEdit;
class QGroupBox;
class TButton;

class TNyomdaArForm : public TTervixDevExForm, public Ui::TNyomdaArForm {
    Q_OBJECT
public:
    explicit TNyomdaArForm(QObject* AOwner = nullptr);
    ~TNyomdaArForm() override;

    // Binds the offer row (in edit state) and its price lines; in the broker
    // edition the offer's material lines are opened.
    void Kotes(TDataSet* aAjanlat, TDataSet* aArak);

    // The material lines' buttons.
    void UjAnyagClick();
    void ModositasClick();
    void TorlesClick();
    void MasolasClick();

    TDataSource* DataSource1;
    TDataSource* dsArak;
    TDataSource* dsAnyag;
    TTervixQuery* Anyagok;
    TcxGridDBTableView* tvArak;
    TcxGridDBTableView* tvAnyag;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Veglegesites();
};

namespace NyomdaAr {

// The window over the offer row (already in edit state) and its price
// lines; true on OK (the caller posts the row, else cancels it).
bool NyomdaArMegadas(TDataSet* aAjanlat, TDataSet* aArak);

}  // namespace NyomdaAr
