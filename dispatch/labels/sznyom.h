#pragma once
// The copies dialog ("Nyomtatás"): how many copies of a document to print,
// with an optional "E-mail" button.

#include "framework/tervixformdevexunit.h"
#include "ui_sznyom.h"

class TSzNyomForm : public TTervixDevExForm, public Ui::TSzNyomForm {
    Q_OBJECT
public:
    explicit TSzNyomForm(QObject* AOwner = nullptr);
    ~TSzNyomForm() override;
};

namespace SzNyom {

// The dialog's modal result: 1 "Nyomtatás" (Copies then holds the field's
// value rounded), 2 "Mégsem", 6 "E-mail" (Copies unchanged for both). The
// field starts at Copies when it is above 0, else at 1.
int PeldanyszamKerdes(int& Copies, bool EmailGomb = false);

}  // namespace SzNyom
