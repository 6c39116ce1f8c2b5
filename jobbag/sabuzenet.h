#pragma once
// The template messages of a program module: texts the job-bag popup
// offers for sending, with their recipients and importance.

#include "framework/tervixformdevexunit.h"
#include "ui_sabuzenet.h"

#include <memory>

class QCheckBox;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBMemo;
class TcxDBSpinEdit;
class TcxGrid;
class TcxGridDBTableView;

class TSabUzenetForm : public TTervixDevExForm, public Ui::TSabUzenetForm {
    Q_OBJECT
public:
    explicit TSabUzenetForm(QObject* AOwner = nullptr);
    ~TSabUzenetForm() override;

    TTervixQuery *SabUzenet, *Csoport;
    TDataSource *dsSabUzenet, *dsCsoport;
    TcxGridDBTableView* tvUzenet;

    // The templates of the module.
    void Megnyitas(int ProgramKod);
    void btnUjSorClick();
    void btnTorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    int FProgram = 0;
};

namespace SabUzenet {

// The template message editor of the program module.
void SablonUzenetekSzerkesztese(int ProgramKod);

}  // namespace SabUzenet
