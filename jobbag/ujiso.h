#pragma once
// A new nonconformity report of a job bag: six questions, the operator's
// view and attachments.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class TDataSource;
class TTervixQuery;
class TcxDBMemo;
namespace Ui {
class TUjISOForm;
}

class TUjISOForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjISOForm(QObject* AOwner = nullptr);
    ~TUjISOForm() override;

    TTervixQuery* ISO;
    TDataSource* dsISO;
    QLabel* lblFejlec;
    QPlainTextEdit *Memo1, *Memo2, *Memo3, *Memo4, *Memo5, *Memo6;
    TcxDBMemo* edVelemeny;
    TButton *btnFajlok, *btnOk, *btnMegsem;

    // Checks, asks and writes the description; true when the form may
    // close with OK.
    bool OkClick();
    // Removes the attachments already made to the item, rows and files.
    void MegsemClick();
    void FejlecBeallitas();

protected:
    void DoShow() override;

private:
    std::unique_ptr<Ui::TUjISOForm> FUi;
};

namespace UjISO {

// A new report for the job bag (its number); true when saved.
bool UjHibaFelvitel(const QString& Taskaszam);
// The attachments of record type and key: their rows, and the files kept
// in the record's own attachment folder (links to files elsewhere stay).
void CsatolmanyokTorlese(const QString& Tipus, int Kod);

}  // namespace UjISO
