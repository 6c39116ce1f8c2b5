#pragma once
// The single-charge issue dialog ("Kiadás"): the charge and its article
// shown read-only, the quantity to issue and a remark asked.

#include "framework/tervixformdevexunit.h"
#include "ui_kiad.h"

#include <memory>

class TDataSource;
class TcxCurrencyEdit;
class TcxTextEdit;
class QLabel;

class TKiadForm : public TTervixDevExForm, public Ui::TKiadForm {
    Q_OBJECT
public:
    explicit TKiadForm(QObject* AOwner = nullptr);
    ~TKiadForm() override;

    void FormShow();
    void FormClose();
    // The remark typed; empty where the dialog has no remark field.
    QString Megjegyzes() const;

    TDataSource *terhelSource, *cikkSource;
};

namespace Kiad {

// The one dialog of the application, created on first use.
TKiadForm* KiadForm();
void KiadFormFelszabaditas();

}  // namespace Kiad
