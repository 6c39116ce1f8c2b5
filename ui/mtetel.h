#pragma once
// The one-field entry dialog: edits one text field of the current record.

#include "framework/tervixformdevexunit.h"

class TDataSource;
class TcxDBTextEdit;

class TMTetelForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TMTetelForm(QObject* AOwner = nullptr);
    ~TMTetelForm() override;

    TcxDBTextEdit* DBEdit1;
    TButton* btnOK;
    TButton* btnMegsem;

    void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
};

namespace MTetel {

// Shows the dialog over FieldName of the data source's current record; true
// after "OK" when the field's text is not empty. "Mégsem" puts the field's
// old value back. The caller posts or cancels the record.
bool MezoErtekBevitel(TDataSource* DataSource, const QString& FieldName);

}  // namespace MTetel
