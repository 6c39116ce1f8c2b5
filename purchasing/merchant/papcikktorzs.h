#pragma once
// The vendors' article list searched by number, name, grammage and sheet
// size, and the chosen article stored as an own article's row of
// idegencikk. One dialog for the program run (its search fields keep their
// contents between calls).

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TPapCikktorzsForm;
}

class TPapCikktorzsForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TPapCikktorzsForm(QObject* AOwner = nullptr);
    ~TPapCikktorzsForm() override;

    int FVendorkod = 0;
    QLineEdit *e_pcikkszam, *Nev, *grtol, *xtol, *ytol;
    QCheckBox *cbNev, *cbSuly, *cbMeret;
    TButton *BitBtn1, *BitBtn4, *BitBtn6;
    TcxGrid* Grid;
    TcxGridDBTableView* tvSQL;
    TTervixQuery* SQL;
    TDataSource* dsSQL;

    // "START": builds the search and reopens the list; a grammage or size
    // that is no number raises the conversion error and runs nothing.
    void BitBtn1Click();
    // The list's columns, "Egységenként" on the vendor's pack quantity.
    void FormShow();

private:
    std::unique_ptr<Ui::TPapCikktorzsForm> FUi;
};

namespace PapCikktorzs {

// The dialog of the program run.
TPapCikktorzsForm* PapCikktorzsForm();

// The vendor article chosen for the own article, stored as its row for the
// partner (number, name, minimum and step of the order quantity); true when
// one was chosen and stored.
bool Kereskedoi_Cikk_Hozzarendeles(int CikkKod, int VendorKod, int PartnerKod, double Suly, double X, double Y);

}  // namespace PapCikktorzs
