#pragma once
// The vendors' article list searched by number, name, grammage and sheet
// size, and the chosen article stored as an own article's row of
// idegencikk. One dialog for the program run (its search fields keep their
// contents between calls).

#include "framework/tervixformdevexunit.h"
#include "ui_papcikktorzs.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TPapCikktorzsForm : public TTervixDevExForm, public Ui::TPapCikktorzsForm {
    Q_OBJECT
public:
    explicit TPapCikktorzsForm(QObject* AOwner = nullptr);
    ~TPapCikktorzsForm() override;

    int FVendorkod = 0;
    TcxGridDBTableView* tvSQL;
    TTervixQuery* SQL;
    TDataSource* dsSQL;

    // "START": builds the search and reopens the list; a grammage or size
    // that is no number raises the conversion error and runs nothing.
    void BitBtn1Click();
    // The list's columns, "Egységenként" on the vendor's pack quantity.
    void FormShow();
};

namespace PapCikktorzs {

// The dialog of the program run.
TPapCikktorzsForm* PapCikktorzsForm();

// The vendor article chosen for the own article, stored as its row for the
// partner (number, name, minimum and step of the order quantity); true when
// one was chosen and stored.
bool Kereskedoi_Cikk_Hozzarendeles(int CikkKod, int VendorKod, int PartnerKod, double Suly, double X, double Y);

}  // namespace PapCikktorzs
