#pragma once
// The pharmaceutical end customer's panel of the job-bag editor ("Kódok"):
// the order, registration and article numbers, the language, the production
// date and the products a package, with the quality certificate and the
// package accompanying labels; and the certificate's date dialog.

#include "framework/tervixformdevexunit.h"
#include "ui_minbiznyom.h"
#include "ui_wambrelminbiz.h"

class TDataSource;
class TTaskaForm;
class TTervixQuery;

class TWambrelMinbizForm : public TTervixDevExForm, public Ui::TWambrelMinbizForm {
    Q_OBJECT
public:
    explicit TWambrelMinbizForm(QObject* AOwner = nullptr);
    ~TWambrelMinbizForm() override;

    // The end-customer row of the job bag Szam.
    void Megnyitas(int Szam);
    // Pending edits posted, the row closed.
    void Bezaras();
    // "Min. biz. lap": the date asked, the job bag saved, the certificate.
    void btnMinbizClick();
    // "Csomagkísérő lap": the job bag saved, the print mode asked, the labels.
    void btnCsomagkiseroClick();
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AErtek);

    TTervixQuery* Wambrel = nullptr;
    TDataSource* dsWambrel = nullptr;
    TDataSource* dsTaska = nullptr;
    TTaskaForm* FTaskaForm = nullptr;
    int FSzam = 0;

private:
    void Mentes();
};

class TMinbiznyomForm : public TTervixDevExForm, public Ui::TMinbiznyomForm {
    Q_OBJECT
public:
    explicit TMinbiznyomForm(QObject* AOwner = nullptr);
    ~TMinbiznyomForm() override;
};

namespace WambrelMinbiz {

// The panel on the editor's page "Wambrel adatok" under "infolap", bound to
// its job bag.
TWambrelMinbizForm* PanelBeillesztes(TTaskaForm* Form);

}  // namespace WambrelMinbiz
