#pragma once
// The "OK" / "Mégsem" button row of the small dialogs (btnOk, btnCancel).

#include "platform/gui/forms.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <functional>

// OK runs onOk (default: closes with mrOk); Mégsem closes with mrCancel.
inline QDialogButtonBox* OkMegsemGombok(TForm* form, std::function<void()> onOk = {})
{
    auto* bb = new QDialogButtonBox(form);
    QPushButton* ok = bb->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    QPushButton* cancel = bb->addButton(QStringLiteral("Mégsem"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(ok, &QPushButton::clicked, form, [form, onOk] {
        if (onOk)
            onOk();
        else
            form->SetModalResult(mrOk);
    });
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->SetModalResult(mrCancel); });
    return bb;
}
