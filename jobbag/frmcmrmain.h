#pragma once
// The list of CMR consignment notes with filters; from a job bag, the CMR
// documents of that job bag.

#include "framework/tervixformdevexunit.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxLookupComboBox;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class Tfrm_CMRMain;
}

class Tfrm_CMRMain : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CMRMain(QObject* AOwner = nullptr);
    ~Tfrm_CMRMain() override;

    TTervixQuery *CMR, *qPartnerek;
    TDataSource *dsCMR, *dsPartnerek;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    QWidget* pnlSzurok;
    QCheckBox *chkPartner, *chkKelt, *chkTaskaszam, *chkRendszam;
    TcxLookupComboBox* cbPartner;
    TcxDateEdit *edKeltTol, *edKeltIg;
    QLineEdit *edTaskaszam, *edRendszam;
    TButton *btnStart, *btnTorles, *btnSzurok, *btnUj, *btnMegnez, *btnBezaras;

    // The search with the ticked filters; positioned back on the current
    // document, or on Kod when given.
    void Kereses(int Kod = 0);
    void btnTorlesClick();
    void btnUjClick();
    void btnMegnezClick();

protected:
    void DoShow() override;

private:
    std::unique_ptr<Ui::Tfrm_CMRMain> FUi;
};

namespace frmCMRMain {

// The CMR documents of the job bag; "A táskához nincs CMR!" when none.
void TaskaCMRDokumentumai(const QString& Taskaszam);


}  // namespace frmCMRMain
