#pragma once
// A check box edit and its data-bound form.

#include "platform/editors/editors.h"

class QCheckBox;

// Check box: edit value true or false (a null field shows unticked).
class TcxCheckBox : public TcxCustomEdit {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
public:
    explicit TcxCheckBox(QWidget* parent = nullptr);
    bool Checked() const;
    // A tick by the user.
    void SetChecked(bool value);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QCheckBox* CheckBox() const { return FBox; }

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;

private:
    QCheckBox* FBox;
};
class TcxDBCheckBox : public TcxCheckBox {
    Q_OBJECT
public:
    using TcxCheckBox::TcxCheckBox;
};
