/*
 * Edits the three texts of a link in a modal dialog that lives for one EditLink call; the form
 * holds the edit fields, and EditLink carries the values in and out.
 */
#include "ui/urlszerkesztes.h"

#include "ui/okmegsemgombok.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TURLSzerkesztesForm::TURLSzerkesztesForm(QObject* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("URLSzerkesztesForm"));
    SetCaption(QStringLiteral("Link beállítása"));
    auto* l = new QFormLayout(this);
    edUrl = new QLineEdit(this);
    edUrl->setObjectName(QStringLiteral("edUrl"));
    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTarget = new QLineEdit(this);
    edTarget->setObjectName(QStringLiteral("edTarget"));
    l->addRow(QStringLiteral("URL:"), edUrl);
    l->addRow(QStringLiteral("Cím:"), edTitle);
    l->addRow(QStringLiteral("Cél:"), edTarget);
    l->addRow(OkMegsemGombok(this));
}

namespace URLSzerkesztes {

// The arguments are both the starting values and the result. They are written after OK alone, so a
// cancelled dialog returns false and leaves the caller's texts untouched. Emptied fields come back
// as empty strings.
bool EditLink(QString& Url, QString& Title, QString& Target)
{
    TURLSzerkesztesForm f;
    f.edUrl->setText(Url);
    f.edTitle->setText(Title);
    f.edTarget->setText(Target);
    if (f.ShowModal() != mrOk)
        return false;
    Url = f.edUrl->text();
    Title = f.edTitle->text();
    Target = f.edTarget->text();
    return true;
}

}  // namespace URLSzerkesztes
