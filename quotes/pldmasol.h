#pragma once
// The quantities dialog of a version copy ("Verzió másolás"): one editable
// drop-down that keeps the texts confirmed during the run.

#include "framework/tervixformdevexunit.h"
#include "ui_pldmasol.h"

#include <memory>

class QComboBox;

class TPldMasolForm : public TTervixDevExForm, public Ui::TPldMasolForm {
    Q_OBJECT
public:
    explicit TPldMasolForm(QObject* AOwner = nullptr);
    ~TPldMasolForm() override;
};

namespace PldMasol {

// The shared dialog, created on first use.
TPldMasolForm* PldMasolForm_Peldany();
// Shows the dialog on Elotoltes; true on OK with the typed text.
bool PldMasolas(const QString& Elotoltes, QString& Szoveg);

}  // namespace PldMasol
