#pragma once
// Tfrm_UjHelyKod ("Helykód felvitele / szerkesztése"): creates or edits one
// location code; names are unique regardless of letter case.

#include "framework/tervixformdevexunit.h"
#include "ui_frmujhelykod.h"

#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_UjHelyKod : public TTervixDevExForm, public Ui::Tfrm_UjHelyKod {
    Q_OBJECT
public:
    explicit Tfrm_UjHelyKod(QObject* AOwner = nullptr);
    ~Tfrm_UjHelyKod() override;

    // Reads the code (-1 for a new one) and presets the fields.
    void Betoltes(int aKod);
    void btnOKClick();
    void RaktarValtozas();

    int FKod = -1;
    QVariant FEredetiRaktar;
    TTervixQuery *q_lokacio = nullptr, *q_raktar = nullptr;
    TDataSource* dsRaktar = nullptr;
};

namespace frmUjHelyKod {

// vKod: -1 for a new code; on OK the saved code and its warehouse.
bool HelyKod_Szerkesztes(int& vKod, int& vRaktarKod);

}  // namespace frmUjHelyKod
