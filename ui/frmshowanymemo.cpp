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
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);

    setupUi(this);
    BitBtn1->SetModalResult(mrClose);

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
