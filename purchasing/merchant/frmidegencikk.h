#pragma once
// One row of idegencikk (an own article's number, name and buying data at a
// partner), edited by hand.

#include "framework/tervixformdevexunit.h"
#include "ui_frmidegencikk.h"

#include <QString>

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBDateEdit;
class TcxDBDateTimeEdit;
class TcxDBLookupComboBox;
class TcxDBRadioGroup;
class TcxDBTextEdit;

class TIdegenCikkForm : public TTervixDevExForm, public Ui::TIdegenCikkForm {
    Q_OBJECT
public:
    explicit TIdegenCikkForm(QObject* AOwner = nullptr);
    ~TIdegenCikkForm() override;

    TTervixQuery* IdegenCikk;
    TTervixQuery* Devizak;
    TDataSource *dsIdegenCikk, *dsDevizak;

    // "Ma": the update time is now.
    void cxButton2Click();
};

namespace frmIdegenCikk {

// Edits the row of the own article and partner (a new one when allowed);
// true when saved.
bool IdegenCikkszamSzerkesztes(int CikkKod, int PartnerKod, bool UjLehet, const QString& CimUtotag);

}  // namespace frmIdegenCikk
