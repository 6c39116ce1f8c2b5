#pragma once
// TUjTorzsForm ("Törzsadatok"): edits one cost centre of the register
// through the register's data source; the caller puts the row into append
// or edit mode and posts or cancels it afterwards.

#include "framework/tervixformdevexunit.h"
#include "ui_ujtorzs.h"

#include <memory>

class QLabel;
class TDataSource;
class TcxDBCimkeComboBox;
class TcxDBLookupComboBox;
class TcxDBTextEdit;

class TUjTorzsForm : public TTervixDevExForm, public Ui::TUjTorzsForm {
    Q_OBJECT
public:
    explicit TUjTorzsForm(QObject* AOwner = nullptr);
    ~TUjTorzsForm() override;

    void Beallitas(TDataSource* aForras);
    void FormShow();
    void btnSzinClick();

    TDataSource *dsTorzs = nullptr, *dsMuvelet = nullptr;

private:
    void Szin_Mutatasa();
};
