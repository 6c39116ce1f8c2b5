#pragma once
// "Termék kategóriák": the categories of the current user as a picker,
// made on first use and kept.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TKategValasztForm;
}

class TKategValasztForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TKategValasztForm(QObject* AOwner = nullptr);
    ~TKategValasztForm() override;

    TTervixQuery* qKateg;
    TDataSource* dsKateg;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tvKateg;
    TcxDBMemo* edMemo;
    TButton *btnOK, *btnMegsem;

    // The current user's categories by name; OK only when there is one.
    void Betoltes();

protected:
    void DoShow() override;
};

namespace KategValaszt {

TKategValasztForm* GetKategValasztForm();
// Frees the kept picker (the program's end, tests).
void KategValasztFormFelszabaditas();

}  // namespace KategValaszt
