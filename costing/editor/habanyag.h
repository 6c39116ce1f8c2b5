#pragma once
// The foam material master ("Hab alapanyag", table habanyag): deletion is
// logical, the list shows the active boards.

#include "costing/editor/anyagtorzs.h"

#include <memory>

class QCheckBox;
class TcxLookupComboBox;
class TcxRadioGroup;
namespace Ui {
class THabAnyagForm;
}

class THabAnyagForm : public TAnyagTorzsAlap {
    Q_OBJECT
public:
    explicit THabAnyagForm(QObject* AOwner = nullptr);
    ~THabAnyagForm() override;

    TTervixQuery* qCsoportok;
    TDataSource* dsCsoportok;
    QCheckBox* chkKategoria;
    TcxLookupComboBox *cbSzuroCsoport, *cbCsoport;
    TcxRadioGroup *rgArtipus, *rgDeviza;
    TButton *btnUj, *btnTorles, *btnMasolas, *btnBezaras;

    // "Kategória:" ticked filters on the chosen group.
    void SzuresValtozas();

protected:
    void UjSorAlapertekek() override;
    void DoShow() override;

private:
    void Init();
    std::unique_ptr<Ui::THabAnyagForm> FUi;
};

namespace HabAnyag {

// Shows the master modally.
void HabAnyagMutatas();

}  // namespace HabAnyag
