#pragma once
// The flexo material master ("Tekercses anyagok", table flxanyag) with its
// category grid over the 'flxanyagfo' dictionary ("Mind" shows every row).

#include "costing/editor/anyagtorzs.h"
#include "ui_flxpaptorzs.h"

#include <memory>

class QLabel;
class TcxLookupComboBox;
class TcxRadioGroup;

namespace FlxPapTorzs {

// The category list of the master and the flexo picker: the row "Mind"
// (code -1) first, then the dictionary's categories by name.
extern const char* const CsoportokSql;
// The category grid's view over the list above.
TcxGridDBTableView* CsoportRacs(TcxGrid* Grid, TDataSource* Csoportok);
// Shows the master modally.
void FlxPapTorzsMutatas();

}  // namespace FlxPapTorzs

class TFlxpaptorzsForm : public TAnyagTorzsAlap, public Ui::TFlxpaptorzsForm {
    Q_OBJECT
public:
    explicit TFlxpaptorzsForm(QObject* AOwner = nullptr);
    ~TFlxpaptorzsForm() override;

    TTervixQuery *qCsoportok, *qKategoriak;
    TDataSource *dsCsoportok, *dsKategoriak;
    TcxGridDBTableView* tvCsoport;

    // suly := suruseg x vastagsag when both are positive.
    void TomegClick();
    // The category dictionary in the list editor, then the lists again.
    void UjKategoriaClick();

protected:
    void UjSorAlapertekek() override;
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
};
