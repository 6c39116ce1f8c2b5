#pragma once
// The board material master ("Táblás anyagok", table tablapapir).

#include "costing/editor/anyagtorzs.h"
#include "ui_tabpapir.h"

#include <memory>

class QCheckBox;
class TcxComboBox;
class TcxLookupComboBox;
class TcxRadioGroup;

class TTabPapirForm : public TAnyagTorzsAlap, public Ui::TTabPapirForm {
    Q_OBJECT
public:
    explicit TTabPapirForm(QObject* AOwner = nullptr);
    ~TTabPapirForm() override;

    TTervixQuery* qCsoportok;

    // "Szűrés:" ticked filters on the chosen group.
    void SzuresValtozas();
    // "Szabványos méretek": the chosen standard size into the row's x and
    // y, then the focus on the price.
    void SzabvanyClick();
    // "Exportálás": the list as an HTML table into a file the user names.
    void ExportClick();

protected:
    void UjSorAlapertekek() override;
    void DoShow() override;

private:
    void Init();
};

namespace TabPapir {

// Shows the master modally.
void TabPapirMutatas();

}  // namespace TabPapir
