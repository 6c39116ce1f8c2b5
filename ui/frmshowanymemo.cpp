#include "ui/frmshowanymemo.h"

#include "framework/tervixutils.h"
#include "platform/gui/layoutcontrol.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include <memory>


Tfrm_ShowAnyMemo::Tfrm_ShowAnyMemo(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_ShowAnyMemo"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    resize(688, 453);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    dxLayoutControl1 = new TLayoutControl(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    dxLayoutControl1->SetAutoSize(false);
    formLayout->addWidget(dxLayoutControl1);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dxLayoutControl1->AddItem(Memo1);
    TLayoutGroup* buttons = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    cxButton1 = new TButton(QStringLiteral("Küldés emailben"));
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    buttons->AddItem(cxButton1);
    BitBtn2 = new TButton(QStringLiteral("Vágólapra másol"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->AddItem(BitBtn2);
    BitBtn1 = new TButton(QStringLiteral("Bezárás"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->SetModalResult(mrClose);
    BitBtn1->SetCancel(true);
    buttons->AddItem(BitBtn1);

    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(cxButton1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
}

void Tfrm_ShowAnyMemo::cxButton1Click(QObject*)
{
    TervixUtils::MAPILevelKuldes(QString(), Caption() + QStringLiteral(" - küldés"), Memo1->toPlainText(), nullptr,
                                 QString(), nullptr, this);
}

void Tfrm_ShowAnyMemo::BitBtn2Click(QObject*)
{
    Memo1->selectAll();
    Memo1->copy();
    QTextCursor c = Memo1->textCursor();
    c.clearSelection();
    Memo1->setTextCursor(c);
}

namespace frmShowAnyMemo {

void ShowAnyMemo(const QString& Caption, const QString& Text, bool WordWrap)
{
    std::unique_ptr<Tfrm_ShowAnyMemo, TFormDeleter> form(new Tfrm_ShowAnyMemo);
    form->Memo1->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    form->Memo1->setPlainText(Text);
    form->SetCaption(Caption);
    form->ShowModal();
}

}  // namespace frmShowAnyMemo
