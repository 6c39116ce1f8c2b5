#pragma once
// A new nonconformity report of a job bag: six questions, the operator's
// view and attachments.

#include "framework/tervixformdevexunit.h"
#include "ui_ujiso.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class TDataSource;
class TTervixQuery;
class TcxDBMemo;

class TUjISOForm : public TTervixDevExForm, public Ui::TUjISOForm {
    Q_OBJECT
public:
    explicit TUjISOForm(QObject* AOwner = nullptr);
    ~TUjISOForm() override;

    TTervixQuery* ISO;
    TDataSource* dsISO;

    // Checks, asks and writes the description; true when the form may
    // close with OK.
    bool OkClick();
    // Removes the attachments already made to the item, rows and files.
    void MegsemClick();
    void FejlecBeallitas();

protected:
    void DoShow() override;
};

namespace UjISO {

// A new report for the job bag (its number); true when saved.
bool UjHibaFelvitel(const QString& Taskaszam);
// The attachments of record type and key: their rows, and the files kept
// in the record's own attachment folder (links to files elsewhere stay).
void CsatolmanyokTorlese(const QString& Tipus, int Kod);

}  // namespace UjISO
