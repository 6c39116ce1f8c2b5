#pragma once
// The list button: a small glyph button beside a plain data-aware combo
// that gives it the pick-list handling of listak, through one editable
// query of the whole table shared by every button.

#include "platform/gui/forms.h"

#include <QPointer>
#include <QString>

class TcxDBComboBox;
class TTervixQuery;

class TcxEDBTervixBtn : public TButton {
    Q_OBJECT
public:
    explicit TcxEDBTervixBtn(QWidget* parent = nullptr);

    TcxDBComboBox* DBComboBox() const { return FDBComboBox; }
    void SetDBComboBox(TcxDBComboBox* Value) { FDBComboBox = Value; }
    QString Tablanev() const { return FTablanev; }
    void SetTablanev(const QString& Value) { FTablanev = Value; }

    // After the form has set the button up: loads or seeds the list.
    void Loaded();
    void FillUpValues();
    // The list-button action, then OnClick.
    void Click();
    TNotifyEvent OnClick;

private:
    QPointer<TcxDBComboBox> FDBComboBox;
    QString FTablanev;
};

namespace cxEDBTervixButton {
// The query "select * from listak" of the buttons, made on first use.
TTervixQuery* ListakQuery();
}
