#pragma once
// One row of idegencikk (an own article's number, name and buying data at a
// partner), edited by hand.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBDateEdit;
class TcxDBDateTimeEdit;
class TcxDBLookupComboBox;
class TcxDBRadioGroup;
class TcxDBTextEdit;
namespace Ui {
class TIdegenCikkForm;
}

class TIdegenCikkForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TIdegenCikkForm(QObject* AOwner = nullptr);
    ~TIdegenCikkForm() override;

    TTervixQuery* IdegenCikk;
    TTervixQuery* Devizak;
    TDataSource *dsIdegenCikk, *dsDevizak;
    TcxDBTextEdit *edCikkszam, *edNev, *edEgysegar;
    TcxDBLookupComboBox* cbDev;
    TcxDBRadioGroup* rgAktiv;
    TcxDBDateEdit* deErvenyesseg;
    TcxDBDateTimeEdit* deFrissitve;
    TButton *cxButton2, *btnOK, *btnMegsem;

    // "Ma": the update time is now.
    void cxButton2Click();

private:
    std::unique_ptr<Ui::TIdegenCikkForm> FUi;
};

namespace frmIdegenCikk {

// Edits the row of the own article and partner (a new one when allowed);
// true when saved.
bool IdegenCikkszamSzerkesztes(int CikkKod, int PartnerKod, bool UjLehet, const QString& CimUtotag);

}  // namespace frmIdegenCikk
