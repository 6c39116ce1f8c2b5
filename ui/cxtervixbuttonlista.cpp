/*
 * Turns a list of items into memo text and back, and closes with mrOk or mrCancel, by which the
 * caller decides whether to take the lines over.
 */
#include "ui/cxtervixbuttonlista.h"

#include "platform/gui/layoutcontrol.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

TcxTervixButtonListaForm::TcxTervixButtonListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);

    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

QStringList TcxTervixButtonListaForm::Lines() const
{
    QString text = ListaMemo->toPlainText();
    if (text.isEmpty())
        return {};
    // One final break only ends the last line: "a\nb\n" gives the two items a and b. Empty lines
    // in between stay as empty items.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void TcxTervixButtonListaForm::SetLines(const QStringList& Lines)
{
    ListaMemo->setPlainText(Lines.join(u'\n'));
}
