#pragma once
// The list of CMR consignment notes with filters; from a job bag, the CMR
// documents of that job bag.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcmrmain.h"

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

class Tfrm_CMRMain : public TTervixDevExForm, public Ui::Tfrm_CMRMain {
    Q_OBJECT
public:
    explicit Tfrm_CMRMain(QObject* AOwner = nullptr);
    ~Tfrm_CMRMain() override;

    TTervixQuery *CMR, *qPartnerek;
    TDataSource *dsCMR, *dsPartnerek;
    TcxGridDBTableView* TableView1;

    // The search with the ticked filters; positioned back on the current
    // document, or on Kod when given.
    void Kereses(int Kod = 0);
    void btnTorlesClick();
    void btnUjClick();
    void btnMegnezClick();

protected:
    void DoShow() override;
};

namespace frmCMRMain {

// The CMR documents of the job bag; "A táskához nincs CMR!" when none.
void TaskaCMRDokumentumai(const QString& Taskaszam);


}  // namespace frmCMRMain
