#pragma once
// "Egyedi árak": the stamp price groups with their item prices; a group is
// copied with its prices, and all prices of a group change by a ratio.

#include "framework/tervixformdevexunit.h"
#include "ui_stampegyediarform.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TStampEgyediArForm : public TTervixDevExForm, public Ui::TStampEgyediArForm {
    Q_OBJECT
public:
    explicit TStampEgyediArForm(QObject* AOwner = nullptr);
    ~TStampEgyediArForm() override;

    void btnUjCikkClick();
    void btnModositasClick();
    void btnTorlesClick();
    void btnExportClick();
    void btnMasolasClick();
    void btnCsopArakClick();
    // The item prices of the current group read again, on the row Kod.
    void ArakFrissites(int Kod = -1);
    int Csoport() const;

    TTervixQuery* qCsoport;
    TTervixQuery* qArak;
    TDataSource* dsCsoport;
    TDataSource* dsArak;
    TcxGridDBTableView* tvCsoport;
    TcxGridDBTableView* tvArak;
};

namespace StampArak {

// The price dialog on the price-group row of ParCikk (in edit); true on OK.
bool Stamp_Egyedi_Ar(TDataSet* ParCikk);
// Every price of the group and every band price of its banded rows times
// Arany / 100, rounded to two decimals, in one transaction.
void CsoportArakModositasa(int Csoport, double Arany);
// The group copied under its name with "*" and its item prices (without
// bands), in one transaction; the new group's key.
int CsoportMasolas(int Csoport);
// The window, modal.
void BelyegzoArlistak();

}  // namespace StampArak
