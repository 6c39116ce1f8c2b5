#include "ui/cxtervixbuttonlista.h"

#include "platform/gui/layoutcontrol.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

TcxTervixButtonListaForm::TcxTervixButtonListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("cxTervixButtonListaForm"));
    SetCaption(QStringLiteral("Lista"));
    SetPosition(poScreenCenter);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    dxLayoutControl1 = new TLayoutControl(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    formLayout->addWidget(dxLayoutControl1);

    ListaMemo = new QPlainTextEdit;
    ListaMemo->setObjectName(QStringLiteral("ListaMemo"));
    ListaMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ListaMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListaMemo->setMinimumWidth(415);
    dxLayoutControl1->AddItem(ListaMemo);

    TLayoutGroup* buttons = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    btnOk = new TButton(QStringLiteral("OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->SetModalResult(mrOk);
    btnOk->SetDefault(true);
    buttons->AddItem(btnOk);
    btnMegsem = new TButton(QStringLiteral("Mégsem"));
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnMegsem->SetModalResult(mrCancel);
    btnMegsem->SetCancel(true);
    buttons->AddItem(btnMegsem);
}

QStringList TcxTervixButtonListaForm::Lines() const
{
    QString text = ListaMemo->toPlainText();
    if (text.isEmpty())
        return {};
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void TcxTervixButtonListaForm::SetLines(const QStringList& Lines)
{
    ListaMemo->setPlainText(Lines.join(u'\n'));
}
