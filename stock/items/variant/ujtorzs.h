#pragma once
// TUjTorzsForm ("Törzsadatok"): edits one cost centre of the register
// through the register's data source; the caller puts the row into append
// or edit mode and posts or cancels it afterwards.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QLabel;
class TDataSource;
class TcxDBCimkeComboBox;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
namespace Ui {
class TUjTorzsForm;
}

class TUjTorzsForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjTorzsForm(QObject* AOwner = nullptr);
    ~TUjTorzsForm() override;

    void Beallitas(TDataSource* aForras);
    void FormShow();
    void btnSzinClick();

    TDataSource *dsTorzs = nullptr, *dsMuvelet = nullptr;
    TcxDBTextEdit *eKod = nullptr, *eNev = nullptr;
    TcxDBLookupComboBox* cbMuvelet = nullptr;
    TcxDBCimkeComboBox* cbCsoport = nullptr;
    QLabel* lSzin = nullptr;
    TButton *btnSzin = nullptr, *btnOK = nullptr, *btnMegsem = nullptr;

private:
    void Szin_Mutatasa();
    std::unique_ptr<Ui::TUjTorzsForm> FUi;
};
