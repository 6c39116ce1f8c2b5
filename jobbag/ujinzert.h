#pragma once
// The dialog of one insert of a job bag: an article or an operation.

#include "framework/tervixformdevexunit.h"

#include <functional>
#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxDBSzotarComboBox;
class TcxDBTextEdit;
class TcxDBSpinEdit;
class TcxDBMemo;
namespace Ui {
class TUjInzertForm;
}

class TUjInzertForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjInzertForm(QObject* AOwner = nullptr);
    ~TUjInzertForm() override;

    TTervixQuery* Inzert;
    TDataSource* dsInzert;
    TcxDBTextEdit* edNev;
    TcxDBSpinEdit* edTervmennyiseg;
    QLabel *lblCikkCimke, *lblCikk;
    TButton *btnCikk, *btnCikkTorles, *btnOk, *btnMegsem;
    TcxDBSzotarComboBox* cbMuvelet;
    TcxDBMemo* edLeiras;

    // False when the insert is not found (the error shown).
    bool Megnyitas(int Kod, int Taska, bool Muvelet, bool CsakCikk);
    void CikkMutatas();
    void btnCikkClick();
    void btnCikkTorlesClick();

private:
    std::unique_ptr<Ui::TUjInzertForm> FUi;
};

namespace UjInzert {

// Kod below 1: a new insert of the job bag (internal number). True after
// OK, and when the insert is not found.
bool InzertSzerkesztes(int Kod, int Taska, bool Muvelet, bool CsakCikk);

}  // namespace UjInzert
