#pragma once
// The foam material master ("Hab alapanyag", table habanyag): deletion is
// logical, the list shows the active boards.

#include "costing/editor/anyagtorzs.h"
#include "ui_habanyag.h"

#include <memory>

class QCheckBox;
class TcxLookupComboBox;
class TcxRadioGroup;

class THabAnyagForm : public TAnyagTorzsAlap, public Ui::THabAnyagForm {
    Q_OBJECT
public:
    explicit THabAnyagForm(QObject* AOwner = nullptr);
    ~THabAnyagForm() override;

    TTervixQuery* qCsoportok;
    TDataSource* dsCsoportok;

    // "Kategória:" ticked filters on the chosen group.
    void SzuresValtozas();

protected:
    void UjSorAlapertekek() override;
    void DoShow() override;

private:
    void Init();
};

namespace HabAnyag {

// Shows the master modally.
void HabAnyagMutatas();

}  // namespace HabAnyag
