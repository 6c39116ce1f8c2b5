#pragma once
// Small forms for the VCL helper tests: one with an edit and an OK button,
// a form of another class, and one derived from the first.

#include "platform/gui/forms.h"

#include <QLineEdit>
#include <QVBoxLayout>

class TVclTestForm : public TForm {
    Q_OBJECT
public:
    explicit TVclTestForm(QObject* owner = nullptr) : TForm(owner)
    {
        setObjectName(QStringLiteral("frmTeszt"));
        auto* l = new QVBoxLayout(this);
        edit = new QLineEdit;
        l->addWidget(edit);
        ok = new TButton(QStringLiteral("OK"));
        ok->SetModalResult(mrOk);
        l->addWidget(ok);
    }
    QLineEdit* edit;
    TButton* ok;
};

class TVclOtherForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

class TVclDerivedForm : public TVclTestForm {
    Q_OBJECT
public:
    using TVclTestForm::TVclTestForm;
};
