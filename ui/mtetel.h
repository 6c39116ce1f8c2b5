#pragma once
// The one-field entry dialog: edits one text field of the current record.

#include "framework/tervixformdevexunit.h"
#include "ui_mtetel.h"

class TDataSource;

class TMTetelForm : public TTervixDevExForm, public Ui::TMTetelForm {
    Q_OBJECT
public:
    explicit TMTetelForm(QObject* AOwner = nullptr);
    ~TMTetelForm() override;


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
