#pragma once
// Tfrm_CsomagSorsa ("Csomag életút"): the life of one package of the
// customer-variant stock: its data, optionally the family of packages it
// was split from and into, and every voucher line that moved any of them.

#include "framework/tervixformdevexunit.h"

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
namespace Ui {
class Tfrm_CsomagSorsa;
}

class Tfrm_CsomagSorsa : public TTervixDevExForm {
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
    TcxTextEdit* eKod = nullptr;
    QCheckBox* chkLeszarmazas = nullptr;
    QGroupBox *gbLeszarmazas = nullptr;
    QTreeWidget* tvLeszarmazas = nullptr;
    TcxDBVerticalGrid* vgCsomag = nullptr;
    TcxGrid* gridBizal = nullptr;
    TcxGridDBTableView* tvBizal = nullptr;
    TButton *btnMehet = nullptr, *btnBizonylat = nullptr, *btnBezaras = nullptr;

private:
    // Builds the tree from the root of the family; raises when the code
    // has no package. A parent chain that runs into itself ends where it
    // would repeat.
    void Leszarmazas(int aKod);
    std::unique_ptr<Ui::Tfrm_CsomagSorsa> FUi;
};

namespace frmCsomagSorsa {

// Shows the history modally; a code above 0 is listed at once.
void Csomag_Eletut(int aCsomagKod);

}  // namespace frmCsomagSorsa
