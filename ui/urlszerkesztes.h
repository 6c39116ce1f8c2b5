#pragma once
// The link dialog: address, title and target of a link.

#include "platform/gui/forms.h"

class QLineEdit;

class TURLSzerkesztesForm : public TForm {
    Q_OBJECT
public:
    explicit TURLSzerkesztesForm(QObject* owner = nullptr);
    QLineEdit* edUrl;
    QLineEdit* edTitle;
    QLineEdit* edTarget;
};

namespace URLSzerkesztes {

bool EditLink(QString& Url, QString& Title, QString& Target);

}  // namespace URLSzerkesztes
