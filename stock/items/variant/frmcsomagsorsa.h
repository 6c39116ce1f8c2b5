#pragma once
// Tfrm_CsomagSorsa ("Csomag életút"): the life of one package of the
// customer-variant stock: its data, optionally the family of packages it
// was split from and into, and every voucher line that moved any of them.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcsomagsorsa.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TTervixQuery;
class TcxDBVerticalGrid;
class TcxGrid;
class TcxGridDBTableView;
class TcxTextEdit;

class Tfrm_CsomagSorsa : public TTervixDevExForm, public Ui::Tfrm_CsomagSorsa {
    Q_OBJECT
public:
    explicit Tfrm_CsomagSorsa(QObject* AOwner = nullptr);
    ~Tfrm_CsomagSorsa() override;

    void btnMehetClick();
    void btnBizonylatClick();

    bool FElso = true;
    QString FCsomagKod;
    QString FCsomagKodok = QStringLiteral("-1");

    TTervixQuery *q_csomag = nullptr, *q_bizal = nullptr;
    TDataSource *dsCsomag = nullptr, *dsBizal = nullptr;
    TcxGridDBTableView* tvBizal = nullptr;

private:
    // Builds the tree from the root of the family; raises when the code
    // has no package. A parent chain that runs into itself ends where it
    // would repeat.
    void Leszarmazas(int aKod);
};

namespace frmCsomagSorsa {

// Shows the history modally; a code above 0 is listed at once.
void Csomag_Eletut(int aCsomagKod);

}  // namespace frmCsomagSorsa
