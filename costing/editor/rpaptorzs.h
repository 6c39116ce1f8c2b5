#pragma once
// The roll paper master ("Tekercses anyagok", table srpapir).

#include "costing/editor/anyagtorzs.h"
#include "ui_rpaptorzs.h"

#include <memory>

class QCheckBox;
class QLabel;
class TcxLookupComboBox;

class TRPapTorzsForm : public TAnyagTorzsAlap, public Ui::TRPapTorzsForm {
    Q_OBJECT
public:
    explicit TRPapTorzsForm(QObject* AOwner = nullptr);
    ~TRPapTorzsForm() override;

    TTervixQuery* qCsoportok;
    TDataSource* dsCsoportok;

    // "Szűrés:" ticked with a group filters the list on it.
    void SzuresValtozas();

protected:
    void DoShow() override;

private:
    void Init();
    TTervixQuery* FPrepressLista = nullptr;
};

namespace RPapTorzs {

// The unit of the roll paper price: "EUR/t", "Ft/kg" at the 1, 427 and 488 families.
QString ArEgyseg();
// Shows the master modally.
void RPapTorzsMutatas();

}  // namespace RPapTorzs
