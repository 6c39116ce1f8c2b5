/*
 * Shows an edit value as a check box. User clicks and SetChecked both go through ChangeEditValue,
 * and OnClick runs only when that returns true; DisplayValue carries the value back to the box.
 */
#include "platform/editors/dbcheckbox.h"

#include <QCheckBox>
#include <QSignalBlocker>

TcxCheckBox::TcxCheckBox(QWidget* parent) : TcxCustomEdit(parent), FBox(new QCheckBox(this))
{
    SetInnerControl(FBox);
    connect(FBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (!ChangeEditValue(checked))
            return;
        if (OnClick)
            OnClick(this);
    });
}

bool TcxCheckBox::Checked() const { return EditValue().toBool(); }

void TcxCheckBox::SetChecked(bool value)
{
    if (ChangeEditValue(value) && OnClick)
        OnClick(this);
}

QString TcxCheckBox::Caption() const { return FBox->text(); }
void TcxCheckBox::SetCaption(const QString& caption) { FBox->setText(caption); }

void TcxCheckBox::DisplayValue(const QVariant& value)
{
    // Keeps the box from signalling a change that only displays the value; null shows as
    // unchecked.
    const QSignalBlocker b(FBox);
    FBox->setChecked(value.isValid() && !value.isNull() && value.toBool());
}

void TcxCheckBox::ReadOnlyChanged() { FBox->setAttribute(Qt::WA_TransparentForMouseEvents, ReadOnly()); }
