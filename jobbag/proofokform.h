#pragma once
// Proofs made for customers, recorded as billable items over the proof
// price list: for a period or for one job bag.

#include "framework/tervixformdevexunit.h"

#include "platform/core/datetime.h"
#include "ui_proofokform.h"

#include <QDate>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
class TcxDBCurrencyEdit;
class TcxDBSpinEdit;
class TcxGrid;
class TcxGridDBTableView;

class TfrmProofok : public TTervixDevExForm, public Ui::TfrmProofok {
    Q_OBJECT
public:
    explicit TfrmProofok(QObject* AOwner = nullptr);
    ~TfrmProofok() override;

    TTervixQuery *edbqData, *qProofcikk, *qPartner;
    TDataSource *dsData, *dsProofcikk, *dsPartner;
    TcxGridDBTableView* TableView1;

    // The job bag the window is for (empty: a period list).
    QString Taskaszam;
    // Rebuilds the filter and reopens the list (positioned on Kod when found).
    void Szures(int Kod = 0);
    void SetGombok();
    void TaskaCimMutatas();
    void btnUjSorClick();
    void btnModositasClick();
    void btnTorlesClick();
    void btnOkClick();
    void btnMegsemClick();
    void btnTaskaClick();
    // A new item for the partner with the current price-list article.
    void UjTetel(int Partner);

private:
    void ArBeallitas();
    bool FBetoltve = false;
};

namespace ProofokForm {

// The list for the period (ToDate only when above 0); with an existing job
// bag a new item for it is started at once. True when closed with OK.
bool ProofFelvitel(const QString& Taskaszam, TDateTime ToDate, TDateTime FromDate);
// The proofs of one job bag.
void TaskaProofjai(const QString& Taskaszam);

}  // namespace ProofokForm
